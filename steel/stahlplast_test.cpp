// Tests of the plastic checks with values worked by hand: the interaction table of an I profile, the
// stages and load-factor search of the tube and plate methods, plate models and list lines.
#include "steel/stahlplast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/laufkonfig.h"
#include "steel/profdef.h"
#include "steel/profilgen.h"
#include "steel/quwerte.h"
#include "steel/stahlnachweis.h"
#include "tests/support/testsupport.h"

namespace {

// Condition 1 with gamma M = 1 and f y,k = 1: n = |N|, v = |V|, M pl = 1.
const double kIProfil[6] = {1.0, 1.0 / 0.5773502691896258, 1.0, 1.0, 1.0, 0.0};

// DIN 18800-1 Table 16: the limit moment of doubly symmetric I-profiles under N and V.
TEST(Interaktion, DoublySymmetricIProfileFollowsTable16) {
    struct Fall {
        double n, v, mgr;
    } faelle[] = {{0.1, 0.33, 1.0}, {0.05, 0.5, 0.92614}, {0.2, 0.5, 0.82125}, {0.2, 0.2, 0.88889}};
    for (const Fall& f : faelle) {
        double mgr = 0, u = 0;
        int ueber = -1;
        Interaktion_Fehler fe;
        ASSERT_EQ(Calc_Interaktion(1.0, f.n, -0.5, f.v, kIProfil, 1, &mgr, &ueber, &u, &fe), 0) << f.n << " " << f.v;
        // The limit moment takes the sign of the moment.
        EXPECT_NEAR(mgr, -f.mgr, 1e-5) << f.n << " " << f.v;
        EXPECT_EQ(ueber, 0);
        EXPECT_NEAR(u, std::max({f.n, f.v, 0.5 / f.mgr}), 1e-5);
    }
    double mgr = 0, u = 0;
    int ueber = 0;
    Interaktion_Fehler fe;
    EXPECT_EQ(Calc_Interaktion(1.0, 0.2, 0.95, 0.2, kIProfil, 1, &mgr, &ueber, &u, &fe), 0);
    EXPECT_EQ(ueber, 1);
    EXPECT_NEAR(u, 0.95 / 0.88889, 1e-4);
}

// The table ends at V/V pl = 0.9 for small and for large normal forces.
TEST(Interaktion, ShearAboveNineTenthsFailsCondition1) {
    struct Fall {
        double n, v;
        int fehler;
        double wert, grenze;
    } faelle[] = {{0.2, 0.95, 2, 0.95, 0.9}, {0.05, 0.95, 2, 0.95, 0.9}, {1.2, 0.2, 1, 1.2, 1.0}};
    for (const Fall& f : faelle) {
        double mgr = 0, u = 0;
        int ueber = 0;
        Interaktion_Fehler fe;
        EXPECT_EQ(Calc_Interaktion(1.0, f.n, 0.1, f.v, kIProfil, 1, &mgr, &ueber, &u, &fe), f.fehler);
        EXPECT_EQ(fe.nummer, f.fehler);
        EXPECT_NEAR(fe.wert, f.wert, 1e-12);
        EXPECT_EQ(fe.grenze, f.grenze);
        EXPECT_NEAR(u, f.wert / f.grenze, 1e-12);
        EXPECT_EQ(ueber, 1);
    }
}

// Flanges of 1 cm² at +-5 cm and a web of 2 cm² over 10 cm: M pl = 10 + 5 = 15 by conditions 2
// and 3; an I about its weak axis; a ring of d M = 10, t = 1 under half its plastic normal force.
TEST(Interaktion, OtherConditions) {
    struct Fall {
        int bedingung;
        double werte[6];
        double N, M;
        double mgr;
    } faelle[] = {
        {2, {1, 1, 2, 10, 1, 0}, 0, 1, 15.0},
        {2, {1, 1, 2, 10, 1, 0}, 0, -1, -15.0},
        {3, {4, 2, 10, 0, 1, 0}, 0, 1, 15.0},
        // About z: flanges 20 x 0.5 (A G = 10), web A S = 5, N = 15 of N pl = 25. The web takes 5, the
        // flanges' middle halves the other 10; the outer quarters (2.5 cm² each, at 7.5 cm) are left:
        // M = 2 flanges x 2.5 x 15 = 75 = (1 - 0.5²) x A G b / 2.
        {4, {10, 5, 20, 0, 1, 0}, 15, 1, 75.0},
        {4, {10, 5, 20, 0, 1, 0}, 5, 1, 100.0},  // the web alone takes N: M pl = A G b / 2
        {5, {10, 1, 0, 0, 1, 0}, 5 * std::numbers::pi, 1, 100 * std::cos(std::numbers::pi / 4)},
        // A given elastic modulus caps the limit moment at 1.25e-6 f y,d W el.
        {5, {10, 1, 0, 0, 1, 4e7}, 5 * std::numbers::pi, 1, 50.0},
    };
    for (const Fall& f : faelle) {
        double mgr = 0, u = 0;
        int ueber = 0;
        ASSERT_EQ(Calc_Interaktion(1.0, f.N, f.M, 0.0, f.werte, f.bedingung, &mgr, &ueber, &u, nullptr), 0)
            << f.bedingung;
        EXPECT_NEAR(mgr, f.mgr, 1e-9) << f.bedingung;
    }
    const double ring[6] = {10, 1, 0, 0, 1, 0};
    Interaktion_Fehler fe;
    double mgr = 0, u = 0;
    int ueber = 0;
    EXPECT_EQ(Calc_Interaktion(1.0, 0, 150, 0, ring, 5, &mgr, &ueber, &u, &fe), 4);
    EXPECT_NEAR(fe.wert, 1.5, 1e-12);
    EXPECT_EQ(Calc_Interaktion(1.0, 0, 1, 0, ring, 6, &mgr, &ueber, &u, &fe), -1);
    EXPECT_EQ(u, 0.0);
}

// Condition 2, a singly symmetric section with flanges A1 = 2 cm² (top) and A2 = 1 cm², a web A3 = 2 cm²
// and h S = 10 cm, f y,d = 1: Σ = 5, N pl = 5; the centroid lies 4 cm below the top flange.
// With a flange share a on the side of M, b the other one, s = 0.4 and n = N / N pl:
//   n = 0, M > 0 (a = 0.2, b = 0.4): the plastic axis lies in the web, 2.5 cm² on either side: 2.5 cm
//     below the top flange: M pl = 2·2.5 + 0.5·1.25 + 1.5·3.75 + 1·7.5 = 18.75; the formula gives
//     50·(0.6·1 - 0.6²/1.6) = 18.75;  M < 0 alike, -18.75
//   n = 0.7, M > 0: 0.75 cm² of A2 in compression, the rest in tension; about the centroid
//     2·4 - 2·1 - 0.25·6 + 0.75·6 = 9.0 (the formula (1 - n)(s/2 + b) N pl h S = 0.3·0.6·50 = 9)
//   n = 0.7, M < 0 (a = 0.4, b = 0.2): 0.75 cm² of A1 in compression: 0.75·4 + 1.25·4 - 2·1 - 1·6 = 6
//   n = -0.3, M > 0 (n ≤ 2b - 1 = -0.2): 1.75 cm² of A1 in tension, 0.25 of A1, the web and A2 in
//     compression: 1.75·4 + (2·1 + 1·6 - 0.25·4) = 7 + 7 = 14
//     ((1 + n)(s/2 + a) N pl h S = 0.7·0.4·50 = 14)
//   n = -0.3, M < 0 (between -0.6 and 0.2): A1 and 6.25 cm of web in compression, 3.75 cm of web and
//     A2 in tension: 8 + 1.09375 + 3.09375 + 6 = 18.1875
//     (50·(0.4·1.3 - 0.5²/1.6) = 50·(0.52 - 0.15625) = 18.1875)
TEST(Interaktion, SinglySymmetricSectionAcrossItsThreeRanges) {
    const double werte[6] = {2, 1, 2, 10, 1, 0};
    struct Fall {
        double N, M, mgr;
    } faelle[] = {
        {0, 1, 18.75}, {0, -1, -18.75}, {3.5, 1, 9.0}, {3.5, -1, -6.0}, {-1.5, 1, 14.0}, {-1.5, -1, -18.1875},
    };
    for (const Fall& f : faelle) {
        double mgr = 0, u = 0;
        int ueber = 0;
        ASSERT_EQ(Calc_Interaktion(1.0, f.N, f.M, 0.0, werte, 2, &mgr, &ueber, &u, nullptr), 0) << f.N << " " << f.M;
        EXPECT_NEAR(mgr, f.mgr, 1e-9) << f.N << " " << f.M;
        EXPECT_EQ(ueber, 0);
    }
    // Condition 3 with shear: A = 4, A S = 2, h S = 10 and V at 0.6 of A S τ R,d: ρ = 0.8, A' = 3.6,
    // N = 1.8 = N pl'/2 leaves the web in tension with 0.1 cm² of one flange; the other flange
    // carries 0.9 in compression and 0.1 in tension: M = 0.8·5 + 1·5 = 9 (the formula: a = 1.6/3.6,
    // M pl' = (2 - a)·10·3.6/4 = 14, M gr = 14·0.5/(1 - a/2) = 9).
    const double zweifach[6] = {4, 2, 10, 0, 1, 0};
    double mgr = 0, u = 0;
    int ueber = 0;
    ASSERT_EQ(Calc_Interaktion(1.0, 1.8, 1.0, 0.6 * 2 * 0.5773502691896258, zweifach, 3, &mgr, &ueber, &u, nullptr), 0);
    EXPECT_NEAR(mgr, 9.0, 1e-9);
}

// A tube of d = 10 cm, t = 1 cm (d m = 9 cm, A = 9 pi cm²) in a grade of f y,d = 20 kN/cm².
class Rohrverfahren : public ::testing::Test {
protected:
    Rohrverfahren() {
        rohr_.bleche = 1;
        rohr_.stegH = 10.0;
        rohr_.stegT = 1.0;
    }
    const double fyd_ = 20.0;
    const double Npl_ = 9 * std::numbers::pi * 20.0;
    const double Mpl_ = 9 * Npl_ / std::numbers::pi / 100;  // kNm
    TSV_Blechmodell rohr_;
};

TEST_F(Rohrverfahren, StagesOfTheMethod) {
    TSV_Ergebnis e;
    TSV_Schnittgroessen s;
    s.N = 0.5 * Npl_;
    s.M1 = 0.3 * Mpl_;
    s.M2 = 0.4 * Mpl_;
    ASSERT_EQ(Calc_TSV(&e, &s, &rohr_, fyd_), 1);
    EXPECT_EQ(e.zustand, 0x1c0001fu);
    EXPECT_NEAR(e.UN, 0.5, 1e-12);
    // m = 0.5 of the resultant moment: 2/pi asin(0.5) + n.
    EXPECT_NEAR(e.UMy, 1.0 / 3 + 0.5, 1e-12);
    EXPECT_NEAR(e.Myo, Mpl_ * 100 * std::sin(std::numbers::pi / 4), 1e-9);
    EXPECT_DOUBLE_EQ(e.U, e.UMy);

    // Shear that uses the whole strength leaves no yield strength for the normal force.
    TSV_Schnittgroessen schub;
    schub.V1 = 2 * 1.0 * 9.0 * fyd_ * 0.5773502691896258;
    schub.N = 1.0;
    Calc_TSV(&e, &schub, &rohr_, fyd_);
    EXPECT_NEAR(e.Uschub, 1.0, 1e-12);
    EXPECT_EQ(e.zustand & (TSV_Schub | TSV_Normalkraft), TSV_Schub);
    EXPECT_EQ(e.rhoS, 0.0);
    EXPECT_GT(e.UN, 1.0);

    EXPECT_EQ(Calc_TSV(nullptr, &s, &rohr_, fyd_), 0);
}

TEST_F(Rohrverfahren, LoadFactorSearch) {
    struct Fall {
        const char* name;
        double N, M;
        double U;  // utilisation after the search, to within the band of the search
        uint32_t zustand;
    } faelle[] = {
        // Linear in the load: the search confirms U = 0.5.
        {"N", 0.5 * Npl_, 0, 0.5, 0x1c0001f},
        // The bending utilisation 1/3 has the plastic reserve of the load factor 2.
        {"M", 0, 0.5 * Mpl_, 0.5, 0x1c0001f},
        // The stopped method gets the utilisation 1/lambda and counts as passed.
        {"N > Npl", 1.2 * Npl_, 0, 1.2, 0x1c00011},
    };
    for (const Fall& f : faelle) {
        TSV_Schnittgroessen s;
        s.N = f.N;
        s.M1 = f.M;
        TSV_Ergebnis e;
        ASSERT_EQ(Calc_TSV_Laststeigerung(&s, fyd_, &rohr_, &e), 1) << f.name;
        EXPECT_EQ(e.zustand, f.zustand) << f.name;
        EXPECT_GE(e.U, f.U * 0.9999) << f.name;
        EXPECT_LE(e.U, f.U / 0.99) << f.name;
        EXPECT_NEAR(e.Upl, e.U, 1e-12) << f.name;
    }
    // Forces that use at most 1 % are not searched.
    TSV_Schnittgroessen klein;
    klein.N = 0.005 * Npl_;
    TSV_Ergebnis e;
    ASSERT_EQ(Calc_TSV_Laststeigerung(&klein, fyd_, &rohr_, &e), 1);
    EXPECT_EQ(e.Upl, 0.0);
    EXPECT_NEAR(e.U, 0.005, 1e-12);
    // A model that is not computed gives 0.
    TSV_Blechmodell leer;
    leer.bleche = 3;
    EXPECT_EQ(Calc_TSV_Laststeigerung(&klein, fyd_, &leer, &e), 0);
}

TEST_F(Rohrverfahren, ListLines) {
    TSV_Schnittgroessen s;
    s.N = 0.5 * Npl_;
    s.M1 = 0.5 * Mpl_;
    s.V1 = 30.0;
    s.T = 0.5;
    TSV_Ergebnis e;
    Calc_TSV_Laststeigerung(&s, fyd_, &rohr_, &e);
    const std::string text = talp::test::writtenBy([&e](std::FILE* f) { Write_TSV(f, 0, "  ", &e); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "steel/testdata/tsv_rohr.txt"));
    // The stage that stopped the method is the last one listed.
    s.N = 1.2 * Npl_;
    Calc_TSV(&e, &s, &rohr_, fyd_);
    const std::string halb = talp::test::writtenBy([&e](std::FILE* f) { Write_TSV(f, 0, "", &e); });
    EXPECT_NE(halb.find("Ausnutzung Normalkraft:"), std::string::npos);
    EXPECT_EQ(halb.find("Ausnutzung Moment:"), std::string::npos);
}

}  // namespace

