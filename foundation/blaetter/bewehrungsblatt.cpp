// The sheet "Wahl der Bewehrung": its pages for the pocket, the bending reinforcement and the
// punching reinforcement, with the hints where no design is needed or possible.
#include "foundation/blaetter/bewehrungsblatt.h"

#include <algorithm>
#include <cstring>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "material/bewwahl.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// ueberschrift draws with this font and then switches back to plain 4096, so the rows below a
// heading are not drawn in it.
constexpr int kFett = 4096 | 0x10000;
constexpr int kSeitenBreite = 760;
constexpr int kX = 20;  // left edge of the groups
// Capacity of the pointer array in biegungFuellen. The strip counts are clamped to it before the
// array is filled.
constexpr int kMaxStreifen = 8;
constexpr int kMaxReihen = 15;

// The page kinds (also the page number handed to the input watcher).
enum Seite { SEITE_KOECHER = 0, SEITE_BIEGUNG = 1, SEITE_DURCHSTANZ = 2 };

// Kept from one opening of the sheet to the next. The descriptor stays with it, so startPage still
// holds its earlier value when the sheet opens again, and bereit limits the initialisation of
// sheet, pages and backup to the first opening. The colours are set again on each opening.
struct Zustand {
    bool bereit = false;
    VA_SheetDescriptor sheet;
    VA_RegisterPage seiten[4];
    // Copy of the selection taken before the dialog opens. It restores the data on cancel and is
    // the reference for deciding whether anything changed.
    BEWEHRUNGSWAHL sicherung;
    int aktiv = 1;
    int seitenFarbe = 0, kopfFarbe = 0, grau = 0;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

BEWEHRUNGSWAHL& wahl() { return Talp().Bewehrungswahl; }
bool streifen() { return Talp().Param.Fundamenttyp == 1; }
// A strip footing never counts as having a pocket, even if Stuetzenanschluss is still 1.
bool koecher() { return !streifen() && Talp().Param.Stuetzenanschluss == 1; }
bool heft411() { return Talp().Koecher.Bemessungsmodell == 0; }
bool erf(const BEWWAHLPOS& p) { return BEWWAHLPOS_AsErfVorhanden(&p) != 0; }
bool leer(const BEWWAHLPOS& p) { return BEWWAHLPOS_AsErfLeer(&p) != 0; }
// Brings a stored count into the range of the local arrays: with max 8, a count of 10 gives 8 and
// -1 gives 0.
int anzahl(int n, int max) { return std::clamp(n, 0, max); }

// The bottom reinforcement is distributed in strips (single footings after Heft 240).
bool inStreifen() { return !streifen() && Talp().Platte.Verteilung != 0; }

// Compares the bit patterns, not the values: 0.0 and -0.0 count as different, while a NaN equals
// another NaN with the same bits.
bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The fields are listed by hand. A field added to BEWWAHLPOS must be added here too, otherwise an
// edit that touches only that field is taken for no change.
bool gleich(const BEWWAHLPOS& a, const BEWWAHLPOS& b) {
    return a.modus == b.modus && a.name == b.name && a.aktiv == b.aktiv && a.text == b.text &&
           a.kommentar == b.kommentar && a.anzahl == b.anzahl && a.wert168 == b.wert168 &&
           gleich(a.abstand, b.abstand) && a.dm_index == b.dm_index && gleich(a.wert192, b.wert192) &&
           a.schnitte == b.schnitte && gleich(a.as_erf, b.as_erf) && gleich(a.as_vorh, b.as_vorh) &&
           a.automatik == b.automatik && a.schnitte_wahl == b.schnitte_wahl && a.zeige_name == b.zeige_name &&
           a.zeige_kommentar == b.zeige_kommentar && a.zeige_schnitte == b.zeige_schnitte &&
           a.zeige_flaechen == b.zeige_flaechen;
}

// N is deduced from both arguments, so arrays of different length do not compile.
template <size_t N>
bool gleich(const BEWWAHLPOS (&a)[N], const BEWWAHLPOS (&b)[N]) {
    for (size_t i = 0; i < N; ++i)
        if (!gleich(a[i], b[i])) return false;
    return true;
}

// ---- drawing ------------------------------------------------------------------------------

void seitenfarbe(int area) {
    SVA_SetBackColor(area, Z().seitenFarbe);
    VA_SetBackColor(Z().seitenFarbe);
}

// The heading of a group: white on a bar across the page.  Returns the y of the next line.
int ueberschrift(int area, int y, const char* text) {
    // The bar reaches from 13 above the text position to 5 below it. With y = 20 it covers 7 to
    // 25, and the group starts at 45.
    SVA_AddRect(area, 0, y - 13, kSeitenBreite, y + 5, Z().kopfFarbe);
    VA_SetFont(kFett);
    VA_SetColor(WHITE_CI);
    VA_Text(kX, y, text, &Z().aktiv);
    VA_SetColor(BLACK_CI);
    VA_SetFont(4096);
    return y + 25;
}

int hinweis(int y, const char* text, int farbe) {
    VA_SetColor(farbe);
    VA_Text(kX + 10, y, text, &Z().aktiv);
    VA_SetColor(BLACK_CI);
    return y + 30;
}

int nichtErforderlich(int y) { return hinweis(y, "nicht erforderlich", Z().grau); }
int nichtMoeglich(int y) { return hinweis(y, "Bemessung nicht möglich !", RED_CI); }

// A group of positions: the switch "einheitlich" (when the group has one; while on, the first
// position is the reference and the rows follow it), the column header and one row per
// position.  Returns the y below the group.
int positionen(int y, BEWWAHLPOS* const* pos, int n, int* einheitlich, int flags) {
    Zustand& z = Z();
    // An empty group takes no space, so the next heading moves up. The test also protects pos[0]
    // below.
    if (n <= 0) return y;
    if (einheitlich) {
        VA_CheckBox(kX + 20, y, "einheitlich", einheitlich, &z.aktiv);
        // The reference must be set before the rows are drawn with BEWWAHL_REFERENZ. It stays set
        // after the page is drawn; EditBewehrungswahlPropertySheet clears it when the dialog has
        // ended.
        if (*einheitlich) {
            BewWahlSetReferenz(pos[0]);
            flags |= BEWWAHL_REFERENZ;
        }
    }
    y += 30;
    BewWahlKopfzeile(kX, y, flags, &z.aktiv);
    // y advances before each row, so the first one lies below the header. Two rows in a group
    // starting at 45: header at 75, rows at 95 and 115, return value 150.
    for (int i = 0; i < n; ++i) VA_BEWWAHLPOS(kX, y += 20, pos[i], flags, &z.aktiv);
    return y + 35;
}

void koecherFuellen(int area, int) {
    BEWEHRUNGSWAHL& w = wahl();
    seitenfarbe(area);
    BEWWAHLPOS* vertikal[2];
    BEWWAHLPOS* horizontal[1];
    // The two design models keep their results in different arrays and in a different order: in
    // Koecher the horizontal position comes first, in Stuetze it comes last. The switch
    // KoecherEinheitlich is shared by both.
    if (heft411()) {
        vertikal[0] = &w.Koecher[1];
        vertikal[1] = &w.Koecher[2];
        horizontal[0] = &w.Koecher[0];
    } else {
        vertikal[0] = &w.Stuetze[0];
        vertikal[1] = &w.Stuetze[1];
        horizontal[0] = &w.Stuetze[2];
    }
    int y = ueberschrift(area, 20, "vertikale Köcherbewehrung");
    y = positionen(y, vertikal, 2, &w.KoecherEinheitlich, 0);
    y = ueberschrift(area, y, "horizontale Köcherbewehrung");
    positionen(y, horizontal, 1, nullptr, 0);
    SVA_Refresh(area);
    EingabeBeobachten(area, SEITE_KOECHER);
}

void biegungFuellen(int area, int) {
    BEWEHRUNGSWAHL& w = wahl();
    seitenfarbe(area);
    const int flags = BEWWAHL_OHNE_SCHNITTE | (streifen() ? BEWWAHL_NACH_ABSTAND : 0);
    int y = ueberschrift(area, 20, "obere Bewehrung");
    // One direction with a required area is enough to show both rows. The hint appears only if
    // neither needs any.
    if (!erf(w.ObenX) && !erf(w.ObenY)) {
        y = nichtErforderlich(y);
    } else {
        BEWWAHLPOS* oben[] = {&w.ObenX, &w.ObenY};
        y = positionen(y, oben, 2, &w.ObenEinheitlich, flags);
    }
    if (!inStreifen()) {
        y = ueberschrift(area, y, "untere Bewehrung");
        BEWWAHLPOS* unten[] = {&w.UntenX, &w.UntenY};
        positionen(y, unten, 2, &w.UntenEinheitlich, flags);
    } else {
        // Used for both directions in turn. The rows receive the addresses of the positions in the
        // selection record, not of this array, so it can be refilled for y.
        BEWWAHLPOS* zeilen[kMaxStreifen];
        y = ueberschrift(area, y, "untere Bewehrung in x-Richtung");
        int n = anzahl(w.StreifenXAnzahl, kMaxStreifen);
        for (int i = 0; i < n; ++i) zeilen[i] = &w.StreifenX[i];
        y = positionen(y, zeilen, n, &w.StreifenXEinheitlich, flags);
        y = ueberschrift(area, y, "untere Bewehrung in y-Richtung");
        n = anzahl(w.StreifenYAnzahl, kMaxStreifen);
        for (int i = 0; i < n; ++i) zeilen[i] = &w.StreifenY[i];
        positionen(y, zeilen, n, &w.StreifenYEinheitlich, flags);
    }
    SVA_Refresh(area);
    EingabeBeobachten(area, SEITE_BIEGUNG);
}

// The rows of the punching reinforcement to show: up to the first row without a required area.
int reihenAnzahl(const BEWEHRUNGSWAHL& w) {
    // The bound is tested first, so the row after the last is never read. If rows 0 to 3 have a
    // required area and row 4 has none, the result is 4, and later rows are not shown even if they
    // have one.
    int n = 0;
    while (n < kMaxReihen && erf(w.Reihen[n])) ++n;
    return n;
}

void durchstanzFuellen(int area, int) {
    BEWEHRUNGSWAHL& w = wahl();
    seitenfarbe(area);
    int y = ueberschrift(area, 20, "zusätzliche Längsbewehrung im kritischen Rundschnitt");
    // The critical perimeter takes precedence over the punching positions. Unlike the top
    // reinforcement, both directions must have a required area for either case to apply. Both
    // cases use the same switch RundschnittEinheitlich.
    if (erf(w.Rundschnitt[0]) && erf(w.Rundschnitt[1])) {
        BEWWAHLPOS* p[] = {&w.Rundschnitt[0], &w.Rundschnitt[1]};
        y = positionen(y, p, 2, &w.RundschnittEinheitlich, BEWWAHL_OHNE_SCHNITTE);
    } else if (erf(w.Durchstanz[0]) && erf(w.Durchstanz[1])) {
        if (leer(w.Durchstanz[0]) || leer(w.Durchstanz[1])) {
            y = nichtMoeglich(y);
        } else {
            BEWWAHLPOS* p[] = {&w.Durchstanz[0], &w.Durchstanz[1]};
            y = positionen(y, p, 2, &w.RundschnittEinheitlich, BEWWAHL_OHNE_SCHNITTE);
        }
    } else {
        y = nichtErforderlich(y);
    }
    y = ueberschrift(area, y, "Durchstanzbewehrung");
    // With NormBeton 0 there is a single position, Durchstanz[2]. Otherwise DurchstanzZusatz, if
    // required, replaces the rows, and only without it are the Reihen shown.
    if (Talp().Param.NormBeton == 0) {
        BEWWAHLPOS* p[] = {&w.Durchstanz[2]};
        if (!erf(w.Durchstanz[2]))
            nichtErforderlich(y);
        else if (leer(w.Durchstanz[2]))
            nichtMoeglich(y);
        else
            positionen(y, p, 1, nullptr, 0);
    } else if (erf(w.DurchstanzZusatz)) {
        BEWWAHLPOS* p[] = {&w.DurchstanzZusatz};
        if (leer(w.DurchstanzZusatz))
            nichtMoeglich(y);
        else
            positionen(y, p, 1, nullptr, 0);
    } else if (!erf(w.Reihen[0])) {
        nichtErforderlich(y);
    } else if (leer(w.Reihen[0])) {
        nichtMoeglich(y);
    } else {
        BEWWAHLPOS* p[kMaxReihen];
        // At least 1 here, because the branches above have already handled a first row without a
        // required area.
        const int n = reihenAnzahl(w);
        for (int i = 0; i < n; ++i) p[i] = &w.Reihen[i];
        positionen(y, p, n, &w.ReihenEinheitlich, 0);
    }
    SVA_Refresh(area);
    EingabeBeobachten(area, SEITE_DURCHSTANZ);
}

// Shared by all pages: nothing to prepare, and the check always returns 0.
void seiteInit(int) {}
int seitePruefen(int) { return 0; }

}  // namespace

