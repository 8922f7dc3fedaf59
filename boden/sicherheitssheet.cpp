// The safety-factor sheet of the soil checks: the global page and the pages of partial factors,
// with red deviating values, the restore links, the lower limit 0.01 and the undo on cancel.
#include "boden/sicherheitssheet.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <string>

#include "dialog/imsg.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

using namespace zavsymbol;
constexpr double kFaktorMax = 1.0e9;  // no upper limit worth a message

// One row of a page: its text and symbol(s) with subscripts.
struct Zeile {
    // Rows 1 to 11 are actions and live in `E[nr - 1]`, rows 12 to 23 are resistances and live in
    // `R[nr - 12]`. The number also finds the row text for messages in `zeilenText`, so it must
    // stay unique across all the lists below.
    int nr;  // row of the record (1 .. 23)
    const char* text;
    const char* index1;
    // A row with a second symbol starts its symbols 7 pixels further left in `zeilen`, to make
    // room for both.
    const char* index2;  // second symbol joined by ", "; null: none
};

const Zeile kGZ1A[] = {
    {1, "Günstige ständige Einwirkungen", "G,stb", nullptr},
    {2, "Ungünstige ständige Einwirkungen", "G,dst", nullptr},
    {3, "Ungünstige veränderliche Einwirkungen", "Q,dst", nullptr},
    {4, "Strömungskraft bei günstigem Untergrund", "H,inf", nullptr},
    {5, "Strömungskraft bei ungünstigem Untergrund", "H", nullptr},
};
const Zeile kGZ1B[] = {
    {6, "Ständige Einwirkungen allgemein", "G", nullptr},
    {7, "Ständige Einwirkungen aus Erdruhedruck", "E0g", nullptr},
    {8, "günstige ständige Einwirkungen", "G,inf", nullptr},
    {9, "Ungünstige veränderliche Einwirkungen", "Q", nullptr},
};
const Zeile kGZ1C[] = {
    {10, "Ständige Einwirkungen", "G", nullptr},
    {11, "Ungünstige veränderliche Einwirkungen", "Q", nullptr},
};
// From here on the rows index the resistance array: row 12 is `R[0]`. These lists must be passed
// to `zeilen` with `einwirkung` false, otherwise the row would address the wrong array.
const Zeile kBoden[] = {
    {12, "Erdwiderstand und Grundbruchwiderstand", "Ep", "Gr"},
    {13, "Gleitwiderstand", "Gl", nullptr},
};
const Zeile kPfahl[] = {
    {14, "Pfahldruck bei Probebelastung", "Pc", nullptr},
    {15, "Pfahlzug bei Probebelastung", "Pt", nullptr},
    {16, "Pfahldruck und -zug", "P", nullptr},
};
const Zeile kAnker[] = {
    {17, "Widerstand des Stahlzuggliedes", "M", nullptr},
    {18, "Herausziehwiderstand des Verpresskörpers", "A", nullptr},
};
// The text of row 20 ends in "und" on purpose: `SeiteBODEN_GAMMA_R` draws the rest of the sentence
// on the line below, so this row has to stay last in its list.
const Zeile kScher[] = {
    {19, "Reibungsbeiwert tan " ZAV_PHI "' des dränierten Bodens", ZAV_PHI, nullptr},
    {20, "Kohäsion c' des dränierten Bodens und", "c", "cu"},
};
const Zeile kAuszug[] = {
    {21, "Boden- bzw. Felsnägel, Ankerzugpfähle", "N", "Z"},
    {22, "Verpresskörper von Verpressanker", "A", nullptr},
    {23, "Flexible Bewehrungselemente", "B", nullptr},
};

