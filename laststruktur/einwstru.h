// The load-structure editor's own model: four doubly linked lists of actions, load-case folders,
// load cases and imperfections with their counters, the standard family, the allowed imperfection
// kinds and the names of the ten alternative groups.  There is exactly one structure in the
// program (Get_Laststruktur); the lists own their nodes and Free_Laststruktur empties them.
#pragma once

#include <algorithm>
#include <limits>
#include <set>
#include <string>
#include <vector>

constexpr int kEinwNameLaenge = 24;     // names of actions, load cases and imperfections
constexpr int kOrdnerNameLaenge = 31;   // names of folders
constexpr int kGruppennameLaenge = 44;  // text of an alternative group ("A: " and the name)

struct EINW_EINWIRKUNG {
    std::string Bezeichnung;  // exactly 24 characters, padded with blanks
    int Id = 0;
    int Nummer = 0;
    int Art = 0;  // 1 permanent, 2 variable, 3 liquid/machine, 4 restraint, 5 prestress, 6 accidental, 7 earthquake
    int Typ = 0;  // subtype 1..11 of variable actions and restraints
    int Ermuedung = 1;
    int KledAuto = 1;
    int Kled = 0;  // class of load duration 0..4
    int Baumzustand = 0;
    void* Baumelement = nullptr;
    EINW_EINWIRKUNG* prev = nullptr;
    EINW_EINWIRKUNG* next = nullptr;
};

struct EINW_ORDNER {
    std::string Bezeichnung;  // exactly 31 characters, padded with blanks
    int Ordnertyp = 0;        // 0 additive, 1 alternative, 2 bridge-specific, 999 split
    int Brueckentyp = 0;      // 0..26
    int Index = 0;            // scratch running number (0 = none)
    int Baumzustand = 2;
    EINW_ORDNER* Oberordner = nullptr;
    EINW_EINWIRKUNG* Einwirkung = nullptr;
    void* Baumelement = nullptr;
    EINW_ORDNER* prev = nullptr;
    EINW_ORDNER* next = nullptr;
};

struct EINW_LASTFALL {
    std::string Bezeichnung;  // exactly 24 characters, padded with blanks
    std::string Label;        // list text built by the queries ("%3d" or "%d: %s")
    int Id = 0;
    int Nummer = 0;
    int Lastfalltyp = 1;  // 1 additive, 2 alternative, 999 split (outside folders only)
    int Gruppe = 1;       // alternative group 1..10 = A..J
    int AnzahlLastbilder = 0;
    int Extern = 0;
    void* Daten = nullptr;
    EINW_ORDNER* Ordner = nullptr;
    EINW_EINWIRKUNG* Einwirkung = nullptr;
    void* Baumelement = nullptr;
    EINW_LASTFALL* prev = nullptr;
    EINW_LASTFALL* next = nullptr;
};

struct EINW_LKFAKTOR {
    int Nummer = 0;  // load-case number
    double Faktor = 0.0;
};

struct EINW_IMPERFEKTION {
    std::string Bezeichnung;  // exactly 24 characters, padded with blanks
    std::string Label;
    int Id = 0;
    int Nummer = 0;
    int Imperfektionstyp = 1;  // 1 manual, 2 eigenmode
    int AnzahlFaktoren = 0;
    int Reserve = 1;
    int Eigenform = 1;
    double Ausmitte = 0.0;
    double Kriechzahl = 2.5;
    void* Daten = nullptr;
    std::vector<EINW_LKFAKTOR> Faktoren;
    void* Baumelement = nullptr;
    EINW_IMPERFEKTION* prev = nullptr;
    EINW_IMPERFEKTION* next = nullptr;
};

template <class T>
struct EinwListe {
    T* head = nullptr;
    T* tail = nullptr;
    int Anzahl = 0;
};

// Takes the node out of its list (the node itself stays).
template <class T>
void EinwListe_Aushaengen(EinwListe<T>& l, T* n) {
    if (n->prev)
        n->prev->next = n->next;
    else
        l.head = n->next;
    if (n->next)
        n->next->prev = n->prev;
    else
        l.tail = n->prev;
    n->prev = n->next = nullptr;
    --l.Anzahl;
}

