// Message output by mode (message box, console, buffer, discard, sheet drawing), the wrapped
// error, warning and hint texts, and the ten message buffers.
#include "dialog/imsg.h"

#include <cstdarg>
#include <cstdio>
#include <string>
#include <vector>

#include "base/ingo.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct MsgPuffer {
    bool open = false;
    std::string title;
    std::vector<std::string> lines;  // each text with its line break
    int symbol = -1;
};

struct MsgState {
    int mode = 0;
    int current = 0;
    int drawX = 15;
    int drawY = 20;
    MsgPuffer buffers[kMsgPufferAnzahl];
    MsgZeichneZeileFn drawer = nullptr;
};

MsgState& st() {
    static MsgState s;
    return s;
}

bool validIndex(int n) { return n >= 0 && n < kMsgPufferAnzahl; }

// One formatting step: at most 500 characters.
std::string formatText(const char* format, va_list args) {
    char buf[kMsgTextMax + 1];
    int n = std::vsnprintf(buf, sizeof buf, format, args);
    if (n < 0) return std::string();
    return std::string(buf);
}

std::string cut(std::string text) {
    if (text.size() > static_cast<std::size_t>(kMsgTextMax)) text.resize(kMsgTextMax);
    return text;
}

void collect(const std::string& text) {
    MsgState& s = st();
    if (!validIndex(s.current)) return;
    MsgPuffer& b = s.buffers[s.current];
    if (!b.open) return;
    std::string line = text + "\n";
    // A message already collected is not collected twice; one- and two-character texts (spacer
    // lines) always are.  Whole lines are compared, so a message that only begins like a
    // collected one ("... Lastfall 1" after "... Lastfall 10") is kept.
    if (text.size() > 2) {
        for (const std::string& l : b.lines) {
            if (l == line) return;
        }
    }
    b.lines.push_back(std::move(line));
}

void output(int mode, const std::string& text) {
    MsgState& s = st();
    switch (mode) {
    case kMsgKonsole:
        std::fputs(MsgSkipFormatPairs(text.c_str()), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
        break;
    case kMsgPuffer:
        collect(text);
        break;
    case kMsgVerwerfen:
        break;
    case kMsgZeichnen:
        if (s.drawer) s.drawer(text.c_str());
        break;
    default:
        PrintMessage(MsgSkipFormatPairs(text.c_str()));
        break;
    }
}

// Outputs in `mode` for this one text, then restores the previous mode.
void outputInMode(int mode, const std::string& text) {
    int previous = st().mode;
    MsgSetMode(mode);
    output(mode, text);
    MsgSetMode(previous);
}

std::string wrap(const char* pattern, const std::string& text) {
    char buf[kMsgTextMax + 1];
    std::snprintf(buf, sizeof buf, pattern, text.c_str());
    return std::string(buf);
}

// A text of the lower libraries: into the given output mode, or the current one for a negative mode.
void basisMeldung(int mode, const char* text) {
    if (mode < 0)
        output(st().mode, cut(text ? text : ""));
    else
        outputInMode(mode, cut(text ? text : ""));
}

[[maybe_unused]] const bool kRegistered = (MsgInit(), true);

}  // namespace

const char* MsgSkipFormatPairs(const char* text) {
    if (!text) return "";
    while (text[0] == '^' && text[1] != '\0') text += 2;
    return text;
}

void Msg(const char* format, ...) {
    if (!format || !*format) return;
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    output(st().mode, text);
}

void MsgM(int mode, const char* format, ...) {
    if (!format || !*format) return;
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    outputInMode(mode, text);
}

void MsgAddBuffer(const char* format, ...) {
    if (!format || !*format) return;
    va_list args;
    va_start(args, format);
    std::string text = formatText(format, args);
    va_end(args);
    collect(text);
}

#define TALP_MSG_WRAPPED(name, pattern)               \
    void name(const char* format, ...) {              \
        if (!format || !*format) return;              \
        va_list args;                                 \
        va_start(args, format);                       \
        std::string text = formatText(format, args);  \
        va_end(args);                                 \
        output(st().mode, wrap(pattern, text));       \
    }                                                 \
    void name##M(int mode, const char* format, ...) { \
        if (!format || !*format) return;              \
        va_list args;                                 \
        va_start(args, format);                       \
        std::string text = formatText(format, args);  \
        va_end(args);                                 \
        if (mode < 0)                                 \
            output(st().mode, wrap(pattern, text));   \
        else                                          \
            outputInMode(mode, wrap(pattern, text));  \
    }

