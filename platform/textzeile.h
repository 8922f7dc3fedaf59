// Reading a text file line by line: the one line reader of the list and annex files.
#pragma once

#include <cstdio>
#include <string>

// Reads the next line of f into zeile, without its line end: a line ends at '\n', and a '\r'
// right before it (a file written with CR LF line ends) is no part of the line. The last line
// of a file needs no line end. Returns false only at the end of the file, when nothing was read;
// every other byte (a NUL among them) is kept as it is.
bool LiesTextzeile(std::FILE* f, std::string& zeile);
