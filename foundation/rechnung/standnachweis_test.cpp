// The stability step on a single footing: the checks its switches select, the project's safety
// factors, the governing settlement, the foundation record, pockets and the resultant position.
#include "foundation/rechnung/standnachweis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include <numbers>
#include "base/ibauteil.h"
#include "boden/boden.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "platform/gsu.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;

LK kollektiv(double N, double Hx, double My, int lf) {
    LK k;
    k.Stuetzenlast = {N, Hx, 0.0, 0.0, My, 1.5, 1.5, 0.8};
    k.Situation = lf;
    return k;
}

// A single footing 3 m x 3 m with its check groups filled directly, calculated through the
// program's start-up wiring.
class Standsicherheit : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        ResetStandnachweis();
        TalpStartEinrichten();
        SetTalpLastaufbau(&TalpGruppenBelassen);  // the check groups are filled directly
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        SetzeStandardeingabe();
        SetPlattenUmriss(&Talp().Platte);
        TALP_DATEN& t = Talp();
        t.Boden.Standsicherheit = 1;
        t.Boden.Nachweisfuehrung = 2;  // the checks as switched
        t.Platte.InnereTragfaehigkeit = 0;
        t.Platte.UnbewehrtPruefen = 0;
        t.Platte.Durchstanzen = 0;
        t.Platte.Schubbemessung = 0;
        const LK a = kollektiv(900.0, 0.0, 0.0, 0), b = kollektiv(1200.0, 60.0, -150.0, 0);
        t.LastStahlbeton().Kollektive = {a, b};
        for (LastGruppe g : {LAST_AUSMITTE_STAENDIG, LAST_AUSMITTE_GESAMT, LAST_REGELFALL, LAST_GRUNDBRUCH,
                             LAST_GRUNDBRUCH2, LAST_GLEITEN, LAST_GLEITEN2, LAST_SETZUNG})
            t.Gruppen[g].Kollektive = {a, b};
    }
    void TearDown() override {
        ResetTalpDaten();
        TalpCalcReset();
        ZavIoliwrtReset();
        ResetStandnachweis();
    }
    // The output list with its side lists in their places, as the renderer reads it.
    std::string liste() {
        std::string l = readFile(dir.file("POS1.ZAV"));
        const std::string marke = "#INCLUDE\n";
        for (std::size_t k = l.find(marke); k != std::string::npos; k = l.find(marke, k)) {
            const std::size_t ende = l.find('\n', k + marke.size());
            // The side list stands beside the list, named by its file name.
            const std::string teil = readFile(dir.file(l.substr(k + marke.size(), ende - k - marke.size())));
            l.replace(k, ende + 1 - k, teil);
            k += teil.size();
        }
        return l;
    }
    TempDir dir;
};

bool enthaelt(const std::string& s, const char* text) { return s.find(text) != std::string::npos; }

TEST_F(Standsicherheit, SingleFootingListsBearingCapacitySlidingAndSettlement) {
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_TRUE(enthaelt(l, "Standsicherheit - Nachweis der Tragfähigkeit (GZ 1)"));
    EXPECT_TRUE(enthaelt(l, "Grundbruchsicherheit"));
    EXPECT_TRUE(enthaelt(l, "Gleitsicherheit"));
    EXPECT_TRUE(enthaelt(l, "Standsicherheit - Nachweis der Gebrauchstauglichkeit (GZ 2)"));
    EXPECT_TRUE(enthaelt(l, "Bemessungswerte der eingeleiteten Lasten siehe Grundbruch."));
    EXPECT_EQ(StandnachweisZustand().GZ2Ueberschrift, 1);
    EXPECT_STREQ(StandnachweisZustand().IndexD, "d");
    EXPECT_STREQ(StandnachweisZustand().IndexK, "k");
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/standsicherheit.zav"));
}
}  // namespace

