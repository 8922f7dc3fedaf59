// Menus and the stored appearance settings of menus, sheets, calculator and busy button.
#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/brovwin.h"
#include "platform/layer.h"
#include "platform/window.h"

int MENUE_EXEC_DATA = 0;

namespace {

struct Appearance {
    int menueColours[6] = {0, 0, 0, 0, 0, 0};
    int menueShadow[4] = {0, 0, 0, 0};
    int menueSpaces[5] = {0, 0, 0, 0, 0};
    int menueFont = 0;
    double clickTime = 0.2;
    int calculatorColours[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int calculatorShadow[4] = {0, 0, 0, 0};
    int calculatorPosition[2] = {0, 0};
    int calcBase[4] = {0, 0, 0, 0};
    int busyColours[7] = {0, 0, 0, 0, 0, 0, 0};
};

Appearance& A() {
    static Appearance a;
    return a;
}

// The enabled entry of that code, searched through the sub-menus.
MENUE_ENTRY* entryOf(MENUE* menu, int code, int depth = 0) {
    if (!menu || depth > 16) return nullptr;
    for (MENUE_ENTRY& e : menu->entries) {
        if (e.sub) {
            if (MENUE_ENTRY* s = entryOf(e.sub, code, depth + 1)) return s;
        } else if (e.code == code && e.enabled) {
            return &e;
        }
    }
    return nullptr;
}

int runEntry(MENUE_ENTRY* e) {
    if (!e) return -1;
    MENUE_EXEC_DATA = e->code;
    if (e->handler) e->handler();
    return e->code;
}

// ----- the pop-up menu: a column of the entries at a screen point, chosen with the mouse or keys

constexpr int kPopFont = 4096;
constexpr int kMaxDepth = 16;

struct PopUp {
    MENUE* menu = nullptr;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    int rowH = 0;
    int hot = -1;  // the entry under the mouse or the keys
    std::vector<int> under;
};

int rowAt(const PopUp& p, int x, int y) {
    if (x < p.x1 + 2 || x > p.x2 - 2 || y < p.y1 + 2 || y > p.y2 - 2) return -1;
    const int r = (y - p.y1 - 2) / p.rowH;
    return r < static_cast<int>(p.menu->entries.size()) ? r : -1;
}

bool usableRow(const PopUp& p, int r) {
    if (r < 0 || r >= static_cast<int>(p.menu->entries.size())) return false;
    const MENUE_ENTRY& e = p.menu->entries[static_cast<std::size_t>(r)];
    return e.sub || e.enabled;
}

void drawPopUp(const PopUp& p) {
    layer::DrawGuard g(layer::drawLock());
    layer::FullView full;
    layer::fillRect(p.x1, p.y1, p.x2, p.y2, BUTTON_CI);
    layer::frameRect(p.x1, p.y1, p.x2, p.y2, BLACK_CI);
    layer::line(p.x1 + 1, p.y1 + 1, p.x2 - 1, p.y1 + 1, -2);
    layer::line(p.x1 + 1, p.y1 + 1, p.x1 + 1, p.y2 - 1, -2);
    const int asc = layer::fontAscent(kPopFont);
    for (std::size_t i = 0; i < p.menu->entries.size(); ++i) {
        const MENUE_ENTRY& e = p.menu->entries[i];
        const int top = p.y1 + 2 + static_cast<int>(i) * p.rowH;
        const bool hot = static_cast<int>(i) == p.hot && usableRow(p, p.hot);
        if (hot) layer::fillRect(p.x1 + 2, top, p.x2 - 2, top + p.rowH - 1, -6);
        const int ci = !(e.sub || e.enabled) ? -3 : hot ? -1 : -5;
        layer::drawText(p.x1 + 8, top + 3 + asc, e.text, ci, kPopFont);
        if (e.sub) layer::drawText(p.x2 - 6 - layer::textWidth(">", kPopFont), top + 3 + asc, ">", ci, kPopFont);
    }
}

void openPopUp(PopUp& p, MENUE* menu, int x, int y) {
    p.menu = menu;
    p.rowH = layer::fontHeight(kPopFont) + 6;
    int w = 0;
    for (const MENUE_ENTRY& e : menu->entries)
        w = std::max(w, layer::textWidth(e.text, kPopFont) + (e.sub ? layer::textWidth(" >", kPopFont) : 0));
    const int width = w + 24;
    const int height = static_cast<int>(menu->entries.size()) * p.rowH + 4;
    // The menu opens to the lower right of the point and stays on the screen.
    p.x1 = std::clamp(x, 0, std::max(0, NPIXEL_X - width));
    p.y1 = std::clamp(y, 0, std::max(0, NPIXEL_Y - height));
    p.x2 = std::min(NPIXEL_X - 1, p.x1 + width - 1);
    p.y2 = std::min(NPIXEL_Y - 1, p.y1 + height - 1);
    layer::DrawGuard g(layer::drawLock());
    for (int yy = p.y1; yy <= p.y2; ++yy)
        for (int xx = p.x1; xx <= p.x2; ++xx) p.under.push_back(layer::rawPixel(xx, yy));
    drawPopUp(p);
}

void closePopUp(const PopUp& p) {
    layer::DrawGuard g(layer::drawLock());
    std::size_t i = 0;
    for (int yy = p.y1; yy <= p.y2; ++yy)
        for (int xx = p.x1; xx <= p.x2; ++xx) {
            const int px = p.under[i++];
            if (px >= 0) layer::setRawPixel(xx, yy, px);
        }
}

// Moves the keys' entry to the next usable one in that direction.
void stepHot(PopUp& p, int dir) {
    const int n = static_cast<int>(p.menu->entries.size());
    for (int k = 1; k <= n; ++k) {
        const int r = ((p.hot < 0 ? (dir > 0 ? -1 : 0) : p.hot) + dir * k + n * (k + 1)) % n;
        if (usableRow(p, r)) {
            p.hot = r;
            return;
        }
    }
}

// Shows the menu at (x, y) and waits for the choice: the entry (nullptr for none).  A click on an
// entry or Enter on the keys' entry chooses it; an entry with a sub-menu opens that beside it; an
// answer event chooses the entry of its code.  Esc, a press outside the menu or a dry source close
// it; the close request and what a sheet takes (texts, sheet results, moves of the sheet) close it
// and stay queued.
MENUE_ENTRY* choose(MENUE* menu, int x, int y, int depth) {
    using K = scripted::EventKind;
    if (!menu || menu->entries.empty() || depth > kMaxDepth) return nullptr;
    PopUp p;
    openPopUp(p, menu, x, y);
    MENUE_ENTRY* chosen = nullptr;
    auto pick = [&](int r, bool* done) {
        if (!usableRow(p, r)) return;
        MENUE_ENTRY& e = menu->entries[static_cast<std::size_t>(r)];
        *done = true;
        chosen = e.sub ? choose(e.sub, p.x2 - 4, p.y1 + 2 + r * p.rowH, depth + 1) : &e;
    };
    for (bool done = false; !done;) {
        const scripted::Event* front = layer::peek();
        if (!front) break;
        scripted::Event ev = *front;
        const int before = p.hot;
        switch (ev.kind) {
        case K::Answer:
            layer::take(&ev);
            chosen = entryOf(menu, ev.value);
            done = true;
            break;
        case K::Tick:
            layer::take(&ev);
            break;
        case K::Move:
        case K::Press:
        case K::Release:
        case K::Click: {
            layer::take(&ev);
            layer::applyMouse(ev);
            const int r = rowAt(p, ev.x, ev.y);
            const bool outside = ev.x < p.x1 || ev.x > p.x2 || ev.y < p.y1 || ev.y > p.y2;
            if (r >= 0) p.hot = r;
            if (ev.kind == K::Move) break;
            if (outside) {
                done = ev.kind != K::Release;  // the release of the press that opened the menu stays
                break;
            }
            if (ev.kind != K::Press) pick(r, &done);
            break;
        }
        case K::Key:
            layer::take(&ev);
            if (ev.value == KEY_ESC || ev.value == KEY_LEFT)
                done = true;
            else if (ev.value == KEY_DOWN)
                stepHot(p, 1);
            else if (ev.value == KEY_UP)
                stepHot(p, -1);
            else if (ev.value == KEY_ENTER || ev.value == KEY_RIGHT)
                pick(p.hot, &done);
            break;
        default:
            done = true;
            break;
        }
        if (!done && p.hot != before) drawPopUp(p);
    }
    closePopUp(p);
    return chosen;
}

}  // namespace

namespace layer {
void resetMenus() {
    A() = Appearance{};
    MENUE_EXEC_DATA = 0;
}

int popUpMenu(MENUE* menu, int x, int y) { return runEntry(choose(menu, x, y, 0)); }
}  // namespace layer

// The menu takes its choice from an answer event at the front of the event source (the code of
// the entry).  With the window open, a user chooses from the menu shown at the mouse; in a run
// without the window anything else, or a dry source, chooses nothing.
int Menue_Manager(MENUE* menu) {
    const scripted::Event* front = layer::peek();
    if (!menu) return -1;
    if (front && front->kind == scripted::EventKind::Answer) {
        scripted::Event ev;
        layer::take(&ev);
        return runEntry(entryOf(menu, ev.value));
    }
    if (window::isOpen()) return layer::popUpMenu(menu, M_XPOS, M_YPOS);
    return -1;
}

namespace {
// Takes the values of one setter into its record, all of them in their order.
template <std::size_t N, typename... Werte>
void setzen(int (&ziel)[N], Werte... werte) {
    static_assert(sizeof...(Werte) == N, "a value for every place");
    const int w[N] = {werte...};
    std::copy(w, w + N, ziel);
}
}  // namespace

void Set_Menue_Colours(int menu, int shadow, int light, int dark, int white, int button) {
    setzen(A().menueColours, menu, shadow, light, dark, white, button);
}
void Set_Menue_Shadow(int dx, int dy, int ci, int pattern) { setzen(A().menueShadow, dx, dy, ci, pattern); }
void Set_Menue_Spaces(int a, int b, int c, int d, int e) { setzen(A().menueSpaces, a, b, c, d, e); }
void Set_Menue_Font(int font) { A().menueFont = font; }
void Set_Menue_Click_Time(double seconds) { A().clickTime = seconds; }
void Set_Calculator_Colours(int a, int b, int c, int d, int e, int f, int g, int h) {
    setzen(A().calculatorColours, a, b, c, d, e, f, g, h);
}
void Set_Calculator_Shadow(int dx, int dy, int ci, int pattern) { setzen(A().calculatorShadow, dx, dy, ci, pattern); }
void Set_Calculator_Position(int x, int y) { setzen(A().calculatorPosition, x, y); }
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2) { setzen(A().calcBase, x1, y1, x2, y2); }
void Set_Busy_Button_Colours(int a, int b, int c, int d, int e, int f, int g) {
    setzen(A().busyColours, a, b, c, d, e, f, g);
}
