// The values of the plate sheet: the display block filled from the records and taken back, the
// standard and extra design sections, the shear sections, the input checks and punching limits.
#include "foundation/modell/plattenwerte.h"

#include <algorithm>
#include <cmath>

#include <numbers>
#include "base/ingo.h"
#include "dialog/imsg.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

struct Zustand {
    PLATTEN_WERTE werte;
    PLATTEN_FELDER felder;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

double r2(double x) { return RundeDezimal(x, 2); }

bool streifen() { return Talp().Param.Fundamenttyp == 1; }
bool fussplatte() {
    const PARAM& p = Talp().Param;
    return p.Fundamenttyp == 0 && p.Stuetzenanschluss == 2;
}

int standardAnzahl(int schnittLage) { return schnittLage != 1 ? 4 : 2; }

// The fields the sheet shows as the record holds them, or in other units: one list for both
// directions, the sheet's values filled from the record and the record's taken back.
template <class T>
struct Feldpaar {
    T PLATTE::*platte;
    T PLATTEN_ANZEIGE::*anzeige;
};
constexpr Feldpaar<int> kGleichInt[] = {
    {&PLATTE::UnbewehrtPruefen, &PLATTEN_ANZEIGE::UnbewehrtPruefen},
    {&PLATTE::Teilflaechenbelastung, &PLATTEN_ANZEIGE::Teilflaechenbelastung},
    {&PLATTE::Mindestbewehrung, &PLATTEN_ANZEIGE::Mindestbewehrung},
    {&PLATTE::SohldruckAusgeben, &PLATTEN_ANZEIGE::SohldruckAusgeben},
    {&PLATTE::AbhebendeBereiche, &PLATTEN_ANZEIGE::AbhebendeBereiche},
    {&PLATTE::WandendeBemessen, &PLATTEN_ANZEIGE::WandendeBemessen},
    {&PLATTE::ErsteReiheArt, &PLATTEN_ANZEIGE::ErsteReiheArt},
    {&PLATTE::Heft525Hinweise, &PLATTEN_ANZEIGE::Heft525Hinweise},
};
constexpr Feldpaar<double> kGleichDouble[] = {
    {&PLATTE::Lasteinleitungslaenge, &PLATTEN_ANZEIGE::Lasteinleitungslaenge},
    {&PLATTE::Aufbiegewinkel, &PLATTEN_ANZEIGE::Aufbiegewinkel},
    {&PLATTE::Erhoehungsfaktor, &PLATTEN_ANZEIGE::Erhoehungsfaktor},
    {&PLATTE::Bewehrungsbereich, &PLATTEN_ANZEIGE::Bewehrungsbereich},
    {&PLATTE::ErsteReihe, &PLATTEN_ANZEIGE::ErsteReihe},
    {&PLATTE::Reihenabstand, &PLATTEN_ANZEIGE::Reihenabstand},
    {&PLATTE::Beta, &PLATTEN_ANZEIGE::Beta},
};
// Lengths in m shown in cm, reinforcement in m²/m shown in cm²/m.
struct Umgerechnet {
    Feldpaar<double> feld;
    double hin;      // record to sheet
    double zurueck;  // sheet to record
};
constexpr Umgerechnet kUmgerechnet[] = {
    {{&PLATTE::PlatteBx, &PLATTEN_ANZEIGE::PlatteBx}, 100.0, 0.01},
    {{&PLATTE::PlatteBy, &PLATTEN_ANZEIGE::PlatteBy}, 100.0, 0.01},
    {{&PLATTE::PlatteH, &PLATTEN_ANZEIGE::PlatteH}, 100.0, 0.01},
    {{&PLATTE::RandXOben, &PLATTEN_ANZEIGE::RandXOben}, 100.0, 0.01},
    {{&PLATTE::RandYOben, &PLATTEN_ANZEIGE::RandYOben}, 100.0, 0.01},
    {{&PLATTE::RandXUnten, &PLATTEN_ANZEIGE::RandXUnten}, 100.0, 0.01},
    {{&PLATTE::RandYUnten, &PLATTEN_ANZEIGE::RandYUnten}, 100.0, 0.01},
    {{&PLATTE::GrundbewehrungX, &PLATTEN_ANZEIGE::GrundbewehrungX}, 10000.0, 0.0001},
    {{&PLATTE::GrundbewehrungY, &PLATTEN_ANZEIGE::GrundbewehrungY}, 10000.0, 0.0001},
};

void FelderZurAnzeige(const PLATTE& pl, PLATTEN_ANZEIGE& a) {
    for (const Umgerechnet& u : kUmgerechnet) a.*u.feld.anzeige = pl.*u.feld.platte * u.hin;
    for (const Feldpaar<int>& f : kGleichInt) a.*f.anzeige = pl.*f.platte;
    for (const Feldpaar<double>& f : kGleichDouble) a.*f.anzeige = pl.*f.platte;
}

void FelderZurPlatte(const PLATTEN_ANZEIGE& a, PLATTE& pl) {
    for (const Umgerechnet& u : kUmgerechnet) pl.*u.feld.platte = a.*u.feld.anzeige * u.zurueck;
    for (const Feldpaar<int>& f : kGleichInt) pl.*f.platte = a.*f.anzeige;
    for (const Feldpaar<double>& f : kGleichDouble) pl.*f.platte = a.*f.anzeige;
}

}  // namespace

