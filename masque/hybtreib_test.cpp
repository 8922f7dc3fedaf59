// The hybrid-method drivers on test problems: the published solver's solutions and iteration
// counts, stalling, the step hook, argument checks, stops by the function, the difference driver.
#include "masque/hybtreib.h"

#include <cminpack-1/cminpack.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Test problems with their Jacobians; `art` selects one.
int gArt = 0;
int gSchritte = 0;         // calls with iflag 3
double gSchrittMax = 0.0;  // longest step seen after shortening
double gKuerzen = 0.0;     // > 0: shorten every step to this length

// Writes either the residuals (iflag 1) or the Jacobian, so fj may be null for residual calls. The
// Jacobian is stored by columns: fj[ld] is the derivative of fv[0] by x[1].
void problem(int n, const double* x, double* fv, double* fj, int ld, int iflag) {
    (void)n;
    switch (gArt) {
    case 0:  // Rosenbrock's valley
        if (iflag == 1) {
            fv[0] = 10.0 * (x[1] - x[0] * x[0]);
            fv[1] = 1.0 - x[0];
        } else {
            fj[0] = -20.0 * x[0];
            fj[1] = -1.0;
            fj[ld] = 10.0;
            fj[ld + 1] = 0.0;
        }
        break;
    case 1:  // circle and exponential
        if (iflag == 1) {
            fv[0] = x[0] * x[0] + x[1] * x[1] - 4.0;
            fv[1] = std::exp(x[0]) + x[1] - 1.0;
        } else {
            fj[0] = 2 * x[0];
            fj[1] = std::exp(x[0]);
            fj[ld] = 2 * x[1];
            fj[ld + 1] = 1.0;
        }
        break;
    case 2:  // helical valley
    {
        // The angle is in turns, with its jump on the negative x[0] axis. The start (-1, 0, 0)
        // gives th = 0.5 and residuals (-50, 0, 0); the root is (1, 0, 0).
        const double th = std::atan2(x[1], x[0]) / (2.0 * std::numbers::pi);
        const double r = std::hypot(x[0], x[1]);
        if (iflag == 1) {
            fv[0] = 10.0 * (x[2] - 10.0 * th);
            fv[1] = 10.0 * (r - 1.0);
            fv[2] = x[2];
        } else {
            const double r2 = x[0] * x[0] + x[1] * x[1];
            fj[0] = 100.0 * x[1] / (2 * std::numbers::pi * r2);
            fj[ld] = -100.0 * x[0] / (2 * std::numbers::pi * r2);
            fj[2 * ld] = 10.0;
            fj[1] = 10.0 * x[0] / r;
            fj[1 + ld] = 10.0 * x[1] / r;
            fj[1 + 2 * ld] = 0.0;
            fj[2] = 0.0;
            fj[2 + ld] = 0.0;
            fj[2 + 2 * ld] = 1.0;
        }
        break;
    }
    // fv[0] is at least 1 everywhere; at the start (3, 3) the residuals are 19 and 0.
    case 3:  // no root: the solver stalls
        if (iflag == 1) {
            fv[0] = x[0] * x[0] + x[1] * x[1] + 1.0;
            fv[1] = x[0] - x[1];
        } else {
            fj[0] = 2 * x[0];
            fj[1] = 1.0;
            fj[ld] = 2 * x[1];
            fj[ld + 1] = -1.0;
        }
        break;
    }
}

// User function for the driver under test. The callback has no user-data argument, which is why
// the problem choice and the counters are globals.
void eigen(int* n, double* x, double* fv, double* fj, int* ld, int* iflag) {
    if (*iflag == 3) {
        ++gSchritte;
        double l = 0.0;
        for (int i = 0; i < *n; ++i) l += fv[i] * fv[i];
        l = std::sqrt(l);
        // Scales all components alike, so the step keeps its direction and only its length
        // changes.
        if (gKuerzen > 0.0 && l > gKuerzen)
            for (int i = 0; i < *n; ++i) fv[i] *= gKuerzen / l;
        // Records the length the step has after shortening: a step of 0.2 with a limit of 0.05
        // enters as 0.05, one of 0.03 as 0.03.
        gSchrittMax = std::fmax(gSchrittMax, std::fmin(l, gKuerzen > 0.0 ? gKuerzen : l));
        return;
    }
    if (*iflag == 1 || *iflag == 2) problem(*n, x, fv, fj, *ld, *iflag);
}

