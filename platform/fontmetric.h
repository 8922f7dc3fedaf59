// The metrics of the fonts that sheets are drawn in, for layouts whose fixed positions were made
// for a narrower or lower font than this platform's: a sheet asks for the height and the widths
// and places its rows and labels from them where its fixed pitch would be too small.
#pragma once

struct PS_FontMetric {
    int height = 0;       // pixels from the top of the highest glyph to the bottom of the lowest
    int ascent = 0;       // pixels above the baseline
    int charWidth = 0;    // width of a digit (the widths of the value fields are counted in it)
    int fieldHeight = 0;  // height of a text or value field of a sheet in this font
};

// The metrics of a font code (4096 the sheets' font, 4098 the small one, 0x10000 bold).
PS_FontMetric PS_Inquire_Font_Metric(int font);
// Width in pixels of a text (CP850) in a font.
int PS_Inquire_Text_Width(const char* text, int font);
