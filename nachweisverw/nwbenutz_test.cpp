// Tests of the user-rule dialog on the scripted platform: cancel and preselection, what creating stores,
// refused rules, clicks that add actions to the table, and the lists under their labels.
#include "nachweisverw/nwbenutz.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// A check of a type that allows DIN 1055-100 and Eurocode, both check kinds and all combinations;
// actions G (permanent) and Q (variable) with a load case each; a rule on action G.
class UserRule : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        typ.Name = NW_Aufgefuellt("Biegung", 50);
        typ.Regel = 1 | 2;
        typ.Nachweisart = 3;
        typ.Kombination = 7;
        typ.ExtremierungMaske = 1;
        NW_InitEinwirkungsListe(2);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 0);
        NW_InitLastfallListe(2);
        NW_AddLastfall(1, "Eigengewicht", 0, 0);
        NW_AddLastfall(2, "Nutzlast", 1, 0);
        n = NW_NeuerNachweis();
        n->Nummer = 1;
        n->Typ = &typ;
        e = NW_NeueExtremierung(n);
        e->Nummer = 1;
        e->Regel = 1;
        e->Art = 1;
        e->Kombination = 1;
        e->Zeilen = {{1, 1.0, 1.0, 1.35, 1.0}};
    }
    static std::string look(const std::string& name) {
        const char* dir = std::getenv("TALP_LOOK_DIR");
        return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
    }
    NACHWEISTYP typ;
    NW_NACHWEIS* n = nullptr;
    NW_EXTREMIERUNG* e = nullptr;
};

TEST_F(UserRule, CancelKeepsTheRuleAndThePreselectionFollowsItsRows) {
    snapshotAtNextWait(look("benutzerdefiniert"));
    nextSheetReturns(30);
    EXPECT_EQ(NW_DialogBenutzerExtremierung(n, e), 0);
    EXPECT_FALSE(snapshotPending());
    ASSERT_EQ(e->Zeilen.size(), 1u);
    EXPECT_EQ(NW_Listen().Einwirkungen[0].Ausgewaehlt, 1);
    EXPECT_EQ(NW_Listen().Einwirkungen[1].Ausgewaehlt, 0);
    EXPECT_EQ(NW_Listen().Lastfaelle[0].Ausgewaehlt, 1);  // a load case of a selected action
}

struct CreateCase {
    int art, kombination;  // as stored before
    int expectArt, expectKombination;
};

TEST_F(UserRule, CreateStoresCheckKindAndCombinationFromTheListIndices) {
    const CreateCase cases[] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {2, 4, 2, 4}};
    for (const CreateCase& c : cases) {
        e->Art = c.art;
        e->Kombination = c.kombination;
        nextSheetReturns(32);
        NW_DialogBenutzerExtremierung(n, e);
        EXPECT_EQ(e->Art, c.expectArt);
        EXPECT_EQ(e->Kombination, c.expectKombination);
        EXPECT_EQ(e->Regel, 1);
    }
}

TEST_F(UserRule, ARuleTheTypeDoesNotAllowIsRefused) {
    e->Regel = 16;  // DIN 1072: not in the type's rule mask
    nextSheetReturns(1);
    nextSheetReturns(30);
    NW_DialogBenutzerExtremierung(n, e);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Rot dargestellte Listenelemente", "sind im aktuellen Nachweis", "Biegung",
                                        "nicht erlaubt!"}));
    EXPECT_EQ(e->Regel, 16);
}

TEST_F(UserRule, AClickInTheListAddsAnActionToTheCreatedTable) {
    // The sheet is centred on the screen; its list starts at (193, 68).
    const int L = NPIXEL_X / 2 - 296, T = NPIXEL_Y / 2 - 172;
    click(L + 193 + 32, T + 68 + 21 + 16 - 3);  // the second action, Q
    snapshotAtNextWait(look("benutzerdefiniert-auswahl"));
    nextSheetReturns(32);
    NW_DialogBenutzerExtremierung(n, e);
    EXPECT_EQ(NW_Listen().Einwirkungen[1].Ausgewaehlt, 1);
    std::vector<int> nummern;
    for (const NW_Faktorzeile& z : e->Zeilen) nummern.push_back(z.Nummer);
    EXPECT_EQ(nummern, (std::vector<int>{1, 2}));
}

}  // namespace

namespace {
std::vector<std::string> gRegelFehler;
bool gRegelGesehen = false;
void regelAnsehen() {
    if (gRegelGesehen) return;
    gRegelGesehen = true;
    gRegelFehler = scripted::layoutFaults(scripted::sheetLayout());
}
}  // namespace

// The four choices stand each under its label, the "Std" lines under the last list, whatever the
// height of the sheet font: no label is covered by a list.
TEST_F(UserRule, EveryListStandsUnderItsLabel) {
    gRegelFehler.clear();
    gRegelGesehen = false;
    scripted::setSheetWaitHook(regelAnsehen);
    nextSheetReturns(30);
    NW_DialogBenutzerExtremierung(n, e);
    scripted::setSheetWaitHook(nullptr);
    EXPECT_TRUE(gRegelGesehen);
    EXPECT_TRUE(gRegelFehler.empty()) << ::testing::PrintToString(gRegelFehler);
}
