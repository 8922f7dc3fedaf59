// The pocket footing POS3 of the examples, calculated from its input file into a finished list:
// its characteristic loads and soil pressures compared with the hand calculation.
//
// POS3: plate 2.80 x 2.80 x 0.80 m, pocket 0.90 m high around a 0.45 m column (walls 0.25 m, joints
// 0.075 m at the top: footprint 0.45 + 2*0.075 + 2*0.25 = 1.10 m, 1.21 m2), embedment t = 1.50 m,
// soil cover 0.70 m of fill (18 kN/m3), groundwater 3.50 m below ground.  Load cases at the top of
// the pocket: g N 1150; q N 420, H_x 12, M_y 35; s N 160; wind +x H_x 35, M_y 180; wind +y H_y 28,
// M_x -150.
//
// Weight: plate 7.84*0.8*25 = 156.80 kN, pocket 1.21*0.90*25 = 27.23 kN, cover beside the pocket
// (7.84 - 1.21)*0.70*18 = 83.54 kN: G = 267.56 kN.
#include "tests/e2e/bodenrechnung.h"

namespace {

class Koecherhandrechnung : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("koecherfundament", "POS3");
    }
};

// Collective 5 of the overturning group, g + wind +x (characteristic):
//   at the top of the plate N = 1150 kN, H_x = 35 kN, M_y = 180 - 35*0.90 = 148.50 kNm (the load
//   stands at the top of the pocket); at the base M_y = 148.50 - 35*0.80 = 120.50 kNm,
//   N_0,k = 1150 + 267.56 = 1417.56 kN.
// Soil pressure: sigma_5 = 1417.56/7.84 = 180.81, W = 2.8^3/6 = 3.6587 m3, 120.50/3.6587 = 32.94:
//   corners 1 and 4 (x = 0, pressed by the positive M_y) 213.75, corners 2 and 3 147.88 kN/m2;
//   collective 1 (g alone) 180.81 everywhere.
TEST_F(Koecherhandrechnung, CharacteristicLoadsAndSoilPressure) {
    const std::vector<double> last = zeile("5.3.2. Stützenlast", 5);
    ASSERT_EQ(last.size(), 5u);
    EXPECT_NEAR(last[0], 1150.0, 0.005);
    EXPECT_NEAR(last[1], 35.0, 0.005);
    EXPECT_NEAR(last[4], 148.50, 0.005);
    const std::vector<double> eins = zeile("5.3.3. Sohldruck", 1);
    ASSERT_EQ(eins.size(), 5u);
    for (double v : eins) EXPECT_NEAR(v, 180.81, 0.01);
    const std::vector<double> fuenf = zeile("5.3.3. Sohldruck", 5);
    ASSERT_EQ(fuenf.size(), 5u);
    EXPECT_NEAR(fuenf[0], 213.75, 0.01);
    EXPECT_NEAR(fuenf[1], 147.88, 0.01);
    EXPECT_NEAR(fuenf[2], 147.88, 0.01);
    EXPECT_NEAR(fuenf[3], 213.75, 0.01);
    EXPECT_NEAR(fuenf[4], 180.81, 0.01);
    EXPECT_NE(finde("G = 267.56 kN, ohne Auftrieb"), std::string::npos);
    const std::vector<double> kipp = zeile("Nachweis der Sicherheit gegen Kippen", 5);
    ASSERT_EQ(kipp.size(), 6u);
    EXPECT_NEAR(kipp[0], 1417.56, 0.01);
    EXPECT_NEAR(kipp[2], 120.50, 0.01);
}

