// CPU time of the whole process for the calculation of the column-base example (examples/fussplatte)
// with its progress box, once with one solver thread and once with eight.  With one thread every
// contact iteration reports its count to the box; solved ahead side by side the iterations report
// nothing.  The two figures side by side show what drawing the progress costs.
//
//     build/bench/stuetzenfuss_fortschritt_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "bench/bauteil.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fortschritt.h"
#include "platform/gsu.h"

namespace {

namespace fs = std::filesystem;

const fs::path kTemp = fs::temp_directory_path();

void Stuetzenfuss(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    const fs::path dir = kTemp / ("talp_fortschritt_bench_" + threads);
    ::setenv("TALP_THREADS", threads.c_str(), 1);
    // As in a run with the program's screen: the calculation shows its progress box.
    if (!bench::bauteilLaden(dir, "examples/fussplatte/POS4.INP", [] { SetTalpFortschrittsanzeige(1); })) {
        state.SkipWithError("the input file cannot be read");
        return;
    }
    for (auto _ : state) {
        TalpProgramm().Veraltet = 1;
        if (CalcTalpa(0) != TALP_ERFOLG) {
            state.SkipWithError("the calculation failed");
            break;
        }
    }
    SetTalpFortschrittsanzeige(0);
    ::unsetenv("TALP_THREADS");
    Set_CurOb_Privat_Datapath(nullptr);
    SetComponentPath(nullptr);
    fs::remove_all(dir);
}
BENCHMARK(Stuetzenfuss)->ArgName("threads")->Arg(1)->Arg(8)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
