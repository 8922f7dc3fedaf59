// Tests of the picture menus on the scripted platform: choices and non-choices, a sub-menu entry
// that reaches the caller, the help box kept on the screen, and each click on a bar entry once.
#include "dialog/ihovermenu.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// A top bar at (100, 10) - (300, 50): "A" (code 11, with help), a gap, "B" with a sub-menu below
// holding "C" (code 21), and "D" that is not available.
class HoverMenuRun : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        subItems[0] = item(0, 0, 21);
        sub = HoverMenu{1, 150, 55, 250, 95, "menue.bmp", subItems};
        items[0] = item(0, 0, 11);
        items[0].help = "Einstellungen\nund Optionen";
        items[1] = item(50, 0, 12);
        items[1].sub = &sub;
        items[2] = item(100, 0, 13);
        items[2].available = 0;
        menu = HoverMenu{3, 100, 10, 300, 50, "menue.bmp", items};
    }
    static HoverMenu_Item item(int x, int y, int code) {
        HoverMenu_Item it;
        it.width = 40;
        it.height = 40;
        it.x = x;
        it.y = y;
        it.code = code;
        return it;
    }
    static void pressAt(int x, int y) {
        scripted::pushPress(x, y);
        scripted::pushRelease(x, y);
    }
    HoverMenu_Item items[3], subItems[1];
    HoverMenu menu, sub;
};

TEST_F(HoverMenuRun, ChoicesAndNonChoices) {
    struct Case {
        const char* what;
        int startX;
        int pressX;  // 0: the mouse leaves the menu instead
        int code;
    };
    const Case cases[] = {
        {"item", 120, 120, 11},
        {"gap", 145, 145, 0},
        {"not available", 220, 220, 0},
        {"leaving", 120, 0, 0},
    };
    for (const Case& c : cases) {
        Init_Mouse_Position(c.startX, 30);
        scripted::pushMove(c.startX, 31);
        if (c.pressX)
            pressAt(c.pressX, 31);
        else
            scripted::pushMove(c.startX, 300);
        EXPECT_EQ(HoverMenu_Run(&menu), c.code) << c.what;
        EXPECT_EQ(scripted::pending(), 0u) << c.what;
        int x1, y1, x2, y2;
        EXPECT_FALSE(HoverMenu_TipRect(&x1, &y1, &x2, &y2)) << c.what;  // closed again
    }
}

TEST_F(HoverMenuRun, SubMenuEntryReachesTheTopCaller) {
    Init_Mouse_Position(170, 30);
    scripted::pushMove(170, 31);  // rests on "B": its panel opens
    scripted::pushMove(170, 70);  // down into the panel
    pressAt(170, 70);             // "C"
    EXPECT_EQ(HoverMenu_Run(&menu), 21);
}

TEST_F(HoverMenuRun, HelpBoxStaysOnTheScreen) {
    Init_Mouse_Position(NPIXEL_X - 10, 100);
    HoverMenu_ShowTip(&items[0]);
    int x1, y1, x2, y2;
    ASSERT_TRUE(HoverMenu_TipRect(&x1, &y1, &x2, &y2));
    EXPECT_EQ(x2, NPIXEL_X - 5);
    EXPECT_EQ(y1, 120);
    EXPECT_EQ(y2 - y1, 2 * RFONT_HEIGHT + 5);
    HoverMenu_ShowTip(nullptr);
    EXPECT_FALSE(HoverMenu_TipRect(&x1, &y1, &x2, &y2));
}

