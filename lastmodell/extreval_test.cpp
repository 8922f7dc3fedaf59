// Tests of the evaluation of rules, collectives, groups and checks on small models with values worked by
// hand: leading actions and their envelope, origins of extremes, alternatives, folders and sub-rules.
#include "lastmodell/extreval.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "lastmodell/extrinput.h"
#include "tests/support/testsupport.h"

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

TEST_F(Auswertung, TheSectionsOfALeadingLoadCaseTakeTheLeadingFactor) {
    // Variable action U (psi0 0.7) whose one load case lies in a folder of kind 0 (additive in
    // sections): its value is the sum of its sub-action's load cases u1 = 2 and u2 = 3.  With G = 10
    // (gamma 1.35 / 1.0) and B = 3 (psi0 0.7), after DIN 1055-100 eq. (14):
    //   U leads: 1.35*10 + 1.5*(2 + 3) + 0.7*1.5*3 = 13.5 + 7.5 + 3.15  = 24.15  (governs)
    //   B leads: 1.35*10 + 0.7*1.5*5  + 1.5*3     = 13.5 + 5.25 + 4.5 = 23.25
    //   min: the variable actions stay out (gamma inf 0): 1.0*10 = 10.
    // Before, the sections took the accompanying factor even while U led (21.9), and B's 23.25 won.
    Einwirkung* u = Create_Add_Einwirkung(modell.get(), 1, 2, 1, 6, 6, "U", 0, nullptr);
    TeilEinwirkungsGruppe* teil = Create_Add_TeilEinwirkungsGruppe(u, 0, 0, 1, 1, "teil", 0, nullptr, nullptr);
    TeilEinwirkung* summe = Create_Add_TeilEinwirkung(u, 1, 30, 30, "summe", 0, nullptr, teil);
    summe->Unteraktion = Create_Einwirkung(1, 2, 1, 7, 7, "unter", 0, nullptr);
    Create_Add_TeilEinwirkung(summe->Unteraktion, 1, 31, 31, "u1", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(summe->Unteraktion, 1, 32, 32, "u2", 0, nullptr, nullptr);
    w.lf = {{1, 10}, {3, 3}, {31, 2}, {32, 3}};
    Extremierung* r = New_Extremierung(nw.get(), 0, 1, 1, "E");
    Create_ExtremierungsElement(r, 1, g, 1.0, 1.35, 1.0, 1.0);
    Create_ExtremierungsElement(r, 1, u, 0.0, 1.5, 0.7, 1.0);
    Create_ExtremierungsElement(r, 1, b, 0.0, 1.5, 0.7, 1.0);
    Extremierung_Kontext k = Kontext();
    std::unique_ptr<Extr_Result_Info, void (*)(Extr_Result_Info*)> info(Create_Extr_Result_Info(1, 1, 0),
                                                                        Destroy_Extr_Result_Info);
    k.origins = info.get();
    ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1);
    EXPECT_NEAR(Max(k), 24.15, 1e-12);
    EXPECT_NEAR(Min(k), 10.0, 1e-12);
    char text[200];
    Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(info.get(), 0, 0, 1), 0, nullptr);
    EXPECT_STREQ(text, "1.35*Lf1+0.7*1.5*Lf3+1.5*(Lf31+Lf32)");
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

// An action taken with its ready-made extremes (action hook) counts once, however its load cases
// lie in folders.  Action A: variable, gamma sup 1.5, gamma inf 0, psi = psi lead = 1 (so the
// rule runs one pass without leading action).  Its extremes: max 10, min -4.  By hand (DIN 1055-100
// eq. (14), a single variable action): max E = 1.5 * 10 = 15, min E = 1.5 * (-4) = -6 against
// 0 * (-4) = 0 for the favourable side, so -6.  Before, every folder level that held a load case of
// A added the extremes once more: 30 / -12 with one load case at the top and one in a folder.
double aktionsExtreme[2] = {-4, 10};  // min part, max part of one component
int AktionsWert(Einwirkung*, void*, Extr_Result_Block* v) {
    v->values = aktionsExtreme;
    v->rows = 1;
    v->components = 1;
    v->stride = 2;
    v->minOffset = 0;
    v->maxOffset = 1;
    return 1;
}
int LastfallSieben(TeilEinwirkung*, void*, Lin_Result_Block* v) {
    static double x = 7;  // would be the load cases' own value; the action hook takes precedence
    v->values = &x;
    v->rows = 1;
    v->components = 1;
    v->stride = 1;
    return 1;
}

