// The contact iteration with the refactorisation from the first changed spring against the same
// iteration factorising every system in full, side by side in one process: whole solves of a
// base plate whose joint gapes at the start of the equations' order (the springs of its lifted
// first nodes stay zero) or at its end, and the calculation of the column-base example
// (examples/fussplatte). Counters: the CPU times of both, their ratio, and the share of the
// columns and of the factorisation work (squares of the column heights) the refactorisation kept.
//
//     build/bench/fempl_nachzerlegung_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "bench/bauteil.h"
#include "fempl/femplsol.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/gsu.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTemp = fs::temp_directory_path();

double sekunden(clockid_t uhr) {
    timespec t{};
    clock_gettime(uhr, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// Adds the counts of the factorisations between `vor` and `nach` to `summe`.
void addieren(FemPlZerlegungsZaehler& summe, const FemPlZerlegungsZaehler& vor, const FemPlZerlegungsZaehler& nach) {
    summe.zerlegungen += nach.zerlegungen - vor.zerlegungen;
    summe.nachzerlegungen += nach.nachzerlegungen - vor.nachzerlegungen;
    summe.spalten += nach.spalten - vor.spalten;
    summe.spaltenBehalten += nach.spaltenBehalten - vor.spaltenBehalten;
    summe.arbeit += nach.arbeit - vor.arbeit;
    summe.arbeitBehalten += nach.arbeitBehalten - vor.arbeitBehalten;
}

// The times of both runs, their ratio, and per iteration the factorisations of the refactorising
// run (`z`), with the shares of the columns and of the work it kept.
void zaehlerSetzen(benchmark::State& state, double voll, double nach, const FemPlZerlegungsZaehler& z) {
    const double n = static_cast<double>(state.iterations());
    state.counters["Voll_ms"] = 1e3 * voll / n;
    state.counters["Nach_ms"] = 1e3 * nach / n;
    state.counters["Nach/Voll"] = voll > 0.0 ? nach / voll : 0.0;
    state.counters["Zerlegungen"] = static_cast<double>(z.zerlegungen) / n;
    state.counters["Nachzerlegungen"] = static_cast<double>(z.nachzerlegungen) / n;
    state.counters["SpaltenBehalten"] =
        z.spalten > 0 ? static_cast<double>(z.spaltenBehalten) / static_cast<double>(z.spalten) : 0.0;
    state.counters["ArbeitBehalten"] =
        z.arbeit > 0 ? static_cast<double>(z.arbeitBehalten) / static_cast<double>(z.arbeit) : 0.0;
}

// A plate 40 x 40 x 2 on bedding 0.5 without anchors under two line loads across x, tension at
// x = 12 and compression at x = 28: the joint gapes over about a quarter of the plate on the
// tension side, which lies at the start of the equations' order (x = 0) with `vorne`, at its end
// otherwise (the loads mirrored).
FemPlEingabe platte(int nx, int ny, bool vorne) {
    FemPlEingabe e;
    e.Lx = e.Ly = 40.0;
    e.t = 2.0;
    e.E = 21000.0;
    e.nx = nx;
    e.ny = ny;
    e.c = 0.5;
    e.gamma = 7.85e-5;
    const double zug = vorne ? 12.0 : 28.0, druck = 40.0 - zug;
    e.knotenX = {zug, zug, druck, druck};
    e.knotenY = {14, 26, 14, 26};
    e.linien = {{0, 1, -2.0, -2.0, 0.0, 0.0}, {2, 3, 6.0, 6.0, 0.0, 0.0}};
    e.iterationen = 40;
    return e;
}

// Whole solves of the first collective of the plate, the full one and the one with the
// refactorisation one after the other in every iteration; CPU time of this thread.
void BM_FemPlNachzerlegungPlatte(benchmark::State& state) {
    const FemPlEingabe e =
        platte(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    FemPlKontext voll, nach;
    voll.nachzerlegen = false;
    nach.nachzerlegen = true;
    FemPlLoesung L;
    double tVoll = 0.0, tNach = 0.0;
    FemPlZerlegungsZaehler z{};
    for (auto _ : state) {
        FemPlGeteilteZerlegungVergessen();
        const double t0 = sekunden(CLOCK_THREAD_CPUTIME_ID);
        benchmark::DoNotOptimize(FemPlRechnen(voll, e, &L));
        const double t1 = sekunden(CLOCK_THREAD_CPUTIME_ID);
        FemPlGeteilteZerlegungVergessen();
        const FemPlZerlegungsZaehler z0 = FemPlZerlegungsStand();
        const double t2 = sekunden(CLOCK_THREAD_CPUTIME_ID);
        benchmark::DoNotOptimize(FemPlRechnen(nach, e, &L));
        const double t3 = sekunden(CLOCK_THREAD_CPUTIME_ID);
        addieren(z, z0, FemPlZerlegungsStand());
        tVoll += t1 - t0;
        tNach += t3 - t2;
    }
    zaehlerSetzen(state, tVoll, tNach, z);
    state.counters["Iterationen"] = L.iterationen;
    FemPlGeteilteZerlegungVergessen();
}

// The calculation of the column-base example with the automatic element mesh of its plate (`fest`
// 0) or a fixed mesh of 20 x 20 elements (1), with the refactorisation and without it one after
// the other in every iteration; CPU time of the whole process (the solver runs on as many
// threads as the machine has cores).
void BM_FemPlNachzerlegungStuetzenfuss(benchmark::State& state) {
    const fs::path dir = kTemp / ("talp_nachzerlegung_bench." + std::to_string(::getpid()));
    if (!bench::bauteilLaden(dir, "examples/fussplatte/POS4.INP")) {
        state.SkipWithError("the input file cannot be read");
        return;
    }
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const STAHL_FUSSPLATTE eingabe = f;
    auto rechnen = [&](bool nachzerlegen) {
        FemPlNachzerlegungErlauben(nachzerlegen);
        f = eingabe;
        f.AutoNetz = state.range(0) == 0 ? 1 : 0;
        if (state.range(0) != 0) f.nx = f.ny = 20;
        TalpProgramm().Veraltet = 1;
        const double t0 = sekunden(CLOCK_PROCESS_CPUTIME_ID);
        const int r = CalcTalpa(0);
        const double t = sekunden(CLOCK_PROCESS_CPUTIME_ID) - t0;
        if (r != TALP_ERFOLG) state.SkipWithError("the calculation failed");
        return t;
    };
    double tVoll = 0.0, tNach = 0.0;
    FemPlZerlegungsZaehler z{};
    for (auto _ : state) {
        tVoll += rechnen(false);
        const FemPlZerlegungsZaehler z0 = FemPlZerlegungsStand();
        tNach += rechnen(true);
        addieren(z, z0, FemPlZerlegungsStand());
    }
    FemPlNachzerlegungErlauben(true);
    f = eingabe;
    zaehlerSetzen(state, tVoll, tNach, z);
    Set_CurOb_Privat_Datapath(nullptr);
    SetComponentPath(nullptr);
    fs::remove_all(dir);
}

}  // namespace

BENCHMARK(BM_FemPlNachzerlegungPlatte)
    ->Args({30, 30, 1})
    ->Args({30, 30, 0})
    ->Args({60, 60, 1})
    ->Args({60, 60, 0})
    ->ArgNames({"nx", "ny", "vorne"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FemPlNachzerlegungStuetzenfuss)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("fest")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
