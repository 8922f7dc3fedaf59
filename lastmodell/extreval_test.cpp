// Tests of the evaluation of rules, collectives, groups and checks on small models with values worked by
// hand: leading actions and their envelope, origins of extremes, alternatives, folders and sub-rules.
#include "lastmodell/extreval.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

// Load-case values by load-case number: one row, one component.
struct Werte {
    std::map<int, double> lf;
    double puffer[64] = {};
    int naechster = 0;
};

int LastfallWert(TeilEinwirkung* t, void* daten, Lin_Result_Block* v) {
    auto* w = static_cast<Werte*>(daten);
    auto i = w->lf.find(t->Nummer);
    if (i == w->lf.end()) return 0;
    double* p = &w->puffer[w->naechster++ % 64];
    *p = i->second;
    v->values = p;
    v->rows = 1;
    v->components = 1;
    v->stride = 1;
    return 1;
}

struct ModellWeg {
    void operator()(EinwirkungsGruppe* g) const { Destroy_EinwirkungsGruppe(g); }
};
struct NachweisWeg {
    void operator()(Nachweis* n) const { Destroy_Nachweis(n); }
};

class Auswertung : public ::testing::Test {
protected:
    Auswertung() {
        modell.reset(Create_EinwirkungsGruppe());
        g = Create_Add_Einwirkung(modell.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
        a = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 2, 2, "A", 0, nullptr);
        b = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 3, 3, "B", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(a, 1, 2, 2, "a", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(b, 1, 3, 3, "b", 0, nullptr, nullptr);
        nw.reset(Create_Nachweis(0, 1, 1, "N", 0, nullptr));
        w.lf = {{1, 10}, {2, 5}, {3, 3}};
    }
    Extremierung* Regel(int flagwort, double psiA = 0.7) {
        Extremierung* r = New_Extremierung(nw.get(), flagwort, 1, 1, "E");
        Create_ExtremierungsElement(r, 1, g, 1.0, 1.35, 1.0, 1.0);
        Create_ExtremierungsElement(r, 1, a, 0.0, 1.5, psiA, 1.0);
        Create_ExtremierungsElement(r, 1, b, 0.0, 1.5, 0.7, 1.0);
        return r;
    }
    Extremierung_Kontext Kontext() {
        Extremierung_Kontext k;
        k.lastfall = LastfallWert;
        k.daten = &w;
        k.result.rows = 1;
        k.result.components = 1;
        return k;
    }
    static double Max(const Extremierung_Kontext& k) { return Extr_Max_Row(&k.result, 0)[0]; }
    static double Min(const Extremierung_Kontext& k) { return Extr_Min_Row(&k.result, 0)[0]; }

    std::unique_ptr<EinwirkungsGruppe, ModellWeg> modell;
    std::unique_ptr<Nachweis, NachweisWeg> nw;
    Einwirkung *g, *a, *b;
    Werte w;
};

TEST_F(Auswertung, LeadingActionsAreTriedAndEnveloped) {
    struct Fall {
        int flagwort;
        double wertA;
        double psiA;
        double max, min;
    };
    const Fall faelle[] = {
        {0, 5, 0.7, 24.15, 10.0},       // A leads: 13.5 + 7.5 + 3.15; B leading gives 23.25
        {0, -5, 0.7, 18.0, 2.5},        // B leads for the max, A for the min
        {0x10000, 5, 0.7, 21.9, 10.0},  // only G and the leader, plus the pass without leader
        {0, 5, 1.0, 25.5, 10.0},        // psi lead = psi: A never leads (B leads: 13.5 + 7.5 + 4.5)
    };
    for (const Fall& f : faelle) {
        w.lf[2] = f.wertA;
        Clear_Nachweis(nw.get());
        Extremierung* r = Regel(f.flagwort, f.psiA);
        Extremierung_Kontext k = Kontext();
        ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1);
        EXPECT_EQ(k.flag, 1);
        EXPECT_NEAR(Max(k), f.max, 1e-12) << f.flagwort << " " << f.wertA << " " << f.psiA;
        EXPECT_NEAR(Min(k), f.min, 1e-12) << f.flagwort << " " << f.wertA << " " << f.psiA;
    }
}

