// Contact pressure under a footing with a gaping joint, per case: time per call of ASigma0EdMax
// with the solver started from the plane of full contact, and side by side in the same
// iterations from the fixed start of the section solver (counters: CPU microseconds per call and
// solver iterations per call of both, and the ratio of the times full contact / fixed).
#include <benchmark/benchmark.h>

#include <time.h>

#include <vector>

#include "masque/sohldruck.h"

namespace {

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The 2 m square about the origin, and the L-shaped plan (the square without its upper right quarter).
const std::vector<double> kQx{-1, 1, 1, -1}, kQy{-1, -1, 1, 1};
const std::vector<double> kLx{-1, 1, 1, 0, 0, -1}, kLy{-1, -1, 0, 0, 1, 1};

// Load N with its resultant at (ex, ey) on the square or on the L-shaped plan.
void BM_Sohldruck(benchmark::State& state, bool quadrat, double N, double ex, double ey) {
    const std::vector<double>& x = quadrat ? kQx : kLx;
    const std::vector<double>& y = quadrat ? kQy : kLy;
    const int n = static_cast<int>(x.size());
    const double Mx = N * ey, My = -N * ex;
    constexpr int kAufrufe = 20;  // calls of each start per iteration, so that the clock resolves them
    double voll = 0.0, fest = 0.0;
    long itVoll = 0, itFest = 0;
    for (auto _ : state) {
        Reset_Sohldruck();
        double t0 = cpu_sekunden();
        for (int k = 0; k < kAufrufe; ++k)
            benchmark::DoNotOptimize(
                ASigma0EdMaxMitStart(n, x.data(), y.data(), N, Mx, My, SohldruckStart::VollerKontakt));
        voll += cpu_sekunden() - t0;
        itVoll += Sohldruck_Iterationen();
        Reset_Sohldruck();
        t0 = cpu_sekunden();
        for (int k = 0; k < kAufrufe; ++k)
            benchmark::DoNotOptimize(ASigma0EdMaxMitStart(n, x.data(), y.data(), N, Mx, My, SohldruckStart::Fest));
        fest += cpu_sekunden() - t0;
        itFest += Sohldruck_Iterationen();
    }
    Reset_Sohldruck();
    const double aufrufe = static_cast<double>(state.iterations()) * kAufrufe;
    state.counters["vollerKontakt_us"] = 1e6 * voll / aufrufe;
    state.counters["fest_us"] = 1e6 * fest / aufrufe;
    state.counters["voll/fest"] = fest > 0.0 ? voll / fest : 0.0;
    state.counters["it_voll"] = static_cast<double>(itVoll) / aufrufe;
    state.counters["it_fest"] = static_cast<double>(itFest) / aufrufe;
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
