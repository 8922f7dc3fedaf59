// The sheet of a freely defined concrete or reinforcing steel with the check of its values, and the
// conversions between the grade records and the sheet's values.
#include "material/psmaterial.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dialog/ienv.h"
#include "dialog/imsg.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

struct Modul {
    bool gesetzt = false;
    int cx = 0;
    int cy = 0;
};
Modul& modul() {
    static Modul m;
    return m;
}

constexpr int kBreite = 472;
constexpr int kHoehe = 262;
constexpr std::size_t kNameSichtbar = 49;

void text(const char* t, int x, int y) { Draw_Funny_Text_to_PS(t, x, y); }

// A symbol with its index in the small font, set a little lower right after it.
void symbolMitIndex(const char* symbol, const char* index, int x, int y) {
    text(symbol, x, y);
    if (*index) Draw_Funny_Text_to_PS(index, x + Env_TextWidthFont(symbol, 4096) + 1, y + 5, 4098);
}

std::string getrimmt(const std::string& t) {
    const std::size_t a = t.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    const std::size_t e = t.find_last_not_of(' ');
    return t.substr(a, e - a + 1);
}

}  // namespace

const char* PruefeBetonFreiDefinition(double F, double E, double eps, double epsU, double n) {
    if (E > F) return "Betondruckfestigkeit < seinem Rechenwert !";
    if (epsU < eps) return "Bruchdehnung < Dehnung beim Erreichen der Festigkeitsgrenze !";
    if (n < 0.0) return "Daten überprüfen !";
    // A strength of 0 or below, no ultimate strain, a strain at the strength below 0 or an
    // exponent of 0 leave a concrete that carries nothing (the parabola of exponent 0 is zero
    // everywhere): every section then "cannot carry its moment", or the design strength turns
    // into tension.
    if (!(F > 0.0) || !(E > 0.0) || !(epsU > 0.0) || !(eps >= 0.0) || !(n > 0.0)) return "Daten überprüfen !";
    return nullptr;
}

const char* PruefeStahlFreiDefinition(double fyk, double epsSu, double Es) {
    // f_yd = f_yk/gamma_s and eps_yd = f_yd/E_s: a steel without strength, strain limit or
    // modulus carries nothing (or divides by zero).
    if (!(fyk > 0.0) || !(epsSu > 0.0) || !(Es > 0.0)) return "Daten überprüfen !";
    return nullptr;
}

