// The calculation of a foundation component: the start entry that the index sheet and the called
// mode use, and one complete design run into the output list.
#pragma once

#include <cstdio>
#include <string>

#include "foundation/modell/laufzustand.h"
#include "foundation/rechnung/rechenergebnis.h"

// flags: bit 1 (value 1) view the list afterwards, bit 2 (value 2) print it; 0 calculate only.
// 0 when the calculation ran through (or had nothing to do), 1 when a run failed.
int StartCalc(int flags);

// One design run.  pass 0 is a normal run, pass 1 the second run after the reinforcement choice.
// The run's result (rechenergebnis.h): TALP_ERFOLG (0) success, TALP_LISTE_NICHT_GEOEFFNET the
// output list cannot be opened, TALP_KOECHER_PARAMETER pocket parameters not allowed,
// TALP_NACHWEISE_NICHT_ERSTELLT the design-check set cannot be built, TALP_GEOMETRIE the column
// beside the plate, TALP_EINGABEFEHLER refused input, TALP_SCHRITT_FEHLER a design step's check
// failed (the step and its code: TalpLetzterSchrittfehler), TALP_SCHRITT_FEHLT a step not set up,
// TALP_LISTE_UNVOLLSTAENDIG a list not written whole.
TalpErgebnis CalcTalpa(int pass);

// The list the calculation is writing (the output list or, for a while, a side list); null
// outside a run.
std::FILE* TalpListe();
// The error list of the running calculation (its text goes into the error block when the run
// fails); none outside a run.
std::FILE* TalpFehlerliste();
// The lines the error list of the last calculation held when the run ended (without the list's
// head; empty when no step wrote one); the list itself is removed with the run's end.
const std::string& TalpLetzteFehlerzeilen();

// Back to the start state of the calculation module (for tests).
void TalpCalcReset();

// Builds the check groups and their design loads for pass 0 (the design-check set and the design
// loads of the foundation register it); 0 success, non-zero: the check set cannot be built (the run
// then ends with TALP_NACHWEISE_NICHT_ERSTELLT).
// The calculation builds them with TalpLastaufbau (nachweisset.h); the setter puts a stand-in in
// its place (a test's seam).  Without a builder the first pass fails as without a step: its check
// groups would stand as an earlier run left them.
using TalpLastaufbauFn = int (*)();
void SetTalpLastaufbau(TalpLastaufbauFn fn);
// A builder that takes the check groups as they stand: the stand-in of a test (or a benchmark)
// that filled the groups itself.  Always 0.
int TalpGruppenBelassen();

// A design step of the plate that the calculation runs in its place in the list (bending,
// punching, shear, pocket, stability, column base); each returns its own result
// (TalpSchrittErgebnis below), which TalpLaufergebnis makes the run's.  The calculation holds its
// steps itself; SetTalpSchritt puts a stand-in (or none) in a step's place, a test's seam that the
// next TalpCalcReset takes back.  A step the run needs that is none ends the run with
// TALP_SCHRITT_FEHLT.
enum TalpSchritt : int {
    SCHRITT_STUETZENFUSS = 0,
    SCHRITT_KOECHER,
    SCHRITT_UNBEWEHRT,  // result SCHRITT_OHNE_BEWEHRUNG: the plate may stay unreinforced
    SCHRITT_BIEGUNG,
    SCHRITT_DURCHSTANZEN,
    SCHRITT_SCHUB,
    SCHRITT_STANDSICHERHEIT,
    SCHRITT_BODENSITUATION,  // the listing of the soil situation (self-weight, cover, layers, earth pressure)
    SCHRITT_ANZAHL
};
// What a design step returns: the step's own result, a type apart from the run's TalpErgebnis.
struct TalpSchrittErgebnis {
    enum Art : int {
        DURCHGELAUFEN = 0,
        // The check whether the plate may stay unreinforced (SCHRITT_UNBEWEHRT) found that it may:
        // the reinforced design is not needed.
        OHNE_BEWEHRUNG,
        // The step's check failed: `code` is its first error code (positive).
        FEHLER,
        // The parameters the step was given are not allowed (the pocket's design model).
        PARAMETER_UNZULAESSIG,
    };
    Art art = DURCHGELAUFEN;
    int code = 0;

