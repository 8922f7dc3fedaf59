// Eight batch runs of the single footing (examples/einzelfundament-stuetze, as scripts/example.sh
// starts it, each in a work folder of its own) one after the other and side by side, and as the
// reference the same with eight copies of a compute loop (no memory, no files) in one run: the
// counters give the wall times of both ways and the throughput side by side relative to one
// after the other (`Durchsatz_Batchlauf`, `Durchsatz_Rechenschleife`; 8 is the most eight cores
// can give). Each iteration runs the four in turn. Run it on a quiet machine:
//
//     build/bench/batchparallel_bench --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

const fs::path kQuelle = TALP_QUELLBAUM;
constexpr int kLaeufe = 8;

double wand_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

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

fs::path bauteil(const fs::path& w) { return w / "BAUTEILE/einzelfundament-stuetze/POS1"; }

// Starts one batch run in its folder; its process id, or 0.
pid_t starten(const fs::path& w) {
    fs::remove(bauteil(w).string() + ".ZAV");
    fs::remove(bauteil(w).string() + ".pdf");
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
    std::vector<char*> envp;
    for (auto& s : env) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::string programm = TALP_BATCH_PROGRAMM, ziel = bauteil(w).string();
    std::vector<char*> argv{programm.data(), ziel.data(), nullptr};
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&fa, (w / "EXEC/7Q-TALP").c_str());
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, programm.c_str(), &fa, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&fa);
    return rc == 0 ? pid : 0;
}

bool fertig(pid_t pid, const fs::path& w) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           fs::exists(bauteil(w).string() + ".pdf");
}

// The compute loop: a fixed count of dependent floating-point steps in a child process.
pid_t schleife(long schritte) {
    const pid_t pid = fork();
    if (pid != 0) return pid < 0 ? 0 : pid;
    volatile double x = 1.0;
    double y = x;
    for (long i = 0; i < schritte; ++i) y = y * 1.0000001 + 1e-9;
    x = y;
    _exit(0);
}

bool schleifeFertig(pid_t pid) {
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_AchtBatchlaeufe(benchmark::State& state) {
    const fs::path basis = fs::temp_directory_path() / "talp_batchparallel_bench";
    std::vector<fs::path> ordner;
    for (int i = 0; i < kLaeufe; ++i) {
        ordner.push_back(basis / std::to_string(i));
        arbeitsordner(ordner.back());
    }
    // A loop of about the batch run's time.
    constexpr long kSchritte = 40'000'000;
    double reihe = 0.0, nebeneinander = 0.0, schleifeReihe = 0.0, schleifeNeben = 0.0;
    for (auto _ : state) {
        double t0 = wand_sekunden();
        for (const fs::path& w : ordner)
            if (!fertig(starten(w), w)) {
                state.SkipWithError("a batch run failed");
                return;
            }
        reihe += wand_sekunden() - t0;
        t0 = wand_sekunden();
        std::vector<pid_t> pids;
        for (const fs::path& w : ordner) pids.push_back(starten(w));
        bool gut = true;
        for (int i = 0; i < kLaeufe; ++i)
            gut = fertig(pids[static_cast<size_t>(i)], ordner[static_cast<size_t>(i)]) && gut;
        nebeneinander += wand_sekunden() - t0;
        if (!gut) {
            state.SkipWithError("a batch run side by side failed");
            return;
        }
        t0 = wand_sekunden();
        for (int i = 0; i < kLaeufe; ++i) schleifeFertig(schleife(kSchritte));
        schleifeReihe += wand_sekunden() - t0;
        t0 = wand_sekunden();
        pids.clear();
        for (int i = 0; i < kLaeufe; ++i) pids.push_back(schleife(kSchritte));
        for (pid_t p : pids) schleifeFertig(p);
        schleifeNeben += wand_sekunden() - t0;
    }
    fs::remove_all(basis);
    const double it = static_cast<double>(state.iterations());
    state.counters["Reihe_ms"] = 1e3 * reihe / it;
    state.counters["Nebeneinander_ms"] = 1e3 * nebeneinander / it;
    state.counters["Durchsatz_Batchlauf"] = nebeneinander > 0.0 ? reihe / nebeneinander : 0.0;
    state.counters["Schleife_Reihe_ms"] = 1e3 * schleifeReihe / it;
    state.counters["Schleife_Nebeneinander_ms"] = 1e3 * schleifeNeben / it;
    state.counters["Durchsatz_Rechenschleife"] = schleifeNeben > 0.0 ? schleifeReihe / schleifeNeben : 0.0;
}

}  // namespace

BENCHMARK(BM_AchtBatchlaeufe)->Unit(benchmark::kMillisecond)->Iterations(5);
