// Strain plane of a cross-section for given section forces (Powell's hybrid method with the
// analytic tangent, with the ultimate-load search as fallback).
#pragma once

#include "masque/btnquer.h"
#include "masque/btnsgr.h"
#include "masque/btntypen.h"

struct BTN_DehnungsebeneErgebnis {
    double alpha = 0.0;
    double eps0 = 0.0;
    double kappa = 0.0;
    double residuum = 0.0;
    int iterationen = 0;
    int status = 1;
};

inline constexpr int BTN_START_VORGEGEBEN = 1;  // flag bit 0: start from the plane in the result
inline constexpr int BTN_OHNE_RUECKFALL = 2;    // flag bit 1: no fallback

// Strain plane of the section under the section forces.  Returns non-zero for success (a plane
// found, by Powell's method or by the fallback), 0 when none is found.
int Calc_BTN_Querschnitt_Dehnungsebene(BTN_Querschnitt* q, const double lasten[3], double stahlfaktor,
                                       const BTN_Grenzwerte* limits, BTN_DehnungsebeneErgebnis* erg, int flags);
// Section values the solver takes for the section q instead of computing them on every solve:
// those of Calc_BTN_Querschnittswerte(q, BTN_FILTER_ALLE, 1, ...) and (..., 0, ...), computed by
// a caller that solves the unchanged section for many loads. Null (or another section) puts
// computing back; the caller clears them before the section changes or goes.
void Set_BTN_Loeser_Querschnittswerte(const BTN_Querschnitt* q, const BTN_Querschnittswerte* schwerpunkt,
                                      const BTN_Querschnittswerte* alle);
// Powell's method alone: non-zero for success, 0 when it does not converge.
int Loese_BTN_Dehnungsebene(BTN_Querschnitt* q, const double lasten[3], const BTN_Grenzwerte* limits,
                            double stahlfaktor, BTN_DehnungsebeneErgebnis* erg, int flags);
void Start_BTN_Dehnungsebene(const double lasten[3], BTN_Dehnungsebene* ebene);
void Skaliere_BTN_Lasten(const double lasten[3]);
void Residuum_BTN_Dehnungsebene(int* n, double* x, double* fvec, double* fjac, int* ldfjac, int* iflag);

// Helpers shared by the solvers of the engine.
// Plane from the solver variables x = (-eps0, kappa cos alpha, kappa sin alpha).
BTN_Dehnungsebene BTN_Ebene_Aus_X(const double* x);
void BTN_X_Aus_Ebene(const BTN_Dehnungsebene& e, double* x);
double BTN_Winkel_Normiert(double alpha);
