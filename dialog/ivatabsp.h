// Column heads of value tables: a list of columns laid out side by side, each with its symbol and
// index in bold, the unit below it in grey and a line under the head; the same records feed a
// legend that explains each symbol by its title.  Drawn into the current value area.
#pragma once

#include <string>
#include <vector>

struct VA_TabSpalte {
    std::string titel;    // at most 100 characters
    std::string symbol;   // at most 50
    std::string index;    // at most 10
    std::string einheit;  // at most 20
    int x = 0;            // offset from the list's start
    int stellen = 6;      // decimals
    int breite = 63;
    int abstand = 5;  // gap to the next column
};

struct VA_TabSpalten {
    int startX = 0;
    int frei[5] = {0, 1, 1, 0, 0};  // not read by these operations
    int anzahl = 0;
    int kapazitaet = 0;
    std::vector<VA_TabSpalte> spalten;
};

// Count 0 and capacity slots with their defaults in *spalten (start x stays).
void VA_TabSpalten_Init(VA_TabSpalten* l, int kapazitaet, std::vector<VA_TabSpalte>* spalten);
// The same on the list's own columns, with start x 0.
void VA_TabSpalten_Create(VA_TabSpalten* l, int kapazitaet);
void VA_TabSpalten_Free(VA_TabSpalten* l);
// Start x plus the widths and gaps of the columns.
int VA_TabSpalten_Width(const VA_TabSpalten* l);
// The next column after those before it; 0 added, 1 when the list is full (nothing changes).
int VA_TabSpalten_Add(VA_TabSpalten* l, const char* titel, const char* symbol, const char* index, const char* einheit,
                      int stellen, int breite, int abstand);
// The head row of count columns at (x, y); the pointer is not read.
void VA_TabSpalten_Draw(int x, int y, const void* ungenutzt, int anzahl, const VA_TabSpalte* spalten);
// The head row of the list's columns; its line reaches x + VA_TabSpalten_Width.
void VA_TabSpalten_DrawList(int x, int y, const VA_TabSpalten* l);
// A legend: one row per column with a title, the symbol at x and the title in the value column.
void VA_LabelValueList(int x, int y, int anzahl, const VA_TabSpalte* spalten);
