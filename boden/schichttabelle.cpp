// The screen side of the soil-layer table: filling it from a profile, the row editor with its
// dependent fields, taking the rows back, the head and legend, and its register page.
#include "boden/schichttabelle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/ilistwahl.h"
#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr int kTypen = 3;
constexpr int kTypZeichen = 13;  // bytes of one type text
constexpr int kFont = 4096;
constexpr int kFett = 0x10000;
constexpr int kGrundlinie = 2;  // vertical alignment of VA_TextAligned: y is the baseline
constexpr int kMittig = 4;      // horizontal alignment: centred on x
constexpr const char* kAutomatisch = "autom.";

// Decimals of the float fields by column (0 for the text and list columns).
constexpr int kDezimalen[BODEN_SPALTEN] = {0, 0, 0, 2, 2, 2, 1, 2, 2, 3, 3, 1, 1, 1, 1, 1,
                                           2, 2, 2, 2, 2, 2, 2, 2, 3, 2, 3, 3, 3, 3, 3};

// Switch pictures of the mode radios and the own-value switches.
constexpr const char* kAn = "switch_on.bmp";
constexpr const char* kAus = "switch_off.bmp";
constexpr const char* kAnInaktiv = "switch_on_inaktive.bmp";
constexpr const char* kAusInaktiv = "switch_off_inaktive.bmp";

struct TabellenZustand {
    // Installed by SchichtTabelleSeite.
    BODEN_PROFIL* profil = nullptr;
    std::array<int, BODEN_SPALTEN> auswahl{};
    bool mitAuswahl = false;
    int neu = 1;
    int kopfX = 30, kopfY = 50;  // where the installed page draws the column head
    bool kopfImBild = false;     // the page's picture carries the head instead
    // The current columns and their total width.
    std::array<int, BODEN_SPALTEN> spalten{};
    int breite = 0;
    char typText[kTypen][kTypZeichen] = {};
    int typBreite = 0;
    // States of the fields E_s,o, E_s,u, E_m,o, E_m,u.
    std::array<int, 4> modul{};
};

TabellenZustand& T() {
    static TabellenZustand z;
    return z;
}

double* wert(BODEN_SCHICHT_WERTE& w, int spalte) {
    switch (spalte) {
    case 3:
        return &w.d;
    case 4:
        return &w.Gamma;
    case 5:
        return &w.GammaS;
    case 6:
        return &w.Phi;
    case 7:
        return &w.c;
    case 8:
        return &w.cu;
    case 9:
        return &w.qc;
    case 10:
        return &w.qu;
    case 11:
    case 12:
    case 13:
        return &w.qbk[spalte - 11];
    case 14:
        return &w.qskSsgStern;
    case 15:
        return &w.qskSsg;
    case 16:
        return &w.EsO;
    case 17:
        return &w.EsU;
    case 18:
        return &w.Kappa;
    case 19:
        return &w.EmO;
    case 20:
        return &w.EmU;
    case 21:
        return &w.ksO;
    case 22:
        return &w.ksU;
    case 23:
        return &w.DeltaA;
    case 24:
        return &w.fA;
    case 25:
        return &w.DeltaP;
    case 26:
        return &w.fP;
    case 27:
        return &w.Kagh;
    case 28:
        return &w.Kach;
    case 29:
        return &w.Kpgh;
    case 30:
        return &w.Kpch;
    default:
        return nullptr;
    }
}

// The own-value switch of a column (null for columns without one).
int* schalter(BODEN_SCHICHT_WERTE& w, int spalte) {
    switch (spalte) {
    case 23:
        return &w.EigenDeltaA;
    case 25:
        return &w.EigenDeltaP;
    case 27:
        return &w.EigenKagh;
    case 28:
        return &w.EigenKach;
    case 29:
        return &w.EigenKpgh;
    case 30:
        return &w.EigenKpch;
    default:
        return nullptr;
    }
}

const char* beiwertName(int spalte) {
    switch (spalte) {
    case 27:
        return "Kagh";
    case 28:
        return "Kach";
    case 29:
        return "Kpgh";
    default:
        return "Kpch";
    }
}

const int* auswahlZeiger() { return T().mitAuswahl ? T().auswahl.data() : nullptr; }

std::vector<BODEN_SCHICHT_ZEILE> zeilenDerTabelle(int table) {
    std::vector<BODEN_SCHICHT_ZEILE> zeilen;
    for (const void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) {
        BODEN_SCHICHT_ZEILE z;
        std::memcpy(&z, r, sizeof z);
        zeilen.push_back(z);
    }
    return zeilen;
}