TALP_MSG_WRAPPED(MsgFehler, "^bFEHLER: %s!")
TALP_MSG_WRAPPED(MsgWarnung, "^bWARNUNG: %s!")
TALP_MSG_WRAPPED(MsgHinweis, "^bHINWEIS: %s.")

#undef TALP_MSG_WRAPPED

void MsgText(const char* text) {
    if (!text || !*text) return;
    output(st().mode, cut(text));
}

void MsgSetMode(int mode) {
    MsgState& s = st();
    s.mode = mode;
    if (mode == kMsgZeichnen) {
        s.drawX = 15;
        s.drawY = 20;
    }
}

int MsgGetMode() { return st().mode; }

// ---------------------------------------------------------------------------------------------
// Buffers.

int MsgBuffer_Open() {
    MsgState& s = st();
    for (int n = 0; n < kMsgPufferAnzahl; ++n) {
        MsgPuffer& b = s.buffers[n];
        if (b.open) continue;
        b = MsgPuffer();
        b.open = true;
        s.current = n;
        return n;
    }
    return -1;
}

int MsgBuffer_Select(int n) {
    if (!validIndex(n)) return 2;
    MsgState& s = st();
    if (!s.buffers[n].open) return 1;
    s.current = n;
    return 0;
}

int MsgBuffer_SetTitle(int n, const char* text) {
    if (!validIndex(n)) return 2;
    MsgPuffer& b = st().buffers[n];
    if (!b.open) return 1;
    b.title = text ? text : "";
    if (b.title.size() > static_cast<std::size_t>(kMsgTitelMax)) b.title.resize(kMsgTitelMax);
    return 0;
}

int MsgBuffer_Count(int n) {
    if (!validIndex(n)) return 0;
    const MsgPuffer& b = st().buffers[n];
    return b.open ? static_cast<int>(b.lines.size()) : 0;
}

int MsgBuffer_CountCurrent() { return MsgBuffer_Count(st().current); }

void MsgBuffer_SetSymbol(int n, int symbol) {
    if (!validIndex(n)) return;
    st().buffers[n].symbol = symbol;
}

void MsgBuffer_Close(int n) {
    if (!validIndex(n)) return;
    MsgPuffer& b = st().buffers[n];
    if (!b.open) return;
    b = MsgPuffer();
}

int MsgBuffer_Current() { return st().current; }

int MsgBuffer_IsOpen(int n) { return validIndex(n) && st().buffers[n].open ? 1 : 0; }

const char* MsgBuffer_Title(int n) {
    if (!MsgBuffer_IsOpen(n)) return "";
    return st().buffers[n].title.c_str();
}

int MsgBuffer_Symbol(int n) {
    if (!MsgBuffer_IsOpen(n)) return -1;
    return st().buffers[n].symbol;
}

const char* MsgBuffer_Line(int n, int i) {
    if (!MsgBuffer_IsOpen(n)) return nullptr;
    const MsgPuffer& b = st().buffers[n];
    if (i < 0 || i >= static_cast<int>(b.lines.size())) return nullptr;
    return b.lines[static_cast<std::size_t>(i)].c_str();
}

// ---------------------------------------------------------------------------------------------
// Drawing of mode 4.

void MsgSetZeichneZeile(MsgZeichneZeileFn fn) { st().drawer = fn; }

void MsgGetDrawPosition(int* x, int* y) {
    if (x) *x = st().drawX;
    if (y) *y = st().drawY;
}

void MsgSetDrawPosition(int x, int y) {
    st().drawX = x;
    st().drawY = y;
}

// ---------------------------------------------------------------------------------------------
// Error boxes and fatal texts.

namespace {

int errorBox(const char* text, int code) {
    Init_Message();
    Fill_Message(text);
    Draw_Message();
    return code;
}

}  // namespace

int MsgLesefehler() { return errorBox("Lesefehler !!!", 101); }
int MsgSchreibfehler() { return errorBox("Schreibfehler !!!", 102); }
int MsgDatenfehler() { return errorBox("Datenfehler !!!", 103); }

void MsgFatal(const char* text) {
    // The layer has no screen of its own: a fatal text always goes to standard error, whatever
    // the output mode, so that it is never lost in a buffer nobody shows.
    std::fprintf(stderr, "%s\n", MsgSkipFormatPairs(text ? text : ""));
    std::fflush(stderr);
}

void MsgInit() {
    SetSpeicherFehlerMelder(MsgFatal);
    SetBasisMeldung(basisMeldung);
}

void MsgResetState() {
    MsgZeichneZeileFn drawer = st().drawer;
    st() = MsgState();
    st().drawer = drawer;
    MsgInit();
}

TALP_MODULE_RESET(Dialog, "dialog/imsg", MsgResetState)
