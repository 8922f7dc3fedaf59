// The block "#NACHWEISE" of the extreme-value engine's input: the checks with their option
// values, extremisation rules (with the timber variants), load collectives, generation rules and
// scope objects.
#pragma once

#include <cstdio>

#include "nachweisverw/nwrecord.h"

// Writers of the records of one check's rules, collectives and generation rules (1 = written).
struct NW_EngineSatzFcts {
    int (*Extremierung)(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e, int flags) = nullptr;
    int (*Lastkollektiv)(std::FILE* f, const NW_NACHWEIS* n, const NW_LASTKOLLEKTIV* k, int flags) = nullptr;
    int (*LkGenerierung)(std::FILE* f, NW_NACHWEIS* n, NW_LKGENERIERUNG* g, int flags) = nullptr;
};

// Result: the result of the last write (1 written).  A null table takes the built-in writers.
int NW_SchreibEngineNachweise(std::FILE* f, int linear, int nichtlinear, const NW_EngineSatzFcts* fcts);
// The same with the built-in writers.
int NW_SchreibEngineNachweiseStandard(std::FILE* f, int linear, int nichtlinear);
void NW_SchreibOptionswerte(const NW_NACHWEIS* n, std::FILE* f);
// Writes one extremisation rule (the timber, deflection and creep types their own way); always 1.
int NW_SchreibExtremierungEngine(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e, int flags);
void NW_SchreibExtremierungHolz(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e, int flags);
void NW_SchreibExtremierungDurchbiegung(std::FILE* f, const NW_NACHWEIS* n, const NW_EXTREMIERUNG* e, int flags);
void NW_SchreibExtremierungKriechen(std::FILE* f, const NW_EXTREMIERUNG* e, int flags);
void NW_AnzahlNachweiseRechenmodus(int* linear, int* nichtlinear);
