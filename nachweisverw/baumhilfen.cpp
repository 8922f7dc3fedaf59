// The pieces both editors' trees are built from: images, palettes, items, events and keys.
#include "nachweisverw/baumhilfen.h"

#include <algorithm>
#include <cstdio>

#include "platform/brovwin.h"

// Paints small palette images in memory and builds and serves tree views on top of the platform's
// tree functions. Shapes are layered fills, where a later one covers an earlier one. BaumMitWurzel
// makes a tree, BaumEinfuegen adds its items, and BaumEreignis and BaumTaste then pass events and
// keys back to the editor through the function pointers they are given.
void Baumbild::fill(int x1, int y1, int x2, int y2, int c) {
    for (int y = std::max(y1, 0); y <= std::min(y2, kHoehe - 1); ++y)
        for (int x = std::max(x1, 0); x <= std::min(x2, kBreite - 1); ++x)
            px[static_cast<std::size_t>(y * kBreite + x)] = static_cast<unsigned char>(c);
}

void Baumbild::frame(int x1, int y1, int x2, int y2, int c) {
    fill(x1, y1, x2, y1, c);
    fill(x1, y2, x2, y2, c);
    fill(x1, y1, x1, y2, c);
    fill(x2, y1, x2, y2, c);
}

void Baumbild::blatt(int links, int weiss, int schwarz, int schatten) {
    // The shadow goes first and the sheet covers most of it: with links = 5 it fills x 6 to 17 and
    // y 2 to 18, of which only column 17 and row 18 stay visible.
    fill(links + 1, 2, 17, 18, schatten);
    fill(links, 1, 16, 17, weiss);
    frame(links, 1, 16, 17, schwarz);
}

TREEVIEW_IMAGE Baumbild::kopf(const int* farben) const {
    // The result points at px and farben, so both must outlive its use.
    return TREEVIEW_IMAGE{kBreite, kHoehe, 8, kBreite, px.data(), farben};
}

void BaumPalette(const std::vector<BaumRgb>& tabelle, std::span<int> farben) {
    std::fill(farben.begin(), farben.end(), -1);
    for (std::size_t i = 0; i < tabelle.size() && i < farben.size(); ++i) {
        const BaumRgb& c = tabelle[i];
        farben[i] = c.r < 0 ? -1 : Nearest_Color_Index(c.r, c.g, c.b);
    }
}

std::string BaumEintragstext(int nummer, const std::string& name) {
    const std::size_t a = name.find_first_not_of(' ');
    // A blank name is caught first, since substr throws for a start of npos. "  LK 1  " gives a =
    // 2 and last character 5, so 4 characters are kept.
    const std::string kern =
        a == std::string::npos ? std::string() : name.substr(a, name.find_last_not_of(' ') - a + 1);
    return std::to_string(nummer) + ": " + kern;
}

TREEVIEW_ELEMENT* BaumEinfuegen(TREEVIEW* baum, TREEVIEW_ELEMENT* eltern, const std::string& text, int flags,
                                void* objekt, int art) {
    const TREEVIEW_ITEM eintrag{text.c_str(), flags, objekt, art, art, objekt};
    return addTreeViewItem(baum, eltern, &eintrag);
}

bool BaumMitWurzel(TREEVIEW** baum, TREEVIEW_ELEMENT** wurzel, const char* text, int art,
                   const TREEVIEW_SETTINGS* einstellungen, const char* name) {
    *baum = newTreeView();
    *wurzel = *baum ? BaumEinfuegen(*baum, nullptr, text, 0x8002, nullptr, art) : nullptr;
    if (!*baum || !*wurzel) {
        std::printf("Can't create %s\n", name);
        if (*baum) deleteTreeView(*baum);
        *baum = nullptr;
        *wurzel = nullptr;
        return false;
    }
    if (einstellungen) {
        activateTreeView(*baum, einstellungen);
        setTreeViewActivity(*baum, 1);
    }
    return true;
}

int BaumEreignis(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra, void (*zeigeSeite)(const TREEVIEW_ITEM*),
                 void (*umgeschaltet)(const TREEVIEW_ITEM*)) {
    // A null item takes this way out too, so the code below can rely on an item.
    if (!(event & (TREEVIEW_EVENT_SELECT | TREEVIEW_EVENT_TOGGLE)) || !item)
        return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
    setTreeViewSelection(tree, item);
    const TREEVIEW_ITEM* eintrag = getTreeViewItem(tree, item);
    zeigeSeite(eintrag);
    // A mere selection is finished here; only a toggle goes on to the default handling.
    if (!(event & TREEVIEW_EVENT_TOGGLE)) return 0;
    if (eintrag && eintrag->object) umgeschaltet(eintrag);
    return Default_TreeView_Check_Event_Fct(tree, item, event, extra);
}

int BaumTaste(TREEVIEW* baum, void (*loeschen)(), bool (*gehoertZuObjekt)(const void*), void (*zeige)(void*)) {
    if (hitkey() < 0) return 0;
    const int taste = getkey();
    if (taste == 339) {
        loeschen();
        return 0;
    }
    // 328 is cursor up, 336 cursor down; both count as used even when nothing is selected.
    if (taste != 328 && taste != 336) return taste;
    int position = -1;
    if (!getTreeViewSelection(baum, &position) || position < 0) return 0;
    TREEVIEW_ELEMENT* neu = getTreeViewElementAtPosition(baum, position + (taste == 328 ? -1 : 1));
    // gehoertZuObjekt also decides on the result for position -1, which cursor up asks for from
    // the first item.
    if (gehoertZuObjekt(neu)) zeige(neu);
    return 0;
}
