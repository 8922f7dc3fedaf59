// The check editor's copy of the load structure: flat lists of actions, load-case folders,
// load cases and imperfections, filled by the load-structure editor's hand-over before the
// check editor or a generation dialog uses them, and looked up by number everywhere else.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct NW_EINWIRKUNG {
    int Position = 0;  // index in the list, from 0
    int Nummer = 0;
    int Ausgewaehlt = 0;      // selected flag
    std::string Bezeichnung;  // "%d: %s", at most 30 characters
    int Art = 0;              // 1, 2, 3, 4, 5, 99 accidental, 100 earthquake
    int Kategorie = 0;        // 0 to 10: column of the combination-factor tables
    int Ermuedung = 0;        // fatigue relevant
    int Lastdauerklasse = 0;  // timber load-duration class 0 to 4
};

struct NW_LASTFALLGRUPPE {
    int Art = 0;              // 0 additive, 1 alternative, 101 and up bridge superposition type
    int Gruppe = 0;           // alternative group (set by the hand-over)
    int Index = 0;            // own index of the hand-over
    int Elternindex = -1;     // parent's index, -1 for none
    std::string Bezeichnung;  // at most 31 characters
    NW_LASTFALLGRUPPE* Eltern = nullptr;
    NW_EINWIRKUNG* Einwirkung = nullptr;
};

struct NW_LASTFALL {
    int Nummer = 0;
    int Ausgewaehlt = 0;
    int Unguenstig = 1;       // 1 the self-weight case acts unfavourably, 0 favourably
    int Zaehler = 0;          // work field of the consistency check
    std::string Bezeichnung;  // "%d: %s", at most 30 characters
    NW_LASTFALLGRUPPE* Ordner = nullptr;
    NW_EINWIRKUNG* Einwirkung = nullptr;
    int Gruppe = 0;  // 0 none, 1 to 10 named groups, 11 and up alternative folders
};

struct NW_IMPERFEKTION {
    int Nummer = 0;  // collectives refer to it by the negative number
    int Ausgewaehlt = 0;
    std::string Bezeichnung;  // "%d: %s" with the negated number
};

// State of the element list view.
struct NW_Listenansicht {
    int Basis = 0;              // 0 actions, 1 load cases (and imperfections)
    int Besitzer = 0;           // 0 extremisation dialog, 1 and 2 load-collective dialogs
    int BesitzerRegel = 0;      // 3 and 4 suppress the self-weight symbol
    int Einwirkungsfilter = 0;  // only actions of kind 2 or 4
    int ZeilenProSpalte = 14;
    int Spaltenbreite = 0;
    int Spaltenzahl = 0;
    int Verschiebung = 0;          // horizontal scroll offset in pixels
    int DialogX = 0, DialogY = 0;  // top-left corner of the owning sheet after the user moved it
    // Colours, taken once on first use.
    bool FarbenGesetzt = false;
    int Hintergrund = 0, Grau = 0, Markiert = 0, Legende = 0;
};

// The four lists.  Each holds at most the capacity given to its init operation; the adders never
// grow it, so entry pointers stay valid until the next init.
struct NW_Laststruktur {
    std::vector<NW_EINWIRKUNG> Einwirkungen;
    int EinwirkungenKapazitaet = 0;
    int EinwirkungenBreite = 0;  // widest label in pixels
    int AnzahlVariabel = 0;      // actions of kind 2 or higher
    std::vector<NW_LASTFALLGRUPPE> Gruppen;
    int GruppenKapazitaet = 0;
    std::vector<NW_LASTFALL> Lastfaelle;
    int LastfaelleKapazitaet = 0;
    int LastfallBreite = 0;  // widest label of load cases and imperfections
    std::vector<NW_IMPERFEKTION> Imperfektionen;
    int ImperfektionenKapazitaet = 0;
    int MaxGruppe = 10;  // highest alternative group handed out
    NW_Listenansicht Ansicht;
};

NW_Laststruktur& NW_Listen();
void NW_ResetListen();

void NW_InitEinwirkungsListe(int anzahl);
void NW_InitLastfallGruppenListe(int anzahl);
void NW_InitLastfallListe(int anzahl);
void NW_InitImperfektionsListe(int anzahl);

