// Hand-over of the load structure to the check editor's lists, with the numbering of the
// superposition groups: 0 none, 1 to 10 the lettered groups of alternative load cases outside
// folders, 11 and up one per folder whose superposition code forms a group.
#pragma once

// Action kind code of the check editor for an editor category: 0 to 5 unchanged, 6 -> 99,
// 7 and above -> 100.
int Einwirkung_Artcode(int art);
// 1 when the folder superposition code forms a group of its own.
int Ist_Gruppencode(int code);

// Fills the check editor's four lists from the editor's structure and numbers the groups.  With
// the flag set, load cases without load pictures are left out.  Load cases without action are
// never handed over.
void Transfer_Laststruktur_Nachweise(int nurMitLastbildern);
