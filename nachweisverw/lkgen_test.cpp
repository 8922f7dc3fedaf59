// Tests of the load-collective generator on small load structures: the run of states, alternative groups,
// groupings and modes, the limits and Esc, the status line, duplicates, rule rows and their factors.
#include "nachweisverw/lkgen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "nachweisverw/lkgenvor.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::writtenBy;

class Generator : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Aufraeumen();
        typ.Id = 5;
        typ.StandardRegel = 1;
        typ.StandardNachweisart = 1;
        typ.StandardKombination = 2;
        typ.Faktor = 1.0;
        nachweis = NW_NeuerNachweis();
        nachweis->Typ = &typ;
    }
    void TearDown() override {
        Aufraeumen();
        ScriptedPlatform::TearDown();
    }
    static void Aufraeumen() {
        Reset_LkGenerierung_Zustand();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetBeiwerte();
    }
    // Actions {kind} and load cases {number, action position, group code}.
    static void Listen(const std::vector<int>& arten, const std::vector<std::array<int, 3>>& lastfaelle,
                       int maxGruppe = 10) {
        NW_InitEinwirkungsListe(static_cast<int>(arten.size()));
        for (std::size_t i = 0; i < arten.size(); ++i) {
            NW_AddEinwirkung(static_cast<int>(i) + 1, ("E" + std::to_string(i + 1)).c_str(), arten[i], 0, 0, 0);
        }
        NW_InitLastfallGruppenListe(0);
        NW_InitLastfallListe(static_cast<int>(lastfaelle.size()));
        for (const auto& l : lastfaelle) NW_AddLastfall(l[0], ("L" + std::to_string(l[0])).c_str(), l[1], l[2]);
        NW_InitImperfektionsListe(0);
        NW_Listen().MaxGruppe = maxGruppe;
    }
    // Factors per action (basis 1, user-defined): f1, f2, f3, f4 for every action.
    static void Faktoren(const std::vector<std::array<double, 4>>& f) {
        Load_Generierungsvorschrift(nullptr);
        Init_LkGenerierung_Listen();
        LkGenerierung& g = Get_LkGenerierung();
        g.Definition = 2;
        g.Basis = 1;
        for (std::size_t i = 0; i < f.size(); ++i) {
            g.Einwirkungstabelle[i].Wirkt = 1;
            for (int k = 0; k < 4; ++k) g.Einwirkungstabelle[i].F[k] = f[i][static_cast<std::size_t>(k)];
        }
    }
    // The generated collectives as "number:product ..." per collective.
    static std::vector<std::string> Kollektive() {
        std::vector<std::string> v;
        for (const NW_LASTKOLLEKTIV* k = Get_LkGenerierung().Sammelnachweis.ErstesLastkollektiv; k; k = k->next) {
            std::string s;
            for (const NW_LkZeile& z : k->Zeilen) {
                char b[40];
                std::snprintf(b, sizeof b, "%s%d:%.2f", s.empty() ? "" : " ", z.Lastfall, z.Faktor);
                s += b;
            }
            v.push_back(s);
        }
        return v;
    }
    static std::string Zustaende() {
        std::string s;
        for (int z : Get_LkGenerierung().LfZustand) s += std::to_string(z);
        return s;
    }
    NACHWEISTYP typ;
    NW_NACHWEIS* nachweis = nullptr;
};

TEST_F(Generator, LoadCaseStatesRunLikeAnOdometer) {
    Listen({2}, {{1, 0, 0}, {2, 0, 0}});
    Load_Generierungsvorschrift(nullptr);
    Reset_LkGenerierung();
    std::vector<std::string> folge;
    for (int w = Naechster_Lastfallzustand(1); w; w = Naechster_Lastfallzustand(0)) folge.push_back(Zustaende());
    EXPECT_EQ(folge, (std::vector<std::string>{"11", "21", "12", "22"}));
}

