// Menus and the stored appearance settings of menus, sheets, calculator and busy button.
#include <functional>

#include "platform/brovwin.h"
#include "platform/layer.h"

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

}  // namespace

namespace layer {
void resetMenus() {
    A() = Appearance{};
    MENUE_EXEC_DATA = 0;
}
}  // namespace layer

// The menu takes its choice from an answer event at the front of the event source (the code of
// the entry); anything else, or a dry source, chooses nothing.
int Menue_Manager(MENUE* menu) {
    const scripted::Event* front = layer::peek();
    if (!menu || !front || front->kind != scripted::EventKind::Answer) return -1;
    scripted::Event ev;
    layer::take(&ev);
    MENUE_ENTRY* e = entryOf(menu, ev.value);
    if (!e) return -1;
    MENUE_EXEC_DATA = e->code;
    if (e->handler) e->handler();
    return e->code;
}

void Set_Menue_Colours(int menu, int shadow, int light, int dark, int white, int button) {
    int* c = A().menueColours;
    c[0] = menu;
    c[1] = shadow;
    c[2] = light;
    c[3] = dark;
    c[4] = white;
    c[5] = button;
}
void Set_Menue_Shadow(int dx, int dy, int ci, int pattern) {
    int* c = A().menueShadow;
    c[0] = dx;
    c[1] = dy;
    c[2] = ci;
    c[3] = pattern;
}
void Set_Menue_Spaces(int a, int b, int c, int d, int e) {
    int* s = A().menueSpaces;
    s[0] = a;
    s[1] = b;
    s[2] = c;
    s[3] = d;
    s[4] = e;
}
void Set_Menue_Font(int font) { A().menueFont = font; }
void Set_Menue_Click_Time(double seconds) { A().clickTime = seconds; }
void Set_Calculator_Colours(int a, int b, int c, int d, int e, int f, int g, int h) {
    int* s = A().calculatorColours;
    s[0] = a;
    s[1] = b;
    s[2] = c;
    s[3] = d;
    s[4] = e;
    s[5] = f;
    s[6] = g;
    s[7] = h;
}
void Set_Calculator_Shadow(int dx, int dy, int ci, int pattern) {
    int* c = A().calculatorShadow;
    c[0] = dx;
    c[1] = dy;
    c[2] = ci;
    c[3] = pattern;
}
void Set_Calculator_Position(int x, int y) {
    A().calculatorPosition[0] = x;
    A().calculatorPosition[1] = y;
}
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2) {
    int* c = A().calcBase;
    c[0] = x1;
    c[1] = y1;
    c[2] = x2;
    c[3] = y2;
}
void Set_Busy_Button_Colours(int a, int b, int c, int d, int e, int f, int g) {
    int* s = A().busyColours;
    s[0] = a;
    s[1] = b;
    s[2] = c;
    s[3] = d;
    s[4] = e;
    s[5] = f;
    s[6] = g;
}
