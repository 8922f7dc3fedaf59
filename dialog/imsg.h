// Message output and the ten message buffers.  Every subsystem reports errors, warnings and hints
// through Msg and its wrappers; the module-wide output mode chooses the destination:
//   0 (and any value other than 1 to 4)  the message box (PrintMessage)
//   1  the console (standard output, with a line break)
//   2  the current message buffer (collect)
//   3  discarded
//   4  drawn as a text line into the current drawing area of a sheet
// A text may begin with format pairs '^' + letter ("^b" bold, "^p" toggles the normal font, "^2"
// half line step); every destination but the buffer removes them.  Every formatting step is
// limited to 500 characters.
#pragma once

#define TALP_MSG_PRINTF(f, a) __attribute__((format(printf, f, a)))

// Output modes.
constexpr int kMsgBox = 0;
constexpr int kMsgKonsole = 1;
constexpr int kMsgPuffer = 2;
constexpr int kMsgVerwerfen = 3;
constexpr int kMsgZeichnen = 4;

// Number of message buffers and the limits of their texts.
constexpr int kMsgPufferAnzahl = 10;
constexpr int kMsgTextMax = 500;   // characters of one formatted text
constexpr int kMsgTitelMax = 199;  // characters of a buffer's title

// Formatting and output.  An empty format outputs nothing.
void Msg(const char* format, ...) TALP_MSG_PRINTF(1, 2);
void MsgM(int mode, const char* format, ...) TALP_MSG_PRINTF(2, 3);
void MsgAddBuffer(const char* format, ...) TALP_MSG_PRINTF(1, 2);
// "^bFEHLER: %s!", "^bWARNUNG: %s!", "^bHINWEIS: %s." in the current mode.
void MsgFehler(const char* format, ...) TALP_MSG_PRINTF(1, 2);
void MsgWarnung(const char* format, ...) TALP_MSG_PRINTF(1, 2);
void MsgHinweis(const char* format, ...) TALP_MSG_PRINTF(1, 2);
// The same in `mode`, or in the current mode when mode is negative.
void MsgFehlerM(int mode, const char* format, ...) TALP_MSG_PRINTF(2, 3);
void MsgWarnungM(int mode, const char* format, ...) TALP_MSG_PRINTF(2, 3);
void MsgHinweisM(int mode, const char* format, ...) TALP_MSG_PRINTF(2, 3);
// Outputs an already formatted text (no format interpretation) in the current mode.
void MsgText(const char* text);

void MsgSetMode(int mode);  // mode 4 resets the draw position to 15, 20
int MsgGetMode();           // the output mode set by MsgSetMode

// Buffers (index 0 .. 9).
int MsgBuffer_Open();                             // lowest free buffer made current, or -1
int MsgBuffer_Select(int n);                      // 0 done, 1 not open, 2 index out of range
int MsgBuffer_SetTitle(int n, const char* text);  // 0 done, 1 not open, 2 index out of range
int MsgBuffer_Count(int n);                       // line count; 0 when not open or out of range
int MsgBuffer_CountCurrent();                     // number of lines in the current buffer
void MsgBuffer_SetSymbol(int n, int symbol);
void MsgBuffer_Close(int n);  // frees lines and title; nothing when not open

// Read access for the showing of a buffer.
int MsgBuffer_Current();
int MsgBuffer_IsOpen(int n);               // 1 open, 0 free or out of range
const char* MsgBuffer_Title(int n);        // "" when not open
int MsgBuffer_Symbol(int n);               // -1 when not open
const char* MsgBuffer_Line(int n, int i);  // stored line with its line break, or null

// Skips the leading format pairs of a text.
const char* MsgSkipFormatPairs(const char* text);

// Drawing of mode 4: the buffer sheet of this library (imsgbuffer.cpp) sets its line drawing here
// while it is shown, and it receives each text with its format pairs; it advances the draw
// position itself.  Without a drawer the text is dropped.  No hook: the sheet and the messages are
// one library, and tests put their own drawing in.
using MsgZeichneZeileFn = void (*)(const char* text);
void MsgSetZeichneZeile(MsgZeichneZeileFn fn);
void MsgGetDrawPosition(int* x, int* y);
void MsgSetDrawPosition(int x, int y);

// Fixed error boxes; each shows one line in the message box and returns its code.
int MsgLesefehler();     // "Lesefehler !!!"      101
int MsgSchreibfehler();  // "Schreibfehler !!!"   102
int MsgDatenfehler();    // "Datenfehler !!!"     103

// Shows a fatal text whatever the output mode: the message box, or standard error when there is
// no screen.  The allocation check of the base services reaches it through its hook.
void MsgFatal(const char* text);

// Registers the fatal-text hook with the base services (done once at start-up by static
// initialisation of this module as well; calling it again is harmless).
void MsgInit();

// Back to the initial state: mode 0, buffer 0 current, all buffers free (for tests).
void MsgResetState();
