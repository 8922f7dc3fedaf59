// The stock mesh tables of both delivery programmes, the sheet that picks a mesh from them, and the zoom
// frame drawn when a small sheet grows out of its button.
#include "material/lagermatten.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"

namespace {

constexpr int kFett = 4096 | 0x10000;
constexpr int kNichts = -10000;  // the colour that draws nothing
constexpr int kAbbrechen = 1, kBestaetigen = 3, kListe = 4;

// cm²/m, mm, mm as the delivery programmes give them.
LAGERMATTE matte(const char* typ, double asl, double sl, double dl, int doppel, double asq, double sq, double dq) {
    LAGERMATTE m;
    m.Typ = typ;
    m.as_l = asl * 1e-4;
    m.s_l = sl * 1e-3;
    m.d_l = dl * 1e-3;
    m.Doppelstab = doppel;
    m.as_q = asq * 1e-4;
    m.s_q = sq * 1e-3;
    m.d_q = dq * 1e-3;
    return m;
}

const LAGERMATTE kAb2008[] = {
    matte("Q188 A", 1.88, 150, 6.0, 0, 1.88, 150, 6.0),   matte("Q257 A", 2.57, 150, 7.0, 0, 2.57, 150, 7.0),
    matte("Q335 A", 3.35, 150, 8.0, 0, 3.35, 150, 8.0),   matte("Q424 A", 4.24, 150, 9.0, 0, 4.24, 150, 9.0),
    matte("Q524 A", 5.24, 150, 10.0, 0, 5.24, 150, 10.0), matte("Q636 A", 6.36, 100, 9.0, 0, 6.28, 125, 10.0),
    matte("R188 A", 1.88, 150, 6.0, 0, 1.13, 250, 6.0),   matte("R257 A", 2.57, 150, 7.0, 0, 1.13, 250, 6.0),
    matte("R335 A", 3.35, 150, 8.0, 0, 1.13, 250, 6.0),   matte("R424 A", 4.24, 150, 9.0, 0, 2.01, 250, 8.0),
    matte("R524 A", 5.24, 150, 10.0, 0, 2.01, 250, 8.0),
};

const LAGERMATTE kAb2001[] = {
    matte("Q188 A", 1.88, 150, 6.0, 0, 1.88, 150, 6.0), matte("Q257 A", 2.57, 150, 7.0, 0, 2.57, 150, 7.0),
    matte("Q335 A", 3.35, 150, 8.0, 0, 3.35, 150, 8.0), matte("Q377 A", 3.77, 150, 6.0, 1, 3.85, 100, 7.0),
    matte("Q513 A", 5.13, 150, 7.0, 1, 5.03, 100, 8.0), matte("R188 A", 1.88, 150, 6.0, 0, 1.13, 250, 6.0),
    matte("R257 A", 2.57, 150, 7.0, 0, 1.13, 250, 6.0), matte("R335 A", 3.35, 150, 8.0, 0, 1.13, 250, 6.0),
    matte("R377 A", 3.77, 150, 6.0, 1, 1.13, 250, 6.0), matte("R513 A", 5.13, 150, 7.0, 1, 1.13, 250, 6.0),
};

constexpr int kAnzahl2008 = static_cast<int>(sizeof kAb2008 / sizeof kAb2008[0]);
constexpr int kAnzahl2001 = static_cast<int>(sizeof kAb2001 / sizeof kAb2001[0]);

struct Zustand {
    bool zentrumGesetzt = false;
    int cx = 0, cy = 0;
};

Zustand& Z() {
    static Zustand z;
    return z;
}

void zentrum() {
    Zustand& z = Z();
    if (!z.zentrumGesetzt) {
        z.cx = NPIXEL_X / 2;
        z.cy = NPIXEL_Y / 2;
        z.zentrumGesetzt = true;
    }
}

const LAGERMATTE& nachIndex(int i) { return i < kAnzahl2008 ? kAb2008[i] : kAb2001[i - kAnzahl2008]; }

void doppelLinie(int area, int x1, int x2, int y) {
    SVA_AddLine(area, x1, y, x2, y, BLACK_CI);
    SVA_AddLine(area, x1, y + 2, x2, y + 2, BLACK_CI);
}

// The table of both programmes; the rows of the selected fabric in red.  A click on a row stores
// its index + 1 into *geklickt.
void fuellen(int area, int gewaehlt, int* geklickt) {
    SVA_Clear(area);
    SVA_AddText(area, 45, 30, "TYP", kFett, BLACK_CI, 0);
    SVA_AddText(area, 125, 30, "Aufbau", kFett, BLACK_CI, 0);
    SVA_AddText(area, 175, 24, "Längsrichtung", 4096, GREEN_CI, 0);
    SVA_AddText(area, 175, 36, "Querrichtung", 4096, BLUE_CI, 0);
    SVA_AddText(area, 105, 55, "Abstand      " ZAV_DURCHMESSER "       Querschnitte ", 4096, BLACK_CI, 0);
    doppelLinie(area, 7, 305, 65);

    int index = 0, y = 0, ende = 0;
    struct Programm {
        const LAGERMATTE* matten;
        int anzahl, y0, font;
        const char* titel;
    };
    const Programm programme[] = {{kAb2008, kAnzahl2008, 87, kFett, "neues Lieferprogramm (ab 2008)"},
                                  {kAb2001, kAnzahl2001, 437, 4096, "Lieferprogramm (ab 2001)"}};
    for (const Programm& p : programme) {
        for (int i = 0; i < p.anzahl; ++i, ++index) {
            const LAGERMATTE& m = p.matten[i];
            y = p.y0 + 30 * i;
            const bool rot = index == gewaehlt;
            const int laengs = rot ? RED_CI : GREEN_CI, quer = rot ? RED_CI : BLUE_CI;
            SVA_AddLink(area, 90, y - 6, LagermattenZeile(m, 0).c_str(), 4096, laengs, 0, kNichts, index + 1, geklickt);
            SVA_AddLink(area, 90, y + 6, LagermattenZeile(m, 1).c_str(), 4096, quer, 0, kNichts, index + 1, geklickt);
            char text[32];
            std::snprintf(text, sizeof text, "%.2f   ", m.as_l * 1e4);
            SVA_AddText(area, 235, y - 6, text, 4096, laengs, 0);
            std::snprintf(text, sizeof text, "%.2f   ", m.as_q * 1e4);
            SVA_AddText(area, 235, y + 6, text, 4096, quer, 0);
            SVA_AddText(area, 35, y + 4, m.Typ.c_str(), p.font, rot ? RED_CI : BLACK_CI, 0);
            if (i + 1 < p.anzahl) SVA_AddLine(area, 25, y + 13, 305, y + 13, BLACK_CI);
        }
        doppelLinie(area, 7, 305, y + 13);
        // The title runs down the left column, centred on the programme's rows.
        const int oben = p.y0 - 15, hoehe = y + 13 - oben;
        SVA_AddTextRotated(area, 12, oben + std::max(0, (hoehe - VA_TextWidth(p.titel, 4096)) / 2), p.titel, 4096,
                           BLACK_CI, 90);
        ende = y + 15;
    }
    for (int x : {25, 95, 97, 160, 210}) SVA_AddLine(area, x, 67, x, ende, BLACK_CI);
    SVA_Refresh(area);
}

}  // namespace

