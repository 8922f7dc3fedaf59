// Design aids of the foundation calculation that work on plain numbers: the distribution of the
// bottom reinforcement after DAfStb Heft 240, the column-strip fraction, the transformation of the
// zero-line moment onto the bar directions, the minimum d/a of Tafel 2.8, the required height of
// an unreinforced plate, the pocket design force of DAfStb Heft 411 and the working width of a strip
// footing with a wall end or gap.
#pragma once

// Shares of the moment per eighth of the symmetric width for the ratio r = c/b (edge strip,
// second, third, centre strip); linear between the rows 0.1, 0.2, 0.3 and extended below 0.1.
void Heft240Anteile(double r, double anteile[4]);

// Strips of the distributed bottom reinforcement of one direction.
struct HEFT240_STREIFEN {
    int Anzahl = 0;
    double Breite[8] = {};
    double Anteil[8] = {};
};
// B plate width across the bars, c column width, s column centre, d static depth.
// 0 done; 1 the column face lies outside the plate; 2 the shares do not sum to 1.
int MomVertHeft240(double B, double c, double s, double d, HEFT240_STREIFEN* streifen);

// Fraction of the strip [p, q] that lies inside the column strip [e, f].
double StuetzenstreifenAnteil(double p, double q, double e, double f);

// Diameter d_st of the column in the punching check of DIN 1045 (7.88), 22.5.1.1: a circular
// column its diameter bx; a rectangle bx × by the circle 1.13·sqrt(b·d) of its shorter side b and
// its longer side d, d taken at most 1.5·b.
double DurchstanzStuetzendurchmesserAlt(double bx, double by, bool kreis);

// Moment m in the zero line at the direction angle phi, transformed onto the bar directions.
void NullLinienMomentTransformieren(double m, double phi, double* mBarX, double* mBarY);

// Minimum d/a after Tafel 2.8 for beta_WN and the mean soil pressure (kN/m²), clamped at the
// borders of the table.
double Tafel28MinDa(double betaWN, double sigmaBm);

// Required height of an unreinforced plate (DIN 1045-1 / EN 1992-1-1 12.9.3, 0.85 h/a >=
// sqrt(3 sigma/fctd)), and never less than the cantilever a: max(a sqrt(3 sigma/fctd)/0.85, a).
double UnbewehrtHErf(double a, double sigmaBm, double fctd);

// Horizontal design force B_h of a pocket wall after Heft 411 for the relative eccentricity r,
// the column force N, the horizontal force H and the column steel force Zs.
double KoecherBhHeft411(int glatt, int konisch, double r, double N, double H, double Zs);

// Working column of a strip footing with a wall end or gap: X = 5.6 d - min(2.8 d, b),
// Y = min(X, 2 b) with the mean static depth d and the wall thickness b.
double StreifenLasteinleitungsbreite(double d, double b);
