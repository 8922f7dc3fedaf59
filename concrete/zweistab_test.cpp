// The two-bar design on a rectangle: tension shared by statics, compression members with and
// without steel and mirrored, compression steel, and failures that write nothing.
#include "concrete/zweistab.h"

#include <cmath>

#include <gtest/gtest.h>

#include "concrete/biegegesetz.h"
#include "concrete/biegezustand.h"

namespace {

BiegeKontext Kontext() {
    BiegeKontext k;
    InitBIEGEQUERSCHNITT(&k.qs);
    return k;
}

TEST(ZweiStab, TensionBetweenTheBarsByStatics) {
    BiegeKontext k = Kontext();
    BIEGEERGEBNIS e{};
    // N acting at mid-depth between the bars: equal areas
    const double mitte = 0.5 * (0.03 + 0.16);
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, 100.0, 100.0 * (mitte - 0.1), 1.5), 0);
    EXPECT_NEAR(e.AsOben, 1.5 * 100.0 / 500000.0 / 2.0, 1e-12);
    EXPECT_NEAR(e.AsUnten, e.AsOben, 1e-12);
    EXPECT_DOUBLE_EQ(e.epsOben, 0.005);
    EXPECT_DOUBLE_EQ(e.epsBewUnten, 0.005);
    EXPECT_DOUBLE_EQ(e.gamma, 1.5);
    // N at the upper bar: all of it there
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, 100.0, 100.0 * (0.03 - 0.1), 1.0), 0);
    EXPECT_NEAR(e.AsOben, 100.0 / 500000.0, 1e-12);
    EXPECT_NEAR(e.AsUnten, 0.0, 1e-15);
}

TEST(ZweiStab, CompressionMemberThatNeedsNoSteel) {
    BiegeKontext k = Kontext();
    k.qs.h = 0.4;
    k.qs.zu[0] = 0.4;
    k.qs.zs = 0.2;
    k.qs.zBewOben = 0.04;
    k.qs.zBewUnten = 0.36;
    BIEGEERGEBNIS e{};
    // 1.0 x 0.4 m, plain capacity 7000 kN; 1000 kN with a small moment need no steel
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, -1000.0, 20.0, 0.0), 0);
    EXPECT_EQ(e.AsOben, 0.0);
    EXPECT_EQ(e.AsUnten, 0.0);
    EXPECT_EQ(e.AsGesamt, 0.0);
    EXPECT_GE(e.gamma, 2.1 - 1e-9);  // the load factor reached
    // centric: strains all at eps_c1, factor 2.1
    ASSERT_EQ(BiegeBemDruckglied(&k.qs, -1000.0, 0.0, 0.0, &e), 0);
    EXPECT_DOUBLE_EQ(e.epsOben, -0.002);
    EXPECT_DOUBLE_EQ(e.epsBewUnten, -0.002);
    EXPECT_DOUBLE_EQ(e.AsGesamt, 0.0);
    EXPECT_NEAR(e.gamma, 7000.0 / 1000.0, 1e-9);
}

TEST(ZweiStab, CompressionMemberWithSteelAndItsMirror) {
    BiegeKontext k = Kontext();
    k.qs.zBewUnten = 0.17;  // bars symmetric about mid-depth
    BIEGEERGEBNIS e{};
    // 1.0 x 0.2 m carries 3500 kN plain; 3000 kN at 1.5 need steel
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, -3000.0, 30.0, 1.5), 0);
    EXPECT_GT(e.AsGesamt, 0.0);
    EXPECT_GE(e.AsOben, -1e-6);
    EXPECT_GE(e.AsUnten, -1e-6);
    double NR, MR;
    SchnittkraefteZweiStaebe(&k.qs, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 0, &NR, &MR);
    EXPECT_NEAR(NR, -4500.0, 1e-3);
    EXPECT_NEAR(MR, 45.0, 1e-3);
    // the mirrored load gives the mirrored design
    BiegeKontext k2 = Kontext();
    k2.qs.zBewUnten = 0.17;
    BIEGEERGEBNIS s{};
    ASSERT_EQ(BiegeBemZweiStaebe(k2, &s, -3000.0, -30.0, 1.5), 0);
    EXPECT_NEAR(s.AsOben, e.AsUnten, 1e-9);
    EXPECT_NEAR(s.AsUnten, e.AsOben, 1e-9);
    EXPECT_NEAR(s.epsOben, e.epsUnten, 1e-12);
    EXPECT_NEAR(s.epsBewUnten, e.epsBewOben, 1e-12);
    EXPECT_TRUE(k2.qs.Status & 1);
}

