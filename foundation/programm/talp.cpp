// The entry point of the program talp: the run-time start-up, then the program's main function,
// whose result is the exit code (the table of platform/exitcode.h, which `talp --help` prints).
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
#include "platform/exitcode.h"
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
    "Exit-Codes:\n";

// The table of the exit codes (platform/exitcode.h), as the README prints it: the code right
// aligned in three places, its text behind it, each further line of the text indented below it.
std::string exitcodeTabelle() {
    std::string text;
    for (const talp::ExitcodeEintrag& e : talp::kExitcodes) {
        char code[8];
        std::snprintf(code, sizeof code, "%3d  ", talp::exitcodeZahl(e.code));
        text += code;
        for (const char* c = e.bedeutung; *c; ++c) text += *c == '\n' ? std::string("\n     ") : std::string(1, *c);
        text += '\n';
    }
    return text;
}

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
        const std::string hilfe =
            std::string(kHilfeAufruf) + talp::laufVariablenHilfe() + kHilfeExitCodes + exitcodeTabelle();
        std::fputs(cp850::toUtf8(hilfe).c_str(), stdout);
        std::fflush(stdout);
        talp::prozessBeenden(talp::Exitcode::Verlassen);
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
    talp::prozessBeenden(TalpMain(argc, argv));
}
