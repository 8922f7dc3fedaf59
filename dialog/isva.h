// Scrollable view areas: the content pane of every sheet page.  The GUI library supplies a
// clipped rectangle with optional sliders that calls back whenever it must be drawn; this module
// keeps, per pane, the items shown in it (content coordinates, y the baseline for texts), the
// content size and the scroll position, draws the items, and turns mouse clicks into changes of
// the values the items are bound to (toggles, radio values, links, click areas, buttons, in-place
// edits of numbers and texts, drop-down lists), with the mouse-over tips of buttons and click
// areas.  A page fills its area in a fixed rhythm: SVA_Clear, the adders, SVA_Refresh.
//
// Area indexes run from 0 to 19.  A bad index or a free slot makes every call a no-op (getters
// leave their outputs untouched; SVA_GetBackColor gives -1).  Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/brovgrft.h"
#include "platform/brovwin.h"

constexpr int kSvaMaxAreas = 20;
constexpr int kSvaFree = -1;        // library area of a free slot
constexpr int kSvaReserved = 9999;  // library area of a reserved slot

// Item kinds.
enum SvaKind {
    SVA_TEXT = 1,
    SVA_LINE = 2,
    SVA_PICTURE = 3,
    SVA_CUSTOM = 4,
    SVA_RASTER = 5,
    SVA_TEXTROT = 6,
    SVA_CHECKBOX = 7,
    SVA_RADIO = 8,
    SVA_LINK = 9,
    SVA_FLOAT = 10,
    SVA_RECT = 11,
    SVA_CLICKAREA = 12,
    SVA_MARK = 13,
    SVA_IMAGE = 14,
    SVA_TEXTFIELD = 15,
    SVA_STRLST = 16,
    SVA_TEXTLIST = 17,
    SVA_BUTTON = 18,
};

// Draw function of a custom item: called with the screen rectangle at every drawing.
using SVA_DrawFct = void (*)(int x1, int y1, int x2, int y2, void* data);
// Change callback: the new value of the bound int (check box, radio button), the selected index
// (list choice, picture list) or, for a number field, the address of the bound double.
using SVA_ChangeFct = void (*)(intptr_t value);

// One entry of a list choice: colour index and text.  The area keeps copies of the entries.
struct SVA_StrLstEntry {
    int colour;
    const char* text;
};

// An item.  Pointer-valued words are pointer-sized; texts the item owns are strings.
struct SVA_Item {
    int kind = 0;
    int colour = 0;  // colour index; kind 16: field width in characters; kind 18: cursor shape
    int font = 0;    // font flags without style bits; kind 18: the value a click stores
    // kind 3: fixed flag; 8: radio value; 10: characters shown; 12: cursor shape; 13: marker id;
    // 15: buffer length; 16: field width in pixels; 17: value kept; 18: first pixel row
    int aux = 0;
    int x1 = 0, y1 = 0;
    // kinds 1, 6 to 10, 15, 16: style (0 plain, 1 bold, 2 shadow, 3 light shadow); kinds 2 to 5,
    // 11, 12, 14, 18: right edge; kind 17: picture width
    int x2 = 0;
    // kind 6: rotation code (0, 256, 512, 1024); 15: visible characters; 17: picture height;
    // others: bottom edge
    int y2 = 0;
    int aux2 = 0;              // kind 9: highlight colour; 16, 17: entries; 18: transparent colour index
    int* value = nullptr;      // 7 flag, 8 radio variable, 16 and 17 selection, 18 target
    int* state = nullptr;      // state int: nonzero active, 0 grey and not clickable
    double* dvalue = nullptr;  // kind 10
    std::string text;          // 1, 6 to 9: the text; 3, 17, 18: picture file; 10: format; 12: tip
    std::string text2;         // 10 and 15: hint; 18: tip
    // 10 and 15: the field's name in the messages about what is typed into it, as its label reads
    // (empty: the text beside it), and the row of a table it stands in
    std::string label, labelRow;
    bool hasText2 = false;
    char* buffer = nullptr;  // kind 15: the caller's buffer (not owned)
    // kind 15: characters an edit may write into the buffer (which holds one more byte); 0: no
    // more than the buffer's text had when the field was added
    int capacity = 0;
    SVA_DrawFct draw = nullptr;
    SVA_ChangeFct callback = nullptr;
    void* data = nullptr;                              // kind 4: data of the draw function
    const PS_RASTER* raster = nullptr;                 // kind 5
    const TREEVIEW_IMAGE* imageSet = nullptr;          // kinds 7, 8: image when set; 14: the image
    const TREEVIEW_IMAGE* imageNotSet = nullptr;       // kinds 7, 8: image when not set
    intptr_t word = 0;                                 // kinds 9, 12: the value stored into the target
    int* target = nullptr;                             // kinds 9, 12: int target
    intptr_t* wideTarget = nullptr;                    // kind 12: pointer-sized target
    std::vector<std::pair<int, std::string>> entries;  // kind 16
    SVA_Item* next = nullptr;
};

