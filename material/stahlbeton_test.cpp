// The reinforced-concrete material set: make, copy, check, derive and design values.
#include "material/stahlbeton.h"

#include <cmath>

#include <gtest/gtest.h>

#include "nad/inorm.h"
#include "tests/support/testsupport.h"

namespace {

// Takes a reinforced-concrete set through its life: make, check, derive, copy, convert to design
// values and restore. Each test works on a set with one concrete and two steel entries, made in
// SetUp and freed in TearDown. Tests fill in inputs, mostly through neu(), and call
// Berechne_StahlBeton_Struct before they read derived values or convert. The values kept by a
// conversion live in the module and not in the set, so one converted set blocks the conversion of
// another until it is restored.
class StahlBetonSatz : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        // A fatal failure here keeps the test body from running, so the tests may index Beton[0]
        // and Stahl[1] unchecked.
        ASSERT_EQ(Make_StahlBeton_Struct(&sb, 1, 2), 0);
    }
    void TearDown() override {
        // One test has already freed the set by now, so freeing must also work on an empty set.
        Free_StahlBeton_Struct(&sb);
        FreshState::TearDown();
    }
    // C25/30 with two BSt 500 (A) under DIN 1045-1.
    void neu() {
        // Only inputs are set here. The law, xi_lim and Nichtlinear keep their values when a test
        // calls this again midway.
        sb.Norm = 1;
        sb.gamma_c = 1.5;
        sb.gamma_s = 1.15;
        // The grade index depends on the code: 8 gives fck 25 here, while under Norm 0 index 1
        // does.
        sb.Beton[0].Guete = 8;
        sb.Beton[0].alpha = 0.85;
        sb.Beton[0].Dichte = 2200.0;
        sb.Stahl[0].Guete = sb.Stahl[1].Guete = 3;
    }
    StahlBeton sb;
};

TEST_F(StahlBetonSatz, MakeGivesZeroedEntriesAndTheEc2Set) {
    EXPECT_EQ(Make_StahlBeton_Struct(nullptr, 1, 1), 1);
    EXPECT_EQ(sb.nBeton, 1);
    EXPECT_EQ(sb.nStahl, 2);
    ASSERT_EQ(sb.Stahl.size(), 2u);
    EXPECT_DOUBLE_EQ(sb.Beton[0].fck, 0.0);
    ASSERT_TRUE(sb.NAD_EC2);
    Free_StahlBeton_Struct(&sb);
    EXPECT_EQ(sb.nStahl, 0);
    EXPECT_FALSE(sb.NAD_EC2);
    Free_StahlBeton_Struct(nullptr);
}

