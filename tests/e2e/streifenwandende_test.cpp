// The reinforced strip footing POS5 of the examples with its wall ending on the strip and with a gap
// in its wall, the wall moved off the strip's axis, recalculated by hand per metre of wall.
//
// POS5: strip b = 2.20 m, h = 0.45 m of C25/30, wall t_w = 0.30 m; embedment t = 1.00 m, soil
// cover h_A = 1.00 - 0.45 = 0.55 m of fill (18 kN/m3), ground water 3.50 m below ground.  Wall
// loads per metre: g n 310, q n 120, s n 25, w n 18 (no moments).  Here the wall stands at
// y = 0.80 m, 0.30 m off the axis y = 1.10 m; at the wall end the strip goes on 0.60 m beyond it,
// the wall gap is 1.00 m long.  Whatever slice of the strip the punching check works on there, the
// soil checks and the soil pressure under the plate are those of one metre of wall.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/e2e/bodenrechnung.h"

namespace {

struct Wandfall {
    const char* name;
    int streifenart;     // 1 wall end, 2 wall gap
    double wandabstand;  // overhang beyond the wall end or length of the gap
};

class StreifenWandende : public talp::test::Bodenrechnung, public ::testing::WithParamInterface<Wandfall> {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        const Wandfall f = GetParam();
        rechne("streifenfundament-bewehrt", "POS5", nullptr, [f](TALP_DATEN& t) {
            t.Platte.Streifenart = f.streifenart;
            t.Stuetze.Wandabstand = f.wandabstand;
            t.Stuetze.StuetzeY = 0.80;
            t.Platte.SohldruckAusgeben = 1;
            t.Platte.SchnittLage = 0;
            t.Platte.Schnitte = {BIEGESCHNITT{0.5, 0.80, 0.30, 0.0, 1}};
        });
    }
};

// The weight of plate and cover per metre: 1.0*2.20*0.45*25 = 24.75 kN/m, the cover beside the
// wall 0.55*18*(1.0*2.20 - 1.0*0.30) = 18.81 kN/m: g = 43.56 kN/m, as for the through wall (the
// wall's area per metre is 1.0 m x 0.30 m, not that of the slice the punching check works on).
// Overturning, LK 1 (g alone, characteristic): n_0 = 310 + 43.56 = 353.56 kN/m, the wall's lever
// 0.30 m gives m_0 = 310*0.30 = 93.0 kNm/m about the axis; e = 93/353.56 = 0.263 m < b/6 = 0.367 m:
// sigma = 353.56/2.20 -+ 6*93/2.20^2 = 160.71 -+ 115.29 = 45.42 / 276.00 kN/m2, at the centre
// 160.71 kN/m2.
TEST_P(StreifenWandende, SoilCoverIsTakenBesideOneMetreOfWall) {
    EXPECT_NE(finde("Mit Eigengewicht und Bodenauflast neben der Wand g = 43.56 kN/m"), std::string::npos) << text;
    const std::size_t kopf = finde("Bemessungswerte Kippsicherheit (GZ 1A)");
    ASSERT_NE(kopf, std::string::npos);
    const std::size_t sohl = finde("Sohldruck", kopf);
    ASSERT_NE(sohl, std::string::npos);
    const std::vector<double> s = zeileAb(sohl, 1);
    ASSERT_GE(s.size(), 3u);  // sigma_min, sigma_max, sigma at the centre
    EXPECT_NEAR(s[0], 45.42, 0.01);
    EXPECT_NEAR(s[1], 276.00, 0.01);
    EXPECT_NEAR(s[2], 160.71, 0.01);
}

