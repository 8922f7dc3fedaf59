// Load library: object header, parameter block, pointer lists and the load model (actions,
// load-case folders, load cases, load pictures) with its native text, queries, walkers and copy.
// Functions returning int give 1 when done and 0 on failure (a null argument, a bad index, a failed read or write)
// unless their comment says otherwise.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

struct PtrArray;

// ---------------------------------------------------------------------------------------------
// Common header of every object of the load and check model.  Objects derive from it; lists
// hold their objects as LastName pointers, so the searches and sorts below work on every kind.
struct LastName {
    int Flagwort = 0;                 // kind code / flag bits (written in hexadecimal)
    int Nummer = 0;                   // number the user sees
    int LfdNr = 0;                    // sequence number
    std::optional<std::string> Name;  // owned; nullopt = no name
};

int Init_LastName(LastName* kopf);
int Set_LastName(int flagwort, int nummer, int lfdnr, const char* name, LastName* kopf);
void Destroy_LastName(LastName* kopf);
// the kind code (the low four bits of the flag word); 0 without a header
int Get_LastName_Art(const LastName* kopf);
int Lies_LastName(FILE* f, LastName* kopf);
int Schreib_LastName(FILE* f, const LastName* kopf);

// Parameter block of ints, doubles and strings (check-model rules and collectives).
struct LastParam {
    std::vector<int> Ints;
    std::vector<double> Doubles;
    std::vector<std::optional<std::string>> Strings;
};

int Init_LastParam(LastParam* p);
int Realloc_LastParam(LastParam* p, int nInts, int nDoubles, int nStrings);
void Destroy_LastParam(LastParam* p);
int Copy_LastParam(LastParam* ziel, const LastParam* quelle);
// 1 when the block holds a non-zero number or a string, else 0
int Belegt_LastParam(const LastParam* p);
// 1 when the values were handed out (missing ones from the defaults), 0 without a block
int Get_LastParam(const LastParam* p, int* ints, const int* intDefaults, int nInts, double* doubles,
                  const double* doubleDefaults, int nDoubles, const char** strings, const char* const* stringDefaults,
                  int nStrings);
int Lies_LastParam(FILE* f, int intSize, int doubleSize, int stringSize, LastParam* p);
int Schreib_LastParam(FILE* f, const LastParam* p);

// ---------------------------------------------------------------------------------------------
// Pointer lists (null-tolerant wrappers of PtrArray).  Items found by header must be stored as
// LastName pointers (see Item_Von/Objekt_Aus).
int PtrListe_Add(PtrArray* liste, void* item);
int PtrListe_Insert(PtrArray* liste, int index, void* item);
void* PtrListe_Remove(PtrArray* liste, int index);
int PtrListe_Swap(PtrArray* liste, int a, int b);
// the number of items (0 without a list)
int PtrListe_Count(const PtrArray* liste);
void* PtrListe_Get(const PtrArray* liste, int index);
// the index of the item, -1 when the list does not hold it
int PtrListe_IndexOf(const PtrArray* liste, const void* item);
LastName* PtrListe_FindNummer(const PtrArray* liste, int nummer);
LastName* PtrListe_FindLfdNr(const PtrArray* liste, int lfdnr);
LastName* PtrListe_FindName(const PtrArray* liste, const char* name);
void PtrListe_SortNummer(PtrArray* liste);
void PtrListe_SortLfdNr(PtrArray* liste);

// 1 when item and key are the same object, else 0 (the Gleich_* likewise)
int Gleich_Zeiger(void* item, void* key);
int Gleich_Nummer(void* item, void* key);  // key points at an int
int Gleich_LfdNr(void* item, void* key);   // key points at an int
int Gleich_Name(void* item, void* key);    // key is a char*
// negative, 0 or positive as a comes before, with or after b (null last)
int Vergleich_Nummer(const void* a, const void* b);
// as Vergleich_Nummer, by sequence number
int Vergleich_LfdNr(const void* a, const void* b);

// Conversions between an object and its list item.
inline void* Item_Von(LastName* p) { return p; }
template <class T>
T* Objekt_Aus(void* item) {
    return static_cast<T*>(static_cast<LastName*>(item));
}

