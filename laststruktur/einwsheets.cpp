// The editor's two tool sheets: the consistency check of the load structure and the renumbering of its
// objects in tree order.
#include "laststruktur/einwsheets.h"

#include <algorithm>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwnumm.h"
#include "laststruktur/einwpruef.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"

namespace {

// Both sheets take the same course: a rectangle around the remembered centre, definition and
// controls, a wait in Edit_Prop_Sheet, then the new centre is stored and the sheet is undefined.
// The check sheet hands a scrollable area and a running y through the five checks and adds up what
// they return. The renumbering sheet leaves the structure alone until OK, then numbers the chosen
// kinds, rebuilds the tree and selects the current object again. The two centres live in one
// static state that the module reset clears.
struct Lage {
    bool gesetzt = false;
    int mx = 0, my = 0;
};
struct Zustand {
    Lage pruefen, nummern;
};
Zustand& Z() {
    static Zustand z;
    return z;
}
void resetSheets() { Z() = Zustand{}; }

// The rectangle of a sheet of w by h pixels around the remembered centre.
void rechteck(Lage& l, int w, int h, int r[4]) {
    // Until the first use after a start or reset there is no centre, so the middle of the screen
    // is taken; afterwards the stored centre counts.
    if (!l.gesetzt) {
        l.mx = NPIXEL_X / 2;
        l.my = NPIXEL_Y / 2;
        l.gesetzt = true;
    }
    // The corners are inclusive, hence the - 1: w = 313 around mx = 400 gives r[0] = 400 - 156 =
    // 244 and r[2] = 556.
    r[0] = l.mx - w / 2;
    r[1] = l.my - h / 2;
    r[2] = r[0] + w - 1;
    r[3] = r[1] + h - 1;
    Check_Prop_Sheet_Frames(r);
}

// Inverts rechteck and adds how far the sheet was moved: 244 and 556 give (244 + 556 + 1) / 2 =
// 400, so an unmoved sheet does not drift from call to call. Both callers run it after
// Edit_Prop_Sheet and before Undefine_Prop_Sheet, while the sheet still exists.
void merke(Lage& l, const int r[4]) {
    int dx = 0, dy = 0;
    Inquire_Prop_Sheet_Displacement(&dx, &dy);
    l.mx = (r[0] + r[2] + 1) / 2 + dx;
    l.my = (r[1] + r[3] + 1) / 2 + dy;
}

}  // namespace

TALP_MODULE_RESET(Laststruktur, "laststruktur/einwsheets", resetSheets)

