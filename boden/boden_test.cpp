// Soil records: presets, copies and data-file round trips with old and broken sections, the
// safety factors, profile queries, the layer table's columns and rows, and the list output.
#include "boden/boden.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include <numbers>
#include "base/iversdat.h"
#include "dialog/imsg.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

// Fixture that drives the readers and writers through real files in one temporary directory.
// schreibe and liste return the bytes a writer produced, while lies hands given bytes to a reader.
// The record readers and writers receive no FILE of their own, so the version-line call made first
// has to tell them which file is in use.
class BodenTest : public talp::test::FreshState {
protected:
    // The messages go to a fresh buffer.
    void alsoReset() override {
        // Tests count and search the buffered messages, so the buffer is opened anew for each test
        // and messages of an earlier one cannot reach those checks.
        MsgSetMode(kMsgPuffer);
        MsgBuffer_Open();
    }

    // Writes through the typed-field writer and gives the file's bytes.
    std::string schreibe(const std::function<void()>& schreiber) {
        const std::string pfad = dir.file("daten.inp");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        // Has to come before the callback: this call gets f, and the writer run next has no other
        // way to know the file. It also puts the data version line at the head of the returned
        // bytes.
        SchreibDatenversion(f, 1.0);
        schreiber();
        std::fclose(f);
        // The file is closed by now, so the remembered data file is dropped too; otherwise a later
        // call could use a dead handle. Reading the bytes back must wait for the fclose, which
        // flushes them.
        ResetDatenDatei();
        return talp::test::readFile(pfad);
    }

    // Reads the bytes back with the given reader; its result.
    int lies(const std::string& bytes, const std::function<int()>& leser) {
        const std::string pfad = dir.file("lesen.inp");
        talp::test::writeFile(pfad, bytes);
        std::FILE* f = std::fopen(pfad.c_str(), "r");
        EXPECT_NE(f, nullptr);
        // Consumes the first line, so the bytes passed in must begin with a data version line.
        // That is why the hand-written sections below start with " 1.0  # Datenversionsnummer".
        EXPECT_EQ(LiesDatenversion(f, 1.0), 0);
        const int r = leser();
        std::fclose(f);
        ResetDatenDatei();
        return r;
    }

    // List writers take the FILE as an argument, so unlike schreibe this writes no version line
    // and has no data file to reset. The returned text is purely what the calls printed, and a
    // writer that prints nothing gives "".
    std::string liste(const std::function<void(std::FILE*)>& calls) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        calls(f);
        std::fclose(f);
        return talp::test::readFile(pfad);
    }

    // Holds daten.inp, lesen.inp and liste.zav. Each helper opens its file with "w" or rewrites
    // it, so one test can call the same helper repeatedly.
    talp::test::TempDir dir;
};

// ---------------------------------------------------------------------------------------------
// Records.

TEST_F(BodenTest, ProfileDefaultsHaveTheFourPresetLayers) {
    // Thicknesses 3.0, 2.5, 2.5 and 100.0 below a top edge of 2.2 are the base for the depths
    // worked out in ProfileQueries; changing a preset moves those numbers as well.
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    EXPECT_DOUBLE_EQ(p.Oberkante, 2.2);
    ASSERT_EQ(p.Anzahl, 4);
    const char* kurz[4] = {"T", "S1", "S2", "S3"};
    const double d[4] = {3.0, 2.5, 2.5, 100.0};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.Schicht[i].KurzName, kurz[i]);
        EXPECT_DOUBLE_EQ(p.Schicht[i].d, d[i]);
        EXPECT_DOUBLE_EQ(p.Schicht[i].Phi, 32.5);
    }
    EXPECT_EQ(p.Schicht[0].Typ, BODEN_BINDIG);
    EXPECT_DOUBLE_EQ(p.Schicht[0].cu, 100.0);
    EXPECT_DOUBLE_EQ(p.Schicht[0].EmU, 1000.0);
    // The profile holds q_c in kN, so 7000 here is the 7.0 that a table row shows in MN.
    EXPECT_DOUBLE_EQ(p.Schicht[1].qc, 7000.0);
    // Untouched by the presets: the defaults of a layer.
    EXPECT_DOUBLE_EQ(p.Schicht[1].fA, 2.0 / 3.0);
    EXPECT_DOUBLE_EQ(p.Schicht[1].ksO, 10000.0);
    // A fresh profile shows no column. Tests of the table and the list therefore switch on the
    // columns they need, since hidden ones are not carried through a rebuild or printed.
    for (int f : p.Spalten) EXPECT_EQ(f, 0);
    // The descriptions carry their top/bottom forms.
    EXPECT_EQ(Spalte_BODEN_SCHICHT(16).Text, "Steifemodul (oben)");
    EXPECT_EQ(Spalte_BODEN_SCHICHT(20).Index, "mu");
}

// Numbering starts at zero, so a count of 3 ends with "Schicht 2", and a count of 0 yields an
// empty vector instead of one default layer.
TEST_F(BodenTest, InitAllocNamesLayersFromZero) {
    std::vector<BODEN_SCHICHT> s;
    InitAllocBODEN_SCHICHT(0, &s);
    EXPECT_TRUE(s.empty());
    InitAllocBODEN_SCHICHT(3, &s);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(s[0].Name, "Schicht 0");
    EXPECT_EQ(s[2].Name, "Schicht 2");
    EXPECT_EQ(s[1].KurzName, "ST*");
}

// The column flags belong to the destination: flag 3, set in the source, must not arrive, and flag
// 7, set in the destination, must survive. Layer count and layers are replaced together, here
// shrinking from 4 to 2.
TEST_F(BodenTest, CopyKeepsTheDestinationsShownColumns) {
    BODEN_PROFIL a, b;
    InitBODEN_PROFIL(&a);
    InitBODEN_PROFIL(&b);
    a.Anzahl = 2;
    // Anzahl and the vector's size are separate values, so code that changes one by hand has to
    // change the other.
    a.Schicht.resize(2);
    a.Schicht[1].Name = "Kies";
    a.Spalten[3] = 1;
    b.Spalten[7] = 1;
    CopyBODEN_PROFIL(&b, &a);
    EXPECT_EQ(b.Anzahl, 2);
    ASSERT_EQ(b.Schicht.size(), 2u);
    EXPECT_EQ(b.Schicht[1].Name, "Kies");
    EXPECT_EQ(b.Spalten[3], 0);
    EXPECT_EQ(b.Spalten[7], 1);
}

// ---------------------------------------------------------------------------------------------
// File sections.

