// The program's start in its three modes, its shut-down, the close handler and exit callback, the
// colour, menu and folder set-up and the position file of the column-base mode.
#pragma once

#include <string>
#include <vector>

#include "foundation/modell/laufzustand.h"
#include "platform/exitcode.h"

// State of the run (one instance).
struct TalpShell {
    int modus = kModusFundament;
    std::string aufrufer;  // first 30 characters of argument 2 (called mode)
    int untermodus = kUntermodusKeiner;
    int prozessNr = -1;                              // column-base mode: argument 3
    std::string modusTeil;                           // "", "_tal" or "_%02d"
    std::string inpName, zavName, errName, txtName;  // mode part + ".INP", ".ZAV", ".ERR", ".TXT"
    std::string privatPfad;                          // private data folder of the component
    std::string data, exec, temp;
    std::string positionNr;        // column-base mode: at most 6 characters
    std::string positionTitel;     // at most 50 characters
    int verloreneLastbilder = -1;  // message buffer of lost load pictures, -1 none
};

TalpShell& Shell();
void ResetTalpShell();

// What the command line and the application number ask for.  Result 0 with *out set, or 1 with
// the refusal text that goes to standard output (the program then ends with exit code 0).
int AufrufAuswerten(int argc, const char* const* argv, int applicationNumber, TalpShell* out, std::string* refusal);

// The history line of a save in the current mode.
const char* SicherungsHistorie();

// Reads the position file; 0 read, 1 not read (number and title stay empty or as far as read).
int LiesPositionDatei(const char* fileName);
// The same for the position file of a component: the first four characters of the component's
// name and the mode part's ".TXT" name, in the component's folder; results as LiesPositionDatei.
int LiesPosition(const char* componentPath);
// The frame title of the column-base mode, "7Q-TORVE [Position 12A:Stütze Achse 3]": without a
// position file the component's base name stands for the number, a missing title is left out
// (in place of a bare "[Position :]" that names nothing).
std::string StuetzenfussTitel(const std::string& nummer, const std::string& titel, const char* basisname);

// Fatal signals (bad memory access, illegal instruction, bus error) end the run with a line on
// standard error and exit code 3.
void InstallFatalSignalHandler();

// Load transfer of the caller 7Q-KORV at start-up: the component's actions and load cases are
// replaced by those of its transfer file; the single and line loads and the settings of load cases
// that come back (same number and name) are kept, those of the others are announced in the
// message buffer the index sheet shows.  0 done; 1 the run ends with exit code 0 (the file could
// not be read, or it asks for a design code this program does not calculate; a message said so).
int LastuebernahmeKorv();
// The material partial factors among the transferred values (values 3 to 10, each only when it
// is greater than 0).
struct LASTUEB_WERTE;
struct LASTUEB_DATEN;
void UebernimmMaterialfaktoren(const LASTUEB_WERTE& werte);
// After the load import sheet imported: the single loads and the design-value load cases of the
// transfer, the load-value records of every load case, the direct design values flag and the
// material factors.  The caller marks the data unsaved.
void LastimportUebernehmen(const LASTUEB_DATEN& daten, const LASTUEB_WERTE& werte);

namespace shell {

// The exit callback of the signal handling: leaves the sheets and the graphic mode and ends the
// process with exit code 0 (Exitcode::Verlassen).
void _programm_abbrechen();
// The exit code of a run (ExitCode, hauptprogramm.h): in a scripted run (TALP_SCRIPT set)
// BerechnungAbgebrochen when a calculation of the run was aborted with an error, Historie when a
// history line could not be written, NachweiseNichtErfuellt when the last calculation went
// through with checks not met, else `code`.
talp::Exitcode ScriptExitCode(talp::Exitcode code);
// The close handler: asks "Aktuelle Bearbeitung abbrechen?"; 0 on no; on yes it leaves the sheets
// and the graphic mode, removes the plate solver's work files and returns 0x8000 with the exit
// code (ScriptExitCode of 0, of 1 in the column-base mode).  Nothing is saved.
int _bearbeitung_abbrechen();
// Removes the plate solver's work files of the component (modes 0 and 2).
void _fem_dateien_loeschen();
void _farben_setzen();
// 0 the folders are known; 1 refused (message "ABBRUCH" ... shown).
int _pfade_setzen();
// What is wrong with the folders EXEC and TEMP that _pfade_setzen took (one missing or no folder,
// TEMP taking no file), in German with the variable and the path; empty when both serve.
std::string OrdnerMangel();

}  // namespace shell
