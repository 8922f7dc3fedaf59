// The consistency check of the checks: the report of inconsistencies between checks, rules, collectives,
// the load structure and the check objects, and the dialog that shows it.
#include "nachweisverw/nwpruef.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwobjaus.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwzav.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr int kFett = 0x11000;
constexpr int kNormal = 4096;

// Module state that outlives a call: the two colour indices and the centre of the report sheet. mx
// and my count only once mitte is true.
struct PruefZustand {
    int status = 0, hinweis = 0;
    bool mitte = false;
    int mx = 0, my = 0;
};

PruefZustand& P() {
    static PruefZustand p;
    return p;
}

// Clears mitte as well, so the next dialog opens in the middle of the screen again.
void resetPruef() { P() = PruefZustand{}; }

// Must run before a section is written, since the status lines and the hint take their colours
// from the state; until then both indices are 0.
void farben() {
    P().status = Nearest_Color_Index(0, 120, 0);
    P().hinweis = Nearest_Color_Index(30, 160, 180);
}

// The arguments go through C varargs, so a std::string has to be passed as c_str(). Text beyond
// 255 bytes is cut off by snprintf.
template <typename... A>
std::string text(const char* format, A... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// Writer for one section of the report. It moves the caller's y through the pointer, so the next
// section starts where this one stopped.
struct Bericht {
    int area;
    int* y;
    int anzahl = 0;
    // Writes one finding and counts it. Text put into the area without this method is not part of
    // the section's result.
    void zeile(const std::string& t, int font, int farbe = BLACK_CI) {
        SVA_AddText(area, 10, *y, t.c_str(), font, farbe, 0);
        *y += 15;
        ++anzahl;
    }
    // Closes the section: two findings take 2 * 15 + 5 = 35 pixels, while a section without
    // findings gets a status line of 20 pixels. Call it once, after the last finding.
    int ende(const char* wort) {
        if (anzahl > 0) {
            *y += 5;
        } else {
            SVA_AddText(area, 10, *y, text("%s %c", wort, 6).c_str(), kNormal, P().status, 0);
            *y += 20;
        }
        return anzahl;
    }
};

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwpruef", resetPruef)

int NW_PruefeNachweise(int area, int* y) {
    Bericht b{area, y};
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        // A deactivated check gives this one line and skips the remaining tests of this section.
        // The other three sections do not look at Flags and still examine its rules, collectives
        // and objects.
        if (n->Flags == 0) {
            b.zeile(text("Der Nachweis %d ist deaktiviert.", n->Nummer), kNormal);
            continue;
        }
        if (!n->ErsteExtremierung && !n->ErstesLastkollektiv && !n->ErsteLkGenerierung) {
            b.zeile(
                text("Dem Nachweis %d sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.", n->Nummer),
                kFett);
        } else if (!NW_Linear() && !n->ErstesLastkollektiv && !n->ErsteLkGenerierung) {
            // Reached when at least one of the three lists is filled. If neither collectives nor
            // generation rules are there, the check has extremisation rules alone, which is
            // reported when the calculation is not linear.
            b.zeile(text("Dem Nachweis %d sind keine Lastkollektive zugeordnet.", n->Nummer), kFett);
            // The hint explains the finding above it and is not one itself. It therefore bypasses
            // zeile, leaves the count alone and has to advance y on its own.
            SVA_AddText(area, 10, *y,
                        "Das Rechenprogramm zeigt aktuell die Notwendigkeit einer nichtlinearen Berechnung an", 4098,
                        P().hinweis, 0);
            *y += 15;
        }
        if (!n->Typ) continue;
        // The limit keeps the index inside the scope arrays, whatever number the type gives.
        const int bereiche = std::min(n->Typ->AnzahlBereiche, NW_MAX_BEREICHE);
        // Starts true only if the type has scopes, and the first scope that can supply objects
        // clears it. A check without scopes thus never gets the line about 0 objects.
        bool ohneObjekte = bereiche > 0;
        for (int i = 0; i < bereiche; ++i) {
            const bool leer = n->Bereichsmodus[i] == 2 && n->Bereichsliste[i].empty();
            if (leer)
                b.zeile(text("Dem Nachweis %d sind keine %s zugeordnet.", n->Nummer, n->Typ->Bereiche[i].Name.c_str()),
                        kFett);
            // Mode 1 and an empty selection in mode 2 both count as "no objects". One scope in
            // mode 2 with an empty list therefore gives two findings: the missing kind and the 0
            // objects.
            if (!(leer || n->Bereichsmodus[i] == 1)) ohneObjekte = false;
        }
        if (ohneObjekte) b.zeile(text("Der Nachweis %d wird mit 0 Objekten geführt.", n->Nummer), kFett);
    }
    return b.ende("Nachweise");
}

