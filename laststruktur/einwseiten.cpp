// The editor's property pages of actions, folders, load cases and imperfections, the start page and the
// page of load cases without action, their control handlers and the three side sheets.
#include "laststruktur/einwseiten.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/lastgraf.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"

namespace {

// Font for page text unless a caller passes another one. Einw_Seitenmehrbreite,
// Darstellungsoptionen and Gruppenbezeichnungen measure with the same value written out as 4096,
// so a change here has to be made there too, or widths and row heights no longer fit the drawn
// text.
constexpr int kNormal = 4096;
constexpr int kKlein = 4098;

// Handles and labels of the controls of the four editing pages. A handle of 0 means "not built",
// and aktiv() skips it. Controls that share one return code (20, 21, 34, 40, 46) have their own
// arrays, because a single slot per code could not tell them apart. x0 and y0 are the page's
// offset from the corner of the sheet frame.
struct Kontrollen {
    bool gebaut = false;
    int x0 = 0, y0 = 0;
    // Size 47 makes 46, the factor table, the highest code. Einw_Seitenkontrolle tests against the
    // same bound, so a new higher code needs both changed.
    std::array<int, 47> code{};  // handles by return code
    std::array<int, 7> art{};
    std::array<int, 11> typ{};
    std::array<int, 10> gruppe{};
    std::array<int, 2> imptyp{};
    int tabelle = 0;
    int spalten[2] = {};
    // Labels for the current Normtyp, filled by Setze_Kategorietexte. Zeige_Einwirkungsseite sets
    // them again on the buttons in another colour, so they must be refreshed before that page is
    // drawn for a new Normtyp.
    std::string kategorie[7];
    std::string untertyp[11];
};

// The whole state of the pages in one object. The controls are given pointers to the members of
// werte when they are built, and the handlers read the user's input back from there. The members
// must therefore keep their addresses as long as the controls exist.
struct Zustand {
    EinwEditor editor;
    EinwSeitenwerte werte;
    EinwSeite seite = EinwSeite::Keine;
    Kontrollen k;
    // Whether a side sheet has a remembered centre, and where it lies. Index 0 is the load case
    // list, 1 the display options, 2 the group names.
    bool mitte[3] = {};
    int mx[3] = {}, my[3] = {};
};

// The object is created on the first call, so code that runs during static initialisation can use
// it too.
Zustand& Z() {
    static Zustand z;
    return z;
}

// Assigns into the existing object instead of replacing it, so addresses inside it stay the same.
// The handles fall back to 0 and gebaut to false.
void resetSeiten() { Z() = Zustand{}; }

Laststruktur& S() { return Get_Laststruktur(); }

int grau() { return Nearest_Color_Index(140, 140, 140); }

// Turns page coordinates into screen coordinates: the corner of the sheet frame as reported now
// plus the page offset. The offset comes from Baue_Einwirkungsseite, so until that has run it is
// 0.
void ursprung(int* x, int* y) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    *x = x1 + Z().k.x0;
    *y = y1 + Z().k.y0;
}

// Drawing of a page stays inside the page area.
struct Clip {
    int a = 0, b = 0, c = 0, d = 0;
    // Saves the current viewport before narrowing it, so that the destructor can put it back on
    // every way out of the drawing function.
    Clip() {
        pxQVwp(&a, &b, &c, &d);
        int x, y;
        ursprung(&x, &y);
        pxView(x + 263, y + 73, x + 545 + Einw_Seitenmehrbreite(), y + 478);
    }
    ~Clip() { pxView(a, b, c, d); }
    // A copy would restore the saved viewport a second time, perhaps after someone else has set a
    // new one.
    Clip(const Clip&) = delete;
    Clip& operator=(const Clip&) = delete;
};

// Draws nothing until the pages are built. Here Pop_RFont selects the font and Push_RFont gives it
// back, in that order, and textBreite does the same. The pair must stay balanced, so put no return
// between the two calls.
void text(int dx, int dy, const std::string& t, int ci = BLACK_CI, int font = kNormal) {
    if (!Z().k.gebaut) return;
    int x, y;
    ursprung(&x, &y);
    const Clip clip;
    Pop_RFont(font);
    pxFgc(ci);
    pxText(x + dx, y + dy, t.c_str());
    Push_RFont();
}

// Headings stand twice, one pixel apart.
void fett(int dx, int dy, const std::string& t, int ci = BLACK_CI) {
    text(dx, dy, t, ci);
    text(dx + 1, dy, t, ci);
}

// Line i stands at dy + abstand * i. With the default spacing, seven lines starting at 270 end
// with the last one at 270 + 6 * 14 = 354.
void zeilen(int dx, int dy, const std::vector<const char*>& z, int ci = BLACK_CI, int abstand = 14,
            int font = kNormal) {
    for (std::size_t i = 0; i < z.size(); ++i) text(dx, dy + abstand * static_cast<int>(i), z[i], ci, font);
}

// An art without a picture is skipped silently. Unlike text(), this does not narrow the viewport
// to the page, so the position must lie inside the page.
void symbol(int art, int dx, int dy) {
    if (!Z().k.gebaut) return;
    if (const TREEVIEW_IMAGE* b = Einw_Baumsymbol(art)) {
        int x, y;
        ursprung(&x, &y);
        Draw_TreeViewImage(b, x + dx, y + dy, -1);
    }
}

void linie(int dx1, int dy1, int dx2, int dy2) {
    int x, y;
    ursprung(&x, &y);
    pxFgc(BLACK_CI);
    pxLine(x + dx1, y + dy1, x + dx2, y + dy2);
}

// Clears the page area and draws its raised frame again (long button labels of hidden controls
// may have covered it).
void loescheBereich() {
    if (!Z().k.gebaut) return;
    int x, y;
    ursprung(&x, &y);
    pxFgc(GetGSUColor(-1));
    const int rechts = 547 + Einw_Seitenmehrbreite();
    // Fills the same rectangle that Clip allows for text: without extra width it ends at x 545,
    // two pixels inside the frame line at 547. The strip between y 478 and the lower frame line at
    // 520 is not filled.
    pxRect(x + 263, y + 73, x + rechts - 2, y + 478);
    int a, b, c, d;
    // The frame lines lie outside the text area, so the viewport is opened to the full screen for
    // them and restored afterwards. Otherwise a narrower viewport set by the caller could cut them
    // off.
    pxQVwp(&a, &b, &c, &d);
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
    pxFgc(GetGSUColor(-2));
    pxLine(x + 261, y + 71, x + rechts, y + 71);
    pxLine(x + 261, y + 71, x + 261, y + 520);
    pxFgc(GetGSUColor(-3));
    pxLine(x + rechts, y + 71, x + rechts, y + 520);
    pxLine(x + 261, y + 520, x + rechts, y + 520);
    pxView(a, b, c, d);
}

// The activity a is 1 for usable, -1 for visible but locked and 0 for hidden. Handle 0 is skipped,
// which lets the page functions run before the controls are built.
void aktiv(int handle, int a) {
    if (handle) Change_Activity_PS(handle, a);
}
// The code is not checked here, so it has to lie within 0 to 46. The callers pass constants.
void aktivCode(int code, int a) { aktiv(Z().k.code[static_cast<std::size_t>(code)], a); }

void alleVerbergen(std::initializer_list<int> codes) {
    for (int c : codes) aktivCode(c, 0);
}

// The buttons for category and subtype are hidden through their arrays, because codes 20 and 21
// have no entry in k.code.
void verbergeEinwirkung() {
    Kontrollen& k = Z().k;
    alleVerbergen({18, 19, 22, 32, 41, 36, 37});
    for (int h : k.art) aktiv(h, 0);
    for (int h : k.typ) aktiv(h, 0);
}
void verbergeOrdner() { alleVerbergen({23, 24, 25, 26, 27}); }
void verbergeLastfall() {
    alleVerbergen({28, 29, 30, 31, 35, 33});
    for (int h : Z().k.gruppe) aktiv(h, 0);
}
// The factor table is hidden through its two columns. Its own handle under code 46 is left alone.
void verbergeImperfektion() {
    alleVerbergen({38, 39, 43, 44, 45});
    for (int h : Z().k.imptyp) aktiv(h, 0);
    for (int h : Z().k.spalten) aktiv(h, 0);
}

// Sets all four pointers and ids in one go, so that showing one kind of item leaves no other kind
// selected. On folder and load case pages eId still names the action the item belongs to. An id of
// -1 means none.
void setzeAktuell(EINW_EINWIRKUNG* e, EINW_ORDNER* o, EINW_LASTFALL* l, EINW_IMPERFEKTION* i, int eId, int lId,
                  int iId) {
    Laststruktur& s = S();
    s.AktEinwirkung = e;
    s.AktOrdner = o;
    s.AktLastfall = l;
    s.AktImperfektion = i;
    s.AktEinwirkungsId = eId;
    s.AktLastfallId = lId;
    s.AktImperfektionsId = iId;
}

// Bits of the editor's Flags used here: 0x2, 0x4 and 0x8 block deletion of actions, load cases and
// imperfections. 0x400 blocks deletion of folders and locks the load case's folder list. 0x80
// stops a load case that has an action from giving it up.
bool flag(int bit) { return (Z().editor.Flags & bit) != 0; }

// Returns -1 for a value that is not in the list. Callers that preselect an entry raise this to 0,
// so an unknown value is shown as the first entry while the stored value stays untouched.
int positionIn(const std::vector<int>& liste, int wert) {
    for (std::size_t i = 0; i < liste.size(); ++i)
        if (liste[i] == wert) return static_cast<int>(i);
    return -1;
}

