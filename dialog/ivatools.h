// The value-area layer and the register-page sheets.
//
// Fill callbacks of sheet pages add their items through the VA_ operations: a current scroll area
// with a current font, text colour and back colour; every operation adds one item (or a few) at
// area coordinates and returns the pixel width it used.  Value fields bind number edit items to
// the caller's doubles and ints, with unit factors, integer copies and ranges that are counted per
// level of the sheet stack and undone when their level closes or commits.  Buttons with roll-over
// pictures and hover texts are drawn by the mouse check that the GUI library calls while a sheet
// waits.  World drawing goes through the VA transform.  Register-page sheets are built and run by
// VA_EditPropertySheetRegister and VA_EditPropertySheetRegister2.
//
// Main thread only.
#pragma once

#include <cstdint>
#include <string>

// ---- register pages and sheet descriptors -----------------------------------------------------

using VA_RowDrawFct = void (*)(int mode, int area, int x, int y, void* record);
using VA_InitFct = void (*)(int table);
using VA_FillFct = void (*)(int area, int table);
using VA_CheckFct = int (*)(int table);

struct VA_RegisterPage {
    int state = 1;         // 1 enabled, 0 disabled, -2 hidden (VA_EditPropertySheetRegister2 only)
    std::string caption1;  // upper tab line, small font; empty: line 2 alone
    std::string caption2;  // main tab line
    int captionColour = -9;
    int disabledCaptionColour = -6;
    int areaX = -1, areaY = -1, areaW = -1, areaH = -1;
    int hSlider = 0, vSlider = 0;
    int scrollX = -1, scrollY = -1;  // saved at close, re-applied at the next opening
    int tableRecordSize = 0;
    int tableWidth = -1;
    int tableX = 30, tableY = 10;
    VA_RowDrawFct rowDraw = nullptr;
    VA_InitFct init = nullptr;
    VA_FillFct fill = nullptr;
    VA_CheckFct check = nullptr;
};

struct VA_SheetDescriptor {
    int type = 0;  // 0 standard, 1 "Weiter" = cancel, 2 no buttons, 3 "Weiter" = confirm, 4 full screen
    int elementReserve = 40;
    std::string title;
    int height = 150, width = 200;
    int top = 8, bottom = 8, left = 8, right = 8;
    int registerHeight = 0;
    int tabWidth = 0;
    std::string registerPicture;
    std::string helpKey;
    void (*infoText)(char* buffer200) = nullptr;
    void (*extraDraw)(int x0, int y0, int x1, int y1) = nullptr;
    int (*event)(int code) = nullptr;
    int (*confirmVeto)() = nullptr;
    int (*cancelVeto)() = nullptr;
    int (*pageChange)(int oldPage, int newPage) = nullptr;
    void (*pageCallback)(int page) = nullptr;
    void (*end)() = nullptr;
    int startPage = -1;
    int startEvent = -1;
};

constexpr int kVaMaxLevels = 5;  // nested sheets
constexpr int kVaListMax = 99;   // entries of each value list
constexpr int kVaMaxHoverAreas = 20;
constexpr int kVaMaxHoverTexts = 100;
constexpr int kVaMaxRollOver = 100;

void VA_InitRegisterPages(int count, VA_RegisterPage* pages);
VA_RegisterPage* VA_InitRegisterPage(VA_RegisterPage* page);
void VA_InitSheetDescriptor(VA_SheetDescriptor* descriptor);

// Operations on the top sheet (for callbacks of a running sheet).
void VA_SetPageActive(int page, int state);
int VA_GetPageActive(int page);  // the page's state (1, 0, -2); 0 without a sheet or page
void VA_SelectPage(int page);
int VA_GetSelectedPage();  // index of the selected page; 0 without a sheet
void VA_SetPageTableFlag(int page, int flag);
void VA_GetSheetPos(int* x, int* y);
void VA_RequestCancel();
void VA_RequestConfirm();
int VA_SheetLevel();  // number of open sheets

// 1 confirmed, 0 cancelled (also: no page, or the sheet stack is full).
int VA_EditPropertySheetRegister(int height, int width, const char* title, int count, VA_RegisterPage* pages,
                                 void (*infoText)(char* buffer200), const char* helpKey);
// The same for a described sheet (0 also without a descriptor).
int VA_EditPropertySheetRegister2(VA_SheetDescriptor* descriptor, int count, VA_RegisterPage* pages);
// Runs the page checks of all open sheets: 0 when all accept, else the first check's nonzero result.
int VA_CommitAll();

