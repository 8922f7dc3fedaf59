// Tests of the property sheets on the scripted platform: buttons, fields and their keys, string lists,
// scroll areas, menus, the screen restored under a sheet, hover texts and the layout check of a sheet.
#include <cairo.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/layer.h"
#include "platform/tasten.h"
#include "platform/window.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

class Sheets : public ScriptedPlatform {};

// Colour 0xRRGGBB of a pixel of a PNG file; -1 when it cannot be read.
long pngPixel(const std::string& path, int x, int y) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    long v = -1;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS && x < cairo_image_surface_get_width(s) &&
        y < cairo_image_surface_get_height(s)) {
        cairo_surface_flush(s);
        const unsigned char* row = cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
        v = static_cast<long>(reinterpret_cast<const std::uint32_t*>(row)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(s);
    return v;
}

std::uint32_t rgbOf(int ci) {
    int r, g, b;
    pxQCR(ci, &r, &g, &b);
    return static_cast<std::uint32_t>((r << 16) | (g << 8) | b);
}

TEST_F(Sheets, ScriptedClickReturnsTheSecondButtonAndTheSnapshotShowsIt) {
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 10, 1);
    const int first = Add_Single_Button_to_PS(20, 150, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int second = Add_Single_Button_to_PS(250, 150, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    const int area = Add_Escape_Area_to_PS(20, 40, 200, 60, 1, 99);
    Activate_Prop_Sheet();

    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(second, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 350);  // positions are relative to the sheet's corner
    EXPECT_EQ(y1, 250);
    clickElement(second);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);

    const std::string png = tempDir() + "/sheet.png";
    ASSERT_TRUE(scripted::savePng(png));
    const std::uint32_t face = rgbOf(BUTTON_CI), back = rgbOf(GetGSUColor(-1));
    EXPECT_EQ(pngPixel(png, x1 + 3, y1 + 3), static_cast<long>(face));
    EXPECT_EQ(pngPixel(png, x2 - 3, y2 - 3), static_cast<long>(face));
    EXPECT_EQ(pngPixel(png, x1 - 3, y1 + 3), static_cast<long>(back));
    EXPECT_EQ(pngPixel(png, x2 + 3, y2 - 3), static_cast<long>(back));
    (void)first;
    (void)area;
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, EscapeAreaFiresOnClickAndOnMouseEntryWhenAsked) {
    Define_Prop_Sheet(0, 0, 300, 200, 1, 0, "", 4, 1);
    const int area = Add_Escape_Area_to_PS(10, 40, 100, 60, 1, 99);
    Add_Single_Button_to_PS(200, 150, 1, 7, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    move(50, 50);  // no mouse-move event yet: nothing happens
    click(50, 50);
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Set_Escape_Area_to_MouseMoveEvent(area, 1);
    move(5, 5);
    move(60, 45);  // enters the area
    EXPECT_EQ(Edit_Prop_Sheet(), 99);
    Change_Activity_PS(area, 0);  // hidden: neither clicks nor moves
    click(60, 45);
    nextSheetReturns(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, FieldsAndButtonsUpdateTheirVariablesBeforeReturning) {
    double value = 1.5;
    int choice = 1, flag = 0;
    char name[8] = "alt";
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "Werte", 10, 1);
    const int field = Add_Float_to_PS(10, 40, &value, "%5.2f", 4);
    const int text = Add_Text_to_PS(10, 70, name, 10, sizeof name, 6);
    const int radio2 = Add_Alternativ_Button_to_PS(10, 100, 1, 3, 1, 2, 0, RADIO_BUTTON_LAYOUT, &choice);
    Add_Alternativ_Button_to_PS(40, 100, 1, 3, 1, 3, 0, RADIO_BUTTON_LAYOUT, &choice);
    const int check = Add_Logical_Button_to_PS(10, 130, 1, 8, &flag, CHECKBOX_LAYOUT);
    Activate_Prop_Sheet();

    clickElement(field);
    type("2,75");
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_DOUBLE_EQ(value, 2.75);
    clickElement(text);
    type("ein zu langer Name");  // bounded by the buffer
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_STREQ(name, "ein zu ");
    clickElement(radio2);
    EXPECT_EQ(Edit_Prop_Sheet(), 3);
    EXPECT_EQ(choice, 2);
    clickElement(check);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(flag, 1);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, FieldFormatThatIsNoDoubleConversionFallsBack) {
    double value = 2.5;
    Define_Prop_Sheet(0, 0, 300, 100, 1, 0, "", 2, 1);
    const int field = Add_Float_to_PS(10, 30, &value, "%s %n", 4);  // would read a pointer
    Activate_Prop_Sheet();
    clickElement(field);
    type("3");
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_DOUBLE_EQ(value, 3.0);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, RegisterMembersAndDisplacement) {
    int dx = 0, dy = 0;
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Register", 10, 1);
    Prop_Sheet_Displacement(&dx, &dy);
    Set_MoveButton_ReturnCode(15);
    Add_Register_to_PS(10, 30, 390, 290, 60);
    Add_Member_to_Register(10, 100, 10001);
    const int page2 = Add_Member_to_Register(101, 190, 10002);
    Activate_Prop_Sheet();
    clickElement(page2);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    EXPECT_EQ(Inquire_Selected_Register_Member(), page2);
    scripted::pushDragSheet(30, -20);
    EXPECT_EQ(Edit_Prop_Sheet(), 15);
    EXPECT_EQ(dx, 30);
    EXPECT_EQ(dy, -20);
    int x1, y1, x2, y2;
    scripted::elementFrame(page2, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 100 + 30 + 101);
    Undefine_Prop_Sheet();
}

// Captions written onto the screen while a sheet is being built stay over its register, through a
// change of page, and go with the sheet.
TEST_F(Sheets, ScreenTextOnASheetNotShownYetStaysWithTheSheet) {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Register", 10, 1);
    Add_Register_to_PS(10, 30, 390, 290, 60);
    Add_Member_to_Register(10, 100, 10001);
    const int page2 = Add_Member_to_Register(101, 190, 10002);
    pxFgc(BLACK_CI);
    pxText(100 + 110, 100 + 50, "WWWW");
    auto inked = [] {
        int n = 0;
        for (int y = 100 + 38; y <= 100 + 52; ++y)
            for (int x = 100 + 110; x < 100 + 150; ++x) n += scripted::pixel(x, y) == BLACK_CI;
        return n;
    };
    EXPECT_EQ(inked(), 0);  // not drawn before the sheet is shown
    Activate_Prop_Sheet();
    const int shown = inked();
    EXPECT_GT(shown, 20);
    clickElement(page2);
    EXPECT_EQ(Edit_Prop_Sheet(), 10002);
    EXPECT_EQ(inked(), shown);
    Undefine_Prop_Sheet();
    EXPECT_EQ(inked(), 0);
}

TEST_F(Sheets, EditingASheetShowsIt) {
    Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "Kommentar", 10, 0);
    Add_Single_Button_to_PS(15, 75, 2, SYMBOLIC_BREAK_RASTER);
    const int vorher = scripted::pixel(300, 105);
    nextSheetReturns(2);
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    EXPECT_NE(scripted::pixel(300, 105), vorher);  // the title bar
    Undefine_Prop_Sheet();
    EXPECT_EQ(scripted::pixel(300, 105), vorher);
}

TEST_F(Sheets, CheckFramesMovesARectangleOntoTheScreen) {
    int x1 = -50, y1 = NPIXEL_Y - 100, x2 = 150, y2 = NPIXEL_Y + 100;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(x2, 200);
    EXPECT_EQ(y2, NPIXEL_Y - 1);
    EXPECT_EQ(y2 - y1, 200);
}

TEST_F(Sheets, ScrollAreaDrawsThroughItsCallbackAndClampsTheOffset) {
    struct Seen {
        int calls = 0, sx = -1, sy = -1, left = 0;
    } seen;
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(
        10, 30, 209, 129, 1, 0, 10, 10,
        [](int, int sx, int sy, int left, int, int, int, void* user) {
            auto* s = static_cast<Seen*>(user);
            ++s->calls;
            s->sx = sx;
            s->sy = sy;
            s->left = left;
        },
        &seen, 1);
    Resize_Origin_of_Scrollable_Area_PS(area, 200, 500);
    Activate_Prop_Sheet();
    EXPECT_GE(seen.calls, 1);
    EXPECT_EQ(seen.left, 10);
    Set_Scrollable_Area_PS(area, 50, 1000);
    int x = -1, y = -1;
    Inquire_Scrollable_Area_PS(area, &x, &y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 400);  // content 500, view 100
    EXPECT_EQ(seen.sy, 400);
    Undefine_Prop_Sheet();
}

// A scrollable area's slider follows the mouse while the button holds it: half way down the
// slider the area shows half its range (content 500, view 100: 200 of 400), below the slider's
// end all of it (400); the release leaves it there.  Before, the area moved only on the release.
TEST_F(Sheets, ASliderHeldByTheButtonScrollsItsAreaWithTheMouse) {
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(
        10, 30, 209, 129, 1, 0, 10, 10, [](int, int, int, int, int, int, int, void*) {}, nullptr, 1);
    const int slider = Add_VSlider_to_Scrollable_Area(area, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(area, 200, 500);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(slider, &x1, &y1, &x2, &y2));
    const int x = (x1 + x2) / 2;
    auto lage = [&] {
        while (scripted::pending() > 0) Quick_Check_Prop_Sheet();
        int sx = -1, sy = -1;
        Inquire_Scrollable_Area_PS(area, &sx, &sy);
        return sy;
    };
    scripted::pushPress(x, y1);
    EXPECT_EQ(lage(), 0);
    move(x, y1 + (y2 - y1) / 2);
    EXPECT_NEAR(lage(), 200, 400.0 / (y2 - y1) + 1) << "half way, the button still down";
    move(x, y2 + 30);
    EXPECT_EQ(lage(), 400) << "past the slider's end";
    scripted::pushRelease(x, y2 + 30);
    EXPECT_EQ(lage(), 400);
    move(x, y1);  // the button is up: the slider stays
    EXPECT_EQ(lage(), 400);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, CallAllwaysFunctionRunsWhileTheSheetWaits) {
    static int runs;
    runs = 0;
    Define_Call_Allways_Function([] { ++runs; });
    Activate_Call_Allways_Function(1);
    Define_Prop_Sheet(0, 0, 100, 100, 1, 0, "", 1, 1);
    Activate_Prop_Sheet();
    tick(3);
    nextSheetReturns(1);
    EXPECT_EQ(Edit_Prop_Sheet(), 1);
    EXPECT_GE(runs, 4);
    Undefine_Prop_Sheet();
}

// The dialogs' own waits inside a shown sheet (a hover, a drop-down list) wait in GetGSUMessage
// and getkey: with nothing queued the test's look at the sheets runs there as in the sheet loop,
// and what it queues is the answer.  Without a shown sheet it does not run.
TEST_F(Sheets, TheWaitsOfTheDialogsInsideASheetCallTheSheetWaitHook) {
    static int calls;
    calls = 0;
    scripted::setSheetWaitHook([] {
        ++calls;
        if (scripted::pending() == 0) scripted::pushKey('k');
    });
    GSU_MESSAGE msg;
    InitGSUMessage(&msg);
    EXPECT_EQ(GetGSUMessage(GSU_MSG_ANY, &msg), GSU_MSG_CLOSE);  // no sheet: the dry wait
    EXPECT_EQ(calls, 0);
    Define_Prop_Sheet(0, 0, 200, 100, 1, 0, "Warten", 1, 1);
    Activate_Prop_Sheet();
    EXPECT_EQ(GetGSUMessage(GSU_MSG_KEY, &msg), GSU_MSG_KEY);
    EXPECT_EQ(msg.key, 'k');
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(getkey(), 'k');
    EXPECT_EQ(calls, 2);
    move(20, 20);  // something queued: no look
    EXPECT_EQ(GetGSUMessage(GSU_MSG_ANY, &msg), GSU_MSG_MOUSEMOVE);
    EXPECT_EQ(calls, 2);
    scripted::setSheetWaitHook(nullptr);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, UndefineRestoresTheScreenUnderTheSheet) {
    pxFgc(RED_CI);
    pxRect(0, 0, 300, 300);
    Define_Prop_Sheet(50, 50, 200, 200, 1, 0, "Oben", 1, 1);
    Activate_Prop_Sheet();
    EXPECT_NE(scripted::pixel(100, 100), RED_CI);
    Undefine_Prop_Sheet();
    EXPECT_EQ(scripted::pixel(100, 100), RED_CI);
}

// A sheet reaching over the screen's edges: every pixel of the screen under it comes back when it
// closes, each in its place (a pattern that differs from pixel to pixel, in rows of their own).
TEST_F(Sheets, ASheetOverTheScreensEdgesRestoresEveryPixelUnderIt) {
    auto patternAt = [](int x, int y) { return (x * 7 + y * 13) % 240; };
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x) layer::setRawPixel(x, y, patternAt(x, y));
    const struct {
        int x1, y1, x2, y2;
    } cases[] = {
        {-40, -30, 300, 200},                      // over the top left corner
        {900, 700, NPIXEL_X + 60, NPIXEL_Y + 50},  // over the bottom right corner
        {-10, -10, NPIXEL_X + 10, NPIXEL_Y + 10},  // over the whole screen
        {100, 100, 400, 300},                      // inside
    };
    for (const auto& c : cases) {
        Define_Prop_Sheet(c.x1, c.y1, c.x2, c.y2, 1, 0, "Rand", 1, 1);
        Activate_Prop_Sheet();
        Undefine_Prop_Sheet();
        int wrong = 0;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) wrong += scripted::pixel(x, y) != patternAt(x, y);
        EXPECT_EQ(wrong, 0) << c.x1 << "," << c.y1 << " .. " << c.x2 << "," << c.y2;
    }
}

