// The anchor page: grade, size, shaft, arrangement (a regular grid or free coordinates in a table
// sheet of their own), the anchor spring and length, and the check of the anchor positions.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/ilistwahl.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "steel/stahlguete.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"

namespace {

// What the anchors of a column base can be: the strengths of anchor steels in N/mm², the edge
// distances and positions on a base plate (of at most 3000 mm a side) and the anchor's length in
// mm, its spring in kN/cm.
constexpr double kFestigkeitMin = 100.0, kFestigkeitMax = 1500.0, kRandMax = 1500.0, kLageMax = 1500.0,
                 kLaengeMax = 5000.0, kFederMax = 1e6;

// Grade code of the first list entry. Entry i stands for code 22 + i, so entry 1 is code 23 and
// code 24 is entry 2.
constexpr int kErsteAnkerGuete = 22;
constexpr int kFreieAnkerGuete = 9999;
constexpr int kAnkerGueteBreite = 25;
constexpr int kAnkerGroesseBreite = 5;
// Equal to the plate's anchor limit, so a full coordinates table still fits into f.Anker.
constexpr int kMaxZeilen = FUSSPLATTE_MAX_ANKER;

// Record of the coordinates table. The table is told only its size and hands rows back as untyped
// pointers, so filling, drawing and checking must all use this same type.
struct KoordinatenZeile {
    double x = 0.0, y = 0.0;  // mm
};

// State of the page between redraws. w holds the selections in page units until
// Anker_Seite_Pruefen writes them to the anchor rows; kopie is the plate as it stood before the
// coordinates sheet opened.
struct Zustand {
    AnkerSeite w;
    std::string gueten;    // kAnkerGueten + 1 entries of kAnkerGueteBreite characters
    std::string groessen;  // ANKER_GROESSEN_ANZAHL entries of kAnkerGroesseBreite characters
    STAHL_FUSSPLATTE kopie;
    int aktiv = 1;
    int grau = 0;
    int nurLesen = -1;
};
// Built on the first call. ResetAnkerSeite assigns into the object instead of replacing it, so the
// addresses of its number fields handed to the controls stay the same.
Zustand& Z() {
    static Zustand z;
    return z;
}

// Cuts or pads the text to breite - 1 characters and adds a closing zero, so the result has
// exactly breite characters: "M22" at width 5 becomes M22 and two zeros. A null text gives a slot
// of zeros. breite must be at least 1.
std::string eintrag(const char* text, int breite) {
    std::string s(text ? text : "");
    s.resize(static_cast<size_t>(breite - 1), '\0');  // a slot of the list, its text ending early
    s.push_back('\0');
    return s;
}

void listenBauen() {
    Zustand& z = Z();
    // Cleared first because each Anker_Init runs this again; otherwise the slots would pile up
    // behind the old ones.
    z.gueten.clear();
    // The slots are appended as std::string, which keeps the zeros inside them. Appending a plain
    // C string would drop the padding and shift the entries that follow.
    for (int i = 0; i < kAnkerGueten; ++i)
        z.gueten += eintrag(Get_StahlGuete_Name(kErsteAnkerGuete + i), kAnkerGueteBreite);
    // The free entry has to stay last: guetenCode turns its index kAnkerGueten into
    // kFreieAnkerGuete, and Anker_Seite announces kAnkerGueten + 1 entries.
    z.gueten += eintrag("Frei", kAnkerGueteBreite);
    z.groessen.clear();
    // Keeps the order of AnkerGroessen, because the selected list position is used directly as an
    // index into that array.
    for (const ANKER_GROESSE& g : AnkerGroessen) z.groessen += eintrag(g.name, kAnkerGroesseBreite);
}

int guetenCode(int index) { return index >= kAnkerGueten ? kFreieAnkerGuete : kErsteAnkerGuete + index; }

// The message buffer "Zu viele Anker" on yellow.
void zuVieleAnker() {
    char zeile[96];
    std::snprintf(zeile, sizeof zeile, "Die Gesamtzahl der Anker darf nicht größer werden als %d!",
                  FUSSPLATTE_MAX_ANKER);
    seite::Hinweispuffer("Zu viele Anker", {zeile});
}

// The anchor rows take the selected size (index, d, d_s, A_Sp, s).
void groesseUebernehmen(STAHL_FUSSPLATTE& f, int groesse) {
    // A position outside the list takes the nearest entry instead of reading past the array.
    const ANKER_GROESSE& g = AnkerGroessen[std::clamp(groesse, 0, ANKER_GROESSEN_ANZAHL - 1)];
    // Fills the rows beyond Ankerzahl too, so anchors added later by a larger grid or table
    // already have the size.
    for (STAHL_ANKER& a : f.Anker) {
        // Anker_Init reads Groesse back as a list position, so index has to agree with the entry's
        // place in AnkerGroessen.
        a.Groesse = g.index;
        a.d = g.d;
        a.ds = g.ds;
        a.ASp = g.ASp;
        a.s = g.s;
    }
}

// ---- coordinates sheet ------------------------------------------------------------------------

void koordinatenSeite(int area, int table) { AnkerKoordinaten_Kopf(area, table); }

}  // namespace

