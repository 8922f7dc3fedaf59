// The free-definition sheet (scripted) and the conversions of the material buttons.
#include "material/psmaterial.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

class FreiDefinition : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        puffer = MsgBuffer_Open();
        MsgSetMode(kMsgPuffer);
    }
    void TearDown() override {
        MsgBuffer_Close(puffer);
        FreshState::TearDown();
    }
    std::string meldung(int i) {
        const char* z = MsgBuffer_Line(puffer, i);
        return z ? z : "";
    }
    int puffer = -1;
};

TEST_F(FreiDefinition, ConcreteOfTheNewCodesGivesTheStrengthOfTheLaw) {
    std::string name = "  Mein Beton  ";
    double x1 = 30.0, x2 = 25.5, x3 = 2.0, x4 = 3.5, x5 = 2.0;
    scripted::pushSheetResult(1);
    EXPECT_EQ(PSMaterialFreiDefinieren(1, 1, &name, &x1, &x2, &x3, &x4, &x5, 1), 1);
    EXPECT_DOUBLE_EQ(x1, 30.0);
    EXPECT_NEAR(x2, 25.5, 1e-12);
    EXPECT_EQ(name, "Mein Beton");
    EXPECT_EQ(MsgBuffer_Count(puffer), 0);
}

TEST_F(FreiDefinition, ThreeRefusalsKeepTheSheetOpen) {
    struct Fall {
        double x1, x2, x3, x4, x5;
        const char* text;
    };
    const Fall faelle[] = {
        {30.0, 33.0, 2.0, 3.5, 2.0, "Betondruckfestigkeit < seinem Rechenwert !"},  // alpha above 1
        {30.0, 25.5, 2.2, 2.0, 2.0, "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !"},
        {30.0, 25.5, 2.0, 3.5, -1.0, "Daten überprüfen !"},
    };
    int n = 0;
    for (const Fall& f : faelle) {
        std::string name = "x";
        double x1 = f.x1, x2 = f.x2, x3 = f.x3, x4 = f.x4, x5 = f.x5;
        scripted::pushSheetResult(1);  // refused
        scripted::pushSheetResult(2);  // then cancelled
        EXPECT_EQ(PSMaterialFreiDefinieren(1, 1, &name, &x1, &x2, &x3, &x4, &x5, 1), 0) << f.text;
        EXPECT_DOUBLE_EQ(x2, f.x2);  // nothing written back
        ASSERT_EQ(MsgBuffer_Count(puffer), ++n);
        EXPECT_NE(meldung(n - 1).find(f.text), std::string::npos) << meldung(n - 1);
    }
}

// Values that leave a material carrying nothing were taken: a concrete of strength 0 (and so a
// design strength 0), without an ultimate strain or with the exponent 0 (sigma = f (1 - (1 -
// eps/eps_c2)^0) = 0 everywhere), a steel without yield strength, strain limit or modulus
// (eps_yd = f_yd/E_s divides by zero); the calculation then reported every section unable to
// carry its moment. Refused with the sheet's "Daten überprüfen !", the sheet stays open.
TEST_F(FreiDefinition, AMaterialThatCarriesNothingIsRefused) {
    struct Fall {
        int beton;
        double x1, x2, x3, x4, x5;
    };
    const Fall faelle[] = {
        {1, 0.0, 0.0, 2.0, 3.5, 2.0},              // fck 0
        {1, 30.0, 0.0, 2.0, 3.5, 2.0},             // alpha 0
        {1, 30.0, 25.5, 0.0, 0.0, 2.0},            // no ultimate strain
        {1, 30.0, 25.5, -1.0, 3.5, 2.0},           // strain at the strength below 0
        {1, 30.0, 25.5, 2.0, 3.5, 0.0},            // exponent 0
        {0, 0.0, 525.0, 25.0, 25.0, 200000.0},     // fyk 0
        {0, -500.0, 525.0, 25.0, 25.0, 200000.0},  // fyk below 0
        {0, 500.0, 525.0, 25.0, 0.0, 200000.0},    // strain limit 0
        {0, 500.0, 525.0, 25.0, 25.0, 0.0},        // Es 0
    };
    int n = 0;
    for (const Fall& f : faelle) {
        // A fresh buffer for each case: the buffer keeps a repeated line once.
        MsgBuffer_Close(puffer);
        puffer = MsgBuffer_Open();
        std::string name = "x";
        double x1 = f.x1, x2 = f.x2, x3 = f.x3, x4 = f.x4, x5 = f.x5;
        scripted::pushSheetResult(1);  // refused
        scripted::pushSheetResult(2);  // then cancelled
        EXPECT_EQ(PSMaterialFreiDefinieren(1, f.beton, &name, &x1, &x2, &x3, &x4, &x5, 1), 0) << n;
        EXPECT_DOUBLE_EQ(x1, f.x1);  // nothing written back
        ASSERT_EQ(MsgBuffer_Count(puffer), 1) << n++;
        EXPECT_NE(meldung(0).find("Daten überprüfen !"), std::string::npos) << meldung(0);
    }
    // The smallest sound values pass: a rectangular block from strain 0, a steel at its limits.
    EXPECT_EQ(PruefeBetonFreiDefinition(12.0, 10.2, 0.0, 3.5, 2.0), nullptr);
    EXPECT_EQ(PruefeStahlFreiDefinition(220.0, 5.0, 60000.0), nullptr);
}

