// Solver runs of bedded plates in a temporary folder: the input file and its limits, collectives
// in sequence, the two-anchor retry, memory budgets, the extremes cache and broken meshes.
#include "fempl/femplber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplabf.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "fempl/femplsol.h"
#include "platform/laufkonfig.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

// The plate of the bedding cases: 40 x 40 x 2 cm on bedding 1.0, 10 x 10 elements.
void platte(FemPlModell& m, int anker = 0, int linien = 1) {
    InitFemPlModell(&m, anker, 2 * linien, linien);
    m.Lx = m.Ly = 40.0;
    m.t = 2.0;
    m.E = 21000.0;
    m.nx = m.ny = 10;
    m.Bettungsmodul = 1.0;
    for (int l = 0; l < linien; ++l) {
        m.KnotenX[2 * l] = 10;
        m.KnotenY[2 * l] = 20;
        m.KnotenX[2 * l + 1] = 30;
        m.KnotenY[2 * l + 1] = 20;
        m.KnotenI[l] = 2 * l;
        m.KnotenJ[l] = 2 * l + 1;
    }
}

class FemPlLauf : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        pfad = dir.file("Stuetzenfuss Position 12");
        SetComponentPath(pfad.c_str());
        InitFemPlLinienlasten(&lasten, 1);
        lasten.Kollektiv = 1;
    }
    void TearDown() override {
        FreeFemPlModell(&modell);
        FreeFemPlLinienlasten(&lasten);
        FreshState::TearDown();
    }
    int rechnen(int lk, int prozess = -1) {
        lasten.Kollektiv = lk;
        return FemPlBerechnen(prozess, &modell, &lasten, -1, 0.0f);
    }
    int64_t groesse(const std::string& endung) {
        std::error_code ec;
        const auto s = std::filesystem::file_size(pfad + endung, ec);
        return ec ? -1 : static_cast<int64_t>(s);
    }

    TempDir dir;
    std::string pfad;
    FemPlModell modell;
    FemPlLinienlasten lasten;
};

TEST(FemPlModell, InitUndResize) {
    FemPlModell m;
    InitFemPlModell(&m, 0, 0, 0);
    EXPECT_EQ(m.Bettungsgrenze, -1.0);
    EXPECT_EQ(m.Unterteilungen, 1);
    EXPECT_EQ(m.Iterationen, 1);
    EXPECT_EQ(m.GlaettungAbfall, 1.0);
    EXPECT_EQ(m.GlaettungRadiusFaktor, 1.0);
    EXPECT_TRUE(m.AnkerX.empty());
    ResizeFemPlModell(&m, 2, 2, 1);
    m.AnkerX[1] = 5;
    m.Breite[0] = 3;
    ResizeFemPlModell(&m, 2, 2, 1);
    EXPECT_EQ(m.AnkerX[1], 0.0);
    EXPECT_EQ(m.Breite[0], -1.0);
    FemPlSetzeAktuellesModell(&m);
    FemPlModell anderes;
    FreeFemPlModell(&anderes);
    EXPECT_EQ(FemPlAktuellesModell(), nullptr);
    FreeFemPlModell(&m);
}

TEST(FemPlModell, LinienlastenTeilen) {
    FemPlModell m;
    InitFemPlModell(&m, 0, 4, 2);
    m.KnotenX = {0, 10, 0, 10};
    m.KnotenY = {0, 0, 5, 5};
    m.KnotenI = {0, 2};
    m.KnotenJ = {1, 3};
    m.Breite = {6.0, 0.0};
    FemPlLinienlasten l;
    InitFemPlLinienlasten(&l, 2);
    l.Kollektiv = 4;
    l.p1i = {3, 1};
    l.p1j = {6, 1};
    l.p2i = {9, 2};
    l.p2j = {0, 2};
    FemPlSetzeAktuellesModell(&m);
    int nk = 0, nl = 0;
    std::vector<double> kx, ky;
    std::vector<int> ki, kj;
    FemPlLinienlasten t;
    FemPlLinienlastenTeilen(3, l, &nk, &kx, &ky, &nl, &ki, &kj, &t);
    ASSERT_EQ(nl, 4);
    EXPECT_EQ(nk, 8);
    EXPECT_EQ(t.Kollektiv, 4);
    const double versatz[3] = {-2, 0, 2};
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(ky[ki[r]], versatz[r], 1e-12);  // left of the direction +x is +y
        EXPECT_NEAR(kx[kj[r]], 10.0, 1e-12);
        EXPECT_NEAR(t.p1i[r], 1.0, 1e-12);
        EXPECT_NEAR(t.p1j[r], 2.0, 1e-12);
        EXPECT_NEAR(t.p2i[r], 3.0, 1e-12);
    }
    EXPECT_EQ(ky[ki[3]], 5.0);
    EXPECT_EQ(t.p1i[3], 1.0);
    FemPlLinienlastenTeilen(1, l, &nk, &kx, &ky, &nl, &ki, &kj, &t);
    EXPECT_EQ(nl, 2);
    EXPECT_EQ(ky[ki[0]], 0.0);
    EXPECT_EQ(t.p1j[0], 6.0);
    FreeFemPlModell(&m);
}