namespace {

// Which parts of the step run under the project's switches.
struct Fall {
    const char* name;
    void (*einstellen)(TALP_DATEN& t);
    std::vector<const char*> da;
    std::vector<const char*> fehlt;
    int gz2;
};

const Fall kFaelle[] = {
    {"SimpleModeChecksOverturningTheRegularCaseAndTheResultantOnly",
     [](TALP_DATEN& t) { t.Boden.Nachweisfuehrung = 0; },
     {"Kippen", "aufnehmbarer Sohldruck", "Zulässige Lage der Sohldruckresultierenden"},
     {"Grundbruchsicherheit", "Gleitsicherheit", "Setzungen"},
     1},
    {"DirectModeChecksAllButTheRegularCase",
     [](TALP_DATEN& t) {
         t.Boden.Nachweisfuehrung = 1;
         t.Boden.Grundbruch = t.Boden.Gleiten = t.Boden.Setzungen = 0;
     },
     {"Kippen", "Grundbruchsicherheit", "Gleitsicherheit", "Setzungen"},
     {"aufnehmbarer Sohldruck"},
     1},
    {"GlobalSafetyFactors",
     [](TALP_DATEN& t) { t.Param.NormBoden = 0; },
     {"Standsicherheitsnachweise", "Grundbruchsicherheit", "Gleitsicherheit", "Setzungen"},
     {"Teilsicherheitsbeiwerte auf Einwirkungsseite", "Nachweis der Gebrauchstauglichkeit (GZ 2)"},
     0},
    {"PartialFactorsWithoutSettlementAndResultant",
     [](TALP_DATEN& t) {
         t.Boden.Setzungen = 0;
         t.Boden.Resultierende = 0;
     },
     {"Teilsicherheitsbeiwerte auf Einwirkungsseite", "Grundbruchsicherheit"},
     {"Nachweis der Gebrauchstauglichkeit (GZ 2)", "Setzungen"},
     0},
    {"HorizontallyRestrainedFootingHasNoSliding",
     [](TALP_DATEN& t) { t.Param.Unverschieblich = 1; },
     {"Grundbruchsicherheit", "Setzungen"},
     {"Gleitsicherheit"},
     1},
    {"GivenAdmissiblePressureRunsSlidingWithItsSwitchOff",
     [](TALP_DATEN& t) {
         t.Boden.Gleiten = 0;
         t.Boden.SohldruckAusGutachten = 1;
     },
     {"Gleitsicherheit"},
     {},
     1},
    {"SlidingSwitchedOff",
     [](TALP_DATEN& t) { t.Boden.Gleiten = 0; },
     {"Grundbruchsicherheit"},
     {"Gleitsicherheit"},
     1},
    {"LoadCaseThreeLeftOutOfOverturningBesideBearingCapacity",
     // The overturning check takes the collectives of its own group.
     [](TALP_DATEN& t) { t.LastAusmitteGesamt().Kollektive[1].Situation = 2; },
     {"Absch. 7.5.1(5) wird auf den Nachweis für LK's der Bemessungsit. LF 3 verzichtet."},
     {},
     1},
    {"LoadCaseThreeTakesPartWithoutBearingCapacity",
     [](TALP_DATEN& t) {
         t.LastAusmitteGesamt().Kollektive[1].Situation = 2;
         t.Boden.Grundbruch = 0;
     },
     {"Kippen"},
     {"Absch. 7.5.1(5)", "Grundbruchsicherheit", "siehe Grundbruch"},
     1},
};

class StandsicherheitSchalter : public Standsicherheit, public ::testing::WithParamInterface<Fall> {};

TEST_P(StandsicherheitSchalter, RunsTheChecksTheSwitchesSelect) {
    GetParam().einstellen(Talp());
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    for (const char* s : GetParam().da) EXPECT_TRUE(enthaelt(l, s)) << s;
    for (const char* s : GetParam().fehlt) EXPECT_FALSE(enthaelt(l, s)) << s;
    EXPECT_EQ(StandnachweisZustand().GZ2Ueberschrift, GetParam().gz2);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StandsicherheitSchalter, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// Under DIN 1054 (11.76) the bearing-capacity and sliding checks take the global safety factors
// of the project, which the safety-factor sheet edits, not the standard table.
TEST_F(Standsicherheit, TheGlobalSafetyFactorsAreTheProjectsOwn) {
    TALP_DATEN& t = Talp();
    t.Param.NormBoden = 0;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string standard = liste();
    EXPECT_EQ(std::memcmp(&t.Param.SicherheitBodenGlobal, &StandardBODEN_SICHERHEIT_GLOBAL(),
                          sizeof(BODEN_SICHERHEIT_GLOBAL)),
              0);
    for (int r = 0; r < 9; ++r)
        for (int lf = 0; lf < 3; ++lf) t.Param.SicherheitBodenGlobal.Wert[r][lf] *= 1.5;
    TalpProgramm().Veraltet = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string projekt = liste();
    const std::size_t a = standard.find("Grundbruch"), b = projekt.find("Grundbruch");
    ASSERT_NE(a, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    EXPECT_NE(standard.substr(a), projekt.substr(b));
}

TEST_F(Standsicherheit, ManyCollectivesPrintOnlyTheGoverningSettlement) {
    TALP_DATEN& t = Talp();
    t.Param.MaxTabellenLastkollektive = 1;
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    const std::string l = liste();
    EXPECT_TRUE(enthaelt(l, "LK 2:"));
    EXPECT_FALSE(enthaelt(l, "LK 1:"));
}

TEST_F(Standsicherheit, FoundationRecordFollowsTheProjectRecords) {
    TALP_DATEN& t = Talp();
    t.Param.NormBoden = 0;
    t.Boden.Einbindetiefe = 1.2;
    t.Boden.Grundwasser = 4.0;
    STAND s;
    Init_STAND(&s);
    _SetStand(&s);
    EXPECT_EQ(s.Konzept, 0);
    EXPECT_EQ(s.KraftBuchstabe, 'N');
    EXPECT_DOUBLE_EQ(s.d, t.Platte.PlatteH);
    EXPECT_DOUBLE_EQ(s.t, 1.2);
    EXPECT_DOUBLE_EQ(s.tw, 4.0);
    EXPECT_DOUBLE_EQ(s.StuetzenFlaeche, t.Stuetze.StuetzeBx * t.Stuetze.StuetzeBy);
    ASSERT_EQ(s.nSchichten, t.Boden.Profil.Anzahl);
    ASSERT_GT(s.nSchichten, 0);
    const BODEN_SCHICHT& b = t.Boden.Profil.Schicht[0];
    EXPECT_DOUBLE_EQ(s.Schicht[0].Phi, b.Phi);
    EXPECT_DOUBLE_EQ(s.Schicht[0].Kpgh, b.EigenKpgh ? b.Kpgh : -1.0);
    EXPECT_DOUBLE_EQ(s.Schicht[0].Em, b.EmO);

    t.Param.Fundamenttyp = 1;
    t.Stuetze.Querschnitt = 1;
    _SetStand(&s);
    EXPECT_EQ(s.Form, STAND_STREIFEN);
    EXPECT_EQ(s.KraftBuchstabe, 'n');
    EXPECT_EQ(s.MomentBuchstabe, 'm');
    EXPECT_EQ(s.y, std::vector<double>{t.Platte.PlatteBy});
    // A strip footing is checked per metre: its wall stands on 1 m times its thickness, whatever
    // the column's section or the slice of the strip the punching check works on.
    EXPECT_DOUBLE_EQ(s.StuetzenFlaeche, 1.0 * t.Stuetze.StuetzeBy);
    t.Stuetze.StuetzeBx = 0.3;
    _SetStand(&s);
    EXPECT_DOUBLE_EQ(s.StuetzenFlaeche, 1.0 * t.Stuetze.StuetzeBy);
}

// A pocket stands on the plate with its outer footprint and its weight, the part of its height
// below the ground water under buoyancy.  Pocket 1.0 m high, walls 0.25 m and joints 0.075 m
// around a 0.45 m column: footprint 1.1² = 1.21 m², weight 1.21·25·1.0 = 30.25 kN.  Embedment
// 3.0 m and plate 0.8 m: with the water 1.0 m down 1.2 m of the pocket would be wet, it is 1.0 m
// high, so the weight is 30.25 - 10·1.21·1.0 = 18.15 kN; with the water 2.0 m down 0.2 m are wet
// (27.83 kN); 4.0 m down none.  A circular column has no pocket weight.
TEST_F(Standsicherheit, APocketStandsOnThePlateWithItsFootprintAndItsWeight) {
    struct Fall {
        double grundwasser;
        int querschnitt;
        double flaeche, gewicht;
    };
    for (const Fall f : {Fall{1.0, 0, 1.21, 18.15}, Fall{2.0, 0, 1.21, 30.25 - 10.0 * 1.21 * 0.2},
                         Fall{4.0, 0, 1.21, 30.25}, Fall{1.0, 1, std::numbers::pi * 0.225 * 0.225, 0.0}}) {
        TALP_DATEN& t = Talp();
        t.Param.Fundamenttyp = 0;
        t.Param.Stuetzenanschluss = 1;
        t.Stuetze.Querschnitt = f.querschnitt;
        t.Stuetze.StuetzeBx = t.Stuetze.StuetzeBy = 0.45;
        t.Platte.PlatteH = 0.8;
        KOECHER& k = t.Koecher;
        k.KoecherHoehe = 1.0;
        k.WandObenX = k.WandObenY = 0.25;
        k.FugeObenX = k.FugeObenY = 0.075;
        t.Boden.Einbindetiefe = 3.0;
        t.Boden.Grundwasser = f.grundwasser;
        TalpArbeitsdatenAnpassen();
        STAND s;
        Init_STAND(&s);
        _SetStand(&s);
        EXPECT_NEAR(s.StuetzenFlaeche, f.flaeche, 1e-9) << f.grundwasser << " " << f.querschnitt;
        EXPECT_NEAR(s.dG, f.gewicht, 1e-9) << f.grundwasser << " " << f.querschnitt;
    }
}

}  // namespace

namespace {

// The resultant-position check comes before overturning under global factors and in the GZ 2
// part under partial factors.
TEST_F(Standsicherheit, ResultantPositionFollowsTheSafetyConcept) {
    for (int norm : {0, 1}) {
        SetUp();
        Talp().Param.NormBoden = norm;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = liste();
        const auto lage = l.find(norm == 1 ? "Zulässige Lage der Sohldruckresultierenden"
                                           : "Nachweis der zulässigen Ausmitte aus ständiger Last");
        const auto kippen = l.find(norm == 1 ? "Nachweis der Sicherheit gegen Kippen"
                                             : "Nachweis der zulässigen Ausmitte aus Gesamtlast");
        ASSERT_NE(lage, std::string::npos) << norm;
        ASSERT_NE(kippen, std::string::npos) << norm;
        if (norm == 0) {
            EXPECT_LT(lage, kippen);
        } else {
            const auto gz2 = l.find("Nachweis der Gebrauchstauglichkeit (GZ 2)");
            ASSERT_NE(gz2, std::string::npos);
            EXPECT_GT(lage, gz2);
        }
    }
}

}  // namespace

namespace {

std::size_t anzahl(const std::string& s, const std::string& text) {
    std::size_t n = 0;
    for (std::size_t k = s.find(text); k != std::string::npos; k = s.find(text, k + 1)) ++n;
    return n;
}

// Where the design-load listing holds no factor table of its own (its switch off, or more
// collectives than the tables take), each check ends with the factorisation of the collective
// that governs it: overturning, the admissible soil pressure, bearing capacity, sliding and
// settlement, five checks.  LK 2 (1200 kN with 60 kN and -150 kNm) governs each of them over the
// centric LK 1 (900 kN).  With LK 1 of the overturning group in LF 3 beside the bearing-capacity
// check, overturning checks LK 2 alone: the line names it as LK 2 of its group, not as the first
// load the check received.
TEST_F(Standsicherheit, EachCheckNamesTheFactorisationOfItsGoverningCollective) {
    struct Fall {
        const char* name;
        int faktorisierung, maxTabelle, lf3;
        std::size_t lk2;
    };
    for (const Fall f : {Fall{"factor table in the listing", 1, 100, 0, 0}, Fall{"factor table off", 0, 100, 0, 5},
                         Fall{"more collectives than the tables take", 1, 1, 0, 5},
                         Fall{"overturning without its LF 3 collective", 0, 100, 1, 5}}) {
        SetUp();
        TALP_DATEN& t = Talp();
        t.Param.AusgabeFaktorisierung = f.faktorisierung;
        t.Param.MaxTabellenLastkollektive = f.maxTabelle;
        if (f.lf3) t.LastAusmitteGesamt().Kollektive[0].Situation = 2;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG) << f.name;
        const std::string l = liste();
        EXPECT_EQ(anzahl(l, "(Faktorisierung für maßgeb. LK 2:"), f.lk2) << f.name;
        EXPECT_EQ(anzahl(l, "(Faktorisierung für maßgeb. LK 1:"), 0u) << f.name;
        if (f.lk2 == 0) continue;
        // Each line closes its own check: it stands after the check's verdict and before the
        // next check's heading.
        const std::vector<const char*> folge = {"Nachweis der Sicherheit gegen Kippen",
                                                "(Faktorisierung",
                                                "Ermittlung des aufnehmbaren Sohldruckes",
                                                "(Faktorisierung",
                                                "Nachweis der Grundbruchsicherheit",
                                                "(Faktorisierung",
                                                "Nachweis der Gleitsicherheit",
                                                "(Faktorisierung",
                                                "Resultierende Setzungen",
                                                "(Faktorisierung"};
        std::size_t k = 0;
        for (const char* s : folge) {
            k = l.find(s, k);
            ASSERT_NE(k, std::string::npos) << f.name << ": " << s;
            ++k;
        }
        TearDown();
    }
}

}  // namespace

namespace {

// A soil check switched on whose own group holds no collective (the user left every load case out
// of it) is not made while the other checks run: the summary names it and the run does not end
// as if it had been met.  With every group filled nothing is named.
TEST_F(Standsicherheit, ACheckWhoseGroupIsEmptyIsNamedAsNotMade) {
    struct Fall {
        std::vector<LastGruppe> leer;
        const char* punkt;
    };
    const Fall faelle[] = {
        {{LAST_GRUNDBRUCH}, "Für den Nachweis der Grundbruchsicherheit liegen keine Lastkollektive vor."},
        {{LAST_GRUNDBRUCH2}, "Für den Nachweis der Grundbruchsicherheit liegen keine Lastkollektive vor."},
        {{LAST_GLEITEN}, "Für den Nachweis der Gleitsicherheit liegen keine Lastkollektive vor."},
        {{LAST_SETZUNG}, "Für den Nachweis der Setzungen liegen keine Lastkollektive vor."},
        {{LAST_AUSMITTE_GESAMT}, "Für den Nachweis der Sicherheit gegen Kippen liegen keine Lastkollektive vor."},
        {{LAST_AUSMITTE_STAENDIG},
         "Für den Nachweis der zulässigen Lage der Sohldruckresultierenden liegen keine Lastkollektive vor."},
    };
    const std::vector<std::vector<LK>> voll = [] {
        std::vector<std::vector<LK>> v;
        for (const LAST& g : Talp().Gruppen) v.push_back(g.Kollektive);
        return v;
    }();
    ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
    EXPECT_FALSE(enthaelt(liste(), "liegen keine Lastkollektive vor"));
    EXPECT_FALSE(TalpNachweiseNichtErfuellt());
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.punkt);
        for (std::size_t g = 0; g < voll.size(); ++g) Talp().Gruppen[g].Kollektive = voll[g];
        for (LastGruppe g : f.leer) Talp().Gruppen[g].Kollektive.clear();
        TalpProgramm().Veraltet = 1;
        ASSERT_EQ(CalcTalpa(0), TALP_ERFOLG);
        const std::string l = liste();
        EXPECT_TRUE(enthaelt(l, f.punkt));
        EXPECT_FALSE(enthaelt(l, "Alle geführten Nachweise"));
        EXPECT_TRUE(TalpNachweiseNichtErfuellt());
    }
}

}  // namespace
