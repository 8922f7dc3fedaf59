// Tests of the chapter "Belastung": a single footing with extra loads, direct design values, no LF 3
// without special actions, zero single loads, column-base numbering and actions named by their id.
#include "foundation/liste/belastung.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/belastungsblatt.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/lastgraf.h"
#include "report/ioliwrt.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

void anhaengen(int index, int art, std::vector<double> w) {
    LASTBILD_WERTE r;
    InitLASTBILD_WERTE(art, &r);
    for (std::size_t k = 0; k < w.size(); ++k) r.Werte[k] = w[k];
    AddLastbildWerte(index, &r);
}

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

// Load cases 1 "g" (permanent) and 2 "q" (imposed) with their column loads, a single and a line
// load on load case 2.
class Belastung : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        RegistriereLastfallDaten();
        // The chapter is written without the program's tree of the load structure, whatever other
        // tests of the run wired.
        Set_Laststruktur_Quelle(nullptr);
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 2, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", kLastfallDatenTypcode, nullptr, nullptr);
        LastbildWertePruefen();
        LastfallDaten(Get_TeilEinwirkung_Gesamt(t.Lastfaelle, 0))->LfBits = LF_BIT_1;
        LastfallDaten(Get_TeilEinwirkung_Gesamt(t.Lastfaelle, 1))->LfBits = LF_BIT_1 | LF_BIT_2;
        FuerAlleLastbildWerte(
            LASTBILD_STUETZENLAST,
            [](int i, LASTBILD_WERTE* w, void*) {
                const double werte[2][6] = {{800.0, 10.0, 0.0, 25.0, 5.0, -0.5}, {300.0, 0.0, 15.0, 0.0, 12.0, -0.5}};
                for (int k = 0; k < 6; ++k) w->Werte[k] = werte[i][k];
            },
            nullptr);
        anhaengen(1, LASTBILD_EINZELLAST, {50.0, 1.0, 2.0});
        anhaengen(1, LASTBILD_LINIENLAST, {12.5, 0.5, 0.5, 2.5, 0.5});
    }
    static std::string liste(int ebene = 1) {
        return talp::test::writtenBy([ebene](std::FILE* f) { ZavProtokollBelastung(f, ebene); });
    }
};

TEST_F(Belastung, TheChapterOfASingleFootingWithExtraLoads) {
    Talp().Boden.Standsicherheit = 1;
    const std::string l = liste();
    // The column loads of load case 1 as given (N, H_x, H_y, M_x, M_y), with the distance h of
    // their point of application above the footing: the load picture's -0.5 shown as 0.50 m.
    const size_t z = l.find("\n      1   800.00");
    ASSERT_NE(z, std::string::npos) << l;
    double w[7] = {};
    ASSERT_EQ(
        std::sscanf(l.c_str() + z, "%lf %lf %lf %lf %lf %lf %lf", &w[0], &w[1], &w[2], &w[3], &w[4], &w[5], &w[6]), 7);
    EXPECT_EQ(std::vector<double>(w, w + 7), (std::vector<double>{1, 800, 10, 0, 25, 5, 0.5}));
    // Load case 2 (imposed) counts in both situations of the soil checks, load case 1 in the first.
    EXPECT_TRUE(enthaelt(l, "\n      2  q              x      x  \n"));
    EXPECT_TRUE(talp::test::matchesGolden(l, "foundation/testdata/belastung.zav"));
}

