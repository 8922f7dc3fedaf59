#include "boden/standerdwiderstand.h"

#include <algorithm>
#include <cmath>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "report/ioliwrt.h"

namespace {

struct Arbeit {
    ERDDR_PROFIL profil;
    ERDDR_WAND wand;
    ERDDR_DIAGRAMM diagramm;
};
Arbeit& Ar() {
    static Arbeit a;
    return a;
}

double vz(double x) { return x >= 0.0 ? 1.0 : -1.0; }

}  // namespace

int _CalcErdwiderstand(double* ep, double* zp, double zOben, double zUnten) {
    if (ep) *ep = 0.0;
    if (zp) *zp = 0.0;
    const STAND_ZUSTAND& z = StandZustand();
    const StandArbeitsprofil& sp = z.Profil;
    if (sp.n <= 0) return 0;
    Arbeit& a = Ar();
    Erdd_Init_ERDDR_PROFIL(&a.profil, 0, 0, sp.n, nullptr);
    a.profil.zOK = 0.0;
    a.profil.zGW = z.tw;
    a.profil.mobilisierung = (z.ErdwiderstandArt == 1 || z.ErdwiderstandArt == 2) ? 1.0 : 0.0;
    a.profil.phiGrenz = z.ErdwiderstandArt == 2 ? z.PhiMin : 99.0;
    a.profil.verfahrenKpgh = 1;
    for (int k = 0; k < sp.n; ++k) {
        ERDDR_SCHICHT& s = a.profil.Schichten[static_cast<std::size_t>(k)];
        s.dicke = sp.d[k];
        s.phi = sp.Phi[k];
        s.gamma = s.gammaStrich = sp.Gamma[k];
        s.c = 0.0;
        s.delta = sp.DeltaP[k];
        s.Kgh = sp.Kpgh[k];
    }
    Erdd_Init_ERDDR_WAND(&a.wand, nullptr);
    a.wand.zOben = zOben;
    a.wand.zUnten = zUnten;
    a.wand.breite = -1.0;
    Erdd_Init_ERDDR_DIAGRAMM(&a.diagramm, 0, 0);
    a.diagramm.art = 1;
    a.diagramm.symbol1 = "e";
    a.diagramm.index1 = "ph";
    a.diagramm.n1 = Erdd_Egh(0, &a.profil, &a.wand, &a.diagramm.ordinaten1);
    Erdd_DiagrammResultierende(ep, nullptr, nullptr, zp, a.diagramm.n1, a.diagramm.ordinaten1.data());
    return 0;
}

const ERDDR_DIAGRAMM& StandErdwiderstandDiagramm() { return Ar().diagramm; }

void StandErdwiderstand(int n, const double* x, const double* y, double fMob, double Hx, double Hy,
                        double* Rx, double* Ry, double* dMx, double* dMy) {
    const STAND_ZUSTAND& z = StandZustand();
    const double th = WinkelStrecke(0.0, 0.0, std::fabs(Hx), std::fabs(Hy)) + 3.14159265358979323846 / 2.0;
    const double w = AusdehnungInRichtung(n, x, y, th);
    const double H = std::sqrt(Hx * Hx + Hy * Hy);
    const double E = std::min(w * z.ep * fMob, H);
    const double rx = -vz(Hx) * std::fabs(E * std::sin(th));
    const double ry = -vz(Hy) * std::fabs(E * std::cos(th));
    if (Rx) *Rx = rx;
    if (Ry) *Ry = ry;
    if (dMx) *dMx = ry * (z.t - z.zp);
    if (dMy) *dMy = rx * (z.t - z.zp);
}
