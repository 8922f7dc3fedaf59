// Renumbering of the load structure in the order of the editor's tree: actions, load cases (by
// action, inside folders the subfolders' load cases before the folder's own, load cases without
// action last) and imperfections from 1.
#pragma once

struct EINW_ORDNER;

// Numbers the load cases below the folder: first every subfolder (in folder-list order)
// recursively, then the folder's own load cases in list order; *zaehler is the next number.
void Nummeriere_Ordnerlastfaelle(EINW_ORDNER* ordner, int* zaehler);

// The renumbering behind the editor's [1-2-3] button for the kinds chosen, followed by the sort
// of the load cases.
void Nummeriere_Laststruktur(int einwirkungen, int lastfaelle, int imperfektionen);
