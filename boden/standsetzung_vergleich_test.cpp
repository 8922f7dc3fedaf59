// The settlement check cut into steps against its former body: every settlement, tilt,
// modulus, list byte, failure line and the governing collective must agree.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/standsetzung.h"
#include "dialog/imsgfort.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

// Runs each case of a table through two functions of the same signature, this one and
// StandSetzungen, and compares what they leave behind. Rechne builds fresh input, calls the
// function it is handed and collects return code, list bytes, messages, progress text and result
// fields in an Ausgabe; the parameterised test then compares the two. Both functions work on
// module-wide state, so Rechne resets it before the call and reads it before the next one. The
// declaration stands outside the unnamed namespace because inside it would name a different
// function with internal linkage.
int StandSetzungen_vorher(std::FILE* liste, int L, STAND* s, int n, const STAND_LAST* lasten, const STAND_SETZUNG* opt,
                          int fehlerListe, double* verhaeltnis, double* bettungsmodul);

namespace {

// Filled by position in Faelle, so a new or moved member shifts the values of every table row. The
// three flags come last with defaults, which lets most rows leave them out.
struct Fall {
    const char* name;
    int form;
    std::vector<double> x, y;
    double t;
    int nSchichten;
    int konzept;
    STAND_SETZUNG o;
    std::vector<STAND_LAST> lasten;
    // False hands the function a null pointer in place of the result field; the field in Ausgabe
    // then keeps its fill value in both runs.
    bool mitVerhaeltnis = true, mitBettung = true;
    bool mitListe = true;
};

struct Ausgabe {
    int rc = 0;
    std::string liste, fortschritt;
    std::vector<std::string> fehler;
    std::vector<double> verhaeltnis, bettung;
    int massgebend = 0;
};

// Callback for the Notiz option. Its line lands in the list file, so the byte comparison also
// shows whether it was called at the same place.
void Notiz(std::FILE* f) { _ZavTxtZeile(f, "Notiz des Aufrufers"); }

STAND_LAST Last(double N, double Hx, double Hy, double Mx, double My) {
    STAND_LAST l;
    l.N = N, l.Hx = Hx, l.Hy = Hy, l.Mx = Mx, l.My = My;
    return l;
}

// Init_STAND_SETZUNG comes first because the lines after it set only some members, and Notiz keeps
// its initial value unless asked for. Arguments are positional: Opt(-1.0, 0.05, 0.01, 0.01, 1)
// spells out the three limits only to reach LKIndex = 1.
STAND_SETZUNG Opt(double ds, double zulS = 0.05, double zulX = 0.01, double zulY = 0.01, int lk = -1, double mob = 0.0,
                  bool notiz = false) {
    STAND_SETZUNG o;
    Init_STAND_SETZUNG(&o);
    o.Grenztiefe = ds;
    o.ZulSetzung = zulS;
    o.ZulNeigungX = zulX;
    o.ZulNeigungY = zulY;
    o.LKIndex = lk;
    o.Mobilisierung = mob;
    if (notiz) o.Notiz = Notiz;
    return o;
}

using Fn = decltype(&StandSetzungen);

// One complete run. The STAND is built anew on each call because fn receives it through a
// non-const pointer, so changes made by the first run can't reach the second.
Ausgabe Rechne(Fn fn, const Fall& f, const std::string& datei) {
    talp::resetAllModuleState();
    // Messages are gathered from these lists after the call, so leftovers of an earlier run would
    // be counted as this one's.
    for (int k = 0; k <= 8; ++k) ZavListeLoeschen(k);
    MsgFortschrittResetState();
    STAND s;
    Init_STAND(&s);
    s.Form = f.form;
    s.x = f.x;
    s.y = f.y;
    s.t = f.t;
    s.tw = 3.0;
    s.d = 0.5;
    s.Konzept = f.konzept;
    s.ErdwiderstandArt = 1;
    if (f.form == STAND_STREIFEN) s.KraftBuchstabe = 'n', s.MomentBuchstabe = 'm';
    for (int i = 0; i < f.nSchichten; ++i) {
        STAND_SCHICHT sch;
        Init_STAND_SCHICHT(&sch);
        // The last layer gets 3.0, those above it 1.5. Two layers thus give d = 1.5 and 3.0 with
        // Em = 8000 and 12000; a single layer gives 3.0 and 8000.
        sch.d = i + 1 < f.nSchichten ? 1.5 : 3.0;
        sch.Gamma = 19.0;
        sch.GammaS = 10.0;
        sch.Phi = 30.0;
        sch.Em = 8000.0 + 4000.0 * i;
        s.Schicht.push_back(sch);
    }
    // Has to match the number of entries pushed above. With zero layers the flag below becomes
    // false as well.
    s.nSchichten = f.nSchichten;
    s.SchichtenGegeben = f.nSchichten > 0;
    const int n = static_cast<int>(f.lasten.size());
    Ausgabe a;
    // The fill value marks entries the function doesn't write. If one version skips an entry that
    // the other sets, -7.0 stands against a result and the comparison fails.
    a.verhaeltnis.assign(f.lasten.size(), -7.0);
    a.bettung.assign(f.lasten.size(), -7.0);
    // Binary mode keeps line ends untranslated, so the comparison sees the bytes as written.
    std::FILE* liste = f.mitListe ? std::fopen(datei.c_str(), "w+b") : nullptr;
    // Doesn't stop the run: if opening fails, the test is marked as failed and fn is still called
    // with a null list.
    EXPECT_TRUE(liste || !f.mitListe);
    a.rc = fn(liste, 2, &s, n, f.lasten.data(), &f.o, 1, f.mitVerhaeltnis ? a.verhaeltnis.data() : nullptr,
              f.mitBettung ? a.bettung.data() : nullptr);
    if (liste) {
        // Legend and literature go into the same file before it is closed, so their text is
        // compared too. Closing flushes the buffer, hence readFile comes after fclose.
        ZavLegende(liste);
        ZavLiteratur(liste);
        std::fclose(liste);
        a.liste = talp::test::readFile(datei);
    }
    // List 1 is the fehlerListe passed to fn above; list 8 is collected as well. Entries keep
    // their order, so a changed sequence of messages also counts as a difference.
    for (int k : {1, 8})
        for (int i = 0; i < ZavListeAnzahl(k); ++i) a.fehler.push_back(ZavListeEintrag(k, i));
    a.fortschritt = MsgFortschritt_CounterText(1);
    // Takes no argument and so reads state left by the call; it must be fetched before the next
    // Rechne resets the modules.
    a.massgebend = StandMassgebendesLK();
    return a;
}

// Built on first call, which happens while the test suite is being registered. Rows also cover
// edges: no loads, no layers, LKIndex 5 with a single load, and missing result fields or list.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f = {
        {"rechteck_teil",
         STAND_RECHTECK,
         {2.0},
         {3.0},
         1.0,
         2,
         1,
         Opt(-1.0),
         {Last(800, 20, 30, 100, 50), Last(1500, 0, 0, 0, 200), Last(-300, 0, 0, 0, 0)}},
        {"rechteck_global_vorgabe",
         STAND_RECHTECK,
         {3.0},
         {2.0},
         0.0,
         1,
         0,
         Opt(4.0, 0.05, 0.01, 0.01, -1, 0.5, true),
         {Last(800, 20, 30, 100, 50), Last(300, 0, 0, 0, 0)}},
        {"rechteck_setzung_zu_gross",
         STAND_RECHTECK,
         {2.0},
         {2.0},
         1.0,
         1,
         1,
         Opt(-1.0, 0.001, 1.0, 1.0),
         {Last(2000, 0, 0, 0, 0)}},
        {"rechteck_neigung_x",
         STAND_RECHTECK,
         {2.0},
         {2.0},
         1.0,
         1,
         1,
         Opt(-1.0, 1.0, 0.0001, 1.0),
         {Last(800, 0, 0, 300, 0), Last(800, 0, 0, 0, 300)}},
        {"rechteck_neigung_y",
         STAND_RECHTECK,
         {2.0},
         {2.0},
         1.0,
         1,
         1,
         Opt(-1.0, 1.0, 1.0, 0.0001),
         {Last(800, 0, 0, 300, 0), Last(800, 0, 0, 0, 300)}},
        {"rechteck_alles_zu_gross",
         STAND_RECHTECK,
         {2.0},
         {2.0},
         1.0,
         1,
         0,
         Opt(-1.0, 0.0001, 0.0001, 0.0001),
         {Last(800, 0, 0, 300, 300)}},
        {"rechteck_ein_kollektiv",
         STAND_RECHTECK,
         {2.0},
         {3.0},
         1.0,
         2,
         1,
         Opt(-1.0, 0.05, 0.01, 0.01, 1),
         {Last(800, 20, 30, 100, 50), Last(1500, 0, 0, 0, 200), Last(300, 0, 0, 0, 0)}},
        {"rechteck_kollektiv_ausserhalb",
         STAND_RECHTECK,
         {2.0},
         {3.0},
         1.0,
         1,
         1,
         Opt(-1.0, 0.05, 0.01, 0.01, 5),
         {Last(800, 20, 30, 100, 50)}},
        {"rechteck_ohne_felder",
         STAND_RECHTECK,
         {2.0},
         {3.0},
         1.0,
         1,
         1,
         Opt(-1.0),
         {Last(800, 20, 30, 100, 50)},
         false,
         false},
        {"ohne_kollektive", STAND_RECHTECK, {2.0}, {3.0}, 1.0, 1, 1, Opt(-1.0), {}},
        {"ohne_schichten", STAND_RECHTECK, {2.0}, {3.0}, 1.0, 0, 1, Opt(-1.0), {Last(800, 0, 0, 0, 0)}},
        {"streifen_teil",
         STAND_STREIFEN,
         {0.0},
         {1.5},
         1.0,
         2,
         1,
         Opt(-1.0),
         {Last(300, 0, 20, 30, 0), Last(-50, 0, 0, 0, 0)}},
        {"streifen_global_vorgabe",
         STAND_STREIFEN,
         {0.0},
         {1.5},
         0.0,
         1,
         0,
         Opt(3.0, 0.05, 0.01, 0.01, -1, 0.0, true),
         {Last(300, 0, 20, 30, 0)}},
        {"streifen_setzung_zu_gross",
         STAND_STREIFEN,
         {0.0},
         {1.5},
         1.0,
         1,
         1,
         Opt(-1.0, 0.0001, 1.0),
         {Last(300, 0, 0, 0, 0)}},
        {"streifen_neigung_zu_gross",
         STAND_STREIFEN,
         {0.0},
         {1.5},
         1.0,
         1,
         0,
         Opt(-1.0, 1.0, 0.00001),
         {Last(300, 0, 0, 60, 0), Last(300, 0, 0, 0, 0)}},
        {"streifen_ein_kollektiv",
         STAND_STREIFEN,
         {0.0},
         {1.5},
         1.0,
         1,
         1,
         Opt(-1.0, 0.05, 0.01, 0.01, 0),
         {Last(300, 0, 0, 60, 0), Last(500, 0, 0, 0, 0)}},
        {"kreis", STAND_KREIS, {1.2}, {}, 1.0, 2, 1, Opt(-1.0), {Last(600, 20, 10, 50, 30), Last(600, 0, 0, 0, 0)}},
        {"kreis_global", STAND_KREIS, {1.2}, {}, 0.5, 1, 0, Opt(2.5), {Last(600, 20, 10, 50, 30)}},
        {"polygon",
         4,
         {0.0, 3.0, 3.0, 0.0},
         {0.0, 0.5, 2.5, 2.0},
         1.0,
         2,
         1,
         Opt(-1.0),
         {Last(600, 20, 10, 50, 30), Last(600, 10, 30, -80, 40)}},
        {"polygon_global",
         3,
         {0.0, 3.0, 0.0},
         {0.0, 0.0, 3.0},
         1.0,
         1,
         0,
         Opt(-1.0, 0.001, 0.0001, 0.0001),
         {Last(600, 20, 10, 50, 30)}},
        // Negative admissible values (input the check does not reject) give a negative
        // utilisation, which counts as none.
        {"negative_zulaessige_werte",
         STAND_RECHTECK,
         {2.0},
         {3.0},
         1.0,
         1,
         1,
         Opt(-1.0, -0.05, -0.01, -0.01),
         {Last(800, 20, 30, 100, 50)}},
        {"ohne_liste",
         STAND_RECHTECK,
         {3.0},
         {2.0},
         0.0,
         1,
         0,
         Opt(4.0, 0.05, 0.01, 0.01, -1, 0.5, true),
         {Last(800, 20, 30, 100, 50), Last(300, 0, 0, 0, 0)},
         true,
         true,
         false},
    };
    return f;
}

