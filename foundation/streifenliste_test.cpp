// The strip-footing example of the tree, calculated from its input file through the program's
// start-up, and its finished list as the renderer's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/talpcalc.h"
#include "foundation/talpdatei.h"
#include "foundation/talpstart.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/zavrender.h"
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

}  // namespace
