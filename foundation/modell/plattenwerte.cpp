// The values of the plate sheet: the display block filled from the records and taken back, the
// standard and extra design sections, the shear sections, the input checks and punching limits.
#include "foundation/modell/plattenwerte.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <string>

#include "base/einheiten.h"
#include "base/igeo2d.h"
#include "base/ingo.h"
#include "dialog/imsg.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "stuetzenfuss/fussplatte.h"

namespace {

// The single working state of the sheet. PlattenWerteOeffnen fills it from the project's records,
// the sheet changes the display block, GetLocalvalue takes that back into the copied records, and
// the checks read both. The callbacks in felder link the checks to the controls.
struct Zustand {
    PLATTEN_WERTE werte;
    PLATTEN_FELDER felder;
};

// Built at the first call and kept until the program ends, so ResetPlattenWerte has to clear it by
// assignment.
Zustand& Z() {
    static Zustand z;
    return z;
}

// The checks compare values rounded to two decimals, so that remainders of the conversion between
// m and cm do not decide whether a value lies on or beyond a limit.
double r2(double x) { return RundeDezimal(x, 2); }

// Read from the project's data at each call, not from the working copy, whereas Streifenart is
// taken from the copy.
bool streifen() { return Talp().Param.Fundamenttyp == 1; }
// Needs foundation type 0, so it can never be true together with streifen().
bool fussplatte() {
    const PARAM& p = Talp().Param;
    return p.Fundamenttyp == 0 && p.Stuetzenanschluss == 2;
}

// Takes the sheet's code (1 or 2), not the record's 0 or 1. The counts must match what
// PlattenStandardschnitte creates, because PlattenWerteOeffnen finds the extra sections by their
// place behind the standard ones.
int standardAnzahl(int schnittLage) { return schnittLage != 1 ? 4 : 2; }

// The fields the sheet shows as the record holds them, or in other units: one list for both
// directions, the sheet's values filled from the record and the record's taken back.
template <class T>
struct Feldpaar {
    // Pointers to members, so one table row serves both directions of copying. The record and the
    // sheet must use the same type for the field.
    T PLATTE::*platte;
    T PLATTEN_ANZEIGE::*anzeige;
};
// Only for options with the same code on both sides. Those the sheet codes otherwise are converted
// one by one in PlattenWerteOeffnen and GetLocalvalue, and a change there has to be made in both.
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
    // The two functions must undo each other, since a value that is shown and not edited also goes
    // through both: 0.05 m is shown as 5 cm and has to come back as 0.05 m.
    Feldpaar<double> feld;
    double (*hin)(double);      // record to sheet
    double (*zurueck)(double);  // sheet to record
};
constexpr Umgerechnet kUmgerechnet[] = {
    {{&PLATTE::PlatteBx, &PLATTEN_ANZEIGE::PlatteBx}, inCm, inMMalHundertstel},
    {{&PLATTE::PlatteBy, &PLATTEN_ANZEIGE::PlatteBy}, inCm, inMMalHundertstel},
    {{&PLATTE::PlatteH, &PLATTEN_ANZEIGE::PlatteH}, inCm, inMMalHundertstel},
    {{&PLATTE::RandXOben, &PLATTEN_ANZEIGE::RandXOben}, inCm, inMMalHundertstel},
    {{&PLATTE::RandYOben, &PLATTEN_ANZEIGE::RandYOben}, inCm, inMMalHundertstel},
    {{&PLATTE::RandXUnten, &PLATTEN_ANZEIGE::RandXUnten}, inCm, inMMalHundertstel},
    {{&PLATTE::RandYUnten, &PLATTEN_ANZEIGE::RandYUnten}, inCm, inMMalHundertstel},
    {{&PLATTE::GrundbewehrungX, &PLATTEN_ANZEIGE::GrundbewehrungX}, inCm2, inM2MalZehntausendstel},
    {{&PLATTE::GrundbewehrungY, &PLATTEN_ANZEIGE::GrundbewehrungY}, inCm2, inM2MalZehntausendstel},
};

// Also fills the two plate sizes, which PlattenWerteOeffnen replaces by the diameter for a
// circular plate, so this has to run before that step.
void FelderZurAnzeige(const PLATTE& pl, PLATTEN_ANZEIGE& a) {
    for (const Umgerechnet& u : kUmgerechnet) a.*u.feld.anzeige = u.hin(pl.*u.feld.platte);
    for (const Feldpaar<int>& f : kGleichInt) a.*f.anzeige = pl.*f.platte;
    for (const Feldpaar<double>& f : kGleichDouble) a.*f.anzeige = pl.*f.platte;
}

// Overwrites the plate sizes of the record as well. GetLocalvalue therefore saves them before the
// call, for a circle whose diameter was not changed.
void FelderZurPlatte(const PLATTEN_ANZEIGE& a, PLATTE& pl) {
    for (const Umgerechnet& u : kUmgerechnet) pl.*u.feld.platte = u.zurueck(a.*u.feld.anzeige);
    for (const Feldpaar<int>& f : kGleichInt) pl.*f.platte = a.*f.anzeige;
    for (const Feldpaar<double>& f : kGleichDouble) pl.*f.platte = a.*f.anzeige;
}

}  // namespace

