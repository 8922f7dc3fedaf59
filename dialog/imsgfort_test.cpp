// The progress sheet and the wait box on the scripted platform with a fixed clock: counter
// texts, redrawing at most every 100 ms, counters beyond their maximum, and reopening.
#include "dialog/imsgfort.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ibusy.h"
#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Fortschritt : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgFortschritt_Init(desc, 3);
        desc[0].text = "Berechnung";
        desc[0].number = 300;
        desc[1] = {"Nachweise", 12, 0};
        desc[2] = {"Lastkollektive", -1, 1};
        desc[3] = {"Iterationen", -1, 0};
    }
    // Texts of the area's text items.
    static std::vector<std::string> texts() {
        std::vector<std::string> out;
        const Scrollable_View_Area* a = SVA_GetArea(MsgFortschritt_Area());
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == SVA_TEXT) out.push_back(it->text);
        return out;
    }
    static bool shows(const std::string& t) {
        for (const std::string& s : texts())
            if (s == t) return true;
        return false;
    }
    MsgFortschritt desc[4];
};

TEST_F(Fortschritt, InitEmptiesTheArray) {
    MsgFortschritt d[3];
    d[1] = {"alt", 5, 1};
    MsgFortschritt_Init(d, 2);
    EXPECT_EQ(d[0].number, -1);
    EXPECT_EQ(d[0].flag, 2);
    EXPECT_EQ(d[1].text, "");
    EXPECT_EQ(d[1].number, 0);
    EXPECT_EQ(d[1].flag, 0);
}

TEST_F(Fortschritt, CounterTexts) {
    MsgFortschritt_Open(desc);
    EXPECT_EQ(MsgFortschritt_IsOpen(), 1);
    MsgFortschritt_SetCount(0, 0);  // the first setter draws the sheet
    EXPECT_TRUE(shows("0 von 12"));
    EXPECT_TRUE(shows("Lastkollektive"));
    EXPECT_EQ(texts().size(), 4u);  // three labels and one counter: the other lines have none
    MsgFortschritt_Step(1);         // no maximum yet: nothing
    EXPECT_EQ(MsgFortschritt_CounterText(1), "0 von maximal -1");
    MsgFortschritt_SetMax(1, 40);
    for (int i = 0; i < 7; ++i) MsgFortschritt_Step(1);
    EXPECT_TRUE(shows("7 von maximal 40"));
    MsgFortschritt_TextStep(0, "Grundbruch");
    EXPECT_TRUE(shows("1 von 12"));
    EXPECT_TRUE(shows("Grundbruch"));
    MsgFortschritt_SetText(0, nullptr);  // nothing
    EXPECT_TRUE(shows("Grundbruch"));
    MsgFortschritt_Clear(1);
    EXPECT_FALSE(shows("7 von maximal 40"));
    MsgFortschritt_Step(-1);  // ignored
    MsgFortschritt_Step(7);   // invalid
    MsgFortschritt_Close();
    EXPECT_EQ(MsgFortschritt_IsOpen(), 0);
    EXPECT_EQ(MsgFortschritt_Area(), -1);
    // Setters work on the state while closed too.
    MsgFortschritt_SetMax(2, 3);
    MsgFortschritt_Step(2);
    EXPECT_EQ(MsgFortschritt_CounterText(2), "1 von 3");
}

// A running counter draws the box at most every 100 ms of the layer's clock; a fixed clock makes
// that the same in every run.  Any other change draws at once, with the running value.
TEST_F(Fortschritt, ARunningCounterIsDrawnAtMostEveryHundredMilliseconds) {
    scripted::setClock(0, 0);
    MsgFortschritt_Open(desc);
    MsgFortschritt_SetCountLaufend(0, 1);  // the first drawing
    EXPECT_TRUE(shows("1 von 12"));
    for (int k = 2; k <= 5; ++k) MsgFortschritt_SetCountLaufend(0, k);
    EXPECT_TRUE(shows("1 von 12"));
    EXPECT_EQ(MsgFortschritt_CounterText(0), "5 von 12");
    scripted::advanceClock(99);
    MsgFortschritt_SetCountLaufend(0, 6);
    EXPECT_TRUE(shows("1 von 12"));
    scripted::advanceClock(1);
    MsgFortschritt_SetCountLaufend(0, 7);
    EXPECT_TRUE(shows("7 von 12"));
    MsgFortschritt_SetCountLaufend(0, 8);
    MsgFortschritt_SetMax(1, 40);
    EXPECT_TRUE(shows("8 von 12"));
    EXPECT_TRUE(shows("0 von maximal 40"));
}

