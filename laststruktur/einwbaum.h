// Tree window of the load-structure editor: under the root "Gesamte Belastung" every action with
// its folders (subfolders before load cases) and load cases, the node "Imperfektionen" and the
// node "Lastfälle ohne Nachweis".  The tree follows the lists: after every structural change all
// elements are removed and the tree is built again; the current objects are selected again.
#pragma once

#include "platform/treeview.h"

// Kinds of the tree's entries (also their symbol numbers).
constexpr int EINW_BAUM_EINWIRKUNG = 0;
constexpr int EINW_BAUM_LASTFALL = 1;
constexpr int EINW_BAUM_IMPERFEKTION = 2;
constexpr int EINW_BAUM_WURZEL = 3;
constexpr int EINW_BAUM_OHNE_LASTFALL = 4;  // load case without action
constexpr int EINW_BAUM_ORDNER = 5;
constexpr int EINW_BAUM_IMPERFEKTIONEN = 7;   // node of the imperfections
constexpr int EINW_BAUM_OHNE_EINWIRKUNG = 8;  // node of the load cases without action
constexpr int EINW_BAUM_EXTERN = 9;           // load case made by another program

// Places the tree in the rectangle (screen pixels), registers its symbols and event function and
// activates it.
void Init_Baumansicht(int left, int top, int right, int bottom);
// Moves the tree's area to a new origin, keeping its size, and redraws it.
void Baumansicht_Verschieben(int left, int top);
// Builds the tree from the lists; with renew set an existing tree view is deleted first.  The
// current action, load case and imperfection are selected again when they still exist.
void Baue_Laststrukturbaum(int renew);
// Clears the selection and removes the elements of all objects and the special nodes.
void Loese_Baumelemente(int redraw);
// The tree's event function; the result is that of the default handling (0).
int Baum_Ereignis(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra);
// Shows the page of the tree's selection (the start page without one).
void Baum_Auswahl_Zeigen(TREEVIEW* tree);
// Key handling while the tree has the input: Delete deletes the current object, cursor up and down
// move the selection; another key is returned (0 when none is waiting or the key was used).
int Baum_Taste();

// Shows an element (scrolled into view, selected) and the page of its object.
void Baum_Element_Zeigen(void* element);

// The tree view, its root and the two special nodes (null when there is none).
TREEVIEW* Einw_Baum();
TREEVIEW_ELEMENT* Einw_Baumwurzel();
TREEVIEW_ELEMENT* Einw_Baum_Imperfektionsknoten();
TREEVIEW_ELEMENT* Einw_Baum_Ohneknoten();
// The node "Lastfälle ohne Nachweis" chosen in the tree (the delete button then removes every load
// case without action); true when it is chosen.
bool Einw_Ohne_Einwirkung_Gewaehlt();
void Einw_Set_Ohne_Einwirkung_Gewaehlt(bool gewaehlt);

// The symbol of an entry kind 0 to 9 with its colour table built.
const TREEVIEW_IMAGE* Einw_Baumsymbol(int art);
const TREEVIEW_IMAGE* Symbol_Einwirkung();
const TREEVIEW_IMAGE* Symbol_Baum();