// Looks at every extremisation rule of each check: first for an empty table, then, in mode 2, for
// numbers that do not exist and for a table that differs from the standard.
int NW_PruefeExtremierungen(int area, int* y) {
    Bericht b{area, y};
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        for (NW_EXTREMIERUNG* e = n->ErsteExtremierung; e; e = e->next) {
            if (e->Zeilen.empty()) {
                b.zeile(text("Nachweis %d - Extremierung %d: Die Tabelle ist leer.", n->Nummer, e->Nummer), kFett);
                continue;
            }
            // Tables in mode 1 are not compared, since NW_StandardFaktorenAktualisieren fills them
            // with the standard factors.
            if (e->Modus != 2) continue;
            for (const NW_Faktorzeile& z : e->Zeilen) {
                // Basis decides what the row number means: 1 a load case, 0 an action. With
                // another value the number is not looked up.
                if (e->Basis == 1 && !NW_FindLastfall(z.Nummer))
                    b.zeile(text("Nachweis %d - Extremierung %d: Der Lastfall %d existiert nicht.", n->Nummer,
                                 e->Nummer, z.Nummer),
                            kFett);
                if (e->Basis == 0 && !NW_FindEinwirkung(z.Nummer))
                    b.zeile(text("Nachweis %d - Extremierung %d: Die Einwirkung %d existiert nicht.", n->Nummer,
                                 e->Nummer, z.Nummer),
                            kFett);
            }
            // Only the returned table is used here; whatever the call leaves in these four
            // variables is ignored.
            int regel = 0, basis = 0, art = 0, kombination = 0;
            const std::vector<NW_Faktorzeile> standard =
                NW_StandardFaktorenExtremierung(n, &regel, &basis, &art, &kombination);
            if (NW_FaktortabellenVergleich(standard.data(), static_cast<int>(standard.size()), e->Zeilen.data(),
                                           static_cast<int>(e->Zeilen.size())) != 0)
                b.zeile(text("Nachweis %d - Extremierung %d: Der Tabelleninhalt entspricht nicht dem Standard.",
                             n->Nummer, e->Nummer),
                        kNormal);
        }
    return b.ende("Extremierungen");
}

