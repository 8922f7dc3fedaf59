// Picture menus of the top bar: the image buttons lit under the mouse, the framed help text, the
// sub-menu panel below a button and the run that returns the code of the entry chosen.
#include "dialog/ihovermenu.h"

#include <algorithm>

#include "dialog/ibusy.h"
#include "dialog/ienv.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"

namespace {

// Runs picture menus as a loop of its own: HoverMenu_Run finds the entry under the mouse and hands
// it to hover, which stays until the mouse leaves that entry or something is chosen. An entry with
// a sub-menu opens a panel, and a nested HoverMenu_Run on it passes its code up to the outer run.
// Help box and panel each have one slot of saved screen pixels in the shared state, so showing a
// new one first puts back what the old one covered. Code 0 means no choice throughout.
struct Saved {
    bool shown = false;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::vector<unsigned char> buffer;
};

struct State {
    int clearBackground = 0;
    Saved tip, panel;
    int depth = 0;  // runs under way: the bar's, and a sub-menu's within it
};

State& st() {
    static State s;
    return s;
}

// A size of 0 or less leaves the buffer empty, and restore then draws nothing back; the rectangle
// still counts as shown.
void save(Saved& s, int x1, int y1, int x2, int y2) {
    s.x1 = x1;
    s.y1 = y1;
    s.x2 = x2;
    s.y2 = y2;
    const int n = pxQSvR(x1, y1, x2, y2);
    s.buffer.assign(static_cast<size_t>(std::max(n, 0)), 0);
    if (n > 0) pxSvRc(x1, y1, x2, y2, s.buffer.data());
    s.shown = true;
}

// Clearing shown makes a second call harmless, so callers may hide a box that is already gone.
void restore(Saved& s) {
    if (s.shown && !s.buffer.empty()) pxStRc(s.buffer.data());
    s.shown = false;
}

// Border pixels do not count: an entry 40 wide at screen x 100 is hit from 101 to 139. outsideItem
// is the exact opposite, so an entry found here is not left again at the same position.
bool insideStrict(const HoverMenu_Item& it, int mx, int my, int x, int y) {
    return x > mx + it.x && x < mx + it.x + it.width && y > my + it.y && y < my + it.y + it.height;
}
bool outsideItem(const HoverMenu_Item& it, int mx, int my, int x, int y) {
    return x <= mx + it.x || y <= my + it.y || x >= mx + it.x + it.width || y >= my + it.y + it.height;
}

// Uses up the rest of a press, so that the same press is not taken for a second choice by the next
// run.
void waitRelease(GSU_MESSAGE* msg) {
    while (M_LEFT) GetGSUMessage(0x40000022, msg);
}

// Hovers item k; returns with *code set when an entry was chosen.
void hover(const HoverMenu* menu, const HoverMenu_Item& it, int* code, bool* chosen, GSU_MESSAGE* msg) {
    const int mx = menu->x0, my = menu->y0;
    HoverMenu_DrawItem(mx, my, &it, menu->picture.c_str(), 2);
    // Starting from the current position makes the first pass count as a resting mouse, so the
    // help shows at once and not only after another event.
    int lastX = M_XPOS, lastY = M_YPOS;
    bool panel = false, clickedSub = false, tipShown = false;
    int rests = 0;
    for (;;) {
        const int x = M_XPOS, y = M_YPOS;
        const bool outside = outsideItem(it, mx, my, x, y);
        if (!panel) {
            if (outside) {
                HoverMenu_ShowTip(nullptr);
                break;
            }
            if (!it.sub) {
                // Two passes at the same position count as rest. tipShown keeps the box where it
                // first appeared instead of redrawing it on each later pass.
                if (x == lastX && y == lastY && !tipShown) {
                    HoverMenu_ShowTip(&it);
                    tipShown = true;
                    ++rests;
                }
            } else if (HoverMenu_ShowSub(it.sub)) {
                panel = true;
                Env_TimerStart(1.0);
            }
        } else if (!clickedSub) {
            // The mouse may cross the gap between button and panel, but only downwards and within
            // the panel's drawn width. For a sub-menu from x 150 to 250 that is 143 to 257; moving
            // up or out of these columns closes the panel at once.
            const HoverMenu* s = it.sub;
            const bool inColumns = x >= s->x0 - 7 && x <= s->x1 + 7;
            if (outside && (y < lastY || !inColumns)) {
                HoverMenu_ShowSub(nullptr);
                panel = false;
                break;
            }
            // Once the timer started at opening has run out, a mouse that is on neither the button
            // nor the panel closes it, even without moving up or sideways.
            if (outside && Env_TimerElapsed() && !(x > s->x0 && x < s->x1 && y > s->y0 && y < s->y1)) {
                HoverMenu_ShowSub(nullptr);
                panel = false;
                break;
            }
        }
        if (M_LEFT) {
            if (!it.sub) {
                *code = it.code;
                *chosen = true;
                // The help box may overlap the button. Its saved pixels must go back before the
                // chosen image is drawn, or they would overwrite part of it.
                HoverMenu_ShowTip(nullptr);
                HoverMenu_DrawItem(mx, my, &it, menu->picture.c_str(), 4);
                return;
            }
            // The first press pins the panel: the leaving checks above are skipped from then on,
            // and only a choice or a further press outside both button and panel ends the hover.
            if (!clickedSub) {
                clickedSub = true;
                waitRelease(msg);
            } else if (outside && !(panel && x > it.sub->x0 && x < it.sub->x1 && y > it.sub->y0 && y < it.sub->y1)) {
                HoverMenu_ShowSub(nullptr);
                panel = false;
                break;
            }
        }
        lastX = M_XPOS;
        lastY = M_YPOS;
        // The strict comparison ensures that the nested run starts inside its own rectangle and
        // does not end at once as left.
        if (panel && M_XPOS > it.sub->x0 && M_XPOS < it.sub->x1 && M_YPOS > it.sub->y0 && M_YPOS < it.sub->y1) {
            const int c = HoverMenu_Run(it.sub);
            if (c) {
                *code = c;
                *chosen = true;
                HoverMenu_ShowSub(nullptr);
                panel = false;
                break;
            }
            // The nested run has already taken the events, so the new mouse position is judged
            // without waiting for another one.
            continue;
        }
        GetGSUMessage(0x40000022, msg);
    }
    HoverMenu_DrawItem(mx, my, &it, menu->picture.c_str(), *chosen ? 4 : 1);
    (void)rests;
}

}  // namespace

