// Contact pressure under a polygonal footing that transmits no tension (gaping joint): the pressure
// plane from the section solver on kept outlines, full contact in the kern, the pressures and resultants.
#include "masque/sohldruck.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "base/igeo2d.h"
#include "base/ingo.h"
#include "masque/btnebene.h"
#include "masque/btnpoly.h"
#include "masque/btnsgr.h"
#include "platform/modulereset.h"

namespace {

constexpr double kSkala = 1000000000.0;

// A plane that presses the whole plan (the tangent there is that of every such plane).
const BTN_Dehnungsebene kGedrueckt{0.0, -1e-4, 0.0};

struct QuerschnittLoeschen {
    void operator()(BTN_Querschnitt* q) const { Destroy_BTN_Querschnitt(q); }
};

// A footing outline as the solver uses it: the corners it was built from (compared bit for bit),
// the section with the no-tension line of the given stiffness, and the convex hull of the plan.
// The collectives of one footing meet the same outline again and again; its section is built
// once and kept (the solver leaves a section as it found it: every result is the one a new
// section gives).
struct Umriss {
    std::vector<double> x, y;
    double beta = 0.0;
    std::unique_ptr<BTN_Querschnitt, QuerschnittLoeschen> q;
    std::vector<double> hx, hy;  // hull, counter-clockwise; empty when the plan has fewer than three hull corners
    // Kept with the section once a solve needs them (the outlines of Schnittgr0 never do): its
    // values for the solver and the tangent of a wholly pressed plane.
    bool werteGeprueft = false, werte = false;
    BTN_Querschnittswerte schwerpunkt, alle;
    bool tangenteGeprueft = false, tangente = false;
    BTN_Schnittgroessen gedrueckt;
    // The planes last found for it: the pressures at the corners and at points of one collective
    // ask for the same plane in turn, and the design sections of a footing ask for the planes of
    // its collectives section by section.
    struct Ebene {
        bool gilt = false;
        double last[3] = {0, 0, 0};
        SohldruckStart start = SohldruckStart::Fest;
        int ok = 0;
        BTN_DehnungsebeneErgebnis erg;
    };
    std::array<Ebene, 64> ebenen;
    size_t naechste = 0;  // the entry the next plane takes
};

// The module's state: a counter of solver iterations and the outlines last used.
struct Zustand {
    int iterationen = 0;
    bool behalten = true;
    std::deque<Umriss> umrisse;  // the one used last first
    std::vector<double> zx, zy;  // the pressed zone of a Newton step
};

Zustand& zustand() {
    static Zustand z;
    return z;
}

// A few outlines stay: a footing's plan, the plan shifted to its column, its punching areas, the
// parts of the plan beyond its design sections.
constexpr size_t kUmrisse = 16;

// Section coordinates of the plan: x mirrored and the order reversed (same orientation),
// then made counter-clockwise.
void schnittKoordinaten(int n, const double* x, const double* y, std::vector<double>& ys, std::vector<double>& zs) {
    ys.assign(static_cast<size_t>(n), 0.0);
    zs.assign(static_cast<size_t>(n), 0.0);
    for (int i = 0; i < n; ++i) {
        ys[static_cast<size_t>(i)] = -x[n - 1 - i];
        zs[static_cast<size_t>(i)] = y[n - 1 - i];
    }
    if (n > 0) PolygonMathPositiv(n, ys.data(), zs.data());
}

// Section of the plan with a no-tension line that is linear in compression.
BTN_Querschnitt* druckQuerschnitt(int n, const std::vector<double>& ys, const std::vector<double>& zs, double beta) {
    const double par[10] = {beta, beta, -1000.0, 0.0, -1000.0, 0.0, 1.0, 0.0, 0.0, 0.0};
    Spannungsdehnungslinie* l = Create_BTN_Spannungsdehnungslinie(1, 1, "", par);
    if (!l) return nullptr;
    BTN_Querschnitt* q =
        Create_BTN_QuerschnittPolygon(1, n, ys.data(), zs.data(), 0, nullptr, nullptr, nullptr, l, nullptr);
    Destroy_BTN_Spannungsdehnungslinie(l);
    return q;
}

// The convex hull of the plan (monotone chain, counter-clockwise, collinear points left out).
void huelle(int n, const double* x, const double* y, std::vector<double>& hx, std::vector<double>& hy) {
    hx.clear();
    hy.clear();
    std::vector<std::pair<double, double>> p;
    p.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) p.emplace_back(x[i], y[i]);
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return;
    auto kreuz = [](const std::pair<double, double>& o, const std::pair<double, double>& a,
                    const std::pair<double, double>& b) {
        return (a.first - o.first) * (b.second - o.second) - (a.second - o.second) * (b.first - o.first);
    };
    std::vector<std::pair<double, double>> h(2 * p.size());
    size_t k = 0;
    for (size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && kreuz(h[k - 2], h[k - 1], p[i]) <= 0.0) --k;
        h[k++] = p[i];
    }
    for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
        while (k >= t && kreuz(h[k - 2], h[k - 1], p[i - 1]) <= 0.0) --k;
        h[k++] = p[i - 1];
    }
    h.resize(k - 1);
    if (h.size() < 3) return;
    for (const auto& e : h) {
        hx.push_back(e.first);
        hy.push_back(e.second);
    }
}