PLATTEN_WERTE& PlattenWerte() { return Z().werte; }

void PlattenWerteOeffnen() {
    PLATTEN_WERTE& w = Z().werte;
    const TALP_DATEN& d = Talp();
    CopyPLATTE(&w.Platte, &d.Platte);
    CopySTUETZE(&w.Stuetze, &d.Stuetze);
    CopyKOECHER(&w.Koecher, &d.Koecher);
    w.StuetzeEditierbar = streifen() || !fussplatte();
    w.BiegungAktiv = d.Platte.InnereTragfaehigkeit != 0;

    const PLATTE& pl = w.Platte;
    const STUETZE& st = w.Stuetze;
    PLATTEN_ANZEIGE& a = w.Anzeige;
    a = PLATTEN_ANZEIGE{};
    const bool str = streifen();
    const double eckeX = pl.UmrissX.size() >= 4 ? pl.UmrissX[3] : 0.0;
    const double eckeY = pl.UmrissY.size() >= 4 ? pl.UmrissY[3] : 0.0;
    a.Querschnitt = st.Querschnitt != 0 && !fussplatte() ? 2 : 1;
    if (str && pl.Streifenart == 2)
        a.StuetzeBx = st.Wandabstand * 100.0;
    else if (!str && fussplatte())
        a.StuetzeBx = StahlFussPlatte().bx * 0.1;
    else
        a.StuetzeBx = st.StuetzeBx * 100.0;
    a.StuetzeBy = !str && fussplatte() ? StahlFussPlatte().by * 0.1 : st.StuetzeBy * 100.0;
    a.StuetzeX = str && pl.Streifenart == 1 ? st.Wandabstand * 100.0 : (st.StuetzeX - eckeX) * 100.0;
    a.StuetzeY = (st.StuetzeY - eckeY) * 100.0;
    FelderZurAnzeige(pl, a);
    a.SchnittLage = pl.SchnittLage ? 2 : 1;
    const int standard = standardAnzahl(a.SchnittLage);
    a.ZusatzAnzahl = std::max(0, static_cast<int>(pl.Schnitte.size()) - standard);
    a.ZusatzEin = a.ZusatzAnzahl > 0 ? 1 : 0;
    a.Verteilung = pl.Verteilung ? 2 : 1;
    a.DurchstanzBewehrungsart = pl.DurchstanzBewehrungsart == 1 ? 2 : 1;
    a.LaengsbewehrungZweck = pl.LaengsbewehrungZweck == 1 ? 1 : 2;
    a.SchubspannungNach = pl.SchubspannungNach == 1 ? 2 : pl.SchubspannungNach == 2 ? 3 : 1;
    a.AcritRegel = pl.AcritRegel ? 1 : 2;
    a.BetaArt = pl.BetaArt + 1;

    w.ZusatzX.clear();
    w.ZusatzY.clear();
    if (a.ZusatzEin)
        for (std::size_t i = static_cast<std::size_t>(standard); i < pl.Schnitte.size(); ++i) {
            const BIEGESCHNITT& s = pl.Schnitte[i];
            if (s.Art == 1)
                w.ZusatzY.push_back(s.y);
            else if (s.Art == 2)
                w.ZusatzX.push_back(s.x);
        }
}

