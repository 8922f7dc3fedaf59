// talp in a real window under Xvfb: what the X server shows is, pixel for pixel, the frame the
// program's framebuffer holds.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "base/igeo2d.h"

#include "platform/window.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

bool haveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
}

// Why a session in a real window cannot run here (no window in this build, a tool missing), or
// empty: xvfb-run and xdotool, and the tools named besides.
std::string fensterFehlt(std::initializer_list<const char*> weitere = {}) {
    if (!window::available()) return "built without the window";
    std::vector<const char*> werkzeuge = {"xvfb-run", "xdotool"};
    werkzeuge.insert(werkzeuge.end(), weitere);
    for (const char* tool : werkzeuge)
        if (!haveTool(tool)) return std::string(tool) + " is missing (scripts/setup.sh installs it)";
    return {};
}

// The work folder of a window session: the program folder of the tree, its data folder (with
// `daten`), TEMP and the component folder B.
void fensterOrdner(const talp::test::TempDir& work, bool daten = true) {
    for (const char* d : {"EXEC/7Q-TALP", "DATA", "TEMP", "B"}) fs::create_directories(work.path() / d);
    const fs::path src = talp::test::sourceDir();
    fs::copy(src / "foundation/exec/7Q-TALP", work.path() / "EXEC/7Q-TALP", fs::copy_options::recursive);
    if (daten) fs::copy(src / "data", work.path() / "DATA", fs::copy_options::recursive);
}

// The command of a session script of scripts/ on a virtual screen of 1280 x 1024 for the
// component B/POS1, its output in WORK/session.log, ended after `sekunden`.
std::string sitzung(const talp::test::TempDir& work, const char* skript, int sekunden = 900) {
    return "timeout " + std::to_string(sekunden) + " xvfb-run -a -s '-screen 0 1280x1024x24' bash '" +
           (talp::test::sourceDir() / "scripts" / skript).string() + "' '" + TALP_EXE + "' '" + work.str() + "' '" +
           work.file("B/POS1") + "' >'" + work.file("session.log") + "' 2>&1";
}

std::uint32_t be32(const std::string& b, std::size_t at) {
    return (std::uint32_t(std::uint8_t(b[at])) << 24) | (std::uint32_t(std::uint8_t(b[at + 1])) << 16) |
           (std::uint32_t(std::uint8_t(b[at + 2])) << 8) | std::uint32_t(std::uint8_t(b[at + 3]));
}

// A ZPixmap screenshot of xwd as 0xRRGGBB pixels; empty when the file is not of that kind.
std::vector<std::uint32_t> readXwd(const std::string& path, int* w, int* h) {
    const std::string b = talp::test::readFile(path);
    if (b.size() < 100) return {};
    const std::uint32_t header = be32(b, 0), format = be32(b, 8), width = be32(b, 16), height = be32(b, 20),
                        order = be32(b, 28), bpp = be32(b, 44), line = be32(b, 48), rmask = be32(b, 56),
                        gmask = be32(b, 60), bmask = be32(b, 64), ncolors = be32(b, 76);
    if (format != 2 || bpp != 32) return {};
    const std::size_t data = header + ncolors * 12;
    if (b.size() < data + std::size_t(line) * height) return {};
    auto shift = [](std::uint32_t m) {
        int s = 0;
        while (m && !(m & 1)) {
            m >>= 1;
            ++s;
        }
        return s;
    };
    std::vector<std::uint32_t> px(std::size_t(width) * height);
    for (std::uint32_t y = 0; y < height; ++y)
        for (std::uint32_t x = 0; x < width; ++x) {
            const std::size_t at = data + std::size_t(y) * line + x * 4;
            std::uint32_t v = 0;
            for (int k = 0; k < 4; ++k) {
                const std::uint32_t byte = std::uint8_t(b[at + k]);
                v |= order == 0 ? byte << (8 * k) : byte << (8 * (3 - k));
            }
            const std::uint32_t r = (v & rmask) >> shift(rmask), g = (v & gmask) >> shift(gmask),
                                bl = (v & bmask) >> shift(bmask);
            px[std::size_t(y) * width + x] = (r << 16) | (g << 8) | bl;
        }
    *w = int(width);
    *h = int(height);
    return px;
}