// A pressure without tension has its resultant inside the convex hull of the plan: a resultant
// outside the hull (beyond the boundary tolerance of the point test) cannot be carried, and the
// solver would only fail after its whole fallback search. Inside the hull, also in a notch of a
// non-convex plan, the solver decides.
bool resultanteAusserhalb(const Umriss& u, double N, double Mx, double My) {
    if (!(N > 0.0)) return false;
    const double ex = -My / N, ey = Mx / N;
    if (!std::isfinite(ex) || !std::isfinite(ey)) return false;
    if (u.hx.size() < 3) return false;
    return PunktInPolygon(static_cast<int>(u.hx.size()), u.hx.data(), u.hy.data(), ex, ey) == 0;
}

bool gleicheBits(const std::vector<double>& a, const double* b, int n) {
    return a.size() == static_cast<size_t>(n) && std::memcmp(a.data(), b, a.size() * sizeof(double)) == 0;
}

// The outline of the corners with a line of stiffness beta, from the kept ones or built anew
// (then kept, unless keeping is switched off); null when its section cannot be built.
Umriss* umriss(int n, const double* x, const double* y, double beta) {
    Zustand& z = zustand();
    for (auto it = z.umrisse.begin(); it != z.umrisse.end(); ++it) {
        if (std::memcmp(&it->beta, &beta, sizeof beta) != 0 || !gleicheBits(it->x, x, n) || !gleicheBits(it->y, y, n))
            continue;
        if (it != z.umrisse.begin()) {
            Umriss u = std::move(*it);
            z.umrisse.erase(it);
            z.umrisse.push_front(std::move(u));
        }
        return &z.umrisse.front();
    }
    Umriss u;
    u.x.assign(x, x + n);
    u.y.assign(y, y + n);
    u.beta = beta;
    std::vector<double> ys, zs;
    schnittKoordinaten(n, x, y, ys, zs);
    u.q.reset(druckQuerschnitt(n, ys, zs, beta));
    if (!u.q) return nullptr;
    huelle(n, x, y, u.hx, u.hy);
    if (!z.behalten) z.umrisse.clear();
    z.umrisse.push_front(std::move(u));
    if (z.umrisse.size() > kUmrisse) z.umrisse.pop_back();
    return &z.umrisse.front();
}

// The section is taken out of the kept outlines again after a call when keeping is switched off.
void nachDemAufruf() {
    if (!zustand().behalten) zustand().umrisse.clear();
}

double druckBei(double eps0, double gx, double gy, double skala, double x0, double y0) {
    const double v = (eps0 + gx * x0 + gy * y0) * skala;
    return v <= 0.0 ? std::fabs(v) : 0.0;
}

