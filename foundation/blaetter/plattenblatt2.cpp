// The second sheet "Fundamentplatte" with its pages of dimensions, bending design, punching and
// shear design, the checks of the dimensions and the restore on cancel.
#include "foundation/blaetter/plattenblatt2.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "dialog/ilistwahl.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/vorschau.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "material/lagermatten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"
#include "werkstoffe/betonklasse.h"

namespace {

constexpr int kFett = 4096 | 0x10000;
constexpr double kDichteMin = 500.0;  // the density field of lightweight concrete, kg/m³
constexpr double kDichteMax = 2200.0;

struct ListeLoeschen {
    void operator()(VA_StrLstMaterial* l) const { VA_StrLstMaterial_Destroy(l); }
};
using Liste = std::unique_ptr<VA_StrLstMaterial, ListeLoeschen>;

struct Zustand {
    bool bereit = false;
    VA_SheetDescriptor sheet;
    VA_RegisterPage seiten[5];
    PLATTE platte;  // the records at opening, for a cancel
    STUETZE stuetze;
    Liste betone, staehle;
    int beton = 0, stahl = 0;
    // The list entries of the grades at opening; -1 when the list does not hold the grade (one of
    // the other design code), which then stays unless the user chooses another.
    int betonAnfang = -1, stahlAnfang = -1;
    bool matteBereit = false;
    LAGERMATTE matte;
    // Request cells of the page buttons: a click sets them, the next filling of the page acts.
    int zentrieren = 0, vorschau = 0, matteWaehlen = 0;
    int aktiv = 1;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

PLATTE& platte() { return Talp().Platte; }
STUETZE& stuetze() { return Talp().Stuetze; }
bool streifen() { return Talp().Param.Fundamenttyp == 1; }
bool neueNorm() { return Talp().Param.NormBeton == 1; }

// The standard design sections: 4 at the column faces, 2 at its centroid.
int standardAnzahl(const PLATTE& p) { return p.SchnittLage ? 4 : 2; }

// A value of the records in the units of the records, whatever the open sheet holds it in.
double gespeichert(const double& v) { return v / VA_ScaleFactor(&v); }

void ueberschrift(int x, int y, const char* text) {
    const int font = VA_GetFont();
    VA_SetFont(kFett);
    VA_Text(x, y, text, &Z().aktiv);
    VA_SetFont(font);
}

// A length field (shown in cm) with its hover text.
void laenge(int x, int y, double* wert, int w, const char* hinweis) {
    VA_FloatField(x, y, wert, kCmJeM, w, 1, &Z().aktiv);
    VA_HoverText(hinweis, 0, 0);
}

// The values of the plate checks (in cm) from records in m.  The wall-end distance and the
// wall-gap length of a strip footing stand where the plate sheet keeps them.
PLATTEN_ANZEIGE pruefwerte(const PLATTE& p, const STUETZE& s) {
    PLATTEN_ANZEIGE a;
    const bool str = streifen();
    a.Querschnitt = s.Querschnitt ? 2 : 1;
    a.StuetzeBx = inCm(str && p.Streifenart == 2 ? s.Wandabstand : s.StuetzeBx);
    a.StuetzeBy = inCm(s.StuetzeBy);
    a.StuetzeX = inCm(str && p.Streifenart == 1 ? s.Wandabstand : s.StuetzeX);
    a.StuetzeY = inCm(s.StuetzeY);
    a.PlatteBx = inCm(p.PlatteBx);
    a.PlatteBy = inCm(p.PlatteBy);
    a.PlatteH = inCm(p.PlatteH);
    a.RandXOben = inCm(p.RandXOben);
    a.RandYOben = inCm(p.RandYOben);
    a.RandXUnten = inCm(p.RandXUnten);
    a.RandYUnten = inCm(p.RandYUnten);
    return a;
}

// Shows each failure as an error message; true when there was one.
bool melden(const std::vector<PLATTEN_FEHLER>& fehler) {
    for (const PLATTEN_FEHLER& f : fehler) MsgFehlerM(0, "%s", f.Text.c_str());
    return !fehler.empty();
}

std::vector<PLATTEN_FEHLER> abmessungsFehler(const PLATTE& p, const STUETZE& s) {
    return PlattenwerteFehlerVon(pruefwerte(p, s), true, false);
}

std::vector<PLATTEN_FEHLER> randFehler(const PLATTE& p, const STUETZE& s) {
    std::vector<PLATTEN_FEHLER> f;
    if (!p.InnereTragfaehigkeit) return f;
    for (const PLATTEN_FEHLER& e : PlattenwerteFehlerVon(pruefwerte(p, s), true, true))
        if (e.Feld >= 201) f.push_back(e);
    return f;
}

// What follows from the dimensions (records in m): a circular column of a single footing has its
// diameter in both dimensions, and a plate whose size changed gets the outline of its size (a
// circular plate its circle scaled to the new diameter).
void abmessungenAbschliessen(PLATTE& p, STUETZE& s, const PLATTE& vorher) {
    if (!streifen() && s.Querschnitt == 1) s.StuetzeBy = s.StuetzeBx;
    // (The sizes come back from the cm shown, so they are compared to a micrometre.)
    if (std::fabs(p.PlatteBx - vorher.PlatteBx) > 1e-6 || std::fabs(p.PlatteBy - vorher.PlatteBy) > 1e-6)
        PlattenUmrissNachMassen(&p, vorher);
}

// The section rows of a table, in table order.
std::vector<PLATTE2_SCHNITT> zeilen(int table) {
    std::vector<PLATTE2_SCHNITT> v;
    for (auto* r = static_cast<PLATTE2_SCHNITT*>(Tab_FirstRow(table)); r;
         r = static_cast<PLATTE2_SCHNITT*>(Tab_NextRow(table)))
        v.push_back(*r);
    return v;
}

// The page draws its table itself, so that the rows are there when the filling ends.
void tabelleVorbereiten(int seite, int table) {
    VA_SetPageTableFlag(seite, 0);
    Tab_SetOption(table, 1, 0, -2);
    Tab_SetOption(table, 2, 19, -2);
    Tab_SetOption(table, 3, 3, -2);
    Tab_SetOption(table, 4, -8, 12);
    const PLATTE2_SCHNITT vorlage{0, 1, 0.0};
    Tab_SetNewRow(table, &vorlage);
}

void tabelleZeigen(int area, int table) {
    Tab_Fill(table);
    SVA_Refresh(area);
}

void zeileAnhaengen(int table, int nr, int art, double x, double y) {
    if (art != 1 && art != 2) return;
    const PLATTE2_SCHNITT r{nr, art, art == 1 ? y : x};
    Tab_AppendRow(table, &r);
}

// The page: the foundation picture of the plate sheet (512 x 365) at its left, the dimension fields
// beside the picture's dimension labels, the column shape, the concrete grade and the centring in
// a column of their own at its right.  The sheet is 740 pixels wide, not 560: the shipped pictures
// are the plate sheet's, whose labels stand elsewhere than a picture of 500 x 380 at (100, 20)
// would put them, and the column right of a whole picture does not fit into 560.
constexpr int kSeiteBreite = 740, kSeiteHoehe = 440;
constexpr int kBildX = 40, kBildY = 50;
constexpr int kRechts = 530;  // the column right of the picture

void bild(int area, const char* datei) {
    SVA_AddPicture(area, datei, kBildX, kBildY, kBildX + 512, kBildY + 365, WHITE_CI);
}

void bilder(int area) {
    const PLATTE& p = platte();
    if (streifen()) {
        bild(area, PlatteStreifenBild(p.Streifenart));
        bild(area, PlatteStreifenMasse(p.Streifenart));
        return;
    }
    bild(area, "PlatteRechteck.bmp");
    bild(area, "PlatteRechteckAbmessungen.bmp");
    bild(area, "PositionStuetze.bmp");
    if (stuetze().Querschnitt == 1) {
        bild(area, "StuetzeKreis.bmp");
        bild(area, "StuetzeKreisAbmessungen.bmp");
        return;
    }
    const bool koecher = Talp().Param.Stuetzenanschluss == 1 && RundeDezimal(Talp().Koecher.KoecherHoehe - 0.1, 3) > 0;
    bild(area, koecher ? "StuetzeKoecher.bmp" : "StuetzeRechteck.bmp");
    bild(area, "StuetzeRechteckAbmessungen.bmp");
}

void tabellenZeile(int mode, int area, int x, int y, void* record) { Platte2Schnitt_Row(mode, area, x, y, record); }
void schubZeile(int mode, int area, int x, int y, void* record) { Platte2Schub_Row(mode, area, x, y, record); }

}  // namespace

// ---- page 1 "Abmessungen" ----------------------------------------------------------------------

void Platte2Abmessungen_Init(int) {
    Zustand& z = Z();
    const STB_MATERIAL& m = platte().Material;
    z.betone.reset(VA_StrLstMaterial_Create_Beton(Talp().Param.NormBeton, 15));
    const int maske = !neueNorm() ? kMatAltBeton : m.Beton.Leichtbeton ? kMatLeichtbeton : 0;
    z.betonAnfang = VA_StrLstMaterial_Find(z.betone.get(), m.Betonguete, maske);
    z.beton = std::max(0, z.betonAnfang);
}

void Platte2Abmessungen_Fill(int area, int) {
    Zustand& z = Z();
    PLATTE& p = platte();
    STUETZE& s = stuetze();
    const bool str = streifen();
    VA_SetArea(area);
    VA_SetFont(4096);
    VA_SetColor(BLACK_CI);

    // 1. The requests of the page's buttons (the values in the units they are held in).
    if (z.zentrieren) {
        z.zentrieren = 0;
        if (!str) s.StuetzeX = gespeichert(p.PlatteBx) / 2.0 * VA_ScaleFactor(&s.StuetzeX);
        s.StuetzeY = gespeichert(p.PlatteBy) / 2.0 * VA_ScaleFactor(&s.StuetzeY);
    }
    if (z.vorschau) {
        z.vorschau = 0;
        Platte2Preview();
    }

    // 2. Pictures.
    bilder(area);

    // 3. Dimension fields.  The wall-end distance and the wall-gap length of a strip footing are
    // the column record's Wandabstand, which the calculation reads.
    if (str) {
        if (p.Streifenart == 1) {
            laenge(126, 135, &s.StuetzeBy, 5, "Dicke der Wand");               // "d"
            laenge(48, 199, &s.Wandabstand, 6, "Randabstand des\nWandendes");  // "aR"
        } else {
            laenge(81, 150, &s.StuetzeBy, 5, "Dicke der Wand");  // "d"
        }
        laenge(18, 255, &s.StuetzeY, 6, "Position der Wand\nauf der Platte");                // "yW"
        if (p.Streifenart == 2) laenge(386, 340, &s.Wandabstand, 5, "Länge der Wandlücke");  // "lL"
        laenge(46, 380, &p.PlatteBy, 6, "Fundamentbreite");                                  // "b"
        laenge(221, 395, &p.PlatteH, 5, "Höhe der\nFundamentplatte");                        // "h"
    } else {
        laenge(127, 119, &s.StuetzeBx, 5, "Abmessungen der Stütze\nin x-Richtung");  // "bx" or the diameter
        if (s.Querschnitt != 1) laenge(301, 120, &s.StuetzeBy, 5, "Abmessungen der Stütze\nin y-Richtung");  // "by"
        laenge(78, 199, &s.StuetzeX, 6, "Position der Stütze\nin x-Richtung");                               // "xSt"
        laenge(369, 233, &p.PlatteBy, 6, "Abmessungen der Platte\nin y-Richtung");                           // "b"
        laenge(403, 322, &p.PlatteH, 5, "Höhe der Fundamentplatte");                                         // "h"
        laenge(48, 347, &s.StuetzeY, 6, "Position der Stütze\nin y-Richtung");                               // "ySt"
        laenge(308, 399, &p.PlatteBx, 6, "Abmessungen der Platte\nin x-Richtung");                           // "a"
    }

    // 4. Column shape.
    ueberschrift(kRechts, 30, "Stützenquerschnitt");
    VA_RadioButton(kRechts, 48, "Rechteck", 0, &s.Querschnitt, &z.aktiv);
    VA_RadioButton(kRechts, 66, "Kreis", 1, &s.Querschnitt, &z.aktiv);

    // 5. Concrete grade; a lightweight concrete with its density.
    ueberschrift(kRechts, 100, "Betongüte");
    VA_StrLstMaterialChoice(kRechts, 121, z.betone.get(), &z.beton, &z.aktiv);
    int wert = -1, flags = 0;
    VA_StrLstMaterial_Get(z.betone.get(), z.beton, &wert, &flags);
    if (flags & kMatLeichtbeton) {
        double& rho = p.Material.Beton.Dichte;
        rho = std::clamp(rho, kDichteMin, kDichteMax);
        int x = kRechts + VA_TextIndex(kRechts, 142, zavsymbol::kRho, "c", &z.aktiv) + 3;
        x += VA_Text(x, 142, "=", &z.aktiv) + 3;
        // Six characters, not four: the field shows its largest value "2200.0" whole.
        x += VA_FloatRange(x, 142, &rho, 6, 1, kDichteMin, kDichteMax, &z.aktiv) + 3;
        VA_Text(x, 142, "kg/m" ZAV_HOCH_DREI, &z.aktiv);
    }

    // 6. Centring.
    VA_TextButton(area, kRechts, 165, 150, 0, 0, "Stütze zentrieren", 1, &z.zentrieren, 1);
    VA_HoverText(str ? "Wand zentrieren" : "Stütze in Plattenmitte anordnen", 0, 0);

    // 7. Preview.
    VA_TextSmall(10, 15, "optische", &z.aktiv);
    VA_TextSmall(10, 25, "Kontrolle", &z.aktiv);
    VA_PictureButton(area, 60, 0, 30, 35, 0, 0, "preview.bmp", "preview.bmp", "preview_over.bmp", "preview_over.bmp",
                     WHITE_CI, 1, &z.vorschau, 1);
    VA_HoverText("Systemvorschau", 0, 0);

    SVA_Refresh(area);
    EingabeBeobachten(area, 1);
}

int Platte2Abmessungen_Check(int) {
    Zustand& z = Z();
    PLATTE& p = platte();
    STUETZE& s = stuetze();
    // Dimensions that cannot be calculated keep the sheet open.
    if (melden(abmessungsFehler(p, s))) return 1;
    abmessungenAbschliessen(p, s, z.platte);

    STB_MATERIAL& m = p.Material;
    int wert = -1, flags = 0;
    VA_StrLstMaterial_Get(z.betone.get(), z.beton, &wert, &flags);
    if (wert < 0 || (z.betonAnfang < 0 && z.beton == 0)) return 0;
    m.Betonguete = wert;
    if (neueNorm()) {
        m.Beton.Leichtbeton = (flags & kMatLeichtbeton) ? 1 : 0;
        if (wert <= 4) {
            InitBetonklasseAlt(&m.Beton, wert);
        } else if (wert <= 19) {
            const double rho = m.Beton.Leichtbeton ? std::clamp(m.Beton.Dichte, kDichteMin, kDichteMax) : 2200.0;
            InitBetonklasse(&m.Beton, wert - 5, m.Beton.Leichtbeton, rho);
        }
    } else {
        InitBetonDIN1045(&m.BetonAlt, wert);
    }
    return 0;
}

// ---- page 2 "Biegebemesung" --------------------------------------------------------------------

void Platte2Biegung_Init(int table) {
    Zustand& z = Z();
    const PLATTE& p = platte();
    tabelleVorbereiten(1, table);
    for (std::size_t i = static_cast<std::size_t>(standardAnzahl(p)); i < p.Schnitte.size(); ++i)
        zeileAnhaengen(table, static_cast<int>(i), p.Schnitte[i].Art, p.Schnitte[i].x, p.Schnitte[i].y);
    z.staehle.reset(VA_StrLstMaterial_Create_Stahl(Talp().Param.NormBeton));
    z.stahlAnfang = VA_StrLstMaterial_Find(z.staehle.get(), p.Material.StahlBiegung, 0);
    z.stahl = std::max(0, z.stahlAnfang);
}

void Platte2Biegung_Fill(int area, int table) {
    Zustand& z = Z();
    PLATTE& p = platte();
    const bool str = streifen();
    VA_SetArea(area);
    VA_SetFont(4096);
    VA_SetColor(BLACK_CI);

    // 1. Row numbers.
    int n = 0;
    for (auto* r = static_cast<PLATTE2_SCHNITT*>(Tab_FirstRow(table)); r;
         r = static_cast<PLATTE2_SCHNITT*>(Tab_NextRow(table)))
        r->Nr = n++;

    // 2. The mat choice: the basic reinforcement of the chosen mat.
    if (!z.matteBereit) {
        int anzahl = 0;
        if (const LAGERMATTE* m = Lagermatten(0, &anzahl); m && anzahl > 0) z.matte = m[0];
        z.matteBereit = true;
    }
    if (z.matteWaehlen) {
        z.matteWaehlen = 0;
        if (PSLagermattenAuswahl(&z.matte)) {
            const double a = z.matte.as_l, b = z.matte.as_q;
            const bool laengsInX = !str && (RundeDezimal(std::fabs(a - b), 6) == 0.0 || AskMattenRichtung() == 1);
            p.GrundbewehrungX = (laengsInX ? a : b) * VA_ScaleFactor(&p.GrundbewehrungX);
            p.GrundbewehrungY = (laengsInX ? b : a) * VA_ScaleFactor(&p.GrundbewehrungY);
        }
    }

    // 3. Steel edge distances.
    ueberschrift(20, 30, "Stahlrandabstände");
    SVA_AddPicture(area, "RandabstandRechteck.bmp", 50, 33, 381, 307, WHITE_CI);
    auto rand = [&](int x, int y, double* wert, const char* hinweis) {
        VA_FloatField(x, y, wert, kCmJeM, 4, 1, &z.aktiv);
        VA_HoverText(hinweis, 0, 0);
    };
    // The y fields above and below the picture's section, beside its marks of the top and bottom
    // edge distance.
    rand(240, 85, &p.RandYOben, "y-Richtung (oben)");
    rand(8, 74, &p.RandXOben, "x-Richtung (oben)");
    rand(240, 252, &p.RandYUnten, "y-Richtung (unten)");
    rand(8, 154, &p.RandXUnten, "x-Richtung (unten)");

    // 4. Steel grade.
    ueberschrift(20, 250, "Stahlgüte");
    VA_StrLstMaterialChoice(20, 271, z.staehle.get(), &z.stahl, &z.aktiv);

    // 5. Basic reinforcement.
    ueberschrift(350, 300, "Grundbewehrung");
    auto grund = [&](int y, const char* index, double* wert) {
        int x = 350 + VA_TextIndex(350, y, "a", index, &z.aktiv) + 3;
        x += VA_Text(x, y, "=", &z.aktiv) + 3;
        x += VA_FloatField(x, y, wert, kCm2JeM2, 5, 2, &z.aktiv) + 3;
        VA_Text(x, y, "cm²/m", &z.aktiv);
    };
    grund(321, "su0,x", &p.GrundbewehrungX);
    grund(342, "su0,y", &p.GrundbewehrungY);
    VA_TextButton(area, 350, 352, 130, 0, 0, "Matte wählen", 1, &z.matteWaehlen, 1);

    // 6. Design parameters.
    const int hinten = VA_GetBackColor();
    VA_SetBackColor(Nearest_Color_Index(203, 248, 235));
    VA_TextFramedShadow(350, 20, "Bemessungsparameter", &z.aktiv);
    VA_SetBackColor(hinten);
    int y = 41;
    if (neueNorm()) {
        VA_Text(350, 41, "Mindestbewehrung zur", &z.aktiv);
        VA_Text(350, 59, "Sicherstellung eines", &z.aktiv);
        VA_Text(350, 77, "duktilen Bauteilverhaltens", &z.aktiv);
        VA_CheckBox(350, 95, "berücksichtigen", &p.Mindestbewehrung, &z.aktiv);
        y = 119;
    }
    if (!str) {
        VA_Text(350, y, "Verteilung der Bewehrung", &z.aktiv);
        VA_RadioButton(350, y + 18, "gleichmäßig", 0, &p.Verteilung, &z.aktiv);
        VA_RadioButton(350, y + 36, "nach Heft 240", 1, &p.Verteilung, &z.aktiv);
        y += 60;
    }
    VA_Text(350, y, "Abhebende Plattenbereiche", &z.aktiv);
    VA_CheckBox(350, y + 18, "bemessen", &p.AbhebendeBereiche, &z.aktiv);

    // 7. Position of the standard design sections.
    ueberschrift(20, 300, "Bemessungsschnitte");
    VA_RadioButton(20, 321, str ? "Wandschwerpunkt" : "Stützenschwerpunkt", 0, &p.SchnittLage, &z.aktiv);
    VA_RadioButton(20, 342, str ? "Wandanschnitt" : "Stützen-/Köcherrand", 1, &p.SchnittLage, &z.aktiv);

    tabelleZeigen(area, table);
    EingabeBeobachten(area, 2);
}

int Platte2Biegung_Check(int table) {
    Zustand& z = Z();
    PLATTE& p = platte();
    const STUETZE& s = stuetze();
    if (melden(randFehler(p, s))) return 1;

    STB_MATERIAL& m = p.Material;
    int wert = -1;
    VA_StrLstMaterial_Get(z.staehle.get(), z.stahl, &wert, nullptr);
    if (wert >= 0 && !(z.stahlAnfang < 0 && z.stahl == 0)) {
        m.StahlBiegung = wert;
        if (neueNorm()) {
            if (wert <= 2)
                InitStahlklasseAlt(&m.StahlBiegungNeu, wert);
            else if (wert <= 4)
                InitStahlklasse(&m.StahlBiegungNeu, wert - 3);
        } else {
            InitStahlDIN1045(&m.StahlBiegungAlt, wert);
        }
    }

    std::vector<BIEGESCHNITT> schnitte = PlattenStandardschnitte(s, p.SchnittLage);
    for (const PLATTE2_SCHNITT& r : zeilen(table))
        schnitte.push_back(r.Art == 2 ? Biegeschnitt(r.Lage, s.StuetzeY, s.StuetzeBx, std::numbers::pi / 2, 2)
                                      : Biegeschnitt(s.StuetzeX, r.Lage, s.StuetzeBy, 0.0, 1));
    p.Schnitte = std::move(schnitte);
    return 0;
}

// ---- page 3 "Durchstanzen" ---------------------------------------------------------------------

void Platte2Durchstanzen_Init(int) {}

void Platte2Durchstanzen_Fill(int area, int) {
    VA_SetArea(area);
    SVA_Refresh(area);
    EingabeBeobachten(area, 3);
}

int Platte2Durchstanzen_Check(int) { return 0; }

// ---- page 4 "Schubbemessung" -------------------------------------------------------------------

void Platte2Schub_Init(int table) {
    const PLATTE& p = platte();
    tabelleVorbereiten(3, table);
    for (std::size_t i = 0; i < p.Schubschnitte.size(); ++i)
        zeileAnhaengen(table, static_cast<int>(i), p.Schubschnitte[i].Art, p.Schubschnitte[i].x, p.Schubschnitte[i].y);
}

void Platte2Schub_Fill(int area, int table) {
    VA_SetArea(area);
    tabelleZeigen(area, table);
    EingabeBeobachten(area, 4);
}

int Platte2Schub_Check(int table) {
    PLATTE& p = platte();
    const STUETZE& s = stuetze();
    std::vector<SCHUBSCHNITTLAGE> schnitte;
    for (const PLATTE2_SCHNITT& r : zeilen(table)) {
        SCHUBSCHNITTLAGE n;
        if (r.Art == 2) {
            n.x = r.Lage;
            n.y = s.StuetzeY;
            n.Winkel = std::numbers::pi / 2;
            n.Art = 2;
        } else {
            n.x = s.StuetzeX;
            n.y = r.Lage;
            n.Winkel = 0.0;
            n.Art = 1;
        }
        schnitte.push_back(n);
    }
    p.Schubschnitte = std::move(schnitte);
    return 0;
}

// ---- rows, preview, the sheet ------------------------------------------------------------------

int Platte2Schnitt_Row(int, int, int x, int y, void* record) {
    auto* r = static_cast<PLATTE2_SCHNITT*>(record);
    int* aktiv = &Z().aktiv;
    const int yy = y + 10;
    int xx = x + 42;
    xx += VA_RadioButton(xx, yy, "x-", 1, &r->Art, aktiv) + 4;
    xx += VA_RadioButton(xx, yy, "y-", 2, &r->Art, aktiv) + 2;
    xx += VA_Text(xx, yy, "Schnitt", aktiv) + 10;
    xx += VA_Text(xx, yy, r->Art == 2 ? "bei  x =" : "bei  y =", aktiv) + 3;
    xx += VA_FloatFieldPlain(xx, yy, &r->Lage, 5, 2, aktiv) + 3;
    VA_Text(xx, yy, "m", aktiv);
    return 1;
}

int Platte2Schub_Row(int mode, int area, int x, int y, void* record) {
    return Platte2Schnitt_Row(mode, area, x, y, record);
}

void Platte2Preview() {
    // The drawing takes records in m: copies of the records with every value the open sheet holds
    // in another unit taken back into m (the values of pages not yet shown are still in m).
    PLATTE p = platte();
    STUETZE s = stuetze();
    const PLATTE& pg = platte();
    const STUETZE& sg = stuetze();
    for (auto [kopie, wert] : {std::pair{&p.PlatteH, &pg.PlatteH},
                               {&p.PlatteBx, &pg.PlatteBx},
                               {&p.PlatteBy, &pg.PlatteBy},
                               {&p.RandXOben, &pg.RandXOben},
                               {&p.RandYOben, &pg.RandYOben},
                               {&p.RandXUnten, &pg.RandXUnten},
                               {&p.RandYUnten, &pg.RandYUnten},
                               {&p.GrundbewehrungX, &pg.GrundbewehrungX},
                               {&p.GrundbewehrungY, &pg.GrundbewehrungY},
                               {&s.StuetzeBx, &sg.StuetzeBx},
                               {&s.StuetzeBy, &sg.StuetzeBy},
                               {&s.StuetzeX, &sg.StuetzeX},
                               {&s.StuetzeY, &sg.StuetzeY},
                               {&s.Wandabstand, &sg.Wandabstand}})
        *kopie = gespeichert(*wert);
    // A system that cannot be calculated is not drawn.
    if (melden(abmessungsFehler(p, s))) return;
    abmessungenAbschliessen(p, s, Z().platte);
    std::FILE* l = VorschauOeffnen();
    if (!l) return;
    VorschauSystemzeichnungVon(l, p, s, Talp().Koecher);
    VorschauZeigen(l);
}

int EditPlattePropertySheet2() {
    Zustand& z = Z();
    if (!z.bereit) {
        VA_InitSheetDescriptor(&z.sheet);
        VA_InitRegisterPages(5, z.seiten);
        z.bereit = true;
    }
    VA_SheetDescriptor& d = z.sheet;
    d.height = kSeiteHoehe;
    d.width = kSeiteBreite;
    d.title = "Fundamentplatte";
    d.helpKey = "Fundamentplatte";
    d.event = nullptr;
    CopyPLATTE(&z.platte, &platte());
    CopySTUETZE_Platte2(&z.stuetze, &stuetze());
    z.zentrieren = z.vorschau = z.matteWaehlen = 0;

    struct Seite {
        const char* titel;
        VA_InitFct init;
        VA_FillFct fill;
        VA_CheckFct check;
        VA_RowDrawFct zeile;
        int tabelleY;
    };
    const Seite seiten[4] = {
        {"Abmessungen", Platte2Abmessungen_Init, Platte2Abmessungen_Fill, Platte2Abmessungen_Check, nullptr, 0},
        {"Biegebemessung", Platte2Biegung_Init, Platte2Biegung_Fill, Platte2Biegung_Check, tabellenZeile, 350},
        {"Durchstanzen", Platte2Durchstanzen_Init, Platte2Durchstanzen_Fill, Platte2Durchstanzen_Check, nullptr, 0},
        {"Schubbemessung", Platte2Schub_Init, Platte2Schub_Fill, Platte2Schub_Check, schubZeile, 50},
    };
    for (int i = 0; i < 4; ++i) {
        VA_RegisterPage& s = z.seiten[i];
        s.caption2 = seiten[i].titel;
        s.init = seiten[i].init;
        s.fill = seiten[i].fill;
        s.check = seiten[i].check;
        s.rowDraw = seiten[i].zeile;
        // The design sections below the other values of their page can outgrow it.
        s.hSlider = 0;
        s.vSlider = i == 1 ? 1 : 0;
        if (seiten[i].zeile) {
            s.tableRecordSize = static_cast<int>(sizeof(PLATTE2_SCHNITT));
            s.tableY = seiten[i].tabelleY;
            s.tableX = 20;
            s.tableWidth = 320;  // the whole row
        }
    }
    if (d.startPage >= 4) d.startPage = -1;

    const int ergebnis = VA_EditPropertySheetRegister2(&d, 4, z.seiten);
    // The lists serve the page fillings until the sheet is gone, also after a refused confirmation.
    z.betone.reset();
    z.staehle.reset();
    if (ergebnis == 0) {
        CopyPLATTE(&platte(), &z.platte);
        CopySTUETZE_Platte2(&stuetze(), &z.stuetze);
    }
    return ergebnis;
}

void ResetPlatteSheet2() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/plattenblatt2", ResetPlatteSheet2)