TEST_F(BodenTest, ProfileRoundTrip) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Schicht[1].Name = "Sand mit Kies";
    p.Schicht[2].qbk[1] = 1234.5;
    p.Schicht[3].EigenKpgh = 1;
    p.Schicht[3].Kpgh = 4.25;
    p.Einstellung2 = 0.75;
    p.Einstellung7 = 0;
    // The inner check sees the writer's own result, because schreibe itself returns only the
    // bytes.
    const std::string bytes = schreibe([&] { EXPECT_EQ(SchreibBODEN_PROFIL(1, &p), 0); });
    EXPECT_NE(bytes.find(" 1.170000 # Strukturversionsnummer"), std::string::npos);
    // Blanks inside a name are written as the byte 0x8C, which keeps the name one token in a file
    // whose fields are separated by blanks. Reading turns them back, as the name check on q shows.
    EXPECT_NE(bytes.find("Sand\x8Cmit\x8CKies"), std::string::npos);
    // The exponent has three digits, whereas printf in the C standard uses two when two suffice.
    // The file format thus fixes its own form, and existing files depend on it.
    EXPECT_NE(bytes.find("2.500000e+000"), std::string::npos);

    // Not initialised from the presets, so the four layers found afterwards were created by the
    // reader. The flag set next is not part of the section and has to outlast the read.
    BODEN_PROFIL q;
    q.Spalten[5] = 1;
    EXPECT_EQ(lies(bytes, [&] { return LiesBODEN_PROFIL(1, &q); }), 0);
    EXPECT_EQ(q.Anzahl, 4);
    EXPECT_EQ(q.Schicht[1].Name, "Sand mit Kies");
    EXPECT_DOUBLE_EQ(q.Schicht[2].qbk[1], 1234.5);
    EXPECT_EQ(q.Schicht[3].EigenKpgh, 1);
    EXPECT_DOUBLE_EQ(q.Schicht[3].Kpgh, 4.25);
    EXPECT_DOUBLE_EQ(q.Schicht[0].EmO, 1000.0);
    EXPECT_DOUBLE_EQ(q.Einstellung2, 0.75);
    EXPECT_EQ(q.Einstellung7, 0);
    EXPECT_EQ(q.Spalten[5], 1);
    // f_a = 2/3 as far as six digits keep it.
    EXPECT_NEAR(q.Schicht[0].fA, 2.0 / 3.0, 1e-6);
    // Written again, the bytes are the same.
    EXPECT_EQ(schreibe([&] { SchreibBODEN_PROFIL(1, &q); }), bytes);
}

// The layer version line is written even when no layer follows it, so the reader can expect it
// whatever the count is. Dropping it for empty profiles would put writer and reader out of step.
TEST_F(BodenTest, EmptyProfileKeepsTheLayerVersionLine) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Anzahl = 0;
    p.Schicht.clear();
    const std::string bytes = schreibe([&] { SchreibBODEN_PROFIL(1, &p); });
    EXPECT_NE(bytes.find("1.170000 # Strukturversionsnummer"), std::string::npos);
    BODEN_PROFIL q;
    // Starts with the four preset layers, so the read has to remove them and not merely leave an
    // empty profile empty.
    InitBODEN_PROFIL(&q);
    EXPECT_EQ(lies(bytes, [&] { return LiesBODEN_PROFIL(1, &q); }), 0);
    EXPECT_EQ(q.Anzahl, 0);
    EXPECT_TRUE(q.Schicht.empty());
}

// Both old layouts end with E_s, kappa and E_m; version 1.1 has five more values before them
// (delta_a, f_a, f_p, K_pgh, K_pch). The literal "Ton\x8C" "fest" is split because f is a hex
// digit and would otherwise be swallowed by the escape.
TEST_F(BodenTest, OldLayerSectionsGiveTheirDefaults) {
    // Version 1.1: 19 fields; version 1.0: 14 fields.
    const std::string v11 =
        " 1.1 # Strukturversionsnummer\n 1 Ton\x8C"
        "fest T 2.0 18.0 9.0 25.0 5.0 40.0 0.0 0.0 20.0 0.5 0.4 "
        "3.5 2.5 8000.0 2.0 4000.0\n";
    const std::string v10 =
        " 1.0 # Strukturversionsnummer\n 0 Sand S 2.0 18.0 9.0 25.0 5.0 40.0 0.0 0.0 8000.0 2.0 4000.0\n";
    // Holds the section text and the five values in which the two versions differ: 1.1 supplies
    // them, 1.0 leaves the reader to fill in -1 for the angle and the factors and 1 for the two
    // coefficients.
    struct Fall {
        std::string text;
        double deltaA, fA, fP, Kpgh, Kpch;
    };
    const Fall faelle[] = {{v11, 20.0, 0.5, 0.4, 3.5, 2.5}, {v10, -1.0, -1.0, -1.0, 1.0, 1.0}};
    for (const Fall& f : faelle) {
        BODEN_SCHICHT s;
        InitBODEN_SCHICHT(&s);
        ASSERT_EQ(lies(" 1.0  # Datenversionsnummer\n" + f.text, [&] { return LiesBODEN_SCHICHT(1, &s); }), 0)
            << f.text;
        EXPECT_DOUBLE_EQ(s.DeltaA, f.deltaA);
        EXPECT_DOUBLE_EQ(s.fA, f.fA);
        EXPECT_DOUBLE_EQ(s.fP, f.fP);
        EXPECT_DOUBLE_EQ(s.Kpgh, f.Kpgh);
        EXPECT_DOUBLE_EQ(s.Kpch, f.Kpch);
        // From here on the expected values are the same for both versions, since neither file
        // carries these fields or both carry the same number.
        EXPECT_DOUBLE_EQ(s.DeltaP, -1.0);
        EXPECT_DOUBLE_EQ(s.Kagh, 0.5);
        EXPECT_DOUBLE_EQ(s.Kach, 0.5);
        EXPECT_EQ(s.EigenDeltaA + s.EigenDeltaP + s.EigenKagh + s.EigenKach + s.EigenKpgh + s.EigenKpch, 0);
        EXPECT_EQ(s.EModus, 0);
        EXPECT_DOUBLE_EQ(s.qbk[0] + s.qbk[1] + s.qbk[2] + s.qskSsg + s.qskSsgStern, 0.0);
        // The one E_s of the file is 8000 and kappa is 2, which agrees with the stored E_m of 8000
        // / 2 = 4000.
        EXPECT_DOUBLE_EQ(s.EsU, 8000.0);
        EXPECT_DOUBLE_EQ(s.Kappa, 2.0);
        EXPECT_DOUBLE_EQ(s.EmU, 4000.0);
        // Neither old version has a k_s field. Both moduli come out as 8000, the file's E_s, and
        // not as the 10000 of a freshly made layer.
        EXPECT_DOUBLE_EQ(s.ksO, 8000.0);
        EXPECT_DOUBLE_EQ(s.ksU, 8000.0);
    }
}

// The readers report failure with 1 in each of these cases: a version above the known one, an
// impossible count, and a field that is no number. 1.18 is one step above the 1.17 that the writer
// puts out.
TEST_F(BodenTest, NewerSectionsAndBrokenFieldsAreRefused) {
    BODEN_SCHICHT s;
    InitBODEN_SCHICHT(&s);
    EXPECT_EQ(
        lies(" 1.0  # Datenversionsnummer\n 1.18 # Strukturversionsnummer\n", [&] { return LiesBODEN_SCHICHT(1, &s); }),
        1);
    BODEN_PROFIL p;
    EXPECT_EQ(lies(" 1.0  # Datenversionsnummer\n 1.12 # Strukturversionsnummer\n 2.0 -3\n",
                   [&] { return LiesBODEN_PROFIL(1, &p); }),
              1);
    // A layer count beyond what the rest of the file can hold is refused before any allocation.
    EXPECT_EQ(lies(" 1.0  # Datenversionsnummer\n 1.12 # Strukturversionsnummer\n 2.0 2000000000\n",
                   [&] { return LiesBODEN_PROFIL(1, &p); }),
              1);
    // The count of 2000000000 must not have reached a resize. The bound is loose on purpose of the
    // check: it only has to tell a handful of layers from billions.
    EXPECT_LT(p.Schicht.size(), 1000u);
    BODEN_GAMMA g;
    EXPECT_EQ(lies(" 1.0  # Datenversionsnummer\n 1.4 # Strukturversionsnummer\n", [&] { return LiesBODEN_GAMMA(&g); }),
              1);
    BODEN_SICHERHEIT_GLOBAL gl;
    InitBODEN_SICHERHEIT_GLOBAL(&gl);
    EXPECT_EQ(lies(" 1.0  # Datenversionsnummer\n 1.0 # Strukturversionsnummer\n 2.0 x\n",
                   [&] { return LiesBODEN_SICHERHEIT_GLOBAL(&gl); }),
              1);
    EXPECT_DOUBLE_EQ(gl.Wert[0][0], 2.0);  // a failed read leaves the record as it was
}

