// The welded-fabric picker and the zoom frame.
#include "material/lagermatten.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Lagermattenwahl : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // MATTE_PNG=folder writes the screen at every wait of the picker, for looking at it.
        if (const char* d = std::getenv("MATTE_PNG")) setEnv("TALP_SNAPSHOT_DIR", d);
    }
    // Top left corner of the sheet (350 x 400 around its centre).
    static void ecke(int* x, int* y) {
        LagermattenZentrum(x, y);
        *x -= 175;
        *y -= 200;
    }
    // Press and release on the lengthwise line of a row (0 to 8 are in view unscrolled).
    static void klickeZeile(int index) {
        int x = 0, y = 0;
        ecke(&x, &y);
        x += 10 + 150;
        y += 41 + 87 + 30 * index - 9;
        scripted::pushPress(x, y);
        scripted::pushRelease(x, y);
    }
    static void klickeBestaetigen() {
        int x = 0, y = 0;
        ecke(&x, &y);
        click(x + 315 + 13, y + 372 + 11);
    }
    static void klickeAbbrechen() {
        int x = 0, y = 0;
        ecke(&x, &y);
        click(x + 9 + 13, y + 372 + 11);
    }
};

TEST_F(Lagermattenwahl, TheProgrammesHoldTheirFabricsInSIUnits) {
    int n2008 = 0, n2001 = 0, n = -1;
    const LAGERMATTE* neu = Lagermatten(0, &n2008);
    const LAGERMATTE* alt = Lagermatten(1, &n2001);
    EXPECT_EQ(Lagermatten(2, &n), nullptr);
    EXPECT_EQ(n, 0);
    ASSERT_EQ(n2008, 11);
    ASSERT_EQ(n2001, 10);
    const LAGERMATTE& q636 = neu[5];
    EXPECT_EQ(q636.Typ, "Q636 A");
    EXPECT_DOUBLE_EQ(q636.as_l, 0.000636);
    EXPECT_DOUBLE_EQ(q636.s_l, 0.10);
    EXPECT_DOUBLE_EQ(q636.d_l, 0.009);
    EXPECT_DOUBLE_EQ(q636.as_q, 0.000628);
    EXPECT_DOUBLE_EQ(q636.s_q, 0.125);
    EXPECT_DOUBLE_EQ(q636.d_q, 0.010);
    int doppelt = 0;
    for (int i = 0; i < n2001; ++i) doppelt += alt[i].Doppelstab;
    EXPECT_EQ(doppelt, 4);
    for (int i = 0; i < n2008; ++i) EXPECT_EQ(neu[i].Doppelstab, 0) << neu[i].Typ;
}

TEST_F(Lagermattenwahl, DoubleBarsShowADAfterTheLengthwiseDiameter) {
    const LAGERMATTE* alt = Lagermatten(1, nullptr);
    ASSERT_EQ(alt[3].Typ, "Q377 A");
    EXPECT_EQ(LagermattenZeile(alt[3], 0), "          150    6.0d       ");
    EXPECT_EQ(LagermattenZeile(alt[3], 1), "          100    7.0         ");
    EXPECT_EQ(LagermattenZeile(alt[0], 0), "          150    6.0        ");
}

TEST_F(Lagermattenwahl, ConfirmingCopiesTheClickedFabricOut) {
    klickeBestaetigen();  // inactive while no fabric is chosen
    klickeZeile(7);
    klickeBestaetigen();
    LAGERMATTE m;
    ASSERT_EQ(PSLagermattenAuswahl(&m), 1);
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(m.Typ, "R257 A");
    EXPECT_DOUBLE_EQ(m.as_l, 0.000257);
    EXPECT_DOUBLE_EQ(m.as_q, 0.000113);
    EXPECT_DOUBLE_EQ(m.s_q, 0.25);
}

TEST_F(Lagermattenwahl, CancellingLeavesTheRecordUntouched) {
    klickeZeile(2);
    klickeAbbrechen();
    LAGERMATTE m;
    m.Typ = "eigene";
    m.as_l = 0.5;
    ASSERT_EQ(PSLagermattenAuswahl(&m), 0);
    EXPECT_EQ(m.Typ, "eigene");
    EXPECT_DOUBLE_EQ(m.as_l, 0.5);
    nextSheetReturns(3);  // a confirmation without a chosen fabric is no choice
    nextSheetReturns(1);
    EXPECT_EQ(PSLagermattenAuswahl(&m), 0);
    EXPECT_EQ(m.Typ, "eigene");
}

TEST_F(Lagermattenwahl, TheSheetReopensWhereTheUserMovedIt) {
    int x0 = 0, y0 = 0;
    LagermattenZentrum(&x0, &y0);
    EXPECT_EQ(x0, NPIXEL_X / 2);
    EXPECT_EQ(y0, NPIXEL_Y / 2);
    scripted::pushDragSheet(-120, 40);
    nextSheetReturns(1);
    LAGERMATTE m;
    ASSERT_EQ(PSLagermattenAuswahl(&m), 0);
    int x = 0, y = 0;
    LagermattenZentrum(&x, &y);
    EXPECT_EQ(x, x0 - 120);
    EXPECT_EQ(y, y0 + 40);
    // The rows are found at the new place.
    klickeZeile(0);
    klickeBestaetigen();
    m.Typ.clear();
    ASSERT_EQ(PSLagermattenAuswahl(&m), 1);
    EXPECT_EQ(m.Typ, "Q188 A");
}

TEST_F(Lagermattenwahl, TheZoomFrameLeavesTheScreenAsItWas) {
    Define_Prop_Sheet(200, 200, 500, 400, 1, 0, "Fenster", 4, 1);
    Activate_Prop_Sheet();
    auto bild = [] {
        std::vector<int> p;
        for (int y = 150; y < 450; y += 3)
            for (int x = 150; x < 550; x += 3) p.push_back(scripted::pixel(x, y));
        return p;
    };
    const std::vector<int> vorher = bild();
    pxFgc(5);
    PSZoomRahmen(300, 300, 340, 320, 300, 300, 340, 320);
    EXPECT_EQ(bild(), vorher);
    PSZoomRahmen(300, 300, 340, 320, 160, 160, 540, 440);
    EXPECT_EQ(bild(), vorher);
    EXPECT_EQ(pxQFgc(), 5);
    Undefine_Prop_Sheet();
}

}  // namespace
