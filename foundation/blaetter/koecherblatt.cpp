// The sheet "Köcher": the pocket's fields, sketch and parameters on copies of the records, the
// input checks in their order, the write-back on confirmation and the preview.
#include "foundation/blaetter/koecherblatt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "foundation/blaetter/vorschau.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "material/bewflaeche.h"
#include "material/psbutton.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

// The grade lists of the material buttons are list boxes of six rows: the sheet is 50 pixels
// taller than its fields need so that they fit.  Its width is at least kBreite and follows the
// rows of the pages (see Anordnung).
constexpr int kBreite = 534, kHoehe = 524;
constexpr int kAbbrechen = 1000, kBestaetigen = 1002, kVorschau = 2000, kParameter = 50;
constexpr int kAutomatisch = 306, kWiePlatte = 501;
constexpr int kFett = 4096 | 0x10000;

struct Zustand {
    bool zentrumGesetzt = false;
    int cx = 0, cy = 0;
    int seite = 1;
    PLATTE platte;
    STUETZE stuetze;
    KOECHER koecher;
    KOECHER_ANZEIGE a;
    std::vector<int> fehler;
    // Only while the sheet is open.
    std::map<int, int> feld;  // code -> handle
    struct Beschriftung {
        int seite, x, y;
        const char* text;
    };
    std::vector<Beschriftung> beschriftungen;
    int reiter[4] = {0, 0, 0, 0};
    int beton = -1, stahl = -1, parameter = -1;
    int schwarz = 1, grau = -1;
    int textX = 0, seiteRechts = 0;  // the pages' headings, the right edge of the pages
};

Zustand& Z() {
    static Zustand z;
    return z;
}

double r2(double v) { return RundeDezimal(v, 2); }

int handle(int code) {
    auto it = Z().feld.find(code);
    return it == Z().feld.end() ? 0 : it->second;
}

void setze(int code, int state) {
    if (int h = handle(code)) Change_Activity_PS(h, state);
}

bool hoch(const KOECHER_ANZEIGE& a) { return a.Hoehe >= 0.001; }

double untereFuge(double jo, double wo, double wu, double ha, double t) {
    return std::fabs(ha) < 0.00001 ? jo : jo + (ha + t) * (wo - wu) / ha;
}

// The lower wall from the lower joint; without height and depth the wall stays as it is.
double untereWand(double wo, double jo, double ju, double ha, double t, double alt) {
    return std::fabs(ha + t) < 0.00001 ? alt : wo + ha * (jo - ju) / (ha + t);
}

void text(const char* t, int x, int y, int font = 4096, int ci = BLACK_CI) {
    int ox = 0, oy = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&ox, &oy, &x2, &y2);
    PXScreenText(ox + x, oy + y, t, font, ci);
}

}  // namespace

KOECHER_ANZEIGE& KoecherAnzeige() { return Z().a; }
const std::vector<int>& KoecherFehlerFelder() { return Z().fehler; }

void KoecherWerteOeffnen() {
    Zustand& z = Z();
    const TALP_DATEN& d = Talp();
    CopyPLATTE(&z.platte, &d.Platte);
    CopySTUETZE(&z.stuetze, &d.Stuetze);
    CopyKOECHER(&z.koecher, &d.Koecher);
    const KOECHER& k = z.koecher;
    const STUETZE& s = z.stuetze;
    KOECHER_ANZEIGE& a = z.a;
    a = KOECHER_ANZEIGE{};
    a.StuetzeBx = inCm(s.StuetzeBx);
    a.StuetzeBy = inCm(s.StuetzeBy);
    a.FugeObenX = inCm(k.FugeObenX);
    a.FugeObenY = inCm(k.FugeObenY);
    a.WandObenX = inCm(k.WandObenX);
    a.WandObenY = inCm(k.WandObenY);
    a.FugeUntenX = inCm(untereFuge(k.FugeObenX, k.WandObenX, k.WandUntenX, k.KoecherHoehe, k.KoecherTiefe));
    a.FugeUntenY = inCm(untereFuge(k.FugeObenY, k.WandObenY, k.WandUntenY, k.KoecherHoehe, k.KoecherTiefe));
    a.Hoehe = inCm(k.KoecherHoehe);
    a.Tiefe = inCm(k.KoecherTiefe);
    a.FugeFuss = inCm(k.FugeUnten);
    a.RandStuetze = inCm(k.RandStuetzenbewehrung);
    a.RandKoecher = inCm(k.RandKoecherbewehrung);
    a.Schenkel = inCm(k.Schenkelabstand);
    a.Automatisch = k.StuetzenbewehrungGegeben;
    a.AsErf12 = inCm2(k.AsErf1);
    a.AsErf34 = inCm2(k.AsErf3);
    a.AsVorh12 = inCm2(k.AsVorh1);
    a.AsVorh34 = inCm2(k.AsVorh3);
    a.DsMax = k.DsMax * 1000.0;
    a.Fuge = k.Fuge == 1 ? 2 : 1;
    a.Achsensymmetrisch = k.Achsensymmetrisch;
    a.Wand = k.Konisch ? 2 : 1;
    a.Modell = k.Bemessungsmodell == 0 ? 1 : 2;
    a.Heft411Wert = k.Heft411Wert;
    a.Druckstrebenwinkel = k.Druckstrebenwinkel;
    a.Verankerung = k.Mindesteinbindung;
    a.Verbund = k.Verbund1 == 1 ? 1 : 2;
    a.Stabende = k.Verbund2 == 1 ? 2 : k.Verbund2 == 3 ? 3 : 1;
    a.Bauzustand = k.BauzustandDurchstanzen;
    a.BauzustandLast = k.BauzustandLast;
    a.WiePlatte = s.StuetzeSheetWert;
}

