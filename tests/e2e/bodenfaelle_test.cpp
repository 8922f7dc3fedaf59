// Components of their own that show faults of the soil checks, built from the shipped examples
// and calculated into finished lists; the values are worked by hand in the comments.
#include <cstdio>
#include <numbers>

#include "foundation/modell/projektdaten.h"
#include "tests/e2e/bodenrechnung.h"

namespace {

using talp::test::Bodenrechnung;

// The plate record of POS1 (2.60 m x 2.60 m x 0.70 m) as a circular plate of diameter 2.60 m
// around the column at (1.30, 1.30): its outline the 32-gon through the circle, anticlockwise or
// clockwise.
std::string kreisplatte(bool linksherum) {
    std::string z = " 2  0  7.000000e-001  2.600000e+000  2.600000e+000  32 ";
    char b[64];
    for (int i = 0; i < 32; ++i) {
        const double w = (linksherum ? 1.0 : -1.0) * 2.0 * std::numbers::pi * i / 32.0;
        std::snprintf(b, sizeof b, " %e  %e ", 1.3 + 1.3 * std::cos(w), 1.3 + 1.3 * std::sin(w));
        z += b;
    }
    return z;
}

void platteErsetzen(std::vector<std::string>& zeilen, const std::string& neu) {
    for (std::string& z : zeilen)
        if (z.rfind(" 0  0  7.000000e-001  2.600000e+000  2.600000e+000  4 ", 0) == 0) {
            z = neu;
            return;
        }
    ADD_FAILURE() << "plate record of POS1 not found";
}

class Kreisfundament : public Bodenrechnung, public testing::WithParamInterface<bool> {};

// A circular footing of the outline's area: the 32-gon of circumradius 1.30 m has
// A = 16*1.30^2*sin(11.25 deg) = 5.2752 m2 (r = sqrt(A/pi) = 1.2958 m).
// Weight of plate and cover: G = 5.2752*0.7*25 + (5.2752 - 0.16)*0.5*18 = 92.32 + 46.04 = 138.35 kN.
// Collective 1 of the overturning group (g alone): N_0,k = 820 + 138.35 = 958.35 kN, centric:
// the soil pressure 958.35/5.2752 = 181.67 kN/m2 everywhere; no gaping joint.
// The table method needs about uniform sand down to twice the diameter below the base (2·2.59 =
// 5.18 m, to 6.38 m below the ground): the sand is taken 6.0 m thick (to 6.80 m), the till below.
TEST_P(Kreisfundament, GetsItsSoilPressureKernChecksTableMethodAndBearingCapacity) {
    rechne(
        "einzelfundament-stuetze", "POS1",
        [](std::vector<std::string>& z) { platteErsetzen(z, kreisplatte(GetParam())); },
        [](TALP_DATEN& t) {
            t.Boden.Regelfall = 1;  // the table method, which the shipped POS1 leaves off
            t.Boden.Profil.Schicht[1].d = 6.0;
        });
    const std::size_t kopf = finde("Kippsicherheit (GZ 1A)");
    ASSERT_NE(kopf, std::string::npos) << text;
    const std::size_t sohl = finde("Sohldruck", kopf);
    ASSERT_NE(sohl, std::string::npos);
    const std::vector<double> s = zeileAb(sohl, 1);
    ASSERT_EQ(s.size(), 3u) << text.substr(sohl, 2000);
    for (double v : s) EXPECT_NEAR(v, 181.67, 0.01);
    const std::size_t kipp = finde("Nachweis der Sicherheit gegen Kippen", kopf);
    ASSERT_LT(sohl, kipp);
    EXPECT_EQ(text.substr(sohl, kipp - sohl).find("n.e."), std::string::npos) << text.substr(sohl, kipp - sohl);
    EXPECT_EQ(text.find("???"), std::string::npos);
    // The kern check with its verdict, and so the table method and the bearing capacity.
    EXPECT_NE(finde("(e/r)_max", kopf), std::string::npos) << text.substr(kopf, 4000);
    EXPECT_NE(finde("in der 2. Kernfläche", kopf), std::string::npos);
    EXPECT_EQ(finde("Nachweis der zulässigen Ausmitte nicht erbracht"), std::string::npos);
    EXPECT_NE(finde("Der aufnehmbare Sohldruck wird eingehalten."), std::string::npos);
    EXPECT_NE(finde("Grundbruchwiderstand ausreichend"), std::string::npos);
    const std::vector<double> k = zeile("Nachweis der Sicherheit gegen Kippen", 1);
    ASSERT_GE(k.size(), 1u);
    EXPECT_NEAR(k[0], 958.35, 0.01);
}

// Bending of the circular footing in the section through the column centre x = 1.30 m.  The half
// 32-gon beyond the section (vertices at the angles i*11.25 deg, i = -8 .. 8, circumradius R =
// 1.30 m) has the first moment about its diameter S = R³ sin(11.25°)/3 * sum cos(i*11.25°) =
// 1.4506 m³ (the circle's 2/3 r³ = 1.4506 with r = 1.2958 m); the plate's own weight does not bend
// it, and the moment is rounded under the column by N*0.40/8.
//   LK 1 (g, 820 kN): 820/5.2752*1.4506 - 41.00 = 225.48 - 41.00 = 184.48 kNm;
//   LK 2 (1.35 g, 1107 kN): 304.40 - 55.35 = 249.05 kNm;
//   LK 3 (g + 1.5 q, 1390 kN, M_y = 41.25 kNm): the linear part of the pressure M_y*x/I carries
//   half the moment into each half, 382.22 + 41.25/2 - 69.50 = 333.35 kNm.
TEST_P(Kreisfundament, BendsInTheSectionThroughTheCircle) {
    rechne("einzelfundament-stuetze", "POS1",
           [](std::vector<std::string>& z) { platteErsetzen(z, kreisplatte(GetParam())); });
    const double soll[] = {184.48, 249.05, 333.35};
    for (int lk = 1; lk <= 3; ++lk) {
        const std::vector<double> m = zeile("3.3.1. Längsbewehrung in x-Richtung", lk);
        ASSERT_EQ(m.size(), 1u) << lk;
        EXPECT_NEAR(m[0], soll[lk - 1], 0.006) << lk;
        const std::vector<double> my = zeile("3.3.2. Längsbewehrung in y-Richtung", lk);
        ASSERT_EQ(my.size(), 1u) << lk;
        if (lk < 3) {
            EXPECT_NEAR(my[0], soll[lk - 1], 0.006) << lk;  // centric: the same about y
        }
    }
}

// The bearing capacity of the same circular footing under three eccentric collectives (DIN 4017,
// effective base of a circle): A' is the circle's overlap with its mirror about the line at e,
//   A' = 2 r² arccos(e/r) - 2 e sqrt(r² - e²),  r = 1.295825 m (πr² = 5.275242 m²).
// The moments about the base: M_0,y = M_y - H_x·d (d = 0.70 m).
//   LK 3 = Lf1 + Lf2:        N = 958.354 + 380 = 1338.354 kN, M = 25.00 kNm,
//                            e = 0.018680 m, A' = 5.178 m² (centres only e apart: 5.227);
//   LK 9 = Lf1 + Lf4:        N = 958.354 kN, M = 42 - 18·0.70 = 29.40 kNm,
//                            e = 0.030678 m, A' = 5.116 m² (5.196);
//   LK 11 = Lf1 + Lf2 + Lf4: N = 1338.354 kN, M = 54.40 kNm,
//                            e = 0.040647 m, A' = 5.065 m² (5.170).
// The formula takes the rectangle of the same area with the lens's proportions,
// a'/b' = chord/width = sqrt((r + e)/(r - e)) = rho, a' = sqrt(A'·rho), b' = sqrt(A'/rho):
//   LK 3: rho = 1.014521, a' = 2.29 m, b' = 2.26 m;  LK 9: rho = 1.023961, a' = 2.29 m,
//   b' = 2.24 m;  LK 11: rho = 1.031875, a' = 2.29 m, b' = 2.22 m (the lens's width 2 (r - e)
//   would be 2.55, 2.53 and 2.51 m).
TEST_P(Kreisfundament, BearingCapacityTakesTheEffectiveBaseAboutTheResultant) {
    rechne("einzelfundament-stuetze", "POS1",
           [](std::vector<std::string>& z) { platteErsetzen(z, kreisplatte(GetParam())); });
    const std::size_t ab = finde("Belastung und Ersatzabmessungen", finde("Nachweis der Grundbruchsicherheit"));
    ASSERT_NE(ab, std::string::npos) << text;
    struct Fall {
        int lk;
        double N, M, A, a, b;
    };
    for (const Fall& f : {Fall{3, 1338.354, 25.00, 5.178, 2.29, 2.26}, Fall{9, 958.354, 29.40, 5.116, 2.29, 2.24},
                          Fall{11, 1338.354, 54.40, 5.065, 2.29, 2.22}}) {
        const std::vector<double> z = zeileAb(text.find('\n', ab), f.lk);
        ASSERT_EQ(z.size(), 6u) << "LK " << f.lk << text.substr(ab, 3000);
        EXPECT_NEAR(z[0], f.N, 0.006) << "LK " << f.lk;
        EXPECT_NEAR(z[2], f.M, 0.005) << "LK " << f.lk;
        EXPECT_NEAR(z[3], f.A, 0.0006) << "LK " << f.lk;
        EXPECT_NEAR(z[4], f.a, 0.006) << "LK " << f.lk;
        EXPECT_NEAR(z[5], f.b, 0.006) << "LK " << f.lk;
    }
}

INSTANTIATE_TEST_SUITE_P(Umlaufsinn, Kreisfundament, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) { return i.param ? "linksherum" : "rechtsherum"; });

