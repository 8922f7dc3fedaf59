// The plate solver on plates whose load is worked by hand (full bedding, rigid plates, gaping
// joints with anchors), its files and status, and a table of plates against earlier results.
#include "fempl/femplsol.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "fempl/femplsky.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "tests/support/testsupport.h"

namespace {

// Plate 40 x 40 x 2 cm, E = 21000, 10 x 10 elements, bedding 1.0, no loads.
FemPlEingabe platte() {
    FemPlEingabe e;
    e.Lx = e.Ly = 40.0;
    e.t = 2.0;
    e.E = 21000.0;
    e.nx = e.ny = 10;
    e.c = 1.0;
    e.v = -1.0;
    e.iterationen = 1;
    return e;
}

// A line load of total force p from (x1, y1) to (x2, y2).
void linie(FemPlEingabe& e, double x1, double y1, double x2, double y2, double kraft) {
    const int i = static_cast<int>(e.knotenX.size());
    e.knotenX.insert(e.knotenX.end(), {x1, x2});
    e.knotenY.insert(e.knotenY.end(), {y1, y2});
    const double p = kraft / std::hypot(x2 - x1, y2 - y1);
    e.linien.push_back({i, i + 1, p, p, 0.0, 0.0});
}

double summe_last(const FemPlLoesung& L) {
    double s = 0;
    for (int n = 0; n < L.nkoor; ++n) s += L.last[3 * n];
    return s;
}

double summe_druck(const FemPlLoesung& L) {
    double s = 0;
    for (int el = 0; el < L.nele; ++el) s += L.ele[10 * el + 4] * L.dx * L.dy;
    return s;
}

// A free plate on full Winkler bedding c = 1 kN/cm³ under a uniform area load q = 0.01 kN/cm², one
// iteration: every node carries the spring c·A_n and the load q·A_n of the same tributary area A_n
// (a quarter of each element at its corners), and a rigid translation bends nothing, so the plate
// settles w = q/c = 0.01/1 = 0.0100 cm at every node, whatever the mesh, and presses with
// σ = c·w = q = 0.01 kN/cm² on its 40 · 40 = 1600 cm² (ΣR = 16 kN = q·A).
struct NetzFall {
    int nx, ny;
};

class FemPlVolleBettung : public ::testing::TestWithParam<NetzFall> {};

TEST_P(FemPlVolleBettung, FreiePlatteSetztSichUmQDurchC) {
    auto e = platte();
    e.nx = GetParam().nx;
    e.ny = GetParam().ny;
    e.q = 0.01;
    linie(e, 10, 20, 30, 20, 0.0);
    FemPlLoesung L;
    EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusIteration);
    // (the springs are formed at 4-byte precision: a relative 1e-7)
    for (int n = 0; n < L.nkoor; ++n) EXPECT_NEAR(L.w[3 * n], 0.0100, 1e-8);
    for (int el = 0; el < L.nele; ++el) {
        EXPECT_NEAR(L.ele[10 * el + 4], 0.01, 1e-8);  // sigma of the solved bedding
        EXPECT_NEAR(L.ele[10 * el + 2], 0.0, 1e-5);   // m1
    }
    for (int n = 0; n < L.nkoor; ++n) EXPECT_NEAR(L.kne[6 * n], 0.01, 1e-8);
    EXPECT_NEAR(summe_druck(L), 16.0, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Netze, FemPlVolleBettung,
                         ::testing::Values(NetzFall{20, 20}, NetzFall{10, 10}, NetzFall{13, 27}),
                         [](const auto& i) { return std::to_string(i.param.nx) + "x" + std::to_string(i.param.ny); });

TEST(FemPlSolver, StarrePlatteZentrischGleichmaessig) {
    auto e = platte();
    e.E = 2.1e9;
    linie(e, 15, 20, 25, 20, 80.0);
    FemPlLoesung L;
    FemPlRechnen(e, &L);
    for (int el = 0; el < L.nele; ++el) EXPECT_NEAR(L.ele[10 * el + 4], 80.0 / 1600.0, 1e-6);
    EXPECT_NEAR(summe_druck(L), 80.0, 1e-4);
}

TEST(FemPlSolver, StarrePlatteExzentrischImKernLinear) {
    // Load line at x = 25: eccentricity 5 cm within the kern (40 / 6).
    auto e = platte();
    e.E = 2.1e9;
    const double N = 80.0, ex = 5.0;
    linie(e, 20 + ex, 10, 20 + ex, 30, N);
    FemPlLoesung L;
    FemPlRechnen(e, &L);
    // Rigid plate on the nodal springs: w = w0 + theta (x - 20).
    double s0 = 0, s1 = 0, s2 = 0;
    for (int n = 0; n < L.nkoor; ++n) {
        const double k = L.knotenFeder[n], x = L.knotenX[n] - 20;
        s0 += k;
        s1 += k * x;
        s2 += k * x * x;
    }
    const double det = s0 * s2 - s1 * s1;
    const double w0 = (N * s2 - N * ex * s1) / det, th = (s0 * N * ex - s1 * N) / det;
    const double cs = 1.0;  // the first solve rests on the bedding modulus c itself
    double smin = 1e100, smax = -1e100;
    for (int el = 0; el < L.nele; ++el) {
        const double x = L.ele[10 * el] - 20, s = L.ele[10 * el + 4];
        EXPECT_NEAR(s, cs * (w0 + th * x), 1e-6);
        smin = std::min(smin, s);
        smax = std::max(smax, s);
    }
    EXPECT_GT(smin, 0.0);
    // Close to N/A (1 +- 6 e / L) at the outer element centres (x' = +-18).
    const double sA = N / 1600.0, sM = N * ex / (40.0 * 40.0 * 40.0 / 6.0) * 18.0 / 20.0;
    EXPECT_NEAR(smax, sA + sM, 0.03 * (sA + sM));
    EXPECT_NEAR(smin, sA - sM, 0.03 * (sA + sM));
    EXPECT_NEAR(summe_druck(L), N, 1e-4);
}

// Plate under a large moment: compression line at x = 30, uplift line at x = 12, anchors at the
// nodes (4, 4), (4, 36), (36, 4), (36, 36).
FemPlEingabe moment_platte() {
    auto e = platte();
    e.iterationen = 60;
    linie(e, 30, 8, 30, 32, 100.0);
    linie(e, 12, 8, 12, 32, -80.0);
    for (const auto& [x, y] : {std::pair{4.0, 4.0}, {4.0, 36.0}, {36.0, 4.0}, {36.0, 36.0}})
        e.anker.push_back({x, y, -1.0, 0.0, 1.0, 2.0});
    return e;
}

TEST(FemPlSolver, KlaffendeFugeMitZugankern) {
    const auto e = moment_platte();
    FemPlLoesung L;
    const int st = FemPlRechnen(e, &L);
    EXPECT_EQ(st, FemPlStatusOk) << "iterations " << L.iterationen;
    EXPECT_GT(L.iterationen, 1);
    // Anchors on the tension side carry tension, those on the compression side nothing.
    EXPECT_LT(L.ane[0], -1.0);
    EXPECT_LT(L.ane[1], -1.0);
    EXPECT_EQ(L.ane[2], 0.0);
    EXPECT_EQ(L.ane[3], 0.0);
    // The bedding lifts on the tension side.
    int gehoben = 0;
    for (int el = 0; el < L.nele; ++el)
        if (L.ele[10 * el] < 12 && L.ele[10 * el + 4] == 0.0) ++gehoben;
    EXPECT_GE(gehoben, 10);
    // Equilibrium of the last solve: vertical forces and moments about both axes.
    const double P = summe_last(L);
    EXPECT_NEAR(P, 20.0, 1e-9);
    double F = 0, Mx = 0, My = 0, PMx = 0, PMy = 0;
    for (int n = 0; n < L.nkoor; ++n) {
        const double f = L.knotenFeder[n] * L.w[3 * n];
        F += f;
        Mx += f * L.knotenX[n];
        My += f * L.knotenY[n];
        PMx += L.last[3 * n] * L.knotenX[n];
        PMy += L.last[3 * n] * L.knotenY[n];
    }
    for (int a = 0; a < 4; ++a) {
        F += L.ane[a];
        Mx += L.ane[a] * e.anker[a].x;
        My += L.ane[a] * e.anker[a].y;
    }
    // anchor forces are written at 4-byte precision
    EXPECT_NEAR(F, P, 1e-4);
    EXPECT_NEAR(Mx, PMx, 1e-2);
    EXPECT_NEAR(My, PMy, 1e-2);
    // The written element pressures and anchor forces are in equilibrium with the loads too.
    double Fe = summe_druck(L);
    for (int a = 0; a < 4; ++a) Fe += L.ane[a];
    EXPECT_NEAR(Fe, P, 1e-3);
}

// A plate pulled up as a whole on four anchors at (4, 4), (4, 36), (36, 4), (36, 36): the first
// solve on full bedding lifts every element, so the soil lets go everywhere, all four anchors act
// and the plate hangs on them alone. With the loads symmetric about y = 20 the two anchors of each
// side carry alike, and the anchor forces follow from statics, whatever the plate's stiffness:
//   uplift line of 20 kN at x:  2 F_a + 2 F_b = −20,  2 F_a · 4 + 2 F_b · 36 = −20 · x
//   x = 20 (central):  F_a = F_b = −5.0 kN
//   x = 12:            F_a + F_b = −10, 4 F_a + 36 F_b = −120  →  F_a = −7.5, F_b = −2.5 kN
// and no element presses on the soil (σ_b = 0 everywhere).
TEST(FemPlSolver, AnUpliftHangsThePlateOnAllItsAnchors) {
    struct Fall {
        double x, fa, fb;
    };
    for (const Fall& c : {Fall{20.0, -5.0, -5.0}, Fall{12.0, -7.5, -2.5}}) {
        SCOPED_TRACE(c.x);
        auto e = platte();
        e.iterationen = 60;
        linie(e, c.x, 8, c.x, 32, -20.0);
        for (const auto& [x, y] : {std::pair{4.0, 4.0}, {4.0, 36.0}, {36.0, 4.0}, {36.0, 36.0}})
            e.anker.push_back({x, y, -1.0, 0.0, 1.0, 2.0});
        FemPlLoesung L;
        EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusOk) << "iterations " << L.iterationen;
        ASSERT_EQ(L.ane.size(), 4u);
        // (anchor forces are written at 4-byte precision)
        EXPECT_NEAR(L.ane[0], c.fa, 1e-4);
        EXPECT_NEAR(L.ane[1], c.fa, 1e-4);
        EXPECT_NEAR(L.ane[2], c.fb, 1e-4);
        EXPECT_NEAR(L.ane[3], c.fb, 1e-4);
        for (int el = 0; el < L.nele; ++el) EXPECT_EQ(L.ele[10 * el + 4], 0.0) << el;
        for (int n = 0; n < L.nkoor; ++n) EXPECT_EQ(L.kne[6 * n], 0.0) << n;
    }
}