std::vector<std::uint32_t> readPng(const std::string& path, int* w, int* h) {
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    std::vector<std::uint32_t> px;
    if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
        *w = cairo_image_surface_get_width(s);
        *h = cairo_image_surface_get_height(s);
        const int stride = cairo_image_surface_get_stride(s);
        const unsigned char* d = cairo_image_surface_get_data(s);
        for (int y = 0; y < *h; ++y)
            for (int x = 0; x < *w; ++x)
                px.push_back(reinterpret_cast<const std::uint32_t*>(d + std::size_t(y) * stride)[x] & 0xFFFFFF);
    }
    cairo_surface_destroy(s);
    return px;
}

TEST(Fenster, TheWindowShowsTheFramebufferPixelForPixel) {
    if (const std::string fehlt = fensterFehlt({"xwd"}); !fehlt.empty()) GTEST_SKIP() << fehlt;
    talp::test::TempDir work;
    fensterOrdner(work, false);
    const fs::path src = talp::test::sourceDir();
    fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP");
    const std::string cmd = sitzung(work, "window-session.sh", 600);
    // Each step of the session waits until the program took its input and waits again, however
    // long that takes on a loaded machine; a session that still did not get through (the X server
    // did not start) is tried again.
    int xw = 0, xh = 0, pw = 0, ph = 0;
    std::vector<std::uint32_t> shot, frame;
    bool durch = false;
    for (int versuch = 0; versuch < 3 && !durch; ++versuch) {
        const bool ok = std::system(cmd.c_str()) == 0;
        if (!ok) continue;
        shot = readXwd(work.file("shot.xwd"), &xw, &xh);
        frame = readPng(work.file("shown.png"), &pw, &ph);
        durch = !shot.empty() && !frame.empty() && pw == 1024 && frame[std::size_t(338) * pw + 500] == 0x000080u;
    }
    ASSERT_TRUE(durch) << talp::test::readFile(work.file("session.log")) << talp::test::readFile(work.file("talp.err"));
    ASSERT_EQ(xw, pw);
    ASSERT_EQ(xh, ph);
    std::size_t differ = 0;
    for (std::size_t i = 0; i < shot.size(); ++i) differ += shot[i] != frame[i];
    EXPECT_EQ(differ, 0u) << "pixels that differ between the window and the framebuffer";
    // The click on "Ende" opened the finish dialog: its title bar (dark blue) lies in the middle.
    EXPECT_EQ(frame[std::size_t(338) * pw + 500], 0x000080u);
}

}  // namespace

