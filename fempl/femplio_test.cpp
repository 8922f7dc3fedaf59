// The plate solver's support layer: twenty file slots and their modes, the memory budget from
// the environment, the text services, the program arguments and the page head.
#include "fempl/femplio.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "platform/laufkonfig.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

// Checks the support layer from the outside: file slots, memory pool, text services, program
// arguments and page head, each through real files, environment variables or strings. The slot
// table and the pool are process-wide state, so two fixtures reset them around each of their
// tests; without that, the exact slot numbers expected below would depend on earlier tests. This
// fixture empties the file table before and after a test. TearDown runs before the member dir is
// destroyed, so the slots are closed while the directory still stands.
class FemPlDateien : public ::testing::Test {
protected:
    void SetUp() override { DateiTabelleZuruecksetzen(); }
    void TearDown() override { DateiTabelleZuruecksetzen(); }
    TempDir dir;
};

// Fills the table completely, so the next opening must fail although its mode would create the
// file. After slot 7 is closed, the same opening succeeds and gets exactly that gap.
TEST_F(FemPlDateien, ZwanzigSlots) {
    std::vector<int> slots;
    for (int i = 0; i < 20; ++i) {
        slots.push_back(DateiNeuAnlegen(dir.file("d" + std::to_string(i))));
        EXPECT_EQ(slots.back(), i);
    }
    EXPECT_EQ(DateiOeffnen(dir.file("d21"), 2), -1);
    EXPECT_EQ(DateiSchliessen(slots[7]), 0);
    // A slot that is already closed is reported as -1, not accepted a second time.
    EXPECT_EQ(DateiSchliessen(slots[7]), -1);
    EXPECT_EQ(DateiOeffnen(dir.file("d21"), 2), 7);
    // 20 is one past the last valid slot, 19.
    EXPECT_EQ(DateiSchliessen(20), -1);
}

TEST_F(FemPlDateien, ModiLesenSchreibenPositionieren) {
    const std::string name = dir.file("werte.bin");
    EXPECT_EQ(DateiOeffnen(name, 0), -1);  // must exist
    // 5 is no mode; the refusal must not create the file either.
    EXPECT_EQ(DateiOeffnen(name, 5), -1);
    const int s = DateiOeffnen(name, 2);  // created
    ASSERT_GE(s, 0);
    EXPECT_EQ(DateiExistiert(name), 1);
    const char text[] = "abcdef";
    EXPECT_EQ(DateiSchreiben(s, text, 6), 6);
    EXPECT_EQ(DateiPositionieren(s, 2, 0), 2);
    EXPECT_EQ(DateiPositionieren(s, 1, 1), 3);
    EXPECT_EQ(DateiPositionieren(s, 0, 2), 6);
    // Origins run from 0 to 2, so 3 is refused.
    EXPECT_EQ(DateiPositionieren(s, 0, 3), -1);
    // Four bytes into a file of six leaves two to read: the request for 8 returns 2, and the
    // zeroed buffer terminates "ef" for the string comparison.
    DateiPositionieren(s, 4, 0);
    char puffer[8] = {};
    EXPECT_EQ(DateiLesen(s, puffer, 8), 2);
    EXPECT_STREQ(puffer, "ef");
    EXPECT_EQ(DateiLeeren(s), 0);
    EXPECT_EQ(DateiSchliessen(s), 0);
    EXPECT_EQ(DateiLesen(s, puffer, 1), -1);
    const int neu = DateiOeffnen(name, 1);  // anew
    // The end of the file lies at 0, which shows that mode 1 discarded the six bytes written
    // before.
    EXPECT_EQ(DateiPositionieren(neu, 0, 2), 0);
    DateiSchliessen(neu);
    EXPECT_EQ(DateiLoeschen(name), 0);
    EXPECT_EQ(DateiExistiert(name), 0);
}

