// The punching step of the foundation calculation: every collective of the concrete check group
// is given to the punching check, the governing case is run once more with its full output and
// the additional longitudinal bars are handed to the shear step through the bending result.
#pragma once

#include <cstdio>

#include "werkstoffe/bewwahlpos.h"

// g: surface load (kN/m²).  0, or the first positive code of the punching check.
int DurchstanzenInt(std::FILE* liste, double g);

// The check's own punching positions (two perimeter, three punching, one further punching
// position and fifteen rows, consecutive); the start-up hands them to the check.
BEWWAHLPOS* DurchstanzPositionenTalp();
