// The design aids against their tables and rules worked by hand: Heft 240 strips, column-strip
// fractions, Tafel 2.8, the unreinforced height, the Heft 411 force, scales and the old d_st.
#include "foundation/rechnung/bemhilfen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

namespace {

struct AnteilFall {
    double r;
    double rand, zweiter, dritter, mitte;
};

TEST(Heft240, SharesInterpolateAndExtendBelowTheFirstRow) {
    const AnteilFall faelle[] = {
        {0.25, 0.085, 0.105, 0.14, 0.17},
        {0.05, 0.065, 0.10, 0.14, 0.195},
        {0.1, 0.07, 0.10, 0.14, 0.19},
        {0.3, 0.09, 0.11, 0.14, 0.16},
    };
    for (const auto& f : faelle) {
        double a[4];
        Heft240Anteile(f.r, a);
        SCOPED_TRACE(f.r);
        EXPECT_NEAR(a[0], f.rand, 1e-12);
        EXPECT_NEAR(a[1], f.zweiter, 1e-12);
        EXPECT_NEAR(a[2], f.dritter, 1e-12);
        EXPECT_NEAR(a[3], f.mitte, 1e-12);
        EXPECT_NEAR(2.0 * (a[0] + a[1] + a[2] + a[3]), 1.0, 1e-12);
    }
}

TEST(Heft240, CentredColumnGivesEightEqualStrips) {
    HEFT240_STREIFEN st;
    ASSERT_EQ(MomVertHeft240(3.0, 0.4, 1.5, 0.74, &st), 0);
    ASSERT_EQ(st.Anzahl, 8);
    for (int k = 0; k < 8; ++k) EXPECT_NEAR(st.Breite[k], 0.375, 1e-12);
    EXPECT_NEAR(st.Anteil[0], 0.07 + (0.4 / 3.0 - 0.1) * 0.1, 1e-12);  // 0.0733
    EXPECT_NEAR(st.Anteil[0], st.Anteil[7], 1e-12);
}

TEST(Heft240, WideColumnDeepPlateOrFullWidthGiveOneStrip) {
    struct Fall {
        const char* name;
        double B, c, s, d;
    } faelle[] = {
        {"c/b above 0.3", 2.0, 0.8, 1.0, 0.5},
        {"d above the overhang", 3.0, 0.4, 1.5, 1.4},
        {"column fills the width", 0.4, 0.4, 0.2, 0.5},
    };
    for (const auto& f : faelle) {
        HEFT240_STREIFEN st;
        SCOPED_TRACE(f.name);
        ASSERT_EQ(MomVertHeft240(f.B, f.c, f.s, f.d, &st), 0);
        EXPECT_EQ(st.Anzahl, 1);
        EXPECT_DOUBLE_EQ(st.Breite[0], f.B);
        EXPECT_DOUBLE_EQ(st.Anteil[0], 1.0);
    }
}

TEST(Heft240, OffCentreColumnCutsTheNearSideAndKeepsTheSum) {
    HEFT240_STREIFEN st;
    // Column at 1.0 m on a 3.0 m plate: symmetric width 2*1.8+0.4 = 4.0 m, 1.0 m cut at the low edge.
    ASSERT_EQ(MomVertHeft240(3.0, 0.4, 1.0, 0.5, &st), 0);
    EXPECT_EQ(st.Anzahl, 6);  // two strips of 0.5 m go
    double breite = 0, summe = 0;
    for (int k = 0; k < st.Anzahl; ++k) {
        breite += st.Breite[k];
        summe += st.Anteil[k];
    }
    EXPECT_NEAR(breite, 3.0, 1e-9);
    EXPECT_NEAR(summe, 1.0, 1e-9);
}

// A column 0.40 m wide at 0.70 m on a 3.00 m plate, d = 0.74 m, worked by hand: overhangs
// c1 = 0.70 - 0.20 = 0.50 m and c2 = 3.00 - 0.70 - 0.20 = 2.10 m, symmetric width b = 2 * 2.10 +
// 0.40 = 4.60 m, c/b = 0.0870 below the first row: the line through the rows 0.1 and 0.2 gives the
// edge strip 0.07 - 0.0130 * 0.1 = 0.06870, 0.10, 0.14 and the centre 0.19 + 0.0130 * 0.1 = 0.19130
// (d/c_max = 0.35).  Eighths of 0.575 m; 1.60 m lie beyond the low edge: the first two strips go
// (0.06870 + 0.10), the third keeps 0.575 - 0.45 = 0.125 m and loses 0.45 * 0.14/0.575 = 0.10957;
// the removed 0.27826 go to the six strips left by width/3.00 (0.125 m: +0.01159, 0.575 m:
// +0.05333): 0.04203, 0.24464, 0.24464, 0.19333, 0.15333, 0.12203.
TEST(Heft240, AStripCutByThePlateEdgeKeepsItsShareOfTheRemainingWidth) {
    HEFT240_STREIFEN st;
    ASSERT_EQ(MomVertHeft240(3.0, 0.4, 0.7, 0.74, &st), 0);
    ASSERT_EQ(st.Anzahl, 6);
    const double breite[] = {0.125, 0.575, 0.575, 0.575, 0.575, 0.575};
    const double anteil[] = {0.04203, 0.24464, 0.24464, 0.19333, 0.15333, 0.12203};
    for (int k = 0; k < 6; ++k) {
        EXPECT_NEAR(st.Breite[k], breite[k], 1e-9) << k;
        EXPECT_NEAR(st.Anteil[k], anteil[k], 5e-6) << k;
    }
}

TEST(Heft240, ColumnFaceOutsideThePlateIsRefused) {
    HEFT240_STREIFEN st;
    EXPECT_EQ(MomVertHeft240(3.0, 0.4, 0.1, 0.5, &st), 1);
}

TEST(Stuetzenstreifen, FractionOfAStripInsideTheColumnStrip) {
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(0.0, 1.0, 1.5, 2.0), 0.0);
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(0.0, 1.0, 0.5, 2.0), 0.5);
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(0.0, 1.0, 0.25, 0.75), 0.5);
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(1.0, 2.0, 0.5, 2.5), 1.0);
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(1.0, 2.0, 0.5, 1.25), 0.25);
    EXPECT_DOUBLE_EQ(StuetzenstreifenAnteil(1.0, 2.0, 0.0, 0.5), 0.0);
}

