// The strip footing POS2 of the examples, calculated from its input file into a finished list, and
// the numbers a checking engineer recomputes first compared with his hand calculation (DIN 1054
// (1.05) with DIN 4017 and the partial factors of LF 1: gamma_G = 1.35 or 1.0 where favourable,
// gamma_Q = 1.5, psi_0 = 0.7 (Kat. A), 0.5 (snow), 0.6 (wind)).
//
// POS2: strip b = 1.00 m, h = 0.50 m of C25/30 under a wall of 0.24 m in the middle, embedment
// t = 0.80 m, soil cover h_A = 0.80 - 0.50 = 0.30 m of fill (18 kN/m3), groundwater 3.50 m below
// ground.  Layers: fill 0.8 m (18 kN/m3, phi 27.5), sand 3.0 m (19/11 kN/m3, phi 32.5), till.
// Loads per metre: g n 145; q n 60; s n 18; wind h_y 6, m_x 9 (at the top of the plate).
//
// Weight of plate and cover per metre: g = 1.0*0.5*25 + 0.30*18*(1.0 - 0.24) = 12.50 + 4.10
// = 16.604 kN/m.  The wind's moment at the base: m = 9 + 6*0.50 = 12 kNm/m.
#include "tests/e2e/bodenrechnung.h"

namespace {

class Streifenhandrechnung : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("streifenfundament", "POS2");
    }
};

// Design loads of the plate (collectives of the concrete design, 10 % more moment for second
// order effects):
//   LK 16 = 1.35 g + 1.5 q + 0.5*1.5 s + 0.6*1.5 w: n = 195.75 + 90 + 13.5 = 299.25 kN/m,
//           h = 0.9*6 = 5.40 kN/m, m = 1.1*0.9*9 = 8.91 kNm/m;
//   LK 38 = 1.35 g + 0.7*1.5 q + 0.5*1.5 s + 1.5 w: n = 195.75 + 63 + 13.5 = 272.25 kN/m,
//           h = 9.00 kN/m, m = 1.1*1.5*9 = 14.85 kNm/m.
// The unreinforced plate: a = (1.00 - 0.24)/2 = 0.38 m, the mean soil pressure of the design
//   loads sigma_Bm = n/b = 299.25 kN/m2 in LK 16.
TEST_F(Streifenhandrechnung, DesignLoadsOfThePlate) {
    const struct {
        int lk;
        double n, h, m;
    } faelle[] = {{16, 299.25, 5.40, 8.91}, {38, 272.25, 9.00, 14.85}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> v = zeile("3.1.2. Wandlast", f.lk);
        ASSERT_EQ(v.size(), 3u);
        EXPECT_NEAR(v[0], f.n, 0.005);
        EXPECT_NEAR(v[1], f.h, 0.005);
        EXPECT_NEAR(v[2], f.m, 0.005);
    }
    EXPECT_NE(finde("Abstand zwischen Wand und Plattenrand  a = 38.0 cm"), std::string::npos);
    const std::vector<double> u = zeile("3.2.1. Erforderliche Fundamenthöhe", 16);
    ASSERT_GE(u.size(), 1u);
    EXPECT_NEAR(u[0], 299.25, 0.005);
}

// Overturning and its soil pressures under the characteristic loads of g + q + s + w:
//   n_0,k = 145 + 60 + 18 + 16.604 = 239.60 kN/m, m_0,k = 12 kNm/m, e = 12/239.604 = 0.050 m,
//   e/b = 0.05 <= 1/3; sigma = 239.60 -+ 6*12/1.0^2 = 167.60 / 311.60 kN/m2, at the centre 239.60.
TEST_F(Streifenhandrechnung, OverturningUnderCharacteristicLoads) {
    const std::size_t kopf = finde("Kippsicherheit (GZ 1A)");
    ASSERT_NE(kopf, std::string::npos);
    const std::size_t sohl = finde("Sohldruck", kopf);
    ASSERT_NE(sohl, std::string::npos);
    const std::vector<double> s = zeileAb(sohl, 8);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_NEAR(s[0], 167.60, 0.01);
    EXPECT_NEAR(s[1], 311.60, 0.01);
    EXPECT_NEAR(s[2], 239.60, 0.01);
    const std::vector<double> k = zeile("Nachweis der Sicherheit gegen Kippen", 8);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_NEAR(k[0], 239.60, 0.01);
    EXPECT_NEAR(k[1], 12.00, 0.005);
    EXPECT_NEAR(k[3], 0.05, 0.005);
    // The check lists no design values: no collective carries the 1.35 of the permanent load.
    const std::string kippen = abschnittText("Nachweis der Sicherheit gegen Kippen");
    EXPECT_EQ(kippen.find("315.85"), std::string::npos) << kippen;
}