// The list accessors of the load and check model, written once for every owner and item kind.
namespace lastliste_intern {
// An object as a list item: objects with a header are held by their LastName part.
template <class T>
void* ItemOf(T* x) {
    if constexpr (std::is_base_of_v<LastName, T>)
        return x ? static_cast<void*>(static_cast<LastName*>(x)) : nullptr;
    else
        return x;
}
template <class T>
const void* CItemOf(const T* x) {
    if constexpr (std::is_base_of_v<LastName, T>)
        return static_cast<const LastName*>(x);
    else
        return x;
}
// A list item as its object.
template <class T>
T* ObjOf(void* p) {
    if constexpr (std::is_base_of_v<LastName, T>)
        return p ? static_cast<T*>(static_cast<LastName*>(p)) : nullptr;
    else
        return static_cast<T*>(p);
}
}  // namespace lastliste_intern

// Defines ADD, REMOVE, COUNT, INDEXOF, GET, INSERT and SWAP of the list LIST of T in OWNER (all
// null-tolerant: 0, null or -1 without an owner).
#define LASTLISTE_ZUGRIFFE(OWNER, LIST, T, ADD, REMOVE, COUNT, INDEXOF, GET, INSERT, SWAP)                         \
    int ADD(OWNER* o, T* x) { return o ? PtrListe_Add(o->LIST, lastliste_intern::ItemOf(x)) : 0; }                 \
    T* REMOVE(OWNER* o, int i) { return o ? lastliste_intern::ObjOf<T>(PtrListe_Remove(o->LIST, i)) : nullptr; }   \
    int COUNT(const OWNER* o) { return o ? PtrListe_Count(o->LIST) : 0; }                                          \
    int INDEXOF(const OWNER* o, const T* x) {                                                                      \
        return (o && x) ? PtrListe_IndexOf(o->LIST, lastliste_intern::CItemOf(x)) : -1;                            \
    }                                                                                                              \
    T* GET(const OWNER* o, int i) { return o ? lastliste_intern::ObjOf<T>(PtrListe_Get(o->LIST, i)) : nullptr; }   \
    int INSERT(OWNER* o, int i, T* x) { return o ? PtrListe_Insert(o->LIST, i, lastliste_intern::ItemOf(x)) : 0; } \
    int SWAP(OWNER* o, int a, int b) { return o ? PtrListe_Swap(o->LIST, a, b) : 0; }

// Defines the searches by number, sequence number and name of the list LIST of T in OWNER (null
// when not found or without an owner).
#define LASTLISTE_SUCHE(OWNER, LIST, T, FNR, FLFD, FNAME)                                                    \
    T* FNR(const OWNER* o, int n) { return o ? static_cast<T*>(PtrListe_FindNummer(o->LIST, n)) : nullptr; } \
    T* FLFD(const OWNER* o, int n) { return o ? static_cast<T*>(PtrListe_FindLfdNr(o->LIST, n)) : nullptr; } \
    T* FNAME(const OWNER* o, const char* s) { return o ? static_cast<T*>(PtrListe_FindName(o->LIST, s)) : nullptr; }

// ---------------------------------------------------------------------------------------------
// Load model.
struct Einwirkung;
struct TeilEinwirkungsGruppe;
struct TeilEinwirkung;
struct Lastbild;

// Type operations of the user data of one object kind and type code.
struct LastObjektOps {
    int Typcode = 0;
    void* (*Create)(void* objekt) = nullptr;
    void (*Destroy)(void* daten, const LastObjektOps* ops) = nullptr;
    void* (*Read)(FILE* f, void* objekt) = nullptr;
    int (*Write)(FILE* f, void* daten, const LastObjektOps* ops) = nullptr;
    // Action type: (picture, target load case of the sum action) -> 0 stops.
    // Load-case type: (load case, null) after its sub-action was dropped.
    int (*Summe)(void* a, void* b) = nullptr;
};

using LastOpsLookup = const LastObjektOps* (*)(int typcode);