BIEGESCHNITT Biegeschnitt(double x, double y, double breite, double winkel, int art) {
    BIEGESCHNITT s;
    s.x = x;
    s.y = y;
    s.Breite = breite;
    s.Winkel = winkel;
    s.Art = art;
    return s;
}

std::vector<BIEGESCHNITT> PlattenStandardschnitte(const STUETZE& st, int schnittLage) {
    const double xs = st.StuetzeX, ys = st.StuetzeY, cx = st.StuetzeBx, cy = st.StuetzeBy;
    std::vector<BIEGESCHNITT> s;
    if (schnittLage) {
        s.push_back(Biegeschnitt(xs, ys - cy / 2, cy, 0.0, 1));
        s.push_back(Biegeschnitt(xs, ys + cy / 2, cy, 0.0, 1));
        s.push_back(Biegeschnitt(xs - cx / 2, ys, cx, std::numbers::pi / 2, 2));
        s.push_back(Biegeschnitt(xs + cx / 2, ys, cx, std::numbers::pi / 2, 2));
    } else {
        // The width of a section through the centre is the support width the moment is rounded
        // over: the column's (wall's) extent across the section line, cy for the y design and cx
        // for the x design, as at the faces.
        s.push_back(Biegeschnitt(xs, ys, cy, 0.0, 1));
        s.push_back(Biegeschnitt(xs, ys, cx, std::numbers::pi / 2, 2));
    }
    return s;
}

void GetLocalvalue() {
    PLATTEN_WERTE& w = Z().werte;
    PLATTE& pl = w.Platte;
    STUETZE& st = w.Stuetze;
    const PLATTEN_ANZEIGE& a = w.Anzeige;
    const bool str = streifen();

    // 1. Column.
    st.Querschnitt = str ? 0 : (a.Querschnitt == 1 ? 0 : 1);
    if (str && pl.Streifenart == 2)
        st.Wandabstand = a.StuetzeBx * 0.01;
    else
        st.StuetzeBx = a.StuetzeBx * 0.01;
    const double by = !str && st.Querschnitt == 1 ? a.StuetzeBx : a.StuetzeBy;
    st.StuetzeBy = by * 0.01;

    // 2. Plate (size, height, edge distances, basic reinforcement, the options shown as they
    // are) and its outline.
    FelderZurPlatte(a, pl);
    SetPlattenUmriss(&pl);

    // 3. Column positions.
    if (str && pl.Streifenart == 1)
        st.Wandabstand = a.StuetzeX * 0.01;
    else
        st.StuetzeX = a.StuetzeX * 0.01 + pl.UmrissX[3];
    st.StuetzeY = a.StuetzeY * 0.01;

    // 4. Design sections.
    pl.SchnittLage = a.SchnittLage != 1 ? 1 : 0;
    if (!a.ZusatzEin) {
        w.ZusatzX.clear();
        w.ZusatzY.clear();
    }
    const double xs = st.StuetzeX, ys = st.StuetzeY, cx = st.StuetzeBx, cy = st.StuetzeBy;
    std::vector<BIEGESCHNITT> s = PlattenStandardschnitte(st, pl.SchnittLage);
    for (double x : w.ZusatzX) s.push_back(Biegeschnitt(x, ys, cx, std::numbers::pi / 2, 2));
    for (double y : w.ZusatzY) s.push_back(Biegeschnitt(xs, y, cy, 0.0, 1));
    pl.Schnitte = std::move(s);

    // 5. The options the sheet shows coded otherwise.
    pl.Verteilung = a.Verteilung == 1 ? 0 : 1;
    pl.DurchstanzBewehrungsart = a.DurchstanzBewehrungsart == 2 ? 1 : 0;
    pl.LaengsbewehrungZweck = a.LaengsbewehrungZweck == 1 ? 1 : 0;
    pl.SchubspannungNach = a.SchubspannungNach == 2 ? 1 : a.SchubspannungNach == 3 ? 2 : 0;
    pl.AcritRegel = a.AcritRegel == 1 ? 1 : 0;
    if (a.BetaArt >= 1 && a.BetaArt <= 4) pl.BetaArt = a.BetaArt - 1;
}

