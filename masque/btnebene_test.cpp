// The strain plane of a general section for given forces: a linear-elastic rectangle in closed
// form, symmetric bars under compression, a cracked bending round trip, zero and excessive loads.
#include "masque/btnebene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "masque/btnkontext.h"
#include "masque/btnpoly.h"
#include "masque/btnsgr.h"
#include "tests/support/testsupport.h"

namespace {

const Spannungsdehnungslinie* linie(const char* n) { return Suche_BTN_Spannungsdehnungslinie(n); }

// Linear-elastic in tension and compression: 1000 per permille up to far limits.
Spannungsdehnungslinie* elastisch() {
    // The stress 1e6 at 1000 permille gives the slope of 1000 per permille that the closed form
    // uses as E. The loads tried strain the section by a few permille only, so they stay on the
    // straight stretch.
    const double p[10] = {1e6, 1e6, -1000, 1000, 2000, 0, 1, 0, 0, 0};
    return Create_BTN_Spannungsdehnungslinie(1, 2, "elastisch", p);
}

// The outline is 0.3 wide in y and 0.5 high in z about the origin, so forces and moments do not
// mix through an offset. The caller destroys the section.
BTN_Querschnitt* rechteck(const Spannungsdehnungslinie* beton, int nStaebe = 0, const double* ys = nullptr,
                          const double* zs = nullptr, const double* as = nullptr) {
    const double y[4] = {-0.15, 0.15, 0.15, -0.15}, z[4] = {-0.25, -0.25, 0.25, 0.25};
    return Create_BTN_QuerschnittPolygon(1, 4, y, z, nStaebe, ys, zs, as, beton, linie("BSt 500 S"));
}

class Dehnungsebene : public talp::test::FreshState {};

TEST_F(Dehnungsebene, LinearElasticRectangleInClosedForm) {
    Spannungsdehnungslinie* l = elastisch();
    // The steel-like line stands for the concrete here.
    BTN_Querschnitt* q = rechteck(l);
    // Destroyed before the first solve on purpose of order: the loop below relies on the section
    // no longer needing the caller's line.
    Destroy_BTN_Spannungsdehnungslinie(l);
    // Izz is the second moment over z (0.3 * 0.5^3 / 12 = 0.003125) and goes with the moment L[1];
    // Iyy is the one over y (0.001125) and goes with L[2].
    const double E = 1000.0, A = 0.15, Izz = 0.3 * 0.125 / 12, Iyy = 0.5 * 0.027 / 12;
    const double lasten[][3] = {{-100, 20, -5}, {50, 0, 0}, {0, -3, 0}, {-10, 0, 4}};
    for (const auto& L : lasten) {
        BTN_DehnungsebeneErgebnis r;
        ASSERT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &r, 0), 1);
        EXPECT_EQ(r.status, 0);
        // The moment about z is minus the integral of stress times y, hence the minus sign. The
        // first load gives ky = 5 / 1.125 = 4.44 and kz = 20 / 3.125 = 6.4.
        const double ky = -L[2] / (E * Iyy), kz = L[1] / (E * Izz);
        // Scaled by the strains of the load itself: for the first one 0.667 + 7.79 * 0.3 = 3.0, so
        // 3.0e-4 in strain and, divided by 0.1, 3.0e-3 in curvature.
        const double tol = 1e-4 * (std::fabs(L[0]) / (E * A) + std::hypot(ky, kz) * 0.3);
        EXPECT_NEAR(r.eps0, L[0] / (E * A), tol);
        // Compared by components, because alpha has no meaning where the curvature vanishes, as
        // for the pure normal force.
        EXPECT_NEAR(r.kappa * std::cos(r.alpha), ky, tol / 0.1);
        EXPECT_NEAR(r.kappa * std::sin(r.alpha), kz, tol / 0.1);
        EXPECT_GT(r.iterationen, 0);
        EXPECT_LE(r.residuum, 1e-4);
    }
    Destroy_BTN_Querschnitt(q);
}

