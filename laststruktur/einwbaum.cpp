// Tree window of the load-structure editor: the symbols of the tree, its building from the lists with
// the special nodes, the pages of its entries and the open state of actions and folders.
#include "laststruktur/einwbaum.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "laststruktur/einwobjekt.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "nachweisverw/baumhilfen.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Size shared by the colour tables, palettes, images and headers. The EINW_BAUM_ kinds index them
// directly, so a new kind needs a larger count, a row in kTabellen and a case in macheSymbole
// together.
constexpr int kArten = 10;

using Rgb = BaumRgb;
// Marks the unpainted ground of a symbol. The red part of -1 lies outside 0 to 255, so index()
// cannot confuse this entry with a real colour.
constexpr Rgb T{-1, 0, 0};
constexpr Rgb Sw{0, 0, 0};
constexpr Rgb Ws{255, 255, 255};
constexpr Rgb Bl{0, 0, 255};
constexpr Rgb Gr{176, 176, 176};
constexpr Rgb H1{128, 128, 64};
constexpr Rgb H2{192, 160, 64};
constexpr Rgb H3{224, 192, 64};

// The colour tables of the ten symbols, in the order of their entries.
const std::vector<Rgb> kTabellen[kArten] = {
    {Sw, Ws, Bl, H1, H2, H3, Gr, T},
    {Sw, Ws, Bl, Gr, T},
    {Sw, Ws, Gr, T},
    {Sw, Ws, H1, H2, H3, T},
    {Sw, Ws, Bl, T, Gr, {255, 0, 0}},
    {Sw, Ws, Bl, H1, H2, H3, T},
    {Sw, Ws, H1, H2, H3, {255, 251, 240}, {128, 128, 128}, T},
    {Sw, Ws, H1, H2, H3, Gr, T},
    {Sw, Ws, {255, 255, 0}, H1, H2, H3, Gr, T},
    {Sw,
     Ws,
     {0, 128, 0},
     {160, 192, 128},
     {200, 200, 170},
     {208, 208, 208},
     {240, 240, 240},
     {176, 176, 176},
     {224, 224, 224},
     {235, 245, 225},
     T},
};

// A folder in three shades with a black outline.
void ordner(Baumbild& b, int schwarz, int dunkel, int mittel, int hell) {
    // The tab comes first and the body second, because both cover row 6 and the body has to win
    // there. Each outline follows its fill, otherwise the fill would paint over the black edge.
    b.fill(2, 4, 8, 6, dunkel);
    b.frame(2, 3, 8, 6, schwarz);
    b.fill(2, 6, 18, 16, mittel);
    b.fill(3, 7, 17, 9, hell);
    b.frame(2, 6, 18, 16, schwarz);
}

// Everything the tree window keeps between calls. The settings and the image arrays are handed to
// the tree view by pointer, so they live here and not on a stack.
struct Zustand {
    TREEVIEW* baum = nullptr;
    TREEVIEW_ELEMENT* wurzel = nullptr;
    // The two collecting nodes stay null until the first imperfection, or the first load case
    // without an action, is inserted. An empty list therefore shows no node.
    TREEVIEW_ELEMENT* imperfektionen = nullptr;
    TREEVIEW_ELEMENT* ohne = nullptr;
    bool ohneGewaehlt = false;
    TREEVIEW_SETTINGS einstellungen;
    // Set by Init_Baumansicht. Until then Baue_Laststrukturbaum passes null instead of settings
    // that hold no window position.
    bool konfiguriert = false;
    bool tabellen = false;
    // One palette of 16 slots per symbol; the longest table in kTabellen has 11 entries.
    std::array<std::array<int, 16>, kArten> farben{};
    std::array<Baumbild, kArten> bilder{};
    std::array<TREEVIEW_IMAGE, kArten> koepfe{};
    int zustaende[kArten * 4] = {};
};

Zustand& Z() {
    static Zustand z;
    return z;
}

// Clears the drawn and configured marks too: the symbols are painted again on their next use, and
// builds pass no settings until Init_Baumansicht has run again.
void resetBaum() { Z() = Zustand{}; }