// The global page: row texts, symbol subscripts and field rows.
struct GlobalZeile {
    // Used only to build the name in messages; the page draws its group headings separately at
    // fixed positions.
    const char* gruppe;
    const char* text;
    const char* index;  // null: no symbol
    // Position for a page whose origin is (10, 30); the drawing code shifts it by the difference
    // to the real origin.
    int y;
};
// Room of a row text between its indent (x 20) and its symbol (x 290).
constexpr int kGlobalText = 290 - 20 - 6;
// The order is that of the rows in `Wert`: entry r is drawn with and checked against `Wert[r]`.
// Moving an entry would put its text beside another factor.
const GlobalZeile kGlobal[9] = {
    {"Grundbruch", "Bezugsgröße Last", "p", 115},
    {"Grundbruch", "Reibungswinkel bei Bezugsgröße Scherbeiwerte", "r", 136},
    {"Grundbruch", "Kohäsion bei Bezugsgröße Scherbeiwerte", "c", 157},
    {"Gleiten", "", "g", 185},
    {"Auftrieb", "", "a", 213},
    {"Pfähle", "Druckpfähle", nullptr, 262},
    {"Pfähle", "Zugpfähle mit Neigung bis 2:1", nullptr, 283},
    {"Pfähle", "Zugpfähle mit Neigung von 1:1", nullptr, 304},
    {"Pfähle", "Pfähle mit größerer Wechselbeanspruchung", nullptr, 325},
};

// Everything the sheet keeps between fills. The page callbacks receive only an area and a number,
// so they find their records here, and the drawn items are given pointers to the flags, which
// therefore need a lasting address.
struct Zustand {
    bool bereit = false;
    VA_SheetDescriptor sheet;
    VA_RegisterPage seiten[3];
    // Filled only while the sheet runs; `EditSicherheitsbeiwertePropertySheet` empties it before
    // returning.
    SICHERHEITSBEIWERTE_BEARBEITUNG bearbeitung;
    int klickE = 0, klickR = 0;  // the restore links, set by a click
    int linkE = 1, linkR = 1;    // link states (1 active)
    // Shared state of the texts and fields that are always active. Nothing here sets it to 0;
    // doing so would affect all of them at once.
    int aktiv = 1;
    void (*beobachter)(int area, int seite) = nullptr;
};

// Built on first use, so it does not depend on the initialisation order of other static objects.
Zustand& Z() {
    static Zustand z;
    return z;
}

