// The base plate on compression-only bedding with tension anchors: one solver run of a load
// collective (mesh, element matrices, profile solution and the contact iteration) for meshes of
// growing size and of both orientations, with a moment large enough to open a gaping joint; the
// same collective's factorisations and solves alone; a second collective of the same plate,
// which starts from the shared factorisation of the first; 32 collectives of one 20 x 20 plate
// one after another and side by side (counters: the cores, the threads used and the ratio of the
// wall times serial / parallel); a whole solve of the first and of the second collective of a
// plate beside the factorisations and solutions it runs.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "base/ibauteil.h"
#include "fempl/femplber.h"
#include "fempl/femplmod.h"
#include "fempl/femplsky.h"
#include "fempl/femplsol.h"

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

// Plate 50 x 50 (nx x ny elements); two anchors per side; a line load with compression at one
// end and tension at the other, along y: the joint gapes.
FemPlModell modell(int nx, int ny) {
    FemPlModell m;
    InitFemPlModell(&m, 4, 2, 1);
    m.Lx = m.Ly = 50.0;
    m.t = 3.0;
    m.E = 21000.0;
    m.nx = nx;
    m.ny = ny;
    m.Bettungsmodul = 2.0;
    m.AnkerX = {5, 45, 5, 45};
    m.AnkerY = {5, 5, 45, 45};
    m.KnotenX = {15, 35};
    m.KnotenY = {25, 25};
    m.KnotenJ = {1};
    m.Iterationen = 30;
    return m;
}

FemPlLinienlasten lasten(int kollektiv) {
    FemPlLinienlasten l;
    InitFemPlLinienlasten(&l, 1);
    l.Kollektiv = kollektiv;
    l.p1i = {5.0};
    l.p1j = {-2.0};
    return l;
}

