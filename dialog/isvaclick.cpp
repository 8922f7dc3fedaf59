// Clicks, in-place editing, drop-down lists, mouse-over and tips of the scrollable view areas.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "dialog/isva_intern.h"
#include "platform/tasten.h"

namespace {

constexpr unsigned kMask = 0x10022;

// Scope guard for the drawing font. Contrary to the usual stack words, Pop_RFont begins the use of
// a font here and Push_RFont ends it. Keep it a plain local: a copy would run the destructor twice
// for one constructor and unbalance the calls.
struct Font {
    explicit Font(int f) { Pop_RFont(f); }
    ~Font() { Push_RFont(); }
};

// Waits until the left button is up (a source without further mouse events lets it go).
void waitRelease() {
    // M_LEFT is tested before an event is fetched, so nothing is consumed when the button is
    // already up.
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;
}

// An item without a state pointer counts as active; with one, the caller switches the item off by
// setting the int to 0.
bool activeItem(const SVA_Item* it) { return !it->state || *it->state != 0; }

bool editable(const SVA_Item* it) {
    return (it->kind == SVA_FLOAT || it->kind == SVA_TEXTFIELD || it->kind == SVA_STRLST || it->kind == SVA_TEXTLIST) &&
           activeItem(it);
}

// Measures in whatever font is set at the moment, so the caller has to select the field's font
// first, as fieldExtent does.
int xWidth() { return SVA_TextWidthN("X", 1); }

// Snapshot of the visible rectangle on the screen and the scroll offset. xs and ys turn area
// coordinates into screen ones: with left 100 and sx 30, an item at x 50 lies at 120. After
// scrolling the snapshot is stale and geometry has to be called again.
struct Geo {
    int left, top, right, bottom, sx, sy;
    int xs(int x) const { return left - sx + x; }
    int ys(int y) const { return top - sy + y; }
};

Geo geometry(const Scrollable_View_Area* a) {
    Geo g{};
    sva::screenView(a, &g.left, &g.top, &g.right, &g.bottom);
    Inquire_Scrollable_Area_PS(a->area, &g.sx, &g.sy);
    return g;
}

// Pixel extent of a field used by the hit test (E) and by the walk (E2 before the margin).
int fieldExtent(const SVA_Item* it) {
    // The hit test and fieldInView both rely on this width, so a change here moves the clickable
    // range as well as the scrolling of the keyboard walk.
    switch (it->kind) {
    case SVA_STRLST:
        return it->aux + 18;
    case SVA_TEXTLIST:
        return it->x2 + 20;
    case SVA_TEXTFIELD: {
        // As many characters as the field shows, as wide as an "X" each, but never beyond the
        // box drawn for the text it shows: a field whose text is narrower than that (most texts
        // in a proportional font) would otherwise take the clicks meant for the field beside it.
        Font f(it->font);
        // The length is bounded by aux, so a buffer without a terminator in that range is not read
        // beyond it; a negative aux counts as 0.
        const size_t n = strnlen(it->buffer, static_cast<size_t>(std::max(it->aux, 0)));
        const std::string shown(it->buffer, std::min(n, static_cast<size_t>(std::max(it->y2, 0))));
        return std::min((xWidth() + 1) * it->y2, sva::even(sva::widthIn(shown, it->font)));
    }
    case SVA_FLOAT:
        // A field without a value pointer is measured as if it showed 0.0.
        return sva::widthIn(sva::printValue(it->text, it->dvalue ? *it->dvalue : 0.0, it->aux), it->font);
    default:
        return 0;
    }
}

// For text-like kinds ys is the text's base line, so the box reaches further up than down; for
// buttons, click areas and picture lists it is the top edge. Links and click areas are tested
// without regard to their state.
bool hit(const SVA_Item* it, const Geo& g, int mx, int my) {
    const int xs = g.xs(it->x1), ys = g.ys(it->y1);
    switch (it->kind) {
    case SVA_CHECKBOX:
    case SVA_RADIO: {
        if (!activeItem(it)) return false;
        int w = sva::widthIn(it->text, it->font);
        // Without a label only the box left of the text takes clicks: the range becomes xs - 20 to
        // xs - 9.
        if (w == 0) w = -9;
        return mx >= xs - 20 && my >= ys - 10 && my <= ys + 2 && mx <= xs + w;
    }
    case SVA_LINK: {
        const int w = sva::widthIn(it->text, it->font);
        return mx >= xs - 2 && my >= ys - 9 && my <= ys + 2 && mx <= xs + w + 2;
    }
    case SVA_CLICKAREA:
        return mx >= xs && mx <= g.xs(it->x2) && my >= ys && my <= g.ys(it->y2);
    case SVA_BUTTON:
        return activeItem(it) && mx >= xs && mx <= g.xs(it->x2) && my >= ys && my <= g.ys(it->y2);
    case SVA_FLOAT:
    case SVA_TEXTFIELD:
    case SVA_STRLST:
        // A field scrolled partly out of view takes no click: it must lie at least 12 pixels below
        // the view's top and end above its bottom. fieldInView scrolls to 13 pixels, which meets
        // this limit.
        return activeItem(it) && mx >= xs - 6 && my >= ys - 13 && my <= ys + 5 && it->y1 - g.sy >= 12 &&
               ys + 2 < g.bottom && mx <= xs + 6 + fieldExtent(it);
    case SVA_TEXTLIST:
        return activeItem(it) && mx >= xs && mx <= xs + it->x2 + 20 && my >= ys && my <= ys + it->y2 + 5;
    default:
        return false;
    }
}

// The picture holds the frames side by side, each as wide as the button: for width 40, frame 2 is
// read from columns 80 to 119, starting at row aux. Callers use 1 at rest, 2 under the mouse and 3
// while pressed. Drawing is clipped to the area's view, and the former viewport is put back.
void buttonFrame(const SVA_Item* it, const Geo& g, int frame) {
    const int w = it->x2 - it->x1, h = it->y2 - it->y1;
    int r, gg, b;
    pxQCR(it->aux2, &r, &gg, &b);
    int vp[4];
    pxQVwp(&vp[0], &vp[1], &vp[2], &vp[3]);
    pxView(g.left, g.top, g.right, g.bottom);
    pxDrawPartialTransparentDIB(it->text.c_str(), frame * w, it->aux, frame * w + w - 1, it->aux + h - 1, g.xs(it->x1),
                                g.ys(it->y1), g.xs(it->x2) - 1, g.ys(it->y2) - 1, 201, -1, r, gg, b);
    pxView(vp[0], vp[1], vp[2], vp[3]);
}

// One edit of a field; result of the library's edit (0 stop, else go on).
int editItem(Scrollable_View_Area* a, SVA_Item* it, const Geo& g) {
    // The coordinates come from g, so the caller must pass a geometry taken after the last scroll,
    // or the edit box opens beside its field.
    const int xs = g.xs(it->x1), ys = g.ys(it->y1);
    int result = 0;
    switch (it->kind) {
    case SVA_TEXTLIST:
        result = SVA_PopupTextList(g.top, g.bottom, xs, ys, it);
        break;
    case SVA_STRLST:
        result = SVA_PopupStrLst(g.top, g.bottom, xs, ys, it);
        break;
    case SVA_FLOAT: {
        Set_Short_Edit_Field_Name(it->label.c_str(), it->labelRow.c_str());
        result = Short_Edit_Float(xs - 8, ys - 14, it->text.c_str(), it->dvalue);
        break;
    }
    case SVA_TEXTFIELD: {
        // The edit works on a copy; what comes back is cut to the caller's buffer length, or to
        // the capacity the caller gave the field.
        const int len = std::max(it->aux, 0);
        // Without a capacity the length aux is the limit. The caller's buffer needs one byte more
        // than this limit, because the terminator is written behind the last character.
        const int cap = it->capacity > 0 ? it->capacity : len;
        std::vector<char> work(static_cast<size_t>(std::max(cap, 499)) + 1, '\0');
        std::memcpy(work.data(), it->buffer, strnlen(it->buffer, static_cast<size_t>(len)));
        // Scrolling is switched on when the text may be longer than the field shows: with no
        // capacity, aux 40 and y2 20 give 40, while y2 40 gives 0. It is reset after the edit so
        // that the next one does not inherit it.
        Set_Short_Edit_Text_Scrollmode(it->capacity > 0 ? cap + 1 : it->y2 < len ? len : 0);
        result = Short_Edit_Text(xs - 8, ys - 14, work.data(), it->y2, 0);
        Set_Short_Edit_Text_Scrollmode(0);
        // The text is copied back whatever the edit returned, so a result of 0 stops the walk but
        // does not discard what the edit left in the copy.
        const size_t n = strnlen(work.data(), static_cast<size_t>(cap));
        std::memcpy(it->buffer, work.data(), n);
        it->buffer[n] = '\0';
        break;
    }
    default:
        break;
    }
    // The callback runs even when the edit returned 0. A number field passes the address of its
    // double, not the number; the lists pass the chosen index, or 0 when they have no value
    // pointer. Text fields get no callback.
    if (it->callback) {
        if (it->kind == SVA_FLOAT)
            it->callback(reinterpret_cast<intptr_t>(it->dvalue));
        else if (it->kind == SVA_STRLST || it->kind == SVA_TEXTLIST)
            it->callback(it->value ? *it->value : 0);
    }
    // Code that reads the mouse variables next finds the field's position instead of the place
    // where the edit or the list left them.
    M_XPOS = xs;
    M_YPOS = ys - 8;
    (void)a;
    return result;
}

// Scrolls the area so that a field the walk comes to stands in view; the geometry after.
Geo fieldInView(Scrollable_View_Area* a, const SVA_Item* next, Geo g) {
    const int e2 = sva::even(fieldExtent(next) + 2);
    int sx = g.sx, sy = g.sy;
    // These positions use the old scroll offset, and the right and bottom tests come last, so they
    // win when a field fails on both sides.
    const int xs = g.left - sx + next->x1, ys = g.top - sy + next->y1;
    if (next->x1 - sx <= 8) sx = next->x1 - 9;
    if (next->y1 - sy <= 12) sy = next->y1 - 13;
    // Example: a view from 0 to 300, a field at 400 with e2 50 and no scroll. 455 is beyond 300,
    // so sx becomes 400 + 50 - 300 + 6 = 156, and the field then runs from 244 to 294.
    if (xs + e2 + 5 >= g.right) sx = next->x1 + e2 - (g.right - g.left) + 6;
    if (ys + 4 >= g.bottom) sy = next->y1 - (g.bottom - g.top) + 5;
    sx = std::max(sx, 0);
    sy = std::max(sy, 0);
    // The offset is kept twice, in the area's record and in the scrollable area itself, and both
    // must change together. Both callers draw the area again afterwards.
    if (sx != g.sx || sy != g.sy) {
        a->scrollX = sx;
        a->scrollY = sy;
        Set_Scrollable_Area_PS(a->area, sx, sy);
        sva::sliderActivity(a);
        g = geometry(a);
    }
    return g;
}

// A checkbox or radio button without a value pointer is left out, which is why the space key can
// write through the pointer without testing it. Links, buttons and click areas do not take the
// focus.
bool takesFocus(const SVA_Item* it) {
    return it && (((it->kind == SVA_CHECKBOX || it->kind == SVA_RADIO) && activeItem(it) && it->value) || editable(it));
}

// The place of an item among the controls that take the focus, -1 when it takes none.
int focusPlace(const Scrollable_View_Area* a, const SVA_Item* item) {
    // Counts focus takers only: in the order link, checkbox, inactive field, number field, the
    // last has place 1. The place shifts when an item earlier in the list is switched on or off.
    int k = 0;
    for (const SVA_Item* it = a->first; it; it = it->next)
        if (takesFocus(it)) {
            if (it == item) return k;
            ++k;
        }
    return -1;
}

// After an edit that goes on (Tab, Enter, a text taken whole): the control it goes on to.  Tab
// goes to the next control that takes the focus, past the area's last one to the sheet's next
// control; the others go to the next field.  The next edit waits for the sheet's next wait, when
// the page has been built anew with the value just typed.
void goOn(Scrollable_View_Area* a, const SVA_Item* it) {
    // This relies on the last key having been cleared before the edit; a leftover Tab from an
    // earlier edit would send the focus the wrong way.
    const bool back = Short_Edit_Last_Key() == KEY_BACKTAB;
    const bool tab = Short_Edit_Last_Key() == KEY_TAB || back;
    const SVA_Item* next = nullptr;
    if (back) {
        // Shift-Tab: the last control before the field.
        for (const SVA_Item* p = a->first; p && p != it; p = p->next)
            if (takesFocus(p)) next = p;
    } else {
        next = it->next;
        while (next && !(tab ? takesFocus(next) : editable(next))) next = next->next;
    }
    a->keyFocus = next ? focusPlace(a, next) : -1;
    // 1 means an edit is due in the focused field, 2 that Tab or Shift-Tab has run out of controls
    // and the focus leaves the area, 0 that nothing waits. Enter in the last field gives 0 and
    // drops the focus.
    a->pending = next ? (editable(next) ? 1 : 0) : tab ? 2 : 0;
}

// The edit of a field clicked: the field takes the focus; an edit that goes on leaves the next
// one waiting.
int editWalk(Scrollable_View_Area* a, SVA_Item* it, Geo g) {
    // The focus is set before the edit; if the edit stops, the clicked field keeps it, otherwise
    // goOn moves it.
    a->keyFocus = focusPlace(a, it);
    a->pending = 0;
    Clear_Short_Edit_Last_Key();
    if (editItem(a, it, g) != 0) goOn(a, it);
    sva::redraw(a);
    return 1;
}

// All four edges belong to the rectangle.
bool inside(int x, int y, int x1, int y1, int x2, int y2) { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }

// Leaves the mouse-over loop: false when the wait must end.
bool keyStops(const Scrollable_View_Area* a) { return a->stopOnKey && hitkey() != -1; }

// Stays in control until a close message, a press, a stopping key or the mouse leaving the zone.
// The zone is the whole view, or the area's hover rectangle, which is in area coordinates and
// scrolls along. Geometry is read anew on each outer pass.
void mouseOver(Scrollable_View_Area* a) {
    for (;;) {
        const Geo g = geometry(a);
        int zx1 = g.left, zy1 = g.top, zx2 = g.right, zy2 = g.bottom;
        if (a->hover) {
            zx1 = g.xs(a->hx1);
            zy1 = g.ys(a->hy1);
            zx2 = g.xs(a->hx2);
            zy2 = g.ys(a->hy2);
        }
        if (GetGSUMessage(kMask) == GSU_MSG_CLOSE) return;
        if (M_LEFT || !inside(M_XPOS, M_YPOS, zx1, zy1, zx2, zy2) || keyStops(a)) return;
        for (SVA_Item* it = a->first; it; it = it->next) {
            // An inactive button gives no hover effect, and a click area is considered only if it
            // has a cursor or a tip to offer.
            const bool button = it->kind == SVA_BUTTON && activeItem(it);
            const bool area = it->kind == SVA_CLICKAREA && (it->aux || !it->text.empty());
            if (!button && !area) continue;
            const int x1 = g.xs(it->x1), y1 = g.ys(it->y1), x2 = g.xs(it->x2), y2 = g.ys(it->y2);
            if (!inside(M_XPOS, M_YPOS, x1, y1, x2, y2)) continue;
            // The kinds keep these in different members: a button has its cursor in colour and its
            // tip in text2, since text names its picture; a click area uses aux and text.
            const int cursor = button ? it->colour : it->aux;
            const std::string& tip = button ? it->text2 : it->text;
            if (button) buttonFrame(it, g, 2);
            if (cursor) setMouseCursor(cursor);
            if (!tip.empty()) SVA_ShowTip(tip.c_str(), 1);
            bool closed = false;
            for (;;) {
                if (GetGSUMessage(kMask) == GSU_MSG_CLOSE) {
                    closed = true;
                    break;
                }
                // The view is tested besides the item because an item partly scrolled out reaches
                // beyond it.
                if (M_LEFT || !inside(M_XPOS, M_YPOS, x1, y1, x2, y2) ||
                    !inside(M_XPOS, M_YPOS, g.left, g.top, g.right, g.bottom) || keyStops(a))
                    break;
            }
            // The tip goes first: taking it down restores pixels saved while the button showed
            // frame 2, so a frame 1 drawn earlier would be overwritten where the two overlap.
            if (button) {
                SVA_ShowTip(tip.c_str(), 0);
                buttonFrame(it, g, 1);
                if (cursor) setMouseCursor(0);
            } else {
                if (cursor) setMouseCursor(0);
                SVA_ShowTip(tip.c_str(), 0);
            }
            // A press (or a key that ends the wait) belongs to the caller: the next event is not
            // taken here, or the release and with it the click would be lost.
            if (closed || M_LEFT || keyStops(a)) return;
        }
    }
}

void lookUpDropDownColours() {
    sva::State& s = sva::st();
    // The colours are looked up once and kept in the shared state; both draw functions call this
    // too, so they also work without a popup around them.
    if (s.ddColours) return;
    s.lightCyan = Nearest_RGB_Color(235, 255, 255);
    s.darkBlue = Nearest_RGB_Color(0, 80, 150);
    s.paleCyan = Nearest_RGB_Color(201, 237, 237);
    s.ddWhite = Nearest_RGB_Color(255, 255, 255);
    s.ddBlack = Nearest_RGB_Color(0, 0, 0);
    s.ddColours = true;
}

// Scroll column, thumb and first row of a list of n rows of pitch p of which the layout shows m.
void scrollColumn(SVA_PopupLayout* l, int n, int selected) {
    // rows and height must be set before this call.
    l->scroll = l->rows < n;
    l->first = 0;
    if (!l->scroll) return;
    const int m = l->rows;
    // The 32 pixels are the arrow zones, 16 at each end. For 30 entries, 10 rows and height 136
    // the track is 104, the thumb 10 * 104 / 30 = 34 and the step 70 / 20 = 3.5 pixels per row.
    // Entry 21 selected gives first 16 and thumb offset 56.
    l->thumb = std::max(6, m * (l->height - 32) / std::max(n, 1));
    l->step = static_cast<double>(l->height - 32 - l->thumb) / (n - m);
    l->first = std::clamp(selected - m / 2, 0, n - m);
    l->thumbOffset = static_cast<int>(std::lround(l->step * l->first));
}

// Moves the list and its thumb together. Callers may pass a row beyond either end, since it is
// clamped to 0 and n - rows.
void setFirst(SVA_PopupLayout* l, int first, int n) {
    l->first = std::clamp(first, 0, std::max(0, n - l->rows));
    l->thumbOffset = static_cast<int>(std::lround(l->step * l->first));
}

// The common event loop of both drop-down lists.
struct Popup {
    // left and right are screen pixels and must match what the draw function paints. highlighted
    // is an index into all entries, not a row on the screen, so it can lie outside the visible
    // rows after scrolling.
    int left, right, n, pitch;
    SVA_PopupLayout layout;
    int highlighted;
    void (*draw)(const Popup&, int xs, int ys, const SVA_Item*);
};

void drawStr(const Popup& p, int xs, int ys, const SVA_Item* it) {
    SVA_DrawStrLst(xs, ys, it, p.layout, p.highlighted);
}
void drawPic(const Popup& p, int xs, int ys, const SVA_Item* it) {
    SVA_DrawTextList(xs, ys, it, p.layout, p.highlighted);
}

// Returns 1 only for Enter, which lets the edit go on to the next field. A mouse choice is stored
// as well but returns 0, so the walk stops there.
int runPopup(Popup& p, int xs, int ys, SVA_Item* it) {
    SVA_PopupLayout& l = p.layout;
    const int T = l.top, L = l.height;
    const bool scroll = l.scroll;
    int result = 0;
    bool store = false;
    p.draw(p, xs, ys, it);
    GSU_MESSAGE msg;
    InitGSUMessage(&msg);
    // Example: top 100, pitch 13 and first 5 make my 130 fall on (130 - 2 - 100) / 13 = 2, thus
    // entry 7. The clamp catches the border pixels above and below the rows.
    auto rowAt = [&](int my) { return std::clamp((my - 2 - T) / p.pitch + l.first, 0, p.n - 1); };
    auto inList = [&](int x, int y) { return inside(x, y, p.left, T, p.right, T + L); };
    // Scrolls just far enough: with 10 rows from entry 0, moving to entry 10 makes 1 the first
    // row.
    auto followHighlight = [&]() {
        if (p.highlighted < l.first) setFirst(&l, p.highlighted, p.n);
        if (p.highlighted >= l.first + l.rows) setFirst(&l, p.highlighted - l.rows + 1, p.n);
    };
    for (;;) {
        const unsigned type = GetGSUMessage(kMask, &msg);
        if (type == GSU_MSG_CLOSE) break;
        // Keys other than the arrows and Enter leave the loop with store still false, so the
        // caller's value stays as it was.
        if (type == GSU_MSG_KEY) {
            if (msg.key == KEY_UP || msg.key == KEY_DOWN) {
                p.highlighted = std::clamp(p.highlighted + (msg.key == KEY_UP ? -1 : 1), 0, p.n - 1);
                followHighlight();
                p.draw(p, xs, ys, it);
                continue;
            }
            if (msg.key == KEY_ENTER) {
                store = true;
                result = 1;
            }
            break;
        }
        const int mx = M_XPOS, my = M_YPOS;
        const bool inScroll = scroll && mx > p.right - 15 && mx <= p.right && my >= T && my <= T + L;
        if (!M_LEFT) {
            if (inList(mx, my) && !inScroll) {
                const int row = rowAt(my);
                // Redrawing only on a change of row spares a full repaint for every mouse
                // movement.
                if (row != p.highlighted) {
                    p.highlighted = row;
                    p.draw(p, xs, ys, it);
                }
            }
            continue;
        }
        if (inScroll && mx < p.right - 2) {
            const int thumbTop = T + 16 + l.thumbOffset;
            // The two arrow zones; presses between them are compared with the thumb below.
            if (my <= T + 14 || (my >= T + L - 14 && my < T + L - 3)) {
                const int d = my <= T + 14 ? -1 : 1;
                // One step is made per press at least, then more every 100 ms while the button is
                // held. List and highlight move together, but each stops at its own limit.
                do {
                    setFirst(&l, l.first + d, p.n);
                    p.highlighted = std::clamp(p.highlighted + d, 0, p.n - 1);
                    p.draw(p, xs, ys, it);
                    GSUSleep(100);
                } while (M_LEFT && Get_Mouse_Event() && M_LEFT);
            } else if (my < thumbTop) {
                // A press above the thumb jumps to the start of the list and one below it to the
                // end, not by a page; the highlight stays on its entry.
                setFirst(&l, 0, p.n);
                p.draw(p, xs, ys, it);
                waitRelease();
            } else if (my > thumbTop + l.thumb) {
                setFirst(&l, p.n - l.rows, p.n);
                p.draw(p, xs, ys, it);
                waitRelease();
            } else {
                const int startY = my - l.thumbOffset;
                const int offset = l.thumbOffset;
                while (M_LEFT) {
                    // Turns the mouse travel since the press into a first row: with step 3.5 and
                    // offset 0, 14 pixels down give 13.5 / 3.5, rounded to row 4. The test of step
                    // avoids a division by zero.
                    const double f = l.step > 0 ? (M_YPOS - my + offset - 0.5) / l.step : 0;
                    setFirst(&l, static_cast<int>(std::lround(f)), p.n);
                    p.draw(p, xs, ys, it);
                    if (!Get_Mouse_Event()) break;
                }
                (void)startY;
            }
            continue;
        }
        // A click in the list (borders and the rightmost pixels of the scroll column included)
        // takes the row under it; a click outside cancels.
        if (inList(mx, my)) {
            // On the last pixels of the scroll column the highlighted entry is taken as it stands.
            if (!inScroll) p.highlighted = rowAt(my);
            waitRelease();
            store = true;
        } else {
            waitRelease();
        }
        break;
    }
    // Closing, a cancelling key or a click outside leaves the caller's value untouched.
    if (store && it->value) *it->value = p.highlighted;
    return result;
}

}  // namespace

