// Tests of the exchange section: the empty section, write-read-write round trips, older versions, unknown
// types and defaults, missing lines, broken lines and the national load factors the writer takes first.
#include "nachweisverw/nwaustsch.h"

#include <gtest/gtest.h>

#include <string>

#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nad/inad.h"
#include "nad/inadnw.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::TempDir;

// The tests lean on these values: type 5 has ones in its default fields, so negative numbers in a
// section turn into 1, and its first two options start with 1 and 3. An Id 99 must stay undefined
// here, as one test needs an unknown type.
const char* const kDefinitionen =
    "«»\n"
    "5 1 1 1 1 1 1 1 1 1 1 «Typ fünf» «B» «H» 0 0 0\n"
    "  1 L 1 # 0 «Schalter» 2 A 3 1 4 # 0 «Wahl» 3 T 0 0 0 «Titel» -1\n"
    "  1 0 2 «Stützen» 1.0\n"
    "121 4 1 1 1 1 1 1 1 1 1 «Holz» «B» «H» 0 0 0 -1 0 1.0\n"
    "#COLORS\n#STRUCTURE\n#\n";

// Gives each test a directory of its own with the definitions above and makes it the private data
// path, where NW_LiesDefinitionen has to find them. NW_LiesNachweise would return 0 in every test
// without them.
class AustauschTest : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        Set_NAD_Lastfaktorziel(nullptr);
        talp::test::writeFile(dir.file("nachweis.def"), kDefinitionen);
        Set_CurOb_Privat_Datapath(dir.str().c_str());
    }
    // The data path is taken back while dir still exists; the member goes away only with the
    // fixture object, after this function.
    void TearDown() override {
        Set_NAD_Lastfaktorziel(nullptr);
        Set_CurOb_Privat_Datapath(nullptr);
        FreshState::TearDown();
    }
    // Runs the real writer, so each call also takes over the national load factors as a side
    // effect.
    static std::string Geschrieben() {
        return talp::test::writtenBy([](std::FILE* f) { NW_SchreibNachweise(f); });
    }
    static int Lies(const std::string& text) {
        MemoryFile m(text);
        return NW_LiesNachweise(m.f());
    }
    // A check of every kind of child.
    static void Beispiel() {
        // The definitions must be loaded before a type can be looked up. A failed ASSERT leaves
        // this function only, not the test that called it.
        ASSERT_EQ(NW_LiesDefinitionen(), 1);
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Name = NW_Aufgefuellt("Nachweis A", 50);
        n->Nummer = 1;
        n->Flags = 1;
        n->Typ = NW_FindNachweistyp(5);
        n->Bereichsmodus[0] = 2;
        // One number more than fits on a line of the list, so that the line break is part of the
        // round trip.
        for (int i = 1; i <= 31; ++i) n->Bereichsliste[0].push_back(i);
        n->Optionswerte[0] = 0;
        n->Optionswerte[1] = 2;
        NW_EXTREMIERUNG* e = NW_NeueExtremierung(n);
        e->Name = NW_Aufgefuellt("Regel", 30);
        e->Nummer = 1;
        e->Modus = 2;
        e->Regel = e->Regel2 = 1;
        e->Art = e->Art2 = 1;
        e->Kombination = e->Kombination2 = 1;
        e->Zeilen = {{1, 1.0, 0.7, 1.35, 1.0}, {-3, 1.0, 1.0, 1.0, 1.0}};
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
        k->Name = NW_Aufgefuellt("LK 1", 30);
        k->Nummer = 2;
        k->Regel = k->Regel2 = 1;
        // The factor is left at 0.0 on purpose: the 1.05 found after reading can only come from
        // psi * gamma, not from the text.
        k->Zeilen.push_back({4, 7, 0.7, 1.5, 0.0});
        NW_LKGENERIERUNG* g = NW_NeueLkGenerierungsvorschrift(n);
        g->Name = NW_Aufgefuellt("Generierungsvorschrift 1", 30);
        g->Nummer = 1;
        g->AnzahlLastkollektive = -3000;
        g->Regel = 1;
        g->Kombination = 2;
        g->LeitendUnguenstig = 1;
        g->ImperfektionVorzeichen = 1;
        g->Definition = 2;
        g->Situation = 2;
        g->Zeilen = {{1, 1, 1, 0}, {2, 4, 3, 2}};
        Faktorzeile z;
        z.Nummer = 4;
        z.Wirkt = 1;
        z.F[0] = 1.0, z.F[1] = 0.7, z.F[2] = 1.5, z.F[3] = 0.0;
        g->Lastfalltabelle.push_back(z);
        // Making the children does not count them. With the counters at 0 the check line would
        // announce no children, and the reader would run into their lines.
        n->AnzahlExtremierungen = n->AnzahlLastkollektive = n->AnzahlLkGenerierungen = 1;
        NW_Einstellungen().Snow = 1;
        // One digit more than the section keeps, to show the rounding to 1.23.
        NW_Einstellungen().Kmod[4] = 1.234;
    }
    TempDir dir;
};

