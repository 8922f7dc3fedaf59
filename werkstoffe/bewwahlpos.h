// Bar positions of the reinforcement choice: one layer or group of chosen reinforcement.
// Units: m, m², m²/m.
#pragma once

#include <string>

struct BEWWAHLPOS {
    int modus = 0;                  // 1 bars by spacing (area per length), 0 bars by count
    std::string name = "Position";  // location of the reinforcement, at most 52 bytes
    int aktiv = 1;                  // the position is in use
    std::string text;               // additional text, listed in brackets after the name
    std::string kommentar;          // user's comment
    int anzahl = -1;                // number of bars; -1 = computed
    int wert168 = 1;                // bars per bundle as the list tables read it
    double abstand = -1.0;          // bar spacing in m; -1 = computed
    int dm_index = 3;               // index into StabDurchmesserTabelle (3 = 12 mm)
    double dm_max = -1.0;           // largest diameter the position may take (m); -1 none; not stored
    double wert192 = 1.0;
    int schnitte = 1;       // cuts (stirrup legs or layers); negative = fixed; 0 counts as 1
    double as_erf = -1.0;   // required area; 1e100 = cleared, not computed
    double as_vorh = -1.0;  // provided area
    int automatik = 1;      // count or spacing follows the required area
    int schnitte_wahl = 0;
    int zeige_name = 1;
    int zeige_kommentar = 1;
    int zeige_schnitte = 1;
    int zeige_flaechen = 1;
    // Largest spacing the code allows for bars chosen by spacing (m); 0 none.  Set by the design
    // that asks for the bars, not kept in the file: a spacing the choice follows (automatik) is
    // never chosen wider, wherever the bars are chosen (calculation or choice sheet).
    double abstand_max = 0.0;
};

void InitBEWWAHLPOS(int n, BEWWAHLPOS positions[]);
void InitBEWWAHLPOS1(BEWWAHLPOS* position);
void CopyBEWWAHLPOS(BEWWAHLPOS* dst, const BEWWAHLPOS* src);
int BEWWAHLPOS_AsErfVorhanden(const BEWWAHLPOS* position);
void BEWWAHLPOS_AsErfLoeschen(BEWWAHLPOS* position);
int BEWWAHLPOS_AsErfLeer(const BEWWAHLPOS* position);
// 1 when the position is in use, holds a required area of its own and its bars provide less than
// that, to the hundredth of a cm² (or cm²/m) that the lists print; 0 otherwise.
int BEWWAHLPOS_ZuWenigGewaehlt(const BEWWAHLPOS* position);
// The spacing the choice takes for the area per length `as` of bars d: from the area
// (StababstandAusAs), held to the position's abstand_max where one is set.
double BewWahlAbstandAusAs(const BEWWAHLPOS* position, double as, double d);
// Fills in the bars of each position for the required areas asErf[0 .. n-1].  A position whose
// diameter exceeds its largest diameter dm_max takes the largest standard diameter not above it
// (the smallest one when none is).
int BewWahlBerechnen(int n, BEWWAHLPOS positions[], const double asErf[], int nachAbstand);
// Holds the spacing of a position chosen by spacing to at most sMax (m): a spacing the choice
// follows (automatik) that is wider is set to sMax and the area per length follows.  1 when the
// position's spacing still exceeds sMax (fixed by the user), 0 otherwise.
int BewWahlAbstandBegrenzen(BEWWAHLPOS* position, double sMax);

// Text form in the typed-field data file (base/iversdat.h): the structure version 1.8 once, then
// the positions, each on a line of its own.  0 ok, 1 on a write error / a refused version or a
// field that cannot be read (reading stops there).
int SchreibBEWWAHLPOS(int n, const BEWWAHLPOS positions[]);
int LiesBEWWAHLPOS(int n, BEWWAHLPOS positions[]);
