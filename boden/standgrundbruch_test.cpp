// Tests of the ground failure check: a centric square worked by hand, the reference quantities,
// circles and strips, soil without strength, the list blocks and the verdict after rounding.
#include "boden/standgrundbruch.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "dialog/imsgfort.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

STAND Fundament(int form, double a, double b) {
    STAND s;
    Init_STAND(&s);
    s.Form = form;
    s.x = {a};
    s.y = {b};
    s.d = 0.0;
    s.t = 1.0;
    s.SchichtenGegeben = 1;
    s.nSchichten = 1;
    STAND_SCHICHT sch;
    Init_STAND_SCHICHT(&sch);
    sch.Gamma = 19.0;
    sch.Phi = 30.0;
    sch.c = 0.0;
    s.Schicht = {sch};
    if (form == STAND_STREIFEN) {
        s.KraftBuchstabe = 'n';
        s.MomentBuchstabe = 'm';
    }
    return s;
}

class GrundbruchTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        ZavListeLoeschen(1);
        Init_STAND_GRUNDBRUCH(&o);
    }

    std::vector<double> Rechne(STAND* s, const std::vector<STAND_LAST>& l, double etaP, int konzept,
                               std::FILE* liste = nullptr) {
        s->Konzept = konzept;
        const int n = static_cast<int>(l.size());
        std::vector<STAND_FAKTOREN> f(l.size());
        for (auto& x : f) x.f[0] = etaP;
        std::vector<double> gG(l.size(), 1.0), gGr(l.size(), konzept == 1 ? 1.4 : 1.0), r(l.size());
        EXPECT_EQ(StandGrundbruch(liste, 1, s, n, l.data(), l.data(), f.data(), gG.data(), gGr.data(), &o, 1, r.data()),
                  0);
        return r;
    }
    STAND_GRUNDBRUCH o;
};

}  // namespace

TEST_F(GrundbruchTest, CentricSquareFooting) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
    STAND_LAST l;
    l.N = 500.0;
    const std::vector<double> r = Rechne(&s, {l}, 2.0, 0);
    int n = 0;
    const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(w[0].R, 3116.0, 0.5);
    EXPECT_NEAR(w[0].Rzul, 1558.0, 0.25);
    EXPECT_NEAR(w[0].ds, 3.171, 5e-4);
    EXPECT_NEAR(w[0].nuD, 1.5, 1e-12);
    EXPECT_NEAR(w[0].nuB, 0.7, 1e-12);
    EXPECT_STREQ(w[0].Bezug, "Last");
    EXPECT_NEAR(r[0], 1558.0 / w[0].Nd, 1e-3);
    EXPECT_EQ(StandMassgebendesLK(), 0);
}

TEST_F(GrundbruchTest, ReferenceQuantitiesAndTieRule) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
    STAND_LAST l;
    l.N = 500.0;
    int n = 0;
    o.Bezugsgroesse = 2;
    Rechne(&s, {l}, 1.0, 0);
    EXPECT_STREQ(GrundbruchWerte(&n)[0].Bezug, "Scherbeiw.");
    // All factors 1: both quantities give the same load, "Last" wins the tie.
    o.Bezugsgroesse = 0;
    Rechne(&s, {l}, 1.0, 0);
    EXPECT_STREQ(GrundbruchWerte(&n)[0].Bezug, "Last");
}

// The chosen reference quantity fills the row with its own factors. Centric vertical load on the
// 2 m square of CentricSquareFooting (R = 3116 kN, no inclination, no depth factors, so xi = 1 and
// d = 1): "Last" divides R by eta_p = 2 and leaves the shear-parameter factors blank;
// "Scherbeiwerte" reduces tan(phi) and c by eta_r = eta_c = 1 instead (phi_1 stays 30 degrees), so
// the admissible load is R itself and eta_p stays blank. Without a load along the longer side
// both take the direction b across it.
TEST_F(GrundbruchTest, ChosenReferenceQuantityFillsItsFields) {
    struct Fall {
        int bezug;
        const char* name;
        double etaP, etaR, etaC, Rzul;
    };
    for (const Fall& f :
         {Fall{1, "Last", 2.0, ZAV_LEER, ZAV_LEER, 1558.0}, Fall{2, "Scherbeiw.", ZAV_LEER, 1.0, 1.0, 3116.0}}) {
        SCOPED_TRACE(f.name);
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
        STAND_LAST l;
        l.N = 500.0;
        o.Bezugsgroesse = f.bezug;
        Rechne(&s, {l}, 2.0, 0);
        int n = 0;
        const GRUNDBRUCH_WERTE& w = GrundbruchWerte(&n)[0];
        EXPECT_STREQ(w.Bezug, f.name);
        EXPECT_EQ(w.Richtung, 'b');
        EXPECT_EQ(w.etaP, f.etaP);
        EXPECT_EQ(w.etaR, f.etaR);
        EXPECT_EQ(w.etaC, f.etaC);
        EXPECT_NEAR(w.R, 3116.0, 0.5);
        EXPECT_NEAR(w.Rzul, f.Rzul, 0.5);
        EXPECT_NEAR(w.p1, 30.0, 1e-9);
        EXPECT_EQ(w.c1, ZAV_LEER);  // no cohesion
        EXPECT_NEAR(w.ds, 3.171, 5e-4);
        EXPECT_NEAR(w.nuD, 1.5, 1e-12);
        EXPECT_NEAR(w.nuB, 0.7, 1e-12);
        EXPECT_EQ(w.dT, 1.0);
        EXPECT_NEAR(w.xi, 1.0, 1e-12);
        EXPECT_EQ(w.iD, 1.0);
        EXPECT_EQ(w.iB, 1.0);
    }
}

