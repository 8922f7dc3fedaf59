// The sheet "Fundamentplatte" (pages "Abmessungen", "Biegebemessung", "Durchstanzen",
// "Schubbemessung"): plate, column or wall, the data of the bending design, the options of the
// punching check and the shear sections.  It works on the working copies and the display block of
// plattenwerte.h; the global PLATTE, STUETZE and KOECHER change only on a confirmation whose
// input checks pass.  The preview writes the component's preview list, never its output list.
#pragma once

// 1 confirmed and taken over (the results are then stale), 0 cancelled.
int EditPlattePropertySheet();

// The foundation picture of 512 x 365 pixels with its top left corner at (x, y) (strip footings
// 30 pixels further right); mitMassen adds the dimension pictures, kreis draws a circular column.
void DrawPlatteSkizze(double x, double y, int mitMassen, int kreis);

// Draws the current page and sets the activity of its controls (before every edit).
void DrawPlattePage();
// Row of the shear-section table (its row callback); 1.
int DrawSchubschnittRow(int, int area, int x, int y, void* record);

// The system drawing of the data being edited, in the preview list.
void PreviewPlatte();

// The small dialog "Längsrichtung der Matte entspricht": 1 "x-Achse", 2 "y-Achse".
int AskMattenRichtung();

// The dialog of extra design sections (x and y lists of the display block, in m).
void EditZusatzschnittePropertySheet();

// The page shown last (1 .. 4) and the handle of a control of the open sheet by its code (0 when
// the sheet has no such control), for tests.
int PlatteSheetSeite();
int PlatteSheetFeld(int code);
// The scroll area of the shear-section table while the sheet is open (-1 otherwise).
int PlatteSheetSchubFlaeche();

void ResetPlatteSheet();

// The pictures of a strip footing by its kind (0 through, 1 wall end, 2 wall gap): the footing and
// its dimensions.
const char* PlatteStreifenBild(int art);
const char* PlatteStreifenMasse(int art);