TEST_F(FemPlLauf, VolleBettungEinDurchlauf) {
    platte(modell);
    modell.Flaechenlast = 0.01;
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 1): maximale Iterationstiefe erreicht!");
    // The work files carry the whole component path.
    EXPECT_EQ(FemPlBasisname(), pfad);
    EXPECT_EQ(groesse(".ele"), 80 * 100);
    EXPECT_EQ(groesse(".kne"), 48 * 121);
    EXPECT_EQ(groesse(".ane"), 0);
    double kraft = 0;
    EXPECT_DOUBLE_EQ(FemPlDruckflaeche(0, &kraft), 1600.0);
    EXPECT_NEAR(kraft, 16.0, 1e-4);
    for (int e = 0; e < 100; ++e) EXPECT_NEAR(FemPlElementErgebnis(0, e).sb, 0.01, 1e-7);
    EXPECT_NEAR(FemPlMittlerePressungKnoten(0), 0.01, 1e-7);
    EXPECT_DOUBLE_EQ(FemPlPressungsflaecheUeber(0, 0.02, &kraft), 0.0);
    EXPECT_EQ(kraft, 0.0);
}

TEST_F(FemPlLauf, DateiInhaltUndGrenzenDerTeilung) {
    platte(modell);
    modell.nx = 5;
    modell.ny = 100;
    modell.Iterationen = 3;
    lasten.p1i[0] = lasten.p1j[0] = 0.5;
    rechnen(1, 7);
    EXPECT_EQ(FemPlBasisname(), pfad + "_07");
    const std::string fin = readFile(pfad + "_07.fin");
    EXPECT_NE(fin.find(" 40.000000 40.000000 2.000000 10 80 /\n"), std::string::npos) << fin;
    EXPECT_NE(fin.find(" 0 1 5.000000e-001 5.000000e-001 0.000000e+000 0.000000e+000 /\n"), std::string::npos);
    EXPECT_NE(fin.find(" 1.000000 -1.000000 0.000000 /\n"), std::string::npos);
    EXPECT_EQ(fin.substr(fin.size() - 10), " 1 /\n 3 /\n");
    const std::string net = readFile(pfad + "_07.net");
    EXPECT_EQ(net.rfind("#ANZAHL: Koordinaten, Elemente, Knoten pro Element, Anker, Lastknoten, "
                        "Elementbreite in x-/y-Ri\n 891 800 4 0 20 4 0.5\n",
                        0),
              0u)
        << net.substr(0, 200);
    EXPECT_EQ(FemPlAktuellesNetz().nKnoten, 11 * 81);
}

TEST_F(FemPlLauf, KollektiveInReiheUndFehlschlagVerschiebtNichts) {
    platte(modell);
    modell.Iterationen = 100;
    for (int lk = 1; lk <= 3; ++lk) {
        lasten.p1i[0] = lasten.p1j[0] = 0.1 * lk;
        EXPECT_EQ(rechnen(lk), 0) << FemPlLetzterFehler();
    }
    EXPECT_EQ(groesse(".ele"), 3 * 8000);
    const double s2 = FemPlSummePressungElemente(2);
    // Again from collective 1: the files start anew.
    lasten.p1i[0] = lasten.p1j[0] = 0.1;
    rechnen(1);
    EXPECT_EQ(groesse(".ele"), 8000);
    // Collective 2 fails (no bedding, singular); collective 3 keeps its place.
    modell.Bettungsmodul = 0.0;
    EXPECT_EQ(rechnen(2), 1);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 2): Gleichungssystem singulär!");
    modell.Bettungsmodul = 1.0;
    lasten.p1i[0] = lasten.p1j[0] = 0.3;
    EXPECT_EQ(rechnen(3), 0);
    EXPECT_EQ(groesse(".ele"), 3 * 8000);
    EXPECT_NEAR(FemPlSummePressungElemente(2), s2, 1e-12);
    EXPECT_EQ(FemPlElementErgebnis(1, 0).index, -1);  // the failed collective has no results
    EXPECT_EQ(FemPlGehaltenesKollektiv(), -1);
    EXPECT_EQ(FemPlElementErgebnis(0, 0).index, 0);
}

