// Creating and deleting the objects of the load-structure editor: new actions, folders, load cases
// and imperfections placed by the page that is shown, and the delete of the current object with
// what it takes along (an action keeps its load cases, a folder takes its subtree).
#pragma once

struct EINW_ORDNER;

void Neue_Einwirkung();
void Neuer_Ordner();
void Neuer_Lastfall();
void Neue_Imperfektion();
// Deletes the object whose page is shown after a question; with the node "Lastfälle ohne Nachweis"
// chosen, every load case without action (after a question as well: their load pictures go with
// them).
void Loesche_Aktuelles_Objekt();
// Deletes the subfolders of the folder (recursively) and every load case in it.
void Loesche_Ordnerinhalt(EINW_ORDNER* ordner);
// The question before a load case is deleted; 1 = delete.
int Frage_Lastfall_Loeschen();
