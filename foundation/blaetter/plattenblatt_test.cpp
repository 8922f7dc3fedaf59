// Tests of the sheet "Fundamentplatte" driven by scripted events: confirm, cancel and the preview,
// failing checks, centring, the mat direction, the shear sections, headings and page snapshots.
#include "foundation/blaetter/plattenblatt.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/isva.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "material/lagermatten.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

// The run of the sheet: whenever it waits with no event queued, the next step queues its events.
// A wait after the last step cancels the sheet (and in turn the extra sections' dialog, which
// ends with its code 7), so a wrong step cannot leave it waiting.
struct Lauf {
    std::deque<std::function<void()>> schritte;
    int ueberzaehlig = 0;
} lauf;

void warten() {
    if (scripted::pending() > 0) return;
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        scripted::pushSheetResult(lauf.ueberzaehlig % 2 ? 1000 : 7);
        return;
    }
    auto s = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    s();
}

std::string lesen(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class PlatteSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetPlattenUmriss(&Talp().Platte);
        Talp().Stuetze.StuetzeX = 1.5;
        Talp().Stuetze.StuetzeY = 1.5;
        TalpProgramm().Veraltet = 0;
        SetComponentPath((tempDir() + "/POS1").c_str());
        Define_Call_Allways_Function(warten);
        Activate_Call_Allways_Function(1);
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet waited more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    static void schritt(std::function<void()> f) { lauf.schritte.push_back(std::move(f)); }
    // Types a value into the field of the code (the sheet then runs a pass).
    static void tippe(int code, const std::string& wert) {
        schritt([code, wert] {
            const int h = PlatteSheetFeld(code);
            ASSERT_NE(h, 0) << code;
            clickElement(h);
            type(wert);
        });
    }
    static void code(int c) {
        schritt([c] { nextSheetReturns(c); });
    }
    static std::vector<std::string> meldungen() {
        std::vector<std::string> t;
        for (const auto& m : messages())
            for (const auto& l : m.lines) t.push_back(l);
        return t;
    }
};

TEST_F(PlatteSheet, ConfirmTakesOverThePlateAndGivesThePocketThePlateMaterials) {
    tippe(107, "320");
    tippe(104, "280");
    tippe(105, "90");
    code(1002);
    EXPECT_EQ(EditPlattePropertySheet(), 1);
    const TALP_DATEN& d = Talp();
    EXPECT_DOUBLE_EQ(d.Platte.PlatteBx, 3.2);
    EXPECT_DOUBLE_EQ(d.Platte.PlatteBy, 2.8);
    EXPECT_DOUBLE_EQ(d.Platte.PlatteH, 0.9);
    ASSERT_EQ(d.Platte.UmrissX.size(), 4u);
    EXPECT_DOUBLE_EQ(d.Platte.UmrissX[1], 3.2);
    EXPECT_DOUBLE_EQ(d.Platte.UmrissY[0], 2.8);
    EXPECT_EQ(d.Koecher.KoecherMaterial.Betonguete, d.Platte.Material.Betonguete);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
}

TEST_F(PlatteSheet, CancelAfterAPreviewLeavesRecordsAndOutputList) {
    {
        std::ofstream alt(tempDir() + "/POS1.ZAV");
        alt << "berechnet";
    }
    const PLATTE vorher = Talp().Platte;
    tippe(107, "500");
    code(2000);
    code(1000);
    EXPECT_EQ(EditPlattePropertySheet(), 0);
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteBx, vorher.PlatteBx);
    EXPECT_EQ(Talp().Platte.UmrissX, vorher.UmrissX);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
    EXPECT_EQ(lesen(tempDir() + "/POS1.ZAV"), "berechnet");
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
    EXPECT_FALSE(lesen(tempDir() + "/POS1_vorschau.ZAV").empty());
}

