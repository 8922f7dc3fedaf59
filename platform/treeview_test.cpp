// Tests of the tree view on the scripted platform: positions of shown items, presses on opener and text,
// inactive trees, removal with children, scrolling, and a press in the tree on a sheet.
#include "platform/treeview.h"

#include <filesystem>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// A 4 × 4 image of one colour (palette entry 1), with a transparent border.
const unsigned char kSquareBits[] = {0x00, 0x60, 0x60, 0x00};

struct Events {
    std::vector<std::pair<TREEVIEW_ELEMENT*, int>> seen;
};
Events* gEvents = nullptr;

int recordEvent(TREEVIEW* tree, TREEVIEW_ELEMENT* element, int event, int extra) {
    if (gEvents) gEvents->seen.emplace_back(element, event);
    return Default_TreeView_Check_Event_Fct(tree, element, event, extra) + 7;
}

class TreeView : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        gEvents = &events;
        palette[0] = -1;
        palette[1] = RED_CI;
        image = TREEVIEW_IMAGE{4, 4, 1, 1, kSquareBits, palette};
        tree = newTreeView();
        root = add(nullptr, "Wurzel", 0x8002);
        a = add(root, "1: Erster", 0x8002);
        a1 = add(a, "1: Kind", 0x8010);
        a2 = add(a, "2: Kind", 0x8010);
        b = add(root, "2: Zweiter", 0x8000);
        b1 = add(b, "1: verdeckt", 0x8010);
    }
    void TearDown() override {
        gEvents = nullptr;
        ScriptedPlatform::TearDown();
    }
    TREEVIEW_ELEMENT* add(TREEVIEW_ELEMENT* parent, const char* text, int flags) {
        TREEVIEW_ITEM item{text, flags, nullptr, 0, 0, nullptr};
        return addTreeViewItem(tree, parent, &item);
    }
    TREEVIEW_SETTINGS settings(int x1, int y1, int x2, int y2) {
        TREEVIEW_SETTINGS s;
        s.eventFct = recordEvent;
        s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
        s.posX = (x1 + x2) / 2, s.posY = (y1 + y2) / 2;
        setTreeViewImages(&s, 1, stateTable, 1, &image);
        return s;
    }
    void activate(int x1 = 100, int y1 = 100, int x2 = 320, int y2 = 300) {
        const TREEVIEW_SETTINGS s = settings(x1, y1, x2, y2);
        ASSERT_EQ(activateTreeView(tree, &s), 1);
        setTreeViewActivity(tree, 1);
    }
    // Presses at a screen point and hands the press to the tree as the sheet would.
    int pressAt(int x, int y) {
        Init_Mouse_Position(x, y);
        return updateTreeView(tree, 0, 0, TREEVIEW_SHEET_CODE);
    }
    static int centreX(int x1, int x2) { return (x1 + x2) / 2; }

    Events events;
    int palette[2] = {};
    int stateTable[4] = {0, 0, 0, 0};
    TREEVIEW_IMAGE image{};
    TREEVIEW* tree = nullptr;
    TREEVIEW_ELEMENT *root = nullptr, *a = nullptr, *a1 = nullptr, *a2 = nullptr, *b = nullptr, *b1 = nullptr;
};

TEST_F(TreeView, PositionsCountOnlyTheItemsShownBelowOpenItems) {
    // Root open, first check open with two children, second check closed.
    const std::vector<TREEVIEW_ELEMENT*> shown{root, a, a1, a2, b};
    for (int p = 0; p < static_cast<int>(shown.size()); ++p) {
        EXPECT_EQ(getTreeViewElementAtPosition(tree, p), shown[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(getTreeViewElementPosition(tree, shown[static_cast<std::size_t>(p)]), p);
    }
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 5), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, -1), nullptr);
    EXPECT_EQ(getTreeViewElementPosition(tree, b1), -1);
    EXPECT_EQ(getTreeViewElementCount(tree), 6);
    EXPECT_STREQ(getTreeViewItem(tree, a1)->text, "1: Kind");
    EXPECT_EQ(getTreeViewParent(tree, a1), a);
}

TEST_F(TreeView, PressOnTheOpenerTogglesAndOnTheTextSelects) {
    activate();
    int x1, y1, x2, y2;
    ASSERT_TRUE(getTreeViewOpenerFrame(tree, a, &x1, &y1, &x2, &y2));
    EXPECT_EQ(pressAt(centreX(x1, x2), (y1 + y2) / 2), 7);  // the event function's result
    ASSERT_EQ(events.seen.size(), 1u);
    EXPECT_EQ(events.seen[0], std::make_pair(a, TREEVIEW_EVENT_TOGGLE));
    EXPECT_EQ(getTreeViewItem(tree, a)->flags & TREEVIEW_FLAG_OPEN, 0);
    EXPECT_EQ(getTreeViewElementPosition(tree, b), 2);  // the children of a are hidden

    ASSERT_TRUE(getTreeViewElementFrame(tree, b, &x1, &y1, &x2, &y2));
    pressAt(x2 - 3, (y1 + y2) / 2);
    ASSERT_EQ(events.seen.size(), 2u);
    EXPECT_EQ(events.seen[1], std::make_pair(b, TREEVIEW_EVENT_SELECT));
    int position = -1;
    EXPECT_EQ(getTreeViewSelection(tree, &position), b);
    EXPECT_EQ(position, 2);

    // A leaf has no opener; a press on an empty row or outside the tree does nothing.
    EXPECT_FALSE(getTreeViewOpenerFrame(tree, a1, &x1, &y1, &x2, &y2));
    EXPECT_EQ(pressAt(200, 290), 0);
    EXPECT_EQ(pressAt(10, 10), 0);
    EXPECT_EQ(events.seen.size(), 2u);
}