class AktionsExtreme : public talp::test::FreshState {};

TEST_F(AktionsExtreme, AreTakenOnceWhateverFoldersTheLoadCasesLieIn) {
    struct Fall {
        const char* was;
        bool obenEinLastfall;  // a load case outside every folder
        int ordner;            // additive folders with one load case each
        int art;               // folder kind: 1 additive, 30 alternative
    };
    const Fall faelle[] = {
        {"one load case at the top, one in a folder", true, 1, 1},
        {"all load cases in two additive folders", false, 2, 1},
        {"all load cases in an alternative folder", false, 1, 30},
        {"no folder", true, 0, 1},
    };
    for (const Fall& f : faelle) {
        for (const bool mitLastfallHook : {false, true}) {
            std::unique_ptr<EinwirkungsGruppe, ModellWeg> m(Create_EinwirkungsGruppe());
            Einwirkung* a = Create_Add_Einwirkung(m.get(), 1, 2, 1, 1, 1, "A", 0, nullptr);
            int nr = 0;
            if (f.obenEinLastfall) {
                ++nr;
                Create_Add_TeilEinwirkung(a, 1, nr, nr, "oben", 0, nullptr, nullptr);
            }
            for (int i = 0; i < f.ordner; ++i) {
                TeilEinwirkungsGruppe* o =
                    Create_Add_TeilEinwirkungsGruppe(a, f.art, 0, i + 1, i + 1, "F", 0, nullptr, nullptr);
                ++nr;
                Create_Add_TeilEinwirkung(a, 1, nr, nr, "im Ordner", 0, nullptr, o);
            }
            std::unique_ptr<Nachweis, NachweisWeg> n(Create_Nachweis(0, 1, 1, "N", 0, nullptr));
            Extremierung* r = New_Extremierung(n.get(), 1, 1, 1, "E");
            Create_ExtremierungsElement(r, 1, a, 0.0, 1.5, 1.0, 1.0);
            Extremierung_Kontext k;
            k.einwirkung = AktionsWert;
            if (mitLastfallHook) k.lastfall = LastfallSieben;
            k.result.rows = 1;
            k.result.components = 1;
            ASSERT_EQ(Calc_ExtremierungResults(r, &k), 1) << f.was;
            ASSERT_EQ(k.flag, 1) << f.was;
            EXPECT_DOUBLE_EQ(Extr_Max_Row(&k.result, 0)[0], 15.0) << f.was << " " << mitLastfallHook;
            EXPECT_DOUBLE_EQ(Extr_Min_Row(&k.result, 0)[0], -6.0) << f.was << " " << mitLastfallHook;
        }
    }
}

// Two section forces (N, M) of one point, read from an engine input file: self-weight G, snow S
// (psi0 0.5) and wind W (psi0 0.6) whose two directions w1, w2 exclude each other (alternative
// group 1); gamma G 1.35 / 1.0, gamma Q 1.5 / 0.  Load cases (N, M): g (100, 10), s (50, -20),
// w1 (-10, 30), w2 (20, -24).  DIN 1055-100 eq. (14) with S or W leading, worked by hand:
//   max N, S leads: 1.35*100 + 1.5*50 + 0.9*20 (w2)          = 228;   M = 13.5 - 30 - 21.6 = -38.1
//          W leads: 135 + 0.75*50 + 1.5*20                    = 202.5  -> 228 governs
//   min N, S leads: 1.0*100 + 0 + 0.9*(-10) (w1)              = 91
//          W leads: 100 + 0 + 1.5*(-10)                       = 85;    M = 10 + 45 = 55 -> governs
//   max M, S leads: 1.35*10 + 0 + 0.9*30                      = 40.5
//          W leads: 13.5 + 0 + 1.5*30                         = 58.5;  N = 135 - 15 = 120 -> governs
//   min M, S leads: 1.0*10 + 1.5*(-20) + 0.9*(-24)            = -41.6; N = 100 + 75 + 18 = 193 -> governs
//          W leads: 10 + 0.75*(-20) + 1.5*(-24)               = -41
// The wind's other direction and every favourable variable load stay out (factor 0).
const char* const kZweiKraefte =
    "EINWIRK\n"
    " 3\n"
    " 1 0 0 0 'G'\n"
    " 2 1 0 0 'S'\n"
    " 3 1 0 0 'W'\n"
    "LOADCASES\n"
    " 4\n"
    " 1 0 1 0 'g'\n"
    " 2 0 2 0 's'\n"
    " 3 1 3 0 'w1'\n"
    " 4 1 3 0 'w2'\n"
    "#NACHWEISE\n"
    " 1 31 1 0 0 'N' 0 /\n"
    " /\n"
    " /\n"
    "    1 1 3 'Ex1' 0 /\n"
    "        1 1.0 1.0 1.35 1.0 /\n"
    "        2 1.0 0.5 1.5 0.0 /\n"
    "        3 1.0 0.6 1.5 0.0 /\n"
    " 0 /\n";

