// The check set of the example components: collectives of the concrete and soil groups with their
// partial and combination factors, accidental and earthquake cases, the library text and names.
#include "foundation/rechnung/nachweisset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "base/ibauteil.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/loadnchw.h"
#include "lastmodell/nwgncalc.h"
#include "nachweisverw/einwirkungsbeiwerte.h"
#include "nachweisverw/lkgen.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

void allesZuruecksetzen() {
    ResetNachweisset();
    Reset_BrovNchw_Zustand();
    Reset_LoadNchw_Zustand();
    Reset_NwGnCalc_Zustand();
    Reset_LkGenerierung_Zustand();
    NW_ResetRecords();
    NW_ResetListen();
    NW_ResetDefinitionen();
    NW_ResetBeiwerte();
    ResetTalpDaten();
    ResetLastfallDaten();
    TalpCalcReset();
    ZavIoliwrtReset();
}

// The single footing of the examples (permanent, imposed, snow and two wind load cases).
class Bemessungslasten : public ::testing::Test {
protected:
    void SetUp() override {
        scripted::reset();
        allesZuruecksetzen();
        std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        Set_CurOb_Basicname("POS1");
        TalpStartEinrichten();
        for (const BEISPIEL& b : Beispiele())
            if (std::string(b.ordner) == "einzelfundament-stuetze") b.setzen();
        ASSERT_GE(AnzahlLastfaelle(), 4);
    }
    void TearDown() override {
        allesZuruecksetzen();
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        scripted::reset();
    }
    TempDir dir;
};

TEST_F(Bemessungslasten, ExampleGetsCollectivesInTheConcreteAndSoilGroups) {
    std::vector<int> vorher;
    for (int i = 0; i < AnzahlLastfaelle(); ++i)
        vorher.push_back(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, i)->LfdNr);
    ASSERT_EQ(TalpLastaufbau(), 0);
    const TALP_DATEN& t = Talp();
    ASSERT_GT(t.Gruppen[LAST_STAHLBETON].Anzahl(), 0);
    EXPECT_EQ(t.Gruppen[LAST_KOECHER].Anzahl(), t.Gruppen[LAST_STAHLBETON].Anzahl());
    ASSERT_GT(t.Gruppen[LAST_GRUNDBRUCH].Anzahl(), 0);
    ASSERT_EQ(t.Gruppen[LAST_GRUNDBRUCH2].Anzahl(), t.Gruppen[LAST_GRUNDBRUCH].Anzahl());
    EXPECT_EQ(t.Gruppen[LAST_STAHL].Anzahl(), 0);  // monolithic column: no steel check
    // Factors per load case and a resultant at the column; the characteristic partner of a soil
    // collective takes each acting load case once.
    for (const LK& k : t.Gruppen[LAST_STAHLBETON].Kollektive) {
        ASSERT_EQ(static_cast<int>(k.Faktor.size()), AnzahlLastfaelle());
        EXPECT_GT(k.Stuetzenlast.N, 0.0);
        EXPECT_DOUBLE_EQ(k.Stuetzenlast.x, t.Stuetze.StuetzeX);
    }
    const LK& g = t.Gruppen[LAST_GRUNDBRUCH].Kollektive[0];
    const LK& gk = t.Gruppen[LAST_GRUNDBRUCH2].Kollektive[0];
    for (std::size_t i = 0; i < g.Faktor.size(); ++i) {
        EXPECT_EQ(gk.Faktor[i], g.Faktor[i] > 0.0 ? 1.0 : 0.0);
        if (g.Faktor[i] > 0.0) {
            EXPECT_EQ(gk.Faktor2[i], 1.0);
        }
    }
    // The load cases get their sequence numbers back.
    for (int i = 0; i < AnzahlLastfaelle(); ++i)
        EXPECT_EQ(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, i)->LfdNr, vorher[static_cast<std::size_t>(i)]);
}

