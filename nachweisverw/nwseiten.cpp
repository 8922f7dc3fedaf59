// The pages of the check editor's window for checks, rules, collectives and generation rules, their
// controls and tables, and what showing a page makes current.
#include "nachweisverw/nwseiten.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// The code builds the controls of four pages that share one area of the editor's window, fills
// them from a record and takes them back out of use. One static state holds the control handles,
// the values the controls work on, the page shown and the window flags. A page must be built
// before its controls can be filled; without that, showing a record still sets the values and the
// current node. Showing a page first leaves the other kinds, then copies the record into the page
// values, draws, and finally makes the node current. Table input travels the other way only as far
// as the page values, when the tables are read.
constexpr int kNormal = 4096;
constexpr int kKlein = 4098;
constexpr int kLkZeilen = 16;
constexpr int kExZeilen = 9;

// Row pitch of the sheet's tables in the GUI font; the tables show as many of their rows as fit
// into the page area.
int zeilenabstand() {
    // The pitch is the greatest extent of the digit in the font, with the sign dropped, at least
    // 12, plus 2 pixels. A height of 10 thus gives 14 and a height of 18 gives 20.
    int xs[4] = {}, ys[4] = {};
    Pop_RFont(kNormal);
    pxQTxX("0", xs, ys);
    Push_RFont();
    int h = 0;
    for (int v : ys) h = std::max(h, v < 0 ? -v : v);
    return std::max(h, 12) + 2;
}
// The rows start at 182 and must end by 424. A pitch of 14 would allow 17 rows and is capped at
// 16; a pitch of 20 leaves 12.
int lkZeilen() { return std::min(kLkZeilen, (424 - 182) / zeilenabstand()); }
// Here the rows start at 271, so a pitch of 14 would allow 10 and is capped at 9, while a pitch of
// 20 leaves 7. The grey strokes of the page count their rows with this function too.
int exZeilen() { return std::min(kExZeilen, (424 - 271) / zeilenabstand()); }

// Handles of the pages' controls, indexed by control code minus the first code of the group. A
// handle of 0 means that the control does not exist; the four flags tell which pages have been
// built.
struct Kontrollen {
    bool nachweis = false, extremierung = false, lastkollektiv = false, generierung = false;
    int nw[11] = {};  // codes 13 to 23
    // Unlike the other handles, -1 stands for "no area" here and 0 counts as a valid one, so tests
    // on it compare with 0 instead of using its truth value.
    int flaeche = -1;
    int ex[5] = {};  // codes 24 to 28
    int exTabelle = 0;
    int exSpalten[5] = {};
    int lk[2] = {};  // codes 30, 31
    int lkTabelle = 0;
    int lkSpalten[4] = {};
    int lkKnoepfe[9] = {};  // codes 32 to 40
    int gen[4] = {};        // codes 42 to 45
    // Chosen line of the three list rows: 0 for all, 1 for not, 2 for selected objects. The lists
    // are given the addresses of these fields.
    int listenwahl[3] = {};
};

// State that outlives a single page: the page shown, the values behind the controls, the window
// flags, the handles, and the number of collectives above which the generation page warns.
struct Seiten {
    NW_Seite seite = NW_Seite::Keine;
    NW_Seitenwerte werte;
    int fensterflags = 0;
    Kontrollen k;
    int lkLimit = 3000;
};

// The controls are handed addresses inside this object, so it must stay where it is. A
// function-local static does that, and a reset assigns into it instead of replacing it.
Seiten& S() {
    static Seiten s;
    return s;
}

void resetSeiten() { S() = Seiten{}; }

// ---- drawing on the window's sheet (positions relative to the editor's origin)

void ursprung(int* x, int* y) {
    // The origin is asked for at every drawing call, so positions follow the sheet when its frame
    // has moved. The editor's own offset inside the sheet is added to the frame's corner.
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    *x = x1 + NW_Editor().X0;
    *y = y1 + NW_Editor().Y0;
}

// Draws one string at a place relative to the editor's origin. The font is selected for this call
// and given back afterwards, so a caller's font setting is not disturbed.
void text(int dx, int dy, const std::string& t, int font = kNormal, int ci = BLACK_CI) {
    int x, y;
    ursprung(&x, &y);
    Pop_RFont(font);
    pxFgc(ci);
    pxText(x + dx, y + dy, t.c_str());
    Push_RFont();
}

// Headings stand twice, one pixel apart.
void fett(int dx, int dy, const std::string& t, int ci = BLACK_CI, int font = kNormal) {
    text(dx, dy, t, font, ci);
    text(dx + 1, dy, t, font, ci);
}

// A page heading "WORT   (Nummer und Bezeichnung)" in bold, ending before `rechts`. Where the
// sheet font makes it wider, the part in brackets takes the small font.
void ueberschrift(int dx, int dy, const std::string& wort, int rechts) {
    const std::string ganz = wort + "   (Nummer und Bezeichnung)";
    if (dx + 1 + Env_TextWidthFont(ganz.c_str(), kNormal) < rechts) {
        fett(dx, dy, ganz);
    } else {
        const std::string vorn = wort + "   ";
        fett(dx, dy, vorn);
        // The bracket part starts where the bold word ends, measured in the normal font because
        // that is the font the word was drawn in.
        const int x = dx + Env_TextWidthFont(vorn.c_str(), kNormal);
        text(x, dy, "(Nummer und Bezeichnung)", kKlein);
        text(x + 1, dy, "(Nummer und Bezeichnung)", kKlein);
    }
    text(dx + 1, dy, wort);
}

// A label with its value: the value stands at `wertX`, or after the label where the sheet font
// makes the label reach it.
int wertNach(int dx, const std::string& label, int wertX) {
    // For example, with a label at 272 that is 70 wide, 346 lies before a `wertX` of 360, so 360
    // holds. At a width of 100 the value moves to 376.
    return std::max(wertX, dx + Env_TextWidthFont(label.c_str(), kNormal) + 4);
}

// The font of a text at `dx` that has to end before a button or value at `bis`: the small one
// where the sheet font would run it into it.
int endetVor(int dx, const char* t, int bis) { return dx + Env_TextWidthFont(t, kNormal) > bis - 3 ? kKlein : kNormal; }

void linie(int dx1, int dy1, int dx2, int dy2, int ci = BLACK_CI) {
    int x, y;
    ursprung(&x, &y);
    pxFgc(ci);
    pxLine(x + dx1, y + dy1, x + dx2, y + dy2);
}

void flaeche(int dx1, int dy1, int dx2, int dy2, int ci) {
    int x, y;
    ursprung(&x, &y);
    pxFgc(ci);
    pxRect(x + dx1, y + dy1, x + dx2, y + dy2);
}

// The frame lies just outside the page area, so outside the clipping of a page being filled.
void rahmen() {
    int x, y;
    ursprung(&x, &y);
    int a, b, c, d;
    // The view is opened to the whole screen for the frame and then set back to what it was, so a
    // clip held by the caller stays in force.
    pxQVwp(&a, &b, &c, &d);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(GetGSUColor(-3));
    pxFrame(x + 261, y + 71, x + 601, y + 426);
    pxView(a, b, c, d);
}

// Wipes the area that the pages share, one pixel inside the clip's upper left corner rule of 263
// and 73, in the page's ground colour. Whatever a page drew before is gone, so it must come before
// the page's own drawing.
void loescheBereich() { flaeche(263, 73, 599, 424, GetGSUColor(-1)); }

