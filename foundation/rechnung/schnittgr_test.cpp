// Section forces of the plate: a centric square footing at the column face, a section through the
// column, lines outside the plate, no equilibrium, and zero lines of the soil pressure.
#include "foundation/rechnung/schnittgr.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class Schnittgroessen : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetPlattenUmriss(&Talp().Platte);  // 3.0 x 3.0 m, column 0.4 x 0.4 m in the middle
        lk.Stuetzenlast.N = 900.0;
        lk.Stuetzenlast.x = 1.5;
        lk.Stuetzenlast.y = 1.5;
    }
    LK lk;
    const double pi2 = 1.5707963267948966;
};

TEST_F(Schnittgroessen, CentricSquareFootingAtTheColumnFace) {
    // Uniform pressure 100 kN/m²; the part beyond x = 1.7 is 1.3 m x 3.0 m.
    double M = 0, V = 0;
    ASSERT_EQ(GetQMSchnitt(lk, 0.0, 0.0, 1.7, 1.5, pi2, &M, &V), 0);
    EXPECT_NEAR(V, 100.0 * 1.3 * 3.0, 1e-2);
    EXPECT_NEAR(M, 100.0 * 3.0 * 1.3 * 1.3 / 2.0, 1e-2);
    // The surface load is carried by the soil and loads the part: it cancels.
    ASSERT_EQ(GetQMSchnitt(lk, 20.0, 0.0, 1.7, 1.5, pi2, &M, &V), 0);
    EXPECT_NEAR(M, 100.0 * 3.0 * 1.3 * 1.3 / 2.0, 1e-2);
    EXPECT_NEAR(V, 100.0 * 1.3 * 3.0, 1e-2);
}

TEST_F(Schnittgroessen, AnObliqueSectionCutsACornerOff) {
    // The line x + y = 5 through (2.5, 2.5) at 45 degrees cuts the corner triangle (2, 3), (3, 3),
    // (3, 2) off the 3.0 m square, area 1.0 * 1.0 / 2 = 0.5 m².  Uniform pressure 900 / 9 =
    // 100 kN/m²: V = 100 * 0.5 = 50 kN; the triangle's centroid (8/3, 8/3) lies
    // (16/3 - 5) / sqrt(2) = 0.23570 m beyond the line, M = 50 * 0.23570 = 11.785 kNm.  Either
    // direction of the line gives the same part, the side away from the column.
    for (const double alpha : {3.0 * pi2 / 2.0, -pi2 / 2.0}) {
        double M = 0, V = 0;
        ASSERT_EQ(GetQMSchnitt(lk, 0.0, 0.0, 2.5, 2.5, alpha, &M, &V), 0);
        EXPECT_NEAR(V, 50.0, 1e-6);
        EXPECT_NEAR(M, 50.0 / (3.0 * std::sqrt(2.0)), 1e-6);
    }
}

TEST_F(Schnittgroessen, SectionThroughTheColumnTakesItsLoadOff) {
    // Section in y through the column centre: the side away from the column is chosen, the column
    // load counted in it is taken off again, the part carries soil pressure only.
    double M = 0, V = 0;
    ASSERT_EQ(GetQMSchnitt(lk, 0.0, 0.0, 1.5, 1.5, 0.0, &M, &V), 0);
    EXPECT_NEAR(V, 100.0 * 1.5 * 3.0, 1e-2);
    EXPECT_NEAR(M, 100.0 * 3.0 * 1.5 * 1.5 / 2.0, 1e-2);
}

TEST_F(Schnittgroessen, LineOutsideThePlateAndNoEquilibrium) {
    double M = 5, V = 5;
    ASSERT_EQ(GetQMSchnitt(lk, 0.0, 0.0, 4.0, 1.5, pi2, &M, &V), 0);
    EXPECT_DOUBLE_EQ(M, 0.0);
    EXPECT_DOUBLE_EQ(V, 0.0);
    lk.Stuetzenlast.My = -900.0 * 2.0;  // resultant 2 m beside the centre: outside the plate
    EXPECT_EQ(GetQMSchnitt(lk, 0.0, 0.0, 1.7, 1.5, pi2, &M, &V), 1);
    EXPECT_DOUBLE_EQ(M, -1.0);
    EXPECT_DOUBLE_EQ(GetMSchnitt(lk, 0.0, 0.0, 1.7, 1.5, pi2), -1e100);
    EXPECT_FALSE(MomentImSchnitt(lk, 0.0, 0.0, 1.7, 1.5, pi2).has_value());
}

