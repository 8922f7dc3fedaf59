// The value-area layer and the register-page sheets: text, edit and choice items, value fields
// undone per sheet level, hover areas and buttons, world drawing, and the sheet stack and its runs.
#include "dialog/ivatools.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <vector>

#include <numbers>
#include "base/igeo2d.h"
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/isva_intern.h"
#include "dialog/itabtools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// The style bits of a font value. measure strips them, so a styled text is measured like a plain
// one and the callers add the difference themselves: 3 pixels of padding for a plain text, 5 for
// one with any of these bits set.
constexpr int kStyleMask = 0x70000;

int grey() { return Nearest_Color_Index(198, 195, 198); }
// lround rounds halves away from zero, so 31.5 gives 32 and -31.5 gives -32; a centred text of odd
// width therefore starts one pixel further left than integer division would put it.
int rnd(double v) { return static_cast<int>(std::lround(v)); }
// The int that an integer field's copy stands for: rounded half away from zero, and held within
// the range of an int (a typed 3e9 would otherwise come back as a negative number).
int alsInt(double v) {
    // NaN makes both range comparisons below false and would reach lround, whose result is then
    // unspecified, so it is turned into 0 first.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(std::lround(v));
}
// Decides the colour of an item. A null state counts as active, and so does -1; only 0 is off.
// activity() below is stricter, so an item can have the normal text colour and still not be
// editable.
bool on(const int* state) { return !state || *state != 0; }

// One double of the caller that currently stands multiplied by factor. The pointer must stay valid
// until convertBack divides the value back at the confirm, commit or closing of the sheet level
// noted here.
struct ScaleEntry {
    double* p = nullptr;
    double factor = 1;
    int level = 0;
};
// An int is edited through this double, since the value area is only given float fields. The int
// itself lags behind the copy until intField runs again, VA_TakeIntField is called or convertBack
// drops the entry.
struct IntCopyEntry {
    int* p = nullptr;
    double copy = 0;
    int level = 0;
};
// The limits registered by VA_FloatRange. The field's callback gets nothing but the address of the
// double, so the limits are found again through that address and the sheet level.
struct RangeEntry {
    double* p = nullptr;
    double min = 0, max = 0;
    int level = 0;
};

// The screen rectangle of an area at the time its sheet was opened. dx and dy point to the
// displacement of the sheet and are read at each mouse check, so the rectangle need not be
// registered again when the sheet is moved.
struct HoverArea {
    int escape, area, left, top, right, bottom;
    int* dx;
    int* dy;
};
// The rectangle is that of the item the text explains, in coordinates of the area's content; width
// and height belong to the box and are worked out once, when the text is registered.
struct HoverTextEntry {
    int escape;
    int left, right, top, bottom;
    std::vector<std::string> lines;
    int width, height;
    int vertical, horizontal;
};
// A button's look under the mouse. Rectangle and text position are content coordinates and are
// turned into screen pixels on drawing, so scrolling and moving the sheet are taken into account.
// An empty normal picture means that the saved background is put back instead.
struct RollOverEntry {
    int escape;
    std::string normal, rollOver;
    int left, right, top, bottom;
    int transparent;
    std::string text;
    int font;
    int tx, ty;
    int colour;
};

// The corner points of a filled shape, already transformed to area pixels and rounded. The custom
// item in the area holds only a pointer to this object.
struct FillShape {
    std::vector<int> x, y;
};

// The vectors are indexed by page number, and -1 in tables, areas or escapes marks a page that got
// none. Pages and descriptor belong to the caller and must outlive the sheet. dx and dy are the
// sheet's displacement from x0, y0.
struct Level {
    int count = 0;
    VA_RegisterPage* pages = nullptr;
    VA_SheetDescriptor* descriptor = nullptr;
    int selected = 0;
    std::vector<int> members, memberState, tables, rebuild, areas, escapes;
    int dx = 0, dy = 0;
    int x0 = 0, y0 = 0;
    bool cancelRequest = false, confirmRequest = false;
};

// The open sheets, one level per nested sheet; a level's selected page stays remembered after
// it closes.
struct VA_SheetStack {
    // A fixed array, because the addresses of a level's dx and dy are handed to the hover areas
    // and to Prop_Sheet_Displacement, and SheetRun keeps a reference to its level while nested
    // sheets open. Growing storage would move them.
    std::array<Level, kVaMaxLevels> levels{};
    // Indexed by level - 1 and used by the standard sheet only; the descriptor sheet keeps its
    // page in startPage. Sheets opened one after the other on the same level share the slot, so
    // the value is limited to the page count on reading.
    std::array<int, kVaMaxLevels> rememberedSelection{};
    // 0 means that no sheet is open. Level n, counted from 1, is stored in levels[n - 1].
    int depth = 0;
};

// The whole state of the layer in one object, so that VA_ResetState can replace it in a single
// assignment.
struct State : VA_SheetStack {
    int area = -1, previous = -1;
    int font = 4096;
    int colour = -1;  // black, resolved lazily
    int back = -1;    // white
    int hoverEscape = -1;
    int originX = -1000, originY = -1000;
    int* hdx = nullptr;
    int* hdy = nullptr;
    int lastL = 0, lastR = 0, lastT = 0, lastB = 0, lastState = 0;
    double stufenBase = 10, stufenStep = 20;
    std::array<int, 3> colA{-1, -1, -1}, colB{-1, -1, -1};
    // value lists
    std::vector<ScaleEntry> scale;
    // A fixed array and not a vector: the float fields in the areas hold the address of an entry's
    // copy, which has to stay where it is while further fields are added.
    std::array<IntCopyEntry, kVaListMax> ints{};
    int intCount = 0;
    std::vector<RangeEntry> ranges;
    // hover
    std::vector<HoverArea> hoverAreas;
    bool callAlways = false;
    std::vector<HoverTextEntry> hoverTexts;
    std::vector<RollOverEntry> rollOvers;
    bool boxShown = false;
    std::vector<unsigned char> boxSave;
    // The index of the roll-over on the screen, -1 for none. rollEntry is a copy of it, because
    // VA_SetArea empties rollOvers while the picture may still be showing.
    int rollShown = -1;
    RollOverEntry rollEntry{};
    std::vector<unsigned char> rollSave;
    // transform
    double tx0 = 0, ty0 = 0, ta = 0, ts = 1;
    // VA_Line draws only in mode 1.
    int lineMode = 1;
    // A list, because the custom items point at its elements and list nodes do not move when
    // others are added or erased.
    std::list<FillShape> fills;
    // sheets: the open sheets are the levels of the sheet stack (VA_SheetStack, a base of this
    // state)
    int sheetX = 0, sheetY = 0;
    // Centre of the last sheet of each kind: index 0 the standard sheet, index 1 the descriptor
    // sheet. Unset until the first sheet of that kind is placed.
    bool centreSet[2] = {false, false};
    int centreX[2] = {0, 0}, centreY[2] = {0, 0};
};

// The state is built on first use, so code running during static initialisation can already call
// the layer.
State& st() {
    static State s;
    return s;
}

// A negative colour stands for black as long as none has been set, with the exception of
// NO_COLOR_CI, which is passed on as it is. BLACK_CI is asked for here, at the time of use, and
// not when the state is built.
int textColour() {
    State& s = st();
    return s.colour < 0 && s.colour != NO_COLOR_CI ? BLACK_CI : s.colour;
}
int backColour() {
    State& s = st();
    return s.back == -1 ? WHITE_CI : s.back;
}

// Bare text width without padding and without the style bits. Null is measured as an empty text.
int measure(const char* text, int font) { return Env_TextWidthFont(text ? text : "", font & ~kStyleMask); }

// Remembers rectangle and state of the item just added. VA_HoverText attaches its text to this
// rectangle, so it has to be called directly after the item it explains.
void setLast(int l, int r, int t, int b, int state) {
    State& s = st();
    s.lastL = l;
    s.lastR = r;
    s.lastT = t;
    s.lastB = b;
    s.lastState = state;
}

int currentLevel() { return st().depth; }

}  // namespace

// =============================================================================================
// Drawing state and text items

void VA_SetArea(int area) {
    // Makes an area current and starts it afresh: font and colours go back to their defaults,
    // hover texts and roll-overs of the former area are forgotten. seiteFuellen calls it before a
    // page's fill callback, which registers them again.
    State& s = st();
    s.previous = s.area;
    s.area = area;
    s.font = 4096;
    s.colour = BLACK_CI;
    s.back = WHITE_CI;
    s.hoverTexts.clear();
    s.rollOvers.clear();
    s.originX = s.originY = -1000;
    // Searched from the newest entry, so the latest registration counts if an area number occurs
    // more than once. It supplies the origin and displacement with which mouse positions are
    // converted.
    for (auto it = s.hoverAreas.rbegin(); it != s.hoverAreas.rend(); ++it)
        if (it->area == area) {
            s.hoverEscape = it->escape;
            s.originX = it->left;
            s.originY = it->top;
            s.hdx = it->dx;
            s.hdy = it->dy;
            break;
        }
}

int VA_GetArea() { return st().area; }
int VA_GetPreviousArea() { return st().previous; }
void VA_SetFont(int flags) { st().font = flags; }
int VA_GetFont() { return st().font; }
void VA_SetColor(int colour) { st().colour = colour; }
int VA_GetColor() { return textColour(); }
void VA_SetBackColor(int colour) { st().back = colour; }
int VA_GetBackColor() { return backColour(); }

// Width including the padding: a text measuring 40 pixels gives 43 plain and 45 with a style bit.
int VA_TextWidth(const char* text, int font) { return measure(text, font) + ((font & kStyleMask) ? 5 : 3); }

namespace {
// Common path of the plain text functions. The return value is the padded width, so a caller can
// place the next item at x plus the result; without a current area nothing is added and 0 is
// returned.
int addText(int x, int y, const char* text, int font, int* state, int align = 0) {
    State& s = st();
    if (s.area < 0) return 0;
    SVA_AddText(s.area, x, y, text ? text : "", font, on(state) ? textColour() : grey(), align);
    return VA_TextWidth(text, font);
}
}  // namespace

int VA_Text(int x, int y, const char* text, int* state) { return addText(x, y, text, st().font, state); }

// The shadow bit goes into this one item and not into the current font. The bit is one of the
// style bits, hence the padding of 5 in the returned width whatever the font was.
int VA_TextShadow(int x, int y, const char* text, int* state) {
    if (st().area < 0) return 0;
    addText(x, y, text, st().font | 0x20000, state);
    return measure(text, st().font) + 5;
}

// Setting bit 2 turns the default font 4096 into 4098, the one that is also used for an index. The
// returned width is measured with the small font.
int VA_TextSmall(int x, int y, const char* text, int* state) { return addText(x, y, text, st().font | 2, state); }

// x is the middle of the text. For a padded width of 21 at x 100 the text starts at 100 - 11 = 89,
// because rnd turns 10.5 into 11.
int VA_TextCentered(int x, int y, const char* text, int* state) {
    if (st().area < 0) return 0;
    const int w = VA_TextWidth(text, st().font);
    return addText(x - rnd(w / 2.0), y, text, st().font, state);
}

// y grows downwards: vertical 0 moves the text 9 pixels down, 4 moves it 5 down, other values
// leave y alone. Horizontal 1 lets the text end at x, 4 centres it on x, and other values start it
// there.
int VA_TextAligned(int x, int y, const char* text, int vertical, int horizontal, int* state) {
    if (st().area < 0) return 0;
    const int w = VA_TextWidth(text, st().font);
    if (vertical == 0)
        y += 9;
    else if (vertical == 4)
        y += 5;
    if (horizontal == 1)
        x -= w;
    else if (horizontal == 4)
        x -= rnd(w / 2.0);
    return addText(x, y, text, st().font, state);
}

namespace {
// Adds a rectangle in the back colour from 3 pixels left of the text to 6 right of it, 12 above y
// to 5 below, then the text itself. extraFont is added for this text only.
int framed(int x, int y, const char* text, int* state, int extraFont) {
    State& s = st();
    if (s.area < 0) return 0;
    const int m = measure(text, s.font);
    const bool styled = (s.font & kStyleMask) != 0;
    double x1 = x - 3, y1 = y + 5, x2 = x + m + 6 + (styled ? 2 : 0), y2 = y - 12;
    VA_WorldToArea(&x1, &y1);
    VA_WorldToArea(&x2, &y2);
    SVA_AddRect(s.area, rnd(x1), rnd(y2), rnd(x2), rnd(y1), backColour());
    addText(x, y, text, s.font | extraFont, state);
    // This is the width of the frame: from x - 3 to x + m + 6 makes m + 9, and a styled text has 2
    // more on its right.
    return m + 9 + (styled ? 2 : 0);
}
}  // namespace

int VA_TextFramed(int x, int y, const char* text, int* state) { return framed(x, y, text, state, 0); }
int VA_TextFramedShadow(int x, int y, const char* text, int* state) { return framed(x, y, text, state, 0x20000); }