// Collective 1 pulls the strip up (N_d = G - 200 = 38 - 200 < 0): the footing lifts off, which
// fails the check with a line of its own and a line in the summary; collective 2 has no
// effective width.
TEST_F(GrundbruchTest, NegativeDesignLoadAndZeroWidth) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
    STAND_LAST zug, rand;
    zug.N = -200.0;
    zug.Mx = 0.0;
    rand.N = 100.0;
    s.t = 1.0;
    StandSetFundament(&s, 0, 1);
    rand.Mx = (StandZustand().G + rand.N) * 1.0;  // e = b/2
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("g.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    MsgFortschrittResetState();
    const std::vector<double> r = Rechne(&s, {zug, rand}, 2.0, 0, f);
    std::fclose(f);
    EXPECT_EQ(MsgFortschritt_CounterText(1), "1 von 2");  // the zero-width collective is not counted
    int n = 0;
    const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
    EXPECT_TRUE(w[0].HebtAb);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(w[0].mu, ZAV_NICHT_ERMITTELT);
    EXPECT_EQ(r[1], 0.0);
    EXPECT_EQ(w[1].mu, 999.99);
    EXPECT_EQ(StandMassgebendesLK(), 1);
    ASSERT_EQ(ZavListeAnzahl(1), 2);
    EXPECT_EQ(std::string(ZavListeEintrag(1, 0)).rfind("Das Fundament hebt ab", 0), 0u);
    const std::string text = talp::test::readFile(dir.file("g.zav"));
    EXPECT_NE(text.find("Im Lastkollektiv 1 hebt das Fundament ab"), std::string::npos);
    EXPECT_NE(text.find("\x88 Das Fundament hebt ab"), std::string::npos);
    EXPECT_EQ(text.find("ausreichend"), std::string::npos);
    EXPECT_NE(text.find("Lastkollektiv 2 wird Null!"), std::string::npos);
}

// A circular footing of radius r = 1 m under four collectives whose resultants lie e = 0, 0.25,
// 0.50 and 0.7071 m off the centre (DIN 4017 (2006), effective base of a circle): the effective
// area is the part of the circle whose centroid lies at the resultant, bounded by the circle and
// its mirror image about the line at e, two circles of radius r with centres 2e apart.  Each half
// of that lens is the segment the chord at distance e from a centre cuts off, of area
// r² arccos(e/r) - e sqrt(r² - e²) (the sector of angle 2 arccos(e/r) less the triangle), so
//   A' = 2 r² arccos(e/r) - 2 e sqrt(r² - e²),  width 2 (r - e),  chord 2 sqrt(r² - e²).
// The formula takes the rectangle of the same area with the lens's proportions:
//   a'/b' = chord/width = sqrt((r + e)/(r - e)) =: rho,  a' = sqrt(A'·rho),  b' = sqrt(A'/rho).
//   e = 0:      A' = π = 3.141593 m², rho = 1: a' = b' = sqrt(π) = 1.772454 m (r·sqrt(π));
//   e = 0.25:   A' = 2·1.318116 - 0.5·0.968246 = 2.152109 m², rho = sqrt(5/3) = 1.290994:
//               a' = sqrt(2.778361) = 1.666842 m, b' = sqrt(1.667016) = 1.291130 m;
//   e = 0.50:   A' = 2·π/3 - 1.0·0.866025 = 1.228370 m², rho = sqrt(3) = 1.732051:
//               a' = sqrt(2.127600) = 1.458629 m, b' = sqrt(0.709199) = 0.842140 m;
//   e = r/√2:   A' = 2·π/4 - 2·0.5 = 0.570796 m², rho = 1 + √2 = 2.414214:
//               a' = sqrt(1.378024) = 1.173893 m, b' = sqrt(0.236431) = 0.486242 m.
// (The lens's own width and chord, 2.0 × 2.0 m for e = 0, would stand for 4.0 m² against π.)
TEST_F(GrundbruchTest, CircleEffectiveBaseForFourEccentricities) {
    STAND s = Fundament(STAND_KREIS, 1.0, 0.0);
    StandSetFundament(&s, 0, 1);
    const double e[4] = {0.0, 0.25, 0.5, std::sqrt(0.5)};
    std::vector<STAND_LAST> lasten(4);
    for (int k = 0; k < 4; ++k) {
        lasten[k].N = 400.0;
        lasten[k].My = e[k] * (StandZustand().G + lasten[k].N);
    }
    Rechne(&s, lasten, 2.0, 0);
    int n = 0;
    const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
    ASSERT_EQ(n, 4);
    const double A[4] = {3.141593, 2.152109, 1.228370, 0.570796};
    const double a[4] = {1.772454, 1.666842, 1.458629, 1.173893};
    const double b[4] = {1.772454, 1.291130, 0.842140, 0.486242};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(w[k].A, A[k], 5e-6) << "e = " << e[k];
        EXPECT_NEAR(w[k].a, a[k], 5e-6) << "e = " << e[k];
        EXPECT_NEAR(w[k].b, b[k], 5e-6) << "e = " << e[k];
        EXPECT_NEAR(w[k].a * w[k].b, w[k].A, 1e-9) << "e = " << e[k];
    }
}

