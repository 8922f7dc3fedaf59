// The drawing tools on the scripted platform, read back pixel by pixel: the transform, lines,
// dots, bars and shapes, texts, the lightener, the empty raster and the info box of the sheets.
#include "dialog/ipstools.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ivatools.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Gives each test a fully white screen, a view over the whole screen and black as the foreground,
// so a test can count black pixels and know that it drew them itself.
class PsTools : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(WHITE_CI);
        pxRect(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
        pxFgc(BLACK_CI);
    }
    void TearDown() override {
        pxSLn(0);
        ScriptedPlatform::TearDown();
    }
    // Both corners belong to the rectangle, so 300..400 by 300..340 covers 101 * 41 pixels. The
    // expected numbers below rely on this.
    static int count(int x1, int y1, int x2, int y2, int ci) {
        int n = 0;
        for (int y = y1; y <= y2; ++y)
            for (int x = x1; x <= x2; ++x) n += scripted::pixel(x, y) == ci;
        return n;
    }
};

TEST_F(PsTools, InitialTransformIsTheIdentityAndLengthsScaleAlone) {
    double x = 12.5, y = -3;
    PSWorldToScreen(&x, &y);
    EXPECT_DOUBLE_EQ(x, 12.5);
    EXPECT_DOUBLE_EQ(y, -3);
    PSSetTransform(1, 2, 0.3, 50, -40);
    x = 2, y = 3;
    // With one pointer null the value is treated as a length: 2 * 50 = 100, and below 3 * -40 =
    // -120. The first three arguments of the transform play no part then; they matter only when a
    // whole point is passed.
    PSWorldToScreen(&x, nullptr);
    EXPECT_DOUBLE_EQ(x, 100);
    PSWorldToScreen(nullptr, &y);
    EXPECT_DOUBLE_EQ(y, -120);
    PSWorldToScreen(nullptr, nullptr);  // nothing to do
    x = 2.5, y = -1;
    PSWorldToScreen(&x, &y);
    PSScreenToWorld(&x, &y);
    EXPECT_NEAR(x, 2.5, 1e-12);
    EXPECT_NEAR(y, -1, 1e-12);
    EXPECT_DOUBLE_EQ(PSGetScaleX(), 50);
    EXPECT_DOUBLE_EQ(PSGetScaleY(), -40);
    PSSetTransform(0, 0, 0, 50, -40);
    // The two scales differ, so each axis has to be scaled before the distance is taken: 0.6 gives
    // 30 and 0.8 gives 32 pixels, about 43.86 together. The negative y scale must not show in the
    // result.
    EXPECT_NEAR(PSScreenDistance(0, 0, 0.6, 0.8), std::hypot(0.6 * 50, 0.8 * 40), 1e-9);
}

TEST_F(PsTools, LightenStaysInsideTheChannelRange) {
    struct Case {
        int r, g, b, percent, er, eg, eb;
    } cases[] = {
        {255, 255, 255, 50, 255, 255, 255},  // white no longer gives 383
        {0, 0, 0, 50, 0, 0, 0},
        {0, 88, 176, 0, 0, 88, 176},         // no change at 0 %
        {128, 128, 128, 50, 192, 192, 192},  // grey: lightness only
        {200, 40, 40, -100, 0, 0, 0},
    };
    for (const Case& c : cases) {
        int r = c.r, g = c.g, b = c.b;
        // The channels are changed in place, which is why the case is copied into locals first.
        // For grey 128 at 50 % half of the way to 255 is added: 128 + 63.5, rounded to 192.
        PSLightenRGB(&r, &g, &b, c.percent);
        EXPECT_EQ(r, c.er) << c.r << " " << c.percent;
        EXPECT_EQ(g, c.eg) << c.g << " " << c.percent;
        EXPECT_EQ(b, c.eb) << c.b << " " << c.percent;
    }
    // Hue is kept: the lightened bar colour stays blue and gets lighter in every channel.
    int r = 0, g = 88, b = 176;
    PSLightenRGB(&r, &g, &b, 30);
    EXPECT_EQ(r, 0);  // full saturation: the smallest channel stays 0
    EXPECT_GT(g, 88);
    EXPECT_GT(b, 176);
    EXPECT_LE(b, 255);
    EXPECT_LT(g, b);
}

