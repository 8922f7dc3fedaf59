// Factorisation and solution of the plate solver's profile matrix for meshes of growing size.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "fempl/femplsky.h"

namespace {

// A structured n x n grid of 4-node elements with 3 freedoms per node, assembled with a simple
// symmetric positive definite element matrix: the storage pattern of a plate mesh.
struct Gitter {
    int n = 0, freiheiten = 0;
    std::vector<int32_t> adr, hoehe;
    std::vector<double> K, rhs;
};

Gitter bauen(int n) {
    Gitter g;
    g.n = n;
    const int knotenProZeile = n + 1;
    g.freiheiten = 3 * knotenProZeile * knotenProZeile;
    g.hoehe.assign(static_cast<size_t>(g.freiheiten), 0);
    g.adr.assign(static_cast<size_t>(g.freiheiten) + 1, 0);
    std::vector<std::vector<int32_t>> listen;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            const int k[4] = {i * knotenProZeile + j, i * knotenProZeile + j + 1, (i + 1) * knotenProZeile + j + 1,
                              (i + 1) * knotenProZeile + j};
            std::vector<int32_t> l;
            for (int q : k)
                for (int f = 0; f < 3; ++f) l.push_back(3 * q + f + 1);
            SkySpaltenhoehen(g.hoehe.data(), 12, l.data());
            listen.push_back(std::move(l));
        }
    int64_t laenge = 0;
    SkyDiagonalAdressen(g.adr.data(), g.hoehe.data(), g.freiheiten, &laenge);
    g.K.assign(static_cast<size_t>(laenge), 0.0);
    std::vector<double> ke(12 * 13 / 2);
    for (const auto& l : listen) {
        size_t p = 0;
        for (int r = 0; r < 12; ++r)
            for (int c = r; c < 12; ++c) ke[p++] = (r == c) ? 12.0 : -0.5 / (1 + c - r);
        SkyAssemblieren(g.K.data(), g.adr.data(), ke.data(), l.data(), 12);
    }
    g.rhs.assign(static_cast<size_t>(g.freiheiten), 1.0);
    return g;
}

void BM_SkyLoesen(benchmark::State& state) {
    const Gitter vorlage = bauen(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        Gitter g = vorlage;
        state.ResumeTiming();
        benchmark::DoNotOptimize(SkyLoesen(g.K.data(), g.adr.data(), g.rhs.data(), g.freiheiten));
        benchmark::ClobberMemory();
    }
    state.counters["Freiheiten"] = vorlage.freiheiten;
    state.counters["Profil"] = static_cast<double>(vorlage.K.size());
}

}  // namespace

BENCHMARK(BM_SkyLoesen)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