// The collective g + w(+y) of the overturning and of the settlement group (their factorisation
// tables: Lf1 + Lf4).
constexpr int kWindPlusY = 5;
constexpr int kSetzungWindPlusY = 5;

// The single footing in the ground water POS6: plate 2.80 m x 2.80 m x 0.70 m, column 0.45 m x
// 0.45 m in the middle, embedment t = 1.50 m, water 0.60 m below ground (the plate lies in the
// water), soil cover 0.80 m: 0.60 m of fill at 18 and 0.20 m at 10 kN/m3, mean 16.0 kN/m3.
// Loads: g N 980; q N 410, M_y 30; s N 85; wind +y H_y 22, M_x -48 (and -y the opposite).
class Grundwasserfundament : public Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("einzelfundament-grundwasser", "POS6");
    }
};

// The plate's design sections are as wide as the column.
// The buoyancy N_a = A·gamma_w·h = 7.84·10·0.70 = 54.88 kN (the plate 0.70 m high lies wholly in
// the water) is written with the water's unit weight gamma_w and closes with the legend of its
// symbols; the overturning check, which uses neither h nor gamma_w, does not name them.
TEST_F(Grundwasserfundament, TheBuoyancyExplainsItsSymbolsWhereItIsWritten) {
    auto u = [](const char8_t* t) { return std::string(reinterpret_cast<const char*>(t)); };
    const std::size_t auftrieb = text.find(u(u8"Auftriebskraft: N_a = A·γ_w·h = 54.88 kN"));
    ASSERT_NE(auftrieb, std::string::npos) << text.substr(0, 4000);
    const std::size_t danach = text.find('\n', auftrieb) + 1;
    const std::string legende = text.substr(danach, text.find('\n', danach) - danach);
    const std::string hoehe = u(u8"h - Höhe des Gründungskörpers"), wasser = u(u8"γ_w - Wichte Wasser (10.0 kN/m³)");
    const std::string rhoW = u(u8"ρ_w"), rhoAuftrieb = u(u8"A·ρ·h");
    EXPECT_NE(legende.find(hoehe), std::string::npos) << legende;
    EXPECT_NE(legende.find(wasser), std::string::npos) << legende;
    const std::string kippen = abschnittText("4.4. Nachweis der Sicherheit gegen Kippen");
    ASSERT_FALSE(kippen.empty());
    EXPECT_EQ(kippen.find("Wichte Wasser"), std::string::npos) << kippen;
    EXPECT_EQ(kippen.find(hoehe), std::string::npos) << kippen;
    EXPECT_EQ(text.find(rhoW), std::string::npos);
    EXPECT_EQ(text.find(rhoAuftrieb), std::string::npos);
}