// The bedding update by hand on two elements of 2 x 2 cm side by side (nodes a·2 + j at x = 2a,
// y = 2j; element 0 centred at (1, 1), element 1 at (3, 1)), every nodal spring 1, c' = 1, so
// f = 1/π and s = (1/π) Σ w_n / r_n over the pressed nodes. Deflections 0.2 at x = 0 and x = 2.
// Closing gap: w = 0.1 at x = 4, element 1 had lifted (bedding 0) and now presses, w̄_1 = 0.15.
//   s_0 = (1/π)(4 · 0.2/√2 + 2 · 0.1/√10) = 0.200195, new bedding of 0 = 0.2 · 1 / s_0 = 0.999026;
//   element 1 takes the mean ratio Σb/Σs = 1 / 0.200195 times w̄_1: 0.15 / 0.200195 = 0.749270,
//   damped by 0.1 from iteration 21, 0.01 from 31, 0.001 from 41.
// Gaping: w = −0.3 at x = 4: w̄_1 = (0.4 − 0.6)/4 < 0, element 1 loses its bedding, and the lifted
//   nodes add nothing: s_0 = (1/π) · 4 · 0.2/√2, new bedding 0.2 π √2 / 0.8 = π √2 / 4 = 1.110721.
// An upper limit of 0.5 cuts both.
TEST(FemPlSolver, TheBeddingOfAClosingGapTakesTheMeanRatioOfTheOthers) {
    const FemPlRaster raster{2, 1, 2.0, 2.0};
    const std::vector<int32_t> knoten = {0, 2, 3, 1, 2, 4, 5, 3};
    const std::vector<double> feder(6, 1.0), alt = {1.0, 0.0};
    struct Fall {
        double wRand;  // the deflection at x = 4
        int iteration;
        double grenze, neu0, neu1;
    };
    const double s0 = (0.8 / std::sqrt(2.0) + 0.2 / std::sqrt(10.0)) / M_PI;
    const Fall faelle[] = {
        {0.1, 1, 0.0, 0.2 / s0, 0.15 / s0},
        {0.1, 20, 0.0, 0.2 / s0, 0.15 / s0},
        {0.1, 21, 0.0, 0.2 / s0, 0.015 / s0},
        {0.1, 31, 0.0, 0.2 / s0, 0.0015 / s0},
        {0.1, 41, 0.0, 0.2 / s0, 0.00015 / s0},
        {0.1, 1, 0.5, 0.5, 0.5},
        {-0.3, 1, 0.0, M_PI * std::sqrt(2.0) / 4.0, 0.0},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(std::to_string(c.wRand) + " it " + std::to_string(c.iteration));
        std::vector<double> u(18, 0.0);
        for (int n = 0; n < 6; ++n) u[static_cast<size_t>(3 * n)] = n < 4 ? 0.2 : c.wRand;
        for (const bool referenz : {false, true}) {
            std::vector<double> neu(2, -1.0);
            (referenz ? FemPlBettungAnpassenReferenz : FemPlBettungAnpassen)(raster, nullptr, 6, feder.data(), u.data(),
                                                                             knoten.data(), 2, alt.data(), neu.data(),
                                                                             1.0, c.grenze, c.iteration);
            EXPECT_NEAR(neu[0], c.neu0, 1e-12) << referenz;
            EXPECT_NEAR(neu[1], c.neu1, 1e-12) << referenz;
        }
    }
    EXPECT_NEAR(0.2 / s0, 0.999026, 1e-6);
    EXPECT_NEAR(0.15 / s0, 0.749270, 1e-6);
}

TEST(FemPlSolver, AnkerAusserhalbDerPlatte) {
    auto e = moment_platte();
    e.anker.push_back({50.0, 50.0, -1.0, 0.0, 1.0, 2.0});
    e.anker.push_back({40.0005, 20.0, -1.0, 0.0, 0.0, 0.0});  // within the tolerance: placed
    FemPlLoesung L;
    EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusOk);
    ASSERT_EQ(L.ane.size(), 6u);
    EXPECT_EQ(L.ane[4], 0.0);
    EXPECT_EQ(L.ankerAktiv[4], 0);
}

