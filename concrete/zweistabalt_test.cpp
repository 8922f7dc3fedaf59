// The alternative two-bar strategy: tension shared by statics, a small eccentricity worked by
// hand for plain concrete, bending as in the standard strategy, and the switch between the two.
#include <cmath>

#include <gtest/gtest.h>

#include "concrete/biegebem.h"
#include "concrete/biegezustand.h"
#include "concrete/zweistab.h"
#include "platform/modulereset.h"

namespace {

BiegeKontext Kontext() {
    BiegeKontext k;
    InitBIEGEQUERSCHNITT(&k.qs);
    return k;
}

// A tensile force between the bars is shared by statics, exactly as the standard strategy does.
TEST(ZweiStabAlt, TensionBetweenTheBarsByStatics) {
    BiegeKontext k = Kontext(), k2 = Kontext();
    BIEGEERGEBNIS e{}, s{};
    const double mitte = 0.5 * (0.03 + 0.16);
    ASSERT_EQ(BiegeBemZweiStaebeAlt(k, &e, 100.0, 100.0 * (mitte - 0.1), 1.5), 0);
    ASSERT_EQ(BiegeBemZweiStaebe(k2, &s, 100.0, 100.0 * (mitte - 0.1), 1.5), 0);
    EXPECT_EQ(e.AsOben, s.AsOben);
    EXPECT_EQ(e.AsUnten, s.AsUnten);
    EXPECT_EQ(e.epsOben, s.epsOben);
    EXPECT_EQ(e.gamma, 1.5);
}

// A compressive force with a small moment that the plain concrete carries with the factor needs
// no steel: both areas 0 and the load factor of the plain section.
// By hand: 1.0 x 0.40 m, f_c = 17.5 MN/m2 on the parabola-rectangle (2 / 3.5 per mille), no
// concrete tension; N = -1000 kN with M = 20 kNm, e = 0.02 m. The failure state lies in the
// fully compressed range, where the strain line turns about -2 per mille at 3/7 h = 0.1714 m
// below the top. Integrating the stresses over the depth along those lines, M_R / N_R = -0.02 at
// a top strain of -3.204 per mille (bottom -0.396 per mille) with N_R = -6140.4 kN: the load
// factor is 6.140 (without the moment it would be 0.40 * 17500 / 1000 = 7.0). The search stops
// when the resultant's direction is within 0.0004 of the load's, which here is worth about
// 0.02 of the factor.
TEST(ZweiStabAlt, PlainConcreteCarriesASmallEccentricity) {
    BiegeKontext k = Kontext();
    k.qs.h = 0.4;
    k.qs.zu[0] = 0.4;
    k.qs.zs = 0.2;
    k.qs.zBewOben = 0.04;
    k.qs.zBewUnten = 0.36;
    k.qs.nSchichten = 1;
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemZweiStaebeAlt(k, &e, -1000.0, 20.0, 0.0), 0);
    EXPECT_EQ(e.AsOben, 0.0);
    EXPECT_EQ(e.AsUnten, 0.0);
    EXPECT_EQ(e.AsGesamt, 0.0);
    EXPECT_GE(e.gamma, 2.1);
    EXPECT_NEAR(e.gamma, 6.140, 0.02);
    EXPECT_NEAR(e.epsOben, -0.003204, 2e-5);
    EXPECT_NEAR(e.epsUnten, -0.000396, 2e-5);
}

// Bending: the least steel along the boundary is the tension steel the standard strategy finds,
// and the areas balance the design action.
TEST(ZweiStabAlt, BendingAgreesWithTheStandardStrategy) {
    const double faelle[][2] = {{0.0, 40.0}, {0.0, -40.0}, {-200.0, 50.0}};
    for (const auto& f : faelle) {
        BiegeKontext k = Kontext(), k2 = Kontext();
        BIEGEERGEBNIS e{}, s{};
        ASSERT_EQ(BiegeBemZweiStaebeAlt(k, &e, f[0], f[1], 1.5), 0) << f[1];
        ASSERT_EQ(BiegeBemZweiStaebe(k2, &s, f[0], f[1], 1.5), 0) << f[1];
        EXPECT_NEAR(e.AsGesamt, s.AsGesamt, 0.01 * s.AsGesamt) << f[0] << " " << f[1];
        double NR, MR;
        SchnittkraefteZweiStaebe(&k.qs, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 0, &NR, &MR);
        EXPECT_NEAR(NR, 1.5 * f[0], 1e-3);
        EXPECT_NEAR(MR, 1.5 * f[1], 1e-3);
    }
}

// The switch, 0 from the start, sends the two-bar procedure to the alternative strategy.
TEST(ZweiStabAlt, TheSwitchChoosesTheStrategy) {
    talp::resetAllModuleState();
    EXPECT_EQ(ZweiStabStrategie(), 0);
    BiegeKontext k = Kontext();
    BIEGEERGEBNIS standard{}, alt{};
    ASSERT_EQ(BiegeBemZweiStabVerfahren(k, k.qs, 0.0, 40.0, 1.5, 0, &standard), 0);
    SetZweiStabStrategie(1);
    ASSERT_EQ(BiegeBemZweiStabVerfahren(k, k.qs, 0.0, 40.0, 1.5, 0, &alt), 0);
    talp::resetAllModuleState();
    EXPECT_EQ(ZweiStabStrategie(), 0);
    EXPECT_NEAR(alt.AsGesamt, standard.AsGesamt, 0.01 * standard.AsGesamt);
    EXPECT_NE(alt.epsOben, standard.epsOben);  // a state of the walk, not of the strain iteration
}

}  // namespace
