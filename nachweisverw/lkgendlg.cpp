// The generator dialog "Generierung von Lastkollektiven": the first sheet with its pages, load-case
// windows, groupings and factor page, and the second sheet that generates now or saves the rule.
#include "nachweisverw/lkgendlg.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/lkgen.h"
#include "nachweisverw/lkgenvor.h"
#include "nachweisverw/lkuebersicht.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfenster.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Fensterplatz {
    int code = 0;
    int x = 0, y = 0;
    int bereich = -1;
    int verschiebung = 0;
};

// What persists across calls and what one opening of the dialog uses.
struct Zustand {
    bool mitte1 = false, mitte2 = false;
    int mx1 = 0, my1 = 0, mx2 = 0, my2 = 0;
    int paar = 0;
    int seite = 0;
    Fensterplatz fenster[6] = {{21, 28, 133}, {22, 184, 133}, {23, 340, 133},
                               {31, 28, 133}, {32, 184, 133}, {33, 340, 133}};
    int breite = 128;  // of each drag-and-drop window, as the entries' font needs it
    int hintergrund = -1;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

constexpr int kHoehe = 194;

// The drag-and-drop windows are 128 pixels wide, three in a row from x 28 with 28 pixels between
// them.  Where the sheet font draws an entry wider (its text starts 24 pixels into the window,
// with 4 to spare), they grow by what it needs, the gaps shrinking to 16 pixels (which still hold
// each window's slider), up to x 486, whose slider ends at the register's inner edge; an entry
// still wider is drawn in the small font, and only where that does not fit either is it cut, with
// "..." (it is dragged with its whole name).
constexpr int kFensterLinks = 28, kFensterRechts = 486, kMindestLuecke = 16;
constexpr int kEintragEinzug = 24;
constexpr int kMaxBreite = (kFensterRechts - kFensterLinks - 2 * kMindestLuecke) / 3;

int Textbreite(const std::string& text, int font) { return Env_TextWidthFont(text.c_str(), font); }

// Lays the six windows out for the entries the dialog shows.
void FensterAuslegen(const std::vector<std::string>& eintraege) {
    Zustand& z = Z();
    int breit = 0;
    for (const std::string& e : eintraege) breit = std::max(breit, Textbreite(e, 4096));
    z.breite = std::clamp(kEintragEinzug + breit + 4, 128, kMaxBreite);
    const int luecke = std::max(kMindestLuecke, 156 - z.breite);
    for (int i = 0; i < 6; ++i) z.fenster[i].x = kFensterLinks + (i % 3) * (z.breite + luecke);
}

// The text of an entry as it fits into room pixels: whole in the sheet font, else whole in the
// small font, else cut in the small font with "..." after it.
std::string Passend(const std::string& text, int room, int* font) {
    *font = 4096;
    if (Textbreite(text, 4096) <= room) return text;
    *font = 4098;
    if (Textbreite(text, 4098) <= room) return text;
    std::string t = text;
    while (!t.empty() && Textbreite(t + "...", 4098) > room) t.pop_back();
    return t + "...";
}

bool Erlaubt(const NW_NACHWEIS* n) {
    return n && n->Typ && (n->Typ->LastkollektivMaske & (1 << NW_Verwaltung().Regelindex));
}

int BitIndex(int wert, int anzahl) {
    for (int i = 0; i < anzahl; ++i)
        if (wert == (1 << i)) return i;
    return 0;
}

int Farbe(int maske, int i) { return (maske >> i) & 1 ? BLACK_CI : RED_CI; }

NW_NACHWEIS* NachweisAn(int position) {
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    for (int i = 0; i < position && n; ++i) n = n->next;
    return n;
}

NW_NACHWEIS* StartNachweis() {
    const NW_EditorAktuell& ed = NW_Editor();
    NW_NACHWEIS* n = ed.Nachweis;
    if (!n && ed.Extremierung) n = ed.Extremierung->Nachweis;
    if (!n && ed.Lastkollektiv) n = ed.Lastkollektiv->Nachweis;
    if (!n && ed.LkGenerierung) n = ed.LkGenerierung->Nachweis;
    if (!n) n = ed.ErsterNachweis;
    if (Erlaubt(n)) return n;
    for (NW_NACHWEIS* m = ed.ErsterNachweis; m; m = m->next)
        if (Erlaubt(m)) return m;
    return nullptr;
}

void Meldung(std::initializer_list<const char*> zeilen) {
    Init_Message();
    for (const char* z : zeilen) Fill_Message(z);
    Set_Message_Symbol(MSG_SYMBOL_WARNING);
    Draw_Message();
}

void FreiAlleKollektive(NW_NACHWEIS* n) {
    while (n->ErstesLastkollektiv) NW_FreeLastkollektiv(n->ErstesLastkollektiv);
    n->ErstesLastkollektiv = n->LetztesLastkollektiv = nullptr;
    n->AnzahlLastkollektive = 0;
}

// Local settings of the first sheet.
struct Einstellungen {
    int nachweis = 0;
    int regel = 0, grenz = 0, kombi = 0;
    int ohne = 0, vorzeichen = 0, mehrere = 0, leitend = 0, haupt = 0;
};

struct Blatt1 {
    NW_NACHWEIS* n = nullptr;
    NW_LKGENERIERUNG* regel = nullptr;
    Einstellungen e;
    int hNachweis = -1, hRegel = -1, hGrenz = -1, hKombi = -1;
    int hOhne = -1, hVorz = -1, hMehr = -1, hLeit = -1, hHaupt = -1;
    int hListe = -1;
    int bereiche[6] = {-1, -1, -1, -1, -1, -1};
    int schieber = -1;
    int reiter[4] = {-1, -1, -1, -1};         // register members of pages 1 to 4
    int faktoren = -1, faktorKlick = -1;      // the factor area and its click area
    int klick[6] = {-1, -1, -1, -1, -1, -1};  // click areas of the six windows
    int rahmen[4] = {0, 0, 0, 0};             // the sheet's frame on the screen
    int dx = 0, dy = 0;                       // where the sheet was moved to
    int ok = -1, ab = -1, hilfe = -1;         // its buttons
};

void FuelleKombination(Blatt1& b) {
    const NACHWEISTYP* t = b.n->Typ;
    Truncate_Stringlist_of_PS(b.hKombi);
    if (b.e.regel == 0 && b.e.grenz == 0) {
        if (t->StandardKombination == 1) {
            Fill_Stringlist_of_PS(b.hKombi, "\xC0(G) = 1.00 / 1.00", BLACK_CI);  // 0xC0 gamma of the symbol font
            b.e.kombi = 0;
        } else {
            // 0xC0 gamma of the symbol font.
            for (const char* s : {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"})
                Fill_Stringlist_of_PS(b.hKombi, s, BLACK_CI);
            b.e.kombi = std::clamp(NW_Einstellungen().GammaWahl - 1, 0, 2);
        }
    } else {
        const char* k[3] = {"selten", "häufig", "quasiständig"};
        for (int i = 0; i < 3; ++i) Fill_Stringlist_of_PS(b.hKombi, k[i], Farbe(t->Kombination, i));
        b.e.kombi = BitIndex(t->StandardKombination, 3);
    }
}

void FuelleRegelListen(Blatt1& b) {
    const NACHWEISTYP* t = b.n->Typ;
    Truncate_Stringlist_of_PS(b.hRegel);
    const char* r[4] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm"};
    for (int i = 0; i < 4; ++i) Fill_Stringlist_of_PS(b.hRegel, r[i], Farbe(t->Regel, i));
    Truncate_Stringlist_of_PS(b.hGrenz);
    Fill_Stringlist_of_PS(b.hGrenz, "Tragfähigkeit", Farbe(t->Nachweisart, 0));
    Fill_Stringlist_of_PS(b.hGrenz, "Gebrauchstauglichkeit", Farbe(t->Nachweisart, 1));
    b.e.regel = BitIndex(t->StandardRegel, 4);
    b.e.grenz = BitIndex(t->StandardNachweisart, 2);
}

int Aktiv(bool an) { return an ? 1 : -1; }

// Texts of the pages at their base line, relative to the current sheet; drawn straight onto the
// screen so that a page change can clear them.
void Text(const char* text, int x, int y, int font = 4096, int ci = BLACK_CI) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    const int merk = pxQFnt();
    pxSFnt(font);
    pxFgc(ci);
    pxText(x1 + x, y1 + y, text);
    pxSFnt(merk);
}

void Leere(int left, int top, int right, int bottom) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    pxFgc(-1);
    pxRect(x1 + left, y1 + top, x1 + right, y1 + bottom);
}

void Rahmen(int left, int top, int right, int bottom) {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    pxFgc(-3);
    pxFrame(x1 + left, y1 + top, x1 + right, y1 + bottom);
}

void Zeichne_LkGen_Fenster(int code, int verschiebung, int left, int top, int right, int bottom);

// The window background, taken from the palette once.
void Init_LkGen_Farben() {
    Zustand& z = Z();
    if (z.hintergrund < 0) z.hintergrund = Nearest_Color_Index(255, 251, 240);
}

void LkGen_Fenster_Callback(int area, int /*sx*/, int sy, int left, int top, int right, int bottom, void* user) {
    (void)area;
    const int code = static_cast<int>(reinterpret_cast<std::intptr_t>(user));
    Zeichne_LkGen_Fenster(code, sy, left, top, right, bottom);
}

void Zeichne_LkGen_Fenster(int code, int verschiebung, int left, int top, int right, int bottom) {
    Zustand& z = Z();
    Init_LkGen_Farben();
    for (Fensterplatz& f : z.fenster)
        if (f.code == code) f.verschiebung = verschiebung;
    pxView(left, top, right, bottom);
    pxFgc(z.hintergrund);
    pxRect(left, top, right, bottom);
    if (code == 32 || code == 33) {
        const std::string d = std::to_string(z.paar + (code == 32 ? 1 : 2));
        pxFgc(Nearest_Color_Index(200, 200, 220));
        pxText(left + (z.breite - 16) / 2, top + 110, d.c_str());
    }
    if (const std::vector<LkGenEintrag>* l = LkGen_Fensterliste(code)) {
        int y = top + 17 - verschiebung;
        pxFgc(BLACK_CI);
        const int room = z.breite - kEintragEinzug - 4;
        const int font = pxQFnt();
        for (const LkGenEintrag& e : *l) {
            int f = 4096;
            const std::string t = Passend(LkGen_Eintragstext(e), room, &f);
            pxSFnt(f);
            pxText(left + kEintragEinzug, y, t.c_str());
            y += 16;
        }
        pxSFnt(font);
    }
    pxView(0, 0, NPIXEL_X - 1, NPIXEL_Y - 1);
}

void ZeigeSeite(Blatt1& b, int seite) {
    Zustand& z = Z();
    z.seite = seite;
    if (b.reiter[seite - 1] >= 0) Set_Selected_Register_Member(b.reiter[seite - 1]);
    const int regel = b.e.regel;
    const int nImp = static_cast<int>(NW_Listen().Imperfektionen.size());
    Leere(15, 97, 499, 359);
    for (int h : {b.hNachweis, b.hRegel, b.hGrenz, b.hKombi, b.hOhne, b.hVorz, b.hMehr, b.hLeit, b.hHaupt, b.hListe})
        if (h >= 0) Change_Activity_PS(h, 0);
    for (int a : b.bereiche)
        if (a >= 0) Change_Activity_PS(a, 0);
    for (int a : b.klick)
        if (a >= 0) Change_Activity_PS(a, 0);
    if (b.schieber >= 0) Change_Activity_PS(b.schieber, 0);
    if (b.faktorKlick >= 0) Change_Activity_PS(b.faktorKlick, 0);
    if (b.faktoren >= 0) SVA_SetActive(b.faktoren, 0);
    if (seite == 1) {
        Text("für den Nachweis", 30, 122);
        Text("Überl.-Regel", 30, 169);
        Text("Nachweistyp", 30, 195);
        Text("Kombi-typ", 30, 222);
        Change_Activity_PS(b.hNachweis, Aktiv(!b.regel));
        Change_Activity_PS(b.hRegel, 1);
        Change_Activity_PS(b.hGrenz, Aktiv(regel == 0 || regel == 1));
        Change_Activity_PS(b.hKombi, Aktiv(regel == 0 || (regel == 1 && b.e.grenz == 1)));
        Change_Activity_PS(b.hOhne, Aktiv(nImp >= 1));
        // The texts of the check boxes end before the list at x 294; where the sheet font is
        // wider they take the small font, both lines of a box alike.
        auto Haken = [](const char* t1, int y1, const char* t2 = "", int y2 = 0) {
            const int breit = std::max(Env_TextWidthFont(t1, 4096), Env_TextWidthFont(t2, 4096));
            const int font = 63 + breit > 294 - 3 ? 4098 : 4096;
            Text(t1, 63, y1, font);
            if (*t2) Text(t2, 63, y2, font);
        };
        Haken("Lastkollektive auch ohne", 249, "Imperfektionen generieren", 264);
        Change_Activity_PS(b.hVorz, Aktiv(nImp >= 1));
        Haken("Imperfektionen (+/-) ansetzen", 282);
        Change_Activity_PS(b.hMehr, Aktiv(nImp >= 2));
        Haken("unterschiedliche Imperfektionen", 301, "können auch gleichzeitig wirken", 316);
        if (regel == 0 || regel == 1) {
            Change_Activity_PS(b.hLeit, 1);
            Haken("mindestens ein Lastfall der führenden", 334, "Einwirkungen muß ungünstig wirken", 349);
            Text("folgende Einwirkungen können", 293, 139);
            Text("führend werden:", 293, 153);
        } else if (regel == 2) {
            Change_Activity_PS(b.hHaupt, 1);
            Haken("Hauptkombinationen generieren", 334);
            Text("Nebenkombinationen für die nachf.", 293, 139);
            Text("ausgew. Einwirkungen generieren", 293, 153);
        }
        if (regel != 3) {
            Change_Activity_PS(b.hListe, 1);
            int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
            NW_ListeSpaltenbreite();
            NW_ZeichneListe(x1 + 294, y1 + 165, x1 + 478, y1 + 349);
        }
    } else if (seite == 2 || seite == 3) {
        if (seite == 3) Uebernimm_Wirkungsfenster();
        if (seite == 2) {
            Text("unabhängig, einzeln", z.fenster[3].x - 1, 121);
            Text("treten gleichwirkend nur gemeinsam auf", z.fenster[4].x - 2, 121);
            Text("Drag and Drop", 27, 345);
            const char* paare[8] = {"1-2", "2-3", "3-4", "4-5", "5-6", "6-7", "7-8", "8-9"};
            const int xs[8] = {189, 226, 264, 301, 339, 376, 414, 451};
            for (int i = 0; i < 8; ++i) Text(paare[i], xs[i], 355, 4098);
            Change_Activity_PS(b.schieber, 1);
        } else {
            Text("günstig und ungünstig", z.fenster[0].x - 3, 124);
            Text("... immer ungünstig", z.fenster[1].x - 3, 124);
            Text("... immer günstig", z.fenster[2].x - 3, 124);
            Text("Verschieben Sie die Lastfälle von Fenster zu Fenster (Drag and Drop)", 26, 348);
        }
        const int erster = seite == 3 ? 0 : 3;
        for (int i = erster; i < erster + 3; ++i) {
            const Fensterplatz& f = z.fenster[i];
            Rahmen(f.x - 1, f.y - 1, f.x + z.breite, f.y + kHoehe);
            Change_Activity_PS(b.bereiche[i], 1);
            if (b.klick[i] >= 0) Change_Activity_PS(b.klick[i], 1);
            const std::vector<LkGenEintrag>* l = LkGen_Fensterliste(f.code);
            Resize_Origin_of_Scrollable_Area_PS(b.bereiche[i], z.breite, 16 * static_cast<int>(l ? l->size() : 0) + 12);
            Refresh_Scrollable_Area_PS(b.bereiche[i]);
        }
    } else if (seite == 4) {
        LkGenerierung& g = Get_LkGenerierung();
        g.TypImperfektionen = b.n->Typ && b.n->Typ->Rechenmodus == 2;
        g.AktNachweis = b.e.nachweis;
        g.Regel = b.e.regel;
        g.Grenzzustand = b.e.grenz;
        g.Kombination = b.e.kombi;
        if (g.Definition == 1) Setze_Standardfaktoren();
        Change_Activity_PS(b.faktorKlick, 1);
        SVA_SetActive(b.faktoren, 1);
        Fuelle_Faktorseite(b.faktoren);
    }
}

void Band(int area, int x1, int y1, int x2, int y2, int r, int g, int b) {
    SVA_AddRect(area, x1, y1, x2, y2, Nearest_Color_Index(r, g, b));
}

}  // namespace

