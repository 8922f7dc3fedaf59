// List choices of the value areas and the standard lists of concrete and reinforcing-steel
// grades, with their colours by family, separator lines and the link mode.
#include "dialog/ilistwahl.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Builds lists of material grades and draws them as list choices in the current value area. A list
// keeps texts, values, flags and colours in parallel, and a selection is an index into them that
// counts separator lines too; VA_StrLstMaterial_Get turns it into the stored grade value. Drawing
// runs from the grade functions through guete and VA_StrLstMaterialChoice, which moves the
// selection off separators, to VA_StrLst, which measures the texts and passes them to the SVA
// layer. The Create functions hand over a list that the caller frees with
// VA_StrLstMaterial_Destroy.
int linkMode = 0;
// Shared by label and list of the grade choices; 1 selects the active branch in VA_StrLst. It is
// static because its address is handed on.
int labelState = 1;

// entryLength must be set before the first call, as it fixes the slot size. The new slot is filled
// with zeros and at most entryLength - 1 characters are copied, so each text stays terminated:
// "C100/115" with its 8 characters just fits the 9 of a concrete slot.
void add(VA_StrLstMaterial* l, const char* text, int value, int flags, int colour) {
    l->texts.resize(static_cast<size_t>(l->count + 1) * l->entryLength, 0);
    std::strncpy(l->texts.data() + static_cast<size_t>(l->count) * l->entryLength, text,
                 static_cast<size_t>(l->entryLength - 1));
    l->values.push_back(value);
    l->flags.push_back(flags);
    l->colours.push_back(colour);
    ++l->count;
}

int green() { return Nearest_Color_Index(0, 164, 0); }
int brown() { return Nearest_Color_Index(155, 126, 66); }
int blue() { return Nearest_Color_Index(0, 0, 255); }
int orange() { return Nearest_Color_Index(234, 164, 0); }
void separator(VA_StrLstMaterial* l) { add(l, "-------", -1, kMatTrenner, orange()); }

// The extra font bit is for the label only. The font must be put back before the list is drawn,
// because VA_StrLst measures and draws with the current one.
int guete(int x, int y, const char* label, const VA_StrLstMaterial* list, int* selected) {
    VA_SetColor(BLACK_CI);
    const int font = VA_GetFont();
    VA_SetFont(font | 0x20000);
    VA_Text(x, y, label, &labelState);
    VA_SetFont(font);
    VA_StrLstMaterialChoice(x + 75, y, list, selected, &labelState);
    return 0;
}

}  // namespace

int VA_StrLst(int x, int y, const char* strings, const int* colours, int stride, int count, int* selected, int* state) {
    const int area = VA_GetArea();
    if (area < 0 || count < 1 || stride < 2 || !strings) return 0;
    const int font = VA_GetFont();
    int widest = 0;
    for (int i = 0; i < count; ++i)
        widest = std::max(widest, VA_TextWidth(strings + static_cast<size_t>(i) * stride, font));
    // Text width is counted in whole units of 8 pixels, rounded down: a widest text of 50 gives 6
    // units and a total width of 6 * 8 + 33 = 81.
    const int units = widest / 8;
    const int width = 8 * units + 33;
    int colour = VA_GetColor();
    // Static, so that the pointer passed to SVA_AddStrLst stays valid after this function returns.
    static int kOne = 1, kZero = 0;
    int* active = &kZero;
    if (!state || *state == 1) {
        active = &kOne;
    } else if (*state == -1) {
        colour = PSLightenColor(VA_GetColor(), 40);
        const int back = Nearest_Color_Index(220, 220, 220);
        VA_SetBackColor(back);
        // The background covers the same band, from y - 13 to y + 5, that is reported to
        // VA_SetLastItem below.
        double x1 = x, y1 = y + 5, x2 = x + width - 1, y2 = y - 13;
        VA_WorldToArea(&x1, &y1);
        VA_WorldToArea(&x2, &y2);
        SVA_AddRect(area, static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y2)),
                    static_cast<int>(std::lround(x2)), static_cast<int>(std::lround(y1)), back);
    } else {
        colour = Nearest_Color_Index(198, 195, 198);
    }
    std::vector<SVA_StrLstEntry> entries(static_cast<size_t>(count));
    // Sized before the loop, so the strings do not move while the entries hold pointers to their
    // characters.
    std::vector<std::string> copies(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Bounded copy of the slot: a text that fills its slot is never read past it.
        const char* p = strings + static_cast<size_t>(i) * stride;
        copies[static_cast<size_t>(i)].assign(p, strnlen(p, static_cast<size_t>(stride)));
        // Each entry in its own colour where the caller gives colours (a read-only or inactive
        // choice too: its background and frame tell the state), else in the state's colour.
        entries[static_cast<size_t>(i)] = {colours ? colours[i] : colour, copies[static_cast<size_t>(i)].c_str()};
    }
    SVA_AddStrLst(area, x + 7, y, entries.data(), font, units, count, selected, active);
    VA_SetLastItem(x, x + width, y - 13, y + 5, state ? *state : 1);
    return width;
}

