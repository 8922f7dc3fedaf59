// The tabbed sheet of the steel column base: on a footing a dialog with five pages, as a column-base
// position the program's full-screen main sheet with seven pages and a menu bar of picture
// buttons; the change snapshots ".bak"/".cmp", the plan drawing every page shows on its left, the
// loads page and the results page.
//
// The sheet uses services of the program above this folder (calculation, settings sheet, input
// file, design-value load cases); the program registers them at start-up (SetStuetzenfussDienste).
// Without a service the sheet leaves the step out.
#pragma once

#include <cstdio>
#include <string>

struct StuetzenfussDienste {
    int (*allgParam)() = nullptr;                 // the general settings sheet
    int (*berechnen)(int flags) = nullptr;        // calculate (1 view, 2 print, 0 only)
    int (*beenden)() = nullptr;                   // finish dialog: 1 save, 0 do not save, -1 cancelled
    int (*datensatz)(std::FILE* f) = nullptr;     // the whole input on a stream; 0 written
    int (*eingabeSichern)() = nullptr;            // the component's input file, safely; 0 written
    int (*bemessungslastfaelle)() = nullptr;      // number of design-value load cases
    void (*lastfallNamen)(int breite) = nullptr;  // builds the load-case name table
    void (*veraltet)() = nullptr;                 // sets the program's results-stale flag
    int (*lastZeilenGroesse)() = nullptr;         // the design-value table of the loads page
    void (*lastInit)(int table) = nullptr;
    void (*lastZelle)(int mode, int area, int x, int y, void* record) = nullptr;
    int (*lastExit)(int table) = nullptr;  // check of the loads page: 0 accept, else stay
    std::string (*modusTeil)() = nullptr;  // "" or "_%2.2d" of the column-base mode
};
void SetStuetzenfussDienste(const StuetzenfussDienste& dienste);
const StuetzenfussDienste& GetStuetzenfussDienste();

// Non-zero when the user confirmed the sheet; 0 when cancelled (the record is then restored).
int EditStuetzenfussPropertySheet(int eigenstaendig);

// 0 written, 1 not: the whole input into the snapshot file.
int Stuetzenfuss_Sichern();
// 1 when the data differ from the snapshot, 0 when equal.
int Stuetzenfuss_Geaendert();
// The file names of the snapshot (".bak") and of the comparison (".cmp").
std::string Stuetzenfuss_SchnappschussDatei(const char* endung);

// 0 when the page may change; non-zero (the refusing field check) keeps the old page.
int Stuetzenfuss_Seitenwechsel(int alteSeite, int neueSeite);
// 1 when a menu action ran, 0 otherwise.
int Stuetzenfuss_Menue(int code);
// The action of a menu entry (code 1 settings, 2 view, 3 print, 5 save, 6 help, 7 end): 1 when
// the code is one of these, 0 for any other code.
int Stuetzenfuss_MenueAktion(int code);
void Stuetzenfuss_MenueBereich(int breite);
void Stuetzenfuss_MenueZeichnen(int seite);
// 1 when the pages' checks refuse, 0 after the calculation.
int Stuetzenfuss_Berechnen(int flags);

// Enabled state of the menu entries 2, 3 (design loads exist) and 5 (changed since the save).
struct StuetzenfussMenueZustand {
    int vorschau = 0, drucken = 0, sichern = 0;
};
StuetzenfussMenueZustand Stuetzenfuss_MenueZustand();
// The unsaved-changes flag (non-zero while the input differs from the saved file).
int& Stuetzenfuss_Ungesichert();
// The index of the page shown (0 column ... 6 utilisation).
int Stuetzenfuss_AktuelleSeite();
// The help key of a page ("Index" for any other index).
const char* Stuetzenfuss_Hilfe(int seite);

// Page ids of the plan drawing; -1: none.
constexpr int kDraufsichtStuetze = 0;
constexpr int kDraufsichtPlatte = 1;
constexpr int kDraufsichtAnker = 2;
constexpr int kDraufsichtSchub = 3;
constexpr int kDraufsichtFem = 4;
// The plan drawing in the screen rectangle; `seite` is the page id cast into the pointer.
void Stuetzenfuss_Draufsicht(int x1, int y1, int x2, int y2, void* seite);
// Adds the plan drawing to the page's area (360 x 360 pixels at 10, 10).
void Stuetzenfuss_DraufsichtEinfuegen(int area, int seite);
// 1 when the last drawing found the column partly outside the plate.
int Stuetzenfuss_StuetzeAusserhalb();
// The number (from 1) of the first anchor that does not stand on the plate, 0 when all do; an
// anchor on the plate's edge (no edge distance left) stands beside it.
int Stuetzenfuss_AnkerAusserhalb();
// Scale of the plan drawing (pixels per mm) for an area of w x h pixels; 0 for a plate without
// extent.
double Stuetzenfuss_DraufsichtMassstab(int w, int h, double bx, double by);

// The results page and its gauge.
void Ausnutzung_Seite(int area, int table);
void Ausnutzung_Balken(int area, int y, double ausnutzung);
// Colour of a result row: green up to 1.0, red above.
int Ausnutzung_Farbe(double ausnutzung);

void ResetStuetzenfussBlatt();