// Bending of the plate (DIN 1045-1, C25/30, BSt 500), sections through the column centre x = y =
// 1.40 m with the moment rounded over the column's width 0.45 m: M = M_0 - N_St*0.125*0.45.  The
// weight of plate and cover, a surface load over the whole plate, carries its own soil pressure.
// The pocket stands on the plate in place of the cover over its footprint B_K = 1.10 m: its load
// beyond that surface load is G_K = 27.23 - 1.21*0.70*18 = 27.23 - 15.25 = 11.98 kN (net, as the
// soil checks take weight and cover), times the permanent load case's factor, spread over B_K.
// Column load N_St (at the top of the plate the column's load alone, 1150 kN in LK 1 as at the top
// of the pocket: the pocket's weight is no load at the pocket top) and the moment at the base,
// M_y,0 = M_y - 0.80 H_x (the sign of the list's loads: M_y at the base = M_y at the top of the
// plate - H_x*h), give on the half plate beyond the section (b = 2.80 m, I = b^4/12):
//   M_0 = N b/8 + |M_y,0| * (b (b/2)^3/3)/(b^4/12) = 0.35 N + 0.5 |M_y,0|, and the pocket's load
//   over B_K adds gamma G_K (b - B_K)/8 = gamma*11.98*1.70/8 = gamma*2.546 kNm.
//   x, LK 1  (g):                          N = 1150, M_0 = 402.50, M = 402.50 - 64.69 + 2.55
//                                          = 340.36 kNm (337.81 without the pocket);
//   x, LK 28 (1.35 g + 1.5 (q + s)):       N = 2422.5, M_y = 41.55 (1.1*1.5*35 - 18*0.90),
//                                          M_y,0 = 41.55 - 18*0.80 = 27.15,
//                                          M = 847.875 + 13.575 - 136.27 + 3.44 = 728.62 kNm;
//   x, LK 44 (1.35 g + 1.5 (q + w_x) + 0.75 s): N = 2302.5, M_y = 291.30, H_x = 70.5,
//                                          M_y,0 = 291.30 - 56.40 = 234.90,
//                                          M = 805.875 + 117.45 - 129.52 + 3.44 = 797.25 kNm, the
//                                          largest.
//   y, LK 36 (1.35 g + 1.5 (q + s) + 0.9 w_y): N = 2422.5, M_x = -125.82, H_y = 25.2,
//                                          |M_x,0| = 125.82 - 25.2*0.80 = 105.66,
//                                          M = 847.875 + 52.83 - 136.27 + 3.44 = 767.88 kNm, the largest
//   (the program evaluates a section through the column 0.1 mm to either side and takes the larger
//   value: the half plate 0.1 mm narrower carries 311.06*2.80*1.40*0.0001 = 0.12 kNm less, 767.76).
// At the top of the plate N_d = 1150 + 11.98 = 1161.98 kN in LK 1, 2422.5 + 1.35*11.98 = 2438.67 kN
// in LK 28.
// Cracking moment M_cr = f_ctm b h^2/6 = 2.6*2.80*0.80^2/6 = 776.53 kNm: above the largest moment in
// y, which is designed for it; below the one in x.
// Design (f_cd = 14.17 N/mm2, steel 434.8 rising to 456.5 N/mm2 at 25 permille), eps_s = 25 permille:
//   x: d = 0.80 - 0.05 = 0.75 m, M = 797.25: eps_c = 1.636 permille, xi = 1.636/26.636 = 0.06142,
//      alpha_R = 1.636*4.364/12 = 0.5949, k_a = 6.364/(4*4.364) = 0.3646,
//      F_c = 0.5949*0.06142*0.75*2.80*14.17 = 1.0873 MN, z = 0.75 (1 - 0.3646*0.06142) = 0.7332 m,
//      F_c z = 797.2 kNm, A_s = 1087.3/45.65 = 23.82 cm2 (21 d 12 = 23.75 are too few: 22 d 12 =
//      24.88 cm2); bottom fibre -1.64 + 26.64*0.80/0.75 = 26.78 permille;
//   y: d = 0.74 m, M_cr = 776.53: eps_c = 1.637 permille, A_s = 23.51 cm2, bottom fibre 27.16 permille
//      (21 d 12 = 23.75 cm2).
TEST_F(Koecherhandrechnung, BendingOfThePlate) {
    const struct {
        const char* richtung;
        int lk;
        double m;
    } momente[] = {{"4.2.1. Längsbewehrung in x-Richtung", 1, 340.36},
                   {"4.2.1. Längsbewehrung in x-Richtung", 28, 728.62},
                   {"4.2.1. Längsbewehrung in x-Richtung", 44, 797.25},
                   {"4.2.2. Längsbewehrung in y-Richtung", 36, 767.76}};
    for (const auto& f : momente) {
        SCOPED_TRACE(f.lk);
        const std::size_t k = finde(f.richtung);
        ASSERT_NE(k, std::string::npos);
        const std::vector<double> m = zeileAb(finde("Momente in den Bemessungsschnitten", k), f.lk);
        ASSERT_EQ(m.size(), 1u);
        EXPECT_NEAR(m[0], f.m, 0.015);
    }
    // In x the width across the bars is b_y, in y b_x (both 2.80 m).
    EXPECT_NE(
        abschnittText("4.2.1. Längsbewehrung in x-Richtung").find(cp850::toUtf8("M_cr = f_ctm·b_y·h²/6 = 776.5 kNm")),
        std::string::npos);
    EXPECT_NE(
        abschnittText("4.2.2. Längsbewehrung in y-Richtung").find(cp850::toUtf8("M_cr = f_ctm·b_x·h²/6 = 776.5 kNm")),
        std::string::npos);
    const std::string x = abschnittText("4.2.1. Längsbewehrung in x-Richtung");
    EXPECT_NE(x.find(cp850::toUtf8("Bemessung für LK 44:")), std::string::npos) << x;
    EXPECT_NE(x.find("-1.64/26.78"), std::string::npos) << x;
    EXPECT_NE(x.find("erf A_s,u = 23.8 cm"), std::string::npos) << x;
    const std::string y = abschnittText("4.2.2. Längsbewehrung in y-Richtung");
    EXPECT_NE(y.find(cp850::toUtf8("Bemessung für Mindestbemessungsmoment:")), std::string::npos) << y;
    EXPECT_NE(y.find("-1.64/27.16"), std::string::npos) << y;
    EXPECT_NE(y.find("erf A_s,u = 23.5 cm"), std::string::npos) << y;
    // The list text is UTF-8; the diameter sign has no code page 850 form.
    for (const char8_t* t : {u8"22 ⌀ 12 = 24.9 > 23.8 cm²", u8"21 ⌀ 12 = 23.8 > 23.5 cm²"}) {
        const std::string u(reinterpret_cast<const char*>(t));
        EXPECT_NE(text.find(u), std::string::npos) << u;
    }
}

