// Tests of the list writers: text, tab, heading and check lines with their numbering and verdicts, number
// tidying, positions, list files replaced only when whole (full disks, failed writes), side and error lists.
#include "report/ioliwrt.h"
#include "report/zavtext.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <iterator>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialog/imsgbuffer.h"
#include "platform/zavtable.h"

#include "base/ibauteil.h"
#include "dialog/imsg.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

class IoliwrtTest : public talp::test::FreshState {
protected:
    static std::string schreibe(const std::function<void(std::FILE*)>& calls) { return talp::test::writtenBy(calls); }

    talp::test::TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// Text lines.

TEST_F(IoliwrtTest, TextNoteAndTitleLines) {
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(_ZavTxtZeile(f, "Bodenpressung %s = %.2f kN/m\xCE/2", "\xCC", 125.5), 32);
        _ZavTxtZeile(f, "schon mit Zeilenende\n");
        _ZavTxtZeile(f, "%s", "");  // an empty text still gives one empty line
        ZavHinweisZeile(f, "Hinweis %d", 1);
        ZavTitelZeile(f, "Titel");
        ZavAusgabeSchalter().hinweis = 0;
        EXPECT_EQ(ZavHinweisZeile(f, "nicht geschrieben"), 17);
        ZavAusgabeSchalter().text = 0;
        _ZavTxtZeile(f, "auch nicht");
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/textzeilen.zav"));
}

TEST_F(IoliwrtTest, PercentSignsAreFormattedTwiceAndDataNeverAsFormat) {
    const std::string bytes = schreibe([](std::FILE* f) {
        _ZavTxtZeile(f, "Wandneigung = %.0f%%%%", 5.0);   // one percent sign
        _ZavTxtZeile(f, "Name: %s", "100% %s %d %n");     // data with percent signs
        ZavTxtZeileMarkiert(f, "Ausnutzung 80 %%%%", 1);  // the text is a format
        ZavTxtTabZeile(f, 4.0, "Anteil 20 %%");           // handed on once
        ZavNachweisZeile(f, "Anteil %%%%", 1.0, "<=", 2.0, 1, "%%%%", "ok", nullptr);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/prozent.zav"));
    EXPECT_EQ(bytes.find("%%"), std::string::npos);
    EXPECT_NE(bytes.find(" Name: 100% %s %d %n\n"), std::string::npos);
}

TEST_F(IoliwrtTest, TabLinesAndMarkedLines) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavTxtTabZeile(f, 3.5, "a\xCEtb");
        ZavTxtZeileFormat(f, 6.0, "%s\xCEt%d", "c", 7);
        _ZavTxtNTabZeile(f, "\xCEt2.5 erste\xCEt8 zweite\xCEt12.25 dritte");
        ZavTxtNTabZeileF(f, "%s\xCEt%.1f Wert", "ohne Tab ", 4.0);
        ZavSetLinkerRand(f, 1.5);
        ZavTxtZeileMarkiert(f, "nicht erf\x81llt", 0);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/tabzeilen.zav"));
    // The tab stops are the caller's positions in cm, one "2 position" record each, in front of
    // the line they serve; a tab given in the text itself ("\xCEt%.1f") stands at its value.
    const auto npos = std::string::npos;
    EXPECT_NE(bytes.find("0x0 1\n2 3.5\n-1\n a\xCEtb\n"), npos);
    EXPECT_NE(bytes.find("0x0 1\n2 6\n-1\n c\xCEt7\n"), npos);
    EXPECT_NE(bytes.find("0x0 3\n2 2.5\n2 8\n2 12.25\n-1\n \xCEterste\xCEtzweite\xCEtdritte\n"), npos);
    EXPECT_NE(bytes.find("0x0 1\n2 4\n-1\n ohne Tab \xCEtWert\n"), npos);
    // The marked line's mark "!!" stands at the right margin (17.5 cm), and the left margin of
    // 1.5 cm holds again after it.
    const std::size_t marke = bytes.find("@@ZAV MARGINS 1 17.5 0\n");
    ASSERT_NE(marke, npos);
    EXPECT_NE(bytes.find(" \xCE"
                         "b!!\n",
                         marke),
              npos);
    EXPECT_NE(bytes.find("@@ZAV MARGINS 1 1.5 0\n", marke), npos);
}

TEST_F(IoliwrtTest, NumberTidying) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"12.500 m", "12.5 m"},
        {"3.000", "3"},
        {"1.5.2", "1.5.2"},
        {"Abb. 3", "Abb. 3"},
        {"q = 2.50 kN", "q = 2.5 kN"},
        {"ende 3.", "ende 3."},
        {"3. m", "3 m"},
        {"1.050", "1.05"},
        {"0.000 und 10.10", "0 und 10.1"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZavZahlenKuerzen(f.ein), f.aus) << f.ein;
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavSetZahlenKuerzen(1);
        _ZavTxtZeile(f, "l = %.3f m, b = %.3f m", 12.5, 3.0);
        ZavSetZahlenKuerzen(0);
        _ZavTxtZeile(f, "l = %.3f m", 12.5);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/zahlen_kuerzen.zav"));
}

