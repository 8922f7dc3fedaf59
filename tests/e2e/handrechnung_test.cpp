// The single footing POS1 of the examples, calculated from its input file into a finished list,
// and the numbers a checking engineer recomputes first compared with his hand calculation.
//
// POS1: plate 2.60 x 2.60 x 0.70 m of C25/30, column 0.40 x 0.40 m in the middle, embedment
// t = 1.20 m, soil cover 0.50 m of fill (18 kN/m3), groundwater 3.50 m below ground.  Layers: fill
// 0.8 m (18 kN/m3, phi 27.5), sand 3.0 m (19/11 kN/m3, phi 32.5), till (21/11 kN/m3, phi 27.5,
// c 10 kN/m2).  Load cases: g N 820; q N 380, My 25; s N 95; wind +/-x H 18, My 42.
//
// Weight of plate and cover: G = 2.6*2.6*0.7*25 + (2.6*2.6 - 0.4*0.4)*0.5*18 = 118.3 + 59.4 = 177.7 kN.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/bodenrechnung.h"

namespace {

class Handrechnung : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("einzelfundament-stuetze", "POS1");
    }

    // The number after the last " = " of the first line after the heading `abschnitt` that holds
    // the text `vor`.
    double wertNach(const char* abschnitt, const char* vor) const {
        std::size_t p = finde(abschnitt);
        if (p == std::string::npos) return NAN;
        p = text.find(vor, p);
        if (p == std::string::npos) return NAN;
        const std::size_t nl = text.find('\n', p);
        const std::size_t gl = text.rfind(" = ", nl);
        if (gl == std::string::npos || gl < p) return NAN;
        return std::strtod(text.c_str() + gl + 3, nullptr);
    }
};

// Collective 8 of the concrete design, 1.35*g + 1.5*q + 0.5*1.5*s:
//   N_St,d = 1.35*820 + 1.5*380 + 0.75*95 = 1748.25 kN, M_y,St,d = 1.1*1.5*25 = 41.25 kNm (10 % for
//   second-order effects).
// The overturning check and its soil pressures take the characteristic loads its heading names;
// its collective 8, g + q + s + wind +x: N = 1295 + 177.7 = 1472.7 kN, M_y = 25 + 42 - 18*0.70 =
//   54.4 kNm, sigma_5 = 1472.7/6.76 = 217.86, M/W = 54.4/(2.6^3/6) = 18.57, corners 1 and 4 (the
//   edge x = 0 that a positive M_y presses) 236.43, corners 2 and 3 199.28 kN/m2
//   (e = 54.4/1472.7 = 0.037 m lies in the core: no gaping joint).
TEST_F(Handrechnung, SoilPressureUnderTheConcreteAndTheOverturningCollectives) {
    const std::vector<double> last = zeile("3.1.2. Stützenlast", 8);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_NEAR(last[0], 1748.25, 0.01);
    EXPECT_NEAR(last[4], 41.25, 0.01);
    const std::vector<double> kipp = zeile("4.4. Nachweis der Sicherheit gegen Kippen", 8);
    ASSERT_EQ(kipp.size(), 6u);
    EXPECT_NEAR(kipp[0], 1472.70, 0.01);
    EXPECT_NEAR(kipp[2], 54.40, 0.01);
    const std::vector<double> sigma = zeile("4.3.3. Sohldruck", 8);
    ASSERT_EQ(sigma.size(), 5u);
    EXPECT_NEAR(sigma[0], 236.43, 0.02);
    EXPECT_NEAR(sigma[1], 199.28, 0.02);
    EXPECT_NEAR(sigma[2], 199.28, 0.02);
    EXPECT_NEAR(sigma[3], 236.43, 0.02);
    EXPECT_NEAR(sigma[4], 217.86, 0.01);
}

