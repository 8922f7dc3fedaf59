// The bedding update after a contact solve, row-wise (FemPlBettungAnpassen) and with each
// element's sum gathered on its own (FemPlBettungAnpassenReferenz), on square and elongated
// meshes with one side of the plate lifted. Each iteration times both on the same input, one
// after the other; the counters give their CPU times and the ratio new / old.
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <vector>

#include "fempl/femplsol.h"

namespace {

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_BettungAnpassen(benchmark::State& state) {
    const int nx = static_cast<int>(state.range(0)), ny = static_cast<int>(state.range(1));
    const FemPlRaster raster{nx, ny, 50.0 / nx, 50.0 / ny};
    const int zeile = ny + 1, nkoor = (nx + 1) * zeile, nele = nx * ny;
    std::vector<double> feder(static_cast<size_t>(nkoor), 0.8), u(static_cast<size_t>(3 * nkoor));
    std::vector<double> alt(static_cast<size_t>(nele), 2.0), neu(alt.size()), bisher(alt.size());
    std::vector<int32_t> knoten(static_cast<size_t>(4 * nele));
    for (int n = 0; n < nkoor; ++n) {
        const int i = n / zeile, j = n % zeile;
        // a tilted plate: a quarter of it lifts off
        u[static_cast<size_t>(3 * n)] = 0.5 - 0.33 * (static_cast<double>(i) / nx + static_cast<double>(j) / ny);
    }
    for (int ie = 0; ie < nx; ++ie)
        for (int je = 0; je < ny; ++je) {
            const int el = ie * ny + je, n0 = ie * zeile + je;
            const int32_t k[4] = {n0, n0 + zeile, n0 + zeile + 1, n0 + 1};
            for (int c = 0; c < 4; ++c) knoten[static_cast<size_t>(4 * el + c)] = k[c];
        }
    double zeilenweise = 0.0, jeElement = 0.0;
    for (auto _ : state) {
        double t0 = cpu_sekunden();
        FemPlBettungAnpassen(raster, nullptr, nkoor, feder.data(), u.data(), knoten.data(), nele, alt.data(),
                             neu.data(), 2.0, -1.0, 3);
        benchmark::ClobberMemory();
        zeilenweise += cpu_sekunden() - t0;
        t0 = cpu_sekunden();
        FemPlBettungAnpassenReferenz(raster, nullptr, nkoor, feder.data(), u.data(), knoten.data(), nele, alt.data(),
                                     bisher.data(), 2.0, -1.0, 3);
        benchmark::ClobberMemory();
        jeElement += cpu_sekunden() - t0;
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["zeilenweise_ms"] = 1e3 * zeilenweise / it;
    state.counters["jeElement_ms"] = 1e3 * jeElement / it;
    state.counters["neu/alt"] = jeElement > 0.0 ? zeilenweise / jeElement : 0.0;
}

}  // namespace

BENCHMARK(BM_BettungAnpassen)
    ->Args({20, 20})
    ->Args({40, 40})
    ->Args({80, 80})
    ->Args({10, 80})
    ->Args({80, 10})
    ->ArgNames({"nx", "ny"})
    ->Unit(benchmark::kMillisecond);