// Compares addresses, not contents. A null x gives -1, which leaves a string list without a
// selection.
template <class T>
int positionVon(const EinwListe<T>& l, const T* x) {
    int i = 0;
    for (const T* p = l.head; p; p = p->next, ++i)
        if (p == x) return i;
    return -1;
}

// Inverse of positionVon: a negative position or one past the end gives null, which the callers
// take as "no action".
template <class T>
T* anPosition(const EinwListe<T>& l, int pos) {
    if (pos < 0) return nullptr;
    T* p = l.head;
    for (int i = 0; p && i < pos; ++i) p = p->next;
    return p;
}

// The order of the entries must be that of the linked list, because a selection comes back as a
// position and anPosition counts it off again. The number in the text is for the reader only. An
// empty list still keeps room for one entry.
void fuelleEinwirkungsliste(int liste) {
    if (!liste) return;
    Truncate_Stringlist_of_PS(liste, 0);
    Resize_Stringlist_of_PS(liste, std::max(S().Einwirkungen.Anzahl, 1));
    for (const EINW_EINWIRKUNG* e = S().Einwirkungen.head; e; e = e->next)
        Fill_Stringlist_of_PS(liste, (std::to_string(e->Nummer) + ": " + Einw_Trim(e->Bezeichnung)).c_str());
}

// Is o the folder x or below it?
bool unter(const EINW_ORDNER* o, const EINW_ORDNER* x) {
    // A chain of parents cannot hold more folders than exist, so the counter ends the walk even if
    // the parents form a circle.
    for (int n = 0; o && n <= S().Ordner.Anzahl; o = o->Oberordner, ++n)
        if (o == x) return true;
    return false;
}

// Folder types count from 0, load case types in lastfalltypText from 1: the value 1 means
// "alternativ" for a folder but "additiv" for a load case. The two tables therefore cannot be
// merged.
const char* ordnertypText(int typ) {
    switch (typ) {
    case 0:
        return "allgemein additiv";
    case 1:
        return "allgemein alternativ";
    case 2:
        return "brückenbauspezifisch";
    case 999:
        return "aufteilen";
    default:
        return "?????";
    }
}

const char* lastfalltypText(int typ) {
    switch (typ) {
    case 1:
        return "additiv";
    case 2:
        return "alternativ";
    case 999:
        return "aufteilen";
    default:
        return "?????";
    }
}

// The page's number field: 0 or less restores the number, else the number is taken and the list
// sorted.
template <class T>
void nummerGeaendert(T* x, double* feld, int code, void (*sortiere)()) {
    if (!x) return;
    // A value beyond nine digits has no place in the number (it would come back as another one).
    const double gerundet = std::round(*feld);
    // Zero stands for "refused" here. 12.6 becomes 13, while -3 and a number above
    // kEinwGroessteNummer both become 0 and bring the old number back. The upper bound is tested
    // before the cast because converting a double too large for int is undefined.
    const int neu = gerundet > kEinwGroessteNummer ? 0 : static_cast<int>(std::max(gerundet, 0.0));
    if (neu == x->Nummer) return;
    if (neu <= 0) {
        *feld = x->Nummer;
        aktivCode(code, 1);  // the field shows the old number again
        return;
    }
    // A lambda without captures converts to the plain function pointer that Einw_Baum_Neu expects,
    // so its data travel through this local struct. That works because the callback runs before
    // Einw_Baum_Neu returns.
    struct D {
        T* x;
        int n;
        void (*s)();
    } d{x, neu, sortiere};
    // Number and sort order change inside the callback, that is after the tree elements have been
    // detached and before the tree is built again. The address of Baumelement is passed, not its
    // value, so that the element is read after the rebuild.
    Einw_Baum_Neu(
        [](void* p) {
            auto* dd = static_cast<D*>(p);
            dd->x->Nummer = dd->n;
            dd->s();
        },
        &d, &x->Baumelement);
}

// The width is the distance between the first two x values that pxQTxX reports for the text. It
// holds for kNormal only, so text drawn in another font needs its own measurement.
int textBreite(const std::string& t) {
    int xs[4] = {}, ys[4] = {};
    Pop_RFont(kNormal);
    pxQTxX(t.c_str(), xs, ys);
    Push_RFont();
    return xs[1] - xs[0];
}

// Position of a side sheet: where the user left it, first the screen centre.
void seitenblatt(int nr, int w, int h, int r[4]) {
    Zustand& z = Z();
    // The centre is remembered instead of the corner, so a sheet whose size changes, such as the
    // load case list, stays around the same point.
    if (!z.mitte[nr]) {
        z.mx[nr] = NPIXEL_X / 2;
        z.my[nr] = NPIXEL_Y / 2;
        z.mitte[nr] = true;
    }
    // Inclusive corners around the centre: a sheet 254 wide centred at 640 runs from 640 - 127 =
    // 513 to 766. Callers take their measures from r after the frame check, not from w and h.
    r[0] = z.mx[nr] - w / 2;
    r[1] = z.my[nr] - h / 2;
    r[2] = r[0] + w - 1;
    r[3] = r[1] + h - 1;
    Check_Prop_Sheet_Frames(r);
}

// Turns the corners back into a centre, (513 + 766 + 1) / 2 = 640, and adds how far the user moved
// the sheet. It has to run after the sheet was edited and before Undefine_Prop_Sheet, since it
// asks for the displacement of the current sheet.
void seitenblattEnde(int nr, const int r[4]) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    Z().mx[nr] = (r[0] + r[2] + 1) / 2 + dx;
    Z().my[nr] = (r[1] + r[3] + 1) / 2 + dy;
}

// Rows follow Normtyp 0 to 5, columns the category art 1 to 7. The blank entries are exactly the
// combinations that kategorieAktiv reports as -1, so both must be changed together.
const char* const kKategorie[6][7] = {
    {"ständige Lasten", "veränderliche Lasten", "Flüssigkeitsdruck/Maschinenlasten", "Zwang", "Vorspannung",
     "Sonderlast", "Erdbeben"},
    {"ständige Lasten", "veränderliche Lasten", " ", " ", " ", "Sonderlast", " "},
    {"ständige Lasten", "veränderliche Lasten", " ", " ", " ", "Sonderlast", " "},
    {"ständige Lasten", "veränderliche Lasten", " ", "Zwang", " ", " ", " "},
    {"ständige Lasten", "veränderliche Lasten", " ", " ", " ", " ", " "},
    {"ständige Lasten", "veränderliche Lasten", " ", " ", "Vorspannung", "Sonderlast", " "},
};
// Subtype labels for Normtyp 0, entry typ - 1. The order fixes the stored value of Typ and must
// match the cases of typAktiv.
const char* const kUntertyp0[11] = {"Nutzlast: Wohn-, Büroräume",
                                    "Nutzlast: Versammlungs-, Verkaufsräume",
                                    "Nutzlast: Lagerräume",
                                    "Verkehrslast: Fahrzeug bis 30 kN",
                                    "Verkehrslast: Fahrzeug bis 160 kN",
                                    "Verkehrslast: Dachlasten",
                                    "Schneelast",
                                    "Windlast",
                                    "Temperatur",
                                    "Baugrundsetzung",
                                    "sonstige Einwirkungen"};
// Subtype labels for Normtyp 1. The blanks at 4, 5, 6, 9 and 10 are the subtypes that typAktiv
// never activates for this family; their positions are kept so that Typ means the same in both
// tables.
const char* const kUntertyp1[11] = {"- Wohn-, Büroräume",
                                    "- Versammlungs-, Verkaufsräume",
                                    "- Lagerräume",
                                    " ",
                                    " ",
                                    " ",
                                    "Schneelasten",
                                    "Windlasten",
                                    " ",
                                    " ",
                                    "sonstige Einwirkungen"};

// Activities of the category and subtype buttons of an action page (1 active, -1 inactive).
int kategorieAktiv(int familie, int art) {
    // Family 5 is settled before the switch because its set does not follow the rules there:
    // categories 5 and 6 would come out as -1.
    if (familie == 5) return art == 5 || art == 6 || art == 1 || art == 2 ? 1 : -1;
    switch (art) {
    case 1:
    case 2:
        return 1;
    case 3:
    case 5:
    case 7:
        return familie == 0 ? 1 : -1;
    case 4:
        return familie == 0 || familie == 3 ? 1 : -1;
    case 6:
        return familie <= 2 ? 1 : -1;
    default:
        return -1;
    }
}

// Which subtypes can be chosen depends on family and category, not on the subtype chosen now. In
// family 0, category 2 opens all eleven, while category 4 opens only 9, 10 and 11. In family 1
// every category except 1 and 6 opens the labelled subtypes, since the page tells the user that
// unmarked entries behave like variable loads.
int typAktiv(int familie, int art, int typ) {
    const bool erlaubt = (familie == 0 && art == 2) || (familie == 1 && art != 1 && art != 6);
    switch (typ) {
    case 1:
    case 2:
    case 3:
    case 7:
    case 8:
        return erlaubt ? 1 : -1;
    case 4:
    case 5:
    case 6:
        return erlaubt && familie != 1 ? 1 : -1;
    case 9:
    case 10:
        return familie == 0 && (art == 2 || art == 4) ? 1 : -1;
    case 11:
        if (familie == 0) return art == 2 || art == 4 ? 1 : -1;
        if (familie == 1) return art != 1 && art != 6 ? 1 : -1;
        return -1;
    default:
        return -1;
    }
}

