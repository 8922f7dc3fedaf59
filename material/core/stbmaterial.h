// Material block of a reinforced-concrete component (concrete and the steels of the bending and
// of the shear reinforcement) and its material partial safety factors.
#pragma once

#include "material/core/betonklasse.h"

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