VA_StrLstMaterial* VA_StrLstMaterial_Create_Beton(int kind, int flags) {
    auto* l = new VA_StrLstMaterial;
    l->kind = kind;
    l->flag = (flags & 8) ? 1 : 0;
    l->entryLength = 9;
    static const char* const alt[] = {"B15", "B25", "B35", "B45", "B55"};
    static const char* const neu[] = {"C12/15", "C16/20", "C20/25", "C25/30", "C30/37", "C35/45",  "C40/50",  "C45/55",
                                      "C50/60", "C55/67", "C60/75", "C70/85", "C80/95", "C90/105", "C100/115"};
    static const char* const leicht[] = {"LC12/13", "LC16/18", "LC20/22", "LC25/28", "LC30/33", "LC35/38",
                                         "LC40/44", "LC45/50", "LC50/55", "LC55/60", "LC60/66"};
    // Older grades take the values 0 to 4. With kind 0 and this bit clear the list stays empty,
    // and VA_StrLst then returns 0.
    if (flags & 1)
        for (int i = 0; i < 5; ++i) add(l, alt[i], i, kMatAltBeton, green());
    if (kind) {
        // Only drawn after a preceding group, so a list does not begin with a separator and
        // stepping back from one finds a real entry.
        if (flags & 1) separator(l);
        for (int i = 0; i < 15; ++i) add(l, neu[i], 5 + i, 0, BLACK_CI);
        if (flags & 2) {
            separator(l);
            // These values overlap those of normal concrete: 7 is both "C20/25" and "LC20/22".
            // Only the flag tells them apart, so a search for the light grade needs
            // kMatLeichtbeton as its mask.
            for (int i = 0; i < 11; ++i) add(l, leicht[i], 5 + i, kMatLeichtbeton, brown());
        }
        if (flags & 4) {
            separator(l);
            add(l, "frei", 20, kMatFreiBeton, blue());
        }
    }
    return l;
}

// Values are unique here but differ from the index after the first separator: "BSt 500 S(A)" has
// index 4 and value 3.
VA_StrLstMaterial* VA_StrLstMaterial_Create_Stahl(int kind) {
    auto* l = new VA_StrLstMaterial;
    l->kind = kind;
    l->entryLength = 13;
    add(l, "BSt 220/340", 0, kMatAltStahl, green());
    add(l, "BSt 420 S", 1, kMatAltStahl, green());
    add(l, "BSt 500 S", 2, kMatAltStahl, green());
    if (kind) {
        separator(l);
        add(l, "BSt 500 S(A)", 3, 0, BLACK_CI);
        add(l, "BSt 500 S(B)", 4, 0, BLACK_CI);
        separator(l);
        add(l, "frei", 5, kMatFreiStahl, blue());
    }
    return l;
}

void VA_StrLstMaterial_Destroy(VA_StrLstMaterial* list) { delete list; }

// A mask of 0 accepts any entry and returns the first match, which for an overlapping concrete
// value is the normal grade. Entries with flags 0 are not found under any other mask, and the
// value -1 finds the first separator.
int VA_StrLstMaterial_Find(const VA_StrLstMaterial* list, int value, int mask) {
    if (!list) return -1;
    for (int i = 0; i < list->count; ++i)
        if (list->values[static_cast<size_t>(i)] == value && (!mask || (list->flags[static_cast<size_t>(i)] & mask)))
            return i;
    return -1;
}

// A separator answers for the entry before it: index 3 of the full steel list gives value 2, "BSt
// 500 S". An index out of range gives -1 and flags 0. Either output may be null.
void VA_StrLstMaterial_Get(const VA_StrLstMaterial* list, int n, int* value, int* flags) {
    if (!list || n < 0 || n >= list->count) {
        if (value) *value = -1;
        if (flags) *flags = 0;
        return;
    }
    while (n > 0 && (list->flags[static_cast<size_t>(n)] & kMatTrenner)) --n;
    if (value) *value = list->values[static_cast<size_t>(n)];
    if (flags) *flags = list->flags[static_cast<size_t>(n)];
}

void VA_StrLstMaterial_OffSeparator(const VA_StrLstMaterial* list, int* selected) {
    if (!list || !selected) return;
    // An index outside the list is left as it is.
    while (*selected > 0 && *selected < list->count && (list->flags[static_cast<size_t>(*selected)] & kMatTrenner))
        --*selected;
}

int VA_StrLstMaterialChoice(int x, int y, const VA_StrLstMaterial* list, int* selected, int* state) {
    if (!list) return 0;
    // Drawing can therefore change the caller's selection.
    VA_StrLstMaterial_OffSeparator(list, selected);
    return VA_StrLst(x, y, list->texts.data(), list->colours.data(), list->entryLength, list->count, selected, state);
}

int VA_StrLstStahlguete(int, int x, int y, int, const VA_StrLstMaterial* list, int* selected) {
    return guete(x, y, "Stahlgüte", list, selected);
}
int VA_StrLstBetonguete(int, int x, int y, int, const VA_StrLstMaterial* list, int* selected) {
    return guete(x, y, "Betongüte", list, selected);
}

void VA_StrLstMaterial_SetLinkMode(int flag) { linkMode = flag; }
int VA_StrLstMaterial_GetLinkMode() { return linkMode; }

// labelState is reset too, since its address has been given to other layers.
TALP_MODULE_RESET(
    Dialog, "dialog/ilistwahl", +[] {
        linkMode = 0;
        labelState = 1;
    })
