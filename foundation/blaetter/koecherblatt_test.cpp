// The sheet "Köcher" driven by scripted events: lower joints and walls, the Heft 411 model, the
// checks in order, confirm and cancel, the preview, and where marks and captions stand on the page.
#include "foundation/blaetter/koecherblatt.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/ipstools.h"
#include "foundation/blaetter/rundgangumgebung_test.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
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

// What no pocket has is refused with its limit (any size was taken before), one field each.
struct KoecherAbsurd {
    const char* name;
    double KOECHER_ANZEIGE::*feld;
    double wert;
    int code;
    const char* meldung;
};

class KoecherGrenzen : public KoecherSheet, public ::testing::WithParamInterface<KoecherAbsurd> {};

TEST_P(KoecherGrenzen, AnAbsurdValueIsRefusedWithItsLimit) {
    const KoecherAbsurd& x = GetParam();
    KoecherWerteOeffnen();
    a().Hoehe = 40.0;
    a().Tiefe = 0.0;
    a().*x.feld = x.wert;
    EXPECT_EQ(KoecherEingabePruefen(1), x.code);
    EXPECT_EQ(meldungen(), std::vector<std::string>{x.meldung});
}

INSTANTIATE_TEST_SUITE_P(Faelle, KoecherGrenzen,
                         ::testing::Values(KoecherAbsurd{"Wand", &KOECHER_ANZEIGE::WandObenY, 1e308, KF_WAND_OBEN_Y,
                                                         "FEHLER: Köcherwanddicke größer 200.0 cm nicht zulässig!"},
                                           KoecherAbsurd{"Hoehe", &KOECHER_ANZEIGE::Hoehe, 1e6, KF_HOEHE_X,
                                                         "FEHLER: Köcherhöhe größer 500.0 cm nicht zulässig!"},
                                           KoecherAbsurd{"Fuge", &KOECHER_ANZEIGE::FugeObenX, 1e308, KF_FUGE_OBEN_X,
                                                         "FEHLER: Fugenbreite größer 50.0 cm nicht zulässig!"},
                                           KoecherAbsurd{"Bewehrung", &KOECHER_ANZEIGE::AsVorh34, 1e308, KF_AS_VORH_34,
                                                         "FEHLER: Stützenbewehrung größer 1000.0 cm² nicht zulässig!"},
                                           KoecherAbsurd{"Stab", &KOECHER_ANZEIGE::DsMax, 1e308, KF_DS_MAX,
                                                         "FEHLER: Stabdurchmesser > 40 mm nicht zulässig!"}),
                         [](const auto& i) { return std::string(i.param.name); });

// The parameters of the design model: after Heft 411 the vertical stirrups are designed for the
// moment raised by f (f = 0 designs them for no moment, f < 0 for the reversed one); in the DBV
// model the horizontal tie is T_h2 = T_v2 / tan theta (unbounded at 0°, none or reversed from
// 90° on); the construction state checks the plate for the column's load N set on it (N <= 0
// presses nothing and would be met).  Each was taken by the sheet as typed.  Values are rounded
// to two decimals first: 0.004 is 0.00.
struct ModellParameter {
    const char* name;
    int modell;  // 1 Heft 411 (pocket on the plate: 40 cm above, 0 below), 2 DBV (40 above, 20 below)
    int bauzustand;
    double KOECHER_ANZEIGE::*feld;
    double wert;
    const char* meldung;  // nullptr: accepted
};

class KoecherModellParameter : public KoecherSheet, public ::testing::WithParamInterface<ModellParameter> {};

TEST_P(KoecherModellParameter, AParameterWithoutMeaningIsRefused) {
    const ModellParameter& x = GetParam();
    KoecherWerteOeffnen();
    a().Hoehe = 40.0;
    a().Tiefe = x.modell == 1 ? 0.0 : 20.0;
    a().Modell = x.modell;
    a().Bauzustand = x.bauzustand;
    a().BauzustandLast = 150.0;
    a().*x.feld = x.wert;
    const int code = KoecherEingabePruefen(1);
    if (!x.meldung) {
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(meldungen().empty()) << meldungen().front();
        return;
    }
    EXPECT_NE(code, 0);
    EXPECT_EQ(meldungen(), std::vector<std::string>{x.meldung});
}

