// Read-only overview of the load collectives of a check: the factor of every load case (and
// imperfection) in every collective as a matrix, one row per collective.
#pragma once

struct NW_NACHWEIS;
struct NW_LKGENERIERUNG;

// Shows the collectives of the check (null: the check of the check editor's current node; a
// number below 1 marks the generator's collection check) until the sheet is closed.  The rule is
// not used; the signature fits the check manager window's dialog hook.
void Dialog_LkUebersicht(NW_NACHWEIS* n, NW_LKGENERIERUNG* g);

// Width of the sheet for that many load cases and imperfections (these counted only when the check
// uses them) on a screen of that width.
int Lk_Uebersicht_Breite(int lastfaelle, int imperfektionen, bool mitImperfektionen, int bildschirm);