// Works in two steps for each collective: the rows are counted into the load cases' Zaehler, then
// the load cases are searched for missing, repeated and conflicting ones. Values that Zaehler held
// before the call are lost.
int NW_PruefeLastkollektive(int area, int* y) {
    Bericht b{area, y};
    // Has to be a reference: NW_FindLastfall leads to the entries of this list, and the counts
    // made through it are read back below.
    std::vector<NW_LASTFALL>& lastfaelle = NW_Listen().Lastfaelle;
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) {
            const int nn = n->Nummer, kn = k->Nummer;
            // Every collective starts with fresh counters, also one without rows.
            for (NW_LASTFALL& l : lastfaelle) l.Zaehler = 0;
            int imperfektionen = 0;
            // Leaving here keeps an empty table at one finding; otherwise each permanent load case
            // would be reported as missing too.
            if (k->Zeilen.empty()) {
                b.zeile(text("Nachweis %d - Lastkollektiv %d: Die Tabelle ist leer.", nn, kn), kNormal);
                continue;
            }
            for (const NW_LkZeile& z : k->Zeilen) {
                // The sign tells the kind of row: 5 is load case 5, -4 is imperfection 4, and 0 is
                // a row without a number.
                if (z.Lastfall == 0) {
                    b.zeile(text("Nachweis %d - Lastkollektiv %d: Nulleintrag in Nummernspalte.", nn, kn), kFett);
                } else if (z.Lastfall > 0) {
                    if (NW_LASTFALL* l = NW_FindLastfall(z.Lastfall))
                        ++l->Zaehler;
                    else
                        b.zeile(text("Nachweis %d - Lastkollektiv %d: Der Lastfall %d existiert nicht.", nn, kn,
                                     z.Lastfall),
                                kFett);
                } else if (NW_FindImperfektion(-z.Lastfall)) {
                    // Counts rows, not different imperfections, so -1 entered twice already gives
                    // the message about several.
                    ++imperfektionen;
                } else {
                    b.zeile(text("Nachweis %d - Lastkollektiv %d: Die Imperfektion %d existiert nicht.", nn, kn,
                                 -z.Lastfall),
                            kFett);
                }
            }
            // Indexed directly by group number 1 to 100; element 0 stays unused.
            int gruppen[101] = {};
            // A check without a type gets 0 and is treated like the ordinary types; type 989 alone
            // is spared the message about missing permanent loads.
            const int typ = n->Typ ? n->Typ->Id : 0;
            for (const NW_LASTFALL& l : lastfaelle) {
                if (l.Zaehler == 0 && l.Einwirkung && l.Einwirkung->Art == 1 && typ != 989)
                    b.zeile(text("Nachweis %d - Lastkollektiv %d:  LF:%d (ständige Last) ist nicht aufgeführt.", nn, kn,
                                 l.Nummer),
                            kNormal);
                if (l.Zaehler > 1)
                    b.zeile(text("Nachweis %d - Lastkollektiv %d:  LF:%d ist mehrfach aufgeführt.", nn, kn, l.Nummer),
                            kNormal);
                // Adds one per load case, not per row. Load case 5 listed twice is a repetition
                // but no group conflict, while 5 and 6 of group 11 together give 2.
                if (l.Zaehler >= 1 && l.Gruppe >= 1 && l.Gruppe <= 100) ++gruppen[l.Gruppe];
            }
            // Groups are shown as letters: group 11 becomes 64 + 11 = 75, which is K.
            for (int g = 1; g <= 100; ++g)
                if (gruppen[g] > 1)
                    b.zeile(
                        text(
                            "Nachweis %d - Lastkollektiv %d:  Es sind mehrere Lastfälle der alt. Gruppe %c aufgeführt.",
                            nn, kn, 64 + g),
                        kNormal);
            if (imperfektionen > 1)
                b.zeile(text("Nachweis %d - Lastkollektiv %d:  Es sind mehrere Imperfektionen aufgeführt.", nn, kn),
                        kNormal);
        }
    return b.ende("Lastkollektive");
}

// Reports chosen object numbers that the object list of the scope's kind does not hold. Only mode
// 2 is examined, as the selection list applies there.
int NW_PruefeObjekte(int area, int* y) {
    Bericht b{area, y};
    for (NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) {
        if (!n->Typ) continue;
        for (int i = 0; i < std::min(n->Typ->AnzahlBereiche, NW_MAX_BEREICHE); ++i) {
            if (n->Bereichsmodus[i] != 2) continue;
            for (int nummer : n->Bereichsliste[i])
                if (!NW_ObjAuswahlEnthaelt(nummer, n->Typ->Bereiche[i].Objektart))
                    b.zeile(text("Nachweis %d: Objektnr. %d (Typ:%s) existiert nicht.", n->Nummer, nummer,
                                 n->Typ->Bereiche[i].Name.c_str()),
                            kFett);
        }
    }
    return b.ende("Nachweisobjekte");
}

