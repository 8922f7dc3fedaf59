// The index sheet and the finish dialog.
#include "foundation/shell/indexblatt.h"

#include <cstdio>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "dialog/imsgbuffer.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/blaetter/bewehrungsblatt.h"
#include "foundation/blaetter/einstellungsblatt.h"
#include "foundation/blaetter/koecherblatt.h"
#include "foundation/blaetter/lastuebernahmeblatt.h"
#include "foundation/blaetter/plattenblatt.h"
#include "foundation/blaetter/standsicherheitsblatt.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/nachweisset.h"
#include "foundation/shell/fehlerblatt.h"
#include "foundation/shell/hauptprogramm.h"
#include "foundation/shell/shell.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "stuetzenfuss/fussblatt.h"

namespace {

// Runs the index sheet: it works out which picture entries the two bars offer, draws them, waits
// for a choice and opens the sheet, calculation or dialog behind it. Each pass of the main loop
// takes a fresh snapshot of the project data and rebuilds both bars from it, so a change made in
// one sheet shows in the entry states of the next pass. The shared state is one unsaved-changes
// flag, set when an edit is accepted and cleared after a successful save here. Building the
// entries depends on the snapshot alone, so it can be checked without a screen.
struct IndexState {
    int ungesichert = 0;
};
IndexState& st() {
    static IndexState s;
    return s;
}

constexpr const char* kBild = "Mainbuts.bmp";
constexpr int kAbstand = 41;  // items follow each other every 41 pixels

// Entry 3 in the foundation mode: the column base or the pocket.
bool stuetzenfussEintrag(const IndexLage& l) { return l.fundamenttyp == 0 && l.stuetzenanschluss == 2; }

// The pocket needs all three: the pocket connection, the inner capacity switched on and no strip
// footing. With connection 1 and inner capacity 1, footing type 0 gives 1 and type 1 gives -1.
int koecherZustand(const IndexLage& l) {
    return l.stuetzenanschluss == 1 && l.innereTragfaehigkeit && l.fundamenttyp != 1 ? 1 : -1;
}

int mitLastfall(const IndexLage& l) { return l.lastfaelle > 0 ? 1 : -1; }

// The situation of the data set now.
IndexLage aktuelleLage() {
    IndexLage l;
    const TALP_DATEN& d = Talp();
    l.modus = Shell().modus;
    l.stuetzenanschluss = d.Param.Stuetzenanschluss;
    l.fundamenttyp = d.Param.Fundamenttyp;
    l.innereTragfaehigkeit = d.Platte.InnereTragfaehigkeit;
    l.standsicherheit = d.Boden.Standsicherheit;
    l.lastfaelle = AnzahlLastfaelle();
    l.ungesichert = st().ungesichert;
    return l;
}

// Save from the index sheet: the input file and the history line.  The unsaved-changes flag is
// cleared only when the file was written: after "Schreibfehler !!!" the changes are still not in
// the file, and the entry stays selectable for another try (as the column base's own save does).
void sichern() {
    if (InputDateiSchreiben() != 0) {
        EingabeSchreibfehlerMelden();
        return;
    }
    // The history line follows the written file, so a failed write leaves no line about a save
    // that did not happen.
    AppendHistory(SicherungsHistorie());
    st().ungesichert = 0;
}

// The foundation picture of the plate sheet, without dimensions (a circular column as such).
void fundamentBild(int x, int y) { DrawPlatteSkizze(x, y, 0, Talp().Stuetze.Querschnitt); }

// Code 6: the load-structure editor, with the design-value load cases moved out meanwhile.
void einwirkungenBearbeiten() {
    // Taken out before the editor opens and put back at the end whether or not the editor reports
    // a change; an early return between the two would leave the data set without them.
    BemessungslastfaelleAuslagern();
    Destroy_TALPA_Nachweise();
    if (EditEinwirkungenLastfaelle()) {
        LastbildWertePruefen();
        // Marks the calculation as outdated, separately from the unsaved flag: saving clears only
        // the latter.
        TalpProgramm().Veraltet = 1;
        st().ungesichert = 1;
    }
    BemessungslastfaelleEinfuegen();
}

}  // namespace

void LastimportAusfuehren() {
    TALP_DATEN& d = Talp();
    LASTUEB_DATEN daten;
    LASTUEB_WERTE werte;
    // The sheet gets the address of the load case pointer, so read d.Lastfaelle again afterwards
    // instead of keeping a copy. When it returns 0, neither the takeover nor the flag follows.
    if (!EditLastuebernahmePropertySheet(&d.Lastfaelle, &daten, &werte, &d.Param.BemessungslastenDirekt)) return;
    LastimportUebernehmen(daten, werte);
    st().ungesichert = 1;
}

