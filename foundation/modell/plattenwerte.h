// The values of the plate sheet "Fundamentplatte": the block of display values (cm, cm²/m, choices
// counted from 1) that the sheet's controls are bound to, its filling from the project records,
// its conversion into the sheet's working copies of PLATTE and STUETZE (GetLocalvalue), the design
// sections built from it, the shear sections of the shear table, the input checks and the range
// limits of the punching values.
//
// The working copies are complete copies of the global records; nothing here changes the global
// records.  Main thread only; the state lives in this module.  The values stand below the sheets
// because the calculation runs the same input checks before a run.
#pragma once

#include <string>
#include <vector>

#include "foundation/modell/projektdaten.h"

struct PLATTEN_ANZEIGE {
    int Plattenform = 0;                                   // of PLATTE: 0 rectangle, 2 circular plate
    int Querschnitt = 1;                                   // 1 rectangle, 2 circle
    double StuetzeBx = 0.0;                                // column x dimension, or wall-gap length (strip kind 2), cm
    double StuetzeBy = 0.0;                                // column y dimension or wall thickness, cm
    double StuetzeX = 0.0;                                 // column x position, or wall-end distance (strip kind 1), cm
    double StuetzeY = 0.0;                                 // column y position or wall position, cm
    double PlatteBx = 0.0, PlatteBy = 0.0, PlatteH = 0.0;  // cm; a circular plate: its diameter in both
    double RandXOben = 0.0, RandYOben = 0.0, RandXUnten = 0.0, RandYUnten = 0.0;  // cm
    double GrundbewehrungX = 0.0, GrundbewehrungY = 0.0;                          // cm²/m
    int SchnittLage = 1;                                                          // 1 centroid, 2 faces
    int ZusatzAnzahl = 0;
    int ZusatzEin = 0;
    int UnbewehrtPruefen = 0;
    int Teilflaechenbelastung = 0;
    int Mindestbewehrung = 0;
    int SohldruckAusgeben = 0;
    int Verteilung = 1;  // 1 "gleichmäßig", 2 "nach Heft 240"
    int AbhebendeBereiche = 0;
    int WandendeBemessen = 0;
    double Lasteinleitungslaenge = 0.0;
    int DurchstanzBewehrungsart = 1;  // 1 stirrups, 2 bent-up bars, 3 studs
    double Aufbiegewinkel = 0.0;
    int LaengsbewehrungZweck = 1;
    int SchubspannungNach = 1;  // 1 "DIN 1045", 2 "Heft 326", 3 "Heft 399"
    double Erhoehungsfaktor = 0.0;
    double Bewehrungsbereich = 0.0;
    int ErsteReiheArt = 1;
    double ErsteReihe = 0.0;
    double Reihenabstand = 0.0;
    int Heft525Hinweise = 0;
    int AcritRegel = 1;
    int BetaArt = 1;
    double Beta = 0.0;
};

// A row of the shear-section table: row number, kind (1 x-section at a y position, 2 y-section at
// an x position) and position in cm.
struct SCHUBSCHNITT_ZEILE {
    int Nr = 0;
    int Art = 1;
    double Lage = 0.0;
};

// The sheet's working state.
struct PLATTEN_WERTE {
    PLATTE Platte;
    STUETZE Stuetze;
    KOECHER Koecher;
    PLATTEN_ANZEIGE Anzeige;
    std::vector<double> ZusatzX;  // x positions of extra sections of kind 2, m
    std::vector<double> ZusatzY;  // y positions of extra sections of kind 1, m
    bool StuetzeEditierbar = true;
    bool BiegungAktiv = true;  // the page "Biegebemessung" can be shown
    // A circular plate as it was opened: the centre of its outline (m) and the diameter of the circle
    // of its area, in m and as shown (cm).  The column position is shown from the left and front
    // tangent of that circle.
    double KreisMitteX = 0.0, KreisMitteY = 0.0, KreisDurchmesser = 0.0, KreisAnzeige = 0.0;
};

// Whether the plate is a circular one (`Plattenform` 2 with an outline of area): a single footing's.
bool PlatteIstKreis(const PLATTE& p, bool streifen);
// The diameter (m) of the circle of the outline's area and the outline's centre.
void PlattenKreis(const PLATTE& p, double* durchmesser, double* mitteX, double* mitteY);
// The outline after the plate's size changed from vorher: a rectangular plate gets the rectangle of
// its size, a circular one its outline scaled about its centre to the new diameter (`PlatteBx`),
// its points kept as they were when the size is the same.
void PlattenUmrissNachMassen(PLATTE* p, const PLATTE& vorher);

