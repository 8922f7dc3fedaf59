// The sheet "Köcher" driven by scripted events: lower joints and walls, the Heft 411 model, the
// checks in order, confirm and cancel, the preview, and where marks and captions stand on the page.
#include "foundation/blaetter/koecherblatt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/ipstools.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/modell/projektdaten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

class KoecherSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Talp().Param.Stuetzenanschluss = 1;
        TalpProgramm().Veraltet = 0;
        SetComponentPath((tempDir() + "/POS1").c_str());
    }
    static KOECHER_ANZEIGE& a() { return KoecherAnzeige(); }
    static std::vector<std::string> meldungen() {
        std::vector<std::string> t;
        for (const auto& m : messages())
            for (const auto& l : m.lines) t.push_back(l);
        return t;
    }
};

TEST_F(KoecherSheet, LowerJointsAreShownAndTakenBackAsLowerWalls) {
    KOECHER& k = Talp().Koecher;
    k.KoecherHoehe = 1.0;
    k.KoecherTiefe = 0.0;
    k.FugeObenX = 0.15;
    k.WandObenX = 0.25;
    k.WandUntenX = 0.35;
    KoecherWerteOeffnen();
    // j_u = j_o + (h + t)(w_o - w_u) / h
    EXPECT_NEAR(a().FugeUntenX, 5.0, 1e-9);
    a().FugeUntenX = 10.0;
    KoecherWerteUebernehmen();
    KoecherEingabePruefen(0);
    EXPECT_TRUE(KoecherFehlerFelder().empty());
}

TEST_F(KoecherSheet, WithoutHeightAndDepthTheLowerWallsStayAsTheyAre) {
    KoecherWerteOeffnen();
    a().Hoehe = 0.0;
    a().Tiefe = 0.0;
    a().FugeUntenX = 3.0;
    KoecherWerteUebernehmen();  // the preview converts without checking
    EXPECT_EQ(KoecherEingabePruefen(1), KF_HOEHE_X);
    const std::vector<std::string> m = meldungen();
    ASSERT_FALSE(m.empty());
    EXPECT_EQ(m[0], "FEHLER: Köcherhöhe und Köchertiefe gleich Null!");
}

// The depth below the plate top with the model "Heft 411".
struct TiefeFall {
    const char* name;
    double tiefe;  // cm
    bool erlaubt;
};

class KoecherTiefe : public KoecherSheet, public ::testing::WithParamInterface<TiefeFall> {};

TEST_P(KoecherTiefe, Heft411OnlyForAPocketOnThePlate) {
    KoecherWerteOeffnen();
    a().Hoehe = 40.0;
    a().Tiefe = GetParam().tiefe;
    a().Modell = 1;
    KoecherEingabePruefen(1);
    const std::vector<std::string> m = meldungen();
    const bool heft =
        !m.empty() &&
        m[0] == "FEHLER: Glatte Fugenausbildung bzw. Bemessungsmodell 'Heft 411' nur für aufgesetzte Köcher zulässig!";
    EXPECT_EQ(heft, !GetParam().erlaubt);
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoecherTiefe,
                         ::testing::Values(TiefeFall{"Aufgesetzt", 0.0, true}, TiefeFall{"Eingelassen", 5.0, false},
                                           TiefeFall{"Gerundet", 0.004, true}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(KoecherSheet, TheChecksRunInTheirOrder) {
    KoecherWerteOeffnen();
    a().FugeObenX = -1.0;
    a().RandStuetze = 30.0;  // more than half the column
    a().Automatisch = 0;
    a().AsErf12 = -1.0;
    a().DsMax = 5.994;
    EXPECT_EQ(KoecherEingabePruefen(1), KF_FUGE_OBEN_X);
    const std::vector<std::string> erwartet = {"FEHLER: Fugenbreite kleiner Null nicht zulässig!",
                                               "FEHLER: Stahlrandabstand muß kleiner als halbe Stützenbreite sein!",
                                               "FEHLER: Erforderliche Stützenbewehrung muß größer Null sein!",
                                               "FEHLER: Stabdurchmesser < 6 mm nicht zulässig!"};
    EXPECT_EQ(meldungen(), erwartet);
    EXPECT_EQ(KoecherFehlerFelder(), (std::vector<int>{KF_FUGE_OBEN_X, KF_RAND_STUETZE, KF_AS_ERF_12, KF_DS_MAX}));
}

TEST_F(KoecherSheet, ASmoothJointForcesHeft411AndNoHeightForcesAConstantWall) {
    KoecherWerteOeffnen();
    a().Fuge = 2;
    a().Modell = 2;
    a().Hoehe = 0.0;
    a().Wand = 2;
    KoecherZwaenge();
    EXPECT_EQ(a().Modell, 1);
    EXPECT_EQ(a().Wand, 1);
    a().Fuge = 1;
    KoecherZwaenge();
    EXPECT_EQ(a().Modell, 2);
}

TEST_F(KoecherSheet, ConfirmTakesTheValuesAndCancelLeavesTheRecords) {
    const KOECHER vorher = Talp().Koecher;
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    EXPECT_DOUBLE_EQ(Talp().Koecher.WandUntenX, vorher.WandUntenX);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);

    nextSheetReturns(1002);
    EXPECT_EQ(EditKoecherPropertySheet(), 1);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    EXPECT_EQ(Talp().Stuetze.StuetzeMaterial.StahlSchub, Talp().Stuetze.StuetzeMaterial.StahlBiegung);
}

TEST_F(KoecherSheet, ThePreviewWritesThePreviewListOnly) {
    nextSheetReturns(2000);
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
    EXPECT_EQ(ComponentFileExists(".ZAV"), 0);
}

// The screen around the visual-check button while the sheet waits (screen pixels from the sheet's
// corner + (430, 490), 60 x 40); then a click on the button and the cancel code are queued.
std::vector<int> gKnopf;
int gEckeX = 0, gEckeY = 0;
void knopfMerken() {
    if (!gKnopf.empty()) return;
    int x2, y2;
    Inquire_Prop_Sheet_Frame(&gEckeX, &gEckeY, &x2, &y2);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) gKnopf.push_back(scripted::pixel(gEckeX + 430 + x, gEckeY + 490 + y));
    scripted::pushClick(gEckeX + 430 + 12, gEckeY + 490 + 10);
    scripted::pushSheetResult(1000);
}

