// Button menus (a row or a column of picture buttons under a title) and the visual-check button.

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialog/ipstools.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"

namespace {

// Where the mouse was left in each menu, relative to the menu's top-left corner (0, 0: not yet).
struct MenueState {
    int hx = 0, hy = 0;
    int vx = 0, vy = 0;
};

MenueState& st() {
    static MenueState s;
    return s;
}

int rnd(double v) { return static_cast<int>(std::lround(v)); }

int textWidth(const char* text) {
    int xs[4] = {}, ys[4] = {};
    pxQTxX(text, xs, ys);
    return xs[1] - xs[0];
}

// Zoom frame from the start rectangle to the end rectangle: six XOR outlines on the way, each
// shown for 10 ms and taken off again; the end rectangle itself is not drawn.
void zoomFrame(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2) {
    const int colour = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    auto at = [](int a, int b, int k) {
        return static_cast<int>(static_cast<float>(a) + static_cast<float>(b - a) * static_cast<float>(k) / 6.0f);
    };
    for (int k = 0; k < 6; ++k) {
        const int a = at(x1, X1, k), b = at(y1, Y1, k), c = at(x2, X2, k), d = at(y2, Y2, k);
        for (int pass = 0; pass < 2; ++pass) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            if (pass == 0) {
                pxFlsh();
                GSUSleep(10);
            }
        }
    }
    pxFgc(colour);
    pxSBop(0);
}

// One menu.  The layer draws a sheet's elements only once the sheet is shown, so the faces under
// the picture are laid down here on a saved screen, taken by the buttons and the screen given
// back before the sheet is shown.
int buttonMenue(bool vertical, int ax, int ay, int x, int y, const char* title, int bw, int bh, int n,
                const char* const* tips, const char* picture) {
    title = title ? title : "";
    n = std::max(n, 0);
    bw = std::max(bw, 1);
    bh = std::max(bh, 1);
    auto tip = [&](int i) { return tips && tips[i] ? tips[i] : ""; };

    Pop_RFont(0);
    const int h = RFONT_HEIGHT;
    const int tw = textWidth(title);

    std::vector<unsigned char> faceBits(static_cast<size_t>((bw + 7) / 8), 0);
    const PS_RASTER face{bw, bh, 0, faceBits.data()};
    std::vector<int> buttons(static_cast<size_t>(n), 0);

    int W = 0, H = 0, o = 7;
    if (!vertical) {
        W = n * bw + 16 + (n - 1) * 5;
        if (W < tw) {
            W = tw + 16;
            o = rnd((tw + 21 - 5 * n - n * bw) / 2.0) - 1;
        }
        H = h + 20 + bh;
    } else {
        W = bw + 16;
        if (tw > W) W = tw + 16;
        for (int i = 0; i < n; ++i) W = std::max(W, textWidth(tip(i)) + 21 + bw);
        H = h + 20 + n * bh + (n - 1) * 5;
    }
    int x2 = x + W, y2 = y + H;
    Check_Prop_Sheet_Frames(&x, &y, &x2, &y2);
    W = x2 - x;
    H = y2 - y;
    zoomFrame(ax, ay, ax + W / 2, ay + rnd(H / 2.0), x, y, x2, y2);
    Define_Prop_Sheet(x, y, x2, y2, 0, 0, "", n, 0);

    // The escape area lies under the buttons (the layer gives an element added later the click).
    Add_Escape_Area_to_PS(0, 0, W, H, 1, 99);
    Set_ClickOutsideEvent_to_PS(99);
    // ESC and the close request of the environment leave the menu without a choice.
    Set_Keyboard_Break_ReturnCode(n + 1);
    Set_Windows_Break_Button(n + 1);

    const int colour = pxQFgc();
    pxFgc(BLACK_CI);
    if (!vertical) {
        const int tx = x + rnd((W - tw) / 2.0);
        pxText(tx, y + h + 6, title);
        pxText(tx - 1, y + h + 6, title);
    } else {
        pxText(x + 8, y + h + 6, title);
        pxText(x + 9, y + h + 6, title);
    }

    // Button i (from 0), relative to the sheet.
    auto buttonX = [&](int i) { return vertical ? W - bw - 8 : o + i * (bw + 5); };
    auto buttonY = [&](int i) { return vertical ? h + 12 + i * (bh + 5) : h + 12; };
    for (int i = 0; i < n; ++i) {
        const int b = Add_Single_Button_to_PS(buttonX(i), buttonY(i), 1, i + 1, 0, &face, 0);
        buttons[static_cast<size_t>(i)] = b;
        Change_Action_State_PS(b, 0);
        Reset_Button_Frame(b);
        Set_Comment_to_Button_PS(b, tip(i));
        if (vertical) pxText(x + 8, rnd(y + 1 + h / 2.0 + bh / 2.0 + buttonY(i)), tip(i));
    }

    Save_Screen_Rectangle(x, y, x2, y2);
    pxFgc(GetGSUColor(-1));
    pxRect(x, y, x2, y2);
    pxFgc(BUTTON_CI);
    for (int i = 0; i < n; ++i)
        pxRect(x + buttonX(i) + 1, y + buttonY(i) + 1, x + buttonX(i) + bw, y + buttonY(i) + bh);
    if (picture && *picture) {
        if (!vertical)
            pxDrawTransparentDIB(picture, x + o + 1, y + h + 13, x + o + 1 + n * (bw + 5), y + h + 13 + bh, 201, -1,
                                 192, 192, 192);
        else
            pxDrawTransparentDIB(picture, x + W - bw - 7, y + h + 13, x + W - bw - 7 + bw, y + h + 13 + n * (bh + 5),
                                 201, -1, 192, 192, 192);
    }
    for (int b : buttons) Snap_Colored_Layout_of_Single_Button(b);
    Restore_Screen_Rectangle();
    pxFgc(colour);

    int& rx = vertical ? st().vx : st().hx;
    int& ry = vertical ? st().vy : st().hy;
    if (rx == 0 && ry == 0) {
        if (!vertical)
            msStCu(x + rnd(bw / 2.0 + o + 1), y + rnd(bh / 2.0 + h + 12));
        else
            msStCu(x + rnd(bw / 2.0 + 8), y + rnd(bh / 2.0 + h + 12));
    } else {
        msStCu(x + rx, y + ry);
    }

    Activate_Prop_Sheet();
    pxBuff(pxBuff(-1));
    int code = Edit_Prop_Sheet();
    // The button that chose is let go before the menu goes (a press that is still down).
    if (M_LEFT) GetGSUMessage(1, nullptr);
    int mx = 0, my = 0;
    msStat(&mx, &my);
    rx = mx - x;
    ry = my - y;
    if (code == n + 1) code = -1;
    Undefine_Prop_Sheet();
    Push_RFont();
    return code;
}

