// Tests of the fonts on the scripted platform: the symbol font's private bytes, the font stack, text
// extents and centred box texts, and glyphs independent of the sizes used before.
#include <cstdlib>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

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

// A glyph as a face opened afresh and set to this one size alone renders it (one-bit, as the
// layer draws), cut to the line box of one character: its advance wide, ascent + descent high.
// '*' on for set pixels, '.' off; rows top to bottom.
std::vector<std::string> freshGlyph(bool bold, int px, char32_t cp) {
    const char* dir = std::getenv("TALP_FONT_DIR");
    const std::string path = std::string(dir && *dir ? dir : "/usr/share/fonts/truetype/dejavu") +
                             (bold ? "/DejaVuSans-Bold.ttf" : "/DejaVuSans.ttf");
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    std::vector<std::string> rows;
    if (FT_Init_FreeType(&lib) != 0) return rows;
    if (FT_New_Face(lib, path.c_str(), 0, &face) == 0 && FT_Set_Pixel_Sizes(face, 0, px) == 0 &&
        FT_Load_Char(face, cp, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO) == 0) {
        const int ascent = static_cast<int>((face->size->metrics.ascender + 63) >> 6);
        const int descent = static_cast<int>((-face->size->metrics.descender + 63) >> 6);
        const FT_GlyphSlot slot = face->glyph;
        const int advance = static_cast<int>((slot->advance.x + 32) >> 6);
        rows.assign(static_cast<std::size_t>(ascent + descent), std::string(static_cast<std::size_t>(advance), '.'));
        const FT_Bitmap& bm = slot->bitmap;
        for (int y = 0; y < static_cast<int>(bm.rows); ++y)
            for (int x = 0; x < static_cast<int>(bm.width); ++x) {
                const unsigned char* row = bm.buffer + static_cast<std::ptrdiff_t>(y) * bm.pitch;
                const int mx = slot->bitmap_left + x, my = ascent - slot->bitmap_top + y;
                if (((row[x / 8] >> (7 - x % 8)) & 1) && mx >= 0 && mx < advance && my >= 0 && my < ascent + descent)
                    rows[static_cast<std::size_t>(my)][static_cast<std::size_t>(mx)] = '*';
            }
    }
    if (face) FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return rows;
}

// The pixels of colour ci in the w x h box at (x, y), in the same form.
std::vector<std::string> screenBox(int x, int y, int w, int h, int ci) {
    std::vector<std::string> rows(static_cast<std::size_t>(h), std::string(static_cast<std::size_t>(w), '.'));
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            if (scripted::pixel(x + c, y + r) == ci)
                rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = '*';
    return rows;
}

TEST_F(Fonts, EachGlyphIsTheOneOfAFaceSetToItsSizeAloneWhateverSizesCameBefore) {
    // Graphic text (pxGBTt) in the character height chH draws the regular face at chH pixels; the
    // sizes change from glyph to glyph, back and forth, so that a glyph drawn after another size
    // must still be hinted for its own.  Each glyph is compared with a face opened afresh for it.
    const struct {
        int px;
        char32_t cp;
        const char* cp850;
    } cases[] = {
        {27, U'g', "g"}, {9, U'A', "A"},  {27, U'A', "A"}, {13, U'\u00E4', "\x84"},
        {9, U'g', "g"},  {40, U'8', "8"}, {13, U'W', "W"}, {27, U'\u00DF', "\xE1"},
    };
    pxFgc(RED_CI);
    int x = 10;
    for (const auto& c : cases) {
        const std::vector<std::string> want = freshGlyph(false, c.px, c.cp);
        ASSERT_FALSE(want.empty()) << "the font cannot be opened";
        const int w = static_cast<int>(want[0].size()), h = static_cast<int>(want.size());
        pxChH(c.px);
        pxGBTt(x, 20, x + w - 1, 20 + h - 1, c.cp850, -1, 0);
        EXPECT_EQ(screenBox(x, 20, w, h, RED_CI), want) << c.px << " px, U+" << std::hex << int(c.cp);
        x += w + 4;
    }
}

}  // namespace