// Pocket foundation: the column load acts on the pocket top, 0.9 m above the plate.  The
// characteristic partner of a bearing-capacity collective stands at the same height as the
// collective itself: permanent (no horizontal load) + crane (Hx 12 kN, My 35 kNm) has the moment
// 35 - 12·0.9 = 24.2 kNm at the plate top in the partner, and 1.5 times that with the crane's
// partial factor of 1.5 in the collective.
TEST_F(Bemessungslasten, TheCharacteristicPartnerOfAPocketLoadStandsOnThePocketToo) {
    for (const BEISPIEL& b : Beispiele())
        if (std::string(b.ordner) == "koecherfundament") b.setzen();
    ASSERT_EQ(Talp().Param.Stuetzenanschluss, 1);
    ASSERT_EQ(TalpLastaufbau(), 0);
    const TALP_DATEN& t = Talp();
    int gefunden = 0;
    for (int i = 0; i < t.Gruppen[LAST_GRUNDBRUCH].Anzahl(); ++i) {
        const LK& g = t.Gruppen[LAST_GRUNDBRUCH].Kollektive[static_cast<std::size_t>(i)];
        const LK& gk = t.Gruppen[LAST_GRUNDBRUCH2].Kollektive[static_cast<std::size_t>(i)];
        bool nurKran = g.Faktor[0] * g.Faktor2[0] > 0.0 && std::fabs(g.Faktor[1] * g.Faktor2[1] - 1.5) < 1e-9;
        for (std::size_t j = 2; j < g.Faktor.size(); ++j) nurKran = nurKran && g.Faktor[j] * g.Faktor2[j] == 0.0;
        if (!nurKran) continue;
        ++gefunden;
        EXPECT_NEAR(gk.Stuetzenlast.Hx, 12.0, 1e-9) << i;
        EXPECT_NEAR(gk.Stuetzenlast.My, 35.0 - 12.0 * 0.9, 1e-9) << i;
        EXPECT_NEAR(g.Stuetzenlast.Hx, 1.5 * 12.0, 1e-9) << i;
        EXPECT_NEAR(g.Stuetzenlast.My, 1.5 * (35.0 - 12.0 * 0.9), 1e-9) << i;
    }
    EXPECT_EQ(gefunden, 2);  // with the permanent load favourable and unfavourable
}

TEST_F(Bemessungslasten, TheCalculationOfTheExampleFindsDesignLoads) {
    TalpProgramm().Veraltet = 1;
    CalcTalpa(0);
    const std::string l = talp::test::readFile(dir.file("POS1.ZAV"));
    EXPECT_EQ(l.find("Für die Stahlbetonbemessung liegen keine Bemessungslasten vor."), std::string::npos);
    EXPECT_NE(l.find("Bemessung der Fundamentplatte"), std::string::npos);
}

// A limit of 3 collectives in the settings, which the example's concrete check exceeds: the run's
// error block names the limit as the cause, not a missing or faulty definition file.
TEST_F(Bemessungslasten, ACheckOverTheLimitOfCollectivesNamesTheLimitAsTheCause) {
    Talp().Param.MaxLastkollektive = 3;
    TalpProgramm().Veraltet = 1;
    EXPECT_EQ(CalcTalpa(0), TALP_NACHWEISE_NICHT_ERSTELLT);
    const std::string l = talp::test::readFile(dir.file("POS1.ZAV"));
    EXPECT_NE(l.find("die zulässige Höchstzahl von 3 Lastkollektiven überschritten"), std::string::npos) << l;
    EXPECT_EQ(l.find("fehlt oder ist fehlerhaft"), std::string::npos);
}

