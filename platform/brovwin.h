// The GUI library libbrovwin: graphic mode and screen, palette and pixel drawing, bitmaps, fonts,
// mouse, keys and messages of the event source, property sheets and their elements, message
// boxes, menus, help view, number formatting and the list viewer.
//
// Coordinates are screen pixels, (0, 0) top left, x to the right, y downwards, both corners of a
// rectangle included.  Inside a property sheet the positions of elements are relative to the
// sheet's top-left corner.  Texts are CP850 bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gsu.h"

// =============================================================================================
// Graphic mode and screen

// Screen size in pixels (1024 × 768 unless TALP_SCREEN asks for another size).
extern int NPIXEL_X;
extern int NPIXEL_Y;

// Opens the graphic mode; 0 on success, 1 when the event script is wrong or the window asked for
// cannot be opened (the reason on standard error).  The argument is the token of GSUSetStdioFctPtr.
int Init_Grafik_Mode(intptr_t stdioToken = 0);
void Exit_Grafik_Mode();

void Init_Prop_Sheets();
void Exit_Prop_Sheets();
void Save_Server_State();
void Restore_Server_State();
void Exit_Number_Storage(int flag = 0);

// Screen care (screen saver): stored settings; nothing runs headless.
using SCREEN_CARE_FCT = void (*)();
void Play_Balls();
void Define_Screen_Care_Function(SCREEN_CARE_FCT fct, int delaySeconds);
void Activate_Screen_Care_Function(int on);
void Reset_Screen_Care_Intervall();

// =============================================================================================
// Palette.  256 indexed colours.  The named slots are variables the program may set.

extern int BLACK_CI;
extern int WHITE_CI;
extern int RED_CI;
extern int BLUE_CI;
extern int GREEN_CI;
extern int YELLOW_CI;
extern int GREY_CI;    // middle grey
extern int EDIT_CI;    // background of edit fields
extern int MENUE_CI;   // menu and sheet background
extern int BUTTON_CI;  // button face
extern int SHADOW_CI;  // menu shadow
extern int SUNNY_CI;   // light edge
extern int DARK_CI;    // dark edge

// Symbolic colours accepted wherever a colour index is (resolved through GetGSUColor):
//  -1 background, -2 light edge, -3 dark edge, -4 button, -5 button text, -6 caption text,
//  -7 text-button background, -9 screen text, -11 standard field colour, -15 shadow.
// -10000 is "no colour": drawing with it draws nothing.
constexpr int NO_COLOR_CI = -10000;

void pxSCR(int index, int r, int g, int b);
void pxQCR(int index, int* r, int* g, int* b);
// The palette index nearest to an RGB colour (all three the same).
int Nearest_Color_Index(int r, int g, int b);
int Nearest_RGB_Color(int r, int g, int b);
int GetVOVColor(int r, int g, int b);
// Colour index of a desktop colour (negative codes above); other values are returned unchanged.
int GetGSUColor(int code);

// =============================================================================================
// Pixel drawing (current colour, viewport, drawing mode, line and fill pattern, font)

// The current foreground and background colours: pxFgc and pxBgc set them, pxQFgc and pxQBgc
// give their colour index.
void pxFgc(int ci);
int pxQFgc();
void pxBgc(int ci);
int pxQBgc();
void pxCls();                                  // clears the viewport in the background colour
void pxRect(int x1, int y1, int x2, int y2);   // filled
void pxFrame(int x1, int y1, int x2, int y2);  // outline
void pxLine(int x1, int y1, int x2, int y2);
void pxTkLn(int x1, int y1, int x2, int y2, int width);
void pxDot(int x, int y);
void pxFill(int n, const int* xs, const int* ys);  // filled polygon
// Sets the pixels whose bits are set (MSB leftmost, rows of bytesPerRow bytes).
void pxMask(int x1, int y1, int x2, int y2, const unsigned char* bits, int bytesPerRow);

// Drawing mode: 0 normal, 3 XOR.
void pxSBop(int mode);
// Line pattern (32 bits, MSB first; 0 = solid) and the user line pattern.
void pxSLn(unsigned pattern);
void pxSULn(unsigned pattern);
// Fill pattern: 0 = solid; pxSUFA takes an 8 × 8 … 32 × 16 pattern of 64 bytes (4 per row).
void pxSFA(int pattern);
void pxSUFA(const unsigned char* pattern64);

// Viewport (clip rectangle).
void pxView(int x1, int y1, int x2, int y2);
void pxQVwp(int* x1, int* y1, int* x2, int* y2);

