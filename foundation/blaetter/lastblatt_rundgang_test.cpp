// A walk through the sheet "Belastung" and the load-structure editor "Verwaltung der Einwirkungen"
// as an engineer works in them on an example component: every page of the loads sheet in each of
// its modes, and in the editor an action, a folder and a load case, the view options, the group
// names, the overview and the state check.  Every sheet waited in is checked for what a person
// would see wrong on it (a text cut or covered, controls on each other, a column without its
// heading), and with TALP_TEST_SNAPSHOT_DIR set it is written as a PNG for looking at.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/lastfall.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

using Schritt = std::function<void(const scripted::SheetLayout&)>;

struct Rundgang {
    std::deque<Schritt> schritte;
    std::vector<std::string> titel;  // the sheets waited in, in order
    std::set<std::string> fehler;    // "title: fault"
    int auswege = 0;
};
Rundgang& R() {
    static Rundgang r;
    return r;
}

std::string utf8(const std::string& cp850Text) { return cp850::toUtf8(cp850Text); }

void warten() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    if (std::getenv("TALP_TEST_LAYOUT_DUMP")) {
        std::cerr << "== " << utf8(l.title) << "\n";
        for (const scripted::LaidOut& c : l.controls)
            std::cerr << "  " << c.kind << " [" << utf8(c.text) << "] " << c.x1 << "," << c.y1 << "-" << c.x2 << ","
                      << c.y2 << "\n";
    }
    if (R().titel.empty() || R().titel.back() != l.title) R().titel.push_back(l.title);
    for (const std::string& f : scripted::layoutFaults(l)) R().fehler.insert(l.title + ": " + f);
    if (!R().schritte.empty()) {
        Schritt s = std::move(R().schritte.front());
        R().schritte.pop_front();
        s(l);
        return;
    }
    if (++R().auswege > 100) {
        ADD_FAILURE() << "the sheet \"" << utf8(l.title) << "\" cannot be left";
        scripted::pushClose();
        return;
    }
    if (l.breakCode)
        scripted::pushSheetResult(l.breakCode);
    else
        scripted::pushKey(27);
}

// The middle of the first control or text whose caption begins with that text (CP850).
bool finde(const scripted::SheetLayout& l, const std::string& text, int* x, int* y) {
    auto passt = [&](const scripted::LaidOut& c) { return c.text.compare(0, text.size(), text) == 0; };
    for (const scripted::LaidOut& c : l.controls)
        if (passt(c)) {
            *x = (c.x1 + c.x2) / 2;
            *y = (c.y1 + c.y2) / 2;
            return true;
        }
    for (const scripted::LaidOut& t : l.texts)
        if (passt(t)) {
            *x = (t.x1 + t.x2) / 2;
            *y = (t.y1 + t.y2) / 2;
            return true;
        }
    return false;
}

// A click on the control or text of that caption.
Schritt klick(const std::string& text) {
    return [text](const scripted::SheetLayout& l) {
        int x = 0, y = 0;
        if (!finde(l, text, &x, &y)) {
            ADD_FAILURE() << "no \"" << utf8(text) << "\" on the sheet \"" << utf8(l.title) << "\"";
            if (l.breakCode) scripted::pushSheetResult(l.breakCode);
            return;
        }
        scripted::pushClick(x, y);
    };
}

// A click on the n-th tab of the sheet (from 0).
Schritt reiter(int n) {
    return [n](const scripted::SheetLayout& l) {
        int i = 0;
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "tab" && i++ == n) {
                scripted::pushClick((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
                return;
            }
        ADD_FAILURE() << "no tab " << n << " on the sheet \"" << utf8(l.title) << "\"";
        if (l.breakCode) scripted::pushSheetResult(l.breakCode);
    };
}

// Leaves the sheet through its close box (or Esc).
Schritt zurueck() {
    return [](const scripted::SheetLayout& l) {
        if (l.breakCode)
            scripted::pushSheetResult(l.breakCode);
        else
            scripted::pushKey(27);
    };
}

struct Fall {
    const char* name;
    const char* beispiel;          // folder of the example component below examples/
    std::function<void()> vorher;  // settings made before the sheet opens
    std::function<void()> oeffnen;
    std::vector<Schritt> schritte;
    std::vector<std::string> blaetter;  // titles of sheets the walk must have shown
};

std::ostream& operator<<(std::ostream& o, const Fall& f) { return o << f.name; }

class LastRundgaenge : public talp::test::ScriptedPlatform, public ::testing::WithParamInterface<Fall> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        umgebung.einrichten(dir, GetParam().beispiel);
        if (GetParam().vorher) GetParam().vorher();
        R() = Rundgang{};
        rundgang::Umgebung::beobachten(warten);
    }
    void TearDown() override {
        umgebung.aufraeumen();
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
    rundgang::Umgebung umgebung;
};