TEST_F(Generator, OldRuleDropsTheEmptyCollectiveAndNamesTheOthers) {
    Listen({2}, {{1, 0, 0}, {2, 0, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    Get_LkGenerierung().Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Get_LkGenerierung().Ergebnis, 3);
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.50", "2:1.50", "1:1.50 2:1.50"}));
    const NW_LASTKOLLEKTIV* k = Get_LkGenerierung().Sammelnachweis.LetztesLastkollektiv;
    EXPECT_EQ(k->Name, "Lastkollektiv Auto #3         ");
    EXPECT_EQ(k->Nummer, 3);
    EXPECT_EQ(k->Regel, 8);
    EXPECT_EQ(k->Zeilen[0].Wert2, 0);
    EXPECT_EQ(Get_LkGenerierung().Sammelnachweis.AnzahlLastkollektive, 3);
}

TEST_F(Generator, PermanentAndVariableActionGiveTheFourDesignCombinations) {
    Listen({1, 2}, {{1, 0, 0}, {2, 1, 0}});
    Faktoren({{1.0, 1.0, 1.35, 1.0}, {1.0, 0.7, 1.5, 0.0}});
    NW_Listen().Einwirkungen[1].Ausgewaehlt = 1;
    Get_LkGenerierung().Regel = 0;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.00", "1:1.35", "1:1.00 2:1.50", "1:1.35 2:1.50"}));
    EXPECT_EQ(Get_LkGenerierung().Sammelnachweis.ErstesLastkollektiv->EineEinwirkung, 1);
    // With the leading action unfavourable only its unfavourable states stay.
    Get_LkGenerierung().LeitendUnguenstig = 1;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.00 2:1.50", "1:1.35 2:1.50"}));
}

TEST_F(Generator, StandardRuleOfPlainPermanentAndVariableLoads) {
    Listen({1, 2}, {{1, 0, 0}, {2, 1, 0}});
    NW_Listen().Einwirkungen[1].Kategorie = 0;
    NW_Listen().Einwirkungen[1].Ausgewaehlt = 1;
    NW_LKGENERIERUNG* r = Create_Standardgenerierungsvorschrift(nachweis);
    ASSERT_NE(r, nullptr);
    Load_Generierungsvorschrift(r);
    Init_LkGenerierung_Listen();
    Apply_Generierungsvorschrift(r);
    Generiere_Lastkollektive();
    const auto k = Kollektive();
    EXPECT_NE(std::find(k.begin(), k.end(), std::string("1:1.35 2:1.50")), k.end()) << ::testing::PrintToString(k);
}

TEST_F(Generator, MembersOfAnAlternativeGroupActInTurn) {
    Listen({2}, {{1, 0, 3}, {2, 0, 3}, {3, 0, 3}});
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    Get_LkGenerierung().Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.50", "2:1.50", "3:1.50"}));
}

// Permanent G (1), imposed Q (2) and wind with two directions that exclude each other (3, 4 in
// alternative group 1), after DIN 1055-100.  "No wind" comes once per direction (the acting
// member favourable) and stays only once; the leading wind gives each direction with 1.5.
TEST_F(Generator, WindDirectionsOfAnAlternativeGroupGiveNoRepeatedCollective) {
    struct Fall {
        int leitendUnguenstig;
        std::vector<std::string> erwartet;
    };
    const Fall faelle[] = {
        {0,
         {"1:1.00",
          "1:1.35",
          "1:1.00 2:1.50",
          "1:1.35 2:1.50",
          "1:1.00 3:0.90",
          "1:1.35 3:0.90",
          "1:1.00 2:1.50 3:0.90",
          "1:1.35 2:1.50 3:0.90",
          "1:1.00 4:0.90",
          "1:1.35 4:0.90",
          "1:1.00 2:1.50 4:0.90",
          "1:1.35 2:1.50 4:0.90",
          "1:1.00 2:1.05",
          "1:1.35 2:1.05",
          "1:1.00 3:1.50",
          "1:1.35 3:1.50",
          "1:1.00 2:1.05 3:1.50",
          "1:1.35 2:1.05 3:1.50",
          "1:1.00 4:1.50",
          "1:1.35 4:1.50",
          "1:1.00 2:1.05 4:1.50",
          "1:1.35 2:1.05 4:1.50"}},
        {1,
         {"1:1.00 2:1.50", "1:1.35 2:1.50", "1:1.00 2:1.50 3:0.90", "1:1.35 2:1.50 3:0.90", "1:1.00 2:1.50 4:0.90",
          "1:1.35 2:1.50 4:0.90", "1:1.00 3:1.50", "1:1.35 3:1.50", "1:1.00 2:1.05 3:1.50", "1:1.35 2:1.05 3:1.50",
          "1:1.00 4:1.50", "1:1.35 4:1.50", "1:1.00 2:1.05 4:1.50", "1:1.35 2:1.05 4:1.50"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.leitendUnguenstig);
        Listen({1, 2, 2}, {{1, 0, 0}, {2, 1, 0}, {3, 2, 1}, {4, 2, 1}});
        Faktoren({{1.0, 1.0, 1.35, 1.0}, {1.0, 0.7, 1.5, 0.0}, {1.0, 0.6, 1.5, 0.0}});
        NW_Listen().Einwirkungen[1].Ausgewaehlt = 1;
        NW_Listen().Einwirkungen[2].Ausgewaehlt = 1;
        LkGenerierung& g = Get_LkGenerierung();
        g.Regel = 0;
        g.LeitendUnguenstig = f.leitendUnguenstig;
        Generiere_Lastkollektive();
        const std::vector<std::string> k = Kollektive();
        EXPECT_EQ(k, f.erwartet);
        EXPECT_EQ(g.Ergebnis, static_cast<int>(f.erwartet.size()));
        std::vector<std::string> sortiert = k;
        std::sort(sortiert.begin(), sortiert.end());
        EXPECT_EQ(std::adjacent_find(sortiert.begin(), sortiert.end()), sortiert.end());
    }
}

TEST_F(Generator, GroupNumbersAboveTwoHundredFiftyStillAlternate) {
    Listen({2}, {{1, 0, 260}, {2, 0, 260}}, 260);
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    Get_LkGenerierung().Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.50", "2:1.50"}));
}

TEST_F(Generator, LoadCasesBelowANonActingFolderStayOut) {
    // Two alternative folders (group 11) inside nothing; load case 1 in the first, 2 in the second.
    NW_InitEinwirkungsListe(1);
    NW_AddEinwirkung(1, "E", 1, 0, 0, 0);
    NW_InitLastfallGruppenListe(3);
    NW_AddLastfallGruppe("F", 0, -1, 1, 0);
    NW_AddLastfallGruppe("A", 0, 0, 0, 1);
    NW_AddLastfallGruppe("B", 0, 0, 0, 2);
    NW_InitLastfallListe(2);
    NW_AddLastfall(1, "a", 0, -2);
    NW_AddLastfall(2, "b", 0, -3);
    NW_InitImperfektionsListe(0);
    NW_Laststruktur& nw = NW_Listen();
    for (auto& g : nw.Gruppen) g.Eltern = g.Elternindex >= 0 ? &nw.Gruppen[0] : nullptr;
    nw.Gruppen[0].Gruppe = 0;
    nw.Gruppen[1].Gruppe = 11;
    nw.Gruppen[2].Gruppe = 11;
    nw.MaxGruppe = 11;
    // Permanent factors: favourable 1.0 also acts, so a wrongly taken load case would show.
    Faktoren({{1.0, 1.0, 1.35, 1.0}});
    Get_LkGenerierung().Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:1.00", "1:1.35", "2:1.00", "2:1.35"}));
}

TEST_F(Generator, AGroupingKeepsItsMembersInOneState) {
    Listen({2}, {{1, 0, 0}, {2, 0, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.5}});
    LkGenerierung& g = Get_LkGenerierung();
    g.Gruppierungslisten[0] = {{2, 0}, {2, 1}};
    g.Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:0.50 2:0.50", "1:1.50 2:1.50"}));
}

TEST_F(Generator, ModeOneAndTwoFixTheState) {
    Listen({2}, {{1, 0, 0}, {2, 0, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.5}});
    LkGenerierung& g = Get_LkGenerierung();
    g.LfModus = {1, 2};
    g.Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(Kollektive(), (std::vector<std::string>{"1:0.50 2:1.50"}));
}

TEST_F(Generator, TheMaximumEndsTheRunWithOneMore) {
    Listen({2}, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    Set_LkGenerierung_Grenzen(2, 2, 2, 2);
    LkGenerierung& g = Get_LkGenerierung();
    g.Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(g.Ergebnis, 3);
    EXPECT_EQ(g.Ende, LkGenEnde::Maximum);
    NW_LKGENERIERUNG* r = Create_Generierungsvorschrift(nachweis, nullptr);
    EXPECT_EQ(r->AnzahlLastkollektive, -3);
}

struct Regelfall {
    const char* name;
    int regel;
    int haupt;
};

class Arbeitsgrenze : public Generator, public ::testing::WithParamInterface<Regelfall> {};

TEST_P(Arbeitsgrenze, EndsEveryRuleAndCountsAsTooMany) {
    Listen({2, 2}, {{1, 0, 0}, {2, 0, 0}, {3, 1, 0}, {4, 1, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.0}, {1.0, 1.0, 1.5, 0.0}});
    for (auto& e : NW_Listen().Einwirkungen) e.Ausgewaehlt = 1;
    LkGenerierung& g = Get_LkGenerierung();
    g.Regel = GetParam().regel;
    g.Hauptkombinationen = GetParam().haupt;
    Set_LkGenerierung_Arbeitsgrenze(5);
    Generiere_Lastkollektive();
    EXPECT_EQ(g.Ende, LkGenEnde::Arbeitsgrenze);
    EXPECT_EQ(g.Kombinationen, 6);
    EXPECT_EQ(g.Ergebnis, g.Maximum + 1);
}

const Regelfall kRegeln[] = {{"DIN_1055_100", 0, 0},
                             {"Eurocode", 1, 0},
                             {"DIN_18800", 2, 1},
                             {"DIN_18800_secondary", 2, 0},
                             {"alte_Norm", 3, 0}};

INSTANTIATE_TEST_SUITE_P(Regeln, Arbeitsgrenze, ::testing::ValuesIn(kRegeln),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Generator, EscEndsARunThatIsWatched) {
    Listen({2}, {{1, 0, 0},
                 {2, 0, 0},
                 {3, 0, 0},
                 {4, 0, 0},
                 {5, 0, 0},
                 {6, 0, 0},
                 {7, 0, 0},
                 {8, 0, 0},
                 {9, 0, 0},
                 {10, 0, 0},
                 {11, 0, 0},
                 {12, 0, 0}});
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    NW_Verwaltung().Fortschrittsanzeige = 1;
    key(27);
    LkGenerierung& g = Get_LkGenerierung();
    g.Regel = 3;
    Generiere_Lastkollektive();
    EXPECT_EQ(g.Ende, LkGenEnde::Abbruch);
    EXPECT_EQ(g.Kombinationen, 1024);
    EXPECT_LT(g.Ergebnis, 1024);
}

// The status line of a watched run, at the position the dialog gives: every million examined
// combinations it says how many were examined and how many collectives were kept, and that Esc
// ends the run; it is taken away when the run ends.  21 load cases of one variable action give
// 2^21 = 2,097,152 combinations; all but the first are fixed to favourable (mode 1), so only the
// combinations with the others favourable pass, and one collective (the first load case
// unfavourable) is kept.  Esc is polled every 1024 combinations; 1100 other keys come first, so
// Esc ends the run at the 1101st poll, 1101·1024 = 1,127,424 combinations, after the first
// million has been reported.
struct Statusbild {
    static constexpr int kX = 200, kY = 500;  // status line position of the dialog
    // The line's place above the bar (whose frame begins 1 pixel above the position).
    static constexpr int kX1 = kX - 2, kY1 = kY - 20, kX2 = kX + 480, kY2 = kY - 2;
    static std::vector<int> bild() {
        std::vector<int> v;
        for (int y = kY1; y <= kY2; ++y)
            for (int x = kX1; x <= kX2; ++x) v.push_back(scripted::pixel(x, y));
        return v;
    }
    static int schwarz(const std::vector<int>& v) { return static_cast<int>(std::count(v.begin(), v.end(), BLACK_CI)); }
    static std::vector<int>& waehrend() {
        static std::vector<int> v;
        return v;
    }
    // Called at every key poll of the run: the screen once the first million is reported.
    static void beimAbfragen() {
        if (waehrend().empty() && Get_LkGenerierung().Kombinationen > 1000000) waehrend() = bild();
    }
};

TEST_F(Generator, StatusLineCountsTheMillionsAndEscEndsTheRun) {
    std::vector<std::array<int, 3>> faelle;
    for (int i = 1; i <= 21; ++i) faelle.push_back({i, 0, 0});
    Listen({2}, faelle);
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    LkGenerierung& g = Get_LkGenerierung();
    g.LfModus.assign(21, 1);
    g.LfModus[0] = 3;
    g.Regel = 3;
    g.StatusX = Statusbild::kX;
    g.StatusY = Statusbild::kY;
    NW_Verwaltung().Fortschrittsanzeige = 1;
    pxFgc(GetGSUColor(-1));
    pxRect(Statusbild::kX1, Statusbild::kY1, Statusbild::kX2, Statusbild::kY2);
    const std::vector<int> leer = Statusbild::bild();
    for (int i = 0; i < 1100; ++i) key('x');
    key(27);
    Statusbild::waehrend().clear();
    static volatile int immer = 1;
    Put_Signal_Response_to_Event_Loop(&immer, &Statusbild::beimAbfragen);
    Generiere_Lastkollektive();
    Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
    EXPECT_EQ(g.Ende, LkGenEnde::Abbruch);
    EXPECT_EQ(g.Kombinationen, 1101LL * 1024);
    EXPECT_EQ(g.Ergebnis, 1);
    // During the run the line stood there, in black; afterwards the place is empty again.
    const std::vector<int> waehrend = Statusbild::waehrend();
    ASSERT_FALSE(waehrend.empty());
    EXPECT_GT(Statusbild::schwarz(waehrend), 100);
    EXPECT_EQ(Statusbild::bild(), leer);
    // It was this text, in the small font, 4 pixels above the position.
    Pop_RFont(4098);
    pxFgc(BLACK_CI);
    pxText(Statusbild::kX, Statusbild::kY - 4,
           "1 Millionen Fälle untersucht / 1 Kollektive gefunden / abbrechen mit [Esc]");
    Push_RFont();
    EXPECT_EQ(Statusbild::bild(), waehrend);
}

// Without a watcher no line is drawn (a batch run has no screen to speak to).
TEST_F(Generator, UnwatchedRunDrawsNoStatusLine) {
    std::vector<std::array<int, 3>> faelle;
    for (int i = 1; i <= 21; ++i) faelle.push_back({i, 0, 0});
    Listen({2}, faelle);
    Faktoren({{1.0, 1.0, 1.5, 0.0}});
    LkGenerierung& g = Get_LkGenerierung();
    g.LfModus.assign(21, 1);
    g.LfModus[0] = 3;
    g.Regel = 3;
    g.StatusX = Statusbild::kX;
    g.StatusY = Statusbild::kY;
    pxFgc(GetGSUColor(-1));
    pxRect(Statusbild::kX1, Statusbild::kY1, Statusbild::kX2, Statusbild::kY2);
    const std::vector<int> leer = Statusbild::bild();
    Statusbild::waehrend().clear();
    static volatile int immer = 1;
    Put_Signal_Response_to_Event_Loop(&immer, &Statusbild::beimAbfragen);
    Generiere_Lastkollektive();
    Put_Signal_Response_to_Event_Loop(nullptr, nullptr);
    EXPECT_EQ(g.Ende, LkGenEnde::Vollstaendig);
    EXPECT_EQ(g.Kombinationen, 2097152);
    EXPECT_EQ(g.Ergebnis, 1);
    EXPECT_EQ(Statusbild::bild(), leer);
}

TEST_F(Generator, DuplicatesAreProductsCloserThanOneThousandth) {
    Listen({2}, {{1, 0, 0}});
    Reset_LkGenerierung();
    LkGenerierung& g = Get_LkGenerierung();
    auto neu = [&g](double faktor) {
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(&g.Sammelnachweis);
        k->Zeilen.push_back({1, 0, 1.0, faktor, faktor});
        ++g.Sammelnachweis.AnzahlLastkollektive;
        return Pruefe_Lastkollektiv_Doppelt();
    };
    EXPECT_EQ(neu(1.0), 1);
    EXPECT_EQ(neu(1.0005), 0);
    EXPECT_EQ(neu(1.001), 1);
    EXPECT_EQ(g.Sammelnachweis.AnzahlLastkollektive, 2);
}

TEST_F(Generator, LimitsAreOrdered) {
    struct Fall {
        int ein[4], aus[4];
    };
    const Fall faelle[] = {{{50000, 50000, 1000, 100}, {50000, 50000, 1000, 100}},
                           {{50, 50, 50, 50}, {50, 50, 50, 50}},
                           {{10, 300, 500, 200}, {200, 300, 300, 200}}};
    for (const Fall& f : faelle) {
        Set_LkGenerierung_Grenzen(f.ein[0], f.ein[1], f.ein[2], f.ein[3]);
        int a[4];
        Get_LkGenerierung_Grenzen(&a[0], &a[1], &a[2], &a[3]);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(a[i], f.aus[i]) << f.ein[0] << " " << i;
    }
}

TEST_F(Generator, RuleRowsNamesAndNumbers) {
    NW_InitEinwirkungsListe(3);
    for (int i = 1; i <= 3; ++i) NW_AddEinwirkung(i, "E", i == 1 ? 1 : 2, 0, 0, 0);
    NW_InitLastfallGruppenListe(0);
    NW_InitLastfallListe(5);
    for (int i = 1; i <= 5; ++i) NW_AddLastfall(i, "L", (i - 1) % 3, 0);
    NW_InitImperfektionsListe(1);
    NW_AddImperfektion(1, "I");
    Load_Generierungsvorschrift(nullptr);
    Init_LkGenerierung_Listen();
    NW_LKGENERIERUNG* r = Create_Generierungsvorschrift(nachweis, nullptr);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Name, "Generierungsvorschrift 1" + std::string(6, ' '));
    ASSERT_EQ(r->Zeilen.size(), 9u);
    EXPECT_EQ(r->Zeilen[2].Art, 1);
    EXPECT_EQ(r->Zeilen[2].Wert, 1);
    EXPECT_EQ(r->Zeilen[3].Art, 2);
    EXPECT_EQ(r->Zeilen[3].Wert, 3);
    EXPECT_EQ(r->Zeilen[8].Art, 3);
    EXPECT_EQ(nachweis->AnzahlLkGenerierungen, 1);
    r->Nummer = 4;
    EXPECT_EQ(Create_Generierungsvorschrift(nachweis, nullptr)->Nummer, 5);
}

TEST_F(Generator, FactorTableTextRoundTrip) {
    NW_LKGENERIERUNG standard;
    standard.Definition = 1;
    standard.Situation = 0;
    EXPECT_EQ(writtenBy([&](FILE* f) { Schreib_Faktortabelle(f, &standard); }), "0 0 1 0 0\n");

    NW_LKGENERIERUNG r;
    r.Definition = 2;
    r.Situation = 2;
    r.Einwirkungstabelle = {{1, 1, {1.0, 0.7, 1.5, 0.0}}, {2, 0, {0, 0, 0, 0}}};
    r.Lastfalltabelle = {{7, 1, {1.0, 0.7, 1.5, 0.0}}, {8, 1, {1, 1, 1.35, 1}}, {9, 0, {0, 0, 0, 0}}};
    const std::string text = writtenBy([&](FILE* f) { Schreib_Faktortabelle(f, &r); });
    EXPECT_EQ(text.substr(0, text.find('\n')), "3 2 2 2 0");
    EXPECT_NE(text.find("\n 1 1 1.000000 0.700000 1.500000 0.000000\n 2 0"), std::string::npos);
    MemoryFile datei(text);
    NW_LKGENERIERUNG zurueck;
    EXPECT_EQ(Lies_Faktortabelle(datei.f(), &zurueck), 1);
    EXPECT_EQ(zurueck.Definition, 2);
    EXPECT_EQ(zurueck.Situation, 2);
    ASSERT_EQ(zurueck.Lastfalltabelle.size(), 3u);
    ASSERT_EQ(zurueck.Einwirkungstabelle.size(), 2u);
    EXPECT_EQ(zurueck.Lastfalltabelle[0].Nummer, 7);
    EXPECT_EQ(zurueck.Lastfalltabelle[0].Wirkt, 1);
    EXPECT_DOUBLE_EQ(zurueck.Lastfalltabelle[0].F[1], 0.7);
    EXPECT_DOUBLE_EQ(zurueck.Lastfalltabelle[1].F[2], 1.35);

    MemoryFile kurz("3 2 2");
    EXPECT_EQ(Lies_Faktortabelle(kurz.f(), &zurueck), 0);
    EXPECT_EQ(zurueck.Definition, 1);
    EXPECT_EQ(zurueck.Situation, 1);
    EXPECT_TRUE(zurueck.Lastfalltabelle.empty());
}

TEST_F(Generator, ApplyingAUserRuleMatchesRowsByNumber) {
    Listen({2}, {{1, 0, 0}, {9, 0, 0}});
    Load_Generierungsvorschrift(nullptr);
    Init_LkGenerierung_Listen();
    NW_LKGENERIERUNG r;
    r.Definition = 2;
    r.Situation = 2;
    r.Lastfalltabelle = {{1, 1, {1.0, 0.7, 1.5, 0.0}}, {3, 1, {1, 1, 1, 1}}};
    Apply_Generierungsvorschrift(&r);
    const LkGenerierung& g = Get_LkGenerierung();
    EXPECT_EQ(g.Basis, 2);
    EXPECT_EQ(g.Lastfalltabelle[0].Wirkt, 1);
    EXPECT_DOUBLE_EQ(g.Lastfalltabelle[0].F[2], 1.5);
    EXPECT_EQ(g.Lastfalltabelle[1].Wirkt, 0);
    EXPECT_DOUBLE_EQ(g.Lastfalltabelle[1].F[2], 0.0);
    // A standard rule in the earthquake situation without earthquake action falls back to 0.
    NW_LKGENERIERUNG s;
    s.Definition = 1;
    s.Situation = 2;
    Apply_Generierungsvorschrift(&s);
    EXPECT_EQ(Get_LkGenerierung().Situation, 0);
}

TEST_F(Generator, SignsOfTwoAppliedImperfectionsRunThroughAllFour) {
    typ.Rechenmodus = 2;
    Listen({1}, {});
    NW_InitImperfektionsListe(2);
    NW_AddImperfektion(1, "I1");
    NW_AddImperfektion(2, "I2");
    Load_Generierungsvorschrift(nullptr);
    Reset_LkGenerierung();
    LkGenerierung& g = Get_LkGenerierung();
    g.ImperfektionVorzeichen = 1;
    std::vector<std::string> beide;
    for (int w = Naechster_Lastfallzustand(1); w; w = Naechster_Lastfallzustand(0)) {
        if (g.ImpZustand[0] == 2 && g.ImpZustand[1] == 2) {
            beide.push_back(std::string(g.ImpVorzeichen[0] > 0 ? "+" : "-") + (g.ImpVorzeichen[1] > 0 ? "+" : "-"));
        }
    }
    EXPECT_EQ(beide, (std::vector<std::string>{"++", "-+", "+-", "--"}));
}

TEST_F(Generator, StandardFactorsKeepTheSelectionAndLeaveAccidentalActionsOutForSomeTypes) {
    typ.Id = 81;
    Listen({99, 2}, {{1, 0, 0}, {2, 1, 0}});
    Load_Generierungsvorschrift(nullptr);
    Init_LkGenerierung_Listen();
    NW_Listen().Einwirkungen[0].Ausgewaehlt = 1;
    LkGenerierung& g = Get_LkGenerierung();
    g.Situation = 1;
    Setze_Standardfaktoren();
    EXPECT_EQ(g.Einwirkungstabelle[0].Wirkt, 0);
    EXPECT_EQ(g.Lastfalltabelle[0].Wirkt, 0);
    EXPECT_EQ(NW_Listen().Einwirkungen[0].Ausgewaehlt, 1);
    EXPECT_EQ(NW_Listen().Einwirkungen[1].Ausgewaehlt, 1);
    EXPECT_EQ(g.Basis, 1);
}

// An accidental combination holds one accidental action: DIN 1054 (1.05) LF 3 here, with the
// factors a soil check gives per action (rule "alte Norm", psi 1.0): G 1.10 unfavourable / 1.00
// favourable, the accidental action 1.10 either way.  Two accidental actions A1 (2) and A2 (3),
// say impacts from two sides, give G + A1 and G + A2 under both factors of G, never G + A1 + A2
// (two opposite impacts would cancel there).  The load cases of one accidental action (a1, a2)
// still act together.
TEST_F(Generator, AnAccidentalCombinationHoldsOneAccidentalAction) {
    struct Fall {
        std::vector<int> arten;
        std::vector<std::array<int, 3>> lastfaelle;
        std::vector<std::string> soll;
    };
    const std::vector<Fall> faelle = {
        {{1, 99, 99},
         {{1, 0, 0}, {2, 1, 0}, {3, 2, 0}},
         {"1:1.00 2:1.10", "1:1.10 2:1.10", "1:1.00 3:1.10", "1:1.10 3:1.10"}},
        {{1, 99}, {{1, 0, 0}, {2, 1, 0}, {3, 1, 0}}, {"1:1.00 2:1.10 3:1.10", "1:1.10 2:1.10 3:1.10"}},
    };
    for (const Fall& f : faelle) {
        Listen(f.arten, f.lastfaelle);
        std::vector<std::array<double, 4>> faktoren = {{1.0, 1.0, 1.1, 1.0}};
        for (std::size_t i = 1; i < f.arten.size(); ++i) faktoren.push_back({1.0, 1.0, 1.1, 1.1});
        Faktoren(faktoren);
        Get_LkGenerierung().Regel = 3;
        Generiere_Lastkollektive();
        EXPECT_EQ(Kollektive(), f.soll) << f.arten.size();
        EXPECT_EQ(Get_LkGenerierung().Ergebnis, static_cast<int>(f.soll.size()));
    }
}

TEST_F(Generator, AccidentalAndEarthquakeCollectives) {
    Listen({99, 100}, {{1, 0, 0}, {2, 1, 0}});
    NW_LASTKOLLEKTIV k;
    k.Zeilen = {{2, 0, 1, 1, 1}, {-1, 0, 1, 1, 1}};
    EXPECT_EQ(Has_Lastkollektiv_Sonderlast(&k), 0);
    EXPECT_EQ(Has_Lastkollektiv_Erdbebenlast(&k), 1);
    EXPECT_EQ(Has_Lastkollektiv_Sonderlast(nullptr), 0);
}

}  // namespace

namespace {

class Din1055Kombinationen : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Reset_LkGenerierung_Zustand();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetBeiwerte();
        typ.Id = 5;
        typ.StandardRegel = 1;
        typ.StandardNachweisart = 1;
        typ.StandardKombination = 2;
        typ.Faktor = 1.0;
        nachweis = NW_NeuerNachweis();
        nachweis->Typ = &typ;
        NW_InitEinwirkungsListe(5);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 0);
        NW_AddEinwirkung(3, "S", 2, 6, 0, 0);
        NW_AddEinwirkung(4, "W", 2, 7, 0, 0);
        NW_AddEinwirkung(5, "A", 99, 0, 0, 0);
        NW_InitLastfallGruppenListe(0);
        NW_InitLastfallListe(5);
        for (int i = 0; i < 5; ++i) NW_AddLastfall(i + 1, ("L" + std::to_string(i + 1)).c_str(), i, 0);
        NW_InitImperfektionsListe(0);
        NW_Listen().MaxGruppe = 10;
    }
    void TearDown() override {
        Reset_LkGenerierung_Zustand();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetBeiwerte();
        ScriptedPlatform::TearDown();
    }
    std::vector<std::string> Erzeuge(int situation) {
        Load_Generierungsvorschrift(nullptr);
        NW_LKGENERIERUNG* r = Create_Standardgenerierungsvorschrift(nachweis);
        r->Situation = situation;
        Load_Generierungsvorschrift(r);
        Init_LkGenerierung_Listen();
        Apply_Generierungsvorschrift(r);
        Get_LkGenerierung().LeitendUnguenstig = leitendUnguenstig;
        Generiere_Lastkollektive();
        std::vector<std::string> v;
        for (const NW_LASTKOLLEKTIV* k = Get_LkGenerierung().Sammelnachweis.ErstesLastkollektiv; k; k = k->next) {
            std::string s;
            for (const NW_LkZeile& z : k->Zeilen) {
                char b[40];
                std::snprintf(b, sizeof b, "%s%d:%.3f", s.empty() ? "" : " ", z.Lastfall, z.Faktor);
                s += b;
            }
            v.push_back(s);
        }
        return v;
    }
    NACHWEISTYP typ;
    NW_NACHWEIS* nachweis = nullptr;
    int leitendUnguenstig = 0;
};

