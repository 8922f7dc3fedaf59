// The list of the national annexes on this machine, its search, and the flags drawn for them.
#include "nad/inadliste.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "base/idatei.h"
#include "base/ilesen.h"
#include "nad/inad.h"
#include "nad/inadalt.h"
#include "nad/inadfile.h"
#include "nad/nadtext.h"
#include "platform/brovwin.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

// Holds one process-wide list of annexes: two fixed entries first, then the user files found by
// counting up from number 1. Lies_NADListe rebuilds it from scratch; until it has run, count,
// lookup and search work on an empty list. Drawing a flag needs only the data folder, not the
// list.
struct Eintrag {
    std::string name;
    int flagge = 0;
    int nummer = 0;
};

struct ListenState {
    std::vector<Eintrag> eintraege;
    NADListenEintrag sicht{};
};

ListenState& state() {
    static ListenState s;
    return s;
}

}  // namespace

void Lies_NADListe() {
    Safeguard_Proper_Version();
    ListenState& s = state();
    s.eintraege.clear();
    s.eintraege.push_back({"EC-Standardparameter", 19, 0});
    s.eintraege.push_back({"Deutschland", 18, 0});
    if (talp::laufKonfiguration().kolt) {
        // The size limit counts the two fixed entries too, so with 300 the last user number read
        // is 298.
        for (int n = 1; static_cast<int>(s.eintraege.size()) < NAD_LISTE_MAX; ++n) {
            const std::string path = NADBenutzerDatei(n);
            // Only ordinary files: a device or a FIFO in the folder would never end.
            std::FILE* f = OeffneNormaleDatei(path.c_str());
            if (!f) break;
            Eintrag e;
            e.nummer = n;
            // The first line holds the version; flag number and quoted name follow in the order
            // Schreib_NADDatei writes them.
            SkipLine(f);
            if (!nadtext::Ganzzahl(f, e.flagge)) e.flagge = 0;
            ReadQuotedString(f, &e.name);
            std::fclose(f);
            s.eintraege.push_back(std::move(e));
        }
    }
    // A name already set is kept, so rebuilding the list does not change the user's choice.
    if (!AktivesNADNameGesetzt()) SetzeAktivesNADName("Deutschland");
}

int NADListeAnzahl() { return static_cast<int>(state().eintraege.size()); }

const NADListenEintrag* NADListeEintrag(int i) {
    ListenState& s = state();
    if (i < 0 || i >= static_cast<int>(s.eintraege.size())) return nullptr;
    const Eintrag& e = s.eintraege[static_cast<size_t>(i)];
    // Every call overwrites this one record, and Name points into the list: copy what must outlive
    // the next lookup, rebuild or reset.
    s.sicht = {e.name.c_str(), e.flagge, e.nummer};
    return &s.sicht;
}

int NADListeSuche(const char* name) {
    if (!name) return -1;
    const auto& v = state().eintraege;
    for (size_t i = 0; i < v.size(); ++i)
        if (v[i].name == name) return static_cast<int>(i);
    return -1;
}

int NADFlaggenKachel(int flag) {
    if (flag < 0) return 0;
    // Flag 18 keeps tile 18, while 19 and above fall back to 17.
    return flag > 18 ? 17 : flag;
}

void ZeichneNADFlagge(int x0, int y0, int x1, int y1, int /*mode*/, int flag) {
    const std::optional<std::string> data = talp::laufKonfiguration().data;
    if (!data) return;
    const std::string bild = *data + "/NAD/EuroFlags.bmp";
    const int t = NADFlaggenKachel(flag);
    // Tiles are stacked 19 rows apart: tile 17 spans rows 323 to 341.
    pxDrawPartialTransparentDIB(bild.c_str(), 0, 19 * t, 25, 19 * t + 18, x0, y0, x1, y1, 201, -1, 255, 251, 240);
}

void ResetNADListe() { state() = ListenState{}; }

TALP_MODULE_RESET(Nad, "nad/inadliste", ResetNADListe)
