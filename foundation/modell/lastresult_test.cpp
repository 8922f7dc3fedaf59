// Load resultants worked by hand: lever arms, sums, loads inside a polygon, surface loads at
// the centroid, the base resultant, and the edge distances of columns and loaded areas.
#include "foundation/modell/lastresult.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include "base/igeo2d.h"

namespace {

class LastResultierende : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetPlattenUmriss(&Talp().Platte);
    }
    const double qx[4] = {0, 3, 3, 0};
    const double qy[4] = {0, 0, 3, 3};
};

TEST_F(LastResultierende, MovingAResultantAddsTheLeverArms) {
    STUETZENLAST r;
    r.N = 1000;
    r.Hy = 50;
    r.x = 1.5;
    r.y = 1.5;
    STUETZENLAST o = LastResultierendeVersetzen(r, 1.5, 1.0, 0.8);
    EXPECT_DOUBLE_EQ(o.Mx, 540.0);
    EXPECT_DOUBLE_EQ(o.My, 0.0);
    EXPECT_DOUBLE_EQ(o.N, 1000.0);
    EXPECT_DOUBLE_EQ(o.z, 0.8);
}

TEST_F(LastResultierende, SumOfTwoResultantsAtAPoint) {
    STUETZENLAST a, b;
    a.N = 100;
    a.x = 1.0;
    b.N = 100;
    b.x = 3.0;
    b.Hx = 10;
    b.z = 0.0;
    STUETZENLAST s = LastResultierendeSumme(a, b, 2.0, 0.0, 1.0);
    EXPECT_DOUBLE_EQ(s.N, 200.0);
    EXPECT_DOUBLE_EQ(s.Hx, 10.0);
    EXPECT_DOUBLE_EQ(s.My, 100.0 * 1.0 + 100.0 * -1.0 - 10.0 * 1.0);
}

TEST_F(LastResultierende, OnlyLoadsInsideThePolygonCount) {
    LK lk;
    lk.Stuetzenlast.N = 500;
    lk.Stuetzenlast.x = 5.0;  // outside
    lk.Stuetzenlast.y = 1.0;
    lk.Einzellasten = {{100.0, 1.0, 1.0}, {50.0, 4.0, 1.0}};
    // A line load of 10 kN/m from (2, 1) to (5, 1): 1 m lies inside.
    lk.Linienlasten = {{10.0, 2.0, 1.0, 5.0, 1.0}};
    STUETZENLAST r = LastResultierendeImPolygon(4, qx, qy, lk, 0.0);
    EXPECT_NEAR(r.N, 110.0, 1e-9);
    EXPECT_NEAR(r.x, (100.0 * 1.0 + 10.0 * 2.5) / 110.0, 1e-9);
    EXPECT_NEAR(r.y, 1.0, 1e-9);
    EXPECT_DOUBLE_EQ(r.Mx, 0.0);  // the column load stands outside
}

TEST_F(LastResultierende, SurfaceLoadActsAtTheCentroidAndNoLoadGivesTheCentroid) {
    LK lk;
    STUETZENLAST r = LastResultierendeImPolygon(4, qx, qy, lk, 10.0);
    EXPECT_NEAR(r.N, 90.0, 1e-9);
    EXPECT_NEAR(r.x, 1.5, 1e-9);
    lk.Stuetzenlast.Mx = 20;
    lk.Stuetzenlast.x = 1.5;
    lk.Stuetzenlast.y = 1.5;
    r = LastResultierendeImPolygon(4, qx, qy, lk, 0.0);
    EXPECT_NEAR(r.x, 1.5, 1e-9);  // not the undivided moment sum
    EXPECT_NEAR(r.y, 1.5, 1e-9);
    EXPECT_DOUBLE_EQ(r.Mx, 20.0);
    const double leer[3] = {0, 1, 2};
    EXPECT_DOUBLE_EQ(LastResultierendeImPolygon(3, leer, leer, lk, 10.0).N, 0.0);
}

TEST_F(LastResultierende, BaseResultantOfACentricColumnOnTheDefaultPlate) {
    LK lk;
    lk.Stuetzenlast.N = 1000;
    lk.Stuetzenlast.Hx = 20;
    lk.Stuetzenlast.x = 1.5;
    lk.Stuetzenlast.y = 1.5;
    lk.Stuetzenlast.z = 0.0;
    STUETZENLAST r = LastResultierendeSohle(1.5, 1.5, 0.8, lk, 0.0);
    EXPECT_NEAR(r.N, 1000.0, 1e-9);
    EXPECT_NEAR(r.My, -20.0 * 0.8, 1e-9);
    Talp().Param.Ausgesteift = 1;
    r = LastResultierendeSohle(1.5, 1.5, 0.8, lk, 0.0);
    EXPECT_NEAR(r.My, 0.0, 1e-9);  // braced: uniform pressure, no moment at the centroid
}

TEST_F(LastResultierende, EdgeDistancesOfACentredColumnAreEqual) {
    double d[2];
    GetMinMaxRandabstand(d);
    EXPECT_NEAR(d[0], 1.3, 1e-9);
    EXPECT_NEAR(d[1], 1.3, 1e-9);
    Talp().Stuetze.StuetzeX = 1.0;
    GetMinMaxRandabstand(d);
    EXPECT_NEAR(d[0], 0.8, 1e-9);
    EXPECT_NEAR(d[1], 1.8, 1e-9);
}

