// The bearing-capacity coefficients of DIN 4017 worked by hand: the factor table, shape and
// inclination factors, the failure-body depth and the five-degree rule of the mean friction angle.
#include "boden/grundbruchbeiwerte.h"

#include <cmath>

#include <gtest/gtest.h>

TEST(GrundbruchBeiwerte, TableInterpolatesAndExtrapolates) {
    EXPECT_DOUBLE_EQ(GrundbruchBeiwert(30.0, GRUNDBRUCH_NC), 30.0);
    EXPECT_DOUBLE_EQ(GrundbruchBeiwert(30.0, GRUNDBRUCH_ND), 18.0);
    EXPECT_DOUBLE_EQ(GrundbruchBeiwert(30.0, GRUNDBRUCH_NB), 10.0);
    EXPECT_NEAR(GrundbruchBeiwert(31.0, GRUNDBRUCH_ND), 20.8, 1e-12);
    EXPECT_NEAR(GrundbruchBeiwert(45.0, GRUNDBRUCH_NC), 123.0, 1e-9);
    EXPECT_NEAR(GrundbruchBeiwert(45.0, GRUNDBRUCH_ND), 120.0, 1e-9);
    EXPECT_NEAR(GrundbruchBeiwert(45.0, GRUNDBRUCH_NB), 113.0, 1e-9);
}

TEST(GrundbruchBeiwerte, ShapeFactors) {
    double c, d, b;
    _GrundbruchFormbeiwerte(&c, &d, &b, 4.0, 2.0, 30.0, 18.0);
    EXPECT_NEAR(d, 1.25, 1e-12);
    EXPECT_NEAR(b, 0.85, 1e-12);
    EXPECT_NEAR(c, 21.5 / 17.0, 1e-12);
    _GrundbruchFormbeiwerte(&c, &d, &b, 4.0, 2.0, 0.0, 1.0);
    EXPECT_NEAR(c, 1.1, 1e-12);
    _GrundbruchFormbeiwerte(&c, &d, &b, 0.0, 2.0, 30.0, 18.0);
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(b, 1.0);
}