TEST_F(Grundwasserfundament, DesignSectionsAsWideAsTheColumn) {
    const TALP_DATEN& t = Talp();
    ASSERT_FALSE(t.Platte.Schnitte.empty());
    for (const BIEGESCHNITT& s : t.Platte.Schnitte) EXPECT_DOUBLE_EQ(s.Breite, t.Stuetze.StuetzeBx);
    EXPECT_DOUBLE_EQ(t.Stuetze.StuetzeBx, 0.45);
}

// Both soil-pressure tables number the corners as the settlement check sums its shares: 1 at
// (x min, y min), 2 at (x max, y min), 3 at (x max, y max), 4 at (x min, y max); a moment M_x < 0
// (wind +y) presses the edge y min, corners 1 and 2, and settles it more (s_1, s_2: s_m - s_y with
// s_y < 0).
// Plate design, LK 9 = g + 0.6*1.5 w(+y): N = 980 kN, H_y = 19.80 kN, M_x = 1.1*0.9*(-48) =
//   -47.52 kNm, at the base M_x = -47.52 + 19.80*0.70 = -33.66 kNm; with the plate's surface load
//   g = 0.7*25 + 0.8*16.0 = 30.30 kN/m2 over the whole base and no buoyancy:
//   sigma_5 = 980/7.84 + 30.30 = 155.30, W = 2.8^3/6 = 3.6587 m3, 33.66/3.6587 = 9.20:
//   sigma_1 = sigma_2 = 164.50, sigma_3 = sigma_4 = 146.10 kN/m2.
// Soil checks, g + w(+y): weight G = 7.84*0.7*25 + (7.84 - 0.2025)*0.8*16.0 = 137.20 + 97.76 =
//   234.96 kN, buoyancy N_a = 7.84*0.7*10 = 54.88 kN: N_0 = 980 + 180.08 = 1160.08 kN, sigma_5 =
//   147.97, M_x = -48 + 22*0.7 = -32.60 kNm, 32.60/3.6587 = 8.91: sigma_1 = sigma_2 = 156.88,
//   sigma_3 = sigma_4 = 139.06 kN/m2.
TEST_F(Grundwasserfundament, SoilPressureTablesNumberTheCornersAsTheSettlement) {
    const std::vector<double> p = zeile("3.2. Sohldruck", 9);
    ASSERT_EQ(p.size(), 5u);
    EXPECT_NEAR(p[0], 164.50, 0.01);
    EXPECT_NEAR(p[1], 164.50, 0.01);
    EXPECT_NEAR(p[2], 146.10, 0.01);
    EXPECT_NEAR(p[3], 146.10, 0.01);
    EXPECT_NEAR(p[4], 155.30, 0.01);
    const std::string plattenTabelle = abschnittText("3.2. Sohldruck");
    EXPECT_NE(plattenTabelle.find(cp850::toUtf8("g = 30.30 kN/m²")), std::string::npos) << plattenTabelle;
    EXPECT_NE(plattenTabelle.find("ohne Auftrieb"), std::string::npos) << plattenTabelle;

    const std::size_t kopf = finde("Kippsicherheit (GZ 1A)");
    ASSERT_NE(kopf, std::string::npos);
    const std::size_t sohl = finde("Sohldruck", kopf);
    const std::size_t kipp = finde("Nachweis der Sicherheit gegen Kippen", kopf);
    ASSERT_LT(sohl, kipp);
    const std::string boden = text.substr(sohl, kipp - sohl);
    EXPECT_NE(boden.find("mit Auftrieb N_a = 54.88 kN"), std::string::npos) << boden;
    EXPECT_NE(boden.find(cp850::toUtf8("neben der Stütze G = 234.96 kN")), std::string::npos) << boden;
    const std::vector<double> s = zeileAb(sohl, kWindPlusY);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_NEAR(s[0], 156.88, 0.01);
    EXPECT_NEAR(s[1], 156.88, 0.01);
    EXPECT_NEAR(s[2], 139.06, 0.01);
    EXPECT_NEAR(s[3], 139.06, 0.01);
    EXPECT_NEAR(s[4], 147.97, 0.01);

    // The settlement of the same loads: the edge y min (s_1, s_2) settles more.
    const std::vector<double> z = zeile("Resultierende Setzungen und Schiefstellung je LK", kSetzungWindPlusY);
    ASSERT_EQ(z.size(), 8u);
    EXPECT_GT(z[0], z[2]);
    EXPECT_DOUBLE_EQ(z[0], z[1]);
    EXPECT_DOUBLE_EQ(z[2], z[3]);
}