int farbe(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

// A factor field: red when the value differs from its standard value; raised to 0.01 with the
// range message when below.
int faktorFeld(int x, int y, double* wert, bool rot, const std::string& name) {
    // The drawing colour is shared state. Without restoring it, the row texts drawn after a
    // deviating factor would turn red as well.
    const int alt = VA_GetColor();
    VA_SetColor(rot ? farbe(255, 0, 0) : farbe(0, 0, 0));
    const int w = VA_FloatFieldChecked(x, y, wert, 1.0, 4, 2, BODEN_FAKTOR_MIN, kFaktorMax, name.c_str(), &Z().aktiv);
    VA_SetColor(alt);
    return w;
}

// `lf` counts from 0 but is shown from 1: row 13 with lf = 0 gives "Gleitwiderstand LF 1".
std::string lfName(const char* text, int lf) { return std::string(text) + " LF " + std::to_string(lf + 1); }

// γ with the row's subscript(s) at (x, y); two symbols are joined by ", ".
void symbol(int x, int y, const Zeile& z) {
    // The drawing calls return the width they used, so w accumulates and places the comma and the
    // second symbol directly after the first.
    int* a = &Z().aktiv;
    int w = VA_TextIndex(x, y, kGamma, z.index1, a);
    if (z.index2) {
        w += VA_Text(x + w, y, ", ", a);
        VA_TextIndex(x + w + 3, y, kGamma, z.index2, a);
    }
}

// Framed title, restore link with its note, column heads and the two rules of a partial page.
void kopf(int x, int y, const char* titel, int titelX, int standard, int* klick, int* link, const char* hinweis,
          int hinweisX, const char* spalte) {
    // `standard` is nonzero when all values of the page equal their standard values. The link then
    // has nothing to restore and is drawn grey and inactive; otherwise it is blue and active.
    int* a = &Z().aktiv;
    const int schwarz = farbe(0, 0, 0);
    VA_SetColor(schwarz);
    VA_SetBackColor(farbe(220, 220, 220));
    VA_TextFramed(x + titelX, y, titel, a);
    *link = standard ? 0 : 1;
    VA_SetColor(standard ? farbe(198, 195, 198) : farbe(0, 0, 160));
    // A click only sets `*klick`. The page function acts on it at its next fill, before it draws
    // anything.
    VA_TextLink(x + 130, y + 28, ">> Standardwerte wieder herstellen <<", 1, klick, link);
    VA_TextSmall(x + hinweisX, y + 38, hinweis, link);
    VA_SetColor(schwarz);
    VA_TextShadow(x, y + 66, spalte, a);
    VA_TextShadow(x + 260, y + 66, "Formelzeichen", a);
    VA_TextShadow(x + 400, y + 60, "Lastfall", a);
    VA_TextShadow(x + 360, y + 73, "LF 1", a);
    VA_TextShadow(x + 410, y + 73, "LF 2", a);
    VA_TextShadow(x + 460, y + 73, "LF 3", a);
    VA_Line(x, y + 78, x + 500, y + 78);
    VA_Line(x, y + 79, x + 500, y + 79);
}

// The rows of one group or sub-group, 21 pixels apart from *yy on.
template <std::size_t N>
void zeilen(int x, int* yy, const Zeile (&liste)[N], BODEN_GAMMA* g, bool einwirkung) {
    // `*yy` is advanced before each row, so afterwards it stands on the last row drawn and the
    // caller can add the gap to the next heading.
    for (const Zeile& z : liste) {
        *yy += 21;
        VA_Text(x, *yy, z.text, &Z().aktiv);
        symbol(x + (z.index2 ? 273 : 280), *yy, z);
        for (int lf = 0; lf < 3; ++lf) {
            // The record is indexed from 0 in each array while the row numbers run on: row 20 in
            // LF 2 is `R[8][1]`. The comparison functions below take the row number itself, not
            // the array index.
            double* wert = einwirkung ? &g->E[z.nr - 1][lf] : &g->R[z.nr - 12][lf];
            const bool rot = einwirkung ? RotBODEN_GAMMA_E(g, z.nr, lf) : RotBODEN_GAMMA_R(g, z.nr, lf);
            faktorFeld(x + 350 + 50 * lf, *yy, wert, rot, lfName(z.text, lf));
        }
    }
}

// A row without its own text is named by its group alone, "Gleiten"; the first row gives
// "Grundbruch, Bezugsgröße Last".
std::string globalName(int r) {
    const GlobalZeile& z = kGlobal[r];
    return *z.text ? std::string(z.gruppe) + ", " + z.text : std::string(z.gruppe);
}

void ueberschrift(int x, int yy, const char* text) { VA_TextUnderline(x, yy, text, &Z().aktiv); }

// Called at the end of each fill, when the items of the page already exist.
void beobachten(int area, int seite) {
    if (Z().beobachter) Z().beobachter(area, seite);
}

}  // namespace

