// The single footing (examples/einzelfundament-stuetze) in a whole batch run of the program, as
// scripts/example.sh starts it (start-up, the sheets, the calculation, the list and its PDF), side
// by side with its calculation alone in this process (read from its input file, with the list
// writing and the side lists, as in beispiele_bench) and with the PDF of its list alone. Each
// iteration runs all three one after the other; the counters give their CPU times (the batch
// run's as the child process's user and system time) and the ratio batch run / calculation. The
// calculation and the PDF in this process run on the heap policy the batch run's graphic mode sets.
//
//     build/bench/batchlauf_bench --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "bench/bauteil.h"
#include "foundation/rechnung/berechnung.h"
#include "listensatz/zavrender.h"
#include "platform/gsu.h"
#include "platform/heap.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = TALP_QUELLBAUM;
const fs::path kTemp = fs::temp_directory_path();

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double sekunden(const timeval& t) { return static_cast<double>(t.tv_sec) + 1e-6 * static_cast<double>(t.tv_usec); }

// The work folder of a batch run as scripts/example.sh lays it out.
void arbeitsordner(const fs::path& w) {
    fs::remove_all(w);
    for (const char* d : {"EXEC/7Q-TALP", "DATA", "TEMP", "BAUTEILE/einzelfundament-stuetze"})
        fs::create_directories(w / d);
    fs::copy(kQuelle / "foundation/exec/7Q-TALP", w / "EXEC/7Q-TALP", fs::copy_options::recursive);
    fs::copy(kQuelle / "data", w / "DATA", fs::copy_options::recursive);
    fs::copy_file(kQuelle / "examples/einzelfundament-stuetze/POS1.INP",
                  w / "BAUTEILE/einzelfundament-stuetze/POS1.INP");
    std::ofstream(w / "TEMP/berechnen.txt") << "move 273 23\nclick 273 23\nsheet 200\n";
}

// One batch run; its CPU time (user + system), or a negative value when it failed.
double batchlauf(const fs::path& w) {
    const fs::path bauteil = w / "BAUTEILE/einzelfundament-stuetze/POS1";
    fs::remove(bauteil.string() + ".ZAV");
    fs::remove(bauteil.string() + ".pdf");
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (s.rfind("DATA=", 0) && s.rfind("EXEC=", 0) && s.rfind("TEMP=", 0)) env.push_back(s);
    }
    env.push_back("DATA=" + (w / "DATA").string());
    env.push_back("EXEC=" + (w / "EXEC").string());
    env.push_back("TEMP=" + (w / "TEMP").string());
    env.push_back("TALP_SCRIPT=" + (w / "TEMP/berechnen.txt").string());
    env.push_back("TALP_SICHERUNG=nein");
    env.push_back("TALP_BASICNAME=POS1");
    std::vector<char*> envp, argv;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string programm = TALP_BATCH_PROGRAMM, ziel = bauteil.string();
    argv = {programm.data(), ziel.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&fa, (w / "EXEC/7Q-TALP").c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programm.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    if (rc != 0) return -1.0;
    int status = 0;
    rusage ru{};
    if (wait4(pid, &status, 0, &ru) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1.0;
    if (!fs::exists(bauteil.string() + ".pdf")) return -1.0;
    return sekunden(ru.ru_utime) + sekunden(ru.ru_stime);
}

void BM_BatchlaufGegenRechnung(benchmark::State& state) {
    const fs::path w = kTemp / "talp_batchlauf_bench";
    arbeitsordner(w);
    // The calculation in this process, as in beispiele_bench, with the heap as a run keeps it
    // (the graphic mode of the batch run sets the same).
    platform::keepFreedMemory();
    const fs::path dir = w / "rechnung";
    if (!bench::bauteilLaden(dir, "examples/einzelfundament-stuetze/POS1.INP")) {
        state.SkipWithError("the input file cannot be read");
        return;
    }
    const std::string liste = (w / "BAUTEILE/einzelfundament-stuetze/POS1.ZAV").string();
    const std::string pdf = (w / "TEMP/liste.pdf").string();
    double batch = 0.0, rechnung = 0.0, seiten = 0.0;
    int seitenzahl = 0;
    for (auto _ : state) {
        const double b = batchlauf(w);
        if (b < 0.0) {
            state.SkipWithError("the batch run failed");
            break;
        }
        batch += b;
        TalpProgramm().Veraltet = 1;
        double t0 = cpu_sekunden();
        if (CalcTalpa(0) != TALP_ERFOLG) {
            state.SkipWithError("the calculation failed");
            break;
        }
        rechnung += cpu_sekunden() - t0;
        t0 = cpu_sekunden();
        const zavrender::Result r = zavrender::toPdf(liste, pdf);
        seiten += cpu_sekunden() - t0;
        seitenzahl = r.pages;
        if (!r.ok) {
            state.SkipWithError("the PDF of the list failed");
            break;
        }
    }
    Set_CurOb_Privat_Datapath(nullptr);
    SetComponentPath(nullptr);
    const double it = static_cast<double>(state.iterations());
    state.counters["Batchlauf_ms"] = 1e3 * batch / it;
    state.counters["Rechnung_ms"] = 1e3 * rechnung / it;
    state.counters["PDF_ms"] = 1e3 * seiten / it;
    state.counters["Seiten"] = seitenzahl;
    state.counters["Batchlauf/Rechnung"] = rechnung > 0.0 ? batch / rechnung : 0.0;
    fs::remove_all(w);
}

}  // namespace

BENCHMARK(BM_BatchlaufGegenRechnung)->Unit(benchmark::kMillisecond)->Iterations(5);
