// The input sheets by the keyboard alone, as an engineer without a mouse works them: Tab walks
// each sheet's controls (round every stop more than once), then Enter confirms the sheet.  Before,
// Enter left the settings, plate and stability sheets open: the walk then ended them through their
// close box, cancelled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/blaetter/koecherblatt.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/blaetter/standsicherheitsblatt.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "stuetzenfuss/fussblatt.h"

namespace {

using rundgang::Fall;
using rundgang::Schritt;

int ergebnis = -1;  // what the sheet returned: 1 confirmed

// Tab twenty times, then Enter.
Schritt tabsUndEnter() {
    return [](const scripted::SheetLayout&) {
        for (int i = 0; i < 20; ++i) scripted::pushKey(9);
        scripted::pushKey(KEY_ENTER);
    };
}

const Fall kFaelle[] = {
    {"Berechnungsoptionen",
     "einzelfundament-stuetze",
     [] { ergebnis = EditAllgParamPropertySheet(); },
     {tabsUndEnter()},
     {}},
    {"Berechnungsoptionen_Streifen",
     "streifenfundament",
     [] { ergebnis = EditAllgParamPropertySheet(); },
     {tabsUndEnter()},
     {}},
    {"Fundamentplatte", "einzelfundament-stuetze", [] { ergebnis = EditPlattePropertySheet(); }, {tabsUndEnter()}, {}},
    {"Fundamentplatte_Streifen",
     "streifenfundament",
     [] { ergebnis = EditPlattePropertySheet(); },
     {tabsUndEnter()},
     {}},
    {"Koecher", "koecherfundament", [] { ergebnis = EditKoecherPropertySheet(); }, {tabsUndEnter()}, {}},
    {"Standsicherheit",
     "einzelfundament-stuetze",
     [] { ergebnis = EditStandsicherheitPropertySheet(); },
     {tabsUndEnter()},
     {}},
    {"Stuetzenfuss", "fussplatte", [] { ergebnis = EditStuetzenfussPropertySheet(0); }, {tabsUndEnter()}, {}},
};

class Tastatur : public rundgang::Gang {
protected:
    Tastatur() : Gang(true) {}
};

TEST_P(Tastatur, TabWalksTheSheetAndEnterConfirmsIt) {
    ergebnis = -1;
    gehen([](const std::string&) { return true; });  // the layout is the other walk's concern
    EXPECT_EQ(ergebnis, 1) << "Enter did not confirm the sheet";
}

INSTANTIATE_TEST_SUITE_P(Blaetter, Tastatur, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