// A soil without shear strength carries nothing: the failure load is 0, not a division by zero.
TEST_F(GrundbruchTest, SoilWithoutStrengthGivesZeroFailureLoad) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 3.0);
    s.Schicht[0].Phi = 0.0;
    STAND_LAST l;
    l.N = 500.0;
    l.Hx = 50.0;
    l.Hy = 20.0;
    const std::vector<double> r = Rechne(&s, {l}, 2.0, 0);
    int n = 0;
    const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
    EXPECT_EQ(w[0].R, 0.0);
    EXPECT_EQ(r[0], 0.0);
    EXPECT_EQ(w[0].mu, 999.99);
}

TEST_F(GrundbruchTest, PartialFactorListBlock) {
    STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
    STAND_LAST l[2];
    l[0].N = 500.0;
    l[1].N = 900.0;
    l[1].Hx = 80.0;
    l[1].My = 60.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("p.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Rechne(&s, {l[0], l[1]}, 1.0, 1, f);
    std::fclose(f);
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("p.zav")),
                                          "boden/testdata/grundbruch_teilsicherheit.zav"));
}

TEST_F(GrundbruchTest, GlobalListBlockOfAStrip) {
    STAND s = Fundament(STAND_STREIFEN, 1.0, 1.5);
    o.Sohlneigung = 10.0;
    STAND_LAST l;
    l.N = 200.0;
    l.Hy = -20.0;
    talp::test::TempDir dir;
    std::FILE* f = std::fopen(dir.file("s.zav").c_str(), "w+b");
    ASSERT_TRUE(f);
    Rechne(&s, {l}, 2.0, 0, f);
    std::fclose(f);
    int n = 0;
    EXPECT_NEAR(GrundbruchWerte(&n)[0].xi,
                std::exp(-0.045 * 10.0 * std::tan(GrundbruchWerte(&n)[0].pm * std::numbers::pi / 180)), 1e-9);
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("s.zav")),
                                          "boden/testdata/grundbruch_streifen_global.zav"));
}

// A largest utilisation of 1.004 still passes (shown 1.00), 1.006 fails; so does 1.00502, shown
// 1.01 although r_min = 1/1.00502 = 0.995005 lies within 0.005 of 1: the line is judged as shown.  The 2 m
// square of CentricSquareFooting with the factors of DIN 4017 (2006) at phi = 30:
//   N_d0 = tan²(60°)·e^(pi·tan 30°) = 3·6.13371 = 18.4011, N_b0 = (N_d0 - 1)·tan 30° = 10.0465,
//   R_n,k = 4·(19·1·18.4011·1.5 + 19·2·10.0465·0.7) = 4·(524.43 + 267.24) = 3166.68 kN.
TEST_F(GrundbruchTest, UtilisationIsJudgedAfterRounding) {
    for (const auto& [mu, fehler] : {std::pair{1.004, 0}, std::pair{1.006, 1}, std::pair{1.00502, 1}}) {
        ResetStandZustand();
        ZavListeLoeschen(1);
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
        s.Konzept = 1;
        StandSetFundament(&s, 0, 1);
        STAND_LAST l;
        l.N = mu * 3166.68 / 1.4 - StandZustand().G;
        talp::test::TempDir dir;
        std::FILE* f = std::fopen(dir.file("u.zav").c_str(), "w+b");
        ASSERT_TRUE(f);
        Rechne(&s, {l}, 1.0, 1, f);
        std::fclose(f);
        EXPECT_EQ(ZavListeAnzahl(1), fehler) << mu;
        const std::string text = talp::test::readFile(dir.file("u.zav"));
        EXPECT_NE(text.find(fehler ? "1.01 > 1.0" : "1.00 = 1.0"), std::string::npos) << mu;
    }
}

