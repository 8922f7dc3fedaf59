// The stability step of the foundation calculation: the external stability checks of the footing
// (overturning, regular case, bearing capacity, sliding, settlement) run on the check groups of
// the foundation, and the translation of the project records into the foundation record of the
// soil checks.
#pragma once

#include <cstdio>
#include <vector>

#include "boden/standsicherheit.h"

// The foundation record of the soil checks from the project records.
void _SetStand(STAND* s);
// The titles of the check groups for the edition of DIN 1054 of the project (PARAM.NormBoden);
// they replace the default titles once the design loads are built.
void _SetLastTitelNorm();
// The stability step into the list; always 0.
int _CallStandsicherheit(std::FILE* liste);
// The step in the form the calculation registers (the surface load is not used): 0, or 7 when
// the checks need the soil's values and no soil layer is given (the message goes into collected
// list 2).
int StandsicherheitSchritt(std::FILE* liste, double g);

// What the last step left for the calculation and the other checks.
struct STANDNACHWEIS_ZUSTAND {
    const char* IndexD = "";  // index text of design values ("d" with partial factors)
    const char* IndexK = "";  // index text of characteristic values ("k" with partial factors)
    int GZ2Ueberschrift = 0;  // 1 when the step wrote the GZ 2 heading
    int LastfallIndex = -1;   // number - 1 of the first load case whose settings hold class 0, -1 none
    double Kippen = -1.0;     // overturning utilisation of the last run (-1: not run)
};
STANDNACHWEIS_ZUSTAND& StandnachweisZustand();
// Load-case walk (ForEach_TeilEinwirkung) of the bearing-capacity check: records in LastfallIndex
// (set to -1 before the walk) the number - 1 of the first load case whose settings record holds
// class 0; returns 1 always, so the walk goes on.
int _ErsterLastfallKlasse0(void* lastfall, int* index, void* benutzer);
void ResetStandnachweis();
