// External stability checks on worked cases: set-up by base shape, working profile and buoyancy,
// soil pressures and kern checks, admissible pressures by the table method, and the soil drawing.
#include "boden/standsicherheit.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "boden/boden.h"
#include "dialog/imsg.h"
#include "listensatz/zavrender.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/testsupport.h"

namespace {

constexpr int kFehlerListe = 3;

class StandTest : public talp::test::FreshState {
protected:
    std::string liste(const std::function<void(std::FILE*)>& calls) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        calls(f);
        std::fclose(f);
        return talp::test::readFile(pfad);
    }

    static STAND rechteck(double a, double b) {
        STAND s;
        Init_STAND(&s);
        s.Form = STAND_RECHTECK;
        s.x = {a};
        s.y = {b};
        s.BodenWichte = 0.0;
        return s;
    }
    static STAND streifen(double b) {
        STAND s = rechteck(1.0, b);
        s.Form = STAND_STREIFEN;
        s.KraftBuchstabe = 'n';
        s.MomentBuchstabe = 'm';
        return s;
    }
    static STAND kreis(double r) {
        STAND s = rechteck(r, r);
        s.Form = STAND_KREIS;
        s.x = {r};
        return s;
    }
    static STAND polygon(int n, double r) {
        STAND s = rechteck(1, 1);
        s.Form = n;
        s.x.resize(static_cast<std::size_t>(n));
        s.y.resize(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) {
            s.x[static_cast<std::size_t>(i)] = r * std::cos(2 * std::numbers::pi * i / n);
            s.y[static_cast<std::size_t>(i)] = r * std::sin(2 * std::numbers::pi * i / n);
        }
        return s;
    }
    static STAND_SCHICHT schicht(double d, double gamma, double gammaS, double phi) {
        STAND_SCHICHT l;
        Init_STAND_SCHICHT(&l);
        l.d = d;
        l.Gamma = gamma;
        l.GammaS = gammaS;
        l.Phi = phi;
        return l;
    }
    static STAND_LAST last(double N, double Hx = 0, double Hy = 0, double Mx = 0, double My = 0) {
        STAND_LAST l;
        l.N = N;
        l.Hx = Hx;
        l.Hy = Hy;
        l.Mx = Mx;
        l.My = My;
        return l;
    }
    talp::test::TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// Set-up.

// The decimals of a listed column: three significant digits of its largest magnitude, between
// the least asked for and six; a magnitude that six decimals print as zero (the rounding noise
// of a tilt that is zero) takes the least, so that a zero column reads "0.0", not "0.000000".
TEST(StandSignifikant, DecimalsOfAColumn) {
    struct Fall {
        std::vector<double> werte;
        int mindestens, nachkomma;
    };
    const Fall faelle[] = {
        {{0.146, -0.02}, 1, 3},  // 0.146
        {{0.00902}, 1, 5},       // 0.00902
        {{12.3}, 1, 1},          // 12.3
        {{123.0}, 2, 2},         // never fewer than asked for
        {{0.000012}, 1, 6},      // 0.0000120 would take seven: at most six
        {{0.0}, 1, 1},           // zero
        {{1e-12, -3e-9}, 1, 1},  // noise of a zero
        {{4.9e-7}, 2, 2},        // 0.000000 at six decimals
        {{1e100, 0.5}, 1, 3},    // the marks of 1e99 and more do not count
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(StandSignifikanteNachkomma(f.werte.data(), static_cast<int>(f.werte.size()), 1.0, f.mindestens),
                  f.nachkomma)
            << f.werte[0];
}

TEST_F(StandTest, SetUpByShape) {
    struct Fall {
        const char* name;
        STAND s;
        double a, b, A;
    };
    std::vector<Fall> faelle = {
        {"Streifen", streifen(1.2), 1e100, 1.2, 1.2},
        {"Rechteck", rechteck(2, 3), 2, 3, 6},
        {"Kreis", kreis(1.5), 1.5, 1.5, std::numbers::pi * 2.25},
        {"Quadrat als Polygon", polygon(4, std::sqrt(2.0)), 2, 2, 4},
    };
    for (Fall& f : faelle) {
        f.s.t = 1.5;
        f.s.d = 0.5;
        f.s.BodenWichte = 18.0;
        f.s.StuetzenFlaeche = 0.2;
        f.s.dG = 10.0;
        StandSetFundament(&f.s, 0, kFehlerListe);
        const STAND_ZUSTAND& z = StandZustand();
        EXPECT_NEAR(z.a, f.a, 1e-9) << f.name;
        EXPECT_NEAR(z.b, f.b, 1e-9) << f.name;
        EXPECT_NEAR(z.A, f.A, 1e-9) << f.name;
        EXPECT_DOUBLE_EQ(z.hA, 1.0) << f.name;
        EXPECT_DOUBLE_EQ(z.GammaA, 18.0) << f.name;
        EXPECT_NEAR(z.G, f.A * 25.0 * 0.5 + 10.0 + 18.0 * 1.0 * (f.A - 0.2), 1e-9) << f.name;
        EXPECT_DOUBLE_EQ(z.Na, 0.0) << f.name;
        EXPECT_EQ(f.s.SetupFertig, 1);
    }
    StandSetFundament(&faelle[0].s, 0, 0);
    EXPECT_EQ(StandZustand().N0, "n╬\\0╬r");
    EXPECT_EQ(StandZustand().M0y, "m╬\\0,y╬r");
}

TEST_F(StandTest, WorkingProfileIsSplitAtTheGroundwater) {
    STAND s = rechteck(2, 2);
    s.SchichtenGegeben = 1;
    s.Schicht = {schicht(1, 18, 10, 30), schicht(2, 19, 11, 32.5), schicht(3, 20, 12, 35)};
    s.Schicht[2].DeltaP = -1.0;
    s.Schicht[1].DeltaP = 20.0;
    s.nSchichten = 3;
    s.t = 1.0;
    struct Fall {
        double tw;
        std::vector<double> d, gamma;
    };
    const Fall faelle[] = {
        {1.0, {1, 2, 97}, {18, 11, 12}},         // at a boundary: no split
        {2.0, {1, 1, 1, 97}, {18, 19, 11, 12}},  // inside the second layer
        {0.0, {1, 2, 97}, {10, 11, 12}},         // at the surface: all under water
        {-1.0, {1, 2, 97}, {10, 11, 12}},       {150.0, {1, 2, 97}, {18, 19, 20}},
    };
    for (const Fall& f : faelle) {
        s.tw = f.tw;
        s.SetupFertig = 0;
        StandSetFundament(&s, 0, 0);
        const StandArbeitsprofil& p = StandZustand().Profil;
        ASSERT_EQ(p.n, static_cast<int>(f.d.size())) << f.tw;
        for (int i = 0; i < p.n; ++i) {
            EXPECT_NEAR(p.d[static_cast<std::size_t>(i)], f.d[static_cast<std::size_t>(i)], 1e-12) << f.tw;
            EXPECT_DOUBLE_EQ(p.Gamma[static_cast<std::size_t>(i)], f.gamma[static_cast<std::size_t>(i)]) << f.tw;
        }
        // The last layer without delta_p takes the wall-friction factor times its own phi.
        EXPECT_NEAR(p.DeltaP.back(), 35.0 * 2.0 / 3.0, 1e-12);
    }
    // The record itself is not thickened.
    EXPECT_DOUBLE_EQ(s.Schicht[2].d, 3.0);
    EXPECT_EQ(StandZustand().Profil.DeltaP[1], 20.0);
    // The soil cover takes the mean of the profile over its height.
    s.tw = 150.0;
    s.t = 2.0;
    s.SetupFertig = 0;
    StandSetFundament(&s, 0, 0);
    EXPECT_NEAR(StandZustand().GammaA, 18.5, 1e-12);
    EXPECT_NEAR(StandMittlereWichte(3, s.Schicht.data(), 150.0, 3.0), (18 + 2 * 19) / 3.0, 1e-12);
    EXPECT_EQ(StandZustand().Profil.n, 3);  // the state's working profile stays as it was
    EXPECT_NEAR(StandZustand().Profil.d[2], 97.0, 1e-12);
}

TEST_F(StandTest, BuoyancyForceAndItsLines) {
    STAND s = rechteck(2, 3);
    s.d = 0.8;
    s.t = 1.0;
    s.tw = 2.0;
    StandSetFundament(&s, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().Na, 0.0);
    EXPECT_EQ(liste([](std::FILE* f) { StandAuftriebskraft(f); }), "");

    s.tw = 1.0;  // base at the water level
    s.SetupFertig = 0;
    StandSetFundament(&s, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().Na, 0.0);
    std::string text = liste([](std::FILE* f) { StandAuftriebskraft(f); });
    EXPECT_NE(text.find("teilweise"), std::string::npos);

    s.tw = 0.5;
    s.SetupFertig = 0;
    StandSetFundament(&s, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().Na, 0.5 * 6 * 10);
    s.tw = 0.0;
    s.SetupFertig = 0;
    StandSetFundament(&s, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().Na, 0.8 * 6 * 10);
    text = liste([](std::FILE* f) { StandAuftriebskraft(f); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/auftriebskraft.zav"));
    s.Auftrieb = 0;
    s.SetupFertig = 0;
    StandSetFundament(&s, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().Na, 0.0);
}

TEST_F(StandTest, SetUpIsRedoneWhenTheRecordChanges) {
    STAND a = rechteck(2, 2);
    StandSetFundament(&a, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().A, 4.0);
    // Unchanged: reused, but the numbers of this call hold.
    StandSetFundament(&a, 5, 7);
    EXPECT_EQ(StandZustand().ErstesLK, 5);
    EXPECT_EQ(StandZustand().FehlerListe, 7);
    a.x = {3.0};
    StandSetFundament(&a, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().A, 6.0);
    // Another record, then the first again.
    STAND b = rechteck(1, 1);
    StandSetFundament(&b, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().A, 1.0);
    StandSetFundament(&a, 0, 0);
    EXPECT_DOUBLE_EQ(StandZustand().A, 6.0);
}

TEST_F(StandTest, DepthFactorAndPassiveResistance) {
    STAND s = rechteck(2, 2);
    s.t = 2.0;
    StandSetFundament(&s, 0, 0);
    double fd = 0, fc = 0;
    StandTiefenfaktor(&fd, &fc, 1.0, 19, 30, 0, 19, 30, 0);
    EXPECT_NEAR(fd, 1.2, 1e-12);
    EXPECT_NEAR(fc, 1.2, 1e-12);
    StandTiefenfaktor(&fd, &fc, 1.0, 18, 30, 0, 19, 30, 0);  // weaker soil above
    EXPECT_DOUBLE_EQ(fd, 1.0);
    StandTiefenfaktor(&fd, &fc, 0.0, 19, 30, 0, 19, 30, 0);  // no width: no division
    EXPECT_DOUBLE_EQ(fd, 1.0);
    s.t = 20.0;
    StandSetFundament(&s, 0, 0);
    StandTiefenfaktor(&fd, &fc, 1.0, 19, 30, 0, 19, 30, 0);
    EXPECT_DOUBLE_EQ(fd, 2.5);

    StandZustand().ep = 10.0;
    StandZustand().zp = 1.0;
    StandZustand().t = 2.0;
    StandZustand().a = 2.0;
    StandZustand().b = 3.0;
    double Rx, Ry, dMx, dMy;
    StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, 1.0, 100.0, -5.0, &dMy);
    EXPECT_DOUBLE_EQ(Rx, -30.0);
    EXPECT_DOUBLE_EQ(Ry, 5.0);
    EXPECT_DOUBLE_EQ(dMx, 5.0);
    EXPECT_DOUBLE_EQ(dMy, 30.0);
    StandErdwiderstandAnsatz(&Rx, &Ry, &dMx, 1.0, 0.0, 0.0, &dMy);
    EXPECT_DOUBLE_EQ(Rx, 0.0);
}

TEST_F(StandTest, SystemStiffness) {
    STAND s = rechteck(2, 4);
    s.d = 0.5;
    s.SchichtenGegeben = 1;
    s.Schicht = {schicht(1, 19, 11, 30)};
    s.Schicht[0].Em = 10000.0;
    s.nSchichten = 1;
    double Kx = 0, Ky = 0;
    EXPECT_EQ(StandSystemsteifigkeit(nullptr, &s, 0, &Kx, &Ky), 0);
    EXPECT_NEAR(Kx, s.Eb * 0.125 / (12 * 10000.0 * 8), 1e-9);
    EXPECT_NEAR(Ky, s.Eb * 0.125 / (12 * 10000.0 * 64), 1e-9);
    STAND ohne = rechteck(2, 4);  // no layers: no modulus, no division
    EXPECT_EQ(StandSystemsteifigkeit(nullptr, &ohne, 0, &Kx, &Ky), 0);
    EXPECT_DOUBLE_EQ(Kx, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Soil pressure.

TEST_F(StandTest, SoilPressureOfACentricRectangle) {
    STAND s = rechteck(2, 3);
    s.d = 0.5;
    s.t = 0.5;
    const STAND_LAST l[2] = {last(600), last(300, 0, 0, 50, 20)};
    STAND_SOHLDRUCK o;
    Init_STAND_SOHLDRUCK(&o);
    o.StuetzeX = o.StuetzeY = 1e100;
    const std::string text =
        liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 2, l, nullptr, &o, kFehlerListe); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/sohldruck_rechteck.zav"));
    // G = 2 * 3 * 25 * 0.5 = 75: sigma = 675 / 6 = 112.50 at all four corners and the centroid.
    std::size_t pos = text.find("   1   112.50   112.50   112.50   112.50   112.50");
    EXPECT_NE(pos, std::string::npos) << text;
    EXPECT_NE(text.find("Sohldruck"), std::string::npos);
    // The plan beside the table names its corners σ1 … σ4 and the centroid σ5.
    for (const char* ecke : {"«\xCC╬\\1╬r»", "«\xCC╬\\5╬r»"}) EXPECT_NE(text.find(ecke), std::string::npos) << ecke;
    EXPECT_EQ(text.find("╬\\ST"), std::string::npos);
    // The global concept names it Bodenpressung.
    s.Konzept = 0;
    s.SetupFertig = 0;
    const std::string global =
        liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 2, l, nullptr, &o, kFehlerListe); });
    EXPECT_NE(global.find("Bodenpressung"), std::string::npos);
}

// The soil pressure under a gaping joint, worked by hand on a 2 m square without weight,
// N = 1000 kN; corners 1 (+x, -y), 2 (-x, -y), 3 (-x, +y), 4 (+x, +y), 5 the centroid:
//   1. M_y = 500 kNm, e_x = 0.5 m > a/6: a triangle over 3·c = 3·(1.0 - 0.5) = 1.5 m from the
//      edge x = +1: sigma_max = 2·N/(3·c·b) = 2000/(3·0.5·2) = 666.67 kN/m², at the centroid
//      666.67·(1 - 1.0/1.5) = 222.22;
//   2. M_x = M_y = 300 kNm: the plane sigma = s0 + k·(x + y) gapes in a triangle with legs
//      L = 2 - s0/k at corner 2; N = 4·s0 + k·L³/6 and M_x = M_y = 4k/3 + k·L⁴/24 - k·L³/6 give
//      s0 = 237.46, k = 252.655 (L = 1.06014: N = 949.84 + 50.17 = 1000.01, M = 336.87 + 13.30 -
//      50.17 = 300.0); corners 1, 3 and the centroid s0, corner 4 s0 + 2k = 742.77;
//   3. M_x = M_y = 600 kNm (e = 0.6 m each, outside the second kern, inside the base): only a
//      corner pyramid over a triangle with legs L carries, its resultant L/4 from corner 4:
//      L = 4·0.4 = 1.6 m, N = sigma_max·L²/6, sigma_max = 6000/2.56 = 2343.75 kN/m².
TEST_F(StandTest, SoilPressureUnderAGapingJointWorkedByHand) {
    STAND s = rechteck(2, 2);
    const STAND_LAST l[3] = {last(1000, 0, 0, 0, 500), last(1000, 0, 0, 300, 300), last(1000, 0, 0, 600, 600)};
    STAND_SOHLDRUCK o;
    Init_STAND_SOHLDRUCK(&o);
    o.StuetzeX = o.StuetzeY = 1e100;
    const std::string text =
        liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 3, l, nullptr, &o, kFehlerListe); });
    for (const char* zeile :
         {"   1   666.67     0.00     0.00   666.67   222.22\n", "   2   237.46     0.00   237.46   742.77   237.46\n",
          "   3     0.00     0.00     0.00  2343.75     0.00\n"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile << text;
}

TEST_F(StandTest, ColumnPointAtTheCentreRepeatsTheCentroid) {
    STAND s = rechteck(2, 3);
    STAND_SOHLDRUCK o;
    o.StuetzeX = o.StuetzeY = 0.0;
    const STAND_LAST l = last(300, 0, 0, 50, 20);
    const std::string text = liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 1, &l, nullptr, &o, 0); });
    EXPECT_NE(text.find("Spannung im Schwerpunkt der Stütze"), std::string::npos);
    EXPECT_NE(text.find("   50.00    50.00\n"), std::string::npos) << text;
}