// Lengths go to the nearest half centimetre. Below one metre the main text is in centimetres, from
// there on in metres, and the second text holds the 5 of a half centimetre: 0.366 is 36.6 cm, so
// "36" and "5", while 0.368 becomes "37" and an empty second text.
TEST_F(PsTools, DimensionTexts) {
    struct Case {
        double length;
        const char* text;
        const char* text2;
    } cases[] = {
        {0.004, "", ""},   {0.855, "85", "5"},   {1.242, "1.24", ""}, {1.248, "1.25", ""}, {0.366, "36", "5"},
        {0.368, "37", ""}, {1.236, "1.23", "5"}, {1.238, "1.24", ""}, {0.25, "25", ""},
    };
    for (const Case& c : cases) {
        char t[20], t2[4];
        PSDimensionTexts(c.length, t, sizeof t, t2, sizeof t2);
        EXPECT_STREQ(t, c.text) << c.length;
        EXPECT_STREQ(t2, c.text2) << c.length;
    }
    // Nothing is drawn below a centimetre.
    PXDimensionValue(2, 10, 10, 10.004, 10, 10);
    EXPECT_EQ(count(0, 0, 40, 40, BLACK_CI), 0);
    PSSetTransform(0, 0, 0, 100, -100);
    // At 100 pixels per unit the measured stretch runs from x = 100 to about 224 at y = 200, so
    // the counted window encloses it with room for the text.
    PXDimensionValue(2, 1, -2, 2.242, -2, 10);
    EXPECT_GT(count(90, 180, 240, 215, BLACK_CI), 124);
}

TEST_F(PsTools, ThickLinesByWidthAndStyle) {
    // Width 0 draws nothing at all. Width 1 includes both end points: 100 - 10 + 1 = 91 pixels.
    PSSetLineWidth(0);
    PXThickLine(10, 10, 100, 10);
    EXPECT_EQ(count(0, 0, 120, 20, BLACK_CI), 0);
    PSSetLineWidth(1);
    PXThickLine(10, 10, 100, 10);
    EXPECT_EQ(count(0, 0, 120, 20, BLACK_CI), 91);
    // Width 2 with a dashed style: two dashed one-pixel lines, offsets +1 and 0 across the line.
    static const unsigned dashed = 0xaaaaaaaa;
    // The style is kept by address, as the next check shows, so the pattern must outlive its use;
    // that is why it is static.
    PSSetLineStyle(&dashed);
    EXPECT_EQ(PSGetLineStyle(), &dashed);
    PSSetLineWidth(2);
    PXThickLine(10, 50, 41, 50);
    // The stretch 10..41 has 32 pixels and the pattern sets every second bit, which leaves 16 in
    // each of the two rows.
    EXPECT_EQ(count(10, 50, 41, 50, BLACK_CI), 16);
    EXPECT_EQ(count(10, 51, 41, 51, BLACK_CI), 16);
    EXPECT_EQ(count(0, 49, 60, 49, BLACK_CI) + count(0, 52, 60, 52, BLACK_CI), 0);
    PSSetLineStyle(nullptr);
}

TEST_F(PsTools, DotsByLineWidth) {
    PSSetLineWidth(2);
    // Fractions are cut off and not rounded: 20.6 ends up in row 20. Up to this width the dot is a
    // single pixel.
    PXDotAt(20.4, 20.6);
    EXPECT_EQ(count(0, 0, 40, 40, BLACK_CI), 1);
    EXPECT_EQ(scripted::pixel(20, 20), BLACK_CI);
    PSSetLineWidth(6);
    PXDotAt(100, 100);
    EXPECT_EQ(scripted::pixel(100, 100), BLACK_CI);
    EXPECT_EQ(scripted::pixel(103, 100), BLACK_CI);
    EXPECT_EQ(scripted::pixel(100, 97), BLACK_CI);
    EXPECT_NE(scripted::pixel(105, 100), BLACK_CI);
    // The thick dot is round with a radius of about 3: (103, 100) belongs to it, but (103, 103) is
    // about 4.2 pixels from the centre and stays white.
    EXPECT_NE(scripted::pixel(103, 103), BLACK_CI);
}

TEST_F(PsTools, VerticalBarHasNoDivisionByZero) {
    // Both ends share x = 50, so a slope computed as dy / dx would divide by zero. The bar of
    // width 10 must still cover x = 45..55 and end near y = 60.
    PXBar(50, 10, 50, 60, 10, nullptr);
    EXPECT_EQ(scripted::pixel(50, 30), BLACK_CI);
    EXPECT_EQ(scripted::pixel(45, 30), BLACK_CI);
    EXPECT_EQ(scripted::pixel(55, 30), BLACK_CI);
    EXPECT_NE(scripted::pixel(57, 30), BLACK_CI);
    EXPECT_NE(scripted::pixel(50, 65), BLACK_CI);
}