// The current type lookups: actions, folders, load cases, load pictures.
struct LastOpsTabelle {
    LastOpsLookup Einwirkung = nullptr;
    LastOpsLookup TeilEinwirkungsGruppe = nullptr;
    LastOpsLookup TeilEinwirkung = nullptr;
    LastOpsLookup Lastbild = nullptr;
};

// The host program's lookups (GetEinwirkungOps, GetTeilEinwirkungsGruppeOps, GetTeilEinwirkungOps,
// GetLastbildOps), registered at start-up; the library's standard table forwards to them.
void Set_Programm_LastOps(const LastOpsTabelle& programm);
extern const LastOpsTabelle Standard_LastOpsTabelle;
const LastOpsTabelle* Get_LastOpsTabelle();
// Installs a table (null: the standard table) and returns the previous one.
const LastOpsTabelle* Set_LastOpsTabelle(const LastOpsTabelle* tabelle);
// Resets the library-wide state of the load model (tables, host lookups, override).
void Reset_LoadCase_Zustand();

struct Lastbild {
    TeilEinwirkung* Besitzer = nullptr;
    const LastObjektOps* Ops = nullptr;
    void* Daten = nullptr;
};

struct TeilEinwirkung : LastName {
    Einwirkung* Aktion = nullptr;
    TeilEinwirkungsGruppe* Ordner = nullptr;
    Einwirkung* Unteraktion = nullptr;  // owned
    PtrArray* Lastbilder = nullptr;     // owned, of Lastbild (stored as Lastbild*)
    const LastObjektOps* Ops = nullptr;
    void* Daten = nullptr;
};

struct TeilEinwirkungsGruppe : LastName {
    int Ordnertyp = 0;
    Einwirkung* Aktion = nullptr;
    TeilEinwirkungsGruppe* Eltern = nullptr;
    const LastObjektOps* Ops = nullptr;
    void* Daten = nullptr;
};

struct Einwirkung : LastName {
    int Flags = 1;  // bit 0: text carries folders, bit 1: holds the imperfections
    int Klasse = 0;
    int Typ = 1;
    int Einstellung = 0;
    PtrArray* Lastfaelle = nullptr;  // owned, of TeilEinwirkung
    const LastObjektOps* Ops = nullptr;
    void* Daten = nullptr;
    PtrArray* Ordner = nullptr;  // owned, of TeilEinwirkungsGruppe
};

struct EinwirkungsGruppe {
    PtrArray* Einwirkungen = nullptr;  // owned
    Einwirkung* Summe = nullptr;       // owned; never written
};

EinwirkungsGruppe* Create_EinwirkungsGruppe();
Einwirkung* Create_Einwirkung(int art, int klasse, int typ, int nummer, int lfdnr, const char* name, int typcode,
                              void* daten);
TeilEinwirkungsGruppe* Create_TeilEinwirkungsGruppe(int art, int ordnertyp, int nummer, int lfdnr, const char* name,
                                                    int typcode, void* daten, Einwirkung* aktion,
                                                    TeilEinwirkungsGruppe* eltern);
TeilEinwirkung* Create_TeilEinwirkung(int art, int nummer, int lfdnr, const char* name, int typcode, void* daten,
                                      Einwirkung* aktion, TeilEinwirkungsGruppe* ordner);
Lastbild* Create_Lastbild(int typcode, void* daten, TeilEinwirkung* besitzer);
Einwirkung* Create_Add_Einwirkung(EinwirkungsGruppe* g, int art, int klasse, int typ, int nummer, int lfdnr,
                                  const char* name, int typcode, void* daten);
TeilEinwirkungsGruppe* Create_Add_TeilEinwirkungsGruppe(Einwirkung* e, int art, int ordnertyp, int nummer, int lfdnr,
                                                        const char* name, int typcode, void* daten,
                                                        TeilEinwirkungsGruppe* eltern);
TeilEinwirkung* Create_Add_TeilEinwirkung(Einwirkung* e, int art, int nummer, int lfdnr, const char* name, int typcode,
                                          void* daten, TeilEinwirkungsGruppe* ordner);
Lastbild* Create_Add_Lastbild(TeilEinwirkung* t, int typcode, void* daten);