// Overturning of POS6 (b_x = b_y = 2.80 m), the squared ratios to three significant digits
// (two decimals showed 0.00 in every row).  N_0,k = 980 + 234.96 - 54.88 = 1160.08 kN for g + w(+y),
// M_0,x = -48 + 22·0.70 = -32.60 kNm:
//   e_y = 32.60/1160.08 = 0.028102 m, (e_y/b_y)² = (0.028102/2.80)² = 0.000101.
// The governing g + q + w(+y): N = 1160.08 + 410 = 1570.08 kN, M_0,y = 30 kNm:
//   (30/1570.08/2.80)² + (32.60/1570.08/2.80)² = 0.0000466 + 0.0000550 = 0.000102 <= 1/9.
TEST_F(Grundwasserfundament, OverturningShowsTheSquaredRatiosWithThreeDigits) {
    const std::size_t kipp = finde("Nachweis der Sicherheit gegen Kippen", finde("Kippsicherheit (GZ 1A)"));
    ASSERT_NE(kipp, std::string::npos);
    const std::vector<double> z = zeileAb(kipp, kWindPlusY);
    ASSERT_EQ(z.size(), 6u) << text.substr(kipp, 2000);
    EXPECT_NEAR(z[0], 1160.08, 0.005);
    EXPECT_NEAR(z[1], -32.60, 0.005);
    EXPECT_NEAR(z[5], 0.000101, 5e-7);
    EXPECT_NE(finde("((e_x/b_x)² + (e_y/b_y)²)_max = 0.000102 < 1/9", kipp), std::string::npos)
        << text.substr(kipp, 2000);
}

