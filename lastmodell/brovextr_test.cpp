// Tests of the check-group visitor (order of the walk, early stop, filters), the check data record with
// its object search, the program's rows and pairs of a check and the built-in and file-read factors.
#include "lastmodell/brovextr.h"

#include <gtest/gtest.h>

#include <string>

#include "base/ibauteil.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/nwgncalc.h"
#include "tests/support/testsupport.h"

namespace {

// The record of one walk; an empty stopBei matches no entry, so that walk runs to its end.
struct Protokoll {
    std::string text;
    std::string stopBei;  // the entry whose callback answers 0
};

int Melde(void* b, const std::string& eintrag) {
    auto* p = static_cast<Protokoll*>(b);
    // Written before the comparison, so the entry that stops the walk is still the last one in the
    // text.
    p->text += eintrag + " ";
    return eintrag == p->stopBei ? 0 : 1;
}

std::string Nr(const LastName* k) { return std::to_string(k->Nummer); }

// Filled by position, so the order must be that of the members of NachweisBesucher; the first and
// last callbacks have the same signature, and swapping them would still compile. K marks a
// collective of the check itself, g one inside a group, and a slash the end of a check or group.
const NachweisBesucher kBesucher = {
    [](NachweisGruppe*, Nachweis* n, void* b) { return Melde(b, "N" + Nr(n)); },
    [](NachweisGruppe*, Nachweis*, Extremierung* r, void* b) { return Melde(b, "R" + Nr(r)); },
    [](NachweisGruppe*, Nachweis*, Lastkollektiv* k, void* b) { return Melde(b, "K" + Nr(k)); },
    [](NachweisGruppe*, Nachweis*, LastkollektivGruppe* g, void* b) { return Melde(b, "G" + Nr(g)); },
    [](NachweisGruppe*, Nachweis*, LastkollektivGruppe*, Lastkollektiv* k, void* b) { return Melde(b, "g" + Nr(k)); },
    [](NachweisGruppe*, Nachweis*, LastkollektivGruppe* g, void* b) { return Melde(b, "/G" + Nr(g)); },
    [](NachweisGruppe*, Nachweis* n, void* b) { return Melde(b, "/N" + Nr(n)); },
    nullptr,
};

class BesucherTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override {
        Reset_LoadNchw_Zustand();
        Reset_NwGnCalc_Zustand();
    }
    // Check 1 has extremum 1, collectives 1 and 2, group 3 with collective 31 and the empty group
    // 4; check 2 has nothing below it. The expected texts of the tests follow from this tree.
    void SetUp() override {
        FreshState::SetUp();
        NachweisOpsLookups l;
        l.LkGruppe = Get_LkGruppenOps;
        Set_Programm_NachweisOps(l);
        modell = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(modell, 0, 1, 1, 1, 1, "G", 0, nullptr);
        TeilEinwirkung* t = Create_Add_TeilEinwirkung(e, 0, 1, 1, "g", 0, nullptr, nullptr);
        ng = Create_NachweisGruppe();
        Nachweis* n1 = New_Nachweis(ng, 0, 1, 1, "eins", 0, nullptr);
        New_Extremierung(n1, 2, 1, 1, "r");
        New_Lastkollektiv(n1, 2, 1, 1, "k1");
        New_Lastkollektiv(n1, 2, 2, 2, "k2");
        LastkollektivGruppe* lg = New_LastkollektivGruppe(n1, 0, 3, 3, "lg", 0, nullptr);
        Lastkollektiv* gk = Create_Lastkollektiv(2, 31, 31, "gk");
        Create_LastkollektivElement(gk, 2, t, 1.35, 1.0);
        Add_GruppenLastkollektiv(lg, gk);
        New_LastkollektivGruppe(n1, 0, 4, 4, "leer", 0, nullptr);
        New_Nachweis(ng, 0, 2, 2, "zwei", 0, nullptr);
    }
    void TearDown() override {
        // The checks go before the model, since the element in collective 31 was made with a load
        // case of that model.
        Destroy_NachweisGruppe(ng);
        Destroy_EinwirkungsGruppe(modell);
        FreshState::TearDown();
    }
    // Walks the fixture's group with a protocol of its own, so calls within one test do not mix
    // their texts. The shared visitor is copied because Benutzer has to point to the local p.
    std::string Besuche(const std::string& stop, NachweisFilter filter = nullptr, int* ergebnis = nullptr) {
        Protokoll p{"", stop};
        NachweisBesucher b = kBesucher;
        b.Benutzer = &p;
        int r = Visit_NachweisGruppe(ng, &b, filter, nullptr);
        if (ergebnis) *ergebnis = r;
        return p.text;
    }
    EinwirkungsGruppe* modell = nullptr;
    NachweisGruppe* ng = nullptr;
};

