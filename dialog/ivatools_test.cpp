// The value-area tools and the sheets driven by scripted events: world drawing, unit-scaled fields
// with range hints, page changes, sheet stacks, hover texts, and the input tables' row editing.
#include "dialog/ivatools.h"

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "platform/scripted.h"
#include "platform/tasten.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/sheetwalk.h"

namespace {

class Va : public talp::test::ScriptedPlatform {
protected:
    static int countKind(int area, int kind) {
        int n = 0;
        const Scrollable_View_Area* a = SVA_GetArea(area);
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next) n += it->kind == kind;
        return n;
    }
    static bool shown(const std::string& text) {
        for (const auto& m : scripted::messages())
            for (const auto& l : m.lines)
                if (l.find(text) != std::string::npos) return true;
        return false;
    }
};

int one = 1;

// Screen point of area coordinates (x, y) in area `area`.
void screenOf(int area, int x, int y, int* sx, int* sy) {
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    *sx = ox + x;
    *sy = oy + y;
}

TEST_F(Va, ItemsNeedACurrentArea) {
    int state = 1;
    EXPECT_EQ(VA_Text(0, 0, "abc", &state), 0);
    EXPECT_EQ(VA_RadioButton(0, 0, "", 1, &state, &state), 0);
    double v = 1;
    EXPECT_EQ(VA_FloatField(0, 0, &v, 1000, 8, 2, &state), 0);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(VA_ScaleCount(), 0);
}

TEST_F(Va, WidthRules) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    int state = 1;
    const int m = VA_TextWidth("Breite", 4096) - 3;
    EXPECT_EQ(VA_Text(5, 20, "Breite", &state), m + 3);
    VA_SetFont(4096 | 0x10000);
    EXPECT_EQ(VA_TextWidth("Breite", VA_GetFont()), m + 5);
    EXPECT_EQ(VA_TextShadow(5, 40, "Breite", &state), m + 5);
    VA_SetFont(4096);
    EXPECT_EQ(VA_RadioButton(5, 60, "", 1, &state, &state), 13);
    // A list choice: widest string by the width rule, down to a multiple of 8, + 33.
    const char strings[2][8] = {"ab", "Breite"};
    EXPECT_EQ(VA_StrLstWidth(&strings[0][0], 8, 2, 4096), (m + 3) / 8 * 8 + 33);
    EXPECT_EQ(VA_StrLstWidth(&strings[0][0], 8, 0, 4096), 33);
    struct {
        double v;
        int c;
    } cases[] = {{29, 0}, {30, 1}, {50, 2}};
    for (auto c : cases) {
        const int want = c.c == 0 ? VA_Stufen_ColorA(0) : c.c == 1 ? VA_Stufen_ColorA(30) : VA_Stufen_ColorA(1000);
        EXPECT_EQ(VA_Stufen_ColorA(c.v), want) << c.v;
    }
    EXPECT_NE(VA_Stufen_ColorA(29), VA_Stufen_ColorA(30));
    EXPECT_EQ(VA_Stufen_Value(2), 50);
}

TEST_F(Va, WorldDrawing) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    VA_Circle(50, 50, 20);
    EXPECT_EQ(countKind(area, SVA_LINE), 72);
    VA_SetLineMode(0);
    VA_Line(10, 20, 30, 20);
    EXPECT_EQ(countKind(area, SVA_LINE), 72);
    VA_SetLineMode(1);
    VA_SetTransform(0, 0, 0, 2);
    EXPECT_DOUBLE_EQ(VA_Distance(0, 0, 10, 0), 20);
    double x = 3, y = 4;
    VA_WorldToArea(&x, &y);
    EXPECT_DOUBLE_EQ(x, 6);
    VA_AreaToWorld(&x, &y);
    EXPECT_DOUBLE_EQ(x, 3);
    EXPECT_DOUBLE_EQ(y, 4);
    VA_SetTransform(0, 0, 0, 1);
    // Arc from 0 to 12 degrees: steps at 0 and 5 only.
    SVA_Clear(area);
    VA_Arc(0, 0, 10, 0, 12 * std::numbers::pi / 180);
    EXPECT_EQ(countKind(area, SVA_LINE), 2);
    // Every fill item keeps its own shape.
    SVA_Clear(area);
    const double ax[3] = {0, 10, 0}, ay[3] = {0, 0, 10};
    const double bx[4] = {50, 60, 60, 50}, by[4] = {50, 50, 60, 60};
    VA_PolyFill(3, ax, ay);
    VA_PolyFill(4, bx, by);
    std::vector<const void*> data;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_CUSTOM) data.push_back(it->data);
    ASSERT_EQ(data.size(), 2u);
    EXPECT_NE(data[0], data[1]);
}

TEST_F(Va, AlignedTextAndDimensionLine) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    const int w = VA_TextAligned(100, 50, "Maß", 0, 1, &one);
    const SVA_Item* t = SVA_GetArea(area)->first;
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->x1, 100 - w);  // top right corner at (100, 50)
    EXPECT_EQ(t->y1, 59);
    SVA_Clear(area);
    VA_DimensionLine(2, 10, 20, 50, 20, 8);
    std::vector<std::vector<int>> lines;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_LINE) lines.push_back({it->x1, it->y1, it->x2, it->y2});
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], (std::vector<int>{5, 20, 55, 20}));   // overshoots by a tick
    EXPECT_EQ(lines[1], (std::vector<int>{10, 15, 10, 28}));  // extension lines
    EXPECT_EQ(lines[2], (std::vector<int>{50, 15, 50, 28}));
}