// ---------------------------------------------------------------------------------------------
// Headings.

TEST_F(IoliwrtTest, HeadingExampleAndNumbering) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavInitUeberschriften(3, 1, 0);
        ZavUeberschrift(f, 1, "System");
        ZavUeberschrift(f, 2, "Abmessungen");
        ZavUeberschrift(f, 2, "Belastung");
        ZavUeberschrift(f, 3, "Lastfall %d", 1);
        ZavUeberschrift(f, 5, "tief");  // counts and is written as level 4
        ZavUeberschrift(f, 0, "nichts");
        ZavUeberschrift(f, 1, "Nachweise");
        ZavUeberschrift(f, 2, "Grundbruch");
        ZavUeberschriftOhneMarke(f, 2, "ohne Marke");
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/ueberschriften.zav"));
    EXPECT_EQ(ZavGetUeberschriftNr(1), 2);
    EXPECT_EQ(ZavGetUeberschriftNr(2), 2);
    EXPECT_EQ(ZavGetUeberschriftNr(3), 0);
    EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 1.32);  // the level-5 heading raised the levels to 4
}

TEST_F(IoliwrtTest, HeadingsInFrontAndWithoutNumbers) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavInitUeberschriften(3, 1, 1);
        ZavUeberschrift(f, 1, "vorn");
        ZavInitUeberschriften(3, 1, 2);
        ZavUeberschrift(f, 2, "ohne Nummer");
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/ueberschriften_vorn.zav"));
    EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 0.0);
}

TEST_F(IoliwrtTest, HeadingCounters) {
    ZavInitUeberschriften(6, 2, 0);
    ZavUeberschriftZaehlen(0);
    ZavUeberschriftZaehlen(9);
    EXPECT_EQ(ZavGetUeberschriftNr(1), 1);
    EXPECT_EQ(ZavGetUeberschriftNr(4), 1);
    EXPECT_EQ(ZavSetUeberschriftNr(7, 5), 4);
    EXPECT_EQ(ZavGetUeberschriftNr(4), 5);
    EXPECT_EQ(ZavUeberschrift(nullptr, 1, "x"), 0);
    EXPECT_EQ(ZavGetUeberschriftNr(1), 1);  // a null file does not count
}

TEST_F(IoliwrtTest, DigitsWidenTheNumberColumn) {
    ZavInitUeberschriften(3, 1, 0);
    const int stellen[3] = {2, 1, 1};
    ZavSetUeberschriftStellen(stellen);
    const std::string bytes = schreibe([](std::FILE* f) { ZavUeberschrift(f, 2, "breit"); });
    EXPECT_NE(bytes.find("\n1 1.34\n"), std::string::npos);  // 0.48 + 0.28 + 0.28 + 0.3
    EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 1.34);
}

// ---------------------------------------------------------------------------------------------
// Check lines.

TEST_F(IoliwrtTest, CheckLines) {
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(
            ZavNachweisZeile(f, "Ausnutzung", 1.004, "<=", 1.000, 2, "", "\x88 erf\x81llt", "\x88 nicht erf\x81llt"),
            1);
        EXPECT_EQ(ZavNachweisZeile(f, "Gleiten", 1.3, "<=", 1.25, 2, "kN", "ok", "\x88 nicht erf\x81llt"), 0);
        EXPECT_EQ(ZavNachweisZeile(f, "Relation", 1.0, "!=", 2.0, 1, nullptr, "ok", "falsch"), 0);
        EXPECT_EQ(ZavNachweisZeile(f, nullptr, 2.0, ">", 2.0, 0, nullptr, nullptr, nullptr), 0);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/nachweiszeilen.zav"));
}