// A string list shows its selected entry: drawn like a list that holds just the entries in view.
TEST_F(Sheets, StringListShowsTheSelectedEntry) {
    struct Case {
        int lines;
        std::vector<const char*> entries;
        int selection;
        std::vector<const char*> inView;
        int rowOfSelection;
    } cases[] = {
        {1, {"C20/25", "C25/30", "C30/37", "C35/45"}, 2, {"C30/37"}, 0},
        {1, {"C20/25", "C25/30"}, 0, {"C20/25"}, 0},
        {3, {"a", "b", "c", "d", "e", "f"}, 4, {"c", "d", "e"}, 2},
        {3, {"a", "b", "c", "d", "e", "f"}, 1, {"a", "b", "c"}, 1},
    };
    for (const Case& c : cases) {
        Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Listen", 4, 1);
        int selection = c.selection, reference = c.rowOfSelection;
        const int list = Add_Stringlist_to_PS(20, 40, 12, c.lines, &selection, 1, 1);
        const int shown = Add_Stringlist_to_PS(220, 40, 12, c.lines, &reference, 2, 1);
        for (const char* e : c.entries) Fill_Stringlist_of_PS(list, e);
        for (const char* e : c.inView) Fill_Stringlist_of_PS(shown, e);
        Activate_Prop_Sheet();
        int x1, y1, x2, y2, rx, ry, rx2, ry2;
        ASSERT_TRUE(scripted::elementFrame(list, &x1, &y1, &x2, &y2));
        ASSERT_TRUE(scripted::elementFrame(shown, &rx, &ry, &rx2, &ry2));
        // The rows left of the scroll bar (13 pixels) that a list with more entries than rows has.
        int differ = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2 - 14; ++x)
                differ += scripted::pixel(x, y) != scripted::pixel(rx + x - x1, ry + y - y1);
        EXPECT_EQ(differ, 0) << c.lines << " " << c.selection;
        Undefine_Prop_Sheet();
    }
}

// A click on a list picks the entry under the mouse among those in view; the view stays. A click
// on a one-line list opens its drop-down, where a click picks an entry.
TEST_F(Sheets, ClickOnAStringListPicksTheEntryInView) {
    Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Listen", 4, 1);
    int one = 2, three = 4;
    const int single = Add_Stringlist_to_PS(20, 40, 12, 1, &one, 7, 1);
    const int multi = Add_Stringlist_to_PS(220, 40, 12, 3, &three, 8, 1);
    for (const char* e : {"a", "b", "c", "d", "e", "f"}) {
        Fill_Stringlist_of_PS(single, e);
        Fill_Stringlist_of_PS(multi, e);
    }
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(single, &x1, &y1, &x2, &y2));
    click(x1 + 10, y1 + 5);
    const int rowH = y2 - y1 + 1 - 4;
    click(x1 + 10, y2 + 1 + 2 + 3 * rowH + rowH / 2);  // the drop-down's fourth row: "d"
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    EXPECT_EQ(one, 3);
    ASSERT_TRUE(scripted::elementFrame(multi, &x1, &y1, &x2, &y2));
    const int lh = (y2 - y1 + 1 - 4) / 3;
    click(x1 + 10, y1 + 2 + lh / 2);  // first row in view: "c"
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(three, 2);
    click(x1 + 10, y1 + 2 + 2 * lh + lh / 2);  // third row, the view did not move: "e"
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
    EXPECT_EQ(three, 4);
    Undefine_Prop_Sheet();
}