// Position of a colour in its symbol's table, which is the pixel value to paint. In the first
// table H2 gives 4, after Sw, Ws, Bl and H1.
int index(const std::vector<Rgb>& t, Rgb c) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].r == c.r && t[i].g == c.g && t[i].b == c.b) return static_cast<int>(i);
    // A colour missing from the table gives 0, the place of Sw in each of the tables, so it would
    // show up as black.
    return 0;
}

// Paints the ten symbols once; later calls return at the first test. Callers can therefore ask for
// the symbols at any time without keeping an order of calls.
void macheSymbole() {
    Zustand& z = Z();
    if (z.tabellen) return;
    for (int k = 0; k < kArten; ++k) {
        const auto u = static_cast<std::size_t>(k);
        BaumPalette(kTabellen[u], z.farben[u]);
        Baumbild& b = z.bilder[u];
        const std::vector<Rgb>& t = kTabellen[u];
        // The whole image gets the ground entry first, so pixels that no later step touches keep
        // it.
        b.fill(0, 0, Baumbild::kBreite - 1, Baumbild::kHoehe - 1, index(t, T));
        const int sw = index(t, Sw), ws = index(t, Ws);
        switch (k) {
        case EINW_BAUM_EINWIRKUNG:  // a weight hanging from a hook, blue arrow
            b.fill(4, 8, 17, 17, index(t, H2));
            b.fill(5, 9, 16, 11, index(t, H3));
            b.fill(5, 15, 16, 16, index(t, H1));
            b.frame(4, 8, 17, 17, sw);
            b.fill(10, 1, 11, 7, index(t, Bl));
            b.fill(8, 5, 13, 5, index(t, Bl));
            b.fill(9, 6, 12, 6, index(t, Bl));
            b.fill(18, 9, 18, 18, index(t, Gr));
            break;
        case EINW_BAUM_LASTFALL:
        case EINW_BAUM_OHNE_LASTFALL:
        case EINW_BAUM_EXTERN: {
            const int schatten = k == EINW_BAUM_EXTERN ? index(t, {176, 176, 176}) : index(t, Gr);
            b.blatt(5, ws, sw, schatten);
            const int strich = k == EINW_BAUM_EXTERN ? index(t, {0, 128, 0}) : index(t, Bl);
            // Three text lines, each two pixels high: rows 5 to 6, 9 to 10 and 13 to 14.
            for (int i = 0; i < 3; ++i) b.fill(8, 5 + 4 * i, 13, 6 + 4 * i, strich);
            // The red stroke goes over the finished sheet. It falls one row every two columns,
            // from (9, 10) to (17, 13).
            if (k == EINW_BAUM_OHNE_LASTFALL)
                for (int i = 0; i < 8; ++i) b.fill(9 + i, 10 + i / 2, 10 + i, 10 + i / 2, index(t, {255, 0, 0}));
            if (k == EINW_BAUM_EXTERN) b.fill(6, 14, 10, 16, index(t, {160, 192, 128}));
            break;
        }
        case EINW_BAUM_IMPERFEKTION:
            b.blatt(5, ws, sw, index(t, Gr));
            // A slanted member rising from (7, 14) to (16, 6). Each step is two pixels wide, so
            // neighbouring rows overlap by one column and the line has no gaps.
            for (int i = 0; i < 9; ++i) b.fill(7 + i, 14 - i, 8 + i, 14 - i, sw);
            break;
        case EINW_BAUM_WURZEL:
            ordner(b, sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 10, 12, 13, ws);
            break;
        case EINW_BAUM_ORDNER:
            ordner(b, sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 10, 13, 11, index(t, Bl));
            b.fill(8, 13, 13, 14, index(t, Bl));
            break;
        case 6:
            ordner(b, sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(7, 10, 14, 14, index(t, {255, 251, 240}));
            b.frame(7, 10, 14, 14, index(t, {128, 128, 128}));
            break;
        case EINW_BAUM_IMPERFEKTIONEN:
            ordner(b, sw, index(t, H1), index(t, H2), index(t, H3));
            for (int i = 0; i < 6; ++i) b.fill(7 + i, 14 - i, 8 + i, 14 - i, sw);
            b.fill(19, 8, 19, 17, index(t, Gr));
            break;
        case EINW_BAUM_OHNE_EINWIRKUNG:
            ordner(b, sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 9, 13, 14, index(t, {255, 255, 0}));
            b.frame(8, 9, 13, 14, sw);
            b.fill(19, 8, 19, 17, index(t, Gr));
            break;
        default:
            break;
        }
        z.koepfe[u] = b.kopf(z.farben[u].data());
        // All four states of a kind point to the same image: kind 3 fills the entries 12 to 15
        // with 3. An entry thus looks the same in each state.
        for (int s = 0; s < 4; ++s) z.zustaende[k * 4 + s] = k;
    }
    z.tabellen = true;
}

TREEVIEW_ELEMENT* fuegeEin(TREEVIEW_ELEMENT* eltern, const std::string& text, int flags, void* objekt, int art) {
    return BaumEinfuegen(Z().baum, eltern, text, flags, objekt, art);
}

std::string eintragstext(int nummer, const std::string& name) { return BaumEintragstext(nummer, name); }

// Only for load cases below an action. Those without an action get EINW_BAUM_OHNE_LASTFALL,
// whatever Extern says.
int lastfallArt(const EINW_LASTFALL* l) { return l->Extern ? EINW_BAUM_EXTERN : EINW_BAUM_LASTFALL; }

struct Auswahl {
    TREEVIEW_ELEMENT* element = nullptr;
    int einw = -1, lf = -1, imp = -1;
};

// Inserts a folder, then its subfolders by recursion, then its own load cases, so subfolders stand
// above load cases and each group keeps its list order. The depth starts at 0: three nested
// folders reach depth 2 at most, so a depth above the number of folders can only come from a
// circle.
void baumOrdner(TREEVIEW_ELEMENT* eltern, EINW_ORDNER* o, int tiefe) {
    Laststruktur& s = Get_Laststruktur();
    if (tiefe > s.Ordner.Anzahl) return;  // a parent chain that runs into a circle
    o->Baumelement = fuegeEin(eltern, Einw_Trim(o->Bezeichnung), o->Baumzustand | 0x8000, o, EINW_BAUM_ORDNER);
    auto* element = static_cast<TREEVIEW_ELEMENT*>(o->Baumelement);
    // Without an element for the folder there is nothing to hang its contents on, so they are
    // skipped.
    if (!element) return;
    for (EINW_ORDNER* u = s.Ordner.head; u; u = u->next)
        if (u->Oberordner == o && u != o) baumOrdner(element, u, tiefe + 1);
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (l->Ordner != o) continue;
        l->Baumelement = fuegeEin(element, eintragstext(l->Nummer, l->Bezeichnung), 0x8010, l, lastfallArt(l));
    }
}

