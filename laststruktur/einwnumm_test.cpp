// Tests of the renumbering in tree order: load cases by action and folder, actions and imperfections.
#include "laststruktur/einwnumm.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laststruktur/einwstru.h"
#include "tests/support/testsupport.h"

namespace {

class Neunummerierung : public talp::test::FreshState {
protected:
    // Links the load case into the editor's list as its last element, so the order of the calls in
    // a test is the list order before renumbering.
    static EINW_LASTFALL* Lastfall(const char* name, int nummer, EINW_EINWIRKUNG* e, EINW_ORDNER* o) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Bezeichnung = name;
        l->Nummer = nummer;
        l->Einwirkung = e;
        l->Ordner = o;
        return l;
    }
    // Walks the list itself, so the result shows both the numbers and the order the sort left.
    // Name and number are joined without a gap: "e13" is load case e1 with number 3.
    static std::string Reihenfolge() {
        std::string s;
        for (const EINW_LASTFALL* l = Get_Laststruktur().Lastfaelle.head; l; l = l->next) {
            s += l->Bezeichnung + std::to_string(l->Nummer) + " ";
        }
        return s;
    }
};

TEST_F(Neunummerierung, LoadCasesInTreeOrderOnly) {
    EINW_EINWIRKUNG* e1 = Create_Editor_Einwirkung();
    e1->Nummer = 7;
    EINW_EINWIRKUNG* e2 = Create_Editor_Einwirkung();
    e2->Nummer = 3;
    EINW_IMPERFEKTION* imp = Create_Editor_Imperfektion();
    imp->Nummer = 9;
    EINW_ORDNER* oben = Create_Editor_Ordner();
    oben->Einwirkung = e1;
    EINW_ORDNER* unter = Create_Editor_Ordner();
    unter->Einwirkung = e1;
    unter->Oberordner = oben;
    // The list order differs from the tree order on purpose. Action e1 comes first: subfolder
    // "unter" gives 1, its parent "oben" 2, the load case outside folders 3; then e2 gets 4 and
    // the one without action 5.
    Lastfall("ohne", 1, nullptr, nullptr);
    Lastfall("e2", 2, e2, nullptr);
    Lastfall("oben", 3, e1, oben);
    Lastfall("e1", 4, e1, nullptr);
    Lastfall("unter", 5, e1, unter);
    Nummeriere_Laststruktur(0, 1, 0);
    EXPECT_EQ(Reihenfolge(), "unter1 oben2 e13 e24 ohne5 ");
    // Kinds that were not chosen keep their old numbers.
    EXPECT_EQ(e1->Nummer, 7);
    EXPECT_EQ(e2->Nummer, 3);
    EXPECT_EQ(imp->Nummer, 9);
}

TEST_F(Neunummerierung, ActionsAndImperfectionsFromOne) {
    EINW_EINWIRKUNG* e1 = Create_Editor_Einwirkung();
    e1->Nummer = 7;
    EINW_EINWIRKUNG* e2 = Create_Editor_Einwirkung();
    e2->Nummer = 3;
    EINW_IMPERFEKTION* i1 = Create_Editor_Imperfektion();
    i1->Nummer = 9;
    EINW_IMPERFEKTION* i2 = Create_Editor_Imperfektion();
    i2->Nummer = 2;
    Lastfall("a", 5, e1, nullptr);
    // The old numbers 7 and 3 play no part: list order decides, so e1 becomes 1 and e2 becomes 2.
    Nummeriere_Laststruktur(1, 0, 1);
    EXPECT_EQ(e1->Nummer, 1);
    EXPECT_EQ(e2->Nummer, 2);
    EXPECT_EQ(i1->Nummer, 1);
    EXPECT_EQ(i2->Nummer, 2);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.head->Nummer, 5);
}

}  // namespace
