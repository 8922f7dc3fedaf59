// Property sheets: the sheet stack, the elements, their plain look, and the event handling of
// Edit_Prop_Sheet and Quick_Check_Prop_Sheet on the scripted event source.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/laufkonfig.h"
#include "platform/layer.h"
#include "platform/tasten.h"
#include "platform/window.h"

namespace {

enum class Kind {
    Button,
    Help,
    Copy,
    Logical,
    Alternativ,
    Register,
    Member,
    Escape,
    Scroll,
    VSlider,
    HSlider,
    Float,
    Text,
    Stringlist,
    Table,
    Column
};

struct Element {
    int handle = 0;
    int sheet = 0;
    Kind kind = Kind::Button;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // relative to the sheet's top-left corner
    int code = 0;
    int activity = 1;
    int actionState = 1;
    // buttons
    int symbol = 0;
    int rasterW = 0, rasterH = 0, rasterBpr = 0;
    std::vector<unsigned char> rasterBits;
    std::vector<std::uint8_t> snapped;  // face taken from the screen
    std::string text, comment, helpKey;
    std::string fieldName, fieldRow;  // fields: the name messages give the field, and its table row
    int textCI = -5, backCI = -7;
    bool framed = true;
    int layout = 0;
    // logical / alternative
    int* cell = nullptr;
    int group = 0, choice = 0;
    // register
    int owner = 0;  // register of a member, area of a slider, table of a column
    int tabBottom = 0;
    int selected = 0;
    // scroll areas and sliders
    PS_SCROLL_DRAW_FCT draw = nullptr;
    void* user = nullptr;
    int scrollX = 0, scrollY = 0, contentW = 0, contentH = 0;
    int frameFlag = 1;
    PS_SLIDER_FCT sliderFct = nullptr;
    PS_AREA_KEY_FCT keyFct = nullptr;  // scroll areas: the keyboard among their own controls
    void* keyUser = nullptr;
    double speed = 1;
    bool mouseMoveEvent = false;
    // escape areas that show a view of their own (tree views)
    layer::EscapeDrawFct escapeDraw = nullptr;
    void* escapeUser = nullptr;
    // fields
    double* dvalue = nullptr;
    std::string format;
    bool ranged = false;
    double minV = 0, maxV = 0, step = 0;
    int fieldCI = -11;
    int inactiveTextCI = -15;  // table columns: the values' colour while the column is inactive
    char* buffer = nullptr;
    int bufferLen = 0;
    std::string* str = nullptr;
    int visible = 0;
    // string lists
    std::vector<std::pair<std::string, int>> entries;
    int* selection = nullptr;
    int lines = 0, top = 0;
    // The selection the user scrolled the view away from (the wheel, the scroll bar): while it
    // stays, the view stays where the user put it.
    int viewFor = -1;
    // tables and columns
    int rows = 0;
    int cellRow = 0;  // a table's current row: the row of its cell that takes typed text
    std::vector<double> values;
    bool countColumn = false;
    int width = 0;
    std::vector<int> columns;
};

struct Decoration {
    int kind = 0;  // 1 area, 2 line, 3 text, 4 box, 5 screen text, 6 picture kept over the elements
    int style = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string text;
    int font = 4096;
    int ci = -6;
    int r = -1, g = -1, b = -1;  // kind 6: the transparent ground
    // A caption connected to a button (kind 3): drawn with the sheet, greyed when the button is
    // and not at all while the button is hidden; greying the button or making it usable again
    // writes it anew in its colour.
    int owner = 0;
};

// The screen under a sheet: the part of its rectangle that lies on the screen (pixels off the
// screen are never drawn, so there is nothing to restore there), packed row by row.
struct SavedScreen {
    int x1 = 0, y1 = 0, x2 = -1, y2 = -1;
    std::vector<std::uint8_t> packed;
};

struct Sheet {
    int handle = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool frame = true;
    std::string title;
    std::vector<int> elements;
    std::vector<Decoration> decorations;
    bool active = false;
    int okCode = 0, breakCode = 0, moveCode = 0, keyBreakCode = 0, clickOutsideCode = 0;
    int* dispX = nullptr;
    int* dispY = nullptr;
    int dx = 0, dy = 0;
    int focus = 0;
    int hover = 0;
    int lastRegister = 0;
    int lastTable = 0;
    int pressedEscape = 0;  // escape area that fired on the press; its release fires nothing
    // What the last press on the sheet landed on (see pressTarget); a release fires only what
    // its press landed on too.
    bool pressSeen = false;
    int pressTarget = 0;
    MENUE* menu = nullptr;  // the menu the sheet offers while it waits
    // The drop-down of a one-line list, while it is open: the list, its first entry shown, the
    // entry the keys moved to, and the screen under it.
    int dropList = 0, dropFirst = 0, dropHot = 0;
    SavedScreen dropUnder;
    // The list whose scroll bar's thumb the left button holds, and where on the thumb it was taken;
    // the slider of a scrollable area it holds.
    int thumbList = 0, thumbGrab = 0;
    int sliderHeld = 0;
    int dropThumb = 0;  // the drop-down's thumb held: 1 + where on it it was taken
    SavedScreen under;
    bool uncovered = false;   // a sheet above it closed, and no mouse event came since
    bool mouseMoved = false;  // the mouse moved while a loop of the program took its events
};

struct Sheets {
    std::vector<Sheet> stack;
    std::map<int, Element> elements;
    int nextElement = 1;
    int nextSheet = 1;
    bool noFrameNext = false;
    int baseX1 = 0, baseY1 = 0, baseX2 = -1, baseY2 = -1;
    bool floatAuto = false;
    bool markNext = false;
    int shortEditScroll = 0;
    bool dropRelease = false;       // the release of a press that a refused entry swallowed
    bool editEndedByTab = false;    // the last edit of a line was taken with Tab (or Shift-Tab)
    bool editBackward = false;      // ... with Shift-Tab: the edit goes on in the field before
    int lastEditKey = 0;            // the key that ended the last edit of a line (0: none)
    std::string editName, editRow;  // the name of the field of the next in-place edit, its row
    bool enterKeyEnded = false;     // ... was the Enter key itself (not a scripted text taken whole)
    // Enter ended an edit of this sheet and its value was taken: the sheet's next wait confirms
    // it, as its tick button would, unless a message box was shown meanwhile (the count of boxes
    // when Enter came).
    int confirmSheet = 0;
    std::size_t confirmBoxes = 0;
    // The hover text of the button under the resting mouse: the button, the idle ticks the mouse
    // rested on it, and the screen under the text while it is shown.
    struct Tip {
        int element = 0;
        int rest = 0;
        SavedScreen under;
        bool shown = false;
    } tip;
};

Sheets& P() {
    static Sheets s;
    return s;
}

using Guard = layer::DrawGuard;

Sheet* current() { return P().stack.empty() ? nullptr : &P().stack.back(); }

Sheet* sheetOf(const Element& e) {
    for (Sheet& s : P().stack)
        if (s.handle == e.sheet) return &s;
    return nullptr;
}

Element* find(int handle) {
    auto it = P().elements.find(handle);
    return it == P().elements.end() ? nullptr : &it->second;
}

Element& add(Kind kind, int x1, int y1, int x2, int y2) {
    Sheets& p = P();
    Element e;
    e.handle = p.nextElement++;
    e.kind = kind;
    e.x1 = std::min(x1, x2);
    e.y1 = std::min(y1, y2);
    e.x2 = std::max(x1, x2);
    e.y2 = std::max(y1, y2);
    if (Sheet* s = current()) {
        e.sheet = s->handle;
        s->elements.push_back(e.handle);
    }
    return p.elements.emplace(e.handle, std::move(e)).first->second;
}

// Screen rectangle of an element.
void absolute(const Element& e, int* x1, int* y1, int* x2, int* y2) {
    const Sheet* s = sheetOf(e);
    const int ox = s ? s->x1 : 0, oy = s ? s->y1 : 0;
    *x1 = ox + e.x1;
    *y1 = oy + e.y1;
    *x2 = ox + e.x2;
    *y2 = oy + e.y2;
}

int charWidth() { return layer::textWidth("0", 4096); }

// Width in characters of a printf format ("%8.2f" → 8); fallback 6.
int formatWidth(const std::string& format) {
    const std::size_t p = format.find('%');
    if (p == std::string::npos) return 6;
    std::size_t i = p + 1;
    while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
    int w = 0;
    while (i < format.size() && format[i] >= '0' && format[i] <= '9') w = w * 10 + (format[i++] - '0');
    return w > 0 ? std::min(w, 60) : 6;
}

// A format with exactly one conversion of a double (f, e, g); anything else is replaced by "%g",
// so that a format can never read an argument it was not given.
bool doubleFormat(const std::string& f) {
    int conversions = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (i + 1 < f.size() && f[i + 1] == '%') {
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        while (j < f.size() && std::strchr("-+ #0123456789.l", f[j])) ++j;
        if (j >= f.size() || !std::strchr("feEgG", f[j])) return false;
        ++conversions;
        i = j;
    }
    return conversions == 1;
}

std::string formatValue(const std::string& format, double v) {
    char buf[512];
    const std::string f = doubleFormat(format) ? format : "%g";
    std::snprintf(buf, sizeof buf, f.c_str(), v);
    return buf;
}

// The action state of a button is stored only: the callers switch it off on ordinary buttons.
bool usable(const Element& e) { return e.activity == 1; }

bool shown(const Element& e) {
    if (e.activity == 0) return false;
    if (e.kind == Kind::Column) {
        const Element* t = find(e.owner);
        return !t || t->activity != 0;
    }
    return true;
}

// ----- drawing

void bevel(int x1, int y1, int x2, int y2, bool raised) {
    layer::line(x1, y1, x2, y1, raised ? -2 : -3);
    layer::line(x1, y1, x1, y2, raised ? -2 : -3);
    layer::line(x1, y2, x2, y2, raised ? -3 : -2);
    layer::line(x2, y1, x2, y2, raised ? -3 : -2);
}

void textAt(int x, int yTop, const std::string& text, int ci, int font = 4096) {
    layer::drawText(x, yTop + layer::fontAscent(font), text, ci, font);
}

void centredText(int x1, int y1, int x2, int y2, const std::string& text, int ci, int font = 4096) {
    const int w = layer::textWidth(text, font), h = layer::fontHeight(font);
    textAt(x1 + (x2 - x1 + 1 - w) / 2, y1 + (y2 - y1 + 1 - h) / 2, text, ci, font);
}

void drawSymbol(int symbol, int x1, int y1, int x2, int y2, int ci) {
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    switch (symbol) {
    case 1:  // OK: a tick
        for (int d = 0; d < 2; ++d) {
            layer::line(cx - 6, cy + d, cx - 2, cy + 4 + d, ci);
            layer::line(cx - 2, cy + 4 + d, cx + 6, cy - 4 + d, ci);
        }
        break;
    case 2:  // break: a cross
        for (int d = 0; d < 2; ++d) {
            layer::line(cx - 5 + d, cy - 5, cx + 5 + d, cy + 5, ci);
            layer::line(cx + 5 + d, cy - 5, cx - 5 + d, cy + 5, ci);
        }
        break;
    case 3:  // more: three dots
        for (int k = -1; k <= 1; ++k) layer::fillRect(cx + 5 * k - 1, cy - 1, cx + 5 * k + 1, cy + 1, ci);
        break;
    case 4:
        centredText(x1, y1, x2, y2, "Ja", ci);
        break;
    case 5:
        centredText(x1, y1, x2, y2, "Nein", ci);
        break;
    default:
        break;
    }
}

// First entry shown by a string list: its scroll position, moved so that the selected entry is
// in view (a one-line list shows the selection itself).
int firstShown(const Element& e) {
    const int n = static_cast<int>(e.entries.size());
    int top = std::clamp(e.top, 0, std::max(0, n - e.lines));
    if (!e.selection) return top;
    const int sel = *e.selection;
    if (sel < 0 || sel >= n || (e.lines > 1 && sel == e.viewFor)) return top;
    if (sel < top) top = sel;
    if (sel >= top + e.lines) top = sel - e.lines + 1;
    return top;
}

void drawElement(const Element& e);

// A box of list rows: the entries from first on, rows of them, with a scroll bar at its right edge
// when they do not all fit.
struct ListBox {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rows = 1, first = 0, n = 0;
    bool bar() const { return n > rows; }
};
constexpr int kBarW = 13;  // width of a list's scroll bar and of its arrow buttons

int rowHeight() { return std::max(1, layer::fontHeight(4096)); }

// The thumb of a list's scroll bar: its top and bottom; false when the track has no room for it.
bool thumbOf(const ListBox& b, int* t1, int* t2) {
    const int track1 = b.y1 + kBarW + 1, track2 = b.y2 - kBarW - 1, len = track2 - track1 + 1;
    if (len < 2) return false;
    const int thumb = std::clamp(len * b.rows / std::max(1, b.n), std::min(len, 6), len);
    const int range = std::max(1, b.n - b.rows);
    *t1 = track1 + (len - thumb) * std::clamp(b.first, 0, range) / range;
    *t2 = *t1 + thumb - 1;
    return true;
}

void arrow(int x1, int y1, int x2, int y2, bool up, int ci) {
    layer::fillRect(x1, y1, x2, y2, BUTTON_CI);
    bevel(x1, y1, x2, y2, true);
    const int cx = (x1 + x2) / 2, cy = (y1 + y2) / 2;
    for (int k = 0; k < 4; ++k) {
        const int y = up ? cy - 2 + k : cy + 1 - k;
        layer::line(cx - k, y, cx + k, y, ci);
    }
}

// Draws the rows of a list box; hot is the entry shown chosen.
void drawListBox(const Element& e, const ListBox& b, int hot, bool grey) {
    layer::fillRect(b.x1, b.y1, b.x2, b.y2, -11);
    layer::frameRect(b.x1, b.y1, b.x2, b.y2, -3);
    const int lh = rowHeight(), right = b.bar() ? b.x2 - kBarW - 1 : b.x2 - 1;
    for (int row = 0; row < b.rows; ++row) {
        const int idx = b.first + row;
        if (idx < 0 || idx >= b.n) break;
        const int ry = b.y1 + 2 + row * lh;
        if (idx == hot) layer::fillRect(b.x1 + 1, ry, right, ry + lh - 1, -4);
        textAt(b.x1 + 3, ry, e.entries[static_cast<std::size_t>(idx)].first,
               grey ? -15 : e.entries[static_cast<std::size_t>(idx)].second);
    }
    if (!b.bar()) return;
    const int bx1 = b.x2 - kBarW, bx2 = b.x2 - 1, ci = grey ? -15 : BLACK_CI;
    layer::fillRect(bx1, b.y1 + 1, bx2, b.y2 - 1, -1);
    arrow(bx1, b.y1 + 1, bx2, b.y1 + kBarW, true, ci);
    arrow(bx1, b.y2 - kBarW, bx2, b.y2 - 1, false, ci);
    if (int t1, t2; thumbOf(b, &t1, &t2)) {
        layer::fillRect(bx1, t1, bx2, t2, BUTTON_CI);
        bevel(bx1, t1, bx2, t2, true);
    }
}

// What lies at (x, y) in a list box: an entry (0 on), or one of the parts of its scroll bar.
enum ListPart { kNowhere = -1, kArrowUp = -2, kArrowDown = -3, kPageUp = -4, kPageDown = -5 };
int listPartAt(const ListBox& b, int x, int y) {
    if (x < b.x1 || x > b.x2 || y < b.y1 || y > b.y2) return kNowhere;
    if (b.bar() && x >= b.x2 - kBarW) {
        if (y <= b.y1 + kBarW) return kArrowUp;
        if (y >= b.y2 - kBarW) return kArrowDown;
        int t1 = 0, t2 = 0;
        if (!thumbOf(b, &t1, &t2)) return kNowhere;
        return y < t1 ? kPageUp : y > t2 ? kPageDown : kNowhere;
    }
    const int idx = b.first + (y - b.y1 - 2) / rowHeight();
    return idx >= 0 && idx < b.n && y >= b.y1 + 2 ? idx : kNowhere;
}

// The first entry after a move of the scroll bar's part, within the list.
int scrolledFirst(const ListBox& b, int part) {
    const int d = part == kArrowUp ? -1 : part == kArrowDown ? 1 : part == kPageUp ? -b.rows : b.rows;
    return std::clamp(b.first + d, 0, std::max(0, b.n - b.rows));
}

void drawScroll(const Element& e) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    if (e.frameFlag) layer::frameRect(x1 - 1, y1 - 1, x2 + 1, y2 + 1, -3);
    if (!e.draw) return;
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    pxView(x1, y1, x2, y2);
    e.draw(e.handle, e.scrollX, e.scrollY, x1, y1, x2, y2, e.user);
    pxView(v[0], v[1], v[2], v[3]);
}

// The keyboard's focus: a dotted frame in ci.
void dottedFrame(int x1, int y1, int x2, int y2, int ci) {
    for (int x = x1; x <= x2; x += 2) {
        layer::plot(x, y1, ci);
        layer::plot(x, y2, ci);
    }
    for (int y = y1; y <= y2; y += 2) {
        layer::plot(x1, y, ci);
        layer::plot(x2, y, ci);
    }
}

bool hasFocus(const Element& e) {
    const Sheet* s = sheetOf(e);
    return s && s->focus == e.handle;
}