// A list with more entries than rows scrolls: the wheel over it (three entries a notch), the keys
// on it once Tab gave it the focus (Up, Down, Page Up/Down a page of rows, Home, End: they move
// the selection and keep it in view), and the arrows and track of its scroll bar. What it shows is
// compared, left of the bar, with a list that holds just the entries expected in view.
TEST_F(Sheets, StringListScrollsByWheelKeysAndScrollBar) {
    // The thumb of the scroll bar is taken (at the top of the track, the view at its start),
    // dragged below or above the list or half its travel down, and let go there or over a row.
    // Before, a drag of the thumb did nothing.
    enum Action {
        WheelDown,
        WheelUp,
        Down,
        Up,
        PageDown,
        PageUp,
        Home,
        End,
        ArrowDown,
        ArrowUp,
        TrackBelow,
        Row2,
        ThumbPress,
        DragBelow,
        DragAbove,
        DragHalf,
        Release,
        ReleaseOnRow2
    };
    struct Case {
        int n, rows, selection;
        std::vector<Action> actions;
        int chosen, first;  // expected: the selection, the first entry in view
    } cases[] = {
        {10, 3, 0, {WheelDown}, 0, 3},
        {10, 3, 0, {WheelDown, WheelDown, WheelDown}, 0, 7},  // stops at the last page
        {10, 3, 8, {WheelUp}, 8, 3},                          // in view at first: 6..8
        {10, 3, 0, {WheelDown, Row2}, 4, 3},                  // a click picks in the scrolled view
        {10, 3, 0, {Down, Down, Down, Down}, 4, 2},
        {10, 3, 0, {PageDown}, 3, 1},
        {10, 3, 5, {PageUp}, 2, 2},
        {10, 3, 2, {End}, 9, 7},
        {10, 3, 9, {Home}, 0, 0},
        {10, 3, 0, {Up}, 0, 0},
        {10, 3, 0, {WheelDown, WheelDown, Down}, 1, 1},  // a key brings the selection back into view
        {10, 3, 0, {ArrowDown, ArrowDown}, 0, 2},
        {10, 3, 9, {ArrowUp}, 9, 6},
        {10, 3, 0, {TrackBelow}, 0, 3},
        {5, 2, 0, {ArrowDown, ArrowDown, ArrowDown, ArrowDown}, 0, 3},
        {10, 3, 0, {ThumbPress, DragBelow, Release}, 0, 7},  // the last page: 7..9
        {10, 3, 0, {ThumbPress, DragBelow, DragAbove, Release}, 0, 0},
        {11, 3, 0, {ThumbPress, DragHalf, Release}, 0, 4},         // half of the 8 further entries
        {10, 3, 0, {ThumbPress, DragBelow, ReleaseOnRow2}, 0, 7},  // the release chooses nothing
    };
    const char* names[] = {"e0", "e1", "e2", "e3", "e4", "e5", "e6", "e7", "e8", "e9", "e10"};
    for (const Case& c : cases) {
        Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Listen", 4, 1);
        int selection = c.selection, reference = c.chosen - c.first;
        const int list = Add_Stringlist_to_PS(20, 40, 12, c.rows, &selection, 1, 1);
        const int shown = Add_Stringlist_to_PS(220, 40, 12, c.rows, &reference, 2, 1);
        for (int k = 0; k < c.n; ++k) Fill_Stringlist_of_PS(list, names[k]);
        for (int k = c.first; k < c.first + c.rows; ++k) Fill_Stringlist_of_PS(shown, names[k]);
        Activate_Prop_Sheet();
        int x1, y1, x2, y2, rx, ry, rx2, ry2;
        ASSERT_TRUE(scripted::elementFrame(list, &x1, &y1, &x2, &y2));
        ASSERT_TRUE(scripted::elementFrame(shown, &rx, &ry, &rx2, &ry2));
        const int lh = (y2 - y1 + 1 - 4) / c.rows;
        // The thumb as drawn, in the bar's middle column between its arrows (13 pixels each): its
        // pixels differ from the track's below it.
        const int bx = x2 - 6, track1 = y1 + 14, track2 = y2 - 14, ground = scripted::pixel(bx, track2);
        int thumb = 0;
        for (int y = track1; y <= track2; ++y) thumb += scripted::pixel(bx, y) != ground;
        const int travel = track2 - track1 + 1 - thumb;
        int mouseY = y1 + 5;
        key(9);  // Tab: the focus on the list
        move(x1 + 10, y1 + 5);
        for (Action a : c.actions) {
            switch (a) {
            case WheelDown:
                scripted::pushWheel(-1);
                break;
            case WheelUp:
                scripted::pushWheel(1);
                break;
            case Down:
                key(KEY_DOWN);
                break;
            case Up:
                key(KEY_UP);
                break;
            case PageDown:
                key(0x151);
                break;
            case PageUp:
                key(0x149);
                break;
            case Home:
                key(0x147);
                break;
            case End:
                key(0x14F);
                break;
            case ArrowDown:
                click(x2 - 6, y2 - 6);
                break;
            case ArrowUp:
                click(x2 - 6, y1 + 6);
                break;
            case TrackBelow:
                click(x2 - 6, y2 - 15);
                break;
            case Row2:
                click(x1 + 10, y1 + 2 + lh + lh / 2);
                break;
            case ThumbPress:
                scripted::pushPress(bx, mouseY = track1 + 2);
                break;
            case DragBelow:
                move(bx, mouseY = y2 + 40);
                break;
            case DragAbove:
                move(bx, mouseY = y1 - 40);
                break;
            case DragHalf:
                move(bx, mouseY = track1 + 2 + travel / 2);
                break;
            case Release:
                scripted::pushRelease(bx, mouseY);
                break;
            case ReleaseOnRow2:
                scripted::pushRelease(x1 + 10, y1 + 2 + lh + lh / 2);
                break;
            }
        }
        nextSheetReturns(99);
        int code = 0;
        for (int k = 0; k < 20 && code != 99; ++k) code = Edit_Prop_Sheet();
        EXPECT_EQ(code, 99);
        EXPECT_EQ(selection, c.chosen) << c.n << " " << c.rows << " " << c.actions.size();
        // The rows inside the focus frame, left of the scroll bar.
        int differ = 0;
        for (int y = y1 + 2; y <= y2 - 2; ++y)
            for (int x = x1 + 2; x <= x2 - 15; ++x)
                differ += scripted::pixel(x, y) != scripted::pixel(rx + x - x1, ry + y - y1);
        EXPECT_EQ(differ, 0) << "first entry in view, expected " << c.first << "; case " << c.n << " " << c.rows << " "
                             << c.selection << " " << c.actions.size();
        Undefine_Prop_Sheet();
    }
}

// A one-line list opens a drop-down on a click, below it, in which every entry can be chosen: by
// a click on its row, after scrolling it with its arrows or the wheel, or by the keys and Enter.
// Esc and a click beside it close it with the choice kept; the screen under it comes back.
TEST_F(Sheets, OneLineListChoosesInItsDropDown) {
    // ThumbDown takes the thumb of the drop-down's scroll bar, drags it below the drop-down and
    // lets it go there (before, the drag did nothing).
    enum Action { Open, RowClick0, RowClick2, ArrowDown, WheelDown, End, Down, Enter, Esc, Beside, ThumbDown };
    struct Case {
        int n, selection;
        std::vector<Action> actions;
        int chosen;
        bool fires;
    } cases[] = {
        {4, 0, {Open, RowClick2}, 2, true},
        {4, 1, {Open, Beside}, 1, false},
        {4, 1, {Open, Esc}, 1, false},
        {4, 1, {Open, Down, Enter}, 2, true},
        {15, 0, {Open, ArrowDown, ArrowDown, ArrowDown, ArrowDown, ArrowDown, RowClick0}, 5, true},  // 10 rows shown
        {15, 0, {Open, WheelDown, RowClick2}, 5, true},
        {15, 0, {Open, End, Enter}, 14, true},
        {15, 14, {Open, RowClick0}, 5, true},            // opens with the selection in view: 5..14
        {4, 1, {Open, Esc, Down}, 2, true},              // the keys on the closed list
        {15, 0, {Open, ThumbDown, RowClick0}, 5, true},  // the last 10 entries: 5..14
        {15, 0, {Open, ThumbDown, Esc}, 0, false},       // letting the thumb go chooses nothing
    };
    for (const Case& c : cases) {
        Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Listen", 4, 1);
        int selection = c.selection;
        const int list = Add_Stringlist_to_PS(20, 40, 12, 1, &selection, 7, 1);
        for (int k = 0; k < c.n; ++k) Fill_Stringlist_of_PS(list, ("Eintrag " + std::to_string(k)).c_str());
        Activate_Prop_Sheet();
        int x1, y1, x2, y2;
        ASSERT_TRUE(scripted::elementFrame(list, &x1, &y1, &x2, &y2));
        const int lh = y2 - y1 + 1 - 4, rows = std::min(c.n, 10);
        const int dy2 = y2 + rows * lh + 4;  // the drop-down's bottom
        std::vector<int> under;
        for (int y = y2 + 1; y <= dy2; ++y)
            for (int x = x1; x <= x2; ++x) under.push_back(scripted::pixel(x, y));
        for (Action a : c.actions) {
            switch (a) {
            case Open:
                click(x1 + 10, y1 + 5);
                break;
            case RowClick0:
                click(x1 + 10, y2 + 3 + lh / 2);
                break;
            case RowClick2:
                click(x1 + 10, y2 + 3 + 2 * lh + lh / 2);
                break;
            case ArrowDown:
                click(x2 - 6, dy2 - 6);
                break;
            case WheelDown:
                move(x1 + 10, y2 + 3 + lh / 2);
                scripted::pushWheel(-1);
                break;
            case End:
                key(0x14F);
                break;
            case Down:
                key(KEY_DOWN);
                break;
            case Enter:
                key(KEY_ENTER);
                break;
            case Esc:
                key(KEY_ESC);
                break;
            case Beside:
                click(x2 + 100, y2 + 20);
                break;
            case ThumbDown:
                scripted::pushPress(x2 - 6, y2 + 18);
                move(x2 - 6, dy2 + 60);
                scripted::pushRelease(x2 - 6, dy2 + 60);
                break;
            }
        }
        nextSheetReturns(99);
        const int code = Edit_Prop_Sheet();
        EXPECT_EQ(code, c.fires ? 7 : 99) << c.n << " " << c.selection << " " << c.actions.size();
        EXPECT_EQ(selection, c.chosen) << c.n << " " << c.selection << " " << c.actions.size();
        if (code != 99) {
            EXPECT_EQ(Edit_Prop_Sheet(), 99);
        }
        std::size_t k = 0;
        int changed = 0;
        for (int y = y2 + 1; y <= dy2; ++y)
            for (int x = x1; x <= x2; ++x) changed += scripted::pixel(x, y) != under[k++];
        EXPECT_EQ(changed, 0) << "the screen under the closed drop-down";
        Undefine_Prop_Sheet();
    }
}

