// The scripted event source: the queue that tests fill and batch scripts load, the mouse and key
// calls, the messages, the event-loop hooks, the close request and the end of a dry run.
#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <vector>
#include "platform/hookregistry.h"

#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/exitcode.h"
#include "platform/gsu.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/tasten.h"

// Feeds the program's input waits from one event queue, which tests, a script or the open window
// fill. A wait such as getkey or GetGSUMessage polls the hooks, asks the window when the queue is
// empty, then takes the event lock and works on the front event, which may also move the shared
// mouse position and button. A wait on a dry queue first runs the close function; if no new event
// is pushed, the next dry wait ends the process with its own exit code. A script is parsed as a
// whole before its first event is queued, so a bad line leaves the queue as it was.
int M_XPOS = 0;
int M_YPOS = 0;
int M_LEFT = 0;
int M_RIGHT = 0;

namespace {

// All state of the event source except the mouse globals, gathered in one struct so that
// resetEvents can restore the defaults with a single assignment.
struct Events {
    std::deque<scripted::Event> queue;
    // Set when a dry wait has run the close request; push clears it, so a refilled queue gets its
    // own close request when it runs dry again.
    bool closeDelivered = false;
    CALL_ALLWAYS_FCT callAllways = nullptr;
    bool callAllwaysOn = false;
    // True while the hook runs: a hook that itself waits for input comes back to pollHooks and
    // must not start a second time. inSignal and inClose do the same for their functions.
    bool inCallAllways = false;
    volatile int* signalFlag = nullptr;
    SIGNAL_RESPONSE_FCT signalFct = nullptr;
    bool inSignal = false;
    GSU_CLOSE_FCT closeFct = nullptr;
    bool inClose = false;
    int timer = 0;
    // One slot only: a second Save_Mouse_Position replaces the first.
    int savedX = 0, savedY = 0;
    // The base rectangle of the mouse. X2 = -1 lies below X1 = 0, which clampMouse reads as "no
    // restriction".
    int restrictX1 = 0, restrictY1 = 0, restrictX2 = -1, restrictY2 = -1;
    // Rectangles stacked over the base one, each as x1, y1, x2, y2; the last one counts.
    std::vector<std::array<int, 4>> restrictions;
};

// Recursive because a thread that holds the lock calls functions that take it again: msStCu can
// run from a close function that getkey starts under the lock.
std::recursive_mutex& eventLock() {
    static std::recursive_mutex m;
    return m;
}

// Built on first use, so code that runs during the static initialisation of another source file
// already finds a constructed queue.
Events& E() {
    static Events e;
    return e;
}

using Guard = std::lock_guard<std::recursive_mutex>;

bool queueEmpty() {
    Guard g(eventLock());
    return E().queue.empty();
}

// With the window open, an empty queue is filled from the window's input first (outside the
// event lock, since showing the screen takes the drawing lock).  True when the window is open.
bool fillFromWindow(bool block) {
    // A queued event goes first: the window is not asked, and the result is false even if the
    // window is open. Loops that repeat on true therefore go on as soon as an event is there.
    if (!queueEmpty()) return false;
    return layer::windowInput(block);
}

// Pulls the mouse position into the rectangle in force: the top of the stack, else the base
// rectangle, else the full screen. It takes no lock itself.
void clampMouse() {
    const Events& e = E();
    int x1 = 0, y1 = 0, x2 = NPIXEL_X - 1, y2 = NPIXEL_Y - 1;
    // Stacked rectangles win over the base one and are not intersected with it.
    if (!e.restrictions.empty()) {
        const auto& r = e.restrictions.back();
        x1 = r[0];
        y1 = r[1];
        x2 = r[2];
        y2 = r[3];
    } else if (e.restrictX2 >= e.restrictX1 && e.restrictY2 >= e.restrictY1) {
        x1 = e.restrictX1;
        y1 = e.restrictY1;
        x2 = e.restrictX2;
        y2 = e.restrictY2;
    }
    // std::clamp needs a lower bound that is not above the upper one, so corners given in reverse
    // are sorted here: x1 = 100 and x2 = 50 hold the mouse between 50 and 100.
    M_XPOS = std::clamp(M_XPOS, std::min(x1, x2), std::max(x1, x2));
    M_YPOS = std::clamp(M_YPOS, std::min(y1, y2), std::max(y1, y2));
}

// Splits a text event: its first byte as a key; the rest stays queued (an Enter follows the text).
int takeTextKey() {
    // The caller holds the lock and has checked that the front event is a text. "ab" yields 'a',
    // then 'b', and on the third call, with the text used up, KEY_ENTER; only then does the event
    // leave the queue.
    Events& e = E();
    scripted::Event& front = e.queue.front();
    if (front.text.empty()) {
        e.queue.pop_front();
        return KEY_ENTER;
    }
    // Through unsigned char, so that bytes from 0x80 up become 128 to 255 and not negative
    // numbers: 0x84 gives 132.
    const int c = static_cast<unsigned char>(front.text[0]);
    front.text.erase(0, 1);
    return c;
}

// Wheel and DragSheet do not count: they carry no pointer position for applyMouse.
bool isMouse(scripted::EventKind k) {
    using K = scripted::EventKind;
    return k == K::Move || k == K::Press || k == K::Release || k == K::Click;
}

// A whole word as an int: no trailing bytes (an embedded NUL byte included) and inside the range
// of int.
int parseInt(const std::string& word, bool* ok) {
    // Base 0 lets a script write hexadecimal, so "0x10F" is 271; a leading zero means octal, so
    // "010" is 8. strtol reports overflow only through errno, which must be cleared first.
    char* end = nullptr;
    errno = 0;
    const long v = std::strtol(word.c_str(), &end, 0);
    *ok = !word.empty() && end == word.c_str() + word.size() && errno == 0 && v >= INT_MIN && v <= INT_MAX;
    return *ok ? static_cast<int>(v) : 0;
}

// The cast to unsigned char is needed because tolower is undefined for negative values, which
// CP850 or UTF-8 bytes would give where char is signed.
std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// UTF-8 to CP850: 0 done, 1 the bytes are no UTF-8, 2 a character is missing from the code page.
int utf8ToCp850(const std::string& in, std::string* out) {
    // On a result other than 0 the output holds just the part converted so far, so the caller must
    // replace or drop it.
    out->clear();
    for (std::size_t i = 0; i < in.size();) {
        const unsigned char c = static_cast<unsigned char>(in[i]);
        char32_t cp;
        int n;
        // The lead byte gives the length and the first bits. For C3 A4 it gives n = 2 and cp = 3;
        // the second byte adds 0x24, so cp = 3 * 64 + 0x24 = 0xE4, which is ä and becomes byte
        // 0x84.
        if (c < 0x80) {
            cp = c;
            n = 1;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            n = 2;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            n = 3;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            n = 4;
        } else {
            return 1;
        }
        // A sequence cut off by the end of the text counts as no UTF-8; the check also keeps in[i
        // + k] inside the string.
        if (i + n > in.size()) return 1;
        for (int k = 1; k < n; ++k) {
            const unsigned char cc = static_cast<unsigned char>(in[i + k]);
            if ((cc & 0xC0) != 0x80) return 1;
            cp = (cp << 6) | (cc & 0x3F);
        }
        const int b = cp850::fromUnicode(cp);
        if (b < 0) return 2;
        out->push_back(static_cast<char>(b));
        i += static_cast<std::size_t>(n);
    }
    return 0;
}

// Bounds of a script: a line "tick N" queues N events, and a script holds at most so many events
// and so many bytes (a script is written by hand or by a test; these are far beyond both).
constexpr int kMaxTicksJeZeile = 100000;
// The largest magnitude of a coordinate (or drag distance) a script line may give.
constexpr int kMaxKoordinate = 32767;
// Counted over the whole script: two lines "tick 100000" just fit, and one more event is refused.
constexpr std::size_t kMaxEreignisse = 200000;
constexpr std::uintmax_t kMaxSkriptBytes = 16u << 20;

// Turns one line into events appended to out, or returns false with the reason in why. Empty lines
// and lines that start with # succeed without an event. The command word and the names of keys and
// answers may be in any case.
bool parseLine(const std::string& raw, std::vector<scripted::Event>* out, std::string* why) {
    using K = scripted::EventKind;
    std::string line = raw;
    // The file is read in binary mode, so a line from a CRLF file still ends in \r.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line[start] == '#') return true;
    line = line.substr(start);
    std::istringstream in(line);
    std::string word;
    in >> word;
    word = lower(word);
    std::vector<std::string> args;
    // The untouched remainder is kept beside the split words, because splitting would lose the
    // spaces inside a quoted text.
    std::string rest;
    std::getline(in, rest);
    {
        std::istringstream a(rest);
        std::string w;
        while (a >> w) args.push_back(w);
    }
    // Demands exactly n numbers and stores them in v; on failure it sets why, so callers simply
    // return false.
    auto ints = [&](std::size_t n, int* v) {
        if (args.size() != n) {
            *why = "erwartet " + std::to_string(n) + " Zahl(en)";
            return false;
        }
        for (std::size_t i = 0; i < n; ++i) {
            bool ok;
            v[i] = parseInt(args[i], &ok);
            if (!ok) {
                *why = "keine Zahl: " + args[i];
                return false;
            }
        }
        return true;
    };
    scripted::Event e;
    int v[2] = {0, 0};
    if (word == "move" || word == "press" || word == "release" || word == "click" || word == "drag") {
        if (!ints(2, v)) return false;
        // Screen points and the way a sheet is dragged lie within a few thousand pixels; a bound
        // far beyond any screen keeps every sum of them inside int (a drag by INT_MAX overflowed
        // the sheet's corners and hung the program).
        for (int k = 0; k < 2; ++k)
            if (v[k] < -kMaxKoordinate || v[k] > kMaxKoordinate) {
                *why = "Koordinate außerhalb von -" + std::to_string(kMaxKoordinate) + " bis " +
                       std::to_string(kMaxKoordinate) + ": " + args[static_cast<std::size_t>(k)];
                return false;
            }
        e.kind = word == "move"      ? K::Move
                 : word == "press"   ? K::Press
                 : word == "release" ? K::Release
                 : word == "click"   ? K::Click
                                     : K::DragSheet;
        e.x = v[0];
        e.y = v[1];
    } else if (word == "wheel") {
        if (!ints(1, v)) return false;
        e.kind = K::Wheel;
        e.value = v[0];
    } else if (word == "key") {
        if (args.size() != 1) {
            *why = "key braucht einen Code";
            return false;
        }
        const std::string name = lower(args[0]);
        static const std::pair<const char*, int> names[] = {
            {"enter", KEY_ENTER}, {"esc", KEY_ESC},       {"up", KEY_UP}, {"down", KEY_DOWN},        {"left", KEY_LEFT},
            {"right", KEY_RIGHT}, {"delete", KEY_DELETE}, {"tab", 9},     {"shift-tab", KEY_BACKTAB}};
        e.kind = K::Key;
        bool found = false;
        for (const auto& [n, code] : names)
            if (name == n) {
                e.value = code;
                found = true;
            }
        // What is not a known key name must be a number, so "key 27" and "key 0x10F" work as well.
        if (!found && !ints(1, v)) return false;
        if (!found) e.value = v[0];
    } else if (word == "text") {
        // From the first to the last quote, so quotes inside belong to the text: "a"b" gives a"b.
        // A single quote mark makes q1 and q2 equal and is refused; an empty pair gives an empty
        // text, which is read as just Enter.
        const std::size_t q1 = rest.find('"');
        const std::size_t q2 = rest.rfind('"');
        if (q1 == std::string::npos || q2 == q1) {
            *why = "text braucht \"...\"";
            return false;
        }
        // UTF-8 is turned into CP850; a text that is no valid UTF-8 is taken as CP850 bytes.
        const std::string quoted = rest.substr(q1 + 1, q2 - q1 - 1);
        const int converted = utf8ToCp850(quoted, &e.text);
        if (converted == 2) {
            *why = "Zeichen außerhalb der Codepage 850";
            return false;
        }
        // The conversion may have stopped halfway, so the original bytes replace its partial
        // result.
        if (converted == 1) e.text = quoted;
        e.kind = K::Text;
    } else if (word == "tick") {
        int n = 1;
        if (!args.empty()) {
            if (!ints(1, v)) return false;
            n = v[0];
        }
        // A negative count must be refused before the cast to size_t below, which would turn -1
        // into a huge number. Zero is allowed and queues nothing.
        if (n < 0 || n > kMaxTicksJeZeile) {
            *why = "tick braucht eine Zahl von 0 bis " + std::to_string(kMaxTicksJeZeile);
            return false;
        }
        // Checked before the loop, so an oversized request never allocates its events.
        if (out->size() + static_cast<std::size_t>(n) > kMaxEreignisse) {
            *why = "zu viele Ereignisse (mehr als " + std::to_string(kMaxEreignisse) + ")";
            return false;
        }
        for (int i = 0; i < n; ++i) out->push_back(scripted::Event{K::Tick, 0, 0, 0, {}});
        // Returns here because the ticks are already in out; going on would append the unused
        // event e as well.
        return true;
    } else if (word == "close") {
        if (!args.empty()) {
            *why = "close hat keine Argumente";
            return false;
        }
        e.kind = K::Close;
    } else if (word == "answer") {
        // The words map to 1 for yes, 0 for no and 2 for cancel; anything else must be a number
        // and is passed on as it stands.
        if (args.size() != 1) {
            *why = "answer braucht yes, no, ok, cancel oder eine Zahl";
            return false;
        }
        const std::string a = lower(args[0]);
        e.kind = K::Answer;
        if (a == "yes" || a == "ok" || a == "ja")
            e.value = 1;
        else if (a == "no" || a == "nein")
            e.value = 0;
        else if (a == "cancel")
            e.value = 2;
        else if (!ints(1, v))
            return false;
        else
            e.value = v[0];
    } else if (word == "sheet") {
        if (!ints(1, v)) return false;
        e.kind = K::SheetResult;
        e.value = v[0];
    } else {
        *why = "unbekanntes Ereignis: " + word;
        return false;
    }
    out->push_back(e);
    return true;
}

}  // namespace

