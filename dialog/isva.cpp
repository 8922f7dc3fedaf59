// Scrollable view areas: the items of each pane, their drawing and scrolling, and the clicks,
// edits, drop-down lists and mouse-over tips that change the values they are bound to.
#include "dialog/isva.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "dialog/ienv.h"
#include "dialog/isva_intern.h"
#include "platform/modulereset.h"

namespace sva {

// Constructed on first use, and the one place where the state of this module lives; the functions
// here reach it through this call.
State& st() {
    static State s;
    return s;
}

// Turns an index into its slot, or null if the index is out of range or the slot is free, which a
// negative library number marks. Most functions below start here, so a bad index makes them do
// nothing.
Scrollable_View_Area* area(int index) {
    if (index < 0 || index >= kSvaMaxAreas) return nullptr;
    Scrollable_View_Area* a = &st().areas[index];
    return a->area < 0 ? nullptr : a;
}

void sheetOrigin(int* x, int* y) {
    // The library keeps the elements of a sheet relative to the sheet's corner, which already
    // holds every drag of the sheet.
    int x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(x, y, &x2, &y2);
}

int widthIn(const char* text, int font) { return text ? Env_TextWidthFont(text, font) : 0; }

// Prints twice, first to learn the length and then into a string with one extra place for the
// terminator. The format must take exactly one double. A limit n of 0 or more cuts the end off:
// 123.5 with "%.2f" and n = 4 gives "123.".
std::string printValue(const std::string& format, double value, int n) {
    const char* f = format.c_str();
    const int len = std::snprintf(nullptr, 0, f, value);
    std::string out;
    if (len > 0) {
        out.resize(static_cast<size_t>(len) + 1);
        std::snprintf(out.data(), out.size(), f, value);
        out.resize(static_cast<size_t>(len));
    }
    if (n >= 0 && static_cast<int>(out.size()) > n) out.resize(static_cast<size_t>(n));
    return out;
}

void screenView(const Scrollable_View_Area* a, int* left, int* top, int* right, int* bottom) {
    int ox = 0, oy = 0;
    sheetOrigin(&ox, &oy);
    *left = ox + a->x1;
    *top = oy + a->y1;
    *right = ox + a->x2;
    *bottom = oy + a->y2;
}

void redraw(Scrollable_View_Area* a) {
    int sx = 0, sy = 0, l, t, r, b;
    // The position comes from the library and not from the record, whose copy can be older than
    // the last scrolling.
    Inquire_Scrollable_Area_PS(a->area, &sx, &sy);
    screenView(a, &l, &t, &r, &b);
    // The caller's view is saved and put back, so that drawing the pane cannot leave a different
    // one behind.
    int v[4];
    pxQVwp(&v[0], &v[1], &v[2], &v[3]);
    SVA_DrawArea(a->area, sx, sy, l, t, r, b, a);
    pxView(v[0], v[1], v[2], v[3]);
}

// A slider is on only if the content is larger than the view: with a view of 200 a content of 200
// gives -1 and one of 201 gives 1. A slider number of 0 means that there is none.
void sliderActivity(const Scrollable_View_Area* a) {
    if (a->vSlider) Change_Activity_PS(a->vSlider, a->height > a->y2 - a->y1 ? 1 : -1);
    if (a->hSlider) Change_Activity_PS(a->hSlider, a->width > a->x2 - a->x1 ? 1 : -1);
}

}  // namespace sva

using sva::area;
using sva::st;