TEST_F(IoliwrtTest, CheckVerdictsWithoutList) {
    struct Fall {
        double a;
        const char* rel;
        double b;
        int n;
        int ok;
    };
    const Fall faelle[] = {
        {1.004, "<=", 1.0, 2, 1}, {1.004, "=<", 1.0, 3, 0}, {0.996, ">=", 1.0, 2, 1},
        {1.0, "=>", 1.1, 1, 0},   {1.0, "<", 1.1, 1, 1},    {1.0, "<", 1.004, 2, 0},
        {2.0, ">", 1.0, 0, 1},    {1.0, "!=", 2.0, 1, 0},   {1.0, nullptr, 1.0, 1, 0},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(ZavNachweisZeile(nullptr, "x", f.a, f.rel, f.b, f.n, "", "", ""), f.ok)
            << f.a << " " << (f.rel ? f.rel : "null") << " " << f.b;
}

// A check line shows a and b each rounded to the decimals given; the sign and the verdict must not contradict
// the two numbers shown. Hand values (2 decimals unless noted):
//   10.054 against 10.056: shown 10.05 and 10.06, so "<" (a - b = -0.002 rounds to 0.00, which alone gave "=");
//   1.006 against 1.004: shown 1.01 and 1.00, so ">" and "<=" not met (a - b = 0.002 rounds to 0.00);
//   1.004 against 1.006 with ">=": shown 1.00 and 1.01, so "<" and not met;
//   54.4 against 54.6 at 0 decimals: shown 54 and 55, so "<";
//   1.004 against 1.000: shown 1.00 and 1.00, a - b = 0.004 -> 0.00, "=" and "<=" met (unchanged);
//   1.004 against 0.996: shown 1.00 and 1.00, a - b = 0.008 -> 0.01, ">" and "<=" not met (unchanged);
//   -0.004 against 0: shown -0.00 and 0.00, the same number, a - b = -0.004 -> 0.00, "=".
TEST_F(IoliwrtTest, SignAndVerdictFollowTheNumbersShown) {
    struct Fall {
        double a;
        double b;
        int n;
        char zeichen;
        int kleinerGleich;   // verdict of a <= b
        int groesserGleich;  // verdict of a >= b
    };
    const Fall faelle[] = {
        {10.054, 10.056, 2, '<', 1, 0}, {1.006, 1.004, 2, '>', 0, 1}, {1.004, 1.006, 2, '<', 1, 0},
        {54.4, 54.6, 0, '<', 1, 0},     {1.004, 1.0, 2, '=', 1, 1},   {1.004, 0.996, 2, '>', 0, 1},
        {-0.004, 0.0, 2, '=', 1, 1},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(ZavVergleichZeichen(f.a, f.b, f.n), f.zeichen) << f.a << " " << f.b;
        EXPECT_EQ(ZavVergleichZeichenRel(f.a, f.b, f.n, 0.0), f.zeichen) << f.a << " " << f.b;
        EXPECT_EQ(ZavNachweisZeile(nullptr, "x", f.a, "<=", f.b, f.n, "", "", ""), f.kleinerGleich) << f.a;
        EXPECT_EQ(ZavNachweisZeile(nullptr, "x", f.a, ">=", f.b, f.n, "", "", ""), f.groesserGleich) << f.a;
    }
    // A utilisation shown as 1.01 against 1.00 is written bold, with the failed text and the "!!" mark.
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(ZavNachweisZeile(f, "Maximale Ausnutzung U =", 1.006, "<=", 1.004, 2, "", "eingehalten",
                                   "nicht eingehalten"),
                  0);
    });
    EXPECT_NE(bytes.find("\xCE"
                         "b1.01 > 1.00"),
              std::string::npos)
        << bytes;
    EXPECT_NE(bytes.find("nicht eingehalten"), std::string::npos);
    EXPECT_NE(bytes.find("!!"), std::string::npos);
    char puffer[64];
    EXPECT_STREQ(ZavVergleichGrenzText("a", 1.006, "<=", 1.004, 2, puffer, sizeof puffer),
                 "1.01 > 1.00  \x88  a = 1.00");
    // Shown 2.01 > 2.00 names the larger value for kind 2, although a - b = 0.002 rounds to 0.00.
    EXPECT_STREQ(ZavVergleichText(2.006, 2.004, 2, 0.0, 2, "E", nullptr), "2.01 > 2.00  \x88 E = 2.01 ");
}