namespace layer {

// Drops queue, hooks, close function, timer and mouse restrictions together, so whoever needs them
// must register them again afterwards.
void resetEvents() {
    Guard g(eventLock());
    E() = Events{};
    M_XPOS = 0;
    M_YPOS = 0;
    M_LEFT = 0;
    M_RIGHT = 0;
}

// Shows the front event without taking it, waiting for input first if the window is open. The
// pointer leads into the queue and holds only until that event is taken or the queue is reset;
// null means the queue is dry.
const scripted::Event* peek() {
    fillFromWindow(true);
    Guard g(eventLock());
    return E().queue.empty() ? nullptr : &E().queue.front();
}

bool take(scripted::Event* event) {
    fillFromWindow(true);
    Guard g(eventLock());
    Events& e = E();
    if (e.queue.empty()) return false;
    *event = e.queue.front();
    e.queue.pop_front();
    return true;
}

// Returns an event to the front, so the next reader sees it before the others. Unlike push it
// leaves closeDelivered alone.
void putBack(const scripted::Event& event) {
    Guard g(eventLock());
    E().queue.push_front(event);
}

void applyMouse(const scripted::Event& event) {
    using K = scripted::EventKind;
    switch (event.kind) {
    case K::Move:
        M_XPOS = event.x;
        M_YPOS = event.y;
        break;
    case K::Press:
        M_XPOS = event.x;
        M_YPOS = event.y;
        M_LEFT = 1;
        break;
    // A click applied in one go ends with the button up. Readers that must show both halves split
    // it into a press and a release first.
    case K::Release:
    case K::Click:
        M_XPOS = event.x;
        M_YPOS = event.y;
        M_LEFT = 0;
        break;
    default:
        return;
    }
    clampMouse();
}

// Runs the signal response while its flag is nonzero, and the second hook only if the caller asks
// for it; the waits in this file pass false. The response must clear the flag itself, or it runs
// again at the next poll.
void pollHooks(bool callAllways) {
    Events& e = E();
    if (e.signalFlag && *e.signalFlag && e.signalFct && !e.inSignal) {
        e.inSignal = true;
        e.signalFct();
        e.inSignal = false;
    }
    if (callAllways && e.callAllwaysOn && e.callAllways && !e.inCallAllways) {
        e.inCallAllways = true;
        e.callAllways();
        e.inCallAllways = false;
    }
}

bool inCloseRequest() { return E().inClose; }

bool closeRequest() {
    GSU_CLOSE_FCT fct = E().closeFct;
    // Without a close function there is nothing to ask, and a request from inside the running
    // close function must not start it again.
    if (!fct || E().inClose) return true;
    E().inClose = true;
    const int result = fct();
    E().inClose = false;
    // Bit 0x8000 of the result means "end the program" and the lower 15 bits carry the exit
    // number: 0x8000 ends with 0, 0x8003 passes on 3. Without the bit the program goes on.
    if (result & 0x8000) {
        std::fflush(nullptr);
        talp::prozessBeenden(talp::exitcodeVonZahl(result & 0x7FFF));
    }
    return true;
}

// Reached when a wait finds no event. With the window open it returns after the window's input;
// otherwise the first call makes the close request and a later one, with nothing pushed in
// between, ends the run so that it cannot hang.
void dryWait(const char* where) {
    if (windowInput(true)) return;  // the window's user is asked, never a dry script
    Events& e = E();
    if (!e.closeDelivered) {
        // Set before the close function runs, so a dry wait inside that function goes on to the
        // abort below and does not ask again.
        e.closeDelivered = true;
        closeRequest();
        return;
    }
    // Normal output goes out first, so that it stands before the message on stderr.
    std::fflush(stdout);
    std::fprintf(stderr,
                 "talp: Ereignisskript zu Ende, das Programm wartet noch (%s): Abbruch mit Exit-Code "
                 "%d\n",
                 where ? where : "?", scripted::kDryScriptExitCode);
    std::fflush(nullptr);
    talp::prozessBeenden(talp::Exitcode::SkriptZuEnde);
}

}  // namespace layer