// Admissible soil pressure by the table method (DIN 1054:2005 A.6, non-cohesive soil, structure
// sensitive to settlement), collective 8 (g + q + s + w):
//   b' = 1.0 - 2*0.0501 = 0.900 m; table A.2 at t = 0.8, b' = 0.9 (bilinear):
//   t = 0.5: 200 + 100*0.8 = 280, t = 1.0: 270 + 100*0.8 = 350, so 280 + 0.6*70 = 322.0 kN/m2;
//   table A.1 gives the same there, reduced for the inclination by (1 - H/V)^2 =
//   (1 - 6/239.604)^2 = 0.9505 to 306.0; the smaller governs: sigma_0,zul = 306.0 kN/m2,
//   sigma_0,vorh = 239.604/0.8998 = 266.3 kN/m2, mu = 0.87.
TEST_F(Streifenhandrechnung, AdmissibleSoilPressure) {
    const std::vector<double> a = zeile("Ermittlung des aufnehmbaren Sohldruckes", 8);
    ASSERT_EQ(a.size(), 5u);
    EXPECT_NEAR(a[2], 0.90, 0.005);
    EXPECT_NEAR(a[3], 322.0, 0.1);
    EXPECT_NEAR(a[4], 0.95, 0.005);
    std::size_t ende = std::string::npos;
    ASSERT_EQ(zeileAb(finde("Ermittlung des aufnehmbaren Sohldruckes"), 8, &ende).size(), 5u);
    const std::vector<double> b = zeileAb(ende, 8);
    ASSERT_EQ(b.size(), 3u);
    EXPECT_NEAR(b[0], 306.0, 0.1);
    EXPECT_NEAR(b[1], 266.3, 0.1);
    EXPECT_NEAR(b[2], 0.87, 0.005);
}

// Bearing capacity (DIN 4017), vertical collectives, b' = 1.00 m: below the base the sand
// (phi 32.5, c = 0; the failure body reaches d_s = 1.71 m, within the sand, above the water):
// DIN 4017 (2006) at phi 32.5: N_d0 = tan²(61.25°)·e^(pi·tan 32.5°) = 24.585, N_b0 = 23.585·tan 32.5°
// = 15.025; strip: all shape factors 1; gamma_1 = 18 (fill), gamma_2 = 19:
//   R_n,k = b'*(gamma_2*b'*N_b0 + gamma_1*t*N_d0) = 1.0*(19*1.0*15.025 + 18*0.8*24.585) = 285.48 +
//         354.02 = 639.49 kN/m, R_n,d = 639.49/1.4 = 456.78 kN/m (the 1979 table's 15 and 25 gave
//         645.0 kN/m).
// The weight of plate and cover is permanent load of each collective's own combination:
//   LK 1 (g, favourable 1.0):        N_d = 145 + 16.604 = 161.60 kN/m, mu = 0.35;
//   LK 2 (1.35 g):                   N_d = 1.35*161.604 = 218.17 kN/m, mu = 0.48;
//   LK 7 (g + 1.5 (q + s)):          N_d = 161.604 + 1.5*78 = 278.60 kN/m, mu = 0.61;
//   LK 8 (1.35 g + 1.5 (q + s)):     N_d = 218.165 + 117 = 335.17 kN/m, mu = 0.73.
TEST_F(Streifenhandrechnung, BearingCapacity) {
    const struct {
        int lk;
        double nd, mu;
    } faelle[] = {{1, 161.604, 0.35}, {2, 218.165, 0.48}, {7, 278.604, 0.61}, {8, 335.165, 0.73}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> v = zeile("Bruch- und zulässige Last", f.lk);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0], 639.49, 0.01);
        EXPECT_NEAR(v[1], 1.40, 0.001);
        EXPECT_NEAR(v[2], 456.78, 0.01);
        EXPECT_NEAR(v[3], f.nd, 0.01);
        EXPECT_NEAR(v[4], f.mu, 0.005);
    }
    // With the wind, LK 16 (1.35 g + 1.5 (q + s + w)): b' = 1 - 2*12/239.604 = 0.90 m.
    const std::vector<double> e = zeile("Belastung und Ersatzabmessungen", 16);
    ASSERT_EQ(e.size(), 4u);
    EXPECT_NEAR(e[0], 239.60, 0.01);
    EXPECT_NEAR(e[2], 0.90, 0.005);
    EXPECT_NEAR(e[3], 6.00, 0.005);
}

