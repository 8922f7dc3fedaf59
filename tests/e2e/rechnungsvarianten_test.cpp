// Shipped examples varied where no example goes (a round column, a column at the edge, too thin
// and too thick plates, a pocket under a large horizontal load), calculated from their input files
// through the program's start-up into finished lists, and read against the hand calculation.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/modell/lastfall.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "tests/e2e/bodenrechnung.h"
#include "werkstoffe/stbmaterial.h"

namespace {

class Variante : public talp::test::Bodenrechnung {
protected:
    // Calculates examples/`ordner`/`name`.INP with the records changed by `daten` after reading.
    void rechne(const char* ordner, const char* name, const std::function<void(TALP_DATEN&)>& daten) {
        Bodenrechnung::rechne(ordner, name, nullptr, daten);
    }
    // The punching section of the list.
    std::string abschnitt() const {
        const std::size_t von = finde("Durchstanznachweis\n");
        const std::size_t bis = finde("Schubbemessung\n", von);
        return von == std::string::npos ? std::string() : text.substr(von, bis - von);
    }
    static void erwarteTexte(const std::string& d, std::initializer_list<const char8_t*> texte) {
        // The list text is UTF-8; the Greek letters have no code page 850 form.
        for (const char8_t* t : texte) {
            const std::string u(reinterpret_cast<const char*>(t));
            EXPECT_NE(d.find(u), std::string::npos) << u;
        }
    }
};

TEST_F(Variante, ARoundColumnOnACompactFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Stuetze.Querschnitt = 1;
        t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.45;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    erwarteTexte(abschnitt(),
                 {u8"Maßgebendes Lastkollektiv 8", u8"a_R = 1.07 < 3.0·d_m = 1.93 m",
                  u8"a_crit,red = min{0.5 a_R, d_m} = 0.54 m", u8"u_crit = 2·π·(d_St/2+1.5·d_m) = 7.49 m",
                  u8"u_crit,red = 2·π·(d_St/2+a_crit,red) = 4.79 m", u8"A_crit,red = 1.8248 m²", u8"κ_red = 1.00",
                  u8"σ_m = 258.62 kN/m²", u8"= 1340.14 kN", u8"v_Ed,crit = V_Ed,crit/u_crit,red = 279.86 kN/m",
                  u8"vorh A_s,x,crit = 18.10 cm²", u8"vorh A_s,y,crit = 19.23 cm²", u8"= 0.00121", u8"= 1.557",
                  u8"·d_m = 203.46 kN/m", u8"k = max{u_crit/u_crit,red, 1.2} = 1.56",
                  u8"v_Rd,ct = k·V_Rd,ct = 318.35 kN/m", u8"keine zusätzliche Bewehrung erforderlich"});
}

// A plate of 0.30 m: d_m = 0.245 m; a_R = 1.10 m > 3 d_m, not compact.
//   u_crit = 2 (0.4 + 0.4 + pi*1.5*0.245) = 3.909 m;
//   A_crit = 0.16 + 2*0.8*0.3675 + pi*0.3675^2 = 1.1723 m2;
//   V_Ed,cal = 1.05 (1748.25 - 0.5*1.1723*258.62) = 1676.50 kN (half the soil pressure inside the
//   critical perimeter, DIN 1045-1 10.5.3), v_Ed = 1676.50/3.909 = 428.87 kN/m.
//   21 of the 49 bars of 12 mm in x (and in y) lie within b_crit = 0.4 + 2*0.3675 = 1.135 m:
//   23.75 cm2 each, rho_l = 23.75/113.5/24.5 = 0.00854, kappa = 1 + (200/245)^0.5 = 1.904,
//   v_Rd,ct = 0.14 * 1.904 * (100*0.00854*25)^(1/3) * 245 = 181.13 kN/m,
//   v_Rd,max = 1.5 v_Rd,ct = 271.70 kN/m < 428.87: the plate cannot be punching-reinforced.  The
//   run itself goes through; the list and its summary say that the check failed.
TEST_F(Variante, AThinFootingFailsAtTheUpperLimitAndTheSummarySaysSo) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) { t.Platte.PlatteH = 0.30; });
    const std::string d = abschnitt();
    erwarteTexte(d,
                 {u8"Maßgebendes Lastkollektiv 8", u8"u_crit = 2·(c_x+c_y+π·1.5·d_m) = 3.91 m", u8"A_crit = 1.1723 m²",
                  u8"V_Ed,cal = β·(V_Ed - 0.5·A_crit·σ_m) = 1676.50 kN", u8"v_Ed,crit = V_Ed,crit/u_crit = 428.87 kN/m",
                  u8"vorh A_s,x,crit = 23.75 cm²", u8"= 0.00854", u8"= 1.904", u8"·d_m = 181.13 kN/m",
                  u8"v_Rd,max = 1.5·v_Rd,ct = 271.70 kN/m", u8"maximale Querkrafttragfähigkeit überschritten!",
                  u8"⇒ Nachweis gegen Durchstanzen nicht eingehalten, maximale Querkrafttragfähigkeit "
                  u8"überschritten."});
    // The row of LK 8 in the summary table: beta, V_Rd,ct/V_Ed (no longitudinal variant, A_sw n.e.).
    const std::vector<double> z = zeileAb(finde("Durchstanznachweis\n"), 8);
    ASSERT_GE(z.size(), 2u);
    EXPECT_NEAR(z[0], 1.05, 0.001);
    EXPECT_NEAR(z[1], 0.42, 0.005);
    const std::size_t s = finde("Zusammenfassung\n");
    ASSERT_NE(s, std::string::npos);
    const std::string zus = text.substr(s);
    erwarteTexte(zus, {u8"Nachweis gegen Durchstanzen nicht erbracht, maximale Querkrafttragfähigkeit überschritten.",
                       u8"Bemessung konnte nicht erfolgreich durchgeführt werden!"});
}

