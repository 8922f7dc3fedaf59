// The sheet "Belastung": the pages of column loads, design values, extra single and line loads
// and design situations, filled from the load cases' records and written back by kind on confirmation.
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/liste/zavzusatzlast.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ilesen.h"
#include "base/ingo.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/blaetter/vorschau.h"
#include "foundation/liste/belastung.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"

namespace {

constexpr int kNameBreite = 24;
// Characters of a load case's name in the rows of the extra loads: 26, not 24, so that the usual
// names ("g Eigengewicht und Ausbau") are not cut in the middle of a word.
constexpr int kZusatzName = 26;
constexpr int kSituationBreite = 8;

struct Zustand {
    bool bereit = false;
    VA_SheetDescriptor sheet;
    int stuetzeAktiv = 1;  // state the design page last gave the characteristic page
    std::string situationen;
    std::string lastfaelle;  // the load-case choice, kZusatzName + 1 characters each
    int anzahlLastfaelle = 0;
    int seitenArt[5] = {-1, -1, -1, -1, -1};  // kind of each page of this opening
    int seiten = 0;
    int tabellen[5] = {-1, -1, -1, -1, -1};  // by kind
    double prozent = 0.0;                    // moment increase in percent
    int lfAuto = 1, lfStandard = 0, lf1 = 0, lf2 = 0, lf3 = 0;
    int lf3Verfuegbar = 0;
    int lf2Zuletzt = 0;  // an LF 2 box was clicked last (kept for the run)
    bool lf3Hinweis = false;
    std::vector<int> lfIndex;  // running index of the load case of each design-situation row
    int aktiv = 1, grau = 0, nurLesen = -1;
    int vorschau = 0;  // the preview was asked for
    // The rows keep the running index their load case had at opening.  The design page's check
    // deletes the design-value load cases and makes them anew from its rows before the extra
    // loads and the design situations are taken back: each row's load case is found again by the
    // load case it was at opening (the new design-value load case made from the first design row
    // of the same index, none where that row was deleted).
    std::vector<TeilEinwirkung*> faelleBeimOeffnen;
    std::vector<bool> bemessungBeimOeffnen;  // the load case was a design-value one
    std::map<int, TeilEinwirkung*> bemessungNeu;
    bool bemessungNeuGemacht = false;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

bool wand() { return Talp().Param.Fundamenttyp == 1; }
bool aufgerufen() { return TalpProgramm().Modus == kModusAufgerufen; }

void name(char* ziel, const char* quelle, int breite) {
    std::string s = quelle ? quelle : "";
    s.resize(static_cast<std::size_t>(breite), ' ');
    std::memcpy(ziel, s.c_str(), static_cast<std::size_t>(breite) + 1);
}

// The whole name of a load case from the sheet's name table, without its padding: the rows keep
// only the first 24 characters of it, which cut the longer names in the middle of a word.
std::string lastfallName(int index) {
    if (index < 0 || index >= AnzahlLastfaelle()) return {};
    const char* n = Get_LastfallName(index);
    std::string s = n ? n : "";
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

// The left inset of the row names, so that their first letter stands clear of the row's edge.
constexpr int kNamenEinzug = 4;

int position(int art) {
    const Zustand& z = Z();
    for (int i = 0; i < z.seiten; ++i)
        if (z.seitenArt[i] == art) return i;
    return -1;
}

std::vector<TeilEinwirkung*> lastfaelle() {
    std::vector<TeilEinwirkung*> v;
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    if (!g) return v;
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(g); ++i) v.push_back(Get_TeilEinwirkung_Gesamt(g, i));
    return v;
}

// Removes the load-value records of one kind from every load case.  Each page's check removes
// the records of its own kind only, in place of all records at the first check: a kind without a
// page in this opening keeps its records (in the called mode the transferred column loads and
// design values, which no page of that mode shows; a strip footing's single and line loads, which
// come back when the footing is a single one again), and the tables still give the records of
// their kinds exactly.
void loeschen(int art) {
    for (TeilEinwirkung* t : lastfaelle())
        for (int j = Count_Lastbilder(t) - 1; j >= 0; --j) {
            const LASTBILD_WERTE* w = LastbildWerte(Get_Lastbild(t, j));
            if (w && w->Art == art) Destroy_Lastbild(Remove_Lastbild(t, j));
        }
}

void bild(int area, const char* datei) { SVA_AddPicture(area, datei, 0, 0, 740, 145, -1); }

// The running index now of the load case that had the running index `index` at opening; -1 when
// that load case is no more.
int indexJetzt(int index) {
    const Zustand& z = Z();
    if (index < 0 || index >= static_cast<int>(z.faelleBeimOeffnen.size())) return index;
    TeilEinwirkung* t = z.faelleBeimOeffnen[static_cast<std::size_t>(index)];
    // (a design-value load case of the opening is gone once they were made anew)
    if (z.bemessungNeuGemacht && z.bemessungBeimOeffnen[static_cast<std::size_t>(index)]) {
        const auto it = z.bemessungNeu.find(index);
        t = it == z.bemessungNeu.end() ? nullptr : it->second;
    }
    const std::vector<TeilEinwirkung*> jetzt = lastfaelle();
    const auto it = std::find(jetzt.begin(), jetzt.end(), t);
    return it == jetzt.end() ? -1 : static_cast<int>(it - jetzt.begin());
}

void lastAnhaengen(int index, const LASTBILD_WERTE* w) {
    const int i = indexJetzt(index);
    if (i >= 0) AddLastbildWerte(i, w);
}

// ---- column-load rows (characteristic and design values) ---------------------------------------

// The list of the design situations the design rows choose from.
void situationenBauen() {
    Zustand& z = Z();
    z.situationen.clear();
    for (const char* s : {"ständig", "außerg.", "Erdbeb."}) {
        std::string e(s);
        e.resize(kSituationBreite - 1, ' ');
        z.situationen += e;
        z.situationen += '\0';  // entries of kSituationBreite bytes, each ending in 0
    }
}

// What a foundation's loads can be (kN, kNm, m; the positions of extra loads in cm), refused
// beyond that where they are typed with the limit in the message.
constexpr double kLastGrenze[6] = {1e5, 1e5, 1e5, 1e5, 1e5, 100.0};
constexpr const char* kLastName[6] = {"Die Normalkraft N", "Die Horizontalkraft Hx", "Die Horizontalkraft Hy",
                                      "Das Moment Mx",     "Das Moment My",          "Die Lasthöhe h"};
// The column heads as they read (symbols with their index), for the messages about a field.
constexpr const char* kLastSpalte[6] = {"N", "H_x", "H_y", "M_x", "M_y", "h"};
constexpr double kLageGrenze = 10000.0;

void stuetzenZeile(int, int area, int x, int y, void* record) {
    auto* r = static_cast<STUETZENLAST_ZEILE*>(record);
    Zustand& z = Z();
    VA_SetArea(area);
    const bool bemessung =
        z.tabellen[LASTBILD_BEMESSUNG] >= 0 && Tab_RowIndex(z.tabellen[LASTBILD_BEMESSUNG], record) > 0;
    // Fixed columns: name, (situation,) N, Hx, Hy, Mx, My, h; the design rows leave room for the
    // row icons.
    const int nameX = (bemessung ? x + 30 : x) + kNamenEinzug;
    int* nameZustand = r->Situation < 0 ? &z.grau : &z.nurLesen;
    // A characteristic row shows its load case's whole name; a design row its own.
    const std::string ganz = bemessung ? std::string() : lastfallName(r->Index);
    VA_Text(nameX, y + 14, ganz.empty() ? r->Name : ganz.c_str(), nameZustand);
    std::string zeile = ganz.empty() ? std::string(r->Name) : ganz;
    while (!zeile.empty() && zeile.back() == ' ') zeile.pop_back();
    if (bemessung)
        VA_StrLst(x + 200, y + 14, z.situationen.c_str(), nullptr, kSituationBreite, 3, &r->Situation, &z.aktiv);
    // The situation list's box (its slots and its button) ends 104 pixels right of it: the values
    // of a design row begin a few pixels after it, still under their heads.
    const int wertX = bemessung ? x + 312 : x + 230;
    const int spalten[2][6] = {{0, 1, 2, 3, 4, 5}, {0, 2, 3, 5, -1, -1}};
    const int* sp = spalten[wand() ? 1 : 0];
    for (int k = 0; k < 6 && sp[k] >= 0; ++k) {
        const int i = sp[k];
        const bool hoehe = i == 5;
        VA_FloatFieldChecked(wertX + 64 * k, y + 14, &r->Werte[i], 1.0, hoehe ? 5 : 6, 2, -kLastGrenze[i],
                             kLastGrenze[i], kLastName[i], &z.aktiv);
        VA_FieldLabel(kLastSpalte[i], zeile.c_str());
    }
}

void stuetzeAufnehmen(int index, LASTBILD_WERTE* w, void* user) {
    auto* tabelle = static_cast<int*>(user);
    STUETZENLAST_ZEILE r;
    r.Index = index;
    r.Situation = -1;
    name(r.Name, Get_LastfallName(index), kNameBreite);
    for (int k = 0; k < 5; ++k) r.Werte[k] = w->Werte[k];
    r.Werte[5] = 0.0 - w->Werte[5];
    Tab_AppendRow(*tabelle, &r);
}

void stuetzeInit(int tabelle) {
    Z().tabellen[LASTBILD_STUETZENLAST] = tabelle;
    Tab_ClearRows(tabelle);
    FuerAlleLastbildWerte(LASTBILD_STUETZENLAST, stuetzeAufnehmen, &tabelle);
}

void stuetzeFuellen(int area, int) {
    const TALP_DATEN& d = Talp();
    bild(area, wand() ? "LastWand.bmp" : "LastStuetze.bmp");
    if (d.Param.Stuetzenanschluss == 1 && d.Koecher.KoecherHoehe > 0.01)
        SVA_AddPicture(area, "Lasteinleitungshoehe_koecher.bmp", 643, 64, 709, 114, BLUE_CI);
    EingabeBeobachten(area, kLastSeiteStuetze);
}

int stuetzePruefen(int tabelle) {
    loeschen(LASTBILD_STUETZENLAST);
    for (auto* r = static_cast<STUETZENLAST_ZEILE*>(Tab_FirstRow(tabelle)); r;
         r = static_cast<STUETZENLAST_ZEILE*>(Tab_NextRow(tabelle))) {
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &w);
        for (int k = 0; k < 5; ++k) w.Werte[k] = r->Werte[k];
        w.Werte[5] = 0.0 - r->Werte[5];  // (a height of 0 stays 0, not -0, in the input file)
        lastAnhaengen(r->Index, &w);
    }
    return 0;
}

// ---- design values ----------------------------------------------------------------------------

void bemessungAufnehmen(int index, LASTBILD_WERTE* w, void* user) {
    auto* tabelle = static_cast<int*>(user);
    STUETZENLAST_ZEILE r;
    r.Index = index;
    r.Situation = -1;
    if (w->Aktion) {
        const int id = w->Aktion->Flagwort;
        if (id >= kBemessungslastEinwirkung && id <= kBemessungslastEinwirkung + 2)
            r.Situation = id - kBemessungslastEinwirkung;
    }
    name(r.Name, w->Lastfall && w->Lastfall->Name ? w->Lastfall->Name->c_str() : "", 20);
    for (int k = 0; k < 5; ++k) r.Werte[k] = w->Werte[k];
    r.Werte[5] = 0.0 - w->Werte[5];
    Tab_AppendRow(*tabelle, &r);
}

}  // namespace