TEST_F(StandTest, StripIgnoresTheLoadAlongItsLength) {
    STAND s = streifen(1.5);
    STAND_SOHLDRUCK o;
    o.StuetzeX = o.StuetzeY = 1e100;
    auto tabelle = [&](const STAND_LAST& l) {
        const std::string t = liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 1, &l, nullptr, &o, 0); });
        return t.substr(t.find("#SHOWTABLE"));
    };
    const std::string ohne = tabelle(last(150, 0, 0, 10, 0));
    EXPECT_EQ(tabelle(last(150, 40, 0, 10, 25)), ohne);
    EXPECT_NE(ohne.find("╬\\Min"), std::string::npos);
}

TEST_F(StandTest, CornerTablesOfPolygonsAndTheCircle) {
    STAND_SOHLDRUCK o;
    o.StuetzeX = o.StuetzeY = 0.0;
    const STAND_LAST l = last(800);
    STAND acht = polygon(8, 1.0);
    const std::string t8 = liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &acht, 1, &l, nullptr, &o, 0); });
    EXPECT_NE(t8.find("╬\\8╬r"), std::string::npos);
    EXPECT_NE(t8.find("╬\\ST╬r"), std::string::npos);
    STAND neun = polygon(9, 1.0);
    const std::string t9 = liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &neun, 1, &l, nullptr, &o, 0); });
    EXPECT_EQ(t9.find("╬\\9╬r"), std::string::npos);
    EXPECT_NE(t9.find("╬\\Max╬r"), std::string::npos);
    // A circle gets its soil pressure as the 64-gon of equal area: sigma = N / (pi r^2).
    STAND k = kreis(1.0);
    o.StuetzeX = o.StuetzeY = 1e100;
    const std::string tk = liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &k, 1, &l, nullptr, &o, 0); });
    EXPECT_TRUE(talp::test::matchesGolden(tk, "boden/testdata/sohldruck_kreis.zav"));
    EXPECT_NE(tk.find("  1  254.65  254.65  254.65"), std::string::npos) << tk;
}

TEST_F(StandTest, GoverningRowsAndCollectivesWithoutPressurePlane) {
    STAND s = rechteck(2, 2);
    STAND_SOHLDRUCK o;
    o.StuetzeX = o.StuetzeY = 1e100;
    o.AlleZeilen = 0;
    o.ErstesLK = 3;
    // Collective 2 gives the largest pressure at every point; collective 4 has no vertical force
    // but a moment and therefore no pressure plane.
    const STAND_LAST l[5] = {last(100), last(400), last(200), last(0, 0, 0, 10, 0), last(400)};
    const std::string text =
        liste([&](std::FILE* f) { StandSohldruckVerteilung(f, 2, &s, 5, l, nullptr, &o, kFehlerListe); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/sohldruck_massgebend.zav"));
    const std::string tab = text.substr(text.find("#SHOWTABLE"));
    EXPECT_NE(tab.find("   4   100.00"), std::string::npos);  // first of the equal maxima
    EXPECT_EQ(tab.find("   7   100.00"), std::string::npos);
    EXPECT_NE(tab.find("   6    n.e."), std::string::npos) << tab;
    EXPECT_EQ(tab.find("   3 "), std::string::npos);
    EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 1);
}

// ---------------------------------------------------------------------------------------------
// Eccentricity and overturning.

TEST_F(StandTest, PermanentLoadKern) {
    struct Fall {
        const char* name;
        STAND s;
        STAND_LAST l;
        double sicherheit;
        bool erfuellt;
    };
    std::vector<Fall> faelle = {
        {"Rechteck e/b = 1/6", rechteck(2, 2), last(120, 0, 0, 0, 40), 1.0, true},
        {"Streifen", streifen(1.2), last(100, 0, 0, 10, 0), (1.0 / 6.0) / (0.1 / 1.2), true},
        {"Rechteck klaffend", rechteck(2, 2), last(100, 0, 0, 30, 30), (1.0 / 6.0) / 0.3, false},
        {"ohne Moment", rechteck(2, 2), last(100), 999.0, true},
    };
    for (Fall& f : faelle) {
        ZavListeLoeschen(kFehlerListe);
        double s = 0;
        const std::string text =
            liste([&](std::FILE* fl) { s = StandAusmitteStaendig(fl, 2, &f.s, f.l, nullptr, kFehlerListe); });
        EXPECT_NEAR(s, f.sicherheit, 1e-9) << f.name;
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), f.erfuellt ? 0 : 1) << f.name;
        if (f.sicherheit == 999.0) {
            EXPECT_NE(text.find("Keine ausmittige Beanspruchung"), std::string::npos);
        }
        ResetStandZustand();
    }
}

