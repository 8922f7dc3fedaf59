// The general cross-section on a reinforced rectangle: element numbering, the polygon builder,
// strain ranges, ultimate states from the hull, static sections and the transformation.
#include "masque/btnquer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "masque/btnpoly.h"

namespace {

// Rectangle 0.3 x 0.5 (y across, z up) of B25 with two bars of BSt 500 S at z = -0.2 and 0.2.
BTN_Querschnitt* rechteck() {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 1e-3};
    return Create_BTN_QuerschnittPolygon(1, 4, y, z, 2, ys, zs, as, Suche_BTN_Spannungsdehnungslinie("B25"),
                                         Suche_BTN_Spannungsdehnungslinie("BSt 500 S"));
}

TEST(Querschnitt, NumbersOfElements) {
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
    for (int i = 0; i < 3; ++i) Add_BTN_Querschnitt_Knoten(q, Create_BTN_Querschnittsknoten(i, 0, 0));
    EXPECT_EQ(q->max_nummer, 3);
    Querschnittsknoten* k = Create_BTN_Querschnittsknoten(10, 1, 2);
    k->kopf.nummer = 7;
    Add_BTN_Querschnitt_Knoten(q, k);
    EXPECT_EQ(q->max_nummer, 7);
    Querschnittsknoten* n = Create_BTN_Querschnittsknoten(11, 1, 2);
    Add_BTN_Querschnitt_Knoten(q, n);
    EXPECT_EQ(n->kopf.nummer, 8);
    EXPECT_EQ(FindId_BTN_Querschnitt_Knoten(q, 10), k);
    EXPECT_EQ(FindNummer_BTN_Querschnitt_Knoten(q, 8), n);
    EXPECT_EQ(Index_BTN_Querschnitt_Knoten(q, n), 4);
    EXPECT_EQ(Count_BTN_Querschnitt_Knoten(q), 5);
    EXPECT_EQ(Remove_BTN_Querschnitt_Knoten(q, 3), k);
    EXPECT_EQ(Count_BTN_Querschnitt_Knoten(q), 4);
    EXPECT_EQ(Get_BTN_Querschnitt_Knoten(q, 3), n);
    EXPECT_EQ(Get_BTN_Querschnitt_Knoten(q, 9), nullptr);
    Destroy_BTN_Querschnittsknoten(k);
    Destroy_BTN_Querschnitt(q);
}

TEST(Querschnitt, PolygonBuilder) {
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    BTN_Querschnitt* q = Create_BTN_QuerschnittPolygon(1, 3, y, z, 0, nullptr, nullptr, nullptr,
                                                       Suche_BTN_Spannungsdehnungslinie("B25"), nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_BTN_Querschnitt_Knoten(q), 3);
    EXPECT_EQ(Count_BTN_Querschnitt_Kante(q), 3);
    EXPECT_EQ(Count_BTN_Querschnitt_Gruppe(q), 1);
    EXPECT_EQ(Count_BTN_Querschnitt_Linie(q), 2);
    EXPECT_EQ(Get_BTN_Querschnitt_Linie(q, 1)->name, "BSt 500 SA");
    Destroy_BTN_Querschnitt(q);
    // Without polygon and bars only the two lines.
    q = Create_BTN_QuerschnittPolygon(1, 2, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_BTN_Querschnitt_Linie(q), 2);
    EXPECT_EQ(Get_BTN_Querschnitt_Linie(q, 0)->name, "B25");
    EXPECT_EQ(Count_BTN_Querschnitt_Gruppe(q), 0);
    Destroy_BTN_Querschnitt(q);
    // Missing concrete line with a polygon, missing steel line with bars: refused.
    EXPECT_EQ(Create_BTN_QuerschnittPolygon(1, 3, y, z, 0, nullptr, nullptr, nullptr, nullptr, nullptr), nullptr);
    const double a[1] = {1e-4};
    EXPECT_EQ(Create_BTN_QuerschnittPolygon(1, 3, y, z, 1, y, z, a, Suche_BTN_Spannungsdehnungslinie("B25"), nullptr),
              nullptr);
    q = rechteck();
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(Count_BTN_Querschnitt_Gruppe(q), 3);
    EXPECT_EQ(Get_BTN_Querschnitt_Gruppe(q, 1)->kopf.id, 2);
    EXPECT_EQ(Count_BTN_Querschnittspunkte(Get_BTN_Querschnitt_Gruppe(q, 2)), 1);
    Destroy_BTN_Querschnitt(q);
}