void BemLastTabelle_Init(int tabelle) {
    Zustand& z = Z();
    // The column-base sheet shows this table without the loads sheet: its rows need the list too.
    situationenBauen();
    z.tabellen[LASTBILD_BEMESSUNG] = tabelle;
    STUETZENLAST_ZEILE neu;
    neu.Index = -1;
    neu.Situation = 0;
    name(neu.Name, "neuer Bem.lastfall", 20);
    Tab_SetNewRow(tabelle, &neu);
    Tab_SetOption(tabelle, 1, -7, -2);
    Tab_SetOption(tabelle, 2, 12, -2);
    Tab_SetOption(tabelle, 3, -4, -2);
    Tab_SetOption(tabelle, 4, -15, 12);
    Tab_ClearRows(tabelle);
    FuerAlleLastbildWerte(LASTBILD_BEMESSUNG, bemessungAufnehmen, &tabelle);
    z.prozent = (Talp().Param.Momentenzuwachsfaktor - 1.0) * 100.0;
}

void BemLastTabelle_Zelle(int mode, int area, int x, int y, void* record) { stuetzenZeile(mode, area, x, y, record); }

namespace {

void bemessungFuellen(int area, int) {
    Zustand& z = Z();
    TALP_DATEN& d = Talp();
    PARAM& p = d.Param;
    const int seite = position(LASTBILD_STUETZENLAST);
    if (seite >= 0) {
        const int aktiv = d.Boden.Standsicherheit || p.BemessungslastenDirekt == 0 ? 1 : 0;
        const int vorher = VA_GetPageActive(seite);
        VA_SetPageActive(seite, aktiv);
        z.stuetzeAktiv = aktiv;
        if (aktiv && !vorher) {
            VA_SelectPage(seite);
            EingabeBeobachten(area, kLastSeiteBemessung);
            return;
        }
    }
    VA_SetFont(4096 | 0x10000);
    VA_Text(10, 20, "Bemessungswerte der Stützenlast für innere Tragfähigkeit", &z.aktiv);
    VA_SetFont(4096);
    VA_RadioButton(20, 42, "durch Kombination der charakteristischen Werte ermitteln", 0, &p.BemessungslastenDirekt,
                   &z.aktiv);
    if (p.BemessungslastenDirekt == 0) VA_TextSmall(20, 56, " ( nach DIN 1055-100, Abschnitt 9.4 )", &z.aktiv);
    VA_RadioButton(20, 72, "direkt vorgeben", 1, &p.BemessungslastenDirekt, &z.aktiv);
    // The sketch at the page's right edge: the wall's sheet is 90 pixels narrower than the
    // column's, its page shows up to about x 645; the sketch (the middle of the picture) stands
    // there, right of the first choice's text.
    if (wand())
        SVA_AddPicture(area, "LastWandSkizze.bmp", 440, 5, 680, 100, -1);
    else
        SVA_AddPicture(area, "LastStuetzeSkizze.bmp", 500, 5, 740, 100, -1);
    const int bem = position(LASTBILD_BEMESSUNG);
    if (p.BemessungslastenDirekt == 1) {
        VA_SetPageTableFlag(bem, 1);
        SVA_AddPicture(area, wand() ? "LastWandBemTabKopf.bmp" : "LastStuetzeBemTabKopf.bmp", 0, 100, 740, 145, -1);
    } else {
        VA_SetPageTableFlag(bem, 0);
        VA_SetFont(4096 | 0x10000);
        VA_Text(10, 115, "Erhöhungsfaktor für Bemessungsmomente der inneren Standsicherheit", &z.aktiv);
        VA_SetFont(4096);
        int x = 20;
        x += VA_TextIndex(x, 140, "M", "Stütze,Th.II.O", &z.aktiv) + 4;
        x += VA_Text(x, 140, "=", &z.aktiv) + 4;
        x += VA_TextIndex(x, 140, "M", "Stütze", &z.aktiv) + 4;
        x += VA_Text(x, 140, "*", &z.aktiv) + 4;
        x += VA_FloatFieldChecked(x, 140, &z.prozent, 1.0, 3, 0, 0.0, 999.0, "Der Momentenzuwachsfaktor", &z.aktiv) + 4;
        VA_Text(x, 140, "%", &z.aktiv);
        VA_SetBackColor(Nearest_Color_Index(230, 230, 230));
        VA_TextFramed(20, 175, "Hinweis", &z.aktiv);
        const char* zeilen[4] = {"Bei der inneren Standsicherheit der Platte bzw. dem Nachweis der Lasteinleitung",
                                 "sind die nichtlineare Effekte aus der Berechnung der Stütze mit zu berücksichtigen. ",
                                 "Daher werden die aus Kombination der Lastfallschnittgrößen erhaltenen Bemessungs-",
                                 "werte der Momente für die Nachweise der inneren Standsicherheit erhöht."};
        for (int i = 0; i < 4; ++i) VA_TextSmall(30, 195 + 14 * i, zeilen[i], &z.aktiv);
    }
    EingabeBeobachten(area, kLastSeiteBemessung);
}

}  // namespace

