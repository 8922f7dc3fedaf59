// Tests of the width-to-thickness limits of plates, by hand from the tables of EN 1993-1-1 and DIN 18800:
// buckling factors of psi, parts without compression, bad input and the largest ratios of a profile.
#include <gtest/gtest.h>

#include <cmath>

#include "steel/dwqb.h"
#include "steel/quwerte.h"
#include "steel/spannpkt.h"
#include "steel/stahlplast.h"
#include "tests/support/testsupport.h"

namespace {

constexpr uint32_t kEN = 1, kDIN = 0;

Grenzwert_Ergebnis Grenzen(uint32_t norm, int lagerung, double s1, double s2, double fyk) {
    Grenzwert_Blech b;
    b.normmodus = norm;
    b.lagerung = lagerung;
    b.sigma1 = s1;
    b.sigma2 = s2;
    b.fyk = fyk;
    Grenzwert_Ergebnis r;
    EXPECT_EQ(Calc_Grenzwerte_Blech(&b, &r), 0);
    return r;
}

// EN 1993-1-1 Table 5.2, classes 3, 2, 1, for S235 (eps = 1) and S355 (eps = 0.814); compression
// is negative.
TEST(Grenzwerte, EnTable52HandValues) {
    struct Fall {
        const char* name;
        int lagerung;
        double s1, s2;
        double k3, k2, k1;  // multiples of eps
    } faelle[] = {
        {"web in bending", Lagerung_Beidseitig, -1.0, 1.0, 124, 83, 72},
        {"internal part in compression", Lagerung_Beidseitig, -1.0, -1.0, 42, 38, 33},
        {"outstand in compression", Lagerung_Frei0, -1.0, -1.0, 14, 10, 9},
        {"outstand, kind 1", Lagerung_Frei1, -2.0, -2.0, 14, 10, 9},
        // psi = -0.5: alpha = 2/3; class 3 42 / (0.67 - 0.165), classes 2 and 1 456 and 396 / (13 alpha - 1).
        {"web, psi = -0.5", Lagerung_Beidseitig, -2.0, 1.0, 42 / 0.505, 456 / (13.0 * 2 / 3 - 1),
         396 / (13.0 * 2 / 3 - 1)},
        // psi = -3: 62 (1 - psi) sqrt(-psi); alpha = 1/4: 41.5 / alpha and 36 / alpha.
        {"web, psi = -3", Lagerung_Beidseitig, 3.0, -1.0, 62 * 4 * std::sqrt(3.0), 41.5 * 4, 36 * 4},
        // Outstand with its free edge compressed, supported edge stress-free: alpha = 1, k = 0.57.
        {"outstand, tip compressed", Lagerung_Frei0, -1.0, 0.0, 21 * std::sqrt(0.57), 10, 9},
        // Supported edge compressed, tip in tension (psi = -1): k = 23.8, alpha = 1/2, 10 / alpha^1.5.
        {"outstand, tip in tension", Lagerung_Frei0, 1.0, -1.0, 21 * std::sqrt(23.8), 10 / std::pow(0.5, 1.5),
         9 / std::pow(0.5, 1.5)},
        // Tip compressed, supported edge in tension (psi = -1): k = 0.85, 10 / alpha.
        {"outstand kind 1, tip compressed", Lagerung_Frei1, 1.0, -1.0, 21 * std::sqrt(0.85), 20, 18},
    };
    for (double fy : {23.5, 35.5}) {
        const double eps = std::sqrt(23.5 / fy);
        for (const Fall& f : faelle) {
            const Grenzwert_Ergebnis r = Grenzen(kEN, f.lagerung, f.s1, f.s2, fy);
            EXPECT_NEAR(r.epsilon, eps, 1e-12);
            EXPECT_NEAR(r.grenz[Grenz_Elastisch], f.k3 * eps, 1e-9) << f.name << " " << fy;
            EXPECT_NEAR(r.grenz[Grenz_ElastischPlastisch], f.k2 * eps, 1e-9) << f.name << " " << fy;
            EXPECT_NEAR(r.grenz[Grenz_Plastisch], f.k1 * eps, 1e-9) << f.name << " " << fy;
        }
    }
}

// EN 1993-1-5 Tables 4.1 and 4.2: the buckling factor as a function of psi.
TEST(Grenzwerte, BucklingFactorsOfPsi) {
    struct Fall {
        int lagerung;
        double s1, s2;
        double psi, k;
    } faelle[] = {
        {Lagerung_Beidseitig, -1.0, -1.0, 1.0, 4.0},
        {Lagerung_Beidseitig, -2.0, -1.0, 0.5, 8.2 / 1.55},
        {Lagerung_Beidseitig, -1.0, 0.0, 0.0, 7.81},
        {Lagerung_Beidseitig, -2.0, 1.0, -0.5, 7.81 + 6.29 * 0.5 + 9.78 * 0.25},
        {Lagerung_Beidseitig, 1.0, -1.0, -1.0, 23.9},
        {Lagerung_Beidseitig, -1.0, 2.0, -2.0, 5.98 * 9},
        {Lagerung_Frei0, -1.0, -1.0, 1.0, 0.43},
        // Larger compression at the free edge.
        {Lagerung_Frei0, -2.0, -1.0, 0.5, 0.57 - 0.105 + 0.07 * 0.25},
        {Lagerung_Frei0, -1.0, 0.0, 0.0, 0.57},
        {Lagerung_Frei1, 1.0, -1.0, -1.0, 0.85},
        // Larger compression at the supported edge.
        {Lagerung_Frei0, -1.0, -2.0, 0.5, 0.578 / 0.84},
        {Lagerung_Frei1, -1.0, 0.0, 0.0, 1.70},
        {Lagerung_Frei0, 1.0, -2.0, -0.5, 1.7 + 2.5 + 17.1 * 0.25},
        {Lagerung_Frei0, 1.0, -1.0, -1.0, 23.8},
    };
    for (const Fall& f : faelle) {
        const Grenzwert_Ergebnis r = Grenzen(kEN, f.lagerung, f.s1, f.s2, 23.5);
        EXPECT_NEAR(r.psi, f.psi, 1e-12) << f.lagerung << " " << f.s1 << " " << f.s2;
        EXPECT_NEAR(r.ksigma, f.k, 1e-12) << f.lagerung << " " << f.s1 << " " << f.s2;
    }
}

// DIN 18800-1: Tables 12 and 13 (elastic, with the characteristic yield strength for sigma1 gamma M),
// Table 15 (elastic-plastic) and Table 18 (plastic), for St 37 (f y,k = 24) and St 52 (36).
TEST(Grenzwerte, DinTables) {
    struct Fall {
        const char* name;
        int lagerung;
        double s1, s2;
        double ee, ep, pp;  // at f y,k = 24
    } faelle[] = {
        {"internal part in compression", Lagerung_Beidseitig, -1, -1, 305 * std::sqrt(4.0 / 240), 37, 32},
        {"web in bending", Lagerung_Beidseitig, -1, 1, 305 * std::sqrt(23.9 / 240), 74, 64},
        {"outstand in compression", Lagerung_Frei0, -1, -1, 12.9, 11, 9},
    };
    for (double fy : {24.0, 36.0}) {
        const double eps = std::sqrt(24.0 / fy);
        for (const Fall& f : faelle) {
            const Grenzwert_Ergebnis r = Grenzen(kDIN, f.lagerung, f.s1, f.s2, fy);
            EXPECT_NEAR(r.grenz[Grenz_Elastisch], f.ee * eps, f.ee * 2e-3) << f.name << " " << fy;
            EXPECT_NEAR(r.grenz[Grenz_ElastischPlastisch], f.ep * eps, 1e-9) << f.name << " " << fy;
            EXPECT_NEAR(r.grenz[Grenz_Plastisch], f.pp * eps, 1e-9) << f.name << " " << fy;
        }
    }
}

TEST(Grenzwerte, PartsWithoutCompressionAndBadInput) {
    const Grenzwert_Ergebnis zug = Grenzen(kEN, Lagerung_Beidseitig, 1.0, 0.5, 23.5);
    for (double g : zug.grenz) EXPECT_GE(g, 1e6);
    // Without stresses the part counts as compressed throughout.
    const Grenzwert_Ergebnis ohne = Grenzen(kEN, Lagerung_Beidseitig, 0.0, 0.0, 23.5);
    EXPECT_NEAR(ohne.grenz[Grenz_Plastisch], 33.0, 1e-12);

    double g[3] = {7, 7, 7};
    Grenzwert_Blech b;
    b.normmodus = kEN;
    b.fyk = 0.0;
    EXPECT_EQ(Calc_Grenzwerte_bt(&b, g), 1);
    EXPECT_EQ(g[0], 0.0);
    EXPECT_EQ(Calc_Grenzwerte_bt(nullptr, g), 1);
    EXPECT_EQ(Calc_Grenzwerte_bt(&b, nullptr), 1);
    b.fyk = 23.5;
    EXPECT_EQ(Calc_Grenzwerte_bt(&b, g), 0);
    EXPECT_NEAR(g[2], 33.0, 1e-12);
}

class GrenzwerteProfil : public talp::test::FreshState {};

// A welded I section (h = 40, b = 20, s = 0.8, t = 1.2 cm) under compression and under bending:
// the walls' c/t of the line model against their limits.
TEST_F(GrenzwerteProfil, LargestRatiosOverTheWalls) {
    double oo = -1, o = -1;
    EXPECT_EQ(Calc_Grenzwerte_Profil(kEN, Grenz_Plastisch, 23.5, &oo, &o), 1);
    EXPECT_EQ(oo, 0.0);

    float d[8] = {40.0f, 20.0f, 0.8f, 1.2f};
    Querschnitt_Anfrage a;
    a.art = 1;
    ASSERT_LE(Calc_Profil_Querschnittswerte(nullptr, &a, "    ", d, 1, nullptr, nullptr), 0);
    const double m = 0.8;
    const double ctSteg = (40.0 - 2 * 1.2 - 2 * m) / 0.8, ctGurt = (10.0 - 0.4 - m) / 1.2;

    Calc_Spannungen_8(-100.0, 0, 0, 0, 0, 0, 0, 0);
    ASSERT_EQ(Calc_Grenzwerte_Profil(kEN, Grenz_Plastisch, 23.5, &oo, &o), 0);
    EXPECT_NEAR(oo, ctSteg / 33.0, 1e-6);
    EXPECT_NEAR(o, ctGurt / 9.0, 1e-6);
    ASSERT_EQ(Calc_Grenzwerte_Profil(kEN, Grenz_Elastisch, 35.5, &oo, &o), 0);
    EXPECT_NEAR(oo, ctSteg / (42.0 * std::sqrt(235.0 / 355.0)), 1e-6);

    // Pure bending about y: the web with psi = -1, one flange in compression, the other in tension.
    Calc_Spannungen_8(0, 0, 0, 0, 10000.0, 0, 0, 0);
    ASSERT_EQ(Calc_Grenzwerte_Profil(kEN, Grenz_Plastisch, 23.5, &oo, &o), 0);
    EXPECT_NEAR(oo, ctSteg / 72.0, 2e-3 * ctSteg / 72.0);
    EXPECT_NEAR(o, ctGurt / 9.0, 1e-6);
}

}  // namespace
