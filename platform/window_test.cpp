// Tests of the interactive window's start: refusal without a display or the windows library, headless
// scripted runs and tests, and the window's keys as the program's key codes.
#include "platform/window.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

class WindowStart : public talp::test::ScriptedPlatform {
protected:
    void TearDown() override {
        Exit_Grafik_Mode();
        window::request(false);
        ScriptedPlatform::TearDown();
    }
};

TEST_F(WindowStart, WithoutADisplayTheGraphicModeRefusesAndSaysWhy) {
    setEnv("DISPLAY", std::nullopt);
    setEnv("WAYLAND_DISPLAY", std::nullopt);
    window::request(true);
    testing::internal::CaptureStderr();
    EXPECT_NE(Init_Grafik_Mode(), 0);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("kein Bildschirm"), std::string::npos) << err;
    EXPECT_NE(err.find("TALP_SCRIPT"), std::string::npos) << err;
    EXPECT_FALSE(window::isOpen());
}

// Without its library the window cannot be opened, as without a display: the graphic mode
// refuses, says why and that only a script runs the program.
TEST_F(WindowStart, WithoutTheWindowsLibraryTheGraphicModeRefusesAsWithoutADisplay) {
    if (!window::available()) GTEST_SKIP() << "built without the window";
    setEnv("DISPLAY", ":97");
    window::useLibrary("libtalp-keine-fensterbibliothek.so.0");
    window::request(true);
    testing::internal::CaptureStderr();
    const int rc = Init_Grafik_Mode();
    const std::string err = testing::internal::GetCapturedStderr();
    window::useLibrary("libSDL2-2.0.so.0");
    EXPECT_EQ(rc, 1);
    EXPECT_NE(err.find("kein Bildschirm"), std::string::npos) << err;
    EXPECT_NE(err.find("libtalp-keine-fensterbibliothek.so.0"), std::string::npos) << err;
    EXPECT_NE(err.find("TALP_SCRIPT"), std::string::npos) << err;
    EXPECT_FALSE(window::isOpen());
}

// Whether a shared library of that name is mapped into this process.
bool mapped(const std::string& name) {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find(name) != std::string::npos) return true;
    return false;
}

// A run without the window never loads the window's library: it is not linked, and the
// graphic mode of a scripted run does not load it.
TEST_F(WindowStart, AScriptedRunDoesNotLoadTheWindowsLibrary) {
    talp::test::TempDir dir;
    ASSERT_TRUE(talp::test::writeFile(dir.file("run.txt"), "key esc\n"));
    setEnv("TALP_SCRIPT", dir.file("run.txt"));
    setEnv("DISPLAY", ":97");
    window::request(true);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_EQ(getkey(), KEY_ESC);
    EXPECT_FALSE(mapped("libSDL2")) << "the window's library is loaded";
}

TEST_F(WindowStart, AScriptedRunStaysHeadlessEvenWhenTheWindowIsWanted) {
    setEnv("DISPLAY", std::nullopt);
    talp::test::TempDir dir;
    ASSERT_TRUE(talp::test::writeFile(dir.file("run.txt"), "key esc\n"));
    setEnv("TALP_SCRIPT", dir.file("run.txt"));
    window::request(true);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_FALSE(window::isOpen());
    EXPECT_EQ(getkey(), KEY_ESC);
}

TEST_F(WindowStart, TestsThatDoNotAskForTheWindowRunHeadless) {
    setEnv("DISPLAY", std::nullopt);
    EXPECT_EQ(Init_Grafik_Mode(), 0);
    EXPECT_FALSE(window::isOpen());
}

TEST(WindowKeys, KeysOfTheWindowBecomeTheProgramsKeyCodes) {
    if (!window::available()) GTEST_SKIP() << "built without the window";
    // SDL key symbols: printable keys are their characters; others carry bit 30 and the scan code.
    constexpr int kScan = 1 << 30;
    const struct {
        int sym;
        int code;
    } cases[] = {
        {'\r', KEY_ENTER},
        {27, KEY_ESC},
        {kScan | 82, KEY_UP},
        {kScan | 81, KEY_DOWN},
        {kScan | 80, KEY_LEFT},
        {kScan | 79, KEY_RIGHT},
        {127, KEY_DELETE},
        {'\t', 9},
        {'\b', 8},
        {kScan | 75, 0x149},
        {kScan | 78, 0x151},
        {kScan | 58, 0x13B},
        {'a', 'a'},
        {kScan | 101, window::kMenuKey},  // the menu key
        {kScan | 102, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(window::keyCode(c.sym), c.code) << "symbol " << c.sym;
}

// The list viewer scrolls a page down until its foot stands above the page line at the view's foot
// (the line covers none of the page's last lines), and no farther; a page that fits above the line
// does not scroll.  Before, the page scrolled only until its foot was 10 pixels above the view's
// foot, and the line (24 pixels high, 6 above the foot) covered its last 20 pixels, its last lines
// at 121 %.
TEST(WindowViewer, APageScrollsUntilItsFootStandsAboveThePageLine) {
    struct Fall {
        int seite, sicht;
    };
    constexpr int zeile = 24;
    // An A4 page of 1123 pixels at its width's fit, at 121 % and at 150 %, in views of 700 and
    // 1000 pixels; a page of 500 pixels that fits.
    for (const Fall f : {Fall{1123, 700}, Fall{1359, 700}, Fall{1685, 1000}, Fall{500, 700}}) {
        SCOPED_TRACE(f.seite);
        const int weit = window::viewerScrollMax(f.seite, f.sicht, zeile);
        const int fuss = window::kViewerMargin + f.seite - weit;     // the page's foot at the end
        const int linie = f.sicht - window::kViewerLineGap - zeile;  // the page line's top
        if (window::kViewerMargin + f.seite + window::kViewerLineGap <= linie) {
            EXPECT_EQ(weit, 0);
        } else {
            EXPECT_EQ(fuss, linie - window::kViewerLineGap);
        }
    }
}

}  // namespace