// Bearing capacity with the wind's horizontal load across the strip (characteristic H and V of the
// collective, c = 0, so the loads scaled to the failure state keep their inclination H/V).  The
// inclination factors of DIN 4017 (2006), Tab. 3, for a strip loaded across its width (m = 2):
// i_d = (1 - H/V)^2, i_b = (1 - H/V)^3; N_d0 = 24.585, N_b0 = 15.025.
//   LK 9  (g + 1.5 w):               V = 161.604 kN/m, H = 6, M = 12 kNm/m,
//         b' = 1 - 2*12/161.604 = 0.85149 m, H/V = 0.037128,
//         i_d = 0.962872^2 = 0.92712, i_b = 0.962872^3 = 0.89270,
//         R_n,k = b'*(19*b'*15.025*i_b + 18*0.8*24.585*i_d) = 184.77 + 279.47 = 464.24 kN/m,
//         R_n,d = 464.24/1.4 = 331.60 kN/m, N_d = 161.604 (g favourable), mu = 0.49;
//   LK 16 (1.35 g + 1.5 (q + s + w)): V = 239.604, b' = 0.89983 m, H/V = 0.025041,
//         i_d = 0.974959^2 = 0.95054, i_b = 0.92674,
//         R_n,k = 214.22 + 302.80 = 517.02 kN/m, R_n,d = 369.30 kN/m, N_d = 335.165 kN/m,
//         mu = 0.91 (the governing collective).
// The 1979 form i_d = (1 - 0.7 H/V)^3 with the table's 15 and 25 gave 467.71 and 521.06 kN/m.
TEST_F(Streifenhandrechnung, BearingCapacityUnderTheInclinedLoad) {
    const struct {
        int lk;
        double ib, id, rnk, rnd, nd, mu;
    } faelle[] = {{9, 0.89270, 0.92712, 464.24, 331.60, 161.604, 0.49},
                  {16, 0.92674, 0.95054, 517.02, 369.30, 335.165, 0.91}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> i = zeile("Tragfähigkeits-, Form-, Lastneigungs- und Tiefenbeiwerte", f.lk);
        ASSERT_EQ(i.size(), 6u);  // N_b0, N_d0, nu_b, nu_d, i_b, i_d (no cohesion: no c columns)
        EXPECT_NEAR(i[0], 15.025, 0.006);
        EXPECT_NEAR(i[1], 24.585, 0.006);
        EXPECT_NEAR(i[4], f.ib, 0.005);
        EXPECT_NEAR(i[5], f.id, 0.005);
        const std::vector<double> v = zeile("Bruch- und zulässige Last", f.lk);
        ASSERT_EQ(v.size(), 5u);
        EXPECT_NEAR(v[0], f.rnk, 0.01);
        EXPECT_NEAR(v[2], f.rnd, 0.01);
        EXPECT_NEAR(v[3], f.nd, 0.01);
        EXPECT_NEAR(v[4], f.mu, 0.005);
    }
    EXPECT_NE(finde("Grundbruchwiderstand ausreichend"), std::string::npos);
}

