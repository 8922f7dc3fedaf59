// Tests of the engine's checks block: the lines of a check with a rule and a collective, the checks left
// out, timber rules split by kmod and option values by button number.
#include "nachweisverw/nwengine.h"

#include <string>
#include <vector>

#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Actions: 1 permanent (class ständig), 2 imposed (class kurz), 3 accidental (class sehr kurz);
// load case k belongs to action k.
class EngineChecks : public ScriptedPlatform {
protected:
    // Builds the lists that the rules and collectives refer to by number. The third argument of
    // NW_AddLastfall counts from 0, so index 0 ties load case 1 to action 1.
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_InitEinwirkungsListe(3);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 3);
        NW_AddEinwirkung(3, "A", 99, 0, 0, 4);
        NW_InitLastfallListe(3);
        for (int i = 0; i < 3; ++i) NW_AddLastfall(i + 1, "LF", i, 0);
        // Index 0 becomes type 5, index 1 type 121 (the timber case) and index 2 type 7, the only
        // one with Rechenmodus 2. The vector grows only here: check() keeps pointers into it, and
        // a later emplace_back could move the elements and leave those pointers dangling.
        for (int id : {5, 121, 7}) {
            NACHWEISTYP& t = typen.emplace_back();
            t.Id = id;
            t.Rechenmodus = id == 7 ? 2 : 1;
        }
    }
    NW_NACHWEIS* check(int nummer, int typIndex, const std::string& name = "Nachweis") {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = nummer;
        n->Name = name;
        n->Typ = &typen[static_cast<std::size_t>(typIndex)];
        n->Flags = 1;
        return n;
    }
    static NW_EXTREMIERUNG* rule(NW_NACHWEIS* n, std::vector<NW_Faktorzeile> rows) {
        NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
        // The pre-increment raises the check's count and numbers the rule in one step, so the
        // first rule gets 1 and the second 2.
        e->Nummer = ++n->AnzahlExtremierungen;
        e->Name = NW_Aufgefuellt("Regel", 30);
        e->Regel = 1;
        e->Zeilen = std::move(rows);
        return e;
    }
    // Writes the current checks to a file and returns its text. The file is closed before it is
    // read, because buffered output may not have reached it earlier.
    std::string block(int linear = 1, int nichtlinear = 1) {
        const std::string path = tempDir() + "/engine.txt";
        std::FILE* f = std::fopen(path.c_str(), "w");
        EXPECT_EQ(NW_SchreibEngineNachweiseStandard(f, linear, nichtlinear), 1);
        std::fclose(f);
        return talp::test::readFile(path);
    }
    std::vector<NACHWEISTYP> typen;
};

TEST_F(EngineChecks, ACheckWithARuleAndACollective) {
    NW_NACHWEIS* n = check(4, 0, "Biegung 'A'");
    rule(n, {{1, 1.0, 1.0, 1.35, 1.0}});
    NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
    k->Nummer = 2;
    k->Name = NW_Aufgefuellt("LK", 30);
    k->Zeilen = {{2, 1, 0.7, 1.5, 1.05}};
    // The head line starts with check number 4, type 5, one rule and one collective. The
    // apostrophes in the name turn into backticks, since an apostrophe delimits the text. The
    // collective's row carries psi 0.7 and gamma 1.5 but not their product 1.05.
    const std::string expected =
        "\n#NACHWEISE\n"
        " 4 5 1 1 0 '" +
        NW_Aufgefuellt("Biegung `A`", 50) +
        "' 0 /\n /\n"
        " /\n"
        "    1 1 1 '" +
        NW_Aufgefuellt("Regel", 30) +
        "' /\n"
        "        1 1.000000 1.000000 1.350000 1.000000 /\n"
        "    2 0 1 '" +
        NW_Aufgefuellt("LK", 30) +
        "' /\n"
        "        2 0.700000 1.500000 /\n"
        " 0 /\n";
    EXPECT_EQ(block(), expected);
}