constexpr const char* kOhneF = "FEHLER: Beiwert f für die Vertikalbewehrung muß größer Null sein!";
constexpr const char* kOhneWinkel = "FEHLER: Druckstrebenwinkel in der Fuge muß größer 0° und kleiner 90° sein!";
constexpr const char* kOhneLast = "FEHLER: Stützenlast im Bauzustand muß größer Null sein!";

INSTANTIATE_TEST_SUITE_P(
    Faelle, KoecherModellParameter,
    ::testing::Values(ModellParameter{"fNull", 1, 0, &KOECHER_ANZEIGE::Heft411Wert, 0.004, kOhneF},
                      ModellParameter{"fNegativ", 1, 0, &KOECHER_ANZEIGE::Heft411Wert, -1.2, kOhneF},
                      ModellParameter{"fKlein", 1, 0, &KOECHER_ANZEIGE::Heft411Wert, 0.01, nullptr},
                      ModellParameter{"fImDbvModell", 2, 0, &KOECHER_ANZEIGE::Heft411Wert, 0.0, nullptr},
                      ModellParameter{"WinkelNull", 2, 0, &KOECHER_ANZEIGE::Druckstrebenwinkel, 0.0, kOhneWinkel},
                      ModellParameter{"WinkelNeunzig", 2, 0, &KOECHER_ANZEIGE::Druckstrebenwinkel, 90.0, kOhneWinkel},
                      ModellParameter{"WinkelNegativ", 2, 0, &KOECHER_ANZEIGE::Druckstrebenwinkel, -30.0, kOhneWinkel},
                      ModellParameter{"Winkel89", 2, 0, &KOECHER_ANZEIGE::Druckstrebenwinkel, 89.0, nullptr},
                      ModellParameter{"WinkelNachHeft411", 1, 0, &KOECHER_ANZEIGE::Druckstrebenwinkel, 0.0, nullptr},
                      ModellParameter{"LastNull", 2, 1, &KOECHER_ANZEIGE::BauzustandLast, 0.0, kOhneLast},
                      ModellParameter{"LastNegativ", 2, 1, &KOECHER_ANZEIGE::BauzustandLast, -150.0, kOhneLast},
                      ModellParameter{"LastOhneNachweis", 2, 0, &KOECHER_ANZEIGE::BauzustandLast, 0.0, nullptr},
                      ModellParameter{"LastOhneTiefe", 1, 1, &KOECHER_ANZEIGE::BauzustandLast, 0.0, nullptr}),
    [](const auto& i) { return std::string(i.param.name); });

// A conical pocket keeps its lower wall thickness and shows the lower joint width: the wall follows
// from the joint typed, w_u = w_o + h_a·(j_o - j_u)/(h_a + t).  Upper joint 7.5 cm, upper wall
// 25 cm, 90 cm above the plate and 10 cm below its top: a lower joint of 30 cm leaves
// w_u = 25 + 90·(7.5 - 30)/100 = 4.75 cm; one of 40 cm gives 25 - 29.25 = -4.25 cm, a wall that
// cannot be built, refused as a wall thickness not above zero (it was stored, and the pocket
// designed on it).  In y, 35.28 cm gives 25 - 25.002 = -0.002, i.e. 0.00 cm rounded: refused too.
struct UntereWandFall {
    const char* name;
    double KOECHER_ANZEIGE::*fuge;
    double wert;
    int code;  // 0 accepted
};

class KoecherUntereWand : public KoecherSheet, public ::testing::WithParamInterface<UntereWandFall> {};

