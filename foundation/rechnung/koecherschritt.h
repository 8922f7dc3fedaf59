// The pocket step of the foundation calculation, and the anchorage of the column bars in the
// pocket and of the vertical pocket bars that both pocket listings write.
#pragma once

#include <cstdio>

#include "foundation/rechnung/berechnung.h"

// The pocket step of the calculation (design loads of the pocket group, refusals, the chosen
// model and its listing): went through, parameters not allowed (PARAMETER_UNZULAESSIG), or the
// first error code of the design (FEHLER).
TalpSchrittErgebnis KoecherInt(std::FILE* liste, double g);

// Anchorage of the column bars in the pocket and of the vertical pocket bars (heading level L).
void KoecherVerankerungStuetzenbewehrung(std::FILE* liste, int L, int block);
void KoecherVerankerungKoecherbewehrung(std::FILE* liste, int L, int block);
