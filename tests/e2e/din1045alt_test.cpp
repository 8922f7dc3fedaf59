// Shipped examples calculated after the old code DIN 1045 (7.88) (B 25, BSt 500 S) where no
// example goes, read against the hand calculation.
#include <gtest/gtest.h>

#include <string>

#include "tests/e2e/bodenrechnung.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class Din1045Alt : public talp::test::Bodenrechnung {
protected:
    // The records switched to the old code as the settings sheet does it: every material of the
    // component gets the old grades.
    static void alteNorm(TALP_DATEN& t) {
        t.Param.NormBeton = 0;
        InitSTB_GAMMA(0, 0, &t.Param.GammaBeton);
        InitSTB_MATERIAL(&t.Platte.Material, 0);
        InitSTB_MATERIAL(&t.Stuetze.StuetzeMaterial, 0);
        InitSTB_MATERIAL(&t.Koecher.KoecherMaterial, 0);
    }
    // POS5 with a gap of 1.50 m in its wall, a plate h thick, punching checked, no unreinforced
    // check.
    static void wandluecke(TALP_DATEN& t, double h) {
        t.Platte.Streifenart = 2;
        t.Stuetze.Wandabstand = 1.50;
        t.Platte.PlatteH = h;
        t.Platte.Durchstanzen = 1;
        t.Platte.UnbewehrtPruefen = 0;
    }
    // The punching section of the list, up to the next section of its level.
    std::string durchstanzen() const {
        const std::size_t von = finde("Durchstanznachweis\n");
        if (von == std::string::npos) return std::string();
        return text.substr(von, finde("Standsicherheit - Nachweis der Tragfähigkeit", von) - von);
    }
};

// POS5 after DIN 1045 (7.88) (B 25, BSt 500 S) with a gap of 1.50 m in its wall and a plate of
// 0.20 m: h_m = 0.20 - (0.05 + 0.06)/2 = 0.145 m.  The wall end at the gap carries the load of
// a = 2.0*b_w = 0.60 m of wall, LK 8 (g + q + s + w): N_St = 473*0.60 = 283.80 kN, on the area
// Y/2 = min(5.6*0.145 - 0.30, 2*0.30)/2 = 0.256 m by 0.30 m (DIN 1045 22.5, Heft 240):
//   d_st = 1.13*(0.256*0.30)^0.5 = 0.313 m, d_r = 0.313 + 0.145 = 0.458 m, u = pi*0.458 = 1.44 m,
//   d_k = 0.313 + 2*0.145 = 0.603 m.  The base circle, 0.30 m in radius, stays inside the strip
//   ((2.20 - 0.30)/2 + 0.15 = 1.10 m to its long edges; along the wall the strip goes on): the
//   check must be made.
//   Soil pressure of the strip's slice 3.256 x 2.20 m under the centred load: 283.80/7.163 =
//   39.62 kN/m2, Q_r = 283.80 - 39.62*pi*0.3016^2 = 272.48 kN, tau_r = 272.48/(1.44*0.145) =
//   1.306 N/mm2; mu_G is cut to 25*25/500 = 1.25 %, kappa_2 = 0.45*1.4*1.25^0.5 = 0.704 and
//   kappa_2*tau_02 = 0.704*1.80 = 1.268 N/mm2 < tau_r: no design is possible, and the summary
//   says so.
TEST_F(Din1045Alt, AThinStripAtAWallGapFailsPunching) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        wandluecke(t, 0.20);
    });
    const std::string d = durchstanzen();
    ASSERT_FALSE(d.empty()) << text;
    EXPECT_EQ(d.find("Nachweis kann entfallen."), std::string::npos) << d;
    for (const char8_t* z :
         {u8"Maßgebendes Lastkollektiv 8", u8"d_st = 1.13·(b·d_cal)^(1/2) = 31.3 cm", u8"d_r = d_st + h_m = 45.8 cm",
          u8"u = u_0 = π·d_r = 1.44 m", u8"d_k = d_st + 2·h_m = 60.3 cm", u8"σ_Bm  = 39.619 kN/m²",
          u8"Q_r = N_St-σ_Bm·A_k = 272.48 kN", u8"τ_r = Q_r/(u·h_m) = 1.306 N/mm²", u8"τ_r > κ_2·τ_02 = 1.268 N/mm²",
          u8"keine Bemessung möglich!"})
        EXPECT_NE(d.find(reinterpret_cast<const char*>(z)), std::string::npos)
            << reinterpret_cast<const char*>(z) << "\n"
            << d;
    const std::size_t s = finde("Zusammenfassung\n");
    ASSERT_NE(s, std::string::npos);
    EXPECT_NE(
        text.find(reinterpret_cast<const char*>(
                      u8"Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten."),
                  s),
        std::string::npos);
}

