// Stress functions of the concrete and steel laws of a layered section, the integration of the
// concrete stresses over the layers, and the layer geometry of centroid, T-section and circle.
#pragma once

#include "concrete/biegeqs.h"

double BetonSargin(double f, double k, double eta);
double BetonParabel(double f, double n, double eta);
double BetonSpannung(const BETONGESETZ* law, double eps);
// Stress of a steel law; concrete may be null (no displaced concrete).
double StahlSpannung(const STAHLGESETZ* steel, const BETONGESETZ* concrete, double eps);

// Adds to *N and *M the integral of sigma(z) b(z) dz and sigma(z) b(z) z dz over z1..z2 with
// b(z) = b0 + db z and the strain eps0 + kappa z (per mille); sigma is the curve of strength f
// at |strain / eps_ref|.
void BetonGaussStreifen(int art, double* N, double* M, double b0, double db, double z1, double z2, double eps0,
                        double kappa, double f, double eps_ref, double exponent);

// Concrete resultant of all layers for the strain line through (z_a, eps_a) and (z_b, eps_b);
// the moment is about depth 0.
void BetonSchnittkraefte(const BETONGESETZ* law, int nSchichten, const double* zo, const double* zu, const double* db,
                         const double* b0, double eps_a, double eps_b, double z_a, double z_b, double* N, double* M);

double LagenSchwerpunkt(const BIEGEQUERSCHNITT* q);
void InitPlattenbalkenLagen(BIEGEQUERSCHNITT* q, double h, double hf, double bf, double bw);
// Circle of radius ra, or ring when ri > 0, as 64 layers of the equal-area 128-gon; always 1.
int InitKreisLagen(BIEGEQUERSCHNITT* q, double ra, double ri);
