// Evaluation of extremisation rules, load collectives, load-collective groups and checks over the
// results of load cases: the superposition logic of the extreme-value engine.  The caller supplies
// the values through hooks; the kernels of extrkern.h do the arithmetic.  All functions answer 1 on
// success and 0 on failure; the context's flag then tells whether anything was contributed.
#pragma once

#include <memory>
#include <vector>

#include "lastmodell/extrkern.h"
#include "lastmodell/loadnchw.h"

using Lastfall_Wert_Hook = int (*)(TeilEinwirkung* lastfall, void* daten, Lin_Result_Block* werte);
using Einwirkung_Wert_Hook = int (*)(Einwirkung* aktion, void* daten, Extr_Result_Block* werte);
using Lastkollektiv_Wert_Hook = int (*)(Lastkollektiv* kollektiv, void* daten, Lin_Result_Block* werte);

// Value arrays left null by the caller are allocated here on first use and held in the context.
struct Extremierung_Kontext {
    int flag = 0;
    Lastfall_Wert_Hook lastfall = nullptr;
    Einwirkung_Wert_Hook einwirkung = nullptr;  // an action element then takes the action's extremes
    void* daten = nullptr;
    Extr_Result_Block result;  // rows and components set by the caller
    Extr_Result_Info* origins = nullptr;
    std::vector<double> speicher;
};

struct Lastkollektiv_Kontext {
    int flag = 0;
    Lastfall_Wert_Hook lastfall = nullptr;
    Lastkollektiv_Wert_Hook kollektiv = nullptr;  // used only without a load-case hook
    void* daten = nullptr;
    Lin_Result_Block result;
    Extr_Result_Info* origins = nullptr;
    std::vector<double> speicher;
};

struct LastkollektivGruppe_Kontext {
    int flag = 0;
    int modus = 0;  // bit 0: keep each collective's vector
    Lastfall_Wert_Hook lastfall = nullptr;
    int frei = 0;
    Lastkollektiv_Wert_Hook kollektiv = nullptr;
    void* daten = nullptr;
    Lin_Result_Block behalten;  // the kept vectors: stride = collectives x components
    Extr_Result_Block result;
    Extr_Result_Info* origins = nullptr;
    std::vector<double> speicher;
    std::vector<double> speicherBehalten;
};

// Each of these answers 1 on success and 0 on failure (a failed allocation or sub-evaluation; a
// null rule, collective, group, check or context), unlike the 0 = success of the newer functions.
int _Calc_ExtremierungsElementResults(const ExtremierungsElement* el, Extremierung_Kontext* k, const Einwirkung* leit,
                                      int code, const TeilEinwirkungsGruppe* ordner);
int Calc_ExtremierungResults_Dom_Grp(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit,
                                     const TeilEinwirkungsGruppe* ordner);
int Calc_ExtremierungResults_Dom_Grp_Grp(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit,
                                         TeilEinwirkungsGruppe* ordner);
int Calc_ExtremierungResults_Dom(const Extremierung* r, Extremierung_Kontext* k, const Einwirkung* leit);
int _Calc_ExtremierungResults(const Extremierung* r, Extremierung_Kontext* k);
int Calc_ExtremierungResults(const Extremierung* r, Extremierung_Kontext* k);
int Calc_LastkollektivElementResults(const LastkollektivElement* el, Lastkollektiv_Kontext* k);
int Calc_LastkollektivResults(Lastkollektiv* kollektiv, Lastkollektiv_Kontext* k);
int Calc_LastkollektivGruppeResults(LastkollektivGruppe* g, LastkollektivGruppe_Kontext* k);
// parts: 1 rules, 2 collectives, 4 groups.
int Calc_NachweisExtremalResults(const Nachweis* n, Extremierung_Kontext* k, int teile);