int rounded = 0, ranged = 0;
int roundPass = 0;
std::vector<double> typed;
void fillInts(int, int) {
    VA_IntField(10, 40, &rounded, 5, &one);
    VA_IntFieldRange(10, 70, &ranged, 5, 1, 10, &one);
    if (roundPass++ > 0) return;
    // Stands for the user's typing: the copies are what the number fields edit.
    std::vector<double*> copies;
    for (const SVA_Item* it = SVA_GetArea(VA_GetArea())->first; it; it = it->next)
        if (it->kind == SVA_FLOAT) copies.push_back(it->dvalue);
    ASSERT_EQ(copies.size(), 2u);
    *copies[0] = typed[0];
    *copies[1] = 12;
}

TEST_F(Va, IntegerCopiesRoundHalfAwayFromZeroAndKeepTheirRange) {
    struct Case {
        double typedValue;
        int want;
    } cases[] = {{7.6, 8}, {-2.5, -3}, {2.4, 2}, {3e9, INT_MAX}, {-1e12, INT_MIN}};
    for (const Case& c : cases) {
        rounded = 7;
        ranged = 5;
        roundPass = 0;
        typed = {c.typedValue};
        VA_RegisterPage p[1];
        VA_InitRegisterPages(1, p);
        p[0].fill = fillInts;
        nextSheetReturns(5);  // an event the sheet ignores: the page is rebuilt
        nextSheetReturns(2);
        EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, "Test", 1, p, nullptr, ""), 1);
        EXPECT_EQ(rounded, c.want) << c.typedValue;
        EXPECT_EQ(ranged, 10);  // limited at the rebuild, taken over at the close
    }
}

// ---- a sheet of three pages with a unit-scaled number field --------------------------------------

struct Form {
    double fck = 25000;  // kN/m², shown in MN/m²
    int fills = 0, checks = 0;
    int failChecks = 0;
    bool typed = false;
    std::string typeText = "60";
    double seen = 0;
} form;

void fillFck(int area, int) {
    ++form.fills;
    VA_Text(10, 20, "Beton", &one);
    VA_FloatFieldChecked(10, 40, &form.fck, 0.001, 8, 1, 0, 50, "fck", &one);
    form.seen = form.fck;
    if (!form.typed) {
        form.typed = true;
        int sx, sy;
        screenOf(area, 10 + 7 + 12, 40 - 4, &sx, &sy);
        scripted::pushPress(sx, sy);
        scripted::pushRelease(sx, sy);
        scripted::pushText(form.typeText);
        scripted::pushSheetResult(200);
    }
}
void fillOther(int, int) { VA_Text(10, 20, "andere Seite", &one); }
int checkPage(int) {
    ++form.checks;
    return form.failChecks-- > 0 ? 1 : 0;
}

TEST_F(Va, ThreePageSheetEditsAScaledFieldWithRangeHint) {
    form = Form{};
    VA_RegisterPage pages[3];
    VA_InitRegisterPages(3, pages);
    pages[0].fill = fillFck;
    pages[1].fill = pages[2].fill = fillOther;
    pages[0].caption2 = "Beton";
    pages[1].caption2 = "Stahl";
    pages[2].caption2 = "Sonst";
    VA_SheetDescriptor d;
    VA_InitSheetDescriptor(&d);
    d.width = 400;
    d.height = 300;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 3, pages), 1);
    EXPECT_TRUE(shown("fck darf den Wert 50.0 nicht überschreiten (zulässig 0.0 bis 50.0)"));
    EXPECT_DOUBLE_EQ(form.fck, 50000);  // back in the model's unit
    EXPECT_EQ(VA_ScaleCount(), 0);
    EXPECT_EQ(VA_SheetLevel(), 0);
    EXPECT_GE(form.fills, 2);
}

// While its sheet is open a scaled double reports its factor; a double no field scales reports 1,
// and so does the scaled one after the sheet closed.
struct Faktoren {
    double laenge = 2.5, frei = 1.0;
    double gesehen = 0, gesehenFrei = 0;
} faktoren;
void fillFaktoren(int, int) {
    VA_FloatField(10, 40, &faktoren.laenge, 100.0, 6, 1, &one);
    faktoren.gesehen = VA_ScaleFactor(&faktoren.laenge);
    faktoren.gesehenFrei = VA_ScaleFactor(&faktoren.frei);
    scripted::pushSheetResult(100);
}

TEST_F(Va, AScaledDoubleReportsItsFactorWhileItsSheetIsOpen) {
    faktoren = Faktoren{};
    VA_RegisterPage pages[1];
    VA_InitRegisterPages(1, pages);
    pages[0].fill = fillFaktoren;
    VA_SheetDescriptor d;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, pages), 0);
    EXPECT_DOUBLE_EQ(faktoren.gesehen, 100.0);
    EXPECT_DOUBLE_EQ(faktoren.gesehenFrei, 1.0);
    EXPECT_DOUBLE_EQ(VA_ScaleFactor(&faktoren.laenge), 1.0);
    EXPECT_DOUBLE_EQ(faktoren.laenge, 2.5);
}

TEST_F(Va, InRangeValueIsKeptWithoutHint) {
    form = Form{};
    form.typeText = "30";
    VA_RegisterPage pages[1];
    VA_InitRegisterPages(1, pages);
    pages[0].fill = fillFck;
    VA_SheetDescriptor d;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, pages), 1);
    EXPECT_FALSE(shown("darf den Wert"));
    EXPECT_DOUBLE_EQ(form.fck, 30000);
}

