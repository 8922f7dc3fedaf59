// The sheet "Wahl der Bewehrung": the bars the user chooses for the reinforcement that the
// calculation found necessary (pocket, bending reinforcement of the plate, longitudinal
// reinforcement in the critical perimeter, punching reinforcement).  It edits BEWEHRUNGSWAHL.
#pragma once

#include "foundation/modell/projektdaten.h"

// Non-zero when the user confirmed and the record differs from its state at opening; 0 otherwise
// (a cancel restores the record exactly).  The provided areas of groups that need no
// reinforcement are set to 0 on confirmation; that clearing alone counts as no change.
int EditBewehrungswahlPropertySheet();

// Whether two records are equal in every field (the texts included; numbers bit for bit).
bool BewehrungswahlGleich(const BEWEHRUNGSWAHL& a, const BEWEHRUNGSWAHL& b);

// Sets to 0 the provided areas of the groups that need no reinforcement, for the pages the sheet
// shows with the current records (foundation kind, pocket, design code).
void BewehrungswahlNichtErforderlichLoeschen(BEWEHRUNGSWAHL* w);

void ResetBewehrungSheet();
