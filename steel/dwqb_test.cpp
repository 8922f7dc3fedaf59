// Tests of the thin-walled analysis against closed-form values worked by hand: I sections, boxes after
// Bredt, two cells, the shear centre of a channel, angles' principal axes, and model editing.
#include "steel/dwqb.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

class Dwqb : public talp::test::FreshState {
protected:
    const DWQB_Ergebnis& E() { return Get_DWQB_Ergebnis(); }
};

// Mid-line I: flanges b x t at z = 0 and z = -L, web s between them.
void BaueI(double h, double b, double s, double t) {
    const double L = h - t;
    Make_Node(1, 0, -L);
    Make_Node(2, -b / 2, -L);
    Make_Node(3, -b, -L);
    Make_Node(4, 0, 0);
    Make_Node(5, -b / 2, 0);
    Make_Node(6, -b, 0);
    Make_Line(1, 1, 2, t);
    Make_Line(2, 3, 2, t);
    Make_Line(3, 2, 5, s);
    Make_Line(4, 4, 5, t);
    Make_Line(5, 6, 5, t);
}

TEST_F(Dwqb, ISchnittGeschlosseneFormeln) {
    BaueI(30, 15, 0.71, 1.07);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    const double L = 28.93, b = 15, s = 0.71, t = 1.07;
    EXPECT_NEAR(E().A, 2 * b * t + s * L, 1e-9);
    EXPECT_NEAR(E().A, 52.640, 1e-3);
    EXPECT_NEAR(E().I1, 8149.07, 0.01);
    EXPECT_NEAR(E().I2, t * b * b * b / 6, 1e-6);
    EXPECT_NEAR(E().IT, 15.702, 1e-3);
    EXPECT_NEAR(E().Iomega, t * b * b * b * L * L / 24, 0.5);
    EXPECT_NEAR(E().Iomega, 125934, 1);
    EXPECT_EQ(E().alpha, 0.0);
    EXPECT_EQ(E().zellen, 0);
    EXPECT_NEAR(E().yM, E().yS, 1e-9);
    EXPECT_NEAR(E().zM, E().zS, 1e-9);
    EXPECT_NEAR(E().W1p, 563.36, 0.01);
    EXPECT_NEAR(E().W1m, -563.36, 0.01);
    EXPECT_NEAR(E().Wpl1, 612.88, 0.01);
    EXPECT_NEAR(E().Wpl2, 120.375, 1e-3);
    EXPECT_NEAR(E().ypl, -7.5, 1e-3);
    EXPECT_NEAR(E().zpl, -L / 2, 1e-3);
    // Strands: the flange halves are outstands free at their first node, the web is internal.
    int code = 0;
    ASSERT_EQ(Get_Line_Strand(1, &code, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(code, 2);
    ASSERT_EQ(Get_Line_Strand(3, &code, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), 1);
    EXPECT_EQ(code, 3);
    // Shear flow for a unit shear force in z: the web carries it (integral of q over the web).
    double wa, we, tor, qy[11], qz[11], qw[11];
    ASSERT_EQ(Get_Line_Shear_Flows(3, &wa, &we, &tor, qy, qz, qw), 1);
    double s0 = 0;
    for (int i = 0; i <= 10; ++i) s0 += (i == 0 || i == 10 ? 1 : (i % 2 ? 4 : 2)) * qz[i];
    EXPECT_NEAR(std::fabs(s0 * L / 30), 1.0, 0.01);
    EXPECT_EQ(Get_Line_Shear_Flows(99, &wa, &we, &tor, qy, qz, qw), 0);
}

TEST_F(Dwqb, KastenNachBredt) {
    Make_Node(1, 0, 0);
    Make_Node(2, 20, 0);
    Make_Node(3, 20, 10);
    Make_Node(4, 0, 10);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 2, 3, 1);
    Make_Line(3, 3, 4, 1);
    Make_Line(4, 4, 1, 1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_EQ(E().zellen, 1);
    EXPECT_NEAR(E().IT, 4 * 200.0 * 200.0 / 60 + 20, 1e-6);
    EXPECT_NEAR(E().yM, 10, 1e-9);
    EXPECT_NEAR(E().zM, 5, 1e-9);
    // Textbook warping constant of a box: b^2 h^2 (b t_f - h t_w)^2 / (24 (b t_f + h t_w)).
    EXPECT_NEAR(E().Iomega, 400.0 * 100.0 * 100.0 / (24 * 30), 1e-6);
    int sg = 0;
    EXPECT_EQ(Get_Cell_Line_Sign(0, 3, &sg), 1);
    EXPECT_EQ(std::abs(sg), 1);
    EXPECT_EQ(Get_Cell_Line_Sign(1, 3, &sg), 0);
    double tor = 0;
    // Giving up the cell polygons leaves the wall in no cell; the walls and results stay.
    Free_CellPolys();
    EXPECT_EQ(Get_Cell_Line_Sign(0, 3, &sg), 0);
    EXPECT_EQ(E().zellen, 1);
    ASSERT_EQ(Get_Line_Shear_Flows(1, nullptr, nullptr, &tor, nullptr, nullptr, nullptr), 1);
    // Circulating flow per unit torsional moment: the cell's share psi = 2 A_enc / (ds/t) of I_T.
    EXPECT_NEAR(std::fabs(tor), (400.0 / 60.0) / E().IT, 1e-12);
}

// Two cells sharing the middle web: the torsion constant of the two-cell system.
TEST_F(Dwqb, ZweiZellen) {
    Make_Node(1, 0, 0);
    Make_Node(2, 10, 0);
    Make_Node(3, 20, 0);
    Make_Node(4, 20, 10);
    Make_Node(5, 10, 10);
    Make_Node(6, 0, 10);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 2, 3, 1);
    Make_Line(3, 3, 4, 1);
    Make_Line(4, 4, 5, 1);
    Make_Line(5, 5, 6, 1);
    Make_Line(6, 6, 1, 1);
    Make_Line(7, 2, 5, 1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_EQ(E().zellen, 2);
    // By symmetry the middle web carries no circulating flow: each cell as an outer wall share,
    // the same as the single 20 x 10 box plus the open part of the middle web.
    EXPECT_NEAR(E().IT, 4 * 200.0 * 200.0 / 60 + 70.0 / 3, 1e-6);
}

// Channel: web h between the flange mid-lines, flanges b from the web mid-line.
TEST_F(Dwqb, UProfilSchubmittelpunkt) {
    const double h = 20, b = 8, tf = 1.1, tw = 0.8;
    Make_Node(1, b, 0);
    Make_Node(2, 0, 0);
    Make_Node(3, 0, h);
    Make_Node(4, b, h);
    Make_Line(1, 1, 2, tf);
    Make_Line(2, 2, 3, tw);
    Make_Line(3, 3, 4, tf);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    const double e = 3 * b * b * tf / (6 * b * tf + h * tw);
    EXPECT_NEAR(E().yM, -e, 1e-6);
    EXPECT_NEAR(E().zM, h / 2, 1e-9);
    EXPECT_NEAR(E().yS, b * b * tf / (2 * b * tf + h * tw), 1e-9);
    // Textbook warping constant of the channel: tf b^3 h^2 / 12 * (3 b tf + 2 h tw) / (6 b tf + h tw).
    EXPECT_NEAR(E().Iomega, tf * b * b * b * h * h / 12 * (3 * b * tf + 2 * h * tw) / (6 * b * tf + h * tw),
                1e-6 * E().Iomega);
}

TEST_F(Dwqb, WinkelHauptachsen) {
    Make_Node(1, 0, -10);
    Make_Node(2, 0, 0);
    Make_Node(3, -6, 0);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 3, 2, 1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_LE(std::fabs(E().alpha), std::numbers::pi / 4);
    EXPECT_NE(E().alpha, 0.0);
    EXPECT_NEAR(E().I1 + E().I2, E().Iy + E().Iz, 1e-9);
    EXPECT_NEAR(E().I1 * E().I2, E().Iy * E().Iz - E().Iyz * E().Iyz, 1e-6);
    // Axis 1 is the one nearest to y: its moment is the one about the nearly horizontal axis.
    const double c = std::cos(E().alpha), s = std::sin(E().alpha);
    EXPECT_NEAR(E().I1, E().Iy * c * c + E().Iz * s * s - 2 * E().Iyz * s * c, 1e-6);
    // The shear centre of an angle is the corner.
    EXPECT_NEAR(E().yM, 0, 1e-9);
    EXPECT_NEAR(E().zM, 0, 1e-9);
    EXPECT_NEAR(E().Iomega, 0, 1e-6);
}

TEST_F(Dwqb, GegebeneWoelbkonstanteSkaliert) {
    Make_Node(1, 8, 0);
    Make_Node(2, 0, 0);
    Make_Node(3, 0, 20);
    Make_Node(4, 8, 20);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 2, 3, 1);
    Make_Line(3, 3, 4, 1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    const double Iw = E().Iomega, wmax = E().omegaMax, wmin = E().omegaMin;
    double wa0, we0;
    Get_Line_Shear_Flows(1, &wa0, &we0, nullptr, nullptr, nullptr, nullptr);
    Get_DWQB_Ergebnis().gegeben = DWQB_Gegeben_Woelb;
    Get_DWQB_Ergebnis().Iomega = 4 * Iw;
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_NEAR(E().Iomega, 4 * Iw, 1e-9);
    EXPECT_NEAR(E().omegaMax, 2 * wmax, 1e-9);
    EXPECT_NEAR(E().omegaMin, 2 * wmin, 1e-9);
    double wa, we;
    Get_Line_Shear_Flows(1, &wa, &we, nullptr, nullptr, nullptr, nullptr);
    EXPECT_NEAR(wa, 2 * wa0, 1e-9);
}

TEST_F(Dwqb, Statuswerte) {
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_Leer);
    Make_Node(1, 0, 0);
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_Leer);
    Make_Node(2, 0, 0);
    Make_Line(1, 1, 2, 1);
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_Laenge);
    Reset_DWQB();
    Make_Node(1, 0, 0);
    Make_Node(2, 0, 10);
    Make_Line(1, 1, 2, 0);
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_Dicke);
    EXPECT_EQ(E().A, 0.0);  // nothing computed
    Reset_DWQB();
    Make_Node(1, 0, 0);
    Make_Node(2, 0, 10);
    Make_Node(3, 5, 0);
    Make_Node(4, 5, 10);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 3, 4, 1);
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_NichtVerbunden);
    Make_Line(3, 2, 7, 1);
    EXPECT_EQ(DWQB_Status(), DWQB_KnotenFehlt);
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_KnotenFehlt);
    Reset_DWQB();
    EXPECT_EQ(DWQB_Status(), 0);
    EXPECT_EQ(E().name, " ");
    EXPECT_EQ(E().werte[0], -1);
}