// ---- drawing state and text items --------------------------------------------------------------

void VA_SetArea(int area);
int VA_GetArea();          // the current scroll area, -1 when none
int VA_GetPreviousArea();  // the area current before it, -1 when none
void VA_SetFont(int flags);
int VA_GetFont();  // font flags of the next items
void VA_SetColor(int colour);
int VA_GetColor();  // colour index of the next texts
void VA_SetBackColor(int colour);
int VA_GetBackColor();                         // colour index of the next backgrounds
int VA_TextWidth(const char* text, int font);  // width in pixels the text item takes

// Text items: each returns the width in pixels it takes, 0 without a current area.
int VA_Text(int x, int y, const char* text, int* state);
int VA_TextShadow(int x, int y, const char* text, int* state);
int VA_TextSmall(int x, int y, const char* text, int* state);
int VA_TextCentered(int x, int y, const char* text, int* state);
int VA_TextAligned(int x, int y, const char* text, int vertical, int horizontal, int* state);
int VA_TextFramed(int x, int y, const char* text, int* state);
int VA_TextFramedShadow(int x, int y, const char* text, int* state);
int VA_TextLink(int x, int y, const char* text, int value, int* target, int* state);
int VA_TextIndex(int x, int y, const char* symbol, const char* index, int* state);
int VA_TextIndexBold(int x, int y, const char* symbol, const char* index, int* state);
int VA_TextIndexExp(int x, int y, const char* symbol, const char* index, const char* exponent, int* state);
int VA_TextIndexCentered(int x, int y, const char* symbol, const char* index, int* state);
int VA_TextIndexAligned(int x, int y, const char* symbol, const char* index, int vertical, int horizontal, int* state);
// The buffer is the caller's, edited in place (its current length bounds an edit).
int VA_EditText(int x, int y, char* buffer, int ignored, int* state);
// As VA_EditText, but an edit may write up to `capacity` characters (the buffer holds capacity + 1
// bytes), and the field shows at most `visible` of them (a longer text scrolls in its field).
int VA_EditTextCapacity(int x, int y, char* buffer, int capacity, int visible, int* state);
// Makes the text exactly n characters long (n at most 254), then as VA_EditText.  The string
// keeps the text, so the caller's storage is never written past its size.
int VA_EditTextFixed(int x, int y, std::string* text, int n, int* state);
// Radio and check items: the width in pixels they take, 0 without a current area.
int VA_RadioButton(int x, int y, const char* text, int value, int* target, int* state);
int VA_CheckBox(int x, int y, const char* text, int* value, int* state);
// Width in pixels of a list choice of these strings (33 for an empty list).
int VA_StrLstWidth(const char* strings, int stride, int count, int font);

// Last field-like item: the rectangle a hover text belongs to.
void VA_GetLastItem(int* left, int* right, int* top, int* bottom, int* state);
// Sets the rectangle and state of the last item, for the adders of other modules (list choices).
void VA_SetLastItem(int left, int right, int top, int bottom, int state);

void VA_Stufen_Default();
void VA_Stufen_SetBase(double base);
void VA_Stufen_SetStep(double step);
int VA_Stufen_Value(int i);  // the value of step i: base + i * step, cut to an int
void VA_Stufen_InitColors();
void VA_Stufen_SetColorA(int index, int colour);
void VA_Stufen_SetColorB(int index, int colour);
// Colour index of the step the value falls in (below base + step, below base + 2 step, above).
int VA_Stufen_ColorA(double value);
int VA_Stufen_ColorB(double value);

// ---- value fields ---------------------------------------------------------------------------

// Field items: each returns the width in pixels it takes (with label and unit where it has them),
// 0 without a current area or with a width below 1.
int VA_FloatField(int x, int y, double* value, double factor, int w, int d, int* state);
int VA_FloatFieldPlain(int x, int y, double* value, int w, int d, int* state);
int VA_FloatFieldColor(int x, int y, double* value, int w, int d, int colour, int* state);
int VA_FloatFieldIndexUnit(int x, int y, const char* symbol, const char* index, double* value, double factor, int w,
                           int d, const char* unit, int* state);
int VA_FloatFieldLabelUnit(int x, int y, const char* label, double* value, int w, int d, const char* unit, int* state);
// A field whose value is kept within min to max: a value typed beyond them is refused with a
// message that names the field (`name`), the limit crossed and the range, in `unit` where given,
// and the field takes the limit.
int VA_FloatFieldChecked(int x, int y, double* value, double factor, int w, int d, double min, double max,
                         const char* name, int* state, const char* unit = nullptr);
