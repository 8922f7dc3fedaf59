// The sheet "Standsicherheit" (pages "Einbindung / Erdwiderstand", "Nachweisparameter",
// "Bodenkennwerte"), or with the external checks off the sheet "Einbindung / Erdwiderstand" with
// the first and the last page: embedment, passive earth pressure, the stability checks and their
// parameters, and the soil layers.  It edits BODEN in place; cancelling restores it whole.
//
// The layer types of the profile stay as the user set them (the type column is not shown), and a
// wall-friction factor that is not one of the four list entries is kept unless the user picks an
// entry.
#pragma once

// 1 confirmed (the results are then stale), 0 cancelled.
int EditStandsicherheitPropertySheet();

// The selected index of the wall-friction list of the opening and the number of its entries
// (four, or five with a stored factor that is none of them), for tests.
int StandSheetWandreibungAuswahl();
int StandSheetWandreibungEintraege();

// The number of rows of the soil table while the sheet is open, for tests.
int StandSheetSchichtZeilen();

void ResetStandSheet();
