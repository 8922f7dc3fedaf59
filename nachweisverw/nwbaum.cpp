// Tree view of the check editor: the root "Nachweise", one item per check and below it its rules and
// collectives, built again after every change, and the palettes of the small images.
#include "nachweisverw/nwbaum.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "nachweisverw/baumhilfen.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwdialog.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Keeps the editor's tree in step with the linked records. NW_BaueNachweisbaum walks the checks
// and their children, inserts an item per record and stores the item in the record's Baumelement.
// An event goes the other way: the item carries its record and its kind, and zeigeSeite picks the
// page from these. Tree handle, settings, palettes and images sit in one shared state behind B().
// A rebuild with neu = 0 expects that NW_LeereNachweisbaum has emptied the tree before, as it
// inserts below the existing root.
constexpr int kBildBreite = Baumbild::kBreite;
constexpr int kBildHoehe = Baumbild::kHoehe;

// RGB of a colour set's entries; -1 in r is the transparent entry.
const std::vector<BaumRgb> kSaetze[8] = {
    {{0, 0, 0}, {128, 128, 128}, {128, 224, 128}, {-1, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 192}, {-1, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {192, 192, 192}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 255}},
    {{0, 0, 0}, {128, 128, 0}, {128, 128, 128}, {255, 0, 0}, {-1, 0, 0}, {255, 255, 0}, {255, 255, 255}},
    {{0, 0, 0}, {255, 255, 0}},
    {{192, 192, 192}},
    {{0, 0, 0}, {0, 0, 255}, {255, 255, 255}},
    {{255, 0, 0}, {255, 255, 255}},
};

// The guards konfiguriert, gefuellt and bilderGemacht make the parts fill on first use. A fresh
// Baumzustand clears them, so palettes and images are made again afterwards.
struct Baumzustand {
    TREEVIEW* baum = nullptr;
    TREEVIEW_ELEMENT* wurzel = nullptr;
    TREEVIEW_SETTINGS einstellungen;
    bool konfiguriert = false;
    // Eight colour sets with room for eight entries each. The index is the set number minus 1, so
    // set 4 lies in farben[3].
    std::array<std::array<int, 8>, 8> farben{};
    std::array<bool, 8> gefuellt{};
    std::array<Baumbild, 4> bilder{};  // the four images, in the colour sets 1 to 4
    std::array<TREEVIEW_IMAGE, 4> bildKoepfe{};
    bool bilderGemacht = false;
    // Four entries in a row for each kind, all with that kind's image number: entries 8 to 11 hold
    // 2, the load collective. An item's image therefore depends on its kind alone.
    int zustaende[16] = {0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3};
};

// The state is made at the first call, so it does not depend on the order in which static objects
// of other modules are set up.
Baumzustand& B() {
    static Baumzustand b;
    return b;
}

void resetBaum() { B() = Baumzustand{}; }

// satz must be 1 to 8, since it is used as an index without a check. NW_Farbsatz tests the range
// before the call; the other callers pass fixed numbers or k + 1 up to 4.
void fuelleSatz(int satz) {
    Baumzustand& b = B();
    const std::size_t i = static_cast<std::size_t>(satz - 1);
    if (b.gefuellt[i]) return;
    BaumPalette(kSaetze[i], b.farben[i]);
    b.gefuellt[i] = true;
}