TEST_F(Belastung, DirectDesignValuesWithoutExternalChecksListNoStructureAndNoCharacteristicLoads) {
    Talp().Boden.Standsicherheit = 0;
    Talp().Param.BemessungslastenDirekt = 1;
    LASTBILD_WERTE b;
    InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &b);
    b.Werte[0] = 1200.0;
    ASSERT_EQ(Add_Bemessungslastfall(&b, "LK 1", 3), 0);
    const std::string l = liste();
    EXPECT_FALSE(enthaelt(l, "Einwirkungsstruktur"));
    EXPECT_FALSE(enthaelt(l, "Charakteristische Stützenlast"));
    EXPECT_TRUE(enthaelt(l, "Bemessungswerte der Stützenlast"));
    EXPECT_FALSE(enthaelt(l, "Bemessungswerte der Stützenlast für"));
    EXPECT_TRUE(enthaelt(l, "Ermüdung"));
    EXPECT_FALSE(enthaelt(l, "Erhöhungsfaktor"));
}

// Design values in several situations: each row of the table names its own situation whole.  The
// texts were kept 11 characters apart while the table reads a text cell as wide as its column (15),
// so that from the second row on they were read shifted ("ständig" as "dig", the third row blank).
TEST_F(Belastung, EachRowOfTheDesignValuesNamesItsSituationWhole) {
    Talp().Boden.Standsicherheit = 0;
    Talp().Param.BemessungslastenDirekt = 1;
    const std::pair<int, const char*> faelle[] = {{1, "außergew."}, {0, "ständig"}, {3, "Ermüdung"}, {0, "ständig"}};
    double n = 1000.0;
    for (const auto& [situation, text] : faelle) {
        LASTBILD_WERTE b;
        InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &b);
        b.Werte[0] = n;
        ASSERT_EQ(Add_Bemessungslastfall(&b, text, situation), 0);
        n += 100.0;
    }
    const std::string l = liste();
    n = 1000.0;
    for (const auto& [situation, text] : faelle) {
        char wert[32];
        std::snprintf(wert, sizeof wert, "%.2f", n);
        const std::size_t z = l.find(wert);
        ASSERT_NE(z, std::string::npos) << wert << "\n" << l;
        const std::string zeile = l.substr(z, l.find('\n', z) - z);
        EXPECT_TRUE(enthaelt(zeile, std::string(" ") + text + " ")) << zeile;
        n += 100.0;
    }
}

// The moments of the combined design values are raised for the concrete checks and for the steel
// column base alike (the check set applies the factor to both groups); the heading names the
// checks it applies to, and a steel column base without a footing design still gets it.
struct ErhoehungFall {
    const char* name;
    int anschluss;  // 2 steel column base
    int innen;
    const char* ueberschrift;  // nullptr: no section
};

class BelastungErhoehung : public Belastung, public ::testing::WithParamInterface<ErhoehungFall> {};

TEST_P(BelastungErhoehung, HeadingNamesTheChecksWhoseMomentsAreRaised) {
    const ErhoehungFall& c = GetParam();
    TALP_DATEN& t = Talp();
    t.Param.Fundamenttyp = 0;
    t.Param.Stuetzenanschluss = c.anschluss;
    t.Param.BemessungslastenDirekt = 0;
    t.Param.Momentenzuwachsfaktor = 1.1;
    t.Platte.InnereTragfaehigkeit = c.innen;
    t.Platte.Durchstanzen = 0;
    t.Platte.Schubbemessung = 0;
    const std::string l = liste();
    if (!c.ueberschrift) {
        EXPECT_FALSE(enthaelt(l, "Erhöhungsfaktor")) << l;
        return;
    }
    EXPECT_TRUE(enthaelt(l, std::string(c.ueberschrift) + "\n")) << l;
    EXPECT_TRUE(enthaelt(l, "M╬\\St╬/.╬r╬b10%")) << l;
}

const ErhoehungFall kErhoehungFaelle[] = {
    {"ConcreteOnly", 0, 1, "Erhöhungsfaktor für Momente bei Stahlbetonbemessung"},
    {"ColumnBaseOnFooting", 2, 1, "Erhöhungsfaktor für Momente bei Stahlbeton und Stahl"},
    {"ColumnBaseAlone", 2, 0, "Erhöhungsfaktor für Momente bei Stahlbemessung"},
    {"NeitherDesign", 0, 0, nullptr},
};