// Buffered drawing: pxBuff(-1) starts it and returns a token; pxBuff(token) ends it.  The
// framebuffer is always current; the calls only nest.
int pxBuff(int mode);
void pxFlsh();

// Texts.  pxText draws at the baseline y.
void pxText(int x, int y, const char* text);
// Text in a box.  flags = 200 + alignment bits: 1 centred horizontally, 2 right-aligned, 8 centred
// vertically, 4 at the bottom (none: top left), so 209 is centred both ways; 256/512/1024 turn the
// text by 90/180/270 degrees.  len < 0: up to the terminating zero.
void pxBTxt(int x1, int y1, int x2, int y2, const char* text, int len, int flags);
// Text extent of a text at (0, 0): four corners (x[0..3], y[0..3]) from the top left clockwise;
// width = x[1] - x[0].
void pxQTxX(const char* text, int* xs, int* ys, int len = -1);
// Sets the current font; pxQFnt gives its code.
void pxSFnt(int font);
int pxQFnt();

// Graphic text: character height, expansion, spacing, orientation.
void pxChH(int height);
void pxExpF(double factor);
void pxSpac(double spacing);
void pxOrnt(double angleDegrees, int flag = 0);
void pxGBTt(int x1, int y1, int x2, int y2, const char* text, int len, int flags);
void pxQGTX(const char* text, int* xs, int* ys, int len = -1);

// Screen save: one pending rectangle per caller nesting level.
void Save_Screen_Rectangle(int x1, int y1, int x2, int y2);
void Restore_Screen_Rectangle();
// Into a caller's buffer: pxQSvR gives the bytes needed, pxSvRc saves, pxStRc restores.
int pxQSvR(int x1, int y1, int x2, int y2);
void pxSvRc(int x1, int y1, int x2, int y2, void* buffer);
void pxStRc(const void* buffer);

// Bitmaps from .bmp files (1, 4, 8, 24 and 32 bits per pixel).  A missing or unreadable file draws
// nothing and is no error.  The picture is placed at the top-left corner of the target rectangle
// and clipped to it.  mode (201, 210, ...) is accepted as passed.  Transparent colour: index ci
// (-1 none) or the RGB triple (r, g, b), (-1, -1, -1) meaning none.
void pxDrawDIB(const char* file, int x1, int y1, int x2, int y2);
void pxDrawTransparentDIB(const char* file, int x1, int y1, int x2, int y2, int mode, int ci, int r = -1, int g = -1,
                          int b = -1);
void pxDrawPartialTransparentDIB(const char* file, int sx1, int sy1, int sx2, int sy2, int dx1, int dy1, int dx2,
                                 int dy2, int mode, int ci, int r = -1, int g = -1, int b = -1);
// Vector picture; headless: nothing (0 = not drawn).
int Draw_RPC_File(const char* name, int x, int y);

// =============================================================================================
// Fonts.  Font codes: 0 the GUI font, 4096 normal, 4098 small, 4097/4099/4100 further sizes;
// bit 0x10000 bold.  Style bits 0x20000 and 0x40000 are the program's and are ignored here.
// Pop_RFont SELECTS a font (remembering the previous one); Push_RFont RESTORES the previous one.

extern int RFONT_HEIGHT;  // line height of the current font in pixels
extern int RFONT_WIDTH;   // width of a digit
extern int RFONT_SPACE;   // width of a blank

void Init_RFont();
void Pop_RFont(int font);
void Push_RFont();
void Set_RFont(int font);

// =============================================================================================
// Mouse, keys, messages

extern int M_XPOS;
extern int M_YPOS;
extern int M_LEFT;  // 1 while the left button is down
extern int M_RIGHT;

// Takes the next mouse event of the event source and updates M_XPOS, M_YPOS, M_LEFT; result 1
// when an event was taken (or a dry event source let the left button go), 0 when none was waiting.
int Get_Mouse_Event();
void Init_Mouse_Position(int x, int y);
void msStCu(int x, int y);
void msStat(int* x, int* y, int* buttons = nullptr);
void msVisi(int state);
void setMouseCursor(int shape);  // 0 normal, 6 wait, 18 hand
void Save_Mouse_Position();
void Restore_Mouse_Position();
void Init_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);
void Pop_Mouse_Move_Restriction(int x1, int y1, int x2, int y2);  // confines the mouse
void Push_Mouse_Move_Restriction();                               // releases it
void Config_Mouse_Event(double doubleClickSeconds, int clickKey);