class SetzungVergleich : public ::testing::TestWithParam<Fall> {
protected:
    // Also runs after a failed ASSERT, so the module state of this case doesn't carry over into
    // the next test.
    void TearDown() override { talp::resetAllModuleState(); }
};

TEST_P(SetzungVergleich, StepsGiveTheFormerResultsBitForBit) {
    const Fall& f = GetParam();
    talp::test::TempDir dir;
    // Separate file names keep both lists in the temporary directory until the test ends.
    const Ausgabe alt = Rechne(&StandSetzungen_vorher, f, dir.file("alt.zav"));
    const Ausgabe neu = Rechne(&StandSetzungen, f, dir.file("neu.zav"));
    EXPECT_EQ(alt.rc, neu.rc);
    EXPECT_EQ(alt.liste, neu.liste);
    EXPECT_EQ(alt.fehler, neu.fehler);
    EXPECT_EQ(alt.fortschritt, neu.fortschritt);
    EXPECT_EQ(alt.massgebend, neu.massgebend);
    // ASSERT rather than EXPECT, because the byte comparison below would read past the shorter
    // field if the sizes differed.
    ASSERT_EQ(alt.verhaeltnis.size(), neu.verhaeltnis.size());
    // Serves both fields, since Rechne sizes each by the number of loads; three loads give 3 * 8 =
    // 24 bytes with the usual 8-byte double.
    const std::size_t b = alt.verhaeltnis.size() * sizeof(double);
    // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while NaNs with identical bits
    // agree.
    EXPECT_EQ(0, std::memcmp(alt.verhaeltnis.data(), neu.verhaeltnis.data(), b));
    EXPECT_EQ(0, std::memcmp(alt.bettung.data(), neu.bettung.data(), b));
}

// The case name replaces the running index in the test name. GoogleTest requires these names to be
// unique and to hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, SetzungVergleich, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
