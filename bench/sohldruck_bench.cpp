// Contact pressure under a footing with a gaping joint: the pressure plane inside the plan, and
// the expensive case of a resultant outside the plan, which runs the whole fallback search.
#include <benchmark/benchmark.h>

#include "masque/sohldruck.h"

namespace {

const double kX[4] = {-1, 1, 1, -1}, kY[4] = {-1, -1, 1, 1};

void BM_Sohldruck(benchmark::State& state, double my) {
    for (auto _ : state) benchmark::DoNotOptimize(ASigma0EdMax(4, kX, kY, 400.0, 0.0, my));
}

void BM_SohldruckImKern(benchmark::State& state) { BM_Sohldruck(state, -80.0); }
void BM_SohldruckKlaffend(benchmark::State& state) { BM_Sohldruck(state, -200.0); }
void BM_SohldruckAusserhalb(benchmark::State& state) { BM_Sohldruck(state, -440.0); }

}  // namespace

BENCHMARK(BM_SohldruckImKern)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SohldruckKlaffend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SohldruckAusserhalb)->Unit(benchmark::kMillisecond);
