// The program's main function: start-up in the mode of the run, reading the component's input
// (with the recovery of a backup left by an interrupted calculation), the main loop and leaving;
// and the save of the component's input file that the index sheet and the wiring use.
#pragma once

// The exit codes of a scripted run (TALP_SCRIPT set) that failed; a run in a window ends with 0
// in each of these cases.  (3: a fatal stop and 4: a dry script are given elsewhere.)
constexpr int kExitAbgelehnt = 2;               // refused before any work: arguments, folders, script, graphic mode
constexpr int kExitBerechnungAbgebrochen = 5;   // a calculation of the run failed (TalpFehlgeschlagen)
constexpr int kExitEingabe = 6;                 // the component's input (or the transferred data) cannot be read
constexpr int kExitSpeichern = 7;               // leaving with saving, but the input file could not be written
constexpr int kExitGesperrt = 8;                // the component is being worked on by another run
constexpr int kExitNachweiseNichtErfuellt = 9;  // the checks were not all met (list and PDF written)
constexpr int kExitSperreUnmoeglich = 10;       // the component's lock cannot be taken (its file named)
constexpr int kExitHistorie = 11;               // leaving with saving: the input file written, its history line not

#include "foundation/rechnung/berechnung.h"

// What the exit code of the program is made from.
struct Laufausgang {
    bool skript = false;     // a scripted run (TALP_SCRIPT set)
    TalpLaufstand rechnung;  // what the calculations of the run ended with
    // How the program ends: 0 left, 1 left with saving (or closed in the column-base mode), or,
    // with `fehlschlag`, the code of the failure that ends it (one of the codes above).
    int code = 0;
    bool fehlschlag = false;
    bool historieFehlt = false;  // left with saving: the input file written, its history line not
};
// The exit code of the program, made in this one place: a failure gives its code in a scripted
// run and 0 in a window; an end in a window keeps `code`; a scripted run ends with
// kExitBerechnungAbgebrochen when a calculation failed, then kExitHistorie for a missing history
// line, then kExitNachweiseNichtErfuellt when the checks were not met, else with `code`.
int ExitCode(const Laufausgang& ausgang);

// The program's main function: start-up, main loop, leaving.  1 after leaving with saving, 0 in
// every other case; in a scripted run kExitBerechnungAbgebrochen when a calculation failed
// (ScriptExitCode) and the codes above for the failures they name.  Refusals before the graphic
// mode end the process.
int TalpMain(int argc, char** argv);

// Reads the component's input file (the mode's name in the component's folder) into the project
// records, or, when there is none, the default input EXEC/7Q-TALP/TALP.INP of a new component.  A
// "#temp" backup behind the regular data is loaded or dropped as the user answers, and the file is
// rewritten without it.  False: the file cannot be read, and main ends without saving.
bool EingabeLesen();

// Writes the component's input file in one piece: into a new file beside it that takes its place
// only when everything was written, so that a failed write leaves the old file as it was.
// 0 written, 1 the file could not be made or written.
int InputDateiSchreiben();
// "Schreibfehler !!!" after InputDateiSchreiben failed, with the file and the cause beside it.
void EingabeSchreibfehlerMelden();
