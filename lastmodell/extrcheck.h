// The check level of the extreme-value engine: one check of a check group into its results, with
// the check type's hooks at fixed points, and the merge of check results into a total.
// Functions returning int give 1 when done (a part evaluated and every hook agreed, a record written or read) and 0
// otherwise, unless their comment says otherwise.
#pragma once

#include "lastmodell/extrresult.h"

using NachweisAuswahl = int (*)(Nachweis* n, void* daten);

int Eval_NachweisGruppe(NachweisGruppe* g, Nachweis_Total_Result* total, int teil, NachweisAuswahl filter,
                        void* filterDaten);
int Eval_Nachweis(Nachweis* n, Nachweis_Total_Result* total, int teil);
int Eval_Nachweis_Extremierung(Nachweis* n, Extremierung* r, Nachweis_Result* nr, int teil);
int Eval_Nachweis_Lastkollektiv(Nachweis* n, Lastkollektiv* k, Nachweis_Result* nr, int teil);
int Eval_Nachweis_LastkollektivGruppe(Nachweis* n, LastkollektivGruppe* g, Nachweis_Result* nr, int teil);

using TotalMischHook = int (*)(int erster, Nachweis_Data* d, int zeile, const double* werte, double* summe,
                               Extr_Result_Item* herkunft, Extr_Result_Info* summenHerkunft);
using TotalFuellHook = int (*)(int initialisiert, int zeile, double* werte, Extr_Result_Info* herkunft, void* benutzer);
using TotalZusammenHook = int (*)(int maskeQuelle, int maskeZiel, int zeileQuelle, int zeileZiel, const double* quelle,
                                  double* ziel, Extr_Result_Info* herkunftQuelle, Extr_Result_Info* herkunftZiel);

int Add_Nachweis_Total_Result(Nachweis_Data* d, Nachweis* n, const Nachweis_Result* nr, Nachweis_Total_Result* total,
                              TotalMischHook hook);
int Fill_Nachweis_Total_Result(Nachweis_Total_Result* total, TotalFuellHook hook, void* benutzer);
int Merge_Nachweis_Total_Result(const Nachweis_Total_Result* quelle, Nachweis_Total_Result* ziel, int ersteZeile,
                                TotalZusammenHook hook);

// ---------------------------------------------------------------------------------------------
// Spooled evaluation: all parts for one result row at a time into a node table, each row written
// to the spool file "temp.xtr", each part's result rebuilt from the spool.

struct Nachweis_Node {
    int komponente = -1;  // -1 for a collective node
    int seite = -1;       // 0 min, 1 max; -1 for a collective node
    int kollektivNummer = -1;
    int kollektivLfdNr = -1;
    int* flags = nullptr;        // [0] A values present, [1] B presence bits
    double* a = nullptr;         // n values
    double* b = nullptr;         // m values
    LastName* objekt = nullptr;  // rule, collective or the group's inner rule
    Extr_Result_Item* herkunft = nullptr;
};

struct Nachweis_Node_Data {
    int zeile = 0;
    int anzahl = 0;
    std::vector<Nachweis_Node> knoten;
    std::vector<double> werte;
    std::vector<int> flags;
    int wertAnzahl = 0;
    int flagAnzahl = 0;
    std::vector<Extr_Result_Info*> tabellen;  // owned
};

// 1 for a node of an accidental object, else 0
int Is_Knoten_Aussergewoehnlich(const Nachweis_Node* k);
// 1 for a node of a seismic object, else 0
int Is_Knoten_Erdbeben(const Nachweis_Node* k);

void Init_Nachweis_Node_Data(Nachweis_Node_Data* d);
int Fill_Nachweis_Node_Data(Nachweis* n, Nachweis_Node_Data* d);
void Clear_Nachweis_Node_Data(Nachweis_Node_Data* d);
void Free_Nachweis_Node_Data(Nachweis_Node_Data* d);
int Write_Nachweis_Node_Data(FILE* f, const Nachweis_Node_Data* d);
int Read_Nachweis_Node_Data(FILE* f, Nachweis_Node_Data* d);

int Eval_Nachweis_Spooled(Nachweis* n, Nachweis_Result** nr, int teil);
