// Values per design code.
#include "material/normwerte.h"

#include <cmath>

#include <gtest/gtest.h>

#include "nad/inadec2.h"

namespace {

// Calls the norm functions directly with a fixed code, grade, strength and density and compares
// the results with table constants or with the formula written out. The tests need no fixture and
// share nothing; output variables live inside each test and are reused from call to call. Where a
// function can read its output argument or leave it alone, the value set beforehand is part of the
// check, so the order of the lines counts. Most cases sit on a boundary: between two classes, at a
// formula switch, or just past the last grade.
TEST(Normwerte, PartialFactorsPerCode) {
    double gc = 7.0, gs = 7.0;
    GammaFaktorenNorm(1, 60.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5 / 0.98);
    EXPECT_DOUBLE_EQ(gs, 1.15);
    GammaFaktorenNorm(1, 40.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.5);
    GammaFaktorenNorm(1, 40.0, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.3);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    // Situation 2 reads the factors passed in, so both are set first. With 1.1 - 60 / 500 = 0.98
    // the concrete factor becomes 1.4 / 0.98 = 1.4286, while the steel factor stays 1.2.
    gc = 1.4;
    gs = 1.2;
    GammaFaktorenNorm(1, 60.0, 2, &gc, &gs, nullptr);  // user factors, concrete raised
    EXPECT_DOUBLE_EQ(gc, 1.4 / 0.98);
    EXPECT_DOUBLE_EQ(gs, 1.2);
    GammaFaktorenNorm(0, 40.0, 0, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    GammaFaktorenNorm(4, 40.0, 1, &gc, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gc, 1.2);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    NAD_EC2 ec2;
    Init_NAD_EC2_Norm(4, &ec2);
    // With a record passed in, its entries replace the built-in factors: situation 1 gives
    // gamma_c[3] instead of 1.2, and situation 0 gives gamma_s[0] instead of a fixed value.
    ec2.gamma_c[3] = 1.25;
    ec2.gamma_s[0] = 1.1;
    GammaFaktorenNorm(4, 40.0, 1, &gc, &gs, &ec2);
    EXPECT_DOUBLE_EQ(gc, 1.25);
    GammaFaktorenNorm(4, 40.0, 0, &gc, &gs, &ec2);
    EXPECT_DOUBLE_EQ(gs, 1.1);
    // 1.1 - 600 / 500 = -0.1 would turn the quotient negative; the expected result is 1.0.
    GammaFaktorenNorm(1, 600.0, 0, &gc, &gs, nullptr);  // r below 0.001
    EXPECT_DOUBLE_EQ(gc, 1.0);
    EXPECT_DOUBLE_EQ(GammaFaktorHochfest(0, 60.0, 1.5), 1.8 / 0.98);
    EXPECT_DOUBLE_EQ(GammaFaktorHochfest(2, 30.0, 1.5), 1.8);
    EXPECT_DOUBLE_EQ(GammaFaktorHochfest(5, 30.0, 1.5), 1.0);
}

TEST(Normwerte, ClassPositionsAndStrengths) {
    EXPECT_EQ(KlassenPosition(27.8), 19);
    // The search goes by table order, not by nearness: 26 takes the row of strength 30 at position
    // 4, although the row of 27.8 at position 19 is closer.
    EXPECT_EQ(KlassenPosition(26.0), 4);
    EXPECT_EQ(KlassenPosition(200.0), 24);
    EXPECT_EQ(AltKlassenIndex(25.0), 1);
    EXPECT_EQ(AltKlassenIndex(30.0), 2);
    EXPECT_EQ(AltKlassenIndex(60.0), 5);
    EXPECT_DOUBLE_EQ(FckBetonklasse(1, 2), 28.0);
    EXPECT_DOUBLE_EQ(FckBetonklasse(1, 24), 27.8);
    EXPECT_DOUBLE_EQ(FckBetonklasse(1, 30), 0.0);
    EXPECT_DOUBLE_EQ(FckBetonklasse(0, 2), 35.0);
    EXPECT_DOUBLE_EQ(FckBetonklasse(0, 8), 0.0);
    EXPECT_DOUBLE_EQ(TauRdBetonklasse(25, 30.0), 0.28);
    EXPECT_DOUBLE_EQ(TauRdBetonklasse(8, 27.0), 0.27);
}

TEST(Normwerte, MeanStrengthWithTheLightweightIncrementOfTheEurocode) {
    EXPECT_DOUBLE_EQ(Fcm_Norm(1, 25.0, 2200.0), 33.0);
    EXPECT_DOUBLE_EQ(Fcm_Norm(0, 25.0, 2200.0), 30.0);
    EXPECT_DOUBLE_EQ(Fcm_Norm(4, 10.0, 2200.0), 10.0);
    // Lightweight below 20: the increment of 5 at 12 up to 8 at 20 is added to fck.
    EXPECT_DOUBLE_EQ(Fcm_Norm(4, 12.0, 1800.0), 17.0);
    // The increment at 16 is 6, not the 6.5 that a straight line from 5 to 8 would give.
    EXPECT_DOUBLE_EQ(Fcm_Norm(4, 16.0, 1800.0), 22.0);
    EXPECT_DOUBLE_EQ(Fcm_Norm(-1, 16.0, 1800.0), 22.0);
    EXPECT_DOUBLE_EQ(Fcm_Norm(4, 20.0, 1800.0), 28.0);
}

TEST(Normwerte, StrainsOfTheEurocodeAndTheClassTable) {
    double ecu = 0.0;
    // For fck 70 the terms are 70 - 50 = 20 and (90 - 70) / 100 = 0.2, which gives about -2.416
    // and -2.656.
    EXPECT_NEAR(EpsC2_Norm(4, 16, 70.0, 2200.0, &ecu), -(2.0 + 0.085 * std::pow(20.0, 0.53)), 1e-12);
    EXPECT_NEAR(ecu, -(2.6 + 35.0 * std::pow(0.2, 4)), 1e-12);
    EXPECT_NEAR(EpsC2_Norm(4, 16, 70.0, 2200.0, nullptr), -2.416, 0.001);
    // Lightweight: the ultimate strain scaled by eta1, never below the strain at the strength.
    const double e2 = EpsC2_Norm(4, 16, 70.0, 1600.0, &ecu);
    // Strains are negative, so std::min picks the larger magnitude. Here eta1 = 0.4 + 0.6 * 1600 /
    // 2200 = 0.836 scales -2.656 to -2.221.
    EXPECT_NEAR(ecu, std::min(-(2.6 + 35.0 * std::pow(0.2, 4)) * (0.4 + 0.6 * 1600.0 / 2200.0), e2), 1e-12);
    EXPECT_LE(std::fabs(e2), std::fabs(ecu));
    EpsC3_Norm(4, 15, 60.0, 2200.0, &ecu);
    EXPECT_NEAR(ecu, -(2.6 + 35.0 * std::pow(0.3, 4)), 1e-12);
    EXPECT_DOUBLE_EQ(EpsC2_Norm(1, 14, 55.0, 2200.0, &ecu), -2.03);
    EXPECT_DOUBLE_EQ(ecu, -3.1);
    EXPECT_DOUBLE_EQ(EpsC3_Norm(1, 2, 28.0, 2200.0, &ecu), -1.35);
    EXPECT_DOUBLE_EQ(EpsC1_Norm(1, 8, 25.0, 2200.0, &ecu), -2.2);
    EXPECT_DOUBLE_EQ(EpsC1_Norm(0, 8, 25.0, 2200.0, &ecu), -2.0);
    EXPECT_DOUBLE_EQ(EpsC1_Norm(1, 30, 30.0, 2200.0, &ecu), -2.3);  // free grade by its fck
    EXPECT_NEAR(EpsC1_Norm(4, 8, 25.0, 2200.0, &ecu), -0.7 * std::pow(33.0, 0.31), 1e-12);
    EXPECT_DOUBLE_EQ(ecu, -3.5);
    EXPECT_DOUBLE_EQ(N_Norm(4, 16, 70.0), 1.4 + 23.4 * std::pow(0.2, 4));
    EXPECT_NEAR(N_Norm(4, 16, 70.0), 1.44, 0.005);
    EXPECT_DOUBLE_EQ(N_Norm(1, 15, 60.0), 1.9);
    // The index counts as well as fck: at the same strength of 60, an old class gives 2.0 where
    // index 15 gives 1.9.
    EXPECT_DOUBLE_EQ(N_Norm(1, 3, 60.0), 2.0);
}

TEST(Normwerte, ModuliAndTensileStrengths) {
    EXPECT_DOUBLE_EQ(Ecm_Norm(1, 8, 25.0, 2200.0, nullptr), (0.8 + 0.2 * 33.0 / 88.0) * 9500.0 * std::cbrt(33.0));
    double e0 = 0.0;
    // Code 2 applies no reduction, so both moduli are equal; code 1 above multiplies by 0.8 + 0.2
    // * 33 / 88 = 0.875.
    EXPECT_DOUBLE_EQ(Ecm_Norm(2, 8, 25.0, 2200.0, &e0), 9500.0 * std::cbrt(33.0));
    EXPECT_DOUBLE_EQ(e0, 9500.0 * std::cbrt(33.0));
    EXPECT_DOUBLE_EQ(Ecm_Norm(0, 7, 25.0, 2200.0, nullptr), 0.0);
    EXPECT_DOUBLE_EQ(Ecm_Norm(0, 1, 25.0, 2200.0, nullptr), 30000.0);
    EXPECT_NEAR(Ecm_Norm(4, 9, 30.0, 2200.0, nullptr), 32837.0, 1.0);
    EXPECT_DOUBLE_EQ(Ecm_Norm(3, 22, 18.8, 2200.0, nullptr), 29000.0);
    EXPECT_DOUBLE_EQ(Ec0m_Norm(1, 8, 25.0, 2200.0), 9500.0 * std::cbrt(33.0));
    // These two lines pin the formula switch between 54.8 and 54.9. The values jump there from
    // about 4.33 down to 4.21.
    EXPECT_DOUBLE_EQ(Fctm_Norm(1, 14, 54.9, 2200.0, 0.0), 2.12 * std::log(1.0 + 62.9 / 10.0));
    EXPECT_DOUBLE_EQ(Fctm_Norm(1, 14, 54.8, 2200.0, 0.0), 0.3 * std::pow(54.8, 2.0 / 3.0));
    EXPECT_DOUBLE_EQ(Fctm_Norm(0, 1, 25.0, 2200.0, 0.0), 0.25 * std::pow(25.0, 2.0 / 3.0));
    // Index 7 is no class of the old code, so the value passed in comes back.
    EXPECT_DOUBLE_EQ(Fctm_Norm(0, 7, 25.0, 2200.0, 1.23), 1.23);
    EXPECT_DOUBLE_EQ(Fctm_Norm(3, 20, 11.3, 2200.0, 0.0), 1.6);
    EXPECT_DOUBLE_EQ(Fctm_Norm(1, 8, 25.0, 1800.0, 0.0),
                     0.3 * std::pow(25.0, 2.0 / 3.0) * (0.4 + 0.6 * 1800.0 / 2200.0));
    EXPECT_DOUBLE_EQ(Fctm1575_Norm(1, 8, 25.0, 2200.0, 0.0), 1.575 * Fctm_Norm(1, 8, 25.0, 2200.0, 0.0));
    EXPECT_DOUBLE_EQ(AlphaI_Norm(1, 100.0), 1.0);
    EXPECT_DOUBLE_EQ(AlphaI_Norm(4, 33.0), 1.0);
    // The strain is negative and in per mille, hence the minus sign and the 0.001: 31000 * 2.2 /
    // 33 * 0.001 = 2.07.
    EXPECT_DOUBLE_EQ(SarginK_Norm(2, 8, 25.0, 2200.0, 33.0, 31000.0), -31000.0 * -2.2 / 33.0 * 0.001);
}

TEST(Normwerte, SteelGradesAndSmallValues) {
    EXPECT_DOUBLE_EQ(Fyk_Stahlsorte(9), 0.0);
    EXPECT_DOUBLE_EQ(Fyk_Stahlsorte(5), 870.0);
    // The -1 is a marker: grade 4 overwrites it with 50, while grade 9 returns fy itself and
    // leaves the marker standing.
    double eps = -1.0;
    EXPECT_DOUBLE_EQ(Ftk_Stahlsorte(4, 500.0, &eps), 540.0);
    EXPECT_DOUBLE_EQ(eps, 50.0);
    eps = -1.0;
    EXPECT_DOUBLE_EQ(Ftk_Stahlsorte(9, 500.0, &eps), 500.0);
    EXPECT_DOUBLE_EQ(eps, -1.0);
    EXPECT_DOUBLE_EQ(Es_Stahlsorte(0), 210000.0);
    EXPECT_DOUBLE_EQ(Es_Stahlsorte(5), 60000.0);
    EXPECT_DOUBLE_EQ(Grenzwert_Norm(0, 1), 2.6749687014126984);
    EXPECT_DOUBLE_EQ(Grenzwert_Norm(1, 1), 2.5);
    EXPECT_DOUBLE_EQ(StbWert24(0, 0, 5.0), 25.0);
    EXPECT_DOUBLE_EQ(StbWert24(1, 1, 50.0), 0.5);
    EXPECT_STREQ(BetonGueteName(8), " C25/30");
    EXPECT_STREQ(BetonGueteName(29), " Ö-B60");
    EXPECT_STREQ(StahlGueteName(6), " Gitterträger");
    EXPECT_STREQ(StahlGueteName(12), " frei");
}

}  // namespace
