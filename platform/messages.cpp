// Message boxes: drawn as modal boxes in the middle of the screen and answered by events.  In the
// window a box waits for the user (a click on a button, Enter, Esc or a button's letter).  In a
// scripted run a box the events do not answer takes the answer that writes nothing (no; yes only
// for the question of the close handler, which leaves without saving) and writes its text to
// standard error.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/cp850.h"
#include "platform/frage.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/window.h"

namespace {

struct Messages {
    std::string title;
    std::vector<std::string> lines;
    int symbol = 0;
    bool showing = false;
    std::vector<scripted::ShownMessage> log;
    struct Box {
        int x1, y1, x2, y2;
        // The screen under the box: the part of it on the screen (ux1..uy2), packed.
        int ux1, uy1, ux2, uy2;
        std::vector<std::uint8_t> under;
        int yes[4];  // buttons (screen rectangles); yes doubles as OK
        int no[4];
    } box{};
};

Messages& M() {
    static Messages m;
    return m;
}

constexpr int kFont = 4096;

void drawBox(bool question, bool buttons) {
    layer::DrawGuard g(layer::drawLock());
    layer::FullView full;
    Messages& m = M();
    const int lh = layer::fontHeight(kFont) + 2;
    int w = layer::textWidth(m.title, 0x11000) + 40;
    for (const std::string& l : m.lines) w = std::max(w, layer::textWidth(l, kFont) + 40);
    w = std::clamp(w, 200, NPIXEL_X - 20);
    const int h = std::min(NPIXEL_Y - 20, 30 + static_cast<int>(m.lines.size()) * lh + (buttons ? 45 : 15));
    auto& b = m.box;
    b.x1 = (NPIXEL_X - w) / 2;
    b.y1 = (NPIXEL_Y - h) / 2;
    b.x2 = b.x1 + w - 1;
    b.y2 = b.y1 + h - 1;
    b.under.clear();
    b.ux1 = b.x1;
    b.uy1 = b.y1;
    b.ux2 = b.x2;
    b.uy2 = b.y2;
    if (layer::clipToScreen(&b.ux1, &b.uy1, &b.ux2, &b.uy2)) b.under = layer::packOut(b.ux1, b.uy1, b.ux2, b.uy2);
    layer::fillRect(b.x1, b.y1, b.x2, b.y2, -1);
    layer::frameRect(b.x1, b.y1, b.x2, b.y2, -3);
    layer::fillRect(b.x1 + 2, b.y1 + 2, b.x2 - 2, b.y1 + 19, -8);
    layer::drawText(b.x1 + 6, b.y1 + 4 + layer::fontAscent(0x11000), m.title.empty() ? "Meldung" : m.title, -10,
                    0x11000);
    int y = b.y1 + 28;
    for (const std::string& l : m.lines) {
        layer::drawText(b.x1 + 20, y + layer::fontAscent(kFont), l, -9, kFont);
        y += lh;
    }
    const int by = b.y2 - 32;
    auto button = [&](int* r, int x, const char* text) {
        r[0] = x;
        r[1] = by;
        r[2] = x + 59;
        r[3] = by + 23;
        layer::fillRect(r[0], r[1], r[2], r[3], BUTTON_CI);
        layer::frameRect(r[0], r[1], r[2], r[3], -3);
        const int tw = layer::textWidth(text, kFont);
        layer::drawText(r[0] + (60 - tw) / 2, r[1] + 5 + layer::fontAscent(kFont), text, -5, kFont);
    };
    b.yes[0] = b.no[0] = -1;
    if (buttons) {
        const int cx = (b.x1 + b.x2) / 2;
        if (question) {
            button(b.yes, cx - 70, "Ja");
            button(b.no, cx + 10, "Nein");
        } else {
            button(b.yes, cx - 30, "OK");
        }
    }
}

void removeBox() {
    layer::DrawGuard g(layer::drawLock());
    const auto& b = M().box;
    if (!b.under.empty()) layer::unpackIn(b.ux1, b.uy1, b.ux2, b.uy2, b.under);
}

bool within(const int* r, int x, int y) { return r[0] >= 0 && x >= r[0] && x <= r[2] && y >= r[1] && y <= r[3]; }

// The answer of a key in a box: 1 yes/OK, 0 no, -1 a key the box does not take.  Enter takes the
// first button, Esc the last (no; OK for a message), and the buttons' first letters their button.
int keyAnswer(bool question, int key) {
    if (key == KEY_ENTER) return 1;
    if (key == KEY_ESC) return question ? 0 : 1;
    const int c = key >= 0 && key < 0x80 ? std::tolower(key) : 0;
    if (question && c == 'j') return 1;
    if (question && c == 'n') return 0;
    if (!question && c == 'o') return 1;
    return -1;
}

// The button under a screen point: 1 yes/OK, 0 no, -1 none.
int buttonAt(bool question, int x, int y) {
    const auto& b = M().box;
    if (within(b.yes, x, y)) return 1;
    if (question && within(b.no, x, y)) return 0;
    return -1;
}

// In the window the box waits until the user answers it: a button is chosen by pressing and
// releasing the mouse on it; ticks, other keys and clicks beside the buttons change nothing.  A
// close request of the window counts as Esc, except in the question that a close request asks.
int answerInWindow(bool question) {
    using K = scripted::EventKind;
    int pressed = -1;
    for (;;) {
        scripted::Event ev;
        if (!layer::take(&ev)) return question ? 0 : 1;
        switch (ev.kind) {
        case K::Answer:
            return question ? (ev.value == 1 ? 1 : 0) : 1;
        case K::Key:
            if (const int a = keyAnswer(question, ev.value); a >= 0) return a;
            break;
        case K::Text:
            if (!ev.text.empty())
                if (const int a = keyAnswer(question, static_cast<unsigned char>(ev.text[0])); a >= 0) return a;
            break;
        case K::Close:
            // The question of the close request is what the close asks: it waits for its answer.
            if (layer::inCloseRequest()) break;
            return question ? 0 : 1;
        case K::Press:
            layer::applyMouse(ev);
            pressed = buttonAt(question, ev.x, ev.y);
            break;
        case K::Release: {
            layer::applyMouse(ev);
            const int at = buttonAt(question, ev.x, ev.y);
            if (at >= 0 && at == pressed) return at;
            pressed = -1;
            break;
        }
        case K::Click:
            layer::applyMouse(ev);
            if (const int at = buttonAt(question, ev.x, ev.y); at >= 0) return at;
            break;
        case K::Move:
            layer::applyMouse(ev);
            break;
        default:
            break;  // ticks, sheet results and drags wait for the sheet
        }
    }
}

// Waits for the answer; *scripted tells whether an event (or the window's user) gave it.
int answer(bool question, int fallback, bool* scriptedAnswer) {
    using K = scripted::EventKind;
    *scriptedAnswer = false;
    if (window::isOpen()) {
        *scriptedAnswer = true;
        return answerInWindow(question);
    }
    for (;;) {
        const scripted::Event* front = layer::peek();
        if (!front) return fallback;
        scripted::Event ev = *front;
        switch (ev.kind) {
        case K::Answer:
            layer::take(&ev);
            *scriptedAnswer = true;
            return question ? (ev.value == 1 ? 1 : 0) : 1;
        case K::Key: {
            const int a = keyAnswer(question, ev.value);
            if (a < 0) return fallback;
            layer::take(&ev);
            *scriptedAnswer = true;
            return a;
        }
        case K::Click: {
            const auto& b = M().box;
            if (ev.x < b.x1 || ev.x > b.x2 || ev.y < b.y1 || ev.y > b.y2) return fallback;
            layer::take(&ev);
            layer::applyMouse(ev);
            if (const int at = buttonAt(question, ev.x, ev.y); at >= 0) {
                *scriptedAnswer = true;
                return at;
            }
            continue;  // a click on the box itself
        }
        case K::Move:
            layer::take(&ev);
            layer::applyMouse(ev);
            continue;
        default:
            return fallback;
        }
    }
}

// TALP_VERBOSE set (and not "0"): every box goes to standard error with its answer, also those the
// script answered.
bool verbose() {
    const std::optional<std::string>& v = talp::laufKonfiguration().gespraechig;
    return talp::LaufKonfiguration::belegt(v) && *v != "0";
}

void toStderr(const scripted::ShownMessage& msg, const char* result) {
    std::fflush(stdout);
    // The texts are code page 850; the terminal reads UTF-8.
    std::string t = "talp: " + msg.title + (msg.title.empty() ? "" : ": ");
    for (std::size_t i = 0; i < msg.lines.size(); ++i) t += (i ? " / " : "") + msg.lines[i];
    t += std::string(" -> ") + result + "\n";
    std::fputs(cp850::toUtf8(t).c_str(), stderr);
    std::fflush(stderr);
}

// A box that nobody sees and nothing answers: a batch run that nobody looks at (see
// scripted::setPicturesPainted), no window, no event queued that could answer it (a dry script
// queues none again).  It takes its fallback answer as a drawn box does, and is not drawn: the
// screen would be put back as it was at once, and nothing reads it.
bool unseenAndUnanswered() { return !window::isOpen() && !layer::picturesPainted() && !M().showing && !layer::peek(); }

int run(const char* kind, bool question, int fallback) {
    Messages& m = M();
    const bool drawn = !unseenAndUnanswered();
    if (drawn) drawBox(question, true);
    bool byScript = false;
    const int result = answer(question, fallback, &byScript);
    if (drawn) removeBox();
    scripted::ShownMessage shown{kind, m.title, m.lines, result, byScript};
    // Without a window the close request comes from the script (its "close" or its end), and so
    // does the answer its question takes when nothing follows: the script's own answer, which a
    // successful run does not echo.
    const bool scriptsEnd = question && layer::inCloseRequest() && !window::isOpen();
    if ((!byScript && !scriptsEnd) || verbose()) toStderr(shown, question ? (result ? "Ja" : "Nein") : "OK");
    m.log.push_back(std::move(shown));
    return result;
}

void splitInto(const char* text, std::vector<std::string>* lines) {
    lines->clear();
    if (!text) return;
    std::string cur;
    for (const char* p = text; *p; ++p) {
        if (*p == '\n') {
            lines->push_back(cur);
            cur.clear();
        } else {
            cur.push_back(*p);
        }
    }
    if (!cur.empty() || lines->empty()) lines->push_back(cur);
}

}  // namespace

