// The load-case factor table (psi and gamma per load case): standard or user-defined, kept aligned with
// the check editor's load cases, its text form, and the dialog that edits it.
#include "laststruktur/lastfakt.h"

#include <new>

#include "dialog/isva.h"
#include "laststruktur/einwstru.h"
#include "laststruktur/einwtrans.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

// Computes, edits, writes and reads the psi and gamma factors per load case. The module keeps one
// set of working rows in step, index by index, with the load-case list of NW_Listen(), and the
// Ausgewaehlt mark of that list decides which rows reach a table. Loading or the standard
// calculation fills rows and marks, the reconciling step makes psi, gamma and product agree, and
// Make_Lastfall_Faktortabelle copies the marked rows into a new table.
// Transfer_Laststruktur_Nachweise has to run before the rows are filled, because they take their
// order from that list. Tables are heap objects passed by pointer, and a function that replaces
// one frees the one it was given.
constexpr int kStandardCodes = 30;

// psi and gamma are indexed by superposition code minus 101. typ is 1 for standard and 0 for
// user-defined, ansicht 1 hides unmarked load cases, modus 1 makes the product the edited value
// instead of psi and gamma. letzteAnsicht is the view last drawn, with -1 for none yet.
struct LastFaktZustand {
    double psi[kStandardCodes] = {};
    double gamma[kStandardCodes] = {};
    int definiert = 0;
    int verfuegbar = 0;
    std::vector<LASTFALL_FAKTOR> zeilen;
    int typ = 0;
    int ansicht = 0;
    int modus = 0;
    bool mitteGesetzt = false;
    int mitteX = 0, mitteY = 0;
    int letzteAnsicht = -1;
};

// The state is built on first use, so calls made during static initialisation of other modules
// also find it ready.
LastFaktZustand& Z() {
    static LastFaktZustand z;
    return z;
}

// A failed allocation gives null instead of an exception; the callers test for it before they
// touch the table.
LASTFALL_FAKTORTABELLE* NeueTabelle() { return new (std::nothrow) LASTFALL_FAKTORTABELLE; }

}  // namespace

// Stores at most 30 factors; entries from n upwards keep their former values. With n <= 0 or a
// null array the stored factors stay as they are, but the standard type still counts as defined
// and available.
void Set_Lastfall_Standardfaktoren(int n, const double* psi, const double* gamma) {
    LastFaktZustand& z = Z();
    if (n > 0 && psi && gamma) {
        const int m = n < kStandardCodes ? n : kStandardCodes;
        for (int i = 0; i < m; ++i) {
            z.psi[i] = psi[i];
            z.gamma[i] = gamma[i];
        }
    }
    z.definiert = 1;
    z.verfuegbar = 1;
}

// Rebuilds the working rows from the load-case list and looks up each number in the table. Rows of
// the table whose load case no longer exists are dropped, and load cases without a row end up
// unmarked with zero factors. A null table therefore just clears rows and marks.
void Lade_Lastfall_Faktortabelle(const LASTFALL_FAKTORTABELLE* tabelle) {
    NW_Laststruktur& l = NW_Listen();
    // With an empty list the old rows stay. That does no harm to the loops over rows and list,
    // which stop at the shorter of the two.
    if (l.Lastfaelle.empty()) return;
    LastFaktZustand& z = Z();
    z.zeilen.assign(l.Lastfaelle.size(), LASTFALL_FAKTOR{});
    for (std::size_t i = 0; i < l.Lastfaelle.size(); ++i) {
        NW_LASTFALL& lf = l.Lastfaelle[i];
        LASTFALL_FAKTOR& r = z.zeilen[i];
        r.Lastfall = lf.Nummer;
        lf.Ausgewaehlt = 0;
        if (!tabelle) continue;
        for (const LASTFALL_FAKTOR& t : tabelle->Zeilen) {
            if (t.Lastfall != lf.Nummer) continue;
            r.Psi = t.Psi;
            r.Gamma = t.Gamma;
            r.Faktor = r.Psi * r.Gamma;
            lf.Ausgewaehlt = 1;
            // The first row for a number wins; a later duplicate is ignored.
            break;
        }
    }
}

