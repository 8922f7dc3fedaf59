// The column-base sheet: its two forms, the menu bar of the stand-alone form, the change snapshots,
// the plan drawing, the loads page and the results page.
#include "stuetzenfuss/fussblatt.h"
#include "platform/hookregistry.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <numbers>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/ihovermenu.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"
#include "stuetzenfuss/stahlprofil.h"

namespace {

// Drives the property sheet for a column base in two forms: five input pages, or seven pages with
// a menu bar, loads and results. One static state holds the pages, the menu, a pending calculation
// and a copy of the data taken at opening, which is put back when the sheet returns 0. Leaving a
// page commits its fields, compares the data with a snapshot file and may schedule a calculation
// that the next menu event carries out. Calculation, loads and saving are services set from
// outside, tested for null before they are called.
constexpr int kSeiten = 8;
// Index of the results page in Zustand::seiten. The page change compares against it to schedule a
// calculation, so it has to move along when pages are reordered.
constexpr int kSeiteBerechnung = 6;
constexpr int kMenueEintraege = 6;
constexpr const char* kMenueBild = "stahl/menueknoepfe.bmp";
constexpr const char* kRegisterBild = "stahl/registerreiter.bmp";

// State of the one sheet, kept between openings, so the sheet opens again on the page last
// recorded.
struct Zustand {
    StuetzenfussDienste dienste;
    // Guards the one-time set-up of descriptor, copy, pages and menu; a module reset makes it true
    // again.
    bool ersterAufruf = true;
    int eigenstaendig = 0;
    VA_SheetDescriptor blatt;
    // The data as they were at opening, the source for undoing the edits.
    STAHL_FUSSPLATTE kopie;
    VA_RegisterPage seiten[kSeiten];
    int seite = 0;
    // Set when a commit changed the data, cleared when the input file was saved. It decides
    // whether the save button is available.
    int ungesichert = 0;
    // A calculation requested by a page change and not yet run; Stuetzenfuss_Menue clears it and
    // passes rechenFlags on.
    int rechnen = 0;
    int rechenFlags = 0;
    HoverMenu_Item menueEintraege[kMenueEintraege];
    HoverMenu menue;
    int menueX0 = 0, menueY0 = 0;  // sheet origin on the screen
    seite::Beobachter beobachter = nullptr;
    std::vector<std::string> hinweis;
    int aktiv = 1;
};
// The local static is built at the first call, so services can be set during start-up whatever the
// order in which the source files are initialised.
Zustand& Z() {
    static Zustand z;
    return z;
}

const StuetzenfussDienste& dienste() { return Z().dienste; }

// A missing service counts as no load cases: preview and print are then unavailable, and a page
// change schedules no calculation.
int bemessungslastfaelle() { return dienste().bemessungslastfaelle ? dienste().bemessungslastfaelle() : 0; }
void veraltet() {
    if (dienste().veraltet) dienste().veraltet();
}
// The flags passed from this code are 0 after a page change, 1 for the preview and 2 for printing.
void berechnen(int flags) {
    if (dienste().berechnen) dienste().berechnen(flags);
}

// After a commit: a change against the snapshot makes the results stale and the data unsaved.
void schnappschussPruefen() {
    // A snapshot that cannot be read counts as a change too. The new snapshot is written last, so
    // the next check measures from this commit, while ungesichert stays set until the input file
    // is saved.
    if (Stuetzenfuss_Geaendert()) {
        veraltet();
        Z().ungesichert = 1;
        Stuetzenfuss_Sichern();
    }
}

int farbe(int r, int g, int b) { return Nearest_Color_Index(r, g, b); }

// ---- menu bar ---------------------------------------------------------------------------------

struct MenueEintrag {
    // The code ties a button to its case in Stuetzenfuss_MenueAktion and to its availability in
    // menueZustandSetzen; it is not the position in the table.
    int code;
    const char* hilfe;
    // Left edge of the button in the picture. The columns there are 43 pixels apart in another
    // order than on the screen: 173 is 1 + 4 * 43, yet that button stands last.
    int bildX;
};
constexpr MenueEintrag kMenue[kMenueEintraege] = {{1, "Ausgabe Steuerung", 259},
                                                  {2, "Vorschau", 216},
                                                  {3, "drucken", 1},
                                                  {5, "sichern", 87},
                                                  {6, "Hilfe", 130},
                                                  {7, "Ende", 173}};

void menueBauen() {
    Zustand& z = Z();
    for (int i = 0; i < kMenueEintraege; ++i) {
        HoverMenu_Item& it = z.menueEintraege[i];
        it = HoverMenu_Item{};
        it.width = 39;
        it.height = 37;
        for (int k = 0; k < 4; ++k) {
            it.sx[k] = kMenue[i].bildX;
            // Four source images lie below one another, 38 pixels apart, at y 51, 89, 127 and 165.
            it.sy[k] = 51 + 38 * k;
        }
        // Buttons 39 pixels wide every 43 pixels leave gaps of 4. The sixth begins at 215 and ends
        // before 254, which fits the 256 pixels set aside in Stuetzenfuss_MenueBereich.
        it.x = 43 * i;
        it.y = 6;
        it.code = kMenue[i].code;
        it.help = kMenue[i].hilfe;
    }
    z.menue.count = kMenueEintraege;
    // The menu points into the state's own array, which stays in place because the state is
    // static.
    z.menue.items = z.menueEintraege;
    z.menue.picture = kMenueBild;
}

void menueZustandSetzen() {
    Zustand& z = Z();
    const StuetzenfussMenueZustand m = Stuetzenfuss_MenueZustand();
    for (HoverMenu_Item& it : z.menueEintraege) {
        // Available is 1, unavailable is -1. The entries with other codes keep the value from
        // menueBauen.
        if (it.code == 2) it.available = m.vorschau ? 1 : -1;
        if (it.code == 3) it.available = m.drucken ? 1 : -1;
        if (it.code == 5) it.available = m.sichern ? 1 : -1;
    }
}

void menueBereich(int x0, int y0, int x1, int) {
    // The origin has to be stored before the call, which adds it to the menu coordinates. Both
    // edges belong to the area, hence the + 1: from 0 to 999 the width is 1000.
    Z().menueX0 = x0;
    Z().menueY0 = y0;
    Stuetzenfuss_MenueBereich(x1 - x0 + 1);
}

// ---- pages of the stand-alone form ------------------------------------------------------------

void belastungInit(int table) {
    if (dienste().lastInit) dienste().lastInit(table);
}
void belastungZelle(int mode, int area, int x, int y, void* record) {
    if (dienste().lastZelle) dienste().lastZelle(mode, area, x, y, record);
}
void belastungSeite(int area, int) {
    // 5 is the index of the loads page, the same as in EditStuetzenfussPropertySheet.
    VA_SetPageTableFlag(5, 1);
    SVA_AddPicture(area, "stahl/LastFplTabKopf.bmp", 0, 0, 740, 145, -1);
    SVA_Refresh(area);
    seite::Beobachten(area, 5);
}
int belastungPruefen(int table) { return dienste().lastExit ? dienste().lastExit(table) : 0; }

// Starts from the toolkit's defaults, so fields not set here, such as slider and row size, are
// defined. A page may leave out callbacks: the results page has neither init nor check.
VA_RegisterPage seite_(const char* titel, VA_InitFct init, VA_FillFct fill, VA_CheckFct check) {
    VA_RegisterPage p;
    VA_InitRegisterPage(&p);
    p.caption2 = titel;
    p.init = init;
    p.fill = fill;
    p.check = check;
    return p;
}

void stuetzeInit(int t) { Stuetze_Init(t); }
void schubInit(int t) { Schub_Init(t); }

// ---- plan drawing -----------------------------------------------------------------------------

void farbeSetzen(int r, int g, int b) { pxFgc(farbe(r, g, b)); }

constexpr unsigned char kSchraffur[64] = {0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88,
                                          0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44,
                                          0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22,
                                          0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11,
                                          0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11, 0x88, 0x44, 0x22, 0x11};
constexpr unsigned char kSchraffurHell[64] = {
    0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00,
    0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00,
    0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00,
    0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00};

// Turns the section about its origin, angle in radians, and draws it line by line. At a quarter
// turn the node (10, 0) lands on (0, 10).
void duebelZeichnen(const STAHLPROFIL& d, double winkel, const unsigned char* muster) {
    const double c = std::cos(winkel), s = std::sin(winkel);
    for (int i = 0; i < std::clamp(d.Linienzahl, 0, STAHLPROFIL_MAX_LINIEN); ++i) {
        const int a = d.LinienA[i], e = d.LinienE[i];
        // A line with a node index outside the section is left out, since it would read beyond the
        // valid nodes.
        if (a < 0 || e < 0 || a >= d.Knotenzahl || e >= d.Knotenzahl) continue;
        const double xa = c * d.KnotenY[a] - s * d.KnotenZ[a], ya = s * d.KnotenY[a] + c * d.KnotenZ[a];
        const double xe = c * d.KnotenY[e] - s * d.KnotenZ[e], ye = s * d.KnotenY[e] + c * d.KnotenZ[e];
        PXBar(xa, ya, xe, ye, d.LinienDicke[i], muster);
    }
}

}  // namespace

