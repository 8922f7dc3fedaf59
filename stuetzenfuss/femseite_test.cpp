#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "tests/support/scriptedplatform.h"

namespace {

class FemSeiteTest : public talp::test::ScriptedPlatform {
protected:
    STAHL_FUSSPLATTE& f = StahlFussPlatte();

    // A column line model of the given nodes (mm, centred) and no anchors.
    void knoten(const std::vector<std::pair<double, double>>& k) {
        f.Profil.Knotenzahl = static_cast<int>(k.size());
        for (size_t i = 0; i < k.size(); ++i) {
            f.Profil.KnotenY[i] = k[i].first;
            f.Profil.KnotenZ[i] = k[i].second;
        }
    }
};

struct Anzahl {
    const char* name;
    double wert;
    int soll;
};

class FemAnzahl : public FemSeiteTest, public ::testing::WithParamInterface<Anzahl> {};

TEST_P(FemAnzahl, AGivenCountIsTheNearestWholeNumberFromTenToEighty) {
    FemParameter_AnzahlX(GetParam().wert);
    FemParameter_AnzahlY(GetParam().wert);
    EXPECT_EQ(f.nx, GetParam().soll);
    EXPECT_EQ(f.ny, GetParam().soll);
}

INSTANTIATE_TEST_SUITE_P(Werte, FemAnzahl,
                         ::testing::Values(Anzahl{"Fuenf", 5, 10}, Anzahl{"FuenfundNeunzig", 95, 80},
                                           Anzahl{"ZehnEinhalb", 10.5, 11}, Anzahl{"ZwanzigKommaVier", 20.4, 20},
                                           Anzahl{"Achtzig", 80, 80}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FemSeiteTest, WithoutColumnNodesTheCountsAreTen) {
    f.Profil.Knotenzahl = 0;
    _FemAutoElementierung();
    EXPECT_EQ(FemSeiteWerte().nxAuto, 10);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 10);
}

TEST_F(FemSeiteTest, TheCountsFollowTheSmallestSpacingAndTheColumnExtent) {
    // Plate 300 x 600, anchors of the 2 x 2 grid at (+-90, +-240), an I section 200 x 200.
    f.RasterNx = f.RasterNy = 2;
    Anker_Regelmaessig();
    knoten({{-100, -100}, {100, -100}, {0, -100}, {0, 100}, {-100, 100}, {100, 100}});
    _FemAutoElementierung();
    // d_min: corner (-150, -300) to anchor (-90, -240) = 84.85 mm, d_min/3 = 28.28; the column
    // extent 200/15 = 13.33 mm is smaller: 300/13.33 = 22.5 -> 23, 600/13.33 = 45.
    EXPECT_EQ(FemSeiteWerte().nxAuto, 23);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 45);
}

TEST_F(FemSeiteTest, PointsWithinTheToleranceInOneDirectionDoNotCount) {
    // Plate 1000 x 1000 (tolerance 2 mm), column nodes (-300, -300) and (300, 300): extent
    // 600/15 = 40 mm.  The anchor lies 1 mm beside the first node in x and 100 mm away in y: that
    // pair does not count (it would give 100/3 = 33.3 mm and 30 elements).  So d_min is the
    // corner-to-node distance 282.8 mm, d_min/3 = 94.3 > 40: 1000/40 = 25.
    f.bx = f.by = 1000.0;
    f.Ankerzahl = 1;
    f.Anker[0].x = -299.0;
    f.Anker[0].y = -200.0;
    knoten({{-300, -300}, {300, 300}});
    _FemAutoElementierung();
    EXPECT_EQ(FemSeiteWerte().nxAuto, 25);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 25);
}

TEST_F(FemSeiteTest, AColumnWithoutExtentInOneDirectionTakesThePointSpacingThere) {
    // All nodes on one z: e_y = 0.  Before, the count became 600/0 and was cut to 80 by chance.
    f.Ankerzahl = 0;
    knoten({{-100, 0}, {0, 0}, {100, 0}});
    _FemAutoElementierung();
    // Pairs apart in x and y: the outer nodes to the nearer corners, 304.1 mm; d_min/3 = 101.4.
    // x: min(101.4, 200/15 = 13.33) gives 300/13.33 -> 23; y: 600/101.4 = 5.9 -> 6 -> at least 10.
    EXPECT_EQ(FemSeiteWerte().nxAuto, 23);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 10);
}

TEST_F(FemSeiteTest, TheCheckStoresTheAutomaticCountsAndTheLimit) {
    knoten({{-100, -100}, {100, 100}});
    f.AutoNetz = 1;
    f.nx = f.ny = 50;
    FemParameter_Init(-1);
    EXPECT_DOUBLE_EQ(FemSeiteWerte().grenze, 3.0);
    FemSeiteWerte().grenze = 2.5;
    EXPECT_EQ(FemParameter_Pruefen(-1), 0);
    EXPECT_EQ(f.nx, FemSeiteWerte().nxAuto);
    EXPECT_NE(f.nx, 50);
    EXPECT_DOUBLE_EQ(f.SigmaCk, 25000.0);
    f.AutoNetz = 0;
    f.nx = 33;
    FemParameter_Pruefen(-1);
    EXPECT_EQ(f.nx, 33);
}

}  // namespace