// DIN 1055-100, ultimate limit state, the way the calculation runs the generator (leading
// unfavourable off): G permanent, Q imposed load of offices (cat. A/B), S snow below NN + 1000 m,
// W wind, one load case each.  Tab. A.2: psi0 = 0.7 / 0.5 / 0.6; Tab. A.3: gamma_G = 1.35 / 1.00,
// gamma_Q = 1.50 / 0.  Persistent situation, eq. (14): gamma_G G + 1.5 Q_lead + 1.5 psi0 Q_i, so a
// leading Q, S, W takes 1.50, an accompanying one 1.05, 0.75, 0.90; a variable action that
// relieves is left out.  Every set of acting variable actions with each of them leading (or none,
// when one is missing), under G sup and G inf: (1 + 3 * 2 + 3 * 3 + 3) * 2 = 38 collectives.
TEST_F(Din1055Kombinationen, PersistentSituationLeadsWithEveryVariableAction) {
    std::vector<std::string> k = Erzeuge(0);
    std::vector<std::string> soll;
    for (const char* g : {"1:1.000", "1:1.350"}) {
        for (const char* rest :
             {"", " 2:1.500", " 2:1.050", " 3:1.500", " 3:0.750", " 4:1.500", " 4:0.900", " 2:1.500 3:0.750",
              " 2:1.050 3:1.500", " 2:1.050 3:0.750", " 2:1.500 4:0.900", " 2:1.050 4:1.500", " 2:1.050 4:0.900",
              " 3:1.500 4:0.900", " 3:0.750 4:1.500", " 3:0.750 4:0.900", " 2:1.500 3:0.750 4:0.900",
              " 2:1.050 3:1.500 4:0.900", " 2:1.050 3:0.750 4:1.500"})
            soll.push_back(std::string(g) + rest);
    }
    std::sort(k.begin(), k.end());
    std::sort(soll.begin(), soll.end());
    EXPECT_EQ(k, soll);
}

