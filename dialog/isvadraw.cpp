// Drawing of a scrollable view area and its items.
#include <algorithm>
#include <cstring>

#include "dialog/isva.h"
#include "dialog/isva_intern.h"

namespace sva {

// Paints a scrollable view area: SVA_DrawArea fills the background and then walks the area's
// linked list, so an item further down the list paints over earlier ones. A View built from the
// view's edges and scroll position turns content coordinates into screen coordinates, and drawItem
// switches on the item's kind to pick the drawing calls. The grey, black and white used for frames
// and fills live in the shared State and have to be looked up before any item is drawn. Foreground
// colour, viewport and buffering are put back at the end, so the caller's drawing state survives a
// redraw.
const unsigned char kCheckSet[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x58, 0xC0, 0xD8, 0xD1, 0xD8, 0xDB,
                                     0x98, 0xDF, 0x18, 0xCE, 0x18, 0xC4, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char kCheckNotSet[26] = {0xFF, 0xF8, 0xFF, 0xF8, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0,
                                        0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xC0, 0x18, 0xFF, 0xF8, 0xFF, 0xF8};
const unsigned char kRadioSet[24] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC6, 0x30, 0xCF, 0x30,
                                     0xCF, 0x30, 0xC6, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char kRadioNotSet[24] = {0x0F, 0x00, 0x3F, 0xC0, 0x70, 0xE0, 0x60, 0x60, 0xC0, 0x30, 0xC0, 0x30,
                                        0xC0, 0x30, 0xC0, 0x30, 0x60, 0x60, 0x70, 0xE0, 0x3F, 0xC0, 0x0F, 0x00};
const unsigned char kArrow[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F,
                                  0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kOpenDot[26] = {0x00, 0x00, 0x1F, 0x00, 0x3F, 0x80, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F, 0xC0, 0x7F,
                                    0xC0, 0x7F, 0xC0, 0x3F, 0x80, 0x1F, 0x00, 0x00, 0x00, 0xFF, 0xF8, 0x80, 0x08};
const unsigned char kScrollUp[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x82, 0x08, 0x87, 0x08, 0x8F,
                                     0x88, 0x9F, 0xC8, 0xBF, 0xE8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};
const unsigned char kScrollDown[26] = {0xFF, 0xF8, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0x80, 0x08, 0xBF, 0xE8, 0x9F,
                                       0xC8, 0x8F, 0x88, 0x87, 0x08, 0x82, 0x08, 0x80, 0x08, 0x80, 0x08, 0xFF, 0xF8};

// The tables hold two bytes per row, so 26 bytes give 13 rows and 24 bytes give 12. The box passed
// in counts both end pixels and must match: ys - 10 to ys + 2 is 13 rows.
void mask(int x1, int y1, int x2, int y2, const unsigned char* bits) { pxMask(x1, y1, x2, y2, bits, 2); }

// The pattern is set again before each side, and the closing pxSLn(0) keeps it from carrying over
// into lines drawn later.
void dashedFrame(int x1, int y1, int x2, int y2, int colour) {
    pxFgc(colour);
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y1, x2, y1);
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y2, x2, y2);
    pxSULn(0xaaaaaaaau);
    pxLine(x1, y1, x1, y2);
    pxSULn(0xaaaaaaaau);
    pxLine(x2, y1, x2, y2);
    pxSLn(0);
}

// The lookup runs once and the indices are then reused for as long as drawColours stays set. A
// palette change after that would not be noticed here.
void lookUpDrawColours() {
    State& s = st();
    if (s.drawColours) return;
    s.grey = Nearest_Color_Index(190, 190, 190);
    s.black = Nearest_Color_Index(0, 0, 0);
    s.white = Nearest_Color_Index(255, 255, 255);
    s.drawColours = true;
}

}  // namespace sva

