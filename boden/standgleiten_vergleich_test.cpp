// The sliding check cut into steps against its former body: every working value, result, list
// byte, failure line and the governing collective must agree.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/standgleiten.h"
#include "dialog/imsgfort.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

// Declared here because no header offers it, and outside the unnamed namespace, since inside it
// the name would mean a separate function with internal linkage. The parameter types have to match
// StandGleiten exactly: both functions are passed to Rechne as the same pointer type Fn, so a
// change to one signature must be made to the other as well.
int StandGleiten_vorher(std::FILE* liste, int L, STAND* s, int n, const STAND_LAST* lastenD, const STAND_LAST* lastenK,
                        const STAND_FAKTOREN* faktoren, const double* gammaG, const double* gammaEp,
                        const double* gammaGl, const STAND_GLEITEN* o, int fehlerListe, double* ergebnis);

namespace {

// One input set, run through both functions. The table in Faelle() fills it by position, so the
// order of the members is part of the data: in "rechteck_global_auswahl" the {} after the loads is
// lastenK and the 1.5 behind it etaErf. A new member belongs at the end with a default, otherwise
// values of existing cases slide into the wrong member.
struct Fall {
    const char* name;
    int form;
    std::vector<double> x, y;
    std::vector<std::pair<double, double>> schichten;  // thickness, phi (c = 25 where phi is 0)
    double t;
    int konzept;
    double ep;  // -1: as set up
    STAND_GLEITEN o;
    std::vector<STAND_LAST> lastenD;
    // If given, it needs as many entries as lastenD, because the number of collectives passed on
    // is taken from lastenD alone.
    std::vector<STAND_LAST> lastenK = {};  // empty: as lastenD
    double etaErf = 1.3, gammaG = 1.35, gammaEp = 1.4, gammaGl = 1.1;
    // With false the check receives a null pointer for its results, and Ausgabe::ergebnis keeps
    // its preset values.
    bool mitErgebnis = true;
    double c = 25.0;
    double dicke = 0.5;  // plate thickness
    // With false the check gets a null list. Ausgabe::liste then stays empty on both sides, and
    // the case is decided by results, working values, failure lines and progress.
    bool mitListe = true;
};

// All that one run leaves behind, held as copies. The working values, failure lists, progress
// counter and governing collective live in module state that the next run resets, so pointers into
// it could not be compared afterwards.
struct Ausgabe {
    int rc = 0;
    std::string liste, fortschritt;
    std::vector<std::string> fehler;
    std::vector<double> ergebnis;
    std::vector<GLEITEN_WERTE> werte;
    int massgebend = 0;
};

// Prints a fixed line into the list, so that a call left out, repeated or moved to another place
// changes the compared bytes.
void Notiz(std::FILE* f) { _ZavTxtZeile(f, "Notiz des Aufrufers"); }

// Ep is written even if the caller leaves it out: the collective then carries -1.0 and not the
// initial value of STAND_LAST.
STAND_LAST Last(double N, double Hx, double Hy, double Mx, double My, double Ep = -1.0) {
    STAND_LAST l;
    l.N = N, l.Hx = Hx, l.Hy = Hy, l.Mx = Mx, l.My = My, l.Ep = Ep;
    return l;
}

// Starts from Init_STAND_GLEITEN so that ErstesLK, which has no parameter here, keeps its initial
// value. Opt(5.0, 20.0, 1.0, 0) is an inclination of 5°, a base friction angle of 20°, full
// mobilisation and AlleZeilen = 0.
STAND_GLEITEN Opt(double neigung = 0.0, double delta = 20.0, double mob = 1.0, int alle = 1, bool notiz = false) {
    STAND_GLEITEN o;
    Init_STAND_GLEITEN(&o);
    o.Sohlneigung = neigung;
    o.Sohlreibungswinkel = delta;
    o.Mobilisierung = mob;
    o.AlleZeilen = alle;
    if (notiz) o.Notiz = Notiz;
    return o;
}

using Fn = decltype(&StandGleiten);

// Runs one of the two functions on a case and collects its traces. The module state, the failure
// lists and the progress counter are reset first, because both functions run in the same process
// and the second would otherwise start from what the first left behind. The footing is then built
// anew from the case, so neither run sees changes the other made to it.
Ausgabe Rechne(Fn fn, const Fall& f, const std::string& datei) {
    talp::resetAllModuleState();
    for (int k = 0; k <= 8; ++k) ZavListeLoeschen(k);
    MsgFortschrittResetState();
    STAND s;
    Init_STAND(&s);
    s.Form = f.form;
    s.x = f.x;
    s.y = f.y;
    s.t = f.t;
    s.d = f.dicke;
    s.Konzept = f.konzept;
    s.ErdwiderstandArt = 1;
    if (f.form == STAND_STREIFEN) s.KraftBuchstabe = 'n', s.MomentBuchstabe = 'm';
    for (const auto& [d, phi] : f.schichten) {
        STAND_SCHICHT sch;
        Init_STAND_SCHICHT(&sch);
        sch.d = d;
        sch.Gamma = 19.0;
        sch.GammaS = 10.0;
        sch.Phi = phi;
        // The comparison with 0.0 is exact, which holds because the angles are literals of the
        // table. The layers {1.0, 30.0}, {0.0, 0.0} get c = 2.0 and then c = 25.0. The two
        // "versagen" strips set c to 0.0 and so have neither friction nor cohesion in the soil.
        sch.c = phi == 0.0 ? f.c : 2.0;
        s.Schicht.push_back(sch);
    }
    s.nSchichten = static_cast<int>(s.Schicht.size());
    // A case without layers, such as "rechteck_ohne_schichten", turns the flag off and leaves
    // Schicht empty.
    s.SchichtenGegeben = s.nSchichten > 0;
    StandSetFundament(&s, 0, 1);
    // Has to follow StandSetFundament, whose set-up could otherwise replace the value. Zero is a
    // real input here and sets the passive resistance to 0; a negative value keeps what the set-up
    // produced.
    if (f.ep >= 0.0) StandZustand().ep = f.ep;
    const std::vector<STAND_LAST>& lK = f.lastenK.empty() ? f.lastenD : f.lastenK;
    const int n = static_cast<int>(f.lastenD.size());
    std::vector<STAND_FAKTOREN> fak(f.lastenD.size());
    // Index 3 is the required safety of the sliding check; the other factors keep their defaults.
    for (auto& x : fak) x.f[3] = f.etaErf;
    // One element more than there are collectives, so these arrays hold a value even in
    // "ohne_kollektive", where n is 0 and the load and factor vectors are empty.
    std::vector<double> gG(f.lastenD.size() + 1, f.gammaG), gEp(f.lastenD.size() + 1, f.gammaEp),
        gGl(f.lastenD.size() + 1, f.gammaGl);
    Ausgabe a;
    // The preset -7.0 marks entries the check did not write. If only one of the two functions
    // fills an entry, the comparison shows it.
    a.ergebnis.assign(f.lastenD.size(), -7.0);
    // Binary mode keeps line ends untranslated, so the comparison sees the bytes as they were
    // written.
    std::FILE* liste = f.mitListe ? std::fopen(datei.c_str(), "w+b") : nullptr;
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns an
    // Ausgabe.
    EXPECT_TRUE(liste || !f.mitListe);
    a.rc = fn(liste, 2, &s, n, f.lastenD.data(), lK.data(), fak.data(), gG.data(), gEp.data(), gGl.data(), &f.o, 1,
              f.mitErgebnis ? a.ergebnis.data() : nullptr);
    if (liste) {
        // Legend and literature are written to the same file after the check, so their text takes
        // part in the comparison too.
        ZavLegende(liste);
        ZavLiteratur(liste);
        // Closing flushes the buffered output; reading the file before that could miss its end.
        std::fclose(liste);
        a.liste = talp::test::readFile(datei);
    }
    // List 1 is the failure list handed to the check above. List 8 is read along with it, so an
    // entry made there by only one function is noticed.
    for (int k : {1, 8})
        for (int i = 0; i < ZavListeAnzahl(k); ++i) a.fehler.push_back(ZavListeEintrag(k, i));
    a.fortschritt = MsgFortschritt_CounterText(1);
    int m = 0;
    const GLEITEN_WERTE* w = GleitenWerte(&m);
    // Copies the values out of module storage before the next run resets it.
    a.werte.assign(w, w + m);
    a.massgebend = StandMassgebendesLK();
    return a;
}

// Builds the table once, on the first call, and hands out a reference to it. Cases that differ
// from a listed one in a few members are derived at the end by copying and changing it.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f = [] {
        std::vector<Fall> v = {
            {"rechteck_teil",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             20.0,
             Opt(),
             {Last(500, 100, 0, 0, 100), Last(300, 0, 150, 0, 0), Last(500, 0, 0, 0, 0)}},
            {"rechteck_global_auswahl",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             0,
             20.0,
             Opt(0.0, 20.0, 1.0, 0, true),
             {Last(500, 100, 0, 0, 100), Last(300, 0, 150, 0, 0), Last(500, 0, 0, 40, 0)},
             {},
             1.5},
            {"rechteck_ep_begrenzt",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             1000.0,
             Opt(),
             {Last(500, 100, 20, 30, 100)}},
            {"rechteck_versagen",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             0,
             0.0,
             Opt(0.0, 0.0, 0.0),
             {Last(100, 300, 0, 0, 0), Last(100, 30, 0, 0, 0)}},
            {"rechteck_versagen_teil",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             0.0,
             Opt(0.0, 10.0, 0.0, 0),
             {Last(100, 300, 0, 0, 0), Last(100, 30, 0, 0, 0)}},
            {"rechteck_unkonsolidiert",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{1.0, 30.0}, {0.0, 0.0}},
             1.5,
             0,
             -1.0,
             Opt(0.0, 20.0, 1.0, 1, true),
             {Last(500, 100, 0, 0, 100), Last(300, 0, 150, 20, 0)}},
            {"rechteck_unkonsolidiert_teil",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{1.0, 30.0}, {0.0, 0.0}},
             1.5,
             1,
             -1.0,
             Opt(),
             {Last(500, 100, 0, 0, 100), Last(300, 0, 150, 20, 0)}},
            {"rechteck_ohne_schichten",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(400, 50, 50, 10, 10)}},
            {"rechteck_nullbreite",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(0.0, 20.0, 1.0, 0),
             {Last(400, 50, 0, 0, 0), Last(100, 50, 0, 0, 500), Last(400, 60, 0, 0, 0)}},
            {"rechteck_nullbreite_global",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}, {0.0, 0.0}},
             0.5,
             0,
             10.0,
             Opt(),
             {Last(100, 50, 0, 0, 500)}},
            {"rechteck_ohne_H",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(400, 0, 0, 10, 0), Last(400, 0, 0, 0, 0)}},
            {"ohne_kollektive", STAND_RECHTECK, {2.0}, {3.0}, {{0.0, 30.0}}, 0.5, 1, 10.0, Opt(), {}},
            {"ohne_ergebnisfeld",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(400, 20, 0, 10, 0)},
             {},
             1.3,
             1.35,
             1.4,
             1.1,
             false},
            {"streifen_global",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             1.0,
             0,
             15.0,
             Opt(0.0, 20.0, 1.0, 1, true),
             {Last(200, 0, 40, 10, 0), Last(250, 0, -30, 0, 0, 12.0)}},
            {"streifen_teil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             1.0,
             1,
             15.0,
             Opt(),
             {Last(200, 0, 40, 10, 0), Last(250, 0, -30, 0, 0, 12.0)}},
            {"streifen_unkonsolidiert",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             1.0,
             0,
             15.0,
             Opt(),
             {Last(200, 0, 40, 10, 0)}},
            {"streifen_unkonsolidiert_teil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             1.0,
             1,
             15.0,
             Opt(),
             {Last(200, 0, 40, 10, 0)}},
            {"streifen_geneigt_global",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             1.0,
             0,
             15.0,
             Opt(-5.0),
             {Last(200, 0, 40, 0, 0), Last(250, 0, -30, 0, 0)},
             {},
             1.5},
            {"streifen_geneigt_teil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             1.0,
             1,
             15.0,
             Opt(5.0, 20.0, 1.0, 0),
             {Last(200, 0, 40, 0, 0), Last(250, 0, -30, 10, 0), Last(250, 0, -30, 0, 0, 5.0)}},
            {"streifen_geneigt_unkonsolidiert",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             1.0,
             0,
             15.0,
             Opt(5.0),
             {Last(200, 0, 40, 0, 0), Last(250, 0, -30, 0, 0)}},
            {"streifen_geneigt_unkonsolidiert_teil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             1.0,
             1,
             15.0,
             Opt(5.0),
             {Last(200, 0, 40, 0, 0), Last(250, 0, -30, 0, 0)}},
            {"streifen_geneigt_versagen",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             0.0,
             0,
             0.0,
             Opt(5.0, 0.0, 0.0),
             {Last(100, 0, 80, 0, 0)},
             {},
             1.3,
             1.35,
             1.4,
             1.1,
             true,
             0.0},
            {"streifen_geneigt_versagen_teil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 0.0}},
             0.0,
             1,
             0.0,
             Opt(5.0, 0.0, 0.0),
             {Last(100, 0, 80, 0, 0)},
             {},
             1.3,
             1.35,
             1.4,
             1.1,
             true,
             0.0},
            {"streifen_steil",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             0.0,
             0,
             10.0,
             Opt(-40.0),
             {Last(500, 0, 50, 0, 0)}},
            {"streifen_geneigt_nullbreite",
             STAND_STREIFEN,
             {0.0},
             {2.0},
             {{0.0, 30.0}},
             0.0,
             0,
             10.0,
             Opt(-5.0),
             {Last(500, 0, 50, 0, 0), Last(100, 0, 50, 300, 0)}},
            {"kreis",
             STAND_KREIS,
             {1.5},
             {},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(500, 50, 20, 0, 0), Last(500, 50, 20, 60, 0), Last(500, 20, 50, 60, 80), Last(500, 10, 0, 0, 80)}},
            {"kreis_global_unkonsolidiert",
             STAND_KREIS,
             {1.5},
             {},
             {{0.0, 0.0}},
             0.5,
             0,
             10.0,
             Opt(),
             {Last(500, 50, 20, 0, 0), Last(500, 20, 50, -60, -80)}},
            {"kreis_ohne_normalkraft",
             STAND_KREIS,
             {1.0},
             {},
             {{0.0, 30.0}},
             0.0,
             1,
             0.0,
             Opt(),
             {Last(0, 10, 0, 0, 0)},
             {},
             1.3,
             0.0},
            {"polygon",
             4,
             {0.0, 2.0, 2.0, 0.0},
             {0.0, 0.0, 3.0, 3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(500, 50, 20, 10, 30), Last(600, 0, 40, 0, 0)}},
            {"polygon_unkonsolidiert_global",
             3,
             {0.0, 3.0, 0.0},
             {0.0, 0.0, 3.0},
             {{0.0, 0.0}},
             0.5,
             0,
             10.0,
             Opt(),
             {Last(500, 50, 20, 10, 30)}},
            {"polygon_ohne_bemessungsnormalkraft",
             4,
             {0.0, 2.0, 2.0, 0.0},
             {0.0, 0.0, 3.0, 3.0},
             {{0.0, 30.0}},
             0.5,
             1,
             10.0,
             Opt(),
             {Last(0, 50, 20, 10, 30)},
             {Last(500, 50, 20, 10, 30)},
             1.3,
             0.0},
        };
        // Copies the case called basis, renames it and lets aendern adjust the copy; the original
        // stays as it is. The basis must already be in v, because the search result is
        // dereferenced directly. The name is kept as a pointer, so it has to be a string literal
        // or live as long as the table.
        auto dazu = [&](const char* basis, const char* name, auto aendern) {
            Fall x = *std::find_if(v.begin(), v.end(), [&](const Fall& c) { return std::string(c.name) == basis; });
            x.name = name;
            aendern(x);
            v.push_back(x);
        };
        // Without normal force in the base (no plate weight) every shape has zero width.
        auto ohneN = [](Fall& x) {
            x.dicke = 0.0;
            x.t = 0.0;
            // Replaces all loads of the basis by one collective. The three bases leave lastenK
            // empty, so the characteristic loads follow. Both horizontal components are set, which
            // gives strips their H_y as well.
            x.lastenD = {Last(0, 10, 10, 0, 0)};
        };
        dazu("rechteck_teil", "rechteck_ohne_N", ohneN);
        dazu("streifen_global", "streifen_ohne_N", ohneN);
        dazu("kreis", "kreis_ohne_N", ohneN);
        // Base below the layers of the working profile.
        dazu("rechteck_teil", "sohle_unter_dem_profil", [](Fall& x) { x.t = 150.0; });
        // The note of the caller while no list is written.
        dazu("rechteck_global_auswahl", "ohne_liste", [](Fall& x) { x.mitListe = false; });
        dazu("streifen_geneigt_global", "ohne_liste_geneigt", [](Fall& x) { x.mitListe = false; });
        // After a collective of zero width one whose utilisation lies between 999.99 and 1000.
        dazu("rechteck_teil", "nach_nullbreite_ausnutzung_ueber_999_99", [](Fall& x) {
            // Without plate thickness there is no dead weight, so the normal force in the base is
            // exactly the N of the collective.
            x.dicke = 0.0;
            x.t = 0.0;
            x.o = Opt(0.0, 45.0, 0.0, 0);
            x.etaErf = 1.0;
            x.gammaGl = 1.0;
            // First collective: e = 500/100 = 5 m lies far outside the 2 m wide base, so its
            // effective width is zero. Second: N = 1.000005 kN, tan 45° = 1, no passive resistance
            // and γ_Gl = 1 give R_t,d = 1.000005 kN, and the utilisation is 1000/1.000005 =
            // 999.995, on the rounding border of two decimals.
            x.lastenD = {Last(100, 50, 0, 0, 500), Last(1000.0 * 0.0010000050, 1000, 0, 0, 0)};
        });
        return v;
    }();
    return f;
}