namespace {

// An IPE 300 as three plates (h = 30, b = 15, s = 0.71, t = 1.07 cm) at f y,d = 23.5 / 1.1.
class Blechverfahren : public ::testing::Test {
protected:
    Blechverfahren() {
        ipe_.bleche = 3;
        ipe_.obenB = ipe_.untenB = b_;
        ipe_.obenT = ipe_.untenT = t_;
        ipe_.obenZ = -z_;
        ipe_.untenZ = z_;
        ipe_.stegH = hs_;
        ipe_.stegT = s_;
    }
    static constexpr double b_ = 15.0, t_ = 1.07, s_ = 0.71, h_ = 30.0;
    static constexpr double hs_ = h_ - 2 * t_, z_ = (h_ - t_) / 2;
    const double fyd_ = 23.5 / 1.1;
    const double tauR_ = fyd_ / std::sqrt(3.0);
    const double Ngurt_ = b_ * t_ * fyd_;
    const double Nsteg_ = hs_ * s_ * fyd_;
    TSV_Blechmodell ipe_;
};

// Largest moment about the reference point for the normal force N, found independently of the
// method: the web cut into thin strips at +-f rho, the flanges as forces within their limits,
// every part starting at its lower limit and the parts with the largest z raised first until the
// parts carry N (the optimum of this linear problem).
double GroessterMoment(double N, double zo, double Nou, double Noo, double zu, double Nuu, double Nuo, double hs,
                       double Ns) {
    struct Teil {
        double z, lo, hi;
    };
    std::vector<Teil> teile = {{zo, Nou, Noo}, {zu, Nuu, Nuo}};
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const double z = -hs / 2 + (i + 0.5) * hs / n;
        teile.push_back({z, -Ns / n, Ns / n});
    }
    std::sort(teile.begin(), teile.end(), [](const Teil& a, const Teil& b) { return a.z > b.z; });
    double summe = 0.0, M = 0.0;
    for (const Teil& t : teile) summe += t.lo, M += t.lo * t.z;
    for (const Teil& t : teile) {
        if (N - summe <= 0) break;
        const double mehr = std::min(t.hi - t.lo, N - summe);
        summe += mehr;
        M += mehr * t.z;
    }
    return M;
}

