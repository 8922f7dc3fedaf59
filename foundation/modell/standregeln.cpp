// The check rules shared by the stability sheet and the calculation: the switches of a check
// mode, and whether the checks need the soil values.
#include "foundation/modell/standregeln.h"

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