// The bar on a sheet as the index sheet has it: an escape area over the menu that fires when the
// mouse enters it (or presses in it), and then runs the menu.  Whatever the mouse did before,
// each click on an entry chooses it once: entering the bar and clicking, or clicking again with
// the mouse still resting in the bar after the last choice.
TEST_F(HoverMenuRun, EveryClickOnAnEntryOfTheBarChoosesItOnce) {
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    const int leiste = Add_Escape_Area_to_PS(menu.x0, menu.y0, menu.x1, menu.y1, 101);
    Set_Escape_Area_to_MouseMoveEvent(leiste, 1);
    Activate_Prop_Sheet();
    // The sheet's loop: the bar's code runs the menu; the entry's code is what the user chose.
    auto waehle = [&] {
        nextSheetReturns(9);  // after the events: nothing more chosen
        std::vector<int> gewaehlt;
        for (;;) {
            int code = Edit_Prop_Sheet();
            if (code == 101) code = HoverMenu_Run(&menu);
            if (code == 9) return gewaehlt;
            if (code) gewaehlt.push_back(code);
        }
    };
    Init_Mouse_Position(50, 300);
    scripted::pushMove(110, 60);
    scripted::pushMove(120, 30);  // enters the bar on "A"
    pressAt(120, 30);
    EXPECT_EQ(waehle(), std::vector<int>{11}) << "entered, then clicked";
    pressAt(120, 30);  // the mouse rested in the bar since
    EXPECT_EQ(waehle(), std::vector<int>{11}) << "a press and release where the mouse rests";
    scripted::pushMove(122, 31);
    scripted::pushClick(122, 31);
    EXPECT_EQ(waehle(), std::vector<int>{11}) << "a click where the mouse rests";
    scripted::pushMove(125, 30);
    pressAt(125, 30);
    pressAt(125, 30);
    EXPECT_EQ(waehle(), (std::vector<int>{11, 11})) << "two clicks, two choices";
    EXPECT_EQ(scripted::pending(), 0u);
    Undefine_Prop_Sheet();
}

// Two bars on a sheet as the index sheet has them, each an escape area that fires when the mouse
// enters it.  The mouse jumps in one move from "A" of the left bar onto "E" of the right one: the
// right bar lights up and shows its help at once (before, the left bar's run had taken the move,
// and the sheet still took the mouse to be in the left bar: the right one stayed dark until the
// mouse moved again).  Then from "E" to the sheet's content and in one move back onto "E": its
// help shows again (before, the sheet still took the mouse to be in the right bar and never
// entered it anew).
std::vector<std::string> schritte;  // what the waits saw, one line each
std::function<void()> beimWarten;
void warteHook() {
    if (beimWarten) beimWarten();
}

TEST_F(HoverMenuRun, ABarReachedInOneMoveShowsItsHelpAtOnce) {
    HoverMenu_Item rechts[1] = {item(0, 0, 31)};
    rechts[0].help = "Ergebnisse drucken";
    HoverMenu zweite{1, 600, 10, 700, 50, "menue.bmp", rechts};
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(menu.x0, menu.y0, menu.x1, menu.y1, 101), 1);
    Set_Escape_Area_to_MouseMoveEvent(Add_Escape_Area_to_PS(zweite.x0, zweite.y0, zweite.x1, zweite.y1, 102), 1);
    Init_Mouse_Position(300, 300);
    Activate_Prop_Sheet();
    // Each wait with nothing queued: what shows, then the user's next move and a rest (idle ticks).
    const std::vector<std::pair<int, int>> wege = {{120, 30}, {620, 30}, {300, 300}, {620, 30}, {300, 300}};
    std::size_t weg = 0;
    schritte.clear();
    beimWarten = [&] {
        if (scripted::pending() != 0) return;
        int x1, y1, x2, y2;
        schritte.push_back(HoverMenu_TipRect(&x1, &y1, &x2, &y2) ? (x1 < 400 ? "links" : "rechts") : "-");
        if (weg < wege.size()) {
            scripted::pushMove(wege[weg].first, wege[weg].second);
            ++weg;
            scripted::pushTick(2);
        } else {
            scripted::pushSheetResult(9);
        }
    };
    scripted::setSheetWaitHook(warteHook);
    std::vector<int> laeufe;
    for (int code = 0; code != 9;) {
        code = Edit_Prop_Sheet();
        if (code == 101 || code == 102) {
            laeufe.push_back(code);
            code = HoverMenu_Run(code == 101 ? &menu : &zweite);
        }
    }
    scripted::setSheetWaitHook(nullptr);
    beimWarten = nullptr;
    EXPECT_EQ(laeufe, (std::vector<int>{101, 102, 102}));
    // At rest on the content, on "A", on "E", on the content, on "E", on the content.
    EXPECT_EQ(schritte, (std::vector<std::string>{"-", "links", "rechts", "-", "rechts", "-"}));
    Undefine_Prop_Sheet();
}

}  // namespace
