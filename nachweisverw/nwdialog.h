// Dialogs of the check editor's window.
#pragma once

#include "nachweisverw/nwrecord.h"

// Deletes the current node (the current check, else extremisation rule, else load collective,
// else generation rule) after a question; the tree is built again and the page of the node that
// becomes current is shown.  Nothing while deleting is locked for the node's kind.
void NW_Loeschen();

struct NACHWEISTYP;

// Adds a check: its type chosen from a list (or the type tree when the definition file has one),
// its number and name.  1 when a check was created.
int NW_DialogNeuerNachweis();
// Adds an extremisation rule / a load collective to a check chosen in the dialog.
void NW_DialogNeueExtremierung();
void NW_DialogNeuesLastkollektiv();
// Edits the option values of a check (values given) or the defaults of a check type (null).
void NW_DialogOptionen(NACHWEISTYP* typ, int* werte);

// The dialog that makes the rows of a new load collective for a type: Dialog_LkTabellen
// (lktabellen.h).  The setter puts a stand-in (or none) in its place, a test's seam that the
// module's reset takes back.
using NW_LkTabellenFct = void (*)(NACHWEISTYP* typ, NW_LASTKOLLEKTIV* k);
void NW_SetDialogLkTabellen(NW_LkTabellenFct fct);
NW_LkTabellenFct NW_DialogLkTabellen();
