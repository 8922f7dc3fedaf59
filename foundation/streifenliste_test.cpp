// The strip-footing example of the tree, calculated from its input file through the program's
// start-up, and its finished list as the renderer's text.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

class Streifenliste : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        fs::copy_file(talp::test::sourceDir() / "examples/streifenfundament-bewehrt/POS5.INP", dir.file("POS5.INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS5").c_str());
        Set_CurOb_Basicname("POS5");
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file("POS5.INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
};

TEST_F(Streifenliste, TheExampleCalculatesToAListWithEverySectionOfAStripFooting) {
    TalpProgramm().Veraltet = 1;
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    ASSERT_EQ(StartCalc(0), 0);
    std::vector<std::string> schaden;
    const std::string text = zavrender::textOf(dir.file("POS5.ZAV"), &schaden);
    EXPECT_TRUE(schaden.empty());
    for (const char* s : {"Streifenfundament", "Bemessung der Fundamentplatte", "Bemessung für Biegung",
                          "Schubbemessung", "Sohldruck", "Grundbruch", "Gleiten", "Setzung", "Zusammenfassung"})
        EXPECT_NE(text.find(cp850::toUtf8(s)), std::string::npos) << s;
    EXPECT_TRUE(talp::test::matchesGolden(text, "foundation/testdata/streifenfundament.txt"));
}

// A one-way slab needs at least 20 % of its main reinforcement across it (DIN 1045-1, 13.3.2(2)):
// the strip footing gets bars parallel to the wall of 0.2 x the required bottom reinforcement
// across the wall.  The example's governing collective, LK 16 (1.35 g + 1.5 q + 0.75 s + 0.9 w):
// n = 1.35*310 + 1.5*120 + 0.75*25 + 0.9*18 = 633.45 kN/m on b = 2.20 m, the moment at the wall axis
// n b/8 = 174.20 kNm/m rounded over the 0.30 m wall: 174.20 - 633.45*0.125*0.30 = 150.44 kNm/m;
// d = 0.45 - 0.06 = 0.39 m, f_cd = 14.17 N/mm2, eps_s = 25 permille (456.5 N/mm2): eps_c = 2.68
// permille, x = 0.0377 m, z = 0.3751 m, a_s = 150.44/(0.3751*45.65) = 8.79 cm2/m; across it
// 0.2 * 8.79 = 1.76 cm2/m.
TEST_F(Streifenliste, TheWallGetsTransverseBarsOfAFifthOfTheMainReinforcement) {
    TalpProgramm().Veraltet = 1;
    scripted::pushSheetResult(200);
    ASSERT_EQ(StartCalc(0), 0);
    const std::string text = zavrender::textOf(dir.file("POS5.ZAV"), nullptr);
    const std::size_t y = text.find(cp850::toUtf8("Längsbewehrung in y-Richtung (senkrecht zur Wand)"));
    const std::size_t x = text.find(cp850::toUtf8("Längsbewehrung in x-Richtung (parallel zur Wand)"));
    ASSERT_NE(y, std::string::npos);
    ASSERT_NE(x, std::string::npos);
    EXPECT_LT(y, x);
    const std::size_t au = text.find("erf a_s,u = ", y);
    ASSERT_LT(au, x);
    const double erfY = std::strtod(text.c_str() + au + 12, nullptr);
    EXPECT_NEAR(erfY, 8.79, 0.005);
    const std::size_t q = text.find(cp850::toUtf8("erf a_s,u,x = 0.2·erf a_s,u,y = "), x);
    ASSERT_NE(q, std::string::npos);
    EXPECT_NEAR(std::strtod(text.c_str() + q + cp850::toUtf8("erf a_s,u,x = 0.2·erf a_s,u,y = ").size(), nullptr), 1.76,
                0.005);
    EXPECT_NE(text.find(cp850::toUtf8("parallel zur Wand einzulegen"), x), std::string::npos);
    EXPECT_NE(text.find("13.3.2(2)", x), std::string::npos);
}

}  // namespace
