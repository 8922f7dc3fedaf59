// Property pages of the load-structure editor: the pages of an action, a load-case folder, a load
// case and an imperfection, the start page and the page of the load cases without action, with
// the handlers of their controls and three side sheets (overview of the load cases, display
// options, names of the alternative groups).  All controls are made once on the editor's sheet;
// showing a page hides the others, loads the object's values and sets the activities.
#pragma once

#include <string>
#include <vector>

#include "laststruktur/einwstru.h"

// Settings of the editor (given by the caller of the main dialog) and the values remembered
// between two creations of objects.
struct EinwEditor {
    int Flags = 0;
    int FestEinwirkung = -1;  // fixed objects that may not be deleted
    int FestLastfall = -1;
    int FestImperfektion = -1;
    std::vector<int> Normtypen{0, 1, 2, 3, 4, 5};
    std::vector<int> Lastfalltypen{1, 2};
    std::vector<int> Ordnertypen{0, 1, 2};
    int Loeschsperre = 1;
    int LetzterTyp = 11;
    int LetzterLastfalltyp = 1;
    int LetzteGruppe = 1;
    int LetzterOrdnertyp = 0;
};
EinwEditor& Einw_Editor();

// The values bound to the pages' controls.
struct EinwSeitenwerte {
    double EinwNummer = 0.0;
    std::string EinwName;
    int Art = 1;
    int Typ = 11;
    int Ermuedung = 0;
    int Kled = 0;
    int KledAuto = 0;
    std::string OrdnerName;
    int OrdnerEinwirkung = -1;  // position of the action, -1 none
    int OrdnerTyp = 0;          // position in the list of allowed folder types
    int OrdnerOber = 0;         // Index of the parent, 0 none
    int Brueckentyp = 0;
    double LfNummer = 0.0;
    std::string LfName;
    int LfEinwirkung = -1;
    int LfKeine = 0;
    int LfOrdner = 0;
    int LfTyp = 0;  // position in the list of allowed load-case types
    int Gruppe = 1;
    double ImpNummer = 0.0;
    std::string ImpName;
    int ImpTyp = 1;
    double Eigenform = 1.0;
    double Ausmitte = 0.0;
    double Kriechzahl = 2.5;
    std::vector<EINW_LKFAKTOR> Faktoren;
};
EinwSeitenwerte& Einw_Werte();

// The largest number a page's whole-number field takes (nine digits): the numbers of actions, load
// cases and imperfections, the selected mode shape and the load cases of the factor table.  It
// leaves the next number of a new object (the highest plus 1) inside the record's integer.
constexpr int kEinwGroessteNummer = 999999999;

enum class EinwSeite { Keine, Start, OhneEinwirkung, Einwirkung, Ordner, Lastfall, Imperfektion };
EinwSeite Einw_Aktuelle_Seite();

// Builders (page origin x0, y0 relative to the sheet); called once by the main dialog.
void Baue_Einwirkungsseite(int x0, int y0);
void Baue_Ordnerseite(int x0, int y0);
void Baue_Lastfallseite(int x0, int y0);
void Baue_Imperfektionsseite(int x0, int y0);
// Forgets the controls (the sheet is gone).
void Einw_Vergiss_Seiten();
// Handle of a page control by its return code (0 when not built); for the dialog and tests.  For
// the button groups (20, 21, 34, 40) the handle of choice n is given by Einw_Seitenknopf.
int Einw_Seitenkontrolle(int code);
int Einw_Seitenknopf(int code, int wahl);  // 0 when not built or choice n does not exist

// Show a page, make its object the current one of its kind (the other kinds none) and set the
// current ids; result: the delete lock (1 = the object may not be deleted, 0 = it may; for a
// null object the lock as it stands).
int Zeige_Einwirkungsseite(EINW_EINWIRKUNG* e);
int Zeige_Ordnerseite(EINW_ORDNER* o);
int Zeige_Lastfallseite(EINW_LASTFALL* l);
int Zeige_Imperfektionsseite(EINW_IMPERFEKTION* i);
void Verberge_Einwirkungsseite();
void Verberge_Ordnerseite();
void Verberge_Lastfallseite();
void Verberge_Imperfektionsseite();
void Zeige_Startseite();
void Zeige_Ohne_Einwirkung_Seite();

// Labels of the category and subtype buttons for the current family; with the flag set they are
// attached to the buttons.
void Setze_Kategorietexte(int anhaengen);
const char* Einw_Kategorielabel(int familie, int art);
const char* Einw_Typlabel(int familie, int typ);
// Pixels the pages of the editor are wider than their 287 so that every category and subtype text
// fits in the sheet font (0 where it fits).
int Einw_Seitenmehrbreite();
// Fills a folder choice list: "kein Lastfallordner", then the folders of the action that are
// neither the excluded one nor below it (their Index from 1; all others get 0).  Result: the
// number of folders offered.
int Fill_Ordnerliste(int liste, EINW_ORDNER* ausgeschlossen, EINW_EINWIRKUNG* einwirkung);
// The note about checks that exist already.
void Hinweis_Nachweise_Vorhanden(int x0, int y0);
// Names of the standard families and of the bridge-specific folder types.
const char* Einw_Normtypname(int familie);
std::string Einw_Brueckentypname(int typ);

// Handlers of the page controls.
void Einwirkungsnummer_Geaendert();
void Einwirkung_Art_Geaendert();
void Einwirkung_Typ_Geaendert();
void Einwirkung_Ermuedung_Geaendert();
void Einwirkung_Kled_Geaendert();
void Einwirkung_KledAuto_Geaendert();
void Info_Ermuedung();
void Info_Kled();
void Ordner_Einwirkung_Geaendert();
void Ordner_Oberordner_Geaendert();
void Lastfallnummer_Geaendert();
void Lastfall_Einwirkung_Geaendert();
void Lastfall_Keine_Geaendert();
void Lastfall_Ordner_Geaendert();
void Imperfektionsnummer_Geaendert();
void Imperfektion_Eigenform_Geaendert();
void Imperfektion_Faktoren_Uebernehmen();

// Side sheets.
void Lastfalluebersicht();
void Darstellungsoptionen();
void Gruppenbezeichnungen();
// A group's text ("A: " and the name) cut from the end while it is wider than 250 pixels in the
// sheet's font (the prefix stays).
std::string Einw_Gruppentext_Kuerzen(const std::string& text);

// Removes the tree elements, runs the change, builds the tree again, redraws it and shows the
// element (drawing buffered around the refresh).
void Einw_Baum_Neu(void (*aenderung)(void*), void* daten, void** element);