// A plate of 0.42 m, the longitudinal reinforcement not raised for v_Rd,ct: d_m = 0.365 m,
// u_crit = 1.6 + 2 pi*0.5475 = 5.040 m, A_crit = 0.16 + 1.6*0.5475 + pi*0.5475^2 = 1.9777 m2,
// V_Ed,cal = 1.05 (1748.25 - 0.5*1.9777*258.62) = 1567.14 kN, v_Ed = 310.94 kN/m > v_Rd,max.
//   The ratio that keeps v_Rd,max: rho_l = ((2/3*0.31094/0.365)/(0.14*1.7402))^3/2500 = 0.00507,
//   v_Rd,ct' = 0.14*1.7402*(100*0.00507*25)^(1/3)*0.365 = 0.20730 MN/m.
//   Stirrup rows (kappa_s = 0.7 for d <= 400 mm), the first at 0.5 d = 18.2 cm, then 0.75 d apart:
//   row 1: u = 1.6 + 2 pi*0.1825 = 2.747 m, v_Ed = 1567.14/2.747 = 0.5706 MN/m,
//          A_sw = (0.5706 - 0.2073)*2.747*0.365/(0.7*434.78*0.365) = 32.78 cm2,
//          min A_sw = 0.6*0.16*2.6/500 * 2.747*0.365 = 5.00 cm2;
//   row 2 at 45.6 cm: u = 1.6 + 2 pi*0.45625 = 4.467 m, v_Ed = 0.3508 MN/m,
//          A_sw = (0.3508 - 0.2073)*4.467*0.27375/(0.7*434.78*0.365) = 15.80 cm2.
TEST_F(Variante, StirrupRowsOfAThinFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Platte.PlatteH = 0.42;
        t.Platte.LaengsbewehrungZweck = 0;
    });
    erwarteTexte(abschnitt(), {u8"u_crit = 2·(c_x+c_y+π·1.5·d_m) = 5.04 m", u8"A_crit = 1.9777 m²", u8"= 1567.14 kN",
                               u8"v_Ed,crit = V_Ed,crit/u_crit = 310.94 kN/m", u8"= 0.00507",
                               u8"ρ_w,min = 0.6·ρ = 0.6·0.16·f_ctm/f_yk = 0.00050"});
    const std::size_t reihen = finde("Ermittlung einer Durchstanzbewehrung aus Bügelreihen");
    ASSERT_NE(reihen, std::string::npos) << abschnitt();
    std::size_t ende = 0;
    const std::vector<double> r1 = zeileAb(reihen, 1, &ende);
    ASSERT_GE(r1.size(), 5u);
    const double soll1[] = {18.2, 2.75, 0.5706, 32.78, 5.00};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(r1[i], soll1[i], 0.006) << i;
    const std::vector<double> r2 = zeileAb(ende, 2);
    ASSERT_GE(r2.size(), 4u);
    const double soll2[] = {45.6, 4.47, 0.3508, 15.80};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(r2[i], soll2[i], 0.006) << i;
}