// The plastic resistances of the three plates by hand: N pl of each, the plastic moment of the
// section about y and each flange's plastic moment about its own strong axis.
TEST_F(Blechverfahren, PlasticResistancesOfThePlates) {
    TSV_Ergebnis e;
    TSV_Schnittgroessen s;
    s.M1 = 100.0;
    ASSERT_EQ(Calc_TSV(&e, &s, &ipe_, fyd_), 1);
    EXPECT_EQ(e.zustand, 0x170001fu);
    EXPECT_NEAR(e.Noo, Ngurt_, 1e-9);
    EXPECT_NEAR(e.Nuu, -Ngurt_, 1e-9);
    EXPECT_NEAR(e.Nso, Nsteg_, 1e-9);
    EXPECT_NEAR(e.Noben, 2 * Ngurt_ + Nsteg_, 1e-9);
    // W pl = b t (h - t) + s hs² / 4 = 602.1 cm³.
    const double Mpl = (b_ * t_ * (h_ - t_) + s_ * hs_ * hs_ / 4) * fyd_;
    EXPECT_NEAR(Mpl / fyd_, 602.1, 0.05);
    EXPECT_NEAR(e.Myo, Mpl, 1e-9);
    EXPECT_NEAR(e.Myu, -Mpl, 1e-9);
    EXPECT_NEAR(e.UMy, 10000.0 / Mpl, 1e-12);
    EXPECT_DOUBLE_EQ(e.U, e.UMy);

    // M z is shared by both flanges; each carries b² t f / 4.
    TSV_Schnittgroessen z;
    z.M2 = 20.0;
    Calc_TSV(&e, &z, &ipe_, fyd_);
    EXPECT_NEAR(e.MSao, 1000.0, 1e-9);
    EXPECT_NEAR(e.MSau, 1000.0, 1e-9);
    EXPECT_NEAR(e.UMSaO, 1000.0 / (b_ * b_ * t_ * fyd_ / 4), 1e-12);
    EXPECT_NEAR(e.UMSa, e.UMSaU, 1e-15);
}

