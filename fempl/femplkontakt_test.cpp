// The contact iteration of a base plate whose joint gapes: a stiff plate without anchors under a
// load outside the kern lifts off on the far side and must settle in a contact state whose soil
// pressures carry the load and whose resultant lies under it.
#include <gtest/gtest.h>

#include <cmath>

#include "fempl/femplsol.h"
#include "tests/support/testsupport.h"

namespace {

// Plate 40 x 40 cm, 10 x 10 elements, bedding 1.0 kN/cm³, and a line load of N from (x, 10) to
// (x, 30).
FemPlEingabe platteMitLast(double x, double N, double t, double E) {
    FemPlEingabe e;
    e.Lx = e.Ly = 40.0;
    e.t = t;
    e.E = E;
    e.nx = e.ny = 10;
    e.c = 1.0;
    e.v = -1.0;
    e.iterationen = 100;
    e.knotenX = {x, x};
    e.knotenY = {10.0, 30.0};
    e.linien.push_back({0, 1, N / 20.0, N / 20.0, 0.0, 0.0});
    return e;
}

struct Fall {
    const char* name;
    double x;  // cm from the plate's edge
    double t, E;
    bool hebtAb;  // the far edge lifts
};

// Each case from a fresh solver state (no factorisation kept from a case before).
class FemPlKlaffendeFuge : public talp::test::FreshState, public ::testing::WithParamInterface<Fall> {};

TEST_P(FemPlKlaffendeFuge, ThePressuresCarryTheLoadUnderItsLine) {
    const Fall& f = GetParam();
    const double N = 100.0;
    FemPlLoesung L;
    ASSERT_EQ(FemPlRechnen(platteMitLast(f.x, N, f.t, f.E), &L), FemPlStatusOk) << L.iterationen;
    // Equilibrium of the plate: sum sigma_e A_e = N, and the moment about the edge x = 0,
    // sum sigma_e A_e x_e = N x, so that the resultant of the pressures lies under the load line
    // (the pressures of the elements are their bedding times their mean deflection, so that the
    // element sums are the nodal spring forces; the moment of the element sums differs from that
    // of the nodal forces by the lumping within an element, a fraction of dx = 4 cm).
    double summe = 0, moment = 0, fernerRand = 0;
    for (int el = 0; el < L.nele; ++el) {
        const double s = L.ele[10 * el + 4], x = L.ele[10 * el];
        EXPECT_GE(s, 0.0) << el;  // the soil takes no tension
        summe += s * L.dx * L.dy;
        moment += s * L.dx * L.dy * x;
        if (x < L.dx) fernerRand += s;
    }
    EXPECT_NEAR(summe, N, 1e-3 * N);
    EXPECT_NEAR(moment / summe, f.x, 0.25);
    // The bedding follows the influence of the neighbouring pressures, as on an elastic
    // half-space, so that the plate stays in contact further out than on independent springs
    // (there the far side would lift from e = 40/6 = 6.7 cm on); at e = 16 cm, 4 cm from the
    // edge, it lifts: the far edge rises and its elements carry nothing.
    if (f.hebtAb) {
        EXPECT_LT(L.w[0], 0.0);
        EXPECT_EQ(fernerRand, 0.0);
    } else {
        EXPECT_GT(L.w[0], 0.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Exzentrizitaeten, FemPlKlaffendeFuge,
                         ::testing::Values(Fall{"Starr6", 26.0, 2.0, 2.1e9, false},
                                           Fall{"Starr12", 32.0, 2.0, 2.1e9, false},
                                           Fall{"Starr16", 36.0, 2.0, 2.1e9, true},
                                           Fall{"Stahl16", 36.0, 4.0, 21000.0, true}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
