// Tests of the contact pressure without tension: uniform, trapezoidal and gaping pressure, checks
// against brute force, resultants outside or on the plan, the helpers and the kept sections.
#include "masque/sohldruck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "masque/btnkontext.h"
#include "platform/modulereset.h"
#include "tests/support/testsupport.h"

namespace {

class Sohldruck : public talp::test::FreshState {
protected:
    // Square 2 m x 2 m about the origin, counter-clockwise or clockwise.
    std::vector<double> x{-1, 1, 1, -1}, y{-1, -1, 1, 1};
    void umkehren() {
        std::reverse(x.begin(), x.end());
        std::reverse(y.begin(), y.end());
    }
};

// Brute-force pressure resultants of a plane over the square (midpoint rule).
void kraefte(double eps0, double gx, double gy, double s, double* N, double* Mx, double* My) {
    const int m = 400;
    const double h = 2.0 / m;
    *N = *Mx = *My = 0.0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const double px = -1 + (i + 0.5) * h, py = -1 + (j + 0.5) * h;
            const double p = std::max(0.0, -(eps0 + gx * px + gy * py) * s);
            *N += p * h * h;
            *Mx += p * py * h * h;
            *My -= p * px * h * h;
        }
}

TEST_F(Sohldruck, CentricLoadGivesUniformPressure) {
    for (int orient = 0; orient < 2; ++orient) {
        if (orient) umkehren();
        double p[4];
        ASSERT_EQ(Sigma0Punkte(4, x.data(), y.data(), 400, 0, 0, p), 0);
        for (double v : p) EXPECT_NEAR(v, 100.0, 1e-3);
        double e, gx, gy, s;
        ASSERT_EQ(Eps0(4, x.data(), y.data(), 400, 0, 0, &e, &gx, &gy, &s), 0);
        EXPECT_EQ(s, 1e9);
        EXPECT_NEAR(gx * s, 0.0, 1e-3);
        EXPECT_NEAR(gy * s, 0.0, 1e-3);
    }
}

TEST_F(Sohldruck, EccentricityInsideTheKernGivesTrapezoid) {
    // N = 400, My = -80: resultant at x = +0.2, sigma = 100 (1 +- 6 e / a).
    for (int orient = 0; orient < 2; ++orient) {
        if (orient) umkehren();
        EXPECT_NEAR(Sigma0Punkt(4, x.data(), y.data(), 400, 0, -80, 1, 0), 160.0, 1e-3);
        EXPECT_NEAR(Sigma0Punkt(4, x.data(), y.data(), 400, 0, -80, -1, 0), 40.0, 1e-3);
        EXPECT_NEAR(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -80), 160.0, 1e-3);
    }
    // The same about the other axis: Mx = 80 puts the resultant at y = +0.2.
    EXPECT_NEAR(Sigma0Punkt(4, x.data(), y.data(), 400, 80, 0, 0, 1), 160.0, 1e-3);
}

TEST_F(Sohldruck, GapingJointBeyondTheKern) {
    // e = 0.5 m: contact length 3 (a/2 - e) = 1.5 m, sigma max = 2 N / (3 b c) with c = 0.5.
    for (int orient = 0; orient < 2; ++orient) {
        if (orient) umkehren();
        double p[4];
        ASSERT_EQ(Sigma0Punkte(4, x.data(), y.data(), 400, 0, -200, p), 0);
        for (int i = 0; i < 4; ++i) {
            if (x[static_cast<size_t>(i)] > 0)
                EXPECT_NEAR(p[i], 266.6667, 1e-3);
            else
                EXPECT_EQ(p[i], 0.0);
        }
        EXPECT_NEAR(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -200), 266.6667, 1e-3);
        // The zero line lies 1.5 m from the pressed edge.
        EXPECT_NEAR(Sigma0Punkt(4, x.data(), y.data(), 400, 0, -200, -0.5, 0), 0.0, 1e-2);
        EXPECT_NEAR(Sigma0Punkt(4, x.data(), y.data(), 400, 0, -200, 0.25, 0), 266.6667 / 2, 1e-2);
    }
}