void Destroy_Lastbild(Lastbild* b);
void Destroy_TeilEinwirkungsGruppe(TeilEinwirkungsGruppe* o);
void Destroy_TeilEinwirkung(TeilEinwirkung* t);
void Destroy_Einwirkung(Einwirkung* e);
void Destroy_EinwirkungsGruppe(EinwirkungsGruppe* g);

int Schreib_EinwirkungsGruppe(FILE* f, const EinwirkungsGruppe* g);
EinwirkungsGruppe* Lies_EinwirkungsGruppe(FILE* f);
EinwirkungsGruppe* Lies_EinwirkungsGruppe_Ops(FILE* f, const LastOpsTabelle* tabelle);

// While one lives, the readers of the native text take only what the program writes: a count
// below 0, a header line without its sequence number or with more behind it, a type line of an
// action with one to three or more than four fields behind its type code (none is the old form),
// a type code other than the one its operations write, a kind, class, type or flag the load model
// does not know: each fails the reading, and DatenFeldFehler (base/iversdat.h) tells the field and
// its range.  The input file is read so; other texts (a transfer, an exchange) keep the lenient
// reading in which missing numbers are 0 and a count below 0 means none.
class StrengeLesart {
public:
    StrengeLesart();
    ~StrengeLesart();
    StrengeLesart(const StrengeLesart&) = delete;
    StrengeLesart& operator=(const StrengeLesart&) = delete;
    // Whether one lives: the readers of the user data (the type operations) read as strictly.
    static bool Aktiv();

private:
    bool vorher_;
};
int Schreib_Einwirkung(FILE* f, const Einwirkung* e);
Einwirkung* Lies_Einwirkung(FILE* f);
int Schreib_TeilEinwirkungsGruppe(FILE* f, const TeilEinwirkungsGruppe* o);
TeilEinwirkungsGruppe* Lies_TeilEinwirkungsGruppe(FILE* f, Einwirkung* aktion);
int Schreib_TeilEinwirkung(FILE* f, const TeilEinwirkung* t);
TeilEinwirkung* Lies_TeilEinwirkung(FILE* f, Einwirkung* aktion);
int Schreib_Lastbild(FILE* f, const Lastbild* b);
Lastbild* Lies_Lastbild(FILE* f, TeilEinwirkung* besitzer);

// ---------------------------------------------------------------------------------------------
// Accessors.
// Add, Insert, Swap: 1 when done, else 0; Count: the number of items; IndexOf: the index, -1 when not held.
int Add_Einwirkung(EinwirkungsGruppe* g, Einwirkung* e);
Einwirkung* Remove_Einwirkung(EinwirkungsGruppe* g, int index);
int Count_Einwirkungen(const EinwirkungsGruppe* g);
int IndexOf_Einwirkung(const EinwirkungsGruppe* g, const Einwirkung* e);
Einwirkung* Get_Einwirkung(const EinwirkungsGruppe* g, int index);
int Insert_Einwirkung(EinwirkungsGruppe* g, int index, Einwirkung* e);
int Swap_Einwirkungen(EinwirkungsGruppe* g, int a, int b);
Einwirkung* Find_Einwirkung_Nummer(const EinwirkungsGruppe* g, int nummer);
Einwirkung* Find_Einwirkung_LfdNr(const EinwirkungsGruppe* g, int lfdnr);
Einwirkung* Find_Einwirkung_Name(const EinwirkungsGruppe* g, const char* name);
void Sort_Einwirkungen(EinwirkungsGruppe* g);

int Add_TeilEinwirkung(Einwirkung* e, TeilEinwirkung* t);
TeilEinwirkung* Remove_TeilEinwirkung(Einwirkung* e, int index);
int Count_TeilEinwirkungen(const Einwirkung* e);
int IndexOf_TeilEinwirkung(const Einwirkung* e, const TeilEinwirkung* t);
TeilEinwirkung* Get_TeilEinwirkung(const Einwirkung* e, int index);
int Insert_TeilEinwirkung(Einwirkung* e, int index, TeilEinwirkung* t);
int Swap_TeilEinwirkungen(Einwirkung* e, int a, int b);
TeilEinwirkung* Einwirkung_Find_TeilEinwirkung_Nummer(const Einwirkung* e, int nummer);
TeilEinwirkung* Einwirkung_Find_TeilEinwirkung_LfdNr(const Einwirkung* e, int lfdnr);
TeilEinwirkung* Einwirkung_Find_TeilEinwirkung_Name(const Einwirkung* e, const char* name);
void Sort_TeilEinwirkungen(Einwirkung* e);

