// The layout records of a list file: their one-line syntax, written by the list-layout calls and
// read back by the list viewer.
//
//   @@ZAV YPOS <mode> <cm>                       ZAV_setYPositionCM
//   @@ZAV RESERVE <cm>                           ZAV_reserveSpaceCM
//   @@ZAV STOREY <slot>                          ZAV_storeYPosition (slot 0..9)
//   @@ZAV RESTOREY <slot>                        ZAV_restoreYPosition (slot 0..9)
//   @@ZAV MARGINS <flags> <left cm> <right cm>   ZAV_setMarginsCM
//   @@ZAV MARGINSCHAR <flags> <margin cm> <chars> <flag2> <chars2>   ZAV_setMarginsChar
//   @@ZAV RESETMAXMARGIN                         ZAV_resetMaxMargin
//   @@ZAV BOOKMARK <kind> <text>                 ZAV_setBookmark (text: the rest of the line)
//   @@ZAV FLAGS <flags>                          ZAV_setFlags
//   @@ZAV LAYOUT <layout>                        ZAV_setLayout
//
// A record line begins with "@@ZAV " at the first byte of the line; block directives begin with
// '#' and the text lines of blocks with a blank, so neither can be taken for the other.  Numbers
// are written in the C locale (point as decimal sign), integers in decimal.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zav {

enum class RecordKind {
    YPosition,
    ReserveSpace,
    StoreY,
    RestoreY,
    Margins,
    MarginsChar,
    ResetMaxMargin,
    Bookmark,
    Flags,
    Layout,
};

struct Record {
    RecordKind kind = RecordKind::Flags;
    int mode = 0;      // YPosition
    double cm = 0;     // YPosition, ReserveSpace; the margin of MarginsChar
    int slot = 0;      // StoreY, RestoreY
    int flags = 0;     // Margins, MarginsChar, Flags; the layout of Layout; the kind of Bookmark
    double left = 0;   // Margins
    double right = 0;  // Margins
    int chars = 0;     // MarginsChar
    int flag2 = 0;     // MarginsChar
    int chars2 = 0;    // MarginsChar
    std::string text;  // Bookmark
};

constexpr std::string_view kRecordPrefix = "@@ZAV ";

// True when the line (with or without its line end) is a layout record line.
bool isRecordLine(std::string_view line);
// The record of a line; nothing when the line is no record or a malformed one.
std::optional<Record> parseRecord(std::string_view line);
// The line of a record, without the line end.
std::string formatRecord(const Record& record);

}  // namespace zav
