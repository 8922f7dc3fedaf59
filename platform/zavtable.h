// The table sheet of a list: a "#SHOWTABLE" block read from an open list file and shown in a
// sheet of the layer (headless: recorded). One of the list-layout library's calls.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

// A table read from a list: captions, head lines, body lines (code page 850, escapes kept),
// column boundaries in characters.
struct ZAV_TABLE {
    std::vector<std::string> captions;
    std::vector<std::string> head;
    std::vector<std::string> rows;
    std::vector<double> bounds;
    bool titleLine = false;  // the first head line is a line of (spanning) column titles
};
using ZAV_TABLE_HANDLE = ZAV_TABLE*;

// The layout record of the table sheet: flags, position and size, centre, further fields.
struct ZAV_TABLE_LAYOUT {
    int flags = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int cx = 0, cy = 0;
    int reserved[4] = {0, 0, 0, 0};
};

#include <functional>

// Reads the body of a "#SHOWTABLE" block (the lines after the directive) up to "#END_OF_TEXT"
// from a line source (false at the end of the input). The list renderer and the table sheet both
// read tables with it. Returns false when the block ends without "#END_OF_TEXT"; a head that does
// not read is noted in *damage (when given).
bool zavReadTableBody(const std::function<bool(std::string&)>& nextLine, ZAV_TABLE& table,
                      std::string* damage = nullptr);

// Reads the "#SHOWTABLE" block at (or after blank lines at) the file's position up to its
// "#END_OF_TEXT"; null when none follows.
ZAV_TABLE_HANDLE readZAVTableFromFILE(std::FILE* file);
// Shows the table in a modal sheet titled `title`; returns when the sheet is closed (a batch run
// closes it at once and records it; in the window its lines stand in a message box with the
// title, which the user closes).  Always 0.
int ZAVTablePropSheet(const char* title, int flags, ZAV_TABLE_HANDLE table, ZAV_TABLE_LAYOUT* layout);
void deleteZAVTable(ZAV_TABLE_HANDLE table);

// The table sheets shown so far (tests): the title and the table's lines as plain text.
struct ZAV_TABLE_SHEET_CALL {
    std::string title;
    std::vector<std::string> lines;
};
const std::vector<ZAV_TABLE_SHEET_CALL>& zavTableSheetCalls();
void resetZavTableSheetCalls();