// The flag word is not stored in the section. h starts with 7 and still has 7 after the read, so a
// caller has to supply the flags itself.
TEST_F(BodenTest, SafetyFactorsRoundTripAndKeepTheFlagWord) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    g.E[5][1] = 1.25;
    g.R[1][2] = 1.15;
    g.GZ2_Q = 1.1;
    BODEN_SICHERHEIT_GLOBAL gl;
    InitBODEN_SICHERHEIT_GLOBAL(&gl);
    gl.Wert[4][2] = 1.2;
    const std::string bytes = schreibe([&] {
        EXPECT_EQ(SchreibBODEN_GAMMA(&g), 0);
        EXPECT_EQ(SchreibBODEN_SICHERHEIT_GLOBAL(&gl), 0);
    });
    BODEN_GAMMA h;
    h.Flags = 7;
    BODEN_SICHERHEIT_GLOBAL gh;
    EXPECT_EQ(lies(bytes, [&] { return LiesBODEN_GAMMA(&h) + LiesBODEN_SICHERHEIT_GLOBAL(&gh); }), 0);
    EXPECT_EQ(h.Flags, 7);
    h.Flags = g.Flags;
    // Compares the bits of the doubles, which works only for factors whose text form reads back to
    // the same double. A value such as 2/3 would fail here, which is why f_a is compared with a
    // tolerance in ProfileRoundTrip.
    EXPECT_EQ(std::memcmp(h.E, g.E, sizeof g.E), 0);
    EXPECT_EQ(std::memcmp(h.R, g.R, sizeof g.R), 0);
    EXPECT_DOUBLE_EQ(h.GZ2_Q, 1.1);
    EXPECT_DOUBLE_EQ(gh.Wert[4][2], 1.2);
    EXPECT_DOUBLE_EQ(gh.Wert[8][1], 2.0);
}

// Old sections hold fewer action values, so the reader has to skip the missing rows and put the
// following values into later rows. With 1.1 the rows E[3] and E[4] are absent, with 1.0 also
// E[7], and the value after that gap belongs in E[8].
TEST_F(BodenTest, OldGammaSectionsTakeTheStandardValues) {
    // Version 1.1 lacks rows 4 and 5 (10 action values per load case); 1.0 also lacks row 8.
    auto abschnitt = [](const char* version, int nE) {
        // Builds a section of two leading values and three load-case blocks, each with nE action
        // values followed by 13 resistances. The file goes load case by load case, while the
        // arrays are indexed by row first.
        std::string s = std::string(" ") + version + " # Strukturversionsnummer\n 1.0 1.0\n";
        for (int l = 0; l < 3; ++l) {
            for (int i = 0; i < nE; ++i) s += " 1.77";
            s += "\n";
            for (int i = 0; i < 13; ++i) s += " 1.5";
            s += "\n";
        }
        return " 1.0  # Datenversionsnummer\n" + s;
    };
    // Missing rows are compared with the standard record and not with literals, so this check
    // follows a change of the standard values.
    const BODEN_GAMMA& st = StandardBODEN_GAMMA();
    BODEN_GAMMA g;
    ASSERT_EQ(lies(abschnitt("1.1", 9), [&] { return LiesBODEN_GAMMA(&g); }), 0);
    for (int l = 0; l < 3; ++l) {
        EXPECT_DOUBLE_EQ(g.E[3][l], st.E[3][l]);
        EXPECT_DOUBLE_EQ(g.E[4][l], st.E[4][l]);
        EXPECT_DOUBLE_EQ(g.E[7][l], 1.77);
        // Resistance rows are numbered from 12, so row 12 is R[0] and row 13 is R[1]. The
        // subtraction in the index keeps the row number readable.
        EXPECT_DOUBLE_EQ(g.R[12 - 12][l], 1.5);
    }
    ASSERT_EQ(lies(abschnitt("1.0", 8), [&] { return LiesBODEN_GAMMA(&g); }), 0);
    for (int l = 0; l < 3; ++l) {
        // g still held 1.77 in this row from the 1.1 read, so 1.0 proves that the reader writes
        // the row itself instead of leaving the old content.
        EXPECT_DOUBLE_EQ(g.E[7][l], 1.0);
        EXPECT_DOUBLE_EQ(g.E[8][l], 1.77);
    }
}

TEST_F(BodenTest, ComparisonRoundsTheDifferenceToTwoDecimals) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, 0);
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 1);
    EXPECT_EQ(VergleichBODEN_GAMMA_R(&g), 1);
    // The standard value is 1.1. A difference of 0.004 rounds to 0.00 and counts as equal, while
    // 1.106 differs by 0.006, rounds to 0.01 and counts as changed.
    g.R[13 - 12][2] = 1.104;
    EXPECT_EQ(VergleichBODEN_GAMMA_R(&g), 1);
    g.R[13 - 12][2] = 1.106;
    EXPECT_EQ(VergleichBODEN_GAMMA_R(&g), 0);
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 1);
    // The GZ2 factors are compared with the action side, so changing one makes E differ without
    // any change in the E array.
    g.GZ2_G = 1.2;
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 0);
    // Both flags 0 change nothing but the flag word.
    InitBODEN_GAMMA(&g, 0, 0, 33);
    // The last argument replaces the flag word even when neither side is to be restored. The
    // edited 1.106 staying in place shows that the factors were not touched.
    EXPECT_EQ(g.Flags, 33);
    EXPECT_DOUBLE_EQ(g.R[1][2], 1.106);
    // Restoring one side leaves the other.
    InitBODEN_GAMMA(&g, 0, 1, 33);
    // The second argument restores the actions and the third the resistances. With 0, 1 the
    // resistances are standard again, while the actions still differ by the GZ2_G of 1.2.
    EXPECT_EQ(VergleichBODEN_GAMMA_R(&g), 1);
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 0);
}

TEST_F(BodenTest, FactorsMustBePositive) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, 0);
    EXPECT_EQ(PruefeBODEN_GAMMA(&g), 0);
    // One value on each side is made invalid, one zero and one negative. Both are raised to the
    // minimum, yet the result is 1 and not a count, and the buffer holds a single message.
    g.R[0][1] = 0.0;
    g.E[5][0] = -1.0;
    EXPECT_EQ(PruefeBODEN_GAMMA(&g), 1);
    EXPECT_DOUBLE_EQ(g.R[0][1], BODEN_FAKTOR_MIN);
    EXPECT_DOUBLE_EQ(g.E[5][0], BODEN_FAKTOR_MIN);
    ASSERT_EQ(MsgBuffer_Count(0), 1);
    EXPECT_NE(std::string(MsgBuffer_Line(0, 0)).find("darf den Wert 0.01 nicht unterschreiten"), std::string::npos);
    BODEN_SICHERHEIT_GLOBAL s;
    InitBODEN_SICHERHEIT_GLOBAL(&s);
    s.Wert[0][0] = 0.0;
    EXPECT_EQ(PruefeBODEN_SICHERHEIT_GLOBAL(&s), 1);
    EXPECT_DOUBLE_EQ(s.Wert[0][0], BODEN_FAKTOR_MIN);
}

