// Code page 850: the byte encoding of every text inside the program and in its files.
#pragma once

#include <string>
#include <string_view>

namespace cp850 {

// Unicode code point of a CP850 byte (the plain code page, without the private symbol meanings
// the fonts give to some bytes).
char32_t toUnicode(unsigned char byte);

// Appends the UTF-8 form of a code point.
void appendUtf8(std::string& out, char32_t cp);

// CP850 bytes as UTF-8.
std::string toUtf8(std::string_view bytes);

// CP850 byte of a code point, or -1 when the code page lacks it.
int fromUnicode(char32_t cp);

// Code point a byte shows as in the symbol font of sheets and lists: the private symbol meanings
// (0xC0 gamma, 0xB8 psi, 0xF3 less-or-equal, 0x8C diameter sign, ...), else the code page's character.
char32_t symbolToUnicode(unsigned char byte);

// Bytes as UTF-8 the way the sheets and lists show them (symbolToUnicode): what a batch run writes
// to the terminal of a list line or a message shows the same signs (≤, γ, ⌀) as the page or box.
std::string symbolTextToUtf8(std::string_view bytes);

}  // namespace cp850
