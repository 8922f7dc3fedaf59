// Drawing tools on the pixel functions of the GUI library: one module-wide world-to-screen
// transform with the world drawing built on it (thick and styled lines, rectangles, dots,
// circles, polygons, bars, arrows, dimension lines), pixel texts of the sheets, the colour
// lightener (HSL model), the empty bit raster, the button menus, the visual-check button and the
// control sheet.  Everything draws into the current drawing target, colour and viewport of the
// library.  Main thread only.
#pragma once

#include <string>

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

int PSTextWidth(const char* text, int font);  // width in pixels of the text as a sheet text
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

// ---- button menus and the visual-check button ---------------------------------------------------

// Pop-up menu of n picture buttons in a row under a title.  The sheet grows out of the anchor point
// with a zoom frame and opens at (x, y) (moved onto the screen when needed); `picture` is one
// bitmap of all button images side by side, 5 pixels apart, with (192, 192, 192) transparent;
// tips[i] is the mouse-over tip of button i + 1.  The mouse starts where it was left the last
// time (the first time on the first button).  Result: the button pressed (1 … n), 99 for a click
// beside the buttons or outside the sheet, -1 when the sheet was left otherwise (ESC, the
// environment's close request).
int PSButtonMenueH(int anchorX, int anchorY, int x, int y, const char* title, int buttonWidth, int buttonHeight, int n,
                   const char* const* tips, const char* picture);
// The same with the buttons in a column at the right and each tip beside its button as a label;
// the picture holds the images one below the other, 5 pixels apart.
int PSButtonMenueV(int anchorX, int anchorY, int x, int y, const char* title, int buttonWidth, int buttonHeight, int n,
                   const char* const* tips, const char* picture);

// The eye face of the visual-check button: 35 × 20 pixels, 5 bytes per row.
const PS_RASTER* PSOptischeKontrolleRaster();
// Adds the visual-check button at (x, y) of the current sheet with the given code and the tip
// "optische Kontrolle"; result: its handle.
int PSButtonOptischeKontrolle(int x, int y, int code);

// Forgets the mouse positions the menus remembered.
void PSButtonMenueReset();

// ---- control sheet --------------------------------------------------------------------------------

struct VA_RegisterPage;

// A control sheet: register pages (each a scrollable view area with an optional table of the
// table tools) and the row of cancel, help and confirm buttons.  The caller owns the descriptor
// and the pages.  Of a page the sheet uses caption line 2, the slider flags, the table's record
// size and place, and the row-draw, init, fill and check callbacks.  Every callback may be null.
struct PS_CntrlDescriptor {
    int height = 0;          // sheet height in pixels
    int width = 0;           // sheet width
    std::string title;       // at most 99 characters are shown
    std::string helpKey;     // help topic of the help button (at most 51 characters)
    int registerHeight = 0;  // the page region
    int registerWidth = 0;
    int registerX = 0;  // offset of the region from the sheet's left edge
    int registerY = 0;  // offset from the sheet's top edge
    // With more than one page: 1 registerX is the region's right edge, 4 its centre, else its
    // left edge; 2 registerY is the region's bottom, 4 its centre, else its top.
    int alignX = 0;
    int alignY = 0;
    int pageCount = 1;
    VA_RegisterPage* pages = nullptr;
    void (*draw)(int x, int y, int n) = nullptr;  // fixed contents, once, with (left, top, 100)
    void (*event)(int code) = nullptr;            // every code but cancel and confirm, minus 100
    void (*init)(int zero) = nullptr;             // once before the sheet is shown
    void (*redraw)(int x, int y) = nullptr;       // before every wait, with the current corner
    int (*confirm)(int zero) = nullptr;           // 0 lets a confirmed sheet close
    void (*infoText)(char* buffer200) = nullptr;  // text of the framed box in the button row
};

constexpr int kPsCntrlMaxLevels = 16;  // control sheets open inside one another

// Runs the sheet: 1 confirmed, 0 cancelled.  A sheet without pages, or one more than
// kPsCntrlMaxLevels sheets deep, is not opened (result 0).  The sheet opens around the centre of
// the last control sheet where the user left it (first the screen centre); each nesting level
// keeps its current page for the next opening.
int PS_Cntrl(PS_CntrlDescriptor* descriptor);
// Number of control sheets open now.
int PS_CntrlLevel();
// Back to the state after start-up: screen centre, no open sheet, first pages.
void PS_CntrlReset();
