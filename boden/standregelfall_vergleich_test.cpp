// The table-method check cut into steps against its former body: every safety, list byte,
// failure line and the governing collective must agree.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/standsicherheit.h"
#include "platform/modulereset.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

// Runs StandRegelfallbem and StandRegelfallbem_vorher on one table of inputs and demands the same
// outcome from both. Faelle builds the table once; Rechne turns one Fall into a foundation, calls
// the function it is given and collects what the call leaves behind in an Ausgabe. The test body
// then compares the two Ausgabe values, the safeties byte by byte. Both functions work on shared
// module state, so Rechne resets it before each call and reads the results out before the next
// reset. The declaration here is written by hand, so its parameter types must match those of the
// definition.
int StandRegelfallbem_vorher(std::FILE* liste, int ebene, STAND* s, int n, const STAND_LAST* lasten,
                             const STAND_REGELFALL* opt, int ausmitteErfuellt, int fehlerListe, double* eta);

namespace {

// An aggregate filled by position, so the table rows depend on the member order; a member inserted
// in the middle would shift the values of each row. The members with defaults stand last, which
// lets a row end after its loads.
struct Fall {
    const char* name;
    int form;
    // A rectangle row gives one value in each, a strip row 0.0 and one value, a circle row one
    // value in x and none in y. The polygon row gives four values in each.
    std::vector<double> x, y;
    double t, tw;
    int konzept;
    STAND_REGELFALL o;
    std::vector<STAND_LAST> lasten;
    // Passed on as ausmitteErfuellt; only the two rows named ausmitte_nicht_erbracht set it to 0.
    int ausmitte = 1;
    // Each switch replaces one pointer argument by null. Without mitLasten the count n still comes
    // from the vector, so ohne_lasten calls with n = 1 and a null load pointer.
    bool mitEta = true, mitLasten = true, mitStand = true, mitOpt = true;
    double dicke = 0.5;  // plate thickness
    bool mitListe = true;
};

// What one call leaves behind, held as plain values so that the second run and its reset cannot
// alter the first result.
struct Ausgabe {
    int rc = 0;
    std::string liste;
    std::vector<std::string> fehler;
    std::vector<double> eta;
    int massgebend = 0;
};

// Note callback of the caller. Its line lands in the list, so the comparison also shows whether
// both functions call it at the same place.
void Notiz(std::FILE* f) { _ZavTxtZeile(f, "Notiz des Aufrufers"); }

STAND_LAST Last(double N, double Hx, double Hy, double Mx, double My) {
    STAND_LAST l;
    l.N = N, l.Hx = Hx, l.Hy = Hy, l.Mx = Mx, l.My = My;
    return l;
}

// Starts from Init_STAND_REGELFALL, so options without a parameter keep their initial values. The
// arguments go by position: Opt(-1, 1, 1, 0, 1, 2, 1) gives Bodenart 1, BindigTyp 2 and Konsistenz
// 1. The rows named vorgabe pass a Sohldruck of 0 or more, the others -1.
STAND_REGELFALL Opt(double sohldruck, int bodenart, int empfindlich = 1, int hoch = 0, int alle = 1, int typ = 0,
                    int konsistenz = 0, int lagerung = 1, int zustand = 1, bool notiz = false) {
    STAND_REGELFALL o;
    Init_STAND_REGELFALL(&o);
    o.Sohldruck = sohldruck;
    o.Bodenart = bodenart;
    o.Setzungsempfindlich = empfindlich;
    o.HoheFestigkeit = hoch;
    o.AlleZeilen = alle;
    o.BindigTyp = typ;
    o.Konsistenz = konsistenz;
    o.FelsLagerung = lagerung;
    o.FelsZustand = zustand;
    if (notiz) o.Notiz = Notiz;
    return o;
}

using Fn = decltype(&StandRegelfallbem);

// Performs one complete run. The foundation is built afresh here because fn receives it through a
// non-const pointer and could change it for the second run.
Ausgabe Rechne(Fn fn, const Fall& f, const std::string& datei) {
    talp::resetAllModuleState();
    // Lists 1 and 8 are read back below; lines left by the first run would otherwise count as
    // failures of the second.
    for (int k = 0; k <= 8; ++k) ZavListeLoeschen(k);
    STAND s;
    Init_STAND(&s);
    s.Form = f.form;
    s.x = f.x;
    s.y = f.y;
    s.t = f.t;
    s.tw = f.tw;
    s.d = f.dicke;
    s.Konzept = f.konzept;
    if (f.form == STAND_STREIFEN) s.KraftBuchstabe = 'n', s.MomentBuchstabe = 'm';
    const int n = static_cast<int>(f.lasten.size());
    Ausgabe a;
    // The preset -7.0 marks entries the function leaves untouched. If only one of the two
    // functions writes an entry, the byte comparison shows it.
    a.eta.assign(f.lasten.size(), -7.0);
    // Binary mode keeps the bytes free of line-end translation, and the plus allows reading back
    // as well as writing.
    std::FILE* liste = f.mitListe ? std::fopen(datei.c_str(), "w+b") : nullptr;
    // An ASSERT would need a void function, so a failed open is recorded here and the run goes on
    // with a null list.
    EXPECT_TRUE(liste || !f.mitListe);
    // The 2 is the heading level and the 1 the number of the failure list, which is why list 1 is
    // among those collected afterwards.
    a.rc = fn(liste, 2, f.mitStand ? &s : nullptr, n, f.mitLasten ? f.lasten.data() : nullptr,
              f.mitOpt ? &f.o : nullptr, f.ausmitte, 1, f.mitEta ? a.eta.data() : nullptr);
    if (liste) {
        // Legend and literature are written while the file is still open, so they belong to the
        // compared text. The file must be closed before it is read, or buffered output could be
        // missing.
        ZavLegende(liste);
        ZavLiteratur(liste);
        std::fclose(liste);
        a.liste = talp::test::readFile(datei);
    }
    for (int k : {1, 8})
        for (int i = 0; i < ZavListeAnzahl(k); ++i) a.fehler.push_back(ZavListeEintrag(k, i));
    // Has to be read before the next run, whose reset clears the module state.
    a.massgebend = StandMassgebendesLK();
    return a;
}

// The table is a function-local static, built at the first call and handed out by reference. Names
// must be unique and consist of letters, digits and underscores, because they become test names.
const std::vector<Fall>& Faelle() {
    static const std::vector<Fall> f = [] {
        // Order of a row: name, form, x, y, t, tw, konzept, options, loads, then ausmitte and the
        // four switches. A row that needs a late switch must spell out the earlier ones:
        // ohne_optionen writes 1, true, true, true, false to reach mitOpt.
        std::vector<Fall> v = {
            {"rechteck_nichtbindig_teil",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 20, 30, 100, 50), Last(1500, 0, 0, 0, 200), Last(300, 10, 0, 0, 0)}},
            {"rechteck_nichtbindig_global",
             STAND_RECHTECK,
             {3.0},
             {2.0},
             1.0,
             99.0,
             0,
             Opt(-1, 0, 0, 1, 0, 0, 0, 1, 1, true),
             {Last(800, 20, 30, 100, 50), Last(3000, 0, 0, 300, 0), Last(300, 10, 0, 0, 0)}},
            {"rechteck_hohe_festigkeit_teil",
             STAND_RECHTECK,
             {2.0},
             {2.0},
             0.6,
             99.0,
             1,
             Opt(-1, 0, 1, 1, 0),
             {Last(800, 20, 30, 100, 50), Last(300, 0, 0, 0, 0)}},
            {"rechteck_zu_grosse_horizontallast",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             0.5,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 300, 300, 0, 0), Last(0, 10, 0, 0, 0), Last(800, 0, 0, 0, 0)}},
            {"rechteck_zu_schmal",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(-1, 0),
             {Last(800, 0, 0, 0, 750), Last(800, 0, 0, 0, 0)}},
            {"rechteck_flach", STAND_RECHTECK, {2.0}, {3.0}, 0.4, 99.0, 1, Opt(-1, 0, 0), {Last(500, 0, 0, 0, 0)}},
            {"rechteck_zu_flach", STAND_RECHTECK, {2.0}, {3.0}, 0.2, 99.0, 1, Opt(-1, 0), {Last(500, 0, 0, 0, 0)}},
            {"rechteck_grundwasser_tief",
             STAND_RECHTECK,
             {1.0},
             {1.0},
             1.2,
             0.5,
             1,
             Opt(-1, 0),
             {Last(500, 0, 0, 0, 0)}},
            {"rechteck_grundwasser_breit",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             0.5,
             1,
             Opt(-1, 0),
             {Last(500, 0, 0, 0, 0)}},
            {"rechteck_grundwasser_flach",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             0.6,
             0.5,
             0,
             Opt(-1, 0),
             {Last(500, 0, 0, 0, 0)}},
            {"rechteck_bindig",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             0.5,
             1,
             Opt(-1, 1, 1, 0, 1, 2, 1),
             {Last(800, 20, 30, 100, 50), Last(800, 300, 0, 0, 0), Last(0, 10, 0, 0, 0), Last(-100, 0, 0, 0, 0)}},
            {"rechteck_bindig_global",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(-1, 1, 1, 0, 0, 9, 9),
             {Last(800, 20, 30, 100, 50), Last(20000, 0, 0, 0, 0)}},
            {"rechteck_bindig_negativ",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(-1, 1, 1, 0, 1, -3, -1),
             {Last(800, 20, 30, 100, 50)}},
            {"rechteck_fels",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             0.5,
             1,
             Opt(-1, 2, 1, 0, 1, 0, 0, 0, 0),
             {Last(800, 20, 30, 100, 50), Last(-100, 0, 0, 0, 0)}},
            {"rechteck_fels_global",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(-1, 2, 1, 0, 1, 0, 0, 1, 1),
             {Last(80000, 20, 30, 100, 50)}},
            {"rechteck_vorgabe_teil",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(250.0, 0),
             {Last(800, 20, 30, 100, 50), Last(2500, 0, 0, 0, 0), Last(800, 0, 0, 0, 2000)}},
            {"rechteck_vorgabe_global",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(250.0, 0, 1, 0, 0, 0, 0, 1, 1, true),
             {Last(800, 20, 30, 100, 50), Last(2500, 0, 0, 0, 0)}},
            {"rechteck_vorgabe_null", STAND_RECHTECK, {2.0}, {3.0}, 1.0, 99.0, 1, Opt(0.0, 0), {Last(800, 0, 0, 0, 0)}},
            {"ausmitte_nicht_erbracht",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 0, 0, 0, 0)},
             0},
            {"ausmitte_nicht_erbracht_vorgabe",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(200, 0),
             {Last(800, 0, 0, 0, 0)},
             0},
            {"streifen_teil",
             STAND_STREIFEN,
             {0.0},
             {1.5},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(300, 0, 20, 30, 0), Last(0, 0, 10, 0, 0)}},
            {"streifen_global_vorgabe",
             STAND_STREIFEN,
             {0.0},
             {1.5},
             1.0,
             99.0,
             0,
             Opt(300, 0),
             {Last(300, 0, 20, 30, 0), Last(100, 0, 0, 100, 0)}},
            {"streifen_bindig", STAND_STREIFEN, {0.0}, {1.5}, 1.0, 99.0, 0, Opt(-1, 1), {Last(300, 0, 20, 30, 0)}},
            {"kreis_teil",
             STAND_KREIS,
             {1.2},
             {},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(600, 20, 10, 50, 30), Last(600, 0, 0, 0, 0)}},
            {"kreis_global", STAND_KREIS, {1.2}, {}, 1.0, 99.0, 0, Opt(-1, 1, 0), {Last(600, 20, 10, 50, 30)}},
            {"polygon",
             4,
             {0.0, 3.0, 3.0, 0.0},
             {0.0, 0.5, 2.5, 2.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(600, 20, 10, 50, 30), Last(600, 10, 30, -80, 40)}},
            {"ohne_eta",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 20, 30, 100, 50)},
             1,
             false},
            {"ohne_lasten",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 20, 30, 100, 50)},
             1,
             true,
             false},
            {"ohne_stand",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             1,
             Opt(-1, 0),
             {Last(800, 20, 30, 100, 50)},
             1,
             true,
             true,
             false},
            {"ohne_optionen",
             STAND_RECHTECK,
             {2.0},
             {3.0},
             1.0,
             99.0,
             0,
             Opt(-1, 0),
             {Last(800, 20, 30, 100, 50)},
             1,
             true,
             true,
             true,
             false},
            {"ohne_kollektive", STAND_RECHTECK, {2.0}, {3.0}, 1.0, 99.0, 0, Opt(-1, 0), {}},
        };
        // Derives a row from one already in v: copy it, rename it, change it, append it. The name
        // in basis must exist in v, since the search result is dereferenced directly. Working on a
        // copy matters because push_back may move the vector's elements.
        auto dazu = [&](const char* basis, const char* name, auto aendern) {
            Fall x = *std::find_if(v.begin(), v.end(), [&](const Fall& c) { return std::string(c.name) == basis; });
            x.name = name;
            aendern(x);
            v.push_back(x);
        };
        // Horizontal load without normal force in the base (no plate weight, no soil cover).
        auto ohneN = [](Fall& x) {
            x.dicke = 0.0;
            x.t = 0.0;
            x.lasten.push_back(Last(0, 10, 10, 0, 0));
        };
        dazu("rechteck_nichtbindig_teil", "rechteck_nichtbindig_ohne_N", ohneN);
        dazu("rechteck_bindig", "rechteck_bindig_ohne_N", ohneN);
        dazu("streifen_teil", "streifen_ohne_N", ohneN);
        // Uplift: a negative pressure on the effective area.
        dazu("rechteck_fels", "rechteck_fels_abhebend", [](Fall& x) { x.lasten.push_back(Last(-1000, 0, 0, 0, 0)); });
        // The note of the caller while no list is written.
        dazu("rechteck_nichtbindig_global", "ohne_liste", [](Fall& x) { x.mitListe = false; });
        return v;
    }();
    return f;
}