namespace {

// Maps content coordinates to the screen. With left = 100 and sx = 50, content x 40 lands on
// screen x 90, ten pixels outside the left edge.
struct View {
    int left, top, right, bottom, sx, sy;
    int xs(int x) const { return left - sx + x; }
    int ys(int y) const { return top - sy + y; }
    // The corners may come in either order, hence the min and max. A box that merely touches an
    // edge still counts as visible, because the comparisons are strict.
    bool boxOutside(int x1, int y1, int x2, int y2) const {
        const int a = xs(std::min(x1, x2)), b = xs(std::max(x1, x2));
        const int c = ys(std::min(y1, y2)), d = ys(std::max(y1, y2));
        return b < left || a > right || d < top || c > bottom;
    }
};

// Ties the Pop_RFont and Push_RFont calls to a scope, so the pair stays balanced even where a case
// returns early.
struct Font {
    explicit Font(int f) { Pop_RFont(f); }
    ~Font() { Push_RFont(); }
};

void text(int x, int y, const std::string& t, int colour, int style) {
    pxFgc(colour);
    pxText(x, y, t.c_str());
    // Style 1 thickens the text by drawing it a second time one pixel to the right; other values
    // leave a single pass.
    if (style == 1) pxText(x + 1, y, t.c_str());
}

void rgbOf(int ci, int* r, int* g, int* b) { pxQCR(ci, r, g, b); }

// Draws the box shared by number and text fields. The width is measured from the value before
// text2 can replace it, so a disabled field keeps the size its value gives it, however long text2
// is.
void editBox(const View& v, const SVA_Item* it, std::string shown, int xs, int ys) {
    const sva::State& s = sva::st();
    // A null state pointer means the item is permanently enabled.
    const bool active = !it->state || *it->state != 0;
    const int w = sva::even(sva::widthIn(shown, it->font));
    if (active) {
        pxFgc(s.white);
        pxRect(xs - 6, ys - 13, xs + w + 6, ys + 5);
    }
    {
        Font f(it->font);
        if (!active && it->hasText2) {
            shown = it->text2;
            // Has to come after f, whose constructor selects the item's own font.
            Set_RFont(4096);
        }
        text(xs, ys, shown, it->colour, it->x2);
    }
    // Drawn after the fill, since the two share their top and bottom rows and the white would
    // otherwise cover those dashes.
    sva::dashedFrame(xs - 7, ys - 13, xs + w + 7, ys + 5, active ? s.black : s.grey);
    (void)v;
}

// The meaning of x2, y2 and aux depends on the kind: x2 is a right edge for lines and rectangles,
// a style for captions and a picture width for SVA_TEXTLIST. Check the case before reusing a
// field.
void drawItem(const View& v, const Scrollable_View_Area* a, const SVA_Item* it) {
    const sva::State& s = sva::st();
    const int xs = v.xs(it->x1), ys = v.ys(it->y1);
    const bool active = !it->state || *it->state != 0;
    switch (it->kind) {
    case SVA_TEXT: {
        // The text is dropped as soon as its y1 scrolls above the top edge, but the bottom has 12
        // pixels of slack because the letters rise above ys and can still show.
        if (it->y1 < v.sy || ys > v.bottom + 12 || xs > v.right) return;
        Font f(it->font);
        if (it->x2 == 2 || it->x2 == 3) {
            // Styles 2 and 3 add a shadow mixed from text and background colour, 35 to 65 or about
            // 10 to 90. Black text on a background channel of 190 gives 0.65 * 190 = 123.5, cut to
            // 123 for style 2.
            const double k = it->x2 == 2 ? 0.35 : 0.09999999999999998;
            const double kb = it->x2 == 2 ? 0.65 : 0.9;
            int r1, g1, b1, r2, g2, b2;
            rgbOf(it->colour, &r1, &g1, &b1);
            rgbOf(a->backColor, &r2, &g2, &b2);
            const int shadow = Nearest_RGB_Color(static_cast<int>(k * r1 + kb * r2), static_cast<int>(k * g1 + kb * g2),
                                                 static_cast<int>(k * b1 + kb * b2));
            // The shadow goes first so that the real text, one pixel to the left, covers it where
            // they overlap.
            text(xs + 1, ys, it->text, shadow, 0);
            text(xs, ys, it->text, it->colour, 0);
        } else {
            text(xs, ys, it->text, it->colour, it->x2);
        }
        return;
    }
    case SVA_LINE:
        if (v.boxOutside(it->x1, it->y1, it->x2, it->y2)) return;
        pxFgc(it->colour);
        pxLine(xs, ys, v.xs(it->x2), v.ys(it->y2));
        return;
    case SVA_PICTURE: {
        int r, g, b;
        rgbOf(it->colour, &r, &g, &b);
        // A non-zero aux pins the picture to the view, ignoring the scroll position. With left =
        // 10, x1 = 20 and sx = 50 it starts at 30 instead of -20.
        if (it->aux)
            pxDrawTransparentDIB(it->text.c_str(), v.left + it->x1, v.top + it->y1, v.left + it->x2, v.top + it->y2,
                                 201, -1, r, g, b);
        else
            pxDrawTransparentDIB(it->text.c_str(), xs, ys, v.xs(it->x2), v.ys(it->y2), 201, -1, r, g, b);
        return;
    }
    case SVA_CUSTOM:
        // The callback receives screen coordinates and is called even when the item is scrolled
        // out of view, so it must cope with a box outside the edges.
        if (it->draw) it->draw(xs, ys, v.xs(it->x2), v.ys(it->y2), it->data);
        return;
    case SVA_RASTER:
        if (!it->raster || v.boxOutside(it->x1, it->y1, it->x2, it->y2)) return;
        pxFgc(it->colour);
        pxMask(xs, ys, v.xs(it->x2), v.ys(it->y2), it->raster->bits, it->raster->bytesPerRow);
        return;
    case SVA_TEXTROT: {
        Font f(it->font);
        pxFgc(it->colour);
        const int n = static_cast<int>(it->text.size());
        pxBTxt(xs, ys, xs, ys, it->text.c_str(), n, it->y2);
        if (it->x2 == 1) {
            // The second pass is shifted by one pixel according to the direction in y2: 256 moves
            // it up, 1024 down, 512 left and 0 right. For other directions both offsets are 0 and
            // the text is simply drawn twice in place.
            const int dx = it->y2 == 0 ? 1 : it->y2 == 512 ? -1 : 0;
            const int dy = it->y2 == 256 ? -1 : it->y2 == 1024 ? 1 : 0;
            pxBTxt(xs + dx, ys + dy, xs + dx, ys + dy, it->text.c_str(), n, it->y2);
        }
        return;
    }
    case SVA_CHECKBOX:
    case SVA_RADIO: {
        const int colour = active ? it->colour : s.grey;
        if (!it->text.empty()) {
            Font f(it->font);
            text(xs, ys, it->text, colour, it->x2);
        }
        // A check box is set by any non-zero value, a radio button only by its own number. If
        // three buttons share a value of 2 and have aux 1, 2 and 3, the second shows as set. A
        // null value pointer reads as not set.
        const bool set = it->value && (it->kind == SVA_CHECKBOX ? *it->value != 0 : *it->value == it->aux);
        const TREEVIEW_IMAGE* image = set ? it->imageSet : it->imageNotSet;
        if (image) {
            Draw_TreeViewImage(image, xs - 13, ys - 3, it->colour);
        } else {
            pxFgc(colour);
            if (it->kind == SVA_CHECKBOX)
                sva::mask(xs - 20, ys - 10, xs - 8, ys + 2, set ? sva::kCheckSet : sva::kCheckNotSet);
            else
                sva::mask(xs - 20, ys - 10, xs - 9, ys + 1, set ? sva::kRadioSet : sva::kRadioNotSet);
        }
        return;
    }
    case SVA_LINK: {
        Font f(it->font);
        // The link is highlighted while the shared target holds its word; the rectangle is filled
        // before the text so that it stays behind it.
        if (it->target && *it->target == it->word) {
            const int w = sva::widthIn(it->text, it->font);
            pxFgc(it->aux2);
            pxRect(xs - 2, ys - 10, xs + w + 4, ys + 2);
        }
        text(xs, ys, it->text, it->colour, it->x2);
        return;
    }
    case SVA_FLOAT:
        editBox(v, it, sva::printValue(it->text, it->dvalue ? *it->dvalue : 0.0, it->aux), xs, ys);
        return;
    case SVA_RECT:
        if (v.boxOutside(it->x1, it->y1, it->x2, it->y2)) return;
        pxFgc(it->colour);
        pxRect(xs, ys, v.xs(it->x2), v.ys(it->y2));
        return;
    case SVA_IMAGE:
        if (!it->imageSet || v.boxOutside(it->x1, it->y1, it->x2, it->y2)) return;
        // The image call gets the midpoint of the item's box, not its corner.
        Draw_TreeViewImage(it->imageSet, v.xs((it->x1 + it->x2) / 2), v.ys((it->y1 + it->y2) / 2), it->colour);
        return;
    case SVA_TEXTFIELD: {
        // aux bounds the read, so the buffer needs no terminator within that length, and y2 then
        // limits what is shown. With aux = 16 and y2 = 5, "abcdefgh" appears as "abcde". The max
        // with 0 stops a negative limit from turning into a huge size_t.
        const size_t n = strnlen(it->buffer, static_cast<size_t>(std::max(it->aux, 0)));
        editBox(v, it, std::string(it->buffer, std::min(n, static_cast<size_t>(std::max(it->y2, 0)))), xs, ys);
        return;
    }
    case SVA_STRLST: {
        const int sel = it->value ? *it->value : 0;
        // A selection outside the list shows an empty box in the item's colour; a valid one brings
        // its own text and colour. A null value pointer selects entry 0.
        const bool has = sel >= 0 && sel < static_cast<int>(it->entries.size());
        const std::string t = has ? it->entries[static_cast<size_t>(sel)].second : std::string();
        const int colour = has ? it->entries[static_cast<size_t>(sel)].first : it->colour;
        const int w = sva::even(it->aux);
        if (active) {
            pxFgc(s.white);
            pxRect(xs - 6, ys - 13, xs + w + 24, ys + 5);
        }
        {
            Font f(it->font);
            // Narrows the viewport so a long entry cannot run into the arrow: with xs = 50 and w =
            // 80 the text is cut at 136 and the arrow starts at 140. The full view must be
            // restored before the frame and arrow, which lie further right.
            if (xs + w + 6 < v.right) pxView(v.left, v.top, xs + w + 6, v.bottom);
            text(xs, ys, t, colour, it->x2);
            pxView(v.left, v.top, v.right, v.bottom);
        }
        sva::dashedFrame(xs - 7, ys - 13, xs + w + 25, ys + 5, active ? s.black : s.grey);
        sva::mask(xs + w + 10, ys - 10, xs + w + 22, ys + 2, sva::kArrow);
        return;
    }
    case SVA_TEXTLIST: {
        // Here x2 and y2 are the size of one entry's picture, not a second corner, so the outside
        // test works from the derived box size.
        const int pw = it->x2, ph = it->y2;
        const int bw = sva::even(pw + 20), bh = sva::even(ph + 5);
        if (v.boxOutside(it->x1, it->y1, it->x1 + bw, it->y1 + bh)) return;
        if (active) {
            pxFgc(s.white);
            pxRect(xs, ys, xs + bw, ys + bh);
        }
        sva::dashedFrame(xs, ys, xs + bw, ys + bh, active ? s.black : s.grey);
        sva::mask(xs + bw - 15, ys + 3, xs + bw - 3, ys + 15, sva::kArrow);
        const int sel = it->value ? *it->value : 0;
        // The bitmap stacks the entries downwards, with the enabled pictures on the left and the
        // disabled ones beside them. For pw = 60, ph = 20 and entry 3, a disabled list reads from
        // (60, 60).
        const int sx = active ? 0 : pw;
        pxDrawPartialTransparentDIB(it->text.c_str(), sx, ph * sel, sx + pw, ph * sel + ph, xs + 3, ys + 3, xs + pw + 2,
                                    ys + ph + 2, 201, -1, 255, 255, 255);
        return;
    }
    case SVA_BUTTON: {
        const int w = it->x2 - it->x1, h = it->y2 - it->y1;
        // The halves lie the other way round from SVA_TEXTLIST: the enabled button is on the
        // right. aux is the button's top row in the bitmap, so w = 80, h = 22 and aux = 44 read
        // (80, 44) to (159, 65) when enabled.
        const int sx = active ? w : 0;
        int r, g, b;
        rgbOf(it->aux2, &r, &g, &b);
        pxDrawPartialTransparentDIB(it->text.c_str(), sx, it->aux, sx + w - 1, it->aux + h - 1, xs, ys,
                                    v.xs(it->x2) - 1, v.ys(it->y2) - 1, 201, -1, r, g, b);
        return;
    }
    default:
        return;  // markers and click areas draw nothing
    }
}

}  // namespace