// A strip b = 2 m at t = 1 m on sand (phi 35) reaching 0.5 m below the base over clay (phi 25,
// c = 0): the failure body meets both layers, whose angles lie more than 5 degrees from any mean
// of them but 30, so the smaller angle governs with its own depth (DIN 4017):
//   d_s = 2*sin(57.5 deg)*exp(1.00356*tan 25) = 2.693 m, phi_m = 25,
// and the list says so in a line of its own.  With sand of phi 32.5 over sand of phi 30 the mean
// stays and the line is left out.
TEST_F(GrundbruchTest, LayersMoreThanFiveDegreesApartTakeTheSmallestFrictionAngle) {
    talp::test::TempDir dir;
    struct Fall {
        double oben, unten;
        bool kleinster;
    };
    for (const Fall& f : {Fall{35.0, 25.0, true}, Fall{32.5, 30.0, false}}) {
        talp::resetAllModuleState();
        STAND s = Fundament(STAND_STREIFEN, 1.0, 2.0);
        s.Schicht.resize(2, s.Schicht[0]);
        s.nSchichten = 2;
        s.Schicht[0].d = 1.5;
        s.Schicht[0].Phi = f.oben;
        s.Schicht[1].d = 20.0;
        s.Schicht[1].Phi = f.unten;
        STAND_LAST l;
        l.N = 300.0;
        const std::string pfad = dir.file("liste.zav");
        std::FILE* liste = std::fopen(pfad.c_str(), "w");
        ASSERT_NE(liste, nullptr);
        Rechne(&s, {l}, 1.0, 1, liste);
        std::fclose(liste);
        int n = 0;
        const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
        ASSERT_EQ(n, 1);
        const std::string text = talp::test::readFile(pfad);
        const bool zeile = text.find("vom Mittel ab") != std::string::npos;
        EXPECT_EQ(zeile, f.kleinster) << f.oben;
        if (f.kleinster) {
            EXPECT_NEAR(w[0].pm, 25.0, 1e-9);
            EXPECT_NEAR(w[0].ds, 2.693, 5e-4);
        } else {
            EXPECT_GT(w[0].pm, 30.0);
            EXPECT_LT(w[0].pm, 32.5);
        }
    }
}

// A horizontal load above the vertical one (2 m square, c = 0: N_k = G + 100 = 19·1·4 + 100 =
// 176 kN, H = 500 kN across b'): 1 - H/V = -1.84 < 0.  The inclination factors are 0, not the
// negative cube, so the resistance is 0 and the check fails, saying why.
TEST_F(GrundbruchTest, ALoadTooInclinedCarriesNothingAndSaysWhy) {
    for (int konzept : {0, 1}) {
        SCOPED_TRACE(konzept);
        talp::resetAllModuleState();
        ZavListeLoeschen(1);
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
        STAND_LAST l;
        l.N = 100.0;
        l.Hx = 500.0;
        const std::string text = talp::test::writtenBy([&](std::FILE* f) { Rechne(&s, {l}, 1.0, konzept, f); });
        int n = 0;
        const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
        ASSERT_EQ(n, 1);
        EXPECT_TRUE(w[0].ZuGeneigt);
        EXPECT_EQ(w[0].R, 0.0);
        EXPECT_EQ(w[0].iB, 0.0);
        EXPECT_EQ(w[0].iD, 0.0);
        EXPECT_EQ(w[0].mu, 999.99);
        EXPECT_NE(text.find("Im Lastkollektiv 1 ist die Last zu stark geneigt"), std::string::npos) << text;
        EXPECT_EQ(ZavListeAnzahl(1), 1);
    }
}