namespace {

int defaultBack() {
    sva::State& s = st();
    // The colour is looked up once and kept in the state, so SVA_ResetState also makes the next
    // call look it up again.
    if (!s.backLooked) {
        s.defaultBack = Nearest_Color_Index(255, 251, 240);
        s.backLooked = true;
    }
    return s.defaultBack;
}

// The content size only grows as items are added; SVA_Clear sets it back to zero.
void grow(Scrollable_View_Area* a, int w, int h) {
    a->width = std::max(a->width, w);
    a->height = std::max(a->height, h);
}

SVA_Item* add(int index, int kind) {
    Scrollable_View_Area* a = area(index);
    if (!a) return nullptr;
    SVA_Item* it = SVA_NewItem(a);
    it->kind = kind;
    return it;
}

// Looks at the newest item only and gives null if its kind is not in the list. The setters built
// on it must therefore follow directly after the adder they refine.
SVA_Item* lastOf(int index, std::initializer_list<int> kinds) {
    Scrollable_View_Area* a = area(index);
    if (!a || !a->last) return nullptr;
    for (int k : kinds)
        if (a->last->kind == k) return a->last;
    return nullptr;
}

// Deletes from the given item to the end of the list. The pointers to the freed part stay as they
// were, so the caller must reset first, last or the next of the item before.
void freeList(SVA_Item* it) {
    while (it) {
        SVA_Item* next = it->next;
        delete it;
        it = next;
    }
}

// Font flags of the adders that know only the bold bit.
void boldOnly(SVA_Item* it, int font) {
    // x2 carries the bold mark, as a text item has no second corner. All three style bits leave
    // the font number: 4096 | 0x10000 becomes x2 = 1 and font 4096.
    it->x2 = (font & 0x10000) ? 1 : 0;
    it->font = font & ~0x70000;
}

// Makes the pane known to the library and adds its sliders. The record itself goes along as user
// data, so the slot must stay at its address, which the fixed array in the state provides.
void makeLibraryArea(int index, Scrollable_View_Area* a, int x1, int y1, int x2, int y2, int h, int v) {
    a->x1 = x1;
    a->y1 = y1;
    // Each slider takes 17 pixels from the view: with a vertical one a right edge of 300 becomes
    // 283. The stored corners are those of the view without the sliders.
    a->x2 = v ? x2 - 17 : x2;
    a->y2 = h ? y2 - 17 : y2;
    a->active = 1;
    a->vSlider = a->hSlider = 0;
    a->area = Add_Scrollable_Area_to_PS(x1, y1, a->x2, a->y2, 1, 0, 10, 10, SVA_DrawArea, a, 1);
    if (a->area > 0)
        Set_Keyboard_Function_of_Scrollable_Area_PS(
            a->area,
            [](int, int what, void* rec) {
                auto* r = static_cast<Scrollable_View_Area*>(rec);
                // The library hands back the record, but SVA_Keyboard wants an index, so the slot
                // is found by comparing addresses.
                for (int k = 0; k < kSvaMaxAreas; ++k)
                    if (&st().areas[k] == r) return SVA_Keyboard(k, what);
                return 0;
            },
            a);
    // The substitute number differs per slot and from kSvaReserved, so SVA_CreateReserved does not
    // take the slot for a reserved one. It is set after the keyboard function, which only a real
    // area gets.
    if (a->area <= 0) a->area = kSvaReserved + 1 + index;  // no sheet: the slot is kept in use
    if (v) {
        a->vSlider = Add_VSlider_to_Scrollable_Area(a->area, 5, 10, -1, 0);
        Set_VSlider_Speed(a->vSlider, 0.1, 0, 0);
    }
    if (h) {
        a->hSlider = Add_HSlider_to_Scrollable_Area(a->area, 5, 10, -1, 0);
        Set_HSlider_Speed(a->hSlider, 0.1, 0, 0);
    }
}

int firstFree() {
    for (int i = 0; i < kSvaMaxAreas; ++i)
        if (st().areas[i].area < 0) return i;
    std::printf("maximale Anzahl Scrollable_View_Areas erreicht\n");
    std::fflush(stdout);
    return -1;
}

}  // namespace

// ---- creation and lifetime

int SVA_Create(int x1, int y1, int x2, int y2, int hSlider, int vSlider) {
    const int i = firstFree();
    if (i < 0) return -1;
    Scrollable_View_Area* a = &st().areas[i];
    *a = Scrollable_View_Area();
    // The slot now holds a fresh record. Overwriting it loses no items, because SVA_Delete and
    // SVA_DeleteAll empty the list before they mark a slot as free.
    a->backColor = defaultBack();
    a->frame = 1;
    makeLibraryArea(i, a, x1, y1, x2, y2, hSlider, vSlider);
    return i;
}