// Key codes: ASCII, 13 Enter, 27 ESC; 0x100 + scan code for the others.
constexpr int KEY_UP = 0x148;
constexpr int KEY_DOWN = 0x150;
constexpr int KEY_LEFT = 0x14B;
constexpr int KEY_RIGHT = 0x14D;
constexpr int KEY_DELETE = 0x153;
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESC = 27;
// Blocks for the next key: its code; Esc when the event source is dry or a close request came and
// the program goes on.
int getkey();
// The key waiting at the front of the event source, -1 when none is waiting (it stays waiting).
int hitkey();

// Messages.  Mask bits: 0x1 any message, 0x2 mouse move, 0x20 mouse button, 0x10000 key,
// 0x40000000 timer tick.  (0x8000 is the close request, always delivered.)
constexpr unsigned GSU_MSG_ANY = 0x1;
constexpr unsigned GSU_MSG_MOUSEMOVE = 0x2;
constexpr unsigned GSU_MSG_BUTTON = 0x20;
constexpr unsigned GSU_MSG_KEY = 0x10000;
constexpr unsigned GSU_MSG_TIMER = 0x40000000;
constexpr unsigned GSU_MSG_CLOSE = 0x8000;
struct GSU_MESSAGE {
    unsigned type = 0;  // one of the GSU_MSG_* bits
    int x = 0;
    int y = 0;
    int left = 0;  // left button state after the message
    int key = 0;   // key code (type GSU_MSG_KEY)
};
void InitGSUMessage(GSU_MESSAGE* msg = nullptr);
// Blocks for the next message of the mask; messages of other kinds are taken and dropped (the
// mouse state follows them).  Result: the message type.
unsigned GetGSUMessage(unsigned mask, GSU_MESSAGE* msg = nullptr);

// Event-loop hooks.  The call-always function runs again and again while a sheet waits.
using CALL_ALLWAYS_FCT = void (*)();
void Define_Call_Allways_Function(CALL_ALLWAYS_FCT fct);
void Activate_Call_Allways_Function(int on);
// The event loop calls fct whenever *flag is non-zero.  Result 0.
using SIGNAL_RESPONSE_FCT = void (*)();
int Put_Signal_Response_to_Event_Loop(volatile int* flag, SIGNAL_RESPONSE_FCT fct);

// =============================================================================================
// Property sheets.  Every Add_* call gives the handle of the new element (> 0); a slider gives 0
// when its area is unknown.

// A picture for a button: a bit raster (MSB leftmost; bytesPerRow 0 = empty face) or one of the
// symbolic pictures (symbol != 0).
struct PS_RASTER {
    int width;
    int height;
    int bytesPerRow;
    const unsigned char* bits;
    int symbol = 0;
};
extern const PS_RASTER* const SYMBOLIC_OK_RASTER;
extern const PS_RASTER* const SYMBOLIC_BREAK_RASTER;
extern const PS_RASTER* const SYMBOLIC_MORE_RASTER;
extern const PS_RASTER* const SYMBOLIC_YES_RASTER;
extern const PS_RASTER* const SYMBOLIC_NO_RASTER;
// Layouts of logical and alternative buttons.
constexpr int CHECKBOX_LAYOUT = 1;
constexpr int RADIO_BUTTON_LAYOUT = 2;

// Opens a sheet (it becomes the current one; sheets nest).  frameFlag 1 draws a frame with the
// title bar.  Result: sheet handle (> 0).
int Define_Prop_Sheet(int x1, int y1, int x2, int y2, int frameFlag, int flag2, const char* title, int elementReserve,
                      int flag3);
