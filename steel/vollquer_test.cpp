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

}  // namespace