// Walks through the life of the factor sheet: begin takes a snapshot, edits go straight into the
// caller's records, and the end either restores the snapshot or checks and keeps the edits.
TEST_F(BodenTest, SafetyFactorSheetData) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    EXPECT_EQ(SheetHoeheSicherheitsbeiwerte(&g, 1), 305);
    EXPECT_EQ(SheetHoeheSicherheitsbeiwerte(&g, 0), 350);
    EXPECT_EQ(SeitenHoeheBODEN_GAMMA_R(2 | 4), 550);
    BODEN_SICHERHEIT_GLOBAL gl;
    InitBODEN_SICHERHEIT_GLOBAL(&gl);

    SICHERHEITSBEIWERTE_BEARBEITUNG b;
    // Without the global record and with the last argument 0 there is no factor to edit. The
    // result 0 tells the caller not to open the sheet.
    EXPECT_EQ(SicherheitsbeiwerteBeginnen(&b, nullptr, &g, 0), 0);  // nothing to show
    ASSERT_EQ(SicherheitsbeiwerteBeginnen(&b, &gl, &g, 1), 1);
    g.E[5][0] = 1.5;
    g.R[0][0] = 1.5;
    // Equal after rounding but not exactly: red, while the link is already grey.
    g.R[1][2] = 1.1001;
    // The cell check compares exactly, so 1.1001 against 1.1 is marked although
    // VergleichBODEN_GAMMA_R would round the difference away. Rows are passed by number: 13 means
    // R[1], and 6 on the action side means E[5].
    EXPECT_EQ(RotBODEN_GAMMA_R(&g, 13, 2), 1);
    // Only the cell itself counts: R[0][0] was changed, but row 12 in column 1 still has its
    // standard value.
    EXPECT_EQ(RotBODEN_GAMMA_R(&g, 12, 1), 0);
    EXPECT_EQ(RotBODEN_GAMMA_E(&g, 6, 0), 1);
    // Works through b on the caller's g, so b keeps referring to that record and g must outlive
    // the sheet. The resistances and the flag word stay as they are.
    SicherheitsbeiwerteStandardE(&b);  // restores the action side only
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 1);
    EXPECT_DOUBLE_EQ(g.R[0][0], 1.5);
    EXPECT_EQ(g.Flags, BODEN_GAMMA_FLAGS_PROJEKT);
    gl.Wert[3][1] = 2.0;
    EXPECT_EQ(RotBODEN_SICHERHEIT_GLOBAL(&gl, 4, 1), 1);
    // Cancelling brings back both records as they were when the sheet opened.
    g.E[5][0] = 1.7;
    EXPECT_EQ(SicherheitsbeiwerteBeenden(&b, 0), 0);
    // Both sides are standard again because g was standard when the sheet was opened. The snapshot
    // decides this; a record opened with edits would get those edits back.
    EXPECT_EQ(VergleichBODEN_GAMMA_E(&g), 1);
    EXPECT_EQ(VergleichBODEN_GAMMA_R(&g), 1);
    // 1.35 is the value gl had at the start, so the global record is restored along with the
    // partial factors.
    EXPECT_DOUBLE_EQ(gl.Wert[3][1], 1.35);
    // Confirming keeps the edits but refuses a factor of zero.
    SicherheitsbeiwerteBeginnen(&b, &gl, &g, 1);
    g.R[1][0] = 0.0;
    g.E[0][0] = 0.9;
    // The 1 reports that a factor was out of range. The zero has been raised to the minimum by
    // then, and the valid edit of 0.9 remains.
    EXPECT_EQ(SicherheitsbeiwerteBeenden(&b, 1), 1);
    EXPECT_DOUBLE_EQ(g.R[1][0], BODEN_FAKTOR_MIN);
    EXPECT_DOUBLE_EQ(g.E[0][0], 0.9);
}

// ---------------------------------------------------------------------------------------------
// Profile functions.

TEST_F(BodenTest, LayerMeanAndPointQueries) {
    // Two layers: the value 10 down to depth 2, then 20 for another 3.
    const double d[2] = {2, 3}, v[2] = {10, 20};
    // a is the length of the stretch and b the depth where it starts. 4 from depth 0 gives (2*10 +
    // 2*20) / 4 = 15, and 1 from depth 1.5 gives 0.5*10 + 0.5*20 = 15. With a = 0 it is a point
    // query, and a depth exactly on a boundary, such as 2, belongs to the upper layer.
    struct Fall {
        double a, b, erwartet;
    };
    const Fall faelle[] = {
        {4, 0, 15.0},        {0, 2, 10.0},  {0, 2.5, 20.0}, {0, 50, 20.0},  // below the last entry: its value
        {6, 0, 100.0 / 6.0},                                                // the last entry reaches down without end
        {1, 1.5, 15.0},      {2, 10, 20.0},
    };
    for (const Fall& f : faelle)
        EXPECT_NEAR(BPSchichtMittel_cal(f.a, f.b, 2, d, v), f.erwartet, 1e-12) << f.a << " " << f.b;
    // With no layers the result is 0, although the arrays passed still hold values; the count
    // alone decides.
    EXPECT_EQ(BPSchichtMittel_cal(4, 0, 0, d, v), 0.0);
}

TEST_F(BodenTest, ReducedRectangleAndCircle) {
    double r1 = 0, r2 = 0, rr = 0;
    // Each side loses twice the eccentricity, with the moments crossed over: r1 = 2 - 2*20/100 =
    // 1.6 and r2 = 3 - 2*10/100 = 2.8, which gives the area 4.48.
    EXPECT_NEAR(BPFlaecheRechteck_cal(100, 10, 20, 2, 3, &r1, &r2), 4.48, 1e-12);
    EXPECT_NEAR(r1, 1.6, 1e-12);
    EXPECT_NEAR(r2, 2.8, 1e-12);
    // An eccentricity of 200/100 = 2 would make the first side 2 - 4 = -2. It is held at 0, so a
    // negative length never becomes part of the area.
    EXPECT_EQ(BPFlaecheRechteck_cal(100, 0, 200, 2, 3, &r1, &r2), 0.0);
    EXPECT_EQ(r1, 0.0);
    // The eccentricity is a moment divided by the vertical force, so a force of 0 needs its own
    // branch and yields no area.
    EXPECT_EQ(BPFlaecheRechteck_cal(0.0, 0, 0, 2, 3, &r1, &r2), 0.0);
    // The two moments combine to sqrt(30*30 + 40*40) = 50, so the eccentricity is 0.5. The reduced
    // radius is 1.0 - 0.5, and the area pi * 0.25.
    EXPECT_NEAR(BPFlaecheKreis_cal(100, 30, 40, 1.0, &rr), std::numbers::pi * 0.25, 1e-12);
    EXPECT_NEAR(rr, 0.5, 1e-12);
    // Beyond the radius or without a vertical force nothing is left.
    EXPECT_EQ(BPFlaecheKreis_cal(100, 0, 150, 1.0, &rr), 0.0);
    EXPECT_EQ(rr, 0.0);
    EXPECT_EQ(BPFlaecheKreis_cal(0.0, 0, 0, 1.0, &rr), 0.0);
}