// ---- services -----------------------------------------------------------------------------------

void SetStuetzenfussDienste(const StuetzenfussDienste& d) { Z().dienste = d; }
// The hook counts as set once both berechnen and allgParam are present.
TALP_HOOK(Stuetzenfuss, "SetStuetzenfussDienste",
          [] { return Z().dienste.berechnen != nullptr && Z().dienste.allgParam != nullptr; })
const StuetzenfussDienste& GetStuetzenfussDienste() { return Z().dienste; }

// ---- helpers of the pages -------------------------------------------------------------------

namespace seite {

int Eigenstaendig() { return Z().eigenstaendig; }
void SetEigenstaendig(int e) { Z().eigenstaendig = e; }

int Ueberschrift(int, int x, const char* text, int versatz) {
    // The form without menu bar draws no heading and starts its rows at 20. The stand-alone form
    // starts them lower: with versatz 30 the first row is at 50.
    if (!Eigenstaendig()) return 20;
    VA_SetFont(4096 | 0x10000);
    VA_Text(x - 10, 20, text, &Z().aktiv);
    // Puts the plain font back so that the rows after the heading do not inherit the added flag.
    VA_SetFont(4096);
    return 20 + versatz;
}

void SetBeobachter(Beobachter b) { Z().beobachter = b; }
TALP_TEST_SEAM(Stuetzenfuss, "seite::SetBeobachter", "tests watch the filled pages through it",
               [] { return Z().beobachter != nullptr; })
void Beobachten(int area, int s) {
    if (Z().beobachter) Z().beobachter(area, s);
}

void Hinweispuffer(const char* titel, std::initializer_list<std::string> zeilen) {
    // The text is kept before the buffer is opened, so LetzterHinweis returns it even when no
    // buffer could be had.
    Z().hinweis.assign(1, titel);
    Z().hinweis.insert(Z().hinweis.end(), zeilen.begin(), zeilen.end());
    const int alt = MsgGetMode();
    MsgSetMode(kMsgPuffer);
    const int n = MsgBuffer_Open();
    if (n >= 0) {
        MsgBuffer_SetTitle(n, titel);
        // The line goes in as an argument, not as the format, so a percent sign in it is printed
        // as it stands.
        for (const std::string& z : zeilen) Msg("%s", z.c_str());
        MsgBuffer_SetBackColor(Nearest_Color_Index(255, 255, 120));
        MsgBuffer_Show(n, 4);
        MsgBuffer_Close(n);
    }
    // Restored on both paths; otherwise later messages would keep going into buffer mode.
    MsgSetMode(alt);
}

const std::vector<std::string>& LetzterHinweis() { return Z().hinweis; }

}  // namespace seite