// Does nothing unless the class is set to automatic. The result goes into the action and into the
// value bound to the list; with only one of them written, page and data would disagree. The list
// then stays visible but locked.
void kledAutomatik(EINW_EINWIRKUNG* e) {
    if (!e || !e->KledAuto) return;
    e->Kled = Kled_Regel(e->Art, e->Typ);
    Z().werte.Kled = e->Kled;
    aktivCode(36, -1);
}

// The title may be null, as for the warnings on categories, and a symbolart of 0 leaves the symbol
// out. Draw_Message comes last, after all lines have been filled in.
void meldung(const char* titel, int symbolart, const std::vector<const char*>& z) {
    Init_Message(titel);
    if (symbolart) Set_Message_Symbol(symbolart);
    for (const char* l : z) Fill_Message(l);
    Draw_Message();
}

}  // namespace

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwseiten", resetSeiten)

EinwEditor& Einw_Editor() { return Z().editor; }
// This is the storage the controls write to, not a copy. The change handlers take their input from
// here, so a value must be in place before its handler is called.
EinwSeitenwerte& Einw_Werte() { return Z().werte; }
EinwSeite Einw_Aktuelle_Seite() { return Z().seite; }

// Returns 0 for an unknown code, for a page that has not been built and for the grouped buttons,
// which Einw_Seitenknopf delivers.
int Einw_Seitenkontrolle(int code) {
    if (code < 0 || code >= 47) return 0;
    return Z().k.code[static_cast<std::size_t>(code)];
}

int Einw_Seitenknopf(int code, int wahl) {
    const Kontrollen& k = Z().k;
    // For wahl 0 this wraps round to a huge number. It does no harm because the cases test the
    // range of wahl before they use the index.
    const auto w = static_cast<std::size_t>(wahl - 1);
    switch (code) {
    case 20:
        return wahl >= 1 && wahl <= 7 ? k.art[w] : 0;
    case 21:
        return wahl >= 1 && wahl <= 11 ? k.typ[w] : 0;
    case 34:
        return wahl >= 1 && wahl <= 10 ? k.gruppe[w] : 0;
    case 40:
        return wahl >= 1 && wahl <= 2 ? k.imptyp[w] : 0;
    case 46:
        return wahl >= 1 && wahl <= 2 ? k.spalten[w] : 0;
    default:
        return 0;
    }
}

// The order is that of the rows in kKategorie and of the short names in Lastfalluebersicht.
const char* Einw_Normtypname(int familie) {
    static const char* const namen[6] = {
        "DIN 1055-100 bzw. Eurocode", "Eurocode", "DIN 18800", "DIN 1045 (1988)", "DIN 1052 (1988)",
        "DIN 1072 bzw. FB 101"};
    return familie >= 0 && familie < 6 ? namen[familie] : "?????";
}

// Borrows the wording from Ueberlagerungstext_Ordner by asking it about a temporary folder of
// bridge type typ, then cuts off the common prefix. Searching with rfind from position 0 tests
// only the start of the text. If the prefix is worded differently there, the text is returned
// whole.
std::string Einw_Brueckentypname(int typ) {
    LS_Ordner o;
    o.Ueberlagerung = 2;
    o.Brueckentyp = typ;
    const std::string t = Ueberlagerungstext_Ordner(&o);
    const std::string vor = "Brückenbau: ";
    return t.rfind(vor, 0) == 0 ? t.substr(vor.size()) : t;
}

// Out-of-range arguments give a blank, never null, so the result can go straight into a
// std::string or a width measurement.
const char* Einw_Kategorielabel(int familie, int art) {
    if (familie < 0 || familie > 5 || art < 1 || art > 7) return " ";
    return kKategorie[familie][art - 1];
}

const char* Einw_Typlabel(int familie, int typ) {
    if (typ < 1 || typ > 11) return " ";
    if (familie == 0) return kUntertyp0[typ - 1];
    if (familie == 1) return kUntertyp1[typ - 1];
    return " ";
}

int Einw_Seitenmehrbreite() {
    // The subtype buttons stand at x 286 of the page, their texts 17 pixels right of them; the page
    // ends at 547 where the sheet font lets the longest text end 6 pixels before it.
    int breit = 0;
    // The maximum runs over all families, not just the current one, so the page keeps its width
    // when the user switches to another Normtyp.
    for (int f = 0; f < 6; ++f) {
        for (int t = 1; t <= 11; ++t) breit = std::max(breit, PS_Inquire_Text_Width(Einw_Typlabel(f, t), 4096));
        // Category buttons stand at x 272, 14 pixels left of the subtype buttons, so their texts
        // may be 14 pixels longer. A widest text of 250 gives 286 + 17 + 250 + 6 - 547 = 12 extra
        // pixels; up to 238 the page needs none.
        for (int a = 1; a <= 7; ++a)
            breit = std::max(breit, PS_Inquire_Text_Width(Einw_Kategorielabel(f, a), 4096) - 14);
    }
    return std::max(0, 286 + 17 + breit + 6 - 547);
}

// ---- builders

void Baue_Einwirkungsseite(int x0, int y0) {
    Kontrollen& k = Z().k;
    EinwSeitenwerte& w = Z().werte;
    // This builder has to run before the other three pages are shown: it alone stores the page
    // offset and sets gebaut, which the drawing helpers rely on. The other builders only add
    // controls.
    k.x0 = x0;
    k.y0 = y0;
    k.gebaut = true;
    // The number passed as return code is also the index in k.code. Both must stay equal, because
    // showing and hiding address a control by its code.
    k.code[18] = Add_Float_to_PS(x0 + 272, y0 + 100, &w.EinwNummer, "%3.0f", 18, 0);
    k.code[19] = Add_Text_to_PS(x0 + 310, y0 + 100, &w.EinwName, 24, kEinwNameEingabeMax, 19, 0);
    for (int i = 0; i < 7; ++i)
        k.art[static_cast<std::size_t>(i)] =
            Add_Alternativ_Button_to_PS(x0 + 272, y0 + 128 + 16 * i, 0, 20, 1, i + 1, 0, RADIO_BUTTON_LAYOUT, &w.Art);
    // The rows are not evenly spaced: the larger step from 286 to 318 leaves room for the heading
    // "Verkehrslast:", which is drawn at 313.
    const int ty[11] = {258, 272, 286, 318, 332, 346, 364, 378, 392, 406, 420};
    for (int i = 0; i < 11; ++i)
        k.typ[static_cast<std::size_t>(i)] =
            Add_Alternativ_Button_to_PS(x0 + 286, y0 + ty[i], 0, 21, 2, i + 1, 0, RADIO_BUTTON_LAYOUT, &w.Typ);
    k.code[22] = Add_Logical_Button_to_PS(x0 + 272, y0 + 440, 0, 22, &w.Ermuedung, CHECKBOX_LAYOUT);
    k.code[32] = Add_Single_Button_to_PS(x0 + 520, y0 + 437, 20, 18, 0, 32, "i", -5, -7);
    k.code[41] = Add_Logical_Button_to_PS(x0 + 318, y0 + 460, 0, 41, &w.KledAuto, CHECKBOX_LAYOUT);
    k.code[36] = Add_Stringlist_to_PS(x0 + 372, y0 + 457, 12, 1, &w.Kled, 36, 0);
    // The position in this list is the stored class: 0 is "ständig", 4 is "sehr kurz". Since
    // Kled_Regel's result is written to the same value, the order must not change.
    for (const char* t : {"ständig", "lang", "mittel", "kurz", "sehr kurz"}) Fill_Stringlist_of_PS(k.code[36], t);
    k.code[37] = Add_Single_Button_to_PS(x0 + 520, y0 + 457, 20, 18, 0, 37, "i", -5, -7);
    // Needs the buttons created above and gebaut set, otherwise it would only refresh the strings.
    // The page area is cleared afterwards because long labels may have painted over it.
    Setze_Kategorietexte(1);
    loescheBereich();
    // The controls exist but show no item yet. With a null pointer the change handlers return at
    // once.
    S().AktEinwirkung = nullptr;
}

void Baue_Ordnerseite(int x0, int y0) {
    Kontrollen& k = Z().k;
    EinwSeitenwerte& w = Z().werte;
    k.code[23] = Add_Text_to_PS(x0 + 272, y0 + 100, &w.OrdnerName, 31, kEinwNameEingabeMax, 23, 0);
    k.code[24] = Add_Stringlist_to_PS(x0 + 272, y0 + 141, 30, 3, &w.OrdnerEinwirkung, 24, 0);
    k.code[26] = Add_Stringlist_to_PS(x0 + 272, y0 + 213, 30, 3, &w.OrdnerOber, 26, 0);
    // The two lines about the folder's elements stand between the parent list and the type list.
    k.code[25] = Add_Stringlist_to_PS(x0 + 272, y0 + 294, 30, 4, &w.OrdnerTyp, 25, 0);
    k.code[27] = Add_Stringlist_to_PS(x0 + 272, y0 + 384, 30, 3, &w.Brueckentyp, 27, 0);
    // The entries are added in the order of the bridge type 0 to 26, so the list position can be
    // stored directly as Brueckentyp.
    Resize_Stringlist_of_PS(k.code[27], 27);
    for (int i = 0; i < 27; ++i) Fill_Stringlist_of_PS(k.code[27], Einw_Brueckentypname(i).c_str());
    S().AktOrdner = nullptr;
}

// The load case page below its list of actions, which shows four rows: one row further down.
constexpr int kLfTiefer = 18;