// ----- queue control

namespace scripted {

void push(const Event& event) {
    Guard g(eventLock());
    E().queue.push_back(event);
    // New events mean the source is no longer dry, so the next dry wait starts again with the
    // close request.
    E().closeDelivered = false;
}
void pushMove(int x, int y) { push({EventKind::Move, x, y, 0, {}}); }
void pushPress(int x, int y) { push({EventKind::Press, x, y, 0, {}}); }
void pushRelease(int x, int y) { push({EventKind::Release, x, y, 0, {}}); }
void pushClick(int x, int y) { push({EventKind::Click, x, y, 0, {}}); }
void pushKey(int code) { push({EventKind::Key, 0, 0, code, {}}); }
void pushText(const std::string& cp850Text) { push({EventKind::Text, 0, 0, 0, cp850Text}); }
void pushTick(int count) {
    for (int i = 0; i < count; ++i) push({EventKind::Tick, 0, 0, 0, {}});
}
void pushClose() { push({EventKind::Close, 0, 0, 0, {}}); }
void pushAnswer(int answer) { push({EventKind::Answer, 0, 0, answer, {}}); }
void pushSheetResult(int code) { push({EventKind::SheetResult, 0, 0, code, {}}); }
void pushDragSheet(int dx, int dy) { push({EventKind::DragSheet, dx, dy, 0, {}}); }
void pushWheel(int notches) { push({EventKind::Wheel, 0, 0, notches, {}}); }

std::size_t pending() {
    Guard g(eventLock());
    return E().queue.size();
}

// Parses all lines into a local list and queues them only when the last one is good. Line numbers
// in errors count empty and comment lines too.
bool loadScriptText(const std::string& text, std::string* error) {
    std::vector<Event> events;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::string why;
        bool ok = parseLine(line, &events, &why);
        // parseLine checks the limit only for ticks; this covers the other events, which come one
        // per line.
        if (ok && events.size() > kMaxEreignisse) {
            why = "zu viele Ereignisse (mehr als " + std::to_string(kMaxEreignisse) + ")";
            ok = false;
        }
        if (!ok) {
            if (error) *error = "Zeile " + std::to_string(number) + ": " + why;
            return false;
        }
    }
    for (const Event& e : events) push(e);
    return true;
}