TEST_F(BesucherTest, OrderOfTheWalk) {
    int r = 0;
    // The empty group 4 and the bare check 2 still report their begin and end.
    EXPECT_EQ(Besuche("", nullptr, &r), "N1 R1 K1 K2 G3 g31 /G3 G4 /G4 /N1 N2 /N2 ");
    EXPECT_EQ(r, 1);
}

TEST_F(BesucherTest, EarlyStop) {
    // Starts at 1 so that the 0 expected below must come from the walk.
    int r = 1;
    EXPECT_EQ(Besuche("K2", nullptr, &r), "N1 R1 K1 K2 ");
    EXPECT_EQ(r, 0);
    EXPECT_EQ(Besuche("g31"), "N1 R1 K1 K2 G3 g31 ");
    // Stopping at the end of check 1 leaves its own entries complete, but check 2 is not reached.
    EXPECT_EQ(Besuche("/N1"), "N1 R1 K1 K2 G3 g31 /G3 G4 /G4 /N1 ");
}

TEST_F(BesucherTest, FilterAndEmptyGroups) {
    auto nurZwei = [](Nachweis* n, void*) { return n->Nummer == 2 ? 1 : 0; };
    EXPECT_EQ(Besuche("", nurZwei), "N2 /N2 ");
    NachweisGruppe* leer = Create_NachweisGruppe();
    Protokoll p;
    NachweisBesucher b = kBesucher;
    b.Benutzer = &p;
    // An empty group counts as a completed walk, unlike the null group below, which gives 0.
    EXPECT_EQ(Visit_NachweisGruppe(leer, &b, nullptr, nullptr), 1);
    EXPECT_EQ(p.text, "");
    EXPECT_EQ(Visit_NachweisGruppe(nullptr, &b, nullptr, nullptr), 0);
    Destroy_NachweisGruppe(leer);
}

// ---------------------------------------------------------------------------------------------

TEST(NachweisDatenTest, RecordAndObjectSearch) {
    static const int nummern[] = {2, 5, 9};
    // Static, because the lookup is a plain function pointer and its lambda can capture nothing.
    static Nachweis_Beschreibung beschreibung;
    beschreibung.AnzahlObjekte = 3;
    beschreibung.ObjektNummern = nummern;
    // The count of -2 reals must come out as 0, and the three objects of the description must give
    // three marks.
    Nachweis_Data* d =
        Create_Nachweis_Data(31, -2, 10, [](int) -> const Nachweis_Beschreibung* { return &beschreibung; });
    ASSERT_TRUE(d);
    EXPECT_EQ(d->AnzahlReals, 0);
    EXPECT_EQ(d->Marken.size(), 3u);
    EXPECT_EQ(Markiere_Nachweisobjekte_Alle(d), 1);
    EXPECT_EQ(d->Marken[2], 1);
    EXPECT_EQ(Find_Nachweisobjekt(9, nummern, 3), 2);
    // 4 lies between two numbers of the list, so the search has to narrow down to nothing rather
    // than run off an end.
    EXPECT_EQ(Find_Nachweisobjekt(4, nummern, 3), -1);
    Destroy_Nachweis_Data(d);
    EXPECT_EQ(Markiere_Nachweisobjekte_Alle(nullptr), 0);
}