void Baue_Lastfallseite(int x0, int y0) {
    Kontrollen& k = Z().k;
    EinwSeitenwerte& w = Z().werte;
    k.code[28] = Add_Float_to_PS(x0 + 272, y0 + 100, &w.LfNummer, "%4.0f", 28, 0);
    // The name shows as much as the box holds (a name of the load model may be longer than the 24
    // characters one can type); the actions' list shows four of them.
    k.code[29] = Add_Text_to_PS(x0 + 318, y0 + 100, &w.LfName, 30, kEinwNameEingabeMax, 29, 0);
    k.code[30] = Add_Stringlist_to_PS(x0 + 272, y0 + 141, 26, 4, &w.LfEinwirkung, 30, 0);
    k.code[31] = Add_Logical_Button_to_PS(x0 + 490, y0 + 143, 0, 31, &w.LfKeine, CHECKBOX_LAYOUT);
    k.code[35] = Add_Stringlist_to_PS(x0 + 272, y0 + 213 + kLfTiefer, 30, 3, &w.LfOrdner, 35, 0);
    k.code[33] = Add_Stringlist_to_PS(x0 + 355, y0 + 270 + kLfTiefer, 18, 3, &w.LfTyp, 33, 0);
    // Ten buttons in two columns of five. Button i = 7 stands in the second column, third row: x
    // 280 + 135 = 415 and y 348 + 18 + 36 = 402. Its value in w.Gruppe is i + 1 = 8.
    for (int i = 0; i < 10; ++i)
        k.gruppe[static_cast<std::size_t>(i)] =
            Add_Alternativ_Button_to_PS(x0 + 280 + 135 * (i / 5), y0 + 348 + kLfTiefer + 18 * (i % 5), 0, 34, 3, i + 1,
                                        0, RADIO_BUTTON_LAYOUT, &w.Gruppe);
    S().AktLastfall = nullptr;
}

void Baue_Imperfektionsseite(int x0, int y0) {
    Kontrollen& k = Z().k;
    EinwSeitenwerte& w = Z().werte;
    k.code[38] = Add_Float_to_PS(x0 + 272, y0 + 100, &w.ImpNummer, "%4.0f", 38, 0);
    k.code[39] = Add_Text_to_PS(x0 + 318, y0 + 100, &w.ImpName, 24, kEinwNameEingabeMax, 39, 0);
    k.imptyp[0] = Add_Alternativ_Button_to_PS(x0 + 290, y0 + 148, 0, 40, 4, 1, 0, RADIO_BUTTON_LAYOUT, &w.ImpTyp);
    k.imptyp[1] = Add_Alternativ_Button_to_PS(x0 + 400, y0 + 148, 0, 40, 4, 2, 0, RADIO_BUTTON_LAYOUT, &w.ImpTyp);
    Set_Alternativ_Button_Text_PS(k.imptyp[0], "manuell");
    Set_Alternativ_Button_Text_PS(k.imptyp[1], "Eigenwert");
    // The values right of their dotted labels, which end 206 pixels after the label's start.
    k.code[43] = Add_Float_to_PS(x0 + 484, y0 + 215, &w.Eigenform, "%5.0f", 43, 0);
    k.code[44] = Add_Float_to_PS(x0 + 484, y0 + 250, &w.Ausmitte, "%5.2f", 44, 0);
    k.code[45] = Add_Float_to_PS(x0 + 484, y0 + 271, &w.Kriechzahl, "%5.2f", 45, 0);
    // The columns name no table when they are added, so the table has to be created directly
    // before them. Code 46 yields the table through Einw_Seitenkontrolle and the columns through
    // Einw_Seitenknopf.
    k.tabelle = Add_Tabel_to_PS(0, 8, 100);
    k.code[46] = k.tabelle;
    k.spalten[0] = Add_Doub_Column_to_Tabel(x0 + 280, y0 + 312, "%4.0f", 4, 46, 0);
    k.spalten[1] = Add_Doub_Column_to_Tabel(x0 + 330, y0 + 312, "%5.3f", 5, 46, 0);
    S().AktImperfektion = nullptr;
}

// Drops the handles without touching the controls. Until the pages are built again, text, symbols
// and activity changes then do nothing. The entered values and the editor settings are kept.
void Einw_Vergiss_Seiten() {
    Z().k = Kontrollen{};
    Z().seite = EinwSeite::Keine;
}

// ---- labels

void Setze_Kategorietexte(int anhaengen) {
    Kontrollen& k = Z().k;
    const int familie = S().Normtyp;
    for (int i = 0; i < 7; ++i) k.kategorie[i] = Einw_Kategorielabel(familie, i + 1);
    for (int i = 0; i < 11; ++i) k.untertyp[i] = Einw_Typlabel(familie, i + 1);
    // The strings are refreshed in any case; the buttons get them only on request and once they
    // exist.
    if (!anhaengen || !k.gebaut) return;
    for (int i = 0; i < 7; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Red for category 6 and blue for category 7, the same colours that Zeige_Einwirkungsseite
        // uses for the active buttons.
        const int ci = i == 5 ? Nearest_Color_Index(200, 0, 0) : i == 6 ? Nearest_Color_Index(0, 0, 200) : BLACK_CI;
        Set_Alternativ_Button_Text_PS(k.art[u], k.kategorie[i].c_str(), ci);
    }
    for (int i = 0; i < 11; ++i)
        Set_Alternativ_Button_Text_PS(k.typ[static_cast<std::size_t>(i)], k.untertyp[i].c_str(), BLACK_CI);
}

// Fills the list and numbers the folders at the same time: each offered folder gets its list
// position as Index, counted from 1, while position 0 is "no folder". With liste 0 only the
// numbering happens. The numbers hold until the next call, so a selection must be resolved before
// the list is filled for another item.
int Fill_Ordnerliste(int liste, EINW_ORDNER* ausgeschlossen, EINW_EINWIRKUNG* einwirkung) {
    // Each text is its own entry of the list, so every folder is offered however many there are.
    if (liste) {
        Truncate_Stringlist_of_PS(liste, 0);
        Resize_Stringlist_of_PS(liste, S().Ordner.Anzahl + 1);
        Fill_Stringlist_of_PS(liste, "kein Lastfallordner", Nearest_Color_Index(0, 170, 0));
    }
    int index = 0;
    for (EINW_ORDNER* o = S().Ordner.head; o; o = o->next) {
        // Resetting first keeps a folder that is left out from carrying a number of an earlier
        // call.
        o->Index = 0;
        // Folders of another action are left out, as are the excluded folder and those below it,
        // which would otherwise become their own ancestor. With A, B below A and C in one action
        // and A excluded, only C is offered, with Index 1.
        if (o->Einwirkung != einwirkung || (ausgeschlossen && unter(o, ausgeschlossen))) continue;
        o->Index = ++index;
        if (liste) Fill_Stringlist_of_PS(liste, Einw_Trim(o->Bezeichnung).c_str());
    }
    return index;
}

// ---- pages

