// User data of the component's load cases and load pictures in the load-case container of the
// action library, and the design-value load cases: load cases of up to five actions "Bemessung
// DIN 1045-1" (identifier 1000000 + design situation) that carry design values of the column load.
#pragma once

#include <cstdio>
#include <string>

struct EinwirkungsGruppe;
struct Einwirkung;
struct TeilEinwirkung;
struct Lastbild;
struct LastObjektOps;
struct LastOpsTabelle;

// Design-situation bits of a load case.
constexpr int SITUATION_BIT_STAENDIG = 1;
constexpr int SITUATION_BIT_AUSSERGEWOEHNLICH = 2;
constexpr int SITUATION_BIT_ERDBEBEN = 4;
constexpr int SITUATION_BIT_BRAND = 16;
// LF bits of the stability checks (low byte of LfBits).
constexpr int LF_BIT_1 = 2;
constexpr int LF_BIT_2 = 4;
constexpr int LF_BIT_3 = 8;
// What a word of LF bits may hold: the three LF bits, the state of the generated rows in bits 24
// and 25 and the flag of bit 26 (no grouping in the soil checks), read by the check-set walk.
constexpr int kLfBitsErlaubt = LF_BIT_1 | LF_BIT_2 | LF_BIT_3 | 0x7000000;
constexpr const char* kLfBitsErlaubtText = "2, 4, 8 (LF 1 bis LF 3) und 0x1000000 bis 0x4000000";
// What a word of design-situation bits may hold.
constexpr int kSituationenErlaubt =
    SITUATION_BIT_STAENDIG | SITUATION_BIT_AUSSERGEWOEHNLICH | SITUATION_BIT_ERDBEBEN | SITUATION_BIT_BRAND;

// Identifier of the design-value action of situation s is kBemessungslastEinwirkung + s.
constexpr int kBemessungslastEinwirkung = 1000000;
constexpr const char* kBemessungslastName = "Bemessung DIN 1045-1";
// Header word of a design-value load case.
constexpr int kBemessungslastfallKennung = 39;

// Kinds of a load picture record.
constexpr int LASTBILD_STUETZENLAST = 0;  // characteristic column load of the load case
constexpr int LASTBILD_EINZELLAST = 1;    // F, x, y
constexpr int LASTBILD_LINIENLAST = 2;    // q, x1, y1, x2, y2
constexpr int LASTBILD_BEMESSUNG = 3;     // design values of the column load

// Type codes of the operation tables.
constexpr int kLastbildWerteTypcode = 100;
constexpr int kLastfallDatenTypcode = 1;

struct LASTFALL_DATEN {
    int Klasse = 0;       // header word of the load case's action (check-set walk)
    int Situationen = 1;  // design-situation bits
    int LfBits = 0;       // LF bits in the low byte, further flags above
    int Gruppierung = 0;  // grouping number of the generation rows
};

struct LASTBILD_WERTE {
    int Art = 0;
    // Kinds 0 and 3: N, Hx, Hy, Mx, My and the height term of the point of application (m, z
    // downwards from the level of reference); kind 1: F, x, y; kind 2: q, x1, y1, x2, y2.
    double Werte[6] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
    Lastbild* Bild = nullptr;  // the owning picture
    TeilEinwirkung* Lastfall = nullptr;
    Einwirkung* Aktion = nullptr;  // that load case's action
};

// The operation tables and the type hooks of this program.
extern const LastObjektOps LastbildWerteOps;
extern const LastObjektOps LastfallDatenOps;
const LastObjektOps* GetEinwirkungOps(int typcode);
const LastObjektOps* GetTeilEinwirkungsGruppeOps(int typcode);
const LastObjektOps* GetTeilEinwirkungOps(int typcode);
const LastObjektOps* GetLastbildOps(int typcode);
// The table of the four hooks; registered with the action library by RegistriereLastfallDaten().
const LastOpsTabelle* TalpLastOpsTabelle();
void RegistriereLastfallDaten();

