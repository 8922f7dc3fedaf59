// Ultimate load factor of a layered section: the factor nu by which an action (N, M) can be
// scaled until the section reaches an ultimate strain state, and that state.
#pragma once

#include "concrete/biegeqs.h"

// 0 found (nu 1e100 for the trivial action), 1 or 2 none found (outputs 0).  e_o, e_u are the
// edge strains (top, bottom) of the ultimate state.
int Bruchsicherheit(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M, int flag,
                    double* nu, double* e_o, double* e_u);

// Bracket table of the boundary walk.
struct WINKELKLAMMER {
    double winkel, eo, eu, lambda, schritt;
};
struct WINKELDATEN {
    WINKELKLAMMER eintrag[5];
    int anzahl = 0;
    int ersterAufruf = 1;
    double vorWinkel = 0.0, vorEo = 0.0, vorEu = 0.0, vorLambda = 0.0;
};

// Evaluates the angle of the state, records a bracket on a sign change since the previous call.
double WinkelVerfolgung(const BIEGEQUERSCHNITT* q, const double* As, const double* z, int n, double N, double M,
                        int flag, double e_o, double e_u, double step, WINKELDATEN* daten);
// Parameters of WinkelNachSchritt.
struct WINKELPARAM {
    double eo, eu;  // start strains of the bracket
    int unten;      // 1 bottom edge compressed
    double zc, zs, zo, zp, eps_su, eps_c1, eps_cu;
    const BIEGEQUERSCHNITT* q;
    const double* As;
    const double* z;
    int n;
    double N, M;
    int flag;
};
double WinkelNachSchritt(double s, void* params);