// Drops the element pointers held by the objects and the two collecting nodes; it removes nothing
// from the tree. It belongs after the removal, which still needs these pointers. The root pointer
// is left to the caller.
void vergissElemente() {
    Laststruktur& s = Get_Laststruktur();
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) e->Baumelement = nullptr;
    for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) o->Baumelement = nullptr;
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) l->Baumelement = nullptr;
    for (EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) i->Baumelement = nullptr;
    Z().imperfektionen = Z().ohne = nullptr;
}

void zeigeSeite(const TREEVIEW_ITEM* item) {
    // This node has to be tested before the object, since it is inserted with a null object and
    // would otherwise lead to the start page. Callers clear ohneGewaehlt beforehand; only this
    // branch sets it again.
    if (item && item->imageClosed == EINW_BAUM_OHNE_EINWIRKUNG) {
        Z().ohneGewaehlt = true;
        Zeige_Ohne_Einwirkung_Seite();
        return;
    }
    if (!item || !item->object) {
        Zeige_Startseite();
        return;
    }
    // The image number is the only record of the object's type, so each cast relies on the kind
    // that was passed to fuegeEin together with that object.
    switch (item->imageClosed) {
    case EINW_BAUM_EINWIRKUNG:
        Zeige_Einwirkungsseite(static_cast<EINW_EINWIRKUNG*>(item->object));
        break;
    case EINW_BAUM_LASTFALL:
    case EINW_BAUM_OHNE_LASTFALL:
    case EINW_BAUM_EXTERN:
        Zeige_Lastfallseite(static_cast<EINW_LASTFALL*>(item->object));
        break;
    case EINW_BAUM_IMPERFEKTION:
        Zeige_Imperfektionsseite(static_cast<EINW_IMPERFEKTION*>(item->object));
        break;
    case EINW_BAUM_ORDNER:
        Zeige_Ordnerseite(static_cast<EINW_ORDNER*>(item->object));
        break;
    default:
        Zeige_Startseite();
    }
}

