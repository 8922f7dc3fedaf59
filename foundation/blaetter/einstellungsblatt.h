// The sheet "Allgemeine Einstellungen" (pages "Fundamenttyp", "Bemessung", "Ausgabe"): the kind of
// foundation and column connection, the checks and their standards, and what the output list
// holds.  In the column-base mode it is the one-page sheet "Ausgabe Steuerung".
//
// The sheet edits PARAM in place and the switches InnereTragfaehigkeit, Durchstanzen and
// Schubbemessung of PLATTE and Standsicherheit of BODEN; cancelling puts all of them back.
#pragma once

// Nonzero when the user confirmed (the results are then stale), 0 when cancelled.
int EditAllgParamPropertySheet();

// The steel-column switch of the page "Fundamenttyp" (0 "Stahlbeton", 1 "Stahlprofil").
int AllgParamStahlstuetze();

// Back to the state before the first opening.
void ResetAllgParamSheet();
