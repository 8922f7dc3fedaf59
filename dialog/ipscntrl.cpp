// The control sheet: register pages of scrollable view areas with optional tables, and the row of
// cancel, help and confirm buttons; control sheets nest.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Level {
    int count = 0;
    VA_RegisterPage* pages = nullptr;
    int current = 0;  // kept for the next sheet on this level
    std::vector<int> tables, rebuild, areas, escapes, members;
};

struct CntrlState {
    bool centreSet = false;
    int cx = 0, cy = 0;
    int level = 0;
    std::array<Level, kPsCntrlMaxLevels> levels{};
};

CntrlState& st() {
    static CntrlState s;
    return s;
}

int rnd(double v) { return static_cast<int>(std::lround(v)); }

size_t at(int i) { return static_cast<size_t>(i); }

// The page checks of every open level, the innermost first: false when one keeps the sheet open.
// A page takes part when it has a table; the handle 0 is the tables' first slot, a table like any
// other, so only -1 (no table) leaves a page out.
bool pagesAgree() {
    CntrlState& s = st();
    for (int lv = s.level; lv >= 1; --lv) {
        const Level& l = s.levels[at(lv - 1)];
        for (int i = 0; i < l.count; ++i)
            if (l.tables[at(i)] >= 0 && l.pages[i].check && l.pages[i].check(l.tables[at(i)])) return false;
    }
    return true;
}

}  // namespace

