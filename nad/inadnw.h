// Transfer of the active national annex's EC0 load factors into the Eurocode factor tables of the
// design-check manager.  The manager lies above this folder: it registers where its tables are.
#pragma once

struct NAD_Lastfaktorziel {
    double* GammaSupNorm = nullptr;  // persistent and transient, 6 action positions each
    double* GammaInfNorm = nullptr;
    double* GammaSupSpec = nullptr;  // accidental
    double* GammaInfSpec = nullptr;
    double* GammaSupErdb = nullptr;  // seismic
    double* GammaInfErdb = nullptr;
    double* GammaSupGebr = nullptr;  // serviceability and fatigue
    double* GammaInfGebr = nullptr;
    double* Psi0 = nullptr;  // 11 category positions each
    double* Psi1 = nullptr;
    double* Psi2 = nullptr;
    const int* Snow = nullptr;   // non-zero: site above NN + 1000 m
    void (*Danach)() = nullptr;  // the manager's recomputation after the transfer
};

// Null forgets the target; the transfer then does nothing.
void Set_NAD_Lastfaktorziel(const NAD_Lastfaktorziel* ziel);
void Uebernimm_NAD_Lastfaktoren();
