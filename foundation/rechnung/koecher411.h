// The pocket design after DAfStb Heft 411: horizontal stirrups from the design force B_h, vertical
// stirrups from a box-section design of the pocket at the plate top, minimum reinforcement, the
// checks of embedment depth, wall thickness and wall inclination, and its list output.  The
// results go into KoecherErgebnis() (koecher.h).  Lengths m, forces kN.
#pragma once

#include <cstdio>
#include <vector>

#include "foundation/modell/projektdaten.h"

// The line of the list that names the design after Heft 411 (smooth or profiled pocket joint).
void ZavKoecherLiteraturHeft411(std::FILE* liste);
// Design for the first n column loads of the pocket group.  0; 2 a design steel strength that is
// not positive; or the error of the column reinforcement or of the box-section design.
int KoecherBemessungHeft411(int n, const std::vector<STUETZENLAST>& lasten);
// The list section of the design, its headings one level below ebene.  0.
int ZavKoecherHeft411(std::FILE* liste, int ebene);

// Required embedment depth after Heft 411 for the largest column width and the grade factors
// of the pocket: steel factor x 1.5 h_St,max x concrete factor, at least 0.5 m.
double KoecherEinspanntiefeErf(double hStMax, double betonFaktor, double stahlFaktor);
