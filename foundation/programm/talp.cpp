// The entry point of the program talp: the run-time start-up, then the program's main function,
// whose result is the exit code (1 saved, 0 otherwise; 3 a fatal stop; 4 a scripted run that
// still waits when its script is dry; 5 a scripted run whose calculation was aborted; 9 one whose
// checks were not met; 2, 6, 7, 8, 10, 11 the other failures of a scripted run,
// foundation/shell/hauptprogramm.h).
#include <strings.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include "base/ibauteil.h"
#include "foundation/shell/hauptprogramm.h"
#include "foundation/shell/shell.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/cp850.h"
#include "platform/laufkonfig.h"
#include "platform/scripted.h"
#include "platform/window.h"

namespace {

// The usage of `talp --help` (code page 850 here, UTF-8 on the terminal).
constexpr const char* kHilfeAufruf =
    "Aufruf: talp BAUTEIL                  Fundament bearbeiten (Bauteilpfad ohne Endung,\n"
    "                                      \"BAUTEIL.INP\" wird als BAUTEIL genommen)\n"
    "        talp BAUTEIL x NR             Stahlstützenfuß-Position NR (TALP_APPLICATION=59)\n"
    "        talp BAUTEIL 7Q-KORV INPUT|CALC  Aufruf durch ein anderes Programm (TALP_APPLICATION=33)\n"
    "        talp --help | -h              diese Hilfe\n"
    "\n"
    "Das Programm liest BAUTEIL.INP (ohne die Datei die Vorgabe EXEC/7Q-TALP/TALP.INP), schreibt\n"
    "die Liste BAUTEIL.ZAV (als PDF BAUTEIL.pdf) und beim Verlassen mit Sichern BAUTEIL.INP.\n"
    "Eine Position wird nur von einem Lauf zugleich bearbeitet (Sperrdatei BAUTEIL.LCK).\n"
    "\n"
    "Umgebungsvariablen:\n";

// The exit codes of `talp --help`, behind the table of the environment variables, which is the run
// configuration's own (platform/laufkonfig.h).
constexpr const char* kHilfeExitCodes =
    "\n"
    "Exit-Codes:\n"
    "  0  ohne Sichern verlassen; im Fenster auch jede Ablehnung und jeder Fehler\n"
    "  1  mit Sichern verlassen (Stützenfuß-Position: auch Schließen ohne Sichern)\n"
    "  2  Stapellauf abgelehnt: Aufruf, DATA/EXEC/TEMP fehlen (EXEC/TEMP auch: kein Ordner,\n"
    "     TEMP nicht beschreibbar, EXEC/7Q-TALP/VERSION fehlt), Ereignisskript unlesbar,\n"
    "     Grafikmodus nicht verfügbar (es wird nichts geschrieben)\n"
    "  3  Abbruch (Speichermangel, Signal)\n"
    "  4  Stapellauf: Ereignisskript zu Ende, das Programm wartet noch\n"
    "  5  Stapellauf: eine Berechnung wurde mit Fehler abgebrochen, oder ihre Liste\n"
    "     oder ihr PDF konnte nicht geschrieben werden\n"
    "  6  Stapellauf: die Eingabedatei (oder die übergebenen Daten) nicht lesbar\n"
    "  7  Stapellauf: mit Sichern verlassen, die Eingabedatei konnte nicht geschrieben werden\n"
    "  8  Stapellauf: die Position wird bereits bearbeitet\n"
    "  9  Stapellauf: Nachweise nicht erfüllt, Liste und PDF geschrieben (auch nach\n"
    "     Verlassen mit Sichern: die Eingabedatei ist dann geschrieben)\n"
    " 10  Stapellauf: die Sperrdatei BAUTEIL.LCK kann nicht gesperrt werden (keine\n"
    "     normale Datei, nicht anlegbar)\n"
    " 11  Stapellauf: mit Sichern verlassen, die Eingabedatei geschrieben, die Zeile\n"
    "     der Historie BAUTEIL.HIS nicht\n";

bool endetAufInp(const char* text) {
    const std::size_t n = std::strlen(text);
    return n > 4 && strcasecmp(text + n - 4, ".INP") == 0;
}

// A component named by its input file: when that file is not there as named, the run says so (the
// component's files are found whatever the case of their names, see FileIgnoringCase).
void eingabeDateiPruefen(const std::string& genannt) {
    const std::string gefunden = FileIgnoringCase(genannt);
    std::error_code ec;
    if (gefunden == genannt && std::filesystem::exists(genannt, ec)) return;
    std::string text = "talp: Die genannte Eingabedatei gibt es nicht: " + genannt;
    if (gefunden != genannt) text += " (in anderer Schreibweise vorhanden, sie gilt als diese Datei: " + gefunden + ")";
    std::fflush(stdout);
    std::fputs((text + "\n").c_str(), stderr);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        const std::string hilfe = std::string(kHilfeAufruf) + talp::laufVariablenHilfe() + kHilfeExitCodes;
        std::fputs(cp850::toUtf8(hilfe).c_str(), stdout);
        return 0;
    }
    // A component given with its input file's name is that component.
    std::string bauteil;
    if (argc >= 2 && endetAufInp(argv[1])) {
        eingabeDateiPruefen(argv[1]);
        bauteil.assign(argv[1], std::strlen(argv[1]) - 4);
        argv[1] = bauteil.data();
    }
    InstallFatalSignalHandler();
    TalpStartEinrichten();
    window::request(true);
    // A scripted run stays without a window; with no snapshots asked for, nobody sees its screen,
    // so its sheets are drawn without their pictures.
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    if (talp::LaufKonfiguration::belegt(k.skript) && !talp::LaufKonfiguration::belegt(k.bilderOrdner))
        scripted::setPicturesPainted(false);
    return TalpMain(argc, argv);
}