TEST_F(Va, FailingCheckKeepsTheSheetOpenAndRescales) {
    form = Form{};
    form.typeText = "25";
    form.failChecks = 1;
    VA_RegisterPage pages[2];
    VA_InitRegisterPages(2, pages);
    pages[0].fill = fillFck;
    pages[0].check = checkPage;
    pages[1].fill = fillOther;
    VA_SheetDescriptor d;
    scripted::pushSheetResult(200);  // after the typed value: refused once, then accepted
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 2, pages), 1);
    EXPECT_EQ(form.checks, 2);
    EXPECT_DOUBLE_EQ(form.seen, 25);  // the rebuilt page showed the scaled value again
    EXPECT_DOUBLE_EQ(form.fck, 25000);
}

int counter = 7;
void fillInt(int, int) {
    VA_IntField(10, 40, &counter, 5, &one);
    VA_SetIntField(&counter, 9);
}

TEST_F(Va, CancelConvertsBackAndReturnsZero) {
    counter = 7;
    VA_RegisterPage pages[1];
    VA_InitRegisterPages(1, pages);
    pages[0].fill = fillInt;
    nextSheetReturns(1);
    EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, "Test", 1, pages, nullptr, "hilfe"), 0);
    EXPECT_EQ(counter, 9);
    EXPECT_EQ(VA_IntCopyCount(), 0);
    EXPECT_EQ(VA_GetIntField(&counter), -99999999);
}

TEST_F(Va, StartEventConfirmsAndScrollPositionIsKept) {
    VA_RegisterPage pages[1];
    VA_InitRegisterPages(1, pages);
    pages[0].vSlider = 1;
    pages[0].fill = [](int, int) {
        for (int y = 20; y < 2000; y += 20) VA_Text(10, y, "Zeile", &one);
    };
    pages[0].scrollY = 35;
    VA_SheetDescriptor d;
    d.startEvent = 200;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, pages), 1);
    EXPECT_EQ(d.startEvent, -1);
    EXPECT_EQ(pages[0].scrollY, 35);  // re-applied at opening, saved again at close
    EXPECT_EQ(d.startPage, 0);
}

// ---- geometry, disabled pages, page-change veto ------------------------------------------------

int frameW = 0, frameH = 0;
void fillFrame(int, int) {
    int x1, y1, x2, y2;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    frameW = x2 - x1 + 1;
    frameH = y2 - y1 + 1;
}

TEST_F(Va, SheetSizeFollowsTheGeometryTable) {
    struct Case {
        bool edit2;
        int pages, w, h;
        int sheetW, sheetH;
    };
    const Case cases[] = {
        {false, 1, 300, 200, 300 + 28, 200 + 35 + 30 + 14},
        {false, 2, 300, 200, 300 + 40, 200 + 40 + 30 + 35 + 20},
        {true, 1, 200, 150, 200 + 16, 150 + 16 + 33 + 27},
        {true, 2, 200, 150, 200 + 20 + 16, 150 + 16 + 33 + 20 + 30 + 27},
    };
    for (const Case& c : cases) {
        VA_RegisterPage p[2];
        VA_InitRegisterPages(2, p);
        p[0].fill = p[1].fill = fillFrame;
        frameW = frameH = 0;
        if (c.edit2) {
            VA_SheetDescriptor d;
            d.width = c.w;
            d.height = c.h;
            d.startEvent = 100;
            VA_EditPropertySheetRegister2(&d, c.pages, p);
        } else {
            nextSheetReturns(1);
            VA_EditPropertySheetRegister(c.h, c.w, "Maße", c.pages, p, nullptr, "");
        }
        EXPECT_EQ(frameW, c.sheetW) << c.edit2 << " " << c.pages;
        EXPECT_EQ(frameH, c.sheetH) << c.edit2 << " " << c.pages;
    }
}

int frameX = 0, frameY = 0;
void fillCorner(int, int) {
    int x2, y2;
    Inquire_Prop_Sheet_Frame(&frameX, &frameY, &x2, &y2);
}

TEST_F(Va, ASheetOpenedAgainAndAgainStaysWhereItStood) {
    struct Case {
        bool edit2;
        int w, h;
    };
    // Even and odd sheet widths and heights, through both entry points.
    const Case cases[] = {{true, 500, 400}, {true, 501, 401}, {false, 300, 200}, {false, 301, 201}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.edit2 << " " << c.w << "x" << c.h);
        std::vector<std::pair<int, int>> corners;
        for (int n = 0; n < 5; ++n) {
            VA_RegisterPage p[1];
            VA_InitRegisterPages(1, p);
            p[0].fill = fillCorner;
            if (c.edit2) {
                VA_SheetDescriptor d;
                d.width = c.w;
                d.height = c.h;
                d.startEvent = 100;
                VA_EditPropertySheetRegister2(&d, 1, p);
            } else {
                nextSheetReturns(1);
                VA_EditPropertySheetRegister(c.h, c.w, "Lage", 1, p, nullptr, "");
            }
            corners.emplace_back(frameX, frameY);
        }
        for (std::size_t n = 1; n < corners.size(); ++n) {
            EXPECT_EQ(corners[n].first, corners[0].first) << "opening " << n + 1;
            EXPECT_EQ(corners[n].second, corners[0].second) << "opening " << n + 1;
        }
    }
}

std::vector<int> shownPages;
void fillRecord0(int, int) {
    shownPages.push_back(0);
    VA_SetPageActive(0, 0);  // the page disables itself
}
void fillRecord1(int, int) { shownPages.push_back(1); }
void fillRecord2(int, int) { shownPages.push_back(2); }

