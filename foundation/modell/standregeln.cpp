// The check rules shared by the stability sheet and the calculation: the switches of a check
// mode, whether the checks need the soil values, and the soil layers as the checks' records.
#include "foundation/modell/standregeln.h"

#include <algorithm>

#include "base/ingo.h"
#include "foundation/modell/projektdaten.h"

int SetStandNachweisModus() {
    BODEN& b = Talp().Boden;
    switch (b.Nachweisfuehrung) {
    case 0:
        b.Regelfall = 1;
        b.Resultierende = 1;
        b.Kippen = 1;
        b.Setzungen = 0;
        b.Gleiten = 0;
        b.Grundbruch = 0;
        b.Erdwiderstand = 0;
        break;
    case 1:
        b.Setzungen = 1;
        b.Gleiten = 1;
        b.Grundbruch = 1;
        b.Resultierende = 1;
        b.Kippen = 1;
        b.Regelfall = 0;
        break;
    default:
        break;
    }
    return b.Nachweisfuehrung != 0 ? b.Nachweisfuehrung - 1 : 0;
}

int BodenkennwerteErforderlich() {
    TALP_DATEN& d = Talp();
    BODEN& b = d.Boden;
    if (b.Standsicherheit) {
        if (b.Nachweisfuehrung == 0) {
            b.Erdwiderstand = 0;
            return 0;
        }
        if (b.Nachweisfuehrung == 1) return 1;
        if (b.Nachweisfuehrung == 2 && (b.Erdwiderstand || b.Grundbruch || b.Setzungen)) return 1;
    }
    return d.Platte.InnereTragfaehigkeit && b.Erdwiderstand == 1 && RundeDezimal(b.MobilZusatz, 2) > 0 ? 1 : 0;
}

void _ConvertBODEN_SCHICHT2STAND_SCHICHT(int* anzahl, std::vector<STAND_SCHICHT>* schichten) {
    schichten->clear();
    *anzahl = 0;
    // The layers count only where the checks need soil values: the simple check after the table
    // values of DIN 1054 works with the unit weight given for the soil above the plate, as the
    // soil cover of the plate does, even when a profile is still described.
    if (!BodenkennwerteErforderlich()) return;
    BodenProfilSchichten(schichten);
    *anzahl = static_cast<int>(schichten->size());
}

void BodenProfilSchichten(std::vector<STAND_SCHICHT>* schichten) {
    const BODEN_PROFIL& p = Talp().Boden.Profil;
    schichten->clear();
    const int n = std::min(p.Anzahl, static_cast<int>(p.Schicht.size()));
    for (int i = 0; i < n; ++i) {
        const BODEN_SCHICHT& b = p.Schicht[i];
        STAND_SCHICHT s;
        Init_STAND_SCHICHT(&s);
        // The name whole, up to the 31 characters the checks' layer record holds: the layer
        // table of the list shows it so.
        s.Name = b.Name.substr(0, 31);
        s.d = b.d;
        s.Gamma = b.Gamma;
        s.GammaS = b.GammaS;
        s.Phi = b.Phi;
        s.c = b.c;
        s.Kpgh = b.EigenKpgh ? b.Kpgh : -1.0;
        s.DeltaP = b.EigenDeltaP ? b.DeltaP : -1.0;
        s.Kappa = b.Kappa;
        s.Em = b.EmO;
        s.Typ = b.Typ;
        schichten->push_back(s);
    }
}
