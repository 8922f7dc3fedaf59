// The sheet "Programmgestütze Erzeugung von Lastkollektiv-Tabellen" for a collective of a check: the
// standard, leading action, limit state and combination, the ticked load cases and the created rows.
#include <algorithm>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "nachweisverw/lktabellen.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"

namespace {

// Entries per column. With 16 pixels each, the last one sits at 16 + 13 * 16 = 224 below the top
// and fits the 241 pixels of the area without a vertical slider.
constexpr int kZeilen = 14;
constexpr int kZeilenhoehe = 16;

// What outlives a single call: the centre of the sheet, kept from one opening to the next, and the
// origin of the last drawing, which the hit test needs.
struct Tabellenzustand {
    // False until the first opening has set mx and my to the middle of the screen.
    bool mitte = false;
    int mx = 0, my = 0;
    // Written by ZeichneAuswahl and read by Markiere, so a click is measured against what was last
    // drawn.
    int ansichtX1 = 0, ansichtY1 = 0, scrollX = 0;
};

Tabellenzustand& T() {
    static Tabellenzustand z;
    return z;
}

void resetTabellen() { T() = Tabellenzustand{}; }

// Depends on the mode that Dialog_LkTabellen sets from the check type, so that has to happen
// before the entries are listed.
bool MitImperfektionen() { return NW_Verwaltung().ImperfektionsModus == 2; }

// The entries of the selection area: load cases, and imperfections when the check uses them.
std::vector<std::pair<std::string, int*>> Eintraege() {
    std::vector<std::pair<std::string, int*>> v;
    NW_Laststruktur& l = NW_Listen();
    for (NW_LASTFALL& f : l.Lastfaelle) v.emplace_back(f.Bezeichnung, &f.Ausgewaehlt);
    if (MitImperfektionen())
        for (NW_IMPERFEKTION& i : l.Imperfektionen) v.emplace_back(i.Bezeichnung, &i.Ausgewaehlt);
    return v;
}

int Spaltenbreite() { return NW_Listen().LastfallBreite + 40; }

// Rounds up to whole columns: 14 entries need one, 15 need two. Imperfections are rounded on their
// own although they follow the load cases without a gap, so the result may be one column more than
// needed but not less.
int Spaltenzahl() {
    const NW_Laststruktur& l = NW_Listen();
    const int a = static_cast<int>(std::max(l.Einwirkungen.size(), l.Lastfaelle.size()));
    int n = (a + kZeilen - 1) / kZeilen;
    if (MitImperfektionen()) n += (static_cast<int>(l.Imperfektionen.size()) + kZeilen - 1) / kZeilen;
    return n;
}

// Fills column by column. Entry 15 stands in column 1, row 1: one column width to the right of
// entry 1 and at the same height. Drawing and hit test both use this, so they cannot drift apart.
void Position(int i, int x0, int y0, int* x, int* y) {
    *x = x0 + 30 + (i / kZeilen) * Spaltenbreite();
    *y = y0 + 16 + (i % kZeilen) * kZeilenhoehe;
}

void ZeichneAuswahl(int, int scrollX, int, int left, int top, int right, int bottom, void*) {
    // Has to be stored with each drawing, because scrolling moves the entries without the sheet
    // telling Markiere.
    T().ansichtX1 = left, T().ansichtY1 = top, T().scrollX = scrollX;
    pxFgc(WHITE_CI);
    pxRect(left, top, right, bottom);
    // Paired with Push_RFont at the end; a return in between would leave the font calls
    // unbalanced.
    Pop_RFont(4096);
    const auto v = Eintraege();
    for (std::size_t i = 0; i < v.size(); ++i) {
        int x, y;
        Position(static_cast<int>(i), left - scrollX, top, &x, &y);
        pxFgc(BLACK_CI);
        pxFrame(x - 16, y - 9, x - 7, y);
        if (*v[i].second) {
            pxLine(x - 14, y - 4, x - 12, y - 2);
            pxLine(x - 12, y - 2, x - 9, y - 7);
        }
        pxText(x, y, v[i].first.c_str());
    }
    Push_RFont();
}

void Markiere(int mx, int my) {
    const auto v = Eintraege();
    for (std::size_t i = 0; i < v.size(); ++i) {
        int x, y;
        Position(static_cast<int>(i), T().ansichtX1 - T().scrollX, T().ansichtY1, &x, &y);
        // The cell spans one column width and one row height around box and text. The upper bounds
        // are exclusive, so neighbouring cells do not overlap and one click toggles at most one
        // entry, even without leaving the loop.
        if (mx >= x - 18 && mx < x - 18 + Spaltenbreite() && my >= y - 12 && my < y - 12 + kZeilenhoehe)
            *v[i].second = !*v[i].second;
    }
}

// Turns a stored bit into a list index: 1, 2, 4 become 0, 1, 2. A value that is no single bit
// within the first n, such as 0 or 3, falls back to the first entry.
int BitIndex(int bit, int n) {
    for (int i = 0; i < n; ++i)
        if (bit == (1 << i)) return i;
    return 0;
}

// The standards whose leading action is an action of the list (the bridge standards included, so
// that the stored value is always an action position for them).
bool MitLeiteinwirkung(int norm) { return norm == 0 || norm == 1 || norm == 4 || norm == 5; }

// Positions (in the list of all actions) of the actions the leading-action list offers.
std::vector<int> Leitpositionen() {
    std::vector<int> v;
    for (const NW_EINWIRKUNG& e : NW_Listen().Einwirkungen)
        if (e.Art > 1) v.push_back(e.Position);
    return v;
}

// Chosen indices and the handles of their lists. The sheet gets the addresses of the index fields
// and changes them directly; a copy of the struct serves as the state to return to.
struct Listen {
    int norm = 0, leit = 0, grenz = 0, kombination = 0, gamma = 0, din = 0;
    int hNorm = 0, hLeit = 0, hGrenz = 0, hKombination = 0, hGamma = 0, hDin = 0;

