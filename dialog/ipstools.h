// Drawing tools on the pixel functions of the GUI library: one module-wide world-to-screen
// transform with the world drawing built on it (thick and styled lines, rectangles, dots,
// circles, polygons, bars, arrows, dimension lines), pixel texts of the sheets, the colour
// lightener (HSL model) and the empty bit raster.  Everything draws into the current drawing
// target, colour and viewport of the library.  Main thread only.
#pragma once

#include "platform/brovwin.h"

// ---- transform -------------------------------------------------------------------------------

// Origin (world point that maps to pixel 0, 0), angle in radians, pixels per world unit.
void PSSetTransform(double x0, double y0, double a, double sx, double sy);
// Both pointers: the point mapped to the screen (doubles); only x or only y: a length scaled.
void PSWorldToScreen(double* x, double* y);
// The inverse of the point mapping.
void PSScreenToWorld(double* x, double* y);
double PSGetScaleX();
double PSGetScaleY();
// Distance in pixels of the images of two world points.
double PSScreenDistance(double x1, double y1, double x2, double y2);

// ---- line attributes and fill patterns --------------------------------------------------------

void PSSetLineWidth(int w);
// A line pattern of the library (null: solid); handed to pxSLn at once and kept.
void PSSetLineStyle(const unsigned* style);
const unsigned* PSGetLineStyle();
void PSFillPattern1();
void PSFillPattern2();
void PSFillPattern3();

// ---- world drawing (current colour and fill pattern) ------------------------------------------

void PXThickLine(double x1, double y1, double x2, double y2);
void PXRectOutline(double x1, double y1, double x2, double y2);
void PXRectangle(double x1, double y1, double x2, double y2);
void PXClearRect(double x1, double y1, double x2, double y2);
void PXDotAt(double x, double y);
void PXCircleOutline(double cx, double cy, double r);
void PXCircleFilled(double cx, double cy, double r);
void PXPolyOutline(int n, const double* xs, const double* ys);
void PXPolyFill(int n, const double* xs, const double* ys);
// A band of world width `width` along the segment, with a fill pattern of 64 bytes or solid.
void PXBar(double x1, double y1, double x2, double y2, double width, const unsigned char* pattern);
// An arrow pointing at (x2, y2); filled != 0 fills the head.
void PXArrow(double x1, double y1, double x2, double y2, double headLength, double headWidth, int filled);
// Dimension line with a text above and a smaller second text; e is the extension in pixels.
// mode 0: y1, y2 are pixels; mode 1: x1, x2 are pixels; else all are world values.
void PXDimensionLine(int mode, double x1, double y1, double x2, double y2, const char* text, const char* text2,
                     double e);
// Measures the segment and draws its dimension line with the value (cm below 1, else m).
void PXDimensionValue(int mode, double x1, double y1, double x2, double y2, double e);
// The texts PXDimensionValue draws for a length (empty text: nothing is drawn); for tests and
// callers that lay out the same value.
void PSDimensionTexts(double length, char* text, int textSize, char* text2, int text2Size);

// ---- texts (font = library font number plus 0x10000 for bold) ----------------------------------

int PSTextWidth(const char* text, int font);
void PXTextAt(double x, double y, const char* text, int font);
void PXTextLeftOf(double x, double y, const char* text, int font);
void PXTextCentered(double x, double y, const char* text, int font, int position, int kind);
void PXScreenText(int x, int y, const char* text, int font, int colour);
// Colour from the item state: -1 → -6, 0 → -1, any other → -9.
void PXScreenTextCI(int x, int y, const char* text, int font, int state);
void PXTextBackgroundColor(int x, int y, double n, int colour);
void PXTextBackground(int x, int y, double n);
void PSInfoBox(int x1, int y1, int x2, int y2, const char* text, int alignment, int frameStyle, int font,
               int textColour, int backColour);

// ---- colours and rasters ----------------------------------------------------------------------

// Lighter (darker for a negative percent) in the HSL model; channels 0 … 255 in and out (the
// result is limited to 0 … 255).
void PSLightenRGB(int* r, int* g, int* b, int percent);
// Nearest colour index to the lightened RGB of a colour index.
int PSLightenColor(int colour, int percent);

// Empty bit raster of width × height pixels: bytes per row ⌈width / 8⌉ and height rows of zero
// bits.  Result 0.  The bits belong to the raster; PSFreeLeerRaster releases them.
int PSMakeLeerRaster(PS_RASTER* raster, int width, int height);
void PSFreeLeerRaster(PS_RASTER* raster);
// Writable bits of a raster made by PSMakeLeerRaster.
unsigned char* PSRasterBits(PS_RASTER* raster);

// Back to the initial transform and line settings (for tests).
void PSResetState();