int& IndexUngesichert() { return st().ungesichert; }
void ResetIndexSheet() { st() = IndexState{}; }

// The order of the add calls is the order on the screen, because IndexLeisteFuellen places each
// entry by its index. Inserting one shifts all that follow it in that bar.
std::vector<IndexEintrag> IndexEintraege(const IndexLage& l, int bar) {
    std::vector<IndexEintrag> e;
    // x is the column of the icon inside the bitmap, not the place on the bar: "Ende" takes its
    // icon from column 370 but stands fourth, at 3 * 41 = 123.
    auto add = [&](int code, const char* label, int x, int state, int width = 35) {
        e.push_back(IndexEintrag{code, label, x, width, state});
    };
    // The called mode has no save, calculate or end entry; the user leaves it by cancelling or
    // confirming.
    if (l.modus == 1) {
        if (bar == 0) {
            add(kIndexBerechnungsoptionen, "Berechnungsoptionen", 1, 1);
            add(kIndexFundamentplatte, "Fundamentplatte", 37, 1);
            add(kIndexKoecherOderStuetzenfuss, "Köcher", 73, koecherZustand(l));
            add(kIndexStandsicherheit, "Standsicherheit", 109, l.standsicherheit ? 1 : -1);
            add(kIndexLastbilder, "Lastbilder", 217, mitLastfall(l));
        } else {
            add(kIndexAbbrechen, "abbrechen", 442, 1);
            add(kIndexHilfe, "Hilfe", 478, 1);
            add(kIndexBestaetigen, "bestaetigen", 514, 1);
        }
        return e;
    }
    if (bar == 0) {
        add(kIndexBerechnungsoptionen, "Berechnungsoptionen", 1, 1);
        add(kIndexFundamentplatte, "Fundamentplatte", 37, 1);
        // A base plate is selectable whatever the footing type, but its own label and icon need a
        // single footing. Connection 2 with footing type 1 therefore gives a selectable entry
        // labelled "Köcher" with icon 73.
        const int state3 = l.stuetzenanschluss == 2 ? 1 : l.stuetzenanschluss == 1 ? koecherZustand(l) : -1;
        if (stuetzenfussEintrag(l))
            add(kIndexKoecherOderStuetzenfuss, "Stützenfuß", 622, state3);
        else
            add(kIndexKoecherOderStuetzenfuss, "Köcher", 73, state3);
        add(kIndexStandsicherheit, "Standsicherheit", 109, l.standsicherheit ? 1 : -1);
        add(kIndexEinwirkungen, "Einwirkungen und\n Lastfälle bearbeiten", 181, 1);
        add(kIndexLastbilder, "Lastbilder", 217, mitLastfall(l));
        // The wider entry is the last of its bar: it starts at 6 * 41 = 246 and covers 44 pixels,
        // more than the spacing of 41, so an entry placed behind it would overlap.
        add(kIndexBerechnen, "Berechnung durchführen\nErgebnisse einsehen", 253, mitLastfall(l), 44);
    } else {
        add(kIndexDrucken, "Ergebnisse drucken", 298, mitLastfall(l));
        add(kIndexHilfe, "Hilfe", 334, 1);
        add(kIndexSichern, "Datenzustand sichern", 586, l.ungesichert ? 1 : -1);
        add(kIndexEnde, "Ende", 370, 1);
    }
    return e;
}

void IndexLeisteFuellen(IndexLeiste* leiste, const IndexLage& lage, int bar) {
    const std::vector<IndexEintrag> e = IndexEintraege(lage, bar);
    leiste->labels.clear();
    // All labels are stored before any item takes a pointer to one. Adding a label later could
    // move the strings and leave the help pointers dangling.
    for (const IndexEintrag& x : e) leiste->labels.push_back(x.label);
    leiste->items.assign(e.size(), HoverMenu_Item{});
    for (std::size_t i = 0; i < e.size(); ++i) {
        HoverMenu_Item& it = leiste->items[i];
        it.width = e[i].width;
        it.height = 36;
        const int ys[4] = {1, 38, 75, 1};  // normal, hovered, inactive, chosen (the normal one)
        for (int k = 0; k < 4; ++k) {
            it.sx[k] = e[i].iconX;
            it.sy[k] = ys[k];
        }
        it.x = static_cast<int>(i) * kAbstand;
        it.y = 0;
        it.available = e[i].state;
        it.code = e[i].code;
        it.help = leiste->labels[i].c_str();
    }
    HoverMenu& m = leiste->menu;
    m.count = static_cast<int>(e.size());
    m.picture = kBild;
    // The menu points into the vectors of this same bar, so a copied IndexLeiste would still refer
    // to the original's items. Refilling the bar renews the pointers.
    m.items = leiste->items.data();
    m.x0 = 0;
    m.y0 = 0;
    const bool links = bar == 0;
    if (lage.modus == 1) {
        // The rectangle must hold the last item: three entries on the right end at 2 * 41 + 35 =
        // 117 within 120, four end at 158 within 160.
        m.x1 = links ? 450 : 120;
    } else {
        m.x1 = links ? 450 : 160;
    }
    m.y1 = 36;
}

