// Tests of the paragraph writer: one block per text line, changes and continuations, tab stops and their
// limit, refusals, diagram heads, percent signs, unit codes and zeros written without a sign.
#include "report/zavpara.h"
#include "report/zavtext.h"

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

class ZavParaTest : public talp::test::FreshState {
protected:
    // Runs the writer calls into a fresh list file and gives back its bytes.
    std::string schreibe(const std::function<void(std::FILE*)>& calls) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        calls(f);
        std::fclose(f);
        return talp::test::readFile(pfad);
    }

    talp::test::TempDir dir;
};

TEST_F(ZavParaTest, OneTextLineIsOneParagraphBlock) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavParaSetStil(7);
        EXPECT_EQ(ZavParaPrintf(f, "%s\n", "Text"), 0);
        EXPECT_EQ(ZavParaEnde(f), 0);
        // The same with a pending space of 0.1 added after the text.
        ZavParaSetStil(7);
        ZavParaPrintf(f, "Text\n");
        ZavParaAbstand(0.1);
        ZavParaEnde(f);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/absatz_textzeile.zav"));
}

TEST_F(ZavParaTest, ChangesLinesAndContinuationInOneBlock) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavParaSetStil(7);
        ZavParaPrintf(f, "erste Zeile\nzweite Zeile\n");
        ZavParaPrintf(f, "ohne Zeilenende, ");
        ZavParaPrintf(f, "fortgesetzt\n");
        ZavParaSetStil(3);  // a change inside the block
        ZavParaPrintf(f, "Hinweis\n");
        const double tabs[2] = {2.5, 7.25};
        ZavParaSetTabs(17, nullptr, tabs, 2);
        ZavParaSetFaktor(1.0);     // a factor of exactly 1 writes no line
        ZavParaSetPaarwert1(0.0);  // nor does a zero pair
        ZavParaSetEinzelwert(0.5);
        ZavParaPrintf(f, "mit Tabs");
        ZavParaEnde(f);
        ZavParaSetTabRaster(50, 1.5);
        ZavParaSetFlags(0x80 | 0x1);  // only the caller bits are taken
        ZavParaPrintf(f, "Raster\n");
        ZavParaEnde(f);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "report/testdata/absatz_wechsel.zav"));
    const auto npos = std::string::npos;
    // The text without a line end goes on in the same line of the block.
    EXPECT_NE(bytes.find("\n erste Zeile\n zweite Zeile\n ohne Zeilenende, fortgesetzt\n#END_OF_TEXT\n"), npos);
    // The tabs at 2.5 and 7.25 cm and the single value 0.5 are written for the last block; a factor
    // of 1 and a zero pair are not.
    EXPECT_NE(bytes.find("0x0 2\n1 2.5\n1 7.25\n2 0.5\n-1\n mit Tabs\n"), npos);
    // The tab grid of 1.5 cm stands in front of the text it serves.
    EXPECT_NE(bytes.find("\n2 1.5\n-1\n Raster\n"), npos);
}

TEST_F(ZavParaTest, SameTabsAgainCountAsAChange) {
    const std::string bytes = schreibe([](std::FILE* f) {
        const double tab = 3.0;
        ZavParaSetTabs(50, nullptr, &tab, 1);
        ZavParaPrintf(f, "a\n");
        ZavParaSetTabs(50, nullptr, &tab, 1);
        ZavParaPrintf(f, "b\n");
        ZavParaEnde(f);
    });
    EXPECT_NE(bytes.find("b\n"), std::string::npos);
    // Two records: the opening one and the change record after "#END_OF_TEXT".
    EXPECT_EQ(bytes.find("#END_OF_TEXT\n0x4\n0x40\n4\n0x0 1\n2 3\n-1\n b\n"), bytes.find("#END_OF_TEXT"));
}

TEST_F(ZavParaTest, RefusalsWriteNothing) {
    const std::string bytes = schreibe([](std::FILE* f) {
        EXPECT_EQ(ZavParaEnde(f), -1);  // no paragraph open
        const std::string lang(1000, 'x');
        EXPECT_EQ(ZavParaPrintf(f, "%s", lang.c_str()), -1);
        EXPECT_EQ(ZavParaPrintf(nullptr, "x"), -1);
        EXPECT_EQ(ZavParaEnde(nullptr), -1);
    });
    EXPECT_EQ(bytes, "");
    // The finished-text path has no such limit.
    const std::string lang = schreibe([](std::FILE* f) {
        ZavParaText(f, std::string(1500, 'y') + "\n");
        ZavParaEnde(f);
    });
    EXPECT_NE(lang.find(std::string(1500, 'y')), std::string::npos);
}

