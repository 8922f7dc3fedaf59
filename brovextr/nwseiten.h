// Pages of the check editor's window: which node each page shows.  A page shows one record of the
// editor (Part of the window "Verwaltung der Nachweise"); showing it makes the record the current
// node of its kind and the number of its kind the remembered one, the other kinds are forgotten.
#pragma once

#include <string>
#include <vector>

#include "brovextr/nwrecord.h"

struct NW_NACHWEIS;
struct NW_EXTREMIERUNG;
struct NW_LASTKOLLEKTIV;
struct NW_LKGENERIERUNG;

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
int NW_Fensterflags();