// The same actions with an accidental action A (impact), accidental situation, eq. (15):
// 1.0 G + A_d + psi1,1 Q_1 + psi2,i Q_i with psi1 = 0.5 / 0.2 / 0.5 and psi2 = 0.3 / 0 / 0, and
// gamma_GA = gamma_A = 1.0 on both sides: A acts in every collective, G never with 1.35.  S and W
// accompany with psi2 = 0 and so only act when they lead.
TEST_F(Din1055Kombinationen, AccidentalSituationTakesTheAccidentalActionAndPsi1OfTheLeadingOne) {
    EXPECT_EQ(Erzeuge(1),
              (std::vector<std::string>{"1:1.000 5:1.000", "1:1.000 2:0.500 5:1.000", "1:1.000 2:0.300 5:1.000",
                                        "1:1.000 3:0.200 5:1.000", "1:1.000 2:0.300 3:0.200 5:1.000",
                                        "1:1.000 4:0.500 5:1.000", "1:1.000 2:0.300 4:0.500 5:1.000"}));
    // Back in the persistent situation the accidental action takes no part.
    for (const std::string& s : Erzeuge(0)) EXPECT_EQ(s.find("5:"), std::string::npos) << s;
}

// Two accidental actions A1 and A2 beside G and Q (offices), accidental situation after
// DIN 1055-100 eq. (15): G + A_d + psi1,1 Q_k,1 + sum psi2,i Q_k,i holds one A_d, so each of A1
// and A2 acts alone, with the only variable action Q leading (psi1 = 0.5) or absent (favourable).
TEST_F(Din1055Kombinationen, AccidentalSituationTakesOneAccidentalActionAtATime) {
    NW_InitEinwirkungsListe(4);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    NW_AddEinwirkung(2, "Q", 2, 0, 0, 0);
    NW_AddEinwirkung(3, "A1", 99, 0, 0, 0);
    NW_AddEinwirkung(4, "A2", 99, 0, 0, 0);
    NW_InitLastfallListe(4);
    for (int i = 0; i < 4; ++i) NW_AddLastfall(i + 1, ("L" + std::to_string(i + 1)).c_str(), i, 0);
    std::vector<std::string> k = Erzeuge(1);
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (std::vector<std::string>{"1:1.000 2:0.500 3:1.000", "1:1.000 2:0.500 4:1.000", "1:1.000 3:1.000",
                                           "1:1.000 4:1.000"}));
}