// The operations of the two user-data types.  The writers give 1 when written, 0 on a write
// failure; a load case without its record writes nothing (1), a picture without one the empty
// record.
void* CreateLASTFALL_DATEN(void* lastfall);
void FreeLASTFALL_DATEN(void* daten, const LastObjektOps* ops);
void* LiesLASTFALL_DATEN(FILE* f, void* lastfall);
int SchreibLASTFALL_DATEN(FILE* f, void* daten, const LastObjektOps* ops);
void* CreateLASTBILD_WERTE(void* bild);
void FreeLASTBILD_WERTE(void* daten, const LastObjektOps* ops);
void* LiesLASTBILD_WERTE(FILE* f, void* bild);
int SchreibLASTBILD_WERTE(FILE* f, void* daten, const LastObjektOps* ops);

// While a transfer file is read, load-case records are created, not read.
void SetLastuebernahmeLesen(int aktiv);

void InitLASTBILD_WERTE(int art, LASTBILD_WERTE* rec);
void CopyLASTBILD_WERTE(LASTBILD_WERTE* dst, const LASTBILD_WERTE* src);
void CopyLASTFALL_DATEN(LASTFALL_DATEN* dst, const LASTFALL_DATEN* src);

// The user data of a load case / a picture (null when it has none of this program's kind).
LASTFALL_DATEN* LastfallDaten(const TeilEinwirkung* lastfall);
LASTBILD_WERTE* LastbildWerte(const Lastbild* bild);

// Name table of the load cases: names padded or cut to the width; "?????" outside the range.
void Init_LastfallNamen(int breite);
const char* Get_LastfallName(int i);
void FreeLastfallNamen();

// Counts the picture records of all load cases by kind (0 .. 3).
void ZaehleLastbildArten(int anzahl[4]);
// Visits records of a kind: kinds 0 and 3 the first record of that kind of each load case in
// running order, other kinds every record; fn(running index of the load case, record, user).
// Always 1.
using LastbildWerteFkt = void (*)(int index, LASTBILD_WERTE* rec, void* user);
int FuerAlleLastbildWerte(int art, LastbildWerteFkt fn, void* user);
void Get_AktLastbildWerte(LASTBILD_WERTE* dst);
// Adds a picture with Art and the six values of `werte` to the load case of the sequence number /
// running index; 1 on success, 0 when the load case is missing.
int AddLastbildWerteNr(int lfdnr, const LASTBILD_WERTE* werte);
int AddLastbildWerte(int index, const LASTBILD_WERTE* werte);

// Whether the action is a design-value action (identifier 1000000 .. 1000004); the number of
// load cases of such actions in the container.
bool IstBemessungslastEinwirkung(const Einwirkung* e);
int AnzahlBemessungslastfaelle();
void LoescheBemessungslastEinwirkungen();
// Highest number and sequence number of all actions of the group (0 for none).  A new action takes
// one above them: the design-value actions count, the numbers of the load model are unique (the
// input file refuses a number given twice).
void HoechsteEinwirkung(const EinwirkungsGruppe* g, int* nummer, int* lfdnr);
// Adds a design-value load case of situation s (0..4; others count as 0) with the values (may be
// null); 0 success, 1 failure.
int Add_Bemessungslastfall(const LASTBILD_WERTE* werte, const char* name, int situation);
// Around the load-structure editor: moves the design-value load cases out of the container and
// back, each with its design values and its extra single and line loads.  Auslagern gives 1 when
// the cases were moved out, 0 when nothing changed.
int BemessungslastfaelleAuslagern();
void BemessungslastfaelleEinfuegen();
// Every load case carries exactly one record of its kind (3 for design-value actions, else 0).
void LastbildWertePruefen();

// Back to the start state of this module (saved design values, name table, markers).
void ResetLastfallDaten();
// Markers of the load transfer: the last transferred ordinary load case, the first
// transferred design-value load case (-1 before any).
int LetzterUebernommenerLastfall();
int ErsterUebernommenerBemessungslastfall();
// Whether a user-data reader met a malformed record since the last reset (the reading of the
// input file fails then); `zuruecksetzen` clears the flag.
bool LastfallDatenLeseFehler(bool zuruecksetzen);
void SetzeUebernahmeMarken(int letzterLastfall, int ersterBemessungslastfall);
