// Check model of the load library: check groups, checks, extremisation rules, load collectives
// and load-collective groups, their native text and the operations on them.
// Functions returning int give 1 when done and 0 on failure (a null argument, a bad index, a failed read or write)
// unless their comment says otherwise.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "lastmodell/loadcase.h"

struct Nachweis;
struct NachweisGruppe;
struct Extremierung;
struct Lastkollektiv;
struct LastkollektivGruppe;

// Operations of a check or check-group type.
struct NachweisOps {
    int Code = 0;
    void* (*Create)(void* besitzer) = nullptr;
    void (*Destroy)(void* daten, const NachweisOps* ops) = nullptr;
    void* (*Read)(FILE* f, void* besitzer) = nullptr;
    int (*Write)(FILE* f, void* daten, const NachweisOps* ops) = nullptr;
};

// Operations of a load-collective-group kind.
struct LkGruppenOps {
    int Art = 0;
    void* (*Create)(LastkollektivGruppe* g) = nullptr;
    void (*Destroy)(void* daten, const LkGruppenOps* ops) = nullptr;
    void* (*Read)(FILE* f, LastkollektivGruppe* g, EinwirkungsGruppe* modell) = nullptr;
    int (*Write)(FILE* f, void* daten, const LkGruppenOps* ops) = nullptr;
    void (*Forget)(LastkollektivGruppe* g, void* objekt, const LkGruppenOps* ops) = nullptr;
    int (*Count)(LastkollektivGruppe* g, const LkGruppenOps* ops) = nullptr;
    Lastkollektiv* (*Get)(LastkollektivGruppe* g, int index, const LkGruppenOps* ops) = nullptr;
    int (*Flags)(LastkollektivGruppe* g, const LkGruppenOps* ops) = nullptr;
    void* Reserve = nullptr;
};

// The host program's lookups GetNachweisGruppeOps, GetNachweisOps and GetLastkollektivGruppeOps,
// registered at start-up (null entries: no operations).
struct NachweisOpsLookups {
    const NachweisOps* (*Gruppe)(int typ) = nullptr;
    const NachweisOps* (*Nachweis)(int typ) = nullptr;
    const LkGruppenOps* (*LkGruppe)(int art) = nullptr;
};
void Set_Programm_NachweisOps(const NachweisOpsLookups& lookups);
// Number of elements dropped by the last Lies_NachweisGruppe / Lies_NachweisGruppe_Dazu (an
// element whose action or load case is not in the load model is left out; the consistency check
// reports it).
int Get_Verworfene_Elemente();
// The check that owns the rule of an element (used by the superposition category of the load model).
Nachweis* Brovextr_Element_Nachweis(const ExtremierungsElement* el);
void Reset_LoadNchw_Zustand();

struct ExtremierungsElement {
    int Art = 0;                 // 1 action, 2 load case
    LastName* Objekt = nullptr;  // Einwirkung or TeilEinwirkung
    double GammaInf = 0.0;
    double GammaSup = 0.0;
    double Psi = 0.0;
    double PsiLead = 0.0;
    Extremierung* Besitzer = nullptr;
};

struct Extremierung : LastName {
    LastParam Parameter;
    PtrArray* Elemente = nullptr;  // of ExtremierungsElement
    Nachweis* BesitzerNachweis = nullptr;
    PtrArray* Unterextremierungen = nullptr;  // of Extremierung
    Extremierung* Eltern = nullptr;
};

struct LastkollektivElement {
    int Art = 0;
    LastName* Objekt = nullptr;
    double Faktor1 = 0.0;  // gamma
    double Faktor2 = 0.0;  // psi
    Lastkollektiv* Besitzer = nullptr;
};

struct Lastkollektiv : LastName {
    LastParam Parameter;
    PtrArray* Elemente = nullptr;  // of LastkollektivElement
    Nachweis* BesitzerNachweis = nullptr;
    LastkollektivGruppe* BesitzerGruppe = nullptr;
};

