// The concrete and steel buttons of the input sheets: creating and freeing their slots, setting and
// reading their values, and the free definition opened from them.
#include "material/psbutton.h"

#include <algorithm>
#include <vector>

#include "dialog/imsg.h"
#include "material/psmaterial.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

// Holds the grade buttons of an input sheet in two module-wide slot vectors and converts between
// their controls and material records. Realloc comes first and fixes the number of slots; Add then
// takes the next slot, hands pointers to its fields to the controls and returns the index used by
// the other functions. SetValues only stores, Refresh brings the values into an allowed
// combination and updates the controls, Callback runs the free definition, and GetValues derives
// the record from the grade. Free empties a vector, after which Realloc is accepted again.
struct Modul {
    std::vector<PSBetonSlot> beton;  // capacity set by the realloc; slots never move
    int nBeton = 0;
    std::vector<PSStahlSlot> stahl;
    int nStahl = 0;
};
Modul& modul() {
    static Modul m;
    return m;
}

// The bound is the number of slots added, not the number allocated, so an allocated slot that is
// still unused also gives null. The callers simply return then.
PSBetonSlot* betonSlot(int i) {
    Modul& m = modul();
    return (i >= 0 && i < m.nBeton) ? &m.beton[static_cast<std::size_t>(i)] : nullptr;
}
PSStahlSlot* stahlSlot(int i) {
    Modul& m = modul();
    return (i >= 0 && i < m.nStahl) ? &m.stahl[static_cast<std::size_t>(i)] : nullptr;
}

// Handle 0 means the control was not created, as with the kind list and density field when leicht
// is negative.
void aktivitaet(int handle, int state) {
    if (handle) Change_Activity_PS(handle, state);
}

// Rebuilds the grade list. The row number is the value of guete, so the order must stay: old
// classes 0..4, class table 5..19, free definition 20. The old code shows the first group alone.
void betonListe(const PSBetonSlot& s) {
    if (!s.hGuete) return;
    Truncate_Stringlist_of_PS(s.hGuete);
    for (int i = 0; i < BETONKLASSEN_ALT_ANZAHL; ++i)
        Fill_Stringlist_of_PS(s.hGuete, BetonklassenAltTabelle[i].name, s.neu ? BLUE_CI : BLACK_CI);
    if (s.neu) {
        for (int i = 0; i < BETONKLASSEN_ANZAHL; ++i) {
            const BetonklassenZeile& z = BetonklassenTabelle[i];
            // A class whose lightweight name is empty keeps its normal name, so the row numbers do
            // not shift.
            Fill_Stringlist_of_PS(s.hGuete, (s.leicht == 1 && *z.nameLeicht) ? z.nameLeicht : z.name, BLACK_CI);
        }
        Fill_Stringlist_of_PS(s.hGuete, "frei", RED_CI);
    }
    Change_Activity_PS(s.hGuete, 1);
}

}  // namespace

void PSBetonButtonRealloc(int n) {
    Modul& m = modul();
    // A second allocation would replace slots whose field addresses the controls already hold. A
    // vector allocated with n = 0 is still empty and can be allocated again.
    if (!m.beton.empty()) {
        MsgFehlerM(0, "%s", "Speicher fuer Betonbuttons ist bereits angelegt");
        return;
    }
    m.beton.assign(static_cast<std::size_t>(std::max(n, 0)), PSBetonSlot{});
    m.nBeton = 0;
}

void PSStahlButtonRealloc(int n) {
    Modul& m = modul();
    if (!m.stahl.empty()) {
        MsgFehlerM(0, "%s", "Speicher fuer Stahlbuttons ist bereits angelegt");
        return;
    }
    m.stahl.assign(static_cast<std::size_t>(std::max(n, 0)), PSStahlSlot{});
    m.nStahl = 0;
}

void PSBetonButtonFree() {
    modul().beton.clear();
    modul().nBeton = 0;
}

void PSStahlButtonFree() {
    modul().stahl.clear();
    modul().nStahl = 0;
}

namespace {
// The width in characters of the list "Normalbeton" / "Leichtbeton": at least 10, and as much as
// the longer name needs beside the list's arrow (its text starts 3 pixels in, the arrow is 13
// pixels wide, the box is 8 pixels wider than its characters).
int leichtBreite() {
    const PS_FontMetric m = PS_Inquire_Font_Metric(4096);
    const int text = std::max(PS_Inquire_Text_Width("Normalbeton", 4096), PS_Inquire_Text_Width("Leichtbeton", 4096));
    // The division rounds up: a text of 75 pixels needs 75 + 11 = 86, and with characters 8 pixels
    // wide (86 + 7) / 8 gives 11. A character width of 0 falls back to 10.
    const int noetig = text + 3 + 13 + 3 - 8;
    return m.charWidth > 0 ? std::max(10, (noetig + m.charWidth - 1) / m.charWidth) : 10;
}
}  // namespace