TEST_F(BodenTest, ProfileQueries) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    // Cohesive and non-cohesive layers together give 3, and cohesive ones alone give 1. A single
    // layer of unknown type, such as 7, spoils the whole answer with -1, as does a profile without
    // layers.
    EXPECT_EQ(BPBodenart(&p), 3);
    p.Schicht[1].Typ = p.Schicht[2].Typ = p.Schicht[3].Typ = 1;
    EXPECT_EQ(BPBodenart(&p), 1);
    p.Schicht[2].Typ = 7;
    EXPECT_EQ(BPBodenart(&p), -1);
    BODEN_PROFIL leer;
    EXPECT_EQ(BPBodenart(&leer), -1);
    // An empty profile has no layer to point to, so callers have to expect a null pointer here.
    // With layers present, a depth below the last one still finds the last.
    EXPECT_EQ(BPSchichtInTiefe(&leer, 1, 0), nullptr);

    // Tops 2.2, 5.2, 7.7, 10.2.
    EXPECT_DOUBLE_EQ(BPSchichtOberkante(&p, &p.Schicht[0]), 2.2);
    // Heights count downwards: 2.2 + 3.0 + 2.5 + 2.5 = 10.2. The last layer's own 100.0 then puts
    // its bottom at 110.2.
    EXPECT_DOUBLE_EQ(BPSchichtOberkante(&p, &p.Schicht[3]), 10.2);
    EXPECT_DOUBLE_EQ(BPSchichtUnterkante(&p, &p.Schicht[3]), 110.2);
    BODEN_SCHICHT fremd;
    // A layer that is not part of the profile gives the marker value -100.0 and no error, so the
    // caller must know that the layer belongs to p.
    EXPECT_DOUBLE_EQ(BPSchichtOberkante(&p, &fremd), -100.0);
    // The layer whose bottom reaches the depth z1 - z2.
    EXPECT_EQ(BPSchichtInTiefe(&p, 6.0, 0.0), &p.Schicht[1]);
    // 5.2 is the bottom of the first layer and the top of the second. The upper one is returned,
    // since its bottom already reaches the depth.
    EXPECT_EQ(BPSchichtInTiefe(&p, 5.2, 0.0), &p.Schicht[0]);
    EXPECT_EQ(BPSchichtInTiefe(&p, 500.0, 0.0), &p.Schicht[3]);
}

TEST_F(BodenTest, MeanUnitWeightWithGroundwater) {
    BODEN_PROFIL p;
    p.Anzahl = 1;
    p.Schicht.resize(1);
    InitBODEN_SCHICHT(&p.Schicht[0]);
    // The default layer weighs 19 above water and 11 below. With water at 1, half of the stretch
    // from 0 to 2 is under water: (19 + 11) / 2 = 15. Water at 5 lies below the stretch and leaves
    // 19.
    EXPECT_NEAR(BPGamma_cal(&p, 0, 2, 1), 15.0, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 2, 5), 19.0, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 2, 0), 11.0, 1e-12);
    EXPECT_NEAR(BPGamma_cal(&p, 0, 2, -1), 11.0, 1e-12);  // water above the surface
    // Water at a boundary: the lower layer is under water.
    p.Anzahl = 2;
    p.Schicht.resize(2);
    InitBODEN_SCHICHT(&p.Schicht[1]);
    p.Schicht[0].d = 1.0;
    // The first layer now ends exactly at the water level, so it counts with 19 and the second
    // with 11, again 15. Attributing the boundary to the dry side would give 19.
    EXPECT_NEAR(BPGamma_cal(&p, 0, 2, 1), 15.0, 1e-12);
}

// ---------------------------------------------------------------------------------------------
// Layer table: columns, layout and the data side.

TEST_F(BodenTest, LayoutOfTheProjectColumns) {
    int f[BODEN_SPALTEN] = {};
    for (int i : {1, 3, 4, 5, 6, 7, 19, 25, 29}) f[i] = 1;
    // The total is the right end of the last shown column: column 29 starts at 628 and takes 60.
    // The positions asked for next come from this call, so the layout has to run before them.
    EXPECT_EQ(SpaltenLayout_BODEN_SCHICHT(f), 688);
    const int x[][2] = {{1, 0}, {3, 172}, {4, 232}, {5, 290}, {6, 350}, {7, 402}, {19, 470}, {25, 553}, {29, 628}};
    for (const auto& e : x) EXPECT_EQ(SpaltenX_BODEN_SCHICHT(e[0]), e[1]) << e[0];
    // A hidden column gets a position far outside the sheet, which callers can use without a
    // separate check of the flag.
    EXPECT_EQ(SpaltenX_BODEN_SCHICHT(2), -1000);
    // Partner texts follow the flags.
    InitSpalten_BODEN_SCHICHT(f);
    // Columns 19 and 20 are the top and bottom form of one modulus. With 20 hidden the heading of
    // 19 drops the addition, and once 20 is shown it becomes "mo". The headings are shared state,
    // so InitSpalten has to run again after the flags change.
    EXPECT_EQ(Spalte_BODEN_SCHICHT(19).Index, "m");
    EXPECT_EQ(Spalte_BODEN_SCHICHT(19).Text, "Zusammendrückungsmodul");
    f[20] = 1;
    InitSpalten_BODEN_SCHICHT(f);
    EXPECT_EQ(Spalte_BODEN_SCHICHT(19).Index, "mo");
    // The type column counts 142 pixels in the total.
    int t[BODEN_SPALTEN] = {};
    t[0] = 1;
    SetTypListenBreite_BODEN_SCHICHT(100);
    EXPECT_EQ(SpaltenLayout_BODEN_SCHICHT(t), 142);
    SetSpaltenText_BODEN_SCHICHT(3, std::string(150, 'x').c_str());
    // A heading is cut to 99 characters rather than refused.
    EXPECT_EQ(Spalte_BODEN_SCHICHT(3).Text.size(), 99u);
}

TEST_F(BodenTest, RowsCarryMegaNewtonsAndPaddedNames) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Schicht[0].KurzName = "ST*";
    p.Schicht[2].KurzName = "LANGNAME";
    p.Schicht[1].Name = "Auffüllung, Sand schluffig";  // 26 characters
    p.Schicht[3].Name = std::string(BODEN_ZEILE_NAME_MAX + 10, 'x');
    p.Spalten.fill(1);
    std::vector<BODEN_SCHICHT_ZEILE> z = SetValues_BODEN_SCHICHT(&p);
    ASSERT_EQ(z.size(), 4u);
    // 7000 kN in the profile becomes 7.0 MN in the row. Writing back multiplies again, so the
    // edited 7.5 arrives as 7500.
    EXPECT_DOUBLE_EQ(z[1].Werte.qc, 7.0);
    EXPECT_STREQ(z[0].Name, "Ton                ");
    EXPECT_STREQ(z[0].KurzName, "ST* ");
    EXPECT_STREQ(z[2].KurzName, "LANG");
    // A longer name than the field's 19 characters is held whole, up to the row's 4000.
    EXPECT_EQ(std::string(z[1].Name), "Auffüllung, Sand schluffig");
    EXPECT_EQ(std::string(z[3].Name), std::string(BODEN_ZEILE_NAME_MAX, 'x'));  // cut to the row's 4000
    // In mode 1 E_m follows from E_s; in mode 2 it is the other way round, as
    // ModuliAreDerivedAndKappaIsChecked shows.
    EXPECT_EQ(z[3].Werte.EModus, 1);
    EXPECT_EQ(z[0].Bindig, 1);
    z[1].Werte.qc = 7.5;
    ASSERT_EQ(GetValues_BODEN_SCHICHT(z, 1, &p, nullptr), 0);
    EXPECT_DOUBLE_EQ(p.Schicht[1].qc, 7500.0);
    // The padding is not removed on the way back, so a trip through the table changes "ST*" to
    // "ST* " in the profile and cuts "LANGNAME" to "LANG". Code comparing short names has to allow
    // for this.
    EXPECT_EQ(p.Schicht[0].KurzName, "ST* ");
    EXPECT_EQ(p.Schicht[2].KurzName, "LANG");
    EXPECT_EQ(p.Schicht[0].Name, "Ton                ");
}