TEST_F(FemPlLauf, Grenzen) {
    // 101 line loads fail before the input file is written.
    platte(modell, 0, 101);
    InitFemPlLinienlasten(&lasten, 101);
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), "  Fehler bei der FE-Berechnung: Zu viele Linienlasten!");
    EXPECT_EQ(groesse(".fin"), -1);
    // 40 wide line loads split in 3 are too many; 2 fit. The caller's model keeps its count.
    platte(modell, 0, 40);
    for (auto& b : modell.Breite) b = 4.0;
    modell.Unterteilungen = 3;
    InitFemPlLinienlasten(&lasten, 40);
    EXPECT_EQ(rechnen(1), 0);  // unloaded: converged
    EXPECT_EQ(modell.Unterteilungen, 3);
    EXPECT_NE(readFile(pfad + ".fin").find(" 80 160 /\n"), std::string::npos);
    // 242 anchors fail after the line loads are written; 241 are accepted.
    platte(modell, 242, 1);
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(),
              "  Fehler bei der FE-Berechnung: Maximale zulässige Anzahl der Anker überschritten");
    platte(modell, 241, 1);
    modell.Iterationen = 10;
    EXPECT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
    EXPECT_EQ(FemPlAktuellesNetz().nAnker, 241);
}

// A subdivision count beyond any that fits (a count kept in an input file): the solver takes at
// most 100 line loads, so one wide line load can be split into 100 sub-lines at most, 200 nodes
// (" 100 200 /" in the input file), whatever count is asked for; and 150 narrow line loads are too
// many however they are split.  Before, the splitting sized its arrays for count times lines
// (beyond the range of an int for the largest count) and lowered the count one by one.
TEST_F(FemPlLauf, ASubdivisionCountBeyondTheSolversLimitsIsCutToThem) {
    platte(modell);
    modell.Breite[0] = 2.0;
    modell.Iterationen = 500;
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    for (const int n : {101, 100000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(n);
        modell.Unterteilungen = n;
        EXPECT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
        EXPECT_NE(readFile(pfad + ".fin").find(" 100 200 /\n"), std::string::npos);
        EXPECT_EQ(modell.Unterteilungen, n);  // the caller's model keeps its count
        // The load on the plate stays 20 cm · 1.0 kN/cm = 20 kN.
        EXPECT_NEAR(FemPlSummePressungElemente(0) * 16.0, 20.0, 1e-6);
    }
    FreeFemPlModell(&modell);
    platte(modell, 0, 150);
    InitFemPlLinienlasten(&lasten, 150);
    modell.Unterteilungen = std::numeric_limits<int>::max();
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), "  Fehler bei der FE-Berechnung: Zu viele Linienlasten!");
}

TEST_F(FemPlLauf, KeineIterationZugelassen) {
    platte(modell);
    modell.Iterationen = 0;
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 1): Eingabedaten fehlerhaft!");
    EXPECT_NE(FemPlErgebnisseLesen(0), 0);  // no results of a zero solution
}

TEST_F(FemPlLauf, ZweiAnkerWiederholungAufKopie) {
    platte(modell, 2, 1);
    modell.Bettungsmodul = 0.0;
    modell.AnkerX = {10, 30};
    modell.AnkerY = {20, 20};
    modell.AnkerSteifigkeit = {-1.0, -1.0};
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzteVersuche(), 2);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 1): Gleichungssystem singulär!");
    EXPECT_EQ(modell.AnkerDrehfeder, (std::vector<double>{0.0, 0.0}));
    auto gezeigt = [] {
        int n = 0;
        for (const auto& m : scripted::messages())
            for (const auto& z : m.lines)
                if (z.find("System instabil !") != std::string::npos) ++n;
        return n;
    };
    EXPECT_EQ(gezeigt(), 1);
    // The later collectives of the calculation retry on their own copies as well, without the
    // message again (one box per calculation, not one per collective); a new calculation, which
    // starts at collective 1, shows it again.
    for (int lk : {2, 3}) {
        EXPECT_EQ(rechnen(lk), 1);
        EXPECT_EQ(FemPlLetzteVersuche(), 2);
    }
    EXPECT_EQ(gezeigt(), 1);
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(gezeigt(), 2);
    // Three anchors: no retry.
    platte(modell, 3, 1);
    modell.Bettungsmodul = 0.0;
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzteVersuche(), 1);
}