// Claims an index before the pane has a place on a sheet. Items can already be added to it, and
// SVA_CreateReserved later supplies the library area without touching them.
int SVA_Reserve() {
    const int i = firstFree();
    if (i < 0) return -1;
    Scrollable_View_Area* a = &st().areas[i];
    *a = Scrollable_View_Area();
    a->backColor = defaultBack();
    a->area = kSvaReserved;
    a->active = 0;
    return i;
}

void SVA_CreateReserved(int index, int x1, int y1, int x2, int y2, int hSlider, int vSlider) {
    Scrollable_View_Area* a = area(index);
    // Only a slot that is still reserved is accepted, so a second call for the same index does
    // nothing.
    if (!a || a->area != kSvaReserved) return;
    makeLibraryArea(index, a, x1, y1, x2, y2, hSlider, vSlider);
}

const Scrollable_View_Area* SVA_GetArea(int index) { return area(index); }

void SVA_SetFieldLabel(int index, const char* label, const char* row) {
    Scrollable_View_Area* a = area(index);
    SVA_Item* feld = nullptr;
    // Searches the whole list and keeps the last number or text field, so other items may have
    // been added after the field, unlike with the setters that use lastOf.
    for (SVA_Item* it = a ? a->first : nullptr; it; it = it->next)
        if (it->kind == SVA_FLOAT || it->kind == SVA_TEXTFIELD) feld = it;
    if (!feld) return;
    feld->label = label ? label : "";
    feld->labelRow = row ? row : "";
}

// Appends in the order of the calls. The list owns the item; it is deleted by SVA_Clear,
// SVA_CutToMark or SVA_ResetState.
SVA_Item* SVA_NewItem(Scrollable_View_Area* a) {
    if (!a) return nullptr;
    SVA_Item* it = new SVA_Item();
    if (a->last)
        a->last->next = it;
    else
        a->first = it;
    a->last = it;
    return it;
}

void SVA_Clear(int index) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    // The scroll position is saved before the content goes, so that SVA_Refresh can restore it
    // once the pane is filled again. A reserved slot has no library area to ask and is not active,
    // so it is skipped.
    if (a->active == 1) Inquire_Scrollable_Area_PS(a->area, &a->scrollX, &a->scrollY);
    freeList(a->first);
    a->first = a->last = nullptr;
    a->width = a->height = 0;
}

void SVA_Delete(int index) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    // The items must go first: once the slot is marked free, area() no longer finds it and
    // SVA_Clear would do nothing.
    SVA_Clear(index);
    a->area = kSvaFree;
}

void SVA_DeleteAll() {
    for (int i = 0; i < kSvaMaxAreas; ++i) {
        SVA_Clear(i);
        st().areas[i].area = kSvaFree;
    }
}

void SVA_ResetState() {
    // Goes over all slots directly, also the free ones. The lists must be freed before the state
    // is replaced, because the new state no longer knows their pointers.
    for (Scrollable_View_Area& a : st().areas) freeList(a.first);
    st() = sva::State();
}

void SVA_Refresh(int index) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    // The new content size goes in before the position, so the position is set against the right
    // range. It is then read back, and the record holds what the library really took.
    Resize_Origin_of_Scrollable_Area_PS(a->area, a->width, a->height);
    Set_Scrollable_Area_PS(a->area, a->scrollX, a->scrollY);
    Inquire_Scrollable_Area_PS(a->area, &a->scrollX, &a->scrollY);
    sva::sliderActivity(a);
    Change_Activity_PS(a->area, 1);
    Refresh_Scrollable_Area_PS(a->area);
}

