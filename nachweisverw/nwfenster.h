// The window "Verwaltung der Nachweise": the tree of the checks, the pages of the current node,
// the button bar with the add, delete, settings, check and end buttons, and the host's extra
// buttons; with the start record that names the current objects and the window's restrictions.
#pragma once

#include <cstdint>

// The window shares its name with the record of its state; that record is declared first.
#include "nachweisverw/nwrecord.h"

// Start record of the window; words 1 to 4 name the current objects by number (-1 none).
struct Nachweiseditor_Auftrag {
    int Flags = 0;
    int Nachweis = -1;
    int Extremierung = -1;
    int Lastkollektiv = -1;
    int LkGenerierung = -1;
    int Weitere[4] = {-1, -1, -1, -1};  // kept only while the window is open (flag bit 10)
    int (*Filter)(int typId) = nullptr;
};

// Runs the window; true when the user left with "Ende Nachweise" (code 11).  With a record and
// code 11 its words 1 to 3 receive the numbers of the current check, rule and collective.
bool NW_VerwaltungDerNachweise(Nachweiseditor_Auftrag* auftrag);
bool NW_VerwaltungOhneAuftrag();  // the window without a start record; true as above
bool NW_VerwaltungStandard();     // the same as NW_VerwaltungOhneAuftrag
// True while the window is open.
bool NW_FensterAktiv();

// Extra buttons of the host (at most 4; further calls are ignored).  The picture name keeps at
// most 50 characters, the tooltip at most 87.
using NW_ZusatzknopfFct = void (*)();
void NW_RegistriereZusatzknopf(const char* bild, const char* text, NW_ZusatzknopfFct fct);
int NW_AnzahlZusatzknoepfe();  // number of extra buttons registered (0 to 4)

// The dialogs the window opens: the generator (rule null for a new one), Dialog_LkGenerierung
// (lkgendlg.h), and the overview of the collectives of a check or of the generated ones,
// Dialog_LkUebersicht (lkuebersicht.h).  The setter puts stand-ins (or none) in their place, a
// test's seam that the module's reset takes back.
struct NW_FensterDialoge {
    void (*Dialog_LkGenerierung)(NW_LKGENERIERUNG* g) = nullptr;
    void (*Dialog_LkUebersicht)(NW_NACHWEIS* n, NW_LKGENERIERUNG* g) = nullptr;
};
void NW_SetFensterDialoge(const NW_FensterDialoge& d);

// Screen rectangle of the window while it is open (for tests driving it).
void NW_FensterRahmen(int* x1, int* y1, int* x2, int* y2);
