// The progress sheet with its text lines and counters, and the wait box.
#include "dialog/imsgfort.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "dialog/ibusy.h"
#include "dialog/ienv.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"

namespace {

// Draws a progress sheet from an array the caller owns and runs a wait box with a changing status
// line. Opening the sheet copies the maxima from the array and lays out the frame; the setters
// then change the counters and texts in the shared state and redraw the whole area while a sheet
// is open. Labels, width and counter wording are read from the caller's array at each drawing, so
// it must outlive the sheet. The wait box shares the state but works independently: its first call
// opens the message box, later ones repaint only the status.
constexpr const char* kWarteText = "................... Bitte etwas Geduld ...................";

// A null desc means that no sheet is open. Counters, maxima and the sheet's centre outlast
// closing; a maximum below 1 marks a line without a count.
struct FortState {
    MsgFortschritt* desc = nullptr;
    int counter[kMsgFortschrittZeilen] = {0, 0, 0, 0, 0};
    int maximum[kMsgFortschrittZeilen] = {0, 0, 0, 0, 0};
    std::string current[kMsgFortschrittZeilen];
    int barColour = 0, backColour = 0;
    int cx = 0, cy = 0;
    bool placed = false;
    int area = -1;
    long long drawnAt = 0;  // layer clock of the last drawing
    bool drawn = false;
    // wait box
    bool waitOpen = false;
    std::string status, update;
};

FortState& st() {
    static FortState s;
    return s;
}

// Limits the caller's number to the size of the fixed arrays, and gives 0 while no sheet is open.
int lines() {
    const MsgFortschritt* d = st().desc;
    return d ? std::clamp(d[0].flag, 0, kMsgFortschrittZeilen) : 0;
}

void outline(int area, int x1, int y1, int x2, int y2, int colour) {
    SVA_AddLine(area, x1, y1, x2, y1, colour);
    SVA_AddLine(area, x2, y1, x2, y2, colour);
    SVA_AddLine(area, x2, y2, x1, y2, colour);
    SVA_AddLine(area, x1, y2, x1, y1, colour);
}

// Line i is described by record i + 1, since record 0 is the header. Without an open sheet the
// plain wording "%d von %d" is used.
std::string counterText(int i) {
    const FortState& s = st();
    char buf[64];
    std::snprintf(buf, sizeof buf, s.desc && s.desc[i + 1].flag == 1 ? "%d von maximal %d" : "%d von %d", s.counter[i],
                  s.maximum[i]);
    return buf;
}

// Clears the area and adds all items again, so no item of an earlier state is left behind. Lines
// follow at 47 pixels: y = 30, 77, 124.
void draw() {
    FortState& s = st();
    if (!s.desc || s.area < 0) return;
    const int a = s.area;
    SVA_Clear(a);
    SVA_SetBackColor(a, s.backColour);
    const int w = s.desc[0].number;  // the width as given (the frame takes at least 200)
    const int black = Nearest_RGB_Color(0, 0, 0);
    int y = 30;
    for (int i = 0; i < lines(); ++i, y += 47) {
        const bool counted = s.maximum[i] >= 1;
        // Texts are placed by their top: the baseline lies one ascent lower.
        const int base = y + 12;
        const std::string label = s.desc[i + 1].text.substr(0, 199);
        SVA_AddText(a, 20, base, label.c_str(), 4096, counted ? black : Nearest_RGB_Color(120, 120, 120), 0);
        if (counted) {
            if (!s.current[i].empty()) {
                // Centres the text on the middle of the bar's frame, which runs from 20 to w - 40:
                // for w = 300 that is x = 140.
                const int tw = Env_TextWidthFont(s.current[i].c_str(), 4098);
                SVA_AddText(a, (w - 60) / 2 + 20 - tw / 2, base, s.current[i].c_str(), 4098, black, 0);
            }
            SVA_AddText(a, w - 40, base, counterText(i).c_str(), 0, black, 1);
            SVA_AddRect(a, 20, y + 7, w - 40, y + 22, Nearest_RGB_Color(255, 255, 225));
            outline(a, 20, y + 7, w - 40, y + 22, black);
            // The filled part ends inside the frame even when the counter has passed its maximum
            // (an estimate that was too low): past the frame it would run over the counter text
            // and out of the area.
            const double part = static_cast<double>(s.counter[i]) / s.maximum[i];
            // With w = 300, a count of 6 of 12 gives 0.5 × 236 = 118 and an end at 140; 50 of 12
            // is held at 258. The maximum is at least 1 in this branch, so the division is
            // defined.
            const int end = std::clamp(static_cast<int>(std::lround(part * (w - 64))) + 22, 22, w - 42);
            static const int kLighten[7] = {0, 10, 20, 30, 40, 50, 60};
            static const int kTop[7] = {9, 10, 11, 12, 13, 14, 14};
            static const int kBottom[7] = {20, 19, 18, 17, 16, 15, 15};
            // Lays ever flatter and lighter strips over one another, from rows 9 to 20 down to 14
            // to 15, which shades the bar towards its middle. The order matters, as each strip
            // must cover the one before.
            for (int k = 0; k < 7; ++k)
                SVA_AddRect(a, 22, y + kTop[k], end, y + kBottom[k], PSLightenColor(s.barColour, kLighten[k]));
        } else {
            SVA_AddRect(a, 20, y + 7, w - 40, y + 22, Nearest_RGB_Color(80, 80, 80));
            SVA_AddRect(a, 22, y + 9, w - 42, y + 20, Nearest_RGB_Color(225, 225, 225));
        }
    }
    SVA_SetActive(a, 1);
    SVA_Refresh(a);
    // MsgFortschritt_SetCountLaufend measures its 100 ms from here, so drawings caused by other
    // setters restart the interval too.
    s.drawnAt = GSUTickMs();
    s.drawn = true;
}

bool valid(int i) { return i >= 0 && i < kMsgFortschrittZeilen; }

// Lets the setters change the state while no sheet is open; only the drawing is left out.
void redrawIfOpen() {
    if (MsgFortschritt_IsOpen()) draw();
}

// Cuts the result to 255 characters; a null format gives an empty string. The caller starts and
// ends the argument list.
std::string format(const char* fmt, va_list ap) {
    char buf[256];
    std::vsnprintf(buf, sizeof buf, fmt ? fmt : "", ap);
    return buf;
}

}  // namespace

