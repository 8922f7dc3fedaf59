// Tests of the load-factor transfer: each pair and category reaches its table position, and nothing
// happens without a registered target.
#include "nad/inadnw.h"

#include <gtest/gtest.h>

#include "nad/inad.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

// Fills the active EC0 set with numbers that encode their own indices, runs the transfer and reads
// them back from local tables. The fixture registers these tables before each test and clears the
// target afterwards, because the pointers would otherwise outlive the fixture. A counter in the
// callback shows whether the transfer ran to its end.
struct Tabellen {
    double g[8][6] = {};
    double psi[3][11] = {};
    int snow = 0;
};

// Stands outside the fixture because Danach is a plain function pointer, so its lambda cannot
// capture anything.
int danach = 0;

class NadLastfaktorTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        danach = 0;
        NAD_Lastfaktorziel z;
        z.GammaSupNorm = t.g[0];
        z.GammaInfNorm = t.g[1];
        z.GammaSupSpec = t.g[2];
        z.GammaInfSpec = t.g[3];
        z.GammaSupErdb = t.g[4];
        z.GammaInfErdb = t.g[5];
        z.GammaSupGebr = t.g[6];
        z.GammaInfGebr = t.g[7];
        z.Psi0 = t.psi[0];
        z.Psi1 = t.psi[1];
        z.Psi2 = t.psi[2];
        z.Snow = &t.snow;
        z.Danach = [] { ++danach; };
        Set_NAD_Lastfaktorziel(&z);
    }
    void TearDown() override {
        Set_NAD_Lastfaktorziel(nullptr);
        FreshState::TearDown();
    }
    Tabellen t;
};

TEST_F(NadLastfaktorTest, PairsAndCategoriesReachTheirPositions) {
    Aktiviere_NAD("EC-Standardparameter");
    NAD_EC0* e = Get_Aktiv_NAD_EC0();
    ASSERT_NE(e, nullptr);
    for (int s = 0; s < NAD_EC0_SITUATIONEN; ++s)
        for (int k = 0; k < NAD_EC0_ARTEN; ++k) {
            // Situation 1, kind 5 gives 15.5 above and 15.25 below, so a wrong row and a swapped
            // pair both show up.
            e->Gamma[NAD_EC0_ARTEN * s + k][0] = 10 * s + k + 0.5;   // upper
            e->Gamma[NAD_EC0_ARTEN * s + k][1] = 10 * s + k + 0.25;  // lower
        }
    // The whole part is the category and the tenth the psi column: 8.2 is category 8, psi 2.
    for (int c = 0; c < NAD_EC0_KATEGORIEN; ++c)
        for (int i = 0; i < 3; ++i) e->Psi[c][i] = c + i / 10.0;
    Uebernimm_NAD_Lastfaktoren();
    EXPECT_EQ(danach, 1);
    EXPECT_DOUBLE_EQ(t.g[0][4], 4.5);
    EXPECT_DOUBLE_EQ(t.g[1][4], 4.25);
    EXPECT_DOUBLE_EQ(t.g[0][5], 0.0);
    EXPECT_DOUBLE_EQ(t.g[1][5], 0.0);
    EXPECT_DOUBLE_EQ(t.g[2][5], 15.5);  // accidental action: its upper value in both tables
    EXPECT_DOUBLE_EQ(t.g[3][5], 15.5);
    EXPECT_DOUBLE_EQ(t.g[3][4], 14.25);
    EXPECT_DOUBLE_EQ(t.g[4][5], 26.5);  // the earthquake kind
    EXPECT_DOUBLE_EQ(t.g[5][5], 26.5);
    EXPECT_DOUBLE_EQ(t.g[7][0], 30.25);
    EXPECT_DOUBLE_EQ(t.g[6][5], 0.0);
    EXPECT_DOUBLE_EQ(t.psi[0][5], 5.0);
    EXPECT_DOUBLE_EQ(t.psi[0][6], 6.0);  // snow up to NN + 1000 m
    EXPECT_DOUBLE_EQ(t.psi[2][7], 8.2);
    EXPECT_DOUBLE_EQ(t.psi[1][10], 11.1);
    // The snow flag is read through its pointer at each transfer, so no new registration is
    // needed; position 6 now takes category 7.
    t.snow = 1;
    Uebernimm_NAD_Lastfaktoren();
    EXPECT_DOUBLE_EQ(t.psi[0][6], 7.0);
}

TEST_F(NadLastfaktorTest, WithoutTargetNothingHappens) {
    // SetUp has already registered a target, so it must be cleared here first.
    Set_NAD_Lastfaktorziel(nullptr);
    Uebernimm_NAD_Lastfaktoren();
    EXPECT_EQ(danach, 0);
}

}  // namespace
