// The test of the upper library may include what the libraries it links bring.
#include "oben/oben.h"
#include "unten/unten.h"

int pruefe() { return oben() - unten(); }