// ---- snapshots ------------------------------------------------------------------------------------

std::string Stuetzenfuss_SchnappschussDatei(const char* endung) {
    // The mode part keeps the snapshots of different modes apart when the service supplies one;
    // without it the name is path plus ending.
    const std::string teil = dienste().modusTeil ? dienste().modusTeil() : std::string();
    return std::string(GetComponentPath()) + teil + endung;
}

// Returns 0 when the snapshot is complete and 1 otherwise. A file that cannot be opened is passed
// over without a message, while a failed or absent record writer shows the write error.
int Stuetzenfuss_Sichern() {
    std::FILE* f = std::fopen(Stuetzenfuss_SchnappschussDatei(".bak").c_str(), "w");
    if (!f) return 1;
    bool ok = dienste().datensatz && dienste().datensatz(f) == 0;
    // Buffered output may reach the disk only at this point, so a full disk can first show in the
    // result of fclose.
    if (std::fclose(f) != 0) ok = false;
    if (!ok) {
        MsgSchreibfehler();
        return 1;
    }
    return 0;
}

// Writes the current data to a second file and compares it byte by byte with the snapshot. Each
// failure on the way returns 1, so doubt leads to a recalculation and not to stale results.
int Stuetzenfuss_Geaendert() {
    std::FILE* bak = std::fopen(Stuetzenfuss_SchnappschussDatei(".bak").c_str(), "rb");
    if (!bak) return 1;
    const std::string cmpName = Stuetzenfuss_SchnappschussDatei(".cmp");
    std::FILE* cmp = std::fopen(cmpName.c_str(), "w");
    if (!cmp) {
        std::fclose(bak);
        return 1;
    }
    bool ok = dienste().datensatz && dienste().datensatz(cmp) == 0;
    if (std::fclose(cmp) != 0) ok = false;
    if (!ok) {
        MsgSchreibfehler();
        std::fclose(bak);
        return 1;
    }
    // Reopened for reading after the close, which has flushed all that was written.
    cmp = std::fopen(cmpName.c_str(), "rb");
    if (!cmp) {
        std::fclose(bak);
        return 1;
    }
    int anders = 0;
    for (;;) {
        const int a = std::fgetc(bak), b = std::fgetc(cmp);
        // The end of file takes part in the comparison: with "ab" against "abc" the third pass
        // compares EOF with 'c' and finds a difference. Equal files leave the loop when both reach
        // the end together.
        if (a != b) {
            anders = 1;
            break;
        }
        if (a == EOF) break;
    }
    std::fclose(bak);
    std::fclose(cmp);
    return anders;
}

