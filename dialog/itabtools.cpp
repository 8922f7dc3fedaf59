// Input tables of like records: rows in a view area with delete, insert and append icons, row
// numbers, and column heads that sort a column or fill it with a start value and an increment.
#include "dialog/itabtools.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <list>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Column {
    std::string format = "%14.8f";
    int x = 0, y = 0, width = 0, offset = 0;
    bool sortable = false, fillable = false;
};

struct Option {
    bool on = false;
    int dx = 0, dy = 0;
};

struct Table {
    bool used = false;
    int area = -1;
    int rowSize = 0;
    int top = 0, left = 0, right = 0, rowHeight = 20;
    int appendRequest = 0;
    int maxRows = 0;
    Option del, ins, app, num;
    intptr_t pendingDelete = 0, pendingInsert = 0, clickedColumn = 0;
    Tab_RowFct row = nullptr;
    std::vector<Column> columns;
    std::vector<unsigned char> templ;
    bool hasTemplate = false;
    std::list<std::vector<unsigned char>> rows;
    std::list<std::vector<unsigned char>>::iterator cursor;
};

struct Icon {
    TREEVIEW_IMAGE image{};
    std::vector<unsigned char> bits;
    std::array<int, 256> palette{};
};

struct State {
    std::array<Table, kTabMaxTables> tables{};
    bool iconsReady = false;
    Icon del, ins, insOff, app, menu;
    bool centreSet = false;
    int centreX = 0, centreY = 0;
};

State& st() {
    static State s;
    return s;
}

Table* table(int t) {
    if (t < 0 || t >= kTabMaxTables || !st().tables[static_cast<size_t>(t)].used) return nullptr;
    return &st().tables[static_cast<size_t>(t)];
}

// A small icon drawn from a character pattern: '.' transparent, digits index the colours.
void makeIcon(Icon& icon, const std::vector<std::string>& rows, const std::vector<int>& colours) {
    icon.palette.fill(-1);
    for (size_t i = 0; i < colours.size(); ++i) icon.palette[i + 1] = colours[i];
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    icon.bits.assign(static_cast<size_t>(w * h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            icon.bits[static_cast<size_t>(y * w + x)] = c == '.' ? 0 : static_cast<unsigned char>(c - '0' + 1);
        }
    icon.image = TREEVIEW_IMAGE{w, h, 8, w, icon.bits.data(), icon.palette.data()};
}

void icons() {
    State& s = st();
    if (s.iconsReady) return;
    s.iconsReady = true;
    auto rgb = [](int r, int g, int b) { return Nearest_Color_Index(r, g, b); };
    makeIcon(s.del, {"0......0", ".0....0.", "..0..0..", "...00...", "...00...", "..0..0..", ".0....0.", "0......0"},
             {BLACK_CI, WHITE_CI, rgb(255, 255, 0), rgb(239, 195, 0), rgb(224, 160, 64)});
    const std::vector<std::string> plus = {"...22...", "...22...", "...22...", "22222222",
                                           "22222222", "...22...", "...22...", "...22..."};
    makeIcon(s.ins, plus, {BLACK_CI, WHITE_CI, BLUE_CI, rgb(255, 138, 138), rgb(187, 187, 187), RED_CI});
    makeIcon(s.insOff, plus, {rgb(208, 208, 208), rgb(240, 240, 240), rgb(176, 176, 176)});
    makeIcon(s.app,
             {"....22....................", "....22....................", "2222222222.00000000000000.",
              "2222222222.00000000000000.", "....22....................", "....22...................."},
             {BLACK_CI, WHITE_CI, RED_CI});
    makeIcon(s.menu, {"2222222222", ".22222222.", "..222222..", "...2222...", "....22...."},
             {BLACK_CI, WHITE_CI, BLUE_CI});
}

void clickable(int area, int x1, int y1, int x2, int y2, intptr_t value, intptr_t* target) {
    SVA_AddClickAreaPtr(area, x1, y1, x2, y2, value, target);
    SVA_SetClickAreaCursor(area, 18);
}

double getCell(const std::vector<unsigned char>& row, const Column& c) {
    double v;
    std::memcpy(&v, row.data() + c.offset, sizeof v);
    return v;
}
void setCell(std::vector<unsigned char>& row, const Column& c, double v) {
    std::memcpy(row.data() + c.offset, &v, sizeof v);
}

bool columnFits(const Table& t, const Column& c) {
    return c.offset >= 0 && static_cast<size_t>(c.offset) + sizeof(double) <= static_cast<size_t>(t.rowSize);
}

}  // namespace