AnkerSeite& AnkerSeiteWerte() { return Z().w; }

// Loads the page from the first anchor row alone, since the page gives all anchors the same grade,
// size, shaft and length. A listed grade becomes a list index; a code outside the list leaves the
// previous selection standing.
void Anker_Init(int) {
    Zustand& z = Z();
    listenBauen();
    const STAHL_ANKER& a = StahlFussPlatte().Anker[0];
    if (a.FreieGuete)
        z.w.guete = kAnkerGueteFrei;
    else if (a.Guete >= kErsteAnkerGuete && a.Guete < kErsteAnkerGuete + kAnkerGueten)
        z.w.guete = a.Guete - kErsteAnkerGuete;
    z.w.groesse = std::clamp(a.Groesse, 0, ANKER_GROESSEN_ANZAHL - 1);
    // The rows hold a tenth of the page's N/mm² value: 30 in the row shows as 300.
    // Anker_Seite_Pruefen divides by 10 again.
    z.w.fybk = a.fybk * 10.0;
    z.w.fubk = a.fubk * 10.0;
    z.w.ohneSchaft = a.OhneSchaft;
    z.w.laenge = a.l;
    // Drops a pending button press, so the first drawing does not open the coordinates sheet.
    z.w.koordinaten = 0;
}

// Corrects the grid counts, then spreads the anchors evenly between the edge distances.
// Coordinates are in mm from the plate's centre, and positions entered before are overwritten.
void Anker_Regelmaessig() {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // At least two per direction, because the spacing below divides by the count less one.
    f.RasterNx = std::max(f.RasterNx, 2);
    f.RasterNy = std::max(f.RasterNy, 2);
    bool gesenkt = false;
    // Lowers the larger count step by step, and y on a tie: 8 x 8 = 64 becomes 8 x 7 = 56. Neither
    // count can fall below two this way.
    while (f.RasterNx * f.RasterNy > FUSSPLATTE_MAX_ANKER) {
        if (f.RasterNx > f.RasterNy)
            --f.RasterNx;
        else
            --f.RasterNy;
        gesenkt = true;
    }
    VA_SetIntField(&f.RasterNx, f.RasterNx);
    VA_SetIntField(&f.RasterNy, f.RasterNy);
    // Shown after the counts are written back, so the next redraw finds them within the limit and
    // stays silent.
    if (gesenkt) zuVieleAnker();
    f.Ankerzahl = f.RasterNx * f.RasterNy;
    // For a 300 mm plate with 60 mm edge distance and two anchors, x0 = 60 - 150 = -90 and dx =
    // 180 / 1, which puts the second at +90.
    const double x0 = f.ax - f.bx / 2, dx = (f.bx - 2 * f.ax) / (f.RasterNx - 1);
    const double y0 = f.ay - f.by / 2, dy = (f.by - 2 * f.ay) / (f.RasterNy - 1);
    for (int i = 0; i < f.RasterNy; ++i)
        for (int j = 0; j < f.RasterNx; ++j) {
            // x runs fastest, so the anchor numbers follow one row along x before moving on in y.
            STAHL_ANKER& a = f.Anker[i * f.RasterNx + j];
            a.x = x0 + j * dx;
            a.y = y0 + i * dy;
        }
}