// An eccentric, inclined load on a rectangle at a friction angle between the rows of the table,
// worked by hand after DIN 4017 (1979) Teil 1 and 2 and after DIN 4017 (2006).
// Footing a = 3.0 m (x) by b = 2.0 m (y), t = 1.0 m, soil gamma = 19 kN/m³, phi = 26°, c = 5 kN/m²,
// no passive resistance.  G = 19·1.0·6.0 = 114 kN, N_k = 114 + 800 = 914 kN; M_x = 91.4 kNm gives
// e_y = 0.1 m: b' = 2.0 - 0.2 = 1.8 m, a' = 3.0 m, A' = 5.4 m²; H_y = 120 kN acts across b'.
// Shape (both editions): b'/a' = 0.6, nu_d = 1 + 0.6·sin 26° = 1.263023, nu_b = 1 - 0.18 = 0.82,
// nu_c = (nu_d·N_d - 1)/(N_d - 1).
// 1979 (global, eta_p = 2): the table read at 26° between 25° and 27.5° (4/10 of the step):
//   N_c = 20.5 + 0.4·4.5 = 22.3, N_d = 10.5 + 0.4·3.5 = 11.9, N_b = 4.5 + 0.4·2.5 = 5.5,
//   nu_c = (1.263023·11.9 - 1)/10.9 = 1.287153.
//   Inclination with the loads of the failure state eta·H, eta·N_k (Teil 2):
//   g = eta·N_k + A'·c·cot 26° = eta·914 + 55.358; kappa_d = (1 - 0.7·eta·H/g)³, kappa_b = (1 - eta·H/g)³,
//   kappa_c = kappa_d - (1 - kappa_d)/(N_d - 1).
//   eta = 2: g = 1883.358, H/g = 0.127432: kappa_d = 0.755554, kappa_b = 0.664352, kappa_c = 0.733128;
//     R = 5.4·(19·1·11.9·1.263023·0.755554 + 5·22.3·1.287153·0.733128 + 19·1.8·5.5·0.82·0.664352)
//       = 5.4·(215.768 + 105.213 + 102.470) = 2286.63 kN, eta' = 2286.63/914 = 2.5018 (25 % off);
//   eta = 2.5018: kappa_d = 0.754239, kappa_b = 0.662627, kappa_c = 0.731692, R = 2282.06 kN,
//     eta' = 2.4968, 0.2 % off: settled.  V_zul = 2282.06/2 = 1141.03 kN, r = 1141.03/914 = 1.2484.
// 2006 (partial factors, gamma_Gr = 1.4): N_d0 = tan²(58°)·e^(pi·tan 26°) = 11.854203,
//   N_b0 = (N_d0 - 1)·tan 26° = 5.293949, N_c0 = (N_d0 - 1)/tan 26° = 22.254414,
//   nu_c = (1.263023·11.854203 - 1)/10.854203 = 1.287255.  Tab. 3 with m = m_b across b':
//   m_b = (2 + b'/a')/(1 + b'/a') = 2.6/1.6 = 1.625; i_d = (1 - H/g)^m, i_b = (1 - H/g)^(m+1),
//   i_c = (i_d·N_d0 - 1)/(N_d0 - 1).
//   eta = 1: g = 969.358, H/g = 0.123794: i_d = 0.806744, i_b = 0.706874, i_c = 0.788939, R = 2416.20 kN,
//     eta' = 2.6435;
//   eta = 2.6435: g = 2471.56, H/g = 0.128356: i_d = 0.799937, i_b = 0.697265, i_c = 0.781505,
//     R_n,k = 2392.29 kN, eta' = 2.6174, 1 % off: settled.  R_n,d = 2392.29/1.4 = 1708.78 kN,
//     mu = 914/1708.78 = 0.5349.
TEST_F(GrundbruchTest, EccentricInclinedLoadBetweenTableRowsWorkedByHand) {
    struct Fall {
        int konzept;
        double etaP, NC, ND, NB, nuC, iD, iB, iC, R, Rzul, r;
    };
    const Fall faelle[] = {
        {0, 2.0, 22.3, 11.9, 5.5, 1.287153, 0.754239, 0.662627, 0.731692, 2282.06, 1141.03, 1.24839},
        {1, 1.0, 22.254414, 11.854203, 5.293949, 1.287255, 0.799937, 0.697265, 0.781505, 2392.29, 1708.78, 1.86956},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.konzept);
        talp::resetAllModuleState();
        ZavListeLoeschen(1);
        Init_STAND_GRUNDBRUCH(&o);
        o.Mobilisierung = 0.0;
        STAND s = Fundament(STAND_RECHTECK, 3.0, 2.0);
        s.Schicht[0].Phi = 26.0;
        s.Schicht[0].c = 5.0;
        STAND_LAST l;
        l.N = 800.0;
        l.Mx = 91.4;
        l.Hy = 120.0;
        const std::vector<double> r = Rechne(&s, {l}, f.etaP, f.konzept);
        int n = 0;
        const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
        ASSERT_EQ(n, 1);
        EXPECT_NEAR(w[0].Nk, 914.0, 1e-9);
        EXPECT_NEAR(w[0].A, 5.4, 1e-9);
        EXPECT_NEAR(w[0].b, 1.8, 1e-9);
        EXPECT_NEAR(w[0].a, 3.0, 1e-9);
        EXPECT_EQ(w[0].Richtung, 'b');
        EXPECT_NEAR(w[0].NC, f.NC, 5e-6);
        EXPECT_NEAR(w[0].ND, f.ND, 5e-6);
        EXPECT_NEAR(w[0].NB, f.NB, 5e-6);
        EXPECT_NEAR(w[0].nuD, 1.263023, 5e-6);
        EXPECT_NEAR(w[0].nuB, 0.82, 1e-9);
        EXPECT_NEAR(w[0].nuC, f.nuC, 5e-6);
        EXPECT_NEAR(w[0].iD, f.iD, 5e-6);
        EXPECT_NEAR(w[0].iB, f.iB, 5e-6);
        EXPECT_NEAR(w[0].iC, f.iC, 5e-6);
        EXPECT_NEAR(w[0].R, f.R, 0.01);
        EXPECT_NEAR(w[0].Rzul, f.Rzul, 0.01);
        EXPECT_NEAR(r[0], f.r, 1e-5);
    }
}

