// Load-collective generator: enumerates how every load case acts (favourable, unfavourable), which
// member of every alternative group acts and which imperfections act with which sign, rejects the
// combinations that break the action modes, groupings, leading action and imperfection options,
// and turns the rest into collectives "Lastkollektiv Auto #%d" of the collection check, dropping
// empty and duplicate ones.  One state for the whole program (Get_LkGenerierung); it works on the
// check editor's lists (NW_Listen), whose entries it finds by list position.
#pragma once

#include <string>
#include <vector>

#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"

struct LkGenFaktorzeile {
    int Nummer = 0;
    int Wirkt = 0;
    std::string Label;  // the entry's label, at most 32 characters
    double F[4] = {0.0, 0.0, 0.0, 0.0};
};

// Entry of a grouping list or of a mode window: kind 1 a grouping (Index 0..8), 2 a load case,
// 3 an imperfection (Index = list position).
struct LkGenEintrag {
    int Art = 0;
    int Index = 0;
};

struct Gruppierung {
    int Modus = 3;
    std::string Name;
};

// Why the last run ended.
enum class LkGenEnde {
    Vollstaendig,    // every combination was examined
    Maximum,         // more collectives than the maximum
    Abbruch,         // the user pressed Esc
    Arbeitsgrenze,   // the examined combinations reached the work limit
    Speicherfehler,  // a collective could not be created
    KeinNachweis,    // the check editor holds no check
};

struct LkGenerierung {
    int AktNachweis = 0;
    int Regel = 0;
    int Grenzzustand = 0;
    int Kombination = 0;
    int Situation = 0;
    int Definition = 1;
    int Basis = 1;
    int OhneImperfektionen = 0;
    int MehrereImperfektionen = 0;
    int ImperfektionVorzeichen = 0;
    int LeitendUnguenstig = 0;
    int Hauptkombinationen = 0;
    int Vorgaben[5] = {0, 0, 0, 1, 1};
    int Ergebnis = 0;
    int StatusX = -1;
    int StatusY = 0;
    int Sonderlast = 0;
    int Erdbeben = 0;
    std::vector<LkGenFaktorzeile> Lastfalltabelle;
    std::vector<LkGenFaktorzeile> Einwirkungstabelle;
    std::vector<LkGenFaktorzeile> Imperfektionstabelle;
    Gruppierung Gruppierungen[9];
    std::vector<LkGenEintrag> Gruppierungslisten[9];
    std::vector<LkGenEintrag> Unzugeordnet;
    std::vector<LkGenEintrag> Fenster[3];  // modes 1, 2, 3
    // Per item of the check editor's lists (by position).
    std::vector<int> LfModus, LfZustand, LfGruppierung;
    std::vector<int> ImpModus, ImpZustand, ImpGruppierung, ImpVorzeichen;
    std::vector<int> OrdZustand;
    // Alternative groups 1..n: member count and acting member (from 1), sized by the run.
    std::vector<int> GrMitglieder, GrAktiv;
    int Maximum = 3000;
    int GrenzeSofort = 100;
    int GrenzeDritte = 2000;
    int GrenzeSpeichern = 3000;
    long long Arbeitsgrenze = 1000000000LL;  // combinations examined per run at most
    long long Kombinationen = 0;             // examined by the last run
    LkGenEnde Ende = LkGenEnde::Vollstaendig;
    NW_NACHWEIS Sammelnachweis;
    bool SammelBereit = false;
    bool TypImperfektionen = false;
    NW_NACHWEIS* Nachweis = nullptr;  // the current check of the run
};

LkGenerierung& Get_LkGenerierung();
// Frees the collectives and restores the start state, limits included.
void Reset_LkGenerierung_Zustand();

void Reset_LkGenerierung();
void Set_LkGenerierung_Grenzen(int speichern, int maximum, int dritte, int sofort);
void Get_LkGenerierung_Grenzen(int* speichern, int* maximum, int* dritte, int* sofort);
void Set_LkGenerierung_Vorgaben(int ohne, int mehrere, int vorzeichen, int leitend, int haupt);
// Work limit of a run in examined combinations (the run then ends as too many).
void Set_LkGenerierung_Arbeitsgrenze(long long kombinationen);
void Init_LkGenerierung_Listen();
void Init_LkGen_Fenster();
void Generiere_Lastkollektive();

// Internal steps, open for the dialog and for tests.
// Counts the state of the load cases, groups and imperfections one step on (erster: sets up the
// first state); 1 while there is a next state, 0 when every state was passed.
int Naechster_Lastfallzustand(int erster);
// 1 when the members of every grouping are in the same state (for leit: those of the leading and
// the permanent actions), 0 otherwise.
int Pruefe_Gruppierungen(const NW_EINWIRKUNG* leit);
void Get_LkGen_Faktoren(int lastfall, double* f1, double* f2, double* f3, double* f4);
NW_LASTKOLLEKTIV* Erzeuge_Auto_Lastkollektiv(int nummer, int leit);
// 1 when the last collective made is kept; 0 when it was empty or the same as one made before
// (it is then freed).
int Pruefe_Lastkollektiv_Doppelt();
void Generiere_Lastkollektive_Leiteinwirkung();

// 1 when one of the collective's rows is a load case of an accidental (99) / earthquake (100)
// action of the check editor's lists.
int Has_Lastkollektiv_Sonderlast(const NW_LASTKOLLEKTIV* k);
int Has_Lastkollektiv_Erdbebenlast(const NW_LASTKOLLEKTIV* k);