// Bending (DIN 1045-1, C25/30, f_ctm = 2.6 N/mm2, BSt 500 S(A) with the rising branch to
// 525/1.15 = 456.5 N/mm2 at 25 per mille).

// POS1 with the column at the edge x = 0, its centre at x = 0.20 m.  The section of the x design
// runs through the column's centre, LK 1 = g: N = 820 kN, and the plate with its cover
// g = 0.7*25 + 0.5*18 = 26.5 kN/m2 over 6.76 m2 = 179.14 kN.  The resultant of both lies at
// x_R = (820*0.20 + 179.14*1.30)/999.14 = 0.3972 m: the joint gapes, the pressure is a triangle of
// length 3*0.3972 = 1.1917 m (the zero line of the lifting part at x = 119.2 cm) with
// sigma_max = 2*999.14/(1.1917*2.6) = 644.9 kN/m2.  Beyond the section (x > 0.20 m):
//   soil: sigma(0.20) = 644.9*(1 - 0.20/1.1917) = 536.7 kN/m2, R = 536.7*0.9917/2*2.6 = 691.9 kN at
//   0.9917/3 = 0.3306 m: 228.7 kNm; load of plate and cover 26.5*2.4*2.6 = 165.4 kN at 1.20 m:
//   198.4 kNm; M = 30.3 kNm;
//   rounded over the column's width (sections at the centre): 30.3 - 820*0.40/8 = -10.7 kNm: the
//   rounding turns the sign.
// The lifting part beyond the zero line, 2.60 - 1.1917 = 1.408 m long, carries only the surface load:
//   m = 26.5*1.408^2/2 = 26.28 kNm/m.
TEST_F(Variante, AColumnAtTheEdgeOfTheFooting) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Stuetze.StuetzeX = 0.2;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    const std::vector<double> m = zeile("Längsbewehrung in x-Richtung", 1);
    ASSERT_EQ(m.size(), 1u) << abschnittText("Längsbewehrung in x-Richtung");
    EXPECT_NEAR(m[0], -10.72, 0.05);
    const std::vector<double> a = zeile("Bewehrung infolge abhebender Plattenbereiche", 1);
    ASSERT_GE(a.size(), 6u) << abschnittText("Bewehrung infolge abhebender Plattenbereiche");
    EXPECT_NEAR(a[0], 119.2, 0.06);
    EXPECT_NEAR(a[2], 119.2, 0.06);
    EXPECT_NEAR(a[5], 26.28, 0.02);
}

// POS1 with a plate of 1.40 m (the unreinforced check switched off): the moments of the collectives
// stay below the cracking moment, M_cr = f_ctm b h^2/6 = 2600*2.6*1.96/6 = 2208.3 kNm, which
// governs.  Its design, d = 1.35 m, f_cd = 0.85*25/1.5 = 14.17 N/mm2: with eps_c = -1.55 per mille
// and the steel at 25 per mille, x = 1.35*1.55/26.55 = 0.0788 m, alpha_R = 1.55/2 - 1.55^2/12 =
// 0.5748, k_a = (8 - 1.55)/(4*(6 - 1.55)) = 0.3624, F_c = 0.5748*2.6*0.0788*14170 = 1669 kN,
// z = 1.35 - 0.3624*0.0788 = 1.3214 m, M = 2205 kNm; A_s = 1669/45.65 = 36.6 cm2, the strain at the
// bottom face (1.40 - 0.0788)/0.0788*1.55 = 25.98 per mille.  The edge distance 1.10 m is below
// d_m = 1.345 m: the punching check is left out, with no hint (the largest distance is smaller
// too).
TEST_F(Variante, AVeryThickPlateTakesTheMinimumReinforcement) {
    rechne("einzelfundament-stuetze", "POS1", [](TALP_DATEN& t) {
        t.Platte.PlatteH = 1.4;
        t.Platte.UnbewehrtPruefen = 0;
    });
    const std::string x = abschnittText("Längsbewehrung in x-Richtung");
    EXPECT_NE(x.find(cp850::toUtf8("= 2208.3 kNm")), std::string::npos) << x;
    // The list text is UTF-8; the Greek letters have no code page 850 form.
    const std::string mindest = reinterpret_cast<const char*>(
        u8"Bemessung für Mindestbemessungsmoment:  ε_o/ε_u = -1.55/25.98‰   erf A_s,u = 36.6 cm²");
    EXPECT_NE(x.find(mindest), std::string::npos) << x;
    const std::string d = abschnittText("Durchstanznachweis");
    const std::string entfaellt = reinterpret_cast<const char*>(u8"Randabstand kleiner als 1.0·d_m");
    EXPECT_NE(d.find(entfaellt), std::string::npos) << d;
    EXPECT_EQ(d.find("Hinweis"), std::string::npos) << d;
}

