// Display of the message buffers once an action is over: a message box, a sheet sized to the
// text (optionally with the check box "Diesen Hinweis nicht nochmal anzeigen"), a yes/no question,
// the console, or a framed box in an output list; and the line drawing of output mode 4.
// Showing a buffer leaves the output mode as it was before.  Main thread only.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

void MsgBuffer_SetBackColor(int colour);
// Mode 1 console, 4 the buffer sheet, others the message box.  Result: the box's answer or the
// sheet's end code; 0 for a buffer that is not open.
int MsgBuffer_Show(int n, int mode);
int MsgBuffer_ShowCurrent(int mode);  // as MsgBuffer_Show for the current buffer
// 1 when the check box was left unticked, 0 when the user ticked it.
int MsgBuffer_ShowOnce();
int MsgBuffer_AskYes(int flag);  // 1 when answered yes; 0 for no, no open buffer or the console
// Writes the current buffer's lines into the list as a framed box, through the writer the list
// output registers (MsgBuffer_SetZavWriter); without a writer nothing is written.
void MsgBuffer_ToZav(std::FILE* file);
// The lines MsgBuffer_ToZav hands to the writer: each stored line as bold list text (escape byte
// 0xCE, 'b'), without its line break; at most 100 lines of at most 299 characters.
std::vector<std::string> MsgBuffer_ZavLines(int n);
using MsgBufferZavWriter = void (*)(std::FILE* file, const std::vector<std::string>& lines);
void MsgBuffer_SetZavWriter(MsgBufferZavWriter writer);

// The page's fill callback of the buffer sheet.
void MsgBuffer_FillSheet(int area, int table);
// Draws one text as output mode 4 does (registered with the message output).
void MsgBuffer_DrawLine(const char* text);
// Size of the last buffer sheet and whether its page has the horizontal slider (for tests).
void MsgBuffer_SheetSize(int* width, int* height, int* hSlider);

void MsgBuffer_ResetDisplay();
