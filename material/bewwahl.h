// The reinforcement choice table: the header and the rows drawn into the current value area, the
// shared cuts choice of the positions shown, the reference position, the automatic bar count or
// spacing and the area text of a row.
#pragma once

#include <string>

#include "werkstoffe/bewwahlpos.h"

// Row flags of a table.
constexpr int BEWWAHL_NACH_ABSTAND = 0x1;    // positions by spacing (else by count)
constexpr int BEWWAHL_REFERENZ = 0x2;        // diameter and cuts follow the reference position
constexpr int BEWWAHL_OHNE_SCHNITTE = 0x10;  // no cuts column
constexpr int BEWWAHL_GERADE = 0x20;         // an automatic count is made even

// Number of positions whose cuts choice is shared.
constexpr int BEWWAHL_RING = 100;

void BewWahlSetReferenz(BEWWAHLPOS* position);
// Change callback of the cuts choice: every position of the ring takes its choice (sign kept).
void BewWahlSchnitteUebernehmen();
// What drawing a row does to its position: enters it into the ring, sets the automatic count or
// spacing, takes diameter and cuts from the reference and recomputes the provided area.
void BewWahlZeileBerechnen(BEWWAHLPOS* position, int flags);
// Area text of a row (cm²); *rot is set when it is shown in red; *zusatz receives a text shown
// after it in the normal font ("(konstruktiv)") or is cleared.
std::string BewWahlFlaechenText(const BEWWAHLPOS* position, int* rot, std::string* zusatz);
// The sheet "Kommentar für: '<name>'" with the position's comment; 1 when confirmed (the comment
// then trimmed of blanks), 0 when cancelled (unchanged).
int BewWahlKommentarBearbeiten(BEWWAHLPOS* position);
// A click on a row's comment: the comment awaits editing, the sheet opens when the row is drawn
// next (BewWahlZeileBerechnen).
void BewWahlKommentarMerken(BEWWAHLPOS* position);
// Header of the table at (x, y) of the current value area: a black line at y over the table
// width, the column titles 7 pixels above it.  Returns the table width in pixels.
int BewWahlKopfzeile(int x, int y, int flags, int* state);
// One row of the table at (x, y) for `position`: recomputes it (BewWahlZeileBerechnen) and
// draws its fields; state 1 editable, 0 inactive.  Returns the width of the row in pixels.
int VA_BEWWAHLPOS(int x, int y, BEWWAHLPOS* position, int flags, int* state);
// Width of a table row in pixels (also the length of the header line).
int BewWahlBreite(int flags);
// Empty ring, no reference (for tests and at the first use).
void ResetBewWahl();
