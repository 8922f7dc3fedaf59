// Scalar root finder and minimiser of the bending design (Brent's methods).
#pragma once

using BrentFunktion = double (*)(double x, void* data);

// Root of f inside [a, b] with fa = f(a), fb = f(b) given.  status: -3 no sign change (nothing
// evaluated), -2 maxit reached (result 0), -1 bracket narrower than the tolerance, i >= 1 the
// iteration at which |f| <= ftol.
double NullstelleBrent(double a, double fa, double b, double fb, BrentFunktion f, int maxit, double tol, double ftol,
                       void* data, int* status);
double NullstelleSuchen(double a, double b, BrentFunktion f, int maxit, double tol, double ftol, void* data,
                        int* status);
// Minimum of f in [a, b]; the outputs may be null.  1 when f was evaluated, 0 for a null f.
int MinimumBrent(BrentFunktion f, void* data, double a, double b, double tol, int maxit, double* xmin, double* fmin,
                 double* width, int* iterations, int* error);
