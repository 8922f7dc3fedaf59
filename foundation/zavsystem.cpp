#include "foundation/zavsystem.h"

#include "dialog/imsg.h"
#include "foundation/bemhilfen.h"
#include "foundation/talpdaten.h"
#include "platform/modulereset.h"

namespace {

struct SystemZustand {
    int index = -1;
    double faktor = 0.0;
};

SystemZustand& S() {
    static SystemZustand s;
    return s;
}

}  // namespace

int SystemMassstabIndex() { return S().index; }
double SystemMassstabFaktor() { return S().faktor; }
double SystemMassstabFaktorOder(double ersatz) { return S().index >= 0 ? S().faktor : ersatz; }
void ZavSystemReset() { S() = SystemZustand{}; }

int ZavPlotSystemMassstab() {
    const TALP_DATEN& t = Talp();
    SYSTEM_ABMESSUNGEN m;
    m.Streifen = t.Param.Fundamenttyp == 1;
    m.Streifenart = t.Platte.Streifenart;
    m.a = t.Platte.PlatteBx;
    m.b = t.Platte.PlatteBy;
    m.h = t.Platte.PlatteH;
    m.KoecherHoehe = t.Koecher.KoecherHoehe;
    m.StuetzeBy = t.Stuetze.StuetzeBy;
    m.Wandabstand = t.Stuetze.Wandabstand;
    const int k = SystemMassstabSuchen(m);
    if (k < 0) {
        // No scale: the readers must not go on with the factor of the last scale tried.
        S() = SystemZustand{};
        Msg("%s",
            "Benötigter Maßstab für Systemdarstellung  zu klein!\n  -> Geometriedaten überprüfen und korrigieren.");
        return 1;
    }
    S().index = k;
    S().faktor = 100.0 / SystemMassstaebe[k];
    return 0;
}

void SkaliereGeometrie(double f) {
    TALP_DATEN& t = Talp();
    PLATTE& p = t.Platte;
    STUETZE& s = t.Stuetze;
    KOECHER& k = t.Koecher;
    for (double* v : {&p.PlatteH, &p.PlatteBx, &p.PlatteBy, &s.StuetzeBx, &s.StuetzeBy, &s.StuetzeX, &s.StuetzeY,
                      &s.Wandabstand, &k.WandObenX, &k.WandObenY, &k.WandUntenX, &k.WandUntenY, &k.KoecherHoehe,
                      &k.KoecherTiefe, &k.FugeObenX, &k.FugeObenY, &k.FugeUnten})
        *v *= f;
    for (double& x : p.UmrissX) x *= f;
    for (double& y : p.UmrissY) y *= f;
}

TALP_MODULE_RESET(Foundation, "foundation/zavsystem", ZavSystemReset)