// The entries by reference: names as texts of a length, slots and counts as 16-bit and 32-bit
// values.
TEST_F(FemPlDateien, EintraegeMitVerweisenUndNamenAlsText) {
    std::string n;
    const struct {
        const char* text;
        int laenge;
        const char* name;
    } faelle[] = {
        {"  abc.fin   ", 12, "abc.fin"},  // leading blanks skipped, trailing ones end the name
        {"abc.fin rest", 12, "abc.fin"},  // the name runs to the next white space
        {"abc.fin", 3, "abc"},            // or to the length
        {"\tx", 5, "x"},
        {"   ", 3, ""},
    };
    for (const auto& f : faelle) {
        ASSERT_TRUE(FemPlDateinameAusText(f.text, f.laenge, &n)) << f.text;
        EXPECT_EQ(n, f.name) << f.text;
    }
    // 259 characters is the longest name accepted. The length 300 is larger than either text, so
    // the shorter one passes only if its terminating null ends the name.
    const std::string lang(260, 'a'), knapp(259, 'a');
    EXPECT_FALSE(FemPlDateinameAusText(lang.c_str(), 300, &n));
    EXPECT_TRUE(FemPlDateinameAusText(knapp.c_str(), 300, &n));
    // A refused name takes each entry's ordinary failure value: 0 for the existence check, -1 for
    // deleting and creating.
    EXPECT_EQ(DateiExistiertT(lang.c_str(), 300), 0);
    EXPECT_EQ(DateiLoeschenT(lang.c_str(), 300), -1);
    EXPECT_EQ(DateiNeuAnlegenT(lang.c_str(), 300), -1);

    // A name as the solver hands it over: blank-padded in a field of fixed length.
    std::string feld = " " + dir.file("verweis.bin");
    // The field gets 20 trailing blanks besides its leading one, so every call below has to cut
    // the name out of it first.
    feld.resize(feld.size() + 20, ' ');
    const int laenge = static_cast<int>(feld.size());
    const int16_t modus = 2;
    const int16_t s = DateiOeffnenT(feld.c_str(), &modus, laenge);
    ASSERT_GE(s, 0);
    EXPECT_EQ(DateiExistiertT(feld.c_str(), laenge), 1);
    const double werte[2] = {1.5, -2.25};
    const int32_t sechzehn = 16;
    const int16_t acht = 8;
    // The three writes append 16 + 8 + 8 = 32 bytes, leaving 1.5, -2.25, 1.5, -2.25 in the file.
    EXPECT_EQ(DateiSchreibenR(&s, werte, &sechzehn), 16);
    EXPECT_EQ(DateiSchreibenR16(&s, werte, &acht), 8);
    EXPECT_EQ(DateiSchreibenW(&s, &werte[1], 8), 8);
    const int32_t null = 0, acht32 = 8;
    const int16_t anfang = 0;
    // Skips the first real, so the three reads return the second to fourth: -2.25, 1.5, -2.25.
    EXPECT_EQ(DateiPositionierenR(&s, &acht32, &anfang), 8);
    double gelesen[3] = {};
    EXPECT_EQ(DateiLesenR16(&s, &gelesen[0], &acht), 8);
    EXPECT_EQ(DateiLesenR(&s, &gelesen[1], &acht32), 8);
    EXPECT_EQ(DateiLesenW(&s, &gelesen[2], 8), 8);
    EXPECT_EQ(gelesen[0], -2.25);
    EXPECT_EQ(gelesen[1], 1.5);
    EXPECT_EQ(gelesen[2], -2.25);
    // modus holds 2 and serves here as the origin "end"; 32 is the total written above.
    EXPECT_EQ(DateiPositionierenR(&s, &null, &modus), 32);  // from the end
    EXPECT_EQ(DateiLeerenR(&s), 0);
    EXPECT_EQ(DateiOhneWirkungR(&s, &null), 0);
    EXPECT_EQ(DateiSchliessenR(&s), 0);
    EXPECT_EQ(DateiSchliessenR(&s), -1);
    EXPECT_EQ(AdresseVon(&feld), static_cast<const void*>(&feld));
    // Created anew: empty again.
    const int16_t n2 = DateiNeuAnlegenT(feld.c_str(), laenge);
    ASSERT_GE(n2, 0);
    EXPECT_EQ(DateiPositionierenR(&n2, &null, &modus), 0);
    DateiSchliessenR(&n2);
    EXPECT_EQ(DateiLoeschenT(feld.c_str(), laenge), 0);
    EXPECT_EQ(DateiExistiertT(feld.c_str(), laenge), 0);
}