TEST(ZweiStab, GeneralCaseWithCompressionSteel) {
    BiegeKontext k = Kontext();
    k.qs.StahlUnten.eps_lim = 0.003;
    BIEGEERGEBNIS e{};
    // far beyond the capacity of the compression zone
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, 0.0, 200.0, 1.0), 0);
    EXPECT_GT(e.AsOben, 0.0);
    EXPECT_GT(e.AsUnten, 0.0);
    EXPECT_DOUBLE_EQ(e.epsOben, -0.0035);
    EXPECT_NEAR(e.epsBewUnten, 0.003, 1e-12);
    double NR, MR;
    SchnittkraefteZweiStaebe(&k.qs, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 0, &NR, &MR);
    EXPECT_NEAR(NR, 0.0, 1e-3);
    EXPECT_NEAR(MR, 200.0, 1e-2);
    // the iteration itself reports the compression steel with -1
    ZWEISTABAUSGABE out{};
    const int r = ZweiStabIteration(&k.qs, &k.gruppeOben, &k.gruppeUnten, &k.grenzen, &k.qs.Beton, &k.qs.StahlOben,
                                    &k.qs.StahlUnten, 1, 0.0, 200.0, 1.0, 0, nullptr, nullptr, &out);
    EXPECT_EQ(r, -1);
    EXPECT_NEAR(out.AOben[0], e.AsOben, 1e-12);
}

TEST(ZweiStab, NothingToDesign) {
    BiegeKontext k = Kontext();
    BIEGEERGEBNIS e{};
    e.AsOben = 5.0;
    ASSERT_EQ(BiegeBemZweiStaebe(k, &e, 0.0, 0.0, 1.0), 0);
    EXPECT_EQ(e.AsOben, 0.0);
    EXPECT_EQ(e.AsUnten, 0.0);
    EXPECT_EQ(e.epsOben, 0.0);
    EXPECT_EQ(e.epsBewUnten, 0.0);
}

TEST(ZweiStab, TensionAreaBeyondTheBarsFailsWithoutWriting) {
    BiegeKontext k = Kontext();
    BEWGRUPPE oben{}, unten{};
    oben.n = 1;
    oben.fy = 500000.0;
    oben.Es = 210000.0;
    oben.z[0] = 0.03;
    oben.AMax[0] = 1.0;
    unten.n = BIEGE_MAX_STAEBE;  // every entry in use, each far too small
    unten.fy = 500000.0;
    unten.Es = 210000.0;
    for (int i = 0; i < BIEGE_MAX_STAEBE; ++i) {
        unten.z[i] = 0.16;
        unten.AMax[i] = 1e-8;
    }
    ZWEISTABGRENZEN g{-3.5, 5.0, 3.0};
    ZWEISTABAUSGABE out{};
    const int r = ZweiStabIteration(&k.qs, &oben, &unten, &g, &k.qs.Beton, &k.qs.StahlOben, &k.qs.StahlUnten, 1, 0.0,
                                    30.0, 1.0, 0, nullptr, nullptr, &out);
    EXPECT_EQ(r, 0);
}

}  // namespace

namespace {

// 0.4 x 0.4 m column with the default laws: compressive forces near the top edge.
TEST(ZweiStab, CompressionNearTheEdgeIsDesigned) {
    struct Fall {
        double N, M, g;
    } faelle[] = {
        {-1125.0, 75.0, 0.0},  // the top bar alone: the force of the bottom bar passes zero between grid states
        {-250.0, 50.0, 1.0},   // line of action exactly at the top edge
        {-750.0, 125.0, 1.0},  // line of action between the top edge and the upper bar
        {-625.0, 100.0, 1.0},  // line of action at the upper bar
    };
    for (const Fall& f : faelle) {
        BiegeKontext k;
        InitBIEGEQUERSCHNITT(&k.qs);
        k.qs.h = 0.4;
        k.qs.zu[0] = 0.4;
        k.qs.bo[0] = k.qs.bu[0] = k.qs.b0[0] = 0.4;
        k.qs.zs = 0.2;
        k.qs.zBewOben = 0.04;
        k.qs.zBewUnten = 0.36;
        BIEGEERGEBNIS e{};
        ASSERT_EQ(BiegeBemZweiStaebe(k, &e, f.N, f.M, f.g), 0) << f.N << " " << f.M;
        EXPECT_GE(e.AsOben, -1e-6);
        EXPECT_GE(e.AsUnten, -1e-6);
        if (e.AsGesamt > 0.0) {
            double NR, MR;
            SchnittkraefteZweiStaebe(&k.qs, e.AsOben, e.AsUnten, e.epsOben, e.epsUnten, 0, &NR, &MR);
            EXPECT_NEAR(NR, e.gamma * f.N, 0.5) << f.N << " " << f.M;
            EXPECT_NEAR(MR, e.gamma * f.M, 0.5) << f.N << " " << f.M;
        }
    }
}

}  // namespace
