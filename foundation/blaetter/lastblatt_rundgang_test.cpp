// A walk through the sheet "Belastung" and the load-structure editor "Verwaltung der Einwirkungen"
// as an engineer works in them on an example component: every page of the loads sheet in each of
// its modes, and in the editor an action, a folder and a load case, the view options, the group
// names, the overview and the state check.  Every sheet waited in is checked for what a person
// would see wrong on it (a text cut or covered, controls on each other, a column without its
// heading), and with TALP_TEST_SNAPSHOT_DIR set it is written as a PNG for looking at.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/nachweisset.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using rundgang::Fall;
using rundgang::reiter;
using rundgang::Schritt;
using rundgang::zurueck;

// A click on the first control or text whose caption begins with that text (CP850).
Schritt klick(const std::string& text) { return rundgang::klick(text, rundgang::Treffer::anfang); }

class LastRundgaenge : public rundgang::Gang {};

TEST_P(LastRundgaenge, EveryPageIsShownWithEachTextAndControlInItsPlace) { gehen(); }

// The pages of the loads sheet, from 0: characteristic column load, design values, single loads,
// line loads, design situations.
const Fall kFaelle[] = {
    {"Kombination",
     "einzelfundament-stuetze",
     [] { EditLastPropertySheet2(); },
     {reiter(1), reiter(2), reiter(3), reiter(4), zurueck()},
     {"Belastung"},
     [] { Talp().Param.BemessungslastenDirekt = 0; }},
    {"DirektUndVoreinstellung",
     "einzelfundament-stuetze",
     [] { EditLastPropertySheet2(); },
     {reiter(1), reiter(4), zurueck()},
     {"Belastung"},
     [] {
         Talp().Param.BemessungslastenDirekt = 1;
         Talp().LfAutomatisch = 0;
     }},
    {"Wand", "streifenfundament", [] { EditLastPropertySheet2(); }, {reiter(1), reiter(2), zurueck()}, {"Belastung"}},
    {"Koecher", "koecherfundament", [] { EditLastPropertySheet2(); }, {zurueck()}, {"Belastung"}},
    // Extra loads of the first load case, whose name is the longest of the example ("g
    // Eigengewicht und Ausbau"): a row of the single loads and one of the line loads, each under
    // its column heads, its name whole and beside the table's symbols.
    {"Zusatzlasten",
     "einzelfundament-stuetze",
     [] { EditLastPropertySheet2(); },
     {reiter(2), reiter(3), zurueck()},
     {"Belastung"},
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
     }},
    // The load-structure editor: an action, a load case and the whole load in the tree, then each
    // sheet its toolbar opens ("Ans" stays inactive with one set of action kinds).
    {"Einwirkungen",
     "einzelfundament-stuetze",
     [] { EditEinwirkungenLastfaelle(); },
     {klick("1: Eigengewicht"), klick("2: q Nutzlast"), klick("Gesamte Belastung"), klick("5: w Wind"), klick("A-J"),
      zurueck(), klick("\xFE"), zurueck(), klick("?!"), zurueck(), klick("123"), zurueck(), klick("S/L"), zurueck()},
     {"Verwaltung der Einwirkungen", "Bezeichnungen der alternativen Gruppen",
      "Übersicht über alle definierten Lastfälle", "Überprüfung des aktuellen Zustandes", "Objekte neu durchnumerieren",
      "Import / Export"}},
};

INSTANTIATE_TEST_SUITE_P(Belastung, LastRundgaenge, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