// N + M + V: the web's shear reduces its yield strength, and the limit moments follow the
// plastic neutral line into the web or into a flange.
TEST_F(Blechverfahren, InteractionOfNormalForceMomentAndShear) {
    struct Fall {
        double N, V, M;
    } faelle[] = {{100.0, 200.0, 120.0}, {-100.0, 200.0, -120.0}, {400.0, 200.0, 80.0},
                  {-550.0, 100.0, 50.0}, {0.0, 0.0, 0.0},         {250.0, 230.0, -60.0}};
    for (const Fall& f : faelle) {
        TSV_Schnittgroessen s;
        s.N = f.N;
        s.V2 = f.V;
        s.M1 = f.M;
        TSV_Ergebnis e;
        ASSERT_EQ(Calc_TSV(&e, &s, &ipe_, fyd_), 1);
        const double Us = f.V / (hs_ * s_) / tauR_;
        const double rho = std::sqrt(1 - Us * Us);
        EXPECT_NEAR(e.UschubS, Us, 1e-12) << f.N;
        EXPECT_NEAR(e.rhoS, rho, 1e-12) << f.N;
        const double Ns = Nsteg_ * rho;
        const double Nmax = 2 * Ngurt_ + Ns;
        EXPECT_NEAR(e.UN, std::fabs(f.N) / Nmax, 1e-12) << f.N;
        // With the neutral line in the web: M = 2 N f z + (Ns² - N²) hs / (4 Ns).
        if (std::fabs(f.N) <= Ns)
            EXPECT_NEAR(e.Myo, 2 * Ngurt_ * z_ + (Ns * Ns - f.N * f.N) * hs_ / 4 / Ns, 1e-8) << f.N;
        else  // in a flange: M = (N -+ Ns) z + 2 z N f
            EXPECT_NEAR(e.Myo, -(std::fabs(f.N) - Ns) * z_ + 2 * z_ * Ngurt_, 1e-8) << f.N;
        const double Mref = GroessterMoment(f.N, -z_, -Ngurt_, Ngurt_, z_, -Ngurt_, Ngurt_, hs_, Ns);
        EXPECT_NEAR(e.Myo, Mref, 1e-4 * Mref) << f.N;
        EXPECT_NEAR(e.Myu, -Mref, 1e-4 * Mref) << f.N;
        const double Mgr = f.M >= 0 ? e.Myo : -e.Myu;
        EXPECT_NEAR(e.UMy, std::fabs(f.M * 100) / Mgr, 1e-12) << f.N;
        EXPECT_NEAR(e.U, std::max({Us, e.UN, e.UMy}), 1e-12) << f.N;
    }
}