// The settlement of the strip (5.4.2): the tilt of a strip is about its axis alone, its layer
// table has the coefficient f_y only, and the note above the table names f_y, no f_x.
TEST_F(Streifenhandrechnung, SettlementNotesNameTheCoefficientsOfTheTable) {
    const std::size_t von = finde("Ermittlung von Setzungsbeiwerten und Setzungsanteilen je Bodenschicht");
    ASSERT_NE(von, std::string::npos);
    const std::size_t bis = finde("LK 1:", von);
    ASSERT_NE(bis, std::string::npos);
    const std::string d = text.substr(von, bis - von);
    const std::string fy(reinterpret_cast<const char*>(u8"Beiwert f_y für Schiefstellung eines starren Fundamentes"));
    EXPECT_NE(d.find(fy), std::string::npos) << d;
    EXPECT_EQ(d.find("f_x"), std::string::npos) << d;
    const std::size_t kopf = finde(" Kote     z      f     f_y    s_m  s_r", bis);
    EXPECT_NE(kopf, std::string::npos);
}

// Sliding (DIN 1054:2005 7.5.3), delta_s = 30 degrees, gamma_Gl = 1.1, the vertical load
// characteristic (favourable):
//   LK 9 (g + 1.5 w):  R_t,k = 161.604*tan 30 = 93.30 kN/m, R_t,d = 84.82 kN/m, h_d = 9.00 kN/m,
//                      mu = 9/84.82 = 0.11;
//   LK 16:             R_t,k = 239.604*tan 30 = 138.34, R_t,d = 125.76, mu = 0.07.
TEST_F(Streifenhandrechnung, Sliding) {
    const struct {
        int lk;
        double rtk, rtd, mu;
    } faelle[] = {{9, 93.30, 84.82, 0.11}, {16, 138.34, 125.76, 0.07}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> v = zeile("Nachweis der Gleitsicherheit", f.lk);
        ASSERT_EQ(v.size(), 8u);
        EXPECT_NEAR(v[1], f.rtk, 0.01);
        EXPECT_NEAR(v[2], 1.10, 0.001);
        EXPECT_NEAR(v[4], f.rtd, 0.01);
        EXPECT_NEAR(v[6], 9.00, 0.005);
        EXPECT_NEAR(v[7], f.mu, 0.005);
    }
}

// The same strip designed as a reinforced plate (the check whether it may stay unreinforced switched
// off), with the design sections at the wall faces, y = 0.50 -+ 0.12 = 0.38 and 0.62 m, as the plate
// sheet places them, and without the minimum reinforcement for ductility (its cracking moment,
// 2.6*0.5^2/6 = 108.3 kNm/m, would govern every section of this stocky plate).
//
// The plate's weight and the cover are a surface load whose soil pressure they carry themselves: the
// section moment comes from the wall load alone.  With n, h and m of the wall at the top of the plate
// (section 3.1.2), the moment at the base m_0 = m + 0.50 h and the pressure across the strip
// sigma(u) = n/b + 12 m_0 u/b^3 (u from the axis, b = 1.0 m), the cantilever of a = 0.38 m beyond
// the face u_0 = 0.12 m carries
//   m_Ed = n a^2/2 -+ 12 m_0 * int_0.12^0.5 u (u - 0.12) du = 0.0722 n -+ 0.026955*12 m_0
// (+ on the face towards the pressed edge, y = 62 cm, - on the other, y = 38 cm):
//   LK 8  (n 299.25, no wind):         m_Ed = 0.0722*299.25 = 21.61 kNm/m on both faces;
//   LK 16 (n 299.25, h 5.40, m 8.91):  m_0 = 11.61, 12 m_0 = 139.32, 0.026955*139.32 = 3.755:
//                                      21.606 - 3.755 = 17.85 and 21.606 + 3.755 = 25.36 kNm/m;
//   LK 38 (n 272.25, h 9.00, m 14.85): m_0 = 19.35, 12 m_0 = 232.2, 0.026955*232.2 = 6.259:
//                                      19.657 - 6.259 = 13.40 and 19.657 + 6.259 = 25.92 kNm/m,
//                                      the largest moment of all collectives.
//
// Design of LK 38 (DIN 1045-1, C25/30: f_cd = 0.85*25/1.5 = 14.17 N/mm2; BSt 500: f_yd = 434.8 N/mm2
// rising to 525/1.15 = 456.5 N/mm2 at eps_s = 25 permille), b = 1.0 m, d = 0.50 - 0.06 = 0.44 m:
// the steel strain is 25 permille and the concrete strain eps_c of the parabola follows from
//   m_Rd = alpha_R xi d b f_cd * d (1 - k_a xi) = 25.92 kNm/m, xi = eps_c/(eps_c + 25),
//   alpha_R = eps_c (6 - eps_c)/12, k_a = (8 - eps_c)/(4 (6 - eps_c)):
//   eps_c = 0.749 permille: xi = 0.02911, alpha_R = 0.3279, k_a = 0.3452,
//   F_c = 0.3279*0.02911*0.44*14.17 MN/m = 59.50 kN/m, z = 0.44 (1 - 0.3452*0.02911) = 0.4356 m,
//   F_c z = 25.92 kNm/m; a_s = 59.50/45.65 = 1.30 cm2/m; bottom fibre -0.75 + 25.75*0.50/0.44
//   = 28.51 permille.
// The bars parallel to the wall: 0.2*1.30 = 0.26 cm2/m.
class StreifenhandrechnungBewehrt : public talp::test::Bodenrechnung {
protected:
    void SetUp() override {
        Bodenrechnung::SetUp();
        rechne("streifenfundament", "POS2", nullptr, [](TALP_DATEN& t) {
            t.Platte.UnbewehrtPruefen = 0;
            t.Platte.SchnittLage = 1;
            t.Platte.Mindestbewehrung = 0;
            t.Platte.Schnitte = {BIEGESCHNITT{0.5, 0.38, 0.24, 0.0, 1}, BIEGESCHNITT{0.5, 0.62, 0.24, 0.0, 1}};
        });
    }
};

