// The dialogs of the national annexes: the choice of the active annex, the warning about a
// missing annex, and the display options of the national-annex views.
#pragma once

#include <string>

// Preparation before the choice dialog; it does nothing.
void InitNADDialog();
// The choice dialog "Nationale Anwendungsdokumente"; returns the result of loading the annex
// that is active when it closes (cancel keeps the annex chosen before).
int NADAuswahlDialog();
// Fills the list area of the choice dialog.
void ZeigeNADListe(int area);
// Fills the head area of the choice dialog: "Auswahl:", the choice's picture and the button that
// starts the national-annex editor, which sets *startFlag (cleared here) when clicked.
void ZeigeNADKopf(int kopf, int* startFlag);
// The warning sheet: the requested annex is missing, the annex in use is shown; its button opens
// the choice dialog.
void NADWarnungBlatt(const char* gewuenscht, const char* inGebrauch);
// The display options sheet "Darstellungsoptionen": 1 when a choice was confirmed.
int DarstellungsoptionenDialog();

// The message shown when the national-annex editor is not installed (tests).
const std::string& NADEditorMeldung();
void ResetNADDialog();
