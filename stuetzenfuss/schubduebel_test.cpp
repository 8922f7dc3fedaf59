// Tests of the shear-connector check: the length search from the joint, a given length, the web factor,
// unsuitable profiles and the length limit.
#include "stuetzenfuss/schubduebel.h"

#include <cmath>

#include <gtest/gtest.h>

#include "steel/profil.h"
#include "steel/profilgen.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Schubduebel : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        d.Bezeichnung = "IPE140";
        d.sigmaRd = 21.8;
        d.tauRd = 12.6;
        d.sigmaWRd = 20.7;
        d.fcd = 1.4167;
        d.StegFaktor = 1.5;
        d.Fuge = 2.0;
        d.tp = 3.0;
    }
    SCHUBDUEBEL_DATEN d;
    double erg[SCHUBDUEBEL_ERGEBNISSE] = {};
};

TEST_F(Schubduebel, LengthIsFoundFromTheJointOn) {
    d.l = 2.0;  // not beyond the joint
    const int r = Schubduebel_Nachweis(d, 0.0, 20.0, erg);
    EXPECT_TRUE(r == 0 || r == -2) << r;
    EXPECT_GE(erg[0], 7.0);
    // The length found passes: the flange pressure is within f_cd.
    EXPECT_LE(erg[2], d.fcd + 1e-9);
    EXPECT_NEAR(erg[2], 20.0 / ((erg[0] - 2.0) * 7.3), 1e-4);
    EXPECT_NEAR(erg[3], -20.0 * (2.0 + (erg[0] - 2.0) / 2), 1e-6);
}

TEST_F(Schubduebel, GivenLengthIsUsedOnce) {
    d.l = 2.01;  // 0.01 cm beyond the joint: used as it is, and far too short
    EXPECT_EQ(Schubduebel_Nachweis(d, 0.0, 20.0, erg), -1);
    EXPECT_DOUBLE_EQ(erg[0], 2.01);
    d.l = 30.0;
    EXPECT_EQ(Schubduebel_Nachweis(d, 0.0, 20.0, erg), 0);
    EXPECT_DOUBLE_EQ(erg[0], 30.0);
}

TEST_F(Schubduebel, WithoutWebForceTheWebFactorHasNoInfluence) {
    d.l = 30.0;
    d.Bezeichnung = "ipe140";  // lower case is an I-type connector as well
    ASSERT_EQ(Schubduebel_Nachweis(d, 0.0, 20.0, erg), 0);
    EXPECT_DOUBLE_EQ(erg[1], 0.0);
    EXPECT_DOUBLE_EQ(erg[4], 0.0);
    EXPECT_DOUBLE_EQ(erg[10], 0.0);
    EXPECT_DOUBLE_EQ(erg[11], std::fabs(erg[9]));
    EXPECT_GT(erg[9], 0.0);
}

TEST_F(Schubduebel, UnsuitableOrUnknownProfilesLeaveTheBlockEmpty) {
    for (const char* name : {"U200", "HE999X", ""}) {
        d.Bezeichnung = name;
        erg[5] = 7;
        EXPECT_EQ(Schubduebel_Nachweis(d, 10.0, 10.0, erg), 1) << name;
        for (double v : erg) EXPECT_EQ(v, 0.0) << name;
    }
}

TEST_F(Schubduebel, SearchStopsAtTheLengthLimit) {
    d.l = 0.0;
    d.fcd = 1e-6;  // the concrete never carries the pressure
    EXPECT_EQ(Schubduebel_Nachweis(d, 0.0, 20.0, erg), 3);
    EXPECT_GT(erg[0], SCHUBDUEBEL_MAX_LAENGE);
}

}  // namespace
