// Tests of the section-force transformations by mode and offset, and of the stresses without a table.
#include "steel/spannpkt.h"

#include <gtest/gtest.h>

#include <cmath>

#include <numbers>
#include "steel/quwerte.h"

namespace {

TEST(Schnittgroessen, DrehenNachModus) {
    struct Fall {
        int modus;
        double winkel;
        double soll[8];
    } faelle[] = {
        {1, 0.3, {1, 3, 4, 5, 6, 7, 8, 9}},
        {3, 0.3, {1, 3, 4, 5, 6, 7, 8, 9}},
        {2, std::numbers::pi / 2, {1, 4, -3, 5, 7, -6, 8, 9}},
        {5, 0.3, {1, 0, 5, 5, 6, 7, 8, 9}},
        {6, std::numbers::pi / 2, {1, 0, 5, 5, 7, -6, 8, 9}},
        {4, 0.3, {1, 3, 4, 5, 6, 7, 8, 9}},
        {0, 0.3, {0, 0, 0, 0, 0, 0, 0, 0}},
        {9, 0.3, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const auto& f : faelle) {
        double v[8] = {1, 3, 4, -5, 6, 7, 8, 9};
        if (f.modus != 5 && f.modus != 6) v[3] = 5;
        ASSERT_EQ(
            Transform_Schnittgroessen_Typ(&v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &v[7], f.winkel, f.modus),
            1);
        for (int i = 0; i < 8; ++i) EXPECT_NEAR(v[i], f.soll[i], 1e-12) << f.modus << " " << i;
    }
}

TEST(Schnittgroessen, VersatzOhneWinkel) {
    // Moving the reference point by (d - a) in y and (e - b) in z turns N into moments.
    double F[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Transform_Schnittgroessen_B(0, 0, 0, 0, 2, 3, 0, 0, F);
    EXPECT_DOUBLE_EQ(F[4], 30);
    EXPECT_DOUBLE_EQ(F[5], -20);
    EXPECT_DOUBLE_EQ(F[0], 10);
    double G[8] = {10, 0, 0, 0, 0, 0, 0, 0};
    Transform_Schnittgroessen_A(0, 0, 0, 0, 2, 3, 0, 0, G);
    EXPECT_DOUBLE_EQ(G[4], -30);
    EXPECT_DOUBLE_EQ(G[5], 20);
}

TEST(Spannungspunkte, OhneTabelleNull) {
    Reset_Querschnittswerte();
    Calc_Spannungen_8(100, 1, 2, 3, 4, 5, 6, 7);
    EXPECT_EQ(Get_Spannungen().punkte, 0);
    EXPECT_EQ(Get_Spannungen().s.max, 0);
    EXPECT_EQ(Get_Spannungen().s.punktMax, 0);
}

// A failed computation leaves mode 0: the forces give no stresses.
TEST(Spannungspunkte, Modus0GibtNull) {
    Reset_Querschnittswerte_Cache();
    Set_Querschnittsquelle(0);
    float d[8] = {30, 15, 0.71f, 1.07f};
    Querschnitt_Anfrage a;
    a.art = 1;
    ASSERT_LE(Calc_Profil_Querschnittswerte(nullptr, &a, "    ", d, 1, nullptr, nullptr), 0);
    // Warping torsion moment counts in the 8-force evaluation only.
    Calc_Spannungen_8(0, 0, 0, 0, 0, 0, 5, 0);
    const double mitTw = Get_Spannungen().t.betrag;
    Calc_Spannungen_7(0, 0, 0, 0, 0, 0, 0);
    EXPECT_GT(mitTw, 0);
    EXPECT_EQ(Get_Spannungen().t.betrag, 0);
    Reset_Querschnittswerte_Cache();
    d[3] = 0;
    EXPECT_GT(Calc_Profil_Querschnittswerte(nullptr, &a, "    ", d, 1, nullptr, nullptr), 0);
    Calc_Spannungen_8(100, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < Get_Spannungen().punkte; ++i) EXPECT_EQ(Get_Spannungen().sigma[i], 0);
    Reset_Querschnittswerte_Cache();
    Reset_Querschnittswerte();
    Set_Querschnittsquelle(0x1e);
}

}  // namespace
