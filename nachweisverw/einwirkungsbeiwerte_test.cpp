// Tests of the action factors: lookup by action type, the host hook before the pair rule, the bridge
// schemes of road, railway and foot bridges, settlement factors and the factor file that replaces tables.
#include "nachweisverw/einwirkungsbeiwerte.h"

#include <gtest/gtest.h>

#include <vector>

#include "nachweisverw/nwbeiwrt.h"
#include "platform/gsu.h"
#include "tests/support/testsupport.h"

namespace {

// Several tests leave a host hook, a parameter block or a counting callback installed when they
// end and do not take it down themselves. Putting the state back between tests is therefore the
// fixture's job. A new test that changes further global state, such as the application number or
// the private data path, should undo it in its own body as the tests below do.
class BeiwerteTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override { Reset_EinwBeiw_Zustand(); }
};

// Expected outcome of one query: ergebnis is the return value, then psi lead, psi accompanying,
// gamma unfavourable and gamma favourable. Rows with ergebnis 0 carry four zeros, so they also
// check that the outputs are cleared and not merely that the action is refused.
struct Fall {
    const char* was;
    BEIWERT_ANFRAGE a;
    int ergebnis;
    double pl, pa, gs, gi;
};

// {type, limit state, rule, combination, situation, kind, category, superposition, flags, options}
const Fall kFaelle[] = {
    {"snow, ULS", {0, 1, 1, 3, 1, 2, 7, -1, 0, nullptr}, 1, 1.0, 0.5, 1.5, 0.0},
    {"snow, ULS, above 1000 m", {0, 1, 1, 3, 1, 2, 7, -1, 1, nullptr}, 1, 1.0, 0.7, 1.5, 0.0},
    {"permanent, normal set", {0, 1, 1, 3, 1, 1, 0, -1, 0, nullptr}, 1, 1.0, 1.0, 1.35, 1.0},
    {"permanent, combination 1", {0, 1, 1, 1, 1, 1, 0, -1, 0, nullptr}, 1, 1.0, 1.0, 1.35, 1.0},
    {"permanent, variant 1", {0, 1, 1, 2, 1, 1, 0, -1, 0, nullptr}, 1, 1.0, 1.0, 1.10, 0.90},
    {"permanent, variant 2", {0, 1, 1, 4, 1, 1, 0, -1, 0, nullptr}, 1, 1.0, 1.0, 1.05, 0.95},
    {"snow, SLS rare", {0, 2, 1, 1, 1, 2, 7, -1, 0, nullptr}, 1, 1.0, 0.5, 1.0, 0.0},
    {"snow, SLS rare, above 1000 m", {0, 2, 1, 1, 1, 2, 7, -1, 1, nullptr}, 1, 1.0, 0.7, 1.0, 0.0},
    {"roof, SLS frequent", {0, 2, 1, 2, 1, 2, 6, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"roof, ULS", {0, 1, 1, 3, 1, 2, 6, -1, 0, nullptr}, 1, 1.0, 0.0, 1.5, 0.0},
    {"office, SLS quasi-permanent", {0, 2, 1, 4, 1, 2, 1, -1, 0, nullptr}, 1, 0.3, 0.3, 1.0, 0.0},
    {"earthquake in accidental situation", {0, 1, 1, 3, 2, 7, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"accidental in earthquake situation", {0, 1, 1, 3, 4, 6, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"kind 99 in earthquake situation", {0, 1, 1, 3, 4, 99, 0, -1, 0, nullptr}, 1, 1, 1, 1, 1},
    {"accidental, persistent situation", {0, 1, 1, 3, 1, 6, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"accidental, accidental situation", {0, 1, 1, 3, 2, 6, 0, -1, 0, nullptr}, 1, 1, 1, 1, 1},
    {"variable, accidental situation", {0, 1, 1, 3, 2, 2, 1, -1, 0, nullptr}, 1, 0.5, 0.3, 1, 0},
    {"SLS in situation 2, DIN", {0, 2, 1, 1, 2, 1, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"SLS in situation 2, Eurocode", {0, 2, 2, 1, 2, 1, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"DIN 18800 ULS", {0, 1, 4, 0, 1, 2, 1, -1, 0, nullptr}, 1, 1.0, 0.9, 1.5, 0.0},
    {"DIN 18800 SLS", {0, 2, 4, 0, 1, 2, 1, -1, 0, nullptr}, 1, 1.0, 0.9, 1.5, 0.0},
    {"SLS combination 3, permanent", {0, 2, 1, 3, 1, 1, 0, -1, 0, nullptr}, 1, 1, 1, 1, 1},
    {"SLS combination 3, variable", {0, 2, 1, 3, 1, 2, 1, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"bridge rule outside bridge folder", {336, 1, 32, 3, 1, 2, 1, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"category 0", {0, 1, 1, 3, 1, 2, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"category 12", {0, 1, 1, 3, 1, 2, 12, -1, 0, nullptr}, 0, 0, 0, 0, 0},
    {"Eurocode ULS wind", {0, 1, 2, 3, 1, 2, 8, -1, 0, nullptr}, 1, 1.0, 0.6, 1.5, 0.0},
    {"old standard, check type 1, constraint", {1, 1, 8, 0, 1, 4, 9, -1, 0, nullptr}, 1, 1, 1, 0.5714, 0},
    {"fatigue check 33", {33, 1, 1, 3, 1, 2, 9, -1, 0, nullptr}, 1, 0.5, 0.5, 1, 0},
    {"unknown rule", {0, 1, 64, 3, 1, 1, 0, -1, 0, nullptr}, 0, 0, 0, 0, 0},
};

// Runs without a hook, so the values come from the library's lookup and the pair rule. Example:
// the first two rows differ only in bit 0 of Flags, which lifts the accompanying psi of snow from
// 0.5 to 0.7 and leaves both gammas alone.
TEST_F(BeiwerteTest, FactorLookupByActionType) {
    for (const Fall& f : kFaelle) {
        // The outputs start at -1, a value no row expects, so a lookup that returns without
        // writing one of them fails even where 0 is expected.
        double pl = -1, pa = -1, gs = -1, gi = -1;
        EXPECT_EQ(Get_Einwirkung_Beiwerte(&f.a, &pl, &pa, &gs, &gi), f.ergebnis) << f.was;
        EXPECT_DOUBLE_EQ(pl, f.pl) << f.was;
        EXPECT_DOUBLE_EQ(pa, f.pa) << f.was;
        EXPECT_DOUBLE_EQ(gs, f.gs) << f.was;
        EXPECT_DOUBLE_EQ(gi, f.gi) << f.was;
    }
}

TEST_F(BeiwerteTest, NullQueryIsTheStandardQuery) {
    double pl, pa, gs, gi;
    EXPECT_EQ(Get_Einwirkung_Beiwerte(nullptr, &pl, &pa, &gs, &gi), 1);
    EXPECT_DOUBLE_EQ(pl, 1.0);
    EXPECT_DOUBLE_EQ(pa, 0.7);
    EXPECT_DOUBLE_EQ(gs, 1.5);
    EXPECT_DOUBLE_EQ(gi, 0.0);
    // With all four outputs null the return value must still tell that the action takes part.
    EXPECT_EQ(Calc_Einwirkung_Beiwerte(nullptr, nullptr, nullptr, nullptr, nullptr), 1);
}

// Stands in for a host with its own factors. It writes through all four pointers unchecked in its
// first two branches, so the test that installs it passes all four.
int HostHook(const BEIWERT_ANFRAGE* a, double* pl, double* pa, double* gs, double* gi) {
    if (a->Nachweistyp == 403 && a->Einwirkungsart != 1) {
        *pl = *pa = *gs = *gi = 0;
        // Claims that the action takes part although all factors are 0; the caller has to correct
        // this.
        return 1;
    }
    if (a->Nachweistyp == 11) {
        *pl = 0.0;  // a hook that forgets the pair rule
        *pa = 0.0;
        *gs = 2.0;
        *gi = 2.0;
        return 1;
    }
    // Delegates to Calc_Einwirkung_Beiwerte and not to Get_Einwirkung_Beiwerte, which would call
    // this hook again and never end.
    return Calc_Einwirkung_Beiwerte(a, pl, pa, gs, gi);
}

TEST_F(BeiwerteTest, HostHookGoesFirstAndThePairRuleFollows) {
    Set_Einwirkung_Beiwerte_Hook(HostHook);
    BEIWERT_ANFRAGE a = {403, 1, 1, 3, 1, 2, 1, -1, 0, nullptr};
    double pl, pa, gs, gi;
    // The hook returned 1 for this query, yet 0 is expected: the final answer follows from the
    // factors after the pair rule, not from the hook's own return value.
    EXPECT_EQ(Get_Einwirkung_Beiwerte(&a, &pl, &pa, &gs, &gi), 0);
    a.Nachweistyp = 11;
    EXPECT_EQ(Get_Einwirkung_Beiwerte(&a, &pl, &pa, &gs, &gi), 0);
    // The hook delivered gamma 2.0 with psi 0; without a psi the gamma must be zeroed too.
    EXPECT_DOUBLE_EQ(gs, 0.0);
    // Type 5 meets neither special branch, so the library's own factors must come through the hook
    // unchanged.
    a.Nachweistyp = 5;
    EXPECT_EQ(Get_Einwirkung_Beiwerte(&a, &pl, &pa, &gs, &gi), 1);
    EXPECT_DOUBLE_EQ(pa, 0.7);
}

// One direct bridge query: check type, superposition code, the two option values that the cases
// vary (slots 0 and 3) and the four expected factors.
struct BrueckeFall {
    int typ, code, opt0, opt3;
    double pl, pa, gs, gi;
};

// These are the scheme's raw factors, without the pair rule: 336/200 keeps gamma 1.5 beside psi 0,
// and 312/101 keeps psi 1 beside gamma 0. Options count only for some types: for 372/106 a 2 in
// slot 0 lifts the favourable gamma from 0.9 to 0.95, and for 343/121 slot 3 with 0, 1, 2 gives
// 1.0, 1.4, 1.75.
TEST_F(BeiwerteTest, BridgeFactorsOfARoadBridge) {
    const BrueckeFall faelle[] = {
        {336, 101, 0, 0, 1, 1, 1.35, 1.0}, {336, 114, 0, 0, 1, 0.4, 0.75, 0}, {336, 107, 0, 0, 1, 1, 0.4, 0},
        {61, 114, 0, 0, 1, 0.4, 0.75, 0},  {372, 106, 0, 0, 1, 1, 1.1, 0.9},  {372, 106, 2, 0, 1, 1, 1.1, 0.95},
        {372, 116, 2, 0, 0, 0, 0, 0},      {343, 121, 0, 0, 1, 1, 1.0, 0},    {343, 121, 0, 1, 1, 1, 1.4, 0},
        {343, 121, 0, 2, 1, 1, 1.75, 0},   {500, 0, 0, 0, 1, 1, 1, 0},        {500, 200, 0, 0, 1, 1, 1, 0},
        {500, 101, 0, 0, 1, 1, 1, 0},      {332, 120, 0, 0, 1, 1, 1, 1},      {333, 119, 0, 0, 1, 1, 1, 1},
        {336, 200, 0, 0, 0, 0, 1.5, 1},    {312, 101, 0, 0, 1, 1, 0, 0},      {323, 115, 0, 0, 1, 0, 0.5, 0},
    };
    for (const BrueckeFall& f : faelle) {
        int opt[8] = {f.opt0, 0, 0, f.opt3, 0, 0, 0, 0};
        double pl, pa, gs, gi;
        Get_Brueckenlast_Beiwerte(f.typ, f.code, opt, &pl, &pa, &gs, &gi);
        SCOPED_TRACE(testing::Message() << f.typ << "/" << f.code);
        EXPECT_DOUBLE_EQ(pl, f.pl);
        EXPECT_DOUBLE_EQ(pa, f.pa);
        EXPECT_DOUBLE_EQ(gs, f.gs);
        EXPECT_DOUBLE_EQ(gi, f.gi);
    }
}

// Replacements for the editor's load case count. Each answers for a single code, or for none, so a
// test can tell which code a factor depends on.
int Zaehler108(int code) { return code == 108 ? 1 : 0; }
int Zaehler122(int code) { return code == 122 ? 2 : 0; }
int Zaehler122Keine(int) { return 0; }

// Without load cases of code 108 the same query gives 1, 1, 0.4, 0, as in the road bridge table;
// one such load case turns all four to 0. The sum is enough as a check because the factors are not
// negative.
TEST_F(BeiwerteTest, SettlementFactorsVanishWithAPossibleSettlement) {
    Set_Count_Lastfaelle_Ueberlagerungstyp(Zaehler108);
    double pl, pa, gs, gi;
    Get_Brueckenlast_Beiwerte(336, 107, nullptr, &pl, &pa, &gs, &gi);
    EXPECT_DOUBLE_EQ(pl + pa + gs + gi, 0.0);
}

// Asks the same query twice with a different load case count in between: two load cases of code
// 122 give psi 0.7, none gives the table's 0.8.
TEST_F(BeiwerteTest, RailwayLoadTypeFactorIsTakenAfreshEveryCall) {
    BRUECKENLAST_PARAMETER p = Standard_Brueckenlast_Parameter;
    p.Brueckenart = 2;
    Set_Brueckenlast_Parameter(&p);
    Set_Count_Lastfaelle_Ueberlagerungstyp(Zaehler122);
    double pl, pa, gs, gi;
    Get_Brueckenlast_Beiwerte(62, 123, nullptr, &pl, &pa, &gs, &gi);
    EXPECT_DOUBLE_EQ(pl, 0.7);
    Set_Count_Lastfaelle_Ueberlagerungstyp(Zaehler122Keine);
    Get_Brueckenlast_Beiwerte(62, 123, nullptr, &pl, &pa, &gs, &gi);
    EXPECT_DOUBLE_EQ(pl, 0.8);
    // The reduction must not be written back into the parameter block, or 0.7 would stay in force
    // after the load cases are gone.
    EXPECT_DOUBLE_EQ(Get_Brueckenlast_Parameter()->Psi[2].Psi1[0], 0.8);
}

TEST_F(BeiwerteTest, FootbridgeMainLaneGivesNothing) {
    BRUECKENLAST_PARAMETER p = Standard_Brueckenlast_Parameter;
    p.Brueckenart = 1;
    Set_Brueckenlast_Parameter(&p);
    for (int typ : {336, 332, 333, 350, 62, 352, 355, 364, 360, 342, 343, 301, 1, 312, 316, 321, 322, 323, 324, 999}) {
        double pl, pa, gs, gi;
        Get_Brueckenlast_Beiwerte(typ, 116, nullptr, &pl, &pa, &gs, &gi);
        // Rule 32 with superposition code 116 takes the general lookup into the bridge factors.
        // The expected 0 means that the action takes no part under any of the listed check types.
        BEIWERT_ANFRAGE a = {typ, 1, 32, 3, 1, 2, 1, 116, 0, nullptr};
        EXPECT_EQ(Get_Einwirkung_Beiwerte(&a, &pl, &pa, &gs, &gi), 0) << typ;
    }
}

TEST_F(BeiwerteTest, GroupAndSituationCodes) {
    EXPECT_EQ(Is_Gruppen_Ueberlagerungstyp(116), 0);
    EXPECT_EQ(Is_Gruppen_Ueberlagerungstyp(118), 1);
    EXPECT_EQ(Is_Gruppen_Ueberlagerungstyp(110), 0);
    EXPECT_EQ(Is_Gruppen_Ueberlagerungstyp(122), 0);
    EXPECT_EQ(Get_Situation_Ueberlagerungstyp(119), 2);
    EXPECT_EQ(Get_Situation_Ueberlagerungstyp(120), 1);
    EXPECT_EQ(Get_Situation_Ueberlagerungstyp(121), 0);
    // No application 114 or 115 is selected yet, so this call must be ignored and the kept
    // situation stays at -1.
    Set_Anwendungsflag(1);
    EXPECT_EQ(Get_Auswahl_Situation(), -1);
    Set_CurOb_Application_Number(114);
    Set_Anwendungsflag(1);
    EXPECT_EQ(Get_Auswahl_Situation(), 1);
    double pl, pa, gs, gi;
    Get_Brueckenlast_Beiwerte(61, 120, nullptr, &pl, &pa, &gs, &gi);  // now scheme 2
    EXPECT_DOUBLE_EQ(pl, 1.0);
    EXPECT_DOUBLE_EQ(gs, 1.0);
    // Leaves application 114 again, so that the number set for this test does not outlast it.
    Set_CurOb_Application_Number(57);
}

// The check types that share a factor scheme of the bridge superposition types give the same
// factors for every code and bridge kind; types of different schemes (or prestress sets) differ
// for some code (343 shares the scheme of 63 but sets gamma of code 121 itself); a type without a
// scheme leaves every code at psi 1 / 1, gamma 1 / 0.
TEST_F(BeiwerteTest, CheckTypesOfOneSchemeGiveTheSameFactors) {
    // Each inner list holds the check types of one scheme, and its first entry speaks for the
    // scheme in the comparisons below.
    const std::vector<std::vector<int>> schemata = {
        {331, 336, 61}, {332, 337}, {333, 338}, {350, 351}, {62, 353, 372}, {380}, {352, 371}, {64, 341, 361, 363},
        {355, 373},     {362},      {364},      {360},      {342},          {63},  {343},      {301, 317},
        {1, 2, 3, 311}, {312},      {316},      {321},      {322},          {323}, {324},      {999},
    };
    // Factors of every code 100 to 128 for the three bridge kinds, one after the other.
    auto faktoren = [](int typ) {
        // Four factors per code, 29 codes per bridge kind and three kinds make 348 values. The
        // order is fixed, so two vectors are equal only if each factor agrees at the same code and
        // kind.
        std::vector<double> v;
        for (int art = 0; art < 3; ++art) {
            BRUECKENLAST_PARAMETER p = Standard_Brueckenlast_Parameter;
            p.Brueckenart = art;
            Set_Brueckenlast_Parameter(&p);
            // The range takes in one code on either side of 101 to 127, so the handling of codes
            // outside the bridge types is compared as well.
            for (int c = 100; c <= 128; ++c) {
                double f[4];
                Get_Brueckenlast_Beiwerte(typ, c, nullptr, &f[0], &f[1], &f[2], &f[3]);
                v.insert(v.end(), f, f + 4);
            }
        }
        return v;
    };
    // Grows in step with schemata, so index i names the same scheme in both when a failure is
    // reported.
    std::vector<std::vector<double>> vertreter;
    for (const std::vector<int>& s : schemata) {
        const std::vector<double> erster = faktoren(s[0]);
        for (int typ : s) EXPECT_EQ(faktoren(typ), erster) << typ << " takes the scheme of " << s[0];
        for (std::size_t i = 0; i < vertreter.size(); ++i)
            EXPECT_NE(vertreter[i], erster) << s[0] << " and " << schemata[i][0];
        // Added only after the comparison, since a scheme compared with itself would fail the
        // inequality.
        vertreter.push_back(erster);
    }
    std::vector<double> ohne;
    // 3 kinds times 29 codes gives 87 groups of four, the same length and order as the vectors
    // from faktoren.
    for (int i = 0; i < 3 * 29; ++i) ohne.insert(ohne.end(), {1.0, 1.0, 1.0, 0.0});
    for (int typ : {0, 4, 60, 65, 300, 330, 339, 365, 370, 374, 381, 998, 1000}) EXPECT_EQ(faktoren(typ), ohne) << typ;
}

// ---------------------------------------------------------------------------------------------
// Factor file

TEST_F(BeiwerteTest, FactorFileReplacesTablesAndReportsShortLines) {
    talp::test::TempDir dir;
    // The first keyword has too few values. The second begins with the name of another table,
    // DIN1045_psi_0, and must not be taken for it.
    ASSERT_TRUE(talp::test::writeFile(dir.file("nachweis.val"),
                                      "# Beiwerte\n"
                                      "DIN1045_psi_2: 0.1 0.2 0.3\n"
                                      "DIN1045_psi_0snow: 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9 0.9\n"
                                      "DIN1045_gamma_sup1_linear_norm: 1.4 1.6 1.35 1 1 0 7 7\n"));
    testing::internal::CaptureStdout();
    NW_LiesBeiwerteDatei(dir.file("nachweis.val"));
    std::string ausgabe = testing::internal::GetCapturedStdout();
    // Exactly one message is expected, so the other two keyword lines must be accepted silently.
    EXPECT_EQ(ausgabe, "Formatfehler in NACHWEIS.VAL bei Steuerwort DIN1045_psi_2:\n");
    const NW_Faktortabellen& t = NW_Beiwerte();
    // A short line leaves its table as it was: still 0.3, although the file offers 0.1.
    EXPECT_DOUBLE_EQ(t.DIN1045_psi_2[0], 0.3);
    EXPECT_DOUBLE_EQ(t.DIN1045_psi_0[6], 0.5);  // not overwritten through the snow keyword
    EXPECT_DOUBLE_EQ(t.DIN1045_psi_0snow[6], 0.9);
    EXPECT_DOUBLE_EQ(t.DIN1045_gamma_sup1_linear_norm[0], 1.4);
    // The permanent action of the normal set, which has gamma 1.35 in the table of cases; 1.4
    // shows that the lookup reads the replaced table.
    BEIWERT_ANFRAGE a = {0, 1, 1, 3, 1, 1, 0, -1, 0, nullptr};
    double gs = 0;
    Get_Einwirkung_Beiwerte(&a, nullptr, nullptr, &gs, nullptr);
    EXPECT_DOUBLE_EQ(gs, 1.4);
    NW_LiesBeiwerteDatei(dir.file("fehlt.val"));  // missing: nothing changes
    EXPECT_DOUBLE_EQ(NW_Beiwerte().DIN1045_gamma_sup1_linear_norm[0], 1.4);
    // Back to the built-in values first, so that the 1.4 checked at the end can only come from the
    // second reading, which finds the file through the private data path.
    NW_ResetBeiwerte();
    Set_CurOb_Privat_Datapath(dir.str().c_str());
    // The short line is reported again here; the capture only keeps that message out of the test
    // output.
    testing::internal::CaptureStdout();
    NW_LiesBeiwerte();
    testing::internal::GetCapturedStdout();
    Set_CurOb_Privat_Datapath(nullptr);
    EXPECT_DOUBLE_EQ(NW_Beiwerte().DIN1045_gamma_sup1_linear_norm[0], 1.4);
}

// The keyword has to stand at the very start of the line, so the leading blank makes the first
// call return 0. The prefilled 9 shows in the second call that the sixth and last value was really
// stored.
TEST_F(BeiwerteTest, LineWithoutKeywordIsNoMatch) {
    double t[6] = {9, 9, 9, 9, 9, 9};
    EXPECT_EQ(NW_LiesBeiwertZeile(" DIN1045_psi_2: 1", "DIN1045_psi_2:", t, 11), 0);
    EXPECT_EQ(NW_LiesBeiwertZeile("gamma_inf_gebrauch_allways: 1 2 3 4 5 6", "gamma_inf_gebrauch_allways:", t, 6), 1);
    EXPECT_DOUBLE_EQ(t[5], 6.0);
}

}  // namespace
