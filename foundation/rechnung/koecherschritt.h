// The pocket step of the foundation calculation, and the anchorage of the column bars in the
// pocket and of the vertical pocket bars that both pocket listings write.
#pragma once

#include <cstdio>

// The pocket step of the calculation (design loads of the pocket group, refusals, the chosen
// model and its listing).  0, 4 parameters not allowed, or the first error of the design.
int KoecherInt(std::FILE* liste, double g);

// Anchorage of the column bars in the pocket and of the vertical pocket bars (heading level L).
void KoecherVerankerungStuetzenbewehrung(std::FILE* liste, int L, int block);
void KoecherVerankerungKoecherbewehrung(std::FILE* liste, int L, int block);