// Compares the text byte by byte, so it fixes the number formats and, at the same time, the values
// the settings have in a fresh state.
TEST_F(AustauschTest, EmptyListGivesHeadVersionAndSettings) {
    EXPECT_EQ(Geschrieben(),
              "\nNACHWEISE-2003 0\n4\nSnow: 0\nPara: 4 1 1.50 1.15 1.30 1.00 1.50 1.15 1.50 1.15\n"
              "Holz: 0 1 1 1 1.30 1.30 1.00 0.60 0.60 0.70 0.80 0.90 1.10\nmore: 1 300 150 200 100 200 100\n");
}

TEST_F(AustauschTest, WriteReadWriteGivesTheSameSection) {
    Beispiel();
    std::string a = Geschrieben();
    EXPECT_NE(a.find("\n    31 1 2 3"), std::string::npos);
    EXPECT_NE(a.find(" 30\n       31\n"), std::string::npos);  // the 31st number on a line of its own
    // The records are emptied in between, so the check found afterwards stems from the text and
    // not from Beispiel.
    NW_ResetRecords();
    ASSERT_EQ(Lies(a), 1);
    ASSERT_EQ(NW_AnzahlNachweise(), 1);
    const NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    EXPECT_EQ(n->Bereichsliste[0].size(), 31u);
    EXPECT_EQ(n->Optionswerte[1], 2);
    EXPECT_EQ(n->Baumstatus, 2);
    EXPECT_DOUBLE_EQ(n->ErstesLastkollektiv->Zeilen[0].Faktor, 0.7 * 1.5);
    EXPECT_EQ(n->ErstesLastkollektiv->Zeilen[0].Wert2, 7);
    EXPECT_EQ(n->ErsteLkGenerierung->ImperfektionVorzeichen, 1);
    EXPECT_EQ(n->ErsteLkGenerierung->Lastfalltabelle.size(), 1u);
    EXPECT_EQ(NW_Einstellungen().Snow, 1);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Kmod[4], 1.23);  // rounded as written
    // The first writing has already rounded the settings, so from here on the section must
    // reproduce itself exactly.
    EXPECT_EQ(Geschrieben(), a);
}

// Names stand between the guillemets « and »; German typesetting quotes with the same two signs. A name
// the user typed as »neu« must not close its own field: the rest of it would be read as the numbers of the
// line, reading would stop there and every check after it would be lost. The writer gives each guillemet
// inside a name as the plain quotation mark, as the library's writer of this section does.
TEST_F(AustauschTest, GuillemetsInsideANameDoNotEndIt) {
    Beispiel();
    NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    n->Name = NW_Aufgefuellt("Grundbruch \xAFneu\xAE", 50);
    n->ErsteExtremierung->Name = NW_Aufgefuellt("\xAERegel\xAF", 30);
    // The literal is split because a hex escape takes in every hex digit after it: "\xAF1" would
    // be read as one character code instead of the sign followed by 1.
    n->ErstesLastkollektiv->Name = NW_Aufgefuellt(
        "LK \xAF"
        "1",
        30);
    n->ErsteLkGenerierung->Name = NW_Aufgefuellt("Gen \xAE", 30);
    // A further check behind the one with the awkward names: it is found again only if each name
    // before it ended where it should.
    NW_NACHWEIS* zweiter = NW_NeuerNachweis();
    zweiter->Name = NW_Aufgefuellt("Danach", 50);
    zweiter->Nummer = 2;
    zweiter->Typ = NW_FindNachweistyp(5);
    const std::string a = Geschrieben();
    NW_ResetRecords();
    ASSERT_EQ(Lies(a), 1);
    ASSERT_EQ(NW_AnzahlNachweise(), 2);
    n = NW_Editor().ErsterNachweis;
    // Each sign is replaced by one character, so the padded length of 50 is the same on both
    // sides.
    EXPECT_EQ(n->Name, NW_Aufgefuellt("Grundbruch \"neu\"", 50));
    ASSERT_NE(n->ErsteExtremierung, nullptr);
    EXPECT_EQ(n->ErsteExtremierung->Name, NW_Aufgefuellt("\"Regel\"", 30));
    ASSERT_NE(n->ErstesLastkollektiv, nullptr);
    EXPECT_EQ(n->ErstesLastkollektiv->Name, NW_Aufgefuellt("LK \"1", 30));
    ASSERT_NE(n->ErsteLkGenerierung, nullptr);
    EXPECT_EQ(n->ErsteLkGenerierung->Name, NW_Aufgefuellt("Gen \"", 30));
    EXPECT_EQ(NW_Editor().LetzterNachweis->Name, NW_Aufgefuellt("Danach", 50));
    EXPECT_EQ(NW_Einstellungen().Snow, 1);  // the tail after the checks is read too
    EXPECT_EQ(Geschrieben(), a);
}

