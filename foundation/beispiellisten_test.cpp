// Every example component of the tree, calculated from its input file through the program's
// start-up into a finished list: the renderer reads the list without damage, the list holds the
// sections of its kind of foundation, and its text is the checked-in one.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "listensatz/zavseiten_test.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "tests/support/layoutcheck.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

struct Beispielliste {
    const char* ordner;
    const char* name;                // component name
    std::vector<const char*> teile;  // texts of the sections the list holds, in their order
    bool tabellen = false;           // the admissible soil pressure is read from the tables
};

void PrintTo(const Beispielliste& b, std::ostream* os) { *os << b.name; }

class Beispiellisten : public talp::test::ScriptedPlatform, public testing::WithParamInterface<Beispielliste> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        const Beispielliste& b = GetParam();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        fs::copy(talp::test::sourceDir() / "data" / "NAD", dataDir() + "/NAD", fs::copy_options::recursive);
        fs::copy_file(talp::test::sourceDir() / "examples" / b.ordner / (std::string(b.name) + ".INP"),
                      dir.file(std::string(b.name) + ".INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(b.name).c_str());
        Set_CurOb_Basicname(b.name);
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file(std::string(b.name) + ".INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
};

TEST_P(Beispiellisten, CalculateToAListWithEverySectionOfTheirKind) {
    const Beispielliste& b = GetParam();
    TalpProgramm().Veraltet = 1;
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    ASSERT_EQ(StartCalc(0), 0);
    std::vector<std::string> schaden;
    const std::string text = zavrender::textOf(dir.file(std::string(b.name) + ".ZAV"), &schaden);
    EXPECT_TRUE(schaden.empty());
    std::size_t bei = 0;
    for (const char* s : b.teile) {
        const std::size_t k = text.find(cp850::toUtf8(s), bei);
        EXPECT_NE(k, std::string::npos) << s;
        if (k != std::string::npos) bei = k;
    }
    EXPECT_EQ(text.find(cp850::toUtf8("Abbruch der Berechnung")), std::string::npos);
    // The table method's section stands only where the example checks by the tables.
    EXPECT_EQ(text.find(cp850::toUtf8("Ermittlung des aufnehmbaren Sohldruckes")) != std::string::npos, b.tabellen);
    EXPECT_TRUE(talp::test::matchesGolden(text, std::string("foundation/testdata/beispiel_") + b.ordner + ".txt"));
    // The pages read: no text covers another, no rule or line of a drawing runs through a text.
    const zavrender::Layout l = zavrender::layoutOf(dir.file(std::string(b.name) + ".ZAV"));
    for (const std::string& f : talp::test::textsOverEachOther(l, 10)) ADD_FAILURE() << b.name << ", " << f;
    for (const std::string& f : talp::test::linesThroughTexts(l, 40)) ADD_FAILURE() << b.name << ", " << f;
    // Table heads keep their rule off the first row; no heading, verdict or legend is left alone
    // at a page's edge.
    for (const std::string& f : talp::test::kopfRegelnAufZeilen(l, 10)) ADD_FAILURE() << b.name << ", " << f;
    for (const std::string& f : talp::test::alleinAmSeitenrand(l, 10)) ADD_FAILURE() << b.name << ", " << f;
}

// A whole run of an example's data set, changed in the test, through the program's start-up and
// the design loads of its load cases.
class Beispiellauf : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS9").c_str());
        Set_CurOb_Basicname("POS9");
        TalpStartEinrichten();
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    // The example's data set; nullptr when the tree has none of that name.
    static const BEISPIEL* beispiel(const char* ordner) {
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == ordner) return &b;
        return nullptr;
    }
    std::string rechnen() {
        TalpProgramm().Veraltet = 1;
        scripted::pushSheetResult(200);
        ergebnis = StartCalc(0);
        std::vector<std::string> schaden;
        const std::string text = zavrender::textOf(dir.file("POS9.ZAV"), &schaden);
        EXPECT_TRUE(schaden.empty());
        return text;
    }
    talp::test::TempDir dir;
    int ergebnis = -1;
};