// Callbacks of the register page.
void zeileZeichnen(int modus, int area, int x, int y, void* record) {
    EditZeile_BODEN_SCHICHT(area, x, y, modus, T().profil, static_cast<BODEN_SCHICHT_ZEILE*>(record));
}
void seiteInit(int table) { SetValues_BODEN_SCHICHT(table, 1, T().profil); }
void seiteFuellen(int area, int table) {
    SetSpalten_BODEN_SCHICHT(area, table, T().profil, auswahlZeiger());
    if (!T().kopfImBild) KopfZeichnen_BODEN_SCHICHT(T().kopfX, T().kopfY);
}
int seitePruefen(int table) { return GetValues_BODEN_SCHICHT(table, T().neu, T().profil, auswahlZeiger()); }

}  // namespace

namespace {

// The name column as wide as the widest name field of the profile's rows needs (a text field is
// its text's width and 16 pixels), with 2 to spare before the next column; 167 at least.
void namenBreiteMessen(const BODEN_PROFIL* p) {
    int breit = 0;
    if (p)
        for (const BODEN_SCHICHT& s : p->Schicht) {
            // The name as its row's field shows it: padded to the field's characters, whole up to
            // what the field shows.
            std::string n = s.Name.substr(0, BODEN_ZEILE_NAME_SICHTBAR);
            if (n.size() < static_cast<std::size_t>(BODEN_ZEILE_NAME)) n.resize(BODEN_ZEILE_NAME, ' ');
            breit = std::max(breit, Env_TextWidthFont(n.c_str(), 0) + 16 + 2);
        }
    SetNamenBreite_BODEN_SCHICHT(breit);
}

// The same for the names as the table's rows hold them, typed ones among them: a name typed
// longer than the column widens it at the next filling of the page.
void namenBreiteMessen(int table) {
    int breit = 0;
    bool zeilen = false;
    for (const void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) {
        const char* name = static_cast<const BODEN_SCHICHT_ZEILE*>(r)->Name;
        std::string n(name, strnlen(name, BODEN_ZEILE_NAME_SICHTBAR));
        if (n.size() < static_cast<std::size_t>(BODEN_ZEILE_NAME)) n.resize(BODEN_ZEILE_NAME, ' ');
        breit = std::max(breit, Env_TextWidthFont(n.c_str(), 0) + 16 + 2);
        zeilen = true;
    }
    if (zeilen) SetNamenBreite_BODEN_SCHICHT(breit);
}

}  // namespace

void SetValues_BODEN_SCHICHT(int table, int optionen, const BODEN_PROFIL* p) {
    TabellenZustand& s = T();
    namenBreiteMessen(p);
    const char* texte[kTypen] = {"nicht bindig", "bindig", "felsig"};
    for (int i = 0; i < kTypen; ++i) {
        std::memset(s.typText[i], 0, kTypZeichen);
        std::strncpy(s.typText[i], texte[i], kTypZeichen - 1);
    }
    s.typBreite = VA_StrLstWidth(&s.typText[0][0], kTypZeichen, kTypen, kFont);
    SetTypListenBreite_BODEN_SCHICHT(s.typBreite);

    const BODEN_SCHICHT_ZEILE neu = NeueZeile_BODEN_SCHICHT();
    Tab_SetNewRow(table, &neu);
    if (optionen) {
        Tab_SetOption(table, 1, 0, -2);   // delete
        Tab_SetOption(table, 2, 19, -2);  // insert a copy
        Tab_SetOption(table, 3, 3, -2);   // append
        Tab_SetOption(table, 4, -8, 12);  // row numbers
    }
    Tab_ClearRows(table);  // filling twice gives the profile's rows once
    // The vector form also rebuilds the column descriptions with the profile's flags.
    for (const BODEN_SCHICHT_ZEILE& z : SetValues_BODEN_SCHICHT(p)) Tab_AppendRow(table, &z);
}

void SetSpalten_BODEN_SCHICHT(int area, int table, BODEN_PROFIL* p, const int* auswahl) {
    TabellenZustand& s = T();
    s.spalten = AktuelleSpalten_BODEN_SCHICHT(p, auswahl);
    namenBreiteMessen(table);
    s.breite = SpaltenLayout_BODEN_SCHICHT(s.spalten.data());
    // The rows as wide as their columns, as the page set them up (SchichtTabelleSeite).
    Tab_SetWidth(table, s.breite + 50);
    VA_SetArea(area);
    int nr = 0;
    for (void* r = Tab_FirstRow(table); r; r = Tab_NextRow(table)) static_cast<BODEN_SCHICHT_ZEILE*>(r)->Nr = nr++;
}

