// Bending design of rectangles and boxes from a material block, with a column worked by hand:
// areas per width, the strain limit by concrete class, failure patterns and the DIN 1045 safety.
#include "concrete/biegeadapter.h"
#include "concrete/biegebem.h"

#include <gtest/gtest.h>

namespace {

STB_MATERIAL Material() {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 1);
    return m;
}

TEST(BiegeAdapter, SlabStripInBending) {
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    const int r =
        BiegeBemRechteckInt(0.20, 1.0, 0.03, 0.04, Material(), 1.5, 1.15, 0.0, 50.0, 0, 0, &Ao, &Au, &eo, &eu);
    EXPECT_EQ(r, 0);
    EXPECT_NEAR(Au * 1e4, 7.56, 0.01);
    EXPECT_NEAR(Ao, 0.0, 1e-9);
    EXPECT_NEAR(eo, -0.0035, 1e-9);
}

TEST(BiegeAdapter, WholeWidthOfARectangleIsNotDivided) {
    double Ao1, Au1, Ao2, Au2, eo, eu;
    ASSERT_EQ(BiegeBemRechteckInt(0.20, 1.0, 0.03, 0.04, Material(), 1.5, 1.15, 0.0, 50.0, 0, 0, &Ao1, &Au1, &eo, &eu),
              0);
    ASSERT_EQ(BiegeBemRechteckInt(0.20, 2.0, 0.03, 0.04, Material(), 1.5, 1.15, 0.0, 100.0, 7, 0, &Ao2, &Au2, &eo, &eu),
              0);
    EXPECT_NEAR(Au2, 2.0 * Au1, 1e-6);
}

TEST(BiegeAdapter, BoxAreasPerWidth) {
    const double h = 0.8, b = 2.0, to = 0.2, tu = 0.25, tw = 0.3;
    double ao, au;
    const int r = BiegeBemKastenInt(h, b, to, tu, tw, 0.05, 0.05, Material(), 1.5, 1.15, 0.0, 600.0, 0, 0, &ao, &au);
    ASSERT_EQ(r, 0);
    // the same box built by hand
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    q.nSchichten = 3;
    q.h = h;
    const double z[4] = {0.0, to, h - tu, h};
    const double w[3] = {b, 2.0 * tw, b};
    for (int i = 0; i < 3; ++i) {
        q.zo[i] = z[i];
        q.zu[i] = z[i + 1];
        q.bo[i] = q.bu[i] = q.b0[i] = w[i];
        q.db[i] = 0.0;
    }
    const double Ao = to * b, Aw = 2.0 * tw * (h - to - tu), Au = tu * b;
    q.zs = (Ao * to / 2.0 + Aw * (to + (h - to - tu) / 2.0) + Au * (h - tu / 2.0)) / (Ao + Aw + Au);
    q.zBewOben = 0.05;
    q.zBewUnten = h - 0.05;
    const STB_MATERIAL m = Material();
    SetBiegeBetonGesetz(&q, m.Beton.fck, m.Beton.alpha, m.Beton.eps_c2, m.Beton.eps_c2u, m.Beton.n,
                        m.StahlBiegungNeu.fyk, m.StahlBiegungNeu.ftk, m.StahlBiegungNeu.eps_su, m.StahlBiegungNeu.Es,
                        1.5, 1.15);
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemQuerschnitt(&q, 0.0, 600.0, 1.0, 0, &e), 0);
    EXPECT_GT(e.AsUnten, 0.0);
    EXPECT_DOUBLE_EQ(au, e.AsUnten / b);
    EXPECT_DOUBLE_EQ(ao, e.AsOben / b);
    // the old argument order gives the same
    double ao2, au2;
    ASSERT_EQ(
        BiegeBemKastenIntAlt(h, b, to, tw / 2.0, tu, 0.05, 0.05, Material(), 1.5, 1.15, 0.0, 600.0, 0, 0, &ao2, &au2),
        0);
    EXPECT_DOUBLE_EQ(au2, au);
    EXPECT_DOUBLE_EQ(ao2, ao);
}

