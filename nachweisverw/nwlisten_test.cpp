// Tests of the editor's flat lists: capacities, labels and counts, load cases in folders, imperfections
// and their labels, and empty lists.
#include "nachweisverw/nwlisten.h"

#include <gtest/gtest.h>

#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

// Fills the flat lists through their adders and checks what the finders, the counts and the stored
// entries report. Each test that adds entries first gives the list its capacity with an NW_Init
// call. Actions are added before groups and load cases, because these name their action by its
// index in the action list.
class ListenTest : public talp::test::FreshState {};

TEST_F(ListenTest, AddersKeepCapacityLabelsAndCounts) {
    NW_InitEinwirkungsListe(2);
    NW_AddEinwirkung(1, "  Eigengewicht  ", 1, 0, 0, 0);
    NW_AddEinwirkung(7, "Schnee mit einem sehr langen Namen der abgeschnitten wird", 2, 6, 0, 3);
    // The capacity of 2 is used up, so this action is dropped: the count stays 2 and the search
    // for 8 gives null.
    NW_AddEinwirkung(8, "zu viel", 2, 0, 0, 0);
    ASSERT_EQ(NW_AnzahlEinwirkungen(), 2);
    EXPECT_EQ(NW_Listen().Einwirkungen[0].Bezeichnung, "1: Eigengewicht");
    // The cut at 30 characters includes the prefix "7: ", which leaves 27 for the name.
    EXPECT_EQ(NW_Listen().Einwirkungen[1].Bezeichnung.size(), 30u);
    EXPECT_EQ(NW_Listen().Einwirkungen[1].Position, 1);
    EXPECT_EQ(NW_Listen().AnzahlVariabel, 1);
    EXPECT_GT(NW_Listen().EinwirkungenBreite, 0);
    EXPECT_EQ(NW_FindEinwirkung(8), nullptr);
    EXPECT_EQ(NW_FindEinwirkung(7)->Lastdauerklasse, 3);
}

TEST_F(ListenTest, LoadCaseWithNegativeGroupLiesInFolder) {
    NW_InitEinwirkungsListe(1);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    NW_InitLastfallGruppenListe(2);
    NW_AddLastfallGruppe("Ordner A", 0, -1, 1, 0);
    NW_AddLastfallGruppe("ungueltig", 5, -1, 0, 1);  // action index outside the list
    NW_InitLastfallListe(3);
    NW_AddLastfall(11, "g1", 0, -1);
    // The positive group 4 stays a plain number without a folder, whereas the -1 above leads to
    // the first folder.
    NW_AddLastfall(12, "g2", 0, 4);
    NW_AddLastfall(13, "g3", 3, 0);  // no such action
    ASSERT_EQ(NW_AnzahlLastfallGruppen(), 1);
    ASSERT_EQ(NW_AnzahlLastfaelle(), 2);
    NW_LASTFALL* a = NW_FindLastfall(11);
    EXPECT_EQ(a->Ordner, &NW_Listen().Gruppen[0]);
    EXPECT_EQ(a->Gruppe, 0);
    EXPECT_EQ(a->Unguenstig, 1);
    EXPECT_EQ(NW_FindLastfall(12)->Ordner, nullptr);
    EXPECT_EQ(NW_FindLastfall(12)->Gruppe, 4);
    EXPECT_EQ(a->Einwirkung, NW_FindEinwirkung(1));
}

TEST_F(ListenTest, ImperfectionsHoldTheirCountAndNegatedLabels) {
    NW_InitImperfektionsListe(200);
    for (int i = 1; i <= 200; ++i) NW_AddImperfektion(i, "Schiefstellung");
    EXPECT_EQ(NW_AnzahlImperfektionen(), 200);
    EXPECT_EQ(NW_FindImperfektion(3)->Bezeichnung, "-3: Schiefstellung");
    EXPECT_GE(NW_Listen().LastfallBreite, 1);
}

TEST_F(ListenTest, EmptyListsFindNothingAndInitFreesThePrevious) {
    EXPECT_EQ(NW_FindLastfall(0), nullptr);
    EXPECT_EQ(NW_FindEinwirkung(0), nullptr);
    EXPECT_EQ(NW_FindImperfektion(0), nullptr);
    NW_InitEinwirkungsListe(1);
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    NW_InitEinwirkungsListe(0);
    // The capacity is now 0, so a count of 0 shows both that the old entry is gone and that this
    // one is refused.
    NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
    EXPECT_EQ(NW_AnzahlEinwirkungen(), 0);
}

}  // namespace