// A row holds 4000 characters of its layer's name.  Taking the rows back must not cut a longer
// name the user left as it was shown; a name typed into the row is taken as typed.
TEST_F(BodenTest, ALongLayerNameLeftAsShownIsKeptWhole) {
    // 58 characters, and dots beyond what a row holds
    const std::string lang =
        "Auffüllung, Sand schluffig, mit Bauschutt und Ziegelresten" + std::string(BODEN_ZEILE_NAME_MAX, '.');
    const std::size_t zeile = BODEN_ZEILE_NAME_MAX;
    // neu is the rebuild argument of GetValues: 0 writes into the existing layers, 1 builds the
    // layer list anew from the rows.
    struct Fall {
        int neu;
        bool andererName;    // the row's name was typed over
        bool zeileEntfernt;  // the first row was deleted, so the rows move up by one
    };
    for (const Fall f : {Fall{0, false, false}, Fall{1, false, false}, Fall{1, false, true}, Fall{0, true, false}}) {
        BODEN_PROFIL p;
        InitBODEN_PROFIL(&p);
        p.Spalten.fill(1);
        p.Schicht[1].Name = lang;
        std::vector<BODEN_SCHICHT_ZEILE> z = SetValues_BODEN_SCHICHT(&p);
        ASSERT_EQ(std::string(z[1].Name), lang.substr(0, zeile));  // "Auffüllung, ... Ziegelresten...."
        // Same length as the shown name and different in one character, so only a comparison of
        // the content can tell typed from untouched. The tail beyond the row's 4000 characters is
        // then gone, as the typed text is the whole name.
        std::string getippt = lang.substr(0, zeile);
        getippt[18] = 'x';  // "Auffüllung, Sand sxhluffig, ..."
        // Copies exactly the 4000 characters and leaves the terminator that already follows them
        // in the row.
        if (f.andererName) std::memcpy(z[1].Name, getippt.data(), zeile);
        // The long name now sits in row 0 although it came from layer 1. Matching rows to old
        // layers by position would find the wrong name and lose the tail.
        if (f.zeileEntfernt) z.erase(z.begin());
        ASSERT_EQ(GetValues_BODEN_SCHICHT(z, f.neu, &p, nullptr), 0);
        const std::size_t i = f.zeileEntfernt ? 0 : 1;
        EXPECT_EQ(p.Schicht[i].Name, f.andererName ? getippt : lang)
            << "neu " << f.neu << ", removed " << f.zeileEntfernt;
    }
}

TEST_F(BodenTest, RebuildWithHiddenColumnsGivesDefaults) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Spalten[3] = 1;
    std::vector<BODEN_SCHICHT_ZEILE> z = SetValues_BODEN_SCHICHT(&p);
    ZeileAnhaengen_BODEN_SCHICHT(&z);
    ASSERT_EQ(z.size(), 5u);
    // Row numbers count from zero, so the fifth row is number 4.
    EXPECT_EQ(z[4].Nr, 4);
    EXPECT_DOUBLE_EQ(z[4].Werte.d, 100.0);
    ZeileLoeschen_BODEN_SCHICHT(&z, 0);
    ASSERT_EQ(GetValues_BODEN_SCHICHT(z, 1, &p, nullptr), 0);
    EXPECT_EQ(p.Anzahl, 4);
    // After the first row is deleted, the former second layer with 2.5 leads the list, and the
    // appended row brings the count back to four.
    EXPECT_DOUBLE_EQ(p.Schicht[0].d, 2.5);
    EXPECT_EQ(p.Schicht[0].Typ, 0);             // type column hidden: the default
    EXPECT_EQ(p.Schicht[0].Name, "Schicht 0");  // name column hidden
    EXPECT_DOUBLE_EQ(p.Schicht[3].d, 100.0);
}

TEST_F(BodenTest, EmptyTableIsRefusedAndTheProfileKept) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Spalten.fill(1);
    // A profile without layers is not accepted from the table. The refusal comes before anything
    // is changed, hence the unchanged count of 4.
    EXPECT_EQ(GetValues_BODEN_SCHICHT({}, 1, &p, nullptr), 1);
    EXPECT_EQ(p.Anzahl, 4);
    // Mode 0 is the message box; the buffer mode of the fixture is not used for it.
    EXPECT_EQ(MsgGetMode(), kMsgPuffer);
}

// A layer needs a thickness: a row of 0.00 m or less (rounded to the two decimals the column
// shows) is refused and the profile stays as it was; 0.01 m is taken.
TEST_F(BodenTest, RowWithoutThicknessIsRefusedAndTheProfileKept) {
    struct Fall {
        double d;
        bool genommen;
    };
    // 0.004 rounds to 0.00 and is refused like 0.0, since the user would see a layer without
    // thickness. 0.01 is the smallest thickness that still shows.
    for (const Fall& f : {Fall{0.0, false}, Fall{-1.0, false}, Fall{0.004, false}, Fall{0.01, true}, Fall{6.0, true}}) {
        BODEN_PROFIL p;
        InitBODEN_PROFIL(&p);
        p.Spalten[3] = 1;
        std::vector<BODEN_SCHICHT_ZEILE> z = SetValues_BODEN_SCHICHT(&p);
        ZeileEinfuegen_BODEN_SCHICHT(&z, 1);
        z[1].Werte.d = f.d;
        // A copy, because the check has to compare with the layers as they were before the call.
        // One bad row refuses the whole table, so the valid rows around it are not taken either.
        const std::vector<BODEN_SCHICHT> vorher = p.Schicht;
        EXPECT_EQ(GetValues_BODEN_SCHICHT(z, 1, &p, nullptr), f.genommen ? 0 : 1) << f.d;
        if (f.genommen) {
            ASSERT_EQ(p.Anzahl, 5) << f.d;
            EXPECT_DOUBLE_EQ(p.Schicht[1].d, f.d);
        } else {
            EXPECT_EQ(p.Anzahl, 4) << f.d;
            ASSERT_EQ(p.Schicht.size(), vorher.size()) << f.d;
            for (std::size_t i = 0; i < vorher.size(); ++i) EXPECT_DOUBLE_EQ(p.Schicht[i].d, vorher[i].d) << f.d;
        }
    }
}

TEST_F(BodenTest, ModuliAreDerivedAndKappaIsChecked) {
    int f[BODEN_SPALTEN] = {};
    f[16] = f[18] = f[19] = 1;
    BODEN_SCHICHT_ZEILE z = NeueZeile_BODEN_SCHICHT();
    // E_m = E_s / kappa gives 30 / 2 = 15. In mode 2 the direction turns: an E_m of 20 gives E_s =
    // 20 * 2 = 40.
    z.Werte.EsO = 30.0;
    z.Werte.Kappa = 2.0;
    EXPECT_EQ(AktualisiereZeile_BODEN_SCHICHT(&z, f), 0);
    EXPECT_DOUBLE_EQ(z.Werte.EmO, 15.0);
    z.Werte.EModus = 2;
    z.Werte.EmO = 20.0;
    AktualisiereZeile_BODEN_SCHICHT(&z, f);
    EXPECT_DOUBLE_EQ(z.Werte.EsO, 40.0);
    // Kappa 0 would make E_m infinite: refused.
    z.Werte.EModus = 1;
    z.Werte.Kappa = 0.0;
    EXPECT_EQ(AktualisiereZeile_BODEN_SCHICHT(&z, f), 1);
    // Kappa is raised to the minimum before the division, so E_m is large but finite. The result 1
    // tells the caller that an input was changed.
    EXPECT_DOUBLE_EQ(z.Werte.Kappa, BODEN_FAKTOR_MIN);
    EXPECT_TRUE(std::isfinite(z.Werte.EmO));
    // Changing the type changes the active strengths.
    z.Typ = BODEN_FELSIG;
    AktualisiereZeile_BODEN_SCHICHT(&z, f);
    // Each switch has its own decimal place, so the sum is 1 only if rock alone is active and the
    // other two are off.
    EXPECT_EQ(z.Felsig + z.Bindig * 10 + z.NichtBindig * 100, 1);
    // Earth-pressure coefficients are limited to 0 .. 50.
    z.Werte.Kpgh = 60.0;
    z.Werte.Kach = -1.0;
    EXPECT_EQ(PruefeZeile_BODEN_SCHICHT(&z), 1);
    EXPECT_DOUBLE_EQ(z.Werte.Kpgh, 50.0);
    EXPECT_DOUBLE_EQ(z.Werte.Kach, 0.0);
    // The buffer may also hold the message about kappa from further up, so all lines are searched
    // instead of relying on a position.
    bool gefunden = false;
    for (int i = 0; i < MsgBuffer_Count(0); ++i)
        gefunden |= std::string(MsgBuffer_Line(0, i)).find("Kpgh darf den Wert 50.000 nicht") != std::string::npos;
    EXPECT_TRUE(gefunden);
}