int BemLastTabelle_Exit(int tabelle) {
    Zustand& z = Z();
    LoescheBemessungslastEinwirkungen();
    z.bemessungNeu.clear();
    for (auto* r = static_cast<STUETZENLAST_ZEILE*>(Tab_FirstRow(tabelle)); r;
         r = static_cast<STUETZENLAST_ZEILE*>(Tab_NextRow(tabelle))) {
        bool wert = false;
        for (int k = 0; k < 5; ++k) wert = wert || RundeDezimal(r->Werte[k], 2) != 0.0;
        if (!wert) continue;  // a row without loads creates no load case
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &w);
        for (int k = 0; k < 5; ++k) w.Werte[k] = r->Werte[k];
        w.Werte[5] = 0.0 - r->Werte[5];  // (a height of 0 stays 0, not -0, in the input file)
        std::string n(r->Name);
        while (!n.empty() && n.back() == ' ') n.pop_back();
        const std::vector<TeilEinwirkung*> vorher = lastfaelle();
        Add_Bemessungslastfall(&w, n.c_str(), r->Situation < 0 ? 0 : r->Situation);
        if (r->Index >= 0 && !z.bemessungNeu.count(r->Index))
            for (TeilEinwirkung* t : lastfaelle())
                if (std::find(vorher.begin(), vorher.end(), t) == vorher.end()) z.bemessungNeu[r->Index] = t;
    }
    z.bemessungNeuGemacht = true;
    Talp().Param.Momentenzuwachsfaktor = 1.0 + z.prozent / 100.0;
    return 0;
}