TEST_F(Dehnungsebene, SymmetricReinforcementUnderCentricCompression) {
    const double ys[4] = {-0.1, 0.1, -0.1, 0.1}, zs[4] = {-0.2, -0.2, 0.2, 0.2}, as[4] = {5e-4, 5e-4, 5e-4, 5e-4};
    BTN_Querschnitt* q = rechteck(linie("B25"), 4, ys, zs, as);
    // At a uniform -1 permille: concrete -13125, steel -500000/2.381 each.
    const double N = 0.15 * -13125.0 + 2e-3 * -500000.0 / 2.381;
    // The four bars add up to 2e-3, so N is -1968.75 - 420 = -2388.7. Concrete and bars are both
    // symmetric, so no moment arises and the curvature has to vanish.
    const double L[3] = {N, 0, 0};
    BTN_DehnungsebeneErgebnis r;
    ASSERT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_NEAR(r.eps0, -1.0, 1e-4);
    EXPECT_NEAR(r.kappa, 0.0, 1e-5);
    Destroy_BTN_Querschnitt(q);
}

TEST_F(Dehnungsebene, BendingRoundTripWithCrackedConcrete) {
    const double ys[2] = {0.0, 0.0}, zs[2] = {-0.2, 0.2}, as[2] = {1e-3, 4e-4};
    BTN_Querschnitt* q = rechteck(linie("B25"), 2, ys, zs, as);
    const double lasten[][3] = {{0, -80, 0}, {-200, -60, 10}, {-500, 30, -20}};
    for (const auto& L : lasten) {
        BTN_DehnungsebeneErgebnis r;
        ASSERT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &r, 0), 1) << L[0] << " " << L[1];
        // The plane found goes back through the integration, which must return the loads; no
        // closed form is needed once the concrete cracks.
        const BTN_Dehnungsebene e{r.alpha, r.eps0, r.kappa};
        double f[3];
        Calc_BTN_Querschnitt_Schnittgroessen(q, &e, 1.0, f);
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(f[i], L[i], 1e-3 * std::hypot(L[0], std::hypot(L[1], L[2])));
    }
    Destroy_BTN_Querschnitt(q);
}

TEST_F(Dehnungsebene, ZeroLoadsConvergeAtOnce) {
    BTN_Querschnitt* q = rechteck(linie("B25"));
    const double L[3] = {0, 0, 0};
    BTN_DehnungsebeneErgebnis r;
    EXPECT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &r, 0), 1);
    EXPECT_EQ(r.status, 0);
    // A plane without curvature is the solution here, and the call has to report it as a success.
    EXPECT_NEAR(r.kappa, 0.0, 1e-12);
    Destroy_BTN_Querschnitt(q);
}

TEST_F(Dehnungsebene, LoadBeyondTheCapacityFails) {
    BTN_Querschnitt* q = rechteck(linie("B25"));
    // Tension on a section without steel, and a compression far beyond 0.15 * 17500.
    const double lasten[][3] = {{100, 0, 0}, {-1e5, 0, 0}};
    for (const auto& L : lasten) {
        BTN_DehnungsebeneErgebnis r;
        EXPECT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &r, 0), 0);
        EXPECT_NE(r.status, 0);
        // The iterations are counted for a failed solve too, so the comparison with the direct run
        // below means something.
        EXPECT_GT(r.iterationen, 0);
        // Without fallback it ends after the direct run.
        BTN_DehnungsebeneErgebnis d;
        EXPECT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(q, L, 1.0, nullptr, &d, BTN_OHNE_RUECKFALL), 0);
        EXPECT_LE(d.iterationen, r.iterationen);
    }
    // The engine is shared between calls. A factor left different from 1 would scale the prestrain
    // in later strain ranges and integrations, so a failed solve must leave it at 1.
    EXPECT_EQ(BTN_Engine().vordehnungsfaktor, 1.0);
    EXPECT_EQ(BTN_Engine().loeser.querschnitt, nullptr);
    Destroy_BTN_Querschnitt(q);
}

TEST_F(Dehnungsebene, MissingArguments) {
    BTN_DehnungsebeneErgebnis r;
    // A fresh result already has status 1; the 9 shows that the call writes the status even when
    // the section is missing.
    r.status = 9;
    const double L[3] = {0, 0, 0};
    EXPECT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(nullptr, L, 1.0, nullptr, &r, 0), 0);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(Calc_BTN_Querschnitt_Dehnungsebene(nullptr, L, 1.0, nullptr, nullptr, 0), 0);
}

}  // namespace