int Zeige_Einwirkungsseite(EINW_EINWIRKUNG* e) {
    // A null item leaves the page as it is and returns the delete lock of the item shown last.
    if (!e) return Z().editor.Loeschsperre;
    Zustand& z = Z();
    // The other pages are hidden before z.seite changes, because a hide function clears the area
    // only while its own page is the current one.
    Verberge_Lastfallseite();
    Verberge_Imperfektionsseite();
    Verberge_Ordnerseite();
    z.seite = EinwSeite::Einwirkung;
    EinwSeitenwerte& w = z.werte;
    // The bound values are filled before the controls are switched on further down, so that these
    // come up with the new item's data.
    w.EinwNummer = e->Nummer;
    w.EinwName = Einw_Feldtext(e->Bezeichnung);
    w.Art = e->Art;
    w.Typ = e->Typ;
    z.editor.LetzterTyp = e->Typ;
    w.Ermuedung = e->Ermuedung;
    w.Kled = e->Kled;
    w.KledAuto = e->KledAuto;
    const int familie = S().Normtyp;
    Kontrollen& k = z.k;
    loescheBereich();
    fett(270, 92, "Einwirkung   (Nummer und Bezeichnung)");
    text(271, 92, "Einwirkung");
    aktivCode(18, 1);
    aktivCode(19, 1);
    for (int a = 1; a <= 7; ++a) {
        const int akt = kategorieAktiv(familie, a);
        // In family 5 the categories 3, 4 and 7 disappear altogether. In the other families a
        // category that is not offered stays visible but locked.
        const bool sichtbar = familie != 5 || a == 1 || a == 2 || a == 5 || a == 6;
        const auto u = static_cast<std::size_t>(a - 1);
        aktiv(k.art[u], sichtbar ? akt : 0);
        if (k.gebaut && sichtbar) {
            int ci = a == 6 ? Nearest_Color_Index(200, 0, 0) : a == 7 ? Nearest_Color_Index(0, 0, 200) : BLACK_CI;
            if (akt != 1) ci = grau();
            Set_Alternativ_Button_Text_PS(k.art[u], k.kategorie[a - 1].c_str(), ci);
        }
    }
    if (familie == 5) {
        zeilen(290, 270,
               {"Bei den Nachweisen im Brückenbau", "nach DIN 1072/4227 bzw. FB 101/102",
                "werden die überlagerungstechnischen", "Eigenschaften der Lastfälle allein",
                "über die Lastfallordner und deren", "brückenbauspezifischen Typisierungen", "gesteuert."});
    } else {
        for (int t = 1; t <= 11; ++t) {
            const int akt = typAktiv(familie, e->Art, t);
            const auto u = static_cast<std::size_t>(t - 1);
            aktiv(k.typ[u], akt);
            if (k.gebaut)
                Set_Alternativ_Button_Text_PS(k.typ[u], k.untertyp[t - 1].c_str(), akt == 1 ? BLACK_CI : grau());
        }
        const int ermY = 440;
        if (S().Ermuedungsoption) {
            aktivCode(22, 1);
            aktivCode(32, 1);
            text(292, ermY + 12, "Ermüdungsrelevant nach EC2");
        }
        if (S().Kledoption) {
            // The class controls keep the row below the fatigue control.
            text(272, 472, "KLED:");
            aktivCode(41, 1);
            text(336, 472, "auto");
            // With the automatic on, the class list shows the computed value but cannot be
            // changed.
            aktivCode(36, w.KledAuto ? -1 : 1);
            aktivCode(37, 1);
        }
        // The heading follows its buttons: for family 0 the load subtypes can be chosen only in
        // category 2, and for family 1 the test below repeats the one in typAktiv.
        const int nutzCi = e->Art == 2 ? BLACK_CI : grau();
        switch (familie) {
        case 0:
            text(272, 252, "Nutzlast:", nutzCi);
            text(272, 313, "Verkehrslast:", nutzCi);
            break;
        case 1:
            text(272, 252, "Nutzlast", e->Art != 1 && e->Art != 6 ? BLACK_CI : grau());
            zeilen(440, 270, {"nicht gekennzeichnete", "Einträge verhalten sich", "wie veränderliche Lasten!"});
            break;
        case 2:
            zeilen(290, 258,
                   {"Einstellungen zur", "Festlegung der", "Teilsicherheitsbeiwerte", "nicht gekennzeichnete",
                    "Einträge verhalten sich", "wie veränderliche Lasten!", "nach DIN 18800 ist",
                    "eine Klassifizierung ", "veränderlicher Lasten", "nicht erforderlich."});
            break;
        case 3:
        case 4:
            zeilen(
                290, 258,
                {familie == 3 ? "DIN 1045 ('88)" : "DIN 1052 ('88)", "nicht gekennzeichnete", "Einträge verhalten sich",
                 "wie veränderliche Lasten!", familie == 3 ? "nach DIN 1045 ('88) ist" : "nach DIN 1052 ('88) ist",
                 "eine Klassifizierung ", "veränderlicher Lasten", "nicht erforderlich."});
            break;
        default:
            break;
        }
    }
    // Must follow the hide calls above, which set the pointers of the other pages to null but
    // leave the ids standing.
    setzeAktuell(e, nullptr, nullptr, nullptr, e->Id, -1, -1);
    // The condition covers the whole expression before the question mark: the action is locked by
    // flag 0x2 or because it is the fixed one. The test for Id >= 0 keeps a negative id from
    // matching a FestEinwirkung that is negative too.
    z.editor.Loeschsperre = flag(0x2) || (e->Id == z.editor.FestEinwirkung && e->Id >= 0) ? 1 : 0;
    return z.editor.Loeschsperre;
}

int Zeige_Ordnerseite(EINW_ORDNER* o) {
    if (!o) return Z().editor.Loeschsperre;
    Zustand& z = Z();
    Verberge_Einwirkungsseite();
    Verberge_Lastfallseite();
    Verberge_Imperfektionsseite();
    z.seite = EinwSeite::Ordner;
    EinwSeitenwerte& w = z.werte;
    Kontrollen& k = z.k;
    w.OrdnerName = Einw_Feldtext(o->Bezeichnung);
    fuelleEinwirkungsliste(k.code[24]);
    w.OrdnerEinwirkung = positionVon(S().Einwirkungen, o->Einwirkung);
    // Has to run before the next line, which reads the Index this call assigns. The folder itself
    // is excluded, so it cannot be offered as its own parent.
    Fill_Ordnerliste(k.code[26], o, o->Einwirkung);
    w.OrdnerOber = o->Oberordner ? o->Oberordner->Index : 0;
    const std::vector<int>& typen = z.editor.Ordnertypen;
    if (k.code[25]) {
        Truncate_Stringlist_of_PS(k.code[25], 0);
        Resize_Stringlist_of_PS(k.code[25], std::max<int>(static_cast<int>(typen.size()), 1));
        for (int t : typen) Fill_Stringlist_of_PS(k.code[25], ordnertypText(t));
    }
    w.OrdnerTyp = std::max(positionIn(typen, o->Ordnertyp), 0);
    // The type that belongs to the entry on display, or -1 without any types. It decides below
    // about the bridge type list, so what is shown fits the visible entry even if the stored type
    // is not in the list.
    const int gezeigt = typen.empty() ? -1 : typen[static_cast<std::size_t>(w.OrdnerTyp)];
    w.Brueckentyp = o->Brueckentyp;
    loescheBereich();
    fett(270, 92, "Lastfallordnerbezeichnung");
    text(272, 138, "gehört zur Einwirkung");
    text(272, 210, "in Lastfallordner");
    text(270, 277, "alle Elemente der nächsten Ebene in diesem", BLACK_CI, kKlein);
    text(270, 289, "Ordner verhalten sich überlagerungstechnisch", BLACK_CI, kKlein);
    if (gezeigt == 2) text(272, 380, "und sind vom Typ");
    text(270, 447, "Dieser Ordner entspricht einer Extremierung", BLACK_CI, kKlein);
    text(270, 459, "seiner Elemente und ist vom Typ", BLACK_CI, kKlein);
    if (o->Oberordner) {
        text(272, 476, "siehe");
        symbol(EINW_BAUM_ORDNER, 325, 470);
        text(340, 476, Einw_Trim(o->Oberordner->Bezeichnung));
    } else {
        fett(272, 476, "additiv");
    }
    for (int c : {23, 24, 25, 26}) aktivCode(c, 1);
    // For other types the bridge list stays visible but locked.
    aktivCode(27, gezeigt == 2 ? 1 : -1);
    setzeAktuell(nullptr, o, nullptr, nullptr, o->Einwirkung ? o->Einwirkung->Id : -1, -1, -1);
    z.editor.Loeschsperre = flag(0x400) ? 1 : 0;
    return z.editor.Loeschsperre;
}

int Zeige_Lastfallseite(EINW_LASTFALL* l) {
    if (!l) return Z().editor.Loeschsperre;
    Zustand& z = Z();
    Verberge_Einwirkungsseite();
    Verberge_Imperfektionsseite();
    Verberge_Ordnerseite();
    z.seite = EinwSeite::Lastfall;
    EinwSeitenwerte& w = z.werte;
    Kontrollen& k = z.k;
    w.LfNummer = l->Nummer;
    w.LfName = Einw_Feldtext(l->Bezeichnung);
    fuelleEinwirkungsliste(k.code[30]);
    w.LfEinwirkung = positionVon(S().Einwirkungen, l->Einwirkung);
    w.LfKeine = l->Einwirkung ? 0 : 1;
    Fill_Ordnerliste(k.code[35], nullptr, l->Einwirkung);
    w.LfOrdner = l->Ordner ? l->Ordner->Index : 0;
    const std::vector<int>& typen = z.editor.Lastfalltypen;
    if (k.code[33]) {
        Truncate_Stringlist_of_PS(k.code[33], 0);
        Resize_Stringlist_of_PS(k.code[33], std::max<int>(static_cast<int>(typen.size()), 1));
        for (int t : typen) Fill_Stringlist_of_PS(k.code[33], lastfalltypText(t));
    }
    w.LfTyp = std::max(positionIn(typen, l->Lastfalltyp), 0);
    const int gezeigt = typen.empty() ? -1 : typen[static_cast<std::size_t>(w.LfTyp)];
    w.Gruppe = l->Gruppe;
    // Without an action the folder is ignored. Inside a folder the folder's rule applies, so the
    // type list and the group buttons are hidden and the page points to the folder instead.
    const bool keine = w.LfKeine != 0;
    const bool imOrdner = l->Ordner && !keine;
    loescheBereich();
    fett(270, 92, "Lastfall   (Nummer und Bezeichnung)");
    text(271, 92, "Lastfall");
    text(272, 138, "gehört zur Einwirkung");
    text(507, 155, "keine");
    text(272, 210 + kLfTiefer, "in Lastfallordner");
    if (!imOrdner) {
        text(272, 285 + kLfTiefer, "Lastfalltyp:");
        text(272, 342 + kLfTiefer, "Gruppenzuordnung");
    } else {
        text(272, 285 + kLfTiefer, "Lastfalltyp siehe Ordner");
        symbol(EINW_BAUM_ORDNER, 285, 300 + kLfTiefer);
        text(300, 305 + kLfTiefer, Einw_Trim(l->Ordner->Bezeichnung));
    }
    aktivCode(28, 1);
    aktivCode(29, 1);
    // With flag 0x80 a load case that has an action cannot be detached from it. One without an
    // action can still be given one.
    aktivCode(31, flag(0x80) && l->Einwirkung ? -1 : 1);
    aktivCode(30, keine ? -1 : 1);
    aktivCode(35, keine || flag(0x400) ? -1 : 1);
    aktivCode(33, imOrdner ? 0 : (keine ? -1 : 1));
    for (int i = 0; i < 10; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // Groups can be chosen only for the type "alternativ" (2). For "additiv" the buttons are
        // grey, and inside a folder they are hidden and need no text.
        const int akt = imOrdner ? 0 : (gezeigt == 2 && !keine ? 1 : -1);
        aktiv(k.gruppe[u], akt);
        if (k.gebaut && akt != 0)
            Set_Alternativ_Button_Text_PS(k.gruppe[u], S().Gruppenname[i].c_str(), akt == 1 ? BLACK_CI : grau());
    }
    setzeAktuell(nullptr, nullptr, l, nullptr, l->Einwirkung ? l->Einwirkung->Id : -1, l->Id, -1);
    z.editor.Loeschsperre = flag(0x4) || (l->Id == z.editor.FestLastfall && l->Id >= 0) ? 1 : 0;
    return z.editor.Loeschsperre;
}

