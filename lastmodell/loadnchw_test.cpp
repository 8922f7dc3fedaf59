// Tests of the check model's native text (round trips, old forms, broken texts without a half model),
// the check data text, counts, paths and flags, walks, and reference and element removal.
#include "lastmodell/loadnchw.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "lastmodell/brovgpfc.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/nwgncalc.h"
#include "tests/support/testsupport.h"

namespace {

using Stream = talp::test::MemoryFile;

const NachweisOps* KeineGruppenOps(int) { return nullptr; }
const NachweisOps* GruppenParameterOps(int typ) { return typ == 100 ? Get_BROV_NACHWEIS_GRUPPE_Ops() : nullptr; }
const NachweisOps* NachweisDaten(int) { return Get_Brov_NachweisOps(); }

struct GruppeWeg {
    void operator()(NachweisGruppe* g) const { Destroy_NachweisGruppe(g); }
};
using NgPtr = std::unique_ptr<NachweisGruppe, GruppeWeg>;
struct ModellWeg {
    void operator()(EinwirkungsGruppe* g) const { Destroy_EinwirkungsGruppe(g); }
};
using ModellPtr = std::unique_ptr<EinwirkungsGruppe, ModellWeg>;

class NachweisTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override {
        Reset_LoadCase_Zustand();
        Reset_LoadNchw_Zustand();
        Reset_NwGnCalc_Zustand();
    }
    void SetUp() override {
        FreshState::SetUp();
        NachweisOpsLookups l;
        l.Gruppe = KeineGruppenOps;
        l.Nachweis = NachweisDaten;
        l.LkGruppe = Get_LkGruppenOps;
        Set_Programm_NachweisOps(l);
        modell.reset(Create_EinwirkungsGruppe());
        g = Create_Add_Einwirkung(modell.get(), 0, 1, 1, 1, 1, "G", 0, nullptr);
        q = Create_Add_Einwirkung(modell.get(), 1, 2, 7, 3, 3, "Schnee", 0, nullptr);
        g1 = Create_Add_TeilEinwirkung(g, 0, 1, 1, "g1", 0, nullptr, nullptr);
        q1 = Create_Add_TeilEinwirkung(q, 1, 2, 2, "s1", 0, nullptr, nullptr);
    }
    void TearDown() override {
        modell.reset();
        FreshState::TearDown();
    }
    std::string Schreib(const NachweisGruppe* ng) {
        Stream s;
        EXPECT_EQ(Schreib_NachweisGruppe(s.f(), ng), 1);
        return s.text();
    }
    NgPtr Lies(const std::string& text) {
        Stream s(text);
        return NgPtr(Lies_NachweisGruppe(s.f(), modell.get()));
    }

public:
    ModellPtr modell;
    Einwirkung* g = nullptr;
    Einwirkung* q = nullptr;
    TeilEinwirkung* g1 = nullptr;
    TeilEinwirkung* q1 = nullptr;
};

// A check set with a rule holding a block and two sub-rules, a collective with and one without a
// block, a generation-rule group and a plain group.
NgPtr Beispiel(NachweisTest& t) {
    NgPtr ng(Create_NachweisGruppe_Ex(0, 1, 1, "Nachweise", 0, nullptr));
    Nachweis* n = New_Nachweis(ng.get(), 0, 7, 7, "Grundbruch", 11, nullptr);
    Extremierung* r = New_Extremierung(n, 1, 1, 1, "Regel");
    r->Parameter.Doubles[2] = 0.35;
    Create_ExtremierungsElement(r, 1, t.g, 1.0, 1.35, 1.0, 1.0);
    Create_ExtremierungsElement(r, 2, t.q1, 0.0, 1.5, 0.5, 1.0);
    Extremierung* u1 = Create_Extremierung(2, 1, 11, "U1");
    Extremierung* u2 = Create_Extremierung(2, 2, 12, "U2");
    Create_ExtremierungsElement(u2, 2, t.g1, 1.0, 1.35, 1.0, 1.0);
    Add_Unterextremierung(r, u1);
    Add_Unterextremierung(r, u2);
    Lastkollektiv* k = New_Lastkollektiv(n, 2, 1, 1, "LK 1");
    Create_LastkollektivElement(k, 2, t.g1, 1.35, 1.0);
    Create_LastkollektivElement(k, 2, t.q1, 1.5, 0.7);
    Lastkollektiv* k2 = New_Lastkollektiv(n, 2, 2, 2, "LK 2");
    k2->Parameter.Ints[0] = 4;
    Create_LastkollektivElement(k2, 1, t.q, 1.5, 1.0);
    LkGenerierung_Einstellungen e;
    e.MaskeA = 4;
    New_LastkollektivGruppe_Generierung(n, 0, 1, 100, "standard", 0, &e);
    LastkollektivGruppe* plain = New_LastkollektivGruppe(n, 0, 2, 200, "Liste", 0, nullptr);
    Lastkollektiv* pk = Create_Lastkollektiv(2, 9, 200, "it's");
    Create_LastkollektivElement(pk, 2, t.q1, 1.5, 0.7);
    EXPECT_EQ(Add_GruppenLastkollektiv(plain, pk), 1);
    Brov_Nachweis_Data* b = static_cast<Brov_Nachweis_Data*>(Get_Nachweis_Daten(n)->Extra);
    Use_Brov_Nachweis_Zeile(b, 0)[0] = 1;
    Use_Brov_Nachweis_LkSup(b, 2, 2)[0] = 2;
    New_Nachweis(ng.get(), 0x1000, 8, 8, "Gleiten", 12, nullptr);
    return ng;
}