// ---- the sheet ------------------------------------------------------------------------------------

int EditStuetzenfussPropertySheet(int eigenstaendig) {
    Zustand& z = Z();
    if (z.ersterAufruf) {
        VA_InitSheetDescriptor(&z.blatt);
        InitSTAHL_FUSSPLATTE(&z.kopie);
        VA_InitRegisterPages(kSeiten, z.seiten);
        menueBauen();
        z.ersterAufruf = false;
    }
    // Set before the pages are built, because the page helpers ask for it when they place their
    // headings.
    z.eigenstaendig = eigenstaendig ? 1 : 0;
    if (z.eigenstaendig) {
        veraltet();
        if (dienste().lastfallNamen) dienste().lastfallNamen(50);
        // The data as they were opened: a page change without an edit leaves them saved.
        Stuetzenfuss_Sichern();
    }
    // Taken before the sheet runs, so edits committed page by page can still be undone at the end.
    CopySTAHL_FUSSPLATTE(&z.kopie, &StahlFussPlatte());

    z.seiten[0] = seite_("Stütze", stuetzeInit, Stuetze_Seite, Stuetze_Pruefen);
    z.seiten[1] = seite_("Fußplatte", Fussplatte_Init, Fussplatte_Seite, Fussplatte_Pruefen);
    z.seiten[2] = seite_("Anker", Anker_Init, Anker_Seite, Anker_Seite_Pruefen);
    z.seiten[3] = seite_("Schubeinleitung", schubInit, Schub_Seite, Schub_Pruefen);
    z.seiten[4] = seite_("FEM-Parameter", FemParameter_Init, FemParameter_Seite, FemParameter_Pruefen);
    VA_SheetDescriptor& d = z.blatt;
    int anzahl = 5;
    if (z.eigenstaendig) {
        anzahl = 7;
        z.seiten[5] = seite_("Belastung", belastungInit, belastungSeite, belastungPruefen);
        z.seiten[5].vSlider = 1;
        // Without the service the record size is 0.
        z.seiten[5].tableRecordSize = dienste().lastZeilenGroesse ? dienste().lastZeilenGroesse() : 0;
        // The first row's ground begins 6 pixels above its line: below the head picture (145
        // pixels high, the units at its foot).
        z.seiten[5].tableY = 152;
        z.seiten[5].rowDraw = belastungZelle;
        z.seiten[6] = seite_("Berechnung", nullptr, Ausnutzung_Seite, nullptr);
        // The descriptor is reused from one opening to the next, so both branches set the same
        // fields. A field set in just one of them would keep the value of the other form.
        d.type = 4;
        d.height = NPIXEL_Y - 90;
        d.width = NPIXEL_X - 20;
        d.title.clear();
        d.helpKey.clear();
        d.registerHeight = 45;
        // The tab picture carries the captions; without it the toolkit writes them.
        const bool bild = ::access(kRegisterBild, R_OK) == 0;
        d.registerPicture = bild ? kRegisterBild : "";
        d.tabWidth = bild ? 50 : 106;  // seven tabs left of the menu bar
        d.extraDraw = menueBereich;
        d.event = Stuetzenfuss_Menue;
        d.pageChange = Stuetzenfuss_Seitenwechsel;
        d.pageCallback = Stuetzenfuss_MenueZeichnen;
    } else {
        d.type = 0;
        d.height = 400;
        // The pages set their column at x 390; its longest rows ("Nachweisobergrenze für starke
        // Pressungsbereiche") need some 330 pixels of the sheet font, more than 640 leave them.
        d.width = 730;
        d.title = "Stützenfuß";
        d.helpKey = "Stuetzenfuss";
        d.registerHeight = 0;
        d.tabWidth = 0;
        d.registerPicture.clear();
        d.extraDraw = nullptr;
        d.event = nullptr;
        d.pageChange = nullptr;
        d.pageCallback = nullptr;
    }
    d.startPage = z.seite;
    const int r = VA_EditPropertySheetRegister2(&d, anzahl, z.seiten);
    // A return of 0 discards the edits: the copy made at opening replaces the data, including what
    // earlier page changes had committed.
    if (r == 0) CopySTAHL_FUSSPLATTE(&StahlFussPlatte(), &z.kopie);
    z.eigenstaendig = 0;
    return r;
}