// A UTF-8 text of the source (signs the execution character set lacks) as the list's text has it.
std::string utf8(const char8_t* t) { return reinterpret_cast<const char*>(t); }

// POS6 under a column that pulls: the permanent column load g reduced to N = 100 kN and the wind
// +y given a variable tension N = -300 kN (H_y 22, M_x -48 as before).  Weight and buoyancy as in
// POS6: G = 234.96 kN, N_a = 54.88 kN.
class ZugstuetzeImGrundwasser : public Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("einzelfundament-grundwasser", "POS6", [](std::vector<std::string>& z) {
            int n = 0;
            for (std::string& l : z) {
                if (l.rfind("6 980.0000 0.0000", 0) == 0) l = "6 100.0000 0.0000 0.0000 0.0000 0.0000 0.0000", ++n;
                if (l.rfind("6 0.0000 0.0000 22.0000 -48.0000", 0) == 0)
                    l = "6 -300.0000 0.0000 22.0000 -48.0000 0.0000 0.0000", ++n;
            }
            ASSERT_EQ(n, 2);
        });
    }
};

// Safety against lifting off with design values (DIN 1054 (1.05), GZ 1A, the project's factors
// of Tab. 2 as the list gives them: gamma_G,stb = 0.95, gamma_G,dst = 1.05, gamma_Q,dst = 1.50),
// collective g + w(+y) of the overturning group (LK 5):
//   G_stb,k = G + g = 234.96 + 100 = 334.96 kN,  G_dst,k = N_a = 54.88 kN,  Q_dst,k = 300 kN;
//   G_stb,d = 0.95·334.96 = 318.21 kN < E_dst,d = 1.05·54.88 + 1.50·300 = 57.62 + 450 = 507.62 kN,
//   mu = 507.62/318.21 = 1.60: the footing lifts off, and the summary says so.
// g alone (LK 1): E_dst,d = 57.62 kN, mu = 57.62/318.21 = 0.18.
TEST_F(ZugstuetzeImGrundwasser, LiftingOffIsCheckedWithDesignValuesAndReachesTheSummary) {
    const std::size_t ab = finde("Nachweis der Sicherheit gegen Abheben");
    ASSERT_NE(ab, std::string::npos) << text;
    const std::vector<double> g = zeileAb(ab, 1), w = zeileAb(ab, kWindPlusY);
    ASSERT_EQ(g.size(), 6u) << text.substr(ab, 3000);
    ASSERT_EQ(w.size(), 6u);
    EXPECT_NEAR(w[0], 334.96, 0.005);
    EXPECT_NEAR(w[1], 54.88, 0.005);
    EXPECT_NEAR(w[2], 300.00, 0.005);
    EXPECT_NEAR(w[3], 318.21, 0.005);
    EXPECT_NEAR(w[4], 507.62, 0.005);
    EXPECT_NEAR(w[5], 1.60, 0.005);
    EXPECT_NEAR(g[4], 57.62, 0.005);
    EXPECT_NEAR(g[5], 0.18, 0.005);
    const std::string urteil = utf8(u8"μ_max = 1.60 > 1.0  ⇒ Das Fundament hebt ab");
    EXPECT_NE(text.find(urteil, ab), std::string::npos) << text.substr(ab, 3000);
    const std::size_t zus = finde("Zusammenfassung", ab);
    ASSERT_NE(zus, std::string::npos);
    EXPECT_NE(finde("Das Fundament hebt ab: die Sicherheit gegen Abheben (GZ 1A) ist nicht gegeben.", zus),
              std::string::npos)
        << text.substr(zus);
}