int EditIndexPropertySheet() {
    const TalpShell& p = Shell();
    const int modus = p.modus;
    pxBgc(MENUE_CI);
    pxCls();
    Define_Prop_Sheet(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1, 0, 0, nullptr, 20, -2);

    // Placement of the bars: the left one 5 pixels right and down, the right one at the right edge.
    const int rechtsX = modus == 1 ? NPIXEL_X - 126 : NPIXEL_X - 166;
    // With a screen 1024 wide the right bar starts at 858 in the foundation mode and at 898 in the
    // called mode; both end at 1018.
    auto platzieren = [&](IndexLeiste* l, int bar) {
        IndexLeisteFuellen(l, aktuelleLage(), bar);
        const int dx = bar == 0 ? 5 : rechtsX;
        l->menu.x0 += dx;
        l->menu.x1 += dx;
        l->menu.y0 += 5;
        l->menu.y1 += 5;
    };
    IndexLeiste leiste[2];
    int flaeche[2] = {0, 0};
    int basis[2][4];
    for (int bar = 0; bar < 2; ++bar) {
        platzieren(&leiste[bar], bar);
        const HoverMenu& m = leiste[bar].menu;
        // The placed rectangle is kept as the base for the loop, since every refill sets the menu
        // back to the origin.
        basis[bar][0] = m.x0;
        basis[bar][1] = m.y0;
        basis[bar][2] = m.x1;
        basis[bar][3] = m.y1;
        // A click in a bar ends Edit_Prop_Sheet with 101 or 102, which the loop then turns into an
        // entry code.
        flaeche[bar] = Add_Escape_Area_to_PS(m.x0, m.y0, m.x1, m.y1, bar == 0 ? 101 : 102);
        Set_Escape_Area_to_MouseMoveEvent(flaeche[bar], 1);
        HoverMenu_Draw(&m);
    }
    Draw_Funny_Area_to_PS(4, 5, 45, NPIXEL_X - 6, NPIXEL_Y - 6, 1);
    msStCu(35, 25);
    Activate_Prop_Sheet();

    if (p.verloreneLastbilder >= 0 && MsgBuffer_Count(p.verloreneLastbilder) > 0) {
        MsgBuffer_Show(p.verloreneLastbilder, 0);
        MsgBuffer_Close(p.verloreneLastbilder);
        // Set to -1 once shown, so the notice about lost load pictures does not come again when
        // the sheet is next opened.
        Shell().verloreneLastbilder = -1;
    }

    for (;;) {
        pxFgc(Nearest_RGB_Color(255, 240, 202));
        pxRect(7, 47, NPIXEL_X - 8, NPIXEL_Y - 8);
        fundamentBild(144, 73);

        int dx = 0, dy = 0;
        Inquire_Prop_Sheet_Displacement(&dx, &dy);
        for (int bar = 0; bar < 2; ++bar) {
            IndexLeisteFuellen(&leiste[bar], aktuelleLage(), bar);
            HoverMenu& m = leiste[bar].menu;
            // The displacement is added to the stored base, not to the last position, so a moved
            // sheet does not drift further with each pass.
            m.x0 = basis[bar][0] + dx;
            m.y0 = basis[bar][1] + dy;
            m.x1 = basis[bar][2] + dx;
            m.y1 = basis[bar][3] + dy;
            HoverMenu_Draw(&m);
            Change_Activity_PS(flaeche[bar], 1);
        }

        // The CALC submode draws the sheet once, calculates and leaves with 1 without waiting for
        // input.
        if (modus == 1 && p.untermodus == kUntermodusCalc) {
            TalpBerechnen(0);
            Undefine_Prop_Sheet();
            return 1;
        }

        int code = Edit_Prop_Sheet();
        if (code == 101)
            code = HoverMenu_Run(&leiste[0].menu);
        else if (code == 102)
            code = HoverMenu_Run(&leiste[1].menu);

        TALP_DATEN& d = Talp();
        switch (code) {
        case kIndexBerechnungsoptionen:
            if (EditAllgParamPropertySheet()) st().ungesichert = 1;
            break;
        case kIndexFundamentplatte:
            if (EditPlattePropertySheet()) st().ungesichert = 1;
            break;
        case kIndexKoecherOderStuetzenfuss:
            // The connection is read from the data again, not from the label: a strip footing with
            // a base plate shows "Köcher" yet opens the column base sheet. A monolithic column
            // opens nothing.
            if (d.Param.Stuetzenanschluss == 1) {
                if (EditKoecherPropertySheet()) st().ungesichert = 1;
            } else if (d.Param.Stuetzenanschluss == 2) {
                if (EditStuetzenfussPropertySheet(0)) {
                    TalpProgramm().Veraltet = 1;
                    st().ungesichert = 1;
                }
            }
            break;
        case kIndexStandsicherheit:
            if (EditStandsicherheitPropertySheet()) st().ungesichert = 1;
            break;
        case kIndexLastimport:
            LastimportAusfuehren();
            break;
        case kIndexEinwirkungen:
            einwirkungenBearbeiten();
            break;
        case kIndexLastbilder:
            if (EditLastPropertySheet2()) st().ungesichert = 1;
            break;
        case kIndexBerechnen:
            TalpBerechnen(1);
            break;
        case kIndexNachweise:
            if (EditNachweisVerwaltung()) st().ungesichert = 1;
            break;
        case kIndexDrucken:
            TalpBerechnen(2);
            break;
        case kIndexHilfe:
            Helpview("Index");
            break;
        case kIndexAbbrechen:
            Undefine_Prop_Sheet();
            return 0;
        case kIndexBestaetigen:
            Undefine_Prop_Sheet();
            return 1;
        case kIndexEnde: {
            const int r = BearbeitungBeenden();
            // This break leaves only the switch, so -1 returns to editing with the sheet still
            // defined. Otherwise the answer is passed on as the result; nothing is saved here and
            // the flag stays as it is.
            if (r == -1) break;
            Undefine_Prop_Sheet();
            return r;
        }
        case kIndexBewehrungswahl:
            if (EditBewehrungswahlPropertySheet()) st().ungesichert = 1;
            break;
        case kIndexSichern:
            sichern();
            break;
        case kIndexBerechnenUndEnde:
            TalpBerechnen(0);
            Undefine_Prop_Sheet();
            return 1;
        default:
            break;  // 0, 16 to 18, above 20: the next pass redraws
        }
    }
}