TEST_P(KoecherUntereWand, ALowerJointThatLeavesNoLowerWallIsRefused) {
    const UntereWandFall& x = GetParam();
    KoecherWerteOeffnen();
    a().Wand = 2;
    a().Achsensymmetrisch = 0;
    a().FugeObenX = a().FugeObenY = 7.5;
    a().WandObenX = a().WandObenY = 25.0;
    a().FugeUntenX = a().FugeUntenY = 7.5;
    a().Hoehe = 90.0;
    a().Tiefe = 10.0;
    a().Modell = 2;
    a().*x.fuge = x.wert;
    EXPECT_EQ(KoecherEingabePruefen(1), x.code);
    if (x.code) {
        EXPECT_EQ(meldungen(), std::vector<std::string>{"FEHLER: Köcherwanddicke muß größer Null sein!"});
    } else {
        EXPECT_TRUE(meldungen().empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, KoecherUntereWand,
    ::testing::Values(UntereWandFall{"Baubar", &KOECHER_ANZEIGE::FugeUntenX, 30.0, 0},
                      UntereWandFall{"OhneWandX", &KOECHER_ANZEIGE::FugeUntenX, 40.0, KF_FUGE_UNTEN_X},
                      UntereWandFall{"OhneWandY", &KOECHER_ANZEIGE::FugeUntenY, 35.28, KF_FUGE_UNTEN_Y}),
    [](const auto& i) { return std::string(i.param.name); });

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

// The screen around the visual-check button while the sheet waits (60 x 40 screen pixels from the
// button's corner, the third of the buttons in the sheet's bottom row: cancel, help, visual check,
// confirm); then a click on the button and the cancel code are queued.
std::vector<int> gKnopf;
int gEckeX = 0, gEckeY = 0, gBreite = 0, gHoehe = 0, gKnopfX = 0, gKnopfY = 0;
void knopfMerken() {
    if (!gKnopf.empty()) return;
    int x2, y2;
    Inquire_Prop_Sheet_Frame(&gEckeX, &gEckeY, &x2, &y2);
    gBreite = x2 - gEckeX + 1;
    gHoehe = y2 - gEckeY + 1;
    std::vector<scripted::LaidOut> unten;
    for (const scripted::LaidOut& c : scripted::sheetLayout().controls)
        if (c.kind == "button" && c.y1 == gEckeY + 490) unten.push_back(c);
    std::sort(unten.begin(), unten.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    if (unten.size() != 4u) {
        ADD_FAILURE() << unten.size() << " buttons in the bottom row";
        scripted::pushSheetResult(1000);
        return;
    }
    gKnopfX = unten[2].x1 - gEckeX;
    gKnopfY = unten[2].y1 - gEckeY;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 60; ++x) gKnopf.push_back(scripted::pixel(gEckeX + gKnopfX + x, gEckeY + gKnopfY + y));
    scripted::pushClick(gEckeX + gKnopfX + 12, gEckeY + gKnopfY + 10);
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
    Define_Prop_Sheet(x1, y1, x1 + gBreite - 1, y1 + gHoehe - 1, 1, 1, "Köcher", 4, 1);
    const int knopf = PSButtonOptischeKontrolle(gKnopfX, gKnopfY, 2000);
    Activate_Prop_Sheet();
    int bx1, by1, bx2, by2;
    ASSERT_TRUE(scripted::elementFrame(knopf, &bx1, &by1, &bx2, &by2));
    ASSERT_EQ(bx1 - x1, gKnopfX);
    ASSERT_LT(bx2 - x1 - gKnopfX, 60);
    ASSERT_LT(by2 - y1 - gKnopfY, 40);
    int anders = 0;
    for (int y = by1; y <= by2; ++y)
        for (int x = bx1; x <= bx2; ++x)
            anders +=
                scripted::pixel(x, y) != gKnopf[static_cast<std::size_t>((y - y1 - gKnopfY) * 60 + x - x1 - gKnopfX)];
    EXPECT_EQ(anders, 0);
    Undefine_Prop_Sheet();
}

// The texts of the sheet while it waits for its first event.
std::vector<std::string> gTexte;
void texteMerken() {
    if (!gTexte.empty()) return;
    for (const scripted::LaidOut& t : scripted::sheetLayout().texts) gTexte.push_back(t.text);
}

// The DBV model asks for the strut angle in the joint: its line names the angle by its symbol
// (theta, byte 0xB0 of the GUI font), is followed by the field and the degree sign.
TEST_F(KoecherSheet, TheStrutAngleOfTheDbvModelIsNamedByItsSymbol) {
    Talp().Koecher.KoecherHoehe = 0.4;
    Talp().Koecher.Fuge = 2;              // keyed
    Talp().Koecher.Bemessungsmodell = 1;  // DBV
    gTexte.clear();
    scripted::setSheetWaitHook(texteMerken);
    nextSheetReturns(1000);
    EXPECT_EQ(EditKoecherPropertySheet(), 0);
    scripted::setSheetWaitHook(nullptr);
    EXPECT_NE(std::find(gTexte.begin(), gTexte.end(), "\xB0 = "), gTexte.end());
    EXPECT_NE(std::find(gTexte.begin(), gTexte.end(), "in der Fuge"), gTexte.end());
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

// On the column reinforcement page the page is filled and its pictures are drawn after its
// controls: the check box "automatisch ermitteln" keeps its caption, and no bar of the picture
// runs through it. Before, the caption was hidden under the page's background and the bars ran
// through its place.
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

namespace {

// The sheet driven step by step: each time it waits with nothing queued, the next step looks at
// its layout and queues events; with no step left it is cancelled.
using Schritt = std::function<void(const scripted::SheetLayout&)>;
std::deque<Schritt> gSchritte;

void schrittWarten() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    if (gSchritte.empty()) {
        scripted::pushSheetResult(1000);
        return;
    }
    Schritt s = std::move(gSchritte.front());
    gSchritte.pop_front();
    s(l);
}

// The field in the row of that label: on its line, right of it.
const scripted::LaidOut* feldNeben(const scripted::SheetLayout& l, const std::string& beschriftung) {
    for (const scripted::LaidOut& t : l.texts) {
        if (t.text != beschriftung) continue;
        const scripted::LaidOut* naechstes = nullptr;
        for (const scripted::LaidOut& c : l.controls)
            if (c.kind == "field" && c.x1 > t.x2 && std::abs((c.y1 + c.y2) / 2 - (t.y1 + t.y2) / 2) <= 4 &&
                (!naechstes || c.x1 < naechstes->x1))
                naechstes = &c;
        if (naechstes) return naechstes;
    }
    return nullptr;
}

// Types the value into the field beside that label.
Schritt tippen(const std::string& beschriftung, const std::string& wert) {
    return [beschriftung, wert](const scripted::SheetLayout& l) {
        const scripted::LaidOut* f = feldNeben(l, beschriftung);
        if (!f) {
            ADD_FAILURE() << "no field beside \"" << beschriftung << "\"";
            scripted::pushSheetResult(1000);
            return;
        }
        scripted::pushClick((f->x1 + f->x2) / 2, (f->y1 + f->y2) / 2);
        scripted::pushText(wert);
    };
}

// A click on the check box left of that caption on its line.
Schritt ankreuzen(const std::string& text) {
    return [text](const scripted::SheetLayout& l) {
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == text)
                for (const scripted::LaidOut& c : l.controls)
                    if (c.kind == "check" && c.x2 < t.x1 && t.x1 - c.x2 <= 8 && c.y1 <= t.y2 && c.y2 >= t.y1) {
                        scripted::pushClick((c.x1 + c.x2) / 2, (c.y1 + c.y2) / 2);
                        return;
                    }
        ADD_FAILURE() << "no check box of \"" << text << "\"";
        scripted::pushSheetResult(1000);
    };
}

Schritt ergebnis(int code) {
    return [code](const scripted::SheetLayout&) { scripted::pushSheetResult(code); };
}

// A value typed into a field of a tab, confirmed, lands in its record (shown in cm or cm², kept
// in m or m²: 6 cm = 0.06 m, 30 cm² = 0.003 m²).
struct EingabeFall {
    const char* name;
    int reiter;
    const char* vorher;  // the caption of a check box clicked before typing, or null
    const char* beschriftung;
    const char* wert;
    std::function<void()> pruefen;
};

class KoecherEingabe : public KoecherSheet, public ::testing::WithParamInterface<EingabeFall> {
protected:
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        gSchritte.clear();
        KoecherSheet::TearDown();
    }
};

TEST_P(KoecherEingabe, AValueTypedIntoAFieldLandsInTheRecord) {
    const EingabeFall& f = GetParam();
    gSchritte.clear();
    if (f.reiter > 0) gSchritte.push_back(rundgang::reiter(f.reiter));
    if (f.vorher) gSchritte.push_back(ankreuzen(f.vorher));
    gSchritte.push_back(tippen(f.beschriftung, f.wert));
    gSchritte.push_back(ergebnis(1002));
    scripted::setSheetWaitHook(schrittWarten);
    EXPECT_EQ(EditKoecherPropertySheet(), 1);
    scripted::setSheetWaitHook(nullptr);
    EXPECT_TRUE(gSchritte.empty()) << gSchritte.size() << " steps were not taken";
    f.pruefen();
}

INSTANTIATE_TEST_SUITE_P(
    Reiter, KoecherEingabe,
    ::testing::Values(EingabeFall{"XZ_Fuge", 0, nullptr, "obere Fugenbreite", "6",
                                  [] { EXPECT_NEAR(Talp().Koecher.FugeObenX, 0.06, 1e-12); }},
                      EingabeFall{"XZ_Hoehe", 0, nullptr, "Höhe über OK Platte", "80",
                                  [] { EXPECT_NEAR(Talp().Koecher.KoecherHoehe, 0.80, 1e-12); }},
                      EingabeFall{"YZ_Wand", 1, nullptr, "obere Köcherwand", "22",
                                  [] { EXPECT_NEAR(Talp().Koecher.WandObenY, 0.22, 1e-12); }},
                      EingabeFall{"Stahlrand_Koecher", 2, nullptr, "Randabstand Köcherbew.", "3.5",
                                  [] { EXPECT_NEAR(Talp().Koecher.RandKoecherbewehrung, 0.035, 1e-12); }},
                      EingabeFall{"Stahlrand_Schenkel", 2, nullptr, "Abstand Bew.schenkel", "12",
                                  [] { EXPECT_NEAR(Talp().Koecher.Schenkelabstand, 0.12, 1e-12); }},
                      EingabeFall{"Stuetze_Vorhanden", 3, nullptr, "vorh. As3 = As4", "30",
                                  [] {
                                      EXPECT_NEAR(Talp().Koecher.AsVorh3, 0.003, 1e-12);
                                      EXPECT_NEAR(Talp().Koecher.AsVorh4, 0.003, 1e-12);
                                  }},
                      EingabeFall{"Stuetze_Durchmesser", 3, nullptr, "Max.Stabdurchmesser", "20",
                                  [] { EXPECT_NEAR(Talp().Koecher.DsMax, 0.020, 1e-12); }},
                      // The check box off, the required area becomes editable: 12 cm² = 0.0012 m².
                      EingabeFall{"Stuetze_Erforderlich", 3, "automatisch ermitteln", "erf. As1 = As2", "12",
                                  [] {
                                      EXPECT_EQ(Talp().Koecher.StuetzenbewehrungGegeben, 0);
                                      EXPECT_NEAR(Talp().Koecher.AsErf1, 0.0012, 1e-12);
                                      EXPECT_NEAR(Talp().Koecher.AsErf2, 0.0012, 1e-12);
                                  }}),
    [](const auto& i) { return std::string(i.param.name); });

// Each tab as the engineer sees it, with and without the program folder's pictures: the common
// layout check finds nothing, no text crosses the edge of an area (the parameter panel's heading
// stood on the panel's frame), and no pixel that the pictures bring lies under a text or a
// control of the page (the rows stood on the sections, the check box's caption on the picture's
// text).
struct Tabbild {
    std::vector<std::string> fehler;
    std::vector<std::array<int, 4>> kaesten;  // texts and controls of the page, from the sheet's top left
    std::vector<std::string> namen;
    int breite = 0, hoehe = 0;
    std::vector<std::uint32_t> pixel;
};

Tabbild tabAufnehmen(const scripted::SheetLayout& l) {
    Tabbild b;
    b.fehler = scripted::layoutFaults(l);
    b.breite = l.x2 - l.x1 + 1;
    b.hoehe = l.y2 - l.y1 + 1;
    std::vector<const scripted::LaidOut*> flaechen;
    for (const scripted::LaidOut& c : l.controls)
        if (c.kind == "area") flaechen.push_back(&c);
    for (const scripted::LaidOut& t : l.texts)
        for (const scripted::LaidOut* f : flaechen) {
            const bool ueber =
                std::min(t.x2, f->x2) >= std::max(t.x1, f->x1) && std::min(t.y2, f->y2) >= std::max(t.y1, f->y1);
            const bool drin = t.x1 >= f->x1 && t.x2 <= f->x2 && t.y1 >= f->y1 && t.y2 <= f->y2;
            if (ueber && !drin) b.fehler.push_back("text \"" + t.text + "\" crosses the edge of an area");
        }
    auto merken = [&](const scripted::LaidOut& x) {
        if (x.kind == "tab" || x.kind == "area" || x.kind == "slider") return;
        b.kaesten.push_back({x.x1 - 2 - l.x1, x.y1 - 2 - l.y1, x.x2 + 2 - l.x1, x.y2 + 2 - l.y1});
        b.namen.push_back(x.kind + " \"" + x.text + "\" at " + std::to_string(x.x1 - l.x1) + "," +
                          std::to_string(x.y1 - l.y1));
    };
    for (const scripted::LaidOut& c : l.controls) merken(c);
    for (const scripted::LaidOut& t : l.texts) merken(t);
    for (int y = l.y1; y <= l.y2; ++y)
        for (int x = l.x1; x <= l.x2; ++x) b.pixel.push_back(scripted::pixelRGB(x, y));
    return b;
}

Tabbild gTabbild;

class KoecherTabbild : public KoecherSeitenbild, public ::testing::WithParamInterface<int> {
protected:
    // With png the tab is also written there (the sheet alone).
    static Tabbild zeigenAuf(int reiter, const std::string& png = {}) {
        gSchritte.clear();
        if (reiter > 0) gSchritte.push_back(rundgang::reiter(reiter));
        gSchritte.push_back([png](const scripted::SheetLayout& l) {
            gTabbild = tabAufnehmen(l);
            if (!png.empty()) {
                EXPECT_TRUE(scripted::savePng(png, l.x1, l.y1, l.x2, l.y2));
            }
            scripted::pushSheetResult(1000);
        });
        gTabbild = Tabbild{};
        scripted::setSheetWaitHook(schrittWarten);
        EditKoecherPropertySheet();
        scripted::setSheetWaitHook(nullptr);
        EXPECT_TRUE(gSchritte.empty());
        return gTabbild;
    }
};

TEST_P(KoecherTabbild, NothingOfThePageLiesOnItsPictures) {
    // KOECHER_PNG=dir keeps the tab's snapshot for looking at.
    const char* d = std::getenv("KOECHER_PNG");
    const Tabbild mit = zeigenAuf(
        GetParam(), (d ? std::string(d) : tempDir()) + "/koecher-reiter" + std::to_string(GetParam() + 1) + ".png");
    for (const auto& e : std::filesystem::directory_iterator("."))
        if (e.path().extension() == ".bmp") std::filesystem::remove(e.path());
    const Tabbild ohne = zeigenAuf(GetParam());
    ASSERT_EQ(mit.breite, ohne.breite);
    ASSERT_EQ(mit.hoehe, ohne.hoehe);
    ASSERT_FALSE(mit.kaesten.empty());
    for (const std::string& f : mit.fehler) ADD_FAILURE() << f;
    int bild = 0;
    for (std::size_t i = 0; i < mit.pixel.size(); ++i) bild += mit.pixel[i] != ohne.pixel[i];
    ASSERT_GT(bild, 1000) << "the pictures are not shown";
    for (std::size_t k = 0; k < mit.kaesten.size(); ++k) {
        const auto& b = mit.kaesten[k];
        int bedeckt = 0;
        for (int y = std::max(0, b[1]); y <= std::min(mit.hoehe - 1, b[3]); ++y)
            for (int x = std::max(0, b[0]); x <= std::min(mit.breite - 1, b[2]); ++x) {
                const std::size_t i = static_cast<std::size_t>(y * mit.breite + x);
                bedeckt += mit.pixel[i] != ohne.pixel[i];
            }
        EXPECT_EQ(bedeckt, 0) << mit.namen[k] << " lies on a picture";
    }
}

INSTANTIATE_TEST_SUITE_P(Reiter, KoecherTabbild, ::testing::Values(0, 1, 2, 3),
                         [](const auto& i) { return std::string("Reiter") + std::to_string(i.param + 1); });

}  // namespace
