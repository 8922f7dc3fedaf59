// The sliding check on rectangles, circles and inclined strips, with the effective circular
// base worked by hand after DIN 4017, the rounding of the verdict, and its list blocks.
#include "boden/standgleiten.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "dialog/imsgfort.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

STAND Fundament(int form, double a, double b, double phi = 30.0, double c = 0.0) {
    STAND s;
    Init_STAND(&s);
    s.Form = form;
    s.x = {a};
    s.y = {b};
    s.d = 0.0;
    s.t = 0.0;
    s.SchichtenGegeben = 1;
    s.nSchichten = 1;
    s.ErdwiderstandArt = 1;
    STAND_SCHICHT sch;
    Init_STAND_SCHICHT(&sch);
    sch.Gamma = 19.0;
    sch.Phi = phi;
    sch.c = c;
    s.Schicht = {sch};
    if (form == STAND_STREIFEN) {
        s.KraftBuchstabe = 'n';
        s.MomentBuchstabe = 'm';
    }
    return s;
}

class GleitenTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        ZavListeLoeschen(1);
        Init_STAND_GLEITEN(&o);
    }

    std::vector<double> Rechne(STAND* s, const std::vector<STAND_LAST>& l, double ep, int konzept,
                               std::FILE* liste = nullptr, double etaErf = 1.0) {
        s->Konzept = konzept;
        StandSetFundament(s, 0, 1);
        StandZustand().ep = ep;
        const int n = static_cast<int>(l.size());
        std::vector<STAND_FAKTOREN> f(l.size());
        for (auto& x : f) x.f[3] = etaErf;
        std::vector<double> e(l.size(), 1.0), r(l.size(), -7.0);
        StandGleiten(liste, 1, s, n, l.data(), l.data(), f.data(), e.data(), e.data(), e.data(), &o, 1, r.data());
        return r;
    }
    STAND_GLEITEN o;
};

std::string Lies(std::FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string t;
    char buf[4096];
    std::size_t k;
    while ((k = std::fread(buf, 1, sizeof buf, f)) > 0) t.append(buf, k);
    std::fclose(f);
    return t;
}

}  // namespace

TEST_F(GleitenTest, RectangleWithPassiveResistance) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    STAND_LAST l;
    l.N = 500.0;
    l.My = 100.0;
    l.Hx = 100.0;
    const std::vector<double> r = Rechne(&s, {l}, 20.0, 1);
    int n = 0;
    const GLEITEN_WERTE* w = GleitenWerte(&n);
    EXPECT_NEAR(w[0].bx, 1.6, 1e-12);
    EXPECT_NEAR(w[0].by, 3.0, 1e-12);
    EXPECT_NEAR(w[0].A, 4.8, 1e-12);
    EXPECT_NEAR(w[0].b, 1.6, 1e-12);
    EXPECT_NEAR(w[0].Epd, 60.0, 1e-9);
    const double Rt = 500.0 * std::tan(20.0 * std::numbers::pi / 180.0);
    EXPECT_NEAR(r[0], (Rt + 60.0) / 100.0, 1e-9);
    // A large resistance per metre is limited to the load.
    Rechne(&s, {l}, 1000.0, 1);
    EXPECT_NEAR(GleitenWerte(&n)[0].Epd, 100.0, 1e-9);
    o.Mobilisierung = 0.0;
    Rechne(&s, {l}, 20.0, 1);
    EXPECT_EQ(GleitenWerte(&n)[0].Epd, 0.0);
}

TEST_F(GleitenTest, RoundingOfTheVerdict) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    o.Mobilisierung = 0.0;
    o.Sohlreibungswinkel = 45.0;  // R_t = N0
    for (const auto& [q, fehler] : {std::pair{0.996, 0}, std::pair{0.994, 1}}) {
        ZavListeLoeschen(1);
        STAND_LAST l;
        l.N = 100.0 * q;
        l.Hx = 100.0;
        Rechne(&s, {l}, 0.0, 0);
        EXPECT_EQ(ZavListeAnzahl(1), fehler) << q;
    }
}

