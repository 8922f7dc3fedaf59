// Design iteration for one common area of all design bars with a given safety factor or the
// variable safety factor of DIN 1045 (7.88), along the ultimate-strain boundary.
#pragma once

#include "concrete/biegeqs.h"

// Works on the working copy and the design-bar depths of the context; 0 found, 1 not found (the
// result then holds the last state).
int BiegeBemIterationDIN1045(BiegeKontext& k, int n, BIEGEERGEBNIS* e, double N, double M, double gamma_given);

// Parameters of MomentenRestDIN1045.
struct MOMENTENRESTPARAM {
    double e1, e2;  // start strains of the bracket (at z_1 and z_2)
    const BIEGEQUERSCHNITT* q;
    const STAHLGESETZ* gesetze;
    int n;
    const double* z;
    double gamma_given, N, M;
    int unten;  // 1 bottom edge compressed
};
// M_R - gamma M of the start state moved by s along the boundary.
double MomentenRestDIN1045(double s, void* params);
