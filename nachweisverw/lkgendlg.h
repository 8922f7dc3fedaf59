// The generator dialog "Generierung von Lastkollektiven": restricts and runs the load-collective
// generator for one design check of the check editor, then either takes the generated collectives
// into the check or keeps the settings as a generation rule of the check.
#pragma once

#include <string>
#include <vector>

#include "nachweisverw/lkgen.h"
#include "nachweisverw/nwrecord.h"

// Opens the dialog for a new generation (rule null) or to edit the rule.
void Dialog_LkGenerierung(NW_LKGENERIERUNG* regel);

// The generator list shown by a window of the dialog: 21, 22, 23 the entries acting in both ways,
// always unfavourably, always favourably; 31 the unassigned items; 32 and 33 the groupings of the
// current grouping pair.  Null for any other code.
std::vector<LkGenEintrag>* LkGen_Fensterliste(int fenster);
// Drop of entry `eintrag` of window `quelle` on window `ziel` (of the same page): appended to the
// target, taken out of the source, the target sorted by kind and list position.  0 when it moved,
// 1 when nothing changed (same window, unknown window or entry, windows of different pages).
int LkGen_Verschiebe(int quelle, int eintrag, int ziel);
// Drag of the entry under the mouse of window `fenster` while the left button is held, dropped
// on the window of the same page under the mouse at the release.
void LkGen_DragAndDrop(int fenster);
// Takes the modes of the three mode windows over into the items and groupings and fills the
// windows again from the groupings and the unassigned items.
void Uebernimm_Wirkungsfenster();
// Grouping pair k (windows 32/33 show groupings k + 1 and k + 2) for a slider position.
int LkGen_Gruppenpaar(int position);
// Fills the factor page's scroll area from the generator's working factor tables.
void Fuelle_Faktorseite(int area);
// Slider function of the grouping pair slider.
void LkGen_Gruppenschieber(int was, int position);
// The grouping pair currently shown.
int LkGen_AktuellesGruppenpaar();
// The text of an entry as the windows show it.
std::string LkGen_Eintragstext(const LkGenEintrag& e);
