// The program's data of a check (rows of settings per rule and collective, element pairs of the
// collectives), its check-type operations and the partial factors of concrete and steel.
#pragma once

#include <array>
#include <vector>

#include "lastmodell/brovextr.h"

using Brov_Zeile = std::array<int, 12>;
using Brov_LkSup = std::array<int, 2>;

struct Brov_Nachweis_Data {
    int AnzahlZeilen = 0;            // rows in use
    std::vector<Brov_Zeile> Zeilen;  // size = capacity
    int AnzahlLkSup = 0;             // pairs in use
    std::vector<Brov_LkSup> LkSup;   // size = capacity
};

const NachweisOps* Get_Brov_NachweisOps();
void* Brov_Nachweis_create(void* nachweis);
void Brov_Nachweis_destroy(void* daten, const NachweisOps* ops);
void* Brov_Nachweis_lies(FILE* f, void* nachweis);
// 1 when the check's data were written, else 0
int Brov_Nachweis_schreib(FILE* f, void* daten, const NachweisOps* ops);
const Nachweis_Beschreibung* Brov_Nachweis_Definition(int typ);

Brov_Nachweis_Data* Create_Brov_Nachweis_Data();
void Destroy_Brov_Nachweis_Data(Brov_Nachweis_Data* d);
// 1 when the rows have room for n entries (grown where needed), 0 without data (LkSup likewise)
int Resize_Brov_Nachweis_Data(Brov_Nachweis_Data* d, int n);
int Resize_Brov_Nachweis_Data_LkSup(Brov_Nachweis_Data* d, int n);
int* Use_Brov_Nachweis_Zeile(Brov_Nachweis_Data* d, int index);
int* Use_Brov_Nachweis_LkSup(Brov_Nachweis_Data* d, int index, int n);
const int* Get_Brov_Nachweis_Zeile(const Brov_Nachweis_Data* d, int index);
const int* Get_Brov_Nachweis_LkSup(const Brov_Nachweis_Data* d, int index);

// Rows switch of the check-data reader (1 at start; 0 reads texts without rows and pairs).
void Set_Brov_Nachweis_Zeilenschalter(int an);

// Partial factors: a table of ten doubles per check type.
void Get_BOP_Faktoren(int nachweistyp, double* tabelle);
void Get_NachweisGruppe_Faktoren(const NachweisGruppe* g, int nachweistyp, double* tabelle);
// Resets the read-once state of "_BOP.EIN" and the rows switch.
void Reset_BrovNwfc_Zustand();