TEST_F(NachweisTest, NativeTextRoundTrips) {
    NgPtr ng = Beispiel(*this);
    std::string text = Schreib(ng.get());
    NgPtr zurueck = Lies(text);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(Schreib(zurueck.get()), text);
    EXPECT_EQ(Get_Verworfene_Elemente(), 0);

    Nachweis* n = Get_Nachweis(zurueck.get(), 0);
    Extremierung* r = Get_Extremierung(n, 0);
    EXPECT_EQ(r->BesitzerNachweis, n);
    EXPECT_EQ(r->Flagwort, 1);  // the mask mark lives in the text only
    EXPECT_DOUBLE_EQ(r->Parameter.Doubles[2], 0.35);
    ASSERT_EQ(Count_Unterextremierungen(r), 2);
    EXPECT_EQ(Get_Unterextremierung(r, 1)->Eltern, r);
    EXPECT_EQ(Get_Unterextremierung(r, 1)->BesitzerNachweis, nullptr);
    EXPECT_EQ(Get_ExtremierungsElement(Get_Unterextremierung(r, 1), 0)->Objekt, g1);
    EXPECT_DOUBLE_EQ(Get_ExtremierungsElement(r, 0)->GammaSup, 1.35);  // read as double
    EXPECT_EQ(Get_Lastkollektiv(n, 1)->Parameter.Ints[0], 4);
    LastkollektivGruppe* plain = Get_LastkollektivGruppe(n, 1);
    ASSERT_EQ(Count_GruppenLastkollektive(plain), 1);
    EXPECT_EQ(*Get_GruppenLastkollektiv(plain, 0)->Name, "it`s");
    EXPECT_EQ(Get_GruppenLastkollektiv(plain, 0)->BesitzerGruppe, plain);
    EXPECT_EQ(Is_Aktiv(Get_Nachweis(zurueck.get(), 1)), 0);
}

TEST_F(NachweisTest, RuleAndCollectiveLinesShowTheMaskOnlyWhenSomethingFollows) {
    Extremierung* r = Create_Extremierung(0x2, 3, 4, "R");
    Create_ExtremierungsElement(r, 1, g, 1.0, 1.35, 1.0, 1.0);
    Stream s;
    ASSERT_EQ(Schreib_Extremierung(s.f(), r), 1);
    EXPECT_EQ(s.text(), "0x2 3 \xAER\xAF 4\n1\n1 1\n1.000000 1.350000 1.000000 1.000000\n");
    Destroy_Extremierung(r);
    Lastkollektiv* k = Create_Lastkollektiv(0x2, 1, 1, "K");
    k->Parameter.Doubles[0] = 0.7;
    Stream t;
    ASSERT_EQ(Schreib_Lastkollektiv(t.f(), k), 1);
    EXPECT_EQ(t.text().rfind("0x80002 1 \xAEK\xAF 1\n1\n10 10 0\n", 0), 0u);
    Destroy_Lastkollektiv(k);
}

TEST_F(NachweisTest, OldFormsAndMissingObjects) {
    // group line without type: no header; check without the group-list bit: no group count;
    // an element of action 5 that the model lacks is dropped
    const std::string alt =
        "1\n"
        "0x0 7 \xAEN\xAF 7\n11\n0\n0\n0 0\n0 0\n"
        "1\n0x0 1 \xAER\xAF 1\n2\n1 5\n1.0 1.35 1.0 1.0\n1 1\n1.0 1.35 1.0 1.0\n"
        "0\n";
    NgPtr ng = Lies(alt);
    ASSERT_TRUE(ng);
    EXPECT_EQ(Get_Verworfene_Elemente(), 1);
    Nachweis* n = Get_Nachweis(ng.get(), 0);
    EXPECT_NE(n->Flagwort & kNachweisMitGruppen, 0);
    EXPECT_EQ(Count_ExtremierungsElemente(Get_Extremierung(n, 0)), 1);
    std::string text = Schreib(ng.get());
    EXPECT_NE(text.find("1.000000 1.350000 1.000000 1.000000\n0\n0\n"), std::string::npos);  // group count 0
}

