// Tests of the column welds: thickness limits, no weld without force, compression and tension shares, the
// growth of I, hollow and tube welds until the stress fits, line models and anchor values.
#include "stuetzenfuss/schweissnaht.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <numbers>

namespace {

NAHT_EINGABE iProfil(double h, double b, double s, double t, double tp, double sigmaWRd) {
    NAHT_EINGABE e;
    e.h = h;
    e.b = b;
    e.s = s;
    e.t = t;
    e.tp = tp;
    e.sigmaWRd = sigmaWRd;
    return e;
}

TEST(Schweissnaht, LimitsFollowTheRecommendations) {
    // DIN 18800-1 (519): a >= √(max t) - 0.5 mm, a whole millimetre that can be built: the plate of
    // 20 mm governs both welds of a 15/10 mm section, √20 - 0.5 = 3.97 mm, so 4 mm.
    EXPECT_NEAR(NahtDicke519(2.0, 1.5), 0.397, 5e-4);
    EXPECT_DOUBLE_EQ(NahtDickeMin(1, 2.0, 1.5), 0.4);
    EXPECT_DOUBLE_EQ(NahtDickeMin(1, 2.0, 1.0), 0.4);
    // A plate of 60 mm: √60 - 0.5 = 7.25 mm, 8 mm; a plate of 25 mm: √25 - 0.5 = 4.5 mm, 5 mm.
    EXPECT_DOUBLE_EQ(NahtDickeMin(1, 6.0, 1.7), 0.8);
    EXPECT_DOUBLE_EQ(NahtDickeMin(1, 2.5, 0.95), 0.5);
    EXPECT_DOUBLE_EQ(NahtDickeMax(1, 2.0, 1.5), 1.05);
    EXPECT_DOUBLE_EQ(NahtDickeMax(1, 2.0, 1.0), 0.70);
    // Thin walls: at least 2 mm.
    EXPECT_DOUBLE_EQ(NahtDickeMin(1, 0.3, 0.3), 0.2);
    EXPECT_NEAR(NahtDickeMax(1, 0.3, 0.3), 0.21, 1e-12);
    EXPECT_DOUBLE_EQ(NahtDickeMin(0, 5.0, 5.0), 0.2);
    EXPECT_GT(NahtDickeMax(0, 5.0, 5.0), 1e99);
}

// The start of the design, element (519) and its Anmerkung 1:
//   HE 240 B flange 17 mm on a 60 mm plate: 8 mm <= 0.7·17 = 11.9 mm, the minimum itself;
//   its web 10 mm: 8 mm > 0.7·10 = 7.0 mm, no whole millimetre between 7.25 and 7.0: the minimum
//     is waived, a >= 5 mm for a plate of 30 mm or more;
//   a web of 4.7 mm on that plate: 5 mm > 0.7·4.7 = 3.29 mm, the waived start is above the limit
//     too (the thickness check then fails);
//   a wall of 5 mm on a 25 mm plate: 5 mm > 3.5 mm, waived, and below 30 mm the 2 mm of (519).
struct StartFall {
    const char* name;
    double tp, t;
    double start;
    int verzicht;
};

class SchweissnahtStart : public ::testing::TestWithParam<StartFall> {};

TEST_P(SchweissnahtStart, WholeMillimetresFromTheMinimumOrItsWaiver) {
    const StartFall& c = GetParam();
    int verzicht = -1;
    EXPECT_DOUBLE_EQ(NahtDickeStart(1, c.tp, c.t, NahtDickeMax(1, c.tp, c.t), &verzicht), c.start);
    EXPECT_EQ(verzicht, c.verzicht);
    EXPECT_DOUBLE_EQ(NahtDickeStart(0, c.tp, c.t, NahtDickeMax(0, c.tp, c.t), &verzicht), 0.2);
    EXPECT_EQ(verzicht, 0);
}

INSTANTIATE_TEST_SUITE_P(Element519, SchweissnahtStart,
                         ::testing::Values(StartFall{"Flansch", 6.0, 1.7, 0.8, 0}, StartFall{"Steg", 6.0, 1.0, 0.5, 1},
                                           StartFall{"DuennerSteg", 6.0, 0.47, 0.5, 1},
                                           StartFall{"DuenneBleche", 2.5, 0.5, 0.2, 1}),
                         [](const auto& i) { return std::string(i.param.name); });

// The web of HE 240 B (h = b = 240, s = 10, t = 17, r = 21 mm) on a plate of 60 mm under a shear
// along the web of 100 kN, σ_w,R,d = 18.57 kN/cm²: the web welds 2·(24 - 3.4 - 4.2) = 32.8 cm
// start at the waived 5 mm: τ = 100/(0.5·32.8) = 6.10 < 18.57, so 5 mm <= 7.0 mm and no limit
// exceeded; the flange welds carry nothing.
TEST(Schweissnaht, TheWebOfAThickPlateStartsAtTheWaivedMinimum) {
    NAHT_ERGEBNIS r;
    NAHT_EINGABE e = iProfil(24, 24, 1.0, 1.7, 6.0, 18.57);
    e.r = 2.1;
    EXPECT_EQ(Schweissnaht_IProfil(e, 1, 0, 0.0, 0, 100, 0, 0, &r), 0);
    EXPECT_DOUBLE_EQ(r.aW, 0.5);
    EXPECT_EQ(r.verzichtW, 1);
    EXPECT_NEAR(r.tauW, 100 / (0.5 * 32.8), 1e-9);
    EXPECT_NEAR(r.aWmin, 0.7246, 5e-5);
    EXPECT_DOUBLE_EQ(r.aF, 0.0);
}

TEST(Schweissnaht, ThinISectionExceedsBothLimits) {
    NAHT_ERGEBNIS r;
    EXPECT_EQ(Schweissnaht_IProfil(iProfil(10, 10, 0.3, 0.3, 0.3, 5.0), 1, -100, 1.0, 0, 0, 0, 0, &r), -4);
    EXPECT_NEAR(r.aFmax, 0.21, 1e-12);
    EXPECT_NEAR(r.aWmax, 0.21, 1e-12);
    EXPECT_GT(r.aF, 0.21);
    EXPECT_GT(r.aW, 0.21);
    EXPECT_LT(std::fabs(r.sigmaF), 5.0);
    EXPECT_LT(r.sigmaF, 0.0);  // compression
}

TEST(Schweissnaht, NoForceNeedsNoWeld) {
    NAHT_ERGEBNIS r;
    r.aF = r.aW = 9;
    EXPECT_EQ(Schweissnaht_IProfil(iProfil(30, 30, 1, 1.5, 2, 20), 1, 0, 1, 0, 0, 0, 0, &r), 0);
    EXPECT_DOUBLE_EQ(r.aF, 0.0);
    EXPECT_DOUBLE_EQ(r.aW, 0.0);
    EXPECT_DOUBLE_EQ(r.RF, 0.0);
}

TEST(Schweissnaht, CompressionShareAndTension) {
    const NAHT_EINGABE e = iProfil(30, 30, 1, 1.5, 2, 20);
    NAHT_ERGEBNIS halb, voll, zug, zugHalb;
    Schweissnaht_IProfil(e, 1, -1000, 0.5, 0, 0, 0, 0, &halb);
    Schweissnaht_IProfil(e, 1, -500, 1.0, 0, 0, 0, 0, &voll);
    Schweissnaht_IProfil(e, 1, 1000, 1.0, 0, 0, 0, 0, &zug);
    Schweissnaht_IProfil(e, 1, 1000, 0.5, 0, 0, 0, 0, &zugHalb);
    // A = 2 a l_f + 2 a l_w with a = 4 mm (√20 - 0.5 = 3.97 mm rounded up), l_f = 62, l_w = 27.
    const double a = 0.4;
    EXPECT_NEAR(halb.sigmaF, -500 / (2 * a * 62 + 2 * a * 27), 1e-9);
    EXPECT_DOUBLE_EQ(halb.sigmaF, voll.sigmaF);
    EXPECT_DOUBLE_EQ(halb.sigmaW, voll.sigmaW);
    EXPECT_NEAR(zug.sigmaF, 1000 / (2 * a * 62 + 2 * a * 27), 1e-9);
    EXPECT_DOUBLE_EQ(zug.sigmaF, zugHalb.sigmaF);
}

TEST(Schweissnaht, ISectionWeldsGrowUntilTheStressIsBelowTheStrength) {
    NAHT_ERGEBNIS r;
    // Shear along the web only: web welds 2 x 27 cm long; 300/(2 a 27) < 20 needs a > 0.278.
    EXPECT_EQ(Schweissnaht_IProfil(iProfil(30, 30, 1, 1.5, 2, 20), 0, 0, 1, 0, 300, 0, 0, &r), 0);
    EXPECT_DOUBLE_EQ(r.aF, 0.0);
    EXPECT_NEAR(r.aW, 0.3, 1e-9);
    EXPECT_NEAR(r.tauW, 300 / (2 * 0.3 * 27), 1e-9);
    // A weld strength of zero can never be reached: the iteration limit ends the design.
    EXPECT_EQ(Schweissnaht_IProfil(iProfil(30, 30, 1, 1.5, 2, 0), 0, -10, 1, 0, 0, 0, 0, &r), 1);
}

TEST(Schweissnaht, HollowSectionCarriesTheNormalForceAllRound) {
    NAHT_ERGEBNIS r;
    // 200 kN over 4 sides of 10 cm: a = 0.2 gives 25, a = 0.3 gives 16.67 < 20.
    EXPECT_EQ(Schweissnaht_Hohlprofil(iProfil(10, 10, 0.5, 0.5, 2, 20), 0, -200, 1, 0, 0, 0, 0, &r), 0);
    EXPECT_NEAR(r.aF, 0.3, 1e-9);
    EXPECT_DOUBLE_EQ(r.aW, r.aF);
    EXPECT_NEAR(r.sigmaF, 200 / 12.0, 1e-9);
    // With the recommendations the limit 0.35 is passed by a thickness of 0.8.
    EXPECT_EQ(Schweissnaht_Hohlprofil(iProfil(10, 10, 0.5, 0.5, 2, 20), 1, -600, 1, 0, 0, 0, 0, &r), -2);
    EXPECT_NEAR(r.aFmax, 0.35, 1e-12);
    // A strength of zero does not hang the design.
    EXPECT_EQ(Schweissnaht_Hohlprofil(iProfil(10, 10, 0.5, 0.5, 2, 0), 0, -200, 1, 0, 0, 0, 0, &r), 1);
}

TEST(Schweissnaht, TubeShearGovernsAtTheSide) {
    NAHT_EINGABE_ROHR e{10, 0.5, 2, 20};
    NAHT_ERGEBNIS r;
    EXPECT_EQ(Schweissnaht_Rundrohr(e, 0, 0, 1, 0, 100, 0, 0, &r), 0);
    EXPECT_NEAR(r.aF, 0.4, 1e-9);
    EXPECT_NEAR(r.tauF, 15.2883, 1e-4);
    EXPECT_NEAR(r.RF, 15.2883, 1e-4);
    EXPECT_DOUBLE_EQ(r.sigmaF, 0.0);
}

// A tube 168.3 x 8 mm under a moment about x' (M_1 = 2000 kNcm, as the calculation passes M_x')
// and a shear force along x' (V_1 = 160 kN), σ_w,R,d = 20.727 kN/cm², without the limits of (519)
// (start 2 mm; the values below from a = 5 mm on).  The moment's largest stress lies at the ends of
// the ring's y' diameter, and so does the shear force's largest shear stress (the walls there run
// along x'): DIN 18800-1 (829) combines both at that point.
//   a = 5 mm: r_i = 8.415, r_o = 8.915 cm; I = π/4·(r_o⁴ - r_i⁴) = 1022.8 cm⁴;
//     σ = M/(I/r_o) = 2000/114.73 = 17.43; τ = (r_o³ - r_i³)·V/(3 a I) = 112.66·160/1534.2 = 11.75;
//     σ_w,v = √(17.43² + 11.75²) = 21.02 > 20.727;
//   a = 6 mm: r_o = 9.015, I = 1249.1, σ = 14.43, τ = 136.77·160/(3·0.6·1249.1) = 9.73,
//     σ_w,v = √(14.43² + 9.73²) = 17.41 < 20.727: a = 6 mm.
// (Combining the bending with the shear of the other axis gave σ_w,v = 17.43 at 5 mm.)
TEST(Schweissnaht, TubeBendingAndShearOfOneAxisMeetAtOnePoint) {
    const NAHT_EINGABE_ROHR e{16.83, 0.8, 2.5, 0.95 * 24 / 1.1};
    NAHT_ERGEBNIS r;
    EXPECT_EQ(Schweissnaht_Rundrohr(e, 0, 0, 1, 160, 0, 2000, 0, &r), 0);
    EXPECT_NEAR(r.aF, 0.6, 1e-9);
    EXPECT_NEAR(r.sigmaF, 14.43, 0.01);
    EXPECT_NEAR(r.tauF, 9.73, 0.01);
    EXPECT_NEAR(r.RF, 17.41, 0.01);
    // The same forces turned to the other axis (M_2 about y', V_2 along y').
    EXPECT_EQ(Schweissnaht_Rundrohr(e, 0, 0, 1, 0, 160, 0, 2000, &r), 0);
    EXPECT_NEAR(r.aF, 0.6, 1e-9);
    EXPECT_NEAR(r.RF, 17.41, 0.01);
}

struct LinienFall {
    const char* name;
    double beidseitig;
    double a;
};

class SchweissnahtLinie : public ::testing::TestWithParam<LinienFall> {};

TEST_P(SchweissnahtLinie, SegmentStressesGiveTheThickness) {
    const double y[2] = {0, 10}, z[2] = {0, 0};
    NAHT_LINIENMODELL m;
    m.linien = 1;
    m.knotenA[0] = 0;
    m.knotenE[0] = 1;
    m.dicke[0] = 1.0;
    m.beidseitig[0] = GetParam().beidseitig;
    m.knoten = 2;
    m.y = y;
    m.z = z;
    m.sigmaWRd = 20;
    m.tp = 2;
    std::vector<double> block(NAHT_SPANNUNGSBLOCK, 0.0);
    for (int p = 0; p < 33; ++p) block[p] = -10.0;
    NAHT_LINIENERGEBNIS r;
    EXPECT_EQ(Schweissnaht_Linienmodell(m, 0, block.data(), NAHT_SPANNUNGSBLOCK, &r), 0);
    EXPECT_NEAR(r.a[0], GetParam().a, 1e-9);
    EXPECT_LT(r.sigma[0], 0.0);
    EXPECT_NEAR(r.R[0], std::fabs(r.sigma[0]), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Flaechen, SchweissnahtLinie,
                         ::testing::Values(LinienFall{"EineSeite", 0.0, 0.6}, LinienFall{"BeideSeiten", 1.0, 0.3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Schweissnaht, LineModelRefusesMoreStationsThanTheBlockHolds) {
    const double y[2] = {0, 10}, z[2] = {0, 0};
    NAHT_LINIENMODELL m;
    m.linien = 100;
    m.knoten = 2;
    m.y = y;
    m.z = z;
    for (int i = 0; i < 100; ++i) {
        m.knotenE[i] = 1;
        m.dicke[i] = 1;
    }
    m.stationen = 12;  // 100 lines of 12 x 3 points do not fit into 3300
    m.sigmaWRd = 20;
    std::vector<double> block(NAHT_SPANNUNGSBLOCK, 1.0);
    NAHT_LINIENERGEBNIS r;
    EXPECT_EQ(Schweissnaht_Linienmodell(m, 0, block.data(), NAHT_SPANNUNGSBLOCK, &r), 1);
    m.stationen = 11;
    EXPECT_EQ(Schweissnaht_Linienmodell(m, 0, block.data(), NAHT_SPANNUNGSBLOCK, &r), 0);
    // A line naming a node outside the model.
    m.knotenE[3] = 7;
    EXPECT_EQ(Schweissnaht_Linienmodell(m, 0, block.data(), NAHT_SPANNUNGSBLOCK, &r), 1);
}

TEST(Schweissnaht, AnchorValues) {
    const double ein[4] = {240000, 0.022, 25000, 0.05};
    double aus[4];
    EXPECT_EQ(AnkerWerte(ein, aus), 0);
    EXPECT_NEAR(aus[0], 1.25 * std::numbers::pi * std::pow(0.022, 3) / 32 * 240000 / 0.072, 1e-9);
    EXPECT_DOUBLE_EQ(aus[1], AnkerBetonWert(25000, 0.022, 0.05));
    EXPECT_DOUBLE_EQ(aus[2], 0.132);
    EXPECT_DOUBLE_EQ(aus[3], 0.176);
}

}  // namespace