void SVA_Reshape(int index, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    int ox = 0, oy = 0;
    sva::sheetOrigin(&ox, &oy);
    // The corners arrive in screen coordinates and are stored relative to the sheet: with the
    // sheet at x = 100 an edge at 150 becomes 50. No room is taken off for sliders here.
    Reshape_Scrollable_Area_PS(a->area, x1 - ox, y1 - oy, x2 - ox, y2 - oy, 5, 10, 5, 10);
    a->x1 = x1 - ox;
    a->y1 = y1 - oy;
    a->x2 = x2 - ox;
    a->y2 = y2 - oy;
}

void SVA_SetActive(int index, int flag) {
    Scrollable_View_Area* a = area(index);
    if (!a || a->active == flag) return;
    a->active = flag;
    if (a->vSlider) Change_Activity_PS(a->vSlider, flag);
    if (a->hSlider) Change_Activity_PS(a->hSlider, flag);
    Change_Activity_PS(a->area, flag);
}

void SVA_SetBackColor(int index, int colour) {
    if (Scrollable_View_Area* a = area(index)) a->backColor = colour;
}

int SVA_GetBackColor(int index) {
    const Scrollable_View_Area* a = area(index);
    return a ? a->backColor : -1;
}

void SVA_SetFrame(int index, int flag) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    a->frame = flag;
    Set_Scrollable_Area_PS_Frameflag(a->area, flag);
}

void SVA_SetStopOnKey(int index, int flag) {
    if (Scrollable_View_Area* a = area(index)) a->stopOnKey = flag;
}

void SVA_SetHoverRect(int index, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    a->hx1 = x1;
    a->hy1 = y1;
    a->hx2 = x2;
    a->hy2 = y2;
    a->hover = 1;
}

// ---- adders

void SVA_AddText(int index, int x, int y, const char* text, int font, int colour, int align) {
    SVA_Item* it = add(index, SVA_TEXT);
    if (!it) return;
    int style = 0;
    // The bits are tested in rising priority, as each hit overwrites the one before: 0x20000 wins
    // over 0x40000, and that over 0x10000.
    if (font & 0x10000) style = 1;
    if (font & 0x40000) style = 3;
    if (font & 0x20000) style = 2;
    it->font = font & ~0x70000;
    it->x2 = style;
    it->text = text ? text : "";
    it->colour = colour;
    const int w = sva::widthIn(it->text, it->font);
    // With align 1 the given x is the right edge: a text 40 pixels wide at x = 100 starts at 60.
    if (align == 1) x -= w;
    it->x1 = x;
    it->y1 = y;
    grow(area(index), x + w + 10, y + 10);
}

void SVA_AddTextRotated(int index, int x, int y, const char* text, int font, int colour, int angle) {
    SVA_Item* it = add(index, SVA_TEXTROT);
    if (!it) return;
    boldOnly(it, font);
    it->text = text ? text : "";
    it->colour = colour;
    it->x1 = x;
    it->y1 = y;
    it->y2 = angle == 90 ? 256 : angle == 180 ? 512 : angle == 270 ? 1024 : 0;
    const int w = sva::widthIn(it->text, it->font);
    // Only text running right or down enlarges the content by its length. For w = 80 at (20, 30)
    // angle 0 asks for 110 by 40 and angle 270 for 30 by 120; at 90 and 180 the start point plus
    // the margin is enough.
    grow(area(index), it->y2 == 0 ? x + w + 10 : x + 10, it->y2 == 1024 ? y + w + 10 : y + 10);
}

namespace {
// The corners may come in either order, since the larger one decides the size, and they are stored
// as given. The item is returned so that the caller can fill in what its kind needs beyond the
// box.
SVA_Item* addBox(int index, int kind, int x1, int y1, int x2, int y2, int colour, int margin) {
    SVA_Item* it = add(index, kind);
    if (!it) return nullptr;
    it->x1 = x1;
    it->y1 = y1;
    it->x2 = x2;
    it->y2 = y2;
    it->colour = colour;
    grow(area(index), std::max(x1, x2) + margin, std::max(y1, y2) + margin);
    return it;
}
}  // namespace

void SVA_AddLine(int index, int x1, int y1, int x2, int y2, int colour) {
    addBox(index, SVA_LINE, x1, y1, x2, y2, colour, 10);
}