// Draws the images once, in palette indices and not in colours. The numbers passed as last
// argument are positions in the image's own set, so changing the order of entries in kSaetze
// repaints the images.
void macheBilder() {
    Baumzustand& b = B();
    if (b.bilderGemacht) return;
    // Check: a sheet with a green tick (set 1: black, grey, light green, transparent, white).
    Baumbild& n = b.bilder[0];
    // The whole area first gets the transparent entry, which is index 3 in set 1 but index 4 in
    // sets 2 to 4. What is drawn later covers it, so this fill has to come first.
    n.fill(0, 0, kBildBreite - 1, kBildHoehe - 1, 3);
    n.blatt(3, 4, 0, 1);
    // The tick is made of overlapping 2 by 2 squares: four going down to the right from (6, 9),
    // then nine going up to the right, the last one at (18, 4) to (19, 5).
    for (int k = 0; k < 4; ++k) n.fill(6 + k, 9 + k, 7 + k, 10 + k, 2);
    for (int k = 0; k < 9; ++k) n.fill(10 + k, 12 - k, 11 + k, 13 - k, 2);
    // Extremisation rule: a sheet with blue bars of different length (set 2).
    Baumbild& e = b.bilder[1];
    e.fill(0, 0, kBildBreite - 1, kBildHoehe - 1, 4);
    e.blatt(3, 5, 0, 2);
    const int laengen[3] = {8, 5, 10};
    for (int k = 0; k < 3; ++k) {
        // Bars start at x = 5 and end at 13, 10 and 15. Each is two rows high, with a light grey
        // line in the row below it: rows 4 and 5 for the first bar, row 6 for its line.
        e.fill(5, 4 + 4 * k, 5 + laengen[k], 5 + 4 * k, 3);
        e.fill(5, 6 + 4 * k, 14, 6 + 4 * k, 1);
    }
    // Load collective: a sheet with a table whose first column is red (set 3).
    Baumbild& l = b.bilder[2];
    l.fill(0, 0, kBildBreite - 1, kBildHoehe - 1, 4);
    l.blatt(3, 5, 0, 2);
    for (int k = 0; k < 4; ++k) {
        l.fill(5, 4 + 3 * k, 7, 5 + 3 * k, 3);
        l.fill(9, 4 + 3 * k, 14, 5 + 3 * k, 2);
    }
    // The column line at x = 8 fills the gap that the loop leaves between the red cells (5 to 7)
    // and the grey ones (9 to 14).
    l.fill(8, 3, 8, 15, 1);
    // Generation rule: a yellow folder with a red arrow (set 4).
    Baumbild& g = b.bilder[3];
    g.fill(0, 0, kBildBreite - 1, kBildHoehe - 1, 4);
    g.fill(2, 5, 8, 6, 5);
    g.frame(2, 4, 8, 6, 1);
    // The shadow is drawn before the folder's body, which lies one pixel further up and left. What
    // stays visible is column 18 and row 16, and the black base line drawn later covers row 16.
    g.fill(3, 7, 18, 16, 2);
    g.fill(2, 6, 17, 15, 5);
    g.frame(2, 6, 17, 15, 1);
    g.fill(6, 10, 13, 11, 3);
    // The arrow head narrows by one pixel above and below per column: rows 7 to 14 at x = 13, rows
    // 10 and 11 at x = 16.
    for (int k = 0; k < 4; ++k) g.fill(13 + k, 7 + k, 13 + k, 14 - k, 3);
    g.fill(1, 16, 18, 16, 0);
    for (int k = 0; k < 4; ++k) {
        // Image k uses colour set k + 1. The palette is filled before kopf gets its address, so
        // the header is made from finished colours.
        fuelleSatz(k + 1);
        const auto u = static_cast<std::size_t>(k);
        b.bildKoepfe[u] = b.bilder[u].kopf(b.farben[u].data());
    }
    b.bilderGemacht = true;
}

// Position of the view: the frame's centre, or with bit 0 of the configuration the old position
// clamped into the frame.
void setzePosition(TREEVIEW_SETTINGS& s) {
    // The centre is rounded down for the usual positive coordinates: a frame from 20 to 260 gives
    // 140.
    const int cx = (s.x1 + s.x2) / 2, cy = (s.y1 + s.y2) / 2;
    if (s.flags & 1) {
        // std::clamp needs x1 <= x2 and y1 <= y2, so the frame must be given with its corners in
        // order.
        s.posX = std::clamp(s.posX, s.x1, s.x2);
        s.posY = std::clamp(s.posY, s.y1, s.y2);
    } else {
        s.posX = cx;
        s.posY = cy;
    }
}

// "%d: %s" with the name trimmed of leading and trailing blanks.
std::string eintragstext(int nummer, const std::string& name) { return BaumEintragstext(nummer, name); }