namespace {

// ---- single and line loads --------------------------------------------------------------------

// The columns of a row of extra loads, from the table's left edge: the table's delete and insert
// symbols stand at the row's start, then the load case (its whole name) and the value fields of
// six characters.  The column heads stand above them (kZusatzKopfY), over the heads of the pages'
// pictures, which do not fit these columns.
constexpr int kZusatzSymbole = 34;
constexpr int kZusatzFeld = 6 * 8 + 15;  // the width of a value field of six characters
constexpr int kZusatzKopfY = 134;

std::vector<int> zusatzSpalten(int links, int werte) {
    // The list's box is as wide as its slots, an "X" a character, and its button beside them.
    std::vector<int> x{links + kZusatzSymbole};
    int xx = x.back() + VA_TextWidth("X", VA_GetFont()) * (kZusatzName + 1) + 25 + 8;
    for (int i = 0; i < werte; ++i, xx += kZusatzFeld + 4) x.push_back(xx);
    return x;
}

void zusatzKoepfe(int area, const std::vector<const char*>& koepfe) {
    SVA_AddRect(area, 0, kZusatzKopfY - 14, 740, kZusatzKopfY + 4, WHITE_CI);
    const std::vector<int> x = zusatzSpalten(VA_RegisterPage{}.tableX, static_cast<int>(koepfe.size()) - 1);
    for (std::size_t i = 0; i < koepfe.size(); ++i) VA_Text(x[i], kZusatzKopfY, koepfe[i], &Z().aktiv);
}

void einzelZeile(int, int area, int x, int y, void* record) {
    auto* r = static_cast<EINZELLAST_ZEILE*>(record);
    Zustand& z = Z();
    VA_SetArea(area);
    const std::vector<int> s = zusatzSpalten(x, 3);
    VA_StrLst(s[0], y + 14, z.lastfaelle.c_str(), nullptr, kZusatzName + 1, z.anzahlLastfaelle, &r->Index, &z.aktiv);
    VA_FloatFieldChecked(s[1], y + 14, &r->P, 1.0, 6, 2, -1e5, 1e5, "Die Einzellast P", &z.aktiv);
    VA_FloatFieldChecked(s[2], y + 14, &r->x, 1.0, 6, 1, -kLageGrenze, kLageGrenze, "Die Lage x", &z.aktiv);
    VA_FloatFieldChecked(s[3], y + 14, &r->y, 1.0, 6, 1, -kLageGrenze, kLageGrenze, "Die Lage y", &z.aktiv);
}

void linienZeile(int, int area, int x, int y, void* record) {
    auto* r = static_cast<LINIENLAST_ZEILE*>(record);
    Zustand& z = Z();
    VA_SetArea(area);
    const std::vector<int> s = zusatzSpalten(x, 5);
    VA_StrLst(s[0], y + 14, z.lastfaelle.c_str(), nullptr, kZusatzName + 1, z.anzahlLastfaelle, &r->Index, &z.aktiv);
    VA_FloatFieldChecked(s[1], y + 14, &r->q, 1.0, 6, 2, -1e5, 1e5, "Die Linienlast q", &z.aktiv);
    double* pos[4] = {&r->x1, &r->y1, &r->x2, &r->y2};
    const char* namen[4] = {"Die Lage x1", "Die Lage y1", "Die Lage x2", "Die Lage y2"};
    for (int i = 0; i < 4; ++i)
        VA_FloatFieldChecked(s[static_cast<std::size_t>(i) + 2], y + 14, pos[i], 1.0, 6, 1, -kLageGrenze, kLageGrenze,
                             namen[i], &z.aktiv);
}

void zusatzOptionen(int tabelle) {
    Tab_SetOption(tabelle, 1, -7, -2);
    Tab_SetOption(tabelle, 2, 12, -2);
    Tab_SetOption(tabelle, 3, -4, -2);
    Tab_SetOption(tabelle, 4, -15, 12);
}

void einzelInit(int tabelle) {
    Z().tabellen[LASTBILD_EINZELLAST] = tabelle;
    EINZELLAST_ZEILE neu;
    Tab_SetNewRow(tabelle, &neu);
    zusatzOptionen(tabelle);
    Tab_ClearRows(tabelle);
    FuerAlleLastbildWerte(
        LASTBILD_EINZELLAST,
        [](int index, LASTBILD_WERTE* w, void* user) {
            EINZELLAST_ZEILE r{index, w->Werte[0], inCm(w->Werte[1]), inCm(w->Werte[2])};
            Tab_AppendRow(*static_cast<int*>(user), &r);
        },
        &tabelle);
}

void linienInit(int tabelle) {
    Z().tabellen[LASTBILD_LINIENLAST] = tabelle;
    LINIENLAST_ZEILE neu;
    Tab_SetNewRow(tabelle, &neu);
    zusatzOptionen(tabelle);
    Tab_ClearRows(tabelle);
    FuerAlleLastbildWerte(
        LASTBILD_LINIENLAST,
        [](int index, LASTBILD_WERTE* w, void* user) {
            LINIENLAST_ZEILE r{
                index, w->Werte[0], inCm(w->Werte[1]), inCm(w->Werte[2]), inCm(w->Werte[3]), inCm(w->Werte[4])};
            Tab_AppendRow(*static_cast<int*>(user), &r);
        },
        &tabelle);
}

// The preview button of the extra-load pages: a click makes the next filling show the preview.
void vorschauFlaeche(int area) {
    Zustand& z = Z();
    if (z.vorschau) {
        z.vorschau = 0;
        _PreviewButtonReaction();
    }
    SVA_AddClickArea(area, 658, 15, 703, 75, 1, &z.vorschau);
}

void einzelFuellen(int area, int) {
    bild(area, "LastEinzel.bmp");
    zusatzKoepfe(area, {"Lastfall", "P [kN]", "x [cm]", "y [cm]"});
    vorschauFlaeche(area);
    EingabeBeobachten(area, kLastSeiteEinzel);
}

void linienFuellen(int area, int) {
    bild(area, "LastLinie.bmp");
    zusatzKoepfe(area, {"Lastfall", "q [kN/m]", "x1 [cm]", "y1 [cm]", "x2 [cm]", "y2 [cm]"});
    vorschauFlaeche(area);
    EingabeBeobachten(area, kLastSeiteLinie);
}

int einzelPruefen(int tabelle) {
    loeschen(LASTBILD_EINZELLAST);
    for (auto* r = static_cast<EINZELLAST_ZEILE*>(Tab_FirstRow(tabelle)); r;
         r = static_cast<EINZELLAST_ZEILE*>(Tab_NextRow(tabelle))) {
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &w);
        w.Werte[0] = r->P;
        w.Werte[1] = inM(r->x);
        w.Werte[2] = inM(r->y);
        lastAnhaengen(r->Index, &w);
    }
    return 0;
}