std::vector<SCHUBSCHNITT_ZEILE> SchubschnittZeilen() {
    std::vector<SCHUBSCHNITT_ZEILE> z;
    const PLATTE& pl = Z().werte.Platte;
    for (std::size_t i = 0; i < pl.Schubschnitte.size(); ++i) {
        const SCHUBSCHNITTLAGE& s = pl.Schubschnitte[i];
        if (s.Art == 1) z.push_back({static_cast<int>(i), 1, s.y * 100.0});
        if (s.Art == 2) z.push_back({static_cast<int>(i), 2, s.x * 100.0});
    }
    return z;
}

void _GetValuesSchubbemessung(const std::vector<SCHUBSCHNITT_ZEILE>& zeilen) {
    PLATTEN_WERTE& w = Z().werte;
    std::vector<SCHUBSCHNITTLAGE> s;
    for (const SCHUBSCHNITT_ZEILE& z : zeilen) {
        SCHUBSCHNITTLAGE n;
        if (z.Art == 2) {
            n.x = z.Lage * 0.01;
            n.y = w.Stuetze.StuetzeY;
            n.Winkel = std::numbers::pi / 2;
            n.Art = 2;
        } else {
            n.x = w.Stuetze.StuetzeX;
            n.y = z.Lage * 0.01;
            n.Winkel = 0.0;
            n.Art = 1;
        }
        s.push_back(n);
    }
    w.Platte.Schubschnitte = std::move(s);
}

std::vector<PLATTEN_FEHLER> PlattenwerteFehler() {
    const PLATTEN_WERTE& w = Z().werte;
    return PlattenwerteFehlerVon(w.Anzeige, w.StuetzeEditierbar, w.BiegungAktiv);
}

