// The records of a steel column base: the column cross-section STAHLPROFIL, the base plate with
// joint, solver settings, shear transfer and anchors (STAHL_FUSSPLATTE), the concrete beneath the
// plate (STAHL_FUSSPLATTE_TALPA), the anchor-size table and the five utilisations of the last
// calculation; their defaults, copy and release, and their two sections of the input file.
//
// Units as stored: plate, joint, anchor and node dimensions in mm; typified column dimensions in
// cm; anchor strengths in kN/cm²; the concrete block in m.
#pragma once

#include <string>

#include "steel/qimport.h"
#include "werkstoffe/stbmaterial.h"

constexpr int STAHLPROFIL_MAX_MASSE = 36;
constexpr int STAHLPROFIL_MAX_KNOTEN = 100;
constexpr int STAHLPROFIL_MAX_LINIEN = 100;
constexpr int STAHLPROFIL_NAME_MAX = 17;    // characters of a designation that are used
constexpr int STAHLPROFIL_NAME_PLATZ = 20;  // reserved, the terminating zero included
constexpr int FUSSPLATTE_MAX_ANKER = 60;
constexpr int FUSSPLATTE_MAX_RESERVEPAARE = 5;
constexpr int ANKER_TEXT_PLATZ = 56;
constexpr int ANKER_GROESSEN_ANZAHL = 16;

// Kinds of a column section.
constexpr int STAHLPROFIL_QIMPORT = -1;
constexpr int STAHLPROFIL_I = 0;
constexpr int STAHLPROFIL_MSH = 1;
constexpr int STAHLPROFIL_ROHR = 6;

struct STAHLPROFIL {
    int Normprofil = 1;                  // 1 standard rolled profile, 0 typified or imported
    std::string Bezeichnung = "HE280B";  // at most 17 characters are used
    int Art = 0;                         // 0 I, 1 rectangular hollow, 6 tube, -1 imported
    int MassFlag[STAHLPROFIL_MAX_MASSE] = {};
    double Mass[STAHLPROFIL_MAX_MASSE] = {};  // cm: [0] h, [1] b, [5] t, [6] s
    QImport* qimport = nullptr;               // one use of it is held by the record
    double dx = 0.0, dy = 0.0;                // mm, column axis from the plate centre
    double Winkel = 0.0;                      // degrees
    int Knotenzahl = 0;
    int KnotenNr[STAHLPROFIL_MAX_KNOTEN] = {};
    double KnotenY[STAHLPROFIL_MAX_KNOTEN] = {};  // mm, centred
    double KnotenZ[STAHLPROFIL_MAX_KNOTEN] = {};
    int Linienzahl = 0;
    int LinienNr[STAHLPROFIL_MAX_LINIEN] = {};
    int LinienA[STAHLPROFIL_MAX_LINIEN] = {};  // 0-based node positions of the two ends
    int LinienE[STAHLPROFIL_MAX_LINIEN] = {};
    double LinienDicke[STAHLPROFIL_MAX_LINIEN] = {};  // mm
    double LinienWert[STAHLPROFIL_MAX_LINIEN] = {};   // reference value of the analysis (not stored)
    int Zellen = 0;

    bool operator==(const STAHLPROFIL&) const = default;
};

struct STAHL_ANKER {
    double x = 0.0, y = 0.0;  // mm, plate centre = origin
    int Groesse = 3;          // index into AnkerGroessen (M22)
    int Guete = 0;            // grade code
    int FreieGuete = 0;       // 1: the strengths below stand for the grade
    double fybk = 24.0;       // kN/cm²
    double fubk = 36.0;       // kN/cm²
    int OhneSchaft = 1;
    double l = 450.0;   // mm
    double d = 22.0;    // mm
    double ds = 23.0;   // mm
    double ASp = 3.03;  // cm²
    double s = 39.0;    // mm, width across flats
    std::string Text;   // at most 55 characters, from SetAnkerBezeichnung

    bool operator==(const STAHL_ANKER&) const = default;
};

struct STAHL_FUSSPLATTE {
    STAHLPROFIL Profil;
    int StuetzenGuete = 0;
    int Spannungsart = 1;           // 0 elastic-elastic, 1 elastic-plastic
    double by = 600.0, bx = 300.0;  // mm
    double tp = 60.0;               // mm
    double tF = 20.0;               // mm, mortar joint
    double tFZusatz = 0.0;          // mm, added to the joint wherever it is used
    double AnteilPressung = 30.0;   // %, admissible share with sigma_c > f_cd
    int PlattenGuete = 0;
    int AutoNetz = 1;
    int nx = 20, ny = 20;
    int PressungBegrenzen = 1;
    int GrenzArt = 0;  // 0 partial-area strength, 1 given value
    double GrenzFaktor = 1.0;
    double SigmaCk = 30000.0;  // kN/m²
    int Unterteilung = 2;
    int Glaettung = 1;
    double GlaettungGewicht = 3.0;
    double GlaettungRadius = 2.0;
    double AnkerRadiusFaktor = 1.0;
    int ReserveInt = -1;
    int ReservePaare = 0;
    double ReserveWerte[2][FUSSPLATTE_MAX_RESERVEPAARE] = {{-1, -1, -1, -1, -1}, {-1, -1, -1, -1, -1}};
    int MaxIterationen = 60;   // a nearly uniformly pressed plate needs about 59
    int NahtEmpfehlung = 1;    // thickness limits of DIN 18800-1 element (519)
    double NahtAnteilN = 1.0;  // share of N through the welds
    int Schubart = 1;          // 1 shear connector, 0 friction, -1 no check
    std::string DuebelBezeichnung = "IPE140";
    double DuebelWinkel = 0.0;  // degrees, 0 or 90
    double DuebelLaenge = 0.0;  // mm, 0: found by the check
    double DuebelStegFaktor = 1.5;
    int DuebelGuete = 0;
    int ReserveInts[3] = {1, 1, 1};
    int Ankerzahl = 4;
    STAHL_ANKER Anker[FUSSPLATTE_MAX_ANKER];
    int Anordnung = 0;  // 0 grid, 1 free
    int RasterNx = 2, RasterNy = 2;
    double ax = 60.0, ay = 60.0;  // mm, edge distances of the outer rows
    int AutoFeder = 1;
    double Feder = 1000.0;  // kN/cm
    int ZellHinweis = 1;    // 1: the hint on multi-cell sections is shown

