// The check editor's records: a doubly linked list of checks, each with its extremisation rules,
// load collectives and load-collective generation rules; the editor's current nodes, the state
// of its main window and the general check settings.
#pragma once

#include <string>
#include <vector>

struct NACHWEISTYP;
struct NW_NACHWEIS;

// One row of an extremisation rule's factor table.
struct NW_Faktorzeile {
    int Nummer = 0;         // action or load case (negative: imperfection)
    double PsiDom = 0.0;    // psi of the leading action
    double PsiSub = 0.0;    // psi of the accompanying actions
    double GammaSup = 0.0;  // gamma unfavourable
    double GammaInf = 0.0;  // gamma favourable
};

// One row of a load collective.
struct NW_LkZeile {
    int Lastfall = 0;  // load case (negative: imperfection)
    int Wert2 = 1;     // carried unchanged through the exchange section
    double Psi = 0.0;
    double Gamma = 0.0;
    double Faktor = 0.0;  // psi * gamma
};

// One row of a generation rule: kind 1 action, 2 load case, 3 imperfection; the object's number;
// the value (selected flag of an action, action mode 1 to 3 of a load case or imperfection); the
// grouping 0 to 9.
struct NW_Generierungszeile {
    int Art = 0;
    int Referenz = 0;
    int Wert = 0;
    int Gruppierung = 0;
};

// One row of a generation rule's factor table: number, acting flag, f1 psi of a load case of the
// leading action, f2 psi otherwise, f3 gamma unfavourable, f4 gamma favourable.
struct Faktorzeile {
    int Nummer = 0;
    int Wirkt = 0;
    double F[4] = {0.0, 0.0, 0.0, 0.0};
};

struct NW_EXTREMIERUNG {
    std::string Name;  // 30 characters, padded with blanks
    int Nummer = 0;
    int Modus = 1;  // 1 standard rule, 2 user-defined
    int Regel = 0, Regel2 = 0;
    int Basis = 0, Basis2 = 0;
    int Art = 0, Art2 = 0;
    int Kombination = 0, Kombination2 = 0;
    int GammaWahl = 0, GammaWahl2 = 0;
    NW_NACHWEIS* Nachweis = nullptr;
    std::vector<NW_Faktorzeile> Zeilen;  // the rule's row count is Zeilen.size()
    void* Baumelement = nullptr;
    NW_EXTREMIERUNG* prev = nullptr;
    NW_EXTREMIERUNG* next = nullptr;
};

struct NW_LASTKOLLEKTIV {
    std::string Name;  // 30 characters, padded with blanks
    int Nummer = 0;
    int Regel = 0, Regel2 = 0;
    int EineEinwirkung = 0, EineEinwirkung2 = 0;
    int Art = 0, Art2 = 0;
    int Kombination = 0, Kombination2 = 0;
    int GammaWahl = 0, GammaWahl2 = 0;
    NW_NACHWEIS* Nachweis = nullptr;
    std::vector<NW_LkZeile> Zeilen;
    void* Baumelement = nullptr;
    NW_LASTKOLLEKTIV* prev = nullptr;
    NW_LASTKOLLEKTIV* next = nullptr;
};

// A load-collective generation rule.  The generator of the load-structure editor creates, fills
// and evaluates it; the check editor keeps it in its lists.  The counts of the rows and of the
// three factor tables are the sizes of their vectors.
struct NW_LKGENERIERUNG {
    std::string Name;  // 30 characters, padded with blanks
    int Nummer = 0;
    int AnzahlLastkollektive = 0;  // collectives generated; n below 1 means more than -n
    int Definition = 1;            // 1 standard factors, 2 user-defined
    int Situation = 1;             // design situation (definition 1) or basis (definition 2)
    int Regel = 0;                 // 0 DIN 1055-100, 1 Eurocode, 2 DIN 18800, 3 old standard
    int Grenzzustand = 0;          // 0 ultimate, 1 serviceability
    int Kombination = 0;
    int OhneImperfektionen = 0;
    int MehrereImperfektionen = 0;
    int ImperfektionVorzeichen = 0;
    int LeitendUnguenstig = 0;
    int Hauptkombinationen = 0;
    std::vector<NW_Generierungszeile> Zeilen;
    std::vector<Faktorzeile> Lastfalltabelle;
    std::vector<Faktorzeile> Einwirkungstabelle;
    std::vector<Faktorzeile> Imperfektionstabelle;
    NW_NACHWEIS* Nachweis = nullptr;
    void* Baumelement = nullptr;
    NW_LKGENERIERUNG* prev = nullptr;
    NW_LKGENERIERUNG* next = nullptr;
};

struct NW_NACHWEIS {
    std::string Name;  // at most 50 characters
    int Nummer = 0;
    int Flags = 0;  // bit 0: activated
    int Bereichsmodus[3] = {0, 0, 0};
    std::vector<int> Bereichsliste[3];  // numbers of the selected objects; empty = absent
    int Optionswerte[20] = {};
    int AnzahlExtremierungen = 0;
    int AnzahlLastkollektive = 0;
    int AnzahlLkGenerierungen = 0;
    int Baumstatus = 2;
    NACHWEISTYP* Typ = nullptr;
    NW_EXTREMIERUNG* ErsteExtremierung = nullptr;
    NW_EXTREMIERUNG* LetzteExtremierung = nullptr;
    NW_LASTKOLLEKTIV* ErstesLastkollektiv = nullptr;
    NW_LASTKOLLEKTIV* LetztesLastkollektiv = nullptr;
    NW_LKGENERIERUNG* ErsteLkGenerierung = nullptr;
    NW_LKGENERIERUNG* LetzteLkGenerierung = nullptr;
    void* Baumelement = nullptr;
    NW_NACHWEIS* prev = nullptr;
    NW_NACHWEIS* next = nullptr;
};