TEST_F(Va, DisabledShownPageHandsOver) {
    shownPages.clear();
    VA_RegisterPage p[3];
    VA_InitRegisterPages(3, p);
    p[0].fill = fillRecord0;
    p[1].fill = fillRecord1;
    p[2].fill = fillRecord2;
    nextSheetReturns(2);
    EXPECT_EQ(VA_EditPropertySheetRegister(200, 300, "Test", 3, p, nullptr, ""), 1);
    ASSERT_EQ(shownPages.size(), 2u);
    EXPECT_EQ(shownPages[1], 1);  // page 0 hands over to page 1 without an event
}

int refuseChange(int, int) { return 1; }

int tabOfPage[2] = {0, 0};
void fillTabA(int, int) {
    tabOfPage[0] = Inquire_Selected_Register_Member();
    if (scripted::pending() == 0) scripted::pushSheetResult(1001);
}
void fillTabB(int, int) {
    tabOfPage[1] = Inquire_Selected_Register_Member();
    if (scripted::pending() == 0) scripted::pushSheetResult(200);
}

TEST_F(Va, PageChosenByItsCodeIsTheHighlightedTab) {
    VA_RegisterPage pages[2];
    VA_InitRegisterPages(2, pages);
    pages[0].fill = fillTabA;
    pages[1].fill = fillTabB;
    pages[0].caption2 = "Erste";
    pages[1].caption2 = "Zweite";
    VA_SheetDescriptor d;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 2, pages), 1);
    EXPECT_NE(tabOfPage[0], 0);
    EXPECT_NE(tabOfPage[1], 0);
    EXPECT_NE(tabOfPage[0], tabOfPage[1]);
}

// A callback asks for another page and the page-change callback refuses: the old page stays, and
// so does its tab, marked in the register.
int tabBefore = 0, tabAfter = 0, pageAfter = -1;
void fillAsksForPage1(int, int) {
    tabBefore = Inquire_Selected_Register_Member();
    VA_SelectPage(1);
    tabAfter = Inquire_Selected_Register_Member();
    pageAfter = VA_GetSelectedPage();
    if (scripted::pending() == 0) scripted::pushSheetResult(200);
}

TEST_F(Va, ARefusedSelectionKeepsTheOldTabMarked) {
    VA_RegisterPage p[2];
    VA_InitRegisterPages(2, p);
    p[0].fill = fillAsksForPage1;
    p[1].fill = fillTabB;
    VA_SheetDescriptor d;
    d.pageChange = refuseChange;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 2, p), 1);
    EXPECT_EQ(pageAfter, 0);
    EXPECT_NE(tabBefore, 0);
    EXPECT_EQ(tabAfter, tabBefore);
}

TEST_F(Va, RefusedPageChangeKeepsTheOldPage) {
    shownPages.clear();
    VA_RegisterPage p[3];
    VA_InitRegisterPages(3, p);
    p[0].fill = fillRecord1;  // records "1" for page 0 here: any record tells the shown page
    p[1].fill = fillRecord2;
    VA_SheetDescriptor d;
    d.pageChange = refuseChange;
    nextSheetReturns(1001);
    nextSheetReturns(200);
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 2, p), 1);
    EXPECT_EQ(shownPages, (std::vector<int>{1, 1}));
    EXPECT_EQ(d.startPage, 0);
}

// ---- nesting ----------------------------------------------------------------------------------

double shared = 2.5;  // base unit
double innerSeen = 0, outerSeen = 0;
bool innerOpened = false;

void fillInner(int, int) {
    VA_FloatField(10, 40, &shared, 1000, 8, 1, &one);
    innerSeen = shared;
}
void fillOuter(int, int) {
    VA_FloatField(10, 40, &shared, 1000, 8, 1, &one);
    outerSeen = shared;
    if (!innerOpened) {
        innerOpened = true;
        VA_RegisterPage inner[1];
        VA_InitRegisterPages(1, inner);
        inner[0].fill = fillInner;
        VA_SheetDescriptor d;
        d.startEvent = 200;
        VA_EditPropertySheetRegister2(&d, 1, inner);
        outerSeen = shared;
        scripted::pushSheetResult(200);
    }
}

TEST_F(Va, NestedSheetDoesNotScaleTwice) {
    shared = 2.5;
    innerOpened = false;
    VA_RegisterPage outer[1];
    VA_InitRegisterPages(1, outer);
    outer[0].fill = fillOuter;
    VA_SheetDescriptor d;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, outer), 1);
    EXPECT_DOUBLE_EQ(innerSeen, 2500);  // shown once scaled inside the nested sheet
    EXPECT_DOUBLE_EQ(outerSeen, 2500);  // still scaled for the outer sheet after the inner closed
    EXPECT_DOUBLE_EQ(shared, 2.5);
}

int depthReached = 0, refused = 0;
void fillDeep(int, int) {
    static bool busy = false;
    depthReached = std::max(depthReached, VA_SheetLevel());
    if (busy) return;
    if (VA_SheetLevel() < kVaMaxLevels + 1) {
        VA_RegisterPage p[1];
        VA_InitRegisterPages(1, p);
        p[0].fill = fillDeep;
        VA_SheetDescriptor d;
        d.startEvent = 100;
        const int levelBefore = VA_SheetLevel();
        if (levelBefore == kVaMaxLevels) busy = true;
        if (VA_EditPropertySheetRegister2(&d, 1, p) == 0 && levelBefore == kVaMaxLevels) ++refused;
        busy = false;
    }
}

