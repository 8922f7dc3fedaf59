// Tests of the load structure's list chapter: the tree of all kinds of object, names that cannot write
// into the list, a single action, folder texts and deep nesting.
#include "laststruktur/einwzav.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "laststruktur/einwstru.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::writtenBy;

class StructureList : public talp::test::ScriptedPlatform {
protected:
    static EINW_EINWIRKUNG* Einwirkung(int nummer, const char* name, int art, int typ) {
        EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
        e->Nummer = nummer;
        e->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
        e->Art = art;
        e->Typ = typ;
        return e;
    }
    static EINW_ORDNER* Ordner(const char* name, EINW_EINWIRKUNG* e, EINW_ORDNER* ober, int typ, int bruecke = 0) {
        EINW_ORDNER* o = Create_Editor_Ordner();
        o->Bezeichnung = Einw_Name(name, kOrdnerNameLaenge);
        o->Einwirkung = e;
        o->Oberordner = ober;
        o->Ordnertyp = typ;
        o->Brueckentyp = bruecke;
        return o;
    }
    static EINW_LASTFALL* Lastfall(int nummer, const char* name, EINW_EINWIRKUNG* e, EINW_ORDNER* o, int typ = 1,
                                   int gruppe = 1) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Nummer = nummer;
        l->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
        l->Einwirkung = e;
        l->Ordner = o;
        l->Lastfalltyp = typ;
        l->Gruppe = gruppe;
        return l;
    }
    static void Imperfektion(int nummer, const char* name) {
        EINW_IMPERFEKTION* i = Create_Editor_Imperfektion();
        i->Nummer = nummer;
        i->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
    }
};

// Two actions (one with nested folders, one with load cases outside folders), a load case
// without action, two imperfections and one named group.
TEST_F(StructureList, TreeOfActionsFoldersLoadCasesAndImperfections) {
    Laststruktur& s = Get_Laststruktur();
    s.Gruppenname[1] = "B: Kranstellungen";
    EINW_EINWIRKUNG* g = Einwirkung(1, "Eigengewicht", 1, 0);
    EINW_EINWIRKUNG* q = Einwirkung(2, "Verkehr", 2, 1);
    EINW_ORDNER* alt = Ordner("Stellungen", g, nullptr, 1);
    EINW_ORDNER* innen = Ordner("Ausbau", g, alt, 0);
    Ordner("Brücke", g, nullptr, 2, 3);
    Lastfall(1, "Tragwerk", g, alt);
    Lastfall(2, "Belag", g, innen);
    Lastfall(3, "Kran links", q, nullptr, 2, 2);
    Lastfall(4, "Abschnitte", q, nullptr, 999);
    Lastfall(5, "Montage", nullptr, nullptr);
    Imperfektion(1, "Schiefstellung");
    Imperfektion(2, "Vorkrümmung");
    const std::string text = writtenBy(ZavLaststruktur);
    // The tree as built above: the folder "Ausbau" inside "Stellungen" inside the action
    // "Eigengewicht", the load case "Belag" in "Ausbau"; each level stands one step (45) further
    // right, and the load case with its number.
    for (const char* zeile : {" 2 90 16 \xAE"
                              "1: Eigengewicht\xAF",
                              " 2 135 16 \xAE"
                              "Stellungen\xAF",
                              " 2 180 16 \xAE"
                              "Ausbau\xAF",
                              " 2 225 16 \xAE"
                              "2: Belag\xAF",
                              " 2 180 16 \xAE"
                              "1: Tragwerk\xAF"})
        EXPECT_NE(text.find(zeile), std::string::npos) << zeile;
    EXPECT_TRUE(talp::test::matchesGolden(text, "laststruktur/testdata/struktur_der_belastung.zav"));
}

