// Scrollable view areas driven by scripted events on a sheet: the area table, content sizes,
// scrolling, drawing of every item kind, clicks, buttons, field edits, drop-downs and tips.
#include "dialog/isva.h"

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dialog/ienv.h"
#include "platform/scripted.h"
#include "platform/tasten.h"
#include "tests/support/scriptedplatform.h"

namespace {

// A 24-bit bitmap file of w x h pixels of one colour.
std::string writeBmp(const std::string& file, int w, int h, unsigned rgb) {
    const int row = (w * 3 + 3) / 4 * 4;
    std::string bmp(static_cast<size_t>(54 + row * h), '\0');
    auto put32 = [&](int at, int v) { std::memcpy(&bmp[static_cast<size_t>(at)], &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<int>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const size_t at = static_cast<size_t>(54 + y * row + x * 3);
            bmp[at] = static_cast<char>(rgb & 0xFF);
            bmp[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            bmp[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
        }
    EXPECT_TRUE(talp::test::writeFile(file, bmp));
    return file;
}

// A sheet at (100, 100) with one area of view (20, 40) to (403, 323) in sheet coordinates, i.e.
// (120, 140) to (503, 423) on the screen (both sliders).
class Sva : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "Test", 40, 1);
        Activate_Prop_Sheet();
        index = SVA_Create(20, 40, 420, 340, 1, 1);
        ASSERT_EQ(index, 0);
    }
    void refresh() { SVA_Refresh(index); }
    // Presses the left button at a screen pixel (the release stays queued) and runs the event.
    int clickAt(int x, int y) {
        click(x, y);
        Get_Mouse_Event();
        return SVA_Event(index);
    }
    int count(int x1, int y1, int x2, int y2, int ci) const {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += scripted::pixel(x, y) == ci;
        return n;
    }
    std::string snapshot(const std::string& name) {
        const std::string path = tempDir() + "/" + name + ".png";
        EXPECT_TRUE(scripted::savePng(path, 120, 140, 503, 423));
        EXPECT_GT(std::filesystem::file_size(path), 100u);
        return path;
    }
    static constexpr int L = 120, T = 140;  // screen origin of the content at scroll 0
    int index = -1;
};

// The sheet's Tab reaches the check boxes and radio buttons of a page's area, one after the other
// and then on to the sheet's tick button; the one with the focus wears a dotted frame; Space ticks
// the box or chooses the button, and the sheet's wait returns 0 for the page to be built anew.
// Before, Tab passed over the area: a page of check boxes (the settings page "Ausgabe") showed no
// focus at all.
TEST_F(Sva, TabWalksTheAreasBoxesAndSpaceTicksThem) {
    int a = 0, b = 1, r = 1, aktiv = 1;
    const int ok = Add_Single_Button_to_PS(500, 450, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    auto fuellen = [&] {
        SVA_Clear(index);
        SVA_AddCheckBox(index, 40, 30, "erste", 4096, BLACK_CI, &a, &aktiv);
        SVA_AddText(index, 40, 50, "nur Text", 4096, BLACK_CI, 0);
        SVA_AddCheckBox(index, 40, 70, "zweite", 4096, BLACK_CI, &b, &aktiv);
        SVA_AddRadio(index, 40, 90, "eins", 4096, BLACK_CI, 1, &r, &aktiv);
        SVA_AddRadio(index, 40, 110, "zwei", 4096, BLACK_CI, 2, &r, &aktiv);
        refresh();
    };
    fuellen();
    // The dotted frame of the control at content baseline y: its left edge at x 40 - 22.
    auto rahmen = [&](int y) { return count(L + 40 - 22, T + y - 12, L + 40 - 22, T + y + 4, BLACK_CI) > 4; };
    const int ys[] = {30, 70, 90, 110};
    for (int schritt = 0; schritt < 4; ++schritt) {
        key(9);
        EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(rahmen(ys[k]), k == schritt) << "step " << schritt << ", control " << k;
    }
    // On from the last radio button: the tick button; the area shows no focus any more.
    key(9);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    for (int y : ys) EXPECT_FALSE(rahmen(y));
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(ok, &x1, &y1, &x2, &y2));
    EXPECT_EQ(scripted::pixel(x1 + 3, y1 + 3), BLACK_CI);
    // Round again into the area: Space ticks "erste", Tab, Space takes "zweite" off, and on the
    // radio button "zwei" Space chooses it.
    key(9);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    fuellen();
    EXPECT_EQ(a, 1);
    EXPECT_TRUE(rahmen(30)) << "the focus stays where it was when the page is built anew";
    key(9);
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    fuellen();
    EXPECT_EQ(b, 0);
    key(9);
    key(9);
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(r, 2);
}

// A page of four controls in the area (check box, number field, text field, radio button) and
// the sheet's tick button.
struct VierSteuerungen {
    int a = 0, r = 1, aktiv = 1;
    double zahl = 1.5;
    char text[8] = "alt";
    int ok = 0;
    explicit VierSteuerungen(int index) {
        ok = Add_Single_Button_to_PS(500, 450, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
        SVA_AddCheckBox(index, 40, 30, "erste", 4096, BLACK_CI, &a, &aktiv);
        SVA_AddFloatField(index, 40, 60, &zahl, "%6.2f", 4096, BLACK_CI, &aktiv);
        SVA_AddTextField(index, 40, 90, text, 4096, BLACK_CI, &aktiv);
        SVA_SetTextFieldCapacity(index, 7);
        SVA_AddRadio(index, 40, 120, "zwei", 4096, BLACK_CI, 2, &r, &aktiv);
    }
};

// Tab in a page's area reaches its number and text fields too, in the order the page added its
// controls, and the edit of the field it comes to begins there (the keys come as in the window);
// Tab in the edit takes the value and goes on, past the area's last control to the sheet's tick
// button.  Each edit returns 0 from the sheet's wait first, so that the page is built anew before
// the next field is edited.  Before, Tab passed from the check box over both fields to the radio
// button.
TEST_F(Sva, TabReachesTheAreasNumberAndTextFields) {
    VierSteuerungen v(index);
    refresh();
    key(9);  // the check box
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 0);
    // Tab to the number field: its edit takes the keys typed, Tab ends it.
    key(9);
    for (char c : std::string("7,25")) key(c);
    key(9);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), 0) << "the page is to be built anew";
    EXPECT_DOUBLE_EQ(v.zahl, 7.25);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 2) << "the text field";
    // The text field's edit waits for the sheet's next wait.
    for (char c : std::string("neu")) key(c);
    key(9);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_STREQ(v.text, "neu");
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 3) << "on to the radio button";
    EXPECT_EQ(scripted::pending(), 0u);
    key(' ');
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(v.r, 2);
    // On from the radio button: the tick button.
    key(9);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, -1);
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(v.ok, &x1, &y1, &x2, &y2));
    EXPECT_EQ(scripted::pixel(x1 + 3, y1 + 3), BLACK_CI);
    EXPECT_DOUBLE_EQ(v.zahl, 7.25);
}