// ---- tips

int SVA_TextWidthN(const char* text, int n) {
    if (!text) return 0;
    int xs[4] = {0, 0, 0, 0}, ys[4] = {0, 0, 0, 0};
    pxQTxX(text, xs, ys, n);
    return xs[1] - xs[0];
}

// At most one tip is up at a time, tracked by tipShown. Hiding needs a non-null text too, but its
// content does not matter then.
void SVA_ShowTip(const char* text, int show) {
    if (!text) return;
    sva::State& s = sva::st();
    if (!s.tipColours) {
        s.tipWhite = Nearest_RGB_Color(255, 255, 255);
        s.tipBlack = Nearest_RGB_Color(0, 0, 0);
        s.tipColours = true;
    }
    if (!show) {
        // Restoring without a tip shown would have no saved rectangle of its own to match.
        if (s.tipShown) Restore_Screen_Rectangle();
        s.tipShown = false;
        return;
    }
    // The old tip must go before the background is saved, or its pixels would be saved with it and
    // come back later.
    if (s.tipShown) SVA_ShowTip(text, 0);
    Font f(4096);
    std::vector<std::string> lines;
    // Each newline starts a new line, so a text that ends in one gets an empty last line, and an
    // empty text still gives one line.
    for (const char* p = text;;) {
        const char* e = std::strchr(p, '\n');
        lines.emplace_back(p, e ? static_cast<size_t>(e - p) : std::strlen(p));
        if (!e) break;
        p = e + 1;
    }
    int w = 0;
    for (const std::string& l : lines) w = std::max(w, SVA_TextWidthN(l.c_str(), static_cast<int>(l.size())));
    w += 10;
    const int fh = RFONT_HEIGHT;
    const int h = static_cast<int>(lines.size()) * fh + 5;
    int x1 = M_XPOS, y1 = M_YPOS + 20;
    // Example: on a screen 1000 wide, a tip of width 120 at mouse 950 would reach 1070, so it
    // moves to 871 and ends at 991.
    if (x1 + w >= NPIXEL_X - 8) x1 = NPIXEL_X - 9 - w;
    if (y1 + h >= NPIXEL_Y - 8) y1 = NPIXEL_Y - 9 - h;
    const int x2 = x1 + w, y2 = y1 + h;
    int vp[4];
    pxQVwp(&vp[0], &vp[1], &vp[2], &vp[3]);
    // The tip may reach beyond the area, so the clipping is opened to the whole screen while it is
    // drawn and set back afterwards.
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    Save_Screen_Rectangle(x1, y1, x2, y2);
    const int fg = pxQFgc();
    pxFgc(s.tipWhite);
    pxRect(x1, y1, x2, y2);
    pxFgc(s.tipBlack);
    pxFrame(x1, y1, x2, y2);
    for (size_t k = 0; k < lines.size(); ++k) pxText(x1 + 5, y1 + static_cast<int>(k + 1) * fh, lines[k].c_str());
    pxFgc(fg);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    s.tipShown = true;
    s.tipX1 = x1;
    s.tipY1 = y1;
    s.tipX2 = x2;
    s.tipY2 = y2;
}