// The visual-check button of the dialog toolkit stands at (590, 427) of the sheet with its eye
// face; a click on it opens the preview.
TEST_F(PlatteSheet, TheVisualCheckButtonShowsTheEyeAndOpensThePreview) {
    Talp().Platte.InnereTragfaehigkeit = 1;
    int x1 = 0, y1 = 0, x2 = 0, bx1 = 0, by1 = 0, bx2 = 0, by2 = 0;
    schritt([&] {
        int y2;
        Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        ASSERT_TRUE(scripted::elementFrame(PlatteSheetFeld(2000), &bx1, &by1, &bx2, &by2));
        EXPECT_GE(bx2 - bx1 + 1, 35) << "as wide as the eye face";
        scripted::pushClick((bx1 + bx2) / 2, (by1 + by2) / 2);
    });
    code(1000);
    EXPECT_EQ(EditPlattePropertySheet(), 0);
    // 590 pixels into the 632 wide sheet: the button keeps its place from the right edge where the
    // sheet grows for a wider font.
    EXPECT_EQ(x2 - bx1, 631 - 590);
    EXPECT_EQ(by1 - y1, 427);
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
}

TEST_F(PlatteSheet, FailingChecksShowEachMessageAndKeepTheSheetOpen) {
    tippe(105, "-5");
    tippe(103, "10");
    code(1002);
    code(1000);
    EXPECT_EQ(EditPlattePropertySheet(), 0);
    // The negative height is refused where it is typed (the field keeps its 80 cm); the column
    // 10 cm from the edge then fails on confirmation.
    const std::vector<std::string> m = meldungen();
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(m[0], "FEHLER: Negative Plattenhöhe nicht zulässig (Plattenhöhe: zulässig 10.0 bis 500.0 cm)!");
    EXPECT_EQ(m[1], "FEHLER: Stütze in x-Richtung außerhalb der Plattenabmessungen!");
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteH, 0.8);
}

TEST_F(PlatteSheet, APreviewWithFailingChecksWritesNothing) {
    tippe(103, "10");
    code(2000);
    code(1000);
    EXPECT_EQ(EditPlattePropertySheet(), 0);
    EXPECT_TRUE(scripted::viewerCalls().empty());
    EXPECT_FALSE(meldungen().empty());
}

// Which pages can be selected, by foundation kind, strip kind and the two switches.
struct SeitenFall {
    const char* name;
    int fundamenttyp, streifenart, innere, durchstanzen;
    bool biegung, durch;
};

class PlatteSeiten : public PlatteSheet, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(PlatteSeiten, OnlyActivePagesCanBeShown) {
    const SeitenFall& f = GetParam();
    Talp().Param.Fundamenttyp = f.fundamenttyp;
    Talp().Platte.Streifenart = f.streifenart;
    Talp().Platte.InnereTragfaehigkeit = f.innere;
    Talp().Platte.Durchstanzen = f.durchstanzen;
    int seite2 = 0, seite3 = 0, seite4 = 0;
    code(10002);
    schritt([&] {
        seite2 = PlatteSheetSeite();
        nextSheetReturns(10003);
    });
    schritt([&] {
        seite3 = PlatteSheetSeite();
        nextSheetReturns(10004);
    });
    schritt([&] {
        seite4 = PlatteSheetSeite();
        nextSheetReturns(1000);
    });
    EditPlattePropertySheet();
    EXPECT_EQ(seite2, f.biegung ? 2 : 1);
    EXPECT_EQ(seite3, f.durch ? 3 : seite2);
    EXPECT_EQ(seite4, f.biegung ? 4 : seite3);
}