void Set_NoFrameFlag_to_Next_PropSheet();
void Set_Prop_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Prop_Sheet_Shadow(int dx, int dy, int ci, int pattern);
// Moves the corners so that the rectangle lies inside the sheet screen base (keeping its size
// where it fits).
void Check_Prop_Sheet_Frames(int* x1, int* y1, int* x2, int* y2);
void Check_Prop_Sheet_Frames(int* rect4);
void Activate_Prop_Sheet();
// Waits for an event and returns the code of the element that fired (or the break code of the
// sheet when a close request on a dry event source ends the wait).
int Edit_Prop_Sheet();
// Polls: the code of an element that fired, -1 when nothing happened.
int Quick_Check_Prop_Sheet();
// Tells the current sheet that the mouse moved while a loop of the program took its events (a
// menu of the bar): its next wait looks where the mouse is now, as a move there would, and an
// escape area with mouse-move events that the mouse lies in now fires then.
void Prop_Sheet_Mouse_Moved();
// Starts editing one field (the next typed text goes into it); 1 when the field is on the current
// sheet, 0 otherwise.
int Quick_Edit_Prop_Sheet(int field);
void Quick_Mark_Next_WinTextBuffer();
void Undefine_Prop_Sheet();
// Registers two ints that the layer keeps equal to the total drag shift since the sheet opened.
void Prop_Sheet_Displacement(int* dx, int* dy);
void Inquire_Prop_Sheet_Displacement(int* dx, int* dy);
// Codes returned for Enter / the close box / a sheet move / ESC; 0 = none.
void Set_Windows_OK_Button(int code);
void Set_Windows_Break_Button(int code);
void Set_MoveButton_ReturnCode(int code);
void Set_Keyboard_Break_ReturnCode(int code);
void Set_ClickOutsideEvent_to_PS(int code);
// Float fields take each typed value at once.
void Set_Prop_Sheet_Edit_Float_Auto_Mode(int on = 1);

// Activity of any element: 1 active, 0 hidden, -1 (and -2, -3) shown grey, not usable.
void Change_Activity_PS(int handle, int state);
// The activity of an element (0 for an unknown handle).
int ActivState_of_Button_PS(int handle);

// Buttons.  A click on an active button ends Edit_Prop_Sheet with its code.
int Add_Single_Button_to_PS(int x, int y, int activity, int code, int flags, const PS_RASTER* raster, int extra = 0);
int Add_Single_Button_to_PS(int x, int y, int code, const PS_RASTER* raster);
// Text button of the given size with text and background colour.
int Add_Single_Button_to_PS(int x, int y, int w, int h, int activity, int code, const char* text, int textCI,
                            int backCI);
int Add_Help_to_PS(int x, int y, int activity, int flag1, int flag2, const char* helpKey);
int Add_Help_to_PS(int x, int y, const char* helpKey);
int Add_Copy_Button_to_PS(int x, int y, int code = 0);
void Change_Action_State_PS(int button, int state);
void Reset_Button_Frame(int button);
void Snap_Colored_Layout_of_Single_Button(int button);
void Set_Comment_to_Button_PS(int handle, const char* text);
void Move_Mouse_Cursor_to_Button_of_PS(int handle);
void Add_Aligned_Connected_Text_to_Button_of_PS(int button, const char* text, int align = 0, int font = 4096);
// Check box / yes-no switch bound to an int (0/1); code 0 = no event.
int Add_Logical_Button_to_PS(int x, int y, int activity, int code, int* cell, int layout);
int Add_Logical_Button_to_PS(int x, int y, int* cell, const PS_RASTER* raster);
// Radio button: sets *cell = choice on a click.
int Add_Alternativ_Button_to_PS(int x, int y, int activity, int code, int group, int choice, int flag, int layout,
                                int* cell);
int Add_Alternativ_Button_to_PS(int x, int y, int group, int choice, int* cell);
void Set_Alternativ_Button_Text_PS(int button, const char* text, int ci = -6);

// Registers (tab strips): the register area, then one member per page.
int Add_Register_to_PS(int left, int top, int right, int pagesBottom, int tabRowBottom);
int Add_Member_to_Register(int x1, int x2, int code, int state = 1, const char* comment = nullptr);
void Set_Selected_Register_Member(int member);
// Handle of the selected member of the sheet's last register; 0 when none is selected.
int Inquire_Selected_Register_Member();

// Escape areas: a click ends Edit_Prop_Sheet with the code; with the mouse-move event on, the mouse
// entering the area does too.
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int flag, int code);
int Add_Escape_Area_to_PS(int x1, int y1, int x2, int y2, int code);
void Set_Escape_Area_to_MouseMoveEvent(int area, int on);

// Scrollable areas.  The draw function is called whenever the area must be shown, with the scroll
// offset and the screen rectangle of the view.
using PS_SCROLL_DRAW_FCT = void (*)(int area, int scrollX, int scrollY, int left, int top, int right, int bottom,
                                    void* userData);
using PS_SLIDER_FCT = void (*)(int what, int position);
int Add_Scrollable_Area_to_PS(int x1, int y1, int x2, int y2, int flagA, int flagB, int stepX, int stepY,
                              PS_SCROLL_DRAW_FCT draw, void* userData, int flagC);
