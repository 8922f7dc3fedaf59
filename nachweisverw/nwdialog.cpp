// The check editor's dialogs: delete of the current node, new check (with its type), new extremisation
// rule and new collective, and the sheet of a check's option values.
#include "nachweisverw/nwdialog.h"
#include "platform/hookregistry.h"

#include <algorithm>
#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "nachweisverw/lkgenvor.h"
#include "nachweisverw/lktabellen.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwaktual.h"
#include "nachweisverw/nwbaum.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "nachweisverw/nwstrukt.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

bool frage(const char* text) {
    Init_Message();
    Fill_Message(text);
    return Answer_is_Yes() != 0;
}

// Empty tree, the change, the tree built again and redrawn: the common frame of every change.
template <typename Aenderung>
void mitNeuemBaum(Aenderung aenderung) {
    const int puffer = pxBuff(-1);
    NW_LeereNachweisbaum(0);
    aenderung();
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    pxBuff(puffer);
}

// The node of a check's list that takes the place of a deleted one: its successor, else its
// predecessor.
template <typename T>
T* nachfolger(T* x) {
    return x->next ? x->next : x->prev;
}

// Deletes a child node of a check; afterwards the successor (or predecessor) of the same kind
// is shown, else the check, else the start page.
template <typename T, typename Seite, typename Free>
void loescheKind(T* x, Seite seite, Free freigeben) {
    NW_NACHWEIS* n = x->Nachweis;
    T* danach = nachfolger(x);
    mitNeuemBaum([&] { freigeben(x); });
    if (danach && danach->Baumelement) {
        NW_ZeigeBaumelement(danach->Baumelement);
    } else if (danach) {
        seite(danach);
    } else if (n && n->Baumelement) {
        NW_ZeigeBaumelement(n->Baumelement);
    } else {
        NW_Startseite();
    }
}

}  // namespace

void NW_Loeschen() {
    NW_EditorAktuell& ed = NW_Editor();
    if (ed.Loeschsperre) return;
    if (NW_NACHWEIS* n = ed.Nachweis) {
        if (!frage("aktuellen Nachweis löschen?")) return;
        NW_VerlasseSeiteNachweis();
        NW_NACHWEIS* danach = nachfolger(n);
        mitNeuemBaum([&] { NW_FreeNachweis(n); });
        if (danach && danach->Baumelement)
            NW_ZeigeBaumelement(danach->Baumelement);
        else if (danach)
            NW_SeiteNachweis(danach);
        else
            NW_Startseite();
        return;
    }
    if (NW_EXTREMIERUNG* e = ed.Extremierung) {
        if (!frage("aktuelle Extremalbildungsvorschrift löschen?")) return;
        NW_VerlasseSeiteExtremierung();
        loescheKind(e, NW_SeiteExtremierung, NW_FreeExtremierung);
        return;
    }
    if (NW_LASTKOLLEKTIV* k = ed.Lastkollektiv) {
        if (!frage("aktuelles Lastkollektiv löschen?")) return;
        NW_VerlasseSeiteLastkollektiv();
        loescheKind(k, NW_SeiteLastkollektiv, NW_FreeLastkollektiv);
        return;
    }
    if (NW_LKGENERIERUNG* g = ed.LkGenerierung) {
        if (!frage("aktuelle Lastkollektiv-Generierungsvorschrift löschen?")) return;
        NW_VerlasseSeiteLkGenerierung();
        loescheKind(g, NW_SeiteLkGenerierungsvorschrift, NW_FreeLkGenerierungsvorschrift);
    }
}

// ---- the add dialogs and the option sheet

