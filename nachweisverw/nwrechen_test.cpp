// Tests of the calculation records: timber collectives, generated collectives and rule records, option
// values, the standard-factor update, and the factor tables and gamma and psi pairs chosen by variant.
#include "nachweisverw/nwrechen.h"

#include <gtest/gtest.h>

#include <string>

#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwfaktab.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwobjaus.h"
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

class RechenTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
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
        Set_CurOb_Privat_Datapath(nullptr);
        FreshState::TearDown();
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
    // The last value filled is that of number 3: index 2.
    EXPECT_EQ(NW_OptionswerteVerteilen(5, werte, 3, ziel, 4), 2);
    EXPECT_EQ(ziel[0], 8);
    EXPECT_EQ(ziel[1], 0);
    EXPECT_EQ(ziel[2], 7);
    int zurueck[20];
    EXPECT_EQ(NW_OptionswerteSammeln(5, ziel, 4, zurueck, 20), 3);
    EXPECT_EQ(zurueck[0], 7);
    EXPECT_EQ(zurueck[1], 0);
    EXPECT_EQ(zurueck[2], 8);
    EXPECT_EQ(NW_OptionswerteVerteilen(77, werte, 3, ziel, 4), 0);
    // Only number 1 (the third button) within the two targets: index 0.
    EXPECT_EQ(NW_OptionswerteVerteilen(5, werte, 3, ziel, 2), 0);
    EXPECT_EQ(ziel[0], 8);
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

// Scopes choosing single objects lose the objects that their kind's list no longer holds; a kind
// whose list was never set up and a scope for all objects keep their numbers.
TEST_F(RechenTest, StandardFactorsUpdateDropsVanishedObjectsOfChosenScopes) {
    NW_NACHWEIS* n = Nachweis(5);
    NACHWEISTYP typ = *n->Typ;
    typ.AnzahlBereiche = 3;
    typ.Bereiche[0].Objektart = 1;
    typ.Bereiche[1].Objektart = 2;
    typ.Bereiche[2].Objektart = 1;
    n->Typ = &typ;
    NW_InitObjAuswahlListe(1, 4);
    NW_AddObjAuswahl(1, 10, "Stab");
    NW_AddObjAuswahl(1, 12, "Stab");
    n->Bereichsmodus[0] = 2, n->Bereichsliste[0] = {12, 99, 10};
    n->Bereichsmodus[1] = 2, n->Bereichsliste[1] = {5};
    n->Bereichsmodus[2] = 0, n->Bereichsliste[2] = {98};
    NW_StandardFaktorenAktualisieren();
    EXPECT_EQ(n->Bereichsliste[0], (std::vector<int>{10, 12}));
    EXPECT_EQ(n->Bereichsliste[1], (std::vector<int>{5}));
    EXPECT_EQ(n->Bereichsliste[2], (std::vector<int>{98}));
    n->Typ = nullptr;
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

// The permanent-load variant picks the gamma pair of its own: under DIN 1055-100 the permanent
// action G gets gamma sup / inf 1.35 / 1.00 (table A.3, persistent and transient), 1.10 / 0.90
// and 1.05 / 0.95 (the reduced pairs of variants 1 and 2); a fourth variant has no table.
TEST_F(RechenTest, PermanentLoadVariantPicksItsGammaPair) {
    NW_NACHWEIS* n = Nachweis(5);
    n->Typ->StandardKombination = 3;  // not the fatigue tables of combination 1
    NW_Verwaltung().Standardfaktorflag = 1;
    NW_Listen().Einwirkungen[0].Ausgewaehlt = 1;
    struct Fall {
        int variante;
        double sup, inf;
    };
    for (const Fall& f : {Fall{0, 1.35, 1.0}, Fall{1, 1.10, 0.90}, Fall{2, 1.05, 0.95}}) {
        std::vector<NW_Faktorzeile> s = NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, f.variante);
        ASSERT_EQ(s.size(), 1u) << f.variante;
        EXPECT_DOUBLE_EQ(s[0].GammaSup, f.sup) << f.variante;
        EXPECT_DOUBLE_EQ(s[0].GammaInf, f.inf) << f.variante;
    }
    EXPECT_TRUE(NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, 3).empty());
    EXPECT_TRUE(NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, -1).empty());
}

