// Anchorage and lap lengths of the old and the new code: worked values, lap factors, and the
// derivation lines they print into the list.
#include "concrete/verankerung.h"

#include <string>

#include <gtest/gtest.h>

#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

class VerankerungTest : public talp::test::FreshState {
protected:
    // The source of the 2008 edition is not in the registry.
    void alsoReset() override { SetAusgabe2008Quelle(nullptr); }
};

int ausgabe2001() { return 0; }

TEST_F(VerankerungTest, WorkedValuesOfTheOldCode) {
    BETON_DIN1045 b;
    STAHL_DIN1045 s;
    InitBetonDIN1045(&b, 1);
    InitStahlDIN1045(&s, 2);
    EXPECT_NEAR(0.635, ZavVerankerungGrundmass1988(nullptr, &b, &s, 0.016, 1, 0, 0, "", 0, ""), 5e-4);
    EXPECT_NEAR(0.140, ZavBiegerollendurchmesser(nullptr, 1, 0.020), 1e-12);
    EXPECT_NEAR(0.064, ZavBiegerollendurchmesser(nullptr, 1, 0.016), 1e-12);
    EXPECT_NEAR(0.13993, ZavBiegerollendurchmesser(nullptr, 1, 0.01999), 1e-9);  // rounds to 20 mm
    EXPECT_EQ(0.5, ZavVerankerungBeiwert1988(nullptr, 0, 2, 0, 0, 0, 0, 0.016));
    EXPECT_EQ(0.7, ZavVerankerungBeiwert1988(nullptr, 0, 2, 0, 0, 0, 0, 0.020));
    EXPECT_EQ(1.0, ZavVerankerungBeiwert1988(nullptr, 1, 0, 0, 0.01, 0, 0, 0.016));
    EXPECT_EQ(0.7, ZavVerankerungBeiwert1988(nullptr, 1, 0, 0, 0.10, 0, 0, 0.016));
    // An unknown end type counts as a straight end.
    EXPECT_EQ(1.0, ZavVerankerungBeiwert1988(nullptr, 7, 0, 0, 0.10, 0, 0, 0.016));
    // Required area 0: the minimum 10 d_s; a hook: d_br/2 + d_s.
    EXPECT_NEAR(0.16, ZavVerankerungslaenge1988(nullptr, 0, 1.0, 0.6, 0, 5, 0.016, 0, 0), 1e-12);
    EXPECT_NEAR(0.048, ZavVerankerungslaenge1988(nullptr, 1, 0.7, 0.6, 0, 5, 0.016, 0.064, 0), 1e-12);
    EXPECT_NEAR(999 * 0.6, ZavVerankerungslaenge1988(nullptr, 0, 1.0, 0.6, 1, 0, 0.016, 0, 0), 1e-9);
}

TEST_F(VerankerungTest, LapFactorsOfTheOldCode) {
    struct Fall {
        double anteil, ds;
        int verbund;
        double alpha;
    };
    // 16 mm belongs to the large-diameter column of the table (d_s >= 16 mm).
    const Fall faelle[] = {{0.2, 0.014, 1, 1.2}, {0.201, 0.014, 1, 1.4}, {0.6, 0.014, 1, 1.6},  {0.2, 0.016, 1, 1.4},
                           {0.5, 0.020, 1, 1.8}, {0.6, 0.020, 0, 1.65},  {0.2, 0.020, 0, 1.05}, {0.2, 0.012, 0, 0.9}};
    for (const Fall& f : faelle) {
        const double l = ZavUebergreifung1988(nullptr, 0, f.verbund, f.anteil, f.ds, 0, 1.0, 0, 0, 0);
        EXPECT_NEAR(f.alpha, l, 1e-12) << f.anteil << " " << f.ds;
    }
    // a_n beyond 4 d_s is added.
    EXPECT_NEAR(1.2 + 0.02, ZavUebergreifung1988(nullptr, 0, 1, 0.1, 0.01, 0, 1.0, 0, 0.06, 0), 1e-12);
}