int Zeige_Imperfektionsseite(EINW_IMPERFEKTION* i) {
    if (!i) return Z().editor.Loeschsperre;
    Zustand& z = Z();
    Verberge_Einwirkungsseite();
    Verberge_Lastfallseite();
    Verberge_Ordnerseite();
    z.seite = EinwSeite::Imperfektion;
    EinwSeitenwerte& w = z.werte;
    Kontrollen& k = z.k;
    w.ImpNummer = i->Nummer;
    w.ImpName = Einw_Feldtext(i->Bezeichnung);
    w.ImpTyp = i->Imperfektionstyp;
    w.Eigenform = i->Eigenform;
    w.Ausmitte = i->Ausmitte;
    w.Kriechzahl = i->Kriechzahl;
    w.Faktoren = i->Faktoren;
    std::vector<double> nr, f;
    // The table takes its data column by column, so the pairs are split into two arrays of equal
    // length. Row n of both columns belongs to the same pair, which
    // Imperfektion_Faktoren_Uebernehmen relies on when reading back.
    for (const EINW_LKFAKTOR& x : i->Faktoren) {
        nr.push_back(x.Nummer);
        f.push_back(x.Faktor);
    }
    if (k.spalten[0]) {
        Fill_Doub_Column_of_Tabel(k.spalten[0], nr.data(), static_cast<int>(nr.size()));
        Fill_Doub_Column_of_Tabel(k.spalten[1], f.data(), static_cast<int>(f.size()));
    }
    // The fields from the mode shape down to the factors belong to type 2, "Eigenwert". For type 1
    // they keep their values on display but are grey and locked.
    const bool eigen = i->Imperfektionstyp == 2;
    const int ci = eigen ? BLACK_CI : grau();
    loescheBereich();
    fett(270, 92, "Imperfektion   (Nummer und Bezeichnung)");
    text(271, 92, "Imperfektion");
    text(272, 140, "Imperfektionstyp");
    zeilen(272, 190, {"Knickform zur Berücksichtigung", "des Kriechens im Stahlbetonbau"}, ci);
    text(272, 227, "ausgewählte Eigenform  . . . . . . .", ci);
    zeilen(272, 248, {"zusätzliche Ausmitte für", "Knickfigur in m  . . . . . . . . . . . . . ."}, ci);
    text(272, 283, "Kriechzahl für Dauerlast . . . . . . .", ci);
    text(280, 307, "Lastfall", ci);
    text(335, 307, "Faktor", ci);
    zeilen(420, 330, {"Lastkollektiv, das", "die kriecherzeugende", "Dauerlast repräsentiert"}, ci);
    aktivCode(38, 1);
    aktivCode(39, 1);
    // Bit 1 of Imperfektionsarten permits the manual type, bit 2 the eigenvalue type.
    aktiv(k.imptyp[0], (S().Imperfektionsarten & 1) ? 1 : -1);
    aktiv(k.imptyp[1], (S().Imperfektionsarten & 2) ? 1 : -1);
    for (int c : {43, 44, 45}) aktivCode(c, eigen ? 1 : -1);
    for (int h : k.spalten) aktiv(h, eigen ? 1 : -1);
    setzeAktuell(nullptr, nullptr, nullptr, i, -1, -1, i->Id);
    z.editor.Loeschsperre = flag(0x8) || (i->Id == z.editor.FestImperfektion && i->Id >= 0) ? 1 : 0;
    return z.editor.Loeschsperre;
}

// Clears the drawing only if this page is the one on display, and sets the pointer to null so that
// its handlers stop working. z.seite and the ids stay as they are until the next page is shown.
// The other three hide functions follow the same pattern.
void Verberge_Einwirkungsseite() {
    verbergeEinwirkung();
    if (Z().seite == EinwSeite::Einwirkung) loescheBereich();
    S().AktEinwirkung = nullptr;
}
void Verberge_Ordnerseite() {
    verbergeOrdner();
    if (Z().seite == EinwSeite::Ordner) loescheBereich();
    S().AktOrdner = nullptr;
}
void Verberge_Lastfallseite() {
    verbergeLastfall();
    if (Z().seite == EinwSeite::Lastfall) loescheBereich();
    S().AktLastfall = nullptr;
}
void Verberge_Imperfektionsseite() {
    verbergeImperfektion();
    if (Z().seite == EinwSeite::Imperfektion) loescheBereich();
    S().AktImperfektion = nullptr;
}

namespace {
void verbergeAlle() {
    Verberge_Einwirkungsseite();
    Verberge_Ordnerseite();
    Verberge_Lastfallseite();
    Verberge_Imperfektionsseite();
    // The start page and the page of load cases without action have no hide function of their own,
    // so their text would remain without this call.
    loescheBereich();
}

// Draws a horizontal arrow whose head consists of four vertical strokes that grow away from the
// tip. From (315,120) to (300,120) they stand at x 301 to 304 and reach 1 to 4 pixels up and down.
void pfeil(int x1, int y1, int x2, int y2) {
    linie(x1, y1, x2, y2);
    const int r = x2 < x1 ? 1 : -1;
    for (int i = 1; i <= 4; ++i) linie(x2 + r * i, y2 - i, x2 + r * i, y2 + i);
}
}  // namespace

void Zeige_Startseite() {
    verbergeAlle();
    Z().seite = EinwSeite::Start;
    symbol(EINW_BAUM_EINWIRKUNG, 285, 120);
    zeilen(320, 110,
           {"Klicken Sie auf den nebenstehend", "dargestellten Button, um eine", "neue Einwirkung zu erzeugen."});
    pfeil(315, 120, 300, 120);
    if (S().Einwirkungen.Anzahl > 0) {
        zeilen(300, 190,
               {"Klicken Sie im Baumfenster auf", "eine der bereits eingerichteten",
                "Einwirkungen, um ihre Eigenschaften", "zu bearbeiten."});
        pfeil(295, 205, 268, 205);
    }
    Hinweis_Nachweise_Vorhanden(Z().k.x0, Z().k.y0);
    setzeAktuell(nullptr, nullptr, nullptr, nullptr, -1, -1, -1);
    // Nothing is selected on this page, so deleting is locked. The page of load cases without
    // action sets 0 instead, because there the whole content can be deleted.
    Z().editor.Loeschsperre = 1;
}

void Zeige_Ohne_Einwirkung_Seite() {
    verbergeAlle();
    Z().seite = EinwSeite::OhneEinwirkung;
    symbol(EINW_BAUM_OHNE_EINWIRKUNG, 285, 110);
    zeilen(310, 110,
           {"Dieser Ordner enthält Lastfälle", "ohne Einwirkungszuordnung. Diese",
            "werden von den Nachweisen ignoriert.", "Klicken Sie auf das Mülleimersymbol,",
            "um den Ordner mit all seinen Last-", "fällen zu löschen. Bedenken Sie, dass",
            "dabei gegebenenfalls auch die den", "Lastfällen zugeordneten Lastbilder", "verloren gehen."});
    setzeAktuell(nullptr, nullptr, nullptr, nullptr, -1, -1, -1);
    Z().editor.Loeschsperre = 0;
}

void Hinweis_Nachweise_Vorhanden(int x0, int y0) {
    // The note appears only if at least one Nachweis exists. It is drawn on top of the start page
    // and does not clear anything itself.
    if (NW_AnzahlNachweise() < 1 || !Z().k.gebaut) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    pxDrawTransparentDIB("infospot.bmp", x1 + x0 + 272, y1 + y0 + 366, x1 + x0 + 300, y1 + y0 + 392, 1, -1, 255, 255,
                         255);
    fett(306, 385, "Es sind bereits Nachweise definiert!");
    zeilen(272, 402,
           {"Wenn Sie bei den Einwirkungen und", "Lastfällen strukturelle oder inhaltliche",
            "Änderungen vornehmen, sollten Sie die", "Extremalbildungsvorschriften und",
            "Lastkollektive der bereits beschriebenen", "Nachweise überprüfen."},
           BLACK_CI, 12, kKlein);
}

// ---- tree refresh

void Einw_Baum_Neu(void (*aenderung)(void*), void* daten, void** element) {
    // The order matters: first the elements are detached from the data, then the change may alter
    // or re-sort the lists, then the tree is built and drawn. The buffer setting returned here is
    // put back at the end.
    const int puffer = pxBuff(-1);
    Loese_Baumelemente(1);
    if (aenderung) aenderung(daten);
    Baue_Laststrukturbaum(0);
    redrawTreeView(Einw_Baum());
    pxBuff(puffer);
    // Read only now through the pointer to the field, because the rebuild may have given the item
    // another element.
    if (element && *element) Baum_Element_Zeigen(*element);
}

// ---- action handlers

void Einwirkungsnummer_Geaendert() {
    nummerGeaendert(S().AktEinwirkung, &Z().werte.EinwNummer, 18, Sortiere_Einwirkungen);
}