TEST_F(StahlBetonSatz, CheckBringsCodesIndexesAndDensitiesIntoRange) {
    sb.Norm = 5;
    sb.EC2 = 1;
    Pruefe_StahlBeton_Struct(&sb);
    EXPECT_EQ(sb.Norm, 1);
    EXPECT_DOUBLE_EQ(sb.gamma_c, 1.0);  // below 0.001

    sb.Norm = 0;
    // Norm 0 excludes the three code flags, so all are cleared, and gamma_c goes to 1.0 although
    // 1.5 is a usable factor.
    sb.EC2 = sb.OENORM = sb.DINFachbericht = 1;
    sb.gamma_c = 1.5;
    sb.Beton[0].Guete = 9;
    sb.Stahl[0].Guete = 4;
    Pruefe_StahlBeton_Struct(&sb);
    EXPECT_EQ(sb.EC2 + sb.OENORM + sb.DINFachbericht, 0);
    EXPECT_DOUBLE_EQ(sb.gamma_c, 1.0);
    EXPECT_EQ(sb.Beton[0].Guete, 1);
    EXPECT_EQ(sb.Stahl[0].Guete, 2);

    struct Fall {
        int leicht;
        double dichte;
        int leichtNach;
        double dichteNach;
    };
    // Marked lightweight concrete is held between 800 and 2000. Unmarked concrete at 1500 or
    // 2000.5 becomes lightweight and keeps its density, while 2500 is cut to 2200 and stays
    // normal.
    const Fall faelle[] = {{1, 600, 1, 800},   {1, 2100, 1, 2000}, {0, 1500, 1, 1500},
                           {0, 2200, 0, 2200}, {0, 2500, 0, 2200}, {0, 2000.5, 1, 2000.5}};
    sb.Norm = 1;
    sb.EC2 = 0;
    for (const Fall& f : faelle) {
        // The check corrects the entry in place, so each case has to set its inputs afresh.
        sb.Beton[0].Guete = 8;
        sb.Beton[0].Leichtbeton = f.leicht;
        sb.Beton[0].Dichte = f.dichte;
        Pruefe_StahlBeton_Struct(&sb);
        EXPECT_EQ(sb.Beton[0].Leichtbeton, f.leichtNach) << f.dichte;
        EXPECT_DOUBLE_EQ(sb.Beton[0].Dichte, f.dichteNach) << f.dichte;
    }

    // OENORM drops the lightweight mark, even though the density left by the last case, 2000.5,
    // sets it without that flag. Steel index 6 rises to 7 and 12 falls to 8.
    sb.OENORM = 1;
    sb.Beton[0].Guete = 16;
    sb.Beton[0].Leichtbeton = 1;
    sb.Stahl[0].Guete = 6;
    sb.Stahl[1].Guete = 12;
    Pruefe_StahlBeton_Struct(&sb);
    EXPECT_EQ(sb.Beton[0].Guete, 29);
    EXPECT_EQ(sb.Beton[0].Leichtbeton, 0);
    EXPECT_EQ(sb.Stahl[0].Guete, 7);
    EXPECT_EQ(sb.Stahl[1].Guete, 8);

    // A set after the technical reports leaves the edition switch as it found it.
    SetNormAusgabe(1);
    // OENORM ranks before DINFachbericht in the code number, so it has to be cleared for the set
    // to count as code 2.
    sb.OENORM = 0;
    sb.DINFachbericht = 1;
    Pruefe_StahlBeton_Struct(&sb);
    EXPECT_EQ(GetNormAusgabe(), 1);
}

TEST_F(StahlBetonSatz, DerivedValuesUnderTheNewCodes) {
    neu();
    EXPECT_EQ(Berechne_StahlBeton_Struct(&sb), 0);
    const StahlBetonBeton& b = sb.Beton[0];
    EXPECT_EQ(b.Name, " C25/30");
    EXPECT_DOUBLE_EQ(b.fck, 25.0);
    // 0.85 * 25 / 1.5 = 14.1667.
    EXPECT_NEAR(b.fcd, 14.1667, 1e-4);
    EXPECT_DOUBLE_EQ(b.eps_c, -2.0);
    EXPECT_DOUBLE_EQ(b.eps_cu, -3.5);
    EXPECT_DOUBLE_EQ(b.fcm, 33.0);
    // The tangent modulus 9500 * 33^(1/3) = 30471.5 times 0.875 gives 26662.6.
    EXPECT_NEAR(b.Ec, 26662.6, 0.05);
    EXPECT_NEAR(b.fctm, 2.565, 0.001);
    EXPECT_DOUBLE_EQ(b.fctk005, 0.7 * b.fctm);
    EXPECT_DOUBLE_EQ(b.eta1, 1.0);
    const StahlBetonStahl& s = sb.Stahl[0];
    EXPECT_EQ(s.Name, " BSt 500 (A)");
    EXPECT_DOUBLE_EQ(s.ftk, 525.0);
    EXPECT_NEAR(s.fyd, 434.783, 0.001);
    // 434.783 / 200000 is 2.174 per mille, the strain at yield.
    EXPECT_NEAR(s.eps_yd, 2.174, 0.001);
    // xi_lim was 0 on input, so it is filled from the strains: 3.5 / 5.674 = 0.617.
    EXPECT_NEAR(sb.xi_lim, 3.5 / (3.5 + 2.174), 0.001);
    ASSERT_TRUE(sb.NAD_EC2);
}

