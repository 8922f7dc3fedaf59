// The contact iteration of a base plate whose joint gapes: a stiff plate without anchors under a
// load outside the kern lifts off on the far side and must settle in a contact state whose soil
// pressures carry the load and whose resultant lies under it; a plate pulled up by its column
// hangs on its anchors, or tips about its pressed edge while the far anchors pull.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <vector>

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

// A base plate 45 x 45 x 6 cm of steel (E = 21000 kN/cm²) on 30 x 30 elements, bedding 3000
// kN/cm³ limited to 100 * 3.31, four anchors at 6 and 39 cm from the edges (16.5 cm from the
// centre each way, spring 1414 kN/cm), loaded by two line loads of 20 cm in y at x = 12.5 and
// x = 32.5 cm: the column's force N (positive into the ground) and its moment M about the
// y-axis (positive where the line at x = 32.5 presses more), each line carrying N/2 -+ M/20.
FemPlEingabe gezogenePlatte(double N, double M) {
    FemPlEingabe e;
    e.Lx = e.Ly = 45.0;
    e.t = 6.0;
    e.E = 21000.0;
    e.nx = e.ny = 30;
    e.c = 3000.0;
    e.v = 3.31;
    e.iterationen = 50;
    e.knotenX = {12.5, 12.5, 32.5, 32.5};
    e.knotenY = {12.5, 32.5, 12.5, 32.5};
    const double links = N / 2.0 - M / 20.0, rechts = N / 2.0 + M / 20.0;
    e.linien.push_back({0, 1, links / 20.0, links / 20.0, 0.0, 0.0});
    e.linien.push_back({2, 3, rechts / 20.0, rechts / 20.0, 0.0, 0.0});
    for (const double x : {6.0, 39.0})
        for (const double y : {6.0, 39.0}) e.anker.push_back({x, y, 1414.0, 0.0, 1.1, 1.1});
    return e;
}

struct ZugFall {
    const char* name;
    double N, M;         // kN, kNcm
    bool kontakt;        // the plate bears on the concrete at its edge x = 45
    double z6, z39;      // hand values of the anchor forces at x = 6 and x = 39 cm (kN, tension)
    double tol6, tol39;  // their tolerances (kN)
};

void PrintTo(const ZugFall& f, std::ostream* os) { *os << f.name << " (N = " << f.N << ", M = " << f.M << ")"; }

class FemPlGezogenePlatte : public talp::test::FreshState, public ::testing::WithParamInterface<ZugFall> {};

// The plate in equilibrium, whatever its state: the loads, the spring forces of the pressed nodes
// (bedding spring times deflection, hardly any of them pulling) and the anchor forces (tension only)
// balance in force and in both moments; the element pressures (never negative) sum to the spring
// forces.  Then the anchor forces against the hand values of each case.
TEST_P(FemPlGezogenePlatte, HangsOnItsAnchorsOrTipsAboutItsEdge) {
    const ZugFall& f = GetParam();
    const FemPlEingabe e = gezogenePlatte(f.N, f.M);
    FemPlLoesung L;
    ASSERT_EQ(FemPlRechnen(e, &L), FemPlStatusOk) << L.iterationen;
    double kontakt = 0, kontaktX = 0, kontaktY = 0, druck = 0, gezogen = 0;
    for (int n = 0; n < L.nkoor; ++n) {
        const double k = L.knotenFeder[static_cast<size_t>(n)] * L.w[static_cast<size_t>(3 * n)];
        gezogen += std::min(k, 0.0);
        kontakt += k;
        kontaktX += k * L.knotenX[static_cast<size_t>(n)];
        kontaktY += k * L.knotenY[static_cast<size_t>(n)];
    }
    for (int el = 0; el < L.nele; ++el) {
        EXPECT_GE(L.ele[static_cast<size_t>(10 * el + 4)], 0.0) << el;
        druck += L.ele[static_cast<size_t>(10 * el + 4)] * L.dx * L.dy;
    }
    // The anchors' forces are negative for tension: they pull the plate into the ground.
    double zug = 0, zugX = 0;
    for (size_t a = 0; a < e.anker.size(); ++a) {
        const double z = -L.ane[a];
        EXPECT_GE(z, 0.0) << a;
        zug += z;
        zugX += z * e.anker[a].x;
    }
    // Sum V: N + sum Z = C.  Sum M about x = 0: the lines give (N/2 - M/20) 12.5 + (N/2 + M/20)
    // 32.5 = 22.5 N + M, so 22.5 N + M + sum Z x = C x_C; about y = 0, with everything symmetric
    // about y = 22.5, C y_C = 22.5 C.
    const double s = std::fabs(f.N) + std::fabs(f.M) / 22.5;
    EXPECT_NEAR(kontakt, f.N + zug, 1e-6 * s);
    EXPECT_NEAR(kontaktX, f.N * 22.5 + f.M + zugX, 1e-6 * 22.5 * s);
    EXPECT_NEAR(kontaktY, kontakt * 22.5, 1e-6 * 22.5 * s);
    EXPECT_NEAR(druck, kontakt, 1e-4 * s);
    // The bedding takes no tension: an element bears by the mean of its corners, so that a corner
    // at the rim of the contact may pull a little, never a noticeable part of what the plate bears.
    EXPECT_GE(gezogen, -0.01 * kontakt);
    if (f.kontakt) {
        ASSERT_GT(kontakt, 0.05 * std::fabs(f.N));
        // At the edge the moment presses, within 3 cm of it.
        EXPECT_GT(kontaktX / kontakt, 42.0);
    } else {
        EXPECT_EQ(kontakt, 0.0);
    }
    // The two anchors of each row pull alike (symmetry about y = 22.5).
    EXPECT_NEAR(L.ane[0], L.ane[1], 1e-6 * s);
    EXPECT_NEAR(L.ane[2], L.ane[3], 1e-6 * s);
    EXPECT_NEAR(-L.ane[0], f.z6, f.tol6);
    EXPECT_NEAR(-L.ane[2], f.z39, f.tol39);
}