void HoverMenu_SetClearBackground(int on) { st().clearBackground = on; }

void HoverMenu_DrawItem(int mx, int my, const HoverMenu_Item* item, const char* picture, int state) {
    if (!item) return;
    // An entry that is not available gets its own image whatever state the caller asks for.
    if (item->available < 1) state = 3;
    state = std::clamp(state, 1, 4);
    const int x = mx + item->x, y = my + item->y;
    // The image has transparent parts; without this fill, pixels of the previous state could stay
    // visible in them.
    if (st().clearBackground) {
        pxFgc(GetGSUColor(-1));
        pxRect(x, y, x + item->width - 1, y + item->height - 1);
    }
    const int sx = item->sx[state - 1], sy = item->sy[state - 1];
    pxDrawPartialTransparentDIB(picture ? picture : "", sx, sy, sx + item->width - 1, sy + item->height - 1, x, y,
                                x + item->width - 1, y + item->height - 1, 201, -1, 192, 192, 192);
}

void HoverMenu_Draw(const HoverMenu* menu) {
    if (!menu) return;
    for (int i = 0; i < menu->count; ++i)
        HoverMenu_DrawItem(menu->x0, menu->y0, &menu->items[i], menu->picture.c_str(), 1);
}

void HoverMenu_ShowTip(const HoverMenu_Item* item) {
    State& s = st();
    restore(s.tip);
    if (!item || !item->help || !*item->help) return;
    std::vector<std::string> lines;
    std::string line;
    // The closing zero also ends a line, so "a\nb" gives two lines and a text without breaks gives
    // one.
    for (const char* p = item->help;; ++p) {
        if (*p == '\n' || !*p) {
            lines.push_back(line);
            line.clear();
            if (!*p) break;
        } else {
            line += *p;
        }
    }
    Pop_RFont(4096);
    int widest = 0;
    for (const auto& l : lines) widest = std::max(widest, Env_TextWidth(l.c_str()));
    const int fh = RFONT_HEIGHT;
    // Two lines give a height of 2 * fh + 5, with 5 pixels left and right of the widest line.
    const int w = widest + 10, h = static_cast<int>(lines.size()) * fh + 5;
    int x = M_XPOS, y = M_YPOS + 20;
    // A box reaching the last 4 pixel columns or rows is shifted back so that its edge lies at
    // NPIXEL - 5.
    if (x + w >= NPIXEL_X - 4) x = NPIXEL_X - 5 - w;
    if (y + h >= NPIXEL_Y - 4) y = NPIXEL_Y - 5 - h;
    save(s.tip, x, y, x + w, y + h);
    pxFgc(WHITE_CI);
    pxRect(x, y, x + w, y + h);
    pxFgc(BLACK_CI);
    pxFrame(x, y, x + w, y + h);
    for (size_t k = 0; k < lines.size(); ++k) pxText(x + 5, y + static_cast<int>(k + 1) * fh, lines[k].c_str());
    Push_RFont();
}

