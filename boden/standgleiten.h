// Safety against sliding of a shallow foundation in the base joint (and, below an inclined strip
// base, in the horizontal substitute joint) with the mobilised passive earth resistance, after
// DIN 1054 (11.76) or DIN 1054 (1.05), and its list block "Nachweis der Gleitsicherheit".
#pragma once

#include <cstdio>

#include "boden/standsicherheit.h"

struct STAND_GLEITEN {
    double Reserve = 0.0;
    double Sohlneigung = 0.0;  // strips, degrees
    double Sohlreibungswinkel = 20.0;
    double Mobilisierung = 1.0;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int AlleZeilen = 1;
};

void Init_STAND_GLEITEN(STAND_GLEITEN* o);

// Working quantities of one collective of the last check.
struct GLEITEN_WERTE {
    double N0, Nd, Hx, Hy, Mx, My, bx, by, b, l, A, H, hd, alpha, Epd, Eprd, Rtk, Rtd, S, Sd;
    double etaB, etaE, etaErf, qB, qE, muB, muE;
};
const GLEITEN_WERTE* GleitenWerte(int* n);

// Always 0.  ergebnis[i] receives the safety ratio (1e100 for a collective without horizontal
// load or without a sliding action along the base).
int StandGleiten(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lastenD, const STAND_LAST* lastenK,
                 const STAND_FAKTOREN* faktoren, const double* gammaG, const double* gammaEp, const double* gammaGl,
                 const STAND_GLEITEN* opt, int fehlerListe, double* ergebnis);