TEST(FemPlSolver, AnkerImErstenDurchlaufNichtAktiv) {
    auto e = moment_platte();
    e.iterationen = 1;
    FemPlLoesung L;
    EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusIteration);
    for (const double f : L.ane) EXPECT_EQ(f, 0.0);
}

TEST(FemPlSolver, Status) {
    {  // no bedding and no anchors: singular
        auto e = platte();
        e.c = 0.0;
        linie(e, 10, 20, 30, 20, 10.0);
        FemPlLoesung L;
        EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusSingulaer);
        EXPECT_TRUE(L.ele.empty());
    }
    {  // stiff rotational springs of the active anchors
        auto e = moment_platte();
        for (auto& a : e.anker) a.kr = 1e7;
        FemPlLoesung L;
        EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusAnkermoment);
        EXPECT_EQ(L.ele.size(), 10u * L.nele);
    }
    {  // an unloaded plate converges at once
        auto e = platte();
        FemPlLoesung L;
        EXPECT_EQ(FemPlRechnen(e, &L), FemPlStatusOk);
    }
}

// A plate without anchors under a load whose resultant lies beyond its edge tips over: no
// compression-only bedding holds it. 100 kN pressing at x = 38 cm and 50 kN pulling at x = 20 cm
// give 50 kN at x = (100 * 38 - 50 * 20) / 50 = 56 cm, beyond the 40 cm plate; with 10 kN pulling
// at x = 30 cm the resultant, 90 kN at x = (3800 - 300) / 90 = 38.9 cm, still lies on the plate.
TEST(FemPlSolver, EineLastJenseitsDesRandesKipptDiePlatte) {
    struct Fall {
        double zugX, zug;
        int status;
    };
    for (const Fall& f : {Fall{20.0, 50.0, FemPlStatusSingulaer}, Fall{30.0, 10.0, FemPlStatusOk}}) {
        SCOPED_TRACE(f.zugX);
        auto e = platte();
        e.iterationen = 100;
        linie(e, 38, 5, 38, 35, 100.0);
        linie(e, f.zugX, 5, f.zugX, 35, -f.zug);
        FemPlLoesung L;
        EXPECT_EQ(FemPlRechnen(e, &L), f.status);
        if (f.status == FemPlStatusOk) {
            // The pressures carry the load, on the plate.
            EXPECT_NEAR(summe_druck(L), 100.0 - f.zug, 1e-3 * (100.0 - f.zug));
        } else {
            EXPECT_TRUE(L.ele.empty());
        }
    }
}

TEST(FemPlSolver, NetzGrenzenUndLastpunkte) {
    auto e = platte();
    e.nx = 5;
    e.ny = 200;
    linie(e, 0, 0, 0.2, 0, 2.0);  // p1 = 10 kN/cm over 0.2 cm
    FemPlLoesung L;
    FemPlRechnen(e, &L);
    EXPECT_EQ(L.nx, 10);
    EXPECT_EQ(L.ny, 80);
    EXPECT_EQ(L.nkoor, 11 * 81);
    ASSERT_EQ(L.nlast, 20);
    for (int k = 0; k < 20; ++k) EXPECT_NEAR(L.lastX[k], 0.005 + 0.01 * k, 1e-12);
    EXPECT_NEAR(summe_last(L), 2.0, 1e-12);
}

TEST(FemPlSolver, QuerkraftFaktorInnerhalbDesMittlerenRadius) {
    // Radii 1 and 3: the mean radius is 2; inside it the factor is d / 2, from it on 1.
    const struct {
        double r1, r2, d, faktor;
    } faelle[] = {{1, 3, 0.0, 0.0}, {1, 3, 0.5, 0.25}, {1, 3, 1.9, 0.95},
                  {1, 3, 2.0, 1.0}, {1, 3, 7.0, 1.0},  {0, 0, 0.0, 1.0}};
    for (const auto& f : faelle) EXPECT_DOUBLE_EQ(FemPlQuerkraftFaktor(f.r1, f.r2, f.d), f.faktor) << f.d;
}

TEST(FemPlSolver, AnkerStandardfeder) {
    // An anchor exactly at a node in tension: force = spring * deflection.
    for (const double k : {-1.0, -1.01 + 0.0, 500.0}) {
        auto e = moment_platte();
        for (auto& a : e.anker) a.k = k;
        FemPlLoesung L;
        FemPlRechnen(e, &L);
        const int n = 1 * (L.ny + 1) + 1;  // node (4, 4)
        const double feder = k == -1.0 ? 2100.0 : k;
        const double erwartet = feder * L.w[3 * n];
        if (erwartet < 0)
            EXPECT_NEAR(L.ane[0], erwartet, 1e-4 * std::fabs(erwartet));
        else
            EXPECT_EQ(L.ane[0], 0.0);
    }
}

TEST(FemPlSolver, SystemImBandformat) {
    auto e = moment_platte();
    e.nx = e.ny = 12;
    FemPlLoesung L;
    FemPlSystem s;
    FemPlRechnen(e, &L, &s);
    ASSERT_EQ(s.n, 3 * 13 * 13);
    int kd = 0;
    std::vector<double> ab;
    FemPlSystemBand(s, &kd, &ab);
    EXPECT_LE(kd, 3 * 12 + 8);
    // Solve the band form by a plain banded Cholesky and compare with the profile solver.
    const int n = s.n;
    auto A = [&](int i, int j) -> double& { return ab[static_cast<size_t>(kd + i - j + (j - 1) * (kd + 1))]; };
    for (int j = 1; j <= n; ++j) {
        for (int i = std::max(1, j - kd); i < j; ++i) {
            double v = A(i, j);
            for (int k = std::max(1, j - kd); k < i; ++k)
                if (k >= i - kd) v -= A(k, i) * A(k, j);
            A(i, j) = v / A(i, i);
        }
        double d = A(j, j);
        for (int k = std::max(1, j - kd); k < j; ++k) d -= A(k, j) * A(k, j);
        A(j, j) = std::sqrt(d);
    }
    std::vector<double> x = s.rechts;
    for (int j = 1; j <= n; ++j) {
        for (int k = std::max(1, j - kd); k < j; ++k) x[j - 1] -= A(k, j) * x[k - 1];
        x[j - 1] /= A(j, j);
    }
    for (int j = n; j >= 1; --j) {
        x[j - 1] /= A(j, j);
        for (int k = std::max(1, j - kd); k < j; ++k) x[k - 1] -= A(k, j) * x[j - 1];
    }
    std::vector<double> K = s.K, v = s.rechts;
    ASSERT_EQ(SkyLoesen(K.data(), s.adr.data(), v.data(), n), 0);
    for (int i = 0; i < n; ++i) EXPECT_NEAR(x[i], v[i], 1e-9 * (1 + std::fabs(v[i])));
}

TEST(FemPlSolver, FortschrittJeIteration) {
    auto e = moment_platte();
    std::vector<int> iterationen;
    int leerlauf = 0;
    FemPlFortschritt h;
    h.iterationAnzeigen = [&](int& it) { iterationen.push_back(it); };
    h.leerlauf = [&](double& dw, double& tol) {
        ++leerlauf;
        EXPECT_GE(dw, 0.0);
        EXPECT_GT(tol, 0.0);
    };
    FemPlFortschrittRegistrieren(h);
    FemPlLoesung L;
    FemPlRechnen(e, &L);
    FemPlFortschrittRegistrieren({});
    ASSERT_EQ(static_cast<int>(iterationen.size()), L.iterationen);
    for (size_t k = 0; k < iterationen.size(); ++k) EXPECT_EQ(iterationen[k], static_cast<int>(k) + 1);
    EXPECT_EQ(leerlauf, L.iterationen);
}