void Fuelle_Faktorseite(int area) {
    LkGenerierung& g = Get_LkGenerierung();
    const NW_Laststruktur& l = NW_Listen();
    SVA_Clear(area);
    if (!g.Nachweis && !NW_Editor().ErsterNachweis) g.Definition = 2;
    static int aktiv = 1, situationen[3] = {1, 1, 1};
    Band(area, 10, 10, 425, 33, 223, 217, 204);
    SVA_AddText(area, 20, 25, "Definition:", 4096, BLACK_CI, 0);
    SVA_AddRadio(area, 115, 25, "standard", 4096, BLACK_CI, 1, &g.Definition, &aktiv);
    SVA_AddRadio(area, 230, 25, "benutzerdefiniert", 4096, BLACK_CI, 2, &g.Definition, &aktiv);
    int y = 105;
    if (g.Definition == 1) {
        g.Basis = 1;
        y = 85;
        if (((g.Regel == 0 || g.Regel == 1) && g.Grenzzustand == 0) || g.Regel == 2) {
            Band(area, 10, 33, 425, 85, 235, 245, 225);
            const int id = g.Nachweis && g.Nachweis->Typ ? g.Nachweis->Typ->Id : 0;
            if (id == 71 || id == 72 || id == 81 || id == 82 || id == 124) {
                g.Situation = 1;
                situationen[0] = situationen[2] = -1;
                situationen[1] = 1;
            } else {
                situationen[0] = 1;
                situationen[1] = g.Sonderlast ? 1 : -1;
                situationen[2] = g.Erdbeben && (g.Regel == 0 || g.Regel == 1) ? 1 : -1;
            }
            // The three choices end inside the band (x 425, the width the area shows): where the
            // sheet font makes the longest one run past it (its circle and gap 16 pixels), all three
            // take the small font.
            const char* const kSituation = "ständige und vorübergehende Bemessungssituation";
            const int font = 115 + 16 + Env_TextWidthFont(kSituation, 4096) > 425 ? 4098 : 4096;
            SVA_AddRadio(area, 115, 47, kSituation, font, BLACK_CI, 0, &g.Situation, &situationen[0]);
            SVA_AddRadio(area, 115, 63, "außergewöhnliche Bemessungssituation", font, BLACK_CI, 1, &g.Situation,
                         &situationen[1]);
            SVA_AddRadio(area, 115, 79, "Erdbeben-Bemessungssituation", font, BLACK_CI, 2, &g.Situation,
                         &situationen[2]);
            y = 142;
        }
    } else {
        Band(area, 10, 33, 425, 55, 235, 245, 225);
        SVA_AddText(area, 20, 47, "Basis:", 4096, BLACK_CI, 0);
        SVA_AddRadio(area, 115, 47, "Einwirkungen", 4096, BLACK_CI, 1, &g.Basis, &aktiv);
        SVA_AddRadio(area, 230, 47, "Lastfälle", 4096, BLACK_CI, 2, &g.Basis, &aktiv);
    }
    if (g.Regel <= 2) {
        SVA_AddText(area, 195, y - 12, "\xB8", 4096, BLACK_CI, 0);  // 0xB8 psi of the symbol font
        SVA_AddText(area, 204, y - 8, g.Regel == 2 ? "NK" : "dom", 4098, BLACK_CI, 0);
        SVA_AddText(area, 255, y - 12, "\xB8", 4096, BLACK_CI, 0);  // 0xB8 psi of the symbol font
        SVA_AddText(area, 264, y - 8, g.Regel == 2 ? "HK" : "sub", 4098, BLACK_CI, 0);
    }
    SVA_AddText(area, 311, y - 12,
                "\xC0"  // 0xC0 gamma of the symbol font
                "F",
                4096, BLACK_CI, 0);
    SVA_AddText(area, 327, y - 8, "sup", 4098, BLACK_CI, 0);
    SVA_AddText(area, 374, y - 12,
                "\xC0"  // 0xC0 gamma of the symbol font
                "F",
                4096, BLACK_CI, 0);
    SVA_AddText(area, 391, y - 8, "inf", 4098, BLACK_CI, 0);
    SVA_AddText(area, 20, y - 12, g.Basis == 2 ? "Lastfall" : "Einwirkung", 4096, BLACK_CI, 0);
    SVA_AddLine(area, 15, y - 5, 420, y - 5, BLACK_CI);
    SVA_AddLine(area, 15, y - 3, 420, y - 3, BLACK_CI);
    y += 13;
    const int editierbar = g.Definition == 2 ? 1 : -1;
    std::vector<LkGenFaktorzeile>& tabelle = g.Basis == 2 ? g.Lastfalltabelle : g.Einwirkungstabelle;
    for (LkGenFaktorzeile& z : tabelle) {
        SVA_AddCheckBox(area, 35, y, z.Label.c_str(), 4096, BLACK_CI, &z.Wirkt, &aktiv);
        if (!z.Wirkt) {
            for (double& f : z.F) f = 0.0;
        }
        static int gesperrt = -1;
        for (int k = 0; k < 4; ++k) {
            if (k < 2 && g.Regel == 3) continue;
            SVA_AddFloatField(area, 192 + 60 * k, y, &z.F[k], "%4.2f", 4096, BLACK_CI,
                              z.Wirkt ? (editierbar > 0 ? &aktiv : &gesperrt) : &gesperrt);
        }
        y += 18;
    }
    if (g.TypImperfektionen && !l.Imperfektionen.empty()) {
        y += 10;
        SVA_AddText(area, 20, y, "Imperfektion", 4096, BLACK_CI, 0);
        SVA_AddText(area, 195, y, "Faktor", 4096, BLACK_CI, 0);
        SVA_AddLine(area, 15, y + 5, 420, y + 5, BLACK_CI);
        SVA_AddLine(area, 15, y + 7, 420, y + 7, BLACK_CI);
        y += 24;
        static int imp = 1;
        imp = editierbar;
        for (LkGenFaktorzeile& z : g.Imperfektionstabelle) {
            SVA_AddCheckBox(area, 35, y, z.Label.c_str(), 4096, BLACK_CI, &z.Wirkt, &imp);
            SVA_AddFloatField(area, 192, y, &z.F[2], "%4.2f", 4096, BLACK_CI, &imp);
            y += 18;
        }
    }
    SVA_Refresh(area);
}

