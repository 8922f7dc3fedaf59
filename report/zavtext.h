// Texts as they go into a list file: one line each, numbers without a negative zero, and the
// inclusion of side lists by their file name.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

// A name or other text of one line as it is written into a list: its line breaks become blanks,
// so that no part of it can stand at the start of a line of the list and be read as a directive
// or a record. The table cells and the drawing texts of the writers go through it.
std::string ZavEinzeilig(std::string_view text);
// A text from outside (a name read from a file or typed) as it goes into a drawing text "«...»"
// of a list: on one line, without list escapes (FremdtextBereinigen), and with no "»" that would
// end the drawing text early (it becomes ">").
std::string ZavZeichnungsText(std::string_view text);
// The text with every number that shows as zero written without a minus sign ("-0.00" becomes
// "0.00"; "-0.5", "x-0", "-0.00e+05" stay). The paragraph writer writes every text through it, so
// that no list shows a negative zero.
std::string ZavOhneNegativeNull(std::string_view text);
// Includes the list file `pfad` (a side list written beside the list) by its file name: 0, or -1
// when nothing could be written (no list, a name with a line break, a write failure).
int ZavListeEinbinden(std::FILE* liste, const char* pfad);
