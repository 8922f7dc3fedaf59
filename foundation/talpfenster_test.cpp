// talp in a real window under Xvfb: what the X server shows is, pixel for pixel, the frame the
// program's framebuffer holds.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <cairo.h>
#include <gtest/gtest.h>

#include "platform/window.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

bool haveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " >/dev/null 2>&1").c_str()) == 0;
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
    if (!window::available()) GTEST_SKIP() << "built without the window";
    for (const char* tool : {"xvfb-run", "xdotool", "xwd"})
        if (!haveTool(tool)) GTEST_SKIP() << tool << " is missing (scripts/setup.sh installs it)";
    talp::test::TempDir work;
    for (const char* d : {"EXEC/7Q-TALP", "DATA", "TEMP", "B"}) fs::create_directories(work.path() / d);
    const fs::path src = talp::test::sourceDir();
    fs::copy(src / "foundation/exec/7Q-TALP", work.path() / "EXEC/7Q-TALP", fs::copy_options::recursive);
    fs::copy_file(src / "examples/einzelfundament-stuetze/POS1.INP", work.path() / "B/POS1.INP");
    const std::string cmd = "timeout 60 xvfb-run -a -s '-screen 0 1280x1024x24' bash '" +
                            (src / "scripts/window-session.sh").string() + "' '" + TALP_EXE + "' '" + work.str() +
                            "' '" + work.file("B/POS1") + "' >'" + work.file("session.log") + "' 2>&1";
    // The session steps by time (the window manager of xvfb answers when it does); on a loaded
    // machine a step can come too early, so a session that did not get through is tried again.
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
