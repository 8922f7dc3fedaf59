#include "material/core/bewwahlpos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ingo.h"
#include "material/core/staebe.h"

void InitBEWWAHLPOS(int n, BEWWAHLPOS positions[]) {
    if (!positions) return;
    for (int i = 0; i < n; ++i) InitBEWWAHLPOS1(&positions[i]);
}

void InitBEWWAHLPOS1(BEWWAHLPOS* position) {
    if (position) *position = BEWWAHLPOS{};
}

void CopyBEWWAHLPOS(BEWWAHLPOS* dst, const BEWWAHLPOS* src) {
    if (dst && src && dst != src) *dst = *src;
}

int BEWWAHLPOS_AsErfVorhanden(const BEWWAHLPOS* position) {
    return RundeDezimal(position->as_erf + 1e-7, 7) > 0.0 ? 1 : 0;
}

void BEWWAHLPOS_AsErfLoeschen(BEWWAHLPOS* position) { position->as_erf = 1e100; }

int BEWWAHLPOS_AsErfLeer(const BEWWAHLPOS* position) { return position->as_erf >= 9e99 ? 1 : 0; }

int BewWahlBerechnen(int n, BEWWAHLPOS positions[], const double asErf[], int nachAbstand) {
    if (!positions || !asErf) return 0;
    for (int i = 0; i < n; ++i) {
        BEWWAHLPOS& p = positions[i];
        const double A = std::max(asErf[i], 0.0);
        const double d = StabDurchmesser(std::abs(p.dm_index));
        const int s = p.schnitte == 0 ? 1 : std::abs(p.schnitte);
        p.as_erf = asErf[i];
        if (nachAbstand) {
            p.modus = 1;
            p.anzahl = -1;
            if (p.abstand < 0.0) p.abstand = StababstandAusAs(A / s, d);
            p.as_vorh = s * AsProLaenge(p.abstand, d);
        } else {
            p.modus = 0;
            if (p.anzahl < 0) p.anzahl = AnzahlStaebe(A / s, d);
            p.as_vorh = s * AsStaebe(p.anzahl, d);
        }
    }
    return 0;
}