// The loads and the eccentricities under permanent load stand on one line each, not under each
// other aligned with blanks (which part in a proportional font): a 2 m square, N = 100 kN,
// M_x = 30 kNm, M_y = 20 kNm: e_x = 20/100 = 0.20 m, e_y = 30/100 = 0.30 m.
TEST_F(StandTest, PermanentLoadKernListsEachQuantityOnOneLine) {
    STAND s = rechteck(2, 2);
    const STAND_LAST l = last(100, 0, 0, 30, 20);
    const std::string text = liste([&](std::FILE* fl) { StandAusmitteStaendig(fl, 2, &s, l, nullptr, kFehlerListe); });
    EXPECT_NE(text.find("e╬\\x╬r = 0.20 m, e╬\\y╬r = 0.30 m"), std::string::npos) << text;
    EXPECT_NE(text.find("= 100.00 kN,  M"), std::string::npos) << text;
    EXPECT_EQ(text.find("      "), std::string::npos) << text;
}

// A strip is checked across its width b: a moment m_y about the axis across it (a load along the
// wall) moves the resultant along the strip and takes no part in either kern check.  Strip
// b = 1.2 m, n' = 100 kN/m (no weight), m_x = 10 kNm/m: e = 10/100 = 0.10 m, e/b = 0.0833;
// permanent load: s = (1/6)/0.0833 = 2.0, no gaping joint; total load: s = (1/3)/0.0833 = 4.0.
// m_y = 20 kNm/m beside it changes nothing (counted, it gave e/b = 0.0833 + 20/100/1.0 = 0.2833,
// a gaping joint under permanent load); m_y alone leaves no eccentric load.
TEST_F(StandTest, AStripsKernChecksLeaveTheMomentAlongTheStripAside) {
    struct Fall {
        double Mx, My, staendig, gesamt;
        int fehler;
    };
    for (const Fall& f : {Fall{10, 0, 2.0, 4.0, 0}, Fall{10, 20, 2.0, 4.0, 0}, Fall{0, 20, 999.0, 999.0, 0}}) {
        SCOPED_TRACE(f.My);
        ZavListeLoeschen(kFehlerListe);
        STAND s = streifen(1.2);
        const STAND_LAST l = last(100, 0, 0, f.Mx, f.My);
        EXPECT_NEAR(StandAusmitteStaendig(nullptr, 2, &s, l, nullptr, kFehlerListe), f.staendig, 1e-9);
        STAND_KIPPEN o;
        Init_STAND_KIPPEN(&o);
        EXPECT_NEAR(StandKippenGesamt(nullptr, 2, &s, 1, &l, &o, kFehlerListe, nullptr), f.gesamt, 1e-9);
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), f.fehler);
        ResetStandZustand();
    }
}

TEST_F(StandTest, TotalLoadKern) {
    STAND s = rechteck(2, 2);
    // (e_x/b_x)^2 + (e_y/b_y)^2 = 0.12 for the second collective; 0.02 for the first.
    const double e = std::sqrt(0.06) * 2.0;
    const STAND_LAST l[3] = {last(100, 0, 0, 20, 0), last(100, 0, 0, 100 * e, 100 * e), last(100)};
    STAND_KIPPEN o;
    Init_STAND_KIPPEN(&o);
    o.AlleZeilen = 0;
    double werte[3] = {};
    double sicherheit = 0;
    const std::string text =
        liste([&](std::FILE* f) { sicherheit = StandKippenGesamt(f, 2, &s, 3, l, &o, kFehlerListe, werte); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/kippen_rechteck.zav"));
    EXPECT_NEAR(sicherheit, (1.0 / 9.0) / 0.12, 1e-9);
    EXPECT_EQ(StandMassgebendesLK(), 1);
    EXPECT_NE(text.find("!!"), std::string::npos);
    EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 1);
    EXPECT_NEAR(werte[0], 0.33 / 0.01, 1e-9);
    EXPECT_EQ(werte[2], 1e100);
    EXPECT_NE(text.find("Nachweis der Sicherheit gegen Kippen"), std::string::npos);

    // Strip: e/b = 0.33 after rounding is fulfilled against 1/3.
    STAND st = streifen(1.2);
    const STAND_LAST ls = last(100, 0, 0, 40, 0);
    EXPECT_DOUBLE_EQ(StandKippenGesamt(nullptr, 2, &st, 1, &ls, &o, kFehlerListe, nullptr), 1.0);
    EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 1);
    // No moments at all: the check does not apply.
    const STAND_LAST ohne[2] = {last(100), last(200)};
    const std::string keine =
        liste([&](std::FILE* f) { EXPECT_EQ(StandKippenGesamt(f, 2, &s, 2, ohne, &o, 0, nullptr), 999.0); });
    EXPECT_NE(keine.find("Keine ausmittige Beanspruchung vorhanden"), std::string::npos);
}

// A strip's resultant under the total load against the second kern: (e/b)_max with two decimals
// against 1/3, judged as shown.  N = 100 kN/m on b = 1 m: M = 33.4 kNm/m gives e/b = 0.334, shown
// 0.33 = 1/3, within the kern; M = 33.6 kNm/m gives 0.336, shown 0.34 > 1/3, outside although it lies
// within 0.005 of 1/3 (safety (1/3)/0.336 = 0.992); M = 40 kNm/m gives 0.40 > 1/3, outside.
TEST_F(StandTest, AStripsTotalLoadKernIsJudgedAsShown) {
    STAND_KIPPEN o;
    Init_STAND_KIPPEN(&o);
    o.AlleZeilen = 0;
    struct Fall {
        double M;
        const char* vergleich;
        bool innen;
    };
    for (const Fall& f :
         {Fall{33.4, "0.33 = 1/3", true}, Fall{33.6, "0.34 > 1/3", false}, Fall{40.0, "0.40 > 1/3", false}}) {
        ZavListeLoeschen(kFehlerListe);
        STAND st = streifen(1.0);
        const STAND_LAST l = last(100, 0, 0, f.M, 0);
        double sicherheit = 0.0;
        const std::string text =
            liste([&](std::FILE* d) { sicherheit = StandKippenGesamt(d, 2, &st, 1, &l, &o, kFehlerListe, nullptr); });
        const std::size_t zeile = text.find(f.vergleich);
        ASSERT_NE(zeile, std::string::npos) << f.M;
        EXPECT_NE(text.find(f.innen ? "in der 2. Kernfläche" : "außerhalb der 2. Kernfläche", zeile), std::string::npos)
            << f.M;
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), f.innen ? 0 : 1) << f.M;
        if (f.innen)
            EXPECT_DOUBLE_EQ(sicherheit, 1.0) << f.M;
        else
            EXPECT_NEAR(sicherheit, (1.0 / 3.0) / (f.M / 100.0), 1e-9) << f.M;
    }
}

// A collective whose normal force in the base joint pulls (here N_0 = -50 kN, no weight of its own)
// lifts the footing off: there is no resultant in the base, so neither overturning nor the
// admissible position under permanent load can be checked; each says so, fails with safety 0, and
// the cause reaches the failure list once for all the checks that find it.  A vanishing normal
// force without moments keeps its own rule: no eccentricity, the check does not apply.  The same
// for a rectangle, a strip and a circle.
TEST_F(StandTest, PullLiftsTheFootingOffAndNoCheckOfTheResultantCanBeMade) {
    const char* const ursache = "Das Fundament hebt ab (Normalkraft in der Sohlfuge N < 0).";
    for (const STAND& s : {rechteck(2, 2), streifen(1.2), kreis(1.0)}) {
        ZavListeLoeschen(kFehlerListe);
        const STAND_LAST l[2] = {last(100, 0, 0, 20, 0), last(-50)};
        STAND_KIPPEN o;
        Init_STAND_KIPPEN(&o);
        o.AlleZeilen = 0;
        double werte[2] = {};
        double sicherheit = -1;
        STAND f = s;
        const std::string kippen =
            liste([&](std::FILE* fl) { sicherheit = StandKippenGesamt(fl, 2, &f, 2, l, &o, kFehlerListe, werte); });
        EXPECT_EQ(sicherheit, 0.0);
        EXPECT_EQ(werte[1], 0.0);
        EXPECT_EQ(StandMassgebendesLK(), 1);
        EXPECT_NE(kippen.find("Im Lastkollektiv 2 hebt das Fundament ab"), std::string::npos) << kippen;
        EXPECT_NE(kippen.find("Nachweis kann nicht geführt werden."), std::string::npos) << kippen;
        EXPECT_EQ(kippen.find("Kernfläche"), std::string::npos) << kippen;
        const std::string staendig = liste(
            [&](std::FILE* fl) { EXPECT_EQ(StandAusmitteStaendig(fl, 2, &f, last(-50), nullptr, kFehlerListe), 0.0); });
        EXPECT_NE(staendig.find("Unter ständiger Last hebt das Fundament ab"), std::string::npos) << staendig;
        EXPECT_EQ(staendig.find("entfällt"), std::string::npos) << staendig;
        STAND_SOHLDRUCK so;
        so.StuetzeX = so.StuetzeY = 1e100;
        const std::string druck =
            liste([&](std::FILE* fl) { StandSohldruckVerteilung(fl, 2, &f, 2, l, nullptr, &so, kFehlerListe); });
        EXPECT_NE(druck.find("n.e.: Das Fundament hebt ab"), std::string::npos) << druck;
        EXPECT_EQ(druck.find("außerhalb"), std::string::npos) << druck;
        ASSERT_EQ(ZavListeAnzahl(kFehlerListe), 1);
        EXPECT_STREQ(ZavListeEintrag(kFehlerListe, 0), ursache);
        const STAND_LAST null[1] = {last(0)};
        const std::string ohne =
            liste([&](std::FILE* fl) { EXPECT_EQ(StandKippenGesamt(fl, 2, &f, 1, null, &o, 0, nullptr), 999.0); });
        EXPECT_NE(ohne.find("Keine ausmittige Beanspruchung vorhanden"), std::string::npos);
    }
}

// A rectangle b_x = 2 m, b_y = 3 m under N = 600 kN with M_y = 120 kNm and M_x = 90 kNm:
//   e_x = 120/600 = 0.20 m, e_y = 90/600 = 0.15 m,
//   (e_x/b_x)² + (e_y/b_y)² = 0.10² + 0.05² = 0.0100 + 0.0025 = 0.0125 <= 1/9,
// listed with three significant digits (two decimals showed 0.01); the safety value is
// (1/9)/0.0125 = 8.89.
TEST_F(StandTest, TotalLoadKernShowsTheSquaredRatiosWithThreeDigits) {
    STAND s = rechteck(2, 3);
    const STAND_LAST l = last(600, 0, 0, 90, 120);
    STAND_KIPPEN o;
    Init_STAND_KIPPEN(&o);
    double sicherheit = 0;
    const std::string text =
        liste([&](std::FILE* f) { sicherheit = StandKippenGesamt(f, 2, &s, 1, &l, &o, kFehlerListe, nullptr); });
    EXPECT_NEAR(sicherheit, (1.0 / 9.0) / 0.0125, 1e-9);
    EXPECT_NE(text.find(" 0.0125"), std::string::npos) << text;
    EXPECT_NE(text.find(")╬\\max╬r = 0.0125 < 1/9"), std::string::npos) << text;
    EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 0);
}