// Shift-Tab walks the same way back: from the sheet's tick button into the area at its last
// control, back over the text and number fields (each edit taken with Shift-Tab goes on in the
// control before it) and past the area's first control out to the sheet again.  Before, Shift-Tab
// was taken for Tab and the focus went forward.
TEST_F(Sva, ShiftTabWalksTheAreasControlsBackwards) {
    VierSteuerungen v(index);
    refresh();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(v.ok, &x1, &y1, &x2, &y2));
    key(KEY_BACKTAB);  // nothing had the focus: the sheet's last control
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(scripted::pixel(x1 + 3, y1 + 3), BLACK_CI);
    key(KEY_BACKTAB);
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 3) << "the radio button, the area's last control";
    EXPECT_NE(scripted::pixel(x1 + 3, y1 + 3), BLACK_CI);
    key(KEY_BACKTAB);  // the text field: its edit waits
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 2);
    for (char c : std::string("neu")) key(c);
    key(KEY_BACKTAB);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_STREQ(v.text, "neu");
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 1) << "back to the number field";
    for (char c : std::string("7,25")) key(c);
    key(KEY_BACKTAB);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_DOUBLE_EQ(v.zahl, 7.25);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, 0) << "back to the check box";
    key(KEY_BACKTAB);  // before the area's first control: out to the sheet, round to its last
    EXPECT_EQ(Quick_Check_Prop_Sheet(), -1);
    EXPECT_EQ(SVA_GetArea(index)->keyFocus, -1);
    EXPECT_EQ(scripted::pixel(x1 + 3, y1 + 3), BLACK_CI);
    EXPECT_EQ(v.a, 0);
    EXPECT_EQ(v.r, 1);
}

TEST_F(Sva, AreaTableLimitAndSliderAllowance) {
    const Scrollable_View_Area* a = SVA_GetArea(index);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->x2, 403);
    EXPECT_EQ(a->y2, 323);
    EXPECT_EQ(a->active, 1);
    EXPECT_EQ(a->frame, 1);
    EXPECT_EQ(SVA_GetBackColor(index), Nearest_Color_Index(255, 251, 240));
    for (int i = 1; i < kSvaMaxAreas; ++i) EXPECT_EQ(SVA_Create(0, 0, 50, 50, 0, 0), i);
    testing::internal::CaptureStdout();
    EXPECT_EQ(SVA_Create(0, 0, 50, 50, 0, 0), -1);
    EXPECT_EQ(SVA_Reserve(), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "maximale Anzahl Scrollable_View_Areas erreicht\n"
              "maximale Anzahl Scrollable_View_Areas erreicht\n");
    SVA_Delete(3);
    EXPECT_EQ(SVA_GetArea(3), nullptr);
    EXPECT_EQ(SVA_GetBackColor(3), -1);
    EXPECT_EQ(SVA_Create(0, 0, 50, 50, 0, 0), 3);
    // Every call on a bad index is a no-op.
    SVA_AddText(-1, 0, 0, "x", 4096, 0, 0);
    SVA_AddText(20, 0, 0, "x", 4096, 0, 0);
    EXPECT_EQ(SVA_Event(25), 0);
    int w = 7;
    SVA_GetViewSize(-1, &w, nullptr);
    EXPECT_EQ(w, 7);
    SVA_DeleteAll();
    EXPECT_EQ(SVA_Create(0, 0, 50, 50, 0, 0), 0);
}

TEST_F(Sva, ReservedSlotKeepsItsFlags) {
    const int r = SVA_Reserve();
    ASSERT_EQ(r, 1);
    EXPECT_EQ(SVA_GetArea(r)->area, kSvaReserved);
    EXPECT_EQ(SVA_GetArea(r)->active, 0);
    SVA_SetStopOnKey(r, 1);
    SVA_CreateReserved(r, 10, 10, 200, 100, 1, 0);
    EXPECT_EQ(SVA_GetArea(r)->active, 1);
    EXPECT_EQ(SVA_GetArea(r)->stopOnKey, 1);
    EXPECT_EQ(SVA_GetArea(r)->y2, 83);
    EXPECT_NE(SVA_GetArea(r)->area, kSvaReserved);
}

