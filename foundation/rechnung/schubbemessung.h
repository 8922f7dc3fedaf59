// Shear design of the footing plate in its shear sections: one table per section with the section
// forces of every collective of the reinforced-concrete group, beside a plan view of the section.
#pragma once

#include <cstdio>

struct PLATTENBEWEHRUNG;
struct SCHUBSCHNITTE;
struct SCHUBSCHNITTLAGE;

// Writes the heading "Schubbemessung" and one block per x-section (and, for a single footing, per
// y-section) into the list: n collectives of LastStahlbeton, bending result b, surface load g
// (kN/m²), mobilisation of the passive earth resistance.  Writes nothing without sections (or, for
// a strip footing, without x-sections).  Always 0.
int _SchubInt(std::FILE* liste, int n, const PLATTENBEWEHRUNG* b, double g, double mob);

// The direction-dependent part of the section record (height, width, edge distances, bars) of a
// section of kind 1 (x-section) or 2 (y-section).
void SchubschnittRichtung(int art, const PLATTENBEWEHRUNG& b, SCHUBSCHNITTE* s);
