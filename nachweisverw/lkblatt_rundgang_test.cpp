// The sheets of the load collectives as an engineer opens them from the check editor: the table
// generator "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" and the generator of
// collectives with its second sheet.  Every sheet waited in is checked for what a person would see
// wrong on it (a text cut or covered, controls on each other, a column without its heading), and
// with TALP_TEST_SNAPSHOT_DIR set it is written as a PNG for looking at.
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "nachweisverw/lkgen.h"
#include "nachweisverw/lkgendlg.h"
#include "nachweisverw/lkgenvor.h"
#include "nachweisverw/lktabellen.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/cp850.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// The walk: whenever a sheet waits with no event queued, its layout is checked and the next code
// is returned as if its button had been clicked; after the last code each sheet is left through
// its close box (or Esc).
constexpr int kVerlassen = -1;  // the sheet is left through its close box (or Esc)

struct Gang {
    std::deque<int> codes;
    std::vector<std::string> titel;
    std::set<std::string> fehler;
    int auswege = 0;
};
Gang& G() {
    static Gang g;
    return g;
}

void warten() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    if (G().titel.empty() || G().titel.back() != l.title) G().titel.push_back(l.title);
    for (const std::string& f : scripted::layoutFaults(l)) G().fehler.insert(l.title + ": " + f);
    if (!G().codes.empty()) {
        const int c = G().codes.front();
        G().codes.pop_front();
        if (c != kVerlassen) {
            scripted::pushSheetResult(c);
            return;
        }
    }
    if (G().codes.empty() && ++G().auswege > 50) {
        ADD_FAILURE() << "the sheet \"" << cp850::toUtf8(l.title) << "\" cannot be left";
        scripted::pushClose();
        return;
    }
    if (l.breakCode)
        scripted::pushSheetResult(l.breakCode);
    else
        scripted::pushKey(27);
}

// A check type admitting collectives with every rule, limit state and combination; a permanent
// action and two variable ones (wind, snow) with a load case each.
class LastkollektivBlaetter : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Aufraeumen();
        typ.Name = NW_Aufgefuellt("Grundbruch", 50);
        typ.Id = 5;
        typ.LastkollektivMaske = 1;
        typ.Regel = 1 | 2 | 4 | 8 | 16 | 32;
        typ.Nachweisart = 3;
        typ.Kombination = 7;
        typ.StandardRegel = 1;
        typ.StandardNachweisart = 1;
        typ.StandardKombination = 2;
        typ.Faktor = 1.0;
        NW_InitEinwirkungsListe(3);
        NW_AddEinwirkung(1, "Eigengewicht", 1, 10, 0, 0);
        NW_AddEinwirkung(2, "Wind", 2, 7, 0, 0);
        NW_AddEinwirkung(3, "Schnee", 2, 6, 0, 0);
        NW_InitLastfallGruppenListe(0);
        NW_InitLastfallListe(3);
        NW_AddLastfall(1, "g Eigengewicht und Ausbau", 0, 0);
        NW_AddLastfall(2, "w Wind in +x", 1, 0);
        NW_AddLastfall(3, "s Schnee", 2, 0);
        NW_InitImperfektionsListe(0);
        n = NW_NeuerNachweis();
        n->Nummer = 1;
        n->Name = "Grundbruch";
        n->Typ = &typ;
        G() = Gang{};
        scripted::setSheetWaitHook(warten);
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        Aufraeumen();
        ScriptedPlatform::TearDown();
    }
    static void Aufraeumen() {
        Reset_LkGenerierung_Zustand();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetBeiwerte();
    }
    static void pruefen(const std::vector<std::string>& blaetter) {
        std::string gesehen;
        for (const std::string& t : G().titel) gesehen += " [" + cp850::toUtf8(t) + "]";
        for (const std::string& b : blaetter) {
            bool da = false;
            for (const std::string& t : G().titel) da = da || t == b;
            EXPECT_TRUE(da) << "\"" << cp850::toUtf8(b) << "\" was not shown; shown:" << gesehen;
        }
        EXPECT_TRUE(G().codes.empty()) << G().codes.size() << " codes were not returned";
        for (const std::string& f : G().fehler) ADD_FAILURE() << cp850::toUtf8(f);
    }
    NACHWEISTYP typ;
    NW_NACHWEIS* n = nullptr;
};

TEST_F(LastkollektivBlaetter, TheCollectiveTableSheetShowsEachTextAndControlInItsPlace) {
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    k->Nummer = 1;
    k->Regel = 1;
    k->Art = k->Art2 = 1;
    k->Kombination = k->Kombination2 = 1;
    k->EineEinwirkung = 2;
    NW_LkZeile g;
    g.Lastfall = 1;
    NW_LkZeile s;
    s.Lastfall = 3;
    k->Zeilen = {g, s};
    G().codes = {31};  // a code the sheet redraws for
    Dialog_LkTabellen(&typ, k);
    pruefen({"Programmgestützte Erzeugung von Lastkollektiv-Tabellen"});
}

// The generator's tabs "Faktorisierung", "Lastfallgruppierungen", "Die Lastfälle wirken ..." and
// "allgemein" (codes 1004, 1002, 1003, 1001), its second sheet (code 2), from there the overview
// of the collectives (2, left through its close box), back (11) and cancelled (3).
TEST_F(LastkollektivBlaetter, TheGeneratorSheetsShowEachTextAndControlInItsPlace) {
    G().codes = {1004, 1002, 1003, 1001, 2, 2, kVerlassen, 11, 3};
    Dialog_LkGenerierung(nullptr);
    pruefen({"Generierung von Lastkollektiven", "Übernahmemodus"});
}

}  // namespace