TEST_F(Sva, ContentSizeByKind) {
    const int w = Env_TextWidthFont("Breite", 4096);
    SVA_AddText(index, 200, 30, "Breite", 4096, 0, 1);
    EXPECT_EQ(SVA_GetArea(index)->last->x1, 200 - w);
    int cw = 0, ch = 0;
    SVA_GetContentSize(index, &cw, &ch);
    EXPECT_EQ(cw, 210);
    EXPECT_EQ(ch, 40);
    struct Case {
        void (*add)(int);
        int w, h;
    } cases[] = {
        {[](int i) { SVA_AddLine(i, 300, 500, 250, 20, 0); }, 310, 510},
        {[](int i) { SVA_AddRect(i, 320, 10, 600, 520, 0); }, 600, 520},
        {[](int i) { SVA_AddClickArea(i, 0, 530, 610, 900, 1, nullptr); }, 620, 540},
        {[](int i) { SVA_AddMark(i, 4); }, 620, 540},
        {[](int i) { SVA_AddTextList(i, 600, 600, "x.bmp", 40, 20, 3, 0, nullptr, nullptr); }, 671, 636},
    };
    for (const Case& c : cases) {
        c.add(index);
        SVA_GetContentSize(index, &cw, &ch);
        EXPECT_EQ(cw, c.w);
        EXPECT_EQ(ch, c.h);
    }
    // Style bits: shadow wins over light shadow, both over bold.
    SVA_AddText(index, 0, 0, "a", 4096 | 0x10000 | 0x40000, 0, 0);
    EXPECT_EQ(SVA_GetArea(index)->last->x2, 3);
    SVA_AddText(index, 0, 0, "a", 4096 | 0x20000 | 0x40000 | 0x10000, 0, 0);
    EXPECT_EQ(SVA_GetArea(index)->last->x2, 2);
    EXPECT_EQ(SVA_GetArea(index)->last->font, 4096);
}

TEST_F(Sva, ItemsHoldPointersAndBoundedTexts) {
    static_assert(sizeof(SVA_Item::word) == sizeof(void*));
    static_assert(sizeof(SVA_Item::data) == sizeof(void*));
    double value = 3.25;
    SVA_AddFloatField(index, 40, 40, &value, "%8.3f", 4096, 0, nullptr);
    const SVA_Item* it = SVA_GetArea(index)->last;
    EXPECT_EQ(it->aux, 8);   // length of the format applied to 0.0
    EXPECT_EQ(it->font, 0);  // 0x1000 taken off
    // A value whose printed text is longer than the field is cut, never written past a buffer.
    value = 1e300;
    SVA_DrawArea(0, 0, 0, L, T, 503, 423, const_cast<Scrollable_View_Area*>(SVA_GetArea(index)));
    // Pointer-sized click values reach a pointer-sized target unchanged.
    static int anchor;
    intptr_t target = 0;
    SVA_AddClickAreaPtr(index, 200, 200, 260, 260, reinterpret_cast<intptr_t>(&anchor), &target);
    refresh();
    EXPECT_EQ(clickAt(L + 230, T + 230), 1);
    EXPECT_EQ(target, reinterpret_cast<intptr_t>(&anchor));
    // List entries are the area's own copies.
    char name[8] = "erst";
    SVA_StrLstEntry entries[5] = {{1, name}, {2, "b"}, {3, "c"}, {4, "d"}, {5, "e"}};
    int selected = 7;
    SVA_AddStrLst(index, 40, 100, entries, 4096, 10, 5, &selected, nullptr);
    EXPECT_EQ(selected, 0);
    std::strcpy(name, "neu");
    EXPECT_EQ(SVA_GetArea(index)->last->entries[0].second, "erst");
    char buffer[13] = "zwoelf Zeich";
    SVA_AddTextField(index, 40, 140, buffer, 4096, 0, nullptr);
    SVA_SetTextFieldMax(index, 40);
    EXPECT_EQ(SVA_GetArea(index)->last->y2, 12);
    SVA_SetTextFieldMax(index, 5);
    EXPECT_EQ(SVA_GetArea(index)->last->y2, 5);
}

TEST_F(Sva, ScrollingMaths) {
    SVA_AddRect(index, 0, 0, 683, 583, 0);  // ranges 300 and 300
    refresh();
    SVA_SetScrollFraction(index, 2.0, -1.0);
    EXPECT_EQ(SVA_GetArea(index)->scrollX, 300);
    EXPECT_EQ(SVA_GetArea(index)->scrollY, 0);
    SVA_SetScrollFraction(index, 0.5, 0.25);
    EXPECT_EQ(SVA_GetArea(index)->scrollY, 75);
    double fx = 0, fy = 0;
    SVA_GetScrollFraction(index, &fx, &fy);
    EXPECT_DOUBLE_EQ(fx, 0.5);
    EXPECT_DOUBLE_EQ(fy, 0.25);
    SVA_SetScrollFraction(index, 0, 0);
    refresh();
    Set_Scrollable_Area_PS(SVA_GetArea(index)->area, 20, 0);
    int dx = -50, dy = 1000;
    SVA_ScrollBy(index, &dx, &dy);
    EXPECT_EQ(SVA_GetArea(index)->scrollX, 0);
    EXPECT_EQ(dx, -20);
    EXPECT_EQ(dy, 300);
    // An area without a horizontal slider keeps its x.
    const int other = SVA_Create(0, 0, 100, 100, 0, 1);
    SVA_AddRect(other, 0, 0, 500, 500, 0);
    SVA_SetScrollFraction(other, 1.0, 1.0);
    EXPECT_EQ(SVA_GetArea(other)->scrollX, 0);
    dx = 40;
    SVA_ScrollBy(other, &dx, nullptr);
    EXPECT_EQ(dx, 40);
    // Into view: already visible does nothing; else 10 steps to the target.
    SVA_SetScrollFraction(index, 0, 0);
    refresh();
    const long long before = GSUTickMs();
    scripted::setClock(0, 0);
    SVA_ScrollIntoView(index, 10, 10, 50, 50);
    EXPECT_EQ(GSUTickMs(), 0);
    SVA_ScrollIntoView(index, 500, 400, 600, 450);
    EXPECT_EQ(GSUTickMs(), 300);
    EXPECT_EQ(SVA_GetArea(index)->scrollX, 600 - 383);
    EXPECT_EQ(SVA_GetArea(index)->scrollY, 450 - 283);
    (void)before;
    // Clear keeps the position; a smaller content is clamped by the library.
    SVA_Clear(index);
    SVA_AddRect(index, 0, 0, 433, 333, 0);
    refresh();
    // The library counts both view edges: its range is 433 - 384.
    EXPECT_EQ(SVA_GetArea(index)->scrollX, 49);
    EXPECT_EQ(SVA_GetArea(index)->scrollY, 49);
}