INSTANTIATE_TEST_SUITE_P(Faelle, PlatteSeiten,
                         ::testing::Values(SeitenFall{"Einzelfundament", 0, 0, 1, 1, true, true},
                                           SeitenFall{"OhneInnereTragfaehigkeit", 0, 0, 0, 1, false, true},
                                           SeitenFall{"OhneDurchstanzen", 0, 0, 1, 0, true, false},
                                           SeitenFall{"DurchlaufenderStreifen", 1, 0, 1, 1, true, false},
                                           SeitenFall{"StreifenMitWandende", 1, 1, 1, 1, true, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(PlatteSheet, TheSheetReopensOnPageOneWhenTheLastPageBecameInactive) {
    code(10004);
    code(1000);
    EditPlattePropertySheet();
    EXPECT_EQ(PlatteSheetSeite(), 4);
    Talp().Platte.InnereTragfaehigkeit = 0;
    int seite = 0;
    schritt([&] {
        seite = PlatteSheetSeite();
        nextSheetReturns(1000);
    });
    EditPlattePropertySheet();
    EXPECT_EQ(seite, 1);
}

TEST_F(PlatteSheet, CentringMovesTheColumnToThePlateMiddleAndTheWallOnlyAcross) {
    Talp().Platte.PlatteBx = 4.0;
    Talp().Platte.PlatteBy = 2.0;
    SetPlattenUmriss(&Talp().Platte);
    code(141);
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.StuetzeX, 2.0);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.StuetzeY, 1.0);

    Talp().Param.Fundamenttyp = 1;
    Talp().Platte.Streifenart = 1;
    Talp().Stuetze.Wandabstand = 0.3;
    Talp().Stuetze.StuetzeY = 0.4;
    code(141);
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.StuetzeY, 1.0);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.Wandabstand, 0.3);
}

// Centred on a plate of 280.5 cm the column stands at 280.5 / 2 = 140.25 cm: the field shows the
// value it holds (one decimal showed 140.2), and the record takes 1.4025 m.
TEST_F(PlatteSheet, ACentredPositionIsShownAsTheValueItIs) {
    Talp().Platte.PlatteBx = 2.805;
    SetPlattenUmriss(&Talp().Platte);
    bool gezeigt = false;
    code(141);
    schritt([&] {
        for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
            gezeigt = gezeigt || t.text.find("140.25") != std::string::npos;
        nextSheetReturns(1002);
    });
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_TRUE(gezeigt);
    EXPECT_DOUBLE_EQ(Talp().Stuetze.StuetzeX, 1.4025);
}

// In the mat picker: the row of "R257 A" (2.57 cm²/m lengthwise, 1.13 cm²/m across), then confirm.
void matteR257() {
    int x = 0, y = 0;
    LagermattenZentrum(&x, &y);
    x -= 175;
    y -= 200;
    scripted::pushPress(x + 160, y + 41 + 87 + 7 * 30 - 9);
    scripted::pushRelease(x + 160, y + 41 + 87 + 7 * 30 - 9);
    scripted::pushClick(x + 315 + 13, y + 372 + 11);
}

TEST_F(PlatteSheet, AMatWithUnequalAreasAsksItsDirectionOnASingleFooting) {
    code(10002);
    code(207);
    schritt(matteR257);
    schritt([] {
        // The direction dialog of 244 x 90 pixels around the screen centre: "y-Achse", confirm.
        const int x1 = NPIXEL_X / 2 - 122, y1 = NPIXEL_Y / 2 - 45;
        // Its choices stand below the question, lower where the sheet font is higher than 9 pixels.
        const int tiefer = std::max(0, 27 + PS_Inquire_Font_Metric(4096).height - 36);
        click(x1 + 34, y1 + 61 + tiefer);
        nextSheetReturns(4);
    });
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_NEAR(Talp().Platte.GrundbewehrungX, 0.000113, 1e-12);
    EXPECT_NEAR(Talp().Platte.GrundbewehrungY, 0.000257, 1e-12);
}