TEST(Querschnitt, StrainRanges) {
    BTN_Querschnitt* q = rechteck();
    Calc_BTN_Querschnitt_Dehnungsbereiche(q);
    EXPECT_EQ(q->beton_min, -3.5);
    EXPECT_EQ(q->beton_max, -2.0);
    EXPECT_EQ(q->stahl_min, -5.0);
    EXPECT_EQ(q->stahl_max, 5.0);
    Destroy_BTN_Querschnitt(q);
    // Steel lines only: the concrete range is the steel range.
    q = Create_BTN_QuerschnittEx(1, 0);
    Add_BTN_Querschnitt_Linie(q, Copy_BTN_Spannungsdehnungslinie(Suche_BTN_Spannungsdehnungslinie("BSt 420 S")));
    Calc_BTN_Querschnitt_Dehnungsbereiche(q);
    EXPECT_EQ(q->beton_min, -5.0);
    EXPECT_EQ(q->beton_max, 5.0);
    Destroy_BTN_Querschnitt(q);
}

TEST(Querschnitt, UltimateStatesFromTheHull) {
    BTN_Querschnitt* q = rechteck();
    Set_BTN_Querschnitt_Schalter(q, 1);
    // Along z: y' = z.
    const double a = BTN_PI / 2;
    BTN_Dehnungsebene e;
    BTN_Grenzparameter p{a, 0};
    ASSERT_EQ(Calc_BTN_Querschnitt_Grenzdehnung(q, &p, &e), 1);
    EXPECT_NEAR(e.kappa, 0.0, 1e-12);
    EXPECT_NEAR(e.eps0, -2.0, 1e-12);
    EXPECT_EQ(e.alpha, a);
    p.t = -5;
    BTN_Dehnungsebene e2;
    Calc_BTN_Querschnitt_Grenzdehnung(q, &p, &e2);
    EXPECT_EQ(e2.eps0, e.eps0);
    // Balanced: -3.5 at the top fibre z = -0.25 and 5 at the bar z = 0.2.
    p.t = 16;
    Calc_BTN_Querschnitt_Grenzdehnung(q, &p, &e);
    EXPECT_NEAR(e.eps0 + e.kappa * -0.25, -3.5, 1e-9);
    EXPECT_NEAR(e.eps0 + e.kappa * 0.2, 5.0, 1e-9);
    // Pure tension at the steel limit.
    p.t = 33;
    Calc_BTN_Querschnitt_Grenzdehnung(q, &p, &e);
    EXPECT_NEAR(e.kappa, 0.0, 1e-12);
    EXPECT_NEAR(e.eps0, 5.0, 1e-12);
    p.t = 40;
    Calc_BTN_Querschnitt_Grenzdehnung(q, &p, &e2);
    EXPECT_EQ(e2.eps0, e.eps0);
    EXPECT_EQ(e2.kappa, e.kappa);
    // The transform is left as it was.
    EXPECT_EQ(q->transformation.winkel, 0.0);
    // A circle contributes no limit points.
    ASSERT_NE(q->limits, nullptr);
    const size_t punkte = q->limits->druck.size();
    Querschnittsknoten* m = Create_BTN_Querschnittsknoten(99, 0, 5);
    Add_BTN_Querschnitt_Knoten(q, m);
    Add_BTN_Querschnitt_Gruppe(q, Create_BTN_Querschnittskreis(9, Get_BTN_Querschnitt_Linie(q, 0), m, 0.1));
    Convex_Hull(q);
    EXPECT_EQ(q->limits->druck.size(), punkte);
    Destroy_BTN_Querschnitt(q);
}

TEST(Querschnitt, StaticSectionIsNotDestroyed) {
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
    q->flags |= BTN_Q_STATISCH;
    Destroy_BTN_Querschnitt(q);
    EXPECT_EQ(q->kopf.id, 1);
    q->flags = 0;
    Destroy_BTN_Querschnitt(q);
}

TEST(Querschnitt, TransformationAndItsInverse) {
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
    Querschnittsknoten* k = Create_BTN_Querschnittsknoten(1, 2.0, 1.0);
    Add_BTN_Querschnitt_Knoten(q, k);
    Set_BTN_Querschnitt_Transformation(q, 1.0, 0.5, 0.3, 0);
    Apply_BTN_Querschnitt_Transformation(q);
    const double yl = k->y_lokal, zl = k->z_lokal;
    EXPECT_NEAR(std::hypot(yl, zl), std::hypot(1.0, 0.5), 1e-12);
    EXPECT_NE(q->flags & BTN_Q_TRANSFORMIERT, 0u);
    Destroy_BTN_Querschnitt(q);
}

}  // namespace
