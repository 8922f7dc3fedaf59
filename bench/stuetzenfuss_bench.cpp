// The calculation of a steel column base: one call of the driver for one load collective (the
// default plate 600 x 300 mm with an HE280B column, four anchors and a shear connector) under a
// compression, a moment that lifts one side, and a horizontal force; no list is written.
#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "platform/scripted.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussplatte.h"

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

void BM_StahlFussPlatteClc(benchmark::State& state) {
    const std::string ordner = arbeitsordner();
    setenv("DATA", ordner.c_str(), 1);
    setenv("EXEC", ordner.c_str(), 1);
    setenv("TEMP", ordner.c_str(), 1);
    scripted::reset();
    Schreib_PROFIL_Datei(ordner + "/PROFIL", PROFIL_Standardsaetze());
    Reset_PROFIL_Cache();
    const std::string pfad = ordner + "/Fussplatte";
    SetComponentPath(pfad.c_str());
    ResetFussPlatteModul();
    InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
    InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
    FUSSPLATTE_LASTGRUPPE g;
    g.lk.push_back({1, 0, 200, 20, 10, 15, 60});
    const double gM[5] = {1.1, 1, 1, 1, 1}, gC[5] = {1.5, 1.3, 1.5, 1.5, 1}, gMu[5] = {1.1, 1, 1, 1, 1};
    for (auto _ : state) {
        const int r = StahlFussPlatteClc(nullptr, 1, gM, gC, gMu, g);
        benchmark::DoNotOptimize(r);
        if (r != 0) state.SkipWithError("calculation failed");
    }
}
BENCHMARK(BM_StahlFussPlatteClc)->Unit(benchmark::kMillisecond);

}  // namespace
