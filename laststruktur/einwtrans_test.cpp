// Tests of the hand-over to the check editor: the group numbers and codes of lettered groups and of
// nested alternative and additive folders.
#include "laststruktur/einwtrans.h"

#include <gtest/gtest.h>

#include "laststruktur/einwstru.h"
#include "nachweisverw/nwlisten.h"
#include "tests/support/testsupport.h"

namespace {

// Builds small load structures in the editor's records, hands them over with
// Transfer_Laststruktur_Nachweise and compares the lists that NW_Listen returns. SetUp creates one
// action, and the two helpers hang folders and load cases on it. Tests may drop the returned
// pointers, since the transfer finds the records without them. Expected numbers depend on creation
// order, so reordering the helper calls changes the results.
class Uebergabe : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        e = Create_Editor_Einwirkung();
        e->Nummer = 1;
        e->Art = 2;
        e->Typ = 8;
        e->Bezeichnung = Einw_Name("Wind", kEinwNameLaenge);
    }
    EINW_ORDNER* Ordner(int typ, EINW_ORDNER* eltern, int bruecke = 0) {
        EINW_ORDNER* o = Create_Editor_Ordner();
        o->Ordnertyp = typ;
        o->Brueckentyp = bruecke;
        o->Oberordner = eltern;
        o->Einwirkung = e;
        return o;
    }
    EINW_LASTFALL* Lastfall(int nummer, EINW_ORDNER* o, int typ = 1, int gruppe = 1) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Nummer = nummer;
        l->Einwirkung = e;
        l->Ordner = o;
        l->Lastfalltyp = typ;
        l->Gruppe = gruppe;
        return l;
    }
    EINW_EINWIRKUNG* e = nullptr;
};

TEST_F(Uebergabe, AlternativeFolderInsideAnAdditiveOne) {
    EINW_ORDNER* g = Ordner(0, nullptr);
    EINW_ORDNER* f = Ordner(1, g);
    Lastfall(1, f);
    Lastfall(2, f);
    Transfer_Laststruktur_Nachweise(0);
    const NW_Laststruktur& nw = NW_Listen();
    ASSERT_EQ(nw.Lastfaelle.size(), 2u);
    // The inner folder f is alternative (type 1) and takes 11, the first folder number; the
    // additive g (type 0) takes none.
    EXPECT_EQ(nw.Lastfaelle[0].Gruppe, 11);
    EXPECT_EQ(nw.Lastfaelle[1].Gruppe, 11);
    ASSERT_EQ(nw.Gruppen.size(), 2u);
    EXPECT_EQ(nw.Gruppen[0].Gruppe, 0);
    EXPECT_EQ(nw.Gruppen[1].Gruppe, 0);
    // Parent and folder links are addresses of elements in the list itself, so they hold only
    // while those elements stay in place.
    EXPECT_EQ(nw.Gruppen[1].Eltern, &nw.Gruppen[0]);
    EXPECT_EQ(nw.Lastfaelle[0].Ordner, &nw.Gruppen[1]);
    EXPECT_EQ(nw.MaxGruppe, 11);
}

TEST_F(Uebergabe, NestedAlternativeFolders) {
    EINW_ORDNER* a = Ordner(1, nullptr);
    EINW_ORDNER* b = Ordner(1, a);
    Lastfall(1, a);
    Lastfall(2, b);
    Transfer_Laststruktur_Nachweise(0);
    const NW_Laststruktur& nw = NW_Listen();
    EXPECT_EQ(nw.Lastfaelle[0].Gruppe, 11);
    EXPECT_EQ(nw.Lastfaelle[1].Gruppe, 12);
    EXPECT_EQ(nw.Gruppen[0].Gruppe, 0);
    // Folder b carries its parent's number 11 because it is itself one choice within a, while its
    // own content gets 12.
    EXPECT_EQ(nw.Gruppen[1].Gruppe, 11);
    EXPECT_EQ(nw.MaxGruppe, 12);
}

TEST_F(Uebergabe, LetteredGroupsKindsAndCodes) {
    EINW_EINWIRKUNG* sonder = Create_Editor_Einwirkung();
    sonder->Nummer = 2;
    sonder->Art = 6;
    EINW_EINWIRKUNG* erdbeben = Create_Editor_Einwirkung();
    erdbeben->Nummer = 3;
    erdbeben->Art = 7;
    Ordner(999, nullptr, 14);  // code 115 forms a group
    Ordner(2, nullptr, 1);     // code 102 does not
    // Both load cases ask for group 3, but it survives only for type 2; type 1 is handed over with
    // group 0.
    Lastfall(1, nullptr, 2, 3);
    Lastfall(2, nullptr, 1, 3);
    EINW_LASTFALL* ohne = Lastfall(3, nullptr);
    // Without an action the load case is left out, so two of three arrive.
    ohne->Einwirkung = nullptr;
    Transfer_Laststruktur_Nachweise(0);
    const NW_Laststruktur& nw = NW_Listen();
    ASSERT_EQ(nw.Lastfaelle.size(), 2u);
    EXPECT_EQ(nw.Lastfaelle[0].Gruppe, 3);
    EXPECT_EQ(nw.Lastfaelle[1].Gruppe, 0);
    EXPECT_EQ(nw.Gruppen[0].Art, 115);
    EXPECT_EQ(nw.Gruppen[1].Art, 102);
    // The folder with code 115 takes number 11 although it holds no load case.
    EXPECT_EQ(nw.MaxGruppe, 11);
    ASSERT_EQ(nw.Einwirkungen.size(), 3u);
    EXPECT_EQ(nw.Einwirkungen[0].Art, 2);
    // The type arrives one lower: Typ 8 becomes Kategorie 7.
    EXPECT_EQ(nw.Einwirkungen[0].Kategorie, 7);
    EXPECT_EQ(nw.Einwirkungen[1].Art, 99);
    EXPECT_EQ(nw.Einwirkungen[2].Art, 100);
}

TEST_F(Uebergabe, NoGroupFolderGivesTen) {
    Lastfall(1, nullptr);
    Transfer_Laststruktur_Nachweise(0);
    // Numbers 1 to 10 belong to the lettered groups A to J, so the maximum starts at 10 even when
    // none is used.
    EXPECT_EQ(NW_Listen().MaxGruppe, 10);
}

}  // namespace
