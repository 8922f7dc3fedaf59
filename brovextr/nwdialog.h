// Dialogs of the check editor's window.
#pragma once

// Deletes the current node (the current check, else extremisation rule, else load collective,
// else generation rule) after a question; the tree is built again and the page of the node that
// becomes current is shown.  Nothing while deleting is locked for the node's kind.
void NW_Loeschen();