TEST_F(Sohldruck, TwoWayEccentricityMatchesBruteForce) {
    const double lasten[][3] = {{400, 120, -150}, {300, -100, 90}, {500, 150, 150}};
    for (const auto& l : lasten) {
        double e, gx, gy, s;
        ASSERT_EQ(Eps0(4, x.data(), y.data(), l[0], l[1], l[2], &e, &gx, &gy, &s), 0);
        double N, Mx, My;
        kraefte(e, gx, gy, s, &N, &Mx, &My);
        EXPECT_NEAR(N, l[0], 1e-3 * l[0]);
        EXPECT_NEAR(Mx, l[1], 2e-3 * l[0]);
        EXPECT_NEAR(My, l[2], 2e-3 * l[0]);
        // The corner pressures do not depend on the vertex order.
        double p1[4], p2[4];
        Sigma0Punkte(4, x.data(), y.data(), l[0], l[1], l[2], p1);
        std::vector<double> xr(x.rbegin(), x.rend()), yr(y.rbegin(), y.rend());
        Sigma0Punkte(4, xr.data(), yr.data(), l[0], l[1], l[2], p2);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(p1[i], p2[3 - i], 1e-6 * l[0]);
    }
}

TEST_F(Sohldruck, LargeOneWayEccentricities) {
    // sigma max = 2 N / (3 b c), c = a/2 - e, for e beyond a/6 up to close to the edge.
    for (double e : {0.4, 0.6, 0.8, 0.9, 0.95}) {
        const double c = 1.0 - e;
        EXPECT_NEAR(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -400 * e), 2 * 400 / (3 * 2 * c), 1e-5 * 400 / c) << e;
        EXPECT_NEAR(ASigma0EdMax(4, x.data(), y.data(), 400, 400 * e, 0), 2 * 400 / (3 * 2 * c), 1e-5 * 400 / c) << e;
    }
}

TEST_F(Sohldruck, NonConvexPlanMatchesBruteForce) {
    // L-shaped plan: the square without its upper right quarter.
    const std::vector<double> lx{-1, 1, 1, 0, 0, -1}, ly{-1, -1, 0, 0, 1, 1};
    const double lasten[][3] = {{300, 0, 0}, {300, -60, 60}, {300, 80, 20}};
    for (const auto& l : lasten) {
        double e, gx, gy, s;
        ASSERT_EQ(Eps0(6, lx.data(), ly.data(), l[0], l[1], l[2], &e, &gx, &gy, &s), 0);
        const int m = 600;
        const double h = 2.0 / m;
        double N = 0, Mx = 0, My = 0;
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < m; ++j) {
                const double px = -1 + (i + 0.5) * h, py = -1 + (j + 0.5) * h;
                if (px > 0 && py > 0) continue;
                const double p = std::max(0.0, -(e + gx * px + gy * py) * s);
                N += p * h * h;
                Mx += p * py * h * h;
                My -= p * px * h * h;
            }
        EXPECT_NEAR(N, l[0], 2e-3 * l[0]);
        EXPECT_NEAR(Mx, l[1], 2e-3 * l[0]);
        EXPECT_NEAR(My, l[2], 2e-3 * l[0]);
    }
}