// The form code alone is not enough: the outline needs at least three points and an area. This
// keeps the diameter from PlattenKreis above zero, and PlattenUmrissNachMassen divides by it.
bool PlatteIstKreis(const PLATTE& p, bool streifen) {
    return !streifen && p.Plattenform == 2 && p.UmrissAnzahl() >= 3 &&
           PolygonFlaeche(p.UmrissAnzahl(), p.UmrissX.data(), p.UmrissY.data()) > 1e-12;
}

// Takes the circle with the same area as the outline polygon, d = 2·sqrt(A/pi), so an area of
// 3.1416 m² gives 2.0 m. For a polygon inscribed in a circle this is a little less than the
// distance between opposite corners.
void PlattenKreis(const PLATTE& p, double* durchmesser, double* mitteX, double* mitteY) {
    const int n = p.UmrissAnzahl();
    *durchmesser = 2.0 * std::sqrt(PolygonFlaeche(n, p.UmrissX.data(), p.UmrissY.data()) / std::numbers::pi);
    PolygonSchwerpunkt(n, p.UmrissX.data(), p.UmrissY.data(), mitteX, mitteY);
}

// Expects the new sizes in p and the old outline with its old size in vorher. A plate that was no
// circle gets a new outline from SetPlattenUmriss; a circle keeps its points and is only scaled.
void PlattenUmrissNachMassen(PLATTE* p, const PLATTE& vorher) {
    if (!PlatteIstKreis(vorher, streifen())) {
        SetPlattenUmriss(p);
        return;
    }
    double d = 0.0, mx = 0.0, my = 0.0;
    PlattenKreis(vorher, &d, &mx, &my);
    p->Plattenform = vorher.Plattenform;
    p->UmrissX = vorher.UmrissX;
    p->UmrissY = vorher.UmrissY;
    // Without a change of size beyond 1e-9 the old outline stays point for point, so repeated
    // calls cannot make it drift.
    if (std::fabs(p->PlatteBx - vorher.PlatteBx) <= 1e-9) return;
    // The scale refers to the equal-area diameter, not to the old PlatteBx. With d = 2.0 and a new
    // size of 2.5 the factor is 1.25, and a point 1.0 m from the centre moves to 1.25 m.
    const double f = p->PlatteBx / d;
    for (std::size_t i = 0; i < p->UmrissX.size(); ++i) {
        p->UmrissX[i] = mx + (p->UmrissX[i] - mx) * f;
        p->UmrissY[i] = my + (p->UmrissY[i] - my) * f;
    }
    p->PlatteBy = p->PlatteBx;
}

// Hands out the state itself, not a copy: what a caller changes here is what GetLocalvalue and the
// checks read next.
PLATTEN_WERTE& PlattenWerte() { return Z().werte; }