// The question of the direction dialog ends inside the dialog, with room to spare before its
// frame, however wide the sheet font draws it (it ran into the frame of the 243 pixels).
TEST_F(PlatteSheet, TheMatDirectionQuestionEndsInsideItsDialog) {
    schritt([] {
        const scripted::SheetLayout l = scripted::sheetLayout();
        bool gefunden = false;
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == "Längsrichtung der Matte entspricht") {
                gefunden = true;
                EXPECT_GE(t.x1 - l.x1, 8);
                EXPECT_GE(l.x2 - t.x2, 8) << "the question ends at " << t.x2 << ", the dialog at " << l.x2;
            }
        EXPECT_TRUE(gefunden);
        nextSheetReturns(4);
    });
    EXPECT_EQ(AskMattenRichtung(), 1);
}

TEST_F(PlatteSheet, OnAStripFootingTheMatsTransverseAreaGoesToXWithoutAsking) {
    Talp().Param.Fundamenttyp = 1;
    code(10002);
    code(207);
    schritt(matteR257);
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_NEAR(Talp().Platte.GrundbewehrungX, 0.000113, 1e-12);
    EXPECT_NEAR(Talp().Platte.GrundbewehrungY, 0.000257, 1e-12);
}

TEST_F(PlatteSheet, ShearSectionsSurviveTheSheetWithTheColumnPositionTakenOver) {
    PLATTE& p = Talp().Platte;
    p.Schubschnitte.resize(2);
    p.Schubschnitte[0].Art = 1;
    p.Schubschnitte[0].y = 1.2;
    p.Schubschnitte[1].Art = 2;
    p.Schubschnitte[1].x = 0.9;
    tippe(103, "140");
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    ASSERT_EQ(p.Schubschnitte.size(), 2u);
    EXPECT_EQ(p.Schubschnitte[0].Art, 1);
    EXPECT_DOUBLE_EQ(p.Schubschnitte[0].x, 1.4);
    EXPECT_DOUBLE_EQ(p.Schubschnitte[0].y, 1.2);
    EXPECT_EQ(p.Schubschnitte[1].Art, 2);
    EXPECT_DOUBLE_EQ(p.Schubschnitte[1].x, 0.9);
    EXPECT_DOUBLE_EQ(p.Schubschnitte[1].y, 1.5);
}

TEST_F(PlatteSheet, ExtraSectionsEnteredInTheDialogBecomeDesignSections) {
    code(10002);
    schritt([] { clickElement(PlatteSheetFeld(210)); });  // "zusätzliche" on
    code(211);
    schritt([] {
        // The y table of the dialog: first cell.
        click(NPIXEL_X / 2 - 120 + 175, NPIXEL_Y / 2 - 102 + 72);
        type("100");
    });
    schritt([] { nextSheetReturns(9); });
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    const PLATTE& p = Talp().Platte;
    ASSERT_EQ(p.Schnitte.size(), 3u);  // two at the column centroid and the extra one
    EXPECT_EQ(p.Schnitte[2].Art, 1);
    EXPECT_DOUBLE_EQ(p.Schnitte[2].y, 1.0);
    EXPECT_DOUBLE_EQ(p.Schnitte[2].x, 1.5);
}

// ---- the extra design sections' switch and their dialog ------------------------------------------

// The cells of the extra sections' dialog (240 x 204 around the screen centre, the tables' first
// rows at y 72): the x column at 43, the y column at 161 (with the cell's text 14 pixels in).
void zusatzZelle(bool x) { scripted::pushClick(NPIXEL_X / 2 - 120 + (x ? 57 : 175), NPIXEL_Y / 2 - 102 + 72); }

bool zeigt(const std::string& text) {
    for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
        if (t.text.find(text) != std::string::npos) return true;
    return false;
}

