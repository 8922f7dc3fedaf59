// List sections of the column-base calculation: welds of the column, the plate model, plate
// stresses, concrete pressure, anchors and the shear transfer.
#pragma once

#include <cstdio>

struct FUSSPLATTE_LASTGRUPPE;

// All sections after the loop over the collectives, in their fixed order.
void ZavFussPlatteListen(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE& last);

void ZavStuetzenSchweissnaht(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last);
void ZavFussPlatteSpannungen(std::FILE* liste, int level, const char* art, const FUSSPLATTE_LASTGRUPPE* last);
void ZavBetonpressung(std::FILE* liste, int level, int n, const FUSSPLATTE_LASTGRUPPE* last);
void ZavAnkerzugkraefte(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last);
void ZavSchubduebel(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last);
void ZavGleiten(std::FILE* liste, int level, const FUSSPLATTE_LASTGRUPPE* last);

// The factor table of the governing collective through the registered hook (nothing without one
// or for a negative index).
void FussPlatteFaktorTabelle(std::FILE* liste, const FUSSPLATTE_LASTGRUPPE* last, int index);
