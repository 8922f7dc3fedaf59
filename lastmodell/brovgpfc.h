// Parameter record of a check group (snow, combination choices, partial factors of concrete,
// steel and timber, timber modification factors, deflection limits) and its operations.
#pragma once

#include <cstdio>

#include "lastmodell/loadnchw.h"

struct BROV_NACHWEIS_GRUPPE {
    int Schnee = 0;
    int Stahl_Regel = 4;
    int Staendig_Wahl = 1;
    double GammaC_Grund = 1.5, GammaS_Grund = 1.15;
    double GammaC_Aussergewoehnlich = 1.3, GammaS_Aussergewoehnlich = 1.0;
    double GammaC_Erdbeben = 1.5, GammaS_Erdbeben = 1.15;
    double GammaC_Ermuedung = 1.5, GammaS_Ermuedung = 1.15;
    int Holz_Nutzungsklasse = 0;
    int Holz_GammaM_Standard = 1;
    int Holz_Kmod_Standard = 1;
    int Holz_Schalter4 = 1;
    double GammaM_Grund = 1.3, GammaM_Erdbeben = 1.3, GammaM_Aussergewoehnlich = 1.0;
    double Kdef = 0.6;
    double Kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    int Durchbiegung_Standard = 1;
    double Durchbiegung[6] = {300, 150, 200, 100, 200, 100};
};

const NachweisOps* Get_BROV_NACHWEIS_GRUPPE_Ops();
void* BROV_NACHWEIS_GRUPPE_create(void* besitzer);
void BROV_NACHWEIS_GRUPPE_destroy(void* daten, const NachweisOps* ops);
void* BROV_NACHWEIS_GRUPPE_lies(FILE* f, void* besitzer);
// 1 when the group's data were written, else 0
int BROV_NACHWEIS_GRUPPE_schreib(FILE* f, void* daten, const NachweisOps* ops);
// The group's parameter record when its operations are this table, else null.
const BROV_NACHWEIS_GRUPPE* Get_BROV_NACHWEIS_GRUPPE(const NachweisGruppe* g);
