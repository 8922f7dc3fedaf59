// Section values of simple shapes (rectangle, T, I, ring) and the course of the shear and
// principal stresses over the height. Units are the caller's: with cm, kN and kNm the
// stresses come out in MN/m².
#pragma once

// Kinds: 0 rectangle (a height, b width), 1 T (a height, b web, c flange thickness, d flange
// width), 2 I (as T, e bottom flange thickness, f bottom flange width), 3 ring (a outer radius,
// c inner radius), 4 none.
// Each returns 0 for the kind "none" (outputs 0) and 1 otherwise (outputs 0 too where the shape
// has no area).
int QuerschnittswerteEinfach(int art, double a, double b, double c, double d, double e, double f, double* A, double* Iy,
                             double* zs, double* Iz, double* r);
int SpannungEinfach(int art, double a, double b, double c, double d, double e, double f, double N, double M1, double M2,
                    double y, double z, double* sigma);
int Schubspannungsverlauf(int art, double a, double b, double c, double d, double e, double f, double N, double M,
                          double V, double* sigma1max, double* sigma2min, double* taumax, double* summax);