void KoecherWerteUebernehmen() {
    Zustand& z = Z();
    KOECHER& k = z.koecher;
    const KOECHER_ANZEIGE& a = z.a;
    const double ha = inMMalHundertstel(a.Hoehe), t = inMMalHundertstel(a.Tiefe);
    k.FugeObenX = inMMalHundertstel(a.FugeObenX);
    k.FugeObenY = inMMalHundertstel(a.FugeObenY);
    k.WandObenX = inMMalHundertstel(a.WandObenX);
    k.WandObenY = inMMalHundertstel(a.WandObenY);
    k.WandUntenX = untereWand(k.WandObenX, k.FugeObenX, inMMalHundertstel(a.FugeUntenX), ha, t, k.WandUntenX);
    k.WandUntenY = untereWand(k.WandObenY, k.FugeObenY, inMMalHundertstel(a.FugeUntenY), ha, t, k.WandUntenY);
    k.KoecherHoehe = ha;
    k.KoecherTiefe = t;
    k.FugeUnten = inMMalHundertstel(a.FugeFuss);
    k.RandStuetzenbewehrung = inMMalHundertstel(a.RandStuetze);
    k.RandKoecherbewehrung = inMMalHundertstel(a.RandKoecher);
    k.Schenkelabstand = inMMalHundertstel(a.Schenkel);
    k.StuetzenbewehrungGegeben = a.Automatisch;
    k.AsErf1 = k.AsErf2 = inM2MalZehntausendstel(a.AsErf12);
    k.AsErf3 = k.AsErf4 = inM2MalZehntausendstel(a.AsErf34);
    k.AsVorh1 = k.AsVorh2 = inM2MalZehntausendstel(a.AsVorh12);
    k.AsVorh3 = k.AsVorh4 = inM2MalZehntausendstel(a.AsVorh34);
    k.DsMax = a.DsMax * 0.001;
    k.Fuge = a.Fuge == 2 ? 1 : 2;
    k.Achsensymmetrisch = a.Achsensymmetrisch;
    k.Konisch = a.Wand == 2 ? 1 : 0;
    k.Bemessungsmodell = a.Modell == 1 ? 0 : 1;
    k.Heft411Wert = a.Heft411Wert;
    k.Druckstrebenwinkel = a.Druckstrebenwinkel;
    k.Mindesteinbindung = a.Verankerung;
    k.Verbund1 = a.Verbund == 1 ? 1 : 0;
    k.Verbund2 = a.Stabende == 2 ? 1 : a.Stabende == 3 ? 3 : 0;
    k.BauzustandDurchstanzen = a.Bauzustand;
    k.BauzustandLast = a.BauzustandLast;
    z.stuetze.StuetzeSheetWert = a.WiePlatte;
}

void KoecherZwaenge() {
    KOECHER_ANZEIGE& a = Z().a;
    if (!hoch(a)) {
        if (a.Modell == 1) a.Modell = 2;
        a.Wand = 1;
    }
    if (a.Fuge == 2) a.Modell = 1;
    if (a.Achsensymmetrisch) {
        a.FugeObenY = a.FugeObenX;
        a.WandObenY = a.WandObenX;
        a.FugeUntenY = a.FugeUntenX;
    }
    if (a.Wand == 1) {
        a.FugeUntenX = a.FugeObenX;
        a.FugeUntenY = a.FugeObenY;
    }
}