TEST_F(VerankerungTest, WorkedValuesOfTheNewCode) {
    BETONKLASSE b;
    STAHLKLASSE s;
    InitBetonklasse(&b, 3, 0, 2200);
    InitStahlklasse(&s, 0);
    EXPECT_NEAR(0.796, ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 1, "", 0, "", 0, ""), 5e-4);
    const double gut = ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 1, "", 0, "", 0, "");
    EXPECT_NEAR(gut / 0.7, ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 0, "", 0, "", 0, ""), 1e-9);
    EXPECT_NEAR(gut / 1.25, ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 1, "", 5, "", 0, ""), 1e-9);
    EXPECT_NEAR(gut / 1.5, ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 1, "", 9, "", 0, ""), 1e-9);
    EXPECT_NEAR(gut / 1.5, ZavVerankerungGrundmass(nullptr, &b, &s, 1.5, 1.15, 0.020, 1, "", 0, "", 1, ""), 1e-9);
    EXPECT_EQ(-1.0, ZavVerankerungGrundmass(nullptr, &b, &s, 0.0, 1.15, 0.020, 1, "", 0, "", 0, ""));
    EXPECT_EQ(-1.0, ZavVerankerungBeiwert(nullptr, 1, 0, 0, 0.1, 0, 0, 0.02));
    EXPECT_EQ(0.5, ZavVerankerungBeiwert(nullptr, 3, 0, 1, 0.1, 0, 0, 0.02));
    EXPECT_EQ(0.7, ZavVerankerungBeiwert(nullptr, 1, 0, 1, 0.1, 0, 0, 0.02));
    EXPECT_NEAR(0.30, ZavVerankerungslaenge(nullptr, 0, 1.0, 0.5, 0.1, 10, 0.02, 0), 1e-12);
    EXPECT_EQ(0.0, ZavVerankerungslaenge(nullptr, 1, 1.0, 0.5, 0, 10, 0.02, 0));
    // 16 mm bars belong to the large-diameter column (d_s >= 16 mm).
    EXPECT_NEAR(2.0, ZavUebergreifung(nullptr, 0, 1, 1.0, 1, 0.016, 1.0, 1.0, 0, 0), 1e-12);
    EXPECT_NEAR(1.4, ZavUebergreifung(nullptr, 0, 1, 1.0, 1, 0.014, 1.0, 1.0, 0, 0), 1e-12);
    EXPECT_NEAR(2.0, ZavUebergreifung(nullptr, 0, 1, 1.0, 1, 0.020, 1.0, 1.0, 0, 0), 1e-12);
    EXPECT_NEAR(1.2, ZavUebergreifung(nullptr, 0, 1, 1.0, 0, 0.012, 1.0, 1.0, 0, 0), 1e-12);
}

TEST_F(VerankerungTest, PrintedLinesOfTheOldCode) {
    BETON_DIN1045 b;
    STAHL_DIN1045 s;
    InitBetonDIN1045(&b, 1);
    InitStahlDIN1045(&s, 2);
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) {
        const double dbr = ZavBiegerollendurchmesser(f, 1, 0.016);
        const double l0 = ZavVerankerungGrundmass1988(f, &b, &s, 0.016, 1, 0, 1, "Stütze", 0, "");
        ZavVerankerungGrundmass1988(f, &b, &s, 0.016, 0, 0, 0, "", 1, "Bügel");
        const double a1 = ZavVerankerungBeiwert1988(f, 1, 0, 0, 0.02, 0, 0, 0.016);
        const double l1 = ZavVerankerungslaenge1988(f, 1, a1, l0, 1.0, 2.5, 0.016, dbr, 0.40);
        EXPECT_NEAR(0.016 * 500 / (7 * 1.8 * 1.5) / 2.5, l1, 1e-9);
        ZavVerankerungslaenge1988(f, 0, 1.0, 0.400, 1.0, 1.0, 0.016, 0, 0.400);   // '=' without marker
        ZavVerankerungslaenge1988(f, 0, 1.0, 0.402, 1.0, 1.0, 0.016, 0, 0.400);   // '>' bold with "!!"
        ZavVerankerungslaenge1988(f, 0, 1.0, 0.4004, 1.0, 1.0, 0.016, 0, 0.400);  // rounds to '='
        ZavVerankerungslaenge1988(f, 0, 1.0, 0.4, 1.0, 0.0, 0.016, 0, 0.400);     // no reinforcement
        ZavUebergreifung1988(f, 0, 0, 0.3, 0.020, 0, l1, 0, 0.1, 0.5);
        ZavUebergreifung1988(f, 1, 1, 0.1, 0.012, 0.05, l1, 0, 0.0, 0.0);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "concrete/testdata/verankerung1988.zav"));
    EXPECT_NE(bytes.find("= \xCE"
                         "b40.0\xCE"
                         "r = 40.0\xCE"
                         "r cm"),
              std::string::npos);
    EXPECT_NE(bytes.find("\xCE"
                         "b40.2\xCE"
                         "r\xCE"
                         "b > 40.0\xCE"
                         "r cm"),
              std::string::npos);
    EXPECT_NE(bytes.find("keine Bewehrung vorhanden"), std::string::npos);
    EXPECT_EQ(bytes.find("99900"), std::string::npos);
}