// The number of a new node of the list: the highest number plus 1.  When the highest is already the
// largest integer (a file can hold a number beyond it, which is read as the largest), no number
// follows it: the new node takes the smallest number from 1 that no node of the list has.
// The highest number of the list's nodes (0 for an empty list).
template <class T>
int EinwListe_HoechsteNummer(const EinwListe<T>& l) {
    int n = 0;
    for (const T* p = l.head; p; p = p->next) n = std::max(n, p->Nummer);
    return n;
}

template <class T>
int EinwListe_NeueNummer(const EinwListe<T>& l) {
    const int n = EinwListe_HoechsteNummer(l);
    if (n < std::numeric_limits<int>::max()) return n + 1;
    std::set<int> belegt;
    for (const T* p = l.head; p; p = p->next) belegt.insert(p->Nummer);
    int frei = 1;
    while (belegt.count(frei)) ++frei;
    return frei;
}

using LastbildZaehler = int (*)(int lastfallId);

struct Laststruktur {
    EinwListe<EINW_EINWIRKUNG> Einwirkungen;
    EinwListe<EINW_ORDNER> Ordner;
    EinwListe<EINW_LASTFALL> Lastfaelle;
    EinwListe<EINW_IMPERFEKTION> Imperfektionen;
    int EinwirkungsId = 0;  // last id handed out
    int LastfallId = 0;
    int ImperfektionsId = 0;
    int Normtyp = 0;
    int Imperfektionsarten = 0;
    std::string Gruppenname[10];
    EINW_EINWIRKUNG* AktEinwirkung = nullptr;
    EINW_ORDNER* AktOrdner = nullptr;
    EINW_LASTFALL* AktLastfall = nullptr;
    EINW_IMPERFEKTION* AktImperfektion = nullptr;
    int AktEinwirkungsId = -1;
    int AktLastfallId = -1;
    int AktImperfektionsId = -1;
    int Ermuedungsoption = 0;
    int Kledoption = 0;
    LastbildZaehler Lastbildzaehler = nullptr;
    int Kopflos = 0;
    int Kopflos_Version = 6;
    int Lastfall_Maximum = -1;
    std::string Programmname;
    void (*Zusatzfunktion)() = nullptr;

    Laststruktur();
    ~Laststruktur();
    Laststruktur(const Laststruktur&) = delete;
    Laststruktur& operator=(const Laststruktur&) = delete;
    // Hands the lists, counters and family of the other structure over to this one (this one's
    // lists are freed first); the other keeps empty lists.
    void Uebernimm(Laststruktur& andere);
    void FreeListen();
};

// The program's one structure.
Laststruktur& Get_Laststruktur();
// Back to the start state: lists freed, family 0, no imperfections, group names "A: " ...,
// options and hooks cleared.
void Reset_Laststruktur_Zustand();

// Node creation: appends at the tail of the list and counts.  On failure a message box
// "Speicherallokierungsfehler" and null.  The variants with a structure work on that one.
EINW_EINWIRKUNG* Create_Editor_Einwirkung();
EINW_ORDNER* Create_Editor_Ordner();
EINW_LASTFALL* Create_Editor_Lastfall();
EINW_IMPERFEKTION* Create_Editor_Imperfektion();
EINW_EINWIRKUNG* Create_Editor_Einwirkung(Laststruktur& s);
EINW_ORDNER* Create_Editor_Ordner(Laststruktur& s);
EINW_LASTFALL* Create_Editor_Lastfall(Laststruktur& s);
EINW_IMPERFEKTION* Create_Editor_Imperfektion(Laststruktur& s);

void Free_Laststruktur();
void Set_Einwirkung_Normtyp(int normtyp, int imperfektionsarten);
void Sortiere_Einwirkungen();
void Sortiere_Lastfaelle();
void Sortiere_Imperfektionen();

// Name cut or padded with blanks to n characters.
std::string Einw_Name(const std::string& text, int n);
// Name padded with blanks to at least n characters and never cut: a name read from a file that
// is longer than its field keeps every character.
std::string Einw_Name_Ganz(const std::string& text, int n);
// The longest name a name field of the editor takes as typed (the field shows fewer): a longer
// text reaches the editor whole, so that it can be refused instead of being cut unseen.
constexpr int kEinwNameEingabeMax = 255;
// Name without leading and trailing blanks.
std::string Einw_Trim(const std::string& text);
// What a name field shows of a name: the name without the blanks that pad its end, so that text
// typed at its end follows the name's last character.
std::string Einw_Feldtext(const std::string& name);

