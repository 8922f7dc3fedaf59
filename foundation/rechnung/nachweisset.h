// The foundation's design-check set: the check definitions of the program, the building of the
// set in the check library from the component's load cases, and the design loads of the eleven
// check groups taken from the generated load collectives (the registration of the program's check
// definition is the model's, foundation/modell/nachweisdefinition.h).
#pragma once

#include <cstdio>
#include <string>

#include "foundation/modell/nachweisdefinition.h"
#include "foundation/modell/projektdaten.h"

struct NachweisGruppe;
struct BEIWERT_ANFRAGE;
struct NachweisOps;
struct LkGruppenOps;

// Writes the set in the library's text; 1 when written or when there is no set, 0 when writing
// failed.
int SchreibNachweisdaten(std::FILE* f);

// The operation lookups the check library calls (registered at start-up): check groups carry no
// data of their own (null for every type); every check carries the library's check parameter
// record; the load-collective groups are the library's kinds 0 and 100 (null for other kinds).
const NachweisOps* GetNachweisGruppeOps(int typ);
const NachweisOps* GetNachweisOps(int typ);
const LkGruppenOps* GetLastkollektivGruppeOps(int art);

// Whether the check of the type takes part in the current data.
int IstNachweisAktiv(int typ);
// Builds the set from the load cases of the component; non-zero success, 0 failure (the message
// buffer holds the reason).
int Create_TALPA_Nachweise(int normStahl, int normBeton, int normBoden);
void Destroy_TALPA_Nachweise();
// Index-sheet code 6: the load-structure editor on the component's load cases; 1 when the user
// confirmed and the edited structure was taken over.
int EditEinwirkungenLastfaelle();
// Index-sheet code 9: the check manager on the component's checks; 1 when confirmed and taken.
int EditNachweisVerwaltung();
NachweisGruppe* TALPA_Nachweise();
// Gives the load cases back their sequence numbers from before the build.
void TeilEinwirkung_ID_Zuruecksetzen();
// The note on the load combinations with earthquake loads, written when the last build left the
// earthquake load cases out of the LF 3 combinations with wind, snow and temperature.
void ZavHinweisErdbeben(std::FILE* l);
// Whether the last build set that note.
bool ErdbebenHinweisGesetzt();

// Fills the check groups from the set; 1 when every check was walked.
int BemessungslastenErmitteln();
// Drops empty and repeated collectives (the first is always kept).
void LastkollektiveBereinigen(LAST* gruppe);
// Index of the first permanent load case met by the last walk (-1 none); the pocket's weight (kN)
// and its outer footprint (m²), both 0 but for a single footing with a pocket, set by every
// calculation run.
int& ErsterStaendigerLastfall();
double& KoecherEigengewicht();
double& KoecherGrundflaeche();
// The pocket's load on the plate beyond the surface load of plate and cover (kN, characteristic):
// its weight less its buoyancy and less the cover it displaces over its footprint, as the soil
// checks take it; 0 but for a pocket, set by every calculation run.  The load at the pocket top is
// the column's alone: the plate's group adds this load, times the factor of the first permanent
// load case, to N at the plate top, where it acts over the pocket's footprint.
double& KoecherLastPlatte();
// That load in collective lk of the plate's group (kN): KoecherLastPlatte times the factor of the
// first permanent load case in lk (0 without one).
double KoecherLastImKollektiv(const LK& lk);

// The builder of pass 0 of the calculation: groups, set, design loads; 0 success (also without
// load cases), 1 when the set or its design loads cannot be built.
int TalpLastaufbau();
// Why the last build of the check set failed where the set knows it itself (a check whose
// collectives exceed the settings' limit of collectives); empty otherwise.
const std::string& TalpLastaufbauGrund();

void ResetNachweisset();
