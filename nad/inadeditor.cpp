// The editor areas of the national-annex parameter sets: the EC0, EC2, EC3 and EC5 values laid out in a
// scroll area with their symbols, fields and sections that open and close.
#include "nad/inadeditor.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "dialog/isva.h"
#include "nad/inadapp.h"
#include "platform/brovwin.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"

namespace {

constexpr int kFettFont = 0x11000;
constexpr int kNormalFont = 4096;
constexpr int kKleinFont = 4098;

struct EditorState {
    bool farbenDa = false;
    int hell = 0;   // cells of clause and explanation columns
    int band = 0;   // section heading bands
    int grau = 0;   // separator lines
    int immer = 1;  // state word of the section check boxes
    int nie = 0;    // state word of items shown but never editable
    // EC2
    int ec2Aktiv = 0;
    int EN1992_1_1_offen = 1;
    int EN1992_1_2_offen = 0;
    // EC0
    int ec0Aktiv = 0;
    // EC3
    int ec3_1Offen = 1, ec3_8Offen = 1;
    int ec3_1Aktiv = 0, ec3_8Aktiv = 0;
    // EC5: materials, kmod, kdef, limits, crack factor, third partial check, EN 1995-1-1 table
    int ec5Offen[7] = {1, 1, 1, 1, 1, 1, 1};
    int ec5Aktiv = 0;
    int ec5RissAktiv = 0;
    int ec5RissNational = 0;  // check box of the national crack-factor rule
    int ec5Band[9] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
};

EditorState& state() {
    static EditorState s;
    return s;
}

EditorState& farben() {
    EditorState& s = state();
    if (!s.farbenDa) {
        s.hell = Nearest_RGB_Color(234, 255, 251);
        s.band = Nearest_RGB_Color(205, 254, 244);
        s.grau = Nearest_RGB_Color(130, 130, 130);
        s.farbenDa = true;
    }
    return s;
}

void text(int area, int x, int y, const char* t, int font = kNormalFont) {
    if (t && *t) SVA_AddText(area, x, y, t, font, BLACK_CI, 0);
}

// Main letter in the normal font, the subscript in the small font two pixels lower.
void symbol(int area, int x, int y, const char* haupt, const char* index, int indexX = 0) {
    text(area, x, y, haupt);
    if (index && *index)
        text(area, indexX ? indexX : x + 8 * static_cast<int>(std::string(haupt).size()), y + 2, index, kKleinFont);
}

void feld(int area, int x, int y, double* wert, const char* format, int* aktiv) {
    SVA_AddFloatField(area, x, y, wert, format, kNormalFont, BLACK_CI, aktiv);
}

// The rows of the tables: bands from y - oben to the returned bottom, then the three texts.
int zeile(int area, int y, int hoehe, int oben, bool ec2, const char* t1, const char* t2, const char* t3, int font) {
    const EditorState& s = farben();
    const int unten = ec2 ? y + hoehe : (hoehe == 1 ? y + 2 : y + hoehe);
    if (hoehe > 0) {
        SVA_AddRect(area, 4, y - oben, 56, unten, s.hell);
        SVA_AddRect(area, 200, y - oben, 382, unten, s.hell);
    }
    text(area, 10, y, t1, font);
    text(area, 67, y, t2, font);
    text(area, 206, y, t3, font);
    return ec2 || hoehe > 0 ? unten : y + hoehe;
}

void kopf(int area, int y, int hoehe, int (*zeilenFkt)(int, int, int, const char*, const char*, const char*, int)) {
    zeilenFkt(area, y, hoehe, "Kapitel", "Parameter", "Erläuterung", kFettFont);
    SVA_AddLine(area, 4, y + 6, 382, y + 6, farben().grau);
}

// A picture of the data folder's NAD folder.
std::string datenBild(const char* name) {
    const std::optional<std::string> data = talp::laufKonfiguration().data;
    return (data ? *data : std::string(".")) + "/NAD/" + name;
}

void abschnitt(int area, int y, const char* titel, int* offen) {
    EditorState& s = farben();
    SVA_AddRect(area, 4, y - 13, 382, y + 6, s.band);
    SVA_AddCheckBox(area, 26, y, titel, kFettFont, BLACK_CI, offen, &s.immer);
}

}  // namespace

int EC2Editor_Zeile(int area, int y, int hoehe, const char* t1, const char* t2, const char* t3, int font) {
    return zeile(area, y, hoehe, 5, true, t1, t2, t3, font);
}

int EC3_1Editor_Zeile(int area, int y, int hoehe, const char* t1, const char* t2, const char* t3, int font) {
    return zeile(area, y, hoehe, font == kKleinFont ? 8 : 10, false, t1, t2, t3, font);
}

int EC3_8Editor_Zeile(int area, int y, int hoehe, const char* t1, const char* t2, const char* t3, int font) {
    return zeile(area, y, hoehe, 10, false, t1, t2, t3, font);
}

int EC5Editor_Zeile(int area, int y, int hoehe, const char* t1, const char* t2, const char* t3, int font) {
    return zeile(area, y, hoehe, 10, false, t1, t2, t3, font);
}

// ---------------------------------------------------------------------------------------------
// EC2

namespace {

// Builder of the EC2 page: y is the baseline of the next row.
struct EC2Seite {
    int area;
    NAD_EC2* e;
    EditorState& s;
    int a;
    bool alle;
    bool national;
    int y = 0;

    bool nur(std::initializer_list<int> n) const { return alle || eine(n); }
    bool nichtFuer(std::initializer_list<int> n) const { return alle || !eine(n); }
    bool eine(std::initializer_list<int> n) const {
        for (int x : n)
            if (x == a) return true;
        return false;
    }

    int* aktiv() { return &s.ec2Aktiv; }

