// The list section of the check after DIN 1045 (7.88) written in steps against the former single
// body: over a table of inputs that reaches every branch, both write the same bytes, the same
// legend, literature and notes.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>

#include "dialog/imsg.h"
#include "durchst/durchst.h"
#include "durchst/durchst88.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

// Runs two writers of the same list section over 20000 generated inputs and requires identical
// text from both. A seeded generator fills one case at a time, and that case goes unchanged to
// each writer in turn. The writers share the global legend, literature and notes lists, so the
// helper that captures a run's text empties these lists first and prints them after the section. A
// difference in a side list therefore fails the comparison just as one in the section does.
void ZavDurchstanzenAlt_vorher(FILE* f, double rand, const DQM* p, const DQM_LAST* L, const DQM_OPTION* o,
                               const DQM_ERGEBNIS_ALT* rec);

namespace {

using Writer = void (*)(FILE*, double, const DQM*, const DQM_LAST*, const DQM_OPTION*, const DQM_ERGEBNIS_ALT*);

// Both the element type and N are deduced from the braced list at the call, so its values must
// share one type: {0.0, 1} would not compile. Each call takes exactly one number from the
// generator.
template <class T, size_t N>
T wahl(std::mt19937& g, const T (&werte)[N]) {
    return werte[g() % N];
}

struct Fall {
    DQM p;
    DQM_LAST L;
    DQM_OPTION o;
    DQM_ERGEBNIS_ALT r[2];
};

// The draws run in a fixed sequence from one generator. Adding, removing or moving one changes the
// later fields and the cases that follow.
void zufallsRecord(std::mt19937& g, DQM_ERGEBNIS_ALT& r) {
    const double laenge[] = {0.3, 0.4, 0.6};
    r.Kegel = g() % 12 == 0;
    r.Lage = static_cast<int>(g() % 5);
    r.h = wahl(g, laenge);
    r.Qr = wahl(g, {150.0, 420.5});
    r.b = wahl(g, laenge);
    r.d = wahl(g, laenge);
    r.dcal = wahl(g, laenge);
    r.dst = wahl(g, laenge);
    r.dr = wahl(g, laenge);
    r.dk = wahl(g, laenge);
    r.redu = wahl(g, {0.0, 0.6, 1.0});
    r.u = wahl(g, {1.2, 2.5});
    r.Ar = wahl(g, {0.25, 1.5});
    r.sigmaBm = wahl(g, {120.0, 300.0});
    r.kappaEx = wahl(g, {1.0, 1.15});
    r.ALf = wahl(g, {0.0, 0.01});
    r.kappaLf = wahl(g, {1.0, 1.3});
    r.taur = wahl(g, {400.0, 900.0});
    r.taurcal = wahl(g, {450.0, 650.0, 950.0});
    r.muMax = wahl(g, {0.01, 0.015, 0.02});
    r.mus = wahl(g, {0.004, 0.012, 0.018});
    r.muvi = wahl(g, {0.0, 0.000001, 0.002, -0.001, -0.00001});
    r.muG = wahl(g, {0.01, 0.015});
    // 0.496 and 1.004 become 0.50 and 1.00 at two decimals, so a comparison of the raw value and
    // one of the rounded value can part here.
    r.k1 = wahl(g, {0.4, 0.496, 0.8, 1.004, 1.2});
    r.k2 = wahl(g, {0.6, 0.696, 0.9, 1.004, 1.3});
    r.kappa1 = wahl(g, {0.9, 1.1});
    r.kappa2 = wahl(g, {0.3, 0.4});
    r.tau1zul = wahl(g, {500.0, 700.0});
    r.tau2zul = wahl(g, {1200.0, 1600.0});
    r.Verh1 = wahl(g, {0.5, 0.999, 1.2});
    r.Verh2 = wahl(g, {0.5, 0.999, 1.2});
    r.das1 = wahl(g, {0.0, 0.0002});
    r.das2 = wahl(g, {-1.0, 0.0, 0.0003});
    r.muGerf1 = wahl(g, {0.006, 0.009});
    r.muGerf2 = wahl(g, {0.008, 0.012});
    r.dAsx1 = wahl(g, {0.0001, 0.0002});
    r.dAsy1 = wahl(g, {0.0001, 0.0003});
    r.dAsx2 = wahl(g, {0.0002, 0.0004});
    r.dAsy2 = wahl(g, {0.0002, 0.0005});
    r.Asbue = wahl(g, {0.0, 0.000005, 0.0012, 0.0016});
    r.AsbueDyn = wahl(g, {0.0, 0.0012, 0.0014});
    // 0.0049999999 lies just under 0.005, which separates an exact comparison from one with a
    // tolerance.
    r.mux = wahl(g, {0.003, 0.005, 0.0049999999, 0.006});
    r.muy = wahl(g, {0.003, 0.005, 0.0049999999, 0.006});
    r.asxmin = wahl(g, {0.0005, 0.0007});
    r.asymin = wahl(g, {0.0005, 0.0008});
}

Fall zufallsFall(std::mt19937& g) {
    Fall c;
    DQM& p = c.p;
    p.Plattenart = static_cast<int>(g() % 3);
    p.Art[0] = static_cast<int>(g() % 2);
    p.Verstaerkung[0] = static_cast<int>(g() % 3);
    p.dm = wahl(g, {0.25, 0.5});
    p.hs[0] = wahl(g, {0.2, 0.3});
    p.lsx[0] = wahl(g, {0.15, 0.2, 0.5, 1.0, 1.5});
    p.lsy[0] = wahl(g, {0.1, 0.3, 0.5, 1.0, 1.5});
    p.Voute[0] = static_cast<int>(g() % 2);
    p.nAussparungen = g() % 3 == 0 ? 1 : 0;
    p.BetonAlt.tau011 = 600.0;
    p.BetonAlt.tau012 = 500.0;
    p.BetonAlt.tau02 = 1800.0;
    p.StahlAlt.Faktor = 1.4;
    p.StahlAlt.Name = "BSt 500 S";
    c.L.pEd = wahl(g, {0.0, 12.0});
    // 0.000001 is not zero but lies below the 0.00001 limit that the input summaries use to decide
    // whether a dynamic share is printed.
    c.L.VEddyn[0] = wahl(g, {0.0, 0.000001, 80.0});
    c.o.asx = wahl(g, {0.0008, 0.003});
    c.o.asy = wahl(g, {0.0008, 0.002});
    c.o.AltKFaktor = static_cast<int>(g() % 4);
    c.o.AltTau011 = static_cast<int>(g() % 2);
    c.o.LaengsOption = static_cast<int>(g() % 2);
    c.o.BewWahl = static_cast<int>(g() % 2);
    c.o.BewArt = static_cast<int>(g() % 3);
    c.o.alphaSchraeg = wahl(g, {45.0, 89.96, 90.0});
    zufallsRecord(g, c.r[0]);
    zufallsRecord(g, c.r[1]);
    // Drawn after both records and set for the first one only.
    c.r[0].Innen = g() % 2 ? 1 : 0;
    return c;
}

// Everything one writer leaves: the section, then the legend, the literature and the notes.
std::string spur(Writer w, const Fall& c) {
    ZavLegendeLoeschen();
    ZavLiteraturLoeschen();
    ZavListeLoeschen(0);
    // One entry already stands in the legend, so the output also shows how a writer treats entries
    // made before it.
    ZavLegendeEintrag("x", "%s", "vorher");
    return talp::test::writtenBy([&](FILE* f) {
        w(f, 1.5, &c.p, &c.L, &c.o, c.r);
        std::fprintf(f, "\n--legende %d\n", ZavLegendeAnzahl());
        ZavLegende(f);
        std::fprintf(f, "\n--literatur\n");
        ZavLiteratur(f);
        std::fprintf(f, "\n--anmerkungen %d\n", ZavListeAnzahl(0));
        for (int i = 0; i < ZavListeAnzahl(0); ++i) std::fprintf(f, "%s\n", ZavListeEintrag(0, i));
    });
}

TEST(Durchst88ZavVergleich, StepsWriteWhatTheFormerBodyWrote) {
    DurchstanzZuruecksetzen();
    MsgSetMode(kMsgVerwerfen);
    // The fixed seed makes case k the same in each run; reaching it again means generating the k
    // cases before it.
    std::mt19937 g(1988);
    for (int k = 0; k < 20000; ++k) {
        const Fall c = zufallsFall(g);
        const std::string neu = spur(&ZavDurchstanzenAlt, c);
        const std::string alt = spur(&ZavDurchstanzenAlt_vorher, c);
        ASSERT_EQ(neu, alt) << "case " << k;
    }
    // A null stream writes nothing in both.
    Fall c;
    // Nothing is compared here: the check is that both calls return.
    ZavDurchstanzenAlt(nullptr, 0.0, &c.p, &c.L, &c.o, c.r);
    ZavDurchstanzenAlt_vorher(nullptr, 0.0, &c.p, &c.L, &c.o, c.r);
}

}  // namespace