int Stuetzenfuss_Seitenwechsel(int, int neueSeite) {
    Zustand& z = Z();
    // The commit comes first because the check compares the stored data, not the contents of the
    // fields. The check also runs when the commit fails, since some fields may have been taken
    // over by then.
    const int r = VA_CommitAll();
    schnappschussPruefen();
    // A failed commit is passed on and the recorded page stays as it was.
    if (r) return r;
    if (neueSeite == kSeiteBerechnung && bemessungslastfaelle() > 0) {
        z.rechnen = 1;
        z.rechenFlags = 0;
        // The calculation runs at the next event; that event follows at once, so the page shows
        // the new results.
        z.blatt.startEvent = 0;
    }
    z.seite = neueSeite;
    return 0;
}

StuetzenfussMenueZustand Stuetzenfuss_MenueZustand() {
    StuetzenfussMenueZustand m;
    m.vorschau = m.drucken = bemessungslastfaelle() > 0 ? 1 : 0;
    m.sichern = Z().ungesichert ? 1 : 0;
    return m;
}

// Hands out a reference, so a caller can set or clear the flag as well as read it.
int& Stuetzenfuss_Ungesichert() { return Z().ungesichert; }
int Stuetzenfuss_AktuelleSeite() { return Z().seite; }

// The topics stand in page order; an index outside 0 to 6 gets the general index.
const char* Stuetzenfuss_Hilfe(int s) {
    static const char* const kHilfe[7] = {"Stuetze",       "Fussplatte", "Anker",     "Schub",
                                          "FEM_Parameter", "Belastung",  "Ausnutzung"};
    return s >= 0 && s < 7 ? kHilfe[s] : "Index";
}

int Stuetzenfuss_Menue(int code) {
    Zustand& z = Z();
    if (z.rechnen) {
        // Cleared before the call, so an event handled during the calculation does not start it a
        // second time.
        z.rechnen = 0;
        berechnen(z.rechenFlags);
    }
    // After the calculation, so the buttons reflect the state it left.
    menueZustandSetzen();
    if (code != 1) return 0;
    HoverMenu_Draw(&z.menue);
    const int wahl = HoverMenu_Run(&z.menue);
    return Stuetzenfuss_MenueAktion(wahl);
}

// Returns 1 for the codes it knows, even when the action was broken off, and 0 for others.
int Stuetzenfuss_MenueAktion(int code) {
    Zustand& z = Z();
    switch (code) {
    case 1:
        if (dienste().allgParam) dienste().allgParam();
        return 1;
    case 2:
    case 3:
        // Preview and print need the committed data, so a failed commit ends the action before
        // anything is calculated.
        if (VA_CommitAll()) return 1;
        schnappschussPruefen();
        berechnen(code == 2 ? 1 : 2);
        return 1;
    case 5:
        // The input file is replaced only by a complete new one.
        if (dienste().eingabeSichern && dienste().eingabeSichern() == 0)
            z.ungesichert = 0;
        else
            MsgSchreibfehler();
        return 1;
    case 6:
        Helpview(Stuetzenfuss_Hilfe(z.seite));
        return 1;
    case 7: {
        // 0 closes the sheet by cancel, which is also the result without the service; 1 closes it
        // by confirm. With another value the sheet stays open.
        const int a = dienste().beenden ? dienste().beenden() : 0;
        if (a == 0) VA_RequestCancel();
        if (a == 1) VA_RequestConfirm();
        return 1;
    }
    default:
        return 0;
    }
}

void Stuetzenfuss_MenueBereich(int breite) {
    Zustand& z = Z();
    // The menu sits at the right end: with a width of 1000 it reaches from 740 to 995.
    const int x0 = breite - 260, x1 = breite - 5;
    z.menue.x0 = z.menueX0 + x0;
    z.menue.y0 = z.menueY0 + 3;
    z.menue.x1 = z.menueX0 + x1;
    z.menue.y1 = z.menueY0 + 42;
    // The escape area takes sheet coordinates, while the menu above gets the same rectangle with
    // the screen origin added.
    const int e = Add_Escape_Area_to_PS(x0, 3, x1, 42, 1);
    Set_Escape_Area_to_MouseMoveEvent(e, 1);
}

void Stuetzenfuss_MenueZeichnen(int) {
    menueZustandSetzen();
    HoverMenu_Draw(&Z().menue);
}

int Stuetzenfuss_Berechnen(int flags) {
    Zustand& z = Z();
    // With a calculation pending, the page change has already committed and checked the data, so
    // that step is not repeated.
    if (!z.rechnen) {
        if (VA_CommitAll()) return 1;
        schnappschussPruefen();
    }
    berechnen(flags);
    return 0;
}

// ---- plan drawing -----------------------------------------------------------------------------