void Zustand_Ueberpruefen() {
    // The legend stands at fixed places; where the sheet font makes a line wider than the view
    // area, the sheet is widened to take it (up to the screen).
    struct Legende {
        int x, y;
        const char* text;
        int font;
    };
    const Legende legende[4] = {
        {70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)", kPruefFontWarnung},
        {80, 35, "normal gesetzte Meldungen (weisen auf außergewöhnliche Zustände hin)", kPruefFontNormal},
        {90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", kPruefFontNormal},
        {100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)", kPruefFontHinweis}};
    int breit = 549;
    // The two 8s are the margins of the view area inside the sheet. A text of 420 pixels at x =
    // 100 needs 100 + 420 + 40 = 560, so the sheet grows from 549 to 560.
    for (const Legende& l : legende) breit = std::max(breit, l.x + Env_TextWidthFont(l.text, l.font) + 8 + 8 + 24);
    // A screen less than 16 pixels wider than the sheet limits it: with breit = 549 and 560 pixels
    // of screen the width is 544. The height follows the same rule with 349.
    const int w = NPIXEL_X <= breit + 15 ? NPIXEL_X - 16 : breit;
    const int h = NPIXEL_Y <= 364 ? NPIXEL_Y - 16 : 349;
    int r[4];
    rechteck(Z().pruefen, w, h, r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Überprüfung des aktuellen Zustandes", 20, 1);
    Add_Single_Button_to_PS(w - 50, h - 36, 1, 1, 0, SYMBOLIC_BREAK_RASTER);
    Set_Windows_Break_Button(1);
    // The area ends above the button row: with h = 349 its lower edge is 348 - 44 = 304, while the
    // button stands at 313.
    const int area = SVA_Create(8, 30, r[2] - r[0] - 8, r[3] - r[1] - 44, 0, 1);
    const int schwarz = Nearest_Color_Index(0, 0, 0);
    const int gruen = Nearest_Color_Index(0, 120, 0);
    const int blass = Nearest_Color_Index(30, 160, 180);
    SVA_AddPicture(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_RGB_Color(255, 255, 0));
    const int farbe[4] = {schwarz, schwarz, gruen, blass};
    for (int i = 0; i < 4; ++i)
        SVA_AddText(area, legende[i].x, legende[i].y, legende[i].text, legende[i].font, farbe[i], 0);
    SVA_AddLine(area, 10, 73, 510, 73, schwarz);
    // Findings start below the legend and its line at 73. The checks share y by address, so the
    // order of the calls is the order of the findings.
    int y = 105;
    int summe = Pruefe_Nummerierung(area, &y);
    summe += Pruefe_Einwirkungen(area, &y);
    summe += Pruefe_Lastfaelle(area, &y);
    summe += Pruefe_Alternativgruppen(area, &y);
    summe += Pruefe_Imperfektionen(area, &y);
    if (summe == 0)
        SVA_AddText(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.", kPruefFontWarnung, gruen,
                    0);
    SVA_Refresh(area);
    Activate_Prop_Sheet();
    Edit_Prop_Sheet();
    merke(Z().pruefen, r);
    // The area does not go by itself with the sheet; it is deleted here while the sheet is still
    // defined.
    SVA_Delete(area);
    Undefine_Prop_Sheet();
}

void Objekte_Neu_Nummerieren() {
    Laststruktur& s = Get_Laststruktur();
    static const char* const kErklaerung[4] = {
        "Bei Bestätigung des Eigenschaftsblattes werden", "die unten ausgewählten Objekttypen in der",
        "Reihenfolge ihres Auftretens im Baumfenster", "mit '1' beginnend neu durchnumeriert."};
    // 313 pixels wide, or wider where this platform's font makes the explanation wider than the
    // sheet (its first line alone needs more than 313 - 2 x 15 in a wide font).
    int breite = 313;
    // The buttons below follow the width: a text of 300 pixels gives 330, which moves OK from 260
    // to 277 and help from 140 to 148.
    for (const char* t : kErklaerung) breite = std::max(breite, 15 + PS_Inquire_Text_Width(t, 4096) + 15);
    int r[4];
    rechteck(Z().nummern, breite, 232, r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Objekte neu durchnumerieren", 20, 1);
    int y = 45;
    for (const char* t : kErklaerung) {
        Draw_Funny_Text_to_PS(t, 15, y, 4096, 2, BLACK_CI);
        y += 15;
    }
    const int grau = Nearest_Color_Index(140, 140, 140);
    // A kind without objects starts unchosen and its button gets -1 and a grey name. The buttons
    // write through &wahl[i], so the array must outlive Edit_Prop_Sheet.
    int wahl[3] = {s.Einwirkungen.Anzahl > 0, s.Lastfaelle.Anzahl > 0, s.Imperfektionen.Anzahl > 0};
    const char* namen[3] = {"Einwirkungen", "Lastfälle", "Imperfektionen"};
    for (int i = 0; i < 3; ++i) {
        Add_Logical_Button_to_PS(30, 110 + 22 * i, wahl[i] ? 1 : -1, 0, &wahl[i], CHECKBOX_LAYOUT);
        Draw_Funny_Text_to_PS(namen[i], 55, 108 + 22 * i, 4096, 2, wahl[i] ? BLACK_CI : grau);
    }
    Add_Single_Button_to_PS(15, 190, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(140 + (breite - 313) / 2, 190, "XEINW_RENUMBER");
    Add_Single_Button_to_PS(260 + breite - 313, 190, 1, 1, 0, SYMBOLIC_OK_RASTER);
    // Closing the window counts as the break button's code 2, so only code 1 from OK gets past the
    // test below.
    Set_Windows_Break_Button(2);
    Activate_Prop_Sheet();
    const int code = Edit_Prop_Sheet();
    merke(Z().nummern, r);
    Undefine_Prop_Sheet();
    if (code != 1) return;
    Nummeriere_Laststruktur(wahl[0], wahl[1], wahl[2]);
    // Copied before the tree is taken down, so the selection below does not depend on what the
    // rebuild does to the current pointers.
    EINW_EINWIRKUNG* e = s.AktEinwirkung;
    EINW_LASTFALL* l = s.AktLastfall;
    EINW_IMPERFEKTION* i = s.AktImperfektion;
    EINW_ORDNER* o = s.AktOrdner;
    // The old elements are detached before new ones are built, and the tree is redrawn once at the
    // end.
    Loese_Baumelemente(0);
    Baue_Laststrukturbaum(0);
    redrawTreeView(Einw_Baum());
    // The first current object that has an element in the new tree wins: action, load case,
    // imperfection, then folder.
    if (e && e->Baumelement) {
        Zeige_Einwirkungsseite(e);
        Baum_Element_Zeigen(e->Baumelement);
    } else if (l && l->Baumelement) {
        Baum_Element_Zeigen(l->Baumelement);
    } else if (i && i->Baumelement) {
        Baum_Element_Zeigen(i->Baumelement);
    } else if (o && o->Baumelement) {
        Baum_Element_Zeigen(o->Baumelement);
    }
}
