// The sheet "Fundamentplatte": its pages of dimensions, bending design, punching and shear sections,
// the mat direction question, the input checks on confirmation, the plate sketch and the preview.
#include "foundation/blaetter/plattenblatt.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "base/einheiten.h"
#include "base/ingo.h"
#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "dialog/ipstools.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "foundation/blaetter/vorschau.h"
#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "material/lagermatten.h"
#include "material/psbutton.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

constexpr int kBreite = 632, kHoehe = 504;
constexpr int kAbbrechen = 1000, kBestaetigen = 1002, kVorschau = 2000;
constexpr int kFett = 0x10000 | 4096;

struct Zustand {
    int seite = 1;
    bool zentrumGesetzt = false;
    int cx = 0, cy = 0;
    bool zusatzZentrum = false;
    int zx = 0, zy = 0;
    bool mattenZentrum = false;
    int mx = 0, my = 0;
    // Only while the sheet is open.
    std::map<int, int> feld;  // control code -> handle
    int aktiv[5] = {0, 1, 1, 1, 1};
    int reiter[4] = {0, 0, 0, 0};  // the register members
    int beton = -1, stahlBiegung = -1, stahlSchub = -1;
    int optionenBiegung = -1, optionenDurchstanzen = -1, schubFlaeche = -1, schubTabelle = -1;
    struct Beschriftung {
        int code, x, y;
        const char* text;
    };
    std::vector<Beschriftung> beschriftungen;  // captions of the page-1 fields without the pictures
    LAGERMATTE matte;
    // States of the option-list items.
    int schwarz = 1, grau = -1;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

bool streifen() { return Talp().Param.Fundamenttyp == 1; }
int streifenart() { return PlattenWerte().Platte.Streifenart; }

int handle(int code) {
    const auto& f = Z().feld;
    auto it = f.find(code);
    return it == f.end() ? 0 : it->second;
}

void setze(int code, int state) {
    if (int h = handle(code)) Change_Activity_PS(h, state);
}

int aktivFarbe() { return Nearest_Color_Index(64, 128, 192); }
int grauFarbe() { return Nearest_Color_Index(170, 170, 170); }

// The page decoration is drawn straight onto the screen at every pass (positions relative to the
// sheet's top left corner), so that nothing of one page stays on another.
void ursprung(int* x, int* y) {
    int x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(x, y, &x2, &y2);
}

void text(const char* t, int x, int y, int font = 4096, int ci = BLACK_CI) {
    int ox = 0, oy = 0;
    ursprung(&ox, &oy);
    PXScreenText(ox + x, oy + y, t, font, ci);
}

// Headings are written twice, one pixel apart.
void schrift(const char* t, int x, int y) {
    text(t, x, y);
    text(t, x + 1, y);
}

void balken(int x1, int y1, int x2, int y2) {
    int ox = 0, oy = 0;
    ursprung(&ox, &oy);
    pxFgc(BUTTON_CI);
    pxRect(ox + x1, oy + y1, ox + x2, oy + y2);
}

void rahmen(int x1, int y1, int x2, int y2) {
    int ox = 0, oy = 0;
    ursprung(&ox, &oy);
    pxFgc(Nearest_Color_Index(128, 128, 128));
    pxFrame(ox + x1, oy + y1, ox + x2, oy + y2);
    pxFgc(WHITE_CI);
    pxFrame(ox + x1 + 1, oy + y1 + 1, ox + x2 + 1, oy + y2 + 1);
}

void flaeche(int x1, int y1, int x2, int y2, int ci) {
    int ox = 0, oy = 0;
    ursprung(&ox, &oy);
    pxFgc(ci);
    pxRect(ox + x1, oy + y1, ox + x2, oy + y2);
}

void bild(const char* datei, int sx, int sy, int x1, int y1, int x2, int y2) {
    int ox = 0, oy = 0;
    ursprung(&ox, &oy);
    pxDrawPartialTransparentDIB(datei, sx, sy, sx + (x2 - x1), sy + (y2 - y1), ox + x1, oy + y1, ox + x2, oy + y2, 210,
                                -1, 255, 255, 255);
}

bool koecherBild(const KOECHER& k) {
    return Talp().Param.Stuetzenanschluss == 1 && RundeDezimal(k.KoecherHoehe - 0.1, 3) > 0;
}

bool vorhanden(const char* datei) {
    std::error_code ec;
    return std::filesystem::exists(datei, ec);
}

// ---- material buttons ---------------------------------------------------------------------------

void betonAktiv(int slot, int state) {
    if (const PSBetonSlot* s = PSBetonButtonSlot(slot))
        for (int h : {s->hLeicht, s->hGuete, s->hMehr, s->hDichte})
            if (h) Change_Activity_PS(h, state);
}
void stahlAktiv(int slot, int state) {
    if (const PSStahlSlot* s = PSStahlButtonSlot(slot))
        for (int h : {s->hGuete, s->hMehr})
            if (h) Change_Activity_PS(h, state);
}

// ---- option lists -----------------------------------------------------------------------------

// Width of the option lists of the bending and punching pages.
constexpr int kOptionenBreite = 525 - 348;

// The font of an option text at x: the small one of the same weight where the sheet font would
// carry the text past the edge of the option list.  The list draws bold as its face drawn twice,
// one pixel apart.
int passend(const char* text, int x, int font) {
    const int fett = font & 0x10000;
    if (x + Env_TextWidthFont(text, font & ~0x10000) + (fett ? 1 : 0) <= kOptionenBreite) return font;
    return fett | 4098;
}

void optionenBiegung() {
    Zustand& z = Z();
    PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
    const int f = z.optionenBiegung;
    if (f < 0) return;
    SVA_Clear(f);
    int y = 16;
    auto kopf = [&](const char* text, bool neu) {
        if (neu && y > 16) y += 3;
        SVA_AddText(f, 10, y, text, passend(text, 10, kFett), BLACK_CI, 0);
        y += 18;
    };
    auto check = [&](int x, const char* text, int* wert, int font = 4096) {
        SVA_AddCheckBox(f, x, y, text, font, BLACK_CI, wert, &z.schwarz);
        y += 18;
    };
    const PARAM& p = Talp().Param;
    if (p.Stuetzenanschluss != 1) {
        kopf("Unbewehrte Ausführung", true);
        check(30, "prüfen, ob möglich", &a.UnbewehrtPruefen);
        if (a.UnbewehrtPruefen) {
            // Both lines of the option take the font in which the longer one fits.
            const int font = passend("Teilflächenbelastung", 50, 4096);
            check(50, "inkl. Nachweis der ", &a.Teilflaechenbelastung, font);
            SVA_AddText(f, 50, y, "Teilflächenbelastung", font, BLACK_CI, 0);
            y += 18;
        }
    }
    if (p.NormBeton == 1) {
        kopf("Mindestbewehrung zur", true);
        kopf("Sicherstellung eines", false);
        kopf("duktilen Bauteilverhaltens", false);
        check(30, "berücksichtigen", &a.Mindestbewehrung);
    }
    if (!streifen()) {
        kopf("Verteilung der Bewehrung", true);
        SVA_AddRadio(f, 30, y, "gleichmäßig", 4096, BLACK_CI, 1, &a.Verteilung, &z.schwarz);
        y += 18;
        SVA_AddRadio(f, 30, y, "nach Heft 240", 4096, BLACK_CI, 2, &a.Verteilung, &z.schwarz);
        y += 18;
    }
    kopf("zugehörigen Sohldruck", true);
    check(30, "ausgeben", &a.SohldruckAusgeben);
    if (streifen() && streifenart() == 1) {
        kopf("Plattenüberstand", true);
        kopf("am Wandende", false);
        check(30, "bemessen", &a.WandendeBemessen);
    } else if (streifen() && streifenart() == 2) {
        kopf("Wandöffnungsbereich", true);
        check(30, "bemessen", &a.WandendeBemessen);
    }
    kopf("Abhebende Plattenbereiche", true);
    check(30, "bemessen", &a.AbhebendeBereiche);
    SVA_Refresh(f);
}

double dm() {
    const PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
    return a.PlatteH - (a.RandXUnten + a.RandYUnten) / 2.0;
}

void optionenDurchstanzen() {
    Zustand& z = Z();
    PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
    const int f = z.optionenDurchstanzen;
    if (f < 0) return;
    SVA_Clear(f);
    const int aktiv = aktivFarbe();
    int y = 16;
    auto kopf = [&](const char* text) {
        if (y > 16) y += 3;
        SVA_AddText(f, 10, y, text, kFett, BLACK_CI, 0);
        y += 18;
    };
    auto radio = [&](const char* text, int wert, int* variable) {
        SVA_AddRadio(f, 30, y, text, 4096, BLACK_CI, wert, variable, &z.schwarz);
        y += 18;
    };
    char text[120];
    if (streifen()) {
        kopf("Länge der Lasteinleitungsfläche");
        std::snprintf(text, sizeof text, "a =             * bw = %.1f cm", a.StuetzeBy * a.Lasteinleitungslaenge);
        SVA_AddText(f, 10, y, text, 4096, BLACK_CI, 0);
        SVA_AddFloatField(f, 47, y, &a.Lasteinleitungslaenge, "%3.1f", 4096, aktiv, &z.schwarz);
        y += 18;
    }
    const int norm = Talp().Param.NormBeton;
    if (norm == 0) {
        kopf("Zulässige Schubspannung nach");
        radio("DIN 1045", 1, &a.SchubspannungNach);
        radio("Heft 326", 2, &a.SchubspannungNach);
        radio("Heft 399", 3, &a.SchubspannungNach);
        kopf("Erhöhungsfaktor für nicht");
        SVA_AddText(f, 10, y, "rotationssymmetrischer Belastung", kFett, BLACK_CI, 0);
        y += 18;
        SVA_AddFloatField(f, 30, y, &a.Erhoehungsfaktor, "%3.1f", 4096, aktiv, &z.schwarz);
        y += 18;
    } else {
        kopf("DAfStb Heft 525, Teil 1");
        SVA_AddCheckBox(f, 30, y, "Hinweise zu Durchstanzen berücksichtigen", 4096, BLACK_CI, &a.Heft525Hinweise,
                        &z.schwarz);
        y += 18;
        if (a.Heft525Hinweise) {
            kopf("Rundschnittbedingung bei gedr. Fundament");
            const char* le = zavsymbol::kKleinerGleich;
            std::snprintf(text, sizeof text, "a,crit %s 0.5*a,R und a,crit %s dm", le, le);
            radio(text, 1, &a.AcritRegel);
            std::snprintf(text, sizeof text, "a,crit %s dm", le);
            radio(text, 2, &a.AcritRegel);
        }
        kopf("Beiwert zur Berücksichtigung nicht ");
        SVA_AddText(f, 10, y, "rotationssym. Querkraftverteilung", kFett, BLACK_CI, 0);
        y += 18;
        radio("keine nichtrotationssym. Beanspruchung", 1, &a.BetaArt);
        radio("für unverschiebliche Systeme", 2, &a.BetaArt);
        radio("für verschiebliche Systeme", 3, &a.BetaArt);
        SVA_AddRadio(f, 30, y, "frei definiert", 4096, BLACK_CI, 4, &a.BetaArt, &z.schwarz);
        const bool frei = a.BetaArt == 4;
        std::snprintf(text, sizeof text, "%s =", zavsymbol::kBeta);
        SVA_AddText(f, 110, y, text, 4096, frei ? BLACK_CI : grauFarbe(), 0);
        SVA_AddFloatField(f, 140, y, &a.Beta, "%4.2f", 4096, frei ? aktiv : grauFarbe(), frei ? &z.schwarz : &z.grau);
        y += 18;
    }
    kopf("Erhöhung der Längsbewehrung");
    radio("zur Vermeidung von Durchstanzbewehrung", 1, &a.LaengsbewehrungZweck);
    radio("zur Steigerung der Tragfähigkeit", 2, &a.LaengsbewehrungZweck);
    SVA_AddText(f, 30, y, "mit Durchstanzbewehrung", 4096, BLACK_CI, 0);
    y += 18;
    if (a.DurchstanzBewehrungsart == 1 && norm == 1) {
        kopf("Abstand der ersten Bewehrungsreihe");
        radio("0.5*dm (0.3*dm wenn gedrungen) ", 1, &a.ErsteReiheArt);
        radio("vorgeben", 2, &a.ErsteReiheArt);
        if (a.ErsteReiheArt == 2) {
            std::snprintf(text, sizeof text, "lw1 =             * dm = %.1f cm", dm() * a.ErsteReihe);
            SVA_AddText(f, 30, y, text, 4096, BLACK_CI, 0);
            SVA_AddFloatField(f, 69, y, &a.ErsteReihe, "%4.2f", 4096, aktiv, &z.schwarz);
            y += 18;
        }
        kopf("Abstand der Bewehrungsreihen untereinander");
        std::snprintf(text, sizeof text, "sw =             * dm = %.1f cm", dm() * a.Reihenabstand);
        SVA_AddText(f, 10, y, text, 4096, BLACK_CI, 0);
        SVA_AddFloatField(f, 47, y, &a.Reihenabstand, "%4.2f", 4096, aktiv, &z.schwarz);
        y += 18;
    }
    if (a.DurchstanzBewehrungsart == 2) {
        kopf("Winkel gegen die Plattenebene [Grad]");
        std::snprintf(text, sizeof text, "%s =", zavsymbol::kAlpha);
        SVA_AddText(f, 10, y, text, 4096, BLACK_CI, 0);
        SVA_AddFloatField(f, 40, y, &a.Aufbiegewinkel, "%4.1f", 4096, aktiv, &z.schwarz);
        y += 18;
        if (norm == 1) {
            kopf("Bewehrungsbereich [cm]");
            std::snprintf(text, sizeof text, "lw =           * dm = %.1f cm", dm() * a.Bewehrungsbereich);
            SVA_AddText(f, 10, y, text, 4096, BLACK_CI, 0);
            SVA_AddFloatField(f, 45, y, &a.Bewehrungsbereich, "%4.2f", 4096, aktiv, &z.schwarz);
            y += 18;
        }
    }
    SVA_Refresh(f);
}

// ---- pages --------------------------------------------------------------------------------------

// Codes of the controls of each page (the material buttons and areas are handled apart).
const std::vector<int>& seitenFelder(int seite) {
    static const std::vector<int> f[5] = {{},
                                          {101, 102, 103, 104, 105, 106, 107, 131, 132, 141},
                                          {201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 215, 216},
                                          {301, 302, 303, 304},
                                          {401}};
    return f[seite];
}

void alleAus() {
    Zustand& z = Z();
    for (int s = 1; s <= 4; ++s)
        for (int c : seitenFelder(s)) setze(c, 0);
    betonAktiv(z.beton, 0);
    stahlAktiv(z.stahlBiegung, 0);
    stahlAktiv(z.stahlSchub, 0);
    for (int a : {z.optionenBiegung, z.optionenDurchstanzen, z.schubFlaeche})
        if (a >= 0) SVA_SetActive(a, 0);
}

// The sheet is 50 pixels taller than its pages need with drop-down lists: the grade lists of the
// material buttons are list boxes of six rows, which need the room below them.
constexpr int kTiefer = 50;

// The bending page's frame of the basic reinforcement (181 to 338) holds its heading
// "Grundbewehrung (unten)", drawn bold as two copies one pixel apart from 4 pixels into the
// frame, with 4 pixels to spare on the right.  With a wider font the frame grows on the right by
// what the heading needs, the frame of the edge distances above it with it, and the page's right
// column moves by as much (the sheet grows by at least that, so the right column keeps its width).
int grundMehr() {
    static const int mehr =
        std::max(0, 4 + Env_TextWidthFont("Grundbewehrung (unten)", 4096) + 1 + 4 - (338 - 181 + 1));
    return mehr;
}

// The punching page's options area is 288 pixels wide where its longest heading and option fit;
// with a wider font the sheet grows on the right by what they need (headings start 10 pixels into
// the area, option texts 30, the slider takes 14 on the right), and everything right of the pages
// moves with it.
int mehrBreite() {
    static const int mehr = [] {
        int breit = 0;
        for (const char* t :
             {"Rundschnittbedingung bei gedr. Fundament", "Abstand der Bewehrungsreihen untereinander",
              "Winkel gegen die Plattenebene [Grad]", "Beiwert zur Berücksichtigung nicht ",
              "rotationssym. Querkraftverteilung", "Abstand der ersten Bewehrungsreihe", "Erhöhung der Längsbewehrung",
              "Länge der Lasteinleitungsfläche", "rotationssymmetrischer Belastung"})
            breit = std::max(breit, 10 + PS_Inquire_Text_Width(t, kFett));
        for (const char* t : {"Hinweise zu Durchstanzen berücksichtigen", "keine nichtrotationssym. Beanspruchung",
                              "zur Vermeidung von Durchstanzbewehrung", "zur Steigerung der Tragfähigkeit",
                              "0.5*dm (0.3*dm wenn gedrungen) "})
            breit = std::max(breit, 30 + PS_Inquire_Text_Width(t, 4096));
        return std::max({0, breit + 4 + 14 - 288, grundMehr()});
    }();
    return mehr;
}
int kVorschauXn() { return 590 + mehrBreite(); }  // the visual-check button

void dekoration(int seite) {
    Zustand& z = Z();
    const int u = kTiefer;
    switch (seite) {
    case 2: {
        const int g = grundMehr();
        rahmen(16, 72, 338 + g, 332);
        rahmen(16, 339, 175, 437 + u);
        rahmen(181, 339, 338 + g, 437 + u);
        rahmen(345 + g, 72, 526 + mehrBreite(), 156);
        rahmen(346 + g, 163, 526 + mehrBreite(), 437 + u);
        bild("Untergrund.bmp", 0, 0, 17, 73, 337, 331);
        // The picture of the section without its own captions of the edge distances (its columns
        // from 266 on), which the fields of the y direction would cover or the frame cut: the
        // captions stand below those fields instead, in the picture's blue.
        bild("RandabstandRechteck.bmp", 0, 0, 17, 73, 17 + 265, 331);
        balken(17, 73, 338 + g, 91);
        balken(346 + g, 73, 525 + mehrBreite(), 91);
        balken(347 + g, 164, 525 + mehrBreite(), 182);
        balken(16, 340, 174, 358);
        balken(181, 340, 337 + g, 358);
        schrift("Randabstände der Bewehrung", 20, 86);
        schrift("Bemessungsschnitte", 349 + g, 86);
        schrift("Bemessungsparameter", 350 + g, 177);
        schrift("Stahlgüte", 20, 353);
        schrift("Grundbewehrung (unten)", 185, 353);
        schrift("a      =", 185, 377);
        schrift("a      =", 185, 399);
        text("s0,x", 194, 380, 4098);
        text("s0,y", 194, 402, 4098);
        schrift("cm²/m", 288, 377);
        schrift("cm²/m", 288, 399);
        // Ends before the mat button (306, 410) where the sheet font is wider.
        schrift("Matte wählen", std::min(222, 306 - 4 - Env_TextWidthFont("Matte wählen", 4096)), 425);
        if (vorhanden("RandabstandRechteck.bmp")) {
            const int blau = Nearest_Color_Index(0, 0, 160);
            const int c = Env_TextWidthFont("c", 4096);
            for (const auto& [index, y] : {std::pair{"oben", 168}, std::pair{"unten", 257}}) {
                text("c", 285, y, 4096, blau);
                text(index, 285 + c + 1, y + 3, 4098, blau);
            }
        } else {
            text("x oben [cm]", 23, 111, 4098);
            // The right labels end inside the frame (right edge 338) where the font is wider.
            text("y oben [cm]", std::min(277, 338 - 4 - Env_TextWidthFont("y oben [cm]", 4098)), 135, 4098);
            text("x unten [cm]", 23, 191, 4098);
            text("y unten [cm]", std::min(277, 338 - 4 - Env_TextWidthFont("y unten [cm]", 4098)), 224, 4098);
        }
        break;
    }
    case 3:
        // The steel grade's list box of six rows needs 60 pixels more than the frame of 177 gives:
        // the frame grows by as much, and the reinforcement variant below it (its frame, its
        // picture box and its choices) moves down by the same 60.
        rahmen(40, 79, 206, 177 + 60);
        rahmen(214, 79, 507 + mehrBreite(), 425 + u);
        rahmen(40, 190 + 60, 206, 426 + u);
        balken(40, 80, 205, 98);
        balken(215, 80, 505 + mehrBreite(), 97);
        balken(40, 190 + 60, 206, 207 + 60);
        schrift("Stahlgüte", 44, 93);
        schrift("Bemessungsparameter", 219, 93);
        schrift("Bewehrungsvariante", 44, 204 + 60);
        text("(falls erforderlich)", 87, 219 + 60, 4098);
        break;
    case 4:
        if (z.schubFlaeche >= 0) SVA_SetActive(z.schubFlaeche, 1);
        setze(401, 1);
        break;
    default:
        break;
    }
}

void seite1Bilder(int x, int y, bool mitMassen, bool kreis, const KOECHER& k) {
    const PARAM& p = Talp().Param;
    // The pictures from their rows 20 to 384: so their dimension labels meet the fields.
    auto zeichne = [&](const char* datei) {
        int fx = 0, fy = 0, fx2 = 0, fy2 = 0;
        Inquire_Prop_Sheet_Frame(&fx, &fy, &fx2, &fy2);
        pxDrawPartialTransparentDIB(datei, 0, 20, 511, 384, fx + x, fy + y, fx + x + 511, fy + y + 364, 210, -1, 255,
                                    255, 255);
    };
    if (streifen()) {
        x += 30;
        zeichne(PlatteStreifenBild(streifenart()));
        if (mitMassen) zeichne(PlatteStreifenMasse(streifenart()));
        return;
    }
    if (PlatteIstKreis(PlattenWerte().Platte, false)) {
        zeichne("PlatteKreis.bmp");
        if (mitMassen) zeichne("PlatteKreisAbmessungen.bmp");
    } else {
        zeichne("PlatteRechteck.bmp");
        if (mitMassen) {
            zeichne("PlatteRechteckAbmessungen.bmp");
            zeichne("PositionStuetze.bmp");
        }
    }
    if (p.Stuetzenanschluss == 2) {
        zeichne("StuetzeStahl.bmp");
    } else if (kreis) {
        zeichne("StuetzeKreis.bmp");
        if (mitMassen) zeichne("StuetzeKreisAbmessungen.bmp");
    } else {
        zeichne(koecherBild(k) ? "StuetzeKoecher.bmp" : "StuetzeRechteck.bmp");
        if (mitMassen) zeichne("StuetzeRechteckAbmessungen.bmp");
    }
}

void zeichneSeite1() {
    Zustand& z = Z();
    const PLATTEN_WERTE& w = PlattenWerte();
    const PARAM& p = Talp().Param;
    const TALP_DATEN& d = Talp();
    rahmen(13, 72, 527 + mehrBreite(), 439 + kTiefer);
    bild("Untergrund.bmp", 0, 0, 14, 73, 526 + mehrBreite(), 438 + kTiefer);
    seite1Bilder(14, 73, true, w.Anzeige.Querschnitt == 2, w.Koecher);
    const int s = d.Platte.InnereTragfaehigkeit || d.Boden.Standsicherheit ? 1 : -1;
    const bool edit = w.StuetzeEditierbar;
    if (streifen()) {
        if (streifenart() == 1) setze(103, s);
        if (streifenart() == 2 && edit) setze(101, s);
        setze(141, s);
        setze(104, s);
        if (edit) setze(102, s);
    } else {
        if (edit && w.Anzeige.Querschnitt == 1) setze(102, s);
        if (p.Stuetzenanschluss == 0 && s == 1) {
            setze(131, 1);
            setze(132, 1);
            text("Stützen-", 454, 200);
            text("querschnitt", 445, 216);
        }
        setze(141, s);
        setze(103, s);
        // A circular plate has its diameter in the x field alone.
        if (w.Anzeige.Plattenform != 2) setze(104, s);
        setze(107, s);
        if (edit) setze(101, s);
    }
    setze(106, s);
    setze(105, s);
    // The fields beside the picture's dimension lines are in centimetres.
    text("Maße in cm", 20, 92);
    // Without the pictures of the sheet the fields are named beside them.
    const bool bilder = streifen()                   ? vorhanden(PlatteStreifenBild(streifenart()))
                        : w.Anzeige.Plattenform == 2 ? vorhanden("PlatteKreis.bmp")
                                                     : vorhanden("PlatteRechteck.bmp");
    if (!bilder)
        for (const auto& b : z.beschriftungen)
            if (int h = handle(b.code); h && ActivState_of_Button_PS(h) != 0) text(b.text, b.x, b.y, 4098);
    int fx = 0, fy = 0, fx2 = 0, fy2 = 0;
    Inquire_Prop_Sheet_Frame(&fx, &fy, &fx2, &fy2);
    pxFgc(MENUE_CI);
    pxRect(fx + 389, fy + 81, fx + 517, fy + 176);
    balken(388, 80, 518, 98);
    text("Betongüte", 392, 93);
    rahmen(388, 79, 519, 177);
    betonAktiv(z.beton, 1);
    PSBetonButtonRefresh(z.beton, 398, 104);
}

void zeichneSeite3() {
    Zustand& z = Z();
    const PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
    int fx = 0, fy = 0, fx2 = 0, fy2 = 0;
    Inquire_Prop_Sheet_Frame(&fx, &fy, &fx2, &fy2);
    pxFgc(MENUE_CI);
    pxRect(fx + 47, fy + 280, fx + 198, fy + 360);
    const char* b = a.DurchstanzBewehrungsart == 2   ? "SchubewSchraeg.bmp"
                    : a.DurchstanzBewehrungsart == 3 ? "SchubewDuebel.bmp"
                                                     : "SchubewBuegel.bmp";
    bild(b, 0, 0, 47, 280, 198, 360);
    setze(301, 1);
    setze(302, 1);
    setze(303, 0);
    stahlAktiv(z.stahlSchub, 1);
    PSStahlButtonRefresh(z.stahlSchub, 50, 120);
    DurchstanzGrenzenAnwenden();
    if (z.optionenDurchstanzen >= 0) SVA_SetActive(z.optionenDurchstanzen, 1);
    optionenDurchstanzen();
    setze(304, 1);
}

void zeichneSeite4() {
    Zustand& z = Z();
    int fx = 0, fy = 0, fx2 = 0, fy2 = 0;
    Inquire_Prop_Sheet_Frame(&fx, &fy, &fx2, &fy2);
    pxFgc(MENUE_CI);
    pxRect(fx + 47, fy + 220, fx + 198, fy + 300);
    const int f = z.schubFlaeche;
    if (f < 0) return;
    SVA_Clear(f);
    SVA_AddPicture(f, "schubschnitte.bmp", 30, 15, 560, 195, WHITE_CI);
    SVA_AddLine(f, 30, 201, 370, 201, BLACK_CI);
    SVA_AddText(f, 75, 194, "Schnittrichtung", kFett, BLACK_CI, 0);
    SVA_AddText(f, 251, 194, "Lage", kFett, BLACK_CI, 0);
    Tab_Fill(z.schubTabelle);
    SVA_Refresh(f);
    SVA_SetActive(f, 1);
    setze(401, 1);
}

}  // namespace