// Draws the page at (x, y) and returns the height from y to its last row, or 0 without a record.
// The sections present depend on `Flags`.
int SeiteBODEN_GAMMA_E(int x, int y, BODEN_GAMMA* g) {
    Zustand& zs = Z();
    if (!g) return 0;
    // The restore comes before the head is drawn, so that the comparison there already sees the
    // standard values and the link turns inactive in the same fill.
    if (zs.klickE) {
        // The two switches select the part to reset, here the actions, so changed resistances are
        // kept; the flags are handed back in so that the same sections stay visible.
        InitBODEN_GAMMA(g, 1, 0, g->Flags);
        // Without clearing it, each later fill would reset the factors again and discard what the
        // user types.
        zs.klickE = 0;
    }
    kopf(x, y, "Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchnungen", 57, VergleichBODEN_GAMMA_E(g),
         &zs.klickE, &zs.linkE, "(entspr. DIN 1054 (1.05) Tab.2, inkl.Ber.1-4)", 145, "Einwirkung");
    const int flags = g->Flags;
    // Starts just above the rules of the head; the first heading lands at y + 102. With GZ 1A
    // alone its five rows end at y + 207, with GZ 1B and GZ 1C as well the last row is at y + 389.
    int yy = y + 74;
    if (flags & BODEN_GAMMA_GZ1A) {
        yy += 28;
        ueberschrift(x, yy, "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit");
        zeilen(x, &yy, kGZ1A, g, true);
    }
    if (flags & BODEN_GAMMA_GZ1B) {
        yy += 28;
        ueberschrift(x, yy, "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen");
        zeilen(x, &yy, kGZ1B, g, true);
    }
    if (flags & BODEN_GAMMA_GZ1C) {
        yy += 28;
        ueberschrift(x, yy, "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit");
        zeilen(x, &yy, kGZ1C, g, true);
    }
    int hoehe = yy - y;
    // These two factors do not vary with the load case, so they are single fields in running text
    // instead of table rows.
    if (flags & BODEN_GAMMA_GZ2) {
        int* a = &zs.aktiv;
        int yg = yy + 28;
        ueberschrift(x, yg, "GZ 2: Grenzzustand der Gebrauchstauglichkeit");
        struct {
            const char* index;
            double* wert;
            // Not a load case here: together with row number 0 it tells the comparison which of
            // the two GZ 2 factors is meant.
            int lf;
            const char* text;
        } const zeilenGZ2[2] = {{"G", &g->GZ2_G, 0, "für ständige Einwirkungen"},
                                {"Q", &g->GZ2_Q, 1, "für veränderliche Einwirkungen"}};
        for (const auto& z : zeilenGZ2) {
            yg += 21;
            const int w = VA_TextIndex(x, yg, kGamma, z.index, a);
            VA_Text(x + w + 3, yg, "=", a);
            // The field's width is needed to set the explanation right behind it.
            const int wf =
                faktorFeld(x + w + 15, yg, z.wert, RotBODEN_GAMMA_E(g, 0, z.lf), std::string("GZ 2 ") + z.text);
            VA_Text(x + w + 15 + wf + 5, yg, z.text, a);
        }
        // The heading gap of 28 and two rows of 21 make 70; `yy` itself was not moved by this
        // section.
        hoehe += 70;
    }
    return hoehe;
}

