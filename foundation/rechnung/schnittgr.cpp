// Section forces of the footing plate under one collective: moment and shear in a straight
// section, and the moment along the zero line of the soil pressure.
#include "foundation/rechnung/schnittgr.h"

#include <cmath>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "boden/standerdwiderstand.h"
#include "foundation/modell/lastresult.h"
#include "masque/sohldruck.h"

namespace {

// The part of the outline on the left of the directed line through (x1, y1), (x2, y2), both taken
// in the frame with negated y; the part comes back in plate coordinates.
void teilGespiegelt(const std::vector<double>& ux, const std::vector<double>& uy, double x1, double y1, double x2,
                    double y2, std::vector<double>& px, std::vector<double>& py) {
    std::vector<double> my(uy.size());
    for (size_t i = 0; i < uy.size(); ++i) my[i] = -uy[i];
    const double lx[2] = {x1, x2};
    const double ly[2] = {-y1, -y2};
    int k = 0;
    px.clear();
    py.clear();
    TeilPolygon(static_cast<int>(ux.size()), ux.data(), my.data(), lx, ly, &k, px, py);
    px.resize(k);
    py.resize(k);
    for (double& v : py) v = -v;
}

std::vector<double> verschoben(const std::vector<double>& v, double d) {
    std::vector<double> o(v);
    for (double& e : o) e -= d;
    return o;
}

}  // namespace

int GetQMSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha, double* M, double* V) {
    *M = -1.0;
    *V = -1.0;
    const TALP_DATEN& t = Talp();
    const PLATTE& p = t.Platte;
    const double xc = t.Stuetze.StuetzeX, yc = t.Stuetze.StuetzeY;
    STUETZENLAST R = LastResultierendeSohle(xc, yc, p.PlatteH, lk, q);
    std::vector<double> sx = verschoben(p.UmrissX, xc), sy = verschoben(p.UmrissY, yc);
    const int n = static_cast<int>(sx.size());
    if (RundeDezimal(mob, 2) > 0.0) {
        double dMx = 0, dMy = 0;
        StandErdwiderstand(n, sx.data(), sy.data(), mob, R.Hx, R.Hy, nullptr, nullptr, &dMx, &dMy);
        R.Mx += dMx;
        R.My += dMy;
    }
    double x1 = x0, y1 = y0, x2 = x0 + std::cos(alpha), y2 = y0 + std::sin(alpha);
    std::vector<double> tx, ty;
    teilGespiegelt(p.UmrissX, p.UmrissY, x1, y1, x2, y2, tx, ty);
    if (!tx.empty() && PunktInPolygon(static_cast<int>(tx.size()), tx.data(), ty.data(), xc, yc) != 0)
        teilGespiegelt(p.UmrissX, p.UmrissY, x2, y2, x1, y1, tx, ty);
    if (tx.size() < 3) {
        *M = 0.0;
        *V = 0.0;
        return 0;
    }
    double e0 = 0, gx = 0, gy = 0, s = 0;
    if (Eps0(n, sx.data(), sy.data(), R.N, R.Mx, R.My, &e0, &gx, &gy, &s) != 0) return 1;
    const int k = static_cast<int>(tx.size());
    std::vector<double> stx = verschoben(tx, xc), sty = verschoben(ty, yc);
    double Rb = 0, Sx = 0, Sy = 0;
    Schnittgr0(k, stx.data(), sty.data(), e0, gx, gy, s, &Rb, &Sx, &Sy);
    Sx += Rb * (yc - y0);
    Sy += Rb * (x0 - xc);
    const double th = WinkelStrecke(x0, -y0, x0 + std::cos(alpha), -(y0 + std::sin(alpha)));
    const double mBoden = std::fabs(std::cos(th) * Sx - std::sin(th) * Sy);

    STUETZENLAST L = LastResultierendeImPolygon(k, tx.data(), ty.data(), lk, q);
    const STUETZENLAST& c = lk.Stuetzenlast;
    if (PunktInPolygon(k, tx.data(), ty.data(), xc, yc) != 0) {
        const double dz = L.z - c.z;
        L.N -= c.N;
        L.Hx -= c.Hx;
        L.Hy -= c.Hy;
        L.Mx = L.Mx - c.Mx - dz * c.Hy - c.N * (c.y - L.y);
        L.My = L.My - c.My - c.N * (L.x - c.x) + dz * c.Hx;
    }
    const double A = L.Mx - L.z * L.Hy - L.N * (y0 - L.y);
    const double B = L.My + L.z * L.Hx + L.N * (x0 - L.x);
    const double mLast = std::fabs(std::cos(th) * A - std::sin(th) * B);
    *M = mBoden - mLast;
    *V = Rb - L.N;
    return 0;
}

std::optional<double> MomentImSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha) {
    double M = 0, V = 0;
    if (GetQMSchnitt(lk, q, mob, x0, y0, alpha, &M, &V) != 0) return std::nullopt;
    return M;
}

