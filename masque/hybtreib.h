// Drivers of Powell's hybrid method for the nonlinear equations of the section analyses.
// The solver loop runs on the kernels of the system's MINPACK and adds two things to the
// published routines: it returns the number of iterations, and the analytic-Jacobian solver
// calls the user function with iflag 3 after each dogleg step, handing it the step (in place
// of fvec) so that it may shorten it.
#pragma once

// fcn(n, x, fvec, fjac, ldfjac, iflag): iflag 1 residuals, 2 Jacobian, 3 step hook; a negative
// iflag left by fcn stops the solver.
using BTN_HybrjFunktion = void (*)(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);
// fcn(n, x, fvec, iflag): residuals.
using BTN_HybrdFunktion = void (*)(int* n, double* x, double* fvec, int* iflag);

void Hybrj_Treiber(BTN_HybrjFunktion fcn, int* n, double* x, double* fvec, double* fjac, int* ldfjac, double* tol,
                   int* maxfev, int* info, double* wa, int* lwa, int* iterationen);
void Hybrd_Treiber(BTN_HybrdFunktion fcn, int* n, double* x, double* fvec, double* tol, int* maxfev, double* epsfcn,
                   int* info, double* wa, int* lwa, int* iterationen);

// The solver itself (the published argument list of hybrj/hybrd plus the iteration count).
// Returns info; a negative value is the iflag by which fcn stopped it.
int BTN_Hybrj(BTN_HybrjFunktion fcn, int n, double* x, double* fvec, double* fjac, int ldfjac, double xtol, int maxfev,
              double* diag, int mode, double factor, int nprint, int* nfev, int* njev, double* r, int lr, double* qtf,
              double* wa1, double* wa2, double* wa3, double* wa4, int* iterationen);
int BTN_Hybrd(BTN_HybrdFunktion fcn, int n, double* x, double* fvec, double xtol, int maxfev, int ml, int mu,
              double epsfcn, double* diag, int mode, double factor, int nprint, int* nfev, double* fjac, int ldfjac,
              double* r, int lr, double* qtf, double* wa1, double* wa2, double* wa3, double* wa4, int* iterationen);