int VA_FloatRange(int x, int y, double* value, int w, int d, double min, double max, int* state);
int VA_Rohdichte(int x, int y, double* value, int* state);
void VA_ClampToRange(double* value);
int VA_IntField(int x, int y, int* value, int w, int* state);
int VA_IntFieldRange(int x, int y, int* value, int w, int min, int max, int* state);
void VA_SetIntField(int* value, int v);
int VA_GetIntField(int* value);  // the int an open sheet edits there, -99999999 when none does
// Takes what the field of `value` on the open level holds now (its edited copy) into *value, so that a
// page that computes with the int sees the user's entry before it draws the field again; false when
// the int has no field there.
bool VA_TakeIntField(int* value);

// Entries of the three lists (all levels), for callers that check the bookkeeping.
int VA_ScaleCount();
int VA_IntCopyCount();
int VA_RangeCount();
// The unit factor a double is held in while its sheet is open (the value shown is the stored value
// times the factor until the sheet closes); 1 for a double no open sheet has scaled.
double VA_ScaleFactor(const double* value);

// ---- buttons, hover texts, roll-over -----------------------------------------------------------

void VA_AddHoverArea(int escape, int area, int left, int top, int right, int bottom, int* dx, int* dy);
void VA_HoverRelease();
void VA_HoverEnable(int flag);
int VA_HoverAreaCount();  // number of hover areas registered
void VA_HoverText(const char* text, int vertical, int horizontal);
// Names the field added last to the current area as its label reads (a label of a picture or a
// column head is no text beside it), for the messages about what is typed into it; with a row,
// the field stands in the row of that name of a table.
void VA_FieldLabel(const char* label, const char* row = nullptr);
// Lines, width and height of the hover text entry k of the current area (false when none).
bool VA_HoverTextInfo(int k, int* lines, int* width, int* height, std::string* line1);
int VA_HoverTextCount();  // number of hover texts registered
int VA_RollOverCount();   // number of roll-over items registered
void _VA_CheckMousePos();

void VA_PictureLink(int area, double x, double y, double height, double width, int vertical, int horizontal,
                    const char* picture, const char* inactivePicture, int transparent, int value, int* target,
                    int active);
void VA_PictureButton(int area, double x, double y, double height, double width, int vertical, int horizontal,
                      const char* picture, const char* inactivePicture, const char* rollOver,
                      const char* inactiveRollOver, int transparent, int value, int* target, int active);
void VA_FrameButton(int area, double x, double y, double width, int vertical, int horizontal, int textColour,
                    int frameColour, int ignored, const char* text, int value, int* target, int active);
void VA_TextButton(int area, double x, double y, double width, int vertical, int horizontal, const char* text,
                   int value, int* target, int active);

// Picture toggles: a radio or check item without text at (x + 20, y) and a 12 x 12 picture from
// (x, y - 10) chosen by the value and the state.
void VA_RadioPicture(int area, int x, int y, int value, int* target, const char* selected, const char* unselected,
                     const char* selectedInactive, const char* unselectedInactive, int* state);
void VA_CheckPicture(int area, int x, int y, int* value, const char* on, const char* off, const char* onInactive,
                     const char* offInactive, int* state);
// Whether the mouse check shows a hover box or a roll-over highlight now (for tests).
bool VA_HoverBoxShown();
bool VA_RollOverShown();

// ---- world drawing ---------------------------------------------------------------------------

void VA_SetTransform(double x0, double y0, double angle, double scale);
double VA_GetScale();
void VA_WorldToArea(double* x, double* y);
void VA_AreaToWorld(double* x, double* y);
double VA_Distance(double x1, double y1, double x2, double y2);
void VA_SetLineMode(int mode);
void VA_Line(double x1, double y1, double x2, double y2);
int VA_TextUnderline(int x, int y, const char* text, int* state);  // width in pixels; 4 without a current area
void VA_RectOutline(double x1, double y1, double x2, double y2);
void VA_RectFill(double x1, double y1, double x2, double y2);
void VA_Circle(double cx, double cy, double r);
void VA_Arc(double cx, double cy, double r, double start, double end);
void VA_Polygon(int count, const double* x, const double* y);
void VA_KreisFill(double cx, double cy, double r);
void VA_PolyFill(int count, const double* x, const double* y);
void VA_DrawFillCallback(int x1, int y1, int x2, int y2, void* data);
void VA_DimensionLine(int kind, double x1, double y1, double x2, double y2, double offset);

// Back to the initial state of the whole layer (for tests).
void VA_ResetState();
