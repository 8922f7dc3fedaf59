// The check rules of the stability sheet that the calculation uses as well, and the soil layers
// of the project in the form the soil checks and the drawing of the soil profile take.
#pragma once

#include <vector>

#include "boden/standsicherheit.h"

// Applies the check mode (BODEN.Nachweisfuehrung) to the check switches: 0 (simple cases)
// switches Regelfall, Resultierende and Kippen on and Setzungen, Gleiten, Grundbruch and
// Erdwiderstand off; 1 (direct design) switches Setzungen, Gleiten, Grundbruch, Resultierende and
// Kippen on and Regelfall off; 2 (individual) changes nothing.  Result 1 in the individual mode,
// else 0.
int SetStandNachweisModus();

// Whether the chosen checks need the values of the soil layers.  With the external checks on,
// the simple mode switches the passive earth pressure off and needs none; the direct mode needs
// them, and the individual mode when the passive earth pressure, the bearing capacity or the
// settlement is checked.  Otherwise they are needed only for the plate design with a mobilised
// passive earth pressure (MobilZusatz above 0).
int BodenkennwerteErforderlich();

// The layers of the project's soil profile as layer records of the soil checks (empty when the
// checks need no soil values).
void _ConvertBODEN_SCHICHT2STAND_SCHICHT(int* anzahl, std::vector<STAND_SCHICHT>* schichten);

// The layers of the described profile as layer records, whatever the checks need (the table
// method judges its precondition on them).
void BodenProfilSchichten(std::vector<STAND_SCHICHT>* schichten);