void drawElement(const Element& e) {
    if (!shown(e)) return;
    const bool grey = e.activity < 0;
    const int ink = grey ? -15 : -5;
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    switch (e.kind) {
    case Kind::Button:
    case Kind::Help:
    case Kind::Copy: {
        if (!e.snapped.empty()) {
            std::size_t i = 0;
            for (int y = y1; y <= y2; ++y)
                for (int x = x1; x <= x2; ++x) layer::plot(x, y, e.snapped[i++]);
        } else {
            layer::fillRect(x1, y1, x2, y2, e.kind == Kind::Button && !e.text.empty() ? e.backCI : BUTTON_CI);
        }
        if (e.framed) {
            layer::frameRect(x1, y1, x2, y2, -3);
            bevel(x1 + 1, y1 + 1, x2 - 1, y2 - 1, true);
        }
        if (e.kind == Kind::Help) {
            centredText(x1, y1, x2, y2, "?", ink, 0x11000);
        } else if (e.kind == Kind::Copy) {
            centredText(x1, y1, x2, y2, "C", ink);
        } else if (!e.text.empty()) {
            centredText(x1, y1, x2, y2, e.text, grey ? -15 : e.textCI);
        } else if (e.symbol) {
            drawSymbol(e.symbol, x1, y1, x2, y2, grey ? -15 : (e.symbol == 2 ? RED_CI : BLACK_CI));
        } else if (e.rasterBpr > 0 && e.snapped.empty()) {
            const int rx = x1 + (x2 - x1 + 1 - e.rasterW) / 2, ry = y1 + (y2 - y1 + 1 - e.rasterH) / 2;
            const int fg = pxQFgc();
            pxFgc(grey ? -15 : BLACK_CI);
            pxMask(rx, ry, rx + e.rasterW - 1, ry + e.rasterH - 1, e.rasterBits.data(), e.rasterBpr);
            pxFgc(fg);
        }
        if (hasFocus(e)) dottedFrame(x1 + 3, y1 + 3, x2 - 3, y2 - 3, BLACK_CI);
        break;
    }
    case Kind::Logical:
    case Kind::Alternativ: {
        const bool on = e.cell && (e.kind == Kind::Logical ? *e.cell != 0 : *e.cell == e.choice);
        if (e.symbol) {
            layer::fillRect(x1, y1, x2, y2, BUTTON_CI);
            layer::frameRect(x1, y1, x2, y2, -3);
            drawSymbol(on ? 4 : 5, x1, y1, x2, y2, grey ? -15 : BLACK_CI);
            if (hasFocus(e)) dottedFrame(x1 + 2, y1 + 2, x2 - 2, y2 - 2, BLACK_CI);
            break;
        }
        // The focus frames the caption (the box alone when there is none); it is wiped again in
        // the sheet's colour when the focus goes on.
        if (e.text.empty())
            dottedFrame(x1 - 2, y1 - 2, x1 + 14, y1 + 14, hasFocus(e) ? BLACK_CI : -1);
        else
            dottedFrame(x1 + 15, y1, x2, y2, hasFocus(e) ? BLACK_CI : -1);
        if (e.kind == Kind::Logical) {
            // An inactive box lies in the sheet's colour with a grey frame, so that it is not
            // taken for one that can be ticked.
            layer::fillRect(x1, y1, x1 + 12, y1 + 12, grey ? -1 : -11);
            layer::frameRect(x1, y1, x1 + 12, y1 + 12, grey ? -15 : -3);
            if (on) {
                layer::line(x1 + 3, y1 + 3, x1 + 9, y1 + 9, grey ? -15 : BLACK_CI);
                layer::line(x1 + 9, y1 + 3, x1 + 3, y1 + 9, grey ? -15 : BLACK_CI);
            }
        } else {
            // A radio button is round: a white disc with a dark ring, a dot when chosen.
            for (int dy = 0; dy <= 12; ++dy)
                for (int dx = 0; dx <= 12; ++dx) {
                    const int r2 = (dx - 6) * (dx - 6) + (dy - 6) * (dy - 6);
                    if (r2 > 42) continue;
                    const int ci = r2 > 28 ? -3 : (on && r2 <= 6) ? (grey ? -15 : BLACK_CI) : -11;
                    layer::plot(x1 + dx, y1 + dy, ci);
                }
        }
        if (!e.text.empty()) textAt(x1 + 17, y1, e.text, grey ? -15 : e.textCI);
        break;
    }
    case Kind::Register: {
        layer::frameRect(x1, e.tabBottom + (y1 - e.y1), x2, y2, -3);
        const Sheet* s = sheetOf(e);
        if (!s) break;
        for (int h : s->elements)
            if (const Element* m = find(h); m && m->kind == Kind::Member && m->owner == e.handle) drawElement(*m);
        break;
    }
    case Kind::Member: {
        const Element* r = find(e.owner);
        const bool sel = r && r->selected == e.handle;
        layer::fillRect(x1, y1, x2, y2, sel ? -1 : -4);
        layer::frameRect(x1, y1, x2, y2, -3);
        if (sel) layer::line(x1 + 1, y2, x2 - 1, y2, -1);
        if (!e.text.empty()) centredText(x1, y1, x2, y2, e.text, ink);
        if (hasFocus(e)) dottedFrame(x1 + 3, y1 + 3, x2 - 3, y2 - 3, BLACK_CI);
        break;
    }
    case Kind::Escape:
        if (e.escapeDraw) e.escapeDraw(e.escapeUser, x1, y1, x2, y2);
        break;
    case Kind::Scroll:
        drawScroll(e);
        break;
    case Kind::VSlider:
    case Kind::HSlider: {
        layer::fillRect(x1, y1, x2, y2, -2);
        layer::frameRect(x1, y1, x2, y2, -3);
        const Element* a = find(e.owner);
        if (!a) break;
        int ax1, ay1, ax2, ay2;
        absolute(*a, &ax1, &ay1, &ax2, &ay2);
        if (e.kind == Kind::VSlider) {
            const int view = ay2 - ay1 + 1, range = std::max(1, a->contentH - view);
            const int pos = y1 + (y2 - y1 - 10) * std::clamp(a->scrollY, 0, range) / range;
            layer::fillRect(x1 + 1, pos, x2 - 1, pos + 10, BUTTON_CI);
        } else {
            const int view = ax2 - ax1 + 1, range = std::max(1, a->contentW - view);
            const int pos = x1 + (x2 - x1 - 10) * std::clamp(a->scrollX, 0, range) / range;
            layer::fillRect(pos, y1 + 1, pos + 10, y2 - 1, BUTTON_CI);
        }
        break;
    }
    case Kind::Float:
    case Kind::Text: {
        layer::fillRect(x1, y1, x2, y2, grey ? -1 : e.fieldCI);
        layer::frameRect(x1, y1, x2, y2, -3);
        std::string shownText;
        if (e.kind == Kind::Float && e.dvalue)
            shownText = formatValue(e.format, *e.dvalue);
        else if (e.buffer)
            shownText = std::string(e.buffer, strnlen(e.buffer, static_cast<std::size_t>(std::max(e.bufferLen, 0))));
        else if (e.str)
            shownText = *e.str;
        if (static_cast<int>(shownText.size()) > e.visible && e.visible > 0)
            shownText.resize(static_cast<std::size_t>(e.visible));
        textAt(x1 + 3, y1 + 2, shownText, grey ? -15 : BLACK_CI);
        if (hasFocus(e)) layer::frameRect(x1 + 1, y1 + 1, x2 - 1, y2 - 1, -8);
        break;
    }
    case Kind::Stringlist: {
        const ListBox b{x1, y1, x2, y2, e.lines, firstShown(e), static_cast<int>(e.entries.size())};
        // A one-line list shows just its selection (its other entries are in its drop-down).
        ListBox shownBox = b;
        if (e.lines == 1) shownBox.n = std::min(shownBox.n, shownBox.first + 1);
        drawListBox(e, shownBox, e.selection ? *e.selection : -1, grey);
        if (e.lines == 1) arrow(x2 - kBarW, y1 + 1, x2 - 1, y2 - 1, false, grey ? -15 : BLACK_CI);
        if (hasFocus(e))
            dottedFrame(x1 + 1, y1 + 1, b.bar() || e.lines == 1 ? x2 - kBarW - 1 : x2 - 1, y2 - 1, BLACK_CI);
        break;
    }
    case Kind::Table:
        break;
    case Kind::Column: {
        const Element* t = find(e.owner);
        const int rowsShown = t ? t->lines : 0;
        const int lh = layer::fontHeight(4096) + 2;
        for (int row = 0; row < rowsShown; ++row) {
            const int ry = y1 + row * lh;
            layer::fillRect(x1, ry, x2, ry + lh - 1, e.countColumn ? -1 : (grey ? -1 : -11));
            layer::frameRect(x1, ry, x2, ry + lh - 1, -3);
            const int idx = (t ? t->top : 0) + row;
            std::string cellText;
            if (e.countColumn)
                cellText = std::to_string(idx + 1);
            else if (idx < static_cast<int>(e.values.size()))
                cellText = formatValue(e.format, e.values[static_cast<std::size_t>(idx)]);
            textAt(x1 + 2, ry + 1, cellText, grey ? e.inactiveTextCI : BLACK_CI);
            // The cell with the keyboard's focus: a frame inside it, as a field shows its focus.
            if (t && idx == t->cellRow && hasFocus(e)) layer::frameRect(x1 + 1, ry + 1, x2 - 1, ry + lh - 2, -8);
        }
        break;
    }
    }
}

// The colour of a caption connected to a button; 0 while the button is hidden.
int captionColour(const Decoration& d) {
    if (!d.owner) return d.ci;
    const Element* e = find(d.owner);
    if (!e || !shown(*e)) return 0;
    return e->activity < 0 ? -15 : d.ci;
}

// The screen rectangle of a connected caption.
void captionFrame(const Sheet& s, const Decoration& d, int* x1, int* y1, int* x2, int* y2) {
    *x1 = s.x1 + d.x1;
    *y1 = s.y1 + d.y1;
    *x2 = *x1 + layer::textWidth(d.text, d.font) - 1;
    *y2 = *y1 + layer::fontHeight(d.font) - 1;
}

void drawDecoration(const Sheet& s, const Decoration& d) {
    const int x1 = s.x1 + d.x1, y1 = s.y1 + d.y1, x2 = s.x1 + d.x2, y2 = s.y1 + d.y2;
    if (d.owner) {
        if (const int ci = captionColour(d)) textAt(x1, y1, d.text, ci, d.font);
        return;
    }
    switch (d.kind) {
    case 1:
        layer::fillRect(x1, y1, x2, y2, -1);
        bevel(x1, y1, x2, y2, d.style != 2 && d.style != 4);
        break;
    case 2:
        layer::line(x1, y1, x2, y2, -3);
        layer::line(x1, y1 + 1, x2, y2 + 1, -2);
        break;
    case 3:
        textAt(x1, y1, d.text, d.ci, d.font);
        break;
    case 4:
        layer::frameRect(x1, y1, x2, y2, -3);
        break;
    case 5:
        layer::drawText(x1, y1, d.text, d.ci, d.font);
        break;
    default:
        break;
    }
}

// Screen texts drawn onto the sheet before it was shown (the captions of register members): they
// lie over the elements and are drawn again whenever the register is.
void drawScreenTexts(const Sheet& s) {
    for (const Decoration& d : s.decorations)
        if (d.kind == 6)
            pxDrawTransparentDIB(d.text.c_str(), s.x1 + d.x1, s.y1 + d.y1, s.x1 + d.x2, s.y1 + d.y2, 201, d.ci, d.r,
                                 d.g, d.b);
    for (const Decoration& d : s.decorations)
        if (d.kind == 5) drawDecoration(s, d);
}

// The close box in the title bar of a sheet that the window's close button ends.
bool closeBox(const Sheet& s, int* x1, int* y1, int* x2, int* y2) {
    if (!s.frame || s.title.empty() || !s.breakCode) return false;
    *x1 = s.x2 - 19;
    *y1 = s.y1 + 4;
    *x2 = s.x2 - 5;
    *y2 = s.y1 + 17;
    return true;
}

void drawSheet(Sheet& s) {
    Guard g(layer::drawLock());
    layer::FullView full;
    layer::fillRect(s.x1, s.y1, s.x2, s.y2, -1);
    if (s.frame) {
        layer::frameRect(s.x1, s.y1, s.x2, s.y2, -3);
        bevel(s.x1 + 1, s.y1 + 1, s.x2 - 1, s.y2 - 1, true);
        if (!s.title.empty()) {
            layer::fillRect(s.x1 + 2, s.y1 + 2, s.x2 - 2, s.y1 + 19, -8);
            textAt(s.x1 + 6, s.y1 + 4, s.title, -10, 0x11000);
        }
        int bx1, by1, bx2, by2;
        if (closeBox(s, &bx1, &by1, &bx2, &by2)) {
            layer::fillRect(bx1, by1, bx2, by2, BUTTON_CI);
            bevel(bx1, by1, bx2, by2, true);
            for (int d = 0; d < 2; ++d) {
                layer::line(bx1 + 4 + d, by1 + 4, bx2 - 4 + d, by2 - 4, BLACK_CI);
                layer::line(bx2 - 4 + d, by1 + 4, bx1 + 4 + d, by2 - 4, BLACK_CI);
            }
        }
    }
    for (const Decoration& d : s.decorations)
        if (d.kind != 5) drawDecoration(s, d);
    for (int h : s.elements)
        if (const Element* e = find(h); e && e->kind != Kind::Member) drawElement(*e);
    drawScreenTexts(s);
}

// Draws an element again where it stands.  A hidden element is not drawn and leaves its place
// alone (a field of another page lies under what this page drew there), except when it has just
// been hidden: then its place is cleared.
void redraw(const Element& e, bool hidden = false) {
    Sheet* s = sheetOf(e);
    if (!s || !s->active) return;
    Guard g(layer::drawLock());
    layer::FullView full;
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    if (e.kind != Kind::Escape && e.kind != Kind::Member && e.kind != Kind::Register && !shown(e)) {
        if (!hidden) return;
        layer::fillRect(x1, y1, x2, y2, -1);
    }
    if (e.kind == Kind::Member) {
        if (const Element* r = find(e.owner)) drawElement(*r);
        drawScreenTexts(*s);
        return;
    }
    drawElement(e);
    if (e.kind == Kind::Register) drawScreenTexts(*s);
}

// The captions connected to a button that stays shown but was greyed or made usable: written
// anew in their new colour over their own place, under the controls as when the whole sheet is
// drawn (a control over their place is drawn again).
void recolourCaptions(const Element& e) {
    Sheet* s = sheetOf(e);
    if (!s || !s->active) return;
    layer::FullView full;
    for (const Decoration& d : s->decorations) {
        if (d.owner != e.handle) continue;
        int cx1, cy1, cx2, cy2;
        captionFrame(*s, d, &cx1, &cy1, &cx2, &cy2);
        layer::fillRect(cx1, cy1, cx2, cy2, -1);
        drawDecoration(*s, d);
        for (int h : s->elements) {
            const Element* o = find(h);
            if (!o || o->handle == e.handle || !shown(*o) || o->kind == Kind::Scroll || o->kind == Kind::Escape ||
                o->kind == Kind::Register || o->kind == Kind::Member)
                continue;
            int ox1, oy1, ox2, oy2;
            absolute(*o, &ox1, &oy1, &ox2, &oy2);
            if (ox1 <= cx2 && ox2 >= cx1 && oy1 <= cy2 && oy2 >= cy1) drawElement(*o);
        }
    }
}

void saveUnder(Sheet& s) {
    s.under = SavedScreen{};
    int x1 = s.x1, y1 = s.y1, x2 = s.x2, y2 = s.y2;
    if (x2 < x1 || y2 < y1 || !layer::clipToScreen(&x1, &y1, &x2, &y2)) return;
    s.under = SavedScreen{x1, y1, x2, y2, layer::packOut(x1, y1, x2, y2)};
}

void restoreUnder(const Sheet& s) {
    if (s.under.x2 < s.under.x1 || s.under.y2 < s.under.y1) return;
    layer::unpackIn(s.under.x1, s.under.y1, s.under.x2, s.under.y2, s.under.packed);
}

// ----- event handling

// ----- editing a line of text in a field

// A number as the user types it in a value field: an optional sign, digits with one decimal
// separator (comma or point) and an optional exponent, blanks around; nothing else.
bool parseNumber(const std::string& text, double* value) {
    std::size_t i = 0, n = text.size();
    while (i < n && text[i] == ' ') ++i;
    while (n > i && text[n - 1] == ' ') --n;
    std::string t;
    std::size_t k = i;
    if (k < n && (text[k] == '+' || text[k] == '-')) t.push_back(text[k++]);
    int digits = 0;
    while (k < n && text[k] >= '0' && text[k] <= '9') t.push_back(text[k++]), ++digits;
    if (k < n && (text[k] == ',' || text[k] == '.')) {
        t.push_back('.');
        ++k;
        while (k < n && text[k] >= '0' && text[k] <= '9') t.push_back(text[k++]), ++digits;
    }
    if (digits == 0) return false;
    if (k < n && (text[k] == 'e' || text[k] == 'E')) {
        t.push_back('e');
        ++k;
        if (k < n && (text[k] == '+' || text[k] == '-')) t.push_back(text[k++]);
        int e = 0;
        while (k < n && text[k] >= '0' && text[k] <= '9') t.push_back(text[k++]), ++e;
        if (e == 0) return false;
    }
    if (k != n) return false;
    const double v = std::strtod(t.c_str(), nullptr);
    if (!std::isfinite(v)) return false;
    *value = v;
    return true;
}