// A circle under an eccentric, inclined load after DIN 4017 (1979), worked by hand: r = 1.0 m,
// t = 1.0 m, soil as in the rectangle above (phi = 26°, c = 5 kN/m², gamma = 19 kN/m³), eta_p = 2.
// G = 19·1·pi = 59.690 kN, N_k = 859.690 kN; M_y = 0.25·N_k = 214.9226 kNm puts the resultant
// e = 0.25 m off the centre along x, and H_x = 100 kN acts along e, that is across b'.
//   A' = 2 r² arccos(e/r) - 2 e sqrt(r² - e²) = 2.152109 m² (the lens of width 2 (r - e) = 1.5 m
//   and chord 2 sqrt(r² - e²) = 1.936492 m), taken as the rectangle of that area and proportions:
//   b'/a' = 1.5/1.936492 = 0.774597, a' = sqrt(A'·a'/b') = 1.666842 m, b' = 1.291130 m:
//   nu_d = 1 + 0.774597·sin 26° = 1.339561, nu_b = 1 - 0.3·0.774597 = 0.767621,
//   nu_c = (1.339561·11.9 - 1)/10.9 = 1.370713.
//   eta = 2: g = 2·859.690 + 2.152109·5·cot 26° = 1741.443, H/g = 200/1741.443 = 0.114847:
//     kappa_d = (1 - 0.7·0.114847)³ = 0.777690, kappa_b = (1 - 0.114847)³ = 0.693513,
//     kappa_c = 0.777690 - 0.222310/10.9 = 0.757295,
//     R = 2.152109·(19·11.9·1.339561·0.777690 + 5·22.3·1.370713·0.757295
//                   + 19·1.291130·5.5·0.767621·0.693513) = 910.58 kN, eta' = 1.05920;
//   eta = 1.05920: g = 932.642, H/g = 0.113569: kappa_d = 0.779962, kappa_b = 0.696521,
//     kappa_c = 0.759775, R = 913.55 kN, eta' = 1.06265 (0.3 % off): settled.
//   V_zul = 456.77 kN, r = 456.77/859.69 = 0.53132.
TEST_F(GrundbruchTest, CircleUnderAnEccentricInclinedLoadWorkedByHand) {
    Init_STAND_GRUNDBRUCH(&o);
    o.Mobilisierung = 0.0;
    STAND s = Fundament(STAND_KREIS, 1.0, 0.0);
    s.Schicht[0].Phi = 26.0;
    s.Schicht[0].c = 5.0;
    const double Nk = 800.0 + 19.0 * std::numbers::pi;
    STAND_LAST l;
    l.N = 800.0;
    l.My = 0.25 * Nk;
    l.Hx = 100.0;
    const std::vector<double> r = Rechne(&s, {l}, 2.0, 0);
    int n = 0;
    const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
    ASSERT_EQ(n, 1);
    EXPECT_NEAR(w[0].Nk, Nk, 1e-9);
    EXPECT_NEAR(w[0].A, 2.152109, 5e-7);
    EXPECT_NEAR(w[0].b, 1.291130, 5e-7);
    EXPECT_NEAR(w[0].a, 1.666842, 5e-7);
    EXPECT_NEAR(std::fabs(w[0].Hb), 100.0, 1e-9);
    EXPECT_NEAR(w[0].Ha, 0.0, 1e-9);
    EXPECT_NEAR(w[0].nuD, 1.339561, 5e-6);
    EXPECT_NEAR(w[0].nuB, 0.767621, 5e-6);
    EXPECT_NEAR(w[0].nuC, 1.370713, 5e-6);
    EXPECT_NEAR(w[0].iD, 0.779962, 5e-6);
    EXPECT_NEAR(w[0].iB, 0.696521, 5e-6);
    EXPECT_NEAR(w[0].iC, 0.759775, 5e-6);
    EXPECT_NEAR(w[0].R, 913.55, 0.01);
    EXPECT_NEAR(w[0].Rzul, 456.77, 0.01);
    EXPECT_NEAR(r[0], 0.53132, 1e-5);
}