void SVA_AddPicture(int index, const char* file, int x1, int y1, int x2, int y2, int transparent) {
    if (SVA_Item* it = addBox(index, SVA_PICTURE, x1, y1, x2, y2, transparent, 10)) it->text = file ? file : "";
}

void SVA_FixLastPicture(int index) {
    if (SVA_Item* it = lastOf(index, {SVA_PICTURE})) it->aux = 1;
}

void SVA_AddImage(int index, const TREEVIEW_IMAGE* image, int x1, int y1, int x2, int y2, int colour) {
    if (SVA_Item* it = addBox(index, SVA_IMAGE, x1, y1, x2, y2, colour, 10)) it->imageSet = image;
}

void SVA_AddRaster(int index, int x, int y, const PS_RASTER* raster, int colour) {
    // The raster is read here for its size and then kept by pointer, so it must outlive the item.
    // The far corner is inclusive: 13 pixels from x = 10 end at 22.
    if (!raster) return;
    if (SVA_Item* it = addBox(index, SVA_RASTER, x, y, x + raster->width - 1, y + raster->height - 1, colour, 10))
        it->raster = raster;
}

void SVA_AddCustom(int index, int x1, int y1, int x2, int y2, void* data, SVA_DrawFct fct) {
    if (SVA_Item* it = addBox(index, SVA_CUSTOM, x1, y1, x2, y2, 0, 10)) {
        it->data = data;
        it->draw = fct;
    }
}

void SVA_AddRect(int index, int x1, int y1, int x2, int y2, int colour) {
    addBox(index, SVA_RECT, x1, y1, x2, y2, colour, 0);
}

namespace {
SVA_Item* addLabelled(int index, int kind, int x, int y, const char* label, int font, int colour) {
    SVA_Item* it = add(index, kind);
    if (!it) return nullptr;
    boldOnly(it, font);
    it->x1 = x;
    it->y1 = y;
    it->colour = colour;
    it->text = label ? label : "";
    grow(area(index), x + sva::widthIn(it->text, it->font) + 10, y + 10);
    return it;
}
}  // namespace

// The item keeps the pointers to the caller's variables and not their values, so both must stay
// alive as long as the item does. The same holds for the other adders that take such pointers.
void SVA_AddCheckBox(int index, int x, int y, const char* label, int font, int colour, int* flag, int* state) {
    if (SVA_Item* it = addLabelled(index, SVA_CHECKBOX, x, y, label, font, colour)) {
        it->value = flag;
        it->state = state;
    }
}

void SVA_AddRadio(int index, int x, int y, const char* label, int font, int colour, int value, int* variable,
                  int* state) {
    if (SVA_Item* it = addLabelled(index, SVA_RADIO, x, y, label, font, colour)) {
        it->aux = value;
        it->value = variable;
        it->state = state;
    }
}

void SVA_SetToggleImages(int index, const TREEVIEW_IMAGE* set, const TREEVIEW_IMAGE* notSet) {
    if (SVA_Item* it = lastOf(index, {SVA_CHECKBOX, SVA_RADIO})) {
        it->imageSet = set;
        it->imageNotSet = notSet;
    }
}

void SVA_AddLink(int index, int x, int y, const char* text, int font, int colour, int align, int highlight, int value,
                 int* target) {
    // The shift comes before the item is made, because addLabelled uses x both for the place and
    // for the content size. A null text has width 0.
    if (align == 1) x -= sva::widthIn(text, font & ~0x70000);
    if (SVA_Item* it = addLabelled(index, SVA_LINK, x, y, text, font, colour)) {
        it->aux2 = highlight;
        it->word = value;
        it->target = target;
    }
}

void SVA_AddClickArea(int index, int x1, int y1, int x2, int y2, int value, int* target) {
    SVA_Item* it = add(index, SVA_CLICKAREA);
    if (!it) return;
    it->x1 = x1;
    it->y1 = y1;
    it->x2 = x2;
    it->y2 = y2;
    it->word = value;
    it->target = target;
    grow(area(index), x2 + 10, y1 + 10);
}

