// A test sets the hook: that does not make it set by the program.
#include "unten/unten.h"

void TestEinrichten() {
    Set_Unten_Melder([] {});
}