void SVA_DrawArea(int, int scrollX, int scrollY, int left, int top, int right, int bottom, void* rec) {
    const Scrollable_View_Area* a = static_cast<const Scrollable_View_Area*>(rec);
    if (!a || a->active != 1) return;
    sva::lookUpDrawColours();
    // Colour and viewport are read before the first call that changes them, for the restore at the
    // end.
    const int fg = pxQFgc();
    int vp[4];
    pxQVwp(&vp[0], &vp[1], &vp[2], &vp[3]);
    // The frame around the view is the library's own (its frame flag, SVA_SetFrame).
    pxView(left, top, right, bottom);
    const int token = pxBuff(-1);
    pxFgc(a->backColor);
    pxRect(left, top, right, bottom);
    const View v{left, top, right, bottom, scrollX, scrollY};
    int k = 0;
    for (const SVA_Item* it = a->first; it; it = it->next) {
        drawItem(v, a, it);
        // The keyboard's focus: a dotted frame around the box or button and its caption (a field
        // shows it by its edit).
        if (SVA_TakesFocus(it) && k++ == a->keyFocus && (it->kind == SVA_CHECKBOX || it->kind == SVA_RADIO)) {
            const int xs = v.xs(it->x1), ys = v.ys(it->y1);
            int w = sva::widthIn(it->text, it->font);
            // Without a caption the right edge becomes xs - 6, two pixels beyond the check box
            // mask that ends at xs - 8, which matches the two-pixel gap on the left.
            if (w == 0) w = -9;
            sva::dashedFrame(xs - 22, ys - 12, xs + w + 3, ys + 4, sva::st().black);
        }
    }
    pxBuff(token);
    pxFgc(fg);
    pxView(vp[0], vp[1], vp[2], vp[3]);
}
