// The list-layout library libbrovgrft: layout records written into a list file at the current
// place of the stream, the displayed length of list texts, the colours of the list table sheet
// and the tree-view images.
//
// Every record is one line of its own that begins with "@@ZAV " (syntax in docs/architecture.md
// and platform/zavrecord.h, which reads them back).  A record never begins with '#' (a block
// directive) or with a blank (a text line of a block).  All writes go through the fprintf entry of
// GSU_STDIO_FCT.  Result of each writer: 0 written, -1 on a write failure or a null file.
#pragma once

#include <cstdio>

int ZAV_setYPositionCM(std::FILE* list, int mode, double cm);
int ZAV_reserveSpaceCM(std::FILE* list, double cm);
// ZAV_storeYPosition and ZAV_restoreYPosition take slots 0..9; another slot writes nothing, -1.
int ZAV_storeYPosition(std::FILE* list, int slot);
int ZAV_restoreYPosition(std::FILE* list, int slot);
int ZAV_setMarginsCM(std::FILE* list, int flags, double leftCm, double rightCm);
int ZAV_setMarginsCM(std::FILE* list, double leftCm, double rightCm);  // flags 1
int ZAV_setMarginsChar(std::FILE* list, int flags, double marginCm, int chars, int flag2, int chars2);
int ZAV_resetMaxMargin(std::FILE* list);
// Bookmark of the viewer's contents tree; a line break in the text is written as a blank.
int ZAV_setBookmark(std::FILE* list, int kind, const char* text);
int ZAV_setFlags(std::FILE* list, int flags);
int ZAV_setLayout(std::FILE* list, int layout);

// Displayed length of a list text: escapes (the byte 0xCE and the letter after it) are not
// counted; an in-line drawing "\xCE{...}" counts as nothing.  Null text: 0.
int MT_String_Length(const char* text);

// Colours of the list table sheet.
struct ZAV_TABLE_COLOURS {
    int colour1;  // background of even rows
    int colour2;  // background of odd rows
    int colour3;  // text
    int colour4;  // grid lines
    int colour5;  // head row
};
// Fills the record with the colours in force; non-zero when it filled it.
int getZAVTableColours(ZAV_TABLE_COLOURS* colours);
void setZAVTableColours(const ZAV_TABLE_COLOURS* colours);

// A tree-view image: width × height pixels, each a colour index of the image's own palette
// (palette entry -1 = transparent), given as `planes` bit planes (MSB leftmost, rows of
// bytesPerRow bytes, plane 0 the lowest bit), or as one byte per pixel when planes is 8.
struct TREEVIEW_IMAGE {
    int width;
    int height;
    int planes;
    int bytesPerRow;
    const unsigned char* bits;
    const int* palette;  // 1 << planes entries (screen colour indices, -1 transparent); null: black
};
// Draws the image centred at (x, y); background colour ci fills the transparent pixels unless it
// is -1.
void Draw_TreeViewImage(const TREEVIEW_IMAGE* image, int x, int y, int ci);