TEST_F(Va, SheetStackRefusesBeyondItsLimit) {
    depthReached = refused = 0;
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].fill = fillDeep;
    VA_SheetDescriptor d;
    d.startEvent = 100;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 0);
    EXPECT_EQ(depthReached, kVaMaxLevels);
    EXPECT_EQ(refused, 1);
    EXPECT_EQ(VA_SheetLevel(), 0);
}

// ---- hover texts ----------------------------------------------------------------------------

int hoverLines = 0, hoverHeight = 0, hoverWidth = 0, hoverCount = -1;
void fillHover(int, int) {
    VA_FloatFieldPlain(10, 40, &shared, 8, 1, &one);
    VA_HoverText(std::string(130, 'a').c_str(), 0, 0);
    int off = 0;
    VA_FloatFieldPlain(10, 80, &shared, 8, 1, &off);
    VA_HoverText("nicht aktiv", 0, 0);
    hoverCount = VA_HoverTextCount();
    VA_HoverTextInfo(0, &hoverLines, &hoverWidth, &hoverHeight, nullptr);
}

TEST_F(Va, HoverTextWrapsAndSkipsInactiveFields) {
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].fill = fillHover;
    VA_SheetDescriptor d;
    d.startEvent = 200;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 1);
    EXPECT_EQ(hoverCount, 1);
    EXPECT_EQ(hoverLines, 2);
    EXPECT_EQ(hoverHeight, 30);
    // The widest line (99 letters) by the width rule of the plain font (measured + 3), and 3
    // pixels of room on either side.
    EXPECT_EQ(hoverWidth, Env_TextWidthFont(std::string(99, 'a').c_str(), 4096) + 3 + 6);
    EXPECT_EQ(VA_HoverAreaCount(), 0);
}

// The mouse check draws the hover box over a resting mouse and puts the screen back after.
int boxWhite = -1, boxAfter = -1, rollOn = -1, rollOff = -1, buttonTarget = 0;
void fillMouse(int area, int) {
    VA_FloatFieldPlain(10, 40, &shared, 8, 1, &one);
    VA_HoverText("Hilfe zum Feld", 1, 0);
    VA_FrameButton(area, 10, 100, 80, 0, 0, BLACK_CI, BLACK_CI, 0, "Knopf", 5, &buttonTarget, 1);
    int ox, oy;
    SVA_GetScreenOrigin(area, &ox, &oy);
    msStCu(ox + 30, oy + 35);  // on the field
    _VA_CheckMousePos();
    boxWhite = VA_HoverBoxShown();
    msStCu(ox + 300, oy + 250);  // nowhere
    _VA_CheckMousePos();
    boxAfter = VA_HoverBoxShown();
    msStCu(ox + 30, oy + 108);  // on the button
    _VA_CheckMousePos();
    rollOn = VA_RollOverShown();
    msStCu(ox + 300, oy + 250);
    _VA_CheckMousePos();
    rollOff = VA_RollOverShown();
}

TEST_F(Va, MouseCheckShowsAndRemovesHoverBoxAndHighlight) {
    shared = 1;
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].fill = fillMouse;
    VA_SheetDescriptor d;
    d.width = 400;
    d.height = 300;
    d.startEvent = 200;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 1);
    EXPECT_EQ(boxWhite, 1);
    EXPECT_EQ(boxAfter, 0);
    EXPECT_EQ(rollOn, 1);
    EXPECT_EQ(rollOff, 0);
}

TEST_F(Va, ButtonsNeedAHoverArea) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    int target = 0;
    VA_TextButton(area, 10, 10, 80, 0, 0, "Knopf", 1, &target, 1);
    EXPECT_EQ(SVA_GetArea(area)->first, nullptr);
    EXPECT_EQ(VA_RollOverCount(), 0);
}

// ---- table tools ---------------------------------------------------------------------------

struct Row {
    double value;
};

class Tab : public Va {
protected:
    void SetUp() override {
        Va::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 340, 0, 0);
        table = Tab_Create(area, 10, 30, 300, 20, sizeof(Row), nullptr);
        ASSERT_GE(table, 0);
        Tab_AddColumn(table, 100, 5, 80, 3, "%5.1f", 0);
    }
    void rows(std::initializer_list<double> values) {
        Tab_ClearRows(table);
        for (double v : values) {
            Row r{v};
            Tab_AppendRow(table, &r);
        }
    }
    std::vector<double> values() {
        std::vector<double> v;
        for (void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) v.push_back(static_cast<Row*>(r)->value);
        return v;
    }
    int area = -1, table = -1;
};

TEST_F(Tab, FillRowsTwoToFourWithStartAndIncrement) {
    rows({0, 0, 0, 0, 0, 0});
    Tab_FillColumn(table, 0, 0, 2, 4, 10, 5);
    EXPECT_EQ(values(), (std::vector<double>{0, 10, 15, 20, 0, 0}));
    rows({0, 0, 0, 0});
    Tab_FillColumn(table, 0, 0, 2.5, 1000, 1, 1);
    EXPECT_EQ(values(), (std::vector<double>{0, 0, 1, 2}));
    Tab_FillColumn(table, 0, 1, 1, 1, 3, 2);
    EXPECT_EQ(values(), (std::vector<double>{3, 5, 7, 9}));
}

TEST_F(Tab, SortBothWays) {
    rows({3, 1, 2});
    Tab_SortColumn(table, 0, 1);
    EXPECT_EQ(values(), (std::vector<double>{1, 2, 3}));
    Tab_SortColumn(table, 0, 0);
    EXPECT_EQ(values(), (std::vector<double>{3, 2, 1}));
}