void SVA_AddClickAreaPtr(int index, int x1, int y1, int x2, int y2, intptr_t value, intptr_t* target) {
    // Goes through the plain adder with neither value nor target, then puts the pointer-sized
    // value and its own target into the new item. If the slot is not in use, lastOf gives null and
    // nothing happens.
    SVA_AddClickArea(index, x1, y1, x2, y2, 0, nullptr);
    if (SVA_Item* it = lastOf(index, {SVA_CLICKAREA})) {
        it->word = value;
        it->wideTarget = target;
    }
}

void SVA_SetClickAreaCursor(int index, int shape) {
    if (SVA_Item* it = lastOf(index, {SVA_CLICKAREA})) it->aux = shape;
}

void SVA_SetClickAreaText(int index, const char* text, int, int, int) {
    if (SVA_Item* it = lastOf(index, {SVA_CLICKAREA})) it->text = text ? text : "";
}

void SVA_AddFloatField(int index, int x, int y, double* value, const char* format, int font, int colour, int* state) {
    SVA_Item* it = add(index, SVA_FLOAT);
    if (!it) return;
    boldOnly(it, font);
    it->font &= ~0x1000;
    it->x1 = x;
    it->y1 = y;
    it->colour = colour;
    it->dvalue = value;
    it->state = state;
    it->text = format ? format : "%g";
    // Printing zero sets the number of characters of the field: "%6.2f" gives 6. Longer values are
    // cut to that when shown, so the format must be wide enough for the largest value expected.
    it->aux = static_cast<int>(sva::printValue(it->text, 0.0).size());
    const std::string shown = sva::printValue(it->text, value ? *value : 0.0, it->aux);
    grow(area(index), x + sva::widthIn(shown, it->font) + 10, y + 10);
}

void SVA_AddTextField(int index, int x, int y, char* buffer, int font, int colour, int* state) {
    if (!buffer) return;
    SVA_Item* it = add(index, SVA_TEXTFIELD);
    if (!it) return;
    boldOnly(it, font);
    it->font &= ~0x1000;
    it->x1 = x;
    it->y1 = y;
    it->colour = colour;
    it->buffer = buffer;
    it->state = state;
    // The length of the text at this moment is the upper bound of the field. SVA_SetTextFieldMax
    // can only lower it: for "Hello" 9 stays 5 and -1 becomes 0.
    it->aux = static_cast<int>(std::strlen(buffer));
    it->y2 = it->aux;
    grow(area(index), x + sva::widthIn(buffer, it->font) + 10, y + 10);
}

void SVA_SetTextFieldMax(int index, int n) {
    if (SVA_Item* it = lastOf(index, {SVA_TEXTFIELD})) it->y2 = std::clamp(n, 0, it->aux);
}

void SVA_SetTextFieldCapacity(int index, int n) {
    if (SVA_Item* it = lastOf(index, {SVA_TEXTFIELD})) it->capacity = std::max(n, 0);
}

void SVA_SetFieldHint(int index, const char* text) {
    if (SVA_Item* it = lastOf(index, {SVA_FLOAT, SVA_TEXTFIELD})) {
        it->text2 = text ? text : "";
        // Keeps a hint that was given but is empty apart from no hint at all; both leave the same
        // empty text.
        it->hasText2 = text != nullptr;
    }
}

