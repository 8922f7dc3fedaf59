// The check editor's records for the calculation: collectives and generation rules as text
// records of the engine input and of the generated-collective file, the option-value mapping
// between button order and button number, and the update of the standard factor tables.
#pragma once

#include <cstdio>

#include "nachweisverw/nwrecord.h"

int NW_SchreibLastkollektiv(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k, int flags);
int NW_SchreibLkGenVorschrift(std::FILE* f, NW_NACHWEIS* n, NW_LKGENERIERUNG* g, int flags);
// The number of generated collectives written; 0 when an argument is null, the generation failed
// or the rule generates none (then nothing is written).
int NW_SchreibGenerierteLastkollektive(NW_NACHWEIS* n, NW_LKGENERIERUNG* g, std::FILE* f);
void NW_SchreibLkHolz(std::FILE* f, const NW_LASTKOLLEKTIV* k, int flags);
// 256 accidental, 512 earthquake, 768 both, 0 otherwise.
int NW_LastkollektivFlags(const NW_LASTKOLLEKTIV* k);

int NW_OptionswerteVerteilen(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl);
int NW_OptionswerteSammeln(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl);
int NW_StandardFaktorenAktualisieren();
int NW_StandardFaktorenPruefen();
// Writes the generated collectives of the rule at the given position of the check at the given
// position (both from 0); the number written, 0 when nothing was written.
int NW_SchreibLkGenerierung(int nachweis, int regel, std::FILE* f);