// Frees alt before anything else, so its contents must already be in the working rows and the
// caller must not use the pointer again. This also holds when the allocation fails and null comes
// back.
LASTFALL_FAKTORTABELLE* Make_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* alt) {
    Free_Lastfall_Faktortabelle(alt);
    LASTFALL_FAKTORTABELLE* t = NeueTabelle();
    if (!t) return nullptr;
    const NW_Laststruktur& l = NW_Listen();
    const LastFaktZustand& z = Z();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i)
        if (l.Lastfaelle[i].Ausgewaehlt) t->Zeilen.push_back(z.zeilen[i]);
    t->Anzahl = static_cast<int>(t->Zeilen.size());
    t->Typ = z.typ;
    return t;
}

// Fills the working rows from the standard factors and returns the marked ones as a table of type
// 1, or null while no standard factors are defined. Whatever the rows and marks held before is
// overwritten.
LASTFALL_FAKTORTABELLE* Make_Lastfall_Standardtabelle() {
    LastFaktZustand& z = Z();
    if (!z.definiert) return nullptr;
    Transfer_Laststruktur_Nachweise(0);
    Lade_Lastfall_Faktortabelle(nullptr);
    int h = Count_Ordner_Ueberlagerungstyp(116);
    int t = Count_Lastfaelle_Ueberlagerungstyp(118);
    // A structure without such folders or load cases gives 0, which would divide gamma by zero
    // below; 1 leaves gamma undivided.
    if (h < 1) h = 1;
    if (t < 1) t = 1;
    NW_Laststruktur& l = NW_Listen();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i) {
        NW_LASTFALL& lf = l.Lastfaelle[i];
        const int c = lf.Ordner ? lf.Ordner->Art : 0;
        // Load cases outside a folder get code 0 and are skipped here, as are codes outside 101 to
        // 130. They keep the zero row and the cleared mark from the loading step.
        if (c < 101 || c > 100 + kStandardCodes) continue;
        LASTFALL_FAKTOR& r = z.zeilen[i];
        r.Psi = z.psi[c - 101];
        r.Gamma = z.gamma[c - 101];
        // With gamma 1.5, three folders of code 116 give 1.5 / 3 = 0.50 for a load case of code
        // 117, and two load cases of code 118 give 1.5 / 2 = 0.75 for each of them.
        if (c == 117) r.Gamma /= h;
        if (c == 118) r.Gamma /= t;
        r.Faktor = r.Psi * r.Gamma;
        // A product of 0 leaves the load case unmarked, so it gets no row in the table.
        lf.Ausgewaehlt = r.Faktor > 0 ? 1 : 0;
    }
    // Make_Lastfall_Faktortabelle copies the working type into the table, so it is set to 1 for
    // that call and then restored. Changing the working type for good is left to the callers.
    const int typ = z.typ;
    z.typ = 1;
    LASTFALL_FAKTORTABELLE* tab = Make_Lastfall_Faktortabelle(nullptr);
    z.typ = typ;
    if (tab) tab->Typ = 1;
    return tab;
}

void Lastfall_Faktoren_Abgleichen() {
    LastFaktZustand& z = Z();
    const NW_Laststruktur& l = NW_Listen();
    for (std::size_t i = 0; i < z.zeilen.size() && i < l.Lastfaelle.size(); ++i) {
        if (!l.Lastfaelle[i].Ausgewaehlt) continue;
        LASTFALL_FAKTOR& r = z.zeilen[i];
        if (z.modus == 0) {
            if (r.Psi == 0) r.Psi = 1.0;
            if (r.Gamma == 0) r.Gamma = 1.0;
            r.Faktor = r.Gamma * r.Psi;
        } else if (r.Faktor == 0) {
            r.Faktor = r.Psi = r.Gamma = 1.0;
        } else if (r.Faktor >= 1.0) {
            r.Psi = 1.0;
            r.Gamma = r.Faktor;
        } else {
            r.Psi = r.Faktor;
            r.Gamma = 1.0;
        }
    }
}