TEST_F(FemPlLauf, ZuWenigSpeicher) {
    ::setenv("RIRERID", "1", 1);
    talp::laufKonfigurationNeuLesen();
    SpeicherZuruecksetzen();
    EXPECT_EQ(SpeicherBudget(), 1 << 20);
    platte(modell);
    modell.nx = modell.ny = 80;  // two profiles of 5 million entries do not fit into 1 MB
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 1): zu wenig Speicher!");
    ::unsetenv("RIRERID");
    talp::laufKonfigurationNeuLesen();
    SpeicherZuruecksetzen();
}

// The profiles lie beside the work block of the pool, and the budget holds them as well: with
// 2 MB a 40 x 40 plate's block of some 0.5 MB fits, its two profiles of 5 MB each do not; a
// 12 x 12 plate's (0.2 MB each) do.
TEST_F(FemPlLauf, BudgetHaeltAuchDieProfile) {
    ::setenv("RIRERID", "2", 1);
    talp::laufKonfigurationNeuLesen();
    SpeicherZuruecksetzen();
    platte(modell);
    modell.nx = modell.ny = 40;
    EXPECT_EQ(rechnen(1), 1);
    EXPECT_EQ(FemPlLetzterFehler(), " Fehler bei der FE-Berechnung (LK 1): zu wenig Speicher!");
    modell.nx = modell.ny = 12;
    EXPECT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
    EXPECT_EQ(SpeicherBudget(), 2 << 20);  // the work block went back to the pool
    ::unsetenv("RIRERID");
    talp::laufKonfigurationNeuLesen();
    SpeicherZuruecksetzen();
}

TEST_F(FemPlLauf, LesenExtremeUndCache) {
    platte(modell);
    modell.Iterationen = 1;
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    rechnen(1);
    const auto mx = FemPlMaxPressungElement(0);
    ASSERT_GE(mx.index, 0);
    for (int e = 0; e < 100; ++e) EXPECT_LE(FemPlElementErgebnis(0, e).sb, mx.sb);
    // Symmetric plate: equal largest pressures, the first in element order wins.
    for (int e = 0; e < mx.index; ++e) EXPECT_LT(FemPlElementErgebnis(0, e).sb, mx.sb);
    EXPECT_TRUE(FemPlExtremwert(0, 2, 3).leer());
    EXPECT_TRUE(FemPlExtremwert(0, 7, 0).leer());
    EXPECT_NEAR(*FemPlExtremwert(0, 2, 5).wert, FemPlSummePressungElemente(0), 1e-12);
    // The held collective is a cache: removing the files does not matter until the next run.
    std::filesystem::remove(pfad + ".ele");
    EXPECT_EQ(FemPlElementErgebnis(0, 5).index, 5);
    // A collective beyond the blocks: short read, nothing held.
    EXPECT_EQ(FemPlErgebnisseLesen(1), 1);
    EXPECT_EQ(FemPlGehaltenesKollektiv(), -1);
    // Mean anchor force of a plate without anchors.
    rechnen(1);
    EXPECT_EQ(FemPlMittlereAnkerkraft(0), 0.0);
    EXPECT_EQ(FemPlErgebnisseLesen(1), 2);
}

TEST_F(FemPlLauf, GlaettungOhneLinienlastBleibtRoh) {
    platte(modell, 0, 0);
    modell.Flaechenlast = 0.01;
    modell.Glaetten = 1;
    rechnen(1);
    EXPECT_EQ(FemPlGlaettungsradius(), 0.0);
    ASSERT_EQ(FemPlErgebnisseLesen(0), 0);
    for (int e = 0; e < 100; ++e) EXPECT_EQ(FemPlGehaltenesElement(e, true)->sb, FemPlGehaltenesElement(e, false)->sb);
}

TEST_F(FemPlLauf, NetzLesenFehlerLeertDasNetz) {
    platte(modell);
    rechnen(1);
    ASSERT_GT(FemPlAktuellesNetz().nKnoten, 0);
    std::string net = readFile(pfad + ".net");
    net = net.substr(0, net.find("#ANKERKNOTEN"));
    talp::test::writeFile(pfad + ".net", net);
    EXPECT_EQ(FemPlNetzLesen(), 1);
    EXPECT_EQ(FemPlAktuellesNetz().nKnoten, -1);
    EXPECT_TRUE(FemPlAktuellesNetz().knotenX.empty());
}

}  // namespace