// The pocket's weight is no load at the pocket top: there the column's load stands alone, as input
// (LK 1, g: 1150 kN); at the plate top the pocket's net load 11.98 kN joins it (see above).
TEST_F(Koecherhandrechnung, ThePocketsWeightStandsOnThePlateNotOnThePocketTop) {
    const std::vector<double> oben = zeile("3.1.2. Stützenlast", 1);
    ASSERT_EQ(oben.size(), 5u);
    EXPECT_NEAR(oben[0], 1150.00, 0.005);
    const std::vector<double> platte = zeile("4.1.2. Stützenlast", 1);
    ASSERT_EQ(platte.size(), 5u);
    EXPECT_NEAR(platte[0], 1161.98, 0.005);
    const std::vector<double> lk28 = zeile("4.1.2. Stützenlast", 28);
    ASSERT_EQ(lk28.size(), 5u);
    EXPECT_NEAR(lk28[0], 2438.67, 0.005);
    EXPECT_NE(finde("N_St einschließlich Köcherlast G_K = 11.98 kN"), std::string::npos);
}

// Punching (DIN 1045-1 10.5 with DAfStb Heft 525 for a compact footing), governing LK 28
// (1.35 g + 1.5 (q + s)): V_Ed = 1.35*1150 + 1.5*(420 + 160) + 1.35*11.98 (the pocket's net load,
// see the bending) = 2438.67 kN on the pocket's footprint c = 1.10 m; d_m = (0.75 + 0.74)/2 =
// 0.745 m; inner column of a braced system: beta = 1.05.
//   a_R = 1.40 - 0.55 = 0.85 m < 3 d_m = 2.235 m: compact footing, a_crit,red = min(0.5*0.85, d_m)
//   = 0.425 m;
//   u_crit = 2 (1.10 + 1.10 + pi*1.5*0.745) = 11.42 m, u_crit,red = 2 (2.20 + pi*0.425) = 7.07 m;
//   A_crit,red = 1.10^2 + 4*1.10*0.425 + pi*0.425^2 = 3.6475 m2, A_crit,red/A = 3.6475/7.84 = 0.4652,
//   kappa_red = 1 - 1.25*(0.4652 - 0.4) = 0.9185 (full deduction up to 0.4, half from 0.8 on);
//   sigma_m = 2438.67/7.84 = 311.06 kN/m2 (the moment's share averages out over the centred area);
//   V_Ed,cal = 1.05*(2438.67 - 0.91846*3.6475*311.06) = 1466.46 kN, v_Ed = 1466.46/7.0704 =
//   207.41 kN/m.
// Resistance: DIN 1045-1 10.5.4 takes the bars within the loaded area and 1.5 d_m beside it: the
// footprint 1.10 m + 2*1.1175 m = 3.335 m, wider than the plate, so b_crit = 2.80 m holds every bar
// chosen, counted by hand: in x 22 d 12 = 24.88 cm2, in y 21 d 12 = 23.75 cm2:
//   rho_l = sqrt(24.88/280 * 23.75/280)/74.5 = 0.001165, kappa = 1 + sqrt(200/745) = 1.518,
//   v_Rd,ct = 0.21/1.5 * 1.518 * (100*0.001165*25)^(1/3) * 745 = 226.15 kN/m;
// The critical perimeter at 1.5 d_m = 1.1175 m does not fit on the footing: its straight parts lie
// 1.1175 m beyond the faces of the footprint, the footing's edges 0.85 m.  At a free edge the
// perimeter runs straight to the edge and nothing along it counts (DIN 1045-1 10.5.2, Bild 39);
// with all four edges nearer than 1.1175 m every side faces a free edge and every corner lies
// between two, so nothing of it is left on the footing:
//   u_crit = 0 (11.42 m round the whole, outside the footing), and the list says so in words;
//   k = max(u_crit/u_crit,red, 1.2) = max(0, 1.2) = 1.20 (its lower bound), k v_Rd,ct = 1.2*226.15
//   = 271.38 kN/m >= 207.41: no punching reinforcement, V_Rd,ct/V_Ed = 271.38/207.41 = 1.31, the
//   smallest of all collectives.
TEST_F(Koecherhandrechnung, PunchingOfTheCompactFooting) {
    const std::size_t von = finde("4.3. Durchstanznachweis");
    const std::size_t bis = finde("4.4. Schubbemessung", von);
    ASSERT_NE(bis, std::string::npos);
    const std::string d = text.substr(von, bis - von);
    // The list text is UTF-8; the Greek letters have no code page 850 form.
    for (const char8_t* t :
         {u8"Maßgebendes Lastkollektiv 28", u8"a_crit,red = min{0.5 a_R, d_m} = 0.42 m",
          u8"u_crit = 2·(c_x+c_y+π·1.5·d_m) = 11.42 m", u8"u_crit,red = 2·(c_x+c_y+π·a_crit,red) = 7.07 m",
          u8"A_crit,red = 3.6475 m²", u8"κ_red = 0.92", u8"σ_m = 311.06 kN/m²", u8"= 1466.46 kN",
          u8"v_Ed,crit = V_Ed,crit/u_crit,red = 207.41 kN/m", u8"vorh A_s,x,crit = 24.88 cm²",
          u8"vorh A_s,y,crit = 23.75 cm²", u8"= 0.00117", u8"= 1.518", u8"·d_m = 226.15 kN/m",
          u8"a_R = 0.85 < 1.5·d_m = 1.12 m: der Rundschnitt reicht über den Fundamentrand,",
          u8"er wird nach [2], 10.5.2 (Bild 39) geradlinig zu den freien Rändern geführt\n"
          u8"und liegt dann ganz außerhalb des Fundamentes; es verbleibt  u_crit = 0.00 m",
          u8"Der Rundschnitt im Abstand 1.5·d_m liegt ganz außerhalb des Fundamentes (u_crit = 0),\n"
          u8"k nimmt daher seinen Mindestwert an:  k = max{u_crit/u_crit,red, 1.2} = 1.20",
          u8"v_Rd,ct = k·V_Rd,ct = 271.38 kN/m", u8"keine zusätzliche Bewehrung erforderlich"}) {
        const std::string u(reinterpret_cast<const char*>(t));
        EXPECT_NE(d.find(u), std::string::npos) << u;
    }
    // The legend names only what the section uses: the limit 0.5·f_cd/f_yd of the 2008 edition has
    // no alpha_c.
    const std::string alphaC(reinterpret_cast<const char*>(u8"α_c"));
    EXPECT_EQ(d.find(alphaC), std::string::npos);
    const std::vector<double> r = zeileAb(finde("4.3. Durchstanznachweis"), 28);
    ASSERT_GE(r.size(), 2u);
    EXPECT_NEAR(r[0], 1.05, 0.001);
    EXPECT_NEAR(r[1], 1.31, 0.005);
}