TEST_F(StandTest, PolygonAndCircleListTheirStresses) {
    STAND p = polygon(6, 1.0);
    const STAND_LAST l = last(100, 0, 0, 10, 0);
    const std::string ecken =
        liste([&](std::FILE* f) { EXPECT_EQ(StandAusmitteStaendig(f, 2, &p, l, nullptr, 0), 0.0); });
    EXPECT_TRUE(talp::test::matchesGolden(ecken, "boden/testdata/ausmitte_polygon.zav"));
    // The corner stresses are printed, compression positive as in the soil-pressure tables: the
    // hexagon of r = 1 has A = 3*sqrt(3)/2 = 2.598 m2, so the corners on the x axis carry
    // 100/2.598 = 38.49 kN/m2 and those at y = +-0.866 add +-10*0.866/(5*sqrt(3)/16) = +-16.00.
    EXPECT_NE(ecken.find("Sohlnormalspannung in den Ecken"), std::string::npos);
    EXPECT_NE(ecken.find(" 38.49"), std::string::npos) << ecken;
    EXPECT_NE(ecken.find(" 54.49"), std::string::npos) << ecken;
    EXPECT_EQ(ecken.find("-38.49"), std::string::npos) << ecken;
    // A polygon under total load: the stress at its centroid, 100/2.598 = 38.49, no verdict.
    double werte[1] = {5.0};
    const std::string schwer =
        liste([&](std::FILE* f) { EXPECT_EQ(StandKippenGesamt(f, 2, &p, 1, &l, nullptr, 0, werte), 0.0); });
    EXPECT_NE(schwer.find("Sohlnormalspannung im Schwerpunkt"), std::string::npos) << schwer;
    EXPECT_NE(schwer.find(" 38.49"), std::string::npos) << schwer;
    EXPECT_EQ(werte[0], 0.0);
}

// A polygon given in the plate's frame (0 .. 2 m, either way round) is taken about its centroid:
// square 2 m x 2 m, N = 400 kN, M_x = 40 kNm (no weight, no cover): A = 4 m2, W = 2*2^2/6 =
// 1.333 m3, sigma = 100 +- 30 kN/m2, 130 at the edge y = 2 and 70 at y = 0.
TEST_F(StandTest, APolygonInThePlatesFrameIsTakenAboutItsCentroid) {
    struct Fall {
        const char* name;
        std::vector<double> x, y;
    };
    const Fall faelle[] = {{"linksherum", {0, 2, 2, 0}, {0, 0, 2, 2}}, {"rechtsherum", {0, 0, 2, 2}, {0, 2, 2, 0}}};
    for (const Fall& f : faelle) {
        talp::resetAllModuleState();
        STAND s = polygon(4, 1.0);
        s.x = f.x;
        s.y = f.y;
        STAND_SOHLDRUCK o;
        o.StuetzeX = o.StuetzeY = 1e100;
        const STAND_LAST l = last(400, 0, 0, 40, 0);
        const std::string t = liste([&](std::FILE* fl) { StandSohldruckVerteilung(fl, 2, &s, 1, &l, nullptr, &o, 0); });
        EXPECT_EQ(t.find("n.e."), std::string::npos) << f.name << t;
        // Corner 1 at (0, 0) stays first, the others anticlockwise: 70 at (0, 0) and (2, 0), 130 at
        // (2, 2) and (0, 2), the centroid 100.
        EXPECT_NE(t.find("   1    70.00    70.00   130.00   130.00   100.00"), std::string::npos) << f.name << t;
    }
}

// The kern checks of a circular base, r = 1 m (no weight): the first kern reaches r/4, the joint
// gapes at most up to the centre for e <= 0.59 r.
//   permanent N = 400, M_x = 80: e = 0.20 m, e/r = 0.20 < 1/4, safety 0.25/0.20 = 1.25;
//   total N = 400, M_x = 200, M_y = 100: e = 223.6/400 = 0.559 m <= 0.59 r, fulfilled (1.0 at least:
//   0.59/0.559 = 1.055); N = 400, M_x = 240: e/r = 0.60 > 0.59, safety 0.59/0.60 = 0.983.
TEST_F(StandTest, CircularBaseKernChecks) {
    STAND k = kreis(1.0);
    const std::string staendig = liste([&](std::FILE* f) {
        EXPECT_NEAR(StandAusmitteStaendig(f, 2, &k, last(400, 0, 0, 80, 0), nullptr, 0), 1.25, 1e-9);
    });
    EXPECT_NE(staendig.find("e/r = 0.20 < 1/4"), std::string::npos) << staendig;
    EXPECT_NE(staendig.find("in der 1. Kernfläche"), std::string::npos) << staendig;
    const STAND_LAST zwei[2] = {last(400, 0, 0, 200, 100), last(400, 0, 0, 240, 0)};
    double werte[2] = {0, 0};
    const std::string gesamt = liste(
        [&](std::FILE* f) { EXPECT_NEAR(StandKippenGesamt(f, 2, &k, 2, zwei, nullptr, 0, werte), 0.59 / 0.60, 1e-9); });
    EXPECT_EQ(StandMassgebendesLK(), 1);
    EXPECT_NEAR(werte[0], 0.59 / 0.56, 1e-9);
    EXPECT_NE(gesamt.find("0.56"), std::string::npos) << gesamt;
    EXPECT_NE(gesamt.find("außerhalb der 2. Kernfläche"), std::string::npos) << gesamt;
    const std::string gut = liste([&](std::FILE* f) {
        EXPECT_NEAR(StandKippenGesamt(f, 2, &k, 1, zwei, nullptr, 0, nullptr), 0.59 / std::hypot(200, 100) * 400, 1e-9);
    });
    EXPECT_NE(gut.find("in der 2. Kernfläche"), std::string::npos) << gut;
}

// ---------------------------------------------------------------------------------------------
// Table method.

struct RegelFall {
    const char* name;
    double a, b, t, tw, N, Mx;
    int form, bodenart, empfindlich, typ, konsistenz;
    double zul;  // expected admissible soil pressure; < 0: not applicable
};

// The case's name stands for it in test listings.
void PrintTo(const RegelFall& f, std::ostream* os) { *os << f.name; }

class StandRegelfall : public StandTest, public ::testing::WithParamInterface<RegelFall> {};

TEST_P(StandRegelfall, AdmissibleSoilPressure) {
    const RegelFall& f = GetParam();
    STAND s = f.form == STAND_STREIFEN ? streifen(f.b) : rechteck(f.a, f.b);
    s.t = f.t;
    s.tw = f.tw;
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Bodenart = f.bodenart;
    o.Setzungsempfindlich = f.empfindlich;
    o.BindigTyp = f.typ;
    o.Konsistenz = f.konsistenz;
    const STAND_LAST l = last(f.N, 0, 0, f.Mx, 0);
    double eta = 0;
    const std::string text =
        liste([&](std::FILE* fl) { StandRegelfallbem(fl, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
    if (f.zul < 0) {
        EXPECT_EQ(eta, 2e100) << f.name;
        EXPECT_NE(text.find("Voraussetzungen"), std::string::npos) << f.name;
        return;
    }
    const double flaeche = f.form == STAND_STREIFEN ? f.b - 2 * std::fabs(f.Mx / f.N) : f.a * f.b;
    EXPECT_NEAR(eta * f.N / flaeche, f.zul, 1e-9) << f.name;
}

INSTANTIATE_TEST_SUITE_P(
    Tabellen, StandRegelfall,
    ::testing::Values(RegelFall{"t 1.5", 2, 2, 1.5, 99, 400, 0, STAND_RECHTECK, 0, 0, 0, 0, 768},
                      RegelFall{"t 1.0", 2, 2, 1.0, 99, 400, 0, STAND_RECHTECK, 0, 0, 0, 0, 570},
                      RegelFall{"Grundwasser", 2, 2, 1.5, 2.0, 400, 0, STAND_RECHTECK, 0, 0, 0, 0, 0.84 * 640},
                      RegelFall{"Streifen ohne 1.2", 1, 2, 1.5, 99, 400, 0, STAND_STREIFEN, 0, 0, 0, 0, 640},
                      RegelFall{"schmal", 1, 0.4, 1.0, 99, 40, 0, STAND_STREIFEN, 0, 0, 0, 0, 150},
                      RegelFall{"zu schmal", 1, 0.25, 1.0, 99, 40, 0, STAND_STREIFEN, 0, 0, 0, 0, -1},
                      RegelFall{"fetter Ton", 1, 2.0, 1.5, 99, 100, 12.5, STAND_STREIFEN, 1, 0, 3, 2, 270},
                      // Wide settlement-sensitive strip: 280 at b' = 3, 10 % less per further metre.
                      RegelFall{"breit setzungsempfindlich", 1, 4, 2.0, 99, 400, 0, STAND_STREIFEN, 0, 1, 0, 0,
                                280 * 0.9},
                      // Wide cohesive strip: 300 (fest, t = 2), 20 % less at b' = 4.
                      RegelFall{"breit bindig", 1, 4, 2.0, 99, 400, 0, STAND_STREIFEN, 1, 0, 3, 2, 300 * 0.8},
                      RegelFall{"Fels", 2, 2, 1.0, 99, 400, 0, STAND_RECHTECK, 2, 0, 0, 0, 1000},
                      // Cohesive soil, DIN 1054:2005 A.6.2: fat clay, halbfest, t = 1.5 m gives 210 kN/m2;
                      // a square base (a'/b' = 1 < 2) carries 20 % more at every width:
                      // 1.8 m: 1.2*210 = 252; 3.0 m: (1 - 0.1*(3 - 2))*1.2*210 = 226.8.
                      RegelFall{"bindig Quadrat 1.8", 1.8, 1.8, 1.5, 99, 400, 0, STAND_RECHTECK, 1, 0, 3, 1, 252},
                      RegelFall{"bindig Quadrat 3.0", 3, 3, 1.5, 99, 400, 0, STAND_RECHTECK, 1, 0, 3, 1, 226.8},
                      // a'/b' = 4.0/1.8 = 2.22 >= 2: no increase, 210.
                      RegelFall{"bindig lang", 4, 1.8, 1.5, 99, 400, 0, STAND_RECHTECK, 1, 0, 3, 1, 210}),
    [](const ::testing::TestParamInfo<RegelFall>& i) {
        std::string n = i.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });
// The table method on non-cohesive soil (DIN 1054:2005 A.6.2, DIN 1054:1976 4.2) under an eccentric,
// inclined load, read between the rows and columns of both tables, worked by hand: rectangle
// a = 3.0 m by b = 2.0 m, t = 1.2 m, groundwater deep, no foundation weight, N' = 900 kN,
// M_x = 90 kNm: b' = 2.0 - 2·0.1 = 1.8 m, a' = 3.0 m; H_y = 60 kN across b'.
//   Load inclination admissible: t - 1.4·b·H/N' = 1.2 - 1.4·2·60/900 = 1.013 >= 0.
//   Table 1 at t = 1.2, b' = 1.8: t = 1.0 row 470 + 0.6·100 = 530, t = 1.5 row 540 + 0.6·100 = 600,
//     sigma_1 = 530 + 0.4·70 = 558; f_1 = 1.2 (a'/b' = 1.67 < 2, t >= 0.6·b' = 1.08)
//     · (1 - H/V)² = 1.2·(1 - 60/900)² = 1.2·0.871111 = 1.045333: 583.30 kN/m².
//   Table 2 at t = 1.2, b' = 1.8: t = 1.0 row 360 - 0.6·50 = 330, t = 1.5 row 390 - 0.6·50 = 360,
//     sigma_2 = 330 + 0.4·30 = 342; f_2 = 1.2 (a'/b' < 2, t >= 0.6·b'): 410.40 kN/m².
//   Settlement-sensitive: the smaller, 410.40 kN/m²; not sensitive: 583.30 kN/m².
//   sigma_0,vorh = 900/(3.0·1.8) = 166.667 kN/m²: eta = 2.46240 and 3.49978.
TEST_F(StandTest, TableMethodUnderAnInclinedEccentricLoadBetweenTheTableEntries) {
    for (const auto& [empfindlich, zul] : {std::pair{1, 410.40}, std::pair{0, 558.0 * 1.2 * 0.871111111}}) {
        SCOPED_TRACE(empfindlich);
        STAND s = rechteck(3.0, 2.0);
        s.t = 1.2;
        s.tw = 99.0;
        STAND_REGELFALL o;
        Init_STAND_REGELFALL(&o);
        o.Setzungsempfindlich = empfindlich;
        const STAND_LAST l = last(900.0, 0.0, 60.0, 90.0, 0.0);
        double eta = 0;
        liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
        EXPECT_NEAR(eta, zul / (900.0 / 5.4), 1e-6);
    }
    EXPECT_NEAR(558.0 * 1.2 * 0.871111111 / (900.0 / 5.4), 3.49978, 5e-6);
    EXPECT_NEAR(410.40 / (900.0 / 5.4), 2.46240, 5e-6);
}

TEST_F(StandTest, TableMethodLists) {
    STAND s = rechteck(2, 2);
    s.t = 1.5;
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Setzungsempfindlich = 0;
    const STAND_LAST l[2] = {last(400), last(400, 10, 0, 0, 0)};
    double eta[2] = {};
    const std::string text = liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 2, l, &o, 1, kFehlerListe, eta); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/regelfall.zav"));
    EXPECT_NE(text.find("Der aufnehmbare Sohldruck wird eingehalten."), std::string::npos);
    EXPECT_NEAR(eta[0], 7.68, 1e-9);
    EXPECT_NEAR(eta[1], 7.68 * 0.975 * 0.975, 1e-9);  // (1 - H/V)^2

    // Eccentricity not fulfilled: only the closing lines.
    const std::string nicht = liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 2, l, &o, 0, kFehlerListe, eta); });
    EXPECT_NE(nicht.find("Nachweis der zulässigen Ausmitte nicht erbracht (s.o.)."), std::string::npos);
    EXPECT_EQ(nicht.find("#SHOWTABLE"), std::string::npos);
    EXPECT_NE(nicht.find("die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben."), std::string::npos);

    // A collective that is not applicable is noted in list 8.
    STAND schmal = streifen(0.25);
    schmal.t = 1.0;
    const STAND_LAST ls = last(40);
    const std::string note =
        liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &schmal, 1, &ls, &o, 1, kFehlerListe, eta); });
    EXPECT_NE(note.find("LK 1: Breite bzw. Ersatzbreite zu klein (b' < 0.3)"), std::string::npos);
    EXPECT_NE(note.find("Anmerkungen"), std::string::npos);

    // Groundwater above the base with a shallow footing.
    s.tw = 0.5;
    s.t = 0.6;
    s.SetupFertig = 0;
    const std::string gw = liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 2, l, &o, 1, kFehlerListe, eta); });
    EXPECT_NE(gw.find("und die Einbindetiefe ist geringer als 0.8 m."), std::string::npos);
}