// ---- drop-down lists

SVA_PopupLayout SVA_StrLstLayout(int viewTop, int viewBottom, int ys, int n, int selected) {
    // Tries in turn the whole list below the field, the whole list above it, and a shortened,
    // scrolling list on the side with more room. If fewer than two rows would fit, the view is
    // ignored and the screen height decides.
    SVA_PopupLayout l;
    n = std::max(n, 1);
    int L = 13 * n + 6;
    const int below = viewBottom - ys, above = ys - viewTop;
    int m = n;
    // Example: view 0 to 400, ys 300, 10 entries, so L is 136. Below there is 100, too little;
    // above there is 300, so the list starts at 300 - 136 - 13 = 151 and ends at 287, clear of the
    // field's text.
    if (L < below - 7) {
        l.top = ys + 5;
    } else if (L < above - 15) {
        l.top = ys - L - 13;
    } else {
        if (below < above - 8) {
            // With 30 entries in the same view, (300 - 33) / 13 gives 20 rows, and the list starts
            // at 300 - 13 - 266 = 21.
            m = (above - 33) / 13;
            l.top = ys - 13 - (13 * m + 6);
        } else {
            m = (below - 25) / 13;
            l.top = ys + 5;
        }
        if (m < 2) {
            const int sb = NPIXEL_Y - ys;
            m = n;
            if (L < sb - 30) {
                l.top = ys + 5;
            } else if (L < ys - 30) {
                l.top = ys - L - 13;
            } else if (sb < ys) {
                m = (ys - 48) / 13;
                l.top = ys - 13 - (13 * m + 6);
            } else {
                m = (sb - 48) / 13;
                l.top = ys + 5;
            }
        }
        m = std::clamp(m, 1, n);
        L = 13 * m + 6;
    }
    l.rows = m;
    l.height = L;
    scrollColumn(&l, n, selected);
    return l;
}