// Runs the pool under a chosen RIRERID. A new value takes effect in three steps: change the
// environment, read the run configuration again, and make the pool forget its budget. TearDown
// does the same with the variable removed, so that no limit or block reaches a later test.
class FemPlSpeicher : public ::testing::Test {
protected:
    void TearDown() override {
        ::unsetenv("RIRERID");
        talp::laufKonfigurationNeuLesen();
        SpeicherZuruecksetzen();
    }
    // Null removes the variable instead of setting it, which gives the case without any limit.
    void budget(const char* wert) {
        if (wert)
            ::setenv("RIRERID", wert, 1);
        else
            ::unsetenv("RIRERID");
        talp::laufKonfigurationNeuLesen();
        SpeicherZuruecksetzen();
    }
};

TEST_F(FemPlSpeicher, BudgetAusRirerid) {
    budget("256");
    EXPECT_EQ(SpeicherBudget(), 268435456);
    // 800,000,000 bytes exceed the 268,435,456 of the budget.
    EXPECT_EQ(SpeicherBlockHolen(8, 100000000), -1);
    const int s = SpeicherBlockHolen(8, 1000);
    ASSERT_GE(s, 0);
    // A block is charged one element more than asked, less one byte: 1000 reals cost 1001 * 8 - 1
    // = 8007 bytes. Freeing it must give back the same amount.
    EXPECT_EQ(SpeicherBudget(), 268435456 - (1001 * 8 - 1));
    SpeicherBlockFreigeben(s);
    EXPECT_EQ(SpeicherBudget(), 268435456);
    const int64_t n = SpeicherVerfuegbar(8);
    EXPECT_GT(n, 0);
    // The count offered must fit with that surcharge included, not just as n * 8.
    EXPECT_LE((n + 1) * 8 - 1, 268435456);
    // Unset, not a number, zero and negative all mean unlimited. The cast gives the null entry the
    // same type as the literals, without which the list has no common element type.
    for (const char* w : {static_cast<const char*>(nullptr), "abc", "0", "-5"}) {
        budget(w);
        EXPECT_EQ(SpeicherBudget(), -1) << (w ? w : "(none)");
    }
}

TEST_F(FemPlSpeicher, BlockMitVerweisen) {
    budget("1");  // one megabyte
    const int16_t acht = 8;
    const int32_t viele = 1 << 20, wenige = 1000;
    EXPECT_LT(SpeicherBlockHolenR(&acht, &viele), 0);  // 8 MB beyond the budget
    const int16_t slot = SpeicherBlockHolenR(&acht, &wenige);
    // Slot 0 shows that the refused request before it used up no slot.
    EXPECT_EQ(slot, 0);
    EXPECT_EQ(SpeicherBudget(), (1 << 20) - (1001 * 8 - 1));
    EXPECT_EQ(SpeicherBlockFreigeben(slot), 0);
}

TEST_F(FemPlSpeicher, SlotsUndHinweis) {
    // Without a budget, only the number of slots limits the pool.
    budget(nullptr);
    int s[6];
    for (int i = 0; i < 6; ++i) s[i] = SpeicherBlockHolen(8, 10);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(s[i], i);
    EXPECT_EQ(SpeicherBlockFreigeben(3), 0);
    EXPECT_EQ(SpeicherBlockFreigeben(3), -1);
    EXPECT_EQ(SpeicherBlockFreigeben(10), -1);
    // The gap left by block 3 is filled before slot 6 is used.
    EXPECT_EQ(SpeicherBlockHolen(8, 10), 3);
    // Zero size or zero count is refused and takes no slot, since the loop below still gets 6 to
    // 9. With all ten in use, the next request fails.
    EXPECT_EQ(SpeicherBlockHolen(0, 10), -1);
    EXPECT_EQ(SpeicherBlockHolen(8, 0), -1);
    for (int i = 6; i < 10; ++i) EXPECT_EQ(SpeicherBlockHolen(8, 1), i);
    EXPECT_EQ(SpeicherBlockHolen(8, 1), -1);
    EXPECT_NE(SpeicherBlockAdresse(9), nullptr);
    SpeicherBloeckeFreigeben();
    EXPECT_EQ(SpeicherBlockAdresse(9), nullptr);
}

