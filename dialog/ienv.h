// Text and file tools of the dialog toolkit: keyword lines, lines and names between guillemets
// in text files, trimming and padding, code page conversion of the German letters, text widths.
#pragma once

#include <cstdio>
#include <string>

// Rewinds the file and finds the first line that begins with key; 1 when found (the file then
// stands after that line; an integer right after the key goes to *value when given), else 0.
int Env_FindKeyLine(const char* key, std::FILE* f, int* value);
// Reads one line of at most size - 1 characters without its line break; null at the end.
char* Env_ReadLine(char* buffer, int size, std::FILE* f);
// Reads a name between guillemets (bytes 174 and 175) into buffer (256 bytes); its length, or
// -1 when the next non-blank character is no opening mark (that character is consumed).  The
// whole name up to its closing mark is read from the file; the buffer takes its first 255 bytes.
int Env_ReadQuoted(std::FILE* f, char* buffer);
// The same into a string, whole however long it is: its length; -1 when the next non-blank
// character is no opening mark or the file ends before the closing mark.
int Env_ReadQuoted(std::FILE* f, std::string* text);
// The next character that is not a blank, tab or line break, or EOF.
int Env_SkipBlanks(std::FILE* f);
// Copies of the text without leading and trailing blanks / filled up with blanks to length;
// valid until the next call of the same operation.
const char* Env_TrimBlanks(const char* text);
const char* Env_PadBlanks(const char* text, int length);
int Env_LenNoTrailingBlanks(const char* text);  // length without trailing blanks (0 for null)
void Env_BlanksToQuestion(char* text);
void Env_QuestionToBlanks(char* text);
const char* Env_AnsiToOem(const char* text);
const char* Env_OemToAnsi(const char* text);
int Env_Sign(double value);  // 1 for value >= 0, else -1

// Pixel width of the text in the current font (0 for a null text), and in the given font flags
// (the font is selected for the measure and restored afterwards).
int Env_TextWidth(const char* text);
int Env_TextWidthFont(const char* text, int font);
// The stop when memory runs out: a message box with the three lines of the notice, then the
// program ends with exit code 3 (a failure, never reported as success).
[[noreturn]] void Env_MemoryAbort();
