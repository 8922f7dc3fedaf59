// The screen side of the soil-layer table: filling a table of the dialog toolkit from a profile,
// the row editor with its dependencies (strengths by soil type, E_s or E_m typed, own-value
// switches of the wall friction angles and earth-pressure coefficients), taking the rows back, the
// column head and legend, and the installer of a register page that carries the table.
//
// The table keeps BODEN_SCHICHT_ZEILE records.  Main thread only.
#pragma once

#include "boden/boden.h"
#include "dialog/ivatools.h"

// Fills the table from the profile: the type texts and their list width, the template of a new
// row, with optionen the row icons and row numbers, one row per layer, the column descriptions.
void SetValues_BODEN_SCHICHT(int table, int optionen, const BODEN_PROFIL* p);
// Makes the profile's columns (or the selection's, 31 ints) current, lays them out, makes the area
// current and numbers the rows 0, 1, 2, ... in table order.
void SetSpalten_BODEN_SCHICHT(int area, int table, BODEN_PROFIL* p, const int* auswahl);
// Draws and binds the fields of one row at (x, y) for the current columns; returns 1.
int EditZeile_BODEN_SCHICHT(int area, int x, int y, int unbenutzt, BODEN_PROFIL* p, BODEN_SCHICHT_ZEILE* z);
// Takes the rows back into the profile (neu: a new layer array); 0, or 1 for an empty table.
int GetValues_BODEN_SCHICHT(int table, int neu, BODEN_PROFIL* p, const int* auswahl);

// Column head over the current columns (symbols, units, a rule) in the current area.
void KopfZeichnen_BODEN_SCHICHT(int x, int y);
// Legend of the current columns 3 to 30 in the current area, 18 pixels a line; returns the width
// of the last text.
int LegendeZeichnen_BODEN_SCHICHT(int x, int y);

// Makes the page carry the layer table of the profile: record size, width, sliders and the row,
// init, fill and check callbacks.  The profile and the selection (null: the profile's own
// columns) must outlive the sheet; neu is handed to GetValues_BODEN_SCHICHT.
void SchichtTabelleSeite(VA_RegisterPage* seite, BODEN_PROFIL* p, const int* auswahl, int neu);
// The page's head picture carries the column head (the stability sheet's "tab_kopf_schichten.bmp",
// whose heads stand over the columns of the moved table): the installed page draws none of its
// own, which would stand at the table's first place over the picture.  Set after
// SchichtTabelleSeite, which draws its head again.
void SchichtTabelleKopfImBild();
// Forgets the installed profile and the module state (for tests).
void SchichtTabelleZuruecksetzen();