// An inactive check box lies in the sheet's colour with a grey frame (a ticked one with a grey
// cross); an active one is white with a dark frame. Before, an inactive box was white with the
// dark frame, like one that can be ticked.
TEST_F(Sheets, InactiveCheckBoxIsDrawnGrey) {
    const int black = 1;  // stands for BLACK_CI, which is no constant
    struct Case {
        int activity, cell;
        int inside, frame, cross;  // colour indices of the box's ground, frame and middle
    } cases[] = {
        {1, 0, -11, -3, -11},
        {1, 1, -11, -3, black},
        {-1, 0, -1, -15, -1},
        {-1, 1, -1, -15, -15},
    };
    auto rgb = [&](int ci) { return ci == black ? rgbOf(BLACK_CI) : rgbOf(GetGSUColor(ci)); };
    for (const Case& c : cases) {
        int cell = c.cell;
        Define_Prop_Sheet(50, 50, 300, 200, 1, 0, "Kasten", 4, 1);
        const int box = Add_Logical_Button_to_PS(20, 40, c.activity, 0, &cell, CHECKBOX_LAYOUT);
        Activate_Prop_Sheet();
        int x1, y1, x2, y2;
        ASSERT_TRUE(scripted::elementFrame(box, &x1, &y1, &x2, &y2));
        EXPECT_EQ(scripted::pixelRGB(x1 + 2, y1 + 6), rgb(c.inside)) << c.activity << " " << c.cell;
        EXPECT_EQ(scripted::pixelRGB(x1, y1 + 6), rgb(c.frame)) << c.activity << " " << c.cell;
        EXPECT_EQ(scripted::pixelRGB(x1 + 6, y1 + 6), rgb(c.cross)) << c.activity << " " << c.cell;
        Undefine_Prop_Sheet();
    }
}

// The caption connected to a check box follows the button: black while it can be used, grey while
// it is greyed, written anew when the button is greyed or made usable, and not drawn with a sheet
// whose button is hidden.  Before, it stayed black over a grey box.
TEST_F(Sheets, TheConnectedCaptionOfAButtonIsGreyedWithIt) {
    const std::uint32_t schwarz = rgbOf(BLACK_CI), grau = rgbOf(GetGSUColor(-15));
    for (const int start : {-1, 0}) {
        SCOPED_TRACE(start);
        int cell = 1;
        Define_Prop_Sheet(50, 50, 400, 200, 1, 0, "Kasten", 4, 1);
        const int box = Add_Logical_Button_to_PS(20, 40, start, 0, &cell, CHECKBOX_LAYOUT);
        Add_Aligned_Connected_Text_to_Button_of_PS(box, "zusätzliche");
        Activate_Prop_Sheet();
        int x1, y1, x2, y2;
        ASSERT_TRUE(scripted::elementFrame(box, &x1, &y1, &x2, &y2));
        // The caption's pixels right of the box, counted by colour.
        const int w = PS_Inquire_Text_Width("zusätzliche", 4096), h = PS_Inquire_Font_Metric(4096).height;
        auto zaehle = [&](std::uint32_t rgb) {
            int n = 0;
            for (int y = y1 - h; y <= y2 + h; ++y)
                for (int x = x2 + 2; x <= x2 + 6 + w; ++x) n += scripted::pixelRGB(x, y) == rgb;
            return n;
        };
        if (start == 0) {
            EXPECT_EQ(zaehle(schwarz) + zaehle(grau), 0) << "hidden with its button";
            Undefine_Prop_Sheet();
            continue;
        }
        EXPECT_EQ(zaehle(schwarz), 0) << "greyed at the start";
        EXPECT_GT(zaehle(grau), 10);
        Change_Activity_PS(box, 1);
        EXPECT_GT(zaehle(schwarz), 10) << "usable";
        EXPECT_EQ(zaehle(grau), 0);
        Change_Activity_PS(box, -1);
        EXPECT_GT(zaehle(grau), 10) << "greyed again";
        EXPECT_EQ(zaehle(schwarz), 0);
        Undefine_Prop_Sheet();
    }
}

// A sheet offers its connected menu while it waits: a chosen entry runs and the sheet goes on; a
// choice the menu does not hold is not the menu's, and the next sheet has no menu.
int gGewaehlt = 0;
TEST_F(Sheets, ConnectedMenuIsOfferedWhileTheSheetWaits) {
    gGewaehlt = 0;
    MENUE unter{{{"invertieren", 3, 1, [] { gGewaehlt = 30 + MENUE_EXEC_DATA; }, nullptr}}};
    MENUE menue{{{"alle auswählen", 1, 1, [] { gGewaehlt = 10 + MENUE_EXEC_DATA; }, nullptr},
                 {"alle abwählen", 2, 0, [] { gGewaehlt = 20; }, nullptr},
                 {"mehr", 0, 1, nullptr, &unter}}};
    struct Fall {
        int antwort;
        int gewaehlt;  // what the handler wrote, 0 none
    } faelle[] = {{1, 11}, {3, 33}, {2, 0}, {7, 0}};
    for (const Fall& f : faelle) {
        gGewaehlt = 0;
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Menü", 4, 1);
        Connect_Menue_to_Property_Sheet(&menue);
        Activate_Prop_Sheet();
        scripted::pushAnswer(f.antwort);
        nextSheetReturns(5);
        EXPECT_EQ(Edit_Prop_Sheet(), 5) << f.antwort;
        EXPECT_EQ(gGewaehlt, f.gewaehlt) << f.antwort;
        scripted::pushAnswer(1);  // also while the sheet is polled
        EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
        EXPECT_EQ(gGewaehlt, 11);
        Undefine_Prop_Sheet();
    }
    gGewaehlt = 0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "ohne", 4, 1);
    Activate_Prop_Sheet();
    scripted::pushAnswer(1);
    nextSheetReturns(6);
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_EQ(gGewaehlt, 0);
    Undefine_Prop_Sheet();
}

// The menu key (a right click in the window) shows the connected menu at the mouse: a click on an
// entry or the keys choose, a disabled entry is not taken, a sub-menu opens beside its entry, Esc or
// a press outside close it; the screen under it comes back, and the sheet goes on waiting.
TEST_F(Sheets, MenuKeyShowsTheConnectedMenuAtTheMouse) {
    MENUE unter{{{"invertieren", 3, 1, [] { gGewaehlt = 30 + MENUE_EXEC_DATA; }, nullptr}}};
    MENUE menue{{{"alle auswählen", 1, 1, [] { gGewaehlt = 10 + MENUE_EXEC_DATA; }, nullptr},
                 {"alle abwählen", 2, 0, [] { gGewaehlt = 20; }, nullptr},
                 {"mehr", 0, 1, nullptr, &unter}}};
    const int rowH = layer::fontHeight(4096) + 6;
    auto row = [&](int r) { return 150 + 2 + r * rowH + rowH / 2; };
    using scripted::pushClick;
    using scripted::pushKey;
    struct Fall {
        const char* was;
        std::function<void()> schritte;
        int gewaehlt;
    } faelle[] = {
        {"Klick auf den ersten Eintrag", [&] { pushClick(170, row(0)); }, 11},
        {"gesperrter Eintrag, dann Esc",
         [&] {
             pushClick(170, row(1));
             pushKey(KEY_ESC);
         },
         0},
        {"Tasten bis ins Untermenü",
         [&] {
             for (int k : {KEY_DOWN, KEY_DOWN, KEY_RIGHT, KEY_DOWN, KEY_ENTER}) pushKey(k);
         },
         33},
        {"Klick daneben", [&] { pushClick(120, 120); }, 0},
        {"Antwort mit dem Code", [&] { scripted::pushAnswer(3); }, 33},
    };
    for (const Fall& f : faelle) {
        gGewaehlt = 0;
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Menü", 4, 1);
        Connect_Menue_to_Property_Sheet(&menue);
        Activate_Prop_Sheet();
        std::vector<int> vorher;
        for (int y = 140; y < 260; ++y)
            for (int x = 140; x < 400; ++x) vorher.push_back(scripted::pixel(x, y));
        scripted::pushMove(150, 150);
        pushKey(window::kMenuKey);
        f.schritte();
        nextSheetReturns(5);
        EXPECT_EQ(Edit_Prop_Sheet(), 5) << f.was;
        EXPECT_EQ(gGewaehlt, f.gewaehlt) << f.was;
        std::vector<int> nachher;
        for (int y = 140; y < 260; ++y)
            for (int x = 140; x < 400; ++x) nachher.push_back(scripted::pixel(x, y));
        EXPECT_EQ(nachher, vorher) << f.was;
        Undefine_Prop_Sheet();
    }
    // A sheet without a menu lets the key go by.
    gGewaehlt = 0;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "ohne", 4, 1);
    Activate_Prop_Sheet();
    pushKey(window::kMenuKey);
    pushClick(170, row(0));
    nextSheetReturns(6);
    EXPECT_EQ(Edit_Prop_Sheet(), 6);
    EXPECT_EQ(gGewaehlt, 0);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// The field's pixels of a colour, counted while the program waits in the edit (through the
