// Read-only overview of the load collectives of a check: the factor of every load case (and
// imperfection) in every collective as a matrix, one row per collective.
#include "nachweisverw/lkuebersicht.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

constexpr int kSpalte = 35;
constexpr int kZeile = 18;
constexpr int kWert = 0x1000;
constexpr int kSchwarz = 0x11000;

struct Zustand {
    bool mitte = false;
    int mx = 0, my = 0;
    bool farben = false;
    int wert = 0, imperfektion = 0, grau = 0;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

void Farben() {
    Zustand& z = Z();
    if (z.farben) return;
    z.wert = Nearest_Color_Index(0, 0, 100);
    z.imperfektion = Nearest_Color_Index(200, 0, 0);
    z.grau = Nearest_Color_Index(200, 200, 200);
    z.farben = true;
}

std::string OhneRand(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return std::string();
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void Zentriert(int area, int mitteX, int y, const std::string& text, int font, int farbe) {
    SVA_AddText(area, mitteX - Env_TextWidthFont(text.c_str(), font & ~0x70000) / 2, y, text.c_str(), font, farbe, 0);
}

// One column of values: the header, the first matching row's product per collective or a short
// grey line, the vertical line at the right edge.
void Spalte(int area, int x, int nummer, const std::string& kopf, int kopfFarbe,
            const std::vector<const NW_LASTKOLLEKTIV*>& kollektive, int unten) {
    const Zustand& z = Z();
    Zentriert(area, x + kSpalte / 2, 38, kopf, kSchwarz, kopfFarbe);
    for (std::size_t j = 0; j < kollektive.size(); ++j) {
        const int y = 59 + kZeile * static_cast<int>(j);
        const NW_LkZeile* treffer = nullptr;
        for (const NW_LkZeile& r : kollektive[j]->Zeilen)
            if (r.Lastfall == nummer) {
                treffer = &r;
                break;
            }
        if (treffer) {
            char b[32];
            std::snprintf(b, sizeof b, "%.2f", treffer->Faktor);
            Zentriert(area, x + kSpalte / 2, y, b, kWert, z.wert);
        } else {
            SVA_AddLine(area, x + 10, y - 4, x + 25, y - 4, z.grau);
        }
    }
    SVA_AddLine(area, x + kSpalte, 25, x + kSpalte, unten, BLACK_CI);
}

void DoppelLinieV(int area, int x, int y1, int y2) {
    SVA_AddLine(area, x, y1, x, y2, BLACK_CI);
    SVA_AddLine(area, x + 1, y1, x + 1, y2, BLACK_CI);
}

}  // namespace

int Lk_Uebersicht_Breite(int lastfaelle, int imperfektionen, bool mitImperfektionen, int bildschirm) {
    int b = kSpalte * lastfaelle + 150;
    if (b < 450) b = 550;
    if (mitImperfektionen) b += kSpalte * imperfektionen;
    if (b >= bildschirm - 14) b = bildschirm - 15;
    return b;
}

void Dialog_LkUebersicht(NW_NACHWEIS* n, NW_LKGENERIERUNG* /*g*/) {
    if (!n && NW_Editor().Nachweis) n = NW_Editor().Nachweis;
    if (!n) return;
    Farben();
    Zustand& z = Z();
    const NW_Laststruktur& l = NW_Listen();
    const int L = static_cast<int>(l.Lastfaelle.size());
    const int I = static_cast<int>(l.Imperfektionen.size());
    const bool mitImp = n->Typ && n->Typ->Rechenmodus == 2;
    std::vector<const NW_LASTKOLLEKTIV*> kollektive;
    const NW_LASTKOLLEKTIV* k = n->ErstesLastkollektiv;
    for (int j = 0; j < n->AnzahlLastkollektive && k; ++j, k = k->next) kollektive.push_back(k);
    const int K = static_cast<int>(kollektive.size());

    std::string titel;
    if (n->Nummer < 1)
        titel = "Übersicht über die generierten Lastkollektive entspr. der aktuellen Einstellungen";
    else
        titel = "Übersicht über alle Lastkollektive zum Nachweis: " + OhneRand(n->Name);
    // As wide as the table needs, and at least as its title in the sheets' bold title font (left
    // of the close box), up to the screen: with few load cases the title ran past the sheet's edge.
    const int w = std::max(Lk_Uebersicht_Breite(L, I, mitImp, NPIXEL_X),
                           std::min(NPIXEL_X - 15, 6 + Env_TextWidthFont(titel.c_str(), 0x11000) + 30));
    // The turned names of the columns hang below the table: as high as the longest of them in the
    // font they are drawn in (the lists' own measure may come from another font).
    int namenHoehe = l.LastfallBreite;
    for (const NW_LASTFALL& lf : l.Lastfaelle)
        namenHoehe = std::max(namenHoehe, Env_TextWidthFont(lf.Bezeichnung.c_str(), kWert));
    if (mitImp)
        for (const NW_IMPERFEKTION& im : l.Imperfektionen)
            namenHoehe = std::max(namenHoehe, Env_TextWidthFont(im.Bezeichnung.c_str(), kWert));
    // An empty table still takes one row's place.
    int h = kZeile * std::max(K, 1) + 135 + namenHoehe;
    if (h >= NPIXEL_Y - 14) h = NPIXEL_Y - 15;
    if (!z.mitte) {
        z.mx = NPIXEL_X / 2;
        z.my = NPIXEL_Y / 2;
        z.mitte = true;
    }
    int r[4] = {z.mx - w / 2, z.my - h / 2, z.mx - w / 2 + w - 1, z.my - h / 2 + h - 1};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 1, titel.c_str(), 4, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Set_Windows_Break_Button(1);
    Set_Keyboard_Break_ReturnCode(1);
    const int area = SVA_Create(8, 40, w - 9, h - 9, 1, 1);

    SVA_AddText(area, 15, 35, "Faktoren", kWert, z.wert, 0);
    // The first column holds the collectives' names under "Faktoren": at least as wide as that
    // heading, so that the columns of the load cases start right of it.
    int namen = Env_TextWidthFont("Faktoren", kWert);
    for (int j = 0; j < K; ++j) {
        const std::string name = OhneRand(kollektive[static_cast<std::size_t>(j)]->Name);
        SVA_AddText(area, 10, 59 + kZeile * j, name.c_str(), kSchwarz, BLACK_CI, 0);
        namen = std::max(namen, Env_TextWidthFont(name.c_str(), kWert));
    }
    const int x0 = namen + 20;
    const int letzte = 59 + kZeile * std::max(K - 1, 0);
    const int unten = letzte + 7;
    const int xL = x0 + kSpalte * L;
    const bool impSpalten = mitImp && I > 0;
    const int xI = xL + 2;
    const int xEnde = impSpalten ? xI + kSpalte * I : xL;

    if (L > 2) SVA_AddText(area, x0 + 13, 19, "Lastfälle ....", kWert, NW_Verwaltung().Listenfarbe, 0);
    for (int i = 0; i < L; ++i) {
        const NW_LASTFALL& lf = l.Lastfaelle[static_cast<std::size_t>(i)];
        const int x = x0 + kSpalte * i;
        Spalte(area, x, lf.Nummer, std::to_string(lf.Nummer), BLACK_CI, kollektive, unten + 1);
        SVA_AddTextRotated(area, x + 15, unten + 1 + 7, lf.Bezeichnung.c_str(), kWert, BLACK_CI, 270);
    }
    if (impSpalten) {
        if (L > 2) SVA_AddText(area, xL + 13, 19, "Imperfektionen ....", kWert, z.imperfektion, 0);
        for (int i = 0; i < I; ++i) {
            const NW_IMPERFEKTION& im = l.Imperfektionen[static_cast<std::size_t>(i)];
            const int x = xI + kSpalte * i;
            Spalte(area, x, -im.Nummer, "-" + std::to_string(im.Nummer), z.imperfektion, kollektive, unten + 1);
            SVA_AddTextRotated(area, x + 15, unten + 1 + 7, im.Bezeichnung.c_str(), kWert, z.imperfektion, 270);
        }
    }
    for (int j = 0; j + 1 < K; ++j) SVA_AddLine(area, 5, 64 + kZeile * j, xEnde, 64 + kZeile * j, z.grau);
    for (int y : {43, 44, unten, unten + 1}) SVA_AddLine(area, 5, y, xEnde, y, BLACK_CI);
    SVA_AddLine(area, x0, 25, xEnde, 25, BLACK_CI);
    DoppelLinieV(area, x0 - 1, 25, unten + 1);
    DoppelLinieV(area, xL, 25, unten + 1);
    if (impSpalten) DoppelLinieV(area, xEnde, 25, unten + 1);

    SVA_Refresh(area);
    SVA_SetActive(area, 1);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != 1) {
    }
    z.mx += dx;
    z.my += dy;
    SVA_Delete(area);
    Undefine_Prop_Sheet();
}

namespace {
void Reset_LkUebersicht() { Z() = Zustand{}; }
}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/lkuebersicht", Reset_LkUebersicht)