// A strip 2.20 m wide with a wall of 0.30 m in its middle: 2.20/2 - 0.30/2 = 0.95 m on each side.
// Beyond a wall end the plate goes on by the wall-end distance, which is a cantilever of its own
// (the unreinforced check takes the larger distance as its a); a wall gap counts with its length;
// a through wall has only the two sides.
TEST_F(LastResultierende, EdgeDistancesOfAStripWithAWallEndOrGap) {
    const struct {
        int streifenart;
        double wandabstand, kleinster, groesster;
    } faelle[] = {
        {0, 1.50, 0.95, 0.95},  // through wall: the distance along the wall is no edge distance
        {1, 1.50, 0.95, 1.50},  // wall end 1.50 m before the plate's end
        {1, 0.30, 0.30, 0.95},  // a short overhang is the smallest distance
        {2, 1.50, 0.95, 1.50},  // wall gap of 1.50 m
    };
    for (const auto& f : faelle) {
        TALP_DATEN& t = Talp();
        t.Param.Fundamenttyp = 1;
        t.Platte.PlatteBy = 2.20;
        t.Platte.Streifenart = f.streifenart;
        t.Stuetze.StuetzeY = 1.10;
        t.Stuetze.StuetzeBy = 0.30;
        t.Stuetze.Wandabstand = f.wandabstand;
        double d[2] = {-1.0, -1.0};
        GetMinMaxRandabstand(d);
        EXPECT_NEAR(d[0], f.kleinster, 1e-9) << f.streifenart << " " << f.wandabstand;
        EXPECT_NEAR(d[1], f.groesster, 1e-9) << f.streifenart << " " << f.wandabstand;
    }
}

// The distances of a loaded area larger than the column (a pocket's outer faces), and the cases
// the rectangle does not describe, which leave the result to the column's own distances.
TEST_F(LastResultierende, EdgeDistancesOfALoadedAreaAroundTheColumn) {
    double d[2] = {-1.0, -1.0};
    ASSERT_EQ(GetMinMaxRandabstandLastflaeche(1.0, 1.0, d), 0);
    EXPECT_NEAR(d[0], 1.0, 1e-9);
    EXPECT_NEAR(d[1], 1.0, 1e-9);
    Talp().Stuetze.StuetzeX = 1.0;
    ASSERT_EQ(GetMinMaxRandabstandLastflaeche(1.0, 0.6, d), 0);
    EXPECT_NEAR(d[0], 0.5, 1e-9);
    EXPECT_NEAR(d[1], 1.5, 1e-9);
    const struct {
        int fundamenttyp, querschnitt;
        double dx;
    } abgelehnt[] = {{1, 0, 1.0}, {0, 1, 1.0}, {0, 0, 0.0}};
    for (const auto& f : abgelehnt) {
        Talp().Param.Fundamenttyp = f.fundamenttyp;
        Talp().Stuetze.Querschnitt = f.querschnitt;
        double e[2] = {-1.0, -1.0};
        EXPECT_EQ(GetMinMaxRandabstandLastflaeche(f.dx, 1.0, e), 1);
        EXPECT_EQ(e[0], -1.0);
    }
}

// A circular plate of r = 1.30 m (the 32-gon of the circle's area): the distances are the plate's
// projection beyond the column's faces, r - c/2, not those of the outline's edges from the nearest
// column corner.  A 0.40 m square column at the centre: 1.10 m on all four faces; moved 0.20 m in
// x: 1.30 + 0.20 - 0.20 = 1.30 m and 1.30 - 0.20 - 0.20 = 0.90 m.  A circular column of 0.50 m
// moved 0.30 m: 1.30 - 0.30 - 0.25 = 0.75 m and 1.30 + 0.30 - 0.25 = 1.35 m.
TEST_F(LastResultierende, EdgeDistancesOnACircularPlateAreTheProjectionBeyondTheColumnFaces) {
    PLATTE& p = Talp().Platte;
    STUETZE& s = Talp().Stuetze;
    p.Plattenform = 2;
    p.UmrissX.assign(32, 0.0);
    p.UmrissY.assign(32, 0.0);
    KreisPolygon(1.30, 1.30, 1.30, 32, p.UmrissX.data(), p.UmrissY.data());
    const struct {
        int querschnitt;
        double b, x, kleinster, groesster;
    } faelle[] = {{0, 0.40, 1.30, 1.10, 1.10}, {0, 0.40, 1.10, 0.90, 1.30}, {1, 0.50, 1.60, 0.75, 1.35}};
    for (const auto& f : faelle) {
        s.Querschnitt = f.querschnitt;
        s.StuetzeBx = s.StuetzeBy = f.b;
        s.StuetzeX = f.x;
        s.StuetzeY = 1.30;
        double d[2] = {-1.0, -1.0};
        GetMinMaxRandabstand(d);
        EXPECT_NEAR(d[0], f.kleinster, 1e-9) << f.querschnitt << " " << f.x;
        EXPECT_NEAR(d[1], f.groesster, 1e-9) << f.querschnitt << " " << f.x;
    }
}

}  // namespace
