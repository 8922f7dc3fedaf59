// The reinforcement factor of a general section: centric compression, minimum and maximum
// governing, the DIN 1045 safety factor, a strain-dependent factor and a singly reinforced beam.
#include "masque/btnbem.h"

#include <gtest/gtest.h>

#include <cmath>

#include "masque/btnkontext.h"
#include "masque/btnpoly.h"
#include "tests/support/testsupport.h"

namespace {

// Checks the design against closed-form results for a 0.3 by 0.5 rectangle. The fixture builds the
// section with four equal bars, for which centric compression has a simple sum of concrete and
// steel force as reference. A separate bending test builds its own section with one bar and solves
// the moment equilibrium by hand. Further tests cover the factor bounds, the strain-dependent
// safety factor and a missing argument.
const Spannungsdehnungslinie* linie(const char* n) { return Suche_BTN_Spannungsdehnungslinie(n); }

class Bemessung : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double ys[4] = {-0.1, 0.1, -0.1, 0.1}, zs[4] = {-0.2, -0.2, 0.2, 0.2}, as[4] = {5e-4, 5e-4, 5e-4, 5e-4};
        q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 4, ys, zs, as, linie("B25"), linie("BSt 500 S"));
        const double an[2] = {1.0, 1.0};
        for (int i = 1; i <= 4; ++i) Set_BTN_Querschnittsgruppe_Zusatz(Get_BTN_Querschnitt_Gruppe(q, i), an, nullptr);
    }
    void TearDown() override {
        // The section goes before the base class tears down its state, the reverse of SetUp.
        Destroy_BTN_Querschnitt(q);
        FreshState::TearDown();
    }
    BTN_Querschnitt* q = nullptr;
    // Steel force of the four bars at -2 permille, per unit factor.
    const double stahl = 2e-3 * 2.0 * 500000.0 / 2.381;
    // Area 0.3 * 0.5 = 0.15 times the concrete strength gives 2625; the steel adds about 840 per
    // unit factor.
    const double beton = 0.15 * 17500.0;
};

TEST_F(Bemessung, CentricCompressionFindsTheFactor) {
    const double L[3] = {-3000, 0, 0};
    const double v[4] = {0.0, 10.0, 0.0, 1.0};
    BTN_BemessungErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Bemessung(q, L, v, nullptr, &r), 1);
    EXPECT_EQ(r.code, BTN_BEM_GEFUNDEN);
    // (3000 - 2625) / 840 is about 0.446. At the maximum of 10 the load factor is 3.675, so the
    // gap to -1 exceeds 3 and the first step is a plain secant step to 10 / 3.675 = 2.72.
    EXPECT_NEAR(r.bewehrungsfaktor, (3000 - beton) / stahl, 5e-3);
    EXPECT_GT(r.traglast.iterationen, 0);
}

TEST_F(Bemessung, MinimumAndMaximumGovern) {
    BTN_BemessungErgebnis r;
    const double klein[3] = {-1000, 0, 0};
    const double v[4] = {0.5, 10.0, 0.0, 1.0};
    Calc_BTN_Querschnitt_Bemessung(q, klein, v, nullptr, &r);
    // The concrete alone carries 2625 against 1000, so f stays positive. The search goes from 10
    // to about 0.91 and 0.22, falls below the minimum, and checks the load once more at 0.5.
    EXPECT_EQ(r.code, BTN_BEM_MINIMUM);
    EXPECT_NEAR(r.bewehrungsfaktor, 0.5, 1e-9);
    const double gross[3] = {-10000, 0, 0};
    const double w[4] = {0.0, 1.0, 0.0, 1.0};
    Calc_BTN_Querschnitt_Bemessung(q, gross, w, nullptr, &r);
    // At factor 1 the section carries about 3465 of the 10000 asked for, a ratio near 0.35.
    EXPECT_EQ(r.code, BTN_BEM_MAXIMUM_ZU_KLEIN);
    EXPECT_EQ(r.bewehrungsfaktor, 1.0);
    // Maximum exactly enough.
    const double genau[3] = {-(beton + stahl), 0, 0};
    Calc_BTN_Querschnitt_Bemessung(q, genau, w, nullptr, &r);
    // The ratio is 1 and falls in the band from 0.999 to 1.001, so the code is not that of a
    // maximum that is too small.
    EXPECT_EQ(r.code, BTN_BEM_GEFUNDEN);
    EXPECT_EQ(r.bewehrungsfaktor, 1.0);
    // Minimum above the maximum: one check at the minimum.
    const double u[4] = {2.0, 1.0, 0.0, 1.0};
    Calc_BTN_Querschnitt_Bemessung(q, gross, u, nullptr, &r);
    EXPECT_EQ(r.bewehrungsfaktor, 2.0);
}

