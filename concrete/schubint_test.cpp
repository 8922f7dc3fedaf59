#include "concrete/schubint.h"

#include <string>

#include <gtest/gtest.h>

#include "nad/inorm.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

class SchubIntTest : public ::testing::Test {
protected:
    void SetUp() override {
        talp::resetAllModuleState();
        SetNormAusgabe(0);
        InitSTB_MATERIAL(&mat, 1);
        InitSTB_MATERIAL(&matAlt, 0);
        schnitte[0] = {0, 80, 150, 0, 0.10, 0.50, 0, 1.5, 1.15};
        schnitte[1] = {0, 200, 420, 0, 0.12, 0.49, 0, 1.5, 1.15};
        schnitte[2] = {0, 120, 260, 0, 0.11, 0.50, 1, 1.3, 1.0};
        set.Bauteil = 1;
        set.ProMeter = 1;
        set.h = 0.6;
        set.ao = set.au = 0.05;
        set.Aso = 0.0005;
        set.Asu = 0.0010;
        set.dso = set.dsu = 0.016;
        set.NormArt = 1;
        set.Material = &mat;
        set.PlattenVariante = 1;
        set.MindestOption = 1;
        set.WinkelFrei = 1;
        set.n = 3;
        set.Schnitte = schnitte;
    }
    void TearDown() override {
        SetNormAusgabe(0);
        ZavIoliwrtReset();
    }
    STB_MATERIAL mat, matAlt;
    SCHUBSCHNITT schnitte[4];
    SCHUBSCHNITTE set;
};

TEST_F(SchubIntTest, TableOfThreeSections) {
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) {
        EXPECT_EQ(0, IntSchubRechteck(f, &set));
        ZavLegende(f);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "concrete/testdata/schubtabelle.zav"));
    EXPECT_NE(bytes.find("Mindestquerkraftbewehrung"), std::string::npos);
    EXPECT_NE(bytes.find("Ausnutzungsbereich"), std::string::npos);
    EXPECT_NE(bytes.find("Erforderliche Schubbewehrung im Schnitt"), std::string::npos);
    // Without markers every section is listed.
    ZavIoliwrtReset();
    set.KeineMarke = 1;
    const std::string alle = talp::test::writtenBy([&](std::FILE* f) { IntSchubRechteck(f, &set); });
    EXPECT_TRUE(talp::test::matchesGolden(alle, "concrete/testdata/schubtabelle_alle.zav"));
}

TEST_F(SchubIntTest, SectionOfGivenWidthAndFailedSection) {
    set.ProMeter = 0;
    set.b = 0.4;
    set.PlattenVariante = 0;
    set.WinkelFrei = 0;
    set.Winkel = 40;
    set.KeineMarke = 1;
    schnitte[3] = {0, 200, 5000, 0, 0.12, 0.49, 0, 1.5, 1.15};
    set.n = 4;
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) { IntSchubRechteck(f, &set); });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "concrete/testdata/schubtabelle_breite.zav"));
    EXPECT_NE(bytes.find("WARNUNG: Querkrafttragf"), std::string::npos);
    EXPECT_NE(bytes.find("(LK 4)"), std::string::npos);
}

TEST_F(SchubIntTest, OldCodeWritesNothing) {
    set.NormArt = 0;
    set.Material = &matAlt;
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(0, IntSchubRechteck(f, &set)); });
    EXPECT_TRUE(bytes.empty()) << bytes;
}

TEST_F(SchubIntTest, EditionSwitchIsTheSameAfterTheCall) {
    const std::string mit2008 = talp::test::writtenBy([&](std::FILE* f) { IntSchubRechteck(f, &set); });
    ZavIoliwrtReset();
    SetNormAusgabe(1);
    const std::string aus2001 = talp::test::writtenBy([&](std::FILE* f) { IntSchubRechteck(f, &set); });
    EXPECT_EQ(1, GetNormAusgabe());
    EXPECT_EQ(mit2008, aus2001);  // the tables always design after the 2008 edition
}

TEST_F(SchubIntTest, EmptySetReturnsAtOnce) {
    set.n = 0;
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(0, IntSchubRechteck(f, &set)); });
    EXPECT_TRUE(bytes.empty());
}

}  // namespace