// Counterpart of `SeiteBODEN_GAMMA_E` for rows 12 to 23, with the same order: restore, head,
// sections. GZ 1A and GZ 2 have no rows here. With all sections shown the returned height is 508.
int SeiteBODEN_GAMMA_R(int x, int y, BODEN_GAMMA* g) {
    Zustand& zs = Z();
    if (!g) return 0;
    if (zs.klickR) {
        InitBODEN_GAMMA(g, 0, 1, g->Flags);
        zs.klickR = 0;
    }
    kopf(x, y, "Teilsicherheitsbeiwerte für Widerstände", 127, VergleichBODEN_GAMMA_R(g), &zs.klickR, &zs.linkR,
         "(entspr. DIN 1054 (1.05) Tab.3)", 180, "Widerstand");
    int* a = &zs.aktiv;
    const int flags = g->Flags;
    int yy = y + 74;
    if (flags & BODEN_GAMMA_GZ1B) {
        yy += 28;
        ueberschrift(x, yy, "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen");
        yy += 21;
        VA_Text(x, yy, "Bodenwiderstände", a);
        zeilen(x, &yy, kBoden, g, false);
        // These two flags work the other way round from the section flags: a set bit leaves the
        // group out.
        if (!(flags & BODEN_GAMMA_OHNE_PFAEHLE)) {
            yy += 21;
            VA_Text(x, yy, "Pfahlwiderstände", a);
            zeilen(x, &yy, kPfahl, g, false);
            yy += 21;
            // Second line of the text of row 16, "Pfahldruck und -zug", so it must directly follow
            // that list.
            VA_Text(x, yy, "aufgrund von Erfahrungswerten", a);
        }
        if (!(flags & BODEN_GAMMA_OHNE_ANKER)) {
            yy += 21;
            VA_Text(x, yy, "Verpressankerwiderstände", a);
            zeilen(x, &yy, kAnker, g, false);
        }
    }
    if (flags & BODEN_GAMMA_GZ1C) {
        yy += 28;
        ueberschrift(x, yy, "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit");
        yy += 21;
        VA_Text(x, yy, "Scherfestigkeit", a);
        zeilen(x, &yy, kScher, g, false);
        yy += 21;
        // Completes the text of row 20 above. It is drawn in three pieces because of the
        // subscript, each placed by the width of those before it.
        int w = VA_Text(x, yy, "Scherfestigkeit ", a);
        w += VA_TextIndex(x + w, yy, "c", "u", a);
        VA_Text(x + w, yy, " des undränierten Bodens ", a);
        zeilen(x, &yy, kAuszug, g, false);
    }
    return yy - y;
}

int SeiteBODEN_SICHERHEIT_GLOBAL_Pos(int x, int y, BODEN_SICHERHEIT_GLOBAL* s) {
    if (!s) return 0;
    Zustand& zs = Z();
    int* a = &zs.aktiv;
    // The coordinates below are written for the origin (10, 30); from the sheet's own callback
    // both shifts are 0.
    const int dx = x - 10, dy = y - 30;
    VA_SetColor(farbe(0, 0, 0));
    VA_SetBackColor(farbe(220, 220, 220));
    VA_TextFramed(10 + dx, 30 + dy, "Globale Sicherheiten", a);
    VA_TextShadow(270 + dx, 58 + dy, "Formelzeichen", a);
    VA_TextShadow(410 + dx, 52 + dy, "Lastfall", a);
    VA_TextShadow(370 + dx, 65 + dy, "LF 1", a);
    VA_TextShadow(420 + dx, 65 + dy, "LF 2", a);
    VA_TextShadow(470 + dx, 65 + dy, "LF 3", a);
    VA_Line(10 + dx, 70 + dy, 510 + dx, 70 + dy);
    VA_Line(10 + dx, 71 + dy, 510 + dx, 71 + dy);
    ueberschrift(10 + dx, 94 + dy, "Grundbruch");
    // "Gleiten" and "Auftrieb" have a single row each with an empty text, so the heading stands at
    // the height of the fields and takes the place of the row text.
    ueberschrift(10 + dx, 185 + dy, "Gleiten");
    ueberschrift(10 + dx, 213 + dy, "Auftrieb");
    ueberschrift(10 + dx, 241 + dy, "Pfähle");
    for (int r = 0; r < 9; ++r) {
        const GlobalZeile& z = kGlobal[r];
        const int yy = z.y + dy;
        // A row text that would run into its symbol takes the small font and, where that is not
        // enough, moves left of its indent so that it ends before the symbol.
        if (z.index && VA_TextWidth(z.text, 4096) > kGlobalText)
            VA_TextSmall(std::min(20, 290 - 6 - VA_TextWidth(z.text, 4098)) + dx, yy, z.text, a);
        else if (*z.text)
            VA_Text(20 + dx, yy, z.text, a);
        // The pile rows have no symbol, hence their text is not limited in width either.
        if (z.index) VA_TextIndex(290 + dx, yy, kEta, z.index, a);
        const std::string name = globalName(r);
        for (int lf = 0; lf < 3; ++lf)
            faktorFeld(360 + 50 * lf + dx, yy, &s->Wert[r][lf], RotBODEN_SICHERHEIT_GLOBAL(s, r + 1, lf) != 0,
                       lfName(name.c_str(), lf));
    }
    // Fixed, because this page has no optional sections: the last row lies 295 below y, and 28 are
    // added beneath it.
    return 323;
}