// The plane of the plan in full contact: the pressure linear over the whole plan (the classic
// N / A + M / W). Pressed everywhere, the line linear in compression makes the section forces
// linear in the solver variables x = (-eps0, kappa cos alpha, kappa sin alpha), so the tangent of
// any wholly pressed plane maps x onto the forces; x follows from the loads by one 3 x 3 solve.
// With the resultant in the kern this is the solution, which the solver then only confirms; with
// a gaping joint the nearby start from which it opens the joint. False when the tangent is
// singular.
bool vollerKontakt(Umriss& u, const double lasten[3], BTN_Dehnungsebene* ebene) {
    if (zustand().behalten && !u.tangenteGeprueft) {
        u.tangenteGeprueft = true;
        u.tangente = Calc_BTN_Querschnitt_Steifigkeit(u.q.get(), &kGedrueckt, 1.0, &u.gedrueckt) != 0;
    }
    BTN_Schnittgroessen s = u.gedrueckt;
    if (!u.tangente && !Calc_BTN_Querschnitt_Steifigkeit(u.q.get(), &kGedrueckt, 1.0, &s)) return false;
    // J x = lasten with J(i, j) = d force i / d x j, by Gaussian elimination with row pivoting.
    double a[3][4];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = (j == 0 ? -1.0 : 1.0) * s.t(i, j);
        a[i][3] = lasten[i];
    }
    for (int k = 0; k < 3; ++k) {
        int p = k;
        for (int i = k + 1; i < 3; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        if (!(std::fabs(a[p][k]) > 0.0) || !std::isfinite(a[p][k])) return false;
        if (p != k)
            for (int j = 0; j < 4; ++j) std::swap(a[k][j], a[p][j]);
        for (int i = k + 1; i < 3; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j < 4; ++j) a[i][j] -= f * a[k][j];
        }
    }
    double x[3];
    for (int k = 2; k >= 0; --k) {
        double r = a[k][3];
        for (int j = k + 1; j < 3; ++j) r -= a[k][j] * x[j];
        x[k] = r / a[k][k];
    }
    if (!std::isfinite(x[0]) || !std::isfinite(x[1]) || !std::isfinite(x[2])) return false;
    *ebene = BTN_Ebene_Aus_X(x);
    return true;
}

// True when the plane of full contact pulls at no corner by more than half its largest pressure:
// the resultant lies at most a little beyond the kern and the plane is a near start. Further out
// (a small pressed zone near a corner) the fixed start of the section solver converges faster.
bool kleineZugzone(int n, const double* x, const double* y, const BTN_Dehnungsebene& e) {
    const double gx = -e.kappa * std::cos(e.alpha), gy = e.kappa * std::sin(e.alpha);
    double zug = 0.0, druck = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = e.eps0 + gx * x[i] + gy * y[i];
        zug = std::max(zug, v);
        druck = std::max(druck, -v);
    }
    return zug <= 0.5 * druck;
}

// The plane of a solver result in the outputs; 0, or 1 when the solver failed.
int ergebnis(int ok, const BTN_DehnungsebeneErgebnis& erg, double* eps0, double* gx, double* gy, double* skala) {
    if (!ok) return 1;
    if (eps0) *eps0 = erg.eps0;
    if (gx) *gx = -erg.kappa * std::cos(erg.alpha);
    if (gy) *gy = erg.kappa * std::sin(erg.alpha);
    if (skala) *skala = kSkala;
    return 0;
}