// sheet's always-called function, once only the last event is left).
struct FieldWatch {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int selected = -1;  // pixels of the selection colour inside the field, -1: not seen
    std::vector<std::string> texts;
};
FieldWatch& watch() {
    static FieldWatch w;
    return w;
}
void lookAtField() {
    FieldWatch& w = watch();
    if (scripted::pending() != 1 || w.selected >= 0) return;
    w.selected = 0;
    for (int y = w.y1; y <= w.y2; ++y)
        for (int x = w.x1; x <= w.x2; ++x) w.selected += scripted::pixel(x, y) == layer::resolveColour(-8);
    for (const layer::DrawnText& t : layer::drawnTexts())
        if (t.x1 >= w.x1 && t.x2 <= w.x2 && t.y1 >= w.y1 && t.y2 <= w.y2) w.texts.push_back(t.text);
}

}  // namespace

TEST_F(Sheets, TypedKeysShowInTheFieldBeforeEnterAndEnterTakesThem) {
    double wert = 1.5;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
    const int feld = Add_Float_to_PS(150, 50, &wert, "%6.2f", 5, 1);
    Activate_Prop_Sheet();
    FieldWatch& w = watch();
    w = FieldWatch{};
    ASSERT_TRUE(scripted::elementFrame(feld, &w.x1, &w.y1, &w.x2, &w.y2));
    Define_Call_Allways_Function(lookAtField);
    Activate_Call_Allways_Function(1);
    for (const char c : std::string("2,5")) key(c);
    key(KEY_ENTER);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_DOUBLE_EQ(wert, 2.5);
    // Before Enter the field showed what was typed (the old text was replaced, no selection left).
    ASSERT_FALSE(w.texts.empty());
    EXPECT_EQ(w.texts.back(), "2,5");
    EXPECT_EQ(w.selected, 0);
    Activate_Call_Allways_Function(0);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, EscLeavesTheEditWithTheOldValueAndOnlyThenTheSheet) {
    double wert = 1.5;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
    Set_Keyboard_Break_ReturnCode(77);
    Add_Float_to_PS(150, 50, &wert, "%6.2f", 5, 1);
    Activate_Prop_Sheet();
    key(8);  // backspace on the selected text empties it
    key('7');
    key(KEY_ESC);  // leaves the edit, not the sheet
    key(KEY_ESC);  // now the sheet
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    EXPECT_DOUBLE_EQ(wert, 1.5);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, ATextThatIsNoNumberIsRefusedWithTheFieldNamedAndTheOldValueStays) {
    struct Fall {
        const char* eingabe;
        bool zahl;
        double wert;
    };
    const Fall faelle[] = {{"9x", false, 0},   {"", false, 0},    {"1,2,3", false, 0},    {"inf", false, 0},
                           {"0x10", false, 0}, {"- 3", false, 0}, {" -2,5 ", true, -2.5}, {"1e3", true, 1000},
                           {",5", true, 0.5},  {"7.", true, 7}};
    for (const Fall& f : faelle) {
        double wert = 40;
        Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "Probe", 4, 1);
        const int feld = Add_Float_to_PS(200, 50, &wert, "%6.2f", 5, 1);
        Activate_Prop_Sheet();
        pxFgc(BLACK_CI);
        Pop_RFont(4096);
        pxText(120, 165, "Plattenhöhe h [cm]:");
        Push_RFont();
        const std::size_t vorher = messages().size();
        testing::internal::CaptureStderr();
        type(f.eingabe);
        nextSheetReturns(9);
        const int code = Edit_Prop_Sheet();
        testing::internal::GetCapturedStderr();
        if (f.zahl) {
            EXPECT_EQ(code, 5) << f.eingabe;
            EXPECT_EQ(Edit_Prop_Sheet(), 9);
            EXPECT_DOUBLE_EQ(wert, f.wert) << f.eingabe;
            EXPECT_EQ(messages().size(), vorher) << f.eingabe;
        } else {
            EXPECT_EQ(code, 9) << f.eingabe;
            EXPECT_DOUBLE_EQ(wert, 40) << f.eingabe;
            ASSERT_EQ(messages().size(), vorher + 1) << f.eingabe;
            EXPECT_EQ(messages().back().title, "Eingabefehler");
            EXPECT_EQ(messages().back().lines.front(),
                      "FEHLER: Im Feld \"Plattenhöhe h [cm]\" wird eine Zahl erwartet!");
        }
        (void)feld;
        Undefine_Prop_Sheet();
    }
}

TEST_F(Sheets, AClickIntoAMenuBarRightAfterASheetAboveClosedOpensTheBarAndLeavesTheClickForIt) {
    Define_Prop_Sheet(0, 0, 600, 400, 1, 0, "", 4, 1);
    const int leiste = Add_Escape_Area_to_PS(10, 10, 300, 40, 1, 101);
    Set_Escape_Area_to_MouseMoveEvent(leiste, 1);
    Activate_Prop_Sheet();
    move(50, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 101);
    // The bar ran its menu; an entry opened a sheet that is closed again.
    Define_Prop_Sheet(100, 100, 300, 300, 1, 0, "Oben", 4, 1);
    Activate_Prop_Sheet();
    Undefine_Prop_Sheet();
    click(60, 20);
    EXPECT_EQ(Edit_Prop_Sheet(), 101);
    ASSERT_EQ(scripted::pending(), 1u);  // the click waits for the menu
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, TheCloseBoxOfASheetWithAWindowBreakCodeEndsIt) {
    Define_Prop_Sheet(100, 100, 409, 355, 1, 1, "Import / Export", 4, 1);
    Set_Windows_Break_Button(500);
    Activate_Prop_Sheet();
    click(409 - 12, 110);
    EXPECT_EQ(Edit_Prop_Sheet(), 500);
    Undefine_Prop_Sheet();
}

namespace {

// The layout faults of the sheet on top that mention a text.
std::vector<std::string> faultsNaming(const std::string& text) {
    std::vector<std::string> found;
    for (const std::string& f : scripted::layoutFaults(scripted::sheetLayout()))
        if (f.find(text) != std::string::npos) found.push_back(f);
    return found;
}

}  // namespace

TEST_F(Sheets, TheLayoutCheckFindsCoveredCutAndOverlappingTextsOnTheShownSheet) {
    const int h = layer::fontHeight(4096);
    int wahl = 0;
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Probe", 4, 1);
    Draw_Funny_Text_to_PS("frei stehend", 20, 40);
    // A label with its lower third under the list below it.
    Draw_Funny_Text_to_PS("verdeckt", 20, 80);
    const int liste = Add_Stringlist_to_PS(20, 80 + 2 * h / 3, 20, 2, &wahl, 0, 1);
    Fill_Stringlist_of_PS(liste, "kurz", BLACK_CI);
    Fill_Stringlist_of_PS(liste, "ein Eintrag, viel zu lang für die Liste", BLACK_CI);
    // Two labels on the same line, the second starting inside the first.
    Draw_Funny_Text_to_PS("links stehend", 20, 200);
    Draw_Funny_Text_to_PS("darüber", 20 + layer::textWidth("links", 4096), 200);
    // A label running out of the sheet's right edge.
    Draw_Funny_Text_to_PS("über den Rand", 400 - layer::textWidth("über", 4096), 250);
    // A button caption wider than its button.
    Add_Single_Button_to_PS(300, 150, 30, 26, 1, 7, "Standard", -5, -7);
    Activate_Prop_Sheet();

    EXPECT_TRUE(faultsNaming("frei stehend").empty());
    EXPECT_TRUE(faultsNaming("\"kurz\"").empty());
    const auto verdeckt = faultsNaming("verdeckt");
    ASSERT_EQ(verdeckt.size(), 1u);
    EXPECT_NE(verdeckt[0].find("is covered by list"), std::string::npos) << verdeckt[0];
    const auto lang = faultsNaming("viel zu lang");
    ASSERT_EQ(lang.size(), 1u);
    EXPECT_NE(lang[0].find("is wider than its list"), std::string::npos) << lang[0];
    const auto links = faultsNaming("links stehend");
    ASSERT_EQ(links.size(), 1u);
    EXPECT_NE(links[0].find("overlap"), std::string::npos) << links[0];
    const auto rand = faultsNaming("über den Rand");
    ASSERT_EQ(rand.size(), 1u);
    EXPECT_NE(rand[0].find("cut by the edge of the sheet"), std::string::npos) << rand[0];
    const auto knopf = faultsNaming("Standard");
    ASSERT_EQ(knopf.size(), 1u);
    EXPECT_NE(knopf[0].find("is wider than its button"), std::string::npos) << knopf[0];
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, TheLayoutCheckLeavesOutTextsPaintedOverAndFindsControlsOnEachOther) {
    double a = 1, b = 2;
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Probe", 4, 1);
    Add_Float_to_PS(20, 50, &a, "%6.2f", 1, 1);
    Add_Float_to_PS(20 + 3 * layer::textWidth("0", 4096), 52, &b, "%6.2f", 2, 1);
    Activate_Prop_Sheet();
    // A text drawn and then painted over (a page that was left) is no longer on the sheet.
    pxFgc(BLACK_CI);
    pxText(120, 300, "vorige Seite");
    const scripted::SheetLayout vorher = scripted::sheetLayout();
    const bool gesehen = std::any_of(vorher.texts.begin(), vorher.texts.end(),
                                     [](const scripted::LaidOut& t) { return t.text == "vorige Seite"; });
    EXPECT_TRUE(gesehen);
    pxFgc(-1);
    pxRect(110, 280, 400, 320);
    const scripted::SheetLayout nachher = scripted::sheetLayout();
    EXPECT_TRUE(std::none_of(nachher.texts.begin(), nachher.texts.end(),
                             [](const scripted::LaidOut& t) { return t.text == "vorige Seite"; }));
    const std::vector<std::string> faults = scripted::layoutFaults(nachher);
    EXPECT_TRUE(std::any_of(faults.begin(), faults.end(), [](const std::string& f) {
        return f.find("field at") != std::string::npos && f.find("overlap") != std::string::npos;
    })) << ::testing::PrintToString(faults);
    Undefine_Prop_Sheet();
}