// Horizontal loads along both sides after DIN 4017 (2006), Tab. 3: the inclination
// factors take the resultant T = sqrt(H_a² + H_b²) with m = m_a·cos²omega + m_b·sin²omega,
// omega the angle between T and a'; checking each direction with its own component alone
// overstates the resistance.  phi = 30°, c = 0, t = 1 m, gamma = 19 kN/m³, no passive resistance,
// eta_p = 1, gamma_Gr = 1.4: N_d0 = tan²60°·e^(pi·tan 30°) = 18.401122,
// N_b0 = (N_d0 - 1)·tan 30° = 10.046543.  N is chosen so that N_k = N + G = 1000 kN (c = 0: the
// iteration does not change T/N_k).
//   Square 2 x 2 m, G = 19·1·4 = 76 kN, H_x = H_y = 100 kN: T = 141.4214 kN, m_a = m_b = 1.5,
//     i_d = (1 - 0.1414214)^1.5 = 0.795555, i_b = 0.8585786^2.5 = 0.683046,
//     R = 4·(19·1·18.401122·1.5·0.795555 + 19·2·10.046543·0.7·0.683046) = 2399.00 kN
//     (each component alone: i_d = 0.9^1.5, R = 2612.49 kN).
//   Rectangle 3 x 2 m, G = 19·6 = 114 kN, H_x = 100 kN along a' = 3 m, H_y = 50 kN across
//     b' = 2 m: T = 111.8034 kN, cos²omega = 0.8, sin²omega = 0.2, m_a = 3.5/2.5 = 1.4,
//     m_b = (8/3)/(5/3) = 1.6, m = 1.44; nu_d = 1 + (2/3)·0.5 = 4/3, nu_b = 1 - 0.3·2/3 = 0.8;
//     i_d = 0.8881966^1.44 = 0.843050, i_b = 0.8881966^2.44 = 0.748794,
//     R = 6·(19·18.401122·(4/3)·0.843050 + 19·2·10.046543·0.8·0.748794) = 3730.14 kN
//     (H_x alone along a': 3836.45 kN, H_y alone across b': 4180.29 kN).
TEST_F(GrundbruchTest, Din4017Of2006TakesTheResultantOfHorizontalLoadsAlongBothSides) {
    struct Fall {
        double a, b, N, Hx, Hy, iD, iB, R;
    };
    for (const Fall& f : {Fall{2.0, 2.0, 924.0, 100.0, 100.0, 0.795555, 0.683046, 2399.00},
                          Fall{3.0, 2.0, 886.0, 100.0, 50.0, 0.843050, 0.748794, 3730.14}}) {
        SCOPED_TRACE(f.a);
        talp::resetAllModuleState();
        ZavListeLoeschen(1);
        Init_STAND_GRUNDBRUCH(&o);
        o.Mobilisierung = 0.0;
        STAND s = Fundament(STAND_RECHTECK, f.a, f.b);
        STAND_LAST l;
        l.N = f.N;
        l.Hx = f.Hx;
        l.Hy = f.Hy;
        Rechne(&s, {l}, 1.0, 1);
        int n = 0;
        const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
        ASSERT_EQ(n, 1);
        EXPECT_NEAR(w[0].Nk, 1000.0, 1e-9);
        EXPECT_NEAR(w[0].iD, f.iD, 5e-6);
        EXPECT_NEAR(w[0].iB, f.iB, 5e-6);
        EXPECT_NEAR(w[0].R, f.R, 0.01);
        EXPECT_NEAR(w[0].Rzul, f.R / 1.4, 0.01);
    }
}

