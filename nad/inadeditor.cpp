#include "nad/inadeditor.h"

#include <cstdio>
#include <string>

#include "dialog/isva.h"
#include "nad/inadapp.h"
#include "platform/brovwin.h"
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
// EC0

void EC0Editor_Fuellen(int area, NAD_EC0* set, int editierbar) {
    EditorState& s = farben();
    s.ec0Aktiv = editierbar != 0;
    SVA_Clear(area);
    SVA_AddPicture(area, "NAD\\NAD-Kbws.bmp", 0, 0, 381, 1500, Nearest_RGB_Color(255, 255, 255));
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

}  // namespace

void EC3_1Editor_Fuellen(int area, int* yPos, NAD_EC3_1* p, int editierbar) {
    EditorState& s = farben();
    const int y = yPos ? *yPos : 20;
    const int a = DarstellungsAnwendung();
    const bool alle = AlleRegelnDarstellenWert() != 0;
    const bool stahlbau = a == 150 || a == 152;
    s.ec3_1Aktiv = editierbar != 0;
    abschnitt(area, y, "EN 1993-1-1 (Eurocode 3, Grundnorm)", &s.ec3_1Offen);
    if (!s.ec3_1Offen || !p) {
        if (yPos) *yPos = y + 30;
        return;
    }
    EC3_1Editor_Zeile(area, y + 24, 6, "", "", "", kNormalFont);
    kopf(area, y + 30, 30, EC3_1Editor_Zeile);
    EC3_1Editor_Zeile(area, y + 60, 23, "6.1", "", "Allgemeines", kNormalFont);
    EC3_1Editor_Zeile(area, y + 83, 18, "(1)", "", "", kNormalFont);
    text(area, 206, y + 78, "Teilsicherheitsbeiwerte für", kKleinFont);
    text(area, 206, y + 89, "Baustahl", kKleinFont);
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
            const int yy = y0 + 18 * i;
            unten = EC3_1Editor_Zeile(area, yy, 18, "", "", bedeutung[i], kKleinFont);
            char index[4];
            std::snprintf(index, sizeof index, "M%d", i);
            gammaM(area, yy, index);
            feld(area, 136, yy, g[i], "%5.2f", &s.ec3_1Aktiv);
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
    abschnitt(area, y, "EN 1993-1-8 (Eurocode 3, Anschlüsse)", &s.ec3_8Offen);
    if (!s.ec3_8Offen || !p) {
        if (yPos) *yPos = y + 30;
        return;
    }
    EC3_8Editor_Zeile(area, y + 24, 6, "", "", "", kNormalFont);
    kopf(area, y + 30, 30, EC3_8Editor_Zeile);
    EC3_8Editor_Zeile(area, y + 60, 23, "2.2", "", "Allgemeine Anforderungen", kNormalFont);
    EC3_8Editor_Zeile(area, y + 83, 23, "(2)", "", "", kNormalFont);
    text(area, 206, y + 78, "Teilsicherheitsbeiwerte für", kKleinFont);
    text(area, 206, y + 89, "Anschlüsse", kKleinFont);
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
        EC3_8Editor_Zeile(area, yy, 18, "", "", z.bedeutung, kKleinFont);
        gammaM(area, yy, z.index);
        feld(area, 136, yy, z.wert, "%5.2f", &s.ec3_8Aktiv);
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

void ResetNADEditoren() { state() = EditorState{}; }

TALP_MODULE_RESET(Nad, "nad/inadeditor", ResetNADEditoren)
