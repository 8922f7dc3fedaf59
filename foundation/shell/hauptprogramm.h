// The program's main function: start-up in the mode of the run, reading the component's input
// (with the recovery of a backup left by an interrupted calculation), the main loop and leaving;
// and the save of the component's input file that the index sheet and the wiring use.
#pragma once

#include "foundation/rechnung/berechnung.h"
#include "platform/exitcode.h"

// What the exit code of the program is made from.
struct Laufausgang {
    bool skript = false;     // a scripted run (TALP_SCRIPT set)
    TalpLaufstand rechnung;  // what the calculations of the run ended with
    // How the program ends: Verlassen, Gesichert (also closed in the column-base mode), or, with
    // `fehlschlag`, the code of the failure that ends it.
    talp::Exitcode code = talp::Exitcode::Verlassen;
    bool fehlschlag = false;
    bool historieFehlt = false;  // left with saving: the input file written, its history line not
};
// The exit code of the program, made in this one place (the codes: platform/exitcode.h): a failure
// gives its code in a scripted run and Verlassen in a window; an end in a window keeps `code`; a
// scripted run ends with BerechnungAbgebrochen when a calculation failed, then Historie for a
// missing history line (of a save or of a calculation), then NachweiseNichtErfuellt when the
// checks were not met, else with `code`.
talp::Exitcode ExitCode(const Laufausgang& ausgang);

// The program's main function: start-up, main loop, leaving.  Gesichert after leaving with
// saving, Verlassen in every other case; in a scripted run the codes of ExitCode for the failures
// they name.  Refusals before the graphic mode end the process (talp::prozessBeenden).
talp::Exitcode TalpMain(int argc, char** argv);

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
