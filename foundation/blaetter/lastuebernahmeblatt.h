// The sheet "Lastübernahme": lists the components of the project folder that the sibling program
// left results for (their "_tal.lst" transfer files), lets the user pick one and reads it, and
// sets how the design loads of the footing plate are formed.
#pragma once

#include <string>
#include <vector>

#include "foundation/modell/lastueb.h"

struct EinwirkungsGruppe;

// Shows the sheet.  Nonzero when confirmed, 0 when cancelled or when reading the chosen file
// failed (message "Lastübernahmedatei von '…' konnte nicht gelesen werden", nothing changed).
// Confirmed with a chosen component: the old action group is destroyed and *gruppe is the read
// one, *daten holds the transferred records, *werte the transferred values and *direkt the
// design-load option.  Confirmed without a choice: only *direkt changes.
int EditLastuebernahmePropertySheet(EinwirkungsGruppe** gruppe, LASTUEB_DATEN* daten, LASTUEB_WERTE* werte,
                                    int* direkt);

// The display line of a candidate ("7Q-KORV     Stütze ...  2    3   Mo. 04.03.2024 10:15:00").
std::string LastuebernahmeZeile(const LASTUEB_KOPF& kopf);

// The selected line (-1 none); kept between openings.
int& LastuebernahmeAuswahl();

void ResetLastuebernahmeSheet();
