// Tree view of the check editor: the root "Nachweise" with one item per check and, below each
// check, the items of its extremisation rules, load collectives and generation rules.  The tree
// follows the records: every change empties it and builds it again, and the item that was shown
// before is shown again.  Also the palettes of the editor's small images.
#pragma once

#include "platform/treeview.h"

// The item record handed to the tree: text, flags, the record, its kind twice, the record again.
using NW_Baumeintrag = TREEVIEW_ITEM;

// Kinds of tree items (also the image numbers).
constexpr int NW_BAUM_NACHWEIS = 0;
constexpr int NW_BAUM_EXTREMIERUNG = 1;
constexpr int NW_BAUM_LASTKOLLEKTIV = 2;
constexpr int NW_BAUM_LKGENERIERUNG = 3;

void NW_InitNachweisbaum(int left, int top, int right, int bottom);
void NW_VerschiebeNachweisbaum(int left, int top);
void NW_BaueNachweisbaum(int neu);
// Removes every item of the checks from the tree (redrawn when redraw is set); always 0.
int NW_LeereNachweisbaum(int redraw);
// The tree's event function: selecting or toggling an item shows its record's page; the result
// is that of the default handling (0).
int NW_BaumCallback(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra);
// Handles a waiting key while the tree is active: Delete deletes the current node, cursor up and
// down move the selection; any other key is returned (0 when none is waiting).
int NW_BaumTasten();

// The library's tree handle and root item of the editor (null when there is none).
TREEVIEW* NW_Nachweisbaum();
TREEVIEW_ELEMENT* NW_Nachweisbaumwurzel();
// Shows an item of the tree and the page of its record (the tree operation after a change).
void NW_ZeigeBaumelement(void* element);

// The palette of colour set 1 to 8 (screen colour indices, -1 transparent), filled on first use.
const int* NW_Farbsatz(int satz);
void NW_FarbenBaum1();
void NW_FarbenBaum2();
void NW_FarbenBaum3();
void NW_FarbenBaum4();
void NW_FarbenListe1();
void NW_FarbenListe2();
void NW_FarbenListe3();
void NW_FarbenListe4();
// The tree's image of a kind (0 to 3), its colour set filled.
const TREEVIEW_IMAGE* NW_Baumbild(int art);