// Controls are placed relative to the sheet's corner, hence the subtraction of x0 and y0, while
// the texts drawn after activation use screen coordinates. Moving the dialog means keeping both in
// step.
int BearbeitungBeenden() {
    const int cx = NPIXEL_X / 2, cy = NPIXEL_Y / 2;
    const int x0 = cx - 115, y0 = cy - 57;
    Define_Prop_Sheet(x0, y0, cx + 114, cy + 57, 1, 1, "BEARBEITUNG BEENDEN", 4, 1);
    // Saving is preselected. The button holds the address of this local, so it must live until the
    // sheet is undefined.
    int speichern = 1;
    Add_Logical_Button_to_PS(cx + 53 - x0, cy - y0, &speichern, SYMBOLIC_YES_RASTER);
    Add_Help_to_PS(cx - 11 - x0, cy + 30 - y0, "FINISH_BTN_000");
    Add_Single_Button_to_PS(cx + 70 - x0, cy + 29 - y0, 1, SYMBOLIC_OK_RASTER);
    Add_Single_Button_to_PS(cx - 94 - x0, cy + 29 - y0, 3, SYMBOLIC_BREAK_RASTER);
    msStCu(cx + 78, cy + 37);
    Activate_Prop_Sheet();
    pxFgc(BLACK_CI);
    pxText(cx - 82, cy - 7, "Bearbeitungszustand");
    pxText(cx - 25, cy + 9, "speichern");
    int code = 0;
    do {
        code = Edit_Prop_Sheet();
    } while (code != 1 && code != 3);
    Undefine_Prop_Sheet();
    // Cancel gives -1 whatever the save button shows; with OK the button decides between 1 and 0.
    return code == 1 ? (speichern ? 1 : 0) : -1;
}

// Registers the reset so that the flag of one run does not carry over into the next within the
// same process.
TALP_MODULE_RESET(FoundationShell, "foundation/shell/indexblatt", ResetIndexSheet)