// The bearing check of the same footing: LK 9 = g + 1.5·w(+y) has the design normal force
// N_d = (G - N_a)·1.0 + 100 - 1.5·300 = 180.08 - 350 = -169.92 kN <= 0: the footing lifts off, the
// check fails with that line (no "ausreichend"), and so does the summary.
TEST_F(ZugstuetzeImGrundwasser, BearingCheckFailsWhereTheDesignNormalForceLiftsTheFootingOff) {
    const std::size_t gb = finde("Nachweis der Grundbruchsicherheit");
    ASSERT_NE(gb, std::string::npos) << text;
    const std::size_t bruch = finde("Bruch- und zulässige Last", gb);
    const std::vector<double> z = zeileAb(text.find('\n', bruch), 9);
    ASSERT_GE(z.size(), 4u) << text.substr(bruch, 3000);
    EXPECT_NEAR(z[3], -169.92, 0.005);
    const std::size_t ende = finde("Gleiten", bruch);
    const std::string block = text.substr(bruch, ende - bruch);
    const std::string grund = utf8(u8"Im Lastkollektiv 9 hebt das Fundament ab (N_d ≤ 0)!");
    const std::string urteil = utf8(u8"⇒ Das Fundament hebt ab");
    const std::string zusammen =
        utf8(u8"Das Fundament hebt ab: Bemessungswert der Normalkraft in der Sohlfuge N_d ≤ 0 (Grundbruch).");
    EXPECT_NE(block.find(grund), std::string::npos) << block;
    EXPECT_NE(block.find(urteil), std::string::npos);
    EXPECT_EQ(block.find("ausreichend"), std::string::npos);
    EXPECT_NE(text.find(zusammen, finde("Zusammenfassung")), std::string::npos);
}

// The settlement of g + w(+y) (LK 5 of its group): N_0,k = 100 + 180.08 - 300 = -19.92 kN, the
// footing lifts off: no settlement is given (n.e.) and the check says why; it does not say
// "eingehalten".
TEST_F(ZugstuetzeImGrundwasser, SettlementOfACollectiveThatLiftsOffIsNotDetermined) {
    const std::size_t s = finde("Resultierende Setzungen und Schiefstellung je LK");
    ASSERT_NE(s, std::string::npos) << text;
    const std::size_t zeile5 = text.find("\n  5 ", s);
    ASSERT_NE(zeile5, std::string::npos);
    EXPECT_NE(text.substr(zeile5, text.find('\n', zeile5 + 1) - zeile5).find("n.e."), std::string::npos);
    const std::string rest = text.substr(s, finde("Zusammenfassung") - s);
    EXPECT_NE(rest.find("Im Lastkollektiv 5 hebt das Fundament ab"), std::string::npos) << rest;
    EXPECT_EQ(rest.find("eingehalten"), std::string::npos) << rest;
}