// Brings a table up to date with the current load cases and takes over its ownership; the caller
// continues with the result, which may be null. User-defined rows are kept by load-case number, a
// standard table is computed anew, and a table of another type is dropped.
LASTFALL_FAKTORTABELLE* Refresh_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle) {
    LastFaktZustand& z = Z();
    Transfer_Laststruktur_Nachweise(0);
    if (tabelle) {
        if (tabelle->Typ == 0) {
            // The rows must be loaded before the next call, which frees this same table.
            Lade_Lastfall_Faktortabelle(tabelle);
            z.typ = 0;
            return Make_Lastfall_Faktortabelle(tabelle);
        }
        // The type is read first because the table is gone after the next line.
        const int typ = tabelle->Typ;
        Free_Lastfall_Faktortabelle(tabelle);
        if (typ == 1) {
            z.typ = 1;
            return Make_Lastfall_Standardtabelle();
        }
        z.typ = 0;
        return nullptr;
    }
    // Without a table the standard type is offered when it is available; otherwise the caller gets
    // null.
    if (z.verfuegbar == 0) return nullptr;
    if (z.verfuegbar == 1) {
        z.typ = 1;
        return Make_Lastfall_Standardtabelle();
    }
    z.typ = 0;
    return nullptr;
}

// The old table is freed in either case. The working type becomes 1 only if a standard table could
// really be made.
LASTFALL_FAKTORTABELLE* Reset_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle, int typ) {
    Free_Lastfall_Faktortabelle(tabelle);
    if (typ == 1) {
        LASTFALL_FAKTORTABELLE* t = Make_Lastfall_Standardtabelle();
        if (t) Z().typ = t->Typ;
        return t;
    }
    Z().typ = 0;
    return nullptr;
}

// Writes count and type, then one line per row with two decimals. A gamma of 1.5 / 7 is thus
// stored as 0.21; for a standard table the refresh computes the full value again.
int Schreib_Lastfall_Faktortabelle(FILE* f, const LASTFALL_FAKTORTABELLE* tabelle) {
    if (!f || !tabelle) return 0;
    if (std::fprintf(f, " %d %d\n", tabelle->Anzahl, tabelle->Typ) < 0) return 0;
    for (int i = 0; i < tabelle->Anzahl && i < static_cast<int>(tabelle->Zeilen.size()); ++i) {
        const LASTFALL_FAKTOR& r = tabelle->Zeilen[static_cast<std::size_t>(i)];
        if (std::fprintf(f, " %d %.2f %.2f\n", r.Lastfall, r.Psi, r.Gamma) < 0) return 0;
    }
    return 1;
}

LASTFALL_FAKTORTABELLE* Lies_Lastfall_Faktortabelle(FILE* f, LASTFALL_FAKTORTABELLE* alt) {
    // The old table is kept until the new one is complete: a damaged text loses nothing.
    if (!f) return alt;
    int anzahl = 0, typ = 0;
    if (std::fscanf(f, "%d %d", &anzahl, &typ) != 2) return alt;
    LASTFALL_FAKTORTABELLE* t = NeueTabelle();
    if (!t) return alt;
    t->Typ = typ;
    // Rows are appended as they are read and nothing is reserved from the count. A damaged header
    // such as 2000000000 fails at the first missing row instead of asking for a huge block.
    for (int i = 0; i < anzahl; ++i) {
        LASTFALL_FAKTOR r;
        if (std::fscanf(f, "%d%lf%lf", &r.Lastfall, &r.Psi, &r.Gamma) != 3) {
            Free_Lastfall_Faktortabelle(t);
            return alt;
        }
        r.Faktor = r.Psi * r.Gamma;
        t->Zeilen.push_back(r);
    }
    t->Anzahl = static_cast<int>(t->Zeilen.size());
    // The old table is released only here, after the last point at which reading can fail.
    Free_Lastfall_Faktortabelle(alt);
    return t;
}

void Free_Lastfall_Faktortabelle(LASTFALL_FAKTORTABELLE* tabelle) { delete tabelle; }

void Zeige_Verkehrslast_Hinweis(int sva, int* y) {
    static const char* const zeilen[] = {
        "Gemäß Stellungnahme Nr. 102.021.150104 des BAST sind die Verkehrslasten",
        "ohne die Tandemlasten und nicht unter Ansatz feldweiser Verkehrslasten",
        "zu berücksichtigen. D.h. es sind nur die Flächenlasten anzusetzen.",
        "Da die Hauptspurlasten alternativ sind, werden die Teilsicherheitsbeiwerte",
        "der Hauptspurüberlasten durch die Anzahl der alternativen Spuren dividiert.",
    };
    // y is both start and result: it moves down 11 per line, 55 in total, so the caller can go on
    // drawing below the note.
    if (!y) return;
    const int farbe = Nearest_Color_Index(100, 160, 180);
    for (const char* z : zeilen) {
        SVA_AddText(sva, 15, *y, z, 4098, farbe, 0);
        *y += 11;
    }
}