struct LastkollektivGruppe : LastName {
    Nachweis* BesitzerNachweis = nullptr;
    int Art = 0;
    const LkGruppenOps* Ops = nullptr;
    void* Daten = nullptr;
    Extremierung* Innen = nullptr;  // owned inner rule
};

struct Nachweis : LastName {
    // Scope of the check as the check editor sets it: per scope a mode (0: all objects) and the
    // numbers of the chosen objects.  Carried through the editor exchanges only: without them every
    // synchronisation with the load structure would set the check back to all objects and lose the
    // user's choice.
    int Bereichsmodus[3] = {0, 0, 0};
    std::vector<int> Bereichsliste[3];
    PtrArray* Extremierungen = nullptr;
    PtrArray* Lastkollektive = nullptr;
    PtrArray* LkGruppen = nullptr;
    int Typ = 0;
    const NachweisOps* Ops = nullptr;
    void* Daten = nullptr;
};

struct NachweisGruppe : LastName {
    PtrArray* Nachweise = nullptr;
    int Typ = 0;
    const NachweisOps* Ops = nullptr;
    void* Daten = nullptr;
};

constexpr int kNachweisMitGruppen = 0x10000000;
constexpr int kMaskeFolgt = 0x80000;

// Constructors and destructors.
NachweisGruppe* Create_NachweisGruppe_Ex(int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten);
NachweisGruppe* Create_NachweisGruppe();
Nachweis* Create_Nachweis(int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten);
Extremierung* Create_Extremierung(int flagwort, int nummer, int lfdnr, const char* name);
int Create_ExtremierungsElement(Extremierung* r, int art, LastName* objekt, double gammaInf, double gammaSup,
                                double psi, double psiLead);
ExtremierungsElement* Make_ExtremierungsElement(Extremierung* r, int art, LastName* objekt, double gammaInf,
                                                double gammaSup, double psi, double psiLead);
void Free_ExtremierungsElement(ExtremierungsElement* el);
Lastkollektiv* Create_Lastkollektiv(int flagwort, int nummer, int lfdnr, const char* name);
int Create_LastkollektivElement(Lastkollektiv* k, int art, LastName* objekt, double f1, double f2);
LastkollektivElement* Make_LastkollektivElement(Lastkollektiv* k, int art, LastName* objekt, double f1, double f2);
void Free_LastkollektivElement(LastkollektivElement* el);
LastkollektivGruppe* Create_LastkollektivGruppe(int flagwort, int nummer, int lfdnr, const char* name, int art,
                                                void* daten);

void Destroy_NachweisGruppe(NachweisGruppe* g);
void Destroy_Nachweis(Nachweis* n);
void Destroy_Extremierung(Extremierung* r);
void Destroy_Lastkollektiv(Lastkollektiv* k);
void Destroy_LastkollektivGruppe(LastkollektivGruppe* g);

// Native text.
int Schreib_NachweisGruppe(FILE* f, const NachweisGruppe* g);
int Schreib_Nachweis(FILE* f, const Nachweis* n);
int Schreib_Extremierung(FILE* f, const Extremierung* r);
int Schreib_Lastkollektiv(FILE* f, const Lastkollektiv* k);
int Schreib_LastkollektivGruppe(FILE* f, const LastkollektivGruppe* g);
NachweisGruppe* Lies_NachweisGruppe(FILE* f, EinwirkungsGruppe* modell);
Nachweis* Lies_Nachweis(FILE* f, EinwirkungsGruppe* modell);
Extremierung* Lies_Extremierung(FILE* f, EinwirkungsGruppe* modell);
Lastkollektiv* Lies_Lastkollektiv(FILE* f, EinwirkungsGruppe* modell);
LastkollektivGruppe* Lies_LastkollektivGruppe(FILE* f, EinwirkungsGruppe* modell);
NachweisGruppe* Lies_NachweisGruppe_Dazu(FILE* f, EinwirkungsGruppe* modell, NachweisGruppe* g);

