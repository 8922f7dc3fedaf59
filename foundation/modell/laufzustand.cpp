// The state of the program's run.
#include "foundation/modell/laufzustand.h"

#include "platform/modulereset.h"

TALP_PROGRAMM& TalpProgramm() {
    static TALP_PROGRAMM p;
    return p;
}

// Assigns a default-built value in place, so references already obtained from TalpProgramm() stay
// valid and see the reset.
void ResetTalpProgramm() { TalpProgramm() = TALP_PROGRAMM{}; }

TALP_MODULE_RESET(FoundationModell, "foundation/modell/laufzustand", ResetTalpProgramm)