// Compares whole arrays, including strips and rows beyond the ones shown, together with the counts
// and the "einheitlich" switches. A new member of BEWEHRUNGSWAHL has to be added here.
bool BewehrungswahlGleich(const BEWEHRUNGSWAHL& a, const BEWEHRUNGSWAHL& b) {
    return a.KoecherEinheitlich == b.KoecherEinheitlich && gleich(a.Koecher, b.Koecher) &&
           gleich(a.Stuetze, b.Stuetze) && a.ObenEinheitlich == b.ObenEinheitlich &&
           a.UntenEinheitlich == b.UntenEinheitlich && gleich(a.ObenX, b.ObenX) && gleich(a.UntenX, b.UntenX) &&
           a.StreifenXAnzahl == b.StreifenXAnzahl && a.StreifenXEinheitlich == b.StreifenXEinheitlich &&
           gleich(a.StreifenX, b.StreifenX) && gleich(a.ObenY, b.ObenY) && a.StreifenYAnzahl == b.StreifenYAnzahl &&
           gleich(a.UntenY, b.UntenY) && a.StreifenYEinheitlich == b.StreifenYEinheitlich &&
           gleich(a.StreifenY, b.StreifenY) && a.RundschnittEinheitlich == b.RundschnittEinheitlich &&
           gleich(a.Rundschnitt, b.Rundschnitt) && gleich(a.Durchstanz, b.Durchstanz) &&
           gleich(a.DurchstanzZusatz, b.DurchstanzZusatz) && a.ReihenEinheitlich == b.ReihenEinheitlich &&
           gleich(a.Reihen, b.Reihen);
}

