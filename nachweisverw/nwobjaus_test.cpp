// Tests of the object selection on the scripted platform: list capacities, the empty list, clicks and
// dragged frames that toggle, the buttons for all, none or the others, and cancel.
#include "nachweisverw/nwobjaus.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Dialog tests queue their clicks and the closing result before they call the dialog, because the
// call returns only once the dialog has ended.
class ObjectSelection : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_InitObjAuswahlListe(2, 3);
        // The blanks around the name test the trimming: the label is expected as "10: Stütze A".
        NW_AddObjAuswahl(2, 10, "  Stütze A  ");
        NW_AddObjAuswahl(2, 11, "Stütze B");
        NW_AddObjAuswahl(2, 12, "Wand");
        NW_AddObjAuswahl(2, 13, "zu viel");  // the list is full
    }
    // Screen point of the label of entry i (first column) of the dialog centred on the screen.
    static void clickEntry(int i) {
        // Entries stand 16 pixels apart, so entry 2 is clicked at top + 71 + 16 + 32 - 4 = top +
        // 115.
        const int left = NPIXEL_X / 2 - 303, top = NPIXEL_Y / 2 - 215;
        click(left + 11 + 30 + 5, top + 71 + 16 + 16 * i - 4);
    }
    static std::string look(const std::string& name) {
        const char* dir = std::getenv("TALP_LOOK_DIR");
        // The temporary string of TempDir() lives to the end of the full expression, so its
        // pointer is still valid while it is copied.
        return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
    }
    static void clickButton(int x) {
        const int left = NPIXEL_X / 2 - 303, top = NPIXEL_Y / 2 - 215;
        click(left + x + 8, top + 39 + 8);
    }
};

TEST_F(ObjectSelection, ListsHoldTheirObjectsUpToTheirCapacity) {
    EXPECT_EQ(NW_ObjAuswahlAnzahl(2), 3);
    EXPECT_EQ((*NW_ObjAuswahlListe(2))[0].Bezeichnung, "10: Stütze A");
    EXPECT_EQ(NW_ObjAuswahlEnthaelt(12, 2), 1);
    EXPECT_EQ(NW_ObjAuswahlEnthaelt(13, 2), 0);
    EXPECT_EQ(NW_ObjAuswahlEnthaelt(10, 9), 0);
    NW_AddObjAuswahl(9, 1, "x");
    EXPECT_EQ(NW_ObjAuswahlAnzahl(9), 0);
    // The result follows the list, not the given order, and 99 drops out because the list does not
    // hold it.
    EXPECT_EQ(NW_ObjAuswahlBereinigen({12, 99, 10}, 2), (std::vector<int>{10, 12}));
    EXPECT_TRUE(NW_ObjAuswahlBereinigen({98, 99}, 2).empty());
}

TEST_F(ObjectSelection, AnEmptyListOnlyShowsTheMessage) {
    // Starts with the opposite of the expected value, so the check below proves that the dialog
    // wrote it.
    bool leer = false;
    EXPECT_TRUE(NW_DialogObjektAuswahl(4, "Fundamente", {5}, &leer).empty());
    EXPECT_TRUE(leer);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Es existieren aktuell keine", "Nachweisobjekte vom Typ", "Fundamente"}));
}

TEST_F(ObjectSelection, ClickingTogglesAndOkReturnsTheChosenObjectsInListOrder) {
    snapshotAtNextWait(tempDir() + "/objektauswahl.png");
    clickEntry(2);  // 12 on
    clickEntry(0);  // 10 off
    scripted::pushSheetResult(1);
    bool leer = true;
    // 12 is switched on and 10 off; 77 is not in the list and so is missing from the result.
    EXPECT_EQ(NW_DialogObjektAuswahl(2, "Stützen", {10, 77}, &leer), (std::vector<int>{12}));
    EXPECT_FALSE(leer);
}

TEST_F(ObjectSelection, ADraggedFrameTogglesEveryEntryItTouches) {
    const int left = NPIXEL_X / 2 - 303, top = NPIXEL_Y / 2 - 215;
    const int x = left + 11 + 30 + 5, y = top + 71 + 16 - 4;
    // The frame runs from top + 83 to top + 101 and so reaches the second entry, whose click point
    // is top + 99. Entry 10 goes on and 11 off, while 12 stays chosen.
    scripted::pushPress(x, y);  // on the first entry, down over the second
    scripted::pushMove(x + 4, y + 10);
    scripted::pushMove(x + 4, y + 18);
    scripted::pushRelease(x + 4, y + 18);
    snapshotAtNextWait(look("objektauswahl-rahmen"));
    scripted::pushSheetResult(1);
    EXPECT_EQ(NW_DialogObjektAuswahl(2, "Stützen", {11, 12}), (std::vector<int>{10, 12}));
    EXPECT_FALSE(snapshotPending());
}

TEST_F(ObjectSelection, TheButtonsChooseAllNoneOrTheOthersAndCancelKeepsTheSelection) {
    clickButton(9);  // all
    scripted::pushSheetResult(1);
    EXPECT_EQ(NW_DialogObjektAuswahl(2, "Stützen", {}), (std::vector<int>{10, 11, 12}));
    clickButton(269);  // invert: 10 was chosen
    scripted::pushSheetResult(1);
    EXPECT_EQ(NW_DialogObjektAuswahl(2, "Stützen", {10}), (std::vector<int>{11, 12}));
    clickButton(9);
    // Cancel ends the dialog by itself, so no sheet result is queued; the "all" click before it
    // must leave no trace.
    clickButton(399);  // cancel
    EXPECT_EQ(NW_DialogObjektAuswahl(2, "Stützen", {11}), (std::vector<int>{11}));
}

}  // namespace
