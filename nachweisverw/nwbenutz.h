// The dialog "Generierung benutzerdefinierter Extremierungsvorschriften": the user chooses the
// superposition rule, the basis, the check kind, the combination or the permanent-load variant and
// the actions or load cases that take part, and the rule's factor table is generated from them.
#pragma once

struct NW_NACHWEIS;
struct NW_EXTREMIERUNG;

// Runs the dialog for a rule of a check; on "create" the settings and the new rows go into the
// rule, on cancel it stays as it was.  Always 0.
int NW_DialogBenutzerExtremierung(NW_NACHWEIS* n, NW_EXTREMIERUNG* e);
