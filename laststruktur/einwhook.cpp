// The action editor's data hooks as this program answers them: no host data on load cases or
// imperfections, and nothing to do for a file without action section.
#include "laststruktur/einwhook.h"

void* Create_Lastfall_Daten() { return nullptr; }
void* Create_Imperfektion_Daten() { return nullptr; }
// The hooks attach no data, so there is never anything of theirs to release.
void Free_Lastfall_Daten(void*) {}
void Free_Imperfektion_Daten(void*) {}
void Hook_KeinEinwirkAbschnitt() {}