// With partial factors the verdict line shows the utilisation mu_max = H / R_t,d with two decimals
// against 1.0 and is judged as shown.  R_t,d = N_0 tan 45° = 100 kN (no passive resistance, every
// factor 1): H = 100.4 kN shows 1.00 = 1.0 and holds; H = 100.502 kN shows 1.01 > 1.0 and fails,
// although its ratio R_t,d / H = 0.995005 lies within 0.005 of 1; H = 100.6 kN shows 1.01 and fails.
TEST_F(GleitenTest, PartialFactorVerdictFollowsTheUtilisationAsPrinted) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    o.Mobilisierung = 0.0;
    o.Sohlreibungswinkel = 45.0;
    struct Fall {
        double H;
        const char* vergleich;
        const char* urteil;
        int fehler;
    };
    talp::test::TempDir dir;
    for (const Fall& f : {Fall{100.4, "1.00 = 1.0", "Gleitwiderstand ausreichend", 0},
                          Fall{100.502, "1.01 > 1.0", "Gleitwiderstand überschritten", 1},
                          Fall{100.6, "1.01 > 1.0", "Gleitwiderstand überschritten", 1}}) {
        ZavListeLoeschen(1);
        STAND_LAST l;
        l.N = 100.0;
        l.Hx = f.H;
        std::FILE* datei = std::fopen(dir.file("gleiten.zav").c_str(), "w+b");
        ASSERT_TRUE(datei);
        Rechne(&s, {l}, 0.0, 1, datei);
        const std::string text = Lies(datei);
        const std::size_t zeile = text.find(f.vergleich);
        ASSERT_NE(zeile, std::string::npos) << f.H;
        EXPECT_NE(text.find(f.urteil, zeile), std::string::npos) << f.H;
        EXPECT_EQ(ZavListeAnzahl(1), f.fehler) << f.H;
    }
}

TEST_F(GleitenTest, NoHorizontalLoad) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    STAND_LAST l;
    l.N = 500.0;
    std::FILE* f = std::tmpfile();
    ASSERT_TRUE(f);
    MsgFortschrittResetState();
    const std::vector<double> r = Rechne(&s, {l}, 20.0, 0, f);
    EXPECT_EQ(MsgFortschritt_CounterText(1), "1 von 1");  // a collective without H still counts
    const std::string text = Lies(f);
    EXPECT_NE(text.find("Es sind keine Horizontallasten vorhanden"), std::string::npos);
    EXPECT_GE(r[0], 1.0);
    EXPECT_EQ(ZavListeAnzahl(1), 0);
}

TEST_F(GleitenTest, CircleWithoutNormalForceHasZeroWidth) {
    STAND s = Fundament(STAND_KREIS, 1.0, 0.0);
    STAND_LAST l;
    l.Hx = 10.0;
    std::FILE* f = std::tmpfile();
    MsgFortschrittResetState();
    const std::vector<double> r = Rechne(&s, {l}, 0.0, 0, f);
    EXPECT_EQ(MsgFortschritt_CounterText(1), "0 von 1");  // zero width does not advance the line
    const std::string text = Lies(f);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(StandMassgebendesLK(), 0);
    EXPECT_NE(text.find("Lastkollektiv 1 wird Null!"), std::string::npos);
    EXPECT_EQ(ZavListeAnzahl(1), 1);
}

// The cohesion acts on the effective base: for a circle of r = 1 m with the resultant e = 0.5 m
// off the centre (DIN 4017) the circle's overlap with its mirror about the line at e,
// A' = 2 r² arccos(e/r) - 2 e sqrt(r² - e²) = 2·π/3 - 0.866025 = 1.228370 m², b' = 2 (r - e)
// = 1.0 m, l' = 2 sqrt(r² - e²) = 1.732051 m.
TEST_F(GleitenTest, CircleTakesTheEffectiveBaseAboutTheResultant) {
    STAND s = Fundament(STAND_KREIS, 1.0, 0.0, 30.0, 10.0);
    StandSetFundament(&s, 0, 1);
    STAND_LAST l;
    l.N = 400.0;
    l.Hx = 20.0;
    l.My = 0.5 * (StandZustand().G + l.N);
    Rechne(&s, {l}, 0.0, 0);
    int n = 0;
    const GLEITEN_WERTE* w = GleitenWerte(&n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(w[0].A, 1.228370, 5e-6);
    EXPECT_NEAR(w[0].b, 1.0, 1e-9);
    EXPECT_NEAR(w[0].l, 1.732051, 5e-6);
}

TEST_F(GleitenTest, UnconsolidatedSoilUsesTheUndrainedShearStrength) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0, 0.0, 25.0);
    STAND_LAST l;
    l.N = 500.0;
    l.My = 100.0;
    l.Hx = 100.0;
    Rechne(&s, {l}, 0.0, 0);
    int n = 0;
    EXPECT_NEAR(GleitenWerte(&n)[0].Rtk, 4.8 * 25.0, 1e-9);
}

// On a steep inclined strip base the load may not push along the joint at all: that is no
// sliding action, not a division by zero or a negative safety.
TEST_F(GleitenTest, InclinedStripWithoutSlidingAction) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
    o.Sohlneigung = -40.0;  // counts as +40 for H_y > 0
    STAND_LAST l;
    l.N = 500.0;
    l.Hy = 50.0;
    const std::vector<double> r = Rechne(&s, {l}, 10.0, 0);
    int n = 0;
    const GLEITEN_WERTE* w = GleitenWerte(&n);
    EXPECT_LT(w[0].hd, 0.0);
    EXPECT_EQ(w[0].muB, 0.0);
    EXPECT_GT(r[0], 1.0);  // the substitute joint governs
    EXPECT_EQ(r[0], w[0].qE);
}