bool loadScript(const std::string& path, std::string* error) {
    // Only an ordinary file of bounded size: a device or a FIFO would never end or never answer.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A path that does not exist or cannot be queried passes on to the open below, which reports
    // it as not readable.
    if (!ec && std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        if (error) *error = path + ": keine Datei";
        return false;
    }
    if (!ec && std::filesystem::is_regular_file(status) && std::filesystem::file_size(path, ec) > kMaxSkriptBytes) {
        if (error) *error = path + ": zu groß";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": nicht lesbar";
        return false;
    }
    std::ostringstream all;
    all << in.rdbuf();
    std::string why;
    if (!loadScriptText(all.str(), &why)) {
        if (error) *error = path + ": " + why;
        return false;
    }
    return true;
}

// No script configured is a success that queues nothing.
bool loadScriptFromEnvironment(std::string* error) {
    const std::optional<std::string>& path = talp::laufKonfiguration().skript;
    if (!talp::LaufKonfiguration::belegt(path)) return true;
    return loadScript(*path, error);
}

}  // namespace scripted

// ----- mouse

int Get_Mouse_Event() {
    // Takes one mouse step and returns 1, or returns 0 when the front event is no mouse event;
    // that event stays queued for the wait it belongs to. Ticks at the front are dropped, since
    // they would hide the mouse event behind them.
    layer::pollHooks(false);  // hooks run without the event lock
    const bool window = fillFromWindow(false);
    Guard g(eventLock());
    Events& e = E();
    while (!e.queue.empty() && e.queue.front().kind == scripted::EventKind::Tick) e.queue.pop_front();
    // With the window open an empty queue just means no input yet, so this returns at once and the
    // caller's loop asks again.
    if (e.queue.empty() && window) return 0;
    if (e.queue.empty()) {
        if (M_LEFT) {  // a dry source lets the button go, so drag loops end
            M_LEFT = 0;
            return 1;
        }
        layer::dryWait("Get_Mouse_Event");
        return 0;
    }
    if (!isMouse(e.queue.front().kind)) return 0;
    scripted::Event& front = e.queue.front();
    if (front.kind == scripted::EventKind::Click) {
        // A click is two steps for the caller: the copy is applied as the press now, and the
        // queued event becomes the release that the next call delivers at the same point.
        scripted::Event press = front;
        press.kind = scripted::EventKind::Press;
        front.kind = scripted::EventKind::Release;
        layer::applyMouse(press);
        return 1;
    }
    layer::applyMouse(front);
    e.queue.pop_front();
    return 1;
}