    bool operator==(const STAHL_FUSSPLATTE&) const = default;
};

struct STAHL_FUSSPLATTE_TALPA {
    int BlockGegeben = 0;
    double BlockBx = 2.0, BlockBy = 2.0, BlockH = 0.8;  // m
    double BlockDx = 0.0, BlockDy = 0.0;                // m, plate centre from the block centre
    int EigeneBettung = 0;
    STB_MATERIAL Beton;
    double Ecm = 2990.0;  // kN/cm²
    double fck = 3.5;     // kN/cm²

    bool operator==(const STAHL_FUSSPLATTE_TALPA&) const = default;
};

struct ANKER_GROESSE {
    int index;
    const char* name;
    double d, ds;  // mm
    double ASp;    // cm²
    double s;      // mm
};
extern const ANKER_GROESSE AnkerGroessen[ANKER_GROESSEN_ANZAHL];

// Indices of FussPlatteErgebnisse.
enum FussPlatteErgebnisIndex : int {
    FUSSPLATTE_ERG_NAHT = 0,
    FUSSPLATTE_ERG_PLATTE = 1,
    FUSSPLATTE_ERG_PRESSUNG = 2,
    FUSSPLATTE_ERG_ANKER = 3,
    FUSSPLATTE_ERG_SCHUB = 4,
};

// The global records of the run and the five utilisations of the last calculation (-1.0: none).
STAHL_FUSSPLATTE& StahlFussPlatte();
STAHL_FUSSPLATTE_TALPA& StahlFussPlatteTalpa();
double* FussPlatteErgebnisse();
void ResetFussPlatteErgebnisse();

// Concrete-standard switch of the project (1 the new codes, 0 DIN 1045 (7.88)) with which the
// concrete block of STAHL_FUSSPLATTE_TALPA is initialised, read and written.  Default 1.
void SetFussPlatteBetonNorm(int neueNorm);
int FussPlatteBetonNorm();  // the switch above

// Of the records' functions below, the Init ones return 0 and the Free ones 1 whatever they did
// (also for a null record); the Lies and Schreib ones 0 when the section was read or written,
// 1 when not (or for a null record).
int InitSTAHLPROFIL(STAHLPROFIL* p);
int FreeSTAHLPROFIL(STAHLPROFIL* p);
int FreeSTAHL_FUSSPLATTE(STAHL_FUSSPLATTE* f);
int InitSTAHL_FUSSPLATTE(STAHL_FUSSPLATTE* f);
void CopySTAHL_FUSSPLATTE(STAHL_FUSSPLATTE* ziel, const STAHL_FUSSPLATTE* quelle);
void SetAnkerBezeichnung(STAHL_ANKER* a);
int LiesSTAHL_FUSSPLATTE(STAHL_FUSSPLATTE* f);
int SchreibSTAHL_FUSSPLATTE(STAHL_FUSSPLATTE* f);
int InitSTAHL_FUSSPLATTE_TALPA(STAHL_FUSSPLATTE_TALPA* t);
int LiesSTAHL_FUSSPLATTE_TALPA(STAHL_FUSSPLATTE_TALPA* t);
int SchreibSTAHL_FUSSPLATTE_TALPA(const STAHL_FUSSPLATTE_TALPA* t);

// The two sections as the input file held them (from the line "# STAHL_FUSSPLATTE" to the end of
// the line of the last field of "STAHL_FUSSPLATTE_TALPA"), kept by the reader of the input file
// together with the two records, the concrete-standard switch and the use of the imported section
// as that read left them.  Reading recomputes parts of the records (the dimensions of a standard
// profile from the profile table, the line model of the section), so writing the records would
// change a file that nobody changed.  While nothing differs from the state of the read, the text
// is what a save writes (FussPlatteText gives it); once anything differs (or nothing was kept:
// a file without the sections, a stream whose positions are unknown) it gives nullptr and the
// sections are written from the records.
void MerkeFussPlatteText(std::string text);
const std::string* FussPlatteText();

// Back to the state at program start: default records, no results, imported sections not loaded
// (tests and the reset registry).
void ResetFussPlatteModul();
