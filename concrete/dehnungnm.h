// Strain state of a layered section for a given action (N, M): the edge strains e_o (top) and
// e_u (bottom) whose resultant (QuerschnittSchnittkraefte) equals the action, for instance the
// service state of a section with known reinforcement.  All four solvers take the section, the
// design bars (areas As at depths z, n of them) and the law selector like
// QuerschnittSchnittkraefte.  Residual tolerance 0.0025 kN and kNm.
#pragma once

#include "concrete/biegeqs.h"

// Powell's hybrid method with restarts, falling back on the scan.  0 solved within the limits,
// 1 the fallback scan failed, 2 the state exceeds an ultimate limit.
int DehnungszustandNM(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M, int flag,
                      double* e_o, double* e_u);

// Scan of the mean strain and the half difference.  The flag word carries the law selector in its
// low bits and in bit 16 (0x10000) the choice of bracket: clear the first sign change of a scan,
// set the last (when the design bars have area).  0 solved within the limits; -1 not solved but
// the action is an ultimate action (its ultimate strains returned); 1 evaluation budget exceeded;
// 2 no sign change found; 3 the state exceeds an ultimate limit.
int DehnungszustandSuche(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                         int flagwort, double* e_o, double* e_u);

// Secant corrections of the mean strain and the curvature.  0 solved, 1 budget exceeded.
int DehnungszustandSekante(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                           int flag, double* e_o, double* e_u);

// Compass search in the mean strain and the half difference.  0 solved, 1 budget exceeded.
int DehnungszustandMuster(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                          int flag, double* e_o, double* e_u);

// The hybrid solver's function: fvec = (N_R - N, M_R - M) for e_o = x0 - x1, e_u = x0 + x1 of the
// action set by the last DehnungszustandNM; iflag -1 once the squared residual is within the
// tolerance.
void HybrdResiduumNM(int* n, double* x, double* fvec, int* iflag);