// The verdict line of the admissible soil pressure shows the largest utilisation mu_max =
// sigma_0,vorh / sigma_0,zul with two decimals against 1.0 and is judged as shown.  A given
// admissible pressure of 100 kN/m² under the 2 m square: N = 401.6 kN gives 1.004, shown 1.00 = 1.0,
// held; N = 402.008 kN gives 1.00502, shown 1.01 > 1.0, exceeded although its safety 1/1.00502 =
// 0.995005 lies within 0.005 of 1; N = 404 kN gives 1.01, exceeded.
TEST_F(StandTest, AdmissibleSoilPressureIsJudgedAsShown) {
    STAND s = rechteck(2, 2);
    s.t = 1.5;
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Sohldruck = 100.0;
    struct Fall {
        double N;
        const char* vergleich;
        bool gehalten;
    };
    for (const Fall& f :
         {Fall{401.6, "1.00 = 1.0", true}, Fall{402.008, "1.01 > 1.0", false}, Fall{404.0, "1.01 > 1.0", false}}) {
        ZavListeLoeschen(kFehlerListe);
        const STAND_LAST l = last(f.N);
        double eta = 0.0;
        const std::string text =
            liste([&](std::FILE* d) { StandRegelfallbem(d, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
        const std::size_t zeile = text.find(f.vergleich);
        ASSERT_NE(zeile, std::string::npos) << f.N << text;
        EXPECT_NE(text.find(f.gehalten ? "Der aufnehmbare Sohldruck wird eingehalten."
                                       : "Der aufnehmbare Sohldruck wird überschritten.",
                            zeile),
                  std::string::npos)
            << f.N;
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), f.gehalten ? 0 : 1) << f.N;
        EXPECT_NEAR(eta, 400.0 / f.N, 1e-9) << f.N;
    }
}

// A circle of r = 1.30 m (r > 1.2 m) at t = 1.0 m on non-cohesive soil, settlement-sensitive,
// DIN 1054 (1.05) 7.7.1 with Anhang A (and DIN 1054 (11.76) 4.2) tabulate the admissible soil
// pressure only for ground of about uniform strength, of the kind the table is read for, down to
// twice the foundation width below the base and at least 2 m.  A 2 m × 2 m footing at t = 1.0 m
// reaches max(2·2.0, 2) = 4.00 m below its base, down to 5.00 m below the ground; a strip of
// b = 0.8 m reaches max(1.6, 2) = 2.00 m, down to 3.00 m.  Above and below the layer of a case
// lies medium dense sand (non-cohesive, phi 32.5°, E_m 60 MN/m²), under the table for cohesive
// soil a stiff clay (cohesive, phi 25°, c 10 kN/m², E_m 20 MN/m²); the base in the upper one.
// Where the layer lies outside that depth the tables hold: the square (N = 400 kN centric, not
// settlement-sensitive, ground water deep) reads table 1 at t = 1.0, b' = 2.0: 570 kN/m², no
// increase (t = 1.0 < 0.6·b' = 1.2); the strip at b' = 0.8: 270 + 100·0.3/0.5 = 330 kN/m².
struct SchichtFall {
    const char* name;
    int form;            // STAND_RECHTECK (2 m × 2 m) or STAND_STREIFEN (b = 0.8 m)
    int bodenart;        // the table's kind
    double oben, dicke;  // the layer's top below the ground and its thickness
    int typ;
    double phi, c, em;
    double zul;         // the admissible pressure where the tables hold, else < 0
    const char* grund;  // the line that names the layer where they do not
};

void PrintTo(const SchichtFall& f, std::ostream* os) { *os << f.name; }

class StandRegelfallSchichten : public StandTest, public ::testing::WithParamInterface<SchichtFall> {};

TEST_P(StandRegelfallSchichten, TablesHoldOnlyForUniformGroundBelowTheBase) {
    const SchichtFall& f = GetParam();
    const bool streifenFall = f.form == STAND_STREIFEN;
    STAND s = streifenFall ? streifen(0.8) : rechteck(2.0, 2.0);
    s.t = 1.0;
    s.d = 1.0;  // no soil cover, and a weightless plate: N_0 = N
    s.GammaE = 0.0;
    s.SchichtenGegeben = 1;
    auto umgebung = [&](double d) {
        STAND_SCHICHT l = schicht(d, 19.0, 11.0, f.bodenart == 1 ? 25.0 : 32.5);
        l.Typ = f.bodenart == 1 ? 1 : 0;
        l.c = f.bodenart == 1 ? 10.0 : 0.0;
        l.Em = f.bodenart == 1 ? 20000.0 : 60000.0;
        return l;
    };
    STAND_SCHICHT lage = schicht(f.dicke, 19.0, 10.0, f.phi);
    lage.Typ = f.typ;
    lage.c = f.c;
    lage.Em = f.em;
    s.Schicht = {umgebung(f.oben), lage, umgebung(5.0)};
    s.nSchichten = 3;
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Bodenart = f.bodenart;
    o.Setzungsempfindlich = 0;
    const STAND_LAST l = last(streifenFall ? 100.0 : 400.0);
    double eta = 0;
    ZavListeLoeschen(kFehlerListe);
    const std::string text =
        liste([&](std::FILE* fl) { StandRegelfallbem(fl, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
    if (f.zul > 0.0) {
        EXPECT_NEAR(eta * l.N / (streifenFall ? 0.8 : 4.0), f.zul, 1e-9) << text;
        EXPECT_EQ(text.find("unter der Sohle:"), std::string::npos) << text;
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 0) << text;
        return;
    }
    // The layer named with its depth below the base, the check not made: never "eingehalten", and
    // the failure list says why.
    EXPECT_NE(text.find(f.grund), std::string::npos) << text;
    EXPECT_EQ(text.find("eingehalten"), std::string::npos) << text;
    EXPECT_NE(text.find("die Voraussetzungen für eine Regelfallbemessung sind nicht gegeben."), std::string::npos)
        << text;
    EXPECT_EQ(eta, ZAV_NICHT_ERMITTELT);
    ASSERT_EQ(ZavListeAnzahl(kFehlerListe), 1);
}

// Where the checks take no layers (the simple cases, or bearing capacity and settlement switched
// off), the table method still judges its precondition on the described profile: the square of
// 2 m on sand with soft clay 0.50 .. 2.00 m below its base (within 2·2.0 = 4.00 m) is refused as
// with the layers given.  Without any layer described the tables are read (570 kN/m², t = 1.0,
// b' = 2.0) and the list says what they take for granted down to 4.00 m.
TEST_F(StandTest, TheTableMethodJudgesTheDescribedProfileAlsoWhereTheChecksTakeNoLayers) {
    STAND s = rechteck(2.0, 2.0);
    s.t = 1.0;
    s.d = 1.0;
    s.GammaE = 0.0;
    STAND_SCHICHT sand = schicht(1.5, 19.0, 11.0, 32.5);
    sand.Typ = 0;
    sand.Em = 60000.0;
    STAND_SCHICHT ton = schicht(1.5, 19.0, 10.0, 20.0);
    ton.Typ = 1;
    ton.c = 8.0;
    ton.Em = 4000.0;
    STAND_SCHICHT unten = sand;
    unten.d = 5.0;
    s.SchichtenGegeben = 0;
    s.ProfilSchichten = {sand, ton, unten};
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Setzungsempfindlich = 0;
    const STAND_LAST l = last(400.0);
    double eta = 0;
    ZavListeLoeschen(kFehlerListe);
    const std::string text =
        liste([&](std::FILE* fl) { StandRegelfallbem(fl, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
    EXPECT_NE(text.find("Schicht 2 von 0.50 m bis 2.00 m unter der Sohle: bindiger Boden"), std::string::npos) << text;
    EXPECT_EQ(text.find("eingehalten"), std::string::npos) << text;
    EXPECT_EQ(eta, ZAV_NICHT_ERMITTELT);

    s.ProfilSchichten.clear();
    ZavListeLoeschen(kFehlerListe);
    const std::string ohne =
        liste([&](std::FILE* fl) { StandRegelfallbem(fl, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
    EXPECT_NEAR(eta * l.N / 4.0, 570.0, 1e-9) << ohne;
    EXPECT_NE(ohne.find("Die Tabellenwerte setzen bis 4.00 m unter der Sohle (doppelte Fundamentbreite,"),
              std::string::npos)
        << ohne;
    EXPECT_NE(ohne.find("annähernd gleichmäßigen nichtbindigen Boden voraus; Schichten sind nicht angegeben."),
              std::string::npos)
        << ohne;
}

INSTANTIATE_TEST_SUITE_P(
    Schichten, StandRegelfallSchichten,
    ::testing::Values(
        // Soft clay (phi 20°, c 8, E_m 4 MN/m²) 0.50 .. 2.00 m below the base, of another kind and
        // weaker: 20.0 < 32.5 - 5, 4.0 < 60/2.
        SchichtFall{"weicher Ton innerhalb", STAND_RECHTECK, 0, 1.5, 1.5, 1, 20.0, 8.0, 4000.0, -1,
                    "Schicht 2 von 0.50 m bis 2.00 m unter der Sohle: bindiger Boden, \xDA╬\\cal╬r = 20.0° "
                    "gegenüber 32.5° an der Sohle, E╬\\m╬r = 4.0 gegenüber 60.0 MN/m╬/2╬r an der Sohle"},
        // A cohesive layer as strong as the sand: of another kind alone.
        SchichtFall{"bindig gleich fest innerhalb", STAND_RECHTECK, 0, 4.0, 2.0, 1, 32.5, 0.0, 60000.0, -1,
                    "Schicht 2 ab 3.00 m unter der Sohle: bindiger Boden"},
        // The same layers from 5.00 m (4.00 below the base) and from 6.0 m: outside.
        SchichtFall{"weicher Ton an der Grenze", STAND_RECHTECK, 0, 5.0, 1.5, 1, 20.0, 8.0, 4000.0, 570, ""},
        SchichtFall{"weicher Ton ausserhalb", STAND_RECHTECK, 0, 6.0, 1.5, 1, 20.0, 8.0, 4000.0, 570, ""},
        // Loose sand (phi 25° < 32.5 - 5, E_m 20 MN/m² < 60/2) 2.00 .. 3.00 m below the base:
        // of the same kind, clearly weaker.
        SchichtFall{"lockerer Sand innerhalb", STAND_RECHTECK, 0, 3.0, 1.0, 0, 25.0, 0.0, 20000.0, -1,
                    "Schicht 2 von 2.00 m bis 3.00 m unter der Sohle: \xDA╬\\cal╬r = 25.0° gegenüber 32.5° an "
                    "der Sohle, E╬\\m╬r = 20.0 gegenüber 60.0 MN/m╬/2╬r an der Sohle"},
        SchichtFall{"lockerer Sand ausserhalb", STAND_RECHTECK, 0, 5.5, 1.0, 0, 25.0, 0.0, 20000.0, 570, ""},
        // Sand just 5° below (27.5°) with half the modulus (30 MN/m²) is about uniform.
        SchichtFall{"etwas weicherer Sand innerhalb", STAND_RECHTECK, 0, 3.0, 1.0, 0, 27.5, 0.0, 30000.0, 570, ""},
        // Weaker by the modulus alone: 29.0 MN/m² < 30.
        SchichtFall{"weicher Sand innerhalb", STAND_RECHTECK, 0, 3.0, 1.0, 0, 32.5, 0.0, 29000.0, -1,
                    "Schicht 2 von 2.00 m bis 3.00 m unter der Sohle: E╬\\m╬r = 29.0 gegenüber 60.0 MN/m╬/2╬r an "
                    "der Sohle"},
        // The strip reaches the least depth of 2 m: clay from 1.90 m below its base is within,
        // from 2.10 m it is not.
        SchichtFall{"Streifen Ton bei 1.90 m", STAND_STREIFEN, 0, 2.9, 1.0, 1, 20.0, 8.0, 4000.0, -1,
                    "Schicht 2 ab 1.90 m unter der Sohle: bindiger Boden"},
        SchichtFall{"Streifen Ton bei 2.10 m", STAND_STREIFEN, 0, 3.1, 1.0, 1, 20.0, 8.0, 4000.0, 330, ""},
        // The table for cohesive soil over sand: the sand is of another kind (and not weaker).
        SchichtFall{"bindige Tabelle auf Sand", STAND_RECHTECK, 1, 1.5, 1.5, 0, 35.0, 0.0, 80000.0, -1,
                    "Schicht 2 von 0.50 m bis 2.00 m unter der Sohle: nichtbindiger Boden"}),
    [](const ::testing::TestParamInfo<SchichtFall>& i) {
        std::string n = i.param.name;
        for (char& c : n)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return n;
    });

// N = 600 kN, no weight (d = 0, no cover).  DIN 1054 Anhang A tabulates against the width: the
// table is read at the sides of the rectangle that stands for the DIN 4017 effective area A' (the
// circle's overlap with its mirror, centres 2e apart; two segments of r² acos(e/r) - e sqrt(r² - e²)
// each), of the same area and with the lens's proportions a'/b' = chord/width =
// 2 sqrt(r² - e²)/(2 (r - e)) = sqrt((r + e)/(r - e)) = rho, a' = sqrt(A'·rho), b' = sqrt(A'/rho);
// the pressure is N/A' on that same area.
//   e = 0:    A' = pi·1.3² = 5.30929 m², rho = 1, a' = b' = 1.3·sqrt(pi) = 2.30419 m;
//   e = 0.2:  A' = 2r²·acos(e/r) - 2e·sqrt(r² - e²) = 4.78723 - 0.51381 = 4.27341 m²,
//             rho = sqrt(1.5/1.1) = 1.167748, a' = 2.23389 m, b' = 1.91299 m.
// Table 2 (t = 1.0): e = 0: 310 at 2.0 m, 270 at 2.5 m: 310 - 40·0.30419/0.5 = 285.66;
// e = 0.2: 360 at 1.5 m, 310 at 2.0 m: 360 - 50·0.41299/0.5 = 318.70; a'/b' < 2 carries 20 %
// more (b' > 1): 342.80 and 382.44 kN/m².  Table 1 gives 570 (b' >= 2) and
// 470 + 100·0.41299/0.5 = 552.60 (t < 0.6·b', no increase), more than table 2, which governs.
// sigma_vorh = 600/A' = 113.01 and 140.40 kN/m².  Read at the radius (b' = 1.3 m) the table gave
// 364·1.2 = 436.8 kN/m², 27 % more.
TEST_F(StandTest, CircleTableMethodReadsAtTheSidesOfTheAreaEqualRectangle) {
    struct Fall {
        double e, A, a, b, zul;
    };
    for (const Fall& f :
         {Fall{0.0, 5.30929, 2.30419, 2.30419, 342.798}, Fall{0.2, 4.27341, 2.23389, 1.91299, 382.441}}) {
        STAND s = kreis(1.3);
        s.d = 0.0;
        s.t = 1.0;
        STAND_REGELFALL o;
        Init_STAND_REGELFALL(&o);
        const STAND_LAST l = last(600.0, 0, 0, 0, 600.0 * f.e);
        double eta = 0;
        const std::string text =
            liste([&](std::FILE* fl) { StandRegelfallbem(fl, 2, &s, 1, &l, &o, 1, kFehlerListe, &eta); });
        EXPECT_NEAR(eta, f.zul / (600.0 / f.A), 2e-4) << f.e;
        EXPECT_EQ(text.find("-1.00"), std::string::npos) << text;
        EXPECT_NE(text.find(ZavFormat("%.2f", f.a)), std::string::npos) << text;
        EXPECT_NE(text.find(ZavFormat("%.2f", f.b)), std::string::npos) << text;
    }
}

// Rows where the table does not apply show their table value and factor as not determined, not
// as the codes -2.00 and -1.00: a strip of b = 0.25 m (b' < 0.3) and one whose horizontal load is
// too large for its vertical load (t < 1.4·b·H/V: 1.0 < 1.4·1.0·60/40).
TEST_F(StandTest, TableMethodRowsNotApplicableShowNotDetermined) {
    STAND s = streifen(1.0);
    s.d = 0.0;
    s.t = 1.0;
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    const STAND_LAST l[2] = {last(40.0, 0, 60.0), last(40.0)};
    double eta[2] = {};
    const std::string text = liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 2, l, &o, 1, kFehlerListe, eta); });
    EXPECT_EQ(text.find("-2.00"), std::string::npos) << text;
    EXPECT_NE(text.find("n.e."), std::string::npos) << text;
    EXPECT_NE(text.find("LK 1: Res. Horizontallast"), std::string::npos) << text;
}

TEST_F(StandTest, HighStrengthRaisesTheTableValue) {
    STAND s = rechteck(2, 2);
    s.t = 1.5;
    STAND_REGELFALL o;
    o.Setzungsempfindlich = 0;
    o.HoheFestigkeit = 1;
    const STAND_LAST l = last(400);
    double eta = 0;
    const std::string text = liste([&](std::FILE* f) { StandRegelfallbem(f, 2, &s, 1, &l, &o, 1, 0, &eta); });
    EXPECT_NEAR(eta * 100.0, 768 * 1.5, 1e-9);
    EXPECT_NE(text.find("(Erhöhung um 50%)"), std::string::npos);
}

TEST_F(StandTest, TableOneDirectly) {
    STAND s = rechteck(2, 2);
    s.t = 1.5;
    StandSetFundament(&s, 0, 0);
    double f = 0;
    std::string m;
    EXPECT_DOUBLE_EQ(StandRegelfallTabelle1(&f, &m, 2, 2, 100, 0, 0), 640.0);
    EXPECT_DOUBLE_EQ(f, 1.2);
    EXPECT_DOUBLE_EQ(StandRegelfallTabelle1(&f, &m, 2, 2, 0.0, 10, 0), 640.0);
    EXPECT_DOUBLE_EQ(f, 0.0);  // a horizontal load without vertical load
    // Long base with the horizontal load along it: linear reduction.
    EXPECT_DOUBLE_EQ(StandRegelfallTabelle1(&f, &m, 5, 1, 100, 10, 0), 440.0);
    EXPECT_NEAR(f, 0.9, 1e-12);
    EXPECT_DOUBLE_EQ(StandRegelfallTabelle1(&f, &m, 0, 0.2, 100, 0, 0), -1.0);
    EXPECT_EQ(m, "Breite bzw. Ersatzbreite zu klein (b' < 0.3)");
}

// ---------------------------------------------------------------------------------------------
// Buoyancy.

TEST_F(StandTest, BuoyancyCheck) {
    STAND s = streifen(2.0);
    s.d = 0.5;
    s.t = 1.5;
    s.tw = 0.5;  // base 1 m below the water level
    s.GammaE = 23.0;
    const double Na = 0.5 * 2.0 * 10.0;
    const STAND_LAST l[2] = {last(1.1 * Na - 23.0), last(1.09 * Na - 23.0)};
    STAND_FAKTOREN fak[2];
    fak[0].f[4] = fak[1].f[4] = 1.1;
    const double eg[2] = {1.0, 1.0};
    double erg[2] = {};
    const std::string text =
        liste([&](std::FILE* f) { StandAuftrieb(f, 2, &s, 2, l, fak, eg, nullptr, kFehlerListe, erg); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/auftrieb.zav"));
    EXPECT_NEAR(erg[0], 1.0, 1e-12);
    EXPECT_NEAR(erg[1], 1.09 / 1.1, 1e-12);
    EXPECT_EQ(StandMassgebendesLK(), 1);
    EXPECT_EQ(ZavListeAnzahl(kFehlerListe), 1);
    EXPECT_EQ(text.find("berücksichtigt"), std::string::npos);  // same plate unit weight

    // Without a buoyancy force nothing is divided by it.
    s.Auftrieb = 0;
    s.SetupFertig = 0;
    const std::string ohne =
        liste([&](std::FILE* f) { EXPECT_EQ(StandAuftrieb(f, 2, &s, 2, l, fak, eg, nullptr, kFehlerListe, erg), 0); });
    EXPECT_EQ(ohne, "");
    EXPECT_EQ(erg[0], 999.0);
    // Above the groundwater: no output, every result 999.
    s.Auftrieb = 1;
    s.tw = 5.0;
    s.SetupFertig = 0;
    EXPECT_EQ(liste([&](std::FILE* f) { StandAuftrieb(f, 2, &s, 2, l, fak, eg, nullptr, 0, erg); }), "");
    EXPECT_EQ(erg[1], 999.0);
}

// ---------------------------------------------------------------------------------------------
// Soil situation.

TEST_F(StandTest, SelfWeightText) {
    STAND s = rechteck(2, 2);
    s.BodenWichte = 18.0;
    s.t = 1.0;
    s.d = 0.6;
    const std::string tief = liste([&](std::FILE* f) { ZavEigengewichtErdauflast(f, 2, &s, 0); });
    EXPECT_NE(tief.find("Die mittlere Wichte der Erdauflast"), std::string::npos);
    EXPECT_EQ(tief.find("Grundwasserstand"), std::string::npos);  // 5 t <= t_w
    s.tw = 0.8;
    s.SetupFertig = 0;
    const std::string nass = liste([&](std::FILE* f) { ZavEigengewichtErdauflast(f, 2, &s, 0); });
    EXPECT_TRUE(talp::test::matchesGolden(nass, "boden/testdata/eigengewicht.zav"));
    EXPECT_NE(nass.find("teilweise im Grundwasser"), std::string::npos);
    // With a layer profile the mean unit weight is left out.
    s.SchichtenGegeben = 1;
    s.Schicht = {schicht(5, 19, 11, 30)};
    s.nSchichten = 1;
    s.SetupFertig = 0;
    const std::string schichten = liste([&](std::FILE* f) { ZavEigengewichtErdauflast(f, 2, &s, 0); });
    EXPECT_EQ(schichten.find("Die mittlere Wichte"), std::string::npos);
}

TEST_F(StandTest, LayerProtocolTable) {
    std::vector<STAND_SCHICHT> l = {schicht(1.5, 18, 10, 30), schicht(3, 19, 11, 32.5)};
    l[0].Name = "Auffüllung";
    l[1].c = 5.0;
    l[1].Kpgh = 3.5;
    const std::string text = liste([&](std::FILE* f) { ZavBodenSchichtProtokollTab(f, 2, l.data(), 2); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "boden/testdata/schichtprotokoll.zav"));
    EXPECT_NE(text.find("---"), std::string::npos);
}

TEST_F(StandTest, DegenerateBasesDivideByNothing) {
    std::vector<STAND> grundrisse = {rechteck(0, 0), streifen(0), kreis(0), polygon(4, 0.0), rechteck(2, 2)};
    grundrisse[3].x = {1, 1, 1, 1};
    grundrisse[3].y = {0, 0, 0, 0};
    const STAND_LAST l[3] = {last(0, 0, 0, 10, 10), last(0), last(100, 50, 50, 0, 0)};
    for (STAND& s : grundrisse) {
        s.t = 1.0;
        double werte[3] = {}, eta[3] = {}, erg[3] = {};
        const double ks = StandKippenGesamt(nullptr, 2, &s, 3, l, nullptr, 0, werte);
        const double as = StandAusmitteStaendig(nullptr, 2, &s, l[0], nullptr, 0);
        StandRegelfallbem(nullptr, 2, &s, 3, l, nullptr, 1, 0, eta);
        STAND_REGELFALL bindig;
        bindig.Bodenart = 1;
        StandRegelfallbem(nullptr, 2, &s, 3, l, &bindig, 1, 0, eta);
        STAND_FAKTOREN f[3];
        f[1].f[4] = 0.0;
        s.tw = 0.0;
        s.d = 0.5;
        StandAuftrieb(nullptr, 2, &s, 3, l, f, nullptr, nullptr, 0, erg);
        const std::string text = liste([&](std::FILE* fl) {
            StandSohldruckVerteilung(fl, 2, &s, 3, l, nullptr, nullptr, 0);
            StandAusmitteStaendig(fl, 2, &s, l[0], nullptr, 0);
            StandKippenGesamt(fl, 2, &s, 3, l, nullptr, 0, werte);
        });
        EXPECT_FALSE(std::isnan(ks)) << s.Form;
        EXPECT_FALSE(std::isnan(as)) << s.Form;
        for (int i = 0; i < 3; ++i) {
            EXPECT_FALSE(std::isnan(werte[i])) << s.Form;
            EXPECT_FALSE(std::isnan(eta[i])) << s.Form;
            EXPECT_FALSE(std::isnan(erg[i])) << s.Form;
        }
        EXPECT_EQ(text.find("nan"), std::string::npos) << s.Form << text;
        for (std::size_t p = text.find("inf"); p != std::string::npos; p = text.find("inf", p + 1))
            EXPECT_TRUE(p + 3 < text.size() && std::isalpha(static_cast<unsigned char>(text[p + 3]))) << s.Form;
        const STAND_ZUSTAND& z = StandZustand();
        EXPECT_FALSE(std::isnan(z.a) || std::isnan(z.b) || std::isnan(z.G)) << s.Form;
    }
}

TEST_F(StandTest, SoilProfileDrawing) {
    std::vector<STAND_SCHICHT> l = {schicht(1.0, 18, 10, 30), schicht(2.0, 19, 11, 32.5)};
    l[0].Name = "Sand";
    l[1].Name = "Kies";
    l[0].Typ = 0;
    l[1].Typ = 0;
    const std::string bild =
        liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 2, l.data(), 1.2, 1.5, 0.6, 5.0, 8.0); });
    EXPECT_TRUE(talp::test::matchesGolden(bild, "boden/testdata/bodenprofil.zav"));
    EXPECT_NE(bild.find("#SHOWGRAFIC"), std::string::npos);
    EXPECT_NE(bild.find("Bodenprofil"), std::string::npos);
    EXPECT_NE(bild.find("-1.20"), std::string::npos);
    EXPECT_EQ(bild.substr(bild.size() - 4), " -1\n");
    // Groundwater below the drawing: no water mark.
    const std::string trocken =
        liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 2, l.data(), 9.0, 1.5, 0.6, 5.0, 8.0); });
    EXPECT_EQ(trocken.find("-9.00"), std::string::npos);
}

// The fill patterns of the soil column, top layer first: each layer's rectangle (from x = 0) is
// preceded by its pattern record.
std::vector<int> schichtMuster(const std::string& bild) {
    std::vector<int> muster;
    int aktuell = -1;
    std::size_t p = 0;
    while (p < bild.size()) {
        const std::size_t e = std::min(bild.find('\n', p), bild.size());
        const std::string zeile = bild.substr(p, e - p);
        if (zeile.rfind(" 20 ", 0) == 0) aktuell = std::stoi(zeile.substr(4));
        if (zeile.rfind(" 24  0.000000 ", 0) == 0) muster.push_back(aktuell);
        p = e + 1;
    }
    return muster;
}

TEST_F(StandTest, SoilProfileHatchesFollowTheSoilKind) {
    struct Fall {
        int typ;
        const char* name;
        int muster;
    };
    // Non-cohesive soil is sand, or gravel when its name says so; cohesive soil is clay; rock.
    const Fall faelle[] = {{0, "Sand", 4},  {0, "Kies", 24}, {0, "Sand, kiesig", 4}, {1, "Ton", 14},
                           {1, "Lehm", 14}, {2, "Fels", 34}, {0, "Mittelsand", 4}};
    std::vector<STAND_SCHICHT> l;
    std::vector<int> erwartet;
    for (const Fall& f : faelle) {
        l.push_back(schicht(0.5, 19, 11, 30));
        l.back().Typ = f.typ;
        l.back().Name = f.name;
        erwartet.push_back(f.muster);
    }
    const std::string bild = liste(
        [&](std::FILE* f) { ZavBodenprofilGrafik(f, static_cast<int>(l.size()), l.data(), 9.0, 1.0, 0.5, 4.0, 8.0); });
    EXPECT_EQ(schichtMuster(bild), erwartet);
    // Layers of unknown kind (records that do not say) keep the alternating patterns.
    std::vector<STAND_SCHICHT> ohne = {schicht(1, 19, 11, 30), schicht(1, 19, 11, 30), schicht(1, 19, 11, 30)};
    const std::string alt =
        liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 3, ohne.data(), 9.0, 1.0, 0.5, 4.0, 8.0); });
    EXPECT_EQ(schichtMuster(alt), (std::vector<int>{4, 14, 4}));
}