// Hand check of the design loads after DIN 1055-100 (G 820 kN, Q office 380 kN with My 25 kNm,
// snow 95 kN, wind 18 kN / 42 kNm): the governing collective of the plate design is
// 1.35 G + 1.5 Q + 1.5 * 0.5 S = 1748.25 kN, the moment of the leading imposed load is
// 1.5 * 25 * 1.1 (moment increase) = 41.25 kNm; wind accompanies with psi0 = 0.6.
TEST_F(Bemessungslasten, ConcreteCollectivesCarryThePartialAndCombinationFactors) {
    ASSERT_EQ(TalpLastaufbau(), 0);
    const LAST& g = Talp().Gruppen[LAST_STAHLBETON];
    ASSERT_GT(g.Anzahl(), 4);
    double maxN = 0.0;
    bool gq = false, gw = false;
    for (const LK& k : g.Kollektive) {
        maxN = std::max(maxN, k.Stuetzenlast.N);
        const double fg = k.Faktor[0] * k.Faktor2[0], fq = k.Faktor[1] * k.Faktor2[1];
        const double fs = k.Faktor[2] * k.Faktor2[2], fw = k.Faktor[3] * k.Faktor2[3];
        if (std::fabs(fg - 1.35) < 1e-9 && std::fabs(fq - 1.5) < 1e-9 && fs == 0.0 && fw == 0.0 && k.Faktor[4] == 0.0) {
            gq = true;
            EXPECT_NEAR(k.Stuetzenlast.N, 1677.0, 1e-6);
            EXPECT_NEAR(k.Stuetzenlast.My, 41.25, 1e-6);
        }
        if (std::fabs(fw - 0.9) < 1e-9 && fq == 0.0 && fs == 0.0 && std::fabs(fg - 1.0) < 1e-9 &&
            k.Faktor[4] * k.Faktor2[4] == 0.0) {
            gw = true;
            EXPECT_NEAR(k.Stuetzenlast.Hx, 0.9 * 18.0, 1e-6);
        }
        for (std::size_t i = 0; i < k.Faktor.size(); ++i) EXPECT_LE(k.Faktor[i] * k.Faktor2[i], 1.5 + 1e-9);
        // The two wind directions exclude each other.
        EXPECT_TRUE(k.Faktor[3] * k.Faktor2[3] == 0.0 || k.Faktor[4] * k.Faktor2[4] == 0.0);
    }
    EXPECT_NEAR(maxN, 1.35 * 820.0 + 1.5 * 380.0 + 1.5 * 0.5 * 95.0, 1e-6);
    EXPECT_TRUE(gq) << "1.35 G + 1.5 Q";
    EXPECT_TRUE(gw) << "G + 1.5 * 0.6 W";
}

// The factors a soil group takes per load case of the example (load case 0 permanent, the others
// variable): the bearing-capacity and sliding groups of DIN 1054 (1.05) the partial factors of
// LF 1 (gamma_G 1.35 or, favourable, 1.0; gamma_Q 1.5), the serviceability groups and every group
// of the global safety of DIN 1054 (11.76) the characteristic loads; the overturning check under
// permanent loads takes the permanent load alone.
struct GruppenFaktoren {
    const char* name;
    int normBoden;
    int gruppe;
    std::vector<double> staendig, veraenderlich;
};

class SoilGroupFactors : public Bemessungslasten, public ::testing::WithParamInterface<GruppenFaktoren> {};