// Closed-form pressures of outlines no square gives: a T in full contact, an L whose leg gapes
// entirely, and a rectangle with the resultant on the edge of its kern between two corners.
TEST_F(Sohldruck, TShapeLShapeAndTheKernsEdgeInClosedForm) {
    {
        // T: web 1.0 x 1.5 m (y 0 to 1.5), flange 3.0 x 0.5 m on top (y 1.5 to 2.0). A = 3.0 m²,
        // centroid y_s = (1.5 * 0.75 + 1.5 * 1.75)/3 = 1.25 m, I_x = 1 * 1.5³/12 + 1.5 * 0.5² +
        // 3 * 0.5³/12 + 1.5 * 0.5² = 1.0625 m⁴, I_y = 1.5 * 1³/12 + 0.5 * 3³/12 = 1.25 m⁴ (I_xy = 0).
        // N = 300 kN at (0.05, 1.00): Mx = 300 * 1.0 = 300, My = -300 * 0.05 = -15; about the
        // centroid e_y = -0.25, e_x = 0.05: p = 100 + 300 * 0.25 (1.25 - y)/1.0625 + 300 * 0.05 x/1.25
        // = 100 + 70.588 (1.25 - y) + 12 x, at the corners from (-0.5, 0) counter-clockwise:
        const std::vector<double> tx{-0.5, 0.5, 0.5, 1.5, 1.5, -1.5, -1.5, -0.5}, ty{0, 0, 1.5, 1.5, 2, 2, 1.5, 1.5};
        const double hand[8] = {182.2353, 194.2353, 88.3529, 100.3529, 65.0588, 29.0588, 64.3529, 76.3529};
        double p[8];
        ASSERT_EQ(Sigma0Punkte(8, tx.data(), ty.data(), 300, 300, -15, p), 0);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(p[i], hand[i], 1e-3) << i;
        EXPECT_NEAR(ASigma0EdMax(8, tx.data(), ty.data(), 300, 300, -15), 194.2353, 1e-3);
    }
    {
        // L: the bar 3.0 x 1.0 m (y 0 to 1) with the leg 1.0 x 2.0 m on its left end (y 1 to 3).
        // N = 100 kN at (1.5, 0.2): Mx = 20, My = -150. A triangle over the bar's full width with
        // its zero line at y0 = 3 * 0.2 = 0.6 carries it (resultant at y0/3 under the bar's middle),
        // and the plane is negative over the whole leg: p_max = 2 N/(3 * 0.6) = 111.111 kN/m²
        // along y = 0, every other corner gapes.
        const std::vector<double> lx{0, 3, 3, 1, 1, 0}, ly{0, 0, 1, 1, 3, 3};
        double p[6];
        ASSERT_EQ(Sigma0Punkte(6, lx.data(), ly.data(), 100, 20, -150, p), 0);
        const double hand[6] = {111.1111, 111.1111, 0, 0, 0, 0};
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(p[i], hand[i], 1e-3) << i;
        double e, gx, gy, s;
        ASSERT_EQ(Eps0(6, lx.data(), ly.data(), 100, 20, -150, &e, &gx, &gy, &s), 0);
        EXPECT_NEAR(-e / gy, 0.6, 1e-5);
        EXPECT_NEAR(gx * s, 0.0, 1e-3);
    }
    {
        // Rectangle 3 x 2 m, N = 600 kN at e_x = 0.25 = a/12, e_y = 1/6 = b/12: on the kern's edge
        // (e_x/a + e_y/b = 1/6), p = 100 (1 ± 6 e_x/a ± 6 e_y/b) = 100 (1 ± 0.5 ± 0.5): 200 at the
        // pressed corner, 0 at the opposite one, 100 at the other two.
        const std::vector<double> rx{-1.5, 1.5, 1.5, -1.5}, ry{-1, -1, 1, 1};
        double p[4];
        ASSERT_EQ(Sigma0Punkte(4, rx.data(), ry.data(), 600, 100, -150, p), 0);
        const double hand[4] = {0, 100, 200, 100};
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(p[i], hand[i], 1e-3) << i;
        EXPECT_NEAR(ASigma0EdMaxRechteck(3, 2, 0, 0, 600, 100, -150), 200.0, 1e-3);
    }
}

TEST_F(Sohldruck, ResultantsAnywhereInsideThePlan) {
    // A grid of resultant positions over the square, corners included: every load whose
    // resultant lies inside the plan gets a plane that carries it.
    int gefunden = 0;
    for (double ex = -0.95; ex < 1.0; ex += 0.1)
        for (double ey = -0.95; ey < 1.0; ey += 0.1) {
            const double N = 400, Mx = N * ey, My = -N * ex;
            double e, gx, gy, s;
            ASSERT_EQ(Eps0(4, x.data(), y.data(), N, Mx, My, &e, &gx, &gy, &s), 0) << ex << " " << ey;
            double n, mx, my;
            Schnittgr0(4, x.data(), y.data(), e, gx, gy, s, &n, &mx, &my);
            EXPECT_NEAR(n, N, 1e-3);
            EXPECT_NEAR(mx, Mx, 1e-3);
            EXPECT_NEAR(my, My, 1e-3);
            ++gefunden;
        }
    EXPECT_EQ(gefunden, 400);
}

