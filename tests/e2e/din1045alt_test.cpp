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
    // The loaded length a is faktor * b_w (the input's "Länge der Lasteinleitungsfläche").
    static void wandluecke(TALP_DATEN& t, double h, double faktor = 2.0) {
        t.Platte.Streifenart = 2;
        t.Stuetze.Wandabstand = 1.50;
        t.Platte.PlatteH = h;
        t.Platte.Durchstanzen = 1;
        t.Platte.UnbewehrtPruefen = 0;
        t.Platte.Lasteinleitungslaenge = faktor;
    }
    // The punching section of the list, up to the next section of its level.
    std::string durchstanzen() const {
        const std::size_t von = finde("Durchstanznachweis\n");
        if (von == std::string::npos) return std::string();
        return text.substr(von, finde("Standsicherheit - Nachweis der Tragfähigkeit", von) - von);
    }
};

// POS5 after DIN 1045 (7.88) (B 25, BSt 500 S) with a gap of 1.50 m in its wall and a plate of
// 0.20 m: h_m = 0.20 - (0.05 + 0.06)/2 = 0.145 m.  The wall end at the gap carries the load of its
// loaded length a, here 4.0*b_w = 1.20 m of wall, LK 8 (g + q + s + w): N_St = 473*1.20 =
// 567.60 kN; the loaded area is the same a by b_w = 0.30 m (DIN 1045 22.5.2):
//   b = 0.30 m, d = 1.20 m, d_cal = min(d, 1.5 b) = 0.45 m, d_st = 1.13*(0.30*0.45)^0.5 = 0.4152 m,
//   d_r = 0.4152 + 0.145 = 0.5602 m, u = pi*0.5602 = 1.76 m, d_k = 0.4152 + 2*0.145 = 0.7052 m.
//   The base circle, 0.35 m in radius, stays inside the strip ((2.20 - 0.30)/2 + 0.15 = 1.10 m to
//   its long edges; along the wall the strip goes on): the check must be made.
//   The soil pressure under the gap is that under the wall, n/b = 473/2.20 = 215.00 kN/m2:
//   A_k = pi*0.3526^2 = 0.3906 m2, Q_r = 567.60 - 215.00*0.3906 = 483.63 kN,
//   tau_r = 483.63/(1.760*0.145) = 1.895 N/mm2; mu_G is cut to 25*25/500 = 1.25 %,
//   kappa_2 = 0.45*1.4*1.25^0.5 = 0.704 and kappa_2*tau_02 = 0.704*1.80 = 1.268 N/mm2 < tau_r: no
//   design is possible, and the summary says so.
TEST_F(Din1045Alt, AThinStripAtAWallGapFailsPunching) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        wandluecke(t, 0.20, 4.0);
    });
    const std::string d = durchstanzen();
    ASSERT_FALSE(d.empty()) << text;
    EXPECT_EQ(d.find("Nachweis kann entfallen."), std::string::npos) << d;
    for (const char8_t* z :
         {u8"Länge der Lasteinleitungsfläche a = 4.0·b_w = 120.0 cm", u8"Maßgebendes Lastkollektiv 8",
          u8"d_cal = 1.5·b = 45.0 cm", u8"d_st = 1.13·(b·d_cal)^(1/2) = 41.5 cm", u8"d_r = d_st + h_m = 56.0 cm",
          u8"u = u_0 = π·d_r = 1.76 m", u8"d_k = d_st + 2·h_m = 70.5 cm", u8"A_k(d_k) = 0.391 m²",
          u8"σ_Bm  = 215.000 kN/m²", u8"Q_r = N_St-σ_Bm·A_k = 483.63 kN", u8"τ_r = Q_r/(u·h_m) = 1.895 N/mm²",
          u8"τ_r > κ_2·τ_02 = 1.268 N/mm²", u8"keine Bemessung möglich!"})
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

