// Object selection lists of the check scopes: nine lists of numbered objects, and the dialog
// "Auswahl der %s" in which the objects of one kind are chosen for a check.  A selection is the
// list of chosen object numbers; empty means nothing is chosen.
#pragma once

#include <string>
#include <vector>

struct NW_ObjAuswahl {
    int Nummer = 0;
    int Ausgewaehlt = 0;
    std::string Bezeichnung;  // "%d: %s", at most 30 characters
    int Breite = 0;           // width of the label in pixels
};

constexpr int NW_OBJ_LISTEN = 9;

void NW_InitObjAuswahlListe(int index, int kapazitaet);
void NW_AddObjAuswahl(int index, int nummer, const char* name);
// 1 when list index holds an object of the number, 0 otherwise (also for an index outside 0 to 8).
int NW_ObjAuswahlEnthaelt(int nummer, int index);
// Number of objects in list index (0 for an index outside 0 to 8).
int NW_ObjAuswahlAnzahl(int index);
// True once list index has been set up by NW_InitObjAuswahlListe (false for an index outside 0 to 8).
bool NW_ObjAuswahlAngelegt(int index);
const std::vector<NW_ObjAuswahl>* NW_ObjAuswahlListe(int index);
// The numbers of the selection that the list still holds, in list order (empty when none).
std::vector<int> NW_ObjAuswahlBereinigen(const std::vector<int>& auswahl, int index);
// The dialog: the new selection on OK, the given one on cancel, empty when the list is empty (the
// given selection is then left to the caller: *leer is set).
std::vector<int> NW_DialogObjektAuswahl(int index, const char* art, const std::vector<int>& auswahl,
                                        bool* leer = nullptr);
// Draws the entries of the current list from the origin; every entry that the selection
// rectangle touches is toggled first (all four values -1: none).
void NW_ObjAuswahlZeichnen(int x0, int y0, int x1, int y1, int x2, int y2);
// Drawing callback of the dialog's scroll area; stores the offset and the view rectangle.
void NW_ObjAuswahlScrollCallback(int area, int xOffset, int yOffset, int left, int top, int right, int bottom, void*);