TEST_F(Sva, CutToMark) {
    SVA_AddText(index, 0, 10, "a", 4096, 0, 0);
    SVA_AddMark(index, 1);
    SVA_AddText(index, 0, 20, "b", 4096, 0, 0);
    SVA_AddMark(index, 1);
    SVA_AddText(index, 0, 30, "c", 4096, 0, 0);
    SVA_CutToMark(index, 9);
    EXPECT_EQ(SVA_GetArea(index)->last->text, "c");
    SVA_CutToMark(index, 1);
    EXPECT_EQ(SVA_GetArea(index)->last->text, "a");
    EXPECT_EQ(SVA_GetArea(index)->last->next, nullptr);
    int h = 0;
    SVA_GetContentSize(index, nullptr, &h);
    EXPECT_EQ(h, 40);  // not reduced
}

// ---- drawing: one snapshot per kind, pixels where positions are fixed

int black() { return Nearest_Color_Index(0, 0, 0); }

TEST_F(Sva, InactiveAreaDrawsNothing) {
    SVA_AddRect(index, 0, 0, 50, 50, BLACK_CI);
    SVA_SetActive(index, 0);
    pxFgc(RED_CI);
    pxRect(L, T, 503, 423);
    SVA_DrawArea(0, 0, 0, L, T, 503, 423, const_cast<Scrollable_View_Area*>(SVA_GetArea(index)));
    EXPECT_EQ(count(L, T, 503, 423, RED_CI), 384 * 284);
}

TEST_F(Sva, TextsLinesRectsRastersAndTurnedTexts) {
    SVA_AddText(index, 10, 20, "Text", 4096, BLACK_CI, 0);
    SVA_AddText(index, 10, 40, "Fett", 4096 | 0x10000, BLACK_CI, 0);
    SVA_AddText(index, 10, 60, "Schatten", 4096 | 0x20000, BLACK_CI, 0);
    SVA_AddLine(index, 100, 10, 200, 10, BLACK_CI);
    SVA_AddRect(index, 100, 20, 150, 40, BLUE_CI);
    static const unsigned char bits[4] = {0xF0, 0x0F, 0xF0, 0x0F};
    static const PS_RASTER raster{16, 2, 2, bits};
    SVA_AddRaster(index, 100, 50, &raster, RED_CI);
    SVA_AddTextRotated(index, 300, 100, "Hoch", 4096, BLACK_CI, 90);
    SVA_AddTextRotated(index, 250, 100, "Quer", 4096, BLACK_CI, 45);
    refresh();
    snapshot("texte");
    EXPECT_EQ(count(L + 100, T + 10, L + 200, T + 10, BLACK_CI), 101);
    EXPECT_EQ(count(L + 100, T + 20, L + 150, T + 40, BLUE_CI), 51 * 21);
    EXPECT_EQ(count(L + 100, T + 50, L + 115, T + 51, RED_CI), 16);
    EXPECT_EQ(scripted::pixel(L + 100, T + 50), RED_CI);
    EXPECT_EQ(scripted::pixel(L + 112, T + 51), RED_CI);
    EXPECT_GT(count(L + 10, T + 6, L + 80, T + 22, BLACK_CI), 20);
    // Bold draws more ink than plain; the shadow draws a second, lighter colour.
    EXPECT_GT(count(L + 10, T + 26, L + 80, T + 42, BLACK_CI), count(L + 10, T + 6, L + 80, T + 22, BLACK_CI));
    int shadowInk = 0;
    const int back = SVA_GetBackColor(index);
    for (int y = T + 46; y <= T + 62; ++y)
        for (int x = L + 10; x <= L + 100; ++x) {
            const int p = scripted::pixel(x, y);
            shadowInk += p != back && p != BLACK_CI;
        }
    EXPECT_GT(shadowInk, 5);
    EXPECT_GT(count(L + 250, T + 60, L + 320, T + 110, BLACK_CI), 20);
}

TEST_F(Sva, TextVisibilityAtTheViewEdges) {
    SVA_AddRect(index, 0, 0, 800, 800, SVA_GetBackColor(index));
    SVA_AddText(index, 10, 99, "Oben", 4096, BLACK_CI, 0);
    SVA_AddText(index, 100, 100 + 283 + 6, "Unten", 4096, BLACK_CI, 0);
    Scrollable_View_Area* a = const_cast<Scrollable_View_Area*>(SVA_GetArea(index));
    SVA_DrawArea(0, 0, 100, L, T, 503, 423, a);
    EXPECT_EQ(count(L, T, L + 80, T + 5, BLACK_CI), 0);         // baseline 1 above the top
    EXPECT_GT(count(L + 100, 413, L + 180, 423, BLACK_CI), 0);  // below the bottom: clipped
}