// The pressure plane of the plan for the loads, from the given start of the solver.
int eps0Loesen(int n, const double* x, const double* y, double N, double Mx, double My, SohldruckStart start,
               double* eps0, double* gx, double* gy, double* skala) {
    if (n < 3 || !x || !y) return 1;
    Umriss* u = umriss(n, x, y, 1e12);
    if (!u) return 1;
    if (resultanteAusserhalb(*u, N, Mx, My)) {
        nachDemAufruf();
        return 1;
    }
    BTN_Querschnitt* q = u->q.get();
    const double lasten[3] = {-N, -Mx, My};
    const double last[3] = {N, Mx, My};
    for (const Umriss::Ebene& l : u->ebenen)
        if (l.gilt && l.start == start && std::memcmp(l.last, last, sizeof last) == 0) {
            nachDemAufruf();
            return ergebnis(l.ok, l.erg, eps0, gx, gy, skala);
        }
    const BTN_Grenzwerte lim{1e-6, 100};
    BTN_DehnungsebeneErgebnis erg;
    int flags = 0;
    BTN_Dehnungsebene e;
    if (start == SohldruckStart::VollerKontakt && vollerKontakt(*u, lasten, &e) && kleineZugzone(n, x, y, e)) {
        erg.alpha = e.alpha;
        erg.eps0 = e.eps0;
        erg.kappa = e.kappa;
        flags = BTN_START_VORGEGEBEN;
    }
    if (zustand().behalten && !u->werteGeprueft) {
        u->werteGeprueft = true;
        u->werte = Calc_BTN_Querschnittswerte(q, BTN_FILTER_ALLE, 1, &u->schwerpunkt) &&
                   Calc_BTN_Querschnittswerte(q, BTN_FILTER_ALLE, 0, &u->alle);
    }
    if (u->werte) Set_BTN_Loeser_Querschnittswerte(q, &u->schwerpunkt, &u->alle);
    const int ok = Calc_BTN_Querschnitt_Dehnungsebene(q, lasten, 1.0, &lim, &erg, flags);
    Set_BTN_Loeser_Querschnittswerte(nullptr, nullptr, nullptr);
    zustand().iterationen += erg.iterationen;
    if (zustand().behalten) {
        Umriss::Ebene& l = u->ebenen[u->naechste];
        u->naechste = (u->naechste + 1) % u->ebenen.size();
        l.gilt = true;
        std::copy(last, last + 3, l.last);
        l.start = start;
        l.ok = ok;
        l.erg = erg;
    }
    nachDemAufruf();
    return ergebnis(ok, erg, eps0, gx, gy, skala);
}

// The moment matrix of the part of the plan where a + b x + c y >= 0 (with `ganz` the whole
// plan): the forces (int p, int p y, -int p x) of the pressure p = a + b x + c y over it are
// J (a, b, c). False when that part has no area.
bool druckzone(int n, const double* x, const double* y, const double u[3], bool ganz, double J[3][3]) {
    std::vector<double>& px = zustand().zx;
    std::vector<double>& py = zustand().zy;
    px.clear();
    py.clear();
    for (int i = 0; i < n; ++i) {
        const int j = i + 1 == n ? 0 : i + 1;
        const double pi = ganz ? 1.0 : u[0] + u[1] * x[i] + u[2] * y[i];
        const double pj = ganz ? 1.0 : u[0] + u[1] * x[j] + u[2] * y[j];
        if (pi >= 0.0) {
            px.push_back(x[i]);
            py.push_back(y[i]);
        }
        if ((pi >= 0.0) != (pj >= 0.0)) {
            const double t = pi / (pi - pj);
            px.push_back(x[i] + t * (x[j] - x[i]));
            py.push_back(y[i] + t * (y[j] - y[i]));
        }
    }
    // Area, first and second moments of the polygon from its edges (Green's theorem).
    double A = 0, Sx = 0, Sy = 0, Sxx = 0, Syy = 0, Sxy = 0;
    const size_t m = px.size();
    for (size_t i = 0; i < m; ++i) {
        const size_t j = i + 1 == m ? 0 : i + 1;
        const double x0 = px[i], y0 = py[i], x1 = px[j], y1 = py[j];
        const double k = x0 * y1 - x1 * y0;
        A += k;
        Sx += (x0 + x1) * k;
        Sy += (y0 + y1) * k;
        Sxx += (x0 * x0 + x0 * x1 + x1 * x1) * k;
        Syy += (y0 * y0 + y0 * y1 + y1 * y1) * k;
        Sxy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * k;
    }
    const double o = A < 0.0 ? -1.0 : 1.0;  // either orientation
    A *= o / 2;
    Sx *= o / 6;
    Sy *= o / 6;
    Sxx *= o / 12;
    Syy *= o / 12;
    Sxy *= o / 24;
    const double z[3][3] = {{A, Sx, Sy}, {Sy, Sxy, Syy}, {-Sx, -Sxx, -Sxy}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) J[i][j] = z[i][j];
    return A > 0.0 && std::isfinite(A);
}