// One section per version, cut into the parts in which the versions differ, with the results
// expected. The sign and the number of factor rows are compared only when a generation rule is
// expected.
struct VersionFall {
    const char* name;
    const char* kopf;
    const char* zeile;       // check line without name
    const char* regelzeile;  // generation-rule block or empty
    int regeln;
    int vorzeichen;
    int faktorzeilen;
};

class VersionTest : public AustauschTest, public ::testing::WithParamInterface<VersionFall> {};

TEST_P(VersionTest, OlderVersionsAreRead) {
    const VersionFall& c = GetParam();
    // The fixed part after the name stands for empty scope lists and no options; the "Snow:" line
    // closes the text so that the settings are reached as well.
    std::string s = std::string(c.kopf) + c.zeile + " «N»\n 0 0 0\n 0\n" + c.regelzeile + "Snow: 0\n";
    ASSERT_EQ(Lies(s), 1);
    ASSERT_EQ(NW_AnzahlNachweise(), 1);
    const NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
    EXPECT_EQ(n->Name, NW_Aufgefuellt("N", 50));
    // Has to be an ASSERT, since the lines below follow the pointer to the first rule.
    ASSERT_EQ(n->AnzahlLkGenerierungen, c.regeln);
    if (c.regeln) {
        EXPECT_EQ(n->ErsteLkGenerierung->ImperfektionVorzeichen, c.vorzeichen);
        EXPECT_EQ(static_cast<int>(n->ErsteLkGenerierung->Einwirkungstabelle.size()), c.faktorzeilen);
    }
}

// Version 1 has eight numbers in the check line, the others nine. Version 2 adds the rule with ten
// numbers, version 3 its factor table, here "0 1 2 1 0" with one action row, and version 4 the
// eleventh number, the 1 before the name that is expected as the sign.
const VersionFall kVersionen[] = {
    {"Version1", "NACHWEISE-2001 1\n", " 1 5 1 0 0 0 0 0", "", 0, 0, 0},
    {"Version2", "NACHWEISE-2003 1\n2\n", " 1 5 1 0 0 1 0 0 0", "      1 5 1 0 0 0 0 0 0 0 «G»\n 1 1 1 0\n", 1, 0, 0},
    {"Version3", "NACHWEISE-2003 1\n3\n", " 1 5 1 0 0 1 0 0 0",
     "      1 5 1 0 0 0 0 0 0 0 «G»\n 1 1 1 0\n0 1 2 1 0\n 1 1 1.0 0.7 1.5 0.0\n", 1, 0, 1},
    {"Version4", "NACHWEISE-2003 1\n4\n", " 1 5 1 0 0 1 0 0 0",
     "      1 5 1 0 0 0 0 0 0 0 1 «G»\n 1 1 1 0\n0 0 1 0 0\n", 1, 1, 0},
};

// The name becomes part of the test's name, so it must be unique among the rows and consist of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Abschnitt, VersionTest, ::testing::ValuesIn(kVersionen),
                         [](const ::testing::TestParamInfo<VersionFall>& i) { return std::string(i.param.name); });