namespace {

// The longest run of the title-bar blue of a box down one column of a frame, between two rows.
int titleBarRun(const std::vector<std::uint32_t>& f, int w, int x, int y1, int y2) {
    int best = 0, run = 0;
    for (int y = y1; y <= y2; ++y) {
        run = f[std::size_t(y) * w + x] == 0x000080u ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

// Pixels of the viewer's page line (light yellow) near the bottom middle of its window.
std::size_t seitenzeile(const std::vector<std::uint32_t>& px, int w, int h) {
    std::size_t n = 0;
    for (int y = std::max(0, h - 40); y < h; ++y)
        for (int x = std::max(0, w / 2 - 100); x < std::min(w, w / 2 + 100); ++x)
            n += px[std::size_t(y) * w + x] == 0xFFFFE0u;
    return n;
}

struct Diff {
    std::size_t count = 0;
    int x1 = 1 << 30, y1 = 1 << 30, x2 = -1, y2 = -1;
};
Diff diff(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b, int w) {
    Diff d;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i]) {
            ++d.count;
            const int x = int(i % std::size_t(w)), y = int(i / std::size_t(w));
            d.x1 = std::min(d.x1, x);
            d.y1 = std::min(d.y1, y);
            d.x2 = std::max(d.x2, x);
            d.y2 = std::max(d.y2, y);
        }
    return d;
}

TEST(Fenster, MessageBoxesWaitForTheUserTypedTextShowsBeforeEnterAndABadNumberIsRefused) {
    if (const std::string fehlt = fensterFehlt(); !fehlt.empty()) GTEST_SKIP() << fehlt;
    talp::test::TempDir work;
    fensterOrdner(work);
    const fs::path src = talp::test::sourceDir();
    fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP");
    const std::string cmd = sitzung(work, "window-interact.sh");
    const char* names[] = {"help", "index",  "plate",  "typed",    "refused",
                           "back", "closed", "viewed", "settings", "escaped"};
    constexpr int kFrames = 10;
    std::vector<std::vector<std::uint32_t>> f(kFrames);
    std::vector<std::uint32_t> liste;
    int lw = 0, lh = 0;
    int w = 0, h = 0;
    bool durch = false;
    // Each step of the session waits for the program's state, not for a time; a session whose
    // frames still do not show the boxes where they must be is tried again.
    for (int versuch = 0; versuch < 3 && !durch; ++versuch) {
        for (const char* n : {"B/POS1.ZAV", "B/POS1.pdf", "B/POS1.HIS"}) fs::remove(work.file(n));
        fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP",
                      fs::copy_options::overwrite_existing);  // a session cut short may leave a backup
        if (std::system(cmd.c_str()) != 0) continue;
        liste = readXwd(work.file("liste.xwd"), &lw, &lh);
        bool all = !liste.empty();
        for (int i = 0; i < kFrames; ++i) {
            f[i] = readPng(work.file(std::string(names[i]) + ".png"), &w, &h);
            all = all && !f[i].empty() && w == 1024 && h == 768;
        }
        durch = all && titleBarRun(f[0], w, 512, 100, 700) >= 16 && titleBarRun(f[4], w, 512, 200, 700) >= 16 &&
                seitenzeile(liste, lw, lh) > 1000u;
    }
    ASSERT_TRUE(durch) << talp::test::readFile(work.file("session.log")) << talp::test::readFile(work.file("talp.err"));
    // The help box waited for Enter (the program waited for input with it shown), and Enter
    // closed it.
    EXPECT_LT(titleBarRun(f[1], w, 512, 100, 700), 16);
    // What was typed stands in one field before Enter: a small changed spot with dark text in it.
    const Diff typed = diff(f[2], f[3], w);
    ASSERT_GT(typed.count, 0u);
    EXPECT_LT(typed.x2 - typed.x1, 200);
    EXPECT_LT(typed.y2 - typed.y1, 30);
    // The refusal's box came up, and "o" closed it: no box remains over the sheet.
    EXPECT_LT(titleBarRun(f[5], w, 512, 200, 700), 16);
    // The sheet's cancel button closed it: the index sheet is back as it was.
    const Diff closed = diff(f[1], f[6], w);
    EXPECT_LT(closed.count, std::size_t(w) * h / 100)
        << closed.x1 << "," << closed.y1 << " " << closed.x2 << "," << closed.y2;
    // The viewer shows the page number in its view: the page line (light yellow) at its bottom.
    EXPECT_GT(seitenzeile(liste, lw, lh), 1000u);
    // After the viewer the settings sheet opened with the mouse, and Esc reached it and closed it.
    EXPECT_GT(diff(f[7], f[8], w).count, std::size_t(w) * h / 20);
    EXPECT_LT(diff(f[7], f[9], w).count, std::size_t(w) * h / 100);
    EXPECT_EQ(talp::test::readFile(work.file("talp.err")).find("-> OK"), std::string::npos)
        << "no box may answer itself in the window";
}

}  // namespace