// The click area reaches from 10 pixels above y down to y over the padded text width. An inactive
// link, or one without a target, stays a grey or plain text that cannot be clicked.
int VA_TextLink(int x, int y, const char* text, int value, int* target, int* state) {
    State& s = st();
    if (s.area < 0) return 0;
    const int w = addText(x, y, text, s.font, state);
    if (on(state) && target) {
        SVA_AddClickArea(s.area, x, y - 10, x + w, y, value, target);
        SVA_SetClickAreaCursor(s.area, 18);
    }
    return w;
}

namespace {
// Symbol with a small index one pixel lower. Both are measured with the plain fonts even when
// drawn bold; the wider padding makes up for that. An empty or null index leaves the symbol alone.
int textIndex(int x, int y, const char* symbol, const char* index, int* state, bool bold) {
    State& s = st();
    if (s.area < 0) return 0;
    const int sf = bold ? 0x11000 : 4096;
    const int ifnt = bold ? 0x11002 : 4098;
    const int sw = measure(symbol, 4096);
    const int extra = bold ? 5 : 3;
    const int col = on(state) ? textColour() : grey();
    SVA_AddText(s.area, x, y, symbol ? symbol : "", sf, col, 0);
    if (!index || !*index) return sw + extra;
    SVA_AddText(s.area, x + sw + extra + 1, y + 1, index, ifnt, col, 0);
    // The sum of the gaps: 3 after the symbol, 1 before the index and 3 after it make 7; in bold 5
    // + 1 + 5 make 11.
    return sw + measure(index, 4098) + (bold ? 11 : 7);
}
}  // namespace

int VA_TextIndex(int x, int y, const char* symbol, const char* index, int* state) {
    return textIndex(x, y, symbol, index, state, (st().font & 0x10000) != 0);
}
int VA_TextIndexBold(int x, int y, const char* symbol, const char* index, int* state) {
    return textIndex(x, y, symbol, index, state, true);
}

// The exponent follows the index, not stacked above it, and stands 5 pixels higher than the
// symbol. After an index it moves one pixel to the left.
int VA_TextIndexExp(int x, int y, const char* symbol, const char* index, const char* exponent, int* state) {
    State& s = st();
    if (s.area < 0) return 0;
    const bool bold = (s.font & 0x10000) != 0;
    int w = textIndex(x, y, symbol, index, state, bold);
    const bool hasIndex = index && *index;
    if (!exponent || !*exponent) return w;
    SVA_AddText(s.area, x + w - (hasIndex ? 1 : 0), y - 5, exponent, bold ? 0x11002 : 4098,
                on(state) ? textColour() : grey(), 0);
    // Counted from the exponent's start: with an index it begins at w - 1 and needs its own width
    // plus 3, so w + width + 2; without one it begins at w, which gives w + width + 3. Bold has 2
    // more in both cases.
    return w + (hasIndex ? 0 : 1) + measure(exponent, 4098) + (bold ? 4 : 2);
}

namespace {
// Works out the widths before anything is drawn, since centring and right alignment need the total
// first. The sums are those of textIndex; e is the padded symbol width, after which the index
// starts one pixel on.
void indexLayout(const char* symbol, const char* index, int* e, int* total) {
    const int style = st().font & kStyleMask;
    const int m = measure(symbol, 4096);
    *e = m + (style ? 5 : 3);
    *total = (!index || !*index) ? *e : m + measure(index, 4098) + (style ? 11 : 7);
}
// Draws with the current style bits added to the two base fonts, so a shadow or bold style applies
// to symbol and index alike.
int placeIndex(int x, int y, const char* symbol, const char* index, int e, int* state) {
    State& s = st();
    const int style = s.font & kStyleMask;
    const int col = on(state) ? textColour() : grey();
    SVA_AddText(s.area, x, y, symbol ? symbol : "", style + 4096, col, 0);
    if (index && *index) SVA_AddText(s.area, x + e + 1, y + 1, index, style + 4098, col, 0);
    return 0;
}
}  // namespace

int VA_TextIndexCentered(int x, int y, const char* symbol, const char* index, int* state) {
    if (st().area < 0) return 0;
    int e, total;
    indexLayout(symbol, index, &e, &total);
    placeIndex(x - rnd(total / 2.0), y, symbol, index, e, state);
    return total;
}

int VA_TextIndexAligned(int x, int y, const char* symbol, const char* index, int vertical, int horizontal, int* state) {
    if (st().area < 0) return 0;
    int e, total;
    indexLayout(symbol, index, &e, &total);
    if (vertical == 0)
        y += 9;
    else if (vertical == 4)
        y += 5;
    if (horizontal == 1)
        x -= total;
    else if (horizontal == 4)
        x -= rnd(total / 2.0);
    placeIndex(x, y, symbol, index, e, state);
    return total;
}

namespace {
// Flags whose addresses are given to the items as their activity. They have static lifetime
// because the items keep a pointer, and nothing may write to them, since many items share the same
// two ints.
int kOne = 1, kZero = 0;
// Only a state of exactly 1 makes an item editable; null, 0 and -1 lead to kZero. The state is
// read when the item is added, so a later change shows up at the next fill.
int* activity(const int* state) { return state && *state == 1 ? &kOne : &kZero; }
// Both 1 and -1 keep the normal text colour, as does a null state; only the remaining values, such
// as 0, are drawn grey.
int threeColour(const int* state) {
    if (!state || *state == 1 || *state == -1) return textColour();
    return grey();
}
}  // namespace

// The field edits the caller's buffer in place, so the buffer must live as long as the item. The
// width is taken from the text present at this moment and is not adjusted while the user types.
int VA_EditText(int x, int y, char* buffer, int, int* state) {
    State& s = st();
    if (s.area < 0 || !buffer) return 0;
    SVA_AddTextField(s.area, x + 7, y, buffer, 0, threeColour(state), activity(state));
    const int w = Env_TextWidthFont(buffer, 0) + 16;
    setLast(x, x + w, y - 13, y + 5, state ? *state : 1);
    return w;
}

// Separates what the buffer can take from what is displayed. With visible 10 a text of 30
// characters gets a display limit and the width of its first 10 characters plus 16; a shorter text
// is given no limit.
int VA_EditTextCapacity(int x, int y, char* buffer, int capacity, int visible, int* state) {
    State& s = st();
    if (s.area < 0 || !buffer) return 0;
    SVA_AddTextField(s.area, x + 7, y, buffer, 0, threeColour(state), activity(state));
    SVA_SetTextFieldCapacity(s.area, capacity);
    const std::size_t n = std::strlen(buffer);
    visible = std::max(visible, 1);
    if (n > static_cast<std::size_t>(visible)) SVA_SetTextFieldMax(s.area, visible);
    const std::string shown(buffer, std::min(n, static_cast<std::size_t>(visible)));
    const int w = Env_TextWidthFont(shown.c_str(), 0) + 16;
    setLast(x, x + w, y - 13, y + 5, state ? *state : 1);
    return w;
}

int VA_EditTextFixed(int x, int y, std::string* text, int n, int* state) {
    if (st().area < 0 || !text) return 0;
    // The string is cut or filled with blanks to exactly n characters before its storage is handed
    // over. The caller must not resize it while the field exists, as that could move the storage
    // the field points to.
    n = std::clamp(n, 0, 254);
    text->resize(static_cast<size_t>(n), ' ');
    // The field edits the string's own storage, which holds exactly n characters.
    return VA_EditText(x, y, text->data(), n, state);
}

int VA_RadioButton(int x, int y, const char* text, int value, int* target, int* state) {
    State& s = st();
    if (s.area < 0) return 0;
    int font = s.font;
    // The chosen button is bold. This is decided at the fill, so the area has to be filled again
    // before another choice shows in bold.
    if (target && *target == value && on(state)) font |= 0x10000;
    const int col = on(state) ? textColour() : grey();
    SVA_AddRadio(s.area, x + 20, y, text ? text : "", font, col, value, target, activity(state));
    // Measured with the current font, not with the bold one, so the width stays the same whether
    // or not the button is chosen. Text starts 20 pixels in and has 3 or 5 of padding, hence 23 or
    // 25; 13 is the bare button.
    const int w = (!text || !*text) ? 13 : measure(text, s.font) + ((s.font & kStyleMask) ? 25 : 23);
    setLast(x, x + w, y - 13, y + 5, state ? *state : 1);
    return w;
}

int VA_CheckBox(int x, int y, const char* text, int* value, int* state) {
    State& s = st();
    if (s.area < 0) return 0;
    int font = s.font;
    if (value && *value && on(state)) font |= 0x10000;
    const int col = on(state) ? textColour() : grey();
    SVA_AddCheckBox(s.area, x + 20, y, text ? text : "", font, col, value, activity(state));
    if (state && *state == -1 && text && *text) SVA_AddText(s.area, x + 20, y, text, font, col, 0);
    const int w = (!text || !*text) ? 13 : measure(text, s.font) + ((s.font & kStyleMask) ? 25 : 23);
    setLast(x, x + w, y - 13, y + 5, state ? *state : 1);
    return w;
}

// strings is one block with an entry every stride bytes, each ended by a zero. The widest text is
// rounded down to a multiple of 8 and 33 is added: 61 becomes 56 + 33 = 89. An empty or invalid
// list gives 33.
int VA_StrLstWidth(const char* strings, int stride, int count, int font) {
    if (count <= 0 || !strings || stride <= 0) return 33;
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, VA_TextWidth(strings + static_cast<size_t>(i) * stride, font));
    return widest / 8 * 8 + 33;
}

void VA_SetLastItem(int left, int right, int top, int bottom, int state) { setLast(left, right, top, bottom, state); }

void VA_GetLastItem(int* left, int* right, int* top, int* bottom, int* state) {
    const State& s = st();
    if (left) *left = s.lastL;
    if (right) *right = s.lastR;
    if (top) *top = s.lastT;
    if (bottom) *bottom = s.lastB;
    if (state) *state = s.lastState;
}

// ---- stepped colour scale ----------------------------------------------------------------------

void VA_Stufen_Default() {
    st().stufenBase = 10;
    st().stufenStep = 20;
}
void VA_Stufen_SetBase(double base) { st().stufenBase = base; }
void VA_Stufen_SetStep(double step) { st().stufenStep = step; }
// The lower limit of step i, cut to an int: with base 10 and step 20, index 2 gives 2 * 20 + 10 =
// 50.
int VA_Stufen_Value(int i) { return static_cast<int>(i * st().stufenStep + st().stufenBase); }

void VA_Stufen_InitColors() {
    State& s = st();
    s.colA = {BLACK_CI, Nearest_Color_Index(132, 97, 66), Nearest_Color_Index(64, 128, 192)};
    s.colB = {BLACK_CI, Nearest_Color_Index(100, 72, 49), Nearest_Color_Index(0, 0, 150)};
}

namespace {
// Loads the initial colours on first need. VA_Stufen_InitColors overwrites both sets, so they are
// copied beforehand and a set already in use is put back. The first colour alone tells whether a
// set is initialised.
void stufenReady() {
    if (st().colA[0] == -1 || st().colB[0] == -1) {
        auto a = st().colA, b = st().colB;
        VA_Stufen_InitColors();
        // Only a set that is still unset takes the initial colours.
        if (a[0] != -1) st().colA = a;
        if (b[0] != -1) st().colB = b;
    }
}
// With base 10 and step 20, values below 30 take the first colour, 30 up to below 50 the second,
// and 50 or more the third. Values below the base also get the first.
int stufenPick(const std::array<int, 3>& set, double v) {
    const State& s = st();
    if (v >= s.stufenBase + 2 * s.stufenStep) return set[2];
    if (v >= s.stufenBase + s.stufenStep) return set[1];
    return set[0];
}
}  // namespace

void VA_Stufen_SetColorA(int index, int colour) {
    // The set has to be initialised before one colour is changed. Otherwise its first entry could
    // still be -1 and the next lookup would replace the new colour by the initial ones.
    stufenReady();
    st().colA[static_cast<size_t>(std::clamp(index, 0, 2))] = colour;
}
void VA_Stufen_SetColorB(int index, int colour) {
    stufenReady();
    st().colB[static_cast<size_t>(std::clamp(index, 0, 2))] = colour;
}
int VA_Stufen_ColorA(double value) {
    stufenReady();
    return stufenPick(st().colA, value);
}
int VA_Stufen_ColorB(double value) {
    stufenReady();
    return stufenPick(st().colB, value);
}

// =============================================================================================
// Value fields

