// The sheet "Standsicherheit": its pages of embedment and passive earth pressure, check parameters
// and soil layers, working on BODEN in place and restoring it whole on cancel.
#include "foundation/blaetter/standsicherheitsblatt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "boden/boden.h"
#include "boden/schichttabelle.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/modell/standregeln.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

constexpr int kListe = 8;  // characters per entry of the lists
constexpr int kFett = 4096 | 0x10000;

struct Zustand {
    bool bereit = false;
    VA_SheetDescriptor sheet;
    BODEN sicherung;
    std::string reibung;    // the wall-friction list
    int reibungAnzahl = 4;  // 5 with the stored factor that is none of the four
    int reibungIndex = 0;
    int reibungStart = 0;          // the index at opening
    bool geteilt = false;          // the page check has turned the percentages into factors
    bool tabelleAbgelegt = false;  // the soil rows went back into the profile while no values are needed
    std::string baugrund;          // "nicht bindig", "bindig", "felsig"
    double festigkeit = 0.0;       // the high-strength increase in percent
    std::array<int, BODEN_SPALTEN> spalten{};
    VA_InitFct tabelleInit = nullptr;
    VA_FillFct tabelleFuellen = nullptr;
    VA_CheckFct tabellePruefen = nullptr;
    VA_RowDrawFct tabelleZeile = nullptr;
    int tabelle = -1;
    // The layer of the profile each row of the soil table was filled from (by the row's record,
    // which keeps its place while rows are inserted or deleted around it).
    std::map<const void*, std::size_t> zeilenSchicht;
    int aktiv = 1, grau = 0, nurLesen = -1;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

int* zustand(bool an) { return an ? &Z().aktiv : &Z().grau; }

void ueberschrift(int x, int y, const char* text, bool an = true) {
    VA_SetFont(kFett);
    VA_Text(x, y, text, zustand(an));
    VA_SetFont(4096);
}

std::string eintraege(std::initializer_list<const char*> texte) {
    std::string s;
    for (const char* t : texte) {
        std::string e = t;
        e.resize(kListe, ' ');
        s += e;
        s += '\0';
    }
    return s;
}

BODEN& boden() { return Talp().Boden; }

// ---- page "Einbindung / Erdwiderstand" ----------------------------------------------------------

void _SetValuesGeo(int) {
    Zustand& z = Z();
    BODEN& b = boden();
    const double f = RundeDezimal(b.Wandreibungsfaktor, 3);
    const double werte[4] = {0.0, RundeDezimal(1.0 / 3.0, 3), RundeDezimal(2.0 / 3.0, 3), 1.0};
    z.reibung = eintraege({"0°", "1/3 " ZAV_PHI, "2/3 " ZAV_PHI, "1 " ZAV_PHI});
    z.reibungAnzahl = 4;
    z.reibungIndex = -1;
    for (int i = 0; i < 4; ++i)
        if (f == werte[i]) z.reibungIndex = i;
    if (z.reibungIndex < 0) {
        // A factor from an input file that the list does not hold stays as it is.
        char text[32];
        std::snprintf(text, sizeof text, "%.2f " ZAV_PHI, b.Wandreibungsfaktor);
        z.reibung += eintraege({text});
        z.reibungAnzahl = 5;
        z.reibungIndex = 4;
    }
    z.reibungStart = z.reibungIndex;
    b.MobilKippen *= 100.0;
    b.MobilGrundbruch *= 100.0;
    b.MobilGleiten *= 100.0;
    b.MobilZusatz *= 100.0;
}

void geoFuellen(int area, int) {
    Zustand& z = Z();
    BODEN& b = boden();
    // Left panel.
    SVA_AddPicture(area, "einbindung.bmp", 60, 80, 415, 348, WHITE_CI);
    // The earth pressure against the footing's left face in the picture.
    if (b.Erdwiderstand) SVA_AddPicture(area, "epgh.bmp", 180, 80, 260, 300, WHITE_CI);
    ueberschrift(20, 30, "Fundamenteinbindung");
    VA_TextSmall(20, 50, "Alle Angaben in [m]", &z.aktiv);
    VA_Text(20, 150, "Einbindetiefe", &z.aktiv);
    VA_Text(20, 230, "Grundwasserstand unter OK Boden", &z.aktiv);
    // What a shallow foundation can have: an embedment of up to 50 m, the ground water up to 100 m
    // below the ground, a plate of 10 to 30 kN/m³ (light to heavy concrete).
    VA_FloatFieldChecked(250, 150, &b.Einbindetiefe, 1.0, 6, 2, 0.0, 50.0, "Die Einbindetiefe", &z.aktiv);
    VA_HoverText("Einbindetiefe", 0, 0);
    VA_FloatFieldChecked(250, 230, &b.Grundwasser, 1.0, 6, 2, 0.0, 100.0, "Grundwasserstand unter OK Boden", &z.aktiv);
    VA_HoverText("Grundwasserstand", 0, 0);
    VA_Text(20, 380, "Wichte der Fundamentplatte", &z.aktiv);
    VA_Text(220, 380, ZAV_GAMMA " =", &z.aktiv);
    VA_FloatFieldChecked(245, 380, &b.WichtePlatte, 1.0, 6, 2, 10.0, 30.0, "Die Wichte der Fundamentplatte", &z.aktiv);
    VA_Text(310, 380, "kN/m" ZAV_HOCH_DREI, &z.aktiv);

    // Right panel.
    const bool einfach = b.Standsicherheit && b.Nachweisfuehrung == 0;
    if (einfach) b.Erdwiderstand = 0;
    const int x = 440;
    int y = 30;
    ueberschrift(x, y, "Erdwiderstand");
    VA_RadioButton(x + 10, y += 20, "vernachlässigen", 0, &b.Erdwiderstand, zustand(!einfach));
    VA_RadioButton(x + 10, y += 20, "berücksichtigen", 1, &b.Erdwiderstand, zustand(!einfach));
    const bool ep = b.Erdwiderstand != 0;
    ueberschrift(x, y += 28, "Wandreibungswinkel", ep);
    VA_TextSmall(x, y += 16, "(Faktor für automatische Ermittlung)", zustand(ep));
    VA_Text(x + 10, y += 20, ZAV_DELTA "p =", zustand(ep));
    VA_StrLst(x + 50, y, z.reibung.c_str(), nullptr, kListe + 1, z.reibungAnzahl, &z.reibungIndex, zustand(ep));
    ueberschrift(x, y += 28, "Erddruckbeiwert ermitteln", ep);
    VA_TextSmall(x, y += 16, "(Modus für automatische Ermittlung)", zustand(ep));
    VA_RadioButton(x + 10, y += 20, "für Erdruhedruck", 0, &b.ErddruckModus, zustand(ep));
    VA_RadioButton(x + 10, y += 20, "für ebene Gleitflächen", 1, &b.ErddruckModus, zustand(ep));
    VA_RadioButton(x + 10, y += 20, "für gekrümmte Gleitflächen", 2, &b.ErddruckModus, zustand(ep));
    const bool gekruemmt = ep && b.ErddruckModus == 2;
    int xx = x + 30;
    xx += VA_Text(xx, y += 20, "ab", zustand(gekruemmt)) + 4;
    xx += VA_Text(xx, y, ZAV_PHI " " ZAV_GROESSER_GLEICH, zustand(gekruemmt)) + 4;
    xx += VA_FloatFieldChecked(xx, y, &b.MindestReibungswinkel, 1.0, 3, 0, 0.0, 99.0,
                               "Der Mindestreibungswinkel für gekrümmte Gleitflächen", zustand(gekruemmt)) +
          2;
    VA_Text(xx, y, "°", zustand(gekruemmt));
    ueberschrift(x, y += 28, "Mobilisierung des Erdwiderstandes", ep);
    ueberschrift(x, y += 18, "bei Tragfähigkeitsnachweisen", ep);
    VA_TextSmall(x, y += 16, "(Bei Gebrauchstauglichkeitsnachweisen wird ", zustand(ep));
    VA_TextSmall(x, y += 12, "der Erdwiderstand vernachlässigt)", zustand(ep));
    const char* zeilen[3] = {"Sicherheit gegen Kippen", "Grundbruchsicherheit", "Gleitsicherheit"};
    double* werte[3] = {&b.MobilKippen, &b.MobilGrundbruch, &b.MobilGleiten};
    for (int i = 0; i < 3; ++i) {
        y += 22;
        const bool fett = RundeDezimal(*werte[i] - 0.4, 1) > 0;
        VA_SetFont(fett ? kFett : 4096);
        VA_Text(x + 10, y, zeilen[i], zustand(ep));
        VA_SetFont(4096);
        VA_FloatFieldChecked(x + 200, y, werte[i], 1.0, 3, 0, 0.0, 100.0, "Der Mobilisierungsfaktor für Erdwiderstand",
                             zustand(ep));
        VA_Text(x + 240, y, "%", zustand(ep));
    }
    SVA_Refresh(area);
    EingabeBeobachten(area, 0);
}

int geoPruefen(int) {
    Zustand& z = Z();
    BODEN& b = boden();
    b.MobilKippen /= 100.0;
    b.MobilGrundbruch /= 100.0;
    b.MobilGleiten /= 100.0;
    b.MobilZusatz /= 100.0;
    z.geteilt = true;
    if (z.reibungIndex != z.reibungStart || z.reibungAnzahl == 4) {
        switch (z.reibungIndex) {
        case 1:
            b.Wandreibungsfaktor = 1.0 / 3.0;
            break;
        case 2:
            b.Wandreibungsfaktor = 2.0 / 3.0;
            break;
        case 3:
            b.Wandreibungsfaktor = 1.0;
            break;
        case 4:
            break;  // the stored factor
        default:
            b.Wandreibungsfaktor = 0.0;
            break;
        }
    }
    // The list lives until the sheet is left: a later page may still refuse the confirmation.
    return 0;
}

// A confirmation refused by a later page: the sheet stays open, its page shows the percentages
// again (the stored wall-friction factor follows the list's index at the next confirmation).
void geoWiederOeffnen() {
    Zustand& z = Z();
    if (!z.geteilt) return;
    BODEN& b = boden();
    b.MobilKippen *= 100.0;
    b.MobilGrundbruch *= 100.0;
    b.MobilGleiten *= 100.0;
    b.MobilZusatz *= 100.0;
    z.geteilt = false;
}

// ---- page "Nachweisparameter" -------------------------------------------------------------------

void _SetValuesNwParam(int) {
    Zustand& z = Z();
    z.baugrund.clear();
    for (const char* t : {"nicht bindig", "bindig", "felsig"}) {
        std::string e = t;
        e.resize(12, ' ');
        z.baugrund += e;
        z.baugrund += '\0';
    }
    z.festigkeit = std::round((boden().HoheFestigkeitFaktor - 1.0) * 100.0);
}

void nwFuellen(int area, int) {
    Zustand& z = Z();
    BODEN& b = boden();
    // The mode as it shows.
    if (b.Nachweisfuehrung == 1) {
        b.Setzungen = b.Gleiten = b.Grundbruch = b.Resultierende = b.Kippen = 1;
        b.Regelfall = 0;
    } else if (b.Nachweisfuehrung == 0) {
        b.Regelfall = b.Resultierende = b.Kippen = 1;
        b.Setzungen = b.Grundbruch = 0;
        b.Gleiten = b.SohldruckAusGutachten ? 1 : 0;
    }
    int* nachweis = b.Nachweisfuehrung == 2 ? &z.aktiv : &z.nurLesen;
    int y = 30;
    ueberschrift(20, y, "Nachweisführung");
    VA_RadioButton(200, y, "nur für einfache Fälle", 0, &b.Nachweisfuehrung, &z.aktiv);
    VA_RadioButton(380, y, "direkte Bemessung", 1, &b.Nachweisfuehrung, &z.aktiv);
    VA_RadioButton(540, y, "individuell", 2, &b.Nachweisfuehrung, &z.aktiv);

    // Ultimate limit state.
    int yl = y + 30;
    ueberschrift(20, yl, "Nachweis der Tragfähigkeit (GZ 1)");
    VA_CheckBox(20, yl += 22, "Sicherheit gegen Kippen", &b.Kippen, nachweis);
    if (b.Kippen) VA_CheckBox(40, yl += 20, "zugehörigen Sohldruck ausweisen", &b.KippenSohldruck, &z.aktiv);
    VA_CheckBox(20, yl += 22, "Grundbruchsicherheit", &b.Grundbruch, nachweis);
    if (b.Grundbruch && Talp().Param.NormBoden == 0) {
        VA_Text(40, yl += 20, "Bezugsgröße", &z.aktiv);
        VA_RadioButton(140, yl, "Last", 1, &b.Bezugsgroesse, &z.aktiv);
        VA_RadioButton(200, yl, "Scherbeiwerte", 2, &b.Bezugsgroesse, &z.aktiv);
        VA_RadioButton(140, yl += 20, "günstigste", 3, &b.Bezugsgroesse, &z.aktiv);
    }
    VA_CheckBox(20, yl += 22, "Gleitsicherheit", &b.Gleiten, nachweis);
    if (b.Gleiten) {
        int x = 40;
        x += VA_Text(x, yl += 20, "Sohlreibungswinkel", &z.aktiv) + 6;
        x += VA_TextIndex(x, yl, zavsymbol::kDelta, "s", &z.aktiv) + 4;
        x += VA_FloatFieldChecked(x, yl, &b.Sohlreibungswinkel, 1.0, 4, 1, 1.0, 45.0, "Der Sohlreibungswinkel",
                                  &z.aktiv) +
             2;
        VA_Text(x, yl, "°", &z.aktiv);
    }

    // Serviceability limit state.
    int yr = y + 30;
    const int xr = 380;
    ueberschrift(xr, yr, "Nachweis der Gebrauchstauglichkeit (GZ 2)");
    VA_CheckBox(xr, yr += 22, "Zulässige Lage der Sohldruckresultierenden", &b.Resultierende, nachweis);
    if (b.Resultierende)
        VA_CheckBox(xr + 20, yr += 20, "zugehörigen Sohldruck ausweisen", &b.ResultierendeSohldruck, &z.aktiv);
    VA_CheckBox(xr, yr += 22, "Setzungen", &b.Setzungen, nachweis);
    if (b.Setzungen) {
        VA_CheckBox(xr + 20, yr += 20, "Grenztiefe vorgeben", &b.GrenztiefeVorgeben, &z.aktiv);
        if (b.GrenztiefeVorgeben) {
            VA_TextIndex(xr + 200, yr, "d", "s", &z.aktiv);
            VA_FloatFieldChecked(xr + 225, yr, &b.Grenztiefe, 1.0, 5, 2, 0.01, 100.0, "Die Grenztiefe", &z.aktiv, "m");
            VA_Text(xr + 275, yr, "m", &z.aktiv);
        }
        VA_Text(xr + 20, yr += 20, "zulässige Setzung", &z.aktiv);
        VA_Text(xr + 160, yr, "zul s max =", &z.aktiv);
        VA_FloatFieldChecked(xr + 240, yr, &b.SetzungZul, kCmJeM, 5, 1, 0.1, 100.0, "Die zulässige Setzung", &z.aktiv,
                             "cm");
        VA_Text(xr + 290, yr, "cm", &z.aktiv);
        VA_Text(xr + 20, yr += 20, "zulässige Schiefstellung", &z.aktiv);
        const double grad = 180.0 / 3.14159265358979323846;
        VA_FloatFieldChecked(xr + 40, yr += 20, &b.SchiefstellungX, grad, 5, 1, 0.1, 45.0,
                             "Die zulässige Schiefstellung um die x-Achse", &z.aktiv, "°");
        VA_Text(xr + 90, yr, "°  (um die x-Achse)", &z.aktiv);
        VA_FloatFieldChecked(xr + 40, yr += 20, &b.SchiefstellungY, grad, 5, 1, 0.1, 45.0,
                             "Die zulässige Schiefstellung um die y-Achse", &z.aktiv, "°");
        VA_Text(xr + 90, yr, "°  (um die y-Achse)", &z.aktiv);
    }

    // Simple cases.
    y = std::max(yl, yr) + 16;
    SVA_AddLine(area, 10, y, 740, y, Nearest_Color_Index(128, 128, 128));
    ueberschrift(20, y += 22, "Nachweis für einfache Fälle (Regelfallbemessung)");
    // One text, written on two lines so that it fits the page.
    VA_TextSmall(20, y += 16,
                 "Bei einheitlichen und überschaubaren Bodenverhältnissen als Alternative für Grundbruch-,", &z.aktiv);
    VA_TextSmall(20, y += 13, "Gleitsicherheit und Nachw. der zul. Setzung.", &z.aktiv);
    // The unit weight over the plate stands above the choices of the table procedure, whose
    // length depends on the ground: below them it ran off the page's foot.
    int x = 20;
    x += VA_Text(x, y += 24, "Mittlere Wichte des Bodens über OK Platte", &z.aktiv) + 10;
    x += VA_TextIndex(x, y, "cal " ZAV_GAMMA, "", &z.aktiv) + 6;
    x += VA_FloatFieldChecked(x, y, &b.WichteUeberPlatte, 1.0, 6, 2, 0.0, 30.0, "Die mittlere Wichte des Bodens",
                              &z.aktiv, "kN/m³") +
         4;
    VA_Text(x, y, "kN/m" ZAV_HOCH_DREI, &z.aktiv);
    VA_CheckBox(20, y += 24, "Aufnehmbarer Sohldruck (zulässige Bodenpressung)", &b.Regelfall, nachweis);
    if (b.Regelfall) {
        VA_RadioButton(40, y += 20, "aus Bodengutachten übernehmen", 1, &b.SohldruckAusGutachten, &z.aktiv);
        if (b.SohldruckAusGutachten) {
            VA_TextIndex(300, y, zavsymbol::kSigma, "0,zul", &z.aktiv);
            VA_FloatFieldChecked(350, y, &b.SigmaZul, 1.0, 7, 2, 1.0, 10000.0, "Der aufnehmbare Sohldruck", &z.aktiv,
                                 "kN/m²");
            VA_Text(420, y, "kN/m²", &z.aktiv);
        }
        VA_RadioButton(40, y += 20, "entsprechend DIN 1054 ermitteln (Tabellenverfahren)", 0, &b.SohldruckAusGutachten,
                       &z.aktiv);
        if (!b.SohldruckAusGutachten) {
            VA_Text(60, y += 20, "Der vorhandene Baugrund ist ", &z.aktiv);
            VA_StrLst(260, y, z.baugrund.c_str(), nullptr, 13, 3, &b.Baugrund, &z.aktiv);
            if (b.Baugrund == 1) {
                // The four compositions in two columns, the three consistencies in a row beside
                // them: the choices take two lines below their headings.
                ueberschrift(60, y += 22, "Bodenzusammensetzung");
                ueberschrift(420, y, "Bodenkonsistenz");
                const char* zus[4] = {"reiner Schluff", "gemischtkörnig", "tonig bis schluffig", "fetter Ton"};
                const int yz = y;
                for (int i = 0; i < 4; ++i)
                    VA_RadioButton(i % 2 ? 240 : 70, yz + 18 * (1 + i / 2), zus[i], i, &b.Bodenzusammensetzung,
                                   &z.aktiv);
                const char* kon[3] = {"steif", "halbfest", "fest"};
                for (int i = 0; i < 3; ++i)
                    VA_RadioButton(430 + 95 * i, yz + 18, kon[i], i, &b.Bodenkonsistenz, &z.aktiv);
                y = yz + 2 * 18;
            } else if (b.Baugrund == 2) {
                // The bedding and the state of the rock side by side.
                ueberschrift(60, y += 22, "Lagerungszustand");
                ueberschrift(420, y, "Zustand des Gesteins");
                const int yz = y;
                VA_RadioButton(70, y += 18, "in gleichmäßigem festem verband", 0, &b.Lagerungszustand, &z.aktiv);
                VA_RadioButton(70, y += 18, "in wechselnder Schichtung oder klüftig", 1, &b.Lagerungszustand, &z.aktiv);
                VA_RadioButton(430, yz + 18, "nicht brüchig oder leicht verwittert", 0, &b.Gesteinszustand, &z.aktiv);
                VA_RadioButton(430, yz + 36, "brüchig oder stark verwittert", 1, &b.Gesteinszustand, &z.aktiv);
            } else {
                VA_CheckBox(60, y += 20, "Das Bauwerk ist setzungsempfindlich", &b.Setzungsempfindlich, &z.aktiv);
                VA_CheckBox(60, y += 20, "Der Boden weist eine hohe Festigkeit auf", &b.HoheFestigkeit, &z.aktiv);
                if (b.HoheFestigkeit) {
                    int x = 80;
                    x += VA_Text(x, y += 20, "Der aufnehmbare Sohldruck wird um ", &z.aktiv) + 4;
                    x += VA_FloatFieldChecked(x, y, &z.festigkeit, 1.0, 3, 0, 0.0, 50.0,
                                              "Erhöhungsfaktor für hohe Bodenfestigkeit", &z.aktiv) +
                         4;
                    VA_Text(x, y, "% erhöht", &z.aktiv);
                }
            }
        }
    }
    SVA_Refresh(area);
    EingabeBeobachten(area, 1);
}

int nwPruefen(int) {
    Zustand& z = Z();
    SetStandNachweisModus();
    boden().HoheFestigkeitFaktor = 1.0 + z.festigkeit / 100.0;
    return 0;
}

// ---- page "Bodenkennwerte" ---------------------------------------------------------------------

std::vector<void*> schichtZeilen(int tabelle) {
    std::vector<void*> v;
    for (void* r = Tab_FirstRow(tabelle); r; r = Tab_NextRow(tabelle)) v.push_back(r);
    return v;
}

// The rows as the table holds them now came from the profile's layers in their order.
void zeilenMerken(int tabelle) {
    Zustand& z = Z();
    z.zeilenSchicht.clear();
    std::size_t i = 0;
    for (void* r : schichtZeilen(tabelle)) z.zeilenSchicht[r] = i++;
}

// Rows deleted since the last filling are forgotten, so that a row added later in the place of
// one of them counts as new.
void zeilenAbgleichen(int tabelle) {
    Zustand& z = Z();
    const std::vector<void*> jetzt = schichtZeilen(tabelle);
    for (auto it = z.zeilenSchicht.begin(); it != z.zeilenSchicht.end();)
        if (std::find(jetzt.begin(), jetzt.end(), it->first) == jetzt.end())
            it = z.zeilenSchicht.erase(it);
        else
            ++it;
}

void schichtInit(int tabelle) {
    Z().tabelle = tabelle;
    if (Z().tabelleInit) Z().tabelleInit(tabelle);
    zeilenMerken(tabelle);
}

// Takes the soil table back into the profile.  The table's check writes row i into layer i of
// the profile, and only the columns it shows: the type (which the sheet does not show) and the
// values of the other hidden columns stay with the place, not with the row, and a layer beyond
// the profile's count is dropped.  So each row first gets its own layer in the profile: the
// layer it was filled from, or for a row inserted or appended in the table a layer of all the
// row's own values; then the table's check writes the shown columns into them as always.
int schichtenZurueck(int tabelle) {
    Zustand& z = Z();
    if (!z.tabellePruefen) return 0;
    BODEN_PROFIL& p = boden().Profil;
    const std::vector<void*> zeilen = schichtZeilen(tabelle);
    if (!zeilen.empty()) {
        std::vector<BODEN_SCHICHT> neu;
        neu.reserve(zeilen.size());
        for (void* r : zeilen) {
            const auto it = z.zeilenSchicht.find(r);
            if (it != z.zeilenSchicht.end() && it->second < p.Schicht.size()) {
                neu.push_back(p.Schicht[it->second]);
                continue;
            }
            BODEN_PROFIL eigen;
            CopyBODEN_PROFIL(&eigen, &p);
            eigen.Spalten.fill(1);  // every value of the row, its type too
            GetValues_BODEN_SCHICHT({*static_cast<const BODEN_SCHICHT_ZEILE*>(r)}, 1, &eigen, nullptr);
            neu.push_back(eigen.Schicht.front());
        }
        p.Schicht = std::move(neu);
        p.Anzahl = static_cast<int>(p.Schicht.size());
    }
    const int bleibt = z.tabellePruefen(tabelle);
    if (bleibt == 0) zeilenMerken(tabelle);  // the profile's layers are now the rows in their order
    return bleibt;
}

void schichtFuellen(int area, int tabelle) {
    Zustand& z = Z();
    if (BodenkennwerteErforderlich()) {
        // The rows put aside while no soil values were needed come back from the profile.
        if (z.tabelleAbgelegt) {
            z.tabelleAbgelegt = false;
            if (Tab_RowCount(tabelle) == 0 && z.tabelleInit) {
                z.tabelleInit(tabelle);
                zeilenMerken(tabelle);
            }
        }
        zeilenAbgleichen(tabelle);
        // The head picture's column heads stand over a name column of 167 pixels: where the names
        // widen it, the picture moves right by as much and the rule under the heads is drawn on
        // over the name column's added width.
        const int mehr = NamenBreite_BODEN_SCHICHT() - 167;
        SVA_AddPicture(area, "tab_kopf_schichten.bmp", 30 + mehr, 10, 741 + mehr, 218, WHITE_CI);
        if (mehr > 0) SVA_AddLine(area, 75, 216, 75 + mehr, 216, BLACK_CI);
        if (z.tabelleFuellen) z.tabelleFuellen(area, tabelle);
    } else {
        // The rows as they stand go into the profile (the sheet's cancel restores it), so that
        // the table shows them again once soil values are needed.
        zeilenAbgleichen(tabelle);
        if (Tab_RowCount(tabelle) > 0 && schichtenZurueck(tabelle) == 0) z.tabelleAbgelegt = true;
        Tab_ClearRows(tabelle);
        VA_SetColor(RED_CI);
        VA_Text(30, 60, "Für die aktuellen Nachweisparameter sind keine Bodenkennwerte zur Berechnung erforderlich!",
                &z.aktiv);
        VA_SetColor(BLACK_CI);
        SVA_Refresh(area);
    }
    EingabeBeobachten(area, 2);
}

void schichtZeile(int mode, int area, int x, int y, void* record) {
    if (BodenkennwerteErforderlich() && Z().tabelleZeile) Z().tabelleZeile(mode, area, x, y, record);
}

int schichtPruefen(int tabelle) {
    // Without the table the layers stay as they are.
    if (Tab_RowCount(tabelle) == 0 && !BodenkennwerteErforderlich()) return 0;
    zeilenAbgleichen(tabelle);
    const int bleibt = schichtenZurueck(tabelle);
    if (bleibt) geoWiederOeffnen();
    return bleibt;
}

}  // namespace