int Add_TeilEinwirkungsGruppe(Einwirkung* e, TeilEinwirkungsGruppe* o);
TeilEinwirkungsGruppe* Remove_TeilEinwirkungsGruppe(Einwirkung* e, int index);
int Count_TeilEinwirkungsGruppen(const Einwirkung* e);
int IndexOf_TeilEinwirkungsGruppe(const Einwirkung* e, const TeilEinwirkungsGruppe* o);
TeilEinwirkungsGruppe* Get_TeilEinwirkungsGruppe(const Einwirkung* e, int index);
int Insert_TeilEinwirkungsGruppe(Einwirkung* e, int index, TeilEinwirkungsGruppe* o);
int Swap_TeilEinwirkungsGruppen(Einwirkung* e, int a, int b);
TeilEinwirkungsGruppe* Find_TeilEinwirkungsGruppe_Nummer(const Einwirkung* e, int nummer);
TeilEinwirkungsGruppe* Find_TeilEinwirkungsGruppe_LfdNr(const Einwirkung* e, int lfdnr);
TeilEinwirkungsGruppe* Find_TeilEinwirkungsGruppe_Name(const Einwirkung* e, const char* name);
void Sort_TeilEinwirkungsGruppen(Einwirkung* e);

int Add_Lastbild(TeilEinwirkung* t, Lastbild* b);
Lastbild* Remove_Lastbild(TeilEinwirkung* t, int index);
int Count_Lastbilder(const TeilEinwirkung* t);
int IndexOf_Lastbild(const TeilEinwirkung* t, const Lastbild* b);
Lastbild* Get_Lastbild(const TeilEinwirkung* t, int index);
int Insert_Lastbild(TeilEinwirkung* t, int index, Lastbild* b);
int Swap_Lastbilder(TeilEinwirkung* t, int a, int b);

// Queries.
// the largest load-case number of the action, imperfections left out (0 for none)
int Max_Nummer_TeilEinwirkungen(const Einwirkung* e);
// the largest sequence number of the action's load cases (0 for none)
int Max_LfdNr_TeilEinwirkungen(const Einwirkung* e);
// the largest load-case number of the model (0 for none; the Max_* below likewise)
int Max_TeilEinwirkung_Nummer(const EinwirkungsGruppe* g);
int Max_TeilEinwirkung_LfdNr(const EinwirkungsGruppe* g);
int Max_Einwirkung_Nummer(const EinwirkungsGruppe* g);
int Max_Einwirkung_LfdNr(const EinwirkungsGruppe* g);
TeilEinwirkung* Find_TeilEinwirkung_Nummer(const EinwirkungsGruppe* g, int nummer);
TeilEinwirkung* Find_TeilEinwirkung_LfdNr(const EinwirkungsGruppe* g, int lfdnr);
// the number of load cases of all actions
int Count_TeilEinwirkungen_Gesamt(const EinwirkungsGruppe* g);
TeilEinwirkung* Get_TeilEinwirkung_Gesamt(const EinwirkungsGruppe* g, int index);
// the running index over all actions, -1 when the model does not hold it
int IndexOf_TeilEinwirkung_Gesamt(const EinwirkungsGruppe* g, const TeilEinwirkung* t);

// Walkers: the visitor answers 0 to stop, -1 to destroy the visited object, else goes on.
// Index: actions int[1]; folders and load cases int[2] (action, inside); pictures int[1].
using LastBesucher = int (*)(void* objekt, int* index, void* benutzer);
// the visitor's last answer; 0 when it stopped the walk or without a model (the ForEach_* likewise)
int ForEach_Einwirkung(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer);
int ForEach_TeilEinwirkungsGruppe(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer);
int ForEach_TeilEinwirkung(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer);
int ForEach_Lastbild(EinwirkungsGruppe* g, LastBesucher besucher, void* benutzer, int flags);

