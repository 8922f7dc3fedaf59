// The pieces both editors' tree views are built from: the images, the palettes, the items and the
// handling of a selected or toggled item.
#include "nachweisverw/baumhilfen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

int pixel(const Baumbild& b, int x, int y) { return b.px[static_cast<std::size_t>(y * Baumbild::kBreite + x)]; }

// A sheet from x = 5: white inside its black outline from (5, 1) to (16, 17); its shadow the band
// one pixel right (x = 17, y 2 to 18) and below (y = 18, x 6 to 17); the corners (17, 1) and
// (5, 18) stay ground.
TEST(Baumbild, TheSheetStandsInItsOutlineWithItsShadowRightAndBelow) {
    Baumbild b;
    b.blatt(5, 1, 2, 3);
    const struct {
        int x, y, farbe;
    } punkte[] = {{5, 1, 2},  {16, 1, 2},  {5, 17, 2}, {16, 17, 2}, {10, 9, 1}, {6, 2, 1},
                  {17, 2, 3}, {17, 18, 3}, {6, 18, 3}, {17, 1, 0},  {5, 18, 0}, {4, 9, 0}};
    for (const auto& p : punkte) EXPECT_EQ(pixel(b, p.x, p.y), p.farbe) << p.x << "/" << p.y;
}

TEST(Baumbild, AFillBeyondTheImageIsClippedToIt) {
    Baumbild b;
    b.fill(-5, -5, 100, 100, 7);
    for (unsigned char p : b.px) EXPECT_EQ(p, 7);
    b.fill(21, 18, 40, 40, 4);  // only the last pixel lies inside
    EXPECT_EQ(pixel(b, 21, 18), 4);
    EXPECT_EQ(pixel(b, 20, 18), 7);
    EXPECT_EQ(pixel(b, 21, 17), 7);
}

TEST(Baumbild, TheTreeTakesItWithItsSizeAndPalette) {
    Baumbild b;
    const int farben[8] = {};
    const TREEVIEW_IMAGE k = b.kopf(farben);
    EXPECT_EQ(k.width, 22);
    EXPECT_EQ(k.height, 19);
    EXPECT_EQ(k.bytesPerRow, 22);
    EXPECT_EQ(k.bits, b.px.data());
    EXPECT_EQ(k.palette, farben);
}

TEST(BaumEintragstext, TheNameLosesTheBlanksAtItsEnds) {
    const struct {
        int nummer;
        const char* name;
        const char* text;
    } faelle[] = {{3, "Tragfähigkeit   ", "3: Tragfähigkeit"},
                  {12, "  LK 1  ", "12: LK 1"},
                  {1, "Eigen  gewicht", "1: Eigen  gewicht"},
                  {7, "    ", "7: "},
                  {7, "", "7: "}};
    for (const auto& f : faelle) EXPECT_EQ(BaumEintragstext(f.nummer, f.name), f.text) << f.name;
}

class Baumansicht : public ScriptedPlatform {};

// The transparent entry and the places after the table are -1; the others are screen colours.
TEST_F(Baumansicht, ThePaletteMarksTheTransparentEntryAndThePlacesAfterTheTable) {
    std::vector<int> farben(5, 99);
    BaumPalette({{0, 0, 0}, {-1, 0, 0}, {255, 255, 255}}, farben);
    EXPECT_EQ(farben[0], Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(farben[1], -1);
    EXPECT_EQ(farben[2], Nearest_Color_Index(255, 255, 255));
    EXPECT_NE(farben[0], farben[2]);
    EXPECT_EQ(farben[3], -1);
    EXPECT_EQ(farben[4], -1);
}

// What the event function hands on: the page of every selected or toggled item, the toggled
// items that hold an object.
std::vector<std::string> gezeigt, umgeschaltet;
void zeige(const TREEVIEW_ITEM* e) { gezeigt.push_back(e ? e->text : "-"); }
void merke(const TREEVIEW_ITEM* e) { umgeschaltet.push_back(e->text); }

TEST_F(Baumansicht, ASelectionShowsThePageAndAToggleOfAnObjectIsKept) {
    gezeigt.clear();
    umgeschaltet.clear();
    TREEVIEW* baum = nullptr;
    TREEVIEW_ELEMENT* wurzel = nullptr;
    ASSERT_TRUE(BaumMitWurzel(&baum, &wurzel, "Nachweise", 0, nullptr, "TESTROOT"));
    ASSERT_NE(getTreeViewItem(baum, wurzel), nullptr);
    EXPECT_EQ(std::string(getTreeViewItem(baum, wurzel)->text), "Nachweise");
    int objekt = 0;
    TREEVIEW_ELEMENT* kind = BaumEinfuegen(baum, wurzel, BaumEintragstext(1, " Kind "), 0x8010, &objekt, 2);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(getTreeViewItem(baum, kind)->object, &objekt);
    EXPECT_EQ(getTreeViewItem(baum, kind)->imageOpen, 2);

    EXPECT_EQ(BaumEreignis(baum, kind, TREEVIEW_EVENT_SELECT, 0, zeige, merke), 0);
    EXPECT_EQ(getTreeViewSelection(baum), kind);
    BaumEreignis(baum, kind, TREEVIEW_EVENT_TOGGLE, 0, zeige, merke);
    BaumEreignis(baum, wurzel, TREEVIEW_EVENT_TOGGLE, 0, zeige, merke);   // no object: not kept
    BaumEreignis(baum, nullptr, TREEVIEW_EVENT_SELECT, 0, zeige, merke);  // no item: nothing shown
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"1: Kind", "1: Kind", "Nachweise"}));
    EXPECT_EQ(umgeschaltet, (std::vector<std::string>{"1: Kind"}));
    deleteTreeView(baum);
}

}  // namespace