// art is the kind number and also the image number of the new item. It must fit the type behind
// objekt, because zeigeSeite casts the object by this number.
TREEVIEW_ELEMENT* fuegeEin(TREEVIEW_ELEMENT* eltern, const std::string& text, int flags, void* objekt, int art) {
    return BaumEinfuegen(B().baum, eltern, text, flags, objekt, art);
}

void zeigeSeite(const TREEVIEW_ITEM* item) {
    // An item without a record, or no item at all, leads to the start page.
    if (!item || !item->object) {
        NW_Startseite();
        return;
    }
    // imageClosed serves as the type tag of the untyped object pointer. A new kind needs a case
    // here as well as its own image.
    switch (item->imageClosed) {
    case NW_BAUM_NACHWEIS:
        NW_SeiteNachweis(static_cast<NW_NACHWEIS*>(item->object));
        break;
    case NW_BAUM_EXTREMIERUNG:
        NW_SeiteExtremierung(static_cast<NW_EXTREMIERUNG*>(item->object));
        break;
    case NW_BAUM_LASTKOLLEKTIV:
        NW_SeiteLastkollektiv(static_cast<NW_LASTKOLLEKTIV*>(item->object));
        break;
    case NW_BAUM_LKGENERIERUNG:
        NW_SeiteLkGenerierungsvorschrift(static_cast<NW_LKGENERIERUNG*>(item->object));
        break;
    default:
        NW_Startseite();
    }
}

// Is the element the item of one of the records?  Searched among all checks and their children.
bool gehoertZuDatensatz(const void* element) {
    // Records without an item hold a null Baumelement, so a null argument would match the first of
    // them.
    if (!element) return false;
    // Only addresses are compared and the element itself is not read, so the question can also be
    // asked for an item that has gone from the tree.
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        if (n->Baumelement == element) return true;
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next)
            if (e->Baumelement == element) return true;
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next)
            if (k->Baumelement == element) return true;
        for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next)
            if (g->Baumelement == element) return true;
    }
    return false;
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwbaum", resetBaum)

TREEVIEW* NW_Nachweisbaum() { return B().baum; }
TREEVIEW_ELEMENT* NW_Nachweisbaumwurzel() { return B().wurzel; }

// The pointer leads into the shared state and stays usable by the caller without freeing. A number
// outside 1 to 8 gives null.
const int* NW_Farbsatz(int satz) {
    if (satz < 1 || satz > 8) return nullptr;
    fuelleSatz(satz);
    return B().farben[static_cast<std::size_t>(satz - 1)].data();
}

void NW_FarbenBaum1() { fuelleSatz(1); }
void NW_FarbenBaum2() { fuelleSatz(2); }
void NW_FarbenBaum3() { fuelleSatz(3); }
void NW_FarbenBaum4() { fuelleSatz(4); }
// The list palettes follow the tree palettes in the same table, so list set 1 is colour set 5 and
// list set 4 is colour set 8.
void NW_FarbenListe1() { fuelleSatz(5); }
void NW_FarbenListe2() { fuelleSatz(6); }
void NW_FarbenListe3() { fuelleSatz(7); }
void NW_FarbenListe4() { fuelleSatz(8); }

// The header returned belongs to the shared state. The first request draws all four images,
// whichever kind is asked for.
const TREEVIEW_IMAGE* NW_Baumbild(int art) {
    if (art < 0 || art > 3) return nullptr;
    macheBilder();
    return &B().bildKoepfe[static_cast<std::size_t>(art)];
}

// Works on the tree that NW_BaueNachweisbaum has created and does not create one itself. The frame
// has to be stored before setzePosition, which computes from it.
void NW_InitNachweisbaum(int left, int top, int right, int bottom) {
    Baumzustand& b = B();
    macheBilder();
    TREEVIEW_SETTINGS& s = b.einstellungen;
    s.x1 = left, s.y1 = top, s.x2 = right, s.y2 = bottom;
    s.eventFct = NW_BaumCallback;
    setTreeViewImages(&s, 4, b.zustaende, 4, b.bildKoepfe.data());
    setzePosition(s);
    // From now on NW_BaueNachweisbaum hands these settings to a tree it creates anew, so a full
    // rebuild keeps frame and event function.
    b.konfiguriert = true;
    TREEVIEW_COLOURS c{};
    // The current colours are read first, so that those not set here keep their values.
    getTreeViewColours(&c);
    c.background = c.textBackground = Nearest_Color_Index(255, 251, 240);
    c.scrollBar = -4;
    setTreeViewColours(&c);
    activateTreeView(b.baum, &s);
    setTreeViewActivity(b.baum, 1);
}