// Returns 1 only when an anchor lies outside the plate. Too small edge distances or spacings raise
// warnings and still return 0, so they do not block the sheet.
int Anker_Lage_Pruefen() {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // The previous message mode is kept and has to be restored on both ways out.
    const int alt = MsgGetMode();
    MsgSetMode(kMsgBox);
    const int n = std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER);
    // The result is the anchor's number counted from 1, with 0 meaning none is outside. Returning
    // here also keeps the edge distances below from being taken for an outside anchor.
    if (const int aussen = Stuetzenfuss_AnkerAusserhalb()) {
        MsgFehler("Anker Nr. %d außerhalb der Fußplatte!", aussen);
        MsgSetMode(alt);
        return 1;
    }
    for (int k = 0; k < n; ++k) {
        const STAHL_ANKER& a = f.Anker[k];
        // Distance to the nearest of the four edges, as the origin is the plate's centre.
        const double e = std::min(f.bx / 2 - std::fabs(a.x), f.by / 2 - std::fabs(a.y));
        const double grenze = 1.2 * (a.ds + 0.5);
        // Half a millimetre of tolerance: for ds = 22 the limit is 27.0, and the warning starts
        // below 26.51.
        if (e < grenze - 0.49)
            MsgWarnung("Randabstand von Anker Nr. %d kleiner als %.1f*Lochdurchmesser!\n e = %.0f < %.0f mm", k + 1,
                       1.2, e, grenze);
    }
    // j stays below k, so each pair is tested once and the message names the lower number first.
    // Two anchors on the same spot have r = 0 and are warned about here.
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < k; ++j) {
            const STAHL_ANKER& a = f.Anker[j];
            const STAHL_ANKER& b = f.Anker[k];
            const double r = std::hypot(a.x - b.x, a.y - b.y);
            const double grenze = 2.4 * b.ds;
            if (r < grenze - 0.49)
                MsgWarnung(
                    "Lochabstand zwischen Anker Nr. %d und Nr. %d kleiner als %.1f*Lochdurchmesser\n bzw. e = "
                    "%.0f < %.0f mm",
                    j + 1, k + 1, 2.4, r, grenze);
        }
    MsgSetMode(alt);
    return 0;
}

