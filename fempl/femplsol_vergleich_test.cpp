// The plate solve cut into steps against its body before the cut: every case gives the same
// solution, bit for bit, the same system, the same progress reports and the same use of the
// kept factorisation.
#include "fempl/femplsol.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "fempl/femplio.h"

// Declared here by hand, so this signature has to follow the definition; a changed parameter list
// would show up only when linking.
int FemPlRechnen_vorher(FemPlKontext& kontext, const FemPlEingabe& e, FemPlLoesung* ergebnis, FemPlSystem* system);

namespace {

using Rechner = int (*)(FemPlKontext&, const FemPlEingabe&, FemPlLoesung*, FemPlSystem*);

// Forwards through an ordinary call, so FemPlRechnen has to be callable with these four arguments
// but need not have exactly the type Rechner.
int neu(FemPlKontext& k, const FemPlEingabe& e, FemPlLoesung* l, FemPlSystem* s) { return FemPlRechnen(k, e, l, s); }

// Plate 40 x 40 x 2 cm, E = 21000, 10 x 10 elements, bedding 1.0.
FemPlEingabe platte() {
    FemPlEingabe e;
    e.Lx = e.Ly = 40.0;
    e.t = 2.0;
    e.E = 21000.0;
    e.nx = e.ny = 10;
    e.c = 1.0;
    e.v = -1.0;
    e.iterationen = 1;
    return e;
}

// Takes kraft and moment as totals and spreads them evenly over the length: 100 from y = 8 to y =
// 32 becomes 100 / 24 = 4.17 per cm at both ends. The two ends must differ, or the length divides
// by zero.
void linie(FemPlEingabe& e, double x1, double y1, double x2, double y2, double kraft, double moment = 0.0) {
    // Read before the insert, so i is the index of the first new node. Lines that meet in a point
    // still get nodes of their own.
    const int i = static_cast<int>(e.knotenX.size());
    e.knotenX.insert(e.knotenX.end(), {x1, x2});
    e.knotenY.insert(e.knotenY.end(), {y1, y2});
    const double l = std::hypot(x2 - x1, y2 - y1);
    e.linien.push_back({i, i + 1, kraft / l, kraft / l, moment / l, 0.0});
}

// Compression line at x = 30, uplift line at x = 12, anchors at the corners of the tension side
// and of the compression side.
FemPlEingabe moment() {
    auto e = platte();
    e.iterationen = 60;
    linie(e, 30, 8, 30, 32, 100.0, 5.0);
    linie(e, 12, 8, 12, 32, -80.0);
    for (const auto& [x, y] : {std::pair{4.0, 4.0}, {4.0, 36.0}, {36.0, 4.0}, {36.0, 36.0}})
        e.anker.push_back({x, y, -1.0, 0.0, 1.0, 2.0});
    return e;
}

// Filled by position in faelle(). A field put between the flags would shift the bools after it
// without a compile error, so new fields belong at the end.
struct Fall {
    const char* name;
    FemPlEingabe eingabe;
    bool system = false;
    bool vorlauf = false;   // the same plate solved before: its factorisation is kept
    bool nebenlaeufig = false;
    bool ohneSpeicher = false;
    bool anderePlatte = false;  // the plate solved before is `vorher`
    FemPlEingabe vorher = {};
};

std::vector<Fall> faelle() {
    std::vector<Fall> f;
    {
        auto e = platte();
        e.q = 0.01;
        e.gamma = 0.000025;
        linie(e, 10, 20, 30, 20, 0.0);
        f.push_back({"flaechenlast", e});
        f.push_back({"flaechenlastMitSystem", e, true});
        f.push_back({"flaechenlastGeteilt", e, false, true});
        f.push_back({"flaechenlastGeteiltNebenlaeufig", e, false, true, true});
        f.push_back({"ohneSpeicher", e, false, false, false, true});
        f.push_back({"nebenlaeufigOhneZerlegung", e, false, false, true});
        // A factorisation kept for another plate is not taken.
        auto andere = [&](const char* name, auto aendern) {
            // The change goes into a copy that is solved first; the case itself still solves e.
            // That leaves exactly one difference between the kept plate and the one compared.
            FemPlEingabe v = e;
            aendern(v);
            f.push_back({name, e, false, true, false, false, true, v});
        };
        andere("andereNx", [](FemPlEingabe& v) { v.nx = 11; });
        andere("andereNy", [](FemPlEingabe& v) { v.ny = 11; });
        andere("andereLx", [](FemPlEingabe& v) { v.Lx = 41.0; });
        andere("andereLy", [](FemPlEingabe& v) { v.Ly = 41.0; });
        andere("andereE", [](FemPlEingabe& v) { v.E = 30000.0; });
        andere("andereDicke", [](FemPlEingabe& v) { v.t = 3.0; });
        andere("andereBettung", [](FemPlEingabe& v) { v.c = 2.0; });
        andere("andereVersteifung", [](FemPlEingabe& v) { linie(v, 5, 5, 5, 35, 1.0); });
    }
    {
        auto e = moment();
        f.push_back({"klaffendeFuge", e});
        f.push_back({"klaffendeFugeGeteilt", e, true, true});
        e.iterationen = 3;
        f.push_back({"iterationsgrenze", e});
        // push_back has copied e, so the limit of 3 stays with the case above and has to be undone
        // for the next one.
        e.iterationen = 60;
        e.v = 0.012;  // bedding limit 1.2
        for (auto& a : e.anker) a.kr = 1e7;
        e.anker[1].k = 0.0;
        e.anker.push_back({50.0, 50.0, -1.0, 0.0, 1.0, 2.0});    // outside
        e.anker.push_back({40.0005, 20.0, 300.0, 0.0, 0.0, 0.0});  // within the tolerance
        f.push_back({"ankermoment", e});
    }
    {
        auto e = platte();
        e.c = 0.0;
        linie(e, 10, 20, 30, 20, 10.0);
        f.push_back({"singulaer", e});
        e.iterationen = 0;
        f.push_back({"keineIteration", e});
    }
    {
        auto e = platte();
        // The line lies on x = 0 and still has length 10, so linie() has something to divide by.
        e.Lx = 0.0;  // no area: no stiffening
        linie(e, 0, 20, 0, 30, 10.0);
        f.push_back({"ohneFlaeche", e});
    }
    {
        auto e = platte();
        e.nx = 5;   // to 10
        e.ny = 13;
        e.Lx = 30.0;
        e.iterationen = 20;
        linie(e, 5, 5, 25, 35, 40.0);
        linie(e, 100, 100, 120, 100, 5.0);  // outside the plate
        // Three anchors more than FemPlMaxAnker, set 13 to a row: x runs from 1.0 to 1.0 + 12 *
        // 2.2 = 27.4, inside Lx = 30, and y grows by 2.0 per row.
        for (int i = 0; i < FemPlMaxAnker + 3; ++i)
            e.anker.push_back({1.0 + (i % 13) * 2.2, 1.0 + (i / 13) * 2.0, -1.0, 2.0, 0.5, 1.5});
        f.push_back({"vieleAnker", e});
    }
    {
        auto e = platte();
        f.push_back({"unbelastet", e});
    }
    return f;
}

struct Lauf {
    int rueck = -99;
    FemPlLoesung loesung;
    FemPlSystem system;
    std::vector<std::string> meldungen;
    int treffer = 0;
    int kontextTreffer = 0;
};

// Compares bytes, so 0.0 and -0.0 differ while a NaN equals one with the same bits, unlike ==.
// Empty vectors are settled first because their data() may be null.
bool gleich(const std::vector<double>& a, const std::vector<double>& b) {
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}
// Serves vectors of other element types through their own ==; for vector<double> the plain
// overload above is the better match.
template <class T>
bool gleich(const std::vector<T>& a, const std::vector<T>& b) {
    return a == b;
}
bool gleich(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Runs one solver from a clean start: the shared factorisation and the memory blocks are reset
// before and after, so neither the other solver nor an earlier case can change the hit counts.
Lauf rechne(Rechner r, const Fall& f) {
    Lauf l;
    FemPlGeteilteZerlegungVergessen();
    SpeicherZuruecksetzen();
    FemPlFortschrittRegistrieren(
        {[&](int& it) { l.meldungen.push_back("it " + std::to_string(it)); },
         [&](double& a, double& t) {
             char b[80];
             // %a writes the double in hexadecimal without rounding, so equal strings mean equal
             // values. The callbacks are set before the first solve, so its reports are compared
             // too.
             std::snprintf(b, sizeof b, "%a %a", a, t);
             l.meldungen.push_back(b);
         }});
    if (f.vorlauf) {
        // This solve has a context of its own that is gone before the measured one starts, so a
        // factorisation found again must have been kept outside the context.
        FemPlKontext k;
        FemPlLoesung v;
        r(k, f.anderePlatte ? f.vorher : f.eingabe, &v, nullptr);
    }
    // Takes FemPlSpeicherSlots blocks after any solve beforehand, so it is the measured solve that
    // has to manage without them. They are not handed back singly; the reset at the end follows.
    std::vector<int> belegt;
    if (f.ohneSpeicher)
        for (int i = 0; i < FemPlSpeicherSlots; ++i) belegt.push_back(SpeicherBlockHolen(8, 1));
    FemPlKontext k = f.nebenlaeufig ? FemPlKontext::nebenlaeufig() : FemPlKontext{};
    l.rueck = r(k, f.eingabe, &l.loesung, f.system ? &l.system : nullptr);
    // Both hit counts are read before the resets below.
    l.kontextTreffer = k.treffer;
    l.treffer = FemPlGeteilteZerlegungTreffer();
    // The callbacks hold a reference to the local l, so they must be unregistered before this
    // function returns.
    FemPlFortschrittRegistrieren({});
    FemPlGeteilteZerlegungVergessen();
    SpeicherZuruecksetzen();
    return l;
}

class FemPlRechnenStufen : public ::testing::TestWithParam<Fall> {};

TEST_P(FemPlRechnenStufen, SameSolutionBitForBit) {
    const Fall& f = GetParam();
    // Both runs finish before anything is compared, and the checks are EXPECT, so one failing case
    // lists all its differences. Without f.system both systems keep their defaults and compare
    // equal.
    const Lauf a = rechne(FemPlRechnen_vorher, f);
    const Lauf b = rechne(neu, f);
    EXPECT_EQ(a.rueck, b.rueck);
    const FemPlLoesung &x = a.loesung, &y = b.loesung;
    EXPECT_EQ(x.status, y.status);
    EXPECT_EQ(x.iterationen, y.iterationen);
    EXPECT_EQ(x.nx, y.nx);
    EXPECT_EQ(x.ny, y.ny);
    EXPECT_EQ(x.nkoor, y.nkoor);
    EXPECT_EQ(x.nele, y.nele);
    EXPECT_EQ(x.nank, y.nank);
    EXPECT_EQ(x.nlast, y.nlast);
    EXPECT_TRUE(gleich(x.dx, y.dx));
    EXPECT_TRUE(gleich(x.dy, y.dy));
    EXPECT_TRUE(gleich(x.knotenX, y.knotenX));
    EXPECT_TRUE(gleich(x.knotenY, y.knotenY));
    EXPECT_TRUE(gleich(x.elementKnoten, y.elementKnoten));
    EXPECT_TRUE(gleich(x.lastX, y.lastX));
    EXPECT_TRUE(gleich(x.lastY, y.lastY));
    EXPECT_TRUE(gleich(x.w, y.w));
    EXPECT_TRUE(gleich(x.knotenFeder, y.knotenFeder));
    EXPECT_TRUE(gleich(x.bettung, y.bettung));
    EXPECT_TRUE(gleich(x.last, y.last));
    EXPECT_TRUE(gleich(x.ankerAktiv, y.ankerAktiv));
    EXPECT_TRUE(gleich(x.ele, y.ele));
    EXPECT_TRUE(gleich(x.kne, y.kne));
    EXPECT_TRUE(gleich(x.ane, y.ane));
    EXPECT_EQ(a.system.n, b.system.n);
    EXPECT_TRUE(gleich(a.system.adr, b.system.adr));
    EXPECT_TRUE(gleich(a.system.K, b.system.K));
    EXPECT_TRUE(gleich(a.system.rechts, b.system.rechts));
    EXPECT_EQ(a.meldungen, b.meldungen);
    EXPECT_EQ(a.treffer, b.treffer);
    EXPECT_EQ(a.kontextTreffer, b.kontextTreffer);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, FemPlRechnenStufen, ::testing::ValuesIn(faelle()),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

}  // namespace