// The sign and the verdict of a required length against the available one come from the two
// lengths as the line prints them (cm, one decimal): 0.40051 m against 0.40049 m print as 40.1 and
// 40.0, so the line reads ">" and fails (bold, "!!") although the difference, 0.00002 m, rounds to
// 0.000 m; 0.4004 against 0.3996 print as 40.0 and 40.0, whose difference 0.08 cm rounds to 0.1 cm:
// ">" and failed, as the check-line writer judges it; 0.3996 against 0.4004 is "<" and met.
struct LaengenPruefung {
    double erf, vorh;
    const char* teil;
    bool markiert;
};
const LaengenPruefung kLaengenPruefungen[] = {
    {0.40051, 0.40049, "╬b40.1╬r╬b > 40.0╬r cm", true},
    {0.4004, 0.3996, "╬b40.0╬r╬b > 40.0╬r cm", true},
    {0.3996, 0.4004, "╬b40.0╬r < 40.0╬r cm", false},
};

TEST_F(VerankerungTest, SignAndVerdictFollowThePrintedLengths) {
    for (const LaengenPruefung& fall : kLaengenPruefungen) {
        SCOPED_TRACE(fall.teil);
        const std::string bytes = talp::test::writtenBy(
            [&](std::FILE* f) { ZavVerankerungslaenge1988(f, 0, 1.0, fall.erf, 1.0, 1.0, 0.016, 0, fall.vorh); });
        EXPECT_NE(bytes.find(fall.teil), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("!!") != std::string::npos, fall.markiert) << bytes;
    }
}

TEST_F(VerankerungTest, PrintedLinesOfTheNewCode) {
    BETONKLASSE b;
    STAHLKLASSE s;
    InitBetonklasse(&b, 3, 0, 2200);
    InitStahlklasse(&s, 0);
    BETONKLASSE lb;
    InitBetonklasse(&lb, 3, 1, 1600);
    SetAusgabe2008Quelle(ausgabe2001);
    const std::string bytes = talp::test::writtenBy([&](std::FILE* f) {
        const double l = ZavVerankerungGrundmass(f, &b, &s, 1.5, 1.15, 0.020, 1, "oben", 5, "Auflager", 0, "");
        ZavVerankerungGrundmass(f, &lb, &s, 1.5, 1.15, 0.040, 0, "", 0, "", 1, "Bügelkorb");
        ZavVerankerungGrundmass(f, &b, &s, 1.5, 0.0, 0.020, 1, "", 0, "", 0, "");
        ZavVerankerungBeiwert(f, 0, 0, 0, 0, 0, 0, 0.02);
        const double a = ZavVerankerungBeiwert(f, 2, 1, 1, 0.01, 0, 0, 0.02);
        const double ln = ZavVerankerungslaenge(f, 1, a, l, 2.0, 3.0, 0.02, 0.40);
        ZavVerankerungslaenge(f, 0, 1.0, l, 2.0, 0.0, 0.02, 0.40);
        ZavVerankerungslaenge(f, 0, 1.0, l, 0.0, 3.0, 0.02, 0.40);
        ZavUebergreifung(f, 0, 1, a, 1, 0.02, ln, l, 0.12, 0.60);
        ZavUebergreifung(f, 0, 1, a, 0, 0.016, ln, l, 0.0, 2.0);
        ZavUebergreifung(f, 0, 0, a, 0, 0.016, ln, l, 0.0, 0.0);
    });
    EXPECT_TRUE(talp::test::matchesGolden(bytes, "concrete/testdata/verankerung10451.zav"));
    // The end texts cite the 2001 edition as the project asks.
    EXPECT_EQ(1, ZavLiteraturNr("DIN 1045-1: Tragwerke aus Beton, Stahlbeton und Spannbeton, Teil 1: Bemessung und "
                                "Konstruktion, Juli 2001"));
}

}  // namespace