TEST_F(Sva, ChecksRadiosAndLinks) {
    int on = 1, off = 0, radio = 2, inactive = 0, link = 5;
    SVA_AddCheckBox(index, 40, 30, "an", 4096, BLACK_CI, &on, nullptr);
    SVA_AddCheckBox(index, 40, 60, nullptr, 4096, BLACK_CI, &off, &inactive);
    SVA_AddRadio(index, 40, 90, "zwei", 4096, BLACK_CI, 2, &radio, nullptr);
    SVA_AddRadio(index, 40, 120, "drei", 4096, BLACK_CI, 3, &radio, nullptr);
    SVA_AddLink(index, 40, 150, "Verweis", 4096, BLACK_CI, 0, BLUE_CI, 5, &link);
    refresh();
    snapshot("marken");
    const int grey = Nearest_Color_Index(190, 190, 190);
    // Set check mark: full top rows from xs - 20; the tick of row 5 at column 9.
    const int xs = L + 40, y0 = T + 30 - 10;
    EXPECT_EQ(count(xs - 20, y0, xs - 8, y0, BLACK_CI), 13);
    EXPECT_EQ(scripted::pixel(xs - 20 + 9, y0 + 3), BLACK_CI);
    EXPECT_NE(scripted::pixel(xs - 20 + 9, y0 + 3 + 30), grey);     // not set: no tick
    EXPECT_EQ(count(xs - 20, y0 + 30, xs - 8, y0 + 30, grey), 13);  // state 0: grey
    // Radio: the dot when set, none when not.
    EXPECT_EQ(scripted::pixel(xs - 20 + 5, T + 90 - 10 + 5), BLACK_CI);
    EXPECT_NE(scripted::pixel(xs - 20 + 5, T + 120 - 10 + 5), BLACK_CI);
    // Link bar from xs - 2, ys - 10.
    EXPECT_EQ(scripted::pixel(xs - 2, T + 150 - 10), BLUE_CI);
    EXPECT_EQ(scripted::pixel(xs - 2, T + 150 + 2), BLUE_CI);
}

TEST_F(Sva, FieldsListsAndPictures) {
    double v = 12.5;
    int active = 1, grey0 = 0, sel = 1, pic = 0;
    char buf[] = "Textfeld";
    SVA_SetBackColor(index, Nearest_Color_Index(200, 220, 255));
    SVA_AddFloatField(index, 40, 30, &v, "%6.2f", 4096, BLACK_CI, &active);
    SVA_AddFloatField(index, 40, 60, &v, "%6.2f", 4096, BLACK_CI, &grey0);
    SVA_SetFieldHint(index, "k.A.");
    SVA_AddTextField(index, 40, 90, buf, 4096, BLACK_CI, &active);
    SVA_StrLstEntry e[3] = {{BLACK_CI, "eins"}, {RED_CI, "zwei"}, {BLACK_CI, "drei"}};
    SVA_AddStrLst(index, 40, 120, e, 4096, 8, 3, &sel, &active);
    SVA_AddTextList(index, 40, 150, "bilder.bmp", 30, 20, 4, 0, &pic, &active);
    SVA_AddPicture(index, "bild.bmp", 200, 30, 260, 80, WHITE_CI);
    SVA_AddImage(index, nullptr, 200, 100, 220, 120, 0);
    SVA_AddButton(index, 200, 150, 30, 20, "knopf.bmp", 0, WHITE_CI, 18, "Tip", 1, &pic, &active);
    int drawn = 0;
    SVA_AddCustom(index, 300, 30, 350, 60, &drawn, [](int x1, int y1, int, int, void* d) {
        *static_cast<int*>(d) = 1;
        pxFgc(GREEN_CI);
        pxRect(x1, y1, x1 + 3, y1 + 3);
    });
    refresh();
    snapshot("felder");
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(scripted::pixel(L + 300, T + 30), GREEN_CI);
    const int white = Nearest_Color_Index(255, 255, 255), grey = Nearest_Color_Index(190, 190, 190);
    const int xs = L + 40;
    // Active edit box: white from xs - 6, ys - 13; dashed frame at xs - 7.
    EXPECT_EQ(scripted::pixel(xs - 6, T + 30 - 12), white);
    const int dashes = count(xs - 7, T + 30 - 13, xs - 7, T + 30 + 5, black());
    EXPECT_GE(dashes, 8);
    EXPECT_LE(dashes, 11);
    // Grey field with its hint: no white box, grey frame.
    EXPECT_NE(scripted::pixel(xs - 6, T + 60 - 12), white);
    EXPECT_GE(count(xs - 7, T + 60 - 13, xs - 7, T + 60 + 5, grey), 8);
    // List choice: arrow at xs + W + 10 .. + 22 (W the even field width).
    const int w = SVA_GetArea(index)->first->next->next->next->aux;
    EXPECT_EQ(count(xs + w + 10, T + 120 - 10, xs + w + 22, T + 120 - 10, black()), 13);
    EXPECT_GT(count(xs, T + 108, xs + w, T + 124, RED_CI), 10);  // entry 1 in its colour
    // Picture list box: top of the box at y (not a baseline), width 30 + 20.
    EXPECT_EQ(count(xs + 50 - 15, T + 150 + 3, xs + 50 - 3, T + 150 + 3, black()), 13);
}

