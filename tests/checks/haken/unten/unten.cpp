// A lower library with a hook and three seams whose registrations the callers contradict.
#include "platform/hookregistry.h"

namespace {
void (*gMelder)() = nullptr;
void (*gZaehler)() = nullptr;
void (*gFilter)() = nullptr;
void (*gUhr)() = nullptr;
}  // namespace

// Nothing of the program sets this hook.
void Set_Unten_Melder(void (*f)()) { gMelder = f; }
TALP_HOOK(Unten, "Set_Unten_Melder", [] { return gMelder != nullptr; })
// The program sets this seam for tests.
void Set_Unten_Zaehler(void (*f)()) { gZaehler = f; }
TALP_TEST_SEAM(Unten, "Set_Unten_Zaehler", "tests count through it", [] { return gZaehler != nullptr; })
// The program sets this seam without caller.
void Set_Unten_Filter(void (*f)()) { gFilter = f; }
TALP_SEAM_NO_CALLER(Unten, "Set_Unten_Filter", "every type is allowed", [] { return gFilter != nullptr; })
// Set by the program and by tests: as registered.
void Set_Unten_Uhr(void (*f)()) { gUhr = f; }
TALP_HOOK(Unten, "Set_Unten_Uhr", [] { return gUhr != nullptr; })