void Einwirkung_Art_Geaendert() {
    EINW_EINWIRKUNG* e = S().AktEinwirkung;
    if (!e) return;
    const int art = Z().werte.Art;
    // The page is drawn again because the category decides which subtypes can be chosen.
    if (art != e->Art) {
        e->Art = art;
        Zeige_Einwirkungsseite(e);
        if (S().Normtyp >= 0 && S().Normtyp <= 2) {
            if (art == 6)
                meldung(nullptr, MSG_SYMBOL_WARNING,
                        {"Sonderlasten sind der Untersuchung", "von Katastrophenzuständen vorbehalten!", " ",
                         "Werden Sonderlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                         "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                         "außergewöhnliche Bemessungssituation!"});
            else if (art == 7)
                meldung(nullptr, MSG_SYMBOL_WARNING,
                        {"Erdbebenlasten sind der Untersuchung", "von Erdbeben vorbehalten!", " ",
                         "Werden Erdbebenlasten bei Lastkollektiven", "oder Extremalbildungsvorschriften auf-",
                         "geführt, so bewirken sie bei Anwendung", "der neuen Normen automatisch eine",
                         "Erdbebenbemessungssituation!"});
        }
    }
    // Comes after the redraw, which has put the old class into the bound value; the rule then
    // overwrites it with the class for the new category.
    kledAutomatik(e);
}

void Einwirkung_Typ_Geaendert() {
    EINW_EINWIRKUNG* e = S().AktEinwirkung;
    if (!e) return;
    // No redraw is needed here: which buttons are active does not depend on the chosen subtype.
    // LetzterTyp is kept in step, as when an action is shown.
    if (Z().werte.Typ != e->Typ) {
        e->Typ = Z().werte.Typ;
        Z().editor.LetzterTyp = e->Typ;
    }
    kledAutomatik(e);
}

void Einwirkung_Ermuedung_Geaendert() {
    if (EINW_EINWIRKUNG* e = S().AktEinwirkung) e->Ermuedung = Z().werte.Ermuedung;
}

void Einwirkung_Kled_Geaendert() {
    if (EINW_EINWIRKUNG* e = S().AktEinwirkung) e->Kled = Z().werte.Kled;
}

void Einwirkung_KledAuto_Geaendert() {
    EINW_EINWIRKUNG* e = S().AktEinwirkung;
    if (!e) return;
    e->KledAuto = Z().werte.KledAuto;
    // Switching the automatic on recomputes the class at once. Switching it off keeps the class
    // last computed and unlocks the list.
    if (e->KledAuto)
        kledAutomatik(e);
    else
        aktivCode(36, 1);
}

void Info_Ermuedung() {
    meldung("Ermüdungsrelevanz nach Eurocode 2", 0,
            {"Die Festlegung ist nur für den Ermüdungsnachweis", "nach Eurocode 2 (EN 1992-1) relevant!", " ",
             "Aktivieren Sie das Kontrollkästchen, wenn die", "aktuell ausgewählte Einwirkung zu den zyklischen,",
             "zur Ermüdung führenden Einwirkungen gehört."});
}

void Info_Kled() {
    meldung("Klasse der Lasteinwirkungsdauer", 0,
            {"Die Festlegung ist nur für den Tragfähigkeitsnachweis", "nach DIN 1052:2008-12 (Holzbau) relevant!", " ",
             "Ordnen Sie der aktuell ausgewählten Einwirkung die", "Klasse der Lasteinwirkungsdauer (KLED) zu. Näheres",
             "siehe DIN 1052:2008-12 Abs. 7.1.2 Tab. 3 und 4."});
}

// ---- folder handlers

namespace {
// Hands the action e down to the folders below o and to the load cases in them, so that folder and
// content never name different actions. The depth limit ends the recursion even if parents form a
// circle, since no real nesting is deeper than the number of folders.
void weitergeben(EINW_ORDNER* o, EINW_EINWIRKUNG* e, int tiefe) {
    Laststruktur& s = S();
    if (tiefe > s.Ordner.Anzahl) return;
    for (EINW_ORDNER* u = s.Ordner.head; u; u = u->next)
        if (u->Oberordner == o && u != o) {
            u->Einwirkung = e;
            weitergeben(u, e, tiefe + 1);
        }
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
        if (l->Ordner == o) l->Einwirkung = e;
}
}  // namespace

void Ordner_Einwirkung_Geaendert() {
    EINW_ORDNER* o = S().AktOrdner;
    if (!o) return;
    EINW_EINWIRKUNG* neu = anPosition(S().Einwirkungen, Z().werte.OrdnerEinwirkung);
    if (neu == o->Einwirkung) return;
    Einw_Baum_Neu(
        [](void* p) {
            auto* x = static_cast<EINW_ORDNER*>(p);
            x->Einwirkung = anPosition(S().Einwirkungen, Z().werte.OrdnerEinwirkung);
            weitergeben(x, x->Einwirkung, 0);
            // A parent must belong to the same action, as Fill_Ordnerliste assumes, so the moved
            // folder goes to the top level. The folders below it keep their parents because they
            // move along with it.
            x->Oberordner = nullptr;
        },
        o, nullptr);
    Baum_Element_Zeigen(o->Baumelement);
    Zeige_Ordnerseite(o);
}

void Ordner_Oberordner_Geaendert() {
    EINW_ORDNER* o = S().AktOrdner;
    if (!o) return;
    const int index = Z().werte.OrdnerOber;
    // Compares with the Index numbers that the page gave out when it filled the list. They match
    // the selection only because the list has not been filled for another item since.
    if (index == (o->Oberordner ? o->Oberordner->Index : 0)) return;
    EINW_ORDNER* ober = index > 0 ? Ordner_von_Index(index) : nullptr;
    if (ober && unter(ober, o)) return;  // never below itself
    o->Oberordner = ober;
    Einw_Baum_Neu(nullptr, nullptr, &o->Baumelement);
    Zeige_Ordnerseite(o);
}

// ---- load-case handlers

void Lastfallnummer_Geaendert() { nummerGeaendert(S().AktLastfall, &Z().werte.LfNummer, 28, Sortiere_Lastfaelle); }

void Lastfall_Einwirkung_Geaendert() {
    EINW_LASTFALL* l = S().AktLastfall;
    if (!l) return;
    EINW_EINWIRKUNG* neu = anPosition(S().Einwirkungen, Z().werte.LfEinwirkung);
    if (neu == l->Einwirkung) return;
    l->Einwirkung = neu;
    // The old folder belongs to the old action and cannot hold the load case any longer.
    l->Ordner = nullptr;
    Einw_Baum_Neu(nullptr, nullptr, &l->Baumelement);
    Zeige_Lastfallseite(l);
}

void Lastfall_Keine_Geaendert() {
    EINW_LASTFALL* l = S().AktLastfall;
    if (!l) return;
    if (Z().werte.LfKeine) {
        l->Einwirkung = nullptr;
        l->Ordner = nullptr;
        meldung(
            "Warnung", MSG_SYMBOL_WARNING,
            {"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen", "nicht berücksichtigt werden!"});
    } else {
        // The list position is -1 if the load case had no action, so the first action is taken
        // then. If there are no actions at all, the result is null and the page shows "keine"
        // ticked again.
        l->Einwirkung = anPosition(S().Einwirkungen, std::max(Z().werte.LfEinwirkung, 0));
    }
    Zeige_Lastfallseite(l);
    Einw_Baum_Neu(nullptr, nullptr, &l->Baumelement);
}

void Lastfall_Ordner_Geaendert() {
    EINW_LASTFALL* l = S().AktLastfall;
    if (!l) return;
    const int index = Z().werte.LfOrdner;
    if (index == (l->Ordner ? l->Ordner->Index : 0)) return;
    // The load case's own type and group are left as they are. They are hidden while it lies in a
    // folder and show up again once it is taken out.
    l->Ordner = index > 0 ? Ordner_von_Index(index) : nullptr;
    Einw_Baum_Neu(nullptr, nullptr, &l->Baumelement);
    Zeige_Lastfallseite(l);
}

// ---- imperfection handlers

void Imperfektionsnummer_Geaendert() {
    nummerGeaendert(S().AktImperfektion, &Z().werte.ImpNummer, 38, Sortiere_Imperfektionen);
}

// The selected mode shape: the eigenmodes count from 1; 0, a negative one or one beyond nine digits
// is refused and the field shows the old one again.
void Imperfektion_Eigenform_Geaendert() {
    EINW_IMPERFEKTION* i = S().AktImperfektion;
    if (!i) return;
    const double v = Z().werte.Eigenform;
    // Tested as a double before the cast, and a value that is not a number fails the comparison as
    // well. Fractions are cut off: 2.7 selects mode shape 2.
    if (v >= 1.0 && v < kEinwGroessteNummer + 1.0) {
        i->Eigenform = static_cast<int>(v);
        return;
    }
    Z().werte.Eigenform = i->Eigenform;
    aktivCode(43, 1);
}

// Copies the table into the imperfection, or takes werte.Faktoren as it stands if no table was
// built. The numbers are all checked before anything is written, so one bad row leaves the old
// entries complete.
void Imperfektion_Faktoren_Uebernehmen() {
    EINW_IMPERFEKTION* i = S().AktImperfektion;
    if (!i) return;
    const Kontrollen& k = Z().k;
    if (k.tabelle) {
        const int n = Inquire_Tabel_Length(k.tabelle);
        std::vector<double> nr(static_cast<std::size_t>(std::max(n, 0))), f(nr.size());
        if (n > 0) {
            Get_Doub_Column_of_Tabel(k.spalten[0], nr.data(), n);
            Get_Doub_Column_of_Tabel(k.spalten[1], f.data(), n);
        }
        // A load-case number beyond nine digits is no load case's: the entries stay as they were
        // and the table shows them again.
        for (double x : nr)
            if (!(std::fabs(x) < kEinwGroessteNummer + 1.0)) {
                // The condition is a negated "less than" so that a value that is not a number is
                // refused too. Drawing the page again fills the table from the unchanged
                // imperfection.
                Zeige_Imperfektionsseite(i);
                return;
            }
        Z().werte.Faktoren.clear();
        for (std::size_t r = 0; r < nr.size(); ++r) Z().werte.Faktoren.push_back({static_cast<int>(nr[r]), f[r]});
    }
    i->Faktoren = Z().werte.Faktoren;
    // The count is stored separately and has to be updated whenever the vector changes.
    i->AnzahlFaktoren = static_cast<int>(i->Faktoren.size());
}