// Works on copies of the plate, column and Koecher records, so nothing done in the sheet reaches
// the project's data from here. Opening again discards what the working copy held, but leaves the
// callbacks.
void PlattenWerteOeffnen() {
    PLATTEN_WERTE& w = Z().werte;
    const TALP_DATEN& d = Talp();
    CopyPLATTE(&w.Platte, &d.Platte);
    CopySTUETZE(&w.Stuetze, &d.Stuetze);
    CopyKOECHER(&w.Koecher, &d.Koecher);
    // With a steel base plate the column sizes come from that plate. The sheet then cannot edit
    // them, and the checks skip their own ranges.
    w.StuetzeEditierbar = streifen() || !fussplatte();
    w.BiegungAktiv = d.Platte.InnereTragfaehigkeit != 0;

    const PLATTE& pl = w.Platte;
    const STUETZE& st = w.Stuetze;
    PLATTEN_ANZEIGE& a = w.Anzeige;
    a = PLATTEN_ANZEIGE{};
    const bool str = streifen();
    // Point 3 of the outline is the corner from which the sheet measures the column. An outline
    // with fewer than four points measures from 0.
    double eckeX = pl.UmrissX.size() >= 4 ? pl.UmrissX[3] : 0.0;
    double eckeY = pl.UmrissY.size() >= 4 ? pl.UmrissY[3] : 0.0;
    w.KreisMitteX = w.KreisMitteY = w.KreisDurchmesser = w.KreisAnzeige = 0.0;
    if (PlatteIstKreis(pl, str)) {
        // A circular plate: its diameter in both plate fields, the column's position from the
        // circle's left and front tangent.
        a.Plattenform = 2;
        PlattenKreis(pl, &w.KreisDurchmesser, &w.KreisMitteX, &w.KreisMitteY);
        eckeX = w.KreisMitteX - w.KreisDurchmesser / 2.0;
        eckeY = w.KreisMitteY - w.KreisDurchmesser / 2.0;
    }
    a.Querschnitt = st.Querschnitt != 0 && !fussplatte() ? 2 : 1;
    // One sheet field has three sources: the wall gap for a strip of kind 2, the base plate's size
    // scaled by 0.1 to cm, or the column's own size. GetLocalvalue has to make the same
    // distinction for the strip.
    if (str && pl.Streifenart == 2)
        a.StuetzeBx = inCm(st.Wandabstand);
    else if (!str && fussplatte())
        a.StuetzeBx = StahlFussPlatte().bx * 0.1;
    else
        a.StuetzeBx = inCm(st.StuetzeBx);
    a.StuetzeBy = !str && fussplatte() ? StahlFussPlatte().by * 0.1 : inCm(st.StuetzeBy);
    // For a strip of kind 1 this field holds the distance of the wall's end from the edge.
    // Otherwise it is the position from the corner: a corner at -1.40 m and a column at 0 give 140
    // cm.
    a.StuetzeX = str && pl.Streifenart == 1 ? inCm(st.Wandabstand) : inCm(st.StuetzeX - eckeX);
    a.StuetzeY = inCm(st.StuetzeY - eckeY);
    FelderZurAnzeige(pl, a);
    // Both fields show the equal-area diameter. The exact number shown is kept in KreisAnzeige, so
    // that GetLocalvalue can tell an untouched field from a new diameter.
    if (a.Plattenform == 2) {
        a.PlatteBx = a.PlatteBy = inCm(w.KreisDurchmesser);
        w.KreisAnzeige = a.PlatteBx;
    }
    a.SchnittLage = pl.SchnittLage ? 2 : 1;
    const int standard = standardAnzahl(a.SchnittLage);
    // The standard sections stand first in the list and the rest are extra: six sections with the
    // four at the faces leave two. The cast to int comes before the subtraction, because an
    // unsigned difference would wrap round for a short list.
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
            // Sections of kind 1 are fixed by their y and those of kind 2 by their x. The lists
            // keep these as absolute positions in m, not measured from the corner as the column
            // is.
            const BIEGESCHNITT& s = pl.Schnitte[i];
            if (s.Art == 1)
                w.ZusatzY.push_back(s.y);
            else if (s.Art == 2)
                w.ZusatzX.push_back(s.x);
        }
}

// The angle is in radians. The callers here pair kind 1 with angle 0 and kind 2 with pi/2.
BIEGESCHNITT Biegeschnitt(double x, double y, double breite, double winkel, int art) {
    BIEGESCHNITT s;
    s.x = x;
    s.y = y;
    s.Breite = breite;
    s.Winkel = winkel;
    s.Art = art;
    return s;
}

// Takes the record's code: nonzero puts the sections at the column's faces, 0 through its centre.
// A column at x = 0 that is 0.40 m wide gets its x sections at -0.20 and +0.20 m.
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

