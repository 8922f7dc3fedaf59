// Control of the headless layer for tests and batch runs: the scripted event source, the state
// reset, the recorded calls and the PNG snapshot of the framebuffer.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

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

// ---------------------------------------------------------------------------------------------
// Batch runs.  When the event source is dry, every wait delivers the close request once; a run
// that still waits after that ends with this exit code and a line on standard error.
constexpr int kDryScriptExitCode = 4;

}  // namespace scripted