TEST_F(Sohldruck, ResultantOutsideThePlanFails) {
    // e = 1.1 m lies outside the plan.
    double e = 7, gx = 7, gy = 7, s = 7;
    EXPECT_EQ(Eps0(4, x.data(), y.data(), 400, 0, -440, &e, &gx, &gy, &s), 1);
    EXPECT_EQ(e, 7.0);
    EXPECT_EQ(Sigma0Punkt(4, x.data(), y.data(), 400, 0, -440, 1, 0), -1.0);
    double p[4];
    EXPECT_EQ(Sigma0Punkte(4, x.data(), y.data(), 400, 0, -440, p), 1);
    for (double v : p) EXPECT_EQ(v, -1.0);
    EXPECT_EQ(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -440), -1.0);
    // A tensile force cannot be carried at all; nor can a plan without area.
    EXPECT_EQ(Eps0(4, x.data(), y.data(), -100, 0, 0, &e, &gx, &gy, &s), 1);
    EXPECT_EQ(Eps0(2, x.data(), y.data(), 100, 0, 0, &e, &gx, &gy, &s), 1);
}

TEST_F(Sohldruck, ResultantsOfThePlaneRoundTrip) {
    const double lasten[][3] = {{400, 0, 0}, {400, 0, -80}, {400, 0, -200}, {400, 120, -150}};
    for (const auto& l : lasten) {
        double e, gx, gy, s;
        ASSERT_EQ(Eps0(4, x.data(), y.data(), l[0], l[1], l[2], &e, &gx, &gy, &s), 0);
        double N = 0, Mx = 0, My = 0;
        EXPECT_EQ(Schnittgr0(4, x.data(), y.data(), e, gx, gy, s, &N, &Mx, &My), 0);
        EXPECT_NEAR(N, l[0], 1e-3);
        EXPECT_NEAR(Mx, l[1], 1e-3);
        EXPECT_NEAR(My, l[2], 1e-3);
    }
}

TEST_F(Sohldruck, ResultantsOfAPlaneWithoutAreaReportFailure) {
    const int modus = MsgGetMode();
    MsgSetMode(kMsgPuffer);
    const int puffer = MsgBuffer_Open();
    ASSERT_GE(puffer, 0);
    double N = 1, Mx = 1, My = 1;
    EXPECT_EQ(Schnittgr0(2, x.data(), y.data(), -1e-7, 0, 0, 1e9, &N, &Mx, &My), 1);
    EXPECT_EQ(N, 0.0);
    EXPECT_EQ(Mx, 0.0);
    EXPECT_EQ(My, 0.0);
    ASSERT_EQ(MsgBuffer_Count(puffer), 1);
    EXPECT_NE(std::strstr(MsgBuffer_Line(puffer, 0), "Fehler in Calc_BTN_Querschnitt_Schnittgroessen"), nullptr);
    MsgBuffer_Close(puffer);
    MsgSetMode(modus);
}

TEST_F(Sohldruck, RectangleAndCircleHelpers) {
    // 3 x 2 rectangle centred at (1, 1): centric load 600 gives 100.
    EXPECT_NEAR(ASigma0EdMaxRechteck(3, 2, 1, 1, 600, 600 * 1, -600 * 1), 100.0, 1e-3);
    // Circle r = 1: the 32-gon of equal area, centric load pi gives 1.
    EXPECT_NEAR(ASigma0EdMaxKreis(1, 0, 0, std::numbers::pi, 0, 0), 1.0, 1e-5);
}

// Maximum pressures of a table of footings, with the solver iterations each took: a resultant
// outside the plan is refused before the solver runs, one in the notch of an L-shaped plan is
// carried by its two arms.
struct Fall {
    const char* name;
    bool quadrat;      // the 2 m square, else the L-shaped plan (the square without its upper right quarter)
    double N, ex, ey;  // load and position of its resultant
    double sigma;      // maximum pressure, -1.0 when the plan cannot carry the load
};

const Fall kFaelle[] = {
    {"ImKern", true, 400, 0.2, 0, 160.00000000000057},
    {"KlaffendInX", true, 400, 0.5, 0, 266.66686029827684},
    {"KlaffendInY", true, 400, 0, -0.6, 333.33333333333371},
    {"ZweiachsigNaheEcke", true, 400, 0.8, 0.85, 4999.9999990932602},
    {"ZweiachsigAndereEcke", true, 400, -0.9, 0.9, 14999.999985327091},
    {"AusserhalbInX", true, 400, 1.1, 0, -1.0},
    {"AusserhalbNebenEcke", true, 400, 0.95, 1.05, -1.0},
    {"KnappAusserhalb", true, 400, 1.00002, 0, -1.0},
    {"PolygonMittig", false, 300, 0, 0, 217.33015704730738},
    {"PolygonKlaffend", false, 300, -0.2 / 3, 0.8 / 3, 390.64577128171641},
    {"PolygonZweiachsig", false, 300, -0.2, -0.2, 128.57142734406636},
    {"PolygonInDerEinbuchtung", false, 300, 0.3, 0.3, 1406.2508366812278},
    {"PolygonTiefInDerEinbuchtung", false, 300, 0.45, 0.45, 22499.999987299321},
    {"PolygonAusserhalb", false, 300, 1.2, 0.3, -1.0},
};

