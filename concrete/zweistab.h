// Two-bar design of a layered section: the strain iteration with one tension bar (and, when the
// compression zone is exhausted, a force couple with compression steel), the compression-member
// search for a compressive force between the bars, and the strategy that chooses between them.
#pragma once

#include "concrete/biegeqs.h"

// Output of ZweiStabIteration (strains per mille).
struct ZWEISTABAUSGABE {
    double epsRand;  // strain of the compressed edge
    double epsStab;  // strain of the tension bar
    double zD;       // |Mc / Nc| of the final state, 0 when |Nc| < 1e-5
    double AUnten[BIEGE_MAX_STAEBE];
    double AOben[BIEGE_MAX_STAEBE];
    int obenGedrueckt;  // 1 when the top edge was the compressed edge of the final state
};

// Moment about depth 0 of the fixed layers and of the bar forces that balance a, for the strain
// line through (z_1, eps_1) and (z_2, eps_2) in per mille; *As the bar area.
double BewKraftAusgleich(const BEWGRUPPE* gruppe, const BETONGESETZ* beton, const STAHLGESETZ* stahl, double a,
                         double eps_1, double eps_2, double z_1, double z_2, double* As, int nFest, const double* AFest,
                         const double* zFest);
// 1 designed with one tension bar, -1 with compression steel, 0 no design.  The layers are read
// from lagen (nSchichten, h, zs, zo, zu, db, b0).
int ZweiStabIteration(const BIEGEQUERSCHNITT* lagen, BEWGRUPPE* oben, BEWGRUPPE* unten, const ZWEISTABGRENZEN* grenzen,
                      const BETONGESETZ* beton, const STAHLGESETZ* gesetzOben, const STAHLGESETZ* gesetzUnten, int flag,
                      double N, double M, double gamma, int nFest, const double* AFest, const double* zFest,
                      ZWEISTABAUSGABE* out);

// Bar areas that balance N and M exactly for the strains eps_o at zBewOben and eps_u at
// zBewUnten; returns As_o / As_u (1e10 when As_u is 0).  Mc is about zs.
double ZweiStabFlaechen(const BIEGEQUERSCHNITT* q, double M, double N, double eps_o, double eps_u, double* Nc,
                        double* Mc, double* As_o, double* As_u);
// 0 designed, 1 no design.
int BiegeBemDruckglied(const BIEGEQUERSCHNITT* q, double N, double M, double gamma, BIEGEERGEBNIS* e);

// A tensile force whose line of action lies between the bars: both areas by statics (0); 1 when
// the force is no such force (e untouched).
int ZweiStabStatik(const BIEGEQUERSCHNITT& q, BIEGEERGEBNIS* e, double N, double M, double gamma);

// Two-bar strategy on the working copy of the context.  0 designed, 1 none found, or the code of
// the compression-member search.
int BiegeBemZweiStaebe(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma);

// The alternative way to the two areas: a walk along the ultimate strain boundary that minimises
// the total steel.  Same results as BiegeBemZweiStaebe (0 designed, 1 none found).
int BiegeBemZweiStaebeAlt(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma);

// The strategy switch of the two-bar procedure: 0 (from the start) BiegeBemZweiStaebe, otherwise
// BiegeBemZweiStaebeAlt.  Nothing in the program sets it.
void SetZweiStabStrategie(int strategie);
// The switch as set (0 from the start).
int ZweiStabStrategie();
// The two-bar strategy that the switch chooses; its result (0 designed, 1 none found, or the code
// of the compression-member search).
int BiegeBemZweiStaebeGewaehlt(BiegeKontext& k, BIEGEERGEBNIS* e, double N, double M, double gamma);

// Mirrored copy of a section (top and bottom exchanged).
void SpiegelQuerschnitt(const BIEGEQUERSCHNITT* q, BIEGEQUERSCHNITT* s);
