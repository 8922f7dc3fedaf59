// List output of the component's materials and their partial safety factors.
#pragma once

#include <cstdio>

#include "werkstoffe/betonklasse.h"
#include "werkstoffe/stbmaterial.h"

void ZavBetonkennwerte(std::FILE* liste, const BETONKLASSE& beton);
// verwendung: 0 none, 1 bending reinforcement, 2 shear reinforcement.
void ZavStahlkennwerte(std::FILE* liste, const STAHLKLASSE& stahl, int verwendung);
void ZavMaterialKennwerte(std::FILE* liste, const BETONKLASSE& beton, const STAHLKLASSE& stahl, double gamma_c,
                          double gamma_s);
void ZavMaterialKurz(std::FILE* liste, const BETONKLASSE& beton, const STAHLKLASSE& stahl, double gamma_c,
                     double gamma_s);
// neueNorm: 1 new codes, 0 DIN 1045 (7.88); an empty or null heading writes no heading block.
void ZavSTB_MATERIAL(std::FILE* liste, const STB_MATERIAL& material, int neueNorm, const char* ueberschrift);
// Table "Materialsicherheitsbeiwerte" of the situations whose mask entry is non-zero (all five
// without a mask); factors that differ from InitSTB_GAMMA(typ, art) are marked.
void ZavSTB_GAMMA(std::FILE* liste, int ebene, const STB_GAMMA& gamma, int typ, int art, const int* maske);