    // States after a choice of standard (codes 1 and 3) or after "auf Standard setzen" (code 20).
    void Aktivitaeten(bool standard, bool nurGrenzzustand = false) const {
        // Activity values: 1 is usable, -3 is shown greyed, 0 is taken off the sheet.
        int leitA = 1, grenzA = 1, kombA = -3, gammaA = -3, dinA = 0;
        const int aus = standard ? 0 : -3;
        switch (norm) {
        case 0:
            // Only one of the two is usable at a time: the combination in serviceability, the
            // partial factor in the ultimate limit state.
            kombA = grenz == 1 ? 1 : aus;
            gammaA = grenz == 0 ? 1 : aus;
            break;
        case 1:
            kombA = grenz == 1 ? 1 : -3;
            gammaA = standard ? 0 : -3;
            break;
        case 2:
            leitA = grenzA = -3;
            kombA = gammaA = aus;
            dinA = 1;
            break;
        case 3:
            leitA = grenzA = -3;
            kombA = gammaA = aus;
            // After "Std" the other two are at 0, so this greyed list takes the place; otherwise
            // the greyed combination list does.
            dinA = standard ? -3 : 0;
            break;
        default:
            grenzA = -3;
            break;
        }
        if (!nurGrenzzustand) {
            Change_Activity_PS(hLeit, leitA);
            Change_Activity_PS(hGrenz, grenzA);
        }
        // The three lists share one place: the one in use (else the first of them that is shown,
        // greyed) stands there alone; the others are taken off the sheet, so that they neither
        // hide it nor take its clicks (a greyed list over the combination list swallowed every
        // click on "selten", "häufig", "quasiständig").
        const int handles[3] = {hKombination, hGamma, hDin};
        // The present state of hDin has to be read before the loop below switches lists off. After
        // a change of limit state it is kept instead of derived again.
        int platz[3] = {kombA, gammaA, nurGrenzzustand ? ActivState_of_Button_PS(hDin) : dinA};
        int gezeigt = -1;
        // A usable list wins over a greyed one. Eurocode in the ultimate limit state has none, so
        // the second pass takes the greyed combination list.
        for (int i = 0; i < 3 && gezeigt < 0; ++i)
            if (platz[i] == 1) gezeigt = i;
        for (int i = 0; i < 3 && gezeigt < 0; ++i)
            if (platz[i] != 0) gezeigt = i;
        for (int i = 0; i < 3; ++i)
            if (i != gezeigt) Change_Activity_PS(handles[i], 0);
        if (gezeigt >= 0) Change_Activity_PS(handles[gezeigt], platz[gezeigt]);
    }
};

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/lktabellendlg", resetTabellen)

void Dialog_LkTabellen(NACHWEISTYP* typ, NW_LASTKOLLEKTIV* k) {
    if (!typ || !k) return;
    Tabellenzustand& u = T();
    // Later openings start where the user last left the sheet.
    if (!u.mitte) {
        u.mx = NPIXEL_X / 2;
        u.my = NPIXEL_Y / 2;
        u.mitte = true;
    }
    // Written into the shared state, so it also steers which rows Lk_Faktoren_Norm builds at the
    // end.
    NW_Verwaltung().ImperfektionsModus = typ->Rechenmodus == 2 ? 2 : 0;
    int r[4] = {u.mx - 296, u.my - 172, u.mx - 296 + 592, u.my - 172 + 344};
    Check_Prop_Sheet_Frames(r);

    const std::vector<int> leitpos = Leitpositionen();
    Listen li;
    li.norm = BitIndex(k->Regel, 6);
    if (MitLeiteinwirkung(li.norm)) {
        const auto it = std::find(leitpos.begin(), leitpos.end(), k->EineEinwirkung);
        // Translates the stored position into an index of the offered list; an action no longer
        // offered falls back to the first entry.
        li.leit = it == leitpos.end() ? 0 : static_cast<int>(it - leitpos.begin());
    } else {
        li.din = std::clamp(k->EineEinwirkung, 0, 1);
    }
    li.grenz = BitIndex(k->Art, 2);
    li.kombination = BitIndex(k->Kombination, 3);
    li.gamma = std::clamp(k->GammaWahl, 0, 2);

    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Programmgestützte Erzeugung von Lastkollektiv-Tabellen", 24, 1);
    int dx = 0, dy = 0;
    // Hands over the addresses of dx and dy, whose values are added to the stored centre once the
    // sheet is done.
    Prop_Sheet_Displacement(&dx, &dy);
    // Each label stands above its two-row list (the lists at 58, 112, 166, 220, each 37 pixels
    // high): 14 pixels above it, or, where this platform's font is higher, so that the label's line
    // (the font's height) ends just above the list and its lower letters stay clear of the frame.
    const int ueber = std::max(14, PS_Inquire_Font_Metric(4096).height - 1);
    Draw_Funny_Text_to_PS("Überlagerungsregel:", 17, 58 - ueber);
    Draw_Funny_Text_to_PS("führende Einwirkung:", 17, 112 - ueber);
    Draw_Funny_Text_to_PS("Nachweistyp:", 17, 166 - ueber);
    Draw_Funny_Text_to_PS("Kombinationstyp:", 17, 220 - ueber);
    // The two lines end before the "Std" button at x 144; where the sheet font is wider they take
    // the small font.
    const int stdFont = Env_TextWidthFont("auf Standard setzen", 4096) > 144 - 19 - 3 ? 4098 : 4096;
    Draw_Funny_Text_to_PS("Grundeinstellungen", 19, 263, stdFont);
    Draw_Funny_Text_to_PS("auf Standard setzen", 19, 277, stdFont);
    Draw_Funny_Line_to_PS(0, 17, 293, 178, 293);
    Draw_Funny_Text_to_PS("Auswahl der am Lastkollektiv beteiligten Lastfälle", 191, 48, 4096, 0, BLACK_CI);
    // Entries the check type does not allow stay in the list in red; choosing one is refused in
    // the loop below.
    auto farbe = [](int maske, int i) { return (maske >> i) & 1 ? BLACK_CI : RED_CI; };
    // The number after the address is the code Edit_Prop_Sheet returns on a choice: 1, 3 and 4 are
    // handled in the loop, 0 is given to lists that need no reaction.
    li.hNorm = Add_Stringlist_to_PS(17, 58, 20, 2, &li.norm, 1, 1);
    const char* normen[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", "FB 101"};
    for (int i = 0; i < 6; ++i) Fill_Stringlist_of_PS(li.hNorm, normen[i], farbe(typ->Regel, i));
    li.hLeit = Add_Stringlist_to_PS(17, 112, 20, 2, &li.leit, 2, 1);
    for (int p : leitpos)
        Fill_Stringlist_of_PS(li.hLeit, NW_Listen().Einwirkungen[static_cast<std::size_t>(p)].Bezeichnung.c_str(),
                              BLACK_CI);
    li.hGrenz = Add_Stringlist_to_PS(17, 166, 20, 2, &li.grenz, 3, 1);
    Fill_Stringlist_of_PS(li.hGrenz, "Tragfähigkeit", farbe(typ->Nachweisart, 0));
    Fill_Stringlist_of_PS(li.hGrenz, "Gebrauchstauglichkeit", farbe(typ->Nachweisart, 1));
    li.hKombination = Add_Stringlist_to_PS(17, 220, 20, 2, &li.kombination, 4, 1);
    const char* kombis[3] = {"selten", "häufig", "quasiständig"};
    for (int i = 0; i < 3; ++i) Fill_Stringlist_of_PS(li.hKombination, kombis[i], farbe(typ->Kombination, i));
    // The order of the entries must match the rows of the table in Din1055, as the index is passed
    // on as gammaWahl.
    li.hGamma = Add_Stringlist_to_PS(17, 220, 20, 2, &li.gamma, 0, 1);
    for (const char* v :
         {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"})  // 0xC0 gamma of the symbol font
        Fill_Stringlist_of_PS(li.hGamma, v, BLACK_CI);
    // Index 1, Nebenkombination, reaches the row builder as leit and selects its first psi set.
    li.hDin = Add_Stringlist_to_PS(17, 220, 20, 2, &li.din, 0, 1);
    Fill_Stringlist_of_PS(li.hDin, "Hauptkombination", BLACK_CI);
    Fill_Stringlist_of_PS(li.hDin, "Nebenkombination", BLACK_CI);
    // Needs the handles of the lists above, so it cannot move further up.
    li.Aktivitaeten(false);

    // Preselection: the load cases (and imperfections) of the rows, with their acting flags.
    NW_Laststruktur& l = NW_Listen();
    for (NW_LASTFALL& f : l.Lastfaelle) {
        f.Ausgewaehlt = 0;
        // A load case without a row counts as unfavourable once it is ticked; one with a row takes
        // over its flag instead.
        f.Unguenstig = 1;
        for (const NW_LkZeile& z : k->Zeilen)
            if (z.Lastfall == f.Nummer) {
                f.Ausgewaehlt = 1;
                f.Unguenstig = z.Wert2;
                break;
            }
    }
    for (NW_IMPERFEKTION& i : l.Imperfektionen)
        i.Ausgewaehlt =
            MitImperfektionen() && std::any_of(k->Zeilen.begin(), k->Zeilen.end(),
                                               [&](const NW_LkZeile& z) { return z.Lastfall == -i.Nummer; });

    Draw_Prop_Sheet_Box(191, 66, 574, 311);
    // Covers the same rectangle as the scrollable area, so that a click there comes back as code 5
    // and reaches Markiere.
    Add_Escape_Area_to_PS(193, 68, 572, 309, 1, 5);
    const int flaeche = Add_Scrollable_Area_to_PS(193, 68, 572, 309, 0, 0, 10, 10, ZeichneAuswahl, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(flaeche, 0, 0, 0, 0);
    Resize_Origin_of_Scrollable_Area_PS(flaeche, Spaltenbreite() * Spaltenzahl() + 195, 239);
    Add_Single_Button_to_PS(144, 262, 34, 26, 1, 20, "Std", -5, -7);
    const int ab = Add_Single_Button_to_PS(16, 301, 1, 30, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(ab, "abbrechen");
    const int hi = Add_Single_Button_to_PS(64, 301, 34, 26, 1, 31, "?", -5, -7);
    Set_Comment_to_Button_PS(hi, "Hilfe");
    const int er = Add_Single_Button_to_PS(112, 301, 1, 32, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(er, "Lastkollektiv\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Set_Windows_Break_Button(30);
    Set_MoveButton_ReturnCode(6);
    Activate_Prop_Sheet();
    // The last accepted state. The sheet has already written a refused choice into li when the
    // loop sees it, so the old index must come from here.
    Listen vorher = li;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 30 || code == 32) break;
        switch (code) {
        case 1:
            if (!((typ->Regel >> li.norm) & 1)) {
                NW_MeldungNichtErlaubt(typ->Name.c_str());
                li.norm = vorher.norm;
            }
            // Also runs after a refusal, when it sets the activities from the restored standard.
            li.Aktivitaeten(false);
            Refresh_Scrollable_Area_PS(flaeche);
            break;
        case 3:
            if (!((typ->Nachweisart >> li.grenz) & 1)) {
                NW_MeldungNichtErlaubt(typ->Name.c_str());
                li.grenz = vorher.grenz;
            }
            li.Aktivitaeten(false, true);
            break;
        case 4:
            if (!((typ->Kombination >> li.kombination) & 1)) {
                NW_MeldungNichtErlaubt(typ->Name.c_str());
                li.kombination = vorher.kombination;
            }
            break;
        case 5:
            Markiere(M_XPOS, M_YPOS);
            Refresh_Scrollable_Area_PS(flaeche);
            break;
        case 20:
            // "Std" takes the standard from the collective itself, but limit state and combination
            // from the separate fields Art2 and Kombination2. Leading action and ticks stay as
            // they are.
            li.norm = BitIndex(k->Regel, 6);
            li.grenz = BitIndex(k->Art2, 2);
            li.kombination = BitIndex(k->Kombination2, 3);
            li.gamma = 0;
            li.din = 0;
            Change_Activity_PS(li.hNorm, 1);
            li.Aktivitaeten(true);
            Refresh_Scrollable_Area_PS(flaeche);
            break;
        case 31:
            Helpview("XNCHW_UDEFLKOM");
            break;
        default:
            break;
        }
        // Must stand after the checks; taken earlier, it would record the refused choice.
        vorher = li;
    }
    // Applied before the exit on abort, so a moved sheet keeps its place either way.
    u.mx += dx;
    u.my += dy;
    Undefine_Prop_Sheet();
    if (code != 32) return;
    k->Regel = 1 << li.norm;
    // Index back to bit: 0, 1 become 1, 2, and for the combination 2 becomes 4, the reverse of
    // BitIndex.
    k->Art = li.grenz == 0 ? 1 : 2 * li.grenz;
    k->Kombination = li.kombination == 0 ? 1 : 2 * li.kombination;
    k->GammaWahl = li.gamma;
    // Stores the position in the list of actions, not the index shown. With no action on offer the
    // position is 0.
    if (MitLeiteinwirkung(li.norm))
        k->EineEinwirkung =
            li.leit >= 0 && li.leit < static_cast<int>(leitpos.size()) ? leitpos[static_cast<std::size_t>(li.leit)] : 0;
    else
        k->EineEinwirkung = li.din;
    k->Zeilen.clear();
    // Without a check the pointer is null, and the bridge standards then give an empty collective.
    Set_LkTabellen_Brueckenparameter(k->Nachweis ? k->Nachweis->Optionswerte : nullptr);
    int anzahl = 0;
    k->Zeilen = Lk_Faktoren_Norm(typ, &anzahl, k->Regel, k->EineEinwirkung, k->Art, k->Kombination, k->GammaWahl);
    // Withdrawn at once, so that no later call reads the options of a check that may be gone by
    // then.
    Set_LkTabellen_Brueckenparameter(nullptr);
}