void DrawPlattePage() {
    Zustand& z = Z();
    flaeche(10, 69, 530 + mehrBreite(), 443 + kTiefer, GetGSUColor(-1));
    alleAus();
    dekoration(z.seite);
    switch (z.seite) {
    case 1:
        zeichneSeite1();
        break;
    case 2:
        for (int c = 201; c <= 210; ++c) setze(c, 1);
        setze(211, PlattenWerte().Anzeige.ZusatzEin ? 1 : -1);
        setze(215, 1);
        setze(216, 1);
        stahlAktiv(z.stahlBiegung, 1);
        PSStahlButtonRefresh(z.stahlBiegung, 25, 380);
        if (z.optionenBiegung >= 0) SVA_SetActive(z.optionenBiegung, 1);
        optionenBiegung();
        break;
    case 3:
        zeichneSeite3();
        break;
    case 4:
        zeichneSeite4();
        break;
    default:
        break;
    }
}

int DrawSchubschnittRow(int, int area, int x, int y, void* record) {
    Zustand& z = Z();
    auto* r = static_cast<SCHUBSCHNITT_ZEILE*>(record);
    SVA_AddRadio(area, x + 45, y + 10, "x-Schnitt", 4096, BLACK_CI, 1, &r->Art, &z.schwarz);
    SVA_AddRadio(area, x + 135, y + 10, "y-Schnitt", 4096, BLACK_CI, 2, &r->Art, &z.schwarz);
    SVA_AddText(area, x + 225, y + 10, r->Art == 2 ? "bei x =" : "bei y =", 4096, BLACK_CI, 0);
    SVA_AddFloatField(area, x + 280, y + 10, &r->Lage, "%5.1f", 4096, aktivFarbe(), &z.schwarz);
    SVA_AddText(area, x + 330, y + 10, "cm", 4096, BLACK_CI, 0);
    return 1;
}

