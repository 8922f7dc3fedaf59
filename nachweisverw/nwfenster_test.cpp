// Tests of the check editor's main window on the scripted platform: start and end records, closing,
// the snow flag, the extra buttons and a refused collective number.
#include "nachweisverw/nwfenster.h"

#include <cstdlib>
#include <string>

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

std::string look(const std::string& name) {
    const char* dir = std::getenv("TALP_LOOK_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

// Checks 1 and 3 of one type, check 3 with load collectives 2 and 5; actions and load cases.
class MainWindow : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_Typen().Gelesen = true;
        typ.Name = NW_Aufgefuellt("Biegung", 50);
        typ.LastkollektivMaske = 1;
        for (int nr : {1, 3}) {
            NW_NACHWEIS* n = NW_NeuerNachweis();
            n->Nummer = nr;
            n->Name = "Nachweis " + std::to_string(nr);
            n->Typ = &typ;
            n->Flags = 1;
            n3 = n;
        }
        for (int nr : {2, 5}) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n3);
            k->Nummer = nr;
            k->Name = NW_Aufgefuellt("LK " + std::to_string(nr), 30);
            ++n3->AnzahlLastkollektive;
            lk5 = k;
        }
    }
    static void loadStructure() {
        NW_InitEinwirkungsListe(1);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_InitLastfallListe(1);
        NW_AddLastfall(1, "Eigengewicht", 0, 0);
    }
    NACHWEISTYP typ;
    NW_NACHWEIS* n3 = nullptr;
    NW_LASTKOLLEKTIV* lk5 = nullptr;
};

TEST_F(MainWindow, WithoutLoadCasesTheWindowClosesAtOnce) {
    NW_InitEinwirkungsListe(1);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    EXPECT_FALSE(NW_VerwaltungStandard());
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines[2], "Lastfälle");
    EXPECT_FALSE(NW_FensterAktiv());
}

TEST_F(MainWindow, AStartRecordSelectsItsCheckAndEndWritesTheCurrentNumbersBack) {
    loadStructure();
    Nachweiseditor_Auftrag a;
    a.Nachweis = 3;
    snapshotAtNextWait(look("fenster"));
    nextSheetReturns(11);
    ASSERT_TRUE(NW_VerwaltungDerNachweise(&a));
    EXPECT_FALSE(snapshotPending());
    EXPECT_EQ(a.Nachweis, 3);
    EXPECT_EQ(a.Extremierung, -1);
    EXPECT_EQ(a.Lastkollektiv, -1);
    // A record naming collective 5 of check 3 shows the collective; its number comes back alone.
    a = Nachweiseditor_Auftrag{};
    a.Nachweis = 3;
    a.Lastkollektiv = 5;
    snapshotAtNextWait(look("fenster-lastkollektiv"));
    nextSheetReturns(11);
    ASSERT_TRUE(NW_VerwaltungDerNachweise(&a));
    EXPECT_EQ(a.Nachweis, -1);
    EXPECT_EQ(a.Lastkollektiv, 5);
}

TEST_F(MainWindow, TheCloseButtonGivesFalseAndWritesNothing) {
    loadStructure();
    Nachweiseditor_Auftrag a;
    a.Nachweis = 3;
    nextSheetReturns(1);   // a new check: the add sheet opens ...
    nextSheetReturns(12);  // ... and is cancelled
    nextSheetReturns(8);
    EXPECT_FALSE(NW_VerwaltungDerNachweise(&a));
    EXPECT_EQ(a.Nachweis, 3);
    EXPECT_EQ(NW_AnzahlNachweise(), 2);
    EXPECT_EQ(NW_Fensterflags(), 0);
}

TEST_F(MainWindow, FlagSixClearsTheSnowSettingAndItsSection) {
    loadStructure();
    NW_Einstellungen().Snow = 1;
    Nachweiseditor_Auftrag a;
    a.Flags = 1 << 6;
    nextSheetReturns(8);
    NW_VerwaltungDerNachweise(&a);
    EXPECT_EQ(NW_Einstellungen().Snow, 0);
    EXPECT_EQ(NW_EinstellungsAbschnitte() & 1, 0);
    nextSheetReturns(8);
    NW_VerwaltungStandard();
    EXPECT_EQ(NW_EinstellungsAbschnitte() & 1, 0);  // until a host sets the sections again
}

// Flag bit 11 reaches the generator's dialog as the lock on storing rules, for the time the
// window is open.
TEST_F(MainWindow, FlagElevenLocksStoringGenerationRulesWhileTheWindowIsOpen) {
    loadStructure();
    static int gesperrt = -1;
    NW_FensterDialoge d;
    d.Dialog_LkGenerierung = [](NW_LKGENERIERUNG*) { gesperrt = NW_Verwaltung().KeineLkGenSpeichern; };
    d.Dialog_LkUebersicht = [](NW_NACHWEIS*, NW_LKGENERIERUNG*) {};
    NW_SetFensterDialoge(d);
    for (int flags : {1 << 11, 0}) {
        SCOPED_TRACE(flags);
        gesperrt = -1;
        Nachweiseditor_Auftrag a;
        a.Flags = flags;
        nextSheetReturns(5);  // "Lastkollektive generieren"
        nextSheetReturns(8);
        NW_VerwaltungDerNachweise(&a);
        EXPECT_EQ(gesperrt, flags ? 1 : 0);
        EXPECT_EQ(NW_Verwaltung().KeineLkGenSpeichern, 0);
    }
    NW_SetFensterDialoge(NW_FensterDialoge{});
}

TEST_F(MainWindow, AtMostFourExtraButtonsWithBoundedTexts) {
    const std::string lang(120, 'x');
    for (int i = 0; i < 5; ++i) NW_RegistriereZusatzknopf(lang.c_str(), lang.c_str(), nullptr);
    EXPECT_EQ(NW_AnzahlZusatzknoepfe(), 4);
    static int gerufen = 0;
    NW_RegistriereZusatzknopf("x.bmp", "", [] { ++gerufen; });  // ignored: the table is full
    loadStructure();
    nextSheetReturns(46);
    nextSheetReturns(8);
    NW_VerwaltungStandard();
    EXPECT_EQ(gerufen, 0);
}

TEST_F(MainWindow, ACollectiveNumberTakenInItsCheckIsRefused) {
    loadStructure();
    // The extra button stands for the user who types a number into the collective's field.
    NW_RegistriereZusatzknopf("x.bmp", "Nummer", [] { NW_Werte().LkNummer = 2; });
    Nachweiseditor_Auftrag a;
    a.Nachweis = 3;
    a.Lastkollektiv = 5;
    nextSheetReturns(46);
    nextSheetReturns(30);
    nextSheetReturns(11);
    ASSERT_TRUE(NW_VerwaltungDerNachweise(&a));
    EXPECT_EQ(lk5->Nummer, 5);
    EXPECT_EQ(a.Lastkollektiv, 5);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().lines, (std::vector<std::string>{"Die Nummer 2", "ist bereits vergeben!"}));
}

}  // namespace