// The stages stop the method in their order, each leaving the bits reached so far.
TEST_F(Blechverfahren, StagesStopTheMethod) {
    struct Fall {
        const char* name;
        TSV_Schnittgroessen s;
        uint32_t zustand;
    } faelle[] = {
        {"shear", {0, 0, 300.0, 0, 0, 0, 0, 0}, 0x700010},
        {"flange bending", {0, 0, 0, 0, 0, 40.0, 0, 0}, 0x700011},
        {"normal force", {1200.0, 0, 0, 0, 0, 0, 0, 0}, 0x700013},
        {"main bending", {0, 0, 0, 0, 140.0, 0, 0, 0}, 0x170001f},
    };
    for (const Fall& f : faelle) {
        TSV_Ergebnis e;
        Calc_TSV(&e, &f.s, &ipe_, fyd_);
        EXPECT_EQ(e.zustand, f.zustand) << f.name;
        EXPECT_GT(e.U, 1.0) << f.name;
    }
    // Without a web, or without both flanges, the method does not run.
    TSV_Blechmodell ohneSteg = ipe_, ohneGurte = ipe_;
    ohneSteg.stegT = 0;
    ohneGurte.obenB = ohneGurte.untenT = 0;
    TSV_Ergebnis e;
    EXPECT_EQ(Calc_TSV(&e, &faelle[0].s, &ohneSteg, fyd_), 1);
    EXPECT_EQ(e.zustand, 0u);
    EXPECT_EQ(Calc_TSV(&e, &faelle[0].s, &ohneGurte, fyd_), 1);
    EXPECT_EQ(e.zustand, 0u);
}