int AskMattenRichtung() {
    Zustand& z = Z();
    if (!z.mattenZentrum) {
        z.mx = NPIXEL_X / 2;
        z.my = NPIXEL_Y / 2;
        z.mattenZentrum = true;
    }
    // 243 pixels wide where the question fits with 21 pixels on either side; with a wider font the
    // sheet grows on the right by what the question needs, the OK button with it.
    const char* frage = "Längsrichtung der Matte entspricht";
    const int mehr = std::max(0, 21 + PS_Inquire_Text_Width(frage, 4096) + 21 - 243);
    int x1 = z.mx - 122, y1 = z.my - 45, x2 = x1 + 243 + mehr, y2 = y1 + 89;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "NO TITLE", 6, 1);
    int wahl = 1;
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    Draw_Funny_Text_to_PS(frage, 21, 25);
    // The choices stand below the question where the sheet font is higher than 9 pixels.
    const int tiefer = std::max(0, 27 + PS_Inquire_Font_Metric(4096).height - 36);
    const int b1 = Add_Alternativ_Button_to_PS(28, 36 + tiefer, 1, 2, 1, 1, 0, RADIO_BUTTON_LAYOUT, &wahl);
    const int b2 = Add_Alternativ_Button_to_PS(28, 56 + tiefer, 1, 3, 1, 2, 0, RADIO_BUTTON_LAYOUT, &wahl);
    Set_Alternativ_Button_Text_PS(b1, "x-Achse");
    Set_Alternativ_Button_Text_PS(b2, "y-Achse");
    const int ok = Add_Single_Button_to_PS(201 + mehr, 56, 1, 4, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    Activate_Prop_Sheet();
    while (Edit_Prop_Sheet() != 4) {
    }
    z.mx += dx;
    z.my += dy;
    Undefine_Prop_Sheet();
    return wahl;
}