// The lap of the vertical pocket bars (d 12) with the column bars (d 25), DIN 1045-1 12.8: the
// list gives a = 24.0 cm (offset of the two bar layers) and t = 85.0 cm, c_nom,St,u = 3.0 cm.
//   available lap: vorh l_s = t - c_nom,St,u - 3.5 cm (top cover of the plate) = 85.0 - 3.0 - 3.5
//   = 78.5 cm;
//   clear distance of the lapped bars a_n = a - (d_s,St + d_s,K)/2 = 24.0 - (2.5 + 1.2)/2 = 22.15 cm;
//   l_b = (12/4)*(434.78/2.73) = 47.8 cm, l_b,net = 20.1 cm, alpha_1 = 1.4 (> 30 % lapped):
//   l_s = max(1.4*20.1, 20.0) + (a_n - 4*1.2) = 28.1 + 17.35 = 45.5 cm < 78.5 cm.
// Every quantity of the line is named with its value, a_n in the legend too.
TEST_F(Koecherhandrechnung, LapOfThePocketBarsNamesItsClearDistance) {
    const std::size_t von = finde("3.8. Verankerung der lotrechten Bügel");
    const std::size_t bis = finde("4. Bemessung der Fundamentplatte", von);
    ASSERT_NE(bis, std::string::npos);
    const std::string d = text.substr(von, bis - von);
    for (const char8_t* t : {u8"Vorhandene Übergreifungslänge  vorh l_s = t - c_nom,St,u - c_nom,F,o = 78.5 cm",
                             u8"Lichter Stababstand a_n = a - (d_s,St + d_s,K)/2 = 24.0 - (2.5 + 1.2)/2 = 22.15 cm",
                             u8"l_s = max { l_b,net·α_1, l_s,min } + (a_n - 4·d_s) = 45.5 < 78.5 cm",
                             u8"a_n - lichter Abstand der gestoßenen Stäbe",
                             u8"c_nom,F,o - angenommene obere Betondeckung der Fundamentplatte (3.5 cm)"}) {
        const std::string u(reinterpret_cast<const char*>(t));
        EXPECT_NE(d.find(u), std::string::npos) << u;
    }
}