void Zeige_Lastfall_Hinweis(int sva, int* y) {
    if (Z().typ == 1) Zeige_Verkehrslast_Hinweis(sva, y);
}

// The reference shows the live rows, so a later load or standard calculation changes what it
// refers to.
const std::vector<LASTFALL_FAKTOR>& Get_Lastfall_Arbeitszeilen() { return Z().zeilen; }
int Get_Lastfall_Faktortyp() { return Z().typ; }
void Set_Lastfall_Faktortyp(int typ) { Z().typ = typ; }
void Set_Lastfall_Editiermodus(int modus) { Z().modus = modus; }
// Stores the three values as given, without making them agree; Lastfall_Faktoren_Abgleichen does
// that afterwards. An index outside the rows is ignored.
void Set_Lastfall_Arbeitszeile(int i, double psi, double gamma, double faktor) {
    LastFaktZustand& z = Z();
    if (i < 0 || i >= static_cast<int>(z.zeilen.size())) return;
    z.zeilen[static_cast<std::size_t>(i)].Psi = psi;
    z.zeilen[static_cast<std::size_t>(i)].Gamma = gamma;
    z.zeilen[static_cast<std::size_t>(i)].Faktor = faktor;
}

// Assigning a fresh object also forgets the standard factors and the dialog position, so
// Set_Lastfall_Standardfaktoren is needed again before a standard table can be made.
void Reset_LastFakt_Zustand() { Z() = LastFaktZustand{}; }

// ---------------------------------------------------------------------------------------------
// The dialog.