int linienPruefen(int tabelle) {
    loeschen(LASTBILD_LINIENLAST);
    for (auto* r = static_cast<LINIENLAST_ZEILE*>(Tab_FirstRow(tabelle)); r;
         r = static_cast<LINIENLAST_ZEILE*>(Tab_NextRow(tabelle))) {
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_LINIENLAST, &w);
        w.Werte[0] = r->q;
        w.Werte[1] = inM(r->x1);
        w.Werte[2] = inM(r->y1);
        w.Werte[3] = inM(r->x2);
        w.Werte[4] = inM(r->y2);
        lastAnhaengen(r->Index, &w);
    }
    return 0;
}

// ---- design situations ------------------------------------------------------------------------

void lf1Geklickt(intptr_t) { Z().lf2Zuletzt = 0; }
void lf2Geklickt(intptr_t) { Z().lf2Zuletzt = 1; }

void situationZeile(int, int area, int x, int y, void* record) {
    auto* r = static_cast<LF_ZEILE*>(record);
    Zustand& z = Z();
    VA_SetArea(area);
    if (!r->Fest) {
        if (z.lfAuto) {
            r->Lf1 = z.lfStandard == 0 ? 1 : 0;
            r->Lf2 = z.lfStandard == 1 ? 1 : 0;
            r->Lf3 = z.lf3Verfuegbar;
            r->Zustand = -1;
        } else {
            if (!r->Lf1 && !r->Lf2) {
                if (z.lf2Zuletzt)
                    r->Lf1 = 1;
                else
                    r->Lf2 = 1;
            }
            r->Zustand = 1;
        }
    }
    int* zustand = r->Zustand == 1 ? &z.aktiv : r->Zustand == -1 ? &z.nurLesen : &z.grau;
    // The row's load case (its running index kept beside the rows) gives the whole name.
    const int zeile = z.tabellen[4] >= 0 ? Tab_RowIndex(z.tabellen[4], record) : 0;
    const std::string ganz =
        zeile > 0 && zeile <= static_cast<int>(z.lfIndex.size()) ? lastfallName(z.lfIndex[zeile - 1]) : std::string();
    VA_Text(x + kNamenEinzug, y + 14, ganz.empty() ? r->Name : ganz.c_str(), &z.nurLesen);
    VA_CheckBox(x + 260, y + 14, "", &r->Lf1, zustand);
    SVA_SetCallback(area, lf1Geklickt);
    VA_CheckBox(x + 320, y + 14, "", &r->Lf2, zustand);
    SVA_SetCallback(area, lf2Geklickt);
    if (z.lf3Verfuegbar) {
        VA_CheckBox(x + 380, y + 14, "", &r->Lf3, zustand);
    } else if (z.lf3Hinweis) {
        z.lf3Hinweis = false;
        // Beside the LF 2 box, so that it ends before the page's slider on the narrower page of
        // a strip footing.
        VA_TextSmall(x + 356, y + 8, "LF 3 nur nach Einrichtung von Sonder- oder", &z.aktiv);
        VA_TextSmall(x + 356, y + 20, "Erdbebenlasten aktivierbar", &z.aktiv);
    }
}

