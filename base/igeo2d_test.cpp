// Plane geometry checked on shapes worked by hand (squares, an L, a U, circles, turned
// rectangles): section values, stresses, frames, angles, intersections and polygon editing.
#include "base/igeo2d.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "base/ptrarr.h"

namespace {

constexpr double kEps = 1e-9;

struct Poly {
    std::vector<double> x, y;
    int n() const { return static_cast<int>(x.size()); }
};

Poly einheitsQuadrat() { return {{0, 1, 1, 0}, {0, 0, 1, 1}}; }
Poly quadrat(double x0, double y0, double a) { return {{x0, x0 + a, x0 + a, x0}, {y0, y0, y0 + a, y0 + a}}; }
Poly umgekehrt(Poly p) {
    std::reverse(p.x.begin(), p.x.end());
    std::reverse(p.y.begin(), p.y.end());
    return p;
}
// A U open to the top: arms 0..1 and 2..3, bottom 0..1.
Poly uForm() { return {{0, 3, 3, 2, 2, 1, 1, 0}, {0, 0, 3, 3, 1, 1, 3, 3}}; }
// L: the square 0..2 without its upper right quarter.
Poly lForm() { return {{0, 2, 2, 1, 1, 0}, {0, 0, 1, 1, 2, 2}}; }

// ---- Section values -------------------------------------------------------------------------

TEST(Igeo2dSectionValues, UnitSquareBothOrientations) {
    for (int sign : {1, -1}) {
        SCOPED_TRACE(sign);
        const Poly p = sign > 0 ? einheitsQuadrat() : umgekehrt(einheitsQuadrat());
        EXPECT_DOUBLE_EQ(PolygonFlaeche(p.n(), p.x.data(), p.y.data()), 1.0);
        EXPECT_DOUBLE_EQ(PolygonUmfang(p.n(), p.x.data(), p.y.data()), 4.0);
        EXPECT_DOUBLE_EQ(PolygonStatMomentX(p.n(), p.x.data(), p.y.data()), sign * 0.5);
        EXPECT_DOUBLE_EQ(PolygonStatMomentY(p.n(), p.x.data(), p.y.data()), sign * 0.5);
        EXPECT_DOUBLE_EQ(PolygonTraegheitX(p.n(), p.x.data(), p.y.data()), sign / 3.0);
        EXPECT_DOUBLE_EQ(PolygonTraegheitY(p.n(), p.x.data(), p.y.data()), sign / 3.0);
        EXPECT_DOUBLE_EQ(PolygonDeviation(p.n(), p.x.data(), p.y.data()), sign * 0.25);
        double xs, ys;
        PolygonSchwerpunkt(p.n(), p.x.data(), p.y.data(), &xs, &ys);
        EXPECT_DOUBLE_EQ(xs, 0.5);
        EXPECT_DOUBLE_EQ(ys, 0.5);
    }
}

// A 4 x 4 square with a 2 x 2 hole in its middle, joined to the outline by a bridge along x = 2 from
// y = 0 to 1 (run in and out again), and a 2 x 1 rectangle with a repeated corner, a repeated
// closing corner and a point on its lower edge.  Hand values:
//   hole: A = 16 - 4 = 12; perimeter 16 + 8 + 2 * 1 (the bridge twice) = 26; centroid (2, 2), so
//   Sx = Sy = 12 * 2 = 24; Ix = Iy = 4 * 4^3 / 3 - 2 * (3^3 - 1^3) / 3 = 256/3 - 52/3 = 68;
//   Ixy = (4^2/2)^2 - ((3^2 - 1^2)/2)^2 = 64 - 16 = 48.
//   rectangle 0..2 x 0..1: A = 2, perimeter 6, centroid (1, 0.5), Ix = 2 * 1^3 / 3 = 2/3,
//   Iy = 1 * 2^3 / 3 = 8/3, Ixy = (2^2/2)(1^2/2) = 1.
TEST(Igeo2dSectionValues, HoleAndRepeatedPoints) {
    struct Werte {
        double A, U, xs, ys, Sx, Sy, Ix, Iy, Ixy;
    };
    struct Fall {
        std::string name;
        Poly p;
        Werte w;
    };
    const std::vector<Fall> faelle = {
        {"square with a hole",
         {{0, 2, 2, 1, 1, 3, 3, 2, 2, 4, 4, 0}, {0, 0, 1, 1, 3, 3, 1, 1, 0, 0, 4, 4}},
         {12, 26, 2, 2, 24, 24, 68, 68, 48}},
        {"repeated and collinear corners",
         {{0, 1, 1, 2, 2, 2, 0}, {0, 0, 0, 0, 1, 1, 1}},
         {2, 6, 1, 0.5, 1, 2, 2.0 / 3.0, 8.0 / 3.0, 1}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const int n = f.p.n();
        const double* x = f.p.x.data();
        const double* y = f.p.y.data();
        EXPECT_NEAR(PolygonFlaeche(n, x, y), f.w.A, 1e-12);
        EXPECT_NEAR(PolygonUmfang(n, x, y), f.w.U, 1e-12);
        double xs, ys;
        PolygonSchwerpunkt(n, x, y, &xs, &ys);
        EXPECT_NEAR(xs, f.w.xs, 1e-12);
        EXPECT_NEAR(ys, f.w.ys, 1e-12);
        EXPECT_NEAR(PolygonStatMomentX(n, x, y), f.w.Sx, 1e-12);
        EXPECT_NEAR(PolygonStatMomentY(n, x, y), f.w.Sy, 1e-12);
        EXPECT_NEAR(PolygonTraegheitX(n, x, y), f.w.Ix, 1e-12);
        EXPECT_NEAR(PolygonTraegheitY(n, x, y), f.w.Iy, 1e-12);
        EXPECT_NEAR(PolygonDeviation(n, x, y), f.w.Ixy, 1e-12);
    }
}

TEST(Igeo2dSectionValues, CentroidOfNothingIsNotANumber) {
    double xs = 1, ys = 1;
    PolygonSchwerpunkt(0, nullptr, nullptr, &xs, &ys);
    EXPECT_TRUE(std::isnan(xs));
    EXPECT_TRUE(std::isnan(ys));
    EXPECT_EQ(PolygonFlaeche(0, nullptr, nullptr), 0.0);
}

TEST(Igeo2dSectionValues, EquivalentRectangle) {
    struct Fall {
        std::string name;
        Poly p;
        double lang, kurz;
    };
    Poly gedreht = {{-2, 2, 2, -2}, {-0.5, -0.5, 0.5, 0.5}};
    const double w = 30.0 * std::numbers::pi / 180.0;
    for (int i = 0; i < 4; ++i) {
        const double x = gedreht.x[i], y = gedreht.y[i];
        gedreht.x[i] = 7 + x * std::cos(w) - y * std::sin(w);
        gedreht.y[i] = 3 + x * std::sin(w) + y * std::cos(w);
    }
    const std::vector<Fall> faelle = {
        {"4x1 away from the origin", {{10, 14, 14, 10}, {5, 5, 6, 6}}, 4, 1},
        // Without a principal direction: 0/0 in the angle formula, now angle 0 and a = b.
        {"square", quadrat(3, 3, 2), 2, 2},
        {"4x1 turned by 30 degrees", gedreht, 4, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Poly p = f.p;
        double a, b, angle;
        EXPECT_EQ(PolygonErsatzrechteck(p.n(), p.x.data(), p.y.data(), &a, &b, &angle), 0);
        EXPECT_NEAR(std::max(a, b), f.lang, 1e-9);
        EXPECT_NEAR(std::min(a, b), f.kurz, 1e-9);
        double xs, ys;
        PolygonSchwerpunkt(p.n(), p.x.data(), p.y.data(), &xs, &ys);
        EXPECT_NEAR(xs, 0.0, 1e-9);  // moved in place to the centroid
        EXPECT_NEAR(ys, 0.0, 1e-9);
        // The angle is counted clockwise: turning the points back by it (a frame turned by
        // -angle) puts the principal axes on x and y, and the product moment vanishes.
        ASSERT_FALSE(std::isnan(angle));
        TransformPunkte(p.x.data(), p.y.data(), p.n(), 0, 0, -angle, 1);
        EXPECT_NEAR(PolygonDeviation(p.n(), p.x.data(), p.y.data()), 0.0, 1e-9);
    }
}

TEST(Igeo2dSectionValues, EquivalentRectangleSidesFollowThePrincipalMoments) {
    Poly p = {{10, 14, 14, 10}, {5, 5, 6, 6}};
    double a, b, angle;
    PolygonErsatzrechteck(p.n(), p.x.data(), p.y.data(), &a, &b, &angle);
    EXPECT_NEAR(a, 4.0, 1e-12);
    EXPECT_NEAR(b, 1.0, 1e-12);
    EXPECT_NEAR(angle, 0.0, 1e-15);
    EXPECT_EQ(p.x, (std::vector<double>{-2, 2, 2, -2}));
    EXPECT_EQ(p.y, (std::vector<double>{-0.5, -0.5, 0.5, 0.5}));

    double za, zb, zw;
    EXPECT_EQ(PolygonErsatzrechteck(0, nullptr, nullptr, &za, &zb, &zw), 0);
    EXPECT_EQ(zb, 0.0);
    EXPECT_TRUE(std::isnan(za));
}

TEST(Igeo2dSectionValues, KernPoints) {
    struct Fall {
        std::string name;
        Poly p;
        std::vector<double> ex, ey;
    };
    const double t = 1.0 / 3.0, s = 1.0 / 6.0;
    const std::vector<Fall> faelle = {
        // Edges parallel to an axis meet it at infinity: kern coordinate 0 along that axis.
        {"2x2 square", quadrat(4, 4, 2), {0, -t, 0, t}, {t, 0, -t, 0}},
        {"diamond", {{1, 0, -1, 0}, {0, 1, 0, -1}}, {-s, s, s, -s}, {-s, -s, s, s}},
        // The 2 x 2 square clockwise from (0, 0): i^2 = Iy / A = (4/3) / 4 = 1/3 whatever the sense,
        // so the edge x = -1 (edge 1) has its kern point at ex = -(1/3) / (-1) = +1/3, opposite the
        // edge; with the signed Iy = -4/3 it came out at -1/3, on the edge's own side.
        {"2x2 square clockwise", {{0, 0, 2, 2}, {0, 2, 2, 0}}, {t, 0, -t, 0}, {0, -t, 0, t}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Poly p = f.p;
        std::vector<double> ex(p.n(), 99), ey(p.n(), 99);
        EXPECT_EQ(PolygonKernpunkte(p.n(), p.x.data(), p.y.data(), ex.data(), ey.data()), p.n());
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_NEAR(ex[i], f.ex[i], 1e-12) << i;
            EXPECT_NEAR(ey[i], f.ey[i], 1e-12) << i;
        }
    }
    EXPECT_EQ(PolygonKernpunkte(0, nullptr, nullptr, nullptr, nullptr), 0);
}

// ---- Linear stress --------------------------------------------------------------------------

TEST(Igeo2dStress, SquareAroundTheOrigin) {
    const Poly p = {{-1, 1, 1, -1}, {-1, -1, 1, 1}};
    struct Fall {
        double fz, mx, my;
        std::vector<double> sigma;
        double ergebnis;
    };
    const std::vector<Fall> faelle = {
        {4, 0, 0, {1, 1, 1, 1}, 1},
        {4, 0, 4.0 / 3.0, {0, 2, 2, 0}, 2},  // the first vertex with the largest magnitude
        {4, 4.0 / 3.0, 0, {2, 2, 0, 0}, 2},  // - Mx / Ixx * y
        {-4, 0, 8.0 / 3.0, {-3, 1, 1, -3}, -3},
    };
    for (const Fall& f : faelle) {
        const double kraft[6] = {0, 0, f.fz, f.mx, f.my, 0};
        std::vector<double> sigma(4);
        EXPECT_NEAR(SpannungenPolygonXY(kraft, p.n(), p.x.data(), p.y.data(), sigma.data()), f.ergebnis, 1e-12);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(sigma[i], f.sigma[i], 1e-12) << i;
        EXPECT_NEAR(SpannungPunktPolygonXY(kraft, p.n(), p.x.data(), p.y.data(), 1, -1), f.sigma[1], 1e-12);
    }
    const double kraft[6] = {0, 0, 4, 0, 0, 0};
    EXPECT_EQ(SpannungenPolygonXY(kraft, 0, nullptr, nullptr, nullptr), 0.0);
}

// The same 2 x 2 square around the origin listed clockwise: A = 4, Ixx = Iyy = 2 * 2^3 / 12 = 4/3
// whatever the sense, so with Fz = 4 and My = 4/3: sigma = 1 + x, 2 at x = +1 and 0 at x = -1;
// with Mx = 4/3: sigma = 1 - y.  The signed sums of the clockwise listing (-4/3) turned the moment's
// share round: 0 at x = +1 and 2 at x = -1.  Likewise in the y-z plane: sigma = Fx / A +
// My / Ivv * v - Mz / Iuu * u = 1 + v - u.
TEST(Igeo2dStress, ClockwiseOutlineGivesTheSameStresses) {
    const Poly p = {{-1, -1, 1, 1}, {-1, 1, 1, -1}};
    const double kraftMy[6] = {0, 0, 4, 0, 4.0 / 3.0, 0};
    std::vector<double> sigma(4);
    EXPECT_NEAR(SpannungenPolygonXY(kraftMy, p.n(), p.x.data(), p.y.data(), sigma.data()), 2.0, 1e-12);
    const std::vector<double> mitMy = {0, 0, 2, 2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sigma[i], mitMy[i], 1e-12) << i;
    EXPECT_NEAR(SpannungPunktPolygonXY(kraftMy, p.n(), p.x.data(), p.y.data(), 1, 0), 2.0, 1e-12);
    const double kraftMx[6] = {0, 0, 4, 4.0 / 3.0, 0, 0};
    SpannungenPolygonXY(kraftMx, p.n(), p.x.data(), p.y.data(), sigma.data());
    const std::vector<double> mitMx = {2, 0, 0, 2};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sigma[i], mitMx[i], 1e-12) << i;
    const double kraftYZ[6] = {4, 0, 0, 0, 4.0 / 3.0, 4.0 / 3.0};
    EXPECT_NEAR(SpannungenPolygonYZ(kraftYZ, p.n(), p.x.data(), p.y.data(), sigma.data()), 3.0, 1e-12);
    const std::vector<double> yz = {1, 3, 1, -1};  // 1 + v - u at (-1,-1), (-1,1), (1,1), (1,-1)
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(sigma[i], yz[i], 1e-12) << i;
    EXPECT_NEAR(SpannungPunktPolygonYZ(kraftYZ, p.n(), p.x.data(), p.y.data(), 0.5, 0.25), 0.75, 1e-12);
}

TEST(Igeo2dStress, CrossSectionInTheYZPlane) {
    const Poly p = {{-1, 1, 1, -1}, {-1, -1, 1, 1}};  // u along y, v along z
    const double kraft[6] = {4, 0, 0, 0, 4.0 / 3.0, 4.0 / 3.0};
    std::vector<double> sigma(4);
    // sigma = 1 + v - u
    EXPECT_NEAR(SpannungenPolygonYZ(kraft, p.n(), p.x.data(), p.y.data(), sigma.data()), 3.0, 1e-12);
    EXPECT_NEAR(sigma[0], 1.0, 1e-12);
    EXPECT_NEAR(sigma[1], -1.0, 1e-12);
    EXPECT_NEAR(sigma[2], 1.0, 1e-12);
    EXPECT_NEAR(sigma[3], 3.0, 1e-12);
    EXPECT_NEAR(SpannungPunktPolygonYZ(kraft, p.n(), p.x.data(), p.y.data(), 0.5, 0.25), 0.75, 1e-12);
    EXPECT_DOUBLE_EQ(SpannungLinearA(4, 2, 3, 2, 1, 1, 1, 1), 2 + 2 - 3);
    EXPECT_DOUBLE_EQ(SpannungLinearB(4, 2, 3, 2, 1, 1, 1, 1), 2 - 2 + 3);
}

TEST(Igeo2dStress, HollowFrustum) {
    struct Fall {
        std::string name;
        Poly au, ao, iu, io;
        double h, z, V;
    };
    const Poly leer;
    const std::vector<Fall> faelle = {
        {"equal sections", quadrat(0, 0, 2), quadrat(0, 0, 2), leer, leer, 3, 1.5, 12},
        {"2x2 to 1x1", quadrat(-1, -1, 2), quadrat(-0.5, -0.5, 1), leer, leer, 1, 17.0 / 28.0, 7.0 / 3.0},
        // Not similar: the prismatoid volume 2 (the frustum formula gave 1.9107).
        {"3x1 to 1x1",
         {{-1.5, 1.5, 1.5, -1.5}, {-0.5, -0.5, 0.5, 0.5}},
         quadrat(-0.5, -0.5, 1),
         leer,
         leer,
         1,
         7.0 / 12.0,
         2.0},
        {"hollow", quadrat(-2, -2, 4), quadrat(-1, -1, 2), quadrat(-1, -1, 2), quadrat(-0.5, -0.5, 1), 1,
         0.5 + 0.5 * 9.0 / 42.0, 7.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double z, V;
        HohlstumpfWerte(f.au.n(), f.au.x.data(), f.au.y.data(), f.ao.x.data(), f.ao.y.data(), f.iu.n(), f.iu.x.data(),
                        f.iu.y.data(), f.io.x.data(), f.io.y.data(), f.h, &z, &V);
        EXPECT_NEAR(V, f.V, 1e-12);
        EXPECT_NEAR(z, f.z, 1e-12);
    }
}

TEST(Igeo2dStress, FrustumVolumeAgreesWithSlicing) {
    // Bottom 3 x 2, top 1 x 1.5, height 0.8: integrate the section area over the height.
    const Poly u = {{0, 3, 3, 0}, {0, 0, 2, 2}}, o = {{1, 2, 2, 1}, {0.25, 0.25, 1.75, 1.75}};
    const double h = 0.8;
    double z, V;
    HohlstumpfWerte(4, u.x.data(), u.y.data(), o.x.data(), o.y.data(), 0, nullptr, nullptr, nullptr, nullptr, h, &z,
                    &V);
    double vol = 0, moment = 0;
    const int steps = 2000;
    for (int k = 0; k < steps; ++k) {
        const double t = (k + 0.5) / steps;  // from the bottom
        Poly s;
        for (int i = 0; i < 4; ++i) {
            s.x.push_back(u.x[i] + t * (o.x[i] - u.x[i]));
            s.y.push_back(u.y[i] + t * (o.y[i] - u.y[i]));
        }
        const double a = PolygonFlaeche(4, s.x.data(), s.y.data()) * h / steps;
        vol += a;
        moment += a * (1 - t) * h;  // distance from the top
    }
    EXPECT_NEAR(V, vol, 1e-6);
    EXPECT_NEAR(z, moment / vol, 1e-6);
}

// ---- Orientation and frames -----------------------------------------------------------------

TEST(Igeo2dOrientation, TurningSense) {
    struct Fall {
        std::string name;
        Poly p;
        int sense;
        bool reversed;
    };
    const std::vector<Fall> faelle = {
        {"clockwise, sense 1", umgekehrt(quadrat(0, 0, 1)), 1, true},
        {"counter-clockwise, sense 1", quadrat(0, 0, 1), 1, false},
        {"counter-clockwise, sense 0", quadrat(0, 0, 1), 0, true},
        {"clockwise, sense 0", umgekehrt(quadrat(0, 0, 1)), 0, false},
        {"area 0", {{0, 1, 2}, {0, 1, 2}}, 1, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Poly p = f.p;
        _PolygonDrehrichtung(p.n(), p.x.data(), p.y.data(), f.sense);
        EXPECT_EQ(p.x, f.reversed ? umgekehrt(f.p).x : f.p.x);
        EXPECT_EQ(p.y, f.reversed ? umgekehrt(f.p).y : f.p.y);
    }
    Poly p = umgekehrt(quadrat(0, 0, 1));
    PolygonMathPositiv(p.n(), p.x.data(), p.y.data());
    EXPECT_EQ(p.x, quadrat(0, 0, 1).x);
    PolygonMathNegativ(p.n(), p.x.data(), p.y.data());
    EXPECT_EQ(p.x, umgekehrt(quadrat(0, 0, 1)).x);
}

TEST(Igeo2dOrientation, MirroredCopyIsCounterClockwise) {
    const Poly p = {{0, 2, 0}, {0, 0, 1}};
    std::vector<double> x(3), y(3);
    PolygonSpiegeln(3, p.x.data(), p.y.data(), 4, x.data(), y.data());
    EXPECT_EQ(x, (std::vector<double>{0, 2, 0}));
    EXPECT_EQ(y, (std::vector<double>{3, 4, 4}));
    EXPECT_GT(PolygonStatMomentX(3, x.data(), y.data()), 0.0);  // signed: positive
}

TEST(Igeo2dFrames, RoundTripAndKnownValues) {
    struct Fall {
        double x0, y0, alpha, s;
    };
    for (const Fall& f : std::vector<Fall>{{0, 0, 0, 1}, {1, -2, 0.7, 3}, {-5, 4, -2.1, 0.25}}) {
        std::vector<double> x = {1, -3, 2.5}, y = {0, 7, -1};
        EXPECT_EQ(TransformPunkte(x.data(), y.data(), 3, f.x0, f.y0, f.alpha, f.s), 3);
        RuecktransformPunkte(x.data(), y.data(), 3, f.x0, f.y0, f.alpha, f.s);
        EXPECT_NEAR(x[0], 1, 1e-12);
        EXPECT_NEAR(x[1], -3, 1e-12);
        EXPECT_NEAR(y[1], 7, 1e-12);
        EXPECT_NEAR(y[2], -1, 1e-12);
    }
    double x = 3, y = 1;
    TransformPunkte(&x, &y, 1, 1, 1, std::numbers::pi / 2, 2);  // the frame's x axis points up
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, -4, 1e-12);
    EXPECT_EQ(TransformPunkte(&x, &y, 0, 0, 0, 0, 1), 0);

    std::vector<double> xs = {2.5, -2.5, 0.49}, ys = {-1.5, 1.5, 0};
    std::vector<int> ix(3), iy(3);
    TransformPunkteInt(xs.data(), ys.data(), 3, 0, 0, 0, 1, ix.data(), iy.data());
    EXPECT_EQ(ix, (std::vector<int>{3, -3, 0}));  // halves away from zero
    EXPECT_EQ(iy, (std::vector<int>{-2, 2, 0}));
}

// ---- Angles and lines -----------------------------------------------------------------------

TEST(Igeo2dAngles, DirectionAngles) {
    struct Fall {
        double x2, y2, w, w2pi;
    };
    const std::vector<Fall> faelle = {
        {1, 1, std::numbers::pi / 4, std::numbers::pi / 4},
        {-1, 1, 3 * std::numbers::pi / 4, 3 * std::numbers::pi / 4},
        {1, -1, -std::numbers::pi / 4, 7 * std::numbers::pi / 4},
        {0, -1, 3 * std::numbers::pi / 2, 3 * std::numbers::pi / 2},
        {0, 0, 3 * std::numbers::pi / 2, 3 * std::numbers::pi / 2},
        {-1, 0, std::numbers::pi, std::numbers::pi},
        {0, 1, std::numbers::pi / 2, std::numbers::pi / 2},
        {1, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x2 << "," << f.y2);
        EXPECT_NEAR(WinkelStrecke(0, 0, f.x2, f.y2), f.w, 1e-15);
        EXPECT_NEAR(WinkelStrecke2Pi(0, 0, f.x2, f.y2), f.w2pi, 1e-15);
    }
}

TEST(Igeo2dAngles, AngleBetweenSegments) {
    EXPECT_NEAR(WinkelZwischenStrecken(0, 0, 1, 0, 5, 5, 5, 9), std::numbers::pi / 2, 1e-15);
    EXPECT_EQ(WinkelZwischenStrecken(0, 0, 0.1, 0.3, 1, 1, 1.3, 1.9), 0.0);  // parallel
    EXPECT_NEAR(WinkelZwischenStrecken(0, 0, 0.1, 0.3, 1, 1, 0.7, 0.1), std::numbers::pi, 1e-15);
    EXPECT_EQ(WinkelZwischenStrecken(0, 0, 0, 0, 1, 1, 2, 2), 0.0);  // no direction
}

TEST(Igeo2dLines, PointsAlongALine) {
    struct Fall {
        double L;
        double x, y;
        int ergebnis;
    };
    for (const Fall& f :
         std::vector<Fall>{{3, 3, 0, 0}, {-3, 7, 0, 0}, {12, 12, 0, 1}, {-12, -2, 0, 1}, {0, 10, 0, 0}}) {
        SCOPED_TRACE(f.L);
        double x, y;
        EXPECT_EQ(PunktAufStrecke(0, 0, 10, 0, f.L, &x, &y), f.ergebnis);
        EXPECT_NEAR(x, f.x, 1e-12);
        EXPECT_NEAR(y, f.y, 1e-12);
    }
    double x, y;
    PunktAbStart(&x, &y, 1, 1, 4, 5, 10);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);
    PunktAufGerade(1, 1, 4, 5, 5, 1, &x, &y);
    EXPECT_NEAR(x, 7, 1e-12);
    EXPECT_NEAR(y, 9, 1e-12);
    PunktAufGerade(1, 1, 4, 5, -5, 0, &x, &y);
    EXPECT_NEAR(x, -2, 1e-12);
    EXPECT_NEAR(y, -3, 1e-12);
    PunktAbStart(&x, &y, 2, 0, 2, 5, 1);  // vertical
    EXPECT_NEAR(x, 2, 1e-12);
    EXPECT_NEAR(y, 1, 1e-12);
}

TEST(Igeo2dLines, ParallelShifts) {
    for (double d : {2.0, -2.0}) {
        double x1 = 0, y1 = 0, x2 = 10, y2 = 0;
        ParallelStrecke(&x1, &y1, &x2, &y2, d);
        EXPECT_NEAR(x1, 0, 1e-12);
        EXPECT_NEAR(y1, d, 1e-12);
        EXPECT_NEAR(x2, 10, 1e-12);
        EXPECT_NEAR(y2, d, 1e-12);
    }
    double x[2] = {0, 0}, y[2] = {0, 3};
    VerschiebeStrecke(x, y, 1);  // to the left of "up"
    EXPECT_EQ(x[0], -1);
    EXPECT_EQ(x[1], -1);
    VerschiebeStrecke(x, y, 5e-6);  // below the tolerance
    EXPECT_EQ(x[0], -1);
    double px[2] = {1, 1}, py[2] = {2, 2};
    VerschiebeStrecke(px, py, 0.5);  // no length: along x
    EXPECT_EQ(px[0], 1.5);
    EXPECT_EQ(py[1], 2);
}

TEST(Igeo2dLines, ProjectionExtentDistanceMirror) {
    std::vector<double> x = {0, 2, 5}, y = {3, -1, 5};
    ProjektionAufGerade(3, x.data(), y.data(), 0, 1, 10, 1);
    EXPECT_NEAR(x[2], 5, 1e-12);
    for (double v : y) EXPECT_NEAR(v, 1, 1e-12);
    const Poly q = einheitsQuadrat();
    EXPECT_NEAR(AusdehnungInRichtung(4, q.x.data(), q.y.data(), std::numbers::pi / 4), std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(AusdehnungInRichtung(4, q.x.data(), q.y.data(), 0), 1, 1e-12);
    EXPECT_EQ(AusdehnungInRichtung(0, nullptr, nullptr, 0), 2e100);
    EXPECT_NEAR(AbstandPunktGerade(3, 4, 0, 0, 10, 0), 4, 1e-12);
    EXPECT_NEAR(AbstandPunktGerade(0, 0, 0, 2, 2, 0), std::sqrt(2.0), 1e-12);
    EXPECT_EQ(Spiegelwert(1, 3), 5);
}

TEST(Igeo2dLines, OverlapOfParallelSegments) {
    struct Fall {
        std::string name;
        double s[8];
        int ergebnis;
        double xa, ya, xb, yb;
    };
    const std::vector<Fall> faelle = {
        {"horizontal", {0, 1, 4, 1, 6, 1, 2, 1}, 1, 2, 1, 4, 1},
        {"horizontal on other levels", {0, 1, 4, 1, 2, 2, 6, 2}, 0, 0, 0, 0, 0},
        {"diagonal", {0, 0, 4, 4, 2, 2, 6, 6}, 1, 2, 2, 4, 4},
        {"apart", {0, 0, 1, 0, 2, 0, 3, 0}, 0, 0, 0, 0, 0},
        {"different slopes", {0, 0, 4, 4, 0, 0, 4, 2}, 0, 0, 0, 0, 0},
        // Falling segments: the common part lies on them; rising against falling is no overlap.
        {"falling", {0, 4, 4, 0, 6, -2, 2, 2}, 1, 2, 2, 4, 0},
        {"rising and falling", {0, 0, 4, 4, 0, 4, 4, 0}, 0, 0, 0, 0, 0},
        {"vertical", {1, 0, 1, 4, 1, 6, 1, 3}, 1, 1, 3, 1, 4},
        // Parallel but on different lines: (0, 1) lies |1 - 0| / sqrt(2) = 0.707 from y = x, (2, 3)
        // lies |2 + 3 - 4| / sqrt(2) = 0.707 from x + y = 4.  Their ranges overlap ([0, 2] x [1, 2];
        // [2, 4] x [0, 3]), and the "common part" (0, 1)-(2, 2) of the first lay on neither segment.
        {"rising, a line apart", {0, 0, 2, 2, 0, 1, 2, 3}, 0, 0, 0, 0, 0},
        {"falling, a line apart", {0, 4, 4, 0, 2, 3, 6, -1}, 0, 0, 0, 0, 0},
        // 1e-6 beside the line counts as on it: the common part (2, 1)-(4, 2).
        {"rising, within the tolerance", {0, 0, 4, 2, 2, 1.000001, 6, 3.000001}, 1, 2, 1.000001, 4, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double xa = 0, ya = 0, xb = 0, yb = 0;
        const double* s = f.s;
        EXPECT_EQ(UeberdeckungParallelerStrecken(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], &xa, &ya, &xb, &yb),
                  f.ergebnis);
        if (f.ergebnis) {
            EXPECT_EQ(xa, f.xa);
            EXPECT_EQ(ya, f.ya);
            EXPECT_EQ(xb, f.xb);
            EXPECT_EQ(yb, f.yb);
        }
    }
}

// ---- Circles --------------------------------------------------------------------------------

double linsenFlaeche(double r1, double r2, double d) {
    return r1 * r1 * std::acos((d * d + r1 * r1 - r2 * r2) / (2 * d * r1)) +
           r2 * r2 * std::acos((d * d + r2 * r2 - r1 * r1) / (2 * d * r2)) -
           0.5 * std::sqrt((-d + r1 + r2) * (d + r1 - r2) * (d - r1 + r2) * (d + r1 + r2));
}

TEST(Igeo2dCircles, OverlapOfTwoCircles) {
    struct Fall {
        std::string name;
        double r1, r2, d;
        int ergebnis;
        double area, width, chord;
    };
    const std::vector<Fall> faelle = {
        {"apart", 1, 1, 3, 0, 0, 0, 0},
        {"inside, d < r1", 1, 2, 0.5, 1, std::numbers::pi, 2, 2},
        // Inside although d >= r1: the lens formula took the root of a negative number here.
        {"inside, d >= r1", 1, 5, 2, 1, std::numbers::pi, 2, 2},
        {"inside the first", 5, 1, 2, 1, std::numbers::pi, 2, 2},
        {"concentric", 1, 1, 0, 1, std::numbers::pi, 2, 2},
        {"equal radii", 1, 1, 1, 1, 2 * std::numbers::pi / 3 - std::sqrt(3.0) / 2, 1, std::sqrt(3.0)},
        {"touching", 1, 1, 2, 1, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double a = -1, w = -1, c = -1;
        EXPECT_EQ(KreisKreisUeberschneidung(f.r1, f.r2, f.d, &a, &w, &c), f.ergebnis);
        EXPECT_NEAR(a, f.area, 1e-6);
        EXPECT_NEAR(w, f.width, 1e-12);
        EXPECT_NEAR(c, f.chord, 1e-6);
        EXPECT_NEAR(KreisKreisFlaeche(f.r1, f.r2, f.d), f.area, 1e-6);
    }
    EXPECT_NEAR(KreisKreisFlaeche(1, 1, 1), 1.228370, 1e-6);
}

TEST(Igeo2dCircles, LensAreaOfUnequalCircles) {
    struct Fall {
        double r1, r2, d;
    };
    // The last two have the smaller centre inside the lens (its major segment counts).
    for (const Fall& f : std::vector<Fall>{{2, 1, 2.5}, {1, 2, 2.5}, {2, 1, 1.2}, {1, 2, 1.2}}) {
        SCOPED_TRACE(testing::Message() << f.r1 << " " << f.r2 << " " << f.d);
        double a, w, c;
        ASSERT_EQ(KreisKreisUeberschneidung(f.r1, f.r2, f.d, &a, &w, &c), 1);
        EXPECT_NEAR(a, linsenFlaeche(f.r1, f.r2, f.d), 1e-9);
    }
}

// The width of the common part along the line of centres is r1 + r2 - d while neither circle lies
// inside the other.  r1 = 2, r2 = 1, d = 1.2: the smaller centre lies on the larger one's side of
// the chord (chord distance x1 = (d^2 + r1^2 - r2^2) / (2d) = 1.85 > d), the common part runs from
// d - r2 = 0.2 to r1 = 2: width 1.8 (the small radius plus the segment height r1 - x1 = 0.15 gave
// 1.15).  Half chord h = sqrt(r1^2 - x1^2) = 0.759934, chord 1.519868; area r1^2 acos(x1/r1) - x1 h
// + r2^2 acos(x2/r2) - x2 h with x2 = d - x1 = -0.65: 1.559043 - 1.405878 + 2.278381 + 0.493957 =
// 2.925503.  d = 1.001: width 1.999, next to 2 r2 = 2 of the circle inside at d = 1.  d = 2.5
// (centre outside the larger one's side): 0.5.
TEST(Igeo2dCircles, WidthAlongTheLineOfCentres) {
    struct Fall {
        double r1, r2, d, width;
    };
    for (const Fall& f : std::vector<Fall>{
             {2, 1, 1.2, 1.8}, {1, 2, 1.2, 1.8}, {2, 1, 1.001, 1.999}, {2, 1, 1.0, 2.0}, {2, 1, 2.5, 0.5}}) {
        SCOPED_TRACE(testing::Message() << f.r1 << " " << f.r2 << " " << f.d);
        double a, w, c;
        ASSERT_EQ(KreisKreisUeberschneidung(f.r1, f.r2, f.d, &a, &w, &c), 1);
        EXPECT_NEAR(w, f.width, 1e-12);
    }
    double a, w, c;
    KreisKreisUeberschneidung(2, 1, 1.2, &a, &w, &c);
    EXPECT_NEAR(a, 2.925503, 1e-6);
    EXPECT_NEAR(c, 1.519868, 1e-6);
}

TEST(Igeo2dCircles, PointsOnCircles) {
    EXPECT_EQ(PunktInKreis(0, 0, 1, 0.5, 0), 1);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 2, 0), 0);
    EXPECT_EQ(PunktInKreis(0, 0, 1, 0, 1.000001), 2);

    struct Fall {
        std::string name;
        double lx[2], ly[2];
        int gerade, strecke;
        double x0, y0, x1, y1;
    };
    const std::vector<Fall> faelle = {
        {"through the centre", {-2, 2}, {0, 0}, 2, 2, -1, 0, 1, 0},
        {"reversed", {2, -2}, {0, 0}, 2, 2, 1, 0, -1, 0},
        {"tangent", {-2, 2}, {1, 1}, 1, 0, 0, 1, 0, 1},
        {"missing", {-2, 2}, {2, 2}, 0, 0, 0, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double ox[2] = {0, 0}, oy[2] = {0, 0};
        EXPECT_EQ(SchnittpunkteGeradeKreis(0, 0, 1, f.lx, f.ly, ox, oy), f.gerade);
        if (f.gerade) {
            EXPECT_NEAR(ox[0], f.x0, 1e-12);
            EXPECT_NEAR(oy[0], f.y0, 1e-12);
            EXPECT_NEAR(ox[1], f.x1, 1e-12);
            EXPECT_NEAR(oy[1], f.y1, 1e-12);
        }
        EXPECT_EQ(SchnittpunkteStreckeKreis(0, 0, 1, f.lx, f.ly, ox, oy), f.strecke);
    }
    double sx[2] = {0, 3}, sy[2] = {0, 0}, ox[2], oy[2];
    EXPECT_EQ(SchnittpunkteStreckeKreis(0, 0, 1, sx, sy, ox, oy), 1);  // one end inside
    EXPECT_NEAR(ox[0], 1, 1e-12);
    EXPECT_EQ(ox[1], 0.0);
    double rx[2] = {0, 0.1}, ry[2] = {0, 0};
    EXPECT_EQ(SchnittpunkteStrahlKreis(5, 0, 1, rx, ry, ox, oy), 2);
    EXPECT_NEAR(ox[0], 4, 1e-9);
    EXPECT_NEAR(ox[1], 6, 1e-9);
}

// ---- Intersections --------------------------------------------------------------------------

TEST(Igeo2dIntersections, LinesAndSegments) {
    struct Fall {
        std::string name;
        double p[8];
        int geraden, strecken;
        double xs, ys;
    };
    const std::vector<Fall> faelle = {
        {"x axis and x = 3", {0, 0, 1, 0, 3, -1, 3, 1}, 0, 0, 3, 0},
        {"two horizontal lines", {0, 0, 1, 0, 0, 1, 1, 1}, 1, 0, 0, 0},
        {"crossing diagonals", {0, 0, 2, 2, 0, 2, 2, 0}, 0, 1, 1, 1},
        {"beyond the second segment", {0, 0, 1, 1, 2, 0, 3, -1}, 0, 0, 1, 1},
        {"meeting at an end", {0, 0, 1, 1, 1, 1, 2, 0}, 0, 1, 1, 1},
        {"first vertical", {2, 0, 2, 5, 0, 1, 4, 3}, 0, 1, 2, 2},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const double* p = f.p;
        double xs = 9, ys = 9;
        EXPECT_EQ(SchnittpunktGeraden(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &xs, &ys), f.geraden);
        EXPECT_NEAR(xs, f.xs, 1e-12);
        EXPECT_NEAR(ys, f.ys, 1e-12);
        EXPECT_EQ(SchnittpunktStrecken(p[0], p[1], p[2], p[3], p[4], p[5], p[6], p[7], &xs, &ys), f.strecken);
    }
    double xs, ys;
    EXPECT_EQ(SchnittpunktStrahlStrecke(0, 0, 1, 0, 5, -1, 5, 1, &xs, &ys), 1);
    EXPECT_NEAR(xs, 5, 1e-12);
    EXPECT_EQ(SchnittpunktStrahlStrecke(0, 0, 1, 0, -5, -1, -5, 1, &xs, &ys), 0);
}

TEST(Igeo2dIntersections, LineAgainstSegment) {
    const double lx[2] = {0, 1}, ly[2] = {0, 0};
    struct Fall {
        double sx[2], sy[2];
        int ergebnis;
        double xs;
    };
    for (const Fall& f : std::vector<Fall>{{{5, 5}, {-1, 1}, 1, 5},    // outside the line's pair
                                           {{5, 6}, {0, 0}, 2, 0},     // collinear
                                           {{5, 6}, {1, 1}, 0, 0},     // parallel
                                           {{5, 6}, {1, 2}, 0, 4}}) {  // line beside the segment
        double xs = 9, ys = 9;
        EXPECT_EQ(SchnittpunktStreckenFeld(&xs, &ys, lx, ly, f.sx, f.sy), f.ergebnis);
        EXPECT_NEAR(xs, f.xs, 1e-12);
    }
}

TEST(Igeo2dIntersections, PolygonAndCircle) {
    // The circle crosses only the closing edge x = 0 of the square.
    const Poly q = quadrat(0, 0, 2);
    std::vector<double> x = {7}, y = {7};
    EXPECT_EQ(SchnittpunktPolygonKreis(q.n(), q.x.data(), q.y.data(), 1, -0.5, 1, 1, x, y), 2);
    ASSERT_EQ(x.size(), 2u);
    EXPECT_NEAR(x[0], 0, 1e-12);
    EXPECT_NEAR(x[1], 0, 1e-12);
    EXPECT_NEAR(std::fabs(y[0] - y[1]), 2 * std::sqrt(0.75), 1e-12);
    EXPECT_EQ(SchnittpunktPolygonKreis(q.n(), q.x.data(), q.y.data(), 0, -0.5, 1, 1, x, y), 0);
    EXPECT_TRUE(x.empty());
    EXPECT_EQ(SchnittpunktPolygonKreis(1, q.x.data(), q.y.data(), 1, 0, 0, 5, x, y), 0);
}

TEST(Igeo2dIntersections, CallerArraysAreFilledUpToTheirCapacity) {
    // A 20-gon of the unit circle's area crosses the unit circle twice on each edge.
    std::vector<double> px(20), py(20);
    KreisPolygon(1, 0, 0, 20, px.data(), py.data());
    std::vector<double> vx, vy;
    EXPECT_EQ(SchnittpunktPolygonKreis(20, px.data(), py.data(), 1, 0, 0, 1, vx, vy), 40);
    struct Fall {
        int capacity, ergebnis;
    };
    for (const Fall& f : std::vector<Fall>{{11, 10}, {4, 4}, {0, 0}}) {
        SCOPED_TRACE(f.capacity);
        std::vector<double> ox(12, 99), oy(12, 99);
        EXPECT_EQ(SchnittpunktePolygonKreisFeld(20, px.data(), py.data(), 1, 0, 0, 1, ox.data(), oy.data(), f.capacity),
                  f.ergebnis);
        for (int i = f.ergebnis; i < 12; ++i) EXPECT_EQ(ox[i], 99) << i;  // untouched
        for (int i = 0; i < f.ergebnis; ++i) EXPECT_EQ(ox[i], vx[i]) << i;
    }
    // A comb crossed by a line: 14 points, of which the arrays take 10, or their capacity.
    Poly kamm;
    kamm.x = {0, 12};
    kamm.y = {0, 0};
    for (int t = 5; t >= 0; --t) {
        kamm.x.insert(kamm.x.end(), {2.0 * t + 2, 2.0 * t + 1.5, 2.0 * t + 1.5, 2.0 * t + 0.5});
        kamm.y.insert(kamm.y.end(), {2, 2, 1, 1});
    }
    kamm.x.back() = 0;  // the last tooth's inner side is the comb's left end
    kamm.y.back() = 2;
    const double lx[2] = {-1, 13}, ly[2] = {1.5, 1.5};
    EXPECT_EQ(SchnittpunktPolygonGerade(kamm.n(), kamm.x.data(), kamm.y.data(), 1, lx, ly, vx, vy), 14);
    EXPECT_EQ(SchnittpunktPolygonStrecke(kamm.n(), kamm.x.data(), kamm.y.data(), 1, lx[0], ly[0], lx[1], ly[1], vx, vy),
              14);
    for (const Fall& f : std::vector<Fall>{{14, 10}, {3, 3}}) {
        std::vector<double> ox(14, 99), oy(14, 99);
        EXPECT_EQ(SchnittpunktePolygonGeradeFeld(kamm.n(), kamm.x.data(), kamm.y.data(), 1, lx, ly, ox.data(),
                                                 oy.data(), f.capacity),
                  f.ergebnis);
        EXPECT_EQ(ox[f.ergebnis], 99);
        EXPECT_EQ(SchnittpunktePolygonStreckeFeld(kamm.n(), kamm.x.data(), kamm.y.data(), 1, lx[0], ly[0], lx[1], ly[1],
                                                  ox.data(), oy.data(), f.capacity),
                  f.ergebnis);
        EXPECT_EQ(ox[f.ergebnis], 99);
    }
}

TEST(Igeo2dIntersections, PolygonAndLineOrSegment) {
    const Poly q = quadrat(0, 0, 2);
    std::vector<double> x, y;
    const double lx[2] = {5, 6}, ly[2] = {1, 1};
    EXPECT_EQ(SchnittpunktPolygonGerade(q.n(), q.x.data(), q.y.data(), 1, lx, ly, x, y), 2);
    EXPECT_EQ(x, (std::vector<double>{2, 0}));
    // Through the vertex (2, 0): the two edges meeting there give the point once.
    const double dx[2] = {2, 0}, dy[2] = {0, 2};
    EXPECT_EQ(SchnittpunktPolygonGerade(q.n(), q.x.data(), q.y.data(), 1, dx, dy, x, y), 2);
    EXPECT_NEAR(x[0], 2, 1e-12);
    EXPECT_NEAR(x[1], 0, 1e-12);
    EXPECT_EQ(SchnittpunktPolygonGerade(q.n(), q.x.data(), q.y.data(), 0, lx, ly, x, y), 1);
    // The diagonal y = x through vertex 0 (0, 0) and vertex 2 (2, 2): edge 0-1 gives (0, 0), edge
    // 1-2 (2, 2), edge 2-3 (2, 2) again (dropped as the repeat of the last), the closing edge 3-0
    // (0, 0) once more: the line meets the square in two points, (0, 0) and (2, 2).  Open, the
    // closing edge is not looked at and the same two points remain.
    const double gx[2] = {-1, 3}, gy[2] = {-1, 3};
    for (int closed : {1, 0}) {
        SCOPED_TRACE(closed);
        EXPECT_EQ(SchnittpunktPolygonGerade(q.n(), q.x.data(), q.y.data(), closed, gx, gy, x, y), 2);
        EXPECT_EQ(x, (std::vector<double>{0, 2}));
        EXPECT_EQ(y, (std::vector<double>{0, 2}));
        double fx[10], fy[10];
        EXPECT_EQ(SchnittpunktePolygonGeradeFeld(q.n(), q.x.data(), q.y.data(), closed, gx, gy, fx, fy, 10), 2);
    }

    EXPECT_EQ(SchnittpunktPolygonStrecke(q.n(), q.x.data(), q.y.data(), 1, -1, 1, 3, 1, x, y), 2);
    // Through the corner (0, 0): first and closing edge find it; the repeat is dropped.
    EXPECT_EQ(SchnittpunktPolygonStrecke(q.n(), q.x.data(), q.y.data(), 1, -1, -1, 1, 1, x, y), 1);
    EXPECT_EQ(SchnittpunktPolygonStrecke(q.n(), q.x.data(), q.y.data(), 1, 0.5, 0.5, 1, 1, x, y), 0);
    EXPECT_TRUE(x.empty());

    const Poly r = quadrat(1, 1, 2);
    EXPECT_EQ(SchnittpunktPolygonPolygon(q.n(), q.x.data(), q.y.data(), 1, r.n(), r.x.data(), r.y.data(), 1, x, y), 2);
    EXPECT_EQ(x, (std::vector<double>{2, 1}));
    EXPECT_EQ(y, (std::vector<double>{1, 2}));
}

// ---- Point location -------------------------------------------------------------------------

TEST(Igeo2dPointInPolygon, TableOfCases) {
    struct Fall {
        std::string name;
        Poly p;
        double px, py;
        int ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"inside", einheitsQuadrat(), 0.5, 0.5, 1},
        {"outside", einheitsQuadrat(), 2, 2, 0},
        // On the vertical edge x = 1 the far point lies straight above: the test used to restart
        // without end.
        {"on the right edge", einheitsQuadrat(), 1, 0.5, 2},
        {"on the bottom edge", einheitsQuadrat(), 0.5, 0, 2},
        {"at a vertex", einheitsQuadrat(), 1, 1, 2},
        {"near the edge", einheitsQuadrat(), 1 + 5e-6, 0.5, 2},
        {"level with vertices", {{1, 0, -1, 0}, {0, 1, 0, -1}}, -0.5, 0, 1},
        {"level with vertices outside", {{1, 0, -1, 0}, {0, 1, 0, -1}}, -2, 0, 0},
        {"in the gap of the U", uForm(), 1.5, 2, 0},
        {"in an arm of the U", uForm(), 0.5, 2, 1},
        {"level with the U's inner corners", uForm(), 0.5, 1, 1},
        {"below the U", uForm(), 1.5, -1, 0},
        {"clockwise", umgekehrt(uForm()), 2.5, 2.5, 1},
        {"no polygon", Poly{}, 0, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(PunktInPolygon(f.p.n(), f.p.x.data(), f.p.y.data(), f.px, f.py), f.ergebnis);
    }
}

// ---- Common areas ---------------------------------------------------------------------------

TEST(Igeo2dCommonArea, ExactAreaAndExtents) {
    struct Fall {
        std::string name;
        Poly a, b;
        int ergebnis;
        double area, width, height;
    };
    Poly gross = quadrat(0, 0, 5), klein = quadrat(3.1, 1.2, 0.3);
    Poly raute = {{1, 0, -1, 0}, {0, 1, 0, -1}};
    const double leer = -2e100;
    const std::vector<Fall> faelle = {
        {"half overlap", einheitsQuadrat(), quadrat(0.5, 0, 1), 1, 0.5, 0.5, 1},
        {"apart", einheitsQuadrat(), quadrat(3, 0, 1), 0, 0, leer, leer},
        // A grid over the 5 m box counted 25 to 49 cells of 0.0025 m2 here.
        {"small inside large", gross, klein, 1, 0.09, 0.3, 0.3},
        {"touching along an edge", einheitsQuadrat(), quadrat(1, 0, 1), 0, 0, leer, leer},
        {"touching at a corner", einheitsQuadrat(), quadrat(1, 1, 1), 0, 0, leer, leer},
        {"identical", quadrat(2, 3, 1.5), quadrat(2, 3, 1.5), 1, 2.25, 1.5, 1.5},
        {"clockwise input", umgekehrt(einheitsQuadrat()), quadrat(0.5, 0.5, 1), 1, 0.25, 0.5, 0.5},
        {"diamond and square", raute, einheitsQuadrat(), 1, 0.5, 1, 1},
        // Non-convex subject and clip polygons.
        {"L and square over its notch", lForm(), quadrat(0.5, 0.5, 1), 1, 0.75, 1, 1},
        {"square and L", quadrat(0.5, 0.5, 1), lForm(), 1, 0.75, 1, 1},
        {"U and bar across the arms", uForm(), {{-1, 4, 4, -1}, {2, 2, 2.5, 2.5}}, 1, 1, 3, 0.5},
        {"bar in the U's gap", uForm(), {{1.2, 1.8, 1.8, 1.2}, {1.5, 1.5, 4, 4}}, 0, 0, leer, leer},
        {"L and L turned by 180 degrees", lForm(), {{2, 0, 0, 1, 1, 2}, {2, 2, 1, 1, 0, 0}}, 1, 2, 2, 2},
        {"bar touching the U's inner side", uForm(), {{1, 2, 2, 1}, {1, 1, 3, 3}}, 0, 0, leer, leer},
        {"degenerate", {{0, 1, 2}, {0, 0, 0}}, einheitsQuadrat(), 0, 0, leer, leer},
        {"far from the origin", quadrat(1000.25, -2000, 1), quadrat(1000.75, -1999.5, 1), 1, 0.25, 0.5, 0.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        double area = -1, width = -1, height = -1;
        EXPECT_EQ(SchnittflaechePolygonPolygon(f.a.n(), f.a.x.data(), f.a.y.data(), f.b.n(), f.b.x.data(), f.b.y.data(),
                                               &area, &width, &height),
                  f.ergebnis);
        EXPECT_NEAR(area, f.area, 1e-12);
        EXPECT_NEAR(width, f.width, 1e-12);
        EXPECT_NEAR(height, f.height, 1e-12);
        EXPECT_NEAR(SchnittflaechePolygone(f.a.n(), f.a.x.data(), f.a.y.data(), f.b.n(), f.b.x.data(), f.b.y.data()),
                    f.area, 1e-12);
    }
}

// The square with a hole of HoleAndRepeatedPoints (outline 0..4, hole 1..3, bridge along x = 2
// below the hole): the hole is outside, the bridge on the boundary.  A bar 1.5 <= y <= 2.5 across
// it shares the ring's two arms 0..1 and 3..4: area 2 * 1 * 1 = 2, extent 0..4 in x and 1 in y;
// of its outline the two long edges lie inside over 1 + 1 each: 4.  A square within the hole
// shares nothing.
TEST(Igeo2dCommonArea, PolygonWithAHole) {
    const Poly ring = {{0, 2, 2, 1, 1, 3, 3, 2, 2, 4, 4, 0}, {0, 0, 1, 1, 3, 3, 1, 1, 0, 0, 4, 4}};
    EXPECT_EQ(PunktInPolygon(ring.n(), ring.x.data(), ring.y.data(), 2, 2), 0);
    EXPECT_EQ(PunktInPolygon(ring.n(), ring.x.data(), ring.y.data(), 0.5, 2), 1);
    EXPECT_EQ(PunktInPolygon(ring.n(), ring.x.data(), ring.y.data(), 2, 0.5), 2);
    EXPECT_EQ(PunktInPolygon(ring.n(), ring.x.data(), ring.y.data(), 1, 2), 2);
    const Poly balken = {{-1, 5, 5, -1}, {1.5, 1.5, 2.5, 2.5}};
    double area, width, height;
    EXPECT_EQ(SchnittflaechePolygonPolygon(ring.n(), ring.x.data(), ring.y.data(), balken.n(), balken.x.data(),
                                           balken.y.data(), &area, &width, &height),
              1);
    EXPECT_NEAR(area, 2, 1e-12);
    EXPECT_NEAR(width, 4, 1e-12);
    EXPECT_NEAR(height, 1, 1e-12);
    EXPECT_NEAR(
        LaengePolygon1inPolygon2(balken.n(), balken.x.data(), balken.y.data(), ring.n(), ring.x.data(), ring.y.data()),
        4, 1e-12);
    const Poly imLoch = quadrat(1.5, 1.5, 1);
    EXPECT_EQ(
        SchnittflaechePolygone(ring.n(), ring.x.data(), ring.y.data(), imLoch.n(), imLoch.x.data(), imLoch.y.data()),
        0.0);
}

TEST(Igeo2dCommonArea, CirclePolygonsAndTurnedRectangles) {
    // Two 72-gons of the circles' areas: close to the exact lens.
    const int n = 72;
    std::vector<double> ax(n), ay(n), bx(n), by(n);
    KreisPolygon(1, 0, 0, n, ax.data(), ay.data());
    KreisPolygon(1, 1, 0, n, bx.data(), by.data());
    double area, width, height;
    ASSERT_EQ(SchnittflaechePolygonPolygon(n, ax.data(), ay.data(), n, bx.data(), by.data(), &area, &width, &height),
              1);
    EXPECT_NEAR(area, KreisKreisFlaeche(1, 1, 1), 2e-3);
    EXPECT_NEAR(width, 1, 2e-3);
    EXPECT_NEAR(height, std::sqrt(3.0), 2e-3);

    // A rectangle turned by 30 degrees about its centre overlaps the unturned one; the common
    // area equals the rectangle minus its own part outside, checked against a fine point count.
    Poly r = {{-2, 2, 2, -2}, {-1, -1, 1, 1}}, t = r;
    const double w = std::numbers::pi / 6;
    for (int i = 0; i < 4; ++i) {
        t.x[i] = r.x[i] * std::cos(w) - r.y[i] * std::sin(w);
        t.y[i] = r.x[i] * std::sin(w) + r.y[i] * std::cos(w);
    }
    ASSERT_EQ(
        SchnittflaechePolygonPolygon(4, r.x.data(), r.y.data(), 4, t.x.data(), t.y.data(), &area, &width, &height), 1);
    const int m = 800;
    int treffer = 0;
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j) {
            const double px = -2 + 4.0 * (i + 0.5) / m, py = -1 + 2.0 * (j + 0.5) / m;
            if (PunktInPolygon(4, t.x.data(), t.y.data(), px, py)) ++treffer;
        }
    EXPECT_NEAR(area, 8.0 * treffer / (double(m) * m), 5e-3);
    EXPECT_NEAR(width, 4.0, 1e-12);
    EXPECT_NEAR(height, 2.0, 1e-12);
}

TEST(Igeo2dCommonArea, TurnedSquaresTouchingAlongAnEdge) {
    // Two squares turned by 30 degrees that share one slanted edge have no common area.
    const double w = std::numbers::pi / 6, c = std::cos(w), s = std::sin(w);
    Poly a = {{0, c, c - s, -s}, {0, s, s + c, c}}, b = a;
    for (int i = 0; i < 4; ++i) {
        b.x[i] += c;
        b.y[i] += s;
    }
    double area, width, height;
    EXPECT_EQ(
        SchnittflaechePolygonPolygon(4, a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), &area, &width, &height), 0);
    EXPECT_EQ(area, 0.0);
    EXPECT_EQ(width, -2e100);
    // Moved back by a tenth they overlap in a strip of 0.1 x 1.
    for (int i = 0; i < 4; ++i) {
        b.x[i] -= 0.1 * c;
        b.y[i] -= 0.1 * s;
    }
    EXPECT_EQ(
        SchnittflaechePolygonPolygon(4, a.x.data(), a.y.data(), 4, b.x.data(), b.y.data(), &area, &width, &height), 1);
    EXPECT_NEAR(area, 0.1, 1e-12);
    EXPECT_NEAR(width, 0.1 * c + s, 1e-12);
    EXPECT_NEAR(height, 0.1 * s + c, 1e-12);
}

TEST(Igeo2dCommonArea, OutlineLengthInsideAnotherPolygon) {
    struct Fall {
        std::string name;
        Poly a, b;
        double laenge;
    };
    const std::vector<Fall> faelle = {
        {"inside", quadrat(1, 1, 1), quadrat(0, 0, 4), 4},
        {"outside", quadrat(5, 5, 1), quadrat(0, 0, 4), 0},
        {"half overlap", quadrat(0.5, 0, 1), einheitsQuadrat(), 2},
        // An edge that starts in one arm of the U and crosses it three times: the crossings
        // must be taken in their order along the edge.
        {"crossing the U", {{0.5, 4, 4, 0.5}, {2, 2, 2.5, 2.5}}, uForm(), 3.5},
        {"equal", einheitsQuadrat(), einheitsQuadrat(), 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(LaengePolygon1inPolygon2(f.a.n(), f.a.x.data(), f.a.y.data(), f.b.n(), f.b.x.data(), f.b.y.data()),
                    f.laenge, 1e-12);
    }
}

TEST(Igeo2dCommonArea, SelfIntersections) {
    const Poly acht = {{0, 1, 1, 0}, {0, 1, 0, 1}};
    EXPECT_EQ(PolygonSelbstschnitte(4, acht.x.data(), acht.y.data(), 1), 1);
    EXPECT_EQ(PolygonSelbstschnitte(4, acht.x.data(), acht.y.data(), 0), 1);
    const Poly schliessend = {{0, 1, 0, 1}, {0, 0, 1, 1}};  // only the closing edge crosses
    EXPECT_EQ(PolygonSelbstschnitte(4, schliessend.x.data(), schliessend.y.data(), 1), 1);
    EXPECT_EQ(PolygonSelbstschnitte(4, schliessend.x.data(), schliessend.y.data(), 0), 0);
    const Poly q = quadrat(0, 0, 1);
    EXPECT_EQ(PolygonSelbstschnitte(4, q.x.data(), q.y.data(), 1), 0);
    std::vector<double> sx(5), sy(5);
    for (int i = 0; i < 5; ++i) {
        sx[i] = std::cos(std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5);
        sy[i] = std::sin(std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5);
    }
    EXPECT_EQ(PolygonSelbstschnitte(5, sx.data(), sy.data(), 1), 5);  // pentagram
}

// ---- Building and changing polygons ---------------------------------------------------------

TEST(Igeo2dBuild, CircleRectangleBox) {
    for (int n : {4, 8, 36}) {
        std::vector<double> x(n), y(n);
        EXPECT_EQ(KreisPolygon(1, 2, 3, n, x.data(), y.data()), 0);
        EXPECT_NEAR(PolygonFlaeche(n, x.data(), y.data()), std::numbers::pi, 1e-12) << n;
        EXPECT_GT(PolygonStatMomentX(n, x.data(), y.data()), 0.0);  // counter-clockwise
        EXPECT_NEAR(y[0], 3, 1e-12);
    }
    std::vector<double> x(4), y(4);
    KreisPolygon(1, 0, 0, 4, x.data(), y.data());
    EXPECT_NEAR(x[0], std::sqrt(std::numbers::pi / 2), 1e-12);

    RechteckPolygon(2, 1, 0, 0, x.data(), y.data());
    EXPECT_EQ(x, (std::vector<double>{-1, 1, 1, -1}));
    EXPECT_EQ(y, (std::vector<double>{-0.5, -0.5, 0.5, 0.5}));

    double a, b, c, d;
    EXPECT_EQ(Umgebungsrechteck(4, x.data(), y.data(), &a, &b, &c, &d), 0);
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, -0.5);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(d, 0.5);
    Umgebungsrechteck(0, nullptr, nullptr, &a, &b, &c, &d);
    EXPECT_EQ(a, 1e100);
    EXPECT_EQ(b, 1e100);
    EXPECT_EQ(c, -1e100);
    EXPECT_EQ(d, -1e100);
}

TEST(Igeo2dBuild, PartOfAPolygon) {
    struct Fall {
        std::string name;
        Poly p;
        double lx[2], ly[2];
        int ergebnis;
        std::vector<double> x, y;
    };
    const Poly q = einheitsQuadrat();
    const std::vector<Fall> faelle = {
        {"upper half", q, {0, 1}, {0.5, 0.5}, 1, {1, 1, 0, 0}, {0.5, 1, 1, 0.5}},
        {"lower half", q, {1, 0}, {0.5, 0.5}, 1, {0, 1, 1, 0}, {0, 0, 0.5, 0.5}},
        {"missing, all left", q, {0, 1}, {-1, -1}, 0, q.x, q.y},
        {"missing, none left", q, {1, 0}, {-1, -1}, 0, {}, {}},
        // Vertices on the line are dropped; each edge's cut point stands in for them.
        {"through two vertices", q, {1, 0}, {0, 1}, 1, {0, 1, 1, 0, 0}, {0, 0, 0, 1, 1}},
        // The square (0, 3e-5) .. (1, 1) wholly on the left of y = 0: its lower corners lie within
        // the rounding of the line (3e-5 rounds to 0 at 4 decimals) while none of its edges reaches
        // it, so all four corners stay (area 1 - 3e-5); only the upper edge (area 0) came back.
        {"edge along the line within its rounding",
         {{0, 1, 1, 0}, {3e-5, 3e-5, 1, 1}},
         {0, 1},
         {0, 0},
         0,
         {0, 1, 1, 0},
         {3e-5, 3e-5, 1, 1}},
        // The same square 3e-5 below the line lies on its right: nothing.
        {"edge along the line on the right", {{0, 1, 1, 0}, {-3e-5, -3e-5, -1, -1}}, {0, 1}, {0, 0}, 0, {}, {}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        int count = -1;
        std::vector<double> x = {9}, y = {9};
        EXPECT_EQ(TeilPolygon(f.p.n(), f.p.x.data(), f.p.y.data(), f.lx, f.ly, &count, x, y), f.ergebnis);
        EXPECT_EQ(count, static_cast<int>(f.x.size()));
        ASSERT_EQ(x.size(), f.x.size());
        for (std::size_t i = 0; i < x.size(); ++i) {
            EXPECT_NEAR(x[i], f.x[i], 1e-12) << i;
            EXPECT_NEAR(y[i], f.y[i], 1e-12) << i;
        }
    }
}

TEST(Igeo2dBuild, NonConvexPolygonCutIntoManyPieces) {
    // A saw-tooth band whose teeth reach above the line y = 0: 11 vertices give 15 points, more
    // than the n + 2 the part's arrays used to be sized for.
    const Poly saege = {{0, 8, 8, 7, 6, 5, 4, 3, 2, 1, 0}, {-10, -10, 1, -1, 1, -1, 1, -1, 1, -1, 1}};
    const double lx[2] = {-5, 5}, ly[2] = {0, 0};
    int count = 0;
    std::vector<double> x, y;
    EXPECT_EQ(TeilPolygon(saege.n(), saege.x.data(), saege.y.data(), lx, ly, &count, x, y), 1);
    EXPECT_EQ(count, 15);
    ASSERT_EQ(x.size(), 15u);
    EXPECT_NEAR(PolygonFlaeche(count, x.data(), y.data()), 2.0, 1e-12);
    for (double v : y) EXPECT_GE(v, -1e-12);
}

TEST(Igeo2dChange, ScaleEnlargeOffsetCorners) {
    Poly p = einheitsQuadrat();
    EXPECT_EQ(PolygonSkalieren(p.n(), p.x.data(), p.y.data(), 2), 0);
    EXPECT_EQ(p.x, (std::vector<double>{-0.5, 1.5, 1.5, -0.5}));
    EXPECT_EQ(p.y, (std::vector<double>{-0.5, -0.5, 1.5, 1.5}));
    p = einheitsQuadrat();
    EXPECT_EQ(PolygonVergroessern(p.n(), p.x.data(), p.y.data(), 1, 1), 0);
    EXPECT_EQ(p.x, (std::vector<double>{-1, 2, 2, -1}));
    EXPECT_EQ(p.y, (std::vector<double>{-1, -1, 2, 2}));
    Poly t = {{0, 2, 1}, {0, 0, 3}};  // the apex lies above the centroid: it only moves in y
    PolygonVergroessern(3, t.x.data(), t.y.data(), 1, 1);
    EXPECT_EQ(t.x, (std::vector<double>{-1, 3, 1}));
    EXPECT_EQ(t.y, (std::vector<double>{-1, -1, 4}));
}

TEST(Igeo2dChange, CornersMoveAlongTheOutwardBisector) {
    const double d = 0.5, h = d / std::sqrt(2.0);
    struct Fall {
        std::string name;
        Poly p, erwartet;
    };
    const std::vector<Fall> faelle = {
        {"axis-parallel square", quadrat(0, 0, 1), {{-h, 1 + h, 1 + h, -h}, {-h, -h, 1 + h, 1 + h}}},
        // Turned by 45 degrees: the corner (1, 0) went to (1, 0.5) before.
        {"turned square", {{1, 0, -1, 0}, {0, 1, 0, -1}}, {{1.5, 0, -1.5, 0}, {0, 1.5, 0, -1.5}}},
        {"turned square, clockwise", {{1, 0, -1, 0}, {0, -1, 0, 1}}, {{1.5, 0, -1.5, 0}, {0, -1.5, 0, 1.5}}},
        // The reflex corner (1, 1) of the L moves out of the polygon, into its notch.
        {"L", lForm(), {{-h, 2 + h, 2 + h, 1 + h, 1 + h, -h}, {-h, -h, 1 + h, 1 + h, 2 + h, 2 + h}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Poly p = f.p;
        EXPECT_EQ(PolygonEckenVerschieben(p.n(), p.x.data(), p.y.data(), d), 0);
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_NEAR(p.x[i], f.erwartet.x[i], 1e-12) << i;
            EXPECT_NEAR(p.y[i], f.erwartet.y[i], 1e-12) << i;
        }
    }
}

TEST(Igeo2dChange, ParallelOffset) {
    struct Fall {
        std::string name;
        Poly p;
        int count;
        double d;
        Poly erwartet;
    };
    const std::vector<Fall> faelle = {
        {"open polyline", {{0, 10, 10}, {0, 0, 10}}, -3, 1, {{0, 9, 9}, {1, 1, 10}}},
        {"closed square inwards", quadrat(0, 0, 4), 4, 1, quadrat(1, 1, 2)},
        {"closed square outwards", quadrat(0, 0, 4), 4, -1, quadrat(-1, -1, 6)},
        {"two points", {{0, 10}, {0, 0}}, 2, 1, {{0, 10}, {1, 1}}},
        {"straight run", {{0, 5, 10}, {0, 0, 0}}, -3, 1, {{0, 5, 10}, {1, 1, 1}}},
        {"single point", {{3}, {4}}, 1, 1, {{3}, {4}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Poly p = f.p;
        PolygonParallel(p.x.data(), p.y.data(), f.count, f.d);
        for (int i = 0; i < p.n(); ++i) {
            EXPECT_NEAR(p.x[i], f.erwartet.x[i], 1e-12) << i;
            EXPECT_NEAR(p.y[i], f.erwartet.y[i], 1e-12) << i;
        }
    }
    Poly gross;
    for (int i = 0; i < 100; ++i) {
        gross.x.push_back(i);
        gross.y.push_back(i % 2);
    }
    Poly kopie = gross;
    PolygonParallel(gross.x.data(), gross.y.data(), 100, 1);
    PolygonParallel(gross.x.data(), gross.y.data(), -100, 1);
    EXPECT_EQ(gross.x, kopie.x);
    EXPECT_EQ(gross.y, kopie.y);
}

TEST(Igeo2dChange, CleaningVertices) {
    Poly pfeil = {{0, 4, 4, 2, 0}, {0, 0, 4, 2, 4}};  // counter-clockwise, (2, 2) reflex
    EXPECT_EQ(MakePolygonKonvex(5, pfeil.x.data(), pfeil.y.data()), 4);
    EXPECT_EQ(std::vector<double>(pfeil.x.begin(), pfeil.x.begin() + 4), (std::vector<double>{0, 4, 4, 0}));
    EXPECT_EQ(std::vector<double>(pfeil.y.begin(), pfeil.y.begin() + 4), (std::vector<double>{0, 0, 4, 4}));
    Poly gerade = {{0, 1, 2, 2}, {0, 0, 0, 1}};  // a straight continuation stays
    EXPECT_EQ(MakePolygonKonvex(4, gerade.x.data(), gerade.y.data()), 4);
    // The arrow listed clockwise: at (2, 2) the cross product of the edges (0,4)->(2,2) and
    // (2,2)->(4,4) is (2)(2) - (-2)(2) = 8 > 0, a left turn against the outline's right turns (at
    // (4, 4): (2)(-4) - (2)(0) = -8), so (2, 2) alone goes; the four corners stay in their order
    // (none were kept before).
    Poly pfeilRechts = {{0, 2, 4, 4, 0}, {4, 2, 4, 0, 0}};
    EXPECT_EQ(MakePolygonKonvex(5, pfeilRechts.x.data(), pfeilRechts.y.data()), 4);
    EXPECT_EQ(std::vector<double>(pfeilRechts.x.begin(), pfeilRechts.x.begin() + 4), (std::vector<double>{0, 4, 4, 0}));
    EXPECT_EQ(std::vector<double>(pfeilRechts.y.begin(), pfeilRechts.y.begin() + 4), (std::vector<double>{4, 4, 0, 0}));

    Poly p = {{0, 0, 1, 1}, {0, 0, 0, 1}};
    EXPECT_EQ(PolygonNulllinenRed(4, p.x.data(), p.y.data()), 3);
    EXPECT_EQ(std::vector<double>(p.x.begin(), p.x.begin() + 3), (std::vector<double>{0, 1, 1}));
    EXPECT_EQ(std::vector<double>(p.y.begin(), p.y.begin() + 3), (std::vector<double>{0, 0, 1}));
    Poly zu = {{0, 1, 1, 0.000001}, {0, 0, 1, 0}};  // the last repeats the first
    EXPECT_EQ(PolygonNulllinenRed(4, zu.x.data(), zu.y.data()), 3);
    EXPECT_EQ(PolygonNulllinenRed(0, nullptr, nullptr), 0);
}

TEST(Igeo2dPointLists, SortingPointRecords) {
    PUNKT2D a{1, 5}, b{3, 2}, c{2, 9};
    PtrArray* liste = CreatePtrArray(3);
    ASSERT_NE(liste, nullptr);
    for (PUNKT2D* p : {&a, &b, &c}) InsertPtrArrayItem(liste, GetPtrArrayCount(liste), p);
    struct Fall {
        PtrArrayCompareFn vergleich;
        std::vector<PUNKT2D*> reihe;
    };
    for (const Fall& f : std::vector<Fall>{{VergleichXAuf, {&a, &c, &b}},
                                           {VergleichXAb, {&b, &c, &a}},
                                           {VergleichYAuf, {&b, &a, &c}},
                                           {VergleichYAb, {&c, &a, &b}}}) {
        SortPtrArray(liste, f.vergleich);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(GetPtrArrayItem(liste, i), f.reihe[i]) << i;
    }
    DestroyPtrArray(liste);
    PUNKT2D d{1, 1};
    EXPECT_EQ(VergleichXAuf(&a, &d), 0);
    EXPECT_EQ(VergleichXAuf(&a, &b), -1);
    EXPECT_EQ(VergleichYAb(&a, &b), -1);
}

}  // namespace