TEST_F(StreifenhandrechnungBewehrt, DesignMomentAtTheWallFaceAndReinforcementPerMetre) {
    const struct {
        int lk;
        double links, rechts;
    } faelle[] = {{8, 21.61, 21.61}, {16, 17.85, 25.36}, {38, 13.40, 25.92}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.lk);
        const std::vector<double> m = zeile("Momente in den Bemessungsschnitten", f.lk);
        ASSERT_EQ(m.size(), 2u);
        EXPECT_NEAR(m[0], f.links, 0.005);
        EXPECT_NEAR(m[1], f.rechts, 0.005);
    }
    const std::size_t b = finde("Bemessung für LK 38:");
    ASSERT_NE(b, std::string::npos);
    const std::string zeile38 = text.substr(b, text.find('\n', b) - b);
    EXPECT_NE(zeile38.find("-0.75/28.51"), std::string::npos) << zeile38;
    EXPECT_NE(zeile38.find("erf a_s,u = 1.30 cm"), std::string::npos) << zeile38;
    EXPECT_NE(finde("erf a_s,u,x = 0.2·erf a_s,u,y = 0.26 cm²/m"), std::string::npos);
    // Bars of 12 mm (1.131 cm2) by spacing: across the wall 113.1/1.30 = 87.0 cm would do, parallel
    // to it 113.1/0.26 = 435 cm; DIN 1045-1 13.3.2 allows the main bars of a slab with h = 0.50 m
    // >= 250 mm (1) and the transverse bars (2) at most 250 mm apart: both 12 mm at 25.0 cm,
    // 1.131/0.25 = 4.52 cm2/m.
    const std::size_t x = finde("parallel zur Wand einzulegen", finde("Gewählte Bewehrung in x-Richtung"));
    const std::size_t y = finde("senkrecht zur Wand einzulegen", finde("Gewählte Bewehrung in y-Richtung"));
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    const auto naechste = [&](std::size_t p) {
        const std::size_t z = text.find('\n', p) + 1;
        return text.substr(z, text.find('\n', z) - z);
    };
    EXPECT_NE(naechste(x).find(cp850::toUtf8("12 / 25.0 cm = 4.52 > 0.26 cm²/m")), std::string::npos) << naechste(x);
    EXPECT_NE(naechste(y).find(cp850::toUtf8("12 / 25.0 cm = 4.52 > 1.30 cm²/m")), std::string::npos) << naechste(y);
}

}  // namespace
