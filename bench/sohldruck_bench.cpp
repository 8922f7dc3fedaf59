// Contact pressure under a footing with a gaping joint, per case: time per call of ASigma0EdMax
// (Newton's method on the pressure plane from full contact, the section solver where it does not
// settle), and side by side in the same iterations: the section solver from its fixed start (as
// Eps0 runs it), the section solver from full contact (as ASigma0EdMax ran it) with the sections
// of the outline kept and with a section built for every call (as before the outlines were
// kept), and a plain Newton on the pressure plane written out here as the measure of the others.
// It is not an independent check of the results: it integrates the pressed zone in the same way
// as ASigma0EdMax (the polygon cut at the zero line, its moments by the vertex formulas), only
// without the section solver behind it. Counters: CPU microseconds and solver iterations per call
// of each, and the ratios of the times to the plain Newton (`voll/newton` is ASigma0EdMax's,
// `neu/newton` the former one's). The
// footing is the same in every call, as the collectives of one footing are: its outline is
// built once.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "masque/sohldruck.h"

namespace {

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The plain Newton (the measure of the times, the same pressed-zone integration as ASigma0EdMax):
// the pressure p = a + b x + c y where it is positive, zero elsewhere.
// Its forces R(u) = (int p, int p y, -int p x) over the pressed zone are J(u) u with the moment
// matrix J of the pressed zone, which is also their derivative (p vanishes on the zero line), so
// a Newton step goes to u = J(u)^-1 L. It starts from full contact (u = J^-1 L over the whole plan).
struct Newton {
    std::vector<double> px, py;  // pressed zone, reused between calls

    // Moment matrix of the part of the plan where a + b x + c y >= 0 (the whole plan when all
    // three are zero).
    bool matrix(int n, const double* x, const double* y, const double u[3], double J[3][3]) {
        px.clear();
        py.clear();
        const bool ganz = u[0] == 0.0 && u[1] == 0.0 && u[2] == 0.0;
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
        A /= 2;
        Sx /= 6;
        Sy /= 6;
        Sxx /= 12;
        Syy /= 12;
        Sxy /= 24;
        const double s = A < 0.0 ? -1.0 : 1.0;  // either orientation
        const double z[3][3] = {{A, Sx, Sy}, {Sy, Sxy, Syy}, {-Sx, -Sxx, -Sxy}};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) J[i][j] = s * z[i][j];
        return std::fabs(A) > 0.0;
    }

    static bool loesen(const double J[3][3], const double L[3], double u[3]) {
        const double d = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                         J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                         J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
        if (!(std::fabs(d) > 0.0) || !std::isfinite(d)) return false;
        for (int k = 0; k < 3; ++k) {
            double M[3][3];
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) M[i][j] = j == k ? L[i] : J[i][j];
            u[k] =
                (M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) - M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                 M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0])) /
                d;
        }
        return true;
    }

    // The largest corner pressure, -1.0 when no plane is found; *it the Newton steps.
    double maxDruck(int n, const double* x, const double* y, double N, double Mx, double My, int* it) {
        const double L[3] = {N, Mx, My};
        double u[3] = {0, 0, 0}, J[3][3];
        *it = 0;
        if (!(N > 0.0)) return -1.0;
        // A resultant outside the box of the plan cannot be carried.
        const double ex = -My / N, ey = Mx / N;
        if (ex < *std::min_element(x, x + n) || ex > *std::max_element(x, x + n) || ey < *std::min_element(y, y + n) ||
            ey > *std::max_element(y, y + n))
            return -1.0;
        if (!matrix(n, x, y, u, J) || !loesen(J, L, u)) return -1.0;
        double groesse = 0.0;
        for (int i = 0; i < n; ++i) groesse = std::max({groesse, std::fabs(x[i]), std::fabs(y[i])});
        const double tol = 1e-9 * N * (1.0 + groesse);
        for (*it = 1; *it <= 50; ++*it) {
            if (!matrix(n, x, y, u, J)) return -1.0;
            double r = 0.0;
            for (int i = 0; i < 3; ++i)
                r = std::max(r, std::fabs(J[i][0] * u[0] + J[i][1] * u[1] + J[i][2] * u[2] - L[i]));
            if (r <= tol) {
                double mx = 0.0;
                for (int i = 0; i < n; ++i) mx = std::max(mx, u[0] + u[1] * x[i] + u[2] * y[i]);
                return mx;
            }
            double v[3];
            if (!loesen(J, L, v)) return -1.0;
            std::copy(v, v + 3, u);
        }
        return -1.0;
    }
};

// The 2 m square about the origin, and the L-shaped plan (the square without its upper right quarter).
const std::vector<double> kQx{-1, 1, 1, -1}, kQy{-1, -1, 1, 1};
const std::vector<double> kLx{-1, 1, 1, 0, 0, -1}, kLy{-1, -1, 0, 0, 1, 1};

