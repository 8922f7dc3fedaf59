// The small sheet that adds up the areas of bars chosen by count and diameter.
#include "material/bewflaeche.h"

#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "base/ingo.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavpara.h"
#include "report/zavsymbol.h"
#include "werkstoffe/staebe.h"

namespace {

// The row index is also the index passed to StabDurchmesser. The sum row lands at y = 40 + 25 * 9
// + 10 = 275, just above the buttons fixed at 290, so more rows need a new layout.
constexpr int kZeilen = 9;  // 6 to 28 mm

// Kept between calls; while gesetzt is false the next call puts the sheet's centre at mid-screen.
struct Modul {
    bool gesetzt = false;
    int cx = 0, cy = 0;
    std::array<double, kZeilen> anzahl{};
};
Modul& modul() {
    static Modul m;
    return m;
}

// Takes d in metres and drops any fraction of a bar. Rounding to 6 decimals of a m² is 0.01 cm²,
// the precision displayed, so the rows add up to the sum shown: 3 bars of 12 mm give 0.000339 m²,
// or 3.39 cm².
double flaeche(double n, double d) { return RundeDezimal(std::trunc(n) * std::numbers::pi * (d / 2.0) * (d / 2.0), 6); }

}  // namespace

double BewFlaecheStabstahlDialog() {
    Modul& m = modul();
    if (!m.gesetzt) {
        m.cx = NPIXEL_X / 2;
        m.cy = NPIXEL_Y / 2;
        m.gesetzt = true;
    }
    int r[4] = {m.cx - 109, m.cy - 165, m.cx + 108, m.cy + 164};
    Check_Prop_Sheet_Frames(r);
    Define_Prop_Sheet(r[0], r[1], r[2], r[3], 1, 0, "Bew.fläche Stabstahl", 40, 0);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    for (int i = 0; i < kZeilen; ++i) {
        const int y = 40 + 25 * i;
        // The sheet edits the kept counts in place, so cancelling does not undo them.
        Add_Number_to_PS(15, y, &m.anzahl[static_cast<std::size_t>(i)], "%2.0f", 0.0, 99.0, 1.0);
        const std::string label =
            ZavFormat(ZAV_DURCHMESSER " %2d =", static_cast<int>(std::lround(StabDurchmesser(i) * 1000.0)));
        Draw_Funny_Text_to_PS(label.c_str(), 65, y);
    }
    const int ySumme = 40 + 25 * kZeilen + 10;
    Draw_Funny_Line_to_PS(2, 15, ySumme - 6, 200, ySumme - 6);
    Draw_Funny_Text_to_PS(ZAV_SIGMA_GROSS " =", 65, ySumme);
    const int abbrechen = Add_Single_Button_to_PS(15, 290, 80, 24, 1, 1, "abbrechen", BLACK_CI, -1);
    Add_Single_Button_to_PS(120, 290, 80, 24, 1, 2, "übernehmen", BLACK_CI, -1);
    Move_Mouse_Cursor_to_Button_of_PS(abbrechen);
    Set_Prop_Sheet_Edit_Float_Auto_Mode(1);

    double ergebnis = -1.0;
    // Any code other than 1 or 2 recomputes the areas from the current counts and waits again.
    for (;;) {
        double summe = 0.0;
        for (int i = 0; i < kZeilen; ++i) {
            const double a = flaeche(m.anzahl[static_cast<std::size_t>(i)], StabDurchmesser(i));
            summe += a;
            Draw_Funny_Text_to_PS(ZavFormat("%6.2f cm²", a * 1e4).c_str(), 120, 40 + 25 * i);
        }
        Draw_Funny_Text_to_PS(ZavFormat("%6.2f cm²", summe * 1e4).c_str(), 120, ySumme);
        const int code = Edit_Prop_Sheet();
        if (code == 1) break;
        if (code == 2) {
            // With no bars chosen this is 0.0, distinct from the -1.0 of a cancel.
            ergebnis = summe;
            break;
        }
    }
    // Applied after either button, so the next call opens at the moved position.
    m.cx += dx;
    m.cy += dy;
    Undefine_Prop_Sheet();
    return ergebnis;
}

void ResetBewFlaeche() { modul() = Modul{}; }

TALP_MODULE_RESET(Material, "material/bewflaeche", ResetBewFlaeche)
