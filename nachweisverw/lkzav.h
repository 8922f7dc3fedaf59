// List output of load collectives: the factors per load case of a check's collectives, or of the
// collectives generated for one of its generation rules, as one table of an output list (with
// the design situation, and for timber checks kmod and the material factor).
#pragma once

#include <cstdio>

struct NW_NACHWEIS;
struct NW_LKGENERIERUNG;
struct NW_LASTKOLLEKTIV;

// Writes the table of the check's collectives (heading with the rule's number when g is given)
// into the open list file; returns 1.  The check list (nwzav.h) writes a check's collectives with
// it, one by one where it wrote none.
int ZavGenerierteLastkollektive(NW_NACHWEIS* n, NW_LKGENERIERUNG* g, std::FILE* f);

// The older table of the collectives of the check editor's current check, one line per collective
// with its running number and the factors of the load cases and imperfections; the result of the
// last write (negative when it failed or there is no file).
int Zav_LkTabelle_Zeilenweise(std::FILE* f);

// Design situation of a collective as the tables write it: "E " with an earthquake load case,
// else "A " with an accidental one, else "SV".
const char* Bemessungssituation(const NW_LASTKOLLEKTIV* k);
