// The progress sheet of a calculation run: the counts of checks and collectives, and when the
// sheet opens.
#include "foundation/rechnung/fortschritt.h"
#include "platform/modulereset.h"

#include <utility>

#include "dialog/imsgfort.h"
#include "foundation/modell/projektdaten.h"

namespace {

// The progress sheet of a run: shown only where the program has its screen (the program sets
// the switch after opening the graphic mode); calculations of tests and batch runs go without it.
// The switch is a start-up setting and survives the reset of the module state.
int& fortschrittsanzeige() {
    static int an = 0;
    return an;
}

// The description of the open sheet: it has to live while the sheet is open.
struct Fortschritt {
    MsgFortschritt zeilen[4];
};

Fortschritt& FS() {
    static Fortschritt f;
    return f;
}

}  // namespace

// Counts the checks and the collectives the run is going to walk through.

int TalpFortschrittOeffnen() {
    TALP_DATEN& t = Talp();
    const PLATTE& pl = t.Platte;
    const BODEN& bo = t.Boden;
    const int stb = t.LastStahlbeton().Anzahl();
    int c = 0, k = 0;
    if (pl.InnereTragfaehigkeit) {
        if (t.Param.Stuetzenanschluss == 1) {
            c = 2;
            k = t.LastKoecher().Anzahl();
        } else {
            c = 1;
        }
    }
    if (pl.UnbewehrtPruefen) {
        c += 1;
        k += stb;
        if (pl.Teilflaechenbelastung) {
            c += 1;
            k += stb;
        }
    }
    if (t.Param.Fundamenttyp == 0) {
        c += 1;
        k += stb;
    }
    k += stb;
    for (int an : {pl.AbhebendeBereiche, pl.Durchstanzen, pl.Schubbemessung})
        if (an) {
            c += 1;
            k += stb;
        }
    if (bo.Standsicherheit) {
        const std::pair<int, const LAST*> pruefungen[] = {{bo.Kippen, &t.LastAusmitteGesamt()},
                                                          {bo.Regelfall, &t.LastRegelfall()},
                                                          {bo.Grundbruch, &t.LastGrundbruch()},
                                                          {bo.Gleiten, &t.LastGleiten()},
                                                          {bo.Setzungen, &t.LastSetzung()}};
        for (const auto& [an, gruppe] : pruefungen)
            if (an) {
                c += 1;
                k += gruppe->Anzahl();
            }
    }
    const bool stahl = t.Param.Fundamenttyp == 0 && t.Param.Stuetzenanschluss == 2;
    if (!fortschrittsanzeige() || !(k > 1000 || stahl)) return 0;
    MsgFortschritt* z = FS().zeilen;
    MsgFortschritt_Init(z, 3);
    z[0].text = "Berechnungsfortschritt";
    z[0].number = 600;
    z[0].flag = 3;
    z[1] = {"Nachweise", c, 0};
    z[2] = {"Lastkollektive", -1, 0};
    z[3] = {"Iteration", -1, 1};
    MsgFortschritt_Open(z);
    return 1;
}

void SetTalpFortschrittsanzeige(int an) { fortschrittsanzeige() = an ? 1 : 0; }

TALP_MODULE_RESET(FoundationRechnung, "foundation/rechnung/fortschritt", [] {
    fortschrittsanzeige() = 0;
    FS() = Fortschritt{};
})