// The editor's global state: the list of checks and the current nodes.
struct NW_EditorAktuell {
    NW_NACHWEIS* ErsterNachweis = nullptr;
    NW_NACHWEIS* LetzterNachweis = nullptr;
    NW_NACHWEIS* Nachweis = nullptr;
    NW_EXTREMIERUNG* Extremierung = nullptr;
    NW_LASTKOLLEKTIV* Lastkollektiv = nullptr;
    NW_LKGENERIERUNG* LkGenerierung = nullptr;
    int MerkNachweis = -1, MerkExtremierung = -1, MerkLastkollektiv = -1, MerkLkGenerierung = -1;
    int X0 = 0, Y0 = 0;
    int Loeschsperre = 0;
    int (*Typfilter)(int id) = nullptr;  // null accepts every type
    int OhneObjektauswahl = 0;
};

// State of the check editor's main window that other parts read or set.
struct NW_VerwaltungDerNachweise {
    int Regelindex = 0;  // current superposition rule (always 0: DIN 1055-100)
    int Fortschrittsanzeige = 0;
    int Standardfaktorflag = 0;   // quiet: suppresses the messages of the standard factors
    int KeineLkGenSpeichern = 0;  // forbids saving generation rules
    int LkGenDialogOffen = 0;     // the generation dialog is open
    int ImperfektionsModus = 0;   // of the open user-table sheet
    int TabellenStandardindex = 0;
    int TabellenOffen = 0;
    int Listenfarbe = 0;
};

// The general check settings, the tail of the exchange section.
struct NW_EINSTELLUNGEN {
    int Snow = 0;                                                   // 1: the building stands above NN + 1000 m
    int StahlRegel = 4;                                             // superposition rule of steel checks
    int GammaWahl = 1;                                              // 1 1.35/1.00, 2 1.10/0.90, 3 1.05/0.95
    double Beton[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};  // gammaC, gammaS per situation
    int Nutzungsklasse = 0;                                         // 0, 1, 2 for service class 1, 2, 3
    int HolzStandard = 1;
    int KmodStandard = 1;
    int HolzFlag4 = 1;
    double GammaM[3] = {1.3, 1.3, 1.0};  // persistent/transient, earthquake, accidental
    double Kdef = 0.6;
    double Kmod[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
    int DurchbiegungStandard = 1;
    double Durchbiegung[6] = {300, 150, 200, 100, 200, 100};
};

NW_EditorAktuell& NW_Editor();
NW_VerwaltungDerNachweise& NW_Verwaltung();
NW_EINSTELLUNGEN& NW_Einstellungen();
// Frees every check and restores the initial state of all three records.
void NW_ResetRecords();

// Creation: appends a new record to the owner's list; null (after the message box titled
// "Speicherallokierungsfehler") when memory runs out.  The counts of the owner are left to the
// caller.
NW_NACHWEIS* NW_NeuerNachweis();
NW_EXTREMIERUNG* NW_NeueExtremierung(NW_NACHWEIS* n);
NW_LASTKOLLEKTIV* NW_NeuesLastkollektiv(NW_NACHWEIS* n);
NW_LKGENERIERUNG* NW_NeueLkGenerierungsvorschrift(NW_NACHWEIS* n);

void NW_FreeNachweise();
// Unlinks the check from the list (when it is in it) and frees it with all its children.
void NW_FreeNachweis(NW_NACHWEIS* n);
void NW_FreeExtremierung(NW_EXTREMIERUNG* e);
void NW_FreeLastkollektiv(NW_LASTKOLLEKTIV* k);
void NW_FreeLkGenerierungsvorschrift(NW_LKGENERIERUNG* g);

void NW_SortiereNachweise();
void NW_SortiereExtremierungen(NW_EXTREMIERUNG** kopf, NW_EXTREMIERUNG** ende);
void NW_SortiereLastkollektive(NW_LASTKOLLEKTIV** kopf, NW_LASTKOLLEKTIV** ende);
void NW_SortiereLkGenerierungsvorschriften(NW_LKGENERIERUNG** kopf, NW_LKGENERIERUNG** ende);

int NW_AnzahlNachweise();        // number of checks of the editor
int NW_AnzahlAktiveNachweise();  // number of checks with flag bit 0 (activated)
// Position of the check in the editor's list, from 0; 0 as well for a check not in the list.
int NW_NachweisIndex(const NW_NACHWEIS* n);
// The highest number of the check's generation rules; 0 when it has none (or for null).
int NW_MaxLkGenNummer(const NW_NACHWEIS* n);

// The largest kmod of the load-duration classes of the rows' load cases; rows without a load case
// (or whose action has a class outside 0 to 4) are skipped; 0 when none was found.
double NW_MaxLastfallBeiwert(int anzahl, const NW_LkZeile* zeilen);

// Pads or cuts a name to exactly n characters.
std::string NW_Aufgefuellt(const std::string& name, std::size_t n);
