// Sheets the index sheet opens that this program does not hold yet.  Each shows a notice that
// the sheet is not available and reports no change; the sheet that takes its place is called
// from the index sheet instead.
#pragma once

namespace standin {

int EditBewehrungswahlPropertySheet();  // reinforcement choice

int EditNachweisVerwaltung();      // the check manager
int EditEinwirkungenLastfaelle();  // the load-structure editor of the action library
void Destroy_TALPA_Nachweise();    // the design-check set (nothing to destroy yet)

// A welded fabric of the mat picker: name, longitudinal and transverse cross-section area (m²/m),
// spacing and bar diameter (m).  The default is the first mat of the picker, "Q188 A".
struct LAGERMATTE {
    char Name[17] = "Q188 A";
    double Laengs = 0.000188, LaengsAbstand = 0.15, LaengsDurchmesser = 0.006, Weiter = 0.0;
    double Quer = 0.000188, QuerAbstand = 0.15, QuerDurchmesser = 0.006;
};
// The mat picker "Auswahl Lagermatten" of the dialog toolkit: 1 a mat was chosen (copied into the
// record), 0 cancelled.  Shows the notice unless a picker was set (tests set one).
int PSLagermattenAuswahl(LAGERMATTE* matte);
void SetLagermattenAuswahl(int (*auswahl)(LAGERMATTE*));

// The title of each stand-in's notice (for tests).
const char* Hinweistitel();

}  // namespace standin