TEST_F(Dwqb, RandUndVerschieben) {
    Make_Node(1, 0, 0);
    Make_Node(2, 0, 10);
    Make_Line(1, 1, 2, 1);
    double y0, z0, y1, z1;
    Calc_Bounding_Box(&y0, &z0, &y1, &z1);
    EXPECT_DOUBLE_EQ(y0, -0.5);
    EXPECT_DOUBLE_EQ(y1, 0.5);
    EXPECT_DOUBLE_EQ(z0, 0);
    EXPECT_DOUBLE_EQ(z1, 10);
    Move_Nodes(1, 2, 0);
    Calc_Bounding_Box(&y0, &z0, &y1, &z1);
    EXPECT_DOUBLE_EQ(y0, 0.5);
    EXPECT_DOUBLE_EQ(z0, 2);
    Move_Nodes(0, 0, std::numbers::pi / 2);  // (y, z) -> (-z, y)
    Calc_Bounding_Box(&y0, &z0, &y1, &z1);
    EXPECT_NEAR(y0, -12, 1e-9);
    EXPECT_NEAR(y1, -2, 1e-9);
    EXPECT_NEAR(z0, 0.5, 1e-9);
    EXPECT_NEAR(z1, 1.5, 1e-9);
}

TEST_F(Dwqb, LinienmodellMitPositionen) {
    Make_Node(10, 0, 0);
    Make_Node(20, 0, 10);
    Make_Node(30, 5, 10);
    Make_Line(7, 10, 20, 1);
    Make_Line(8, 30, 20, 2);
    Make_Line(9, 20, 20, 1);  // both ends at one node
    EXPECT_EQ(Save_Linienmodell(), 0);
    const Linienmodell& m = E().modell;
    EXPECT_EQ(m.n, 3);
    EXPECT_EQ(m.m, 3);
    EXPECT_EQ(m.knotenNummer[2], 30);
    EXPECT_EQ(m.linienI[1], 2);
    EXPECT_EQ(m.linienJ[1], 1);
    EXPECT_EQ(m.linienDicke[1], 2.0f);
    for (int i = 0; i < 101; ++i) Make_Node(100 + i, i, 0);
    EXPECT_EQ(Save_Linienmodell(), 1);
    EXPECT_EQ(E().modell.n, 100);
}