int KoecherEingabePruefen(int meldungen) {
    Zustand& z = Z();
    const KOECHER_ANZEIGE& a = z.a;
    std::vector<int>& f = z.fehler;
    f.clear();
    for (const auto& [code, h] : z.feld)
        if (code < 1000) Set_Float_Button_Color(h, -11);
    // Every message in a box (mode 0), as the depth's: the sheet stays open on the field at fault,
    // so the user must see why, whatever mode the messages are in elsewhere.
    auto fehler = [&](std::initializer_list<int> felder, const char* text) {
        for (int c : felder) f.push_back(c);
        if (meldungen) MsgFehlerM(0, "%s", text);
    };
    const char* fuge = "Fugenbreite kleiner Null nicht zulässig";
    const char* wand = "Köcherwanddicke muß größer Null sein";
    const bool steht = r2(a.Hoehe) > 0;
    if (r2(a.FugeObenX) < 0) fehler({KF_FUGE_OBEN_X}, fuge);
    if (steht && r2(a.WandObenX) <= 0) fehler({KF_WAND_OBEN_X}, wand);
    if (r2(a.Hoehe) < 0) fehler({KF_HOEHE_X, KF_HOEHE_Y}, "Köcherhöhe kleiner Null nicht zulässig");
    if (r2(a.Tiefe) < 0) fehler({KF_TIEFE_X, KF_TIEFE_Y}, "Köchertiefe kleiner Null nicht zulässig");
    if (std::fabs(r2(a.Hoehe)) <= 0.01 && std::fabs(r2(a.Tiefe)) <= 0.01)
        fehler({KF_HOEHE_X, KF_TIEFE_X}, "Köcherhöhe und Köchertiefe gleich Null");
    if (r2(a.Tiefe) > 0 && a.Modell == 1)
        fehler({KF_TIEFE_X},
               "Glatte Fugenausbildung bzw. Bemessungsmodell 'Heft 411' nur für aufgesetzte Köcher zulässig");
    // The record keeps the lower wall, the sheet the lower joint: a lower joint wider than the
    // upper joint and wall allow gives a lower wall of no or negative thickness, which would
    // be stored and designed on.  It is refused as the wall thickness it is.
    auto ohneUntereWand = [&](double wandOben, double fugeOben, double fugeUnten) {
        const double ha = a.Hoehe, t = a.Tiefe;
        return steht && std::fabs(ha + t) >= 0.001 && r2(wandOben) > 0 &&
               r2(wandOben + ha * (fugeOben - fugeUnten) / (ha + t)) <= 0;
    };
    if (r2(a.FugeUntenX) < 0)
        fehler({KF_FUGE_UNTEN_X}, fuge);
    else if (ohneUntereWand(a.WandObenX, a.FugeObenX, a.FugeUntenX))
        fehler({KF_FUGE_UNTEN_X}, wand);
    if (r2(a.FugeFuss) < 0) fehler({KF_FUGE_FUSS_X}, fuge);
    if (r2(a.FugeObenY) < 0) fehler({KF_FUGE_OBEN_Y}, fuge);
    if (steht && r2(a.WandObenY) <= 0) fehler({KF_WAND_OBEN_Y}, wand);
    if (r2(a.FugeUntenY) < 0)
        fehler({KF_FUGE_UNTEN_Y}, fuge);
    else if (ohneUntereWand(a.WandObenY, a.FugeObenY, a.FugeUntenY))
        fehler({KF_FUGE_UNTEN_Y}, wand);
    if (r2(a.RandStuetze) < 0) {
        fehler({KF_RAND_STUETZE}, "Stahlrandabstand kleiner Null nicht zulässig");
    } else if (RundeDezimal(a.StuetzeBx - 2 * a.RandStuetze, 3) <= 0 ||
               RundeDezimal(a.StuetzeBy - 2 * a.RandStuetze, 3) <= 0) {
        fehler({KF_RAND_STUETZE}, "Stahlrandabstand muß kleiner als halbe Stützenbreite sein");
    }
    if (r2(a.RandKoecher) < 0) fehler({KF_RAND_KOECHER}, "Stahlrandabstand kleiner Null nicht zulässig");
    if (r2(a.Schenkel) < 0) fehler({KF_SCHENKEL}, "Stahlabstand kleiner Null nicht zulässig");
    if (!a.Automatisch) {
        if (r2(a.AsErf12) < 0) fehler({KF_AS_ERF_12}, "Erforderliche Stützenbewehrung muß größer Null sein");
        if (r2(a.AsErf34) < 0) fehler({KF_AS_ERF_34}, "Erforderliche Stützenbewehrung muß größer Null sein");
    }
    if (r2(a.AsVorh12) < 0) fehler({KF_AS_VORH_12}, "Vorhandene Stützenbewehrung muß größer Null sein");
    if (r2(a.AsVorh34) < 0) fehler({KF_AS_VORH_34}, "Vorhandene Stützenbewehrung muß größer Null sein");
    if (r2(a.DsMax) < 6) fehler({KF_DS_MAX}, "Stabdurchmesser < 6 mm nicht zulässig");
    // The parameters of the design model chosen: the vertical stirrups after Heft 411 are designed
    // for the moment raised by f, the strut in the joint of the DBV model turns the tie by
    // tan theta, and the punching check of the construction state takes the column's load set on
    // the plate.  A factor of 0 or below, an angle outside 0° to 90° or a load that does not
    // press the plate has no meaning (the calculation would stop on the first two after the
    // sheet was left, and check the plate for the third as if it were a load).
    if (a.Modell == 1 && !(r2(a.Heft411Wert) > 0))
        fehler({KF_HEFT411_WERT}, "Beiwert f für die Vertikalbewehrung muß größer Null sein");
    if (a.Modell == 2 && !(r2(a.Druckstrebenwinkel) > 0 && r2(a.Druckstrebenwinkel) < 90))
        fehler({KF_DRUCKSTREBENWINKEL}, "Druckstrebenwinkel in der Fuge muß größer 0° und kleiner 90° sein");
    if (a.Bauzustand && RundeDezimal(inMMalHundertstel(a.Tiefe), 3) > 0 && !(r2(a.BauzustandLast) > 0))
        fehler({KF_BAUZUSTAND_LAST}, "Stützenlast im Bauzustand muß größer Null sein");
    // Beyond what a pocket can have each value is refused with its limit (cm, cm², mm).
    struct Grenze {
        int feld;
        double wert, max;
        const char* text;
    };
    const Grenze grenzen[] = {
        {KF_FUGE_OBEN_X, a.FugeObenX, 50.0, "Fugenbreite größer 50.0 cm nicht zulässig"},
        {KF_WAND_OBEN_X, a.WandObenX, 200.0, "Köcherwanddicke größer 200.0 cm nicht zulässig"},
        {KF_HOEHE_X, a.Hoehe, 500.0, "Köcherhöhe größer 500.0 cm nicht zulässig"},
        {KF_TIEFE_X, a.Tiefe, 500.0, "Köchertiefe größer 500.0 cm nicht zulässig"},
        {KF_FUGE_UNTEN_X, a.FugeUntenX, 50.0, "Fugenbreite größer 50.0 cm nicht zulässig"},
        {KF_FUGE_FUSS_X, a.FugeFuss, 50.0, "Fugenbreite größer 50.0 cm nicht zulässig"},
        {KF_FUGE_OBEN_Y, a.FugeObenY, 50.0, "Fugenbreite größer 50.0 cm nicht zulässig"},
        {KF_WAND_OBEN_Y, a.WandObenY, 200.0, "Köcherwanddicke größer 200.0 cm nicht zulässig"},
        {KF_FUGE_UNTEN_Y, a.FugeUntenY, 50.0, "Fugenbreite größer 50.0 cm nicht zulässig"},
        {KF_RAND_KOECHER, a.RandKoecher, 50.0, "Stahlrandabstand größer 50.0 cm nicht zulässig"},
        {KF_SCHENKEL, a.Schenkel, 100.0, "Stahlabstand größer 100.0 cm nicht zulässig"},
        {KF_AS_ERF_12, a.Automatisch ? 0.0 : a.AsErf12, 1000.0, "Stützenbewehrung größer 1000.0 cm² nicht zulässig"},
        {KF_AS_ERF_34, a.Automatisch ? 0.0 : a.AsErf34, 1000.0, "Stützenbewehrung größer 1000.0 cm² nicht zulässig"},
        {KF_AS_VORH_12, a.AsVorh12, 1000.0, "Stützenbewehrung größer 1000.0 cm² nicht zulässig"},
        {KF_AS_VORH_34, a.AsVorh34, 1000.0, "Stützenbewehrung größer 1000.0 cm² nicht zulässig"},
        {KF_DS_MAX, a.DsMax, 40.0, "Stabdurchmesser > 40 mm nicht zulässig"},
    };
    for (const Grenze& g : grenzen)
        if (!std::isfinite(g.wert) || r2(g.wert) > g.max) fehler({g.feld}, g.text);
    for (int c : f)
        if (int h = handle(c)) Set_Float_Button_Color(h, RED_CI);
    if (f.empty()) return 0;
    if (meldungen)
        if (int h = handle(f.front())) {
            Quick_Mark_Next_WinTextBuffer();
            Quick_Edit_Prop_Sheet(h);
        }
    return f.front();
}