TEST(BiegeAdapter, LimitStrainOfTheTensionBarFollowsTheConcreteClass) {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    SetBiegeBetonGesetz(&q, 54999.0, 0.85, -0.002, -0.0035, 2.0, 500000.0, 525000.0, 0.025, 2e8, 1.5, 1.15);
    EXPECT_DOUBLE_EQ(q.StahlUnten.eps_lim, -0.0035 * -1.8571428571428572);
    EXPECT_DOUBLE_EQ(q.StahlOben.eps_lim, -0.0035 * -1.8571428571428572);
    SetBiegeBetonGesetz(&q, 54998.0, 0.85, -0.002, -0.0035, 2.0, 500000.0, 525000.0, 0.025, 2e8, 1.5, 1.15);
    EXPECT_DOUBLE_EQ(q.StahlUnten.eps_lim, -0.0035 * -1.2222222222222223);
    EXPECT_DOUBLE_EQ(q.Beton.fc, 0.85 * 54998.0 / 1.5);
    EXPECT_DOUBLE_EQ(q.StahlAllg.fy, 500000.0 / 1.15);
    EXPECT_DOUBLE_EQ(q.StahlFest.k, 1.05);
    EXPECT_DOUBLE_EQ(q.StahlOben.Es_c, 2e8);
}

TEST(BiegeAdapter, FailedDesignReportsTheFailurePattern) {
    STB_MATERIAL m = Material();
    m.StahlBiegungNeu.Es = 0.0;
    double Ao = 0, Au = 0, eo = 1, eu = 1;
    EXPECT_EQ(BiegeBemRechteckInt(0.20, 1.0, 0.03, 0.04, m, 1.5, 1.15, 0.0, 50.0, 0, 0, &Ao, &Au, &eo, &eu), 1);
    EXPECT_EQ(Ao, -1.0);
    EXPECT_EQ(Au, -1.0);
    EXPECT_EQ(eo, 0.0);
    EXPECT_EQ(eu, 0.0);
    double ao, au;
    EXPECT_EQ(BiegeBemKastenInt(0.8, 2.0, 0.2, 0.2, 0.3, 0.05, 0.05, m, 1.5, 1.15, 0.0, 100.0, 0, 0, &ao, &au), 1);
    EXPECT_EQ(au, -0.5);
}

// Column 0.40 x 0.40 m, bars 0.04 m from both faces, C25/30 (f_cd = 0.85 * 25 / 1.5 = 14.17 MN/m2,
// parabola-rectangle 2 / 3.5 per mille), BSt 500 S(A) (f_yd = 434.8 MN/m2 at 2.174 per mille, rising
// to 525 / 1.15 = 456.5 MN/m2 at 25 per mille), N_Ed = -2000 kN, M_Ed = 150 kNm, A_s1 = A_s2.
// nu = -2000 / (0.4 * 0.4 * 14167) = -0.88, mu = 150 / (0.4 * 0.16 * 14167) = 0.165. Worked on
// the failure states with eps_c = -3.5 per mille at the top: for each bottom bar strain, A_s from
// the sum of forces, N = N_c + A_s (sigma_s1 + sigma_s2), then the moment about the centre
// M = M_c + A_s (sigma_s2 - sigma_s1) (0.20 - 0.04); M = 150 kNm is met at a bottom bar strain of
// 0.06 per mille (the bottom face at +0.46 per mille) with A_s = 8.94 cm2 on each side.
TEST(BiegeAdapter, SymmetricModeThroughTheRectangle) {
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    const int r =
        BiegeBemRechteckInt(0.40, 0.40, 0.04, 0.04, Material(), 1.5, 1.15, -2000.0, 150.0, 0, 1, &Ao, &Au, &eo, &eu);
    EXPECT_LE(r, 0);
    EXPECT_NEAR(Ao * 1e4, 8.94, 0.05);
    EXPECT_DOUBLE_EQ(Ao, Au);
    EXPECT_NEAR(eo, -0.0035, 1e-5);
    EXPECT_NEAR(eu, 0.00046, 2e-5);
}