// Size and scroll offset must be taken from the old frame before it is overwritten. Example: frame
// 20 to 260 with posX 150 has centre 140 and dx = -10; moved to left = 120 the centre is 240 and
// posX becomes 250, shifted by the same 100.
void NW_VerschiebeNachweisbaum(int left, int top) {
    Baumzustand& b = B();
    TREEVIEW_SETTINGS& s = b.einstellungen;
    const int w = s.x2 - s.x1, h = s.y2 - s.y1;
    const int dy = (s.y1 + s.y2) / 2 - s.posY, dx = (s.x1 + s.x2) / 2 - s.posX;
    s.x1 = left, s.y1 = top, s.x2 = left + w, s.y2 = top + h;
    // The view keeps its scroll offset relative to the moved frame.
    s.posX = (s.x1 + s.x2) / 2 - dx;
    s.posY = (s.y1 + s.y2) / 2 - dy;
    redrawTreeViewEx(b.baum, &s);
}

// With neu set the tree is deleted and created again; with 0 the existing tree and its root are
// used. A tree that does not exist yet is created in both cases.
void NW_BaueNachweisbaum(int neu) {
    Baumzustand& b = B();
    NW_EditorAktuell& ed = NW_Editor();
    const int merkN = ed.MerkNachweis, merkE = ed.MerkExtremierung, merkL = ed.MerkLastkollektiv,
              merkG = ed.MerkLkGenerierung;
    // The remembered numbers are cleared first and written back only when their node turns up
    // again, so a number whose node was deleted or filtered out ends as -1.
    ed.MerkNachweis = ed.MerkExtremierung = ed.MerkLastkollektiv = ed.MerkLkGenerierung = -1;
    if (neu && b.baum) {
        deleteTreeView(b.baum);
        b.baum = nullptr;
        b.wurzel = nullptr;
        // The items went with the tree, so the records must drop their pointers. The checks that
        // the filter skips below would otherwise keep pointers to deleted items.
        for (NW_NACHWEIS* n = ed.ErsterNachweis; n; n = n->next) {
            n->Baumelement = nullptr;
            for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) e->Baumelement = nullptr;
            for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) k->Baumelement = nullptr;
            for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) g->Baumelement = nullptr;
        }
    }
    if (!b.baum &&
        !BaumMitWurzel(&b.baum, &b.wurzel, "Nachweise", 0, b.konfiguriert ? &b.einstellungen : nullptr, "NCHWTREEROOT"))
        return;
    TREEVIEW_ELEMENT* zeigen = nullptr;
    for (NW_NACHWEIS* n = ed.ErsterNachweis; n; n = n->next) {
        // A check without a type is offered to the filter as id 0. Skipping it here also skips its
        // children, and their Baumelement is left untouched.
        if (ed.Typfilter && !ed.Typfilter(n->Typ ? n->Typ->Id : 0)) continue;
        // Baumstatus brings the open state into the flags: 2 gives 0x8002, 0 gives 0x8000 and the
        // check comes back closed.
        auto* element =
            fuegeEin(b.wurzel, eintragstext(n->Nummer, n->Name), n->Baumstatus | 0x8000, n, NW_BAUM_NACHWEIS);
        if (!element) {
            std::printf("Can't create NCHWTREEROOT\n");
            return;
        }
        n->Baumelement = element;
        // Child numbers count within their check only, so a remembered child is accepted only
        // below the remembered check. Collective 1 of another check does not match.
        const bool gemerkt = n->Nummer == merkN;
        if (gemerkt) {
            ed.MerkNachweis = merkN;
            zeigen = element;
        }
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            e->Baumelement = fuegeEin(element, eintragstext(e->Nummer, e->Name), 0x8010, e, NW_BAUM_EXTREMIERUNG);
            if (gemerkt && e->Baumelement && e->Nummer == merkE) {
                ed.MerkExtremierung = merkE;
                // A remembered child replaces its check as the item to show. If several kinds are
                // remembered, the last match in the order rules, collectives, generation rules
                // wins.
                zeigen = static_cast<TREEVIEW_ELEMENT*>(e->Baumelement);
            }
        }
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) {
            k->Baumelement = fuegeEin(element, eintragstext(k->Nummer, k->Name), 0x8010, k, NW_BAUM_LASTKOLLEKTIV);
            if (gemerkt && k->Baumelement && k->Nummer == merkL) {
                ed.MerkLastkollektiv = merkL;
                zeigen = static_cast<TREEVIEW_ELEMENT*>(k->Baumelement);
            }
        }
        for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) {
            g->Baumelement = fuegeEin(element, eintragstext(g->Nummer, g->Name), 0x8010, g, NW_BAUM_LKGENERIERUNG);
            if (gemerkt && g->Baumelement && g->Nummer == merkG) {
                ed.MerkLkGenerierung = merkG;
                zeigen = static_cast<TREEVIEW_ELEMENT*>(g->Baumelement);
            }
        }
    }
    macheBilder();
    setTreeViewImages(&b.einstellungen, 4, b.zustaende, 4, b.bildKoepfe.data());
    // Comes last, when the tree is complete. Without a remembered node that was found, no item is
    // selected here.
    if (zeigen) showTreeViewElement(b.baum, zeigen, 1);
}

