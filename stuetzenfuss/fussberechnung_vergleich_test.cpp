// The column-base calculation written in steps against the former single body: over a table of
// runs that reaches every branch, both give the same return value, store, module state, list,
// collected errors, messages and solver files, bit for bit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "fempl/femplber.h"
#include "fempl/femplerg.h"
#include "fempl/femplio.h"
#include "fempl/femplmod.h"
#include "report/ioliplot.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "stuetzenfuss/fussberechnung.h"
#include "stuetzenfuss/fussseiten.h"
#include "stuetzenfuss/stahlprofil.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

// Runs a table of column bases and load groups through two functions of one signature, the second
// declared here by hand, and compares what they leave behind. For a table entry the fixture puts
// the modules back to their start state, sets up the base, makes the call and packs the traces
// into one string, so a single comparison per entry is enough. Both functions work on the same
// module state and file names; the reset before a run keeps the second from seeing the results of
// the first.
int StahlFussPlatteClc_vorher(std::FILE* liste, int level, const double gammaM[5], const double gammaC[5],
                              const double gammaMu[5], const FUSSPLATTE_LASTGRUPPE& last);

namespace {

using Clc = int (*)(std::FILE*, int, const double*, const double*, const double*, const FUSSPLATTE_LASTGRUPPE&);

// The preliminary run and the compared run get the same three factor tables, so a difference
// cannot come from them.
const double kGammaM[5] = {1.1, 1.0, 1.0, 1.0, 1.0};
const double kGammaC[5] = {1.5, 1.3, 1.5, 1.5, 1.0};
const double kGammaMu[5] = {1.1, 1.0, 1.0, 1.0, 1.0};

// Appends the object representation of the value, so 0.0 and -0.0 count as different. It suits
// types without padding, since padding bytes have no defined content.
template <class T>
void bytes(std::string& s, const T& v) {
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}
// Arrays go element by element through the overload above, which keeps the call the same for
// scalars and arrays.
template <class T, size_t N>
void bytes(std::string& s, const T (&v)[N]) {
    for (const T& x : v) bytes(s, x);
}

// Every field of a store record as bytes (doubles by their bits, no padding).
std::string feldBytes(const FUSSPLATTE_LK_ERGEBNIS& r) {
    // The record is packed field by field because a copy of the whole struct would take its
    // padding along. A field added to the record is compared once it is listed here.
    std::string s;
    for (double v : {r.gammaM, r.Ebettung, r.fcd, r.limSigma, r.fydStuetze, r.fydPlatte, r.tauRdPlatte}) bytes(s, v);
    const FemPlElementWerte& e = r.element;
    // The index is appended on its own, in its own type; the loops around it take doubles.
    bytes(s, e.index);
    for (double v : {e.x, e.y, e.m1, e.mx, e.my, e.mxy, e.q1, e.qx, e.qy, e.sb}) bytes(s, v);
    for (double v : {r.sigmaPlV, r.ausnutzungPl, r.ADruck, r.sigmaCmax, r.sigmaCm, r.anteilFcd, r.anteilLim})
        bytes(s, v);
    bytes(s, r.Zd);
    bytes(s, r.ZRd);
    for (double v : {r.duebelSigmaRd, r.duebelTauRd, r.duebelSigmaWRd}) bytes(s, v);
    bytes(s, r.duebelGeprueft);
    bytes(s, r.duebel);
    for (double v : {r.Nc, r.Hres, r.HRd, r.sigmaWRd}) bytes(s, v);
    bytes(s, r.linien.a);
    bytes(s, r.linien.amax);
    bytes(s, r.linien.sigma);
    bytes(s, r.linien.tau);
    bytes(s, r.linien.R);
    const NAHT_ERGEBNIS& n = r.naht;
    for (double v : {n.aF, n.aW, n.aFmax, n.aWmax, n.sigmaF, n.tauF, n.RF, n.sigmaW, n.tauW, n.RW}) bytes(s, v);
    return s;
}

// One row of the table: the deviations from the default base, the load group for the compared run,
// and how that run is called. With mitListe false the function gets a null list file.
struct Fall {
    const char* name;
    // Called after both structures have been initialised, so it sets just what differs from the
    // defaults.
    std::function<void(STAHL_FUSSPLATTE&, STAHL_FUSSPLATTE_TALPA&)> einrichten;
    FUSSPLATTE_LASTGRUPPE last;
    bool mitListe = true;
    // Goes into the environment variable TALP_THREADS before the first calculation of the run.
    const char* threads = "1";
    FUSSPLATTE_LASTGRUPPE vorlauf{};  // calculated first, when it holds collectives
};

class FussBerechnungVergleich : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // A failed ASSERT in SetUp makes the test framework skip the test body, so no comparison
        // runs without the profile file.
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        // The solver files are this path plus an ending; spur deletes them before a run and reads
        // them back afterwards.
        pfad_ = tempDir() + "/Stuetzenfuss";
        SetComponentPath(pfad_.c_str());
    }
    void TearDown() override {
        // The modules outlive the fixture, so their state is cleared here, and TALP_THREADS is
        // removed so that it does not steer later tests in the same process.
        ResetFussBerechnungModul();
        ResetFussPlatteModul();
        FemPlErgebnisZuruecksetzen();
        Reset_QImports();
        Reset_PROFIL_Cache();
        unsetenv("TALP_THREADS");
        ScriptedPlatform::TearDown();
    }

    // Everything one run leaves behind, as bytes.
    std::string spur(Clc clc, const Fall& c) {
        // Both functions have to start from the same state: a cache, list or stored result left by
        // one run could change the next one and show up as a false difference, or hide a real one.
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        FemPlErgebnisZuruecksetzen();
        DateiTabelleZuruecksetzen();
        SpeicherZuruecksetzen();
        ResetFussPlatteModul();
        ResetFussBerechnungModul();
        ZavIoliwrtReset();
        ZavParaReset();
        ZavGrafikReset();
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l) ZavListeLoeschen(l);
        // A solver file left by an earlier run would otherwise be read below as if this run had
        // written it.
        for (const char* endung : {".fin", ".net", ".ele", ".kne", ".ane"}) std::remove((pfad_ + endung).c_str());
        InitSTAHL_FUSSPLATTE(&StahlFussPlatte());
        InitSTAHL_FUSSPLATTE_TALPA(&StahlFussPlatteTalpa());
        c.einrichten(StahlFussPlatte(), StahlFussPlatteTalpa());
        setenv("TALP_THREADS", c.threads, 1);
        // The message log keeps growing over the runs, so the trace starts at the count reached
        // here.
        const size_t meldungen = messages().size();
        // The warning on too many collectives is a sheet: it is closed.
        if (c.last.lk.size() > FUSSPLATTE_MAX_LK) nextSheetReturns(100);

        // Fills the store with another group first. An entry with three collectives here and two
        // in the compared run shows whether both functions deal alike with the leftover third
        // record.
        if (!c.vorlauf.lk.empty()) clc(nullptr, 1, kGammaM, kGammaC, kGammaMu, c.vorlauf);
        int rc = -1;
        // writtenBy returns what the call wrote to the file it is handed. Without a list the
        // function gets nullptr instead and this part of the trace stays empty.
        std::string s = talp::test::writtenBy(
            [&](std::FILE* f) { rc = clc(c.mitListe ? f : nullptr, 2, kGammaM, kGammaC, kGammaMu, c.last); });
        s += "\n--rc " + std::to_string(rc) + " anzahl " + std::to_string(FussPlatteAnzahlLk()) + " status " +
             std::to_string(FussPlatteRechenStatus()) + "\n";
        // The loop ends at the reported count, so records beyond it do not enter the trace.
        for (int i = 0; i < FussPlatteAnzahlLk(); ++i) s += feldBytes(FussPlatteLkErgebnis(i));
        int nx = 0, ny = 0, dicker = 0, dickerD = 0;
        double aw = 0, fyk = 0, awD = 0, fykD = 0, grenze = 0, grenzeD = 0;
        FussPlatteElementierung(&nx, &ny);
        FussPlatteNahtMaterial(&aw, &fyk, &awD, &fykD);
        FussPlatteNahtDickenbereich(0, &grenze, &dicker);
        FussPlatteNahtDickenbereich(1, &grenzeD, &dickerD);
        for (int v : {nx, ny, dicker, dickerD}) bytes(s, v);
        for (double v : {aw, fyk, awD, fykD, grenze, grenzeD}) bytes(s, v);
        for (int i = 0; i < 5; ++i) bytes(s, FussPlatteErgebnisse()[i]);
        for (int l = 0; l < ZAV_LISTEN_MIT_SPEICHER; ++l)
            s += "\n--liste " + std::to_string(l) + "\n" +
                 talp::test::writtenBy([&](std::FILE* f) { ZavListe(l, 0, f); });
        for (size_t m = meldungen; m < messages().size(); ++m) {
            s += "\n--meldung " + messages()[m].kind + " " + messages()[m].title + "\n";
            for (const std::string& z : messages()[m].lines) s += z + "\n";
        }
        for (const char* endung : {".fin", ".net", ".ele", ".kne", ".ane"}) {
            // Read in binary so that line ends are compared as they stand. A file that does not
            // exist adds nothing after its heading, so its absence is part of the comparison too.
            std::ifstream in(pfad_ + endung, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            s += std::string("\n--datei ") + endung + "\n" + ss.str();
        }
        return s;
    }
    std::string pfad_;
};

