// The dialog of the general check settings with its sections that open and close, and the standard
// values of those settings.
#include "nachweisverw/nweinst.h"

#include <algorithm>
#include <string>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwrechen.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"

namespace {

struct Einstellzustand {
    bool offen[5] = {true, true, true, true, true};
};

Einstellzustand& E() {
    static Einstellzustand z;
    return z;
}

void resetEinst() { E() = Einstellzustand{}; }

// Section order on the sheet and the bit of the section flags that shows it.
constexpr int kBits[5] = {0, 1, 2, 4, 3};

// One pass of the content: everything the scroll area shows for the working copies.
struct Inhalt {
    int flaeche = -1;
    int blau = 0;
    int klick = 0;  // section bar clicked: its index + 1
    int y = 9;
    void balken(int abschnitt, const char* titel) {
        SVA_AddRect(flaeche, 15, y, 310, y + 14, blau);
        SVA_AddText(flaeche, 38, y + 11, titel, 0x11000, WHITE_CI, 0);
        SVA_AddText(flaeche, 20, y + 11, E().offen[abschnitt] ? "-" : "+", 0x11000, WHITE_CI, 0);
        SVA_AddClickArea(flaeche, 20, y + 3, 28, y + 11, abschnitt + 1, &klick);
        y += E().offen[abschnitt] ? 32 : 18;
    }
    void zeile(int x, const char* t, int ci = BLACK_CI, int font = 4096) { SVA_AddText(flaeche, x, y, t, font, ci, 0); }
    // A row label that has to end before the field at `bis`: where the sheet font makes it reach
    // the field it takes the small font.
    void label(int x, const char* t, int bis, int ci = BLACK_CI) {
        zeile(x, t, ci, x + Env_TextWidthFont(t, 4096) > bis - 3 ? 4098 : 4096);
    }
};

int aktiv = 1;

// The working copies the dialog edits, and the switches of the fields that standard values lock.
struct Einstelldialog {
    Inhalt in;
    NW_EINSTELLUNGEN w;
    int schnee = 2, stahl = 2, betonStandard = 0;
    int holzAktiv = 1, kmodAktiv = 1, betonAktiv = 1, durchAktiv = 1;
    void zahl(int x, double* v, int* st, const char* fmt = "%5.2f") {
        SVA_AddFloatField(in.flaeche, x, in.y, v, fmt, 4096, BLACK_CI, st);
    }
};

// The height above sea level (for the snow combination factors).
void abschnittHoehe(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.zeile(20, "Zur Festlegung der Kombinationsbeiwerte für", in.blau);
    in.y += 15;
    in.zeile(20, "Schneeeinwirkungen nach DIN 1055-100.", in.blau);
    in.y += 20;
    in.label(20, "Das Bauwerk wird erstellt", 200 - 20);  // the button stands before its text
    SVA_AddRadio(in.flaeche, 200, in.y, "über NN + 1000m", 4096, BLACK_CI, 1, &d.schnee, &aktiv);
    in.y += 18;
    SVA_AddRadio(in.flaeche, 200, in.y, "bis  NN + 1000m", 4096, BLACK_CI, 2, &d.schnee, &aktiv);
    in.y += 22;
}

// The combination rule of steel checks.
void abschnittStahlregel(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.zeile(20, "Bei Nachweisen nach DIN 18800 werden die");
    in.y += 15;
    in.zeile(20, "Schnittgrößen kombiniert nach den Regeln");
    in.y += 20;
    SVA_AddRadio(in.flaeche, 40, in.y, "gemäß DIN 18800", 4096, BLACK_CI, 1, &d.stahl, &aktiv);
    in.y += 15;
    in.label(60, "Prinzip: Haupt- und Nebenkombinationen", 312, in.blau);
    in.y += 20;
    SVA_AddRadio(in.flaeche, 40, in.y, "gemäß DIN 1055-100", 4096, BLACK_CI, 2, &d.stahl, &aktiv);
    in.y += 15;
    in.label(60, "Prinzip: führende und nichtführ. Einwirkungen", 312, in.blau);
    in.y += 22;
}

// The material safety factors of concrete and steel per design situation.
void abschnittBeton(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.zeile(20, "Für Tragfähigkeitsnachweise nach DIN 1045-1", in.blau);
    in.y += 20;
    SVA_AddCheckBox(in.flaeche, 40, in.y, "standard", 4096, BLACK_CI, &d.betonStandard, &aktiv);
    in.y += 20;
    in.zeile(20, "Bemessungssituation");
    in.zeile(200,
             "\xC0"  // 0xC0 gamma of the symbol font
             "c");
    in.zeile(254,
             "\xC0"  // 0xC0 gamma of the symbol font
             "s");
    in.y += 18;
    static const char* zeilen[4] = {"ständig u. vorübergehend", "Ermüdungsnachweis", "Erdbeben", "außergewöhnlich"};
    static const int paar[4] = {0, 2, 3, 1};  // pairs: persistent, accidental, fatigue, earthquake
    for (int z = 0; z < 4; ++z) {
        in.label(20, zeilen[z], 185);
        d.zahl(185, &d.w.Beton[2 * paar[z]], &d.betonAktiv);
        d.zahl(239, &d.w.Beton[2 * paar[z] + 1], &d.betonAktiv);
        in.y += 18;
    }
    in.y += 4;
}

// Timber: the service class and the material safety factors.
void holzMaterial(Einstelldialog& d) {
    Inhalt& in = d.in;
    static const SVA_StrLstEntry klassen[3] = {{BLACK_CI, "1"}, {BLACK_CI, "2"}, {BLACK_CI, "3"}};
    in.label(20, "Nutzungsklasse des Bauwerks:", 215);
    SVA_AddStrLst(in.flaeche, 215, in.y, klassen, 4096, 3, 3, &d.w.Nutzungsklasse, &aktiv);
    in.y += 22;
    in.label(20, "Materialsicherheitsbeiwerte:", 210 - 20);
    SVA_AddCheckBox(in.flaeche, 210, in.y, "standard", 4096, BLACK_CI, &d.w.HolzStandard, &aktiv);
    in.y += 18;
    in.zeile(20, "Bemessungssituation");
    in.zeile(190, "\xC0");  // 0xC0 gamma of the symbol font
    in.zeile(198, "M", BLACK_CI, 4098);
    in.y += 18;
    static const char* gm[3] = {"ständig u. vorübergehend", "Erdbeben", "außergewöhnlich"};
    for (int z = 0; z < 3; ++z) {
        in.label(20, gm[z], 185);
        d.zahl(185, &d.w.GammaM[z], &d.holzAktiv);
        in.y += 18;
    }
    in.y += 4;
}

// Timber: the modification factors per load duration and the deformation factor.
void holzModifikation(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.label(20, "Modifikationsbeiwerte:", 180 - 20);
    SVA_AddCheckBox(in.flaeche, 180, in.y, "standard", 4096, BLACK_CI, &d.w.KmodStandard, &aktiv);
    in.y += 18;
    in.zeile(20, "Lasteinwirkungsdauer");
    in.zeile(190, "k");
    in.zeile(197, "mod", BLACK_CI, 4098);
    in.y += 18;
    static const char* dauer[5] = {"ständig", "lang", "mittel", "kurz", "sehr kurz"};
    for (int z = 0; z < 5; ++z) {
        in.label(20, dauer[z], 185);
        d.zahl(185, &d.w.Kmod[z], &d.kmodAktiv);
        in.y += 18;
    }
    in.label(20, "Verform.-beiwert:", 150);
    in.zeile(150, "k");
    in.zeile(157, "def", BLACK_CI, 4098);
    d.zahl(185, &d.w.Kdef, &d.kmodAktiv);
    in.y += 24;
}

// Timber: the deflection limits of the serviceability checks.
void holzDurchbiegung(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.zeile(20, "Grenzwerte für Gebrauchstauglichkeitsnachweise:");
    in.y += 18;
    SVA_AddCheckBox(in.flaeche, 40, in.y, "nach Norm empfohlene Richtwerte verwenden", 4096, BLACK_CI,
                    &d.w.DurchbiegungStandard, &aktiv);
    in.y += 20;
    static const char* grenz[3] = {"w", "w", "w"};
    static const char* index[3] = {"Q,inst", "fin", "fin"};
    static const char* rest[3] = {"", "- w", "- w"};
    static const char* rest2[3] = {"", "G,inst", "0"};
    for (int z = 0; z < 3; ++z) {
        if (z == 0) {
            in.zeile(20, "für seltene Bemessungssituation:");
            in.y += 18;
        } else if (z == 2) {
            in.zeile(20, "für quasiständige Bemessungssituation:");
            in.y += 18;
        }
        in.zeile(30, grenz[z]);
        in.zeile(40, index[z], BLACK_CI, 4098);
        if (*rest[z]) {
            in.zeile(58, rest[z]);
            in.zeile(76, rest2[z], BLACK_CI, 4098);
        }
        in.zeile(110, "\xF3 l /");  // 0xF3 less or equal of the symbol font
        d.zahl(145, &d.w.Durchbiegung[2 * z], &d.durchAktiv, "%3.0f");
        in.zeile(200, "Kragarm: l  /");
        d.zahl(280, &d.w.Durchbiegung[2 * z + 1], &d.durchAktiv, "%3.0f");
        in.y += 18;
    }
    in.y += 4;
}

// The partial safety factors of permanent actions for the standard combination.
void abschnittTeilsicherheit(Einstelldialog& d) {
    Inhalt& in = d.in;
    in.zeile(20, "Für die Standardkombination nach DIN 1055-100", in.blau);
    in.y += 20;
    in.zeile(40, "\xC0");  // 0xC0 gamma of the symbol font
    in.zeile(48, "G,sup", BLACK_CI, 4098);
    in.zeile(80, "/ \xC0");  // 0xC0 gamma of the symbol font
    in.zeile(98, "G,inf", BLACK_CI, 4098);
    in.y += 18;
    SVA_AddRadio(in.flaeche, 150, in.y, "1.35 / 1.00", 4096, BLACK_CI, 1, &d.w.GammaWahl, &aktiv);
    in.y += 18;
    SVA_AddRadio(in.flaeche, 150, in.y, "1.10 / 0.90", 4096, BLACK_CI, 2, &d.w.GammaWahl, &aktiv);
    in.y += 18;
    SVA_AddRadio(in.flaeche, 150, in.y, "1.05 / 0.95", 4096, BLACK_CI, 3, &d.w.GammaWahl, &aktiv);
    in.y += 22;
}

// One pass of the scroll area's content: the section bars of the sections the checks use, and
// the fields of the open ones.
void inhaltAufbauen(Einstelldialog& d, int abschnitte) {
    Inhalt& in = d.in;
    SVA_Clear(in.flaeche);
    if (in.klick > 0) E().offen[in.klick - 1] = !E().offen[in.klick - 1];
    in.klick = 0;
    in.y = 9;
    NW_EinstellungenStandards(&d.w, d.betonStandard != 0);
    d.holzAktiv = !d.w.HolzStandard;
    d.kmodAktiv = !d.w.KmodStandard;
    d.betonAktiv = !d.betonStandard;
    d.durchAktiv = !d.w.DurchbiegungStandard;
    for (int a = 0; a < 5; ++a) {
        if (!((abschnitte >> kBits[a]) & 1)) continue;
        static const char* titel[5] = {
            "Höhe über NN:", "Überlagerungsregel im Stahlbau:", "Materialsicherheitsbeiwerte (DIN 1045-1):",
            "Holzbau DIN 1052:2008:", "Teilsicherheitsbeiwerte \xC0  :"};  // 0xC0 gamma of the symbol font
        const int balkenY = in.y;
        in.balken(a, titel[a]);
        if (a == 4)
            SVA_AddText(in.flaeche, 38 + SVA_TextWidthN(titel[4], 26) + 2, balkenY + 13, "G", 4098, WHITE_CI, 0);
        if (!E().offen[a]) continue;
        switch (a) {
        case 0:
            abschnittHoehe(d);
            break;
        case 1:
            abschnittStahlregel(d);
            break;
        case 2:
            abschnittBeton(d);
            break;
        case 3:
            holzMaterial(d);
            holzModifikation(d);
            holzDurchbiegung(d);
            break;
        case 4:
            abschnittTeilsicherheit(d);
            break;
        default:
            break;
        }
    }
}

// The confirmed settings become the current ones; the steel check types take the combination
// rule, and the page shown follows.
void einstellungenUebernehmen(Einstelldialog& d) {
    NW_EINSTELLUNGEN& w = d.w;
    w.Snow = d.schnee == 1 ? 1 : 0;
    w.StahlRegel = d.stahl == 1 ? 4 : 1;
    NW_Einstellungen() = w;
    for (NACHWEISTYP* t = NW_Typen().Kopf; t; t = t->next)
        if (t->Material == 2) t->StandardRegel = w.StahlRegel;
    NW_StandardFaktorenAktualisieren();
    if (NW_Editor().Extremierung)
        NW_SeiteExtremierung(NW_Editor().Extremierung);
    else if (NW_Editor().Nachweis)
        NW_ZeigeNachweistyp();
}

}  // namespace