TEST_P(LastRundgaenge, EveryPageIsShownWithEachTextAndControlInItsPlace) {
    const Fall& f = GetParam();
    for (const Schritt& s : f.schritte) R().schritte.push_back(s);
    f.oeffnen();
    EXPECT_TRUE(R().schritte.empty()) << R().schritte.size() << " steps were not taken";
    std::string gesehen;
    for (const std::string& t : R().titel) gesehen += " [" + utf8(t) + "]";
    for (const std::string& b : f.blaetter) {
        bool da = false;
        for (const std::string& t : R().titel) da = da || t == b;
        EXPECT_TRUE(da) << "\"" << utf8(b) << "\" was not shown; shown:" << gesehen;
    }
    for (const std::string& fehler : R().fehler) ADD_FAILURE() << utf8(fehler);
}

// The pages of the loads sheet, from 0: characteristic column load, design values, single loads,
// line loads, design situations.
const Fall kFaelle[] = {
    {"Kombination",
     "einzelfundament-stuetze",
     [] { Talp().Param.BemessungslastenDirekt = 0; },
     [] { EditLastPropertySheet2(); },
     {reiter(1), reiter(2), reiter(3), reiter(4), zurueck()},
     {"Belastung"}},
    {"DirektUndVoreinstellung",
     "einzelfundament-stuetze",
     [] {
         Talp().Param.BemessungslastenDirekt = 1;
         Talp().LfAutomatisch = 0;
     },
     [] { EditLastPropertySheet2(); },
     {reiter(1), reiter(4), zurueck()},
     {"Belastung"}},
    {"Wand",
     "streifenfundament",
     nullptr,
     [] { EditLastPropertySheet2(); },
     {reiter(1), reiter(2), zurueck()},
     {"Belastung"}},
    {"Koecher", "koecherfundament", nullptr, [] { EditLastPropertySheet2(); }, {zurueck()}, {"Belastung"}},
    // Extra loads of the first load case, whose name is the longest of the example ("g
    // Eigengewicht und Ausbau"): a row of the single loads and one of the line loads, each under
    // its column heads, its name whole and beside the table's symbols.
    {"Zusatzlasten",
     "einzelfundament-stuetze",
     [] {
         LASTBILD_WERTE p;
         InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &p);
         p.Werte[0] = 25.0;
         p.Werte[1] = 0.5;
         p.Werte[2] = 0.4;
         AddLastbildWerte(0, &p);
         LASTBILD_WERTE q;
         InitLASTBILD_WERTE(LASTBILD_LINIENLAST, &q);
         q.Werte[0] = 12.5;
         q.Werte[1] = 0.2;
         q.Werte[3] = 1.8;
         AddLastbildWerte(0, &q);
     },
     [] { EditLastPropertySheet2(); },
     {reiter(2), reiter(3), zurueck()},
     {"Belastung"}},
    // The load-structure editor: an action, a load case and the whole load in the tree, then each
    // sheet its toolbar opens ("Ans" stays inactive with one set of action kinds).
    {"Einwirkungen",
     "einzelfundament-stuetze",
     nullptr,
     [] { EditEinwirkungenLastfaelle(); },
     {klick("1: Eigengewicht"), klick("2: q Nutzlast"), klick("Gesamte Belastung"), klick("5: w Wind"), klick("A-J"),
      zurueck(), klick("\xFE"), zurueck(), klick("?!"), zurueck(), klick("123"), zurueck(), klick("S/L"), zurueck()},
     {"Verwaltung der Einwirkungen", "Bezeichnungen der alternativen Gruppen",
      "Übersicht über alle definierten Lastfälle", "Überpüfung des aktuellen Zustandes", "Objekte neu durchnumerieren",
      "Import / Export"}},
};

INSTANTIATE_TEST_SUITE_P(Belastung, LastRundgaenge, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
