// A walk through the stability sheet, the check manager, the material sheets and the annex warning,
// as an engineer reaches them on an example component: every page and every sheet opened from one
// is checked for what a person would see wrong on it (a text cut or covered, controls on each
// other, a column without its heading), with the program folder's pictures in place.  With
// TALP_TEST_SNAPSHOT_DIR set each sheet is written as a PNG for looking at.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/ilistwahl.h"
#include "dialog/imatwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/blaetter/standsicherheitsblatt.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/shell/shell.h"
#include "material/psbutton.h"
#include "nad/inaddialog.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using rundgang::code;
using rundgang::Fall;
using rundgang::klick;
using rundgang::Schritt;
using rundgang::utf8;
using rundgang::zurueck;

// A click that far left of the text of that caption (the box that opens a branch of a tree).
[[maybe_unused]] Schritt klickLinks(const std::string& text, int dx) {
    return [text, dx](const scripted::SheetLayout& l) {
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == text) {
                scripted::pushClick(t.x1 - dx, (t.y1 + t.y2) / 2);
                return;
            }
        ADD_FAILURE() << "no \"" << utf8(text) << "\" on the sheet \"" << utf8(l.title) << "\"";
        if (l.breakCode) scripted::pushSheetResult(l.breakCode);
    };
}

// Checks that the sheet lays out no text of that caption (one its picture carries), then lets the
// walk go on with the same sheet.
Schritt ohneText(const std::string& text) {
    return [text](const scripted::SheetLayout& l) {
        for (const scripted::LaidOut& t : l.texts)
            EXPECT_NE(t.text, text) << "\"" << utf8(text) << "\" drawn again at (" << t.x1 << "," << t.y1 << ") on \""
                                    << utf8(l.title) << "\"";
        scripted::pushKey(0);
    };
}

// Checks that the rightmost button without caption in the sheet's top bar (the check manager's
// extra button) still shows its picture: dark lines inside its face, which alone is brown.
Schritt bildAufZusatzknopf() {
    return [](const scripted::SheetLayout& l) {
        const scripted::LaidOut* knopf = nullptr;
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "button" && c.text.empty() && c.y1 < l.y1 + 70 && (!knopf || c.x1 > knopf->x1)) knopf = &c;
        ASSERT_NE(knopf, nullptr);
        int dunkel = 0;
        for (int y = knopf->y1 + 4; y <= knopf->y2 - 4; ++y)
            for (int x = knopf->x1 + 4; x <= knopf->x2 - 4; ++x) {
                const std::uint32_t c = scripted::pixelRGB(x, y);
                dunkel += ((c >> 16) & 0xFF) < 90 && ((c >> 8) & 0xFF) < 90 && (c & 0xFF) < 90;
            }
        EXPECT_GT(dunkel, 10) << "the extra button's picture is gone on \"" << utf8(l.title) << "\"";
        scripted::pushKey(0);
    };
}

// The steel panel in a page of its own, as a steel choice without link shows it for "frei".
STAHLKLASSE gStahl;
void stahlSeite(int area, int) {
    static std::unique_ptr<VA_StrLstMaterial, void (*)(VA_StrLstMaterial*)> liste(VA_StrLstMaterial_Create_Stahl(1),
                                                                                  VA_StrLstMaterial_Destroy);
    static int wahl = 0;
    wahl = VA_StrLstMaterial_Find(liste.get(), 5, 0);  // "frei"
    VA_SetArea(area);
    VA_StahlAuswahl(area, 20, 20, &gStahl, liste.get(), &wahl);
}

int stahlBlatt() {
    InitStahlklasse(&gStahl, 0);
    VA_RegisterPage p[1];
    VA_InitRegisterPages(1, p);
    p[0].caption2 = "Betonstahl";
    p[0].fill = stahlSeite;
    VA_SheetDescriptor d;
    VA_InitSheetDescriptor(&d);
    d.title = "Material";
    d.height = 220;
    d.width = 520;
    return VA_EditPropertySheetRegister2(&d, 1, p);
}

// Findings that stay, with their reason: the check manager's tree has the fixed width of its
// window, and an entry "number: name" longer than it is cut at the tree's edge as in any list
// (the selected check's whole name stands on its page beside it); the layout check measures such a
// cut entry unclipped, so it also meets the page's texts beside the tree.
// The plate sheet the material sheets are opened from has a walk of its own.
bool bekannt(const std::string& fehler) {
    static const std::regex baumEintrag("^Verwaltung der Nachweise: cut text \"[0-9]+: [^\"]*\" at \\(240,");
    return std::regex_search(fehler, baumEintrag) || fehler.rfind("Fundamentplatte: ", 0) == 0;
}

class Gaenge : public rundgang::Gang {};

TEST_P(Gaenge, EachPageAndSheetShowsItsTextsAndPicturesInPlace) { gehen(bekannt); }

const Fall kFaelle[] = {
    {"Standsicherheit",
     "einzelfundament-stuetze",
     [] { EditStandsicherheitPropertySheet(); },
     // The soil page's head picture holds the column heads: the page draws none of its own
     // (they stood at the table's first place, over the picture's legend).
     {klick("Nachweisparameter"), klick("Bodenkennwerte"), ohneText("Bezeichnung"), zurueck()},
     {"Standsicherheit"}},
    {"Nachweise",
     "einzelfundament-stuetze",
     [] {
         // The table method is switched on, so that its check stands in the tree with the others
         // (the example's layered ground leaves it off).
         Talp().Boden.Regelfall = 1;
         TalpLastaufbau();
         EditNachweisVerwaltung();
     },
     // The check's page with the type's description, then its generation rule's page.
     // The extra button keeps its picture when the selection redraws the bar.
     {klick("101: DIN 1054 2005 Regelfallbemessung GZ 2"), bildAufZusatzknopf(), klick("1: LF1")},
     {"Verwaltung der Nachweise"}},
    {"BetonFrei",
     "einzelfundament-stuetze",
     [] { EditPlattePropertySheet(); },
     // The concrete's free definition from the first page, the bending steel's from the second.
     {code(PSBETON_MEHR_CODE), zurueck(), code(10002), code(PSSTAHL_MEHR_CODE), zurueck()},
     {"Freie Definition des Betons", "Freie Definition des Betonstahls"}},
    {"StahlFrei", "einzelfundament-stuetze", [] { stahlBlatt(); }, {}, {"Material"}},
    {"StahlParameter",
     "einzelfundament-stuetze",
     [] {
         STAHLKLASSE s;
         InitStahlklasse(&s, 0);
         VA_StahlParameterSheet(&s);
     },
     {},
     {"Freie Definition des Stahls"}},
    {"NADWarnung", "einzelfundament-stuetze", [] { NADWarnungBlatt("Deutschland", "Standard"); }, {}, {"Warnung"}},
};

INSTANTIATE_TEST_SUITE_P(Blaetter, Gaenge, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
