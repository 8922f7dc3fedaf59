// Column heads of value tables laid out side by side, and the legend that explains each symbol.
#include "dialog/ivatabsp.h"

#include <algorithm>
#include <cmath>

#include "dialog/ivatools.h"
#include "platform/brovwin.h"

namespace {

constexpr int kNormal = 4096;
constexpr int kFett = 0x11000;

std::string Bis(const char* text, size_t n) {
    std::string s = text ? text : "";
    if (s.size() > n) s.resize(n);
    return s;
}

void Voreinstellungen(std::vector<VA_TabSpalte>* spalten, int kapazitaet) {
    spalten->assign(static_cast<size_t>(std::max(kapazitaet, 0)), VA_TabSpalte{});
    for (size_t i = 0; i < spalten->size(); ++i) {
        VA_TabSpalte& s = (*spalten)[i];
        s.titel = "Welcher Faktor ?";
        s.symbol = "???";
        s.einheit = "???";
        s.x = 68 * static_cast<int>(i);
    }
}

// The head row; the line under it ends at ende (relative to x).
void Kopfzeile(int x, int y, int anzahl, const VA_TabSpalte* spalten, int ende) {
    // No module reset: the texts' state int is a constant 1 that the items point at.
    static int zustand = 1;
    VA_SetColor(BLACK_CI);
    VA_SetFont(kFett);
    for (int i = 0; i < anzahl; ++i) {
        const VA_TabSpalte& s = spalten[i];
        const int cx = x + s.x + static_cast<int>(std::lround(s.breite / 2.0));
        if (s.index.empty())
            VA_TextCentered(cx, y - 31, s.symbol.c_str(), &zustand);
        else
            VA_TextIndexCentered(cx, y - 31, s.symbol.c_str(), s.index.c_str(), &zustand);
    }
    VA_SetColor(Nearest_Color_Index(160, 160, 164));
    VA_SetFont(kNormal);
    for (int i = 0; i < anzahl; ++i) {
        const VA_TabSpalte& s = spalten[i];
        const int cx = x + s.x + static_cast<int>(std::lround(s.breite / 2.0));
        VA_TextCentered(cx, y - 15, s.einheit.c_str(), &zustand);
    }
    VA_SetColor(BLACK_CI);
    VA_SetLineMode(1);
    VA_Line(x, y - 9, x + ende, y - 9);
}

}  // namespace

void VA_TabSpalten_Init(VA_TabSpalten* l, int kapazitaet, std::vector<VA_TabSpalte>* spalten) {
    if (!l || !spalten) return;
    l->frei[0] = 0;
    l->frei[1] = 1;
    l->frei[2] = 1;
    l->frei[3] = 0;
    l->anzahl = 0;
    l->kapazitaet = std::max(kapazitaet, 0);
    Voreinstellungen(spalten, kapazitaet);
}

void VA_TabSpalten_Create(VA_TabSpalten* l, int kapazitaet) {
    if (!l) return;
    l->startX = 0;
    VA_TabSpalten_Init(l, kapazitaet, &l->spalten);
}

void VA_TabSpalten_Free(VA_TabSpalten* l) {
    if (!l) return;
    l->anzahl = 0;
    l->kapazitaet = 0;
    l->spalten.clear();
    l->spalten.shrink_to_fit();
}

int VA_TabSpalten_Width(const VA_TabSpalten* l) {
    if (!l) return 0;
    int w = l->startX;
    for (int i = 0; i < l->anzahl; ++i)
        w += l->spalten[static_cast<size_t>(i)].breite + l->spalten[static_cast<size_t>(i)].abstand;
    return w;
}

int VA_TabSpalten_Add(VA_TabSpalten* l, const char* titel, const char* symbol, const char* index, const char* einheit,
                      int stellen, int breite, int abstand) {
    if (!l || l->anzahl >= l->kapazitaet || l->anzahl >= static_cast<int>(l->spalten.size())) return 1;
    VA_TabSpalte& s = l->spalten[static_cast<size_t>(l->anzahl)];
    s.x = VA_TabSpalten_Width(l);
    s.titel = Bis(titel, 100);
    s.symbol = Bis(symbol, 50);
    s.index = Bis(index, 10);
    s.einheit = Bis(einheit, 20);
    s.stellen = stellen;
    s.breite = breite;
    s.abstand = abstand;
    ++l->anzahl;
    return 0;
}

void VA_TabSpalten_Draw(int x, int y, const void*, int anzahl, const VA_TabSpalte* spalten) {
    if (anzahl <= 0 || !spalten) {
        VA_SetFont(kNormal);
        return;
    }
    const VA_TabSpalte& letzte = spalten[anzahl - 1];
    Kopfzeile(x, y, anzahl, spalten, letzte.x + letzte.breite + letzte.abstand);
}

void VA_TabSpalten_DrawList(int x, int y, const VA_TabSpalten* l) {
    if (!l) return;
    if (l->anzahl <= 0) {
        VA_SetFont(kNormal);
        VA_SetColor(BLACK_CI);
        VA_SetLineMode(1);
        VA_Line(x, y - 9, x + l->startX, y - 9);
        return;
    }
    Kopfzeile(x, y, l->anzahl, l->spalten.data(), VA_TabSpalten_Width(l));
}

void VA_LabelValueList(int x, int y, int anzahl, const VA_TabSpalte* spalten) {
    // No module reset: the texts' state int is a constant 1 that the items point at.
    static int zustand = 1;
    VA_SetColor(Nearest_Color_Index(128, 128, 128));
    VA_SetFont(kNormal);
    if (anzahl <= 0 || !spalten) return;
    int c = 50;
    for (int i = 0; i < anzahl; ++i) {
        const VA_TabSpalte& s = spalten[i];
        if (s.titel.empty()) continue;
        c = std::max(c, 8 * static_cast<int>(s.symbol.size()) + 6 * static_cast<int>(s.index.size()) + 5);
    }
    int zeile = y;
    for (int i = 0; i < anzahl; ++i) {
        const VA_TabSpalte& s = spalten[i];
        if (s.titel.empty()) continue;
        if (s.index.empty())
            VA_Text(x, zeile, s.symbol.c_str(), &zustand);
        else
            VA_TextIndex(x, zeile, s.symbol.c_str(), s.index.c_str(), &zustand);
        VA_Text(x + c, zeile, s.titel.c_str(), &zustand);
        zeile += 18;
    }
}
