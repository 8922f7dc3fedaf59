// The strain-state solvers on the default section: each meets a table of actions within the
// tolerance, an ultimate action is recognised and an unreachable one gives up.
#include "concrete/dehnungnm.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "concrete/biegezustand.h"
#include "concrete/bruchsicherheit.h"

namespace {

// The default section: 1.0 m wide, 0.2 m deep, bars at 0.03 and 0.16 m.
struct Rechteck {
    BIEGEQUERSCHNITT q{};
    double As[2] = {0.0004, 0.0008};
    double z[2] = {0.0, 0.0};
    Rechteck() {
        InitBIEGEQUERSCHNITT(&q);
        z[0] = q.zBewOben;
        z[1] = q.zBewUnten;
    }
};

using Loeser = int (*)(const BIEGEQUERSCHNITT*, const double*, const double*, int, double, double, int, double*,
                       double*);

struct Fall {
    const char* name;
    Loeser loeser;
    double N, M;
};

// Every solver finds a state whose resultant is the action within the tolerance.
TEST(DehnungszustandNM, EachSolverMeetsTheActionWithinTheTolerance) {
    const Fall faelle[] = {
        {"hybrid, bending", DehnungszustandNM, 0.0, 40.0},
        {"hybrid, bending with compression", DehnungszustandNM, -300.0, 20.0},
        {"hybrid, hogging", DehnungszustandNM, 0.0, -25.0},
        {"hybrid, tension", DehnungszustandNM, 100.0, 0.0},
        {"scan, bending", DehnungszustandSuche, 0.0, 40.0},
        {"scan, bending with compression", DehnungszustandSuche, -300.0, 20.0},
        {"scan, compression", DehnungszustandSuche, -500.0, 0.0},
        {"secant, bending", DehnungszustandSekante, 0.0, 40.0},
        {"secant, bending with compression", DehnungszustandSekante, -300.0, 20.0},
        {"compass, bending", DehnungszustandMuster, 0.0, 40.0},
        {"compass, bending with compression", DehnungszustandMuster, -300.0, 20.0},
    };
    for (const Fall& f : faelle) {
        Rechteck r;
        double eo = 0, eu = 0;
        EXPECT_EQ(f.loeser(&r.q, r.As, r.z, 2, f.N, f.M, 0, &eo, &eu), 0) << f.name;
        double N = 0, M = 0;
        QuerschnittSchnittkraefte(&r.q, r.As, r.z, 2, eo, eu, 0, &N, &M);
        EXPECT_NEAR(N, f.N, 0.0026) << f.name;
        EXPECT_NEAR(M, f.M, 0.0026) << f.name;
        // sagging puts the bottom in tension
        if (f.M > 0) {
            EXPECT_GT(eu, eo) << f.name;
        } else if (f.M < 0) {
            EXPECT_LT(eu, eo) << f.name;
        }
    }
}

// Two states worked by hand on the default section (1.0 x 0.2 m, f_c = 17.5 MN/m², parabola to eps_c1 = -2 per
// mille, bars 4 cm² at 0.03 m and 8 cm² at 0.16 m, E_s = 210000 MN/m², f_y = 500 MN/m²; M about z_s = 0.10 m):
//  eccentric tension N = 300 kN, M = 10 kNm, the line of action between the bars, so the concrete carries
//    nothing: F_o + F_u = 300, 0.06 F_u - 0.07 F_o = 10 -> F_u = 31/0.13 = 238.462 kN, F_o = 61.538 kN;
//    sigma_u = 238.462/8e-4 = 298.08, sigma_o = 61.538/4e-4 = 153.85 MN/m² (elastic, below f_y);
//    eps = sigma/E_s: 1.41941 and 0.73260 per mille at 0.16 and 0.03 m, slope 5.28315 per mille/m;
//    edges e_o = 0.73260 - 0.03 * 5.28315 = 0.57411, e_u = 1.41941 + 0.04 * 5.28315 = 1.63074 per mille;
//  uniform shortening of 1 per mille: concrete sigma = 17.5 (1 - (1 - 0.5)²) = 13.125 MN/m² on 0.2 m²
//    = -2625 kN, bars -0.001 * 210000 * (4 + 8) cm² = -84 and -168 kN: N = -2877 kN,
//    M = -84 * (0.03 - 0.10) - 168 * (0.16 - 0.10) = 5.88 - 10.08 = -4.20 kNm.
TEST(DehnungszustandNM, StatesWorkedByHand) {
    struct Hand {
        const char* name;
        Loeser loeser;
        double N, M, eo, eu;
    };
    const Hand faelle[] = {
        {"hybrid, tension", DehnungszustandNM, 300.0, 10.0, 0.00057411, 0.00163074},
        {"scan, tension", DehnungszustandSuche, 300.0, 10.0, 0.00057411, 0.00163074},
        {"secant, tension", DehnungszustandSekante, 300.0, 10.0, 0.00057411, 0.00163074},
        {"compass, tension", DehnungszustandMuster, 300.0, 10.0, 0.00057411, 0.00163074},
        {"hybrid, compression", DehnungszustandNM, -2877.0, -4.2, -0.001, -0.001},
        {"scan, compression", DehnungszustandSuche, -2877.0, -4.2, -0.001, -0.001},
        {"secant, compression", DehnungszustandSekante, -2877.0, -4.2, -0.001, -0.001},
        {"compass, compression", DehnungszustandMuster, -2877.0, -4.2, -0.001, -0.001},
    };
    for (const Hand& f : faelle) {
        Rechteck r;
        double eo = 0, eu = 0;
        EXPECT_EQ(f.loeser(&r.q, r.As, r.z, 2, f.N, f.M, 0, &eo, &eu), 0) << f.name;
        // The residual tolerance of 0.0025 kNm on the bars' bending stiffness (210000 MN/m² * (4 cm² * 0.07² +
        // 8 cm² * 0.06²) = 1016 kNm²) leaves 2.5e-6 /m of curvature open, up to 5e-7 at an edge.
        EXPECT_NEAR(f.eo, eo, 5e-7) << f.name;
        EXPECT_NEAR(f.eu, eu, 5e-7) << f.name;
    }
}

// The solver's function works on the action of the last call and stops the solver once the
// squared residual is within the tolerance.
TEST(DehnungszustandNM, TheSolversFunctionGivesTheResidualOfTheLastAction) {
    Rechteck r;
    double eo = 0, eu = 0;
    ASSERT_EQ(DehnungszustandNM(&r.q, r.As, r.z, 2, 0.0, 40.0, 0, &eo, &eu), 0);
    int n = 2, iflag = 1;
    double x[2] = {(eo + eu) / 2, (eu - eo) / 2}, fvec[2];
    HybrdResiduumNM(&n, x, fvec, &iflag);
    EXPECT_EQ(iflag, -1);
    EXPECT_LE(fvec[0] * fvec[0] + fvec[1] * fvec[1], 6.25e-6);
    x[1] *= 0.5;
    iflag = 1;
    HybrdResiduumNM(&n, x, fvec, &iflag);
    EXPECT_EQ(iflag, 1);
    EXPECT_LT(fvec[1], -1.0);  // half the curvature carries less moment
}

// Slightly beyond the ultimate moment: no state within the limits, but the action is an ultimate
// one, so the scan returns -1 with the ultimate strains; the hybrid solver says the state exceeds
// a limit.
TEST(DehnungszustandNM, AnUltimateActionIsRecognised) {
    Rechteck r;
    double nu = 0, bo = 0, bu = 0;
    ASSERT_EQ(Bruchsicherheit(&r.q, r.As, r.z, 2, 0.0, 40.0, 0, &nu, &bo, &bu), 0);
    const double Mu = 40.0 * nu;
    double eo = 0, eu = 0;
    EXPECT_EQ(DehnungszustandSuche(&r.q, r.As, r.z, 2, 0.0, 1.003 * Mu, 0, &eo, &eu), -1);
    double nu2 = 0, uo = 0, uu = 0;
    Bruchsicherheit(&r.q, r.As, r.z, 2, 0.0, 1.003 * Mu, 0, &nu2, &uo, &uu);
    EXPECT_NEAR(eo, uo, 1e-9);
    EXPECT_NEAR(eu, uu, 1e-9);
    // Well within the capacity the same scan solves.
    EXPECT_EQ(DehnungszustandSuche(&r.q, r.As, r.z, 2, 0.0, 0.5 * Mu, 0, &eo, &eu), 0);
    // Far beyond it, the hybrid solver either finds a state past the limits or fails its scan.
    const int h = DehnungszustandNM(&r.q, r.As, r.z, 2, 0.0, 1.5 * Mu, 0, &eo, &eu);
    EXPECT_TRUE(h == 2 || h == 1) << h;
}

// An action no strain state can carry: the compass search gives up after its budget.
TEST(DehnungszustandNM, TheCompassSearchGivesUpOnAnUnreachableAction) {
    Rechteck r;
    double eo = 1, eu = 1;
    EXPECT_EQ(DehnungszustandMuster(&r.q, r.As, r.z, 2, -1e6, 0.0, 0, &eo, &eu), 1);
    EXPECT_TRUE(std::isfinite(eo) && std::isfinite(eu));
    EXPECT_EQ(DehnungszustandSekante(&r.q, r.As, r.z, 2, -1e6, 0.0, 0, &eo, &eu), 1);
}

}  // namespace