// The picture list's counterpart of SVA_StrLstLayout. Here ys is the field's top edge, so a list
// below starts past the field's height hb and a list above ends at ys.
SVA_PopupLayout SVA_TextListLayout(int viewTop, int viewBottom, int ys, int n, int h, int selected) {
    SVA_PopupLayout l;
    n = std::max(n, 1);
    const int hb = sva::even(h + 5), p = h + 4;
    int L = p * n + 6;
    const int below = viewBottom - ys - hb, above = ys - viewTop;
    int m = n;
    if (L < below - 7) {
        l.top = ys + hb;
    } else if (L < above - 15) {
        l.top = ys - L;
    } else {
        bool up;
        if (below < above - 8) {
            m = (above - 33) / p;
            up = true;
        } else {
            m = (below - 25) / p;
            up = false;
        }
        // The clamp comes before the height and top are computed, so an upward list still ends
        // exactly at ys when the row count was corrected.
        m = std::clamp(m, 1, n);
        L = p * m + 6;
        l.top = up ? ys - L : ys + hb;
        const int k = (NPIXEL_Y - 10 - p - ys) / p;
        // When the view would show less than a third of the entries and the screen has room for
        // more rows below, the list leaves the view: with n 40, m 5 and k 12 it gets min(12, 20) =
        // 12 rows.
        if (3 * m < n && k > m) {
            m = std::clamp(std::min(k, n / 2), 1, n);
            L = p * m + 6;
            l.top = ys + hb;
        }
    }
    l.rows = m;
    l.height = L;
    scrollColumn(&l, n, selected);
    return l;
}

