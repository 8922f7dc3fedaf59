// Column heads of value tables on the scripted platform: columns side by side, the head row of one
// column at its pixel places, and the legend of the titled symbols.
#include "dialog/ivatabsp.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Spaltenkoepfe : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
        area_ = SVA_Create(10, 10, 500, 300, 0, 0);
        VA_SetArea(area_);
    }
    struct Eintrag {
        int kind, x1, y1, x2, y2;
        std::string text;
    };
    std::vector<Eintrag> eintraege() const {
        std::vector<Eintrag> v;
        for (const SVA_Item* it = SVA_GetArea(area_)->first; it; it = it->next)
            v.push_back({it->kind, it->x1, it->y1, it->x2, it->y2, it->text});
        return v;
    }
    int area_ = -1;
};

TEST_F(Spaltenkoepfe, ColumnsAreLaidOutSideBySide) {
    VA_TabSpalten l;
    VA_TabSpalten_Create(&l, 3);
    ASSERT_EQ(l.spalten.size(), 3u);
    EXPECT_EQ(l.spalten[2].titel, "Welcher Faktor ?");
    EXPECT_EQ(l.spalten[2].x, 136);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(VA_TabSpalten_Add(&l, "Titel", "f", "yk", "kN/cm²", 2, 63, 5), 0);
    EXPECT_EQ(l.spalten[1].x, 68);
    EXPECT_EQ(l.spalten[2].x, 136);
    EXPECT_EQ(VA_TabSpalten_Width(&l), 204);
    EXPECT_EQ(VA_TabSpalten_Add(&l, "zu viel", "x", "", "", 2, 63, 5), 1);  // the capacity is the limit
    EXPECT_EQ(l.anzahl, 3);
    VA_TabSpalten_Free(&l);
    EXPECT_EQ(VA_TabSpalten_Width(&l), 0);
}

// One column of width 63 at x 10: the symbol centred at 42, the unit below it, the line from 10
// to 78.
TEST_F(Spaltenkoepfe, TheHeadRowOfOneColumn) {
    VA_TabSpalten l;
    VA_TabSpalten_Create(&l, 1);
    VA_TabSpalten_Add(&l, "Streckgrenze", "f", "", "kN/cm²", 2, 63, 5);
    VA_TabSpalten_Draw(10, 100, nullptr, l.anzahl, l.spalten.data());
    const auto v = eintraege();
    ASSERT_GE(v.size(), 3u);
    EXPECT_EQ(v[0].text, "f");
    const int wSymbol = VA_TextWidth("f", 0x11000);
    EXPECT_NEAR(v[0].x1 + wSymbol / 2.0, 42, 0.5);
    EXPECT_EQ(v[1].text, "kN/cm²");
    EXPECT_LT(v[0].y1, v[1].y1);  // the unit below the symbol
    const Eintrag& linie = v.back();
    EXPECT_EQ(linie.x1, 10);
    EXPECT_EQ(linie.x2, 78);
    EXPECT_EQ(linie.y1, 91);
}

// The legend: the value column at x + 50 for short symbols, further right for long ones; columns
// without a title take no row.
TEST_F(Spaltenkoepfe, TheLegendExplainsEachTitledSymbol) {
    VA_TabSpalten l;
    VA_TabSpalten_Create(&l, 3);
    VA_TabSpalten_Add(&l, "Streckgrenze", "f", "yk", "", 2, 63, 5);
    VA_TabSpalten_Add(&l, "", "x", "", "", 2, 63, 5);
    VA_TabSpalten_Add(&l, "Elastizitätsmodul", "E", "s", "", 2, 63, 5);
    VA_LabelValueList(20, 200, l.anzahl, l.spalten.data());
    std::vector<Eintrag> titel;
    for (const Eintrag& e : eintraege())
        if (e.text == "Streckgrenze" || e.text == "Elastizitätsmodul" || e.text == "x") titel.push_back(e);
    ASSERT_EQ(titel.size(), 2u);
    EXPECT_EQ(titel[0].x1, 70);
    EXPECT_EQ(titel[1].y1 - titel[0].y1, 18);
    SVA_Clear(area_);
    VA_TabSpalten lang;
    VA_TabSpalten_Create(&lang, 1);
    VA_TabSpalten_Add(&lang, "Beiwert", "abcdefgh", "ij", "", 2, 63, 5);
    VA_LabelValueList(20, 200, lang.anzahl, lang.spalten.data());
    bool gefunden = false;
    for (const Eintrag& e : eintraege())
        if (e.text == "Beiwert") {
            gefunden = true;
            EXPECT_EQ(e.x1, 20 + 81);
        }
    EXPECT_TRUE(gefunden);
}

}  // namespace