TEST_F(NachweisTest, BrokenTextsGiveNullWithoutAHalfModel) {
    NgPtr ng = Beispiel(*this);
    std::string text = Schreib(ng.get());
    // an element of kind 3
    std::string kind3 = text;
    std::size_t p = kind3.find("\n1 1\n1.000000 1.350000");
    ASSERT_NE(p, std::string::npos);
    kind3[p + 1] = '3';
    EXPECT_FALSE(Lies(kind3));
    // every cut of the text fails cleanly
    for (std::size_t n = 0; n + 1 < text.size(); n += 3) EXPECT_FALSE(Lies(text.substr(0, n))) << n;
    // a short check-data text no longer shifts the rest: the read fails
    EXPECT_FALSE(Lies("1 0\n0x0 0 \xAE\xAF 0\n0x10000000 7 \xAEN\xAF 7\n11\n2 5\n"));
}

TEST_F(NachweisTest, CheckDataText) {
    NgPtr ng(Create_NachweisGruppe());
    Nachweis* n = New_Nachweis(ng.get(), 0, 1, 1, "N", 31, nullptr);
    auto* b = static_cast<Brov_Nachweis_Data*>(Get_Nachweis_Daten(n)->Extra);
    for (int i = 0; i < 3; ++i) Use_Brov_Nachweis_Zeile(b, i)[0] = i + 1;
    Use_Brov_Nachweis_LkSup(b, 2, 2);
    Stream s;
    ASSERT_EQ(Brov_Nachweis_schreib(s.f(), n->Daten, nullptr), 1);
    std::string text = s.text();
    const std::string zeile = "-1 -1 -1 -1 -1 -1 -1 -1 -1 0 0";
    EXPECT_EQ(text,
              "10 0 0 0 0 0 0 0 0 0 0\n10 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 0.000000 "
              "0.000000 0.000000 0.000000\n3 12\n1 " +
                  zeile + "\n2 " + zeile +
                  "\n3 0 -1 -1 -1 -1 -1 -1 -1 -1 0 "
                  "0\n2 2\n-1 1\n-1 1\n");
    // row 2 got the pairs 0 and 1
    EXPECT_EQ(Get_Brov_Nachweis_Zeile(b, 2)[1], 0);
    Stream leer;
    Brov_Nachweis_schreib(leer.f(), nullptr, nullptr);
    EXPECT_EQ(leer.text(), "0\n0\n0 0\n0 0\n");
}

TEST_F(NachweisTest, CountsPathAndFlags) {
    NgPtr ng(Create_NachweisGruppe());
    Nachweis* n = New_Nachweis(ng.get(), 0, 1, 1, "N", 0, nullptr);
    Extremierung* r7 = New_Extremierung(n, 0, 7, 7, "7");
    New_Extremierung(n, 0, 8, 8, "8");
    New_Extremierung(n, 0, 9, 9, "9");
    New_Lastkollektiv(n, 2, 1, 1, "a");
    New_Lastkollektiv(n, 2, 2, 2, "b");
    New_LastkollektivGruppe(n, 0, 1, 1, "g", 0, nullptr);
    EXPECT_EQ(Count_Nachweis_Teile(n, 7), 6);
    Extremierung* s1 = Create_Extremierung(0, 1, 1, "1");
    Add_Unterextremierung(r7, s1);
    Add_Unterextremierung(r7, Create_Extremierung(0, 3, 3, "3"));
    Add_Unterextremierung(r7, Create_Extremierung(0, 4, 4, "4"));
    EXPECT_EQ(Count_Nachweis_Teile(n, 7 | 0x1000), 8);
    Extremierung* s2 = Create_Extremierung(0, 2, 2, "2");
    Extremierung* s5 = Create_Extremierung(0, 5, 5, "5");
    Add_Unterextremierung(s1, s2);
    Add_Unterextremierung(s1, s5);
    EXPECT_EQ(Get_Extremierung_Pfad(s5), "7/1/5");
    char kurz[4];
    EXPECT_EQ(Get_Extremierung_Pfad(kurz, sizeof kurz, s5), 0);
    EXPECT_STREQ(kurz, "7/1");
    char lang[16];
    EXPECT_EQ(Get_Extremierung_Pfad(lang, sizeof lang, s5), 1);
    EXPECT_STREQ(lang, "7/1/5");
    EXPECT_EQ(Get_Extremierung_Pfad(nullptr), "");
    EXPECT_EQ(Insert_Extremierung(n, 3, Create_Extremierung(0, 10, 10, "x")), 1);
    Extremierung* y = Create_Extremierung(0, 11, 11, "y");
    EXPECT_EQ(Insert_Extremierung(n, 5, y), 0);
    Destroy_Extremierung(y);
    EXPECT_EQ(Set_Aktiv(n, 0), 1);
    EXPECT_NE(n->Flagwort & 0x1000, 0);
    EXPECT_EQ(Set_Aktiv(n, 0), 0);
}