int PS_Cntrl(PS_CntrlDescriptor* d) {
    CntrlState& s = st();
    if (!d || d->pageCount < 1 || !d->pages || s.level >= kPsCntrlMaxLevels) return 0;
    const int n = d->pageCount;
    VA_RegisterPage* pages = d->pages;
    if (!s.centreSet) {
        s.centreSet = true;
        s.cx = NPIXEL_X / 2;
        s.cy = NPIXEL_Y / 2;
    }

    // Placement around the remembered centre.
    int x1 = s.cx - d->width / 2, y1 = s.cy - d->height / 2;
    int x2 = x1 + d->width - 1, y2 = y1 + d->height - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    // The inverse of the placement, so that a sheet that was not moved opens at the same place.
    s.cx = x1 + (x2 - x1 + 1) / 2;
    s.cy = y1 + (y2 - y1 + 1) / 2;
    const int W = x2 - x1, H = y2 - y1;  // right and bottom edge relative to the sheet
    const int buff = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, d->title.substr(0, 99).c_str(), 40, 1);
    if (d->draw) d->draw(x1, y1, 100);

    // The register, relative to the sheet.
    int rx = d->registerX, ry = d->registerY;
    const int rw = d->registerWidth, rh = d->registerHeight;
    std::vector<int> members(at(n), 0);
    if (n > 1) {
        if (d->alignX == 1)
            rx -= rw;
        else if (d->alignX == 4)
            rx -= rw / 2;
        if (d->alignY == 2)
            ry -= rh;
        else if (d->alignY == 4)
            ry -= rh / 2;
        const int tw = (rw + 1 - n) / n;
        // The captions go onto the sheet as its texts, which the layer draws over the tabs.
        for (int i = 0; i < n; ++i)
            PXScreenText(x1 + rx + 8 + i * (tw + 1), y1 + ry + 20, pages[i].caption2.c_str(), 4096, GetGSUColor(-6));
        Add_Register_to_PS(rx, ry, rx + rw, ry + rh, ry + 30);
        for (int i = 0; i < n; ++i) {
            const int mx1 = rx + i * (tw + 1);
            const int mx2 = i == n - 1 ? rx + rw : mx1 + tw;
            members[at(i)] = Add_Member_to_Register(mx1, mx2, 1000 + i);
        }
    }

    // The nesting level.
    const int levelNo = ++s.level;
    Level& L = s.levels[at(levelNo - 1)];
    L.count = n;
    L.pages = pages;
    L.current = std::clamp(L.current, 0, n - 1);
    L.members = members;
    L.tables.assign(at(n), -1);
    L.rebuild.assign(at(n), 1);
    L.areas.assign(at(n), -1);
    L.escapes.assign(at(n), 0);
    if (n > 1) Set_Selected_Register_Member(members[at(L.current)]);

    for (int i = 0; i < n; ++i) {
        const VA_RegisterPage& p = pages[i];
        const int sv = p.vSlider ? 17 : 0, sh = p.hSlider ? 17 : 0;
        const int esc = Add_Escape_Area_to_PS(rx + 10, ry + 40, rx + rw - 10 - sv, ry + rh - 10 - sh, 0, 2000 + i);
        Set_Escape_Area_to_MouseMoveEvent(esc, 1);
        const int area = SVA_Create(rx + 10, ry + 40, rx + rw - 10, ry + rh - 10, p.hSlider, p.vSlider);
        L.escapes[at(i)] = esc;
        L.areas[at(i)] = area;
        L.rebuild[at(i)] = 1;
        if (p.rowDraw)
            L.tables[at(i)] = Tab_Create(area, p.tableY, p.tableX, rw - 10 - sv, 20, p.tableRecordSize, p.rowDraw);
    }
    // All pages lie on the same place: only the current one is shown and takes the mouse.
    for (int i = 0; i < n; ++i)
        if (i != L.current) {
            SVA_SetActive(L.areas[at(i)], 0);
            Change_Activity_PS(L.escapes[at(i)], 0);
        }

    // The button row.
    const int by = H - 29;
    const int cancel = Add_Single_Button_to_PS(7, by, 1, 1, 0, SYMBOLIC_BREAK_RASTER, 0);
    Set_Comment_to_Button_PS(cancel, "abbrechen");
    const int hx = d->infoText ? 40 : rnd((x1 + x2) / 2.0) - x1;
    const int help = Add_Help_to_PS(hx, by, 1, 0, 0, d->helpKey.substr(0, 51).c_str());
    Set_Comment_to_Button_PS(help, "Hilfe");
    const int confirm = Add_Single_Button_to_PS(W - 30, by, 1, 2, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Comment_to_Button_PS(confirm, "bestätigen");

    if (d->init) d->init(0);
    for (int i = 0; i < n; ++i)
        if (L.tables[at(i)] >= 0 && pages[i].init) pages[i].init(L.tables[at(i)]);
    Move_Mouse_Cursor_to_Button_of_PS(cancel);
    Activate_Prop_Sheet();
    pxBuff(buff);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int result = 0, shown = -1;
    for (;;) {
        if (d->redraw) d->redraw(x1 + dx, y1 + dy);
        if (d->infoText) {
            char text[201] = {};
            d->infoText(text);
            text[200] = '\0';
            PSInfoBox(x1 + hx + 30 + dx, y2 - 26 + dy, x2 - 50 + dx, y2 - 9 + dy, text, 209, 1, 4096, BLACK_CI,
                      BUTTON_CI);
        }
        const int cur = L.current;
        if (shown >= 0 && shown != cur) {
            SVA_SetActive(L.areas[at(shown)], 0);
            Change_Activity_PS(L.escapes[at(shown)], 0);
        }
        const int area = L.areas[at(cur)], table = L.tables[at(cur)];
        SVA_Clear(area);
        if (pages[cur].fill) pages[cur].fill(area, table);
        if (L.rebuild[at(cur)] && table >= 0) Tab_Fill(table);
        SVA_SetActive(area, 1);
        SVA_Refresh(area);
        Change_Activity_PS(L.escapes[at(cur)], 1);
        shown = cur;

        const int code = Edit_Prop_Sheet();
        if (code == 1) break;
        if (code == 2) {
            if (!pagesAgree()) continue;
            if (d->confirm && d->confirm(0)) continue;
            result = 1;
            break;
        }
        if (d->event) d->event(code - 100);
        if (n > 1 && code >= 1000 && code <= 1999) {
            if (code - 1000 < n) {
                L.current = code - 1000;
                Set_Selected_Register_Member(members[at(L.current)]);
            }
        } else if (code >= 2000 && code <= 2999 && code - 2000 < n) {
            const int k = code - 2000;
            if (Tab_Event(L.tables[at(k)]) == 0) SVA_Event(L.areas[at(k)]);
        }
    }

    // Closing.  The centre follows the sheet once, by where the user left it.
    s.cx += dx;
    s.cy += dy;
    for (int i = 0; i < n; ++i) {
        Tab_DeleteOfArea(L.areas[at(i)]);
        SVA_Delete(L.areas[at(i)]);
    }
    Undefine_Prop_Sheet();
    L.pages = nullptr;
    L.count = 0;
    L.tables.clear();
    L.rebuild.clear();
    L.areas.clear();
    L.escapes.clear();
    L.members.clear();
    --s.level;
    return result;
}

int PS_CntrlLevel() { return st().level; }

void PS_CntrlReset() { st() = CntrlState{}; }

TALP_MODULE_RESET(Dialog, "dialog/ipscntrl", PS_CntrlReset)