TEST_P(SoilGroupFactors, EveryLoadCaseTakesTheFactorsOfItsGroup) {
    const GruppenFaktoren& c = GetParam();
    Talp().Param.NormBoden = c.normBoden;
    // The example's layered ground does not allow the table method, so its group stays empty
    // there; switched on, the table method's collectives show their factors.
    if (c.gruppe == LAST_REGELFALL) Talp().Boden.Regelfall = 1;
    ASSERT_EQ(TalpLastaufbau(), 0);
    const LAST& g = Talp().Gruppen[c.gruppe];
    ASSERT_GT(g.Anzahl(), 0);
    // Which of the allowed factors some collective takes.
    std::vector<bool> staendig(c.staendig.size()), veraenderlich(c.veraenderlich.size());
    auto einer = [](double f, const std::vector<double>& erlaubt, std::vector<bool>& gesehen) {
        for (std::size_t i = 0; i < erlaubt.size(); ++i)
            if (std::fabs(f - erlaubt[i]) < 1e-9) {
                gesehen[i] = true;
                return true;
            }
        return false;
    };
    for (const LK& k : g.Kollektive) {
        EXPECT_TRUE(einer(k.Faktor[0] * k.Faktor2[0], c.staendig, staendig)) << k.Faktor[0] * k.Faktor2[0];
        for (std::size_t i = 1; i < k.Faktor.size(); ++i)
            EXPECT_TRUE(einer(k.Faktor[i] * k.Faktor2[i], c.veraenderlich, veraenderlich))
                << i << ": " << k.Faktor[i] * k.Faktor2[i];
    }
    for (std::size_t i = 0; i < staendig.size(); ++i) EXPECT_TRUE(staendig[i]) << c.staendig[i];
    for (std::size_t i = 0; i < veraenderlich.size(); ++i) EXPECT_TRUE(veraenderlich[i]) << c.veraenderlich[i];
}

INSTANTIATE_TEST_SUITE_P(
    Beispiel, SoilGroupFactors,
    ::testing::Values(GruppenFaktoren{"Grundbruch2005", 1, LAST_GRUNDBRUCH, {1.0, 1.35}, {0.0, 1.5}},
                      GruppenFaktoren{"Gleiten2005", 1, LAST_GLEITEN, {1.0, 1.35}, {0.0, 1.5}},
                      GruppenFaktoren{"Regelfall2005", 1, LAST_REGELFALL, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"KippenGesamt2005", 1, LAST_AUSMITTE_GESAMT, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"KippenStaendig2005", 1, LAST_AUSMITTE_STAENDIG, {1.0}, {0.0}},
                      GruppenFaktoren{"Setzung2005", 1, LAST_SETZUNG, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"Grundbruch1976", 0, LAST_GRUNDBRUCH, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"Gleiten1976", 0, LAST_GLEITEN, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"Regelfall1976", 0, LAST_REGELFALL, {1.0}, {0.0, 1.0}},
                      GruppenFaktoren{"Setzung1976", 0, LAST_SETZUNG, {1.0}, {0.0, 1.0}}),
    [](const ::testing::TestParamInfo<GruppenFaktoren>& i) { return std::string(i.param.name); });

// The design loads of the bearing-capacity and sliding groups: 1.35 G + 1.5 (Q + S) gives the
// largest column load, 1.35*820 + 1.5*(380 + 95) = 1819.5 kN, and the wind the horizontal load
// 1.5*18 = 27 kN with its moment 1.5*42 = 63 kNm; the characteristic partner keeps 18 kN.
TEST_F(Bemessungslasten, BearingAndSlidingLoadsCarryThePartialFactors) {
    ASSERT_EQ(TalpLastaufbau(), 0);
    const TALP_DATEN& t = Talp();
    for (int gruppe : {LAST_GRUNDBRUCH, LAST_GLEITEN}) {
        SCOPED_TRACE(gruppe);
        const LAST& g = t.Gruppen[gruppe];
        const LAST& gk = t.Gruppen[gruppe + 1];
        ASSERT_EQ(gk.Anzahl(), g.Anzahl());
        double maxN = 0.0, maxH = 0.0, maxHk = 0.0;
        bool nurWind = false;
        for (int i = 0; i < g.Anzahl(); ++i) {
            const LK& k = g.Kollektive[static_cast<std::size_t>(i)];
            maxN = std::max(maxN, k.Stuetzenlast.N);
            maxH = std::max(maxH, std::fabs(k.Stuetzenlast.Hx));
            maxHk = std::max(maxHk, std::fabs(gk.Kollektive[static_cast<std::size_t>(i)].Stuetzenlast.Hx));
            // G favourable and wind alone: N 820, Hx 27, My 63.
            if (std::fabs(k.Stuetzenlast.N - 820.0) < 1e-6 && std::fabs(k.Stuetzenlast.Hx - 27.0) < 1e-6) {
                nurWind = true;
                EXPECT_NEAR(k.Stuetzenlast.My, 63.0, 1e-6);
            }
        }
        EXPECT_NEAR(maxN, 1819.5, 1e-6);
        EXPECT_NEAR(maxH, 27.0, 1e-6);
        EXPECT_NEAR(maxHk, 18.0, 1e-6);
        EXPECT_TRUE(nurWind);
    }
}

