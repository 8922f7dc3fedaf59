// Result records of the extreme-value engine: one per load collective, extremisation rule and
// load-collective group, one per check and one total over all checks; their accumulation into a
// check result, the evaluation of one rule into its result, the post-processing of a result's
// second part, the adapters to the check type's value hooks and two index records of a run.
// Functions returning int give 1 when done and 0 on failure (a null argument, a missing part, a hook that refused, no
// memory) unless their comment says otherwise.
#pragma once

#include <vector>

#include "lastmodell/brovextr.h"
#include "lastmodell/extreval.h"

// The A part of a check type's description (Nachweis_Beschreibung::TeilA): the number of A
// components and the value hooks that give the values of load cases, collectives and actions.
struct Nachweis_A_Teil {
    int Komponenten = 0;
    int (*Wert1)(int nummer, int lfdnr, void* benutzer, Lin_Result_Block* werte) = nullptr;   // load case
    int (*Wert2)(int nummer, int lfdnr, void* benutzer, Lin_Result_Block* werte) = nullptr;   // collective
    int (*Wert3)(int nummer, int lfdnr, void* benutzer, Extr_Result_Block* werte) = nullptr;  // action
    int (*Wert4)(int nummer, int lfdnr, void* wert, void* benutzer, void* argument) = nullptr;
    int (*Wert5)(int nummer, int lfdnr, void* wert, void* benutzer, void* argument) = nullptr;
    int (*Wert6)(int nummer, int lfdnr, void* wert, void* benutzer, void* argument) = nullptr;
    void* Benutzer = nullptr;
};

// The B part (Nachweis_Beschreibung::TeilB): the number of B components and the row hooks.
struct Nachweis_Row_Hooks {
    int Komponenten = 0;
    int (*ZeilenAuswertung)(Nachweis_Data* d, int zeile, void* knoten) = nullptr;
    int (*GruppenExtrem)(Nachweis_Data* d, int zeile, int komponente, int seite, double* zuFuellen,
                         const double* aktuell, Extremierung* regel, Extr_Result_Item* herkunft) = nullptr;
    int (*KollektivZeile)(Nachweis_Data* d, int zeile, const double* a, double* b, Lastkollektiv* k,
                          Extr_Result_Item* herkunft) = nullptr;
    int (*Mischen)(int erster, Nachweis_Data* d, int zeile, const double* werte, double* summe,
                   Extr_Result_Item* herkunft, Extr_Result_Info* summenHerkunft) = nullptr;
    int (*NachTeilzeile)(Nachweis_Data* d, int zeile, int maske, double* werte) = nullptr;
    int (*NachZeile)(Nachweis_Data* d, int zeile, int maske, int m, double* min, double* max) = nullptr;
};

struct Extremierung_Result;
struct Lastkollektiv_Result;
struct LastkollektivGruppe_Result;
struct Nachweis_Result;

// The evaluation hooks (Nachweis_Beschreibung::Auswertung), thirteen words; every hook may be null.
// Each gets the check's data record first and the user data and the part index last.
struct Nachweis_Eval_Hooks {
    int (*BeginNachweis)(Nachweis_Data* d, Nachweis* n, void* benutzer, int teil) = nullptr;
    int (*VorRegel)(Nachweis_Data* d, Nachweis* n, Extremierung* r, void* benutzer, int teil) = nullptr;
    int (*NachRegel)(Nachweis_Data* d, Nachweis* n, Extremierung* r, Extremierung_Result* e, void* benutzer,
                     int teil) = nullptr;
    int (*VorKollektiv)(Nachweis_Data* d, Nachweis* n, Lastkollektiv* k, void* benutzer, int teil) = nullptr;
    int (*NachKollektiv)(Nachweis_Data* d, Nachweis* n, Lastkollektiv* k, Lastkollektiv_Result* e, void* benutzer,
                         int teil) = nullptr;
    int (*VorGruppe)(Nachweis_Data* d, Nachweis* n, LastkollektivGruppe* g, void* benutzer, int teil) = nullptr;
    int (*KollektivFilter)(Nachweis_Data* d, Nachweis* n, LastkollektivGruppe* g, Lastkollektiv* k, void* benutzer,
                           int teil) = nullptr;
    int (*KollektivErgebnis)(Nachweis_Data* d, Nachweis* n, LastkollektivGruppe* g, Lastkollektiv* k,
                             Lastkollektiv_Result* e, void* benutzer, int teil) = nullptr;
    int (*NachGruppe)(Nachweis_Data* d, Nachweis* n, LastkollektivGruppe* g, LastkollektivGruppe_Result* e,
                      void* benutzer, int teil) = nullptr;
    int (*EndeNachweis)(Nachweis_Data* d, Nachweis* n, Nachweis_Result* e, void* benutzer, int teil) = nullptr;
    void* Benutzer = nullptr;
    int (*VorOberregel)(Nachweis_Data* d, Nachweis* n, Extremierung* r, void* benutzer, int teil) = nullptr;
    int (*NachOberregel)(Nachweis_Data* d, Nachweis* n, Extremierung* r, Nachweis_Result* e, void* benutzer,
                         int teil) = nullptr;
};