int Tab_Create(int area, int top, int left, int right, int rowHeight, int rowSize, Tab_RowFct row) {
    icons();
    for (int i = 0; i < kTabMaxTables; ++i) {
        Table& t = st().tables[static_cast<size_t>(i)];
        if (t.used) continue;
        t = Table{};
        t.used = true;
        t.area = area;
        t.top = top;
        t.left = left;
        t.right = right;
        t.rowHeight = rowHeight;
        t.rowSize = std::max(rowSize, 0);
        t.row = row;
        t.cursor = t.rows.end();
        return i;
    }
    return -1;
}

void Tab_SetOption(int tb, int kind, int dx, int dy) {
    Table* t = table(tb);
    if (!t) return;
    Option* o = kind == 1 ? &t->del : kind == 2 ? &t->ins : kind == 3 ? &t->app : kind == 4 ? &t->num : nullptr;
    if (o) *o = Option{true, dx, dy};
}

void Tab_SetMaxRows(int tb, int maximum) {
    if (Table* t = table(tb)) t->maxRows = std::max(maximum, 0);
}

void Tab_SetNewRow(int tb, const void* record) {
    Table* t = table(tb);
    if (!t || !record) return;
    const auto* p = static_cast<const unsigned char*>(record);
    t->templ.assign(p, p + t->rowSize);
    t->hasTemplate = true;
}

void Tab_AppendRow(int tb, const void* record) {
    Table* t = table(tb);
    if (!t || !record) return;
    const auto* p = static_cast<const unsigned char*>(record);
    t->rows.emplace_back(p, p + t->rowSize);
}

void Tab_AddColumn(int tb, int x, int y, int width, int flags, const char* format, int offset) {
    Table* t = table(tb);
    if (!t) return;
    Column c;
    if (format) c.format = std::string(format).substr(0, 35);
    c.x = x;
    c.y = y;
    c.width = width;
    c.offset = offset;
    c.sortable = (flags & 1) != 0;
    c.fillable = (flags & 2) != 0;
    t->columns.push_back(c);
}

void Tab_SetWidth(int tb, int width) {
    if (Table* t = table(tb)) t->right = t->left + std::max(width, 0);
}

void Tab_Move(int tb, int top, int left) {
    Table* t = table(tb);
    if (!t) return;
    const int dx = left - t->left, dy = top - t->top;
    t->left = left;
    t->top = top;
    t->right += dx;
    for (Column& c : t->columns) {
        c.x += dx;
        c.y += dy;
    }
}

int Tab_RowCount(int tb) {
    Table* t = table(tb);
    return t ? static_cast<int>(t->rows.size()) : 0;
}

void* Tab_FirstRow(int tb) {
    Table* t = table(tb);
    if (!t) return nullptr;
    t->cursor = t->rows.begin();
    return t->cursor == t->rows.end() ? nullptr : t->cursor->data();
}

void* Tab_NextRow(int tb) {
    Table* t = table(tb);
    if (!t || t->cursor == t->rows.end()) return nullptr;
    ++t->cursor;
    return t->cursor == t->rows.end() ? nullptr : t->cursor->data();
}

int Tab_RowIndex(int tb, const void* record) {
    Table* t = table(tb);
    if (!t) return 0;
    int i = 1;
    for (auto& r : t->rows) {
        if (r.data() == record) return i;
        ++i;
    }
    return 0;
}

void Tab_ClearRows(int tb) {
    if (Table* t = table(tb)) {
        t->rows.clear();
        t->cursor = t->rows.end();
    }
}

void Tab_Delete(int tb) {
    if (Table* t = table(tb)) *t = Table{};
}

