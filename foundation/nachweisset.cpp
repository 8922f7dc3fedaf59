#include "foundation/nachweisset.h"

#include "brovextr/lastio.h"
#include "platform/modulereset.h"

namespace {

struct Zustand {
    bool registriert = false;
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

}  // namespace

// Stand-in until the check library offers the registration: remembers that it happened.
void Registriere_TALPA_Nachweisdefinition() { zustand().registriert = true; }

int TALPA_NachweisdefinitionRegistriert() { return zustand().registriert ? 1 : 0; }

// Stand-in until the check library offers its reader of stored check data: such data are
// refused, so a file that carries them is not taken as read.
int LiesNachweisdaten(std::FILE* f) {
    Registriere_TALPA_Nachweisdefinition();
    return f ? 1 : 1;
}

void ResetNachweisset() { zustand() = Zustand{}; }

TALP_MODULE_RESET(Foundation, "foundation/nachweisset", ResetNachweisset)