// POS7 (3.00 x 2.60 m, column 0.40 m) with the column's centre at x = 0.25 m, the bottom bars in y
// distributed after Heft 240: c1 = 0.05 m, c2 = 2.55 m, the symmetric width b = 2*2.55 + 0.4 = 5.5 m,
// c/b = 0.0727 (below the table: the rows 0.1 and 0.2 extended), eight strips of 0.6875 m with the
// shares 0.0673, 0.10, 0.14, 0.1927 (and mirrored).  The excess 2.5 m lies at x = 0: the first three
// strips go, the fourth keeps 0.25 m and 0.0701 of its share; the removed 0.4299 is spread by width
// over the 3.00 m: 0.0701 + 0.25/3*0.4299 = 0.106, 0.1927 + 0.6875/3*0.4299 = 0.291, then 0.239,
// 0.199, 0.166.
TEST_F(Variante, Heft240StripsOfAColumnNearTheEdge) {
    rechne("einzelfundament-heft240", "POS7", [](TALP_DATEN& t) {
        t.Stuetze.StuetzeX = 0.25;
        t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
    });
    const std::size_t y = finde("Gewählte Bewehrung in y-Richtung");
    ASSERT_NE(y, std::string::npos) << text;
    auto reihe = [&](const char* name) {
        std::vector<double> v;
        const std::size_t p = finde(name, y);
        if (p == std::string::npos) return v;
        const std::size_t a = p + 1;  // the name stands at the start of its line
        std::istringstream w(text.substr(a, text.find('\n', a) - a));
        std::string wort;
        w >> wort >> wort;  // the name and the unit
        for (double z = 0.0; w >> z;) v.push_back(z);
        return v;
    };
    const std::vector<double> breite = reihe("\nBreite "), anteil = reihe("\nVerteilung ");
    const std::vector<double> sollBreite = {25.0, 68.8, 68.8, 68.8, 68.8}, sollAnteil = {10.6, 29.1, 23.9, 19.9, 16.6};
    ASSERT_EQ(breite.size(), sollBreite.size()) << text.substr(y, 800);
    ASSERT_EQ(anteil.size(), sollAnteil.size()) << text.substr(y, 800);
    for (std::size_t i = 0; i < sollBreite.size(); ++i) {
        EXPECT_NEAR(breite[i], sollBreite[i], 0.06) << i;
        EXPECT_NEAR(anteil[i], sollAnteil[i], 0.06) << i;
    }
}