void Init_Mouse_Position(int x, int y) { msStCu(x, y); }

void msStCu(int x, int y) {
    Guard g(eventLock());
    M_XPOS = x;
    M_YPOS = y;
    clampMouse();
}

// Each pointer may be null when the caller does not need that value.
void msStat(int* x, int* y, int* buttons) {
    if (x) *x = M_XPOS;
    if (y) *y = M_YPOS;
    if (buttons) *buttons = M_LEFT ? 1 : 0;
}

void msVisi(int) {}
void setMouseCursor(int) {}

void Save_Mouse_Position() {
    Guard g(eventLock());
    E().savedX = M_XPOS;
    E().savedY = M_YPOS;
}

void Restore_Mouse_Position() {
    Guard g(eventLock());
    M_XPOS = E().savedX;
    M_YPOS = E().savedY;
}

// Sets the base rectangle and drops the stacked ones. The mouse is not moved here; the bounds act
// at the next mouse event or msStCu.
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Guard g(eventLock());
    E().restrictX1 = x1;
    E().restrictY1 = y1;
    E().restrictX2 = x2;
    E().restrictY2 = y2;
    E().restrictions.clear();
}

// Puts a rectangle on top of the stack and moves the mouse into it at once.
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2) {
    Guard g(eventLock());
    E().restrictions.push_back({x1, y1, x2, y2});
    clampMouse();
}