// Writes n + 1 records, the header included, so the array needs room for them. The count is
// limited to 5 before anything is written.
void MsgFortschritt_Init(MsgFortschritt* array, int n) {
    if (!array) return;
    n = std::clamp(n, 0, kMsgFortschrittZeilen);
    array[0].text.clear();
    array[0].number = -1;
    array[0].flag = n;
    for (int i = 1; i <= n; ++i) {
        array[i].text.clear();
        array[i].number = 0;
        array[i].flag = 0;
    }
}

// An open sheet is closed first, as there is only one area and one description. Opening does not
// draw the lines; the first setter that redraws does.
void MsgFortschritt_Open(MsgFortschritt* array) {
    if (!array) return;
    FortState& s = st();
    if (s.desc) MsgFortschritt_Close();
    s.desc = array;
    s.barColour = Nearest_RGB_Color(0, 88, 176);
    s.backColour = Nearest_RGB_Color(233, 240, 245);
    for (int i = 0; i < kMsgFortschrittZeilen; ++i) {
        s.counter[i] = 0;
        // Needs desc to be set already, because lines() reads the count from it. Records beyond
        // that count are not touched.
        s.maximum[i] = i < lines() ? array[i + 1].number : 0;
        s.current[i].clear();
    }
    // Only the first opening starts in the middle of the screen; later ones use the centre kept
    // from the last sheet.
    if (!s.placed) {
        s.cx = NPIXEL_X / 2;
        s.cy = NPIXEL_Y / 2;
        s.placed = true;
    }
    const int token = pxBuff(-1);
    // Three lines give 48 × 3 + 31 = 175, and the frame adds 42 for a height of 217. The upper
    // limit keeps the sheet within the screen height.
    const int inner = std::min(48 * lines() + 31, NPIXEL_Y - 87);
    const int h = inner + 42;
    const int w = std::clamp(array[0].number, 200, NPIXEL_X - 44);
    int x0 = s.cx - (w + 14) / 2, x1 = x0 + w + 13, y0 = s.cy - h / 2, y1 = y0 + h - 1;
    Check_Prop_Sheet_Frames(&x0, &y0, &x1, &y1);
    // Check_Prop_Sheet_Frames may have changed the frame, so the centre is taken from the result.
    // The same halving as above is used, so an unmoved frame gives back the same centre and
    // reopening does not drift.
    s.cx = x0 + (w + 14) / 2;
    s.cy = y0 + h / 2;
    const std::string title = array[0].text.substr(0, 199);
    Define_Prop_Sheet(x0, y0, x1, y1, 1, 0, title.c_str(), 40, 1);
    // The area's rectangle is relative to the sheet.
    s.area = SVA_Create(14, 42, x1 - 14 - x0, y1 - 14 - y0, 0, 0);
    Activate_Prop_Sheet();
    // Hands back the value obtained before the sheet was set up; the two calls belong together.
    pxBuff(token);
}

int MsgFortschritt_IsOpen() { return st().desc ? 1 : 0; }

