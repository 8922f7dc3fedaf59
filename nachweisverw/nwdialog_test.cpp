// Tests of the editor's dialogs on the scripted platform: new checks, rules and collectives with their
// names, numbers and standards, the type description, and the option sheet's chains and defaults.
#include "nachweisverw/nwdialog.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Where a snapshot goes: the test's folder, or TALP_LOOK_DIR for looking at the sheets by hand.
std::string look(const std::string& name) {
    const char* dir = std::getenv("TALP_LOOK_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

// Two check types: "Biegung" allows extremisation rules and load collectives, "Rissbreite" only
// load collectives; actions G (permanent) and Q (variable) with one load case each.
class AddDialogs : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        biegung = typ(1, "Biegung", 1, 1);
        riss = typ(2, "Rissbreite", 0, 1);
        riss->StandardRegel = 4;
        riss->StandardNachweisart = 2;
        riss->StandardKombination = 4;
        NW_InitEinwirkungsListe(2);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 0);
        NW_InitLastfallListe(2);
        NW_AddLastfall(1, "Eigengewicht", 0, 0);
        NW_AddLastfall(2, "Nutzlast", 1, 0);
        NW_BaueNachweisbaum(1);
    }
    static NACHWEISTYP* typ(int id, const char* name, int extremierung, int lastkollektiv) {
        auto* t = new NACHWEISTYP;
        t->Id = id;
        t->Name = NW_Aufgefuellt(name, 50);
        t->ExtremierungMaske = extremierung;
        t->LastkollektivMaske = lastkollektiv;
        t->Bereiche[0].Modus = 2;
        t->IndivNachweisPropsButtons[3].Vorgabe = 7;
        NW_Definitionen& d = NW_Typen();
        t->prev = d.Ende;
        (d.Ende ? d.Ende->next : d.Kopf) = t;
        d.Ende = t;
        ++d.Anzahl;
        return t;
    }
    static std::vector<std::string> lines(std::size_t i) {
        return i < messages().size() ? messages()[i].lines : std::vector<std::string>{};
    }
    NACHWEISTYP* biegung = nullptr;
    NACHWEISTYP* riss = nullptr;
};

TEST_F(AddDialogs, ANewCheckWithABlankNameTakesTheTypeAndItsStandardRule) {
    snapshotAtNextWait(look("neuer-nachweis"));
    nextSheetReturns(11);
    ASSERT_EQ(NW_DialogNeuerNachweis(), 1);
    EXPECT_FALSE(snapshotPending());
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(n->Name, biegung->Name);
    EXPECT_EQ(n->Nummer, 1);
    EXPECT_EQ(n->Typ, biegung);
    EXPECT_EQ(n->Flags, 1);
    EXPECT_EQ(n->Bereichsmodus[0], 2);
    EXPECT_EQ(n->Optionswerte[3], 7);
    ASSERT_NE(n->ErsteExtremierung, nullptr);
    EXPECT_EQ(n->ErsteExtremierung->Name, NW_Aufgefuellt("Standardkombination", 30));
    EXPECT_EQ(n->ErsteExtremierung->Nummer, 1);
    EXPECT_EQ(n->AnzahlExtremierungen, 1);
    EXPECT_EQ(NW_Editor().Nachweis, n);  // its page is shown
    EXPECT_NE(n->Baumelement, nullptr);
}

TEST_F(AddDialogs, TheTypeDescriptionKeepsValuesWithoutATextAsTheirGeneralValue) {
    struct Case {
        int material, art, kombination;
        int expectMaterial, expectArt, expectKombination;
    };
    const Case cases[] = {
        {4, 2, 4, 4, 2, 4},    // all with a text of their own
        {99, 1, 9, 15, 1, 9},  // other material; the combination of an ultimate check stays
        {16, 5, 3, 16, 0, 3},  // other check kind: irrelevant
        {1, 2, 9, 1, 2, 7},    // other combination of a serviceability check: free
        {0, -1, 0, 15, 0, 0},
    };
    for (const Case& c : cases) {
        riss->Material = c.material;
        riss->Nachweisart = c.art;
        riss->Kombination = c.kombination;
        NW_BeschreibeNachweistyp(100, 100, 412, 279, 1);
        EXPECT_EQ(riss->Material, c.expectMaterial);
        EXPECT_EQ(riss->Nachweisart, c.expectArt);
        EXPECT_EQ(riss->Kombination, c.expectKombination);
    }
}

TEST_F(AddDialogs, TheTypeDescriptionCountsOnlyTheTypesTheFilterAccepts) {
    NW_Editor().Typfilter = [](int id) { return id == 2 ? 1 : 0; };
    biegung->Material = riss->Material = 99;
    NW_BeschreibeNachweistyp(100, 100, 412, 279, 0);  // the first accepted type: Rissbreite
    EXPECT_EQ(riss->Material, 15);
    EXPECT_EQ(biegung->Material, 99);
    NW_BeschreibeNachweistyp(100, 100, 412, 279, 1);  // there is no second: the first of the list
    EXPECT_EQ(biegung->Material, 15);
    NW_Editor().Typfilter = nullptr;
}