int EditStandsicherheitPropertySheet() {
    Zustand& z = Z();
    BODEN& b = boden();
    if (!z.bereit) {
        VA_InitSheetDescriptor(&z.sheet);
        InitBODEN(&z.sicherung);
        z.bereit = true;
    }
    z.sheet.height = 460;
    z.sheet.width = 765;
    CopyBODEN(&z.sicherung, &b);
    z.geteilt = false;
    z.tabelleAbgelegt = false;

    VA_RegisterPage seiten[5];
    VA_InitRegisterPages(5, seiten);
    int n = 0;
    seiten[n].caption2 = "Einbindung / Erdwiderstand";
    seiten[n].init = _SetValuesGeo;
    seiten[n].fill = geoFuellen;
    seiten[n].check = geoPruefen;
    ++n;
    if (b.Standsicherheit) {
        seiten[n].caption2 = "Nachweisparameter";
        seiten[n].init = _SetValuesNwParam;
        seiten[n].fill = nwFuellen;
        seiten[n].check = nwPruefen;
        // Whatever the page holds stays reachable where it is taller than the sheet's view (the
        // individual mode with every check and a cohesive ground of the table procedure).
        seiten[n].vSlider = 1;
        ++n;
    }
    // The soil table without its type column: the types stay as the layers have them.  Setting
    // every layer cohesive, so that the hidden column's choice would not matter, would change a
    // non-cohesive or rocky layer of the input by merely confirming the sheet (and its calculated
    // resistance with it).
    z.spalten.fill(1);
    z.spalten[0] = 0;
    VA_RegisterPage& schicht = seiten[n++];
    schicht.caption2 = "Bodenkennwerte";
    SchichtTabelleSeite(&schicht, &b.Profil, z.spalten.data(), 0);
    SchichtTabelleKopfImBild();  // the head picture holds the column heads over the moved table
    z.tabelleInit = schicht.init;
    z.tabelleFuellen = schicht.fill;
    z.tabellePruefen = schicht.check;
    z.tabelleZeile = schicht.rowDraw;
    schicht.init = schichtInit;
    schicht.fill = schichtFuellen;
    schicht.check = schichtPruefen;
    schicht.rowDraw = schichtZeile;
    // A slider across too: the table's last columns stay reachable wherever the page's view is
    // narrower than the table (a sheet held to the screen's width).
    schicht.hSlider = 1;
    schicht.vSlider = 1;
    schicht.tableX = 30;
    schicht.tableY = 225;
    schicht.tableWidth =
        SpaltenLayout_BODEN_SCHICHT(AktuelleSpalten_BODEN_SCHICHT(&b.Profil, z.spalten.data()).data()) + 40;
    // The sheet is as wide as the soil table needs: its page's view (the sheet less the page's
    // slider) holds the table from its left edge to its end.
    z.sheet.width = std::max(765, schicht.tableX + schicht.tableWidth + 25);

    z.sheet.title = b.Standsicherheit ? "Standsicherheit" : "Einbindung / Erdwiderstand";
    z.sheet.helpKey = "Standsicherheit";
    const int ergebnis = VA_EditPropertySheetRegister2(&z.sheet, n, seiten);
    z.reibung.clear();
    z.baugrund.clear();
    z.zeilenSchicht.clear();
    z.tabelle = -1;
    if (ergebnis) {
        TalpProgramm().Veraltet = 1;
        return 1;
    }
    CopyBODEN(&b, &z.sicherung);
    return 0;
}

int StandSheetWandreibungAuswahl() { return Z().reibungIndex; }
int StandSheetWandreibungEintraege() { return Z().reibungAnzahl; }
int StandSheetSchichtZeilen() { return Tab_RowCount(Z().tabelle); }

void ResetStandSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/standsicherheitsblatt", ResetStandSheet)