namespace {

void schubZeile(int mode, int area, int x, int y, void* record) { DrawSchubschnittRow(mode, area, x, y, record); }

std::vector<SCHUBSCHNITT_ZEILE*> schubZeilenDerTabelle() {
    std::vector<SCHUBSCHNITT_ZEILE*> v;
    const int t = Z().schubTabelle;
    if (t < 0) return v;
    for (auto* r = static_cast<SCHUBSCHNITT_ZEILE*>(Tab_FirstRow(t)); r;
         r = static_cast<SCHUBSCHNITT_ZEILE*>(Tab_NextRow(t)))
        v.push_back(r);
    return v;
}

std::vector<SCHUBSCHNITT_ZEILE> schubZeilen() {
    std::vector<SCHUBSCHNITT_ZEILE> v;
    for (const SCHUBSCHNITT_ZEILE* r : schubZeilenDerTabelle()) v.push_back(*r);
    return v;
}

// A position typed into a row of the shear table that lies beside the plate is refused there, as
// the plate's size is: its message names the row, the position and the range, and the row gets
// its position back.  (A row whose direction was turned is measured on confirmation.)
void schubLageAbgelehnt(const std::vector<SCHUBSCHNITT_ZEILE>& vor) {
    const std::vector<SCHUBSCHNITT_ZEILE*> jetzt = schubZeilenDerTabelle();
    if (jetzt.size() != vor.size()) return;  // a row inserted or deleted: nothing typed
    for (std::size_t i = 0; i < jetzt.size(); ++i) {
        SCHUBSCHNITT_ZEILE& r = *jetzt[i];
        if (r.Lage == vor[i].Lage) continue;
        const std::string t =
            PlattenSchnittLageFehler("Schubschnitt " + std::to_string(i + 1), r.Art == 2 ? 2 : 1, r.Lage);
        if (t.empty()) continue;
        r.Lage = vor[i].Lage;
        MsgFehlerM(0, "%s", t.c_str());
    }
}

void matteWaehlen() {
    Zustand& z = Z();
    if (!PSLagermattenAuswahl(&z.matte)) return;
    const double a = z.matte.as_l, b = z.matte.as_q;
    PLATTEN_ANZEIGE& d = PlattenWerte().Anzeige;
    if (streifen()) {
        d.GrundbewehrungX = inCm2(b);
        d.GrundbewehrungY = inCm2(a);
    } else if (RundeDezimal(std::fabs(a - b), 6) == 0.0 || AskMattenRichtung() == 1) {
        d.GrundbewehrungX = inCm2(a);
        d.GrundbewehrungY = inCm2(b);
    } else {
        d.GrundbewehrungX = inCm2(b);
        d.GrundbewehrungY = inCm2(a);
    }
}

void farbe(int feld, int ci) {
    if (int h = handle(feld)) Set_Float_Button_Color(h, ci);
}
void editieren(int feld) {
    if (int h = handle(feld)) {
        Quick_Mark_Next_WinTextBuffer();
        Quick_Edit_Prop_Sheet(h);
    }
}

// A value typed into a field that lies outside the field's range is refused there: its message
// names the field and the range, the field gets its value back and is edited again.
bool feldAbgelehnt(int code, const PLATTEN_ANZEIGE& vorher) {
    const std::vector<PLATTEN_FEHLER> f = PlattenFeldFehler(code);
    if (f.empty()) return false;
    PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
    static constexpr std::pair<int, double PLATTEN_ANZEIGE::*> kWerte[] = {
        {101, &PLATTEN_ANZEIGE::StuetzeBx},       {102, &PLATTEN_ANZEIGE::StuetzeBy},
        {103, &PLATTEN_ANZEIGE::StuetzeX},        {104, &PLATTEN_ANZEIGE::PlatteBy},
        {105, &PLATTEN_ANZEIGE::PlatteH},         {107, &PLATTEN_ANZEIGE::PlatteBx},
        {201, &PLATTEN_ANZEIGE::RandYOben},       {202, &PLATTEN_ANZEIGE::RandXOben},
        {203, &PLATTEN_ANZEIGE::RandYUnten},      {204, &PLATTEN_ANZEIGE::RandXUnten},
        {205, &PLATTEN_ANZEIGE::GrundbewehrungX}, {206, &PLATTEN_ANZEIGE::GrundbewehrungY},
    };
    for (const auto& [feld, wert] : kWerte)
        if (feld == code) a.*wert = vorher.*wert;
    MsgFehlerM(0, "%s", f.front().Text.c_str());
    editieren(code);
    return true;
}

// A value field with its hover text and its name as its label in the picture reads (for the
// messages about what is typed into it); the caption is drawn where the picture is missing.
int feld(int code, int x, int y, double* wert, const char* format, const char* hinweis, const char* name,
         const char* beschriftung = nullptr) {
    const int h = Add_Float_to_PS(x, y, wert, format, code, 0);
    Set_Comment_to_Button_PS(h, hinweis);
    Set_Field_Name_PS(h, name);
    Z().feld[code] = h;
    if (beschriftung) Z().beschriftungen.push_back({code, x, y - 3, beschriftung});
    return h;
}

void seite1Felder() {
    Zustand& z = Z();
    PLATTEN_WERTE& w = PlattenWerte();
    PLATTEN_ANZEIGE& a = w.Anzeige;
    if (streifen()) {
        feld(101, 390, 330, &a.StuetzeBx, "%5.1f", "Länge der Wandlücke", "l_L", "Wandlücke [cm]");
        if (streifenart() == 1)
            feld(102, 130, 125, &a.StuetzeBy, "%5.1f", "Dicke der Wand", "d", "Wanddicke [cm]");
        else
            feld(102, 85, 140, &a.StuetzeBy, "%5.1f", "Dicke der Wand", "d", "Wanddicke [cm]");
        feld(103, 52, 189, &a.StuetzeX, "%6.1f", "Randabstand des Wandendes", "a_R", "Wandende [cm]");
        feld(106, 22, 245, &a.StuetzeY, "%7.2f", "Position der Wand auf der Platte", "y_W", "Lage der Wand [cm]");
        feld(107, 282, 389, &a.PlatteBx, "%6.1f", "Abmessungen der Platte in x-Richtung", "a", "Platte x [cm]");
        feld(104, 50, 370, &a.PlatteBy, "%6.1f", "Abmessungen der Platte in y-Richtung", "b", "Platte y [cm]");
        feld(105, 225, 385, &a.PlatteH, "%5.1f", "Höhe der Fundamentplatte", "h", "Höhe [cm]");
    } else {
        if (w.StuetzeEditierbar) {
            feld(101, 101, 109, &a.StuetzeBx, "%5.1f", "Abmessungen der Stütze in x-Richtung", "b_x", "Stütze x [cm]");
            feld(102, 275, 110, &a.StuetzeBy, "%5.1f", "Abmessungen der Stütze in y-Richtung", "b_y", "Stütze y [cm]");
        }
        // The positions with two decimals: centred on a plate of 280.5 cm the column stands at
        // 140.25 cm, which one decimal would show as 140.2.  The fields are a digit wider than the
        // others; they grow to the left, so that they end before the picture's labels x_St and
        // y_St as before (the y field stays inside the page's frame).
        const int ziffer = PS_Inquire_Text_Width("0", 4096);
        feld(103, 52 - ziffer, 189, &a.StuetzeX, "%7.2f", "Position der Stütze in x-Richtung", "x_St", "Lage x [cm]");
        feld(106, std::max(16, 22 - ziffer), 337, &a.StuetzeY, "%7.2f", "Position der Stütze in y-Richtung", "y_St",
             "Lage y [cm]");
        if (a.Plattenform == 2)
            feld(107, 282, 389, &a.PlatteBx, "%6.1f", "Durchmesser der Platte", "Durchmesser", "Durchmesser [cm]");
        else
            feld(107, 282, 389, &a.PlatteBx, "%6.1f", "Abmessungen der Platte in x-Richtung", "a", "Platte x [cm]");
        feld(104, 343, 223, &a.PlatteBy, "%6.1f", "Abmessungen der Platte in y-Richtung", "b", "Platte y [cm]");
        feld(105, 377, 312, &a.PlatteH, "%5.1f", "Höhe der Fundamentplatte", "h", "Höhe [cm]");
    }
    const int zentrieren = Add_Single_Button_to_PS(
        364, 407, 130, 20, 0, 141, streifen() ? "Wand zentrieren" : "Stütze zentrieren", BLACK_CI, BUTTON_CI);
    z.feld[141] = zentrieren;
    z.feld[131] = Add_Alternativ_Button_to_PS(438, 226, 0, 131, 1, 1, 0, RADIO_BUTTON_LAYOUT, &a.Querschnitt);
    z.feld[132] = Add_Alternativ_Button_to_PS(481, 226, 0, 132, 1, 2, 0, RADIO_BUTTON_LAYOUT, &a.Querschnitt);
    Set_Alternativ_Button_Text_PS(z.feld[131], "█");  // a filled square and a circle as the pictures
    Set_Alternativ_Button_Text_PS(z.feld[132], "o");
    const STB_MATERIAL& m = w.Platte.Material;
    const PARAM& p = Talp().Param;
    z.beton = PSBetonButtonAdd(398, 0, 104, 0, p.NormBeton, m.Beton.Leichtbeton, m.Betonguete, &m.BetonAlt, &m.Beton,
                               m.Beton.Dichte);
}

void seite2Felder() {
    Zustand& z = Z();
    PLATTEN_WERTE& w = PlattenWerte();
    PLATTEN_ANZEIGE& a = w.Anzeige;
    feld(202, 23, 114, &a.RandXOben, "%4.1f", "Stahlrandabstand in x-Richtung, oben", "c oben (x-Richtung)");
    feld(201, 277, 138, &a.RandYOben, "%4.1f", "Stahlrandabstand in y-Richtung, oben", "c oben (y-Richtung)");
    feld(204, 23, 194, &a.RandXUnten, "%4.1f", "Stahlrandabstand in x-Richtung, unten", "c unten (x-Richtung)");
    feld(203, 277, 227, &a.RandYUnten, "%4.1f", "Stahlrandabstand in y-Richtung, unten", "c unten (y-Richtung)");
    const STB_MATERIAL& m = w.Platte.Material;
    const PARAM& p = Talp().Param;
    z.stahlBiegung =
        PSStahlButtonAdd(25, 0, 380, 0, p.NormBeton, m.StahlBiegung, &m.StahlBiegungAlt, &m.StahlBiegungNeu);
    z.feld[205] = Add_Float_to_PS(228, 364, &a.GrundbewehrungX, "%5.2f", 205, 0);
    z.feld[206] = Add_Float_to_PS(228, 386, &a.GrundbewehrungY, "%5.2f", 206, 0);
    Set_Field_Name_PS(z.feld[205], "a_s0,x");
    Set_Field_Name_PS(z.feld[206], "a_s0,y");
    z.feld[207] = Add_Single_Button_to_PS(306, 410, 0, 207, 0, SYMBOLIC_MORE_RASTER);  // beside "Matte wählen"
    Set_Comment_to_Button_PS(z.feld[207], "Grundbew. entspr.\nMatte wählen");
    // The right column stands right of the basic reinforcement's frame.
    const int g = grundMehr();
    z.feld[208] = Add_Alternativ_Button_to_PS(355 + g, 98, 0, 208, 2, 1, 0, RADIO_BUTTON_LAYOUT, &a.SchnittLage);
    z.feld[209] = Add_Alternativ_Button_to_PS(355 + g, 115, 0, 209, 2, 2, 0, RADIO_BUTTON_LAYOUT, &a.SchnittLage);
    Set_Alternativ_Button_Text_PS(z.feld[208], streifen() ? "Wandschwerpunkt" : "Stützenschwerpunkt");
    Set_Alternativ_Button_Text_PS(z.feld[209], streifen() ? "Wandanschnitt" : "Stützen-/Köcherrand");
    // The row of the extra sections stands below the second choice's text, which reaches its
    // button where the sheet font is higher than 13 pixels.
    const int unten = std::max(0, 115 + PS_Inquire_Font_Metric(4096).height - 128);
    z.feld[210] = Add_Logical_Button_to_PS(354 + g, 133 + unten, &a.ZusatzEin, SYMBOLIC_YES_RASTER);
    Change_Activity_PS(z.feld[210], 0);
    Add_Aligned_Connected_Text_to_Button_of_PS(z.feld[210], "zusätzliche");
    // The caption stands 4 pixels right of its yes/no button (40 pixels wide); the more-button
    // follows the caption where this platform's font makes it reach the fixed place.
    const int nachText = 354 + 40 + 4 + PS_Inquire_Text_Width("zusätzliche", 4096) + 6;
    z.feld[211] = Add_Single_Button_to_PS(std::max(450, nachText) + g, 128 + unten, 0, 211, 0, SYMBOLIC_MORE_RASTER);
    // The yes/no switch with its picture reports no event of its own: an escape area over it
    // (on top, so a click or the space bar on the switch reaches the area) reports code 210,
    // the sheet turns the switch and draws the page again, so that the more-button beside it
    // follows at once.
    // (The pictured switch is 40 x 20 pixels.)
    z.feld[216] = Add_Escape_Area_to_PS(354 + g, 133 + unten, 354 + g + 39, 133 + unten + 19, 1, 210);
    Change_Activity_PS(z.feld[216], 0);
    z.feld[215] = Add_Escape_Area_to_PS(348 + g, 183, 525 + mehrBreite(), 436 + kTiefer, 1, 215);
    Change_Activity_PS(z.feld[215], 0);
    z.optionenBiegung = SVA_Create(348 + g, 183, 525 + mehrBreite(), 436 + kTiefer, 0, 0);
}

void seite3Felder() {
    Zustand& z = Z();
    PLATTEN_WERTE& w = PlattenWerte();
    PLATTEN_ANZEIGE& a = w.Anzeige;
    const STB_MATERIAL& m = w.Platte.Material;
    z.stahlSchub =
        PSStahlButtonAdd(50, 0, 120, 0, Talp().Param.NormBeton, m.StahlSchub, &m.StahlSchubAlt, &m.StahlSchubNeu);
    const char* texte[3] = {"lotrechte Bügel", "Schrägaufbiegung", "Kopfbolzendübel"};
    for (int i = 0; i < 3; ++i) {
        const int h = Add_Alternativ_Button_to_PS(61, 365 + 20 * i, 0, 301 + i, 3, i + 1, 0, RADIO_BUTTON_LAYOUT,
                                                  &a.DurchstanzBewehrungsart);
        Set_Alternativ_Button_Text_PS(h, texte[i]);
        z.feld[301 + i] = h;
    }
    z.feld[304] = Add_Escape_Area_to_PS(216, 99, 504 + mehrBreite(), 425 + kTiefer, 1, 304);
    Change_Activity_PS(z.feld[304], 0);
    z.optionenDurchstanzen = SVA_Create(216, 99, 504 + mehrBreite(), 425 + kTiefer, 0, 1);
}

void seite4Felder() {
    Zustand& z = Z();
    z.feld[401] = Add_Escape_Area_to_PS(15, 73, 425, 436 + kTiefer, 1, 401);
    Set_Escape_Area_to_MouseMoveEvent(z.feld[401], 1);
    Change_Activity_PS(z.feld[401], 0);
    z.schubFlaeche = SVA_Create(15, 73, 442, 436 + kTiefer, 0, 1);
    if (z.schubFlaeche < 0) return;
    z.schubTabelle = Tab_Create(z.schubFlaeche, 210, 30, 370, 20, sizeof(SCHUBSCHNITT_ZEILE), schubZeile);
    const SCHUBSCHNITT_ZEILE neu{0, 1, 0.0};
    Tab_SetNewRow(z.schubTabelle, &neu);
    Tab_SetOption(z.schubTabelle, 1, 0, -2);
    Tab_SetOption(z.schubTabelle, 2, 19, -2);
    Tab_SetOption(z.schubTabelle, 3, 3, -2);
    Tab_SetOption(z.schubTabelle, 4, -8, 12);
    for (const SCHUBSCHNITT_ZEILE& r : SchubschnittZeilen()) Tab_AppendRow(z.schubTabelle, &r);
}

void uebernehmen() {
    Zustand& z = Z();
    PLATTEN_WERTE& w = PlattenWerte();
    TALP_DATEN& d = Talp();
    GetLocalvalue();
    _GetValuesSchubbemessung(schubZeilen());  // on the column position just converted
    CopyPLATTE(&d.Platte, &w.Platte);
    CopyKOECHER(&d.Koecher, &w.Koecher);
    CopySTUETZE(&d.Stuetze, &w.Stuetze);
    STB_MATERIAL& m = d.Platte.Material;
    PSBetonButtonGetValues(z.beton, &m.Betonguete, &m.BetonAlt, &m.Beton);
    PSStahlButtonGetValues(z.stahlBiegung, &m.StahlBiegung, &m.StahlBiegungAlt, &m.StahlBiegungNeu);
    PSStahlButtonGetValues(z.stahlSchub, &m.StahlSchub, &m.StahlSchubAlt, &m.StahlSchubNeu);
    d.Koecher.KoecherMaterial = m;
    TalpProgramm().Veraltet = 1;
}

void verlassen() {
    Zustand& z = Z();
    if (z.schubFlaeche >= 0) Tab_DeleteOfArea(z.schubFlaeche);
    for (int a : {z.optionenBiegung, z.optionenDurchstanzen, z.schubFlaeche})
        if (a >= 0) SVA_Delete(a);
    z.optionenBiegung = z.optionenDurchstanzen = z.schubFlaeche = z.schubTabelle = -1;
    PSBetonButtonFree();
    PSStahlButtonFree();
    PlattenWerte().ZusatzX.clear();
    PlattenWerte().ZusatzY.clear();
    SetPlattenFelder(PLATTEN_FELDER{});
    z.feld.clear();
    z.beschriftungen.clear();
    z.beton = z.stahlBiegung = z.stahlSchub = -1;
    Undefine_Prop_Sheet();
}

}  // namespace

