// The button menus on the scripted platform: sizes by labels, where the mouse starts and returns,
// leaving without a choice, the pictures on the buttons, and the visual-check button.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ipstools.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// What the hook saw while the menu waited: the sheet frame and, when asked for, a few pixels.
struct Seen {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int waits = 0;
    std::vector<std::pair<int, int>> probes;
    std::vector<int> colours;
    std::string png;
};
Seen* gSeen = nullptr;

void watch() {
    Seen& s = *gSeen;
    if (s.waits++ > 0) return;
    Inquire_Prop_Sheet_Frame(&s.x1, &s.y1, &s.x2, &s.y2);
    for (auto [x, y] : s.probes) s.colours.push_back(static_cast<int>(scripted::pixelRGB(x, y)));
    if (!s.png.empty()) {
        scripted::savePng(s.png, s.x1 - 20, s.y1 - 20, s.x2 + 20, s.y2 + 20);
        if (const char* dir = std::getenv("TALP_LOOK_DIR"))  // for looking at the menus by hand
            std::filesystem::copy_file(s.png, std::string(dir) + "/" + std::filesystem::path(s.png).filename().string(),
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

// A 24-bit bitmap file; colour(x, y) gives 0xRRGGBB.
void writeBmp(const std::string& file, int w, int h, const std::function<unsigned(int, int)>& colour) {
    const int row = (w * 3 + 3) / 4 * 4;
    std::string bmp(static_cast<size_t>(54 + row * h), '\0');
    auto put32 = [&](int at, int v) { std::memcpy(&bmp[static_cast<size_t>(at)], &v, 4); };
    bmp[0] = 'B';
    bmp[1] = 'M';
    put32(2, static_cast<int>(bmp.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, w);
    put32(22, h);
    bmp[26] = 1;
    bmp[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned rgb = colour(x, h - 1 - y);
            const size_t at = static_cast<size_t>(54 + y * row + x * 3);
            bmp[at] = static_cast<char>(rgb & 0xFF);
            bmp[at + 1] = static_cast<char>((rgb >> 8) & 0xFF);
            bmp[at + 2] = static_cast<char>((rgb >> 16) & 0xFF);
        }
    ASSERT_TRUE(talp::test::writeFile(file, bmp));
}

constexpr unsigned kCellColour[3] = {0xC00000, 0x00A000, 0x0000C0};
constexpr unsigned kTransparent = 0xC0C0C0;

// Button images of bw × bh, 5 pixels apart (the gaps and a light frame in each image
// transparent): side by side or one below the other.
void writeButtonPicture(const std::string& file, int n, int bw, int bh, bool column) {
    const int w = column ? bw : n * (bw + 5), h = column ? n * (bh + 5) : bh;
    writeBmp(file, w, h, [=](int x, int y) {
        const int i = column ? y / (bh + 5) : x / (bw + 5);
        const int u = column ? x : x % (bw + 5), v = column ? y % (bh + 5) : y;
        if (u >= bw || v >= bh || u < 3 || v < 3 || u >= bw - 3 || v >= bh - 3) return kTransparent;
        return kCellColour[i % 3];
    });
}

class ButtonMenue : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        gSeen = &seen;
        Define_Call_Allways_Function(watch);
        Activate_Call_Allways_Function(1);
        Pop_RFont(0);
        h = RFONT_HEIGHT;
        Push_RFont();
    }
    void TearDown() override {
        Activate_Call_Allways_Function(0);
        gSeen = nullptr;
        ScriptedPlatform::TearDown();
    }
    static int titleWidth(const char* text) {
        Pop_RFont(0);
        int xs[4], ys[4];
        pxQTxX(text, xs, ys);
        Push_RFont();
        return xs[1] - xs[0];
    }
    static int nearest(unsigned rgb) {
        return Nearest_Color_Index(static_cast<int>(rgb >> 16), static_cast<int>((rgb >> 8) & 0xFF),
                                   static_cast<int>(rgb & 0xFF));
    }
    static int rgbOf(int ci) {
        int r, g, b;
        pxQCR(ci, &r, &g, &b);
        return r << 16 | g << 8 | b;
    }
    static std::string titleOfWidth(int most) {
        std::string t;
        while (titleWidth((t + "M").c_str()) <= most) t += "M";
        return t;
    }
    int row(const char* title, int n, int bw, int bh, const char* picture = "") {
        seen.waits = 0;
        return PSButtonMenueH(100, 100, 300, 200, title, bw, bh, n, tips, picture);
    }
    int column(const char* title, int n, int bw, int bh, const char* picture = "") {
        seen.waits = 0;
        return PSButtonMenueV(100, 100, 300, 200, title, bw, bh, n, tips, picture);
    }

    Seen seen;
    int h = 0;
    const char* tips[3] = {"Einzelfundament", "Streifenfundament", "Köcherfundament"};
};

TEST_F(ButtonMenue, RowWidthAndFirstButton) {
    // Buttons 7 pixels in from the left as long as the title is narrower than the row; a wider
    // title widens the sheet to its width + 16 and centres the buttons.
    const std::string wide = titleOfWidth(200);
    const int tw = titleWidth(wide.c_str());
    struct Case {
        std::string title;
        int n, bw, width, first;
    } cases[] = {
        {titleOfWidth(50), 3, 30, 116, 7},
        {"", 1, 24, 40, 7},
        {wide, 2, 30, tw + 16, static_cast<int>(std::lround((tw + 21 - 10 - 60) / 2.0)) - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // A click 2 pixels inside the first button chooses it; 2 pixels left of it, the sheet.
        click(300 + c.first + 2, 200 + h + 14);
        EXPECT_EQ(row(c.title.c_str(), c.n, c.bw, 20), 1);
        EXPECT_EQ(seen.x1, 300);
        EXPECT_EQ(seen.y1, 200);
        EXPECT_EQ(seen.x2 - seen.x1, c.width);
        EXPECT_EQ(seen.y2 - seen.y1, h + 20 + 20);
        click(300 + c.first - 2, 200 + h + 14);
        EXPECT_EQ(row(c.title.c_str(), c.n, c.bw, 20), 99);
        // The last button, 5 pixels after the one before.
        click(300 + c.first + (c.n - 1) * (c.bw + 5) + c.bw - 3, 200 + h + 12 + 17);
        EXPECT_EQ(row(c.title.c_str(), c.n, c.bw, 20), c.n);
    }
    // Wide title: the buttons stand in the middle (margins differ by at most one pixel).
    const int left = cases[2].first, right = cases[2].width - left - (2 * 30 + 5);
    EXPECT_LE(std::abs(left - right), 1);
}

TEST_F(ButtonMenue, ColumnWidthFollowsTheLabels) {
    const int widest = std::max({titleWidth(tips[0]), titleWidth(tips[1]), titleWidth(tips[2])});
    click(300 + 2, 200 + 2);  // inside the sheet, left of the labels
    EXPECT_EQ(column("Art", 3, 30, 22), 99);
    EXPECT_EQ(seen.x2 - seen.x1, widest + 21 + 30);
    EXPECT_EQ(seen.y2 - seen.y1, h + 20 + 3 * 22 + 2 * 5);
    // Buttons at the right edge, 8 pixels in, one below the other.
    const int bx = seen.x2 - 30 - 8;
    for (int i = 0; i < 3; ++i) {
        click(bx + 3, 200 + h + 12 + i * 27 + 3);
        EXPECT_EQ(column("Art", 3, 30, 22), i + 1);
    }
    // Without labels: the button with the room of an empty label, or a wider title.
    const char* none[2] = {nullptr, ""};
    seen.waits = 0;
    nextSheetReturns(1);
    PSButtonMenueV(0, 0, 300, 200, "", 30, 22, 2, none, nullptr);
    EXPECT_EQ(seen.x2 - seen.x1, 0 + 21 + 30);
    const std::string title = titleOfWidth(120);
    seen.waits = 0;
    nextSheetReturns(1);
    PSButtonMenueV(0, 0, 300, 200, title.c_str(), 30, 22, 2, none, nullptr);
    EXPECT_EQ(seen.x2 - seen.x1, titleWidth(title.c_str()) + 16);
}

TEST_F(ButtonMenue, MouseStartsOnTheFirstButtonAndComesBackWhereItWasLeft) {
    struct Case {
        bool column;
        int firstX, firstY;
    } cases[] = {
        {false, 15 + 7 + 1, 10 + h + 12},
        {true, 15 + 8, 10 + h + 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        auto open = [&](int x, int y) {
            return c.column ? PSButtonMenueV(0, 0, x, y, "Wahl", 30, 20, 3, tips, nullptr)
                            : PSButtonMenueH(0, 0, x, y, "Wahl", 30, 20, 3, tips, nullptr);
        };
        nextSheetReturns(2);
        EXPECT_EQ(open(300, 200), 2);
        EXPECT_EQ(M_XPOS, 300 + c.firstX);
        EXPECT_EQ(M_YPOS, 200 + c.firstY);
        // The user leaves the mouse on the sheet; the next menu, elsewhere, puts it at the same
        // place relative to its corner.
        click(300 + 5, 200 + 4);
        EXPECT_EQ(open(300, 200), 99);
        nextSheetReturns(3);
        EXPECT_EQ(open(500, 100), 3);
        EXPECT_EQ(M_XPOS, 500 + 5);
        EXPECT_EQ(M_YPOS, 100 + 4);
    }
    // After the reset both menus start on their first button again.
    PSButtonMenueReset();
    nextSheetReturns(1);
    PSButtonMenueH(0, 0, 300, 200, "Wahl", 30, 20, 3, tips, nullptr);
    EXPECT_EQ(M_XPOS, 300 + 15 + 7 + 1);
}

TEST_F(ButtonMenue, LeavingWithoutAChoice) {
    struct Case {
        const char* what;
        std::function<void()> event;
        int result;
    } cases[] = {
        {"outside", [] { click(50, 50); }, 99},
        {"on the title", [this] { click(305, 200 + h / 2); }, 99},
        {"ESC", [] { key(KEY_ESC); }, -1},
        {"result n + 1", [] { nextSheetReturns(4); }, -1},
        {"close request", [] { closeRequest(); }, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.event();
        EXPECT_EQ(row("Wahl", 3, 30, 20), c.result);
        EXPECT_EQ(scripted::pending(), 0u);
    }
}

TEST_F(ButtonMenue, ThePressThatChoseIsLetGoAndNothingElseIsTaken) {
    // A press on the sheet chooses at once; its release goes with the menu, and the next event
    // is left for the next sheet.
    scripted::pushPress(305, 204);
    scripted::pushRelease(305, 204);
    nextSheetReturns(7);
    EXPECT_EQ(row("Wahl", 3, 30, 20), 99);
    EXPECT_EQ(M_LEFT, 0);
    EXPECT_EQ(scripted::pending(), 1u);
    EXPECT_EQ(Edit_Prop_Sheet(), 7);
    // A click on a button leaves the next event alone as well.
    click(300 + 7 + 35 + 3, 200 + h + 15);
    nextSheetReturns(8);
    EXPECT_EQ(row("Wahl", 3, 30, 20), 2);
    EXPECT_EQ(Edit_Prop_Sheet(), 8);
}

TEST_F(ButtonMenue, ScreenFontAndColourAreAsBefore) {
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    for (int i = 0; i < 8; ++i) {
        pxFgc(Nearest_Color_Index(30 * i, 255 - 30 * i, 128));
        pxRect(i * 128, 0, i * 128 + 127, NPIXEL_Y - 1);
    }
    const std::string picture = tempDir() + "/knoepfe.bmp";
    writeButtonPicture(picture, 3, 30, 20, false);
    auto screen = [] {
        std::vector<int> px;
        for (int y = 0; y < NPIXEL_Y; ++y)
            for (int x = 0; x < NPIXEL_X; ++x) px.push_back(scripted::pixel(x, y));
        return px;
    };
    const std::vector<int> before = screen();
    Pop_RFont(4098);
    const int fontHeight = RFONT_HEIGHT;
    pxFgc(RED_CI);
    nextSheetReturns(1);
    EXPECT_EQ(PSButtonMenueH(60, 700, 300, 200, "Wahl", 30, 20, 3, tips, picture.c_str()), 1);
    nextSheetReturns(1);
    EXPECT_EQ(PSButtonMenueV(60, 700, 300, 200, "Wahl", 30, 20, 3, tips, picture.c_str()), 1);
    EXPECT_EQ(RFONT_HEIGHT, fontHeight);
    EXPECT_EQ(pxQFgc(), RED_CI);
    Push_RFont();
    EXPECT_TRUE(screen() == before);  // the zoom frames are gone and the sheets' places given back
}

TEST_F(ButtonMenue, PictureLiesOnTheButtons) {
    struct Case {
        bool column;
        const char* name;
    } cases[] = {{false, "knopfzeile"}, {true, "knopfspalte"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = tempDir() + "/" + c.name + ".bmp";
        writeButtonPicture(picture, 3, 30, 20, c.column);
        // The middle of the image of button i (column: the buttons 8 pixels in from the right
        // edge, the picture one pixel inside them).
        const int widest = std::max({titleWidth(tips[0]), titleWidth(tips[1]), titleWidth(tips[2])});
        const int colX = 300 + (widest + 21 + 30) - 30 - 8 + 1 + 15;
        seen.probes.clear();
        seen.colours.clear();
        for (int i = 0; i < 3; ++i)
            seen.probes.emplace_back(c.column ? colX : 300 + 7 + i * 35 + 15,
                                     200 + h + 12 + (c.column ? i * 25 : 0) + 10);
        seen.probes.emplace_back(c.column ? colX - 14 : 300 + 7 + 2, 200 + h + 12 + 2);  // transparent frame
        seen.png = tempDir() + "/" + c.name + ".png";
        nextSheetReturns(1);
        if (c.column)
            column("Fundament", 3, 30, 20, picture.c_str());
        else
            row("Fundament", 3, 30, 20, picture.c_str());
        ASSERT_EQ(seen.colours.size(), 4u);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(seen.colours[static_cast<size_t>(i)], rgbOf(nearest(kCellColour[i])));
        EXPECT_EQ(seen.colours[3], rgbOf(BUTTON_CI));
        EXPECT_TRUE(std::filesystem::exists(seen.png));
    }
}

TEST_F(ButtonMenue, VisualCheckButtonShowsTheEyeAndGivesItsCode) {
    const PS_RASTER* eye = PSOptischeKontrolleRaster();
    ASSERT_EQ(eye->width, 35);
    ASSERT_EQ(eye->height, 20);
    ASSERT_EQ(eye->bytesPerRow, 5);
    int bits = 0;
    for (int i = 0; i < 20 * 5; ++i) bits += std::popcount(static_cast<unsigned>(eye->bits[i]));
    Define_Prop_Sheet(200, 150, 500, 350, 1, 0, "Köcher", 40, 1);
    const int button = PSButtonOptischeKontrolle(120, 100, 77);
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(scripted::elementFrame(button, &x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 320);
    EXPECT_EQ(y1, 250);
    int black = 0;
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) black += scripted::pixel(x, y) == BLACK_CI;
    EXPECT_EQ(black, bits);
    const std::string png = tempDir() + "/auge.png";
    ASSERT_TRUE(scripted::savePng(png, 300, 230, 380, 290));
    if (const char* dir = std::getenv("TALP_LOOK_DIR"))
        std::filesystem::copy_file(png, std::string(dir) + "/auge.png",
                                   std::filesystem::copy_options::overwrite_existing);
    clickElement(button);
    EXPECT_EQ(Edit_Prop_Sheet(), 77);
    Undefine_Prop_Sheet();
}

}  // namespace