// Takes the top rectangle off the stack; the one below, or the base rectangle, is in force again.
// Does nothing on an empty stack.
void Push_Mouse_Move_Restriction() {
    Guard g(eventLock());
    if (!E().restrictions.empty()) E().restrictions.pop_back();
}

void Config_Mouse_Event(double, int) {}

// ----- keys

int getkey() {
    Events& e = E();
    for (;;) {
        layer::pollHooks(false);  // hooks run without the event lock
        if (fillFromWindow(true)) continue;
        if (queueEmpty()) layer::sheetWaits();
        Guard g(eventLock());
        // Looked at again under the lock, because sheetWaits ran after the first check without it.
        if (e.queue.empty()) {
            layer::dryWait("getkey");
            return KEY_ESC;
        }
        scripted::Event& front = e.queue.front();
        if (front.kind == scripted::EventKind::Key) {
            const int code = front.value;
            e.queue.pop_front();
            return code;
        }
        if (front.kind == scripted::EventKind::Text) return takeTextKey();
        if (front.kind == scripted::EventKind::Close) {
            e.queue.pop_front();
            layer::closeRequest();
            // If the close function lets the program go on, the caller gets Escape, as in the dry
            // case above.
            return KEY_ESC;
        }
        layer::applyMouse(front);
        e.queue.pop_front();
    }
}