TEST_F(StandTest, SoilProfileLayerNameKeepsOffTheWaterMark) {
    // The water level 0.2 m below the top of the second layer: the mark's lines would cross the
    // layer's name, which goes below them.
    std::vector<STAND_SCHICHT> l = {schicht(1.0, 18, 10, 30), schicht(2.0, 19, 11, 32.5)};
    l[0].Name = "Sand";
    l[1].Name = "Kies";
    auto nameY = [&](double tw) {
        const std::string bild =
            liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 2, l.data(), tw, 1.5, 0.6, 5.0, 8.0); });
        const std::size_t p = bild.find(
            "\xAE"
            "Kies");
        EXPECT_NE(p, std::string::npos);
        const std::size_t a = bild.rfind(" 2 ", p);
        double x = 0, y = 0;
        EXPECT_EQ(std::sscanf(bild.c_str() + a, " 2 %lf %lf", &x, &y), 2);
        return y;
    };
    const double trocken = nameY(9.0);
    const double nass = nameY(1.2);
    // Drawing units are cm on paper: the water mark reaches about 0.16 cm below its level.
    const double c = std::min(8.0 / 6.5, 2.5 / 3.1);
    EXPECT_GT(nass - 0.2, 1.2 * c + 0.16);
    EXPECT_GT(nass, trocken);
    // Dry, the name stays at the top of its layer.
    EXPECT_NEAR(trocken, 1.0 * c + 0.28, 1e-3);
}