namespace {

// As a person works in the window under a window manager: a value changed in the plate sheet;
// "Hilfe" from the bar; then, the mouse resting in the bar, one click on "Datenzustand sichern"
// saves the input file.  The manager's close button then shows the question of the close, which
// waits until "j" answers it, and the program ends.
TEST(Fenster, OneClickSavesWithTheMouseInTheBarAndTheManagersCloseButtonAsks) {
    if (const std::string fehlt = fensterFehlt({"xwininfo", "xprop"}); !fehlt.empty()) GTEST_SKIP() << fehlt;
    const bool manager = haveTool("openbox");
    talp::test::TempDir work;
    fensterOrdner(work);
    const fs::path src = talp::test::sourceDir();
    const std::string cmd = sitzung(work, "window-klicks.sh");
    bool durch = false;
    for (int versuch = 0; versuch < 3 && !durch; ++versuch) {
        for (const char* n : {"B/POS1.HIS", "B/POS1.LCK"}) fs::remove(work.file(n));
        fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP",
                      fs::copy_options::overwrite_existing);
        durch = std::system(cmd.c_str()) == 0;
    }
    ASSERT_TRUE(durch) << talp::test::readFile(work.file("session.log")) << talp::test::readFile(work.file("talp.err"));
    // The column's width typed into the plate sheet, 45 cm, stands in the file the one click saved.
    const std::string gesichert = talp::test::readFile(work.file("saved.INP"));
    EXPECT_NE(gesichert.find(" 4.500000e-001 "), std::string::npos);
    EXPECT_NE(talp::test::readFile(work.file("B/POS1.HIS")).find(" - Eingabedaten gespeichert"), std::string::npos);
    if (!manager) GTEST_SKIP() << "openbox is missing: the close button of a window manager was not tried";
    int w = 0, h = 0;
    const std::vector<std::uint32_t> frage = readPng(work.file("question.png"), &w, &h);
    ASSERT_EQ(w, 1024);
    EXPECT_GE(titleBarRun(frage, w, 512, 100, 700), 16) << "the question's box is shown";
    EXPECT_EQ(talp::test::readFile(work.file("exit")), "0\n") << "answered yes: left without saving";
    EXPECT_EQ(talp::test::readFile(work.file("talp.err")).find("-> "), std::string::npos)
        << "no box may answer itself in the window";
}

}  // namespace

namespace {

// The numbers of the line of the plate (the line that begins with its shape and strip kind, then
// the plate height 0.70 m of the example), empty when there is none.
std::vector<double> plattenZeile(const std::string& datei) {
    std::istringstream in(datei);
    for (std::string z; std::getline(in, z);)
        if (z.find("7.000000e-001  2.600000e+000  2.600000e+000") != std::string::npos) {
            std::istringstream zahlen(z);
            std::vector<double> v;
            for (double d = 0; zahlen >> d;) v.push_back(d);
            return v;
        }
    return {};
}

// A circular footing as a person opens it in the window: the plate sheet shows the circle (the
// picture leaves the ground at the back left corner of a rectangular plate's top face, where a
// rectangle shows the colour of its top face), its confirmation takes it as it stands, and the
// file saved from the bar holds the circle's outline as it was.
TEST(Fenster, ACircularFootingIsShownAsACircleAndSavedWithItsOutline) {
    if (const std::string fehlt = fensterFehlt(); !fehlt.empty()) GTEST_SKIP() << fehlt;
    talp::test::TempDir work;
    fensterOrdner(work);
    const fs::path src = talp::test::sourceDir();
    // The single footing example with a plate of 2.60 m diameter: the 32-point outline of the
    // circle's area about (1.30, 1.30) in place of the rectangle's four corners.
    std::string inp = talp::test::readFile((src / "examples/einzelfundament-stuetze/POS1.INP").string());
    const std::string rechteck =
        " 0  0  7.000000e-001  2.600000e+000  2.600000e+000  4  0.000000e+000  2.600000e+000 "
        " 2.600000e+000  2.600000e+000  2.600000e+000  0.000000e+000  0.000000e+000 "
        " 0.000000e+000 ";
    const std::size_t at = inp.find(rechteck);
    ASSERT_NE(at, std::string::npos);
    double x[32], y[32];
    KreisPolygon(1.3, 1.3, 1.3, 32, x, y);
    std::string kreis = " 2  0  7.000000e-001  2.600000e+000  2.600000e+000  32 ";
    for (int i = 0; i < 32; ++i) {
        char b[64];
        std::snprintf(b, sizeof b, " %.6e  %.6e ", x[i], y[i]);
        kreis += b;
    }
    inp.replace(at, rechteck.size(), kreis);
    const std::string cmd = sitzung(work, "window-kreis.sh");
    bool durch = false;
    for (int versuch = 0; versuch < 3 && !durch; ++versuch) {
        for (const char* n : {"B/POS1.HIS", "B/POS1.LCK"}) fs::remove(work.file(n));
        ASSERT_TRUE(talp::test::writeFile(work.file("B/POS1.INP"), inp));
        durch = std::system(cmd.c_str()) == 0;
    }
    ASSERT_TRUE(durch) << talp::test::readFile(work.file("session.log")) << talp::test::readFile(work.file("talp.err"));
    int w = 0, h = 0;
    const std::vector<std::uint32_t> platte = readPng(work.file("platte.png"), &w, &h);
    ASSERT_EQ(w, 1024);
    // The sheet's top left corner at (155, 135); the picture's layers from their row 20 at (14, 73).
    auto px = [&](int sx, int sy) { return platte[std::size_t(135 + sy) * w + 155 + sx]; };
    EXPECT_NE(px(54, 265), px(274, 303)) << "the plate is drawn as a rectangle";
    // The program wrote the file anew (its numbers in its own form, "e+000").
    EXPECT_NE(talp::test::readFile(work.file("B/POS1.HIS")).find(" - Eingabedaten gespeichert"), std::string::npos);
    const std::string gesichert = talp::test::readFile(work.file("saved.INP"));
    EXPECT_EQ(gesichert.find("e+00 "), std::string::npos);
    const std::vector<double> z = plattenZeile(gesichert);
    ASSERT_EQ(z.size(), 6u + 64u);
    EXPECT_EQ(z[0], 2.0);
    EXPECT_EQ(z[5], 32.0);
    for (int i = 0; i < 32; ++i) {
        EXPECT_NEAR(z[6 + 2 * i], x[i], 1e-6) << i;
        EXPECT_NEAR(z[7 + 2 * i], y[i], 1e-6) << i;
    }
}

// White pixels (a hover text's box) in a rectangle of a frame.
std::size_t weisse(const std::vector<std::uint32_t>& f, int w, int x1, int y1, int x2, int y2) {
    std::size_t n = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) n += f[std::size_t(y) * w + x] == 0xFFFFFF;
    return n;
}

