// The check editor's main window: the tree, the pages, the button bar with its actions and the host's
// extra buttons, opened with a start record and closed with the current numbers written back.
#include "nachweisverw/nwfenster.h"

#include <string>
#include <vector>

#include "lastmodell/lastio.h"
#include "nachweisverw/lkgendlg.h"
#include "nachweisverw/lkuebersicht.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwaktual.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwbenutz.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwdialog.h"
#include "nachweisverw/nweinst.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwobjaus.h"
#include "nachweisverw/nwpruef.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "nachweisverw/nwzav.h"
#include "nad/inadnw.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Zusatzknopf {
    std::string bild;
    std::string text;
    NW_ZusatzknopfFct fct = nullptr;
};

struct Fenster {
    bool mitte = false;
    int mx = 0, my = 0;
    bool aktiv = false;
    int flags = 0;
    int weitere[4] = {-1, -1, -1, -1};
    int lkGenSpeichernVorher = 0;  // the generator's save lock before flag bit 11 set it
    std::vector<Zusatzknopf> knoepfe;
    NW_FensterDialoge dialoge{&Dialog_LkGenerierung, &Dialog_LkUebersicht};
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

Fenster& W() {
    static Fenster f;
    return f;
}

void resetFenster() { W() = Fenster{}; }

bool flag(int bit) { return (W().flags >> bit) & 1; }

void nadFaktoren() { Uebernimm_NAD_Lastfaktoren(); }

// Shows the node's item in the tree and its page again after a change of its number or name.
template <typename Aenderung>
void mitNeuemBaum(Aenderung aenderung, void** element) {
    const int puffer = pxBuff(-1);
    NW_LeereNachweisbaum(0);
    aenderung();
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    pxBuff(puffer);
    if (element && *element) NW_ZeigeBaumelement(*element);
}

// Whether the current page's node may be deleted.
bool loeschbar() {
    const NW_EditorAktuell& ed = NW_Editor();
    if (ed.Nachweis) return !flag(1);
    if (ed.Extremierung) return !flag(2);
    if (ed.Lastkollektiv) return !flag(3);
    if (ed.LkGenerierung) return !flag(11);
    return false;
}

void lkNachbar(bool naechstes) {
    NW_LASTKOLLEKTIV* k = NW_Editor().Lastkollektiv;
    NW_LASTKOLLEKTIV* z = k ? (naechstes ? k->next : k->prev) : nullptr;
    if (!z) return;
    if (z->Baumelement)
        NW_ZeigeBaumelement(z->Baumelement);
    else
        NW_SeiteLastkollektiv(z);
}

// Rules and collectives are found by their number within their check: a number that another node
// of the list has is refused.
template <typename T>
bool vergeben(const T* erster, const T* selbst, int nummer) {
    for (const T* x = erster; x; x = x->next)
        if (x != selbst && x->Nummer == nummer) {
            NW_MeldeNummerVergeben("Die Nummer", nummer);
            return true;
        }
    return false;
}

void objektauswahl(int code) {
    NW_NACHWEIS* n = NW_Editor().Nachweis;
    if (flag(7) || !n || !n->Typ) return;
    const int b = NW_BereichDerListe(code - 3, std::min(n->Typ->AnzahlBereiche, NW_MAX_BEREICHE));
    if (b < 0) return;
    const NW_Bereich& bereich = n->Typ->Bereiche[b];
    bool leer = true;
    std::vector<int> neu = NW_DialogObjektAuswahl(bereich.Objektart, bereich.Name.c_str(), n->Bereichsliste[b], &leer);
    if (!leer) n->Bereichsliste[b] = std::move(neu);
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwfenster", resetFenster)

void NW_RegistriereZusatzknopf(const char* bild, const char* text, NW_ZusatzknopfFct fct) {
    if (W().knoepfe.size() >= 4) return;
    Zusatzknopf z;
    z.bild = std::string(bild ? bild : "").substr(0, 50);
    z.text = std::string(text ? text : "").substr(0, 87);
    z.fct = fct;
    W().knoepfe.push_back(std::move(z));
}

int NW_AnzahlZusatzknoepfe() { return static_cast<int>(W().knoepfe.size()); }
void NW_SetFensterDialoge(const NW_FensterDialoge& d) { W().dialoge = d; }
bool NW_FensterAktiv() { return W().aktiv; }

void NW_FensterRahmen(int* x1, int* y1, int* x2, int* y2) {
    if (x1) *x1 = W().x1;
    if (y1) *y1 = W().y1;
    if (x2) *x2 = W().x2;
    if (y2) *y2 = W().y2;
}

bool NW_VerwaltungOhneAuftrag() { return NW_VerwaltungDerNachweise(nullptr); }
bool NW_VerwaltungStandard() { return NW_VerwaltungOhneAuftrag(); }

namespace {

// ---------------------------------------------------------------------------------------------
// The steps of one opening of the window.

// What the steps of one opening share.  The sheet keeps pointers to dx and dy and moves them
// with the window, so the record stays where it is while the window is open.
struct Sitzung {
    Nachweiseditor_Auftrag* auftrag = nullptr;
    TREEVIEW_COLOURS farben{};
    bool farbenGesichert = false;
    int left = 0, top = 0, right = 0;
    int dx = 0, dy = 0;
    int loeschknopf = 0;  // handle of the delete button
    int zusatz = 0;       // number of the host's extra buttons
    int xz = 0;           // x of the first extra button from the left edge
    int code = 8;         // the code that ended the edit loop
    bool ohneLastfaelle = false;
};

// At the first call the window stands in the middle of the screen, later where it was left.
void merkeBildschirmmitte() {
    Fenster& w = W();
    if (w.mitte) return;
    w.mx = NPIXEL_X / 2;
    w.my = NPIXEL_Y / 2;
    w.mitte = true;
}

// The start record (the caller's or the default one) gives the current objects, the window's
// restrictions and the check-type filter.
void uebernimmAuftrag(const Nachweiseditor_Auftrag* auftrag) {
    Fenster& w = W();
    const Nachweiseditor_Auftrag start = auftrag ? *auftrag : Nachweiseditor_Auftrag{};
    NW_EditorAktuell& ed = NW_Editor();
    ed.MerkNachweis = start.Nachweis;
    ed.MerkExtremierung = start.Extremierung;
    ed.MerkLastkollektiv = start.Lastkollektiv;
    ed.MerkLkGenerierung = start.LkGenerierung;
    w.flags = start.Flags;
    for (int i = 0; i < 4; ++i) w.weitere[i] = flag(10) ? start.Weitere[i] : -1;
    ed.Typfilter = start.Filter;
    ed.OhneObjektauswahl = 0;
    NW_SetzeFensterflags(w.flags);
    // Flag bit 11 goes to the generator: its dialog then offers no storing of a rule.
    w.lkGenSpeichernVorher = NW_Verwaltung().KeineLkGenSpeichern;
    if (flag(11)) NW_Verwaltung().KeineLkGenSpeichern = 1;
}

// 693 x 440 pixels around the remembered centre, moved onto the screen by the sheet library;
// the corrected centre is remembered.
void platziereFenster(Sitzung& s) {
    Fenster& w = W();
    int r[4] = {w.mx - 346, w.my - 220, w.mx + 346, w.my + 219};
    Check_Prop_Sheet_Frames(r);
    w.mx = r[0] + 346;
    w.my = r[1] + 220;
    s.left = r[0], s.top = r[1], s.right = r[2];
    w.x1 = r[0], w.y1 = r[1], w.x2 = r[2], w.y2 = r[3];
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "Verwaltung der Nachweise", 99, 1);
    Prop_Sheet_Displacement(&s.dx, &s.dy);
}

// The page area and the ten buttons of the bar; the restrictions of the start record make
// their buttons inactive.
void baueKnopfleiste(Sitzung& s) {
    Draw_Prop_Sheet_Box(341, 71, 681, 426);
    struct Leiste {
        int x, code;
        const char* tip;
        const char* gesicht;
        bool inaktiv;
    };
    const bool ohneAbschnitte = NW_EinstellungsAbschnitte() == 0;
    const Leiste leiste[10] = {
        {10, 1, "einen neuen\nNachweis erzeugen", "N+", flag(1)},
        {47, 2, "eine neue\nExtremierungsvorschrift\nhinzufügen", "E+", flag(2)},
        {84, 3, "ein neues\nLastkollektiv\nhinzufügen", "L+", flag(3)},
        {121, 5, "Lastkollektive generieren", "G", flag(5)},
        {163, 6, "aktuelles Objekt\nlöschen", "X", false},
        {205, 4, "allgemeine Nachweiseinstellungen", "\xC0", ohneAbschnitte},  // 0xC0 gamma of the symbol font
        {242, 7, "aktuellen\nZustand\nüberprüfen", "?!", false},
        {284, 8, "Nachweisbearbeitung\nabbrechen", "Esc", false},
        {321, 10, "Hilfe", "?", false},
        {358, 11, "Ende Nachweise", "OK", false},
    };
    s.loeschknopf = 0;
    for (const Leiste& l : leiste) {
        const int h = Add_Single_Button_to_PS(l.x, 38, 34, 26, l.inaktiv ? -1 : 1, l.code, l.gesicht, -5, -7);
        Set_Comment_to_Button_PS(h, l.tip);
        if (l.code == 6) s.loeschknopf = h;
    }
}

// The host's extra buttons stand right-aligned (codes 46 to 49), a separator left of them.
void baueZusatzknoepfe(Sitzung& s) {
    Fenster& w = W();
    s.zusatz = NW_AnzahlZusatzknoepfe();
    s.xz = s.right - s.left - 10 - 37 * s.zusatz;
    for (int i = 0; i < s.zusatz; ++i) {
        const int h = Add_Single_Button_to_PS(s.xz + 37 * i, 38, 34, 26, 1, 46 + i, "", -5, -7);
        Set_Comment_to_Button_PS(h, w.knoepfe[static_cast<std::size_t>(i)].text.c_str());
    }
    if (s.zusatz > 0) Draw_Funny_Line_to_PS(0, s.xz - 8, 39, s.xz - 8, 65);
}

// The four pages and the tree "Nachweise", which selects the element the current numbers name.
void baueSeitenUndBaum(const Sitzung& s) {
    NW_EditorAktuell& ed = NW_Editor();
    ed.X0 = 78;
    ed.Y0 = 0;
    NW_BaueSeiteNachweis(ed.X0, ed.Y0);
    NW_BaueSeiteExtremierung(ed.X0, ed.Y0);
    NW_BaueSeiteLastkollektiv(ed.X0, ed.Y0);
    NW_BaueSeiteLkGenerierung(ed.X0, ed.Y0);
    NW_BaueNachweisbaum(1);
    NW_InitNachweisbaum(s.left + 11, s.top + 71, s.left + 332, s.top + 427);
}

// The national annex's load factors, the generator's lists, the sheet's return codes; then the
// sheet is shown.
void aktiviereFenster(const Sitzung& s) {
    Fenster& w = W();
    Uebernimm_NAD_Lastfaktoren();
    if (NW_LkGenerator().Init_LkGenerierung_Listen) NW_LkGenerator().Init_LkGenerierung_Listen();
    Set_Windows_Break_Button(8);
    Set_MoveButton_ReturnCode(12);
    Set_Keyboard_Break_ReturnCode(9);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    // The extra buttons' pictures are drawn into the sheet being built, so that the sheet keeps
    // them over their buttons when it draws a button again (drawn after it was shown, a button
    // whose state changed lost its picture).
    for (int i = 0; i < s.zusatz; ++i) {
        const int x = s.left + s.xz + 37 * i;
        pxDrawTransparentDIB(w.knoepfe[static_cast<std::size_t>(i)].bild.c_str(), x + 2, s.top + 40, x + 33, s.top + 65,
                             1, -1, 192, 192, 192);
    }
    Activate_Prop_Sheet();
    w.aktiv = true;
}

// Flag bit 6 takes the snow section away; then the page of the element selected in the tree,
// or the start page.
void zeigeErsteSeite() {
    if (flag(6)) {
        NW_SetEinstellungsAbschnitte(NW_EinstellungsAbschnitte() & ~1);
        NW_Einstellungen().Snow = 0;
    }
    TREEVIEW_ELEMENT* gewaehlt = getTreeViewSelection(NW_Nachweisbaum());
    if (gewaehlt)
        NW_ZeigeBaumelement(gewaehlt);
    else
        NW_Startseite();
}

// A changed number of a rule, collective or generation rule: a number another node of its check
// has is refused (the field shows the old one again); otherwise it is stored, the list sorted
// again and the tree rebuilt.
template <typename T, typename Sortiere>
void neueNummer(T* x, const T* erster, double& feld, int code, Sortiere sortiere) {
    if (!NW_NummerPasst(feld)) {
        feld = x->Nummer;
        if (const int h = NW_SeitenKontrolle(code)) Change_Activity_PS(h, 1);  // shows the old number
        return;
    }
    if (vergeben(erster, x, static_cast<int>(feld))) {
        feld = x->Nummer;
        if (const int h = NW_SeitenKontrolle(code)) Change_Activity_PS(h, 1);  // shows the old number
        return;
    }
    mitNeuemBaum(
        [&] {
            x->Nummer = static_cast<int>(feld);
            sortiere();
        },
        &x->Baumelement);
}

// Codes 1 to 12: the button bar, keys, help and the window's move.
void allgemeinerCode(const Sitzung& s, int code) {
    switch (code) {
    case 1:
        NW_DialogNeuerNachweis();
        break;
    case 2:
        NW_DialogNeueExtremierung();
        break;
    case 3:
        NW_DialogNeuesLastkollektiv();
        break;
    case 4:
        NW_DialogAllgemeineEinstellungen();
        nadFaktoren();
        break;
    case 5:
        if (W().dialoge.Dialog_LkGenerierung) W().dialoge.Dialog_LkGenerierung(nullptr);
        break;
    case 6:
        if (loeschbar()) NW_Loeschen();
        break;
    case 7:
        NW_DialogZustandPruefen();
        break;
    case 9:
        NW_BaumTasten();
        break;
    case 10:
        Helpview("XNCHW_GLOBAL");
        break;
    case 12:
        NW_VerschiebeNachweisbaum(s.left + s.dx + 11, s.top + s.dy + 71);
        break;
    default:
        break;
    }
}

// Codes 13 to 23: the check page (number, name, activation, help, options, scopes).
void nachweisCode(int code) {
    NW_Seitenwerte& v = NW_Werte();
    NW_NACHWEIS* c = NW_Editor().Nachweis;
    switch (code) {
    case 13:
        NW_NummerGeaendert();
        break;
    case 14:
        if (c && v.NachweisName != c->Name) {
            std::string name = v.NachweisName.substr(0, 50);
            Mask_Hochkomma(&name);
            mitNeuemBaum(
                [&] {
                    c->Name = name;
                    NW_SortiereNachweise();
                },
                &c->Baumelement);
        }
        break;
    case 15:
        if (c) {
            c->Flags = v.Aktiviert ? (c->Flags | 1) : (c->Flags & ~1);
            NW_ZeigeNachweistyp();
        }
        break;
    case 16:
        if (c && c->Typ) Helpview(c->Typ->Hilfeschluessel.c_str());
        break;
    case 17:
        if (c && c->Typ && c->Typ->AnzahlOptionen > 0) NW_DialogOptionen(c->Typ, c->Optionswerte);
        break;
    case 18:
    case 19:
    case 20:
        NW_ObjektmodusGeaendert(code);
        break;
    case 21:
    case 22:
    case 23:
        objektauswahl(code);
        break;
    default:
        break;
    }
}

// Codes 24 to 29: the page of an extremisation rule.
void extremierungsCode(int code) {
    NW_Seitenwerte& v = NW_Werte();
    NW_EXTREMIERUNG* e = NW_Editor().Extremierung;
    switch (code) {
    case 24:
        if (e && e->Nachweis)
            neueNummer(e, e->Nachweis->ErsteExtremierung, v.ExtremierungNummer, code, [&] {
                NW_SortiereExtremierungen(&e->Nachweis->ErsteExtremierung, &e->Nachweis->LetzteExtremierung);
            });
        break;
    case 25:
        if (e) {
            std::string name = NW_Aufgefuellt(v.ExtremierungName.substr(0, 30), 30);
            Mask_Hochkomma(&name);
            mitNeuemBaum([&] { e->Name = name; }, &e->Baumelement);
        }
        break;
    case 26:
    case 27:
        NW_ExtremierungModus(code - 25);
        break;
    case 28:
        if (e) {
            NW_DialogBenutzerExtremierung(e->Nachweis, e);
            NW_SeiteExtremierung(e);
        }
        break;
    case 29:
        NW_UebernimmExtremierungstabelle();
        break;
    default:
        break;
    }
}

// Codes 30 to 41: the page of a load collective.
void lastkollektivCode(int code) {
    NW_Seitenwerte& v = NW_Werte();
    NW_LASTKOLLEKTIV* k = NW_Editor().Lastkollektiv;
    switch (code) {
    case 30:
        if (k && k->Nachweis)
            neueNummer(k, k->Nachweis->ErstesLastkollektiv, v.LkNummer, code, [&] {
                NW_SortiereLastkollektive(&k->Nachweis->ErstesLastkollektiv, &k->Nachweis->LetztesLastkollektiv);
            });
        break;
    case 31:
        NW_LkNameGeaendert();
        break;
    case 32:
    case 33:
        lkNachbar(code == 32);
        break;
    case 34:
        NW_LastkollektivDuplizieren();
        break;
    case 35:
        if (k && W().dialoge.Dialog_LkUebersicht) W().dialoge.Dialog_LkUebersicht(k->Nachweis, nullptr);
        break;
    case 36:
    case 38:
    case 39:
    case 40:
        NW_LkTabellenModus(code == 36 ? 0 : code - 37);
        break;
    case 37:
        if (k && k->Nachweis) {
            if (NW_LkTabellenFct f = NW_DialogLkTabellen()) f(k->Nachweis->Typ, k);
            NW_SeiteLastkollektiv(k);
        }
        break;
    case 41:
        NW_UebernimmLastkollektivtabelle();
        break;
    default:
        break;
    }
}

// Codes 42 to 45: the page of a generation rule.
void generierungsCode(int code) {
    NW_Seitenwerte& v = NW_Werte();
    NW_LKGENERIERUNG* g = NW_Editor().LkGenerierung;
    const NW_FensterDialoge& dialoge = W().dialoge;
    switch (code) {
    case 42:
        if (g && g->Nachweis)
            neueNummer(g, g->Nachweis->ErsteLkGenerierung, v.LkGenNummer, code, [&] {
                NW_SortiereLkGenerierungsvorschriften(&g->Nachweis->ErsteLkGenerierung,
                                                      &g->Nachweis->LetzteLkGenerierung);
            });
        break;
    case 43:
        NW_LkGenNameGeaendert();
        break;
    case 44:
        // The collectives the rule generates: load it into the generator, apply it, generate,
        // show them, reset the generator.
        if (g) {
            const NW_LkGeneratorOps& gen = NW_LkGenerator();
            if (gen.Load_Generierungsvorschrift) gen.Load_Generierungsvorschrift(g);
            if (gen.Apply_Generierungsvorschrift) gen.Apply_Generierungsvorschrift(g);
            if (gen.Generiere_Lastkollektive) gen.Generiere_Lastkollektive();
            if (dialoge.Dialog_LkUebersicht) dialoge.Dialog_LkUebersicht(g->Nachweis, g);
            if (gen.Reset_LkGenerierung) gen.Reset_LkGenerierung();
        }
        break;
    case 45:
        if (g && dialoge.Dialog_LkGenerierung) dialoge.Dialog_LkGenerierung(g);
        break;
    default:
        break;
    }
}

// Codes 46 to 49: the host's extra buttons; their actions may change the national annex.
void zusatzknopfCode(const Sitzung& s, int code) {
    if (code - 46 >= s.zusatz) return;
    if (NW_ZusatzknopfFct f = W().knoepfe[static_cast<std::size_t>(code - 46)].fct) f();
    nadFaktoren();
}

// One code of the sheet, by the page or bar it belongs to.
void bearbeiteCode(const Sitzung& s, int code) {
    if (code <= 12)
        allgemeinerCode(s, code);
    else if (code <= 23)
        nachweisCode(code);
    else if (code <= 29)
        extremierungsCode(code);
    else if (code <= 41)
        lastkollektivCode(code);
    else if (code <= 45)
        generierungsCode(code);
    else if (code <= 49)
        zusatzknopfCode(s, code);
}

// Until "Nachweisbearbeitung abbrechen" (8) or "Ende Nachweise" (11); the tree's codes go to
// the tree view.  The delete button is active only where the current page's node may go.
void editiere(Sitzung& s) {
    for (;;) {
        Change_Activity_PS(s.loeschknopf, loeschbar() ? 1 : -1);
        s.code = Edit_Prop_Sheet();
        if (s.code >= TREEVIEW_SHEET_CODE) {
            updateTreeView(NW_Nachweisbaum(), 0, 0, s.code);
            continue;
        }
        if (s.code == 8 || s.code == 11) break;
        bearbeiteCode(s, s.code);
    }
}

// Leaving: the centre follows the user's move, the pages and the tree go, the sheet is undefined
// and the colours restored; on "Ende Nachweise" a caller's record gets the current numbers.
// The start record's restrictions end with the window.  True on "Ende Nachweise".
bool verlasseFenster(const Sitzung& s) {
    Fenster& w = W();
    NW_EditorAktuell& ed = NW_Editor();
    w.mx += s.dx;
    w.my += s.dy;
    NW_VerlasseSeiteNachweis();
    NW_VerlasseSeiteExtremierung();
    NW_VerlasseSeiteLastkollektiv();
    NW_VerlasseSeiteLkGenerierung();
    NW_LeereNachweisbaum(0);
    NW_VergissSeiten();
    Undefine_Prop_Sheet();
    if (s.farbenGesichert) setTreeViewColours(&s.farben);
    const bool ende = s.code == 11 && !s.ohneLastfaelle;
    if (ende && s.auftrag) {
        s.auftrag->Nachweis = ed.MerkNachweis;
        s.auftrag->Extremierung = ed.MerkExtremierung;
        s.auftrag->Lastkollektiv = ed.MerkLastkollektiv;
    }
    for (int& x : w.weitere) x = -1;
    NW_Verwaltung().KeineLkGenSpeichern = w.lkGenSpeichernVorher;
    w.flags = 0;
    NW_SetzeFensterflags(0);
    ed.Typfilter = nullptr;
    w.aktiv = false;
    return ende;
}

}  // namespace

bool NW_VerwaltungDerNachweise(Nachweiseditor_Auftrag* auftrag) {
    merkeBildschirmmitte();
    if (!NW_LiesDefinitionen()) return false;
    Sitzung s;
    s.auftrag = auftrag;
    s.farbenGesichert = getTreeViewColours(&s.farben) != 0;
    uebernimmAuftrag(auftrag);
    platziereFenster(s);
    baueKnopfleiste(s);
    baueZusatzknoepfe(s);
    baueSeitenUndBaum(s);
    aktiviereFenster(s);
    // Without actions or load cases the hint page says so and the window closes at once.
    s.ohneLastfaelle = NW_HinweisKeineLastfaelle(NW_Editor().X0, NW_Editor().Y0) != 0;
    if (!s.ohneLastfaelle) {
        zeigeErsteSeite();
        editiere(s);
        NW_LkGrenzeWarnung();
    }
    return verlasseFenster(s);
}