// A flange under its own bending moment m = M Sa / M pl with its centre 2e/b = a off the web: the
// limit normal forces against a direct scan of the plastic stress distributions of the flange.
TEST_F(Blechverfahren, FlangeLimitForcesUnderFlangeBending) {
    struct Fall {
        double a, m;
    } faelle[] = {{0.0, 0.5}, {0.0, -0.5}, {0.0, 0.9}, {0.5, 0.3}, {0.5, 1.2}, {0.5, -0.8}, {-0.5, 0.8}, {1.0, 1.5}};
    for (const Fall& f : faelle) {
        // A T section whose flange takes the whole moment about z.
        TSV_Blechmodell tee;
        tee.bleche = 2;
        tee.obenB = 10.0, tee.obenT = 1.0, tee.obenZ = -10.5, tee.obenY = f.a * 5.0;
        tee.stegH = 20.0, tee.stegT = 1.0;
        const double f0 = 20.0, Npl = 10.0 * f0, Mpl = 10.0 * Npl / 4;
        TSV_Schnittgroessen s;
        s.M2 = f.m * Mpl / 100.0;
        TSV_Ergebnis e;
        Calc_TSV(&e, &s, &tee, f0);
        ASSERT_TRUE(e.zustand & TSV_Gurtbiegung) << f.a << " " << f.m;
        // Scan the neutral line x (2u/b from the web) over the flange, both ways round; the moment
        // is counted as the method counts it, m = -(integral sigma u) / M pl.
        double nMin = 1e9, nMax = -1e9;
        const int k = 200000;
        for (int seite = -1; seite <= 1; seite += 2) {
            double vorher = 0, nVorher = 0;
            for (int i = 0; i <= k; ++i) {
                const double x = f.a - 1 + 2.0 * i / k;
                const double n = seite * (f.a - x);
                const double m = -seite * (f.a * f.a + 1 - x * x);
                if (i > 0 && (m - f.m) * (vorher - f.m) <= 0 && m != vorher) {
                    const double nn = nVorher + (n - nVorher) * (f.m - vorher) / (m - vorher);
                    nMin = std::min(nMin, nn);
                    nMax = std::max(nMax, nn);
                }
                vorher = m, nVorher = n;
            }
        }
        EXPECT_NEAR(e.Nou / Npl, nMin, 1e-4) << f.a << " " << f.m;
        EXPECT_NEAR(e.Noo / Npl, nMax, 1e-4) << f.a << " " << f.m;
        EXPECT_LE(e.Noo, Npl * (1 + 1e-12));
        EXPECT_GE(e.Nou, -Npl * (1 + 1e-12));
    }
}

// A T section of two plates (h = 20, b = 20, t = 2, s = 1.5, f = 20): the limit moments about the
// web's middle by hand, with the normal force at the centroid of the plates.
TEST_F(Blechverfahren, TwoPlateTeeSection) {
    TSV_Blechmodell tee;
    tee.bleche = 2;
    tee.obenB = 20.0, tee.obenT = 2.0, tee.obenZ = -10.0;
    tee.stegH = 18.0, tee.stegT = 1.5;
    tee.schwerZ = -10.0 * 40.0 / 67.0;
    struct Fall {
        double N, M;
        double Myo, Myu;
    } faelle[] = {
        // Without N the neutral line lies in the flange: 540 kN of the web against the flange.
        {0.0, 30.0, 5400.0, -5400.0},
        // N = -300: the web takes w = 500 of its 540 on the upper side, M = 8000 + (540² - 500²) 18 / 2160.
        {-300.0, 30.0, 8000.0 + (540.0 * 540.0 - 500.0 * 500.0) * 18.0 / 2160.0, -(540.0 - 300.0) * 10.0 - 540.0 * 0.0},
    };
    for (const Fall& f : faelle) {
        TSV_Schnittgroessen s;
        s.N = f.N;
        s.M1 = f.M;
        TSV_Ergebnis e;
        Calc_TSV(&e, &s, &tee, 20.0);
        EXPECT_EQ(e.zustand, 0x150001fu) << f.N;
        EXPECT_NEAR(e.Nunten, -800.0 - 540.0, 1e-9);
        EXPECT_NEAR(e.My, f.M * 100 + f.N * tee.schwerZ, 1e-9) << f.N;
        EXPECT_NEAR(e.Myo, f.Myo, 1e-9) << f.N;
        EXPECT_NEAR(e.Myu, f.Myu, 1e-9) << f.N;
        const double Mref = GroessterMoment(f.N, -10.0, -800.0, 800.0, 9.0, 0, 0, 18.0, 540.0);
        EXPECT_NEAR(e.Myo, Mref, 1e-4 * std::fabs(Mref)) << f.N;
    }
}

}  // namespace

