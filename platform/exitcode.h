// The exit codes of the program and the one place that ends the process: every end of the process
// names its code from this table, and `talp --help` and the README print the same table.
//
// Header only: the table is read at start-up by `talp --help` and by the layers above, and the
// end of the process must be callable from a signal handler (prozessBeenden with
// Ende::Sofort), which needs nothing but _exit.
#pragma once

#include <unistd.h>

#include <cstdlib>

namespace talp {

// What the process's exit code says.  A run in a window ends with Verlassen or Gesichert, as its
// environment expects; the other codes are those of a scripted run (TALP_SCRIPT set) and of a
// fatal stop.
enum class Exitcode : int {
    Verlassen = 0,               // left without saving
    Gesichert = 1,               // left with saving (in the column-base mode also closed)
    Abgelehnt = 2,               // refused before any work
    Fatal = 3,                   // a fatal stop: out of memory, a fatal signal, a broken invariant
    SkriptZuEnde = 4,            // the event script ran dry while the program still waited
    BerechnungAbgebrochen = 5,   // a calculation was aborted with an error, or its list not written
    Eingabe = 6,                 // the input cannot be read
    Speichern = 7,               // left with saving, the input file could not be written
    Gesperrt = 8,                // another run works on the component
    NachweiseNichtErfuellt = 9,  // the checks were not all met (list and PDF written)
    SperreUnmoeglich = 10,       // the component's lock cannot be taken
    Historie = 11,               // the history line could not be written
    Signal = 12,                 // a scripted run ended by a signal (SIGINT, SIGTERM, SIGHUP, ...)
};

constexpr int exitcodeZahl(Exitcode code) { return static_cast<int>(code); }

// One line of the table: the code and what `talp --help` says of it (code page 850; a "\n"
// breaks the text where the help continues on an indented line).
struct ExitcodeEintrag {
    Exitcode code;
    const char* bedeutung;
};

inline constexpr ExitcodeEintrag kExitcodes[] = {
    {Exitcode::Verlassen, "ohne Sichern verlassen; im Fenster auch jede Ablehnung und jeder Fehler"},
    {Exitcode::Gesichert, "mit Sichern verlassen (Stützenfuß-Position: auch Schließen ohne Sichern)"},
    {Exitcode::Abgelehnt,
     "Stapellauf abgelehnt: Aufruf (auch ein Bauteilpfad mit Zeilenumbruch, ein\n"
     "Untermodus außer INPUT und CALC), Bauteilordner fehlt, DATA/EXEC/TEMP fehlen\n"
     "(EXEC/TEMP auch: kein Ordner, TEMP nicht beschreibbar, EXEC/7Q-TALP/VERSION\n"
     "fehlt), Ereignisskript unlesbar, Grafikmodus nicht verfügbar (es wird nichts\n"
     "geschrieben)"},
    {Exitcode::Fatal, "Abbruch (Speichermangel, schwerer Fehler, Signal eines Fehlers)"},
    {Exitcode::SkriptZuEnde,
     "Stapellauf: Ereignisskript zu Ende, das Programm wartet noch, oder die Frage\n"
     "nach der temporären Sicherung blieb unbeantwortet"},
    {Exitcode::BerechnungAbgebrochen,
     "Stapellauf: eine Berechnung wurde mit Fehler abgebrochen, oder ihre Liste\n"
     "oder ihr PDF konnte nicht geschrieben werden"},
    {Exitcode::Eingabe, "Stapellauf: die Eingabedatei (oder die übergebenen Daten) nicht lesbar"},
    {Exitcode::Speichern, "Stapellauf: mit Sichern verlassen, die Eingabedatei konnte nicht geschrieben werden"},
    {Exitcode::Gesperrt, "Stapellauf: die Position wird bereits bearbeitet"},
    {Exitcode::NachweiseNichtErfuellt,
     "Stapellauf: Nachweise nicht erfüllt, Liste und PDF geschrieben (auch nach\n"
     "Verlassen mit Sichern: die Eingabedatei ist dann geschrieben)"},
    {Exitcode::SperreUnmoeglich,
     "Stapellauf: die Sperrdatei BAUTEIL.LCK kann nicht gesperrt werden (keine\n"
     "normale Datei, nicht anlegbar)"},
    {Exitcode::Historie,
     "Stapellauf: die Zeile der Historie BAUTEIL.HIS konnte nicht geschrieben werden\n"
     "(nach Verlassen mit Sichern ist die Eingabedatei geschrieben, nach einer\n"
     "Berechnung Liste und PDF)"},
    {Exitcode::Signal,
     "Stapellauf: durch ein Signal beendet (SIGINT, SIGTERM, SIGHUP, SIGQUIT); die\n"
     "Eingabedatei bleibt wie sie war, eine angefangene Liste gilt nicht"},
};

// The code of a number a lower layer handed on (the close handler's result): a number that is
// no code of the table is a broken invariant, a fatal stop.
constexpr Exitcode exitcodeVonZahl(int zahl) {
    for (const ExitcodeEintrag& e : kExitcodes)
        if (exitcodeZahl(e.code) == zahl) return e.code;
    return Exitcode::Fatal;
}

// How the process ends: Geordnet runs the exit handlers and flushes the streams (std::exit);
// Sofort ends it at once without touching any of the program's state (_exit), the only way out
// of a signal handler.
enum class Ende { Geordnet, Sofort };

// The end of the process with `code`: the only place that ends it.
[[noreturn]] inline void prozessBeenden(Exitcode code, Ende ende = Ende::Geordnet) {
    if (ende == Ende::Sofort) ::_exit(exitcodeZahl(code));
    std::exit(exitcodeZahl(code));
}

}  // namespace talp