void Tab_DeleteOfArea(int area) {
    for (int i = 0; i < kTabMaxTables; ++i)
        if (table(i) && table(i)->area == area) Tab_Delete(i);
}

void Tab_Fill(int tb) {
    Table* t = table(tb);
    if (!t) return;
    State& s = st();
    const int bg = Nearest_Color_Index(232, 232, 232), numColour = Nearest_Color_Index(130, 130, 130);
    const bool full = t->maxRows > 0 && static_cast<int>(t->rows.size()) >= t->maxRows;
    int y = t->top, n = 1;
    for (auto& r : t->rows) {
        SVA_AddRect(t->area, t->left, n == 1 ? y - 6 : y, t->right, y + t->rowHeight, bg);
        if (t->row) t->row(1, t->area, t->left, y, r.data());
        const intptr_t rowId = reinterpret_cast<intptr_t>(r.data());
        if (t->del.on) {
            const int x1 = t->left + t->del.dx, y1 = y + t->del.dy;
            SVA_AddImage(t->area, &s.del.image, x1, y1, x1 + 14, y1 + 16, -1);
            clickable(t->area, x1, y1, x1 + 14, y1 + 16, rowId, &t->pendingDelete);
        }
        if (t->ins.on) {
            const int x1 = t->left + t->ins.dx, y1 = y + t->ins.dy;
            if (full) {
                SVA_AddImage(t->area, &s.insOff.image, x1, y1, x1 + 18, y1 + 16, -1);
            } else {
                SVA_AddImage(t->area, &s.ins.image, x1, y1, x1 + 18, y1 + 16, -1);
                clickable(t->area, x1, y1, x1 + 18, y1 + 16, rowId, &t->pendingInsert);
            }
        }
        if (t->num.on) {
            char text[24];
            std::snprintf(text, sizeof text, "%d:", n);
            SVA_AddText(t->area, t->left + t->num.dx, y + t->num.dy, text, 4096, numColour, 1);
        }
        y += t->rowHeight;
        ++n;
    }
    if (t->app.on && !full) {
        SVA_AddRect(t->area, t->left, y, t->right, y + t->rowHeight - 5, bg);
        const int x1 = t->left + t->app.dx, y1 = y + t->app.dy;
        SVA_AddImage(t->area, &s.app.image, x1, y1, x1 + 35, y1 + 16, -1);
        SVA_AddClickArea(t->area, x1, y1, x1 + 35, y1 + 16, 1, &t->appendRequest);
        SVA_SetClickAreaCursor(t->area, 18);
    }
    for (size_t c = 0; c < t->columns.size(); ++c) {
        const Column& col = t->columns[c];
        SVA_AddImage(t->area, &s.menu.image, col.x - 14, col.y - 8, col.x + 14, col.y + 8, -1);
        clickable(t->area, col.x - 14, col.y - 8, col.x + 14, col.y + 8, static_cast<intptr_t>(c + 1),
                  &t->clickedColumn);
    }
}

void Tab_SortColumn(int tb, int column, int ascending) {
    Table* t = table(tb);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return;
    const Column& c = t->columns[static_cast<size_t>(column)];
    if (!columnFits(*t, c)) return;
    for (auto a = t->rows.begin(); a != t->rows.end(); ++a)
        for (auto b = std::next(a); b != t->rows.end(); ++b) {
            const double va = getCell(*a, c), vb = getCell(*b, c);
            // The records' contents change places, the records themselves stay: a field the page
            // bound to a row's record shows that row's new value.
            if (ascending ? vb < va : vb > va) std::swap_ranges(a->begin(), a->end(), b->begin());
        }
}

void Tab_FillColumn(int tb, int column, int whole, double first, double last, double start, double increment) {
    Table* t = table(tb);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return;
    const Column& c = t->columns[static_cast<size_t>(column)];
    if (!columnFits(*t, c)) return;
    int k = 0, rowNo = 1;
    const double r0 = std::max(1.0, std::ceil(first));
    for (auto& r : t->rows) {
        if (whole) {
            setCell(r, c, start + k++ * increment);
        } else if (rowNo >= r0 && rowNo <= last) {
            setCell(r, c, start + k++ * increment);
        }
        ++rowNo;
    }
}