void situationInit(int tabelle) {
    Zustand& z = Z();
    TALP_DATEN& d = Talp();
    z.tabellen[4] = tabelle;
    z.lfAuto = d.LfAutomatisch;
    z.lfStandard = d.LfStandard;
    z.lf1 = (d.LfVorgabeNeu & LF_BIT_1) ? 1 : 0;
    z.lf2 = (d.LfVorgabeNeu & LF_BIT_2) ? 1 : 0;
    z.lf3 = (d.LfVorgabeNeu & LF_BIT_3) ? 1 : 0;
    z.lf3Verfuegbar = 0;
    z.lfIndex.clear();
    Tab_ClearRows(tabelle);
    const std::vector<TeilEinwirkung*> faelle = lastfaelle();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        TeilEinwirkung* t = faelle[i];
        const LASTFALL_DATEN* daten = LastfallDaten(t);
        if (!daten || IstBemessungslastEinwirkung(t->Aktion)) continue;
        LF_ZEILE r;
        name(r.Name, Get_LastfallName(static_cast<int>(i)), kNameBreite);
        // The action's kind: 6 special loads (accidental), 7 earthquake; its type is the load
        // category (6 roof loads, 7 snow), which takes part in LF 1 and LF 2 as any other.
        if (t->Aktion && (t->Aktion->Klasse == 6 || t->Aktion->Klasse == 7)) {
            r.Lf1 = r.Lf2 = 0;
            r.Lf3 = 1;
            r.Fest = 1;
            r.Zustand = 0;
            z.lf3Verfuegbar = 1;
        } else {
            r.Lf1 = (daten->LfBits & LF_BIT_1) ? 1 : 0;
            r.Lf2 = (daten->LfBits & LF_BIT_2) ? 1 : 0;
            r.Lf3 = (daten->LfBits & LF_BIT_3) ? 1 : 0;
            r.Zustand = 1;
        }
        Tab_AppendRow(tabelle, &r);
        z.lfIndex.push_back(static_cast<int>(i));
    }
}