namespace {

class Blechmodell : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), PROFIL_Standardsaetze()));
        const char* alt = std::getenv("DATA");
        hatte_ = alt != nullptr;
        if (alt) alt_ = alt;
        setenv("DATA", dir_.str().c_str(), 1);
        talp::laufKonfigurationNeuLesen();
    }
    void TearDown() override {
        if (hatte_)
            setenv("DATA", alt_.c_str(), 1);
        else
            unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        FreshState::TearDown();
    }
    // A typified shape with its start dimensions T0..T9.
    static ProfilDefinition Typ(int typ, std::initializer_list<double> T) {
        ProfilDefinition def;
        def.typ = typ;
        def.typisiert = 1;
        int i = 0;
        for (double v : T) def.T[i++] = v;
        return def;
    }
    talp::test::TempDir dir_;
    std::string alt_;
    bool hatte_ = false;
};

// Shape factors of thin plate sections by hand: M pl of the plates over their elastic modulus.
TEST_F(Blechmodell, PlatesAndShapeFactors) {
    // I: h = 30, b = 15, s = 0.71, t = 1.07.
    const double h = 30, b = 15, s = 0.71, t = 1.07, hs = h - 2 * t, z = (h - t) / 2;
    const double WyI = (2 * (b * t * t * t / 12 + b * t * z * z) + s * hs * hs * hs / 12) / (h / 2);
    const double WzI = (2 * t * b * b * b / 12 + hs * s * s * s / 12) / (b / 2);
    const double WplI = b * t * (h - t) + s * hs * hs / 4;
    // T: h = 20, b = 20, t = 2, s = 1.5; centroid 5.97 above the web middle, M pl 270 (flange lumped).
    const double zS = -10.0 * 40 / 67;
    const double IyT = 20 * 8.0 / 12 + 40 * (10 + zS) * (10 + zS) + 1.5 * 18 * 18 * 18 / 12 + 27 * zS * zS;
    const double WyT = IyT / (9 - zS);
    // Tube D = 20, t = 1: M pl = d m² t against pi (D⁴ - d⁴) / (32 D).
    const double WR = std::numbers::pi * (20.0 * 20 * 20 * 20 - 18.0 * 18 * 18 * 18) / (32 * 20);
    struct Fall {
        const char* name;
        ProfilDefinition def;
        const char* bezeichnung;
        int bleche;
        double ay, az;
    } faelle[] = {
        {"typified I", Typ(0, {h, b, 0, 0, 0, t, s}), "", 3, WplI / WyI, b * b * t / 2 / WzI},
        {"IPE300 from the profile file", ProfilDefinition{}, "IPE300", 3, WplI / WyI, b * b * t / 2 / WzI},
        {"IPE300 bent about z", ProfilDefinition{}, "-IPE300", 3, b * b * t / 2 / WzI, WplI / WyI},
        {"typified T", Typ(3, {20, 20, 0, 0, 0, 2, 1.5}), "", 2, 270.0 / WyT, 0},
        {"tube", Typ(6, {20, 0, 0, 0, 0, 1}), "", 1, 19.0 * 19.0 / WR, 19.0 * 19.0 / WR},
    };
    for (Fall& f : faelle) {
        StahlProfilWerte w;
        TSV_Blechmodell m;
        ASSERT_EQ(Build_TSV_Blechmodell(1, &f.def, &w, f.bezeichnung, &m), 1) << f.name;
        EXPECT_EQ(m.bleche, f.bleche) << f.name;
        EXPECT_EQ(w.bleche, f.bleche) << f.name;
        EXPECT_EQ(w.auswahl[0], 3 | (3 << 16)) << f.name;
        EXPECT_TRUE(w.klasse & 0x1000000u) << f.name;
        // The search brings the utilisation into its band of 1 %.
        EXPECT_NEAR(w.formbeiwert[0], f.ay, 0.011 * f.ay) << f.name;
        if (f.az > 0) {
            EXPECT_NEAR(w.formbeiwert[1], f.az, 0.011 * f.az) << f.name;
        }
    }
    StahlProfilWerte w;
    TSV_Blechmodell m;
    ASSERT_EQ(Build_TSV_Blechmodell(1, &faelle[1].def, &w, "IPE300", &m), 1);
    EXPECT_NEAR(m.obenZ, -z, 1e-5);
    EXPECT_NEAR(m.stegH, hs, 1e-5);
    EXPECT_NEAR(m.stegT, s, 1e-6);
}

