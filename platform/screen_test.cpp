// Tests of the framebuffer screen on the scripted platform: drawing, XOR frames, polygons and masks,
// saved and restored rectangles, packed rows, bitmaps with transparency, pictures on sheets, threads.
#include <algorithm>
#include <thread>
#include <vector>

#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/layer.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Screen : public talp::test::ScriptedPlatform {};

// A 24-bit bottom-up BMP of w × h pixels with the given colour function.
std::string bmp(int w, int h, std::uint32_t (*colour)(int x, int y)) {
    const int stride = (w * 3 + 3) / 4 * 4;
    const int size = 54 + stride * h;
    std::string d(static_cast<std::size_t>(size), '\0');
    auto put32 = [&](int at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) d[static_cast<std::size_t>(at + i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
    };
    d[0] = 'B';
    d[1] = 'M';
    put32(2, static_cast<std::uint32_t>(size));
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<std::uint32_t>(w));
    put32(22, static_cast<std::uint32_t>(h));
    d[26] = 1;
    d[28] = 24;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t c = colour(x, y);
            const std::size_t at = 54 + static_cast<std::size_t>(h - 1 - y) * stride + 3 * x;
            d[at] = static_cast<char>(c & 0xFF);
            d[at + 1] = static_cast<char>((c >> 8) & 0xFF);
            d[at + 2] = static_cast<char>((c >> 16) & 0xFF);
        }
    return d;
}

TEST_F(Screen, SizeAndNamedSlots) {
    EXPECT_EQ(NPIXEL_X, 1024);
    EXPECT_EQ(NPIXEL_Y, 768);
    EXPECT_EQ(Nearest_RGB_Color(0, 0, 0), BLACK_CI);
    EXPECT_EQ(Nearest_RGB_Color(255, 255, 255), WHITE_CI);
    EXPECT_EQ(Nearest_Color_Index(250, 5, 5), RED_CI);
    pxSCR(3, 10, 20, 30);
    int r, g, b;
    pxQCR(3, &r, &g, &b);
    EXPECT_EQ((r << 16) | (g << 8) | b, (10 << 16) | (20 << 8) | 30);
    EXPECT_EQ(Nearest_Color_Index(10, 20, 30), 3);
}

TEST_F(Screen, RectLineViewportAndXor) {
    pxFgc(RED_CI);
    pxRect(10, 10, 20, 20);
    EXPECT_EQ(scripted::pixel(10, 10), RED_CI);
    EXPECT_EQ(scripted::pixel(20, 20), RED_CI);
    EXPECT_NE(scripted::pixel(21, 20), RED_CI);
    pxView(0, 0, 15, 15);
    pxFgc(BLUE_CI);
    pxLine(0, 17, 30, 17);
    EXPECT_NE(scripted::pixel(12, 17), BLUE_CI);  // clipped
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxSBop(3);
    pxFgc(1);
    pxDot(10, 10);
    EXPECT_EQ(scripted::pixel(10, 10), RED_CI ^ 1);
    pxDot(10, 10);
    EXPECT_EQ(scripted::pixel(10, 10), RED_CI);
    pxSBop(0);
}

// A frame in XOR mode, cut by the viewport: its sides are rows and columns drawn either way; each
// pixel of a side flips once, the corners where two sides meet flip twice and show the ground.
TEST_F(Screen, AFrameInXorModeFlipsEachPixelOfItsSidesOnceInsideTheView) {
    const int ground = scripted::pixel(0, 0);  // the desk
    ASSERT_EQ(ground, 240);
    pxView(0, 0, 19, 19);
    pxSBop(3);
    pxFgc(5);
    // Top (4,6) → (30,6), right (30,6) → (30,12) beyond the view, bottom (30,12) → (4,12)
    // leftwards, left (4,12) → (4,6) upwards.
    pxFrame(4, 6, 30, 12);
    pxSBop(0);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    const int flipped = 240 ^ 5;  // 1111 0000 ^ 0000 0101 = 1111 0101 = 245
    int wrong = 0;
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 36; ++x) {
            const bool corner = x == 4 && (y == 6 || y == 12);
            const bool row = (y == 6 || y == 12) && x >= 4 && x <= 19;
            const bool column = x == 4 && y >= 6 && y <= 12;
            const int want = corner ? ground : (row || column) ? flipped : ground;
            if (scripted::pixel(x, y) != want) {
                ++wrong;
                ADD_FAILURE() << "(" << x << ", " << y << ") " << scripted::pixel(x, y) << " instead of " << want;
            }
            if (wrong > 5) return;
        }
}

