// The ultimate load factor: centric compression, pure bending of a singly reinforced rectangle,
// general and small actions, the family solve, failures and the utilization target.
#include "masque/btntrag.h"

#include <gtest/gtest.h>

#include <cmath>

#include "masque/btngrenz.h"
#include "masque/btnkontext.h"
#include "masque/btnpoly.h"
#include "masque/btnsgr.h"
#include "tests/support/testsupport.h"

namespace {

const Spannungsdehnungslinie* linie(const char* n) { return Suche_BTN_Spannungsdehnungslinie(n); }

BTN_Querschnitt* rechteck(int nStaebe, const double* ys, const double* zs, const double* as, const char* stahl) {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    return Create_BTN_QuerschnittPolygon(1, 4, y, z, nStaebe, ys, zs, as, linie("B25"), linie(stahl));
}

class Traglast : public talp::test::FreshState {
protected:
    void TearDown() override {
        Destroy_BTN_Querschnitt(q);
        FreshState::TearDown();
    }
    BTN_Querschnitt* q = nullptr;
};

TEST_F(Traglast, CentricCompression) {
    const double ys[4] = {-0.1, 0.1, -0.1, 0.1}, zs[4] = {-0.2, -0.2, 0.2, 0.2}, as[4] = {5e-4, 5e-4, 5e-4, 5e-4};
    q = rechteck(4, ys, zs, as, "BSt 500 S");
    // Uniform -2 permille: concrete 0.15 * 17500, steel 2e-3 * 2 * 500000 / 2.381.
    const double Nu = 0.15 * 17500.0 + 2e-3 * 2.0 * 500000.0 / 2.381;
    const double L[3] = {-1000, 0, 0};
    BTN_TraglastErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.lambda, Nu / 1000.0, 1e-3 * Nu / 1000.0);
    EXPECT_NEAR(r.eps0, -2.0, 1e-2);
    EXPECT_NEAR(r.My, 0.0, 1e-3 * Nu);
    EXPECT_NEAR(r.Mz, 0.0, 1e-3 * Nu);
    EXPECT_GT(r.iterationen, 0);
    EXPECT_EQ(BTN_Engine().zielausnutzung, 1.0);
}

TEST_F(Traglast, PureBendingOfASinglyReinforcedRectangle) {
    // One bar at d = 0.45 below the compressed top edge; concrete at -3.5 permille with the
    // parabola-rectangle block (17/21 and 99/238), the bar yielding (9.9 permille < 25).
    const double ys[1] = {0.0}, zs[1] = {-0.2}, as[1] = {1e-3};
    q = rechteck(1, ys, zs, as, "BSt 500 SA");
    const double Fs = 1e-3 * 500000.0;
    const double x = Fs / (17.0 / 21.0 * 0.3 * 17500.0);
    const double Mu = Fs * (0.45 - 99.0 / 238.0 * x);
    const double L[3] = {0, -100, 0};
    BTN_TraglastErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.lambda, Mu / 100.0, 2e-3 * Mu / 100.0);
    EXPECT_NEAR(r.N, 0.0, 1e-3 * Mu);
    EXPECT_NEAR(r.Mz, 0.0, 1e-3 * Mu);
    BTN_Ausnutzung a;
    const BTN_Dehnungsebene e{r.alpha, r.eps0, r.kappa};
    Calc_BTN_Querschnitt_Ausnutzung(q, &e, &a);
    EXPECT_NEAR(a.wert, 1.0, 1e-3);
    BTN_Dehnungsextrema x0;
    Calc_BTN_Querschnitt_Dehnungsextrema(q, &e, &x0);
    EXPECT_NEAR(x0.beton_min, -3.5, 1e-2);
}

TEST_F(Traglast, GeneralActionAndSmallLoads) {
    const double ys[4] = {-0.1, 0.1, -0.1, 0.1}, zs[4] = {-0.2, -0.2, 0.2, 0.2}, as[4] = {8e-4, 8e-4, 5e-4, 5e-4};
    q = rechteck(4, ys, zs, as, "BSt 500 S");
    const double L[3] = {-800, 60, -25};
    BTN_TraglastErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_GT(r.lambda, 0.0);
    // The ultimate forces point along the load.
    for (int i = 0; i < 3; ++i) EXPECT_NEAR((&r.N)[i], r.lambda * L[i], 2e-3 * r.lambda * 800);
    const BTN_Dehnungsebene e{r.alpha, r.eps0, r.kappa};
    BTN_Ausnutzung a;
    Calc_BTN_Querschnitt_Ausnutzung(q, &e, &a);
    EXPECT_NEAR(a.wert, 1.0, 1e-3);
    // A load far below the capacity is pre-scaled; the factor refers to the load handed in.
    const double klein[3] = {L[0] * 1e-9, L[1] * 1e-9, L[2] * 1e-9};
    BTN_TraglastErgebnis k;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, klein, 1.0, nullptr, &k, 0), 1);
    EXPECT_NEAR(k.lambda, r.lambda * 1e9, 2e-3 * r.lambda * 1e9);
    // A load beyond the capacity gives a factor below 1.
    const double gross[3] = {L[0] * 10, L[1] * 10, L[2] * 10};
    BTN_TraglastErgebnis g;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, gross, 1.0, nullptr, &g, 0), 1);
    EXPECT_NEAR(g.lambda, r.lambda / 10, 2e-3 * r.lambda);
}

TEST_F(Traglast, FamilySolveAlone) {
    const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 1e-3};
    q = rechteck(2, ys, zs, as, "BSt 500 S");
    const double L[3] = {-300, -90, 0};
    BTN_GrenzzustandErgebnis g;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast_Grenzzustand(q, L, 1.0, nullptr, &g, 0), 1);
    EXPECT_GE(g.t, 0.0);
    EXPECT_LE(g.t, 33.0);
    BTN_TraglastErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(g.lambda, r.lambda, 2e-3 * r.lambda);
}

TEST_F(Traglast, FirstAttemptOnlyAndFailure) {
    q = rechteck(0, nullptr, nullptr, nullptr, "BSt 500 S");
    // Tension on plain concrete has no ultimate state along the load.
    const double L[3] = {100, 0, 0};
    BTN_TraglastErgebnis r;
    EXPECT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 0);
    EXPECT_NE(r.status, 0);
    BTN_TraglastErgebnis e;
    Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &e, BTN_TRAG_NUR_ERSTER);
    EXPECT_LT(e.iterationen, r.iterationen);
    EXPECT_EQ(BTN_Engine().loeser.querschnitt, nullptr);
}

TEST_F(Traglast, UtilizationTarget) {
    const double ys[4] = {-0.1, 0.1, -0.1, 0.1}, zs[4] = {-0.2, -0.2, 0.2, 0.2}, as[4] = {5e-4, 5e-4, 5e-4, 5e-4};
    q = rechteck(4, ys, zs, as, "BSt 500 S");
    const double L[3] = {-500, -40, 0};
    BTN_TraglastErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Traglast_Ausnutzung(q, L, 1.0, nullptr, &r, 0, 0.5), 1);
    const BTN_Dehnungsebene e{r.alpha, r.eps0, r.kappa};
    BTN_Ausnutzung a;
    Calc_BTN_Querschnitt_Ausnutzung(q, &e, &a);
    EXPECT_NEAR(a.wert, 0.5, 1e-2);
    EXPECT_EQ(BTN_Engine().zielausnutzung, 1.0);
}

}  // namespace
