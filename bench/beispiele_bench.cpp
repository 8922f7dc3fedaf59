// CPU time of one whole calculation of each example component of the tree, read from its input
// file, with the list writing and the side lists included (every run starts with stale results).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "bench/bauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/gsu.h"

namespace {

namespace fs = std::filesystem;

// Taken before the runs set TEMP to folders of their own.
const fs::path kTemp = fs::temp_directory_path();

void Beispiel(benchmark::State& state, const std::string& ordner, const std::string& datei) {
    const fs::path dir = kTemp / ("talp_beispiele_bench_" + ordner);
    if (!bench::bauteilLaden(dir, "examples/" + ordner + "/" + datei)) {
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
    Set_CurOb_Privat_Datapath(nullptr);
    SetComponentPath(nullptr);
    fs::remove_all(dir);
}

// One benchmark per example component.
const bool kRegistriert = [] {
    for (const BEISPIEL& b : Beispiele()) {
        const std::string ordner = b.ordner, datei = b.datei;
        benchmark::RegisterBenchmark(("Beispiel/" + ordner).c_str(), [ordner, datei](benchmark::State& s) {
            Beispiel(s, ordner, datei);
        })->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
