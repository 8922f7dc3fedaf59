// Showing a message buffer once an action is over: as a box, a sized sheet, a yes/no question,
// on the console or as a framed box in a list, and the line drawing of output mode 4.
#include "dialog/imsgbuffer.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cmath>

#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Shows a collected message buffer in the form the mode asks for and keeps what the sheet needs
// between calls. MsgBuffer_Show prints the lines, fills a message box or goes through showSheet,
// which measures the text and hands the property sheet a page whose fill callback draws the lines.
// That callback knows only its area, so the buffer number, sizes, colour and check box value
// travel through this one shared state. ShowOnce therefore has to set the check option before
// showing and clear it afterwards. For the list output the lines are rewritten and passed to a
// registered writer.
struct State {
    int back = -1;
    int shown = -1;
    VA_RegisterPage page;
    bool pagePending = true;
    int checkOption = 0;
    int checkValue = 0;
    int height = 0, width = 0;
    MsgBufferZavWriter writer = nullptr;
};

State& st() {
    static State s;
    return s;
}

int one = 1;

// Takes off one trailing line break, so that it is neither measured nor drawn; null becomes an
// empty string.
std::string stripBreak(const char* line) {
    std::string s = line ? line : "";
    if (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

// Runs during static initialisation, so output mode 4 has its line drawer before any sheet has
// been shown.
const bool registered = [] {
    MsgSetZeichneZeile(MsgBuffer_DrawLine);
    return true;
}();

}  // namespace

// Reads the leading format pairs, then draws the rest at the shared draw position and moves that
// position down. For "^b^2fett und eng" at y = 20 the font gains the bold bit, the step becomes 8,
// "fett und eng" is drawn and the next line starts at y = 28.
void MsgBuffer_DrawLine(const char* text) {
    std::string t = stripBreak(text);
    int font = 4096, step = 16;
    const char* p = t.c_str();
    if (*p == '^') {
        // Unknown pairs are skipped without effect. A single '^' at the end of the text ends the
        // loop and is drawn, because p must not step past the terminator.
        while (p[0] == '^' && p[1]) {
            if (p[1] == 'b')
                font |= 0x10000;
            else if (p[1] == 'p')
                font ^= 4096;
            else if (p[1] == '2')
                step = 8;
            p += 2;
        }
    }
    VA_SetFont(font);
    int x = 0, y = 0;
    MsgGetDrawPosition(&x, &y);
    VA_Text(x, y, p, &one);
    MsgSetDrawPosition(x, y + step);
}

void MsgBuffer_SetBackColor(int colour) { st().back = colour; }

void MsgBuffer_FillSheet(int area, int) {
    State& s = st();
    VA_SetArea(area);
    SVA_SetBackColor(area, s.back >= 0 ? s.back : Nearest_Color_Index(255, 245, 220));
    VA_SetColor(BLACK_CI);
    // MsgBuffer_DrawLine moves this position with each line, so every fill has to start again from
    // the corner.
    MsgSetDrawPosition(15, 20);
    const int n = s.shown;
    for (int i = 0; i < MsgBuffer_Count(n); ++i) MsgBuffer_DrawLine(MsgBuffer_Line(n, i));
    if (s.checkOption) {
        int x = 0, y = 0;
        MsgGetDrawPosition(&x, &y);
        VA_SetFont(4096);
        VA_SetColor(Nearest_Color_Index(130, 130, 130));
        // Centres a width of 245 in the sheet: at 800 the half is 277.5, rounded to x = 278. The
        // tick is written straight into the state, where MsgBuffer_ShowOnce reads it after the
        // sheet has ended.
        VA_CheckBox(static_cast<int>(std::lround((s.width - 245) / 2.0)), y + 25,
                    "Diesen Hinweis nicht nochmal anzeigen", &s.checkValue, &one);
        VA_SetColor(BLACK_CI);
    }
}

namespace {
int showSheet(int n) {
    State& s = st();
    MsgSetZeichneZeile(MsgBuffer_DrawLine);
    MsgSetDrawPosition(15, 20);
    VA_SheetDescriptor d;
    VA_InitSheetDescriptor(&d);
    // The page is initialised once and then reused, until MsgBuffer_ResetDisplay makes it pending
    // again.
    if (s.pagePending) {
        VA_InitRegisterPage(&s.page);
        s.pagePending = false;
    }
    s.shown = n;
    d.type = 1;
    d.title = std::string(MsgBuffer_Title(n)).substr(0, 51);
    const int lines = MsgBuffer_Count(n);
    // Each line takes 16 pixels plus a fixed 50, and the check box adds 20: one line gives 66, an
    // empty buffer with the check box 70.
    s.height = 16 * lines + 50 + (s.checkOption ? 20 : 0);
    int widest = 0;
    for (int i = 0; i < lines; ++i)
        widest = std::max(widest, VA_TextWidth(stripBreak(MsgBuffer_Line(n, i)).c_str(), 4096));
    s.width = lines > 0 ? widest + 40 : 40;
    // Wider text keeps the sheet at 800 and is reached with the horizontal slider.
    if (s.width > 800) {
        s.width = 800;
        s.page.hSlider = 1;
    }
    s.page.vSlider = 1;
    s.page.fill = MsgBuffer_FillSheet;
    d.height = s.height;
    d.width = s.width;
    // Takes in mouse events while M_LEFT holds, before the sheet starts; it gives up as soon as
    // Get_Mouse_Event returns 0.
    while (M_LEFT)
        if (!Get_Mouse_Event()) break;
    return VA_EditPropertySheetRegister2(&d, 1, &s.page);
}
}  // namespace

int MsgBuffer_Show(int n, int mode) {
    if (!MsgBuffer_IsOpen(n)) return 0;
    // The display mode holds while the buffer is shown; afterwards the caller's mode is back, so
    // that later messages do not go to a sheet that no longer exists.
    const int before = MsgGetMode();
    MsgSetMode(mode);
    int result = 0;
    if (mode == kMsgKonsole) {
        for (int i = 0; i < MsgBuffer_Count(n); ++i) MsgText(MsgBuffer_Line(n, i));
    } else if (mode == kMsgZeichnen) {
        result = showSheet(n);
    } else {
        Init_Message();
        for (int i = 0; i < MsgBuffer_Count(n); ++i)
            Fill_Message(MsgSkipFormatPairs(stripBreak(MsgBuffer_Line(n, i)).c_str()));
        if (MsgBuffer_Symbol(n) > 0) Set_Message_Symbol(MsgBuffer_Symbol(n), 1, 0, 0);
        result = Draw_Message();
    }
    MsgSetMode(before);
    return result;
}

int MsgBuffer_ShowCurrent(int mode) { return MsgBuffer_Show(MsgBuffer_Current(), mode); }

// The value starts at 0 on each call, so an earlier tick does not carry over. Clearing the option
// afterwards keeps the check box out of sheets shown through MsgBuffer_Show.
int MsgBuffer_ShowOnce() {
    State& s = st();
    s.checkOption = 1;
    s.checkValue = 0;
    MsgBuffer_Show(MsgBuffer_Current(), kMsgZeichnen);
    s.checkOption = 0;
    return s.checkValue == 0 ? 1 : 0;
}

// On the console it returns 0 without asking, so a caller sees the same result as for "no".
int MsgBuffer_AskYes(int flag) {
    const int n = MsgBuffer_Current();
    if (!MsgBuffer_IsOpen(n) || MsgGetMode() == kMsgKonsole) return 0;
    Init_Message();
    for (int i = 0; i < MsgBuffer_Count(n); ++i)
        Fill_Message(MsgSkipFormatPairs(stripBreak(MsgBuffer_Line(n, i)).c_str()));
    Set_Message_Symbol(0);
    return Answer_is_Yes(flag);
}

// Turns "^b^2Text" with its line break into the list's bold escape followed by "Text". Other pairs
// such as "^p" end the stripping and stay in the line. The limit of 299 is applied after the
// escape has been put in front, so it counts towards it.
std::vector<std::string> MsgBuffer_ZavLines(int n) {
    std::vector<std::string> lines;
    for (int i = 0; i < MsgBuffer_Count(n) && lines.size() < 100; ++i) {
        std::string l = MsgBuffer_Line(n, i);
        if (!l.empty()) l.pop_back();
        // The leading markers "^b" and "^2" of the message texts are the message box's own: in
        // the list the escape before the line sets it bold.
        while (l.size() >= 2 && l[0] == '^' && (l[1] == 'b' || l[1] == '2')) l.erase(0, 2);
        lines.push_back(("╬b" + l).substr(0, 299));
    }
    return lines;
}

void MsgBuffer_SetZavWriter(MsgBufferZavWriter writer) { st().writer = writer; }
TALP_HOOK(Dialog, "MsgBuffer_SetZavWriter", [] { return st().writer != nullptr; })

void MsgBuffer_ToZav(std::FILE* file) {
    if (st().writer) st().writer(file, MsgBuffer_ZavLines(MsgBuffer_Current()));
}

// Null pointers are skipped. The values outlast the sheet and stand until the next sheet or a
// reset.
void MsgBuffer_SheetSize(int* width, int* height, int* hSlider) {
    if (width) *width = st().width;
    if (height) *height = st().height;
    if (hSlider) *hSlider = st().page.hSlider;
}

// Puts back the default colour and empty sizes and makes the page pending, so the next sheet
// initialises it anew.
void MsgBuffer_ResetDisplay() {
    const MsgBufferZavWriter w = st().writer;
    st() = State{};
    st().writer = w;
    (void)registered;
}

// The list writer registered at start-up stays.
TALP_MODULE_RESET(Dialog, "dialog/imsgbuffer", MsgBuffer_ResetDisplay)