TEST_F(KoecherSheet, TheVisualCheckButtonShowsTheEyeAndOpensThePreview) {
    gKnopf.clear();
    Define_Call_Allways_Function(knopfMerken);
    Activate_Call_Allways_Function(1);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    Activate_Call_Allways_Function(0);
    EXPECT_EQ(scripted::viewerCalls().size(), 1u);
    ASSERT_EQ(gKnopf.size(), 60u * 40u);
    // The same button of the dialog toolkit on an empty sheet at the same place looks the same.
    const int x1 = gEckeX, y1 = gEckeY;
    Define_Prop_Sheet(x1, y1, x1 + 533, y1 + 523, 1, 1, "Köcher", 4, 1);
    const int knopf = PSButtonOptischeKontrolle(430, 490, 2000);
    Activate_Prop_Sheet();
    int bx1, by1, bx2, by2;
    ASSERT_TRUE(scripted::elementFrame(knopf, &bx1, &by1, &bx2, &by2));
    ASSERT_LT(bx2 - x1 - 430, 60);
    ASSERT_LT(by2 - y1 - 490, 40);
    int anders = 0;
    for (int y = by1; y <= by2; ++y)
        for (int x = bx1; x <= bx2; ++x)
            anders += scripted::pixel(x, y) != gKnopf[static_cast<std::size_t>((y - y1 - 490) * 60 + x - x1 - 430)];
    EXPECT_EQ(anders, 0);
    Undefine_Prop_Sheet();
}

TEST_F(KoecherSheet, SnapshotOfTheSheet) {
    const char* d = std::getenv("KOECHER_PNG");
    const std::string png = (d ? std::string(d) : tempDir()) + "/koecher.png";
    snapshotAtNextWait(png);
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    EXPECT_FALSE(snapshotPending());
}

}  // namespace

namespace {

// The dimension marks of the pocket picture (its blue labels and lines) stand clear of the first
// page's rows (label, field and unit): the page is shown with and without the program folder's
// pictures, and a blue pixel that only the pictures bring must not lie in a row's box.  Before,
// the wall's and the joint's dimension ran through "obere Köcherwand" and the height's "t" stood
// on the unit "cm".
struct Aufnahme {
    std::vector<std::array<int, 4>> zeilen;  // the rows' boxes, from the sheet's top left
    int x0 = 0, y0 = 0, breite = 0, hoehe = 0;
    std::vector<std::uint32_t> pixel;  // the sheet, row by row
};
Aufnahme gAufnahme;

void aufnehmen() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    Aufnahme& a = gAufnahme;
    a = Aufnahme{};
    a.x0 = l.x1;
    a.y0 = l.y1;
    a.breite = l.x2 - l.x1 + 1;
    a.hoehe = l.y2 - l.y1 + 1;
    for (const scripted::LaidOut& f : l.controls) {
        if (f.kind != "field") continue;
        std::array<int, 4> b = {f.x1, f.y1, f.x2, f.y2};
        const int mitte = (f.y1 + f.y2) / 2;
        for (const scripted::LaidOut& t : l.texts)
            if (std::abs((t.y1 + t.y2) / 2 - mitte) <= 6 && t.x2 <= f.x2 + 60 && t.x1 > f.x1 - 260) {  // label and unit
                b[0] = std::min(b[0], t.x1);
                b[1] = std::min(b[1], t.y1);
                b[2] = std::max(b[2], t.x2);
                b[3] = std::max(b[3], t.y2);
            }
        a.zeilen.push_back({b[0] - 2 - l.x1, b[1] - 2 - l.y1, b[2] + 2 - l.x1, b[3] + 2 - l.y1});
    }
    for (int y = l.y1; y <= l.y2; ++y)
        for (int x = l.x1; x <= l.x2; ++x) a.pixel.push_back(scripted::pixelRGB(x, y));
    scripted::pushSheetResult(1000);  // cancel
}

