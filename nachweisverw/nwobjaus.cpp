// Object selection lists of the check scopes: nine lists of numbered objects, and the dialog
// "Auswahl der %s" in which the objects of one kind are chosen for a check.
#include "nachweisverw/nwobjaus.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "dialog/ibusy.h"
#include "dialog/ienv.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

// Keeps the selectable objects of each kind in a numbered list and lets the user tick them in a
// modal dialog. A list is first created with a capacity, then filled, and can afterwards be
// queried, used to clean up a stored selection, or opened in the dialog. Drawing and mouse
// handling work on the list named by aktuell, because the scroll callback receives no list index.
// As in the element list, entries are toggled while they are drawn.
constexpr int kZeilen = 20;

struct ObjZustand {
    std::vector<NW_ObjAuswahl> listen[NW_OBJ_LISTEN];
    // Tells a list that was created but is empty from one that was never created; both have a
    // count of 0.
    bool angelegt[NW_OBJ_LISTEN] = {};
    std::size_t kapazitaet[NW_OBJ_LISTEN] = {};
    int aktuell = 0;
    int scrollX = 0;
    int spaltenbreite = 0;
    int spalten = 0;
    bool farben = false;
    int hintergrund = 0, grau = 0, gewaehlt = 0;
    // False until the dialog is first opened; from then on mx and my keep its centre from one
    // opening to the next.
    bool mitte = false;
    int mx = 0, my = 0;
    int view[4] = {};  // screen rectangle of the dialog's list
};

ObjZustand& O() {
    static ObjZustand z;
    return z;
}

void resetObj() { O() = ObjZustand{}; }

bool gueltig(int index) { return index >= 0 && index < NW_OBJ_LISTEN; }

// Strips spaces only, no tabs. Null and all-blank names give an empty string; "  ab " has a = 2
// and its last character at 3, which gives "ab".
std::string getrimmt(const char* s) {
    const std::string t = s ? s : "";
    const std::size_t a = t.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : t.substr(a, t.find_last_not_of(' ') - a + 1);
}

// Screen position of entry i of the current list in a view whose content starts at (x0, y0).
void position(int i, int x0, int y0, int* x, int* y) {
    *x = x0 + 30 + (i / kZeilen) * O().spaltenbreite;
    *y = y0 + 16 + (i % kZeilen) * 16;
}

void farben() {
    ObjZustand& z = O();
    if (z.farben) return;
    z.hintergrund = Nearest_Color_Index(255, 251, 240);
    z.grau = Nearest_Color_Index(144, 144, 144);
    z.gewaehlt = Nearest_Color_Index(160, 224, 128);
    NW_FarbenBaum1();
    NW_FarbenBaum2();
    NW_FarbenBaum3();
    NW_FarbenBaum4();
    z.farben = true;
}

// Runs fct with drawing clipped to the rectangle filled with the list background.
template <class F>
void geklippt(int left, int top, int right, int bottom, F fct) {
    farben();
    NW_GeklipptZeichnen(left, top, right, bottom, O().hintergrund, fct);
}

// A press in the list: dragging more than 8 pixels draws a frame, else the press point toggles
// the entry under it.
void mausauswahl() {
    ObjZustand& z = O();
    // Uses the rectangle and offset noted by the last scroll callback, so the list must have been
    // drawn before.
    const NW_Listenauswahl a = NW_Mausauswahl(z.view[0], z.view[1], z.view[2], z.view[3]);
    geklippt(z.view[0], z.view[1], z.view[2], z.view[3],
             [&] { NW_ObjAuswahlZeichnen(z.view[0] - z.scrollX, z.view[1], a.x1, a.y1, a.x2, a.y2); });
}

// Returns the numbers in list order, whatever order they were ticked or passed in.
std::vector<int> gewaehlte(int index) {
    std::vector<int> a;
    for (const NW_ObjAuswahl& e : O().listen[index])
        if (e.Ausgewaehlt) a.push_back(e.Nummer);
    return a;
}