TEST_F(GleitenTest, PartialFactorListOfARectangle) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[0].My = 100.0;
    l[0].Hx = 100.0;
    l[1].N = 300.0;
    l[1].Hy = 150.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("g.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Rechne(&s, {l[0], l[1]}, 20.0, 1, f);
    std::fclose(f);
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("g.zav")),
                                          "boden/testdata/gleiten_rechteck_teilsicherheit.zav"));
}

TEST_F(GleitenTest, GlobalListOfAnInclinedStrip) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
    s.t = 1.0;
    o.Sohlneigung = -5.0;
    STAND_LAST l[2];
    l[0].N = 200.0;
    l[0].Hy = 40.0;
    l[1].N = 250.0;
    l[1].Hy = -30.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("s.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Rechne(&s, {l[0], l[1]}, 15.0, 0, f, 1.5);
    std::fclose(f);
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("s.zav")),
                                          "boden/testdata/gleiten_streifen_global.zav"));
}

// A strip is computed per metre: every force column of its sliding tables is in kN/m, the
// characteristic resistance R_t,k among them (it was listed in kN).
TEST_F(GleitenTest, StripTablesGiveEveryForcePerMetre) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
    s.t = 1.0;
    STAND_LAST l;
    l.N = 200.0;
    l.Hy = 40.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("s.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Rechne(&s, {l}, 15.0, 1, f);
    std::fclose(f);
    const std::string text = talp::test::readFile(dir.file("s.zav"));
    int tabellen = 0;
    for (std::size_t p = text.find("#SHOWTABLE"); p != std::string::npos; p = text.find("#SHOWTABLE", p + 1)) {
        // The head line and under it the units, each behind the table writer's "\316r".
        std::size_t kopf = p;
        for (int i = 0; i < 4; ++i) kopf = text.find('\n', kopf) + 1;
        const std::size_t einheiten = text.find('\n', kopf) + 1;
        const std::string zeile = text.substr(einheiten, text.find('\n', einheiten) - einheiten);
        if (text.substr(kopf, einheiten - kopf).find("R╬\\t,k") == std::string::npos) continue;
        ++tabellen;
        std::size_t q = 0;
        while ((q = zeile.find("╬r", q)) != std::string::npos) {
            q += 2;
            const std::string einheit = zeile.substr(q, zeile.find(' ', q) - q);
            EXPECT_NE(einheit, "kN") << zeile;
        }
    }
    EXPECT_GE(tabellen, 1) << text;
}

// A base that stands on a layer boundary slides on the soil below it, the layer the bearing
// capacity also takes below the base; the layer that ends at the base only lies beside the plate.
// Rectangle 2 m × 2 m, plate d = t = 1.0 m with γ_E = 25 kN/m³ and no soil cover, the upper layer
// 1.0 m thick, dry: N₀ = N + G = 200 + 2·2·1.0·25 = 300 kN, H_x = 50 kN, no moment (A' = 4 m²),
// no passive resistance, η_erf = 1, γ_Gl = 1:
//   sand (φ 30°) over undrained clay (φ 0, c_u 20 kN/m²): R_t,k = A'·c_u = 4·20 = 80 kN,
//     q = 80/50 = 1.6 (the sand gave R_t,k = N₀·tan δ_s = 300·tan 20° = 109.19 kN, q 2.18);
//   clay over sand: R_t,k = N₀·tan δ_s = 300·0.363970 = 109.191 kN, q = 2.183820.
TEST_F(GleitenTest, ABaseOnALayerBoundarySlidesOnTheSoilBelowIt) {
    struct Fall {
        double phiOben, cOben, phiUnten, cUnten, Rtk;
    };
    const double Rt = 300.0 * std::tan(20.0 * std::numbers::pi / 180.0);
    for (const Fall& f : {Fall{30.0, 0.0, 0.0, 20.0, 80.0}, Fall{0.0, 20.0, 30.0, 0.0, Rt}}) {
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, f.phiOben, f.cOben);
        s.d = s.t = 1.0;
        s.GammaE = 25.0;
        s.tw = 100.0;
        s.Schicht[0].d = 1.0;
        STAND_SCHICHT unten = s.Schicht[0];
        unten.Phi = f.phiUnten;
        unten.c = f.cUnten;
        s.Schicht.push_back(unten);
        s.nSchichten = 2;
        o.Mobilisierung = 0.0;
        STAND_LAST l;
        l.N = 200.0;
        l.Hx = 50.0;
        const std::vector<double> r = Rechne(&s, {l}, 0.0, 0);
        int n = 0;
        const GLEITEN_WERTE* w = GleitenWerte(&n);
        ASSERT_EQ(n, 1);
        EXPECT_NEAR(w[0].N0, 300.0, 1e-9);
        EXPECT_NEAR(w[0].Rtk, f.Rtk, 1e-9) << f.phiOben;
        EXPECT_NEAR(r[0], f.Rtk / 50.0, 1e-9) << f.phiOben;
    }
}

