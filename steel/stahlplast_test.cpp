#include "steel/stahlplast.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>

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
// and 3; a ring of d M = 10, t = 1 under half its plastic normal force.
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
