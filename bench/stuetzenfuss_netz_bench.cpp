// CPU time of the whole process for the calculation of the column-base example (examples/fussplatte)
// with the automatic element mesh of its plate beside the same calculation on a fixed mesh of
// 20 x 20 elements, one after the other in every iteration (counters: the CPU times, their ratio
// and the automatic mesh's counts). The solver runs on as many threads as the machine has cores.
//
//     build/bench/stuetzenfuss_netz_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "bench/bauteil.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/gsu.h"
#include "stuetzenfuss/fussplatte.h"
#include "stuetzenfuss/fussseiten.h"

namespace {

namespace fs = std::filesystem;

// Taken before a run sets TEMP to its own folder, which it removes at its end: a second
// repetition would otherwise ask the temporary folder of a folder that is gone.
const fs::path kTemp = fs::temp_directory_path();

double prozess_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

void BM_StuetzenfussAutoNetzGegenFest20(benchmark::State& state) {
    // A folder of this process: runs side by side (other work trees on the machine) keep apart.
    const fs::path dir = kTemp / ("talp_netz_bench." + std::to_string(::getpid()));
    if (!bench::bauteilLaden(dir, "examples/fussplatte/POS4.INP")) {
        state.SkipWithError("the input file cannot be read");
        return;
    }
    STAHL_FUSSPLATTE& f = StahlFussPlatte();
    const STAHL_FUSSPLATTE eingabe = f;
    int nx = 0, ny = 0;
    FemAutoElementierung(f, &nx, &ny);
    double automatisch = 0.0, fest = 0.0;
    auto rechnen = [&](bool autoNetz) {
        f = eingabe;
        f.AutoNetz = autoNetz ? 1 : 0;
        if (!autoNetz) f.nx = f.ny = 20;
        TalpProgramm().Veraltet = 1;
        const double t0 = prozess_sekunden();
        const int r = CalcTalpa(0);
        const double t = prozess_sekunden() - t0;
        if (r != TALP_ERFOLG) state.SkipWithError("the calculation failed");
        return t;
    };
    for (auto _ : state) {
        automatisch += rechnen(true);
        fest += rechnen(false);
    }
    f = eingabe;
    const double n = static_cast<double>(state.iterations());
    state.counters["nx"] = nx;
    state.counters["ny"] = ny;
    state.counters["Auto_ms"] = 1e3 * automatisch / n;
    state.counters["Fest20_ms"] = 1e3 * fest / n;
    state.counters["Auto/Fest20"] = fest > 0.0 ? automatisch / fest : 0.0;
    Set_CurOb_Privat_Datapath(nullptr);
    SetComponentPath(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(BM_StuetzenfussAutoNetzGegenFest20)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