// Class of load duration of an action by category and subtype; snow's follows the site's
// altitude of the check settings (NW_Einstellungen().Snow, 1 above NN + 1000 m).
int Kled_Regel(int art, int typ);
void Kled_Aktualisieren();
const char* Einwirkung_Kategorietext(int art, int typ);
// Superposition code of a folder: its type for 0 and 1, 101 + bridge type above.
int Ordner_Ueberlagerungscode(const EINW_ORDNER* o);

// Queries (kind 1 load cases, 2 imperfections where a kind is asked for; Position/Id also take
// kind 0 for actions).
EINW_EINWIRKUNG* Einwirkung_an_Position(int position);
void Anzahl_Laststrukturobjekte(int* einwirkungen, int* lastfaelle, int* imperfektionen);
int Anzahl_Objekte(int art);                // count of load cases (1) or imperfections (2); 0 else
int Position_von_Id(int art, int id);       // list position from 0; -1 when not found
int Id_an_Position(int art, int position);  // -1 when there is no object at the position
int Id_von_Nummer(int art, int nummer);     // 0 when no object has the number
int Nummer_von_Id(int art, int id);         // 0 when no object has the id
void* Objekt_von_Id(int art, int id);
void* Lastfall_Daten_von_Id(int id);
void* Imperfektion_Daten_von_Id(int id);
void Lastfall_Info(int id, int* nummer, std::string* name, int* typ, int* gruppe, int* einwNummer,
                   std::string* einwName, std::string* kategorie);
void Lastfall_Ueberlagerung_von_Id(int id, std::string* label, int* nummer, int* typ, int* gruppe);
void Imperfektion_Info(int id, std::string* label, int* nummer, int* typ);
// The folder's Index (from 1 when the last folder list offered it, else 0); 0 for null.
int Ordner_Index(const EINW_ORDNER* o);
EINW_ORDNER* Ordner_von_Index(int index);
// Numbers of folders, and of load cases in folders, whose superposition code is code.
int Count_Ordner_Ueberlagerungstyp(int code);
int Count_Lastfaelle_Ueberlagerungstyp(int code);
// String lists of the editor's pages (kind 0 actions, 1 load cases, 2 imperfections).
// Fill_Nummernliste: "%3d" of every node's number (kept as the label of a load case or an
// imperfection), with the flag an entry "neu" in red after them; the list takes the activity.
// Fill_Objektliste: "%d: %s", number and name without leading and trailing blanks.  Both return
// the number of nodes.
int Fill_Nummernliste(int art, int liste, int aktivitaet, int flag);
int Fill_Objektliste(int art, int liste, int aktivitaet);
// The actions in list order with their colours, all black, and with the flag an entry
// "(keine Zuordnung)" in dark red without action; the list replaces the one of the last call.
struct EINW_FARBEINTRAG {
    int Farbe = 0;
    EINW_EINWIRKUNG* Einwirkung = nullptr;
    const char* Text = nullptr;  // "(keine Zuordnung)" for the entry without action, else null
};
const EINW_FARBEINTRAG* Einwirkungsliste_Farben(int* anzahl, int flag);
void Set_Lastbild_Zaehler(LastbildZaehler zaehler);
void Lastbilder_Zaehlen();
// A load case of the host (next free number) below the action at that position; its id, 0 when
// none could be made.
int Add_Extern_Lastfall(int einwPosition, const char* name, int lastbilder);
// Mode 1 hands the host's load case to the structure, any other mode deletes it; always 0.
int Release_Extern_Lastfall(int id, int modus);
void Mark_Extern_Lastfall(int id);
// The current ids (-1 none); the setters return the id that was current before.
int Set_Aktuelle_EinwirkungsId(int id);
int Set_Aktuelle_LastfallId(int id);
int Set_Aktuelle_ImperfektionsId(int id);
int Get_Aktuelle_EinwirkungsId();
int Get_Aktuelle_LastfallId();
int Get_Aktuelle_ImperfektionsId();
void Set_Ermuedungsoption(int flag);
void Set_Kledoption(int flag);
void Set_Einwirkung_Zusatzfunktion(void (*fkt)());
void Set_Lastfall_Maximum(int maximum, const char* programm);