TEST_F(IoliwrtTest, ComparisonCharactersAndTexts) {
    EXPECT_EQ(ZavVergleichZeichen(1.004, 1.0, 2), '=');
    EXPECT_EQ(ZavVergleichZeichen(1.006, 1.0, 2), '>');
    EXPECT_EQ(ZavVergleichZeichen(0.9, 1.0, 2), '<');
    EXPECT_EQ(ZavVergleichZeichenRel(1.02, 1.0, 2, 0.05), '\xF7');
    EXPECT_EQ(ZavVergleichZeichenRel(1.2, 1.0, 2, 0.05), '>');
    EXPECT_STREQ(ZavVergleichText(1.5, 2.0, 2, 0.0, 1, "E", "kN"), "1.50 kN < 2.00 kN  \x88 E = 1.50 kN");
    EXPECT_STREQ(ZavVergleichText(2.5, 2.0, 1, 0.0, 4, "R", nullptr), "2.5 > 2.0  \x88 R = 2.0 ");
    EXPECT_STREQ(ZavVergleichText(2.5, 2.0, 1, 0.0, 3, "R", nullptr), "2.5 > 2.0");
    char puffer[64];
    EXPECT_STREQ(ZavVergleichGrenzText("zul", 3.0, "<=", 2.0, 1, puffer, sizeof puffer), "3.0 > 2.0  \x88  zul = 2.0");
    EXPECT_STREQ(ZavVergleichGrenzText("zul", 1.0, "<=", 2.0, 1, puffer, sizeof puffer), "1.0 < 2.0");
    char klein[6];
    EXPECT_STREQ(ZavVergleichGrenzText("zul", 3.0, "<=", 2.0, 1, klein, sizeof klein), "3.0 >");
    EXPECT_EQ(ZavStrLaenge("abc   "), 3);
    EXPECT_EQ(ZavStrLaenge("   "), 0);
    EXPECT_EQ(ZavStrLaenge(""), 0);
}

// ---------------------------------------------------------------------------------------------
// Positions and margins.

TEST_F(IoliwrtTest, PositionSlots) {
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(ZavPositionMerken(f), 0);
        EXPECT_EQ(ZavPositionMerken(f), 1);
        ZavPositionZurueck(f, 0);
        EXPECT_EQ(ZavPositionMerken(f), 0);
        ZavPositionZurueck(f, 12);
        ZavPositionZurueck(f, -1);
        ZavPositionZurueckHalten(f, 1);
        for (int i = 2; i < 10; ++i) EXPECT_EQ(ZavPositionMerken(f), i);
        testing::internal::CaptureStdout();
        EXPECT_EQ(ZavPositionMerken(f), -1);
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "Fehler in 'ioliwrt': Kein Positionierungsindex mehr frei!\n");
        ZavPositionFreigeben(5);
        EXPECT_EQ(ZavPositionMerken(f), 5);
        ZavZeilenVorschub(f, -1);
        ZavPlatzReservieren(f, 2);
        ZavPlatzReservierenKlein(f, 2);
        ZavSetLinkerRand(f, 2.0);
        ZavSetRechterRand(f, 1.0);
    });
    EXPECT_EQ(ZavPositionMerken(nullptr), -1);
    EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 2.0);
    EXPECT_DOUBLE_EQ(ZavGetRechterRand(), 1.0);
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/positionen.zav"));
}

// ---------------------------------------------------------------------------------------------
// Null list and write errors.