class SohldruckFall : public talp::test::FreshState, public ::testing::WithParamInterface<Fall> {};

TEST_P(SohldruckFall, MaximumPressureAndIterations) {
    const Fall& f = GetParam();
    const std::vector<double> qx{-1, 1, 1, -1}, qy{-1, -1, 1, 1};
    const std::vector<double> lx{-1, 1, 1, 0, 0, -1}, ly{-1, -1, 0, 0, 1, 1};
    const std::vector<double>& x = f.quadrat ? qx : lx;
    const std::vector<double>& y = f.quadrat ? qy : ly;
    const int n = static_cast<int>(x.size());
    const double Mx = f.N * f.ey, My = -f.N * f.ex;
    // The table holds the pressures from the fixed start of the section solver, which the
    // pressures at points and the planes of the lists keep.
    const double sigma = ASigma0EdMaxMitStart(n, x.data(), y.data(), f.N, Mx, My, SohldruckStart::Fest);
    const int iterationen = Sohldruck_Iterationen();
    // ASigma0EdMax starts from the plane of full contact: in the kern it is the solution and the
    // solver only confirms it; with a gaping joint the solver opens the joint from there. Its
    // plane meets the loads within the same residual tolerance (1e-6 of the scaled loads) as the
    // plane from the fixed start; the edge pressure of a narrow pressed zone magnifies that to a
    // few 1e-6 (both lie within 1.3e-6 of the closed-form values 266.667, 333.333, 5000, 15000 of
    // the square's cases).
    Reset_Sohldruck();
    const double sigmaVoll = ASigma0EdMax(n, x.data(), y.data(), f.N, Mx, My);
    const int iterationenVoll = Sohldruck_Iterationen();
    Reset_Sohldruck();
    if (f.sigma < 0.0) {
        EXPECT_EQ(sigmaVoll, -1.0);
        EXPECT_EQ(iterationenVoll, 0);
    } else {
        EXPECT_NEAR(sigmaVoll, f.sigma, 3e-6 * f.sigma);
        EXPECT_GT(iterationenVoll, 0);
        EXPECT_LE(iterationenVoll, iterationen);
    }
    if (f.sigma < 0.0) {
        EXPECT_EQ(sigma, -1.0);
        EXPECT_EQ(iterationen, 0);
        double e = 7, gx = 7, gy = 7, s = 7;
        EXPECT_EQ(Eps0(n, x.data(), y.data(), f.N, Mx, My, &e, &gx, &gy, &s), 1);
        EXPECT_EQ(e, 7.0);
        EXPECT_EQ(gx, 7.0);
        std::vector<double> p(x.size(), 7.0);
        EXPECT_EQ(Sigma0Punkte(n, x.data(), y.data(), f.N, Mx, My, p.data()), 1);
        for (double v : p) EXPECT_EQ(v, -1.0);
        EXPECT_EQ(Sigma0Punkt(n, x.data(), y.data(), f.N, Mx, My, 0, 0), -1.0);
        EXPECT_EQ(Sohldruck_Iterationen(), 0);
    } else {
        EXPECT_DOUBLE_EQ(sigma, f.sigma);
        EXPECT_GT(iterationen, 0);
        EXPECT_LE(iterationen, 100);
    }
}

INSTANTIATE_TEST_SUITE_P(Tabelle, SohldruckFall, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST_F(Sohldruck, ResultantOnTheBoundaryStillGoesToTheSolver) {
    // Exactly on the edge the solver finds the concentrated pressure; a hair beyond the edge,
    // within the boundary tolerance of the point test, it runs and fails as it always did.
    Reset_Sohldruck();
    EXPECT_GT(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -400), 1e6);
    EXPECT_GT(Sohldruck_Iterationen(), 0);
    Reset_Sohldruck();
    EXPECT_EQ(ASigma0EdMax(4, x.data(), y.data(), 400, 0, -400 * 1.000005), -1.0);
    EXPECT_GT(Sohldruck_Iterationen(), 100);
    Reset_Sohldruck();
}

}  // namespace