// ---------------------------------------------------------------------------------------------
// Accessors.
// Add, Insert, Swap: 1 when done, else 0; Count: the number of items; IndexOf: the index, -1 when not held.
#define LN_ACCESSOR_DECL(OWNER, T, ADD, REMOVE, COUNT, INDEXOF, GET, INSERT, SWAP, FNR, FLFD, FNAME) \
    int ADD(OWNER* o, T* x);                                                                         \
    T* REMOVE(OWNER* o, int i);                                                                      \
    int COUNT(const OWNER* o);                                                                       \
    int INDEXOF(const OWNER* o, const T* x);                                                         \
    T* GET(const OWNER* o, int i);                                                                   \
    int INSERT(OWNER* o, int i, T* x);                                                               \
    int SWAP(OWNER* o, int a, int b);                                                                \
    T* FNR(const OWNER* o, int nummer);                                                              \
    T* FLFD(const OWNER* o, int lfdnr);                                                              \
    T* FNAME(const OWNER* o, const char* name);

LN_ACCESSOR_DECL(NachweisGruppe, Nachweis, Add_Nachweis, Remove_Nachweis, Count_Nachweise, IndexOf_Nachweis,
                 Get_Nachweis, Insert_Nachweis, Swap_Nachweise, Find_Nachweis_Nummer, Find_Nachweis_LfdNr,
                 Find_Nachweis_Name)
LN_ACCESSOR_DECL(Nachweis, Extremierung, Add_Extremierung, Remove_Extremierung, Count_Extremierungen,
                 IndexOf_Extremierung, Get_Extremierung, Insert_Extremierung, Swap_Extremierungen,
                 Find_Extremierung_Nummer, Find_Extremierung_LfdNr, Find_Extremierung_Name)
LN_ACCESSOR_DECL(Nachweis, Lastkollektiv, Add_Lastkollektiv, Remove_Lastkollektiv, Count_Lastkollektive,
                 IndexOf_Lastkollektiv, Get_Lastkollektiv, Insert_Lastkollektiv, Swap_Lastkollektive,
                 Find_Lastkollektiv_Nummer, Find_Lastkollektiv_LfdNr, Find_Lastkollektiv_Name)
LN_ACCESSOR_DECL(Nachweis, LastkollektivGruppe, Add_LastkollektivGruppe, Remove_LastkollektivGruppe,
                 Count_LastkollektivGruppen, IndexOf_LastkollektivGruppe, Get_LastkollektivGruppe,
                 Insert_LastkollektivGruppe, Swap_LastkollektivGruppen, Find_LastkollektivGruppe_Nummer,
                 Find_LastkollektivGruppe_LfdNr, Find_LastkollektivGruppe_Name)
#undef LN_ACCESSOR_DECL

void Sort_Nachweise_Nummer(NachweisGruppe* g);
void Sort_Nachweise_LfdNr(NachweisGruppe* g);
void Sort_Extremierungen_Nummer(Nachweis* n);
void Sort_Lastkollektive_Nummer(Nachweis* n);
void Sort_LastkollektivGruppen_Nummer(Nachweis* n);

// the number of elements (Count_*: the number of items, 0 without an owner)
int Count_ExtremierungsElemente(const Extremierung* r);
ExtremierungsElement* Get_ExtremierungsElement(const Extremierung* r, int index);
int Count_LastkollektivElemente(const Lastkollektiv* k);
LastkollektivElement* Get_LastkollektivElement(const Lastkollektiv* k, int index);
int Count_Unterextremierungen(const Extremierung* r);
Extremierung* Get_Unterextremierung(const Extremierung* r, int index);
int Add_Unterextremierung(Extremierung* r, Extremierung* unter);

