// List output of the required checks (the chapter "Beschreibung der geforderten Nachweise" of an
// output list) and the warning about the limit of load collectives.
#pragma once

#include <cstdio>

struct NW_NACHWEIS;
struct NW_LKGENERIERUNG;
struct NW_EXTREMIERUNG;

void NW_ZavBeschreibung(std::FILE* f);
void NW_ZavHolzGruppen(std::FILE* f, const NW_EXTREMIERUNG* e);
void NW_ZavDurchbiegungHolz(std::FILE* f, const NW_EXTREMIERUNG* e, int nachweisNummer);
void NW_ZavDurchbiegungKriechen(std::FILE* f, const NW_EXTREMIERUNG* e, int nachweisNummer);

// Switches: option graphic, rules and collectives, scope lists (initially 1 each); collectives of
// a check as one table (ZavGenerierteLastkollektive, lkzav.h; initially 1).
void NW_SetZavOptionen(int grafik, int regeln, int bereiche);
void NW_SetZavGenerierteLk(int an);

// Limit of load collectives (-1: none) and the program named in the warning (at most 43
// characters are kept).
void NW_SetLkGrenze(int grenze, const char* programm);
// The number of load collectives the checks stand for: per check its collectives, one more, and
// the collectives its generation rules generate.
int NW_LkAnzahlGesamt();
// Shows the warning when the limit is set and smaller than that number.
void NW_LkGrenzeWarnung();

// kmod group (1 to 6, 0 none) of every row of a timber rule, and the groups' kmod values.
void NW_HolzGruppen(const NW_EXTREMIERUNG* e, int* gruppe, double* gruppenKmod, int* anzahlGruppen);