void Anker_Seite(int area, int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // The button sets this flag and the sheet opens on the next pass. It is cleared before the
    // call so that one press opens the sheet once; afterwards the drawing area is set back, as the
    // sheet's own drawing selects another.
    if (z.w.koordinaten) {
        z.w.koordinaten = 0;
        AnkerKoordinaten_Bearbeiten();
        VA_SetArea(area);
    }
    // The lists are empty after ResetAnkerSeite, so a drawing without a prior Anker_Init builds
    // them here.
    if (z.gueten.empty()) listenBauen();
    const int x = 390;
    int y = seite::Ueberschrift(area, x, "Anker", 25);
    VA_Text(x, y, "Stahlgüte", &z.aktiv);
    VA_StrLst(x, y + 18, z.gueten.c_str(), nullptr, kAnkerGueteBreite, kAnkerGueten + 1, &z.w.guete, &z.aktiv);
    VA_Text(490, y, "Größe", &z.aktiv);
    VA_StrLst(490, y + 18, z.groessen.c_str(), nullptr, kAnkerGroesseBreite, ANKER_GROESSEN_ANZAHL, &z.w.groesse,
              &z.aktiv);
    y += 44;
    // The strengths are asked for only with the free grade; y advances only then, so the controls
    // below move up otherwise.
    if (z.w.guete == kAnkerGueteFrei) {
        int xx = x + 10;
        xx += VA_TextIndex(xx, y, "f", "ybk", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
        xx += VA_FloatFieldChecked(xx, y, &z.w.fybk, 1.0, 8, 2, kFestigkeitMin, kFestigkeitMax,
                                   "Die Streckgrenze der Anker", &z.aktiv, "N/mm²") +
              4;
        VA_Text(xx, y, "N/mm²", &z.aktiv);
        y += 22;
        xx = x + 10;
        xx += VA_TextIndex(xx, y, "f", "ubk", &z.aktiv) + 4;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 4;
        xx += VA_FloatFieldChecked(xx, y, &z.w.fubk, 1.0, 8, 2, kFestigkeitMin, kFestigkeitMax,
                                   "Die Zugfestigkeit der Anker", &z.aktiv, "N/mm²") +
              4;
        VA_Text(xx, y, "N/mm²", &z.aktiv);
        y += 22;
    }
    const int w = VA_CheckBox(x, y, "ohne Schaft", &z.w.ohneSchaft, &z.aktiv);
    VA_TextSmall(x + w + 6, y, "(z.B. Gewindestangen)", &z.aktiv);
    y += 30;
    VA_Text(x, y, "Anordnung", &z.aktiv);
    y += 20;
    VA_RadioButton(x + 10, y, "frei", 1, &f.Anordnung, &z.aktiv);
    if (f.Anordnung == 1)
        SVA_AddButton(area, x + 80, y - 16, 144, 22, "stahl/profil_edit.bmp", 0, -1, 1, "Anker Koordinaten", 1,
                      &z.w.koordinaten, &z.aktiv);
    y += 22;
    VA_RadioButton(x + 10, y, "regelmäßig", 0, &f.Anordnung, &z.aktiv);
    y += 22;
    if (f.Anordnung == 0) {
        VA_Text(x + 20, y, "Richtung", &z.aktiv);
        VA_Text(x + 100, y, "Anzahl", &z.aktiv);
        VA_Text(x + 170, y, "Randabstand [mm]", &z.aktiv);
        y += 20;
        VA_Text(x + 40, y, "x", &z.aktiv);
        VA_IntField(x + 105, y, &f.RasterNx, 3, &z.aktiv);
        VA_FloatFieldChecked(x + 180, y, &f.ax, 1.0, 4, 0, 0.0, kRandMax, "Der Randabstand der Anker in x", &z.aktiv,
                             "mm");
        y += 20;
        VA_Text(x + 40, y, "y", &z.aktiv);
        VA_IntField(x + 105, y, &f.RasterNy, 3, &z.aktiv);
        VA_FloatFieldChecked(x + 180, y, &f.ay, 1.0, 4, 0, 0.0, kRandMax, "Der Randabstand der Anker in y", &z.aktiv,
                             "mm");
        y += 10;
    }
    y += 30;
    VA_Text(x, y, "Ersatzfeder für FE-Berechnung", &z.aktiv);
    y += 20;
    int xx = x + 10 + VA_RadioButton(x + 10, y, "automatisch", 1, &f.AutoFeder, &z.aktiv) + 6;
    VA_TextSmall(xx, y, "(mit c = E*A/l)", &z.aktiv);
    y += 22;
    xx = x + 10 + VA_RadioButton(x + 10, y, "vorgeben", 0, &f.AutoFeder, &z.aktiv) + 6;
    if (f.AutoFeder == 0) {
        xx += VA_Text(xx, y, "c =", &z.aktiv) + 4;
        xx += VA_FloatFieldChecked(xx, y, &f.Feder, 1.0, 8, 1, 0.1, kFederMax, "Die Ersatzfeder der Anker", &z.aktiv,
                                   "kN/cm") +
              4;
        VA_Text(xx, y, "kN/cm", &z.aktiv);
    }
    if (f.AutoFeder == 1) {
        y += 30;
        VA_Text(x, y, "Länge", &z.aktiv);
        xx = x + 60 + VA_Text(x + 60, y, "l =", &z.aktiv) + 4;
        // The spring c = E*A/l needs a length: at least 1 mm.
        xx +=
            VA_FloatFieldChecked(xx, y, &z.w.laenge, 1.0, 5, 0, 1.0, kLaengeMax, "Die Ankerlänge", &z.aktiv, "mm") + 4;
        VA_Text(xx, y, "mm", &z.aktiv);
    }
    // Runs after the fields, which do not limit the counts, and before the plan view, so that the
    // view shows the corrected grid and the selected size. Free coordinates are left alone.
    if (f.Anordnung == 0) Anker_Regelmaessig();
    groesseUebernehmen(f, z.w.groesse);
    Stuetzenfuss_DraufsichtEinfuegen(area, kDraufsichtAnker);
    SVA_Refresh(area);
    seite::Beobachten(area, kDraufsichtAnker);
}

// Writes the page's selections into every anchor row and then checks the positions. The rows are
// already changed when the result is 1.
int Anker_Seite_Pruefen(int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    groesseUebernehmen(f, z.w.groesse);
    // The length field is absent when the spring is given directly, so the minimum of 1 mm is
    // enforced here as well.
    z.w.laenge = std::max(z.w.laenge, 1.0);
    for (STAHL_ANKER& a : f.Anker) {
        if (z.w.guete == kAnkerGueteFrei) {
            a.FreieGuete = 1;
            a.fybk = z.w.fybk / 10.0;
            a.fubk = z.w.fubk / 10.0;
        } else {
            a.FreieGuete = 0;
            a.Guete = guetenCode(z.w.guete);
        }
        a.OhneSchaft = z.w.ohneSchaft;
        a.l = z.w.laenge;
        // Comes last because the text depends on the size and grade set above.
        SetAnkerBezeichnung(&a);
    }
    return Anker_Lage_Pruefen() != 0 ? 1 : 0;
}

// ---- coordinates sheet ------------------------------------------------------------------------

void AnkerKoordinaten_Init(int table) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // A new row starts at 0, 0, the centre of the plate.
    const KoordinatenZeile neu;
    Tab_SetNewRow(table, &neu);
    Tab_SetOption(table, 1, -7, -2);
    Tab_SetOption(table, 2, 12, -2);
    Tab_SetOption(table, 3, -4, -2);
    Tab_SetOption(table, 4, -15, 12);
    Tab_SetMaxRows(table, kMaxZeilen);
    // Emptied before filling, so that a repeated initialisation does not list the anchors twice.
    Tab_ClearRows(table);
    for (int k = 0; k < std::clamp(f.Ankerzahl, 0, kMaxZeilen); ++k) {
        const KoordinatenZeile r{f.Anker[k].x, f.Anker[k].y};
        Tab_AppendRow(table, &r);
    }
}