int PSMaterialFreiDefinieren(int neu, int beton, std::string* name, double* x1, double* x2, double* x3, double* x4,
                             double* x5, int abbrechen) {
    if (!name || !x1 || !x2 || !x3 || !x4 || !x5) return 0;
    Modul& m = modul();
    if (!m.gesetzt) {
        m.cx = NPIXEL_X / 2;
        m.cy = NPIXEL_Y / 2;
        m.gesetzt = true;
    }
    int r[4] = {m.cx - kBreite / 2, m.cy - kHoehe / 2, m.cx - kBreite / 2 + kBreite - 1,
                m.cy - kHoehe / 2 + kHoehe - 1};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 0,
                      beton ? "Freie Definition des Betons" : "Freie Definition des Betonstahls", 40, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);

    Draw_Funny_Area_to_PS(2, 18, 44, 283, 72);
    Draw_Funny_Area_to_PS(2, 18, 75, 283, 187);
    text(beton ? "Nicht zugfestes Material (Beton)" : "Zugfestes Material (Betonstahl)", 26, 52);
    if (neu) {
        int fx1 = 0, fy1 = 0, fx2 = 0, fy2 = 0;
        Inquire_Prop_Sheet_Frame(&fx1, &fy1, &fx2, &fy2);
        pxDrawTransparentDIB(beton ? "btn_mat3.bmp" : "btn_mat4.bmp", fx1 + 19, fy1 + 76, fx1 + 282, fy1 + 186, 201, -1,
                             255, 255, 255);
    }
    const bool betonNeu = beton && neu;
    const char* symbole[6];
    const char* indizes[6] = {"", "", "", "", "", ""};
    const char* einheiten[6] = {"MN/m²", "MN/m²", zavsymbol::kPromille, zavsymbol::kPromille, "", "MN/m²"};
    if (betonNeu) {
        const char* s[6] = {"f", zavsymbol::kAlpha, zavsymbol::kEpsilon, zavsymbol::kEpsilon, "n", "E"};
        const char* i[6] = {"ck", "", "c2", "c2u", "c", "c"};
        std::copy(s, s + 6, symbole);
        std::copy(i, i + 6, indizes);
        einheiten[1] = "";
    } else if (beton) {
        const char* s[6] = {zavsymbol::kBeta, zavsymbol::kBeta, zavsymbol::kEpsilon, zavsymbol::kEpsilon, "n", "E"};
        const char* i[6] = {"WN", "R", "b1", "b1u", "", "b"};
        std::copy(s, s + 6, symbole);
        std::copy(i, i + 6, indizes);
    } else {
        const char* s[6] = {"f", "f", zavsymbol::kEpsilon, zavsymbol::kEpsilon, "E", ""};
        const char* i[6] = {"yk", "tk", "su", "su", "s", ""};
        std::copy(s, s + 6, symbole);
        std::copy(i, i + 6, indizes);
        einheiten[4] = "MN/m²";
        einheiten[5] = "";
    }
    const int zeilen[6] = {44, 67, 94, 117, 144, 167};
    // The wide fields of the last two rows reach past x 393 where the sheet font is wider; their
    // units then stand right after the field.
    const int feldEnde = 332 + 8 * Env_TextWidthFont("0", 4096) + 8;
    for (int i = 0; i < 6; ++i) {
        symbolMitIndex(symbole[i], indizes[i], 303, zeilen[i]);
        text(einheiten[i], i >= 4 ? std::max(393, feldEnde + 3) : 393, zeilen[i]);
    }

    double f1 = *x1, f2 = betonNeu ? (std::fabs(*x1) > 0.0 ? *x2 / *x1 : 0.0) : *x2, f3 = *x3, f4 = *x4, f5 = *x5;
    double modulFeld = beton ? EcmBeton(1000.0 * f1) / 1000.0 : 0.0;
    Add_Float_to_PS(332, 44, &f1, "%5.1f", betonNeu ? 4 : 0);
    Add_Float_to_PS(332, 67, &f2, betonNeu ? "%5.3f" : "%5.1f");
    Add_Float_to_PS(340, 94, &f3, "%4.1f", 0, beton ? 1 : -1);
    Add_Float_to_PS(340, 117, &f4, "%4.1f");
    Add_Float_to_PS(332, 144, &f5, "%8.2f");
    const int modulHandle = beton ? Add_Float_to_PS(332, 167, &modulFeld, "%8.1f", 0, betonNeu ? -1 : 1) : 0;
    // The label ends before the name field (99, 195) where the sheet font is wider.
    text("Bezeichnung", std::min(19, 99 - 4 - Env_TextWidthFont("Bezeichnung", 4096)), 209);
    const std::string gezeigt = name->substr(0, std::min(name->size(), kNameSichtbar));
    std::string feld = gezeigt;
    Add_Text_to_PS(99, 195, &feld, 30, 50);
    const int ok = Add_Single_Button_to_PS(431, 235, 1, 1, 0, SYMBOLIC_OK_RASTER);
    Add_Single_Button_to_PS(17, 235, abbrechen ? 1 : -1, 2, 0, SYMBOLIC_BREAK_RASTER);
    Add_Copy_Button_to_PS(218, 236);
    Move_Mouse_Cursor_to_Button_of_PS(ok);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);

    int ergebnis = -1;
    while (ergebnis < 0) {
        const int code = Edit_Prop_Sheet();
        if (code == 2 && abbrechen) {
            ergebnis = 0;
        } else if (code == 4 && betonNeu) {
            modulFeld = EcmBeton(1000.0 * f1) / 1000.0;
            if (modulHandle) Change_Activity_PS(modulHandle, -1);
        } else if (code == 1) {
            const double F = f1;
            const double E = betonNeu ? f2 * f1 : f2;
            const char* fehler =
                beton ? PruefeBetonFreiDefinition(F, E, f3, f4, f5) : PruefeStahlFreiDefinition(f1, f4, f5);
            if (fehler) {
                Msg("%s", fehler);
                continue;
            }
            *x1 = F;
            *x2 = beton ? E : f2;
            if (beton) {
                *x3 = f3;
                *x4 = f4;
            } else {
                *x3 = *x4 = f4;
            }
            *x5 = f5;
            // A name longer than the field shows stays whole unless the user changed it.
            *name = feld == gezeigt ? getrimmt(*name) : getrimmt(feld);
            ergebnis = 1;
        }
    }
    m.cx += dx;
    m.cy += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

void BetonFreiWerte(const BETONKLASSE& b, double* x1, double* x2, double* x3, double* x4, double* x5) {
    *x1 = b.fck / 1000.0;
    *x2 = b.alpha * b.fck / 1000.0;
    *x3 = -1000.0 * b.eps_c2;
    *x4 = -1000.0 * b.eps_c2u;
    *x5 = b.n;
}

void BetonFreiUebernehmen(BETONKLASSE* b, double x1, double x2, double x3, double x4, double x5, int leicht,
                          double dichte) {
    if (!b) return;
    b->fck = 1000.0 * x1;
    b->alpha = std::fabs(x1) > 0.0 ? x2 / x1 : 0.0;
    b->eps_c2 = -x3 / 1000.0;
    b->eps_c2u = -x4 / 1000.0;
    b->n = x5;
    // The free grade: only the lightweight flag and the density are set.
    InitBetonklasse(b, BETONKLASSEN_ANZAHL, leicht, dichte);
    // The modulus follows the new strength, as the sheet showed it.
    double ecm = EcmBeton(b->fck);
    if (b->Leichtbeton) {
        const double r = b->Dichte * 0.00045454545454545455;
        ecm *= r * r;
    }
    b->Ecm = ecm;
    b->gueltig = 1;
}

void StahlFreiWerte(const STAHLKLASSE& s, double* x1, double* x2, double* x3, double* x4, double* x5) {
    *x1 = s.fyk / 1000.0;
    *x2 = s.ftk / 1000.0;
    *x3 = *x4 = 1000.0 * s.eps_su;
    *x5 = s.Es / 1000.0;
}

void StahlFreiUebernehmen(STAHLKLASSE* s, double x1, double x2, double, double x4, double x5) {
    if (!s) return;
    s->fyk = 1000.0 * x1;
    s->ftk = 1000.0 * x2;
    s->eps_su = x4 / 1000.0;
    s->Es = 1000.0 * x5;
}

void ResetPSMaterial() { modul() = Modul{}; }

TALP_MODULE_RESET(Material, "material/psmaterial", ResetPSMaterial)
