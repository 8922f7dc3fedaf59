// The results of a design run (CalcTalpa), in one place.  0 is success; every positive value ends
// the run with the error block in the output list, stale results and the failure history line.  A
// design step has a result type of its own (TalpSchrittErgebnis, berechnung.h); TalpLaufergebnis
// makes the run's result of it: a step's error is the run's TALP_SCHRITT_FEHLER, and the step with
// its own code is the detail of that result (TalpLetzterSchrittfehler, berechnung.h) where it is
// printed.  The two spaces are apart: no value of one is ever taken for a value of the other.
#pragma once

enum TalpErgebnis : int {
    TALP_ERFOLG = 0,
    // The output list or a side list cannot be opened.
    TALP_LISTE_NICHT_GEOEFFNET = 1,
    // The parameters of the pocket design are not allowed (the DBV model with a smooth joint).
    TALP_KOECHER_PARAMETER = 4,
    // The design-check set and its design loads cannot be built (or no builder is set up).
    TALP_NACHWEISE_NICHT_ERSTELLT = 5,
    // The column (or wall) does not stand entirely on the plate.
    TALP_GEOMETRIE = 6,
    // Input refused before anything is calculated: values the input sheets refuse, grades the
    // chosen code does not know, checks on soil values without a soil layer.
    TALP_EINGABEFEHLER = 7,
    // A design step ended with an error of its check: which step, and its own code, is the
    // detail of the result (TalpLetzterSchrittfehler).
    TALP_SCHRITT_FEHLER = 8,
    // A design step the run needs is not set up (the program's wiring lacks it): the error block
    // names the step.  Never taken for a step that went through.
    TALP_SCHRITT_FEHLT = 998,
    // The output list or a side list could not be written whole (the list writer's code for a
    // write error).
    TALP_LISTE_UNVOLLSTAENDIG = 102,
};

// Whether a run's result is a failure that leaves the results stale and makes a scripted run end
// with its failure code.  (No step can be aborted by the user and come back: the close request and
// the signal sheet end the process itself.)
constexpr bool TalpFehlgeschlagen(TalpErgebnis ergebnis) { return ergebnis != TALP_ERFOLG; }
