// Inner services shared by the files of the layer (not for callers outside platform/).
#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scripted.h"

struct MENUE;

namespace layer {

// Every drawing call holds this lock, so that drawing from a second thread is serialised.
std::recursive_mutex& drawLock();
using DrawGuard = std::lock_guard<std::recursive_mutex>;

// ----- screen (screen.cpp)
void resetScreen();
// Colour index of a colour argument (symbolic colours resolved); -1 for "no colour".
int resolveColour(int ci);
std::uint32_t paletteRGB(int index);
// Sets one pixel in the current drawing mode, inside the viewport.
void plot(int x, int y, int ci);
// plot for the pixels x1..x2 (x1 <= x2) of row y.
void plotSpan(int x1, int x2, int y, int ci);
// Fills a rectangle, clipped to the viewport, ignoring patterns (used for the plain look).
void fillRect(int x1, int y1, int x2, int y2, int ci);
void frameRect(int x1, int y1, int x2, int y2, int ci);
void line(int x1, int y1, int x2, int y2, int ci);
// Colour index of a screen pixel, -1 outside the screen.
int rawPixel(int x, int y);
void graphicTextSettings(int* chH, double* expF, double* spac, double* orient);
void setRawPixel(int x, int y, int ci);
// The pixels x1..x2 of row y (x1 <= x2) into out, -1 for those outside the screen; and back from in,
// where a value below 0 or a place outside the screen leaves the pixel as it is.
void rawRow(int x1, int x2, int y, int* out);
void setRawRow(int x1, int x2, int y, const int* in);
// The part of a rectangle (x1 <= x2, y1 <= y2) that lies on the screen; false when none does.
bool clipToScreen(int* x1, int* y1, int* x2, int* y2);
// The pixels of a rectangle on the screen (as clipToScreen gives it), packed row by row, and
// back onto the screen (rows and columns no longer on it are left out): a run of three to 128
// pixels of one colour as two bytes (257 - length, colour), other pixels as they are behind a
// byte (count - 1, up to 128).  The screen under a sheet is mostly runs (the desk, the grounds of
// other sheets), so it keeps a few bytes a row.
// unpackIn: false where the packed pixels do not fill the rectangle exactly (it stops there).
std::vector<std::uint8_t> packOut(int x1, int y1, int x2, int y2);
bool unpackIn(int x1, int y1, int x2, int y2, const std::vector<std::uint8_t>& packed);
// Viewport of the whole screen for layer drawing; restores the previous one on destruction.
class FullView {
public:
    FullView();
    ~FullView();
    FullView(const FullView&) = delete;
    FullView& operator=(const FullView&) = delete;

private:
    int x1_, y1_, x2_, y2_, op_;
};

// ----- fonts (fonts.cpp)
void resetFonts();
// Code of the current font.
int currentFont();
// In pixels: the width of a text in a font, the font's height and its ascent.
int textWidth(std::string_view text, int font);
int fontHeight(int font);
int fontAscent(int font);
// Draws text with its baseline at y; returns the advance.
int drawText(int x, int y, std::string_view text, int ci, int font);
// Unicode code point a byte shows as in the symbol font of sheets and lists.
char32_t glyphCodePoint(unsigned char byte);
// A text drawn on the screen, with its box (screen pixels), its font and colour index, and the
// viewport it was drawn in.
struct DrawnText {
    int x1, y1, x2, y2;
    std::string text;
    int font = 4096;
    int colour = -1;
    int viewX1 = 0, viewY1 = 0, viewX2 = -1, viewY2 = -1;
};
// Whether the text is still to be seen: most of its glyphs' pixels inside its viewport still show
// its colour (a text painted over since is not); *cut tells whether glyph pixels lay outside it.
bool textStillShown(const DrawnText& text, bool* cut);
// The box of a text's glyph pixels drawn with its line box's top left at (x, y); false for a text
// without any.
bool inkBox(std::string_view text, int font, int x, int y, int* x1, int* y1, int* x2, int* y2);
// Whether two texts, their line boxes' top left corners at the given points, share a glyph pixel.
bool inksMeet(std::string_view a, int fontA, int ax, int ay, std::string_view b, int fontB, int bx, int by);
// The latest texts drawn (bounded), oldest first; forgotten when a sheet is shown anew.
const std::deque<DrawnText>& drawnTexts();
void forgetDrawnTexts();

// ----- events (events.cpp)
void resetEvents();
// The event at the front of the queue, if any.
const scripted::Event* peek();
// Takes the front event; false when the queue is dry.
bool take(scripted::Event* event);
// Puts a taken event back at the front of the queue.
void putBack(const scripted::Event& event);
// Runs the signal-response hook when its flag is set, and the call-always function when asked.
void pollHooks(bool callAllways);
// The queue is dry while the program waits: delivers the close request (first time) or ends the
// run (exit code 4).  Returns only when the close handler let the program go on.
void dryWait(const char* where);
// The environment's close request (scripted or on a dry queue).  Result: true when the program
// goes on (handler result 0); a handler result with 0x8000 ends the process.
bool closeRequest();
// True while the close handler runs.
bool inCloseRequest();
// Moves the mouse state after an event.
void applyMouse(const scripted::Event& event);

// ----- window (window.cpp)
// Fills the queue from the interactive window when it is open: block waits until at least one
// event is queued (a tick when the layer timer runs out).  False when no window is open.
bool windowInput(bool block);

// ----- sheets (sheets.cpp)
void resetSheets();
// Handle frames of elements for the test control; false for an unknown handle.
bool elementFrame(int handle, int* x1, int* y1, int* x2, int* y2);
// An escape area that shows a view of its own (a tree view): the sheet calls draw with the
// area's screen rectangle whenever it draws the area.  False for a handle that is no escape area.
using EscapeDrawFct = void (*)(void* user, int x1, int y1, int x2, int y2);
bool setEscapeAreaDraw(int handle, EscapeDrawFct draw, void* user);
// A wait for input with nothing queued while a sheet is shown (the waits of the dialogs' own
// loops inside a sheet, such as a hover or a drop-down list): the test's look at the sheets runs
// as in the sheet loop, so that it can answer them.
void sheetWaits();
// Break code of the current sheet for a close request without handler (0 none).
int currentBreakCode();
// The mouse wheel turned by notches (positive: up): the current sheet scrolls its area under the
// mouse.
void sheetWheel(int notches);
// A text drawn onto the screen inside a sheet that is defined but not shown yet is kept with the
// sheet and shown over its elements (true: kept, not drawn now).
bool keepTextOnSheet(int x, int y, const std::string& text, int ci, int font);
// The same for a picture drawn with a transparent ground (the tab picture of a register): it is
// kept with the sheet and drawn over its elements whenever the screen texts are (true: kept).
bool keepPictureOnSheet(const char* file, int x1, int y1, int x2, int y2, int ci, int r, int g, int b);

// ----- messages (messages.cpp)
void resetMessages();
void recordMessage(const scripted::ShownMessage& message);
// A modal box with OK, answered like a message box; it leaves the program's message untouched.
// quiet: an unanswered box writes nothing to standard error.  Result 1 (OK).
int showBox(const char* kind, const std::string& title, const std::vector<std::string>& lines, bool quiet);

// ----- menus, help, viewer, gsu, layout
void resetMenus();
// Shows the menu at the screen point and runs the entry the user chooses (Menue_Manager's result:
// the entry's code, -1 for none).
int popUpMenu(MENUE* menu, int x, int y);
void resetHelp();
void recordHelp(const std::string& key);
void resetViewer();
void resetGsu();
void resetLayout();
void resetClock();
// Sleeps on the layer clock.
void sleepMs(long long ms);

// ----- files (gsu.cpp)
// Path with '\\' turned into '/'.
std::string slashPath(std::string_view path);
// The existing file of that path (separators turned, names found without regard to case where the
// exact spelling does not exist); empty when there is none.
std::string findFile(std::string_view path);
void resetBitmaps();
// Whether pictures go into the framebuffer (scripted::setPicturesPainted): off in a batch run that
// nobody looks at.
bool picturesPainted();
// ----- tree views (treeview.cpp)
void resetTreeViews();

}  // namespace layer
