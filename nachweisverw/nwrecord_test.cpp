// Tests of the editor's records: listing, indexing and sorting checks, defaults of new children, unlinking
// on release from any place, the current nodes, the largest kmod and padded names.
#include "nachweisverw/nwrecord.h"

#include <gtest/gtest.h>

#include "nachweisverw/nwlisten.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

// The tests build records through the editor's own creation functions and then look straight at
// the links, counts and current nodes those functions leave behind. The records hang in chains
// under the one shared editor state, so a test reads the effect of a sort or a release from
// `next`, `prev` and the first and last pointers. Numbers and counts are set by hand where a test
// needs known values, and the release functions are then expected to keep them right.
class RecordTest : public talp::test::FreshState {
protected:
    // Makes a check through the editor, so it stands in the editor's chain, and gives it its
    // number. The call order is therefore the chain order until something sorts it.
    static NW_NACHWEIS* Nachweis(int nummer) {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = nummer;
        return n;
    }
};

TEST_F(RecordTest, ChecksAreListedIndexedAndSorted) {
    NW_NACHWEIS* a = Nachweis(3);
    NW_NACHWEIS* b = Nachweis(1);
    NW_NACHWEIS* c = Nachweis(2);
    // Bit 0 of the flags marks a check as active; the other two checks are left as created and are
    // expected not to count.
    b->Flags = 1;
    EXPECT_EQ(NW_AnzahlNachweise(), 3);
    EXPECT_EQ(NW_AnzahlAktiveNachweise(), 1);
    EXPECT_EQ(NW_NachweisIndex(c), 2);
    // This check was never put into the chain. It yields index 0, the same as the first check, so
    // 0 alone does not prove that a check is listed.
    NW_NACHWEIS fremd;
    EXPECT_EQ(NW_NachweisIndex(&fremd), 0);
    EXPECT_EQ(NW_NachweisIndex(a), 0);
    // Sorting goes by number: the chain 3, 1, 2 becomes b, c, a, and both directions of the links
    // must follow.
    NW_SortiereNachweise();
    EXPECT_EQ(NW_Editor().ErsterNachweis, b);
    EXPECT_EQ(NW_Editor().LetzterNachweis, a);
    EXPECT_EQ(b->next, c);
    EXPECT_EQ(c->prev, b);
    EXPECT_EQ(a->next, nullptr);
}

TEST_F(RecordTest, SortingEmptyOrSingleListsChangesNothing) {
    NW_LASTKOLLEKTIV* kopf = nullptr;
    NW_LASTKOLLEKTIV* ende = nullptr;
    NW_SortiereLastkollektive(&kopf, &ende);
    EXPECT_EQ(kopf, nullptr);
    NW_NACHWEIS* n = Nachweis(1);
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    NW_SortiereLastkollektive(&n->ErstesLastkollektiv, &n->LetztesLastkollektiv);
    EXPECT_EQ(n->ErstesLastkollektiv, k);
    EXPECT_EQ(n->LetztesLastkollektiv, k);
}

TEST_F(RecordTest, ChildrenStartWithTheirDefaultsAndFreeingUnlinksAndCounts) {
    NW_NACHWEIS* n = Nachweis(1);
    NW_LKGENERIERUNG* g1 = NW_NeueLkGenerierungsvorschrift(n);
    NW_LKGENERIERUNG* g2 = NW_NeueLkGenerierungsvorschrift(n);
    g1->Nummer = 1;
    g2->Nummer = 4;
    // The count is set to 2 by hand, so releasing g2 has to bring it to 1.
    n->AnzahlLkGenerierungen = 2;
    EXPECT_EQ(g1->Definition, 1);
    EXPECT_EQ(g1->Situation, 1);
    EXPECT_TRUE(g1->Zeilen.empty());
    EXPECT_EQ(g1->Nachweis, n);
    EXPECT_EQ(NW_MaxLkGenNummer(n), 4);
    EXPECT_EQ(NW_MaxLkGenNummer(nullptr), 0);
    NW_FreeLkGenerierungsvorschrift(g2);
    EXPECT_EQ(n->AnzahlLkGenerierungen, 1);
    EXPECT_EQ(n->LetzteLkGenerierung, g1);
    EXPECT_EQ(g1->next, nullptr);

    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    n->AnzahlLastkollektive = 1;
    EXPECT_EQ(k->Nummer, 0);
    // The collective is made current first, because its release must not leave the editor pointing
    // at freed memory.
    NW_Editor().Lastkollektiv = k;
    NW_FreeLastkollektiv(k);
    EXPECT_EQ(n->AnzahlLastkollektive, 0);
    EXPECT_EQ(n->ErstesLastkollektiv, nullptr);
    EXPECT_EQ(NW_Editor().Lastkollektiv, nullptr);

    // A collective without owner is only freed.
    NW_LASTKOLLEKTIV* lose = new NW_LASTKOLLEKTIV;
    NW_FreeLastkollektiv(lose);
}

