// CPU time of one whole calculation of each example component of the tree, read from its input
// file, with the list writing and the side lists included (every run starts with stale results).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "steel/profilgen.h"

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = TALP_QUELLBAUM;
// Taken before the runs set TEMP to folders of their own.
const fs::path kTemp = fs::temp_directory_path();

void Beispiel(benchmark::State& state, const std::string& ordner, const std::string& datei) {
    const fs::path dir = kTemp / ("talp_beispiele_bench_" + ordner);
    fs::remove_all(dir);
    fs::create_directories(dir / "DATA");
    fs::create_directories(dir / "TEMP");
    talp::resetAllModuleState();
    ::setenv("DATA", (dir / "DATA").c_str(), 1);
    ::setenv("TEMP", (dir / "TEMP").c_str(), 1);
    Schreib_PROFIL_Datei((dir / "DATA" / "PROFIL").string(), PROFIL_Standardsaetze());
    fs::copy_file(kQuelle / "data" / "NACH0057.DEF", dir / "NACH0057.DEF");
    fs::copy_file(kQuelle / "examples" / ordner / datei, dir / datei);
    const std::string name = fs::path(datei).stem().string();
    Set_CurOb_Privat_Datapath(dir.c_str());
    SetComponentPath((dir / name).c_str());
    Set_CurOb_Basicname(name.c_str());
    TalpStartEinrichten();
    SetDatensatzLesenErlaubt(1);
    if (LadeDatensatz((dir / datei).string()) != 0) {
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