// The label of a field: the nearest text that ends left of it on its row (blanks it ends with may
// reach into the field), else the nearest text just above it that overlaps it sideways; its colon
// or equals sign dropped.  A lone sign before the field ("=", "/") stands for the texts written
// close before it on the row: they are read together, an index joined to its symbol by "_"
// ("N_Naht / N_Ges.").  Empty when there is none.
std::string labelOf(int x1, int y1, int x2, int y2) {
    const auto& texts = layer::drawnTexts();
    auto trimmed = [](std::string t) {
        while (!t.empty() && (t.back() == ' ' || t.back() == ':' || t.back() == '=')) t.pop_back();
        while (!t.empty() && t.front() == ' ') t.erase(0, 1);
        return t;
    };
    auto onRow = [&](const layer::DrawnText& t) {
        const int mid = (t.y1 + t.y2) / 2;
        return mid >= y1 - 2 && mid <= y2 + 2;
    };
    auto endsBefore = [](const layer::DrawnText& t, int x) {
        std::size_t blanks = 0;
        while (blanks < t.text.size() && t.text[t.text.size() - 1 - blanks] == ' ') ++blanks;
        return t.x2 <= x + 1 + 5 * static_cast<int>(blanks);
    };
    const layer::DrawnText* left = nullptr;
    const layer::DrawnText* above = nullptr;
    for (auto it = texts.rbegin(); it != texts.rend(); ++it) {
        double dummy;
        if (parseNumber(it->text, &dummy)) continue;
        if (onRow(*it) && it->x1 < x1 && endsBefore(*it, x1) && x1 - it->x2 <= 300) {
            if (!left || it->x2 > left->x2) left = &*it;
        } else if (it->y2 < y1 + 2 && y1 - it->y2 <= 12 && it->x1 <= x2 && it->x2 >= x1) {
            if (!above || it->y2 > above->y2) above = &*it;
        }
    }
    const layer::DrawnText* best = left ? left : above;
    if (!best) return {};
    std::string t = trimmed(best->text);
    if (!t.empty() && t.find_first_not_of("/=:-+*") != std::string::npos) return t;
    if (best != left) return t;
    // The texts close before the sign, nearest first, until a gap.
    std::vector<const layer::DrawnText*> chain{left};
    for (bool more = true; more && chain.size() < 12;) {
        more = false;
        const layer::DrawnText* next = nullptr;
        for (const auto& c : texts)
            if (&c != chain.back() && onRow(c) && c.x1 < chain.back()->x1 && endsBefore(c, chain.back()->x1) &&
                chain.back()->x1 - c.x2 <= 10 && (!next || c.x2 > next->x2))
                next = &c;
        if (next) {
            chain.push_back(next);
            more = true;
        }
    }
    std::string joined;
    for (std::size_t k = chain.size(); k-- > 1;) {
        const layer::DrawnText* c = chain[k];
        const layer::DrawnText* before = k + 1 < chain.size() ? chain[k + 1] : nullptr;
        std::string wort = trimmed(c->text);
        if (wort.empty()) wort = c->text.substr(0, c->text.find_last_not_of(' ') + 1);
        if (joined.empty())
            joined = wort;
        else if (before && c->font == before->font + 2)
            joined += "_" + wort;
        else
            joined += " " + wort;
    }
    return joined.empty() ? t : trimmed(joined);
}

// Whether a value format shows whole numbers only ("%3.0f", "%d").
bool wholeNumberFormat(const std::string& f) {
    const std::size_t p = f.find('%');
    if (p == std::string::npos) return false;
    std::size_t j = p + 1;
    while (j < f.size() && std::strchr("-+ #0123456789", f[j])) ++j;
    if (j < f.size() && f[j] == '.') {
        std::size_t k = j + 1;
        int decimals = 0;
        while (k < f.size() && std::isdigit(static_cast<unsigned char>(f[k])))
            decimals = decimals * 10 + (f[k++] - '0');
        return decimals == 0 && k < f.size() && std::strchr("fF", f[k]);
    }
    return j < f.size() && (f[j] == 'd' || f[j] == 'i');
}

// Refuses a text that is no number: a message that names the field (by the name its program gave
// it, with its table row, else by the text beside it); the old value stays.  A field of whole
// numbers gives whole numbers as its example.
void refuseNumber(const std::string& text, int x1, int y1, int x2, int y2, bool whole = false,
                  const std::string& name = {}, const std::string& row = {}) {
    const std::string label = name.empty() ? labelOf(x1, y1, x2, y2) : name;
    std::vector<std::string> lines;
    if (label.empty())
        lines.push_back("FEHLER: In diesem Feld wird eine Zahl erwartet!");
    else if (!name.empty() && !row.empty())
        lines.push_back("FEHLER: Im Feld \"" + label + "\" der Zeile \"" + row + "\" wird eine Zahl erwartet!");
    else
        lines.push_back("FEHLER: Im Feld \"" + label + "\" wird eine Zahl erwartet!");
    lines.push_back("\"" + text +
                    (whole ? "\" ist keine Zahl (z.B. 25 oder -3)." : "\" ist keine Zahl (z.B. 2,5 oder -0.75)."));
    lines.push_back("Der bisherige Wert bleibt erhalten.");
    layer::showBox("message", "Eingabefehler", lines, false);
}

struct LineEdit {
    std::string text;
    std::size_t caret = 0;
    std::size_t selFrom = 0, selTo = 0;  // selected bytes [selFrom, selTo)
    std::size_t maxLen = 0;              // 0: no limit
    bool changed = false;
};

void drawEdit(int x1, int y1, int x2, int y2, const LineEdit& e) {
    Guard g(layer::drawLock());
    layer::FullView full;
    layer::fillRect(x1, y1, x2, y2, WHITE_CI);
    layer::frameRect(x1, y1, x2, y2, -3);
    const int h = layer::fontHeight(4096);
    const int ty = y1 + std::max(1, (y2 - y1 + 1 - h) / 2);
    // The text scrolls left so that the caret stays inside the box.
    const int room = std::max(4, x2 - x1 - 6);
    const int caretX = layer::textWidth(std::string_view(e.text).substr(0, e.caret), 4096);
    const int shift = std::max(0, caretX - room);
    const int tx = x1 + 3 - shift;
    const std::size_t a = std::min(e.selFrom, e.selTo), b = std::max(e.selFrom, e.selTo);
    const std::string_view all(e.text);
    int x = tx;
    auto part = [&](std::string_view t, bool selected) {
        const int w = layer::textWidth(t, 4096);
        if (selected && w > 0) layer::fillRect(std::max(x, x1 + 1), ty, std::min(x + w - 1, x2 - 1), ty + h - 1, -8);
        if (!t.empty() && x + w > x1 && x < x2) textAt(x, ty, std::string(t), selected ? -10 : BLACK_CI);
        x += w;
    };
    part(all.substr(0, a), false);
    part(all.substr(a, b - a), true);
    part(all.substr(b), false);
    const int cx = tx + caretX;
    if (cx > x1 && cx < x2) layer::line(cx, ty, cx, ty + h - 1, BLACK_CI);
    // What lies right of the box's text is blanked again (the scroll may have drawn there).
    layer::frameRect(x1, y1, x2, y2, -3);
}

void eraseSelection(LineEdit& e) {
    const std::size_t a = std::min(e.selFrom, e.selTo), b = std::max(e.selFrom, e.selTo);
    if (a == b) return;
    e.text.erase(a, b - a);
    e.caret = a;
    e.selFrom = e.selTo = a;
    e.changed = true;
}

// One key in the edit; false when the key is not an edit key.
bool editKey(LineEdit& e, int key) {
    const bool selection = e.selFrom != e.selTo;
    if (key == 8) {  // backspace
        if (selection)
            eraseSelection(e);
        else if (e.caret > 0) {
            e.text.erase(--e.caret, 1);
            e.changed = true;
        }
    } else if (key == KEY_DELETE) {
        if (selection)
            eraseSelection(e);
        else if (e.caret < e.text.size()) {
            e.text.erase(e.caret, 1);
            e.changed = true;
        }
    } else if (key == KEY_LEFT) {
        if (e.caret > 0 && !selection) --e.caret;
        if (selection) e.caret = std::min(e.selFrom, e.selTo);
    } else if (key == KEY_RIGHT) {
        if (e.caret < e.text.size() && !selection) ++e.caret;
        if (selection) e.caret = std::max(e.selFrom, e.selTo);
    } else if (key == 0x147) {
        e.caret = 0;
    } else if (key == 0x14F) {
        e.caret = e.text.size();
    } else if (key >= 0x20 && key < 0x100 && key != 0x7F) {
        eraseSelection(e);
        if (e.maxLen == 0 || e.text.size() < e.maxLen) {
            e.text.insert(e.caret++, 1, static_cast<char>(key));
            e.changed = true;
        }
    } else {
        return false;
    }
    e.selFrom = e.selTo = e.caret;
    return true;
}

enum class EditEnd { Commit, CommitByEvent, CommitByCursor, Cancel, Stop };

constexpr int kTab = KEY_TAB;
bool isTab(int key) { return key == kTab || key == KEY_BACKTAB; }

// Edits the text in a box on the screen until Enter, Tab or Shift-Tab (Commit), cursor up or down
// (CommitByCursor), Esc (Cancel) or an event that is not for the field (the event stays queued;
// what was typed is committed: CommitByEvent, else Stop).  The text
// starts selected, so that typing replaces it; firstKey (when not 0) is the key that began the edit.
// A scripted text event replaces the whole text and commits, as typing it and Enter would.
EditEnd editLine(int x1, int y1, int x2, int y2, std::string* text, std::size_t maxLen, int firstKey) {
    using K = scripted::EventKind;
    LineEdit e;
    e.text = *text;
    e.maxLen = maxLen;
    e.caret = e.text.size();
    e.selFrom = 0;
    e.selTo = e.text.size();
    P().enterKeyEnded = false;
    if (firstKey) editKey(e, firstKey);
    for (;;) {
        drawEdit(x1, y1, x2, y2, e);
        layer::pollHooks(true);  // the edit is a wait of the sheet: its always-called function runs
        const scripted::Event* front = layer::peek();
        if (!front) {
            if (e.changed) *text = e.text;
            return e.changed ? EditEnd::Commit : EditEnd::Stop;
        }
        scripted::Event ev = *front;
        switch (ev.kind) {
        case K::Key:
            layer::take(&ev);
            if (ev.value == KEY_ENTER || isTab(ev.value) || ev.value == KEY_UP || ev.value == KEY_DOWN) {
                *text = e.text;
                P().editEndedByTab = isTab(ev.value);
                P().editBackward = ev.value == KEY_BACKTAB;
                P().lastEditKey = ev.value;
                P().enterKeyEnded = ev.value == KEY_ENTER;
                return ev.value == KEY_UP || ev.value == KEY_DOWN ? EditEnd::CommitByCursor : EditEnd::Commit;
            }
            if (ev.value == KEY_ESC) {
                P().lastEditKey = KEY_ESC;
                return EditEnd::Cancel;
            }
            editKey(e, ev.value);
            break;
        case K::Text:
            layer::take(&ev);
            *text = maxLen > 0 && ev.text.size() > maxLen ? ev.text.substr(0, maxLen) : ev.text;
            P().lastEditKey = KEY_ENTER;
            return EditEnd::Commit;
        case K::Tick:
            layer::take(&ev);
            break;
        case K::Move:
            layer::take(&ev);
            layer::applyMouse(ev);
            break;
        default:
            if (e.changed) *text = e.text;
            return e.changed ? EditEnd::CommitByEvent : EditEnd::Stop;
        }
    }
}

// In a dialog Enter is the tick button wherever the focus is: an edit ended by the Enter key,
// its value taken, asks the sheet it was made in to confirm at its next wait.
void confirmByEnter() {
    const Sheet* s = current();
    P().confirmSheet = s ? s->handle : 0;
    P().confirmBoxes = scripted::messages().size();
}

// After a refused entry, the press (or click) that ended the edit does not fire what it hit.
void dropPendingPress() {
    const scripted::Event* front = layer::peek();
    if (!front) return;
    if (front->kind == scripted::EventKind::Click) {
        scripted::Event ev;
        layer::take(&ev);
    } else if (front->kind == scripted::EventKind::Press) {
        scripted::Event ev;
        layer::take(&ev);
        P().dropRelease = true;
    }
}

bool inside(const Element& e, int x, int y) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    return x >= x1 && x <= x2 && y >= y1 && y <= y2;
}

void scrollTo(Element& a, int x, int y) {
    int x1, y1, x2, y2;
    absolute(a, &x1, &y1, &x2, &y2);
    a.scrollX = std::clamp(x, 0, std::max(0, a.contentW - (x2 - x1 + 1)));
    a.scrollY = std::clamp(y, 0, std::max(0, a.contentH - (y2 - y1 + 1)));
}

// Takes typed text into a field; true when the field reports its code.  A value field refuses a
// text that is no number with a message and keeps its value.
bool typeInto(Element& e, const std::string& text, bool* refused = nullptr) {
    if (refused) *refused = false;
    if (e.kind == Kind::Float && e.dvalue) {
        double value = 0;
        if (!parseNumber(text, &value)) {
            int x1, y1, x2, y2;
            absolute(e, &x1, &y1, &x2, &y2);
            redraw(e);
            refuseNumber(text, x1, y1, x2, y2, wholeNumberFormat(e.format), e.fieldName, e.fieldRow);
            if (refused) *refused = true;
            return false;
        }
        if (e.ranged) value = std::clamp(value, std::min(e.minV, e.maxV), std::max(e.minV, e.maxV));
        *e.dvalue = value;
    } else if (e.kind == Kind::Text) {
        if (e.buffer && e.bufferLen > 0) {
            const std::size_t n = std::min(text.size(), static_cast<std::size_t>(e.bufferLen - 1));
            std::memcpy(e.buffer, text.data(), n);
            e.buffer[n] = '\0';
        } else if (e.str) {
            *e.str = e.bufferLen > 0 ? text.substr(0, static_cast<std::size_t>(e.bufferLen)) : text;
        }
    } else if (e.kind == Kind::Column && !e.countColumn) {
        double v = 0;
        if (!parseNumber(text, &v)) {
            int x1, y1, x2, y2;
            absolute(e, &x1, &y1, &x2, &y2);
            redraw(e);
            refuseNumber(text, x1, y1, x2, y2, false, e.fieldName, e.fieldRow);
            if (refused) *refused = true;
            return false;
        }
        const Element* tab = find(e.owner);
        const std::size_t row = static_cast<std::size_t>(tab ? std::max(tab->cellRow, 0) : 0);
        if (e.values.size() <= row) e.values.resize(row + 1, 0.0);
        e.values[row] = v;
    } else {
        return false;
    }
    redraw(e);
    return e.code != 0;
}

// The text a field shows (a value in its format).
std::string fieldText(const Element& e) {
    if (e.kind == Kind::Float && e.dvalue) return formatValue(e.format, *e.dvalue);
    if (e.kind == Kind::Column) {
        const Element* t = find(e.owner);
        const int row = t ? t->cellRow : 0;
        if (e.countColumn || row < 0 || row >= static_cast<int>(e.values.size())) return {};
        return formatValue(e.format, e.values[static_cast<std::size_t>(row)]);
    }
    if (e.buffer) return std::string(e.buffer, strnlen(e.buffer, static_cast<std::size_t>(std::max(e.bufferLen, 0))));
    if (e.str) return *e.str;
    return {};
}

// Edits a field of the sheet in place (begun by a click on it, or by the key firstKey); true with
// *code when the field reports its code.
bool editOneField(Element& e, int firstKey, int* code) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    if (e.kind == Kind::Column) {
        // A table's cell is edited in its own row's box.
        const Element* t = find(e.owner);
        const int lh = layer::fontHeight(4096) + 2, row = t ? t->cellRow - t->top : 0;
        y1 += row * lh;
        y2 = y1 + lh - 1;
    }
    const std::string before = fieldText(e);
    std::string text = before;
    std::size_t maxLen = 0;
    if (e.kind == Kind::Text)
        maxLen = e.buffer ? static_cast<std::size_t>(std::max(e.bufferLen - 1, 0))
                          : static_cast<std::size_t>(std::max(e.bufferLen, 0));
    const EditEnd end = editLine(x1, y1, x2, y2, &text, maxLen, firstKey);
    const bool byEnter = end == EditEnd::Commit && P().enterKeyEnded;
    if ((end != EditEnd::Commit && end != EditEnd::CommitByEvent && end != EditEnd::CommitByCursor) || text == before) {
        redraw(e);
        if (byEnter) confirmByEnter();
        return false;
    }
    bool refused = false;
    const bool fires = typeInto(e, text, &refused);
    if (refused && end == EditEnd::CommitByEvent) dropPendingPress();
    if (byEnter && !refused) confirmByEnter();
    if (fires) *code = e.code;
    return fires;
}

bool isField(const Element& e) { return e.kind == Kind::Float || e.kind == Kind::Text; }
// What takes typed text: the fields and the cells of tables.
bool takesText(const Element& e) { return isField(e) || e.kind == Kind::Column; }

// What the keyboard's Tab reaches: the fields, check boxes, radio buttons, the tabs of registers,
// buttons, lists and the cells of tables (cell by cell, row by row).
bool focusable(const Element& e) {
    switch (e.kind) {
    case Kind::Float:
    case Kind::Text:
    case Kind::Logical:
    case Kind::Alternativ:
    case Kind::Member:
    case Kind::Button:
    case Kind::Help:
    case Kind::Copy:
    case Kind::Stringlist:
        return true;
    case Kind::Column:
        return !e.countColumn;
    case Kind::Scroll:
        return e.keyFct != nullptr;
    default:
        return false;
    }
}

// The keyboard handed to a scrollable area's own controls (0 for an area without them).
int areaKeys(Element& e, int what) {
    return e.kind == Kind::Scroll && e.keyFct ? e.keyFct(e.handle, what, e.keyUser) : 0;
}

Element* firstField(Sheet& s) {
    for (int h : s.elements)
        if (Element* e = find(h); e && usable(*e) && isField(*e)) return e;
    return nullptr;
}