TEST_F(Schnittgroessen, ZeroLineOfACentricAndOfAnEccentricCollective) {
    double F = -1, X[2], Y[2];
    EXPECT_DOUBLE_EQ(GetMNullLinie(lk, 0.0, &F, X, Y), 0.0);
    EXPECT_DOUBLE_EQ(F, 0.0);
    // e = 1.0 m in x (beyond the kern a/6 = 0.5): contact length 3 (1.5 - 1.0) = 1.5 m, the
    // zero line is x = 1.5 m.
    lk.Stuetzenlast.My = -900.0 * 1.0;
    double m = GetMNullLinie(lk, 0.0, &F, X, Y);
    EXPECT_NEAR(X[0], 1.5, 1e-3);
    EXPECT_NEAR(X[1], 1.5, 1e-3);
    EXPECT_NEAR(F, 1.5 * 3.0, 1e-3);
    // The column stands on the zero line and counts with the lifting part: its moment over the
    // 3 m long zero line.
    EXPECT_NEAR(m, 900.0 / 3.0, 1e-3);
}

// Resultants on the kern's boundary: the zero line only touches the plate (along an edge, or at a
// corner, among them the origin of the plate coordinates), so nothing lifts and no division by
// the zero line's length inside the plate happens.
TEST_F(Schnittgroessen, AZeroLineThatOnlyTouchesThePlateLiftsNothing) {
    struct Fall {
        double ex, ey;
    };
    // e = a/6 = 0.5 m on an axis; a corner touched at e = (±0.25, ±0.25) (resultant of a pressure
    // growing linearly from the corner: 1.75 m from it in both directions).
    const Fall faelle[] = {{0.5, 0.0},     {-0.5, 0.0},   {0.0, 0.5},   {0.25, 0.25},
                           {-0.25, -0.25}, {0.25, -0.25}, {-0.25, 0.25}};
    for (const Fall& f : faelle) {
        lk.Stuetzenlast.My = -900.0 * f.ex;
        lk.Stuetzenlast.Mx = 900.0 * f.ey;
        double F = -1, X[2], Y[2];
        const double m = GetMNullLinie(lk, 0.0, &F, X, Y);
        EXPECT_DOUBLE_EQ(m, 0.0) << f.ex << " " << f.ey;
        EXPECT_DOUBLE_EQ(F, 0.0) << f.ex << " " << f.ey;
        EXPECT_TRUE(std::isfinite(X[0]) && std::isfinite(X[1]) && std::isfinite(Y[0]) && std::isfinite(Y[1]));
    }
}