namespace layer {

void resetMessages() {
    DrawGuard g(drawLock());
    M() = Messages{};
}

void recordMessage(const scripted::ShownMessage& message) { M().log.push_back(message); }

int showBox(const char* kind, const std::string& title, const std::vector<std::string>& lines, bool quiet) {
    Messages& m = M();
    const std::string keptTitle = m.title;
    const std::vector<std::string> keptLines = m.lines;
    m.title = title;
    m.lines = lines;
    const bool drawn = !unseenAndUnanswered();
    if (drawn) drawBox(false, true);
    bool byScript = false;
    const int result = answer(false, 1, &byScript);
    if (drawn) removeBox();
    scripted::ShownMessage shown{kind, m.title, m.lines, result, byScript};
    if (!quiet && (!byScript || verbose())) toStderr(shown, "OK");
    m.log.push_back(std::move(shown));
    m.title = keptTitle;
    m.lines = keptLines;
    return result;
}

}  // namespace layer

const std::vector<scripted::ShownMessage>& scripted::messages() { return M().log; }

void Init_Message(const char* title) {
    Messages& m = M();
    m.title = title ? title : "";
    m.lines.clear();
    m.symbol = 0;
}

void Fill_Message(const char* line) {
    std::vector<std::string> parts;
    splitInto(line, &parts);
    for (std::string& p : parts) M().lines.push_back(std::move(p));
}

