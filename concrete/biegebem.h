// Bending design of a layered section for N and M at the ultimate limit state.
#pragma once

#include "concrete/biegeqs.h"

// Designs the reinforcement of the section (modes: 0 and every other value two bars, 1
// symmetric, 2 ring, 3 ring with an inner ring).  gammaVorgabe multiplies the loads; |value| <
// 1e-5 asks for the factor of DIN 1045 (7.88).  0 designed, negative designed with a remark,
// positive failed (3: the required safety is not reached; the design values stay in the result
// but the design must not be used).  Every call works on working storage of its own.
int BiegeBemQuerschnitt(BIEGEQUERSCHNITT* section, double N, double M, double gammaVorgabe, int Modus,
                        BIEGEERGEBNIS* result);

// The two-bar procedure of mode 0 with its final evaluation on the given section, which becomes
// the working copy of the context.  Result as BiegeBemQuerschnitt.
int BiegeBemZweiStabVerfahren(BiegeKontext& k, const BIEGEQUERSCHNITT& section, double N, double M, double gammaVorgabe,
                              int Modus, BIEGEERGEBNIS* result);