INSTANTIATE_TEST_SUITE_P(Faelle, BelastungErhoehung, ::testing::ValuesIn(kErhoehungFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

// Which columns the characteristic column-load table has.
struct SpaltenFall {
    const char* name;
    int unverschieblich, ausgesteift;
    bool h, m;
};

class BelastungSpalten : public Belastung, public ::testing::WithParamInterface<SpaltenFall> {};

TEST_P(BelastungSpalten, FixedAndStiffenedFootingsDropTheirColumns) {
    const SpaltenFall& f = GetParam();
    Talp().Param.Unverschieblich = f.unverschieblich;
    Talp().Param.Ausgesteift = f.ausgesteift;
    const std::string l = liste();
    EXPECT_TRUE(enthaelt(l, "N╬\\St"));
    EXPECT_EQ(enthaelt(l, "H╬\\x,St"), f.h);
    EXPECT_EQ(enthaelt(l, "M╬\\x,St"), f.m);
    EXPECT_EQ(enthaelt(l, "Das Fundament ist horizontal unverschieblich gelagert."), f.unverschieblich != 0);
    EXPECT_EQ(enthaelt(l, "Das Fundament ist gegen Biegung ausgesteift."), f.ausgesteift != 0);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BelastungSpalten,
                         ::testing::Values(SpaltenFall{"Frei", 0, 0, true, true},
                                           SpaltenFall{"Unverschieblich", 1, 0, false, true},
                                           SpaltenFall{"Ausgesteift", 0, 1, true, false},
                                           SpaltenFall{"Beides", 1, 1, false, false}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(Belastung, WithoutSpecialActionsTheSituationTableHasNoLf3) {
    Talp().Boden.Standsicherheit = 1;
    EXPECT_FALSE(enthaelt(liste(), "LF 3"));
    // Snow and roof loads are load categories 7 and 6 of a variable action (kind 2): they take
    // part in LF 1 and LF 2, and the table gets no LF 3 column for them.
    Einwirkung* s = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 2, 7, 3, 3, "Schnee", 0, nullptr);
    Create_Add_TeilEinwirkung(s, 1, 3, 3, "s", kLastfallDatenTypcode, nullptr, nullptr);
    Einwirkung* d = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 2, 6, 4, 4, "Dach", 0, nullptr);
    Create_Add_TeilEinwirkung(d, 1, 4, 4, "d", kLastfallDatenTypcode, nullptr, nullptr);
    LastbildWertePruefen();
    EXPECT_FALSE(enthaelt(liste(), "LF 3"));
    // A special load (kind 6, an impact) belongs to LF 3.
    Einwirkung* e = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 6, 1, 5, 5, "Anprall", 0, nullptr);
    Create_Add_TeilEinwirkung(e, 1, 5, 5, "a", kLastfallDatenTypcode, nullptr, nullptr);
    LastbildWertePruefen();
    EXPECT_TRUE(enthaelt(liste(), "LF 3"));
}

TEST_F(Belastung, ZeroSingleLoadsKeepTheirSectionAndNumbers) {
    anhaengen(0, LASTBILD_EINZELLAST, {0.0, 1.0, 1.0});
    anhaengen(0, LASTBILD_EINZELLAST, {20.0, 2.0, 1.0});
    const std::string l = liste();
    EXPECT_TRUE(enthaelt(l, "╬bLastfall 1: g"));
    EXPECT_TRUE(enthaelt(l, "╬bLastfall 2: q"));
}

// The number of each design-value load case as the loads page of the column-base sheet shows it
// (the table's row number, "1:" for its first row), by the load case's name.
std::vector<std::pair<std::string, int>> zeilenImBlatt() {
    const int area = SVA_Create(0, 0, 800, 300, 0, 1);
    VA_SetArea(area);
    const int t = Tab_Create(area, 145, 30, 760, 20, StuetzenLastZeilenGroesse(), BemLastTabelle_Zelle);
    BemLastTabelle_Init(t);
    Tab_Fill(t);
    std::vector<int> nummern;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next) {
        int n = 0;
        char rest = 0;
        if (it->kind == SVA_TEXT && std::sscanf(it->text.c_str(), "%d%c", &n, &rest) == 2 && rest == ':')
            nummern.push_back(n);
    }
    std::vector<std::pair<std::string, int>> zeilen;
    std::size_t i = 0;
    for (void* r = Tab_FirstRow(t); r && i < nummern.size(); r = Tab_NextRow(t), ++i) {
        std::string name = static_cast<const STUETZENLAST_ZEILE*>(r)->Name;
        name.erase(name.find_last_not_of(' ') + 1);
        zeilen.emplace_back(name, nummern[i]);
    }
    Tab_Delete(t);
    SVA_Delete(area);
    return zeilen;
}

