// Showing message buffers on the scripted platform: sheet sizes and the mode afterwards, boxes
// and console questions, the lines of mode 4, and the bold lines handed to the list's box.
#include "dialog/imsgbuffer.h"

#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

// Collects lines into a buffer, shows them through the scripted platform and checks what arrived
// there. Each test starts with collect, which leaves the output mode on collecting, or sets up its
// own sheet and area. The sheet cases compare sizes and the mode after showing; the others look at
// the recorded messages, the items of a scroll area and the file written for the list.
class MsgBufferDisplay : public talp::test::ScriptedPlatform {
protected:
    // Resetting the display keeps the writer, so a test that sets one needs it removed here, or it
    // would reach the next test.
    void alsoReset() override { MsgBuffer_SetZavWriter(nullptr); }
    static void reset() { talp::resetAllModuleState(); }
    // Opens a buffer and collects the lines into it.
    static int collect(std::initializer_list<const char*> lines) {
        // The buffer has to be open before the mode changes, so that the texts that follow have
        // somewhere to go.
        const int n = MsgBuffer_Open();
        MsgSetMode(kMsgPuffer);
        for (const char* l : lines) MsgText(l);
        return n;
    }
};

TEST_F(MsgBufferDisplay, SheetSizesAndTheModeAfterwards) {
    struct Case {
        std::string line;
        bool once;
        int width, height, hSlider;
    };
    // Measured instead of fixed, so the expected width follows the platform's font; the sheet adds
    // 40.
    const int w = VA_TextWidth("Kurze Zeile", 4096);
    const Case cases[] = {
        {"", false, 40, 50, 0},
        {"", true, 40, 70, 0},
        {"Kurze Zeile", false, w + 40, 66, 0},
        {std::string(200, 'W'), false, 800, 66, 1},
    };
    for (const Case& c : cases) {
        // The module keeps its page and sizes between sheets, so each case starts from fresh
        // state, without the slider or buffer of the one before.
        reset();
        const int n = c.line.empty() ? collect({}) : collect({c.line.c_str()});
        nextSheetReturns(100);
        if (c.once)
            EXPECT_EQ(MsgBuffer_ShowOnce(), 1);
        else
            MsgBuffer_Show(n, kMsgZeichnen);
        int width, height, h;
        MsgBuffer_SheetSize(&width, &height, &h);
        EXPECT_EQ(width, c.width) << c.line;
        EXPECT_EQ(height, c.height) << c.line;
        EXPECT_EQ(h, c.hSlider) << c.line;
        // The collecting mode is back: a later message still goes to the buffer.
        EXPECT_EQ(MsgGetMode(), kMsgPuffer);
    }
}

TEST_F(MsgBufferDisplay, MessageBoxWithoutFormatPairsAndConsoleQuestion) {
    const int n = collect({"^bFEHLER: Fläche zu klein!"});
    MsgBuffer_Show(n, kMsgBox);
    ASSERT_FALSE(messages().empty());
    ASSERT_EQ(messages().back().lines.size(), 1u);
    EXPECT_EQ(messages().back().lines[0], "FEHLER: Fläche zu klein!");
    // Counted before the question, so that an unchanged number proves that no box was opened.
    const size_t shown = messages().size();
    MsgSetMode(kMsgKonsole);
    EXPECT_EQ(MsgBuffer_AskYes(1), 0);
    EXPECT_EQ(messages().size(), shown);  // not asked
}

TEST_F(MsgBufferDisplay, ModeFourLinesApplyTheirPairs) {
    // Drawing needs a current area, and the area needs a sheet to lie on.
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    MsgSetDrawPosition(15, 20);
    MsgBuffer_DrawLine("^b^2fett und eng\n");
    int x, y;
    MsgGetDrawPosition(&x, &y);
    // The pair "^2" gives a step of 8, from 20 to 28; the plain line below adds 16 and ends at 44,
    // so the narrow step does not carry over.
    EXPECT_EQ(y, 28);
    MsgBuffer_DrawLine("normal");
    MsgGetDrawPosition(&x, &y);
    EXPECT_EQ(y, 44);
    const SVA_Item* first = SVA_GetArea(area)->first;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text, "fett und eng");
    EXPECT_EQ(first->x2, 1);  // bold
}

// Stands for the list output's framed box: the lines handed over, one per line.
void writer(std::FILE* f, const std::vector<std::string>& lines) {
    for (const auto& l : lines) std::fprintf(f, "%s\n", l.c_str());
}

TEST_F(MsgBufferDisplay, ToZavHandsTheBoldLinesToTheListBox) {
    collect({"^bWARNUNG: Sohldruck überschritten!", "^bHINWEIS: Nachweis erfüllt."});
    MsgBuffer_SetZavWriter(writer);
    const std::string path = tempDir() + "/box.zav";
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    MsgBuffer_ToZav(f);
    // Closing writes out the buffered text before the file is read back for the comparison.
    std::fclose(f);
    const auto lines = MsgBuffer_ZavLines(MsgBuffer_Current());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0],
              "\xCE"
              "bWARNUNG: Sohldruck überschritten!");
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(path), "dialog/testdata/msgbuffer_tozav.txt"));
}

}  // namespace