// DIN 1045 (7.88), 17.2: service moments with the global safety gamma = 1.75 where the tension
// steel strain reaches 3 per mille; concrete beta_R on the parabola-rectangle (2 / 3.5 per mille),
// steel beta_S up to 5 per mille.  B 25: beta_R = 17.5 MN/m2; BSt 500 S: beta_S = 500 MN/m2.
// Compression zone with eps_b <= 2 per mille: alpha_R = eps_b/2 - eps_b^2/12,
// k_a = (8 - eps_b)/(4 (6 - eps_b)), x = eps_b/(eps_b + 5) d, D = alpha_R x b beta_R,
// z = d - k_a x, A_s = D/beta_S.
TEST(BiegeAdapterDin1045, ServiceMomentsCarryTheGlobalSafety) {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 0);  // B 25, BSt 500 S
    // Rectangle 1.0 x 0.70 m, d = 0.65 m, M = 300 kNm: M_u = 1.75 * 300 = 525 kNm.  With
    // eps_s = 5 per mille: eps_b = 1.054 per mille, alpha_R = 0.4344, k_a = 0.3511, x = 0.1132 m,
    // D = 0.4344 * 0.1132 * 17500 = 860.3 kN, z = 0.6103 m, D z = 525.0 kNm,
    // A_s = 860.3 / 500000 = 17.21 cm2 (without the safety the same design gives 9.66 cm2).
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    ASSERT_LE(BiegeBemRechteckIntDIN1045(0.70, 1.0, 0.05, 0.05, m, 0.0, 300.0, 0, &Ao, &Au, &eo, &eu), 0);
    EXPECT_NEAR(Au * 1e4, 17.21, 0.02);
    EXPECT_NEAR(Ao, 0.0, 1e-9);
    EXPECT_NEAR(eu, 0.005 + (0.005 + 0.001054) * 0.05 / 0.65, 2e-5);  // the bottom face beyond the bars
    EXPECT_NEAR(eo, -0.001054, 2e-5);
    // A hogging moment gives the same bars at the top.
    ASSERT_LE(BiegeBemRechteckIntDIN1045(0.70, 1.0, 0.05, 0.05, m, 0.0, -300.0, 0, &Ao, &Au, &eo, &eu), 0);
    EXPECT_NEAR(Ao * 1e4, 17.21, 0.02);
    EXPECT_NEAR(Au, 0.0, 1e-9);

    // Box 2.0 wide, 0.8 high, top flange 0.2 m, d = 0.75 m, M = 600 kNm: M_u = 1050 kNm.
    // eps_b = 0.881 per mille, x = 0.1123 m lies in the flange (a rectangle 2.0 wide):
    // alpha_R = 0.3757, D = 0.3757 * 0.1123 * 2.0 * 17500 = 1476.9 kN, z = 0.7110 m,
    // A_s = 29.54 cm2, per metre of the flange width 14.77 cm2/m.
    double ao = 0, au = 0;
    ASSERT_LE(BiegeBemKastenIntDIN1045(0.8, 2.0, 0.2, 0.25, 0.3, 0.05, 0.05, m, 0.0, 600.0, 0, &ao, &au), 0);
    EXPECT_NEAR(au * 1e4, 14.77, 0.02);
    EXPECT_NEAR(ao, 0.0, 1e-9);
}