// POS5 with a gap of 1.50 m in its wall and a plate of 0.22 m: h_m = 0.22 - (0.05 + 0.06)/2 =
// 0.165 m.  The wall end at the gap carries a = 2.0*b_w = 0.60 m of wall, LK 8 (g + q + s + w):
// N_St = 473*0.60 = 283.80 kN, on Y/2 = min(5.6*0.165 - 0.30, 2*0.30)/2 = 0.30 m by 0.30 m:
//   d_st = 1.13*0.30 = 0.339 m, d_r = 0.504 m, u = pi*0.504 = 1.583 m, d_k = 0.669 m,
//   A_k = pi*0.3345^2 = 0.3515 m2; the slice of the strip, 1.50 + 0.30 + 1.50 = 3.30 m by 2.20 m,
//   sigma = 283.80/7.26 = 39.09 kN/m2, Q_r = 283.80 - 39.09*0.3515 = 270.06 kN,
//   tau_r = 270.06/(1.583*0.165) = 1.034 N/mm2.
//   The bending bars put mu_G above 25*25/500 = 1.25 %, which is its limit: more longitudinal
//   reinforcement cannot help.  kappa_1*tau_011 = 1.3*1.4*1.118*0.50 = 1.017 < tau_r <=
//   kappa_2*tau_02 = 0.45*1.4*1.118*1.80 = 1.268 N/mm2: shear reinforcement alone,
//   A_sbue = 0.75*1.75*270.06/50 = 7.09 cm2 (DIN 1045 22.5.2.2), chosen as bars of 12 mm of
//   1.131 cm2: 7.09/1.131 = 6.3, 7 bars = 7.9 cm2.  Collectives 1 to 7 pass without reinforcement
//   (eta > 1), LK 8 governs.  The chosen stirrups are listed under the required area.
TEST_F(Din1045Alt, AWallGapNeedingShearReinforcementAloneListsTheChosenBars) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        wandluecke(t, 0.22);
    });
    const std::string d = durchstanzen();
    ASSERT_FALSE(d.empty()) << text;
    const auto steht = [&d](const char8_t* t) { return d.find(reinterpret_cast<const char*>(t)) != std::string::npos; };
    for (const char8_t* z : {u8"Maßgebendes Lastkollektiv 8", u8"d_st = 1.13·(b·d_cal)^(1/2) = 33.9 cm",
                             u8"u = u_0 = π·d_r = 1.58 m", u8"A_k(d_k) = 0.352 m²", u8"Q_r = N_St-σ_Bm·A_k = 270.06 kN",
                             u8"τ_r = Q_r/(u·h_m) = 1.034 N/mm²", u8"⇒ μ_G,cal = 1.25%", u8"κ_1·τ_011 = 1.017 N/mm²",
                             u8"κ_2·τ_02 = 1.268 N/mm²", u8"⇒ Schubbewehrung erforderlich", u8"= 7.09 cm²"})
        EXPECT_TRUE(steht(z)) << reinterpret_cast<const char*>(z) << "\n" << d;
    const std::size_t a = d.find(reinterpret_cast<const char*>(u8"= 7.09 cm²"));
    const std::size_t g =
        d.find(reinterpret_cast<const char*>(u8"Gewählt:  BSt 500 S,  Schubbewehrung aus lotrechten Bügeln"));
    ASSERT_NE(g, std::string::npos) << d;
    EXPECT_LT(a, g);
    // The diameter sign has no place in the source's execution character set.
    const std::string staebe = reinterpret_cast<const char*>(u8"7 ⌀ 12 = 7.9 > 7.1 cm²");
    const std::size_t z = d.find('\n', g) + 1;
    EXPECT_NE(d.substr(z, d.find('\n', z) - z).find(staebe), std::string::npos) << d;
}