// Leaves the root in place, so that NW_BaueNachweisbaum(0) can insert below it.
int NW_LeereNachweisbaum(int redraw) {
    Baumzustand& b = B();
    // The selection goes first, while the item it refers to still exists.
    clearTreeViewSelection(b.baum);
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        // A check without an item was left out by the type filter and has no child items to remove
        // either.
        if (!n->Baumelement) continue;
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            removeTreeViewElement(b.baum, static_cast<TREEVIEW_ELEMENT*>(e->Baumelement));
            e->Baumelement = nullptr;
        }
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) {
            removeTreeViewElement(b.baum, static_cast<TREEVIEW_ELEMENT*>(k->Baumelement));
            k->Baumelement = nullptr;
        }
        // The check's item takes its generation rules with it.
        for (NW_LKGENERIERUNG* g = n->ErsteLkGenerierung; g; g = g->next) g->Baumelement = nullptr;
        removeTreeViewElement(b.baum, static_cast<TREEVIEW_ELEMENT*>(n->Baumelement));
        n->Baumelement = nullptr;
    }
    if (redraw) redrawTreeView(b.baum);
    return 0;
}

int NW_BaumCallback(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra) {
    // A check keeps whether it was open when it is toggled (its state before the toggle).
    return BaumEreignis(tree, item, event, extra, zeigeSeite, [](const TREEVIEW_ITEM* eintrag) {
        if (eintrag->imageClosed == NW_BAUM_NACHWEIS)
            static_cast<NW_NACHWEIS*>(eintrag->object)->Baumstatus = (eintrag->flags & TREEVIEW_FLAG_OPEN) ? 0 : 2;
    });
}

void NW_ZeigeBaumelement(void* element) {
    TREEVIEW* baum = B().baum;
    auto* e = static_cast<TREEVIEW_ELEMENT*>(element);
    // The item's record is looked up before the selection changes. Without one, both the selection
    // and the page stay as they are.
    const TREEVIEW_ITEM* eintrag = getTreeViewItem(baum, e);
    if (!eintrag) return;
    showTreeViewElement(baum, e, 1);
    zeigeSeite(eintrag);
}

// The shared key handler gets this editor's parts as functions: deleting, the test whether an item
// belongs to a record, and showing an item with its page.
int NW_BaumTasten() { return BaumTaste(B().baum, NW_Loeschen, gehoertZuDatensatz, NW_ZeigeBaumelement); }