// Thick-wall switch: the second moments of the wall rectangles themselves.
TEST_F(Dwqb, DickwandigeTraegheit) {
    Make_Node(1, 0, 0);
    Make_Node(2, 10, 0);
    Make_Line(1, 1, 2, 2);
    Get_DWQB_Ergebnis().gegeben = DWQB_DickwandigeTraegheit;
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_NEAR(E().Iy, 10 * 8.0 / 12, 1e-9);
    EXPECT_NEAR(E().Iz, 2 * 1000.0 / 12, 1e-9);
    EXPECT_NEAR(E().Izz0, 10 * 8.0 / 12, 1e-9);
    EXPECT_NEAR(E().Iyy0, 2 * 1000.0 / 3, 1e-9);
}

}  // namespace

namespace {

// T: flange 20 x 1 at z = 0, web 1 x 30 below it. The equal-area axis lies in the web at z = -5.
// Taking walls out: an end node goes with the last wall that uses it, a node that walls still end
// at stays, and what is left is analysed as a model of its own.
TEST_F(Dwqb, WaendeUndKnotenHerausnehmen) {
    Make_Node(1, 0, 0);
    Make_Node(2, 0, 1);
    Make_Node(3, 0, 3);
    Make_Node(7, 5, 5);  // no wall
    Make_Node(8, 9, 9);
    Make_Line(1, 1, 2, 0.1);
    Make_Line(2, 2, 3, 0.1);
    Make_Line(9, 8, 8, 0.1);  // starts and ends at node 8
    EXPECT_EQ(Free_Line(99), 0);
    EXPECT_EQ(Free_Line(2), 1);
    EXPECT_EQ(DWQB_Linienzahl(), 2);
    EXPECT_EQ(DWQB_Knotenzahl(), 4);  // node 3 went with wall 2
    EXPECT_EQ(Free_Node(2), 0);       // wall 1 still ends there
    EXPECT_EQ(Free_Node(7), 1);
    EXPECT_EQ(Free_Line(9), 1);  // node 8 goes once
    EXPECT_EQ(DWQB_Knotenzahl(), 2);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), DWQB_OK);
    EXPECT_NEAR(E().A, 1.0 * 0.1, 1e-12);  // the remaining wall: L t
    EXPECT_EQ(Free_Line(1), 1);
    EXPECT_EQ(DWQB_Knotenzahl(), 0);
    // A wall naming a missing node leaves status 6 until the model is emptied.
    Make_Line(3, 1, 2, 0.1);
    EXPECT_EQ(DWQB_Status(), DWQB_KnotenFehlt);
    Free_Nodes_Lines();
    EXPECT_EQ(DWQB_Status(), 0);
    EXPECT_EQ(DWQB_Linienzahl(), 0);
}