// Above NN + 1000 m snow accompanies with psi0 = 0.7 (Tab. A.2) and, in the accidental situation,
// leads with psi1 = 0.5 and accompanies with psi2 = 0.2: 1.5 * 0.7 = 1.05 beside a leading Q, and
// 1.0 G + A + 0.5 Q + 0.2 S with Q leading.
TEST_F(Din1055Kombinationen, SnowAboveOneThousandMetresTakesItsOwnFactors) {
    NW_Einstellungen().Snow = 1;
    const std::vector<std::string> p = Erzeuge(0);
    EXPECT_NE(std::find(p.begin(), p.end(), "1:1.350 2:1.500 3:1.050 4:0.900"), p.end());
    EXPECT_EQ(std::find(p.begin(), p.end(), "1:1.350 2:1.500 3:0.750 4:0.900"), p.end());
    const std::vector<std::string> a = Erzeuge(1);
    EXPECT_NE(std::find(a.begin(), a.end(), "1:1.000 2:0.500 3:0.200 5:1.000"), a.end());
    EXPECT_NE(std::find(a.begin(), a.end(), "1:1.000 2:0.300 3:0.500 5:1.000"), a.end());
    NW_Einstellungen().Snow = 0;
}

// Earthquake situation, DIN 1055-100 eq. (16): G_k + gamma_1 A_Ed + sum psi2,i Q_k,i with
// gamma_1 = 1.0 and psi2 = 0.3 (offices) / 0 (snow) / 0 (wind) after Tab. A.2; no variable action
// leads, so snow and wind drop out and only G + A_Ed and G + A_Ed + 0.3 Q remain.
TEST_F(Din1055Kombinationen, EarthquakeSituationTakesPsi2OfEveryVariableAction) {
    NW_Listen().Einwirkungen[4].Art = 100;
    std::vector<std::string> k = Erzeuge(2);
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (std::vector<std::string>{"1:1.000 2:0.300 5:1.000", "1:1.000 5:1.000"}));
    // Above NN + 1000 m snow stays with psi2 = 0.2 (Tab. A.2).
    NW_Einstellungen().Snow = 1;
    k = Erzeuge(2);
    std::sort(k.begin(), k.end());
    EXPECT_EQ(k, (std::vector<std::string>{"1:1.000 2:0.300 3:0.200 5:1.000", "1:1.000 2:0.300 5:1.000",
                                           "1:1.000 3:0.200 5:1.000", "1:1.000 5:1.000"}));
    NW_Einstellungen().Snow = 0;
}