// The program title of the version file of the program folder stands in the list head, in
// brackets after the standards the list follows.
TEST_F(Beispiellauf, TheListHeadCarriesTheProgramTitleOfTheVersionFile) {
    const BEISPIEL* b = beispiel("einzelfundament-stuetze");
    ASSERT_NE(b, nullptr);
    b->setzen();
    EXPECT_EQ(rechnen().find("7Q-TALP"), std::string::npos);
    fs::create_directories(execDir() + "/7Q-TALP");
    fs::copy_file(talp::test::sourceDir() / "foundation" / "exec" / "7Q-TALP" / "VERSION",
                  execDir() + "/7Q-TALP/VERSION");
    b->setzen();
    const std::string text = rechnen();
    const std::size_t titel = text.find("(7Q-TALP Version 1.00)");
    EXPECT_NE(titel, std::string::npos) << text.substr(0, 1500);
    EXPECT_LT(text.find("Einzelfundament"), titel);
}

// A strip footing with a wall end or a wall gap: the wall punches through the plate beside the
// opening, with and without the compact rule.  The wall load stands on the wall, so the punching
// load has no moment along it (β from the moments stays 1.0); a moment from the middle of the
// working slice made the soil pressure under a narrow gap exceed the load, and the run broke off.
TEST_F(Beispiellauf, AWallEndOrGapIsCheckedForPunchingWithoutAMomentAlongTheWall) {
    struct Fall {
        int streifenart;
        double wandabstand;
    };
    for (const Fall f : {Fall{2, 0.1}, Fall{2, 0.5}, Fall{2, 2.0}, Fall{1, 1.0}})
        for (const int heft525 : {0, 1}) {
            const BEISPIEL* b = beispiel("streifenfundament-bewehrt");
            ASSERT_NE(b, nullptr);
            b->setzen();
            TALP_DATEN& t = Talp();
            t.Platte.Streifenart = f.streifenart;
            t.Stuetze.Wandabstand = f.wandabstand;
            t.Platte.Durchstanzen = 1;
            t.Platte.Heft525Hinweise = heft525;
            t.Platte.BetaArt = 2;
            const std::string text = rechnen();
            const std::string fall =
                std::to_string(f.streifenart) + " " + std::to_string(f.wandabstand) + " " + std::to_string(heft525);
            EXPECT_EQ(ergebnis, 0) << fall;
            EXPECT_EQ(text.find(cp850::toUtf8("Abbruch der Berechnung")), std::string::npos) << fall;
            const std::size_t d = text.find(cp850::toUtf8("Durchstanznachweis"));
            ASSERT_NE(d, std::string::npos) << fall;
            // "M_Ed = 0.00 kNm ⇒ β = 1.00" of the governing collective (the text is UTF-8).
            EXPECT_NE(text.find("M_Ed = 0.00 kNm \xE2\x87\x92 \xCE\xB2 = 1.00", d), std::string::npos) << fall;
        }
}

// The numbers of a text line after its first word(s), as the text output shows them.
std::vector<double> zahlenDerZeile(const std::string& text, std::size_t ab, const std::string& anfang) {
    std::vector<double> out;
    const std::size_t k = text.find("\n" + anfang, ab);
    if (k == std::string::npos) return out;
    std::istringstream z(text.substr(k + 1 + anfang.size(), text.find('\n', k + 1) - k - 1 - anfang.size()));
    std::string w;
    while (z >> w)
        if (w.find_first_not_of("0123456789.") == std::string::npos) out.push_back(std::stod(w));
    return out;
}