double Stuetzenfuss_DraufsichtMassstab(int w, int h, double bx, double by) {
    // Written as a negated comparison so that NaN is caught as well. The smaller ratio makes the
    // whole plate fit: 360 by 360 pixels for a plate of 30 by 40 give min(9, 12) = 9.
    if (!(bx > 0) || !(by > 0)) return 0.0;
    return std::min(h / by, w / bx);
}

int Stuetzenfuss_StuetzeAusserhalb() {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = std::clamp(f.Profil.Knotenzahl, 0, STAHLPROFIL_MAX_KNOTEN);
    if (n == 0) return 0;
    double xmin = 1e100, xmax = -1e100, ymin = 1e100, ymax = -1e100;
    for (int k = 0; k < n; ++k) {
        double x = 0, y = 0;
        StuetzenKnotenAufPlatte(&f, k, 0, &x, &y);
        xmin = std::min(xmin, x);
        xmax = std::max(xmax, x);
        ymin = std::min(ymin, y);
        ymax = std::max(ymax, y);
    }
    // Rounding to one decimal lets tiny overhangs pass. With bx = 30 a node at -15.04 gives -0.04,
    // rounded to zero, and counts as inside; one at -15.06 gives -0.1 and counts as outside.
    auto r = [](double v) { return std::round(v * 10.0) / 10.0; };
    return r(xmin + f.bx / 2) < 0 || r(ymin + f.by / 2) < 0 || r(xmax - f.bx / 2) > 0 || r(ymax - f.by / 2) > 0 ? 1 : 0;
}

// Returns the number of the first anchor whose centre lies on or beyond the plate edge, counted
// from 1 as in the drawing, or 0 when there is none. With bx = 30, x = 15 already counts.
int Stuetzenfuss_AnkerAusserhalb() {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int n = std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER);
    for (int k = 0; k < n; ++k) {
        const STAHL_ANKER& a = f.Anker[k];
        if (std::min(f.bx / 2 - std::fabs(a.x), f.by / 2 - std::fabs(a.y)) <= 0) return k + 1;
    }
    return 0;
}

