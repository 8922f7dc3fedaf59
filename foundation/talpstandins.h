// Sheets the index sheet opens that this program does not hold yet.  Each shows a notice that
// the sheet is not available and reports no change; the sheet that takes its place is called
// from the index sheet instead.
#pragma once

namespace standin {

int EditNachweisVerwaltung();      // the check manager
int EditEinwirkungenLastfaelle();  // the load-structure editor of the action library
void Destroy_TALPA_Nachweise();    // the design-check set (nothing to destroy yet)

// The title of each stand-in's notice (for tests).
const char* Hinweistitel();

}  // namespace standin