int HoverMenu_ShowSub(const HoverMenu* sub) {
    State& s = st();
    restore(s.panel);
    if (!sub) return 0;
    const int x1 = sub->x0 - 7, y1 = sub->y0 - 2, x2 = sub->x1 + 7, y2 = sub->y1 + 2;
    save(s.panel, x1, y1, x2, y2);
    const int grey = Nearest_Color_Index(158, 158, 158);
    // The panel unrolls in four steps, each redrawn from the top. With y1 = 53 and y2 = 97 the
    // lower edge goes to 64, 75, 86 and 97, so it stays within the saved rectangle. The entries
    // follow after the loop because each step's fill would cover them.
    for (int q = 1; q <= 4; ++q) {
        const int yb = y1 + (y2 - y1) * q / 4;
        pxFgc(GetGSUColor(-1));
        pxRect(x1, y1, x2, yb);
        pxFgc(GetGSUColor(-3));
        pxLine(x1, yb, x2, yb);
        pxLine(x2, y1, x2, yb);
        pxFgc(GetGSUColor(-15));
        pxLine(x1 + 1, yb - 1, x2 - 1, yb - 1);
        pxLine(x2 - 1, y1 + 1, x2 - 1, yb - 1);
        pxLine(x1, y1, x2, y1);
        pxFgc(GetGSUColor(-2));
        pxLine(x1 + 1, y1 + 1, x1 + 1, yb - 1);
        pxFgc(grey);
        pxLine(x1 + 2, y1 + 2, x2 - 2, y1 + 2);
        pxLine(x1 + 2, y1 + 3, x2 - 2, y1 + 3);
        pxFlsh();
        Wait_Seconds(0.05);
    }
    HoverMenu_Draw(sub);
    return 1;
}

bool HoverMenu_TipRect(int* x1, int* y1, int* x2, int* y2) {
    const Saved& t = st().tip;
    if (!t.shown) return false;
    *x1 = t.x1;
    *y1 = t.y1;
    *x2 = t.x2;
    *y2 = t.y2;
    return true;
}

int HoverMenu_Run(const HoverMenu* menu) {
    if (!menu) return 0;
    // The former setting is put back at the end, so a nested run leaves its caller's timer as it
    // was.
    const int oldTimer = GSUSetTimer(1);
    GSU_MESSAGE msg;
    InitGSUMessage(&msg);
    int code = 0;
    bool chosen = false;
    const HoverMenu_Item* chosenItem = nullptr;
    // A bar is run by its press as well as by the mouse entering it: a button already down is
    // this press, and the entry under it is chosen at once rather than after the next event.
    bool warten = !M_LEFT;
    bool verlassen = false;
    // Counts nested runs, so that only the outermost one reports to the sheet when it ends.
    ++st().depth;
    for (;;) {
        if (M_XPOS < menu->x0 || M_XPOS > menu->x1 || M_YPOS < menu->y0 || M_YPOS > menu->y1) {
            waitRelease(&msg);
            verlassen = true;
            break;
        }
        if (warten) GetGSUMessage(0x40000022, &msg);
        warten = true;
        const HoverMenu_Item* hit = nullptr;
        for (int i = 0; i < menu->count && !hit; ++i)
            if (menu->items[i].available >= 1 && insideStrict(menu->items[i], menu->x0, menu->y0, M_XPOS, M_YPOS))
                hit = &menu->items[i];
        // Gaps and unavailable entries give no hit: a press there ends the run with code 0, while
        // mere movement goes on waiting.
        if (!hit) {
            if (M_LEFT) {
                waitRelease(&msg);
                break;
            }
            continue;
        }
        hover(menu, *hit, &code, &chosen, &msg);
        if (chosen && !chosenItem) chosenItem = hit;
        // The button can still be down without a choice, after a press outside a pinned panel;
        // that ends the whole run too.
        if (M_LEFT || chosen) {
            waitRelease(&msg);
            break;
        }
    }
    // The chosen image stays until the button is released, then the entry returns to normal.
    if (chosenItem) HoverMenu_DrawItem(menu->x0, menu->y0, chosenItem, menu->picture.c_str(), 1);
    HoverMenu_ShowTip(nullptr);
    HoverMenu_ShowSub(nullptr);
    GSUSetTimer(oldTimer);
    // The bar's run took the moves that led the mouse out of it: the sheet is told where the mouse
    // went, so that a bar it lands on lights up and shows its text at once, and a bar left for the
    // sheet's content is entered anew by the next move onto it.
    if (--st().depth == 0 && verlassen) Prop_Sheet_Mouse_Moved();
    return code;
}

// Forgets saved pixels without drawing them back.
void HoverMenu_ResetState() { st() = State{}; }

TALP_MODULE_RESET(Dialog, "dialog/ihovermenu", HoverMenu_ResetState)
