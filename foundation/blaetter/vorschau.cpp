// The previews of the input sheets: their own list file, its showing in the list viewer, and
// the list's system drawing.
#include "foundation/blaetter/vorschau.h"

#include "base/ibauteil.h"
#include "foundation/liste/zavsystem.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

// Holds the drawing function that VorschauSystemzeichnung calls. A null pointer is a valid state
// and selects the text note.
struct Zustand {
    SYSTEM_ZEICHNER zeichnung = &ZavPlotSystemVorschau;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

}  // namespace

// Modus 1 and 2 pass through and any other value counts as 0. The name is worked out afresh on
// each call, so Modus and ProzessNr must stay the same between VorschauOeffnen and VorschauZeigen,
// or the viewer is given another file's name.
std::string VorschauSuffix() {
    const TALP_PROGRAMM& p = TalpProgramm();
    return ComponentModePart(p.Modus == 2 ? 2 : (p.Modus == 1 ? 1 : 0), p.ProzessNr) + "_vorschau.ZAV";
}

std::FILE* VorschauOeffnen() {
    std::FILE* l = OpenComponentFile(VorschauSuffix().c_str(), "w");
    if (!l) return nullptr;
    ZAV_setLayout(l, 4115);
    ZAV_setFlags(l, 896);
    return l;
}

// Takes over the list: the pointer is invalid afterwards. Null is ignored, so a failed
// VorschauOeffnen needs no check here.
void VorschauZeigen(std::FILE* liste) {
    if (!liste) return;
    // Closing flushes the buffered text, so the viewer finds the complete file.
    std::fclose(liste);
    const char* name = ComponentFileName(VorschauSuffix().c_str());
    if (name) Quick_ZAV_View(GetComponentPath(), name);
}

void SetSystemZeichnung(SYSTEM_ZEICHNER zeichnung) { Z().zeichnung = zeichnung; }

int VorschauSystemzeichnung(std::FILE* liste, double faktor) {
    if (Z().zeichnung) return Z().zeichnung(liste, faktor);
    _ZavTxtZeile(liste, "Die Systemzeichnung ist in dieser Programmfassung noch nicht enthalten");
    return 0;
}

int VorschauSystemzeichnungVon(std::FILE* liste, const PLATTE& platte, const STUETZE& stuetze, const KOECHER& koecher) {
    TALP_DATEN& d = Talp();
    PLATTE p;
    STUETZE s;
    KOECHER k;
    // Saved before the records are overwritten below; the drawing function gets only list and
    // factor, not the working copies.
    CopyPLATTE(&p, &d.Platte);
    CopySTUETZE(&s, &d.Stuetze);
    CopyKOECHER(&k, &d.Koecher);
    CopyPLATTE(&d.Platte, &platte);
    CopySTUETZE(&d.Stuetze, &stuetze);
    CopyKOECHER(&d.Koecher, &koecher);
    const int r = VorschauSystemzeichnung(liste, 1.0);
    // Any new exit before these three copies would leave the sheet's unconfirmed values in the
    // component.
    CopyPLATTE(&d.Platte, &p);
    CopySTUETZE(&d.Stuetze, &s);
    CopyKOECHER(&d.Koecher, &k);
    return r;
}

// A fresh Zustand brings back ZavPlotSystemVorschau, not null.
void ResetVorschau() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/vorschau", ResetVorschau)