// The single footing POS1 (2.60 m × 2.60 m, base at t = 1.20 m) with the table method for
// non-cohesive soil: its tables hold for about uniform non-cohesive ground down to twice the
// foundation width below the base, 2·2.60 = 5.20 m (DIN 1054 (1.05) 7.7.1, Anhang A), that is
// down to 6.40 m below the ground.  POS1's profile: fill 0 .. 0.80 m, medium dense sand
// (phi 32.5°, E_m 60 MN/m²) 0.80 .. 3.80 m, stiff till (cohesive) below.
//   - as shipped, the till from 3.80 m (2.60 m below the base) lies within: of another kind;
//   - a soft clay (phi 20°, c 8 kN/m², E_m 4 MN/m², 1.5 m) from 0.5 m below the base, in the sand:
//     of another kind and clearly weaker (20° < 32.5° - 5°, 4 < 60/2), 0.50 .. 2.00 m below;
//   - the sand 6.0 m thick (down to 6.80 m, the till 5.60 m below the base): uniform, the table
//     is read and the check is made.
// Where the tables do not hold the check is not made, and the summary says so.
class RegelfallSchichten : public Bodenrechnung, public testing::WithParamInterface<int> {};

TEST_P(RegelfallSchichten, TableMethodOnlyOnUniformGroundDownToTwiceTheWidth) {
    const int fall = GetParam();
    rechne("einzelfundament-stuetze", "POS1", nullptr, [fall](TALP_DATEN& t) {
        t.Boden.Regelfall = 1;  // the shipped POS1 leaves the table method off for this reason
        BODEN_PROFIL& p = t.Boden.Profil;
        ASSERT_EQ(p.Anzahl, 3);
        if (fall == 1) {
            BODEN_SCHICHT ton = p.Schicht[1];
            ton.Typ = 1;
            ton.Name = "Ton, weich";
            ton.d = 1.5;
            ton.Phi = 20.0;
            ton.c = 8.0;
            ton.EmO = ton.EmU = 4000.0;
            BODEN_SCHICHT unten = p.Schicht[1];
            p.Schicht[1].d = 0.9;  // 0.80 .. 1.70 m
            unten.d = 0.6;         // 3.20 .. 3.80 m
            p.Schicht.insert(p.Schicht.begin() + 2, {ton, unten});
            p.Anzahl = 5;
        } else {
            p.Schicht[1].d = fall == 0 ? 3.0 : 6.0;
        }
    });
    const std::string a = abschnittText("4.6. Ermittlung des aufnehmbaren Sohldruckes");
    ASSERT_FALSE(a.empty()) << text;
    const std::size_t zus = finde("Zusammenfassung");
    ASSERT_NE(zus, std::string::npos);
    const std::string z = text.substr(zus);
    const std::string nicht = utf8(u8"Die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben.");
    const char8_t* const schicht[] = {
        u8"Schicht 3 ab 2.60 m unter der Sohle: bindiger Boden",
        u8"Schicht 3 von 0.50 m bis 2.00 m unter der Sohle: bindiger Boden, φ_cal = 20.0° "
        u8"gegenüber 32.5° an der Sohle, E_m = 4.0 gegenüber 60.0 MN/m² an der Sohle"};
    if (fall < 2) {
        EXPECT_NE(a.find(utf8(u8"bis 5.20 m unter der Sohle")), std::string::npos) << a;
        EXPECT_NE(a.find(utf8(schicht[fall])), std::string::npos) << a;
        EXPECT_EQ(a.find("eingehalten"), std::string::npos) << a;
        EXPECT_NE(z.find(nicht), std::string::npos) << z;
        EXPECT_EQ(z.find(utf8(u8"Alle geführten Nachweise")), std::string::npos) << z;
    } else {
        EXPECT_EQ(a.find(utf8(u8"unter der Sohle:")), std::string::npos) << a;
        EXPECT_NE(a.find(utf8(u8"Der aufnehmbare Sohldruck wird eingehalten.")), std::string::npos) << a;
        EXPECT_EQ(z.find(nicht), std::string::npos) << z;
    }
}

INSTANTIATE_TEST_SUITE_P(Profil, RegelfallSchichten, testing::Values(0, 1, 2),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(i.param == 0   ? "Mergel_innerhalb"
                                                : i.param == 1 ? "weicher_Ton_innerhalb"
                                                               : "gleichfoermig");
                         });

}  // namespace