// Without a rebuild the number of layers is fixed: the four existing ones are written in place and
// the fifth row is ignored.
TEST_F(BodenTest, WritingBackWithoutRebuildStopsAtTheLastLayer) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Spalten.fill(1);
    std::vector<BODEN_SCHICHT_ZEILE> z = SetValues_BODEN_SCHICHT(&p);
    ZeileAnhaengen_BODEN_SCHICHT(&z);
    z[0].Werte.d = 7.0;
    ASSERT_EQ(GetValues_BODEN_SCHICHT(z, 0, &p, nullptr), 0);
    EXPECT_EQ(p.Anzahl, 4);
    EXPECT_EQ(p.Schicht.size(), 4u);
    EXPECT_DOUBLE_EQ(p.Schicht[0].d, 7.0);
}

TEST_F(BodenTest, CopyColumnsBetweenTables) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    std::vector<BODEN_SCHICHT_ZEILE> a = SetValues_BODEN_SCHICHT(&p), b = a;
    b[1].Werte.d = 9.0;
    b[1].Werte.Phi = 10.0;
    int wahl[BODEN_SPALTEN] = {};
    // The choice alone decides what is copied: b differs in d and Phi, but only column 3 is
    // chosen, so Phi keeps its 32.5.
    wahl[3] = 1;
    KopiereSpalten_BODEN_SCHICHT(&a, b, wahl);
    EXPECT_DOUBLE_EQ(a[1].Werte.d, 9.0);
    EXPECT_DOUBLE_EQ(a[1].Werte.Phi, 32.5);
}

// Every column of the layer table stands for its own values (the column headings: 3 d, 4 γ, 5 γ',
// 6 φ, 7 c, 8 c_u, 9 q_c, 10 q_u, 11..13 q_bk, 14 q_sk,ssg*, 15 q_sk,ssg, 16/17 E_s top/bottom,
// 18 κ, 19/20 E_m, 21/22 k_s, 23 δ_a with its switch, 24 f_a, 25 δ_p with its switch, 26 f_p,
// 27..30 K_agh, K_ach, K_pgh, K_pch with their switches).  Copying one column between tables
// takes exactly its values; taking the rows back into the profile turns the strengths and moduli
// from MN into kN.
TEST_F(BodenTest, EachColumnCarriesItsOwnValues) {
    // Ties a column number to the member it stands for. The accessors are plain function pointers,
    // which captureless lambdas convert to; schalter is null for columns without a switch.
    struct Feld {
        int spalte;
        double* (*wert)(BODEN_SCHICHT_WERTE&);
        int* (*schalter)(BODEN_SCHICHT_WERTE&);
        bool kilo;  // held in kN in the profile, in MN in the table
    };
// W and E expand to the same lambda; the member's type decides whether it returns a pointer to
// double or to int. Two names only make the table below easier to read.
#define W(f) [](BODEN_SCHICHT_WERTE& w) { return &w.f; }
#define E(f) [](BODEN_SCHICHT_WERTE& w) { return &w.f; }
    const Feld felder[] = {
        {3, W(d), nullptr, false},
        {4, W(Gamma), nullptr, false},
        {5, W(GammaS), nullptr, false},
        {6, W(Phi), nullptr, false},
        {7, W(c), nullptr, false},
        {8, W(cu), nullptr, false},
        {9, W(qc), nullptr, true},
        {10, W(qu), nullptr, true},
        {11, W(qbk[0]), nullptr, false},
        {12, W(qbk[1]), nullptr, false},
        {13, W(qbk[2]), nullptr, false},
        {14, W(qskSsgStern), nullptr, false},
        {15, W(qskSsg), nullptr, false},
        {16, W(EsO), nullptr, true},
        {17, W(EsU), nullptr, true},
        {18, W(Kappa), nullptr, false},
        {19, W(EmO), nullptr, true},
        {20, W(EmU), nullptr, true},
        {21, W(ksO), nullptr, true},
        {22, W(ksU), nullptr, true},
        {23, W(DeltaA), E(EigenDeltaA), false},
        {24, W(fA), nullptr, false},
        {25, W(DeltaP), E(EigenDeltaP), false},
        {26, W(fP), nullptr, false},
        {27, W(Kagh), E(EigenKagh), false},
        {28, W(Kach), E(EigenKach), false},
        {29, W(Kpgh), E(EigenKpgh), false},
        {30, W(Kpch), E(EigenKpch), false},
    };
#undef W
#undef E
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    const std::vector<BODEN_SCHICHT_ZEILE> leer = SetValues_BODEN_SCHICHT(&p);
    std::vector<BODEN_SCHICHT_ZEILE> voll = leer;
    // Each value is 1000 plus its column number, so a mix-up names the wrong column by itself:
    // 1009 found in the q_u field could only come from column 9.
    for (const Feld& f : felder) {
        *f.wert(voll[0].Werte) = 1000.0 + f.spalte;
        if (f.schalter) *f.schalter(voll[0].Werte) = 1;
    }
    for (const Feld& f : felder) {
        SCOPED_TRACE(f.spalte);
        int wahl[BODEN_SPALTEN] = {};
        wahl[f.spalte] = 1;
        std::vector<BODEN_SCHICHT_ZEILE> a = leer;
        KopiereSpalten_BODEN_SCHICHT(&a, voll, wahl);
        for (const Feld& g : felder) {
            // A local copy, because the accessors take a non-const reference and leer must remain
            // the untouched starting point.
            BODEN_SCHICHT_WERTE vorher = leer[0].Werte;
            const double erwartet = g.spalte == f.spalte ? 1000.0 + f.spalte : *g.wert(vorher);
            EXPECT_EQ(*g.wert(a[0].Werte), erwartet) << "column " << g.spalte;
            if (g.schalter) {
                EXPECT_EQ(*g.schalter(a[0].Werte), g.spalte == f.spalte ? 1 : *g.schalter(vorher));
            }
        }

        BODEN_PROFIL q;
        InitBODEN_PROFIL(&q);
        q.Spalten.fill(1);  // the profile shows every column; the choice picks one
        const BODEN_SCHICHT alt = q.Schicht[0];
        int auswahl[BODEN_SPALTEN] = {};
        auswahl[f.spalte] = 1;
        ASSERT_EQ(GetValues_BODEN_SCHICHT(voll, 0, &q, auswahl), 0);
        for (const Feld& g : felder) {
            // Takes only the value part of the layer, which is what the accessors work on.
            BODEN_SCHICHT_WERTE vorher = alt;
            BODEN_SCHICHT_WERTE nachher = q.Schicht[0];
            // Column 9 is held in kN, so its 1009 arrives as 1009000, while column 3 arrives as
            // 1003. Columns not chosen are compared exactly, so they must not pass through the
            // conversion to MN and back.
            const double erwartet =
                g.spalte == f.spalte ? (1000.0 + f.spalte) * (f.kilo ? 1000.0 : 1.0) : *g.wert(vorher);
            EXPECT_EQ(*g.wert(nachher), erwartet) << "column " << g.spalte;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Lists.

TEST_F(BodenTest, FactorListsSentenceAndTable) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    const std::string satz = liste([&](std::FILE* f) {
        Zav_BODEN_GAMMA_E(f, 2, &g);
        Zav_BODEN_GAMMA_R(f, 2, &g);
    });
    // Writing the lists has entered the standard in the list of sources under number 1. The "[1]"
    // searched for in the table below refers to this entry.
    EXPECT_EQ(ZavLiteraturNr("DIN 1054: Baugrund; Sicherheitsnachweise im Erd- und Grundbau, Januar 2005"), 1);
    EXPECT_TRUE(talp::test::matchesGolden(satz, "boden/testdata/faktoren_standard.zav"));

    // A single changed resistance is enough to replace the short sentence by a table. Rows that
    // the project flag word does not select, such as those for piles, stay out of it.
    g.R[13 - 12][2] = 1.2;
    const std::string tabelle = liste([&](std::FILE* f) {
        Zav_BODEN_GAMMA_E(f, 2, &g);
        Zav_BODEN_GAMMA_R(f, 2, &g);
    });
    EXPECT_TRUE(talp::test::matchesGolden(tabelle, "boden/testdata/faktoren_widerstand.zav"));
    EXPECT_NE(tabelle.find("Entsprechend [1] Tab.2"), std::string::npos);
    EXPECT_NE(tabelle.find("Gleitwiderstand"), std::string::npos);
    EXPECT_EQ(tabelle.find("Pfahl"), std::string::npos);

    InitBODEN_GAMMA(&g, 1, 1, 1 | 2 | 4 | 8);
    // A departure from the standard values is needed, otherwise the list would give the sentence
    // instead of the table with the rows of all four flags.
    g.E[0][0] = 0.9;
    const std::string alle = liste([&](std::FILE* f) { Zav_BODEN_GAMMA_E(f, 2, &g); });
    EXPECT_TRUE(talp::test::matchesGolden(alle, "boden/testdata/faktoren_einwirkung.zav"));
}

// Body rows of the tables of a list: the lines after the head lines up to "#END_OF_TEXT".
std::vector<int> tabellenZeilen(const std::string& text, int kopf) {
    std::vector<int> n;
    // Each table must be closed by "#END_OF_TEXT", because that mark bounds the count of line
    // ends. Three fixed lines and the head are taken off: 13 line ends with a head of 2 leave 13 -
    // 3 - 2 = 8 body rows.
    for (std::size_t p = text.find("#SHOWTABLE"); p != std::string::npos; p = text.find("#SHOWTABLE", p + 1)) {
        const std::size_t e = text.find("#END_OF_TEXT", p);
        int zeilen = 0;
        for (std::size_t i = p; i < e; ++i) zeilen += text[i] == '\n';
        n.push_back(zeilen - 3 - kopf);
    }
    return n;
}

TEST_F(BodenTest, ProjectFlagWordRows) {
    BODEN_GAMMA g;
    InitBODEN_GAMMA(&g, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    // One factor on each side is changed so that both writers produce a table. The project flag
    // word then selects 8 action rows and 4 resistance rows.
    g.E[5][0] = 1.4;
    g.R[0][0] = 1.5;
    const std::string text = liste([&](std::FILE* f) {
        Zav_BODEN_GAMMA_E(f, 2, &g);
        Zav_BODEN_GAMMA_R(f, 2, &g);
    });
    // Head: the column boundaries and one header line (no unit line).
    EXPECT_EQ(tabellenZeilen(text, 2), (std::vector<int>{8, 4}));
}

TEST_F(BodenTest, LastLayerWithoutModulusChangeHasNoThickness) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Spalten[1] = p.Spalten[3] = 1;
    const std::string text = liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &p, nullptr); });
    EXPECT_NE(text.find("  ---\n"), std::string::npos) << text;
    EXPECT_NE(text.find("2.50"), std::string::npos);
    // A selection hides what the profile shows.
    int auswahl[BODEN_SPALTEN] = {};
    // The selection narrows the profile's columns: column 3 is still on in p, but it is missing
    // from the choice, so no thickness is printed.
    auswahl[1] = 1;
    const std::string nurName = liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &p, auswahl); });
    EXPECT_EQ(nurName.find("2.50"), std::string::npos);
}

