// Material buttons of the input sheets.
#include "material/psbutton.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

// Runs the buttons on a scripted property sheet and checks the slots, list lengths and records
// that result. The fixture opens a message buffer and the sheet, then allocates two concrete slots
// and one steel slot; the tests add buttons and read them through the slot view or GetValues.
// Answers to the free definition are queued before the callback that consumes them. The slots are
// module state, so TearDown frees them; otherwise the next allocation would be refused.
class MaterialButtons : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        puffer = MsgBuffer_Open();
        MsgSetMode(kMsgPuffer);
        Define_Prop_Sheet(100, 100, 700, 500, 1, 0, "Platte", 80, 0);
        PSBetonButtonRealloc(2);
        PSStahlButtonRealloc(1);
        InitBetonDIN1045(&alt, 1);
        // Row 3 of the class table is C25/30, which is grade 8 in the button list because five old
        // classes come before it.
        InitBetonklasse(&beton, 3, 0, 2200.0);
        InitStahlDIN1045(&stahlAlt, 2);
        InitStahlklasse(&stahl, 0);
    }
    void TearDown() override {
        PSBetonButtonFree();
        PSStahlButtonFree();
        Undefine_Prop_Sheet();
        MsgBuffer_Close(puffer);
        FreshState::TearDown();
    }
    int puffer = -1;
    BETON_DIN1045 alt;
    BETONKLASSE beton;
    STAHL_DIN1045 stahlAlt;
    STAHLKLASSE stahl;
};

TEST_F(MaterialButtons, SlotsAreAllocatedOnceAndCounted) {
    // SetUp has already allocated two slots, so this call is refused and the capacity stays at
    // two; the third Add below returns -1 for that reason.
    PSBetonButtonRealloc(3);
    auto gezeigt = [](const char* text) {
        for (const auto& m : scripted::messages())
            for (const auto& z : m.lines)
                if (z.find(text) != std::string::npos) return true;
        return false;
    };
    EXPECT_TRUE(gezeigt("Speicher fuer Betonbuttons ist bereits angelegt"));
    EXPECT_EQ(PSBetonButtonAdd(10, 0, 10, 0, 1, 0, 8, &alt, &beton, 2200.0), 0);
    EXPECT_EQ(PSBetonButtonAdd(10, 0, 80, 0, 1, -1, 8, &alt, &beton, 2200.0), 1);
    EXPECT_EQ(PSBetonButtonAdd(10, 0, 150, 0, 1, 0, 8, &alt, &beton, 2200.0), -1);
    EXPECT_TRUE(gezeigt("Nicht genügend Speicher fuer Betonbutton(s) angelegt"));
    // 5 old classes, 15 classes and "frei".
    EXPECT_EQ(Inquire_Stringlist_Length(PSBetonButtonSlot(0)->hGuete), 21);
}

TEST_F(MaterialButtons, LightweightRulesOnRefresh) {
    // Add ends with a refresh, so the density of 2500 is already limited to 2000 without a further
    // call.
    const int i = PSBetonButtonAdd(10, 0, 10, 0, 1, 1, 8, &alt, &beton, 2500.0);
    EXPECT_DOUBLE_EQ(PSBetonButtonSlot(i)->dichte, 2000.0);
    // Setting values only stores the 500; the refresh after it raises it to 800.
    PSBetonButtonSetValues(i, 1, 1, 8, &alt, &beton, 500.0);
    PSBetonButtonRefresh(i, 10, 10);
    EXPECT_DOUBLE_EQ(PSBetonButtonSlot(i)->dichte, 800.0);
    PSBetonButtonSetValues(i, 1, 1, 16, &alt, &beton, 1600.0);  // C70/85 has no lightweight form
    PSBetonButtonRefresh(i, 10, 10);
    EXPECT_EQ(PSBetonButtonSlot(i)->leicht, 0);
    EXPECT_DOUBLE_EQ(PSBetonButtonSlot(i)->dichte, 2200.0);

    PSBetonButtonSetValues(i, 1, 1, 6, &alt, &beton, 1600.0);
    PSBetonButtonRefresh(i, 10, 10);
    int g = 0;
    BETONKLASSE b;
    // The name comes from the grade and the kind together: grade 6 with leicht 1 gives LC16/18,
    // not the C25/30 passed in at the start.
    PSBetonButtonGetValues(i, &g, nullptr, &b);
    EXPECT_EQ(g, 6);
    EXPECT_EQ(b.Name, "LC16/18");
    EXPECT_DOUBLE_EQ(b.Dichte, 1600.0);
}