namespace {

struct Dialogzustand {
    bool mitte[3] = {};
    int mx[3] = {}, my[3] = {};
    NW_LkTabellenFct lkTabellen = &Dialog_LkTabellen;
};

Dialogzustand& D() {
    static Dialogzustand d;
    return d;
}

void resetDialoge() { D() = Dialogzustand{}; }

// The lines of a message box; an empty entry (the unused fourth line of a three-line text) is
// no line.
void meldung(std::initializer_list<const char*> zeilen) {
    Init_Message();
    for (const char* z : zeilen)
        if (z && *z) Fill_Message(z);
    Draw_Message();
}

std::string getrimmt(const std::string& s) {
    const std::size_t a = s.find_first_not_of(' ');
    return a == std::string::npos ? std::string() : s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// The remembered centre of dialog i (the screen centre at first) and the sheet frame around it.
void rahmenUm(int i, int links, int rechts, int oben, int unten, int r[4]) {
    Dialogzustand& d = D();
    if (!d.mitte[i]) {
        d.mx[i] = NPIXEL_X / 2;
        d.my[i] = NPIXEL_Y / 2;
        d.mitte[i] = true;
    }
    r[0] = d.mx[i] + links;
    r[1] = d.my[i] + oben;
    r[2] = d.mx[i] + rechts;
    r[3] = d.my[i] + unten;
    Check_Prop_Sheet_Frames(r);
}

int regelBit() { return 1 << NW_Verwaltung().Regelindex; }

bool erlaubtExtremierung(const NW_NACHWEIS* n) { return n && n->Typ && (n->Typ->ExtremierungMaske & regelBit()); }
bool erlaubtLastkollektiv(const NW_NACHWEIS* n) { return n && n->Typ && (n->Typ->LastkollektivMaske & regelBit()); }

void zeigeNeu(void* element) {
    if (element) NW_ZeigeBaumelement(element);
}

// Description of the chosen type in the add-check sheet (screen rectangle of the sheet).
void beschreibeTyp(int wahl, int L, int T) {
    NW_BeschreibeNachweistyp(L + 18, T + 147, L + 330, T + 326, wahl);
    pxFgc(GetGSUColor(-3));
    pxFrame(L + 18, T + 147, L + 330, T + 326);
}

// Lines of a list box that fit between two rows of the sheet in the GUI font.
int listenzeilen(int oben, int unten) {
    int xs[4] = {}, ys[4] = {};
    Pop_RFont(4096);
    pxQTxX("0", xs, ys);
    Push_RFont();
    int h = 0;
    for (int v : ys) h = std::max(h, v < 0 ? -v : v);
    return std::max(1, (unten - oben - 4) / std::max(h, 12));
}

bool nummerVergeben(int nummer, const NW_NACHWEIS* ausser) {
    for (const NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next)
        if (n != ausser && n->Nummer == nummer) return true;
    return false;
}

void vergebenMeldung(const char* was, int nummer) { NW_MeldeNummerVergeben(was, nummer); }

// The standard extremisation rule "Standardkombination" of a new check.
void standardkombination(NW_NACHWEIS* n) {
    NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
    if (!e) {
        meldung({"Speicherallokierungsfehler", "Extremierung kann nicht erzeugt werden!"});
        return;
    }
    e->Name = NW_Aufgefuellt("Standardkombination", 30);
    e->Nummer = 1;
    e->Modus = 1;
    int regel = 0, basis = 0, art = 0, kombination = 0;
    e->Zeilen = NW_StandardFaktorenExtremierung(n, &regel, &basis, &art, &kombination);
    e->Regel = e->Regel2 = regel;
    e->Basis = e->Basis2 = basis;
    e->Art = e->Art2 = art;
    e->Kombination = e->Kombination2 = kombination;
    e->GammaWahl = e->GammaWahl2 = 0;
    ++n->AnzahlExtremierungen;
}

void standardgenerierung(NW_NACHWEIS* n) {
    const NW_LkGeneratorOps& g = NW_LkGenerator();
    NW_LKGENERIERUNG* regel = Create_Standardgenerierungsvorschrift(n);
    if (!regel) return;
    if (g.Load_Generierungsvorschrift) g.Load_Generierungsvorschrift(regel);
    if (g.Init_LkGenerierung_Listen) g.Init_LkGenerierung_Listen();
    if (g.Apply_Generierungsvorschrift) g.Apply_Generierungsvorschrift(regel);
    if (g.Generiere_Lastkollektive) g.Generiere_Lastkollektive();
    if (g.Create_Generierungsvorschrift) g.Create_Generierungsvorschrift(n, regel);
    if (g.Reset_LkGenerierung) g.Reset_LkGenerierung();
    n->AnzahlLkGenerierungen = 0;
    for (NW_LKGENERIERUNG* r = n->ErsteLkGenerierung; r; r = r->next) ++n->AnzahlLkGenerierungen;
    regel->Baumelement = nullptr;
}

// The types the window's filter accepts.
std::vector<NACHWEISTYP*> angeboteneTypen() {
    std::vector<NACHWEISTYP*> typen;
    for (NACHWEISTYP* t = NW_Typen().Kopf; t; t = t->next)
        if (!NW_Editor().Typfilter || NW_Editor().Typfilter(t->Id)) typen.push_back(t);
    return typen;
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nwdialog", resetDialoge)

void NW_SetDialogLkTabellen(NW_LkTabellenFct fct) { D().lkTabellen = fct; }
NW_LkTabellenFct NW_DialogLkTabellen() { return D().lkTabellen; }

int NW_DialogNeuerNachweis() {
    int groesste = 0;
    for (const NW_NACHWEIS* n = NW_Editor().ErsterNachweis; n; n = n->next) groesste = std::max(groesste, n->Nummer);
    double nummer = groesste + 1;
    std::string name(30, ' ');
    NACHWEISTYP* typ = nullptr;
    if (NW_Typen().MitStruktur) {
        typ = NW_DialogNachweistypAuswahl();
        if (!typ) return 0;
    } else {
        const std::vector<NACHWEISTYP*> typen = angeboteneTypen();
        int r[4];
        rahmenUm(0, -172, 172, -185, 184, r);
        const int L = r[0], T = r[1], B = r[3];
        const int puffer = pxBuff(-1);
        Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, "einen neuen Nachweis hinzufügen", 7, 1);
        int dx = 0, dy = 0;
        Prop_Sheet_Displacement(&dx, &dy);
        Draw_Funny_Text_to_PS("Zuordnung zum Nachweistyp", 17, 48);
        Draw_Funny_Text_to_PS("Zuordnung zum Nachweistyp", 18, 48);
        // The caption ends before the copy button at x 299; where the sheet font is wider it takes
        // the small font.  It stands below the type list's last line, and the list and the name
        // field end before the copy button.
        const char* const zeile = "Nummer und Bezeichung des neuen Nachweises";
        Draw_Funny_Text_to_PS(zeile, 17, 103, 17 + Env_TextWidthFont(zeile, 4096) > 299 - 3 ? 4098 : 4096);
        int wahl = 0;
        const int liste = Add_Stringlist_to_PS(18, 65, 34, listenzeilen(65, 112), &wahl, 1, 1);
        Resize_Stringlist_of_PS(liste, static_cast<int>(typen.size()));
        for (const NACHWEISTYP* t : typen)
            Fill_Stringlist_of_PS(liste, getrimmt(t->Name).c_str(),
                                  Nearest_Color_Index(t->Farbe[0], t->Farbe[1], t->Farbe[2]));
        Add_Float_to_PS(18, 116, &nummer, "%4.0f", 0, 1);
        const int feld = Add_Text_to_PS(74, 116, &name, 27, 50, 0, 1);
        const int kopie = Add_Single_Button_to_PS(299, 99, 1, 2, 0, SYMBOLIC_MORE_RASTER);
        Set_Comment_to_Button_PS(kopie, "Bezeichnung des\nNachweistyps als\nNachweisbezeichnung\nübernehmen");
        Add_Single_Button_to_PS(305, B - T - 28, 1, 11, 0, SYMBOLIC_OK_RASTER);
        Add_Single_Button_to_PS(15, B - T - 28, 1, 12, 0, SYMBOLIC_BREAK_RASTER);
        Add_Help_to_PS(161, B - T - 28, "XNCHW_NEWNCHW");
        Set_Windows_Break_Button(12);
        msStCu(L + 100, T + 75);
        pxBuff(puffer);
        Activate_Prop_Sheet();
        auto gewaehlt = [&]() -> NACHWEISTYP* {
            return wahl >= 0 && wahl < static_cast<int>(typen.size()) ? typen[static_cast<std::size_t>(wahl)] : nullptr;
        };
        beschreibeTyp(wahl, L + dx, T + dy);
        int code = 0;
        for (;;) {
            code = Edit_Prop_Sheet();
            if (code == 1) {
                beschreibeTyp(wahl, L + dx, T + dy);
            } else if (code == 2) {
                if (const NACHWEISTYP* t = gewaehlt()) name = t->Name.substr(0, 50);
                Change_Activity_PS(feld, 1);
            } else if (code == 11) {
                if (!gewaehlt()) continue;
                if (nummer < 1.0) {  // the truncated number below 1
                    meldung({"Nachweisnummer muß", "größer als 0 sein!"});
                    nummer = 1;
                }
                if (!NW_NummerPasst(nummer)) continue;
                if (nummerVergeben(static_cast<int>(nummer), nullptr)) {
                    vergebenMeldung("Die Nachweisnummer", static_cast<int>(nummer));
                    continue;
                }
                break;
            } else if (code == 12) {
                break;
            }
        }
        D().mx[0] += dx;
        D().my[0] += dy;
        Undefine_Prop_Sheet();
        if (code == 12) return 0;
        typ = gewaehlt();
    }
    if (nummer < 1.0) nummer = 1;
    NW_NACHWEIS* n = NW_NeuerNachweis();
    if (!n) {
        meldung({"Speicherallokierungsfehler", "Nachweis kann nicht erzeugt werden!"});
        return 0;
    }
    n->Name = getrimmt(name).empty() ? typ->Name : name.substr(0, 50);
    n->Nummer = static_cast<int>(nummer);
    n->Typ = typ;
    for (int k = 0; k < NW_MAX_OPTIONSKNOEPFE; ++k) n->Optionswerte[k] = typ->IndivNachweisPropsButtons[k].Vorgabe;
    n->Flags = 1;
    for (int b = 0; b < NW_MAX_BEREICHE; ++b) n->Bereichsmodus[b] = typ->Bereiche[b].Modus;
    n->Baumstatus = 2;
    const int puffer = pxBuff(-1);
    NW_LeereNachweisbaum(0);
    NW_SortiereNachweise();
    if (erlaubtExtremierung(n))
        standardkombination(n);
    else if (NW_StandardGenerierung())
        standardgenerierung(n);
    NW_BaueNachweisbaum(0);
    redrawTreeView(NW_Nachweisbaum());
    pxBuff(puffer);
    zeigeNeu(n->Baumelement);
    NW_SeiteNachweis(n);
    return 1;
}

namespace {

// The common course of the two dialogs that add a child of a check.
struct Kindtexte {
    int index;
    const char* titel;
    const char* hilfe;
    const char* vorgabe;
    const char* keiner[3];
    const char* unpassend[4];
    const char* keinSpeicher;
    bool (*erlaubt)(const NW_NACHWEIS*);
    int (*groessteNummer)(const NW_NACHWEIS*);
};

NW_NACHWEIS* kindDialog(const Kindtexte& tx, double* nummer, std::string* name) {
    NW_EditorAktuell& ed = NW_Editor();
    NW_NACHWEIS* erster = nullptr;
    for (NW_NACHWEIS* n = ed.ErsterNachweis; n && !erster; n = n->next)
        if (tx.erlaubt(n)) erster = n;
    if (!erster) {
        meldung({tx.keiner[0], tx.keiner[1], tx.keiner[2]});
        return nullptr;
    }
    NW_NACHWEIS* bezug = ed.Nachweis                                      ? ed.Nachweis
                         : ed.Extremierung && ed.Extremierung->Nachweis   ? ed.Extremierung->Nachweis
                         : ed.Lastkollektiv && ed.Lastkollektiv->Nachweis ? ed.Lastkollektiv->Nachweis
                                                                          : ed.ErsterNachweis;
    NW_NACHWEIS* vorwahl = tx.erlaubt(bezug) ? bezug : erster;
    // The default number follows the check the node goes to unless another is chosen (the
    // reference check itself whenever it can take the node): numbered after a check that cannot
    // take it, the default could be one its new owner has already, which OK then refuses.
    *nummer = tx.groessteNummer(vorwahl) + 1;
    char vorgabe[64];
    std::snprintf(vorgabe, sizeof vorgabe, tx.vorgabe, *nummer);
    *name = NW_Aufgefuellt(vorgabe, 30);
    std::vector<NW_NACHWEIS*> nachweise;
    for (NW_NACHWEIS* n = ed.ErsterNachweis; n && nachweise.size() < 99; n = n->next) nachweise.push_back(n);
    int wahl = 0;
    for (std::size_t i = 0; i < nachweise.size(); ++i)
        if (nachweise[i] == vorwahl) wahl = static_cast<int>(i);
    const int vorwahlIndex = wahl;
    // As wide as the title needs in the sheets' bold title font, left of the close box: the font
    // of this platform is wider than the fixed width allows for the longer titles.
    const int mehr = std::max(0, 6 + Env_TextWidthFont(tx.titel, 0x11000) + 30 - 277);
    int r[4];
    rahmenUm(tx.index, -138 - mehr / 2, 138 + (mehr - mehr / 2), -94, 93, r);
    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, tx.titel, 6, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Draw_Funny_Text_to_PS("Nummer", 17, 48);
    Draw_Funny_Text_to_PS("Bezeichnung", 82, 48);
    Draw_Funny_Text_to_PS("für den Nachweis", 17, 99);
    Add_Float_to_PS(18, 65, nummer, "%5.0f", 0, 1);
    Add_Text_to_PS(82, 65, name, 20, 30, 0, 1);
    const int liste = Add_Stringlist_to_PS(18, 116, 26, listenzeilen(116, 155), &wahl, 3, 1);
    for (const NW_NACHWEIS* n : nachweise)
        Fill_Stringlist_of_PS(liste, getrimmt(n->Name).c_str(), tx.erlaubt(n) ? BLACK_CI : RED_CI);
    Add_Single_Button_to_PS(17, 159, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Single_Button_to_PS(235 + mehr, 159, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Add_Help_to_PS(127 + mehr / 2, 159, tx.hilfe);
    Set_Windows_Break_Button(2);
    msStCu(r[0] + 245 + mehr, r[1] + 167);
    pxBuff(puffer);
    Activate_Prop_Sheet();
    NW_NACHWEIS* ziel = nullptr;
    for (;;) {
        const int code = Edit_Prop_Sheet();
        NW_NACHWEIS* gewaehlt = wahl >= 0 && wahl < static_cast<int>(nachweise.size())
                                    ? nachweise[static_cast<std::size_t>(wahl)]
                                    : nullptr;
        if (code == 3 && !tx.erlaubt(gewaehlt)) {
            meldung({tx.unpassend[0], tx.unpassend[1], tx.unpassend[2], tx.unpassend[3]});
            wahl = vorwahlIndex;
            Refresh_Scrollable_Area_PS(liste);
        } else if (code == 2) {
            break;
        } else if (code == 1) {
            if (!tx.erlaubt(gewaehlt)) break;
            if (!NW_NummerPasst(*nummer)) continue;
            if (tx.index == 1 ? [&] {
                    for (const NW_EXTREMIERUNG* e = gewaehlt->ErsteExtremierung; e; e = e->next)
                        if (e->Nummer == static_cast<int>(*nummer)) return true;
                    return false;
                }()
                              : [&] {
                                    for (const NW_LASTKOLLEKTIV* k = gewaehlt->ErstesLastkollektiv; k; k = k->next)
                                        if (k->Nummer == static_cast<int>(*nummer)) return true;
                                    return false;
                                }()) {
                vergebenMeldung("Die Nummer", static_cast<int>(*nummer));
                continue;
            }
            ziel = gewaehlt;
            break;
        }
    }
    D().mx[tx.index] += dx;
    D().my[tx.index] += dy;
    Undefine_Prop_Sheet();
    return ziel;
}

int groessteExtremierung(const NW_NACHWEIS* n) {
    int g = 0;
    for (const NW_EXTREMIERUNG* e = n ? n->ErsteExtremierung : nullptr; e; e = e->next) g = std::max(g, e->Nummer);
    return g;
}

int groessteLastkollektiv(const NW_NACHWEIS* n) {
    int g = 0;
    for (const NW_LASTKOLLEKTIV* k = n ? n->ErstesLastkollektiv : nullptr; k; k = k->next) g = std::max(g, k->Nummer);
    return g;
}

// Actions of the editor's list that are not permanent.
int nichtStaendige() {
    int n = 0;
    for (const NW_EINWIRKUNG& a : NW_Listen().Einwirkungen)
        if (a.Art != 1) ++n;
    return n;
}

}  // namespace

void NW_DialogNeueExtremierung() {
    static const Kindtexte tx{1,
                              "eine neue Extremierung hinzufügen",
                              "XNCHW_NEWEXTR",
                              "Extremierung %.0f",
                              {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus eine",
                               "Extremierung zugeordnet werden kann."},
                              {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                               "keine Extremalbildungsvorschrift", "zugeordnet werden!"},
                              "Extremierung kann nicht erzeugt werden!",
                              erlaubtExtremierung,
                              groessteExtremierung};
    double nummer = 0;
    std::string name;
    NW_NACHWEIS* n = kindDialog(tx, &nummer, &name);
    if (!n) return;
    NW_EXTREMIERUNG* e = nullptr;
    mitNeuemBaum([&] {
        e = NW_NeueExtremierung(n);
        if (!e) return;
        e->Name = NW_Aufgefuellt(name.substr(0, 30), 30);
        e->Nummer = static_cast<int>(nummer);
        e->Modus = 1;
        int regel = 0, basis = 0, art = 0, kombination = 0;
        e->Zeilen = NW_StandardFaktorenExtremierung(n, &regel, &basis, &art, &kombination);
        e->Regel = e->Regel2 = regel;
        e->Basis = e->Basis2 = basis;
        e->Art = e->Art2 = art;
        e->Kombination = e->Kombination2 = kombination;
        e->GammaWahl = e->GammaWahl2 = NW_Einstellungen().GammaWahl - 1;
        ++n->AnzahlExtremierungen;
        NW_SortiereExtremierungen(&n->ErsteExtremierung, &n->LetzteExtremierung);
    });
    if (!e) {
        meldung({"Speicherallokierungsfehler", tx.keinSpeicher});
        return;
    }
    zeigeNeu(e->Baumelement);
    NW_SeiteExtremierung(e);
}

void NW_DialogNeuesLastkollektiv() {
    static const Kindtexte tx{2,
                              "ein neues Lastkollektiv hinzufügen",
                              "XNCHW_NEWLKOM",
                              "Lastkollektiv %.0f",
                              {"Es existiert zur Zeit kein Nachweis,", "dem im aktuellen Rechenmodus ein",
                               "Lastkollektiv zugeordnet werden kann."},
                              {"Dem soeben ausgewählten Nachweis", "kann im aktuellen Rechenmodus",
                               "kein Lastkollektiv zugeordnet werden!", ""},
                              "Lastkollektiv kann nicht erzeugt werden!",
                              erlaubtLastkollektiv,
                              groessteLastkollektiv};
    double nummer = 0;
    std::string name;
    NW_NACHWEIS* n = kindDialog(tx, &nummer, &name);
    if (!n) return;
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    if (!k) {
        meldung({"Speicherallokierungsfehler", tx.keinSpeicher});
        return;
    }
    const NACHWEISTYP* t = n->Typ;
    k->Name = NW_Aufgefuellt(name.substr(0, 30), 30);
    k->Nummer = static_cast<int>(nummer);
    k->Regel = k->Regel2 = t->StandardRegel;
    k->Art = k->Art2 = t->StandardNachweisart;
    k->Kombination = k->Kombination2 = t->StandardKombination;
    k->GammaWahl = k->GammaWahl2 = NW_Einstellungen().GammaWahl - 1;
    k->EineEinwirkung = k->EineEinwirkung2 = (t->StandardRegel == 4 && nichtStaendige() <= 1) ? 1 : 0;
    if (D().lkTabellen) D().lkTabellen(n->Typ, k);
    mitNeuemBaum([&] {
        ++n->AnzahlLastkollektive;
        NW_SortiereLastkollektive(&n->ErstesLastkollektiv, &n->LetztesLastkollektiv);
    });
    zeigeNeu(k->Baumelement);
    NW_SeiteLastkollektiv(k);
}

void NW_DialogOptionen(NACHWEISTYP* typ, int* werte) {
    if (!typ) return;
    const int anzahl = std::clamp(typ->AnzahlOptionen, 0, NW_MAX_OPTIONSKNOEPFE);
    if (anzahl == 0) {
        meldung({"Für den aktuell ausgewählten", "Nachweis sind keine optionalen", "Einstellungen verfügbar"});
        return;
    }
    const int breite = typ->BogenBreite, hoehe = typ->BogenHoehe;
    const int links = NPIXEL_X / 2 - breite / 2, rechts = links + breite - 1;
    const int oben = NPIXEL_Y / 2 - hoehe / 2, unten = oben + hoehe - 1;
    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(links, oben, rechts, unten, 1, 1, werte ? "Nachweisoptionen" : "Voreinstellungen", 2 * anzahl + 3,
                      1);
    int zellen[NW_MAX_OPTIONSKNOEPFE] = {};
    int knoepfe[NW_MAX_OPTIONSKNOEPFE] = {};
    const NW_Optionsknopf* b = typ->IndivNachweisPropsButtons;
    auto ersterDerGruppe = [&](int k) {
        for (int m = 0; m < anzahl; ++m)
            if (b[m].Art == 2 && b[m].Gruppe == b[k].Gruppe) return m;
        return k;
    };
    int y = 46;
    for (int k = 0; k < anzahl; ++k) {
        y += b[k].Abstand;
        const int x = b[k].Einzug + 15;
        const int akt = NW_OptionsAktivitaet(typ, werte, k);
        if (b[k].Art == 1) {
            zellen[k] = NW_Optionswert(typ, werte, k);
            knoepfe[k] = Add_Logical_Button_to_PS(x, y, akt, k + 1, &zellen[k], CHECKBOX_LAYOUT);
        } else if (b[k].Art == 2) {
            const int erster = ersterDerGruppe(k);
            if (erster == k) zellen[k] = NW_Optionswert(typ, werte, k);
            knoepfe[k] = Add_Alternativ_Button_to_PS(x, y, akt, k + 1, b[k].Gruppe, b[k].Wahl, 0, RADIO_BUTTON_LAYOUT,
                                                     &zellen[erster]);
        }
        if (b[k].Art == 1 || b[k].Art == 2)
            Add_Aligned_Connected_Text_to_Button_of_PS(knoepfe[k], b[k].Text.c_str(), 0, 4096);
        else if (b[k].Art == 3)
            Draw_Funny_Text_to_PS(b[k].Text.c_str(), x, y, b[k].Wahl + 4096);
        y += 19;
    }
    Add_Single_Button_to_PS(13, unten - oben - 28, 1, 1000, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(NPIXEL_X / 2 - 15 - links, unten - oben - 28, typ->Hilfeschluessel.c_str());
    Add_Single_Button_to_PS(rechts - links - 38, unten - oben - 28, 1, 999, 0, SYMBOLIC_OK_RASTER);
    Set_Windows_Break_Button(1000);
    msStCu(links + 21, unten - 15);
    pxBuff(puffer);
    Activate_Prop_Sheet();
    auto setze = [&](int k, int a) {
        if (knoepfe[k] && ActivState_of_Button_PS(knoepfe[k]) != a) Change_Activity_PS(knoepfe[k], a);
    };
    auto aktiv = [&](int k) { return !knoepfe[k] || ActivState_of_Button_PS(knoepfe[k]) == 1; };
    // Every button depending on k is active exactly when k is on and active, down the chains.
    auto kettenAbgleichen = [&] {
        for (bool geaendert = true; geaendert;) {
            geaendert = false;
            for (int k = 0; k < anzahl; ++k) {
                if (b[k].Id <= 0) continue;
                const int wert = b[k].Art == 2 ? zellen[ersterDerGruppe(k)] : zellen[k];
                const int soll = wert != 0 && aktiv(k) ? 1 : -1;
                for (int m = 0; m < anzahl; ++m)
                    if (m != k && b[m].AbhaengigVon == b[k].Id && knoepfe[m] &&
                        ActivState_of_Button_PS(knoepfe[m]) != soll) {
                        setze(m, soll);
                        geaendert = true;
                    }
            }
        }
    };
    // A button whose master is on but itself inactive (its own master off) opens inactive, as the
    // first click would make it.
    kettenAbgleichen();
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code > 998) break;
        const int p = code - 1;
        if (p < 0 || p >= anzahl) continue;
        const int zelle = b[p].Art == 2 ? zellen[ersterDerGruppe(p)] : zellen[p];
        if (b[p].Id > 0)
            for (int m = 0; m < anzahl; ++m)
                if (b[m].AbhaengigVon == b[p].Id) setze(m, zelle != 0 ? 1 : -1);
        kettenAbgleichen();
    }
    Undefine_Prop_Sheet();
    if (code != 999) return;
    for (int k = 0; k < anzahl; ++k) {
        if (b[k].Art != 1 && b[k].Art != 2) continue;
        if (werte)
            werte[k] = zellen[k];
        else
            typ->IndivNachweisPropsButtons[k].Vorgabe = zellen[k];
    }
    NW_ZeigeNachweistyp();
}
