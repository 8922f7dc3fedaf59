// Material block of a reinforced-concrete component (concrete and the steels of the bending and
// of the shear reinforcement) and its material partial safety factors.
#pragma once

#include "werkstoffe/betonklasse.h"

// Free definitions in the block: concrete grade 20, steel grade 5; in the file the grade 999.
constexpr int BETONGUETE_FREI = 20;
static_assert(BETONGUETE_FREI == BETONGUETE_ERSTE_FREIE);
constexpr int STAHLGUETE_FREI = 5;
constexpr int GUETE_FREI_DATEI = 999;
// Number of design situations of the factors.
constexpr int STB_SITUATIONEN = 5;

struct STB_MATERIAL {
    int Betonguete = 0;    // 0..4 old classes, 5..19 classes of the new codes, 20 free definition
    int StahlBiegung = 0;  // 0..2 old grades, 3 BSt 500 S(A), 4 BSt 500 S(B), 5 free definition
    int StahlSchub = 0;
    BETON_DIN1045 BetonAlt;
    STAHL_DIN1045 StahlBiegungAlt;
    STAHL_DIN1045 StahlSchubAlt;
    BETONKLASSE Beton;
    STAHLKLASSE StahlBiegungNeu;
    STAHLKLASSE StahlSchubNeu;
    unsigned char reserve[20] = {};

    bool operator==(const STB_MATERIAL&) const = default;
};

// Factors per design situation: 0 permanent and transient, 1 accidental, 2 earthquake,
// 3 fatigue, 4 fire.
struct STB_GAMMA {
    double gamma_c[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
    double gamma_s[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
};

// Defaults: code flag 1 (new codes) C25/30 with BSt 500 S(A), 0 (DIN 1045 (7.88)) B 25 with
// BSt 500 S.  Returns 0.
int InitSTB_MATERIAL(STB_MATERIAL* m, int neueNorm);
void CopySTB_MATERIAL(STB_MATERIAL* ziel, const STB_MATERIAL* quelle);
void InitSTB_GAMMA(int typ, int art, STB_GAMMA* g);
void CopySTB_GAMMA(STB_GAMMA* ziel, const STB_GAMMA* quelle);

// Positional records in the typed-field data file (base/iversdat.h); the code flag is 1 for the
// new codes, 0 for DIN 1045 (7.88).  0 ok, 1 on a read error / when writing a field fails (the
// block is then partly filled).
int LiesSTB_MATERIAL(STB_MATERIAL* m, int neueNorm);
int SchreibSTB_MATERIAL(const STB_MATERIAL* m, int neueNorm);
int LiesSTB_GAMMA(STB_GAMMA* g);
int SchreibSTB_GAMMA(const STB_GAMMA* g);

// Old class index (0..4) of a concrete grade and old steel index (0..2) of a steel grade; with a
// context text a converted grade is announced (MaterialMeldung, art 1).
int BetongueteAlt(int guete, const char* kontext);
int StahlgueteAlt(int guete, const char* kontext);

// "ständig und vorübergehend", "außergewöhnlich", "Erdbeben", "Ermüdung", "Brand" / the short
// forms "ständig", "außerg.", "Erdbeb.", "Ermüd.", "Brand"; "???" for any other number.
const char* SituationText(int situation);
const char* SituationKurz(int situation);
