// The load library's exchanges with the editors: the global load model and check group, the
// section "EINWIRK-2003" written for the action editor, the section "NACHWEISE-2003" written
// for and read back from the check editor, and the synchronisation of the checks.
#pragma once

#include <cstdio>

#include "lastaustausch/einwkarst.h"
#include "lastmodell/loadcase.h"
#include "lastmodell/loadnchw.h"

// The global load model and check group; both are owned here (setting one destroys the previous).
EinwirkungsGruppe* Get_Lastmodell();
void Set_Lastmodell(EinwirkungsGruppe* g);
// Lends a model the caller keeps owning (null ends the loan; nothing is destroyed).
void Set_Lastmodell_Extern(EinwirkungsGruppe* g);
NachweisGruppe* Get_Globale_NachweisGruppe();
void Set_Globale_NachweisGruppe(NachweisGruppe* g);

struct Austausch_Einstellungen {
    int Editorflags = 1064;
    int Normfamilie = 0;
    int Standardsatz = 1;       // the standard set for editor flag 0x20: family 0 only
    int Bereinigungsflags = 0;  // of the clean-up after a section was read (Bereinige_EinwirkungsGruppe)
    int Nachweisflags = 132;
    int Nachweisoptionen = 11;  // bit 2: snow flag of a group without parameter record
    const char* Definitionsdatei = "NACH0057.DEF";
    bool DateiUebergeben = false;
};
Austausch_Einstellungen& Get_Austausch_Einstellungen();
void Reset_BrovNchw_Zustand();

// Hands the definition file name to the check editor once per run.
void Init_Nachweis_DefDatei();

// true when the stream shows no write error.
bool Write_KARST_EINWIRKUNGEN(std::FILE* f);
// true when the section was written without a write error
bool Write_KARST_NACHWEISE(std::FILE* f);
// true when the section was read; the global check group is then replaced.  On failure the old
// group stays.  The load-collective groups the section does not carry (all but the generation
// rules) move to the checks of the same number read back.
bool Read_KARST_NACHWEISE(std::FILE* f);
// The checks through the editors and back, without a window; true when they were read back.
bool Abgleich_Nachweise();
// Reads the component's check group from the input file and synchronises it: 1 when a group was
// read and synchronised.  0 when the read failed (the previous group stays) or the synchronisation
// failed (the group read stays, not synchronised); a message says which.
int Lies_Nachweise_Abgleich(std::FILE* f);
// As Lies_Nachweise_Abgleich, but the checks read are added to the global group when there is
// one.  A read that fails leaves the group as it was.
int Lies_Nachweise_Ergaenzen(std::FILE* f);

// Called for every check read from the exchange section; a result with bit 0 set numbers the
// check's collectives from 1 instead of from 1000001.
using NachweisErzeugtFkt = int (*)(Nachweis* n);
void Set_NachweisErzeugt_Hook(NachweisErzeugtFkt fkt);
// Called with 3 when a synchronisation or the reading of the checks fails (2 is the code of the
// check editor's window exchange).
using AustauschFehlerFkt = void (*)(int code);
void Set_AustauschFehler_Hook(AustauschFehlerFkt fkt);

// ---- the check editor's window and list output through the library

// The host's request to the check editor: flags, the current objects (in and, for the check, out)
// and a filter of check-type codes (none: every type).
struct Nachweisbearbeitung_Anfrage {
    int Flags = 0;
    Nachweis* AktuellerNachweis = nullptr;
    Extremierung* AktuelleExtremierung = nullptr;
    Lastkollektiv* AktuellesLastkollektiv = nullptr;
    LastkollektivGruppe* AktuelleLkGruppe = nullptr;
    int (*Filter)(int typ) = nullptr;
};

// Runs the check editor's window on the checks; true when the user confirmed and the edited checks
// were read back (a failed read-back is a failure, reported to the error hook with code 2).
bool Bearbeite_Nachweise(Nachweisbearbeitung_Anfrage* anfrage);
// the result of Bearbeite_Nachweise with the object as the current one (Bearbeite_* below likewise)
bool Bearbeite_Nachweis(Nachweis* n);
bool Bearbeite_Extremierung(Extremierung* e);
bool Bearbeite_Lastkollektiv(Lastkollektiv* k);
bool Bearbeite_LastkollektivGruppe(LastkollektivGruppe* g);
// The check editor's lists filled with the load structure and the checks, without a window.
bool Lade_Nachweiseditor();
// The check editor's list output of the checks into an open list file; true without write error.
bool Zav_Nachweise_Editor(std::FILE* liste);

// The filter of check-type codes the host installs (none in this program) and the queries on it.
void Set_Nachweistyp_Filter(int (*filter)(int typ));
// true when the editor's type filter lets the type through (always without a filter)
bool Nachweistyp_Zulaessig(int typ);
// true for a check with data whose type the filter lets through
bool Nachweis_Zulaessig(const Nachweis* n);
// The national-annex switch (off in this program) and the detail hook of the extra button.
void Set_NAD_Schalter(bool an);
void Set_Detail_Hook(void (*hook)());

// ---- the action editor's window through the library

// The host's request to the action editor; the current action and load case go in and come out.
struct Einwirkungsbearbeitung_Anfrage {
    int Flags = 0;
    int Standard = 0;
    Einwirkung* AktuelleEinwirkung = nullptr;
    TeilEinwirkung* AktuellerLastfall = nullptr;
    int AnzahlA = 3;
    int ListeA[8] = {1, 999, 2};
    int AnzahlB = 4;
    int ListeB[8] = {0, 999, 1, 2};
};

// The action editor's window on its record of 13 words and more, Verwaltung_Einwirkungen_Auftrag
// of the load-structure editor (laststruktur/einwverw.h); non-zero when the user confirmed.  The
// setter puts a stand-in (or none: no edit takes place) in its place, a test's seam that the
// module's reset takes back.
using VerwaltungEinwirkungenFkt = int (*)(int* auftrag);
void Set_Verwaltung_Einwirkungen(VerwaltungEinwirkungenFkt fkt);

// The actions and load cases through the action editor's window; true when the user confirmed
// and the edited structure was read back (the checks are then synchronised).
bool Bearbeite_Einwirkungen(Einwirkungsbearbeitung_Anfrage* anfrage);
// the result of Bearbeite_Einwirkungen with the object as the current one (the load case likewise)
bool Bearbeite_Einwirkung(Einwirkung* e);
bool Bearbeite_Lastfall(TeilEinwirkung* t);
// The request of the host's menu entry (actions and load cases).
Einwirkungsbearbeitung_Anfrage Einwirkungsbearbeitung_Standard();
// true when the load structure was listed without a write error
bool Zav_Laststruktur_Editor(std::FILE* liste);
