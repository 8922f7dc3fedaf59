// Tests of the closed-form section values against tabulated and hand-worked values: torsion of rectangles,
// round bars, rectangles, direct values and the typified shapes' formula values.
#include "steel/vollquer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Torsion modulus from the stress table, torsion constant from the stiffness table.
TEST(Vollquerschnitt, TorsionRechteck) {
    struct Fall {
        double a, c, WT, IT;
    } faelle[] = {
        {10, 10, 208, 1406},
        {20, 10, 492, 4580},
        {10, 20, 492, 4580},
        {15, 10, 0.231 * 15 * 100, 0.196 * 15 * 1000},
        {40, 10, (1 - 0.63 / 4) / 3 * 40 * 100, (1 - 0.63 / 4) / 3 * 40 * 1000},
        {80, 10, (1 - 0.63 / 8) / 3 * 80 * 100, (1 - 0.63 / 8) / 3 * 80 * 1000},
    };
    for (const auto& f : faelle) {
        double IT = 0;
        EXPECT_NEAR(Torsion_Rechteck(&IT, f.a, f.c), f.WT, 1e-6 * f.WT) << f.a << "x" << f.c;
        EXPECT_NEAR(IT, f.IT, 1e-6 * f.IT) << f.a << "x" << f.c;
    }
    EXPECT_NEAR((1 - 0.63 / 4) / 3, 0.280833, 1e-6);
}

