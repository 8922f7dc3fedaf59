#include "laststruktur/einwbaum.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "laststruktur/einwobjekt.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr int kBreite = 22;
constexpr int kHoehe = 19;
constexpr int kArten = 10;

struct Rgb {
    int r, g, b;  // r -1: transparent
};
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

struct Bild {
    std::array<unsigned char, kBreite * kHoehe> px{};
    void fill(int x1, int y1, int x2, int y2, int c) {
        for (int y = std::max(y1, 0); y <= std::min(y2, kHoehe - 1); ++y)
            for (int x = std::max(x1, 0); x <= std::min(x2, kBreite - 1); ++x)
                px[static_cast<std::size_t>(y * kBreite + x)] = static_cast<unsigned char>(c);
    }
    void frame(int x1, int y1, int x2, int y2, int c) {
        fill(x1, y1, x2, y1, c);
        fill(x1, y2, x2, y2, c);
        fill(x1, y1, x1, y2, c);
        fill(x2, y1, x2, y2, c);
    }
    // A folder in three shades with a black outline.
    void ordner(int schwarz, int dunkel, int mittel, int hell) {
        fill(2, 4, 8, 6, dunkel);
        frame(2, 3, 8, 6, schwarz);
        fill(2, 6, 18, 16, mittel);
        fill(3, 7, 17, 9, hell);
        frame(2, 6, 18, 16, schwarz);
    }
    // A sheet of paper with a shadow.
    void blatt(int weiss, int schwarz, int schatten) {
        fill(6, 2, 17, 18, schatten);
        fill(5, 1, 16, 17, weiss);
        frame(5, 1, 16, 17, schwarz);
    }
};

struct Zustand {
    TREEVIEW* baum = nullptr;
    TREEVIEW_ELEMENT* wurzel = nullptr;
    TREEVIEW_ELEMENT* imperfektionen = nullptr;
    TREEVIEW_ELEMENT* ohne = nullptr;
    bool ohneGewaehlt = false;
    TREEVIEW_SETTINGS einstellungen;
    bool konfiguriert = false;
    bool tabellen = false;
    std::array<std::array<int, 16>, kArten> farben{};
    std::array<Bild, kArten> bilder{};
    std::array<TREEVIEW_IMAGE, kArten> koepfe{};
    int zustaende[kArten * 4] = {};
};

Zustand& Z() {
    static Zustand z;
    return z;
}

void resetBaum() { Z() = Zustand{}; }

int index(const std::vector<Rgb>& t, Rgb c) {
    for (std::size_t i = 0; i < t.size(); ++i)
        if (t[i].r == c.r && t[i].g == c.g && t[i].b == c.b) return static_cast<int>(i);
    return 0;
}

void macheSymbole() {
    Zustand& z = Z();
    if (z.tabellen) return;
    for (int k = 0; k < kArten; ++k) {
        const auto u = static_cast<std::size_t>(k);
        z.farben[u].fill(-1);
        for (std::size_t i = 0; i < kTabellen[u].size(); ++i) {
            const Rgb& c = kTabellen[u][i];
            z.farben[u][i] = c.r < 0 ? -1 : Nearest_Color_Index(c.r, c.g, c.b);
        }
        Bild& b = z.bilder[u];
        const std::vector<Rgb>& t = kTabellen[u];
        b.fill(0, 0, kBreite - 1, kHoehe - 1, index(t, T));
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
            b.blatt(ws, sw, schatten);
            const int strich = k == EINW_BAUM_EXTERN ? index(t, {0, 128, 0}) : index(t, Bl);
            for (int i = 0; i < 3; ++i) b.fill(8, 5 + 4 * i, 13, 6 + 4 * i, strich);
            if (k == EINW_BAUM_OHNE_LASTFALL)
                for (int i = 0; i < 8; ++i) b.fill(9 + i, 10 + i / 2, 10 + i, 10 + i / 2, index(t, {255, 0, 0}));
            if (k == EINW_BAUM_EXTERN) b.fill(6, 14, 10, 16, index(t, {160, 192, 128}));
            break;
        }
        case EINW_BAUM_IMPERFEKTION:
            b.blatt(ws, sw, index(t, Gr));
            for (int i = 0; i < 9; ++i) b.fill(7 + i, 14 - i, 8 + i, 14 - i, sw);
            break;
        case EINW_BAUM_WURZEL:
            b.ordner(sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 10, 12, 13, ws);
            break;
        case EINW_BAUM_ORDNER:
            b.ordner(sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 10, 13, 11, index(t, Bl));
            b.fill(8, 13, 13, 14, index(t, Bl));
            break;
        case 6:
            b.ordner(sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(7, 10, 14, 14, index(t, {255, 251, 240}));
            b.frame(7, 10, 14, 14, index(t, {128, 128, 128}));
            break;
        case EINW_BAUM_IMPERFEKTIONEN:
            b.ordner(sw, index(t, H1), index(t, H2), index(t, H3));
            for (int i = 0; i < 6; ++i) b.fill(7 + i, 14 - i, 8 + i, 14 - i, sw);
            b.fill(19, 8, 19, 17, index(t, Gr));
            break;
        case EINW_BAUM_OHNE_EINWIRKUNG:
            b.ordner(sw, index(t, H1), index(t, H2), index(t, H3));
            b.fill(8, 9, 13, 14, index(t, {255, 255, 0}));
            b.frame(8, 9, 13, 14, sw);
            b.fill(19, 8, 19, 17, index(t, Gr));
            break;
        default:
            break;
        }
        z.koepfe[u] = TREEVIEW_IMAGE{kBreite, kHoehe, 8, kBreite, b.px.data(), z.farben[u].data()};
        for (int s = 0; s < 4; ++s) z.zustaende[k * 4 + s] = k;
    }
    z.tabellen = true;
}