TEST_F(PsTools, ShapesAndArrow) {
    PSSetTransform(0, 0, 0, 10, 10);
    PXCircleFilled(20, 20, 5);  // centre (200, 200), radius 50 px
    EXPECT_EQ(scripted::pixel(200, 200), BLACK_CI);
    EXPECT_EQ(scripted::pixel(245, 200), BLACK_CI);
    // This point is 40 pixels off on both axes, about 56.6 from the centre, so it tells a circle
    // of radius 50 from a square.
    EXPECT_NE(scripted::pixel(240, 240), BLACK_CI);
    PXCircleOutline(50, 20, 5);
    EXPECT_NE(scripted::pixel(500, 200), BLACK_CI);
    EXPECT_EQ(scripted::pixel(550, 200), BLACK_CI);
    PXRectOutline(10, 40, 20, 45);
    // The two horizontal sides have 101 pixels each. The vertical ones add only the 49 rows
    // between them, because the corners are already counted.
    EXPECT_EQ(count(100, 400, 200, 450, BLACK_CI), 2 * 101 + 2 * 49);
    PXClearRect(10, 40, 20, 45);
    EXPECT_EQ(count(100, 400, 200, 450, BLACK_CI), 0);
    // Clearing must give the foreground colour back, or the arrow drawn next would not be black.
    EXPECT_EQ(pxQFgc(), BLACK_CI);
    PXArrow(60, 50, 80, 50, 2, 1, 1);  // shaft 600 → 800, head 20 px long, 10 px wide
    EXPECT_EQ(scripted::pixel(700, 500), BLACK_CI);
    // This point is 15 pixels behind the tip, where the head is 5 * 15 / 20 = 3.75 pixels wide to
    // each side, so an offset of 3 is inside. At x = 770 the head is already over and only the
    // shaft is left.
    EXPECT_EQ(scripted::pixel(785, 503), BLACK_CI);
    EXPECT_NE(scripted::pixel(770, 508), BLACK_CI);
}

// Only the sign of the state picks the colour: 5 gives the same as 1. The foreground must be black
// again after the last text.
TEST_F(PsTools, ScreenTextInTheStateColour) {
    struct Case {
        int state, colour;
    } cases[] = {{1, -9}, {-1, -6}, {0, -1}, {5, -9}};
    int y = 40;
    for (const Case& c : cases) {
        PXScreenTextCI(10, y, "WWWW", 4096, c.state);
        EXPECT_GT(count(10, y - 14, 80, y + 3, GetGSUColor(c.colour)), 10) << c.state;
        y += 30;
    }
    EXPECT_EQ(pxQFgc(), BLACK_CI);
    EXPECT_EQ(PSTextWidth("Abc", 4096 | 0x10000), PSTextWidth("Abc", 4096) + 2);
}

TEST_F(PsTools, InfoBoxWithoutBackgroundLeavesThePixels) {
    pxFgc(RED_CI);
    pxRect(300, 300, 400, 340);
    pxFgc(BLACK_CI);
    // Without a text and without a background colour not one red pixel may change; the second
    // call, with white as background, must cover them all.
    PSInfoBox(300, 300, 400, 340, nullptr, 209, 0, 4096, BLACK_CI, NO_COLOR_CI);
    EXPECT_EQ(count(300, 300, 400, 340, RED_CI), 101 * 41);
    PSInfoBox(300, 300, 400, 340, "Info", 209, 0, 4096, BLACK_CI, WHITE_CI);
    EXPECT_EQ(count(300, 300, 400, 340, RED_CI), 0);
    EXPECT_GT(count(300, 300, 400, 340, BLACK_CI), 10);
}

TEST_F(PsTools, EmptyRasterHoldsEveryRow) {
    PS_RASTER r{};
    EXPECT_EQ(PSMakeLeerRaster(&r, 13, 5), 0);
    EXPECT_EQ(r.width, 13);
    EXPECT_EQ(r.height, 5);
    // 13 pixels need 2 bytes per row, so 5 rows take 10 bytes and index 9 is the last one.
    EXPECT_EQ(r.bytesPerRow, 2);
    unsigned char* bits = PSRasterBits(&r);
    ASSERT_NE(bits, nullptr);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(bits[i], 0);
    bits[9] = 0xFF;  // the last row is ours to write
    pxMask(10, 10, 22, 14, r.bits, r.bytesPerRow);
    EXPECT_EQ(count(10, 10, 22, 14, BLACK_CI), 5);  // last row: the 5 pixels of its second byte
    PSFreeLeerRaster(&r);
    EXPECT_EQ(r.bits, nullptr);
}