TEST_F(Sheets, ALabelOfAPageClearedAndDrawnAnewIsNotTakenForTheNewLabelsOverIt) {
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Probe", 4, 1);
    Activate_Prop_Sheet();
    // The first page's heading; the page is cleared and the next page writes its own heading a
    // little further right on the same line, so that most of the old heading's pixels are ink of
    // the new one.
    pxFgc(BLACK_CI);
    pxText(120, 200, "Fundamenttyp");
    pxFgc(-1);
    pxRect(110, 180, 480, 230);
    pxFgc(BLACK_CI);
    pxText(120 + layer::textWidth("Fu", 4096), 200, "Innere Tragfähigkeit nachweisen");
    const scripted::SheetLayout l = scripted::sheetLayout();
    EXPECT_TRUE(std::none_of(l.texts.begin(), l.texts.end(),
                             [](const scripted::LaidOut& t) { return t.text == "Fundamenttyp"; }));
    EXPECT_TRUE(faultsNaming("Innere").empty()) << ::testing::PrintToString(faultsNaming("Innere"));
    // Drawn over without clearing, the old heading still shows and the two overlap.
    pxText(120, 200, "Fundamenttyp");
    const auto beide = faultsNaming("Fundamenttyp");
    ASSERT_EQ(beide.size(), 1u) << ::testing::PrintToString(beide);
    EXPECT_NE(beide[0].find("overlap"), std::string::npos) << beide[0];
    Undefine_Prop_Sheet();
}

namespace {

// The centre of an element on the screen.
void centre(int handle, int* x, int* y) {
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(handle, &x1, &y1, &x2, &y2));
    *x = (x1 + x2) / 2;
    *y = (y1 + y2) / 2;
}

}  // namespace

