// Control of the headless layer for tests and batch runs: the scripted event source, the state
// reset, the recorded calls and the PNG snapshot of the framebuffer.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/exitcode.h"

namespace scripted {

// ---------------------------------------------------------------------------------------------
// Events.  They are taken in the order queued.  Positions are screen pixels.

enum class EventKind {
    Move,         // mouse moves to (x, y)
    Press,        // left button goes down at (x, y)
    Release,      // left button goes up at (x, y)
    Click,        // press and release at (x, y)
    Key,          // a key (value = key code)
    Text,         // typed text into the field being edited (text, CP850), then Enter
    Tick,         // one timer tick
    Close,        // the environment's close request
    Answer,       // the answer to a message box or menu (value: 1 yes/OK, 0 no, 2 cancel; menu code)
    SheetResult,  // the next Edit_Prop_Sheet returns value without looking at the sheet
    DragSheet,    // the user moves the current sheet by (x, y)
    Wheel,        // the mouse wheel turned by value notches (positive: away from the user, up)
};

struct Event {
    EventKind kind = EventKind::Tick;
    int x = 0;
    int y = 0;
    int value = 0;
    std::string text;
};

void push(const Event& event);
void pushMove(int x, int y);
void pushPress(int x, int y);
void pushRelease(int x, int y);
void pushClick(int x, int y);
void pushKey(int code);
void pushText(const std::string& cp850Text);
void pushTick(int count = 1);
void pushClose();
void pushAnswer(int answer);
inline void pushYes() { pushAnswer(1); }
inline void pushNo() { pushAnswer(0); }
void pushSheetResult(int code);
void pushDragSheet(int dx, int dy);
void pushWheel(int notches);  // at the mouse's place
// Number of events still queued.
std::size_t pending();

// Reads an event script (syntax in docs/architecture.md) and queues its events.  False with a
// message in *error (file and line) when the file cannot be read or a line is wrong; nothing is
// queued then.
bool loadScript(const std::string& path, std::string* error = nullptr);
// The same from text.
bool loadScriptText(const std::string& text, std::string* error = nullptr);
// Loads the script named by TALP_SCRIPT when that is set; false with a message on a bad script.
bool loadScriptFromEnvironment(std::string* error = nullptr);

// ---------------------------------------------------------------------------------------------
// Reset: empties the queues and records, clears the screen, restores the palette, fonts, sheets,
// messages, hooks, close handler, standard-I/O table and current-object values (read again from
// the environment), and lets the clock run in real time.
void reset();

// ---------------------------------------------------------------------------------------------
// Clock.
void setClock(std::time_t calendarSeconds, long long tickMs = 0);  // fixes the clock
void advanceClock(long long ms);
void realClock();

// ---------------------------------------------------------------------------------------------
// Records of what the program showed.

struct ShownMessage {
    std::string kind;  // "message", "question", "print", "show", "help"
    std::string title;
    std::vector<std::string> lines;  // CP850
    int answer = 0;
    bool scripted = false;  // answered by an event (false: default answer)
};
const std::vector<ShownMessage>& messages();

struct ViewerCall {
    bool print = false;  // Quick_ZAV_Print (else Quick_ZAV_View)
    std::string componentPath;
    std::string listFile;
};
const std::vector<ViewerCall>& viewerCalls();

// Help keys shown by Helpview, in order.
const std::vector<std::string>& helpKeys();

// ---------------------------------------------------------------------------------------------
// Framebuffer.

int pixel(int x, int y);               // colour index, -1 outside the screen
std::uint32_t pixelRGB(int x, int y);  // 0xRRGGBB of the pixel's colour
// Writes the framebuffer (or a part of it) as a PNG file; false on failure.
bool savePng(const std::string& path);
bool savePng(const std::string& path, int x1, int y1, int x2, int y2);
// Screen rectangle of an element handle (buttons, fields, areas); false for an unknown handle.
bool elementFrame(int handle, int* x1, int* y1, int* x2, int* y2);

// Whether pictures (.bmp files) are painted into the framebuffer; on unless switched off. A batch
// run that nobody looks at (no window, no snapshots) switches them off at its start: a picture
// then leaves the framebuffer under it as it was, and everything recorded of the sheets (their
// controls, texts, kept pictures, what clicks find) stays as with pictures painted. Texts and
// fills are always painted, since whether a text is still shown is read from the framebuffer. A
// message box that no queued event can answer is then not drawn either: it takes its answer at
// once, and the screen would be put back as it was.
void setPicturesPainted(bool on);

// ---------------------------------------------------------------------------------------------
// Layout of the sheet on top, as it stands on the screen now: its controls and the texts still
// visible on it (a text painted over since is left out), in screen pixels.

struct LaidOut {
    std::string kind;  // controls: "button", "tab", "check", "radio", "field", "list", "column", "slider"
                       // (of a scroll area), "area" (scroll areas, mouse areas);
                       // texts: "text", or "cut text" when glyphs of it fell outside the view it was drawn
                       // in (the edge of an area)
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a text: the box of its glyphs' pixels
    std::string text;                    // CP850: a text, or a control's caption
    int font = 4096;                     // a text: its font, and the top left of its line box
    int lineX = 0, lineY = 0;
};

struct SheetLayout {
    std::string title;
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;  // the sheet's frame; empty when no sheet is shown
    std::vector<LaidOut> controls;
    std::vector<LaidOut> texts;
    int breakCode = 0;  // what the sheet's close box (else its Esc key, else its cancel button) returns
};
SheetLayout sheetLayout();

// A test's look at the sheets: called each time Edit_Prop_Sheet or Quick_Check_Prop_Sheet is about
// to take an event (after the call-always function), whatever the program does with that
// function; null switches it off.  A reset switches it off.
void setSheetWaitHook(void (*hook)());

// What a person would see wrong on the layout, one line each: a text cut by the sheet's or an
// area's edge, a text wider than its field, list or button, a caption touching the edges of its
// tab or button, a text covered by a control, by a slider or by another text, two controls lying
// over each other, a table column with no heading above it.  Areas ("area") hold drawings and are not
// checked.
std::vector<std::string> layoutFaults(const SheetLayout& layout);

// ---------------------------------------------------------------------------------------------
// Batch runs.  When the event source is dry, every wait delivers the close request once; a run
// that still waits after that ends with this exit code and a line on standard error.
constexpr int kDryScriptExitCode = talp::exitcodeZahl(talp::Exitcode::SkriptZuEnde);

}  // namespace scripted
