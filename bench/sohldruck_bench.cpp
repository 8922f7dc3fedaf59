// Contact pressure under a footing with a gaping joint, per case: time per call of ASigma0EdMax
// and the solver iterations one call takes (counter "iterationen").
#include <benchmark/benchmark.h>

#include <vector>

#include "masque/sohldruck.h"

namespace {

// The 2 m square about the origin, and the L-shaped plan (the square without its upper right quarter).
const std::vector<double> kQx{-1, 1, 1, -1}, kQy{-1, -1, 1, 1};
const std::vector<double> kLx{-1, 1, 1, 0, 0, -1}, kLy{-1, -1, 0, 0, 1, 1};

// Load N with its resultant at (ex, ey) on the square or on the L-shaped plan.
void BM_Sohldruck(benchmark::State& state, bool quadrat, double N, double ex, double ey) {
    const std::vector<double>& x = quadrat ? kQx : kLx;
    const std::vector<double>& y = quadrat ? kQy : kLy;
    const int n = static_cast<int>(x.size());
    const double Mx = N * ey, My = -N * ex;
    Reset_Sohldruck();
    for (auto _ : state) benchmark::DoNotOptimize(ASigma0EdMax(n, x.data(), y.data(), N, Mx, My));
    state.counters["iterationen"] =
        benchmark::Counter(static_cast<double>(Sohldruck_Iterationen()), benchmark::Counter::kAvgIterations);
    Reset_Sohldruck();
}

}  // namespace

BENCHMARK_CAPTURE(BM_Sohldruck, ImKern, true, 400.0, 0.2, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, KlaffendEinachsig, true, 400.0, 0.5, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, ZweiachsigNaheEcke, true, 400.0, 0.8, 0.85)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, Ausserhalb, true, 400.0, 1.1, 0.0)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, PolygonKlaffend, false, 300.0, -0.2 / 3, 0.8 / 3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Sohldruck, PolygonAusserhalb, false, 300.0, 1.2, 0.3)->Unit(benchmark::kMicrosecond);