// The eye, 35 × 20 pixels.
const unsigned char kEye[20][5] = {
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x3f, 0x00, 0x00, 0x00},
    {0x01, 0xff, 0xf0, 0x00, 0x00}, {0x00, 0x00, 0xfc, 0x00, 0x00}, {0x00, 0x00, 0x0e, 0x00, 0x00},
    {0x00, 0x00, 0x03, 0x00, 0x00}, {0x01, 0xff, 0x83, 0xc0, 0x00}, {0x03, 0x00, 0x00, 0xf0, 0x00},
    {0x06, 0xff, 0x80, 0x38, 0x00}, {0x07, 0xef, 0xe0, 0x00, 0x00}, {0x07, 0xef, 0xf8, 0x00, 0x00},
    {0x03, 0xad, 0xcc, 0x00, 0x00}, {0x01, 0x8f, 0xc6, 0x00, 0x00}, {0x00, 0xc7, 0x83, 0x00, 0x00},
    {0x00, 0x30, 0x01, 0x80, 0x00}, {0x00, 0x0f, 0x00, 0x40, 0x00}, {0x00, 0x00, 0xff, 0xc0, 0x00},
    {0x00, 0x00, 0x00, 0x00, 0x00}, {0x00, 0x00, 0x00, 0x00, 0x00},
};
const PS_RASTER kEyeRaster{35, 20, 5, &kEye[0][0]};

}  // namespace

int PSButtonMenueH(int anchorX, int anchorY, int x, int y, const char* title, int buttonWidth, int buttonHeight, int n,
                   const char* const* tips, const char* picture) {
    return buttonMenue(false, anchorX, anchorY, x, y, title, buttonWidth, buttonHeight, n, tips, picture);
}

int PSButtonMenueV(int anchorX, int anchorY, int x, int y, const char* title, int buttonWidth, int buttonHeight, int n,
                   const char* const* tips, const char* picture) {
    return buttonMenue(true, anchorX, anchorY, x, y, title, buttonWidth, buttonHeight, n, tips, picture);
}

const PS_RASTER* PSOptischeKontrolleRaster() { return &kEyeRaster; }

int PSButtonOptischeKontrolle(int x, int y, int code) {
    const int b = Add_Single_Button_to_PS(x, y, 1, code, 0, &kEyeRaster, 0);
    Reset_Button_Frame(b);
    Set_Comment_to_Button_PS(b, "optische Kontrolle");
    return b;
}

void PSButtonMenueReset() { st() = MenueState{}; }

TALP_MODULE_RESET(Dialog, "dialog/ipsmenue", PSButtonMenueReset)