namespace {
// The callers have already looked up the colours. The measures used here are repeated in
// runPopup's mouse tests, so the column width, the arrow zones and the thumb's place must be
// changed in both.
void drawScrollColumn(int right, const SVA_PopupLayout& l, int strip) {
    const sva::State& s = sva::st();
    const int T = l.top, L = l.height;
    pxFgc(strip);
    pxRect(right - 15, T + 1, right - 1, T + L - 1);
    pxFgc(s.ddBlack);
    sva::mask(right - 15, T + 3, right - 3, T + 15, sva::kScrollUp);
    sva::mask(right - 15, T + L - 15, right - 3, T + L - 3, sva::kScrollDown);
    pxFgc(s.paleCyan);
    pxRect(right - 13, T + 16, right - 5, T + L - 16);
    pxFgc(strip);
    pxRect(right - 15, T + 16 + l.thumbOffset, right - 3, T + 16 + l.thumbOffset + l.thumb);
    pxFgc(s.ddBlack);
    pxFrame(right - 15, T + 16 + l.thumbOffset, right - 3, T + 16 + l.thumbOffset + l.thumb);
}
}  // namespace

void SVA_DrawStrLst(int xs, int ys, const SVA_Item* it, const SVA_PopupLayout& l, int highlighted) {
    (void)ys;
    lookUpDropDownColours();
    const sva::State& s = sva::st();
    // These edges must equal those set in SVA_PopupStrLst, whose rectangle is used to save the
    // screen and to test the mouse.
    const int w = sva::even(it->aux), left = xs - 7, right = xs - 7 + w + 32;
    const int token = pxBuff(-1);
    pxFgc(s.lightCyan);
    pxRect(left, l.top, right, l.top + l.height);
    sva::dashedFrame(left, l.top, right, l.top + l.height, s.ddBlack);
    {
        Font f(it->font);
        for (int i = 0; i < l.rows; ++i) {
            const int e = l.first + i;
            // The layout assumes at least one row even for no entries, so the index is checked
            // before it is used.
            if (e < 0 || e >= static_cast<int>(it->entries.size())) break;
            const int base = l.top + 13 + 13 * i;
            int colour = it->entries[static_cast<size_t>(e)].first;
            if (e == highlighted) {
                pxFgc(s.darkBlue);
                // The bar of row i starts at top + 2 + 13 * i, which agrees with the 2 pixels that
                // rowAt subtracts.
                pxRect(left + 2, base - 11, right - 2, base + 3);
                colour = s.lightCyan;
            }
            pxFgc(colour);
            pxText(xs, base, it->entries[static_cast<size_t>(e)].second.c_str());
        }
    }
    // Drawn after the rows because the highlight bar runs across the column's place.
    if (l.scroll) drawScrollColumn(right, l, s.lightCyan);
    pxBuff(token);
    pxFlsh();
}