// Sets only the provided areas to zero; required areas and the chosen bars stay. The kind of
// footing and the standard come from Talp(), not from the record passed in, so a backup copy is
// judged by the current parameters. Null is ignored.
void BewehrungswahlNichtErforderlichLoeschen(BEWEHRUNGSWAHL* w) {
    if (!w) return;
    if (!erf(w->ObenX) && !erf(w->ObenY)) w->ObenX.as_vorh = w->ObenY.as_vorh = 0.0;
    // A strip footing has no punching page, so its punching positions are left alone.
    if (streifen()) return;
    const bool rundschnitt = erf(w->Rundschnitt[0]) && erf(w->Rundschnitt[1]);
    const bool durchstanz = erf(w->Durchstanz[0]) && erf(w->Durchstanz[1]);
    if (!rundschnitt && !durchstanz) w->Durchstanz[0].as_vorh = w->Durchstanz[1].as_vorh = 0.0;
    if (Talp().Param.NormBeton == 0) {
        if (!erf(w->Durchstanz[2])) w->Durchstanz[2].as_vorh = 0.0;
    } else if (!erf(w->DurchstanzZusatz) && !erf(w->Reihen[0])) {
        w->Reihen[0].as_vorh = 0.0;
    }
}

// The pages edit the live selection directly. The result is 0 after a cancel, which restores the
// backup, and also when nothing changed; otherwise it is the value returned by the dialog.
int EditBewehrungswahlPropertySheet() {
    Zustand& z = Z();
    BEWEHRUNGSWAHL& w = wahl();
    if (!z.bereit) {
        VA_InitSheetDescriptor(&z.sheet);
        VA_InitRegisterPages(4, z.seiten);
        InitBEWEHRUNGSWAHL(&z.sicherung);
        z.bereit = true;
    }
    z.seitenFarbe = Nearest_RGB_Color(216, 239, 239);
    z.kopfFarbe = Nearest_RGB_Color(79, 183, 183);
    z.grau = Nearest_RGB_Color(120, 120, 120);
    // Must happen before the dialog opens, since the pages write straight into w.
    CopyBEWEHRUNGSWAHL(&z.sicherung, &w);
    z.sheet.title = "Wahl der Bewehrung";
    z.sheet.helpKey = "Bewehrungswahl";
    z.sheet.height = 440;
    z.sheet.width = 760;

    int n = 0;
    // Fills the next free page and counts it in n, which is then both the number of pages and the
    // limit for startPage. At most three of the four slots are used.
    auto seite = [&](const char* zeile1, const char* zeile2, VA_FillFct fill, int hSlider, int vSlider) {
        VA_RegisterPage& s = *VA_InitRegisterPage(&z.seiten[n++]);
        s.caption1 = zeile1;
        s.caption2 = zeile2;
        s.init = seiteInit;
        s.fill = fill;
        s.check = seitePruefen;
        s.hSlider = hSlider;
        s.vSlider = vSlider;
    };
    if (streifen()) {
        seite("Fundamentplatte", "Biegebewehrung", biegungFuellen, 1, 1);
    } else {
        if (koecher()) seite("", "Köcher", koecherFuellen, 1, 0);
        seite("Fundamentplatte", "Biegebewehrung", biegungFuellen, 1, 1);
        seite("Fundamentplatte", "Durchstanzbewehrung", durchstanzFuellen, 1, 1);
    }
    // For example, startPage 2 from a footing with three pages is out of range for a strip
    // footing, where n is 1.
    if (z.sheet.startPage >= n) z.sheet.startPage = -1;  // the last page of another kind of footing
    const int ergebnis = VA_EditPropertySheetRegister2(&z.sheet, n, z.seiten);
    // Done before the result is tested, so that the reference into the selection is dropped after
    // a cancel as well.
    BewWahlSetReferenz(nullptr);
    if (!ergebnis) {
        CopyBEWEHRUNGSWAHL(&w, &z.sicherung);
        return 0;
    }
    // Groups that need no reinforcement provide none; this is no change of the user's.  They are
    // cleared here, in both records, not while their page is drawn: merely showing a page would
    // otherwise count as a change and start a second pass of the calculation.
    BewehrungswahlNichtErforderlichLoeschen(&w);
    // A second copy, so the clearing does not alter the backup. If ObenX provided 5.0 without
    // being required, both sides now hold 0.0 and compare equal; a changed switch or bar choice
    // still shows up as a difference.
    BEWEHRUNGSWAHL vorher;
    CopyBEWEHRUNGSWAHL(&vorher, &z.sicherung);
    BewehrungswahlNichtErforderlichLoeschen(&vorher);
    return BewehrungswahlGleich(w, vorher) ? 0 : ergebnis;
}

// Also sets bereit back to false, so the next opening initialises the descriptor, the pages and
// the backup again.
void ResetBewehrungSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/bewehrungsblatt", ResetBewehrungSheet)
