// The page of the plate model's parameters: the element mesh (automatic or given counts) and the
// limit of the bedding reaction; and the automatic element counts from the plate, the column's
// nodes and the anchors.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "base/ingo.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "report/zavsymbol.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussblatt.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/seitenhilfen.h"

namespace {

constexpr int kMinElemente = 10;
constexpr int kMaxElemente = 80;

struct Zustand {
    FemSeite w;
    int aktiv = 1;
    int nurLesen = -1;
};
Zustand& Z() {
    static Zustand z;
    return z;
}

struct Punkt {
    double x, y;
};

// Cut to the whole part, one more when the rest rounded to 2 decimals is above 0; 10 to 80.
int anzahl(double n) {
    if (!std::isfinite(n)) return n > 0 ? kMaxElemente : kMinElemente;
    double ganz = std::trunc(n);
    if (RundeDezimal(n - ganz, 2) > 0) ganz += 1;
    return static_cast<int>(std::clamp(ganz, double(kMinElemente), double(kMaxElemente)));
}

// The count near n0 (from three quarters of it up to 40, or up to n0 when that is more) whose node
// lines come nearest to the places: the sum of their distances from the nearest node line, in
// element sizes, where a twentieth of an element counts as on the line.  Equally near, the finer
// mesh wins.  Without places inside the plate n0 stays.
int ausgerichtet(int n0, double b, const std::vector<double>& orte) {
    if (!(b > 0)) return n0;
    std::vector<double> innen;
    for (const double o : orte)
        if (o > 1e-9 && o < b - 1e-9) innen.push_back(o);
    if (innen.empty()) return n0;
    const int von = std::max(kMinElemente, n0 - n0 / 4), bis = std::min(kMaxElemente, std::max(n0, 40));
    int best = n0;
    double bestAbstand = 1e300;
    for (int n = von; n <= bis; ++n) {
        const double h = b / n;
        double summe = 0;
        for (const double o : innen) {
            const double k = o / h, d = std::fabs(k - std::round(k));
            if (d > 0.05) summe += d;
        }
        if (summe <= bestAbstand + 1e-9) {
            bestAbstand = summe;
            best = n;
        }
    }
    return best;
}

void anzahlX(intptr_t wert) {
    if (wert) FemParameter_AnzahlX(*reinterpret_cast<const double*>(wert));
}
void anzahlY(intptr_t wert) {
    if (wert) FemParameter_AnzahlY(*reinterpret_cast<const double*>(wert));
}

}  // namespace

FemSeite& FemSeiteWerte() { return Z().w; }

void FemParameter_Init(int) {
    const STAHL_FUSSPLATTE& f = StahlFussPlatte();
    Zustand& z = Z();
    z.w.nxAuto = f.nx;
    z.w.nyAuto = f.ny;
    z.w.grenze = f.SigmaCk * 0.0001;
}

int FemParameter_Anzahl(double wert) {
    const double n = std::round(wert);  // halves away from zero
    return static_cast<int>(std::clamp(n, double(kMinElemente), double(kMaxElemente)));
}

void FemParameter_AnzahlX(double wert) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.nx = FemParameter_Anzahl(wert);
    VA_SetIntField(&f.nx, f.nx);
}

void FemParameter_AnzahlY(double wert) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    f.ny = FemParameter_Anzahl(wert);
    VA_SetIntField(&f.ny, f.ny);
}