class GleitenVergleich : public ::testing::TestWithParam<Fall> {
protected:
    // Rechne resets only at its start, so the state of the last run is cleared here before other
    // tests of the program follow.
    void TearDown() override { talp::resetAllModuleState(); }
};

// The two runs write to separate files and are compared only after both have finished. Number
// fields are compared as bytes and not with ==, so 0.0 and -0.0 count as different, while a NaN
// with the same bits counts as equal.
TEST_P(GleitenVergleich, StepsGiveTheFormerResultsBitForBit) {
    const Fall& f = GetParam();
    talp::test::TempDir dir;
    const Ausgabe alt = Rechne(&StandGleiten_vorher, f, dir.file("alt.zav"));
    const Ausgabe neu = Rechne(&StandGleiten, f, dir.file("neu.zav"));
    EXPECT_EQ(alt.rc, neu.rc);
    // Two empty lists would also be equal, so a case with a list must have produced some text.
    EXPECT_TRUE(!alt.liste.empty() || !f.mitListe);
    EXPECT_EQ(alt.liste, neu.liste);
    EXPECT_EQ(alt.fehler, neu.fehler);
    EXPECT_EQ(alt.fortschritt, neu.fortschritt);
    EXPECT_EQ(alt.massgebend, neu.massgebend);
    ASSERT_EQ(alt.ergebnis.size(), neu.ergebnis.size());
    EXPECT_EQ(0, std::memcmp(alt.ergebnis.data(), neu.ergebnis.data(), alt.ergebnis.size() * sizeof(double)));
    // Must stop the test on a mismatch: the memcmp below takes its length from alt and would read
    // past the end of a shorter neu.
    ASSERT_EQ(alt.werte.size(), neu.werte.size());
    // Comparing whole structures works because GLEITEN_WERTE consists of doubles only and has no
    // padding. A member of another type could bring in padding bytes of undefined content, and a
    // member left unset by one function would show as a difference.
    EXPECT_EQ(0, std::memcmp(alt.werte.data(), neu.werte.data(), alt.werte.size() * sizeof(GLEITEN_WERTE)));
}

// The case name becomes part of the test name, so a single case can be picked with a filter.
// GoogleTest requires these names to be unique and to consist of ASCII letters, digits and
// underscores, which also binds the names given through dazu.
INSTANTIATE_TEST_SUITE_P(Faelle, GleitenVergleich, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
