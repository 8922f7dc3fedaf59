// Passive earth resistance of the plate's side face.  Until the earth-pressure library computes it,
// the foundation leans against no soil: e_p = z_p = 0.
#include "boden/standsicherheit.h"

int _CalcErdwiderstand(double* ep, double* zp, double, double) {
    if (ep) *ep = 0.0;
    if (zp) *zp = 0.0;
    return 0;
}