// Overwrites all marks of the list. Numbers in auswahl without an entry leave no mark and so drop
// out of a later gewaehlte.
void markiereAuswahl(int index, const std::vector<int>& auswahl) {
    for (NW_ObjAuswahl& e : O().listen[index])
        e.Ausgewaehlt = std::find(auswahl.begin(), auswahl.end(), e.Nummer) != auswahl.end();
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwobjaus", resetObj)

void NW_ObjAuswahlZeichnen(int x0, int y0, int x1, int y1, int x2, int y2) {
    ObjZustand& z = O();
    farben();
    const NW_Listenauswahl a{x1, y1, x2, y2};
    Pop_RFont(4096);
    std::vector<NW_ObjAuswahl>& l = z.listen[z.aktuell];
    for (std::size_t i = 0; i < l.size(); ++i) {
        int x, y;
        position(static_cast<int>(i), x0, y0, &x, &y);
        NW_ObjAuswahl& e = l[i];
        // Toggled before drawing, so this pass already shows the new state.
        if (a.trifft(x, y, x + e.Breite)) e.Ausgewaehlt = !e.Ausgewaehlt;
        NW_Listeneintrag(x, y, x + e.Breite + 7, e.Ausgewaehlt != 0, e.Bezeichnung, z.gewaehlt, z.hintergrund, z.grau);
    }
    Push_RFont();
}

void NW_ObjAuswahlScrollCallback(int, int xOffset, int, int left, int top, int right, int bottom, void*) {
    ObjZustand& z = O();
    // Noted for mausauswahl, which gets neither the rectangle nor the offset from the dialog.
    z.view[0] = left, z.view[1] = top, z.view[2] = right, z.view[3] = bottom;
    geklippt(left, top, right, bottom, [&] { NW_ObjAuswahlZeichnen(left - xOffset, top, -1, -1, -1, -1); });
    z.scrollX = xOffset;
}

void NW_InitObjAuswahlListe(int index, int kapazitaet) {
    if (!gueltig(index)) return;
    ObjZustand& z = O();
    // Creating a list again discards its old entries; a negative capacity counts as 0.
    z.listen[index].clear();
    z.kapazitaet[index] = static_cast<std::size_t>(std::max(kapazitaet, 0));
    z.listen[index].reserve(z.kapazitaet[index]);
    z.angelegt[index] = true;
}

void NW_AddObjAuswahl(int index, int nummer, const char* name) {
    // An entry for an invalid or uncreated list, or beyond the capacity, is dropped without a
    // message.
    if (!gueltig(index) || !O().angelegt[index] || O().listen[index].size() >= O().kapazitaet[index]) return;
    NW_ObjAuswahl e;
    e.Nummer = nummer;
    // The cut to 30 bytes includes the number: for object 12 the prefix "12: " leaves 26 for the
    // name. The width is measured afterwards and so fits the shortened text.
    e.Bezeichnung = (std::to_string(nummer) + ": " + getrimmt(name)).substr(0, 30);
    e.Breite = Env_TextWidthFont(e.Bezeichnung.c_str(), 4096);
    O().listen[index].push_back(std::move(e));
}

int NW_ObjAuswahlEnthaelt(int nummer, int index) {
    if (!gueltig(index)) return 0;
    for (const NW_ObjAuswahl& e : O().listen[index])
        if (e.Nummer == nummer) return 1;
    return 0;
}

bool NW_ObjAuswahlAngelegt(int index) { return gueltig(index) && O().angelegt[index]; }

int NW_ObjAuswahlAnzahl(int index) { return gueltig(index) ? static_cast<int>(O().listen[index].size()) : 0; }

const std::vector<NW_ObjAuswahl>* NW_ObjAuswahlListe(int index) {
    return gueltig(index) ? &O().listen[index] : nullptr;
}

// Marks and collects again, which removes unknown and repeated numbers and sorts by list order:
// with objects 1 to 4, {9, 4, 2, 2} becomes {2, 4}. It also makes this list the current one and
// replaces its marks.
std::vector<int> NW_ObjAuswahlBereinigen(const std::vector<int>& auswahl, int index) {
    if (!gueltig(index)) return {};
    O().aktuell = index;
    markiereAuswahl(index, auswahl);
    return gewaehlte(index);
}

std::vector<int> NW_DialogObjektAuswahl(int index, const char* art, const std::vector<int>& auswahl, bool* leer) {
    // Stays true for an invalid index and for an empty list, so the caller can tell these from a
    // dialog closed with nothing selected.
    if (leer) *leer = true;
    if (!gueltig(index)) return {};
    ObjZustand& z = O();
    if (z.listen[index].empty()) {
        Init_Message();
        Fill_Message("Es existieren aktuell keine");
        Fill_Message("Nachweisobjekte vom Typ");
        Fill_Message(art ? art : "");
        Draw_Message();
        return {};
    }
    if (leer) *leer = false;
    z.aktuell = index;
    const int anzahl = static_cast<int>(z.listen[index].size());
    // Rounded up: 20 objects need one column, 21 need two.
    z.spalten = (anzahl + kZeilen - 1) / kZeilen;
    int breitest = 0;
    for (const NW_ObjAuswahl& e : z.listen[index]) breitest = std::max(breitest, e.Breite);
    // The 30 extra pixels leave room for the next column's check box, whose fill starts 19 pixels
    // left of its text.
    z.spaltenbreite = breitest + 30;
    markiereAuswahl(index, auswahl);
    if (!z.mitte) {
        z.mx = NPIXEL_X / 2;
        z.my = NPIXEL_Y / 2;
        z.mitte = true;
    }
    int r[4] = {z.mx - 303, z.my - 215, z.mx - 303 + 606, z.my - 215 + 429};
    Check_Prop_Sheet_Frames(r);
    const std::string titel = std::string("Auswahl der ") + (art ? art : "");
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, titel.c_str(), 12, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Draw_Prop_Sheet_Box(9, 69, 597, 401);
    // A press inside the list ends Edit_Prop_Sheet with code 6, which the loop below turns into a
    // mouse selection.
    Add_Escape_Area_to_PS(11, 71, 595, 399, 1, 6);
    const int flaeche =
        Add_Scrollable_Area_to_PS(11, 71, 595, 399, 0, 0, 10, 10, NW_ObjAuswahlScrollCallback, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(flaeche, 0, 0, 0, 0);
    // The height of 329 equals that of the area from 71 to 399, so the list scrolls only sideways.
    Resize_Origin_of_Scrollable_Area_PS(flaeche, z.spaltenbreite * z.spalten + 15, 329);
    Add_Single_Button_to_PS(9, 39, 120, 22, 1, 3, "alle auswählen", -5, -7);
    Add_Single_Button_to_PS(143, 39, 112, 22, 1, 4, "alle abwählen", -5, -7);
    Add_Single_Button_to_PS(269, 39, 112, 22, 1, 5, "invertieren", -5, -7);
    Add_Single_Button_to_PS(399, 39, 1, 2, 0, SYMBOLIC_BREAK_RASTER, 0);
    Add_Help_to_PS(431, 39, "XNCHW_OBJSELECT");
    Add_Single_Button_to_PS(461, 39, 1, 1, 0, SYMBOLIC_OK_RASTER, 0);
    Set_Windows_Break_Button(2);
    msStCu(r[0] + 283, r[1] + 47);
    Activate_Prop_Sheet();
    // Starts as the caller's selection, so cancelling returns it unchanged, even with numbers that
    // are not in the list.
    std::vector<int> ergebnis = auswahl;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1) {
            ergebnis = gewaehlte(index);
            break;
        }
        if (code == 2) break;
        // Codes 3, 4 and 5 are the buttons for all, none and invert; they change marks only, and
        // the result is taken over with code 1.
        if (code >= 3 && code <= 5)
            for (NW_ObjAuswahl& e : z.listen[index]) e.Ausgewaehlt = code == 3 ? 1 : code == 4 ? 0 : !e.Ausgewaehlt;
        else if (code == 6) {
            // Has already redrawn the list, so the refresh at the end of the loop is skipped.
            mausauswahl();
            continue;
        }
        Refresh_Scrollable_Area_PS(flaeche);
    }
    // Adds the distance the dialog was moved, so it opens at the same place next time.
    z.mx += dx;
    z.my += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}