namespace {

// ---- the sheet ----------------------------------------------------------------------------------

int seiteVon(int code) { return code >= 301 ? 4 : code >= 201 ? 3 : code >= 111 ? 2 : 1; }

// The reinforcement page: the required areas under their heading with the check box that has them
// computed below them, a line's space, then the present areas and the bar diameter.
constexpr int kAutomatischY = 182, kVorhandenY = 225;

// One row of a page: label, value field and unit from left to right.
struct Zeile {
    int code, y;
    double* wert;
    const char* format;
    const char* hinweis;
    const char* text;
    const char* einheit;
};

std::vector<Zeile> zeilen(KOECHER_ANZEIGE& a) {
    std::vector<Zeile> z;
    struct S {
        int code;
        double* wert;
        const char* format;
        const char* hinweis;
        const char* text;
    };
    const S x[] = {
        {KF_STUETZE_X, &a.StuetzeBx, "%5.1f", "Stützenbreite (in x-Richtung)", "Stützenbreite"},
        {KF_FUGE_OBEN_X, &a.FugeObenX, "%4.1f", "obere Fugenbreite (in x-Richtung)", "obere Fugenbreite"},
        {KF_WAND_OBEN_X, &a.WandObenX, "%5.1f", "obere Köcherwandstärke in (x-Richtung)", "obere Köcherwand"},
        {KF_HOEHE_X, &a.Hoehe, "%4.1f", "Köcherhöhe über Fundament OK", "Höhe über OK Platte"},
        {KF_TIEFE_X, &a.Tiefe, "%4.1f", "Köchertiefe unter Fundament OK", "Tiefe unter OK Platte"},
        {KF_FUGE_FUSS_X, &a.FugeFuss, "%4.1f", "Fugenbreite unter Stützenfuß", "Fuge unter Stützenfuß"},
        {KF_FUGE_UNTEN_X, &a.FugeUntenX, "%4.1f", "untere Fugenbreite (in x-Richtung)", "untere Fugenbreite"},
    };
    const S y[] = {
        {KF_STUETZE_Y, &a.StuetzeBy, "%5.1f", "Stützenbreite (in y-Richtung)", "Stützenbreite"},
        {KF_FUGE_OBEN_Y, &a.FugeObenY, "%4.1f", "obere Fugenbreite (in y-Richtung)", "obere Fugenbreite"},
        {KF_WAND_OBEN_Y, &a.WandObenY, "%5.1f", "obere Köcherwandstärke in (y-Richtung)", "obere Köcherwand"},
        {KF_HOEHE_Y, &a.Hoehe, "%4.1f", "Köcherhöhe über Fundament OK", "Höhe über OK Platte"},
        {KF_TIEFE_Y, &a.Tiefe, "%4.1f", "Köchertiefe unter Fundament OK", "Tiefe unter OK Platte"},
        {KF_FUGE_FUSS_Y, &a.FugeFuss, "%4.1f", "Fugenbreite unter Stützenfuß", "Fuge unter Stützenfuß"},
        {KF_FUGE_UNTEN_Y, &a.FugeUntenY, "%4.1f", "untere Fugenbreite (in y-Richtung)", "untere Fugenbreite"},
    };
    for (int i = 0; i < 7; ++i) {
        z.push_back({x[i].code, 90 + 36 * i, x[i].wert, x[i].format, x[i].hinweis, x[i].text, "cm"});
        z.push_back({y[i].code, 90 + 36 * i, y[i].wert, y[i].format, y[i].hinweis, y[i].text, "cm"});
    }
    z.push_back({KF_RAND_STUETZE, 90, &a.RandStuetze, "%4.1f", "Randabstand der Stützenbewehrung",
                 "Randabstand Stützenbew.", "cm"});
    z.push_back({KF_RAND_KOECHER, 126, &a.RandKoecher, "%4.1f", "Randabstand der inneren Köcherbewehrung",
                 "Randabstand Köcherbew.", "cm"});
    z.push_back({KF_SCHENKEL, 162, &a.Schenkel, "%4.1f", "Abstand der Bew.schenkel (bei zweischnittiger Bew.)",
                 "Abstand Bew.schenkel", "cm"});
    z.push_back({KF_AS_ERF_12, 110, &a.AsErf12, "%6.1f", "erforderliche Bewehrung As1=As2", "erf. As1 = As2", "cm²"});
    z.push_back({KF_AS_ERF_34, 146, &a.AsErf34, "%6.1f", "erforderliche Bewehrung As3=As4", "erf. As3 = As4", "cm²"});
    z.push_back({KF_AS_VORH_12, kVorhandenY + 15, &a.AsVorh12, "%6.1f", "vorhandene Bewehrung As1=As2",
                 "vorh. As1 = As2", "cm²"});
    z.push_back({KF_AS_VORH_34, kVorhandenY + 51, &a.AsVorh34, "%6.1f", "vorhandene Bewehrung As3=As4",
                 "vorh. As3 = As4", "cm²"});
    z.push_back({KF_DS_MAX, kVorhandenY + 99, &a.DsMax, "%2.0f", "Max.Stabdurchmesser", "Max.Stabdurchmesser", "mm"});
    return z;
}

// Where the page's rows, the register, the parameter panel and the buttons stand, from the
// widths of the sheet font.  The pictures of the pages fill the left of the page at (12, 71),
// 310 x 300; the rows stand right of them, so that no label, field or unit lies on a picture.
// Each page aligns its fields right of its widest label; the units of all pages stand one field
// width further and the buttons that compute the present reinforcement after the widest unit.
struct Anordnung {
    int text = 336;  // the rows' labels and the pages' headings
    int feld[5] = {};
    int einheit[5] = {};
    int knopf = 0;
    int rechts = 0;  // the register's right edge
    int panel = 0;   // the parameter panel's left edge (its heading, the buttons below it)
    int breite = 0;  // the sheet
};

constexpr int kBildRechts = 323;  // the pictures' right edge on the page
constexpr int kPanelBreite = 184, kKnopfBreite = 28;
constexpr const char* kAutomatischText = "automatisch ermitteln";

Anordnung anordnung(const std::vector<Zeile>& z) {
    Anordnung an;
    an.text = kBildRechts + 13;
    const int feldBreite = 6 * PS_Inquire_Font_Metric(4096).charWidth + 8;  // the widest format, "%6.1f"
    int einheitBreite = 0;
    for (const Zeile& r : z) einheitBreite = std::max(einheitBreite, PS_Inquire_Text_Width(r.einheit, 4096));
    int rechts = 0;
    for (int seite = 1; seite <= 4; ++seite) {
        int breit = 0;
        for (const Zeile& r : z)
            if (seiteVon(r.code) == seite) breit = std::max(breit, PS_Inquire_Text_Width(r.text, 4096));
        an.feld[seite] = an.text + breit + 10;
        an.einheit[seite] = an.feld[seite] + feldBreite + 6;
        rechts = std::max(rechts, an.einheit[seite] + einheitBreite);
    }
    an.knopf = an.einheit[4] + einheitBreite + 6;
    rechts = std::max(rechts, an.knopf + kKnopfBreite);
    // The headings and the check box of the reinforcement page.
    for (const char* t : {"erforderliche Bewehrung", "vorhandene Bewehrung"})
        rechts = std::max(rechts, an.text + PS_Inquire_Text_Width(t, kFett));
    rechts = std::max(rechts, an.text + 10 + 16 + PS_Inquire_Text_Width(kAutomatischText, 4096));
    an.rechts = rechts + 12;
    an.panel = an.rechts + 11;
    an.breite = std::max(kBreite, an.panel + kPanelBreite + 14);
    return an;
}

void felder(const Anordnung& an) {
    Zustand& z = Z();
    KOECHER_ANZEIGE& a = z.a;
    for (const Zeile& r : zeilen(a)) {
        const int seite = seiteVon(r.code);
        const int h = Add_Float_to_PS(an.feld[seite], r.y, r.wert, r.format, r.code, 0);
        Set_Comment_to_Button_PS(h, r.hinweis);
        z.feld[r.code] = h;
        z.beschriftungen.push_back({seite, an.text, r.y + 14, r.text});
        z.beschriftungen.push_back({seite, an.einheit[seite], r.y + 14, r.einheit});
    }
    const int xa = an.text + 10;
    z.feld[kAutomatisch] =
        Add_Logical_Button_to_PS(xa, kAutomatischY, 0, kAutomatisch, &a.Automatisch, CHECKBOX_LAYOUT);
    Add_Aligned_Connected_Text_to_Button_of_PS(z.feld[kAutomatisch], kAutomatischText);
    // The page is filled anew on every pass after the controls were drawn: the check box's caption
    // is written again on the line of the box (12 pixels high).
    z.beschriftungen.push_back({seiteVon(kAutomatisch), xa + 12 + 4, kAutomatischY + 11, kAutomatischText});
    z.feld[403] = Add_Single_Button_to_PS(an.knopf, kVorhandenY + 15, 0, 403, 0, SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS(z.feld[403], "vorhanden Bewehrung As1=As2 errechnen");
    z.feld[404] = Add_Single_Button_to_PS(an.knopf, kVorhandenY + 51, 0, 404, 0, SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS(z.feld[404], "vorhanden Bewehrung As3=As4 errechnen");
}

void parameterListe() {
    Zustand& z = Z();
    KOECHER_ANZEIGE& a = z.a;
    const int f = z.parameter;
    if (f < 0) return;
    SVA_Clear(f);
    int y = 16;
    auto kopf = [&](const char* t) {
        if (y > 16) y += 3;
        SVA_AddText(f, 10, y, t, kFett, BLACK_CI, 0);
        y += 18;
    };
    auto radio = [&](const char* t, int wert, int* ziel, bool frei) {
        SVA_AddRadio(f, 20, y, t, 4096, frei ? BLACK_CI : Nearest_Color_Index(170, 170, 170), wert, ziel,
                     frei ? &z.schwarz : &z.grau);
        y += 18;
    };
    const bool steht = hoch(a);
    kopf("Fugenausbildung");
    radio("verzahnt", 1, &a.Fuge, true);
    radio("glatt", 2, &a.Fuge, true);
    kopf("Wand- und Fugenbreite");
    SVA_AddCheckBox(f, 20, y, "achsensymmetrisch", 4096, BLACK_CI, &a.Achsensymmetrisch, &z.schwarz);
    y += 18;
    radio("konstant", 1, &a.Wand, true);
    radio("konisch", 2, &a.Wand, steht);
    kopf("Bemessungsmodell");
    radio("Heft 411", 1, &a.Modell, steht);
    if (a.Modell == 1) {
        SVA_AddText(f, 40, y, "Beiwert für Bemessung", 4096, BLACK_CI, 0);
        SVA_AddText(f, 40, y += 18, "der Vertikalbewehrung", 4096, BLACK_CI, 0);
        SVA_AddText(f, 40, y += 18, "f = ", 4096, BLACK_CI, 0);
        SVA_AddFloatField(f, 70, y, &a.Heft411Wert, "%3.1f", 4096, Nearest_Color_Index(64, 128, 192), &z.schwarz);
        y += 18;
    }
    radio("DBV ", 2, &a.Modell, a.Fuge != 2);
    if (a.Modell == 2) {
        SVA_AddText(f, 40, y, "Druckstrebenwinkel", 4096, BLACK_CI, 0);
        SVA_AddText(f, 40, y += 18, "in der Fuge", 4096, BLACK_CI, 0);
        SVA_AddText(f, 40, y += 18, ZAV_THETA " = ", 4096, BLACK_CI, 0);  // theta
        SVA_AddFloatField(f, 70, y, &a.Druckstrebenwinkel, "%2.0f", 4096, Nearest_Color_Index(64, 128, 192),
                          &z.schwarz);
        SVA_SetFieldLabel(f, "Druckstrebenwinkel");
        SVA_AddText(f, 100, y, "°", 4096, BLACK_CI, 0);
        y += 18;
    }
    kopf("Verankerungslängen");
    SVA_AddCheckBox(f, 20, y, "prüfen", 4096, BLACK_CI, &a.Verankerung, &z.schwarz);
    y += 18;
    if (a.Verankerung) {
        SVA_AddText(f, 30, y, "Verbundbedingungen", kFett, BLACK_CI, 0);
        SVA_AddText(f, 30, y += 18, "im Stützenfuß", kFett, BLACK_CI, 0);
        y += 18;
        radio("gut", 1, &a.Verbund, true);
        radio("schlecht", 2, &a.Verbund, true);
        SVA_AddText(f, 30, y, "Verankerung der", kFett, BLACK_CI, 0);
        SVA_AddText(f, 30, y += 18, "Stützenbewehrung", kFett, BLACK_CI, 0);
        y += 18;
        radio("Stabende gerade", 1, &a.Stabende, true);
        radio("Stabende als Haken", 2, &a.Stabende, true);
        radio("Schlaufen", 3, &a.Stabende, true);
        SVA_AddText(f, 40, y, "(mit dbr > 15 ds)", 4098, BLACK_CI, 0);
        y += 18;
    }
    kopf("Durchstanznachweis");
    SVA_AddText(f, 10, y - 3, "im Bauzustand", kFett, BLACK_CI, 0);
    y += 15;
    const bool tiefe = RundeDezimal(inMMalHundertstel(a.Tiefe), 3) > 0;
    SVA_AddCheckBox(f, 20, y, "Nachweis führen", 4096, tiefe ? BLACK_CI : Nearest_Color_Index(170, 170, 170),
                    &a.Bauzustand, tiefe ? &z.schwarz : &z.grau);
    y += 18;
    if (a.Bauzustand && tiefe) {
        SVA_AddText(f, 30, y, "Stützenlast im", 4096, BLACK_CI, 0);
        SVA_AddText(f, 30, y += 18, "Bauzustand", 4096, BLACK_CI, 0);
        SVA_AddText(f, 30, y += 18, "N = ", 4096, BLACK_CI, 0);
        SVA_AddFloatField(f, 60, y, &a.BauzustandLast, "%.2f kN", 4096, Nearest_Color_Index(64, 128, 192), &z.schwarz);
        y += 18;
    }
    SVA_Refresh(f);
}

void KoecherSkizze() {
    Zustand& z = Z();
    KOECHER_ANZEIGE& a = z.a;
    // Materials.
    if (a.WiePlatte) {
        const STB_MATERIAL& m = z.platte.Material;
        PSBetonButtonSetValues(z.beton, Talp().Param.NormBeton, -1, m.Betonguete, &m.BetonAlt, &m.Beton,
                               m.Beton.Dichte);
        PSStahlButtonSetValues(z.stahl, Talp().Param.NormBeton, m.StahlBiegung, &m.StahlBiegungAlt, &m.StahlBiegungNeu);
        PSBetonButtonRefresh(z.beton, 62, 410);
        PSStahlButtonRefresh(z.stahl, 198, 410);
        PSBetonButtonSperren(z.beton);
        PSStahlButtonSperren(z.stahl);
    } else {
        PSBetonButtonRefresh(z.beton, 62, 410);
        PSStahlButtonRefresh(z.stahl, 198, 410);
    }
    // Axisymmetric: no y section.
    if (z.reiter[1]) Change_Activity_PS(z.reiter[1], a.Achsensymmetrisch ? -1 : 1);
    if (a.Achsensymmetrisch && z.seite == 2) {
        z.seite = 1;
        Set_Selected_Register_Member(z.reiter[0]);
    }
    // The page.
    int ox = 0, oy = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&ox, &oy, &x2, &y2);
    pxFgc(GetGSUColor(-1));
    pxRect(ox + 10, oy + 69, ox + z.seiteRechts, oy + 374);
    for (const auto& [code, h] : z.feld)
        if (code < 1000 && code != kWiePlatte) Change_Activity_PS(h, 0);
    auto bild = [&](const char* datei) {
        pxDrawPartialTransparentDIB(datei, 0, 0, 310, 300, ox + 12, oy + 71, ox + 322, oy + 371, 210, -1, 255, 255,
                                    255);
    };
    bild("Untergrund.bmp");
    if (z.seite <= 2) {
        bild(a.Fuge == 1 ? "Koecher_rauh.bmp" : "Koecher_glatt.bmp");
        bild("Koecher_Abmessungen.bmp");
    } else if (z.seite == 3) {
        bild(a.Fuge == 1 ? "Koecher_rauh.bmp" : "Koecher_glatt.bmp");
        bild("Koecher_Stahlabstand.bmp");
        bild("KoecherVertBew2.bmp");
    } else {
        bild("KoecherBewStuetze.bmp");
        text("erforderliche Bewehrung", z.textX, 95, kFett);
        text("vorhandene Bewehrung", z.textX, kVorhandenY, kFett);
    }
    for (const auto& b : z.beschriftungen)
        if (b.seite == z.seite) text(b.text, b.x, b.y);
    const bool steht = hoch(a);
    const bool konisch = a.Wand == 2;
    switch (z.seite) {
    case 1:
        setze(KF_STUETZE_X, -2);
        setze(KF_FUGE_OBEN_X, 1);
        setze(KF_HOEHE_X, 1);
        setze(KF_TIEFE_X, 1);
        setze(KF_FUGE_FUSS_X, 1);
        setze(KF_WAND_OBEN_X, steht ? 1 : -1);
        setze(KF_FUGE_UNTEN_X, konisch ? 1 : -2);
        break;
    case 2:
        setze(KF_STUETZE_Y, -2);
        setze(KF_HOEHE_Y, -2);
        setze(KF_TIEFE_Y, -2);
        setze(KF_FUGE_FUSS_Y, -2);
        setze(KF_FUGE_OBEN_Y, 1);
        setze(KF_WAND_OBEN_Y, steht ? 1 : -1);
        setze(KF_FUGE_UNTEN_Y, konisch ? 1 : -2);
        break;
    case 3:
        setze(KF_RAND_STUETZE, 1);
        setze(KF_RAND_KOECHER, 1);
        setze(KF_SCHENKEL, steht ? 1 : -1);
        break;
    default:
        setze(KF_AS_ERF_12, a.Automatisch ? -1 : 1);
        setze(KF_AS_ERF_34, a.Automatisch ? -1 : 1);
        for (int c : {int{KF_AS_VORH_12}, int{KF_AS_VORH_34}, int{KF_DS_MAX}, kAutomatisch, 403, 404}) setze(c, 1);
        break;
    }
}

void KoecherOptischeKontrolle() {
    Zustand& z = Z();
    std::FILE* l = VorschauOeffnen();
    if (!l) return;
    KoecherWerteUebernehmen();
    VorschauSystemzeichnungVon(l, z.platte, z.stuetze, z.koecher);
    VorschauZeigen(l);
}

}  // namespace

int EditKoecherPropertySheet() {
    Zustand& z = Z();
    if (!z.zentrumGesetzt) {
        z.cx = NPIXEL_X / 2;
        z.cy = NPIXEL_Y / 2;
        z.zentrumGesetzt = true;
    }
    KOECHER_ANZEIGE& a = z.a;
    const Anordnung an = anordnung(zeilen(a));
    z.textX = an.text;
    z.seiteRechts = an.rechts - 2;
    int x1 = z.cx - an.breite / 2, y1 = z.cy - kHoehe / 2, x2 = x1 + an.breite - 1, y2 = y1 + kHoehe - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Köcher", 120, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    // The register with its two-line captions.
    const char* oben[4] = {"X-Z-Schnitt", "Y-Z-Schnitt", "Stahlrand-", "Stützen-"};
    const char* unten[4] = {"", "", "abstände", "bewehrung"};
    for (int i = 0; i < 4; ++i) {
        PXScreenTextCI(x1 + 14 + 79 * i, y1 + (unten[i][0] ? 54 : 60), oben[i], 4098, 1);
        if (unten[i][0]) PXScreenTextCI(x1 + 14 + 79 * i, y1 + 65, unten[i], 4098, 1);
    }
    Add_Register_to_PS(8, 43, an.rechts, 376, 69);
    for (int i = 0; i < 4; ++i) z.reiter[i] = Add_Member_to_Register(8 + 79 * i, 86 + 79 * i, 10001 + i, 1);

    KoecherWerteOeffnen();
    if (a.Achsensymmetrisch && z.seite == 2) z.seite = 1;
    Set_Selected_Register_Member(z.reiter[z.seite - 1]);

    // Parameters and materials.
    // The panel's heading stands clear above its frame.
    const int p = an.panel;
    Draw_Funny_Text_to_PS("Bemessungsparameter", p, 73 - 4 - PS_Inquire_Font_Metric(kFett).height, kFett);
    const int klick = Add_Escape_Area_to_PS(p, 73, p + kPanelBreite, 428, 1, kParameter);
    (void)klick;
    z.parameter = SVA_Create(p, 73, p + kPanelBreite, 428, 0, 1);
    // The steel choice stands far enough left that its more-button stays inside the box; its
    // title follows the box title where that is wider than the concrete column.
    constexpr int kStahlX = 190;
    Draw_Prop_Sheet_Box(15, 386, 334, 518);
    const char* box = "Materialgüten für Stütze";
    Draw_Funny_Text_to_PS(box, 20, 390, kFett);
    Draw_Funny_Text_to_PS("Beton", 20, 412);
    Draw_Funny_Text_to_PS("Stahl", std::max(kStahlX, 20 + Env_TextWidthFont(box, kFett) + 8), 391);
    PSBetonButtonRealloc(1);
    PSStahlButtonRealloc(1);
    const STB_MATERIAL& m = z.stuetze.StuetzeMaterial;
    const int norm = Talp().Param.NormBeton;
    z.beton = PSBetonButtonAdd(62, 0, 410, 0, norm, -1, m.Betonguete, &m.BetonAlt, &m.Beton, m.Beton.Dichte);
    z.stahl = PSStahlButtonAdd(kStahlX, 0, 410, 0, norm, m.StahlBiegung, &m.StahlBiegungAlt, &m.StahlBiegungNeu);
    z.feld[kWiePlatte] = Add_Logical_Button_to_PS(20, 475, 1, kWiePlatte, &a.WiePlatte, CHECKBOX_LAYOUT);
    // In two lines beside the check box, clear of the steel list.
    Draw_Funny_Text_to_PS("entsprechend", 38, 467);
    Draw_Funny_Text_to_PS("der Platte", 38, 482);

    felder(an);
    const int ab = Add_Single_Button_to_PS(p, 490, 1, kAbbrechen, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(ab, "abbrechen");
    const int hilfe = Add_Help_to_PS(p + 31, 490, "Koecher");
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    PSButtonOptischeKontrolle(p + 94, 490, kVorschau);
    const int ok = Add_Single_Button_to_PS(p + 158, 490, 1, kBestaetigen, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    Move_Mouse_Cursor_to_Button_of_PS(ab);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();

    int ergebnis = -1;
    while (ergebnis < 0) {
        KoecherZwaenge();
        parameterListe();
        // The check colours the values the limits between the choices have just set (the lower
        // joints of a constant wall, the y section of an axisymmetric pocket), which a confirmation
        // takes over; it runs before the page shows its fields: fields of other tabs lie on them.
        KoecherEingabePruefen(0);
        KoecherSkizze();
        const int code = Edit_Prop_Sheet();
        switch (code) {
        case kAbbrechen:
            ergebnis = 0;
            break;
        case kBestaetigen:
            if (KoecherEingabePruefen(1) == 0) {
                KoecherWerteUebernehmen();
                TALP_DATEN& d = Talp();
                CopyPLATTE(&d.Platte, &z.platte);
                CopyKOECHER(&d.Koecher, &z.koecher);
                CopySTUETZE(&d.Stuetze, &z.stuetze);
                STB_MATERIAL& sm = d.Stuetze.StuetzeMaterial;
                PSBetonButtonGetValues(z.beton, &sm.Betonguete, &sm.BetonAlt, &sm.Beton);
                PSStahlButtonGetValues(z.stahl, &sm.StahlBiegung, &sm.StahlBiegungAlt, &sm.StahlBiegungNeu);
                sm.StahlSchub = sm.StahlBiegung;
                sm.StahlSchubAlt = sm.StahlBiegungAlt;
                sm.StahlSchubNeu = sm.StahlBiegungNeu;
                TalpProgramm().Veraltet = 1;
                ergebnis = 1;
            }
            break;
        case kVorschau:
            KoecherOptischeKontrolle();
            break;
        case kParameter:
            SVA_Event(z.parameter);
            break;
        case 403:
        case 404: {
            const double as = BewFlaecheStabstahlDialog();
            if (as > 0) (code == 403 ? a.AsVorh12 : a.AsVorh34) = inCm2(as);
            break;
        }
        case 10001:
        case 10002:
        case 10003:
        case 10004:
            if (!(code == 10002 && a.Achsensymmetrisch)) {
                z.seite = code - 10000;
                Set_Selected_Register_Member(z.reiter[z.seite - 1]);
            }
            break;
        default:
            PSBetonButtonCallback(z.beton, code);
            PSStahlButtonCallback(z.stahl, code);
            break;
        }
    }
    z.cx += dx;
    z.cy += dy;
    SVA_Delete(z.parameter);
    z.parameter = -1;
    PSBetonButtonFree();
    PSStahlButtonFree();
    z.feld.clear();
    z.beschriftungen.clear();
    Undefine_Prop_Sheet();
    return ergebnis;
}

void ResetKoecherSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/koecherblatt", ResetKoecherSheet)