TEST_F(Tab, SortExchangesContentsAndKeepsTheRecords) {
    rows({3, 1, 2});
    std::vector<void*> records;
    for (void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) records.push_back(r);
    Tab_SortColumn(table, 0, 1);
    // The first record (once 3) now holds the smallest value, and so on down the table.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(static_cast<Row*>(records[0])->value, 1.0);
    EXPECT_EQ(static_cast<Row*>(records[1])->value, 2.0);
    EXPECT_EQ(static_cast<Row*>(records[2])->value, 3.0);
    EXPECT_EQ(Tab_RowIndex(table, records[0]), 1);
}

TEST_F(Tab, MaximumRowsWithdrawsInsertAndAppend) {
    Tab_SetOption(table, 1, 0, 0);
    Tab_SetOption(table, 2, 20, 0);
    Tab_SetOption(table, 3, 0, 0);
    Tab_SetMaxRows(table, 3);
    rows({1, 2, 3});
    Tab_Fill(table);
    // Three delete click areas, no insert or append click areas, one column head.
    EXPECT_EQ(countKind(area, SVA_CLICKAREA), 3 + 1);
    SVA_Clear(area);
    rows({1, 2});
    Tab_Fill(table);
    EXPECT_EQ(countKind(area, SVA_CLICKAREA), 2 + 2 + 1 + 1);
}

TEST_F(Tab, ClicksDeleteInsertAndAppend) {
    Tab_SetOption(table, 1, 0, 0);
    Tab_SetOption(table, 2, 20, 0);
    Tab_SetOption(table, 3, 0, 0);
    Row templ{42};
    Tab_SetNewRow(table, &templ);
    rows({1, 2});
    auto clickAt = [&](int x, int y) {
        SVA_Clear(area);
        Tab_Fill(table);
        SVA_Refresh(area);
        int sx, sy;
        screenOf(area, x, y, &sx, &sy);
        scripted::pushClick(sx, sy);
        Get_Mouse_Event();
        return Tab_Event(table);
    };
    EXPECT_EQ(clickAt(30 + 20 + 5, 10 + 20 + 8), 2);  // insert after row 2
    EXPECT_EQ(values(), (std::vector<double>{1, 2, 2}));
    EXPECT_EQ(clickAt(30 + 5, 10 + 8), 2);  // delete row 1
    EXPECT_EQ(values(), (std::vector<double>{2, 2}));
    EXPECT_EQ(clickAt(30 + 10, 10 + 40 + 8), 2);  // append from the template
    EXPECT_EQ(values(), (std::vector<double>{2, 2, 42}));
    EXPECT_EQ(clickAt(350, 300), 0);  // outside the table
}

// A table of eight rows in a view of five: each row's number field at (left + 70, row top + 12).
void zahlZeile(int, int area, int x, int y, void* record) {
    SVA_AddFloatField(area, x + 70, y + 12, &static_cast<Row*>(record)->value, "%5.1f", 4096, BLACK_CI, nullptr);
}

class TabKeys : public Va {
protected:
    void SetUp() override {
        Va::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 140, 0, 1);
        table = Tab_Create(area, 10, 30, 300, 20, sizeof(Row), zahlZeile);
        for (double v = 1; v <= 8; ++v) {
            Row r{v};
            Tab_AppendRow(table, &r);
        }
        SVA_Clear(area);
        Tab_Fill(table);
        SVA_Refresh(area);
    }
    std::vector<double> values() {
        std::vector<double> v;
        for (void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) v.push_back(static_cast<Row*>(r)->value);
        return v;
    }
    int scrollY() {
        int sx = 0, sy = 0;
        SVA_GetScrollPos(area, &sx, &sy);
        return sy;
    }
    // A click on the field of row k (from 0) as the area is scrolled now, then the keys.
    int clickAndType(int k, std::initializer_list<int> keys) {
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushClick(ox + 30 + 70 + 5, oy + 10 + 20 * k + 12 - 4 - scrollY());
        for (int key : keys) scripted::pushKey(key);
        Get_Mouse_Event();
        return Tab_Event(table);
    }
    int area = -1, table = -1;
};

// Cursor down ends the edit of a row's field and goes on with the same column of the next row;
// where that row lies below the view the area scrolls by one row.  Cursor up likewise upwards,
// scrolling back at the top.  The view is 100 pixels high: rows 1 to 4 lie in it whole, row 5's
// field (baseline 102) only after a scroll of 20.  Before, the cursor keys did nothing in an edit.
TEST_F(TabKeys, CursorUpAndDownEditTheSameColumnOfTheNextRow) {
    EXPECT_EQ(clickAndType(0, {'9', KEY_DOWN, '8', KEY_DOWN, '7', KEY_DOWN, '6', KEY_DOWN, '5', KEY_ESC}), 1);
    EXPECT_EQ(values(), (std::vector<double>{9, 8, 7, 6, 5, 6, 7, 8}));
    EXPECT_EQ(scrollY(), 20);  // one row, for row 5
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(M_LEFT, 0);  // the button marked pressed for the repeats is let go again

    // From row 3 up: rows 3 and 2 take their keys; row 1 lies above the view and is scrolled in
    // (the area back at 0), and Esc leaves its value.
    SVA_Clear(area);
    Tab_Fill(table);
    SVA_Refresh(area);
    EXPECT_EQ(clickAndType(2, {'3', KEY_UP, '2', KEY_UP, '1', KEY_ESC}), 1);
    EXPECT_EQ(values(), (std::vector<double>{9, 2, 3, 6, 5, 6, 7, 8}));
    EXPECT_EQ(scrollY(), 0);
    EXPECT_EQ(scripted::pending(), 0u);
}

