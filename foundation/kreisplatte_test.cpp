// A circular footing as an engineer works with it: opened from its file, shown as a circle on the
// plate sheet, taken through the settings sheet, calculated, saved and opened again, its outline
// the same all the way.
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

// Whenever a sheet waits with no event queued, the next step queues its events; a wait after the
// last step cancels the sheet.
std::deque<std::function<void()>> schritte;
int ueberzaehlig = 0;

void warten() {
    if (scripted::pending() > 0) return;
    if (schritte.empty()) {
        ++ueberzaehlig;
        scripted::pushSheetResult(1000);
        return;
    }
    auto s = std::move(schritte.front());
    schritte.pop_front();
    s();
}

// The single footing example with a plate of 2.60 m diameter (the 32-point outline of the
// circle's area about (1.30, 1.30), as a file holds it), read from its file; the sheets draw the
// program's own pictures.
class Kreisfundament : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        schritte.clear();
        ueberzaehlig = 0;
        MsgSetMode(kMsgKonsole);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS").c_str());
        Set_CurOb_Basicname("POS");
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        TalpStartEinrichten();
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == "einzelfundament-stuetze") b.setzen();
        PLATTE& p = Talp().Platte;
        p.Plattenform = 2;
        p.UmrissX.assign(32, 0.0);
        p.UmrissY.assign(32, 0.0);
        KreisPolygon(1.3, 1.3, 1.3, 32, p.UmrissX.data(), p.UmrissY.data());
        ASSERT_EQ(SpeichereDatensatz(dir.file("POS.INP")), 0);
        InitDatensatz();
        ASSERT_EQ(LadeDatensatz(dir.file("POS.INP")), 0);
        umrissX = Talp().Platte.UmrissX;
        umrissY = Talp().Platte.UmrissY;
        vorher = fs::current_path();
        fs::current_path(talp::test::sourceDir() / "foundation/exec/7Q-TALP");
        scripted::setSheetWaitHook(warten);
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        EXPECT_EQ(ueberzaehlig, 0) << "a sheet waited more often than the steps expect";
        if (!vorher.empty()) fs::current_path(vorher);
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    static void schritt(std::function<void()> f) { schritte.push_back(std::move(f)); }
    // Whether the plate sheet's picture shows concrete at the back left corner of a rectangular
    // plate's top face, where a circle of the plate's width leaves the ground: the colour there
    // is that of the top face beside the column.  The layers are drawn from their row 20 at
    // (14, 73) of the sheet: the picture's (40, 212) and (260, 250).
    static bool eckeBetoniert() {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
        return scripted::pixelRGB(x1 + 54, y1 + 265) == scripted::pixelRGB(x1 + 274, y1 + 303);
    }
    static void bild(const char* name) {
        if (const char* d = std::getenv("TALP_TEST_SNAPSHOT_DIR")) scripted::savePng(std::string(d) + "/" + name);
    }

    talp::test::TempDir dir;
    std::vector<double> umrissX, umrissY;
    fs::path vorher;
};

TEST_F(Kreisfundament, IsShownAsACircleCalculatedAndSavedWithItsOutline) {
    bool ecke = true;
    int breite = 0, zweite = 0;
    PLATTEN_ANZEIGE gezeigt;
    schritt([&] {
        ecke = eckeBetoniert();
        gezeigt = PlattenWerte().Anzeige;
        breite = ActivState_of_Button_PS(PlatteSheetFeld(107));
        zweite = ActivState_of_Button_PS(PlatteSheetFeld(104));
        bild("kreisplatte.png");
        scripted::pushSheetResult(1002);
    });
    ASSERT_EQ(EditPlattePropertySheet(), 1);
    EXPECT_FALSE(ecke) << "the plate is drawn as a rectangle";
    // D = 2 sqrt(A / pi) of the area-equal outline; the column 1.30 m from the circle's left and
    // front tangent (the outline's fourth point as a rectangle's corner gave -108.1 and -72.2)
    // (to the file's seven significant digits)
    EXPECT_NEAR(gezeigt.PlatteBx, 260.0, 1e-3);
    EXPECT_NEAR(gezeigt.StuetzeX, 130.0, 1e-3);
    EXPECT_NEAR(gezeigt.StuetzeY, 130.0, 1e-3);
    EXPECT_EQ(breite, 1);  // the diameter
    EXPECT_NE(zweite, 1);  // and no second plate dimension
    EXPECT_EQ(Talp().Platte.UmrissX, umrissX);
    EXPECT_EQ(Talp().Platte.UmrissY, umrissY);
    EXPECT_NEAR(Talp().Stuetze.StuetzeX, 1.3, 1e-12);
    EXPECT_NEAR(Talp().Stuetze.StuetzeY, 1.3, 1e-12);

    // The settings sheet, confirmed as it stands.
    schritt([] {
        bild("kreisplatte-einstellungen.png");
        scripted::pushSheetResult(2);
    });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Platte.Plattenform, 2);
    EXPECT_EQ(Talp().Platte.UmrissX, umrissX);

    // The run; the reinforcement choice between the passes takes the bars as proposed.
    scripted::setSheetWaitHook(nullptr);
    scripted::pushSheetResult(200);
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    const int r = StartCalc(0);
    const std::string ausgabe = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    scripted::setSheetWaitHook(warten);
    EXPECT_EQ(r, 0) << ausgabe;
    EXPECT_EQ(Talp().Platte.UmrissX, umrissX);
    // The list's dimensions name the circle by its diameter, not by a rectangle's sides.
    const std::string liste = talp::test::readFile(dir.file("POS.ZAV"));
    EXPECT_NE(liste.find("Platte  D/h = 260.0/"), std::string::npos);
    EXPECT_EQ(liste.find("Platte  b╬\\x╬r/b╬\\y╬r/h"), std::string::npos);

    // Saved and opened again: the file keeps seven significant digits.
    ASSERT_EQ(SpeichereDatensatz(dir.file("POS2.INP")), 0);
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(dir.file("POS2.INP")), 0);
    EXPECT_EQ(Talp().Platte.Plattenform, 2);
    ASSERT_EQ(Talp().Platte.UmrissX.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        EXPECT_NEAR(Talp().Platte.UmrissX[i], umrissX[i], 1e-6) << i;
        EXPECT_NEAR(Talp().Platte.UmrissY[i], umrissY[i], 1e-6) << i;
    }
}

// The same look at the rectangle of the example: its corner is concrete.
TEST_F(Kreisfundament, TheRectangleOfTheSameSizeShowsItsCorner) {
    Talp().Platte.Plattenform = 0;
    SetPlattenUmriss(&Talp().Platte);
    bool ecke = false;
    schritt([&] {
        ecke = eckeBetoniert();
        bild("rechteckplatte.png");
        scripted::pushSheetResult(1000);
    });
    EditPlattePropertySheet();
    EXPECT_TRUE(ecke);
}

// The index sheet's picture of the footing: the circle leaves the ground at the rectangle's back
// left corner (the picture's (40, 212)), which the rectangle covers with the colour of its top
// face (as at (260, 250)).
TEST_F(Kreisfundament, TheIndexSheetsPictureIsTheCircle) {
    auto ecke = [] {
        DrawPlatteSkizze(144, 73, 0, 0);
        return scripted::pixelRGB(144 + 40, 73 + 212) == scripted::pixelRGB(144 + 260, 73 + 250);
    };
    EXPECT_FALSE(ecke());
    Talp().Platte.Plattenform = 0;
    SetPlattenUmriss(&Talp().Platte);
    EXPECT_TRUE(ecke());
}

}  // namespace
