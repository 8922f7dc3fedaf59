// The sheet "Köcher" of a single footing whose precast column stands in a pocket: the pocket in
// two sections, the edge distances of the steel, the column reinforcement, the parameters of the
// pocket design and the materials of the column.  It works on copies of PLATTE, STUETZE and
// KOECHER and writes them back only on a confirmation whose input passes the checks.
#pragma once

#include <vector>

// The values the sheet shows: lengths in cm, areas in cm², the bar diameter in mm, choices
// counted from 1.
struct KOECHER_ANZEIGE {
    double StuetzeBx = 0, StuetzeBy = 0;
    double FugeObenX = 0, FugeObenY = 0, WandObenX = 0, WandObenY = 0;
    double FugeUntenX = 0, FugeUntenY = 0;  // lower joints (the records keep the lower walls)
    double Hoehe = 0, Tiefe = 0, FugeFuss = 0;
    double RandStuetze = 0, RandKoecher = 0, Schenkel = 0;
    int Automatisch = 1;
    double AsErf12 = 0, AsErf34 = 0, AsVorh12 = 0, AsVorh34 = 0, DsMax = 0;
    int Fuge = 1;  // 1 "verzahnt", 2 "glatt"
    int Achsensymmetrisch = 0;
    int Wand = 1;    // 1 "konstant", 2 "konisch"
    int Modell = 1;  // 1 "Heft 411", 2 "DBV "
    double Heft411Wert = 0, Druckstrebenwinkel = 0;
    int Verankerung = 0;
    int Verbund = 1;   // 1 "gut", 2 "schlecht"
    int Stabende = 1;  // 1 straight, 2 hook, 3 loops
    int Bauzustand = 0;
    double BauzustandLast = 0;
    int WiePlatte = 0;  // the column takes the plate's materials
};

// Field codes of the sheet (the check reports the first failing one).
enum KOECHER_FELD : int {
    KF_STUETZE_X = 101,
    KF_FUGE_OBEN_X,
    KF_WAND_OBEN_X,
    KF_HOEHE_X,
    KF_TIEFE_X,
    KF_FUGE_FUSS_X,
    KF_FUGE_UNTEN_X,
    KF_STUETZE_Y = 111,
    KF_FUGE_OBEN_Y,
    KF_WAND_OBEN_Y,
    KF_HOEHE_Y,
    KF_TIEFE_Y,
    KF_FUGE_FUSS_Y,
    KF_FUGE_UNTEN_Y,
    KF_RAND_STUETZE = 201,
    KF_RAND_KOECHER,
    KF_SCHENKEL,
    KF_AS_ERF_12 = 301,
    KF_AS_ERF_34,
    KF_AS_VORH_12,
    KF_AS_VORH_34,
    KF_DS_MAX,
    // The values of the parameter panel (no field of their own to colour).
    KF_HEFT411_WERT = 401,
    KF_DRUCKSTREBENWINKEL,
    KF_BAUZUSTAND_LAST,
};

// 1 confirmed (the records are updated, the results are then stale), 0 cancelled.
int EditKoecherPropertySheet();

// The sheet's values of this opening.
KOECHER_ANZEIGE& KoecherAnzeige();
// Fills the working copies and the values from the global records.
void KoecherWerteOeffnen();
// The values → the working copies (record units, lower wall thicknesses from the lower joints;
// with neither height above nor depth below the plate the lower walls stay as they are).
void KoecherWerteUebernehmen();
// The limits between the choices: no height above the plate gives "DBV " and a constant wall, a
// smooth joint gives "Heft 411".
void KoecherZwaenge();
// Checks the values in their order; with meldungen each failure shows its message.  Result: the
// code of the first failing field, 0 when all pass.  The failing fields are coloured red.
int KoecherEingabePruefen(int meldungen);
// The failing fields of the last check, in order (a field may appear twice).
const std::vector<int>& KoecherFehlerFelder();

void ResetKoecherSheet();
