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
#include "foundation/modell/eingabedatei.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/rechnung/fortschritt.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "steel/profilgen.h"

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = TALP_QUELLBAUM;
const fs::path kTemp = fs::temp_directory_path();

void Stuetzenfuss(benchmark::State& state) {
    const std::string threads = std::to_string(state.range(0));
    const fs::path dir = kTemp / ("talp_fortschritt_bench_" + threads);
    fs::remove_all(dir);
    fs::create_directories(dir / "DATA");
    fs::create_directories(dir / "TEMP");
    talp::resetAllModuleState();
    ::setenv("DATA", (dir / "DATA").c_str(), 1);
    ::setenv("TEMP", (dir / "TEMP").c_str(), 1);
    ::setenv("TALP_THREADS", threads.c_str(), 1);
    Schreib_PROFIL_Datei((dir / "DATA" / "PROFIL").string(), PROFIL_Standardsaetze());
    fs::copy_file(kQuelle / "data" / "NACH0057.DEF", dir / "NACH0057.DEF");
    fs::copy_file(kQuelle / "examples" / "fussplatte" / "POS4.INP", dir / "POS4.INP");
    Set_CurOb_Privat_Datapath(dir.c_str());
    SetComponentPath((dir / "POS4").c_str());
    Set_CurOb_Basicname("POS4");
    TalpStartEinrichten();
    // As in a run with the program's screen: the calculation shows its progress box.
    SetTalpFortschrittsanzeige(1);
    SetDatensatzLesenErlaubt(1);
    if (LadeDatensatz((dir / "POS4.INP").string()) != 0) {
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