// With an accidental action selected the variant picks one of the three accidental tables; their
// built-in values nearly agree, so each gets a mark of its own here (1.01, 1.02, 1.03 on G).
TEST_F(RechenTest, AccidentalVariantPicksItsGammaPair) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_Verwaltung().Standardfaktorflag = 1;
    NW_Listen().Einwirkungen[0].Ausgewaehlt = 1;
    NW_Listen().Einwirkungen[2].Ausgewaehlt = 1;
    NW_Faktortabellen& b = NW_Beiwerte();
    b.DIN1045_gamma_sup1_linear_spec[0] = 1.01;
    b.DIN1045_gamma_inf1_linear_spec[0] = 0.01;
    b.DIN1045_gamma_sup1_linear_spe1[0] = 1.02;
    b.DIN1045_gamma_inf1_linear_spe1[0] = 0.02;
    b.DIN1045_gamma_sup1_linear_spe2[0] = 1.03;
    b.DIN1045_gamma_inf1_linear_spe2[0] = 0.03;
    for (int v = 0; v < 3; ++v) {
        std::vector<NW_Faktorzeile> s = NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, v);
        ASSERT_EQ(s.size(), 2u) << v;
        EXPECT_DOUBLE_EQ(s[0].GammaSup, 1.01 + 0.01 * v) << v;
        EXPECT_DOUBLE_EQ(s[0].GammaInf, 0.01 + 0.01 * v) << v;
    }
    EXPECT_TRUE(NW_StandardFaktorenLastkollektiv(n, 1, 0, 1, 1, 3).empty());
}

// Serviceability rows of a variable action by combination (1 rare, 2 frequent, 4 quasi-permanent):
// psi lead / psi accompanying are psiX / psi0, psi1 / psi2 and psi2 / psi2.  Category A (living
// rooms), DIN 1055-100 table A.2 and EN 1990 table A1.1 alike: psi0 0.7, psi1 0.5, psi2 0.3, psiX 1;
// snow below NN + 1000 m 0.5, 0.2, 0, above 0.7, 0.5, 0.2.  Combination 3 has no table.
TEST_F(RechenTest, ServiceabilityCombinationPicksItsPsiPair) {
    NW_NACHWEIS* n = Nachweis(5);
    NW_Verwaltung().Standardfaktorflag = 1;
    NW_Listen().Einwirkungen[1].Ausgewaehlt = 1;
    struct Fall {
        int regel, kategorie, snow, kombination;
        double dom, sub;
    };
    const Fall faelle[] = {
        {1, 0, 0, 1, 1.0, 0.7}, {1, 0, 0, 2, 0.5, 0.3}, {1, 0, 0, 4, 0.3, 0.3}, {1, 6, 0, 1, 1.0, 0.5},
        {1, 6, 0, 2, 0.2, 0.0}, {1, 6, 0, 4, 0.0, 0.0}, {1, 6, 1, 1, 1.0, 0.7}, {1, 6, 1, 2, 0.5, 0.2},
        {1, 6, 1, 4, 0.2, 0.2}, {2, 0, 0, 1, 1.0, 0.7}, {2, 0, 0, 2, 0.5, 0.3}, {2, 0, 0, 4, 0.3, 0.3},
        {2, 6, 0, 1, 1.0, 0.5}, {2, 6, 0, 2, 0.2, 0.0}, {2, 6, 1, 4, 0.0, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.regel << "/" << f.kategorie << "/" << f.snow << "/" << f.kombination);
        NW_Listen().Einwirkungen[1].Kategorie = f.kategorie;
        NW_Einstellungen().Snow = f.snow;
        std::vector<NW_Faktorzeile> s = NW_StandardFaktorenLastkollektiv(n, f.regel, 0, 2, f.kombination, 0);
        ASSERT_EQ(s.size(), 1u);
        EXPECT_DOUBLE_EQ(s[0].PsiDom, f.dom);
        EXPECT_DOUBLE_EQ(s[0].PsiSub, f.sub);
        EXPECT_TRUE(NW_StandardFaktorenLastkollektiv(n, f.regel, 0, 2, 3, 0).empty());
    }
}

}  // namespace