// The control after `from` that Tab reaches, in the order the sheet was built (the first after the
// last), or with Shift-Tab the one before it (the last before the first); null when the sheet has
// no other.
Element* nextFocus(Sheet& s, int from, bool backward = false) {
    const auto at = std::find(s.elements.begin(), s.elements.end(), from);
    const std::size_t n = s.elements.size();
    if (n == 0) return nullptr;
    const std::size_t start = at != s.elements.end() ? std::size_t(at - s.elements.begin()) : backward ? 0 : n - 1;
    for (std::size_t k = 1; k <= n; ++k) {
        Element* e = find(s.elements[backward ? (start + n - k) % n : (start + k) % n]);
        if (e && e->handle != from && usable(*e) && shown(*e) && focusable(*e)) return e;
    }
    return nullptr;
}

// Moves the keyboard's focus to another control; both are drawn again (the focus shows as a
// dotted frame).
void setFocus(Sheet& s, int handle) {
    if (s.focus == handle) return;
    const int before = s.focus;
    s.focus = handle;
    if (Element* e = find(before); e && e->sheet == s.handle) {
        if (e->kind == Kind::Scroll)
            areaKeys(*e, 0);
        else
            redraw(*e);
    }
    if (const Element* e = find(handle); e && e->kind != Kind::Scroll) redraw(*e);
}

// The columns of a table whose cells take typed text, in the order they were added.
std::vector<int> cellColumns(const Element& t) {
    std::vector<int> cols;
    for (int c : t.columns)
        if (const Element* e = find(c); e && focusable(*e) && usable(*e) && shown(*e)) cols.push_back(c);
    return cols;
}

// Gives the focus to the cell in row `row` of a table's column; the table and the column are
// drawn again.
Element* focusCell(Sheet& s, int column, int row) {
    Element* e = find(column);
    Element* t = e ? find(e->owner) : nullptr;
    if (!e || !t) return nullptr;
    const int before = s.focus;
    const int beforeRow = t->cellRow;
    t->cellRow = std::clamp(row, 0, std::max(t->lines - 1, 0));
    if (t->cellRow < t->top) t->top = t->cellRow;
    if (t->cellRow >= t->top + t->lines) t->top = t->cellRow - t->lines + 1;
    if (before == column) {
        if (beforeRow != t->cellRow) redraw(*e);
    } else {
        setFocus(s, column);
    }
    return e;
}

// Tab moves the focus on to the next control, Shift-Tab back to the one before; on a field in the
// window its edit begins there at once, as a click on it would.  Returns the field to edit, null
// when there is none.
Element* tabTo(Sheet& s, int from, bool backward = false) {
    // Within a table the focus goes from cell to cell, along the row and on to the next one; past
    // its last cell (before its first) on to the sheet's next control.
    if (Element* f = find(from); f && f->sheet == s.handle && f->kind == Kind::Column && s.focus == from)
        if (Element* t = find(f->owner)) {
            const std::vector<int> cols = cellColumns(*t);
            const auto at = std::find(cols.begin(), cols.end(), from);
            if (at != cols.end()) {
                const std::size_t k = static_cast<std::size_t>(at - cols.begin());
                const int row = t->cellRow;
                Element* to = nullptr;
                if (!backward && k + 1 < cols.size())
                    to = focusCell(s, cols[k + 1], row);
                else if (!backward && row + 1 < t->lines)
                    to = focusCell(s, cols.front(), row + 1);
                else if (backward && k > 0)
                    to = focusCell(s, cols[k - 1], row);
                else if (backward && row > 0)
                    to = focusCell(s, cols.back(), row - 1);
                if (to) return window::isOpen() ? to : nullptr;
                from = backward ? cols.front() : cols.back();
            }
        }
    // Within an area with controls of its own the focus goes on among them first.
    if (Element* f = find(from); f && f->sheet == s.handle && f->kind == Kind::Scroll && s.focus == from &&
                                 usable(*f) && shown(*f) && areaKeys(*f, backward ? KEY_BACKTAB : kTab) > 0)
        return nullptr;
    int at = from;
    for (std::size_t k = 0; k <= s.elements.size(); ++k) {
        Element* next = nextFocus(s, at, backward);
        if (!next) return nullptr;
        if (next->kind == Kind::Scroll) {
            // An area whose controls take the focus: its first control (its last one, coming
            // back); one without: passed over.
            if (next->handle != s.focus) setFocus(s, 0);
            if (areaKeys(*next, backward ? 2 : 1) > 0) {
                s.focus = next->handle;
                return nullptr;
            }
            at = next->handle;
            continue;
        }
        if (next->kind == Kind::Column) {
            // A table is entered at its first cell (at its last one, coming back).
            if (Element* t = find(next->owner)) {
                const std::vector<int> cols = cellColumns(*t);
                if (!cols.empty()) {
                    Element* to = focusCell(s, backward ? cols.back() : cols.front(), backward ? t->lines - 1 : 0);
                    return window::isOpen() ? to : nullptr;
                }
            }
        }
        setFocus(s, next->handle);
        return window::isOpen() && isField(*next) ? next : nullptr;
    }
    return nullptr;
}

bool editField(Element& e, int firstKey, int* code);

// The edit that waits in a scrollable area (a field its Tab came to, or the field after one whose
// edit went on): run in the window, or when keys come for it.  True with *code 0 when it ran, so
// that the page is built anew before the next edit; past the area's last control the focus goes
// on to the sheet's next one.
bool areaEdit(Sheet& s, Element& a, int* code) {
    if (areaKeys(a, 'p') <= 0) return false;
    const scripted::Event* front = layer::peek();
    const bool keys = front && (front->kind == scripted::EventKind::Key || front->kind == scripted::EventKind::Text);
    if (!window::isOpen() && !keys) return false;
    setFocus(s, a.handle);
    const int r = areaKeys(a, 'e');
    if (r <= 0) return false;
    if (r & 4) {
        Element* next = tabTo(s, a.handle, Short_Edit_Last_Key() == KEY_BACKTAB);
        if (next && editField(*next, 0, code)) return true;
    }
    *code = 0;
    return true;
}

// The edit of a field; taken with Tab, the edit goes on in the next field until a field fires or
// the edit ends otherwise.
bool editField(Element& e, int firstKey, int* code) {
    Element* f = &e;
    for (;;) {
        P().editEndedByTab = false;
        P().editBackward = false;
        const bool fires = editOneField(*f, firstKey, code);
        const bool tab = P().editEndedByTab, backward = P().editBackward;
        P().editEndedByTab = false;
        P().editBackward = false;
        Sheet* s = tab ? sheetOf(*f) : nullptr;
        if (!s) return fires;
        Element* next = tabTo(*s, f->handle, backward);
        if (fires || !next) return fires;
        f = next;
        firstKey = 0;
    }
}

// ----- string lists: scrolling, keys and the drop-down of a one-line list

ListBox boxOf(const Element& e) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    return ListBox{x1, y1, x2, y2, e.lines, firstShown(e), static_cast<int>(e.entries.size())};
}

// The list of rows (not a one-line list) whose scroll bar's thumb lies at (x, y); *grab is the
// distance of y from the thumb's top.
Element* thumbAt(Sheet& s, int x, int y, int* grab) {
    for (int h : s.elements) {
        Element* e = find(h);
        if (!e || e->kind != Kind::Stringlist || e->lines <= 1 || !usable(*e) || !shown(*e)) continue;
        const ListBox b = boxOf(*e);
        int t1 = 0, t2 = 0;
        if (!b.bar() || x < b.x2 - kBarW || x > b.x2 || !thumbOf(b, &t1, &t2) || y < t1 || y > t2) continue;
        *grab = y - t1;
        return e;
    }
    return nullptr;
}

void scrollList(Element& e, int first);

// The thumb of a list box dragged with its grab point to y: the first entry in view, entry by
// entry within the list; for a list the view follows it.
int thumbFirst(const ListBox& b, int y, int grab) {
    int t1 = 0, t2 = 0;
    if (!b.bar() || !thumbOf(b, &t1, &t2)) return b.first;
    const int track1 = b.y1 + kBarW + 1, track2 = b.y2 - kBarW - 1;
    const int travel = (track2 - track1 + 1) - (t2 - t1 + 1), range = b.n - b.rows;
    if (travel <= 0 || range <= 0) return b.first;
    const int top = std::clamp(y - grab - track1, 0, travel);
    return (top * range * 2 + travel) / (2 * travel);  // to the nearest entry
}

void dragThumb(Element& e, int y, int grab) {
    const ListBox b = boxOf(e);
    if (const int first = thumbFirst(b, y, grab); first != b.first) scrollList(e, first);
}

// Chooses entry idx of a list and brings it into view.
void choose(Element& e, int idx) {
    if (!e.selection) return;
    e.top = firstShown(e);  // the view as it stands, moved only as far as the new choice needs
    *e.selection = idx;
    e.viewFor = -1;
    e.top = firstShown(e);
    redraw(e);
}

// Scrolls the view of a list to first, its selection kept.
void scrollList(Element& e, int first) {
    const int n = static_cast<int>(e.entries.size());
    e.top = std::clamp(first, 0, std::max(0, n - e.lines));
    e.viewFor = e.selection ? *e.selection : -1;
    redraw(e);
}

// The entry a key moves to from entry from of a list of n entries, page rows a page: Up, Down,
// Page Up, Page Down, Home, End; -1 for any other key.
int keyedEntry(int key, int from, int n, int page) {
    int to = 0;
    if (key == KEY_UP)
        to = from - 1;
    else if (key == KEY_DOWN)
        to = from + 1;
    else if (key == 0x149)
        to = from - page;
    else if (key == 0x151)
        to = from + page;
    else if (key == 0x147)
        to = 0;
    else if (key == 0x14F)
        to = n - 1;
    else
        return -1;
    return n > 0 ? std::clamp(to, 0, n - 1) : -1;
}

// The drop-down of a one-line list: under it, or over it where the screen ends below; at most
// kDropRows rows, a scroll bar for more.
constexpr int kDropRows = 10;
ListBox dropBox(const Sheet& s, const Element& e) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    ListBox b;
    b.n = static_cast<int>(e.entries.size());
    b.rows = std::clamp(b.n, 1, kDropRows);
    b.first = s.dropFirst;
    const int h = b.rows * rowHeight() + 4;
    b.x1 = x1;
    b.x2 = x2;
    b.y1 = y2 + 1;
    b.y2 = b.y1 + h - 1;
    if (b.y2 > NPIXEL_Y - 1 && y1 - h >= 0) {
        b.y2 = y1 - 1;
        b.y1 = b.y2 - h + 1;
    }
    return b;
}

void drawDrop(const Sheet& s, const Element& e) {
    Guard g(layer::drawLock());
    layer::FullView full;
    drawListBox(e, dropBox(s, e), s.dropHot, false);
}

void openDrop(Sheet& s, Element& e) {
    const int n = static_cast<int>(e.entries.size());
    s.dropList = e.handle;
    s.dropHot = e.selection && *e.selection >= 0 && *e.selection < n ? *e.selection : 0;
    s.dropFirst = 0;
    const ListBox b = dropBox(s, e);
    s.dropFirst = std::clamp(s.dropHot - b.rows + 1, 0, std::max(0, n - b.rows));
    int x1 = b.x1, y1 = b.y1, x2 = b.x2, y2 = b.y2;
    s.dropUnder = SavedScreen{};
    if (layer::clipToScreen(&x1, &y1, &x2, &y2))
        s.dropUnder = SavedScreen{x1, y1, x2, y2, layer::packOut(x1, y1, x2, y2)};
    drawDrop(s, e);
}

void closeDrop(Sheet& s) {
    if (!s.dropList) return;
    s.dropList = 0;
    s.dropThumb = 0;
    Guard g(layer::drawLock());
    if (s.dropUnder.x2 >= s.dropUnder.x1 && s.dropUnder.y2 >= s.dropUnder.y1)
        layer::unpackIn(s.dropUnder.x1, s.dropUnder.y1, s.dropUnder.x2, s.dropUnder.y2, s.dropUnder.packed);
    s.dropUnder = SavedScreen{};
}

// An event while a drop-down is open: a click on an entry chooses it, one on its scroll bar
// scrolls it, one elsewhere closes it; the wheel scrolls it; Up, Down, Page Up/Down, Home and End
// move in it, Enter chooses, Esc closes. True when the drop-down took the event (*fires then tells
// whether the sheet's edit ends with *code); other events close it and go on as usual.
bool dropEvent(Sheet& s, const scripted::Event& ev, int* code, bool* fires) {
    using K = scripted::EventKind;
    *fires = false;
    Element* e = find(s.dropList);
    if (!e || !shown(*e) || !usable(*e)) {
        closeDrop(s);
        return false;
    }
    const ListBox b = dropBox(s, *e);
    auto pick = [&](int idx) {
        closeDrop(s);
        choose(*e, idx);
        *code = e->code;
        *fires = e->code != 0;
    };
    auto follow = [&] {
        if (s.dropHot < s.dropFirst) s.dropFirst = s.dropHot;
        if (s.dropHot >= s.dropFirst + b.rows) s.dropFirst = s.dropHot - b.rows + 1;
        drawDrop(s, *e);
    };
    switch (ev.kind) {
    case K::Tick:
        return true;
    case K::Move:
    case K::Press: {
        layer::applyMouse(ev);
        s.pressSeen = false;
        // The thumb of the drop-down's scroll bar, taken by the press, follows the mouse.
        int t1 = 0, t2 = 0;
        if (ev.kind == K::Press)
            s.dropThumb = b.bar() && M_XPOS >= b.x2 - kBarW && M_XPOS <= b.x2 && thumbOf(b, &t1, &t2) && M_YPOS >= t1 &&
                                  M_YPOS <= t2
                              ? M_YPOS - t1 + 1
                              : 0;
        else if (s.dropThumb && M_LEFT)
            if (const int first = thumbFirst(b, M_YPOS, s.dropThumb - 1); first != s.dropFirst) {
                s.dropFirst = first;
                drawDrop(s, *e);
            }
        return true;
    }
    case K::Release:
    case K::Click: {
        layer::applyMouse(ev);
        if (std::exchange(s.dropThumb, 0) != 0) return true;  // the thumb let go: nothing chosen
        s.pressSeen = false;
        const int part = listPartAt(b, M_XPOS, M_YPOS);
        if (part >= 0) {
            pick(part);
        } else if (part != kNowhere) {
            s.dropFirst = scrolledFirst(b, part);
            drawDrop(s, *e);
        } else if (M_XPOS < b.x1 || M_XPOS > b.x2 || M_YPOS < b.y1 || M_YPOS > b.y2) {
            closeDrop(s);
        }
        return true;
    }
    case K::Wheel:
        if (M_XPOS >= b.x1 && M_XPOS <= b.x2 && M_YPOS >= b.y1 && M_YPOS <= b.y2) {
            s.dropFirst = std::clamp(b.first - ev.value * 3, 0, std::max(0, b.n - b.rows));
            drawDrop(s, *e);
        }
        return true;
    case K::Key:
        if (ev.value == KEY_ENTER) {
            pick(s.dropHot);
        } else if (ev.value == KEY_ESC) {
            closeDrop(s);
        } else if (const int to = keyedEntry(ev.value, s.dropHot, b.n, b.rows); to >= 0) {
            s.dropHot = to;
            follow();
        }
        return true;
    default:
        closeDrop(s);
        return false;
    }
}

void slide(Element& e, int x, int y);

// Whether the next event is a key (the keys that follow a click are the edit's).
bool keysFollow() {
    const scripted::Event* front = layer::peek();
    return front && front->kind == scripted::EventKind::Key;
}

// A click at screen (x, y) on sheet s: true with *code when an element fires.
bool click(Sheet& s, int x, int y, int* code) {
    if (int bx1, by1, bx2, by2; closeBox(s, &bx1, &by1, &bx2, &by2) && x >= bx1 && x <= bx2 && y >= by1 && y <= by2) {
        *code = s.breakCode;
        return true;
    }
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        Element* e = find(*it);
        if (!e || !shown(*e) || !inside(*e, x, y)) continue;
        if (!usable(*e)) return false;
        switch (e->kind) {
        case Kind::Button:
        case Kind::Copy:
            *code = e->code;
            return true;
        case Kind::Help:
            Helpview(e->helpKey.c_str());
            if (e->code) {
                *code = e->code;
                return true;
            }
            return false;
        case Kind::Logical:
            if (e->cell) *e->cell = *e->cell ? 0 : 1;
            redraw(*e);
            if (e->code) {
                *code = e->code;
                return true;
            }
            return false;
        case Kind::Alternativ:
            if (e->cell) *e->cell = e->choice;
            for (int h : s.elements)
                if (Element* o = find(h); o && o->kind == Kind::Alternativ && o->cell == e->cell) redraw(*o);
            if (e->code) {
                *code = e->code;
                return true;
            }
            return false;
        case Kind::Member:
            if (Element* r = find(e->owner)) {
                r->selected = e->handle;
                redraw(*r);
            }
            *code = e->code;
            return true;
        case Kind::Escape:
            *code = e->code;
            return true;
        case Kind::Float:
        case Kind::Text:
            s.focus = e->handle;
            // In the window a click on a field begins its edit at once (its text selected); so it
            // does when keys follow the click, which then move the caret (End, Home) as there.
            if (window::isOpen() || keysFollow()) return editField(*e, 0, code);
            return false;
        case Kind::Stringlist: {
            setFocus(s, e->handle);
            // A one-line list opens its drop-down; in a list of rows the click picks the entry
            // under the mouse or works its scroll bar.
            if (e->lines == 1) {
                if (!e->entries.empty() && e->selection) openDrop(s, *e);
                return false;
            }
            const ListBox b = boxOf(*e);
            const int part = listPartAt(b, x, y);
            if (part >= 0 && e->selection) {
                choose(*e, part);
                *code = e->code;
                return e->code != 0;
            }
            if (part < kNowhere) scrollList(*e, scrolledFirst(b, part));
            return false;
        }
        case Kind::VSlider:
        case Kind::HSlider:
            slide(*e, x, y);
            return false;
        case Kind::Scroll:
            // A scrollable area lets the click through to the escape area under it.
            continue;
        case Kind::Column: {
            // The click chooses the cell under the mouse (the table stays where it is); in the
            // window its edit begins at once, as on a field.
            Element* t = find(e->owner);
            if (!t || e->countColumn) return false;
            int x1, y1, x2, y2;
            absolute(*e, &x1, &y1, &x2, &y2);
            focusCell(s, e->handle, t->top + std::max(0, (y - y1) / (layer::fontHeight(4096) + 2)));
            if (window::isOpen() || keysFollow()) return editField(*e, 0, code);
            return false;
        }
        default:
            return false;
        }
    }
    if ((x < s.x1 || x > s.x2 || y < s.y1 || y > s.y2) && s.clickOutsideCode) {
        *code = s.clickOutsideCode;
        return true;
    }
    return false;
}