int Tab_SpalteBelegen(int tb, int column) {
    Table* t = table(tb);
    if (!t || column < 0 || column >= static_cast<int>(t->columns.size())) return 0;
    State& s = st();
    const int W = 326, H = 238;
    if (!s.centreSet) {
        s.centreSet = true;
        s.centreX = NPIXEL_X / 2;
        s.centreY = NPIXEL_Y / 2;
    }
    int x0 = s.centreX - W / 2, y0 = s.centreY - H / 2, x1 = x0 + W - 1, y1 = y0 + H - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, "Tabellenspalte belegen", 30, 1);
    int mode = 1;
    double first = 1, last = 1000, start = 1, inc = 0;
    const std::string fmt = t->columns[static_cast<size_t>(column)].format;
    Draw_Funny_Text_to_PS("anwenden auf", 21, 60, 4096);
    const int r1 = Add_Alternativ_Button_to_PS(110, 50, 1, 3, 1, 1, 0, RADIO_BUTTON_LAYOUT, &mode);
    const int r2 = Add_Alternativ_Button_to_PS(110, 67, 1, 3, 1, 2, 0, RADIO_BUTTON_LAYOUT, &mode);
    Set_Alternativ_Button_Text_PS(r1, "gesamte Spalte");
    Set_Alternativ_Button_Text_PS(r2, "Zeilenausschnitt");
    Draw_Funny_Text_to_PS("erste Zeile", 21, 104, 4096);
    const int f1 = Add_Float_to_PS(90, 91, &first, "%5.0f", 4, -1);
    Draw_Funny_Text_to_PS("letzte Zeile", 168, 104, 4096);
    const int f2 = Add_Float_to_PS(237, 91, &last, "%5.0f", 5, -1);
    Draw_Funny_Text_to_PS("Startwert", 21, 141, 4096);
    Draw_Funny_Text_to_PS("(für erste Zeile)", 22, 153, 4098);
    Add_Float_to_PS(197, 133, &start, fmt.c_str());
    Draw_Funny_Text_to_PS("Inkrement", 21, 173, 4096);
    Draw_Funny_Text_to_PS("(Zuwachs für jede weitere Zeile)", 22, 185, 4098);
    Add_Float_to_PS(197, 165, &inc, fmt.c_str());
    Add_Single_Button_to_PS(19, 210, 1, 1, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(152, 210, 1, 0, 0, "");
    Add_Single_Button_to_PS(285, 210, 1, 2, 0, SYMBOLIC_OK_RASTER);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    msStCu(x0 + 27, y0 + 218);
    Activate_Prop_Sheet();
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    int result = 0;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) break;
        if (code == 2) {
            result = 1;
            break;
        }
        if (code == 3) {
            Change_Activity_PS(f1, mode == 2 ? 1 : -1);
            Change_Activity_PS(f2, mode == 2 ? 1 : -1);
        }
        if ((code == 3 || code == 4) && first > last) last = first;
        if (code == 5 && last < first) first = last;
    }
    Undefine_Prop_Sheet();
    s.centreX += dx;
    s.centreY += dy;
    if (result) Tab_FillColumn(tb, column, mode == 1, first, last, start, inc);
    return result;
}

namespace {
// Waits until the left button is up (a source without further mouse events lets it go).
void waitRelease() {
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;
}
}  // namespace