// Takes the sheet back into the copied records, not into the project's. The order matters: the
// column position needs the corner of the new outline, and the sections need the column's new size
// and position. It may run many times while the sheet is open.
void GetLocalvalue() {
    PLATTEN_WERTE& w = Z().werte;
    PLATTE& pl = w.Platte;
    STUETZE& st = w.Stuetze;
    PLATTEN_ANZEIGE& a = w.Anzeige;
    const bool str = streifen();

    // 1. Column.  A circular column's diameter is its y dimension too, also as shown.
    st.Querschnitt = str ? 0 : (a.Querschnitt == 1 ? 0 : 1);
    // For a strip of kind 2 the field is the gap in the wall, so the column's own StuetzeBx stays
    // as it was.
    if (str && pl.Streifenart == 2)
        st.Wandabstand = inMMalHundertstel(a.StuetzeBx);
    else
        st.StuetzeBx = inMMalHundertstel(a.StuetzeBx);
    // Changes the display as well, and must come before the next line, which reads StuetzeBy for
    // the record.
    if (!str && st.Querschnitt == 1) a.StuetzeBy = a.StuetzeBx;
    st.StuetzeBy = inMMalHundertstel(a.StuetzeBy);

    // 2. Plate (size, height, edge distances, basic reinforcement, the options shown as they
    // are) and its outline.  A circular plate keeps its outline (and the sizes it was opened with)
    // while its diameter stays as shown; a new diameter scales the outline about its centre.
    const double vorherBx = pl.PlatteBx, vorherBy = pl.PlatteBy;
    FelderZurPlatte(a, pl);
    double eckeX = 0.0, eckeY = 0.0;
    if (a.Plattenform == 2 && PlatteIstKreis(pl, str)) {
        // The copy is taken after the new sizes were written, but still has the old outline. Its
        // size is therefore set back to the old diameter, as PlattenUmrissNachMassen expects it.
        PLATTE vorher = pl;
        vorher.PlatteBx = w.KreisDurchmesser;
        // An exact comparison is meant: an unedited field holds the very number stored in
        // KreisAnzeige. The record then gets back its own sizes, which may differ slightly from
        // the equal-area diameter.
        if (a.PlatteBx == w.KreisAnzeige) {
            pl.PlatteBx = vorherBx;
            pl.PlatteBy = vorherBy;
        } else {
            PlattenUmrissNachMassen(&pl, vorher);
            // The new diameter becomes the reference for the next call. After a change from 200 to
            // 250 cm the first call scales by 1.25, and the second finds 250 unchanged and scales
            // no more.
            w.KreisDurchmesser = pl.PlatteBx;
            w.KreisAnzeige = a.PlatteBx;
        }
        // The centre needs no update, because the outline was scaled about it; only the tangents
        // move with the diameter.
        eckeX = w.KreisMitteX - w.KreisDurchmesser / 2.0;
        eckeY = w.KreisMitteY - w.KreisDurchmesser / 2.0;
    } else {
        // The corner is read without a test of the size, so SetPlattenUmriss has to leave at least
        // four points.
        SetPlattenUmriss(&pl);
        eckeX = pl.UmrissX[3];
        eckeY = pl.UmrissY[3];
    }

    // 3. Column positions.
    if (str && pl.Streifenart == 1)
        st.Wandabstand = inMMalHundertstel(a.StuetzeX);
    else
        st.StuetzeX = inMMalHundertstel(a.StuetzeX) + eckeX;
    // Adds the corner that was subtracted on opening: 140 cm with the corner at -1.40 m gives 0.
    // If the plate's corner has moved, the column keeps its distance from it and moves along.
    st.StuetzeY = inMMalHundertstel(a.StuetzeY) + eckeY;

    // 4. Design sections.
    // The extra sections count only while they are switched on; their lists stay as they are
    // while the sheet is open, so that switching them off and on again (a preview between) keeps
    // what the dialog holds.
    pl.SchnittLage = a.SchnittLage != 1 ? 1 : 0;
    const double xs = st.StuetzeX, ys = st.StuetzeY, cx = st.StuetzeBx, cy = st.StuetzeBy;
    // The standard sections have to come first, since on the next opening the extra ones are
    // recognised by their index alone.
    std::vector<BIEGESCHNITT> s = PlattenStandardschnitte(st, pl.SchnittLage);
    if (a.ZusatzEin) {
        // The lists hold one coordinate; the other one and the width come from the column as it is
        // now, so the extra sections follow a moved or resized column.
        for (double x : w.ZusatzX) s.push_back(Biegeschnitt(x, ys, cx, std::numbers::pi / 2, 2));
        for (double y : w.ZusatzY) s.push_back(Biegeschnitt(xs, y, cy, 0.0, 1));
    }
    pl.Schnitte = std::move(s);

    // 5. The options the sheet shows coded otherwise.
    pl.Verteilung = a.Verteilung == 1 ? 0 : 1;
    pl.DurchstanzBewehrungsart = a.DurchstanzBewehrungsart == 2 ? 1 : 0;
    pl.LaengsbewehrungZweck = a.LaengsbewehrungZweck == 1 ? 1 : 0;
    pl.SchubspannungNach = a.SchubspannungNach == 2 ? 1 : a.SchubspannungNach == 3 ? 2 : 0;
    pl.AcritRegel = a.AcritRegel == 1 ? 1 : 0;
    // A code outside 1 to 4, such as no choice at all, leaves the record's value untouched,
    // whereas the options above fall back to a fixed code.
    if (a.BetaArt >= 1 && a.BetaArt <= 4) pl.BetaArt = a.BetaArt - 1;
}

// Each row carries its index in the record, because sections of a kind other than 1 or 2 give no
// row and the row number may then differ from the index. Positions are absolute, in cm.
std::vector<SCHUBSCHNITT_ZEILE> SchubschnittZeilen() {
    std::vector<SCHUBSCHNITT_ZEILE> z;
    const PLATTE& pl = Z().werte.Platte;
    for (std::size_t i = 0; i < pl.Schubschnitte.size(); ++i) {
        const SCHUBSCHNITTLAGE& s = pl.Schubschnitte[i];
        if (s.Art == 1) z.push_back({static_cast<int>(i), 1, inCm(s.y)});
        if (s.Art == 2) z.push_back({static_cast<int>(i), 2, inCm(s.x)});
    }
    return z;
}

// Replaces the whole list by the table's rows, so an empty table removes all shear sections. The
// coordinate not in the table comes from the copied column, so GetLocalvalue has to run first if
// the column was changed.
void _GetValuesSchubbemessung(const std::vector<SCHUBSCHNITT_ZEILE>& zeilen) {
    PLATTEN_WERTE& w = Z().werte;
    std::vector<SCHUBSCHNITTLAGE> s;
    for (const SCHUBSCHNITT_ZEILE& z : zeilen) {
        SCHUBSCHNITTLAGE n;
        if (z.Art == 2) {
            n.x = inMMalHundertstel(z.Lage);
            n.y = w.Stuetze.StuetzeY;
            n.Winkel = std::numbers::pi / 2;
            n.Art = 2;
        } else {
            n.x = w.Stuetze.StuetzeX;
            n.y = inMMalHundertstel(z.Lage);
            n.Winkel = 0.0;
            n.Art = 1;
        }
        s.push_back(n);
    }
    w.Platte.Schubschnitte = std::move(s);
}