TEST(NullLinie, MomentAlongAnAxisStaysOnItsBars) {
    double mx, my;
    // Zero line along x (phi = 0): A = m, B = 0, T = 0 -> only the y bars carry it.
    NullLinienMomentTransformieren(-10.0, 0.0, &mx, &my);
    EXPECT_NEAR(mx, 0.0, 1e-12);
    EXPECT_NEAR(my, 10.0, 1e-12);
    // Diagonal: A = B = m/2, T = |m|/2.  L = B (equal magnitudes), sign changed.
    NullLinienMomentTransformieren(-10.0, std::atan(1.0), &mx, &my);
    EXPECT_NEAR(mx, 10.0, 1e-9);
    EXPECT_NEAR(my, 10.0, 1e-9);
}

TEST(Tafel28, InterpolatesBilinearlyAndClampsAtTheBorders) {
    EXPECT_NEAR(Tafel28MinDa(25000, 250), 1.10, 1e-12);
    EXPECT_NEAR(Tafel28MinDa(20000, 300), 1.40, 1e-12);
    EXPECT_NEAR(Tafel28MinDa(15000, 50), 1.0, 1e-12);
    EXPECT_NEAR(Tafel28MinDa(50000, 600), 1.3, 1e-12);
}

TEST(Unbewehrt, RequiredHeightAfterTheTensileStrength) {
    const double fctd = 0.7 * 2.6 / 1.8 * 1000.0;  // kN/m²
    EXPECT_NEAR(UnbewehrtHErf(1.30, 400.0, fctd), 1.30 * std::sqrt(1200.0 / fctd) / 0.85, 1e-12);
    EXPECT_NEAR(UnbewehrtHErf(1.30, 400.0, fctd), 1.666, 1e-3);
    // x = 600/1011.1 < 1: a sqrt(x)/0.85 = 1.18 m is below a, and the height is never less than a
    // (not a/0.85).
    EXPECT_NEAR(UnbewehrtHErf(1.30, 200.0, fctd), 1.30, 1e-12);
}

TEST(Heft411, DesignForceOfThePocketWall) {
    EXPECT_NEAR(KoecherBhHeft411(1, 0, 0.5, -1000.0, 0, 0), 717.5, 1e-9);
    EXPECT_NEAR(KoecherBhHeft411(0, 0, 0.1, 1000.0, 0, 0), 400.0, 1e-9);
    EXPECT_NEAR(KoecherBhHeft411(1, 1, 0.0, 1000.0, 0, 0), 350.0, 1e-9);
    // r exactly 0.67 takes the high-eccentricity form.
    EXPECT_NEAR(KoecherBhHeft411(1, 0, 0.67, 1000.0, 50.0, 100.0), 0.53 * 1200.0, 1e-9);
    EXPECT_NEAR(KoecherBhHeft411(0, 0, 0.67, 1000.0, -50.0, 100.0), 0.42 * 1200.0, 1e-9);
}

TEST(Streifen, WorkingWidthOfAWallEnd) {
    double d = 0.6 - 0.05;
    double Y = StreifenLasteinleitungsbreite(d, 0.24);
    EXPECT_NEAR(Y, 0.48, 1e-12);
    EXPECT_NEAR(Y / 2, 0.24, 1e-12);
    EXPECT_NEAR(0.3 + Y / 2, 0.54, 1e-12);
    EXPECT_NEAR(0.3 + Y / 4, 0.42, 1e-12);
}

// The column's diameter d_st of the DIN 1045 (7.88) punching check (22.5.1.1): a circle its
// diameter; a rectangle b x d the circle of 1.13 sqrt(b d), its longer side d taken at most 1.5 b.
TEST(DurchstanzStuetzendurchmesserAlt, CircleSquareAndLongRectangle) {
    const struct {
        double bx, by;
        bool kreis;
        double dst;
    } faelle[] = {
        {0.40, 0.40, true, 0.40},
        {0.40, 0.40, false, 0.452},             // 1.13*0.40
        {0.30, 0.40, false, 0.391443},          // 1.13*sqrt(0.12)
        {0.60, 0.30, false, 1.13 * 0.3674235},  // d = min(0.60, 1.5*0.30) = 0.45: 1.13*sqrt(0.135)
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.bx);
        EXPECT_NEAR(DurchstanzStuetzendurchmesserAlt(f.bx, f.by, f.kreis), f.dst, 1e-6);
    }
}

}  // namespace
