// Data hooks of the action editor: the host's data on the editor's load cases and imperfections
// (none in this program) and the answer to a file without action section (nothing to do).
#pragma once

void* Create_Lastfall_Daten();
void* Create_Imperfektion_Daten();
void Free_Lastfall_Daten(void* daten);
void Free_Imperfektion_Daten(void* daten);
void Hook_KeinEinwirkAbschnitt();