TEST_F(Bemessungslasten, AccidentalAndEarthquakeLoadCasesGetTheFreeClassCodesFromThirty) {
    TALP_DATEN& t = Talp();
    t.Param.LastuebernahmeArt = 1;
    Get_Einwirkung(t.Lastfaelle, 1)->Flagwort = 30;  // code 30 is taken by the imposed load
    auto sonder = [&t](int klasse, const char* name) {
        const int nummer = Max_Einwirkung_Nummer(t.Lastfaelle) + 1;
        Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, klasse, 0, nummer, nummer, name, 0, nullptr);
        const int lf = Max_TeilEinwirkung_LfdNr(t.Lastfaelle) + 1;
        TeilEinwirkung* f = Create_Add_TeilEinwirkung(e, 1, lf, lf, name, kLastfallDatenTypcode, nullptr, nullptr);
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &w);
        w.Werte[1] = 100.0;
        AddLastbildWerteNr(lf, &w);
        return f;
    };
    TeilEinwirkung* anprall = sonder(6, "Anprall");
    TeilEinwirkung* erdbeben = sonder(7, "Erdbeben");
    ASSERT_EQ(TalpLastaufbau(), 0);
    EXPECT_EQ(LastfallDaten(anprall)->Klasse, 31);
    EXPECT_EQ(LastfallDaten(erdbeben)->Klasse, 32);
    EXPECT_EQ(LastfallDaten(Get_TeilEinwirkung_Gesamt(t.Lastfaelle, 0))->Klasse, 0);
    // The accidental load case acts in a collective of the accidental situation.
    bool aussergewoehnlich = false;
    for (const LK& k : t.Gruppen[LAST_STAHLBETON].Kollektive)
        if (k.Situation == 1 && k.Faktor[static_cast<std::size_t>(AnzahlLastfaelle() - 2)] > 0.0)
            aussergewoehnlich = true;
    EXPECT_TRUE(aussergewoehnlich);
}

TEST_F(Bemessungslasten, TheSetIsWrittenInTheLibraryText) {
    ASSERT_EQ(TalpLastaufbau(), 0);
    // Without a set there is nothing to write.
    TempDir d;
    std::FILE* f = std::fopen(d.file("set.txt").c_str(), "w");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(SchreibNachweisdaten(f), 1);
    std::fclose(f);
    EXPECT_NE(talp::test::readFile(d.file("set.txt")).find("DIN 1045-1 Bemessung"), std::string::npos);
    Destroy_TALPA_Nachweise();
    EXPECT_EQ(SchreibNachweisdaten(nullptr), 1);
}