namespace {

// The three lists share one limit. As the int entries are part of the sum, a free place in the
// total also means a free slot in the fixed ints array.
int totalEntries() {
    const State& s = st();
    return static_cast<int>(s.scale.size()) + s.intCount + static_cast<int>(s.ranges.size());
}
bool listFull() { return totalEntries() >= kVaListMax; }

struct FieldLook {
    int colour;
    int* active;
};

// Chooses colour and activity of a number field. State 1 is editable; -1 is shown in a lightened
// colour on a pale rectangle but cannot be edited; everything else, null included, is grey and
// inactive.
FieldLook fieldLook(int x, int y, int width, const int* state) {
    State& s = st();
    if (state && *state == 1) return {textColour(), &kOne};
    if (state && *state == -1) {
        const int col = PSLightenColor(textColour(), 40);
        // This becomes the current back colour and stays so for the items that follow, until
        // VA_SetBackColor or VA_SetArea changes it.
        s.back = Nearest_Color_Index(220, 220, 220);
        double x1 = x, y1 = y + 5, x2 = x + width - 1, y2 = y - 13;
        VA_WorldToArea(&x1, &y1);
        VA_WorldToArea(&x2, &y2);
        SVA_AddRect(s.area, rnd(x1), rnd(y2), rnd(x2), rnd(y1), s.back);
        return {col, &kZero};
    }
    return {grey(), &kZero};
}

// Builds the printf format at run time: width 8 with 1 decimal gives "%8.1f". Negative decimals
// count as 0.
std::string floatFormat(int w, int d) {
    char f[32];
    std::snprintf(f, sizeof f, "%%%d.%df", w, std::max(0, d));
    return f;
}

// Whether a double is held in the scale list, that is, whether it stands in the units shown.
bool scaled(const double* value) {
    for (const ScaleEntry& e : st().scale)
        if (e.p == value) return true;
    return false;
}

// Common path of the float fields. With a factor other than 1 the caller's double itself is
// multiplied and stays so while the sheet is open; code reading it in the meantime sees the units
// shown. A result of 0 means that no field was added.
int floatField(int x, int y, double* value, double factor, int w, int d, int* state, int colour) {
    State& s = st();
    if (s.area < 0 || w <= 0 || !value) return 0;
    const int width = w * 8 + 15;
    if (factor != 1.0) {
        // A double is scaled once, whichever open level registered it first: a nested sheet that
        // shows the same value again finds the outer level's entry and leaves the value alone.
        if (!scaled(value)) {
            // With the lists full the factor could not be undone when the sheet closes: the field
            // would show the stored value as if it were in the units shown, and a value typed into it
            // would be kept without the division (50 typed as cm kept as 50 m). It is left out.
            if (listFull()) return 0;
            // Noted with the current level before the multiplication, so that convertBack can undo
            // it: 0.5 with factor 100 is shown and edited as 50 and comes back as 0.5. Appending
            // keeps the entries of the innermost sheet at the end of the list.
            s.scale.push_back({value, factor, currentLevel()});
            *value *= factor;
        }
    }
    FieldLook look = fieldLook(x, y, width, state);
    // A colour of its own applies only to an editable field; the pale and grey looks of the other
    // states remain recognisable.
    if (colour >= 0 && state && *state == 1) look.colour = colour;
    SVA_AddFloatField(s.area, x + 7, y, value, floatFormat(w, d).c_str(), s.font & kStyleMask, look.colour,
                      look.active);
    setLast(x, x + width, y - 13, y + 5, state ? *state : 1);
    return width;
}

// Callback form of VA_ClampToRange: the argument is the address of the edited double, passed as an
// integer.
void clampToRange(intptr_t v) { VA_ClampToRange(reinterpret_cast<double*>(v)); }

}  // namespace

int VA_FloatField(int x, int y, double* value, double factor, int w, int d, int* state) {
    return floatField(x, y, value, factor, w, d, state, -1);
}
int VA_FloatFieldPlain(int x, int y, double* value, int w, int d, int* state) {
    return floatField(x, y, value, 1.0, w, d, state, -1);
}
int VA_FloatFieldColor(int x, int y, double* value, int w, int d, int colour, int* state) {
    return floatField(x, y, value, 1.0, w, d, state, colour);
}

// Lays out symbol with index, field and unit from left to right with gaps of 3, and returns the
// whole width. An empty symbol or unit takes no room.
int VA_FloatFieldIndexUnit(int x, int y, const char* symbol, const char* index, double* value, double factor, int w,
                           int d, const char* unit, int* state) {
    if (st().area < 0 || w <= 0) return 0;
    int cx = x;
    if (symbol && *symbol) cx += VA_TextIndex(x, y, symbol, index, state) + 3;
    cx += floatField(cx, y, value, factor, w, d, state, -1);
    const int l = st().lastL, r = st().lastR, t = st().lastT, b = st().lastB, ls = st().lastState;
    if (unit && *unit) cx += 3 + VA_Text(cx + 3, y, unit, state);
    // The field stays the last item, so a hover text added afterwards belongs to the field and not
    // to the unit beside it.
    setLast(l, r, t, b, ls);
    return cx - x;
}

int VA_FloatFieldLabelUnit(int x, int y, const char* label, double* value, int w, int d, const char* unit, int* state) {
    if (st().area < 0 || w <= 0) return 0;
    int cx = x;
    if (label && *label) cx += VA_Text(x, y, label, state) + 3;
    cx += floatField(cx, y, value, 1.0, w, d, state, -1);
    const int l = st().lastL, r = st().lastR, t = st().lastT, b = st().lastB, ls = st().lastState;
    if (unit && *unit) cx += 3 + VA_Text(cx + 3, y, unit, state);
    setLast(l, r, t, b, ls);
    return cx - x;
}

// Order matters here: the field is added first, which may scale the value, and only then is the
// value compared with limits given in the units shown. A value outside is reported if there is a
// name, and is set to the nearer limit either way.
int VA_FloatFieldChecked(int x, int y, double* value, double factor, int w, int d, double min, double max,
                         const char* name, int* state, const char* unit) {
    const int width = floatField(x, y, value, factor, w, d, state, -1);
    // The limits are in the units shown: a double the field could not scale is not in those units
    // and is left as it is stored.
    if (!value || (factor != 1.0 && !scaled(value))) return width;
    if (name && *name && (std::isnan(*value) || *value > max || *value < min)) {
        // The limits as the field shows its values; a limit beyond any field's width (1e100 and
        // the like) in the short exponent form, so that the text stays readable and bounded.
        auto zahl = [d](double v) {
            char number[64];
            // Below 1e15 the fixed form has about 16 digits before the point and at most 15 after
            // it, which fits the 64 characters.
            if (std::fabs(v) < 1e15)
                std::snprintf(number, sizeof number, "%.*f", std::clamp(d, 0, 15), v);
            else
                std::snprintf(number, sizeof number, "%.6g", v);
            return std::string(number);
        };
        // NaN is not greater than max, so it is reported against the lower limit, which is also
        // the value it gets below.
        const bool drueber = *value > max;
        std::string text = std::string(name) + " darf den Wert " + zahl(drueber ? max : min) +
                           (drueber ? " nicht überschreiten" : " nicht unterschreiten") + " (zulässig " + zahl(min) +
                           " bis " + zahl(max);
        if (unit && *unit) text += std::string(" ") + unit;
        // The finished text goes in as an argument and not as the format, so a percent sign in
        // name or unit is printed as it stands.
        MsgHinweisM(0, "%s", (text + ")").c_str());
    }
    if (std::isnan(*value) || *value < min)
        *value = min;
    else if (*value > max)
        *value = max;
    return width;
}

// Registers the limits once per level, so a fill repeated with other limits keeps the first ones
// until the sheet closes. The value is not limited here but in the callback. A null state makes
// the field editable, unlike in the other number fields.
int VA_FloatRange(int x, int y, double* value, int w, int d, double min, double max, int* state) {
    State& s = st();
    if (s.area < 0 || w <= 0 || !value) return 0;
    bool found = false;
    for (const RangeEntry& e : s.ranges)
        if (e.p == value && e.level == currentLevel()) found = true;
    if (!found) {
        // With the lists full the range could not be kept and a value typed beyond it (a density
        // of 5000 kg/m³) would be taken as it stands: the field is left out.
        if (listFull()) return 0;
        s.ranges.push_back({value, min, max, currentLevel()});
    }
    SVA_AddFloatField(s.area, x + 7, y, value, floatFormat(w, d).c_str(), s.font & kStyleMask,
                      on(state) ? textColour() : grey(), state ? state : &kOne);
    SVA_SetCallback(s.area, clampToRange);
    return w * 8 + 15;
}

int VA_Rohdichte(int x, int y, double* value, int* state) { return VA_FloatRange(x, y, value, 8, 1, 500, 2200, state); }

void VA_ClampToRange(double* value) {
    // Only the entry of the current level counts, so a nested sheet can set its own limits for the
    // same double. Without an entry the value is left alone.
    for (const RangeEntry& e : st().ranges)
        if (e.p == value && e.level == currentLevel()) {
            if (*value < e.min)
                *value = e.min;
            else if (*value > e.max)
                *value = e.max;
            return;
        }
}

namespace {
// The first call makes a copy of the int for the field to edit; later calls on the same level
// bring the edited copy back into the int. An int changed directly between two fills is thus
// overwritten by the copy, so VA_SetIntField must be used for that.
int intField(int x, int y, int* value, int w, int* state, bool ranged, int min, int max) {
    State& s = st();
    if (s.area < 0 || w <= 0 || !value) return 0;
    const int width = w * 8 + 15;
    FieldLook look = fieldLook(x, y, width, state);
    IntCopyEntry* entry = nullptr;
    for (int i = 0; i < s.intCount; ++i)
        if (s.ints[static_cast<size_t>(i)].p == value && s.ints[static_cast<size_t>(i)].level == currentLevel())
            entry = &s.ints[static_cast<size_t>(i)];
    if (!entry) {
        if (listFull()) return 0;  // without an entry there is nothing to edit the int through
        entry = &s.ints[static_cast<size_t>(s.intCount++)];
        *entry = {value, static_cast<double>(*value), currentLevel()};
    } else {
        *value = alsInt(entry->copy);
        if (ranged) {
            if (entry->copy < min)
                entry->copy = min;
            else if (entry->copy > max)
                entry->copy = max;
        }
    }
    // The field receives the address of the copy in the fixed array, not that of the int.
    SVA_AddFloatField(s.area, x + 7, y, &entry->copy, floatFormat(w, 0).c_str(), s.font & kStyleMask, look.colour,
                      look.active);
    setLast(x, x + width, y - 13, y + 5, state ? *state : 1);
    return width;
}
}  // namespace

int VA_IntField(int x, int y, int* value, int w, int* state) { return intField(x, y, value, w, state, false, 0, 0); }
int VA_IntFieldRange(int x, int y, int* value, int w, int min, int max, int* state) {
    return intField(x, y, value, w, state, true, min, max);
}

// Sets the int together with its copy, so that the next fill does not write the old copy back. An
// int without an entry is not changed.
void VA_SetIntField(int* value, int v) {
    State& s = st();
    for (int i = 0; i < s.intCount; ++i)
        if (s.ints[static_cast<size_t>(i)].p == value) {
            *value = v;
            s.ints[static_cast<size_t>(i)].copy = v;
            return;
        }
}

// Brings a typed value into the int before the next fill does. The entry is kept and the field
// goes on working; false means that the current level has no field for this int.
bool VA_TakeIntField(int* value) {
    State& s = st();
    for (int i = 0; i < s.intCount; ++i) {
        const IntCopyEntry& e = s.ints[static_cast<size_t>(i)];
        if (e.p == value && e.level == currentLevel()) {
            *value = alsInt(e.copy);
            return true;
        }
    }
    return false;
}

// Returns the int and not its copy, so a value typed since the last fill is not yet included.
// -99999999 says that the int has no field.
int VA_GetIntField(int* value) {
    State& s = st();
    for (int i = 0; i < s.intCount; ++i)
        if (s.ints[static_cast<size_t>(i)].p == value) return *value;
    return -99999999;
}

int VA_ScaleCount() { return static_cast<int>(st().scale.size()); }

double VA_ScaleFactor(const double* value) {
    for (const ScaleEntry& e : st().scale)
        if (e.p == value) return e.factor;
    return 1.0;
}
int VA_IntCopyCount() { return st().intCount; }
int VA_RangeCount() { return static_cast<int>(st().ranges.size()); }

namespace {
// Divides back and drops the scale entries of a level, rounds the integer copies of the level
// back into their ints and drops them.
void convertBack(int level) {
    // Works from the end of the lists and stops at the first entry of another level. That is
    // enough because entries are appended with the current depth and an inner sheet removes its
    // own before the outer one goes on.
    State& s = st();
    while (!s.scale.empty() && s.scale.back().level == level) {
        *s.scale.back().p /= s.scale.back().factor;
        // Dropping the entry together with the division keeps a value from being divided twice: a
        // second call for the same level finds nothing. If the sheet stays open, the next fill
        // scales and registers it again.
        s.scale.pop_back();
    }
    while (s.intCount > 0 && s.ints[static_cast<size_t>(s.intCount - 1)].level == level) {
        IntCopyEntry& e = s.ints[static_cast<size_t>(--s.intCount)];
        *e.p = alsInt(e.copy);
    }
}
void dropRanges(int level) {
    State& s = st();
    while (!s.ranges.empty() && s.ranges.back().level == level) s.ranges.pop_back();
}
}  // namespace