// Sets the collectives and leaves the other members of the group at their defaults.
FUSSPLATTE_LASTGRUPPE gruppe(std::initializer_list<FUSSPLATTE_LASTKOLLEKTIV> lk) {
    FUSSPLATTE_LASTGRUPPE g;
    g.lk = lk;
    return g;
}

void nichts(STAHL_FUSSPLATTE&, STAHL_FUSSPLATTE_TALPA&) {}

// Switches from a standard section to one given by its dimensions. Update_STAHLPROFIL comes last
// because it has to see the new kind and dimensions.
void hohlprofil(STAHL_FUSSPLATTE& f) {
    f.Profil.Normprofil = 0;
    f.Profil.Art = STAHLPROFIL_MSH;
    f.Profil.Mass[0] = 20;
    f.Profil.Mass[1] = 20;
    f.Profil.Mass[5] = 1.0;
    f.Profil.Mass[6] = 1.0;
    Update_STAHLPROFIL(&f.Profil);
}

TEST_F(FussBerechnungVergleich, StepsGiveWhatTheFormerBodyGave) {
    const FUSSPLATTE_LASTGRUPPE zwei = gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 20, 10, 15, 60}});
    FUSSPLATTE_LASTGRUPPE viele;
    // One collective more than FUSSPLATTE_MAX_LK, which is also the condition under which spur
    // prepares the answer to the warning sheet.
    viele.lk.assign(FUSSPLATTE_MAX_LK + 1, FUSSPLATTE_LASTKOLLEKTIV{1, 0, 400, 0, 0, 0, 0});
    const std::vector<Fall> faelle = {
        {"compression and a moment with the connector", nichts, zwei},
        {"without list, after a run with more collectives", nichts, zwei, false, "1",
         gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 300, 0, 0, 0, 0}, {3, 0, 200, 0, 0, 0, 0}})},
        {"solved ahead side by side", nichts,
         gruppe({{1, 0, 400, 0, 0, 0, 0}, {2, 0, 200, 20, 10, 15, 60}, {3, 1, 100, 0, 0, 0, 80}}), true, "4"},
        {"connector turned, own bedding, given limit, old concrete code",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA& t) {
             f.DuebelWinkel = 90.0;
             t.EigeneBettung = 1;
             f.GrenzArt = 1;
             f.PressungBegrenzen = 0;
             SetFussPlatteBetonNorm(0);
         },
         gruppe({{1, 0, 300, 10, 15, 5, -20}})},
        {"footing block, turned column, given mesh and springs, free anchor grades",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA& t) {
             FussPlatteBlockAusFundament(&t, 1.0, 1.2, 0.6, 0.1, -0.2, nullptr);
             f.Profil.Winkel = 30.0;
             f.AutoNetz = 0;
             f.nx = 16;
             f.ny = 24;
             f.AutoFeder = 0;
             for (int i = 0; i < 4; ++i) {
                 f.Anker[i].FreieGuete = 1;
                 f.Anker[i].OhneSchaft = 0;
             }
         },
         gruppe({{1, 2, 250, 5, -5, 20, 10}})},
        {"stronger plate grade, unknown connector, anchor without length",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             f.PlattenGuete = 7;
             f.DuebelWinkel = 180.0;
             f.DuebelBezeichnung = "XY999";
             f.Anker[2].l = 0.0;
             f.Schubart = -1;
         },
         gruppe({{1, 0, 400, 10, 0, 0, 0}})},
        {"weaker plate grade",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             f.StuetzenGuete = 1;
             f.tp = 30.0;
         },
         gruppe({{1, 0, 400, 0, 0, 0, 0}})},
        {"hollow section with friction",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             hohlprofil(f);
             f.Schubart = 0;
             f.Spannungsart = 0;
         },
         gruppe({{1, 0, 400, 10, 0, 0, 0}, {2, 1, 0, 20, 0, 0, 0}})},
        {"tube",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             f.Profil.Normprofil = 0;
             f.Profil.Art = STAHLPROFIL_ROHR;
             // Index 0 and index 5 are the two dimensions replaced for the tube; the others keep
             // their default values.
             f.Profil.Mass[0] = 24;
             f.Profil.Mass[5] = 1.0;
             Update_STAHLPROFIL(&f.Profil);
         },
         gruppe({{1, 0, 350, 0, 10, 10, 0}}), true, "4"},
        {"standard tube",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             // Normprofil is left as initialised here, so the tube is named by its designation
             // instead of by dimensions as in the entry above.
             f.Profil.Bezeichnung = "R168.3X8.0";
             f.Profil.Art = STAHLPROFIL_ROHR;
             Update_STAHLPROFIL(&f.Profil);
         },
         gruppe({{1, 0, 350, 0, 0, 0, 0}})},
        {"weld that cannot be designed, uplift without contact",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) { f.NahtAnteilN = 1.0; },
         gruppe({{1, 0, -30000, 0, 0, 0, 0}, {2, 0, -50, 0, 0, 0, 0}})},
        {"section that cannot be analysed",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) {
             f.Profil.Normprofil = 0;
             f.Profil.Art = 3;
         },
         gruppe({{1, 0, 400, 0, 0, 0, 0}})},
        {"failing solver run after a first one",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) { f.MaxIterationen = 3; },
         gruppe({{1, 0, 0, 0, 0, 0, 0}, {2, 0, 400, 0, 0, 0, 0}, {3, 0, 100, 0, 0, 0, 90}}), true, "4"},
        {"more collectives than the store holds",
         [](STAHL_FUSSPLATTE& f, STAHL_FUSSPLATTE_TALPA&) { f.MaxIterationen = 3; }, viele, true, "1"},
    };
    for (const Fall& c : faelle) {
        // Adds the name of the entry to a failure message, since the loop runs the whole table in
        // one test.
        SCOPED_TRACE(c.name);
        const std::string neu = spur(&StahlFussPlatteClc, c);
        const std::string alt = spur(&StahlFussPlatteClc_vorher, c);
        // Compared inside EXPECT_TRUE, a mismatch reports just the failed condition; EXPECT_EQ
        // would print both byte strings.
        EXPECT_TRUE(neu == alt);
        EXPECT_GT(neu.size(), 100u);
    }
}

}  // namespace