TEST_F(IoliwrtTest, NullListWritesNothing) {
    std::vector<OLITABSPALTE> sp;
    InitAllocOLITABSPALTE(2, &sp);
    const double werte[2] = {1.0, 2.0};
    sp[1].Typ = "m";
    sp[1].Daten = werte;
    ZavLegendeEintrag("a", "Breite");
    ZavListeZeile(0, "Zeile");
    EXPECT_EQ(_ZavTxtZeile(nullptr, "%s", "x"), 0);
    EXPECT_EQ(ZavHinweisZeile(nullptr, "x"), 0);
    EXPECT_EQ(ZavTitelZeile(nullptr, "x"), 0);
    EXPECT_EQ(ZavTxtZeileMarkiert(nullptr, "x", 0), 0);
    EXPECT_EQ(ZavTxtTabZeile(nullptr, 1.0, "x"), 0);
    EXPECT_EQ(_ZavTxtNTabZeile(nullptr, "\xCEt1 x"), 0);
    EXPECT_EQ(ZavUeberschrift(nullptr, 1, "x"), 0);
    EXPECT_EQ(ZavNachweisZeile(nullptr, "x", 1, "<=", 2, 1, "", "", "!"), 1);
    EXPECT_EQ(ZavTabelleSUEK(nullptr, 2, 2, sp.data(), nullptr, 999, 0x40, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(ZavLegende(nullptr), 0);
    EXPECT_EQ(ZavLiteratur(nullptr), 0);
    EXPECT_EQ(ZavListe(0, 1, nullptr), 0);
    EXPECT_EQ(ZavListeRahmen(nullptr, 0, -1), 0);
    EXPECT_EQ(ZavSymbolBild(nullptr, 1, 1, "x"), 0);
    EXPECT_EQ(ZavInlineZelle(nullptr, 1, 1), 0);
    ZavZeilenVorschub(nullptr, 1);
    ZavSetLinkerRand(nullptr, 3.0);
    EXPECT_DOUBLE_EQ(ZavGetLinkerRand(), 0.0);
    EXPECT_EQ(ZavListeSchliessen(nullptr), 0);
    EXPECT_EQ(ZavSchreibFehler(), 0);
}

TEST_F(IoliwrtTest, AFullDiskReachesTheCallerAtClose) {
    std::FILE* f = ZavListeOeffnenDatei(dir.file("VOLL.ZAV").c_str(), "1", "Fundament", 0);
    ASSERT_NE(f, nullptr);
    const talp::test::FailingWrites voll;
    const int d = voll.fd();
    ::dup2(d, ::fileno(f));  // the disk is full from here on
    ::close(d);
    ZavUeberschrift(f, 1, "System");
    for (int i = 0; i < 10; ++i) _ZavTxtZeile(f, "Zeile %d", i);  // buffered: no error yet
    EXPECT_EQ(ZavListeSchliessen(f), 102);
    ASSERT_FALSE(scripted::messages().empty());
    EXPECT_THAT(scripted::messages().back().lines, testing::Contains("Schreibfehler !!!"));
    EXPECT_EQ(ZavSchreibFehlerDatei(f), 0);  // reported once
}

TEST_F(IoliwrtTest, AFailedWriteIsReportedAtOnceWhenUnbuffered) {
    const talp::test::FailingWrites platte;
    std::FILE* f = platte.stream(true);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(_ZavTxtZeile(f, "Zeile"), -1);
    EXPECT_EQ(ZavNachweisZeile(f, "x", 1, "<=", 2, 1, "", "ok", ""), 1);
    EXPECT_GT(ZavSchreibFehler(), 0);
    EXPECT_EQ(ZavListeSchliessen(f), 102);
}

TEST_F(IoliwrtTest, ASoundListClosesWithoutMessageEvenBesideAFailedOne) {
    std::FILE* f = ZavListeOeffnenDatei(dir.file("gut.zav").c_str(), "1", "x", 1);
    ASSERT_NE(f, nullptr);
    const talp::test::FailingWrites platte;
    std::FILE* voll = platte.stream(true);
    ASSERT_NE(voll, nullptr);
    EXPECT_EQ(ZavFehlerZeile(voll, 5, "Fehler"), 5);
    EXPECT_GT(ZavSchreibFehlerDatei(voll), 0);
    _ZavTxtZeile(f, "Zeile");
    EXPECT_EQ(ZavListeSchliessen(f), 0);
    EXPECT_TRUE(scripted::messages().empty());
    EXPECT_EQ(ZavListeSchliessen(voll), 102);
}

// A list is written beside the old one and takes its place only when it was closed without a
// write failure; a list that fails keeps the last good one.
TEST_F(IoliwrtTest, AListReplacesTheOldOneOnlyWhenWhole) {
    const std::string pfad = dir.file("WAND1.ZAV");
    ASSERT_TRUE(talp::test::writeFile(pfad, "alte Liste"));
    std::FILE* f = ZavListeOeffnenDatei(pfad.c_str(), "1", "Fundament", 1);
    ASSERT_NE(f, nullptr);
    _ZavTxtZeile(f, "Zeile");
    EXPECT_EQ(talp::test::readFile(pfad), "alte Liste");
    ASSERT_EQ(ZavListeSchliessen(f), 0);
    EXPECT_NE(talp::test::readFile(pfad).find(" POS. 1: Fundament"), std::string::npos);

    const std::string gut = talp::test::readFile(pfad);
    f = ZavListeOeffnenDatei(pfad.c_str(), "2", "Köcher", 1);
    ASSERT_NE(f, nullptr);
    // The disk fills up under the open list.
    const talp::test::FailingWrites platte;
    const int voll = platte.fd();
    ASSERT_GE(voll, 0);
    ::dup2(voll, ::fileno(f));
    ::close(voll);
    for (int i = 0; i < 10; ++i) _ZavTxtZeile(f, "Zeile %d", i);
    EXPECT_EQ(ZavListeSchliessen(f), 102);
    EXPECT_EQ(talp::test::readFile(pfad), gut);
    int dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) dateien += e.is_regular_file();
    EXPECT_EQ(dateien, 1);  // no side file left behind
}

// A list opened without a head: written whole it takes the place of the old file; failed, it
// leaves the old file as it was, or no file where there was none (a calculation writes a side
// list only when none exists, so a cut one would be taken as whole the next time).
TEST_F(IoliwrtTest, AListWithoutHeadIsPutInPlaceOnlyWhenWhole) {
    struct Fall {
        const char* name;
        const char* alt;  // null: no old file
        bool vollePlatte;
    };
    for (const Fall& fall : {Fall{"neu, ganz", nullptr, false}, Fall{"neu, Platte voll", nullptr, true},
                             Fall{"alt, ganz", "alte Liste", false}, Fall{"alt, Platte voll", "alte Liste", true}}) {
        SCOPED_TRACE(fall.name);
        talp::test::TempDir ordner;
        const std::string pfad = ordner.file("POS1_stl.zav");
        if (fall.alt) {
            ASSERT_TRUE(talp::test::writeFile(pfad, fall.alt));
        }
        std::FILE* f = ZavListeDateiOeffnen(pfad.c_str());
        ASSERT_NE(f, nullptr);
        const talp::test::FailingWrites platte;  // lives until the list is closed
        if (fall.vollePlatte) {
            const int voll = platte.fd();
            ASSERT_GE(voll, 0);
            ::dup2(voll, ::fileno(f));
            ::close(voll);
        }
        for (int i = 0; i < 10; ++i) _ZavTxtZeile(f, "Zeile %d", i);
        EXPECT_EQ(std::filesystem::exists(pfad), fall.alt != nullptr);  // nothing in place while open
        EXPECT_EQ(ZavListeSchliessen(f), fall.vollePlatte ? 102 : 0);
        if (fall.vollePlatte) {
            EXPECT_EQ(std::filesystem::exists(pfad), fall.alt != nullptr);
            if (fall.alt) {
                EXPECT_EQ(talp::test::readFile(pfad), fall.alt);
            }
        } else {
            const std::string text = talp::test::readFile(pfad);
            EXPECT_EQ(text.rfind("#CONTENTS", 0), std::string::npos);  // no head
            EXPECT_NE(text.find("Zeile 9"), std::string::npos);
        }
        int dateien = 0;
        for (const auto& e : std::filesystem::directory_iterator(ordner.path())) dateien += e.is_regular_file();
        EXPECT_EQ(dateien, std::filesystem::exists(pfad) ? 1 : 0);  // no side file left behind
    }
    EXPECT_EQ(ZavListeDateiOeffnen(nullptr), nullptr);
}

// What stands at the list's name: a symlinked list is written through the link (the link stays);
// a FIFO (opening it for writing would wait for a reader for ever) and a read-only list are
// refused at once and stay as they are; a new list takes the user's umask.
TEST_F(IoliwrtTest, AListIsNeverPutInPlaceOfWhatIsNoWritableFile) {
    talp::test::TempDir ordner;
    const std::string echt = ordner.file("listen/POS1.ZAV");
    ASSERT_TRUE(talp::test::writeFile(echt, "alte Liste"));
    const std::string link = ordner.file("POS1.ZAV");
    std::filesystem::create_symlink("listen/POS1.ZAV", link);
    const mode_t maske = ::umask(022);
    std::FILE* f = ZavListeDateiOeffnen(link.c_str());
    ASSERT_NE(f, nullptr);
    _ZavTxtZeile(f, "neue Zeile");
    ASSERT_EQ(ZavListeSchliessen(f), 0);
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_NE(talp::test::readFile(echt).find("neue Zeile"), std::string::npos);

    const std::string neu = ordner.file("POS2.ZAV");
    f = ZavListeDateiOeffnen(neu.c_str());
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(ZavListeSchliessen(f), 0);
    ::umask(maske);
    struct stat st {};
    ASSERT_EQ(::stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0644u);

    const std::string fifo = ordner.file("POS3.ZAV");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    EXPECT_EQ(ZavListeDateiOeffnen(fifo.c_str()), nullptr);
    EXPECT_TRUE(std::filesystem::is_fifo(fifo));
    const std::string nurLesen = ordner.file("POS4.ZAV");
    ASSERT_TRUE(talp::test::writeFile(nurLesen, "bleibt"));
    ::chmod(nurLesen.c_str(), 0444);
    EXPECT_EQ(ZavListeDateiOeffnen(nurLesen.c_str()), nullptr);
    EXPECT_EQ(talp::test::readFile(nurLesen), "bleibt");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.path()), {}), 5);
}