// "zusätzliche" switched on makes its more-button usable in the same pass, switched off grey
// again; switched off and on (a preview between) the dialog still holds its section, and the
// sheet confirms it.  Before, the switch reported nothing: the button kept its state until the
// page was changed, and the preview emptied the dialog.
TEST_F(PlatteSheet, TheMoreButtonFollowsItsSwitchAtOnceAndTheDialogKeepsItsSections) {
    Talp().Platte.InnereTragfaehigkeit = 1;
    std::vector<int> zustand;  // the more-button's activity at each look
    auto schau = [&zustand] { zustand.push_back(ActivState_of_Button_PS(PlatteSheetFeld(211))); };
    bool imDialog = false;
    code(10002);
    schritt([&] {
        schau();  // off
        clickElement(PlatteSheetFeld(210));
    });
    schritt([&] {
        schau();  // on
        clickElement(PlatteSheetFeld(211));
    });
    schritt([] {
        zusatzZelle(false);
        type("100");
    });
    schritt([] { nextSheetReturns(9); });
    schritt([&] {
        schau();  // still on
        clickElement(PlatteSheetFeld(210));
    });
    schritt([&] {
        schau();                 // off
        nextSheetReturns(2000);  // the preview, with the sections off
    });
    schritt([&] { clickElement(PlatteSheetFeld(210)); });
    schritt([&] {
        schau();  // on again
        clickElement(PlatteSheetFeld(211));
    });
    schritt([&] {
        imDialog = zeigt("100.00");
        nextSheetReturns(7);
    });
    code(1002);
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_EQ(zustand, (std::vector<int>{-1, 1, 1, -1, 1}));
    EXPECT_TRUE(imDialog) << "the dialog lost its section";
    const PLATTE& p = Talp().Platte;
    ASSERT_EQ(p.Schnitte.size(), 3u);
    EXPECT_DOUBLE_EQ(p.Schnitte[2].y, 1.0);
}

// ---- sections beside the plate, refused where they are typed -------------------------------------

// A plate of 280.5 cm by 260.0 cm: an extra design section at x = 300 cm and a shear section at
// y = 500 cm (50 typed with a 0 too many) lie beside it.  Each is refused when typed, naming the
// section, its position and the plate's range (0.0 to 280.5 cm in x, 0.0 to 260.0 cm in y); the
// cell or row keeps what it held, and the sheet confirms without the position.  Before, both were
// taken and listed as checked sections with no force in them.
TEST_F(PlatteSheet, ASectionBesideThePlateIsRefusedWhereItIsTyped) {
    PLATTE& p = Talp().Platte;
    p.InnereTragfaehigkeit = 1;
    p.PlatteBx = 2.805;
    p.PlatteBy = 2.6;
    SetPlattenUmriss(&p);
    Talp().Stuetze.StuetzeX = 1.4025;
    Talp().Stuetze.StuetzeY = 1.3;
    p.Schubschnitte.resize(1);
    p.Schubschnitte[0].Art = 1;
    p.Schubschnitte[0].y = 0.5;
    std::vector<std::string> nachZusatz, nachSchub;
    code(10002);
    schritt([] { clickElement(PlatteSheetFeld(210)); });
    code(211);
    schritt([] {
        zusatzZelle(true);
        type("300");
    });
    schritt([&] {
        nachZusatz = meldungen();
        nextSheetReturns(9);
    });
    code(10004);
    schritt([] {
        const int area = PlatteSheetSchubFlaeche();
        ASSERT_GE(area, 0);
        const SVA_Item* f = nullptr;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
            if (it->kind == SVA_FLOAT && !f) f = it;
        ASSERT_NE(f, nullptr);
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + f->x1 + 12, oy + f->y1 - 4);
        scripted::pushRelease(ox + f->x1 + 12, oy + f->y1 - 4);
        scripted::pushText("500");
        scripted::pushSheetResult(7);  // a code the sheet ignores
    });
    schritt([&] {
        nachSchub = meldungen();
        nextSheetReturns(1002);
    });
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_EQ(nachZusatz, std::vector<std::string>{"FEHLER: Zusätzlicher Bemessungsschnitt bei x = 300.0 cm liegt "
                                                   "außerhalb der Platte (zulässig 0.0 bis 280.5 cm)!"});
    ASSERT_EQ(nachSchub.size(), 2u);
    EXPECT_EQ(nachSchub[1],
              "FEHLER: Schubschnitt 1 bei y = 500.0 cm liegt außerhalb der Platte (zulässig 0.0 bis "
              "260.0 cm)!");
    EXPECT_EQ(meldungen().size(), 2u) << "the confirmation found nothing more";
    EXPECT_EQ(p.Schnitte.size(), 2u);  // the two at the column's centroid
    ASSERT_EQ(p.Schubschnitte.size(), 1u);
    EXPECT_DOUBLE_EQ(p.Schubschnitte[0].y, 0.5);
}

