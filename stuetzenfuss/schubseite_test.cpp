// Tests of the shear-transfer page: the connector length in millimetres and the automatic one, the
// trimmed designation, a refused connector type and a visit without a change.
#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "steel/profil.h"
#include "stuetzenfuss/seitenhilfen.h"

#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "tests/support/scriptedplatform.h"

namespace {

class SchubSeiteTest : public talp::test::ScriptedPlatform {
protected:
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
};

TEST_F(SchubSeiteTest, AGivenLengthIsStoredInMillimetresAndZeroCountsAsAutomaticNextTime) {
    f.DuebelLaenge = 120.0;
    f.DuebelWinkel = 90.0;
    EXPECT_EQ(Schub_Init(), 1);
    SchubSeite& w = SchubSeiteWerte();
    EXPECT_DOUBLE_EQ(w.laenge, 12.0);
    EXPECT_EQ(w.drehung, 1);
    w.laenge = 0.0;
    w.drehung = 0;
    EXPECT_EQ(Schub_Pruefen(-1), 0);
    EXPECT_EQ(f.DuebelLaenge, 0.0);
    EXPECT_EQ(f.DuebelWinkel, 0.0);
    EXPECT_EQ(Schub_Init(), 0) << "a length of 0 is the automatic one";
    w.laengeArt = 1;
    w.laenge = 15.5;
    Schub_Pruefen(-1);
    EXPECT_DOUBLE_EQ(f.DuebelLaenge, 155.0);
    w.laengeArt = 0;
    Schub_Pruefen(-1);
    EXPECT_EQ(f.DuebelLaenge, 0.0);
}

TEST_F(SchubSeiteTest, TheDesignationIsStoredWithoutTrailingBlanksAndAtMostSeventeenCharacters) {
    Schub_Init();
    SchubSeite& w = SchubSeiteWerte();
    w.name = "HE100A            ";
    Schub_Pruefen(-1);
    EXPECT_EQ(f.DuebelBezeichnung, "HE100A");
    w.name = "ABCDEFGHIJKLMNOPQRS";
    Schub_Pruefen(-1);
    EXPECT_EQ(f.DuebelBezeichnung, "ABCDEFGHIJKLMNOPQ");
}

TEST_F(SchubSeiteTest, ARefusedConnectorTypeGivesWayToThePreviousDesignation) {
    std::filesystem::copy_file(talp::test::sourceDir() / "data" / "PROFIL",
                               std::filesystem::path(dataDir()) / "PROFIL");
    Reset_PROFIL_Cache();
    const int area = SVA_Create(0, 0, 640, 400, 0, 0);
    VA_SetArea(area);
    Schub_Init();
    SchubSeite& w = SchubSeiteWerte();
    w.name = "u100";
    nextSheetReturns(200);  // the buffer sheet of the refusal
    Schub_Seite(area, -1);
    EXPECT_EQ(seite::LetzterHinweis().at(1), "Der Profiltyp 'U' ist nicht zugelassen!");
    EXPECT_EQ(f.DuebelBezeichnung, "IPE140");
    w.name = "hea100";  // moved third letter: HE100A
    SVA_Clear(area);
    Schub_Seite(area, -1);
    EXPECT_EQ(f.DuebelBezeichnung, "HE100A");
    w.name = "xyz";
    nextSheetReturns(200);
    SVA_Clear(area);
    Schub_Seite(area, -1);
    EXPECT_EQ(f.DuebelBezeichnung, "HE100A");
    SVA_Delete(area);
    Reset_PROFIL_Cache();
}

// A visit of the page that changes nothing leaves the record as it was, bit for bit, so that the
// data do not count as changed: a length that is no whole number of tenths after the page's
// centimetres (7 mm is 0.7 cm, and 0.7 cm · 10 is 7.000000000000001 mm), a designation longer
// than the page keeps or with blanks at its end, an orientation other than the page's two.
TEST_F(SchubSeiteTest, AVisitWithoutAChangeLeavesTheRecordAsItWas) {
    struct Fall {
        double laenge, winkel;
        const char* name;
    };
    for (const Fall& c :
         {Fall{7.0, 0.0, "HE100A"}, Fall{130.0, 90.0, "HEB 100  "}, Fall{0.0, 45.0, "ABCDEFGHIJKLMNOPQRSTU"}}) {
        SCOPED_TRACE(c.name);
        f.DuebelLaenge = c.laenge;
        f.DuebelWinkel = c.winkel;
        f.DuebelBezeichnung = c.name;
        Schub_Init();
        EXPECT_EQ(Schub_Pruefen(-1), 0);
        EXPECT_EQ(std::memcmp(&f.DuebelLaenge, &c.laenge, sizeof c.laenge), 0) << f.DuebelLaenge;
        EXPECT_EQ(f.DuebelWinkel, c.winkel);
        EXPECT_EQ(f.DuebelBezeichnung, c.name);
    }
    // What the page changes goes back.
    SchubSeiteWerte().laengeArt = 1;
    SchubSeiteWerte().laenge = 0.8;
    Schub_Pruefen(-1);
    EXPECT_DOUBLE_EQ(f.DuebelLaenge, 8.0);
}

}  // namespace