TEST_F(StahlBetonSatz, OldCodeAndCompressionZoneLimit) {
    sb.Beton[0].Guete = 1;
    sb.Stahl[0].Guete = 2;
    Berechne_StahlBeton_Struct(&sb);
    const StahlBetonBeton& b = sb.Beton[0];
    EXPECT_DOUBLE_EQ(b.fck, 25.0);
    // Under the old code this is 0.7 * 25, with no partial factor.
    EXPECT_DOUBLE_EQ(b.fcd, 17.5);
    EXPECT_DOUBLE_EQ(b.fcm, 30.0);
    EXPECT_DOUBLE_EQ(b.Ec, 30000.0);
    EXPECT_DOUBLE_EQ(b.fctm, 0.25 * std::pow(25.0, 2.0 / 3.0));
    EXPECT_DOUBLE_EQ(sb.Stahl[0].eps_yd, 3.0);
    EXPECT_DOUBLE_EQ(sb.xi_lim, 0.0);

    neu();
    sb.xi_lim = 0.45;
    EXPECT_EQ(Berechne_StahlBeton_Struct(&sb), 0);
    // A given xi_lim is kept and the steel strain follows from it: (1 - 2.2222) * -3.5 = 4.278, in
    // place of the yield strain 2.174.
    EXPECT_NEAR(sb.Stahl[0].eps_yd, (1.0 - 1.0 / 0.45) * -3.5, 1e-12);
    EXPECT_NEAR(sb.Stahl[0].eps_yd, 4.28, 0.005);
    EXPECT_DOUBLE_EQ(sb.xi_lim, 0.45);

    sb.xi_lim = 0.05;  // eps_yd 66.5 is cut to 25
    // The strain exceeded its limit by 41.5, far more than 0.001, hence the return value 1.
    EXPECT_EQ(Berechne_StahlBeton_Struct(&sb), 1);
    EXPECT_DOUBLE_EQ(sb.Stahl[0].eps_yd, 25.0);
}

TEST_F(StahlBetonSatz, GlassFibreBarAndFreeSteel) {
    neu();
    sb.Stahl[0].Guete = 5;
    sb.Stahl[1].Guete = 9;
    sb.Stahl[1].fyk = 450.0;
    sb.Stahl[1].fy = 0.0;
    Berechne_StahlBeton_Struct(&sb);
    // gamma_s belongs to the whole set, so a single bar of this grade replaces the 1.15 for the
    // set and marks the factors as given.
    EXPECT_EQ(sb.Situation, 2);
    EXPECT_DOUBLE_EQ(sb.gamma_s, 2.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[0].eps_su, 7.25);
    EXPECT_EQ(sb.Stahl[1].Name, " frei");
    // For the free steel, the zero fy and ftk are filled from fyk.
    EXPECT_DOUBLE_EQ(sb.Stahl[1].fy, 450.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].ftk, 450.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].Es, 200000.0);
}