// Ground water in the failure body, after DIN 4017 (2006) (phi = 30°, c = 0, gamma = 19 kN/m³,
// gamma' = 9 kN/m³, 2 m square, t = 1 m, N = 1000 kN centric, eta_p = 1): N_d0 = 18.401122,
// N_b0 = 10.046543, nu_d = 1.5, nu_b = 0.7, d_s = 3.171 m (as in CentricSquareFooting).
//   Water 0.5 m below the base (t_w = 1.5 m): gamma_1 = 19, no buoyancy, N_k = 1000 + 76;
//     gamma_2 = (0.5·19 + 2.6706·9)/3.1706 = 10.5770 kN/m³,
//     R = 4·(19·1·18.401122·1.5 + 10.5770·2·10.046543·0.7) = 4·(524.4320 + 148.7681) = 2692.80 kN.
//   Water 0.5 m above the base (t_w = 0.5 m): gamma_1 = (0.5·19 + 0.5·9)/1 = 14, gamma_2 = 9,
//     buoyancy N_a = 10·0.5·4 = 20 kN, N_k = 1076 - 20 = 1056 kN,
//     R = 4·(14·18.401122·1.5 + 9·2·10.046543·0.7) = 4·(386.4236 + 126.5864) = 2052.04 kN.
TEST_F(GrundbruchTest, GroundWaterAboveAndInsideTheFailureBodyWorkedByHand) {
    struct Fall {
        double tw, Nk, g1, g2, R;
    };
    for (const Fall& f : {Fall{1.5, 1076.0, 19.0, 10.5770, 2692.80}, Fall{0.5, 1056.0, 14.0, 9.0, 2052.04}}) {
        SCOPED_TRACE(f.tw);
        talp::resetAllModuleState();
        ZavListeLoeschen(1);
        Init_STAND_GRUNDBRUCH(&o);
        o.Mobilisierung = 0.0;
        STAND s = Fundament(STAND_RECHTECK, 2.0, 2.0);
        s.Schicht[0].GammaS = 9.0;
        s.tw = f.tw;
        STAND_LAST l;
        l.N = 1000.0;
        Rechne(&s, {l}, 1.0, 1);
        int n = 0;
        const GRUNDBRUCH_WERTE* w = GrundbruchWerte(&n);
        ASSERT_EQ(n, 1);
        EXPECT_NEAR(w[0].Nk, f.Nk, 1e-6);
        EXPECT_NEAR(w[0].ds, 3.171, 5e-4);
        EXPECT_NEAR(w[0].g1, f.g1, 1e-9);
        EXPECT_NEAR(w[0].g2, f.g2, 5e-4);
        EXPECT_NEAR(w[0].R, f.R, 0.02);
    }
}

// A footing of its own outline turned in plan is checked in the axes of its equivalent rectangle:
// a 4 x 1 m rectangle given as a polygon and turned anticlockwise by 0.5 rad, with the loads turned
// with it, gives the effective area of the same polygon unturned. In the rectangle's own axes the
// load is N 500 kN, M_1 50 kNm (about the long axis) and M_2 250 kNm, H along the long side 30 kN;
// with the fixture's soil over the base, N_k = 500 + 4 * 1 * 1.0 m * 19 kN/m^3 = 576 kN:
// a' = 4 - 2*250/576 = 3.131944 m, b' = 1 - 2*50/576 = 0.826389 m, A' = 2.588204 m^2, H_a 30, H_b 0.
// Globally M_x = M_1 cos t - M_2 sin t, M_y = M_1 sin t + M_2 cos t, and likewise H. Before, the
// angle of the equivalent rectangle (counted clockwise) was taken as an anticlockwise turn, so the
// footing turned by 0.5 rad took part of the long side's eccentricity across its narrow side
// (a' x b' 3.38 x 0.36 m, A' 1.23 m^2).
TEST_F(GrundbruchTest, ATurnedPolygonIsCheckedInTheAxesOfItsEquivalentRectangle) {
    const double m1 = 50.0, m2 = 250.0, h1 = 30.0;
    const auto rechne = [&](double t) {
        const double c = std::cos(t), sn = std::sin(t);
        STAND s = Fundament(4, 0.0, 0.0);
        s.x.clear();
        s.y.clear();
        for (const auto& [u, v] : {std::pair{-2.0, -0.5}, {2.0, -0.5}, {2.0, 0.5}, {-2.0, 0.5}}) {
            s.x.push_back(u * c - v * sn);
            s.y.push_back(u * sn + v * c);
        }
        STAND_LAST l;
        l.N = 500.0;
        l.Mx = m1 * c - m2 * sn;
        l.My = m1 * sn + m2 * c;
        l.Hx = h1 * c;
        l.Hy = h1 * sn;
        Rechne(&s, {l}, 2.0, 0);
        int n = 0;
        return GrundbruchWerte(&n)[0];
    };
    const double a = 4.0 - 500.0 / 576.0, b = 1.0 - 100.0 / 576.0;
    const GRUNDBRUCH_WERTE gerade = rechne(0.0);
    EXPECT_NEAR(gerade.Nk, 576.0, 1e-9);
    EXPECT_NEAR(gerade.a, a, 1e-9);
    EXPECT_NEAR(gerade.b, b, 1e-9);
    EXPECT_NEAR(gerade.A, a * b, 1e-9);
    // Turned either way, and by 60 degrees, where the rectangle's first axis is its short side.
    for (const double t : {0.5, -0.5, std::numbers::pi / 3.0}) {
        SCOPED_TRACE(t);
        const GRUNDBRUCH_WERTE gedreht = rechne(t);
        EXPECT_NEAR(gedreht.a, a, 1e-9);
        EXPECT_NEAR(gedreht.b, b, 1e-9);
        EXPECT_NEAR(gedreht.A, a * b, 1e-9);
        EXPECT_NEAR(std::fabs(gedreht.Ha), 30.0, 1e-9);
        EXPECT_NEAR(gedreht.Hb, 0.0, 1e-9);
        EXPECT_NEAR(gedreht.R, gerade.R, 1e-6 * gerade.R);
    }
}