int EditZeile_BODEN_SCHICHT(int area, int x, int y, int, BODEN_PROFIL*, BODEN_SCHICHT_ZEILE* z) {
    if (!z) return 1;
    TabellenZustand& s = T();
    const int* flags = s.spalten.data();
    auto an = [&](int i) { return flags[i] != 0; };
    BODEN_SCHICHT_WERTE& w = z->Werte;

    // Type flags, the kappa guard and the derived moduli of the row's mode.
    AktualisiereZeile_BODEN_SCHICHT(z, flags);
    const bool ableiten = an(16) && an(18) && an(19);
    s.modul = {flags[16], flags[17], flags[19], flags[20]};
    if (ableiten) {
        const bool emEingabe = w.EModus == 2;
        for (int k = 0; k < 4; ++k) {
            const bool istEm = k >= 2;
            if (s.modul[static_cast<std::size_t>(k)] && istEm != emEingabe) s.modul[static_cast<std::size_t>(k)] = -1;
        }
    }

    VA_SetArea(area);
    VA_SetColor(BLACK_CI);
    VA_SetFont(kFont);
    // A name typed longer than a row holds is refused beyond that, with a word; the field takes
    // the name whole up to there.
    if (std::strlen(z->Name) > static_cast<std::size_t>(BODEN_ZEILE_NAME_MAX)) {
        MsgFehlerM(-1,
                   "Die Bezeichnung einer Schicht darf höchstens %d Zeichen lang sein (die weiteren sind gestrichen)",
                   BODEN_ZEILE_NAME_MAX);
        z->Name[BODEN_ZEILE_NAME_MAX] = '\0';
    }
    // The text fields edit the row's arrays in place: keep them at their full width (the name
    // field may grow to the longest name a row holds, the short name keeps its 4 characters).
    NamenAuffuellen_BODEN_SCHICHT(z);

    int aktiv = 1;
    const int fy = y + 10;
    // Screen order: name, short name, type, then by column number.
    static constexpr int kReihenfolge[BODEN_SPALTEN] = {1,  2,  0,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                                                        16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30};
    for (int i : kReihenfolge) {
        if (!an(i)) continue;
        const int sx = SpaltenX_BODEN_SCHICHT(i);
        const int fx = x + 45 + sx;
        const int zeichen = SpaltenZeichen_BODEN_SCHICHT(i);
        int zustand = flags[i];
        switch (i) {
        case 1:
            VA_EditTextCapacity(fx, fy, z->Name, BODEN_ZEILE_NAME_MAX + 1, BODEN_ZEILE_NAME_SICHTBAR, &zustand);
            continue;
        case 2:
            VA_EditText(fx, fy, z->KurzName, BODEN_ZEILE_KURZNAME, &zustand);
            continue;
        case 0:
            VA_StrLst(fx, fy, &s.typText[0][0], nullptr, kTypZeichen, kTypen, &z->Typ, &zustand);
            continue;
        case 7:
        case 8:
            zustand = z->Bindig;
            break;
        case 9:
            zustand = z->NichtBindig;
            break;
        case 10:
            zustand = z->Felsig;
            break;
        case 16:
        case 17:
        case 19:
        case 20: {
            const std::size_t k = i < 19 ? static_cast<std::size_t>(i - 16) : static_cast<std::size_t>(i - 17);
            zustand = s.modul[k];
            if (ableiten && (i == 16 || i == 19))
                VA_RadioPicture(area, x + sx + 32, y + 7, i == 16 ? 1 : 2, &w.EModus, kAn, kAus, kAnInaktiv,
                                kAusInaktiv, &aktiv);
            break;
        }
        case 24:
            zustand = w.EigenDeltaA ? 0 : flags[i];
            break;
        case 26:
            zustand = w.EigenDeltaP ? 0 : flags[i];
            break;
        default:
            break;
        }
        double* v = wert(w, i);
        if (int* eigen = schalter(w, i)) {
            VA_CheckPicture(area, x + 30 + sx, y + 7, eigen, kAn, kAus, kAnInaktiv, kAusInaktiv, &aktiv);
            zustand = *eigen ? flags[i] : -1;
            if (i >= 27)
                VA_FloatFieldChecked(fx, fy, v, 1.0, zeichen, kDezimalen[i], 0.0, 50.0, beiwertName(i), &zustand);
            else
                VA_FloatFieldPlain(fx, fy, v, zeichen, kDezimalen[i], &zustand);
            SVA_SetFieldHint(area, kAutomatisch);
            continue;
        }
        if (i == 3) {
            // A layer needs a thickness: 0 (or less) is refused where it is typed, with the range.
            VA_FloatFieldChecked(fx, fy, v, 1.0, zeichen, kDezimalen[i], BODEN_DICKE_MIN, BODEN_DICKE_MAX,
                                 "Die Schichtdicke d", &zustand, "m");
            continue;
        }
        VA_FloatFieldPlain(fx, fy, v, zeichen, kDezimalen[i], &zustand);
    }
    return 1;
}