int Add_VSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
int Add_HSlider_to_Scrollable_Area(int area, int a, int b, int c, int d);
void Set_VSlider_Speed(int slider, double speed, int a = 0, int b = 0);
void Set_HSlider_Speed(int slider, double speed, int a = 0, int b = 0);
void Set_Slider_Function_PS(int slider, PS_SLIDER_FCT fct);
void Resize_Origin_of_Scrollable_Area_PS(int area, int contentW, int contentH);
void Set_Scrollable_Area_PS(int area, int x, int y);  // clamped to the content
void Inquire_Scrollable_Area_PS(int area, int* x, int* y);
void Reshape_Scrollable_Area_PS(int area, int x1, int y1, int x2, int y2, int a = 5, int b = 10, int c = 5, int d = 10);
void Set_Scrollable_Area_PS_Frameflag(int area, int flag);
void Refresh_Scrollable_Area_PS(int area);
// The keyboard in a scrollable area: fct(area, what, user) with what 1 (the focus comes to the area:
// its first control), 9 (Tab: its next control), 0 (the focus leaves the area) or ' ' (Space on the
// control with the focus).  For 1 and 9 the result is 1 when a control of the area has the focus
// now, 0 when none has (Tab goes on to the sheet's next element); for ' ' it is 1 when the press
// changed something (Edit_Prop_Sheet then returns 0, so that the page is built anew).
using PS_AREA_KEY_FCT = int (*)(int area, int what, void* userData);
void Set_Keyboard_Function_of_Scrollable_Area_PS(int area, PS_AREA_KEY_FCT fct, void* userData);

// Edit fields.  The bound variable is updated before Edit_Prop_Sheet returns.
int Add_Float_to_PS(int x, int y, double* value, const char* format, int code = 0, int activity = 1);
int Add_Number_to_PS(int x, int y, double* value, const char* format, double min, double max, double step, int code = 0,
                     int activity = 1);
void Set_Float_Button_Color(int field, int ci);
// Text field bound to a buffer of bufferLength bytes (with the terminating zero).
int Add_Text_to_PS(int x, int y, char* buffer, int visibleChars, int bufferLength, int code = 0, int activity = 1);
int Add_Text_to_PS(int x, int y, std::string* text, int visibleChars, int maxChars, int code = 0, int activity = 1);
// The name of a field as its label reads, for the messages about what is typed into it (a label
// that is part of a picture is no text the sheet knows); with a row, the field stands in the row
// of that name of a table.  Without a name a message names the field by the text beside it.
void Set_Field_Name_PS(int field, const char* name, const char* row = nullptr);
// In-place editing: 0 = stop (also Enter, which confirms the sheet), non-zero = go on to the next
// field.  Set_Short_Edit_Field_Name names the field of the next edit (as Set_Field_Name_PS).
void Set_Short_Edit_Field_Name(const char* name, const char* row = nullptr);
int Short_Edit_Float(int x, int y, const char* format, double* value);
int Short_Edit_Text(int x, int y, char* buffer, int visibleChars, int flag = 0);
void Set_Short_Edit_Text_Scrollmode(int bufferLength);
// The key that ended the last in-place edit: Enter (also a typed text taken whole), Tab, Esc, or
// cursor up or down (these end the edit with what was typed and stop a walk on to the next
// field); 0 when no edit ended since it was cleared.
int Short_Edit_Last_Key();
void Clear_Short_Edit_Last_Key();

// String lists bound to an int selection (0-based).
int Add_Stringlist_to_PS(int x, int y, int widthChars, int lines, int* selection, int code, int activity);
void Fill_Stringlist_of_PS(int list, const char* text, int ci = -9);
void Truncate_Stringlist_of_PS(int list, int from = 0, int count = 0);
void Resize_Stringlist_of_PS(int list, int entries);
// Number of entries of the list (0 for an unknown handle).
int Inquire_Stringlist_Length(int list);

// Tables of double columns.  Columns belong to the last table added.
int Add_Tabel_to_PS(int flags, int visibleRows, int rowsReserve);
int Add_Doub_Column_to_Tabel(int x, int y, const char* format, int width, int code = 0, int activity = 1);
int Add_Count_Column_to_Tabel(int width);
void Fill_Doub_Column_of_Tabel(int column, const double* values, int n);
// Colour of a column's values while it is inactive (grey unless set).
void Set_Inactive_Colour_of_Column(int column, int ci);
// Copies at most max values of the column into values: the number copied.
int Get_Doub_Column_of_Tabel(int column, double* values, int max);
// Number of rows of the table: the longest of its columns (0 for an unknown handle).
int Inquire_Tabel_Length(int table);

