// Symmetric design of n design bars with one common area, the two-bar fallback and the minimum
// reinforcement of a finished design.
#pragma once

#include "concrete/biegeqs.h"

// On the working copy of the context: 0 converged, -1 from the two-bar fallback (areas made
// equal), -2 best state without convergence, 1 none found.
int BiegeBemSymmetrisch(BiegeKontext& k, int n, BIEGEERGEBNIS* e, double N, double M, double gamma);
// The two-bar procedure on a copy of the section; result as BiegeBemQuerschnitt.
int BiegeBemGetrennt(BiegeKontext& k, const BIEGEQUERSCHNITT* kopie, BIEGEERGEBNIS* e, double N, double M,
                     double gamma);
// Raises the bar areas As[0..n-1] (depths z) to the minimum reinforcement rhoMin of the section.
// 0 nothing to do or done, 1 not evaluable, otherwise the code of the ultimate load factor.
int BiegeMindestBewehrung(const BIEGEQUERSCHNITT* q, double* As, const double* z, int iOben, int iUnten, int n,
                          double N, double M, int Modus, double gamma, BIEGEERGEBNIS* e);