// The number the list's design-value table gives the row with the normal force n.
int nummerInDerListe(const std::string& l, const char* n) {
    const std::size_t z = l.find(std::string(" ") + n + " ");
    if (z == std::string::npos) return -1;
    const std::size_t anfang = l.rfind('\n', z);
    int nr = -1;
    return std::sscanf(l.c_str() + anfang + 1, "%d", &nr) == 1 ? nr : -1;
}

// A column-base position started from a footing's input carries that footing's load cases (g and
// q, numbers 1 and 2), which the position shows nowhere: its two design-value load cases take the
// numbers 3 and 4 behind them, while its loads page numbers them 1 and 2.  The list numbers them
// as the page does; on a footing, whose list shows every load case, they keep their own numbers.
TEST_F(Belastung, AColumnBasePositionNumbersItsDesignLoadsAsItsLoadsPageDoes) {
    TALP_DATEN& t = Talp();
    t.Param.Stuetzenanschluss = 2;
    t.Param.BemessungslastenDirekt = 1;
    t.Boden.Standsicherheit = 0;
    t.Platte.InnereTragfaehigkeit = 0;
    LASTBILD_WERTE b;
    InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &b);
    b.Werte[0] = 1234.0;
    ASSERT_EQ(Add_Bemessungslastfall(&b, "Vollast", 0), 0);
    b.Werte[0] = 567.0;
    ASSERT_EQ(Add_Bemessungslastfall(&b, "Anprall", 1), 0);

    TalpProgramm().Modus = 2;
    const std::string l = liste();
    const std::vector<std::pair<std::string, int>> blatt = zeilenImBlatt();
    ASSERT_EQ(blatt.size(), 2u);
    const std::pair<const char*, const char*> faelle[] = {{"Vollast", "1234.00"}, {"Anprall", "567.00"}};
    for (const auto& [name, n] : faelle) {
        const auto zeile = std::find_if(blatt.begin(), blatt.end(), [&](const auto& z) { return z.first == name; });
        ASSERT_NE(zeile, blatt.end()) << name;
        EXPECT_EQ(nummerInDerListe(l, n), zeile->second) << name << "\n" << l;
    }

    TalpProgramm().Modus = 0;
    const std::string fundament = liste();
    EXPECT_EQ(nummerInDerListe(fundament, "1234.00"), 3) << fundament;
    EXPECT_EQ(nummerInDerListe(fundament, "567.00"), 4) << fundament;
}

TEST(BelastungSituation, DesignValueActionsAreNamedByTheirId) {
    const std::vector<std::pair<int, std::string>> faelle = {{1000000, "ständig"},  {1000001, "außergew."},
                                                             {1000002, "Erdbeben"}, {1000003, "Ermüdung"},
                                                             {1000004, "Brand"},    {42, "ständig"}};
    for (const auto& [id, text] : faelle) EXPECT_EQ(BemessungssituationText(id), text) << id;
}

}  // namespace