// Captions and decoration, drawn into the current sheet (relative positions).
void Draw_Funny_Area_to_PS(int style, int x1, int y1, int x2, int y2, int flag = 0);
void Draw_Funny_Line_to_PS(int style, int x1, int y1, int x2, int y2);
void Draw_Funny_Text_to_PS(const char* text, int x, int y, int font = 4096, int style = 2, int ci = -6);
void Draw_Prop_Sheet_Box(int x1, int y1, int x2, int y2);
// Screen rectangle of the current sheet (for callers that draw into it).
void Inquire_Prop_Sheet_Frame(int* x1, int* y1, int* x2, int* y2);

// =============================================================================================
// Messages.  Boxes are modal sheets answered by events; a question the event source does not
// answer takes the answer that writes nothing (no), and its text goes to standard error.

constexpr int MSG_SYMBOL_INFO = 1;
constexpr int MSG_SYMBOL_WARNING = 2;
constexpr int MSG_SYMBOL_QUESTION = 3;
constexpr int MSG_SYMBOL_ERROR = 4;
void Init_Message(const char* title = nullptr);
void Fill_Message(const char* line);
void Set_Message_Symbol(int symbol, int a = 1, int b = 0, int c = 0);
void Set_Message_Title(const char* title);
// Shows the lines and waits for OK; result 1.
int Draw_Message();
// Shows the lines without waiting until Quit_Message.
void Show_Message();
void Quit_Message();
// Asks the lines as a yes/no question: non-zero for yes.
int Answer_is_Yes(int flag = 1);
// One text (lines separated by '\n') in a box with OK.
void PrintMessage(const char* text);

// =============================================================================================
// Menus.  A menu is a list of entries; choosing one sets MENUE_EXEC_DATA to its code and calls its
// handler.  Menue_Manager returns the chosen code, -1 when nothing was chosen.

struct MENUE;
using MENUE_FCT = void (*)();
struct MENUE_ENTRY {
    std::string text;
    int code = 0;
    int enabled = 1;
    MENUE_FCT handler = nullptr;
    MENUE* sub = nullptr;
};
struct MENUE {
    std::vector<MENUE_ENTRY> entries;
};
extern int MENUE_EXEC_DATA;
int Menue_Manager(MENUE* menu);
void Connect_Menue_to_Property_Sheet(MENUE* menu);

// Appearance settings (stored).
void Set_Menue_Colours(int menu, int shadow, int light, int dark, int white, int button);
void Set_Menue_Shadow(int dx, int dy, int ci, int pattern);
void Set_Menue_Spaces(int a, int b, int c, int d, int e);
void Set_Menue_Font(int font);
void Set_Menue_Click_Time(double seconds);
void Set_Calculator_Colours(int a, int b, int c, int d, int e, int f, int g, int h);
void Set_Calculator_Shadow(int dx, int dy, int ci, int pattern);
void Set_Calculator_Position(int x, int y);
void Set_Calc_Sheet_Screen_Base(int x1, int y1, int x2, int y2);
void Set_Busy_Button_Colours(int a, int b, int c, int d, int e, int f, int g);

// =============================================================================================
// Help view: the help file is path/name; Helpview shows the text of a key as a sheet when the file
// has it, a short notice otherwise.

void Init_Helpview(const char* path, const char* file);
void Append_Helpfile(const char* path);
void Helpview(const char* key);
void Set_Helpview_Call_Allways_Flag(int on);

// =============================================================================================
// Number formatting (rules in docs/architecture.md).  The fourth argument is accepted and not used.

// flags: 0x002 drop trailing zeros (and a trailing point); 0x020 left-aligned in the width;
// 0x100 no padding.  Other bits are accepted and ignored.
std::string formatNumber(double value, int flags, int width, int unused, int decimals);
// The same into a caller's buffer of outSize bytes (always terminated); result: the length.
int formatNumber(double value, int flags, int width, int unused, int decimals, char* out, std::size_t outSize = 64);

// =============================================================================================
// List viewer and printer: record the call (component path, list file) and write the list as PDF
// beside it; the viewer also shows the pages when the window is open.  0 done (also when no list
// is named), 1 when the PDF could not be written (the reason on standard error).

int Quick_ZAV_View(const char* componentPath, const char* listFile);
int Quick_ZAV_Print(const char* componentPath, const char* listFile);