    // A row of height h; y moves below it.
    void zeile(int h, const char* t1, const char* t2, const char* t3, int font = kKleinFont) {
        y = EC2Editor_Zeile(area, y, h, t1, t2, t3, font);
    }
    // The clause row that opens a group: clause in column 1, explanation lines in column 3.
    void klausel(const char* k, const char* e1, const char* e2 = "", const char* e3 = "") {
        y += 12;
        zeile(14, k, "", "", kNormalFont);
        text(area, 206, y - 14, e1, kKleinFont);
        if (*e2) zeile(12, "", "", e2);
        if (*e3) zeile(12, "", "", e3);
        y += 6;
    }
    void bild(const char* name) {
        SVA_AddPicture(area, datenBild(name).c_str(), 200, y - 10, 376, y + 30, Nearest_RGB_Color(255, 255, 255));
    }
    // A value row: symbol in column 2, the field at x, an optional text after the field.
    void wert(const char* haupt, const char* index, double* v, const char* fmt, int x = 96, const char* nach = "",
              const char* erl = "", int* zustand = nullptr) {
        zeile(18, "", "", erl);
        const int yy = y - 18;
        symbol(area, 55, yy, haupt, index);
        // The field stands right of a long symbol.
        const int breite =
            8 * static_cast<int>(std::string(haupt).size()) + 6 * static_cast<int>(std::string(index).size());
        x = std::max(x, 55 + breite + 10);
        feld(area, x, yy, v, fmt, zustand ? zustand : aktiv());
        if (*nach) text(area, x + 48, yy, nach, kKleinFont);
    }
    // A value row whose explanation goes on in further lines of column 3.
    void erklaert(const char* haupt, const char* index, double* v, const char* fmt,
                  std::initializer_list<const char*> erl, int* zustand = nullptr) {
        const char* const* z = erl.begin();
        wert(haupt, index, v, fmt, 96, "", *z, zustand);
        for (++z; z != erl.end(); ++z) zeile(12, "", "", *z);
    }
    // In place of a value: the symbol and the reference to the national annex.
    void naDe(const char* haupt, const char* index) {
        zeile(18, "", "", "");
        symbol(area, 55, y - 18, haupt, index);
        text(area, 90, y - 18, "s. NA-DE", kKleinFont);
    }
    // Art of the national-mode variant of a choice group.
    enum National { KEINE, BALKEN, WAND };
    // A choice group of two rows; wortZustand null: the items follow the page's edit state.
    void wahl(const char* haupt, const char* index, int* wort, double* v, const char* fmt, const char* funktion,
              const char* xText, const char* nach = "", National art = KEINE, int* wortZustand = nullptr) {
        int* wz = wortZustand ? wortZustand : aktiv();
        const bool eins = *wort == 1;
        zeile(18, "", "", "");
        int yy = y - 18;
        SVA_AddRadio(area, 55, yy, haupt, kNormalFont, BLACK_CI, 1, wort, wz);
        text(area, 55 + 8 * static_cast<int>(std::string(haupt).size()), yy + 2, index, kKleinFont);
        const bool naFeld = national && art != KEINE && !eins;
        if (naFeld)
            text(area, 90, yy, art == WAND ? "(Fkt. wird ignoriert)" : "(Funktion wird ignoriert)", kKleinFont);
        else if (eins) {
            feld(area, 96, yy, v, fmt, aktiv());
            if (*nach) text(area, 144, yy, nach, kKleinFont);
        } else {
            text(area, 96, yy, funktion, kKleinFont);
        }
        zeile(18, "", "", "");
        yy = y - 18;
        SVA_AddRadio(area, 55, yy, "", kNormalFont, BLACK_CI, 2, wort, wz);
        if (naFeld) {
            symbol(area, 67, yy, haupt, index);
            text(area, 100, yy, "s. NA-DE", kKleinFont);
        } else if (eins) {
            if (!(national && art == BALKEN)) text(area, 67, yy, xText, kKleinFont);
            text(area, 100, yy, "(Funktion wird ignoriert)", kKleinFont);
        } else {
            text(area, 67, yy, "   mit x =", kKleinFont);
            feld(area, 130, yy, v, fmt, aktiv());
            if (*nach) text(area, 178, yy, nach, kKleinFont);
        }
    }
    void kopfZeile() {
        y += 22;
        zeile(0, "Kapitel", "Parameter", "Erläuterung", kFettFont);
        SVA_AddLine(area, 4, y + 4, 382, y + 4, s.grau);
        y += 6;
    }
};

}  // namespace

namespace {

// The text after a lightweight-concrete reduction factor: eta_1 stands after the constant only;
// as a factor the value multiplies eta_1 (1 - f_lck/250) of the formula beside it, and an eta_1
// after "mit x =" would read as part of x.
const char* etaNachKonstante(int wort) {
    return wort == 1 ? "\xC1"  // 0xC1 eta of the symbol font
                       "1"
                     : "";
}

// The rows of the EC2 page, one clause group after the other, on the page's builder.
struct EC2Fuellung {
    EC2Seite& p;
    int area;
    NAD_EC2* e;
    EditorState& s;
    int editierbar;

