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

// Hand checks of the ultimate state beyond the parabola of normal-strength concrete, b 0.30 m,
// h 0.50 m, bars 0.20 m off the middle (d 0.45 m, d2 0.05 m), BSt 500 SA (500000 kN/m² from
// 2.5 permille, limit 25 permille).
TEST_F(Traglast, HighStrengthParabolaAndAColumnsInteractionPoint) {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    BTN_TraglastErgebnis r;
    {
        // C70/85 line: f 30000, eps_c2 -2.1, eps_cu -2.5, n 1.8 (DIN 1045-1 eq. 64 with n < 2).
        // Over the compression zone in strain terms (a = eps_c2 = 2.1, u = eps_cu = 2.5):
        // area a n/(n + 1) + (u - a) = 1.35 + 0.40 = 1.75, so alpha_R = 1.75/2.5 = 0.7;
        // first moment about the neutral axis a² (1/2 - 1/(n + 1) + 1/(n + 2)) + (u² - a²)/2
        // = 4.41 * 0.406015 + 0.92 = 2.710526, centre 2.710526/1.75 = 1.548872 from the axis,
        // k_a = (2.5 - 1.548872)/2.5 = 0.380451 of x below the top.
        // One bar of 10 cm² yielding: F_s = 500 kN, x = 500/(0.7 * 0.3 * 30000) = 0.079365 m,
        // eps_s = 2.5 (0.45 - x)/x = 11.7 permille (yielding, below 25);
        // M_u = 500 (0.45 - 0.380451 * 0.079365) = 209.903 kNm.
        const double ys[1] = {0.0}, zs[1] = {-0.2}, as[1] = {1e-3};
        q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 1, ys, zs, as, linie("C70/85"), linie("BSt 500 SA"));
        const double L[3] = {0, -100, 0};
        ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
        EXPECT_NEAR(r.lambda * 100.0, 209.903, 0.2);
        Destroy_BTN_Querschnitt(q);
        q = nullptr;
    }
    {
        // Symmetric bars 2 x 10 cm² in C30/37 (17500, -2/-3.5, n 2); the ultimate plane with -3.5
        // at the top and 5 permille in the lower bar: x = 0.45 * 3.5/8.5 = 0.185294 m; the upper
        // bar at -3.5 (x - 0.05)/x = -2.556 permille yields. Concrete 17/21 * 0.3 * x * 17500 =
        // 787.50 kN at 99/238 x = 0.077076 m below the top; N = -787.50 - 500 + 500 = -787.50 kN,
        // M = 787.50 (0.25 - 0.077076) + 2 * 500 * 0.20 = 136.178 + 200 = 336.178 kNm.
        // The load (N, M)/10 reaches the ultimate state at lambda = 10.
        const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 1e-3};
        q = Create_BTN_QuerschnittPolygon(1, 4, y, z, 2, ys, zs, as, linie("C30/37"), linie("BSt 500 SA"));
        const double L[3] = {-78.750, -33.6178, 0};
        ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, L, 1.0, nullptr, &r, 0), 1);
        EXPECT_NEAR(r.lambda, 10.0, 2e-3 * 10.0);
        EXPECT_NEAR(r.N, -787.50, 2e-3 * 787.5);
        EXPECT_NEAR(r.My, -336.178, 2e-3 * 336.178);
        // Pure tension: both bars at the limit, 2 * 500 = 1000 kN, lambda 10 for 100 kN.
        const double Z[3] = {100, 0, 0};
        ASSERT_EQ(Calc_BTN_Querschnitt_Traglast(q, Z, 1.0, nullptr, &r, 0), 1);
        EXPECT_NEAR(r.lambda, 10.0, 1e-3 * 10.0);
    }
}

}  // namespace