void SVA_DrawTextList(int xs, int ys, const SVA_Item* it, const SVA_PopupLayout& l, int highlighted) {
    (void)ys;
    lookUpDropDownColours();
    const sva::State& s = sva::st();
    const int w = it->x2, h = it->y2, p = h + 4;
    // Must agree with the width used in SVA_PopupTextList, for the same reason as in the text
    // list.
    const int left = xs, right = xs + sva::even(w + 20);
    const int token = pxBuff(-1);
    pxFgc(s.lightCyan);
    pxRect(left, l.top, right, l.top + l.height);
    sva::dashedFrame(left, l.top, right, l.top + l.height, s.ddBlack);
    for (int i = 0; i < l.rows; ++i) {
        const int e = l.first + i;
        if (e >= it->aux2) break;
        const int rt = l.top + p * i;
        if (e == highlighted) {
            pxFgc(s.ddWhite);
            pxRect(xs + 1, rt + 1, xs + w + 4, rt + h + 4);
            pxFgc(s.darkBlue);
            pxFrame(xs + 1, rt + 1, xs + w + 4, rt + h + 4);
            pxFrame(xs + 2, rt + 2, xs + w + 3, rt + h + 3);
        }
        // The pictures are stacked in one image, each h high: entry 3 with h 20 is read from row
        // 60 on.
        pxDrawPartialTransparentDIB(it->text.c_str(), 0, e * h, w, e * h + h, xs + 3, rt + 3, xs + w + 2, rt + h + 2,
                                    201, -1, 255, 255, 255);
    }
    if (l.scroll) drawScrollColumn(right, l, s.ddWhite);
    pxBuff(token);
    pxFlsh();
}