// Collective 8 of the admissible soil pressure, g + q + s + wind +x: N_0,k = 1295 + 177.7 = 1472.7 kN,
//   M_0,y = 67 - 18*0.70 = 54.4 kNm, e = 0.0369 m, a' = 2.60, b' = 2.6 - 2*0.0369 = 2.526 m.
// Admissible soil pressure (settlement-sensitive, non-cohesive): table value at t = 1.2 and b' = 2.526
//   between t = 1.0 (270 - 30*0.052 = 268.4) and t = 1.5 (288.4): 276.4 kN/m2; f = 1.2 (square base);
//   sigma_0,zul = 331.7; sigma_0,vorh = 1472.7/(2.6*2.526) = 224.2; mu = 0.676.
// Bearing resistance: phi_m = (2.6*32.5 + 1.4*27.5)/4.0 = 30.75, gamma_2 = 15.60, c_2 = 3.51,
//   gamma_1 = (0.8*18 + 0.4*19)/1.2 = 18.33; factors of DIN 4017 (2006) at 30.75: N_d0 =
//   tan²(60.375°)·e^(pi·tan 30.75°) = 20.046, N_b0 = 19.046·tan 30.75° = 11.331, N_c0 =
//   19.046/tan 30.75° = 32.013; b'/a' = 0.9716: nu_d = 1 + 0.9716*sin 30.75 = 1.497, nu_b = 0.709,
//   nu_c = (1.497*20.046 - 1)/19.046 = 1.523; inclination after Tab. 3, H_x = 18 kN across b':
//   m = (2 + 0.9716)/(1 + 0.9716) = 1.507, 1 - 18/(1472.7 + 6.568*3.51/tan 30.75°) = 0.9881:
//   i_d = 0.9881^1.507 = 0.982, i_b = 0.9881^2.507 = 0.970, i_c = (0.982*20.046 - 1)/19.046 = 0.981;
//   R_n,k = 6.568*(15.60*2.526*11.331*0.709*0.970 + 18.33*1.2*20.046*1.497*0.982
//         + 3.51*32.013*1.523*0.981) = 2016.4 + 4257.0 + 1102.7 = 7376.1 kN,
//   R_n,d = 7376.1/1.4 = 5268.6 kN (the 1979 table and cubes gave 7366.7 kN).  The bearing-capacity group lists G
//   favourable (1.0) and unfavourable (1.35) in turn, so g + q + s + wind +x is its collective 16 (1.35 g + 1.5 (q + s
//   + w)); its characteristic loads are those above.
TEST_F(Handrechnung, AdmissibleSoilPressureAndBearingResistance) {
    // POS1 as shipped leaves the table method off (its till lies within twice the width below the
    // base, see below): the bearing check follows the overturning check as 4.5 and 4.6.
    const std::vector<double> ers = zeile("4.6.1. Belastung und Ersatzabmessungen", 16);
    ASSERT_EQ(ers.size(), 7u);
    EXPECT_NEAR(ers[0], 1472.70, 0.01);
    EXPECT_NEAR(ers[2], 54.40, 0.01);
    const std::vector<double> gb = zeile("4.6.4. Bruch- und zulässige Last", 16);
    ASSERT_EQ(gb.size(), 5u);
    EXPECT_NEAR(gb[0], 7376.1, 7.4);  // within 0.1 %, the soil values are rounded in the hand check
    EXPECT_NEAR(gb[1], 1.40, 0.001);
    EXPECT_NEAR(gb[2], 5268.6, 5.3);

    // The tables hold for about uniform non-cohesive ground down to twice the width below the base,
    // 2*2.60 = 5.20 m (to 6.40 m below the ground); POS1's till begins 2.60 m below the base, and the
    // table method is not applicable there.  With the sand 6.0 m thick (to 6.80 m) the tables hold;
    // the values above do not depend on the layers below the soil cover.  The table method is
    // switched on for it.
    rechne("einzelfundament-stuetze", "POS1", nullptr, [](TALP_DATEN& t) {
        t.Boden.Regelfall = 1;
        t.Boden.Profil.Schicht[1].d = 6.0;
    });
    const std::vector<double> tab = zeile("4.6. Ermittlung des aufnehmbaren Sohldruckes", 8);
    ASSERT_EQ(tab.size(), 9u);
    EXPECT_NEAR(tab[0], 1472.70, 0.01);
    EXPECT_NEAR(tab[2], 54.40, 0.01);
    EXPECT_NEAR(tab[4], 2.53, 0.005);
    EXPECT_NEAR(tab[7], 276.4, 0.1);
    EXPECT_NEAR(tab[8], 1.20, 0.005);
    // The second table of the section, after the first one's last row.
    std::size_t ende = std::string::npos;
    ASSERT_EQ(zeileAb(finde("4.6. Ermittlung des aufnehmbaren Sohldruckes"), 12, &ende).size(), 9u);
    const std::vector<double> v = zeileAb(ende, 8);
    ASSERT_EQ(v.size(), 3u);
    EXPECT_NEAR(v[0], 331.7, 0.1);
    EXPECT_NEAR(v[1], 224.2, 0.1);
    EXPECT_NEAR(v[2], 0.68, 0.005);
}