// Field errors come first, then those of the sections. Once a plate size is out of its own range
// (104 or 107 with Bereich set), the sections are left out, as their messages would only follow
// from the wrong size.
std::vector<PLATTEN_FEHLER> PlattenwerteFehler() {
    const PLATTEN_WERTE& w = Z().werte;
    std::vector<PLATTEN_FEHLER> f = PlattenwerteFehlerVon(w.Anzeige, w.StuetzeEditierbar, w.BiegungAktiv);
    // The sections are measured against the plate's size only where that size is one.
    for (const PLATTEN_FEHLER& e : f)
        if (e.Bereich && (e.Feld == 104 || e.Feld == 107)) return f;
    const PLATTEN_FELDER& h = Z().felder;
    // The rows on screen have priority over the record, so shear sections not yet taken over are
    // checked too. Without the callback the record's rows are used.
    for (PLATTEN_FEHLER& e : PlattenSchnittFehler(h.schubzeilen ? h.schubzeilen() : SchubschnittZeilen()))
        f.push_back(std::move(e));
    return f;
}

namespace {

// A length in cm as the checks' messages give it: one decimal, two where the value has them
// (a centred column on a plate of 280.5 cm stands at 140.25 cm).
std::string cm(double v) {
    char b[48];
    // The second decimal appears only if rounding to one changes the value: 140.25 is printed with
    // two, 280.5 with one.
    const double r = RundeDezimal(v, 2);
    std::snprintf(b, sizeof b, RundeDezimal(r, 1) == r ? "%.1f" : "%.2f", r);
    return b;
}

}  // namespace

// Gives the limits in cm in the same absolute coordinates as the sections. It returns false, with
// von and bis not set, for x sections of a strip, which are therefore not limited.
bool PlattenSchnittBereich(int art, double* von, double* bis) {
    const PLATTEN_WERTE& w = Z().werte;
    const PLATTEN_ANZEIGE& a = w.Anzeige;
    if (art == 2 && streifen()) return false;
    double lo = 0.0, laenge = art == 2 ? a.PlatteBx : a.PlatteBy;
    if (a.Plattenform == 2) {
        // A circular plate: its diameter from the left and front tangent of its circle.
        laenge = a.PlatteBx;
        // A centre at 0 and a diameter of 200 cm give the range -100 to 100.
        lo = inCm(art == 2 ? w.KreisMitteX : w.KreisMitteY) - laenge / 2.0;
    } else if (w.Platte.UmrissX.size() >= 4) {
        // The corner is that of the outline as last built in the working copy, while the length is
        // the one shown in the sheet.
        lo = inCm(art == 2 ? w.Platte.UmrissX[3] : w.Platte.UmrissY[3]);
    }
    *von = lo;
    *bis = lo + laenge;
    return true;
}

std::string PlattenSchnittLageFehler(const std::string& was, int art, double lageCm) {
    double von = 0.0, bis = 0.0;
    if (!PlattenSchnittBereich(art, &von, &bis)) return {};
    const double v = r2(lageCm);
    if (std::isfinite(lageCm) && v >= r2(von) && v <= r2(bis)) return {};
    const char* achse = art == 2 ? "x" : "y";
    return was + " bei " + achse + " = " + (std::isfinite(lageCm) ? cm(lageCm) : std::string("?")) +
           " cm liegt außerhalb der Platte (zulässig " + cm(von) + " bis " + cm(bis) + " cm)";
}

// Without bending design there are no sections to check, so the result is empty.
std::vector<PLATTEN_FEHLER> PlattenSchnittFehler(const std::vector<SCHUBSCHNITT_ZEILE>& schubzeilen) {
    const PLATTEN_WERTE& w = Z().werte;
    std::vector<PLATTEN_FEHLER> f;
    if (!w.BiegungAktiv) return f;
    auto pruefe = [&](int feld, const std::string& was, int art, double lageCm) {
        if (std::string t = PlattenSchnittLageFehler(was, art, lageCm); !t.empty()) f.push_back({feld, 0, t, true});
    };
    if (w.Anzeige.ZusatzEin) {
        // The extra sections are kept in m and converted here, while the rows of the shear table
        // are already in cm.
        for (double x : w.ZusatzX) pruefe(211, "Zusätzlicher Bemessungsschnitt", 2, inCm(x));
        for (double y : w.ZusatzY) pruefe(211, "Zusätzlicher Bemessungsschnitt", 1, inCm(y));
    }
    for (std::size_t i = 0; i < schubzeilen.size(); ++i)
        pruefe(401, "Schubschnitt " + std::to_string(i + 1), schubzeilen[i].Art == 2 ? 2 : 1, schubzeilen[i].Lage);
    return f;
}