TEST_F(FreiDefinition, SteelIsTakenWithoutCheckAndCancelNeedsPermission) {
    std::string name = "Stahl";
    double x1 = 500.0, x2 = 100.0, x3 = 25.0, x4 = 20.0, x5 = 200000.0;
    scripted::pushSheetResult(2);  // ignored: cancelling is not allowed
    scripted::pushSheetResult(1);
    EXPECT_EQ(PSMaterialFreiDefinieren(1, 0, &name, &x1, &x2, &x3, &x4, &x5, 0), 1);
    EXPECT_DOUBLE_EQ(x2, 100.0);
    EXPECT_DOUBLE_EQ(x3, 20.0);  // both strains take the editable limit
    EXPECT_DOUBLE_EQ(x4, 20.0);
}

TEST_F(FreiDefinition, ALongNameIsKeptWholeWhenNotEdited) {
    const std::string lang(55, 'L');
    std::string name = lang;
    double x1 = 30.0, x2 = 25.5, x3 = 2.0, x4 = 3.5, x5 = 2.0;
    scripted::pushSheetResult(1);
    EXPECT_EQ(PSMaterialFreiDefinieren(1, 1, &name, &x1, &x2, &x3, &x4, &x5, 1), 1);
    EXPECT_EQ(name, lang);
}

TEST(FreiWerte, ConcreteModulusFollowsTheNewStrength) {
    BETONKLASSE b;
    InitBetonklasse(&b, 3, 0, 2200.0);  // C25/30
    double x1, x2, x3, x4, x5;
    BetonFreiWerte(b, &x1, &x2, &x3, &x4, &x5);
    EXPECT_DOUBLE_EQ(x1, 25.0);
    EXPECT_DOUBLE_EQ(x2, 21.25);
    EXPECT_DOUBLE_EQ(x3, 2.0);
    EXPECT_DOUBLE_EQ(x4, 3.5);
    BetonFreiUebernehmen(&b, 40.0, 34.0, 2.0, 3.5, 2.0, 0, 2200.0);
    EXPECT_DOUBLE_EQ(b.fck, 40000.0);
    EXPECT_DOUBLE_EQ(b.alpha, 0.85);
    EXPECT_DOUBLE_EQ(b.eps_c2u, -0.0035);
    EXPECT_DOUBLE_EQ(b.Ecm, EcmBeton(40000.0));
    EXPECT_EQ(b.Name, "C25/30");  // the name is the caller's
    BetonFreiUebernehmen(&b, 20.0, 16.0, 2.0, 3.5, 2.0, 1, 1800.0);
    EXPECT_EQ(b.Leichtbeton, 1);
    EXPECT_NEAR(b.Ecm, EcmBeton(20000.0) * std::pow(1800.0 / 2200.0, 2), 1e-6);

    STAHLKLASSE s;
    InitStahlklasse(&s, 0);
    StahlFreiWerte(s, &x1, &x2, &x3, &x4, &x5);
    EXPECT_DOUBLE_EQ(x3, 25.0);
    EXPECT_DOUBLE_EQ(x5, 200000.0);
    StahlFreiUebernehmen(&s, 450.0, 480.0, 25.0, 30.0, 195000.0);
    EXPECT_DOUBLE_EQ(s.fyk, 450000.0);
    EXPECT_DOUBLE_EQ(s.eps_su, 0.03);
    EXPECT_DOUBLE_EQ(s.Es, 195000000.0);
}

}  // namespace
