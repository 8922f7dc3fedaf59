// The previews of the input sheets ("optische Kontrolle"): a list of its own beside the
// component's output list, "<component><mode part>_vorschau.ZAV", written from the data being
// edited and shown in the list viewer.  A preview never writes the output list.
#pragma once

#include <cstdio>
#include <string>

// The suffix of the preview list in the current mode.
std::string VorschauSuffix();

// Opens the preview list for writing (list layout 4115, flags 896); null when it cannot be opened.
std::FILE* VorschauOeffnen();

// Closes the list and shows it in the list viewer.
void VorschauZeigen(std::FILE* liste);

// The system drawing of the footing (plan and sections), written into a list with a length
// factor; 0 drawn, 1 no scale fits: the list's ZavPlotSystemVorschau (foundation/liste/zavsystem.h).
// The setter puts a stand-in in its place, a test's seam; with none the preview holds a note
// instead of the drawing and the result is 0.
using SYSTEM_ZEICHNER = int (*)(std::FILE* liste, double faktor);
void SetSystemZeichnung(SYSTEM_ZEICHNER zeichnung);
int VorschauSystemzeichnung(std::FILE* liste, double faktor);

struct PLATTE;
struct STUETZE;
struct KOECHER;
// The system drawing of a sheet's working copies: they stand in the component's records while the
// drawing is written, which then get their own values back.  Results as VorschauSystemzeichnung.
int VorschauSystemzeichnungVon(std::FILE* liste, const PLATTE& platte, const STUETZE& stuetze, const KOECHER& koecher);

void ResetVorschau();