// Each heading of the bending page stands on its bar inside its frame, whatever the width of the
// sheet font: the bar's colour goes on for a few pixels right of the heading's last glyph pixel
// (before, "Grundbewehrung (unten)" ran over its frame's right edge into the page).
TEST_F(PlatteSheet, TheBendingPageHeadingsEndOnTheirBars) {
    code(10002);
    schritt([] {
        const scripted::SheetLayout l = scripted::sheetLayout();
        for (const char* kopf : {"Randabstände der Bewehrung", "Bemessungsschnitte", "Bemessungsparameter", "Stahlgüte",
                                 "Grundbewehrung (unten)"}) {
            const scripted::LaidOut* t = nullptr;
            for (const scripted::LaidOut& x : l.texts)
                if (x.text == kopf) t = &x;
            ASSERT_NE(t, nullptr) << kopf;
            const int y = (t->y1 + t->y2) / 2;
            const std::uint32_t balken = scripted::pixelRGB(t->x1 - 2, y);
            for (int dx = 1; dx <= 3; ++dx)
                EXPECT_EQ(scripted::pixelRGB(t->x2 + dx, y), balken) << kopf << " at " << t->x2 + dx;
        }
        nextSheetReturns(7);
    });
    code(1000);
    EditPlattePropertySheet();
}

// The dimensions page says its unit: the values beside the picture's dimension lines are in
// centimetres (the plate of the example is 260 cm wide), on a single and on a strip footing.
TEST_F(PlatteSheet, TheDimensionsPageNamesItsUnit) {
    for (const int typ : {0, 1}) {
        Talp().Param.Fundamenttyp = typ;
        static bool gezeigt;
        gezeigt = false;
        schritt([] {
            for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
                gezeigt = gezeigt || t.text == "Maße in cm";
            for (const std::string& f : scripted::layoutFaults(scripted::sheetLayout()))
                EXPECT_EQ(f.find("Maße in cm"), std::string::npos) << f;
            nextSheetReturns(7);
        });
        code(1000);
        EditPlattePropertySheet();
        EXPECT_TRUE(gezeigt) << typ;
    }
}

TEST_F(PlatteSheet, SnapshotsOfThePages) {
    const char* d = std::getenv("PLATTE_PNG");
    const std::string dir = d ? d : tempDir();
    for (int s = 1; s <= 4; ++s) {
        if (s > 1) code(10000 + s);
        schritt([dir, s] {
            scripted::savePng(dir + "/platte-" + std::to_string(s) + ".png");
            nextSheetReturns(7);  // a code the sheet ignores: the page is drawn again
        });
    }
    code(1000);
    EditPlattePropertySheet();
    for (int s = 1; s <= 4; ++s) EXPECT_FALSE(lesen(dir + "/platte-" + std::to_string(s) + ".png").empty());
}

// ---- values no foundation has, refused where they are typed ----------------------------------

struct Getippt {
    const char* name;
    int seite;  // 1 or 2
    int code;
    double PLATTEN_ANZEIGE::*feld;
    const char* eingabe;
    const char* meldung;
};

class PlatteGetippt : public PlatteSheet, public ::testing::WithParamInterface<Getippt> {};