// Load N with its resultant at (ex, ey) on the square or on the L-shaped plan.
void BM_Sohldruck(benchmark::State& state, bool quadrat, double N, double ex, double ey) {
    const std::vector<double>& x = quadrat ? kQx : kLx;
    const std::vector<double>& y = quadrat ? kQy : kLy;
    const int n = static_cast<int>(x.size());
    constexpr int kAufrufe = 20;  // calls of each start per iteration, so that the clock resolves them
    // The collectives of one footing: the same resultant under loads that differ in their last
    // digits, so that no call meets the plane of the one before.
    double Nk[kAufrufe], Mxk[kAufrufe], Myk[kAufrufe];
    for (int k = 0; k < kAufrufe; ++k) {
        Nk[k] = N * (1.0 + 1e-9 * k);
        Mxk[k] = Nk[k] * ey;
        Myk[k] = -Nk[k] * ex;
    }
    double voll = 0.0, fest = 0.0, schnitt = 0.0, neu = 0.0, newton = 0.0;
    long itVoll = 0, itFest = 0, itSchnitt = 0, itNewton = 0;
    Newton referenz;
    double abweichung = 0.0;
    for (auto _ : state) {
        Reset_Sohldruck();
        double t0 = cpu_sekunden();
        double sVoll = 0.0;
        for (int k = 0; k < kAufrufe; ++k) {
            const double v =
                ASigma0EdMaxMitStart(n, x.data(), y.data(), Nk[k], Mxk[k], Myk[k], SohldruckStart::VollerKontakt);
            benchmark::DoNotOptimize(v);
            sVoll = v;
        }
        voll += cpu_sekunden() - t0;
        itVoll += Sohldruck_Iterationen();
        Reset_Sohldruck();
        t0 = cpu_sekunden();
        for (int k = 0; k < kAufrufe; ++k)
            benchmark::DoNotOptimize(
                ASigma0EdMaxMitStart(n, x.data(), y.data(), Nk[k], Mxk[k], Myk[k], SohldruckStart::Fest));
        fest += cpu_sekunden() - t0;
        itFest += Sohldruck_Iterationen();
        Reset_Sohldruck();
        t0 = cpu_sekunden();
        for (int k = 0; k < kAufrufe; ++k)
            benchmark::DoNotOptimize(ASigma0EdMaxMitStart(n, x.data(), y.data(), Nk[k], Mxk[k], Myk[k],
                                                          SohldruckStart::VollerKontaktSchnitt));
        schnitt += cpu_sekunden() - t0;
        itSchnitt += Sohldruck_Iterationen();
        Sohldruck_UmrisseBehalten(false);
        t0 = cpu_sekunden();
        for (int k = 0; k < kAufrufe; ++k)
            benchmark::DoNotOptimize(ASigma0EdMaxMitStart(n, x.data(), y.data(), Nk[k], Mxk[k], Myk[k],
                                                          SohldruckStart::VollerKontaktSchnitt));
        neu += cpu_sekunden() - t0;
        Sohldruck_UmrisseBehalten(true);
        t0 = cpu_sekunden();
        double sNewton = 0.0;
        for (int k = 0; k < kAufrufe; ++k) {
            int it = 0;
            const double v = referenz.maxDruck(n, x.data(), y.data(), Nk[k], Mxk[k], Myk[k], &it);
            benchmark::DoNotOptimize(v);
            sNewton = v;
            itNewton += it;
        }
        newton += cpu_sekunden() - t0;
        abweichung = std::max(abweichung, std::fabs(sVoll - sNewton) / std::max(1.0, std::fabs(sNewton)));
    }
    Reset_Sohldruck();
    const double aufrufe = static_cast<double>(state.iterations()) * kAufrufe;
    state.counters["vollerKontakt_us"] = 1e6 * voll / aufrufe;
    state.counters["fest_us"] = 1e6 * fest / aufrufe;
    state.counters["schnittVoll_us"] = 1e6 * schnitt / aufrufe;
    state.counters["neuerQuerschnitt_us"] = 1e6 * neu / aufrufe;
    state.counters["newton_us"] = 1e6 * newton / aufrufe;
    state.counters["voll/fest"] = fest > 0.0 ? voll / fest : 0.0;
    state.counters["voll/newton"] = newton > 0.0 ? voll / newton : 0.0;
    state.counters["schnitt/newton"] = newton > 0.0 ? schnitt / newton : 0.0;
    state.counters["neu/newton"] = newton > 0.0 ? neu / newton : 0.0;
    state.counters["it_voll"] = static_cast<double>(itVoll) / aufrufe;
    state.counters["it_fest"] = static_cast<double>(itFest) / aufrufe;
    state.counters["it_schnitt"] = static_cast<double>(itSchnitt) / aufrufe;
    state.counters["it_newton"] = static_cast<double>(itNewton) / aufrufe;
    // Relative difference of the maximum pressures of the two (both -1 when the plan cannot carry).
    state.counters["abweichung"] = abweichung;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Sohldruck, ImKern, true, 400.0, 0.2, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, ImKernZweiachsig, true, 400.0, 0.15, 0.12)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, KlaffendEinachsig, true, 400.0, 0.5, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, ZweiachsigNaheEcke, true, 400.0, 0.8, 0.85)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, Ausserhalb, true, 400.0, 1.1, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, PolygonMittig, false, 300.0, 0.0, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, PolygonKlaffend, false, 300.0, -0.2 / 3, 0.8 / 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, PolygonAusserhalb, false, 300.0, 1.2, 0.3)->Unit(benchmark::kMicrosecond);
