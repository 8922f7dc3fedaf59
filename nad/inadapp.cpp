// Reads the installation's application definitions and keeps the display option of the national-annex
// views: all rules, or only those of one application.
#include "nad/inadapp.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "base/ilesen.h"
#include "dialog/ienv.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

// Collects the applications found one folder level below EXEC in a table and decides from it
// whether the views show all rules or those of one application. A darstellungsNummer of -1 means
// undecided: the first query settles it from the current component, and SetzeDarstellung replaces
// it by the user's choice. The decision is kept, and one taken on an empty table means all rules,
// so LiesAnwendungsDefinitionen has to run before the first query.
struct AppState {
    int darstellungsNummer = -1;
    int AlleRegelnDarstellen = 0;
    int optimieren = 0;
    int index = 0;
    std::vector<NADAnwendung> tabelle;
    bool gescannt = false;
};

AppState& state() {
    static AppState s;
    return s;
}

// Works on single bytes: ASCII goes through toupper, the three umlauts are mapped by hand, for
// example 0x84 to 0x8E, and other bytes above 0x7F stay as they are. The cast to unsigned char is
// needed because toupper is undefined for negative values.
std::string gross(std::string s) {
    for (char& c : s) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u < 0x80)
            c = static_cast<char>(std::toupper(u));
        else if (u == 0x84)
            c = static_cast<char>(0x8E);  // ä Ä
        else if (u == 0x94)
            c = static_cast<char>(0x99);  // ö Ö
        else if (u == 0x81)
            c = static_cast<char>(0x9A);  // ü Ü
    }
    return s;
}

// The application number in "APP<nnnn>.DEF": the four characters after "APP" as "%4d" reads
// them; 0 when they hold no positive number.
int anwendungsNummer(const std::string& datei) {
    // Shorter names have no four characters after the prefix. "APP0150.DEF" gives "0150" and so
    // 150, since %4d reads decimal despite the leading zero; "APPabcd.DEF" gives 0.
    if (datei.size() < 7) return 0;
    const std::string vier = datei.substr(3, 4);
    int n = 0;
    if (std::sscanf(vier.c_str(), "%4d", &n) != 1 || n <= 0) return 0;
    return n;
}

// The name in guillemets after a keyword line: on the same line, or else on the lines after it.
bool textNachSchluessel(std::FILE* f, const char* key, std::string& text) {
    // Each search starts at the top of the file, so the keywords may stand in any order and
    // earlier reads do not matter.
    std::rewind(f);
    const std::string k = key;
    std::string line;
    int c = 0;
    // c keeps the last character read, so a last line without a newline is still examined before
    // the loop ends.
    while (c != EOF) {
        line.clear();
        while ((c = std::fgetc(f)) != EOF && c != '\n') line += static_cast<char>(c);
        if (line.compare(0, k.size(), k) != 0) continue;
        const size_t auf = line.find('«', k.size());
        if (auf != std::string::npos) {
            const size_t zu = line.find('»', auf + 1);
            // Without a closing mark the rest of the line is the text. An empty text counts as not
            // found, and the caller then uses its default.
            text = line.substr(auf + 1, zu == std::string::npos ? std::string::npos : zu - auf - 1);
            return !text.empty();
        }
        return ReadQuotedString(f, &text) > 0;
    }
    return false;
}

void scanneDatei(const std::string& pfad, const std::string& ordner, int nummer) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return;
    int nads = 0;
    // A file without the keyword or with the value 0 adds no entry.
    if (Env_FindKeyLine("#NADS", f, &nads) && nads != 0) {
        NADAnwendung a;
        a.NADS = nads;
        a.Nummer = nummer;
        std::string text;
        a.Name = textNachSchluessel(f, "#NAME", text) ? text : ordner;
        a.Name = gross(a.Name);
        a.Service = textNachSchluessel(f, "#SERVICE", text) ? text : "Bauteil";
        state().tabelle.push_back(std::move(a));
    }
    std::fclose(f);
}

}  // namespace

void LiesAnwendungsDefinitionen() {
    AppState& s = state();
    const char* exec = talp::LaufKonfiguration::text(talp::laufKonfiguration().exec);
    // Without EXEC the flag stays unset, so a later call can still scan.
    if (s.gescannt || !exec) return;
    DOSFIND ordner;
    DOSFIND_HANDLE h = DOSFindFirstDirectory((std::string(exec) + "/*.*").c_str(), &ordner);
    for (int ok = h != 0; ok; ok = DOSFindNext(h, &ordner)) {
        const std::string pfad = std::string(exec) + "/" + ordner.name;
        DOSFIND datei;
        // The inner search has its own handle and record, so the outer one goes on with the next
        // folder afterwards.
        DOSFIND_HANDLE hd = DOSFindFirstFile((pfad + "/APP*.DEF").c_str(), &datei);
        for (int okd = hd != 0; okd; okd = DOSFindNext(hd, &datei)) {
            const int n = anwendungsNummer(datei.name);
            if (n > 0) scanneDatei(pfad + "/" + datei.name, ordner.name, n);
        }
        DOSFindClose(hd);
    }
    DOSFindClose(h);
    s.gescannt = true;
}

int NADAnwendungenAnzahl() { return static_cast<int>(state().tabelle.size()); }

const NADAnwendung* NADAnwendungEintrag(int i) {
    const auto& t = state().tabelle;
    return (i >= 0 && i < static_cast<int>(t.size())) ? &t[static_cast<size_t>(i)] : nullptr;
}

int DarstellungsAnwendung() {
    AppState& s = state();
    if (s.darstellungsNummer >= 0) return s.darstellungsNummer;
    // Table numbers are positive, because the scan drops others, which leaves 0 free to mean all
    // rules. If two entries share a number, the first one is taken.
    const int app = CurOb_Application_Number();
    if (app != 0)
        for (size_t i = 0; i < s.tabelle.size(); ++i)
            if (s.tabelle[i].Nummer == app) {
                s.optimieren = 1;
                s.index = static_cast<int>(i);
                s.darstellungsNummer = app;
                s.AlleRegelnDarstellen = 0;
                return app;
            }
    s.optimieren = 0;
    s.index = 0;
    s.darstellungsNummer = 0;
    s.AlleRegelnDarstellen = 1;
    return 0;
}

int AlleRegelnDarstellenWert() {
    // Must come first: until the decision is made the switch holds 0, which would read as
    // optimised.
    DarstellungsAnwendung();
    return state().AlleRegelnDarstellen;
}

void SetzeDarstellung(int optimieren, int index) {
    AppState& s = state();
    const NADAnwendung* a = NADAnwendungEintrag(index);
    // An index outside the table falls back to all rules, and a is used below only when it is not
    // null. The result is exactly 0 or 1, which the subtraction at the end relies on.
    s.optimieren = (optimieren && a) ? 1 : 0;
    s.index = s.optimieren ? index : 0;
    s.darstellungsNummer = s.optimieren ? a->Nummer : 0;
    s.AlleRegelnDarstellen = 1 - s.optimieren;
}

void ResetNADAnwendungen() { state() = AppState{}; }

TALP_MODULE_RESET(Nad, "nad/inadapp", ResetNADAnwendungen)