// The Heft 240 strips of the footing whose column stands off the centre (3.0 x 2.6 m, column
// 0.4 m at x = 1.1 m), by hand:
//   bars in y, over the width in x: overhangs c1 = 1.1 - 0.2 = 0.9 m, c2 = 3.0 - 1.1 - 0.2 = 1.7 m;
//   the symmetric width b = 2 * 1.7 + 0.4 = 3.8 m, c/b = 0.105, eight strips of 47.5 cm with the
//   shares of the table between its rows 0.1 and 0.2 (t = 0.053): 7.05, 10, 14, 18.95 %, and
//   back to front. The 0.8 m that b is wider than the plate come off the near side: the first
//   strip (7.05 %) and 32.5 cm of the second (6.84 % of its 10 %), a strip of 15.0 cm remains;
//   the 13.89 % cut off go to the seven strips by their widths (15/300 and 47.5/300 of it):
//   3.16 + 0.69 = 3.9, 14 + 2.2 = 16.2, 18.95 + 2.2 = 21.1, 21.1, 16.2, 12.2, 7.05 + 2.2 = 9.3 %.
//   bars in x, over the width in y, the column centred: c/b = 0.4/2.6 = 0.154, eight strips of
//   32.5 cm with 7.5, 10.0, 14.0, 18.5 % (t = 0.54: 7.54 and 18.46 %) each side.
TEST_F(Beispiellauf, TheStripsOfAnOffCentreColumnAreCutOnItsNearSide) {
    const BEISPIEL* b = beispiel("einzelfundament-heft240");
    ASSERT_NE(b, nullptr);
    b->setzen();
    const std::string text = rechnen();
    const std::size_t x = text.find(cp850::toUtf8("Gewählte Bewehrung in x-Richtung"));
    const std::size_t y = text.find(cp850::toUtf8("Gewählte Bewehrung in y-Richtung"));
    ASSERT_NE(x, std::string::npos);
    ASSERT_NE(y, std::string::npos);
    EXPECT_EQ(zahlenDerZeile(text, x, "Breite"), std::vector<double>(8, 32.5));
    EXPECT_EQ(zahlenDerZeile(text, x, "Verteilung"),
              (std::vector<double>{7.5, 10.0, 14.0, 18.5, 18.5, 14.0, 10.0, 7.5}));
    EXPECT_EQ(zahlenDerZeile(text, y, "Breite"), (std::vector<double>{15.0, 47.5, 47.5, 47.5, 47.5, 47.5, 47.5}));
    EXPECT_EQ(zahlenDerZeile(text, y, "Verteilung"), (std::vector<double>{3.9, 16.2, 21.1, 21.1, 16.2, 12.2, 9.3}));
}

// The soil checks of the single footing: each check's legend stands at its end, before the next
// check begins, and names a meaning once; "n.e." in the sliding table is explained there.
TEST_F(Beispiellauf, EachSoilCheckClosesWithTheLegendOfItsSymbols) {
    const BEISPIEL* b = beispiel("einzelfundament-stuetze");
    ASSERT_NE(b, nullptr);
    b->setzen();
    // With the table method on and the sand reaching below twice the width under the base
    // (6.0 m thick, to 6.80 m against 1.20 + 2*2.60 = 6.40 m) the tables hold and their check is
    // listed with its legend.
    Talp().Boden.Regelfall = 1;
    Talp().Boden.Profil.Schicht[1].d = 6.0;
    const std::string text = rechnen();
    auto nach = [&](const char* s, std::size_t ab = 0) { return text.find(cp850::toUtf8(s), ab); };
    const std::size_t regelfall = nach("Ermittlung des aufnehmbaren Sohldruckes");
    const std::size_t grundbruch = nach("Bemessungswerte Grundbruch", regelfall);
    const std::size_t gleiten = nach("Nachweis der Gleitsicherheit", grundbruch);
    const std::size_t gz2 = nach("Nachweis der Gebrauchstauglichkeit", gleiten);
    ASSERT_NE(gz2, std::string::npos);
    const std::size_t tab = nach("Tabellenwert für aufnehmbaren Sohldruck", regelfall);
    EXPECT_LT(tab, grundbruch);
    const std::size_t ne = nach("n.e. - nicht ermittelt", gleiten);
    EXPECT_LT(ne, gz2);
    // No line of a legend explains two symbols with the same words.
    std::istringstream zeilen(text);
    std::string z;
    while (std::getline(zeilen, z)) {
        for (const char* t : {"Normalkraft in Sohlfuge", "Momentenbelastung im Schwerpunkt der Sohlfuge"}) {
            const std::size_t k = z.find(t);
            EXPECT_TRUE(k == std::string::npos || z.find(t, k + 1) == std::string::npos) << z;
        }
    }
}

