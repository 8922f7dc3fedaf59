/*
 * Checks BiegeBemRechteck, the bending design of a rectangular footing, by its result record and
 * by the text it writes to the list. The fixture resets the global project data and the list
 * writer before and after a test, so a test states just its deviations from the defaults. The
 * helper rechnen returns the written text and fills the result through the pointer.
 */
#include "foundation/fundbieg.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/talpdaten.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

class Biegung : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
        InitPARAM(&Talp().Param);
        InitPLATTE(&Talp().Platte);
        SetPlattenUmriss(&Talp().Platte);
        Talp().Param.InteraktiveBewehrungswahl = 0;
        lk.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
    }
    void TearDown() override {
        ResetTalpDaten();
        ZavIoliwrtReset();
    }
    std::string rechnen(PLATTENBEWEHRUNG* erg) {
        // The return code is 0 even when no design is possible; erg.Status and the text show that
        // outcome.
        return talp::test::writtenBy(
            [&](std::FILE* f) { EXPECT_EQ(BiegeBemRechteck(f, 1, &lk, 0.0, 0.0, 1.1, erg), 0); });
    }
    LK lk;
};

TEST_F(Biegung, WithoutChoiceTheRequiredAmountsAndDefaultDiametersGoToTheResult) {
    Talp().Platte.Mindestbewehrung = 0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 1);
    EXPECT_GT(erg.UntenX, 0.0);
    EXPECT_GT(erg.UntenY, 0.0);
    EXPECT_DOUBLE_EQ(erg.ObenX, 0.0);
    EXPECT_DOUBLE_EQ(erg.DmUntenX, 0.01);
    EXPECT_DOUBLE_EQ(erg.DmObenY, 0.01);
    // 100 kN/m² over 1.5 m of a 3 m wide plate, less 900 * 0.125 * 0.4 under the column.
    EXPECT_NE(l.find("292.50"), std::string::npos);
    EXPECT_NE(l.find("ausgerundetes Moment unter Stützenmittelpunkt"), std::string::npos);
    EXPECT_EQ(l.find("Gewählte Bewehrung"), std::string::npos);
}

TEST_F(Biegung, SectionsAtTheFacesAreNotRounded) {
    PLATTE& p = Talp().Platte;
    p.SchnittLage = 1;
    p.Mindestbewehrung = 0;
    // The plate is 3.0 m wide, so a section at 1.7 leaves the 1.3 m cantilever of the expected
    // moment.
    p.Schnitte[0].y = 1.7;
    p.Schnitte[1].x = 1.7;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_NE(l.find("253.50"), std::string::npos);  // 100 * 3.0 * 1.3² / 2
    EXPECT_EQ(l.find("ausgerundetes Moment"), std::string::npos);
}

TEST_F(Biegung, NoEquilibriumMakesTheDesignImpossible) {
    // The eccentricity is 1800 / 900 = 2.0 m, beyond the half width of 1.5 m, so soil pressure
    // cannot balance the load.
    lk.Stuetzenlast.My = -900.0 * 2.0;
    PLATTENBEWEHRUNG erg;
    const std::string l = rechnen(&erg);
    EXPECT_EQ(erg.Status, 0);
    EXPECT_NE(l.find("Eine Biegebemessung ist nicht möglich."), std::string::npos);
    EXPECT_EQ(ZavListeAnzahl(1), 1);
}

TEST_F(Biegung, Heft240StripsGetTheirLabels) {
    Talp().Platte.Verteilung = 1;
    PLATTENBEWEHRUNG erg;
    rechnen(&erg);
    // Eight strips over 3.0 m are 300 / 8 = 37.5 cm wide.
    EXPECT_EQ(Talp().Bewehrungswahl.StreifenXAnzahl, 8);
    EXPECT_EQ(Talp().Bewehrungswahl.StreifenX[0].name, "y =   0.0 cm  bis  y =  37.5 cm");
}

}  // namespace
