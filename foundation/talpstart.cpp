#include "foundation/talpstart.h"

#include "base/ingo.h"
#include "brovextr/brovnwfc.h"
#include "concrete/verankerung.h"
#include "durchst/durchst1.h"
#include "foundation/standnachweis.h"
#include "foundation/talpcalc.h"
#include "material/matmeldung.h"

namespace {
// The calculation cites DIN 1045-1 in the 2008 edition only (the project's switch is always 1).
int ausgabe2008() { return 1; }
}  // namespace

void TalpStartEinrichten() {
    InstallSpeicherFehlerHandler();
    MaterialMeldungenEinrichten();
    SetAusgabe2008Quelle(&ausgabe2008);
    SetDurchstanzAusgabe2008(ausgabe2008());
    Set_Brov_Nachweis_Zeilenschalter(1);
    SetTalpSchritt(SCHRITT_STANDSICHERHEIT, &StandsicherheitSchritt);
}