struct Scrollable_View_Area {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // view rectangle, sheet coordinates
    int backColor = 0;
    int frame = 1;
    int width = 0, height = 0;  // content size
    int scrollX = 0, scrollY = 0;
    int area = kSvaFree;  // library area
    int vSlider = 0, hSlider = 0;
    int active = 0;
    int stopOnKey = 0;
    int hover = 0;
    int hx1 = 0, hy1 = 0, hx2 = 0, hy2 = 0;
    int keyFocus = -1;  // the control with the keyboard's focus: its place among them
    // What waits for the sheet's next wait: 1 the edit of the field with the focus, 2 the focus
    // goes on to the sheet's next control (Tab past the area's last control); 0 nothing.
    int pending = 0;
    SVA_Item* first = nullptr;
    SVA_Item* last = nullptr;
};

// ---- creation and lifetime --------------------------------------------------------------------

// Index of the new area, -1 when all areas are in use.
int SVA_Create(int x1, int y1, int x2, int y2, int hSlider, int vSlider);
int SVA_Reserve();
void SVA_CreateReserved(int index, int x1, int y1, int x2, int y2, int hSlider, int vSlider);
void SVA_Clear(int index);
void SVA_Delete(int index);
void SVA_DeleteAll();
void SVA_Refresh(int index);
void SVA_Reshape(int index, int x1, int y1, int x2, int y2);  // screen coordinates
void SVA_SetActive(int index, int flag);
void SVA_SetBackColor(int index, int colour);
int SVA_GetBackColor(int index);  // colour index of the background, -1 for no area
void SVA_SetFrame(int index, int flag);
void SVA_SetStopOnKey(int index, int flag);
void SVA_SetHoverRect(int index, int x1, int y1, int x2, int y2);
SVA_Item* SVA_NewItem(Scrollable_View_Area* area);

// The record of an area in use or reserved (null for a bad index or a free slot).
const Scrollable_View_Area* SVA_GetArea(int index);
// Names the value or text field added last to the area as its label reads, for the messages about
// what is typed into it; with a row, the field stands in the row of that name of a table.
void SVA_SetFieldLabel(int index, const char* label, const char* row = nullptr);

// ---- adders -----------------------------------------------------------------------------------

void SVA_AddText(int index, int x, int y, const char* text, int font, int colour, int align);
void SVA_AddTextRotated(int index, int x, int y, const char* text, int font, int colour, int angle);
void SVA_AddLine(int index, int x1, int y1, int x2, int y2, int colour);
void SVA_AddPicture(int index, const char* file, int x1, int y1, int x2, int y2, int transparent);
void SVA_FixLastPicture(int index);
void SVA_AddImage(int index, const TREEVIEW_IMAGE* image, int x1, int y1, int x2, int y2, int colour);
void SVA_AddRaster(int index, int x, int y, const PS_RASTER* raster, int colour);
void SVA_AddCustom(int index, int x1, int y1, int x2, int y2, void* data, SVA_DrawFct fct);
void SVA_AddRect(int index, int x1, int y1, int x2, int y2, int colour);
void SVA_AddCheckBox(int index, int x, int y, const char* label, int font, int colour, int* flag, int* state);
void SVA_AddRadio(int index, int x, int y, const char* label, int font, int colour, int value, int* variable,
                  int* state);
void SVA_SetToggleImages(int index, const TREEVIEW_IMAGE* set, const TREEVIEW_IMAGE* notSet);
void SVA_AddLink(int index, int x, int y, const char* text, int font, int colour, int align, int highlight, int value,
                 int* target);
// A click stores value into the int target.
void SVA_AddClickArea(int index, int x1, int y1, int x2, int y2, int value, int* target);
// The same with a pointer-sized value and target (a number or an address).
void SVA_AddClickAreaPtr(int index, int x1, int y1, int x2, int y2, intptr_t value, intptr_t* target);
void SVA_SetClickAreaCursor(int index, int shape);
void SVA_SetClickAreaText(int index, const char* text, int font, int colour, int align);
void SVA_AddFloatField(int index, int x, int y, double* value, const char* format, int font, int colour, int* state);
// The buffer stays the caller's and is edited in place; its current length is the most an edit
// writes into it.
void SVA_AddTextField(int index, int x, int y, char* buffer, int font, int colour, int* state);
void SVA_SetTextFieldMax(int index, int n);
// Lets an edit of the last text field write up to n characters (its buffer holds n + 1 bytes)
// instead of no more than its text had.
void SVA_SetTextFieldCapacity(int index, int n);
void SVA_SetFieldHint(int index, const char* text);
void SVA_AddStrLst(int index, int x, int y, const SVA_StrLstEntry* entries, int font, int chars, int count,
                   int* selected, int* state);
