// Section values of the simple shapes, normal stress with both second moments, and the shear
// stress course of a rectangle, a T and a ring.
#include "masque/qwerte.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

TEST(QuerschnittswerteEinfach, Shapes) {
    double A, Iy, zs, Iz, r;
    EXPECT_EQ(QuerschnittswerteEinfach(0, 30, 20, 0, 0, 0, 0, &A, &Iy, &zs, &Iz, &r), 1);
    EXPECT_DOUBLE_EQ(A, 600);
    EXPECT_DOUBLE_EQ(zs, 15);
    EXPECT_DOUBLE_EQ(Iy, 45000);
    EXPECT_DOUBLE_EQ(Iz, 20000);
    EXPECT_EQ(r, 0.0);
    // A T whose web is as wide as its flange is the rectangle.
    QuerschnittswerteEinfach(1, 30, 20, 8, 20, 0, 0, &A, &Iy, &zs, &Iz, &r);
    EXPECT_DOUBLE_EQ(A, 600);
    EXPECT_DOUBLE_EQ(zs, 15);
    EXPECT_NEAR(Iy, 45000, 1e-9);
    EXPECT_NEAR(Iz, 20000, 1e-9);
    // T: flange 60 x 10 over a web 20 x 40.
    QuerschnittswerteEinfach(1, 50, 20, 10, 60, 0, 0, &A, &Iy, &zs, &Iz, &r);
    EXPECT_DOUBLE_EQ(A, 1400);
    EXPECT_NEAR(zs, (600 * 5 + 800 * 30) / 1400.0, 1e-12);
    // I with equal flanges is symmetric.
    QuerschnittswerteEinfach(2, 50, 10, 8, 30, 8, 30, &A, &Iy, &zs, &Iz, &r);
    EXPECT_NEAR(zs, 25, 1e-12);
    // Ring of radii 10 and 6.
    QuerschnittswerteEinfach(3, 10, 0, 6, 0, 0, 0, &A, &Iy, &zs, &Iz, &r);
    EXPECT_NEAR(A, std::numbers::pi * 64, 1e-9);
    EXPECT_NEAR(Iy, std::numbers::pi / 4 * (10000 - 1296), 1e-6);
    EXPECT_EQ(zs, 10);
    // None, unknown kinds, shapes without area.
    A = 5;
    EXPECT_EQ(QuerschnittswerteEinfach(4, 30, 20, 0, 0, 0, 0, &A, &Iy, &zs, &Iz, &r), 0);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(QuerschnittswerteEinfach(7, 30, 20, 0, 0, 0, 0, &A, &Iy, &zs, &Iz, &r), 1);
    EXPECT_EQ(A, 0.0);
    EXPECT_EQ(QuerschnittswerteEinfach(0, -30, 20, 0, 0, 0, 0, &A, &Iy, &zs, &Iz, &r), 1);
    EXPECT_EQ(A, 0.0);
}

TEST(QuerschnittswerteEinfach, NormalStressUsesBothSecondMoments) {
    // Rectangle 30 high, 20 wide: M2 acts with Iz = 20000, M1 with Iy = 45000.
    double s = 0;
    EXPECT_EQ(SpannungEinfach(0, 30, 20, 0, 0, 0, 0, 60, 0, 2, 10, 15, &s), 1);
    EXPECT_NEAR(s, 10 * 60 / 600.0 - 1000 * 10 * 2 / 20000.0, 1e-12);
    SpannungEinfach(0, 30, 20, 0, 0, 0, 0, 0, 3, 0, 0, 30, &s);
    EXPECT_NEAR(s, 1000 * 15 * 3 / 45000.0, 1e-12);
    EXPECT_EQ(SpannungEinfach(4, 30, 20, 0, 0, 0, 0, 60, 0, 2, 10, 15, &s), 0);
}

TEST(Schubspannungsverlauf, RectangleTAndRing) {
    double s1, s2, t, sum;
    // Rectangle: tau max = 1.5 V / A (times 10 for kN and cm to MN/m²).
    EXPECT_EQ(Schubspannungsverlauf(0, 30, 20, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &t, &sum), 1);
    EXPECT_NEAR(t, 15 * 100 / 600.0, 1e-12);
    EXPECT_NEAR(s1, t, 1e-12);
    EXPECT_NEAR(s2, -t, 1e-12);
    EXPECT_NEAR(sum, 2 * t, 1e-12);
    // Bending only: the principal stresses are the edge stresses.
    Schubspannungsverlauf(0, 30, 20, 0, 0, 0, 0, 0, 10, 0, &s1, &s2, &t, &sum);
    EXPECT_NEAR(s1, 1000 * 10 * 15 / 45000.0, 1e-12);
    EXPECT_NEAR(s2, -1000 * 10 * 15 / 45000.0, 1e-12);
    EXPECT_EQ(t, 0.0);
    // T: the web carries the largest shear stress at the centroid depth.
    Schubspannungsverlauf(1, 50, 20, 10, 60, 0, 0, 0, 0, 100, &s1, &s2, &t, &sum);
    EXPECT_GT(t, 0.0);
    // Thin-walled ring of radii 10 and 9: tau max = 2 V / A at the centroid.
    Schubspannungsverlauf(3, 10, 0, 9, 0, 0, 0, 0, 0, 100, &s1, &s2, &t, &sum);
    EXPECT_NEAR(t, 20 * 100 / (std::numbers::pi * 19), 1e-9);
    // Full circle of radius 10: 4/3 V / A.
    Schubspannungsverlauf(3, 10, 0, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &t, &sum);
    EXPECT_NEAR(t, 15 * 100 / (std::numbers::pi * 100), 1e-9);
    // Nothing acting: all zero.
    Schubspannungsverlauf(0, 30, 20, 0, 0, 0, 0, 0, 0, 0, &s1, &s2, &t, &sum);
    EXPECT_EQ(s1, 0.0);
    EXPECT_EQ(s2, 0.0);
    EXPECT_EQ(t, 0.0);
    EXPECT_EQ(sum, 0.0);
    EXPECT_EQ(Schubspannungsverlauf(4, 30, 20, 0, 0, 0, 0, 0, 0, 100, &s1, &s2, &t, &sum), 0);
    EXPECT_EQ(t, 0.0);
}

}  // namespace