// Hand values (kN, kNcm); anchors at x = 6 (the far row when M > 0 presses the edge x = 45) and 39.
// - Centric tension N = -58: by symmetry every anchor pulls Z = 58/4 = 14.50; no contact.
// - N = -88 with M = 990: the resultant's eccentricity 990/88 = 11.25 cm lies inside the anchor rows
//   (16.5 cm), all four pull and the group is statically determinate: 2 Z_6 + 2 Z_39 = 88 and
//   2 (Z_6 - Z_39) 16.5 = 990, so Z = 88/4 +- 990/(2 33) = 22.00 +- 15.00: Z_6 = 37.00, Z_39 = 7.00.
// - N = -58 with M = 990: 58/4 - 990/66 = -0.50 < 0: the near row would have to press, so the plate
//   tips about its edge x = 45 and bears on a strip there.  The loads' moment about that edge is
//   (N/2 - M/20) 32.5 + (N/2 + M/20) 12.5 = 22.5 N - M, so the anchors at the distances d = 45 - x
//   balance sum Z d = M - 22.5 N = 990 + 1305 = 2295 (the contact at the edge has no moment).  A
//   rigid plate turning about the edge pulls each anchor Z = k theta d: 2 k theta (6² + 39²) =
//   2295, k theta = 0.73699, Z_39 = 4.42, Z_6 = 28.74; C = 2 (Z_6 + Z_39) - 58 = 8.3 > 0.  The
//   plate bends, and lifts less at the near row, which then takes less (down to 0, when
//   Z_6 = 2295/(2 39) = 29.42); the contact a strip wide, up to c_0 = 1.5 cm (one element) in from
//   the edge, shortens the arms: with Z_39 = 0, Z_6 = (2295 - 58 c_0)/(2 (39 - c_0)) = 29.44.  So
//   Z_6 = 28.74 ... 29.44 (29.09 +- 0.35), Z_39 = 0 ... 4.42 (2.21 +- 2.21).
// - The wind alone, N = -20 with M = 1000: 20/4 - 1000/66 < 0, it tips.  sum Z d = 1000 + 450 =
//   1450; rigid: k theta = 1450/3114 = 0.46564, Z_39 = 2.79, Z_6 = 18.16; Z_39 = 0: Z_6 = 1450/78 =
//   18.59, with c_0 = 3 cm (two elements; the contact of the bedding by element spreads wider)
//   Z_6 = (1450 - 20 3)/(2 36) = 19.31.  So Z_6 = 18.16 ... 19.31 (18.74 +- 0.58), Z_39 = 0 ... 2.79
//   (1.40 +- 1.40); C = 2 (Z_6 + Z_39) - 20 = 22 > 0.
INSTANTIATE_TEST_SUITE_P(Zugfaelle, FemPlGezogenePlatte,
                         ::testing::Values(ZugFall{"Zentrisch", -58.0, 0.0, false, 14.50, 14.50, 0.005, 0.005},
                                           ZugFall{"AlleAnkerZiehen", -88.0, 990.0, false, 37.00, 7.00, 0.005, 0.005},
                                           ZugFall{"KipptUmDenRand", -58.0, 990.0, true, 29.09, 2.21, 0.35, 2.21},
                                           ZugFall{"WindAllein", -20.0, 1000.0, true, 18.74, 1.40, 0.58, 1.40}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
