// Reading of the solver's mesh and of the results of one load collective, their smoothing over
// the plate, extremes, sums and means, and the record accessors of the result queries.
//
// One store for the program: the mesh of the last solver run and the results of one held
// collective (a one-entry cache). Collective indexes are 0-based.
#pragma once

#include <string>
#include <vector>

struct FemPlElementWerte {
    int index = -1;       // 0-based element number
    double x = 0, y = 0;  // centre
    double m1 = 0, mx = 0, my = 0, mxy = 0;
    double q1 = 0, qx = 0, qy = 0;
    double sb = 0;  // bedding pressure
};

struct FemPlKnotenWerte {
    int index = -1;
    double mx = 0, my = 0, mxy = 0, qx = 0, qy = 0;
    double sb = 0;
};

struct FemPlAnkerWerte {
    int index = -1;
    double kraft = 0;  // tension negative
};

struct FemPlNetz {
    int nKnoten = -1;    // -1 until read
    int nElemente = -1;  // -1 until read
    int knotenProElement = 4;
    int nAnker = 0;
    int nLastpunkte = 0;
    double dx = 0, dy = 0;
    std::vector<double> knotenX, knotenY;
    std::vector<int> elementKnoten;  // nElemente x knotenProElement, 0-based
    std::vector<double> ankerX, ankerY;
    std::vector<double> lastX, lastY;
    double xmin = 1e100, ymin = 1e100, xmax = -1e100, ymax = -1e100;
};

// Base name of the work files (set by the solver run).
void FemPlSetzeBasisname(const std::string& name);
const std::string& FemPlBasisname();
// Marks the held results as stale (every solver run).
void FemPlErgebnisseNeu();
// Forgets mesh, results and base name (tests).
void FemPlErgebnisZuruecksetzen();
// The mesh read last.
const FemPlNetz& FemPlAktuellesNetz();

// Reads the mesh file: 0 success, 1 failure (the mesh is then empty).
int FemPlNetzLesen();
// The first work file of the solver (mesh or results) that could not be read since the last
// FemPlLesefehlerLoeschen, named with its cause in German; "" when every read succeeded.  A block
// marked as without results is no read failure.
const std::string& FemPlLesefehler();
void FemPlLesefehlerLoeschen();
// Makes collective k the held one: 0 success, 1 a file failed to open, 2, 3, 4 a short read (or
// a block without results) in the element, node or anchor file. k = -1 reads nothing.
int FemPlErgebnisseLesen(int k);
// Index of the held collective, -1 none.
int FemPlGehaltenesKollektiv();

// Value types and extreme kinds of FemPlExtremwert.
enum FemPlWerttyp {
    FemPlWertM1 = 0,
    FemPlWertQ1 = 1,
    FemPlWertPressungElement = 2,
    FemPlWertPressungKnoten = 3,
    FemPlWertAnkerkraft = 4
};
enum FemPlExtremaltyp { FemPlExtremMin = 0, FemPlExtremMax = 1, FemPlExtremMittel = 4, FemPlExtremSumme = 5 };
// A record or a double of the held collective; all null when there is none.
struct FemPlExtrem {
    const FemPlElementWerte* element = nullptr;
    const FemPlKnotenWerte* knoten = nullptr;
    const FemPlAnkerWerte* anker = nullptr;
    const double* wert = nullptr;
    bool leer() const { return !element && !knoten && !anker && !wert; }
};
FemPlExtrem FemPlExtremwert(int k, int werttyp, int extremaltyp);

// Coordinates: kind 1 the anchors, 2 the load points, any other the mesh nodes. 1 when the mesh
// cannot be read, else 0.
int FemPlKnotenKoord(int* anzahl, std::vector<double>* x, std::vector<double>* y, int art);
// The element node table: 1 when the mesh cannot be read, else 0.
int FemPlElementKnoten(int* nElemente, int* knotenProElement, std::vector<int>* tabelle);

// Record accessors; each reads collective k first and returns a copy (the empty record, or
// -1e100 for a double, when that fails).
FemPlElementWerte FemPlElementErgebnis(int k, int element);
FemPlElementWerte FemPlMinMomentElement(int k);
FemPlElementWerte FemPlMaxMomentElement(int k);
FemPlElementWerte FemPlMinQuerkraftElement(int k);
FemPlElementWerte FemPlMaxQuerkraftElement(int k);
FemPlElementWerte FemPlMinPressungElement(int k);
FemPlElementWerte FemPlMaxPressungElement(int k);
double FemPlMittlerePressungElemente(int k);
double FemPlSummePressungElemente(int k);
FemPlKnotenWerte FemPlMinPressungKnoten(int k);
FemPlKnotenWerte FemPlMaxPressungKnoten(int k);
double FemPlMittlerePressungKnoten(int k);
double FemPlSummePressungKnoten(int k);
FemPlAnkerWerte FemPlMinAnkerkraft(int k);
FemPlAnkerWerte FemPlMaxAnkerkraft(int k);
double FemPlMittlereAnkerkraft(int k);
double FemPlSummeAnkerkraft(int k);
// The anchor record of the held collective (the collective argument does not trigger a read).
FemPlAnkerWerte FemPlAnkerErgebnis(int k, int anker);
// All raw element (node) records into the array; the count of elements (nodes) is returned also
// when reading fails (the array then stays untouched).
int FemPlElementErgebnisse(int k, std::vector<FemPlElementWerte>* werte);
int FemPlKnotenErgebnisse(int k, std::vector<FemPlKnotenWerte>* werte);
// The element's record for each collective 0 .. n-1; a collective that cannot be read gives
// index -1 (the failure) and all values ZAV_STRICHE (shown as "---" in a table).
std::vector<FemPlElementWerte> FemPlElementVerlauf(int element, int n, bool geglaettet);
// 6 m1 / t² and 1.5 q1 / t of the element of the held collective (t of the current plate model);
// 0 when there is no such element or no thickness.
double FemPlBiegespannung(int element, bool geglaettet);
double FemPlSchubspannung(int element, bool geglaettet);
// The raw or smoothed record of an element of the held collective, or null.
const FemPlElementWerte* FemPlGehaltenesElement(int element, bool geglaettet);
const FemPlKnotenWerte* FemPlGehaltenerKnoten(int knoten);
// Radius of the smoothing for the current plate model; 0 when it has no line load of positive
// length (the values are then not smoothed).
double FemPlGlaettungsradius();

void InitFemPlElementWerte(FemPlElementWerte* w);
void FemPlElementWerteUngueltig(FemPlElementWerte* w);
void CopyFemPlElementWerte(FemPlElementWerte* ziel, const FemPlElementWerte* quelle);
void CopyFemPlKnotenWerte(FemPlKnotenWerte* ziel, const FemPlKnotenWerte* quelle);
void CopyFemPlAnkerWerte(FemPlAnkerWerte* ziel, const FemPlAnkerWerte* quelle);