// 1 when the object was found and deleted, else 0 (the Delete_* of folders and load cases likewise)
int Delete_Einwirkung(EinwirkungsGruppe* g, Einwirkung* e);
int Delete_TeilEinwirkungsGruppe(EinwirkungsGruppe* g, TeilEinwirkungsGruppe* o);
int Delete_TeilEinwirkung(EinwirkungsGruppe* g, TeilEinwirkung* t);
void Delete_Lastbild(Lastbild* b);
void Delete_Lastbilder(EinwirkungsGruppe* g, int flags);
// the walk's result (ForEach_Lastbild); 0 without a model (likewise for the action)
int Delete_Lastbilder_TeilEinwirkung(EinwirkungsGruppe* g, TeilEinwirkung* t, int flags);
int Delete_Lastbilder_Einwirkung(EinwirkungsGruppe* g, Einwirkung* e, int flags);
void Delete_Summe_Staendig(EinwirkungsGruppe* g);

// the number of items left; -1 without the object (the Bereinige_* likewise)
int Bereinige_TeilEinwirkung(TeilEinwirkung* t);
int Bereinige_Einwirkung(Einwirkung* e, int flags);
int Bereinige_EinwirkungsGruppe(EinwirkungsGruppe* g, int flags);
// visitor: 1 for a picture with data, -1 (destroy) for one without
int Lastbild_Hat_Daten(void* bild, int* index, void* benutzer);

// Superposition category.
struct Nachweis;
struct ExtremierungsElement;
using UeberlagerungFkt = int (*)(TeilEinwirkungsGruppe* ordner, Nachweis* nachweis);
// the superposition category by the folder: 0, 56 for an alternative folder, else 1; without folder the load case's own
// flag word
int Ueberlagerung_TeilEinwirkung(const TeilEinwirkung* t);
// the category as Ueberlagerung_TeilEinwirkung, asking the host for the folder of the element's check
int Ueberlagerung_TeilEinwirkung_Nachweis(const TeilEinwirkung* t, const ExtremierungsElement* el);
// the host's category of the folder, else 30 for an alternative folder and 1 otherwise
int Ueberlagerung_TeilEinwirkungsGruppe(TeilEinwirkungsGruppe* o, Nachweis* n);
// the category of the parent folder: 0, 56 (alternative) or 1; 1 without a parent
int Ueberlagerung_Elterngruppe(const TeilEinwirkungsGruppe* o);
// the folder type (101 + type for folders of kind 1000); -1 without a folder
int Get_Lastfall_Ueberlagerungstyp(const void* unbenutzt, const TeilEinwirkung* t);
UeberlagerungFkt Set_Ueberlagerung_Fkt(UeberlagerungFkt fkt);
UeberlagerungFkt Get_Ueberlagerung_Fkt();

int Erzeuge_Summe_Staendig(EinwirkungsGruppe* g);
// 1 when done, or the sum hook's answer for a permanent load case; 0 without one
int Entferne_Unter_Einwirkung(TeilEinwirkung* t);

// Deep copy.
using LastDatenKonverter = void* (*)(void* alteDaten, const LastObjektOps* alteOps, const LastObjektOps* neueOps);
void* KeineDaten_Einwirkung(void*, const LastObjektOps*, const LastObjektOps*);
void* KeineDaten_TeilEinwirkungsGruppe(void*, const LastObjektOps*, const LastObjektOps*);
void* KeineDaten_TeilEinwirkung(void*, const LastObjektOps*, const LastObjektOps*);
void* KeineDaten_Lastbild(void*, const LastObjektOps*, const LastObjektOps*);
extern const LastDatenKonverter Standard_LastDatenKonverter[4];
EinwirkungsGruppe* Copy_EinwirkungsGruppe(const EinwirkungsGruppe* g, const LastOpsTabelle* tabelle,
                                          const LastDatenKonverter* konverter, int flags);