void SVA_AddStrLst(int index, int x, int y, const SVA_StrLstEntry* entries, int font, int chars, int count,
                   int* selected, int* state) {
    SVA_Item* it = add(index, SVA_STRLST);
    if (!it) return;
    boldOnly(it, font);
    it->x1 = x;
    it->y1 = y;
    it->colour = chars;
    Pop_RFont(0);
    // The font sizes are read between the pop and the push, so this line must stay between the two
    // calls.
    it->aux = chars * (RFONT_SPACE + RFONT_WIDTH);
    Push_RFont();
    count = std::max(count, 0);
    for (int i = 0; i < count && entries; ++i)
        it->entries.emplace_back(entries[i].colour, entries[i].text ? entries[i].text : "");
    it->aux2 = static_cast<int>(it->entries.size());
    it->value = selected;
    it->state = state;
    // A selection outside the list is corrected to 0 in the caller's own variable: with 3 entries
    // 7 becomes 0. With an empty list it also ends at 0, so 0 does not prove that there is an
    // entry.
    if (selected && (*selected < 0 || *selected >= it->aux2)) *selected = 0;
    grow(area(index), x + it->aux + 10, y + 10);
}

void SVA_AddTextList(int index, int x, int y, const char* file, int width, int height, int count, int value,
                     int* selected, int* state) {
    SVA_Item* it = add(index, SVA_TEXTLIST);
    if (!it) return;
    it->x1 = x;
    it->y1 = y;
    it->x2 = width;
    it->y2 = height;
    it->aux2 = std::max(count, 0);
    it->aux = value;
    it->text = file ? file : "";
    it->value = selected;
    it->state = state;
    if (selected && (*selected < 0 || *selected >= it->aux2)) *selected = 0;
    grow(area(index), x + width + 31, y + height + 16);
}

void SVA_SetCallback(int index, SVA_ChangeFct fct) {
    // Takes effect only if the newest item is of one of these kinds; after any other item the call
    // is ignored.
    if (SVA_Item* it = lastOf(index, {SVA_CHECKBOX, SVA_RADIO, SVA_FLOAT, SVA_STRLST, SVA_TEXTLIST}))
        it->callback = fct;
}

void SVA_AddButton(int index, int x, int y, int width, int height, const char* file, int row, int transparent,
                   int cursor, const char* tip, int value, int* target, int* state) {
    // A button uses the common fields in its own way: colour holds the cursor and font the value
    // that belongs to its target. Code that goes over all items must check the kind before it
    // reads them.
    SVA_Item* it = addBox(index, SVA_BUTTON, x, y, x + width, y + height, cursor, 0);
    if (!it) return;
    it->text = file ? file : "";
    it->aux = row;
    it->aux2 = transparent;
    it->font = value;
    it->value = target;
    it->state = state;
    it->text2 = tip ? tip : "";
    it->hasText2 = tip != nullptr;
}

void SVA_AddMark(int index, int id) {
    if (SVA_Item* it = add(index, SVA_MARK)) it->aux = id;
}

// Removes the first mark with this id and all that follows it: from A, mark, B, C only A is left.
// The mark goes too, so it has to be added again before the next cut.
void SVA_CutToMark(int index, int id) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    SVA_Item* before = nullptr;
    for (SVA_Item* it = a->first; it; before = it, it = it->next) {
        if (it->kind != SVA_MARK || it->aux != id) continue;
        freeList(it);
        // Without an item before the mark the list becomes empty, and first and last must both end
        // up null. The return is needed because the loop variable now points to a deleted item.
        if (before)
            before->next = nullptr;
        else
            a->first = nullptr;
        a->last = before;
        return;
    }
}

// ---- scrolling and geometry

void SVA_SetScrollFraction(int index, double fx, double fy) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    // A negative fraction leaves its axis alone, as does a missing slider. With a content of 500
    // and a view of 200 a fraction of 0.5 gives 150. Only the record changes; SVA_Refresh brings
    // it to the screen.
    if (fx >= 0 && a->hSlider)
        a->scrollX = static_cast<int>(std::min(fx, 1.0) * std::max(0, a->width - (a->x2 - a->x1)));
    if (fy >= 0 && a->vSlider)
        a->scrollY = static_cast<int>(std::min(fy, 1.0) * std::max(0, a->height - (a->y2 - a->y1)));
}