// The soil pressure under the plate for its design, LK 2 (1.35 g): n = 1.35*310 = 418.50 kN/m
// with the surface load g = 0.45*25 + 0.55*18 = 21.15 kN/m2 over the strip's width:
// n_0 = 418.50 + 21.15*2.20 = 465.03 kN/m, m_0 = 418.50*0.30 = 125.55 kNm/m,
// sigma = 465.03/2.20 -+ 6*125.55/2.20^2 = 211.38 -+ 155.64 = 55.74 / 367.02 kN/m2; under the wall,
// 0.30 m from the axis towards the pressed edge: 211.38 + 12*125.55*0.30/2.20^3 = 253.82 kN/m2.
TEST_P(StreifenWandende, SoilPressureUnderThePlateIsThatOfOneMetreOfWall) {
    const std::size_t platte = finde("Bemessung der Fundamentplatte");
    ASSERT_NE(platte, std::string::npos);
    const std::size_t sohl = finde("Sohldruck", platte);
    ASSERT_NE(sohl, std::string::npos);
    ASSERT_LT(sohl, finde("Bemessung für Biegung", platte));
    EXPECT_NE(text.find(cp850::toUtf8("Spannung im Schwerpunkt der Stütze"), sohl), std::string::npos);
    const std::vector<double> s = zeileAb(sohl, 2);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[0], 55.74, 0.01);
    EXPECT_NEAR(s[1], 367.02, 0.01);
    EXPECT_NEAR(s[2], 211.38, 0.01);
    EXPECT_NEAR(s[3], 253.82, 0.01);
}

// The bars parallel to the wall carry 20 % of those across it per metre (DIN 1045-1 13.3.2 (2)):
// with the required a_s,u,y of the list, t = 0.2*a_s,u,y cm2/m, chosen as the bars across the wall
// by spacing: a bar of 12 mm holds pi*1.2^2/4 = 1.131 cm2, the spacing s = 1.131/t m rounded down to
// half a centimetre holds 1.131/s cm2/m >= t; DIN 1045-1 13.3.2 (2) allows the transverse bars at
// most 250 mm apart, so a wider s is 25.0 cm and holds 1.131/0.25 = 4.52 cm2/m.  (POS5 itself
// needs 0.2*8.79 = 1.76 cm2/m: 12 mm at 64.0 cm would hold 1.77 cm2/m, the limit makes it 25.0 cm;
// by count it got two bars for the whole strip.)
TEST_P(StreifenWandende, TransverseBarsAreChosenPerMetre) {
    const std::size_t y = finde("erf a_s,u =", finde("Längsbewehrung in y-Richtung (senkrecht zur Wand)"));
    ASSERT_NE(y, std::string::npos);
    const double ay = std::atof(text.c_str() + y + cp850::toUtf8("erf a_s,u =").size());
    const double t = 0.2 * ay;
    ASSERT_GT(t, 0.5);
    char erf[80];
    std::snprintf(erf, sizeof erf, "erf a_s,u,x = 0.2·erf a_s,u,y = %.2f cm²/m", t);
    EXPECT_NE(finde(erf), std::string::npos) << erf;
    const double stab = 3.14159265358979 * 1.2 * 1.2 / 4.0;
    const double s = std::min(std::floor(stab / t * 100.0 * 2.0) / 2.0, 25.0);  // cm, down to 5 mm
    // The list compares at the two decimals it prints.
    const double vorh = stab / s * 100.0;
    const char vergleich = std::round(vorh * 100.0) > std::round(t * 100.0) ? '>' : '=';
    char gewaehlt[80];
    std::snprintf(gewaehlt, sizeof gewaehlt, " 12 / %.1f cm = %.2f %c %.2f cm²/m", s, vorh, vergleich, t);
    const std::string zeile = "\xE2\x8C\x80" + cp850::toUtf8(gewaehlt);  // the diameter sign first
    const std::size_t wahl = finde("parallel zur Wand einzulegen", finde("Gewählte Bewehrung in x-Richtung"));
    ASSERT_NE(wahl, std::string::npos);
    const std::size_t z = text.find('\n', wahl) + 1;
    EXPECT_NE(text.substr(z, text.find('\n', z) - z).find(zeile), std::string::npos)
        << text.substr(z, text.find('\n', z) - z) << " / " << zeile;
    EXPECT_NE(finde("größter Stababstand s_max = 25.0 cm"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Wand, StreifenWandende,
                         ::testing::Values(Wandfall{"Wandende", 1, 0.60}, Wandfall{"Wandluecke", 2, 1.00}),
                         [](const ::testing::TestParamInfo<Wandfall>& i) { return std::string(i.param.name); });

}  // namespace