// =============================================================================================
// Hover areas, hover texts, buttons

void VA_AddHoverArea(int escape, int area, int left, int top, int right, int bottom, int* dx, int* dy) {
    // The list is used as a stack, with nested sheets adding at its end. The first entry installs
    // the mouse check and switches it on; beyond the limit an area is ignored.
    State& s = st();
    if (static_cast<int>(s.hoverAreas.size()) >= kVaMaxHoverAreas) return;
    s.hoverAreas.push_back({escape, area, left, top, right, bottom, dx, dy});
    if (s.hoverAreas.size() == 1) {
        Define_Call_Allways_Function(_VA_CheckMousePos);
        Activate_Call_Allways_Function(1);
        s.callAlways = true;
    }
}

// Removes the newest entry whatever area it belongs to, so releases must match the additions in
// number and reverse order. With the last entry gone the mouse check stops.
void VA_HoverRelease() {
    State& s = st();
    if (!s.hoverAreas.empty()) s.hoverAreas.pop_back();
    if (s.hoverAreas.empty()) {
        Activate_Call_Allways_Function(0);
        s.callAlways = false;
    }
}

// The check is only switched on while there are hover areas, so callers can pass 1 without
// looking.
void VA_HoverEnable(int flag) { Activate_Call_Allways_Function(flag && !st().hoverAreas.empty() ? 1 : 0); }

int VA_HoverAreaCount() { return static_cast<int>(st().hoverAreas.size()); }

void VA_FieldLabel(const char* label, const char* row) { SVA_SetFieldLabel(VA_GetArea(), label, row); }

void VA_HoverText(const char* text, int vertical, int horizontal) {
    State& s = st();
    // Nothing is registered when the last item is inactive, so a disabled field or button shows no
    // explanation.
    if (s.hoverAreas.empty() || s.lastState == 0 || !text) return;
    if (static_cast<int>(s.hoverTexts.size()) >= kVaMaxHoverTexts) return;
    HoverTextEntry e{};
    std::string line;
    for (const char* p = text;; ++p) {
        if (*p == '\n' || *p == 0) {
            e.lines.push_back(line);
            line.clear();
            if (*p == 0) break;
        } else {
            line += *p;
            // A line is broken after 99 characters, but not when it ends there anyway, as that
            // would leave an empty line behind it.
            if (line.size() == 99 && p[1] != '\n' && p[1] != 0) {
                e.lines.push_back(line);
                line.clear();
            }
        }
    }
    if (e.lines.size() > 5) e.lines.resize(5);
    int widest = 0;
    for (const std::string& l : e.lines) widest = std::max(widest, VA_TextWidth(l.c_str(), 4096));
    e.width = widest + 6;
    // 18 pixels for the first line and 12 for each further one: three lines make 42. More than
    // five lines are cut off above.
    e.height = 12 * (static_cast<int>(e.lines.size()) - 1) + 18;
    e.escape = s.hoverEscape;
    e.left = s.lastL;
    e.right = s.lastR;
    e.top = s.lastT;
    e.bottom = s.lastB;
    e.vertical = vertical;
    e.horizontal = horizontal;
    s.hoverTexts.push_back(std::move(e));
}

bool VA_HoverTextInfo(int k, int* lines, int* width, int* height, std::string* line1) {
    const State& s = st();
    if (k < 0 || k >= static_cast<int>(s.hoverTexts.size())) return false;
    const HoverTextEntry& e = s.hoverTexts[static_cast<size_t>(k)];
    if (lines) *lines = static_cast<int>(e.lines.size());
    if (width) *width = e.width;
    if (height) *height = e.height;
    if (line1) *line1 = e.lines.empty() ? std::string() : e.lines[0];
    return true;
}
int VA_HoverTextCount() { return static_cast<int>(st().hoverTexts.size()); }
int VA_RollOverCount() { return static_cast<int>(st().rollOvers.size()); }

namespace {
// From screen to content coordinates: scroll position added, area origin and sheet displacement
// taken off. With mouse 150, scroll 30, origin 100 and displacement 20 this gives 60.
void mouseInArea(int* mx, int* my) {
    const State& s = st();
    int sx = 0, sy = 0;
    SVA_GetScrollPos(s.area, &sx, &sy);
    *mx = M_XPOS + sx - s.originX - (s.hdx ? *s.hdx : 0);
    *my = M_YPOS + sy - s.originY - (s.hdy ? *s.hdy : 0);
}
// The reverse of mouseInArea: 60 + 100 + 20 - 30 leads back to 150. Both must be changed together,
// or boxes appear away from the item they belong to.
void toScreen(int* x, int* y) {
    const State& s = st();
    int sx = 0, sy = 0;
    SVA_GetScrollPos(s.area, &sx, &sy);
    *x += s.originX + (s.hdx ? *s.hdx : 0) - sx;
    *y += s.originY + (s.hdy ? *s.hdy : 0) - sy;
}
int boxX1, boxY1, boxX2, boxY2, rollX1, rollY1, rollX2, rollY2;
// Keeps the screen content under a box about to be drawn. If no size is reported the buffer stays
// empty, which is why it is checked for emptiness before being restored.
void saveUnder(std::vector<unsigned char>& buf, int x1, int y1, int x2, int y2) {
    const int n = pxQSvR(x1, y1, x2, y2);
    buf.assign(static_cast<size_t>(std::max(n, 0)), 0);
    if (n > 0) pxSvRc(x1, y1, x2, y2, buf.data());
}
}  // namespace

// Called again and again while hover areas exist. It first treats the hover texts, then the
// roll-overs, and in both draws only when the mouse enters and restores when it is on none of
// them, so that a resting mouse causes no flicker.
void _VA_CheckMousePos() {
    State& s = st();
    if (s.area < 0) return;
    int mx, my;
    mouseInArea(&mx, &my);
    // The borders do not count as inside, so a mouse exactly on the edge between two adjoining
    // items is on neither of them.
    auto inside = [&](int l, int r, int t, int b) { return mx > l && mx < r && my > t && my < b; };
    bool onHover = false;
    for (const HoverTextEntry& e : s.hoverTexts) {
        // The rectangles are only compared while the escape area is in activity state 1; a page
        // put to sleep has another one and does not react.
        if (ActivState_of_Button_PS(e.escape) != 1 || !inside(e.left, e.right, e.top, e.bottom)) continue;
        onHover = true;
        if (!s.boxShown) {
            // The box stands 5 pixels above the item for vertical 0, otherwise 5 below it. It
            // starts at the item's middle and runs to the right, or ends there for horizontal 3.
            int cx = (e.left + e.right) / 2, top = e.vertical == 0 ? e.top - 5 - e.height : e.bottom + 5;
            toScreen(&cx, &top);
            const int left = e.horizontal == 3 ? cx - e.width : cx;
            boxX1 = left;
            boxY1 = top;
            boxX2 = left + e.width;
            boxY2 = top + e.height;
            saveUnder(s.boxSave, boxX1, boxY1, boxX2, boxY2);
            pxFgc(WHITE_CI);
            pxRect(boxX1, boxY1, boxX2, boxY2);
            pxFgc(Nearest_Color_Index(64, 64, 64));
            pxLine(boxX1, boxY1, boxX2, boxY1);
            pxLine(boxX2, boxY1, boxX2, boxY2);
            pxLine(boxX2, boxY2, boxX1, boxY2);
            pxLine(boxX1, boxY2, boxX1, boxY1);
            pxSFnt(4096);
            pxFgc(BLACK_CI);
            for (size_t k = 0; k < e.lines.size(); ++k)
                pxText(left + 3, top + 12 + 12 * static_cast<int>(k), e.lines[k].c_str());
            s.boxShown = true;
        }
        break;
    }
    if (!onHover && s.boxShown) {
        if (!s.boxSave.empty()) pxStRc(s.boxSave.data());
        s.boxShown = false;
    }
    bool onRoll = false;
    for (size_t k = 0; k < s.rollOvers.size(); ++k) {
        const RollOverEntry& e = s.rollOvers[k];
        if (ActivState_of_Button_PS(e.escape) != 1 || !inside(e.left, e.right, e.top, e.bottom)) continue;
        onRoll = true;
        if (s.rollShown < 0) {
            int x1 = e.left, y1 = e.top, x2 = e.right, y2 = e.bottom;
            toScreen(&x1, &y1);
            toScreen(&x2, &y2);
            rollX1 = x1;
            rollY1 = y1;
            rollX2 = x2;
            rollY2 = y2;
            saveUnder(s.rollSave, x1, y1, x2, y2);
            if (!e.rollOver.empty())
                pxDrawPartialTransparentDIB(e.rollOver.c_str(), 0, 0, x2 - x1, y2 - y1, x1, y1, x2, y2, 201,
                                            e.transparent);
            if (!e.text.empty()) {
                int tx = e.tx, ty = e.ty;
                toScreen(&tx, &ty);
                Pop_RFont(e.font & ~0x10000);
                pxFgc(e.colour);
                pxText(tx, ty, e.text.c_str());
                // Bold is imitated by a second print one pixel to the right, since the style bit
                // was taken out of the font above.
                if (e.font & 0x10000) pxText(tx + 1, ty, e.text.c_str());
                Push_RFont();
            }
            s.rollShown = static_cast<int>(k);
            // The copy is what the way out needs, as the list may have been refilled by then.
            s.rollEntry = e;
        }
        break;
    }
    if (!onRoll && s.rollShown >= 0) {
        // A button with a normal picture is redrawn from it; one without, such as a frame button,
        // gets back the pixels saved before the roll-over.
        if (!s.rollEntry.normal.empty())
            pxDrawPartialTransparentDIB(s.rollEntry.normal.c_str(), 0, 0, rollX2 - rollX1, rollY2 - rollY1, rollX1,
                                        rollY1, rollX2, rollY2, 201, s.rollEntry.transparent);
        else if (!s.rollSave.empty())
            pxStRc(s.rollSave.data());
        s.rollShown = -1;
    }
}

namespace {
// Turns a reference point and size into a rectangle. Vertical 2 puts the point at the bottom, 4 in
// the middle, otherwise at the top; horizontal 1 puts it at the right, 4 in the middle, otherwise
// at the left. Height 19 centred on y 100 reaches from 91 to 110.
void anchor(double x, double y, double h, double w, int vertical, int horizontal, int* l, int* t, int* r, int* b) {
    int ix = static_cast<int>(x), iy = static_cast<int>(y), ih = static_cast<int>(h), iw = static_cast<int>(w);
    if (vertical == 2)
        iy -= ih;
    else if (vertical == 4)
        iy -= ih / 2;
    if (horizontal == 1)
        ix -= iw;
    else if (horizontal == 4)
        ix -= iw / 2;
    *l = ix;
    *t = iy;
    *r = ix + iw;
    *b = iy + ih;
}
void clickArea(int area, int l, int t, int r, int b, int value, int* target, int active) {
    if (!active || !target) return;
    SVA_AddClickArea(area, l, t, r, b, value, target);
    SVA_SetClickAreaCursor(area, 18);
}
void addRollOver(const RollOverEntry& e) {
    if (static_cast<int>(st().rollOvers.size()) < kVaMaxRollOver) st().rollOvers.push_back(e);
}
}  // namespace

// Shows the picture for the given activity and makes it clickable only when active. The activity
// also becomes the state of the last item, so an inactive picture accepts no hover text.
void VA_PictureLink(int area, double x, double y, double height, double width, int vertical, int horizontal,
                    const char* picture, const char* inactivePicture, int transparent, int value, int* target,
                    int active) {
    int l, t, r, b;
    anchor(x, y, height, width, vertical, horizontal, &l, &t, &r, &b);
    const char* shown = active ? picture : inactivePicture;
    if (shown && *shown) SVA_AddPicture(area, shown, l, t, r, b, transparent);
    clickArea(area, l, t, r, b, value, target, active);
    setLast(l, r, t, b, active);
}

void VA_PictureButton(int area, double x, double y, double height, double width, int vertical, int horizontal,
                      const char* picture, const char* inactivePicture, const char* rollOver,
                      const char* inactiveRollOver, int transparent, int value, int* target, int active) {
    // Without a hover area nothing could notice the mouse, and the whole button is left out, its
    // picture included.
    if (st().hoverAreas.empty()) return;
    VA_PictureLink(area, x, y, height, width, vertical, horizontal, picture, inactivePicture, transparent, value,
                   target, active);
    const char* ro = active ? rollOver : inactiveRollOver;
    const char* shown = active ? picture : inactivePicture;
    if (ro && *ro) {
        // The rectangle is taken from the last item, which VA_PictureLink has just set, so nothing
        // may be added between the two.
        RollOverEntry e{};
        e.escape = st().hoverEscape;
        e.normal = shown ? shown : "";
        e.rollOver = ro;
        e.left = st().lastL;
        e.right = st().lastR;
        e.top = st().lastT;
        e.bottom = st().lastB;
        e.transparent = transparent;
        addRollOver(e);
    }
}