void SeiteBODEN_GAMMA_E_Fuellen(int area, int) {
    VA_SetArea(area);
    SeiteBODEN_GAMMA_E(10, 30, Z().bearbeitung.Gamma);
    beobachten(area, 0);
}

void SeiteBODEN_GAMMA_R_Fuellen(int area, int) {
    VA_SetArea(area);
    SeiteBODEN_GAMMA_R(10, 30, Z().bearbeitung.Gamma);
    beobachten(area, 1);
}

// Reports itself as page 0 like the page of actions, since it is the first and only page when the
// global concept is edited.
void SeiteBODEN_SICHERHEIT_GLOBAL(int area, int) {
    VA_SetArea(area);
    SeiteBODEN_SICHERHEIT_GLOBAL_Pos(10, 30, Z().bearbeitung.Global);
    beobachten(area, 0);
}

namespace {

// The text of a row of the partial record (1 .. 23).
const char* zeilenText(int nr) {
    // Generic because the lists are arrays of different lengths and so of different types.
    auto suche = [nr](const auto& liste) -> const char* {
        for (const Zeile& z : liste)
            if (z.nr == nr) return z.text;
        return nullptr;
    };
    for (const char* t : {suche(kGZ1A), suche(kGZ1B), suche(kGZ1C), suche(kBoden), suche(kPfahl), suche(kAnker),
                          suche(kScher), suche(kAuszug)})
        if (t) return t;
    // An empty text instead of null, since `lfName` builds a `std::string` from the result.
    return "";
}

// Raises a factor below the minimum to it; the first one of a check is reported.
bool anheben(double* wert, const std::string& name, bool* gemeldet) {
    // Written so that a value that is not a number also fails the comparison and is replaced by
    // the minimum.
    if (*wert >= BODEN_FAKTOR_MIN) return false;
    // Only the message is limited to the first case; later factors are still raised, so one
    // confirmation does not bring up a series of messages.
    if (!*gemeldet) MsgHinweisM(0, "%s darf den Wert %.2f nicht unterschreiten", name.c_str(), BODEN_FAKTOR_MIN);
    *gemeldet = true;
    *wert = BODEN_FAKTOR_MIN;
    return true;
}

// Confirming keeps the sheet open while a factor is below its minimum: it is raised to the
// minimum with the message, and the page shows it.
int pruefen(int) {
    // The reference is const, but the records it points to are changed in place.
    const SICHERHEITSBEIWERTE_BEARBEITUNG& b = Z().bearbeitung;
    bool gemeldet = false, f = false;
    if (b.Konzept && b.Gamma) {
        BODEN_GAMMA& g = *b.Gamma;
        // Covers both pages and also the sections hidden by `Flags`. The load case is the outer
        // loop, so the factor named in the message is the first low one in LF 1, actions before
        // resistances. `|=` does not short-circuit, so every factor is checked even after a hit.
        for (int lf = 0; lf < 3; ++lf) {
            for (int r = 1; r <= 11; ++r) f |= anheben(&g.E[r - 1][lf], lfName(zeilenText(r), lf), &gemeldet);
            for (int r = 12; r <= 23; ++r) f |= anheben(&g.R[r - 12][lf], lfName(zeilenText(r), lf), &gemeldet);
        }
        f |= anheben(&g.GZ2_G, "GZ 2 für ständige Einwirkungen", &gemeldet);
        f |= anheben(&g.GZ2_Q, "GZ 2 für veränderliche Einwirkungen", &gemeldet);
    } else if (!b.Konzept && b.Global) {
        for (int r = 0; r < 9; ++r)
            for (int lf = 0; lf < 3; ++lf)
                f |= anheben(&b.Global->Wert[r][lf], lfName(globalName(r).c_str(), lf), &gemeldet);
    }
    return f ? 1 : 0;
}

}  // namespace