// While on, result records carry origin tables.
void Set_Extr_Herkunft_Schalter(int an);
// 1 while result records carry origin tables, else 0
int Get_Extr_Herkunft_Schalter();
// The check whose origins are merged into a total (set by the check level while it merges).
void Set_Extr_Aktueller_Nachweis(Nachweis* n);

struct Lastkollektiv_Result {
    int initialisiert = 0;
    Lin_Result_Block A, B;
    int* maske = nullptr;
    Extr_Result_Info* herkunft = nullptr;
    std::vector<double> speicher;
    std::vector<int> masken;
};

struct Extremierung_Result {
    int initialisiert = 0;
    Extr_Result_Block A;
    Lin_Result_Block Bwerte;  // per row first the n min-side vectors, then the n max-side vectors
    Extr_Result_Block B;
    int* maske = nullptr;
    Extr_Result_Info* herkunftA = nullptr;
    Extr_Result_Info* herkunftB = nullptr;
    std::vector<double> speicher;
    std::vector<int> masken;
};

struct LastkollektivGruppe_Result {
    int initialisiert = 0;
    int flagwort = 0;
    Lin_Result_Block Awerte;
    Extr_Result_Block A;
    Lin_Result_Block Bwerte;
    Extr_Result_Block B;
    int* maske = nullptr;
    Extr_Result_Info* herkunftA = nullptr;
    Extr_Result_Info* herkunftB = nullptr;
    std::vector<double> speicher;
    std::vector<int> masken;
};

struct Nachweis_Result {
    int initialisiert = 0;
    Extr_Result_Block A, B;
    int* maske = nullptr;
    Extr_Result_Info* herkunftA = nullptr;
    Extr_Result_Info* herkunftB = nullptr;
    std::vector<double> speicher;
    std::vector<int> masken;
};

struct Nachweis_Total_Result {
    int initialisiert = 0;
    int zeilen = 0;
    int breite = 0;
    int stride = 0;
    double* werte = nullptr;
    int* maske = nullptr;
    Extr_Result_Info* herkunft = nullptr;
    std::vector<double> speicher;
    std::vector<int> masken;
};

Lastkollektiv_Result* Create_Lastkollektiv_Result(Nachweis* n, int teil);
Extremierung_Result* Create_Extremierung_Result(Nachweis* n, int teil);
LastkollektivGruppe_Result* Create_LastkollektivGruppe_Result(LastkollektivGruppe* g, int teil);
Nachweis_Result* Create_Nachweis_Result(Nachweis* n, int teil);
Nachweis_Total_Result* Create_Nachweis_Total_Result(int zeilen, int breite);
void Destroy_Lastkollektiv_Result(Lastkollektiv_Result* r);
void Destroy_Extremierung_Result(Extremierung_Result* r);
void Destroy_LastkollektivGruppe_Result(LastkollektivGruppe_Result* r);
void Destroy_Nachweis_Result(Nachweis_Result* r);
void Destroy_Nachweis_Total_Result(Nachweis_Total_Result* r);

int Add_Lastkollektiv_Result(const Lastkollektiv_Result* teil, Nachweis_Result* nr);
int Add_Extremierung_Result(const Extremierung_Result* teil, Nachweis_Result* nr);
int Add_LastkollektivGruppe_Result(const LastkollektivGruppe_Result* teil, Nachweis_Result* nr);
int Add_Nachweis_Result(const Nachweis_Result* quelle, Nachweis_Result* ziel);