// A slider set to the mouse at (x, y): its area scrolls to the same share of its range.
void slide(Element& e, int x, int y) {
    Element* a = find(e.owner);
    if (!a) return;
    int x1, y1, x2, y2, ax1, ay1, ax2, ay2;
    absolute(e, &x1, &y1, &x2, &y2);
    absolute(*a, &ax1, &ay1, &ax2, &ay2);
    if (e.kind == Kind::VSlider) {
        const int range = std::max(0, a->contentH - (ay2 - ay1 + 1));
        scrollTo(*a, a->scrollX, std::clamp(y - y1, 0, std::max(1, y2 - y1)) * range / std::max(1, y2 - y1));
    } else {
        const int range = std::max(0, a->contentW - (ax2 - ax1 + 1));
        scrollTo(*a, std::clamp(x - x1, 0, std::max(1, x2 - x1)) * range / std::max(1, x2 - x1), a->scrollY);
    }
    redraw(*a);
    redraw(e);
    if (e.sliderFct) e.sliderFct(0, e.kind == Kind::VSlider ? a->scrollY : a->scrollX);
}

bool mouseMove(Sheet& s, int x, int y, int* code) {
    int now = 0;
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        const Element* e = find(*it);
        if (e && e->kind == Kind::Escape && e->mouseMoveEvent && usable(*e) && inside(*e, x, y)) {
            now = e->handle;
            break;
        }
    }
    const bool entered = now != 0 && now != s.hover;
    s.hover = now;
    if (entered) *code = find(now)->code;
    return entered;
}

void moveSheet(Sheet& s, int dx, int dy) {
    // A sheet goes at most so far beyond the screen that its corners and offsets stay far inside
    // int, however often and far it is dragged.
    constexpr long long kWeit = 1 << 15;
    auto begrenzt = [](int d, int a, int b) {
        const long long lo = -kWeit - std::min(a, b), hi = kWeit - std::max(a, b);
        return lo > hi ? 0 : static_cast<int>(std::clamp<long long>(d, lo, hi));
    };
    dx = begrenzt(dx, s.x1, s.x2);
    dy = begrenzt(dy, s.y1, s.y2);
    {
        Guard g(layer::drawLock());
        restoreUnder(s);
        s.x1 += dx;
        s.x2 += dx;
        s.y1 += dy;
        s.y2 += dy;
        saveUnder(s);
    }
    s.dx += dx;
    s.dy += dy;
    if (s.dispX) *s.dispX += dx;
    if (s.dispY) *s.dispY += dy;
    if (s.active) drawSheet(s);
}

// The usable escape area under a screen point, seen through the scrollable areas over it; null
// when another element lies on top.
const Element* escapeAt(const Sheet& s, int x, int y) {
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        const Element* e = find(*it);
        if (!e || !shown(*e) || !inside(*e, x, y)) continue;
        if (e->kind == Kind::Scroll) continue;
        if (e->kind == Kind::Escape && usable(*e)) return e;
        return nullptr;
    }
    return nullptr;
}

// What a press or a release at a screen point lands on: the close box (-1), the topmost element
// shown there, seen through the scrollable areas (its handle), the sheet's ground (0) or the
// screen outside the sheet (-2).
int pressTarget(const Sheet& s, int x, int y) {
    if (int bx1, by1, bx2, by2; closeBox(s, &bx1, &by1, &bx2, &by2) && x >= bx1 && x <= bx2 && y >= by1 && y <= by2)
        return -1;
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        const Element* e = find(*it);
        if (!e || !shown(*e) || !inside(*e, x, y) || e->kind == Kind::Scroll) continue;
        return e->handle;
    }
    return x < s.x1 || x > s.x2 || y < s.y1 || y > s.y2 ? -2 : 0;
}

// The wheel scrolls the scrollable area under the mouse, three text lines a notch, as its slider
// would.
void wheel(Sheet& s, int x, int y, int notches) {
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        Element* a = find(*it);
        if (a && a->kind == Kind::Stringlist && usable(*a) && inside(*a, x, y)) {
            // A list of rows scrolls three entries a notch; a one-line list keeps its choice.
            if (const ListBox b = boxOf(*a); a->lines > 1 && b.bar()) scrollList(*a, b.first - notches * 3);
            return;
        }
        if (!a || a->kind != Kind::Scroll || !shown(*a) || a->activity == 0 || !inside(*a, x, y)) continue;
        const int oldY = a->scrollY;
        scrollTo(*a, a->scrollX, a->scrollY - notches * 3 * layer::fontHeight(4096));
        if (a->scrollY == oldY) return;
        redraw(*a);
        for (int h : s.elements)
            if (Element* e = find(h); e && e->kind == Kind::VSlider && e->owner == a->handle) {
                redraw(*e);
                if (e->sliderFct) e->sliderFct(0, a->scrollY);
            }
        return;
    }
}

// What Esc returns on a sheet: its own code for the key, else that of its close box, else that of
// its cancel button (the button with the cross); 0 when it has none of them.
int escCode(const Sheet& s) {
    if (s.keyBreakCode) return s.keyBreakCode;
    if (s.breakCode) return s.breakCode;
    for (int h : s.elements)
        if (const Element* e = find(h); e && e->kind == Kind::Button && e->symbol == 2 && usable(*e) && shown(*e))
            return e->code;
    return 0;
}

// ----- hover texts of buttons

// Idle ticks the mouse rests on a button before its hover text shows (the window ticks every
// 100 ms while it waits).
constexpr int kTipTicks = 8;

void hideTip() {
    Sheets::Tip& t = P().tip;
    if (t.shown) {
        Guard g(layer::drawLock());
        layer::unpackIn(t.under.x1, t.under.y1, t.under.x2, t.under.y2, t.under.packed);
    }
    t.shown = false;
    t.under = SavedScreen{};
}

// The button with a hover text under a screen point of the sheet, 0 when none.
int tipElement(const Sheet& s, int x, int y) {
    const int h = pressTarget(s, x, y);
    const Element* e = h > 0 ? find(h) : nullptr;
    if (!e || e->comment.empty() || !usable(*e)) return 0;
    return e->kind == Kind::Button || e->kind == Kind::Copy || e->kind == Kind::Help || e->kind == Kind::Member ||
                   e->kind == Kind::Logical || e->kind == Kind::Alternativ
               ? h
               : 0;
}

// The hover text of a button: its lines (split at line breaks) in a white framed box below the
// mouse, kept on the screen.
void showTip(const Element& e) {
    std::vector<std::string> lines;
    for (std::size_t a = 0;;) {
        const std::size_t b = e.comment.find('\n', a);
        lines.push_back(e.comment.substr(a, b == std::string::npos ? std::string::npos : b - a));
        if (b == std::string::npos) break;
        a = b + 1;
    }
    constexpr int kFont = 4096;
    int widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, layer::textWidth(l, kFont));
    const int fh = layer::fontHeight(kFont);
    const int w = widest + 10, h = static_cast<int>(lines.size()) * fh + 6;
    int x = M_XPOS, y = M_YPOS + 20;
    if (x + w >= NPIXEL_X - 4) x = NPIXEL_X - 5 - w;
    if (y + h >= NPIXEL_Y - 4) y = M_YPOS - 8 - h;
    x = std::max(x, 0);
    y = std::max(y, 0);
    Guard g(layer::drawLock());
    layer::FullView view;
    Sheets::Tip& t = P().tip;
    int x1 = x, y1 = y, x2 = x + w, y2 = y + h;
    if (!layer::clipToScreen(&x1, &y1, &x2, &y2)) return;
    t.under = SavedScreen{x1, y1, x2, y2, layer::packOut(x1, y1, x2, y2)};
    t.shown = true;
    layer::fillRect(x, y, x + w, y + h, WHITE_CI);
    layer::frameRect(x, y, x + w, y + h, BLACK_CI);
    for (std::size_t k = 0; k < lines.size(); ++k)
        layer::drawText(x + 5, y + 3 + static_cast<int>(k) * fh + layer::fontAscent(kFont), lines[k], BLACK_CI, kFont);
}

// Follows the mouse for the hover texts: a move onto another button starts the rest anew, a tick
// counts on it; every other event hides the text.
void followTip(Sheet* s, const scripted::Event& ev) {
    using K = scripted::EventKind;
    Sheets::Tip& t = P().tip;
    if (!s) {
        hideTip();
        t.element = 0;
        return;
    }
    if (ev.kind == K::Move) {
        const int now = tipElement(*s, ev.x, ev.y);
        if (now != t.element) {
            hideTip();
            t.element = now;
            t.rest = 0;
        }
        return;
    }
    if (ev.kind == K::Tick) {
        if (t.element && !t.shown && ++t.rest >= kTipTicks)
            if (const Element* e = find(t.element); e && e->sheet == s->handle && shown(*e)) showTip(*e);
        return;
    }
    hideTip();
    t.element = 0;
    t.rest = 0;
}

// A press or click right after a sheet above closed, inside an escape area with mouse-move events
// (a menu bar): the area fires on the entry as a move would, and the click stays queued for what
// the area runs (the menu takes it).
bool entersHoverArea(Sheet& s, const scripted::Event& ev, int* code) {
    if (!s.uncovered) return false;
    s.uncovered = false;
    int now = 0;
    for (auto it = s.elements.rbegin(); it != s.elements.rend(); ++it) {
        const Element* e = find(*it);
        if (e && e->kind == Kind::Escape && e->mouseMoveEvent && usable(*e) && inside(*e, ev.x, ev.y)) {
            now = e->handle;
            break;
        }
    }
    if (now == 0 || now == s.hover) return false;
    scripted::Event move = ev;
    move.kind = scripted::EventKind::Move;
    layer::applyMouse(move);
    s.hover = now;
    *code = find(now)->code;
    layer::putBack(ev);
    return true;
}

constexpr int kF1 = 0x13B;

// What Enter returns on a sheet: its own code for the key, else that of its confirm button (the
// button with the tick), else that of its only button; 0 when it has none of them.
int okCode(const Sheet& s) {
    if (s.okCode) return s.okCode;
    int only = 0, buttons = 0;
    for (int h : s.elements) {
        const Element* e = find(h);
        if (!e || e->kind != Kind::Button || !usable(*e) || !shown(*e)) continue;
        if (e->symbol == 1) return e->code;
        ++buttons;
        only = e->code;
    }
    return buttons == 1 ? only : 0;
}

// A control pressed by the keyboard (Space, F1) as a click on it would: true with *code when it
// fires.
bool pressByKey(Sheet& s, Element& e, int* code) {
    int x1, y1, x2, y2;
    absolute(e, &x1, &y1, &x2, &y2);
    if (e.kind == Kind::Logical || e.kind == Kind::Alternativ) return click(s, x1 + 3, y1 + 3, code);
    return click(s, (x1 + x2) / 2, (y1 + y2) / 2, code);
}

// One event for the current sheet: true with *code when it ends the edit.
bool handle(const scripted::Event& ev, int* code) {
    using K = scripted::EventKind;
    Sheet* s = current();
    if (bool fires = false; s && s->dropList && dropEvent(*s, ev, code, &fires)) return fires;
    switch (ev.kind) {
    case K::SheetResult:
        *code = ev.value;
        return true;
    case K::Move:
        layer::applyMouse(ev);
        if (s) s->uncovered = false;
        if (s && s->thumbList) {
            // The button holds a list's thumb: the list scrolls with the mouse.
            if (Element* e = find(s->thumbList); e && M_LEFT) {
                dragThumb(*e, M_YPOS, s->thumbGrab);
                return false;
            }
            s->thumbList = 0;
        }
        if (s && s->sliderHeld) {
            // The button holds a slider: its area scrolls with the mouse.
            if (Element* e = find(s->sliderHeld); e && M_LEFT && usable(*e) && shown(*e)) {
                slide(*e, M_XPOS, M_YPOS);
                return false;
            }
            s->sliderHeld = 0;
        }
        return s && mouseMove(*s, M_XPOS, M_YPOS, code);
    case K::Press: {
        if (s && entersHoverArea(*s, ev, code)) return true;
        layer::applyMouse(ev);
        if (!s) return false;
        s->uncovered = false;
        if (Element* t = thumbAt(*s, M_XPOS, M_YPOS, &s->thumbGrab)) {
            s->thumbList = t->handle;
            setFocus(*s, t->handle);
        }
        s->pressSeen = true;
        s->pressTarget = pressTarget(*s, M_XPOS, M_YPOS);
        if (const Element* e = find(s->pressTarget);
            e && (e->kind == Kind::VSlider || e->kind == Kind::HSlider) && usable(*e))
            s->sliderHeld = e->handle;
        // A press inside a mouse-move area counts as its entry: the area fires once, here.
        if (int entered = 0; mouseMove(*s, M_XPOS, M_YPOS, &entered)) (void)entered;
        // An escape area fires on the press, with the button still down, so that the view
        // area over it can follow the press (clicks, drags, drop-down lists).
        const Element* e = escapeAt(*s, M_XPOS, M_YPOS);
        if (!e) return false;
        s->pressedEscape = e->handle;
        *code = e->code;
        return true;
    }
    case K::Release:
    case K::Click: {
        if (ev.kind == K::Release && P().dropRelease) {
            P().dropRelease = false;
            layer::applyMouse(ev);
            return false;
        }
        if (ev.kind == K::Click && s && entersHoverArea(*s, ev, code)) return true;
        if (ev.kind == K::Click && s && escapeAt(*s, ev.x, ev.y)) {
            // An escape area takes a click as the press it fires on, then its release, so that
            // what the area runs sees the button down as after a real press.
            scripted::Event press = ev, release = ev;
            press.kind = K::Press;
            release.kind = K::Release;
            layer::putBack(release);
            return handle(press, code);
        }
        layer::applyMouse(ev);
        if (!s) return false;
        s->uncovered = false;
        s->sliderHeld = 0;  // the release sets the slider where it was let go (below)
        if (s->thumbList) {
            // The thumb let go where the drag took it (the moves before the release carried it
            // there): the release chooses nothing.
            s->thumbList = 0;
            s->pressSeen = false;
            return false;
        }
        bool pressedHere = true;  // a click is its own press
        if (ev.kind == K::Release) {
            pressedHere = s->pressSeen && s->pressTarget == pressTarget(*s, M_XPOS, M_YPOS);
            s->pressSeen = false;
        }
        if (ev.kind == K::Release && s->pressedEscape) {
            const bool same = escapeAt(*s, M_XPOS, M_YPOS) && escapeAt(*s, M_XPOS, M_YPOS)->handle == s->pressedEscape;
            s->pressedEscape = 0;
            if (same) return false;
        }
        if (mouseMove(*s, M_XPOS, M_YPOS, code)) return true;
        // A button, box or field fires only when the press was on it too: a press elsewhere or
        // a drag that ends on it does nothing.
        if (!pressedHere) return false;
        return click(*s, M_XPOS, M_YPOS, code);
    }
    case K::Key:
        if (!s) return false;
        if (ev.value == KEY_ENTER) {
            if (const int ok = okCode(*s)) {
                *code = ok;
                return true;
            }
            return false;
        }
        if (ev.value == kF1) {
            for (int h : s->elements)
                if (Element* e = find(h); e && e->kind == Kind::Help && usable(*e) && shown(*e))
                    return pressByKey(*s, *e, code);
            return false;
        }
        if (ev.value == KEY_ESC) {
            if (const int b = escCode(*s)) {
                *code = b;
                return true;
            }
            return false;
        }
        if (isTab(ev.value)) {
            const Element* f = find(s->focus);
            Element* next = tabTo(*s, f && f->sheet == s->handle ? f->handle : 0, ev.value == KEY_BACKTAB);
            if (next) return editField(*next, 0, code);
            // Tab came to a field of an area: its edit.
            Element* a = find(s->focus);
            return a && a->sheet == s->handle && a->kind == Kind::Scroll && areaEdit(*s, *a, code);
        }
        // Space presses the button, box or tab with the focus.
        if (ev.value == ' ') {
            Element* f = find(s->focus);
            if (f && f->sheet == s->handle && f->kind == Kind::Scroll && usable(*f) && shown(*f)) {
                if (areaKeys(*f, ' ') <= 0) return false;
                *code = 0;
                return true;
            }
            if (f && f->sheet == s->handle && usable(*f) && shown(*f) && !takesText(*f) && f->kind != Kind::Stringlist)
                return pressByKey(*s, *f, code);
        }
        // Up, Down, Page Up/Down, Home and End move the selection of the list with the focus.
        if (Element* f = find(s->focus);
            f && f->sheet == s->handle && f->kind == Kind::Stringlist && usable(*f) && shown(*f) && f->selection) {
            const int n = static_cast<int>(f->entries.size()), from = *f->selection;
            const int to = keyedEntry(ev.value, from >= 0 && from < n ? from : -1, n, f->lines);
            if (to >= 0) {
                choose(*f, to);
                *code = f->code;
                return to != from && f->code != 0;
            }
        }
        // A typed character (or Backspace, Delete) begins the edit of the field with the focus.
        if ((ev.value >= 0x20 && ev.value < 0x100 && ev.value != 0x7F) || ev.value == 8 || ev.value == KEY_DELETE) {
            Element* f = find(s->focus);
            if (f && f->sheet == s->handle && f->kind == Kind::Scroll && areaKeys(*f, 'p') > 0) {
                layer::putBack(ev);
                return areaEdit(*s, *f, code);
            }
            // A key typed while a button, box or tab has the focus is no entry; one typed on a
            // list goes to the first field.
            if (f && f->sheet == s->handle && usable(*f) && shown(*f) && !takesText(*f) && f->kind != Kind::Stringlist)
                return false;
            if (!f || f->sheet != s->handle || !usable(*f) || !shown(*f) || !takesText(*f)) f = firstField(*s);
            if (!f) return false;
            s->focus = f->handle;
            return editField(*f, ev.value, code);
        }
        return false;
    case K::Text: {
        if (!s) return false;
        Element* f = find(s->focus);
        if (f && f->sheet == s->handle && f->kind == Kind::Scroll && areaKeys(*f, 'p') > 0) {
            layer::putBack(ev);
            return areaEdit(*s, *f, code);
        }
        if (!f || f->sheet != s->handle || !usable(*f) || !takesText(*f)) f = firstField(*s);
        if (!f) return false;
        s->focus = f->handle;
        if (typeInto(*f, ev.text)) {
            *code = f->code;
            return true;
        }
        return false;
    }
    case K::Wheel:
        if (s) wheel(*s, M_XPOS, M_YPOS, ev.value);
        return false;
    case K::DragSheet:
        if (!s) return false;
        moveSheet(*s, ev.x, ev.y);
        if (s->moveCode) {
            *code = s->moveCode;
            return true;
        }
        return false;
    case K::Close:
        layer::closeRequest();
        if (s && s->breakCode) {
            *code = s->breakCode;
            return true;
        }
        return false;
    default:
        return false;  // ticks; answers meant for message boxes
    }
}

}  // namespace