// The message comes when the field is left, naming the field and its range; the field shows its
// value again, and the sheet confirms with the plate as it was.
TEST_P(PlatteGetippt, AnAbsurdValueIsRefusedInItsFieldWithItsRange) {
    const Getippt& g = GetParam();
    const PLATTE vorher = Talp().Platte;
    double angezeigt = 0.0, davor = 0.0;
    std::vector<std::string> sofort;
    if (g.seite == 2) code(10002);
    schritt([&] {
        davor = PlattenWerte().Anzeige.*g.feld;
        const int h = PlatteSheetFeld(g.code);
        ASSERT_NE(h, 0) << g.code;
        clickElement(h);
        type(g.eingabe);
    });
    schritt([&] {
        angezeigt = PlattenWerte().Anzeige.*g.feld;
        sofort = meldungen();
        nextSheetReturns(1002);
    });
    EXPECT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_EQ(sofort, std::vector<std::string>{g.meldung});
    EXPECT_EQ(angezeigt, davor);
    EXPECT_EQ(meldungen().size(), 1u);
    EXPECT_EQ(Talp().Platte.PlatteBx, vorher.PlatteBx);
    EXPECT_EQ(Talp().Platte.PlatteBy, vorher.PlatteBy);
    EXPECT_EQ(Talp().Platte.PlatteH, vorher.PlatteH);
    EXPECT_EQ(Talp().Platte.RandXOben, vorher.RandXOben);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlatteGetippt,
    ::testing::Values(
        Getippt{"Plattenbreite", 1, 107, &PLATTEN_ANZEIGE::PlatteBx, "1e308",
                "FEHLER: Plattenabmessung in x-Richtung zu groß (Plattenabmessung in x-Richtung: zulässig 10.0 bis "
                "5000.0 cm)!"},
        Getippt{"NegativeBreite", 1, 104, &PLATTEN_ANZEIGE::PlatteBy, "-300",
                "FEHLER: Negative Plattenabmessungen nicht zulässig (Plattenabmessung in y-Richtung: zulässig 10.0 "
                "bis 5000.0 cm)!"},
        Getippt{"Hoehe", 1, 105, &PLATTEN_ANZEIGE::PlatteH, "100000",
                "FEHLER: Plattenhöhe zu groß (Plattenhöhe: zulässig 10.0 bis 500.0 cm)!"},
        Getippt{"Stuetze", 1, 101, &PLATTEN_ANZEIGE::StuetzeBx, "1e308",
                "FEHLER: Stützenabmessung in x-Richtung zu groß (Stützenabmessung in x-Richtung: zulässig 5.0 bis "
                "1000.0 cm)!"},
        Getippt{"Randabstand", 2, 202, &PLATTEN_ANZEIGE::RandXOben, "1e308",
                "FEHLER: Randabstand (x-Richtung, oben) zu groß (Randabstand (x-Richtung, oben): zulässig 1.0 bis "
                "50.0 cm)!"},
        Getippt{"Grundbewehrung", 2, 205, &PLATTEN_ANZEIGE::GrundbewehrungX, "1e308",
                "FEHLER: Grundbewehrung in x-Richtung zu groß (Grundbewehrung in x-Richtung: zulässig 0.0 bis 100.0 "
                "cm²/m)!"}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- the tab of a page that cannot be shown ---------------------------------------------------

struct ReiterFall {
    const char* name;
    int fundamenttyp, streifenart;
    bool schwarz;
};

class PlatteReiter : public PlatteSheet, public ::testing::WithParamInterface<ReiterFall> {};

// A through strip footing never shows the punching page: its tab caption is grey, not black.
TEST_P(PlatteReiter, ThePunchingTabIsDrawnAsItWorks) {
    const ReiterFall& f = GetParam();
    Talp().Param.Fundamenttyp = f.fundamenttyp;
    Talp().Platte.Streifenart = f.streifenart;
    Talp().Platte.Durchstanzen = 1;
    int schwarz = -1;
    schritt([&] {
        for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
            if (t.text == "Durchstanzen" && schwarz < 0) {
                schwarz = 0;
                for (int y = t.y1; y <= t.y2; ++y)
                    for (int x = t.x1; x <= t.x2; ++x)
                        if (scripted::pixelRGB(x, y) == 0x000000) schwarz = 1;
            }
        nextSheetReturns(1000);
    });
    EditPlattePropertySheet();
    ASSERT_GE(schwarz, 0) << "no tab caption";
    EXPECT_EQ(schwarz == 1, f.schwarz);
}

INSTANTIATE_TEST_SUITE_P(Faelle, PlatteReiter,
                         ::testing::Values(ReiterFall{"Einzelfundament", 0, 0, true},
                                           ReiterFall{"DurchlaufenderStreifen", 1, 0, false},
                                           ReiterFall{"StreifenMitWandende", 1, 1, true}),
                         [](const auto& i) { return std::string(i.param.name); });

// ---- the strip footing's picture beside the concrete box ----------------------------------------

// The sheet with the pictures of the program folder.
class PlatteMitBildern : public PlatteSheet {
protected:
    void SetUp() override {
        PlatteSheet::SetUp();
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(talp::test::sourceDir() / "foundation/exec/7Q-TALP");
    }
    void TearDown() override {
        std::filesystem::current_path(vorher);
        PlatteSheet::TearDown();
    }
    std::filesystem::path vorher;
};

class PlatteStreifenBild : public PlatteMitBildern, public ::testing::WithParamInterface<int> {};

// The concrete box (rows 79 to 177 of the sheet) covers none of the wall: right below it the
// picture shows the ground above the wall, as above the box (the wall's top lay under the box).
TEST_P(PlatteStreifenBild, TheConcreteBoxLeavesTheWallWhole) {
    Talp().Param.Fundamenttyp = 1;
    Talp().Platte.Streifenart = GetParam();
    Talp().Platte.PlatteBy = 1.0;
    Talp().Stuetze.StuetzeBy = 0.24;
    Talp().Stuetze.StuetzeY = 0.5;
    bool gleich = false;
    schritt([&] {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        // (below the box's frame and its light edge in row 178)
        gleich = scripted::pixelRGB(x1 + 484, y1 + 181) == scripted::pixelRGB(x1 + 484, y1 + 75);
        nextSheetReturns(1000);
    });
    EditPlattePropertySheet();
    EXPECT_TRUE(gleich);
}

// The captions of the steel edge distances on "Biegebemessung", c with the index "oben" and
// "unten", stand whole inside the frame of the section's picture (right edge 338) and under no
// field.  Before, they were part of the picture beside the fields of the y direction: the upper one
// lay under its field, the lower one was cut in its middle by the picture's edge.
TEST_F(PlatteMitBildern, TheCaptionsOfTheEdgeDistancesStandWhole) {
    code(10002);
    std::vector<scripted::LaidOut> texte, felder;
    int sx = 0, sy = 0;
    schritt([&] {
        const scripted::SheetLayout l = scripted::sheetLayout();
        sx = l.x1;
        sy = l.y1;
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == "c" || t.text == "oben" || t.text == "unten") texte.push_back(t);
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "field") felder.push_back(c);
        nextSheetReturns(1000);
    });
    EditPlattePropertySheet();
    ASSERT_EQ(texte.size(), 4u);
    for (const scripted::LaidOut& t : texte) {
        SCOPED_TRACE(t.text);
        EXPECT_EQ(t.kind, "text");
        EXPECT_GT(t.x1, sx + 17);
        EXPECT_LT(t.x2, sx + 338);
        EXPECT_LT(t.y2, sy + 332);
        for (const scripted::LaidOut& f : felder)
            EXPECT_TRUE(t.x2 < f.x1 || t.x1 > f.x2 || t.y2 < f.y1 || t.y1 > f.y2)
                << "under the field at (" << f.x1 << ", " << f.y1 << ")";
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, PlatteStreifenBild, ::testing::Values(0, 1, 2),
                         [](const auto& i) { return "Streifenart" + std::to_string(i.param); });

}  // namespace