// The soil checks every example runs, in the order of the list; the strip, whose ground is about
// uniform down to 2 m below its base, adds the table method between overturning and bearing.
#define BODEN                                                                                                    \
    "Nachweis der Sicherheit gegen Kippen", "Nachweis der Grundbruchsicherheit", "Nachweis der Gleitsicherheit", \
        "Zulässige Lage der Sohldruckresultierenden", "Setzungen", "Zusammenfassung"
#define BODEN_TABELLEN                                                                 \
    "Nachweis der Sicherheit gegen Kippen", "Ermittlung des aufnehmbaren Sohldruckes", \
        "Nachweis der Grundbruchsicherheit", "Nachweis der Gleitsicherheit",           \
        "Zulässige Lage der Sohldruckresultierenden", "Setzungen", "Zusammenfassung"

INSTANTIATE_TEST_SUITE_P(
    Beispiele, Beispiellisten,
    testing::Values(
        Beispielliste{"einzelfundament-stuetze",
                      "POS1",
                      {"Einzelfundament", "Belastung", "Charakteristische Stützenlast", "Bodensituation",
                       "Bezeichnung und Kennwerte der Bodenschichten", "Bemessung der Fundamentplatte",
                       "Bemessungswerte Stahlbetonbemessung", "Überprüfung, ob Platte unbewehrt ausgeführt werden darf",
                       "Bemessung für Biegung", "Durchstanznachweis", "Schubbemessung", "Sohldruck", BODEN}},
        Beispielliste{"streifenfundament",
                      "POS2",
                      {"Streifenfundament", "Belastung", "Charakteristische Wandlast", "Bodensituation",
                       "Bezeichnung und Kennwerte der Bodenschichten", "Bemessung der Fundamentplatte", "Wandlast",
                       "Überprüfung, ob Platte unbewehrt ausgeführt werden darf", "Sohldruck", BODEN_TABELLEN},
                      true},
        Beispielliste{"koecherfundament",
                      "POS3",
                      {"Einzelfundament mit Köcher", "Belastung", "Charakteristische Stützenlast", "Bodensituation",
                       "Kraftübertragung von der Stütze auf das Fundament", "Bemessungswerte Köcherbemessung",
                       "Mindesteinbindetiefe", "Bemessung der Fundamentplatte", "Bemessung für Biegung",
                       "Durchstanznachweis", "Schubbemessung", "Sohldruck", BODEN}},
        Beispielliste{
            "fussplatte",
            "POS4",
            {"Stahlstützenfuß mit Fußplatte auf Einzelfundament", "Belastung", "Bodensituation",
             "Nachweis des Stahlstützenfußes", "Bemessungswerte Stahlnachweise", "FE-Berechnung",
             "Bemessung der Fundamentplatte", "Bemessung für Biegung", "Durchstanznachweis", "Sohldruck", BODEN}},
        // Checked by hand in its golden, soil pressure of collective 1 (the wall's own weight,
        // 310 kN/m, with factor 1.0): 310/2.2 + 0.45·25 + 0.55·18 = 162.06 kN/m², the cover
        // taking the 18 kN/m³ of the top layer.
        Beispielliste{
            "streifenfundament-bewehrt",
            "POS5",
            {"Streifenfundament", "Belastung", "Charakteristische Wandlast", "Bodensituation",
             "Bemessung der Fundamentplatte", "Sohldruck", "Überprüfung, ob Platte unbewehrt ausgeführt werden darf",
             "Bemessung für Biegung", "Schubbemessung", BODEN}},
        // The footing lies in the ground water: its buoyancy in the soil situation.  Checked by
        // hand in its golden: buoyancy 2.8²·10·0.7 = 54.88 kN; soil pressure of collective 1
        // (980 kN) 980/7.84 + 0.7·25 + 0.8·16.0 = 155.30 kN/m², the cover's unit weight
        // (0.6·18 + 0.2·10)/0.8 = 16.0 kN/m³ under buoyancy below the water.
        Beispielliste{"einzelfundament-grundwasser",
                      "POS6",
                      {"Einzelfundament", "Belastung", "Charakteristische Stützenlast", "Bodensituation",
                       "Der Gründungskörper liegt vollständig im Grundwasser.", "Auftriebskraft",
                       "Bezeichnung und Kennwerte der Bodenschichten", "Bemessung der Fundamentplatte",
                       "Bemessungswerte Stahlbetonbemessung", "Sohldruck", "Bemessung für Biegung",
                       "Durchstanznachweis", "Schubbemessung", BODEN}},
        // The column stands off the centre in x: the bars in y are distributed over the strips
        // of Heft 240 (checked by hand in HeftStreifen below).
        Beispielliste{"einzelfundament-heft240",
                      "POS7",
                      {"Einzelfundament", "Belastung", "Charakteristische Stützenlast", "Bodensituation",
                       "Bemessung der Fundamentplatte", "Bemessung für Biegung", "Gewählte Bewehrung in x-Richtung",
                       "Verteilung nach", "Gewählte Bewehrung in y-Richtung", "Verteilung nach", "Durchstanznachweis",
                       "Schubbemessung", BODEN}}),
    [](const testing::TestParamInfo<Beispielliste>& i) { return std::string(i.param.name); });