struct Schnittkraefte {
    std::map<int, std::pair<double, double>> lf;
    double puffer[256] = {};
    int naechster = 0;
};

int SchnittkraftWert(TeilEinwirkung* t, void* daten, Lin_Result_Block* v) {
    auto* w = static_cast<Schnittkraefte*>(daten);
    auto i = w->lf.find(t->Nummer);
    if (i == w->lf.end()) return 0;
    double* p = &w->puffer[(w->naechster++ % 128) * 2];
    p[0] = i->second.first;
    p[1] = i->second.second;
    v->values = p;
    v->rows = 1;
    v->components = 2;
    v->stride = 2;
    return 1;
}

class ZweiSchnittkraefte : public talp::test::FreshState {};

TEST_F(ZweiSchnittkraefte, EachExtremeCarriesItsConcomitantForceAndItsOrigin) {
    talp::test::MemoryFile f(kZweiKraefte);
    EinwirkungsGruppe* ew = nullptr;
    NachweisGruppe* nw = nullptr;
    ASSERT_EQ(Read_InputFILE(f.f(), &ew, &nw, nullptr), 1);
    std::unique_ptr<EinwirkungsGruppe, ModellWeg> ewWeg(ew);
    Schnittkraefte w;
    w.lf = {{1, {100, 10}}, {2, {50, -20}}, {3, {-10, 30}}, {4, {20, -24}}};
    Extremierung_Kontext k;
    k.lastfall = SchnittkraftWert;
    k.daten = &w;
    k.result.rows = 1;
    k.result.components = 2;
    std::unique_ptr<Extr_Result_Info, void (*)(Extr_Result_Info*)> info(Create_Extr_Result_Info(1, 2, 0),
                                                                        Destroy_Extr_Result_Info);
    k.origins = info.get();
    const int ok = Calc_ExtremierungResults(Get_Extremierung(Get_Nachweis(nw, 0), 0), &k);
    Destroy_Nachweis_Data_Alle(nw);
    Destroy_NachweisGruppe(nw);
    ASSERT_EQ(ok, 1);
    struct Erwartet {
        int j, seite;
        double n, m;
        const char* herkunft;
    };
    const Erwartet erwartet[] = {
        {0, 1, 228, -38.1, "1.35*Lf1+1.5*Lf2+0.6*1.5*Lf4"},
        {0, 0, 85, 55, "Lf1+1.5*Lf3"},
        {1, 1, 120, 58.5, "1.35*Lf1+1.5*Lf3"},
        {1, 0, 193, -41.6, "Lf1+1.5*Lf2+0.6*1.5*Lf4"},
    };
    for (const Erwartet& e : erwartet) {
        const double* teil = e.seite ? Extr_Max_Row(&k.result, 0) : Extr_Min_Row(&k.result, 0);
        EXPECT_NEAR(teil[2 * e.j], e.n, 1e-9) << e.j << " " << e.seite;
        EXPECT_NEAR(teil[2 * e.j + 1], e.m, 1e-9) << e.j << " " << e.seite;
        char text[200];
        Sprint_Extr_Result_Item(text, sizeof text, Get_Extr_Result_Item(info.get(), 0, e.j, e.seite), 0, nullptr);
        EXPECT_STREQ(text, e.herkunft) << e.j << " " << e.seite;
    }
}

}  // namespace
