// The progress sheet of a run on the scripted platform: when it opens, and the walks it counts
// for a footing with every plate check on.
#include "foundation/rechnung/fortschritt.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/imsgfort.h"
#include "dialog/isva.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Berechnungsfortschritt : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        SetTalpFortschrittsanzeige(1);
    }
    void TearDown() override {
        MsgFortschritt_Close();
        SetTalpFortschrittsanzeige(0);
        ScriptedPlatform::TearDown();
    }
    static void kollektive(LAST& g, int n) { g.Kollektive.assign(static_cast<size_t>(n), LK{}); }
    static std::vector<std::string> texte() {
        std::vector<std::string> out;
        const Scrollable_View_Area* a = SVA_GetArea(MsgFortschritt_Area());
        for (const SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
            if (it->kind == SVA_TEXT) out.push_back(it->text);
        return out;
    }
};

struct Fall {
    const char* name;
    int anschluss;   // 0 monolithic, 2 steel base plate
    int kollektive;  // of the concrete group
    int anzeige;     // the program's switch
    int offen;
};

class WhenTheSheetOpens : public Berechnungsfortschritt, public ::testing::WithParamInterface<Fall> {};

// With every plate check on, a single footing walks each concrete collective seven times (the
// unreinforced check and its partial-area pressure, the single footing, the walk of all
// collectives, lifting areas, punching, shear): 143 collectives are 1001 walks, 142 are 994.
TEST_P(WhenTheSheetOpens, AboveAThousandCollectivesOrWithASteelColumnBase) {
    const Fall& f = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = f.anschluss;
    t.Boden.Standsicherheit = 0;
    PLATTE& p = t.Platte;
    p.InnereTragfaehigkeit = p.UnbewehrtPruefen = p.Teilflaechenbelastung = p.AbhebendeBereiche = 1;
    p.Durchstanzen = p.Schubbemessung = 1;
    kollektive(t.LastStahlbeton(), f.kollektive);
    SetTalpFortschrittsanzeige(f.anzeige);
    EXPECT_EQ(TalpFortschrittOeffnen(), f.offen);
    EXPECT_EQ(MsgFortschritt_IsOpen(), f.offen);
}

INSTANTIATE_TEST_SUITE_P(Faelle, WhenTheSheetOpens,
                         ::testing::Values(Fall{"Stahlfuss", 2, 1, 1, 1}, Fall{"Wenige", 0, 100, 1, 0},
                                           Fall{"Viele", 0, 143, 1, 1}, Fall{"Grenze", 0, 142, 1, 0},
                                           Fall{"OhneBildschirm", 2, 201, 0, 0}),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST_F(Berechnungsfortschritt, TheSheetCountsTheChecksOfTheRun) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 2;
    t.Platte.InnereTragfaehigkeit = 1;
    t.Platte.UnbewehrtPruefen = 0;
    t.Platte.AbhebendeBereiche = 0;
    t.Platte.Durchstanzen = 1;
    t.Platte.Schubbemessung = 0;
    t.Boden.Standsicherheit = 1;
    BODEN& b = t.Boden;
    b.Kippen = b.Grundbruch = 1;
    b.Regelfall = b.Gleiten = b.Setzungen = 0;
    kollektive(t.LastStahlbeton(), 3);
    ASSERT_EQ(TalpFortschrittOeffnen(), 1);
    // The plate, the single footing, punching, tilting and bearing capacity.
    MsgFortschritt_SetCount(0, 0);
    EXPECT_EQ(MsgFortschritt_CounterText(0), "0 von 5");
    MsgFortschritt_TextStep(0, "Stützenanschluss");
    const std::vector<std::string> s = texte();
    for (const char* z : {"Nachweise", "Lastkollektive", "Iteration", "Stützenanschluss", "1 von 5"})
        EXPECT_NE(std::find(s.begin(), s.end(), z), s.end()) << z;
    int x0, y0, x1, y1;
    Inquire_Prop_Sheet_Frame(&x0, &y0, &x1, &y1);
    EXPECT_EQ(x1 - x0, 613);  // 600 pixels inside
    if (const char* d = std::getenv("FORTSCHRITT_PNG")) scripted::savePng(std::string(d) + "/fortschritt.png");
}

}  // namespace