TEST_F(MaterialButtons, FreeDefinitionOfOneSlotUpdatesItsModulus) {
    PSBetonButtonAdd(10, 0, 10, 0, 1, -1, 8, &alt, &beton, 2200.0);
    // Grade 20 is the "frei" row. Slot 0 is added as well to show that the callback changes its
    // own slot alone.
    const int j = PSBetonButtonAdd(10, 0, 80, 0, 1, -1, 20, &alt, &beton, 2200.0);
    // Has to be queued first, because the callback opens the sheet and takes the answer at once.
    scripted::pushSheetResult(1);  // confirm the free definition unchanged
    PSBetonButtonCallback(j, PSBETON_GUETE_CODE + j);
    EXPECT_EQ(PSBetonButtonSlot(j)->beton.Name, "frei definiert");
    EXPECT_EQ(PSBetonButtonSlot(0)->beton.Name, "C25/30");
    // DIN 1045-1 for C25/30: f_cm = 25 + 8 = 33 MN/m2, E_c0m = 9500 * 33^(1/3) = 30471.6 MN/m2,
    // alpha_i = 0.8 + 0.2 * 33 / 88 = 0.875, E_cm = 26662.6 MN/m2 (the table's 26700, rounded).
    EXPECT_NEAR(PSBetonButtonSlot(j)->beton.Ecm, 26662629.1, 0.5);
    int g = 0;
    BETONKLASSE b;
    // Reading grade 20 keeps the free definition instead of replacing it with a table class.
    PSBetonButtonGetValues(j, &g, nullptr, &b);
    EXPECT_EQ(g, 20);
    EXPECT_EQ(b.Name, "frei definiert");
    // The more-button offers cancelling; a cancel changes nothing.
    scripted::pushSheetResult(2);
    // Slot 0 has grade 8, yet the more-button's code still opens the sheet. The answer 2 is not 1,
    // so the callback returns before writing to the slot.
    PSBetonButtonCallback(0, PSBETON_MEHR_CODE + 0);
    EXPECT_EQ(PSBetonButtonSlot(0)->beton.Name, "C25/30");
}

TEST_F(MaterialButtons, OldCodeLimitsGradesAndIgnoresTheCallbacks) {
    // Under the old code grade 8 drops to 4, the last old class, and the density of 1600 passed in
    // is replaced by 2200.
    const int i = PSBetonButtonAdd(10, 0, 10, 0, 0, -1, 8, &alt, &beton, 1600.0);
    EXPECT_EQ(PSBetonButtonSlot(i)->guete, 4);
    EXPECT_DOUBLE_EQ(PSBetonButtonSlot(i)->dichte, 2200.0);
    EXPECT_EQ(Inquire_Stringlist_Length(PSBetonButtonSlot(i)->hGuete), 5);
    PSBetonButtonCallback(i, PSBETON_MEHR_CODE + i);  // no sheet: nothing queued is consumed
    const int s = PSStahlButtonAdd(10, 0, 150, 0, 0, 4, &stahlAlt, &stahl);
    EXPECT_EQ(PSStahlButtonSlot(s)->guete, 2);
    EXPECT_EQ(Inquire_Stringlist_Length(PSStahlButtonSlot(s)->hGuete), 3);
    int g = 0;
    STAHL_DIN1045 a;
    // The old code fills the old record from the limited grade: 4 became 2, hence BSt 500 S.
    PSStahlButtonGetValues(s, &g, &a, nullptr);
    EXPECT_EQ(a.Name, "BSt 500 S");
    BETON_DIN1045 ba;
    PSBetonButtonGetValues(i, &g, &ba, nullptr);
    EXPECT_EQ(ba.Name, "B55");
}

TEST_F(MaterialButtons, SteelGradesUnderTheNewCodes) {
    const int s = PSStahlButtonAdd(10, 0, 150, 0, 1, 1, &stahlAlt, &stahl);
    EXPECT_EQ(Inquire_Stringlist_Length(PSStahlButtonSlot(s)->hGuete), 6);
    int g = 0;
    STAHLKLASSE n;
    // An old steel chosen under the new codes is returned in the new record, so the old one can be
    // left out with a null pointer.
    PSStahlButtonGetValues(s, &g, nullptr, &n);
    EXPECT_EQ(n.Name, "BSt 420 S (nicht mehr genormt!)");
    PSStahlButtonSetValues(s, 1, 5, &stahlAlt, &stahl);
    scripted::pushSheetResult(1);
    PSStahlButtonCallback(s, PSSTAHL_MEHR_CODE + s);
    // Grade 5 is not looked up, so the confirmed values come back. The record holds strength in
    // kN/m² and strain as a plain ratio: 500000 is 500 MN/m², 0.025 is 25 per mille.
    PSStahlButtonGetValues(s, &g, nullptr, &n);
    EXPECT_EQ(g, 5);
    EXPECT_DOUBLE_EQ(n.fyk, 500000.0);
    EXPECT_DOUBLE_EQ(n.eps_su, 0.025);
    PSStahlButtonSperren(s);
    PSStahlButtonAus(7);  // outside the slots: ignored
}

// The list of the kind of concrete shows "Normalbeton" and "Leichtbeton" whole beside its arrow
// (its text starts 3 pixels in, the arrow takes the last 13 pixels).  Before, the list was ten
// digits wide and showed "Normalbet" against the arrow.
TEST_F(MaterialButtons, TheKindOfConcreteListShowsItsNamesWhole) {
    ASSERT_EQ(PSBetonButtonAdd(10, 0, 10, 0, 1, 0, 8, &alt, &beton, 2200.0), 0);
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    ASSERT_TRUE(scripted::elementFrame(PSBetonButtonSlot(0)->hLeicht, &x1, &y1, &x2, &y2));
    // Both edge pixels belong to the frame, so its width is x2 - x1 + 1. The text plus its 3
    // pixels of indent must end before the 13 of the arrow.
    for (const char* name : {"Normalbeton", "Leichtbeton"})
        EXPECT_LE(3 + PS_Inquire_Text_Width(name, 4096), x2 - x1 + 1 - 13) << name;
}

}  // namespace