// The bars and the keyboard in a real window: the mouse goes in one move from the left bar onto
// the printer of the right one, and the printer shows its hover text at once; so it does again
// when the mouse comes in one move from the content (before, the right bar stayed dark and
// without its text in both cases until the mouse moved on it).  The settings sheet, walked with
// Tab, is confirmed with Enter (before, Enter left it open).
TEST(Fenster, ABarReachedInOneMoveShowsItsTextAndEnterConfirmsTheSettings) {
    if (const std::string fehlt = fensterFehlt(); !fehlt.empty()) GTEST_SKIP() << fehlt;
    talp::test::TempDir work;
    fensterOrdner(work);
    const fs::path src = talp::test::sourceDir();
    const std::string cmd = sitzung(work, "window-tastatur.sh");
    bool durch = false;
    for (int versuch = 0; versuch < 3 && !durch; ++versuch) {
        for (const char* n : {"B/POS1.HIS", "B/POS1.LCK"}) fs::remove(work.file(n));
        fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP",
                      fs::copy_options::overwrite_existing);
        durch = std::system(cmd.c_str()) == 0;
    }
    ASSERT_TRUE(durch) << talp::test::readFile(work.file("session.log")) << talp::test::readFile(work.file("talp.err"));
    int w = 0, h = 0;
    std::vector<std::vector<std::uint32_t>> f;
    for (const char* n : {"jump", "content", "again", "settings", "tab", "confirmed"}) {
        int fw = 0, fh = 0;
        f.push_back(readPng(work.file(std::string(n) + ".png"), &fw, &fh));
        ASSERT_EQ(fw, 1024) << n;
        w = fw;
        h = fh;
    }
    // The hover text's box below the printer (at the mouse, 20 pixels down).
    EXPECT_GT(weisse(f[0], w, 870, 44, 1015, 66), 500u) << "the printer's text after the move from the left bar";
    EXPECT_EQ(weisse(f[1], w, 870, 44, 1015, 66), 0u) << "no text with the mouse on the content";
    EXPECT_GT(weisse(f[2], w, 870, 44, 1015, 66), 500u) << "the printer's text after the move from the content";
    // Tab moved a focus on the sheet; Enter closed it: the frame is the index sheet's again.
    EXPECT_GT(diff(f[3], f[4], w).count, 0u) << "Tab shows a focus";
    EXPECT_GT(diff(f[1], f[3], w).count, std::size_t(w) * h / 20) << "the settings sheet is shown";
    EXPECT_LT(diff(f[1], f[5], w).count, std::size_t(w) * h / 100) << "Enter confirmed and closed the sheet";
}

}  // namespace