TALP_MODULE_RESET(Nachweisverw, "nachweisverw/nweinst", resetEinst)

bool NW_EinstellungsAbschnittOffen(int abschnitt) { return abschnitt >= 0 && abschnitt < 5 && E().offen[abschnitt]; }

void NW_EinstellungenStandards(NW_EINSTELLUNGEN* w, bool beton) {
    if (!w) return;
    if (w->HolzStandard) {
        w->GammaM[0] = 1.3;
        w->GammaM[1] = 1.3;
        w->GammaM[2] = 1.0;
    }
    if (w->KmodStandard) {
        static const double kmod12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
        static const double kmod3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
        static const double kdef[3] = {0.6, 0.8, 2.0};
        const int k = std::clamp(w->Nutzungsklasse, 0, 2);
        std::copy(k == 2 ? kmod3 : kmod12, (k == 2 ? kmod3 : kmod12) + 5, w->Kmod);
        w->Kdef = kdef[k];
    }
    if (beton) {
        static const double b[8] = {1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15};
        std::copy(b, b + 8, w->Beton);
    }
    if (w->DurchbiegungStandard) {
        static const double d[6] = {300, 150, 200, 100, 200, 100};
        std::copy(d, d + 6, w->Durchbiegung);
    }
}

void NW_DialogAllgemeineEinstellungen() {
    const int abschnitte = NW_EinstellungsAbschnitte();
    if (abschnitte == 0) return;
    int r[4] = {NPIXEL_X / 2 - 180, NPIXEL_Y / 2 - 250, NPIXEL_X / 2 + 179, NPIXEL_Y / 2 + 249};
    Check_Prop_Sheet_Frames(r);
    const int links = r[0], oben = r[1], rechts = r[2], unten = r[3];
    Define_Prop_Sheet(links, oben, rechts, unten, 1, 1, "Allgemeine Nachweiseinstellungen", 11, 1);
    const int b = rechts - links, h = unten - oben;
    Add_Single_Button_to_PS(b - 35, h - 28, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Add_Single_Button_to_PS(15, h - 28, 1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Help_to_PS(b / 2 - 15, h - 28, "XNCHW_GLOBALS");
    Add_Escape_Area_to_PS(9, 41, b - 29, h - 40, 3);
    Set_Windows_Break_Button(2);
    Einstelldialog d;
    d.in.flaeche = SVA_Create(9, 41, b - 9, h - 40, 0, 1);
    d.in.blau = Nearest_Color_Index(0, 128, 255);
    d.w = NW_Einstellungen();
    if (d.w.Snow == -1) d.w.Snow = 0;
    d.schnee = d.w.Snow == 1 ? 1 : 2;
    d.stahl = d.w.StahlRegel == 4 ? 1 : 2;
    msStCu(links + 40, unten - 38);
    Activate_Prop_Sheet();
    int code = 0;
    for (;;) {
        inhaltAufbauen(d, abschnitte);
        SVA_Refresh(d.in.flaeche);
        code = Edit_Prop_Sheet();
        if (code == 2 || code == 1) break;
        if (code == 3) SVA_Event(d.in.flaeche);
    }
    SVA_Delete(d.in.flaeche);
    Undefine_Prop_Sheet();
    if (code == 1) einstellungenUebernehmen(d);
}
