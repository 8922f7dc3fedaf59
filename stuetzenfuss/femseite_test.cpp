// Tests of the plate-model page's automatic mesh: element counts from spacing and column extent, column
// edges and anchors on node lines, tolerances, and the counts the page's check stores.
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
    EXPECT_EQ(FemSeiteWerte().nxGrund, 23);
    EXPECT_EQ(FemSeiteWerte().nyGrund, 45);
    // The node lines then meet the anchors: in x they lie 60 and 240 mm from the edge, on node
    // lines for every count that is a multiple of 5; of those from 23 - 5 = 18 up to 40 the finest,
    // 40.  In y 60 and 540 mm of 600: multiples of 10 from 45 - 11 = 34 up to 45: 40.
    EXPECT_EQ(FemSeiteWerte().nxAuto, 40);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 40);
}

// The column's outer edges and the anchors on node lines: an HE 240 B as its line model (flange
// centre lines at y = +-111.5 mm, 17 mm thick, flange tips at z = +-120, web 10 mm) on the plate
// 450 x 450 mm with anchors at +-165 mm.
TEST_F(FemSeiteTest, TheMeshPutsTheColumnEdgesAndTheAnchorsOnNodeLines) {
    f.bx = f.by = 450.0;
    f.Ankerzahl = 4;
    const double anker[4][2] = {{165, 165}, {165, -165}, {-165, 165}, {-165, -165}};
    for (int i = 0; i < 4; ++i) {
        f.Anker[i].x = anker[i][0];
        f.Anker[i].y = anker[i][1];
    }
    knoten({{-111.5, -120}, {-111.5, 0}, {-111.5, 120}, {111.5, -120}, {111.5, 0}, {111.5, 120}});
    const int linien[5][2] = {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {1, 4}};
    f.Profil.Linienzahl = 5;
    for (int l = 0; l < 5; ++l) {
        f.Profil.LinienA[l] = linien[l][0];
        f.Profil.LinienE[l] = linien[l][1];
        f.Profil.LinienDicke[l] = l < 4 ? 17.0 : 10.0;
    }
    _FemAutoElementierung();
    // d_min: node (111.5, 120) to anchor (165, 165): (53.5² + 45²)^0.5 = 69.9 mm, /3 = 23.3; the
    // extents 223/15 = 14.87 and 240/15 = 16 are smaller: 450/14.87 = 30.3 -> 31, 450/16 = 28.1 -> 29.
    EXPECT_EQ(FemSeiteWerte().nxGrund, 31);
    EXPECT_EQ(FemSeiteWerte().nyGrund, 29);
    // The outer edges of the flanges lie at 225 -+ 120 = 105 and 345 mm from the plate edge, the
    // anchors at 60 and 390 mm: all on node lines only for an element size that divides 15 mm, so
    // 450/15 = 30 elements in both directions (the next, 60, lies beyond 40).
    EXPECT_EQ(FemSeiteWerte().nxAuto, 30);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 30);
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
    EXPECT_EQ(FemSeiteWerte().nxGrund, 25);
    EXPECT_EQ(FemSeiteWerte().nyGrund, 25);
    // The anchor lies 201 and 300 mm from the plate's edges: within a twentieth of an element of
    // node lines for 20, 30 and 40 elements (201/25 = 8.04 at 40); the finest, 40.
    EXPECT_EQ(FemSeiteWerte().nxAuto, 40);
    EXPECT_EQ(FemSeiteWerte().nyAuto, 40);
}

TEST_F(FemSeiteTest, AColumnWithoutExtentInOneDirectionTakesThePointSpacingThere) {
    // All nodes on one z: e_y = 0.  Before, the count became 600/0 and was cut to 80 by chance.
    f.Ankerzahl = 0;
    knoten({{-100, 0}, {0, 0}, {100, 0}});
    _FemAutoElementierung();
    // Pairs apart in x and y: the outer nodes to the nearer corners, 304.1 mm; d_min/3 = 101.4.
    // x: min(101.4, 200/15 = 13.33) gives 300/13.33 -> 23; y: 600/101.4 = 5.9 -> 6 -> at least 10.
    // Without anchors and lines there is nothing to put on node lines: the counts stay.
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