    // The check box that opens the general rules.
    void grundnormKopf() {
        SVA_AddRect(area, 4, 7, 382, 26, s.band);
        SVA_AddCheckBox(area, 26, 20, "EN 1992-1-1 (Eurocode 2, Grundnorm)", kFettFont, BLACK_CI, &s.EN1992_1_1_offen,
                        &s.immer);
        p.y = 20;
    }
    // 2.4.2.4 (1): partial factors of concrete and steel by design situation.
    void teilsicherheitsbeiwerte() {
        p.klausel("2.4.2.4 (1)", "Teilsicherheitsbeiwerte für", "Beton und Betonstahl");
        p.zeile(16, "", "", "Bemessungssituation:");
        symbol(area, 86, p.y - 16, "\xC0", "c");   // 0xC0 gamma of the symbol font
        symbol(area, 146, p.y - 16, "\xC0", "s");  // 0xC0 gamma of the symbol font
        static const char* const situation[4] = {"ständig und vorübergehend", "Ermüdung", "Erdbeben",
                                                 "außergewöhnlich"};
        const int situationen = p.nichtFuer({58, 150, 152}) ? 4 : 1;
        for (int i = 0; i < situationen; ++i) {
            p.zeile(18, "", "", situation[i]);
            feld(area, 76, p.y - 18, &e->gamma_c[i], "%5.2f", p.aktiv());
            feld(area, 136, p.y - 18, &e->gamma_s[i], "%5.2f", p.aktiv());
        }
    }
    // 3.1.6 (1)P: reduction of the compressive strength.
    void betondruckfestigkeit() {
        p.klausel("3.1.6 (1)P", "Bemessungswerte der Betondruck-", "und Betonzugfestigkeit");
        // 0xBA alpha of the symbol font.
        p.erklaert("\xBA", "cc", &e->alpha_cc, "%5.2f", {"Abminderungsbeiwert für die", "Betondruckfestigkeit"});
    }
    // 3.1.6 (2)P and 11.3.5: tensile strength, lightweight concrete.
    void zugfestigkeitUndLeichtbeton() {
        p.klausel("3.1.6 (2)P", "");
        // 0xBA alpha of the symbol font.
        p.erklaert("\xBA", "ct", &e->alpha_ct, "%5.2f", {"Abminderungsbeiwert für die", "Betonzugfestigkeit"});

        p.klausel("11.3.5 (1)", "");
        p.erklaert("\xBA", "lcc", &e->alpha_lcc, "%5.2f",  // 0xBA alpha of the symbol font
                   {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "Leichtbeton"});
        p.klausel("11.3.5 (2)", "");
        p.erklaert("\xBA", "lct", &e->alpha_lct, "%5.2f",  // 0xBA alpha of the symbol font
                   {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "Leichtbeton"});
    }
    // 12.3.1 (1): strengths of plain concrete.
    void unbewehrterBetonFestigkeit() {
        p.klausel("12.3.1 (1)", "");
        p.erklaert("\xBA", "cc,pl", &e->alpha_cc_pl, "%5.2f",  // 0xBA alpha of the symbol font
                   {"Abminderungsbeiwert für die", "Betondruckfestigkeit bei", "unbewehrtem Beton"});
        p.erklaert("\xBA", "ct,pl", &e->alpha_ct_pl, "%5.2f",  // 0xBA alpha of the symbol font
                   {"Abminderungsbeiwert für die", "Betonzugfestigkeit bei", "unbewehrtem Beton"});
    }
    // 4.4.1.2 and 4.4.1.3: concrete cover by exposure class, additions and allowance.
    void betondeckung() {
        p.klausel("4.4.1.2 (5)", "Mindestbetondeckung");
        p.zeile(16, "", "Exp.", "Mindestbetondeckung in Abhängig-");
        symbol(area, 94, p.y - 16, "C", "min,dur");
        symbol(area, 150, p.y - 16,
               "\xA3"  // 0xA3 capital Delta of the symbol font
               "c",
               "dur,\xC0");  // 0xC0 gamma of the symbol font
        SVA_AddLine(area, 56, p.y + 1, 200, p.y + 1, s.grau);
        p.zeile(12, "", "", "keit von der Expositionsklasse [cm]");
        if (!editierbar) {
            p.zeile(12, "", "", "für die Anforderungsklasse S4");
            p.zeile(12, "", "", "(vgl. Tabelle 4.4N)");
        }
        for (int i = 0; i < 12; ++i) {
            p.zeile(18, i == 1 ? "(6)" : "", e->ExpKlasse[i], i == 1 ? "Mindestbetondeckung: additives" : "");
            feld(area, 94, p.y - 18, &e->cmin_dur[i], "%5.2f", p.aktiv());
            feld(area, 150, p.y - 18, &e->dc_dur_gamma[i], "%5.2f", p.aktiv());
            if (i == 1) p.zeile(12, "", "", "Sicherheitselement [cm]");
        }
        p.klausel("4.4.1.2 (7)", "");
        p.erklaert(
            "\xA3"  // 0xA3 capital Delta of the symbol font
            "c",
            "dur,st", &e->dc_dur_st, "%5.2f", {"Mindestbetondeckung: Verwendung", "von rostfreiem Stahl [cm]"});
        p.klausel("4.4.1.2 (8)", "");
        p.erklaert(
            "\xA3"  // 0xA3 capital Delta of the symbol font
            "c",
            "dur,add", &e->dc_dur_add, "%5.2f", {"Mindestbetondeckung: Beton mit", "zusätzlichem Schutz [cm]"});
        p.klausel("4.4.1.3 (1)P", "Vorhaltemaß");
        p.erklaert(
            "\xA3"  // 0xA3 capital Delta of the symbol font
            "c",
            "dev", &e->dc_dev, "%5.2f", {"Vorhaltemaß für die", "Betondeckung [cm]"});
    }
    // 5.5 (4): linear-elastic analysis with limited redistribution.
    void umlagerung() {
        p.klausel("5.5 (4)", "Linear-elastische Berechnung mit", "begrenzter Umlagerung");
        p.wert("k", "1", &e->k1_Uml, "%5.2f");
        p.bild("NAD_Func1.bmp");
        p.wahl("k", "2", &e->Wahl_k2, &e->k2_Uml, "%5.2f", "= Funktion von x", "   x    ");
        p.wert("k", "3", &e->k3_Uml, "%5.2f");
        p.wahl("k", "4", &e->Wahl_k4, &e->k4_Uml, "%5.2f", "= Funktion von x", "   x    ");
        p.wert("k", "5", &e->k5_Uml, "%5.2f");
        p.wert("k", "6", &e->k6_Uml, "%5.2f");
    }
    // 5.8.3.1 (1): slenderness limit of isolated members.
    void schlankheit() {
        p.klausel("5.8.3.1 (1)", "Grenzwerte der Schlankheit für", "Einzeldruckglieder");
        if (p.national) {
            p.naDe("\xC5", "lim");  // 0xC5 lambda of the symbol font
        } else {
            p.bild("NAD_Func8.bmp");
            // 0xC5 lambda of the symbol font.
            p.wahl("\xC5", "lim", &e->Wahl_lambda_lim, &e->lambda_lim, "%5.2f", "= Funktion von x", "   x    ");
        }
    }
    // 5.8.6 (3): partial factor of the modulus for the buckling check.
    void knicksicherheit() {
        p.klausel("5.8.6 (3)", "Allgemeines Verfahren zur Ermittlung", "der Knicksicherheit (Th.II.O. im Zust.2)");
        // 0xC0 gamma of the symbol font.
        p.wert("\xC0", "cE", &e->gamma_cE, "%5.2f", 96, "", "Sicherheitsbeiwert für den E-Modul");
    }
    // 6.2.2: members not requiring shear reinforcement.
    void querkraftOhneBewehrung() {
        p.klausel("6.2.2 (1)", "Querkraftbemessung, Bauteile ohne", "erforderliche Querkraftbewehrung");
        p.wert("C", "Rd,c", &e->CRd_c, "%5.2f", 96,
               "/\xC0"  // 0xC0 gamma of the symbol font
               "c");
        p.bild("NAD_Func2a.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "min", &e->Wahl_v_min, &e->v_min, e->Wahl_v_min == 1 ? "%5.3f" : "%6.4f", "= Funktion von x",
               "   x    ",
               e->Wahl_v_min == 1 ? ""
                                  : "/\xC0"  // 0xC0 gamma of the symbol font
                                    "c");
        p.wert("k", "1", &e->k1_Querkraft, "%5.2f");

        p.klausel("6.2.2 (6)", "Festigkeitsabminderungsbeiwert", "für Querkraft");
        p.bild("NAD_Func2b.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "", &e->Wahl_nu_V, &e->nu_V, "%5.3f", "= Funktion von x", "   x    ");
    }
    // 6.3.2 (4): reduction of the strength for torsion (shown, set with shear).
    void torsion() {
        p.klausel("6.3.2(4)", "Festigkeitsabminderungsbeiwert", "für Torsion");
        p.bild("NAD_Func2b.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "", &e->Wahl_nu_V, &e->nu_T, "%5.3f", "= Funktion von x", "   x    ", "", EC2Seite::KEINE,
               &s.nie);
    }
    // 11.6.1: shear of lightweight concrete.
    void leichtbetonQuerkraft() {
        p.klausel("11.6.1 (1)", "Beiwerte zur Ermittlung des Quer-", "kraftwiderstandes bei Leichtbeton");
        p.wert("C", "lRd,c", &e->ClRd_c, "%5.2f", 96,
               "/\xC0"  // 0xC0 gamma of the symbol font
               "c");
        p.bild("NAD_Func2c.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "l,min", &e->Wahl_vl_min, &e->vl_min, e->Wahl_vl_min == 1 ? "%5.3f" : "%6.4f",
               "= Funktion von x", "   x    ",
               e->Wahl_vl_min == 1 ? ""
                                   : "/\xC0"  // 0xC0 gamma of the symbol font
                                     "c");
        p.wert("k", "l1", &e->kl1, "%5.2f");
        p.klausel("11.6.1 (2)", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Querkraft");
        p.bild("NAD_Func2d.bmp");
        p.wahl("\xC7", "l", &e->Wahl_nu_l, &e->nu_l_V, "%5.3f", "= Funkt. von x", "   x",  // 0xC7 nu of the symbol font
               etaNachKonstante(e->Wahl_nu_l));
    }
    // 11.6.1 (2): lightweight concrete, torsion (shown, set with shear).
    void leichtbetonTorsion() {
        p.klausel("", "Festigkeitsabminderungsbeiwert", "bei Leichtbeton für Torsion");
        p.bild("NAD_Func2d.bmp");
        p.wahl("\xC7", "l", &e->Wahl_nu_l, &e->nu_l_T, "%5.3f", "= Funkt. von x", "   x",  // 0xC7 nu of the symbol font
               etaNachKonstante(e->Wahl_nu_l), EC2Seite::KEINE, &s.nie);
    }
    // 12.6.3 (2): shear of plain concrete.
    void unbewehrterBetonQuerkraft() {
        p.klausel("12.6.3 (2)", "Querkraftbemessung, Bauteile aus", "unbewehrtem Beton");
        if (p.national) {
            p.naDe("k", "p");
        } else {
            p.wert("k", "p", &e->k_p, "%5.2f");
        }
    }
    // 6.2.3 and 11.6.2: members requiring shear reinforcement.
    void druckstreben() {
        p.klausel("6.2.3 (2)", "Querkraftbemessung, Bauteile mit", "erforderlicher Querkraftbewehrung");
        p.zeile(14, "", "", "Grenzen für die Druckstrebenneigung");
        // 0xB0 theta of the symbol font.
        p.wert("min cot \xB0", "", &e->cot_theta_min, "%5.2f", 142, "", "untere Grenze");
        // 0xB0 theta of the symbol font.
        p.wert("max cot \xB0", "", &e->cot_theta_max, "%5.2f", 142, "", "obere Grenze");
        p.klausel("6.2.3 (3)", "");
        p.wert("\xBA", "cw", &e->alpha_cw, "%5.2f");  // 0xBA alpha of the symbol font
        p.bild("NAD_Func7.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "1", &e->Wahl_nu_1, &e->nu_1, "%5.3f", "= Funktion von x", "   x    ");
        p.zeile(12, "", "", "unter Querkraft gerissenem Beton");
        p.klausel("11.6.2 (1)", "");
        p.bild("NAD_Func7.bmp");
        // 0xC7 nu of the symbol font.
        p.wahl("\xC7", "1l", &e->Wahl_nu_1l, &e->nu_1l, "%5.3f", "= Funkt. von x", "   x",
               etaNachKonstante(e->Wahl_nu_1l));
        p.zeile(12, "", "", "unter Querkraft geriss. Leichtbeton");
    }
    // 6.2.4 and 6.2.5: flange connections and joints.
    void anschluesseUndFugen() {
        p.klausel("6.2.4 (4)", "Schubkräfte zwischen Balkensteg", "und Gurten (Plattenbalken, Doppel-T)");
        p.wert("cot \xB0", "fz", &e->cot_theta_fz, "%5.2f", 100);  // 0xB0 theta of the symbol font
        p.wert("cot \xB0", "fd", &e->cot_theta_fd, "%5.2f", 100);  // 0xB0 theta of the symbol font
        p.klausel("6.2.4 (6)", "");
        p.wert("k", "", &e->k_Gurt, "%5.2f");
        p.klausel("6.2.5 (2)", "Schubkraftübertragung in Fugen",
                  "Rauhigkeitsbeiwerte c und \xC6",  // 0xC6 mu of the symbol font
                  "in Abhängigkeit von der");
        p.zeile(14, "", "Oberfl.", "Oberflächenkategorie");
        text(area, 112, p.y - 14, "c");
        text(area, 160, p.y - 14, "\xC6");  // 0xC6 mu of the symbol font
        SVA_AddLine(area, 56, p.y + 1, 200, p.y + 1, s.grau);
        for (int i = 0; i < 4; ++i) {
            p.zeile(18, "", e->FugenName[i], "");
            feld(area, 112, p.y - 18, &e->c_Fuge[i], "%4.2f", p.aktiv());
            feld(area, 160, p.y - 18, &e->mu_Fuge[i], "%4.2f", p.aktiv());
        }
    }
    // 6.8.4 and 6.8.7: fatigue.
    void ermuedung() {
        p.klausel("6.8.4 (1)", "Nachweis gegen Ermüdung für", "Beton- und Spannstahl");
        p.wert("\xC0", "F,fat", &e->gamma_F_fat, "%5.2f");  // 0xC0 gamma of the symbol font
        p.klausel("6.8.7 (1)", "Nachweis gegen Ermüdung des", "Betons unter Druck- oder", "Querkraftbeanspruchung");
        p.wert("k", "1", &e->k1_fat, "%5.2f");
    }
    // 7.3.4 (3): crack width.
    void rissbreite() {
        p.klausel("7.3.4 (3)", "Berechnung der Rissbreite");
        p.wert("k", "3", &e->k3_Riss, "%5.2f");
        p.wert("k", "4", &e->k4_Riss, "%5.3f");
    }
    // 7.4.2 (2) and 8.2 (2): span-depth factors and bar spacing.
    void verformungUndStababstand() {
        p.klausel("7.4.2 (2)", "Begrenzung der Verformungen", "ohne direkte Berechnung");
        p.zeile(14, "", "Biegeschlankheit:", editierbar ? "" : "(vgl. Tabelle 7.4N)");
        static const char* const systeme[5] = {"Einfeld", "Endfeld", "Mittelfeld", "Flachdecke", "Kragträger"};
        for (int i = 0; i < 5; ++i) {
            p.zeile(18, "", "", "");
            symbol(area, 55, p.y - 18, "K", systeme[i]);
            feld(area, 141, p.y - 18, &e->K_Schlankheit[i], "%5.2f", p.aktiv());
        }
        p.klausel("8.2 (2)", "Stababstände von Betonstählen");
        p.erklaert("k", "1", &e->k1_Stababstand, "%5.2f",
                   {"Beiwert für den lichten Abstand zw.", "parallelen Einzelstählen od. Stahllagen"});
    }
    // 9.2.1.1 (1): minimum reinforcement of beams.
    void mindestbewehrungBalken() {
        p.klausel("9.2.1.1 (1)", "Mindestbewehrung für Balken [cm²]");
        p.bild("NAD_Func5.bmp");
        p.wahl("A", "s,min", &e->Wahl_As_min_Balken, &e->As_min_Balken, "%5.2f", "= Funktion von x", "   x    ", "",
               EC2Seite::BALKEN);
    }
    // 9.2.1.2 and 9.2.1.4: end supports.
    void endauflager() {
        p.klausel("9.2.1.2 (1)", "Mindeststützmomente", "an gelenkigen Endauflagern");
        p.wert("\xBB", "1", &e->beta_1, "%5.3f");  // 0xBB beta of the symbol font
        p.klausel("9.2.1.4 (1)", "Verankerung der unteren", "Bewehrung an Endauflagern");
        p.wert("\xBB", "2", &e->beta_2, "%5.3f");  // 0xBB beta of the symbol font
    }
    // 9.2.2 (5): minimum ratio of shear reinforcement.
    void querkraftbewehrungsgrad() {
        p.klausel("9.2.2 (5)", "Mindestbewehrungsgrad der", "Querkraftbewehrung");
        p.bild("NAD_Func6.bmp");
        // 0xCB rho of the symbol font.
        p.wahl("\xCB", "w,min", &e->Wahl_rho_w_min, &e->rho_w_min, "%5.3f", "= Funktion von x", "   x    ", "",
               EC2Seite::BALKEN);
    }
    // 9.5.2 (2): minimum reinforcement of columns.
    void mindestbewehrungStuetzen() {
        p.klausel("9.5.2 (2)", "Mindestbewehrung für Stützen [cm²]");
        p.bild("NAD_Func3a.bmp");
        p.wahl("A", "s,min", &e->Wahl_As_min_Stuetze, &e->As_min_Stuetze,
               e->Wahl_As_min_Stuetze == 1 ? "%5.2f" : "%5.3f", "= Funktion von x", "   x    ");
        p.zeile(18, "", "", "");
        text(area, 55, p.y - 18, "   min A   ", kNormalFont);
        text(area, 100, p.y - 16, "s,min", kKleinFont);
        feld(area, 140, p.y - 18, &e->As_min_Stuetze_Ac, "%5.3f", p.aktiv());
        symbol(area, 188, p.y - 18, "A", "c");
    }
    // 9.6.2 (1): minimum reinforcement of walls.
    void mindestbewehrungWaende() {
        p.klausel("9.6.2 (1)", "Mindestbewehrung für Wände [cm²]");
        p.bild("NAD_Func3b.bmp");
        p.wahl("A", "s,vmin", &e->Wahl_As_vmin_Wand, &e->As_vmin_Wand, e->Wahl_As_vmin_Wand == 1 ? "%5.2f" : "%5.3f",
               "= Funktion von x", "   x    ", "", EC2Seite::WAND);
    }
    // The check box that opens the fire rules.
    void brandfallKopf() {
        p.y += 17;
        SVA_AddRect(area, 4, p.y - 13, 382, p.y + 6, s.band);
        SVA_AddCheckBox(area, 26, p.y, "EN 1992-1-2 (Eurocode 2, Brandfall)", kFettFont, BLACK_CI, &s.EN1992_1_2_offen,
                        &s.immer);
    }
    // 3.2.3 (5): class of the reinforcing steel.
    void betonstahlklasse() {
        p.klausel("3.2.3 (5)", "Betonstahl", "Betonstahl-Klasse");
        p.zeile(18, "", "Klasse", "");
        SVA_AddRadio(area, 130, p.y - 18, "N", kNormalFont, BLACK_CI, 0, &e->Brand_Stahlklasse, p.aktiv());
        SVA_AddRadio(area, 180, p.y - 18, "X", kNormalFont, BLACK_CI, 1, &e->Brand_Stahlklasse, p.aktiv());
    }
    // 3.3.3 (1): thermal conductivity of concrete.
    void waermeleitfaehigkeit() {
        p.klausel("3.3.3 (1)", "thermische Leitfähigkeit des Betons");
        p.bild("NAD_Func4.bmp");
        const bool grenz = e->Brand_Lambda_Wahl == 1;
        p.zeile(18, "", "", "");
        // 0xC5 lambda of the symbol font.
        SVA_AddRadio(area, 55, p.y - 18, "\xC5", kNormalFont, BLACK_CI, 1, &e->Brand_Lambda_Wahl, p.aktiv());
        text(area, 63, p.y - 16, "c", kKleinFont);
        text(area, 76, p.y - 18, grenz ? "=  Grenzwert" : "= Funkt. von x", kKleinFont);
        p.zeile(18, "", "", "");
        SVA_AddRadio(area, 55, p.y - 18, "", kNormalFont, BLACK_CI, 2, &e->Brand_Lambda_Wahl, p.aktiv());
        if (grenz) {
            text(area, 100, p.y - 18, "(Funktion wird ignoriert)", kKleinFont);
        } else {
            text(area, 67, p.y - 18, "   mit x =", kKleinFont);
            feld(area, 130, p.y - 18, &e->lambda_c_Faktor, "%5.3f", p.aktiv());
        }
    }
    // 6.1 (5) and 6.4.2: high-strength concrete.
    void hochfesterBeton() {
        p.klausel("6.1 (5)", "Hochfester Beton", "Beton-Klasse für hochfesten Beton");
        p.zeile(18, "", "Klasse", "");
        for (int k = 1; k <= 3; ++k)
            SVA_AddRadio(area, 100 + 40 * k, p.y - 18,
                         k == 1   ? "1"
                         : k == 2 ? "2"
                                  : "3",
                         kNormalFont, BLACK_CI, k, &e->Brand_HFB_Klasse, p.aktiv());
        int* brandZustand = p.national ? &s.nie : p.aktiv();
        if (p.nur({33, 50})) {
            p.klausel("6.4.2.1 (3)", "Stützen und Wände");
            p.erklaert("k", "", &e->k_Brand_Querschnitt, "%5.3f",
                       {"Beiwert für die Querschnittsreduktion", "bei hochfestem Beton"}, brandZustand);
        }
        if (p.nur({32, 50})) {
            p.klausel("6.4.2.2 (2)", "Balken und Platten");
            p.erklaert("k", "m", &e->k_m_Brand, "%5.3f",
                       {"Beiwert für die Momententragfähigkeit", "bei hochfestem Beton"}, brandZustand);
        }
    }
};

}  // namespace

void EC2Editor_Fuellen(int area, NAD_EC2* set, int editierbar) {
    EditorState& s = farben();
    s.ec2Aktiv = editierbar != 0;
    SVA_Clear(area);
    if (!set) {
        SVA_Refresh(area);
        return;
    }
    EC2Seite p{area, set, s, DarstellungsAnwendung(), AlleRegelnDarstellenWert() != 0, set->Modus != 0};
    NAD_EC2* e = set;
    const bool beton = p.eine({150, 152}) && !p.alle;  // only the partial factors and alpha_cc
    EC2Fuellung d{p, area, e, s, editierbar};
    d.grundnormKopf();
    if (s.EN1992_1_1_offen) {
        p.kopfZeile();
        d.teilsicherheitsbeiwerte();
        d.betondruckfestigkeit();
        if (beton) {
            SVA_Refresh(area);
            return;
        }
        d.zugfestigkeitUndLeichtbeton();
        if (p.nur({50})) d.unbewehrterBetonFestigkeit();
        if (p.nur({32, 58})) {
            d.betondeckung();
            if (p.nur({32})) d.umlagerung();
        }
        if (p.nur({94})) d.schlankheit();
        if (p.nur({220})) d.knicksicherheit();
        const bool querkraft = p.nichtFuer({94});
        const bool torsion = querkraft && p.nichtFuer({121});
        if (querkraft) d.querkraftOhneBewehrung();
        if (torsion) d.torsion();
        if (querkraft) d.leichtbetonQuerkraft();
        if (torsion) {
            d.leichtbetonTorsion();
            if (p.nur({50})) d.unbewehrterBetonQuerkraft();
        }
        if (querkraft) d.druckstreben();
        if (querkraft && p.nichtFuer({56, 58, 121, 242})) d.anschluesseUndFugen();
        if (querkraft && p.nichtFuer({56, 58})) d.ermuedung();
        d.rissbreite();
        if (p.nur({32})) d.verformungUndStababstand();
        if (p.nichtFuer({56, 94, 121})) d.mindestbewehrungBalken();
        if (p.nur({32})) d.endauflager();
        if (p.nichtFuer({94})) d.querkraftbewehrungsgrad();
        if (p.nichtFuer({32, 56, 58, 121})) d.mindestbewehrungStuetzen();
        if (p.nichtFuer({32, 58, 121})) d.mindestbewehrungWaende();
    }

    if (p.nur({32, 33, 50})) {
        d.brandfallKopf();
        if (s.EN1992_1_2_offen) {
            p.kopfZeile();
            d.betonstahlklasse();
            d.waermeleitfaehigkeit();
            d.hochfesterBeton();
        }
    }
    if (set->Modus != 0) {
        set->k_Brand_Querschnitt = 1.0;
        set->k_m_Brand = 1.0;
    }
    SVA_Refresh(area);
}

// ---------------------------------------------------------------------------------------------
// EC0

void EC0Editor_Fuellen(int area, NAD_EC0* set, int editierbar) {
    EditorState& s = farben();
    s.ec0Aktiv = editierbar != 0;
    SVA_Clear(area);
    SVA_AddPicture(area, datenBild("NAD-Kbws.bmp").c_str(), 0, 0, 381, 1500, Nearest_RGB_Color(255, 255, 255));
    if (set) {
        struct Block {
            int situation;
            int arten[6];
            int y[6];
            int n;
        };
        static const Block bloecke[] = {
            {0, {0, 1, 2, 3, 4}, {94, 116, 138, 160, 182}, 5},
            {1, {0, 1, 2, 3, 4, 5}, {339, 361, 383, 405, 427, 449}, 6},
            {2, {0, 1, 2, 3, 4, 6}, {583, 605, 627, 649, 671, 715}, 6},
            {3, {0, 1, 2, 3, 4}, {831, 853, 875, 897, 919}, 5},
        };
        for (const Block& b : bloecke)
            for (int i = 0; i < b.n; ++i) {
                double* paar = set->Gamma[NAD_EC0_ARTEN * b.situation + b.arten[i]];
                feld(area, 262, b.y[i], &paar[0], "%5.2f", &s.ec0Aktiv);
                feld(area, 321, b.y[i], &paar[1], "%5.2f", &s.ec0Aktiv);
            }
        static const int ky[NAD_EC0_KATEGORIEN] = {1083, 1105, 1127, 1171, 1193, 1215,
                                                   1259, 1281, 1303, 1325, 1347, 1369};
        for (int k = 0; k < NAD_EC0_KATEGORIEN; ++k)
            for (int j = 0; j < 3; ++j) feld(area, 231 + 50 * j, ky[k], &set->Psi[k][j], "%4.2f", &s.ec0Aktiv);
    }
    SVA_Refresh(area);
}

// ---------------------------------------------------------------------------------------------
// EC3

namespace {

void gammaM(int area, int y, const char* index) {
    text(area, 67, y, "└");
    text(area, 75, y + 2, index, kKleinFont);
}

using ZeilenFkt = int (*)(int, int, int, const char*, const char*, const char*, int);

// A row of a partial factor: its meaning in column 3, the symbol with its index and the field in
// column 2; the row's bottom.
int gammaZeile(ZeilenFkt zeilenFkt, int area, int y, const char* bedeutung, const char* index, double* wert,
               int* aktiv) {
    const int unten = zeilenFkt(area, y, 18, "", "", bedeutung, kKleinFont);
    gammaM(area, y, index);
    feld(area, 136, y, wert, "%5.2f", aktiv);
    return unten;
}

// The check box of an EC3 section; where it is closed or there is no set, the next section
// follows 30 pixels lower and nothing else is laid out.
bool ec3Abschnitt(int area, int y, const char* titel, int* offen, bool set, int* yPos) {
    abschnitt(area, y, titel, offen);
    if (*offen && set) return true;
    if (yPos) *yPos = y + 30;
    return false;
}

// Below the check box of an EC3 section: the column heads, the clause of the partial factors
// (its paragraph row `hoehe` high) and what the factors are for.
void ec3Kopf(ZeilenFkt zeilenFkt, int area, int y, const char* kapitel, const char* titel, const char* absatz,
             int hoehe, const char* fuer) {
    zeilenFkt(area, y + 24, 6, "", "", "", kNormalFont);
    kopf(area, y + 30, 30, zeilenFkt);
    zeilenFkt(area, y + 60, 23, kapitel, "", titel, kNormalFont);
    zeilenFkt(area, y + 83, hoehe, absatz, "", "", kNormalFont);
    text(area, 206, y + 78, "Teilsicherheitsbeiwerte für", kKleinFont);
    text(area, 206, y + 89, fuer, kKleinFont);
}

}  // namespace

void EC3_1Editor_Fuellen(int area, int* yPos, NAD_EC3_1* p, int editierbar) {
    EditorState& s = farben();
    const int y = yPos ? *yPos : 20;
    const int a = DarstellungsAnwendung();
    const bool alle = AlleRegelnDarstellenWert() != 0;
    const bool stahlbau = a == 150 || a == 152;
    s.ec3_1Aktiv = editierbar != 0;
    if (!ec3Abschnitt(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s.ec3_1Offen, p != nullptr, yPos)) return;
    ec3Kopf(EC3_1Editor_Zeile, area, y, "6.1", "Allgemeines", "(1)", 18, "Baustahl");
    if (!stahlbau && !alle) {
        text(area, 67, y + 78, "ständige und vorüber-", kKleinFont);
        text(area, 67, y + 89, "gehende Situation", kKleinFont);
    }
    static const char* const bedeutung[3] = {"Querschnittsversagen", "Stabilitätsversagen",
                                             "Bruchversagen infolge Zug"};
    auto faktoren = [&](int y0, double* g0, double* g1, double* g2) {
        double* g[3] = {g0, g1, g2};
        int unten = y0;
        for (int i = 0; i < 3; ++i) {
            char index[4];
            std::snprintf(index, sizeof index, "M%d", i);
            unten = gammaZeile(EC3_1Editor_Zeile, area, y0 + 18 * i, bedeutung[i], index, g[i], &s.ec3_1Aktiv);
        }
        return unten;
    };
    int unten = faktoren(y + 112, &p->gamma_M0, &p->gamma_M1, &p->gamma_M2);
    int weiter = y + 112 + 54;
    if (a == 152 || alle) {
        EC3_1Editor_Zeile(area, weiter, 11, "", "", "Beanspruchbarkeit von Schraube,", kKleinFont);
        unten = EC3_1Editor_Zeile(area, weiter + 11, 11, "", "", "Schweißnaht, Blech auf Lochleibung", kKleinFont);
        weiter += 22;
    }
    if (!stahlbau || alle) {
        EC3_1Editor_Zeile(area, weiter, 11, "", "außergewöhnliche", "", kKleinFont);
        EC3_1Editor_Zeile(area, weiter + 11, 11, "", "Situation", "", kKleinFont);
        faktoren(weiter + 29, &p->gamma_M0_A, &p->gamma_M1_A, &p->gamma_M2_A);
        const int yk = weiter + 29 + 54 + 6;
        EC3_1Editor_Zeile(area, yk, 23, "6.3.2.2", "", "Knicklinien Biegedrillknicken", kNormalFont);
        EC3_1Editor_Zeile(area, yk + 23, 18, "(2)", "", "Faktor f zur Modifizierung", kKleinFont);
        unten = EC3_1Editor_Zeile(area, yk + 41, 18, "", "", "Allgemeiner Fall", kKleinFont);
        SVA_AddCheckBox(area, 62, yk + 23, "", kKleinFont, BLACK_CI, &p->f_LT, &s.ec3_1Aktiv);
        text(area, 80, yk + 23, "von          ansetzen", kKleinFont);
        symbol(area, 110, yk + 23, "╝", "LT");
    }
    if (yPos) *yPos = unten + 30;
}

void EC3_8Editor_Fuellen(int area, int* yPos, NAD_EC3_8* p, int editierbar) {
    EditorState& s = farben();
    const int y = yPos ? *yPos : 20;
    s.ec3_8Aktiv = editierbar != 0;
    if (!ec3Abschnitt(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &s.ec3_8Offen, p != nullptr, yPos)) return;
    ec3Kopf(EC3_8Editor_Zeile, area, y, "2.2", "Allgemeine Anforderungen", "(2)", 23, "Anschlüsse");
    const struct {
        const char* bedeutung;
        const char* index;
        double* wert;
    } zeilen[4] = {{"Gleitfestigkeit (Kat.C, GZT)", "M3", &p->gamma_M3},
                   {"Gleitfestigkeit (Kat.B, GZG)", "M3,ser", &p->gamma_M3_ser},
                   {"Injektionsschrauben", "M4", &p->gamma_M4},
                   {"Bolzen (GZG)", "M6,ser", &p->gamma_M6_ser}};
    int yy = y + 106;
    for (const auto& z : zeilen) {
        gammaZeile(EC3_8Editor_Zeile, area, yy, z.bedeutung, z.index, z.wert, &s.ec3_8Aktiv);
        yy += 18;
    }
    const int unten = EC3_8Editor_Zeile(area, yy, 7, "", "", "", kNormalFont);
    if (yPos) *yPos = unten + 30;
}

void EC3Editor_Fuellen(int, int area, NAD_EC3* set, int editierbar) {
    SVA_Clear(area);
    if (set) {
        int y = 20;
        EC3_1Editor_Fuellen(area, &y, &set->EC3_1, editierbar);
        if (DarstellungsAnwendung() == 150 || AlleRegelnDarstellenWert() != 0)
            EC3_8Editor_Fuellen(area, &y, &set->EC3_8, editierbar);
    }
    SVA_Refresh(area);
}

// ---------------------------------------------------------------------------------------------
// EC5

namespace {

// Source rectangles of the bands of the picture: top, bottom, width, height.
constexpr int kEC5Baender[8][4] = {{0, 130, 368, 130},   {142, 237, 368, 95},  {244, 304, 368, 60},
                                   {310, 415, 368, 105}, {418, 541, 368, 123}, {540, 697, 376, 157},
                                   {700, 829, 376, 129}, {832, 944, 376, 112}};

bool holzbau(int a) { return a >= 73 && a <= 76; }

// The check box of the crack-factor rule shows the national rule as set; the set changes only
// by a click.
NAD_EC5*& rissSet() {
    static NAD_EC5* set = nullptr;
    return set;
}

void rissRegelGeaendert(intptr_t wert) {
    if (rissSet()) rissSet()->Rissfaktor_Regel = wert ? 2 : 1;
}

// What the parts of the EC5 editor share: the scroll area, the set, the switch of its fields, the
// program shown and the row the next part starts at.
struct EC5Fuellung {
    int area;
    EditorState& s;
    NAD_EC5* set;
    int* aktiv;
    int a;      // the program shown
    bool alle;  // every rule shown
    int y = 45;
    const char* tab = "Tab. 2.3";  // the table the first safety factor row names
    // Band k of the picture at (x, y); the row below it.
    int bandBild(int k, int x, int yy) {
        const int* b = kEC5Baender[k - 1];
        SVA_AddCustom(area, x, yy, x + b[2], yy + b[3], &s.ec5Band[k], ZeichneEC5Symbol);
        return yy + b[3];
    }
    // A check box stands in column 2 with its label on the clause's first row; the meaning of the
    // clause follows in column 3 on the rows below.
    void pruef(int yy, const char* label, int* wert) {
        SVA_AddCheckBox(area, 80, yy, "", kKleinFont, BLACK_CI, wert, aktiv);
        text(area, 80, yy, label, kKleinFont);
    }
    const char* naechste() {
        const char* t = tab;
        tab = "";
        return t;
    }
    // A value row: the meaning in column 3, symbol and field in column 2.
    void wertZeile(const char* spalte1, const char* name, const char* haupt, const char* index, double* wert) {
        EC5Editor_Zeile(area, y, 18, spalte1, "", name, kKleinFont);
        symbol(area, 67, y, haupt, index);
        feld(area, 136, y, wert, "%5.2f", aktiv);
        y += 18;
    }
    void gamma(const char* name, double* wert, const char* spalte1) { wertZeile(spalte1, name, "└", "M", wert); }
    // The check box of section k of the set; false, with the next section below, when it is closed.
    bool offen(const char* titel, int k) {
        abschnitt(area, y, titel, &s.ec5Offen[k]);
        if (s.ec5Offen[k]) return true;
        y += 25;
        return false;
    }
    void klausel(const char* k1, const char* absatz, const char* bedeutung, const char* bedeutung2, const char* label,
                 int* wert) {
        y += 12;
        EC5Editor_Zeile(area, y, 14, k1, "", "", kKleinFont);
        if (wert) pruef(y, label, wert);
        y = EC5Editor_Zeile(area, y + 14, 14, absatz, "", bedeutung, kKleinFont);
        if (bedeutung2 && *bedeutung2) y = EC5Editor_Zeile(area, y, 14, "", "", bedeutung2, kKleinFont);
    }
};

// Frame programs: the material safety factors.
void ec5Material(EC5Fuellung& f) {
    NAD_EC5* set = f.set;
    if (!f.offen("Materialsicherheitsbeiwerte", 0)) return;
    const int d = f.y - 45;
    f.bandBild(5, 16, 58 + d);
    feld(f.area, 201, 94 + d, &set->gamma_M_Vollholz, "%4.2f", f.aktiv);
    feld(f.area, 201, 116 + d, &set->gamma_M_BSH, "%4.2f", f.aktiv);
    feld(f.area, 201, 170 + d, &set->gamma_M_Ausserg, "%4.2f", f.aktiv);
    f.bandBild(8, 17, 193 + d);
    feld(f.area, 201, 228 + d, &set->gamma_M_Brand, "%4.2f", f.aktiv);
    SVA_AddRadio(f.area, 40, 277 + d, "", kKleinFont, BLACK_CI, 1, &set->Brand_Wahl, f.aktiv);
    SVA_AddRadio(f.area, 40, 298 + d, "", kKleinFont, BLACK_CI, 2, &set->Brand_Wahl, f.aktiv);
    f.y = 333 + d + 20;
}

// Frame programs: the modification factors k mod.
void ec5Kmod(EC5Fuellung& f) {
    NAD_EC5* set = f.set;
    if (!f.offen("Modifikationsbeiwerte", 1)) return;
    text(f.area, 16, f.y + 22, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.1 (Ausschnitt):", kKleinFont);
    const int b = f.y + 28;
    for (int k = 0; k < 5; ++k)
        for (int n = 0; n < 3; ++n) feld(f.area, 94 + 54 * n, b + 40 + 18 * k, &set->kmod[k][n], "%4.2f", f.aktiv);
    int u = f.bandBild(1, 16, b);
    text(f.area, 16, u + 14, "nach DIN EN 1995-1-1-NA (Deutschland) Tab. NA.1 Index (b):", kKleinFont);
    u = f.bandBild(2, 16, u + 20);
    SVA_AddCheckBox(f.area, 26, u - 20, "", kKleinFont, BLACK_CI, &set->NA1_Index_b, f.aktiv);
    f.y = u + 20;
}

// Frame programs: the deformation factors k def.
void ec5Kdef(EC5Fuellung& f) {
    if (!f.offen("Verformungsbeiwerte", 2)) return;
    text(f.area, 16, f.y + 22, "nach DIN EN 1995-1-1 Abschnitt 3.1.3 Tab. 3.2 (Ausschnitt):", kKleinFont);
    const int u = f.bandBild(3, 16, f.y + 28);
    for (int n = 0; n < 3; ++n) feld(f.area, 92 + 54 * n, u - 12, &f.set->kdef[n], "%4.2f", f.aktiv);
    f.y = u + 20;
}

// Frame programs: the deflection limits.
void ec5Grenzwerte(EC5Fuellung& f) {
    if (!f.offen("Verformungsgrenzwerte", 3)) return;
    text(f.area, 16, f.y + 22, "gemäß DIN EN 1995-1-1 Abschnitt 7.2 Tab. 7.2:", kKleinFont);
    const int u = f.bandBild(4, 16, f.y + 28);
    for (int i = 0; i < 3; ++i) {
        feld(f.area, 106, f.y + 28 + 50 + 21 * i, &f.set->Grenzwert[i][0], "%3.0f", f.aktiv);
        feld(f.area, 170, f.y + 28 + 50 + 21 * i, &f.set->Grenzwert[i][1], "%3.0f", f.aktiv);
    }
    f.y = u + 20;
}

// Frame programs: the crack factor; the two factors are edited under the first rule only.
void ec5Rissfaktor(EC5Fuellung& f) {
    NAD_EC5* set = f.set;
    if (!f.offen("Tragfähigkeit: Rissfaktor", 4)) return;
    const int b = f.y + 14;
    const int u = f.bandBild(6, 16, b);
    f.s.ec5RissAktiv = f.s.ec5Aktiv && set->Rissfaktor_Regel == 1;
    SVA_AddRadio(f.area, 26, b + 30, "", kKleinFont, BLACK_CI, 1, &set->Rissfaktor_Regel, f.aktiv);
    SVA_AddRadio(f.area, 26, b + 100, "", kKleinFont, BLACK_CI, 2, &set->Rissfaktor_Regel, f.aktiv);
    feld(f.area, 187, b + 52, &set->kcr_Vollholz, "%4.2f", &f.s.ec5RissAktiv);
    feld(f.area, 187, b + 72, &set->kcr_Andere, "%4.2f", &f.s.ec5RissAktiv);
    f.y = u + 20;
}

// Frame programs: the third partial check of serviceability.
void ec5Teilnachweis3(EC5Fuellung& f) {
    if (!f.offen("Gebrauchstauglichkeit: 3. Teilnachweis", 5)) return;
    const int b = f.y + 14;
    const int u = f.bandBild(7, 16, b);
    SVA_AddRadio(f.area, 26, b + 40, "", kKleinFont, BLACK_CI, 1, &f.set->Gebrauch_Teilnachweis3, f.aktiv);
    SVA_AddRadio(f.area, 26, b + 90, "", kKleinFont, BLACK_CI, 2, &f.set->Gebrauch_Teilnachweis3, f.aktiv);
    f.y = u + 20;
}

// The parameters of the frame programs, each section from its band of the picture.
void ec5Stabwerke(EC5Fuellung& f) {
    text(f.area, 6, 20, "Parameter für alle Brov-Stabwerksprogramme", 0x21004);
    ec5Material(f);
    ec5Kmod(f);
    ec5Kdef(f);
    ec5Grenzwerte(f);
    ec5Rissfaktor(f);
    ec5Teilnachweis3(f);
    f.y += 35;
}

// The clauses of the base standard: the load-duration rule and the material safety factors.
void ec5Teilsicherheit(EC5Fuellung& f, bool ha) {
    NAD_EC5* set = f.set;
    f.pruef(f.y, "Tabelle NA.1 anwenden", &set->NA1_Zuordnung);
    EC5Editor_Zeile(f.area, f.y + 14, 14, "(2)P", "", "Zuordnung von Einwirkungen zu", kKleinFont);
    f.y = EC5Editor_Zeile(f.area, f.y + 28, 14, "", "", "Klassen der Lasteinwirkungsdauer", kKleinFont) + 12;
    EC5Editor_Zeile(f.area, f.y, 18, "2.4.1", "", "Teilsicherheitsbeiwerte", kKleinFont);
    f.y += 18;
    if (ha || f.alle) {
        f.gamma("Vollholz", &set->gamma_M_Vollholz, f.naechste());
        f.gamma("Brettschichtholz", &set->gamma_M_BSH, f.naechste());
    }
    f.gamma("LVL, Sperrholz, OSB", &set->gamma_M_LVL, f.naechste());
    f.gamma("Spanplatten", &set->gamma_M_Spanplatten, f.naechste());
    f.gamma("Harte Faserplatten", &set->gamma_M_HarteFaser, f.naechste());
    f.gamma("Mittelharte Faserplatten", &set->gamma_M_MittelharteFaser, f.naechste());
    f.gamma("MDF-Faserplatten", &set->gamma_M_MDF, f.naechste());
    f.gamma("Weiche Faserplatten", &set->gamma_M_WeicheFaser, f.naechste());
    f.gamma("Verbindungen", &set->gamma_M_Verbindungen, f.naechste());
    f.gamma("Nagelplatten", &set->gamma_M_Nagelplatten, f.naechste());
    if (ha || f.alle) f.gamma("Außergewöhnliche Kombinationen", &set->gamma_M_Ausserg, f.naechste());
}

// The national clauses of the set's national mode (the timber checks with the crack factor and
// their NA-DE rules).
void ec5NationaleKlauseln(EC5Fuellung& f, bool ha) {
    NAD_EC5* set = f.set;
    f.gamma("Stahl in Verbindungen", &set->gamma_M_StahlVerbindungen, f.naechste());
    f.gamma("Gipskarton, etc.", &set->gamma_M_Gipskarton, f.naechste());
    f.klausel("3.1.3", "", "Modifikationsbeiwerte", "", "Tabelle NA.4 anwenden", &set->NA4_kmod);
    f.klausel("8.3.2", "", "fax, fhead für profilierte Nägel", "", "Tabelle NA.15 anwenden", &set->NA15_Naegel);
    f.klausel("8.3.1.2", "(2)P", "Holz-Holz-Nagelverbindungen", "", "NA.11 anwenden", &set->NA11_Einschlagtiefe);
    text(f.area, 80, f.y - 14, "Einschlagtiefen > 4 d", kKleinFont);
    if (!ha) return;
    rissSet() = set;
    f.s.ec5RissNational = set->Rissfaktor_Regel != 1;
    f.y += 12;
    EC5Editor_Zeile(f.area, f.y, 14, "6.1.7", "", "", kKleinFont);
    SVA_AddCheckBox(f.area, 80, f.y, "", kKleinFont, BLACK_CI, &f.s.ec5RissNational, f.aktiv);
    SVA_SetCallback(f.area, rissRegelGeaendert);
    text(f.area, 80, f.y, "k");
    text(f.area, 80, f.y + 2, "   cr nach NA-DE anwenden", kKleinFont);
    f.y = EC5Editor_Zeile(f.area, f.y + 14, 14, "(2)", "", "GZT: Schub", kKleinFont);
    f.klausel("8.5.3", "(2)", "Gewindestangen zulassen", "", "Gewindestangen nach NA-DE", &set->Gewindestangen);
    f.klausel("6.3.3", "(7)", "Biegedrillknicknachweis", "", "Biegedrillknicken nach NA-DE", &set->BDK_NA);
    f.klausel("8.2.4", "(1)", "Verbindungsmittel", "", "Vereinfachtes Verfahren nach NA-DE",
              &set->Verbindungsmittel_NA);
}

// Without the national mode: the crack factors of nailed timber joints (timber checks only).
void ec5Nagelverbindungen(EC5Fuellung& f, bool ha) {
    f.y += 12;
    f.y = EC5Editor_Zeile(f.area, f.y, 14, "8.3.1.2", "", "Holz-Holz-Nagelverbindungen", kKleinFont);
    if (!ha) return;
    f.y += 14;
    f.wertZeile("(2)", "Voll- und Brettschichtholz", "k", "cr", &f.set->kcr_Vollholz);
    f.wertZeile("", "Andere", "k", "cr", &f.set->kcr_Andere);
}

// The clauses of the base standard (for the timber checks, and for the frame programs that set
// them directly).
void ec5Grundnorm(EC5Fuellung& f) {
    const bool ha = holzbau(f.a);
    kopf(f.area, f.y, 20, EC5Editor_Zeile);
    f.y += 30;
    EC5Editor_Zeile(f.area, f.y, 14, "2.3.1.2", "", "", kKleinFont);
    ec5Teilsicherheit(f, ha);
    if (f.set->Modus != 0)
        ec5NationaleKlauseln(f, ha);
    else
        ec5Nagelverbindungen(f, ha);
}

}  // namespace

void ZeichneEC5Symbol(int x1, int y1, int, int, void* data) {
    const int k = data ? *static_cast<const int*>(data) : 0;
    if (k < 1 || k > 8) return;
    const int* b = kEC5Baender[k - 1];
    pxDrawPartialTransparentDIB(datenBild("EC5KarstNads.bmp").c_str(), 0, b[0], b[2], b[0] + b[3], x1, y1, x1 + b[2],
                                y1 + b[3], 201, -1, 255, 251, 240);
}

void EC5Editor_Fuellen(int, int area, NAD_EC5* set, int editierbar) {
    EditorState& s = farben();
    const int a = DarstellungsAnwendung();
    const bool alle = AlleRegelnDarstellenWert() != 0;
    s.ec5Aktiv = editierbar != 0;
    SVA_Clear(area);
    if (!set) {
        SVA_Refresh(area);
        return;
    }
    EC5Fuellung f{area, s, set, &s.ec5Aktiv, a, alle};
    if (alle || a == 242 || a == 220 || a == 171 || a == 172) ec5Stabwerke(f);
    const bool direkt = !alle && (a == 171 || a == 172);
    if (!direkt) {
        if (!alle && !holzbau(a)) {
            SVA_Refresh(area);
            return;
        }
        text(area, 6, f.y - 25, "Parameter für alle Brov-Holzbaunachweisprogramme", 0x21004);
        abschnitt(area, f.y, "EN 1995-1-1 (Eurocode 5, Grundnorm)", &s.ec5Offen[6]);
        if (!s.ec5Offen[6]) {
            SVA_Refresh(area);
            return;
        }
        f.y += 30;
    }
    ec5Grundnorm(f);
    SVA_Refresh(area);
}

void ResetNADEditoren() {
    state() = EditorState{};
    rissSet() = nullptr;
}

TALP_MODULE_RESET(Nad, "nad/inadeditor", ResetNADEditoren)
