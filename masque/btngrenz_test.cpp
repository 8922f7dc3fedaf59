// Ultimate strain states of a general section: the standard strain domains, utilization of
// planes, extremes and edge strains, concrete-only sections and contradicting limits.
#include "masque/btngrenz.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "dialog/imsg.h"
#include "masque/btnkontext.h"
#include "masque/btnpoly.h"
#include "tests/support/testsupport.h"

namespace {

const Spannungsdehnungslinie* linie(const char* n) { return Suche_BTN_Spannungsdehnungslinie(n); }

// The section is 0.3 by 0.5 with one bar each at z = -0.2 and 0.2. For a gradient along z the
// concrete edges therefore lie at 0.25 from the centre and the outermost steel at 0.2, which the
// expected strains depend on.
class Grenzdehnung : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
        const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 1e-3};
        q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 2, ys, zs, as, linie("B25"), linie("BSt 500 S"));
    }
    void TearDown() override {
        // The section goes before the base class tears down, in the reverse order of SetUp.
        Destroy_BTN_Querschnitt(q);
        FreshState::TearDown();
    }
    BTN_Querschnitt* q = nullptr;
    // Strain of a plane at height z (gradient along z).
    static double bei(const BTN_Dehnungsebene& e, double z) { return e.eps0 + e.kappa * z * std::sin(e.alpha); }
};

TEST_F(Grenzdehnung, StandardStrainDomains) {
    const double a = BTN_PI / 2;  // gradient along z: the top (z = 0.25) is stretched
    BTN_Dehnungsebene e;
    BTN_Grenzparameter p{a, 0};
    ASSERT_EQ(Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &e), 1);
    EXPECT_NEAR(bei(e, -0.25), -2.0, 1e-12);
    EXPECT_NEAR(bei(e, 0.25), -2.0, 1e-12);
    // End of the fully compressed range: the lower edge has reached its limit while the upper one
    // is just at zero.
    p.t = 5;
    Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &e);
    EXPECT_NEAR(bei(e, -0.25), -3.5, 1e-12);
    EXPECT_NEAR(bei(e, 0.25), 0.0, 1e-12);
    p.t = 16;
    Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &e);
    EXPECT_NEAR(bei(e, -0.25), -3.5, 1e-12);
    // Measured at the bar and not at the edge: from t = 6 on the second fixed point of the plane
    // is the steel.
    EXPECT_NEAR(bei(e, 0.2), 5.0, 1e-12);
    p.t = 33;
    Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &e);
    EXPECT_NEAR(bei(e, -0.25), 5.0, 1e-12);
    EXPECT_NEAR(bei(e, 0.2), 5.0, 1e-12);
    BTN_Dehnungsebene f;
    // Values outside 0..33 are clamped, so 40 gives the plane of 33 and -1 the uniform compression
    // of 0.
    p.t = 40;
    Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &f);
    EXPECT_EQ(f.eps0, e.eps0);
    p.t = -1;
    Calc_BTN_Querschnitt_Grenzdehnung_Standard(q, &p, &f);
    EXPECT_NEAR(bei(f, 0.25), -2.0, 1e-12);
}

TEST_F(Grenzdehnung, UtilizationOfPlanes) {
    BTN_Ausnutzung u;
    // The edges are at -0.75 and -0.25, so the concrete goes through the fully compressed case of
    // the utilization.
    const BTN_Dehnungsebene klein{BTN_PI / 2, -0.5, 1.0};
    ASSERT_EQ(Calc_BTN_Querschnitt_Ausnutzung(q, &klein, &u), 1);
    EXPECT_LT(u.wert, 1.0);
    EXPECT_GT(u.wert, 0.0);
    // A limit plane must come out with a utilization of 1. The values reach the fully compressed
    // range (0, 3), the range limited by the concrete edge (5, 10, 16) and the range limited by
    // the steel (25, 33).
    for (double t : {0.0, 3.0, 5.0, 10.0, 16.0, 25.0, 33.0}) {
        BTN_Grenzparameter p{BTN_PI / 2, t};
        BTN_Dehnungsebene e;
        Calc_BTN_Querschnitt_Grenzdehnungsebene(q, &p, &e);
        Calc_BTN_Querschnitt_Ausnutzung(q, &e, &u);
        EXPECT_NEAR(u.wert, 1.0, 1e-9) << t;
    }
}

