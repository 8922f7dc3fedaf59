// Text forms of freely defined grades and of bar positions in the typed-field data file.
#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/betonklasse.h"
#include "werkstoffe/bewwahlpos.h"

namespace {

// Returns a temporary file holding the text, rewound so that reading starts at its first byte; the
// caller closes it, which also deletes it.
std::FILE* oeffneText(const std::string& text) {
    std::FILE* f = std::tmpfile();
    std::fputs(text.c_str(), f);
    std::rewind(f);
    return f;
}

TEST(Textform, ConcreteAndSteelRoundTrip) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    BETONKLASSE b;
    InitBetonklasse(&b, 2, 1, 1800.0);
    b.Name = "LC20/22 frei";
    STAHLKLASSE s;
    InitStahlklasse(&s, 0);
    // The record functions take no file argument: they work on the file last handed to
    // SchreibDatenversion or LiesDatenversion, so that call has to come first.
    SchreibDatenversion(f, 7.7);
    EXPECT_EQ(SchreibBetonklasse(&b), 0);
    EXPECT_EQ(SchreibStahlklasse(&s), 0);
    // Switching a stream from writing to reading needs a repositioning call in between, and the
    // version line has to be read again from the start.
    std::rewind(f);
    ASSERT_EQ(LiesDatenversion(f, 7.7), 0);
    BETONKLASSE b2;
    STAHLKLASSE s2;
    EXPECT_EQ(LiesBetonklasse(&b2), 0);
    EXPECT_EQ(LiesStahlklasse(&s2), 0);
    std::fclose(f);
    EXPECT_EQ(b2.Name, "LC20/22 frei");
    EXPECT_DOUBLE_EQ(b2.fck, 20000.0);
    EXPECT_DOUBLE_EQ(b2.Dichte, 1800.0);
    // Compared relative to its size, because the value has passed through decimal text.
    EXPECT_NEAR(b2.Ecm, b.Ecm, 1e-6 * b.Ecm);
    EXPECT_EQ(b2.gueltig, 1);
    EXPECT_EQ(s2.Name, "BSt 500 S(A)");
    EXPECT_DOUBLE_EQ(s2.ftk, 525000.0);
}

TEST(Textform, ConcreteWithoutStructureVersion) {
    // The record starts directly with the name and ends before validity and modulus. The reader
    // supplies both: gueltig becomes 1 and Ecm follows from f_ck = 30000. With the lightweight
    // flag 0, the stored density 2400 gives way to 2200.
    std::FILE* f = oeffneText(" 7.7\nC30/37 30000 0.85 -0.002 -0.0035 2 0 2400 0\n");
    ASSERT_EQ(LiesDatenversion(f, 7.7), 0);
    BETONKLASSE b;
    EXPECT_EQ(LiesBetonklasse(&b), 0);
    std::fclose(f);
    EXPECT_EQ(b.Name, "C30/37");
    EXPECT_DOUBLE_EQ(b.Dichte, 2200.0);  // normal-weight concrete
    EXPECT_EQ(b.gueltig, 1);
    EXPECT_DOUBLE_EQ(b.Ecm, EcmBeton(30000.0));
}

TEST(Textform, BarPositionsRoundTripAndOldFiles) {
    BEWWAHLPOS p[2];
    p[0].name = "unten x";
    p[0].anzahl = 7;
    p[0].zeige_kommentar = 0;
    p[1].modus = 1;
    p[1].abstand = 0.15;
    p[1].kommentar = "mit Kommentar";
    p[1].zeige_flaechen = 0;
    std::FILE* f = std::tmpfile();
    SchreibDatenversion(f, 7.7);
    EXPECT_EQ(SchreibBEWWAHLPOS(2, p), 0);
    std::rewind(f);
    ASSERT_EQ(LiesDatenversion(f, 7.7), 0);
    BEWWAHLPOS q[2];
    InitBEWWAHLPOS(2, q);
    // A differing name set beforehand shows that the read replaces it.
    q[0].name = "x";
    EXPECT_EQ(LiesBEWWAHLPOS(2, q), 0);
    std::fclose(f);
    EXPECT_EQ(q[0].name, "unten x");
    EXPECT_EQ(q[0].anzahl, 7);
    EXPECT_EQ(q[0].zeige_kommentar, 0);
    EXPECT_EQ(q[1].kommentar, "mit Kommentar");
    EXPECT_DOUBLE_EQ(q[1].abstand, 0.15);
    EXPECT_EQ(q[1].zeige_flaechen, 0);
    EXPECT_EQ(q[1].zeige_name, 1);

    // Version 1.4: no modus, aktiv, automatik or display switches in the file.
    std::FILE* alt = oeffneText(
        " 7.7\n 1.4 # Strukturversionsnummer\n"
        " Pos\x8C"
        "A \x8C -1 0.2 3 2 1.0 1 0 \x8C 0.0 0.0005 0 dummy\n");
    ASSERT_EQ(LiesDatenversion(alt, 7.7), 0);
    BEWWAHLPOS r;
    EXPECT_EQ(LiesBEWWAHLPOS(1, &r), 0);
    std::fclose(alt);
    // Byte 0x8C in the file comes back as a space. The literal is split before the A because the
    // hex escape would otherwise take that letter as another digit.
    EXPECT_EQ(r.name, "Pos A");
    EXPECT_EQ(r.modus, 1);  // anzahl < 0: by spacing
    EXPECT_EQ(r.wert168, 2);
    EXPECT_DOUBLE_EQ(r.as_erf, 0.0005);
    EXPECT_EQ(r.aktiv, 1);
    EXPECT_EQ(r.automatik, 1);
    EXPECT_EQ(r.zeige_schnitte, 1);
}

TEST(Textform, NewerStructureIsRefused) {
    // The refusal rests on the structure version 1.9.
    std::FILE* f = oeffneText(" 7.7\n 1.9 # Strukturversionsnummer\n 1 x\n");
    ASSERT_EQ(LiesDatenversion(f, 7.7), 0);
    BEWWAHLPOS p;
    testing::internal::CaptureStdout();
    EXPECT_EQ(LiesBEWWAHLPOS(1, &p), 1);
    testing::internal::GetCapturedStdout();
    std::fclose(f);
}

}  // namespace
