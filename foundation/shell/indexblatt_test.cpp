// The index sheet: the entries of its bars in order, a table of component states and the entry
// state each gives, and the pixel spacing of the items with their icon rows.
#include "foundation/shell/indexblatt.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/shell/shell.h"
#include "tests/support/scriptedplatform.h"

namespace {

int stateOf(const std::vector<IndexEintrag>& e, int code) {
    for (const IndexEintrag& x : e)
        if (x.code == code) return x.state;
    return 0;  // not in the bar
}

const IndexEintrag* entry(const std::vector<IndexEintrag>& e, int code) {
    for (const IndexEintrag& x : e)
        if (x.code == code) return &x;
    return nullptr;
}

TEST(IndexEintraege, BarsHoldTheirEntriesInOrder) {
    const struct {
        int modus, bar;
        std::vector<int> codes;
    } cases[] = {
        {0, 0, {1, 2, 3, 4, 6, 7, 8}}, {0, 1, {10, 11, 19, 14}}, {1, 0, {1, 2, 3, 4, 7}}, {1, 1, {12, 11, 13}}};
    for (const auto& c : cases) {
        IndexLage l;
        l.modus = c.modus;
        std::vector<int> codes;
        for (const IndexEintrag& e : IndexEintraege(l, c.bar)) codes.push_back(e.code);
        EXPECT_EQ(codes, c.codes) << "mode " << c.modus << " bar " << c.bar;
    }
}

struct Fall {
    const char* name;
    IndexLage lage;
    int code;
    int state;
    const char* label;  // entry 3 only
    int icon;
};

class Zustand : public testing::TestWithParam<Fall> {};

TEST_P(Zustand, EntryState) {
    const Fall& c = GetParam();
    std::vector<IndexEintrag> all = IndexEintraege(c.lage, 0);
    for (const IndexEintrag& e : IndexEintraege(c.lage, 1)) all.push_back(e);
    EXPECT_EQ(stateOf(all, c.code), c.state);
    if (c.label) {
        const IndexEintrag* e = entry(all, c.code);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->label, c.label);
        EXPECT_EQ(e->iconX, c.icon);
    }
}