void situationFuellen(int area, int) {
    Zustand& z = Z();
    bild(area, "LastBemsit.bmp");
    VA_SetFont(4096 | 0x10000);
    VA_Text(10, 20, "Bemessungssituation für die Standsicherheitsnachweise", &z.aktiv);
    VA_SetFont(4096);
    VA_CheckBox(20, 42, "Automatisch", &z.lfAuto, &z.aktiv);
    if (z.lfAuto) {
        VA_SetFont(4096 | 0x10000);
        VA_Text(20, 66, "Standardbemessungssituation", &z.aktiv);
        VA_SetFont(4096);
        VA_TextSmall(20, 80, "(aller ständigen und veränderlichen Lastfälle)", &z.aktiv);
        VA_RadioButton(30, 100, "LF 1", 0, &z.lfStandard, &z.aktiv);
        VA_RadioButton(100, 100, "LF 2", 1, &z.lfStandard, &z.aktiv);
    } else {
        VA_SetFont(4096 | 0x10000);
        VA_Text(20, 66, "Voreinstellung für neue Lastfälle:", &z.aktiv);
        VA_SetFont(4096);
        // Three lines between the heading and the table's head in the picture (which begins
        // 118 pixels down the page): at the pitch of 18 the third line's box, as high as this
        // platform's font makes it, reaches into the head's "Lastfall", so the lines close up to
        // what the room allows.
        const int letzteZeile = 114;
        const int ersteZeile = z.lf3Verfuegbar ? 82 : 86;
        const int abstand = z.lf3Verfuegbar ? std::min(18, (letzteZeile - ersteZeile) / 2) : 18;
        VA_CheckBox(30, ersteZeile, "LF 1", &z.lf1, &z.aktiv);
        VA_TextSmall(90, ersteZeile, "(ständig und vorübergehend)", &z.aktiv);
        VA_CheckBox(30, ersteZeile + abstand, "LF 2", &z.lf2, &z.aktiv);
        VA_TextSmall(90, ersteZeile + abstand, "(vorübergehend im Bauzustand)", &z.aktiv);
        if (z.lf3Verfuegbar) {
            VA_CheckBox(30, ersteZeile + 2 * abstand, "LF 3", &z.lf3, &z.aktiv);
            VA_TextSmall(90, ersteZeile + 2 * abstand, "(außergewöhnlich)", &z.aktiv);
        }
    }
    z.lf3Hinweis = true;
    EingabeBeobachten(area, kLastSeiteSituation);
}

int situationPruefen(int tabelle) {
    Zustand& z = Z();
    TALP_DATEN& d = Talp();
    d.LfAutomatisch = z.lfAuto;
    d.LfStandard = z.lfStandard;
    int v = d.LfVorgabeNeu & ~(LF_BIT_1 | LF_BIT_2 | LF_BIT_3);
    if (z.lf1) v |= LF_BIT_1;
    if (z.lf2) v |= LF_BIT_2;
    if (z.lf3) v |= LF_BIT_3;
    d.LfVorgabeNeu = v;
    const std::vector<TeilEinwirkung*> faelle = lastfaelle();
    std::size_t k = 0;
    for (auto* r = static_cast<LF_ZEILE*>(Tab_FirstRow(tabelle)); r && k < z.lfIndex.size();
         r = static_cast<LF_ZEILE*>(Tab_NextRow(tabelle)), ++k) {
        const int i = indexJetzt(z.lfIndex[k]);
        if (i < 0 || i >= static_cast<int>(faelle.size())) continue;
        if (LASTFALL_DATEN* daten = LastfallDaten(faelle[static_cast<std::size_t>(i)]))
            daten->LfBits = 2 * r->Lf1 + 4 * r->Lf2 + 8 * r->Lf3;
    }
    return 0;
}

VA_RegisterPage seite(const char* c1, const char* c2, int groesse, VA_RowDrawFct zeile, VA_InitFct init,
                      VA_FillFct fill, VA_CheckFct check) {
    VA_RegisterPage p;
    VA_InitRegisterPage(&p);
    p.caption1 = c1;
    p.caption2 = c2;
    p.vSlider = 1;
    p.tableRecordSize = groesse;
    p.tableY = 145;
    p.rowDraw = zeile;
    p.init = init;
    p.fill = fill;
    p.check = check;
    return p;
}

}  // namespace

int StuetzenLastZeilenGroesse() { return static_cast<int>(sizeof(STUETZENLAST_ZEILE)); }

int LastSheetTabelle(int s) {
    const int art[5] = {LASTBILD_STUETZENLAST, LASTBILD_BEMESSUNG, LASTBILD_EINZELLAST, LASTBILD_LINIENLAST, 4};
    return s >= 0 && s < 5 ? Z().tabellen[art[s]] : -1;
}