void FemAutoElementierung(const STAHL_FUSSPLATTE& f, int* nx, int* ny, int* nxGrund, int* nyGrund) {
    const STAHLPROFIL& p = f.Profil;
    std::vector<Punkt> punkte = {
        {-f.bx / 2, -f.by / 2}, {f.bx / 2, -f.by / 2}, {f.bx / 2, f.by / 2}, {-f.bx / 2, f.by / 2}};
    const int knoten = std::clamp(p.Knotenzahl, 0, STAHLPROFIL_MAX_KNOTEN);
    if (knoten <= 0) {
        // Without a line model of the column there is nothing to refine around.
        *nx = *ny = kMinElemente;
        if (nxGrund) *nxGrund = kMinElemente;
        if (nyGrund) *nyGrund = kMinElemente;
        return;
    }
    if (knoten <= 9) {
        for (int i = 0; i < knoten; ++i) punkte.push_back({p.KnotenY[i], p.KnotenZ[i]});
    } else {
        int ymin = 0, zmin = 0, ymax = 0, zmax = 0;
        for (int i = 1; i < knoten; ++i) {
            if (p.KnotenY[i] < p.KnotenY[ymin]) ymin = i;
            if (p.KnotenZ[i] < p.KnotenZ[zmin]) zmin = i;
            if (p.KnotenY[i] > p.KnotenY[ymax]) ymax = i;
            if (p.KnotenZ[i] > p.KnotenZ[zmax]) zmax = i;
        }
        for (int i : {ymin, zmin, ymax, zmax}) punkte.push_back({p.KnotenY[i], p.KnotenZ[i]});
    }
    for (int k = 0; k < std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER); ++k)
        punkte.push_back({f.Anker[k].x, f.Anker[k].y});

    const double tx = std::min(0.04 * f.bx, 2.0), ty = std::min(0.04 * f.by, 2.0);
    double dmin = 1000.0;
    for (const Punkt& a : punkte)
        for (const Punkt& b : punkte) {
            const double dx = RundeDezimal(std::fabs(a.x - b.x), 3), dy = RundeDezimal(std::fabs(a.y - b.y), 3);
            if (dx > tx && dy > ty) dmin = std::min(dmin, std::hypot(a.x - b.x, a.y - b.y));
        }
    const auto [y0, y1] = std::minmax_element(p.KnotenY, p.KnotenY + knoten);
    const auto [z0, z1] = std::minmax_element(p.KnotenZ, p.KnotenZ + knoten);
    const double ex = std::min((*y1 - *y0) / 15, 50.0), ey = std::min((*z1 - *z0) / 15, 50.0);
    // A column whose nodes share one y (or z) has no extent there: the point spacing alone rules.
    const double sx = ex > 0 ? std::min(dmin / 3, ex) : dmin / 3;
    const double sy = ey > 0 ? std::min(dmin / 3, ey) : dmin / 3;
    const int nx0 = sx > 0 ? anzahl(f.bx / sx) : kMinElemente;
    const int ny0 = sy > 0 ? anzahl(f.by / sy) : kMinElemente;
    if (nxGrund) *nxGrund = nx0;
    if (nyGrund) *nyGrund = ny0;

    // The stresses of the plate peak where the column's edges end and where the anchors pull; on a
    // mesh whose node lines miss those places the peaks come out some 10 to 30 % low and change
    // from one count to the next.  So the counts are chosen near the ones above such that the
    // outer edges of the column's walls (each line widened by half its thickness) and the anchors
    // lie on node lines as nearly as the uniform mesh allows.
    std::vector<double> kx, ky;  // from the plate's lower left corner, mm
    for (int l = 0; l < std::clamp(p.Linienzahl, 0, STAHLPROFIL_MAX_LINIEN); ++l) {
        const int a = p.LinienA[l], e = p.LinienE[l];
        if (a < 0 || a >= knoten || e < 0 || e >= knoten) continue;
        double xa = 0, ya = 0, xe = 0, ye = 0;
        StuetzenKnotenAufPlatte(&f, a, 0, &xa, &ya);
        StuetzenKnotenAufPlatte(&f, e, 0, &xe, &ye);
        const double L = std::hypot(xe - xa, ye - ya);
        if (!(L > 0)) continue;
        const double nxl = -(ye - ya) / L * p.LinienDicke[l] / 2, nyl = (xe - xa) / L * p.LinienDicke[l] / 2;
        for (const double s : {-1.0, 1.0}) {
            for (const auto& [x, y] : {std::pair{xa, ya}, std::pair{xe, ye}}) {
                kx.push_back(f.bx / 2 + x + s * nxl);
                ky.push_back(f.by / 2 + y + s * nyl);
            }
        }
    }
    // Only the outermost edges of the column count: the inner ones of a wall are its other side.
    auto aussen = [](std::vector<double>& v) {
        if (v.empty()) return;
        const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
        v = {*lo, *hi};
    };
    aussen(kx);
    aussen(ky);
    for (int k = 0; k < std::clamp(f.Ankerzahl, 0, FUSSPLATTE_MAX_ANKER); ++k) {
        kx.push_back(f.bx / 2 + f.Anker[k].x);
        ky.push_back(f.by / 2 + f.Anker[k].y);
    }
    *nx = ausgerichtet(nx0, f.bx, kx);
    *ny = ausgerichtet(ny0, f.by, ky);
}

void _FemAutoElementierung() {
    FemSeite& w = Z().w;
    FemAutoElementierung(StahlFussPlatte(), &w.nxAuto, &w.nyAuto, &w.nxGrund, &w.nyGrund);
}