// The profile as the list sets it: long layer names (as the examples' layers have them) end
// before the soil column, and the water mark in a thin top layer, where the layer's name cannot
// go below it, stands beside the name with its level written left of its triangle. Nothing of
// the drawing runs through a text, no text covers another.
TEST_F(StandTest, SoilProfileTextsStandClearOfTheColumnAndTheMarks) {
    std::vector<STAND_SCHICHT> l = {schicht(0.8, 18, 10, 30), schicht(3.0, 19, 11, 32.5), schicht(2, 20, 12, 27.5)};
    l[0].Name = "Auffüllung, Sand schluffig";
    l[1].Name = "Sand, mitteldicht gelagert";
    l[2].Name = "Geschiebemergel, steif";
    for (const double tw : {0.6, 1.0, 1.2, 3.5, 9.0}) {
        liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 3, l.data(), tw, 1.5, 0.8, 9.9, 8.0); });
        const zavrender::Layout layout = zavrender::layoutOf(dir.file("liste.zav"));
        int namen = 0;
        for (const zavrender::Box& b : layout.boxes)
            if (b.kind == "drawing" &&
                (b.text.find("Sand") != std::string::npos || b.text.find("steif") != std::string::npos))
                ++namen;
        EXPECT_EQ(namen, 3) << tw;
        for (const std::string& f : talp::test::linesThroughTexts(layout, 10))
            ADD_FAILURE() << "tw " << tw << ": " << f;
        for (const std::string& f : talp::test::textsOverEachOther(layout, 10))
            ADD_FAILURE() << "tw " << tw << ": " << f;
    }
}