// modus, anschluss, typ, innere, standsicherheit, lastfaelle, ungesichert
INSTANTIATE_TEST_SUITE_P(
    Faelle, Zustand,
    testing::Values(Fall{"OhneLastfallKeineLastbilder", {0, 0, 0, 1, 1, 0, 0}, 7, -1, nullptr, 0},
                    Fall{"OhneLastfallKeineBerechnung", {0, 0, 0, 1, 1, 0, 0}, 8, -1, nullptr, 0},
                    Fall{"OhneLastfallKeinDruck", {0, 0, 0, 1, 1, 0, 0}, 10, -1, nullptr, 0},
                    Fall{"MitLastfallBerechnung", {0, 0, 0, 1, 1, 2, 0}, 8, 1, nullptr, 0},
                    Fall{"StandsicherheitAus", {0, 0, 0, 1, 0, 2, 0}, 4, -1, nullptr, 0},
                    Fall{"GesichertKeinSichern", {0, 0, 0, 1, 1, 2, 0}, 19, -1, nullptr, 0},
                    Fall{"UngesichertSichern", {0, 0, 0, 1, 1, 2, 1}, 19, 1, nullptr, 0},
                    Fall{"MonolithischKoecherInaktiv", {0, 0, 0, 1, 1, 1, 0}, 3, -1, "Köcher", 73},
                    Fall{"KoecherEinzelfundament", {0, 1, 0, 1, 1, 1, 0}, 3, 1, "Köcher", 73},
                    Fall{"KoecherStreifenfundament", {0, 1, 1, 1, 1, 1, 0}, 3, -1, "Köcher", 73},
                    Fall{"KoecherOhneInnereTragfaehigkeit", {0, 1, 0, 0, 1, 1, 0}, 3, -1, "Köcher", 73},
                    Fall{"FussplatteEinzelfundament", {0, 2, 0, 0, 1, 1, 0}, 3, 1, "Stützenfuß", 622},
                    Fall{"FussplatteStreifenfundament", {0, 2, 1, 0, 1, 1, 0}, 3, 1, "Köcher", 73},
                    Fall{"AufgerufenFussplatteInaktiv", {1, 2, 0, 1, 1, 1, 0}, 3, -1, "Köcher", 73},
                    Fall{"AufgerufenKoecher", {1, 1, 0, 1, 1, 1, 0}, 3, 1, "Köcher", 73},
                    Fall{"AufgerufenOhneLastfall", {1, 0, 0, 1, 1, 0, 0}, 7, -1, nullptr, 0},
                    Fall{"AufgerufenKeinSichern", {1, 0, 0, 1, 1, 1, 1}, 19, 0, nullptr, 0}),
    [](const testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

TEST(IndexLeiste, ItemsFollowEvery41PixelsWithTheirIconRows) {
    IndexLage l;
    l.lastfaelle = 1;
    IndexLeiste leiste;
    IndexLeisteFuellen(&leiste, l, 0);
    ASSERT_EQ(leiste.menu.count, 7);
    EXPECT_EQ(leiste.menu.x1, 450);
    EXPECT_EQ(leiste.menu.y1, 36);
    const HoverMenu_Item& calc = leiste.items[6];
    EXPECT_EQ(calc.x, 246);
    EXPECT_EQ(calc.width, 44);
    EXPECT_EQ(calc.sx[0], 253);
    EXPECT_EQ(calc.sy[0], 1);
    EXPECT_EQ(calc.sy[1], 38);
    EXPECT_EQ(calc.sy[2], 75);
    EXPECT_EQ(calc.sy[3], 1);
    EXPECT_STREQ(calc.help, "Berechnung durchführen\nErgebnisse einsehen");
}

// ----- the main loop

class IndexLauf : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        ASSERT_EQ(InitDatensatz(), 0);
        SetDatensatzSchreibenErlaubt(1);
    }
    talp::test::TempDir dir_;
};

// The right bar of the foundation mode stands at x 858 (NPIXEL_X - 166 + 5 with the screen's 1024)
// from y 5, its items 41 pixels apart: "Datenzustand sichern" (the third) from 940, "Ende" (the
// fourth) from 981; both are hit in their middle row at y 23.
constexpr int kSichernX = 955, kEndeX = 998, kLeisteY = 23;

// A save that failed ("Schreibfehler !!!": the component's folder does not exist) leaves the
// changes unsaved: the entry stays selectable, and a save that works clears it.  (The flag was
// cleared either way, so the greyed entry told that the changes were in the file.)
TEST_F(IndexLauf, AFailedSaveKeepsTheChangesUnsaved) {
    const std::string bauteil = dir_.file("fehlt/POS1");
    SetComponentPath(bauteil.c_str());
    Shell().inpName = ".INP";
    IndexUngesichert() = 1;
    move(kSichernX, kLeisteY);
    click(kSichernX, kLeisteY);
    move(kEndeX, kLeisteY);
    click(kEndeX, kLeisteY);
    nextSheetReturns(1);  // the finish dialog: OK with "speichern" on
    EXPECT_EQ(EditIndexPropertySheet(), 1);
    bool gemeldet = false;
    for (const auto& m : messages())
        for (const std::string& z : m.lines) gemeldet = gemeldet || z.find("Schreibfehler") != std::string::npos;
    EXPECT_TRUE(gemeldet);
    EXPECT_EQ(IndexUngesichert(), 1);

    // In a folder that exists the same save writes the file and clears the flag.
    const std::string gut = dir_.file("POS1");
    SetComponentPath(gut.c_str());
    move(kSichernX, kLeisteY);
    click(kSichernX, kLeisteY);
    move(kEndeX, kLeisteY);
    click(kEndeX, kLeisteY);
    nextSheetReturns(1);
    EXPECT_EQ(EditIndexPropertySheet(), 1);
    EXPECT_EQ(IndexUngesichert(), 0);
    EXPECT_FALSE(talp::test::readFile(gut + ".INP").empty());
}

}  // namespace