TEST_F(Screen, PolygonFillAndMask) {
    pxFgc(GREEN_CI);
    const int xs[] = {100, 140, 100};
    const int ys[] = {100, 100, 140};
    pxFill(3, xs, ys);
    EXPECT_EQ(scripted::pixel(105, 105), GREEN_CI);
    EXPECT_NE(scripted::pixel(135, 135), GREEN_CI);
    const unsigned char bits[] = {0x80, 0x01};
    pxFgc(RED_CI);
    pxMask(200, 200, 215, 200, bits, 2);
    EXPECT_EQ(scripted::pixel(200, 200), RED_CI);
    EXPECT_NE(scripted::pixel(201, 200), RED_CI);
    EXPECT_EQ(scripted::pixel(215, 200), RED_CI);
}

TEST_F(Screen, SaveAndRestoreRectangles) {
    pxFgc(RED_CI);
    pxRect(0, 0, 50, 50);
    Save_Screen_Rectangle(10, 10, 30, 30);
    std::vector<unsigned char> buffer(static_cast<std::size_t>(pxQSvR(0, 0, 5, 5)));
    pxSvRc(0, 0, 5, 5, buffer.data());
    pxFgc(BLUE_CI);
    pxRect(0, 0, 50, 50);
    Restore_Screen_Rectangle();
    EXPECT_EQ(scripted::pixel(20, 20), RED_CI);
    EXPECT_EQ(scripted::pixel(40, 40), BLUE_CI);
    pxStRc(buffer.data());
    EXPECT_EQ(scripted::pixel(3, 3), RED_CI);
}

// A row of pixels read and written at once, across the screen's edges: a place outside the
// 1024 × 768 screen reads as -1, and writing leaves the pixels given as -1 as they are.
TEST_F(Screen, RowsReadAndWrittenAcrossTheScreensEdges) {
    for (int x = 0; x < 4; ++x) layer::setRawPixel(x, 5, 10 + x);  // 10 11 12 13 at x = 0..3
    layer::setRawPixel(1021, 5, 6);
    layer::setRawPixel(1022, 5, 7);
    layer::setRawPixel(1023, 5, 8);
    struct Fall {
        int x1, x2, y;
        std::vector<int> expected;
    };
    const Fall faelle[] = {
        {-2, 2, 5, {-1, -1, 10, 11, 12}},    // two places left of the screen
        {1021, 1025, 5, {6, 7, 8, -1, -1}},  // x 1024 and 1025 lie right of it
        {0, 1, -1, {-1, -1}},                // a row above the screen
        {3, 3, 768, {-1}},                   // a row below it
        {-3, -1, 5, {-1, -1, -1}},           // wholly left of it
    };
    for (const Fall& f : faelle) {
        std::vector<int> row(f.expected.size(), 99);
        layer::rawRow(f.x1, f.x2, f.y, row.data());
        EXPECT_EQ(row, f.expected) << f.x1 << ".." << f.x2 << " row " << f.y;
    }
    const std::vector<int> in = {1, -1, 3, 4, 5};  // x = -1..3: -1 off screen, x = 0 kept
    layer::setRawRow(-1, 3, 5, in.data());
    std::vector<int> row(5, 99);
    layer::rawRow(-1, 3, 5, row.data());
    EXPECT_EQ(row, (std::vector<int>{-1, 10, 3, 4, 5}));
    layer::setRawRow(0, 1, 768, in.data());  // below the screen: nothing written, nothing broken
}