namespace layer {

void resetSheets() {
    Guard g(drawLock());
    P() = Sheets{};
    scripted::setSheetWaitHook(nullptr);
}

bool elementFrame(int handle, int* x1, int* y1, int* x2, int* y2) {
    Guard g(drawLock());
    const Element* e = find(handle);
    if (!e) return false;
    absolute(*e, x1, y1, x2, y2);
    return true;
}

bool setEscapeAreaDraw(int handle, EscapeDrawFct draw, void* user) {
    Guard g(drawLock());
    Element* e = find(handle);
    if (!e || e->kind != Kind::Escape) return false;
    e->escapeDraw = draw;
    e->escapeUser = user;
    return true;
}

int currentBreakCode() {
    const Sheet* s = current();
    return s ? s->breakCode : 0;
}

void sheetWheel(int notches) {
    if (Sheet* s = current()) wheel(*s, M_XPOS, M_YPOS, notches);
}

}  // namespace layer

bool scripted::elementFrame(int handle, int* x1, int* y1, int* x2, int* y2) {
    return layer::elementFrame(handle, x1, y1, x2, y2);
}

// ----- sheets

void Init_Prop_Sheets() {}
void Exit_Prop_Sheets() {
    while (current()) Undefine_Prop_Sheet();
}

namespace layer {
bool keepTextOnSheet(int x, int y, const std::string& text, int ci, int font) {
    Guard g(layer::drawLock());
    Sheet* s = current();
    if (!s || s->active || x < s->x1 || x > s->x2 || y < s->y1 || y > s->y2) return false;
    const int rx = x - s->x1, ry = y - s->y1;
    for (Decoration& d : s->decorations)
        if (d.kind == 5 && d.x1 == rx && d.y1 == ry) {
            d.text = text;
            d.ci = ci;
            d.font = font;
            return true;
        }
    s->decorations.push_back(Decoration{5, 0, rx, ry, rx, ry, text, font, ci});
    return true;
}

bool keepPictureOnSheet(const char* file, int x1, int y1, int x2, int y2, int ci, int r, int g, int b) {
    Guard lock(layer::drawLock());
    Sheet* s = current();
    if (!file || !s || s->active || x1 < s->x1 || x1 > s->x2 || y1 < s->y1 || y1 > s->y2) return false;
    // A picture drawn again at its place replaces the one kept there.
    const int rx = x1 - s->x1, ry = y1 - s->y1;
    std::erase_if(s->decorations, [&](const Decoration& d) { return d.kind == 6 && d.x1 == rx && d.y1 == ry; });
    Decoration d;
    d.kind = 6;
    d.x1 = x1 - s->x1;
    d.y1 = y1 - s->y1;
    d.x2 = x2 - s->x1;
    d.y2 = y2 - s->y1;
    d.text = file;
    d.ci = ci;
    d.r = r;
    d.g = g;
    d.b = b;
    s->decorations.push_back(d);
    return true;
}
}  // namespace layer

constexpr const char* kOhneTitel = "NO TITLE";

int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frameFlag, int, const char* title, int, int) {
    Guard g(layer::drawLock());
    Sheets& p = P();
    Sheet s;
    s.handle = p.nextSheet++;
    s.x1 = std::min(x1, x2);
    s.y1 = std::min(y1, y2);
    s.x2 = std::max(x1, x2);
    s.y2 = std::max(y1, y2);
    s.frame = frameFlag != 0 && !p.noFrameNext;
    p.noFrameNext = false;
    // "NO TITLE" is the marker of a sheet without a title: it shows none (no title bar).
    s.title = title && std::strcmp(title, kOhneTitel) != 0 ? title : "";
    p.confirmSheet = 0;
    p.stack.push_back(std::move(s));
    return p.stack.back().handle;
}

void Set_NoFrameFlag_to_Next_PropSheet() { P().noFrameNext = true; }

void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    Sheets& p = P();
    p.baseX1 = x1;
    p.baseY1 = y1;
    p.baseX2 = x2;
    p.baseY2 = y2;
}

void Set_Prop_Sheet_Shadow(int, int, int, int) {}

void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2) {
    if (!x1 || !y1 || !x2 || !y2) return;
    const Sheets& p = P();
    int bx1 = 0, by1 = 0, bx2 = NPIXEL_X - 1, by2 = NPIXEL_Y - 1;
    if (p.baseX2 > p.baseX1 && p.baseY2 > p.baseY1) {
        bx1 = p.baseX1;
        by1 = p.baseY1;
        bx2 = p.baseX2;
        by2 = p.baseY2;
    }
    auto fit = [](int* a, int* b, int lo, int hi) {
        if (*a > *b) std::swap(*a, *b);
        const int size = *b - *a;
        if (size >= hi - lo) {
            *a = lo;
            *b = hi;
            return;
        }
        if (*a < lo) {
            *a = lo;
            *b = lo + size;
        }
        if (*b > hi) {
            *b = hi;
            *a = hi - size;
        }
    };
    fit(x1, x2, bx1, bx2);
    fit(y1, y2, by1, by2);
}

void Check_Prop_Sheet_Frames(int* rect4) {
    if (rect4) Check_Prop_Sheet_Frames(&rect4[0], &rect4[1], &rect4[2], &rect4[3]);
}

void Activate_Prop_Sheet() {
    Guard g(layer::drawLock());
    Sheet* s = current();
    if (!s) return;
    if (!s->active) {
        saveUnder(*s);
        layer::forgetDrawnTexts();  // labels are looked up among the texts of the sheet shown
    }
    s->active = true;
    drawSheet(*s);
    // The first active member of every register is selected unless the program chose one.
    for (int h : s->elements)
        if (Element* r = find(h); r && r->kind == Kind::Register && r->selected == 0)
            for (int m : s->elements)
                if (Element* e = find(m); e && e->kind == Kind::Member && e->owner == r->handle) {
                    r->selected = e->handle;
                    drawElement(*r);
                    break;
                }
    drawScreenTexts(*s);
}

// With TALP_SNAPSHOT_DIR set, every wait of a sheet first writes the screen as
// sheet-NNNN.png into that folder (for looking at a batch run), and beside it sheet-NNNN.txt with
// the faults of its layout when it has any.
static void snapshotForLooking() {
    const talp::LaufKonfiguration& k = talp::laufKonfiguration();
    if (!talp::LaufKonfiguration::belegt(k.bilderOrdner)) return;
    const std::string& dir = *k.bilderOrdner;
    static int number = 0;
    char name[32];
    std::snprintf(name, sizeof name, "/sheet-%04d", ++number);
    scripted::savePng(dir + name + ".png");
    const std::vector<std::string> faults = scripted::layoutFaults(scripted::sheetLayout());
    if (faults.empty()) return;
    if (std::FILE* f = std::fopen((dir + name + ".txt").c_str(), "wb")) {
        for (const std::string& line : faults) std::fprintf(f, "%s\n", line.c_str());
        std::fclose(f);
    }
}

namespace {

// Whether the menu (or one of its sub-menus) has an enabled entry of that code.
bool menuHas(const MENUE* menu, int code, int depth = 0) {
    if (!menu || depth > 16) return false;
    for (const MENUE_ENTRY& e : menu->entries)
        if (e.sub ? menuHas(e.sub, code, depth + 1) : e.code == code && e.enabled) return true;
    return false;
}

// A sheet with a connected menu offers it while it waits: the menu key (a right click in the
// window) shows it at the mouse, and the choice of one of its entries at the front of the events
// runs that entry; the sheet goes on waiting.  True when it did.
bool offerMenu() {
    const Sheet* s = current();
    const scripted::Event* front = layer::peek();
    if (!s || !s->menu || !front) return false;
    if (front->kind == scripted::EventKind::Key && front->value == window::kMenuKey) {
        MENUE* menu = s->menu;
        scripted::Event ev;
        layer::take(&ev);
        layer::popUpMenu(menu, M_XPOS, M_YPOS);
        return true;
    }
    if (front->kind != scripted::EventKind::Answer || !menuHas(s->menu, front->value)) return false;
    Menue_Manager(s->menu);
    return true;
}

}  // namespace

void Connect_Menue_to_Property_Sheet(MENUE* menu) {
    if (Sheet* s = current()) s->menu = menu;
}

namespace {
void (*gWaitHook)() = nullptr;
void lookAtWait() {
    if (gWaitHook) gWaitHook();
}
}  // namespace

void scripted::setSheetWaitHook(void (*hook)()) { gWaitHook = hook; }

void layer::sheetWaits() {
    if (const Sheet* s = current(); s && s->active) lookAtWait();
}

void Prop_Sheet_Mouse_Moved() {
    if (Sheet* s = current()) s->mouseMoved = true;
}

namespace {
// Where a loop of the program left the mouse: seen as a move there (the hover texts follow it, an
// area with mouse-move events that the mouse lies in now fires).
bool mouseMovedMeanwhile(int* code) {
    Sheet* s = current();
    if (!s || !s->mouseMoved) return false;
    s->mouseMoved = false;
    scripted::Event move;
    move.kind = scripted::EventKind::Move;
    move.x = M_XPOS;
    move.y = M_YPOS;
    followTip(s, move);
    return mouseMove(*s, M_XPOS, M_YPOS, code);
}
}  // namespace

namespace {
// The confirmation an Enter asked for (confirmByEnter), when the sheet waits again: its tick
// button's code (or its own code for Enter).  A message box since (a value refused or corrected
// on the page built anew) keeps the sheet open for the user to see.
bool confirmedByEnter(int* code) {
    Sheets& p = P();
    const int wanted = std::exchange(p.confirmSheet, 0);
    const Sheet* s = current();
    if (!wanted || !s || s->handle != wanted || scripted::messages().size() != p.confirmBoxes) return false;
    *code = okCode(*s);
    return *code != 0;
}

// An edit that waits in an area of the sheet (the page has been built anew since the edit before
// it) begins when the sheet waits.
bool waitingAreaEdit(int* code) {
    Sheet* s = current();
    if (!s) return false;
    for (int h : s->elements)
        if (Element* e = find(h);
            e && e->kind == Kind::Scroll && e->keyFct && usable(*e) && shown(*e) && areaKeys(*e, 'p') > 0)
            return areaEdit(*s, *e, code);
    return false;
}
}  // namespace

int Edit_Prop_Sheet() {
    // A sheet that is edited is shown, also when its program did not show it before.
    if (const Sheet* s = current(); s && !s->active) Activate_Prop_Sheet();
    snapshotForLooking();
    if (int code = 0; confirmedByEnter(&code)) return code;
    if (int code = 0; mouseMovedMeanwhile(&code)) return code;
    if (int code = 0; waitingAreaEdit(&code)) return code;
    for (;;) {
        if (int code = 0; confirmedByEnter(&code)) return code;
        layer::pollHooks(true);
        lookAtWait();
        if (offerMenu()) continue;
        scripted::Event ev;
        if (!layer::take(&ev)) {
            layer::dryWait("Edit_Prop_Sheet");
            if (const int b = layer::currentBreakCode()) return b;
            continue;
        }
        followTip(current(), ev);
        int code = 0;
        if (handle(ev, &code)) {
            hideTip();
            return code;
        }
    }
}

int Quick_Check_Prop_Sheet() {
    if (int code = 0; confirmedByEnter(&code)) return code;
    if (int code = 0; mouseMovedMeanwhile(&code)) return code;
    layer::pollHooks(true);
    lookAtWait();
    if (offerMenu()) return -1;
    scripted::Event ev;
    if (!layer::take(&ev)) {
        layer::dryWait("Quick_Check_Prop_Sheet");
        if (const int b = layer::currentBreakCode()) return b;
        return -1;
    }
    followTip(current(), ev);
    int code = 0;
    if (!handle(ev, &code)) return -1;
    hideTip();
    return code;
}

int Quick_Edit_Prop_Sheet(int field) {
    Sheet* s = current();
    Element* e = find(field);
    if (!s || !e) return 0;
    s->focus = field;
    return 1;
}

void Quick_Mark_Next_WinTextBuffer() { P().markNext = true; }

void Undefine_Prop_Sheet() {
    Guard g(layer::drawLock());
    Sheets& p = P();
    if (p.stack.empty()) return;
    Sheet& s = p.stack.back();
    hideTip();
    p.tip.element = 0;
    closeDrop(s);
    if (s.active) restoreUnder(s);
    for (int h : s.elements) p.elements.erase(h);
    p.stack.pop_back();
    p.confirmSheet = 0;
    // The sheet below waits again: the mouse may have left its areas meanwhile, so the next
    // event inside one of its mouse-move areas counts as entering it.
    if (Sheet* below = current()) {
        below->hover = 0;
        below->uncovered = true;
        below->pressSeen = false;
    }
    P().dropRelease = false;
}

void Prop_Sheet_Displacement(int* dx, int* dy) {
    Sheet* s = current();
    if (!s) return;
    s->dispX = dx;
    s->dispY = dy;
    if (dx) *dx = s->dx;
    if (dy) *dy = s->dy;
}

void Inquire_Prop_Sheet_Displacement(int* dx, int* dy) {
    const Sheet* s = current();
    if (dx) *dx = s ? s->dx : 0;
    if (dy) *dy = s ? s->dy : 0;
}

void Set_Windows_OK_Button(int code) {
    if (Sheet* s = current()) s->okCode = code;
}
void Set_Windows_Break_Button(int code) {
    if (Sheet* s = current()) s->breakCode = code;
}
void Set_MoveButton_ReturnCode(int code) {
    if (Sheet* s = current()) s->moveCode = code;
}
void Set_Keyboard_Break_ReturnCode(int code) {
    if (Sheet* s = current()) s->keyBreakCode = code;
}
void Set_ClickOutsideEvent_to_PS(int code) {
    if (Sheet* s = current()) s->clickOutsideCode = code;
}
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on) { P().floatAuto = on != 0; }

void Inquire_Prop_Sheet_Frame(int* x1, int* y1, int* x2, int* y2) {
    const Sheet* s = current();
    if (x1) *x1 = s ? s->x1 : 0;
    if (y1) *y1 = s ? s->y1 : 0;
    if (x2) *x2 = s ? s->x2 : NPIXEL_X - 1;
    if (y2) *y2 = s ? s->y2 : NPIXEL_Y - 1;
}

// ----- common element calls

void Change_Activity_PS(int handle, int state) {
    Guard g(layer::drawLock());
    if (Element* e = find(handle)) {
        const bool hiding = e->activity != 0 && state == 0;
        const bool showing = e->activity == 0 && state != 0;
        const bool greying = e->activity != 0 && state != 0 && (e->activity < 0) != (state < 0);
        e->activity = state;
        redraw(*e, hiding);
        // A caption follows its button: shown, greyed, made usable or hidden with it.
        if (greying || showing || hiding) recolourCaptions(*e);
    }
}

int ActivState_of_Button_PS(int handle) {
    const Element* e = find(handle);
    return e ? e->activity : 0;
}

void Change_Action_State_PS(int button, int state) {
    Guard g(layer::drawLock());
    if (Element* e = find(button)) {
        e->actionState = state;
        redraw(*e);
    }
}

void Reset_Button_Frame(int button) {
    Guard g(layer::drawLock());
    if (Element* e = find(button)) redraw(*e);
}

