// Token readers of the load library's native texts: numbers separated by blanks and line ends,
// names between guillemets, rests of lines.  Every reader answers false when the token is not
// there; the stream then stands behind the character that failed.
#pragma once

#include <cstdio>
#include <string>

namespace lastio {

constexpr int kAuf = 0xAE;  // «
constexpr int kZu = 0xAF;   // »

// Skips blanks, tabs and line ends; the next character stays in the stream.
void SkipWhite(FILE* f);
// " %d": a decimal int (values beyond the int range are clamped).
bool ReadInt(FILE* f, int* out);
// " %i": decimal, hexadecimal with 0x or octal with a leading 0; 32-bit words wrap.
bool ReadIntAuto(FILE* f, int* out);
// " %lf": a double; false too for one that breaks the bound on the numbers of the data being read
// (DatenZahlgrenze of base/iversdat.h).
bool ReadDouble(FILE* f, double* out);
// The rest of the current line, at most max characters; a line end read is not stored.
// False only at the end of the stream before any character.
bool ReadRestOfLine(FILE* f, std::string* out, std::size_t max);
// The first integer in a text ("%d" after blanks), false when there is none.
bool FirstInt(const std::string& text, int* out);
// A name between guillemets: blanks skipped; when the next character is not the opening
// guillemet it is consumed, the name is empty and the result false (*offen false); a file that
// ends before the closing guillemet gives false too.  Keeps the first max characters and skips
// the rest up to the closing guillemet.
bool ReadGuillemetName(FILE* f, std::string* out, std::size_t max, bool* offen = nullptr);
// Writes «text».
bool WriteGuillemetName(FILE* f, const std::string* text);

}  // namespace lastio

// Names stand between apostrophes in the engine input and the editors' texts: an apostrophe
// inside a name becomes a backquote.  Nothing for null.
void Mask_Hochkomma(char* text);
void Mask_Hochkomma(std::string* text);
