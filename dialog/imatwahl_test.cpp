// The grade pickers and the free-material panels driven by scripted events: the grade lists, the
// read-only choice, the derived modulus, reopening and cancel, and the nested sheet of link mode.
#include "dialog/imatwahl.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "dialog/ilistwahl.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class MatWahl : public talp::test::ScriptedPlatform {
protected:
    void alsoReset() override { VA_StrLstMaterial_SetLinkMode(0); }
};

using ListPtr = std::unique_ptr<VA_StrLstMaterial, void (*)(VA_StrLstMaterial*)>;

TEST_F(MatWahl, GradeLists) {
    ListPtr beton(VA_StrLstMaterial_Create_Beton(1, 7), VA_StrLstMaterial_Destroy);
    ASSERT_EQ(beton->count, 35);
    EXPECT_EQ(beton->flags[5], kMatTrenner);
    EXPECT_STREQ(beton->text(9), "C25/30");
    EXPECT_EQ(beton->values[9], 8);
    EXPECT_STREQ(beton->text(34), "frei");
    EXPECT_EQ(beton->values[34], 20);
    EXPECT_STREQ(beton->text(VA_StrLstMaterial_Find(beton.get(), 8, kMatLeichtbeton)), "LC25/28");
    EXPECT_STREQ(beton->text(VA_StrLstMaterial_Find(beton.get(), 8, 0)), "C25/30");
    int value, flags;
    VA_StrLstMaterial_Get(beton.get(), 5, &value, &flags);
    EXPECT_EQ(value, 4);  // the grade before the separator
    VA_StrLstMaterial_Get(beton.get(), 99, &value, &flags);
    EXPECT_EQ(value, -1);
    int selected = 33;  // the separator before "frei"
    VA_StrLstMaterial_OffSeparator(beton.get(), &selected);
    EXPECT_STREQ(beton->text(selected), "LC60/66");

    ListPtr kurz(VA_StrLstMaterial_Create_Beton(0, 7), VA_StrLstMaterial_Destroy);
    EXPECT_EQ(kurz->count, 5);
    ListPtr stahl(VA_StrLstMaterial_Create_Stahl(1), VA_StrLstMaterial_Destroy);
    ASSERT_EQ(stahl->count, 8);
    EXPECT_STREQ(stahl->text(7), "frei");
    EXPECT_EQ(stahl->values[7], 5);
    EXPECT_EQ(stahl->flags[7], kMatFreiStahl);
    EXPECT_STREQ(stahl->text(4), "BSt 500 S(A)");  // 12 characters fill the slot
}

// A read-only choice: a grey background, its entries in their own colours, and its rectangle as
// the last item's (before, the entries took the lightened text colour and the last item stayed
// the one before the list).
TEST_F(MatWahl, ReadOnlyChoiceHasAGreyBackground) {
    Define_Prop_Sheet(100, 100, 700, 600, 1, 0, "T", 40, 1);
    const int area = SVA_Create(10, 10, 400, 300, 0, 0);
    VA_SetArea(area);
    // Text colour pure blue (0, 0, 255). Lightened by 40 % in HSL: l = 0.5, s = 1, h = 4/6;
    // l' = 0.5 x 1.4 = 0.7, v = l' + s - l's = 1.0, m = 2l' - v = 0.4, sector 4 with f = 0 gives
    // (m, m, v) = (0.4, 0.4, 1.0), i.e. RGB (102, 102, 255).
    VA_SetColor(Nearest_RGB_Color(0, 0, 255));
    ListPtr stahl(VA_StrLstMaterial_Create_Stahl(1), VA_StrLstMaterial_Destroy);
    int selected = 3, readOnly = -1;
    const int w = VA_StrLstMaterialChoice(10, 30, stahl.get(), &selected, &readOnly);
    const SVA_Item* rect = SVA_GetArea(area)->first;
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->kind, SVA_RECT);
    EXPECT_EQ(rect->x1, 10);
    EXPECT_EQ(rect->x2, 10 + w - 1);
    EXPECT_EQ(rect->y1, 30 - 13);                               // from 13 above the base line ...
    EXPECT_EQ(rect->y2, 30 + 5);                                // ... to 5 below it
    EXPECT_EQ(rect->colour, Nearest_RGB_Color(220, 220, 220));  // the grey background
    int r = -1, g = -1, b = -1;
    pxQCR(rect->colour, &r, &g, &b);
    EXPECT_TRUE(r == g && g == b && r > 200) << r << " " << g << " " << b;  // a light grey, not white
    EXPECT_EQ(VA_GetBackColor(), rect->colour);                             // and the module's back colour from now on

    const SVA_Item* wahl = rect->next;
    ASSERT_NE(wahl, nullptr);
    ASSERT_EQ(wahl->kind, SVA_STRLST);
    ASSERT_NE(wahl->state, nullptr);
    EXPECT_EQ(*wahl->state, 0);  // read-only: not clickable
    // The grades keep the colours of their families, read-only as when editable.
    ASSERT_EQ(wahl->entries.size(), 8u);
    for (std::size_t i = 0; i < wahl->entries.size(); ++i) {
        SCOPED_TRACE(wahl->entries[i].second);
        EXPECT_EQ(wahl->entries[i].first, stahl->colours[i]);
    }
    EXPECT_EQ(wahl->entries[0].first, Nearest_Color_Index(0, 164, 0));  // "BSt 220/340", an old grade
    EXPECT_EQ(wahl->entries[7].first, Nearest_Color_Index(0, 0, 255));  // "frei"
    // Its rectangle is the last item's: from x to the width, 13 above the base line to 5 below.
    int l = 0, rr = 0, t = 0, u = 0, zustand = 0;
    VA_GetLastItem(&l, &rr, &t, &u, &zustand);
    EXPECT_EQ(l, 10);
    EXPECT_EQ(rr, 10 + w);
    EXPECT_EQ(t, 30 - 13);
    EXPECT_EQ(u, 30 + 5);
    EXPECT_EQ(zustand, -1);

    // A list without colours of its own shows its entries in the lightened text colour.
    SVA_Clear(area);
    VA_SetColor(Nearest_RGB_Color(0, 0, 255));
    const char texte[2][6] = {"oben", "unten"};
    int auswahl = 0;
    const int w2 = VA_StrLst(200, 60, &texte[0][0], nullptr, 6, 2, &auswahl, &readOnly);
    const SVA_Item* ohne = SVA_GetArea(area)->first;
    while (ohne && ohne->kind != SVA_STRLST) ohne = ohne->next;
    ASSERT_NE(ohne, nullptr);
    ASSERT_EQ(ohne->entries.size(), 2u);
    for (const auto& [farbe, text] : ohne->entries) {
        SCOPED_TRACE(text);
        pxQCR(farbe, &r, &g, &b);
        EXPECT_EQ(r, 102);
        EXPECT_EQ(g, 102);
        EXPECT_EQ(b, 255);
    }
    VA_GetLastItem(&l, &rr, &t, &u, &zustand);
    EXPECT_EQ(l, 200);
    EXPECT_EQ(rr, 200 + w2);
    EXPECT_EQ(t, 60 - 13);
    EXPECT_EQ(u, 60 + 5);
}