TEST(BrovNachweisDataTest, RowsAndPairs) {
    Brov_Nachweis_Data* b = Create_Brov_Nachweis_Data();
    for (int i = 0; i < 5; ++i) Use_Brov_Nachweis_Zeile(b, i);
    // Going back to row 0 after row 4 brings the count down to 1: it follows the row used last,
    // not the highest one so far.
    Use_Brov_Nachweis_Zeile(b, 0);
    EXPECT_EQ(b->AnzahlZeilen, 1);
    Destroy_Brov_Nachweis_Data(b);
    b = Create_Brov_Nachweis_Data();
    int* paare = Use_Brov_Nachweis_LkSup(b, 2, 3);
    ASSERT_TRUE(paare);
    EXPECT_EQ(b->AnzahlZeilen, 3);
    EXPECT_EQ(Get_Brov_Nachweis_Zeile(b, 2)[1], 0);
    EXPECT_EQ(b->AnzahlLkSup, 3);
    // Asking again for the same row and size gives the same block and adds no pairs, so the count
    // stays at 3.
    EXPECT_EQ(Use_Brov_Nachweis_LkSup(b, 2, 3), paare);
    EXPECT_EQ(b->AnzahlLkSup, 3);
    EXPECT_EQ(Get_Brov_Nachweis_LkSup(b, 2), paare);
    EXPECT_EQ(Get_Brov_Nachweis_LkSup(b, 0), nullptr);
    // Reading past the rows gives a row that starts with -1, not null, whereas using a negative
    // row gives null.
    EXPECT_EQ(Get_Brov_Nachweis_Zeile(b, 7)[0], -1);
    EXPECT_EQ(Use_Brov_Nachweis_Zeile(b, -1), nullptr);
    Destroy_Brov_Nachweis_Data(b);
}

// Factors read from a component file stay in the module's state, so it is reset before and after
// each test; otherwise one test's file could show in the next.
class BopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Reset_BrovNwfc_Zustand();
        SetComponentPath(dir.file("POS1").c_str());
    }
    void TearDown() override {
        Reset_BrovNwfc_Zustand();
        SetComponentPath(nullptr);
    }
    std::vector<double> Tabelle(int typ) {
        // Prefilled with -1, which no expected table contains, so an entry left unwritten would
        // show.
        std::vector<double> t(10, -1.0);
        Get_BOP_Faktoren(typ, t.data());
        return t;
    }
    talp::test::TempDir dir;
};

TEST_F(BopTest, BuiltInFactors) {
    EXPECT_EQ(Tabelle(31), (std::vector<double>{1.0, 1.0, 1.5, 1.15, 1.3, 1.0, 1.5, 1.15, 1.5, 1.15}));
    EXPECT_EQ(Tabelle(9), (std::vector<double>{0.0, 1.75, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Tabelle(5), std::vector<double>(10, 1.0));
}

TEST_F(BopTest, ComponentFileIsReadOnce) {
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS1_BOP.EIN"), "V1\n1.35 1.15 1.2 1.0 1.5 1.15\n"));
    // The six values of the V1 line appear at index 2 to 7; index 8 and 9 show the same 1.5 and
    // 1.15 as the built-in table.
    EXPECT_EQ(Tabelle(31), (std::vector<double>{1.0, 1.0, 1.35, 1.15, 1.2, 1.0, 1.5, 1.15, 1.5, 1.15}));
    ASSERT_TRUE(
        talp::test::writeFile(dir.file("POS1_BOP.EIN"), "V2\n 2.00  2.00  2.00  2.00  2.00  2.00  2.00  2.00 \n"));
    // The file now holds 2.00 throughout, but the factors already read still answer until the
    // state is reset.
    EXPECT_DOUBLE_EQ(Tabelle(31)[2], 1.35);
    Reset_BrovNwfc_Zustand();
    // After the reset the V2 file is read, and its eight values reach up to index 9.
    EXPECT_DOUBLE_EQ(Tabelle(31)[9], 2.0);
    Reset_BrovNwfc_Zustand();
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS1_BOP.EIN"), "\nV1 1.35 1.15\n"));
    // With an empty first line and the values behind V1 on the second, the built-in 1.5 is
    // expected, not the file's 1.35.
    EXPECT_DOUBLE_EQ(Tabelle(31)[2], 1.5);
}

}  // namespace