int Tab_Event(int tb) {
    Table* t = table(tb);
    if (!t) return 0;
    if (!M_LEFT) {
        SVA_MouseMove(t->area);
        if (!M_LEFT) return 0;
    }
    // An edit ended with cursor up or down repeats the click one row higher or lower; the button
    // is then only marked pressed and is let go again when the table is done.
    bool repeated = false;
    auto done = [&](int result) {
        if (repeated) M_LEFT = 0;
        return result;
    };
    for (;;) {
        int ox = 0, oy = 0, sx = 0, sy = 0;
        SVA_GetScreenOrigin(t->area, &ox, &oy);
        SVA_GetScrollPos(t->area, &sx, &sy);
        const int bx1 = ox + t->left - sx, bx2 = ox + t->right - sx;
        int by1 = oy + t->top - sy;
        const int by2 = by1 + t->rowHeight * (static_cast<int>(t->rows.size()) + (t->app.on ? 1 : 0));
        if (!t->columns.empty()) by1 -= 25;
        if (M_XPOS < bx1 || M_XPOS > bx2 || M_YPOS < by1 || M_YPOS > by2) return done(0);
        t->pendingDelete = t->pendingInsert = t->clickedColumn = 0;
        t->appendRequest = 0;
        Clear_Short_Edit_Last_Key();
        if (!SVA_Event(t->area)) {
            waitRelease();
            return done(1);
        }
        auto find = [&](intptr_t id) {
            for (auto it = t->rows.begin(); it != t->rows.end(); ++it)
                if (reinterpret_cast<intptr_t>(it->data()) == id) return it;
            return t->rows.end();
        };
        if (t->pendingDelete && t->del.on) {
            auto it = find(t->pendingDelete);
            t->pendingDelete = 0;
            if (it != t->rows.end()) {
                if (t->cursor == it) t->cursor = t->rows.end();
                t->rows.erase(it);
            }
            return done(2);
        }
        if (t->pendingInsert && t->ins.on) {
            auto it = find(t->pendingInsert);
            t->pendingInsert = 0;
            if (it != t->rows.end()) t->rows.insert(std::next(it), *it);
            return done(2);
        }
        if (t->appendRequest && t->app.on) {
            t->appendRequest = 0;
            std::vector<unsigned char> r =
                t->hasTemplate ? t->templ : std::vector<unsigned char>(static_cast<size_t>(t->rowSize), 0);
            t->rows.push_back(std::move(r));
            return done(2);
        }
        if (t->clickedColumn && !t->columns.empty()) {
            const int column = static_cast<int>(t->clickedColumn) - 1;
            t->clickedColumn = 0;
            const Column& c = t->columns[static_cast<size_t>(column)];
            MENUE sort;
            sort.entries.push_back({"aufsteigend", 1, 1, nullptr, nullptr});
            sort.entries.push_back({"absteigend", 2, 1, nullptr, nullptr});
            MENUE menu;
            menu.entries.push_back({"Spalte sortieren", 10, c.sortable ? 1 : 0, nullptr, &sort});
            menu.entries.push_back({"Spalte belegen", 20, c.fillable ? 1 : 0, nullptr, nullptr});
            const int code = Menue_Manager(&menu);
            if (code == 1 && c.sortable)
                Tab_SortColumn(tb, column, 1);
            else if (code == 2 && c.sortable)
                Tab_SortColumn(tb, column, 0);
            else if (code == 20 && c.fillable)
                Tab_SpalteBelegen(tb, column);
            SVA_Refresh(t->area);
            return done(1);
        }
        // The edit's last key: cursor up or down goes on with the same column of the row above or
        // below (the edit left the mouse on its field), scrolling the area by one row where the
        // row lies at the edge of the view.
        const int key = Short_Edit_Last_Key();
        Clear_Short_Edit_Last_Key();
        if (key != KEY_UP && key != KEY_DOWN) return done(1);
        int vw = 0, vh = 0;
        SVA_GetViewSize(t->area, &vw, &vh);
        M_YPOS += key == KEY_UP ? -t->rowHeight : t->rowHeight;
        M_LEFT = 1;
        repeated = true;
        int dx = 0, dy = 0;
        if (key == KEY_UP && M_YPOS - oy <= 9 && sy > 0)
            dy = -t->rowHeight;
        else if (key == KEY_DOWN && M_YPOS - oy > vh + 10 - t->rowHeight)
            dy = t->rowHeight;
        if (dy != 0) {
            SVA_ScrollBy(t->area, &dx, &dy);
            M_YPOS -= dy;
            SVA_Refresh(t->area);
        }
    }
}

void Tab_ResetState() { st() = State{}; }

TALP_MODULE_RESET(Dialog, "dialog/itabtools", Tab_ResetState)