TEST_F(StahlBetonSatz, CopyAndSetValues) {
    neu();
    Berechne_StahlBeton_Struct(&sb);
    StahlBeton kopie;
    // The target was never made, so the copy has to create the entries and an EC2 set of its own.
    Copy_StahlBeton_Struct(&sb, &kopie);
    EXPECT_EQ(kopie.nStahl, 2);
    EXPECT_EQ(kopie.Beton[0].Name, " C25/30");
    EXPECT_DOUBLE_EQ(kopie.Stahl[1].fyd, sb.Stahl[1].fyd);
    EXPECT_DOUBLE_EQ(kopie.NAD_EC2->CRd_c, sb.NAD_EC2->CRd_c);
    Free_StahlBeton_Struct(&kopie);

    SetzeWerte_StahlBeton(&sb, 0, 0, 30.0, 25.5, -2.0, -3.5, 2.0, 31000.0, 2.9);
    EXPECT_DOUBLE_EQ(sb.Beton[0].alpha, 0.85);
    // The earlier design value 14.1667 must not survive new characteristic values, so it is
    // cleared; fyd of the steel is treated likewise.
    EXPECT_DOUBLE_EQ(sb.Beton[0].fcd, 0.0);
    SetzeWerte_StahlBeton(&sb, 1, 1, 550.0, 600.0, 9.0, 20.0, 205000.0, 0.0, 0.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].fy, 550.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].eps_su, 20.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].fyd, 0.0);
    const StahlBetonBeton vorher = sb.Beton[0];
    // An unknown kind, like a steel index past the end, leaves the concrete entry's fck unchanged.
    SetzeWerte_StahlBeton(&sb, 2, 0, 1, 2, 3, 4, 5, 6, 7);
    SetzeWerte_StahlBeton(&sb, 1, 5, 1, 2, 3, 4, 5, 6, 7);  // no such steel
    EXPECT_DOUBLE_EQ(sb.Beton[0].fck, vorher.fck);
}

TEST_F(StahlBetonSatz, DesignValuesAndRestoreKeepTheOriginal) {
    neu();
    Berechne_StahlBeton_Struct(&sb);
    const double ec = sb.Beton[0].Ec;
    ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, 1.5, 1.15, 0), 1);
    EXPECT_EQ(sb.Beton[0].Guete, 30);
    EXPECT_NEAR(sb.Beton[0].fcd, 14.1667, 1e-4);
    EXPECT_DOUBLE_EQ(sb.Beton[0].Ec, ec / 1.5);
    // A second conversion starts again from the kept original values.
    ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, 1.5, 1.15, 0), 1);
    // Starting from the already converted modulus would divide twice and give ec / 2.25.
    EXPECT_DOUBLE_EQ(sb.Beton[0].Ec, ec / 1.5);
    // Another set is not converted while this one is.
    StahlBeton zweiter;
    Make_StahlBeton_Struct(&zweiter, 1, 1);
    EXPECT_EQ(Bemessungswerte_StahlBeton(&zweiter, 1.5, 1.15, 0), 0);
    // The refused set has nothing kept, and asking to restore it leaves the values kept for sb in
    // place.
    EXPECT_EQ(Zuruecksetzen_StahlBeton(&zweiter), 0);
    Free_StahlBeton_Struct(&zweiter);

    ASSERT_EQ(Zuruecksetzen_StahlBeton(&sb), 1);
    EXPECT_EQ(sb.Beton[0].Guete, 8);
    EXPECT_DOUBLE_EQ(sb.Beton[0].Ec, ec);
    EXPECT_DOUBLE_EQ(sb.gamma_c, 1.5);
    // Restoring uses up the kept values, so a second call finds none.
    EXPECT_EQ(Zuruecksetzen_StahlBeton(&sb), 0);
}

