// Bending design of the footing plate: x and y direction of a single footing, the direction
// across the wall of a strip footing, minimum reinforcement for ductility, the distribution of
// the bottom reinforcement after DAfStb Heft 240 and the chosen bars.
#pragma once

#include <cstdio>

#include "foundation/modell/projektdaten.h"

struct PLATTENBEWEHRUNG {
    int Status = 1;  // 0 when no design moment could be found
    double ObenX = 0, ObenY = 0, UntenX = 0, UntenY = 0;
    double DmObenX = 0, DmObenY = 0, DmUntenX = 0, DmUntenY = 0;
    double StreifenX = 0, StreifenY = 0;  // bottom reinforcement inside the column strip
    double ZusatzX = 0, ZusatzY = 0;      // additional longitudinal bars of the punching step
};

// n collectives lk, surface load g (kN/m²), mobilisation of the passive earth resistance, half
// width a of the column strip.  0 done (the result's status tells whether a moment was found),
// 1 the Heft 240 distribution failed.
int BiegeBemRechteck(std::FILE* liste, int n, const LK* lk, double g, double mob, double a, PLATTENBEWEHRUNG* erg);
