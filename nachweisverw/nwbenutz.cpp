// The dialog that generates a user-defined extremisation rule from the chosen superposition rule, basis,
// check kind, combination and the actions or load cases that take part.
#include "nachweisverw/nwbenutz.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"

namespace {

constexpr int kZeilen = 14;

struct Benutzerzustand {
    bool mitte = false;
    int mx = 0, my = 0;
};

Benutzerzustand& U() {
    static Benutzerzustand z;
    return z;
}

void resetBenutzer() { U() = Benutzerzustand{}; }

// The list view shows the rule's basis; its content is as wide as its columns.
void zeigeBasis(int flaeche, int basis) {
    NW_Listenansicht& v = NW_Listen().Ansicht;
    v.Basis = basis;
    const NW_Laststruktur& l = NW_Listen();
    const int anzahl = std::max(static_cast<int>(l.Einwirkungen.size()), static_cast<int>(l.Lastfaelle.size()));
    v.Spaltenzahl = (anzahl + kZeilen - 1) / kZeilen;
    Resize_Origin_of_Scrollable_Area_PS(flaeche, NW_ListeSpaltenbreite() * v.Spaltenzahl + 15, 239);
}

int bitIndex(int bit) {
    for (int i = 0; i < 6; ++i)
        if (bit == (1 << i)) return i;
    return 0;
}

struct Listen {
    int regel = 0, basis = 0, art = 0, kombination = 0, variante = 0;
    int hRegel = 0, hBasis = 0, hArt = 0, hKombination = 0, hVariante = 0;
    void aktivitaeten() const {
        Change_Activity_PS(hArt, regel <= 1 ? 1 : -3);
        Change_Activity_PS(hKombination, regel <= 1 && art == 1 ? 1 : -3);
        Change_Activity_PS(hVariante, regel == 0 && art == 0 ? 1 : -3);
    }
};

void titel(int L, int T, int basis) {
    pxFgc(GetGSUColor(-1));
    pxRect(L + 190, T + 50, L + 570, T + 65);
    Pop_RFont(4096);
    pxFgc(BLACK_CI);
    pxText(L + 191, T + 59,
           basis == 0 ? "Auswahl der an der Extremierung beteiligten Einwirkungen"
                      : "Auswahl der an der Extremierung beteiligten Lastfälle");
    Push_RFont();
}

void vorauswahl(const NW_EXTREMIERUNG* e) {
    auto inZeilen = [&](int nummer) {
        return std::any_of(e->Zeilen.begin(), e->Zeilen.end(),
                           [&](const NW_Faktorzeile& z) { return z.Nummer == nummer; });
    };
    NW_Laststruktur& l = NW_Listen();
    for (NW_EINWIRKUNG& a : l.Einwirkungen) a.Ausgewaehlt = e->Basis == 0 && inZeilen(a.Nummer);
    for (NW_LASTFALL& f : l.Lastfaelle) {
        if (e->Basis == 0) {
            f.Ausgewaehlt = f.Einwirkung && inZeilen(f.Einwirkung->Nummer);
        } else {
            f.Ausgewaehlt = inZeilen(f.Nummer);
            if (f.Ausgewaehlt && f.Einwirkung) f.Einwirkung->Ausgewaehlt = 1;
        }
    }
    for (NW_IMPERFEKTION& i : l.Imperfektionen) i.Ausgewaehlt = e->Basis == 1 && inZeilen(-i.Nummer);
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwbenutz", resetBenutzer)

int NW_DialogBenutzerExtremierung(NW_NACHWEIS* n, NW_EXTREMIERUNG* e) {
    if (!n || !e || !n->Typ) return 0;
    const NACHWEISTYP* t = n->Typ;
    Benutzerzustand& u = U();
    if (!u.mitte) {
        u.mx = NPIXEL_X / 2;
        u.my = NPIXEL_Y / 2;
        u.mitte = true;
    }
    // The four choices, each a label over a list of two lines, every 49 pixels where the font
    // lets the list fit under its label; with a taller font the rows (and below them the rest of
    // the sheet) move down by what the lists need.
    const PS_FontMetric fm = PS_Inquire_Font_Metric(4096);
    const int liste = 2 * fm.height + 4;
    const int abstand = std::max(49, 18 + liste + 1);
    const int d = abstand - 49;
    const int mehr = std::max(0, 213 + 3 * d + liste + 2 - 249);
    auto zeile = [&](int i, int y) { return y + i * d; };
    int r[4] = {u.mx - 296, u.my - 172, u.mx - 296 + 592, u.my - 172 + 344 + mehr};
    Check_Prop_Sheet_Frames(r);
    const int L = r[0], T = r[1];
    Listen li;
    li.regel = bitIndex(e->Regel);
    li.basis = std::clamp(e->Basis, 0, 1);
    li.art = std::clamp(e->Art / 2, 0, 1);
    li.kombination = std::clamp(e->Kombination / 2, 0, 2);
    li.variante = std::clamp(e->GammaWahl, 0, 2);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Generierung benutzerdefinierter Extremierungsvorschriften", 20, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Draw_Funny_Text_to_PS("Überlagerungsregel:", 17, zeile(0, 48));
    Draw_Funny_Text_to_PS("Überlagerungsbasis:", 17, zeile(1, 97));
    Draw_Funny_Text_to_PS("Nachweistyp:", 17, zeile(2, 146));
    Draw_Funny_Text_to_PS("Kombinationstyp:", 17, zeile(3, 195));
    // The two lines end before the "Std" button at x 144; where the sheet font is wider they take
    // the small font.
    const int stdFont = Env_TextWidthFont("auf Standard setzen", 4096) > 144 - 19 - 3 ? 4098 : 4096;
    Draw_Funny_Text_to_PS("alle Einstellungen", 19, 249 + mehr, stdFont);
    Draw_Funny_Text_to_PS("auf Standard setzen", 19, 264 + mehr, stdFont);
    Draw_Funny_Text_to_PS("Standard", stdFont == 4096 ? 43 : 19 + Env_TextWidthFont("auf ", 4098), 264 + mehr, stdFont);
    Draw_Funny_Line_to_PS(0, 17, 290 + mehr, 178, 290 + mehr);
    auto farbe = [](int maske, int i) { return (maske >> i) & 1 ? BLACK_CI : RED_CI; };
    li.hRegel = Add_Stringlist_to_PS(17, zeile(0, 66), 20, 2, &li.regel, 1, 1);
    const char* regeln[6] = {"DIN 1055-100", "Eurocode", "DIN 18800", "alte Norm", "DIN 1072", "FB 101"};
    for (int i = 0; i < 6; ++i) Fill_Stringlist_of_PS(li.hRegel, regeln[i], farbe(t->Regel, i));
    li.hBasis = Add_Stringlist_to_PS(17, zeile(1, 115), 20, 2, &li.basis, 2, (t->Regel & (16 | 32)) ? -2 : 1);
    Fill_Stringlist_of_PS(li.hBasis, "Einwirkungen", BLACK_CI);
    Fill_Stringlist_of_PS(li.hBasis, "Lastfälle", BLACK_CI);
    li.hArt = Add_Stringlist_to_PS(17, zeile(2, 164), 20, 2, &li.art, 3, 1);
    Fill_Stringlist_of_PS(li.hArt, "Tragfähigkeit", farbe(t->Nachweisart, 0));
    Fill_Stringlist_of_PS(li.hArt, "Gebrauchstauglichkeit", farbe(t->Nachweisart, 1));
    li.hKombination = Add_Stringlist_to_PS(17, zeile(3, 213), 20, 2, &li.kombination, 4, 1);
    const char* kombis[3] = {"selten", "häufig", "quasiständig"};
    for (int i = 0; i < 3; ++i) Fill_Stringlist_of_PS(li.hKombination, kombis[i], farbe(t->Kombination, i));
    li.hVariante = Add_Stringlist_to_PS(17, zeile(3, 213), 20, 2, &li.variante, 0, 1);
    for (const char* v :
         {"\xC0(G) = 1.00 / 1.35", "\xC0(G) = 0.90 / 1.10", "\xC0(G) = 0.95 / 1.05"})  // 0xC0 gamma of the symbol font
        Fill_Stringlist_of_PS(li.hVariante, v, BLACK_CI);
    li.aktivitaeten();
    NW_Listenansicht& ansicht = NW_Listen().Ansicht;
    ansicht.Besitzer = 0;
    ansicht.BesitzerRegel = 0;
    ansicht.Einwirkungsfilter = 0;
    ansicht.ZeilenProSpalte = kZeilen;
    ansicht.Verschiebung = 0;
    ansicht.DialogX = L;
    ansicht.DialogY = T;
    Draw_Prop_Sheet_Box(191, 66, 574, 311 + mehr);
    Add_Escape_Area_to_PS(193, 68, 572, 309 + mehr, 1, 5);
    const int flaeche =
        Add_Scrollable_Area_to_PS(193, 68, 572, 309 + mehr, 0, 0, 10, 10, NW_ListeScrollCallback, nullptr, 0);
    Add_HSlider_to_Scrollable_Area(flaeche, 0, 0, 0, 0);
    zeigeBasis(flaeche, li.basis);
    Add_Single_Button_to_PS(144, 250 + mehr, 34, 26, 1, 20, "Std", -5, -7);
    const int ab = Add_Single_Button_to_PS(16, 301 + mehr, 1, 30, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(ab, "abbrechen");
    const int hi = Add_Single_Button_to_PS(64, 301 + mehr, 34, 26, 1, 31, "?", -5, -7);
    Set_Comment_to_Button_PS(hi, "Hilfe");
    const int er = Add_Single_Button_to_PS(112, 301 + mehr, 1, 32, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(er, "Extremierungstabelle\nentsprechend der\naktuellen Einstellungen\nerzeugen");
    Set_Windows_Break_Button(30);
    Set_MoveButton_ReturnCode(6);
    Connect_Menue_to_Property_Sheet(NW_Listenmenue());
    vorauswahl(e);
    Activate_Prop_Sheet();
    pxDrawTransparentDIB("nchwexud.bmp", L + 16, T + 250 + mehr, L + 200, T + 350 + mehr, 1, -1, 192, 192, 192);
    titel(L, T, li.basis);
    Listen vorher = li;
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        ansicht.DialogX = L + dx;
        ansicht.DialogY = T + dy;
        if (code == 30 || code == 32) break;
        switch (code) {
        case 1:
            if (!((t->Regel >> li.regel) & 1)) {
                NW_MeldungNichtErlaubt(t->Name.c_str());
                li.regel = vorher.regel;
            }
            li.aktivitaeten();
            break;
        case 3:
            if (!((t->Nachweisart >> li.art) & 1)) {
                NW_MeldungNichtErlaubt(t->Name.c_str());
                li.art = vorher.art;
            }
            li.aktivitaeten();
            break;
        case 4:
            if (!((t->Kombination >> li.kombination) & 1)) {
                NW_MeldungNichtErlaubt(t->Name.c_str());
                li.kombination = vorher.kombination;
            }
            break;
        case 5:
            NW_ListeMarkieren(L + dx + 193, T + dy + 68, L + dx + 572, T + dy + 309 + mehr);
            break;
        case 20:
            li.basis = std::clamp(e->Basis2, 0, 1);
            li.art = std::clamp(e->Art2 / 2, 0, 1);
            li.kombination = std::clamp(e->Kombination2 / 2, 0, 2);
            li.variante = 0;
            li.regel = bitIndex(e->Regel);
            li.aktivitaeten();
            for (NW_EINWIRKUNG& a : NW_Listen().Einwirkungen) a.Ausgewaehlt = a.Art < 99;
            [[fallthrough]];
        case 2:
            titel(L + dx, T + dy, li.basis);
            zeigeBasis(flaeche, li.basis);
            Refresh_Scrollable_Area_PS(flaeche);
            break;
        case 31:
            Helpview("XNCHW_UDEFEXTR");
            break;
        default:
            break;
        }
        vorher = li;
    }
    u.mx += dx;
    u.my += dy;
    Connect_Menue_to_Property_Sheet(nullptr);
    Undefine_Prop_Sheet();
    if (code != 32) return 0;
    e->Regel = 1 << li.regel;
    e->Basis = li.basis;
    e->Art = li.art == 0 ? 1 : 2 * li.art;
    e->Kombination = li.kombination == 0 ? 1 : 2 * li.kombination;
    e->GammaWahl = li.variante;
    e->Zeilen = NW_StandardFaktorenLastkollektiv(n, e->Regel, e->Basis, e->Art, e->Kombination, e->GammaWahl);
    return 0;
}
