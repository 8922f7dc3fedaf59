// The chapter "Belastung" of the output list: the load structure, the design situations of the
// load cases, the load-direction symbol, the characteristic column or wall loads, the design
// values of the column load, the notes on the bearing, the moment increase and, per load case,
// the extra single and line loads.
#pragma once

#include <cstdio>
#include <vector>

// Writes the chapter with its heading at the level and its sections one level below.
void ZavProtokollBelastung(std::FILE* liste, int ebene);

// True when the load case with the sequence number belongs to a design-value action.
int IstBemessungslastfallLfdNr(int lfdnr);

// Text of the design situation of a design-value action id ("ständig" for unknown ids).
const char* BemessungssituationText(int aktionsId);
