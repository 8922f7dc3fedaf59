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
