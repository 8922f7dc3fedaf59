// Consistency check of the checks: a read-only report of every inconsistency between the checks,
// their rules and collectives, the load structure and the check objects, shown in a scroll area.
#pragma once

// Each adds its lines to the scroll area at x = 10 from *y on, advances *y and returns the number
// of findings.
int NW_PruefeNachweise(int area, int* y);
int NW_PruefeExtremierungen(int area, int* y);
int NW_PruefeLastkollektive(int area, int* y);
int NW_PruefeObjekte(int area, int* y);
// All four, then the load-collective limit warning; the total number of findings.
int NW_ZustandPruefen(int area, int* y);
// The report sheet "Überpüfung des aktuellen Zustandes"; it ends with the window's close button.
void NW_DialogZustandPruefen();