namespace {
// A button 18 pixels high with a drawn frame, and for pictureBg a background picture. With a text
// it also registers a roll-over, which prints that text again in bold at the same place when
// active.
void textFrameButton(int area, double x, double y, double width, int vertical, int horizontal, int textColour,
                     int frameColour, const char* text, int value, int* target, int active, bool pictureBg) {
    if (st().hoverAreas.empty()) return;
    int l, t, r, b;
    anchor(x, y, 18, width, vertical, horizontal, &l, &t, &r, &b);
    if (pictureBg) SVA_AddPicture(area, active ? "textbuttonbg.bmp" : "TextButtonBgInaktive.bmp", l, t, r, b, WHITE_CI);
    const int fc = active ? frameColour : Nearest_Color_Index(196, 196, 196);
    SVA_AddLine(area, l, t, r - 1, t, fc);
    SVA_AddLine(area, r - 1, t, r - 1, b - 1, fc);
    SVA_AddLine(area, r - 1, b - 1, l, b - 1, fc);
    SVA_AddLine(area, l, b - 1, l, t, fc);
    const char* s = text ? text : "";
    const int tw = Env_TextWidthFont(s, 0);
    // Centres the padded text: width 100 and text width 46 leave (99 - 49) / 2 = 25 pixels on the
    // left.
    const int tx = l + ((static_cast<int>(width) - 1) - (tw + 3)) / 2, ty = t + 14;
    const int col = active ? textColour : grey();
    if (*s) SVA_AddText(area, tx, ty, s, 0, col, 0);
    clickArea(area, l, t, r, b, value, target, active);
    setLast(l, r, t, b, active);
    if (*s) {
        RollOverEntry e{};
        e.escape = st().hoverEscape;
        // Without a background picture both names stay empty, so the roll-over only prints the
        // text and leaving it restores the saved pixels.
        if (pictureBg) {
            e.normal = active ? "TextButtonBg.bmp" : "TextButtonBgInaktive.bmp";
            e.rollOver = active ? "TextButtonBg_ro.bmp" : "TextButtonBgInaktive_ro.bmp";
        }
        e.left = l;
        e.right = r;
        e.top = t;
        e.bottom = b;
        e.transparent = WHITE_CI;
        e.text = s;
        e.font = active ? 0x10000 : 0;
        e.tx = tx;
        e.ty = ty;
        e.colour = col;
        addRollOver(e);
    }
}
}  // namespace

void VA_FrameButton(int area, double x, double y, double width, int vertical, int horizontal, int textColour,
                    int frameColour, int, const char* text, int value, int* target, int active) {
    textFrameButton(area, x, y, width, vertical, horizontal, textColour, frameColour, text, value, target, active,
                    false);
}

void VA_TextButton(int area, double x, double y, double width, int vertical, int horizontal, const char* text,
                   int value, int* target, int active) {
    textFrameButton(area, x, y, width, vertical, horizontal, BLACK_CI, Nearest_Color_Index(144, 144, 144), text, value,
                    target, active, true);
}

// The radio item carries the choice and an empty text, while a 12 by 12 picture gives its look.
// The picture is picked at the fill, so a new choice shows after the next one.
void VA_RadioPicture(int area, int x, int y, int value, int* target, const char* selected, const char* unselected,
                     const char* selectedInactive, const char* unselectedInactive, int* state) {
    const bool isSet = target && *target == value;
    const bool active = on(state);
    const char* pic = active ? (isSet ? selected : unselected) : (isSet ? selectedInactive : unselectedInactive);
    SVA_AddRadio(area, x + 20, y, "", st().font, textColour(), value, target, activity(state));
    if (pic && *pic) SVA_AddPicture(area, pic, x, y - 10, x + 12, y + 2, WHITE_CI);
    setLast(x, x + 12, y - 10, y + 2, state ? *state : 1);
}

void VA_CheckPicture(int area, int x, int y, int* value, const char* onPic, const char* offPic, const char* onInactive,
                     const char* offInactive, int* state) {
    const bool isSet = value && *value;
    const bool active = on(state);
    const char* pic = active ? (isSet ? onPic : offPic) : (isSet ? onInactive : offInactive);
    SVA_AddCheckBox(area, x + 20, y, "", st().font, textColour(), value, activity(state));
    if (pic && *pic) SVA_AddPicture(area, pic, x, y - 10, x + 12, y + 2, WHITE_CI);
    setLast(x, x + 12, y - 10, y + 2, state ? *state : 1);
}

bool VA_HoverBoxShown() { return st().boxShown; }
bool VA_RollOverShown() { return st().rollShown >= 0; }

// =============================================================================================
// World drawing

void VA_SetTransform(double x0, double y0, double angle, double scale) {
    State& s = st();
    s.tx0 = x0;
    s.ty0 = y0;
    s.ta = angle;
    s.ts = scale;
}
double VA_GetScale() { return st().ts; }

// Scales, subtracts the offset, then rotates. With angle 0, scale 2 and offset 10, the world value
// 20 becomes 30.
void VA_WorldToArea(double* x, double* y) {
    const State& s = st();
    const double c = std::cos(s.ta), sn = std::sin(s.ta);
    const double X = s.ts * *x - s.tx0, Y = s.ts * *y - s.ty0;
    *x = X * c + Y * sn;
    *y = Y * c - X * sn;
}

// The exact reverse order: rotate back, add the offset, divide by the scale, so 30 becomes (30 +
// 10) / 2 = 20 again. The scale must not be 0.
void VA_AreaToWorld(double* x, double* y) {
    const State& s = st();
    const double c = std::cos(s.ta), sn = std::sin(s.ta);
    const double X = *x, Y = *y;
    *x = (X * c + s.tx0 - Y * sn) / s.ts;
    *y = (X * sn + Y * c + s.ty0) / s.ts;
}

// The result is in area pixels, not in world units, as both points are transformed first.
double VA_Distance(double x1, double y1, double x2, double y2) {
    VA_WorldToArea(&x1, &y1);
    VA_WorldToArea(&x2, &y2);
    return std::hypot(x2 - x1, y2 - y1);
}

// Any mode but 1 also suppresses what is built on VA_Line: outlines, circles, arcs, polygons and
// underlines. Fills and dimension lines are still added.
void VA_SetLineMode(int mode) { st().lineMode = mode; }

void VA_Line(double x1, double y1, double x2, double y2) {
    State& s = st();
    if (s.lineMode != 1 || s.area < 0) return;
    VA_WorldToArea(&x1, &y1);
    VA_WorldToArea(&x2, &y2);
    SVA_AddLine(s.area, rnd(x1), rnd(y1), rnd(x2), rnd(y2), textColour());
}

int VA_TextUnderline(int x, int y, const char* text, int* state) {
    const int m = measure(text, st().font);
    const bool styled = (st().font & kStyleMask) != 0;
    VA_Line(x - 2, y + 3, x + m + 5 + (styled ? 2 : 0), y + 3);
    if (st().area < 0) return 4;
    VA_Text(x, y, text, state);
    return m + 7 + (styled ? 2 : 0);
}

// Four single lines, so that the outline turns with a rotated transform.
void VA_RectOutline(double x1, double y1, double x2, double y2) {
    VA_Line(x1, y1, x2, y1);
    VA_Line(x2, y1, x2, y2);
    VA_Line(x2, y2, x1, y2);
    VA_Line(x1, y2, x1, y1);
}

void VA_RectFill(double x1, double y1, double x2, double y2) {
    if (st().area < 0) return;
    VA_WorldToArea(&x1, &y1);
    VA_WorldToArea(&x2, &y2);
    // Offset and rotation can swap the corners, so they are put in order. The rectangle stays
    // parallel to the area's axes even under a rotation.
    SVA_AddRect(st().area, rnd(std::min(x1, x2)), rnd(std::min(y1, y2)), rnd(std::max(x1, x2)), rnd(std::max(y1, y2)),
                backColour());
}

// 72 chords of 5 degrees. The index wraps to 0 for the last one, so it ends on exactly the
// starting point and no gap opens through added rounding errors.
void VA_Circle(double cx, double cy, double r) {
    const double step = std::numbers::pi / 36;
    for (int k = 0; k < 72; ++k) {
        const int n = (k + 1) % 72;
        VA_Line(cx + r * std::cos(k * step), cy + r * std::sin(k * step), cx + r * std::cos(n * step),
                cy + r * std::sin(n * step));
    }
}

void VA_Arc(double cx, double cy, double r, double start, double end) {
    if (start >= end) return;
    const double step = std::numbers::pi / 36;
    double a = start;
    for (int k = 0; k < 72 && a + step < end; ++k, a += step)
        VA_Line(cx + r * std::cos(a), cy + r * std::sin(a), cx + r * std::cos(a + step), cy + r * std::sin(a + step));
}

void VA_Polygon(int count, const double* x, const double* y) {
    if (count < 2 || !x || !y) return;
    for (int i = 0; i < count; ++i) {
        const int n = (i + 1) % count;
        VA_Line(x[i], y[i], x[n], y[n]);
    }
}

namespace {
// Each fill item owns its own points; shapes no item of any area refers to any more are dropped.
void collectFills() {
    // Goes through the items of the existing areas for each shape and erases those no custom item
    // points to any more. This is how the shapes of a cleared area are freed, as clearing only
    // concerns the items.
    State& s = st();
    for (auto it = s.fills.begin(); it != s.fills.end();) {
        bool used = false;
        for (int a = 0; a < kSvaMaxAreas && !used; ++a) {
            const Scrollable_View_Area* area = SVA_GetArea(a);
            if (!area) continue;
            for (const SVA_Item* item = area->first; item && !used; item = item->next)
                used = item->kind == SVA_CUSTOM && item->data == &*it;
        }
        it = used ? std::next(it) : s.fills.erase(it);
    }
}
void addFill(FillShape shape) {
    State& s = st();
    if (s.area < 0 || shape.x.empty()) return;
    // Must run before the new shape is appended: no item refers to that one yet, and it would be
    // erased at once.
    collectFills();
    s.fills.push_back(std::move(shape));
    FillShape& f = s.fills.back();
    const int mx = std::min(0, *std::min_element(f.x.begin(), f.x.end()));
    const int my = std::min(0, *std::min_element(f.y.begin(), f.y.end()));
    SVA_AddCustom(s.area, 0, 0, mx, my, &f, VA_DrawFillCallback);
}
}  // namespace

void VA_KreisFill(double cx, double cy, double r) {
    double x = cx, y = cy;
    VA_WorldToArea(&x, &y);
    // The radius is only scaled; a rotation does not change a circle, so the points can be
    // computed directly in area pixels around the transformed centre.
    const double rs = r * st().ts;
    FillShape f;
    f.x.push_back(rnd(x));
    f.y.push_back(rnd(y));
    for (int k = 0; k <= 72; ++k) {
        if (f.x.size() == 73) break;
        const double a = k * std::numbers::pi / 36;
        f.x.push_back(rnd(x + rs * std::cos(a)));
        f.y.push_back(rnd(y + rs * std::sin(a)));
    }
    addFill(std::move(f));
}

void VA_PolyFill(int count, const double* x, const double* y) {
    if (count < 1 || !x || !y) return;
    FillShape f;
    for (int i = 0; i < count; ++i) {
        double px = x[i], py = y[i];
        VA_WorldToArea(&px, &py);
        f.x.push_back(rnd(px));
        f.y.push_back(rnd(py));
    }
    addFill(std::move(f));
}

void VA_DrawFillCallback(int x1, int y1, int x2, int y2, void* data) {
    const FillShape* f = static_cast<const FillShape*>(data);
    if (!f || f->x.empty()) return;
    // The points are shifted by the item's current position on copies, because the stored shape is
    // needed unshifted for the next drawing.
    std::vector<int> xs(f->x), ys(f->y);
    for (size_t i = 0; i < xs.size(); ++i) {
        xs[i] += x1;
        ys[i] += y1;
    }
    pxFill(static_cast<int>(xs.size()), xs.data(), ys.data());
    pxLine(x1, y1, x2, y2);
}