// First moments along a straight wall from z = -1 to z = 1 (t = 0.1, A = 0.2, z_S = 0):
// S1(s) = integral of z t dz from the start = t ((2s - 1)^2 - 1) / 2 = 0.2 s (s - 1) at the
// fraction s of the length, -0.05 at mid-length; S2 = 0 (all y are 0).
TEST_F(Dwqb, ErsteMomenteLaengsDerWand) {
    Make_Node(1, 0, -1);
    Make_Node(2, 0, 1);
    Make_Line(4, 1, 2, 0.1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), DWQB_OK);
    double s1[11], s2[11];
    EXPECT_EQ(Get_Line_Arrays(5, s1, s2), 0);
    ASSERT_EQ(Get_Line_Arrays(4, s1, s2), 1);
    for (int i = 0; i < 11; ++i) {
        const double s = i / 10.0;
        EXPECT_NEAR(s1[i], 0.2 * s * (s - 1.0), 1e-12) << i;
        EXPECT_NEAR(s2[i], 0.0, 1e-12) << i;
    }
    EXPECT_NEAR(s1[5], -0.05, 1e-12);
}

TEST(DwqbPlastisch, TQuerschnitt) {
    Reset_DWQB();
    Make_Node(1, -10, 0);
    Make_Node(2, 0, 0);
    Make_Node(3, 10, 0);
    Make_Node(4, 0, -30);
    Make_Line(1, 1, 2, 1);
    Make_Line(2, 3, 2, 1);
    Make_Line(3, 4, 2, 1);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    const DWQB_Ergebnis& e = Get_DWQB_Ergebnis();
    EXPECT_NEAR(e.zpl, -5, 5e-3);  // the search stops at 1e-4 A
    EXPECT_NEAR(e.Wpl1, 20 * 5 + 5 * 2.5 + 25 * 12.5, 0.05);
    EXPECT_NEAR(e.ypl, 0, 1e-3);
    EXPECT_NEAR(e.Wpl2, 2 * 10 * 5, 1e-6);
    // The shear centre of a T lies at the junction of its plates.
    EXPECT_NEAR(e.yM, 0, 1e-9);
    EXPECT_NEAR(e.zM, 0, 1e-9);
    Reset_DWQB();
}

}  // namespace