void MsgFortschritt_SetText(int i, const char* text) {
    if (!valid(i) || !text) return;
    st().current[i] = std::string(text).substr(0, 99);
    redrawIfOpen();
}

// Starts the line again at 0. A maximum below 1 turns it into a grey line without a count.
void MsgFortschritt_SetMax(int i, int maximum) {
    if (!valid(i)) return;
    st().counter[i] = 0;
    st().maximum[i] = maximum;
    redrawIfOpen();
}

// Lines without a maximum ignore the step. The counter may pass its maximum; only the bar is
// limited when drawn.
void MsgFortschritt_Step(int i) {
    if (!valid(i) || st().maximum[i] < 1) return;
    ++st().counter[i];
    redrawIfOpen();
}

// The text is stored first, so the single redraw in MsgFortschritt_Step shows both changes. On a
// line without a maximum the text is kept, but nothing is redrawn until another setter does so.
void MsgFortschritt_TextStep(int i, const char* text) {
    if (!valid(i)) return;
    if (text) st().current[i] = std::string(text).substr(0, 99);
    MsgFortschritt_Step(i);
}

void MsgFortschritt_SetCount(int i, int value) {
    if (!valid(i) || st().maximum[i] < 1) return;
    st().counter[i] = value;
    redrawIfOpen();
}

void MsgFortschritt_SetCountLaufend(int i, int value) {
    if (!valid(i) || st().maximum[i] < 1) return;
    FortState& s = st();
    s.counter[i] = value;
    // After a drawing at 0 ms, a value set at 99 ms is only stored, while one at 100 ms is drawn.
    // No timer follows up, so a last value inside the interval stays unseen until another change
    // draws it.
    if (s.drawn && GSUTickMs() - s.drawnAt < 100) return;
    redrawIfOpen();
}

// Removes the count by setting the maximum to -1; the line's current text stays stored, though it
// is not drawn without a count.
void MsgFortschritt_Clear(int i) {
    if (!valid(i)) return;
    st().counter[i] = 0;
    st().maximum[i] = -1;
    redrawIfOpen();
}

// The area is deleted before the sheet it lies on. Calling it while closed does nothing.
void MsgFortschritt_Close() {
    FortState& s = st();
    if (!s.desc) return;
    SVA_Delete(s.area);
    s.area = -1;
    s.drawn = false;
    Undefine_Prop_Sheet();
    s.desc = nullptr;
}

int MsgFortschritt_Area() { return st().area; }

std::string MsgFortschritt_CounterText(int i) { return valid(i) ? counterText(i) : std::string(); }

// ---- wait box

void MsgWarten_Show(const char* text) {
    FortState& s = st();
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    if (!s.waitOpen) {
        Init_Message();
        // The six blank lines make room above the text for the busy animation, which starts once
        // the box is shown.
        for (int i = 0; i < 6; ++i) Fill_Message(" ");
        Fill_Message(kWarteText);
        Fill_Message(" ");
        Show_Message();
        Env_BusyStart(cx - 48, cy - 62);
    }
    const int fg = pxQFgc();
    pxFgc(GetGSUColor(-1));
    // Clears the strip first, or a new status would be written over the old one. The foreground
    // colour is saved before and put back after.
    pxRect(cx - 131, cy + 47, cx + 123, cy + 59);
    Pop_RFont(4098);
    pxFgc(Nearest_RGB_Color(0, 0, 0));
    pxBTxt(cx - 105, cy + 47, cx + 105, cy + 59, text ? text : "", -1, 209);
    Push_RFont();
    pxFgc(fg);
    pxFlsh();
    s.waitOpen = true;
}

void MsgWarten(const char* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    st().status = format(fmt, ap);
    va_end(ap);
    MsgWarten_Show(st().status.c_str());
}

// Does nothing while the box is closed, so a late status cannot open it again; MsgWarten can.
void MsgWarten_Update(const char* fmt, ...) {
    if (!st().waitOpen) return;
    va_list ap;
    va_start(ap, fmt);
    st().update = format(fmt, ap);
    va_end(ap);
    MsgWarten_Show(st().update.c_str());
}

void MsgWarten_Close() {
    FortState& s = st();
    if (!s.waitOpen) return;
    // Undoes the opening in reverse: the animation stops before the box beneath it goes.
    Env_BusyStop();
    Quit_Message();
    s.waitOpen = false;
}

int MsgWarten_IsOpen() { return st().waitOpen ? 1 : 0; }

// Both are closed first, because overwriting the state would lose the area number and the open
// flags needed to release them.
void MsgFortschrittResetState() {
    MsgFortschritt_Close();
    MsgWarten_Close();
    st() = FortState();
}

TALP_MODULE_RESET(Dialog, "dialog/imsgfort", MsgFortschrittResetState)