// kind says which coordinates come in area pixels: for 0 the y values, for 1 the x values, for 3
// both. Those are converted to world units first, and for other kinds all are taken as world
// values.
void VA_DimensionLine(int kind, double x1, double y1, double x2, double y2, double offset) {
    State& s = st();
    if (s.area < 0) return;
    if (kind == 0 || kind == 3) {
        double a = kind == 3 ? x1 : 0, b = y1;
        VA_AreaToWorld(&a, &b);
        if (kind == 3) x1 = a;
        y1 = b;
        a = kind == 3 ? x2 : 0;
        b = y2;
        VA_AreaToWorld(&a, &b);
        if (kind == 3) x2 = a;
        y2 = b;
    } else if (kind == 1) {
        double a = x1, b = 0;
        VA_AreaToWorld(&a, &b);
        x1 = a;
        a = x2;
        b = 0;
        VA_AreaToWorld(&a, &b);
        x2 = a;
    }
    // Divided by the scale, so that ticks and extension lines keep their size in pixels at any
    // zoom: at scale 2 a tick is 2.5 world units and again 5 pixels.
    const double tick = 5 / s.ts, ext = offset / s.ts;
    const double angle = WinkelStrecke(x1, y1, x2, y2);
    double px[2] = {x1, x2}, py[2] = {y1, y2};
    // The line is turned by the negative angle, laid out with simple additions, and the six points
    // are turned back afterwards.
    TransformPunkte(px, py, 2, 0, 0, -angle, 1);
    // The direction from the first to the second point, so that the line extends beyond both ends:
    // from 0 to 100 with tick 5 it runs from -5 to 105, and given the other way round from 105 to
    // -5.
    const double d = px[1] >= px[0] ? 1 : -1;
    double lx[6] = {px[0] - d * tick, px[1] + d * tick, px[0], px[0], px[1], px[1]};
    double ly[6] = {py[0], py[1], py[0] - tick, py[0] + ext, py[1] - tick, py[1] + ext};
    TransformPunkte(lx, ly, 6, 0, 0, angle, 1);
    int ix[6], iy[6];
    for (int i = 0; i < 6; ++i) {
        VA_WorldToArea(&lx[i], &ly[i]);
        ix[i] = rnd(lx[i]);
        iy[i] = rnd(ly[i]);
    }
    for (int i = 0; i < 6; i += 2) SVA_AddLine(s.area, ix[i], iy[i], ix[i + 1], iy[i + 1], textColour());
}

// =============================================================================================
// Register pages and the sheet stack

VA_RegisterPage* VA_InitRegisterPage(VA_RegisterPage* page) {
    if (page) *page = VA_RegisterPage{};
    return page;
}
void VA_InitRegisterPages(int count, VA_RegisterPage* pages) {
    for (int i = 0; pages && i < count; ++i) VA_InitRegisterPage(&pages[i]);
}
void VA_InitSheetDescriptor(VA_SheetDescriptor* descriptor) {
    if (descriptor) *descriptor = VA_SheetDescriptor{};
}

namespace {
// The innermost open sheet or null. The functions below act on it, so a call from a nested sheet's
// callback does not reach the outer sheet.
Level* top() {
    State& s = st();
    return s.depth > 0 ? &s.levels[static_cast<size_t>(s.depth - 1)] : nullptr;
}
}  // namespace

// Only the page's state is changed here; the tab and the selection follow when the running sheet
// next goes through auswahlPruefen.
void VA_SetPageActive(int page, int state) {
    Level* l = top();
    if (l && page >= 0 && page < l->count) l->pages[page].state = state;
}
int VA_GetPageActive(int page) {
    Level* l = top();
    return l && page >= 0 && page < l->count ? l->pages[page].state : 0;
}
void VA_SelectPage(int page) {
    Level* l = top();
    if (!l || page < 0 || page >= l->count || page == l->selected) return;
    const int old = l->selected;
    // Set before the callback is asked, so that VA_GetSelectedPage gives the new page inside
    // pageChange. A non-zero answer means refused.
    l->selected = page;
    if (l->descriptor) {
        const auto markieren = [l](int p) {
            if (p >= 0 && p < static_cast<int>(l->members.size()) && l->members[static_cast<size_t>(p)] > 0)
                Set_Selected_Register_Member(l->members[static_cast<size_t>(p)]);
        };
        markieren(page);
        // A refused change puts the old page back, and its tab with it: the register shows the
        // page that is shown.
        if (l->descriptor->pageChange && l->descriptor->pageChange(old, page)) {
            l->selected = old;
            markieren(old);
        }
    }
}
int VA_GetSelectedPage() {
    Level* l = top();
    return l ? l->selected : 0;
}
// Decides whether seiteFuellen rebuilds the page's table after its fill callback. The flag starts
// at 1 and keeps its value until it is set again.
void VA_SetPageTableFlag(int page, int flag) {
    Level* l = top();
    if (l && page >= 0 && page < l->count) l->rebuild[static_cast<size_t>(page)] = flag ? 1 : 0;
}
void VA_GetSheetPos(int* x, int* y) {
    if (x) *x = st().sheetX;
    if (y) *y = st().sheetY;
}
// Only leaves a note: the sheet is closed by its own loop after the event has been handled, and
// only the descriptor sheet looks at it. The veto callback can still refuse.
void VA_RequestCancel() {
    if (Level* l = top()) l->cancelRequest = true;
}
void VA_RequestConfirm() {
    if (Level* l = top()) l->confirmRequest = true;
}
int VA_SheetLevel() { return st().depth; }

// Runs the page checks from the innermost sheet outwards and stops at the first non-zero result,
// which is returned. 0 means that no check objected or that no sheet is open.
int VA_CommitAll() {
    State& s = st();
    if (s.depth == 0) return 0;
    convertBack(s.depth);
    for (int lv = s.depth; lv >= 1; --lv) {
        Level& l = s.levels[static_cast<size_t>(lv - 1)];
        for (int i = 0; i < l.count; ++i)
            if (l.pages[i].check) {
                const int r = l.pages[i].check(l.tables[static_cast<size_t>(i)]);
                if (r) return r;
            }
    }
    return 0;
}

namespace {

// Sizes of one sheet: T, R and B are the heights of title, register and button strip, w and h
// those of the page area. Edges are inclusive, so a right edge is left + width - 1.
struct Geometry {
    int m = 0;  // margin (edit) / inner margin (edit 2)
    int T = 0, R = 0, B = 0, w = 0, h = 0, sheetW = 0, sheetH = 0, tw = 0;
    int tabL = 0, tabT = 0, tabR = 0, tabB = 0;  // relative to the sheet
    int pageL = 0, pageT = 0, pageR = 0, pageB = 0;
};

// The state -2 hides a page only in the descriptor sheet.
bool visible(const VA_RegisterPage& p, bool edit2) { return !(edit2 && p.state == -2); }

// One run of a sheet: what the steps of building it, of its event loop and of closing it share.
struct SheetRun {
    State& s;
    int kind;
    bool edit2;
    int height, width;
    const char* title;
    int count;
    VA_RegisterPage* pages;
    void (*infoText)(char*);
    const char* helpKey;
    VA_SheetDescriptor* d;
    int type = 0;
    Geometry g;
    int t = 0, b = 0, lm = 0, rm = 0, nVisible = 0;  // descriptor margins (edit 2), visible tabs
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;              // the sheet on the screen
    int cx = 0, W = 0, H = 0;                        // centre, right and bottom edge, relative
    int levelNo = 0;
    Level* level = nullptr;
    int cancelBtn = 0, confirmBtn = 0, helpX = 0, confirmX = 0;
    // -1 until the first page has been filled; it tells seiteVerlassen that there is no page to
    // leave yet.
    int shown = -1;  // the page shown last
    int passBuff = 0;
    int result = 0;
    // Starts true, so the first round begins without requests, and is set again when a veto has
    // refused the closing. Otherwise a refused request would be tried again after the next event.
    bool clearRequests = true;

    SheetRun(State& state, int sheetKind, int h, int w, const char* sheetTitle, int pageCount, VA_RegisterPage* p,
             void (*info)(char*), const char* help, VA_SheetDescriptor* descriptor)
        : s(state),
          kind(sheetKind),
          edit2(sheetKind == 1),
          height(h),
          width(w),
          title(sheetTitle),
          count(pageCount),
          pages(p),
          infoText(info),
          helpKey(help),
          d(descriptor) {}

    // The sizes of frame, register and page area, by the kind of sheet.
    void geometrie() {
        nVisible = count;
        if (edit2) {
            t = d->top;
            b = d->bottom;
            lm = d->left;
            rm = d->right;
            nVisible = 0;
            for (int i = 0; i < count; ++i) nVisible += visible(pages[i], true);
            // At least 1, because the tab width below divides by it even if all pages are hidden.
            nVisible = std::max(nVisible, 1);
            g.m = count > 1 ? 10 : 0;
            g.T = type == 4 ? 0 : 33;
            g.R = count > 1 ? (d->registerHeight < 1 ? 30 : d->registerHeight) : 0;
            g.B = (type == 2 || type == 4) ? 0 : 27;
            // The wanted size is cut to what the screen leaves after margins and strips. The sheet
            // size is then summed up from the reduced values, so the page area keeps exactly w by
            // h pixels.
            g.w = std::min(d->width, NPIXEL_X - 2 * g.m - lm - rm - 15);
            g.h = std::min(d->height, NPIXEL_Y - 2 * g.m - g.R - g.T - t - 30 - b - g.B);
            g.sheetW = g.w + 2 * g.m + lm + rm;
            g.sheetH = g.h + t + b + g.T + 2 * g.m + g.R + g.B;
            // Tabs are separated by one pixel. For w 600, margin 10 and three tabs: (600 + 20 + 1
            // - 3) / 3 = 206, and 3 * 206 + 2 gaps fill the 620 pixels.
            g.tw = d->tabWidth < 1 ? (g.w + 2 * g.m + 1 - nVisible) / nVisible : d->tabWidth;
            g.tabL = lm;
            g.tabR = g.sheetW - 1 - rm;
            g.tabT = t + g.T;
            g.tabB = t + g.T + g.R;
            g.pageL = lm + g.m;
            g.pageR = g.sheetW - 1 - g.m - rm;
            g.pageT = g.T + t + g.m + g.R;
            g.pageB = g.sheetH - 1 - g.m - b - g.B;
        } else {
            g.m = count > 1 ? 10 : 7;
            g.T = count > 1 ? 40 : 35;
            g.R = count > 1 ? 30 : 0;
            g.B = count > 1 ? 35 : 30;
            g.w = std::min(width, NPIXEL_X - 2 * g.m - 30);
            g.h = std::min(height, NPIXEL_Y - g.T - g.B - 45 - g.R);
            // The margin counts four times, outside and inside the register on both sides. The
            // page area starts at 2 * m and ends as far from the right edge, which leaves w.
            g.sheetW = g.w + 4 * g.m;
            g.sheetH = g.h + g.T + g.R + g.B + 2 * g.m;
            g.tw = (g.w + 2 * g.m + 1 - count) / count;
            g.tabL = g.m;
            g.tabR = g.sheetW - 1 - g.m;
            g.tabT = g.T;
            g.tabB = g.T + g.R;
            g.pageL = 2 * g.m;
            g.pageR = g.sheetW - 1 - 2 * g.m;
            g.pageT = g.T + g.R + g.m;
            g.pageB = g.sheetH - 1 - g.B - g.m;
        }
    }

    // The sheet around the centre kept for its kind (the whole screen for type 4), defined.
    void platzieren() {
        if (!s.centreSet[kind]) {
            s.centreSet[kind] = true;
            s.centreX[kind] = NPIXEL_X / 2;
            s.centreY[kind] = NPIXEL_Y / 2;
        }
        x0 = s.centreX[kind] - g.sheetW / 2;
        y0 = s.centreY[kind] - g.sheetH / 2;
        x1 = x0 + g.sheetW - 1;
        y1 = y0 + g.sheetH - 1;
        // The whole-screen sheet ignores the kept centre and does not change it either, so the
        // next ordinary sheet opens at its former place.
        if (type == 4) {
            Init_Mouse_Move_Restriction(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
            Set_Prop_Sheet_Screen_Base(2, 2, NPIXEL_X - 10, NPIXEL_Y - 10);
            x0 = y0 = 0;
            x1 = NPIXEL_X - 1;
            y1 = NPIXEL_Y - 1;
            Set_NoFrameFlag_to_Next_PropSheet();
        } else {
            Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
            // The centre the frame was laid around, so an unmoved sheet opens where it stood.
            s.centreX[kind] = x0 + (x1 - x0 + 1) / 2;
            s.centreY[kind] = y0 + (y1 - y0 + 1) / 2;
        }
        cx = (x1 - x0) / 2;
        W = x1 - x0;
        H = y1 - y0;
        if (edit2)
            Define_Prop_Sheet(x0, y0, x1, y1, type == 4 ? 0 : 1, 0, type == 4 ? "" : d->title.c_str(),
                              5 * count + d->elementReserve, 1);
        else
            Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title ? title : "", 40, 1);
        s.sheetX = x0;
        s.sheetY = y0;
    }