// The example's groups hold each set of factors once: the wind directions exclude each other, so
// "no wind" comes once and not once per direction.  Concrete: three leading actions (imposed,
// snow, wind) over G, Q, S and one wind direction; bearing capacity: {1.0, 1.35} G + {-, Q} +
// {-, S} + {-, Wx, Wy}, the variable loads with 1.5.  (The characteristic partners of a pair
// that differs only in the factor of G are equal: they stay paired by index.)
TEST_F(Bemessungslasten, TheExampleGroupsHoldNoRepeatedCollective) {
    ASSERT_EQ(TalpLastaufbau(), 0);
    const struct {
        int gruppe;
        int anzahl;
    } faelle[] = {{LAST_STAHLBETON, 60}, {LAST_KOECHER, 60}, {LAST_GRUNDBRUCH, 24}, {LAST_GLEITEN, 24}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.gruppe);
        const LAST& g = Talp().Gruppen[f.gruppe];
        EXPECT_EQ(g.Anzahl(), f.anzahl);
        std::vector<std::vector<long>> produkte;
        for (const LK& k : g.Kollektive) {
            std::vector<long> p;
            for (std::size_t i = 0; i < k.Faktor.size(); ++i)
                p.push_back(std::lround(k.Faktor[i] * k.Faktor2[i] * 1000.0));
            produkte.push_back(p);
        }
        std::sort(produkte.begin(), produkte.end());
        EXPECT_EQ(std::adjacent_find(produkte.begin(), produkte.end()), produkte.end());
    }
}

TEST(Bereinigen, DropsRepeatedAndEmptyCollectivesButKeepsTheFirst) {
    LAST g;
    LK a;
    a.Faktor = {0.0, 0.0};
    a.Faktor2 = {0.0, 0.0};
    LK b;
    b.Faktor = {1.35, 1.5};
    b.Faktor2 = {1.0, 1.0};
    b.Stuetzenlast.N = 10.0;
    LK c = b;
    LK d = b;
    d.Faktor2 = {0.0, 0.0};
    g.Kollektive = {a, b, c, d};
    LastkollektiveBereinigen(&g);
    ASSERT_EQ(g.Anzahl(), 2);
    EXPECT_DOUBLE_EQ(g.Kollektive[0].Stuetzenlast.N, 0.0);
    EXPECT_DOUBLE_EQ(g.Kollektive[1].Stuetzenlast.N, 10.0);
}

}  // namespace

namespace {

std::vector<int> editorAuftrag;
int editorAntwort = 0;

int EditorStub(int* auftrag) {
    editorAuftrag.assign(auftrag, auftrag + 10);
    return editorAntwort;
}

// Index-sheet code 6: the load-structure editor gets this program's flags and family and works on
// the component's own load cases; what it confirms is taken over, what it cancels is not.
TEST_F(Bemessungslasten, TheLoadStructureEditorWorksOnTheComponentsLoadCases) {
    const int vorher = AnzahlLastfaelle();
    Set_Verwaltung_Einwirkungen(EditorStub);
    editorAntwort = 1;
    EXPECT_EQ(EditEinwirkungenLastfaelle(), 1);
    ASSERT_GE(editorAuftrag.size(), 9u);
    EXPECT_EQ(editorAuftrag[0], 0x428 | 0xa40 | 0x9e0);
    EXPECT_EQ(editorAuftrag[7], 1);  // one family: the standard one
    EXPECT_EQ(editorAuftrag[8], 0);
    EXPECT_EQ(AnzahlLastfaelle(), vorher);
    editorAntwort = 0;
    EXPECT_EQ(EditEinwirkungenLastfaelle(), 0);
    EXPECT_EQ(AnzahlLastfaelle(), vorher);
    Set_Verwaltung_Einwirkungen(nullptr);
    EXPECT_EQ(EditEinwirkungenLastfaelle(), 0);
}

}  // namespace