TEST_F(Fortschritt, CounterAboveItsMaximumStaysInsideTheFrame) {
    MsgFortschritt_Open(desc);
    int x0, y0, x1, y1;
    Inquire_Prop_Sheet_Frame(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0, 313);
    EXPECT_EQ(y1 - y0 + 1, 48 * 3 + 31 + 42);
    const int ax = x0 + 14, ay = y0 + 42;  // content origin of the area
    MsgFortschritt_SetCount(0, 50);        // of 12
    EXPECT_TRUE(shows("50 von 12"));
    scripted::savePng(tempDir() + "/fortschritt.png");
    const int black = Nearest_RGB_Color(0, 0, 0);
    const int yellow = Nearest_RGB_Color(255, 255, 225);
    const int y = ay + 30 + 14;
    EXPECT_EQ(scripted::pixel(ax + 300 - 40, y), black);   // the frame's right side
    EXPECT_EQ(scripted::pixel(ax + 300 - 41, y), yellow);  // one free column inside it
    EXPECT_NE(scripted::pixel(ax + 300 - 42, y), yellow);  // the bar ends there
    EXPECT_NE(scripted::pixel(ax + 300 - 39, y), Nearest_RGB_Color(0, 88, 176));
    // Half way: the bar ends at 22 + round(0.5 × 236).
    MsgFortschritt_SetCount(0, 6);
    EXPECT_NE(scripted::pixel(ax + 22 + 118, y), yellow);
    EXPECT_EQ(scripted::pixel(ax + 22 + 119, y), yellow);
    // Grey empty bars for the lines without a maximum.
    EXPECT_EQ(scripted::pixel(ax + 100, ay + 30 + 47 + 14), Nearest_RGB_Color(225, 225, 225));
    EXPECT_EQ(scripted::pixel(ax + 20, ay + 30 + 47 + 14), Nearest_RGB_Color(80, 80, 80));
}

TEST_F(Fortschritt, NarrowHeaderAndSecondOpening) {
    desc[0].number = 100;
    MsgFortschritt_Open(desc);
    int a0, b0, a1, b1;
    Inquire_Prop_Sheet_Frame(&a0, &b0, &a1, &b1);
    EXPECT_EQ(a1 - a0, 213);  // inner width 200
    MsgFortschritt_Close();
    MsgFortschritt_Open(desc);
    int c0, d0, c1, d1;
    Inquire_Prop_Sheet_Frame(&c0, &d0, &c1, &d1);
    EXPECT_EQ(c0, a0);
    EXPECT_EQ(d0, b0);
}

TEST_F(Fortschritt, WaitBox) {
    MsgWarten_Update("nichts %d", 1);
    MsgWarten_Close();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(MsgWarten_IsOpen(), 0);
    MsgWarten("Schritt %d", 1);
    EXPECT_EQ(MsgWarten_IsOpen(), 1);
    EXPECT_EQ(Env_BusyRunning(), 1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].kind, "show");
    ASSERT_EQ(messages()[0].lines.size(), 8u);
    EXPECT_EQ(messages()[0].lines[6], "................... Bitte etwas Geduld ...................");
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int black = Nearest_RGB_Color(0, 0, 0);
    int ink = 0;
    for (int y = cy + 47; y <= cy + 59; ++y)
        for (int x = cx - 105; x <= cx + 105; ++x) ink += scripted::pixel(x, y) == black;
    EXPECT_GT(ink, 10);
    MsgWarten_Update("Schritt %d", 2);
    EXPECT_EQ(messages().size(), 1u);  // the box stays; only the status line changes
    MsgWarten_Close();
    EXPECT_EQ(Env_BusyRunning(), 0);
    EXPECT_EQ(MsgWarten_IsOpen(), 0);
}

}  // namespace