TEST_F(EngineChecks, ChecksLeftOut) {
    check(1, 0)->Flags = 0;                          // deactivated
    NW_NeuesLastkollektiv(check(2, 2))->Nummer = 1;  // nonlinear type
    rule(check(3, 0), {{1, 1.0, 1.0, 1.35, 1.0}});   // only rules
    // With nonlinear checks switched off, only check 3 remains: check 1 is deactivated and check 2
    // has the nonlinear type.
    std::string text = block(1, 0);
    EXPECT_EQ(text.find(" 1 5 "), std::string::npos);
    EXPECT_EQ(text.find(" 2 7 "), std::string::npos);
    EXPECT_NE(text.find(" 3 5 1 0 0 "), std::string::npos);
    // After this switch, a check with nothing but rules is left out even though linear checks are
    // requested, while check 2 appears through its collective.
    NW_SetLinear(0);
    text = block(1, 1);
    EXPECT_EQ(text.find(" 3 5 "), std::string::npos);
    EXPECT_NE(text.find(" 2 7 0 1 0 "), std::string::npos);
    int linear = 0, nichtlinear = 0;
    NW_AnzahlNachweiseRechenmodus(&linear, &nichtlinear);
    // The count goes by calculation mode alone: the deactivated check 1 is included with check 3,
    // giving 2.
    EXPECT_EQ(linear, 2);
    EXPECT_EQ(nichtlinear, 1);
}

TEST_F(EngineChecks, TimberRulesAreSplitIntoCasesByKmod) {
    // Row 1 is permanent and row 2 of short duration. Case 1 therefore holds the permanent row
    // alone with kmod 0.60, and case 2 holds both rows with kmod 0.90; the material factor is 1.3
    // in case 1.
    NW_EXTREMIERUNG* e = rule(check(1, 1), {{1, 1.0, 1.0, 1.35, 1.0}, {2, 1.0, 0.7, 1.5, 0.0}});
    std::string text = block();
    EXPECT_NE(text.find("    1 1 2 '" + NW_Aufgefuellt("Regel", 30) + "' 2 /\n    2 / \n"), std::string::npos);
    EXPECT_NE(text.find("    1 1 1 'Fall 1 (kmod=0.60)' 1 /\n    0 2 0 1.300000 0.600000 \n"
                        "   1    1.00  1.00   1.35  1.00\n    2 1 2 'Fall 2 (kmod=0.90)' 1 /\n"),
              std::string::npos);
    // An accidental action makes one case with the accidental material factor.
    e->Zeilen.push_back({3, 1.0, 1.0, 1.0, 0.0});
    text = block();
    EXPECT_NE(
        text.find("    1 257 3 '" + NW_Aufgefuellt("Regel", 30) + "' 1 /\n    0 2 0 1.000000 1.100000 \n / #EOF\n"),
        std::string::npos);
    EXPECT_EQ(text.find("Fall"), std::string::npos);
}

TEST_F(EngineChecks, OptionValuesStandByButtonNumber) {
    NACHWEISTYP& t = typen[0];
    t.AnzahlOptionen = 4;
    // The second and third buttons share number 2 and hold 7 and 0. The line has one place per
    // number, so four buttons give the three values 1, 7, 1.
    const int arten[4] = {1, 2, 2, 1}, nummern[4] = {1, 2, 2, 3};
    for (int i = 0; i < 4; ++i) {
        t.IndivNachweisPropsButtons[i].Art = arten[i];
        t.IndivNachweisPropsButtons[i].Id = nummern[i];
    }
    NW_NACHWEIS* n = check(1, 0);
    const int werte[4] = {1, 7, 0, 1};
    for (int i = 0; i < 4; ++i) n->Optionswerte[i] = werte[i];
    const std::string path = tempDir() + "/optionen.txt";
    std::FILE* f = std::fopen(path.c_str(), "w");
    NW_SchreibOptionswerte(n, f);
    // Without options the writer still ends its record, so a bare slash line follows.
    t.AnzahlOptionen = 0;
    NW_SchreibOptionswerte(n, f);
    std::fclose(f);
    EXPECT_EQ(talp::test::readFile(path), " 1 7 1 /\n /\n");
}

}  // namespace