class KoecherSeitenbild : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Talp().Param.Stuetzenanschluss = 1;
        SetComponentPath((tempDir() + "/POS1").c_str());
        std::filesystem::copy(talp::test::sourceDir() / "foundation/exec/7Q-TALP", dir.file("7Q-TALP"),
                              std::filesystem::copy_options::recursive);
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(dir.file("7Q-TALP"));
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        std::filesystem::current_path(vorher);
        ScriptedPlatform::TearDown();
    }
    static Aufnahme zeigen() {
        scripted::setSheetWaitHook(aufnehmen);
        EditKoecherPropertySheet();
        scripted::setSheetWaitHook(nullptr);
        return gAufnahme;
    }
    talp::test::TempDir dir;
    std::filesystem::path vorher;
};

TEST_F(KoecherSeitenbild, TheDimensionMarksStandBetweenTheRows) {
    const Aufnahme mit = zeigen();
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().extension() == ".bmp") std::filesystem::remove(e.path());
    const Aufnahme ohne = zeigen();
    ASSERT_GE(mit.zeilen.size(), 5u);
    ASSERT_EQ(mit.breite, ohne.breite);
    ASSERT_EQ(mit.hoehe, ohne.hoehe);
    auto blau = [](std::uint32_t c) {
        const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, b = c & 0xFF;
        return b >= 100 && b > r + 60 && b > g + 60;
    };
    int marken = 0;
    for (std::size_t i = 0; i < mit.pixel.size(); ++i) marken += mit.pixel[i] != ohne.pixel[i] && blau(mit.pixel[i]);
    ASSERT_GT(marken, 0) << "the picture's dimension marks are not shown";
    for (const auto& b : mit.zeilen) {
        int bedeckt = 0;
        for (int y = std::max(0, b[1]); y <= std::min(mit.hoehe - 1, b[3]); ++y)
            for (int x = std::max(0, b[0]); x <= std::min(mit.breite - 1, b[2]); ++x) {
                const std::size_t i = static_cast<std::size_t>(y * mit.breite + x);
                bedeckt += mit.pixel[i] != ohne.pixel[i] && blau(mit.pixel[i]);
            }
        EXPECT_EQ(bedeckt, 0) << "a dimension mark in the row at y " << b[1] + mit.y0;
    }
}

}  // namespace

namespace {

// On the column reinforcement page the pictures are laid over the sheet after its controls: the
// check box "automatisch ermitteln" keeps its caption over them, and the column's bars drawn in
// the picture stop short of it. Before, the caption was hidden under the page's background and
// the bars ran through its place.
struct Beschriftungsbild {
    int schritt = 0;
    bool gefunden = false;
    int schwarz = 0, rot = 0;
};
Beschriftungsbild gBeschriftung;

void vierteSeite() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    Beschriftungsbild& b = gBeschriftung;
    if (b.schritt++ == 0) {
        int n = 0;
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "tab" && n++ == 3) scripted::pushClick((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
        if (scripted::pending() == 0) scripted::pushSheetResult(1000);
        return;
    }
    for (const scripted::LaidOut& t : l.texts) {
        if (t.text != "automatisch ermitteln") continue;
        b.gefunden = true;
        for (int y = t.y1; y <= t.y2; ++y)
            for (int x = t.x1; x <= t.x2; ++x) {
                const std::uint32_t c = scripted::pixelRGB(x, y);
                const int r = (c >> 16) & 0xFF, g = (c >> 8) & 0xFF, bl = c & 0xFF;
                b.schwarz += r < 80 && g < 80 && bl < 80;
                b.rot += r > 150 && g < 60 && bl < 60;
            }
    }
    scripted::pushSheetResult(1000);  // cancel
}

TEST_F(KoecherSeitenbild, TheCheckBoxCaptionStandsOverThePicturesWithNoBarThroughIt) {
    gBeschriftung = Beschriftungsbild{};
    scripted::setSheetWaitHook(vierteSeite);
    EditKoecherPropertySheet();
    scripted::setSheetWaitHook(nullptr);
    ASSERT_TRUE(gBeschriftung.gefunden);
    EXPECT_GT(gBeschriftung.schwarz, 40) << "the caption is not shown";
    EXPECT_EQ(gBeschriftung.rot, 0) << "a bar of the picture runs through the caption";
}

}  // namespace