// A press that nothing of the table's area takes (here: an area that is gone) is waited out to
// its release, so that the release does not reach the sheet as a click of its own.  Before, the
// release stayed queued.
TEST_F(Tab, APressNoItemTookIsWaitedOutToItsRelease) {
    SVA_Delete(area);
    rows({1, 2});
    scripted::pushPress(60, 15);
    scripted::pushMove(70, 16);
    scripted::pushRelease(70, 16);
    Get_Mouse_Event();
    ASSERT_EQ(M_LEFT, 1);
    EXPECT_EQ(Tab_Event(table), 1);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(scripted::pending(), 0u);
}

TEST_F(Tab, FillDialogOnTheWholeColumn) {
    rows({0, 0, 0});
    scripted::pushSheetResult(2);
    EXPECT_EQ(Tab_SpalteBelegen(table, 0), 1);
    EXPECT_EQ(values(), (std::vector<double>{1, 1, 1}));  // start 1, increment 0
    rows({5, 6});
    scripted::pushSheetResult(1);
    EXPECT_EQ(Tab_SpalteBelegen(table, 0), 0);
    EXPECT_EQ(values(), (std::vector<double>{5, 6}));
}

}  // namespace

// ---- a thickness shown in cm and stored in m, with the range 0.1 ... 100 cm --------------------------

namespace {

int countKindOf(int area, int kind) {
    int n = 0;
    const Scrollable_View_Area* a = SVA_GetArea(area);
    for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next) n += it->kind == kind;
    return n;
}

// Whether a message shown from the index `from` on holds the text.
bool shownSince(std::size_t from, const std::string& text) {
    const auto& all = scripted::messages();
    for (std::size_t i = from; i < all.size(); ++i)
        for (const auto& l : all[i].lines)
            if (l.find(text) != std::string::npos) return true;
    return false;
}

struct Dicke {
    double d = 0.25;  // m, shown as 25.0 cm
    std::string typeText;
    bool typed = false;
    bool fillLists = false;
    double fuellung[kVaListMax] = {};
    int floatItems = 0;
    int width = -1;
    double rohdichte = 1800;  // kg/m³
    int rohdichteWidth = -1;
} dicke;

void fillDicke(int area, int) {
    if (dicke.fillLists)
        for (double& f : dicke.fuellung) VA_FloatRange(10, 20, &f, 6, 1, 0, 10, &one);
    if (dicke.fillLists) dicke.rohdichteWidth = VA_Rohdichte(10, 60, &dicke.rohdichte, &one);
    dicke.width = VA_FloatFieldChecked(10, 40, &dicke.d, 100.0, 6, 1, 0.1, 100.0, "Dicke", &one);
    dicke.floatItems = countKindOf(area, SVA_FLOAT);
    if (!dicke.typed && !dicke.typeText.empty()) {
        dicke.typed = true;
        int sx, sy;
        screenOf(area, 10 + 7 + 12, 40 - 4, &sx, &sy);
        scripted::pushPress(sx, sy);
        scripted::pushRelease(sx, sy);
        scripted::pushText(dicke.typeText);
        scripted::pushSheetResult(200);
    } else if (!dicke.typed) {
        dicke.typed = true;
        scripted::pushSheetResult(200);
    }
}

// A value typed in cm lands in the record divided by the factor 100 exactly once; the range's edges
// (0.1 and 100 cm) are taken, a value beyond them is refused with the hint and held at the edge.
TEST_F(Va, ACentimetreFieldStoresMetresAndHoldsItsEdges) {
    struct Case {
        const char* typedText;
        double want;       // m
        const char* hint;  // nullptr: none
    } cases[] = {
        {"0,1", 0.001, nullptr},   // 0.1 cm / 100 = 0.001 m, the lower edge, comma decimal
        {" 100 ", 1.0, nullptr},   // 100 cm / 100 = 1 m, the upper edge, blanks around
        {"12.5", 0.125, nullptr},  // 12.5 cm / 100 = 0.125 m
        {"100,5", 1.0, "Dicke darf den Wert 100.0 nicht überschreiten"},  // held at 100 cm = 1 m
        {"0,05", 0.001, "Dicke darf den Wert 0.1 nicht unterschreiten"},  // held at 0.1 cm = 0.001 m
        {"abc", 0.25, nullptr},  // not a number: the field keeps 25.0 cm, the record 0.25 m
    };
    for (const Case& c : cases) {
        dicke = Dicke{};
        dicke.typeText = c.typedText;
        const std::size_t from = scripted::messages().size();
        VA_RegisterPage pages[1];
        VA_InitRegisterPages(1, pages);
        pages[0].fill = fillDicke;
        VA_SheetDescriptor d;
        VA_EditPropertySheetRegister2(&d, 1, pages);
        EXPECT_DOUBLE_EQ(dicke.d, c.want) << c.typedText;
        if (c.hint)
            EXPECT_TRUE(shownSince(from, c.hint)) << c.typedText;
        else
            EXPECT_FALSE(shownSince(from, "darf den Wert")) << c.typedText;
        EXPECT_EQ(VA_ScaleCount(), 0);
    }
}