// A button fires when the left button goes down and up on it; a press elsewhere that ends on it,
// or a press on it that ends elsewhere, fires nothing.
TEST_F(Sheets, AButtonFiresOnlyWhenPressAndReleaseAreBothOnIt) {
    struct Fall {
        const char* was;
        int druck;     // 0 the cancel button, 1 the confirm button, 2 the ground of the sheet, 3 none
        int los;       // 0 the cancel button, 1 the confirm button, 2 the ground of the sheet
        int erwartet;  // the code the sheet returns (9: nothing fired)
    };
    const Fall faelle[] = {
        {"press and release on confirm", 1, 1, 2},        {"press on the ground, release on confirm", 2, 1, 9},
        {"press on cancel, release on confirm", 0, 1, 9}, {"press on confirm, release on the ground", 1, 2, 9},
        {"a release without its press", 3, 1, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 10, 1);
        const int abbrechen = Add_Single_Button_to_PS(20, 150, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
        const int ok = Add_Single_Button_to_PS(250, 150, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        int px[3], py[3];
        centre(abbrechen, &px[0], &py[0]);
        centre(ok, &px[1], &py[1]);
        px[2] = 200;
        py[2] = 200;
        if (f.druck < 3) scripted::pushPress(px[f.druck], py[f.druck]);
        scripted::pushMove(px[f.los], py[f.los]);
        scripted::pushRelease(px[f.los], py[f.los]);
        nextSheetReturns(9);
        EXPECT_EQ(Edit_Prop_Sheet(), f.erwartet);
        if (f.erwartet != 9) {
            EXPECT_EQ(Edit_Prop_Sheet(), 9);
        }
        Undefine_Prop_Sheet();
    }
}

// Esc cancels a sheet: through its own code for the key, its close box, or else its cancel
// button (the cross); a sheet with none of them stays.
TEST_F(Sheets, EscCancelsTheSheetThroughItsCancelButtonWhenItHasNoBreakCode) {
    struct Fall {
        const char* was;
        int tasteCode, schliessCode;
        bool kreuz;
        int erwartet;
    };
    const Fall faelle[] = {
        {"own code for Esc", 77, 500, true, 77},
        {"close box", 0, 500, true, 500},
        {"cancel button", 0, 0, true, 3},
        {"none", 0, 0, false, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        Define_Prop_Sheet(100, 100, 400, 300, 1, 1, "Probe", 4, 1);
        if (f.tasteCode) Set_Keyboard_Break_ReturnCode(f.tasteCode);
        if (f.schliessCode) Set_Windows_Break_Button(f.schliessCode);
        if (f.kreuz) Add_Single_Button_to_PS(20, 150, 1, 3, 0, SYMBOLIC_BREAK_RASTER, 0);
        Add_Single_Button_to_PS(250, 150, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        key(KEY_ESC);
        if (f.erwartet == 9) nextSheetReturns(9);  // Esc left the sheet waiting
        EXPECT_EQ(Edit_Prop_Sheet(), f.erwartet);
        EXPECT_EQ(scripted::pending(), 0u);
        Undefine_Prop_Sheet();
    }
}

// Tab takes the field's text and moves on to the next field of the sheet (after the last, the
// first); a typed character then begins the edit there.
TEST_F(Sheets, TabTakesTheFieldAndMovesOnToTheNextField) {
    double a = 1, b = 2, c = 3;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
    Add_Float_to_PS(150, 50, &a, "%6.2f", 0);
    Add_Single_Button_to_PS(250, 150, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);  // a stop of its own
    Add_Float_to_PS(150, 80, &b, "%6.2f", 0);
    Add_Float_to_PS(150, 110, &c, "%6.2f", 0);
    Activate_Prop_Sheet();
    for (const char* t : {"7", "8", "9", "6"}) {
        key(t[0]);
        key(9);
        if (t[0] == '7' || t[0] == '6') key(9);  // on from the button (a key typed there is no entry)
    }
    nextSheetReturns(5);
    EXPECT_EQ(Edit_Prop_Sheet(), 5);
    EXPECT_DOUBLE_EQ(a, 6);  // the fourth went round to the first field
    EXPECT_DOUBLE_EQ(b, 8);
    EXPECT_DOUBLE_EQ(c, 9);
    Undefine_Prop_Sheet();
}

// "NO TITLE" is the marker of a sheet without a title: the sheet shows no title bar (its top row
// inside the frame has the sheet's ground, not the title bar's colour) and no text.  Before, the
// marker stood in the title bar as its caption.
TEST_F(Sheets, TheMarkerForNoTitleShowsNone) {
    for (const char* titel : {"NO TITLE", "Probe"}) {
        SCOPED_TRACE(titel);
        Define_Prop_Sheet(100, 100, 400, 200, 1, 1, titel, 4, 1);
        Add_Single_Button_to_PS(250, 60, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        const scripted::SheetLayout l = scripted::sheetLayout();
        const bool ohne = std::string(titel) == "NO TITLE";
        EXPECT_EQ(l.title, ohne ? "" : titel);
        for (const scripted::LaidOut& t : l.texts) EXPECT_EQ(t.text.find("TITLE"), std::string::npos);
        EXPECT_EQ(scripted::pixelRGB(250, 110) == scripted::pixelRGB(250, 150), ohne) << "the title bar";
        Undefine_Prop_Sheet();
    }
}

// Enter is the tick button wherever the focus is: the value typed into a field of the sheet is
// taken and the sheet confirms, whether the field reports a code of its own (the program handles
// it and waits again) or not.  A value refused, or a message box the program showed meanwhile,
// keeps the sheet open.  Before, Enter only ended the edit and the sheet went on waiting.
TEST_F(Sheets, EnterTakesTheTypedValueAndConfirmsTheSheet) {
    struct Fall {
        const char* was;
        const char* getippt;
        int feldCode;  // the field's own code (0: none)
        bool meldung;  // the program shows a message box after the field's code
        int erstes;    // what the first wait returns
        int zweites;   // ... and the next one (0: not asked)
        double wert;
    };
    const Fall faelle[] = {
        {"no code", "1,80", 0, false, 4, 0, 1.8},
        {"own code", "1,80", 7, false, 7, 4, 1.8},
        {"own code, then a message", "1,80", 7, true, 7, 5, 1.8},
        {"refused", "9x", 0, false, 5, 0, 1.5},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        double a = 1.5, b = 2.0;
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
        const int feld = Add_Float_to_PS(150, 50, &a, "%6.2f", f.feldCode);
        Add_Float_to_PS(150, 80, &b, "%6.2f", 0);
        Add_Single_Button_to_PS(250, 150, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        clickElement(feld);
        for (const char* c = f.getippt; *c; ++c) key(*c);
        key(KEY_ENTER);
        if (f.erstes == 5) nextSheetReturns(5);  // the sheet went on waiting
        EXPECT_EQ(Edit_Prop_Sheet(), f.erstes);
        if (f.zweites) {
            if (f.meldung) {
                Init_Message("Hinweis");
                Fill_Message("Der Wert wurde angepasst.");
                Draw_Message();
            }
            if (f.zweites == 5) nextSheetReturns(5);
            EXPECT_EQ(Edit_Prop_Sheet(), f.zweites);
        }
        EXPECT_DOUBLE_EQ(a, f.wert);
        EXPECT_DOUBLE_EQ(b, 2.0);
        Undefine_Prop_Sheet();
    }
}

// Short_Edit_Float, the edit of a field of a view area: Enter takes the value, ends the walk over
// the fields (result 0) and confirms the sheet at its next wait; Tab takes it and goes on
// (result 1) without confirming.
TEST_F(Sheets, AnAreaFieldsEditEndedByEnterConfirmsAndByTabGoesOn) {
    for (const int ende : {KEY_ENTER, KEY_TAB}) {
        SCOPED_TRACE(ende);
        double v = 1.5;
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
        Add_Single_Button_to_PS(250, 150, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        for (const char c : std::string("1,80")) key(c);
        key(ende);
        EXPECT_EQ(Short_Edit_Float(150, 150, "%6.2f", &v), ende == KEY_ENTER ? 0 : 1);
        EXPECT_DOUBLE_EQ(v, 1.8);
        if (ende == KEY_TAB) nextSheetReturns(5);
        EXPECT_EQ(Edit_Prop_Sheet(), ende == KEY_ENTER ? 4 : 5);
        Undefine_Prop_Sheet();
    }
}

// Shift-Tab takes the field and goes back to the control before it, round from the first to the
// last, passing the button as a stop of its own.  Before, Shift-Tab was no key of the edit: the
// next digit went on into the same field.
TEST_F(Sheets, ShiftTabTakesTheFieldAndGoesBackToTheOneBefore) {
    double a = 1, b = 2, c = 3;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
    Add_Float_to_PS(150, 50, &a, "%6.2f", 0);
    Add_Single_Button_to_PS(250, 150, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
    Add_Float_to_PS(150, 80, &b, "%6.2f", 0);
    Add_Float_to_PS(150, 110, &c, "%6.2f", 0);
    Activate_Prop_Sheet();
    key('7');  // the first field
    key(KEY_BACKTAB);
    key('8');  // round to the last one
    key(KEY_BACKTAB);
    key('9');
    key(KEY_BACKTAB);
    key(KEY_BACKTAB);  // from the button back to the first field
    key('6');
    key(KEY_ENTER);  // takes the value and confirms the sheet: the tick button's code
    EXPECT_EQ(Edit_Prop_Sheet(), 4);
    EXPECT_DOUBLE_EQ(a, 6);
    EXPECT_DOUBLE_EQ(b, 9);
    EXPECT_DOUBLE_EQ(c, 8);
    Undefine_Prop_Sheet();
}

// The cells of a table: a click chooses the cell under the mouse and the table stays where it
// is; typed text goes into that cell; Tab goes on cell by cell along the row and on to the next
// row, Shift-Tab back, and past the last cell on to the sheet's next control.  What the table
// shows is compared with a table of the values expected.  Before, the click scrolled the table so
// that the clicked row stood at its top (its numbers no longer beside their rows), and Tab
// passed the table by.
TEST_F(Sheets, TableCellsAreChosenByClickAndTabAndTakeTheTypedValue) {
    Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Tabelle", 20, 1);
    Add_Tabel_to_PS(0, 3, 3);
    const int a = Add_Doub_Column_to_Tabel(60, 40, "%5.1f", 5, 0, 1);
    const int b = Add_Doub_Column_to_Tabel(120, 40, "%5.1f", 5, 0, 1);
    Add_Count_Column_to_Tabel(2);
    const double a0[] = {1, 2}, b0[] = {5, 6};
    Fill_Doub_Column_of_Tabel(a, a0, 2);
    Fill_Doub_Column_of_Tabel(b, b0, 2);
    const int ok = Add_Single_Button_to_PS(300, 300, 1, 9, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(b, &x1, &y1, &x2, &y2));
    const int lh = (y2 - y1 + 1) / 3;
    click((x1 + x2) / 2, y1 + lh + lh / 2);  // column b, row 2
    type("7");                               // b = {5, 7}
    key(KEY_TAB);                            // row 3 of column a
    key('3');
    key(KEY_BACKTAB);  // a = {1, 2, 3}; back to b, row 2
    key('8');
    key(KEY_TAB);  // b = {5, 8}; on to a, row 3 (the edit goes on in the cell Tab came to)
    key(KEY_TAB);  // b, row 3
    key(KEY_TAB);  // past the last cell: the tick button
    key(' ');
    int code = 0;
    for (int k = 0; k < 20 && code != 9; ++k) code = Edit_Prop_Sheet();
    EXPECT_EQ(code, 9);
    double va[4] = {}, vb[4] = {};
    ASSERT_EQ(Get_Doub_Column_of_Tabel(a, va, 4), 3);
    ASSERT_EQ(Get_Doub_Column_of_Tabel(b, vb, 4), 2);
    EXPECT_DOUBLE_EQ(va[0], 1);
    EXPECT_DOUBLE_EQ(va[1], 2);
    EXPECT_DOUBLE_EQ(va[2], 3);
    EXPECT_DOUBLE_EQ(vb[0], 5);
    EXPECT_DOUBLE_EQ(vb[1], 8);
    // The table as shown: row by row from its first, beside a table that holds just the values
    // expected (the focus is on the tick button now, so no cell shows a focus frame).
    Add_Tabel_to_PS(0, 3, 3);
    const int ra = Add_Doub_Column_to_Tabel(260, 40, "%5.1f", 5, 0, 1);
    const int rb = Add_Doub_Column_to_Tabel(320, 40, "%5.1f", 5, 0, 1);
    const double ea[] = {1, 2, 3}, eb[] = {5, 8};
    Fill_Doub_Column_of_Tabel(ra, ea, 3);
    Fill_Doub_Column_of_Tabel(rb, eb, 2);
    int ax1, ay1, ax2, ay2, rx1, ry1, rx2, ry2;
    ASSERT_TRUE(scripted::elementFrame(a, &ax1, &ay1, &ax2, &ay2));
    ASSERT_TRUE(scripted::elementFrame(ra, &rx1, &ry1, &rx2, &ry2));
    int differ = 0;
    for (int y = ay1; y <= y2; ++y)
        for (int x = ax1; x <= x2; ++x)
            differ += scripted::pixel(x, y) != scripted::pixel(rx1 + x - ax1, ry1 + y - ay1);
    EXPECT_EQ(differ, 0);
    (void)ok;
    (void)rb;
    Undefine_Prop_Sheet();
}

// Enter confirms a sheet by its tick button (or by its only button) where the sheet sets no code
// of its own for the key; before, Enter did nothing on such sheets.  A sheet with its own code for
// Enter keeps it; one with two buttons and no tick leaves Enter alone.
TEST_F(Sheets, EnterConfirmsTheSheetByItsTickButton) {
    struct Fall {
        const char* name;
        int okCode;
        bool tick, second;
        int erwartet;
    };
    const Fall faelle[] = {
        {"tick", 0, true, true, 2},
        {"own code", 7, true, true, 7},
        {"only button", 0, false, false, 1},
        {"two buttons, no tick", 0, false, true, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 10, 1);
        Add_Single_Button_to_PS(20, 150, 100, 22, 1, 1, "Weiter", BLACK_CI, BUTTON_CI);
        if (f.second) Add_Single_Button_to_PS(130, 150, 1, 5, 0, SYMBOLIC_BREAK_RASTER, 0);
        if (f.tick) Add_Single_Button_to_PS(250, 150, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
        if (f.okCode) Set_Windows_OK_Button(f.okCode);
        Activate_Prop_Sheet();
        key(KEY_ENTER);
        nextSheetReturns(9);
        EXPECT_EQ(Edit_Prop_Sheet(), f.erwartet);
        Undefine_Prop_Sheet();
        while (scripted::pending()) Quick_Check_Prop_Sheet();
    }
}

// Tab walks every control in the order the sheet was built (tabs, check box, radio buttons, the
// field, the help, cancel and tick buttons) and round again; the control with the focus shows a
// dotted black frame, which goes when the focus goes on.  Space presses what has the focus: it
// ticks the box, chooses the radio button, changes the tab, and on the tick button confirms.  F1
// opens the sheet's help.  Before, Tab went from field to field only, and F1 did nothing.
TEST_F(Sheets, TabWalksEveryControlWithAVisibleFocusAndSpacePressesIt) {
    int box = 0, wahl = 1;
    double wert = 2;
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Probe", 20, 1);
    Add_Register_to_PS(10, 30, 390, 200, 50);
    const int reiter1 = Add_Member_to_Register(10, 90, 11);
    const int reiter2 = Add_Member_to_Register(92, 170, 12);
    const int kasten = Add_Logical_Button_to_PS(20, 70, 1, 0, &box, CHECKBOX_LAYOUT);
    const int radio1 = Add_Alternativ_Button_to_PS(20, 100, 1, 0, 1, 1, 0, RADIO_BUTTON_LAYOUT, &wahl);
    const int radio2 = Add_Alternativ_Button_to_PS(20, 120, 1, 0, 1, 2, 0, RADIO_BUTTON_LAYOUT, &wahl);
    Set_Alternativ_Button_Text_PS(radio1, "eins");
    Set_Alternativ_Button_Text_PS(radio2, "zwei");
    const int feld = Add_Float_to_PS(150, 100, &wert, "%6.2f", 0);
    const int hilfe = Add_Help_to_PS(20, 250, 1, 0, 0, "Probehilfe");
    const int abbruch = Add_Single_Button_to_PS(150, 250, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    const int ok = Add_Single_Button_to_PS(300, 250, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Activate_Prop_Sheet();
    // The pixel of each control where its focus frame runs.
    auto rahmen = [](int handle) {
        int x1, y1, x2, y2;
        scripted::elementFrame(handle, &x1, &y1, &x2, &y2);
        if (handle == 0) return -1;
        return x2 - x1 <= 13 ? scripted::pixel(x1 - 2, y1 - 2) : scripted::pixel(x1 + 3, y1 + 3);
    };
    auto rahmenText = [](int handle) {
        int x1, y1, x2, y2;
        scripted::elementFrame(handle, &x1, &y1, &x2, &y2);
        return scripted::pixel(x1 + 15, y1);
    };
    const std::vector<int> reihe = {reiter1, reiter2, kasten, radio1, radio2, feld, hilfe, abbruch, ok, reiter1};
    std::vector<int> gesehen;
    for (int schritt = 0; schritt < static_cast<int>(reihe.size()); ++schritt) {
        key(9);
        EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
        int mit = 0;
        for (std::size_t k = 0; k + 1 < reihe.size(); ++k) {  // each control once
            const int h = reihe[k];
            const bool radio = h == radio1 || h == radio2;
            const int p = h == feld ? -2 : radio ? rahmenText(h) : rahmen(h);
            if (p == BLACK_CI) ++mit, gesehen.push_back(h);
        }
        EXPECT_LE(mit, 1) << "one focus at a time, step " << schritt;
    }
    // The field shows its focus by its own frame; every other stop shows the dotted frame.
    std::vector<int> erwartet;
    for (int h : reihe)
        if (h != feld) erwartet.push_back(h);
    EXPECT_EQ(gesehen, erwartet);

    // The focus on tab 1: Space on to the box, then on each radio button and the second tab.
    key(9);  // tab 2
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 12);
    EXPECT_EQ(Inquire_Selected_Register_Member(), reiter2);
    key(9);  // the box
    key(' ');
    key(9);  // "eins"
    key(9);  // "zwei"
    key(' ');
    nextSheetReturns(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_EQ(box, 1);
    EXPECT_EQ(wahl, 2);
    // F1: the help of the sheet.
    key(0x13B);
    nextSheetReturns(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    ASSERT_FALSE(scripted::helpKeys().empty());
    EXPECT_EQ(scripted::helpKeys().back(), "Probehilfe");
    // On to the tick button (field, help, cancel, tick): Space confirms.
    for (int i = 0; i < 4; ++i) key(9);
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 2);
    Undefine_Prop_Sheet();
}

// The wheel scrolls the scrollable area under the mouse (three lines of the sheet font a notch),
// within its content; elsewhere it does nothing.
TEST_F(Sheets, TheWheelScrollsTheAreaUnderTheMouse) {
    static int gezeichnetY;
    gezeichnetY = -1;
    Define_Prop_Sheet(0, 0, 400, 300, 1, 0, "", 10, 1);
    const int area = Add_Scrollable_Area_to_PS(
        10, 30, 209, 129, 1, 0, 10, 10, [](int, int, int sy, int, int, int, int, void*) { gezeichnetY = sy; }, nullptr,
        1);
    Resize_Origin_of_Scrollable_Area_PS(area, 200, 500);
    Activate_Prop_Sheet();
    const int zeile = 3 * layer::fontHeight(4096);
    struct Schritt {
        int x, y, raste, erwartet;
    };
    const Schritt schritte[] = {
        {100, 80, -1, zeile},      // down a notch
        {100, 80, -2, 3 * zeile},  // two more
        {300, 80, -1, 3 * zeile},  // beside the area: nothing
        {100, 80, 1, 2 * zeile},   // up again
        {100, 80, -100, 400},      // to the end of the content (500, view 100)
        {100, 80, 100, 0},
    };
    for (const Schritt& s : schritte) {
        move(s.x, s.y);
        scripted::pushWheel(s.raste);
        nextSheetReturns(9);
        EXPECT_EQ(Edit_Prop_Sheet(), 9);
        int x = -1, y = -1;
        Inquire_Scrollable_Area_PS(area, &x, &y);
        EXPECT_EQ(y, s.erwartet) << s.raste << " at " << s.x;
    }
    EXPECT_EQ(gezeichnetY, 0);  // the area was drawn at its new place
    Undefine_Prop_Sheet();
}

// The hover text of a button shows when the mouse rests on it (idle ticks of the window), below
// the mouse, one line per line of the text, and goes when the mouse moves off.
TEST_F(Sheets, TheHoverTextOfAButtonShowsWhileTheMouseRestsOnIt) {
    struct Blick {
        bool gezeigt = false;  // both lines of the text were to be seen during the wait
    };
    static Blick blick;
    blick = Blick{};
    Define_Prop_Sheet(100, 100, 500, 400, 1, 0, "Probe", 4, 1);
    const int knopf = Add_Single_Button_to_PS(30, 60, 1, 4, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(knopf, "Lastfall\numschalten");
    Activate_Prop_Sheet();
    int x, y;
    centre(knopf, &x, &y);
    const std::uint32_t vorher = scripted::pixelRGB(x + 4, y + 26);
    Define_Call_Allways_Function([] {
        int zeilen = 0;
        for (const layer::DrawnText& t : layer::drawnTexts())
            if (bool cut = false; (t.text == "Lastfall" || t.text == "umschalten") && layer::textStillShown(t, &cut))
                ++zeilen;
        blick.gezeigt = blick.gezeigt || zeilen == 2;
    });
    Activate_Call_Allways_Function(1);
    move(x, y);
    tick(3);  // not long enough yet
    nextSheetReturns(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_FALSE(blick.gezeigt);
    move(x, y);
    tick(12);
    nextSheetReturns(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 9);
    EXPECT_TRUE(blick.gezeigt);
    // Gone again with the answer of the sheet: the screen under it is as it was.
    EXPECT_EQ(scripted::pixelRGB(x + 4, y + 26), vorher);
    Activate_Call_Allways_Function(0);
    Undefine_Prop_Sheet();
}

// A field of whole numbers names whole numbers in its refusal.
TEST_F(Sheets, AWholeNumberFieldRefusesWithWholeNumbersAsItsExample) {
    struct Fall {
        const char* format;
        const char* beispiel;
    };
    for (const Fall& f : {Fall{"%3.0f", "\"x\" ist keine Zahl (z.B. 25 oder -3)."},
                          Fall{"%6.2f", "\"x\" ist keine Zahl (z.B. 2,5 oder -0.75)."}}) {
        double wert = 4;
        Define_Prop_Sheet(100, 100, 500, 300, 1, 0, "Probe", 4, 1);
        Add_Float_to_PS(200, 50, &wert, f.format, 5, 1);
        Activate_Prop_Sheet();
        testing::internal::CaptureStderr();
        type("x");
        nextSheetReturns(9);
        EXPECT_EQ(Edit_Prop_Sheet(), 9);
        testing::internal::GetCapturedStderr();
        ASSERT_FALSE(messages().empty());
        ASSERT_GE(messages().back().lines.size(), 2u);
        EXPECT_EQ(messages().back().lines[1], f.beispiel) << f.format;
        EXPECT_DOUBLE_EQ(wert, 4);
        Undefine_Prop_Sheet();
    }
}

// A field of another page is hidden under what this page drew at its place: colouring it (the
// input checks mark every field) leaves the screen alone; hiding a field that was shown clears its
// place.
TEST_F(Sheets, AHiddenFieldLeavesWhatLiesOverItsPlace) {
    double wert = 1;
    Define_Prop_Sheet(100, 100, 400, 300, 1, 0, "Probe", 4, 1);
    const int feld = Add_Float_to_PS(50, 60, &wert, "%6.2f", 0, 1);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(feld, &x1, &y1, &x2, &y2));
    const int mx = (x1 + x2) / 2, my = (y1 + y2) / 2;
    Change_Activity_PS(feld, 0);
    EXPECT_EQ(scripted::pixel(mx, my), GetGSUColor(-1)) << "hidden: its place cleared";
    pxFgc(GREEN_CI);
    pxRect(x1 - 5, y1 - 5, x2 + 5, y2 + 5);  // this page's picture over the place
    Set_Float_Button_Color(feld, RED_CI);
    Change_Activity_PS(feld, 0);
    EXPECT_EQ(scripted::pixel(mx, my), GREEN_CI);
    EXPECT_EQ(scripted::pixel(x1, y1), GREEN_CI);
    Undefine_Prop_Sheet();
}
