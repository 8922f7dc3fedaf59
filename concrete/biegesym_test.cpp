// Symmetric design of a column and the minimum reinforcement of a slab worked by hand
// (parabola-rectangle diagram, bars yielding on the hardening line of BSt 500).
#include "concrete/biegesym.h"

#include <gtest/gtest.h>

#include "concrete/biegeadapter.h"
#include "concrete/biegebem.h"

namespace {

// Column 0.40 x 0.40 m, C25/30 (f_cd = 0.85 * 25/1.5 = 14.167 MN/m²), BSt 500 (f_yd = 434.78 MN/m², at
// eps_su = 25 per mille f_td = 525/1.15 = 456.52 MN/m², E_s = 200000 MN/m², eps_yd = 2.1739 per mille),
// equal bars 0.04 m from both faces, N = -1500 kN, M = 150 kNm about the centre.
// Compressed edge at -3.5 per mille, neutral axis x from the top:
//  concrete F_c = 0.80952 b x f_cd at 0.41597 x from the top; bars eps_s2 = -3.5 (x - 0.04)/x,
//  eps_s1 = 3.5 (0.36 - x)/x; A_s from N = -F_c + A_s (sigma_s1 + sigma_s2), then M about the centre.
//  x = 0.29656 m: F_c = 0.80952 * 0.4 * 0.29656 * 14166.7 = 1360.4 kN, lever 0.2 - 0.12336 = 0.07664 m,
//    M_c = 104.26 kNm; eps_s2 = -3.0279 per mille, sigma_s2 = -(434.78 + 21.739 * (3.0279 - 2.1739)/22.826)
//    = -435.60 MN/m²; eps_s1 = 0.7487 per mille, sigma_s1 = 149.74 MN/m²;
//    A_s = (1500 - 1360.4)/(435.60 - 149.74) MN = 4.884 cm² per face;
//    M = 104.26 + 4.884e-4 * (435.60 + 149.74) * 1000 * 0.16 = 150.0 kNm.
//  bottom edge strain 3.5 * (0.40 - 0.29656)/0.29656 = 1.2208 per mille.
TEST(BiegeBemSymmetrisch, ColumnWorkedByHand) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    SetBiegeBetonGesetz(&q, 25000.0, 0.85, -0.002, -0.0035, 2.0, 500000.0, 525000.0, 0.025, 2e8, 1.5, 1.15);
    q.h = 0.4;
    q.zu[0] = 0.4;
    q.bo[0] = q.bu[0] = q.b0[0] = 0.4;
    q.zs = 0.2;
    q.zBewOben = 0.04;
    q.zBewUnten = 0.36;
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, -1500.0, 150.0, 1.0, 1, &e), 0);
    EXPECT_NEAR(4.884e-4, e.AsOben, 0.02e-4);
    EXPECT_DOUBLE_EQ(e.AsOben, e.AsUnten);
    EXPECT_NEAR(-0.0035, e.epsOben, 1e-6);
    EXPECT_NEAR(0.0012208, e.epsUnten, 0.005e-3);
}

// Minimum reinforcement referred to the concrete the loads need: slab strip 1.00 x 0.20 m, bar 0.16 m deep,
// rho_min = 0.8 %, M = 5 kNm, gamma = 1.0.  First trial: the whole rho A_c = 0.0016 m² on the bottom bar;
// its ultimate moment: compressed edge -3.5 per mille, F_c = 0.80952 * 1.0 * x * 14166.7 = A_s sigma_s with
// eps_s = 3.5 (0.16 - x)/x: x = 0.06112 m, eps_s = 5.662 per mille, sigma_s = 434.78 + 21.739 * (5.662 - 2.174)
// /22.826 = 438.10 MN/m², F = 700.97 kN, M_u = 700.97 * (0.16 - 0.41597 * 0.06112) = 94.333 kNm;
// load factor nu = 94.333/5 = 18.867; required A_s = 0.0016 * 1.0/18.867 = 0.8481 cm².
TEST(BiegeMindestBewehrung, SlabWorkedByHand) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    SetBiegeBetonGesetz(&q, 25000.0, 0.85, -0.002, -0.0035, 2.0, 500000.0, 525000.0, 0.025, 2e8, 1.5, 1.15);
    q.rhoMin = 0.8;
    double As[2] = {0.0, 0.0};
    const double z[2] = {q.zBewOben, q.zBewUnten};
    BIEGEERGEBNIS e{};
    EXPECT_EQ(BiegeMindestBewehrung(&q, As, z, 0, 1, 2, 0.0, 5.0, 0, 1.0, &e), 0);
    EXPECT_EQ(0.0, As[0]);
    EXPECT_NEAR(0.8481e-4, As[1], 0.0005e-4);
    EXPECT_TRUE(e.Status & 1);
}

}  // namespace
