// Pages of the check editor's window: which node each page shows.  A page shows one record of the
// editor (in the window "Verwaltung der Nachweise"); showing it makes the record the current
// node of its kind and the number of its kind the remembered one, the other kinds are forgotten.
#pragma once

#include <string>
#include <vector>

#include "nachweisverw/nwrecord.h"

struct NW_NACHWEIS;
struct NW_EXTREMIERUNG;
struct NW_LASTKOLLEKTIV;
struct NW_LKGENERIERUNG;
struct NACHWEISTYP;

// The values bound to the pages' fields and tables: showing a page copies the record's values in,
// the updates take them back into the records.
struct NW_Seitenwerte {
    double NachweisNummer = 0.0;
    std::string NachweisName;
    int Aktiviert = 0;
    double ExtremierungNummer = 0.0;
    std::string ExtremierungName;
    int ExtremierungModus = 1;
    std::vector<NW_Faktorzeile> Extremierungstabelle;
    double LkNummer = 0.0;
    std::string LkName;
    std::vector<NW_LkZeile> Lastkollektivtabelle;
    int LkTabellenModus = 0;  // 0 not editable, 1 psi/gamma, 2 factor (changes psi), 3 factor (changes gamma)
    double LkGenNummer = 0.0;
    std::string LkGenName;
};
NW_Seitenwerte& NW_Werte();

// Builders: create a page's controls once on the window's sheet (positions relative to the
// editor's origin X0/Y0 on that sheet).  Until they ran, showing a page only binds its values.
void NW_BaueSeiteNachweis(int x0, int y0);
void NW_BaueSeiteExtremierung(int x0, int y0);
void NW_BaueSeiteLastkollektiv(int x0, int y0);
void NW_BaueSeiteLkGenerierung(int x0, int y0);
// Forgets the controls (the window's sheet is gone) and deletes the description area.
void NW_VergissSeiten();
bool NW_SeitenGebaut();  // true while the controls of the pages are built
// Takes the rows of the page tables that the user edited into the bound values.
void NW_LiesSeitentabellen();
// Fills the load-collective table of the page from the bound rows again.
void NW_FuelleLastkollektivtabelle();

// Draws the hint page; 1 (after a message) when actions or load cases are missing, 0 otherwise.
int NW_HinweisKeineLastfaelle(int x0, int y0);
// Fills the description area of the check page for the current check.
void NW_ZeigeNachweistyp();
// A scope mode chosen in list 18, 19 or 20.
void NW_ObjektmodusGeaendert(int code);
// The scope (0 to 2) that scope list 18, 19 or 20 shows for a type of n scopes; -1 none.
int NW_BereichDerListe(int code, int n);
// Adds a check-box (kind 1) or radio (kind 2) symbol to the description area.
void NW_ZeichneOptionsSymbol(int x, int y, int art, int an, int aktivitaet);
// Activity of option button k of a type from the given values (null: the defaults): 1 without
// dependency, else -1 when the master's value is 0 and 1 otherwise; a button whose master does
// not exist is active.
int NW_OptionsAktivitaet(const NACHWEISTYP* t, const int* werte, int k);
// The value of option button k (given values or the default).
int NW_Optionswert(const NACHWEISTYP* t, const int* werte, int k);
// Handles of the page controls by their return code (0 when not built); for the window and tests.
int NW_SeitenKontrolle(int code);
// Index of the description area of the check page (-1 when not built).
int NW_BeschreibungsFlaeche();
// Selections of the three scope lists (for the window's object selection): the entry chosen in
// list code 18, 19 or 20 (0 to 2); 0 for any other code.
int NW_ScopeListenWahl(int code);
// Limit of the generator on the number of collectives (shown on the generation-rule page).
void NW_SetLkGeneratorLimit(int limit);

// Which page is shown.
enum class NW_Seite { Keine, Start, Nachweis, Extremierung, Lastkollektiv, LkGenerierung };

void NW_SeiteNachweis(NW_NACHWEIS* n);
void NW_SeiteExtremierung(NW_EXTREMIERUNG* e);
void NW_SeiteLastkollektiv(NW_LASTKOLLEKTIV* k);
void NW_SeiteLkGenerierungsvorschrift(NW_LKGENERIERUNG* g);
// The start page: no current node, the remembered numbers are forgotten, deleting is locked.
void NW_Startseite();

void NW_VerlasseSeiteNachweis();
void NW_VerlasseSeiteExtremierung();
void NW_VerlasseSeiteLastkollektiv();
void NW_VerlasseSeiteLkGenerierung();

NW_Seite NW_AktuelleSeite();

// Edit mode 0 to 3 of the load-collective table; nothing without a current collective.
void NW_LkTabellenModus(int modus);

// Flag word of the window's start record: bits 1, 2, 3 and 11 forbid deleting checks,
// extremisation rules, load collectives and generation rules.
void NW_SetzeFensterflags(int flags);
int NW_Fensterflags();  // the flag word set