class RegelfallVergleich : public ::testing::TestWithParam<Fall> {
protected:
    // Keeps the state of the second run from reaching whichever test follows in the same process.
    void TearDown() override { talp::resetAllModuleState(); }
};

TEST_P(RegelfallVergleich, StepsGiveTheFormerResultsBitForBit) {
    const Fall& f = GetParam();
    talp::test::TempDir dir;
    // Each run gets a file of its own, and both vanish from the comparison except through their
    // text.
    const Ausgabe alt = Rechne(&StandRegelfallbem_vorher, f, dir.file("alt.zav"));
    const Ausgabe neu = Rechne(&StandRegelfallbem, f, dir.file("neu.zav"));
    EXPECT_EQ(alt.rc, neu.rc);
    EXPECT_EQ(alt.liste, neu.liste);
    EXPECT_EQ(alt.fehler, neu.fehler);
    EXPECT_EQ(alt.massgebend, neu.massgebend);
    // Stops the test on unequal sizes, because the byte comparison below reads as many values from
    // neu as alt holds.
    ASSERT_EQ(alt.eta.size(), neu.eta.size());
    // Stricter than comparing numbers: 0.0 and -0.0 count as different, while two NaN values with
    // the same bits count as equal.
    EXPECT_EQ(0, std::memcmp(alt.eta.data(), neu.eta.data(), alt.eta.size() * sizeof(double)));
}

// Uses the row name as test suffix, so a failing case can be found in the table by its name.
INSTANTIATE_TEST_SUITE_P(Faelle, RegelfallVergleich, ::testing::ValuesIn(Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