TEST_F(StandTest, LayerProtocolTableKeepsHeadingsAndNamesApart) {
    struct Fall {
        bool mitDelta, mitK;
    };
    // The optional columns in every combination: each heading has other neighbours.
    for (const Fall fall : {Fall{true, true}, Fall{false, false}, Fall{true, false}, Fall{false, true}}) {
        std::vector<STAND_SCHICHT> l = {schicht(1.5, 18, 10, 30), schicht(3, 19, 11, 32.5)};
        l[0].Name = "Auffüllung, Sand schluffig";
        l[1].c = 5.0;
        if (fall.mitK) l[1].Kpgh = 3.5;
        if (fall.mitDelta) l[1].DeltaP = 20.0;
        const std::string pfad = dir.file("protokoll.zav");
        {
            std::FILE* f = std::fopen(pfad.c_str(), "w");
            ASSERT_NE(f, nullptr);
            ZavBodenSchichtProtokollTab(f, 2, l.data(), 2);
            std::fclose(f);
        }
        const std::string text = zavrender::textOf(pfad);
        // Every heading of the table stands apart from its neighbours, in the rendered text too.
        const std::size_t kopf = text.find("\nSchicht ") + 1;
        ASSERT_NE(kopf, 0u) << text;
        const std::string zeile = text.substr(kopf, text.find('\n', kopf) - kopf);
        std::vector<std::string> woerter;
        for (std::size_t p = 0; p < zeile.size();) {
            const std::size_t a = zeile.find_first_not_of(' ', p);
            if (a == std::string::npos) break;
            const std::size_t e = std::min(zeile.find(' ', a), zeile.size());
            woerter.push_back(zeile.substr(a, e - a));
            p = e;
        }
        std::vector<std::string> erwartet = {"Schicht",   "Beschreibung", "d",    "\xCE\xB3",
                                             "\xCE\xB3'", "\xCF\x86_cal", "c_cal"};
        if (fall.mitDelta) erwartet.push_back("\xCE\xB4_p");
        if (fall.mitK) erwartet.push_back("K_pgh");
        erwartet.push_back("E_m");
        EXPECT_EQ(woerter, erwartet) << zeile;
        // The description holds the whole name.
        EXPECT_NE(text.find("Auff\xC3\xBCllung, Sand schluffig "), std::string::npos) << text;
    }
}

TEST_F(StandTest, SoilProfileWaterLineLeavesTheFootingsLevelMarkFree) {
    std::vector<STAND_SCHICHT> l = {schicht(1.0, 18, 10, 30), schicht(2.0, 19, 11, 32.5)};
    const double c = std::min(8.0 / 6.5, 2.5 / 3.1), u = 1.0 / c;
    // The dashed lines at the water level, in drawing units (cm on paper).
    auto wasserlinien = [&](double tw) {
        const std::string bild =
            liste([&](std::FILE* f) { ZavBodenprofilGrafik(f, 2, l.data(), tw, 1.5, 0.6, 5.0, 8.0); });
        std::vector<std::pair<double, double>> strecken;
        std::size_t p = 0;
        while ((p = bild.find("\n 1  ", p)) != std::string::npos) {
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            if (std::sscanf(bild.c_str() + p, " 1 %lf %lf %lf %lf", &x1, &y1, &x2, &y2) == 4 &&
                std::fabs(y1 - tw * c) < 1e-4 && std::fabs(y2 - tw * c) < 1e-4)
                strecken.emplace_back(std::min(x1, x2), std::max(x1, x2));
            ++p;
        }
        return strecken;
    };
    // The mark of the base (t = 1.50 m) stands at x = 0.75 m with its text up to 0.6 cm above t.
    auto kreuzt = [&](const std::vector<std::pair<double, double>>& s) {
        for (const auto& [a, b] : s)
            if (a < 0.75 * c + 0.6 && b > 0.75 * c - 0.2) return true;
        return false;
    };
    const auto nah = wasserlinien(1.5 - 0.3 * u);  // the water level between the mark's text and triangle
    ASSERT_FALSE(nah.empty());
    EXPECT_FALSE(kreuzt(nah));
    // A water level well above the base keeps its line whole, up to the footing's axis.
    const auto fern = wasserlinien(0.2);
    ASSERT_EQ(fern.size(), 1u);
    EXPECT_NEAR(fern[0].second, 3.0 * c, 1e-4);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Lifting off with design values (DIN 1054 (1.05), GZ 1A).

// A footing 2.0 m x 2.0 m x 0.60 m (25 kN/m³) at t = 3.20 m under 2.60 m of soil at 19.5 kN/m³,
// the ground water 2.00 m below ground (the plate lies in it):
//   G_stb,k = 4·0.6·25 + 4·2.6·19.5 = 60 + 202.8 = 262.8 kN,  buoyancy N_a = 4·0.6·10 = 24 kN.
// With gamma_G,stb = 0.90, gamma_G,dst = 1.00, gamma_Q,dst = 1.50 (Tab. 2, LF 1):
//   variable tension 180 kN:  E_dst,d = 24 + 1.5·180 = 294.0 > G_stb,d = 0.9·262.8 = 236.52,
//                             mu = 1.243: the footing lifts off;
//   variable tension 100 kN:  E_dst,d = 24 + 150 = 174.0, mu = 0.736;
//   permanent tension 50 kN:  G_dst,k = 24 + 50 = 74, E_dst,d = 74.0, mu = 0.313;
//   permanent compression 300 kN with variable tension 400 kN: G_stb,k = 562.8, G_stb,d = 506.52,
//                             E_dst,d = 24 + 600 = 624, mu = 624/506.52 = 1.2319.
TEST_F(StandTest, LiftingOffIsCheckedWithDesignValues) {
    struct Fall {
        double Ng, Nq, stbD, dstD, mu;
        bool haelt;
    };
    for (const Fall& f :
         {Fall{0.0, -180.0, 236.52, 294.0, 1.2430, false}, Fall{0.0, -100.0, 236.52, 174.0, 0.7357, true},
          Fall{-50.0, 0.0, 236.52, 74.0, 0.3129, true}, Fall{300.0, -400.0, 506.52, 624.0, 1.2319, false}}) {
        SCOPED_TRACE(f.Nq);
        talp::resetAllModuleState();
        ZavListeLoeschen(kFehlerListe);
        STAND s = rechteck(2.0, 2.0);
        s.d = 0.6;
        s.GammaE = 25.0;
        s.t = 3.2;
        s.tw = 2.0;
        s.BodenWichte = 19.5;
        s.StuetzenFlaeche = 0.0;
        STAND_ABHEBEN_LAST l;
        l.Ng = f.Ng;
        l.NqZug = f.Nq;
        double mu = 0.0;
        const std::string text =
            liste([&](std::FILE* fl) { EXPECT_EQ(StandAbheben(fl, 2, &s, 1, &l, 0, kFehlerListe, &mu), 0); });
        EXPECT_NEAR(StandZustand().G, 262.8, 1e-9);
        EXPECT_NEAR(StandZustand().Na, 24.0, 1e-9);
        EXPECT_NEAR(mu, f.mu, 5e-5);
        EXPECT_NEAR(mu * f.stbD, f.dstD, 1e-6);
        EXPECT_NE(text.find(ZavFormat("%.2f", f.stbD)), std::string::npos) << text;
        EXPECT_NE(text.find(ZavFormat("%.2f", f.dstD)), std::string::npos) << text;
        EXPECT_EQ(ZavListeAnzahl(kFehlerListe), f.haelt ? 0 : 1);
        if (f.haelt) {
            EXPECT_NE(text.find("\x88 Sicherheit gegen Abheben ausreichend"), std::string::npos) << text;
        } else {
            EXPECT_NE(text.find("\x88 Das Fundament hebt ab"), std::string::npos) << text;
            EXPECT_EQ(std::string(ZavListeEintrag(kFehlerListe, 0)).rfind("Das Fundament hebt ab", 0), 0u);
        }
    }
}

// Without buoyancy and without a column that pulls nothing destabilises: no check, no list.
TEST_F(StandTest, LiftingOffNeedsADestabilisingAction) {
    STAND s = rechteck(2.0, 2.0);
    s.t = 1.0;
    STAND_ABHEBEN_LAST l;
    l.Ng = 500.0;
    l.NqZug = 0.0;
    const std::string text =
        liste([&](std::FILE* f) { EXPECT_EQ(StandAbheben(f, 2, &s, 1, &l, 0, kFehlerListe, nullptr), 1); });
    EXPECT_EQ(text.find("Abheben"), std::string::npos);
}
