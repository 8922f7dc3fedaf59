// Picture menus of the top bar: a row of image buttons that light up under the mouse, show a
// framed help text while the mouse rests on them, open a sub-menu panel below them and return
// the code of the entry chosen.  Drawn directly on the screen; what they cover is saved and put
// back.  Main thread only.
#pragma once

#include <string>
#include <vector>

struct HoverMenu;

struct HoverMenu_Item {
    int width = 0, height = 0;
    int sx[4] = {0, 0, 0, 0};  // source positions in the picture: normal, hovered, not available,
    int sy[4] = {0, 0, 0, 0};  // chosen
    int x = 0, y = 0;          // offset from the menu's top left corner
    int available = 1;
    int code = 0;
    const char* help = nullptr;  // lines separated by line breaks
    HoverMenu* sub = nullptr;
};

struct HoverMenu {
    int count = 0;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // screen rectangle
    std::string picture;
    HoverMenu_Item* items = nullptr;
};

void HoverMenu_Draw(const HoverMenu* menu);
void HoverMenu_DrawItem(int mx, int my, const HoverMenu_Item* item, const char* picture, int state);
void HoverMenu_SetClearBackground(int on);
// The code of the entry chosen, 0 when none.
int HoverMenu_Run(const HoverMenu* menu);
void HoverMenu_ShowTip(const HoverMenu_Item* item);
int HoverMenu_ShowSub(const HoverMenu* sub);  // 1 when the submenu was drawn, 0 for none (hides it)
// Screen rectangle of the help box shown, false when none (for tests).
bool HoverMenu_TipRect(int* x1, int* y1, int* x2, int* y2);

void HoverMenu_ResetState();
