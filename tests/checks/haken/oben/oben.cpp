// The higher library's wiring: it sets what it should not, and forgets the hook.
#include "unten/unten.h"

void ObenEinrichten() {
    Set_Unten_Zaehler([] {});
    if (true) Set_Unten_Filter([] {});
    Set_Unten_Uhr([] {});
    // Set_Unten_Melder(...) is not called: a comment names it only.
    const char* text = "Set_Unten_Melder(";
    (void)text;
}