// The headings follow the fields of AnkerKoordinaten_Zeile: 35 is tableX, the fields start at 30
// and 98, and each heading is centred 32 further right, the second at 35 + 98 + 32 = 165.
void AnkerKoordinaten_Kopf(int area, int) {
    Zustand& z = Z();
    VA_SetArea(area);
    VA_SetFont(4096 | 0x10000);
    VA_TextCentered(35 + 30 + 32, 30, "x", &z.aktiv);
    VA_TextCentered(35 + 30 + 100, 30, "y", &z.aktiv);
    VA_SetFont(4096);
    VA_TextCentered(35 + 30 + 32, 47, "mm", &z.aktiv);
    VA_TextCentered(35 + 30 + 100, 47, "mm", &z.aktiv);
}

// The fields edit the table's record directly; the plate gets the values only in
// AnkerKoordinaten_Pruefen.
void AnkerKoordinaten_Zeile(int, int area, int x, int y, void* record) {
    auto* r = static_cast<KoordinatenZeile*>(record);
    VA_SetArea(area);
    VA_FloatFieldChecked(x + 30, y + 14, &r->x, 1.0, 6, 2, -kLageMax, kLageMax, "Die Lage x des Ankers", &Z().aktiv,
                         "mm");
    VA_FloatFieldChecked(x + 98, y + 14, &r->y, 1.0, 6, 2, -kLageMax, kLageMax, "Die Lage y des Ankers", &Z().aktiv,
                         "mm");
}

// An empty table is refused before the plate is touched. Otherwise the rows replace the anchors
// first and are checked afterwards, so a refused position is already in the plate until the user
// corrects it or cancels.
int AnkerKoordinaten_Pruefen(int table) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    if (Tab_RowCount(table) <= 0) {
        PrintMessage("Es muss mindestens ein Anker angeordnet werden");
        return 1;
    }
    int n = 0;
    // The bound on n keeps the writes inside f.Anker.
    for (auto* r = static_cast<KoordinatenZeile*>(Tab_FirstRow(table)); r && n < kMaxZeilen;
         r = static_cast<KoordinatenZeile*>(Tab_NextRow(table))) {
        f.Anker[n].x = r->x;
        f.Anker[n].y = r->y;
        ++n;
    }
    f.Ankerzahl = n;
    return Anker_Lage_Pruefen() != 0 ? 1 : 0;
}

// Edits the plate in place with a copy taken beforehand. Result 0 means cancelled and puts the
// whole plate back; the copy is freed either way, after the restore.
int AnkerKoordinaten_Bearbeiten() {
    Zustand& z = Z();
    CopySTAHL_FUSSPLATTE(&z.kopie, &StahlFussPlatte());
    const int n = StahlFussPlatte().Ankerzahl;
    VA_SheetDescriptor d;
    VA_InitSheetDescriptor(&d);
    d.title = "Ankerkoordinaten";
    d.helpKey = "Ankerkoordinaten";
    d.width = 247;
    // Grows with the anchor count: 9 anchors give 260, 20 give 480, and above that it stays at
    // 500.
    d.height = n <= 8 ? 250 : n <= 20 ? 20 * n + 80 : 500;
    VA_RegisterPage p;
    VA_InitRegisterPage(&p);
    p.caption2 = "Ankerkoordinaten";
    p.vSlider = 1;
    p.tableRecordSize = static_cast<int>(sizeof(KoordinatenZeile));
    p.tableX = 35;
    p.tableY = 55;
    p.tableWidth = 177;
    p.rowDraw = AnkerKoordinaten_Zeile;
    p.init = AnkerKoordinaten_Init;
    p.fill = koordinatenSeite;
    p.check = AnkerKoordinaten_Pruefen;
    const int r = VA_EditPropertySheetRegister2(&d, 1, &p);
    if (r == 0) CopySTAHL_FUSSPLATTE(&StahlFussPlatte(), &z.kopie);
    FreeSTAHL_FUSSPLATTE(&z.kopie);
    return r;
}

// Frees the copy before the assignment overwrites it. The copy may never have been filled or may
// already be freed, so FreeSTAHL_FUSSPLATTE has to accept both.
void ResetAnkerSeite() {
    FreeSTAHL_FUSSPLATTE(&Z().kopie);
    Z() = Zustand{};
}

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/ankerseite", ResetAnkerSeite)