// DIN 1045 (7.88) beyond the depth at which the section takes no more without compression bars
// (the tension bars' strain limit 1.2222 * 3.5 = 4.278 per mille, x/d = 3.5/7.778 = 0.45; the
// safety stays 1.75 there).  Plate strip 3.0 x 0.40 m, d = 0.35 m, d2 = 0.05 m, B 25 / BSt 500 S,
// M = 1200 kNm: M_u = 1.75 * 1200 = 2100 kNm.  At the limit x = 0.45 * 0.35 = 0.1575 m,
// D = 0.8095 * 0.1575 * 3.0 * 17500 = 6693.6 kN at 0.416 x = 0.0655 m, z = 0.2845 m, M_lim =
// 1904.2 kNm; the rest 195.8 kNm as a couple over 0.30 m: 652.7 kN.  The compression bars at
// 3.5 * (0.1575 - 0.05)/0.1575 = 2.389 per mille yield (500/210000 = 2.381): A_s2 = 652.7/500000
// = 13.05 cm2; A_s1 = (6693.6 + 652.7)/500000 = 146.93 cm2.
TEST(BiegeAdapterDin1045, BeyondTheDepthLimitCompressionBarsTakeTheRest) {
    STB_MATERIAL m;
    InitSTB_MATERIAL(&m, 0);
    double Ao = 0, Au = 0, eo = 0, eu = 0;
    ASSERT_LE(BiegeBemRechteckIntDIN1045(0.40, 3.0, 0.05, 0.05, m, 0.0, 1200.0, 0, &Ao, &Au, &eo, &eu), 0);
    EXPECT_NEAR(Ao * 1e4, 13.05, 0.02);
    EXPECT_NEAR(Au * 1e4, 146.93, 0.05);
    EXPECT_NEAR(eo, -0.0035, 1e-6);
    EXPECT_NEAR(eo + (eu - eo) * 0.35 / 0.40, 0.004278, 2e-6);
}

// DIN 1045-1, rectangle 30/50, d = 45 cm, d2 = 5 cm, C25/30 (f_cd = 14.167), BSt 500 S(A) with its rising branch
// (f_yd = 434.78 at 2.174 per mille, 456.52 at 25 per mille), worked by hand:
//  M = 400 kNm exceeds the depth limit x/d = 0.45 (eps_s = 3.5 * 0.55/0.45 = 4.278 per mille): F_c = 0.8095 * 0.2025
//    * 0.30 * 14.167 = 696.70 kN at a = 0.416 x = 8.42 cm, M_lim = 696.70 * 0.3658 = 254.83 kNm, sigma_s(4.278)
//    = 436.78 gives 15.95 cm²; the rest 145.17 kNm as a couple over d - d2 = 0.40 m: 362.93 kN at f_yd,
//    A_s2 = 8.35 cm² (eps_s2 = 2.64 per mille, yielding), A_s1 = 15.95 + 8.35 = 24.30 cm².
//  N = +500 kN, M = 20 kNm: the line of action 4 cm below the centroid lies between the bars: both bars at 25 per
//    mille (456.52 N/mm²), A_s,o = 10.952 * 0.16/0.40 = 4.381 cm², A_s,u = 10.952 * 0.24/0.40 = 6.571 cm².
TEST(BiegeAdapter, CompressionSteelAndTensionBetweenTheBarsWorkedByHand) {
    struct Fall {
        double N, M, Ao, Au;
    };
    for (const Fall f : {Fall{0, 400, 8.35, 24.30}, Fall{0, -400, 24.30, 8.35}, Fall{500, 20, 4.381, 6.571},
                         Fall{500, -20, 6.571, 4.381}}) {
        double Ao = 0, Au = 0, eo = 0, eu = 0;
        ASSERT_EQ(BiegeBemRechteckInt(0.5, 0.3, 0.05, 0.05, Material(), 1.5, 1.15, f.N, f.M, 0, 0, &Ao, &Au, &eo, &eu),
                  0)
            << f.M;
        EXPECT_NEAR(f.Ao, Ao * 1e4, 0.005) << f.N << " " << f.M;
        EXPECT_NEAR(f.Au, Au * 1e4, 0.005) << f.N << " " << f.M;
    }
}

}  // namespace
