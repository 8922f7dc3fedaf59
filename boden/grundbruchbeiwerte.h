// Coefficients of the three-term bearing-capacity formula of DIN 4017: bearing-capacity factors
// N_c, N_d, N_b, shape factors, load-inclination factors across and along the effective base, the
// depth of the failure body with its mean friction angle, and the base-inclination factor.
//
// Angles in degrees at every interface, lengths in m, forces in kN (kN/m for strips), cohesion in
// kN/m².
#pragma once

#include <vector>

// Rows of (phi, N_c, N_d, N_b) of DIN 4017 Teil 1 (1979), Table 2.
constexpr int GRUNDBRUCH_TABELLE_ZEILEN = 14;
extern const double GrundbruchBeiwertTabelle[GRUNDBRUCH_TABELLE_ZEILEN][4];

// Column of the table: 1 N_c, 2 N_d, 3 N_b.  Linear between rows and beyond both ends.
constexpr int GRUNDBRUCH_NC = 1;
constexpr int GRUNDBRUCH_ND = 2;
constexpr int GRUNDBRUCH_NB = 3;
double GrundbruchBeiwert(double phi, int spalte);

// The bearing-capacity factors of DIN 4017 (2006) in closed form: N_d0 = tan²(45° + phi/2)·
// e^(pi·tan phi), N_b0 = (N_d0 - 1)·tan phi, N_c0 = (N_d0 - 1)/tan phi (pi + 2 at phi = 0).
// Columns as above.
double GrundbruchBeiwert2006(double phi, int spalte);

// Shape factors; a' the longer, b' the shorter effective side, a' = 0 a strip.
void _GrundbruchFormbeiwerte(double* nuC, double* nuD, double* nuB, double a, double b, double phi, double Nd);

// Load-inclination factors for a horizontal load H across b' (H and V as magnitudes).  0 computed;
// 1 no usable shear strength; 2 phi = 0 and H above A'·c (then i_d = 1, the others 0);
// GRUNDBRUCH_ZU_GENEIGT the load is inclined beyond what the formulas cover (H at or above
// V + A'·c·cot phi): every factor is 0, the base carries nothing.  A factor is never negative.
constexpr int GRUNDBRUCH_ZU_GENEIGT = 3;
int _GrundbruchLastneigung(double* iD, double* iB, double* iC, double phi, double c, double H, double V, double A);

// Load-inclination factors of DIN 4017 (2006), Tab. 3, with the exponent m of the shape and the
// direction of the load (GrundbruchNeigungsexponent): i_d = (1 - H/(V + A'·c·cot phi))^m,
// i_b = (...)^(m+1), i_c = (i_d·N_d0 - 1)/(N_d0 - 1); at phi = 0 i_c = 0.5 + 0.5·sqrt(1 - H/(A'·c))
// and i_d = 1.  Return codes as _GrundbruchLastneigung.
int GrundbruchLastneigung2006(double* iD, double* iB, double* iC, double phi, double c, double H, double V, double A,
                              double m);

// The exponent m of the inclination factors (DIN 4017 (2006)): m = m_a·cos²omega + m_b·sin²omega
// with m_a = (2 + a'/b')/(1 + a'/b'), m_b = (2 + b'/a')/(1 + b'/a'); omega the angle between the
// horizontal load and the side a' in degrees (90: across b').  a' = 0 marks a strip (m_a = 1,
// m_b = 2).
double GrundbruchNeigungsexponent(double a, double b, double omega);

// Load-inclination factors for a horizontal load along a' with the side ratio q = a'/b'.  Updates
// the three factors and returns 0 when they can be computed; otherwise leaves them as they are and
// returns 1.
int GrundbruchLastneigungParallel(double* iD, double* iB, double* iC, double phi, double c, double H, double V,
                                  double A, double q);

// Base-inclination factor xi = exp(-0.045·beta·tan phi_m).
double GrundbruchSohlneigung(double beta, double phiM);

// Depth of the failure body below the base of a profile given by its sublayer thicknesses and
// friction angles from the ground surface down; t the embedment depth.  When the body reaches
// below the profile the last sublayer is thickened (the caller's vector is changed).  Returns d_s;
// phi_m in degrees.  An empty profile gives 0 and phi_m = 0.  The weighted mean is taken only
// while no layer within the failure depth differs from it by more than 5 degrees; otherwise phi_m
// is the smallest friction angle of those layers and d_s the depth that belongs to it, and
// `kleinster` (when given) is set.
double GrundbruchGleitscholleProfil(double* phiM, double b, double H, double V, double t, std::vector<double>* dicken,
                                    const std::vector<double>& phi, bool* kleinster = nullptr);
