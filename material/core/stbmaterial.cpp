#include "material/core/stbmaterial.h"

#include <algorithm>

int InitSTB_MATERIAL(STB_MATERIAL* m, int neueNorm)
{
    if (neueNorm) {
        m->Betonguete = 8;
        m->StahlBiegung = 3;
        m->StahlSchub = 3;
    } else {
        m->Betonguete = 1;
        m->StahlBiegung = 2;
        m->StahlSchub = 2;
    }
    InitBetonDIN1045(&m->BetonAlt, std::min(m->Betonguete, 4));
    InitStahlDIN1045(&m->StahlBiegungAlt, std::min(m->StahlBiegung, 2));
    InitStahlDIN1045(&m->StahlSchubAlt, std::min(m->StahlSchub, 2));
    InitBetonklasse(&m->Beton, 3, 0, 2200.0);
    InitStahlklasse(&m->StahlBiegungNeu, 0);
    InitStahlklasse(&m->StahlSchubNeu, 0);
    std::fill(std::begin(m->reserve), std::end(m->reserve), 0);
    return 0;
}

void CopySTB_MATERIAL(STB_MATERIAL* ziel, const STB_MATERIAL* quelle)
{
    ziel->Betonguete = quelle->Betonguete;
    ziel->StahlBiegung = quelle->StahlBiegung;
    ziel->StahlSchub = quelle->StahlSchub;
    ziel->BetonAlt = quelle->BetonAlt;
    ziel->StahlBiegungAlt = quelle->StahlBiegungAlt;
    ziel->StahlSchubAlt = quelle->StahlSchubAlt;
    ziel->Beton = quelle->Beton;
    ziel->StahlBiegungNeu = quelle->StahlBiegungNeu;
    ziel->StahlSchubNeu = quelle->StahlSchubNeu;
}

void InitSTB_GAMMA(int typ, int art, STB_GAMMA* g)
{
    for (int i = 0; i < 5; ++i) g->gamma_c[i] = g->gamma_s[i] = 1.0;
    if (typ == 0) return;
    const double x = (typ == 1 || (typ == 2 && (art == 1 || art == 2))) ? 1.3 : 1.2;
    const double c[5] = {1.5, x, x, 1.5, 1.0};
    const double s[5] = {1.15, 1.0, 1.0, 1.15, 1.0};
    for (int i = 0; i < 5; ++i) {
        g->gamma_c[i] = c[i];
        g->gamma_s[i] = s[i];
    }
}

void CopySTB_GAMMA(STB_GAMMA* ziel, const STB_GAMMA* quelle) { *ziel = *quelle; }