// Drawing is clipped to the page area while a page is filled.
struct Clip {
    // The view found on entry is kept here and put back by the destructor, on every way out of the
    // scope. Copying is forbidden because a copy would restore the view a second time.
    int a = 0, b = 0, c = 0, d = 0;
    Clip() {
        pxQVwp(&a, &b, &c, &d);
        int x, y;
        ursprung(&x, &y);
        pxView(x + 263, y + 73, x + 599, y + 424);
    }
    ~Clip() { pxView(a, b, c, d); }
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
};

// Activity 1 makes a control usable, -1 shows it locked, and 0 takes it off the page. A handle of
// 0 belongs to a control that was not built and is passed over.
void aktivitaet(int handle, int a) {
    if (handle) Change_Activity_PS(handle, a);
}

std::string getrimmt(const std::string& s) {
    // Only blanks are cut, at both ends: "  ab " gives a start of 2, a last place of 3 and so
    // "ab". A string of blanks alone has no start and yields an empty string.
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The node of the page becomes current; its number is remembered, the other kinds are forgotten;
// deleting is locked when the window's flags forbid it for this kind (flag bit b is 1 << b).
void zeige(NW_Seite seite, int nummer, int sperrbit) {
    NW_EditorAktuell& ed = NW_Editor();
    ed.MerkNachweis = seite == NW_Seite::Nachweis ? nummer : -1;
    ed.MerkExtremierung = seite == NW_Seite::Extremierung ? nummer : -1;
    ed.MerkLastkollektiv = seite == NW_Seite::Lastkollektiv ? nummer : -1;
    ed.MerkLkGenerierung = seite == NW_Seite::LkGenerierung ? nummer : -1;
    // The bits used are 1 for checks, 2 for rules, 3 for collectives and 11 for generation rules.
    // Window flags of 4 therefore lock deleting on the rule page alone.
    ed.Loeschsperre = (S().fensterflags >> sperrbit) & 1;
    S().seite = seite;
}

// Clears away the pages of the other kinds before a new one is drawn. The kind that stays is not
// left, so going from one check to the next skips the switching off. With the start page as
// argument, all four are left.
void verlasseAndere(NW_Seite bleibt) {
    if (bleibt != NW_Seite::Nachweis) NW_VerlasseSeiteNachweis();
    if (bleibt != NW_Seite::Extremierung) NW_VerlasseSeiteExtremierung();
    if (bleibt != NW_Seite::Lastkollektiv) NW_VerlasseSeiteLastkollektiv();
    if (bleibt != NW_Seite::LkGenerierung) NW_VerlasseSeiteLkGenerierung();
}

void fuelleSpalte(int spalte, const std::vector<double>& werte) {
    // The number of values handed over is the column's length, so the columns of one table need
    // vectors of equal size.
    if (spalte) Fill_Doub_Column_of_Tabel(spalte, werte.data(), static_cast<int>(werte.size()));
}

std::vector<double> spalte(int handle, int n) {
    // The result has exactly n values whatever the table delivers. If it returns 3 values for n =
    // 5, the last two are 0, so callers may index every row without a check.
    std::vector<double> v(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    if (handle && n > 0) v.resize(static_cast<std::size_t>(Get_Doub_Column_of_Tabel(handle, v.data(), n)), 0.0);
    v.resize(static_cast<std::size_t>(std::max(n, 0)), 0.0);
    return v;
}

void fuelleExtremierungstabelle() {
    const Kontrollen& k = S().k;
    if (!k.extremierung) return;
    // The rows come from the page values and not from the record, so the table shows the state the
    // page is working on.
    const std::vector<NW_Faktorzeile>& z = S().werte.Extremierungstabelle;
    std::vector<double> c[5];
    for (const NW_Faktorzeile& r : z) {
        c[0].push_back(r.Nummer);
        c[1].push_back(r.PsiDom);
        c[2].push_back(r.PsiSub);
        c[3].push_back(r.GammaSup);
        c[4].push_back(r.GammaInf);
    }
    for (int i = 0; i < 5; ++i) fuelleSpalte(k.exSpalten[i], c[i]);
}

// Activities of the load-collective controls for the table's edit mode. The values of an inactive
// column read black, but the one the mode computes on taking the table (the factor in mode 1, psi
// in mode 2, gamma in mode 3) is shown in the page's own colour.
void lkModusAktivitaeten() {
    const Kontrollen& k = S().k;
    const int m = S().werte.LkTabellenModus;
    // Maps the edit mode to the column that is worked out from the others: mode 1 gives column 3,
    // mode 2 column 1 and mode 3 column 2. Mode 0 gives -1, which matches no column, so all four
    // read black.
    const int berechnet = m == 1 ? 3 : m == 2 ? 1 : m == 3 ? 2 : -1;
    for (int i = 0; i < 4; ++i)
        if (k.lkSpalten[i]) Set_Inactive_Colour_of_Column(k.lkSpalten[i], i == berechnet ? GetGSUColor(-1) : BLACK_CI);
    // Mode 0 locks the whole table. In the other modes the load case column is open; psi and gamma
    // open in mode 1, and the factor opens in modes 2 and 3.
    aktivitaet(k.lkSpalten[0], m == 0 ? -1 : 1);
    aktivitaet(k.lkSpalten[1], m == 1 ? 1 : -1);
    aktivitaet(k.lkSpalten[2], m == 1 ? 1 : -1);
    aktivitaet(k.lkSpalten[3], m >= 2 ? 1 : -1);
    // The button of the mode in force is locked, the other three can be pressed, so the locked one
    // shows which mode holds.
    aktivitaet(k.lkKnoepfe[4], m == 0 ? -1 : 1);  // 36
    aktivitaet(k.lkKnoepfe[6], m == 1 ? -1 : 1);  // 38
    aktivitaet(k.lkKnoepfe[7], m == 2 ? -1 : 1);  // 39
    aktivitaet(k.lkKnoepfe[8], m == 3 ? -1 : 1);  // 40
}

int knopf(int x, int y, int w, int h, int code, const char* gesicht, const char* kommentar) {
    const int b = Add_Single_Button_to_PS(x, y, w, h, 0, code, gesicht, -5, -7);
    if (kommentar) Set_Comment_to_Button_PS(b, kommentar);
    return b;
}

void zeichneBildNachweis(int dx, int dy) {
    if (const TREEVIEW_IMAGE* bild = NW_Baumbild(NW_BAUM_NACHWEIS)) {
        int x, y;
        ursprung(&x, &y);
        // The picture is placed by its lower edge, 4 pixels below `dy`, so that it sits on the
        // line of a text at the same height. At a height of 16 and `dy` 145 its top is at 133.
        Draw_TreeViewImage(bild, x + dx, y + dy - bild->height + 4, BLACK_CI);
    }
}

void pfeil(int x1, int y, int x2) {
    linie(x1, y, x2, y);
    // The head widens from the tip back along the shaft, whichever way the arrow points. From 346
    // to 338 the step is +1, so upright strokes stand at 339 to 342, reaching 1 to 4 pixels up and
    // down.
    const int r = x2 < x1 ? 1 : -1;
    for (int i = 1; i <= 4; ++i) linie(x2 + r * i, y - i, x2 + r * i, y + i);
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwseiten", resetSeiten)

NW_Seitenwerte& NW_Werte() { return S().werte; }

// ---- builders

void NW_BaueSeiteNachweis(int x0, int y0) {
    // Creates the controls of the check page and ties them to the page values by address. Codes 13
    // to 23 go to the places 0 to 10, which the lookup by code and the page functions rely on.
    Kontrollen& k = S().k;
    NW_Seitenwerte& w = S().werte;
    k.nw[0] = Add_Float_to_PS(x0 + 273, y0 + 105, &w.NachweisNummer, "%4.0f", 13, 0);
    k.nw[1] = Add_Text_to_PS(x0 + 329, y0 + 105, &w.NachweisName, 30, 50, 14, 0);
    k.nw[2] = Add_Logical_Button_to_PS(x0 + 520, y0 + 85, 0, 15, &w.Aktiviert, CHECKBOX_LAYOUT);
    k.nw[3] = Add_Single_Button_to_PS(x0 + 562, y0 + 130, 22, 20, 0, 16, "?", -5, -7);
    k.nw[4] = Add_Single_Button_to_PS(x0 + 414, y0 + 166, 0, 17, 0, SYMBOLIC_MORE_RASTER);
    // Three rows, 26 pixels apart, each with a list (codes 18 to 20) and a button for choosing
    // objects (codes 21 to 23). How many of them are used is settled when a check is shown.
    for (int i = 0; i < 3; ++i) {
        k.nw[5 + i] = Add_Stringlist_to_PS(x0 + 273, y0 + 338 + 26 * i, 31, 1, &k.listenwahl[i], 18 + i, 0);
        Resize_Stringlist_of_PS(k.nw[5 + i], 10);
        Fill_Stringlist_of_PS(k.nw[5 + i], " ");
        k.nw[8 + i] = Add_Single_Button_to_PS(x0 + 562, y0 + 337 + 26 * i, 0, 21 + i, 0, SYMBOLIC_MORE_RASTER);
    }
    // The size given here is a starting value, since showing a check reshapes the area to the room
    // its list rows leave. It stays inactive until a type has been written into it.
    k.flaeche = SVA_Create(x0 + 275, y0 + 195, x0 + 570, y0 + 296, 0, 1);
    SVA_SetActive(k.flaeche, 0);
    k.nachweis = true;
    loescheBereich();
    // No record belongs to the newly built page. With the node cleared, leaving the page does
    // nothing until a check has been shown.
    NW_Editor().Nachweis = nullptr;
}

void NW_BaueSeiteExtremierung(int x0, int y0) {
    Kontrollen& k = S().k;
    NW_Seitenwerte& w = S().werte;
    k.ex[0] = Add_Float_to_PS(x0 + 273, y0 + 105, &w.ExtremierungNummer, "%4.0f", 24, 0);
    k.ex[1] = Add_Text_to_PS(x0 + 329, y0 + 105, &w.ExtremierungName, 30, 30, 25, 0);
    // The two radio buttons share one value, 1 for the standard rule and 2 for the user's own; the
    // page locks the factor columns at 1.
    k.ex[2] =
        Add_Alternativ_Button_to_PS(x0 + 327, y0 + 169, 0, 26, 3, 1, 0, RADIO_BUTTON_LAYOUT, &w.ExtremierungModus);
    k.ex[3] =
        Add_Alternativ_Button_to_PS(x0 + 406, y0 + 169, 0, 27, 3, 2, 0, RADIO_BUTTON_LAYOUT, &w.ExtremierungModus);
    k.ex[4] = Add_Single_Button_to_PS(x0 + 531, y0 + 165, 0, 28, 0, SYMBOLIC_MORE_RASTER);
    // The columns are added without naming a table, so the table has to come directly before its
    // own columns.
    k.exTabelle = Add_Tabel_to_PS(0, exZeilen(), 100);
    k.exSpalten[0] = Add_Doub_Column_to_Tabel(x0 + 291, y0 + 271, "%3.0f", 3, 29, 0);
    const int xs[4] = {341, 395, 449, 503};
    for (int i = 0; i < 4; ++i) k.exSpalten[1 + i] = Add_Doub_Column_to_Tabel(x0 + xs[i], y0 + 271, "%4.2f", 4, 29, 0);
    for (int h : k.exSpalten) Set_Inactive_Colour_of_Column(h, BLACK_CI);  // a standard rule's factors read black
    k.extremierung = true;
    loescheBereich();
    NW_Editor().Extremierung = nullptr;
}

void NW_BaueSeiteLastkollektiv(int x0, int y0) {
    Kontrollen& k = S().k;
    NW_Seitenwerte& w = S().werte;
    k.lk[0] = Add_Float_to_PS(x0 + 273, y0 + 101, &w.LkNummer, "%3.0f", 30, 0);
    k.lk[1] = Add_Text_to_PS(x0 + 331, y0 + 101, &w.LkName, 30, 30, 31, 0);
    // Rows are limited to what fits at the present font. The four columns that follow are load
    // case, psi, gamma and factor, in the order in which the tables are read and filled.
    k.lkTabelle = Add_Tabel_to_PS(0, lkZeilen(), 200);
    k.lkSpalten[0] = Add_Doub_Column_to_Tabel(x0 + 280, y0 + 182, "%3.0f", 3, 41, 0);
    k.lkSpalten[1] = Add_Doub_Column_to_Tabel(x0 + 334, y0 + 182, "%5.3f", 5, 41, 0);
    k.lkSpalten[2] = Add_Doub_Column_to_Tabel(x0 + 401, y0 + 182, "%5.3f", 5, 41, 0);
    k.lkSpalten[3] = Add_Doub_Column_to_Tabel(x0 + 480, y0 + 182, "%5.3f", 5, 41, 0);
    k.lkKnoepfe[0] = knopf(x0 + 556, y0 + 181, 17, 21, 32, "»", "nächstes\nLastkollektiv\nbearbeiten");
    k.lkKnoepfe[1] = knopf(x0 + 574, y0 + 181, 17, 21, 33, "«", "vorangegangenes\nLastkollektiv\nbearbeiten");
    k.lkKnoepfe[2] = knopf(x0 + 556, y0 + 204, 35, 26, 34, "2x", "Lastkollektiv duplizieren");
    k.lkKnoepfe[3] =
        knopf(x0 + 556, y0 + 233, 35, 26, 35, "■", "Übersicht über alle\nLastkollektive zum\naktuellen Nachweis");
    // Code 37 is built before code 36, yet the places still follow the code: 37 goes to place 5
    // and 36 to place 4. Lookup by code depends on that and not on the order of building.
    k.lkKnoepfe[5] = knopf(x0 + 556, y0 + 275, 35, 26, 37, "neu", "Tabelleninhalt (neu) erzeugen");
    k.lkKnoepfe[4] = knopf(x0 + 556, y0 + 318, 35, 22, 36, "-", "Tabelle nicht bearbeiten");
    // 0xB8 psi, 0xC0 gamma of the symbol font.
    k.lkKnoepfe[6] = knopf(x0 + 556, y0 + 343, 35, 22, 38, "\xB8\xC0", "\xB8/\xC0-Spalten bearbeiten");
    // 0xB8 psi of the symbol font.
    k.lkKnoepfe[7] =
        knopf(x0 + 556, y0 + 368, 35, 22, 39, "F\xB8", "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xB8)");
    // 0xC0 gamma of the symbol font.
    k.lkKnoepfe[8] =
        knopf(x0 + 556, y0 + 393, 35, 22, 40, "F\xC0", "Faktor-Spalte bearbeiten\n(mit Auswirkung auf \xC0)");
    k.lastkollektiv = true;
    loescheBereich();
    NW_Editor().Lastkollektiv = nullptr;
}

void NW_BaueSeiteLkGenerierung(int x0, int y0) {
    Kontrollen& k = S().k;
    NW_Seitenwerte& w = S().werte;
    // The controls of this page keep their codes 42 to 45 in places 0 to 3. There is no table
    // here, so nothing has to be read back when the page tables are collected.
    k.gen[0] = Add_Float_to_PS(x0 + 273, y0 + 101, &w.LkGenNummer, "%3.0f", 42, 0);
    k.gen[1] = Add_Text_to_PS(x0 + 331, y0 + 101, &w.LkGenName, 30, 30, 43, 0);
    k.gen[2] = knopf(x0 + 375, y0 + 311, 60, 40, 44, "Liste", "Lastkollektive\nauflisten");
    k.gen[3] = knopf(x0 + 446, y0 + 311, 54, 40, 45, "Regel", "Generierungsvorschrift\nbearbeiten");
    k.generierung = true;
    loescheBereich();
    NW_Editor().LkGenerierung = nullptr;
}

void NW_VergissSeiten() {
    Kontrollen& k = S().k;
    // The drawing area is deleted by its own handle before the handles are forgotten. Afterwards
    // the pages count as not built and skip drawing, while page values, window flags and the limit
    // stay as they were.
    if (k.flaeche >= 0) SVA_Delete(k.flaeche);
    k = Kontrollen{};
}

// The check page stands for all four here; its flag alone decides.
bool NW_SeitenGebaut() { return S().k.nachweis; }

namespace {

// The number column's value of row i as a whole number; a value that no int holds keeps the number
// the row has in the record (0 for a row the record does not have yet).
template <typename Zeile, typename Nummer>
int zeilennummer(double v, const std::vector<Zeile>& bisher, std::size_t i, Nummer nummer) {
    // The fraction is dropped and the range tested before the cast, since converting a double that
    // no int holds is undefined. 3.9 gives 3; 1e12 keeps the row's old number; a NaN fails both
    // comparisons and keeps it as well.
    const double t = std::trunc(v);
    if (t >= static_cast<double>(INT_MIN) && t <= static_cast<double>(INT_MAX)) return static_cast<int>(t);
    return i < bisher.size() ? nummer(bisher[i]) : 0;
}

}  // namespace

// Carries what the user typed in the tables into the page values; the record itself is not
// written. A table is read only if its page is built and a record of its kind is current.
void NW_LiesSeitentabellen() {
    const Kontrollen& k = S().k;
    NW_Seitenwerte& w = S().werte;
    if (k.extremierung && NW_Editor().Extremierung) {
        // The record's rows serve as the fallback for numbers that cannot be converted, so they
        // are matched to the table by row position.
        const std::vector<NW_Faktorzeile>& bisher = NW_Editor().Extremierung->Zeilen;
        const int n = Inquire_Tabel_Length(k.exTabelle);
        std::vector<double> c[5];
        for (int i = 0; i < 5; ++i) c[i] = spalte(k.exSpalten[i], n);
        // The values have been fetched into separate columns before the old rows are dropped. The
        // list is then built anew, which lets it grow or shrink with the table's length.
        w.Extremierungstabelle.clear();
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<std::size_t>(i);
            const int nr = zeilennummer(c[0][u], bisher, u, [](const NW_Faktorzeile& z) { return z.Nummer; });
            w.Extremierungstabelle.push_back({nr, c[1][u], c[2][u], c[3][u], c[4][u]});
        }
    }
    if (k.lastkollektiv && NW_Editor().Lastkollektiv) {
        const std::vector<NW_LkZeile>& bisher = NW_Editor().Lastkollektiv->Zeilen;
        // The same path as for the rule table, with four columns. A new row beyond the end of the
        // record that holds an unusable number gets load case 0.
        const int n = Inquire_Tabel_Length(k.lkTabelle);
        std::vector<double> c[4];
        for (int i = 0; i < 4; ++i) c[i] = spalte(k.lkSpalten[i], n);
        w.Lastkollektivtabelle.clear();
        for (int i = 0; i < n; ++i) {
            const auto u = static_cast<std::size_t>(i);
            const int nr = zeilennummer(c[0][u], bisher, u, [](const NW_LkZeile& z) { return z.Lastfall; });
            w.Lastkollektivtabelle.push_back({nr, 1, c[1][u], c[2][u], c[3][u]});
        }
    }
}

void NW_FuelleLastkollektivtabelle() {
    const Kontrollen& k = S().k;
    if (!k.lastkollektiv) return;
    // The columns are taken from the page values, so changed values become visible by calling this
    // again without showing the page anew. An empty list hands over empty columns.
    std::vector<double> c[4];
    for (const NW_LkZeile& r : S().werte.Lastkollektivtabelle) {
        c[0].push_back(r.Lastfall);
        c[1].push_back(r.Psi);
        c[2].push_back(r.Gamma);
        c[3].push_back(r.Faktor);
    }
    for (int i = 0; i < 4; ++i) fuelleSpalte(k.lkSpalten[i], c[i]);
}

// ---- option buttons

int NW_Optionswert(const NACHWEISTYP* t, const int* werte, int k) {
    // Without a set of values the type's own default answers. A missing type or an index outside
    // the option table gives 0, so callers need not test the range first.
    if (!t || k < 0 || k >= NW_MAX_OPTIONSKNOEPFE) return 0;
    return werte ? werte[k] : t->IndivNachweisPropsButtons[k].Vorgabe;
}

int NW_OptionsAktivitaet(const NACHWEISTYP* t, const int* werte, int k) {
    if (!t || k < 0 || k >= NW_MAX_OPTIONSKNOEPFE) return 1;
    // An option may name a master by its id, and ids below 1 mean that it has none. The option is
    // locked with -1 while the master's value is 0 and usable with 1 otherwise.
    const int von = t->IndivNachweisPropsButtons[k].AbhaengigVon;
    if (von < 1) return 1;
    const int n = std::min(t->AnzahlOptionen, NW_MAX_OPTIONSKNOEPFE);
    // The master is found by id and not by position, and the search ends at the number of options
    // the type really uses, capped at the size of the table.
    for (int m = 0; m < n; ++m)
        if (t->IndivNachweisPropsButtons[m].Id == von) return NW_Optionswert(t, werte, m) == 0 ? -1 : 1;
    return 1;  // a master that does not exist does not switch the button off
}

void NW_ZeichneOptionsSymbol(int x, int y, int art, int an, int aktivitaet) {
    const int f = S().k.flaeche;
    // Only kinds 1 and 2 have a symbol, a box with a tick and a round button with a dot. Without a
    // drawing area nothing happens.
    if (f < 0 || (art != 1 && art != 2)) return;
    // A locked option is drawn in the page's ground colour instead of black, and the caller
    // colours its label the same way.
    const int ci = aktivitaet == 1 ? BLACK_CI : GetGSUColor(-1);
    if (art == 1) {
        // The symbols are built from lines in a square of 9 pixels that stands on `y`, the same
        // height at which the label's text is placed.
        SVA_AddLine(f, x, y - 9, x + 9, y - 9, ci);
        SVA_AddLine(f, x, y, x + 9, y, ci);
        SVA_AddLine(f, x, y - 9, x, y, ci);
        SVA_AddLine(f, x + 9, y - 9, x + 9, y, ci);
        if (an) {
            SVA_AddLine(f, x + 2, y - 5, x + 4, y - 2, ci);
            SVA_AddLine(f, x + 4, y - 2, x + 8, y - 8, ci);
        }
    } else {
        SVA_AddLine(f, x + 3, y - 9, x + 6, y - 9, ci);
        SVA_AddLine(f, x + 3, y, x + 6, y, ci);
        SVA_AddLine(f, x, y - 6, x, y - 3, ci);
        SVA_AddLine(f, x + 9, y - 6, x + 9, y - 3, ci);
        SVA_AddLine(f, x + 1, y - 8, x + 2, y - 8, ci);
        SVA_AddLine(f, x + 7, y - 8, x + 8, y - 8, ci);
        SVA_AddLine(f, x + 1, y - 1, x + 2, y - 1, ci);
        SVA_AddLine(f, x + 7, y - 1, x + 8, y - 1, ci);
        if (an) SVA_AddRect(f, x + 3, y - 6, x + 6, y - 3, ci);
    }
}

// ---- check page

int NW_BereichDerListe(int code, int n) {
    if (n < 1 || n > 3 || code < 18 || code > 20) return -1;
    const int zeile = code - 18;  // rows 0, 1, 2; the lowest n rows are used
    // Rows fill from the bottom. With n = 2, code 18 has no area and gives -1, code 19 gives area
    // 0 and code 20 area 1; with n = 3, the codes give 0, 1 and 2.
    const int erste = 3 - n;
    return zeile < erste ? -1 : zeile - erste;
}

// Writes the description of the current check's type into the scrolling area. It works on the
// editor's current check, so that must be set before the call; without a check, a type or an area
// it returns.
void NW_ZeigeNachweistyp() {
    NW_NACHWEIS* n = NW_Editor().Nachweis;
    const int f = S().k.flaeche;
    if (!n || !n->Typ || f < 0) return;
    const NACHWEISTYP* t = n->Typ;
    SVA_Clear(f);
    const int gruen = Nearest_Color_Index(50, 170, 50);
    // `y` is the height of the first heading, and everything below hangs on it. The red line for a
    // deactivated check moves the whole text down by 20.
    int y = 20;
    if (!(n->Flags & 1)) {
        SVA_AddText(f, 10, 20, "Der Nachweis ist deaktiviert!", 69632, RED_CI, 0);
        y += 20;
    }
    SVA_AddText(f, 10, y, "NACHWEISTYP:", kKlein, gruen, 0);
    SVA_AddText(f, 25, y + 14, NW_MaterialText(t->Material), kNormal, BLACK_CI, 0);
    // A description wider than the area (where the sheet font is wider) goes on at a blank in a
    // second line; the gaps before the three groups below give up the room it takes (at most 6 of
    // their 20 pixels each), so the last rows stay inside the area.
    const int yVor = y;
    {
        std::string rest = getrimmt(t->Beschreibung);
        // This is the area's width of 295 less the indent of 25 and 8 pixels at the right, so 262
        // pixels for a line.
        constexpr int kRaum = 295 - 25 - 8;
        while (Env_TextWidthFont(rest.c_str(), kKlein) > kRaum) {
            std::size_t b = rest.rfind(' ');
            // Steps back blank by blank until the part before it fits. If no blank gives a fitting
            // part, the loop ends and the rest is written in one piece, so a single long word
            // cannot keep it running.
            while (b != std::string::npos && b > 0 && Env_TextWidthFont(rest.substr(0, b).c_str(), kKlein) > kRaum)
                b = rest.rfind(' ', b - 1);
            if (b == std::string::npos || b == 0) break;
            SVA_AddText(f, 25, y + 26, rest.substr(0, b).c_str(), kKlein, BLACK_CI, 0);
            rest = rest.substr(b + 1);
            y += 12;
        }
        SVA_AddText(f, 25, y + 26, rest.c_str(), kKlein, BLACK_CI, 0);
    }
    // The room taken by extra lines is shared among three gaps, rounded up. One extra line takes
    // 12 pixels and gives 4 for each gap; two take 24, which would give 8 and is capped at 6.
    // Without extra lines it is 0.
    const int r = std::min(6, (y - yVor + 2) / 3);
    SVA_AddText(f, 25, y + 41, NW_NachweisartText(t->Nachweisart, true), kNormal, BLACK_CI, 0);
    // `tt` is the height of the last line written, and the following groups are placed from it.
    // Kind 2 has one more line for its combination, which moves them down by 15.
    int tt = y + 41;
    if (t->Nachweisart == 2) {
        SVA_AddText(f, 25, y + 56, NW_KombinationText(t->Kombination, true), kNormal, BLACK_CI, 0);
        tt = y + 56;
    }
    tt -= r;
    SVA_AddText(f, 10, tt + 20, "LASTKOMBINATIONEN:", kKlein, gruen, 0);
    SVA_AddText(f, 25, tt + 34, NW_ExtremierungText(t), kNormal, BLACK_CI, 0);
    SVA_AddText(f, 25, tt + 48, NW_LastkollektivText(t), kNormal, BLACK_CI, 0);
    SVA_AddText(f, 25, tt + 62, NW_RegelText(t->Regel, true), kNormal, BLACK_CI, 0);
    tt -= r;
    SVA_AddText(f, 10, tt + 82, "RECHENMODUS:", kKlein, gruen, 0);
    SVA_AddText(f, 25, tt + 96, NW_RechenmodusText(t->Rechenmodus), kNormal, BLACK_CI, 0);
    tt -= r;
    SVA_AddText(f, 10, tt + 116, "OPTIONALE EINSTELLUNGEN:", kKlein, gruen, 0);
    const int anzahl = std::min(t->AnzahlOptionen, NW_MAX_OPTIONSKNOEPFE);
    if (anzahl <= 0) {
        SVA_AddText(f, 25, tt + 130, "nicht vorhanden", kNormal, BLACK_CI, 0);
    } else {
        y = tt + 130;
        for (int k = 0; k < anzahl; ++k) {
            const NW_Optionsknopf& b = t->IndivNachweisPropsButtons[k];
            // The distance stored with the option is scaled by 15/19 in whole numbers: 19 becomes
            // 15, and 10 becomes 7. Another 15 for the row itself is added at the end of the loop.
            y += b.Abstand * 15 / 19;
            const int x = b.Einzug + 15;
            const int akt = NW_OptionsAktivitaet(t, n->Optionswerte, k);
            const int labelCi = akt == 1 ? BLACK_CI : GetGSUColor(-1);
            if (b.Art == 2) {
                // A group of round buttons keeps its choice in the slot of its first member. The
                // search finds that member, at the latest this button itself, and the button is on
                // if the slot equals its own choice number.
                int erster = k;
                for (int m = 0; m < anzahl; ++m)
                    if (t->IndivNachweisPropsButtons[m].Art == 2 &&
                        t->IndivNachweisPropsButtons[m].Gruppe == b.Gruppe) {
                        erster = m;
                        break;
                    }
                NW_ZeichneOptionsSymbol(x, y, 2, n->Optionswerte[erster] == b.Wahl, akt);
                SVA_AddText(f, x + 16, y, b.Text.c_str(), kNormal, labelCi, 0);
            } else if (b.Art == 1) {
                NW_ZeichneOptionsSymbol(x, y, 1, n->Optionswerte[k] != 0, akt);
                SVA_AddText(f, x + 16, y, b.Text.c_str(), kNormal, labelCi, 0);
            } else if (b.Art == 3) {
                // Kind 3 is plain text: it has no symbol, starts at the indent itself and stays
                // black.
                SVA_AddText(f, x, y, b.Text.c_str(), kNormal, BLACK_CI, 0);
            }
            y += 15;
        }
    }
    // The view goes back to the top, because the position scrolled to for the last check says
    // nothing about this one.
    SVA_SetScrollFraction(f, 0.0, 0.0);
    SVA_Refresh(f);
    SVA_SetActive(f, 1);
}

void NW_SeiteNachweis(NW_NACHWEIS* n) {
    if (!n) return;
    // The other pages go first, since leaving one wipes the shared area and would erase what is
    // drawn below.
    verlasseAndere(NW_Seite::Nachweis);
    NW_Seitenwerte& w = NW_Werte();
    w.NachweisNummer = n->Nummer;
    w.NachweisName = n->Name;
    w.Aktiviert = n->Flags & 1;
    Kontrollen& k = S().k;
    if (k.nachweis) {
        // The list rows and their buttons are taken off first, because the check shown before may
        // have used more of them. Those this type needs are switched on again below.
        for (int i = 5; i < 11; ++i) aktivitaet(k.nw[i], 0);
        // The count is 0 when the window offers no object choice or the check has no type, so the
        // loop over the rows can use the type without testing it again.
        const int bereiche =
            (NW_Editor().OhneObjektauswahl || !n->Typ) ? 0 : std::clamp(n->Typ->AnzahlBereiche, 0, NW_MAX_BEREICHE);
        int x, y;
        ursprung(&x, &y);
        // Reshaping draws the sheet again: it comes before the page's own drawing.
        SVA_Reshape(k.flaeche, x + 275, y + 195, x + 570, y + (bereiche == 0 ? 410 : 388 - 26 * bereiche));
        const Clip clip;
        loescheBereich();
        rahmen();
        ueberschrift(270, 96, "Nachweis", 538 - 20);  // before the box of "aktiviert"
        text(538, 96, "aktiviert");
        text(272, 145, "Typ:");
        // The type's name ends before the help button at x 562; where the sheet font makes it
        // wider it takes the small font.
        if (n->Typ) {
            const std::string typ = getrimmt(n->Typ->Name);
            text(305, 145, typ, endetVor(305, typ.c_str(), 562));
        }
        // The heading must end before the button at 414, hence the choice of font.
        text(272, 180, "optionale Einstellungen", endetVor(272, "optionale Einstellungen", 414));
        linie(273, 157, 586, 157);
        for (int i = 0; i < 4; ++i) aktivitaet(k.nw[i], 1);
        // The button for the options is usable only if the type has at least one; otherwise it
        // stays visible but locked.
        aktivitaet(k.nw[4], n->Typ && n->Typ->AnzahlOptionen > 0 ? 1 : -1);
        SVA_SetActive(k.flaeche, 0);
        // Without list rows the frame reaches down to 412. With them it ends at 390 less 26 for
        // each row, which is 2 pixels below the area's own edge: for 3 rows the frame ends at 312
        // and the area at 310.
        if (bereiche == 0) {
            pxFgc(GetGSUColor(-3));
            pxFrame(x + 273, y + 193, x + 572, y + 412);
        } else {
            pxFgc(GetGSUColor(-3));
            pxFrame(x + 273, y + 193, x + 572, y + 390 - 26 * bereiche);
            text(272, 408 - 26 * bereiche, "Der Nachweis wird geführt .......");
            for (int code = 18; code <= 20; ++code) {
                const int b = NW_BereichDerListe(code, bereiche);
                if (b < 0) continue;
                // The row's list sits at code - 13 and its button at code - 10: code 18 uses place
                // 5 and place 8, the latter being the button with code 21.
                const int liste = k.nw[code - 13];
                const std::string& name = n->Typ->Bereiche[b].Name;
                // The lines carry the name of the area, so the old ones are removed first; without
                // that, the list would grow with every check shown.
                Truncate_Stringlist_of_PS(liste, 0);
                for (const char* muster : {"für alle %s", "nicht für %s", "für ausgewählte %s"}) {
                    char zeile[128];
                    std::snprintf(zeile, sizeof zeile, muster, name.c_str());
                    Fill_Stringlist_of_PS(liste, zeile);
                }
                // The stored mode is brought into 0 to 2, so that it always points at one of the
                // three lines just written. The button for picking objects opens only for mode 2.
                k.listenwahl[code - 18] = std::clamp(n->Bereichsmodus[b], 0, 2);
                aktivitaet(liste, 1);
                aktivitaet(k.nw[code - 10], k.listenwahl[code - 18] == 2 ? 1 : -1);
            }
        }
    }
    // The node is set before the type is written, because that function takes the check from the
    // editor. The last call then records the page, the number and the lock on deleting.
    NW_Editor().Nachweis = n;
    NW_ZeigeNachweistyp();
    zeige(NW_Seite::Nachweis, n->Nummer, 1);
}

// Takes a new choice from a list straight into the current check, unlike table input, which stops
// at the page values. The code must be that of a list row in use; others are ignored.
void NW_ObjektmodusGeaendert(int code) {
    NW_NACHWEIS* n = NW_Editor().Nachweis;
    if (NW_Editor().OhneObjektauswahl || !n || !n->Typ) return;
    const int b = NW_BereichDerListe(code, std::clamp(n->Typ->AnzahlBereiche, 0, NW_MAX_BEREICHE));
    if (b < 0) return;
    const int modus = std::clamp(S().k.listenwahl[code - 18], 0, 2);
    aktivitaet(S().k.nw[code - 10], modus == 2 ? 1 : -1);
    n->Bereichsmodus[b] = modus;
}

// ---- extremisation page

void NW_SeiteExtremierung(NW_EXTREMIERUNG* e) {
    if (!e) return;
    verlasseAndere(NW_Seite::Extremierung);
    NW_Seitenwerte& w = NW_Werte();
    w.ExtremierungNummer = e->Nummer;
    w.ExtremierungName = e->Name;
    w.ExtremierungModus = e->Modus;
    // The page works on a copy of the record's rows, so input in the table does not touch the
    // record by itself.
    w.Extremierungstabelle = e->Zeilen;
    Kontrollen& k = S().k;
    if (k.extremierung) {
        const Clip clip;
        loescheBereich();
        ueberschrift(270, 96, "Extremierungsvorschrift", 598);
        text(272, 145, "zum Nachweis:");
        if (e->Nachweis) fett(wertNach(272, "zum Nachweis:", 360), 145, getrimmt(e->Nachweis->Name));
        linie(273, 157, 586, 157);
        rahmen();
        text(291, 214, "Überlagerungsregel:");
        text(291, 231, "formuliert auf der Basis von", endetVor(291, "formuliert auf der Basis von", 469));
        text(291, 180, "Typ:");
        text(344, 180, "standard");
        text(423, 180, "benutzerdefiniert", endetVor(423, "benutzerdefiniert", 531));
        // Basis 1 speaks of load cases, and any other value of actions. The heading over the
        // number column and the sentence above change together.
        if (e->Basis == 1) {
            text(305, 259, "Lf.");
            text(469, 231, "Lastfällen");
        } else {
            text(296, 259, "Einw.");
            text(469, 231, "Einwirkungen");
        }
        if (e->Regel != 8) {
            text(351, 258, "\xB8");  // 0xB8 psi of the symbol font
            text(402, 258, "\xB8");  // 0xB8 psi of the symbol font
        }
        text(459, 256, "\xC0");  // 0xC0 gamma of the symbol font
        text(467, 261, "F", kKlein);
        text(474, 262, "sup", kKlein);
        text(510, 256, "\xC0");  // 0xC0 gamma of the symbol font
        text(518, 261, "F", kKlein);
        text(526, 262, "inf", kKlein);
        const char* regel = nullptr;
        const char *dom = "dom", *sub = "sub";
        // The rule settles its name and the small letters beside psi. Rule 4 has its own pair of
        // letters, rule 8 has a name but no psi letters, and an unknown value shows neither.
        switch (e->Regel) {
        case 1:
            regel = "DIN 1055-100";
            break;
        case 2:
            regel = "Eurocode";
            break;
        case 4:
            regel = "DIN 18800";
            dom = "NK", sub = "HK";
            break;
        case 8:
            regel = "\"alte Norm\"";
            dom = sub = nullptr;
            break;
        case 16:
            regel = "DIN 1072";
            break;
        case 32:
            regel = "FB101";
            break;
        default:
            dom = sub = nullptr;
            break;
        }
        if (regel) text(469, 214, regel);
        if (dom) text(360, 261, dom, kKlein);
        if (sub) text(411, 261, sub, kKlein);
        for (int i = 0; i < 4; ++i) aktivitaet(k.ex[i], 1);
        aktivitaet(k.ex[4], e->Modus == 1 ? -1 : 1);
        fuelleExtremierungstabelle();
        const int spalten = e->Modus == 1 ? -1 : 1;
        // The number column is locked in either mode; the four factors open only when the rule is
        // not the standard one.
        for (int i = 0; i < 5; ++i) aktivitaet(k.exSpalten[i], i == 0 ? -1 : spalten);
        // Rule 8 has no psi factors. Its two columns are taken off after the loop above, which
        // would otherwise bring them back, and a grey stroke through the middle of each row fills
        // their place.
        if (e->Regel == 8) {
            aktivitaet(k.exSpalten[1], 0);
            aktivitaet(k.exSpalten[2], 0);
            const int grau = Nearest_Color_Index(140, 140, 140);
            const int a = zeilenabstand();
            for (int z = 0; z < exZeilen(); ++z) linie(341, 271 + a / 2 + a * z, 440, 271 + a / 2 + a * z, grau);
        }
    }
    NW_Editor().Extremierung = e;
    zeige(NW_Seite::Extremierung, e->Nummer, 2);
}

// ---- load-collective page

void NW_SeiteLastkollektiv(NW_LASTKOLLEKTIV* lk) {
    if (!lk) return;
    verlasseAndere(NW_Seite::Lastkollektiv);
    NW_Seitenwerte& w = NW_Werte();
    w.LkNummer = lk->Nummer;
    w.LkName = lk->Name;
    // The rows are copied into the page values, while the edit mode is left alone. The mode chosen
    // for one collective thus still holds for the next one shown.
    w.Lastkollektivtabelle = lk->Zeilen;
    Kontrollen& k = S().k;
    if (k.lastkollektiv) {
        const Clip clip;
        loescheBereich();
        rahmen();
        text(285, 173, "Lastf.");
        text(489, 173, "Faktor");
        ueberschrift(272, 92, "Lastkollektiv", 598);
        linie(275, 153, 588, 153);
        text(272, 141, "zum Nachweis:");
        if (lk->Nachweis) fett(wertNach(272, "zum Nachweis:", 360), 141, getrimmt(lk->Nachweis->Name));
        text(422, 171, "\xC0");  // 0xC0 gamma of the symbol font
        text(430, 176, "F", kKlein);
        text(358, 173, "\xB8");  // 0xB8 psi of the symbol font
        int x, y;
        ursprung(&x, &y);
        pxFgc(GetGSUColor(-3));
        pxFrame(x + 554, y + 273, x + 593, y + 305);
        const int a = zeilenabstand();
        for (int z = 0; z < lkZeilen(); ++z) {
            // The signs follow the table's rows: at a pitch of 14 they stand at 192 in the first
            // row and 206 in the second. A dot between psi and gamma and a double "=" before the
            // factor make each row read as a product.
            const int zy = 182 + a * z + a - 4;
            text(465, zy, "=");
            text(465, zy + 1, "=");
            pxFgc(GetGSUColor(-2));
            pxDot(x + 396, y + zy - 5);
            pxFgc(GetGSUColor(-3));
            pxDot(x + 396, y + zy - 4);
        }
        NW_FuelleLastkollektivtabelle();
        aktivitaet(k.lk[0], 1);
        aktivitaet(k.lk[1], 1);
        lkModusAktivitaeten();
        // The two buttons for moving on follow the chain: at its last collective "next" is locked,
        // at its first "previous", and for a single one both are.
        aktivitaet(k.lkKnoepfe[0], lk->next ? 1 : -1);
        aktivitaet(k.lkKnoepfe[1], lk->prev ? 1 : -1);
        aktivitaet(k.lkKnoepfe[2], 1);
        aktivitaet(k.lkKnoepfe[3], 1);
        aktivitaet(k.lkKnoepfe[5], 1);
    }
    NW_Editor().Lastkollektiv = lk;
    zeige(NW_Seite::Lastkollektiv, lk->Nummer, 3);
}

// ---- generation-rule page

void NW_SeiteLkGenerierungsvorschrift(NW_LKGENERIERUNG* g) {
    if (!g) return;
    verlasseAndere(NW_Seite::LkGenerierung);
    NW_Werte().LkGenNummer = g->Nummer;
    NW_Werte().LkGenName = g->Name;
    Kontrollen& k = S().k;
    if (k.generierung) {
        const Clip clip;
        loescheBereich();
        rahmen();
        fett(272, 92, "Lastkollektiv-Generierungsvorschrift  (Nr und Bez.)");
        text(273, 92, "Lastkollektiv-Generierungsvorschrift");
        text(274, 141, "für den Nachweis:");
        // The check's name follows its label and ends before the page's edge at x 596; where the
        // sheet font is wider it stands in a line of its own under the label, over the rule.
        int regel = 153;
        if (g->Nachweis) {
            const std::string name = getrimmt(g->Nachweis->Name);
            const int nx = std::max(386, 274 + Env_TextWidthFont("für den Nachweis:", kNormal) + 5);
            if (nx + 1 + Env_TextWidthFont(name.c_str(), kNormal) <= 596 - 3) {
                fett(nx, 141, name);
            } else {
                fett(290, 158, name, BLACK_CI, endetVor(291, name.c_str(), 596));
                regel = 170;
            }
        }
        linie(275, regel, 588, regel);
        text(324, 231, "Entsprechend der aktuellen optionalen");
        text(317, 251, "Einstellungen der Generierungsvorschrift");
        text(339, 271, "ergeben sich");
        // The count stands after "ergeben sich", at 417 or further right where the font is wider.
        const int ax = std::max(417, 339 + Env_TextWidthFont("ergeben sich", kNormal) + 5);
        // A positive number is the exact count. A negative one carries a lower bound, so -500 is
        // written as "über 500 Lastkollektive". Above the limit, a red field with a warning
        // replaces the number.
        const int n = g->AnzahlLastkollektive;
        char zeile[64];
        if (n > S().lkLimit) {
            flaeche(ax - 2, 259, ax + 133, 275, RED_CI);
            fett(ax, 271, "zu viele Lastkollektive", WHITE_CI);
        } else {
            if (n >= 1)
                std::snprintf(zeile, sizeof zeile, "%d Lastkollektive", n);
            else
                std::snprintf(zeile, sizeof zeile, "über %d Lastkollektive", -n);
            fett(ax, 271, zeile);
        }
        for (int h : k.gen) aktivitaet(h, 1);
    }
    NW_Editor().LkGenerierung = g;
    zeige(NW_Seite::LkGenerierung, g->Nummer, 11);
}

// ---- start page and hint page

void NW_Startseite() {
    // No node is current after this, since all four kinds are left.
    verlasseAndere(NW_Seite::Start);
    if (S().k.nachweis) {
        const Clip clip;
        loescheBereich();
        text(350, 145, "Klicken Sie auf den nebenstehend");
        text(350, 160, "dargestellten Button, um einen");
        text(350, 175, "neuen Nachweis zu erzeugen.");
        zeichneBildNachweis(320, 145);
        pfeil(346, 140, 338);
        // The second hint points to the tree, so it appears only if the editor has at least one
        // check to click on.
        if (NW_Editor().ErsterNachweis) {
            // The three lines end inside the page (x 596); where the font is wider they take the
            // small one together.
            const char* zeilen[3] = {"Klicken Sie im Baumfenster auf einen", "der bereits eingerichteten Nachweise,",
                                     "um dessen Eigenschaften zu bearbeiten."};
            int font = kNormal;
            for (const char* z : zeilen)
                if (endetVor(350, z, 596) == kKlein) font = kKlein;
            for (int i = 0; i < 3; ++i) text(350, 220 + 15 * i, zeilen[i], font);
            pfeil(330, 217, 270);
        }
    }
    NW_EditorAktuell& ed = NW_Editor();
    ed.MerkNachweis = ed.MerkExtremierung = ed.MerkLastkollektiv = -1;
    // There is nothing to delete on this page, so deleting is locked whatever the window flags
    // say.
    ed.Loeschsperre = 1;
    S().seite = NW_Seite::Start;
}

// Draws the hint that actions and load cases should come first, then tells by a message what is
// lacking. Returns 1 if the message was shown and 0 if both lists have entries; the hint is drawn
// in either case.
int NW_HinweisKeineLastfaelle(int x0, int y0) {
    int sx1 = 0, sy1 = 0, sx2 = 0, sy2 = 0;
    Inquire_Prop_Sheet_Frame(&sx1, &sy1, &sx2, &sy2);
    // The place comes from the caller's offset and not from the editor's origin, so this function
    // draws with its own coordinates instead of using the helpers above.
    const int x = sx1 + x0, y = sy1 + y0;
    int va, vb, vc, vd;
    pxQVwp(&va, &vb, &vc, &vd);
    pxView(x + 263, y + 73, x + 599, y + 424);
    pxDrawTransparentDIB("infospot.bmp", x + 300, y + 120, x + 360, y + 180, 1, -1, 192, 192, 192);
    const char* zeilen[6] = {
        "Da den einzelnen Nachweisen Extremierungen",    "und Lastkollektive zugeordnet werden müssen,",
        "die auf bestehende Einwirkungen und Lastfälle", "Bezug nehmen, ist es unbedingt sinnvoll,",
        "zunächst Einwirkungen und Lastfälle komplett",  "zu beschreiben."};
    Pop_RFont(kNormal);
    pxFgc(BLACK_CI);
    for (int i = 0; i < 6; ++i) pxText(x + 372, y + 135 + 15 * i, zeilen[i]);
    // The line ends inside the page's view (x 599); where the font is wider it takes the small one.
    const char* weitere = "Weitere Informationen zu diesem Themenbereich:";
    const bool klein = 372 + Env_TextWidthFont(weitere, kNormal) > 599 - 3;
    // The small font is selected on top of the normal one and given back at once, so the last line
    // is in the normal font again.
    if (klein) Pop_RFont(kKlein);
    pxText(x + 372, y + 235, weitere);
    if (klein) Push_RFont();
    pxText(x + 372, y + 250, "siehe Online-Hilfe");
    Push_RFont();
    pxView(va, vb, vc, vd);
    // Actions are looked at first: if both lists are empty, the message names only them.
    const char* fehlt = NW_AnzahlEinwirkungen() == 0 ? "Einwirkungen"
                        : NW_AnzahlLastfaelle() == 0 ? "Lastfälle"
                                                     : nullptr;
    if (!fehlt) return 0;
    Init_Message();
    Fill_Message("Es sind aktuell");
    Fill_Message("(noch) keine");
    Fill_Message(fehlt);
    Fill_Message("definiert!");
    Draw_Message();
    return 1;
}

// ---- leaving

void NW_VerlasseSeiteNachweis() {
    // Without a current check the page is not the one on show, and returning here keeps the shared
    // area from being wiped under another page.
    if (!NW_Editor().Nachweis) return;
    const Kontrollen& k = S().k;
    if (k.nachweis) {
        for (int h : k.nw) aktivitaet(h, 0);
        SVA_SetActive(k.flaeche, 0);
        loescheBereich();
    }
    NW_Editor().Nachweis = nullptr;
    // The page mark is cleared only if it still names this page, so a mark set by another page is
    // kept. The three functions below work in the same way.
    if (S().seite == NW_Seite::Nachweis) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteExtremierung() {
    if (!NW_Editor().Extremierung) return;
    const Kontrollen& k = S().k;
    if (k.extremierung) {
        for (int h : k.ex) aktivitaet(h, 0);
        // The columns are switched off one by one along with the other controls, because the
        // table's handle itself is not given an activity here.
        for (int h : k.exSpalten) aktivitaet(h, 0);
        loescheBereich();
    }
    NW_Editor().Extremierung = nullptr;
    if (S().seite == NW_Seite::Extremierung) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteLastkollektiv() {
    if (!NW_Editor().Lastkollektiv) return;
    const Kontrollen& k = S().k;
    if (k.lastkollektiv) {
        for (int h : k.lk) aktivitaet(h, 0);
        for (int h : k.lkSpalten) aktivitaet(h, 0);
        // After this no control of the page is left usable, and the shared area can be wiped for
        // whatever comes next.
        for (int h : k.lkKnoepfe) aktivitaet(h, 0);
        loescheBereich();
    }
    NW_Editor().Lastkollektiv = nullptr;
    if (S().seite == NW_Seite::Lastkollektiv) S().seite = NW_Seite::Keine;
}

void NW_VerlasseSeiteLkGenerierung() {
    if (!NW_Editor().LkGenerierung) return;
    const Kontrollen& k = S().k;
    if (k.generierung) {
        for (int h : k.gen) aktivitaet(h, 0);
        loescheBereich();
    }
    // The node is let go even if the page was never built, so the editor's state does not depend
    // on there being a window.
    NW_Editor().LkGenerierung = nullptr;
    if (S().seite == NW_Seite::LkGenerierung) S().seite = NW_Seite::Keine;
}

void NW_LkTabellenModus(int modus) {
    // A mode outside 0 to 3, or a call without a current collective, changes nothing. The mode is
    // stored even if the page is not built, and the controls take it over when it is shown.
    if (!NW_Editor().Lastkollektiv || modus < 0 || modus > 3) return;
    NW_Werte().LkTabellenModus = modus;
    if (S().k.lastkollektiv) lkModusAktivitaeten();
}

NW_Seite NW_AktuelleSeite() { return S().seite; }

// The flags take effect when a page is next shown, because the lock on deleting is worked out
// there.
void NW_SetzeFensterflags(int flags) { S().fensterflags = flags; }
int NW_Fensterflags() { return S().fensterflags; }

int NW_SeitenKontrolle(int code) {
    // Finds a handle by control code. The result is 0 for a code outside 13 to 45 and also for a
    // control that has not been built, so a caller cannot tell the two apart.
    const Kontrollen& k = S().k;
    if (code >= 13 && code <= 23) return k.nw[code - 13];
    if (code >= 24 && code <= 28) return k.ex[code - 24];
    if (code == 29) return k.exTabelle;
    if (code == 30 || code == 31) return k.lk[code - 30];
    if (code >= 32 && code <= 40) return k.lkKnoepfe[code - 32];
    if (code == 41) return k.lkTabelle;
    if (code >= 42 && code <= 45) return k.gen[code - 42];
    return 0;
}

int NW_BeschreibungsFlaeche() { return S().k.flaeche; }

// Codes other than 18 to 20 give 0, which is also the value of the line "für alle".
int NW_ScopeListenWahl(int code) { return code >= 18 && code <= 20 ? S().k.listenwahl[code - 18] : 0; }

// The limit is compared when the generation page is drawn, so a page already on show keeps its
// text. A count equal to the limit still passes.
void NW_SetLkGeneratorLimit(int limit) { S().lkLimit = limit; }