void Stuetzenfuss_Draufsicht(int x1, int y1, int x2, int y2, void* daten) {
    // The pointer carries the page number itself and must not be dereferenced;
    // Stuetzenfuss_DraufsichtEinfuegen packs it.
    const int id = static_cast<int>(reinterpret_cast<intptr_t>(daten));
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const double s = Stuetzenfuss_DraufsichtMassstab(x2 - x1, y2 - y1, f.bx, f.by);
    if (!(s > 0)) return;  // a plate without extent has nothing to show
    const double cx = (x1 + x2) / 2.0, cy = (y1 + y2) / 2.0;
    // Puts the plate centre in the middle of the area. The negative scale in y makes y' point
    // upwards.
    PSSetTransform(-cx / s, cy / s, 0.0, s, -s);
    // One pixel in plate units, for sizes that should not depend on the plate.
    const double p = 1.0 / s;
    const bool stuetzeAktuell = id == kDraufsichtStuetze || id < 0;
    auto braun = [] { farbeSetzen(179, 117, 77); };

    // Plate.
    if (id == kDraufsichtPlatte)
        farbeSetzen(223, 198, 181);
    else
        farbeSetzen(199, 214, 226);
    PXRectangle(-f.bx / 2, -f.by / 2, f.bx / 2, f.by / 2);
    pxFgc(BLACK_CI);
    PXRectOutline(-f.bx / 2, -f.by / 2, f.bx / 2, f.by / 2);

    // Shear connector.
    STAHLPROFIL* duebel = nullptr;
    const double dw = f.DuebelWinkel * std::numbers::pi / 180.0;
    if (f.Schubart == 1 && id != kDraufsichtFem) {
        // An unknown designation gives no section; the drawing then goes on without the connector.
        duebel = Create_STAHLPROFIL_Normprofil(f.DuebelBezeichnung.c_str());
        if (duebel) {
            if (id == kDraufsichtSchub)
                braun();
            else
                farbeSetzen(100, 100, 255);
            duebelZeichnen(*duebel, dw, kSchraffur);
        }
    }

    // Column.
    if (stuetzeAktuell)
        braun();
    else
        farbeSetzen(0, 0, 64);
    // Collects how far the column reaches in the positive directions, which sets the length of the
    // axes below.
    double xmax = 0, ymax = 0;
    const STAHLPROFIL& pr = f.Profil;
    for (int i = 0; i < std::clamp(pr.Linienzahl, 0, STAHLPROFIL_MAX_LINIEN); ++i) {
        const int a = pr.LinienA[i], e = pr.LinienE[i];
        if (a < 0 || e < 0 || a >= pr.Knotenzahl || e >= pr.Knotenzahl) continue;
        double xa = 0, ya = 0, xe = 0, ye = 0;
        StuetzenKnotenAufPlatte(&f, a, 0, &xa, &ya);
        StuetzenKnotenAufPlatte(&f, e, 0, &xe, &ye);
        PXBar(xa, ya, xe, ye, pr.LinienDicke[i], nullptr);
        xmax = std::max({xmax, xa, xe});
        ymax = std::max({ymax, ya, ye});
    }
    if (duebel) {
        if (id == kDraufsichtSchub)
            braun();
        else
            farbeSetzen(100, 100, 255);
        // Second pass with the other pattern: the column drawn in between covers the first one.
        duebelZeichnen(*duebel, dw, kSchraffurHell);
    }

    // Anchors.
    if (id == kDraufsichtAnker)
        braun();
    else
        farbeSetzen(0, 0, 64);
    for (int k = 0; k < std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER); ++k) {
        const STAHL_ANKER& a = f.Anker[k];
        const double r = a.s / 2;
        PXCircleOutline(a.x, a.y, r);
        PXThickLine(a.x - 1.2 * r, a.y, a.x + 1.2 * r, a.y);
        PXThickLine(a.x, a.y - 1.2 * r, a.x, a.y + 1.2 * r);
        if (id == kDraufsichtAnker) {
            // On the anchor page a second outline, one pixel larger, makes the anchors stand out.
            const double r2 = r + p;
            PXCircleOutline(a.x, a.y, r2);
            PXThickLine(a.x - 1.2 * r2, a.y, a.x + 1.2 * r2, a.y);
            PXThickLine(a.x, a.y - 1.2 * r2, a.x, a.y + 1.2 * r2);
            char nr[16];
            std::snprintf(nr, sizeof nr, "%d", k + 1);
            const double d = r2 + 5 * p + 5 * p;
            double tx = a.x + d, ty = a.y + d;
            // The number stands at the upper right of the anchor. If that point leaves the plate,
            // it moves to the lower left by the same distance.
            if (tx > f.bx / 2 || ty > f.by / 2) {
                tx = a.x - d;
                ty = a.y - d;
            }
            PXTextCentered(tx, ty, nr, 4096, 0, 1);
        }
    }

    // Mesh or axes.
    farbeSetzen(0, 128, 0);
    if (id == kDraufsichtFem) {
        // A division count of zero or less gives a single cell instead of a division by zero.
        const double sx = f.nx > 0 ? f.bx / f.nx : f.bx, sy = f.ny > 0 ? f.by / f.ny : f.by;
        // The added 0.001 keeps the line at the far edge, which the summed rounding errors of the
        // step could otherwise drop.
        for (double x = -f.bx / 2; x < f.bx / 2 + 0.001; x += sx) PXThickLine(x, -f.by / 2, x, f.by / 2);
        for (double y = -f.by / 2; y < f.by / 2 + 0.001; y += sy) PXThickLine(-f.bx / 2, y, f.bx / 2, y);
    } else {
        // Reckoned in pixels: 25 beyond the column, but 5 short of the plate edge, and at least
        // 30. With scale 9, xmax 10 and bx 30 this is min(115, 130) = 115 pixels, about 12.8 plate
        // units.
        const double lx = std::max(std::min(xmax * s + 25, f.bx / 2 * s - 5), 30.0) * p;
        const double ly = std::max(std::min(ymax * s + 25, f.by / 2 * s - 5), 30.0) * p;
        PXArrow(0, 0, lx, 0, 10 * p, 6 * p, 1);
        PXArrow(0, 0, 0, ly, 10 * p, 6 * p, 1);
        PXTextAt(lx + 3 * p, -3 * p, "x'", 4096);
        PXTextAt(3 * p, ly + 3 * p, "y'", 4096);
    }
    // The transform set above would otherwise apply to whatever is drawn next.
    PSResetState();
    if (duebel) {
        // The section belongs to this function: first its contents are released, then the object
        // itself.
        FreeSTAHLPROFIL(duebel);
        delete duebel;
    }
}

void Stuetzenfuss_DraufsichtEinfuegen(int area, int seite) {
    SVA_AddCustom(area, 10, 10, 370, 370, reinterpret_cast<void*>(static_cast<intptr_t>(seite)),
                  Stuetzenfuss_Draufsicht);
}

// ---- results page -------------------------------------------------------------------------------

int Ausnutzung_Farbe(double u) { return u > 1.0 ? farbe(255, 0, 0) : farbe(0, 89, 0); }

