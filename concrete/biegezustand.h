// Strain states of a layered section: resultants, the design-bar area for a given N, the tension
// centroid, the angle between resultant and action, and the step along the ultimate-strain
// boundary of the strain domains.
#pragma once

#include "concrete/biegeqs.h"

// Strain at depth z of the line through (z1, e1) and (z2, e2); for z1 = z2 the common value when
// both strains agree, else +-1e100 by the sign of z.
double DehnungAufGerade(double z1, double e1, double z2, double e2, double z);

// Resultant (N, M about zs) of the strain state with edge strains e_o (top) and e_u (bottom) and
// n design bars (areas As, depths z); flag 0 with two bars gives the upper bar StahlOben and the
// lower StahlUnten, otherwise every bar takes StahlAllg.  Always 1.
int QuerschnittSchnittkraefte(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double e_o,
                              double e_u, int flag, double* N, double* M);
// The same for the two bars of the section (areas A_oben, A_unten at its bar depths).  Always 1.
int SchnittkraefteZweiStaebe(const BIEGEQUERSCHNITT* q, double A_oben, double A_unten, double e_o, double e_u, int flag,
                             double* N, double* M);
// One common design-bar area that balances N; returns the residual normal force.
double BewFlaecheAusNormalkraft(const BIEGEQUERSCHNITT* q, const STAHLGESETZ* laws, const double* z, int n, double N,
                                double e_o, double e_u, double* Nu, double* Mu, double* Su, double* Nc, double* Mc,
                                double* M, double* As);
// Depth of the resultant of the tensile forces of the design bars of the working storage;
// -1 when no bar is in tension.
double ZugSchwerpunktTiefe(const BiegeKontext& k, int n, BETONGESETZ concrete, double e_o, double e_u, double h);
// Signed angle (radians) from the action (Nw, Mw) to the resultant of the state; *lambda the
// factor of the projection.
double LastWinkel(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double Nw, double Mw, int flag,
                  double e_o, double e_u, double* lambda);
// Moves the state (e1 at z_1, e2 at z_2) along the ultimate boundary by step (positive towards
// tension).  0 moved, -1 uniform tension reached, -2 uniform compression reached, 1 the state
// lies on no pivot (unchanged).
int DehnungsebeneSchritt(double* e1, double* e2, double z_1, double z_s, double z_2, double z_p, double eps_su,
                         double eps_c1, double eps_cu, double step);
