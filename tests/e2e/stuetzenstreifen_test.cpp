// The punching check counts the bending reinforcement inside the column strip. Without the
// interactive bar choice no bars are chosen: the required bottom reinforcement of the bending
// design counts there by the share of the plate width that the column strip covers (it counted
// nothing, and the check asked for longitudinal bars the design had already required).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "foundation/modell/projektdaten.h"
#include "platform/cp850.h"
#include "tests/e2e/beispiellauf.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class Stuetzenstreifen : public talp::test::BeispielLauf {};

// The number after the text in the list (UTF-8), or -1.
double zahlNach(const std::string& text, const char* vor) {
    const std::size_t k = text.find(cp850::toUtf8(vor));
    if (k == std::string::npos) return -1.0;
    return std::atof(text.c_str() + k + cp850::toUtf8(vor).size());
}

// POS1: plate 2.60 x 2.60 x 0.70 m, column 0.40 x 0.40 m in the middle, bottom edge distances
// 5 and 6 cm: d = 0.70 - 0.055 = 0.645 m.
TEST_F(Stuetzenstreifen, WithoutTheChoiceTheRequiredBarsCountByTheColumnStripsShare) {
    struct Fall {
        const char* name;
        int norm;
        double breite;  // width of the column strip about the column's centre
        const char* erfX;
        const char* vorhX;
        const char* erfY;
        const char* vorhY;
    };
    // DIN 1045-1: a = 1.5 d = 0.9675 m, column strip 0.40 + 2 a = 2.335 m (= b_crit), share
    // 2.335 / 2.60 = 0.898. DIN 1045 (7.88), 22.5.2: the width d_r = d_st + h_m of the critical
    // round section, d_st = 1.13 sqrt(0.40*0.40) = 0.452 m (22.5.1.1), d_r = 0.452 + 0.645
    // = 1.097 m, share 0.422 (the column's width 0.40 + h_m = 1.045 m left out a strip of 2.6 cm on
    // either side).
    for (const Fall& f : {Fall{"DIN 1045-1", 1, 0.40 + 2.0 * 1.5 * 0.645,
                               "Bemessung für Mindestbemessungsmoment:", "vorh A_s,x,crit =", "", "vorh A_s,y,crit ="},
                          Fall{"DIN 1045 (7.88)", 0, 1.13 * 0.40 + 0.645,
                               "Bemessung für LK 8:", "vorh A_sx,r =", "Bemessung für LK 12:", "vorh A_sy,r ="}}) {
        SCOPED_TRACE(f.name);
        ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
        TALP_DATEN& t = Talp();
        t.Param.InteraktiveBewehrungswahl = 0;
        if (f.norm == 0) {
            t.Param.NormBeton = 0;
            InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
            InitSTB_MATERIAL(&t.Platte.Material, 0);
        }
        const std::string text = liste();
        const double anteil = f.breite / 2.60;
        // The required bottom reinforcement of x, then of y: the first and the second design line.
        const std::string a = cp850::toUtf8("erf A_s,u =");
        const std::size_t kx = text.find(cp850::toUtf8(f.erfX));
        ASSERT_NE(kx, std::string::npos);
        const std::size_t ex = text.find(a, kx);
        const std::size_t ey = text.find(a, ex + 1);
        ASSERT_NE(ey, std::string::npos);
        const double erfX = std::atof(text.c_str() + ex + a.size());
        const double erfY = std::atof(text.c_str() + ey + a.size());
        EXPECT_GT(erfX, 15.0);
        EXPECT_GT(erfY, 15.0);
        // The design lines print one decimal: the shares of them to within 0.05 cm².
        EXPECT_NEAR(zahlNach(text, f.vorhX), anteil * erfX, 0.06);
        EXPECT_NEAR(zahlNach(text, f.vorhY), anteil * erfY, 0.06);
    }
}

// DIN 1045 (7.88) with the bars chosen: the punching check counts the chosen bars within the width
// d_r of its critical round section (22.5.2).  POS1 under DIN 1045 (7.88): d_st = 1.13 sqrt(0.40*0.40)
// = 0.452 m, h_m = 0.645 m, d_r = d_st + h_m = 1.097 m about the column's centre in the middle of the
// 2.60 m plate: of n bars of 12 mm spread evenly over 2.60 m, round(n*1.097/2.60) lie within d_r.
// The bending design chooses 20 bars in x and 18 in y (read from the list): round(8.44) = 8 and
// round(7.59) = 8 bars, 8*1.131 = 9.05 cm2 each way (the strip c + h_m = 1.045 m held 8.04 and 7.23
// of them: 7 bars, 7.9 cm2 in y).  mu_G = (9.05 + 9.05)/(2*109.7*64.5) = 0.128 %, and with alpha_s = 1.4 of
// BSt 500: kappa_1 = 1.3*1.4*sqrt(0.128) = 0.651.
TEST_F(Stuetzenstreifen, OldCodeCountsTheChosenBarsWithinTheRoundSection) {
    ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
    TALP_DATEN& t = Talp();
    ASSERT_NE(t.Param.InteraktiveBewehrungswahl, 0);
    t.Param.NormBeton = 0;
    InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
    InitSTB_MATERIAL(&t.Platte.Material, 0);
    const std::string text = liste();
    const double breite = 1.13 * 0.40 + 0.645;
    const double stab = 3.14159265358979 * 1.2 * 1.2 / 4.0;
    double vorh[2] = {0.0, 0.0};
    const char* richtung[2] = {"Gewählte Bewehrung in x-Richtung", "Gewählte Bewehrung in y-Richtung"};
    for (int r = 0; r < 2; ++r) {
        const std::size_t k = text.find(cp850::toUtf8(richtung[r]));
        ASSERT_NE(k, std::string::npos);
        const std::size_t z = text.find('\n', text.find('\n', k) + 1) + 1;  // the line after "Unten"
        const int n = std::atoi(text.c_str() + z);
        ASSERT_GT(n, 0) << text.substr(z, 40);
        vorh[r] = std::round(n * breite / 2.60) * stab;
    }
    EXPECT_NEAR(zahlNach(text, "vorh A_sx,r ="), vorh[0], 0.05);
    EXPECT_NEAR(zahlNach(text, "vorh A_sy,r ="), vorh[1], 0.05);
    EXPECT_NEAR(vorh[0], 9.05, 0.01);
    EXPECT_NEAR(vorh[1], 9.05, 0.01);
    const double muG = (vorh[0] + vorh[1]) / (2.0 * breite * 100.0 * 64.5);
    // The list text is UTF-8; the Greek letters have no code page 850 form.
    const std::string kappa(reinterpret_cast<const char*>(u8"κ_1 = 1.3·α_s·μ_G^(1/2)  = "));
    const std::size_t k = text.find(kappa);
    ASSERT_NE(k, std::string::npos);
    EXPECT_NEAR(std::atof(text.c_str() + k + kappa.size()), 1.3 * 1.4 * std::sqrt(muG * 100.0), 0.0015);
}

}  // namespace