int GetValues_BODEN_SCHICHT(int table, int neu, BODEN_PROFIL* p, const int* auswahl) {
    return GetValues_BODEN_SCHICHT(zeilenDerTabelle(table), neu, p, auswahl);
}

void KopfZeichnen_BODEN_SCHICHT(int x, int y) {
    const TabellenZustand& s = T();
    const int font = VA_GetFont(), farbe = VA_GetColor();
    const int grau = Nearest_Color_Index(160, 160, 164);
    int aktiv = 1;
    for (int i = 0; i < BODEN_SPALTEN; ++i) {
        if (!s.spalten[static_cast<std::size_t>(i)]) continue;
        const BODEN_SPALTE& sp = Spalte_BODEN_SCHICHT(i);
        const int mitte =
            x + SpaltenX_BODEN_SCHICHT(i) + static_cast<int>(std::lround(SpaltenBreite_BODEN_SCHICHT(i) / 2.0)) + 45;
        VA_SetFont(kFont | kFett);
        VA_SetColor(BLACK_CI);
        VA_TextIndexAligned(mitte, y - 31, sp.Symbol.c_str(), sp.Index.c_str(), kGrundlinie, kMittig, &aktiv);
        VA_SetFont(kFont);
        VA_SetColor(grau);
        VA_TextAligned(mitte, y - 15, sp.Einheit.c_str(), kGrundlinie, kMittig, &aktiv);
    }
    VA_SetColor(BLACK_CI);
    VA_Line(x, y - 9, x + s.breite, y - 9);
    VA_SetFont(font);
    VA_SetColor(farbe);
}

int LegendeZeichnen_BODEN_SCHICHT(int x, int y) {
    const TabellenZustand& s = T();
    auto an = [&](int i) { return s.spalten[static_cast<std::size_t>(i)] != 0; };
    const int farbe = VA_GetColor();
    VA_SetColor(Nearest_Color_Index(128, 128, 128));
    int aktiv = 1, breite = 0;
    for (int i = 3; i < BODEN_SPALTEN; ++i) {
        if (!an(i)) continue;
        const BODEN_SPALTE& sp = Spalte_BODEN_SCHICHT(i);
        // A caption that a later shown column repeats is explained there.
        bool spaeter = false;
        for (int j = i + 1; j < BODEN_SPALTEN && !spaeter; ++j)
            spaeter = an(j) && Spalte_BODEN_SCHICHT(j).Text == sp.Text;
        if (spaeter) continue;
        VA_TextIndex(x, y, sp.Symbol.c_str(), sp.Index.c_str(), &aktiv);
        breite = VA_Text(x + 50, y, sp.Text.c_str(), &aktiv);
        y += 18;
    }
    VA_SetColor(farbe);
    return breite;
}

void SchichtTabelleSeite(VA_RegisterPage* seite, BODEN_PROFIL* p, const int* auswahl, int neu) {
    TabellenZustand& s = T();
    s.profil = p;
    s.mitAuswahl = auswahl != nullptr;
    s.auswahl.fill(0);
    if (auswahl) std::copy(auswahl, auswahl + BODEN_SPALTEN, s.auswahl.begin());
    s.neu = neu;
    s.kopfImBild = false;
    if (!seite) return;
    seite->tableRecordSize = static_cast<int>(sizeof(BODEN_SCHICHT_ZEILE));
    // The fields start 45 pixels into a row; a little room after the last one.
    namenBreiteMessen(p);
    const std::array<int, BODEN_SPALTEN> spalten = AktuelleSpalten_BODEN_SCHICHT(p, auswahlZeiger());
    seite->tableWidth = SpaltenLayout_BODEN_SCHICHT(spalten.data()) + 50;
    seite->hSlider = 1;
    seite->vSlider = 1;
    // The column head (symbols, units and a rule) stands above the first row.
    seite->tableY = 50;
    s.kopfX = seite->tableX;
    s.kopfY = seite->tableY;
    seite->rowDraw = zeileZeichnen;
    seite->init = seiteInit;
    seite->fill = seiteFuellen;
    seite->check = seitePruefen;
}

void SchichtTabelleKopfImBild() { T().kopfImBild = true; }

void SchichtTabelleZuruecksetzen() { T() = TabellenZustand{}; }

TALP_MODULE_RESET(Boden, "boden/schichttabelle", SchichtTabelleZuruecksetzen)