TEST_F(AddDialogs, ACheckNumberBelowOneBecomesOneAndATakenNumberIsRefused) {
    type("0");
    nextSheetReturns(11);
    ASSERT_EQ(NW_DialogNeuerNachweis(), 1);
    EXPECT_EQ(NW_Editor().ErsterNachweis->Nummer, 1);
    EXPECT_EQ(lines(0), (std::vector<std::string>{"Nachweisnummer muß", "größer als 0 sein!"}));
    // Number 1 is taken now: the sheet stays open, cancel creates nothing.
    type("1");
    nextSheetReturns(11);
    nextSheetReturns(12);
    EXPECT_EQ(NW_DialogNeuerNachweis(), 0);
    EXPECT_EQ(NW_AnzahlNachweise(), 1);
    EXPECT_EQ(lines(1), (std::vector<std::string>{"Die Nachweisnummer 1", "ist bereits vergeben!"}));
}

// The number field of an add-dialog takes "9e99", but a record's number is a whole number of at
// most 2^31 - 1 = 2147483647: the number is refused with a message, the sheet stays open and
// cancel creates nothing.
TEST_F(AddDialogs, ANumberBeyondTheRecordIsRefused) {
    const std::vector<std::string> zuGross{"Die eingegebene Nummer", "ist zu groß!"};
    type("9e99");
    nextSheetReturns(11);
    nextSheetReturns(12);
    EXPECT_EQ(NW_DialogNeuerNachweis(), 0);
    EXPECT_EQ(NW_AnzahlNachweise(), 0);
    EXPECT_EQ(lines(0), zuGross);
    nextSheetReturns(11);
    ASSERT_EQ(NW_DialogNeuerNachweis(), 1);
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    const int regeln = n->AnzahlExtremierungen;
    type("9e99");
    nextSheetReturns(1);
    nextSheetReturns(2);
    NW_DialogNeueExtremierung();
    EXPECT_EQ(n->AnzahlExtremierungen, regeln);
    EXPECT_EQ(lines(1), zuGross);
    type("9e99");
    nextSheetReturns(1);
    nextSheetReturns(2);
    NW_DialogNeuesLastkollektiv();
    EXPECT_EQ(n->AnzahlLastkollektive, 0);
    EXPECT_EQ(lines(2), zuGross);
}

