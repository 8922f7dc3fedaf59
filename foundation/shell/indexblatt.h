// The index sheet: the main loop of the foundation and the called mode, with its two picture bars
// in the top edge, the dispatch of their entry codes and the finish dialog.
#pragma once

#include <string>
#include <vector>

#include "dialog/ihovermenu.h"

// Entry codes of the bars.
enum IndexCode {
    kIndexBerechnungsoptionen = 1,
    kIndexFundamentplatte = 2,
    kIndexKoecherOderStuetzenfuss = 3,
    kIndexStandsicherheit = 4,
    kIndexLastimport = 5,
    kIndexEinwirkungen = 6,
    kIndexLastbilder = 7,
    kIndexBerechnen = 8,
    kIndexNachweise = 9,
    kIndexDrucken = 10,
    kIndexHilfe = 11,
    kIndexAbbrechen = 12,
    kIndexBestaetigen = 13,
    kIndexEnde = 14,
    kIndexBewehrungswahl = 15,
    kIndexSichern = 19,
    kIndexBerechnenUndEnde = 20,
};

// What the entry states depend on.
struct IndexLage {
    int modus = 0;                 // 0 foundation, 1 called
    int stuetzenanschluss = 0;     // PARAM.Stuetzenanschluss: 0 monolithic, 1 pocket, 2 base plate
    int fundamenttyp = 0;          // PARAM.Fundamenttyp: 0 single, 1 strip footing
    int innereTragfaehigkeit = 0;  // PLATTE.InnereTragfaehigkeit
    int standsicherheit = 0;       // BODEN.Standsicherheit
    int lastfaelle = 0;            // number of load cases
    int ungesichert = 0;           // the unsaved-changes flag
};

// One entry of a bar as the sheet shows it.
struct IndexEintrag {
    int code = 0;
    std::string label;
    int iconX = 0;   // column of its icons in "Mainbuts.bmp"
    int width = 35;  // 44 for the calculate entry
    int state = 1;   // 1 selectable, -1 inactive
};

// The entries of the left (bar 0) and right (bar 1) bar in their order, with the states and the
// label and icon of entry 3 for the situation given.
std::vector<IndexEintrag> IndexEintraege(const IndexLage& lage, int bar);

// The bar as a hover menu (before placement: rectangle from (0, 0)); the items point into labels,
// which must outlive the menu.
struct IndexLeiste {
    HoverMenu menu;
    std::vector<HoverMenu_Item> items;
    std::vector<std::string> labels;
};
void IndexLeisteFuellen(IndexLeiste* leiste, const IndexLage& lage, int bar);

// The main loop: 1 leave with saving, 0 leave without saving.
int EditIndexPropertySheet();
// The finish dialog: 1 finish and save, 0 finish without saving, -1 go on editing.
int BearbeitungBeenden();

// The unsaved-changes flag of the index sheet (0 at the start of a run).
int& IndexUngesichert();
void ResetIndexSheet();

// Code 5: the load import sheet and, when it imported, the transferred column loads, the
// design-value load cases of every transferred group and the transferred material factors
// (values 3 to 10 of the file, each only when above 0).
void LastimportAusfuehren();