// Tells which key getkey would return next without taking it, so repeated calls give the same key.
// It looks only at the front event: with a click or tick ahead of the key the answer is -1.
int hitkey() {
    layer::pollHooks(false);  // hooks run without the event lock
    const bool window = fillFromWindow(false);
    Guard g(eventLock());
    Events& e = E();
    if (e.queue.empty() && window) return -1;
    if (e.queue.empty()) {
        layer::dryWait("hitkey");
        return -1;
    }
    const scripted::Event& front = e.queue.front();
    if (front.kind == scripted::EventKind::Key) return front.value;
    if (front.kind == scripted::EventKind::Text)
        return front.text.empty() ? KEY_ENTER : static_cast<unsigned char>(front.text[0]);
    return -1;
}

// ----- messages

void InitGSUMessage(GSU_MESSAGE* msg) {
    if (msg) *msg = GSU_MESSAGE{};
}

// Returns the next message whose type is in the mask. Events outside the mask are consumed and
// lost, though mouse events among them still update position and button. A close message is
// returned whatever the mask says.
unsigned GetGSUMessage(unsigned mask, GSU_MESSAGE* msg) {
    using K = scripted::EventKind;
    Events& e = E();
    int wheel = 0;
    for (;;) {
        // The wheel turned while a dialog inside the sheet waits (a page under the mouse): it
        // scrolls the sheet's area there, as in the sheet's own wait, without the event lock.
        if (wheel) {
            // Done at the top of the loop because the lock taken in the previous pass was released
            // when that pass ended.
            layer::sheetWheel(wheel);
            wheel = 0;
        }
        layer::pollHooks(false);  // hooks run without the event lock
        if (fillFromWindow(true)) continue;
        if (queueEmpty()) layer::sheetWaits();
        Guard g(eventLock());
        GSU_MESSAGE m;
        if (e.queue.empty()) {
            layer::dryWait("GetGSUMessage");
            m.type = GSU_MSG_CLOSE;
            m.x = M_XPOS;
            m.y = M_YPOS;
            if (msg) *msg = m;
            return m.type;
        }
        scripted::Event& front = e.queue.front();
        switch (front.kind) {
        case K::Move:
            m.type = GSU_MSG_MOUSEMOVE;
            layer::applyMouse(front);
            e.queue.pop_front();
            break;
        case K::Press:
        case K::Release:
            m.type = GSU_MSG_BUTTON;
            layer::applyMouse(front);
            e.queue.pop_front();
            break;
        case K::Click: {
            scripted::Event press = front;
            press.kind = K::Press;
            // The event stays queued as a release, so one click gives two button messages: the
            // first with left = 1, the next with left = 0.
            front.kind = K::Release;
            m.type = GSU_MSG_BUTTON;
            layer::applyMouse(press);
            break;
        }
        case K::Key:
            m.type = GSU_MSG_KEY;
            m.key = front.value;
            e.queue.pop_front();
            break;
        case K::Text:
            m.type = GSU_MSG_KEY;
            m.key = takeTextKey();
            break;
        case K::Tick:
            m.type = GSU_MSG_TIMER;
            // Without a timer set, a tick still sleeps 1 ms.
            layer::sleepMs(e.timer > 0 ? e.timer : 1);
            e.queue.pop_front();
            break;
        case K::Close:
            e.queue.pop_front();
            layer::closeRequest();
            m.type = GSU_MSG_CLOSE;
            break;
        case K::Wheel:
            wheel = front.value;
            e.queue.pop_front();
            continue;
        default:
            e.queue.pop_front();  // answers and sheet results belong to other waits
            continue;
        }
        m.x = M_XPOS;
        m.y = M_YPOS;
        m.left = M_LEFT;
        if ((mask & GSU_MSG_ANY) || (mask & m.type) || m.type == GSU_MSG_CLOSE) {
            if (msg) *msg = m;
            return m.type;
        }
    }
}