// A rectangle's pixels taken and put back: clipped to the screen first, and put back only where
// the screen (set up anew and smaller in between) still has them.
TEST_F(Screen, ARectangleTakenComesBackWhereTheScreenStillHasIt) {
    int x1 = 1000, y1 = -5, x2 = 1030, y2 = 3;
    ASSERT_TRUE(layer::clipToScreen(&x1, &y1, &x2, &y2));
    EXPECT_EQ(x1, 1000);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 1023);  // the 1024 × 768 screen's last column and first rows
    EXPECT_EQ(y2, 3);
    int a = -9, b = 5, c = -1, d = 9;
    EXPECT_FALSE(layer::clipToScreen(&a, &b, &c, &d));  // wholly left of the screen

    // Out and back on the same screen: 3 × 2 pixels at (10, 20), the pattern 10 + column + 3 × row,
    // each row three pixels as they are (2, then the three).
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 3; ++x) layer::setRawPixel(10 + x, 20 + y, 10 + x + 3 * y);
    const std::vector<std::uint8_t> px = layer::packOut(10, 20, 12, 21);
    EXPECT_EQ(px, (std::vector<std::uint8_t>{2, 10, 11, 12, 2, 13, 14, 15}));
    pxFgc(RED_CI);
    pxRect(0, 0, 50, 50);
    EXPECT_TRUE(layer::unpackIn(10, 20, 12, 21, px));
    EXPECT_EQ(scripted::pixel(10, 20), 10);
    EXPECT_EQ(scripted::pixel(12, 21), 15);
    EXPECT_EQ(scripted::pixel(13, 21), RED_CI);

    // Taken at the right edge of 1024 × 768 (24 × 4 pixels), put back on a 400 × 300 screen:
    // nothing lies there any more, and nothing beyond the screen is written.
    ASSERT_EQ(layer::packOut(x1, y1, x2, y2).empty(), false);
    setEnv("TALP_SCREEN", "400x300");
    layer::resetScreen();
    ASSERT_EQ(NPIXEL_X, 400);
    const std::vector<std::uint8_t> edge = {233, 77, 233, 77, 233, 77, 233, 77};  // rows of 24: 257 - 24
    EXPECT_TRUE(layer::unpackIn(x1, y1, x2, y2, edge));
    int written = 0;
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 400; ++x) written += scripted::pixel(x, y) == 77;
    EXPECT_EQ(written, 0);
    // Part of it on the smaller screen: columns 390..409 of rows 298..301 put back where they lie
    // (each row one run of 20: 257 - 20 = 237).
    EXPECT_TRUE(layer::unpackIn(390, 298, 409, 301, {237, 77, 237, 77, 237, 77, 237, 77}));
    EXPECT_EQ(scripted::pixel(390, 298), 77);
    EXPECT_EQ(scripted::pixel(399, 299), 77);
    EXPECT_TRUE(layer::unpackIn(390, 296, 409, 297, {237, 78, 237, 78}));
    EXPECT_EQ(scripted::pixel(390, 296), 78);
    EXPECT_EQ(scripted::pixel(399, 297), 78);
    EXPECT_NE(scripted::pixel(389, 296), 78);
    EXPECT_NE(scripted::pixel(389, 298), 77);  // left of it: the desk as before
    EXPECT_NE(scripted::pixel(390, 297), 77);  // above it
    setEnv("TALP_SCREEN", std::nullopt);
    layer::resetScreen();
}

// A row packed: runs of three or more pixels of one colour as (257 - length, colour), up to 128 a
// run; other pixels behind (count - 1), up to 128 of them; and unpacked onto the screen again.
TEST_F(Screen, ARowIsPackedIntoRunsAndPixelsAsTheyAreAndUnpackedAgain) {
    using Bytes = std::vector<std::uint8_t>;
    Bytes alternating;  // 1 2 1 2 ... 130 pixels: 128 as they are, then two more
    for (int i = 0; i < 130; ++i) alternating.push_back(static_cast<std::uint8_t>(1 + i % 2));
    Bytes packedAlternating{127};
    packedAlternating.insert(packedAlternating.end(), alternating.begin(), alternating.begin() + 128);
    packedAlternating.insert(packedAlternating.end(), {1, 1, 2});
    const struct {
        Bytes row, packed;
    } cases[] = {
        {Bytes(5, 240), {252, 240}},                       // 257 - 5 = 252
        {{1, 2, 3}, {2, 1, 2, 3}},                         // three as they are
        {{7, 7, 1, 1, 1, 1, 2}, {1, 7, 7, 253, 1, 0, 2}},  // a pair stays as it is; four 1: 253
        {Bytes(300, 9), {129, 9, 129, 9, 213, 9}},         // 128 + 128 + 44 (257 - 44 = 213)
        {{4, 4}, {1, 4, 4}},                               // two alike are no run
        {alternating, packedAlternating},
    };
    for (const auto& c : cases) {
        const int n = static_cast<int>(c.row.size());
        for (int x = 0; x < n; ++x) layer::setRawPixel(100 + x, 50, c.row[static_cast<std::size_t>(x)]);
        const Bytes packed = layer::packOut(100, 50, 100 + n - 1, 50);
        EXPECT_EQ(packed, c.packed) << n << " pixels";
        pxFgc(RED_CI);
        pxRect(0, 50, NPIXEL_X - 1, 50);
        EXPECT_TRUE(layer::unpackIn(100, 50, 100 + n - 1, 50, packed));
        Bytes back;
        for (int x = 0; x < n; ++x) back.push_back(static_cast<std::uint8_t>(scripted::pixel(100 + x, 50)));
        EXPECT_EQ(back, c.row) << n << " pixels";
        EXPECT_EQ(scripted::pixel(99, 50), RED_CI);
        EXPECT_EQ(scripted::pixel(100 + n, 50), RED_CI);
    }
}

