// Tests of the line models: the profile family by name, I profiles, equal angles, round sections and
// other families, and an empty model for an unknown family.
#include "steel/linmod.h"

#include <gtest/gtest.h>

#include <cmath>

#include "steel/dwqb.h"
#include "tests/support/testsupport.h"

namespace {

// Checks the line models by building a profile from a short value row and reading the arrays of
// the shared result record. Baue resets the analysis before each build, so one test can build
// several profiles in turn. Some tests go on to run the section calculation, which shows whether
// the walls join into a closed cell or whether an empty model is reported.
class Linmod : public talp::test::FreshState {
protected:
    const Linienmodell& M() { return Get_DWQB_Ergebnis().modell; }
    // Values not listed stay zero, as in a row that lacks them. The list may hold at most 35
    // values, the size of p.
    void Baue(const char* name, std::initializer_list<float> w) {
        Reset_DWQB();
        float p[35] = {};
        int i = 0;
        for (float v : w) p[i++] = v;
        EXPECT_EQ(Build_Profil_Linienmodell(name, p), 0);
    }
};

TEST_F(Linmod, FamilieJeName) {
    struct Fall {
        const char* name;
        int knoten, waende;
    } faelle[] = {
        {"IPE300", 6, 5},
        {"HE280B", 6, 5},
        {"S100X70X11.5", 6, 5},
        {"DIL100", 6, 5},
        {"W130X130X23.8", 6, 5},
        {"U300", 4, 3},
        {"C150X51X12.2", 4, 3},
        {"L100X10", 3, 2},
        {"Z100", 4, 3},
        {"T100", 4, 3},
        {"TB40", 4, 3},
        {"1/2IPE300", 4, 3},
        {"MSH100X100X10.0", 4, 4},
        {"M-Querschnitt  ", 4, 4},
        {"M100X100X19.3", 6, 5},
        {"R168.3X8.0", 16, 16},
        {"Q22", 6, 5},
        {"Q23", 11, 10},
        {"Q24", 10, 10},
        {"Q31", 10, 10},
        {"X1", 0, 0},
        {"ipe300", 0, 0},
        {"", 0, 0},
        {"D100", 0, 0},
    };
    // One row serves every name, since the counts depend on the family alone and not on the
    // dimensions.
    for (const auto& f : faelle) {
        Baue(f.name, {30, 15, 1, 1.5, 20, 1, 2, 30});
        EXPECT_EQ(M().n, f.knoten) << f.name;
        EXPECT_EQ(M().m, f.waende) << f.name;
        EXPECT_EQ(DWQB_Knotenzahl(), f.knoten) << f.name;
        EXPECT_EQ(DWQB_Linienzahl(), f.waende) << f.name;
    }
}

TEST_F(Linmod, IProfilVerhaeltnisseMitStegDickerAlsFlansch) {
    Baue("HE100M", {12, 10.6, 2.0, 1.2});  // s > t: m = t
    // With m = 1.2 the flange ratio is 3.1 / 1.2, about 2.58, and the web ratio 7.2 / 2 = 3.6.
    EXPECT_NEAR(M().LinienCT[0], (10.6 / 2 - 1.0 - 1.2) / 1.2, 1e-6);
    EXPECT_NEAR(M().LinienCT[2], (12 - 4 * 1.2) / 2.0, 1e-6);
    EXPECT_EQ(M().LinienArt[0], 0);
    EXPECT_EQ(M().LinienArt[2], 2);
    EXPECT_EQ(M().linienI[2], 1);
    EXPECT_EQ(M().linienJ[2], 4);
}

TEST_F(Linmod, GleichschenkligerWinkel) {
    // The zero fourth value makes the second leg take the thickness of the first.
    Baue("L100X10", {10, 10, 1, 0});
    EXPECT_EQ(M().linienDicke[0], 1.0f);
    EXPECT_EQ(M().linienDicke[1], 1.0f);
    EXPECT_FLOAT_EQ(M().knotenZ[1], -0.5f);
    EXPECT_NEAR(M().LinienCT[0], (10 - 0.5 - 1) / 1.0, 1e-6);
}

TEST_F(Linmod, RundquerschnittKnoten5) {
    Baue("R168.3X8.0", {16.83f, 0, 0.8f});
    // Node 5 sits at 90 degrees, so its y is the outer diameter less half the wall and its z the
    // centre.
    EXPECT_NEAR(M().knotenY[4], -16.83 + 0.4, 1e-5);
    EXPECT_NEAR(M().knotenZ[4], -16.83 / 2, 1e-5);
    for (int w = 0; w < 16; ++w) {
        EXPECT_EQ(M().LinienArt[w], -1);
        EXPECT_NEAR(M().LinienCT[w], 16.83 / 0.8, 1e-4);
    }
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_EQ(Get_DWQB_Ergebnis().zellen, 1);
}

TEST_F(Linmod, Q23OhneStegabstand) {
    Baue("Q23", {10, 1, 0, 2, 30, 1.5, 1.2, 25});
    // The zero third value becomes 0.001, which keeps node 2 just inside the plate edge at 15.
    EXPECT_NEAR(M().knotenY[1], 15 - 0.001, 1e-5);
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
}

// Rolled M profiles are I sections; a hollow model would give a closed cell.
TEST_F(Linmod, MProfilIstI) {
    Baue("M100X100X19.3", {10, 10, 0.8f, 1.3f});
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_EQ(Get_DWQB_Ergebnis().zellen, 0);
    Baue("MSH100X100X10.0", {10, 10, 1, 1});
    ASSERT_EQ(Calc_DWQB_Querschnitt(), 0);
    EXPECT_EQ(Get_DWQB_Ergebnis().zellen, 1);
}

TEST_F(Linmod, UnbekannteFamilieGibtLeeresModell) {
    Baue("X1", {30, 15, 1, 1});
    EXPECT_EQ(Calc_DWQB_Querschnitt(), DWQB_Leer);
}

}  // namespace
