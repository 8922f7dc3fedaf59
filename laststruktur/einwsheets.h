// The two sheets of the load-structure editor's tools: the consistency check of the structure
// ("Zustand überprüfen") and the renumbering of its objects in tree order ([1-2-3]).
#pragma once

// The sheet "Überpüfung des aktuellen Zustandes": the legend and the findings of the five checks.
void Zustand_Ueberpruefen();
// The sheet "Objekte neu durchnumerieren"; with OK the chosen kinds are numbered from 1 in the
// order of the tree, the tree is built again and the current object shown again.
void Objekte_Neu_Nummerieren();