TEST_F(Grenzdehnung, ExtremesAndEdgeStrains) {
    // Strain is -1 + 4z: -2 and 0 at the concrete edges, -1.8 and -0.2 at the bars.
    const BTN_Dehnungsebene e{BTN_PI / 2, -1.0, 4.0};
    BTN_Dehnungsextrema x;
    ASSERT_EQ(Calc_BTN_Querschnitt_Dehnungsextrema(q, &e, &x), 1);
    EXPECT_NEAR(x.beton_min, -2.0, 1e-12);
    EXPECT_NEAR(x.beton_max, 0.0, 1e-12);
    EXPECT_NEAR(x.stahl_min, -1.8, 1e-12);
    EXPECT_NEAR(x.stahl_max, -0.2, 1e-12);
    EXPECT_NEAR(x.y_beton_min, -0.25, 1e-12);
    // A hole does not count in the extremes.
    Querschnittsknoten* m = Create_BTN_Querschnittsknoten(50, 0, 3);
    Add_BTN_Querschnitt_Knoten(q, m);
    // The negative radius makes the circle a hole. Its centre at z = 3 would have a strain of 11,
    // so the maximum would show at once if the hole were counted.
    Add_BTN_Querschnitt_Gruppe(q, Create_BTN_Querschnittskreis(9, Get_BTN_Querschnitt_Linie(q, 0), m, -0.1));
    BTN_Dehnungsextrema y;
    Calc_BTN_Querschnitt_Dehnungsextrema(q, &e, &y);
    EXPECT_EQ(y.beton_max, x.beton_max);
    // The plane through two edge strains.
    const BTN_Randdehnungen r{BTN_PI / 2, -3.5, 5.0};
    BTN_Dehnungsebene p;
    // Option 32 sets neither 2 nor 16, so the lower strain applies to the concrete edge and the
    // upper one to the bar, hence the check at 0.2.
    ASSERT_EQ(Calc_BTN_Querschnitt_Randdehnungen(q, &r, 32, &p), 1);
    EXPECT_NEAR(bei(p, -0.25), -3.5, 1e-12);
    EXPECT_NEAR(bei(p, 0.2), 5.0, 1e-12);
}

TEST_F(Grenzdehnung, SectionWithoutSteelUsesTheConcrete) {
    const double y[3] = {0, 1, 0}, z[3] = {0, 0, 1};
    BTN_Querschnitt* b = Create_BTN_QuerschnittPolygon(1, 3, y, z, 0, nullptr, nullptr, nullptr, linie("B25"), nullptr);
    // The strain runs from -1 to 0 along y, so a steel extreme left at its initial value would
    // differ from the concrete one.
    const BTN_Dehnungsebene e{0.0, -1.0, 1.0};
    BTN_Dehnungsextrema x;
    Calc_BTN_Querschnitt_Dehnungsextrema(b, &e, &x);
    EXPECT_EQ(x.stahl_min, x.beton_min);
    EXPECT_EQ(x.stahl_max, x.beton_max);
    Destroy_BTN_Querschnitt(b);
}

TEST(KonvexeHuelle, ContradictingLimitsAreReportedToTheBuffer) {
    // Prestrain of +-10 permille across the bars against limits of +-5.
    BTN_Querschnitt* q = Create_BTN_QuerschnittEx(1, 0);
    // The curvature of 100 in the prestrain gives +-10 at y = +-0.1; the 5 is the strain limit.
    const double p[10] = {500000, 500000, -2.5, 2.5, 5, 0, 1, 0, 100, 0};
    Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(1, 2, "", p);
    Add_BTN_Querschnitt_Linie(q, l);
    Querschnittsgruppe* g = Create_BTN_Querschnittspunktgruppe(1, l);
    Add_BTN_Querschnitt_Gruppe(q, g);
    for (double y : {-0.1, 0.1}) {
        Querschnittsknoten* k = Create_BTN_Querschnittsknoten(1, y, 0);
        Add_BTN_Querschnitt_Knoten(q, k);
        Add_BTN_Querschnittspunkt(g, k, 1e-4);
    }
    // Prestrain enters the strain ranges only with this bit; without it the two limits would not
    // contradict each other.
    q->flags |= BTN_Q_VORDEHNUNG_LIMITS;
    Prepare_BTN_Querschnitt(q, 0);
    // Opened before the call, since the message has to arrive in the buffer as well as on the
    // standard output.
    const int puffer = MsgBuffer_Open();
    ASSERT_GE(puffer, 0);
    testing::internal::CaptureStdout();
    // The contradiction is reported by the message only; the return value still says done.
    EXPECT_EQ(Convex_Hull(q), 1);
    const std::string aus = testing::internal::GetCapturedStdout();
    EXPECT_NE(aus.find("Convex_Hull: Druck > Zug !!!"), std::string::npos);
    ASSERT_GE(MsgBuffer_Count(puffer), 1);
    EXPECT_NE(std::strstr(MsgBuffer_Line(puffer, 0), "Convex_Hull: Druck > Zug !!!"), nullptr);
    MsgBuffer_Close(puffer);
    Destroy_BTN_Querschnitt(q);
}

}  // namespace