namespace {

// The second sheet; returns the choice (0 generate now, 1 save the rule) or -1 on Cancel; *loeschen
// receives the delete box.
int Blatt2(bool bearbeiten, bool hatKollektive, int* loeschen) {
    Zustand& z = Z();
    LkGenerierung& g = Get_LkGenerierung();
    int speichern = 0, maximum = 0, dritte = 0, sofort = 0;
    Get_LkGenerierung_Grenzen(&speichern, &maximum, &dritte, &sofort);
    const int n = g.Ergebnis;
    const bool darfSpeichern = speichern > 0 && !NW_Verwaltung().KeineLkGenSpeichern;
    if (!z.mitte2) {
        z.mx2 = NPIXEL_X / 2;
        z.my2 = NPIXEL_Y / 2;
        z.mitte2 = true;
    }
    // The explanations of the two ways stand right of the choice list at 118; the sheet is 427
    // pixels wide, or wider where this platform's font makes their longest line run past it.
    int breite = 427;
    for (const char* t :
         {"Es existiert im aktuell bearbeiteten Modul", "keine Methode, die so viele Lastkollektive",
          "Verringern Sie die Anzahl der Lastkollektive!", "Alle sich ergebenden Lastkollektive werden jetzt",
          "erzeugt und erscheinen sofort im Objektfenster", "Vorteil:  Lastkollektive können einzeln augewählt,",
          "Im Objektfenster der Nachweisverwaltung erscheint", "das nebenstehende Symbol. Die Durchführung der",
          "Generierungsvorschrift erfolgt im Rechenprogramm.", "Vorteil:  Die Generierungsvorschrift kann zu einem"})
        breite = std::max(breite, 119 + Env_TextWidthFont(t, 4096) + 12);
    const int mehr = breite - 427;
    // Its left edge stays where the 427 pixels put it; a wider sheet grows to the right.
    int r[4] = {z.mx2 - 214, z.my2 - 190, z.mx2 - 214 + breite, z.my2 - 190 + 379};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Übernahmemodus", 4, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Text("Wählen Sie eine der folgenden Möglichkeiten", 117, 117);
    Draw_Funny_Line_to_PS(0, 1, 281, 427 + mehr, 281);
    Text("Klicken Sie auf das nebenstehende Symbol, um die", 82, 308);
    Text("sich aktuell ergebenden Lastkollektive einzusehen.", 82, 325);
    Draw_Funny_Area_to_PS(1, 28, 45, 398, 92);
    Text("Unter Berücksichtigung der aktuell definierten", 36, 64);
    Text("Einschränkungen ergeben sich", 36, 81);
    char anzahl[64];
    if (n > maximum)
        std::snprintf(anzahl, sizeof anzahl, "über %d Lastkollektive.", maximum);
    else
        std::snprintf(anzahl, sizeof anzahl, "%d Lastkollektive.", n);
    // After the label, also where the label's font runs wider than the place it was laid out for.
    const int xAnzahl = std::max(217, 36 + Env_TextWidthFont("Einschränkungen ergeben sich", 4096) + 5);
    Text(anzahl, xAnzahl, 81);
    Text(anzahl, xAnzahl + 1, 81);
    int box = 0;
    const int hBox = Add_Logical_Button_to_PS(39, 248, Aktiv(hatKollektive), 0, &box, 0);
    Text("bestehende Lastkollektive zum Nachweis vorher löschen", 60, 259);
    int wahl = 0;
    const bool keinWeg = n > sofort && (n > speichern || !darfSpeichern);
    if (keinWeg)
        wahl = 2;
    else if (darfSpeichern && (n <= speichern || bearbeiten || n > sofort))
        wahl = 1;
    const int hListe = Add_Stringlist_to_PS(118, 125, 34, 2, &wahl, 1, 1);
    Fill_Stringlist_of_PS(hListe, "Generierung jetzt durchführen", n > sofort ? RED_CI : BLACK_CI);
    if (darfSpeichern)
        Fill_Stringlist_of_PS(hListe, "Generierungsvorschrift speichern", n > speichern ? RED_CI : BLACK_CI);
    Add_Single_Button_to_PS(27, 294, 40, 36, 1, 2, "", -5, -7);
    const int ok = Add_Single_Button_to_PS(380 + mehr, 352, 1, 10, 0, SYMBOLIC_OK_RASTER);
    Add_Single_Button_to_PS(24, 352, 1, 11, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(202 + mehr / 2, 352, "");
    Set_Windows_Break_Button(11);
    if (keinWeg) {
        Fill_Stringlist_of_PS(hListe, " ");
        Change_Activity_PS(hListe, -1);
        Change_Activity_PS(ok, -1);
        Change_Activity_PS(hBox, -1);
        Text("Es existiert im aktuell bearbeiteten Modul", 118, 178);
        Text("keine Methode, die so viele Lastkollektive", 118, 192);
        Text("verwalten kann.", 118, 206);
        Text("Verringern Sie die Anzahl der Lastkollektive!", 118, 224);
        Text("Verringern Sie die Anzahl der Lastkollektive!", 119, 224);
    }
    auto erklaere = [&](bool pruefen) {
        if (pruefen && wahl == 0 && n > sofort) {
            Meldung({"Es ergeben sich zu viele", "Lastkollektive für die", "ausgewählte Methode!"});
            wahl = 1;
        } else if (pruefen && wahl == 1 && n > speichern) {
            Meldung({"Es ergeben sich zu viele", "Lastkollektive für die", "ausgewählte Methode!"});
            wahl = 0;
        } else if (pruefen && wahl == 0 && bearbeiten) {
            Meldung({"Die Lastkollektive ergeben sich aus einer bereits",
                     "definierten Lastkollektiv-Generierungsvorschrift.",
                     "Wenn Sie \"Generierung jetzt durchführen\" wählen,", "werden die Lastkollektive erzeugt und die",
                     "Generierungsvorschrift aufgegeben."});
        }
        Activate_Prop_Sheet();
        Leere(26, 132, 98, 234);
        if (wahl == 2) return;
        Leere(117, 166, 424 + mehr, 242);
        if (wahl == 0) {
            Text("Alle sich ergebenden Lastkollektive werden jetzt", 118, 178);
            Text("erzeugt und erscheinen sofort im Objektfenster", 118, 192);
            Text("der Nachweisverwaltung.", 118, 206);
            Text("Vorteil:  Lastkollektive können einzeln augewählt,", 118, 224);
            Text("nachbearbeitet oder gelöscht werden.", 167, 238);
        } else {
            Text("Im Objektfenster der Nachweisverwaltung erscheint", 118, 178);
            Text("das nebenstehende Symbol. Die Durchführung der", 118, 192);
            Text("Generierungsvorschrift erfolgt im Rechenprogramm.", 118, 206);
            Text("Vorteil:  Die Generierungsvorschrift kann zu einem", 118, 224);
            Text("späteren Zeitpunkt geändert werden.", 167, 238);
        }
    };
    Activate_Prop_Sheet();
    erklaere(!keinWeg);
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 10 || code == 11) break;
        if (code == 1 && !keinWeg) {
            erklaere(true);
        } else if (code == 2) {
            NW_EditorAktuell& ed = NW_Editor();
            ed.Lastkollektiv = g.Sammelnachweis.ErstesLastkollektiv;
            Dialog_LkUebersicht(&g.Sammelnachweis, nullptr);
            ed.Lastkollektiv = nullptr;
            Activate_Prop_Sheet();
        }
    }
    z.mx2 += dx;
    z.my2 += dy;
    *loeschen = box;
    Undefine_Prop_Sheet();
    return code == 10 ? wahl : -1;
}

}  // namespace