// The info box of the register sheets: its frame lies around the box, on the sheet, at every pass
// and after the sheet was moved, and nothing is drawn beside the sheet.
struct InfoSample {
    int boxLeft = 0;  // left edge of the box from the sheet's left edge
    int frameOk = 0, framesMissed = 0, strayPixels = 0, passes = 0;
    std::string png;  // the screen of the last pass
} gInfo;

// Runs as the fill function of the page, once per pass of the sheet. It asks for the sheet's frame
// anew each time, so the measured places follow a drag, and it leaves its results in gInfo for the
// test to read.
void sampleInfoBox(int, int) {
    int x1, y1, x2, y2;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    ++gInfo.passes;
    // The light edge of the frame is the colour of the sheet's own light edge.
    const int light = scripted::pixel(x1 + 5, y1 + 1);
    const int bx = x1 + gInfo.boxLeft, by = y2 - 26;
    // The samples lie 5 pixels along the top and the left edge, away from the corner; both must
    // have the light colour.
    if (scripted::pixel(bx + 5, by) == light && scripted::pixel(bx, by + 5) == light)
        ++gInfo.frameOk;
    else
        ++gInfo.framesMissed;
    // SetUp left the screen white, so any other colour outside the sheet is something drawn beside
    // it.
    for (int y = 0; y < NPIXEL_Y; ++y)
        for (int x = 0; x < NPIXEL_X; ++x)
            if ((x < x1 || x > x2 || y < y1 || y > y2) && scripted::pixel(x, y) != WHITE_CI) ++gInfo.strayPixels;
    scripted::savePng(gInfo.png);
}

void infoText(char* text) { std::snprintf(text, 200, "Hinweis im Rahmen"); }

TEST_F(PsTools, InfoBoxOfTheRegisterSheetsIsFramedInPlace) {
    struct Case {
        const char* name;
        // The sheet goes on after the ignored code and ends with the cancel code, which differs
        // between the three ways to open it.
        int boxLeft, ignoredCode, cancelCode;
        std::function<void(VA_RegisterPage*)> run;
    } cases[] = {
        {"Steuerung", 70, 5, 1,
         [](VA_RegisterPage* p) {
             PS_CntrlDescriptor d;
             d.height = 300;
             d.width = 400;
             d.title = "Steuerung";
             d.registerWidth = 380;
             d.registerHeight = 230;
             d.registerX = 10;
             d.registerY = 25;
             d.pages = p;
             d.infoText = infoText;
             EXPECT_EQ(PS_Cntrl(&d), 0);
         }},
        {"Register", 67, 5, 1,
         [](VA_RegisterPage* p) {
             EXPECT_EQ(VA_EditPropertySheetRegister(300, 400, "Register", 1, p, infoText, ""), 0);
         }},
        {"Register2", 70, 5, 100,
         [](VA_RegisterPage* p) {
             VA_SheetDescriptor d;
             VA_InitSheetDescriptor(&d);
             d.width = 400;
             d.height = 300;
             d.title = "Register2";
             d.infoText = infoText;
             EXPECT_EQ(VA_EditPropertySheetRegister2(&d, 1, p), 0);
         }},
    };
    for (const Case& c : cases) {
        // gInfo is shared by all cases, so it starts afresh here; boxLeft and png must be set
        // before the run, because the fill function reads them.
        gInfo = InfoSample{};
        gInfo.boxLeft = c.boxLeft;
        VA_RegisterPage pages[1];
        VA_InitRegisterPages(1, pages);
        pages[0].fill = sampleInfoBox;
        // Four results are lined up, so the page is filled four times. The drag sits between the
        // second and the third result, which gives passes both before and after the move.
        nextSheetReturns(c.ignoredCode);
        nextSheetReturns(c.ignoredCode);
        scripted::pushDragSheet(-60, 40);
        nextSheetReturns(c.ignoredCode);
        gInfo.png = tempDir() + "/" + c.name + ".png";
        nextSheetReturns(c.cancelCode);
        c.run(pages);
        EXPECT_EQ(gInfo.passes, 4) << c.name;
        EXPECT_EQ(gInfo.frameOk, 4) << c.name;
        EXPECT_EQ(gInfo.strayPixels, 0) << c.name;
        if (const char* dir = std::getenv("TALP_LOOK_DIR"))
            std::filesystem::copy_file(gInfo.png, std::string(dir) + "/infobox_" + c.name + ".png",
                                       std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
