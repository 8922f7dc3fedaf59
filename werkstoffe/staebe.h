// Bar arithmetic of reinforcing steel: the table of standard diameters, bar counts, spacings and
// provided areas.  Diameters, spacings and lengths in m, areas in m², areas per length in m²/m.
#pragma once

constexpr int STABDURCHMESSER_ANZAHL = 10;

// Standard bar diameters in m by index 0 .. 9 (6 to 32 mm).
extern const double StabDurchmesserTabelle[STABDURCHMESSER_ANZAHL];

// Diameter of a table index; indexes outside the table are taken as the nearest end.
double StabDurchmesser(int index);

double StabDmKleinerNorm(double d);
int AnzahlStaebe(double As, double d);
int AnzahlStaebeSchnitte(double As, double d, int n);
double StababstandAusAs(double as, double d);
double AsStaebe(int n, double d);
double AsProLaenge(double s, double d);
// The same areas as they are, not rounded to 10^-6 m²: what a list line prints and compares, so
// that a printed area is rounded once (8 bars of 12 mm hold 9.048 cm², not 9.05).
double AsStaebeUngerundet(int n, double d);
double AsProLaengeUngerundet(double s, double d);
int DmIndexFuerAs(double As, int n, double f);
// First count from nStart and within it the first index iFrom..iTo whose bars hold As.  The
// search gives up after a count of 100000 bars (then n and i are -1 and the result is -1).
int StaebeFuerAs(double As, int nStart, int iFrom, int iTo, double f, int* n, int* i);
double AsBuendel(int n, int k, double d);
int AnzahlStaebeLaenge(double L, double s);
int AnzahlZwischenraeume(double b, double c, double s, double d);
double AbstandKreis(int n, double r);
double AbstandGerade(int n, double L);
int AnzahlStaebeKreis(double s, double r);