std::vector<LkGenEintrag>* LkGen_Fensterliste(int fenster) {
    LkGenerierung& g = Get_LkGenerierung();
    const int k = Z().paar;
    switch (fenster) {
    case 21:
        return &g.Fenster[2];
    case 22:
        return &g.Fenster[1];
    case 23:
        return &g.Fenster[0];
    case 31:
        return &g.Unzugeordnet;
    case 32:
        return &g.Gruppierungslisten[k];
    case 33:
        return &g.Gruppierungslisten[k + 1];
    default:
        return nullptr;
    }
}

int LkGen_Verschiebe(int quelle, int eintrag, int ziel) {
    if (quelle == ziel || quelle / 10 != ziel / 10) return 1;
    std::vector<LkGenEintrag>* q = LkGen_Fensterliste(quelle);
    std::vector<LkGenEintrag>* z = LkGen_Fensterliste(ziel);
    if (!q || !z || eintrag < 0 || eintrag >= static_cast<int>(q->size())) return 1;
    const LkGenEintrag e = (*q)[static_cast<std::size_t>(eintrag)];
    if (quelle / 10 == 3 && e.Art == 1) return 1;
    z->push_back(e);
    q->erase(q->begin() + eintrag);
    std::stable_sort(z->begin(), z->end(), [](const LkGenEintrag& a, const LkGenEintrag& b) {
        return a.Art != b.Art ? a.Art < b.Art : a.Index < b.Index;
    });
    return 0;
}