namespace {

// These are the answers of the popup menus. 11 and 12 also occur as codes of click areas on the
// sheet, so the two kinds must not be mixed in one switch.
enum MenueCode {
    kTypStandard = 1,
    kTypBenutzer = 2,
    kAnsichtAlle = 11,
    kAnsichtAktive = 12,
    kBeiwerte = 21,
    kFaktoren = 22,
    kAlleAn = 31,
    kAlleAus = 32,
};

// Clears and rebuilds the whole list. The check boxes and number fields get addresses inside the
// load-case list and the working rows, so after a change to either vector the list has to be drawn
// again before the next event is handled.
void ListeZeichnen(int sva) {
    LastFaktZustand& z = Z();
    NW_Laststruktur& l = NW_Listen();
    // Static, because their addresses are handed to the view and must stay valid after this
    // function returns.
    static int aktiv = 1, inaktiv = 0, editierbar = 1, fest = 0;
    static double null = 0.0;
    SVA_Clear(sva);
    int y = 6;
    SVA_AddRect(sva, 15, y, 400, y + 17, Nearest_Color_Index(70, 120, 180));
    SVA_AddText(sva, 18, y + 13, z.typ == 0 ? "Typ: benutzerdefiniert" : "Typ: standard", 0x11000, WHITE_CI, 0);
    y += 30;
    if (z.typ == 1) Zeige_Verkehrslast_Hinweis(sva, &y);
    if (z.typ != 0) {
        SVA_AddText(sva, 15, y, "Beim Standardtyp sind die Faktoren nicht editierbar.", 4098, BLACK_CI, 0);
        y += 14;
        // Going back to the user-defined type later then starts with psi and gamma open for
        // editing.
        z.modus = 0;
    }
    y += 8;
    SVA_AddText(sva, 15, y, "Lastfall", 4096, BLACK_CI, 0);
    SVA_AddText(sva, 240, y, ZAV_PSI, 4096, BLACK_CI, 0);
    SVA_AddText(sva, 300, y, ZAV_GAMMA, 4096, BLACK_CI, 0);
    SVA_AddText(sva, 308, y + 3, "F", 4098, BLACK_CI, 0);
    SVA_AddText(sva, 352, y, "Faktor", 4096, BLACK_CI, 0);
    y += 6;
    SVA_AddLine(sva, 15, y, 420, y, BLACK_CI);
    SVA_AddLine(sva, 15, y + 2, 420, y + 2, BLACK_CI);
    y += 18;
    const int grau = Nearest_Color_Index(180, 180, 180);
    int* offen = z.typ == 0 ? &aktiv : &inaktiv;
    for (std::size_t i = 0; i < l.Lastfaelle.size() && i < z.zeilen.size(); ++i) {
        NW_LASTFALL& lf = l.Lastfaelle[i];
        if (z.ansicht == 1 && !lf.Ausgewaehlt) continue;
        LASTFALL_FAKTOR& r = z.zeilen[i];
        SVA_AddCheckBox(sva, 35, y, lf.Bezeichnung.c_str(), 4096, lf.Ausgewaehlt ? BLACK_CI : grau, &lf.Ausgewaehlt,
                        offen);
        if (lf.Ausgewaehlt) {
            // Either the two factors or the product can be edited, never both, and neither for the
            // standard type.
            int* beiwerte = (z.typ == 0 && z.modus == 0) ? &editierbar : &fest;
            int* faktor = (z.typ == 0 && z.modus == 1) ? &editierbar : &fest;
            SVA_AddFloatField(sva, 232, y, &r.Psi, "%4.2f", 4096, BLACK_CI, beiwerte);
            SVA_AddText(sva, 280, y, "x", 4096, BLACK_CI, 0);
            SVA_AddFloatField(sva, 292, y, &r.Gamma, "%4.2f", 4096, BLACK_CI, beiwerte);
            SVA_AddText(sva, 340, y, "=", 4096, BLACK_CI, 0);
            SVA_AddFloatField(sva, 352, y, &r.Faktor, "%4.2f", 4096, BLACK_CI, faktor);
        } else {
            // An unmarked load case shows a shared zero while its own row keeps its values; 0.70 x
            // 1.50 is back when it is ticked again.
            for (int x : {232, 292, 352}) SVA_AddFloatField(sva, x, y, &null, "%4.2f", 4096, grau, &fest);
        }
        y += 18;
    }
    // Jumps to the top only when the view has changed, so ticking a box far down does not move the
    // list.
    if (z.ansicht != z.letzteAnsicht) SVA_SetScrollFraction(sva, 0.0, 0.0);
    z.letzteAnsicht = z.ansicht;
    SVA_Refresh(sva);
}

// The first switch builds the menu for the clicked word, the second carries out the answer.
// Entries that change factors or marks get benutzer as their flag, which is 0 for the standard
// type.
void Menue(int code) {
    LastFaktZustand& z = Z();
    const int benutzer = z.typ == 0 ? 1 : 0;
    MENUE m;
    switch (code) {
    case 14:
        m.entries = {{"standard", kTypStandard, 1, nullptr, nullptr},
                     {"benutzerdefiniert", kTypBenutzer, 1, nullptr, nullptr}};
        break;
    case 11:
        m.entries = {{"alle Lastfälle anzeigen", kAnsichtAlle, 1, nullptr, nullptr},
                     {"nur aktivierte Lastfälle anzeigen", kAnsichtAktive, 1, nullptr, nullptr}};
        break;
    case 12:
        m.entries = {{"Beiwerte editieren", kBeiwerte, benutzer, nullptr, nullptr},
                     {"Faktoren editieren", kFaktoren, benutzer, nullptr, nullptr}};
        break;
    default:
        m.entries = {{"alle Lastfälle aktivieren", kAlleAn, benutzer, nullptr, nullptr},
                     {"alle Lastfälle deaktivieren", kAlleAus, benutzer, nullptr, nullptr}};
        break;
    }
    const int wahl = Menue_Manager(&m);
    switch (wahl) {
    case kTypStandard:
        if (z.typ != 0 || !z.verfuegbar) break;
        Init_Message();
        Fill_Message("Auf \"standard\" zurücksetzen?");
        if (!Answer_is_Yes()) break;
        if (z.verfuegbar == 1) {
            // Called for its effect on the working rows and marks. The table itself is freed
            // again, since the dialog makes its result from the rows on OK.
            LASTFALL_FAKTORTABELLE* s = Make_Lastfall_Standardtabelle();
            z.typ = s ? s->Typ : 0;
            Free_Lastfall_Faktortabelle(s);
        } else {
            z.typ = 0;
        }
        z.ansicht = 1;
        break;
    case kTypBenutzer:
        // The rows and marks stay, so the standard factors become the starting values for editing.
        z.typ = 0;
        break;
    case kAnsichtAlle:
        z.ansicht = 0;
        break;
    case kAnsichtAktive:
        z.ansicht = 1;
        break;
    case kBeiwerte:
        z.modus = 0;
        break;
    case kFaktoren:
        z.modus = 1;
        break;
    case kAlleAn:
    case kAlleAus:
        // Newly marked rows may still hold zeros; the reconciling after the menu turns them into
        // 1.0.
        for (NW_LASTFALL& lf : NW_Listen().Lastfaelle) lf.Ausgewaehlt = wahl == kAlleAn ? 1 : 0;
        z.ansicht = 0;
        break;
    default:
        break;
    }
}

}  // namespace

