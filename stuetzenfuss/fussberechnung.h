// Calculation of a steel column base for every load collective of its check group on the plate
// solver: design values, the plate model, the column loads in the section axes, the shear
// connector, the welds, the solver run and the result store; then the list sections.
#pragma once

#include <cstdio>
#include <vector>

#include "fempl/femplerg.h"
#include "fempl/femplmod.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/schubduebel.h"
#include "stuetzenfuss/schweissnaht.h"
#include "werkstoffe/betonklasse.h"

constexpr int FUSSPLATTE_MAX_LK = 5000;

// The column load of one collective as the check group holds it: N (kN, positive as a
// downward load), H_x, H_y (kN), M_x, M_y (kNm), and the design situation 0..4.
struct FUSSPLATTE_LASTKOLLEKTIV {
    int Nummer = 0;  // number shown in the list
    int Situation = 0;
    double N = 0, Hx = 0, Hy = 0, Mx = 0, My = 0;
};

// The check group handed to the calculation.  `gruppe` is the caller's check-group record, passed
// through to the factor table of the governing collective; `aktion` the design-value action.
struct FUSSPLATTE_LASTGRUPPE {
    std::vector<FUSSPLATTE_LASTKOLLEKTIV> lk;
    const void* gruppe = nullptr;
    int aktion = 0;
};

// List options of the project.
struct FUSSPLATTE_PARAM {
    int AusgabeSchweissnaehte = 1;
    int AusgabeAlleLastkollektive = 1;
    int MaxTabellenLastkollektive = 100;
    int AusgabePlattenspannungen = 0;
    int AusgabePlattenspannungenAlle = 0;
    int AusgabePressungen = 0;
    int AusgabePressungenAlle = 0;
    int Prozess = -1;                 // process number of the column-base mode, -1 otherwise
    int StuetzenfussModus = 0;        // 1 in the column-base mode
    int SystemgrafikGroesseNach = 1;  // 1 the scale follows from the drawing size, 0 fixed scale
    int SystemgrafikMassstab = 1;     // index of the fixed scale (1:10)
    double SystemgrafikBreite = 7.5, SystemgrafikHoehe = 7.5;  // cm
    int Querschnittsbeschreibung = 0;
};
FUSSPLATTE_PARAM& FussPlatteParam();

// The factor table of the governing collective (written by the foundation's load listing).
using FussPlatteFaktorTabelleFn = void (*)(std::FILE* liste, const void* gruppe, int index, int aktion, double abstand);
void SetFussPlatteFaktorTabelle(FussPlatteFaktorTabelleFn fn);

struct FUSSPLATTE_LK_ERGEBNIS {
    double gammaM = 0;
    double Ebettung = 0;  // kN/cm²
    double fcd = 0;       // kN/cm²
    double limSigma = 0;  // kN/cm²
    double fydStuetze = 0, fydPlatte = 0, tauRdPlatte = 0;
    FemPlElementWerte element;
    double sigmaPlV = 0, ausnutzungPl = 0;
    double ADruck = 0, sigmaCmax = 0, sigmaCm = 0, anteilFcd = 0, anteilLim = 0;
    double Zd[FUSSPLATTE_MAX_ANKER] = {};
    double ZRd[FUSSPLATTE_MAX_ANKER] = {};
    double duebelSigmaRd = 0, duebelTauRd = 0, duebelSigmaWRd = 0;
    int duebelGeprueft = 0;
    double duebel[SCHUBDUEBEL_ERGEBNISSE] = {};
    double Nc = 0, Hres = 0, HRd = 0;
    double sigmaWRd = 0;
    NAHT_LINIENERGEBNIS linien;
    NAHT_ERGEBNIS naht;
};

// The store of the last calculation, indexed by the collective's position in the check group.
const FUSSPLATTE_LK_ERGEBNIS& FussPlatteLkErgebnis(int i);
// The element counts in x and y with which the last calculation meshed the plate.
void FussPlatteElementierung(int* nx, int* ny);
// The number of collectives in the store (those calculated before a failed solver run).
int FussPlatteAnzahlLk();
// 0, or 1 after a failed solver run.
int FussPlatteRechenStatus();
// The line loads on the column's lines in the last solver run (kN/cm at the lines' ends, the lines
// and nodes of the plate model).
const FemPlLinienlasten& FussPlatteLinienlasten();
// Governing weld materials: alpha_w and f_y,k (kN/cm²) of the column weld and the connector weld.
void FussPlatteNahtMaterial(double* alphaW, double* fyk, double* alphaWDuebel, double* fykDuebel);
// The thickness range whose f_y,k the weld material above holds (duebel 0: the column weld, 1: the
// connector weld): the grade's limit thickness in mm, and whether the governing part is thicker.
void FussPlatteNahtDickenbereich(int duebel, double* grenzdicke, int* dicker);

// 0; 1 after a failed solver run; 2 when the column section cannot be analysed.  Both failures
// put an error into collected list 2 and write no check section.
int StahlFussPlatteClc(std::FILE* liste, int level, const double gammaM[5], const double gammaC[5],
                       const double gammaMu[5], const FUSSPLATTE_LASTGRUPPE& last);
double FussPlatteTeilflaechenFestigkeit(double fcd);
void StuetzenPunktSpannungen(float* sigma, float* sigmaV, float* tau, double N, double Hx, double Hy, double Mx,
                             double My, int n);
// Plate position (mm) of node k of the column's line model.
void StuetzenKnotenAufPlatte(const STAHL_FUSSPLATTE* f, int k, int ohneVerschiebung, double* x, double* y);
// The concrete block of a base plate on a footing: the footing's plan size and height (m), the
// plate centre relative to the footing centre (m) and the footing's concrete.
void FussPlatteBlockAusFundament(STAHL_FUSSPLATTE_TALPA* t, double Bx, double By, double h, double ex, double ey,
                                 const STB_MATERIAL* beton);

// The concrete class of the bedding under the plate (the grade of the column-base concrete record).
BETONKLASSE FussPlatteBettungsbeton();
// gamma_c of the column base in a design situation: the given row under DIN 1045-1, times
// 1/(1.1 - f_ck/500) for a high-strength concrete class under the plate; under
// DIN 1045 (7.88), whose footing factors are global ones, the partial factor of the bedding
// concrete after DIN 1045-1.
double FussPlatteGammaC(const double gammaC[5], int situation);

// Forgets the store, the coefficients and the hooks (tests and the reset registry).
void ResetFussBerechnungModul();
