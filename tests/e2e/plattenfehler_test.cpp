// The plate of the single-footing example calculated into its list with sizes that need a word of
// their own: a column or plate of no size refused as such in an error list that renders whole, and
// a column centred on a plate of 280.5 cm whose dimension chains add up to the plate as printed.
#include <string>
#include <utility>
#include <vector>

#include "foundation/modell/plattenwerte.h"
#include "foundation/modell/projektdaten.h"
#include "tests/e2e/bodenrechnung.h"

namespace {

using talp::test::readFile;

class Plattenliste : public talp::test::Bodenrechnung {
protected:
    // The example calculated after `daten` changed its records; the run's result, the list's text
    // and what the renderer found wrong in it.
    int rechneMit(const std::function<void(TALP_DATEN&)>& daten) {
        const std::string inp = dir.file("POS1.INP");
        talp::test::writeFile(
            inp, readFile((talp::test::sourceDir() / "examples/einzelfundament-stuetze/POS1.INP").string()));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        EXPECT_EQ(LadeDatensatz(inp), 0);
        daten(Talp());
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);  // the reinforcement choice as proposed
        const int r = StartCalc(0);
        schaden.clear();
        text = zavrender::textOf(dir.file("POS1.ZAV"), &schaden);
        roh = readFile(dir.file("POS1.ZAV"));
        return r;
    }
    std::vector<std::string> schaden;
    std::string roh;
};

struct OhneGroesse {
    const char* name;
    double STUETZE::*stuetze;
    double PLATTE::*platte;
    const char* meldung;
};

class PlattenlisteOhneGroesse : public Plattenliste, public ::testing::WithParamInterface<OhneGroesse> {};

// The 40 cm column of no width, the 70 cm plate of no height: the run stops on the input check,
// which names the size as zero (it read "Negative Stützenabmessungen" and "Negative Plattenhöhe"),
// and the list with the stop renders whole (the column's side view held coordinates of 1e86,
// which the renderer refused as "Grafik ohne Fensterzeile").
TEST_P(PlattenlisteOhneGroesse, IsRefusedAsZeroInAListThatRendersWhole) {
    const OhneGroesse& c = GetParam();
    EXPECT_NE(rechneMit([&c](TALP_DATEN& t) {
                  if (c.stuetze) t.Stuetze.*c.stuetze = 0.0;
                  if (c.platte) t.Platte.*c.platte = 0.0;
              }),
              0);
    EXPECT_TRUE(schaden.empty()) << schaden.front();
    EXPECT_NE(finde(c.meldung), std::string::npos) << text;
    EXPECT_EQ(finde("Negative"), std::string::npos) << text;
}

INSTANTIATE_TEST_SUITE_P(Faelle, PlattenlisteOhneGroesse,
                         ::testing::Values(OhneGroesse{"StuetzeOhneBreite", &STUETZE::StuetzeBx, nullptr,
                                                       "Stützenabmessungen müssen größer Null sein"},
                                           OhneGroesse{"PlatteOhneHoehe", nullptr, &PLATTE::PlatteH,
                                                       "Plattenhöhe muß größer Null sein"}),
                         [](const auto& i) { return std::string(i.param.name); });

// The dimension texts of the list's drawings in their order, each with its raised half
// centimetre ("1.20" and "1.20⁵" as "1.205").
std::vector<std::string> massTexte(const std::string& roh) {
    std::vector<std::string> t;
    std::size_t p = 0;
    while ((p = roh.find(" 210 \xAE", p)) != std::string::npos) {
        const std::size_t a = p + 6, e = roh.find('\xAF', a);
        if (e == std::string::npos) break;
        std::string zahl = roh.substr(a, e - a);
        // The raised 5 follows in the same group (closed by " 31").
        const std::size_t ende = roh.find("\n 31", e);
        const std::size_t fuenf = roh.find(
            "\xAE"
            "5\xAF",
            e);
        if (fuenf != std::string::npos && fuenf < ende) zahl += "5";
        t.push_back(zahl);
        p = e;
    }
    return t;
}

// The column of 40 cm centred on the plate of 280.5 cm stands at 280.5 / 2 = 140.25 cm; each side
// of it is 140.25 − 20 = 120.25 cm, alone printed 1.20⁵ (120.5 cm), so that the chain read
// 1.20⁵ + 0.40 + 1.20⁵ = 2.81 against the plate's 2.80⁵.  Rounded by the largest remainder the
// half centimetre too many goes: 1.20⁵ + 0.40 + 1.20 = 2.80⁵, in the elevation and in the plan.
TEST_F(Plattenliste, TheChainOfACentredColumnAddsUpToThePlate) {
    ASSERT_EQ(rechneMit([](TALP_DATEN& t) {
                  t.Platte.PlatteBx = 2.805;
                  SetPlattenUmriss(&t.Platte);
                  t.Stuetze.StuetzeX = 2.805 / 2.0;
                  t.Platte.Schnitte = PlattenStandardschnitte(t.Stuetze, t.Platte.SchnittLage);
              }),
              0);
    EXPECT_TRUE(schaden.empty());
    const std::vector<std::string> m = massTexte(roh);
    int mitFuenf = 0, ohne = 0, ganz = 0;
    for (const std::string& x : m) {
        mitFuenf += x == "1.205";
        ohne += x == "1.20";
        ganz += x == "2.805";
    }
    EXPECT_GE(ganz, 1);
    EXPECT_EQ(mitFuenf, 2);  // one side of the column in the elevation and in the plan
    EXPECT_EQ(ohne, 2);      // the other side
    // The list's head gives the centred position as the value it is, 140.25 cm (it read 140.2);
    // y = 100 cm keeps its one decimal.
    EXPECT_NE(finde("bei  x/y = 140.25/"), std::string::npos) << text;
    EXPECT_EQ(finde("140.2/"), std::string::npos) << text;
}

}  // namespace