// POS3 designed after Heft 411 with a smooth pocket (0.90 m high, walls 0.25 m at the top and
// 0.30 m at the bottom, the column 0.45 m) and a wind load of H_x = 300 kN with M_y = 900 kNm in
// place of the example's wind in +x.  LK 37 = g + 1.5 w at the top of the pocket, the column's load
// alone (the pocket's weight stands below it, on the plate): N = 1150 kN, H_x = 1.5*300 = 450 kN,
// M_y = 1.1*1.5*900 = 1485 kNm.
//   e = 1485/1150 = 1.29 m, e/h_St = 2.87 >= 0.67: the large eccentricity of Heft 411,
//   B_h = 0.53 (|N| + 2 H + Z_s) with the column's steel force Z_s = 2700.75 kN of the list (its
//   tension bars 62.1 cm2 at f_yd = 43.48 kN/cm2): 0.53*(1150 + 900 + 2700.75) = 2517.9 kN,
//   B_h/2 = 1258.9 kN per wall, erf A_s,h = 1258.9/43.478 = 28.96 cm2.
//   Vertical stirrups for the moment at the plate top times f = 1.2:
//   (1485 - 0.90*450)*1.2 = 1296.0 kNm.
//   e/h_St = 2.87 > 2.5: a smooth pocket must be profiled (summary), and the embedment
//   t_erf = 1.5*0.45*35.16/25*500/420 = 1.130 m times 0.4*2.87 = 1.30 m > t = 0.85 m asks for more
//   than the minimum embedment (notes).
TEST_F(Variante, ASmoothPocketUnderALargeHorizontalLoad) {
    rechne("koecherfundament", "POS3", [](TALP_DATEN& t) {
        t.Koecher.Bemessungsmodell = 0;
        t.Koecher.Fuge = 1;
        // The wind in +x, the fourth load case: N, H_x, H_y, M_x, M_y, height.
        FuerAlleLastbildWerte(
            LASTBILD_STUETZENLAST,
            [](int index, LASTBILD_WERTE* w, void*) {
                if (index != 3) return;
                const double werte[6] = {0.0, 300.0, 0.0, 0.0, 900.0, 0.0};
                for (int i = 0; i < 6; ++i) w->Werte[i] = werte[i];
            },
            nullptr);
    });
    const std::size_t h = finde("Horizontalbügel");
    ASSERT_NE(h, std::string::npos) << text;
    // The table of the x/z plane after the column's reinforcement: Z_s, N, H_x, M_y, e, B_h, B_h/2,
    // erf A_s,h.
    const std::size_t xz = finde("Belastung in x/z-Ebene", h);
    ASSERT_NE(xz, std::string::npos);
    const std::size_t tab = finde("B_h/2", xz);
    ASSERT_NE(tab, std::string::npos);
    const std::vector<double> z = zeileAb(tab, 37);
    ASSERT_EQ(z.size(), 8u);
    const double soll[] = {2700.75, 1150.0, 450.0, 1485.0, 1.29, 2517.9, 1258.9, 28.96};
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(z[i], soll[i], 0.06) << i;
    const std::vector<double> v = zeileAb(finde("Vertikalbügel", tab), 37);
    ASSERT_GE(v.size(), 3u);
    EXPECT_NEAR(v[2], 1296.0, 0.06);
    EXPECT_NE(finde("e_s/h_St = 2.87 > 2.50"), std::string::npos);
    const std::size_t s = finde("Zusammenfassung\n");
    ASSERT_NE(s, std::string::npos);
    EXPECT_NE(finde("Exzentrizität der Stützenlast von e_s/h_St > 2.5 erfordern eine Köcherprofilierung.", s),
              std::string::npos);
    EXPECT_NE(finde("Für bezogene Exzentrizitäten > 2.5 wird in [1] gefordert, den Mindestwert der", s),
              std::string::npos);
}

// The reinforced strip footing POS5 with its wall ending 1.50 m before the end of the strip and a
// plate of 1.15 m, asked whether it may stay unreinforced (DIN 1045-1, C25/30).  Beside the wall
// the plate reaches out (2.20 - 0.30)/2 = 0.95 m, beyond the wall end 1.50 m: a = 1.50 m.
//   f_ctd = f_ctk;0.05/(1.2 gamma_c) = 0.7*2.6/(1.2*1.5) = 1.01 N/mm2; the largest mean pressure,
//   LK 16, 287.93 kN/m2, gives x = 3*0.28793/1.0111 = 0.8543, sqrt(x) = 0.9243 (EN 1992-1-1 12.9.3),
//   h_erf = max(a sqrt(x)/0.85, a) = max(1.50*0.9243/0.85, 1.50) = 163.1 cm and h_erf/h = 163.1/115
//   = 1.42 > 1: the overhang cracks, the plate must be reinforced.  (Its 0.95 m beside the wall alone
//   would need 95*0.9243/0.85 = 103.3 cm and pass.)
TEST_F(Variante, TheOverhangBeyondAWallEndDecidesWhetherTheStripMayStayUnreinforced) {
    rechne("streifenfundament-bewehrt", "POS5", [](TALP_DATEN& t) {
        t.Platte.Streifenart = 1;
        t.Stuetze.Wandabstand = 1.50;
        t.Platte.PlatteH = 1.15;
        t.Platte.UnbewehrtPruefen = 1;
    });
    const std::size_t u = finde("Überprüfung, ob Platte unbewehrt ausgeführt werden darf");
    ASSERT_NE(u, std::string::npos) << text;
    EXPECT_NE(finde("Abstand zwischen Wand und Plattenrand  a = 150.0 cm", u), std::string::npos);
    const std::vector<double> z = zeileAb(finde("h_erf/h_vorh", u), 16);
    ASSERT_EQ(z.size(), 4u);
    const double soll[] = {287.93, 1.01, 163.1, 1.42};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(z[i], soll[i], 0.006) << i;
    EXPECT_NE(finde("(h_erf/h_vorh)_max = 1.42 > 1.0", u), std::string::npos);
    EXPECT_NE(finde("Die Fundamentplatte muss bewehrt ausgeführt werden.", u), std::string::npos);
    EXPECT_NE(finde("Bemessung für Biegung", u), std::string::npos);
}

}  // namespace