// Is the element the item of an action, folder, load case or imperfection?
bool gehoertZuObjekt(const void* element) {
    // Objects that are not in the tree hold a null element, so a null argument would wrongly match
    // one of them. Otherwise the pointer is only compared, never followed. The root and the
    // collecting nodes belong to no object and give false.
    if (!element) return false;
    const Laststruktur& s = Get_Laststruktur();
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next)
        if (e->Baumelement == element) return true;
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next)
        if (o->Baumelement == element) return true;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next)
        if (l->Baumelement == element) return true;
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next)
        if (i->Baumelement == element) return true;
    return false;
}

}  // namespace

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwbaum", resetBaum)

TREEVIEW* Einw_Baum() { return Z().baum; }
TREEVIEW_ELEMENT* Einw_Baumwurzel() { return Z().wurzel; }
TREEVIEW_ELEMENT* Einw_Baum_Imperfektionsknoten() { return Z().imperfektionen; }
TREEVIEW_ELEMENT* Einw_Baum_Ohneknoten() { return Z().ohne; }
bool Einw_Ohne_Einwirkung_Gewaehlt() { return Z().ohneGewaehlt; }
void Einw_Set_Ohne_Einwirkung_Gewaehlt(bool gewaehlt) { Z().ohneGewaehlt = gewaehlt; }

// Null for a kind outside 0 to 9. The symbol is painted on demand, so this also works before the
// tree window exists. The result points into the module's state and is not the caller's to free.
const TREEVIEW_IMAGE* Einw_Baumsymbol(int art) {
    if (art < 0 || art >= kArten) return nullptr;
    macheSymbole();
    return &Z().koepfe[static_cast<std::size_t>(art)];
}
const TREEVIEW_IMAGE* Symbol_Einwirkung() { return Einw_Baumsymbol(EINW_BAUM_EINWIRKUNG); }
// Gives the symbol of an external load case, not that of the tree's root.
const TREEVIEW_IMAGE* Symbol_Baum() { return Einw_Baumsymbol(EINW_BAUM_EXTERN); }

void Init_Baumansicht(int left, int top, int right, int bottom) {
    Zustand& z = Z();
    macheSymbole();
    TREEVIEW_SETTINGS& s = z.einstellungen;
    s.x1 = left, s.y1 = top, s.x2 = right, s.y2 = bottom;
    s.posX = (left + right) / 2;
    s.posY = (top + bottom) / 2;
    s.eventFct = Baum_Ereignis;
    setTreeViewImages(&s, kArten, z.zustaende, kArten, z.koepfe.data());
    // From here on a newly created tree gets these settings, so a rebuild keeps the window's
    // place.
    z.konfiguriert = true;
    TREEVIEW_COLOURS c{};
    // The current colours are read first, so that only the two backgrounds change. Both get the
    // same index, which keeps the texts from standing out as boxes.
    getTreeViewColours(&c);
    c.background = c.textBackground = Nearest_Color_Index(255, 251, 240);
    setTreeViewColours(&c);
    activateTreeView(z.baum, &s);
    setTreeViewActivity(z.baum, 1);
}

void Baumansicht_Verschieben(int left, int top) {
    Zustand& z = Z();
    TREEVIEW_SETTINGS& s = z.einstellungen;
    // Width and height must be taken before the corner is overwritten. A window from x 10 to 210
    // moved to 50 ends at 250, with posX at 150.
    const int w = s.x2 - s.x1, h = s.y2 - s.y1;
    s.x1 = left, s.y1 = top, s.x2 = left + w, s.y2 = top + h;
    s.posX = (s.x1 + s.x2) / 2;
    s.posY = (s.y1 + s.y2) / 2;
    redrawTreeViewEx(z.baum, &s);
}

