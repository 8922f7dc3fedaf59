// Check data record of every check and the check-group visitor.
#pragma once

#include <vector>

#include "lastmodell/loadnchw.h"

// Description of a check type as far as the library reads it (the host supplies it).
struct Nachweis_Beschreibung {
    int Zeilen = 0;
    const int* ZeilenObjekte = nullptr;  // per row the index of its model item, or null
    int AnzahlObjekte = 0;
    const int* ObjektNummern = nullptr;  // ascending
    const void* Reserve = nullptr;
    const void* TeilA = nullptr;
    const void* TeilB = nullptr;
    const void* Auswertung = nullptr;
    int AnzahlUnter = 0;
    const Nachweis_Beschreibung* Unter = nullptr;
};

using NachweisBeschreibungFkt = const Nachweis_Beschreibung* (*)(int typ);

struct Nachweis_Data {
    int Typ = 0;
    int AnzahlReals = 0;
    std::vector<double> Reals;
    int AnzahlInts = 0;
    std::vector<int> Ints;
    std::vector<int> Marken;  // one per model item; bit 0 = selected
    const Nachweis_Beschreibung* Beschreibung = nullptr;
    void* Extra = nullptr;  // host record (check data of the program)
};

Nachweis_Data* Create_Nachweis_Data(int typ, int anzahlReals, int anzahlInts, NachweisBeschreibungFkt lookup);
void Destroy_Nachweis_Data(Nachweis_Data* d);
void Destroy_Nachweis_Data_Alle(NachweisGruppe* g);
Nachweis_Data* Get_Nachweis_Daten(const Nachweis* n);
const Nachweis_Beschreibung* Get_Nachweis_Beschreibung(const Nachweis* n);
// the check type of the check's data; 0 without data
int Get_Nachweis_Typ(const Nachweis* n);
// 1 when every model item was selected, 0 without data
int Markiere_Nachweisobjekte_Alle(Nachweis_Data* d);
// the index of the number in the sorted list, -1 when it is not there
int Find_Nachweisobjekt(int nummer, const int* nummern, int anzahl);

// ---------------------------------------------------------------------------------------------
// Check-group visitor.
struct NachweisBesucher {
    int (*BeginNachweis)(NachweisGruppe* g, Nachweis* n, void* benutzer);
    int (*Extremierung)(NachweisGruppe* g, Nachweis* n, ::Extremierung* r, void* benutzer);
    int (*Lastkollektiv)(NachweisGruppe* g, Nachweis* n, ::Lastkollektiv* k, void* benutzer);
    int (*BeginGruppe)(NachweisGruppe* g, Nachweis* n, LastkollektivGruppe* lg, void* benutzer);
    int (*GruppenLastkollektiv)(NachweisGruppe* g, Nachweis* n, LastkollektivGruppe* lg, ::Lastkollektiv* k,
                                void* benutzer);
    int (*EndeGruppe)(NachweisGruppe* g, Nachweis* n, LastkollektivGruppe* lg, void* benutzer);
    int (*EndeNachweis)(NachweisGruppe* g, Nachweis* n, void* benutzer);
    void* Benutzer;
};

using NachweisFilter = int (*)(Nachweis* n, void* filterDaten);

// 1 when the walk went through, 0 when a callback (of the check, its group) answered 0 (Visit_* likewise)
int Visit_NachweisGruppe(NachweisGruppe* g, const NachweisBesucher* besucher, NachweisFilter filter, void* filterDaten);
int Visit_Nachweis(NachweisGruppe* g, Nachweis* n, const NachweisBesucher* besucher);
int Visit_LastkollektivGruppe(NachweisGruppe* g, Nachweis* n, LastkollektivGruppe* lg,
                              const NachweisBesucher* besucher);