void Set_Message_Symbol(int symbol, int, int, int) { M().symbol = symbol; }
void Set_Message_Title(const char* title) { M().title = title ? title : ""; }

int Draw_Message() { return run("message", false, 1); }

void Show_Message() {
    Messages& m = M();
    if (m.showing) removeBox();
    drawBox(false, false);
    m.showing = true;
    m.log.push_back(scripted::ShownMessage{"show", m.title, m.lines, 0, false});
}

void Quit_Message() {
    Messages& m = M();
    if (!m.showing) return;
    removeBox();
    m.showing = false;
}

int Answer_is_Yes(int) {
    // The close handler's question takes "yes" (leave without saving) when nobody answers it.
    return run("question", true, layer::inCloseRequest() ? 1 : 0);
}

int Answer_is_Yes_Explicitly(const std::optional<std::string>& vorgabe) {
    if (window::isOpen()) return run("question", true, 0);
    Messages& m = M();
    const scripted::Event* front = layer::peek();
    int result = -1;
    bool byScript = false;
    if (front && front->kind == scripted::EventKind::Answer) {
        scripted::Event ev;
        layer::take(&ev);
        result = ev.value == 1 ? 1 : 0;
        byScript = true;
    } else if (talp::LaufKonfiguration::belegt(vorgabe)) {
        std::string w(*vorgabe);
        for (char& c : w) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (w == "ja" || w == "yes" || w == "1") result = 1;
        if (w == "nein" || w == "no" || w == "0") result = 0;
    }
    scripted::ShownMessage shown{"question", m.title, m.lines, result < 0 ? 0 : result, byScript};
    if ((result >= 0 && !byScript) || verbose()) toStderr(shown, result < 0 ? "keine Antwort" : result ? "Ja" : "Nein");
    m.log.push_back(std::move(shown));
    return result;
}

void PrintMessage(const char* text) {
    std::vector<std::string> lines;
    splitInto(text, &lines);
    layer::showBox("print", "Meldung", lines, false);
}
