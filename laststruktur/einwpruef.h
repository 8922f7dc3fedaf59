// Consistency check of the load structure: five checks that write their findings (warnings,
// remarks, status lines, hints) into a scrollable view area from a running y position, and the
// load-case limit.  The checks only read the structure.
#pragma once

// Each check writes into the area from *y on, advances *y and returns the number of findings
// (0 when it wrote its status line).
int Pruefe_Nummerierung(int area, int* y);
int Pruefe_Einwirkungen(int area, int* y);
int Pruefe_Lastfaelle(int area, int* y);
int Pruefe_Alternativgruppen(int area, int* y);
int Pruefe_Imperfektionen(int area, int* y);

// Refreshes the load-picture counts, runs the five checks, applies the load-case limit (a warning
// box when the structure has more load cases than the program allows) and returns the sum.
int Pruefe_Laststruktur(int area, int* y);

// Font codes and the pixel advances of the kinds of lines.
constexpr int kPruefFontWarnung = 69632;
constexpr int kPruefFontNormal = 4096;
constexpr int kPruefFontHinweis = 4098;