double GetMSchnitt(const LK& lk, double q, double mob, double x0, double y0, double alpha) {
    return MomentImSchnitt(lk, q, mob, x0, y0, alpha).value_or(MSCHNITT_OHNE_GLEICHGEWICHT);
}

double GetMNullLinie(const LK& lk, double q, double* F, double X[2], double Y[2]) {
    const PLATTE& p = Talp().Platte;
    const int n = p.UmrissAnzahl();
    const double* ux = p.UmrissX.data();
    const double* uy = p.UmrissY.data();
    X[0] = X[1] = Y[0] = Y[1] = 0.0;
    *F = 0.0;
    STUETZENLAST R = LastResultierendeSohle(0.0, 0.0, 0.0, lk, q);
    double a0 = 0, a1 = 0, a2 = 0, s = 0;
    if (Eps0(n, ux, uy, R.N, R.Mx, R.My, &a0, &a1, &a2, &s) != 0) return NULLLINIE_OHNE_GLEICHGEWICHT;
    auto klein = [](double v) { return v > -1e-10 && v < 1e-10; };
    auto hebt = [&](double x, double y) { return RundeDezimal((a0 + a1 * x + a2 * y) * s, 5) > 0.0; };
    const double flaeche = PolygonFlaeche(n, ux, uy);
    double lx[2], ly[2];
    if (klein(a1) && klein(a2)) {
        if (s * a0 < 0.0) return 0.0;
        *F = flaeche;
        return NULLLINIE_GANZ_ABHEBEND;
    } else if (klein(a2)) {
        lx[0] = lx[1] = -a0 / a1;
        ly[0] = 0.0;
        ly[1] = 1.0;
    } else if (klein(a1)) {
        lx[0] = 0.0;
        lx[1] = 1.0;
        ly[0] = ly[1] = -a0 / a2;
    } else {
        lx[0] = 0.0;
        ly[0] = -a0 / a2;
        lx[1] = -a0 / a1;
        ly[1] = 0.0;
        if (std::hypot(lx[1] - lx[0], ly[1] - ly[0]) < 1e-9) {
            // A zero line through the origin: the second point one metre along the line.
            lx[1] = a2;
            ly[1] = -a1;
            double l = std::hypot(lx[1], ly[1]);
            lx[1] /= l;
            ly[1] /= l;
        }
    }
    int heben = 0, druck = 0;
    for (int i = 0; i < n; ++i) (hebt(ux[i], uy[i]) ? heben : druck)++;
    if (heben == 0) return 0.0;
    if (druck == 0) {
        *F = flaeche;
        return NULLLINIE_GANZ_ABHEBEND;
    }
    std::vector<double> sx, sy;
    int m = SchnittpunktPolygonGerade(n, ux, uy, 1, lx, ly, sx, sy);
    std::vector<double> tx, ty;
    std::vector<double> vx(ux, ux + n), vy(uy, uy + n);
    teilGespiegelt(vx, vy, lx[0], ly[0], lx[1], ly[1], tx, ty);
    if (tx.size() >= 3) {
        double cx = 0, cy = 0;
        PolygonSchwerpunkt(static_cast<int>(tx.size()), tx.data(), ty.data(), &cx, &cy);
        if (!hebt(cx, cy)) teilGespiegelt(vx, vy, lx[1], ly[1], lx[0], ly[0], tx, ty);
    }
    const int k = static_cast<int>(tx.size());
    if (k < 3 || m < 2) return 0.0;
    *F = PolygonFlaeche(k, tx.data(), ty.data());
    STUETZENLAST L = LastResultierendeImPolygon(k, tx.data(), ty.data(), lk, q);
    const double x1 = sx[0], y1 = sy[0], x2 = sx[m - 1], y2 = sy[m - 1];
    const double A = L.Mx - L.z * L.Hy - L.N * (y1 - L.y);
    const double B = L.My + L.z * L.Hx + L.N * (x1 - L.x);
    const double th = WinkelStrecke(x1, -y1, x2, -y2);
    const double Mv = std::fabs(std::cos(th) * A - std::sin(th) * B);
    double laenge = 0.0;
    for (int i = 0; i + 1 < m; ++i) {
        double mx = (sx[i] + sx[i + 1]) / 2.0, my = (sy[i] + sy[i + 1]) / 2.0;
        if (PunktInPolygon(n, ux, uy, mx, my) != 0) laenge += std::hypot(sx[i + 1] - sx[i], sy[i + 1] - sy[i]);
    }
    X[0] = x1;
    Y[0] = y1;
    X[1] = x2;
    Y[1] = y2;
    if (laenge < 1e-9) {  // the zero line only touches the outline: nothing lifts
        *F = 0.0;
        return 0.0;
    }
    return Mv / laenge;
}
