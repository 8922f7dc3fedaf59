// The check editor's records for the calculation: collectives and generation rules as text
// records of the engine input and of the generated-collective file, the option-value mapping
// between button order and button number, and the update of the standard factor tables.
#pragma once

#include <cstdio>

#include "nachweisverw/nwrecord.h"

// Record writers of a collective and of a generation rule; always 1 (nothing written for null).
int NW_SchreibLastkollektiv(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k, int flags);
int NW_SchreibLkGenVorschrift(std::FILE* f, NW_NACHWEIS* n, NW_LKGENERIERUNG* g, int flags);
// The number of generated collectives written; 0 when an argument is null, the generation failed
// or the rule generates none (then nothing is written).
int NW_SchreibGenerierteLastkollektive(NW_NACHWEIS* n, NW_LKGENERIERUNG* g, std::FILE* f);
void NW_SchreibLkHolz(std::FILE* f, const NW_LASTKOLLEKTIV* k, int flags);
// 256 accidental, 512 earthquake, 768 both, 0 otherwise.
int NW_LastkollektivFlags(const NW_LASTKOLLEKTIV* k);

// Option values from button order to button numbers 1 ... zielanzahl (the target is cleared
// first); the index of the last target value filled (its button number - 1), 0 when none (or
// the type is unknown).
int NW_OptionswerteVerteilen(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl);
// Option values from button numbers back to button order; the number of buttons of the type
// looked at (at most zielanzahl), 0 when the type is unknown.
int NW_OptionswerteSammeln(int typ, const int* werte, int anzahl, int* ziel, int zielanzahl);
// Renews the standard tables of the rules in standard mode and regenerates the generation rules;
// 1 when a table changed or a rule was regenerated, 0 otherwise (also without load cases).
int NW_StandardFaktorenAktualisieren();
int NW_StandardFaktorenPruefen();  // the same as NW_StandardFaktorenAktualisieren
// Writes the generated collectives of the rule at the given position of the check at the given
// position (both from 0); the number written, 0 when nothing was written.
int NW_SchreibLkGenerierung(int nachweis, int regel, std::FILE* f);
