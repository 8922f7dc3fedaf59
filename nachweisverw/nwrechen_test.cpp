#include "nachweisverw/nwrechen.h"

#include <gtest/gtest.h>

#include <string>

#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

const char* const kDefinitionen =
    "«»\n"
    "5 1 1 1 1 1 1 1 1 1 1 «Typ» «B» «H» 0 0 0\n"
    "  3 L 1 # 0 «drei» 9 T 0 0 0 «Titel» 1 A 0 1 1 # 0 «eins» -1 0 1.0\n"
    "121 4 1 1 1 1 1 1 1 1 1 «Holz» «B» «H» 0 0 0 -1 0 1.0\n";

// A generator that hands out a fixed list of collectives.
struct Generator {
    static inline int anzahl = 0;
    static inline int laeufe = 0;
    static inline NW_NACHWEIS sammel;
    static inline NW_LKGENERIERUNG* regel = nullptr;
    static void Load(NW_LKGENERIERUNG* g) { regel = g; }
    static void Init() {}
    static void Apply(NW_LKGENERIERUNG*) {}
    static void Generiere() {
        ++laeufe;
        Reset();
        for (int i = 1; i <= anzahl; ++i) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(&sammel);
            k->Nummer = i;
            k->Name = NW_Aufgefuellt("LK '" + std::to_string(i), 30);
            k->Zeilen.push_back({i, 1, 1.0, 1.35, 1.35});
        }
        regel->AnzahlLastkollektive = anzahl;
    }
    static NW_LASTKOLLEKTIV* Ergebnis() { return sammel.ErstesLastkollektiv; }
    static void Reset() {
        while (sammel.ErstesLastkollektiv) NW_FreeLastkollektiv(sammel.ErstesLastkollektiv);
    }
    static NW_LKGENERIERUNG* Create(NW_NACHWEIS*, NW_LKGENERIERUNG* g) { return g; }
    static void Anmelden() {
        NW_LkGeneratorOps o;
        o.Load_Generierungsvorschrift = Load;
        o.Init_LkGenerierung_Listen = Init;
        o.Apply_Generierungsvorschrift = Apply;
        o.Generiere_Lastkollektive = Generiere;
        o.Ergebnisliste = Ergebnis;
        o.Reset_LkGenerierung = Reset;
        o.Create_Generierungsvorschrift = Create;
        NW_SetLkGenerator(o);
    }
};

class RechenTest : public ::testing::Test {
protected:
    void SetUp() override {
        scripted::reset();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetDefinitionen();
        NW_ResetBeiwerte();
        NW_ResetLkGenerator();
        talp::test::writeFile(dir.file("nachweis.def"), kDefinitionen);
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        NW_InitEinwirkungsListe(4);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 3);
        NW_AddEinwirkung(3, "A", 99, 0, 0, 4);
        NW_AddEinwirkung(4, "E", 100, 0, 0, 4);
        NW_InitLastfallListe(4);
        for (int i = 0; i < 4; ++i) NW_AddLastfall(i + 1, "lf", i, 0);
        Generator::anzahl = 0;
        Generator::laeufe = 0;
    }
    void TearDown() override {
        Generator::Reset();
        NW_ResetLkGenerator();
        NW_ResetRecords();
        NW_ResetListen();
        NW_ResetDefinitionen();
        NW_ResetBeiwerte();
        Set_CurOb_Privat_Datapath(nullptr);
        scripted::reset();
    }
    NW_NACHWEIS* Nachweis(int typ) {
        NW_LiesDefinitionen();
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Typ = NW_FindNachweistyp(typ);
        return n;
    }
    TempDir dir;
};

TEST_F(RechenTest, TimberCollectiveCarriesGammaMAndKmod) {
    NW_NACHWEIS* n = Nachweis(121);
    NW_LASTKOLLEKTIV k;
    k.Nummer = 3;
    k.Name = "Holz 'A'";
    k.Zeilen = {{1, 1, 1.0, 1.35, 1.35}, {2, 1, 1.0, 1.5, 1.5}};
    std::string s =
        talp::test::writtenBy([&](std::FILE* f) { NW_SchreibLastkollektiv(f, n, &k, NW_LastkollektivFlags(&k)); });
    EXPECT_EQ(s,
              "    3 0 2 'Holz `A`                      ' 1 /\n    0 2 0 1.300000 0.900000 \n / #EOF\n"
              "        1 1.000000 1.350000 /\n        2 1.000000 1.500000 /\n");
    k.Zeilen = {{3, 1, 1.0, 1.0, 1.0}, {4, 1, 1.0, 1.0, 1.0}};
    EXPECT_EQ(NW_LastkollektivFlags(&k), 768);
    s = talp::test::writtenBy([&](std::FILE* f) { NW_SchreibLkHolz(f, &k, 768); });
    EXPECT_NE(s.find("    0 2 0 1.000000 1.100000 \n"), std::string::npos);
}

TEST_F(RechenTest, CollectiveWithoutRowsIsItsHeadLine) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_LASTKOLLEKTIV k;
    k.Nummer = 1;
    k.Name = "leer";
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) { NW_SchreibLastkollektiv(f, n, &k, 0); }),
              "    1 0 0 'leer                          ' /\n");
}