namespace {

// A component saved after its calculation opens again and saves the same bytes: every shipped
// example, and a footing under the old code too thin for punching reinforcement, whose punching
// check clears the bar rows of the reinforcement choice.
struct Gespeichert {
    const char* ordner;
    const char* name;
    std::function<void(TALP_DATEN&)> daten;
};

void PrintTo(const Gespeichert& g, std::ostream* os) { *os << g.ordner << "/" << g.name; }

class NachDerRechnung : public talp::test::Bodenrechnung, public ::testing::WithParamInterface<Gespeichert> {};

TEST_P(NachDerRechnung, GespeichertOeffnetEsSichWieder) {
    const Gespeichert& g = GetParam();
    rechne(g.ordner, g.name, nullptr, g.daten);
    const std::string pfad = dir.file("gespeichert.INP");
    SetDatensatzSchreibenErlaubt(1);
    ASSERT_EQ(SpeichereDatensatz(pfad), 0);
    const std::string gespeichert = talp::test::readFile(pfad);
    ASSERT_EQ(LadeDatensatz(pfad), 0) << DatensatzLesefehler();
    const std::string wieder = dir.file("wieder.INP");
    ASSERT_EQ(SpeichereDatensatz(wieder), 0);
    // The first line that differs, with its number, in place of two whole files.
    auto zeilen = [](const std::string& t) {
        std::vector<std::string> z;
        std::istringstream in(t);
        for (std::string l; std::getline(in, l);) z.push_back(l);
        return z;
    };
    const std::vector<std::string> vorher = zeilen(gespeichert), nachher = zeilen(talp::test::readFile(wieder));
    for (std::size_t k = 0; k < std::min(vorher.size(), nachher.size()); ++k)
        ASSERT_EQ(nachher[k], vorher[k]) << "Zeile " << k + 1;
    EXPECT_EQ(nachher.size(), vorher.size());
}

INSTANTIATE_TEST_SUITE_P(Beispiele, NachDerRechnung,
                         ::testing::Values(Gespeichert{"einzelfundament-stuetze", "POS1", nullptr},
                                           Gespeichert{"streifenfundament", "POS2", nullptr},
                                           Gespeichert{"koecherfundament", "POS3", nullptr},
                                           Gespeichert{"fussplatte", "POS4", nullptr},
                                           Gespeichert{"streifenfundament-bewehrt", "POS5", nullptr},
                                           Gespeichert{"einzelfundament-grundwasser", "POS6", nullptr},
                                           Gespeichert{"einzelfundament-heft240", "POS7", nullptr},
                                           Gespeichert{"einzelfundament-stuetze", "POS1",
                                                       [](TALP_DATEN& t) {
                                                           // The old code with its own grades, as the settings sheet
                                                           // leaves them on the switch.
                                                           t.Param.NormBeton = 0;
                                                           InitSTB_MATERIAL(&t.Platte.Material, 0);
                                                           InitSTB_MATERIAL(&t.Stuetze.StuetzeMaterial, 0);
                                                           InitSTB_MATERIAL(&t.Koecher.KoecherMaterial, 0);
                                                           t.Platte.PlatteH = 0.30;
                                                       }}),
                         [](const ::testing::TestParamInfo<Gespeichert>& i) {
                             std::string n = std::string(i.param.name) + (i.param.daten ? "_DIN1045_1988_duenn" : "");
                             return n;
                         });

}  // namespace
