// Shared inner helpers of the scrollable view areas (table, drawing and event files).
#pragma once

#include <string>

#include "dialog/isva.h"

namespace sva {

struct State {
    Scrollable_View_Area areas[kSvaMaxAreas];
    bool backLooked = false;
    int defaultBack = 0;
    bool drawColours = false;
    int grey = 0, black = 0, white = 0;
    bool tipColours = false;
    int tipWhite = 0, tipBlack = 0;
    bool tipShown = false;
    int tipX1 = 0, tipY1 = 0, tipX2 = 0, tipY2 = 0;
    bool ddColours = false;
    int lightCyan = 0, darkBlue = 0, paleCyan = 0, ddWhite = 0, ddBlack = 0;
};

State& st();

// The area in use or reserved, or null.
Scrollable_View_Area* area(int index);

// Screen position of the sheet's top-left corner (the view rectangle is relative to it).
void sheetOrigin(int* x, int* y);

// Width of a text measured in a font (selected for the measure only).
int widthIn(const char* text, int font);
inline int widthIn(const std::string& text, int font) { return widthIn(text.c_str(), font); }
inline int even(int w) { return w + (w & 1); }

// The printed value of a number field (format applied to the value, cut to n characters when n
// is not negative).
std::string printValue(const std::string& format, double value, int n = -1);

// Redraws the area at the library's current scroll position and the view on the screen.
void redraw(Scrollable_View_Area* a);
// Screen view rectangle of the area.
void screenView(const Scrollable_View_Area* a, int* left, int* top, int* right, int* bottom);
// Slider activity after a change of content or position, as SVA_Refresh sets it.
void sliderActivity(const Scrollable_View_Area* a);

void lookUpDrawColours();

// Built-in marks (2 bytes per row).
extern const unsigned char kCheckSet[26], kCheckNotSet[26], kRadioSet[24], kRadioNotSet[24], kArrow[26], kOpenDot[26],
    kScrollUp[26], kScrollDown[26];

void mask(int x1, int y1, int x2, int y2, const unsigned char* bits);
void dashedFrame(int x1, int y1, int x2, int y2, int colour);

}  // namespace sva