// The unknown type 99 stands in the middle and has a rule of its own: the check after it is read
// correctly only if that rule was read through before the check was dropped.
TEST_F(AustauschTest, UnknownTypeIsSkippedAndNegativeFieldsTakeTheTypesDefaults) {
    std::string s =
        "NACHWEISE-2003 3\n4\n"
        " 1 5 1 0 0 0 0 0 0 «A»\n 0 0 0\n 0\n"
        " 2 99 1 1 0 0 0 0 0 «Fremd»\n 0 0 0\n 0\n      1 0 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «R»\n"
        " 3 5 0 1 0 0 0 0 0 «C»\n 0 0 0\n 3 0 0 1\n      1 0 1 -1 -1 0 0 -1 -1 -1 -1 0 0 «R»\n"
        "Snow: 0\n";
    ASSERT_EQ(Lies(s), 1);
    ASSERT_EQ(NW_AnzahlNachweise(), 2);
    const NW_NACHWEIS* c = NW_Editor().LetzterNachweis;
    EXPECT_EQ(c->Nummer, 3);
    EXPECT_EQ(c->Flags, 0);
    // The third of the stored values "0 0 1", which replaces the default of the button.
    EXPECT_EQ(c->Optionswerte[2], 1);
    const NW_EXTREMIERUNG* e = c->ErsteExtremierung;
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->Regel, 1);
    EXPECT_EQ(e->Art2, 1);
    // Option values not in the section keep the buttons' defaults.
    EXPECT_EQ(NW_Editor().ErsterNachweis->Optionswerte[0], 1);
    EXPECT_EQ(NW_Editor().ErsterNachweis->Optionswerte[1], 3);
}

TEST_F(AustauschTest, TailDefaultsAndMissingLines) {
    // A value that no default has, to show that neither a missing "Holz:" line nor a short one
    // changes the timber factors.
    NW_Einstellungen().Kmod[0] = 0.5;
    // "Para:" has eight values here, two whole numbers and six factors. The reader must add 1.5
    // and 1.15 for the last two, which are checked below.
    ASSERT_EQ(Lies("NACHWEISE-2003 0\n4\nSnow: -2\nPara: 1 2 1.4 1.2 1.3 1.0 1.5 1.15\n"), 1);
    EXPECT_EQ(NW_Einstellungen().Snow, 0);
    EXPECT_EQ(NW_Einstellungen().StahlRegel, 1);
    EXPECT_EQ(NW_Einstellungen().GammaWahl, 2);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Beton[0], 1.4);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Beton[6], 1.5);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Beton[7], 1.15);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Kmod[0], 0.5);  // no "Holz:" line
    // Only the four whole numbers: the service class is taken, the factors keep their values.
    ASSERT_EQ(Lies("NACHWEISE-2003 0\n4\nHolz: 2 0 0 1\n"), 1);
    EXPECT_EQ(NW_Einstellungen().Nutzungsklasse, 2);
    EXPECT_DOUBLE_EQ(NW_Einstellungen().Kmod[0], 0.5);
}

TEST_F(AustauschTest, BrokenLinesStopReadingAndNewerVersionsWarn) {
    // Five of nine numbers: reading breaks off before a record is made.
    EXPECT_EQ(Lies("NACHWEISE-2003 1\n4\n 1 5 1 0 0\n"), 0);
    // The load row fails at "x", where psi is expected. The check and its collective stay, but the
    // collective has no rows.
    EXPECT_EQ(Lies("NACHWEISE-2003 1\n4\n 1 5 1 0 1 0 0 0 0 «A»\n 0 0 0\n 0\n      1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 «K»\n "
                   "4 1 x\n"),
              0);
    ASSERT_EQ(NW_AnzahlNachweise(), 1);
    EXPECT_TRUE(NW_Editor().ErsterNachweis->ErstesLastkollektiv->Zeilen.empty());
    EXPECT_EQ(Lies("ohne Abschnitt\n"), 0);
    // The check kept from the section before is gone: the old list is freed before the heading is
    // looked for.
    EXPECT_EQ(NW_AnzahlNachweise(), 0);
    // Version 7 gives the warning and is then read as version 4, which is why the "Snow:" line
    // still takes effect.
    ASSERT_EQ(Lies("NACHWEISE-2003 0\n7\nSnow: 1\n"), 1);
    ASSERT_FALSE(scripted::messages().empty());
    EXPECT_EQ(scripted::messages().back().title, "Warnung");
    EXPECT_EQ(NW_Einstellungen().Snow, 1);
}

