// The shear-transfer page: by a shear connector (grade, standard designation of types D, H, I
// and M, orientation, length, web-pressure factor), by friction or without check.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/ingo.h"
#include "dialog/ilistwahl.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"

namespace {

constexpr int kNameBreite = 20;
constexpr int kDrehungBreite = 15;

struct Zustand {
    SchubSeite w;
    SchubSeite anfang;       // the page's values as Schub_Init took them from the record
    std::string angenommen;  // the name the last check accepted
    std::string drehungen;
    std::string gueten;
    int aktiv = 1;
    int grau = 0;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

std::string eintrag(const char* text, int breite) {
    std::string s(text);
    s.resize(static_cast<size_t>(breite - 1), '\0');  // a slot of the list, its text ending early
    s.push_back('\0');
    return s;
}

std::string ohneEndBlanks(std::string s) {
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
}

}  // namespace

SchubSeite& SchubSeiteWerte() { return Z().w; }

int Schub_Init(int) {
    Zustand& z = Z();
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    z.drehungen = eintrag("nicht gedreht", kDrehungBreite) + eintrag("um 90 gedreht", kDrehungBreite);
    z.w.drehung = f.DuebelWinkel != 0.0 ? 1 : 0;
    z.w.name = f.DuebelBezeichnung.substr(0, kNameBreite - 1);
    z.angenommen = z.w.name;
    z.w.laengeArt = RundeDezimal(f.DuebelLaenge, 2) > 0 ? 1 : 0;
    z.w.laenge = f.DuebelLaenge * 0.1;
    z.w.knopf = 0;
    z.anfang = z.w;
    return z.w.laengeArt;
}

void Schub_Seite(int area, int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    StuetzenSeite& st = StuetzenSeiteWerte();
    if (z.drehungen.empty()) Schub_Init(-1);
    if (z.w.knopf) {
        z.w.knopf = 0;
        Profilmanager_Aufrufen(&z.w.name);
        VA_SetArea(area);
    }
    // A refused designation gives way to the previous one.
    if (Profilname_Pruefen(&z.w.name, "DHIM") == 0)
        z.w.name = z.angenommen;
    else
        z.angenommen = z.w.name;
    VA_SetArea(area);

    const int x = 390;
    int y = 20;
    VA_SetFont(seite::Eigenstaendig() ? 4096 | 0x10000 : 4096);
    VA_Text(x - 10, y, "Schubeinleitung", &z.aktiv);
    VA_SetFont(4096);
    y += seite::Eigenstaendig() ? 30 : 25;
    VA_RadioButton(x + 10, y, "über Schubdübel", 1, &f.Schubart, &z.aktiv);
    VA_RadioButton(x + 10, y += 20, "über Reibung", 0, &f.Schubart, &z.aktiv);
    VA_RadioButton(x + 10, y += 20, "ohne Nachweis", -1, &f.Schubart, &z.aktiv);
    int* zustand = f.Schubart == 1 ? &z.aktiv : &z.grau;
    // The lists and fields beside the labels start 80 pixels right of them, or after the longest
    // label ("Orientierung") where the sheet font is wider.
    const int xf = x + std::max(80, VA_TextWidth("Orientierung", 4096) + 4);
    y += 32;
    VA_Text(x, y, "Stahlgüte", zustand);
    if (z.gueten.empty())
        for (int i = 0; i < kStahlGueteListe; ++i) {
            std::string n = StahlGueteListeName(i);
            z.gueten += eintrag(n.c_str(), 25);
        }
    VA_StrLst(xf, y, z.gueten.c_str(), nullptr, 25, kStahlGueteListe, &st.duebel, zustand);
    y += 28;
    VA_Text(x, y, "Querschnitt", zustand);
    VA_SetColor(Nearest_Color_Index(113, 109, 167));
    VA_TextSmall(x, y + 13, "(normiert)", zustand);
    VA_SetColor(BLACK_CI);
    z.w.name.resize(kNameBreite - 1, ' ');
    VA_EditTextFixed(xf, y, &z.w.name, 16, zustand);
    SVA_AddButton(area, xf, y + 8, 144, 22, "stahl/profil_edit.bmp", 0, -1, 1, "Profilmanager aufrufen", 1, &z.w.knopf,
                  zustand);
    f.DuebelBezeichnung = ohneEndBlanks(z.w.name).substr(0, STAHLPROFIL_NAME_MAX);
    y += 46;
    VA_Text(x, y, "Orientierung", zustand);
    VA_StrLst(xf, y, z.drehungen.c_str(), nullptr, kDrehungBreite, 2, &z.w.drehung, zustand);
    f.DuebelWinkel = z.w.drehung == 1 ? 90.0 : 0.0;
    y += 28;
    VA_Text(x, y, "Länge", zustand);
    VA_RadioButton(x + 80, y, "automatisch", 0, &z.w.laengeArt, zustand);
    VA_RadioButton(x + 80, y += 20, "vorgeben", 1, &z.w.laengeArt, zustand);
    if (z.w.laengeArt == 1) {
        int xx = x + 180;
        xx += VA_Text(xx, y, "l =", zustand) + 4;
        xx += VA_FloatFieldChecked(xx, y, &z.w.laenge, 1.0, 6, 1, 0.0, 1000.0, "Die Länge des Schubdübels", zustand,
                                   "cm") +
              4;
        VA_Text(xx, y, "cm", zustand);
    }
    if (z.w.name.empty() || z.w.name[0] != 'M') {
        y += 30;
        VA_Text(x, y, "Zusätzl. Sicherheit für Stegpressung", zustand);
        y += 22;
        int xx = x + 10;
        xx += VA_TextIndex(xx, y, "f", ZAV_GAMMA ",Steg", zustand) + 4;
        xx += VA_Text(xx, y, "=", zustand) + 4;
        VA_FloatFieldChecked(xx, y, &f.DuebelStegFaktor, 1.0, 4, 2, 1.0, 99.0, "Der Zusatzfaktor für Stegpressung",
                             zustand);
    }
    Stuetzenfuss_DraufsichtEinfuegen(area, kDraufsichtSchub);
    SVA_Refresh(area);
    seite::Beobachten(area, kDraufsichtSchub);
}

int Schub_Pruefen(int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    // Only what the page changed goes back: the length shown in cm and taken back in mm, the
    // designation cut to the list's width and the orientation as a choice of two would else alter
    // a record that nobody changed, and a visit of the page would count as a change of the data.
    const SchubSeite& a = z.anfang;
    if (z.w.name != a.name) f.DuebelBezeichnung = ohneEndBlanks(z.w.name).substr(0, STAHLPROFIL_NAME_MAX);
    if (z.w.drehung != a.drehung) f.DuebelWinkel = z.w.drehung == 1 ? 90.0 : 0.0;
    if (z.w.laengeArt != a.laengeArt || z.w.laenge != a.laenge)
        f.DuebelLaenge = z.w.laengeArt == 1 ? z.w.laenge * 10.0 : 0.0;
    return 0;
}

void ResetSchubSeite() { Z() = Zustand{}; }

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/schubseite", ResetSchubSeite)