namespace {
// Saves viewport, colour, screen, mouse position and, if asked, the mouse's range, runs the list
// and undoes them all, so the caller finds its drawing state as before.
int popup(int xs, int ys, SVA_Item* it, Popup& p, bool confine, int mouseX, int mouseY, int dotX1, int dotY1) {
    lookUpDropDownColours();
    const SVA_PopupLayout& l = p.layout;
    int vp[4];
    pxQVwp(&vp[0], &vp[1], &vp[2], &vp[3]);
    const int fg = pxQFgc();
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(Nearest_RGB_Color(255, 0, 0));
    // The dot is drawn before the rectangle is saved, so the restore does not remove it; it stays
    // until the area is drawn again, which both callers of editItem do.
    sva::mask(dotX1, dotY1, dotX1 + 10, dotY1 + 10, sva::kOpenDot);
    pxView(p.left, l.top, p.right, l.top + l.height);
    Save_Screen_Rectangle(p.left, l.top, p.right, l.top + l.height);
    Save_Mouse_Position();
    // As with the fonts, the Pop call begins the restriction and the Push call ends it.
    if (confine) Pop_Mouse_Move_Restriction(p.left, l.top, p.right, l.top + l.height);
    msStCu(mouseX, mouseY);
    const int result = runPopup(p, xs, ys, it);
    if (confine) Push_Mouse_Move_Restriction();
    Restore_Mouse_Position();
    Restore_Screen_Rectangle();
    pxFgc(fg);
    pxView(vp[0], vp[1], vp[2], vp[3]);
    return result;
}
}  // namespace

int SVA_PopupStrLst(int viewTop, int viewBottom, int xs, int ys, SVA_Item* it) {
    if (!it || it->entries.empty()) return 0;
    const int n = static_cast<int>(it->entries.size());
    // An index out of range is clamped for the display only; the caller's value changes when a
    // choice is stored.
    const int sel = it->value ? std::clamp(*it->value, 0, n - 1) : 0;
    Popup p{xs - 7, xs - 7 + sva::even(it->aux) + 32, n, 13, SVA_StrLstLayout(viewTop, viewBottom, ys, n, sel), sel,
            drawStr};
    // The mouse is put on the selected row, so the first mouse event does not move the highlight:
    // for top 100, first 5 and entry 7 it gets y 132, which rowAt turns back into 7.
    const int mx = p.left + (p.right - p.left) / 2, my = p.layout.top + 6 + 13 * (sel - p.layout.first);
    return popup(xs, ys, it, p, false, mx, my, p.right - 14, ys - 9);
}

int SVA_PopupTextList(int viewTop, int viewBottom, int xs, int ys, SVA_Item* it) {
    if (!it || it->aux2 <= 0) return 0;
    const int n = it->aux2, h = it->y2, pitch = h + 4, width = sva::even(it->x2 + 20);
    const int sel = it->value ? std::clamp(*it->value, 0, n - 1) : 0;
    Popup p{xs, xs + width, n, pitch, SVA_TextListLayout(viewTop, viewBottom, ys, n, h, sel), sel, drawPic};
    const int mx = xs + width / 2, my = p.layout.top + pitch / 2 + pitch * (sel - p.layout.first);
    return popup(xs, ys, it, p, true, mx, my, xs + width - 14, ys + 4);
}

// ---- keyboard

bool SVA_TakesFocus(const SVA_Item* it) { return takesFocus(it); }

