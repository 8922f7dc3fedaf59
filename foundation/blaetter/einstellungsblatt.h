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

// The safety-factor button of the page "Fundamenttyp", which no item of the sheet offers: its hit
// (1 the concrete code's factors, other non-zero values the soil's) is acted on at the page's next
// filling and then cleared.
void AllgParamFundamenttypKlick(int wert);
// The one-page sheet "Sicherheitsbeiwerte <concrete code>" (help key "ps_bem"), which shows
// nothing to edit; the sheet's result.
int SicherheitsbeiwerteBetonPropertySheet();

// Back to the state before the first opening.
void ResetAllgParamSheet();