// Freeing a collective from the middle, the head and the end keeps the chain and the count; one
// that names the check as its owner without standing in its chain leaves the chain alone.
TEST_F(RecordTest, FreeingUnlinksFromAnyPlaceOfTheOwnersChain) {
    NW_NACHWEIS* n = Nachweis(1);
    NW_LASTKOLLEKTIV* k[4];
    for (NW_LASTKOLLEKTIV*& x : k) x = NW_NeuesLastkollektiv(n);
    n->AnzahlLastkollektive = 4;
    NW_LASTKOLLEKTIV* fremd = new NW_LASTKOLLEKTIV;
    fremd->Nachweis = n;
    NW_FreeLastkollektiv(fremd);
    EXPECT_EQ(n->AnzahlLastkollektive, 4);
    // The releases go middle, head, end. The count falls from 4 to 1 and k[2] remains as both
    // first and last node.
    NW_FreeLastkollektiv(k[1]);
    EXPECT_EQ(k[0]->next, k[2]);
    EXPECT_EQ(k[2]->prev, k[0]);
    NW_FreeLastkollektiv(k[0]);
    EXPECT_EQ(n->ErstesLastkollektiv, k[2]);
    EXPECT_EQ(k[2]->prev, nullptr);
    NW_FreeLastkollektiv(k[3]);
    EXPECT_EQ(n->LetztesLastkollektiv, k[2]);
    EXPECT_EQ(k[2]->next, nullptr);
    EXPECT_EQ(n->AnzahlLastkollektive, 1);
}

TEST_F(RecordTest, FreeingAllChecksClearsTheCurrentNodes) {
    NW_NACHWEIS* n = Nachweis(1);
    NW_NeueExtremierung(n);
    NW_Editor().Nachweis = n;
    NW_FreeNachweise();
    EXPECT_EQ(NW_AnzahlNachweise(), 0);
    EXPECT_EQ(NW_Editor().Nachweis, nullptr);
    EXPECT_EQ(NW_Editor().ErsterNachweis, nullptr);
}

TEST_F(RecordTest, LargestKmodOfTheRowsLoadCases) {
    NW_InitEinwirkungsListe(3);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    NW_AddEinwirkung(2, "Q", 2, 0, 0, 3);
    NW_AddEinwirkung(3, "X", 2, 0, 0, 7);
    NW_InitLastfallListe(3);
    NW_AddLastfall(1, "g", 0, 0);
    NW_AddLastfall(2, "q", 1, 0);
    NW_AddLastfall(3, "x", 2, 0);
    NW_LkZeile z[3];
    z[0].Lastfall = 1;
    // No load case 99 exists, so this row adds nothing and the maximum comes from cases 1 and 3.
    // Naming case 2 there raises it from 0.6 to 0.9.
    z[1].Lastfall = 99;
    z[2].Lastfall = 3;
    EXPECT_DOUBLE_EQ(NW_MaxLastfallBeiwert(3, z), 0.6);
    z[1].Lastfall = 2;
    EXPECT_DOUBLE_EQ(NW_MaxLastfallBeiwert(3, z), 0.9);
    EXPECT_DOUBLE_EQ(NW_MaxLastfallBeiwert(0, z), 0.0);
    EXPECT_DOUBLE_EQ(NW_MaxLastfallBeiwert(3, nullptr), 0.0);
}

TEST(RecordName, PaddedAndCut) {
    EXPECT_EQ(NW_Aufgefuellt("abc", 5), "abc  ");
    EXPECT_EQ(NW_Aufgefuellt("abcdefg", 5), "abcde");
}

}  // namespace
