// What the tree views of the two editors (checks and load structure) share: their small images
// with the palettes they are drawn in, the making of the tree with its root, items "number: name",
// the handling of selections and toggles, the keys while a tree has the input.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "platform/treeview.h"

// An image of a tree item: 22 x 19 pixels, one byte per pixel (an index into its palette).
struct Baumbild {
    static constexpr int kBreite = 22;
    static constexpr int kHoehe = 19;
    std::array<unsigned char, kBreite * kHoehe> px{};

    // The rectangle from (x1, y1) to (x2, y2), corners included, clipped to the image.
    void fill(int x1, int y1, int x2, int y2, int c);
    // Its outline.
    void frame(int x1, int y1, int x2, int y2, int c);
    // A sheet of paper from x = links to 16 and y = 1 to 17, its shadow one pixel right and below.
    void blatt(int links, int weiss, int schwarz, int schatten);
    // The image as the tree takes it, drawn in `farben`.
    TREEVIEW_IMAGE kopf(const int* farben) const;
};

// A colour of a palette table; r = -1 is the transparent entry.
struct BaumRgb {
    int r, g, b;
};

// The screen colours of a table's entries (-1 the transparent one) from the first place of
// `farben` on; the places after the table's end are -1.
void BaumPalette(const std::vector<BaumRgb>& tabelle, std::span<int> farben);

// The text of an item: "number: name", the name without blanks at either end.
std::string BaumEintragstext(int nummer, const std::string& name);

// Adds an item below `eltern` (the root with null) whose object is `objekt` and whose kind `art`
// stands for its open and closed image.
TREEVIEW_ELEMENT* BaumEinfuegen(TREEVIEW* baum, TREEVIEW_ELEMENT* eltern, const std::string& text, int flags,
                                void* objekt, int art);

// A new tree view with its root item (open, with its image), activated with `einstellungen` when
// they are given.  False when either cannot be made: the line "Can't create NAME" goes to the
// standard output and nothing is left.
bool BaumMitWurzel(TREEVIEW** baum, TREEVIEW_ELEMENT** wurzel, const char* text, int art,
                   const TREEVIEW_SETTINGS* einstellungen, const char* name);

// The tree's event function as both editors have it: an event that neither selects nor toggles
// an item goes to the default handling; otherwise the item is selected and its page shown
// (`zeigeSeite`), a toggled item with an object is handed to `umgeschaltet` (to keep whether it
// is open) and then to the default handling.  The result is that of the default handling (0).
int BaumEreignis(TREEVIEW* tree, TREEVIEW_ELEMENT* item, int event, int extra, void (*zeigeSeite)(const TREEVIEW_ITEM*),
                 void (*umgeschaltet)(const TREEVIEW_ITEM*));

// Keys while the tree has the input: Delete calls `loeschen`; cursor up and down move to the item
// above or below when it is the item of an object (`gehoertZuObjekt`) and show it (`zeige`); any
// other key is returned, 0 when none is waiting or the key was used.
int BaumTaste(TREEVIEW* baum, void (*loeschen)(), bool (*gehoertZuObjekt)(const void*), void (*zeige)(void*));