TEST_F(RechenTest, GeneratedCollectivesAndRuleRecords) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_LKGENERIERUNG* g = NW_NeueLkGenerierungsvorschrift(n);
    g->Nummer = 2;
    g->Name = "G";
    // Without a generator nothing is generated.
    NW_SetLkGenerator(NW_LkGeneratorOps());
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(NW_SchreibGenerierteLastkollektive(n, g, f), 0); }),
              "");
    Generator::Anmelden();
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) { NW_SchreibLkGenVorschrift(f, n, g, 0); }),
              "    2 0 0 'G                             ' /\n 0 /\n");
    Generator::anzahl = 2;
    std::string s = talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(NW_SchreibLkGenerierung(0, 0, f), 2); });
    EXPECT_EQ(s,
              " 2 /\n    1 0 1 'LK `1                         ' /\n        1 1.000000 1.350000 /\n"
              "    2 0 1 'LK `2                         ' /\n        2 1.000000 1.350000 /\n");
    EXPECT_EQ(Generator::Ergebnis(), nullptr);  // the generator was reset
    EXPECT_EQ(talp::test::writtenBy([&](std::FILE* f) { EXPECT_EQ(NW_SchreibLkGenerierung(0, 1, f), 0); }), "");
    EXPECT_EQ(NW_SchreibLkGenerierung(-1, 0, nullptr), 0);
}

TEST_F(RechenTest, OptionValuesBetweenButtonOrderAndNumbers) {
    const int werte[3] = {7, 0, 8};  // buttons 3, 9 (caption) and 1
    int ziel[4];
    EXPECT_EQ(NW_OptionswerteVerteilen(5, werte, 3, ziel, 4), 3);
    EXPECT_EQ(ziel[0], 8);
    EXPECT_EQ(ziel[1], 0);
    EXPECT_EQ(ziel[2], 7);
    int zurueck[20];
    EXPECT_EQ(NW_OptionswerteSammeln(5, ziel, 4, zurueck, 20), 3);
    EXPECT_EQ(zurueck[0], 7);
    EXPECT_EQ(zurueck[1], 0);
    EXPECT_EQ(zurueck[2], 8);
    EXPECT_EQ(NW_OptionswerteVerteilen(77, werte, 3, ziel, 4), 0);
}

TEST_F(RechenTest, StandardFactorsUpdateReportsAChange) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
    e->Modus = 1;
    EXPECT_EQ(NW_StandardFaktorenAktualisieren(), 1);
    EXPECT_EQ(e->Zeilen.size(), 2u);  // G and Q; accidental and earthquake actions only under the old standard
    EXPECT_EQ(e->Regel, 1);
    EXPECT_EQ(NW_StandardFaktorenPruefen(), 0);
    Generator::Anmelden();
    NW_NeueLkGenerierungsvorschrift(n);
    EXPECT_EQ(NW_StandardFaktorenAktualisieren(), 1);
    EXPECT_EQ(Generator::laeufe, 1);
}

TEST_F(RechenTest, FactorTablesByRuleAndChoice) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_Einstellungen().GammaWahl = 2;
    int r, b, a, c;
    std::vector<NW_Faktorzeile> t = NW_StandardFaktorenExtremierung(n, &r, &b, &a, &c);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_DOUBLE_EQ(t[0].GammaSup, 1.1);
    EXPECT_DOUBLE_EQ(t[0].GammaInf, 0.9);
    // Serviceability, rare combination, snow switch on: a snow action has psi accompanying 0.7.
    NW_Listen().Einwirkungen[1].Kategorie = 6;
    NW_Einstellungen().Snow = 1;
    std::vector<NW_Faktorzeile> s = NW_StandardFaktorenLastkollektiv(n, 1, 0, 2, 1, 0);
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[1].PsiSub, 0.7);
    // An accidental action selected: accidental tables and the message of the design situation.
    NW_Listen().Einwirkungen[2].Ausgewaehlt = 1;
    s = NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, 0);
    EXPECT_EQ(s.size(), 3u);
    ASSERT_FALSE(scripted::messages().empty());
    EXPECT_EQ(scripted::messages().back().lines.at(0), "Einwirkungen vom Typ \"Sonderlast\" bewirken");
    std::size_t vorher = scripted::messages().size();
    NW_Verwaltung().Standardfaktorflag = 1;
    NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, 0);
    EXPECT_EQ(scripted::messages().size(), vorher);
    EXPECT_TRUE(NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, 5).empty());
    // Tables in another order differ.
    std::vector<NW_Faktorzeile> u(t.rbegin(), t.rend());
    EXPECT_EQ(NW_FaktortabellenVergleich(t.data(), 2, t.data(), 2), 0);
    EXPECT_EQ(NW_FaktortabellenVergleich(t.data(), 2, u.data(), 2), 1);
    EXPECT_EQ(NW_FaktortabellenVergleich(nullptr, 0, nullptr, 0), 0);
}

}  // namespace