int AllesWeg(Nachweis*, int*, void* z) {
    ++*static_cast<int*>(z);
    return -1;
}

TEST_F(NachweisTest, ForEachWithMinusOneEmptiesTheGroup) {
    NgPtr ng(Create_NachweisGruppe());
    for (int i = 0; i < 4; ++i) New_Nachweis(ng.get(), 0, i, i, "N", 0, nullptr);
    int z = 0;
    EXPECT_EQ(ForEach_Nachweis(ng.get(), AllesWeg, &z), -1);
    EXPECT_EQ(z, 4);
    EXPECT_EQ(Count_Nachweise(ng.get()), 0);
    EXPECT_EQ(ForEach_Nachweis(ng.get(), AllesWeg, &z), 0);
}

TEST_F(NachweisTest, ReferenceRemovalAndElementDeletion) {
    NgPtr ng = Beispiel(*this);
    Nachweis* n = Get_Nachweis(ng.get(), 0);
    Delete_NachweisGruppe_Referenzen(ng.get(), q);
    EXPECT_EQ(Count_LastkollektivElemente(Get_Lastkollektiv(n, 1)), 0);
    EXPECT_EQ(Count_ExtremierungsElemente(Get_Extremierung(n, 0)), 2);  // load case of q stays
    Delete_NachweisGruppe_Referenzen(ng.get(), g1);
    EXPECT_EQ(Count_ExtremierungsElemente(Get_Unterextremierung(Get_Extremierung(n, 0), 1)), 0);
    Lastkollektiv* k = Get_Lastkollektiv(n, 0);
    ASSERT_EQ(Count_LastkollektivElemente(k), 1);
    Lastkollektiv* kopie = Copy_Lastkollektiv(k);
    ASSERT_TRUE(kopie);
    Delete_LastkollektivElement(k, Get_LastkollektivElement(kopie, 0));  // not in k
    EXPECT_EQ(Count_LastkollektivElemente(k), 1);
    Delete_LastkollektivElement(kopie, Get_LastkollektivElement(kopie, 0));
    EXPECT_EQ(Count_LastkollektivElemente(kopie), 0);
    EXPECT_EQ(kopie->BesitzerNachweis, n);
    Destroy_Lastkollektiv(kopie);
}

TEST_F(NachweisTest, GroupParameterRecordRoundTrips) {
    NachweisOpsLookups l;
    l.Gruppe = GruppenParameterOps;
    l.Nachweis = NachweisDaten;
    l.LkGruppe = Get_LkGruppenOps;
    Set_Programm_NachweisOps(l);
    NgPtr ng(Create_NachweisGruppe_Ex(0, 1, 1, "G", 100, nullptr));
    ASSERT_TRUE(Get_BROV_NACHWEIS_GRUPPE(ng.get()));
    auto* p = static_cast<BROV_NACHWEIS_GRUPPE*>(ng->Daten);
    p->GammaC_Aussergewoehnlich = 1.2;
    std::string text = Schreib(ng.get());
    EXPECT_NE(text.find(" 2\n 0\n 4 1 1.500 1.150 1.200 1.000 1.500 1.150 1.500 1.15\n"), std::string::npos);
    NgPtr zurueck = Lies(text);
    ASSERT_TRUE(zurueck);
    EXPECT_EQ(Schreib(zurueck.get()), text);
    double t[10];
    Get_NachweisGruppe_Faktoren(zurueck.get(), 31, t);
    EXPECT_DOUBLE_EQ(t[4], 1.2);
    // version 1: timber and deflection values stay at their defaults
    Stream v1(" 1\n 1\n 1 2 1.4 1.1 1.3 1.0 1.5 1.15 1.5 1.15\n");
    auto* q1p = static_cast<BROV_NACHWEIS_GRUPPE*>(BROV_NACHWEIS_GRUPPE_lies(v1.f(), nullptr));
    ASSERT_TRUE(q1p);
    EXPECT_EQ(q1p->Schnee, 1);
    EXPECT_DOUBLE_EQ(q1p->Kdef, 0.6);
    EXPECT_DOUBLE_EQ(q1p->Durchbiegung[0], 300);
    BROV_NACHWEIS_GRUPPE_destroy(q1p, nullptr);
    Stream v3(" 3\n");
    EXPECT_EQ(BROV_NACHWEIS_GRUPPE_lies(v3.f(), nullptr), nullptr);
}

}  // namespace