TEST(GrundbruchBeiwerte, InclinationAcrossTheWidth) {
    struct Fall {
        double phi, c, H, V, A;
        int rc;
        double iD, iB, iC;
    } faelle[] = {
        {30.0, 0.0, 20.0, 100.0, 4.0, 0, std::pow(0.86, 3), 0.512, 0.0},
        {0.0, 20.0, 40.0, 0.0, 4.0, 0, 1.0, 0.0, (1.0 + std::sqrt(0.5)) / 2.0},
        {0.0, 20.0, 100.0, 0.0, 4.0, 2, 1.0, 0.0, 0.0},
        {0.0, 0.0, 10.0, 100.0, 4.0, 1, 0.0, 0.0, 0.0},
        {-5.0, 10.0, 10.0, 100.0, 4.0, 1, 0.0, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        double d = -9, b = -9, c = -9;
        EXPECT_EQ(_GrundbruchLastneigung(&d, &b, &c, f.phi, f.c, f.H, f.V, f.A), f.rc) << f.phi;
        EXPECT_NEAR(d, f.iD, 1e-12);
        EXPECT_NEAR(b, f.iB, 1e-12);
        EXPECT_NEAR(c, f.iC, 1e-4);
    }
    double d, b, c;
    ASSERT_EQ(_GrundbruchLastneigung(&d, &b, &c, 30.0, 10.0, 20.0, 100.0, 4.0), 0);
    EXPECT_NEAR(c, (d * 18.0 - 1.0) / 17.0, 1e-12);
}

TEST(GrundbruchBeiwerte, InclinationAlongTheLengthInterpolatesOnTheSideRatio) {
    double dQ, bQ, cQ;
    _GrundbruchLastneigung(&dQ, &bQ, &cQ, 30.0, 0.0, 20.0, 100.0, 4.0);
    double d = 0, b = 0, c = 0;
    ASSERT_EQ(GrundbruchLastneigungParallel(&d, &b, &c, 30.0, 0.0, 20.0, 100.0, 4.0, 2.5), 0);
    EXPECT_NEAR(d, 0.8, 1e-12);
    EXPECT_NEAR(b, 0.8, 1e-12);
    ASSERT_EQ(GrundbruchLastneigungParallel(&d, &b, &c, 30.0, 0.0, 20.0, 100.0, 4.0, 1.5), 0);
    EXPECT_NEAR(d, (dQ + 0.8) / 2.0, 1e-12);
    EXPECT_NEAR(b, (bQ + 0.8) / 2.0, 1e-12);
    d = b = c = 7.0;
    EXPECT_EQ(GrundbruchLastneigungParallel(&d, &b, &c, 0.0, 0.0, 20.0, 100.0, 4.0, 2.5), 1);
    EXPECT_EQ(d, 7.0);
}

TEST(GrundbruchBeiwerte, BaseInclination) {
    EXPECT_NEAR(GrundbruchSohlneigung(10.0, 30.0), 0.7712, 5e-5);
    EXPECT_EQ(GrundbruchSohlneigung(0.0, 30.0), 1.0);
}

TEST(GrundbruchBeiwerte, FailureBodyDepth) {
    std::vector<double> d = {10.0}, phi = {30.0};
    double phiM = 0;
    EXPECT_NEAR(GrundbruchGleitscholleProfil(&phiM, 2.0, 0.0, 100.0, 1.0, &d, phi), 3.171, 5e-4);
    EXPECT_NEAR(phiM, 30.0, 1e-9);
    EXPECT_NEAR(GrundbruchGleitscholleProfil(&phiM, 2.0, 20.0, 100.0, 1.0, &d, phi), 2.092, 5e-4);
    // A body reaching 3 m below a profile of 2.5 m thickens the last sublayer by 1.5 m.
    std::vector<double> d2 = {1.0, 1.5}, phi2 = {30.0, 30.0};
    const double ds = GrundbruchGleitscholleProfil(&phiM, 2.0, 0.0, 100.0, 3.0 - 3.171, &d2, phi2);
    EXPECT_NEAR(ds, 3.171, 5e-4);
    EXPECT_NEAR(d2[1], 1.5 + (3.0 - 2.5) + 1.0, 1e-3);
    std::vector<double> leer;
    EXPECT_EQ(GrundbruchGleitscholleProfil(&phiM, 2.0, 0.0, 100.0, 1.0, &leer, leer), 0.0);
}

// Layered soil below the base: the weighted mean of phi holds only while no layer within the
// failure depth differs from it by more than 5 degrees (DIN 4017).  Base at t = 1 m, b' = 2 m,
// vertical load.
//   Sand phi 35 down to 1.5 m, then clay phi 25: whatever the mean over the body, one of the two
//   layers lies more than 5 degrees from it (both lie within 5 degrees only of a mean of exactly
//   30, which a body reaching 0.5 m into the sand and ~2.7 m into the clay does not give), so the
//   smaller angle 25 is taken, with its own depth
//   d_s = b*sin(45 + 25/2)*exp((45 + 25/2)*tan 25) = 2*0.84339*exp(1.00356*0.46631) = 2.693 m.
//   Sand phi 32.5 over sand phi 30: 2.5 degrees apart, the mean stays (between 30 and 32.5).
TEST(GrundbruchBeiwerte, MeanFrictionAngleOnlyWithinFiveDegrees) {
    double phiM = 0;
    bool kleinster = false;
    std::vector<double> d = {1.5, 20.0}, phi = {35.0, 25.0};
    EXPECT_NEAR(GrundbruchGleitscholleProfil(&phiM, 2.0, 0.0, 100.0, 1.0, &d, phi, &kleinster), 2.693, 5e-4);
    EXPECT_NEAR(phiM, 25.0, 1e-9);
    EXPECT_TRUE(kleinster);
    std::vector<double> d2 = {1.5, 20.0}, phi2 = {32.5, 30.0};
    const double ds = GrundbruchGleitscholleProfil(&phiM, 2.0, 0.0, 100.0, 1.0, &d2, phi2, &kleinster);
    EXPECT_FALSE(kleinster);
    EXPECT_GT(phiM, 30.0);
    EXPECT_LT(phiM, 32.5);
    // The mean is the thickness-weighted one over the body: 0.5 m at 32.5, the rest at 30.
    EXPECT_NEAR(phiM, (0.5 * 32.5 + (ds - 0.5) * 30.0) / ds, 0.02);
}

// The bearing-capacity factors of DIN 4017 (2006) in closed form at three friction angles:
//   N_d0 = tan²(45° + phi/2)·e^(pi·tan phi), N_b0 = (N_d0 - 1)·tan phi, N_c0 = (N_d0 - 1)/tan phi.
//   phi = 20°:   tan 55° ² = 2.03961, e^(pi·0.363970) = 3.13756: N_d0 = 6.3994,
//                N_b0 = 5.3994·0.363970 = 1.9652, N_c0 = 5.3994/0.363970 = 14.8347;
//   phi = 32.5°: tan 61.25° ² = 3.32245, e^(pi·0.637070) = 7.39952: N_d0 = 24.5845,
//                N_b0 = 23.5845·0.637070 = 15.0250, N_c0 = 37.0203
//                (the 1979 table, interpolated as before, gave 25.00 and 15.00);
//   phi = 40°:   tan 65° ² = 4.59891, e^(pi·0.839100) = 13.95879: N_d0 = 64.1952,
//                N_b0 = 63.1952·0.839100 = 53.0271, N_c0 = 75.3131.
//   phi = 0:     N_c0 = pi + 2 = 5.1416, N_d0 = 1, N_b0 = 0.
TEST(GrundbruchBeiwerte, ClosedFormsOf2006AtThreeFrictionAngles) {
    struct Fall {
        double phi, Nd, Nb, Nc;
    } faelle[] = {
        {20.0, 6.3994, 1.9652, 14.8347},
        {32.5, 24.5845, 15.0250, 37.0203},
        {40.0, 64.1952, 53.0271, 75.3131},
        {0.0, 1.0, 0.0, 5.1416},
    };
    for (const Fall& f : faelle) {
        EXPECT_NEAR(GrundbruchBeiwert2006(f.phi, GRUNDBRUCH_ND), f.Nd, 5e-4) << f.phi;
        EXPECT_NEAR(GrundbruchBeiwert2006(f.phi, GRUNDBRUCH_NB), f.Nb, 5e-4) << f.phi;
        EXPECT_NEAR(GrundbruchBeiwert2006(f.phi, GRUNDBRUCH_NC), f.Nc, 5e-4) << f.phi;
    }
}

// The exponent m of DIN 4017 (2006), Tab. 3: a' = 3 m, b' = 2 m (a'/b' = 1.5):
//   m_a = (2 + 1.5)/(1 + 1.5) = 1.4 (load along a'), m_b = (2 + 2/3)/(1 + 2/3) = 1.6 (across b');
//   at omega = 45° m = 1.4·0.5 + 1.6·0.5 = 1.5; a strip across its width m = 2.
TEST(GrundbruchBeiwerte, InclinationExponentOfTheShape) {
    EXPECT_NEAR(GrundbruchNeigungsexponent(3.0, 2.0, 0.0), 1.4, 1e-12);
    EXPECT_NEAR(GrundbruchNeigungsexponent(3.0, 2.0, 90.0), 1.6, 1e-12);
    EXPECT_NEAR(GrundbruchNeigungsexponent(3.0, 2.0, 45.0), 1.5, 1e-12);
    EXPECT_NEAR(GrundbruchNeigungsexponent(0.0, 2.0, 90.0), 2.0, 1e-12);
}

// Inclination factors of DIN 4017 (2006), Tab. 3, worked by hand:
//   phi = 30°, c = 0, H/V = 25/100, m = 1.6: i_d = 0.75^1.6 = 0.63110, i_b = 0.75^2.6 = 0.47332
//     (the 1979 formulas gave (1 - 0.7·0.25)³ = 0.56152 and 0.75³ = 0.42188);
//   the same load on a strip, m = 2: i_d = 0.5625, i_b = 0.421875;
//   phi = 30°, c = 10, A' = 6 m², V = 100, H = 25: V + A'·c·cot 30° = 100 + 103.923 = 203.923,
//     1 - 25/203.923 = 0.877405, i_d = 0.877405^1.6 = 0.81119, i_b = 0.877405^2.6 = 0.71174,
//     i_c = (i_d·N_d0 - 1)/(N_d0 - 1) = (0.81119·18.4011 - 1)/17.4011 = 0.80033;
//   phi = 0, c = 20, A' = 4 m², H = 40: i_d = 1, i_c = 0.5 + 0.5·sqrt(1 - 0.5) = 0.85355.
TEST(GrundbruchBeiwerte, InclinationAfterTable3Of2006) {
    struct Fall {
        double phi, c, H, V, A, m;
        double iD, iB, iC;
    } faelle[] = {
        {30.0, 0.0, 25.0, 100.0, 6.0, 1.6, 0.63110, 0.47332, 0.0},
        {30.0, 0.0, 25.0, 100.0, 2.0, 2.0, 0.5625, 0.421875, 0.0},
        {30.0, 10.0, 25.0, 100.0, 6.0, 1.6, 0.81119, 0.71174, 0.80033},
        {0.0, 20.0, 40.0, 0.0, 4.0, 1.6, 1.0, 0.0, 0.85355},
    };
    for (const Fall& f : faelle) {
        double d = -9, b = -9, c = -9;
        EXPECT_EQ(GrundbruchLastneigung2006(&d, &b, &c, f.phi, f.c, f.H, f.V, f.A, f.m), 0) << f.phi << " " << f.c;
        EXPECT_NEAR(d, f.iD, 5e-5) << f.phi << " " << f.c;
        EXPECT_NEAR(b, f.iB, 5e-5) << f.phi << " " << f.c;
        EXPECT_NEAR(c, f.iC, 5e-5) << f.phi << " " << f.c;
    }
}

// A horizontal load at or above V (c = 0) leaves 1 - H/V <= 0: the 1979 cube was negative
// ((1 - 1.2)³ = -0.008) and the 2006 power is not defined.  Neither edition gives a negative factor:
// every factor is 0 and the code says the load is too inclined.
TEST(GrundbruchBeiwerte, AnInclinationFactorIsNeverNegative) {
    for (double H : {100.0, 120.0}) {
        double d = -9, b = -9, c = -9;
        EXPECT_EQ(_GrundbruchLastneigung(&d, &b, &c, 30.0, 0.0, H, 100.0, 4.0), GRUNDBRUCH_ZU_GENEIGT) << H;
        EXPECT_EQ(d, 0.0);
        EXPECT_EQ(b, 0.0);
        EXPECT_EQ(c, 0.0);
        d = b = c = -9;
        EXPECT_EQ(GrundbruchLastneigung2006(&d, &b, &c, 30.0, 0.0, H, 100.0, 4.0, 1.6), GRUNDBRUCH_ZU_GENEIGT) << H;
        EXPECT_EQ(d, 0.0);
        EXPECT_EQ(b, 0.0);
        EXPECT_EQ(c, 0.0);
    }
}
