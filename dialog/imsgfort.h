// Progress sheet and wait box: two ways to show that a long action is running.  Both are
// module-wide singletons (one progress sheet and one wait box at a time); main thread only.
#pragma once

#include <string>

#include "dialog/imsg.h"

// One record of a progress description.  The caller owns an array of them, the header first and
// then one record per line (at most 5), which must live while the sheet is open.
//   header: text = title, number = sheet width in pixels (below 200 counts as 200),
//           flag = number of lines
//   line:   text = label, number = maximum (1 or more: counted; 0 or less: a line without a
//           count, drawn grey), flag = 1 for the text "%d von maximal %d", else "%d von %d"
struct MsgFortschritt {
    std::string text;  // at most 199 characters are shown
    int number = 0;
    int flag = 0;
};

constexpr int kMsgFortschrittZeilen = 5;

void MsgFortschritt_Init(MsgFortschritt* array, int n);
void MsgFortschritt_Open(MsgFortschritt* array);
int MsgFortschritt_IsOpen();  // 1 while the progress box is open, else 0
// Line index i from 0 for the array's line i + 1; negative indexes are ignored, above 4 invalid.
void MsgFortschritt_SetText(int i, const char* text);
void MsgFortschritt_SetMax(int i, int maximum);
void MsgFortschritt_Step(int i);
void MsgFortschritt_TextStep(int i, const char* text);
void MsgFortschritt_SetCount(int i, int value);
// A counter that runs fast (the iterations of a solver): the value is taken at once, the box is
// drawn again only when 100 ms of the layer's clock have passed since it was last drawn (any
// other change draws it at once, with the running value).
void MsgFortschritt_SetCountLaufend(int i, int value);
void MsgFortschritt_Clear(int i);
void MsgFortschritt_Close();

// Scroll area that carries the drawing of the open sheet (-1 when closed); the counter text of a
// line as drawn.  For callers that lay out next to the sheet, and for tests.
int MsgFortschritt_Area();
std::string MsgFortschritt_CounterText(int i);

// Wait box: the message box with "................... Bitte etwas Geduld ...................",
// the busy animation above it and one status line below it.
void MsgWarten(const char* format, ...) TALP_MSG_PRINTF(1, 2);
void MsgWarten_Update(const char* format, ...) TALP_MSG_PRINTF(1, 2);
void MsgWarten_Show(const char* text);
void MsgWarten_Close();
int MsgWarten_IsOpen();  // 1 while the wait box is open, else 0

// Closes both and forgets the placement (for tests).
void MsgFortschrittResetState();