void FemParameter_Seite(int area, int) {
    Zustand& z = Z();
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const int x = 390;
    int y = seite::Ueberschrift(area, x, "Rechenparameter", 25);
    VA_Text(x, y, "Elementierung", &z.aktiv);
    y += 20;
    VA_RadioButton(x + 10, y, "automatisch", 1, &f.AutoNetz, &z.aktiv);
    VA_RadioButton(x + 130, y, "vorgeben", 0, &f.AutoNetz, &z.aktiv);
    y += 26;
    VA_Text(x + 20, y, "Richtung", &z.aktiv);
    VA_Text(x + 100, y, "Anzahl", &z.aktiv);
    VA_Text(x + 170, y, "Abmessung [mm]", &z.aktiv);
    if (f.AutoNetz) {
        _FemAutoElementierung();
        f.nx = z.w.nxAuto;
        f.ny = z.w.nyAuto;
    }
    z.w.ex = f.nx > 0 ? f.bx / f.nx : 0.0;
    z.w.ey = f.ny > 0 ? f.by / f.ny : 0.0;
    int* anzahlZustand = f.AutoNetz ? &z.nurLesen : &z.aktiv;
    y += 20;
    VA_Text(x + 40, y, "x", &z.aktiv);
    VA_IntField(x + 105, y, &f.nx, 3, anzahlZustand);
    if (!f.AutoNetz) SVA_SetCallback(area, anzahlX);
    VA_FloatFieldPlain(x + 180, y, &z.w.ex, 5, 1, &z.nurLesen);
    y += 20;
    VA_Text(x + 40, y, "y", &z.aktiv);
    VA_IntField(x + 105, y, &f.ny, 3, anzahlZustand);
    if (!f.AutoNetz) SVA_SetCallback(area, anzahlY);
    VA_FloatFieldPlain(x + 180, y, &z.w.ey, 5, 1, &z.nurLesen);
    VA_SetIntField(&f.nx, f.nx);
    VA_SetIntField(&f.ny, f.ny);

    y += 40;
    VA_Text(x, y, "Bettung", &z.aktiv);
    y += 20;
    VA_CheckBox(x + 10, y, "Begrenzung der Bettungsreaktion", &f.PressungBegrenzen, &z.aktiv);
    if (f.PressungBegrenzen) {
        y += 22;
        VA_Text(x + 30, y, "mit", &z.aktiv);
        y += 20;
        VA_RadioButton(x + 30, y, "der zulässigen Teilflächenpressung", 0, &f.GrenzArt, &z.aktiv);
        y += 20;
        VA_SetColor(f.GrenzArt == 1 ? Nearest_Color_Index(165, 163, 200) : BLACK_CI);
        int xx = x + 60;
        xx += VA_Text(xx, y, "lim", &z.aktiv) + 3;
        xx += VA_TextIndex(xx, y, zavsymbol::kSigma, "c,d", &z.aktiv) + 3;
        xx += VA_Text(xx, y, "=", &z.aktiv) + 3;
        VA_TextIndex(xx, y, "f", "Rd,u", &z.aktiv);
        VA_SetColor(BLACK_CI);
        y += 22;
        VA_RadioButton(x + 30, y, f.GrenzArt == 1 ? "vorgegebenem Grenzwert von" : "vorgegebenem Grenzwert", 1,
                       &f.GrenzArt, &z.aktiv);
        if (f.GrenzArt == 1) {
            y += 22;
            xx = x + 60;
            xx += VA_Text(xx, y, "lim", &z.aktiv) + 3;
            xx += VA_TextIndex(xx, y, zavsymbol::kSigma, "c,k", &z.aktiv) + 3;
            xx += VA_Text(xx, y, "=", &z.aktiv) + 3;
            xx += VA_FloatFieldChecked(xx, y, &z.w.grenze, 1.0, 6, 2, 0.1, 100.0, "Der Grenzwert der Betonpressung",
                                       &z.aktiv, "kN/cm²") +
                  4;
            VA_Text(xx, y, "kN/cm²", &z.aktiv);
            y += 22;
            xx = x + 60;
            xx += VA_Text(xx, y, "lim", &z.aktiv) + 3;
            xx += VA_TextIndex(xx, y, zavsymbol::kSigma, "c,d", &z.aktiv) + 3;
            xx += VA_Text(xx, y, "= lim", &z.aktiv) + 3;
            xx += VA_TextIndex(xx, y, zavsymbol::kSigma, "c,k", &z.aktiv) + 3;
            xx += VA_Text(xx, y, "/", &z.aktiv) + 3;
            VA_TextIndex(xx, y, zavsymbol::kGamma, "c", &z.aktiv);
        }
    }
    Stuetzenfuss_DraufsichtEinfuegen(area, kDraufsichtFem);
    SVA_Refresh(area);
    seite::Beobachten(area, kDraufsichtFem);
}

int FemParameter_Pruefen(int) {
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    Zustand& z = Z();
    if (f.AutoNetz) {
        _FemAutoElementierung();
        f.nx = z.w.nxAuto;
        f.ny = z.w.nyAuto;
    }
    f.SigmaCk = z.w.grenze * 10000.0;
    return 0;
}

void ResetFemSeite() { Z() = Zustand{}; }

TALP_MODULE_RESET(Stuetzenfuss, "stuetzenfuss/femseite", ResetFemSeite)