void Uebernimm_Wirkungsfenster() {
    LkGenerierung& g = Get_LkGenerierung();
    auto setze = [&g](const LkGenEintrag& e, int modus) {
        const auto i = static_cast<std::size_t>(e.Index);
        if (e.Art == 1 && e.Index >= 0 && e.Index < 9) g.Gruppierungen[e.Index].Modus = modus;
        if (e.Art == 2 && i < g.LfModus.size()) g.LfModus[i] = modus;
        if (e.Art == 3 && i < g.ImpModus.size()) g.ImpModus[i] = modus;
    };
    for (int m = 1; m <= 3; ++m) {
        for (const LkGenEintrag& e : g.Fenster[m - 1]) setze(e, m);
        g.Fenster[m - 1].clear();
    }
    auto fenster = [](int modus) { return (modus == 1 || modus == 2) ? modus - 1 : 2; };
    for (int k = 0; k < 9; ++k)
        if (!g.Gruppierungslisten[k].empty()) g.Fenster[fenster(g.Gruppierungen[k].Modus)].push_back({1, k});
    for (const LkGenEintrag& e : g.Unzugeordnet) {
        const auto i = static_cast<std::size_t>(e.Index);
        int modus = 3;
        if (e.Art == 2 && i < g.LfModus.size()) modus = g.LfModus[i];
        if (e.Art == 3 && i < g.ImpModus.size()) modus = g.ImpModus[i];
        g.Fenster[fenster(modus)].push_back(e);
        if (e.Art == 2 && i < g.LfGruppierung.size()) g.LfGruppierung[i] = 0;
        if (e.Art == 3 && i < g.ImpGruppierung.size()) g.ImpGruppierung[i] = 0;
    }
    for (int k = 0; k < 9; ++k)
        for (const LkGenEintrag& e : g.Gruppierungslisten[k]) {
            setze(e, g.Gruppierungen[k].Modus);
            const auto i = static_cast<std::size_t>(e.Index);
            if (e.Art == 2 && i < g.LfGruppierung.size()) g.LfGruppierung[i] = k + 1;
            if (e.Art == 3 && i < g.ImpGruppierung.size()) g.ImpGruppierung[i] = k + 1;
        }
}

void LkGen_DragAndDrop(int fenster) {
    Zustand& z = Z();
    int sx = 0, sy = 0, sx2 = 0, sy2 = 0;
    Inquire_Prop_Sheet_Frame(&sx, &sy, &sx2, &sy2);
    const Fensterplatz* quelle = nullptr;
    for (const Fensterplatz& f : z.fenster)
        if (f.code == fenster) quelle = &f;
    std::vector<LkGenEintrag>* liste = LkGen_Fensterliste(fenster);
    if (!quelle || !liste) return;
    const int left = sx + quelle->x, top = sy + quelle->y;
    int treffer = -1;
    for (std::size_t i = 0; i < liste->size(); ++i) {
        const int basis = top + 17 - quelle->verschiebung + 16 * static_cast<int>(i);
        const int breite = Env_TextWidthFont(LkGen_Eintragstext((*liste)[i]).c_str(), 4096);
        if (M_YPOS >= basis - 10 && M_YPOS <= basis + 2 && M_XPOS >= left + 6 && M_XPOS <= left + 24 + breite + 19)
            treffer = static_cast<int>(i);
    }
    if (treffer < 0) return;
    const std::string text = LkGen_Eintragstext((*liste)[static_cast<std::size_t>(treffer)]);
    const int breite = Env_TextWidthFont(text.c_str(), 4096) + 4;
    while (M_LEFT) {
        if (!Get_Mouse_Event()) break;
        if (!M_LEFT) break;
        Save_Screen_Rectangle(M_XPOS, M_YPOS - 12, M_XPOS + breite, M_YPOS + 4);
        pxFgc(BLACK_CI);
        pxText(M_XPOS + 2, M_YPOS, text.c_str());
        Restore_Screen_Rectangle();
    }
    int ziel = 0;
    for (const Fensterplatz& f : z.fenster) {
        if (f.code / 10 != fenster / 10) continue;
        if (M_XPOS >= sx + f.x && M_XPOS < sx + f.x + z.breite && M_YPOS >= sy + f.y && M_YPOS < sy + f.y + kHoehe)
            ziel = f.code;
    }
    const bool bewegt = ziel && LkGen_Verschiebe(fenster, treffer, ziel) == 0;
    for (const Fensterplatz& f : z.fenster)
        if ((f.code == fenster || (bewegt && f.code == ziel)) && f.bereich >= 0) {
            const std::vector<LkGenEintrag>* l = LkGen_Fensterliste(f.code);
            Resize_Origin_of_Scrollable_Area_PS(f.bereich, z.breite, 16 * static_cast<int>(l ? l->size() : 0) + 12);
            Refresh_Scrollable_Area_PS(f.bereich);
        }
}