int PSBetonButtonAdd(int xBasis, int xOffset, int y, int yOffset, int neu, int leicht, int guete,
                     const BETON_DIN1045* alt, const BETONKLASSE* beton, double dichte) {
    Modul& m = modul();
    // The vector is not grown here, because that could move slots to which existing controls
    // point.
    if (m.nBeton >= static_cast<int>(m.beton.size())) {
        MsgFehlerM(0, "%s", "Nicht genügend Speicher fuer Betonbutton(s) angelegt");
        return -1;
    }
    // Counted before the values are stored, since PSBetonButtonSetValues finds the slot through
    // betonSlot and would ignore an index not yet below nBeton.
    const int i = m.nBeton++;
    PSBetonSlot& s = m.beton[static_cast<std::size_t>(i)];
    s = PSBetonSlot{};
    s.xOffset = xOffset;
    s.yOffset = yOffset;
    PSBetonButtonSetValues(i, neu, leicht, guete, alt, beton, dichte);
    const int x = xBasis + xOffset;
    int yy = y + yOffset;
    // The kind list takes a row of its own and moves the rest down by 22: with y = 10 it stands at
    // 10, the grade at 32 and the density at 54.
    if (s.leicht >= 0) {
        s.hLeicht = Add_Stringlist_to_PS(x, yy, leichtBreite(), 1, &s.leicht, PSBETON_LEICHT_CODE + i, 1);
        yy += 22;
    }
    // The event code is the base plus the slot number. The bases are ten apart, so codes stay
    // distinct for slots 0 to 9.
    s.hGuete = Add_Stringlist_to_PS(x, yy, 7, 1, &s.guete, PSBETON_GUETE_CODE + i, 1);
    s.hMehr = Add_Single_Button_to_PS(x + 90, yy, 1, PSBETON_MEHR_CODE + i, 0, SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS(s.hMehr, "Beton frei definieren");
    if (s.leicht >= 0) s.hDichte = Add_Float_to_PS(x + 31, yy + 22, &s.dichte, "%5.0f", PSBETON_DICHTE_CODE + i);
    // Comes last because it fills and switches the controls through the handles stored above.
    PSBetonButtonRefresh(i, xBasis, y);
    return i;
}

int PSStahlButtonAdd(int xBasis, int xOffset, int y, int yOffset, int neu, int guete, const STAHL_DIN1045* alt,
                     const STAHLKLASSE* stahl) {
    Modul& m = modul();
    if (m.nStahl >= static_cast<int>(m.stahl.size())) {
        MsgFehlerM(0, "%s", "Nicht genügend Speicher fuer Stahlbutton(s) angelegt");
        return -1;
    }
    const int i = m.nStahl++;
    PSStahlSlot& s = m.stahl[static_cast<std::size_t>(i)];
    s = PSStahlSlot{};
    s.xOffset = xOffset;
    s.yOffset = yOffset;
    PSStahlButtonSetValues(i, neu, guete, alt, stahl);
    // Must precede the controls: the list starts from guete, and the more-button is active at
    // grade 5 alone. A grade of 4 becomes 2 here.
    if (!s.neu) s.guete = std::min(s.guete, 2);
    const int x = xBasis + xOffset;
    const int yy = y + yOffset;
    s.hGuete = Add_Stringlist_to_PS(x, yy, 10, 6, &s.guete, PSSTAHL_GUETE_CODE + i, 1);
    s.hMehr =
        Add_Single_Button_to_PS(x + 115, yy, s.guete == 5 ? 1 : -1, PSSTAHL_MEHR_CODE + i, 0, SYMBOLIC_MORE_RASTER);
    Set_Comment_to_Button_PS(s.hMehr, "Betonstahl frei definieren");
    PSStahlButtonStrings(i);
    return i;
}

// Stores without checking, so PSBetonButtonRefresh has to follow for the limits and the display. A
// null record leaves the slot's earlier copy in place; the old code always gets density 2200.
void PSBetonButtonSetValues(int slot, int neu, int leicht, int guete, const BETON_DIN1045* alt,
                            const BETONKLASSE* beton, double dichte) {
    PSBetonSlot* s = betonSlot(slot);
    if (!s) return;
    s->neu = neu;
    s->leicht = leicht;
    s->guete = guete;
    s->dichte = neu ? dichte : 2200.0;
    if (alt) s->alt = *alt;
    if (beton) s->beton = *beton;
}

void PSStahlButtonSetValues(int slot, int neu, int guete, const STAHL_DIN1045* alt, const STAHLKLASSE* stahl) {
    PSStahlSlot* s = stahlSlot(slot);
    if (!s) return;
    s->neu = neu;
    s->guete = guete;
    if (alt) s->alt = *alt;
    if (stahl) s->stahl = *stahl;
}

void PSBetonButtonRefresh(int slot, int xBasis, int y) {
    PSBetonSlot* s = betonSlot(slot);
    if (!s) return;
    if (s->leicht >= 0) {
        if (s->hLeicht) {
            Truncate_Stringlist_of_PS(s->hLeicht);
            Fill_Stringlist_of_PS(s->hLeicht, "Normalbeton    ");
        }
        // Only grades 5 to 15 offer lightweight concrete. For others the list holds just its first
        // row, so leicht must go back to 0 to match it.
        if (s->guete >= 5 && s->guete <= 15) {
            if (s->hLeicht) {
                Fill_Stringlist_of_PS(s->hLeicht, "Leichtbeton    ");
                Change_Activity_PS(s->hLeicht, 1);
            }
        } else {
            s->leicht = 0;
            aktivitaet(s->hLeicht, -2);
        }
        if (s->leicht == 1) {
            // A density outside the lightweight range is moved to its edge: 500 becomes 800 and
            // 2500 becomes 2000.
            s->dichte = std::clamp(s->dichte, 800.0, 2000.0);
            aktivitaet(s->hDichte, 1);
        } else {
            s->dichte = 2200.0;
            aktivitaet(s->hDichte, -2);
        }
        const int x = xBasis + s->xOffset;
        const int yy = y + s->yOffset;
        Draw_Funny_Text_to_PS(zavsymbol::kRho, x + 13, yy + 56);
        Draw_Funny_Text_to_PS("c", x + 20, yy + 59, 4098);
    }
    if (s->neu) {
        aktivitaet(s->hMehr, s->guete == 20 ? 1 : -1);
    } else {
        s->guete = std::min(s->guete, 4);
        aktivitaet(s->hMehr, -1);
    }
    // Last, because the names depend on leicht, which may have been reset above.
    betonListe(*s);
}

// The row number is again guete: 0..2 old steels, 3 and 4 the two BSt 500 S, 5 free.
// PSStahlButtonGetValues relies on this order.
void PSStahlButtonStrings(int slot) {
    PSStahlSlot* s = stahlSlot(slot);
    if (!s || !s->hGuete) return;
    Truncate_Stringlist_of_PS(s->hGuete);
    for (int i = 0; i < STAHLKLASSEN_ALT_ANZAHL; ++i)
        Fill_Stringlist_of_PS(s->hGuete, StahlklassenAltTabelle[i].name, s->neu ? BLUE_CI : BLACK_CI);
    if (s->neu) {
        Fill_Stringlist_of_PS(s->hGuete, "BSt 500 S(A)", BLACK_CI);
        Fill_Stringlist_of_PS(s->hGuete, "BSt 500 S(B)", BLACK_CI);
        Fill_Stringlist_of_PS(s->hGuete, "frei", RED_CI);
    }
    Change_Activity_PS(s->hGuete, 1);
}

void PSStahlButtonRefresh(int slot, int, int) {
    PSStahlSlot* s = stahlSlot(slot);
    if (!s) return;
    if (s->neu) {
        aktivitaet(s->hMehr, s->guete == 5 ? 1 : -1);
    } else {
        s->guete = std::min(s->guete, 2);
        aktivitaet(s->hMehr, -1);
    }
    PSStahlButtonStrings(slot);
}

// Reacts to the more-button at any grade and to the list only when "frei" is chosen; the old code
// has no free definition.
void PSBetonButtonCallback(int slot, int code) {
    PSBetonSlot* s = betonSlot(slot);
    if (!s || !s->neu) return;
    const bool mehr = code == PSBETON_MEHR_CODE + slot;
    const bool liste = code == PSBETON_GUETE_CODE + slot && s->guete == 20;
    if (!mehr && !liste) return;
    double x1, x2, x3, x4, x5;
    BetonFreiWerte(s->beton, &x1, &x2, &x3, &x4, &x5);
    if (liste) s->beton.Name = "frei definiert";
    // The dialog works on copies of the name and values, which reach the slot only when it returns
    // 1.
    std::string name = s->beton.Name;
    if (PSMaterialFreiDefinieren(1, 1, &name, &x1, &x2, &x3, &x4, &x5, mehr ? 1 : 0) != 1) return;
    s->beton.Name = name;
    BetonFreiUebernehmen(&s->beton, x1, x2, x3, x4, x5, s->leicht == 1 ? 1 : 0, s->dichte);
}

void PSStahlButtonCallback(int slot, int code) {
    PSStahlSlot* s = stahlSlot(slot);
    if (!s || !s->neu) return;
    const bool mehr = code == PSSTAHL_MEHR_CODE + slot;
    const bool liste = code == PSSTAHL_GUETE_CODE + slot && s->guete == 5;
    if (!mehr && !liste) return;
    double x1, x2, x3, x4, x5;
    StahlFreiWerte(s->stahl, &x1, &x2, &x3, &x4, &x5);
    if (liste) s->stahl.Name = "frei definiert";
    std::string name = s->stahl.Name;
    if (PSMaterialFreiDefinieren(1, 0, &name, &x1, &x2, &x3, &x4, &x5, mehr ? 1 : 0) != 1) return;
    s->stahl.Name = name;
    StahlFreiUebernehmen(&s->stahl, x1, x2, x3, x4, x5);
}

// The record is derived here, not when the grade changes, so the slot's copy can be out of date
// until this call. Each output pointer may be null.
void PSBetonButtonGetValues(int slot, int* guete, BETON_DIN1045* alt, BETONKLASSE* beton) {
    PSBetonSlot* s = betonSlot(slot);
    if (!s) return;
    if (s->neu) {
        if (s->guete >= 0) InitBetonklasseAusGuete(&s->beton, s->guete, s->leicht > 0 ? 1 : 0, s->dichte);
    } else {
        InitBetonDIN1045(&s->alt, s->guete);
    }
    if (guete) *guete = s->guete;
    if (alt) *alt = s->alt;
    if (beton) *beton = s->beton;
}

void PSStahlButtonGetValues(int slot, int* guete, STAHL_DIN1045* alt, STAHLKLASSE* stahl) {
    PSStahlSlot* s = stahlSlot(slot);
    if (!s) return;
    if (s->neu) {
        // Grades 3 and 4 are rows 0 and 1 of the new table. Grade 5 matches neither branch, which
        // keeps the free definition intact.
        if (s->guete >= 0 && s->guete <= 2)
            InitStahlklasseAlt(&s->stahl, s->guete);
        else if (s->guete == 3 || s->guete == 4)
            InitStahlklasse(&s->stahl, s->guete - 3);
    } else {
        InitStahlDIN1045(&s->alt, s->guete);
    }
    if (guete) *guete = s->guete;
    if (alt) *alt = s->alt;
    if (stahl) *stahl = s->stahl;
}

namespace {
void betonAktivitaet(int slot, int state) {
    if (PSBetonSlot* s = betonSlot(slot))
        for (int h : {s->hLeicht, s->hGuete, s->hMehr, s->hDichte}) aktivitaet(h, state);
}
void stahlAktivitaet(int slot, int state) {
    if (PSStahlSlot* s = stahlSlot(slot))
        for (int h : {s->hGuete, s->hMehr}) aktivitaet(h, state);
}
}  // namespace

// These states last until the next refresh, which sets the grade list active again.
void PSBetonButtonAus(int slot) { betonAktivitaet(slot, -1); }
void PSStahlButtonAus(int slot) { stahlAktivitaet(slot, -1); }
void PSBetonButtonSperren(int slot) { betonAktivitaet(slot, -2); }
void PSStahlButtonSperren(int slot) { stahlAktivitaet(slot, -2); }

// The pointer leads into the vector and is valid until the buttons are freed or the module is
// reset.
const PSBetonSlot* PSBetonButtonSlot(int slot) { return betonSlot(slot); }
const PSStahlSlot* PSStahlButtonSlot(int slot) { return stahlSlot(slot); }

// Assigning a new Modul also empties both vectors, so the next allocation is not refused.
TALP_MODULE_RESET(
    Material, "material/psbutton", +[] { modul() = Modul{}; })