int EditLastPropertySheet2() {
    Zustand& z = Z();
    TALP_DATEN& d = Talp();
    if (!z.bereit) {
        VA_InitSheetDescriptor(&z.sheet);
        z.bereit = true;
    }
    situationenBauen();
    Init_LastfallNamen(50);
    z.faelleBeimOeffnen = lastfaelle();
    z.bemessungBeimOeffnen.clear();
    for (const TeilEinwirkung* t : z.faelleBeimOeffnen)
        z.bemessungBeimOeffnen.push_back(IstBemessungslastEinwirkung(t->Aktion) != 0);
    z.bemessungNeu.clear();
    z.bemessungNeuGemacht = false;
    PARAM sicherung;
    CopyPARAM(&sicherung, &d.Param);
    for (int& t : z.tabellen) t = -1;

    const bool innen = d.Platte.InnereTragfaehigkeit != 0, aussen = d.Boden.Standsicherheit != 0;
    std::vector<VA_RegisterPage> seiten;
    z.seiten = 0;
    auto neu = [&](int art, VA_RegisterPage p) {
        z.seitenArt[z.seiten++] = art;
        seiten.push_back(std::move(p));
    };
    const char* last = wand() ? "Wandlast" : "Stützenlast";
    const int zeile = StuetzenLastZeilenGroesse();
    if (!aufgerufen()) {
        VA_RegisterPage p =
            seite("charakteristische", last, zeile, stuetzenZeile, stuetzeInit, stuetzeFuellen, stuetzePruefen);
        p.state = d.Param.BemessungslastenDirekt == 1 && !aussen ? 0 : z.stuetzeAktiv;
        neu(LASTBILD_STUETZENLAST, p);
        neu(LASTBILD_BEMESSUNG, seite("Bemessungswerte", last, zeile, BemLastTabelle_Zelle, BemLastTabelle_Init,
                                      bemessungFuellen, BemLastTabelle_Exit));
    }
    if (!wand() && (innen || aussen)) {
        z.lastfaelle.clear();
        z.anzahlLastfaelle = AnzahlLastfaelle();
        for (int i = 0; i < z.anzahlLastfaelle; ++i) {
            std::string n(Get_LastfallName(i));
            n.resize(kZusatzName, ' ');
            z.lastfaelle += n;
            z.lastfaelle += '\0';
        }
        if (z.anzahlLastfaelle == 0) z.lastfaelle = std::string(kZusatzName, ' ') + '\0';
        neu(LASTBILD_EINZELLAST, seite("charakteristische", "Einzellast", sizeof(EINZELLAST_ZEILE), einzelZeile,
                                       einzelInit, einzelFuellen, einzelPruefen));
        neu(LASTBILD_LINIENLAST, seite("charakteristische", "Linienlast", sizeof(LINIENLAST_ZEILE), linienZeile,
                                       linienInit, linienFuellen, linienPruefen));
    }
    if (innen || aussen)
        neu(4, seite("äußere Tragfähigkeit", "Bemessungssit. (LF)", sizeof(LF_ZEILE), situationZeile, situationInit,
                     situationFuellen, situationPruefen));

    int arten[4];
    ZaehleLastbildArten(arten);
    int hoehe = 250;
    for (int n : arten) hoehe = std::max(hoehe, 170 + 20 * n);
    z.sheet.title = "Belastung";
    z.sheet.helpKey = "Belastung";
    z.sheet.width = wand() ? 665 : 755;
    z.sheet.height = hoehe;
    // A sheet without a page (the called mode with neither the plate design nor the stability
    // checks) has nothing to edit: it is not shown, and counts as cancelled.
    const int ergebnis =
        seiten.empty() ? 0 : VA_EditPropertySheetRegister2(&z.sheet, static_cast<int>(seiten.size()), seiten.data());
    if (ergebnis)
        TalpProgramm().Veraltet = 1;
    else
        CopyPARAM(&d.Param, &sicherung);
    z.lastfaelle.clear();
    z.anzahlLastfaelle = 0;
    z.lfIndex.clear();
    z.faelleBeimOeffnen.clear();
    z.bemessungBeimOeffnen.clear();
    z.bemessungNeu.clear();
    z.bemessungNeuGemacht = false;
    FreeLastfallNamen();
    return ergebnis;
}

void _PreviewButtonReaction() {
    std::FILE* l = VorschauOeffnen();
    if (!l) return;
    const Zustand& z = Z();
    // No scale is chosen here: each sketch chooses the system drawing's scale itself and, where
    // none fits, draws at a scale of its own (ZusatzlastMassstab), so no stand-in factor is left
    // behind for it.
    ZavTitelZeile(l, "%s", "Einzel- und Linienlasten");
    ZavZeilenVorschub(l, 0.5);
    Init_LastfallNamen(50);
    const std::vector<TeilEinwirkung*> faelle = lastfaelle();
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        const int index = static_cast<int>(i);
        std::vector<double> einzel, linie;
        if (const int t = z.tabellen[LASTBILD_EINZELLAST]; t >= 0)
            for (auto* r = static_cast<EINZELLAST_ZEILE*>(Tab_FirstRow(t)); r;
                 r = static_cast<EINZELLAST_ZEILE*>(Tab_NextRow(t)))
                if (r->Index == index)
                    einzel.insert(einzel.end(), {r->P, inMMalHundertstel(r->x), inMMalHundertstel(r->y)});
        if (const int t = z.tabellen[LASTBILD_LINIENLAST]; t >= 0)
            for (auto* r = static_cast<LINIENLAST_ZEILE*>(Tab_FirstRow(t)); r;
                 r = static_cast<LINIENLAST_ZEILE*>(Tab_NextRow(t)))
                if (r->Index == index)
                    linie.insert(linie.end(), {r->q, inMMalHundertstel(r->x1), inMMalHundertstel(r->y1),
                                               inMMalHundertstel(r->x2), inMMalHundertstel(r->y2)});
        if (einzel.empty() && linie.empty()) continue;
        std::string name = Get_LastfallName(index);
        TrimString(name, 3);
        _ZavTxtZeile(l, "╬bLF %d: %s", index + 1, Fremdtext(name));
        _ZavZusatzlast(l, static_cast<int>(einzel.size() / 3), einzel.data(), static_cast<int>(linie.size() / 5),
                       linie.data());
    }
    VorschauZeigen(l);
}

void ResetLastSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/belastungsblatt", ResetLastSheet)
