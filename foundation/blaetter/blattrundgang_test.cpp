// A walk through every sheet the index sheet leads to, as an engineer opens them on an example
// component: each entry of the index sheet, the pages of its sheet and the sheets opened from it.
// Every sheet waited in is checked for what a person would see wrong on it (a text cut or
// covered, controls on each other, a column without its heading), and with
// TALP_TEST_SNAPSHOT_DIR set it is written as a PNG for looking at.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/blaetter/koecherblatt.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/blaetter/standsicherheitsblatt.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/shell/indexblatt.h"
#include "foundation/shell/shell.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "steel/profil.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using rundgang::code;
using rundgang::Fall;
using rundgang::reiter;
using rundgang::Schritt;
using rundgang::utf8;
using rundgang::zurueck;

// The title in the title bar ends left of the close box (the bar's last 20 pixels).
std::vector<std::string> titelVorSchliessfeld(const scripted::SheetLayout& l) {
    for (const scripted::LaidOut& t : l.texts)
        if (t.text == l.title && t.y1 < l.y1 + 20 && t.x2 > l.x2 - 20)
            return {"the title reaches the place of the close box"};
    return {};
}

// A click on the control or text of that caption, the mouse brought to it first.
Schritt klick(const std::string& text) { return rundgang::klick(text, rundgang::Treffer::mitMaus); }

// A click at a distance from a text of the sheet (for a control in an area, whose caption is part
// of its picture).
Schritt klickNeben(const std::string& text, int dx, int dy) {
    return [text, dx, dy](const scripted::SheetLayout& l) {
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == text) {
                scripted::pushMove(t.x1 + dx, t.y1 + dy);
                scripted::pushClick(t.x1 + dx, t.y1 + dy);
                return;
            }
        ADD_FAILURE() << "no \"" << utf8(text) << "\" on the sheet \"" << utf8(l.title) << "\"";
        if (l.breakCode) scripted::pushSheetResult(l.breakCode);
    };
}

// The column page's button that edits the typified section's dimensions ("Bearbeiten ..." on its
// picture) lies below the section's name, 147 px right of and 46 px below "Querschnitt".
Schritt abmessungenBearbeiten() { return klickNeben("Querschnitt", 147, 46); }

// The tabs 1 .. n-1 one after the other (the first is shown on opening).
std::vector<Schritt> reiter1bis(int n) {
    std::vector<Schritt> s;
    for (int i = 1; i < n; ++i) s.push_back(reiter(i));
    return s;
}