// Fills the tree from the lists and finds the current object again by its id. A non-zero renew
// deletes the old tree first. With 0 an existing tree is filled further, so it must have been
// emptied by Loese_Baumelemente, or its entries would appear twice.
void Baue_Laststrukturbaum(int renew) {
    Zustand& z = Z();
    Laststruktur& s = Get_Laststruktur();
    const int keptE = s.AktEinwirkungsId, keptL = s.AktLastfallId, keptI = s.AktImperfektionsId;
    // The ids are set again only when their object turns up in the lists, so a deleted object does
    // not stay current.
    s.AktEinwirkungsId = s.AktLastfallId = s.AktImperfektionsId = -1;
    if (renew && z.baum) {
        deleteTreeView(z.baum);
        z.baum = nullptr;
        z.wurzel = nullptr;
        vergissElemente();
    }
    if (!z.baum && !BaumMitWurzel(&z.baum, &z.wurzel, "Gesamte Belastung", EINW_BAUM_WURZEL,
                                  z.konfiguriert ? &z.einstellungen : nullptr, "EINWTREEROOT"))
        return;
    Auswahl a;
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        auto* element = fuegeEin(z.wurzel, eintragstext(e->Nummer, e->Bezeichnung), e->Baumzustand | 0x8000, e,
                                 EINW_BAUM_EINWIRKUNG);
        e->Baumelement = element;
        // A failed insertion gives up the whole tree instead of leaving half of it. The null
        // pointers let the next call start afresh.
        if (!element) {
            std::printf("Can't create EINWTREEROOT\n");
            deleteTreeView(z.baum);
            z.baum = nullptr;
            z.wurzel = nullptr;
            vergissElemente();
            return;
        }
        if (e->Id == keptE) {
            a.element = element;
            s.AktEinwirkungsId = keptE;
        }
        // Only top folders start here; baumOrdner reaches the nested ones through their parent.
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next)
            if (o->Einwirkung == e && !o->Oberordner) baumOrdner(element, o, 0);
        // This loop has to follow the folders: load cases inside a folder already got their
        // element there, and the selection test below needs it. Only those without a folder are
        // inserted here.
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->Einwirkung != e) continue;
            if (!l->Ordner)
                l->Baumelement = fuegeEin(element, eintragstext(l->Nummer, l->Bezeichnung), 0x8010, l, lastfallArt(l));
            // A match replaces the action chosen above: with action 4 and its load case 7 current,
            // the load case is the element shown.
            if (l->Id == keptL && l->Baumelement) {
                a.element = static_cast<TREEVIEW_ELEMENT*>(l->Baumelement);
                s.AktEinwirkungsId = e->Id;
                s.AktLastfallId = keptL;
            }
        }
    }
    for (EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
        if (!z.imperfektionen)
            z.imperfektionen = fuegeEin(z.wurzel, "Imperfektionen", 0x8002, nullptr, EINW_BAUM_IMPERFEKTIONEN);
        if (!z.imperfektionen) break;
        i->Baumelement =
            fuegeEin(z.imperfektionen, eintragstext(i->Nummer, i->Bezeichnung), 0x8010, i, EINW_BAUM_IMPERFEKTION);
        if (i->Id == keptI && i->Baumelement) {
            a.element = static_cast<TREEVIEW_ELEMENT*>(i->Baumelement);
            s.AktEinwirkungsId = -1;
            s.AktImperfektionsId = keptI;
        }
    }
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (l->Einwirkung) continue;
        if (!z.ohne) z.ohne = fuegeEin(z.wurzel, "Lastfälle ohne Nachweis", 0x8002, nullptr, EINW_BAUM_OHNE_EINWIRKUNG);
        if (!z.ohne) break;
        l->Baumelement = fuegeEin(z.ohne, eintragstext(l->Nummer, l->Bezeichnung), 0x8010, l, EINW_BAUM_OHNE_LASTFALL);
        if (l->Id == keptL && l->Baumelement) {
            a.element = static_cast<TREEVIEW_ELEMENT*>(l->Baumelement);
            s.AktLastfallId = keptL;
        }
    }
    macheSymbole();
    // The settings take pointers to the painted headers, so macheSymbole has to run first.
    setTreeViewImages(&z.einstellungen, kArten, z.zustaende, kArten, z.koepfe.data());
    if (a.element) showTreeViewElement(z.baum, a.element, 1);
}