// ---- pickers in a sheet ----------------------------------------------------------------------

BETONKLASSE beton;
VA_StrLstMaterial* liste = nullptr;
int wahl = 0;
double ecmSeen = 0;
int fills = 0;
bool clicked = false;

void fillPicker(int area, int) {
    ++fills;
    VA_BetonAuswahl(area, 20, 40, &beton, liste, &wahl);
    ecmSeen = beton.Ecm;
}

TEST_F(MatWahl, FreeConcreteInPlaceComputesTheModulus) {
    ListPtr l(VA_StrLstMaterial_Create_Beton(1, 7), VA_StrLstMaterial_Destroy);
    liste = l.get();
    wahl = 34;  // "frei"
    InitBetonklasse(&beton, 3, 0, 2200);
    beton.Ecm = 0;
    beton.gueltig = 1;
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].fill = fillPicker;
    VA_SheetDescriptor d;
    d.startEvent = 200;
    d.height = 300;
    d.width = 500;
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 1);
    EXPECT_NEAR(ecmSeen, 26662.6, 0.05);     // shown in MN/m²
    EXPECT_NEAR(beton.Ecm, 26662600.0, 50);  // stored in kN/m²
    EXPECT_DOUBLE_EQ(beton.fck, 25000);
}

TEST_F(MatWahl, FreeDefinitionSurvivesReopeningAndCancel) {
    BETONKLASSE b;
    InitBetonklasse(&b, 3, 0, 2200);
    b.fck = 40000;  // entered earlier as a free definition
    b.eps_c2 = -0.0025;
    nextSheetReturns(200);
    EXPECT_EQ(VA_BetonParameterSheet(&b), 1);
    EXPECT_DOUBLE_EQ(b.fck, 40000);
    EXPECT_DOUBLE_EQ(b.eps_c2, -0.0025);
    nextSheetReturns(100);
    EXPECT_EQ(VA_BetonParameterSheet(&b), 0);
    EXPECT_DOUBLE_EQ(b.fck, 40000);
    STAHLKLASSE s;  // never filled: starts from the default grade
    nextSheetReturns(200);
    EXPECT_EQ(VA_StahlParameterSheet(&s), 1);
    EXPECT_EQ(s.Name, "BSt 500 S(A)");
    EXPECT_DOUBLE_EQ(s.fyk, 500000);
}

void fillLink(int area, int) {
    ++fills;
    const int rows = VA_BetonAuswahl(area, 20, 40, &beton, liste, &wahl);
    EXPECT_EQ(rows, 23);
    if (!clicked) {
        clicked = true;
        int ox, oy;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + 20 + 75 + 10, oy + 40 + 23 - 4);
        scripted::pushRelease(ox + 20 + 75 + 10, oy + 40 + 23 - 4);
        scripted::pushSheetResult(200);  // the nested free-definition sheet
        scripted::pushSheetResult(200);  // the picker's sheet
    }
}

TEST_F(MatWahl, LinkModeOpensTheNestedSheet) {
    ListPtr l(VA_StrLstMaterial_Create_Beton(1, 7), VA_StrLstMaterial_Destroy);
    liste = l.get();
    wahl = 34;
    fills = 0;
    clicked = false;
    InitBetonklasse(&beton, 5, 0, 2200);  // C35/45 as the free definition's start
    VA_StrLstMaterial_SetLinkMode(1);
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].fill = fillLink;
    VA_SheetDescriptor d;
    d.height = 200;
    d.width = 500;
    const size_t before = scripted::pending();
    EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 1);
    EXPECT_EQ(before, 0u);
    EXPECT_EQ(scripted::pending(), 0u);  // both sheets took their results
    EXPECT_GE(fills, 2);
    EXPECT_DOUBLE_EQ(beton.fck, 35000);  // kept, and back in kN/m²
}

}  // namespace
