// Copies the active national annex's EC0 load factors into the check manager's tables it registered.
#include "nad/inadnw.h"

#include "nad/inad.h"
#include "platform/modulereset.h"

namespace {

// Copies factor pairs and psi rows of the active EC0 set into tables owned by another module.
// Registration copies the pointer record, not the tables, so these must live until the target is
// replaced or cleared. A transfer needs all eleven table pointers; Snow and Danach may stay null.
NAD_Lastfaktorziel& Ziel() {
    static NAD_Lastfaktorziel z;
    return z;
}

bool Vollstaendig(const NAD_Lastfaktorziel& z) {
    return z.GammaSupNorm && z.GammaInfNorm && z.GammaSupSpec && z.GammaInfSpec && z.GammaSupErdb && z.GammaInfErdb &&
           z.GammaSupGebr && z.GammaInfGebr && z.Psi0 && z.Psi1 && z.Psi2;
}

// Pairs lie situation after situation: with seven kinds, situation 2 and kind 6 give row 20.
// Element 0 is the upper value, 1 the lower.
const double* Paar(const NAD_EC0& e, int situation, int art) { return e.Gamma[NAD_EC0_ARTEN * situation + art]; }

}  // namespace

void Set_NAD_Lastfaktorziel(const NAD_Lastfaktorziel* ziel) { Ziel() = ziel ? *ziel : NAD_Lastfaktorziel(); }

void Uebernimm_NAD_Lastfaktoren() {
    const NAD_Lastfaktorziel& z = Ziel();
    if (!Vollstaendig(z)) return;
    const NAD_EC0* e = Get_Aktiv_NAD_EC0();
    if (e) {
        for (int k = 0; k < 5; ++k) {
            z.GammaSupNorm[k] = Paar(*e, 0, k)[0];
            z.GammaInfNorm[k] = Paar(*e, 0, k)[1];
            z.GammaSupSpec[k] = Paar(*e, 1, k)[0];
            z.GammaInfSpec[k] = Paar(*e, 1, k)[1];
            z.GammaSupErdb[k] = Paar(*e, 2, k)[0];
            z.GammaInfErdb[k] = Paar(*e, 2, k)[1];
            z.GammaSupGebr[k] = Paar(*e, 3, k)[0];
            z.GammaInfGebr[k] = Paar(*e, 3, k)[1];
        }
        z.GammaSupNorm[5] = z.GammaInfNorm[5] = 0.0;
        z.GammaSupSpec[5] = z.GammaInfSpec[5] = Paar(*e, 1, 5)[0];
        z.GammaSupErdb[5] = z.GammaInfErdb[5] = Paar(*e, 2, 6)[0];
        z.GammaSupGebr[5] = z.GammaInfGebr[5] = 0.0;
        bool schnee = z.Snow && *z.Snow;
        for (int p = 0; p < 11; ++p) {
            // Categories 6 and 7 are both snow and share position 6, so later positions read one
            // category further: 7 takes 8, 10 takes 11.
            int c = p < 6 ? p : p == 6 ? (schnee ? 7 : 6) : p + 1;
            z.Psi0[p] = e->Psi[c][0];
            z.Psi1[p] = e->Psi[c][1];
            z.Psi2[p] = e->Psi[c][2];
        }
    }
    // Runs even without an active set; the tables then keep their old values.
    if (z.Danach) z.Danach();
}

TALP_MODULE_RESET(Nad, "nad/inadnw", [] { Ziel() = NAD_Lastfaktorziel(); })
