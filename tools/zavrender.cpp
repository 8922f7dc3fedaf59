// Renders a ZAV list file as a PDF report, as PNG pages or as text for people.
//
//   zavrender LIST.ZAV --pdf OUT.pdf [--bauteil NAME] [--datum TEXT]
//   zavrender LIST.ZAV --png PREFIX [--dpi N]      writes PREFIX-1.png, PREFIX-2.png, ...
//   zavrender LIST.ZAV --text OUT.txt              ("-" writes to standard output)
//   zavrender --help
//
// Exit code 0 when the output was written (notes on damaged parts of the list go to standard
// error), 2 on a usage error, an input that cannot be read or an output that cannot be written;
// then the reason is on standard error and no output file was changed.
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/fehlertext.h"

namespace {

const char* const kHilfe =
    "Aufruf: %s LISTE.ZAV AUSGABE [OPTIONEN]\n"
    "\n"
    "Setzt eine ZAV-Liste auf A4-Seiten.\n"
    "\n"
    "Ausgabe (genau eine):\n"
    "  --pdf DATEI.pdf     die Liste als PDF mit Inhaltsverzeichnis\n"
    "  --png PRÄFIX        jede Seite als PRÄFIX-1.png, PRÄFIX-2.png, ...\n"
    "  --text DATEI|-      die Liste als Text (UTF-8), \"-\" für die Standardausgabe\n"
    "\n"
    "Optionen:\n"
    "  --dpi N             Auflösung der PNG-Seiten, 20 bis 1200 (Vorgabe 100)\n"
    "  --bauteil NAME      Bauteil im Seitenkopf\n"
    "  --datum TEXT        Datum im Seitenkopf (Vorgabe: Datum der Listendatei)\n"
    "  --help              diese Hilfe\n";

std::string u8(const char* cp850Text) { return cp850::toUtf8(cp850Text); }

void hilfe(std::FILE* f, const char* prog) {
    const std::string t = u8(kHilfe);
    std::fprintf(f, t.c_str(), prog);
}

int fehler(const std::string& utf8) {
    std::fprintf(stderr, "zavrender: %s\n", utf8.c_str());
    return 2;
}

int melden(const zavrender::Result& r) {
    for (const std::string& d : r.damage) std::fprintf(stderr, "Listenfehler: %s\n", d.c_str());
    if (!r.ok) return fehler(r.error);
    for (const std::string& f : r.files) std::printf("%s\n", f.c_str());
    return std::fflush(stdout) == 0 ? 0 : 2;
}

// A name given on the command line (UTF-8) as code page 850 for the page head.
std::string alsCp850(const std::string& utf8) {
    std::string out;
    for (size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        const int n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : 4;
        char32_t cp = n == 1 ? c : n == 2 ? (c & 0x1F) : n == 3 ? (c & 0x0F) : (c & 0x07);
        for (int k = 1; k < n && i + static_cast<size_t>(k) < utf8.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + static_cast<size_t>(k)]) & 0x3F);
        const int b = cp850::fromUnicode(cp);
        out += b < 0 ? '?' : static_cast<char>(b);
        i += static_cast<size_t>(n);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const char* prog = argc > 0 ? argv[0] : "zavrender";
    std::string liste, art, ziel;
    std::string dpiText;
    zavrender::Options optionen;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--help" || a == "-h") {
            hilfe(stdout, prog);
            return std::fflush(stdout) == 0 ? 0 : 2;
        }
        auto wert = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        if (a == "--pdf" || a == "--png" || a == "--text") {
            if (!art.empty()) return fehler(u8("nur eine Ausgabe angeben (--pdf, --png oder --text)"));
            art = a;
            if (!wert(ziel) || ziel.empty()) return fehler(a + u8(" ohne Ausgabedatei"));
        } else if (a == "--dpi") {
            if (!wert(dpiText)) return fehler(u8("--dpi ohne Wert"));
        } else if (a == "--bauteil") {
            std::string t;
            if (!wert(t)) return fehler(u8("--bauteil ohne Namen"));
            optionen.component = alsCp850(t);
        } else if (a == "--datum") {
            std::string t;
            if (!wert(t)) return fehler(u8("--datum ohne Text"));
            optionen.date = alsCp850(t);
        } else if (!a.empty() && a[0] == '-' && a != "-") {
            return fehler(u8("unbekannte Option ") + a + u8(" (--help zeigt die Optionen)"));
        } else if (liste.empty()) {
            liste = a;
        } else {
            return fehler(u8("mehr als eine Liste angegeben: ") + a);
        }
    }
    if (liste.empty() || art.empty()) {
        hilfe(stderr, prog);
        return 2;
    }
    double dpi = 100;
    if (!dpiText.empty()) {
        if (art != "--png") return fehler(u8("--dpi gilt nur für --png"));
        char* end = nullptr;
        errno = 0;
        dpi = std::strtod(dpiText.c_str(), &end);
        if (end == dpiText.c_str() || *end || errno == ERANGE || !std::isfinite(dpi) || dpi < zavrender::kMinDpi ||
            dpi > zavrender::kMaxDpi)
            return fehler(u8("ungültige Auflösung --dpi ") + dpiText + u8(": erlaubt sind 20 bis 1200"));
    }
    // The PDF, the PNG pages and the text file check the list themselves as they read it (an
    // unreadable list is an error before anything is written), so that it is read only once.
    if (art == "--pdf") return melden(zavrender::toPdf(liste, ziel, optionen));
    if (art == "--png") return melden(zavrender::toPng(liste, ziel, dpi, optionen));
    if (ziel == "-") {
        std::string grund;
        if (!zavrender::checkInput(liste, &grund)) return fehler(grund);
        std::vector<std::string> damage;
        const std::string t = zavrender::textOf(liste, &damage);
        for (const std::string& d : damage) std::fprintf(stderr, "Listenfehler: %s\n", d.c_str());
        if (std::fwrite(t.data(), 1, t.size(), stdout) != t.size() || std::fflush(stdout) != 0)
            return fehler(u8("Standardausgabe kann nicht geschrieben werden: ") +
                          cp850::toUtf8(platform::fehlerText(errno)));
        return 0;
    }
    return melden(zavrender::toText(liste, ziel));
}
