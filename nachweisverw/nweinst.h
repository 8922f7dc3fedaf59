// The dialog "Allgemeine Nachweiseinstellungen": snow altitude, the superposition rule of steel
// checks, the material factors of DIN 1045-1, the timber settings of DIN 1052 with the deflection
// limits and the choice of gamma G of the standard combination, each in a section of its own that
// the user opens and closes.
#pragma once

#include "nachweisverw/nwrecord.h"

// Runs the dialog on working copies of the settings; on confirmation they become the settings,
// the default rule of the steel check types follows the steel rule and the standard factors are
// computed again.  Nothing when no section is to be shown.
void NW_DialogAllgemeineEinstellungen();

// Applies the ticked standard boxes to a working copy: timber material factors and kmod/kdef for
// the service class (both by HolzStandard/KmodStandard), the deflection limits, and with beton the
// material factors of DIN 1045-1 (that box is not stored).
void NW_EinstellungenStandards(NW_EINSTELLUNGEN* w, bool beton);

// Open flags of the five sections (snow, steel rule, DIN 1045-1, timber, gamma G), kept for the
// run; true when the section is open.
bool NW_EinstellungsAbschnittOffen(int abschnitt);
