// The pages of the column-base sheet: column, plate, anchors, shear transfer and the parameters of
// the plate model, with the checks of designations, anchor positions and the automatic mesh.
// Every page edits the global records of fussplatte.h and keeps its working values for the run.
#pragma once

#include <string>

// ---- column page and profile choice ------------------------------------------------------------

void Stuetze_Init(int table);
void Stuetze_Seite(int area, int table);
// 0 accept, 1 stay.
int Stuetze_Pruefen(int table);
const char* Stuetzenprofil_Name();
// Removes trailing blanks (never the first two characters); returns the last character examined.
char Text_Abschneiden(std::string* text);
// 1 accepted (the designation upper case, possibly with its third character moved to the end),
// 0 refused (the designation unchanged).  `buchstaben`: allowed first letters, or null for any.
int Profilname_Pruefen(std::string* bezeichnung, const char* buchstaben);
// 0 when the profile manager answered (the designation is then its answer, padded to 16
// characters), 1 when not (not installed, not started, or no answer).
int Profilmanager_Aufrufen(std::string* bezeichnung);
// Runs the sheet of the typified dimensions; 0.
int Typquerschnitt_Init();
void Typquerschnitt_Seite(int area, int table);
// Always 0 (accept; the dimensions raised to their least values).
int Typquerschnitt_Pruefen(int table);

// The grade list of the column, plate and shear-connector grades (codes 5 to 13).
constexpr int kStahlGueteListe = 9;
// The grade code of a list index (clamped to the list).
int StahlGueteListeCode(int index);
const char* StahlGueteListeName(int index);
// The list index of a grade code, or `vorher` when the code is not in the list.
int StahlGueteListeIndex(int code, int vorher);

// Working values of the column page (tests read them).
struct StuetzenSeite {
    int stuetze = 0, platte = 0, duebel = 0;  // list indices of the three grades
    int art = 0, artVorher = 0;               // 0 standard, 1 I, 2 MSH, 3 R, 4 imported
    std::string name;                         // 16 characters, blank padded
    int knopf = 0;
    int mittig = 1;
    int konvertierung = 1000;
};
StuetzenSeite& StuetzenSeiteWerte();

// ---- plate page -------------------------------------------------------------------------------

void Fussplatte_Init(int table);
void Fussplatte_Seite(int area, int table);
// Always 0 (accept).
int Fussplatte_Pruefen(int table);

// ---- anchor page ------------------------------------------------------------------------------

void Anker_Init(int table);
void Anker_Seite(int area, int table);
// 0 accept, 1 stay (an anchor lies outside the plate).
int Anker_Seite_Pruefen(int table);
// The regular grid of the record's counts and edge distances.
void Anker_Regelmaessig();
// 0, or 1 when an anchor lies outside the plate.
int Anker_Lage_Pruefen();
void AnkerKoordinaten_Init(int table);
void AnkerKoordinaten_Kopf(int area, int table);
void AnkerKoordinaten_Zeile(int mode, int area, int x, int y, void* record);
// 0 accept, 1 stay.
int AnkerKoordinaten_Pruefen(int table);
// The coordinates sheet (1 confirmed).
int AnkerKoordinaten_Bearbeiten();

struct AnkerSeite {
    int guete = 0;  // index in the grade list; kAnkerGueteFrei: "Frei"
    int groesse = 3;
    double fybk = 240.0, fubk = 360.0;  // N/mm²
    int ohneSchaft = 1;
    double laenge = 450.0;
    int koordinaten = 0;
};
constexpr int kAnkerGueten = 7;  // grade codes 22 to 28
constexpr int kAnkerGueteFrei = kAnkerGueten;
AnkerSeite& AnkerSeiteWerte();

// ---- shear-transfer page ----------------------------------------------------------------------

// The kind of the connector length: 1 given, 0 found by the check.
int Schub_Init(int table = -1);
void Schub_Seite(int area, int table);
// Always 0 (accept).
int Schub_Pruefen(int table);

struct SchubSeite {
    int drehung = 0;
    std::string name;  // 20 characters
    int laengeArt = 0;
    double laenge = 0.0;  // cm
    int knopf = 0;
};
SchubSeite& SchubSeiteWerte();

// ---- parameters of the plate model ------------------------------------------------------------

void FemParameter_Init(int table);
void FemParameter_Seite(int area, int table);
// Always 0 (accept).
int FemParameter_Pruefen(int table);
void FemParameter_AnzahlX(double wert);
void FemParameter_AnzahlY(double wert);
// The element count of a given value: nearest whole number, 10 to 80.
int FemParameter_Anzahl(double wert);
void _FemAutoElementierung();
// The automatic element counts of a plate record (what `_FemAutoElementierung` puts on the page);
// the calculation meshes with them whenever the record asks for the automatic mesh.
struct STAHL_FUSSPLATTE;
// `nxGrund`, `nyGrund` (may be null): the counts from the point spacing and the column's extent
// alone, near which the counts are chosen so that the column's outer edges and the anchors lie
// on node lines as nearly as the uniform mesh allows.
void FemAutoElementierung(const STAHL_FUSSPLATTE& f, int* nx, int* ny, int* nxGrund = nullptr, int* nyGrund = nullptr);

struct FemSeite {
    int nxAuto = 20, nyAuto = 20;
    int nxGrund = 20, nyGrund = 20;  // from spacing and extent, before the node lines are aligned
    double ex = 0.0, ey = 0.0;       // element sizes, mm
    double grenze = 3.0;             // kN/cm²
};
FemSeite& FemSeiteWerte();