TEST_F(Bemessung, SafetyFactorOfDin1045) {
    double g = 0.0;
    BTN_Dehnungsextrema x;
    // Compression only: 2.1.
    const BTN_Dehnungsebene druck{0.0, -1.0, 0.0};
    // A steel strain of -1 would give about 2.217 without the clamp.
    EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert(q, &druck, 0.0, &g, &x), 1);
    EXPECT_DOUBLE_EQ(g, 2.1);
    // 3 permille and more in the steel: 1.75.
    const BTN_Dehnungsebene zug{0.0, 3.0, 0.0};
    Calc_BTN_Sicherheitsbeiwert(q, &zug, 0.0, &g, nullptr);
    EXPECT_DOUBLE_EQ(g, 1.75);
    const BTN_Dehnungsebene mitte{0.0, 1.5, 0.0};
    // A negative gamma selects the strain-dependent factor just as 0 does.
    Calc_BTN_Sicherheitsbeiwert(q, &mitte, -1.0, &g, nullptr);
    EXPECT_NEAR(g, 2.1 - 0.175, 1e-12);
    // A given factor stands.
    Calc_BTN_Sicherheitsbeiwert(q, &zug, 1.5, &g, nullptr);
    EXPECT_EQ(g, 1.5);
    // The missing section is detected before the shortcut for a given gamma.
    EXPECT_EQ(Calc_BTN_Sicherheitsbeiwert(nullptr, &zug, 1.5, &g, nullptr), 0);
}

TEST_F(Bemessung, DesignWithTheStrainDependentFactor) {
    // Under centric compression the factor is 2.1.
    const double L[3] = {-1500, 0, 0};
    const double v[4] = {0.0, 10.0, 0.0, 0.0};
    BTN_BemessungErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Bemessung(q, L, v, nullptr, &r), 1);
    EXPECT_EQ(r.code, BTN_BEM_GEFUNDEN);
    // The loads are raised by gamma: (2.1 * 1500 - 2625) / 840 = 0.625.
    EXPECT_NEAR(r.bewehrungsfaktor, (2.1 * 1500 - beton) / stahl, 1e-2);
}

TEST(BemessungBiegung, SinglyReinforcedRectangle) {
    // This test has no fixture, so it resets the shared context itself, before and after.
    Reset_BTN_Kontext();
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double ys[1] = {0.0}, zs[1] = {-0.2}, as[1] = {1e-3};
    BTN_Querschnitt* q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 1, ys, zs, as, linie("B25"), linie("BSt 500 SA"));
    const double an[2] = {1.0, 1.0};
    Set_BTN_Querschnittsgruppe_Zusatz(Get_BTN_Querschnitt_Gruppe(q, 1), an, nullptr);
    // Concrete at -3.5 permille (17/21, 99/238), bar yielding below 25 permille.
    const double c = 99.0 / 238.0 / (17.0 / 21.0 * 0.3 * 17500.0);
    // Smaller root of Fs * (0.45 - c * Fs) = 120, where 0.45 is the distance from the compressed
    // edge to the bar and c * Fs is the depth of the concrete resultant. Fs comes to about 284.
    const double Fs = (0.45 - std::sqrt(0.45 * 0.45 - 4 * c * 120.0)) / (2 * c);
    const double L[3] = {0, -120, 0};
    const double v[4] = {0.0, 5.0, 0.0, 1.0};
    BTN_BemessungErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Bemessung(q, L, v, nullptr, &r), 1);
    EXPECT_EQ(r.code, BTN_BEM_GEFUNDEN);
    // The bar of area 1e-3 yields at 500, so the factor is about 0.57.
    EXPECT_NEAR(r.bewehrungsfaktor, Fs / 500.0, 5e-3);
    Destroy_BTN_Querschnitt(q);
    Reset_BTN_Kontext();
}

TEST_F(Bemessung, MissingArguments) {
    BTN_BemessungErgebnis r;
    const double L[3] = {-1000, 0, 0};
    EXPECT_EQ(Calc_BTN_Querschnitt_Bemessung(q, L, nullptr, nullptr, &r), 0);
    // The status is set to 1 before the arguments are checked, so a refused call does not look
    // like a success.
    EXPECT_EQ(r.traglast.status, 1);
}

}  // namespace