TEST_F(StahlBetonSatz, DesignValuesOfTheLinearAndNonlinearLaws) {
    neu();
    sb.Werkstoffgesetz = 3;
    sb.n_Es_Ec = 10.0;
    Berechne_StahlBeton_Struct(&sb);
    ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, 1.5, 1.15, 0), 1);
    // Es / n_Es_Ec / gamma_c = 200000 / 10 / 1.5 = 13333.3.
    EXPECT_DOUBLE_EQ(sb.Beton[0].Ec, 200000.0 / 15.0);
    // On a straight line the strain at full strength is fcd / Ec; the factor 1000 turns it into
    // per mille.
    EXPECT_DOUBLE_EQ(sb.Beton[0].eps_c, -1000.0 * sb.Beton[0].fcd / sb.Beton[0].Ec);
    EXPECT_DOUBLE_EQ(sb.Beton[0].n, 1.0);
    Zuruecksetzen_StahlBeton(&sb);

    sb.Werkstoffgesetz = 1;
    ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, 1.0, 1.0, 1), 1);
    EXPECT_EQ(sb.Beton[0].Sargin, 1);
    EXPECT_DOUBLE_EQ(sb.Beton[0].eps_c, -2.2);
    // This law starts from the mean strength fcm = 25 + 8 with alpha 1, not from 0.85 * fck.
    EXPECT_DOUBLE_EQ(sb.Beton[0].fcd, 33.0);
    EXPECT_DOUBLE_EQ(sb.Beton[0].alpha, 1.0);
    Zuruecksetzen_StahlBeton(&sb);
    EXPECT_DOUBLE_EQ(sb.Beton[0].alpha, 0.85);

    sb.Werkstoffgesetz = 0;
    sb.Beton[0].phi = 1.0;
    sb.Stahl[1].Guete = 4;
    // The changed steel grade has to be derived first, because the conversion works on derived
    // values.
    Berechne_StahlBeton_Struct(&sb);
    ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, 1.5, 1.15, 0), 1);
    // Creep stretches the limit strain by 1 + phi: -3.5 * 2 = -7.
    EXPECT_DOUBLE_EQ(sb.Beton[0].eps_cu, -7.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].eps_su, 50.0);
    EXPECT_DOUBLE_EQ(sb.Stahl[1].ftk, 540.0);
}

TEST_F(StahlBetonSatz, NonlinearAnalysisUsesOneFactor) {
    neu();
    sb.Nichtlinear = 1;
    Berechne_StahlBeton_Struct(&sb);
    EXPECT_DOUBLE_EQ(sb.gamma_c, 1.3);
    EXPECT_DOUBLE_EQ(sb.gamma_s, 1.3);
    // The strengths are scaled so that the single factor 1.3 leads back to the usual quotients:
    // 21.667 / 1.3 = 25 / 1.5, and for the steel 565.2 / 1.3 = 500 / 1.15.
    EXPECT_DOUBLE_EQ(sb.Beton[0].fck, 25.0 * 1.3 / 1.5);
    EXPECT_DOUBLE_EQ(sb.Beton[0].eps_c, -2.2);
    EXPECT_DOUBLE_EQ(sb.Stahl[0].fyk, 500.0 * 1.3 / 1.15);
}

// The factor k of the nonlinear law (DIN 1045-1 eq. 62): k = -E_c0m eps_c1/f_c with the tangent
// modulus E_c0m = 9500 (f_ck + 8)^(1/3) (Tab. 9). C25/30: E_c0m = 9500 * 33^(1/3) = 30471.5,
// eps_c1 = -2.2 permille, f_cm = 33: k = 30471.5 * 2.2e-3/33 = 2.0314, whatever gamma_c divides
// both E and f by. (It was 2.3216, E_c0m divided by alpha_i = 0.875 once more.)
TEST_F(StahlBetonSatz, TheNonlinearLawStartsWithTheTangentModulus) {
    neu();
    sb.Werkstoffgesetz = 1;
    Berechne_StahlBeton_Struct(&sb);
    for (double gc : {1.0, 1.5}) {
        ASSERT_EQ(Bemessungswerte_StahlBeton(&sb, gc, 1.15, 0), 1);
        // With gc = 1.5 the modulus is 20314.3 and the strength 22.0, so their quotient, and with
        // it n, stays the same.
        EXPECT_NEAR(sb.Beton[0].Ec, 30471.5 / gc, 0.1) << gc;
        EXPECT_NEAR(sb.Beton[0].fcd, 33.0 / gc, 1e-9) << gc;
        EXPECT_NEAR(sb.Beton[0].n, 2.0314, 1e-4) << gc;
        Zuruecksetzen_StahlBeton(&sb);
    }
}

}  // namespace
