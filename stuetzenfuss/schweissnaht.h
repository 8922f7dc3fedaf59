// Fillet welds between the column and the base plate, one routine per section family, and the
// value set of a tensioned anchor.  Lengths in cm, forces in kN, moments in kNcm, stresses in
// kN/cm²; the weld thickness grows in steps of 0.1 cm from a whole millimetre, so that the weld
// designed is one that can be built and listed as it stands.
#pragma once

// Input of the I-section and hollow-section routines.
struct NAHT_EINGABE {
    double h = 0, b = 0, s = 0, t = 0, r = 0;  // section; r root radius (0 for typified sections)
    double tp = 0;                             // plate thickness
    double sigmaWRd = 0;                       // design weld strength
};

// Input of the circular-tube routine.
struct NAHT_EINGABE_ROHR {
    double D = 0, t = 0, tp = 0, sigmaWRd = 0;
};

// Result of the three section routines: flange (or surrounding) weld and web weld.
struct NAHT_ERGEBNIS {
    double aF = 0, aW = 0;
    double aFmax = 0, aWmax = 0;
    double sigmaF = 0, tauF = 0, RF = 0;
    double sigmaW = 0, tauW = 0, RW = 0;
    // DIN 18800-1 (519): a_min = √(max t) - 0.5 mm of either weld (cm, not rounded), and whether
    // its minimum was waived after Anmerkung 1 (no whole millimetre between a_min and 0.7 min t).
    double aFmin = 0, aWmin = 0;
    int verzichtF = 0, verzichtW = 0;
};

// The line model handed to the line-model design.  Line i runs from node position knotenA[i] to
// knotenE[i] (0-based into y and z), has the wall thickness dicke[i] and is welded on both faces
// when beidseitig[i] is 1.0.
constexpr int NAHT_MAX_LINIEN = 100;
constexpr int NAHT_SPANNUNGSBLOCK = 6600;  // normal stresses 0..3299, shear stresses 3300..6599
struct NAHT_LINIENMODELL {
    int linien = 0;
    int knotenA[NAHT_MAX_LINIEN] = {};
    int knotenE[NAHT_MAX_LINIEN] = {};
    double dicke[NAHT_MAX_LINIEN] = {};
    double beidseitig[NAHT_MAX_LINIEN] = {};
    int knoten = 0;
    const double* y = nullptr;  // node coordinates, any length unit
    const double* z = nullptr;
    int stationen = 11;  // stations per line
    int punkte = 3;      // stress points per station
    double sigmaWRd = 0;
    double tp = 0;
};

// Per line: required thickness, its upper limit, normal, shear and resultant stress of the weld.
struct NAHT_LINIENERGEBNIS {
    double a[NAHT_MAX_LINIEN] = {};
    double amax[NAHT_MAX_LINIEN] = {};
    double sigma[NAHT_MAX_LINIEN] = {};
    double tau[NAHT_MAX_LINIEN] = {};
    double R[NAHT_MAX_LINIEN] = {};
    double amin[NAHT_MAX_LINIEN] = {};   // √(max t) - 0.5 mm of element (519), cm
    int verzicht[NAHT_MAX_LINIEN] = {};  // that minimum waived after Anmerkung 1
};

// Normal force carried by the welds: all of a tension force, the share of a compression force.
double NahtNormalkraft(double N, double anteil);
// Start thickness and upper limit of a weld between the plate and a wall of thickness tWand.
// NahtDickeMin is the minimum of element (519), √(max t) - 0.5 mm, rounded up to whole millimetres
// (at least 2 mm); NahtDickeStart the thickness the design starts from: that minimum, or, where no
// whole millimetre lies between it and 0.7 min t, the waived minimum of Anmerkung 1 (5 mm for a part
// of 30 mm or more, else 2 mm; *verzicht set).
double NahtDicke519(double tp, double tWand);
double NahtDickeMin(int empfehlung, double tp, double tWand);
double NahtDickeMax(int empfehlung, double tp, double tWand);
double NahtDickeStart(int empfehlung, double tp, double tWand, double amax, int* verzicht);
// A thickness that exceeds its limit, both whole or tenths of millimetres (in cm).
bool NahtDickeUeber(double a, double amax);

// 0, 1 (no thickness within 100 iterations), -2 flange limit exceeded, -3 web limit, -4 both.
int Schweissnaht_IProfil(const NAHT_EINGABE& e, int empfehlung, double N, double anteil, double Vf, double Vw,
                         double Ms, double Mw, NAHT_ERGEBNIS* erg);
// 0 or -2; 1 when the design strength is not positive, so that no thickness can pass.
int Schweissnaht_Hohlprofil(const NAHT_EINGABE& e, int empfehlung, double N, double anteil, double Vf, double Vw,
                            double Ms, double Mw, NAHT_ERGEBNIS* erg);
// 0, 1 or -2.
int Schweissnaht_Rundrohr(const NAHT_EINGABE_ROHR& e, int empfehlung, double N, double anteil, double V1, double V2,
                          double M1, double M2, NAHT_ERGEBNIS* erg);
// 0, 1 or -2.  A block smaller than the counts of the model need (more than 3300 points) or a
// line naming a node outside the model gives 1 without reading past the block.
int Schweissnaht_Linienmodell(const NAHT_LINIENMODELL& m, int empfehlung, const double* spannungen, int blockGroesse,
                              NAHT_LINIENERGEBNIS* erg);

// Values of a tensioned anchor: S (kN/m²), d (m), c (kN/m²), l (m) -> bending value, concrete
// value, 6 d, 8 d.  Returns 0.
int AnkerWerte(const double ein[4], double aus[4]);
double AnkerBiegeWert(double S, double d, double l);
double AnkerBetonWert(double c, double d, double l);