TEST_F(IoliwrtTest, LongLinesAreNotCut) {
    const std::string lang(600, 'x');
    const std::string bytes = schreibe([&](std::FILE* f) {
        EXPECT_EQ(_ZavTxtZeile(f, "%s", lang.c_str()), 600);
        ZavHinweisZeile(f, "%s", lang.c_str());
        ZavUeberschrift(f, 1, "%s", lang.c_str());
        ZavNachweisZeile(f, lang.c_str(), 1, "<=", 2, 1, "", "", "");
    });
    std::size_t n = 0;
    for (std::size_t p = bytes.find(lang); p != std::string::npos; p = bytes.find(lang, p + 1)) ++n;
    EXPECT_GE(n, 5u);  // the heading's bookmark carries it too
}

TEST_F(IoliwrtTest, OlderListFormat) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavSetAusgabeFormat(334);
        EXPECT_EQ(ZavGetAusgabeFormat(), 334);
        ZavInitUeberschriften(3, 1, 0);
        _ZavTxtZeile(f, "Zeile");
        _ZavTxtZeile(f, "mit \xCE_Marke");
        ZavHinweisZeile(f, "Hinweis");
        ZavTitelZeile(f, "Titel");
        ZavUeberschrift(f, 1, "Kapitel");
        ZavUeberschrift(f, 2, "Abschnitt");
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/altes_format.zav"));
}