TEST_F(Auswertung, OriginsNameTheLoadCasesOfTheExtreme) {
    Extremierung* r = Regel(0);
    Extremierung_Kontext k = Kontext();
    std::unique_ptr<Extr_Result_Info, void (*)(Extr_Result_Info*)> info(Create_Extr_Result_Info(1, 1, 0),
                                                                        Destroy_Extr_Result_Info);
    k.origins = info.get();
    ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1);
    EXPECT_NEAR(Max(k), 24.15, 1e-12);
    char text[200];
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(info.get(), 0, 0, 1), 0, nullptr);
    EXPECT_STREQ(text, "1.35*Lf1+1.5*Lf2+0.7*1.5*Lf3");
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(info.get(), 0, 0, 0), 0, nullptr);
    EXPECT_STREQ(text, "Lf1");
}

TEST_F(Auswertung, AlternativesFoldersAndSubRules) {
    // Load cases 4 and 6 of alternative group 2 (category 31) beside an additive case of 1.
    Einwirkung* q = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 4, 4, "Q", 0, nullptr);
    Create_Add_TeilEinwirkung(q, 1, 10, 10, "q0", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(q, 31, 11, 11, "q1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(q, 31, 12, 12, "q2", 0, nullptr, nullptr);
    // A folder of category 30 with two additive sub-folders (2 + 3, and 4).
    Einwirkung* s = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 5, 5, "S", 0, nullptr);
    TeilEinwirkungsGruppe* alt = Create_Add_TeilEinwirkungsGruppe(s, 30, 0, 1, 1, "alt", 0, nullptr, nullptr);
    TeilEinwirkungsGruppe* s1 = Create_Add_TeilEinwirkungsGruppe(s, 1, 0, 2, 2, "s1", 0, nullptr, alt);
    TeilEinwirkungsGruppe* s2 = Create_Add_TeilEinwirkungsGruppe(s, 1, 0, 3, 3, "s2", 0, nullptr, alt);
    Create_Add_TeilEinwirkung(s, 1, 20, 20, "a", 0, nullptr, s1);
    Create_Add_TeilEinwirkung(s, 1, 21, 21, "b", 0, nullptr, s1);
    Create_Add_TeilEinwirkung(s, 1, 22, 22, "c", 0, nullptr, s2);
    // A load case of category 0 (a folder of kind 0) whose sub-action holds 2 and 3.
    Einwirkung* u = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 6, 6, "U", 0, nullptr);
    TeilEinwirkungsGruppe* teil = Create_Add_TeilEinwirkungsGruppe(u, 0, 0, 4, 4, "teil", 0, nullptr, nullptr);
    TeilEinwirkung* summe = Create_Add_TeilEinwirkung(u, 1, 30, 30, "summe", 0, nullptr, teil);
    summe->Unteraktion = Create_Einwirkung(1, 2, 1, 7, 7, "unter", 0, nullptr);
    Create_Add_TeilEinwirkung(summe->Unteraktion, 1, 31, 31, "u1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(summe->Unteraktion, 1, 32, 32, "u2", 0, nullptr, nullptr);
    w.lf = {{10, 1}, {11, 4}, {12, 6}, {20, 2}, {21, 3}, {22, 4}, {31, 2}, {32, 3}};

    struct Fall {
        Einwirkung* aktion;
        TeilEinwirkungsGruppe* ordner;
        double max, min;
    };
    const Fall faelle[] = {{q, nullptr, 7, 5}, {s, nullptr, 5, 4}, {u, teil, 5, 5}};
    for (const Fall& f : faelle) {
        Clear_Nachweis(nw.get());
        Extremierung* r = New_Extremierung(nw.get(), 0, 1, 1, "E");
        for (int i = 0; i < Count_TeilEinwirkungen(f.aktion); ++i)
            Create_ExtremierungsElement(r, 2, Get_TeilEinwirkung(f.aktion, i), 1, 1, 1, 1);
        Extremierung_Kontext k = Kontext();
        ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1);
        EXPECT_DOUBLE_EQ(Max(k), f.max) << *f.aktion->Name;
        EXPECT_DOUBLE_EQ(Min(k), f.min) << *f.aktion->Name;
    }

    // A rule with sub-rules is the envelope of its sub-rules; its own elements do not count.
    Clear_Nachweis(nw.get());
    Extremierung* r = New_Extremierung(nw.get(), 0, 1, 1, "E");
    Create_ExtremierungsElement(r, 2, Find_TeilEinwirkung_Nummer(modell.get(), 1), 1, 1, 1, 1);
    Extremierung* r1 = Create_Extremierung(0, 2, 2, "E1");
    Create_ExtremierungsElement(r1, 2, Find_TeilEinwirkung_Nummer(modell.get(), 20), 1, 1, 1, 1);
    Extremierung* r2 = Create_Extremierung(0, 3, 3, "E2");
    Create_ExtremierungsElement(r2, 2, Find_TeilEinwirkung_Nummer(modell.get(), 22), 1, 1, 1, 1);
    Add_Unterextremierung(r, r1);
    Add_Unterextremierung(r, r2);
    Extremierung_Kontext k = Kontext();
    ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1);
    EXPECT_DOUBLE_EQ(Max(k), 4);
    EXPECT_DOUBLE_EQ(Min(k), 2);
}