void SVA_GetScrollFraction(int index, double* fx, double* fy) {
    const Scrollable_View_Area* a = area(index);
    if (!a) return;
    const int rx = a->width - (a->x2 - a->x1), ry = a->height - (a->y2 - a->y1);
    // Content that fits into the view has no range to divide by, so the fraction is 0 then.
    if (fx) *fx = a->hSlider && rx > 0 ? static_cast<double>(a->scrollX) / rx : 0;
    if (fy) *fy = a->vSlider && ry > 0 ? static_cast<double>(a->scrollY) / ry : 0;
}

void SVA_ScrollBy(int index, int* dx, int* dy) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    Inquire_Scrollable_Area_PS(a->area, &a->scrollX, &a->scrollY);
    // Changes d to the distance really moved: at 280 with a range of 300 a wish of 50 stops at 300
    // and leaves 20 in d. The caller can see from this that the end was reached.
    auto move = [](int* pos, int* d, int range) {
        const int want = *pos + *d;
        const int got = std::clamp(want, 0, std::max(0, range));
        *d -= want - got;
        *pos = got;
    };
    if (dx && a->hSlider) move(&a->scrollX, dx, a->width - (a->x2 - a->x1));
    if (dy && a->vSlider) move(&a->scrollY, dy, a->height - (a->y2 - a->y1));
}

void SVA_GetScrollPos(int index, int* x, int* y) {
    if (const Scrollable_View_Area* a = area(index)) Inquire_Scrollable_Area_PS(a->area, x, y);
}

// Brings the record up to date with the library. Functions that work from the stored position,
// such as SVA_GetScrollFraction and SVA_ScrollIntoView, see the user's scrolling only after this.
void SVA_SaveScrollPos(int index) {
    if (Scrollable_View_Area* a = area(index)) Inquire_Scrollable_Area_PS(a->area, &a->scrollX, &a->scrollY);
}

void SVA_GetScreenOrigin(int index, int* x, int* y) {
    const Scrollable_View_Area* a = area(index);
    if (!a) return;
    int ox = 0, oy = 0;
    sva::sheetOrigin(&ox, &oy);
    if (x) *x = ox + a->x1;
    if (y) *y = oy + a->y1;
}

void SVA_GetViewSize(int index, int* w, int* h) {
    const Scrollable_View_Area* a = area(index);
    if (!a) return;
    if (w) *w = a->x2 - a->x1;
    if (h) *h = a->y2 - a->y1;
}

void SVA_GetContentSize(int index, int* w, int* h) {
    const Scrollable_View_Area* a = area(index);
    if (!a) return;
    if (w) *w = a->width;
    if (h) *h = a->height;
}

void SVA_ScrollIntoView(int index, int x1, int y1, int x2, int y2) {
    Scrollable_View_Area* a = area(index);
    if (!a) return;
    const int w = a->x2 - a->x1, h = a->y2 - a->y1, sx = a->scrollX, sy = a->scrollY;
    // The wanted rectangle is limited to the content first, and if it is then completely visible
    // nothing moves.
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, a->width);
    y2 = std::min(y2, a->height);
    if (x1 >= sx && x2 <= sx + w && y1 >= sy && y2 <= sy + h) return;
    // The near edge is the default goal, for a rectangle that is too large or lies before the
    // view. One that fits and lies further on is brought in at the far edge: x 250..300 in a view
    // of 200 at position 0 gives 100.
    int tx = x1, ty = y1;
    if (x2 - x1 < w && x1 >= sx) tx = x2 - w;
    if (y2 - y1 < h && y1 >= sy) ty = y2 - h;
    tx = std::max(0, std::min(tx, a->width - w));
    ty = std::max(0, std::min(ty, a->height - h));
    // Scrolls in ten steps of 30 ms and blocks for that time. The steps are reckoned from the
    // saved start, since SVA_Refresh rewrites the stored position; at k = 10 the goal is met
    // exactly, without rounding.
    for (int k = 1; k <= 10; ++k) {
        a->scrollX = sx + (tx - sx) * k / 10;
        a->scrollY = sy + (ty - sy) * k / 10;
        SVA_Refresh(index);
        GSUSleep(30);
    }
}

TALP_MODULE_RESET(Dialog, "dialog/isva", SVA_ResetState)
