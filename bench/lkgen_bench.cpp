// Generation of the load collectives of a structure with 12 actions and 40 load cases: one
// permanent action with two load cases, three variable actions with ten alternative load cases
// each and eight variable actions with one load case each, by the rule with a leading action and
// a limit of 5000 or 50000 collectives (the run ends at the one beyond).  Reports the time per kept
// collective.
#include <benchmark/benchmark.h>

#include <string>

#include "nachweisverw/lkgen.h"
#include "nachweisverw/lkgenvor.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"

namespace {

NACHWEISTYP g_typ;

void Aufbauen(int grenze) {
    Reset_LkGenerierung_Zustand();
    NW_ResetRecords();
    NW_ResetListen();
    g_typ.Id = 5;
    g_typ.StandardRegel = 1;
    g_typ.StandardNachweisart = 1;
    g_typ.StandardKombination = 2;
    NW_NACHWEIS* n = NW_NeuerNachweis();
    n->Typ = &g_typ;

    NW_InitEinwirkungsListe(12);
    for (int i = 0; i < 12; ++i)
        NW_AddEinwirkung(i + 1, ("E" + std::to_string(i + 1)).c_str(), i == 0 ? 1 : 2, 0, 0, 0);
    NW_InitLastfallGruppenListe(0);
    NW_InitLastfallListe(40);
    int nummer = 1;
    for (int k = 0; k < 2; ++k, ++nummer) NW_AddLastfall(nummer, "G", 0, 0);
    for (int a = 1; a <= 3; ++a) {
        for (int k = 0; k < 10; ++k, ++nummer) NW_AddLastfall(nummer, "Q", a, 10 + a);
    }
    for (int a = 4; a < 12; ++a, ++nummer) NW_AddLastfall(nummer, "Q", a, 0);
    NW_InitImperfektionsListe(0);
    NW_Laststruktur& nw = NW_Listen();
    nw.MaxGruppe = 13;
    for (NW_EINWIRKUNG& e : nw.Einwirkungen) e.Ausgewaehlt = e.Art == 2;

    Load_Generierungsvorschrift(nullptr);
    Init_LkGenerierung_Listen();
    LkGenerierung& g = Get_LkGenerierung();
    g.Definition = 2;
    g.Basis = 1;
    g.Regel = 0;
    g.LeitendUnguenstig = 1;
    for (std::size_t i = 0; i < g.Einwirkungstabelle.size(); ++i) {
        LkGenFaktorzeile& z = g.Einwirkungstabelle[i];
        z.Wirkt = 1;
        if (i == 0) {
            z.F[0] = z.F[1] = 1.0;
            z.F[2] = 1.35;
            z.F[3] = 1.0;
        } else {
            z.F[0] = 1.0;
            z.F[1] = 0.7;
            z.F[2] = 1.5;
            z.F[3] = 0.0;
        }
    }
    Set_LkGenerierung_Grenzen(grenze, grenze, 1000, 100);
}

void BM_LkGenerierung(benchmark::State& state) {
    Aufbauen(static_cast<int>(state.range(0)));
    long long kollektive = 0;
    for (auto _ : state) {
        Generiere_Lastkollektive();
        kollektive += Get_LkGenerierung().Ergebnis;
        benchmark::DoNotOptimize(Get_LkGenerierung().Sammelnachweis.ErstesLastkollektiv);
    }
    state.counters["Kombinationen"] = static_cast<double>(Get_LkGenerierung().Kombinationen);
    state.counters["Kollektive"] = static_cast<double>(Get_LkGenerierung().Ergebnis);
    state.counters["s_je_Kollektiv"] =
        benchmark::Counter(static_cast<double>(kollektive), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Reset_LkGenerierung_Zustand();
    NW_ResetRecords();
    NW_ResetListen();
}

}  // namespace

// 5000 and 50000 collectives: the time per kept collective stays the same when the generator
// stays linear.
BENCHMARK(BM_LkGenerierung)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