// Looks up the colours first, then runs the sections in display order on the same y. The limit
// warning at the end does not enter the returned number.
int NW_ZustandPruefen(int area, int* y) {
    farben();
    int anzahl = NW_PruefeNachweise(area, y);
    anzahl += NW_PruefeExtremierungen(area, y);
    anzahl += NW_PruefeLastkollektive(area, y);
    anzahl += NW_PruefeObjekte(area, y);
    NW_LkGrenzeWarnung();
    return anzahl;
}

void NW_DialogZustandPruefen() {
    farben();
    PruefZustand& p = P();
    // The legend stands at fixed places; where the sheet font makes a line wider than the view
    // area of 560 pixels, the sheet is widened to take it (up to the screen).
    struct Legende {
        int x, y;
        const char* text;
        int font;
    };
    const Legende legende[4] = {
        {70, 20, "fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)", kFett},
        {80, 35, "normal gesetzte Meldungen (weisen auf außergewöhnliche Zustände hin)", kNormal},
        {90, 50, "Statusmeldungen (geben Auskunft über den Verlauf der Überprüfungen)", kNormal},
        {100, 63, "blass gesetzte Hinweise (geben Tips, wie Missstände behoben werden können)", 4098}};
    int w = 560, h = 350;
    // The view area runs from 8 to w - 9, which gives the 8 and 9; the further 24 keep the text
    // off its right side. A text of 460 pixels at x = 70 needs 70 + 460 + 41 = 571 and widens the
    // sheet.
    for (const Legende& l : legende) w = std::max(w, l.x + Env_TextWidthFont(l.text, l.font) + 8 + 9 + 24);
    // Screen limit: with w = 790 on 800 pixels, 800 <= 804 holds and w becomes 785.
    if (NPIXEL_X <= w + 14) w = NPIXEL_X - 15;
    if (NPIXEL_Y <= 364) h = NPIXEL_Y - 15;
    // The centre is remembered rather than a corner, so the sheet keeps its place even if its size
    // differs next time.
    if (!p.mitte) {
        p.mx = NPIXEL_X / 2;
        p.my = NPIXEL_Y / 2;
        p.mitte = true;
    }
    int r[4] = {p.mx - w / 2, p.my - h / 2, p.mx - w / 2 + w - 1, p.my - h / 2 + h - 1};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Überprüfung des aktuellen Zustandes", 10, 1);
    // Handed over before the sheet opens and read after it has ended, so both must live through
    // the whole dialog.
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Set_Windows_Break_Button(1);
    // Makes the window's close button return 1, the value that the loop below waits for.
    Set_Keyboard_Break_ReturnCode(1);
    const int area = SVA_Create(8, 40, w - 9, h - 9, 1, 1);
    SVA_AddPicture(area, "checkpic.bmp", 8, 15, 80, 70, Nearest_Color_Index(255, 255, 0));
    // Same order as the legend lines, so that each line shows the colour it explains.
    const int farbe[4] = {BLACK_CI, BLACK_CI, p.status, p.hinweis};
    for (int i = 0; i < 4; ++i)
        SVA_AddText(area, legende[i].x, legende[i].y, legende[i].text, legende[i].font, farbe[i], 0);
    SVA_AddLine(area, 10, 73, 510, 73, BLACK_CI);
    int y = 105;
    // The sections are called one by one instead of through NW_ZustandPruefen, which would also
    // issue the limit warning.
    int anzahl = NW_PruefeNachweise(area, &y);
    anzahl += NW_PruefeExtremierungen(area, &y);
    anzahl += NW_PruefeLastkollektive(area, &y);
    anzahl += NW_PruefeObjekte(area, &y);
    // Without findings y is 105 + 4 * 20 = 185 here, so this line stands at 195, below the four
    // status lines.
    if (anzahl == 0)
        SVA_AddText(area, 10, y + 10, "keine auf Fehler hinweisende Datenzustände entdeckt.", kFett, p.status, 0);
    SVA_Refresh(area);
    SVA_SetActive(area, 1);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != 1) {
    }
    // Adds the distance the sheet was moved, so that it opens there next time.
    p.mx += dx;
    p.my += dy;
    SVA_Delete(area);
    Undefine_Prop_Sheet();
}