namespace {

// A work file of the solver made unusable: a folder (with a file in it, so that no clean-up can
// take it away) at its name.
void ordnerAnlegen(const std::string& name) {
    std::filesystem::remove_all(name);
    std::filesystem::create_directories(name + "/belegt");
}

struct ArbeitsdateiFall {
    const char* endung;
    int lk;  // the collective whose run meets the folder
};

class FemPlArbeitsdatei : public FemPlLauf, public ::testing::WithParamInterface<ArbeitsdateiFall> {};

}  // namespace

// The input (.fin), the mesh (.net) and the three result files: a folder at one of them fails the
// run of the first collective (files made anew) and of a later one (results appended), naming the
// file and why, in place of a run that carried on and left zero results.
TEST_P(FemPlArbeitsdatei, AFileThatCannotBeWrittenFailsTheRunNamingIt) {
    const ArbeitsdateiFall& c = GetParam();
    platte(modell);
    modell.Iterationen = 100;
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    if (c.lk > 1) {
        ASSERT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
    }
    ordnerAnlegen(pfad + c.endung);
    EXPECT_EQ(rechnen(c.lk), 1);
    const std::string datei = FemPlLetzterDateiFehler();
    EXPECT_NE(datei.find("Die Arbeitsdatei " + pfad + c.endung + " der FE-Berechnung kann nicht geschrieben werden"),
              std::string::npos)
        << datei;
    EXPECT_NE(datei.find("Ordner"), std::string::npos) << datei;
    EXPECT_NE(FemPlLetzterFehler().find(pfad + c.endung), std::string::npos) << FemPlLetzterFehler();
}

INSTANTIATE_TEST_SUITE_P(Dateien, FemPlArbeitsdatei,
                         ::testing::Values(ArbeitsdateiFall{".fin", 1}, ArbeitsdateiFall{".net", 1},
                                           ArbeitsdateiFall{".ele", 1}, ArbeitsdateiFall{".kne", 1},
                                           ArbeitsdateiFall{".ane", 1}, ArbeitsdateiFall{".fin", 2},
                                           ArbeitsdateiFall{".net", 2}, ArbeitsdateiFall{".ele", 2},
                                           ArbeitsdateiFall{".kne", 2}, ArbeitsdateiFall{".ane", 2}),
                         [](const auto& i) { return std::string(i.param.endung + 1) + std::to_string(i.param.lk); });

// Reading back: the mesh and the results of a run that succeeded, lost or replaced before they are
// read, are a read failure that names the file (the list would otherwise show zeros).
TEST_F(FemPlLauf, AWorkFileLostBeforeItIsReadIsNamed) {
    platte(modell);
    modell.Iterationen = 100;
    lasten.p1i[0] = lasten.p1j[0] = 1.0;
    // (the plate has no anchor: nothing is read from .ane)
    for (const char* endung : {".net", ".ele", ".kne"}) {
        ASSERT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
        FemPlErgebnisZuruecksetzen();
        FemPlSetzeBasisname(pfad);
        ordnerAnlegen(pfad + endung);
        EXPECT_NE(FemPlErgebnisseLesen(0), 0) << endung;
        EXPECT_NE(FemPlLesefehler().find("Die Arbeitsdatei " + pfad + endung + " der FE-Berechnung kann nicht gelesen"),
                  std::string::npos)
            << FemPlLesefehler();
        std::filesystem::remove_all(pfad + endung);
    }
    // A result file cut short.
    ASSERT_EQ(rechnen(1), 0) << FemPlLetzterFehler();
    FemPlErgebnisZuruecksetzen();
    FemPlSetzeBasisname(pfad);
    std::filesystem::resize_file(pfad + ".kne", 16);
    EXPECT_NE(FemPlErgebnisseLesen(0), 0);
    EXPECT_NE(FemPlLesefehler().find(pfad + ".kne"), std::string::npos) << FemPlLesefehler();
    EXPECT_NE(FemPlLesefehler().find("unvollständig"), std::string::npos) << FemPlLesefehler();
    // Read whole again: no failure is left standing.
    FemPlLesefehlerLoeschen();
    ASSERT_EQ(rechnen(1), 0);
    EXPECT_EQ(FemPlErgebnisseLesen(0), 0);
    EXPECT_EQ(FemPlLesefehler(), "");
}