TEST_F(Sva, FixedPictureDoesNotScroll) {
    const std::string file = writeBmp(tempDir() + "/rot.bmp", 4, 4, 0xFF0000);
    SVA_AddRect(index, 0, 0, 800, 800, SVA_GetBackColor(index));
    SVA_AddPicture(index, file.c_str(), 10, 10, 13, 13, WHITE_CI);
    SVA_FixLastPicture(index);
    SVA_AddPicture(index, file.c_str(), 10, 100, 13, 103, WHITE_CI);
    Scrollable_View_Area* a = const_cast<Scrollable_View_Area*>(SVA_GetArea(index));
    SVA_DrawArea(0, 0, 50, L, T, 503, 423, a);
    const int red = scripted::pixel(L + 10, T + 10);
    EXPECT_EQ(scripted::pixelRGB(L + 10, T + 10), 0xFF0000u);
    EXPECT_EQ(scripted::pixel(L + 10, T + 50), red);  // scrolled one moved up by 50
}

// Every kind alone in the area: a snapshot each, and the ink it leaves inside the view.
TEST_F(Sva, EveryKindIsDrawn) {
    const std::string bmp = writeBmp(tempDir() + "/blau.bmp", 160, 40, 0x0000FF);
    static const unsigned char bits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    static const PS_RASTER raster{16, 4, 2, bits};
    static const unsigned char imageBits[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    static const int palette[2] = {-1, 9};
    static const TREEVIEW_IMAGE image{8, 8, 1, 1, imageBits, palette};
    static int on = 1, sel = 0, target = 0;
    static double value = 4.5;
    static char text[] = "Feld";
    static const SVA_StrLstEntry entries[2] = {{0, "eins"}, {0, "zwei"}};
    static std::string file;
    file = bmp;
    struct Case {
        int kind;
        void (*add)(int);
        bool ink;
    } cases[] = {
        {1, [](int i) { SVA_AddText(i, 40, 40, "Text", 4096, 0, 0); }, true},
        {2, [](int i) { SVA_AddLine(i, 40, 40, 140, 90, 0); }, true},
        {3, [](int i) { SVA_AddPicture(i, file.c_str(), 40, 40, 80, 80, 15); }, true},
        {4,
         [](int i) {
             SVA_AddCustom(i, 40, 40, 80, 80, nullptr, [](int x1, int y1, int x2, int y2, void*) {
                 pxFgc(0);
                 pxRect(x1, y1, x2, y2);
             });
         },
         true},
        {5, [](int i) { SVA_AddRaster(i, 40, 40, &raster, 0); }, true},
        {6, [](int i) { SVA_AddTextRotated(i, 60, 100, "Hoch", 4096, 0, 270); }, true},
        {7, [](int i) { SVA_AddCheckBox(i, 40, 40, "Kasten", 4096, 0, &on, nullptr); }, true},
        {8, [](int i) { SVA_AddRadio(i, 40, 40, "Knopf", 4096, 0, 1, &on, nullptr); }, true},
        {9, [](int i) { SVA_AddLink(i, 40, 40, "Verweis", 4096, 0, 0, 12, 0, &target); }, true},
        {10, [](int i) { SVA_AddFloatField(i, 40, 40, &value, "%6.2f", 4096, 0, &on); }, true},
        {11, [](int i) { SVA_AddRect(i, 40, 40, 90, 60, 0); }, true},
        {12, [](int i) { SVA_AddClickArea(i, 40, 40, 90, 60, 1, &target); }, false},
        {13, [](int i) { SVA_AddMark(i, 1); }, false},
        {14, [](int i) { SVA_AddImage(i, &image, 40, 40, 60, 60, -1); }, true},
        {15, [](int i) { SVA_AddTextField(i, 40, 40, text, 4096, 0, &on); }, true},
        {16, [](int i) { SVA_AddStrLst(i, 40, 40, entries, 4096, 8, 2, &sel, &on); }, true},
        {17, [](int i) { SVA_AddTextList(i, 40, 40, file.c_str(), 30, 20, 2, 0, &sel, &on); }, true},
        {18, [](int i) { SVA_AddButton(i, 40, 40, 40, 20, file.c_str(), 0, 15, 0, nullptr, 1, &target, &on); }, true},
    };
    for (const Case& c : cases) {
        SVA_Clear(index);
        c.add(index);
        ASSERT_EQ(SVA_GetArea(index)->last->kind, c.kind);
        refresh();
        snapshot("art" + std::to_string(c.kind));
        const int back = SVA_GetBackColor(index);
        int ink = 0;
        for (int y = 141; y < 423; ++y)
            for (int x = 121; x < 503; ++x) ink += scripted::pixel(x, y) != back;
        EXPECT_EQ(ink > 0, c.ink) << "kind " << c.kind;
    }
}

TEST_F(Sva, PictureListDropDown) {
    const std::string bmp = writeBmp(tempDir() + "/bilder.bmp", 60, 80, 0x00FF00);
    int sel = 0, on = 1;
    SVA_AddTextList(index, 40, 30, bmp.c_str(), 30, 20, 4, 0, &sel, &on);
    refresh();
    const SVA_PopupLayout l = SVA_TextListLayout(T, 423, T + 30, 4, 20, 0);
    EXPECT_FALSE(l.scroll);
    EXPECT_EQ(l.top, T + 30 + 26);
    EXPECT_EQ(l.height, 24 * 4 + 6);
    click(L + 45, T + 35);
    Get_Mouse_Event();
    key(KEY_DOWN);
    key(KEY_DOWN);
    key(KEY_ENTER);
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(sel, 2);
    // A list of 40 pictures in the view scrolls.
    EXPECT_TRUE(SVA_TextListLayout(T, 423, T + 30, 40, 20, 0).scroll);
}

// ---- clicks

TEST_F(Sva, ClicksOnMarksLinksAndAreas) {
    int flag = 0, state = -1, radio = 0, link = 0, area = 0, calls = 0;
    static int* seen;
    seen = &calls;
    SVA_AddCheckBox(index, 40, 30, "Kasten", 4096, BLACK_CI, &flag, &state);
    SVA_SetCallback(index, [](intptr_t) { ++*seen; });
    SVA_AddCheckBox(index, 40, 60, nullptr, 4096, BLACK_CI, &flag, nullptr);
    SVA_AddRadio(index, 40, 90, "B", 4096, BLACK_CI, 4, &radio, nullptr);
    SVA_AddLink(index, 40, 120, "Verweis", 4096, BLACK_CI, 0, BLUE_CI, 3, &link);
    SVA_AddClickArea(index, 200, 200, 240, 240, 9, &area);
    refresh();
    const int xs = L + 40;
    EXPECT_EQ(clickAt(xs - 20, T + 30), 1);  // state -1 is active
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(clickAt(xs - 9, T + 60), 1);  // label-less box: up to xs - 9
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(clickAt(xs - 8, T + 60), 0);
    EXPECT_EQ(flag, 0);
    EXPECT_EQ(clickAt(xs, T + 90), 1);
    EXPECT_EQ(radio, 4);
    EXPECT_EQ(clickAt(xs + 5, T + 120), 1);
    EXPECT_EQ(link, 3);
    // A click on nothing clears the highlighted link and still reports a change.
    EXPECT_EQ(clickAt(L + 350, T + 250), 1);
    EXPECT_EQ(link, 0);
    EXPECT_EQ(clickAt(L + 350, T + 250), 0);
    EXPECT_EQ(clickAt(L + 240, T + 240), 1);
    EXPECT_EQ(area, 9);
    EXPECT_EQ(M_LEFT, 0);
}

TEST_F(Sva, ButtonStoresItsValueWhereverReleased) {
    int target = 0, state = 1;
    SVA_AddButton(index, 100, 100, 30, 20, "knopf.bmp", 0, WHITE_CI, 18, nullptr, 7, &target, &state);
    refresh();
    scripted::pushPress(L + 110, T + 110);
    scripted::pushMove(L + 300, T + 250);
    scripted::pushRelease(L + 300, T + 250);
    Get_Mouse_Event();
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(target, 7);
    state = 0;
    target = 0;
    EXPECT_EQ(clickAt(L + 110, T + 110), 0);
    EXPECT_EQ(target, 0);
}

// The mouse rests on a button (the mouse-over holds it and its frame) when the button goes down:
// the mouse-over ends at the press and leaves the release queued, so that the click reaches the
// button.  Taking the next event first would swallow the release and with it the click.
TEST_F(Sva, APressOnTheButtonTheMouseRestsOnEndsTheMouseOverAndReachesTheButton) {
    int target = 0, state = 1;
    SVA_AddButton(index, 100, 100, 30, 20, "knopf.bmp", 0, WHITE_CI, 18, nullptr, 7, &target, &state);
    refresh();
    move(L + 110, T + 110);
    click(L + 110, T + 110);
    SVA_MouseMove(index);
    EXPECT_EQ(M_LEFT, 1);
    EXPECT_EQ(scripted::pending(), 1u);  // the release
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(target, 7);
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Sva, EditWalkOverTheFields) {
    double a = 1, b = 2;
    int sel = 0, on = 1;
    static double* lastDouble;
    lastDouble = nullptr;
    char text[] = "alt";
    SVA_StrLstEntry e[3] = {{BLACK_CI, "eins"}, {BLACK_CI, "zwei"}, {BLACK_CI, "drei"}};
    SVA_AddFloatField(index, 40, 30, &a, "%6.2f", 4096, BLACK_CI, &on);
    SVA_SetCallback(index, [](intptr_t p) { lastDouble = reinterpret_cast<double*>(p); });
    SVA_AddFloatField(index, 40, 60, &b, "%6.2f", 4096, BLACK_CI, &on);
    SVA_AddTextField(index, 40, 90, text, 4096, BLACK_CI, &on);
    SVA_AddStrLst(index, 40, 120, e, 4096, 8, 3, &sel, &on);
    refresh();
    click(L + 45, T + 28);
    type("2,5");
    type("7");
    type("neuer Text");  // cut to the buffer's length
    key(KEY_DOWN);
    key(KEY_ENTER);  // the list is the last field: the walk ends there
    Get_Mouse_Event();
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_DOUBLE_EQ(a, 2.5);
    EXPECT_EQ(lastDouble, &a);
    // Each next edit waits until the sheet waits again (the page built anew between them).
    EXPECT_DOUBLE_EQ(b, 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_DOUBLE_EQ(b, 7);
    EXPECT_STREQ(text, "alt");
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_STREQ(text, "neu");
    EXPECT_EQ(sel, 0);
    EXPECT_EQ(Edit_Prop_Sheet(), 0);
    EXPECT_EQ(sel, 1);
    EXPECT_EQ(scripted::pending(), 0u);
    // Escape in the first field ends the walk at once.
    key(KEY_ESC);
    click(L + 45, T + 58);
    Get_Mouse_Event();
    scripted::pushKey(KEY_ESC);
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_DOUBLE_EQ(b, 7);
}

TEST_F(Sva, FieldTooNearTheTopIsNotEditable) {
    double v = 1;
    SVA_AddFloatField(index, 40, 11, &v, "%6.2f", 4096, BLACK_CI, nullptr);
    refresh();
    click(L + 45, T + 9);
    Get_Mouse_Event();
    type("5");
    EXPECT_EQ(SVA_Event(index), 0);
    EXPECT_DOUBLE_EQ(v, 1);
    EXPECT_EQ(scripted::pending(), 1u);
}

TEST_F(Sva, DropDownPlacement) {
    // 3 entries with room below: all rows below the field, no scroll column.
    SVA_PopupLayout l = SVA_StrLstLayout(140, 423, 200, 3, 0);
    EXPECT_EQ(l.top, 205);
    EXPECT_EQ(l.rows, 3);
    EXPECT_EQ(l.height, 45);
    EXPECT_FALSE(l.scroll);
    // 3 entries at the bottom of the view: above.
    l = SVA_StrLstLayout(140, 423, 400, 3, 0);
    EXPECT_EQ(l.top, 400 - 45 - 13);
    // 100 entries: a scroll column with a thumb of at least 6 pixels.
    l = SVA_StrLstLayout(140, 423, 200, 100, 50);
    EXPECT_TRUE(l.scroll);
    EXPECT_EQ(l.rows, (423 - 200 - 25) / 13);
    EXPECT_EQ(l.top, 205);
    EXPECT_EQ(l.height, 13 * l.rows + 6);
    EXPECT_GE(l.thumb, 6);
    EXPECT_EQ(l.first, 50 - l.rows / 2);
    l = SVA_StrLstLayout(140, 423, 400, 100, 0);
    EXPECT_EQ(l.rows, (400 - 140 - 33) / 13);
    EXPECT_EQ(l.top, 400 - 13 - l.height);
    EXPECT_EQ(l.first, 0);
    // A tiny view: the screen is used.
    l = SVA_StrLstLayout(190, 210, 200, 100, 0);
    EXPECT_EQ(l.rows, (768 - 200 - 48) / 13);
    EXPECT_EQ(l.top, 205);
}

TEST_F(Sva, DropDownOnTheScreen) {
    std::vector<std::string> names;
    std::vector<SVA_StrLstEntry> e;
    for (int i = 0; i < 100; ++i) names.push_back("Eintrag " + std::to_string(i));
    for (const std::string& n : names) e.push_back({BLACK_CI, n.c_str()});
    int big = 0, small = 0;
    SVA_AddStrLst(index, 40, 30, e.data(), 4096, 10, 3, &small, nullptr);
    SVA_AddStrLst(index, 40, 60, e.data(), 4096, 10, 100, &big, nullptr);
    refresh();
    const int xs = L + 40, w = SVA_GetArea(index)->first->aux;
    const int right = xs - 7 + w + 32;
    // Escape closes the open list of 3 without a change; the area is redrawn, result 1.
    click(xs, T + 28);
    Get_Mouse_Event();
    move(xs + 5, T + 30 + 5 + 13 + 8);
    key(KEY_ESC);
    std::string shot;
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(small, 0);
    // The list of 100 shows its scroll column: snapshot while open, taken from a draw call.
    SVA_Item* item = SVA_GetArea(index)->last;
    const SVA_PopupLayout l = SVA_StrLstLayout(T, 423, T + 60, 100, 0);
    SVA_DrawStrLst(xs, T + 60, item, l, 0);
    snapshot("liste100");
    EXPECT_EQ(count(right - 15, l.top + 3, right - 3, l.top + 3, black()), 13);  // up box
    const int darkBlue = Nearest_RGB_Color(0, 80, 150);
    EXPECT_EQ(scripted::pixel(xs - 7 + 2, l.top + 13 - 11), darkBlue);  // highlighted row 0
    // Down twice and Enter: stored, and the walk has no further field.
    click(xs, T + 58);
    Get_Mouse_Event();
    key(KEY_DOWN);
    key(KEY_DOWN);
    key(KEY_ENTER);
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(big, 2);
    // A click on a row stores that row.
    click(xs, T + 58);
    Get_Mouse_Event();
    const SVA_PopupLayout l2 = SVA_StrLstLayout(T, 423, T + 60, 100, 2);
    click(xs + 10, l2.top + 13 * 4 + 8);
    EXPECT_EQ(SVA_Event(index), 1);
    EXPECT_EQ(big, l2.first + 4);
}

TEST_F(Sva, TipNearTheRightEdge) {
    pxFgc(RED_CI);
    pxRect(0, 0, 1023, 767);
    M_XPOS = 1015;
    M_YPOS = 300;
    SVA_ShowTip("Hinweis\nzweite Zeile", 1);
    const int white = Nearest_RGB_Color(255, 255, 255);
    EXPECT_EQ(scripted::pixel(NPIXEL_X - 9, 330), black());  // right frame column
    EXPECT_EQ(scripted::pixel(NPIXEL_X - 8, 330), RED_CI);
    EXPECT_EQ(scripted::pixel(NPIXEL_X - 10, 330), white);
    SVA_ShowTip("Hinweis", 0);
    EXPECT_EQ(count(900, 300, 1023, 360, RED_CI), 124 * 61);
}

TEST_F(Sva, MouseOverShowsTheTipOfAClickArea) {
    int target = 0;
    SVA_AddClickArea(index, 100, 100, 200, 150, 1, &target);
    SVA_SetClickAreaCursor(index, 18);
    SVA_SetClickAreaText(index, "Tipp", 4096, 0, 0);
    refresh();
    move(L + 150, T + 120);  // onto the area: the tip appears below the mouse
    move(L + 151, T + 121);
    move(L + 390, T + 120);  // off the area: the tip goes; then out of the view: the loop ends
    move(L + 600, T + 120);
    const int back = SVA_GetBackColor(index);
    SVA_MouseMove(index);
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(count(L + 100, T + 100, L + 200, T + 150, back), 101 * 51);
    EXPECT_EQ(target, 0);
}

}  // namespace