Nachweis* New_Nachweis(NachweisGruppe* g, int flagwort, int nummer, int lfdnr, const char* name, int typ, void* daten);
Extremierung* New_Extremierung(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name);
Lastkollektiv* New_Lastkollektiv(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name);
LastkollektivGruppe* New_LastkollektivGruppe(Nachweis* n, int flagwort, int nummer, int lfdnr, const char* name,
                                             int art, void* daten);

void Clear_Nachweis(Nachweis* n);
void Delete_Extremierung(Nachweis* n, Extremierung* r);
void Delete_Lastkollektiv(Nachweis* n, Lastkollektiv* k);
void Delete_LastkollektivGruppe(Nachweis* n, LastkollektivGruppe* g);
void Delete_Unterextremierung(Extremierung* r, Extremierung* unter);
void Delete_ExtremierungsElement(Extremierung* r, ExtremierungsElement* el);
void Delete_LastkollektivElement(Lastkollektiv* k, LastkollektivElement* el);
void Delete_ExtremierungsElemente_Objekt(Extremierung* r, const void* objekt);
void Delete_LastkollektivElemente_Objekt(Lastkollektiv* k, const void* objekt);
void Delete_Nachweis_Referenzen(Nachweis* n, void* objekt);
void Delete_NachweisGruppe_Referenzen(NachweisGruppe* g, void* objekt);
void Forget_LastkollektivGruppe_Objekt(LastkollektivGruppe* g, void* objekt);

// non-zero (the flag bit 0x100000) for an accidental collective, else 0
int Is_Lastkollektiv_Aussergewoehnlich(const Lastkollektiv* k);
// non-zero (0x100000) for an accidental object, else 0
int Is_Aussergewoehnlich(const LastName* objekt);
// non-zero (the flag bit 0x200000) for a seismic collective, else 0
int Is_Lastkollektiv_Erdbeben(const Lastkollektiv* k);
// non-zero (0x200000) for a seismic object, else 0
int Is_Erdbeben(const LastName* objekt);
// 1 for an object that takes part (flag bit 0x1000 clear), else 0
int Is_Aktiv(const LastName* objekt);
// whether the object was active before (1/0); 0 without one
int Set_Aktiv(LastName* objekt, int an);

// the number of collectives the group's kind gives (0 without operations)
int Count_GruppenLastkollektive(LastkollektivGruppe* g);
// the sum of the group collectives of the check (of the group of checks below)
int Count_Nachweis_GruppenLastkollektive(const Nachweis* n);
int Count_NachweisGruppe_GruppenLastkollektive(const NachweisGruppe* g);
// the number of further alternatives: per rule with u >= 2 sub-rules, u - 1
int Count_Nachweis_Unteralternativen(const Nachweis* n);
// the number of parts chosen by flags (1 rules, 2 collectives, 4 groups, 0x1000 alternatives)
int Count_Nachweis_Teile(const Nachweis* n, int flags);
int Count_NachweisGruppe_Teile(const NachweisGruppe* g, int flags);

Lastkollektiv* Get_GruppenLastkollektiv(LastkollektivGruppe* g, int index);
Lastkollektiv* Find_GruppenLastkollektiv_Nummer(LastkollektivGruppe* g, int nummer);
// the flag word of the group's kind (bit 0: member by member); 0 without operations
int Get_LastkollektivGruppe_Flags(LastkollektivGruppe* g);

using NachweisBesucherFkt = int (*)(Nachweis* n, int* index, void* benutzer);
// the visitor's last answer; 0 when it stopped or without checks, -1 when the last check was destroyed
int ForEach_Nachweis(NachweisGruppe* g, NachweisBesucherFkt besucher, void* benutzer);

// Path label "1/2/4" of a nested rule.  The buffer form writes at most size-1 characters and
// answers 0 when the label did not fit (the buffer then holds the cut label).
std::string Get_Extremierung_Pfad(const Extremierung* r);
int Get_Extremierung_Pfad(char* buffer, std::size_t size, const Extremierung* r);

Lastkollektiv* Copy_Lastkollektiv(const Lastkollektiv* k);