namespace {

// A field's value on its own: the range a foundation can have, the field's name in the message
// and the message the sign (or zero) of the value gets (null: the range's message).
struct Eigenpruefung {
    int feld;
    double wert;
    // Both limits are allowed values, given in the unit named below. A lower limit of -1e299 or
    // less stands for no range, and the message then only asks for a value that is not negative.
    double min, max;
    const char* name;
    const char* einheit;
    const char* vorzeichenText;  // for a value below zero (or at zero with nullVerboten and no nullText)
    bool nullVerboten;
    const char* nullText = nullptr;  // a value of zero (as it is compared, to 2 decimals), where it has a
                                     // message of its own; zero is then refused
};

std::string zahl(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%.1f", v);
    return b;
}

// The order of the entries is the order of the messages, and the first one that fails decides the
// field CheckPlatteValues returns. A field the sheet does not offer in its present state gets no
// entry.
std::vector<Eigenpruefung> eigenpruefungen(const PLATTEN_ANZEIGE& a, bool stuetzeEditierbar, bool biegungAktiv) {
    const bool str = streifen();
    const bool kreisStuetze = !str && a.Querschnitt == 2;
    const bool kreisPlatte = !str && a.Plattenform == 2;
    // Comes from the open sheet's copy even if the display block passed in is another one.
    const int art = PlattenWerte().Platte.Streifenart;
    const char* stuetzeNeg = "Negative Stützenabmessungen nicht zulässig";
    const char* stuetzeNull = "Stützenabmessungen müssen größer Null sein";
    const char* platteNeg = "Negative Plattenabmessungen nicht zulässig";
    const char* platteNull = "Plattenabmessungen müssen größer Null sein";
    std::vector<Eigenpruefung> p;
    if (stuetzeEditierbar) {
        if (!str)
            p.push_back({101, a.StuetzeBx, 5.0, 1000.0,
                         kreisStuetze ? "Stützendurchmesser" : "Stützenabmessung in x-Richtung", "cm", stuetzeNeg, true,
                         stuetzeNull});
        else if (art == 2)
            p.push_back({101, a.StuetzeBx, 0.0, 5000.0, "Länge der Wandlücke", "cm", stuetzeNeg, false});
        else
            p.push_back({101, a.StuetzeBx, -1e300, 1e300, "Stützenabmessung in x-Richtung", "cm", stuetzeNeg, false});
        // A circular column has only its diameter, which GetLocalvalue copies to the y size, so a
        // test here would report the same value twice.
        if (!kreisStuetze)
            p.push_back({102, a.StuetzeBy, 5.0, 1000.0, str ? "Dicke der Wand" : "Stützenabmessung in y-Richtung", "cm",
                         stuetzeNeg, true, stuetzeNull});
    }
    p.push_back({107, a.PlatteBx, 10.0, 5000.0, kreisPlatte ? "Plattendurchmesser" : "Plattenabmessung in x-Richtung",
                 "cm", platteNeg, false, platteNull});
    if (!kreisPlatte)
        p.push_back({104, a.PlatteBy, 10.0, 5000.0,
                     str ? "Breite des Streifenfundaments" : "Plattenabmessung in y-Richtung", "cm", platteNeg, false,
                     platteNull});
    p.push_back({105, a.PlatteH, 10.0, 500.0, "Plattenhöhe", "cm", "Negative Plattenhöhe nicht zulässig", true,
                 "Plattenhöhe muß größer Null sein"});
    // Has no text for the sign, so a negative distance gets the range message with "zu klein".
    if (str && art == 1) p.push_back({103, a.StuetzeX, 0.0, 5000.0, "Randabstand des Wandendes", "cm", nullptr, false});
    if (biegungAktiv) {
        p.push_back({202, a.RandXOben, 1.0, 50.0, "Randabstand (x-Richtung, oben)", "cm",
                     "Randabstand (x-Richtung, oben) muß größer Null sein", true});
        p.push_back({201, a.RandYOben, 1.0, 50.0, "Randabstand (y-Richtung, oben)", "cm",
                     "Randabstand (y-Richtung, oben) muß größer Null sein", true});
        p.push_back({204, a.RandXUnten, 1.0, 50.0, "Randabstand (x-Richtung, unten)", "cm",
                     "Randabstand (x-Richtung, unten) muß größer Null sein", true});
        p.push_back({203, a.RandYUnten, 1.0, 50.0, "Randabstand (y-Richtung, unten)", "cm",
                     "Randabstand (y-Richtung, unten) muß größer Null sein", true});
        // Zero passes here, unlike at the edge distances above: a plate may have no basic
        // reinforcement.
        p.push_back({205, a.GrundbewehrungX, 0.0, 100.0, "Grundbewehrung in x-Richtung", "cm²/m", nullptr, false});
        p.push_back({206, a.GrundbewehrungY, 0.0, 100.0, "Grundbewehrung in y-Richtung", "cm²/m", nullptr, false});
    }
    return p;
}

// The message of a field whose value lies outside its range (empty when it lies inside).
std::string eigenfehler(const Eigenpruefung& e) {
    // The rounded value decides: 4.996 counts as 5.00 and passes a minimum of 5, and 0.004 counts
    // as zero.
    const double v = r2(e.wert);
    const bool endlich = std::isfinite(e.wert);
    const bool unter =
        !endlich || v < 0 || (e.nullVerboten && v <= 0) || (e.nullText && v == 0) || v < e.min || v > e.max;
    if (!unter) return {};
    std::string grund;
    // The most specific text wins. For the column size in x, 0 gives the text for zero, -3 the one
    // for negative sizes, 4 "zu klein" and 1200 "zu groß". A value that is not finite ends in the
    // last branch as "zu groß".
    if (endlich && e.nullText && v == 0)
        grund = e.nullText;
    else if (endlich && e.vorzeichenText && (v < 0 || (e.nullVerboten && v <= 0)))
        grund = e.vorzeichenText;
    else
        grund = std::string(e.name) + (endlich && v < e.min ? " zu klein" : " zu groß");
    std::string text = grund + " (" + e.name + ": ";
    if (e.min > -1e299)
        text += "zulässig " + zahl(e.min) + " bis " + zahl(e.max) + " " + e.einheit;
    else
        text += "nicht negativ";
    return text + ")";
}

}  // namespace

