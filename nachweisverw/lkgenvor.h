// Generation rules of a design check and their factor tables: loading a rule into the generator,
// applying its factors, creating or updating a rule from the generator's state, the standard
// rule, the standard factors and the text form of the factor table.
#pragma once

#include <cstdio>

#include "nachweisverw/nwrecord.h"

void Load_Generierungsvorschrift(NW_LKGENERIERUNG* regel);
void Apply_Generierungsvorschrift(NW_LKGENERIERUNG* regel);
NW_LKGENERIERUNG* Create_Generierungsvorschrift(NW_NACHWEIS* n, NW_LKGENERIERUNG* regel);
void Speichere_Faktortabelle(NW_LKGENERIERUNG* regel);
void Setze_Standardfaktoren();
NW_LKGENERIERUNG* Create_Standardgenerierungsvorschrift(NW_NACHWEIS* n);

// The factor table as text: a header "%d %d %d %d %d" (load-case rows, action rows, definition,
// situation or basis, imperfection rows), then the action, load-case and imperfection rows
// " %d %d %f %f %f %f".  A rule with standard factors writes the header only.
void Schreib_Faktortabelle(FILE* f, const NW_LKGENERIERUNG* regel);
// Reads the text form into the rule (its old tables are dropped first).  1 when the header and
// every announced row were read; 0 otherwise: a header that is not whole leaves an empty table
// with standard definition, a row that does not scan ends its table at the rows read before it.
int Lies_Faktortabelle(FILE* f, NW_LKGENERIERUNG* regel);