// Bearing capacity (DIN 4017), the vertical collectives LK 1 (g) and LK 2 (1.35 g): a' = b' = 2.80 m,
// t = 1.50 m.  Above the base: gamma_1 = (0.8*18 + 0.7*19)/1.5 = 18.47 kN/m3, phi_1 = 29.83 degrees.
// Below: sand (32.5 degrees, 19 kN/m3 above, 11 below the water at 3.50 m) down to 3.80 m, then till
// (27.5 degrees, c = 10, 11 kN/m3).  The failure depth d_s = b' sin(theta) e^(theta tan phi_m),
// theta = 45 + phi_m/2, with phi_m the mean over t ... t + d_s, settles at
//   d_s = 4.452 m: phi_m = (2.30*32.5 + 2.152*27.5)/4.452 = 30.08 degrees, d_s(30.08) = 4.452 m;
//   gamma_2 = (2.0*19 + 2.452*11)/4.452 = 14.59 kN/m3, c_2 = 2.152*10/4.452 = 4.83 kN/m2;
//   DIN 4017 (2006) at 30.08 degrees: N_d0 = tan²(60.04°)·e^(pi·tan 30.08°) = 18.569,
//   N_b0 = 17.569·tan 30.08° = 10.176, N_c0 = 17.569/tan 30.08° = 30.332;
//   nu_b = 0.7, nu_d = 1 + sin 30.08 = 1.501, nu_c = (1.501*18.569 - 1)/17.569 = 1.530;
//   R_n,k = 7.84*(14.59*2.8*10.176*0.7 + 18.47*1.5*18.569*1.501 + 4.83*30.332*1.530)
//         = 2281.5 + 6054.8 + 1757.1 = 10093.4 kN, R_n,d = 7209.5 kN
//   (the 1979 table gave 9977.8 kN).
// The program stops the failure-depth iteration once phi_m changes by less than 1 %, here at
// d_s = 4.41 m and phi_m = 30.11 degrees, which gives R_n,k = 10131.5 kN, 0.38 % above the settled
// value; the check allows 0.5 %.
//   LK 1: N_d = 1150 + 267.56 = 1417.56 kN, mu = 1417.56/7209.5 = 0.197;
//   LK 2: N_d = 1.35*1417.56 = 1913.71 kN, mu = 0.265.
TEST_F(Koecherhandrechnung, BearingCapacityOfTheLayeredSoil) {
    const std::vector<double> s = zeile("5.6.2. Maßgebende Bodenkennwerte", 1);
    ASSERT_EQ(s.size(), 6u);  // gamma_1, phi_1, d_s, phi_m, gamma_2, c_2 (c_1 empty)
    EXPECT_NEAR(s[0], 18.47, 0.005);
    EXPECT_NEAR(s[1], 29.83, 0.005);
    EXPECT_NEAR(s[2], 4.452, 0.05);
    EXPECT_NEAR(s[3], 30.08, 0.05);
    EXPECT_NEAR(s[4], 14.59, 0.05);
    EXPECT_NEAR(s[5], 4.83, 0.06);
    const struct {
        int lk;
        double nd, mu;
    } faelle[] = {{1, 1417.56, 0.197}, {2, 1913.71, 0.265}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> v = zeile("5.6.4. Bruch- und zulässige Last", f.lk);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0], 10093.4, 0.005 * 10093.4);
        EXPECT_NEAR(v[1], 1.40, 0.001);
        EXPECT_NEAR(v[2], 7209.5, 0.005 * 7209.5);
        EXPECT_NEAR(v[3], f.nd, 0.01);
        EXPECT_NEAR(v[4], f.mu, 0.006);  // two decimals of a value within 0.5 %
    }
}