// The horizontal substitute joint below an inclined strip base, worked by hand.  Strip b = 2 m,
// d = t = 1 m (γ_E 25), soil φ 30°, γ 19, δ_p = 2/3·30° = 20° on plane sliding surfaces, base
// inclined by 10° against H_y = −100 kN/m (α_i = +10°), N = 200 kN/m, f_mob = 0.5, e_p = 54.5 kN/m,
// global concept, every factor 1:
//   N₀ = 200 + 2·1·25 = 250 kN/m, b' = 2 m;  E_p,d = min(54.5·0.5, 100) = 27.25 kN/m;
//   K_pgh = cos²30°/(1 − √(sin 30°·sin 50°/cos 20°))² = 0.75/(1 − 0.638436)² = 5.737160;
//   wedge t … t + tan 10°·b' = 1.0 … 1.352654 m: e_p,Ersatz = ½·5.737160·19·(1.352654² − 1)
//     = 45.219667 kN/m;  E_pr,d = min(27.25 + 0.5·45.219667, 100) = 49.859834 kN/m;
//   S = N₀·tan φ = 250·0.577350 = 144.337567 kN/m;  η_E = (49.859834 + 144.337567)/100 = 1.941974;
//   base joint: R_t,k = (250·cos 10° + 100·sin 10°)·tan 20° = 95.930454, h_d = 100·cos 10°
//     − 250·sin 10° = 55.068731, η_B = (95.930454 + 27.25)/55.068731 = 2.236849.
TEST_F(GleitenTest, SubstituteJointBelowAnInclinedStripByHand) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
    s.d = s.t = 1.0;
    s.GammaE = 25.0;
    o.Sohlneigung = 10.0;
    o.Mobilisierung = 0.5;
    STAND_LAST l;
    l.N = 200.0;
    l.Hy = -100.0;
    const std::vector<double> r = Rechne(&s, {l}, 54.5, 0);
    int n = 0;
    const GLEITEN_WERTE* w = GleitenWerte(&n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(w[0].alpha, 10.0, 1e-12);
    EXPECT_NEAR(w[0].Epd, 27.25, 1e-9);
    EXPECT_NEAR(w[0].Eprd, 49.859834, 5e-6);
    EXPECT_NEAR(w[0].S, 144.337567, 5e-6);
    EXPECT_NEAR(w[0].etaE, 1.941974, 5e-6);
    EXPECT_NEAR(w[0].Rtk, 95.930454, 5e-6);
    EXPECT_NEAR(w[0].hd, 55.068731, 5e-6);
    EXPECT_NEAR(w[0].etaB, 2.236849, 5e-6);
    EXPECT_NEAR(r[0], 1.941974, 5e-6);
}

// A footing whose base joint carries no compression lifts off and cannot slide on friction or on
// undrained adhesion.  Rectangle 2 m × 2 m without weight (d = t = 0), N₀ = N = −50 kN, H_x = 10 kN:
// the joint opens, the effective width is zero and the collective is reported lifting off.  On
// undrained clay (c_u = 25 kN/m²) the whole base counted, R_t,k = A·c_u = 4·25 = 100 kN, and the
// check passed with q = 10; on sand R_t,k = −50·tan 20° gave a negative safety.
TEST_F(GleitenTest, AFootingThatLiftsOffDoesNotSlideOnItsBase) {
    for (const double phi : {0.0, 30.0}) {
        ZavListeLoeschen(1);
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0, phi, phi == 0.0 ? 25.0 : 0.0);
        STAND_LAST l;
        l.N = -50.0;
        l.Hx = 10.0;
        std::FILE* f = std::tmpfile();
        ASSERT_TRUE(f);
        const std::vector<double> r = Rechne(&s, {l}, 0.0, 0, f);
        const std::string text = Lies(f);
        int n = 0;
        EXPECT_EQ(GleitenWerte(&n)[0].A, 0.0) << phi;
        EXPECT_EQ(r[0], 0.0) << phi;
        EXPECT_NE(text.find("hebt das Fundament ab"), std::string::npos) << phi;
        ASSERT_EQ(ZavListeAnzahl(1), 1) << phi;
        EXPECT_STREQ(ZavListeEintrag(1, 0), "Das Fundament hebt ab (Normalkraft in der Sohlfuge N < 0).");
    }
}
