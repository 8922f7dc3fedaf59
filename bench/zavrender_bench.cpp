// The list renderer on lists of the tree: the PDF of a list (laid out to count its pages, then
// onto the file), its PNG pages at 70 dpi and its layout alone, each a whole call as the program
// makes it. The lists: a single footing's list with its drawings, and the long punching shear list.
//
//     build/bench/zavrender_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "listensatz/zavrender.h"

namespace {

namespace fs = std::filesystem;

const char* const kListen[] = {"foundation/testdata/einzelfundament.zav", "foundation/testdata/durchstanzen.zav"};

std::string liste(const benchmark::State& state) {
    return (fs::path(TALP_QUELLBAUM) / kListen[static_cast<size_t>(state.range(0))]).string();
}

// A folder of its own for the files one benchmark writes.
fs::path ordner(const char* name) {
    const fs::path d = fs::temp_directory_path() / ("zavrender_bench_" + std::string(name));
    fs::create_directories(d);
    return d;
}

zavrender::Options optionen() {
    zavrender::Options o;
    o.date = "01.01.2000";
    return o;
}

void BM_Pdf(benchmark::State& state) {
    const std::string l = liste(state);
    const std::string pdf = (ordner("pdf") / "liste.pdf").string();
    int seiten = 0;
    for (auto _ : state) {
        const zavrender::Result r = zavrender::toPdf(l, pdf, optionen());
        if (!r.ok) state.SkipWithError(r.error.c_str());
        seiten = r.pages;
    }
    state.counters["pages"] = seiten;
}
BENCHMARK(BM_Pdf)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Png70(benchmark::State& state) {
    const std::string l = liste(state);
    const std::string prefix = (ordner("png") / "seite").string();
    for (auto _ : state) {
        const zavrender::Result r = zavrender::toPng(l, prefix, 70, optionen());
        if (!r.ok) state.SkipWithError(r.error.c_str());
    }
}
BENCHMARK(BM_Png70)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Layout(benchmark::State& state) {
    const std::string l = liste(state);
    for (auto _ : state) benchmark::DoNotOptimize(zavrender::layoutOf(l, optionen()).pages);
}
BENCHMARK(BM_Layout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