int gDruckrufe = 0;
// The same problems in the library's callback form. The calls with iflag 0 are only counted, and
// returning 0 lets the solver go on.
int fremd(void*, int n, const double* x, double* fv, double* fj, int ld, int iflag) {
    if (iflag == 0) {
        ++gDruckrufe;
        return 0;
    }
    problem(n, x, fv, fj, ld, iflag);
    return 0;
}

// The third start value is ignored by problems with n = 2.
struct Fall {
    int art;
    int n;
    double x0[3];
};

class Hybrid : public ::testing::Test {
protected:
    // gArt is not reset here, so each test has to choose its problem itself.
    void SetUp() override {
        gSchritte = 0;
        gSchrittMax = 0.0;
        gKuerzen = 0.0;
        gDruckrufe = 0;
    }
};

TEST_F(Hybrid, SameSolutionAndIterationsAsThePublishedSolver) {
    const Fall faelle[] = {{0, 2, {-1.2, 1.0, 0}},
                           {1, 2, {1.0, 1.0, 0}},
                           {1, 2, {-2.0, 0.5, 0}},
                           {2, 3, {-1.0, 0.0, 0.0}},
                           {3, 2, {3.0, 3.0, 0}}};
    for (const Fall& f : faelle) {
        gArt = f.art;
        const int n = f.n;
        // Sized for the largest case, n = 3: nine Jacobian elements and six for packed R. Smaller
        // cases use the front part with leading dimension n.
        double xa[3], xb[3], fa[3], fb[3], ja[9], jb[9], diag[3] = {1, 1, 1}, r[6], qtf[3], w[4][3];
        for (int i = 0; i < 3; ++i) xa[i] = xb[i] = f.x0[i];
        int nfev = 0, njev = 0;
        gDruckrufe = 0;
        gSchritte = 0;
        // Uses the driver's settings, unit scales in mode 2 and factor 100, so both solvers should
        // take the same path. nprint = 1 makes the library report before every step tried and once
        // more at the end.
        const int infoA = hybrj(fremd, nullptr, n, xa, fa, ja, n, 1e-10, 200, diag, 2, 100.0, 1, &nfev, &njev, r,
                                n * (n + 1) / 2, qtf, w[0], w[1], w[2], w[3]);
        double wa[40];
        // info and iter start at -9 so that a driver that failed to set them would show up.
        int nn = n, ld = n, maxfev = 200, info = -9, lwa = 40, iter = -9;
        double tol = 1e-10;
        Hybrj_Treiber(eigen, &nn, xb, fb, jb, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
        EXPECT_EQ(info, infoA == 5 ? 4 : infoA) << "problem " << f.art;
        // The library's reports number one per step plus the final one, and the driver's count
        // starts at 1 and adds one per step: ten steps give 11 on both sides.
        EXPECT_EQ(iter, gDruckrufe) << "problem " << f.art;
        for (int i = 0; i < n; ++i) EXPECT_NEAR(xb[i], xa[i], 1e-9) << "problem " << f.art;
        // The hook is called once for each step tried, so the start point is the only difference.
        EXPECT_EQ(gSchritte, iter - 1);
    }
}

TEST_F(Hybrid, StallingIsReportedAsNoGoodProgress) {
    // The published solver ends this one with info 5; the driver reports 4.
    gArt = 3;
    double x[2] = {3.0, 3.0}, fv[2], fj[4], wa[15];
    int n = 2, ld = 2, maxfev = 200, info = 0, lwa = 15, iter = 0;
    double tol = 1e-10;
    double diag[2] = {1, 1}, r[3], qtf[2], w[4][2];
    int nfev = 0, njev = 0;
    double xa[2] = {3.0, 3.0}, fa[2], ja[4];
    // Confirms that the problem really stalls with code 5 in the library; without that, the 4
    // expected below would not prove the translation.
    ASSERT_EQ(hybrj(fremd, nullptr, 2, xa, fa, ja, 2, 1e-10, 200, diag, 2, 100.0, 0, &nfev, &njev, r, 3, qtf, w[0],
                    w[1], w[2], w[3]),
              5);
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 4);
}

TEST_F(Hybrid, StepHookShortensTheSteps) {
    gArt = 1;
    gKuerzen = 0.05;
    double x[2] = {1.0, 1.0}, fv[2], fj[4], wa[15];
    // The short steps need many evaluations, so the limit is set well above the default of 200.
    int n = 2, ld = 2, maxfev = 1000, info = 0, lwa = 15, iter = 0;
    double tol = 1e-10;
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 1);
    // The margin only allows for rounding in the length.
    EXPECT_LE(gSchrittMax, 0.05 + 1e-12);
    // Both roots lie more than 2.7 from the start (1, 1), near (1.00, -1.73) and (-1.82, 0.84), so
    // at least 55 steps of 0.05 are needed.
    EXPECT_GT(iter, 20);  // the straight way is longer than 1 with steps of 0.05
    EXPECT_NEAR(x[0] * x[0] + x[1] * x[1], 4.0, 1e-8);
}

