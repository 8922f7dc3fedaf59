// Bar positions of the reinforcement choice: defaults and copies, the required area, the choice of bars
// for a required area, and the positions written to and read from the component file.
#include "werkstoffe/bewwahlpos.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/ingo.h"
#include "base/iversdat.h"
#include "werkstoffe/staebe.h"

void InitBEWWAHLPOS(int n, BEWWAHLPOS positions[]) {
    if (!positions) return;
    for (int i = 0; i < n; ++i) InitBEWWAHLPOS1(&positions[i]);
}

void InitBEWWAHLPOS1(BEWWAHLPOS* position) {
    if (position) *position = BEWWAHLPOS{};
}

void CopyBEWWAHLPOS(BEWWAHLPOS* dst, const BEWWAHLPOS* src) {
    if (dst && src && dst != src) *dst = *src;
}

int BEWWAHLPOS_AsErfVorhanden(const BEWWAHLPOS* position) {
    return RundeDezimal(position->as_erf + 1e-7, 7) > 0.0 ? 1 : 0;
}

void BEWWAHLPOS_AsErfLoeschen(BEWWAHLPOS* position) { position->as_erf = 1e100; }

int BEWWAHLPOS_AsErfLeer(const BEWWAHLPOS* position) { return position->as_erf >= 9e99 ? 1 : 0; }

int BEWWAHLPOS_ZuWenigGewaehlt(const BEWWAHLPOS* p) {
    if (!p || !p->aktiv || BEWWAHLPOS_AsErfLeer(p) || !(p->as_erf > 0.0) || p->as_vorh < 0.0) return 0;
    return RundeDezimal((p->as_vorh - p->as_erf) * 10000.0, 2) < 0.0 ? 1 : 0;
}

double BewWahlAbstandAusAs(const BEWWAHLPOS* p, double as, double d) {
    const double s = StababstandAusAs(as, d);
    if (p && p->abstand_max > 0.0 && RundeDezimal(s - p->abstand_max, 4) > 0.0) return p->abstand_max;
    return s;
}

int BewWahlBerechnen(int n, BEWWAHLPOS positions[], const double asErf[], int nachAbstand) {
    if (!positions || !asErf) return 0;
    for (int i = 0; i < n; ++i) {
        BEWWAHLPOS& p = positions[i];
        const double A = std::max(asErf[i], 0.0);
        if (p.dm_max > 0.0 && StabDurchmesser(std::abs(p.dm_index)) > p.dm_max + 1e-9) {
            int k = 0;
            for (int j = 0; j < STABDURCHMESSER_ANZAHL; ++j)
                if (StabDurchmesserTabelle[j] <= p.dm_max + 1e-9) k = j;
            p.dm_index = k;
        }
        const double d = StabDurchmesser(std::abs(p.dm_index));
        const int s = p.schnitte == 0 ? 1 : std::abs(p.schnitte);
        p.as_erf = asErf[i];
        if (nachAbstand) {
            p.modus = 1;
            p.anzahl = -1;
            if (p.abstand < 0.0) p.abstand = BewWahlAbstandAusAs(&p, A / s, d);
            p.as_vorh = s * AsProLaenge(p.abstand, d);
        } else {
            p.modus = 0;
            if (p.anzahl < 0) p.anzahl = AnzahlStaebe(A / s, d);
            p.as_vorh = s * AsStaebe(p.anzahl, d);
        }
    }
    return 0;
}

int BewWahlAbstandBegrenzen(BEWWAHLPOS* p, double sMax) {
    if (!p || p->modus != 1 || !(p->abstand > 0.0)) return 0;
    // Spacings are chosen in steps of 5 mm; a tenth of a millimetre over the limit is on it.
    if (RundeDezimal(p->abstand - sMax, 4) <= 0.0) return 0;
    if (!p->automatik) return 1;
    const int s = p->schnitte == 0 ? 1 : std::abs(p->schnitte);
    p->abstand = sMax;
    p->as_vorh = s * AsProLaenge(sMax, StabDurchmesser(std::abs(p->dm_index)));
    return 0;
}