// POS5 with the same gap and a plate of 0.30 m: h_m = 0.245 m, LK 8 as above with
//   d_st = 0.339 m, d_r = 0.339 + 0.245 = 0.584 m, u = pi*0.584 = 1.835 m, A_k = pi*0.4145^2 =
//   0.540 m2, Q_r = 283.80 - 39.09*0.540 = 262.70 kN, tau_r = 262.70/(1.835*0.245) = 0.584 N/mm2.
//   The bending bars are per metre of wall: 12 mm at 6.0 cm across the wall (18.85 cm2/m) and at
//   25.0 cm along it (4.52 cm2/m).  Within the perimeter's strip d_r wide lie 18.85*0.584 =
//   11.0 cm2 and 4.52*0.584 = 2.6 cm2 (DIN 1045 22.5.2.1), mu_G = (2.64 + 11.01)/(2*58.4*24.5) =
//   0.48 %, kappa_1 = 1.3*1.4*0.48^0.5 = 1.257, kappa_1*tau_011 = 0.628 N/mm2 >= tau_r: no
//   further reinforcement.  (Taken as areas within the perimeter, the bars per metre gave mu_G =
//   (4.52 + 18.85)/(2*58.4*24.5) = 0.82 %.)
TEST_F(Din1045Alt, AStripsBarsPerMetreCountWithinTheCriticalPerimeter) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        wandluecke(t, 0.30);
    });
    // The bars per metre of the bending design that the hand calculation takes.
    for (const char8_t* z : {u8"⌀ 12 / 6.0 cm = 18.85", u8"⌀ 12 / 25.0 cm = 4.52"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(z)), std::string::npos) << reinterpret_cast<const char*>(z);
    const std::string d = durchstanzen();
    ASSERT_FALSE(d.empty()) << text;
    for (const char8_t* z : {u8"Maßgebendes Lastkollektiv 8", u8"d_r = d_st + h_m = 58.4 cm", u8"A_k(d_k) = 0.540 m²",
                             u8"Q_r = N_St-σ_Bm·A_k = 262.70 kN", u8"τ_r = Q_r/(u·h_m) = 0.584 N/mm²",
                             u8"vorh A_sx,r = 2.6 cm²", u8"vorh A_sy,r = 11.0 cm²", u8"= 0.48%", u8"= 1.257",
                             u8"κ_1·τ_011 = 0.628 N/mm²", u8"keine zusätzliche Bewehrung erforderlich"})
        EXPECT_NE(d.find(reinterpret_cast<const char*>(z)), std::string::npos)
            << reinterpret_cast<const char*>(z) << "\n"
            << d;
}

// POS5 through its wall with a plate of 0.18 m: d = 0.18 - 0.06 = 0.12 m against M = 112.34
// kNm/m (LK 8, as with 0.45 m: the plate's weight does not bend it); the design finds no section
// for any collective.  The list says so, and does not say that there is no bending.
TEST_F(Din1045Alt, AThinStripWhoseBendingFailsIsNotListedAsUnloaded) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        t.Platte.PlatteH = 0.18;
        t.Platte.UnbewehrtPruefen = 0;
    });
    EXPECT_NE(finde("Der Querschnitt kann das Moment nicht aufnehmen (LK 1, 2, 3, 4, 5, 6, 7, 8)."), std::string::npos)
        << text;
    EXPECT_NE(finde("Biegebemessung in y-Richtung nicht möglich"), std::string::npos) << text;
    EXPECT_EQ(finde("Keine Biegebelastung in dieser Richtung vorhanden."), std::string::npos) << text;
}

// POS5 after the old code: the transverse bars of the strip (a fifth of the main bars) are asked by
// DIN 1045 (7.88) 20.1.6.3, which the list cites; DIN 1045-1 is no code of this design.
TEST_F(Din1045Alt, TheStripsTransverseBarsCiteTheOldCode) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) { alteNorm(t); });
    const std::size_t k = finde("Längsbewehrung in x-Richtung (parallel zur Wand)");
    ASSERT_NE(k, std::string::npos) << text;
    const std::string zeile = text.substr(k, text.find("Stahlrandabstand", k) - k);
    EXPECT_NE(zeile.find("Abschn. 20.1.6.3, ist bei einachsig gespannten Platten"), std::string::npos) << zeile;
    EXPECT_EQ(zeile.find("13.3.2"), std::string::npos) << zeile;
    const std::size_t nr = zeile.find("Nach [");
    ASSERT_NE(nr, std::string::npos);
    const std::string lit =
        "[" + zeile.substr(nr + 6, zeile.find(']', nr) - nr - 6) + "] DIN 1045: Beton und Stahlbeton";
    EXPECT_NE(text.find(lit), std::string::npos) << lit;
}

}  // namespace