TEST_F(BodenTest, LayerListColumnsFollowTheSoilTypes) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    for (int i : {1, 2, 0, 3, 4, 5, 6, 7, 8, 9, 10, 16, 17, 19, 25, 29}) p.Spalten[i] = 1;
    // Makes E_m of the last layer differ between top and bottom. Its thickness then matters,
    // unlike in the test before, where the list shows "---" for it.
    p.Schicht[3].EmU = 20000.0;
    // A layer with its own delta_p prints the number; the others, whose switch is off, show
    // "auto".
    p.Schicht[2].EigenDeltaP = 1;
    p.Schicht[2].DeltaP = 20.0;
    const std::string gemischt = liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &p, nullptr); });
    EXPECT_TRUE(talp::test::matchesGolden(gemischt, "boden/testdata/schichten_gemischt.zav"));
    EXPECT_NE(gemischt.find("auto"), std::string::npos);
    EXPECT_NE(gemischt.find("Steifemodul (oben)"), std::string::npos);
    EXPECT_NE(gemischt.find("Steifemodul (unten)"), std::string::npos);
    // Column 10 is switched on, but no layer is rock, so the column for the uniaxial strength is
    // left out.
    EXPECT_EQ(gemischt.find("Einaxiale"), std::string::npos);

    // Only non-cohesive layers: no c columns; a single layer with E_m,o = E_m,u: no d column.
    BODEN_PROFIL s;
    InitBODEN_PROFIL(&s);
    s.Spalten = p.Spalten;
    // The vector still holds three layers after the erase, so the list has to go by Anzahl and
    // print one.
    s.Anzahl = 1;
    s.Schicht.erase(s.Schicht.begin());
    const std::string sand = liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &s, nullptr); });
    EXPECT_TRUE(talp::test::matchesGolden(sand, "boden/testdata/schichten_sand.zav"));
    EXPECT_EQ(sand.find("Koh\x84sion"), std::string::npos);
    // No layers: nothing.
    s.Anzahl = 0;
    // Without layers not even a table head is written, and the file stays empty.
    EXPECT_EQ(liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &s, nullptr); }), "");
}

TEST_F(BodenTest, LayerListHoldsTheWholeLayerName) {
    BODEN_PROFIL p;
    InitBODEN_PROFIL(&p);
    p.Spalten[1] = p.Spalten[3] = 1;
    // A name longer than the table row holds (a file or the project gives it so).
    p.Schicht[0].Name = "Auffüllung, Sand schluffig";
    const std::string text = liste([&](std::FILE* f) { Zav_BODEN_PROFIL_SCHICHTEN(f, &p, nullptr); });
    EXPECT_NE(text.find("Auffüllung, Sand schluffig"), std::string::npos) << text;
    // The other rows keep their column: every row of the table is as wide as the first.
    const std::size_t a = text.find("Auffüllung");
    // Finds both ends of the long name's line and of the one after it. Equal lengths show that the
    // column was widened for all rows, since a name wider than its column would otherwise push the
    // thickness to the right in its own row only.
    const std::size_t zeile1 = text.rfind('\n', a) + 1;
    const std::size_t ende1 = text.find('\n', a);
    const std::size_t zeile2 = ende1 + 1;
    const std::size_t ende2 = text.find('\n', zeile2);
    EXPECT_EQ(ende1 - zeile1, ende2 - zeile2) << text;
}

}  // namespace