    // The sheet's level on the stack, with the page selected at the start.
    void ebeneAnlegen() {
        // From here on top() and currentLevel() mean this sheet: fields drawn in its callbacks are
        // registered under levelNo, and schliessen has to undo exactly this level.
        levelNo = ++s.depth;
        level = &s.levels[static_cast<size_t>(levelNo - 1)];
        Level& L = *level;
        L = Level{};
        L.count = count;
        L.pages = pages;
        L.descriptor = edit2 ? d : nullptr;
        L.members.assign(static_cast<size_t>(count), 0);
        L.memberState.assign(static_cast<size_t>(count), 1);
        L.tables.assign(static_cast<size_t>(count), -1);
        // Set to 1, so that each page's table is built at its first display.
        L.rebuild.assign(static_cast<size_t>(count), 1);
        L.areas.assign(static_cast<size_t>(count), -1);
        L.escapes.assign(static_cast<size_t>(count), -1);
        L.x0 = x0;
        L.y0 = y0;
        if (edit2)
            L.selected = d->startPage < 0 ? 0 : std::min(d->startPage, count - 1);
        else
            L.selected = count > 1 ? std::min(s.rememberedSelection[static_cast<size_t>(levelNo - 1)], count - 1) : 0;
    }

    // The register of a sheet of several pages: one tab per page (hidden pages get an empty
    // member), the captions, the selected tab.
    void registerZeichnen() {
        // Tabs return 1000 plus the page number as their event code, which verteilen turns back
        // into the page.
        Level& L = *level;
        Draw_Funny_Area_to_PS(0, g.tabL, g.tabT, g.tabR, g.tabB);
        if (edit2 && !d->registerPicture.empty())
            pxDrawTransparentDIB(d->registerPicture.c_str(), x0 + g.tabL, y0 + g.tabT, x0 + g.tabR, y0 + g.tabB, 201,
                                 -1, 192, 192, 192);
        Add_Register_to_PS(g.tabL, g.tabT, g.tabR, edit2 ? H - b - g.B : H - g.B, g.tabB);
        int j = 0;
        for (int i = 0; i < count; ++i) {
            const VA_RegisterPage& p = pages[i];
            if (edit2 && !visible(p, true)) {
                // A member of zero width at the right edge keeps members indexed by page number,
                // although j, which counts only the visible tabs, falls behind i.
                L.members[static_cast<size_t>(i)] = Add_Member_to_Register(g.tabR, g.tabR, 1000 + i, 0);
                continue;
            }
            const int k = edit2 ? j : i;
            const int mx1 = g.tabL + k * (g.tw + 1);
            // With tabL 10 and width 206 the second tab runs from 10 + 207 = 217 to 10 + 1 + 412 =
            // 423, and the third starts at 424.
            int mx2 = g.tabL + k + (k + 1) * g.tw;
            const bool last = edit2 ? (j == nVisible - 1) : (i == count - 1);
            // The last tab is stretched to the edge and takes up the pixels lost in the integer
            // division. A tab width fixed by the descriptor is left as it is.
            if (last && (!edit2 || d->tabWidth < 1)) mx2 = g.tabR;
            const int state = edit2 ? 1 : (p.state ? 1 : -1);
            L.members[static_cast<size_t>(i)] = Add_Member_to_Register(mx1, mx2, 1000 + i, state);
            L.memberState[static_cast<size_t>(i)] = p.state;
            const int capX = x0 + mx1 + 8;
            const int colour = p.state ? p.captionColour : p.disabledCaptionColour;
            if (!(edit2 && !d->registerPicture.empty())) {
                if (!p.caption1.empty()) {
                    PXScreenText(capX, y0 + g.tabB - 18, p.caption1.c_str(), 4098, GetGSUColor(colour));
                    PXScreenText(capX, y0 + g.tabB - 6, p.caption2.c_str(), 4096, GetGSUColor(colour));
                } else {
                    PXScreenText(capX, y0 + g.tabB - 10, p.caption2.c_str(), 4096, GetGSUColor(colour));
                }
            }
            ++j;
        }
        if (L.selected < count && L.members[static_cast<size_t>(L.selected)] > 0)
            Set_Selected_Register_Member(type == 4 ? L.selected : L.members[static_cast<size_t>(L.selected)]);
    }

    // Each page's scroll area (its own part of the page area when it asks for one) with its
    // escape area, hover area and table.
    void seitenFlaechen() {
        Level& L = *level;
        for (int i = 0; i < count; ++i) {
            VA_RegisterPage& p = pages[i];
            // A hidden page or one without a fill callback keeps -1 as its area, and the later
            // steps test for that.
            if (edit2 && (!visible(p, true) || !p.fill)) continue;
            int ax1 = g.pageL, ay1 = g.pageT, ax2 = g.pageR, ay2 = g.pageB;
            // A part of the page area may be asked for, counted from its left edge and cut at its
            // right one: areaX 20 and areaW 100 in a page area starting at 30 give 50 to 149.
            if (p.areaX >= 0 && p.areaW > 0) {
                ax1 = g.pageL + p.areaX;
                ax2 = std::min(ax1 + p.areaW - 1, g.pageR);
            }
            if (p.areaY >= 0 && p.areaH > 0) {
                ay1 = g.pageT + p.areaY;
                ay2 = std::min(ay1 + p.areaH - 1, g.pageB);
            }
            // The escape area leaves out the 17 pixels of the sliders, so that clicks on them are
            // not reported as events of the page. Its code is 2000 plus the page number.
            const int esc =
                Add_Escape_Area_to_PS(ax1, ay1, ax2 - (p.vSlider ? 17 : 0), ay2 - (p.hSlider ? 17 : 0), 1, 2000 + i);
            Set_Escape_Area_to_MouseMoveEvent(esc, 1);
            const int area = SVA_Create(ax1, ay1, ax2, ay2, p.hSlider, p.vSlider);
            L.areas[static_cast<size_t>(i)] = area;
            L.escapes[static_cast<size_t>(i)] = esc;
            // Types 1 and 3 have no hover areas. schliessen uses the same condition for the
            // release; if only one of them were changed, entries of an outer sheet would be
            // removed or stale ones left behind.
            if (area >= 0 && !(edit2 && (type == 1 || type == 3)))
                VA_AddHoverArea(esc, area, x0 + ax1, y0 + ay1, x0 + ax2, y0 + ay2, &L.dx, &L.dy);
            if (area >= 0) {
                int vw = 0, vh = 0;
                SVA_GetViewSize(area, &vw, &vh);
                const int right = p.tableWidth > 0 ? p.tableX + p.tableWidth : vw - 10;
                L.tables[static_cast<size_t>(i)] =
                    Tab_Create(area, p.tableY, p.tableX, right, 20, p.tableRecordSize, p.rowDraw);
            }
        }
        // Only the selected page's area and escape area take the mouse.
        for (int i = 0; i < count; ++i)
            if (i != L.selected && L.areas[static_cast<size_t>(i)] >= 0) {
                // The areas lie on the same place, so without this a hidden page would take clicks
                // meant for the visible one. seiteFuellen wakes a page when it is shown.
                SVA_SetActive(L.areas[static_cast<size_t>(i)], 0);
                Change_Activity_PS(L.escapes[static_cast<size_t>(i)], 0);
            }
    }

    // Cancel, help and confirm by the kind of sheet; the descriptor's own drawing.
    void knoepfe() {
        // The return codes given to the buttons are those bearbeiten compares with: 100 and 200 in
        // the descriptor sheet, 1 and 2 in the standard sheet. Types 2 and 4 get no buttons and
        // close through their event codes or requests.
        const int by = H - 29;
        if (edit2) {
            const bool hasInfo = d->infoText != nullptr;
            helpX = hasInfo ? lm + 32 : cx - 23;
            confirmX = W - 23 - rm;
            if (type == 0) {
                cancelBtn = Add_Single_Button_to_PS(lm - 3, by, 1, 100, 0, SYMBOLIC_BREAK_RASTER);
                confirmBtn = Add_Single_Button_to_PS(confirmX, by, 1, 200, 0, SYMBOLIC_OK_RASTER);
                Set_Comment_to_Button_PS(cancelBtn, "abbrechen");
                Set_Comment_to_Button_PS(confirmBtn, "bestätigen");
                Set_Keyboard_Break_ReturnCode(100);  // Esc cancels, as the cancel button does
            } else if (type == 1 || type == 3) {
                // The single button of type 1 cancels, that of type 3 confirms, although both
                // carry the same caption.
                cancelBtn = Add_Single_Button_to_PS(cx - 50, by, 100, 22, 1, type == 1 ? 100 : 200, "Weiter      ",
                                                    BLACK_CI, BUTTON_CI);
                if (type == 1) Set_Keyboard_Break_ReturnCode(100);
            }
            if ((type == 0 || type == 1 || type == 3) && !d->helpKey.empty()) {
                const int hb = Add_Help_to_PS(helpX, by, 1, 0, 0, d->helpKey.c_str());
                Set_Comment_to_Button_PS(hb, "Hilfe");
            }
            if (d->extraDraw) d->extraDraw(x0, y0, x1, y1);
        } else {
            helpX = infoText ? g.m + 30 : cx;
            confirmX = W - 20 - g.m;
            cancelBtn = Add_Single_Button_to_PS(g.m - 3, by, 1, 1, 0, SYMBOLIC_BREAK_RASTER);
            const int hb = Add_Help_to_PS(helpX, by, 1, 0, 0, helpKey ? helpKey : "");
            confirmBtn = Add_Single_Button_to_PS(confirmX, by, 1, 2, 0, SYMBOLIC_OK_RASTER);
            Set_Comment_to_Button_PS(cancelBtn, "abbrechen");
            Set_Comment_to_Button_PS(hb, "Hilfe");
            Set_Comment_to_Button_PS(confirmBtn, "bestätigen");
            Set_Keyboard_Break_ReturnCode(1);  // Esc cancels, as the cancel button does
        }
    }

    // The pages' init callbacks, then the sheet goes on the screen.
    void eroeffnen(int buff) {
        // The init callbacks run when the areas and tables exist but before the sheet is
        // activated. Pages without an area are called too, with table number -1.
        Level& L = *level;
        for (int i = 0; i < count; ++i)
            if (pages[i].init) pages[i].init(L.tables[static_cast<size_t>(i)]);
        if (cancelBtn > 0) Move_Mouse_Cursor_to_Button_of_PS(cancelBtn);
        Activate_Prop_Sheet();
        pxBuff(buff);
        Prop_Sheet_Displacement(&L.dx, &L.dy);
    }

    bool hasPage(int i) const {
        return level->areas[static_cast<size_t>(i)] >= 0 && level->tables[static_cast<size_t>(i)] >= -1;
    }
    // Confirm: this level's conversions, the page checks, the confirm veto.
    bool tryConfirm() {
        // Conversion comes first, so that the checks and the veto see the values in their stored
        // units. If one of them refuses, the next round of the loop fills the page again and
        // thereby scales its values anew.
        convertBack(levelNo);
        for (int i = 0; i < count; ++i)
            if (pages[i].check && pages[i].check(level->tables[static_cast<size_t>(i)])) return false;
        if (edit2 && d->confirmVeto && d->confirmVeto()) return false;
        return true;
    }
    // Cancelling does not restore former values: schliessen converts what was typed just as after
    // a confirm. A caller that wants to discard changes must edit a copy.
    bool tryCancel() const { return !(edit2 && d->cancelVeto && d->cancelVeto()); }

    // Before each event: the requests of the last round cleared, the info line.
    void infoZeigen() {
        Level& L = *level;
        if (edit2 && clearRequests) {
            L.cancelRequest = L.confirmRequest = false;
            clearRequests = false;
        }
        if (infoText || (edit2 && d->infoText)) {
            // The buffer has one byte more than the 200 the callback may use, and the last one is
            // set to zero afterwards, so the text is ended even if the callback filled it.
            char buffer[201] = {};
            (edit2 ? d->infoText : infoText)(buffer);
            buffer[200] = 0;
            const int right = (edit2 && type != 0) ? cx - 20 : confirmX - 20;
            PSInfoBox(x0 + helpX + 30 + L.dx, y0 + H - 26 + L.dy, x0 + right + L.dx, y0 + H - 9 + L.dy, buffer, 209, 1,
                      4096, BLACK_CI, BUTTON_CI);
        }
    }

    // The page left is put to sleep; edit 2 asks its page callback and the page-change veto.
    void seiteVerlassen() {
        // Runs in each round, also when the page has not changed; only a change puts the old
        // page's area to sleep.
        Level& L = *level;
        passBuff = 0;
        if (shown >= 0 && L.selected != shown && L.areas[static_cast<size_t>(shown)] >= 0) {
            SVA_SetActive(L.areas[static_cast<size_t>(shown)], 0);
            Change_Activity_PS(L.escapes[static_cast<size_t>(shown)], 0);
        }
        if (edit2) {
            if (cancelBtn > 0) Change_Activity_PS(cancelBtn, 1);
            passBuff = pxBuff(-1);
            if (d->pageCallback) d->pageCallback(L.selected);
            if (shown >= 0 && L.selected != shown) {
                // On a refusal the old page is selected again. Its area has just been put to sleep
                // above, but seiteFuellen, which follows in the same round, activates it again.
                if (d->pageChange && d->pageChange(shown, L.selected)) {
                    L.selected = shown;
                    if (L.members[static_cast<size_t>(shown)] > 0)
                        Set_Selected_Register_Member(L.members[static_cast<size_t>(shown)]);
                }
            }
        }
    }

