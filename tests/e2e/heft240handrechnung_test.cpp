// The single footing POS7 of the examples (bottom bars distributed after DAfStb Heft 240),
// calculated from its input file, read against the hand calculation of its punching check.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/bodenrechnung.h"

namespace {

class Heft240Handrechnung : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("einzelfundament-heft240", "POS7");
        const std::size_t von = finde("Durchstanznachweis\n");
        ASSERT_NE(von, std::string::npos) << text;
        durchstanzen = text.substr(von, finde("Schubbemessung", von) - von);
    }
    bool steht(const char8_t* t) const {
        return durchstanzen.find(reinterpret_cast<const char*>(t)) != std::string::npos;
    }
    std::string durchstanzen;
};

// POS7: plate 3.00 x 2.60 x 0.70 m, column 0.40 x 0.40 m at x/y = 1.10/1.30 m: its faces stand
// 0.90 m from the edge at x = 0, 1.70 m from the edge at x = 3.00 and 1.10 m from the others;
// d_m = 0.645 m, a_R = 0.90 m < 3 d_m = 1.935 m: a compact footing (DAfStb Heft 525).
//   The critical perimeter at 1.5 d_m = 0.9675 m leaves the footing at the edge 0.90 m away only.
//   There it runs straight to that edge (DIN 1045-1 10.5.2, Bild 39): the top and bottom sides
//   go on the 0.90 m to the edge, the side towards it and its two corner arcs drop:
//     u_crit = 3*0.40 + pi*0.9675 + 2*0.90 = 1.20 + 3.0395 + 1.80 = 6.04 m
//   (the ring cut at the edge kept 2*0.9675*asin(0.90/0.9675) = 2.314 m of the two arcs: 6.55 m).
//   a_crit,red = min(0.5*0.90, 0.645) = 0.45 m: u_crit,red = 4*0.40 + 2*pi*0.45 = 4.43 m;
//     k = max(u_crit/u_crit,red, 1.2) = 6.0395/4.4274 = 1.36 (1.48 with the ring cut at the edge).
TEST_F(Heft240Handrechnung, PerimeterRunsStraightToTheNearEdge) {
    for (const char8_t* z :
         {u8"a_R = 0.90 < 1.5·d_m = 0.97 m: der Rundschnitt reicht über den Fundamentrand,",
          u8"er wird nach [4], 10.5.2 (Bild 39) geradlinig zum freien Rand geführt  u_crit = 6.04 m",
          u8"u_crit,red = 2·(c_x+c_y+π·a_crit,red) = 4.43 m", u8"k = max{u_crit/u_crit,red, 1.2} = 1.36"})
        EXPECT_TRUE(steht(z)) << reinterpret_cast<const char*>(z) << "\n" << durchstanzen;
}

// The bars the check adds within the critical perimeter are bottom bars too: the bending list
// gives the Heft 240 strips as 24.9 cm2 in x and 27.1 cm2 in y, the check chooses 13 d 12 =
// 13*1.131 = 14.70 cm2 in x and 12 d 12 = 13.57 cm2 in y; the bottom bars in all:
//   x: 24.9 + 14.7 = 39.6 cm2, y: 27.1 + 13.6 = 40.7 cm2.
TEST_F(Heft240Handrechnung, TheAddedPunchingBarsCountInTheBottomTotal) {
    for (const char8_t* z : {u8"Vorhandene untere Bewehrung insgesamt: Σ A_s = 24.9 > 19.0 cm²",
                             u8"Vorhandene untere Bewehrung insgesamt: Σ A_s = 27.1 > 22.3 cm²"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(z)), std::string::npos) << reinterpret_cast<const char*>(z);
    for (const char8_t* z :
         {u8"13 ⌀ 12 = 14.7 > 13.7 cm²", u8"12 ⌀ 12 = 13.6 > 12.7 cm²",
          u8"Vorhandene untere Bewehrung insgesamt mit der Zulage im krit. Rundschnitt:",
          u8"in x-Richtung  Σ A_s = 24.9 + 14.7 = 39.6 cm²", u8"in y-Richtung  Σ A_s = 27.1 + 13.6 = 40.7 cm²"})
        EXPECT_TRUE(steht(z)) << reinterpret_cast<const char*>(z) << "\n" << durchstanzen;
}

// The collectives just short of v_Rd,ct beside the governing LK 24 (DIN 1045-1 10.5.4, (105)):
// LK 38 and LK 56 lie just below it (their ratios would round to 1.00 and are listed as 0.99); they take a small
// increase of the longitudinal bars (no stirrups), which the bars chosen for LK 24 cover.  Within b_crit (b_y,crit =
// 233.5 cm, b_x,crit = 226.8 cm, d_m = 64.5 cm) the plate holds 22.62 cm2 each way:
//   rho_l = (22.62/(233.5*64.5) * 22.62/(226.8*64.5))^0.5 = 0.001524;
//   LK 38 asks for Delta A_s = 0.48 cm2 in all: rho_l,erf - rho_l = 0.48/(233.5*64.5 + 226.8*64.5)
//   = 0.000016, so its ratio is (0.001524/0.001540)^(1/3) = 0.9965 (LK 56: 0.58 cm2, 0.9958).
// With the chosen 13 d 12 = 14.70 cm2 and 12 d 12 = 13.57 cm2:
//   rho_l = ((22.62 + 14.70)/(233.5*64.5) * (22.62 + 13.57)/(226.8*64.5))^0.5 = 0.002476,
//   v_Rd,ct grows by (0.002476/0.001524)^(1/3) = 1.176 (by 1.166 with rho_l,erf = 0.00241 of LK 24),
//   LK 38: 0.9965*1.176 = 1.17, LK 56: 0.9958*1.176 = 1.17: both hold without stirrups, and the
//   summary says that every check is met.
// LK 26 (0.34 cm2) is such a collective too; LK 32 and LK 48 hold as computed and keep their 1.00.
TEST_F(Heft240Handrechnung, CollectivesJustShortOfTheResistanceHoldWithTheBarsOfTheGoverningOne) {
    for (const char8_t* z :
         {u8" 38  1.05       0.99      0.48         -\n", u8" 56  1.05       0.99      0.58         -\n",
          u8" 26  1.05       0.99      0.34         -\n", u8" 32  1.05       1.00         -         -\n",
          u8" 48  1.05       1.00         -         -\n", u8"nachgewiesen mit der Zulage im krit. Rundschnitt:",
          u8" 38  0.00248       1.17\n", u8" 56  0.00248       1.17\n",
          u8"⇒ Mit der Zulage ist v_Rd,ct ≥ v_Ed,crit in allen Lastkollektiven"})
        EXPECT_TRUE(steht(z)) << reinterpret_cast<const char*>(z) << "\n" << durchstanzen;
    EXPECT_EQ(durchstanzen.find("18.50"), std::string::npos) << durchstanzen;
    EXPECT_EQ(durchstanzen.find("18.54"), std::string::npos) << durchstanzen;
    EXPECT_NE(text.find(reinterpret_cast<const char*>(
                  u8"Alle geführten Nachweise und Bemessungen konnten erfolgreich durchgeführt werden.")),
              std::string::npos);
}

}  // namespace
