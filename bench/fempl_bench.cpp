// The base plate on compression-only bedding with tension anchors: one solver run of a load
// collective (mesh, element matrices, profile solution and the contact iteration) for meshes of
// growing size, with a moment large enough to open a gaping joint.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "fempl/femplber.h"
#include "fempl/femplmod.h"

namespace {

std::string arbeitsordner() {
    static std::string ordner = [] {
        std::string t = (std::filesystem::temp_directory_path() / "talp_bench_XXXXXX").string();
        std::vector<char> buf(t.begin(), t.end());
        buf.push_back('\0');
        return std::string(mkdtemp(buf.data()) ? buf.data() : "/tmp");
    }();
    return ordner;
}

void BM_FemPlBerechnen(benchmark::State& state) {
    const std::string pfad = arbeitsordner() + "/Fussplatte";
    SetComponentPath(pfad.c_str());
    FemPlModell m;
    InitFemPlModell(&m, 4, 2, 1);
    m.Lx = m.Ly = 50.0;
    m.t = 3.0;
    m.E = 21000.0;
    m.nx = m.ny = static_cast<int>(state.range(0));
    m.Bettungsmodul = 2.0;
    m.AnkerX = {5, 45, 5, 45};
    m.AnkerY = {5, 5, 45, 45};
    m.KnotenX = {15, 35};
    m.KnotenY = {25, 25};
    m.KnotenJ = {1};
    m.Iterationen = 30;
    FemPlLinienlasten lasten;
    InitFemPlLinienlasten(&lasten, 1);
    lasten.Kollektiv = 1;
    lasten.p1i = {5.0};
    lasten.p1j = {-2.0};  // compression at one end, tension at the other: the joint gapes
    for (auto _ : state) benchmark::DoNotOptimize(FemPlBerechnen(-1, &m, &lasten, -1, 0.0f));
    FreeFemPlModell(&m);
}

}  // namespace

BENCHMARK(BM_FemPlBerechnen)->Arg(10)->Arg(20)->Arg(40)->Unit(benchmark::kMillisecond);
