// Texts from outside the program (names read from a file or typed by the user) as the program
// keeps and writes them.
#pragma once

#include <string>
#include <string_view>

// A name of one line that cannot act as markup in any list: line breaks, tabs, NUL and the other
// control bytes become blanks (no part of the name can begin a line of a list and be read as a
// directive such as "#INCLUDE" or a record, and no NUL cuts it when it is saved), and the list
// escape byte 0xCE ("╬", which opens bold type, in-line drawings and the like) becomes "+", its
// plain look-alike.  Every other byte stays.
std::string FremdtextBereinigen(std::string_view text);