void DrawPlatteSkizze(double x, double y, int mitMassen, int kreis) {
    const int ix = static_cast<int>(x), iy = static_cast<int>(y);
    const bool streifenBildDa = streifen() && vorhanden(PlatteStreifenBild(Talp().Platte.Streifenart));
    if (!streifenBildDa && !vorhanden("PlatteRechteck.bmp")) {
        // Without the pictures of the sheets a plain elevation of plate and column stands in.
        pxFgc(Nearest_RGB_Color(200, 200, 200));
        pxRect(ix + 100, iy + 200, ix + 412, iy + 300);
        pxRect(ix + 216, iy + 60, ix + 296, iy + 200);
        pxFgc(BLACK_CI);
        pxFrame(ix + 100, iy + 200, ix + 412, iy + 300);
        pxFrame(ix + 216, iy + 60, ix + 296, iy + 200);
        return;
    }
    const PARAM& p = Talp().Param;
    auto zeichne = [&](const char* datei, int dx) {
        pxDrawPartialTransparentDIB(datei, 0, 0, 511, 364, ix + dx, iy, ix + dx + 512, iy + 365, 210, -1, 255, 255,
                                    255);
    };
    if (streifen()) {
        const int art = Talp().Platte.Streifenart;
        zeichne(PlatteStreifenBild(art), 30);
        if (mitMassen) zeichne(PlatteStreifenMasse(art), 30);
        return;
    }
    if (PlatteIstKreis(Talp().Platte, false)) {
        zeichne("PlatteKreis.bmp", 0);
        if (mitMassen) zeichne("PlatteKreisAbmessungen.bmp", 0);
    } else {
        zeichne("PlatteRechteck.bmp", 0);
        if (mitMassen) {
            zeichne("PlatteRechteckAbmessungen.bmp", 0);
            zeichne("PositionStuetze.bmp", 0);
        }
    }
    if (p.Stuetzenanschluss == 2) {
        zeichne("StuetzeStahl.bmp", 0);
    } else if (kreis) {
        zeichne("StuetzeKreis.bmp", 0);
        if (mitMassen) zeichne("StuetzeKreisAbmessungen.bmp", 0);
    } else {
        zeichne(koecherBild(Talp().Koecher) ? "StuetzeKoecher.bmp" : "StuetzeRechteck.bmp", 0);
        if (mitMassen) zeichne("StuetzeRechteckAbmessungen.bmp", 0);
    }
}