    // Keep the selection off disabled pages and paint the captions of the tabs not selected.
    void auswahlPruefen() {
        Level& L = *level;
        if (!edit2) {
            // memberState holds the state last passed to the register, so the tab is only changed
            // when the page's state differs from it.
            for (int i = 0; i < count; ++i)
                if (pages[i].state != L.memberState[static_cast<size_t>(i)]) {
                    Change_Activity_PS(L.members[static_cast<size_t>(i)], pages[i].state ? 1 : -1);
                    L.memberState[static_cast<size_t>(i)] = pages[i].state;
                }
            // A selected page that is switched off gives way to its left neighbour, the first page
            // to the second.
            if (!pages[L.selected].state) {
                L.selected = L.selected == 0 ? 1 : L.selected - 1;
                Set_Selected_Register_Member(L.members[static_cast<size_t>(L.selected)]);
            }
        } else if (pages[L.selected].state != 1) {
            int next = -1;
            // The page shown before is preferred if it is active; otherwise the first active page
            // is taken. If there is none, the selection stays where it is.
            if (shown >= 0 && shown != L.selected && pages[shown].state == 1)
                next = shown;
            else
                for (int i = 0; i < count && next < 0; ++i)
                    if (pages[i].state == 1) next = i;
            if (next >= 0) {
                L.selected = next;
                if (L.members[static_cast<size_t>(next)] > 0)
                    Set_Selected_Register_Member(L.members[static_cast<size_t>(next)]);
            }
        }
        for (int i = 0; i < count; ++i) {
            if (i == L.selected) continue;
            if (edit2 && (pages[i].state != 0 || !visible(pages[i], true))) continue;
            const int k = i;
            const int colour = pages[i].state ? pages[i].captionColour : pages[i].disabledCaptionColour;
            // Captions are painted straight onto the screen, so the displacement of a moved sheet
            // has to be added here.
            const int capX = x0 + L.dx + g.tabL + k * (g.tw + 1) + 8;
            const int capY = y0 + L.dy + g.tabB;
            if (!pages[i].caption1.empty()) {
                PXScreenText(capX, capY - 18, pages[i].caption1.c_str(), 4098, GetGSUColor(colour));
                PXScreenText(capX, capY - 6, pages[i].caption2.c_str(), 4096, GetGSUColor(colour));
            } else {
                PXScreenText(capX, capY - 10, pages[i].caption2.c_str(), 4096, GetGSUColor(colour));
            }
        }
    }

    // The selected page filled anew, its table rebuilt, its saved scroll position applied.
    void seiteFuellen() {
        // Runs after every event, so a page always shows the current values and its callback must
        // be able to run any number of times. VA_SetArea comes before the fill, since the VA
        // functions draw into the current area.
        Level& L = *level;
        const int sel = L.selected;
        const int area = L.areas[static_cast<size_t>(sel)];
        if (area >= 0 && hasPage(sel) && pages[sel].fill) {
            SVA_Clear(area);
            VA_SetArea(area);
            pages[sel].fill(area, L.tables[static_cast<size_t>(sel)]);
            if (L.rebuild[static_cast<size_t>(sel)]) Tab_Fill(L.tables[static_cast<size_t>(sel)]);
            VA_RegisterPage& p = pages[sel];
            if (p.scrollX > 0 || p.scrollY > 0) {
                int sx = 0, sy = 0;
                SVA_GetScrollPos(area, &sx, &sy);
                // Scrolling is relative, so the difference is passed: with a kept position of 120
                // and a present one of 30 it is 90. The kept values are then set to -1, so that
                // the user's later scrolling is not undone by the next fill.
                int ddx = std::max(p.scrollX, 0) - sx, ddy = std::max(p.scrollY, 0) - sy;
                SVA_ScrollBy(area, &ddx, &ddy);
                p.scrollX = p.scrollY = -1;
            }
            SVA_SetActive(area, 1);
            SVA_Refresh(area);
            Change_Activity_PS(L.escapes[static_cast<size_t>(sel)], 1);
        }
        shown = sel;
    }

    // Shows the selected page, again while a fill of the standard sheet changed the pages'
    // states (bounded).
    void auswahlZeigen() {
        Level& L = *level;
        // Fills that switch each other's pages on and off could otherwise go on for ever. The
        // limit for three pages is 8 rounds, after which the last page filled stays.
        for (int guard = 0; guard < 2 * count + 2; ++guard) {
            if (count > 1) auswahlPruefen();
            seiteFuellen();
            bool changed = false;
            if (!edit2 && count > 1)
                for (int i = 0; i < count; ++i)
                    changed = changed || pages[i].state != L.memberState[static_cast<size_t>(i)];
            if (!changed) break;
        }
        if (edit2) pxBuff(passBuff);
    }

    // The next event: edit 2's start event once, else the sheet's; the sheet's place kept.
    int naechstesEreignis() {
        Level& L = *level;
        int code;
        if (edit2 && d->startEvent >= 0) {
            // The start event is used in place of a user's action and erased in the descriptor, so
            // it acts once and has to be set again before the next opening.
            code = d->startEvent;
            d->startEvent = -1;
        } else {
            code = Edit_Prop_Sheet();
        }
        s.sheetX = L.x0 + L.dx;
        s.sheetY = L.y0 + L.dy;
        return code;
    }

    // Cancel or confirm when the vetoes allow; true when the sheet closes (result set).
    bool abbrechen() {
        if (tryCancel()) {
            result = 0;
            return true;
        }
        clearRequests = true;
        return false;
    }
    bool bestaetigen() {
        if (tryConfirm()) {
            result = 1;
            return true;
        }
        clearRequests = true;
        return false;
    }

    // A code that is not cancel or confirm: edit 2's event handler first, then a tab or a page area.
    void verteilen(int code) {
        Level& L = *level;
        bool handled = false;
        if (edit2 && d->event) {
            // The mouse check is paused while the handler runs, as that may open a nested sheet or
            // redraw. Afterwards it is only resumed if hover areas are still registered.
            Activate_Call_Allways_Function(0);
            handled = d->event(code) != 0;
            if (!s.hoverAreas.empty()) Activate_Call_Allways_Function(1);
        }
        // A handler returning non-zero has dealt with the code, so tabs and page areas do not see
        // it. Cancel and confirm do not come here and cannot be taken over this way.
        if (handled) return;
        if (count > 1 && code >= 1000 && code < 2000) {
            const int page = code - 1000;
            if (page < count) {
                L.selected = page;
                // The register shows the chosen page also when the code did not come from
                // a click on its tab.
                if (L.members[static_cast<size_t>(page)] > 0)
                    Set_Selected_Register_Member(L.members[static_cast<size_t>(page)]);
            }
        } else if (code >= 2000 && code < 3000) {
            const int page = code - 2000;
            if (page < count && L.areas[static_cast<size_t>(page)] >= 0) {
                int r = 0;
                // The table is asked first, and the area gets the event only if the table did not
                // use it. The code 2003, for example, belongs to page 3.
                if (L.tables[static_cast<size_t>(page)] >= 0) r = Tab_Event(L.tables[static_cast<size_t>(page)]);
                if (r == 0) SVA_Event(L.areas[static_cast<size_t>(page)]);
            }
        }
    }

    // True when the event closes the sheet.
    bool bearbeiten(int code) {
        const int cancelCode = edit2 ? 100 : 1, confirmCode = edit2 ? 200 : 2;
        if (code == cancelCode) return abbrechen();
        if (code == confirmCode) return bestaetigen();
        verteilen(code);
        // Requests of the callbacks (edit 2).
        if (edit2 && level->cancelRequest) return abbrechen();
        if (edit2 && level->confirmRequest) return bestaetigen();
        return false;
    }

    // The closing: conversions, scroll positions kept, areas and level freed, the outer sheet current.
    void schliessen() {
        Level& L = *level;
        // After a confirm the list is already empty for this level and the call does nothing;
        // after a cancel it is what brings the doubles and ints back. It must come before the
        // level is given up, while the callers' values still exist.
        convertBack(levelNo);
        dropRanges(levelNo);
        for (int i = 0; i < count; ++i) {
            const int area = L.areas[static_cast<size_t>(i)];
            if (area < 0) continue;
            // Kept in the caller's page, so the next sheet opened with the same pages starts at
            // this scroll position.
            SVA_GetScrollPos(area, &pages[i].scrollX, &pages[i].scrollY);
            Tab_DeleteOfArea(area);
            SVA_Delete(area);
            if (!(edit2 && (type == 1 || type == 3))) VA_HoverRelease();
        }
        // The current area has just been deleted, so it is cleared; drawing functions then do
        // nothing until VA_SetArea is called again.
        if (s.area >= 0 && std::find(L.areas.begin(), L.areas.end(), s.area) != L.areas.end()) s.area = -1;
        if (edit2) {
            // Called while the level is still on the stack, so VA_GetSelectedPage still answers
            // for this sheet.
            if (d->end) d->end();
            d->startPage = L.selected;
        } else {
            s.rememberedSelection[static_cast<size_t>(levelNo - 1)] = L.selected;
        }
        Undefine_Prop_Sheet();
        if (type != 4) {
            // The distance the user moved the sheet goes into the centre, and the next sheet of
            // this kind opens there.
            s.centreX[kind] += L.dx;
            s.centreY[kind] += L.dy;
        }
        // Assigned in place, which also sets the request flags and the displacement back for the
        // next sheet on this level.
        L = Level{};
        --s.depth;
        // The outer sheet's area becomes current again for its next rebuild.
        if (s.depth > 0) {
            // The position is computed from the outer level, since sheetX and sheetY still hold
            // that of the closed sheet.
            Level& outer = s.levels[static_cast<size_t>(s.depth - 1)];
            s.sheetX = outer.x0 + outer.dx;
            s.sheetY = outer.y0 + outer.dy;
        }
    }
};

// Runs one sheet from building to closing and returns 1 for confirm, 0 for cancel or refusal.
// Callbacks may call it again for a nested sheet: each run has its own SheetRun and its own level.
int runSheet(int kind, int height, int width, const char* title, int count, VA_RegisterPage* pages,
             void (*infoText)(char*), const char* helpKey, VA_SheetDescriptor* d) {
    State& s = st();
    const bool edit2 = kind == 1;
    _VA_CheckMousePos();
    if (count < 1 || !pages) return 0;
    if (s.depth >= kVaMaxLevels) return 0;  // the sheet stack is full: refused, nothing changed
    SheetRun r(s, kind, height, width, title, count, pages, infoText, helpKey, d);
    // A type outside 0 to 4 is treated as 0, the form with cancel and confirm buttons.
    r.type = edit2 ? (d->type >= 0 && d->type <= 4 ? d->type : 0) : 0;
    const int buff = pxBuff(-1);

    r.geometrie();
    r.platzieren();
    r.ebeneAnlegen();
    if (count > 1) r.registerZeichnen();
    r.seitenFlaechen();
    r.knoepfe();
    r.eroeffnen(buff);
    // Each round shows the info line, leaves the old page, fills the selected one and waits for
    // one event. The page is thus filled before the first event and again after each one that does
    // not close the sheet.
    for (;;) {
        r.infoZeigen();
        r.seiteVerlassen();
        r.auswahlZeigen();
        if (r.bearbeiten(r.naechstesEreignis())) break;
    }
    r.schliessen();
    return r.result;
}

}  // namespace

int VA_EditPropertySheetRegister(int height, int width, const char* title, int count, VA_RegisterPage* pages,
                                 void (*infoText)(char* buffer200), const char* helpKey) {
    if (pages)
        for (int i = 0; i < count; ++i)
            if (!pages[i].fill) return 0;  // every page of this sheet needs its fill callback
    return runSheet(0, height, width, title, count, pages, infoText, helpKey, nullptr);
}

// Pages without a fill callback are accepted here; they get a tab but no area, and the
// descriptor's own callbacks can draw for them. Selected page and start event are written back
// into the descriptor.
int VA_EditPropertySheetRegister2(VA_SheetDescriptor* descriptor, int count, VA_RegisterPage* pages) {
    if (!descriptor) return 0;
    return runSheet(1, descriptor->height, descriptor->width, nullptr, count, pages, nullptr, nullptr, descriptor);
}

// Puts everything back to its start values without dividing scaled doubles or taking over int
// copies, so it is meant for a moment when no sheet is open and no item still points into the
// state.
void VA_ResetState() {
    State& s = st();
    s = State{};
}

TALP_MODULE_RESET(Dialog, "dialog/ivatools", VA_ResetState)