TEST(FemPlText, ZahlTextUndEinsetzen) {
    EXPECT_EQ(ZahlText(7, 3), "007");
    EXPECT_EQ(ZahlText(7, -3), "  7");
    // A negative width blanks leading zeros but keeps the last position, so zero stays visible.
    EXPECT_EQ(ZahlText(0, -3), "  0");
    // Width 7 is limited to five digits.
    EXPECT_EQ(ZahlText(12345, 7), "12345");
    EXPECT_EQ(ZahlText(5, 0), "");
    EXPECT_EQ(ZahlText(123, 2), "<3");  // quotient 12 shows the character 12 + 48
    std::string zeile = "abc";
    // Column 5 lies beyond "abc", so column 4 is filled with a blank. Two of the three characters
    // go in, and the next free column is 5 + 2 = 7.
    EXPECT_EQ(TextEinsetzen("XYZ", zeile, 5, 2), 7);
    EXPECT_EQ(zeile, "abc XY");
    EXPECT_EQ(TextLaenge("ab  "), 2);
}

// The solver's argument service hands out the arguments the test program was started with, as
// the test framework kept them.
TEST(FemPlText, ProgrammArgumentGibtDieAufrufargumente) {
    const std::vector<std::string> argv = ::testing::internal::GetArgvs();
    std::string text = "unverändert";
    EXPECT_EQ(ProgrammArgument(-1, &text, 20), -1);
    EXPECT_EQ(ProgrammArgument(0, &text, 20), 0);
    // The argument count is one past the last valid index. The three calls so far must leave the
    // text alone, which the comparison after them checks.
    EXPECT_EQ(ProgrammArgument(static_cast<int>(argv.size()), &text, 20), -1);
    EXPECT_EQ(text, "unverändert");
    // Starts at 1 because index 0 is the program's name; if the program was started without
    // arguments, the loop checks nothing.
    for (int i = 1; i < static_cast<int>(argv.size()); ++i) {
        SCOPED_TRACE(argv[static_cast<size_t>(i)]);
        const std::string& a = argv[static_cast<size_t>(i)];
        // Room for the whole argument: blank-padded to the room given.
        const int platz = static_cast<int>(a.size()) + 4;
        ASSERT_EQ(ProgrammArgument(i, &text, platz), static_cast<int>(a.size()));
        EXPECT_EQ(text, a + "    ");
        // Less room: cut there.
        if (a.size() > 2) {
            ASSERT_EQ(ProgrammArgument(i, &text, 2), 2);
            EXPECT_EQ(text, a.substr(0, 2));
        }
    }
}

// Prints a head with a fixed date, so the result does not depend on the day of the run, and closes
// the file before reading it back so that buffered output is written. The head begins with a form
// feed. Day and month are blank-padded and the year has two digits: 5, 3, 2007 gives " 5. 3.07".
TEST(FemPlText, Seitenkopf) {
    TempDir dir;
    const std::string name = dir.file("kopf.txt");
    FILE* f = std::fopen(name.c_str(), "w");
    FemPlDruckKopf k;
    k.zeile1 = "Zeile 1";
    k.zeile2 = "Zeile 2";
    k.projekt = "P-0815   Neubau Halle";
    k.tag = 5;
    k.monat = 3;
    k.jahr = 2007;
    int status = 0;
    Seitenkopf(f, k, 3, 2, 14, &status);
    std::fclose(f);
    EXPECT_EQ(status, 9);
    const std::string t = talp::test::readFile(name);
    EXPECT_EQ(t.substr(0, 9), "\fZeile 1\n");
    EXPECT_NE(t.find(std::string(49, ' ') + " 5. 3.07"), std::string::npos) << t;
    EXPECT_NE(t.find("(kN,cm,sec)"), std::string::npos);
    EXPECT_NE(t.find("\n Projekt: P-0815   Neubau Halle"), std::string::npos);
    EXPECT_NE(t.find("Blatt    2"), std::string::npos) << t;
    EXPECT_NE(t.find("Seite        14"), std::string::npos);
}

}  // namespace