// With the resultant in the kern the plane of full contact is the solution: the maximum pressure
// is N / A + Mx / Wx + My / Wy to rounding, found by one evaluation of the solver. The 2 m
// square: A = 4, W = b h^2 / 6 = 4 / 3; N = 400 at ex = 0.15, ey = 0.12 gives
// 100 + 400 * 0.15 * 3 / 4 + 400 * 0.12 * 3 / 4 = 100 + 45 + 36 = 181; at ex = 0.2 alone 160.
TEST(SohldruckStart, InTheKernTheSolverOnlyConfirmsThePlaneOfFullContact) {
    const std::vector<double> x{-1, 1, 1, -1}, y{-1, -1, 1, 1};
    struct Fall {
        double ex, ey, sigma;
    };
    for (const Fall& f : {Fall{0.15, 0.12, 181.0}, Fall{0.2, 0.0, 160.0}, Fall{0.0, -0.1, 130.0}}) {
        Reset_Sohldruck();
        const double sigma = ASigma0EdMax(4, x.data(), y.data(), 400, 400 * f.ey, -400 * f.ex);
        EXPECT_NEAR(sigma, f.sigma, 1e-10 * f.sigma) << f.ex << " " << f.ey;
        EXPECT_EQ(Sohldruck_Iterationen(), 1) << f.ex << " " << f.ey;
        Reset_Sohldruck();
        const double fest =
            ASigma0EdMaxMitStart(4, x.data(), y.data(), 400, 400 * f.ey, -400 * f.ex, SohldruckStart::Fest);
        EXPECT_NEAR(fest, f.sigma, 1e-6 * f.sigma);
        EXPECT_GT(Sohldruck_Iterationen(), 10);
    }
    Reset_Sohldruck();
}

// The kept sections of the outlines give the results of a section built for every call, bit for
// bit: the collectives of several footings in turn (more outlines than are kept, so that some are
// built again), with resultants in the kern, with a gaping joint, near a corner, on the edge
// (where the solver falls back to its ultimate-load search) and outside the plan.
TEST(SohldruckUmrisse, KeptSectionsGiveTheResultsOfNewOnes) {
    struct Plan {
        std::vector<double> x, y;
    };
    std::vector<Plan> plaene;
    plaene.push_back({{-1, 1, 1, -1}, {-1, -1, 1, 1}});
    plaene.push_back({{-1, -1, 1, 1}, {-1, 1, 1, -1}});  // clockwise
    plaene.push_back({{-1, 1, 1, 0, 0, -1}, {-1, -1, 0, 0, 1, 1}});
    for (int i = 0; i < 9; ++i) {  // a rectangle shifted to nine column points
        const double dx = 0.1 * (i % 3) - 0.1, dy = 0.07 * (i / 3) - 0.07;
        plaene.push_back({{-1.5 - dx, 1.5 - dx, 1.5 - dx, -1.5 - dx}, {-0.8 - dy, -0.8 - dy, 0.8 - dy, 0.8 - dy}});
    }
    Plan kreis{std::vector<double>(32), std::vector<double>(32)};
    KreisPolygon(1.2, 0.3, -0.2, 32, kreis.x.data(), kreis.y.data());
    plaene.push_back(kreis);
    const double lagen[][2] = {{0, 0},      {0.2, 0},   {0.15, 0.12}, {0.5, 0},   {0, -0.6},   {0.8, 0.85},
                               {-0.9, 0.9}, {0.3, 0.3}, {1.0, 0.0},   {1.1, 0.0}, {0.45, 0.45}};
    struct Ergebnis {  // no padding: compared byte for byte
        int r[3];
        int iterationen;
        double e[4], sigma[2], f[3];
    };
    auto lauf = [&](bool behalten) {
        talp::resetAllModuleState();
        Sohldruck_UmrisseBehalten(behalten);
        std::vector<Ergebnis> alle;
        for (const auto& l : lagen)
            for (const Plan& p : plaene) {
                const int n = static_cast<int>(p.x.size());
                const double N = 350, Mx = N * l[1], My = -N * l[0];
                Ergebnis g{};
                g.r[0] = Eps0(n, p.x.data(), p.y.data(), N, Mx, My, &g.e[0], &g.e[1], &g.e[2], &g.e[3]);
                g.sigma[0] = ASigma0EdMax(n, p.x.data(), p.y.data(), N, Mx, My);
                g.sigma[1] = Sigma0Punkt(n, p.x.data(), p.y.data(), N, Mx, My, p.x[0], p.y[0]);
                g.r[1] = Schnittgr0(n, p.x.data(), p.y.data(), g.r[0] == 0 ? g.e[0] : -1e-7, g.e[1], g.e[2], 1e9,
                                    &g.f[0], &g.f[1], &g.f[2]);
                std::vector<double> punkte(static_cast<size_t>(n));
                g.r[2] = Sigma0Punkte(n, p.x.data(), p.y.data(), N, Mx, My, punkte.data());
                g.iterationen = Sohldruck_Iterationen();
                alle.push_back(g);
            }
        talp::resetAllModuleState();
        return alle;
    };
    const std::vector<Ergebnis> neu = lauf(false), behalten = lauf(true);
    ASSERT_EQ(neu.size(), behalten.size());
    int gefunden = 0, fehlgeschlagen = 0;
    for (size_t i = 0; i < neu.size(); ++i) {
        // The pressures at points ask for the plane Eps0 has just found: kept, it is not solved again.
        Ergebnis b = behalten[i];
        EXPECT_LT(b.iterationen, neu[i].iterationen + (neu[i].iterationen == 0 ? 1 : 0)) << "call " << i;
        b.iterationen = neu[i].iterationen;
        EXPECT_EQ(std::memcmp(&neu[i], &b, sizeof(Ergebnis)), 0) << "call " << i;
        (neu[i].r[0] == 0 ? gefunden : fehlgeschlagen) += 1;
    }
    // Both kinds of result are among the calls.
    EXPECT_GT(gefunden, 50);
    EXPECT_GT(fehlgeschlagen, 5);
}