std::vector<PLATTEN_FEHLER> PlattenwerteFehlerVon(const PLATTEN_ANZEIGE& a, bool stuetzeEditierbar, bool biegungAktiv) {
    const bool str = streifen();
    const bool kreis = !str && a.Querschnitt == 2;
    std::vector<PLATTEN_FEHLER> f;
    auto fehler = [&](int feld, const char* text, int feld2 = 0) { f.push_back({feld, feld2, text}); };
    const double bx = r2(a.StuetzeBx), by = r2(a.StuetzeBy);
    const double px = r2(a.PlatteBx), py = r2(a.PlatteBy), ph = r2(a.PlatteH);
    const double xs = r2(a.StuetzeX), ys = r2(a.StuetzeY);
    // A column of no size (or a wall of no thickness) is as unusable as a negative one.  The x
    // value of a strip footing (wall gap) and the y value of a circle (replaced by the diameter)
    // keep the test for negative values.
    if (stuetzeEditierbar && (bx < 0 || (!str && bx <= 0))) fehler(101, "Negative Stützenabmessungen nicht zulässig");
    if (!str && r2(bx - px) > 0)
        fehler(stuetzeEditierbar ? 101 : 0, "Stützenabmessungen (x-Richtung) größer Plattenbreite");
    if (stuetzeEditierbar && (by < 0 || (!kreis && by <= 0))) {
        fehler(102, "Negative Stützenabmessungen nicht zulässig");
    } else if (!kreis && r2(by - py) > 0) {
        fehler(stuetzeEditierbar ? 102 : 0, "Stützenabmessungen (y-Richtung) größer Plattenbreite");
    } else if (kreis && r2(bx - py) > 0) {
        fehler(101, "Stützenabmessungen (y-Richtung) größer Plattenbreite");
    }
    // A plate without area or height has nothing to calculate.
    // (A width of zero is no negative one: the message says what is wrong with it.)
    if (px < 0) fehler(107, "Negative Plattenabmessungen nicht zulässig");
    if (px == 0) fehler(107, "Plattenabmessungen müssen größer Null sein");
    if (py < 0) fehler(104, "Negative Plattenabmessungen nicht zulässig");
    if (py == 0) fehler(104, "Plattenabmessungen müssen größer Null sein");
    if (ph <= 0) fehler(105, "Negative Plattenhöhe nicht zulässig");
    if (!str && (r2(xs - bx / 2) < 0 || r2(xs + bx / 2 - px) > 0))
        fehler(103, "Stütze in x-Richtung außerhalb der Plattenabmessungen");
    const double c = kreis ? bx : by;
    if (r2(ys - c / 2) < 0 || r2(ys + c / 2 - py) > 0)
        fehler(106, "Stütze in y-Richtung außerhalb der Plattenabmessungen");
    if (biegungAktiv) {
        const double xo = r2(a.RandXOben), yo = r2(a.RandYOben), xu = r2(a.RandXUnten), yu = r2(a.RandYUnten);
        if (xo <= 0) fehler(202, "Randabstand (x-Richtung, oben) muß größer Null sein");
        if (yo <= 0) fehler(201, "Randabstand (y-Richtung, oben) muß größer Null sein");
        if (xu <= 0) fehler(204, "Randabstand (x-Richtung, unten) muß größer Null sein");
        if (yu <= 0) fehler(203, "Randabstand (y-Richtung, unten) muß größer Null sein");
        if (r2(ph - xo - xu) <= 0) fehler(202, "Überlappung der Randabstände in x-Richtung", 204);
        if (r2(ph - yo - yu) <= 0) fehler(201, "Überlappung der Randabstände in y-Richtung", 203);
    }
    return f;
}

void SetPlattenFelder(const PLATTEN_FELDER& f) { Z().felder = f; }

int CheckPlatteValues(int mode) {
    const PLATTEN_FELDER& h = Z().felder;
    static const int kFelder[] = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 204};
    if (h.farbe)
        for (int feld : kFelder) h.farbe(feld, -11);
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    if (mode == 1)
        for (const PLATTEN_FEHLER& e : f) MsgFehlerM(0, "%s", e.Text.c_str());
    if (h.farbe)
        for (const PLATTEN_FEHLER& e : f) {
            if (e.Feld) h.farbe(e.Feld, RED_CI);
            if (e.Feld2) h.farbe(e.Feld2, RED_CI);
        }
    if (f.empty()) return 0;
    if (mode == 1 && h.editieren)
        for (const PLATTEN_FEHLER& e : f)
            if (e.Feld) {
                h.editieren(e.Feld);
                break;
            }
    return f.front().Feld ? f.front().Feld : -1;
}

void DurchstanzGrenzenAnwenden() {
    PLATTEN_ANZEIGE& a = Z().werte.Anzeige;
    auto grenze = [](double* v, double min, const char* minText, double max, const char* maxText) {
        if (*v < min) {
            Msg(minText);
            *v = min;
        } else if (maxText && *v > max) {
            Msg(maxText);
            *v = max;
        }
    };
    grenze(&a.Lasteinleitungslaenge, 2.0, "Minimalwert 2.0!", 0.0, nullptr);
    grenze(&a.Reihenabstand, 0.5, "Minimalwert 0.50!", 0.75, "Maximalwert 0.75!");
    grenze(&a.ErsteReihe, 0.3, "Minimalwert 0.30!", 0.5, "Maximalwert 0.50!");
    grenze(&a.Aufbiegewinkel, 45.0, "Minimalwert 45!", 60.0, "Maximalwert 60!");
    grenze(&a.Bewehrungsbereich, 0.5, "Minimalwert 0.50!", 1.5, "Maximalwert 1.50!");
}

void ResetPlattenWerte() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationModell, "foundation/modell/plattenwerte", ResetPlattenWerte)