// J u = L by Gaussian elimination with row pivoting; false when J is singular.
bool loese3(const double J[3][3], const double L[3], double u[3]) {
    double a[3][4];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) a[i][j] = J[i][j];
        a[i][3] = L[i];
    }
    for (int k = 0; k < 3; ++k) {
        int p = k;
        for (int i = k + 1; i < 3; ++i)
            if (std::fabs(a[i][k]) > std::fabs(a[p][k])) p = i;
        if (!(std::fabs(a[p][k]) > 0.0) || !std::isfinite(a[p][k])) return false;
        if (p != k)
            for (int j = 0; j < 4; ++j) std::swap(a[k][j], a[p][j]);
        for (int i = k + 1; i < 3; ++i) {
            const double f = a[i][k] / a[k][k];
            for (int j = k; j < 4; ++j) a[i][j] -= f * a[k][j];
        }
    }
    for (int k = 2; k >= 0; --k) {
        double r = a[k][3];
        for (int j = k + 1; j < 3; ++j) r -= a[k][j] * u[j];
        u[k] = r / a[k][k];
    }
    return std::isfinite(u[0]) && std::isfinite(u[1]) && std::isfinite(u[2]);
}

constexpr double kAussen = -2.0;

// The largest corner pressure by Newton's method on the pressure plane p = a + b x + c y: the
// forces over the pressed zone are J(u) u, and since p vanishes on the zero line, J(u) is also
// their derivative; a step goes to u = J(u)^-1 L. It starts from full contact (J over the whole
// plan), which in the kern is the solution and is confirmed by the first step. -1.0 when the
// plan has no area or the steps do not settle: the section solver then decides; kAussen when the
// resultant lies outside the hull of the plan, which cannot carry it.
double newtonMaximum(int n, const double* x, const double* y, double N, double Mx, double My) {
    if (n < 3 || !x || !y || !(N > 0.0)) return -1.0;
    Umriss* um = umriss(n, x, y, 1e12);
    if (!um) return -1.0;
    const bool aussen = resultanteAusserhalb(*um, N, Mx, My);
    nachDemAufruf();
    if (aussen) return kAussen;
    const double L[3] = {N, Mx, My};
    double u[3] = {0, 0, 0}, J[3][3];
    if (!druckzone(n, x, y, u, true, J) || !loese3(J, L, u)) return -1.0;
    double groesse = 0.0;
    for (int i = 0; i < n; ++i) groesse = std::max({groesse, std::fabs(x[i]), std::fabs(y[i])});
    // The loads to 1e-12 of N and of N times the size of the plan: far inside the section solver's
    // tolerance (1e-6 of the scaled loads).
    const double tol = 1e-12 * N * (1.0 + groesse);
    for (int k = 1; k <= 60; ++k) {
        if (!druckzone(n, x, y, u, false, J)) return -1.0;
        double r = 0.0;
        for (int i = 0; i < 3; ++i) r = std::max(r, std::fabs(J[i][0] * u[0] + J[i][1] * u[1] + J[i][2] * u[2] - L[i]));
        if (r <= tol) {
            zustand().iterationen += k;
            double mx = 0.0;
            for (int i = 0; i < n; ++i) mx = std::max(mx, u[0] + u[1] * x[i] + u[2] * y[i]);
            return mx;
        }
        double v[3];
        if (!loese3(J, L, v)) return -1.0;
        std::copy(v, v + 3, u);
    }
    return -1.0;
}

}  // namespace

int Eps0(int n, const double* x, const double* y, double N, double Mx, double My, double* eps0, double* gx, double* gy,
         double* skala) {
    return eps0Loesen(n, x, y, N, Mx, My, SohldruckStart::Fest, eps0, gx, gy, skala);
}

double Sigma0Punkt(int n, const double* x, const double* y, double N, double Mx, double My, double x0, double y0) {
    double e = 0, gx = 0, gy = 0, s = 0;
    if (Eps0(n, x, y, N, Mx, My, &e, &gx, &gy, &s) != 0) return -1.0;
    return druckBei(e, gx, gy, s, x0, y0);
}

