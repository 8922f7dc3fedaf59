// Space geometry on hand-worked cases: the order of the rotations, the transfer of forces,
// distances, and planes with their intersections, including the degenerate ones.
#include "base/igeo3d.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <numbers>

namespace {

void erwartePunkt(const PUNKT3D& p, double x, double y, double z) {
    EXPECT_NEAR(p.x, x, 1e-12);
    EXPECT_NEAR(p.y, y, 1e-12);
    EXPECT_NEAR(p.z, z, 1e-12);
}

TEST(Igeo3dRotation, RotatesAboutZThenYThenX) {
    struct Fall {
        std::string name;
        double p[3], w[3], e[3];
    };
    const std::vector<Fall> faelle = {
        {"about z", {1, 0, 0}, {0, 0, std::numbers::pi / 2}, {0, 1, 0}},
        {"about y", {1, 0, 0}, {0, std::numbers::pi / 2, 0}, {0, 0, -1}},
        {"about x", {0, 1, 0}, {std::numbers::pi / 2, 0, 0}, {0, 0, 1}},
        // z first: (1, 0, 0) -> (0, 1, 0); y leaves it; x turns it to (0, 0, 1).
        {"z, then x", {1, 0, 0}, {std::numbers::pi / 2, 0, std::numbers::pi / 2}, {0, 0, 1}},
        // z first: (1, 0, 0) -> (0, 1, 0), which the turn about y leaves in place.
        {"z, then y", {1, 0, 0}, {0, std::numbers::pi / 2, std::numbers::pi / 2}, {0, 1, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PUNKT3D r;
        DrehePunkt3D(f.p[0], f.p[1], f.p[2], f.w[0], f.w[1], f.w[2], &r.x, &r.y, &r.z);
        erwartePunkt(r, f.e[0], f.e[1], f.e[2]);
    }
}

TEST(Igeo3dForces, TransferAndAddition) {
    const VEKTOR6 f{{0, 0, 10, 0, 0, 0}};
    const VEKTOR6 r = KraftgroessenTransformieren(f, 1, 0, 0, 0, 0, 0);
    const std::vector<double> erwartet = {0, 0, 10, 0, 10, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(r.v[i], erwartet[i], 1e-12) << i;

    // Fx = 2 moved to the point 3 higher gives My = -3 * 2; both parts are then turned by 90
    // degrees about z (x onto y, y onto -x).
    VEKTOR6 g{{2, 0, 0, 0, 0, 0}};
    KraftgroessenTransformierenFeld(&g.v[0], &g.v[1], &g.v[2], &g.v[3], &g.v[4], &g.v[5], 0, 0, 3, 0, 0,
                                    std::numbers::pi / 2);
    const std::vector<double> e2 = {0, 2, 0, 6, 0, 0};
    for (int i = 0; i < 6; ++i) EXPECT_NEAR(g.v[i], e2[i], 1e-12) << i;

    const VEKTOR6 s = Vektor6Addieren(f, r);
    EXPECT_EQ(s.v[2], 20);
    EXPECT_EQ(s.v[4], 10);
}

TEST(Igeo3dPoints, DistancesAndDirections) {
    const PUNKT3D p{1, 2, 3}, q{4, 6, 3};
    EXPECT_DOUBLE_EQ(Abstand3D(p, q), 5);
    const auto m = PunktAufStrecke3D(p, q, 2.5);
    ASSERT_TRUE(m.has_value());
    erwartePunkt(*m, 2.5, 4, 3);
    // Without a direction there is no such point (the quotient was 0/0).
    EXPECT_FALSE(PunktAufStrecke3D(p, p, 1).has_value());

    struct Fall {
        std::string name;
        PUNKT3D a, b;
        double w;
    };
    const std::vector<Fall> faelle = {
        {"vertical", {0, 0, 0}, {0, 0, 5}, 0},
        {"horizontal", {0, 0, 0}, {3, 4, 0}, std::numbers::pi / 2},
        {"equal points", {1, 1, 1}, {1, 1, 1}, 0},
        {"45 degrees", {0, 0, 0}, {1, 0, -1}, std::numbers::pi / 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_NEAR(NeigungGegenZ(f.a, f.b), f.w, 1e-12);
    }
}

TEST(Igeo3dPlanes, PlaneThroughThreePoints) {
    double n[3], d;
    EXPECT_EQ(EbeneAus3Punkten({0, 0, 2}, {1, 0, 2}, {0, 1, 2}, n, &d), 0);
    EXPECT_NEAR(n[2], 1, 1e-12);
    EXPECT_NEAR(d, 2, 1e-12);
    // Points on one line span no plane: failure with a zero normal instead of 0/0.
    for (const auto& p :
         std::vector<std::vector<PUNKT3D>>{{{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{1, 2, 3}, {1, 2, 3}, {4, 5, 6}}}) {
        EXPECT_EQ(EbeneAus3Punkten(p[0], p[1], p[2], n, &d), 1);
        EXPECT_EQ(n[0], 0);
        EXPECT_EQ(n[1], 0);
        EXPECT_EQ(n[2], 0);
        EXPECT_EQ(d, 0);
    }
}

TEST(Igeo3dPlanes, LineAndPlane) {
    double x = 9, y = 9, z = 9;
    EXPECT_EQ(SchnittpunktGeradeEbene(0, 0, 0, 0, 0, 1, 0, 0, 2, 1, 0, 2, 0, 1, 2, &x, &y, &z), 0);
    EXPECT_NEAR(x, 0, 1e-12);
    EXPECT_NEAR(y, 0, 1e-12);
    EXPECT_NEAR(z, 2, 1e-12);
    x = y = z = 9;
    EXPECT_EQ(SchnittpunktGeradeEbene(0, 0, 0, 1, 1, 0, 0, 0, 2, 1, 0, 2, 0, 1, 2, &x, &y, &z), 1);
    EXPECT_EQ(x, 9);  // nothing written

    const EBENE3D e{{0, 0, 2}, {1, 0, 2}, {0, 1, 2}};
    const auto s = SchnittpunktGeradeEbeneSatz({{1, 1, 0}, {2, 3, 1}}, e);
    ASSERT_TRUE(s.has_value());
    erwartePunkt(*s, 3, 5, 2);
    // Parallel: no point (an unset record was handed back).
    EXPECT_FALSE(SchnittpunktGeradeEbeneSatz({{0, 0, 0}, {1, 1, 0}}, e).has_value());
}

TEST(Igeo3dPlanes, LineOfTwoPlanes) {
    struct Fall {
        std::string name;
        PUNKT3D p[3], q[3];
        int ergebnis;
        PUNKT3D a, richtung;
    };
    const std::vector<Fall> faelle = {
        {"z = 0 and x = 1",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {{1, 0, 0}, {1, 1, 0}, {1, 0, 1}},
         1,
         {1, 0, 0},
         {0, 1, 0}},
        {"z = 0 and y = 2",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {{0, 2, 0}, {0, 2, 1}, {1, 2, 0}},
         1,
         {0, 2, 0},
         {1, 0, 0}},
        {"x = 0 and y = x",
         {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}},
         {{0, 0, 0}, {1, 1, 0}, {0, 0, 1}},
         1,
         {0, 0, 0},
         {0, 0, 1}},
        // z = 0 and the plane z = 4 + y / 1024, nearly parallel (rising 1 in 1024): they meet where
        // 4 + y / 1024 = 0, y = -4096, along x.
        {"nearly parallel",
         {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}},
         {{0, 0, 4}, {1, 0, 4}, {0, 1, 4 + 1.0 / 1024}},
         1,
         {0, -4096, 0},
         {1, 0, 0}},
        {"parallel", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, 0, {0, 0, 0}, {0, 0, 0}},
        {"no plane", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}}, {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, 0, {0, 0, 0}, {0, 0, 0}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        PUNKT3D a{9, 9, 9}, b{9, 9, 9};
        EXPECT_EQ(SchnittgeradeEbenen(f.p[0], f.p[1], f.p[2], f.q[0], f.q[1], f.q[2], &a, &b), f.ergebnis);
        erwartePunkt(a, f.a.x, f.a.y, f.a.z);
        // The direction may point either way along the line.
        const double s = (b.x - a.x) * f.richtung.x + (b.y - a.y) * f.richtung.y + (b.z - a.z) * f.richtung.z;
        const double sg = s < 0 ? -1 : 1;
        erwartePunkt(b, a.x + sg * f.richtung.x, a.y + sg * f.richtung.y, a.z + sg * f.richtung.z);
    }
}

}  // namespace