// With the value lists full (99 ranges registered) the factor could not be undone at the close:
// the field is left out rather than showing 0.005 m as "0.0" cm, and the range check, whose limits
// are in cm, leaves the stored metres alone (0.005 m is 0.5 cm, well inside 0.1 ... 100 cm; held
// to 0.1 as if it were cm it would have become 10 cm).
TEST_F(Va, AFieldThatCannotBeScaledIsLeftOutAndItsValueKept) {
    dicke = Dicke{};
    dicke.d = 0.005;
    dicke.fillLists = true;
    VA_RegisterPage pages[1];
    VA_InitRegisterPages(1, pages);
    pages[0].fill = fillDicke;
    VA_SheetDescriptor d;
    VA_EditPropertySheetRegister2(&d, 1, pages);
    EXPECT_EQ(dicke.width, 0);
    // A density field whose range 500 ... 2200 kg/m³ cannot be kept either: left out as well.
    EXPECT_EQ(dicke.rohdichteWidth, 0);
    EXPECT_EQ(dicke.floatItems, kVaListMax);  // the 99 range fields only
    EXPECT_EQ(dicke.d, 0.005);
    EXPECT_FALSE(shown("darf den Wert"));
    EXPECT_EQ(VA_ScaleCount(), 0);
}

// ---- Enter in a field is the tick button --------------------------------------------------------

struct Einbindung {
    double tiefe = 1.5;   // m, range 0 ... 50
    double wasser = 2.0;  // m
    int area = -1;
    int wartet = 0;  // waits of the sheet with nothing queued
} einbindung;

void fillEinbindung(int area, int) {
    einbindung.area = area;
    VA_Text(10, 40, "Einbindetiefe", &one);
    VA_FloatFieldChecked(150, 40, &einbindung.tiefe, 1.0, 6, 2, 0.0, 50.0, "Die Einbindetiefe", &one);
    VA_Text(10, 70, "Grundwasserstand unter OK Boden", &one);
    VA_FloatFieldPlain(150, 70, &einbindung.wasser, 6, 2, &one);
}

// The user's own sequence: a click into the field, the keys one by one, Enter (Tab where the case
// names it).  Enter takes the value and confirms the sheet wherever the focus is; Tab goes on to
// the next field.  A value refused or corrected with a message keeps the sheet open.  Before,
// Enter took the value and moved on to the next field, the sheet stayed open, and its cancel (the
// next wait here) left the sheet unconfirmed.
TEST_F(Va, EnterAfterTypingAValueConfirmsTheSheetWithIt) {
    struct Fall {
        const char* was;
        std::vector<int> tasten;
        int ergebnis;  // 1 confirmed, 0 cancelled at the next wait
        double tiefe, wasser;
        const char* meldung;  // nullptr: none
    };
    auto tippe = [](const std::string& t) {
        std::vector<int> k;
        for (char c : t) k.push_back(static_cast<unsigned char>(c));
        return k;
    };
    auto und = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const std::vector<int> enter{KEY_ENTER}, tab{KEY_TAB};
    const Fall faelle[] = {
        {"1,80 Enter", und(tippe("1,80"), enter), 1, 1.8, 2.0, nullptr},
        {"1.8 Enter", und(tippe("1.8"), enter), 1, 1.8, 2.0, nullptr},
        // Tab goes on to the next field, which waits for its edit; Enter there confirms.
        {"1,80 Tab Enter", und(und(tippe("1,80"), tab), enter), 1, 1.8, 2.0, nullptr},
        {"1,80 Tab 3 Enter", und(und(und(tippe("1,80"), tab), tippe("3")), enter), 1, 1.8, 3.0, nullptr},
        // Enter on the field untouched confirms it as it stands.
        {"Enter", enter, 1, 1.5, 2.0, nullptr},
        // Corrected to the range's edge with its hint: the user sees the value before confirming.
        {"60 Enter", und(tippe("60"), enter), 0, 50.0, 2.0, "Die Einbindetiefe darf den Wert 50.00 nicht"},
        // Not a number: refused, the old value stays and so does the sheet.
        {"9x Enter", und(tippe("9x"), enter), 0, 1.5, 2.0, "wird eine Zahl erwartet"},
    };
    scripted::setSheetWaitHook(talp::test::schritteWarten);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        einbindung = Einbindung{};
        const std::size_t von = scripted::messages().size();
        talp::test::schritteSetzen({[&f] {
                                        ++einbindung.wartet;
                                        int sx, sy;
                                        screenOf(einbindung.area, 150 + 7 + 12, 40 - 4, &sx, &sy);
                                        scripted::pushPress(sx, sy);
                                        scripted::pushRelease(sx, sy);
                                        for (int k : f.tasten) scripted::pushKey(k);
                                    },
                                    [] {
                                        ++einbindung.wartet;
                                        scripted::pushSheetResult(100);
                                    }});
        VA_RegisterPage pages[1];
        VA_InitRegisterPages(1, pages);
        pages[0].fill = fillEinbindung;
        VA_SheetDescriptor d;
        VA_InitSheetDescriptor(&d);
        d.width = 400;
        d.height = 200;
        EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, pages), f.ergebnis);
        EXPECT_EQ(einbindung.wartet, f.ergebnis == 1 ? 1 : 2);
        EXPECT_DOUBLE_EQ(einbindung.tiefe, f.tiefe);
        EXPECT_DOUBLE_EQ(einbindung.wasser, f.wasser);
        if (f.meldung)
            EXPECT_TRUE(shownSince(von, f.meldung));
        else
            EXPECT_EQ(scripted::messages().size(), von);
    }
    scripted::setSheetWaitHook(nullptr);
    talp::test::schritteSetzen({});
}

}  // namespace
