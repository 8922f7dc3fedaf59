// List output of a material set.
#include "material/zavstahlbeton.h"

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "material/stahlbeton.h"
#include "platform/brovgrft.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

// Prints one material set into a temporary file and checks the text against golden files and
// single strings. A test fills the set through neu() or by hand and lets
// Berechne_StahlBeton_Struct work out the rest, then schreibe() returns what Zav_StahlBeton
// printed. The set lives from SetUp to TearDown, so a test can alter it between two outputs.
class ZavStahlBetonTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        ASSERT_EQ(Make_StahlBeton_Struct(&sb, 1, 2), 0);
    }
    void TearDown() override {
        Free_StahlBeton_Struct(&sb);
        FreshState::TearDown();
    }
    std::string schreibe(const std::function<void(std::FILE*)>& calls) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        calls(f);
        // Closing flushes the buffered output; read earlier, the text could lack its end.
        std::fclose(f);
        return talp::test::readFile(pfad);
    }
    void neu(int beton, int stahl1, int stahl2) {
        sb.Norm = 1;
        sb.gamma_c = 1.5;
        sb.gamma_s = 1.15;
        sb.Beton[0].Guete = beton;
        sb.Beton[0].alpha = 0.85;
        sb.Beton[0].Dichte = 2200.0;
        sb.Stahl[0].Guete = stahl1;
        sb.Stahl[1].Guete = stahl2;
        // Comes last, so that it works from the grades and factors just set.
        Berechne_StahlBeton_Struct(&sb);
    }
    StahlBeton sb;
    talp::test::TempDir dir;
};

TEST_F(ZavStahlBetonTest, NewCodesWithLegendsAndExtraGrade) {
    neu(8, 3, 4);
    const std::string t = schreibe([&](std::FILE* f) { Zav_StahlBeton(f, &sb, 6, 1, 0, 1, 2.0, 3); });
    EXPECT_TRUE(talp::test::matchesGolden(t, "material/testdata/stahlbeton_neu.zav"));
    EXPECT_NE(t.find(" Gitterträger: Synonym"), std::string::npos);
}

TEST_F(ZavStahlBetonTest, LightweightNonlinearAndFreeSteelsBothListed) {
    sb.Beton[0].Leichtbeton = 1;
    neu(7, 9, 9);
    sb.Beton[0].Leichtbeton = 1;
    // neu() has just written 2200, so the density is set afterwards and the set calculated a
    // second time.
    sb.Beton[0].Dichte = 1800.0;
    Berechne_StahlBeton_Struct(&sb);
    const std::string t = schreibe([&](std::FILE* f) { Zav_StahlBeton(f, &sb, 12, 1, 1, 0, 2.0, 3); });
    EXPECT_TRUE(talp::test::matchesGolden(t, "material/testdata/stahlbeton_leicht_frei.zav"));
    EXPECT_NE(t.find("LC20/22"), std::string::npos);
    EXPECT_NE(t.find(" frei ╬T(unten)╬r"), std::string::npos);
    EXPECT_NE(t.find(" frei ╬T(oben)╬r"), std::string::npos);
    // Both free steels print their values in the same columns, whatever the length of the note.
    auto spalteDesModuls = [&](const char* zeilenAnfang) {
        const std::size_t a = t.find(zeilenAnfang);
        const std::size_t e = t.find("200000.0", a);
        // A missing line or value gives -1; otherwise the result is the printed length in front of
        // the value.
        return a == std::string::npos || e == std::string::npos ? -1 : MT_String_Length(t.substr(a, e - a).c_str());
    };
    // Without this check two missing lines would compare equal below, -1 with -1.
    EXPECT_GT(spalteDesModuls(" frei ╬T(unten)"), 0);
    EXPECT_EQ(spalteDesModuls(" frei ╬T(unten)"), spalteDesModuls(" frei ╬T(oben)"));
}

TEST_F(ZavStahlBetonTest, OldCodeSameSteelsAndNoConcrete) {
    sb.Beton[0].Guete = 1;
    // neu() is not called here, so code and safety factors stay as SetUp left them.
    sb.Stahl[0].Guete = sb.Stahl[1].Guete = 2;
    Berechne_StahlBeton_Struct(&sb);
    const std::string t = schreibe([&](std::FILE* f) { Zav_StahlBeton(f, &sb, 0, 1, 0, 1, 2.0, 3); });
    EXPECT_TRUE(talp::test::matchesGolden(t, "material/testdata/stahlbeton_alt.zav"));

    // Set without a new calculation: the grade alone must suppress the concrete table.
    sb.Beton[0].Guete = -1;
    const std::string ohne = schreibe([&](std::FILE* f) { Zav_StahlBeton(f, &sb, -1, 0, 0, 0, 2.0, 3); });
    EXPECT_EQ(ohne.find(" Beton "), std::string::npos);
    EXPECT_EQ(ohne.find("RESTOREY"), std::string::npos);
    EXPECT_NE(ohne.find(" Bewehrung"), std::string::npos);
}

TEST(TextExponentTest, BlockDashesAndNumbers) {
    EXPECT_STREQ(TextExponent(100.0), " Block");
    EXPECT_STREQ(TextExponent(-1.0), "  --- ");
    // The first "2.00" has to start four characters before the end, whatever padding precedes it.
    EXPECT_EQ(std::string(TextExponent(2.0)).find("2.00"), std::string(TextExponent(2.0)).size() - 4);
}

}  // namespace