// Serviceability after DIN 1055-100 with gamma = 1.0 for G and for an unfavourable Q (a favourable
// variable action is left out), Tab. A.2 for psi:
//  rare, eq. (22): G + Q_k,1 + sum psi0,i Q_k,i with psi0 = 0.7 / 0.5 / 0.6 for Q / S / W;
//  frequent, eq. (23): G + psi1,1 Q_k,1 + sum psi2,i Q_k,i with psi1 = 0.5 / 0.2 / 0.5 and
//    psi2 = 0.3 / 0 / 0 (snow and wind accompany with 0 and so act only when they lead);
//  quasi-permanent, eq. (24): G + sum psi2,i Q_k,i.
// Under EN 1990 Tab. A1.1 the frequent wind is psi1 = 0.2, the rest as above.
struct Gebrauchsfall {
    int regel;
    int kombination;
    std::vector<std::string> soll;
};

TEST_F(Din1055Kombinationen, ServiceabilityCombinationsTakeTheirPsiOfEveryLeadingAction) {
    const std::vector<Gebrauchsfall> faelle = {
        {1,
         1,
         {"1:1.000", "1:1.000 2:1.000", "1:1.000 2:0.700", "1:1.000 3:1.000", "1:1.000 3:0.500", "1:1.000 4:1.000",
          "1:1.000 4:0.600", "1:1.000 2:1.000 3:0.500", "1:1.000 2:0.700 3:1.000", "1:1.000 2:0.700 3:0.500",
          "1:1.000 2:1.000 4:0.600", "1:1.000 2:0.700 4:1.000", "1:1.000 2:0.700 4:0.600", "1:1.000 3:1.000 4:0.600",
          "1:1.000 3:0.500 4:1.000", "1:1.000 3:0.500 4:0.600", "1:1.000 2:1.000 3:0.500 4:0.600",
          "1:1.000 2:0.700 3:1.000 4:0.600", "1:1.000 2:0.700 3:0.500 4:1.000"}},
        {1,
         2,
         {"1:1.000", "1:1.000 2:0.500", "1:1.000 2:0.300", "1:1.000 3:0.200", "1:1.000 2:0.300 3:0.200",
          "1:1.000 4:0.500", "1:1.000 2:0.300 4:0.500"}},
        {1, 4, {"1:1.000", "1:1.000 2:0.300"}},
        {2,
         2,
         {"1:1.000", "1:1.000 2:0.500", "1:1.000 2:0.300", "1:1.000 3:0.200", "1:1.000 2:0.300 3:0.200",
          "1:1.000 4:0.200", "1:1.000 2:0.300 4:0.200"}},
    };
    typ.StandardNachweisart = 2;
    for (const Gebrauchsfall& f : faelle) {
        typ.StandardRegel = f.regel;
        typ.StandardKombination = f.kombination;
        std::vector<std::string> k = Erzeuge(0);
        std::vector<std::string> soll = f.soll;
        std::sort(k.begin(), k.end());
        std::sort(soll.begin(), soll.end());
        EXPECT_EQ(k, soll) << "Regel " << f.regel << ", Kombination " << f.kombination;
    }
}

