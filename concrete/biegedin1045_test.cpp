// The design under DIN 1045 (7.88): the variable safety factor from the steel strain, a
// symmetric column, a given factor used unchanged, and small compression the concrete carries.
#include "concrete/biegedin1045.h"

#include <cmath>

#include <gtest/gtest.h>

#include "concrete/biegezustand.h"

namespace {

// Column 0.4 x 0.4 m with symmetric bars 0.04 from the edges.
BiegeKontext Stuetze() {
    BiegeKontext k;
    InitBIEGEQUERSCHNITT(&k.qs);
    k.qs.h = 0.4;
    k.qs.zu[0] = 0.4;
    k.qs.bo[0] = k.qs.bu[0] = k.qs.b0[0] = 0.4;
    k.qs.zs = 0.2;
    k.qs.zBewOben = 0.04;
    k.qs.zBewUnten = 0.36;
    k.qs.nSchichten = 1;
    k.nBew = 2;
    k.zBew[0] = 0.04;
    k.zBew[1] = 0.36;
    return k;
}

TEST(BiegeDIN1045, SafetyFactorFromTheSteelStrain) {
    struct {
        double eps, g;
    } faelle[] = {{0.003, 1.75}, {0.01, 1.75}, {0.0015, 1.925}, {0.0, 2.1}, {-0.001, 2.1}};
    for (auto f : faelle) EXPECT_NEAR(GammaDIN1045(f.eps), f.g, 1e-12) << f.eps;
    EXPECT_EQ(GammaRegel(1.5, 0.0), 1.5);
    EXPECT_EQ(GammaRegel(0.0, 0.0), 2.1);
}

// The found state carries gamma N and gamma M with the common area, and gamma follows from
// the strain of the tension bar.
void PruefeGleichgewicht(const BiegeKontext& k, const BIEGEERGEBNIS& e, double N, double M, double gammaVorgabe) {
    double NR, MR;
    const double As[2] = {e.AsOben, e.AsUnten};
    QuerschnittSchnittkraefte(&k.qs, As, k.zBew, 2, e.epsOben, e.epsUnten, 1, &NR, &MR);
    EXPECT_NEAR(NR, e.gamma * N, 0.01);
    EXPECT_NEAR(MR, e.gamma * M, 0.05);
    const double es = M >= 0.0 ? e.epsBewUnten : e.epsBewOben;
    EXPECT_NEAR(e.gamma, GammaRegel(gammaVorgabe, es), 1e-9);
    EXPECT_DOUBLE_EQ(e.AsOben, e.AsUnten);
    EXPECT_DOUBLE_EQ(e.AsGesamt, 2.0 * e.AsOben);
    EXPECT_EQ(e.zZ, -1.0);
}

TEST(BiegeDIN1045, SymmetricColumnUnderTheVariableFactor) {
    struct Fall {
        double N, M, gMin, gMax;
    } faelle[] = {
        {0.0, 150.0, 1.75, 1.75},      // bending: the steel strain reaches 3 per mille
        {-2500.0, 200.0, 1.75, 2.1},   // large compression with a moment
        {-4000.0, 0.0, 2.1, 2.1},      // centric compression
        {-2500.0, -200.0, 1.75, 2.1},  // the bottom compressed
    };
    for (const Fall& f : faelle) {
        BiegeKontext k = Stuetze();
        BIEGEERGEBNIS e{};
        EXPECT_EQ(BiegeBemIterationDIN1045(k, 2, &e, f.N, f.M, 0.0), 0) << f.N << " " << f.M;
        EXPECT_GE(e.gamma, f.gMin - 1e-9);
        EXPECT_LE(e.gamma, f.gMax + 1e-9);
        EXPECT_GT(e.AsGesamt, 0.0);
        PruefeGleichgewicht(k, e, f.N, f.M, 0.0);
    }
}

TEST(BiegeDIN1045, GivenFactorIsUsedUnchanged) {
    BiegeKontext k = Stuetze();
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemIterationDIN1045(k, 2, &e, -1000.0, 150.0, 1.5), 0);
    EXPECT_DOUBLE_EQ(e.gamma, 1.5);
    PruefeGleichgewicht(k, e, -1000.0, 150.0, 1.5);
}

TEST(BiegeDIN1045, SmallCompressionTheConcreteCarries) {
    BiegeKontext k = Stuetze();
    BIEGEERGEBNIS e{};
    ASSERT_EQ(BiegeBemIterationDIN1045(k, 2, &e, -300.0, 5.0, 0.0), 0);
    EXPECT_LE(e.AsGesamt, 100 * 5e-7 + 1e-12);
    EXPECT_GE(e.gamma, 1.75);
}

}  // namespace