// ASigma0EdMax finds its plane by Newton's method on the pressure plane; the section solver from
// full contact, which found it before, gives the same maximum pressure within its tolerance
// (1e-6 of the scaled loads; the edge pressure of a small pressed zone magnifies it, 1e-5 of the
// pressure covers it) over a grid of resultants on the square, the L-shaped plan and a 32-gon;
// where the section solver finds no plane, neither does ASigma0EdMax.
TEST(SohldruckNewton, MatchesTheSectionSolverFromFullContact) {
    struct Plan {
        std::vector<double> x, y;
        double schritt;
    };
    std::vector<Plan> plaene{{{-1, 1, 1, -1}, {-1, -1, 1, 1}, 0.1}, {{-1, 1, 1, 0, 0, -1}, {-1, -1, 0, 0, 1, 1}, 0.1}};
    Plan kreis{std::vector<double>(32), std::vector<double>(32), 0.15};
    KreisPolygon(1.2, 0.3, -0.2, 32, kreis.x.data(), kreis.y.data());
    plaene.push_back(kreis);
    int verglichen = 0, beideOhne = 0;
    for (const Plan& p : plaene) {
        const int n = static_cast<int>(p.x.size());
        for (double ex = -1.45; ex < 1.5; ex += p.schritt)
            for (double ey = -1.45; ey < 1.5; ey += p.schritt) {
                const double N = 500, Mx = N * ey, My = -N * ex;
                talp::resetAllModuleState();
                const double newton = ASigma0EdMax(n, p.x.data(), p.y.data(), N, Mx, My);
                const double schnitt =
                    ASigma0EdMaxMitStart(n, p.x.data(), p.y.data(), N, Mx, My, SohldruckStart::VollerKontaktSchnitt);
                if (schnitt < 0.0) {
                    EXPECT_EQ(newton, -1.0) << ex << " " << ey;
                    ++beideOhne;
                    continue;
                }
                EXPECT_NEAR(newton, schnitt, 1e-5 * schnitt) << n << " " << ex << " " << ey;
                ++verglichen;
            }
    }
    talp::resetAllModuleState();
    EXPECT_GT(verglichen, 600);
    EXPECT_GT(beideOhne, 100);
}