// Empties the tree but keeps the tree and its root, ready for Baue_Laststrukturbaum(0). With
// redraw 0 the old picture stays until the caller paints.
void Loese_Baumelemente(int redraw) {
    Zustand& z = Z();
    Laststruktur& s = Get_Laststruktur();
    clearTreeViewSelection(z.baum);
    // An action's element takes its folders and load cases with it.
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        // Load cases without an action hang below their own node, so removing the actions would
        // not reach them.
        if (!l->Einwirkung) removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(l->Baumelement));
    }
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next)
        removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(e->Baumelement));
    for (EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next)
        removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(i->Baumelement));
    // The collecting nodes go after their entries; the other way round, the entries' stored
    // elements would already be gone when they are removed.
    removeTreeViewElement(z.baum, z.imperfektionen);
    removeTreeViewElement(z.baum, z.ohne);
    // Elements of objects that hung below removed ones (or below nothing) are gone as well.
    TREEVIEW_ELEMENT* const wurzel = z.wurzel;
    vergissElemente();
    z.wurzel = wurzel;
    if (redraw) redrawTreeView(z.baum);
}

int Baum_Ereignis(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra) {
    // Cleared before the event is handled, because zeigeSeite sets it again when the node of the
    // load cases without an action is chosen.
    Z().ohneGewaehlt = false;
    // An action or folder keeps whether it was open when it is toggled (its state before the toggle).
    return BaumEreignis(tree, item, event, extra, zeigeSeite, [](const TREEVIEW_ITEM* eintrag) {
        // An open entry is about to close and stores 0, a closed one stores 2. The next build puts
        // this value into the flags of the new element, so the entry comes back as the user left
        // it.
        const int zustand = (eintrag->flags & TREEVIEW_FLAG_OPEN) ? 0 : 2;
        // The kind is checked before the cast. The collecting nodes have no object to store a
        // state in and come back with their fixed flags after a rebuild.
        if (eintrag->imageClosed == EINW_BAUM_EINWIRKUNG)
            static_cast<EINW_EINWIRKUNG*>(eintrag->object)->Baumzustand = zustand;
        else if (eintrag->imageClosed == EINW_BAUM_ORDNER)
            static_cast<EINW_ORDNER*>(eintrag->object)->Baumzustand = zustand;
    });
}

// Shows the page of the tree's present selection. Without an item for it, zeigeSeite falls back to
// the start page.
void Baum_Auswahl_Zeigen(TREEVIEW* tree) {
    Z().ohneGewaehlt = false;
    TREEVIEW_ELEMENT* element = getTreeViewSelection(tree);
    const TREEVIEW_ITEM* eintrag = getTreeViewItem(tree, element);
    if (element) showTreeViewElement(tree, element, 1);
    zeigeSeite(eintrag);
}

void Baum_Element_Zeigen(void* element) {
    TREEVIEW* baum = Z().baum;
    auto* e = static_cast<TREEVIEW_ELEMENT*>(element);
    const TREEVIEW_ITEM* eintrag = getTreeViewItem(baum, e);
    // An element without an item changes nothing: the page shown and ohneGewaehlt stay as they
    // are.
    if (!eintrag) return;
    Z().ohneGewaehlt = false;
    showTreeViewElement(baum, e, 1);
    zeigeSeite(eintrag);
}

// Passes the deletion, the ownership test and the display as functions, so that the shared key
// handling needs no knowledge of the load-structure lists.
int Baum_Taste() { return BaumTaste(Z().baum, Loesche_Aktuelles_Objekt, gehoertZuObjekt, Baum_Element_Zeigen); }