TEST_F(ZavParaTest, MoreThanHundredTabStopsKeepTheFirstHundred) {
    double tabs[120];
    for (int i = 0; i < 120; ++i) tabs[i] = i + 1;
    const std::string bytes = schreibe([&](std::FILE* f) {
        ZavParaSetTabs(50, nullptr, tabs, 120);
        ZavParaPrintf(f, "x\n");
        ZavParaEnde(f);
    });
    EXPECT_NE(bytes.find("0x0 100\n"), std::string::npos);
    EXPECT_NE(bytes.find("2 100\n"), std::string::npos);
    EXPECT_EQ(bytes.find("2 101\n"), std::string::npos);
}

TEST_F(ZavParaTest, DiagramHeadAndTabLists) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavDiagrammKopfSchreiben(f, nullptr);
        ZAV_DIAGRAMMKOPF k;
        k.flags = 0x10000;
        k.art = 3;
        k.fenster2[1] = 4.5;
        ZavDiagrammKopfSchreiben(f, &k);
        ZavDiagrammAbschluss(f);
        const double p[2] = {1.0, 2.5};
        const int w[2] = {17, 0};
        EXPECT_EQ(ZavTabListeSchreiben(f, 50, w, p, 2), 1);
        EXPECT_EQ(ZavTabListeSchreiben(f, 50, nullptr, p, -3), 1);
        EXPECT_EQ(ZavTabRasterSchreiben(f, 17, 0.75), 1);
    });
    EXPECT_EQ(bytes,
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n1\n0 10 0 5\n"
              "\n\n#SHOWGRAFIC\n0 0 0\n0 0 0\n-999 65536 3\n0 4.5 0 0\n0 10 0 5\n50\n"
              "0\n\n"
              "0x0 2\n1 1\n4 2.5\n"
              "0x0 0\n"
              "0x2\n1 0.75\n");
    EXPECT_EQ(ZavTabListeSchreiben(nullptr, 0, nullptr, nullptr, 0), 0);
}

TEST(ZavProzent, OnlyDoublePercentCollapses) {
    struct Fall {
        const char* ein;
        const char* aus;
    };
    const Fall faelle[] = {
        {"50%%", "50%"},          {"50%%%%", "50%%"}, {"100 % sicher", "100 % sicher"},
        {"%d %s %n", "%d %s %n"}, {"%%%", "%%"},      {"", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(ZavProzentZusammenfassen(f.ein), f.aus) << f.ein;
}

TEST(ZavEinheit, UnitCodes) {
    EXPECT_EQ(ZavEinheitCode(17), 1);
    EXPECT_EQ(ZavEinheitCode(50), 2);
    EXPECT_EQ(ZavEinheitCode(2), 2);
    EXPECT_EQ(ZavEinheitCode(0), 4);
}

}  // namespace

namespace {

// A value that rounds to zero is shown as zero, never as a negative zero; every other minus sign
// and every number that is not zero stays as it is.
TEST(ZavNegativeNull, ZeroIsWrittenWithoutASign) {
    const struct {
        const char* ein;
        const char* aus;
    } faelle[] = {
        {"M0,x,k = -0.00 kNm", "M0,x,k = 0.00 kNm"},
        {"-0.0/-0/-0.000", "0.0/0/0.000"},
        {"(-0.00)", "(0.00)"},
        {"e = -0.01 m", "e = -0.01 m"},
        {"-0.5 -10 -100.00", "-0.5 -10 -100.00"},
        {"LK-0 x-0 3-0", "LK-0 x-0 3-0"},
        {"-0.00e+05 -.", "-0.00e+05 -."},
        {"- 0.00", "- 0.00"},
    };
    for (const auto& f : faelle) EXPECT_EQ(ZavOhneNegativeNull(f.ein), f.aus) << f.ein;
}

TEST_F(ZavParaTest, AParagraphNeverShowsANegativeZero) {
    const std::string bytes = schreibe([](std::FILE* f) {
        ZavParaSetStil(7);
        ZavParaPrintf(f, "M = %.2f kNm, N = %.1f kN\n", -0.001, -0.04);
        ZavParaEnde(f);
    });
    EXPECT_NE(bytes.find(" M = 0.00 kNm, N = 0.0 kN\n"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find("-0"), std::string::npos) << bytes;
}

}  // namespace