int LkGen_Gruppenpaar(int position) { return std::clamp((position + 150) / 500, 0, 7); }

int LkGen_AktuellesGruppenpaar() { return Z().paar; }

void LkGen_Gruppenschieber(int was, int position) {
    Zustand& z = Z();
    z.paar = LkGen_Gruppenpaar(position);
    if (was == 0) {
        for (int i = 3; i < 6; ++i)
            if (z.fenster[i].bereich >= 0) Refresh_Scrollable_Area_PS(z.fenster[i].bereich);
    }
}

std::string LkGen_Eintragstext(const LkGenEintrag& e) {
    const NW_Laststruktur& l = NW_Listen();
    const auto i = static_cast<std::size_t>(e.Index);
    if (e.Art == 1) return "Gruppierung " + std::to_string(e.Index + 1);
    if (e.Art == 2 && i < l.Lastfaelle.size()) return l.Lastfaelle[i].Bezeichnung;
    if (e.Art == 3 && i < l.Imperfektionen.size()) return l.Imperfektionen[i].Bezeichnung;
    return std::string();
}

namespace {

// The check the dialog works for: the rule's, or for a new generation the first check that may
// take collectives (null, after a message, when there is none).
NW_NACHWEIS* NachweisDesDialogs(NW_LKGENERIERUNG* regel) {
    if (!regel) {
        NW_NACHWEIS* n = StartNachweis();
        if (!n)
            Meldung({"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                     "Lastkollektiv zugeordnet werden kann."});
        return n;
    }
    NW_NACHWEIS* n = regel->Nachweis;
    return n && n->Typ ? n : nullptr;
}

// The generator's lists and windows filled for the current check, laid out so that every entry
// can be dragged into every window of its page; the first grouping pair and no page shown.
void BereiteFensterVor() {
    Init_LkGen_Fenster();
    Init_LkGenerierung_Listen();
    std::vector<std::string> eintraege;
    for (int code : {21, 22, 23, 31, 32, 33})
        if (const std::vector<LkGenEintrag>* l = LkGen_Fensterliste(code))
            for (const LkGenEintrag& e : *l) eintraege.push_back(LkGen_Eintragstext(e));
    FensterAuslegen(eintraege);
    Zustand& z = Z();
    z.paar = 0;
    z.seite = 0;
}

// The sheet's frame round the middle where the user left it (the screen's middle the first time),
// kept on the screen.
void Blattrahmen(int r[4]) {
    Zustand& z = Z();
    if (!z.mitte1) {
        z.mx1 = NPIXEL_X / 2;
        z.my1 = NPIXEL_Y / 2;
        z.mitte1 = true;
    }
    r[0] = z.mx1 - 258;
    r[1] = z.my1 - 202;
    r[2] = z.mx1 + 258;
    r[3] = z.my1 + 201;
    Check_Prop_Sheet_Frames(r);
    z.mx1 = (r[0] + r[2] + 1) / 2;
    z.my1 = (r[1] + r[3] + 1) / 2;
}

// The options of the first page from the generator's defaults: a new generation for the checks
// 121 and 125 has no leading unfavourable action, a structure without imperfections none of them.
void SetzeVorgaben(Blatt1& b) {
    const LkGenerierung& g = Get_LkGenerierung();
    b.e.ohne = g.Vorgaben[0];
    b.e.mehrere = g.Vorgaben[1];
    b.e.vorzeichen = g.Vorgaben[2];
    b.e.leitend = g.Vorgaben[3];
    b.e.haupt = g.Vorgaben[4];
    if (!b.regel && (b.n->Typ->Id == 121 || b.n->Typ->Id == 125)) b.e.leitend = 0;
    if (NW_Listen().Imperfektionen.empty()) b.e.ohne = 1;
}

// The load structure's list view as the dialog shows it (one column, the actions filtered, the
// variable actions and the restraints selected); gives the view to put back when the dialog closes.
NW_Listenansicht OeffneListenansicht() {
    NW_Laststruktur& l = NW_Listen();
    const NW_Listenansicht merk = l.Ansicht;
    l.Ansicht.Basis = 0;
    l.Ansicht.ZeilenProSpalte = 99999;
    l.Ansicht.Einwirkungsfilter = 1;
    NW_Verwaltung().LkGenDialogOffen = 1;
    for (NW_EINWIRKUNG& e : l.Einwirkungen) e.Ausgewaehlt = (e.Art == 2 || e.Art == 4) ? 1 : 0;
    return merk;
}

// The sheet with its buttons, its head and its four tabs.
void DefiniereBlattMitReitern(Blatt1& b) {
    const int* r = b.rahmen;
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Generierung von Lastkollektiven", 4, 1);
    Prop_Sheet_Displacement(&b.dx, &b.dy);
    const char* kopf = "Angaben zur Einschränkung der Anzahl der zu generierenden Lastkollektive";
    Text(kopf, 20, 62);
    Text(kopf, 21, 62);
    b.ok = Add_Single_Button_to_PS(477, 375, 1, 2, 0, SYMBOLIC_OK_RASTER);
    b.ab = Add_Single_Button_to_PS(15, 375, 1, 3, 0, SYMBOLIC_BREAK_RASTER);
    b.hilfe = Add_Help_to_PS(246, 375, "LKOM_GENERATION");
    Set_Windows_Break_Button(3);
    Add_Register_to_PS(13, 71, 501, 361, 95);
    b.reiter[0] = Add_Member_to_Register(13, 92, 1001, 1, "allgemein");
    b.reiter[3] = Add_Member_to_Register(94, 203, 1004, 1, "Faktorisierung");
    b.reiter[1] = Add_Member_to_Register(204, 353, 1002, 1, "Lastfallgruppierungen");
    b.reiter[2] = Add_Member_to_Register(354, 503, 1003, 1, "Die Lastfälle wirken ...");
    // Captions centred on their tabs, in the small font where the sheet's font leaves less than 4
    // pixels to a tab's edges.
    const struct {
        const char* text;
        int x1, x2;
    } kReiter[4] = {{"allgemein", 13, 92},
                    {"Faktorisierung", 94, 203},
                    {"Lastfallgruppierungen", 204, 353},
                    {"Die Lastfälle wirken ...", 354, 503}};
    for (const auto& k : kReiter) {
        const int font = Env_TextWidthFont(k.text, 4096) <= k.x2 - k.x1 - 8 ? 4096 : 4098;
        Text(k.text, k.x1 + (k.x2 - k.x1 + 1 - Env_TextWidthFont(k.text, font)) / 2, 86, font);
    }
}

// The page "allgemein": the check, the rule, the limit state and the combination, the switches
// of the imperfections and of the leading action, the list of the load structure.
void AllgemeineSeite(Blatt1& b) {
    b.hNachweis = Add_Stringlist_to_PS(29, 130, 28, 1, &b.e.nachweis, 101, Aktiv(!b.regel));
    for (NW_NACHWEIS* m = NW_Editor().ErsterNachweis; m; m = m->next)
        Fill_Stringlist_of_PS(b.hNachweis, m->Name.c_str(), Erlaubt(m) ? BLACK_CI : RED_CI);
    b.hRegel = Add_Stringlist_to_PS(117, 156, 20, 1, &b.e.regel, 102, 1);
    b.hGrenz = Add_Stringlist_to_PS(117, 182, 20, 1, &b.e.grenz, 103, 1);
    b.hKombi = Add_Stringlist_to_PS(117, 209, 20, 1, &b.e.kombi, 104, 1);
    FuelleRegelListen(b);
    FuelleKombination(b);
    b.hOhne = Add_Logical_Button_to_PS(40, 239, 1, 0, &b.e.ohne, 0);
    b.hVorz = Add_Logical_Button_to_PS(40, 272, 1, 0, &b.e.vorzeichen, 0);
    b.hMehr = Add_Logical_Button_to_PS(40, 291, 1, 0, &b.e.mehrere, 0);
    b.hLeit = Add_Logical_Button_to_PS(40, 324, 1, 0, &b.e.leitend, 0);
    b.hHaupt = Add_Logical_Button_to_PS(40, 324, 1, 0, &b.e.haupt, 0);
    b.hListe = Add_Escape_Area_to_PS(294, 165, 478, 349, 1, 120);
}

// The six windows of the grouping and mode pages with their sliders and click areas, the slider
// of the grouping pair and the factor page's area.
void FensterUndFaktorseite(Blatt1& b) {
    Zustand& z = Z();
    for (int i = 0; i < 6; ++i) {
        Fensterplatz& f = z.fenster[i];
        f.bereich =
            Add_Scrollable_Area_to_PS(f.x, f.y, f.x + z.breite - 1, f.y + kHoehe - 1, 0, 0, 16, 16,
                                      LkGen_Fenster_Callback, reinterpret_cast<void*>(std::intptr_t{f.code}), 0);
        const int s = Add_VSlider_to_Scrollable_Area(f.bereich, 0, 0, 0, 0);
        Set_VSlider_Speed(s, 16);
        b.bereiche[i] = f.bereich;
    }
    const int paarFlaeche = Add_Scrollable_Area_to_PS(171, 320, 481, 334, 0, 0, 10, 10, nullptr, nullptr, 0);
    Resize_Origin_of_Scrollable_Area_PS(paarFlaeche, 4000, 14);
    b.schieber = Add_HSlider_to_Scrollable_Area(paarFlaeche, 0, 0, 0, 0);
    Set_Slider_Function_PS(b.schieber, LkGen_Gruppenschieber);
    for (int i = 0; i < 6; ++i) {
        const Fensterplatz& f = z.fenster[i];
        b.klick[i] =
            Add_Escape_Area_to_PS(f.x, f.y, f.x + z.breite - 1, f.y + kHoehe - 1, 1, (f.code / 10) * 100 + f.code % 10);
    }
    b.faktorKlick = Add_Escape_Area_to_PS(28, 125, 485, 345, 1, 401);
    b.faktoren = SVA_Create(28, 125, 485, 345, 0, 1);
}

// The settings and factor tables of the rule being edited; a new generation starts from the
// standard factors of the first situation.
void LadeRegel(Blatt1& b) {
    LkGenerierung& g = Get_LkGenerierung();
    NW_LKGENERIERUNG* regel = b.regel;
    if (!regel) {
        g.Definition = 1;
        g.Situation = 0;
        return;
    }
    b.e.regel = regel->Regel;
    b.e.grenz = regel->Grenzzustand;
    b.e.kombi = regel->Kombination;
    b.e.ohne = regel->OhneImperfektionen;
    b.e.mehrere = regel->MehrereImperfektionen;
    b.e.vorzeichen = regel->ImperfektionVorzeichen;
    b.e.leitend = regel->LeitendUnguenstig;
    b.e.haupt = regel->Hauptkombinationen;
    Load_Generierungsvorschrift(regel);
    Init_LkGenerierung_Listen();
    Apply_Generierungsvorschrift(regel);
}

// Another check chosen: one that may not take collectives is refused and the old one stays,
// otherwise the rule and combination lists follow it.
void NachweisGewaehlt(Blatt1& b, const Einstellungen& vorher) {
    NW_NACHWEIS* m = NachweisAn(b.e.nachweis);
    if (!Erlaubt(m)) {
        Meldung({"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                 "kein Lastkollektiv zugeordnet werden!"});
        b.e.nachweis = vorher.nachweis;
    } else if (m != b.n) {
        b.n = m;
        Get_LkGenerierung().AktNachweis = b.e.nachweis;
        FuelleRegelListen(b);
        FuelleKombination(b);
    }
    ZeigeSeite(b, 1);
}

// A rule (code 102) or limit state (103) that the check's type does not allow is refused and
// its standard taken; the combinations follow.
void RegelOderGrenzzustandGewaehlt(Blatt1& b, int code) {
    const NACHWEISTYP* t = b.n->Typ;
    const bool rot = code == 102 ? !((t->Regel >> b.e.regel) & 1) : !((t->Nachweisart >> b.e.grenz) & 1);
    if (rot) {
        NW_MeldungNichtErlaubt(t->Name.c_str());
        if (code == 102)
            b.e.regel = BitIndex(t->StandardRegel, 4);
        else
            b.e.grenz = BitIndex(t->StandardNachweisart, 2);
    }
    FuelleKombination(b);
    ZeigeSeite(b, 1);
}

// A combination the check's type does not allow is refused and its standard taken (the
// combinations of the ultimate limit state after DIN 1055-100 are always allowed).
void KombinationGewaehlt(Blatt1& b) {
    const NACHWEISTYP* t = b.n->Typ;
    if (!(b.e.regel == 0 && b.e.grenz == 0) && !((t->Kombination >> b.e.kombi) & 1)) {
        NW_MeldungNichtErlaubt(t->Name.c_str());
        b.e.kombi = BitIndex(t->StandardKombination, 3);
    }
    ZeigeSeite(b, 1);
}

// An event of the factor page: back from the user's factors to "standard" only after the
// question, a new situation takes its standard factors.
void FaktorseiteBedient(Blatt1& b) {
    LkGenerierung& g = Get_LkGenerierung();
    const int definition = g.Definition, situation = g.Situation;
    SVA_Event(b.faktoren);
    if (definition == 2 && g.Definition == 1) {
        Init_Message();
        Fill_Message("Faktoren auf \"standard\" zurücksetzen?");
        Set_Message_Symbol(MSG_SYMBOL_QUESTION);
        if (Answer_is_Yes()) {
            g.Situation = 0;
            Setze_Standardfaktoren();
        } else {
            g.Definition = 2;
        }
    } else if (situation != g.Situation) {
        Setze_Standardfaktoren();
    }
    Fuelle_Faktorseite(b.faktoren);
}

// OK: the settings go to the generator, which generates with the buttons locked and its status
// under the sheet; then the second sheet's choice (0 take the collectives, 1 keep the rule, -1
// back to the first sheet, which is shown again on the page it was on).
int GeneriereUndWaehle(Blatt1& b, int* loeschen) {
    LkGenerierung& g = Get_LkGenerierung();
    g.AktNachweis = b.e.nachweis;
    g.Regel = b.e.regel;
    g.Grenzzustand = b.e.grenz;
    g.Kombination = b.e.kombi;
    g.OhneImperfektionen = b.e.ohne;
    g.MehrereImperfektionen = b.e.mehrere;
    g.ImperfektionVorzeichen = b.e.vorzeichen;
    g.LeitendUnguenstig = b.e.leitend;
    g.Hauptkombinationen = b.e.haupt;
    if (g.Definition == 1) Setze_Standardfaktoren();
    Uebernimm_Wirkungsfenster();
    g.StatusX = b.rahmen[0] + b.dx + 20;
    g.StatusY = b.rahmen[1] + b.dy + 385;
    for (int h : {b.ok, b.ab, b.hilfe}) Change_Activity_PS(h, 0);
    Generiere_Lastkollektive();
    for (int h : {b.ok, b.ab, b.hilfe}) Change_Activity_PS(h, 1);
    g.StatusX = -1;
    const int wahl = Blatt2(b.regel != nullptr, b.n->AnzahlLastkollektive > 0, loeschen);
    if (wahl >= 0) return wahl;
    Activate_Prop_Sheet();
    Zustand& z = Z();
    const int s = z.seite;
    z.seite = 0;
    ZeigeSeite(b, s ? s : 1);
    return wahl;
}

// Runs the first sheet until it is cancelled (code 3) or the second sheet makes a choice; gives
// the last code and the choice (-1 when there is none).
int BearbeiteBlatt(Blatt1& b, int* wahl, int* loeschen) {
    Activate_Prop_Sheet();
    ZeigeSeite(b, 1);
    Einstellungen vorher = b.e;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 3) break;
        if (code >= 1001 && code <= 1004) {
            ZeigeSeite(b, code - 1000);
        } else if (code == 101) {
            NachweisGewaehlt(b, vorher);
        } else if (code == 102 || code == 103) {
            RegelOderGrenzzustandGewaehlt(b, code);
        } else if (code == 104) {
            KombinationGewaehlt(b);
        } else if ((code >= 201 && code <= 203) || (code >= 301 && code <= 303)) {
            LkGen_DragAndDrop(code / 100 * 10 + code % 10);
        } else if (code == 401) {
            FaktorseiteBedient(b);
        } else if (code == 120 || code == 121) {
            const int* r = b.rahmen;
            NW_ListeMarkieren(r[0] + b.dx + 294, r[1] + b.dy + 165, r[0] + b.dx + 478, r[1] + b.dy + 349);
        } else if (code == 2) {
            *wahl = GeneriereUndWaehle(b, loeschen);
            if (*wahl >= 0) break;
        }
        vorher = b.e;
    }
    return code;
}

// Closes the first sheet, keeping its middle where the user moved it.
void SchliesseBlatt(Blatt1& b) {
    Zustand& z = Z();
    z.mx1 += b.dx;
    z.my1 += b.dy;
    SVA_Delete(b.faktoren);
    Undefine_Prop_Sheet();
    for (Fensterplatz& f : z.fenster) f.bereich = -1;
}

// The generated collectives after the second sheet's choice: taken over behind the check's own
// (after those deleted when asked, a rule that was edited given up; all numbered anew) for
// choice 0, otherwise freed, and for choice 1 the settings kept as a rule of the check, which
// is returned (null otherwise).
NW_LKGENERIERUNG* UebernimmErgebnis(NW_NACHWEIS* n, NW_LKGENERIERUNG* regel, int wahl, int loeschen) {
    LkGenerierung& g = Get_LkGenerierung();
    NW_LKGENERIERUNG* gespeichert = nullptr;
    if (wahl == 0 && g.Sammelnachweis.ErstesLastkollektiv) {
        if (loeschen) FreiAlleKollektive(n);
        if (regel) NW_FreeLkGenerierungsvorschrift(regel);
        int neu = 0;
        for (NW_LASTKOLLEKTIV* k = g.Sammelnachweis.ErstesLastkollektiv; k; k = k->next) ++neu;
        NW_LASTKOLLEKTIV* erster = g.Sammelnachweis.ErstesLastkollektiv;
        erster->prev = n->LetztesLastkollektiv;
        if (n->LetztesLastkollektiv)
            n->LetztesLastkollektiv->next = erster;
        else
            n->ErstesLastkollektiv = erster;
        n->LetztesLastkollektiv = g.Sammelnachweis.LetztesLastkollektiv;
        n->AnzahlLastkollektive += neu;
        int nummer = 1;
        for (NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv; k; k = k->next) {
            k->Nummer = nummer++;
            k->Nachweis = n;
        }
        g.Sammelnachweis.ErstesLastkollektiv = g.Sammelnachweis.LetztesLastkollektiv = nullptr;
        g.Sammelnachweis.AnzahlLastkollektive = 0;
    } else {
        if (wahl >= 0 && loeschen) FreiAlleKollektive(n);
        while (g.Sammelnachweis.ErstesLastkollektiv) NW_FreeLastkollektiv(g.Sammelnachweis.ErstesLastkollektiv);
        g.Sammelnachweis.ErstesLastkollektiv = g.Sammelnachweis.LetztesLastkollektiv = nullptr;
        g.Sammelnachweis.AnzahlLastkollektive = 0;
        if (wahl == 1) gespeichert = Create_Generierungsvorschrift(n, regel);
    }
    return gespeichert;
}

// The generator's working lists emptied and the list view put back.
void RaeumeAuf(const NW_Listenansicht& merkAnsicht) {
    LkGenerierung& g = Get_LkGenerierung();
    for (auto& f : g.Fenster) f.clear();
    for (auto& gl : g.Gruppierungslisten) gl.clear();
    g.Unzugeordnet.clear();
    NW_Verwaltung().LkGenDialogOffen = 0;
    NW_Listen().Ansicht = merkAnsicht;
}

// The check tree built anew with the kept rule, or else the check, shown.
void ZeigeImBaum(NW_NACHWEIS* n, NW_LKGENERIERUNG* gespeichert) {
    if (!NW_Nachweisbaum()) return;
    NW_LeereNachweisbaum(1);
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    if (gespeichert) {
        NW_ZeigeBaumelement(gespeichert->Baumelement);
        NW_SeiteLkGenerierungsvorschrift(gespeichert);
    } else {
        NW_ZeigeBaumelement(n->Baumelement);
        NW_SeiteNachweis(n);
    }
}

}  // namespace

void Dialog_LkGenerierung(NW_LKGENERIERUNG* regel) {
    Blatt1 b;
    b.regel = regel;
    b.n = NachweisDesDialogs(regel);
    if (!b.n) return;
    b.e.nachweis = NW_NachweisIndex(b.n);
    Get_LkGenerierung().AktNachweis = b.e.nachweis;
    BereiteFensterVor();
    Blattrahmen(b.rahmen);
    SetzeVorgaben(b);
    const NW_Listenansicht merkAnsicht = OeffneListenansicht();

    DefiniereBlattMitReitern(b);
    AllgemeineSeite(b);
    FensterUndFaktorseite(b);
    LadeRegel(b);
    int wahl = -1, loeschen = 0;
    const int code = BearbeiteBlatt(b, &wahl, &loeschen);
    SchliesseBlatt(b);

    NW_NACHWEIS* n = b.n;
    NW_LKGENERIERUNG* gespeichert = UebernimmErgebnis(n, regel, wahl, loeschen);
    RaeumeAuf(merkAnsicht);
    if (code != 3) ZeigeImBaum(n, gespeichert);
}

namespace {
void Reset_LkGenDialog() { Z() = Zustand{}; }
}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/lkgendlg", Reset_LkGenDialog)