int SchreibBEWWAHLPOS(int n, const BEWWAHLPOS positions[]) {
    if (n > 0 && !positions) return 1;
    int r = SchreibStrukturversion(1.8);
    const int frei = 0;
    const std::string dummy = "dummy";
    for (int i = 0; i < n; ++i) {
        const BEWWAHLPOS& p = positions[i];
        r |= SchreibDatenfeld(&p.modus, 'i');
        r |= SchreibDatenfeld(p.name, 't');
        r |= SchreibDatenfeld(p.text, 't');
        r |= SchreibDatenfeld(&p.anzahl, 'i');
        r |= SchreibDatenfeld(&p.abstand, 'd');
        r |= SchreibDatenfeld(&p.dm_index, 'i');
        r |= SchreibDatenfeld(&p.wert168, 'i');
        r |= SchreibDatenfeld(&p.wert192, 'd');
        r |= SchreibDatenfeld(&p.schnitte, 'i');
        r |= SchreibDatenfeld(&frei, 'i');
        r |= SchreibDatenfeld(p.kommentar, 't');
        r |= SchreibDatenfeld(&p.as_vorh, 'd');
        r |= SchreibDatenfeld(&p.as_erf, 'd');
        r |= SchreibDatenfeld(&frei, 'i');
        r |= SchreibDatenfeld(&p.aktiv, 'i');
        r |= SchreibDatenfeld(&p.automatik, 'i');
        r |= SchreibDatenfeld(dummy, 't');
        for (const int* z : {&p.zeige_name, &p.zeige_kommentar, &p.zeige_schnitte, &p.zeige_flaechen})
            r |= SchreibDatenfeld(z, 'i');
        r |= SchreibZeilenende();
    }
    return r ? 1 : 0;
}

namespace {

// The required area of a position: the marker of a cleared one (BEWWAHLPOS_AsErfLoeschen, kept
// in the file as the program wrote it) is read past a bound the reader of the data set sets;
// any other number is held to that bound.
int liesAsErf(BEWWAHLPOS& p) {
    const double grenze = DatenZahlgrenze();
    SetDatenZahlgrenze(0.0);
    int r = LiesDatenfeld(&p.as_erf, 'd', 1.3, -1.0);
    SetDatenZahlgrenze(grenze);
    const bool geloescht = std::isfinite(p.as_erf) && BEWWAHLPOS_AsErfLeer(&p);
    if (r == 0 && !geloescht && !DatenZahlZulaessig(p.as_erf)) r = 1;
    return r;
}

}  // namespace

int LiesBEWWAHLPOS(int n, BEWWAHLPOS positions[]) {
    if (n > 0 && !positions) return 1;
    if (LiesStrukturversion(1.8) != 0) return 1;
    int frei = 0;
    std::string spare;
    int r = 0;
    // A position is written on a line of its own; a field missing from it is refused there.
    const bool zeilen = AktuelleDatenversion() == 1.8;
    for (int i = 0; i < n && r == 0; ++i) {
        BEWWAHLPOS& p = positions[i];
        if (zeilen) BeginneZeilensatz();
        // The mode is 0 or 1 where it is stored (older files take -2 and decide below).
        r |= LiesDatenfeldImBereich(&p.modus, 1.7, -2.0, 0, 1);
        if (!r) r |= LiesDatenfeldText(&p.name, 't', 0.0);
        if (!r) r |= LiesDatenfeldText(&p.text, 't', 0.0);
        if (!r) r |= LiesDatenfeldImBereich(&p.anzahl, 0.0, 0.0, -1, 2147483647);  // -1: computed
        if (!r) r |= LiesDatenfeld(&p.abstand, 'd', 0.0, 0.0);
        if (!r)
            r |= LiesDatenfeldImBereich(&p.dm_index, 0.0, 0.0, -(STABDURCHMESSER_ANZAHL - 1),
                                        STABDURCHMESSER_ANZAHL - 1);  // of the standard diameters
        if (!r) r |= LiesDatenfeld(&p.wert168, 'i', 1.2, 1.0);
        if (!r) r |= LiesDatenfeld(&p.wert192, 'd', 0.0, 0.0);
        if (!r) r |= LiesDatenfeld(&p.schnitte, 'i', 0.0, 0.0);
        if (!r) r |= LiesDatenfeld(&frei, 'i', 0.0, 0.0);
        if (!r) r |= LiesDatenfeldText(&p.kommentar, 't', 0.0);
        if (!r) r |= LiesDatenfeld(&p.as_vorh, 'd', 0.0, 0.0);
        if (!r) r |= liesAsErf(p);
        if (!r) r |= LiesDatenfeld(&frei, 'i', 1.4, 1.0);
        if (!r) r |= LiesDatenfeldImBereich(&p.aktiv, 1.6, 1.0, 0, 1);
        if (!r) r |= LiesDatenfeldImBereich(&p.automatik, 1.5, 1.0, 0, 1);
        if (!r) r |= LiesDatenfeldText(&spare, 't', 1.1);
        for (int* z : {&p.zeige_name, &p.zeige_kommentar, &p.zeige_schnitte, &p.zeige_flaechen})
            if (!r) r |= LiesDatenfeldImBereich(z, 1.8, 1.0, 0, 1);
        if (!r && p.modus == -2) {
            if (p.anzahl < 0)
                p.modus = 1;
            else if (p.abstand < 0.0)
                p.modus = 0;
        }
    }
    if (zeilen) EndeZeilensatz();
    EndeStrukturversion();
    return r ? 1 : 0;
}
