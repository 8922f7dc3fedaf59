// Factorisation and solution of the same plate system by the solver's profile kernels (the one
// the processor gets, and the portable one beside it) and by the banded Cholesky solver dpbsv of
// the reference LAPACK and of the single-threaded OpenBLAS, on square and elongated meshes. The
// system is the one of the first contact iteration (plate on full bedding); each iteration times
// all solvers on fresh copies, one after the other, and reports their CPU times and the ratios,
// and the factorisations alone beside OpenBLAS's dpbtrf. OpenBLAS is loaded at run time from the
// build folder, where `bash scripts/bench-openblas.sh` unpacks it (or from the file TALP_OPENBLAS
// names); without it its counters stay 0. The solution on a factorised system alone stands beside
// OpenBLAS's dpbtrs in the same way.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <time.h>

#include <cstdlib>

#include <vector>

#include "fempl/femplsky.h"
#include "fempl/femplsol.h"

extern "C" void dpbsv_(const char* uplo, const int* n, const int* kd, const int* nrhs, double* ab, const int* ldab,
                       double* b, const int* ldb, int* info);

namespace {

using Dpbsv = void (*)(const char*, const int*, const int*, const int*, double*, const int*, double*, const int*, int*);

using Dpbtrf = void (*)(const char*, const int*, const int*, double*, const int*, int*);
using Dpbtrs = void (*)(const char*, const int*, const int*, const int*, const double*, const int*, double*, const int*,
                        int*);

// OpenBLAS, or null when it is not unpacked. Its own BLAS binds deeply: the reference BLAS this
// program links would otherwise serve OpenBLAS's calls.
void* openblas() {
    static void* h = [] {
        const char* pfad = std::getenv("TALP_OPENBLAS");
        void* b = dlopen(pfad && *pfad ? pfad : TALP_OPENBLAS_STANDARD, RTLD_NOW | RTLD_LOCAL | RTLD_DEEPBIND);
        if (!b) return static_cast<void*>(nullptr);
        if (auto threads = reinterpret_cast<void (*)(int)>(dlsym(b, "openblas_set_num_threads"))) threads(1);
        return b;
    }();
    return h;
}

// dpbsv of OpenBLAS, or null when it is not unpacked; its factorisation and solution alone.
Dpbsv openblas_dpbsv() { return openblas() ? reinterpret_cast<Dpbsv>(dlsym(openblas(), "dpbsv_")) : nullptr; }
Dpbtrf openblas_dpbtrf() { return openblas() ? reinterpret_cast<Dpbtrf>(dlsym(openblas(), "dpbtrf_")) : nullptr; }
Dpbtrs openblas_dpbtrs() { return openblas() ? reinterpret_cast<Dpbtrs>(dlsym(openblas(), "dpbtrs_")) : nullptr; }

double cpu_sekunden() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

FemPlSystem system_fuer(int nx, int ny) {
    FemPlEingabe e;
    e.Lx = e.Ly = 50.0;
    e.t = 3.0;
    e.E = 21000.0;
    e.nx = nx;
    e.ny = ny;
    e.c = 2.0;
    e.knotenX = {15, 35};
    e.knotenY = {25, 25};
    e.linien = {{0, 1, 5.0, -2.0, 0.0, 0.0}};
    e.iterationen = 1;
    FemPlLoesung L;
    FemPlSystem s;
    FemPlRechnen(e, &L, &s);
    return s;
}

void BM_ProfilGegenDpbsv(benchmark::State& state) {
    const FemPlSystem s = system_fuer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int kd = 0;
    std::vector<double> band;
    FemPlSystemBand(s, &kd, &band);
    const Dpbsv openblas = openblas_dpbsv();
    const Dpbtrf trf = openblas_dpbtrf();
    std::vector<double> K, v, ab, b;
    double profil = 0.0, portabel = 0.0, lapack = 0.0, ob = 0.0, zerlegung = 0.0, obZerlegung = 0.0;
    const int n = s.n, nrhs = 1, ldab = kd + 1;
    for (auto _ : state) {
        K = s.K;
        v = s.rechts;
        double t0 = cpu_sekunden();
        benchmark::DoNotOptimize(SkyLoesen(K.data(), s.adr.data(), v.data(), s.n));
        benchmark::ClobberMemory();
        profil += cpu_sekunden() - t0;
        K = s.K;
        v = s.rechts;
        t0 = cpu_sekunden();
        benchmark::DoNotOptimize(SkyLoesenMit(K.data(), s.adr.data(), v.data(), s.n, SkyKern::Portabel));
        benchmark::ClobberMemory();
        portabel += cpu_sekunden() - t0;
        ab = band;
        b = s.rechts;
        int info = 0;
        t0 = cpu_sekunden();
        dpbsv_("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info);
        benchmark::ClobberMemory();
        lapack += cpu_sekunden() - t0;
        if (openblas) {
            ab = band;
            b = s.rechts;
            t0 = cpu_sekunden();
            openblas("U", &n, &kd, &nrhs, ab.data(), &ldab, b.data(), &n, &info);
            benchmark::ClobberMemory();
            ob += cpu_sekunden() - t0;
        }
        // The factorisations alone.
        K = s.K;
        t0 = cpu_sekunden();
        benchmark::DoNotOptimize(SkyZerlegen(K.data(), s.adr.data(), s.n));
        benchmark::ClobberMemory();
        zerlegung += cpu_sekunden() - t0;
        if (trf) {
            ab = band;
            t0 = cpu_sekunden();
            trf("U", &n, &kd, ab.data(), &ldab, &info);
            benchmark::ClobberMemory();
            obZerlegung += cpu_sekunden() - t0;
        }
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["Profil_ms"] = 1e3 * profil / it;
    state.counters["dpbsv_ms"] = 1e3 * lapack / it;
    state.counters["OpenBLAS_ms"] = 1e3 * ob / it;
    state.counters["Profil/dpbsv"] = lapack > 0.0 ? profil / lapack : 0.0;
    state.counters["Profil/OpenBLAS"] = ob > 0.0 ? profil / ob : 0.0;
    state.counters["Portabel_ms"] = 1e3 * portabel / it;
    state.counters["Portabel/OpenBLAS"] = ob > 0.0 ? portabel / ob : 0.0;
    state.counters["kd"] = kd;
    state.counters["Zerlegung_ms"] = 1e3 * zerlegung / it;
    state.counters["dpbtrf_ms"] = 1e3 * obZerlegung / it;
    state.counters["Zerlegung/dpbtrf"] = obZerlegung > 0.0 ? zerlegung / obZerlegung : 0.0;
}

// The solution on a factorised system alone: the solver's kernel (the widest the processor has)
// and the portable one beside OpenBLAS's dpbtrs on its own factorisation.
void BM_SubstitutionGegenDpbtrs(benchmark::State& state) {
    const FemPlSystem s = system_fuer(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    int kd = 0;
    std::vector<double> band;
    FemPlSystemBand(s, &kd, &band);
    const Dpbtrf trf = openblas_dpbtrf();
    const Dpbtrs trs = openblas_dpbtrs();
    std::vector<double> K = s.K, v, b;
    SkyZerlegen(K.data(), s.adr.data(), s.n);
    const int n = s.n, nrhs = 1, ldab = kd + 1;
    int info = 0;
    if (trf) trf("U", &n, &kd, band.data(), &ldab, &info);
    double profil = 0.0, portabel = 0.0, ob = 0.0;
    for (auto _ : state) {
        v = s.rechts;
        double t0 = cpu_sekunden();
        SkyRueckwaerts(K.data(), s.adr.data(), v.data(), s.n);
        benchmark::ClobberMemory();
        profil += cpu_sekunden() - t0;
        v = s.rechts;
        t0 = cpu_sekunden();
        SkyRueckwaertsMit(K.data(), s.adr.data(), v.data(), s.n, SkyKern::Portabel);
        benchmark::ClobberMemory();
        portabel += cpu_sekunden() - t0;
        if (trs) {
            b = s.rechts;
            t0 = cpu_sekunden();
            trs("U", &n, &kd, &nrhs, band.data(), &ldab, b.data(), &n, &info);
            benchmark::ClobberMemory();
            ob += cpu_sekunden() - t0;
        }
    }
    const double it = static_cast<double>(state.iterations());
    state.counters["Profil_ms"] = 1e3 * profil / it;
    state.counters["Portabel_ms"] = 1e3 * portabel / it;
    state.counters["dpbtrs_ms"] = 1e3 * ob / it;
    state.counters["Profil/dpbtrs"] = ob > 0.0 ? profil / ob : 0.0;
    state.counters["Portabel/dpbtrs"] = ob > 0.0 ? portabel / ob : 0.0;
}

}  // namespace

BENCHMARK(BM_ProfilGegenDpbsv)
    ->Args({10, 10})
    ->Args({20, 20})
    ->Args({40, 40})
    ->Args({80, 80})
    ->Args({10, 80})
    ->Args({80, 10})
    ->ArgNames({"nx", "ny"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SubstitutionGegenDpbtrs)
    ->Args({20, 20})
    ->Args({40, 40})
    ->Args({80, 80})
    ->ArgNames({"nx", "ny"})
    ->Unit(benchmark::kMillisecond);