void BM_FemPlBerechnen(benchmark::State& state) {
    const std::string pfad = arbeitsordner() + "/Fussplatte";
    SetComponentPath(pfad.c_str());
    FemPlModell m = modell(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FemPlLinienlasten l = lasten(1);
    for (auto _ : state) {
        FemPlGeteilteZerlegungVergessen();
        benchmark::DoNotOptimize(FemPlBerechnen(-1, &m, &l, -1, 0.0f));
    }
    FreeFemPlModell(&m);
}

// The next collective of the same plate: its first iteration uses the shared factorisation.
void BM_FemPlBerechnenFolgekollektiv(benchmark::State& state) {
    const std::string pfad = arbeitsordner() + "/Fussplatte";
    SetComponentPath(pfad.c_str());
    FemPlModell m = modell(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FemPlLinienlasten erstes = lasten(1), zweites = lasten(2);
    FemPlGeteilteZerlegungVergessen();
    FemPlBerechnen(-1, &m, &erstes, -1, 0.0f);
    for (auto _ : state) benchmark::DoNotOptimize(FemPlBerechnen(-1, &m, &zweites, -1, 0.0f));
    FreeFemPlModell(&m);
}

// The factorisations and solves of the same collective alone: as many as its contact iteration
// takes, on its first system.
void BM_FemPlNurZerlegungen(benchmark::State& state) {
    FemPlModell m = modell(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    FemPlEingabe e;
    e.Lx = m.Lx;
    e.Ly = m.Ly;
    e.t = m.t;
    e.E = m.E;
    e.nx = m.nx;
    e.ny = m.ny;
    e.c = m.Bettungsmodul;
    e.knotenX = m.KnotenX;
    e.knotenY = m.KnotenY;
    e.linien = {{0, 1, 5.0, -2.0, 0.0, 0.0}};
    for (int a = 0; a < 4; ++a) e.anker.push_back({m.AnkerX[a], m.AnkerY[a], -1.0, 0.0, 0.0, 0.0});
    e.iterationen = m.Iterationen;
    FemPlLoesung L;
    FemPlSystem s;
    FemPlGeteilteZerlegungVergessen();
    FemPlRechnen(e, &L, &s);
    std::vector<double> K(s.K.size()), v(s.rechts.size());
    for (auto _ : state) {
        for (int it = 0; it < L.iterationen; ++it) {
            state.PauseTiming();
            K = s.K;
            v = s.rechts;
            state.ResumeTiming();
            benchmark::DoNotOptimize(SkyLoesen(K.data(), s.adr.data(), v.data(), s.n));
            benchmark::ClobberMemory();
        }
    }
    state.counters["Iterationen"] = L.iterationen;
    FreeFemPlModell(&m);
}

// The collectives of one plate: the line load of the models above, scaled per collective.
std::vector<FemPlEingabe> kollektive(int nx, int ny, int anzahl) {
    FemPlModell m = modell(nx, ny);
    std::vector<FemPlEingabe> v;
    for (int k = 0; k < anzahl; ++k) {
        FemPlEingabe e;
        e.Lx = m.Lx;
        e.Ly = m.Ly;
        e.t = m.t;
        e.E = m.E;
        e.nx = m.nx;
        e.ny = m.ny;
        e.c = m.Bettungsmodul;
        e.knotenX = m.KnotenX;
        e.knotenY = m.KnotenY;
        const double f = 0.5 + k / static_cast<double>(anzahl);
        e.linien = {{0, 1, 5.0 * f, -2.0 / f, 0.0, 0.0}};
        for (int a = 0; a < 4; ++a) e.anker.push_back({m.AnkerX[a], m.AnkerY[a], -1.0, 0.0, 0.0, 0.0});
        e.iterationen = m.Iterationen;
        v.push_back(e);
    }
    FreeFemPlModell(&m);
    return v;
}

void BM_FemPlKollektiveNebeneinander(benchmark::State& state) {
    const std::vector<FemPlEingabe> eingaben = kollektive(20, 20, 32);
    std::vector<const FemPlEingabe*> zeiger;
    for (const auto& e : eingaben) zeiger.push_back(&e);
    const int kerne = static_cast<int>(std::thread::hardware_concurrency());
    const int threads = std::clamp(kerne, 1, 4);
    double seriell = 0.0, parallel = 0.0;
    using Uhr = std::chrono::steady_clock;
    for (auto _ : state) {
        FemPlGeteilteZerlegungVergessen();
        auto t0 = Uhr::now();
        benchmark::DoNotOptimize(FemPlNebeneinanderRechnen(zeiger, 1, true));
        auto t1 = Uhr::now();
        FemPlGeteilteZerlegungVergessen();
        benchmark::DoNotOptimize(FemPlNebeneinanderRechnen(zeiger, threads, true));
        auto t2 = Uhr::now();
        seriell += std::chrono::duration<double>(t1 - t0).count();
        parallel += std::chrono::duration<double>(t2 - t1).count();
    }
    state.counters["Kerne"] = kerne;
    state.counters["Threads"] = threads;
    state.counters["seriell/parallel"] = parallel > 0.0 ? seriell / parallel : 0.0;
}

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// A whole solve beside the factorisations and solutions it runs, in one process: the first
// collective of a plate (FemPlBerechnen after the shared factorisation was forgotten) against as
// many factorisations and solutions of its system as its contact iteration takes, and a second
// collective of the same plate (its first iteration solves on the kept factorisation) against
// its factorisations and solutions, the first of them a solution alone. The kernels' share is
// timed on copies of the system, outside the copying; CPU time of this thread, page faults
// included.
void BM_FemPlLoesungGegenZerlegungen(benchmark::State& state) {
    const std::string pfad = arbeitsordner() + "/Fussplatte";
    SetComponentPath(pfad.c_str());
    const int nx = static_cast<int>(state.range(0)), ny = static_cast<int>(state.range(1));
    FemPlModell m = modell(nx, ny);
    FemPlLinienlasten erstes = lasten(1), zweites = lasten(2);
    zweites.p1i = {4.0};
    zweites.p1j = {-2.5};
    // The systems and iteration counts of both collectives: their input files solved in memory.
    FemPlEingabe e1, e2;
    FemPlGeteilteZerlegungVergessen();
    FemPlBerechnen(-1, &m, &erstes, -1, 0.0f);
    FemPlEingabeLesen(pfad + ".fin", &e1);
    FemPlBerechnen(-1, &m, &zweites, -1, 0.0f);
    FemPlEingabeLesen(pfad + ".fin", &e2);
    FemPlLoesung L1, L2;
    FemPlSystem s1, s2;
    FemPlGeteilteZerlegungVergessen();
    FemPlRechnen(e1, &L1, &s1);
    FemPlRechnen(e2, &L2, &s2);
    FemPlGeteilteZerlegungVergessen();
    std::vector<double> K, v;
    double erste = 0.0, ersteKern = 0.0, zweite = 0.0, zweiteKern = 0.0;
    auto kerne = [&](const FemPlSystem& s, int iterationen, bool ersteGeteilt) {
        double t = 0.0;
        if (ersteGeteilt) {  // the kept factorisation of the first collective
            K = s.K;
            SkyZerlegen(K.data(), s.adr.data(), s.n);
        }
        for (int it = 0; it < iterationen; ++it) {
            v = s.rechts;
            if (it == 0 && ersteGeteilt) {
                const double t0 = cpu_sekunden();
                SkyRueckwaerts(K.data(), s.adr.data(), v.data(), s.n);
                benchmark::ClobberMemory();
                t += cpu_sekunden() - t0;
                continue;
            }
            K = s.K;
            const double t0 = cpu_sekunden();
            benchmark::DoNotOptimize(SkyLoesen(K.data(), s.adr.data(), v.data(), s.n));
            benchmark::ClobberMemory();
            t += cpu_sekunden() - t0;
        }
        return t;
    };
    for (auto _ : state) {
        FemPlGeteilteZerlegungVergessen();
        double t0 = cpu_sekunden();
        benchmark::DoNotOptimize(FemPlBerechnen(-1, &m, &erstes, -1, 0.0f));
        double t1 = cpu_sekunden();
        benchmark::DoNotOptimize(FemPlBerechnen(-1, &m, &zweites, -1, 0.0f));
        double t2 = cpu_sekunden();
        erste += t1 - t0;
        zweite += t2 - t1;
        ersteKern += kerne(s1, L1.iterationen, false);
        zweiteKern += kerne(s2, L2.iterationen, true);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["Iterationen1"] = L1.iterationen;
    state.counters["Iterationen2"] = L2.iterationen;
    state.counters["Loesung1_ms"] = 1e3 * erste / n;
    state.counters["Kerne1_ms"] = 1e3 * ersteKern / n;
    state.counters["Loesung1/Kerne1"] = ersteKern > 0.0 ? erste / ersteKern : 0.0;
    state.counters["Loesung2_ms"] = 1e3 * zweite / n;
    state.counters["Kerne2_ms"] = 1e3 * zweiteKern / n;
    state.counters["Loesung2/Kerne2"] = zweiteKern > 0.0 ? zweite / zweiteKern : 0.0;
    FreeFemPlModell(&m);
}

void Netze(benchmark::internal::Benchmark* b) {
    for (const auto& [nx, ny] :
         {std::pair{10, 10}, std::pair{20, 20}, std::pair{40, 40}, std::pair{80, 10}, std::pair{10, 80}})
        b->Args({nx, ny});
    b->ArgNames({"nx", "ny"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(BM_FemPlBerechnen)->Apply(Netze);
BENCHMARK(BM_FemPlBerechnenFolgekollektiv)->Apply(Netze);
BENCHMARK(BM_FemPlNurZerlegungen)->Apply(Netze);
BENCHMARK(BM_FemPlLoesungGegenZerlegungen)
    ->Args({40, 40})
    ->Args({60, 60})
    ->Args({80, 80})
    ->ArgNames({"nx", "ny"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_FemPlKollektiveNebeneinander)->Unit(benchmark::kMillisecond)->UseRealTime();