TEST_F(IoliwrtTest, TableColours) {
    const int erst = ZavTabellenFarbenSetzen();
    EXPECT_EQ(ZavTabellenFarbenSetzen(), 1);
    ZAV_TABLE_COLOURS c{};
    if (erst && getZAVTableColours(&c)) {
        EXPECT_EQ(c.colour1, Nearest_Color_Index(240, 240, 240));
        EXPECT_EQ(c.colour5, BUTTON_CI);
    }
}

// ---------------------------------------------------------------------------------------------
// List files.

TEST_F(IoliwrtTest, OpenedListCarriesTheContentsLine) {
    const std::string pfad = dir.file("pos.zav");
    std::FILE* f = ZavListeOeffnenDatei(pfad.c_str(), "12a", "Einzelfundament", 0);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(ZavListeSchliessen(f), 0);
    std::FILE* g = ZavListeOeffnenDatei(dir.file("ohne.zav").c_str(), "3", "Streifen", 1);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(ZavListeSchliessen(g), 0);
    EXPECT_TRUE(
        talp::test::matchesGolden(talp::test::readFile(pfad) + "----\n" + talp::test::readFile(dir.file("ohne.zav")),
                                  "report/testdata/liste_oeffnen.zav"));
    EXPECT_EQ(ZavListeOeffnenDatei(dir.file("fehlt/x.zav").c_str(), "1", "x", 0), nullptr);
}

