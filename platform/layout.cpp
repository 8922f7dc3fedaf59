// The list-layout calls: records written into the list stream, the displayed length of list texts,
// the table colours and the tree-view images.
#include <algorithm>

#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/layer.h"
#include "platform/zavrecord.h"

namespace {

// Writes one record as one line of the list stream. A null list gives -1, and a negative result of
// the table's fprintf also becomes -1. The text goes in as an argument of "%s", so a percent sign
// in a bookmark is not read as a format.
int write(std::FILE* list, const zav::Record& r) {
    if (!list) return -1;
    const std::string line = zav::formatRecord(r);
    return GSU_STDIO_FCT->fprintf(list, "%s\n", line.c_str()) < 0 ? -1 : 0;
}

zav::Record record(zav::RecordKind kind) {
    zav::Record r;
    r.kind = kind;
    return r;
}

struct Layout {
    // Set only by setZAVTableColours; while it is false, the getter works out the defaults again
    // on each call.
    bool coloursSet = false;
    ZAV_TABLE_COLOURS colours{};
};

Layout& L() {
    static Layout l;
    return l;
}

}  // namespace

namespace layer {
// Afterwards getZAVTableColours gives the default colours again until new ones are set.
void resetLayout() { L() = Layout{}; }
}  // namespace layer

int ZAV_setYPositionCM(std::FILE* list, int mode, double cm) {
    zav::Record r = record(zav::RecordKind::YPosition);
    r.mode = mode;
    r.cm = cm;
    return write(list, r);
}

int ZAV_reserveSpaceCM(std::FILE* list, double cm) {
    zav::Record r = record(zav::RecordKind::ReserveSpace);
    r.cm = cm;
    return write(list, r);
}

int ZAV_storeYPosition(std::FILE* list, int slot) {
    // A slot outside 0 to 9 writes nothing and returns the same -1 as a failed write.
    if (slot < 0 || slot > 9) return -1;
    zav::Record r = record(zav::RecordKind::StoreY);
    r.slot = slot;
    return write(list, r);
}

int ZAV_restoreYPosition(std::FILE* list, int slot) {
    if (slot < 0 || slot > 9) return -1;
    zav::Record r = record(zav::RecordKind::RestoreY);
    r.slot = slot;
    return write(list, r);
}

int ZAV_setMarginsCM(std::FILE* list, int flags, double leftCm, double rightCm) {
    zav::Record r = record(zav::RecordKind::Margins);
    r.flags = flags;
    r.left = leftCm;
    r.right = rightCm;
    return write(list, r);
}

int ZAV_setMarginsCM(std::FILE* list, double leftCm, double rightCm) {
    return ZAV_setMarginsCM(list, 1, leftCm, rightCm);
}

int ZAV_setMarginsChar(std::FILE* list, int flags, double marginCm, int chars, int flag2, int chars2) {
    zav::Record r = record(zav::RecordKind::MarginsChar);
    r.flags = flags;
    r.cm = marginCm;
    r.chars = chars;
    r.flag2 = flag2;
    r.chars2 = chars2;
    return write(list, r);
}

int ZAV_resetMaxMargin(std::FILE* list) { return write(list, record(zav::RecordKind::ResetMaxMargin)); }

int ZAV_setBookmark(std::FILE* list, int kind, const char* text) {
    zav::Record r = record(zav::RecordKind::Bookmark);
    r.flags = kind;
    // A std::string must not be built from a null pointer, so null is written as an empty text.
    r.text = text ? text : "";
    return write(list, r);
}

int ZAV_setFlags(std::FILE* list, int flags) {
    zav::Record r = record(zav::RecordKind::Flags);
    r.flags = flags;
    return write(list, r);
}

int ZAV_setLayout(std::FILE* list, int layout) {
    zav::Record r = record(zav::RecordKind::Layout);
    r.flags = layout;
    return write(list, r);
}

// Counts bytes, leaving out each 0xCE escape and the byte after it. The unsigned view is needed
// because a signed char would never compare equal to 0xCE.
int MT_String_Length(const char* text) {
    if (!text) return 0;
    int n = 0;
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(text); *p; ++p) {
        if (*p != 0xCE) {
            ++n;
            continue;
        }
        if (!p[1]) break;  // an escape byte at the very end shows nothing
        ++p;
        if (*p == '{') {  // in-line drawing up to the closing brace
            while (p[1] && p[1] != '}') ++p;
            // Steps onto the closing brace, which the outer loop then passes. With no brace, p
            // stays on the last byte, so the outer step lands on the terminator and not beyond it.
            if (p[1]) ++p;
        }
    }
    return n;
}

// Returns 1 when filled and 0 for null, unlike the record calls, where 0 is success.
int getZAVTableColours(ZAV_TABLE_COLOURS* colours) {
    if (!colours) return 0;
    Layout& l = L();
    if (!l.coloursSet) {
        const int light = Nearest_RGB_Color(240, 240, 240);
        l.colours = ZAV_TABLE_COLOURS{light, light, BLACK_CI, GREY_CI, BUTTON_CI};
    }
    *colours = l.colours;
    return 1;
}

void setZAVTableColours(const ZAV_TABLE_COLOURS* colours) {
    if (!colours) return;
    L().colours = *colours;
    L().coloursSet = true;
}

void Draw_TreeViewImage(const TREEVIEW_IMAGE* image, int x, int y, int ci) {
    if (!image || !image->bits || image->width <= 0 || image->height <= 0) return;
    layer::DrawGuard g(layer::drawLock());
    const int planes = image->planes <= 0 ? 1 : image->planes;
    // (x, y) is the image's centre: width 3 at x 100 covers 99 to 101, width 4 covers 98 to 101.
    const int x0 = x - image->width / 2, y0 = y - image->height / 2;
    // Without a given row length, eight planes take one byte per pixel; otherwise rows are bits
    // rounded up to whole bytes, so width 9 takes 2.
    const int bpr = image->bytesPerRow > 0 ? image->bytesPerRow : (planes == 8 ? image->width : (image->width + 7) / 8);
    for (int row = 0; row < image->height; ++row)
        for (int col = 0; col < image->width; ++col) {
            int value = 0;
            if (planes == 8) {
                value = image->bits[static_cast<std::size_t>(row) * bpr + col];
            } else {
                for (int p = 0; p < planes; ++p) {
                    // The planes lie one after another, each with height rows: with height 3 and
                    // one byte per row, row 2 of plane 1 starts at byte 5.
                    const std::size_t at = (static_cast<std::size_t>(p) * image->height + row) * bpr + col / 8;
                    // The leftmost pixel is the highest bit of its byte, and plane p supplies bit
                    // p of the value.
                    if ((image->bits[at] >> (7 - col % 8)) & 1) value |= 1 << p;
                }
            }
            // The value indexes the palette directly, so the palette needs an entry for every
            // value the planes can form: 2 for one plane, 256 for eight.
            int colour = image->palette ? image->palette[value] : (value ? BLACK_CI : -1);
            // Colour -1 marks a transparent pixel: it takes ci, or keeps the screen as it is when
            // ci is -1 too.
            if (colour == -1) {
                if (ci == -1) continue;
                colour = ci;
            }
            layer::plot(x0 + col, y0 + row, colour);
        }
}
