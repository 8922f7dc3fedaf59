// The watcher of the input sheets, called after every filling of a page.
#include "foundation/blaetter/eingabebeobachter.h"

#include "platform/modulereset.h"

namespace {
EingabeBeobachter& beobachter() {
    static EingabeBeobachter b = nullptr;
    return b;
}
}  // namespace

void SetEingabeBeobachter(EingabeBeobachter b) { beobachter() = b; }

void EingabeBeobachten(int area, int seite) {
    if (beobachter()) beobachter()(area, seite);
}

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/eingabebeobachter", [] { beobachter() = nullptr; })