TEST_F(AddDialogs, WithoutASuitableCheckNoSheetOpens) {
    NW_DialogNeueExtremierung();
    EXPECT_EQ(lines(0),
              (std::vector<std::string>{"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                                        "Extremierung zugeordnet werden kann."}));
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(AddDialogs, ANewRuleGoesToThePreselectedCheckWithTheNextNumber) {
    nextSheetReturns(11);
    ASSERT_EQ(NW_DialogNeuerNachweis(), 1);
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    NW_Einstellungen().GammaWahl = 2;
    nextSheetReturns(1);
    NW_DialogNeueExtremierung();
    ASSERT_EQ(n->AnzahlExtremierungen, 2);
    NW_EXTREMIERUNG* e = n->LetzteExtremierung;
    EXPECT_EQ(e->Nummer, 2);
    EXPECT_EQ(e->Name, NW_Aufgefuellt("Extremierung 2", 30));
    EXPECT_EQ(e->Modus, 1);
    EXPECT_EQ(e->GammaWahl, 1);
    EXPECT_EQ(NW_Editor().Extremierung, e);
}

TEST_F(AddDialogs, ANewCollectiveTakesTheStandardsOfItsType) {
    NW_NACHWEIS* n = NW_NeuerNachweis();
    n->Nummer = 4;
    n->Name = "Riss";
    n->Typ = riss;
    NW_Editor().Nachweis = n;
    static NW_LASTKOLLEKTIV* gefuellt = nullptr;
    NW_SetDialogLkTabellen([](NACHWEISTYP*, NW_LASTKOLLEKTIV* k) {
        gefuellt = k;
        k->Zeilen = {{1, 1, 1.0, 1.35, 1.35}};
    });
    nextSheetReturns(1);
    NW_DialogNeuesLastkollektiv();
    NW_SetDialogLkTabellen(nullptr);
    ASSERT_EQ(n->AnzahlLastkollektive, 1);
    NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv;
    EXPECT_EQ(gefuellt, k);
    EXPECT_EQ(k->Name, NW_Aufgefuellt("Lastkollektiv 1", 30));
    EXPECT_EQ(k->Regel, 4);
    EXPECT_EQ(k->Art2, 2);
    EXPECT_EQ(k->Kombination, 4);
    EXPECT_EQ(k->EineEinwirkung, 1);  // DIN 18800 with one action that is not permanent
    EXPECT_EQ(k->Zeilen.size(), 1u);
}

// Choosing a check that cannot take a collective is refused by the three lines of the message
// (no blank fourth line) and the choice goes back to the preselected check, which OK then gives
// the collective.
TEST_F(AddDialogs, AnUnsuitableCheckForANewCollectiveIsRefused) {
    NACHWEISTYP* ohne = typ(3, "Grundbruch", 1, 0);
    for (NACHWEISTYP* t : {riss, ohne}) {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = t->Id;
        n->Name = t == riss ? "Riss" : "Grundbruch";
        n->Typ = t;
    }
    // At the sheet's first wait: a click on the second check of the list, then OK.
    scripted::setSheetWaitHook([] {
        for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
            if (t.text == "Grundbruch") {
                scripted::pushClick((t.x1 + t.x2) / 2, (t.y1 + t.y2) / 2);
                scripted::pushSheetResult(1);
                scripted::setSheetWaitHook(nullptr);
                return;
            }
    });
    NW_DialogNeuesLastkollektiv();
    scripted::setSheetWaitHook(nullptr);
    EXPECT_EQ(lines(0), (std::vector<std::string>{"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                                                  "kein Lastkollektiv zugeordnet werden!"}));
    EXPECT_EQ(NW_Editor().ErsterNachweis->AnzahlLastkollektive, 1);  // Riss
    EXPECT_EQ(NW_Editor().LetzterNachweis->AnzahlLastkollektive, 0);
}

// Option sheet: A (id 1, on) switches B (id 2) which switches C (id 3); D belongs to no master
// that exists.
class OptionSheet : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        t.BogenBreite = 300;
        t.BogenHoehe = 200;
        t.AnzahlOptionen = 4;
        t.IndivNachweisPropsButtons[0] = {1, 1, 0, 0, 1, 0, 0, 0, 0, "A"};
        t.IndivNachweisPropsButtons[1] = {2, 1, 0, 0, 1, 1, 0, 20, 0, "B"};
        t.IndivNachweisPropsButtons[2] = {3, 1, 0, 0, 0, 2, 0, 40, 0, "C"};
        t.IndivNachweisPropsButtons[3] = {4, 1, 0, 0, 0, 9, 0, 0, 0, "D"};
    }
    // Screen point of option row k.
    void clickRow(int k) {
        const int left = NPIXEL_X / 2 - 150, top = NPIXEL_Y / 2 - 100;
        click(left + t.IndivNachweisPropsButtons[k].Einzug + 15 + 5, top + 46 + 19 * k + 5);
    }
    NACHWEISTYP t;
};

TEST_F(OptionSheet, SwitchingAMasterOffSwitchesItsWholeChainOff) {
    int werte[NW_MAX_OPTIONSKNOEPFE] = {1, 1, 0, 0};
    clickRow(0);  // A off: B and, through B, C become inactive
    clickRow(2);  // C is inactive and does not change
    clickRow(3);  // D has no existing master and is active
    snapshotAtNextWait(look("optionen"));
    nextSheetReturns(999);
    NW_DialogOptionen(&t, werte);
    EXPECT_EQ(werte[0], 0);
    EXPECT_EQ(werte[1], 1);
    EXPECT_EQ(werte[2], 0);
    EXPECT_EQ(werte[3], 1);
    EXPECT_FALSE(snapshotPending());
}

// A off and B on: C, whose master B is greyed by A, opens inactive (before, it opened active and a
// click on it changed it until any other click greyed it).
TEST_F(OptionSheet, AButtonUnderAGreyedMasterOpensInactive) {
    int werte[NW_MAX_OPTIONSKNOEPFE] = {0, 1, 0, 0};
    clickRow(2);  // C is inactive and does not change
    nextSheetReturns(999);
    NW_DialogOptionen(&t, werte);
    EXPECT_EQ(werte[1], 1);
    EXPECT_EQ(werte[2], 0);
}

TEST_F(OptionSheet, CancelKeepsAndNullValuesEditTheDefaults) {
    int werte[NW_MAX_OPTIONSKNOEPFE] = {1, 1, 0, 0};
    clickRow(3);
    nextSheetReturns(1000);
    NW_DialogOptionen(&t, werte);
    EXPECT_EQ(werte[3], 0);
    clickRow(3);
    nextSheetReturns(999);
    NW_DialogOptionen(&t, nullptr);
    EXPECT_EQ(t.IndivNachweisPropsButtons[3].Vorgabe, 1);
    t.AnzahlOptionen = 0;
    NW_DialogOptionen(&t, werte);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines[0], "Für den aktuell ausgewählten");
}

}  // namespace