class FemPlSolverDatei : public ::testing::Test {
protected:
    std::string eingabe(const std::string& text) {
        const std::string name = dir.file("p.fin");
        talp::test::writeFile(name, text);
        return name;
    }
    talp::test::TempDir dir;
};

// A complete input: 40 x 40 plate, one line load, one anchor, one iteration.
const char* const kEingabe =
    " 0 /\n 40.000000 40.000000 2.000000 10 10 /\n 21000.000000 /\n 1 2 /\n 10.0 20.0 /\n"
    " 30.0 20.0 /\n 1.000000 -1.000000 0.000000 /\n 0.000000e+000 /\n 1.000000e-002 /\n"
    " 0 1 5.000000e-001 5.000000e-001 0.000000e+000 0.000000e+000 /\n 1 /\n"
    " 4.0 4.0 -1.0 0.0 1.0 2.0 /\n 1 /\n 1 /\n";

TEST_F(FemPlSolverDatei, EingabeWirdGeprueft) {
    FemPlEingabe e;
    ASSERT_TRUE(FemPlEingabeLesen(eingabe(kEingabe), &e));
    EXPECT_EQ(e.linien.size(), 1u);
    EXPECT_EQ(e.anker.size(), 1u);
    EXPECT_EQ(e.anker[0].k, -1.0);
    EXPECT_EQ(e.iterationen, 1);
    const std::string gut = kEingabe;
    struct Fall {
        std::string alt, neu;
    } const faelle[] = {
        {" 1 /\n 1 /\n", " 1 /\n 0 /\n"},        // no iteration
        {" 1 /\n 1 /\n", " 1 /\n"},              // record 13 missing
        {" 0 1 5.0", " 0 2 5.0"},                // node index outside the list
        {" 1 2 /\n", " 101 2 /\n"},              // too many line loads
        {" 21000.000000 /", " abc /"},           // not a number
        {" 0 /\n 40", " 1 /\n 40"},              // another mode
        {" 1 /\n 4.0 4.0", " 242 /\n 4.0 4.0"},  // too many anchors
    };
    for (const auto& f : faelle) {
        std::string t = gut;
        t.replace(t.find(f.alt), f.alt.size(), f.neu);
        EXPECT_FALSE(FemPlEingabeLesen(eingabe(t), &e)) << f.neu;
    }
    EXPECT_FALSE(FemPlEingabeLesen(dir.file("fehlt.fin"), &e));
}

TEST_F(FemPlSolverDatei, BloeckeStehenAmPlatzIhresKollektivs) {
    const std::string name = eingabe(kEingabe);
    const std::string stamm = dir.file("p");
    int status = -1;
    FEM_PL(name, static_cast<int>(stamm.size()), &status, 3);  // collective 3 first
    EXPECT_EQ(status, FemPlStatusIteration);
    const std::string ele = talp::test::readFile(stamm + ".ele");
    ASSERT_EQ(ele.size(), 3u * 8000u);
    double erster = 0, dritter = 0;
    std::memcpy(&erster, ele.data(), 8);
    std::memcpy(&dritter, ele.data() + 16000, 8);
    EXPECT_EQ(erster, FemPlUngueltig);
    EXPECT_EQ(dritter, 2.0);  // x of the first element centre
    EXPECT_EQ(talp::test::readFile(stamm + ".ane").size(), 3u * 8u);
    FEM_PL(name, static_cast<int>(stamm.size()), &status, 1);  // starts anew
    EXPECT_EQ(talp::test::readFile(stamm + ".ele").size(), 8000u);
    // A broken input: status 5 and nothing appended.
    const std::string kaputt = eingabe(" 0 /\n");
    FEM_PL(kaputt, static_cast<int>(stamm.size()), &status, 2);
    EXPECT_EQ(status, FemPlStatusEingabe);
    EXPECT_EQ(talp::test::readFile(stamm + ".ele").size(), 8000u);
}

}  // namespace

// ---- the results on a table of plates compared with the results stored before the solver's
// inner loops were reworked: numbering, bedding update and factorisation may change only the
// rounding of the solution, never the contact state, the status or the iteration count.