// Tests the field only against its own range, not against other fields. A field without such a
// range, like 106, gives an empty result.
std::vector<PLATTEN_FEHLER> PlattenFeldFehler(int feld) {
    const PLATTEN_WERTE& w = Z().werte;
    std::vector<PLATTEN_FEHLER> f;
    for (const Eigenpruefung& e : eigenpruefungen(w.Anzeige, w.StuetzeEditierbar, w.BiegungAktiv))
        if (e.feld == feld)
            if (std::string t = eigenfehler(e); !t.empty()) f.push_back({feld, 0, t, true});
    return f;
}

// Works in two stages, so that a wrong value is reported once at its own field and not again in
// comparisons with others. The size comparisons with the plate still run when the column cannot be
// edited.
std::vector<PLATTEN_FEHLER> PlattenwerteFehlerVon(const PLATTEN_ANZEIGE& a, bool stuetzeEditierbar, bool biegungAktiv) {
    const bool str = streifen();
    const bool kreis = !str && a.Querschnitt == 2;
    std::vector<PLATTEN_FEHLER> f;
    // First each field on its own, so that the first message names the field at fault.
    std::vector<int> falsch;
    for (const Eigenpruefung& e : eigenpruefungen(a, stuetzeEditierbar, biegungAktiv))
        if (std::string t = eigenfehler(e); !t.empty()) {
            f.push_back({e.feld, 0, t, true});
            falsch.push_back(e.feld);
        }
    // A field that was not tested on its own also counts as good, for example the column sizes
    // taken from a base plate.
    auto gut = [&](std::initializer_list<int> felder) {
        for (int x : felder)
            if (std::find(falsch.begin(), falsch.end(), x) != falsch.end()) return false;
        return true;
    };
    // Then the fields against each other, where the fields compared passed their own checks.
    auto fehler = [&](int feld, const char* text, int feld2 = 0) { f.push_back({feld, feld2, text}); };
    const double bx = r2(a.StuetzeBx), by = r2(a.StuetzeBy);
    // A circular plate uses its diameter in y too, whatever the y field holds.
    const double px = r2(a.PlatteBx), py = a.Plattenform == 2 && !str ? px : r2(a.PlatteBy), ph = r2(a.PlatteH);
    const double xs = r2(a.StuetzeX), ys = r2(a.StuetzeY);
    // If the column cannot be edited, the error names field 0: the message appears, but no field
    // is coloured for it.
    if (!str && gut({101, 107}) && r2(bx - px) > 0)
        fehler(stuetzeEditierbar ? 101 : 0, "Stützenabmessungen (x-Richtung) größer Plattenbreite");
    if (!kreis && gut({102, 104}) && r2(by - py) > 0)
        fehler(stuetzeEditierbar ? 102 : 0, "Stützenabmessungen (y-Richtung) größer Plattenbreite");
    else if (kreis && gut({101, 104, 107}) && r2(bx - py) > 0)
        fehler(101, "Stützenabmessungen (y-Richtung) größer Plattenbreite");
    // Positions count from the plate's corner. A column 40 cm wide at 15 cm would reach to -5 and
    // is refused; at 180 cm on a plate of 200 cm it ends exactly at the edge and passes.
    if (!str && gut({101, 107}) && (r2(xs - bx / 2) < 0 || r2(xs + bx / 2 - px) > 0))
        fehler(103, "Stütze in x-Richtung außerhalb der Plattenabmessungen");
    const double c = kreis ? bx : by;
    if (gut({kreis ? 101 : 102, 104, 107}) && (r2(ys - c / 2) < 0 || r2(ys + c / 2 - py) > 0))
        fehler(106, "Stütze in y-Richtung außerhalb der Plattenabmessungen");
    // On a circular plate the column stands within the circle, not only within its square.
    if (!str && a.Plattenform == 2 && gut({101, 102, 107}) && f.empty()) {
        // For a rectangular column the farthest corner counts, for a circular one the centre's
        // distance plus the radius. A 40 x 40 column at 170/170 on a diameter of 200 fits the
        // square, but its corner lies 127.3 from the centre and so beyond 100.
        const double r = px / 2, cx = std::fabs(xs - r) + bx / 2, cy = std::fabs(ys - r) + (kreis ? bx : by) / 2;
        const double weit = kreis ? std::hypot(std::fabs(xs - r), std::fabs(ys - r)) + bx / 2 : std::hypot(cx, cy);
        if (r2(weit - r) > 0) fehler(103, "Stütze außerhalb der kreisförmigen Platte", 106);
    }
    if (biegungAktiv) {
        const double xo = r2(a.RandXOben), yo = r2(a.RandYOben), xu = r2(a.RandXUnten), yu = r2(a.RandYUnten);
        // Some height must remain between the upper and lower reinforcement: a plate of 50 cm with
        // 25 cm on both sides leaves 0 and is refused.
        if (gut({105, 202, 204}) && r2(ph - xo - xu) <= 0)
            fehler(202, "Überlappung der Randabstände in x-Richtung", 204);
        if (gut({105, 201, 203}) && r2(ph - yo - yu) <= 0)
            fehler(201, "Überlappung der Randabstände in y-Richtung", 203);
    }
    return f;
}