void SVA_AddTextList(int index, int x, int y, const char* file, int width, int height, int count, int value,
                     int* selected, int* state);
void SVA_SetCallback(int index, SVA_ChangeFct fct);
void SVA_AddButton(int index, int x, int y, int width, int height, const char* file, int row, int transparent,
                   int cursor, const char* tip, int value, int* target, int* state);
void SVA_AddMark(int index, int id);
void SVA_CutToMark(int index, int id);

// ---- scrolling and geometry -------------------------------------------------------------------

void SVA_SetScrollFraction(int index, double fx, double fy);
void SVA_GetScrollFraction(int index, double* fx, double* fy);
void SVA_ScrollBy(int index, int* dx, int* dy);
void SVA_GetScrollPos(int index, int* x, int* y);
void SVA_SaveScrollPos(int index);
void SVA_GetScreenOrigin(int index, int* x, int* y);
void SVA_GetViewSize(int index, int* w, int* h);
void SVA_GetContentSize(int index, int* w, int* h);
void SVA_ScrollIntoView(int index, int x1, int y1, int x2, int y2);

// ---- drawing ----------------------------------------------------------------------------------

// The area drawing handed to the library: the first word is ignored; the view rectangle is on the
// screen; user data is the area record.
void SVA_DrawArea(int unused, int scrollX, int scrollY, int left, int top, int right, int bottom, void* area);

// ---- clicks, editing, drop-down lists, mouse-over ---------------------------------------------

int SVA_Event(int index);  // 1 when the click changed an item or ran an edit, else 0
// The keyboard among the area's controls, its check boxes, radio buttons, number and text fields
// and list choices in the order they were added (the sheet's Tab and Space): what 1 takes the
// focus to the first, 9 to the next, 0 takes it away, ' ' ticks or chooses the box or button with
// the focus.  The result as the sheet's keyboard function gives it: for 1 and 9, 1 when a box or
// button has the focus, 2 when a field has it and its edit awaits the sheet's next wait, 0 when
// none has; for ' ' 1 when the press changed something.
// An edit does not go on to the next field at once: it leaves the next edit waiting (what 'p'
// answers 1 then) and the page is built anew first, so that what the page computes from the value
// typed shows before the next field is edited.  What 'e' runs the waiting edit; its result has
// bit 1 when an edit ran (the page is then to be built anew) and bit 4 when the focus goes on to
// the sheet's next control; 0 when nothing waited.
int SVA_Keyboard(int index, int what);
// Whether an item takes the keyboard's focus.
bool SVA_TakesFocus(const SVA_Item* it);
void SVA_MouseMove(int index);
void SVA_ShowTip(const char* text, int show);
int SVA_TextWidthN(const char* text, int n);  // width in pixels of the first n characters

// Placement of a drop-down list (screen pixels).
struct SVA_PopupLayout {
    int top = 0;          // T
    int rows = 0;         // rows shown (m)
    int height = 0;       // L
    bool scroll = false;  // a scroll column is shown
    int first = 0;        // first row shown
    int thumb = 0;        // thumb height
    double step = 0;      // thumb pixels per row
    int thumbOffset = 0;
};
// Placement of the list of a list choice with n entries for a field at baseline ys in a view
// from viewTop to viewBottom.
SVA_PopupLayout SVA_StrLstLayout(int viewTop, int viewBottom, int ys, int n, int selected);
// Placement of the drop-down of a picture list (pictures of height h).
SVA_PopupLayout SVA_TextListLayout(int viewTop, int viewBottom, int ys, int n, int h, int selected);

// Popups: 1 when the choice was taken with Enter, else 0 (a click stores the choice too).
int SVA_PopupStrLst(int viewTop, int viewBottom, int xs, int ys, SVA_Item* item);
void SVA_DrawStrLst(int xs, int ys, const SVA_Item* item, const SVA_PopupLayout& layout, int highlighted);
int SVA_PopupTextList(int viewTop, int viewBottom, int xs, int ys, SVA_Item* item);  // as SVA_PopupStrLst
void SVA_DrawTextList(int xs, int ys, const SVA_Item* item, const SVA_PopupLayout& layout, int highlighted);

// Frees every item and every slot and forgets the colours looked up (for tests).
void SVA_ResetState();