void Snap_Colored_Layout_of_Single_Button(int button) {
    Guard g(layer::drawLock());
    Element* e = find(button);
    if (!e) return;
    int x1, y1, x2, y2;
    absolute(*e, &x1, &y1, &x2, &y2);
    e->snapped.clear();
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x) {
            const int p = layer::rawPixel(x, y);
            e->snapped.push_back(static_cast<std::uint8_t>(p < 0 ? 0 : p));
        }
    e->framed = false;
}

void Set_Field_Name_PS(int field, const char* name, const char* row) {
    if (Element* e = find(field)) {
        e->fieldName = name ? name : "";
        e->fieldRow = row ? row : "";
    }
}

void Set_Comment_to_Button_PS(int handle, const char* text) {
    if (Element* e = find(handle)) e->comment = text ? text : "";
}

void Move_Mouse_Cursor_to_Button_of_PS(int handle) {
    if (const Element* e = find(handle)) {
        int x1, y1, x2, y2;
        absolute(*e, &x1, &y1, &x2, &y2);
        msStCu((x1 + x2) / 2, (y1 + y2) / 2);
    }
}

void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char* text, int align, int font) {
    Guard g(layer::drawLock());
    const Element* e = find(button);
    Sheet* s = e ? sheetOf(*e) : nullptr;
    if (!s || !text) return;
    Decoration d;
    d.kind = 3;
    d.text = text;
    d.font = font;
    const int w = layer::textWidth(text, font);
    d.x1 = align == 1 ? e->x1 - w - 4 : e->x2 + 4;
    d.y1 = e->y1 + (e->y2 - e->y1 + 1 - layer::fontHeight(font)) / 2;
    d.owner = button;
    s->decorations.push_back(d);
    if (s->active) {
        layer::FullView full;
        drawDecoration(*s, d);
    }
}

// ----- buttons

namespace {

int addButton(int x, int y, int activity, int code, const PS_RASTER* raster) {
    Guard g(layer::drawLock());
    int w = 28, h = 24;
    int symbol = 0;
    if (raster) {
        symbol = raster->symbol;
        if (!symbol) {
            w = std::max(raster->width + 6, 10);
            h = std::max(raster->height + 6, 10);
        }
    }
    Element& e = add(Kind::Button, x, y, x + w - 1, y + h - 1);
    e.activity = activity;
    e.code = code;
    e.symbol = symbol;
    if (raster && !symbol) {
        e.rasterW = raster->width;
        e.rasterH = raster->height;
        e.rasterBpr = raster->bytesPerRow;
        if (raster->bits && raster->bytesPerRow > 0 && raster->height > 0)
            e.rasterBits.assign(raster->bits,
                                raster->bits + static_cast<std::size_t>(raster->bytesPerRow) * raster->height);
        else
            e.rasterBpr = 0;
    }
    redraw(e);
    return e.handle;
}

const PS_RASTER kOk{0, 0, 0, nullptr, 1};
const PS_RASTER kBreak{0, 0, 0, nullptr, 2};
const PS_RASTER kMore{0, 0, 0, nullptr, 3};
const PS_RASTER kYes{0, 0, 0, nullptr, 4};
const PS_RASTER kNo{0, 0, 0, nullptr, 5};

}  // namespace

const PS_RASTER* const SYMBOLIC_OK_RASTER = &kOk;
const PS_RASTER* const SYMBOLIC_BREAK_RASTER = &kBreak;
const PS_RASTER* const SYMBOLIC_MORE_RASTER = &kMore;
const PS_RASTER* const SYMBOLIC_YES_RASTER = &kYes;
const PS_RASTER* const SYMBOLIC_NO_RASTER = &kNo;

int Add_Single_Button_to_PS(int x, int y, int activity, int code, int, const PS_RASTER* raster, int) {
    return addButton(x, y, activity, code, raster);
}

int Add_Single_Button_to_PS(int x, int y, int code, const PS_RASTER* raster) {
    return addButton(x, y, 1, code, raster);
}

int Add_Single_Button_to_PS(int x, int y, int w, int h, int activity, int code, const char* text, int textCI,
                            int backCI) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Button, x, y, x + std::max(w, 4) - 1, y + std::max(h, 4) - 1);
    e.activity = activity;
    e.code = code;
    e.text = text ? text : "";
    e.textCI = textCI;
    e.backCI = backCI;
    redraw(e);
    return e.handle;
}

int Add_Help_to_PS(int x, int y, int activity, int, int, const char* helpKey) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Help, x, y, x + 23, y + 23);
    e.activity = activity;
    e.helpKey = helpKey ? helpKey : "";
    redraw(e);
    return e.handle;
}

int Add_Help_to_PS(int x, int y, const char* helpKey) { return Add_Help_to_PS(x, y, 1, 0, 0, helpKey); }

int Add_Copy_Button_to_PS(int x, int y, int code) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Copy, x, y, x + 23, y + 23);
    e.code = code;
    redraw(e);
    return e.handle;
}

int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int* cell, int layout) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Logical, x, y, x + 12, y + 12);
    e.activity = activity;
    e.code = code;
    e.cell = cell;
    e.layout = layout;
    redraw(e);
    return e.handle;
}

int Add_Logical_Button_to_PS(int x, int y, int* cell, const PS_RASTER* raster) {
    Guard g(layer::drawLock());
    const bool pictured = raster && raster->symbol;
    Element& e = add(Kind::Logical, x, y, x + (pictured ? 39 : 12), y + (pictured ? 19 : 12));
    e.cell = cell;
    e.symbol = pictured ? raster->symbol : 0;
    redraw(e);
    return e.handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int activity, int code, int group, int choice, int, int layout,
                                int* cell) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Alternativ, x, y, x + 12, y + 12);
    e.activity = activity;
    e.code = code;
    e.group = group;
    e.choice = choice;
    e.layout = layout;
    e.cell = cell;
    redraw(e);
    return e.handle;
}

int Add_Alternativ_Button_to_PS(int x, int y, int group, int choice, int* cell) {
    return Add_Alternativ_Button_to_PS(x, y, 1, 0, group, choice, 0, RADIO_BUTTON_LAYOUT, cell);
}

void Set_Alternativ_Button_Text_PS(int button, const char* text, int ci) {
    Guard g(layer::drawLock());
    Element* e = find(button);
    if (!e) return;
    e->text = text ? text : "";
    e->textCI = ci;
    e->x2 = e->x1 + 16 + layer::textWidth(e->text, 4096);
    e->y2 = std::max(e->y2, e->y1 + layer::fontHeight(4096) - 1);
    redraw(*e);
}

// ----- registers

int Add_Register_to_PS(int left, int top, int right, int pagesBottom, int tabRowBottom) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Register, left, top, right, pagesBottom);
    e.tabBottom = tabRowBottom;
    if (Sheet* s = current()) s->lastRegister = e.handle;
    redraw(e);
    return e.handle;
}

int Add_Member_to_Register(int x1, int x2, int code, int state, const char* comment) {
    Guard g(layer::drawLock());
    Sheet* s = current();
    const Element* r = s ? find(s->lastRegister) : nullptr;
    const int top = r ? r->y1 : 0, bottom = r ? r->tabBottom : 20;
    Element& e = add(Kind::Member, x1, top, x2, bottom);
    e.owner = r ? r->handle : 0;
    e.code = code;
    e.activity = state;
    e.comment = comment ? comment : "";
    redraw(e);
    return e.handle;
}

void Set_Selected_Register_Member(int member) {
    Guard g(layer::drawLock());
    Element* m = find(member);
    Sheet* s = current();
    if (!m || m->kind != Kind::Member) {
        // A page number: the member of that position (1-based) in the last register.
        if (!s) return;
        int n = 0;
        for (int h : s->elements)
            if (Element* e = find(h); e && e->kind == Kind::Member && e->owner == s->lastRegister && ++n == member) {
                m = e;
                break;
            }
        if (!m) return;
    }
    if (Element* r = find(m->owner)) {
        r->selected = m->handle;
        redraw(*r);
    }
}

int Inquire_Selected_Register_Member() {
    const Sheet* s = current();
    const Element* r = s ? find(s->lastRegister) : nullptr;
    return r ? r->selected : 0;
}

// ----- escape areas

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Escape, x1, y1, x2, y2);
    e.code = code;
    e.layout = flag;
    return e.handle;
}

int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int code) {
    return Add_Escape_Area_to_PS(x1, y1, x2, y2, 1, code);
}

void Set_Escape_Area_to_MouseMoveEvent(int area, int on) {
    if (Element* e = find(area)) e->mouseMoveEvent = on != 0;
}

// ----- scrollable areas

int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int, int, int, int, PS_SCROLL_DRAW_FCT draw,
                              void* userData, int flagC) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Scroll, x1, y1, x2, y2);
    e.draw = draw;
    e.user = userData;
    e.frameFlag = flagC;
    e.contentW = e.x2 - e.x1 + 1;
    e.contentH = e.y2 - e.y1 + 1;
    redraw(e);
    return e.handle;
}

namespace {
int addSlider(Kind kind, int area) {
    Guard g(layer::drawLock());
    const Element* a = find(area);
    if (!a) return 0;
    const int ax1 = a->x1, ay1 = a->y1, ax2 = a->x2, ay2 = a->y2;
    Element& e =
        kind == Kind::VSlider ? add(kind, ax2 + 2, ay1, ax2 + 14, ay2) : add(kind, ax1, ay2 + 2, ax2, ay2 + 14);
    e.owner = area;
    redraw(e);
    return e.handle;
}
}  // namespace

int Add_VSlider_to_Scrollable_Area(int area, int, int, int, int) { return addSlider(Kind::VSlider, area); }
int Add_HSlider_to_Scrollable_Area(int area, int, int, int, int) { return addSlider(Kind::HSlider, area); }

void Set_VSlider_Speed(int slider, double speed, int, int) {
    if (Element* e = find(slider)) e->speed = speed;
}
void Set_HSlider_Speed(int slider, double speed, int, int) {
    if (Element* e = find(slider)) e->speed = speed;
}
void Set_Slider_Function_PS(int slider, PS_SLIDER_FCT fct) {
    if (Element* e = find(slider)) e->sliderFct = fct;
}

void Resize_Origin_of_Scrollable_Area_PS(int area, int contentW, int contentH) {
    Guard g(layer::drawLock());
    Element* e = find(area);
    if (!e) return;
    e->contentW = std::max(contentW, 0);
    e->contentH = std::max(contentH, 0);
    scrollTo(*e, e->scrollX, e->scrollY);
}

void Set_Scrollable_Area_PS(int area, int x, int y) {
    Guard g(layer::drawLock());
    Element* e = find(area);
    if (!e) return;
    scrollTo(*e, x, y);
    redraw(*e);
    for (auto& [h, s] : P().elements)
        if ((s.kind == Kind::VSlider || s.kind == Kind::HSlider) && s.owner == area) redraw(s);
}

void Inquire_Scrollable_Area_PS(int area, int* x, int* y) {
    const Element* e = find(area);
    if (x) *x = e ? e->scrollX : 0;
    if (y) *y = e ? e->scrollY : 0;
}

void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int, int, int, int) {
    Guard g(layer::drawLock());
    Element* e = find(area);
    if (!e) return;
    e->x1 = std::min(x1, x2);
    e->y1 = std::min(y1, y2);
    e->x2 = std::max(x1, x2);
    e->y2 = std::max(y1, y2);
    scrollTo(*e, e->scrollX, e->scrollY);
    if (Sheet* s = sheetOf(*e); s && s->active) drawSheet(*s);
}

void Set_Scrollable_Area_PS_Frameflag(int area, int flag) {
    if (Element* e = find(area)) e->frameFlag = flag;
}

void Set_Keyboard_Function_of_Scrollable_Area_PS(int area, PS_AREA_KEY_FCT fct, void* userData) {
    if (Element* e = find(area); e && e->kind == Kind::Scroll) {
        e->keyFct = fct;
        e->keyUser = userData;
    }
}

void Refresh_Scrollable_Area_PS(int area) {
    Guard g(layer::drawLock());
    if (Element* e = find(area)) redraw(*e);
}

// ----- fields

int Add_Float_to_PS(int x, int y, double* value, const char* format, int code, int activity) {
    Guard g(layer::drawLock());
    const std::string f = format ? format : "%g";
    const int w = formatWidth(f) * charWidth() + 8;
    Element& e = add(Kind::Float, x, y, x + w - 1, y + layer::fontHeight(4096) + 3);
    e.dvalue = value;
    e.format = f;
    e.code = code;
    e.activity = activity;
    e.visible = formatWidth(f) + 4;
    redraw(e);
    return e.handle;
}

int Add_Number_to_PS(int x, int y, double* value, const char* format, double min, double max, double step, int code,
                     int activity) {
    const int h = Add_Float_to_PS(x, y, value, format, code, activity);
    if (Element* e = find(h)) {
        e->ranged = true;
        e->minV = min;
        e->maxV = max;
        e->step = step;
    }
    return h;
}

void Set_Float_Button_Color(int field, int ci) {
    Guard g(layer::drawLock());
    if (Element* e = find(field)) {
        e->fieldCI = ci;
        redraw(*e);
    }
}

int Add_Text_to_PS(int x, int y, char* buffer, int visibleChars, int bufferLength, int code, int activity) {
    Guard g(layer::drawLock());
    const int w = std::max(visibleChars, 1) * charWidth() + 8;
    Element& e = add(Kind::Text, x, y, x + w - 1, y + layer::fontHeight(4096) + 3);
    e.buffer = buffer;
    e.bufferLen = bufferLength;
    e.visible = visibleChars;
    e.code = code;
    e.activity = activity;
    redraw(e);
    return e.handle;
}

int Add_Text_to_PS(int x, int y, std::string* text, int visibleChars, int maxChars, int code, int activity) {
    Guard g(layer::drawLock());
    const int w = std::max(visibleChars, 1) * charWidth() + 8;
    Element& e = add(Kind::Text, x, y, x + w - 1, y + layer::fontHeight(4096) + 3);
    e.str = text;
    e.bufferLen = maxChars;
    e.visible = visibleChars;
    e.code = code;
    e.activity = activity;
    redraw(e);
    return e.handle;
}

// In-place editing of a field of a view area at (x, y).  A scripted text is taken whole; in the
// window, or when keys come, the field is edited in a box that shows the text, the caret and the
// selection (Enter takes it and confirms the sheet, Tab takes it and goes on, Esc leaves the
// value).  Result: 1 the edit goes on to the next field (text taken whole, Tab), 0 it stopped
// (Enter, Esc, or another event, which stays queued).
namespace {
int shortEdit(int x, int y, int chars, const std::string& shownText, std::size_t maxLen,
              const std::function<bool(const std::string&)>& take) {
    P().enterKeyEnded = false;
    const scripted::Event* front = layer::peek();
    if (!front) {
        layer::dryWait("Short_Edit");
        return 0;
    }
    scripted::Event ev = *front;
    if (ev.kind == scripted::EventKind::Text) {
        layer::take(&ev);
        take(ev.text);
        P().lastEditKey = KEY_ENTER;
        return 1;
    }
    const bool keys = ev.kind == scripted::EventKind::Key;
    if (!keys && !window::isOpen()) return 0;
    if (keys && (ev.value == KEY_ESC || ev.value == KEY_ENTER)) {
        // Enter on a field that waits for its edit: the value stands as it is, the sheet confirms.
        layer::take(&ev);
        P().lastEditKey = ev.value;
        if (ev.value == KEY_ENTER) confirmByEnter();
        return 0;
    }
    const int h = layer::fontHeight(4096) + 4;
    const int w = std::max({chars * charWidth() + 8, layer::textWidth(shownText, 4096) + 12, 40});
    const int x1 = std::clamp(x, 0, std::max(0, NPIXEL_X - w)), y1 = std::clamp(y, 0, std::max(0, NPIXEL_Y - h));
    std::vector<int> under;
    {
        Guard g(layer::drawLock());
        for (int yy = y1; yy < y1 + h; ++yy)
            for (int xx = x1; xx < x1 + w; ++xx) under.push_back(layer::rawPixel(xx, yy));
    }
    std::string text = shownText;
    const EditEnd end = editLine(x1, y1, x1 + w - 1, y1 + h - 1, &text, maxLen, 0);
    {
        Guard g(layer::drawLock());
        layer::FullView full;
        std::size_t i = 0;
        for (int yy = y1; yy < y1 + h; ++yy)
            for (int xx = x1; xx < x1 + w; ++xx)
                if (const int p = under[i++]; p >= 0) layer::setRawPixel(xx, yy, p);
    }
    if (end == EditEnd::Cancel || end == EditEnd::Stop) return 0;
    const bool taken = text == shownText || take(text);
    if (!taken && end == EditEnd::CommitByEvent) dropPendingPress();
    if (end == EditEnd::Commit && P().enterKeyEnded) {
        // Enter takes the value and confirms the sheet: the edit does not go on to the next field.
        if (taken) confirmByEnter();
        return 0;
    }
    return end == EditEnd::Commit ? 1 : 0;
}
}  // namespace

int Short_Edit_Last_Key() { return P().lastEditKey; }
void Clear_Short_Edit_Last_Key() { P().lastEditKey = 0; }

int Short_Edit_Float(int x, int y, const char* format, double* value) {
    const std::string f = format ? format : "%g";
    const std::string shownText = value ? formatValue(f, *value) : std::string();
    std::string trimmed = shownText;
    while (!trimmed.empty() && trimmed.front() == ' ') trimmed.erase(0, 1);
    const std::string name = std::exchange(P().editName, {}), row = std::exchange(P().editRow, {});
    return shortEdit(x, y, formatWidth(f), trimmed, 0, [&](const std::string& text) {
        double v = 0;
        if (!parseNumber(text, &v)) {
            const int h = layer::fontHeight(4096) + 4;
            refuseNumber(text, x, y, x + formatWidth(f) * charWidth() + 8, y + h, wholeNumberFormat(f), name, row);
            return false;
        }
        if (value) *value = v;
        return true;
    });
}