// A snow or wind load case marked for LF 3 takes no part in the LF 3 combinations with earthquake
// loads (LF3E); the stability listing then says so in its note.  Without such a load case, or
// without an earthquake load case, the note is not written.
TEST_F(Bemessungslasten, TheEarthquakeNoteFollowsTheLoadCasesLeftOutOfTheEarthquakeCombinations) {
    TempDir liste;
    const std::string name = liste.file("hinweis.zav");
    auto hinweis = [&name] {
        std::FILE* f = std::fopen(name.c_str(), "w");
        EXPECT_NE(f, nullptr);
        if (!f) return std::string();
        ZavHinweisErdbeben(f);
        std::fclose(f);
        return talp::test::readFile(name);
    };
    Talp().Boden.Standsicherheit = 1;
    Talp().Param.NormBoden = 1;
    ASSERT_EQ(TalpLastaufbau(), 0);
    EXPECT_FALSE(ErdbebenHinweisGesetzt());
    EXPECT_EQ(hinweis().find("Erdbeben"), std::string::npos);

    TALP_DATEN& t = Talp();
    const int n = Count_TeilEinwirkungen_Gesamt(t.Lastfaelle);
    bool schnee = false;
    for (int i = 0; i < n; ++i) {
        TeilEinwirkung* f = Get_TeilEinwirkung_Gesamt(t.Lastfaelle, i);
        if (f && f->Aktion && f->Aktion->Typ == 7) {
            LastfallDaten(f)->LfBits |= LF_BIT_3;
            schnee = true;
        }
    }
    ASSERT_TRUE(schnee);
    ASSERT_EQ(TalpLastaufbau(), 0);
    // Without an earthquake load case there are no LF3E combinations to leave the snow out of.
    EXPECT_FALSE(ErdbebenHinweisGesetzt());
    const int nummer = Max_Einwirkung_Nummer(t.Lastfaelle) + 1;
    Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, 7, 0, nummer, nummer, "Erdbeben", 0, nullptr);
    const int lf = Max_TeilEinwirkung_LfdNr(t.Lastfaelle) + 1;
    Create_Add_TeilEinwirkung(e, 1, lf, lf, "Erdbeben", kLastfallDatenTypcode, nullptr, nullptr);
    LASTBILD_WERTE w;
    InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &w);
    w.Werte[1] = 100.0;
    AddLastbildWerteNr(lf, &w);
    ASSERT_EQ(TalpLastaufbau(), 0);
    EXPECT_TRUE(ErdbebenHinweisGesetzt());
    const std::string text = hinweis();
    EXPECT_NE(text.find("Hinweis zur Bildung der Lastfallkombinationen bei Erdbebenlasten:"), std::string::npos);
    EXPECT_NE(text.find("Berücksichtigung von Wind-, Schnee-, und Temperaturlastfällen gebildet."), std::string::npos);
    // The literature reference is numbered: "[1]" for the first entry of an empty list.
    EXPECT_NE(text.find("In Anlehnung an [1] werden die Kombinationen im LF 3"), std::string::npos);
}

// The check library looks up the operations of a type through the program: check groups carry no
// data, every check type the library's check parameter record, and only the collective-group kinds
// 0 (plain list) and 100 (generation rule) exist.
TEST(NachweisOpsLookup, AnswersTheOperationsOfEveryKindTheProgramUses) {
    for (int typ : {0, 1, 11, 31, 401, 436, 999}) {
        SCOPED_TRACE(typ);
        EXPECT_EQ(GetNachweisGruppeOps(typ), nullptr);
        const NachweisOps* ops = GetNachweisOps(typ);
        ASSERT_NE(ops, nullptr);
        EXPECT_EQ(ops, Get_Brov_NachweisOps());
        EXPECT_NE(ops->Create, nullptr);
        EXPECT_NE(ops->Read, nullptr);
    }
    struct Fall {
        int art;
        bool da;
    };
    for (const Fall& f : {Fall{0, true}, Fall{100, true}, Fall{1, false}, Fall{99, false}, Fall{-1, false}}) {
        SCOPED_TRACE(f.art);
        const LkGruppenOps* ops = GetLastkollektivGruppeOps(f.art);
        ASSERT_EQ(ops != nullptr, f.da);
        if (ops) {
            EXPECT_EQ(ops->Art, f.art);
        }
    }
    // The kind-0 table takes the flags of the generation kind: each collective its own result.
    ASSERT_NE(GetLastkollektivGruppeOps(0)->Flags, nullptr);
    EXPECT_EQ(GetLastkollektivGruppeOps(0)->Flags, GetLastkollektivGruppeOps(100)->Flags);
}
