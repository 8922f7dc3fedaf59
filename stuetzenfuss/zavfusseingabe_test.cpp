#include "stuetzenfuss/zavfusseingabe.h"

#include <string>

#include <gtest/gtest.h>

#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "stuetzenfuss/fussberechnung.h"
#include "tests/support/scriptedplatform.h"

namespace {

class FussEingabe : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        ResetFussPlatteModul();
        ResetFussBerechnungModul();
        ResetFussEingabeModul();
        ZavIoliwrtReset();
        ZavParaReset();
        ZavGrafikReset();
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
    }
    void TearDown() override {
        ResetFussBerechnungModul();
        ResetFussPlatteModul();
        Reset_QImports();
        Reset_PROFIL_Cache();
        ScriptedPlatform::TearDown();
    }
};

TEST_F(FussEingabe, ScaleIsTheFirstThatFits) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // 300 x 600 mm in 7.5 cm: g = 0.0125 > 0.1/10 = 0.01.
    const std::size_t vorher = messages().size();
    EXPECT_DOUBLE_EQ(FussPlatteMassstab(&f, 7.5, 7.5), 10.0);
    EXPECT_EQ(FussPlatteMassstabIndex(), 1);
    // 6 m fit into 7.5 cm at 1:100; 30 m do not fit even at 1:300.
    f.bx = f.by = 6000;
    EXPECT_DOUBLE_EQ(FussPlatteMassstab(&f, 7.5, 7.5), 100.0);
    EXPECT_EQ(messages().size(), vorher);
    f.bx = f.by = 30000;
    EXPECT_DOUBLE_EQ(FussPlatteMassstab(&f, 7.5, 7.5), -1.0);
    ASSERT_EQ(messages().size(), vorher + 1);
    std::string breite;
    const std::string text =
        talp::test::writtenBy([&](std::FILE* l) { breite = std::to_string(ZavDraufsichtFussPlatte(l, 1, 7.5, 7.5)); });
    EXPECT_EQ(breite, std::to_string(0.0));
    EXPECT_TRUE(text.empty());
    // A plate without size never fits instead of dividing by zero.
    f.bx = 0;
    EXPECT_DOUBLE_EQ(FussPlatteMassstab(&f, 7.5, 7.5), -1.0);
}

TEST_F(FussEingabe, InputListingOfATurnedEccentricColumn) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.Profil.dx = 20;
    f.Profil.Winkel = 90;
    f.Anordnung = 1;
    f.Anker[0].FreieGuete = 1;
    SetAnkerBezeichnung(&f.Anker[0]);
    FussPlatteParam().StuetzenfussModus = 1;
    const std::string text = talp::test::writtenBy([](std::FILE* l) { ZavStuetzenfussEingabe(l); });
    EXPECT_TRUE(talp::test::matchesGolden(text, "stuetzenfuss/testdata/fussplatte_eingabe.zav"));
    EXPECT_NE(text.find("und verdreht mit  90.0"), std::string::npos);
}

TEST_F(FussEingabe, TurnedColumnWithoutEccentricityHasNoLeadingAnd) {
    StahlFussPlatte().Profil.Winkel = 45;
    const std::string text = talp::test::writtenBy([](std::FILE* l) { ZavStuetzenfussEingabe(l); });
    EXPECT_EQ(text.find("exzentrische Anordnung"), std::string::npos);
    EXPECT_EQ(text.find("und verdreht"), std::string::npos);
    EXPECT_NE(text.find("verdreht mit  45.0"), std::string::npos);
}

}  // namespace
