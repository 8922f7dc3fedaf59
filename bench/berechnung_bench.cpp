// CPU time of one whole calculation of the single footing example, list writing included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "report/ioliwrt.h"

static void BM_Einzelfundament(benchmark::State& state) {
    TalpStartEinrichten();
    // The collectives below are the check groups of the run: the load set-up from the actions of
    // the component (which has none) would replace them by nothing.
    SetTalpLastaufbau(&TalpGruppenBelassen);
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "berechnung_bench";
    std::filesystem::create_directories(dir);
    SetComponentPath((dir / "POS1").string().c_str());
    ResetTalpDaten();
    SetzeStandardeingabe();
    SetPlattenUmriss(&Talp().Platte);
    Talp().Boden.Standsicherheit = 0;
    Talp().Platte.SohldruckAusgeben = 1;
    LK a, b;
    a.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
    b.Stuetzenlast = {1200.0, 30.0, 0.0, 0.0, -150.0, 1.5, 1.5, 0.8};
    Talp().LastStahlbeton().Kollektive = {a, b};
    for (auto _ : state) {
        TalpProgramm().Veraltet = 1;
        if (CalcTalpa(0) != TALP_ERFOLG || ZavListeAnzahl(1) > 0) {
            state.SkipWithError("the calculation of the footing did not go through");
            break;
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_Einzelfundament)->Unit(benchmark::kMillisecond);
