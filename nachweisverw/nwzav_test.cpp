// Tests of the required-checks chapter: every activated check described, names that cannot write into the
// list, timber rules by kmod groups, remark texts and switches, no checks, and the limit warning.
#include "nachweisverw/nwzav.h"

#include <cstdio>
#include <string>

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Actions: 1 permanent, 2 imposed (category 0), 3 snow (category 6), 4 accidental; load case k
// belongs to action k.
class RequiredChecksList : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_InitEinwirkungsListe(4);
        NW_AddEinwirkung(1, "Eigengewicht", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Nutzlast", 2, 0, 0, 2);
        NW_AddEinwirkung(3, "Schnee", 2, 6, 0, 3);
        NW_AddEinwirkung(4, "Anprall", 99, 0, 0, 4);
        NW_InitLastfallListe(4);
        for (int i = 0; i < 4; ++i) NW_AddLastfall(i + 1, ("LF " + std::to_string(i + 1)).c_str(), i, 0);
        for (int id : {31, 121, 122, 123}) {
            NACHWEISTYP& t = typen.emplace_back();
            t.Id = id;
            t.Name = NW_Aufgefuellt("Typ " + std::to_string(id), 50);
            t.Beschreibung = "Beschreibung " + std::to_string(id);
        }
        NACHWEISTYP& biegung = typen.front();
        biegung.AnzahlOptionen = 2;
        biegung.IndivNachweisPropsButtons[0].Art = 3;
        biegung.IndivNachweisPropsButtons[0].Text = "Bewehrung";
        biegung.IndivNachweisPropsButtons[1].Art = 1;
        biegung.IndivNachweisPropsButtons[1].Einzug = 15;
        biegung.IndivNachweisPropsButtons[1].Abstand = 19;
        biegung.IndivNachweisPropsButtons[1].Text = "Mindestbewehrung";
    }
    NW_NACHWEIS* check(int nummer, int typIndex) {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = nummer;
        n->Name = "Nachweis " + std::to_string(nummer);
        n->Typ = &typen[static_cast<std::size_t>(typIndex)];
        n->Flags = 1;
        return n;
    }
    NW_EXTREMIERUNG* rule(NW_NACHWEIS* n, std::vector<NW_Faktorzeile> rows, int regel = 1) {
        NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
        e->Nummer = ++n->AnzahlExtremierungen;
        e->Name = NW_Aufgefuellt("Standardkombination", 30);
        e->Regel = regel;
        e->Zeilen = std::move(rows);
        return e;
    }
    std::string chapter() {
        const std::string path = tempDir() + "/liste.zav";
        std::FILE* f = std::fopen(path.c_str(), "w");
        NW_ZavBeschreibung(f);
        std::fclose(f);
        return talp::test::readFile(path);
    }
    void buildChecks() {
        NW_NACHWEIS* beton = check(1, 0);
        beton->Optionswerte[1] = 1;
        rule(beton, {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
        rule(beton, {{1, 1.0, 1.0, 1.35, 1.0}, {4, 1.0, 1.0, 1.0, 0.0}});
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(beton);
        k->Nummer = 1;
        k->Name = NW_Aufgefuellt("Lastkollektiv 1", 30);
        k->Regel = 1;
        k->Zeilen = {{1, 1, 1.0, 1.35, 1.35}, {-1, 1, 1.0, 1.0, 1.0}};
        ++beton->AnzahlLastkollektive;
        rule(check(2, 1), {{1, 1.0, 1.0, 1.35, 1.0}, {4, 1.0, 1.0, 1.0, 0.0}});
        rule(check(3, 2), {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.5, 1.5, 0.0}});
        rule(check(4, 3), {{2, 1.0, 0.7, 1.35, 1.0}});
        rule(check(5, 0), {{1, 0.0, 0.0, 1.35, 1.0}}, 8);
        check(6, 0);             // neither rules nor collectives
        check(7, 0)->Flags = 0;  // deactivated: no block
    }
    std::vector<NACHWEISTYP> typen{};
};

TEST_F(RequiredChecksList, TheChapterDescribesEveryActivatedCheck) {
    buildChecks();
    NW_SetZavGenerierteLk(0);  // the collectives one by one
    const std::string text = chapter();
    EXPECT_TRUE(talp::test::matchesGolden(text, "nachweisverw/testdata/geforderte_nachweise.zav"));
    // Deflection of timber, part B: imposed load psi2 0.3, snow psi2 0, permanent kdef; creep.
    EXPECT_NE(text.find("   2    1.18  0.88   1.50  0.00   0.30\n"), std::string::npos);
    EXPECT_NE(text.find("   3    1.00  0.50   1.50  0.00   0.00\n"), std::string::npos);
    EXPECT_NE(text.find("   1    0.60  0.60   1.35  1.00    -\n"), std::string::npos);
    EXPECT_NE(text.find("   2    1.00  0.70   2.16  1.60\n"), std::string::npos);
    // The accidental rule of the concrete check names its material factors.
    EXPECT_NE(text.find("(außergewöhnliche Bemessungssituation)"), std::string::npos);
    EXPECT_EQ(text.find("Nachweis 7:"), std::string::npos);
}

// By default a check's collectives are one table of their factors (LK 1: 1.35 on load case 1 in
// the persistent and transient situation), in place of a block per collective.
TEST_F(RequiredChecksList, TheCollectivesOfACheckAreOneTable) {
    buildChecks();
    const std::string text = chapter();
    EXPECT_NE(text.find("Lastkollektive zum Nachweis 1"), std::string::npos);
    EXPECT_NE(text.find("    1   1.35  -    -    -    SV\n"), std::string::npos);
    EXPECT_EQ(text.find("Lastkollektiv zum Nachweis 1 "), std::string::npos);
}

// The names of checks, rules and collectives are the user's: none starts a line of the list or
// carries a list escape of its own.
TEST_F(RequiredChecksList, NamesCannotWriteIntoTheList) {
    const std::string boese = " x\n#INCLUDE\nnotiz.txt\n\xCE{y";
    NW_NACHWEIS* n = check(1, 0);
    n->Name += boese;
    rule(n, {{1, 1.0, 1.0, 1.35, 1.0}})->Name = "Regel" + boese;
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    k->Nummer = 1;
    k->Name = "Kollektiv" + boese;
    k->Regel = 1;
    k->Zeilen = {{1, 1, 1.0, 1.35, 1.35}};
    ++n->AnzahlLastkollektive;
    // The collectives as a table and one by one (where each block names its collective).
    for (int tabelle : {1, 0}) {
        SCOPED_TRACE(tabelle);
        NW_SetZavGenerierteLk(tabelle);
        const std::string text = chapter();
        EXPECT_EQ(text.find("\n#INCLUDE"), std::string::npos) << text;
        EXPECT_EQ(text.find("\nnotiz.txt"), std::string::npos) << text;
        EXPECT_EQ(text.find("\xCE{y"), std::string::npos) << text;
        std::vector<const char*> namen = {"Nachweis 1 x", "Regel x"};
        if (!tabelle) namen.push_back("Kollektiv x");
        for (const char* name : namen)
            EXPECT_NE(text.find(std::string(name) + " #INCLUDE notiz.txt +{y"), std::string::npos) << name << "\n"
                                                                                                   << text;
    }
}

TEST_F(RequiredChecksList, TimberRulesListTheirElementsByKmodGroups) {
    rule(check(2, 1), {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}, {3, 1.0, 0.5, 1.5, 0.0}});
    const std::string text = chapter();
    const std::string g1 = " ╬{╬R0xf00} ╬bGruppe 1: kmod = 0.60╬r\n   1    1.00  1.00   1.35  1.00\n";
    const std::string g3 =
        " ╬{╬R0xf00} ╬bGruppe 3: kmod = 0.90╬r\n   1    1.00  1.00   1.35  1.00\n"
        "   2    1.00  0.70   1.50  0.00\n   3    1.00  0.50   1.50  0.00\n#END_OF_TEXT\n";
    EXPECT_NE(text.find(g1 + " ╬{╬R0xf00} ╬bGruppe 2: kmod = 0.80╬r\n"), std::string::npos);
    EXPECT_NE(text.find(g3), std::string::npos);
}

TEST_F(RequiredChecksList, RemarkTextsAndSwitches) {
    rule(check(1, 0), {{1, 1.0, 1.0, 1.35, 1.0}});
    check(2, 0);
    const std::string lang = " der Nachweis wird nicht geführt, da ihm weder Extremalbildungsvorschriften\n";
    const std::string kurz = " der Nachweis wird nicht geführt, da ihm keine Lastkollektive zugeordnet sind.\n";
    std::string text = chapter();
    EXPECT_NE(text.find(lang), std::string::npos);
    EXPECT_EQ(text.find(kurz), std::string::npos);
    // Without the linear calculation the rules do not count: both checks get the short remark.
    NW_SetLinear(0);
    text = chapter();
    EXPECT_EQ(text.find(lang), std::string::npos);
    const std::size_t first = text.find(kurz);
    ASSERT_NE(first, std::string::npos);
    EXPECT_NE(text.find(kurz, first + 1), std::string::npos);
    EXPECT_EQ(text.find("Standardkombination"), std::string::npos);
    NW_SetZavOptionen(0, 0, 0);
    EXPECT_EQ(chapter(), "");
}

TEST_F(RequiredChecksList, NoChecksWriteNothing) { EXPECT_EQ(chapter(), ""); }

TEST_F(RequiredChecksList, TheLimitWarningComesWhenTheCollectivesExceedIt) {
    for (int nr : {1, 2}) {
        NW_NACHWEIS* n = check(nr, 0);
        n->AnzahlLastkollektive = 2;
    }
    EXPECT_EQ(NW_LkAnzahlGesamt(), 6);
    NW_LkGrenzeWarnung();  // no limit
    EXPECT_TRUE(messages().empty());
    NW_SetLkGrenze(6, "7Q-TALP");
    NW_LkGrenzeWarnung();
    EXPECT_TRUE(messages().empty());
    NW_SetLkGrenze(5, std::string(60, 'P').c_str());
    NW_LkGrenzeWarnung();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Warnung");
    ASSERT_EQ(messages()[0].lines.size(), 4u);
    EXPECT_EQ(messages()[0].lines[0],
              "Das Programm " + std::string(43, 'P') + " beschränkt die mögliche Anzahl der Lastkollektive");
    EXPECT_EQ(messages()[0].lines[1], "auf insgesamt 5. Es sind aktuell 6 Lastkollektive definiert.");
}

// The generation rules add what they generate; a rule past the generator's maximum holds its
// count negated (-3500: more than 3500) and adds 3500, so the limit 3000 is still exceeded.
TEST_F(RequiredChecksList, GeneratedCollectivesCountAlsoWhenThereAreTooMany) {
    NW_NACHWEIS* n = check(1, 0);
    n->AnzahlLastkollektive = 2;
    NW_NeueLkGenerierungsvorschrift(n)->AnzahlLastkollektive = 40;
    NW_NeueLkGenerierungsvorschrift(n)->AnzahlLastkollektive = -3500;
    EXPECT_EQ(NW_LkAnzahlGesamt(), 2 + 1 + 40 + 3500);
    NW_SetLkGrenze(3000, "TALP");
    NW_LkGrenzeWarnung();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines[1], "auf insgesamt 3000. Es sind aktuell 3543 Lastkollektive definiert.");
}

}  // namespace