// Every name of the list may come from a file or the keyboard: none starts a line of the list,
// opens an escape or ends its text early.
TEST_F(StructureList, NamesCannotWriteIntoTheList) {
    const std::string boese = "x\n#INCLUDE\nnotiz.txt\r\n\xCE{y\xAFz";
    Laststruktur& s = Get_Laststruktur();
    s.Gruppenname[0] = "A: G " + boese;
    EINW_EINWIRKUNG* e = Einwirkung(1, ("A " + boese).c_str(), 2, 1);
    EINW_ORDNER* o = Ordner(("O " + boese).c_str(), e, nullptr, 0);
    Lastfall(1, ("L " + boese).c_str(), e, o, 2, 1);
    Lastfall(2, ("F " + boese).c_str(), nullptr, nullptr);
    Imperfektion(1, ("I " + boese).c_str());
    const std::string text = writtenBy(ZavLaststruktur);
    EXPECT_EQ(text.find("\n#INCLUDE"), std::string::npos) << text;
    EXPECT_EQ(text.find("\nnotiz.txt"), std::string::npos) << text;
    EXPECT_EQ(text.find('\xCE'), std::string::npos) << text;
    // each name on one line (as far as the editor keeps it: its names have a length of their own)
    for (const char* art : {"A ", "O ", "L ", "F ", "I ", "G "})
        EXPECT_NE(text.find(std::string(art) + "x #INCLUDE notiz.txt "), std::string::npos) << art << "\n" << text;
    EXPECT_NE(text.find("O x #INCLUDE notiz.txt  +{y>z\xAF"), std::string::npos) << text;
}

TEST_F(StructureList, OneActionWritesTheHeadAndItsStripOnly) {
    Einwirkung(1, "Eigengewicht", 1, 0);
    const std::string text = writtenBy(ZavLaststruktur);
    EXPECT_EQ(text.find("#SHOWTABLE"), std::string::npos) << "no group table without named groups";
    EXPECT_EQ(text.find("#END_OF_TEXT"), std::string::npos);
    EXPECT_EQ(text.find("58 58"), std::string::npos);
    EXPECT_EQ(text.substr(text.find("65 260")),
              "65 260\n27 0 59 %FONT%\\EINWIRKUNG.OCM\n7 4\n 2 90 16 «1: Eigengewicht»\n 2 92 16 «1: Eigengewicht»\n"
              " 2 900 16 «ständige Lasten»\n 2 902 16 «ständige Lasten»\n0\n");
}

TEST_F(StructureList, FolderTextsFollowTheParentFolder) {
    struct Fall {
        int typ, bruecke;
        const char* text;
    };
    for (const Fall& c : std::vector<Fall>{{0, 0, "allgemein additiv"},
                                           {1, 0, "allgemein alternativ"},
                                           {999, 0, "additiv (abschnittsweise aufzuteilen)"},
                                           {2, 27, "Brückenbau:  ??? "},
                                           {7, 0, "?????"}}) {
        EINW_ORDNER o;
        o.Ordnertyp = c.typ;
        o.Brueckentyp = c.bruecke;
        EXPECT_EQ(Ordner_Typtext(&o), c.text);
    }
    EXPECT_EQ(Ordner_Typtext(nullptr), "additiv");
}

// 31 folders inside each other, each with a load case after its subfolder: every object is
// written; the open branch lines are kept for 29 levels (the action's and 28 folders', the last at
// x = 70 + 27 * 45), deeper levels draw none.
TEST_F(StructureList, DeepNestingWritesEveryObject) {
    EINW_EINWIRKUNG* e = Einwirkung(1, "Eigengewicht", 1, 0);
    EINW_ORDNER* o = nullptr;
    for (int i = 0; i < 31; ++i) {
        o = Ordner(("Ebene " + std::to_string(i + 1)).c_str(), e, o, 0);
        Lastfall(i + 1, "LF", e, o);
    }
    const std::string text = writtenBy(ZavLaststruktur);
    for (int i = 1; i <= 31; ++i) {
        EXPECT_NE(text.find("«Ebene " + std::to_string(i) + "»"), std::string::npos) << i;
        EXPECT_NE(text.find("«" + std::to_string(i) + ": LF»"), std::string::npos) << i;
    }
    EXPECT_NE(text.find("27 1395 53 %FONT%\\LCSEFOLDER.OCM"), std::string::npos);
    EXPECT_NE(text.find(" 1 1285 0 1285 58"), std::string::npos);
    EXPECT_EQ(text.find(" 1 1330 0 1330 58"), std::string::npos);
}

}  // namespace