TEST_F(Hybrid, DriverChecksItsArguments) {
    gArt = 1;
    double x[2] = {1.0, 1.0}, fv[2], fj[4], wa[15];
    // lwa is one short of the 15 needed for n = 2. The 7s in info and iter show that a refused
    // call still sets both to zero.
    int n = 2, ld = 2, maxfev = 0, info = 7, lwa = 14, iter = 7;
    double tol = 1e-10;
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    EXPECT_EQ(iter, 0);
    EXPECT_EQ(x[0], 1.0);
    EXPECT_EQ(maxfev, 0);  // refused before the limit is looked at
    lwa = 15;
    // With enough work space the limit of 0 is replaced by the default, which is written back to
    // the caller.
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(maxfev, 200);
    EXPECT_EQ(info, 1);
    EXPECT_GT(iter, 0);
    // Leading dimension below n, negative tolerance, n = 0.
    int ld1 = 1;
    // info is still 1 from the solve above, so the 0 expected here must come from this refused
    // call.
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld1, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    double neg = -1.0;
    Hybrj_Treiber(eigen, &n, x, fv, fj, &ld, &neg, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
    int null = 0;
    Hybrj_Treiber(eigen, &null, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);
}

TEST_F(Hybrid, StopByTheFunctionEndsWithItsFlag) {
    // A function that declares convergence at a residual below 1e-6 stops the solver with -1.
    gArt = 1;
    // A lambda without captures converts to the plain function pointer the driver takes. Only
    // residual calls may raise the flag, since fv holds a step or an old residual otherwise.
    auto fcn = [](int* n, double* x, double* fv, double* fj, int* ld, int* iflag) {
        if (*iflag == 1 || *iflag == 2) problem(*n, x, fv, fj, *ld, *iflag);
        if (*iflag == 1 && std::hypot(fv[0], fv[1]) < 1e-6) *iflag = -1;
    };
    double x[2] = {1.0, 1.0}, fv[2], fj[4], wa[15];
    int n = 2, ld = 2, maxfev = 100, info = 0, lwa = 15, iter = 0;
    // Tighter than the function's own test, so that the function is meant to end the run and not
    // the solver's convergence check.
    double tol = 1e-12;
    Hybrj_Treiber(fcn, &n, x, fv, fj, &ld, &tol, &maxfev, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, -1);
    // The point that met the test is the one returned.
    EXPECT_LT(std::hypot(fv[0], fv[1]), 1e-6);
    // A residual norm below 1e-6 bounds the circle equation as well, so 1e-5 leaves room.
    EXPECT_NEAR(x[0] * x[0] + x[1] * x[1], 4.0, 1e-5);
}

TEST_F(Hybrid, DifferenceDriver) {
    gArt = 0;
    auto fcn = [](int* n, double* x, double* fv, int* iflag) {
        // Accepts every positive flag, because the difference routine's calls pass on a flag of
        // their own. The fixed 1 asks for residuals only, so the null Jacobian is not touched.
        if (*iflag >= 1) problem(*n, x, fv, nullptr, *n, 1);
    };
    double x[2] = {-1.2, 1.0}, fv[2], wa[30];
    int n = 2, maxfev = 0, info = 0, lwa = 18, iter = 0;
    double tol = 1e-10, eps = -1.0;
    Hybrd_Treiber(fcn, &n, x, fv, &tol, &maxfev, &eps, &info, wa, &lwa, &iter);
    EXPECT_EQ(info, 0);  // 19 needed for n = 2
    lwa = 19;
    // The refused call left maxfev at 0 and eps at -1, so this one shows both being replaced, by
    // 200 and by 0.
    Hybrd_Treiber(fcn, &n, x, fv, &tol, &maxfev, &eps, &info, wa, &lwa, &iter);
    EXPECT_EQ(maxfev, 200);
    EXPECT_EQ(eps, 0.0);
    EXPECT_EQ(info, 1);
    EXPECT_NEAR(x[0], 1.0, 1e-8);
    EXPECT_NEAR(x[1], 1.0, 1e-8);
    EXPECT_GT(iter, 0);
}

}  // namespace