int Eval_Extremierung(Nachweis* n, Extremierung* r, Nachweis_Result* nr, Extremierung_Result** rr, int teil);
void Postprocess_Extr_Result(Nachweis_Data* d, int* maske, const Extr_Result_Block* B,
                             int (*teilzeile)(Nachweis_Data*, int, int, double*),
                             int (*zeile)(Nachweis_Data*, int, int, int, double*, double*));

// Steps the evaluation of a rule (here) and of a group of collectives (extrcheck.cpp) share.
namespace extr_intern {
// Envelopes the vector q of the m B components into row `zeile` of B: the row's first vector
// (erste) sets it, later ones widen it; with an origin table rec goes with the values.
void HuelleB(const Lin_Result_Block* q, int m, const Extr_Result_Block* B, int zeile, bool erste,
             const Extr_Origin_Record* rec, Extr_Result_Info* herkunftB);
// The group-extreme pass: for every active row, A component j and side the check type's hook
// fills the B vector that goes with that A extreme (in Bwerte: per row the min-side vectors, then
// the max-side ones); a vector it answers for (non-zero, or-ed into the row's mask) is enveloped
// into B with a composite origin made from `quelle` (its rule or group).
void GruppenExtreme(Nachweis_Data* d, const Nachweis_Row_Hooks* b, Extremierung* innen,
                    const Extr_Origin_Composite& quelle, const Extr_Result_Block* A, Extr_Result_Info* herkunftA,
                    const Lin_Result_Block* Bwerte, const Extr_Result_Block* B, Extr_Result_Info* herkunftB,
                    int* maske);
// Puts the composite origin made from `quelle` (its rule or group) in front of the origin of
// every A extreme, so that the check's result tells where its values come from.
void HerkunftVoran(const Extr_Result_Block* A, Extr_Result_Info* herkunftA, const Extr_Origin_Composite& quelle);
}  // namespace extr_intern

// Adapters from the evaluation's hooks to the A part's value hooks: the answer of Wert1, Wert2 or
// Wert3; 0 without context or hook.
int Call_ValueHook1(TeilEinwirkung* t, void* kontext, Lin_Result_Block* werte);
int Call_ValueHook2(Lastkollektiv* k, void* kontext, Lin_Result_Block* werte);
int Call_ValueHook3(Einwirkung* e, void* kontext, Extr_Result_Block* werte);
// Context of hooks 4 to 6: {passed value, A part}.
struct Nachweis_Wert_Kontext {
    void* wert = nullptr;
    const Nachweis_A_Teil* teil = nullptr;
};
// the answer of hook 4 (5, 6 below) of the A part; 0 without object, context or hook
int Call_ValueHook4(LastName* objekt, void* kontext, void* argument);
int Call_ValueHook5(LastName* objekt, void* kontext, void* argument);
int Call_ValueHook6(LastName* objekt, void* kontext, void* argument);

// 1 with v narrowed to row zeile of the hook's block; 0 (v emptied) when the hook fails or the row is missing
int Get_Result_Row_Lin(int (*hook)(void*, int, int, Lin_Result_Block*), void* benutzer, int erstes, int zeile,
                       int zweites, Lin_Result_Block* v);
// as Get_Result_Row_Lin, for an extreme-value block
int Get_Result_Row_Extr(int (*hook)(void*, int, int, Extr_Result_Block*), void* benutzer, int erstes, int zeile,
                        int zweites, Extr_Result_Block* v);
// 1 when the origin went into the table's item (behind the current check's record when one is set), else 0
int Put_Extr_Result_RowItem(const Extr_Result_Item* item, Extr_Result_Info* tabelle, int zeile, int k);

// Whether a result row takes part: no row list, an index outside the items, or bit 0 of the item.
int Is_Nachweis_Zeile_Aktiv(const Nachweis_Data* d, int zeile);

struct Global_Extremierung_Data {
    int anzahl = 0;
    std::vector<int> index;  // 1..n
};
struct Global_Nachweis_Data {
    int anzahl = 0;
    std::vector<int> nullen;
    int n = 0;
    std::vector<int> einsBisN;
    std::vector<int> nullBisN;
};
int Init_Global_Extremierung_Data(int unbenutzt, int n, Global_Extremierung_Data* d);
void Exit_Global_Extremierung_Data(Global_Extremierung_Data* d);
int Init_Global_Nachweis_Data(int anzahl, int n, Global_Nachweis_Data* d);
void Exit_Global_Nachweis_Data(Global_Nachweis_Data* d);