// The table passed in is consumed by the refresh, so the caller must replace its pointer with the
// result even after a cancel.
LASTFALL_FAKTORTABELLE* Edit_Lastfall_Faktortabelle(const char* titel, LASTFALL_FAKTORTABELLE* tabelle) {
    LastFaktZustand& z = Z();
    if (!z.mitteGesetzt) {
        z.mitteX = NPIXEL_X / 2;
        z.mitteY = NPIXEL_Y / 2;
        z.mitteGesetzt = true;
    }
    LASTFALL_FAKTORTABELLE* t = Refresh_Lastfall_Faktortabelle(tabelle);
    if (NW_Listen().Lastfaelle.empty()) {
        Init_Message();
        Fill_Message("Es sind zur Zeit keine Lastfälle definiert!");
        Draw_Message();
        return t;
    }
    int r[4] = {z.mitteX - 225, z.mitteY - 220, z.mitteX + 224, z.mitteY + 219};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, titel ? titel : "", 12, 1);
    // Taken after the frame check, so that all positions follow the rectangle as that call leaves
    // it.
    const int b = r[2] - r[0], h = r[3] - r[1];
    Draw_Funny_Text_to_PS("Typ   Ansicht   Bearbeiten   Auswahl", 14, 30);
    // The widths of the leading text give the left edges of the click areas, so the strings and
    // their lengths 6, 16, 29 and 36 must match the menu line drawn above.
    const int w = SVA_TextWidthN("Typ   ", 6);
    const int w2 = SVA_TextWidthN("Typ   Ansicht   ", 16);
    const int w3 = SVA_TextWidthN("Typ   Ansicht   Bearbeiten   ", 29);
    const int w4 = SVA_TextWidthN("Typ   Ansicht   Bearbeiten   Auswahl", 36);
    Add_Escape_Area_to_PS(12, 28, 12 + SVA_TextWidthN("Typ", 3) + 4, 44, 14);
    Add_Escape_Area_to_PS(12 + w, 28, 12 + w + SVA_TextWidthN("Ansicht", 7) + 4, 44, 11);
    Add_Escape_Area_to_PS(12 + w2, 28, 12 + w2 + SVA_TextWidthN("Bearbeiten", 10) + 4, 44, 12);
    Add_Escape_Area_to_PS(12 + w3, 28, 12 + w4 + 4, 44, 13);
    Add_Single_Button_to_PS(15, h - 28, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(b / 2 - 12, h - 28, "");
    Add_Single_Button_to_PS(b - 35, h - 28, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Add_Escape_Area_to_PS(9, 52, b - 29, h - 40, 3);
    const int sva = SVA_Create(9, 52, b - 9, h - 40, 0, 1);
    Activate_Prop_Sheet();
    // Makes the first drawing scroll to the top, whatever view was shown last time.
    z.letzteAnsicht = -1;
    Lastfall_Faktoren_Abgleichen();
    ListeZeichnen(sva);
    LASTFALL_FAKTORTABELLE* ergebnis = t;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        if (code == 1 || code == 2) {
            int dx = 0, dy = 0;
            Prop_Sheet_Displacement(&dx, &dy);
            // The shift of the window is added to the stored centre, so the next opening appears
            // where the user left it.
            z.mitteX += dx;
            z.mitteY += dy;
            SVA_Delete(sva);
            Undefine_Prop_Sheet();
            // Frees t and builds the result from the working rows; on cancel t itself is returned,
            // untouched by the editing.
            if (code == 1) ergebnis = Make_Lastfall_Faktortabelle(t);
            break;
        }
        if (code == 3) {
            // Clicks into the list have no effect for the standard type, so nothing needs to be
            // redrawn.
            if (z.typ != 0) continue;
            SVA_Event(sva);
        } else if (code >= 11 && code <= 14) {
            Menue(code);
        } else {
            continue;
        }
        // Reconcile first, then draw, so that the list shows the completed values.
        Lastfall_Faktoren_Abgleichen();
        ListeZeichnen(sva);
    }
    return ergebnis;
}

TALP_MODULE_RESET(Laststruktur, "laststruktur/lastfakt", Reset_LastFakt_Zustand)