namespace {

struct Fall {
    const char* name;
    int nx, ny;
    double Lx, Ly;
    double v;      // second bedding value (limit 100 v)
    bool anker;    // four tension anchors
    bool quer;     // a diagonal line load in addition
    bool gedreht;  // the flanges run along x, the joint gapes along y
};

const Fall kFaelle[] = {
    {"Quadrat12", 12, 12, 40.0, 40.0, -1.0, true, false, false},
    {"LangInY", 10, 30, 30.0, 80.0, -1.0, true, false, true},
    {"LangInX", 30, 10, 80.0, 30.0, -1.0, true, false, false},
    {"UngleichMitGrenze", 14, 22, 40.0, 55.0, 0.004, true, true, true},
    {"OhneAnker", 16, 16, 40.0, 40.0, -1.0, false, true, false},
};

FemPlEingabe eingabe(const Fall& f) {
    FemPlEingabe e;
    e.Lx = f.Lx;
    e.Ly = f.Ly;
    e.t = 2.0;
    e.E = 21000.0;
    e.nx = f.nx;
    e.ny = f.ny;
    e.c = 0.5;
    e.v = f.v;
    e.gamma = 7.85e-5;
    e.iterationen = 40;
    // A column flange pair: compression on one side, tension on the other; the joint gapes.
    auto linie = [&](double x1, double y1, double x2, double y2, double pi, double pj, double m) {
        if (f.gedreht) {
            std::swap(x1, y1);
            std::swap(x2, y2);
        }
        const int i = static_cast<int>(e.knotenX.size());
        e.knotenX.insert(e.knotenX.end(), {x1 * f.Lx, x2 * f.Lx});
        e.knotenY.insert(e.knotenY.end(), {y1 * f.Ly, y2 * f.Ly});
        e.linien.push_back({i, i + 1, pi, pj, m, m});
    };
    linie(0.3, 0.35, 0.3, 0.65, 6.0, 6.0, 0.0);
    linie(0.7, 0.35, 0.7, 0.65, -5.0, -4.0, 0.0);
    if (f.quer) linie(0.3, 0.35, 0.7, 0.65, 1.0, 0.5, 0.2);
    if (f.anker)
        for (const double ax : {0.1, 0.9})
            for (const double ay : {0.1, 0.9}) e.anker.push_back({ax * f.Lx, ay * f.Ly, -1.0, 10.0, 1.0, 2.0});
    return e;
}

std::vector<double> ergebnisse(const FemPlLoesung& L) {
    std::vector<double> v = {static_cast<double>(L.status), static_cast<double>(L.iterationen)};
    for (const auto* feld : {&L.ele, &L.kne, &L.ane, &L.w, &L.bettung}) {
        v.push_back(static_cast<double>(feld->size()));
        v.insert(v.end(), feld->begin(), feld->end());
    }
    return v;
}

// The results as readable text: status, iterations, then each block as a table with one row per
// element, node or anchor, every value with 17 significant digits (it reads back to the same bits).
struct Block {
    const char* name;
    const std::vector<double>* werte;
    size_t jeZeile;
};

std::vector<Block> bloecke(const FemPlLoesung& L) {
    return {{"ele", &L.ele, 10}, {"kne", &L.kne, 6}, {"ane", &L.ane, 1}, {"w", &L.w, 3}, {"bettung", &L.bettung, 1}};
}

std::string alsText(const FemPlLoesung& L) {
    std::ostringstream t;
    t << "status " << L.status << "\niterationen " << L.iterationen << "\n";
    char zahl[40];
    for (const Block& b : bloecke(L)) {
        t << "\n" << b.name << " " << b.werte->size() << "\n";
        for (size_t i = 0; i < b.werte->size(); ++i) {
            if (i % b.jeZeile == 0) t << i / b.jeZeile;
            std::snprintf(zahl, sizeof zahl, " %.17g", (*b.werte)[i]);
            t << zahl;
            if (i % b.jeZeile == b.jeZeile - 1 || i + 1 == b.werte->size()) t << "\n";
        }
    }
    return t.str();
}

// Reads the text back: status, iterations and the blocks' values in their order.
bool ausText(const std::string& text, int* status, int* iterationen, std::vector<std::vector<double>>* werte) {
    std::istringstream in(text);
    std::string wort;
    if (!(in >> wort >> *status) || wort != "status") return false;
    if (!(in >> wort >> *iterationen) || wort != "iterationen") return false;
    werte->clear();
    for (const char* name : {"ele", "kne", "ane", "w", "bettung"}) {
        const size_t jeZeile = std::string(name) == "ele"   ? 10
                               : std::string(name) == "kne" ? 6
                               : name[0] == 'w'             ? 3
                                                            : 1;
        size_t n = 0;
        if (!(in >> wort >> n) || wort != name) return false;
        std::vector<double> v(n);
        for (size_t i = 0; i < n; ++i) {
            size_t zeile = 0;
            if (i % jeZeile == 0 && (!(in >> zeile) || zeile != i / jeZeile)) return false;
            if (!(in >> v[i])) return false;
        }
        werte->push_back(std::move(v));
    }
    return true;
}

std::string pfad(const Fall& f) {
    return (talp::test::sourceDir() / "fempl/testdata" / (std::string("ergebnis_") + f.name + ".txt")).string();
}

// The total vertical load of the case, worked by hand: each line load is its mean intensity times
// its length (the first line 6 over 0.3 of the plate's length across the flanges, the second
// -4.5 over the same length, the diagonal 0.75 over the hypotenuse of 0.4 and 0.3 of the sides),
// and the plate's own weight gamma t Lx Ly (7.85e-5 x 2 x 40 x 40 = 0.2512 for the square plate).
double lastVonHand(const Fall& f) {
    const double quer = f.gedreht ? f.Lx : f.Ly;  // the flanges' direction
    double P = (6.0 - 4.5) * 0.3 * quer + 7.85e-5 * 2.0 * f.Lx * f.Ly;
    if (f.quer) P += 0.75 * std::hypot(0.4 * (f.gedreht ? f.Ly : f.Lx), 0.3 * quer);
    return P;
}

class FemPlVergleich : public ::testing::TestWithParam<Fall> {};

TEST_P(FemPlVergleich, ErgebnisseWieZuvor) {
    const Fall& f = GetParam();
    FemPlLoesung L;
    FemPlRechnen(eingabe(f), &L);
    if (!f.anker) {
        // Without anchors the flange pair tips the plate. Worked by hand on the 40 x 40 plate:
        // 6 kN/cm over 12 cm at x = 12 (72 kN), -4.5 kN/cm over 12 cm at x = 28 (-54 kN), the
        // cross line 0.75 kN/cm over 20 cm (15 kN) with its centroid 20 (1 + 2 * 0.5) / (3 * 1.5)
        // = 8.89 cm along it at x = 12 + 16 * 8.89 / 20 = 19.11, the plate's weight 0.25 kN at
        // x = 20: 33.25 kN at x = (864 - 1512 + 286.7 + 5.0) / 33.25 = -10.7 cm, beyond the edge
        // at x = 0. No compression-only bedding holds it: the system is singular, with no results.
        EXPECT_EQ(L.status, FemPlStatusSingulaer);
        EXPECT_TRUE(L.ele.empty());
        return;
    }
    // What matters in each case, before any comparison with the stored results: the contact
    // iteration ends (with the anchors' moment check as its result where anchors are too weak
    // for the moment), and the bedding pressures with the anchor forces carry the load worked by
    // hand (the anchors pull down where the joint gapes).
    EXPECT_TRUE(L.status == FemPlStatusOk || L.status == FemPlStatusAnkermoment) << L.status;
    EXPECT_NEAR(summe_last(L), lastVonHand(f), 1e-6);
    double traeger = summe_druck(L);
    for (double a : L.ane) traeger += a;
    EXPECT_NEAR(traeger, lastVonHand(f), 1e-3);
    if (f.anker) {
        int ziehend = 0;
        for (double a : L.ane) ziehend += a < 0.0;
        EXPECT_EQ(ziehend, 2) << "the two anchors on the uplift side hold the plate down";
    }
    const char* neu = std::getenv("TALP_UPDATE_GOLDEN");
    if (neu && std::string(neu) == "1") {
        ASSERT_TRUE(talp::test::matchesGolden(alsText(L), pfad(f)));
        return;
    }
    if (f.ny <= f.nx) {
        EXPECT_TRUE(talp::test::matchesGolden(alsText(L), pfad(f)));
    }
    bool ok = false;
    int status = 0, iterationen = 0;
    std::vector<std::vector<double>> zuvor;
    ASSERT_TRUE(ausText(talp::test::readFile(pfad(f), &ok), &status, &iterationen, &zuvor)) << pfad(f);
    EXPECT_EQ(L.status, status);
    EXPECT_EQ(L.iterationen, iterationen);
    // A plate numbered as before (long side along x, or square) gives the same bits: the text
    // above is compared as it stands. One whose equations are numbered along its shorter side is solved in
    // another order; the last digits of a solution decide the rounding of the 4-byte bedding
    // springs of the next iteration, so that its results agree to 1e-9 relative to the largest
    // value of the block, and a value formed at 4-byte precision may round to the neighbouring
    // 4-byte value.
    const std::vector<Block> jetzt = bloecke(L);
    for (size_t b = 0; b < jetzt.size(); ++b) {
        const std::string block = jetzt[b].name;
        const bool vierByte = block == "ele" || block == "kne" || block == "ane";
        const std::vector<double>& a = *jetzt[b].werte;
        ASSERT_EQ(a.size(), zuvor[b].size()) << block;
        double groesst = 0.0;
        for (double z : zuvor[b]) groesst = std::max(groesst, std::fabs(z));
        for (size_t k = 0; k < a.size(); ++k) {
            const double schritt = vierByte ? std::fabs(zuvor[b][k]) * std::ldexp(1.0, -23) : 0.0;
            ASSERT_LE(std::fabs(a[k] - zuvor[b][k]), 1e-9 * groesst + schritt) << block << "[" << k << "]";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Platten, FemPlVergleich, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace

namespace {

TEST(FemPlSolver, ProfilNachDerKuerzerenSeite) {
    // The columns of the profile stay within three nodes' freedoms of the shorter side.
    for (const auto& [nx, ny] : {std::pair{10, 80}, std::pair{80, 10}, std::pair{12, 12}, std::pair{14, 22}}) {
        FemPlEingabe e = eingabe(kFaelle[0]);
        e.nx = nx;
        e.ny = ny;
        e.iterationen = 1;
        FemPlLoesung L;
        FemPlSystem s;
        FemPlRechnen(e, &L, &s);
        int kd = 0;
        std::vector<double> ab;
        FemPlSystemBand(s, &kd, &ab);
        EXPECT_LE(kd, 3 * std::min(nx, ny) + 8) << nx << " x " << ny;
        // The load vector of the system holds the loads of the nodes, in another order.
        double summe = 0.0;
        for (int n = 0; n < s.n; n += 3) summe += s.rechts[static_cast<size_t>(n)];
        EXPECT_NEAR(summe, summe_last(L), 1e-9 * std::fabs(summe_last(L)));
    }
}

TEST(FemPlSolver, ZerlegungFuerDieKollektiveEinerPlatteGeteilt) {
    // The second collective of a plate starts from the factorisation of the first one and gives
    // the bits of a run that factorises anew; another bedding modulus does not share it.
    for (const Fall& f : {kFaelle[0], kFaelle[1]}) {
        FemPlGeteilteZerlegungVergessen();
        FemPlEingabe a = eingabe(f), b = eingabe(f);
        for (auto& l : b.linien) {
            l.p1i *= 0.7;
            l.p1j *= 1.3;
        }
        FemPlLoesung La, Lb, frisch;
        FemPlRechnen(a, &La);
        EXPECT_EQ(FemPlGeteilteZerlegungTreffer(), 0);
        FemPlRechnen(b, &Lb);
        EXPECT_EQ(FemPlGeteilteZerlegungTreffer(), 1) << f.name;
        FemPlGeteilteZerlegungVergessen();
        FemPlRechnen(b, &frisch);
        EXPECT_EQ(FemPlGeteilteZerlegungTreffer(), 0);
        EXPECT_TRUE(ergebnisse(Lb) == ergebnisse(frisch)) << f.name;
        b.c *= 1.5;
        FemPlRechnen(b, &Lb);
        EXPECT_EQ(FemPlGeteilteZerlegungTreffer(), 0) << f.name;
    }
    FemPlGeteilteZerlegungVergessen();
}

// The matrices kept from one solve to the next: a run of collectives on changing plates (another
// mesh, other stiffened elements under moved line loads, another plate thickness, and back to the
// first) gives every collective the bits of a solve that starts with nothing kept.
TEST(FemPlSolver, GehalteneMatrizenWieFrisch) {
    std::vector<FemPlEingabe> folge;
    for (const Fall& f : {kFaelle[0], kFaelle[1], kFaelle[0]}) folge.push_back(eingabe(f));
    FemPlEingabe verschoben = eingabe(kFaelle[0]);
    for (auto& x : verschoben.knotenX) x *= 0.8;
    folge.push_back(verschoben);
    FemPlEingabe dicker = eingabe(kFaelle[0]);
    dicker.t *= 1.5;
    folge.push_back(dicker);
    folge.push_back(eingabe(kFaelle[0]));
    FemPlGeteilteZerlegungVergessen();
    std::vector<std::vector<double>> gehalten;
    for (const auto& e : folge) {
        FemPlLoesung L;
        FemPlRechnen(e, &L);
        gehalten.push_back(ergebnisse(L));
    }
    for (size_t i = 0; i < folge.size(); ++i) {
        FemPlGeteilteZerlegungVergessen();
        FemPlLoesung L;
        FemPlRechnen(folge[i], &L);
        EXPECT_TRUE(ergebnisse(L) == gehalten[i]) << i;
    }
    // Moved line loads stiffen other elements: that plate's results are not those of the first.
    EXPECT_FALSE(gehalten[3] == gehalten[0]);
    FemPlGeteilteZerlegungVergessen();
}

}  // namespace

namespace {

// Collectives of the plates of the comparison cases, each with its loads scaled, solved side by
// side and one after another: the same bits, whether the kept factorisation is filled by the
// first of them or only read.
TEST(FemPlSolver, KollektiveNebeneinanderWieNacheinander) {
    for (const bool ersterAllein : {true, false}) {
        std::vector<FemPlEingabe> eingaben;
        for (const Fall& f : kFaelle)
            for (const double faktor : {1.0, 0.6, 1.4}) {
                FemPlEingabe e = eingabe(f);
                for (auto& l : e.linien) {
                    l.p1i *= faktor;
                    l.p1j *= 2.0 - faktor;
                }
                eingaben.push_back(e);
            }
        eingaben[4].iterationen = 2;  // one of them stops at the iteration limit
        FemPlGeteilteZerlegungVergessen();
        std::vector<std::vector<double>> nacheinander;
        for (const auto& e : eingaben) {
            FemPlLoesung L;
            FemPlRechnen(e, &L);
            nacheinander.push_back(ergebnisse(L));
        }
        std::vector<const FemPlEingabe*> zeiger;
        for (const auto& e : eingaben) zeiger.push_back(&e);
        zeiger.push_back(nullptr);
        FemPlGeteilteZerlegungVergessen();
        if (!ersterAllein) {
            FemPlLoesung L;
            FemPlRechnen(eingaben[0], &L);  // keeps the factorisation of the first plate
        }
        const int vorher = FemPlGeteilteZerlegungTreffer();
        const std::vector<FemPlLoesung> loesungen = FemPlNebeneinanderRechnen(zeiger, 4, ersterAllein);
        ASSERT_EQ(loesungen.size(), eingaben.size() + 1);
        for (size_t i = 0; i < eingaben.size(); ++i)
            EXPECT_TRUE(ergebnisse(loesungen[i]) == nacheinander[i]) << i << " " << ersterAllein;
        EXPECT_EQ(loesungen[4].status, FemPlStatusIteration);
        EXPECT_EQ(loesungen.back().status, FemPlStatusEingabe);
        // The collectives of the first plate used its kept factorisation: the two after the
        // first, or all three when it was kept before.
        EXPECT_EQ(FemPlGeteilteZerlegungTreffer() - vorher, ersterAllein ? 2 : 3) << ersterAllein;
    }
    FemPlGeteilteZerlegungVergessen();
}

TEST(FemPlSolver, RechenThreads) {
    const char* alt = std::getenv("TALP_THREADS");
    const std::string gemerkt = alt ? alt : "";
    struct Fall {
        const char* wert;
        int erwartet;  // 0: the number of cores
    };
    for (const Fall f : {Fall{"3", 3}, Fall{"1", 1}, Fall{"1000", 64}, Fall{"0", 0}, Fall{"x", 0}, Fall{"", 0}}) {
        setenv("TALP_THREADS", f.wert, 1);
        talp::laufKonfigurationNeuLesen();
        const int n = FemPlRechenThreads();
        if (f.erwartet > 0)
            EXPECT_EQ(n, f.erwartet) << f.wert;
        else
            EXPECT_GE(n, 1) << f.wert;
    }
    if (alt)
        setenv("TALP_THREADS", gemerkt.c_str(), 1);
    else
        unsetenv("TALP_THREADS");
    talp::laufKonfigurationNeuLesen();
}

}  // namespace

namespace {

// After the iteration limit the element pressures are those of the last solve, in equilibrium
// with the loads: the bedding produced by the update after it was used by no solve, and
// pressures formed with it would not carry the load.
TEST(FemPlSolver, PressungenNachDerIterationsgrenzeAusDerLetztenLoesung) {
    for (const int iterationen : {1, 2, 3}) {
        FemPlEingabe e = eingabe(kFaelle[4]);  // no anchors: the bedding alone carries the load
        e.iterationen = iterationen;
        FemPlLoesung L;
        ASSERT_EQ(FemPlRechnen(e, &L), FemPlStatusIteration) << iterationen;
        const double last = summe_last(L);
        EXPECT_NEAR(summe_druck(L), last, 1e-5 * std::fabs(last)) << iterationen;
        // The bedding reported is the one of that solve, with lifted elements at 0 from the
        // second solve on.
        const auto gehoben = std::count(L.bettung.begin(), L.bettung.end(), 0.0);
        if (iterationen == 1)
            EXPECT_EQ(gehoben, 0);
        else
            EXPECT_GT(gehoben, 0) << iterationen;
    }
}

}  // namespace

// The bedding update sums each element's terms row-wise for runs of elements at once: the new
// beddings are the same to the last bit as with each element's sum gathered on its own, on
// square, elongated and narrow meshes (rows shorter and longer than a register block), with
// lifted and pressed nodes, zero springs, elements without bedding and the bedding limit.
TEST(FemPlSolver, BettungsanpassungZeilenweiseWieJeElement) {
    struct Fall {
        int nx, ny, iteration;
        double grenze;
    };
    const Fall faelle[] = {{2, 2, 1, -1.0},  {3, 5, 2, -1.0},  {8, 8, 22, 50.0},  {17, 9, 33, -1.0},
                           {9, 17, 45, 3.0}, {40, 3, 5, -1.0}, {2, 41, 12, -1.0}, {24, 24, 3, 8.0}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.nx) + " x " + std::to_string(fall.ny));
        const FemPlRaster raster{fall.nx, fall.ny, 2.5, 1.75};
        const int zeile = fall.ny + 1, nkoor = (fall.nx + 1) * zeile, nele = fall.nx * fall.ny;
        std::vector<double> feder(static_cast<size_t>(nkoor)), u(static_cast<size_t>(3 * nkoor));
        std::vector<double> alt(static_cast<size_t>(nele));
        std::vector<int32_t> knoten(static_cast<size_t>(4 * nele));
        unsigned zufall = 12345u + static_cast<unsigned>(fall.nx * 97 + fall.ny);
        auto wert = [&zufall] {
            zufall = zufall * 1103515245u + 12345u;
            return static_cast<double>((zufall >> 8) & 0xFFFF) / 65536.0;
        };
        for (int n = 0; n < nkoor; ++n) {
            feder[static_cast<size_t>(n)] = n % 11 == 3 ? 0.0 : 0.1 + 2.0 * wert();
            // a tilted plate with a wavy surface: one side lifts off
            const int i = n / zeile, j = n % zeile;
            u[static_cast<size_t>(3 * n)] =
                0.3 - 0.4 * (static_cast<double>(i) / fall.nx + static_cast<double>(j) / fall.ny) +
                0.1 * (wert() - 0.5);
        }
        for (int ie = 0; ie < fall.nx; ++ie)
            for (int je = 0; je < fall.ny; ++je) {
                const int el = ie * fall.ny + je, n0 = ie * zeile + je;
                const int32_t k[4] = {n0, n0 + zeile, n0 + zeile + 1, n0 + 1};
                std::copy(k, k + 4, knoten.begin() + 4 * el);
                alt[static_cast<size_t>(el)] = el % 7 == 5 ? 0.0 : 0.5 + wert();
            }
        std::vector<double> neu(static_cast<size_t>(nele), -1.0), bisher(neu);
        FemPlBettungAnpassen(raster, nullptr, nkoor, feder.data(), u.data(), knoten.data(), nele, alt.data(),
                             neu.data(), 1.3, fall.grenze, fall.iteration);
        FemPlBettungAnpassenReferenz(raster, nullptr, nkoor, feder.data(), u.data(), knoten.data(), nele, alt.data(),
                                     bisher.data(), 1.3, fall.grenze, fall.iteration);
        ASSERT_EQ(std::memcmp(neu.data(), bisher.data(), neu.size() * sizeof(double)), 0);
        EXPECT_TRUE(std::any_of(neu.begin(), neu.end(), [](double b) { return b == 0.0; }));
        EXPECT_TRUE(std::any_of(neu.begin(), neu.end(), [](double b) { return b > 0.0; }));
    }
}

namespace {

bool bitgleich(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

// The collectives of the plates of the comparison cases for the refactorisation: the loads of
// each scaled, and mirrored, so that the joint gapes at the start of the equations' order (there
// the springs of lifted nodes stay zero from one iteration to the next, and the refactorisation
// keeps the first columns) or at its end.
std::vector<FemPlEingabe> nachzerlegungsKollektive() {
    std::vector<FemPlEingabe> v;
    for (const Fall& f : kFaelle)
        for (const bool gespiegelt : {false, true})
            for (const double faktor : {1.0, 0.7, 1.3}) {
                FemPlEingabe e = eingabe(f);
                if (gespiegelt)
                    for (auto& x : f.gedreht ? e.knotenY : e.knotenX) x = (f.gedreht ? f.Ly : f.Lx) - x;
                for (auto& l : e.linien) {
                    l.p1i *= faktor;
                    l.p1j *= 2.0 - faktor;
                }
                v.push_back(e);
            }
    return v;
}

// The contact iterations refactorise only from the first equation whose spring changed against a
// factorisation held from before; the results are those of factorising every system in full, to
// the bit. Whole solves with gaping joints, switching anchors and the bedding limit: each plate's
// collectives one after another (the first iteration of the later ones solves on the kept
// factorisation, their second refactorises the last factorisation of the collective before), and
// a solve that copies its system out (its first iteration refactorises the kept factorisation of
// the same springs), plain and with a context of its own. The refactorisation keeps columns.
TEST(FemPlSolver, NachzerlegungWieVolleZerlegung) {
    const std::vector<FemPlEingabe> kollektive = nachzerlegungsKollektive();
    for (const bool eigenerSpeicher : {false, true}) {
        std::vector<std::vector<double>> ergebnis[2];
        FemPlZerlegungsZaehler stand[2][2];
        for (const bool nach : {false, true}) {
            FemPlGeteilteZerlegungVergessen();
            FemPlKontext k;
            k.eigenerSpeicher = eigenerSpeicher;
            k.nachzerlegen = nach;
            stand[nach][0] = FemPlZerlegungsStand();
            for (size_t i = 0; i < kollektive.size(); ++i) {
                FemPlLoesung L;
                FemPlRechnen(k, kollektive[i], &L);
                ergebnis[nach].push_back(ergebnisse(L));
                if (i % 3 == 2) {
                    FemPlSystem s;
                    FemPlRechnen(k, kollektive[i], &L, &s);
                    ergebnis[nach].push_back(ergebnisse(L));
                }
            }
            stand[nach][1] = FemPlZerlegungsStand();
        }
        ASSERT_EQ(ergebnis[0].size(), ergebnis[1].size());
        for (size_t i = 0; i < ergebnis[0].size(); ++i)
            EXPECT_TRUE(bitgleich(ergebnis[1][i], ergebnis[0][i])) << i << " " << eigenerSpeicher;
        EXPECT_EQ(stand[0][1].nachzerlegungen, stand[0][0].nachzerlegungen);
        EXPECT_GT(stand[1][1].nachzerlegungen, stand[1][0].nachzerlegungen);
        EXPECT_GT(stand[1][1].spaltenBehalten, stand[1][0].spaltenBehalten);
        EXPECT_GT(stand[1][1].arbeitBehalten, stand[1][0].arbeitBehalten);
        // Both runs factorise as often, the refactorisations counted among them.
        EXPECT_EQ(stand[1][1].zerlegungen - stand[1][0].zerlegungen, stand[0][1].zerlegungen - stand[0][0].zerlegungen);
    }
    FemPlGeteilteZerlegungVergessen();
}

// Solves side by side take the setting when their contexts are made: with the refactorisation
// switched off and on, the same bits, and only the second run refactorises.
TEST(FemPlSolver, NachzerlegungNebeneinanderWieVolleZerlegung) {
    const std::vector<FemPlEingabe> kollektive = nachzerlegungsKollektive();
    std::vector<const FemPlEingabe*> zeiger;
    for (const auto& e : kollektive) zeiger.push_back(&e);
    std::vector<FemPlLoesung> loesungen[2];
    int64_t nachzerlegungen[2] = {};
    for (const bool nach : {false, true}) {
        FemPlNachzerlegungErlauben(nach);
        FemPlGeteilteZerlegungVergessen();
        const int64_t vorher = FemPlZerlegungsStand().nachzerlegungen;
        loesungen[nach] = FemPlNebeneinanderRechnen(zeiger, 3, true);
        nachzerlegungen[nach] = FemPlZerlegungsStand().nachzerlegungen - vorher;
    }
    FemPlNachzerlegungErlauben(true);
    ASSERT_EQ(loesungen[0].size(), loesungen[1].size());
    for (size_t i = 0; i < loesungen[0].size(); ++i)
        EXPECT_TRUE(bitgleich(ergebnisse(loesungen[1][i]), ergebnisse(loesungen[0][i]))) << i;
    EXPECT_EQ(nachzerlegungen[0], 0);
    EXPECT_GT(nachzerlegungen[1], 0);
    FemPlGeteilteZerlegungVergessen();
}

}  // namespace

// The module's reset allows the refactorisation again and counts from zero, so that a test or a
// run that switched it off leaves nothing behind.
TEST(FemPlSolver, ZuruecksetzenErlaubtNachzerlegungWieder) {
    FemPlNachzerlegungErlauben(false);
    const std::vector<FemPlEingabe> kollektive = nachzerlegungsKollektive();
    FemPlLoesung l;
    FemPlRechnen(kollektive.front(), &l);  // whatever its status, it factorised
    ASSERT_GT(FemPlZerlegungsStand().zerlegungen, 0);
    talp::resetAllModuleState();
    EXPECT_TRUE(FemPlNachzerlegungErlaubt());
    EXPECT_EQ(FemPlZerlegungsStand().zerlegungen, 0);
    EXPECT_EQ(FemPlZerlegungsStand().spaltenBehalten, 0);
}

namespace {

// A point load P on a plate on Winkler bedding c, one solve (the plate on full bedding, as the
// first iteration solves it), against the closed forms of the thin plate on an elastic foundation
// (Hertz): D = E t³ / (12 (1 − ν²)), l = (D / c)^¼, and for an interior load
//   w(r) = P l² / (2π D) · (−kei(r/l)),  w(0) = P / (8 √(D c)),
//   M_r(r) = P / (2π) · (kei''(ρ) + ν kei'(ρ) / ρ),  ρ = r / l,
// with the Kelvin function kei (Abramowitz–Stegun 9.9, 9.11): kei(0) = −π/4, kei(1) = −0.494995,
// kei(2) = −0.202400; kei'(0.5) = 0.333204, kei''(0.5) = 0.189498; kei'(1.5) = 0.295608,
// kei''(1.5) = −0.144137; kei'(2) = 0.219808, kei''(2) = −0.151568.  So w(l)/w(0) = 4·0.494995/π
// = 0.6302, w(2l)/w(0) = 0.2577, and for P = 10 kN, ν = 0.3: M_r(0.5 l) = 1.5915·(0.189498 +
// 0.3·0.333204/0.5) = 0.6198, M_r(1.5 l) = 1.5915·(−0.144137 + 0.3·0.295608/1.5) = −0.1353,
// M_r(2 l) = 1.5915·(−0.151568 + 0.3·0.219808/2) = −0.1888 kNcm/cm.
// For a load at a straight free edge Westergaard's edge formula in Ioannides' form (load radius
// → 0) gives w = √(2 + 1.2 ν) · P / √(E t³ c).
// The plate is 10 l square (the bedded plate's influence has died out at 5 l: kei(5) = −0.011),
// meshed so that a node lies at r = l/8, 2l/8, …; the load is a line of 0.0002 cm across a node
// (its stiffening of the elements it touches is 1 + 100·0.00005/dx² < 0.5 %).
struct PunktlastFall {
    const char* name;
    double t, c;  // plate thickness (cm), bedding modulus (kN/cm³)
    int n;        // elements a side
    bool rand;    // load at the middle of the edge x = 0, else at the centre
    double toleranz;
};

class FemPlPunktlastAufBettung : public ::testing::TestWithParam<PunktlastFall> {};

TEST_P(FemPlPunktlastAufBettung, WieDiePlatteAufElastischerUnterlage) {
    const PunktlastFall& f = GetParam();
    const double E = 21000.0, nu = 0.3, P = 10.0;
    const double D = E * f.t * f.t * f.t / (12.0 * (1.0 - nu * nu));
    const double l = std::pow(D / f.c, 0.25);
    FemPlEingabe e;
    e.Lx = e.Ly = 10.0 * l;
    e.t = f.t;
    e.E = E;
    e.nx = e.ny = f.n;
    e.c = f.c;
    e.iterationen = 1;
    const double x0 = f.rand ? 0.0 : 5.0 * l, y0 = 5.0 * l, d = 1e-4;
    if (f.rand) {
        e.knotenX = {x0, x0};
        e.knotenY = {y0 - d, y0 + d};
    } else {
        e.knotenX = {x0 - d, x0 + d};
        e.knotenY = {y0, y0};
    }
    e.linien.push_back({0, 1, P / (2 * d), P / (2 * d), 0.0, 0.0});
    FemPlLoesung L;
    FemPlRechnen(e, &L);
    ASSERT_EQ(L.nkoor, (f.n + 1) * (f.n + 1));
    EXPECT_NEAR(summe_druck(L), P, 1e-4);
    // Node on the x axis through the load, r = k·l/(n/10) from it.
    const int schritt = f.n / 10;  // nodes per l
    auto knoten = [&](int k) {
        const int i = (f.rand ? 0 : f.n / 2) + k, j = f.n / 2;
        return i * (f.n + 1) + j;
    };
    ASSERT_NEAR(L.knotenX[knoten(schritt)] - x0, l, 1e-6 * l);
    const double w0 = L.w[3 * knoten(0)];
    if (f.rand) {
        EXPECT_NEAR(w0, std::sqrt(2.0 + 1.2 * nu) * P / std::sqrt(E * f.t * f.t * f.t * f.c), f.toleranz * w0);
        return;
    }
    EXPECT_NEAR(w0, P / (8.0 * std::sqrt(D * f.c)), f.toleranz * w0);
    EXPECT_NEAR(L.w[3 * knoten(schritt)] / w0, 0.6302, 0.01);
    EXPECT_NEAR(L.w[3 * knoten(2 * schritt)] / w0, 0.2577, 0.01);
    if (schritt % 2 == 0) {
        EXPECT_NEAR(L.kne[6 * knoten(schritt / 2) + 1], 0.6198, 0.03);
        EXPECT_NEAR(L.kne[6 * knoten(3 * schritt / 2) + 1], -0.1353, 0.015);
        EXPECT_NEAR(L.kne[6 * knoten(2 * schritt) + 1], -0.1888, 0.015);
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, FemPlPunktlastAufBettung,
                         ::testing::Values(PunktlastFall{"Innen80", 2.0, 1.0, 80, false, 0.01},
                                           PunktlastFall{"Innen40", 2.0, 1.0, 40, false, 0.015},
                                           PunktlastFall{"DickeBlech", 6.0, 10.0, 80, false, 0.01},
                                           PunktlastFall{"Rand", 2.0, 1.0, 80, true, 0.02}),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace
