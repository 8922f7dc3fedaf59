// Tests of the consistency checks: the remarks and hints for gaps, partnerless objects, alternative
// groups, imperfections, load pictures and the load-case limit, and the status lines of a clean structure.
#include "laststruktur/einwpruef.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/isva.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Builds small load structures through the editor's creation functions, runs the checks on them
// and reads the written lines back from the view area. The fixture opens a property sheet and an
// area for each test, and its helpers add numbered actions and load cases to the current
// structure, the one the checks read. Zeilen turns the item list of the area into lines in the
// order they were written, so the tests can index them. Expected are the texts, positions and
// emphasis, the advanced y, the number of findings, and for the limit the recorded message boxes.
struct Zeile {
    int x, y;
    std::string text;
    int fett;
};

class Laststrukturpruefung : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Define_Prop_Sheet(10, 10, 600, 400, 1, 0, "Test", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(0, 0, 540, 340, 0, 1);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a
        // negative area handle.
        ASSERT_GE(area, 0);
    }
    std::vector<Zeile> Zeilen() const {
        std::vector<Zeile> z;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next) {
            // Only text items (kind 1) are taken. For these x2 carries the emphasis flag, which is
            // 1 for warnings and 0 for remarks, and not a coordinate.
            if (it->kind == 1) z.push_back({it->x1, it->y1, it->text, it->x2});
        }
        return z;
    }
    std::vector<std::string> Texte() const {
        std::vector<std::string> t;
        for (const Zeile& z : Zeilen()) t.push_back(z.text);
        return t;
    }
    // The leading blank in the name is deliberate input for Einw_Trim: the remark must show "E2",
    // not " E2". The node belongs to the structure, so tests never free it.
    static EINW_EINWIRKUNG* Einwirkung(int nummer) {
        EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
        e->Nummer = nummer;
        e->Bezeichnung = Einw_Name(" E" + std::to_string(nummer), kEinwNameLaenge);
        return e;
    }
    // The default type 1 keeps a load case out of the alternative-group check, so tests on other
    // subjects get no findings from there. A null `e` makes a load case without an action.
    static EINW_LASTFALL* Lastfall(int nummer, EINW_EINWIRKUNG* e, int typ = 1, int gruppe = 1) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Nummer = nummer;
        l->Einwirkung = e;
        l->Lastfalltyp = typ;
        l->Gruppe = gruppe;
        l->Bezeichnung = Einw_Name("L" + std::to_string(nummer), kEinwNameLaenge);
        return l;
    }
    int area = -1;
};

// Character code 6, which Status puts in place of %c.
const std::string kHaken(1, '\x06');

// The numbers 1, 2, 4 fail at the third node, where 3 is expected. The remark moves y from 105 to
// 120, the hint lines stand at 118, 130 and 142, and the 40-pixel advance ends at 160. Load case 1
// and the empty imperfection list pass.
TEST_F(Laststrukturpruefung, GapInActionNumbersGivesOneRemarkAndTheThreeLineHint) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Einwirkung(2);
    Einwirkung(4);
    Lastfall(1, e1);
    int y = 105;
    EXPECT_EQ(Pruefe_Nummerierung(area, &y), 1);
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[0].text, "Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
    EXPECT_EQ(z[0].x, 10);
    EXPECT_EQ(z[0].y, 105);
    EXPECT_EQ(z[1].x, 25);
    EXPECT_EQ(z[1].y, 118);
    EXPECT_EQ(z[3].y, 142);
    EXPECT_EQ(z[3].text, "insbesondere doppelte Objektnummern zu programminternen Irritationen führen.");
    EXPECT_EQ(y, 160);
}

// The load cases 2 and 3 follow each other but do not begin at 1, so the first node already fails.
// It is still one finding for the whole list.
TEST_F(Laststrukturpruefung, GapInLoadCaseNumbersOnly) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Einwirkung(2);
    Einwirkung(3);
    Lastfall(2, e1);
    Lastfall(3, e1);
    int y = 0;
    EXPECT_EQ(Pruefe_Nummerierung(area, &y), 1);
    EXPECT_EQ(Texte().at(0), "Die Lastfallnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert.");
}

TEST_F(Laststrukturpruefung, ActionsAndLoadCasesWithoutPartner) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Einwirkung(2);
    Lastfall(1, e1);
    Lastfall(2, nullptr);
    int y = 0;
    EXPECT_EQ(Pruefe_Einwirkungen(area, &y), 1);
    EXPECT_EQ(Pruefe_Lastfaelle(area, &y), 1);
    const auto t = Texte();
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0], "Der Einwirkung 2: \"E2\" sind keine Lastfälle zugeordnet.");
    EXPECT_EQ(t[3], "Der Lastfall 2: \"L2\" ist keiner Einwirkung zugeordnet.");
    EXPECT_EQ(t[5], "Führen der Nachweise unberücksichtigt.");
    // Each check writes one remark (15) and a two-line hint (30), which also gives the six lines
    // above.
    EXPECT_EQ(y, 15 + 30 + 15 + 30);
}

// Seven lines for three findings: one warning for the undefined group, a remark with two hint
// lines for D, and a warning with two hint lines for B. Without its folder, load case 5 would
// stand alone in group F and add a fourth finding.
TEST_F(Laststrukturpruefung, AlternativeGroups) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    EINW_EINWIRKUNG* e2 = Einwirkung(2);
    Lastfall(1, e1, 2, 2);  // B
    Lastfall(2, e2, 2, 2);  // B, another action
    Lastfall(3, e1, 2, 4);  // D alone
    Lastfall(4, e1, 2, 0);  // undefined
    EINW_ORDNER* o = Create_Editor_Ordner();
    Lastfall(5, e1, 2, 6)->Ordner = o;  // in a folder: not examined
    int y = 0;
    EXPECT_EQ(Pruefe_Alternativgruppen(area, &y), 3);
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 7u);
    EXPECT_EQ(z[0].text, "Lastfall 4: die alternative Lastgruppe ist nicht definiert.");
    EXPECT_EQ(z[0].fett, 1);
    EXPECT_EQ(z[1].text, "die alternative Lastgruppe D enthält nur einen Lastfall.");
    EXPECT_EQ(z[1].fett, 0);
    EXPECT_EQ(z[4].text, "Lastfälle der alternativen Lastgruppe B gehören zu unterschiedlichen Einwirkungen.");
    EXPECT_EQ(z[4].fett, 1);
    EXPECT_EQ(z[6].text, "auch derselben Einwirkung zugeordnet sein.");
}

// The same data is checked twice. At first the structure has no kinds of imperfection and nothing
// is written; after the change of standard the check runs and misses load case 7, while number 1
// is found.
TEST_F(Laststrukturpruefung, ImperfectionsOnlyWhenTheStructureUsesThem) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Lastfall(1, e1);
    EINW_IMPERFEKTION* i = Create_Editor_Imperfektion();
    i->Nummer = 1;
    i->Imperfektionstyp = 2;
    i->Faktoren = {{1, 1.0}, {7, 1.0}};
    i->AnzahlFaktoren = 2;
    int y = 0;
    EXPECT_EQ(Pruefe_Imperfektionen(area, &y), 0);
    EXPECT_TRUE(Texte().empty());
    EXPECT_EQ(y, 0);
    Set_Einwirkung_Normtyp(0, 3);
    EXPECT_EQ(Pruefe_Imperfektionen(area, &y), 1);
    const auto t = Texte();
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[0], "Imperfektion 1: Der im Lastkollektiv angegebene Lastfall 7 existiert nicht.");
    EXPECT_EQ(t[1], "Bei der Lastkollektivbeschreibung von Imperfektionen vom Typ Eigenwert");
}

TEST_F(Laststrukturpruefung, CleanStructurePassesEveryCheckWithStatusLines) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Lastfall(1, e1);
    int y = 105;
    EXPECT_EQ(Pruefe_Laststruktur(area, &y), 0);
    const auto t = Texte();
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0], "Numerierung der Lastobjekte  " + kHaken);
    EXPECT_EQ(t[3], "alternative Lastfallgruppen  " + kHaken);
    // Four status lines of 20 pixels each, ending at 185; the imperfection check writes nothing
    // here.
    EXPECT_EQ(y, 105 + 4 * 20);
    EXPECT_TRUE(scripted::messages().empty());
}

// Reports no pictures for any load case, so each one gives a finding.
int KeineBilder(int) { return 0; }

// The two findings are the two load cases without pictures. Exceeding the limit (2 over 1) shows
// up only as the recorded message, not in the sum.
TEST_F(Laststrukturpruefung, LoadPicturesAndTheLoadCaseLimit) {
    EINW_EINWIRKUNG* e1 = Einwirkung(1);
    Lastfall(1, e1);
    Lastfall(2, e1);
    Set_Lastbild_Zaehler(KeineBilder);
    Set_Lastfall_Maximum(1, "TALPA");
    int y = 0;
    EXPECT_EQ(Pruefe_Laststruktur(area, &y), 2);
    ASSERT_EQ(scripted::messages().size(), 1u);
    EXPECT_EQ(scripted::messages()[0].title, "Warnung");
    EXPECT_EQ(scripted::messages()[0].lines.at(0), "Das Programm TALPA beschränkt die mögliche Anzahl der");
    EXPECT_EQ(scripted::messages()[0].lines.at(1), "Lastfälle auf maximal 1. Es sind aktuell 2 Lastfälle definiert.");
}

}  // namespace