TREEVIEW_ELEMENT* fuegeEin(TREEVIEW_ELEMENT* eltern, const std::string& text, int flags, void* objekt, int art) {
    const TREEVIEW_ITEM eintrag{text.c_str(), flags, objekt, art, art, objekt};
    return addTreeViewItem(Z().baum, eltern, &eintrag);
}

std::string eintragstext(int nummer, const std::string& name) {
    return std::to_string(nummer) + ": " + Einw_Trim(name);
}

int lastfallArt(const EINW_LASTFALL* l) { return l->Extern ? EINW_BAUM_EXTERN : EINW_BAUM_LASTFALL; }

struct Auswahl {
    TREEVIEW_ELEMENT* element = nullptr;
    int einw = -1, lf = -1, imp = -1;
};

void baumOrdner(TREEVIEW_ELEMENT* eltern, EINW_ORDNER* o, int tiefe) {
    Laststruktur& s = Get_Laststruktur();
    if (tiefe > s.Ordner.Anzahl) return;  // a parent chain that runs into a circle
    o->Baumelement = fuegeEin(eltern, Einw_Trim(o->Bezeichnung), o->Baumzustand | 0x8000, o, EINW_BAUM_ORDNER);
    auto* element = static_cast<TREEVIEW_ELEMENT*>(o->Baumelement);
    if (!element) return;
    for (EINW_ORDNER* u = s.Ordner.head; u; u = u->next)
        if (u->Oberordner == o && u != o) baumOrdner(element, u, tiefe + 1);
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (l->Ordner != o) continue;
        l->Baumelement = fuegeEin(element, eintragstext(l->Nummer, l->Bezeichnung), 0x8010, l, lastfallArt(l));
    }
}

void vergissElemente() {
    Laststruktur& s = Get_Laststruktur();
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) e->Baumelement = nullptr;
    for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next) o->Baumelement = nullptr;
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) l->Baumelement = nullptr;
    for (EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) i->Baumelement = nullptr;
    Z().imperfektionen = Z().ohne = nullptr;
}

void zeigeSeite(const TREEVIEW_ITEM* item) {
    if (item && item->imageClosed == EINW_BAUM_OHNE_EINWIRKUNG) {
        Z().ohneGewaehlt = true;
        Zeige_Ohne_Einwirkung_Seite();
        return;
    }
    if (!item || !item->object) {
        Zeige_Startseite();
        return;
    }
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

TALP_MODULE_RESET(Checks, "laststruktur/einwbaum", resetBaum)

TREEVIEW* Einw_Baum() { return Z().baum; }
TREEVIEW_ELEMENT* Einw_Baumwurzel() { return Z().wurzel; }
TREEVIEW_ELEMENT* Einw_Baum_Imperfektionsknoten() { return Z().imperfektionen; }
TREEVIEW_ELEMENT* Einw_Baum_Ohneknoten() { return Z().ohne; }
bool Einw_Ohne_Einwirkung_Gewaehlt() { return Z().ohneGewaehlt; }
void Einw_Set_Ohne_Einwirkung_Gewaehlt(bool gewaehlt) { Z().ohneGewaehlt = gewaehlt; }

const TREEVIEW_IMAGE* Einw_Baumsymbol(int art) {
    if (art < 0 || art >= kArten) return nullptr;
    macheSymbole();
    return &Z().koepfe[static_cast<std::size_t>(art)];
}
const TREEVIEW_IMAGE* Symbol_Einwirkung() { return Einw_Baumsymbol(EINW_BAUM_EINWIRKUNG); }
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
    z.konfiguriert = true;
    TREEVIEW_COLOURS c{};
    getTreeViewColours(&c);
    c.background = c.textBackground = Nearest_Color_Index(255, 251, 240);
    setTreeViewColours(&c);
    activateTreeView(z.baum, &s);
    setTreeViewActivity(z.baum, 1);
}

void Baumansicht_Verschieben(int left, int top) {
    Zustand& z = Z();
    TREEVIEW_SETTINGS& s = z.einstellungen;
    const int w = s.x2 - s.x1, h = s.y2 - s.y1;
    s.x1 = left, s.y1 = top, s.x2 = left + w, s.y2 = top + h;
    s.posX = (s.x1 + s.x2) / 2;
    s.posY = (s.y1 + s.y2) / 2;
    redrawTreeViewEx(z.baum, &s);
}

