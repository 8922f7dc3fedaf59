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

// The flange outstand of an I-type connector under a force on its web face alone: no flange
// pressure, so sigma_F = 0, and tau_F = -H_1*S_F/(I_z*t) with S_F = (b - s - 2r)(h - t)t/4.
// IPE 140 (h = 14.0, b = 7.3, s = 0.47, t = 0.69, r = 0.7 cm, I_z = 44.9 cm⁴), H_1 = 20 kN:
// S_F = 5.43*13.31*0.69/4 = 12.467 cm³, tau_F = -20*12.467/(44.9*0.69) = -8.048 kN/cm².
// Its equivalent stress after DIN 18800-1, element (748): sqrt(0 + 3*8.048²) = 13.94 kN/cm²
// (11.38 with a factor 2 in place of 3).
TEST_F(Schubduebel, TheOutstandsEquivalentStressTakesThreeTimesTheShearSquared) {
    d.l = 30.0;
    Schubduebel_Nachweis(d, 20.0, 0.0, erg);
    EXPECT_DOUBLE_EQ(erg[9], 0.0);
    EXPECT_NEAR(erg[10], -8.048, 0.01 * 8.048);  // I_z of the profile file within 1 % of 44.9 cm⁴
    EXPECT_NEAR(erg[11], std::sqrt(3.0) * std::fabs(erg[10]), 1e-9);
    EXPECT_NEAR(erg[11], 13.94, 0.01 * 13.94);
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

// One connector for all collectives: IPE 140 (b = 73, s = 4.7, t = 6.9, r = 7 mm), joint 2 cm,
// σ_R,d = 21.8 kN/cm², forces on the flange face only.  The flange outstand c_F = (7.3 - 0.47 -
// 1.4)/2 = 2.715 cm bends under p_F = H/(l_c·b): σ_F = p_F·c_F²/2/(t²/6) = p_F·3·2.715²/0.69² =
// 46.447·p_F, which needs p_F <= 21.8/46.447 = 0.46935 kN/cm², l_c >= H/(7.3·0.46935) = H/3.4263:
//   H = 40 kN alone: l_c >= 11.67 cm, 12 cm, l = 14 cm;
//   H = 60 kN alone: l_c >= 17.51 cm, 18 cm, l = 20 cm (at 19 cm σ_F = 46.447·60/(7.3·17) = 22.46).
// Both together need the longer, 20 cm; at it the 40 kN collective presses p_F = 40/(7.3·18) =
// 0.3044 kN/cm² (at its own 14 cm 0.4566).
TEST_F(Schubduebel, OneLengthIsDesignedForAllCollectives) {
    d.l = 0.0;
    SCHUBDUEBEL_FALL a{d, 0.0, 40.0}, b{d, 0.0, 60.0};
    int code = 9;
    EXPECT_DOUBLE_EQ(Schubduebel_Laenge({a}, &code), 14.0);
    EXPECT_EQ(code, 0);
    EXPECT_DOUBLE_EQ(Schubduebel_Laenge({b}, &code), 20.0);
    EXPECT_DOUBLE_EQ(Schubduebel_Laenge({a, b}, &code), 20.0);
    EXPECT_EQ(code, 0);
    d.l = 20.0;
    ASSERT_EQ(Schubduebel_Nachweis(d, 0.0, 40.0, erg), 0);
    EXPECT_NEAR(erg[2], 40.0 / (7.3 * 18.0), 1e-6);
    EXPECT_NEAR(erg[9], 46.447 * 40.0 / (7.3 * 18.0), 2e-3);
    // A given length is the length of all collectives, passing or not.
    a.d.l = b.d.l = 16.0;
    EXPECT_DOUBLE_EQ(Schubduebel_Laenge({a, b}, &code), 16.0);
    EXPECT_EQ(code, -1);
    // No collective: no length; an unknown profile: 1.
    EXPECT_DOUBLE_EQ(Schubduebel_Laenge({}, &code), 0.0);
    a.d.Bezeichnung = "UPE140";
    Schubduebel_Laenge({a}, &code);
    EXPECT_EQ(code, 1);
}