// Each callback may be empty, as they are tested before use. They stay in force when the sheet is
// opened again, until replaced here or cleared by ResetPlattenWerte.
void SetPlattenFelder(const PLATTEN_FELDER& f) { Z().felder = f; }

// Returns 0 without errors, else the field of the first error, or -1 if that error has none. Mode
// 1 also shows the messages and puts the user into a faulty field; other modes only colour.
int CheckPlatteValues(int mode) {
    const PLATTEN_FELDER& h = Z().felder;
    static const int kFelder[] = {101, 102, 103, 104, 105, 106, 107, 201, 202, 203, 204, 205, 206};
    // The sections (211 the extra design sections' dialog, 401 the shear table) are no float
    // fields of the sheet: they are neither coloured nor edited.
    auto feldDesBlatts = [](int feld) {
        return std::find(std::begin(kFelder), std::end(kFelder), feld) != std::end(kFelder);
    };
    // Resets the colour of the listed fields first, so that a field corrected since the last check
    // does not stay red.
    if (h.farbe)
        for (int feld : kFelder) h.farbe(feld, -11);
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    if (mode == 1)
        for (const PLATTEN_FEHLER& e : f) MsgFehlerM(0, "%s", e.Text.c_str());
    if (h.farbe)
        for (const PLATTEN_FEHLER& e : f) {
            // An overlap of edge distances marks two fields, such as 202 and 204. An unused second
            // field is 0, which is not in the list and is skipped.
            if (feldDesBlatts(e.Feld)) h.farbe(e.Feld, RED_CI);
            if (feldDesBlatts(e.Feld2)) h.farbe(e.Feld2, RED_CI);
        }
    if (f.empty()) return 0;
    // Takes the first error that belongs to a field of the sheet, which need not be the first
    // error, and stops there because only one field can be edited at a time.
    if (mode == 1 && h.editieren)
        for (const PLATTEN_FEHLER& e : f)
            if (feldDesBlatts(e.Feld)) {
                h.editieren(e.Feld);
                break;
            }
    // May be 211 or 401, so a caller cannot take the result for a field of the sheet without a
    // test.
    return f.front().Feld ? f.front().Feld : -1;
}

// Corrects the display block only; the record gets the limited values with the next GetLocalvalue.
// Each value that is changed brings its own message.
void DurchstanzGrenzenAnwenden() {
    PLATTEN_ANZEIGE& a = Z().werte.Anzeige;
    // A null maxText means there is no upper limit, and max is then ignored.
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
    // An entry of 0.8 is set to 0.75 and one of 0.4 to 0.5; both limits themselves are accepted
    // without a message.
    grenze(&a.Reihenabstand, 0.5, "Minimalwert 0.50!", 0.75, "Maximalwert 0.75!");
    grenze(&a.ErsteReihe, 0.3, "Minimalwert 0.30!", 0.5, "Maximalwert 0.50!");
    grenze(&a.Aufbiegewinkel, 45.0, "Minimalwert 45!", 60.0, "Maximalwert 60!");
    grenze(&a.Bewehrungsbereich, 0.5, "Minimalwert 0.50!", 1.5, "Maximalwert 1.50!");
}

// Clears the callbacks together with the values. The object itself stays, so a reference from
// PlattenWerte remains valid and then shows the defaults.
void ResetPlattenWerte() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationModell, "foundation/modell/plattenwerte", ResetPlattenWerte)