    // The result of a step whose check answers with a code: 0 went through, a positive code (or
    // a negative one, which no check should give) failed with that code.
    static constexpr TalpSchrittErgebnis ausCode(int code) {
        return code == 0 ? TalpSchrittErgebnis{} : TalpSchrittErgebnis{FEHLER, code};
    }
    bool operator==(const TalpSchrittErgebnis&) const = default;
};
inline constexpr TalpSchrittErgebnis SCHRITT_DURCHGELAUFEN{};
inline constexpr TalpSchrittErgebnis SCHRITT_OHNE_BEWEHRUNG{TalpSchrittErgebnis::OHNE_BEWEHRUNG};

using TalpSchrittFn = TalpSchrittErgebnis (*)(std::FILE* liste, double g);
void SetTalpSchritt(TalpSchritt schritt, TalpSchrittFn fn);

// The run's result for the result a step gave: the one place where a step's result becomes the
// run's.  The check whether the plate may stay unreinforced ends no run with an error (whatever it
// found, the run goes on or is done); another step's error is the run's TALP_SCHRITT_FEHLER,
// parameters a step does not allow the run's TALP_KOECHER_PARAMETER (the pocket is the one step
// that has them).
TalpErgebnis TalpLaufergebnis(TalpSchritt schritt, TalpSchrittErgebnis schrittErgebnis);

// The detail of the run result TALP_SCHRITT_FEHLER: the step and its own error code.
struct TalpSchrittFehler {
    TalpSchritt schritt = SCHRITT_ANZAHL;  // SCHRITT_ANZAHL: no step failed in the last run
    int code = 0;
};
TalpSchrittFehler TalpLetzterSchrittfehler();
// The step's name as the list and standard error name it ("Biegung", "Durchstanzen", ...).
const char* TalpSchrittName(TalpSchritt schritt);

// The sheet "Wahl der Bewehrung" that a run with the interactive reinforcement choice opens after
// its first pass, when that pass designed reinforcement: non-zero when the user confirmed a changed
// choice, which is then calculated once more.  The sheets register it at start-up; without it the
// first pass stands.
using TalpBewehrungswahlFn = int (*)();
void SetTalpBewehrungswahl(TalpBewehrungswahlFn fn);

// The working strip of a strip footing during a run (wall end or gap, or a 1 m slice of a
// through wall) and the other adaptations of the records to the foundation kind, made on Talp():
// a run makes them on its working copy (TalpArbeitsstand), never on the user's records.
void TalpArbeitsdatenAnpassen();

// The bending result of the current run (read and extended by the punching and shear steps).
struct PLATTENBEWEHRUNG;
PLATTENBEWEHRUNG& TalpPlattenbewehrung();

// Surface load g on the plate (kN/m²) for the plate design: its self-weight PlatteH x WichtePlatte
// and the soil cover q = max(Einbindetiefe - PlatteH, 0) with the mean unit weight of the soil
// layers above the plate (below the ground water under buoyancy) when the checks use the layers'
// values, else with WichteUeberPlatte; in that case the plate design takes no passive earth
// pressure (BODEN.MobilZusatz of the working data becomes 0).
double TalpFlaechenlast();

// What the calculations of this run (of the process) ended with, as the program's end reads it.
struct TalpLaufstand {
    // A calculation ended with an error (TalpFehlgeschlagen), or its list could not be shown or
    // printed: a scripted run then ends with Exitcode::BerechnungAbgebrochen.
    bool berechnungAbgebrochen = false;
    // The last calculation went through with points of its summary not passed or not made (the
    // checks not met): a scripted run then ends with Exitcode::NachweiseNichtErfuellt.
    bool nachweiseNichtErfuellt = false;
    // A calculation's history line could not be written (the file and the cause on standard
    // error): a scripted run then ends with Exitcode::Historie.
    bool historieFehlt = false;
};
TalpLaufstand TalpLaufstandLesen();
// The two fields of TalpLaufstandLesen().
bool TalpBerechnungAbgebrochen();
bool TalpNachweiseNichtErfuellt();

// 0 when the column (or wall) of the working data stands entirely on the plate; otherwise the
// error text goes into the collected error list and the result is TALP_GEOMETRIE, which ends the
// run.
TalpErgebnis TalpGeometriePruefen();