// Bearing capacity and sliding under the partial factors of DIN 1054 (1.05), LF 1: gamma_G = 1.35
// (favourable 1.0), gamma_Q = 1.5.
//   Column, 1.35 g + 1.5 (q + s) (collective 8): N_St,d = 1.35*820 + 1.5*(380 + 95) = 1819.5 kN.
//   The weight of plate and cover is permanent load of the collective's own combination: with
//   1.35 where the column's permanent load takes 1.35, 1.35*177.7 = 239.9 kN, so
//   N_d = 1.35*997.7 + 1.5*475 = 2059.4 kN; with wind +x (collective 16) the same N_d against
//   R_n,d = 5268.6 kN: mu = 2059.4/5268.6 = 0.39, the largest of the check.
//   Collective 15 (1.0 g + 1.5 (q + s + w)), the permanent load favourable, also the weight:
//   N_d = 820 + 177.7 + 712.5 = 1710.2 kN against the same R_n,d (the characteristic loads are
//   those of collective 16): mu = 1710.2/5268.6 = 0.3246, printed 0.32.
//   Sliding, collective 16: H_d = 1.5*18 = 27 kN; R_t,k = 1472.7*tan 30 = 850.26 kN,
//   R_t,d = 850.26/1.1 = 772.97 kN, mu = 27/772.97 = 0.035.
TEST_F(Handrechnung, BearingCapacityAndSlidingUnderDesignLoads) {
    // Without the table method (POS1 as shipped) the bearing check's loads are section 4.5.
    const std::vector<double> st = zeile("4.5.2. Stützenlast", 8);
    ASSERT_EQ(st.size(), 5u);
    EXPECT_NEAR(st[0], 1819.5, 0.01);
    const std::vector<double> st16 = zeile("4.5.2. Stützenlast", 16);
    ASSERT_EQ(st16.size(), 5u);
    EXPECT_NEAR(st16[1], 27.0, 0.01);
    EXPECT_NEAR(st16[4], 1.5 * 67.0, 0.01);  // 1.5*(25 + 42)

    const struct {
        int lk;
        double nd, mu;
    } grundbruch[] = {{8, 2059.395, 0.38}, {15, 1710.2, 0.32}, {16, 2059.395, 0.39}};
    for (const auto& g : grundbruch) {
        SCOPED_TRACE(g.lk);
        const std::vector<double> v = zeile("4.6.4. Bruch- und zulässige Last", g.lk);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[3], g.nd, 0.01);
        EXPECT_NEAR(v[4], g.mu, 0.005);
    }
    const std::size_t ergebnis = finde("Grundbruchwiderstand ausreichend");
    ASSERT_NE(ergebnis, std::string::npos);
    const std::size_t zeilenanfang = text.rfind('\n', ergebnis) + 1;
    EXPECT_NE(text.substr(zeilenanfang, ergebnis - zeilenanfang).find("_max = 0.39 < 1.0"), std::string::npos);

    const std::vector<double> gl = zeile("4.8. Nachweis der Gleitsicherheit", 16);
    ASSERT_EQ(gl.size(), 8u);
    EXPECT_NEAR(gl[1], 850.26, 0.01);
    EXPECT_NEAR(gl[4], 772.97, 0.01);
    EXPECT_NEAR(gl[6], 27.0, 0.01);
    EXPECT_NEAR(gl[7], 0.03, 0.005);
}

// Punching, collective 8: V_Ed = 1748.25 kN, net soil pressure sigma_m = 1748.25/6.76 = 258.62 kN/m2.
//   d_m = 64.5 cm; a_R = 1.10 m < 3 d_m, reduced section at a = min(0.55, 0.645) = 0.55 m:
//   A_crit,red = 0.16 + 4*0.4*0.55 + pi*0.55^2 = 1.9903 m2, u_crit,red = 1.6 + 2*pi*0.55 = 5.056 m;
//   V_Ed,cal = 1.05*(1748.25 - 1.9903*258.62) = 1295.19 kN, v_Ed = 1295.19/5.056 = 256.18 kN/m.
//   rho_l = sqrt(16.96/233.5 * 18.10/233.5)/64.5 = 0.00116, kappa = 1 + sqrt(200/645) = 1.557,
//   v_Rd,ct = 0.14*1.557*(100*0.00116*25)^(1/3)*645 = 200.67 kN/m; u_crit = 1.6 + 2*pi*1.5*0.645
//   = 7.679 m, k = 7.679/5.056 = 1.519, v_Rd = 304.79 kN/m; v_Rd/v_Ed = 1.19.
TEST_F(Handrechnung, PunchingOfTheGoverningCollective) {
    const char* k = "3.4.1. Maßgebendes Lastkollektiv 8";
    ASSERT_NE(finde(k), std::string::npos);
    EXPECT_NEAR(wertNach(k, "A_crit,red = "), 1.9903, 0.0001);
    EXPECT_NEAR(wertNach(k, "V_Ed,cal = "), 1295.19, 0.02);
    EXPECT_NEAR(wertNach(k, "v_Ed,crit = "), 256.18, 0.02);
    EXPECT_NEAR(wertNach(k, "v_Rd,ct = k"), 304.79, 0.02);
    const std::vector<double> lk8 = zeile("3.4. Durchstanznachweis", 8);
    ASSERT_GE(lk8.size(), 2u);
    EXPECT_NEAR(lk8[1], 1.19, 0.005);
}

}  // namespace
