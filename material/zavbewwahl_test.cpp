// List blocks of chosen bars whose required area was cleared by a design that could not be done.
#include "material/zavbewwahl.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"
#include "werkstoffe/staebe.h"

namespace {

class ZavBewWahl : public talp::test::FreshState {
protected:
    std::string schreibe(const BEWWAHLPOS& q, double* A) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        *A = ZavBEWWAHLPOS(f, "BSt 500", &q, "Unten");
        std::fclose(f);
        return talp::test::readFile(pfad);
    }
    talp::test::TempDir dir;
};

// Bars left in a position whose requirement a failed design cleared are listed as bars alone,
// with no comparison against the marker of the cleared requirement (before: "< 1000...0.0",
// a number of 105 digits).  By count 4 bars of 12 mm: 4 x pi/4 x 1.2² = 4.524 cm², "4.5"; by
// spacing 10 mm at 15 cm: pi/4 x 1.0² / 0.15 = 5.236 cm²/m, "5.24".  The block still returns the
// provided area.
TEST_F(ZavBewWahl, AClearedRequirementListsTheBarsWithoutAComparison) {
    struct Fall {
        int anzahl;
        int dm;
        double abstand;
        const char* zeile;
        double A;  // m² or m²/m
    };
    const Fall faelle[] = {
        {4, 3, 0.0, "╬u ╬b4 \x8C 12╬r╬u = 4.5 cm╬/2╬r╬u\n", 4.52e-4},
        {-1, 2, 0.15, "╬u ╬b \x8C 10 / 15.0 cm╬r╬u = 5.24 cm╬/2╬r╬u/m\n", 5.236e-4},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        BEWWAHLPOS q;
        InitBEWWAHLPOS1(&q);
        q.name = "x";
        q.anzahl = c.anzahl;
        q.dm_index = c.dm;
        q.abstand = c.abstand;
        q.as_vorh =
            c.anzahl > 0 ? AsStaebe(c.anzahl, StabDurchmesser(c.dm)) : AsProLaenge(c.abstand, StabDurchmesser(c.dm));
        BEWWAHLPOS_AsErfLoeschen(&q);
        double A = 0.0;
        const std::string t = schreibe(q, &A);
        EXPECT_NE(t.find(c.zeile), std::string::npos) << t;
        EXPECT_EQ(t.find("00000"), std::string::npos) << t;
        EXPECT_NEAR(A, c.A, 5e-7);
    }
}

// The provided area is printed and compared once rounded, from the area as it is.  8 bars of
// 12 mm: 8 x pi/4 x 1.2² = 8 x 1.130973 = 9.0478 cm²; rounded to 0.01 cm² first it is 9.05 and
// then prints "9.1", but 9.0478 prints "9.0".  Against a requirement of 9.04 cm² both print
// "9.0": "=", where the twice rounded area read "9.1 > 9.0".
// 14 bars of 20 mm: 14 x pi/4 x 2.0² = 43.982 cm², "44.0" (also 44.0 from 43.98: the edge is one-
// sided).  By spacing 12 mm at 12.5 cm: 1.130973 / 0.125 = 9.0478 cm²/m, "9.05".
TEST_F(ZavBewWahl, AProvidedAreaIsRoundedOnceFromTheAreaAsItIs) {
    struct Fall {
        int anzahl;
        int dm;
        double abstand;
        double asErf;  // m² or m²/m
        const char* zeile;
    };
    const Fall faelle[] = {
        {8, 3, 0.0, 8.0e-4, "╬u ╬b8 \x8C 12╬r╬u = 9.0 > 8.0 cm╬/2╬r╬u\n"},
        {8, 3, 0.0, 9.04e-4, "╬u ╬b8 \x8C 12╬r╬u = 9.0 = 9.0 cm╬/2╬r╬u\n"},
        {14, 6, 0.0, 40.0e-4, "╬u ╬b14 \x8C 20╬r╬u = 44.0 > 40.0 cm╬/2╬r╬u\n"},
        {-1, 3, 0.125, 8.0e-4, "╬u ╬b \x8C 12 / 12.5 cm╬r╬u = 9.05 > 8.00 cm╬/2╬r╬u/m\n"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        BEWWAHLPOS q;
        InitBEWWAHLPOS1(&q);
        q.name = "x";
        q.anzahl = c.anzahl;
        q.dm_index = c.dm;
        q.abstand = c.abstand;
        q.as_erf = c.asErf;
        q.as_vorh =
            c.anzahl > 0 ? AsStaebe(c.anzahl, StabDurchmesser(c.dm)) : AsProLaenge(c.abstand, StabDurchmesser(c.dm));
        double A = 0.0;
        const std::string t = schreibe(q, &A);
        EXPECT_NE(t.find(c.zeile), std::string::npos) << t;
    }
}

// The position's name, text and comment and the steel's name come from the input file: the list's
// escape byte in them is masked ("╬" becomes "+"), so "╬{" opens no drawing and "╬B" sets no bold,
// and the line keeps its bars and areas (4 bars of 12 mm: 4.524 cm², "4.5 > 4.0").
TEST_F(ZavBewWahl, OutsideTextsOfAPositionAreMaskedAndTheLineKeepsItsValues) {
    BEWWAHLPOS q;
    InitBEWWAHLPOS1(&q);
    q.name = "Wand╬{L 0 0 3 3}";
    q.text = "Seite╬B1";
    q.kommentar = "gest╬{a";
    q.anzahl = 4;
    q.dm_index = 3;
    q.as_erf = 4.0e-4;
    q.as_vorh = AsStaebe(4, 0.012);
    const std::string pfad = dir.file("liste.zav");
    std::FILE* f = std::fopen(pfad.c_str(), "w");
    ASSERT_NE(f, nullptr);
    ZavBEWWAHLPOS(f, "BSt╬B500", &q, "Gewählt:");
    std::fclose(f);
    const std::string t = talp::test::readFile(pfad);
    EXPECT_NE(t.find("BSt+B500╬r╬u,  Wand+{L 0 0 3 3} (Seite+B1)"), std::string::npos) << t;
    EXPECT_NE(t.find("╬u ╬b4 \x8C 12╬r╬u = 4.5 > 4.0 cm╬/2╬r╬u (gest+{a)"), std::string::npos) << t;
    EXPECT_EQ(t.find("╬{"), std::string::npos) << t;
    EXPECT_EQ(t.find("╬B"), std::string::npos) << t;
}

}  // namespace