// A broken section whose element count (2000000000) the rows after it do not fill: reading stops
// at the end of the rows as for any broken element line (result 0, the rule without elements, the
// check read so far kept), without asking memory for the two thousand million rows announced.
TEST_F(AustauschTest, ACountBeyondItsRowsStopsReadingLikeABrokenRow) {
    struct Fall {
        const char* name;
        const char* block;  // after the check line and its scope and option lines
    };
    const Fall faelle[] = {
        {"Extremierung", "      1 2000000000 1 1 1 0 0 1 1 1 1 0 0 «R»\n          1 1.0 1.0 1.35 1.0\n"},
        {"Lastkollektiv", "      1 2000000000 1 1 0 0 1 1 1 1 0 0 «K»\n          1 1 1.0 1.35\n"},
        {"Generierung", "      1 1 2000000000 0 0 0 0 0 0 0 0 «G»\n          1 1 1 0\n"},
        {"Faktortabelle", "      1 1 0 0 0 0 0 0 0 0 0 «G»\n2000000000 0 1 1 0\n 1 1 1.0 1.0 1.35 1.0\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The first letter of the case name picks the count that is set to 1 in the check line:
        // rules, collectives or generation rules. The factor table belongs to a generation rule
        // and so shares the last one. A new case needs a letter that fits this choice and the
        // branches below.
        const char* zaehler = f.name[0] == 'E' ? "1 0 0" : f.name[0] == 'L' ? "0 1 0" : "0 0 1";
        const std::string s =
            std::string("NACHWEISE-2003 1\n4\n 1 5 1 ") + zaehler + " 0 0 0 «A»\n 0 0 0\n 0\n" + f.block;
        const int ergebnis = Lies(s);
        ASSERT_EQ(NW_AnzahlNachweise(), 1);
        const NW_NACHWEIS* n = NW_Editor().ErsterNachweis;
        if (f.name[0] == 'E') {
            EXPECT_EQ(ergebnis, 0);
            ASSERT_NE(n->ErsteExtremierung, nullptr);
            EXPECT_TRUE(n->ErsteExtremierung->Zeilen.empty());
        } else if (f.name[0] == 'L') {
            EXPECT_EQ(ergebnis, 0);
            ASSERT_NE(n->ErstesLastkollektiv, nullptr);
            EXPECT_TRUE(n->ErstesLastkollektiv->Zeilen.empty());
        } else if (f.name[0] == 'G') {
            EXPECT_EQ(ergebnis, 0);
            ASSERT_NE(n->ErsteLkGenerierung, nullptr);
            EXPECT_TRUE(n->ErsteLkGenerierung->Zeilen.empty());
        } else {
            ASSERT_NE(n->ErsteLkGenerierung, nullptr);
            // The table may hold the one complete row of the text, but nothing for the rows that
            // were merely announced. The result is not compared in this case.
            EXPECT_LE(n->ErsteLkGenerierung->Lastfalltabelle.size(), 1u);
        }
    }
}

TEST_F(AustauschTest, WriterTakesTheNationalLoadFactorsFirst) {
    Aktiviere_NAD("EC-Standardparameter");
    NAD_EC0* e = Get_Aktiv_NAD_EC0();
    ASSERT_NE(e, nullptr);
    // The first index runs over the kinds of action within a design situation, so situation s and
    // kind k stand at NAD_EC0_ARTEN * s + k.
    e->Gamma[0][0] = 1.4;                       // persistent, permanent, sup
    e->Gamma[NAD_EC0_ARTEN * 1 + 5][0] = 1.05;  // accidental action
    e->Gamma[NAD_EC0_ARTEN * 2 + 6][0] = 0.95;  // earthquake action
    e->Psi[7][0] = 0.66;                        // snow above NN + 1000 m
    e->Psi[6][0] = 0.44;
    // Snow picks the row for the snow action: with 1 it is Psi[7], so entry 6 of the editor's
    // table must become 0.66, with 0 it is Psi[6] and 0.44. The entry after it comes from Psi[8].
    NW_Einstellungen().Snow = 1;
    // The text is of no interest here; what counts is that writing refreshes the tables checked
    // below.
    Geschrieben();
    const NW_Faktortabellen& t = NW_Beiwerte();
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[0], 1.4);
    // The accidental action has no factor in the persistent table; its 1.05 must turn up in the
    // table of the accidental situation instead.
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_sup1_norm[5], 0.0);
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_spec[5], 1.05);
    EXPECT_DOUBLE_EQ(t.Eurocode_gamma_inf1_erdb[5], 0.95);
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[6], 0.66);
    EXPECT_DOUBLE_EQ(t.Eurocode_psi_0[7], e->Psi[8][0]);
    NW_Einstellungen().Snow = 0;
    // The changed setting reaches the tables only with the next writing, so the section is written
    // again before the comparison.
    Geschrieben();
    EXPECT_DOUBLE_EQ(NW_Beiwerte().Eurocode_psi_0[6], 0.44);
}

}  // namespace