// Moments in sections where the soil pressure is not uniform, worked by hand (q over the plate as
// given; the column load acts at its own point).
//  a) Column 0.40 m at x = 0.70 m on the 3.0 m square, N = 900 kN, q = 20 kN/m2: N = 900 + 20 * 9 =
//     1080 kN at x = (900 * 0.70 + 180 * 1.50)/1080 = 0.8333 m, e = 0.6667 m > 3.0/6: the joint
//     gapes, contact 3 * 0.8333 = 2.50 m, sigma = 2 * 1080/(2.50 * 3.0) (2.50 - x)/2.50 =
//     115.2 (2.50 - x) kN/m2.  Face x = 0.90 (the overhang 0.90 .. 3.00): soil 115.2 * 1.60^3/6 =
//     78.643, load 20 * 2.10^2/2 = 44.10, M = (78.643 - 44.10) * 3.0 = 103.63 kNm.  Face x = 0.50
//     (the overhang 0 .. 0.50): soil 115.2 * (2.00 * 0.50^2/2 + 0.50^3/3) = 33.60, load 20 * 0.50^2/2 =
//     2.50, M = 31.10 * 3.0 = 93.30 kNm.  Section y = 1.70 (the pressure uniform along y): soil
//     1080/9 * 1.30 * 3.0 * 0.65 = 304.2 less the load 20 * 3.0 * 1.30 * 0.65 = 50.7: 253.50 kNm.
//  b) A tension column held down by the weight: N = -200 kN, q = 50 kN/m2 on 9 m2: 250 kN,
//     27.78 kN/m2 of soil pressure against 50 of load.  Face x = 1.70: (27.78 - 50) * 3.0 *
//     1.30^2/2 = -56.33 kNm (top in tension); centre: -22.22 * 3.0 * 1.50^2/2 = -75.00 kNm.
//  c) Strip 2.20 m wide in its working slice of 1.0 m, wall 0.30 m at y = 0.60 m, n = 300 kN/m,
//     q = 20 kN/m2: N = 344 kN/m at y = (300 * 0.60 + 44 * 1.10)/344 = 0.66395 m, e = 0.43605 m >
//     2.20/6: contact 1.99186 m, sigma = 173.41 (1.99186 - y).  Face y = 0.75: soil 173.41 *
//     1.24186^3/6 = 55.352, load 20 * 1.45^2/2 = 21.025: 34.33 kNm/m.  Face y = 0.45: soil 173.41 *
//     (1.54186 * 0.45^2/2 + 0.45^3/3) = 32.339, load 2.025: 30.31 kNm/m.
TEST_F(Schnittgroessen, MomentsUnderAGapingJointAnUpliftedColumnAndAnEccentricWall) {
    struct Fall {
        const char* name;
        double bx, by, xc, yc, N, q, x0, y0, alpha, M;
    } faelle[] = {
        {"a) face x = 0.90", 3.0, 3.0, 0.7, 1.5, 900.0, 20.0, 0.9, 1.5, pi2, 103.63},
        {"a) face x = 0.50", 3.0, 3.0, 0.7, 1.5, 900.0, 20.0, 0.5, 1.5, pi2, 93.30},
        {"a) section y = 1.70", 3.0, 3.0, 0.7, 1.5, 900.0, 20.0, 0.7, 1.7, 0.0, 253.50},
        {"b) face x = 1.70", 3.0, 3.0, 1.5, 1.5, -200.0, 50.0, 1.7, 1.5, pi2, -56.33},
        {"b) centre", 3.0, 3.0, 1.5, 1.5, -200.0, 50.0, 1.5, 1.5, pi2, -75.00},
        {"c) face y = 0.75", 1.0, 2.2, 0.5, 0.6, 300.0, 20.0, 0.5, 0.75, 0.0, 34.33},
        {"c) face y = 0.45", 1.0, 2.2, 0.5, 0.6, 300.0, 20.0, 0.5, 0.45, 0.0, 30.31},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PLATTE& p = Talp().Platte;
        p.PlatteBx = f.bx;
        p.PlatteBy = f.by;
        SetPlattenUmriss(&p);
        Talp().Stuetze.StuetzeX = f.xc;
        Talp().Stuetze.StuetzeY = f.yc;
        LK k;
        k.Stuetzenlast.N = f.N;
        k.Stuetzenlast.x = f.xc;
        k.Stuetzenlast.y = f.yc;
        double M = 0, V = 0;
        ASSERT_EQ(GetQMSchnitt(k, f.q, 0.0, f.x0, f.y0, f.alpha, &M, &V), 0);
        EXPECT_NEAR(M, f.M, 0.006);
    }
}

// A corner that lifts under a load along the diagonal, worked by hand.  Pressure growing from the
// line x + y = t = 1.5 m towards the far corner, sigma = k (x + y - t) on the square less the
// triangle x + y < t: its integral 27 - 9 t + t^3/6 = 14.0625 k, its first moment 27 + t^4/24 =
// 27.2109 k, so the resultant stands at x = y = 27.2109/14.0625 = 1.9350 m.  N = 900 kN at the
// centre and q = 40 kN/m2 (360 kN) bring their 1260 kN there with the column's moments
// M_x = -M_y = 900 * 0.609 kNm (e = 0.435 * 1260/900 = 0.609 m).  The lifting triangle, F = t^2/2 =
// 1.125 m2, carries q only: its moment about the zero line q t^3/(6 sqrt 2), along the line's
// t sqrt 2 = 2.121 m inside the plate m_0 = q t^2/12 = 40 * 2.25/12 = 7.50 kNm/m; the line meets
// the edges at (1.5, 0) and (0, 1.5).
TEST_F(Schnittgroessen, ACornerLiftsUnderALoadAlongTheDiagonal) {
    lk.Stuetzenlast.Mx = 900.0 * 0.609;
    lk.Stuetzenlast.My = -900.0 * 0.609;
    double F = 0, X[2], Y[2];
    const double m = GetMNullLinie(lk, 40.0, &F, X, Y);
    EXPECT_NEAR(m, 7.50, 0.005);
    EXPECT_NEAR(F, 1.125, 0.002);
    EXPECT_NEAR(X[0] + X[1], 1.5, 0.002);
    EXPECT_NEAR(Y[0] + Y[1], 1.5, 0.002);
    EXPECT_NEAR(std::fabs(X[0] - X[1]), 1.5, 0.002);
    EXPECT_NEAR(X[0] + Y[0], 1.5, 0.002);
}

}  // namespace