// Sets how many milliseconds a tick sleeps in GetGSUMessage. The old value is returned so that a
// caller can put it back.
int GSUSetTimer(int value) {
    Guard g(eventLock());
    const int previous = E().timer;
    E().timer = value;
    return previous;
}

// ----- hooks

void Define_Call_Allways_Function(CALL_ALLWAYS_FCT fct) {
    Guard g(eventLock());
    E().callAllways = fct;
}

// Separate from setting the function: pollHooks calls it only when it is both defined and switched
// on.
void Activate_Call_Allways_Function(int on) {
    Guard g(eventLock());
    E().callAllwaysOn = on != 0;
}

// Holds one pair only; a new call replaces the old one. The flag is kept as a pointer and read at
// each poll, so it must outlive the registration. A null flag or function switches the response
// off.
int Put_Signal_Response_to_Event_Loop(volatile int* flag, SIGNAL_RESPONSE_FCT fct) {
    Guard g(eventLock());
    E().signalFlag = flag;
    E().signalFct = fct;
    return 0;
}

void GSUSetCloseFct(GSU_CLOSE_FCT fct) {
    Guard g(eventLock());
    E().closeFct = fct;
}
// The check reads the current state each time it is called, so it turns true only once a close
// function has been set.
TALP_SEAM(Platform, "GSUSetCloseFct", "the main function sets it when the program starts its main loop", [] {
    Guard g(eventLock());
    return E().closeFct != nullptr;
})