PLATTEN_WERTE& PlattenWerte();

// Copies the global PLATTE, STUETZE and KOECHER into the working copies and fills the display
// block and the extra-section lists from them (and from the column-base record for a single
// footing with the steel base plate).
void PlattenWerteOeffnen();
// Display block → working copies (outline and design sections rebuilt).
void GetLocalvalue();
// A design section; the standard sections of a column (or wall) at its centroid (schnittLage 0:
// one of kind 1 of width by, one of kind 2 of width bx) or at its faces (1: two of kind 1 at
// y -/+ by/2, two of kind 2 at x -/+ bx/2).
BIEGESCHNITT Biegeschnitt(double x, double y, double breite, double winkel, int art);
std::vector<BIEGESCHNITT> PlattenStandardschnitte(const STUETZE& stuetze, int schnittLage);
// The shear-section rows → the working PLATTE's shear sections (after GetLocalvalue).
void _GetValuesSchubbemessung(const std::vector<SCHUBSCHNITT_ZEILE>& zeilen);
// The shear-section rows of the working PLATTE at opening (kinds 1 and 2).
std::vector<SCHUBSCHNITT_ZEILE> SchubschnittZeilen();

// One failing check: its field code (101 .. 107, 201 .. 206; 0 when the failure has no field of
// its own), a second field for the overlap of two edge distances (else 0) and its message.
// Bereich: the value of the field on its own lies outside what a foundation can have (the message
// names the field and its range); the checks of one field against another run only on fields
// that passed their own.
struct PLATTEN_FEHLER {
    int Feld = 0;
    int Feld2 = 0;
    std::string Text;
    bool Bereich = false;
};

// Runs the input checks on the display block, in their order, then those of the section
// positions (PlattenSchnittFehler) where the plate's size passed its own.  A field may appear twice.
std::vector<PLATTEN_FEHLER> PlattenwerteFehler();
// The same checks on any block of display values (cm): the column checks count the column
// dimension fields only when they are editable, the edge distances only with the bending design.
std::vector<PLATTEN_FEHLER> PlattenwerteFehlerVon(const PLATTEN_ANZEIGE& a, bool stuetzeEditierbar, bool biegungAktiv);

// The failure of one field's value on its own (empty when it lies in its range), for the field
// just typed: the sheet refuses it there.
std::vector<PLATTEN_FEHLER> PlattenFeldFehler(int feld);

// The range (cm, in the coordinates the positions of the design and shear sections are shown in)
// of a section position on the plate of the display block: an x position (kind 2) from the plate's
// left edge to its right (0 … b_x for a rectangular plate), a y position (kind 1) from its front
// edge to its back (0 … b_y).  False where any position lies on the plate: an x position on a
// strip footing, which runs on along x.
bool PlattenSchnittBereich(int art, double* von, double* bis);
// The failure of one section position (empty when it lies on the plate, rounded to 2 decimals as
// every check): was names the section ("Schubschnitt 1", "Zusätzlicher Bemessungsschnitt"), the
// message its position and the range, "Schubschnitt 1 bei y = 500.0 cm liegt außerhalb der
// Platte (zulässig 0.0 bis 260.0 cm)".
std::string PlattenSchnittLageFehler(const std::string& was, int art, double lageCm);
// The failures of the extra design sections (field 211, while they are switched on) and of the
// shear-section rows (field 401), each a failure of its own range; only while the page
// "Biegebemessung" can be shown.
std::vector<PLATTEN_FEHLER> PlattenSchnittFehler(const std::vector<SCHUBSCHNITT_ZEILE>& schubzeilen);

// Colour hooks of the running sheet: the field colours are reset before the checks and the
// failing ones coloured; in report mode the first failing field is edited.  schubzeilen gives the
// rows of the sheet's shear-section table as they stand.  Null: no sheet (the checks take the
// shear sections of the working PLATTE).
struct PLATTEN_FELDER {
    void (*farbe)(int feld, int colour) = nullptr;
    void (*editieren)(int feld) = nullptr;
    std::vector<SCHUBSCHNITT_ZEILE> (*schubzeilen)() = nullptr;
};
void SetPlattenFelder(const PLATTEN_FELDER& f);

// mode 0 colours the failing fields; mode 1 also shows each message ("FEHLER: …!") and edits the
// first failing field that has one.  Result: 0 when every check passes, else the field code of
// the first failure (-1 when that failure has no field).
int CheckPlatteValues(int mode);

// Corrects the punching values outside their limits, each with its message ("Minimalwert 2.0!").
void DurchstanzGrenzenAnwenden();

// Back to the start state.
void ResetPlattenWerte();