// POS5 with a gap of 1.50 m in its wall, a plate of 0.20 m (h_m = 0.145 m) and the loaded length
// a = 2.6*b_w = 0.78 m: LK 8 (g + q + s + w) N_St = 473*0.78 = 368.94 kN on a by b_w = 0.30 m:
//   d_cal = 1.5*0.30 = 0.45 m, d_st = 0.4152 m, d_r = 0.5602 m, u = 1.760 m, d_k = 0.7052 m,
//   A_k = pi*0.3526^2 = 0.3906 m2; under the gap the strip's n/b = 473/2.20 = 215.00 kN/m2:
//   Q_r = 368.94 - 215.00*0.3906 = 284.97 kN, tau_r = 284.97/(1.760*0.145) = 1.117 N/mm2.
//   The bending bars put mu_G above 25*25/500 = 1.25 %, which is its limit: more longitudinal
//   reinforcement cannot help.  kappa_1*tau_011 = 1.3*1.4*1.118*0.50 = 1.017 < tau_r <=
//   kappa_2*tau_02 = 0.45*1.4*1.118*1.80 = 1.268 N/mm2: shear reinforcement alone,
//   A_sbue = 0.75*1.75*284.97/50 = 7.48 cm2 (DIN 1045 22.5.2.2), chosen as bars of 12 mm of
//   1.131 cm2: 7.48/1.131 = 6.6, 7 bars = 7.9 cm2.  LK 8, the largest wall load, governs.  The
//   chosen stirrups are listed under the required area.
TEST_F(Din1045Alt, AWallGapNeedingShearReinforcementAloneListsTheChosenBars) {
    rechne("streifenfundament-bewehrt", "POS5", nullptr, [](TALP_DATEN& t) {
        alteNorm(t);
        wandluecke(t, 0.20, 2.6);
    });
    const std::string d = durchstanzen();
    ASSERT_FALSE(d.empty()) << text;
    const auto steht = [&d](const char8_t* t) { return d.find(reinterpret_cast<const char*>(t)) != std::string::npos; };
    for (const char8_t* z :
         {u8"Maßgebendes Lastkollektiv 8", u8"d_st = 1.13·(b·d_cal)^(1/2) = 41.5 cm", u8"u = u_0 = π·d_r = 1.76 m",
          u8"A_k(d_k) = 0.391 m²", u8"σ_Bm  = 215.000 kN/m²", u8"Q_r = N_St-σ_Bm·A_k = 284.97 kN",
          u8"τ_r = Q_r/(u·h_m) = 1.117 N/mm²", u8"⇒ μ_G,cal = 1.25%", u8"κ_1·τ_011 = 1.017 N/mm²",
          u8"κ_2·τ_02 = 1.268 N/mm²", u8"⇒ Schubbewehrung erforderlich", u8"= 7.48 cm²"})
        EXPECT_TRUE(steht(z)) << reinterpret_cast<const char*>(z) << "\n" << d;
    const std::size_t a = d.find(reinterpret_cast<const char*>(u8"= 7.48 cm²"));
    const std::size_t g =
        d.find(reinterpret_cast<const char*>(u8"Gewählt:  BSt 500 S,  Schubbewehrung aus lotrechten Bügeln"));
    ASSERT_NE(g, std::string::npos) << d;
    EXPECT_LT(a, g);
    // The diameter sign has no place in the source's execution character set.
    const std::string staebe = reinterpret_cast<const char*>(u8"7 ⌀ 12 = 7.9 > 7.5 cm²");
    const std::size_t z = d.find('\n', g) + 1;
    EXPECT_NE(d.substr(z, d.find('\n', z) - z).find(staebe), std::string::npos) << d;
}

// POS5 with the same gap and a plate of 0.30 m: h_m = 0.245 m, the loaded length a = 2.0*b_w =
// 0.60 m of the input, LK 8: N_St = 473*0.60 = 283.80 kN on a by b_w = 0.30 m (one a for the load
// and for the loaded area, DIN 1045 22.5.2):
//   b = 0.30 m, d = 0.60 m, d_cal = min(d, 1.5 b) = 0.45 m, d_st = 1.13*(0.30*0.45)^0.5 = 0.4152 m,
//   d_r = 0.4152 + 0.245 = 0.6602 m, u = pi*0.6602 = 2.074 m, d_k = 0.9052 m,
//   A_k = pi*0.4526^2 = 0.6435 m2.  Under the gap the soil pressure is that under the wall, the
//   strip's n/b = 473/2.20 = 215.00 kN/m2 (a slice of the strip 5a = 3.00 m long under the load
//   of 0.60 m of wall gave 283.80/6.60 = 43.0 kN/m2 and far too little deduction):
//   Q_r = 283.80 - 215.00*0.6435 = 145.44 kN, tau_r = 145.44/(2.074*0.245) = 0.286 N/mm2.
//   The bending bars are per metre of wall: 12 mm at 6.0 cm across the wall (18.85 cm2/m) and at
//   25.0 cm along it (4.52 cm2/m).  Within the perimeter's strip d_r wide lie 18.85*0.6602 =
//   12.4 cm2 and 4.52*0.6602 = 3.0 cm2 (DIN 1045 22.5.2.1), mu_G = (2.98 + 12.44)/(2*66.0*24.5) =
//   0.48 %, kappa_1 = 1.3*1.4*0.477^0.5 = 1.257, kappa_1*tau_011 = 0.628 N/mm2 >= tau_r: no
//   further reinforcement, eta = 0.628/0.286 = 2.20.  (Taken as areas within the perimeter, the
//   bars per metre gave mu_G = (4.52 + 18.85)/(2*66.0*24.5) = 0.72 %.)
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
    for (const char8_t* z :
         {u8"Länge der Lasteinleitungsfläche a = 2.0·b_w = 60.0 cm", u8"Maßgebendes Lastkollektiv 8",
          u8"d_cal = 1.5·b = 45.0 cm", u8"d_r = d_st + h_m = 66.0 cm", u8"A_k(d_k) = 0.644 m²",
          u8"σ_Bm  = 215.000 kN/m²", u8"Q_r = N_St-σ_Bm·A_k = 145.44 kN", u8"τ_r = Q_r/(u·h_m) = 0.286 N/mm²",
          u8"vorh A_sx,r = 3.0 cm²", u8"vorh A_sy,r = 12.4 cm²", u8"= 0.48%", u8"= 1.257", u8"κ_1·τ_011 = 0.628 N/mm²",
          u8"keine zusätzliche Bewehrung erforderlich", u8"  8     2.20        -         -"})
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
