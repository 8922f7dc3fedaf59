// The ultimate load factor: trivial action, pure bending, centric compression and a general
// action on a rectangle, and plain concrete in tension that has no ultimate state.
#include "concrete/bruchsicherheit.h"

#include <cmath>

#include <gtest/gtest.h>

#include "concrete/biegezustand.h"

namespace {

BIEGEQUERSCHNITT Rechteck() {
    BIEGEQUERSCHNITT q{};
    InitBIEGEQUERSCHNITT(&q);
    return q;
}

// The state lies on the ultimate boundary of the top-compressed or bottom-compressed side.
void AufDemRand(const BIEGEQUERSCHNITT& q, double eo, double eu) {
    const double es = DehnungAufGerade(0.0, eo, q.h, eu, q.zBewUnten);
    const double zp = (1.0 - q.Beton.eps_c1 / q.Beton.eps_cu) * q.h;
    const bool stahl = std::fabs(es - q.StahlUnten.eps_u) < 1e-9;
    const bool kante = std::fabs(eo - q.Beton.eps_cu) < 1e-9 || std::fabs(eu - q.Beton.eps_cu) < 1e-9;
    const bool innen = std::fabs(DehnungAufGerade(0.0, eo, q.h, eu, zp) - q.Beton.eps_c1) < 1e-9;
    EXPECT_TRUE(stahl || kante || innen) << eo << " " << eu;
}

TEST(Bruchsicherheit, TrivialAction) {
    BIEGEQUERSCHNITT q = Rechteck();
    double nu = 0, eo = 1, eu = 1;
    EXPECT_EQ(Bruchsicherheit(&q, nullptr, nullptr, 0, 0.0, 0.0, 0, &nu, &eo, &eu), 0);
    EXPECT_EQ(nu, 1e100);
    EXPECT_EQ(eo, 0.0);
    EXPECT_EQ(eu, 0.0);
}

TEST(Bruchsicherheit, PureBendingOfASinglyReinforcedRectangle) {
    BIEGEQUERSCHNITT q = Rechteck();
    const double As[2] = {0.0, 0.0008};
    const double z[2] = {q.zBewOben, q.zBewUnten};
    double nu = 0, eo = 0, eu = 0;
    ASSERT_EQ(Bruchsicherheit(&q, As, z, 2, 0.0, 40.0, 0, &nu, &eo, &eu), 0);
    double NR, MR;
    QuerschnittSchnittkraefte(&q, As, z, 2, eo, eu, 0, &NR, &MR);
    EXPECT_LT(std::fabs(NR), 1e-3);
    EXPECT_NEAR(nu, MR / 40.0, 1e-4);
    // the steel yields: the moment is As fy times a lever arm a little below d
    EXPECT_GT(MR / (0.0008 * 500000.0), 0.14);
    EXPECT_LT(MR / (0.0008 * 500000.0), 0.16);
    AufDemRand(q, eo, eu);
}

TEST(Bruchsicherheit, CentricCompressionOfThePlainSection) {
    BIEGEQUERSCHNITT q = Rechteck();
    double nu = 0, eo = 0, eu = 0;
    ASSERT_EQ(Bruchsicherheit(&q, nullptr, nullptr, 0, -1000.0, 0.0, 0, &nu, &eo, &eu), 0);
    EXPECT_NEAR(nu, 3.5, 1e-4);
    EXPECT_NEAR(eo, -0.002, 1e-6);
    EXPECT_NEAR(eu, -0.002, 1e-6);
}

TEST(Bruchsicherheit, GeneralActionMeetsTheDirection) {
    BIEGEQUERSCHNITT q = Rechteck();
    const double As[2] = {0.0005, 0.0010};
    const double z[2] = {q.zBewOben, q.zBewUnten};
    struct Fall {
        double N, M;
    } faelle[] = {{-500.0, 50.0}, {-800.0, -30.0}, {200.0, 20.0}};
    for (const Fall& f : faelle) {
        double nu = 0, eo = 0, eu = 0;
        ASSERT_EQ(Bruchsicherheit(&q, As, z, 2, f.N, f.M, 0, &nu, &eo, &eu), 0) << f.N;
        double lambda = 0;
        EXPECT_LT(std::fabs(LastWinkel(&q, As, z, 2, f.N, f.M, 0, eo, eu, &lambda)), 1e-4) << f.N;
        EXPECT_NEAR(nu, lambda, 1e-9);
        EXPECT_GT(nu, 0.0);
    }
}

TEST(Bruchsicherheit, TensionOnThePlainSectionHasNoUltimateState) {
    BIEGEQUERSCHNITT q = Rechteck();
    double nu = 1, eo = 1, eu = 1;
    EXPECT_NE(Bruchsicherheit(&q, nullptr, nullptr, 0, 100.0, 10.0, 0, &nu, &eo, &eu), 0);
    EXPECT_EQ(nu, 0.0);
    EXPECT_EQ(eo, 0.0);
    EXPECT_EQ(eu, 0.0);
}

}  // namespace