// Shapes without a plate model keep the elastic checks; no profile gives 0.
TEST_F(Blechmodell, ShapesWithoutPlateModel) {
    for (ProfilDefinition def : {Typ(1, {20, 10, 0, 0, 0, 1, 1}), Typ(10, {20, 10}), ProfilDefinition{}}) {
        StahlProfilWerte w;
        w.klasse = 0x1000000u;
        const char* name = def.typisiert ? "" : "XYZ100";
        ASSERT_EQ(Build_TSV_Blechmodell(1, &def, &w, name, nullptr), 1) << def.typ;
        EXPECT_EQ(w.auswahl[0], 2 | (2 << 16)) << def.typ;
        EXPECT_EQ(w.bleche, 0);
        EXPECT_EQ(w.klasse & 0x1000000u, 0u);
        TSV_Schnittgroessen s;
        TSV_Ergebnis e;
        EXPECT_EQ(Calc_TSV_Querschnitt(&s, 20.0, &def, &w, name, &e), 0);
    }
    StahlProfilWerte w;
    EXPECT_EQ(Build_TSV_Blechmodell(1, nullptr, &w, "IPE300", nullptr), 0);
}

// The section entry runs the method with the search on the profile's plates; with redistribution
// the flange moments follow the flanges' plastic moments instead of their distances.
TEST_F(Blechmodell, SectionEntryAndRedistribution) {
    // Welded I: 40 high, upper flange 30 x 2, lower 15 x 1, web 1: flanges 19.5 and 19 off the web's middle.
    ProfilDefinition def = Typ(12, {40, 30, 15, 0, 1, 2, 1});
    StahlProfilWerte w;
    TSV_Blechmodell m;
    ASSERT_EQ(Build_TSV_Blechmodell(1, &def, &w, "", &m), 1);
    EXPECT_NEAR(m.obenZ, -19.5, 1e-12);
    EXPECT_NEAR(m.untenZ, 19.0, 1e-12);
    TSV_Schnittgroessen s;
    s.M2 = 10.0;
    s.M1 = 50.0;
    TSV_Ergebnis e, direkt;
    ASSERT_EQ(Calc_TSV_Querschnitt(&s, 20.0, &def, &w, "", &e), 1);
    ASSERT_EQ(Calc_TSV_Laststeigerung(&s, 20.0, &m, &direkt), 1);
    EXPECT_DOUBLE_EQ(e.U, direkt.U);
    EXPECT_TRUE(e.zustand & TSV_Durchgelaufen);
    EXPECT_NEAR(e.MSao, 1000.0 * 19.0 / 38.5, 1e-9);
    EXPECT_NEAR(e.MSau, 1000.0 * 19.5 / 38.5, 1e-9);
    ASSERT_EQ(Calc_TSV_Querschnitt(&s, 20.0, &def, &w, "", &e, 1), 1);
    EXPECT_NEAR(e.MSao, 1000.0 * 1800.0 / 2025.0, 1e-9);
    EXPECT_NEAR(e.MSau, 1000.0 * 225.0 / 2025.0, 1e-9);
}

}  // namespace

namespace {

// The list lines of the plate method: an I section without lower flange lists the upper flange and
// the web only, and its flange takes the whole flange moment.
TEST_F(Blechverfahren, ListLines) {
    TSV_Blechmodell ohneUnten = ipe_;
    ohneUnten.bleche = 2;
    ohneUnten.untenB = ohneUnten.untenT = 0;
    TSV_Schnittgroessen s;
    s.N = -150.0;
    s.V1 = 20.0;
    s.V2 = 90.0;
    s.T = 0.2;
    s.M1 = 40.0;
    s.M2 = 3.0;
    TSV_Ergebnis e;
    ASSERT_EQ(Calc_TSV_Laststeigerung(&s, fyd_, &ohneUnten, &e), 1);
    EXPECT_NEAR(e.MSao, 300.0, 1e-12);
    EXPECT_NEAR(e.Vo, 20.0, 1e-12);
    const std::string text = talp::test::writtenBy([&e](std::FILE* f) { Write_TSV(f, 0, "  ", &e); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "steel/testdata/tsv_bleche.txt"));
    EXPECT_EQ(text.find("Gurt unten"), std::string::npos);

    // Three plates stopped at the flange bending: no limit normal forces are listed.
    s.M2 = 60.0;
    Calc_TSV(&e, &s, &ipe_, fyd_);
    const std::string halb = talp::test::writtenBy([&e](std::FILE* f) { Write_TSV(f, 0, "", &e); });
    EXPECT_NE(halb.find("Teilschnittgrößen Gurt unten:"), std::string::npos);
    EXPECT_NE(halb.find("Ausnutzung aus Gurtbiegung"), std::string::npos);
    EXPECT_EQ(halb.find("Grenznormalkr"), std::string::npos);
    EXPECT_EQ(halb.find("Laststeigerung"), std::string::npos);
}

}  // namespace
