// The reinforcement choice sheet offers what the list then prints: the reinforced strip example
// calculated as the program does, its choice sheet shown between the passes, and the sheet's
// provided areas read against the bars of the list.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "platform/cp850.h"
#include "tests/e2e/beispiellauf.h"

namespace {

std::vector<std::string> seitentexte;

// The texts of the first page the sheet shows (the bending page of a strip footing); the sheet
// is then confirmed unchanged.
void beobachte(int area, int) {
    if (!seitentexte.empty() || scripted::pending() > 0) return;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (!it->text.empty()) seitentexte.push_back(cp850::toUtf8(it->text));
    // A picture of the page for a person to look at, where a folder is named for it.
    if (const char* d = std::getenv("BEWEHRUNG_PNG")) scripted::savePng(std::string(d) + "/angebot-streifen.png");
    scripted::pushSheetResult(200);
}

class Bewehrungsangebot : public talp::test::BeispielLauf {
protected:
    std::pair<std::string, std::string> beispiel() const override { return {"streifenfundament-bewehrt", "POS5"}; }
    void SetUp() override {
        seitentexte.clear();
        BeispielLauf::SetUp();
        SetEingabeBeobachter(beobachte);
    }
    void TearDown() override {
        SetEingabeBeobachter(nullptr);
        BeispielLauf::TearDown();
    }
    bool angeboten(const std::string& s) const {
        return std::find(seitentexte.begin(), seitentexte.end(), s) != seitentexte.end();
    }
};

// POS5: across the wall erf a_s = 8.79 cm2/m, along it 0.2 * 8.79 = 1.76 cm2/m.  Along the wall
// d 12 bars for 1.76 cm2/m would stand 64 cm apart; DIN 1045-1 13.3.2 (2) allows 25 cm at most:
// d 12 / 25.0 cm = 1.131/0.25 = 4.52 cm2/m.  Across the wall d 12 / 12.5 cm = 9.05 cm2/m (below
// s_max = 25 cm for h = 0.45 m).  The sheet offers exactly these, not 1.77 cm2/m at 64 cm.
TEST_F(Bewehrungsangebot, TheStripsChoiceSheetOffersTheBarsTheListPrints) {
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(StartCalc(0), 0);
    ASSERT_FALSE(seitentexte.empty()) << "the choice sheet was not shown";
    const std::string text = zavrender::textOf(dir.file(name + ".ZAV"), nullptr);
    for (const char8_t* z : {u8"⌀ 12 / 25.0 cm = 4.52 > 1.76 cm²/m", u8"⌀ 12 / 12.5 cm = 9.05 > 8.79 cm²/m"})
        EXPECT_NE(text.find(reinterpret_cast<const char*>(z)), std::string::npos) << reinterpret_cast<const char*>(z);
    EXPECT_TRUE(angeboten("   4.52  >    1.76"));
    EXPECT_TRUE(angeboten("   9.05  >    8.79"));
    EXPECT_FALSE(angeboten("   1.77  >    1.76"));
    const BEWEHRUNGSWAHL& w = Talp().Bewehrungswahl;
    EXPECT_NEAR(w.UntenX.abstand, 0.25, 1e-9);
    EXPECT_NEAR(w.UntenY.abstand, 0.125, 1e-9);
}

}  // namespace