// One pixel stands for one percent on a track of 100 pixels starting at x 427; a utilisation of
// 0.756 gives 75 and ends at 502.
void Ausnutzung_Balken(int area, int y, double u) {
    SVA_AddRect(area, 427, y - 9, 527, y, farbe(220, 220, 220));
    const int grau = farbe(120, 120, 120);
    SVA_AddLine(area, 426, y - 9, 528, y - 9, grau);
    SVA_AddLine(area, 426, y, 528, y, grau);
    SVA_AddLine(area, 426, y - 9, 426, y, grau);
    SVA_AddLine(area, 528, y - 9, 528, y, grau);
    const double pw = std::trunc(u * 100.0);
    // The value is limited before the cast, because converting a double outside the range of int
    // is undefined. Infinity and NaN become 1000000 and so take the red branch.
    const int pr = std::isfinite(pw) ? static_cast<int>(std::clamp(pw, -1.0, 1e6)) : 1000000;
    if (pr <= 100) {
        static const int kGruen[10] = {89, 108, 128, 164, 187, 230, 187, 164, 128, 108};
        if (pr > 0)
            for (int k = 0; k < 10; ++k) SVA_AddLine(area, 427, y - 9 + k, 427 + pr, y - 9 + k, farbe(0, kGruen[k], 0));
    } else {
        SVA_AddRect(area, 427, y - 8, 527, y - 1, farbe(255, 0, 0));
        SVA_AddText(area, 429, y - 2, "xxxxxxxxxxxx", 4096, farbe(255, 255, 255), 0);
    }
}

void Ausnutzung_Seite(int area, int) {
    const int dunkelrot = farbe(128, 0, 0);
    // A failed solver run is reported first, ahead of missing loads, so no table is built from its
    // results.
    if (FussPlatteRechenStatus() != 0) {
        SVA_AddText(area, 230, 150, "Fehler in der FE-Berechnung!", 4096, dunkelrot, 0);
    } else if (bemessungslastfaelle() <= 0) {
        SVA_AddText(area, 230, 150, "Es sind noch keine Belastungen vorgegeben.", 4096, dunkelrot, 0);
    } else {
        static const char* const kTexte[5] = {"Schweißnaht", "Fußplatte", "Pressungen", "Anker", "Schubeinleitung"};
        const double* e = FussPlatteErgebnisse();
        SVA_AddText(area, 142, 100, "Teilnachweis", 4096, BLACK_CI, 0);
        SVA_AddText(area, 422, 100, "Ausnutzung", 4096, BLACK_CI, 0);
        SVA_AddLine(area, 142, 126, 542, 126, BLACK_CI);
        int y = 150;
        double gesamt = -1.0;
        int zeilen = 0;
        auto zeile = [&](int yy, const char* text, double u) {
            const int c = Ausnutzung_Farbe(u);
            SVA_AddText(area, 142, yy, text, 4096, c, 0);
            // A utilisation beyond 999 % is no number to read (the shear transfer without friction
            // and without a connector has no resistance at all): the row says only that it is over.
            char prozent[32];
            // The negated comparison sends NaN here as well. The limit is 999.5 because rounding
            // from there on would give four digits; 9.994 still prints as 999%.
            if (!(u * 100.0 < 999.5))
                std::snprintf(prozent, sizeof prozent, ">999%%");
            else
                std::snprintf(prozent, sizeof prozent, "%3d%%", static_cast<int>(std::lround(u * 100.0)));
            SVA_AddText(area, 392, yy, prozent, 4096, c, 0);
            Ausnutzung_Balken(area, yy, u);
        };
        for (int i = 0; i < 5; ++i) {
            // Zero, negative and NaN results get no row, and the rows after them move up.
            if (!(e[i] > 0)) continue;
            zeile(y, kTexte[i], e[i]);
            gesamt = std::max(gesamt, e[i]);
            y += 21;
            ++zeilen;
        }
        // The loop has already stepped past the last row. After two rows y is 192 and the last one
        // stands at 171, so the total goes to 201.
        const int letzte = y - 21;
        if (zeilen > 0) {
            SVA_AddLine(area, 142, letzte + 5, 542, letzte + 5, BLACK_CI);
            SVA_AddLine(area, 382, 90, 382, letzte + 35, BLACK_CI);
            zeile(letzte + 30, "Gesamtnachweis", gesamt);
        } else {
            SVA_AddLine(area, 382, 90, 382, 126 + 10, BLACK_CI);
        }
    }
    SVA_Refresh(area);
    seite::Beobachten(area, kSeiteBerechnung);
}

// Returns the sheet to its state before the first opening, including page, flags and observer. The
// copy is released first, since the assignment below overwrites it.
void ResetStuetzenfussBlatt() {
    Zustand& z = Z();
    FreeSTAHL_FUSSPLATTE(&z.kopie);
    // Kept by value, because a reference would point into the state that is about to be replaced.
    const StuetzenfussDienste d = z.dienste;  // set at start-up: it stays
    z = Zustand{};
    z.dienste = d;
}

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/fussblatt", ResetStuetzenfussBlatt)