// Moves or uses the keyboard focus; what is a key or a command. Moves return 0 when no control has
// the focus, 1 for a checkbox or radio button and 2 for a field whose edit waits. The edit is run
// by a later call with 'e', which returns 1 after an edit and adds 4 when the focus leaves the
// area.
int SVA_Keyboard(int index, int what) {
    Scrollable_View_Area* a = sva::area(index);
    if (!a) return 0;
    int n = 0;
    SVA_Item* focused = nullptr;
    for (SVA_Item* it = a->first; it; it = it->next)
        if (takesFocus(it)) {
            // Looked up under the old place, before the switch changes it. It stays null when the
            // items have changed and that place no longer exists.
            if (n == a->keyFocus) focused = it;
            ++n;
        }
    switch (what) {
    case 1:
        a->keyFocus = n > 0 ? 0 : -1;
        break;
    case 2:  // coming back with Shift-Tab: the last control
        // With no control that takes the focus this gives -1, which means no focus.
        a->keyFocus = n - 1;
        break;
    case KEY_TAB:
        // There is no wrap-around: with three controls Tab goes 0, 1, 2 and then -1, so that the
        // sheet can go on elsewhere.
        a->keyFocus = a->keyFocus >= 0 && a->keyFocus + 1 < n ? a->keyFocus + 1 : -1;
        break;
    case KEY_BACKTAB:
        a->keyFocus = a->keyFocus > 0 && a->keyFocus < n ? a->keyFocus - 1 : -1;
        break;
    case 0:
        a->keyFocus = -1;
        a->pending = 0;
        break;
    case ' ': {
        // What remains is a checkbox, which toggles, or a radio button, which stores its own aux;
        // fields are opened by 'e' instead.
        if (!focused || editable(focused)) return 0;
        *focused->value = focused->kind == SVA_CHECKBOX ? (*focused->value == 0 ? 1 : 0) : focused->aux;
        if (focused->callback) focused->callback(*focused->value);
        sva::redraw(a);
        return 1;
    }
    case 'p':
        return a->pending != 0 ? 1 : 0;
    case 'e': {
        // Cleared before the edit because goOn may set it again for the next field.
        const int waiting = a->pending;
        a->pending = 0;
        if (waiting == 2) {
            a->keyFocus = -1;
            sva::redraw(a);
            return 4;
        }
        // The page may have changed since the edit was put off, so the focused item is checked
        // anew; if it is no longer an active field, the waiting edit is dropped.
        if (waiting != 1 || !focused || !editable(focused)) return 0;
        // Scrolling and redrawing come before the edit, so that its box opens over the field at
        // its new place.
        const Geo g = fieldInView(a, focused, geometry(a));
        sva::redraw(a);
        Clear_Short_Edit_Last_Key();
        if (editItem(a, focused, g) != 0) goOn(a, focused);
        int result = 1;
        // Here the leaving is reported at once, with result 5. After a clicked field, editWalk
        // leaves the 2 standing, and the next 'e' reports it with 4.
        if (a->pending == 2) {
            a->pending = 0;
            a->keyFocus = -1;
            result |= 4;
        }
        sva::redraw(a);
        return result;
    }
    default:
        return 0;
    }
    // The control with the focus in view, and the area drawn with its frame; a field's edit waits.
    a->pending = 0;
    if (a->keyFocus >= 0) {
        int k = 0;
        for (const SVA_Item* it = a->first; it; it = it->next)
            if (takesFocus(it) && k++ == a->keyFocus) {
                if (editable(it)) {
                    a->pending = 1;
                    fieldInView(a, it, geometry(a));
                } else {
                    const int w = sva::widthIn(it->text, it->font);
                    // The margin of 22 on the left brings the box beside the label into view along
                    // with the text.
                    SVA_ScrollIntoView(index, it->x1 - 22, it->y1 - 12, it->x1 + w + 4, it->y1 + 4);
                }
                break;
            }
        SVA_Refresh(index);
    } else {
        sva::redraw(a);
    }
    return a->keyFocus < 0 ? 0 : a->pending ? 2 : 1;
}

// ---- events

void SVA_MouseMove(int index) {
    if (Scrollable_View_Area* a = sva::area(index)) mouseOver(a);
}

// Returns 1 when something changed or an edit was run, 0 otherwise. Called without a press, it
// first handles the hovering, and a press that ends the hovering is treated in the same call.
int SVA_Event(int index) {
    Scrollable_View_Area* a = sva::area(index);
    if (!a) return 0;
    if (!M_LEFT) {
        mouseOver(a);
        if (!M_LEFT) return 0;
    }
    const Geo g = geometry(a);
    if (!a->first) {
        waitRelease();
        return 0;
    }
    bool changed = false;
    // All link targets are cleared before the hit test, so a link clicked earlier does not still
    // count. Clearing one is itself a change: a click on empty ground then redraws and returns 1.
    for (SVA_Item* it = a->first; it; it = it->next)
        if (it->kind == SVA_LINK && it->target && *it->target != 0) {
            *it->target = 0;
            changed = true;
        }
    const int mx = M_XPOS, my = M_YPOS;
    SVA_Item* hitItem = nullptr;
    // Where items overlap, the first in list order gets the click.
    for (SVA_Item* it = a->first; it && !hitItem; it = it->next)
        if (hit(it, g, mx, my)) hitItem = it;
    if (hitItem) {
        SVA_Item* it = hitItem;
        switch (it->kind) {
        case SVA_CHECKBOX:
        case SVA_RADIO:
            if (it->value) {
                *it->value = it->kind == SVA_CHECKBOX ? (*it->value == 0 ? 1 : 0) : it->aux;
                if (it->callback) it->callback(*it->value);
            }
            break;
        case SVA_LINK:
            if (it->target) *it->target = static_cast<int>(it->word);
            break;
        case SVA_CLICKAREA:
            // The wide target keeps the full word; the plain one gets it narrowed to an int.
            if (it->wideTarget) *it->wideTarget = it->word;
            if (it->target) *it->target = static_cast<int>(it->word);
            break;
        case SVA_BUTTON:
            // The press decides: the button stores its number, kept in font, after the release,
            // wherever the mouse is by then.
            buttonFrame(it, g, 3);
            waitRelease();
            buttonFrame(it, g, 1);
            if (it->value) *it->value = it->font;
            break;
        default: {
            // Editing: the mouse button is let go first.  Keys already waiting are left to
            // the edit box (the event source holds the input meant for it).
            waitRelease();
            return editWalk(a, it, g);
        }
        }
        changed = true;
    }
    if (changed) {
        // Drawn before waiting, so a checkbox or link shows its new state while the button is
        // still held.
        sva::redraw(a);
        waitRelease();
        return 1;
    }
    waitRelease();
    return 0;
}