// Bearing capacity under the wind in x, LK 9 (g + 1.5 w_x), characteristic N = 1417.56 kN, H = 35 kN,
// M_y = 120.50 kNm at the base:
//   b' = 2.80 - 2*120.50/1417.56 = 2.630 m, a' = 2.80 m, A' = 7.364 m2, b'/a' = 0.9393;
//   the failure depth with the inclined load (DIN 4017, theta from the inclination H/V) settles at
//   d_s = 4.04 m: phi_m = (2.30*32.5 + 1.74*27.5)/4.04 = 30.35 degrees, gamma_2 = 14.96, c_2 = 4.31;
//   DIN 4017 (2006) at 30.35 degrees: N_d0 = tan²(60.175°)·e^(pi·tan 30.35°) = 19.148,
//   N_b0 = 18.148·tan 30.35° = 10.626, N_c0 = 18.148/tan 30.35° = 30.995;
//   nu_b = 1 - 0.3*0.9393 = 0.718, nu_d = 1 + 0.9393 sin 30.35 = 1.475, nu_c = 1.501;
//   inclination across b' with the cohesion after Tab. 3 (the characteristic loads of the
//   collective): m = (2 + 0.9393)/(1 + 0.9393) = 1.516, 1 - H/(V + A' c_2/tan phi_m) =
//   1 - 35/(1417.56 + 54.17) = 0.97622, i_d = 0.97622^1.516 = 0.9642, i_b = 0.97622^2.516 = 0.9413,
//   i_c = (i_d·N_d0 - 1)/(N_d0 - 1) = 0.9622 (the 1979 cubes gave 0.9509, 0.9303, 0.9482);
//   R_n,k = 7.364*(14.96*2.63*10.626*0.718*0.9413 + 18.47*1.5*19.148*1.475*0.9642
//         + 4.31*30.995*1.501*0.9622) = 2081.3 + 5554.4 + 1420.6 = 9056.3 kN, R_n,d = 6468.8 kN,
//   N_d = 1417.56 kN (the weight favourable), mu = 0.22.
// The stop of the failure-depth iteration (d_s = 4.00 m, phi_m = 30.37) puts the program 0.25 %
// higher, within the check's allowance.
TEST_F(Koecherhandrechnung, BearingCapacityUnderTheInclinedLoad) {
    const std::vector<double> e = zeile("5.6.1. Belastung und Ersatzabmessungen", 9);
    ASSERT_EQ(e.size(), 7u);  // N, M_x, M_y, a', b', H_a', H_b' (the direction letter is not a number)
    EXPECT_NEAR(e[2], 120.50, 0.005);
    EXPECT_NEAR(e[3], 2.80, 0.005);
    EXPECT_NEAR(e[4], 2.63, 0.005);
    EXPECT_NEAR(e[6], 35.00, 0.005);
    const std::vector<double> b = zeile("5.6.3. Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte", 9);
    ASSERT_EQ(b.size(), 9u);
    const double hand[] = {10.63, 19.15, 31.00, 0.718, 1.475, 1.501, 0.9413, 0.9642, 0.9622};
    const double toleranz[] = {0.1, 0.1, 0.1, 0.006, 0.006, 0.006, 0.006, 0.006, 0.006};
    for (int i = 0; i < 9; ++i) EXPECT_NEAR(b[i], hand[i], toleranz[i]) << i;
    const std::vector<double> v = zeile("5.6.4. Bruch- und zulässige Last", 9);
    ASSERT_EQ(v.size(), 5u);
    EXPECT_NEAR(v[0], 9056.3, 0.005 * 9056.3);
    EXPECT_NEAR(v[2], 6468.8, 0.005 * 6468.8);
    EXPECT_NEAR(v[3], 1417.56, 0.01);
    EXPECT_NEAR(v[4], 0.22, 0.005);
}