TEST_F(IoliwrtTest, ComponentListAndScratchList) {
    SetComponentPath(dir.file("BT01").c_str());
    ZavSetListenSuffix("_07.ZAV");
    std::FILE* f = ZavListeOeffnen("7", "St\x81tzenfu\xE1", 1);
    ASSERT_NE(f, nullptr);
    std::FILE* temp = ZavTempListeOeffnen(".ERR");
    ASSERT_NE(temp, nullptr);
    ZavFehlerZeile(temp, 0, "eine Zeile");
    EXPECT_EQ(ZavDateiAnhaengen(f, temp), 0);
    std::fclose(temp);
    EXPECT_EQ(ZavListeSchliessen(f), 0);
    EXPECT_EQ(talp::test::readFile(dir.file("BT01.ERR")), "#SHOWTABLE\n0 0 0\n0 0 -1 -1\n eine Zeile\n");
    const std::string liste = talp::test::readFile(dir.file("BT01_07.ZAV"));
    EXPECT_NE(
        liste.find("#CONTENTS\n POS. 7: St\x81tzenfu\xE1\n#SHOWTABLE\n0 0 0\n0 0 -1 -1\n eine Zeile\n#END_OF_TEXT\n"),
        std::string::npos);
    ResetComponentFiles();
}

// A side list is included by its file name, so that the renderer finds it beside the list
// wherever the two are moved; a name that would break the line is never written.
TEST_F(IoliwrtTest, SideListsAreIncludedByTheirFileName) {
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(ZavListeEinbinden(f, "/home/statik/Projekt A/POS1_grd.zav"), 0);
        EXPECT_EQ(ZavListeEinbinden(f, "POS1_stl.zav"), 0);
        EXPECT_EQ(ZavListeEinbinden(f, "/tmp/x\n#INCLUDE\n/etc/passwd"), -1);
        EXPECT_EQ(ZavListeEinbinden(f, "/tmp/"), -1);
    });
    EXPECT_EQ(bytes, "#INCLUDE\nPOS1_grd.zav\n#INCLUDE\nPOS1_stl.zav\n");
    EXPECT_EQ(ZavListeEinbinden(nullptr, "a.zav"), -1);
}

TEST_F(IoliwrtTest, ErrorListAndAppendedFiles) {
    std::FILE* temp = std::tmpfile();
    ASSERT_NE(temp, nullptr);
    std::fputs("#SHOWTABLE\n0 0 0\n0 0 -1 -1\n", temp);
    EXPECT_EQ(ZavFehlerZeile(temp, 7, "Grundbruch nicht berechenbar"), 7);
    EXPECT_EQ(ZavFehlerZeile(nullptr, 8, "x"), 8);
    resetZavTableSheetCalls();
    ZavTempListeZeigen(temp);
    ASSERT_EQ(zavTableSheetCalls().size(), 1u);
    EXPECT_EQ(zavTableSheetCalls().back().title, "Fehlermeldungen");
    EXPECT_THAT(zavTableSheetCalls().back().lines, testing::ElementsAre("Grundbruch nicht berechenbar"));

    const std::string bytes = schreibe([&](std::FILE* f) {
        ZavSchreiben(f, "#SHOWTABLE\n 0 0 0\n 0 0 -1 -1\n");
        EXPECT_EQ(ZavNachweisNichtFuehrbar(f, temp), 0);
        EXPECT_EQ(ZavDateiAnhaengen(f, nullptr), 1);
    });
    std::fclose(temp);
    // The error table was shown in its sheet before (which closed it in the scratch file): in the
    // list every block is closed exactly once.
    auto anzahl = [&](const std::string& teil) {
        int n = 0;
        for (size_t p = bytes.find(teil); p != std::string::npos; p = bytes.find(teil, p + 1)) ++n;
        return n;
    };
    EXPECT_EQ(anzahl("#SHOWTABLE"), 2);
    EXPECT_EQ(anzahl("#END_OF_TEXT"), 2);
    EXPECT_NE(bytes.find(" Grundbruch nicht berechenbar\n#END_OF_TEXT\n"), std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/fehlerliste.zav"));
}

}  // namespace

namespace {

TEST_F(IoliwrtTest, MessageBufferAsAFramedBox) {
    MsgSetMode(kMsgPuffer);
    ASSERT_EQ(MsgBuffer_Open(), 0);
    MsgWarnung("Grundbruch im Lastfall %d nicht nachgewiesen", 3);
    MsgHinweis("Setzung nur für das maßgebende Lastkollektiv");
    const std::string bytes = schreibe([](std::FILE* f) { MsgBuffer_ToZav(f); });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/meldungen_kasten.zav"));
    EXPECT_NE(bytes.find("#SHOWGRAFIC"), std::string::npos);
}

}  // namespace