// Runs the sheet on the caller's records: partial factors when `konzept` is nonzero, global ones
// otherwise. Returns the sheet's result, or 0 without opening it when the editing cannot begin.
int EditSicherheitsbeiwertePropertySheet(BODEN_SICHERHEIT_GLOBAL* global, BODEN_GAMMA* gamma, int konzept) {
    Zustand& zs = Z();
    // Descriptor and pages are set up once and kept between calls, so anything that differs
    // between the two concepts has to be assigned anew on each call below.
    if (!zs.bereit) {
        VA_InitSheetDescriptor(&zs.sheet);
        VA_InitRegisterPages(3, zs.seiten);
        zs.bereit = true;
    }
    if (!SicherheitsbeiwerteBeginnen(&zs.bearbeitung, global, gamma, konzept)) {
        zs.bearbeitung = SICHERHEITSBEIWERTE_BEARBEITUNG{};
        return 0;
    }
    // A click left over from an earlier sheet would otherwise reset the factors of this one at its
    // first fill.
    zs.klickE = zs.klickR = 0;
    VA_SheetDescriptor& d = zs.sheet;
    d.title = std::string("Sicherheitsbeiwerte ") + (konzept ? "DIN 1054 (1.05)" : "DIN 1054 (11.76)");
    d.width = 530;
    d.helpKey = "Sicherheitsbeiwerte_1054";
    d.height = SheetHoeheSicherheitsbeiwerte(gamma, konzept);
    int anzahl = 1;
    if (konzept) {
        zs.seiten[0].caption2 = "Einwirkung";
        zs.seiten[0].fill = SeiteBODEN_GAMMA_E_Fuellen;
        zs.seiten[1].caption2 = "Widerstand";
        zs.seiten[1].fill = SeiteBODEN_GAMMA_R_Fuellen;
        anzahl = 2;
    } else {
        // Page 0 may still carry the caption "Einwirkung" from an earlier call with partial
        // factors.
        zs.seiten[0].caption2.clear();
        zs.seiten[0].fill = SeiteBODEN_SICHERHEIT_GLOBAL;
    }
    // One page with the check is enough, because `pruefen` goes through the factors of both pages;
    // a second one would repeat the work.
    for (int i = 0; i < anzahl; ++i) zs.seiten[i].check = i == 0 ? pruefen : nullptr;
    const int ergebnis = VA_EditPropertySheetRegister2(&d, anzahl, zs.seiten);
    // Must come before the next line: it still needs the editing state to finish according to the
    // result, and only then are the pointers to the caller's records dropped.
    SicherheitsbeiwerteBeenden(&zs.bearbeitung, ergebnis);
    zs.bearbeitung = SICHERHEITSBEIWERTE_BEARBEITUNG{};
    return ergebnis;
}

// Null switches the observation off. The observer outlives a single sheet and stays set until it
// is replaced or the module is reset.
void SetSicherheitsbeiwerteBeobachter(void (*beobachter)(int area, int seite)) { Z().beobachter = beobachter; }
TALP_TEST_SEAM(Boden, "SetSicherheitsbeiwerteBeobachter", "tests watch the filled pages through it",
               [] { return Z().beobachter != nullptr; })

void SicherheitsbeiwerteSheetZuruecksetzen() { Z() = Zustand{}; }

// The reset replaces the whole state, so the observer is gone and `bereit` is false again, which
// makes the next call initialise the descriptor and pages afresh.
TALP_MODULE_RESET(Boden, "boden/sicherheitssheet", SicherheitsbeiwerteSheetZuruecksetzen)