TEST_F(Auswertung, CollectivesGroupsAndTheCheck) {
    Lastkollektiv* kol = New_Lastkollektiv(nw.get(), 0, 1, 1, "K");
    Create_LastkollektivElement(kol, 2, Find_TeilEinwirkung_Nummer(modell.get(), 1), 1.35, 0.7);
    Create_LastkollektivElement(kol, 1, a, 1.0, 1.0);
    Lastkollektiv_Kontext lk;
    lk.lastfall = LastfallWert;
    lk.daten = &w;
    lk.result.rows = 1;
    lk.result.components = 1;
    ASSERT_EQ(Calc_LastkollektivResults(kol, &lk), 1);
    EXPECT_EQ(lk.flag, 1);
    EXPECT_DOUBLE_EQ(Lin_Row(&lk.result, 0)[0], 0.945 * 10 + 5);

    // A group whose kind knows no collectives contributes nothing.
    LastkollektivGruppe* leer = New_LastkollektivGruppe(nw.get(), 0, 1, 1, "G", 4711, nullptr);
    LastkollektivGruppe_Kontext gk;
    gk.lastfall = LastfallWert;
    gk.daten = &w;
    gk.result.rows = 1;
    gk.result.components = 1;
    ASSERT_EQ(Calc_LastkollektivGruppeResults(leer, &gk), 1);
    EXPECT_EQ(gk.flag, 0);

    // The check: envelope of its rule (13.5 / 10) and its collective (14.45).
    Extremierung* r = New_Extremierung(nw.get(), 0, 1, 1, "E");
    Create_ExtremierungsElement(r, 1, g, 1.0, 1.35, 1.0, 1.0);
    Extremierung_Kontext k = Kontext();
    ASSERT_EQ(Calc_NachweisExtremalResults(nw.get(), &k, 1 | 2 | 4), 1);
    EXPECT_DOUBLE_EQ(Max(k), 14.45);
    EXPECT_DOUBLE_EQ(Min(k), 10);
    Extremierung_Kontext nurRegeln = Kontext();
    ASSERT_EQ(Calc_NachweisExtremalResults(nw.get(), &nurRegeln, 1), 1);
    EXPECT_DOUBLE_EQ(Max(nurRegeln), 13.5);
    EXPECT_EQ(Calc_NachweisExtremalResults(nullptr, &k, 1), 0);
}

}  // namespace