std::string LagermattenZeile(const LAGERMATTE& m, int quer) {
    char text[80];
    if (quer)
        std::snprintf(text, sizeof text, "          %.0f    %.1f         ", m.s_q * 1000.0, m.d_q * 1000.0);
    else
        std::snprintf(text, sizeof text, "          %.0f    %.1f%c       ", m.s_l * 1000.0, m.d_l * 1000.0,
                      m.Doppelstab ? 'd' : ' ');
    return text;
}

const LAGERMATTE* Lagermatten(int programm, int* anzahl) {
    const int n = programm == 0 ? kAnzahl2008 : programm == 1 ? kAnzahl2001 : 0;
    if (anzahl) *anzahl = n;
    return programm == 0 ? kAb2008 : programm == 1 ? kAb2001 : nullptr;
}

void LagermattenZentrum(int* x, int* y) {
    zentrum();
    *x = Z().cx;
    *y = Z().cy;
}

int PSLagermattenAuswahl(LAGERMATTE* matte) {
    Zustand& z = Z();
    zentrum();
    int x1 = z.cx - 175, y1 = z.cy - 200, x2 = x1 + 349, y2 = y1 + 399;
    Check_Prop_Sheet_Frames(&x1, &y1, &x2, &y2);
    z.cx = x1 + 175;
    z.cy = y1 + 200;
    Define_Prop_Sheet(x1, y1, x2, y2, 1, 0, "Auswahl Lagermatten", 12, 1);
    int dx = 0, dy = 0;
    Prop_Sheet_Displacement(&dx, &dy);
    const int rechts = 175 + 163;
    Add_Escape_Area_to_PS(10, 41, rechts, 367, kListe);
    const int area = SVA_Create(10, 41, rechts, 367, 0, 1);
    const int abbrechen = Add_Single_Button_to_PS(9, 372, 1, kAbbrechen, 0, SYMBOLIC_BREAK_RASTER);
    Set_Comment_to_Button_PS(abbrechen, "abbrechen");
    const int hilfe = Add_Help_to_PS(162, 372, "");
    Set_Comment_to_Button_PS(hilfe, "Hilfe");
    const int ok = Add_Single_Button_to_PS(315, 372, 1, kBestaetigen, 0, SYMBOLIC_OK_RASTER);
    Set_Comment_to_Button_PS(ok, "bestätigen");
    Set_Windows_Break_Button(kAbbrechen);
    Set_Keyboard_Break_ReturnCode(kAbbrechen);
    int gewaehlt = -1, geklickt = 0;
    fuellen(area, gewaehlt, &geklickt);
    Move_Mouse_Cursor_to_Button_of_PS(abbrechen);
    Activate_Prop_Sheet();
    int ergebnis = 0;
    for (;;) {
        Change_Activity_PS(ok, gewaehlt >= 0 ? 1 : -1);
        const int code = Edit_Prop_Sheet();
        if (code == kBestaetigen && gewaehlt >= 0) {
            *matte = nachIndex(gewaehlt);
            ergebnis = 1;
            break;
        }
        if (code == kListe) {
            SVA_Event(area);
            if (geklickt > 0) {
                gewaehlt = geklickt - 1;
                geklickt = 0;
                fuellen(area, gewaehlt, &geklickt);
            }
        } else if (code == kAbbrechen) {
            break;
        }
    }
    z.cx += dx;
    z.cy += dy;
    SVA_Delete(area);
    Undefine_Prop_Sheet();
    return ergebnis;
}

void PSZoomRahmen(int x1, int y1, int x2, int y2, int X1, int Y1, int X2, int Y2) {
    const int farbe = pxQFgc();
    pxFgc(1);
    pxSBop(3);
    auto weg = [](int a, int b, int k) { return static_cast<int>(std::lround(a + (b - a) * (k / 6.0))); };
    for (int k = 0; k <= 6; ++k) {
        const int a = weg(x1, X1, k), b = weg(y1, Y1, k), c = weg(x2, X2, k), d = weg(y2, Y2, k);
        for (int mal = 0; mal < 2; ++mal) {
            pxLine(a, b, c, b);
            pxLine(c, b, c, d);
            pxLine(c, d, a, d);
            pxLine(a, d, a, b);
            if (mal == 0) {
                pxFlsh();
                VOVSleep(10);
            }
        }
    }
    pxFgc(farbe);
    pxSBop(0);
}

TALP_MODULE_RESET(
    Material, "material/lagermatten", +[] { Z() = Zustand{}; })