// The permanent-load choices of DIN 1055-100 Tab. A.3: 1.10 / 0.90 for the loss of equilibrium
// (EQU) and 1.05 / 0.95 where a tension anchor holds the footing; the variable actions keep 1.5 and
// 1.5 psi0.  Every collective carries G with one of the pair, the 38 collectives of the standard
// choice stay 38.
TEST_F(Din1055Kombinationen, PermanentLoadChoiceGivesItsPairToG) {
    struct Wahl {
        int wahl;
        const char* inf;
        const char* sup;
    };
    for (const Wahl& w : {Wahl{2, "1:0.900", "1:1.100"}, Wahl{3, "1:0.950", "1:1.050"}}) {
        NW_Einstellungen().GammaWahl = w.wahl;
        const std::vector<std::string> k = Erzeuge(0);
        EXPECT_EQ(k.size(), 38u) << w.wahl;
        int inf = 0, sup = 0;
        for (const std::string& s : k) {
            inf += s.rfind(std::string(w.inf), 0) == 0;
            sup += s.rfind(std::string(w.sup), 0) == 0;
        }
        EXPECT_EQ(inf, 19) << w.wahl;
        EXPECT_EQ(sup, 19) << w.wahl;
        EXPECT_NE(std::find(k.begin(), k.end(), std::string(w.sup) + " 2:1.500 3:0.750 4:0.900"), k.end());
        EXPECT_NE(std::find(k.begin(), k.end(), std::string(w.inf) + " 3:0.750 4:1.500"), k.end());
    }
    NW_Einstellungen().GammaWahl = 1;
}

// DIN 18800-1 (11.90), basic combination 1 is G with all unfavourable variable actions,
// gamma_F psi = 1.5 * 0.9 = 1.35 each; basic combination 2 is G with one variable action at 1.5;
// gamma_G = 1.35 / 1.0.  With Q, S and W: 8 subsets at 1.35 and 3 single actions at 1.5, each
// under both gamma_G: 22 collectives, and no collective holds 1.5 beside another variable action.
TEST_F(Din1055Kombinationen, Din18800BasicCombinations) {
    typ.StandardRegel = 4;
    std::vector<std::string> k = Erzeuge(0);
    EXPECT_EQ(k.size(), 22u);
    for (const char* s : {"1:1.000", "1:1.350 2:1.350 3:1.350 4:1.350", "1:1.000 3:1.350 4:1.350", "1:1.350 4:1.500",
                          "1:1.000 2:1.500"})
        EXPECT_NE(std::find(k.begin(), k.end(), s), k.end()) << s;
    for (const std::string& s : k) {
        if (s.find(":1.500") != std::string::npos) {
            EXPECT_EQ(std::count(s.begin(), s.end(), ':'), 2) << s;
        }
    }
}

}  // namespace