TEST_F(TreeView, AnInactiveTreeTakesNoPresses) {
    activate();
    setTreeViewActivity(tree, 0);
    int x1, y1, x2, y2;
    ASSERT_TRUE(getTreeViewElementFrame(tree, a, &x1, &y1, &x2, &y2));
    pressAt(x2 - 3, (y1 + y2) / 2);
    EXPECT_TRUE(events.seen.empty());
    EXPECT_EQ(getTreeViewSelection(tree), nullptr);
}

TEST_F(TreeView, RemovingAnElementRemovesItsChildrenAndTheSelection) {
    setTreeViewSelection(tree, a2);
    EXPECT_EQ(removeTreeViewElement(tree, a), 1);
    EXPECT_EQ(getTreeViewElementCount(tree), 3);
    EXPECT_EQ(getTreeViewSelection(tree), nullptr);
    // The removed handles are stale: every call ignores them.
    EXPECT_EQ(getTreeViewItem(tree, a2), nullptr);
    EXPECT_EQ(removeTreeViewElement(tree, a2), 0);
    EXPECT_EQ(addTreeViewItem(tree, a, nullptr), nullptr);
    setTreeViewSelection(tree, a1);
    EXPECT_EQ(getTreeViewSelection(tree), nullptr);
    EXPECT_EQ(getTreeViewElementAtPosition(tree, 1), b);

    deleteTreeView(tree);
    EXPECT_EQ(getTreeViewElementCount(tree), 0);
    EXPECT_EQ(newTreeView() != nullptr, true);
}

TEST_F(TreeView, ALongTreeScrollsByItsBarAndShowsAnElement) {
    std::vector<TREEVIEW_ELEMENT*> many;
    for (int i = 0; i < 30; ++i) many.push_back(add(b, ("Eintrag " + std::to_string(i)).c_str(), 0x8010));
    Default_TreeView_Check_Event_Fct(tree, b, TREEVIEW_EVENT_TOGGLE, 0);
    activate(100, 100, 320, 300);
    EXPECT_EQ(getTreeViewScroll(tree), 0);
    // The lower arrow of the bar at the right edge scrolls one row down, the upper one back.
    pressAt(312, 295);
    const int row = getTreeViewScroll(tree);
    EXPECT_GT(row, 0);
    pressAt(312, 104);
    EXPECT_EQ(getTreeViewScroll(tree), 0);
    EXPECT_TRUE(events.seen.empty());

    showTreeViewElement(tree, many.back(), 1);
    EXPECT_EQ(getTreeViewSelection(tree), many.back());
    int x1, y1, x2, y2;
    ASSERT_TRUE(getTreeViewElementFrame(tree, many.back(), &x1, &y1, &x2, &y2));
    EXPECT_LE(y2, 299);
    EXPECT_FALSE(getTreeViewElementFrame(tree, root, &x1, &y1, &x2, &y2));  // scrolled out of view
    // No further than the end.
    for (int i = 0; i < 10; ++i) pressAt(312, 295);
    const int bottom = getTreeViewScroll(tree);
    pressAt(312, 295);
    EXPECT_EQ(getTreeViewScroll(tree), bottom);

    const std::string path = tempDir() + "/baum_lang.png";
    EXPECT_TRUE(scripted::savePng(path, 90, 90, 330, 310));
}

TEST_F(TreeView, OnASheetAPressInTheTreeEndsTheEditWithTheTreeCode) {
    Define_Prop_Sheet(80, 60, 460, 360, 1, 0, "Baum", 20, 1);
    activate(100, 100, 320, 300);
    Activate_Prop_Sheet();  // the sheet draws the tree over its area
    TREEVIEW_COLOURS c{};
    ASSERT_EQ(getTreeViewColours(&c), 1);
    EXPECT_EQ(scripted::pixel(150, 280), c.background);

    int x1, y1, x2, y2;
    ASSERT_TRUE(getTreeViewElementFrame(tree, a2, &x1, &y1, &x2, &y2));
    click(x2 - 3, (y1 + y2) / 2);
    EXPECT_EQ(Edit_Prop_Sheet(), TREEVIEW_SHEET_CODE);
    updateTreeView(tree, 0, 0, TREEVIEW_SHEET_CODE);
    EXPECT_EQ(getTreeViewSelection(tree), a2);
    // The selected text stands on the selection colour; the image of an item is drawn.
    EXPECT_EQ(scripted::pixel(x2 + 1, (y1 + y2) / 2), c.selection);
    int reds = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) reds += scripted::pixel(x, y) == RED_CI;
    EXPECT_EQ(reds, 4);

    const std::string path = tempDir() + "/baum.png";
    EXPECT_TRUE(scripted::savePng(path, 80, 60, 460, 360));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
    Undefine_Prop_Sheet();
}

}  // namespace