// ---- side sheets

std::string Einw_Gruppentext_Kuerzen(const std::string& text) {
    // Characters are dropped from the end until the text is at most 250 pixels wide. Three always
    // remain, which keeps the prefix such as "A: " that Gruppenbezeichnungen later cuts off.
    std::string t = text;
    while (t.size() > 3 && textBreite(t) > 250) t.pop_back();
    return t;
}

void Lastfalluebersicht() {
    const Laststruktur& s = S();
    static const char* const kurz[6] = {"(DIN 1055-100)", "(Eurocode)",     "(DIN 18800)",
                                        "(DIN 1045 '88)", "(DIN 1052 '88)", ""};
    int breite = 0;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
        breite = std::max(breite, textBreite(Einw_Trim(l->Bezeichnung)));
    // The names start at x 40 and are followed by 20 pixels of space. With a longest name of 200
    // pixels the group column stands at 260 and the assignment at 320.
    const int xg = 40 + breite + 20, xe = xg + 60;
    // The assignment texts of the last column, as wide as this platform's font makes them.
    std::vector<std::string> zuordnung;
    int zuordnungBreite = 0;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        zuordnung.push_back(l->Einwirkung
                                ? std::to_string(l->Einwirkung->Nummer) + ": " + Einw_Trim(l->Einwirkung->Bezeichnung) +
                                      " (" + Einwirkung_Kategorietext(l->Einwirkung->Art, l->Einwirkung->Typ) + ")"
                                : "keine Zuordnung (wird bei den Nachweisen nicht berücksichtigt)");
        zuordnungBreite = std::max(zuordnungBreite, textBreite(zuordnung.back()));
    }
    // 699 pixels wide, wider (up to the screen) where the longest assignment would run past the
    // sheet's edge: its area begins 10 pixels in and ends 10 pixels before the edge.
    const int w =
        NPIXEL_X <= 715 ? NPIXEL_X - 16 : std::min(NPIXEL_X - 16, std::max(699, 10 + xe + zuordnungBreite + 10 + 20));
    // 17 pixels per load case plus 105 for the heading, the button and the margins: ten load cases
    // need 275. The height is limited by the screen.
    const int h = std::min(17 * s.Lastfaelle.Anzahl + 105, NPIXEL_Y - 15);
    int r[4];
    seitenblatt(0, w, h, r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Übersicht über alle definierten Lastfälle", 20, 1);
    Add_Single_Button_to_PS(r[2] - r[0] - 40, r[3] - r[1] - 34, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Set_Windows_OK_Button(1);
    Set_Windows_Break_Button(1);
    const int area = SVA_Create(10, 30, r[2] - r[0] - 10, r[3] - r[1] - 45, 0, 1);
    SVA_AddText(area, 10, 14, "Lastfall", kNormal, BLACK_CI, 0);
    SVA_AddText(area, xg, 14, "Gruppe", kNormal, BLACK_CI, 0);
    std::string kopf = "Einwirkungszuordnung";
    if (s.Normtyp >= 0 && s.Normtyp < 5) kopf += std::string(" ") + kurz[s.Normtyp];
    SVA_AddText(area, xe, 14, kopf.c_str(), kNormal, BLACK_CI, 0);
    int y = 34;
    // Runs along with the list to fetch the texts measured above. Both loops must visit the load
    // cases in the same order without skipping one.
    std::size_t zeile = 0;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next, y += 17, ++zeile) {
        char nr[16];
        std::snprintf(nr, sizeof nr, "%3d", l->Nummer);
        SVA_AddText(area, 10, y, nr, kNormal, BLACK_CI, 0);
        SVA_AddText(area, 40, y, Einw_Trim(l->Bezeichnung).c_str(), kNormal, BLACK_CI, 0);
        // Additive load cases have no group. Otherwise group 3 becomes "C", and the clamp keeps
        // odd values within A to J.
        const std::string gruppe =
            l->Lastfalltyp == 1 ? "-" : std::string(1, static_cast<char>('A' + std::clamp(l->Gruppe, 1, 10) - 1));
        SVA_AddText(area, xg + 15, y, gruppe.c_str(), kNormal, BLACK_CI, 0);
        SVA_AddText(area, xe, y, zuordnung[zeile].c_str(), kNormal, l->Einwirkung ? BLACK_CI : RED_CI, 0);
    }
    SVA_Refresh(area);
    Activate_Prop_Sheet();
    Edit_Prop_Sheet();
    // The position is asked for while the sheet is still defined; the area is deleted before the
    // sheet it stands in.
    seitenblattEnde(0, r);
    SVA_Delete(area);
    Undefine_Prop_Sheet();
}

void Darstellungsoptionen() {
    const std::vector<int>& familien = Z().editor.Normtypen;
    int r[4];
    seitenblatt(1, 254, 189, r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Darstellungsoptionen", 20, 1);
    Draw_Funny_Text_to_PS("Die Eigenschaften der Einwirkungen", 15, 45, kNormal, 2, BLACK_CI);
    Draw_Funny_Text_to_PS("werden dargestellt, wie sie nach", 15, 60, kNormal, 2, BLACK_CI);
    // The sheet works on this local choice, so leaving it without OK changes nothing. A Normtyp
    // missing from the list starts at the first entry.
    int wahl = std::max(positionIn(familien, S().Normtyp), 0);
    // The list stands under the second line, lower where the sheet font is taller.
    const int liste =
        Add_Stringlist_to_PS(15, std::max(70, 60 + PS_Inquire_Font_Metric(4096).height + 1), 28, 1, &wahl, 0, 1);
    Resize_Stringlist_of_PS(liste, std::max<int>(static_cast<int>(familien.size()), 1));
    for (int f : familien) Fill_Stringlist_of_PS(liste, Einw_Normtypname(f));
    Draw_Funny_Text_to_PS("berücksichtigt werden.", 15, 112, kNormal, 2, BLACK_CI);
    Add_Single_Button_to_PS(15, 140, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(105, 140, "XEINW_VIEW");
    Add_Single_Button_to_PS(195, 140, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    seitenblattEnde(1, r);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    // The list position is translated back through familien, because the editor may offer only
    // some of the families. If it offers none, family 0 is set.
    S().Normtyp = wahl >= 0 && wahl < static_cast<int>(familien.size()) ? familien[static_cast<std::size_t>(wahl)] : 0;
    // Must come before the page is shown again, which takes its labels from the stored strings.
    Setze_Kategorietexte(1);
    if (Z().seite == EinwSeite::Einwirkung && S().AktEinwirkung) Zeige_Einwirkungsseite(S().AktEinwirkung);
}

void Gruppenbezeichnungen() {
    Laststruktur& s = S();
    // Ten rows every 15 pixels where the fields fit in them; with a taller font the rows (and the
    // sheet) grow so that no field covers the next one and each letter stands beside its field.
    const PS_FontMetric m = PS_Inquire_Font_Metric(4096);
    // A field height of 18 gives rows of 19 pixels, and the sheet grows by 10 * 4 = 40. The
    // buttons below move down by the same amount.
    const int zeile = std::max(15, m.fieldHeight + 1), mehr = 10 * (zeile - 15);
    int r[4];
    seitenblatt(2, 386, 236 + mehr, r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Bezeichnungen der alternativen Gruppen", 40, 1);
    // The text fields write into these strings, so the array has to outlive the sheet. The names
    // in s are replaced only after OK.
    std::array<std::string, 10> namen;
    for (int i = 0; i < 10; ++i) {
        const auto u = static_cast<std::size_t>(i);
        // The stored name starts with its letter, a colon and a space. These three characters are
        // not offered for editing and are put in front again after OK; a name that has nothing
        // more gives an empty field.
        namen[u] = s.Gruppenname[i].size() > 3 ? s.Gruppenname[i].substr(3) : std::string();
        const std::string buchstabe(1, static_cast<char>('A' + i));
        const int oben = 40 + zeile * i;
        // The letter's top on a level with the text in its field (the field's text starts 2 below its top).
        Draw_Funny_Text_to_PS(buchstabe.c_str(), 20, zeile == 15 ? 52 + 15 * i : oben + 2, kNormal, 2, grau());
        Add_Text_to_PS(40, oben, &namen[u], 40, 40, 0, 1);
    }
    Add_Single_Button_to_PS(15, 200 + mehr, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(170, 200 + mehr, "XEINW_ALTGROUPTEXT");
    Add_Single_Button_to_PS(330, 200 + mehr, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    seitenblattEnde(2, r);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    for (int i = 0; i < 10; ++i) {
        const std::string vor = std::string(1, static_cast<char>('A' + i)) + ": ";
        s.Gruppenname[i] =
            Einw_Gruppentext_Kuerzen(vor + Einw_Trim(namen[static_cast<std::size_t>(i)])).substr(0, kGruppennameLaenge);
    }
    // The group buttons of the load case page carry these names, so an open page is drawn again.
    if (Z().seite == EinwSeite::Lastfall && s.AktLastfall) Zeige_Lastfallseite(s.AktLastfall);
}