void PreviewPlatte() {
    std::FILE* l = VorschauOeffnen();
    if (!l) return;
    GetLocalvalue();
    const PLATTEN_WERTE& w = PlattenWerte();
    VorschauSystemzeichnungVon(l, w.Platte, w.Stuetze, w.Koecher);
    VorschauZeigen(l);
}

void EditZusatzschnittePropertySheet() {
    Zustand& z = Z();
    PLATTEN_WERTE& w = PlattenWerte();
    if (!z.zusatzZentrum) {
        z.zx = NPIXEL_X / 2;
        z.zy = NPIXEL_Y / 2;
        z.zusatzZentrum = true;
    }
    // 248 pixels wide, not 240: the title "zusätzliche Bemessungsschnitte" fits its title bar
    // only so (the tables and buttons keep their places).
    int x1 = z.zx - 120, y1 = z.zy - 102, x2 = x1 + 247, y2 = y1 + 203;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "zusätzliche Bemessungsschnitte", 12, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    // The headings stand on the columns' top at 68: the unit's line right above it, the
    // direction's above that (where the fonts are higher than 5 and 11 pixels, further up).
    const int yCm = std::min(63, 68 - 1 - PS_Inquire_Font_Metric(4098).height);
    const int yRichtung = std::min(52, yCm - PS_Inquire_Font_Metric(4096).height + 3);
    Draw_Funny_Text_to_PS("x", 72, yRichtung);
    Draw_Funny_Text_to_PS("y", 190, yRichtung);
    Draw_Funny_Text_to_PS("cm", 70, yCm, 4098);
    Draw_Funny_Text_to_PS("cm", 188, yCm, 4098);
    Draw_Funny_Line_to_PS(1, 121, 32, 121, 171);
    std::vector<double> xs, ys;
    for (double v : w.ZusatzX) xs.push_back(inCm(v));
    for (double v : w.ZusatzY) ys.push_back(inCm(v));
    // The columns report each value typed (codes 11 and 12), so that a position beside the plate
    // is refused in its cell.
    const int tx = Add_Tabel_to_PS(0, 5, 5);
    const int sx = Add_Doub_Column_to_Tabel(43, 68, "%6.2f", 6, 11, streifen() ? -1 : 1);
    Add_Count_Column_to_Tabel(2);
    Fill_Doub_Column_of_Tabel(sx, xs.data(), static_cast<int>(xs.size()));
    const int ty = Add_Tabel_to_PS(0, 5, 5);
    const int sy = Add_Doub_Column_to_Tabel(161, 68, "%6.2f", 6, 12, 1);
    Add_Count_Column_to_Tabel(2);
    Fill_Doub_Column_of_Tabel(sy, ys.data(), static_cast<int>(ys.size()));
    const int ab = Add_Single_Button_to_PS(16, 176, 1, 7, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(ab, "abbrechen");
    const int hilfe = Add_Help_to_PS(109, 176, "Fundamentplatte");
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int ok = Add_Single_Button_to_PS(202, 176, 1, 9, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    Move_Mouse_Cursor_to_Button_of_PS(ab);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    auto spalte = [](int tabelle, int sp) {
        const int n = Inquire_Tabel_Length(tabelle);
        std::vector<double> v(static_cast<std::size_t>(n > 0 ? n : 0));
        if (n > 0) Get_Doub_Column_of_Tabel(sp, v.data(), n);
        return v;
    };
    // A value typed beside the plate: its message with the range, and the column as it was.
    auto abgelehnt = [&](int tabelle, int sp, int art, std::vector<double>* angenommen) {
        const std::vector<double> v = spalte(tabelle, sp);
        for (std::size_t i = 0; i < v.size(); ++i) {
            if (i < angenommen->size() && v[i] == (*angenommen)[i]) continue;
            if (const std::string t = PlattenSchnittLageFehler("Zusätzlicher Bemessungsschnitt", art, v[i]);
                !t.empty()) {
                MsgFehlerM(0, "%s", t.c_str());
                Fill_Doub_Column_of_Tabel(sp, angenommen->data(), static_cast<int>(angenommen->size()));
                return true;
            }
        }
        *angenommen = v;
        return false;
    };
    int code = 0;
    for (;;) {
        code = Edit_Prop_Sheet();
        if (code == 11) abgelehnt(tx, sx, 2, &xs);
        if (code == 12) abgelehnt(ty, sy, 1, &ys);
        if (code == 7) break;
        if (code == 9 && !abgelehnt(tx, sx, 2, &xs) && !abgelehnt(ty, sy, 1, &ys)) break;
    }
    z.zx += dx;
    z.zy += dy;
    if (code == 9) {
        auto lesen = [](const std::vector<double>& v, std::vector<double>* ziel) {
            ziel->clear();
            for (double x : v) ziel->push_back(inMMalHundertstel(x));
        };
        lesen(xs, &w.ZusatzX);
        lesen(ys, &w.ZusatzY);
    }
    Undefine_Prop_Sheet();
}

int EditPlattePropertySheet() {
    Zustand& z = Z();
    const TALP_DATEN& d = Talp();
    if (!z.zentrumGesetzt) {
        z.cx = NPIXEL_X / 2;
        z.cy = NPIXEL_Y / 2;
        z.zentrumGesetzt = true;
    }
    // 1. Place the sheet; the activity of the inner pages.
    const int breite = kBreite + mehrBreite(), m = mehrBreite();
    int x1 = z.cx - breite / 2, y1 = z.cy - kHoehe / 2, x2 = x1 + breite - 1, y2 = y1 + kHoehe - 1;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    const int puffer = pxBuff(-1);
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 1, "Fundamentplatte", 160, 1);
    const int biegung = d.Platte.InnereTragfaehigkeit ? 1 : -1;
    const bool durch = d.Platte.Durchstanzen && (!streifen() || d.Platte.Streifenart != 0);
    z.aktiv[1] = 1;
    z.aktiv[2] = z.aktiv[4] = biegung;
    z.aktiv[3] = durch ? 1 : -1;
    if (z.aktiv[z.seite] != 1) z.seite = 1;

    // 2. The tab strip on the sheet colour.  No further captions are written into it: an
    // "Abmessungen (Beton)" over the first tab and a "Biegebemessung" and "Durchstanzen" between
    // the tabs would stand across the tabs' own captions.
    pxFgc(GetGSUColor(-1));
    pxRect(x1 + 8, y1 + 43, x1 + 532 + m, y1 + 67);
    const char* titel[4] = {"Abmessungen", "Biegebemessung", "Durchstanzen", "Schubbemessung"};
    // An inactive page's caption is grey, as the sheet's other inactive texts.
    for (int i = 0; i < 4; ++i)
        PXScreenText(x1 + 15 + 132 * i, y1 + 58, titel[i], 4096, z.aktiv[i + 1] == 1 ? BLACK_CI : grauFarbe());
    Add_Register_to_PS(8, 43, 532 + m, 445 + kTiefer, 67);
    for (int i = 0; i < 4; ++i)
        z.reiter[i] = Add_Member_to_Register(8 + 132 * i, 139 + 132 * i, 10001 + i, z.aktiv[i + 1]);
    Set_Selected_Register_Member(z.reiter[z.seite - 1]);
    Draw_Funny_Line_to_PS(1, 542 + m, 407 + kTiefer, 624 + m, 407 + kTiefer);
    if (d.Platte.InnereTragfaehigkeit || d.Boden.Standsicherheit) {
        // The caption ends before the visual-check button where the small font is wider.
        for (const auto& [t, y] : {std::pair{"optische", 384}, std::pair{"Kontrolle", 396}})
            Draw_Funny_Text_to_PS(t, std::min(545 + m, kVorschauXn() - 3 - Env_TextWidthFont(t, 4098)),
                                  y + kTiefer - 12, 4098);
    }

    // 3., 4. Working copies, display block, material slots.
    PlattenWerteOeffnen();
    PSBetonButtonRealloc(1);
    PSStahlButtonRealloc(2);
    z.matte = LAGERMATTE{};

    // 5. Controls, all pages inactive at first.
    seite1Felder();
    seite2Felder();
    seite3Felder();
    seite4Felder();
    alleAus();
    const int ab = Add_Single_Button_to_PS(540 + m, 424 + kTiefer, 1, kAbbrechen, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(ab, "abbrechen");
    const int hilfe = Add_Help_to_PS(571 + m, 424 + kTiefer, "Fundamentplatte");
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int ok = Add_Single_Button_to_PS(602 + m, 424 + kTiefer, 1, kBestaetigen, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    const int vorschau = PSButtonOptischeKontrolle(kVorschauXn(), 377 + kTiefer, kVorschau);
    z.feld[kAbbrechen] = ab;
    z.feld[kBestaetigen] = ok;
    z.feld[kVorschau] = vorschau;
    SetPlattenFelder(PLATTEN_FELDER{farbe, editieren, schubZeilen});

    // 7. Start.
    Move_Mouse_Cursor_to_Button_of_PS(ab);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);
    Activate_Prop_Sheet();
    pxBuff(puffer);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    int ergebnis = -1;
    while (ergebnis < 0) {
        CheckPlatteValues(0);
        DrawPlattePage();
        const PLATTEN_ANZEIGE vorher = PlattenWerte().Anzeige;
        const int code = Edit_Prop_Sheet();
        PLATTEN_ANZEIGE& a = PlattenWerte().Anzeige;
        if (feldAbgelehnt(code, vorher)) continue;
        switch (code) {
        case kAbbrechen:
            ergebnis = 0;
            break;
        case kBestaetigen:
            if (CheckPlatteValues(1) == 0) {
                uebernehmen();
                ergebnis = 1;
            }
            break;
        case kVorschau:
            if (CheckPlatteValues(1) == 0) PreviewPlatte();
            break;
        case 10001:
        case 10002:
        case 10003:
        case 10004:
            if (z.aktiv[code - 10000] == 1) {
                z.seite = code - 10000;
                Set_Selected_Register_Member(z.reiter[z.seite - 1]);
            }
            break;
        case 141:
            if (!streifen()) a.StuetzeX = a.PlatteBx / 2.0;
            a.StuetzeY = a.PlatteBy / 2.0;
            break;
        case 207:
            matteWaehlen();
            break;
        case 210:
            a.ZusatzEin = a.ZusatzEin ? 0 : 1;
            break;
        case 211:
            // Only while the extra sections are on (the button is grey otherwise).
            if (a.ZusatzEin) EditZusatzschnittePropertySheet();
            break;
        case 215:
            SVA_Event(z.optionenBiegung);
            break;
        case 304:
            SVA_Event(z.optionenDurchstanzen);
            break;
        case 401: {
            const std::vector<SCHUBSCHNITT_ZEILE> vor = schubZeilen();
            if (!Tab_Event(z.schubTabelle)) SVA_Event(z.schubFlaeche);
            schubLageAbgelehnt(vor);
            break;
        }
        default:
            PSBetonButtonCallback(z.beton, code);
            PSStahlButtonCallback(z.stahlBiegung, code);
            PSStahlButtonCallback(z.stahlSchub, code);
            break;
        }
    }
    z.cx += dx;
    z.cy += dy;
    verlassen();
    return ergebnis;
}

int PlatteSheetSeite() { return Z().seite; }
int PlatteSheetFeld(int code) { return handle(code); }
int PlatteSheetSchubFlaeche() { return Z().schubFlaeche; }

void ResetPlatteSheet() { Z() = Zustand{}; }

TALP_MODULE_RESET(FoundationBlaetter, "foundation/blaetter/plattenblatt", ResetPlatteSheet)

const char* PlatteStreifenBild(int art) {
    return art == 0 ? "PlatteStreifenDurch.bmp" : art == 1 ? "PlatteStreifenEnde.bmp" : "PlatteStreifenLuecke.bmp";
}

const char* PlatteStreifenMasse(int art) {
    return art == 0   ? "PlatteStreifenDurchAbmessungen.bmp"
           : art == 1 ? "PlatteStreifenEndeAbmessungen.bmp"
                      : "PlatteStreifenLueckeAbmessungen.bmp";
}
