// The safety-factor sheet of the soil checks: the nine global factors of DIN 1054 (11.76) on one
// register page, or the partial factors of DIN 1054 (1.05) on the pages "Einwirkung" and
// "Widerstand".  The sheet edits the caller's records and puts them back when the user cancels.
// Values that differ from their standard values are drawn red; each page of partial factors has a
// link that restores the standard values of its side.  A factor is a divisor of the checks, so a
// value below 0.01 is raised to 0.01 with "<Name> darf den Wert 0.01 nicht unterschreiten".
//
// Main thread only; the sheet's state lives in this module (reset for tests).
#pragma once

#include "boden/boden.h"

// Edits the factors of the concept (0 DIN 1054 (11.76): the global record, which may be null;
// otherwise DIN 1054 (1.05): the partial record).  Nonzero when the user confirmed; 0 when the
// user cancelled (both records are then as they were) or, with concept 0 and no global record,
// when nothing was shown.
int EditSicherheitsbeiwertePropertySheet(BODEN_SICHERHEIT_GLOBAL* global, BODEN_GAMMA* gamma, int konzept);

// Fill functions of the running sheet's pages: make the area current and draw the page of the
// record the sheet holds.
void SeiteBODEN_GAMMA_E_Fuellen(int area, int table);
void SeiteBODEN_GAMMA_R_Fuellen(int area, int table);
void SeiteBODEN_SICHERHEIT_GLOBAL(int area, int table);

// The pages at (x, y) in the current area for a record; they return the height of what they drew.
int SeiteBODEN_GAMMA_E(int x, int y, BODEN_GAMMA* g);
int SeiteBODEN_GAMMA_R(int x, int y, BODEN_GAMMA* g);
int SeiteBODEN_SICHERHEIT_GLOBAL_Pos(int x, int y, BODEN_SICHERHEIT_GLOBAL* s);  // 323

// Called after every filling of a page with its area and page number (0 "Einwirkung" or the
// global page, 1 "Widerstand"), for callers that follow the sheet such as scripted runs; null
// removes it.
void SetSicherheitsbeiwerteBeobachter(void (*beobachter)(int area, int seite));

// Back to the state before the first sheet of the run.
void SicherheitsbeiwerteSheetZuruecksetzen();