void Set_Short_Edit_Field_Name(const char* name, const char* row) {
    P().editName = name ? name : "";
    P().editRow = row ? row : "";
}

int Short_Edit_Text(int x, int y, char* buffer, int visibleChars, int) {
    P().editName.clear();
    P().editRow.clear();
    const int limit = P().shortEditScroll > 0 ? P().shortEditScroll : visibleChars + 1;
    const std::string shownText =
        buffer && limit > 0 ? std::string(buffer, strnlen(buffer, static_cast<std::size_t>(limit - 1))) : std::string();
    return shortEdit(x, y, visibleChars, shownText, static_cast<std::size_t>(std::max(limit - 1, 0)),
                     [&](const std::string& text) {
                         if (!buffer || limit <= 0) return true;
                         const std::size_t n = std::min(text.size(), static_cast<std::size_t>(limit - 1));
                         std::memcpy(buffer, text.data(), n);
                         buffer[n] = '\0';
                         return true;
                     });
}

void Set_Short_Edit_Text_Scrollmode(int bufferLength) { P().shortEditScroll = bufferLength; }

// ----- font metrics for the sheets' layouts

PS_FontMetric PS_Inquire_Font_Metric(int font) {
    Guard g(layer::drawLock());
    PS_FontMetric m;
    m.height = layer::fontHeight(font);
    m.ascent = layer::fontAscent(font);
    m.charWidth = layer::textWidth("0", font);
    m.fieldHeight = layer::fontHeight(4096) + 4;  // as Add_Text_to_PS and Add_Float_to_PS make them
    return m;
}

int PS_Inquire_Text_Width(const char* text, int font) { return text ? layer::textWidth(text, font) : 0; }

// ----- string lists

int Add_Stringlist_to_PS(int x, int y, int widthChars, int lines, int* selection, int code, int activity) {
    Guard g(layer::drawLock());
    const int w = std::max(widthChars, 1) * charWidth() + 8;
    const int h = std::max(lines, 1) * layer::fontHeight(4096) + 4;
    Element& e = add(Kind::Stringlist, x, y, x + w - 1, y + h - 1);
    e.lines = std::max(lines, 1);
    e.selection = selection;
    e.code = code;
    e.activity = activity;
    redraw(e);
    return e.handle;
}

void Fill_Stringlist_of_PS(int list, const char* text, int ci) {
    Guard g(layer::drawLock());
    if (Element* e = find(list)) {
        e->entries.emplace_back(text ? text : "", ci);
        redraw(*e);
    }
}

void Truncate_Stringlist_of_PS(int list, int from, int) {
    Guard g(layer::drawLock());
    if (Element* e = find(list)) {
        if (from >= 0 && from < static_cast<int>(e->entries.size())) e->entries.resize(static_cast<std::size_t>(from));
        e->top = 0;
        redraw(*e);
    }
}

void Resize_Stringlist_of_PS(int list, int entries) {
    if (Element* e = find(list)) e->entries.reserve(static_cast<std::size_t>(std::max(entries, 0)));
}

int Inquire_Stringlist_Length(int list) {
    const Element* e = find(list);
    return e ? static_cast<int>(e->entries.size()) : 0;
}

// ----- tables

int Add_Tabel_to_PS(int, int visibleRows, int) {
    Guard g(layer::drawLock());
    Element& e = add(Kind::Table, 0, 0, 0, 0);
    e.lines = std::max(visibleRows, 1);
    if (Sheet* s = current()) s->lastTable = e.handle;
    return e.handle;
}

namespace {
Element& addColumn(int x, int y, int width) {
    Sheet* s = current();
    Element* t = s ? find(s->lastTable) : nullptr;
    const int rowsShown = t ? t->lines : 1;
    const int w = std::max(width, 1) * charWidth() + 6;
    Element& e = add(Kind::Column, x, y, x + w - 1, y + rowsShown * (layer::fontHeight(4096) + 2) - 1);
    e.owner = t ? t->handle : 0;
    if (t) t->columns.push_back(e.handle);
    return e;
}
}  // namespace

int Add_Doub_Column_to_Tabel(int x, int y, const char* format, int width, int code, int activity) {
    Guard g(layer::drawLock());
    Element& e = addColumn(x, y, width);
    e.format = format ? format : "%g";
    e.code = code;
    e.activity = activity;
    redraw(e);
    return e.handle;
}

int Add_Count_Column_to_Tabel(int width) {
    Guard g(layer::drawLock());
    Sheet* s = current();
    Element* t = s ? find(s->lastTable) : nullptr;
    int x = 0, y = 0;
    if (t && !t->columns.empty())
        if (const Element* first = find(t->columns.front())) {
            x = first->x1 - (std::max(width, 1) * charWidth() + 8);
            y = first->y1;
        }
    Element& e = addColumn(x, y, width);
    e.countColumn = true;
    redraw(e);
    return e.handle;
}

void Fill_Doub_Column_of_Tabel(int column, const double* values, int n) {
    Guard g(layer::drawLock());
    Element* e = find(column);
    if (!e) return;
    e->values.assign(values, values + std::max(n, 0));
    if (Element* t = find(e->owner)) t->rows = std::max(t->rows, n);
    redraw(*e);
}

void Set_Inactive_Colour_of_Column(int column, int ci) {
    Guard g(layer::drawLock());
    Element* e = find(column);
    if (!e || e->kind != Kind::Column) return;
    e->inactiveTextCI = ci;
    redraw(*e);
}

int Get_Doub_Column_of_Tabel(int column, double* values, int max) {
    const Element* e = find(column);
    if (!e || !values) return 0;
    const int n = std::min(static_cast<int>(e->values.size()), std::max(max, 0));
    std::copy(e->values.begin(), e->values.begin() + n, values);
    return n;
}

int Inquire_Tabel_Length(int table) {
    const Element* t = find(table);
    if (!t) return 0;
    int n = t->rows;
    for (int c : t->columns)
        if (const Element* e = find(c)) n = std::max(n, static_cast<int>(e->values.size()));
    return n;
}

// ----- decoration

namespace {
void decorate(const Decoration& d) {
    Guard g(layer::drawLock());
    Sheet* s = current();
    if (!s) return;
    // The same decoration drawn again (a box redrawn on every pass of an edit loop) is kept once,
    // as the one drawn last.
    auto same = [&d](const Decoration& o) {
        return o.kind == d.kind && o.style == d.style && o.x1 == d.x1 && o.y1 == d.y1 && o.x2 == d.x2 && o.y2 == d.y2 &&
               o.text == d.text && o.font == d.font && o.ci == d.ci;
    };
    s->decorations.erase(std::remove_if(s->decorations.begin(), s->decorations.end(), same), s->decorations.end());
    s->decorations.push_back(d);
    if (s->active) {
        layer::FullView full;
        drawDecoration(*s, d);
    }
}
}  // namespace

void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int) {
    decorate(Decoration{1, style, x1, y1, x2, y2, {}, 4096, -6});
}
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2) {
    decorate(Decoration{2, style, x1, y1, x2, y2, {}, 4096, -6});
}
void Draw_Funny_Text_to_PS(const char* text, int x, int y, int font, int style, int ci) {
    decorate(Decoration{3, style, x, y, x, y, text ? text : "", font, ci});
}
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2) { decorate(Decoration{4, 0, x1, y1, x2, y2, {}, 4096, -6}); }

// ----- the layout of the sheet on top, for checking it

namespace {

const char* layoutKind(Kind k) {
    switch (k) {
    case Kind::Button:
    case Kind::Help:
    case Kind::Copy:
        return "button";
    case Kind::Logical:
        return "check";
    case Kind::Alternativ:
        return "radio";
    case Kind::Member:
        return "tab";
    case Kind::Float:
    case Kind::Text:
        return "field";
    case Kind::Stringlist:
        return "list";
    case Kind::Column:
        return "column";
    case Kind::VSlider:
    case Kind::HSlider:
        return "slider";
    case Kind::Escape:
    case Kind::Scroll:
        return "area";
    case Kind::Register:
    case Kind::Table:
        return nullptr;
    }
    return nullptr;
}

}  // namespace

scripted::SheetLayout scripted::sheetLayout() {
    Guard g(layer::drawLock());
    SheetLayout l;
    const Sheet* s = current();
    if (!s || !s->active) return l;
    l.title = s->title;
    l.x1 = s->x1;
    l.y1 = s->y1;
    l.x2 = s->x2;
    l.y2 = s->y2;
    l.breakCode = s->breakCode ? s->breakCode : s->keyBreakCode;
    for (int h : s->elements)
        if (const Element* e = find(h); !l.breakCode && e && e->kind == Kind::Button && e->symbol == 2 && usable(*e))
            l.breakCode = e->code;
    for (int h : s->elements) {
        const Element* e = find(h);
        if (!e || !shown(*e)) continue;
        const char* kind = layoutKind(e->kind);
        if (!kind) continue;
        // A slider counts where it is drawn (also greyed, where the content fits): one of an
        // area that is not shown is none.
        if ((e->kind == Kind::VSlider || e->kind == Kind::HSlider)) {
            const Element* a = find(e->owner);
            if (e->activity == 0 || !a || a->activity == 0) kind = "area";
        }
        if (e->kind == Kind::Column) {
            const Element* t = find(e->owner);
            if (t && t->activity == 0) continue;
        }
        LaidOut c;
        c.kind = kind;
        absolute(*e, &c.x1, &c.y1, &c.x2, &c.y2);
        c.text = e->text;
        // A radio button or check box is its knob; its text beside it is one of the sheet's texts.
        if ((e->kind == Kind::Alternativ || e->kind == Kind::Logical) && !e->symbol) {
            c.x2 = c.x1 + 12;
            c.y2 = c.y1 + 12;
        }
        l.controls.push_back(std::move(c));
    }
    // The texts still shown inside the sheet; a text drawn at the place of an earlier one stands
    // for it, and a text drawn twice a pixel apart (a bold look) is one text.
    for (const layer::DrawnText& t : layer::drawnTexts()) {
        if (t.x2 < l.x1 || t.x1 > l.x2 || t.y2 < l.y1 || t.y1 > l.y2) continue;
        bool cut = false;
        if (!layer::textStillShown(t, &cut)) continue;
        // Clipped by a scroll area with a slider, the rest of it is scrolled to.
        if (cut)
            for (int h : s->elements)
                if (const Element* e = find(h);
                    e && (e->kind == Kind::VSlider || e->kind == Kind::HSlider) && shown(*e))
                    if (const Element* a = find(e->owner)) {
                        int ax1, ay1, ax2, ay2;
                        absolute(*a, &ax1, &ay1, &ax2, &ay2);
                        if (t.viewX1 >= ax1 - 1 && t.viewX2 <= ax2 + 1 && t.viewY1 >= ay1 - 1 && t.viewY2 <= ay2 + 1)
                            cut = false;
                    }
        LaidOut x{cut ? "cut text" : "text", t.x1, t.y1, t.x2, t.y2, t.text, t.font, t.x1, t.y1};
        if (!layer::inkBox(t.text, t.font, t.x1, t.y1, &x.x1, &x.y1, &x.x2, &x.y2)) continue;
        bool same = false;
        for (LaidOut& o : l.texts)
            if (o.lineX == x.lineX && o.lineY == x.lineY) {  // drawn anew at its place
                o = x;
                same = true;
                break;
            } else if (o.text == x.text && o.lineY == x.lineY && std::abs(o.lineX - x.lineX) <= 1) {
                o.x1 = std::min(o.x1, x.x1);
                o.x2 = std::max(o.x2, x.x2);
                same = true;
                break;
            }
        if (!same) l.texts.push_back(std::move(x));
    }
    return l;
}

namespace {

bool overlaps(const scripted::LaidOut& a, const scripted::LaidOut& b, int least = 2) {
    return std::min(a.x2, b.x2) - std::max(a.x1, b.x1) + 1 >= least &&
           std::min(a.y2, b.y2) - std::max(a.y1, b.y1) + 1 >= least;
}

bool contains(const scripted::LaidOut& outer, const scripted::LaidOut& inner) {
    return inner.x1 >= outer.x1 && inner.x2 <= outer.x2 && inner.y1 >= outer.y1 && inner.y2 <= outer.y2;
}

// Whether two texts share a glyph pixel (a text drawn twice a pixel apart for a bold look counts
// once: its copies are one text).
bool meet(const scripted::LaidOut& a, const scripted::LaidOut& b) {
    const bool boldCopy = a.text == b.text && a.lineY == b.lineY && std::abs(a.lineX - b.lineX) <= 1;
    // A word of a line drawn again over itself (to set it apart) is no second text.
    auto over = [](const scripted::LaidOut& line, const scripted::LaidOut& word) {
        const std::size_t at = line.text.find(word.text);
        return at != std::string::npos && line.font == word.font && line.lineY == word.lineY &&
               std::abs(line.lineX + layer::textWidth(line.text.substr(0, at), line.font) - word.lineX) <= 1;
    };
    return !boldCopy && !over(a, b) && !over(b, a) &&
           layer::inksMeet(a.text, a.font, a.lineX, a.lineY, b.text, b.font, b.lineX, b.lineY);
}

std::string named(const scripted::LaidOut& x) {
    std::string n = x.kind;
    if (!x.text.empty()) n += " \"" + x.text + "\"";
    return n + " at (" + std::to_string(x.x1) + "," + std::to_string(x.y1) + ")-(" + std::to_string(x.x2) + "," +
           std::to_string(x.y2) + ")";
}

}  // namespace

std::vector<std::string> scripted::layoutFaults(const SheetLayout& l) {
    std::vector<std::string> faults;
    if (l.x2 < l.x1) return faults;
    const LaidOut sheet{"sheet", l.x1, l.y1, l.x2, l.y2, l.title};
    // Controls sharing one place (lists of which the program shows one at a time) count once, as
    // the one drawn last.
    std::vector<const LaidOut*> controls;
    std::vector<const LaidOut*> sliders;
    for (const LaidOut& c : l.controls) {
        if (c.kind == "slider") sliders.push_back(&c);
        if (c.kind == "area" || c.kind == "slider") continue;
        auto same = std::find_if(controls.begin(), controls.end(), [&](const LaidOut* o) {
            return o->kind == c.kind && o->x1 == c.x1 && o->y1 == c.y1 && o->x2 == c.x2 && o->y2 == c.y2;
        });
        if (same != controls.end())
            *same = &c;
        else
            controls.push_back(&c);
    }
    // The control a text belongs to: the one its middle lies in.
    auto owner = [&](const LaidOut& t) -> const LaidOut* {
        const int x = (t.x1 + t.x2) / 2, y = (t.y1 + t.y2) / 2;
        for (const LaidOut* c : controls)
            if (x >= c->x1 && x <= c->x2 && y >= c->y1 && y <= c->y2) return c;
        return nullptr;
    };
    for (const LaidOut& t : l.texts) {
        if (!contains(sheet, t)) faults.push_back(named(t) + " is cut by the edge of the sheet");
        if (t.kind == "cut text") faults.push_back(named(t) + " is cut by the edge of its area");
        const LaidOut* own = owner(t);
        if (own) {
            const bool framed = own->kind == "button" || own->kind == "tab";
            const int margin = framed ? 2 : 0;
            if (t.x1 < own->x1 || t.x2 > own->x2 || t.y1 < own->y1 - 1 || t.y2 > own->y2 + 1)
                faults.push_back(named(t) + " is wider than its " + named(*own));
            else if (t.x1 < own->x1 + margin || t.x2 > own->x2 - margin)
                faults.push_back(named(t) + " touches the edge of its " + named(*own));
        }
        for (const LaidOut* c : controls)
            if (c != own && overlaps(t, *c)) faults.push_back(named(t) + " is covered by " + named(*c));
        // A scroll area's slider lies over the right (bottom) strip of its view: a text there is
        // cut by it.
        // (A scale written along a slider may touch it.)
        for (const LaidOut* c : sliders)
            if (std::min(t.x2, c->x2) - std::max(t.x1, c->x1) >= 2 &&
                std::min(t.y2, c->y2) - std::max(t.y1, c->y1) >= 2)
                faults.push_back(named(t) + " runs under the " + named(*c));
    }
    for (std::size_t i = 0; i < l.texts.size(); ++i)
        for (std::size_t j = i + 1; j < l.texts.size(); ++j)
            if (overlaps(l.texts[i], l.texts[j], 1) && owner(l.texts[i]) == owner(l.texts[j]) &&
                meet(l.texts[i], l.texts[j]))
                faults.push_back(named(l.texts[i]) + " and " + named(l.texts[j]) + " overlap");
    for (std::size_t i = 0; i < controls.size(); ++i)
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            if (overlaps(*controls[i], *controls[j]))
                faults.push_back(named(*controls[i]) + " and " + named(*controls[j]) + " overlap");
    // Every column of a table stands under a heading: a text just above it that it lies under.
    const int pitch = layer::fontHeight(4096) + 2;
    for (const LaidOut* c : controls) {
        if (c->kind != "column") continue;
        bool headed = false;
        for (const LaidOut& t : l.texts)
            if (t.y2 < c->y1 && c->y1 - t.y2 <= 2 * pitch && std::min(t.x2, c->x2) >= std::max(t.x1, c->x1))
                headed = true;
        if (!headed) faults.push_back(named(*c) + " has no heading above it");
    }
    return faults;
}