#undef BODEN
#undef BODEN_TABELLEN

// The single footing POS1 with a plate of 2.50 m: it may stay unreinforced.  Edge distance
// a = (2.60 - 0.40)/2 = 1.10 m; the largest mean soil pressure under the column's design loads is
// 1748.25/6.76 = 258.6 kN/m2 (collective 8), 3 * 258.6/1000 < 1 with f_ctd = 1.0 MN/m2, so
// h_erf = a/0.85 = 1.294 m and h_erf/h = 0.52.  The column load then passes the partial-area
// check: with h = 2.5 m the distribution area is three times the loaded width in both
// directions, F_Rdu = 3 f_cd A_c1,eff (f_cd = 14.17 MN/m2), N/F_Rdu about 0.3.
class UnbewehrtesBeispiel : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        fs::copy_file(talp::test::sourceDir() / "examples" / "einzelfundament-stuetze" / "POS1.INP",
                      dir.file("POS1.INP"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file("POS1.INP")), 0);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
};

// The single-footing example (a = 110.0 cm beside its column) with h = 2.50 m: after EN 1992-1-1
// 12.9.3 h_erf = a sqrt(3 sigma/f_ctd)/0.85 lies between 77.6 and 113.4 cm over its collectives,
// held to at least a: 110.0 to 113.4 cm, so (h_erf/h)_max = 113.4/250 = 0.45.
TEST_F(UnbewehrtesBeispiel, AThickPlatePassesTheHeightAndThePartialAreaCheck) {
    Talp().Platte.PlatteH = 2.5;
    TalpProgramm().Veraltet = 1;
    scripted::pushSheetResult(200);
    ASSERT_EQ(StartCalc(0), 0);
    const std::string text = zavrender::textOf(dir.file("POS1.ZAV"), nullptr);
    std::size_t bei = 0;
    for (const char* s :
         {"Überprüfung, ob Platte unbewehrt ausgeführt werden darf", "a = 110.0 cm", "h_vorh = 250.0 cm",
          "(h_erf/h_vorh)_max = 0.45 < 1.0", "Zulässige Teilflächenbelastung", "A_c1 = 0.160 m²",
          "zulässige Teilflächenbelastung eingehalten.", "Die Fundamentplatte darf unbewehrt ausgeführt werden."}) {
        const std::size_t k = text.find(cp850::toUtf8(s), bei);
        EXPECT_NE(k, std::string::npos) << s;
        if (k != std::string::npos) bei = k;
    }
    EXPECT_EQ(text.find(cp850::toUtf8("Bemessung für Biegung")), std::string::npos);
}

}  // namespace