int Sigma0Punkte(int n, const double* x, const double* y, double N, double Mx, double My, double* p) {
    double e = 0, gx = 0, gy = 0, s = 0;
    const int r = Eps0(n, x, y, N, Mx, My, &e, &gx, &gy, &s);
    if (p)
        for (int i = 0; i < n; ++i) p[i] = r != 0 ? -1.0 : druckBei(e, gx, gy, kSkala, x[i], y[i]);
    return r;
}

double ASigma0EdMaxMitStart(int n, const double* x, const double* y, double N, double Mx, double My,
                            SohldruckStart start) {
    if (n < 1) return -1.0;
    if (start == SohldruckStart::VollerKontakt) {
        const double v = newtonMaximum(n, x, y, N, Mx, My);
        if (v >= 0.0) return v;
        if (v == kAussen) return -1.0;
    }
    double e = 0, gx = 0, gy = 0, s = 0;
    const int r = eps0Loesen(n, x, y, N, Mx, My,
                             start == SohldruckStart::Fest ? SohldruckStart::Fest : SohldruckStart::VollerKontakt, &e,
                             &gx, &gy, &s);
    if (r != 0) return -1.0;
    double mn = 0.0, mx = 0.0;
    for (int i = 0; i < n; ++i) {
        const double v = druckBei(e, gx, gy, kSkala, x[i], y[i]);
        mn = i == 0 ? v : std::fmin(mn, v);
        mx = i == 0 ? v : std::fmax(mx, v);
    }
    return std::fabs(std::fabs(mn) > std::fabs(mx) ? mn : mx);
}

double ASigma0EdMax(int n, const double* x, const double* y, double N, double Mx, double My) {
    return ASigma0EdMaxMitStart(n, x, y, N, Mx, My, SohldruckStart::VollerKontakt);
}

double ASigma0EdMaxRechteck(double a, double b, double xm, double ym, double N, double Mx, double My) {
    const double x[4] = {xm - a / 2, xm + a / 2, xm + a / 2, xm - a / 2};
    const double y[4] = {ym - b / 2, ym - b / 2, ym + b / 2, ym + b / 2};
    return ASigma0EdMax(4, x, y, N, Mx, My);
}

double ASigma0EdMaxKreis(double r, double xm, double ym, double N, double Mx, double My) {
    double x[32], y[32];
    KreisPolygon(r, xm, ym, 32, x, y);
    return ASigma0EdMax(32, x, y, N, Mx, My);
}

int Schnittgr0(int n, const double* x, const double* y, double eps0, double gx, double gy, double skala, double* N,
               double* Mx, double* My) {
    double f[3] = {0.0, 0.0, 0.0};
    int r = 1;
    if (n >= 3 && x && y) {
        Umriss* u = umriss(n, x, y, skala * 1000.0);
        BTN_Querschnitt* q = u ? u->q.get() : nullptr;
        if (q) {
            BTN_Dehnungsebene e;
            e.eps0 = eps0;
            e.kappa = std::sqrt(gx * gx + gy * gy);
            if (e.kappa != 0.0) {
                e.alpha = std::atan2(gy, -gx);
                while (e.alpha < 0.0) e.alpha += 6.283185307179586;
            }
            r = Calc_BTN_Querschnitt_Schnittgroessen(q, &e, 1.0, f) ? 0 : 1;
            nachDemAufruf();
        }
    }
    if (r != 0) {
        BasisMeldung(-1, "^bFEHLER: Fehler in Calc_BTN_Querschnitt_Schnittgroessen!");
        f[0] = f[1] = f[2] = 0.0;
    }
    if (N) *N = -f[0];
    if (Mx) *Mx = -f[1];
    if (My) *My = f[2];
    return r;
}

int Sohldruck_Iterationen() { return zustand().iterationen; }

void Reset_Sohldruck() { zustand() = Zustand{}; }

void Sohldruck_UmrisseBehalten(bool ja) {
    zustand().behalten = ja;
    if (!ja) zustand().umrisse.clear();
}

TALP_MODULE_RESET(Masque, "masque/sohldruck", Reset_Sohldruck)
