// List choices of the value-area layer and the standard lists of concrete and reinforcing-steel
// grades: each entry carries the grade value the program stores, a colour by grade family and
// flags for families and separator lines.  Main thread only.
#pragma once

#include <string>
#include <vector>

// Entry flags.
constexpr int kMatAltBeton = 1;
constexpr int kMatLeichtbeton = 2;
constexpr int kMatFreiBeton = 4;
constexpr int kMatAltStahl = 0x10;
constexpr int kMatFreiStahl = 0x20;
constexpr int kMatTrenner = 0x1000;

struct VA_StrLstMaterial {
    int kind = 0;  // 0 short list, nonzero full list
    int flag = 0;  // concrete: bit 3 of the constructor flags (the alpha row)
    int count = 0;
    int entryLength = 0;      // 9 concrete, 13 steel (with the terminating zero)
    std::vector<char> texts;  // count slots of entryLength characters
    std::vector<int> colours;
    std::vector<int> flags;
    std::vector<int> values;  // -1 for a separator
    const char* text(int i) const { return texts.data() + static_cast<size_t>(i) * entryLength; }
};

// A list choice at (x + 7, y) of count strings stored stride bytes apart; colours may be null.
// Its width in pixels, 0 without a current area or strings.
int VA_StrLst(int x, int y, const char* strings, const int* colours, int stride, int count, int* selected, int* state);

VA_StrLstMaterial* VA_StrLstMaterial_Create_Beton(int kind, int flags);
VA_StrLstMaterial* VA_StrLstMaterial_Create_Stahl(int kind);
void VA_StrLstMaterial_Destroy(VA_StrLstMaterial* list);
// Index of the entry whose value matches under the mask, -1 when none.
int VA_StrLstMaterial_Find(const VA_StrLstMaterial* list, int value, int mask);
void VA_StrLstMaterial_Get(const VA_StrLstMaterial* list, int n, int* value, int* flags);
// Moves a selection resting on a separator back to the entry before it.
void VA_StrLstMaterial_OffSeparator(const VA_StrLstMaterial* list, int* selected);
// The list choice of the material list: its width in pixels as VA_StrLst, 0 without a list.
int VA_StrLstMaterialChoice(int x, int y, const VA_StrLstMaterial* list, int* selected, int* state);
// Label and list choice of a grade; always 0.
int VA_StrLstStahlguete(int ignored, int x, int y, int ignored2, const VA_StrLstMaterial* list, int* selected);
int VA_StrLstBetonguete(int ignored, int x, int y, int ignored2, const VA_StrLstMaterial* list, int* selected);
void VA_StrLstMaterial_SetLinkMode(int flag);
int VA_StrLstMaterial_GetLinkMode();  // the flag set by VA_StrLstMaterial_SetLinkMode