std::vector<Schritt> mit(std::vector<Schritt> a, const std::vector<Schritt>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The stand-alone column base fills the screen and has no close box: it is left as its menu's
// "Beenden" leaves it without saving.
Schritt verlassen() {
    return [](const scripted::SheetLayout&) {
        VA_RequestCancel();
        scripted::pushSheetResult(9999);  // a code of no control, after which the request counts
    };
}

// The column base on a footing with a typified section of that kind (the example's is a standard
// rolled section).
std::function<void()> fussMitQuerschnitt(int art) {
    return [art] {
        StahlFussPlatte().Profil.Normprofil = 0;
        StahlFussPlatte().Profil.Art = art;
        EditStuetzenfussPropertySheet(0);
    };
}

// Findings that stay, each with its reason; the walk fails when one of them is no longer found.
struct Bleibend {
    const char* fall;
    const char* befund;  // a part of the finding's line
    const char* grund;
};
const Bleibend kBleibend[] = {
    // The row numbers' columns of the extra sections' tables are counters and carry no heading of
    // their own; the value columns beside them stand under "x"/"y" and "cm".
    {"Zusatzschnitte", "column at (411,350)-(432,444) has no heading", "a count column"},
    {"Zusatzschnitte", "column at (529,350)-(550,444) has no heading", "a count column"},
    // This small sheet has no close box: its title may use the bar to its end.
    {"Zusatzschnitte", "the title reaches the place of the close box", "a sheet without a close box"},
};

class Rundgaenge : public rundgang::Gang {
protected:
    Rundgaenge() : Gang(true, titelVorSchliessfeld) {}
};

TEST_P(Rundgaenge, EverySheetIsShownWithEachTextAndControlInItsPlace) {
    const Fall& f = GetParam();
    std::set<std::string> bekannt;
    gehen([&](const std::string& fehler) {
        bool hingenommen = false;
        for (const Bleibend& b : kBleibend)
            if (f.name == std::string(b.fall) && fehler.find(b.befund) != std::string::npos) {
                hingenommen = true;
                bekannt.insert(b.befund);
            }
        return hingenommen;
    });
    for (const Bleibend& b : kBleibend)
        if (f.name == std::string(b.fall) && !bekannt.count(b.befund))
            ADD_FAILURE() << "\"" << b.befund << "\" is no longer found: take it out of the table";
}

const Fall kFaelle[] = {
    {"Index_Einzelfundament", "einzelfundament-stuetze", [] { EditIndexPropertySheet(); }, {code(kIndexAbbrechen)}, {}},
    {"Index_Koecher", "koecherfundament", [] { EditIndexPropertySheet(); }, {code(kIndexAbbrechen)}, {}},
    {"Index_Fussplatte", "fussplatte", [] { EditIndexPropertySheet(); }, {code(kIndexAbbrechen)}, {}},
    {"Index_Streifen", "streifenfundament", [] { EditIndexPropertySheet(); }, {code(kIndexAbbrechen)}, {}},
    {"Berechnungsoptionen", "einzelfundament-stuetze", [] { EditAllgParamPropertySheet(); }, reiter1bis(3), {}},
    // The partial safety factors of the soil code, from the design page's button: both pages of
    // the newer code, the one page of global factors of the older code.
    {"Sicherheitsbeiwerte",
     "einzelfundament-stuetze",
     [] { EditAllgParamPropertySheet(); },
     {reiter(1), klick("Sicherheitsbeiwerte editieren"), reiter(1), zurueck()},
     {"Sicherheitsbeiwerte DIN 1054 (1.05)"}},
    {"Sicherheitsbeiwerte_global",
     "einzelfundament-stuetze",
     [] {
         Talp().Param.NormBoden = 0;
         EditAllgParamPropertySheet();
     },
     {reiter(1), klick("Sicherheitsbeiwerte editieren"), zurueck()},
     {"Sicherheitsbeiwerte DIN 1054 (11.76)"}},
    {"Berechnungsoptionen_Streifen", "streifenfundament", [] { EditAllgParamPropertySheet(); }, reiter1bis(3), {}},
    {"Berechnungsoptionen_Fussplatte", "fussplatte", [] { EditAllgParamPropertySheet(); }, reiter1bis(3), {}},
    // The plate sheet's small sheets: the extra design sections and the mats' direction.
    {"Zusatzschnitte",
     "einzelfundament-stuetze",
     [] { EditZusatzschnittePropertySheet(); },
     {},
     {"zusätzliche Bemessungsschnitte"}},
    {"Mattenrichtung", "einzelfundament-stuetze", [] { AskMattenRichtung(); }, {code(4)}, {}},
    {"Fundamentplatte", "einzelfundament-stuetze", [] { EditPlattePropertySheet(); }, reiter1bis(4), {}},
    {"Fundamentplatte_Streifen", "streifenfundament", [] { EditPlattePropertySheet(); }, reiter1bis(4), {}},
    {"Fundamentplatte_Koecher", "koecherfundament", [] { EditPlattePropertySheet(); }, reiter1bis(4), {}},
    {"Fundamentplatte_Fussplatte", "fussplatte", [] { EditPlattePropertySheet(); }, reiter1bis(4), {}},
    {"Koecher", "koecherfundament", [] { EditKoecherPropertySheet(); }, reiter1bis(4), {}},
    {"Stuetzenfuss", "fussplatte", [] { EditStuetzenfussPropertySheet(0); }, reiter1bis(5), {}},
    // The stand-alone column base's loads page with a design load case: its row under the heads
    // and their units, the situation list beside the N field.
    {"Stuetzenfuss_Lasten",
     "fussplatte",
     [] {
         LASTBILD_WERTE w;
         InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &w);
         w.Werte[0] = 900.0;
         w.Werte[3] = 20.0;
         Add_Bemessungslastfall(&w, "LK 1", 0);
         EditStuetzenfussPropertySheet(1);
     },
     {reiter(5), verlassen()},
     {}},
    // The section choices: each kind of typified section shows its own rows on the column's page.
    {"Stuetzenfuss_I_Profil", "fussplatte", fussMitQuerschnitt(STAHLPROFIL_I), reiter1bis(2), {}},
    {"Stuetzenfuss_Hohlprofil", "fussplatte", fussMitQuerschnitt(STAHLPROFIL_MSH), reiter1bis(2), {}},
    {"Stuetzenfuss_Rohr", "fussplatte", fussMitQuerschnitt(STAHLPROFIL_ROHR), reiter1bis(2), {}},
    // The typified section's dimensions, in the sheet its page's button opens.
    {"Querschnittswerte_I_Profil",
     "fussplatte",
     fussMitQuerschnitt(STAHLPROFIL_I),
     {abmessungenBearbeiten()},
     {"Querschnittswerte"}},
    {"Querschnittswerte_Hohlprofil",
     "fussplatte",
     fussMitQuerschnitt(STAHLPROFIL_MSH),
     {abmessungenBearbeiten()},
     {"Querschnittswerte"}},
    {"Querschnittswerte_Rohr",
     "fussplatte",
     fussMitQuerschnitt(STAHLPROFIL_ROHR),
     {abmessungenBearbeiten()},
     {"Querschnittswerte"}},
    {"Stuetzenfuss_eigenstaendig",
     "fussplatte",
     [] { EditStuetzenfussPropertySheet(1); },
     mit(reiter1bis(7), {verlassen()}),
     {}},
    {"Standsicherheit",
     "einzelfundament-stuetze",
     [] { EditStandsicherheitPropertySheet(); },
     {klick("Nachweisparameter"), klick("Bodenkennwerte"), zurueck()},
     {"Standsicherheit"}},
    {"Einwirkungen",
     "einzelfundament-stuetze",
     [] { EditEinwirkungenLastfaelle(); },
     {klick("2: Nutzlast Büro"), klick("A-J"), zurueck(), klick("Ans")},
     {"Verwaltung der Einwirkungen"}},
    {"Lastbilder", "einzelfundament-stuetze", [] { EditLastPropertySheet2(); }, {}, {}},
    {"Nachweise", "einzelfundament-stuetze", [] { EditNachweisVerwaltung(); }, {}, {}},
    // The manager on the checks the calculation builds: the rule of the load collectives with its
    // list of collectives ("Liste") and its generation sheet ("Regel", every page), a new load
    // collective through its small sheet and the table of the program's generation, and the new
    // collective's page.
    {"Nachweise_erzeugt",
     "einzelfundament-stuetze",
     [] {
         const PARAM& p = Talp().Param;
         Create_TALPA_Nachweise(p.NormStahl, p.NormBeton, p.NormBoden);
         EditNachweisVerwaltung();
     },
     {klick("1: standard"), klick("Liste"), zurueck(), klick("Regel"), reiter(1), reiter(2), reiter(3), zurueck(),
      klick("L+"), code(1)},
     {"Übersicht über alle Lastkollektive zum Nachweis: DIN 1045-1 Bemessung", "Generierung von Lastkollektiven",
      "ein neues Lastkollektiv hinzufügen", "Programmgestützte Erzeugung von Lastkollektiv-Tabellen"}},
    {"Lastimport", "einzelfundament-stuetze", [] { LastimportAusfuehren(); }, {}, {}},
    {"Ende", "einzelfundament-stuetze", [] { BearbeitungBeenden(); }, {}, {"BEARBEITUNG BEENDEN"}},
};

INSTANTIATE_TEST_SUITE_P(Blaetter, Rundgaenge, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