void NW_AddEinwirkung(int nummer, const char* name, int art, int kategorie, int ermuedung, int lastdauerklasse);
void NW_AddLastfallGruppe(const char* name, int einwirkung, int eltern, int art, int index);
void NW_AddLastfall(int nummer, const char* name, int einwirkung, int gruppe);
void NW_AddImperfektion(int nummer, const char* name);

NW_EINWIRKUNG* NW_FindEinwirkung(int nummer);
NW_LASTFALL* NW_FindLastfall(int nummer);
NW_IMPERFEKTION* NW_FindImperfektion(int nummer);

// Numbers of entries in the four lists.
int NW_AnzahlEinwirkungen();
int NW_AnzahlLastfallGruppen();
int NW_AnzahlLastfaelle();
int NW_AnzahlImperfektionen();

// ---- The element list view: check-box entries of actions (basis 0) or load cases followed by
// imperfections (basis 1) in columns, selected by clicks, a dragged frame or the list's menu.
// The owning dialog sets the view state (NW_Listen().Ansicht) before its first draw.

// Sets the view's column width for its owner and basis and returns it.
int NW_ListeSpaltenbreite();
// Draws the list into the rectangle at the current scroll offset.
void NW_ZeichneListe(int left, int top, int right, int bottom);
// Drawing callback of the list's scroll area; stores the x offset as the scroll offset.
void NW_ListeScrollCallback(int area, int xOffset, int yOffset, int left, int top, int right, int bottom, void*);
// Mouse handler of the list area: a click toggles the entry under it, a drag of more than 8 pixels
// draws a frame and toggles every entry it touches.
void NW_ListeMarkieren(int left, int top, int right, int bottom);
// Draws the entries from the origin; every entry that the selection rectangle touches is toggled
// first (all four values -1: none).
void NW_ZeichneListeninhalt(int x0, int y0, int x1, int y1, int x2, int y2);
// The handlers of the list's menu: select, deselect or invert every entry of the basis, then
// redraw the list area of the owning dialog.
void NW_ListeAlle();
void NW_ListeKeine();
void NW_ListeInvertieren();
// The list's menu: "alle auswählen", "alle abwählen", "invertieren".
struct MENUE;
MENUE* NW_Listenmenue();
// The list's pictures: 0 ticked box, 1 empty box, 2 and 3 the markers of an unfavourable and a
// favourable self-weight case.
struct TREEVIEW_IMAGE;
const TREEVIEW_IMAGE* NW_Listenbild(int art);

// ---- What the element list and the object selection (nwobjaus) draw their check-box lists with.

// The rectangle a selection touches: the point of a press or the frame dragged from it; all -1
// touch nothing.
struct NW_Listenauswahl {
    int x1 = -1, y1 = -1, x2 = -1, y2 = -1;
    bool keine() const { return x1 == -1 && y1 == -1 && x2 == -1 && y2 == -1; }
    // Does it touch the entry whose text starts at (x, y) and ends at `rechts`?
    bool trifft(int x, int y, int rechts) const {
        return !keine() && y2 >= y - 10 && y >= y1 && x2 >= x - 18 && rechts >= x1;
    }
};
// A press of the left button in the list's rectangle: a drag of more than 8 pixels while the
// button is held draws a frame (the mouse kept in the rectangle), else the press point counts.
NW_Listenauswahl NW_Mausauswahl(int left, int top, int right, int bottom);
// An entry with its text at (x, y): its ground up to `rechts` (`markiert` when chosen, else
// `hintergrund`), its box (ticked when chosen) and its text (black when chosen, else `grau`).
void NW_Listeneintrag(int x, int y, int rechts, bool ausgewaehlt, const std::string& text, int markiert,
                      int hintergrund, int grau);
// Runs `zeichne` with drawing clipped to the rectangle after filling it with `hintergrund`; the
// viewport is put back afterwards.
void NW_GeklipptZeichnen(int left, int top, int right, int bottom, int hintergrund,
                         const std::function<void()>& zeichne);

// The message box about elements shown red that the check type does not allow.
void NW_MeldungNichtErlaubt(const char* name);