// Packed pixels that do not fill the rectangle exactly are refused: cut short, longer than it, or
// with the byte no packing writes (128).
TEST_F(Screen, PackedPixelsThatDoNotFillTheRectangleAreRefused) {
    using Bytes = std::vector<std::uint8_t>;
    const Bytes cases[] = {
        {252},           // a run without its colour
        {253, 1},        // four pixels for a row of five
        {4, 1, 2, 3},    // five as they are, three given
        {252, 1, 0, 2},  // a sixth pixel
        {128, 1},        // the byte no packing writes
        {},
    };
    for (const Bytes& c : cases) EXPECT_FALSE(layer::unpackIn(10, 10, 14, 10, c)) << c.size() << " bytes";
    EXPECT_TRUE(layer::unpackIn(10, 10, 14, 10, Bytes{252, 1}));
    EXPECT_EQ(scripted::pixel(14, 10), 1);
}

TEST_F(Screen, BitmapsWithTransparencyAndMissingFiles) {
    const std::string file = tempDir() + "/Flaggen.bmp";
    ASSERT_TRUE(talp::test::writeFile(
        file, bmp(4, 2, [](int x, int) -> std::uint32_t { return x < 2 ? 0xFF0000u : 0xFFFBF0u; })));
    pxFgc(BLUE_CI);
    pxRect(0, 0, 100, 100);
    pxDrawPartialTransparentDIB((tempDir() + "\\FLAGGEN.BMP").c_str(), 0, 0, 3, 1, 50, 60, 53, 61, 201, -1, 255, 251,
                                240);
    EXPECT_EQ(scripted::pixel(50, 60), RED_CI);
    EXPECT_EQ(scripted::pixel(51, 61), RED_CI);
    EXPECT_EQ(scripted::pixel(52, 60), BLUE_CI);  // transparent
    pxDrawDIB(file.c_str(), 10, 10, 10, 10);      // clipped to one pixel
    EXPECT_EQ(scripted::pixel(10, 10), RED_CI);
    EXPECT_EQ(scripted::pixel(11, 10), BLUE_CI);
    pxDrawDIB((tempDir() + "/fehlt.bmp").c_str(), 0, 0, 100, 100);
    EXPECT_EQ(scripted::pixel(30, 30), BLUE_CI);
}

// A caller that names the picture's ground by its nearest palette index hands over that index's
// RGB, which the picture need not hold exactly: the ground is still transparent, the other
// colours are drawn.
TEST_F(Screen, AGroundNamedByItsPaletteColourIsTransparent) {
    const std::string file = tempDir() + "/grund.bmp";
    ASSERT_TRUE(talp::test::writeFile(
        file, bmp(4, 1, [](int x, int) -> std::uint32_t { return x == 0 ? 0xFF0000u : 0xEFFDEEu; })));
    int r = 0, g = 0, b = 0;
    pxQCR(Nearest_Color_Index(239, 253, 238), &r, &g, &b);
    pxFgc(BLUE_CI);
    pxRect(0, 0, 100, 100);
    pxDrawTransparentDIB(file.c_str(), 20, 20, 23, 20, 201, -1, r, g, b);
    EXPECT_EQ(scripted::pixel(20, 20), RED_CI);
    EXPECT_EQ(scripted::pixel(21, 20), BLUE_CI);
    EXPECT_EQ(scripted::pixel(23, 20), BLUE_CI);
}