// Sliding (DIN 1054:2005 7.5.3), delta_s = 30 degrees, gamma_Gl = 1.1, the vertical load
// characteristic:
//   LK 11 (g + 1.5 (q + w_x)): N = 1150 + 420 + 267.56 = 1837.56 kN, R_t,k = 1837.56 tan 30
//          = 1060.92 kN, R_t,d = 964.47 kN, H_d = 1.5*(12 + 35) = 70.50 kN, mu = 0.07;
//   LK 19 (g + 1.5 (q + w_y)): the same N, H_d = 1.5*sqrt(12^2 + 28^2) = sqrt(18^2 + 42^2)
//          = 45.69 kN, mu = 0.05;
//   LK 9  (g + 1.5 w_x):       N = 1417.56 kN, R_t,k = 818.43, R_t,d = 744.03, H_d = 52.50, mu = 0.07.
TEST_F(Koecherhandrechnung, Sliding) {
    const struct {
        int lk;
        double n, rtk, rtd, h, mu;
    } faelle[] = {{11, 1837.56, 1060.92, 964.47, 70.50, 0.07},
                  {19, 1837.56, 1060.92, 964.47, 45.69, 0.05},
                  {9, 1417.56, 818.43, 744.03, 52.50, 0.07}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> v = zeile("5.8. Nachweis der Gleitsicherheit", f.lk);
        ASSERT_EQ(v.size(), 8u);
        EXPECT_NEAR(v[0], f.n, 0.01);
        EXPECT_NEAR(v[1], f.rtk, 0.01);
        EXPECT_NEAR(v[2], 1.10, 0.001);
        EXPECT_NEAR(v[4], f.rtd, 0.01);
        EXPECT_NEAR(v[6], f.h, 0.01);
        EXPECT_NEAR(v[7], f.mu, 0.005);
    }
    EXPECT_NE(finde("Gleitwiderstand ausreichend"), std::string::npos);
}

}  // namespace
