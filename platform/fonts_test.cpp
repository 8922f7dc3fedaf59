#include "platform/brovwin.h"
#include "platform/layer.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Fonts : public talp::test::ScriptedPlatform {};

TEST(SymbolFont, PrivateBytesShowTheirSymbols) {
    const std::pair<unsigned char, char32_t> cases[] = {
        {0xC0, U'\u03B3'}, {0xB8, U'\u03C8'}, {0xF3, U'\u2264'}, {0x8C, U'\u2300'},
        {0xE0, U'\u03B1'}, {0xCB, U'\u03C1'}, {0xF2, U'\u2265'}, {0xFA, U'\u00B3'},
        {0xFD, U'\u00B2'}, {0x84, U'\u00E4'}, {'A', U'A'},
    };
    for (const auto& [byte, cp] : cases) EXPECT_EQ(layer::glyphCodePoint(byte), cp) << int(byte);
}

TEST_F(Fonts, PopSelectsAndPushRestores) {
    Set_RFont(4096);
    const int normal = RFONT_HEIGHT;
    EXPECT_GT(normal, 8);
    Pop_RFont(4098);
    EXPECT_LT(RFONT_HEIGHT, normal);
    Push_RFont();
    EXPECT_EQ(RFONT_HEIGHT, normal);
    EXPECT_GT(RFONT_WIDTH, 0);
    EXPECT_GT(RFONT_SPACE, 0);
}

TEST_F(Fonts, TextExtentIsDeterministicAndDrawn) {
    Set_RFont(4096);
    int xs[4], ys[4];
    pxQTxX("Fläche", xs, ys);
    const int w = xs[1] - xs[0];
    EXPECT_GT(w, 20);
    pxQTxX("Fläche", xs, ys);
    EXPECT_EQ(xs[1] - xs[0], w);
    pxQTxX("Fläche", xs, ys, 2);
    EXPECT_LT(xs[1] - xs[0], w);
    pxFgc(RED_CI);
    pxText(100, 100, "\xC0");
    int set = 0;
    for (int y = 85; y < 105; ++y)
        for (int x = 98; x < 112; ++x) set += scripted::pixel(x, y) == RED_CI;
    EXPECT_GT(set, 5);
}

TEST_F(Fonts, BoxTextIsCentred) {
    Set_RFont(4096);
    pxFgc(RED_CI);
    pxBTxt(0, 0, 199, 49, "MMMM", -1, 209);
    int minX = 1000, maxX = -1;
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 200; ++x)
            if (scripted::pixel(x, y) == RED_CI) {
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    ASSERT_GE(maxX, 0);
    EXPECT_NEAR((minX + maxX) / 2.0, 100, 4);
}

}  // namespace