// A register's tab picture is drawn while its sheet is being built, before the tabs are: it is kept
// with the sheet and lies over the tabs once the sheet is shown, with the tabs' faces showing
// through its ground.
TEST_F(Screen, APictureDrawnIntoASheetBeingBuiltLiesOverItsTabs) {
    const std::string file = tempDir() + "/reiter.bmp";
    ASSERT_TRUE(talp::test::writeFile(
        file, bmp(4, 1, [](int x, int) -> std::uint32_t { return x == 0 ? 0xFF0000u : 0xC0C0C0u; })));
    Define_Prop_Sheet(10, 10, 300, 200, 0, 0, "", 10, 1);
    pxDrawTransparentDIB(file.c_str(), 40, 30, 43, 30, 201, -1, 192, 192, 192);
    Add_Register_to_PS(20, 10, 280, 180, 40);
    Add_Member_to_Register(20, 80, 1000);
    Activate_Prop_Sheet();
    EXPECT_EQ(scripted::pixel(40, 30), RED_CI);  // the picture over the tab
    const int face = scripted::pixel(41, 30);
    EXPECT_NE(face, RED_CI);  // the ground lets the tab's face through
    EXPECT_EQ(face, scripted::pixel(50, 30));
    Undefine_Prop_Sheet();
}

// A batch run that nobody looks at leaves its pictures out: the framebuffer under a picture stays
// as it was, while the sheet's layout (controls, texts still shown) and what a click on it returns
// are the same as with the pictures painted. A reset paints them again.
TEST_F(Screen, WithoutPicturesASheetKeepsItsLayoutAndItsAnswers) {
    const std::string file = tempDir() + "/reiter.bmp";
    ASSERT_TRUE(talp::test::writeFile(
        file, bmp(4, 1, [](int x, int) -> std::uint32_t { return x == 0 ? 0xFF0000u : 0xC0C0C0u; })));
    struct Lauf {
        std::string layout;
        int code = -1;
        int picture = -1, face = -1;  // the picture's red pixel and the tab's face beside it
    };
    auto lauf = [&](bool bilder) {
        scripted::setPicturesPainted(bilder);
        Define_Prop_Sheet(10, 10, 300, 200, 1, 0, "Probe", 10, 1);
        pxDrawTransparentDIB(file.c_str(), 40, 30, 43, 30, 201, -1, 192, 192, 192);
        Add_Register_to_PS(20, 10, 280, 180, 40);
        Add_Member_to_Register(20, 80, 1000);
        const int ok = Add_Single_Button_to_PS(150, 150, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
        Activate_Prop_Sheet();
        pxFgc(BLACK_CI);
        pxText(60, 120, "Fundament");
        Lauf l;
        const scripted::SheetLayout s = scripted::sheetLayout();
        l.layout = s.title + " " + std::to_string(s.x1) + "," + std::to_string(s.y1) + "," + std::to_string(s.x2) +
                   "," + std::to_string(s.y2);
        for (const auto* teil : {&s.controls, &s.texts})
            for (const scripted::LaidOut& o : *teil)
                l.layout += "\n" + o.kind + " " + std::to_string(o.x1) + "," + std::to_string(o.y1) + "," +
                            std::to_string(o.x2) + "," + std::to_string(o.y2) + " " + o.text;
        l.picture = scripted::pixel(40, 30);
        l.face = scripted::pixel(50, 30);
        clickElement(ok);
        l.code = Edit_Prop_Sheet();
        Undefine_Prop_Sheet();
        return l;
    };
    const Lauf mit = lauf(true);
    const Lauf ohne = lauf(false);
    EXPECT_NE(mit.layout.find("Fundament"), std::string::npos) << mit.layout;
    EXPECT_EQ(ohne.layout, mit.layout);
    EXPECT_EQ(mit.code, 2);
    EXPECT_EQ(ohne.code, 2);
    EXPECT_EQ(mit.picture, RED_CI);
    EXPECT_EQ(ohne.picture, ohne.face);  // nothing painted over the tab's face
    EXPECT_EQ(ohne.face, mit.face);

    scripted::reset();
    pxDrawDIB(file.c_str(), 10, 10, 10, 10);
    EXPECT_EQ(scripted::pixel(10, 10), RED_CI);
}

TEST_F(Screen, DrawingFromASecondThreadIsSerialised) {
    const intptr_t t = GSUBeginThread(
        [](void*) {
            for (int i = 0; i < 200; ++i) {
                pxFgc(RED_CI);
                pxRect(0, 0, 9, 9);
            }
        },
        500, nullptr);
    for (int i = 0; i < 200; ++i) {
        layer::DrawGuard g(layer::drawLock());
        pxFgc(BLUE_CI);
        pxRect(20, 0, 29, 9);
    }
    GSUWaitThread(t);
    EXPECT_EQ(scripted::pixel(5, 5), RED_CI);
    EXPECT_EQ(scripted::pixel(25, 5), BLUE_CI);
}

}  // namespace