TEST(Vollquerschnitt, Rundstab) {
    const float m[2] = {2, 0};
    double v[17];
    Calc_Vollquerschnitt(4, m, v, 17);
    EXPECT_NEAR(v[0], std::numbers::pi, 1e-12);
    EXPECT_NEAR(v[8], std::numbers::pi / 4, 1e-12);
    EXPECT_NEAR(v[10], std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(v[1], std::numbers::pi / 2, 1e-12);
    EXPECT_NEAR(v[6], 2 * std::numbers::pi / 3, 1e-12);
    EXPECT_EQ(v[16], 2.0);
    const float rohr[2] = {4, 2};
    Calc_Vollquerschnitt(4, rohr, v, 17);
    EXPECT_NEAR(v[0], std::numbers::pi * 3, 1e-12);
    EXPECT_NEAR(v[7], std::numbers::pi * 1.5, 1e-12);
}

TEST(Vollquerschnitt, Rechteck) {
    const float m[2] = {10, 20};  // b, h
    double v[20];
    Calc_Vollquerschnitt(1, m, v, 20);
    EXPECT_DOUBLE_EQ(v[0], 200);
    EXPECT_NEAR(v[8], 10 * 8000 / 12.0, 1e-9);
    EXPECT_NEAR(v[9], 20 * 1000 / 12.0, 1e-9);
    EXPECT_NEAR(v[2], 10 * 400 / 6.0, 1e-9);
    EXPECT_NEAR(v[3], -10 * 400 / 6.0, 1e-9);
    EXPECT_NEAR(v[1], 492, 1e-9);
    EXPECT_NEAR(v[10], 4580, 1e-9);
    EXPECT_EQ(v[12], 10);
    EXPECT_EQ(v[13], -5);
    EXPECT_EQ(v[19], 0);
    // Two equal stacked rectangles are one rectangle.
    const float zwei[4] = {10, 10, 10, 10};
    double w[17];
    Calc_Vollquerschnitt(2, zwei, w, 17);
    EXPECT_DOUBLE_EQ(w[0], 200);
    EXPECT_NEAR(w[8], v[8], 1e-9);
    EXPECT_NEAR(w[12], 10, 1e-12);
}

TEST(Vollquerschnitt, DirekteWerte) {
    float m[13] = {};
    m[0] = 0.01f;  // 100 cm²
    m[1] = 1e-5f;  // 1000 cm⁴
    m[9] = 1e-4f;  // 100 cm³
    m[5] = 0.2f;   // h = 20 cm
    double v[17];
    Calc_Vollquerschnitt(99, m, v, 17);
    EXPECT_NEAR(v[0], 100, 1e-3);
    EXPECT_NEAR(v[8], 1000, 1e-2);
    EXPECT_NEAR(v[2], 100, 1e-2);
    EXPECT_NEAR(v[3], -100, 1e-2);  // second side at half the height
    Calc_Vollquerschnitt(0, m, v, 17);
    EXPECT_NEAR(v[0], 100, 1e-3);
}

TEST(Vollquerschnitt, TypFormelwerte) {
    const float I[4] = {30, 15, 0.71f, 1.07f};
    Typ_Tragwerte e;
    ASSERT_EQ(Calc_Typ_Tragwerte(1, I, 0x6, &e), 1);
    EXPECT_NEAR(e.A, 2 * 15 * 1.07 + (30 - 2 * 1.07) * 0.71, 1e-4);
    EXPECT_NEAR(e.zS, 0, 1e-9);
    EXPECT_NEAR(e.I1, (15 * 27000 - (15 - 0.71) * std::pow(30 - 2.14, 3)) / 12, 1e-2);
    EXPECT_NEAR(e.W1p, e.I1 / 15, 1e-6);
    EXPECT_GT(e.IT, 0);
    EXPECT_EQ(e.gruppen, 0x6);
    const float kasten[4] = {20, 10, 1, 1};
    ASSERT_EQ(Calc_Typ_Tragwerte(4, kasten, 0x4, &e), 1);
    EXPECT_NEAR(e.IT, 2.0 * 19 * 19 * 9 * 9 / (19 + 9), 1e-9);
    const float L[4] = {10, 6, 1, 1};
    ASSERT_EQ(Calc_Typ_Tragwerte(5, L, 0x2, &e), 1);
    EXPECT_LE(std::fabs(e.alpha), std::numbers::pi / 4);
    EXPECT_NE(e.alpha, 0);
    EXPECT_EQ(Calc_Typ_Tragwerte(9, L, 0x2, &e), 0);
    EXPECT_EQ(Calc_Typ_Tragwerte(1, nullptr, 0x2, &e), 0);
}

// The formula values of the open shapes, worked plate by plate from the enclosing rectangle b x h
// (y to the right, z downward, both from the rectangle's centre).
// Angle h = 10, b = 5, s = t = 1: leg 1 x 10 at the left edge, leg 4 x 1 along the lower edge.
//   A = 10 + 4 = 14; y_S = (10·(-2) + 4·0.5)/14 = -1.28571; z_S = (10·0 + 4·4.5)/14 = 1.28571
//   I_y = 1·10³/12 + 10·1.28571² + 4·1/12 + 4·3.21429² = 83.333 + 16.531 + 0.333 + 41.327 = 141.524
//   I_z = 10/12 + 10·0.71429² + 1·4³/12 + 4·1.78571² = 0.833 + 5.102 + 5.333 + 12.755 = 24.024
//   I_yz = 10·(-0.71429)(-1.28571) + 4·1.78571·3.21429 = 9.184 + 22.959 = 32.143
//   tan 2α = 2 I_yz / (I_z - I_y) = 64.286 / -117.500: α = -14.342° (within ±45°, axis 1 near y)
//   I_1,2 = (I_y + I_z)/2 ± sqrt(((I_y - I_z)/2)² + I_yz²) = 82.774 ± 66.968 = 149.742 / 15.806
//   the corners in principal axes (v = c·z' - s·y', u = c·y' + s·z') reach v from -6.3906 to
//   4.5363 and u from -2.0965 to 2.9954: W_1 = 149.742/4.5363 = 33.010 and -23.432,
//   W_2 = 15.806/2.9954 = 5.277 and -7.539.
//   I_T = [1·(5 - 0.315) + 1·(10 - 1 - 0.315)]/3 + α_k·D_k⁴ with α_k = 0.076, D_k = 2·(2 - sqrt 2)
//   = 1.171573: 13.370/3 + 0.076·1.883984 = 4.456667 + 0.143183 = 4.59985
// Channel h = 20, b = 8, s = 0.8, t = 1.1: flanges 8 x 1.1, web 0.8 x 17.8 at the left edge.
//   A = 17.6 + 14.24 = 31.84; y_S = (17.6·0 + 14.24·(-3.6))/31.84 = -1.61005
//   I_1 = (8·20³ - 7.2·17.8³)/12 = (64000 - 40606.21)/12 = 1949.48; W_1 = ±1949.48/10 = ±194.95
//   I_2 = 2·(1.1·8³/12 + 8.8·1.61005²) + 17.8·0.8³/12 + 14.24·1.98995² = 139.49 + 57.15 = 196.64
//   W_2 = 196.64/(4 + 1.61005) = 35.051 and 196.64/(-4 + 1.61005) = -82.277
//   I_T = [2·1.1³·(8 - 0.315·1.1) + 0.8³·17.8]/3 + 2·α_k·D_k⁴ with α_k = 0.076·0.8/1.1 = 0.055273,
//   D_k = 2·(1.9 - sqrt(1.76)) = 1.14670: (20.3736 + 9.1136)/3 + 2·0.055273·1.72903 = 10.0202
// Tee h = 10, b = 10, s = t = 1: flange 10 x 1 on top, web 1 x 9 below it.
//   A = 19; z_S = (10·(-4.5) + 9·0.5)/19 = -2.13158; I_1 = 10/12 + 10·2.36842² + 9³/12 + 9·2.63158²
//   = 0.833 + 56.094 + 60.750 + 62.327 = 180.004; W_1 = 180.004/7.13158 = 25.240 and
//   180.004/-2.86842 = -62.754; I_2 = 10³/12 + 9/12 = 84.083
//   I_T = [1·(10 - 0.63) + 1·(10 - 1 - 0.315)]/3 + 0.145·1.25⁴ = 6.01833 + 0.35400 = 6.37234
// Z h = 20, overall width 15.2, s = 0.8, t = 1.1: flanges 8 x 1.1 reaching over the web to either
// side, point-symmetric about the centre: y_S = z_S = 0.
//   I_y = 2·(8·1.1³/12 + 8.8·9.45²) + 0.8·17.8³/12 = 1573.50 + 375.98 = 1949.48
//   I_z = 2·(1.1·8³/12 + 8.8·3.6²) + 17.8·0.8³/12 = 321.96 + 0.76 = 322.72
//   I_yz = 2·8.8·3.6·9.45 = 598.75; tan 2α = 1197.50 / -1626.76: α = -18.179°
//   I_1,2 = 1136.10 ± sqrt(813.38² + 598.75²) = 1136.10 ± 1009.99 = 2146.10 / 126.11
//   the flange tips reach v = ±11.872 and u = ±4.444: W_1 = ±180.77, W_2 = ±28.377
TEST(Vollquerschnitt, FormulaValuesOfAngleChannelTeeAndZ) {
    struct Fall {
        int art;
        float zeile[4];
        double A, yS, zS, alphaGrad, I1, I2, W1p, W1m, W2p, W2m, IT;
    } faelle[] = {
        {5, {10, 5, 1, 1}, 14, -1.28571, 1.28571, -14.342, 149.742, 15.806, 33.010, -23.432, 5.277, -7.539, 4.59985},
        {3, {20, 8, 0.8f, 1.1f}, 31.84, -1.61005, 0, 0, 1949.48, 196.64, 194.95, -194.95, 35.051, -82.277, 10.0202},
        {2, {10, 10, 1, 1}, 19, 0, -2.13158, 0, 180.004, 84.083, 25.240, -62.754, 16.817, -16.817, 6.37234},
        {6, {20, 15.2f, 0.8f, 1.1f}, 31.84, 0, 0, -18.179, 2146.10, 126.11, 180.77, -180.77, 28.377, -28.377, 10.0202},
    };
    for (const Fall& f : faelle) {
        Typ_Tragwerte e;
        ASSERT_EQ(Calc_Typ_Tragwerte(f.art, f.zeile, 0x6, &e), 1) << f.art;
        EXPECT_NEAR(e.A, f.A, 1e-3) << f.art;
        EXPECT_NEAR(e.yS, f.yS, 1e-4) << f.art;
        EXPECT_NEAR(e.zS, f.zS, 1e-4) << f.art;
        EXPECT_NEAR(e.alpha * 180.0 / std::numbers::pi, f.alphaGrad, 1e-3) << f.art;
        EXPECT_NEAR(e.I1, f.I1, 0.01) << f.art;
        EXPECT_NEAR(e.I2, f.I2, 0.01) << f.art;
        EXPECT_NEAR(e.W1p, f.W1p, 0.005) << f.art;
        EXPECT_NEAR(e.W1m, f.W1m, 0.005) << f.art;
        EXPECT_NEAR(e.W2p, f.W2p, 0.005) << f.art;
        EXPECT_NEAR(e.W2m, f.W2m, 0.005) << f.art;
        EXPECT_NEAR(e.IT, f.IT, 1e-4) << f.art;
    }
}

}  // namespace
