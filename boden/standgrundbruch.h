// Safety against ground failure below the base of a shallow foundation after DIN 4017 with the
// reference quantities of DIN 1054 (11.76) ("Last", "Scherbeiwerte") or the partial factors of
// DIN 1054 (1.05), and its list block "Nachweis der Grundbruchsicherheit".
#pragma once

#include <cstdio>

#include "boden/standsicherheit.h"

struct STAND_GRUNDBRUCH {
    double Reserviert = 0.0;   // not 0: the base-inclination output is shown
    double Sohlneigung = 0.0;  // base inclination of a strip, degrees
    int Bezugsgroesse = 1;     // 1 "Last", 2 "Scherbeiwerte", else the more favourable
    int Tiefenbeiwerte = 0;    // 1: depth factors
    double Mobilisierung = 0.5;
    int ErstesLK = 0;
    StandNotizFn Notiz = nullptr;
    int AlleZeilen = 1;
};

void Init_STAND_GRUNDBRUCH(STAND_GRUNDBRUCH* o);

// Depth of the failure body below the base on the working profile of the state (which it may
// lengthen); phi_m in degrees.
double _GrundbruchGleitscholle(double* phiM, double b, double H, double V);

// Per collective values of the last check (kept until the next call; for tests and the list).
struct GRUNDBRUCH_WERTE {
    double Nk = 1e100, Nd = 1e100, Hx = 1e100, Hy = 1e100, Mx = 1e100, My = 1e100;
    double A = 1e100, a = 1e100, b = 1e100, Ha = 1e100, Hb = 1e100;
    char Richtung = '?';
    const char* Bezug = "?????";
    double g1 = 1e100, p1 = 1e100, c1 = 1e100, ds = 1e100, pm = 1e100, g2 = 1e100, c2 = 1e100;
    double etaP = 1e100, etaR = 1e100, etaC = 1e100;
    double NC = 1e100, ND = 1e100, NB = 1e100, nuC = 1e100, nuD = 1e100, nuB = 1e100;
    double iC = 1e100, iD = 1e100, iB = 1e100, dT = 1e100, xi = 1e100;
    double R = 1e100, Rzul = 1e100, r = 1e100, mu = 1e100;
    // The design normal force in the base is not positive: the footing lifts off (mu not
    // determined, the check fails).
    bool HebtAb = false;
    // The load is too inclined for the inclination factors (they are 0, so is the resistance).
    bool ZuGeneigt = false;
};
const GRUNDBRUCH_WERTE* GrundbruchWerte(int* n);

// The check.  1 when the working profile has no sublayers, else 0.
int StandGrundbruch(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lastenD, const STAND_LAST* lastenK,
                    const STAND_FAKTOREN* faktoren, const double* gammaG, const double* gammaGr,
                    const STAND_GRUNDBRUCH* opt, int fehlerListe, double* ergebnis);