void Baue_Laststrukturbaum(int renew) {
    Zustand& z = Z();
    Laststruktur& s = Get_Laststruktur();
    const int keptE = s.AktEinwirkungsId, keptL = s.AktLastfallId, keptI = s.AktImperfektionsId;
    s.AktEinwirkungsId = s.AktLastfallId = s.AktImperfektionsId = -1;
    if (renew && z.baum) {
        deleteTreeView(z.baum);
        z.baum = nullptr;
        z.wurzel = nullptr;
        vergissElemente();
    }
    if (!z.baum) {
        z.baum = newTreeView();
        if (z.baum) z.wurzel = fuegeEin(nullptr, "Gesamte Belastung", 0x8002, nullptr, EINW_BAUM_WURZEL);
        if (!z.baum || !z.wurzel) {
            std::printf("Can't create EINWTREEROOT\n");
            if (z.baum) deleteTreeView(z.baum);
            z.baum = nullptr;
            z.wurzel = nullptr;
            return;
        }
        if (z.konfiguriert) {
            activateTreeView(z.baum, &z.einstellungen);
            setTreeViewActivity(z.baum, 1);
        }
    }
    Auswahl a;
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        auto* element = fuegeEin(z.wurzel, eintragstext(e->Nummer, e->Bezeichnung), e->Baumzustand | 0x8000, e,
                                 EINW_BAUM_EINWIRKUNG);
        e->Baumelement = element;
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
        for (EINW_ORDNER* o = s.Ordner.head; o; o = o->next)
            if (o->Einwirkung == e && !o->Oberordner) baumOrdner(element, o, 0);
        for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
            if (l->Einwirkung != e) continue;
            if (!l->Ordner)
                l->Baumelement = fuegeEin(element, eintragstext(l->Nummer, l->Bezeichnung), 0x8010, l, lastfallArt(l));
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
    setTreeViewImages(&z.einstellungen, kArten, z.zustaende, kArten, z.koepfe.data());
    if (a.element) showTreeViewElement(z.baum, a.element, 1);
}

void Loese_Baumelemente(int redraw) {
    Zustand& z = Z();
    Laststruktur& s = Get_Laststruktur();
    clearTreeViewSelection(z.baum);
    // An action's element takes its folders and load cases with it.
    for (EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        if (!l->Einwirkung) removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(l->Baumelement));
    }
    for (EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next)
        removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(e->Baumelement));
    for (EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next)
        removeTreeViewElement(z.baum, static_cast<TREEVIEW_ELEMENT*>(i->Baumelement));
    removeTreeViewElement(z.baum, z.imperfektionen);
    removeTreeViewElement(z.baum, z.ohne);
    // Elements of objects that hung below removed ones (or below nothing) are gone as well.
    TREEVIEW_ELEMENT* const wurzel = z.wurzel;
    vergissElemente();
    z.wurzel = wurzel;
    if (redraw) redrawTreeView(z.baum);
}

int Baum_Ereignis(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra) {
    Z().ohneGewaehlt = false;
    if (!(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) || !item)
        return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    setTreeViewSelection(tree, item);
    const TREEVIEW_ITEM* eintrag = getTreeViewItem(tree, item);
    const int flags = eintrag ? eintrag->flags : 0;
    const int art = eintrag ? eintrag->imageClosed : -1;
    void* objekt = eintrag ? eintrag->object : nullptr;
    zeigeSeite(eintrag);
    if (objekt && (event & TREEVIEW_EVENT_TOGGLE) && (art == EINW_BAUM_EINWIRKUNG || art == EINW_BAUM_ORDNER)) {
        const int zustand = (flags & TREEVIEW_FLAG_OPEN) ? 0 : 2;
        if (art == EINW_BAUM_EINWIRKUNG)
            static_cast<EINW_EINWIRKUNG*>(objekt)->Baumzustand = zustand;
        else
            static_cast<EINW_ORDNER*>(objekt)->Baumzustand = zustand;
    }
    if (event & TREEVIEW_EVENT_TOGGLE) return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    return 0;
}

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
    if (!eintrag) return;
    Z().ohneGewaehlt = false;
    showTreeViewElement(baum, e, 1);
    zeigeSeite(eintrag);
}

int Baum_Taste() {
    if (hitkey() < 0) return 0;
    const int taste = getkey();
    if (taste == 339) {
        Loesche_Aktuelles_Objekt();
        return 0;
    }
    if (taste != 328 && taste != 336) return taste;
    TREEVIEW* baum = Z().baum;
    int position = -1;
    if (!getTreeViewSelection(baum, &position) || position < 0) return 0;
    TREEVIEW_ELEMENT* neu = getTreeViewElementAtPosition(baum, position + (taste == 328 ? -1 : 1));
    if (gehoertZuObjekt(neu)) Baum_Element_Zeigen(neu);
    return 0;
}
