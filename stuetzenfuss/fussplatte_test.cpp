// Tests of the column-base records: defaults, anchor texts, sections read back unchanged, old sections
// and their defaults, refused counts and versions, imported sections and the results reset.
#include "stuetzenfuss/fussplatte.h"

#include <cstdio>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/qimport.h"
#include "steel/quwerte.h"
#include "stuetzenfuss/stahlprofil.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Checks the column-base records by sending them through temporary streams and comparing what
// comes back, and by calling their text, copy and reset functions directly. Input comes from two
// helpers: geschrieben uses the real writer, while ausText takes a hand-written section, which
// allows old layouts and bad counts. Both read the data version first, because the section readers
// take no stream argument and continue on the stream that this call was given. SetUp drops the
// module-wide caches and records before each test, so the tests don't depend on their order. The
// test that receives a stream from a helper has to close it.
class FussPlatteDaten : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // The profile file has to exist before the caches are dropped, so that the next lookup
        // reads these standard rows. A failure here is fatal and the test body doesn't run.
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        Reset_PROFIL_Cache();
        Reset_Querschnittswerte_Cache();
        Reset_QImports();
        ResetDatenDatei();
        ResetFussPlatteModul();
    }

    // Writes the section into a fresh stream and returns the stream rewound behind the data
    // version, ready for the reader.
    std::FILE* geschrieben(STAHL_FUSSPLATTE* f) {
        // The same stream is written and then read, which the C library allows only with a
        // repositioning call such as rewind in between.
        std::FILE* s = std::tmpfile();
        EXPECT_EQ(SchreibDatenversion(s, 1.0), 0);
        EXPECT_EQ(SchreibSTAHL_FUSSPLATTE(f), 0);
        std::rewind(s);
        EXPECT_EQ(LiesDatenversion(s, 1.0), 0);
        return s;
    }
    // The section text must not carry the data version itself, since that row is put in front
    // here.
    std::FILE* ausText(const std::string& sektion) {
        const std::string text = " 1.000000  # Datenversionsnummer\n" + sektion;
        std::FILE* s = std::tmpfile();
        std::fwrite(text.data(), 1, text.size(), s);
        std::rewind(s);
        EXPECT_EQ(LiesDatenversion(s, 1.0), 0);
        return s;
    }
};

TEST_F(FussPlatteDaten, DefaultsHoldTheFourAnchorsAndTheGrid) {
    STAHL_FUSSPLATTE f;
    ASSERT_EQ(InitSTAHL_FUSSPLATTE(&f), 0);
    EXPECT_EQ(f.Ankerzahl, 4);
    // The order matters: x changes after every second anchor, y alternates with each one.
    const double erwartet[4][2] = {{90, 240}, {90, -240}, {-90, 240}, {-90, -240}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(f.Anker[i].x, erwartet[i][0]) << i;
        EXPECT_DOUBLE_EQ(f.Anker[i].y, erwartet[i][1]) << i;
    }
    EXPECT_DOUBLE_EQ(f.ax, 60.0);
    EXPECT_DOUBLE_EQ(f.ay, 60.0);
    EXPECT_EQ(f.Profil.Bezeichnung, "HE280B");
    EXPECT_EQ(f.Profil.Art, 0);
    // The standard designation gives the dimensions of the profile file.
    EXPECT_NEAR(f.Profil.Mass[0], 28.0, 1e-4);
    // An HE280B is 280 mm high and wide, so 28.0 also pins down that the profile dimensions are
    // held in cm, while the plate and anchor values are in mm.
    EXPECT_NEAR(f.Profil.Mass[1], 28.0, 1e-4);
    EXPECT_GT(f.Profil.Knotenzahl, 0);
    EXPECT_EQ(f.DuebelBezeichnung, "IPE140");
    EXPECT_DOUBLE_EQ(f.Anker[0].ds, 23.0);
    // Entry 59 is the last of the array, far beyond the four anchors in use: the defaults have to
    // fill the whole array.
    EXPECT_EQ(f.Anker[59].Text, std::string("der Güte ") + "S235JR (St37-2), M22");
}

TEST_F(FussPlatteDaten, AnchorTextNamesGradeAndSizeOrTheSizeAlone) {
    struct Fall {
        int guete, groesse, frei;
        const char* text;
    };
    // The size is an index, not a diameter: 0 is M12, 2 is M20 and 15 is M100. With the free grade
    // set, the grade code is still there but must not show in the text.
    const Fall faelle[] = {
        {23, 2, 0, "der Güte FK 4.6, M20"},
        {23, 2, 1, "M20"},
        {27, 15, 0, "der Güte FK 8.8, M100"},
        {27, 0, 1, "M12"},
    };
    for (const Fall& c : faelle) {
        STAHL_ANKER a;
        a.Guete = c.guete;
        a.Groesse = c.groesse;
        a.FreieGuete = c.frei;
        // A stale text shows that the function replaces the old content instead of appending to
        // it.
        a.Text = "alt";
        SetAnkerBezeichnung(&a);
        EXPECT_EQ(a.Text, c.text);
    }
}

TEST_F(FussPlatteDaten, WrittenSectionReadsBackUnchanged) {
    STAHL_FUSSPLATTE f;
    InitSTAHL_FUSSPLATTE(&f);
    // Eight significant digits, one more than the file keeps, so the rounding to 123.4568 becomes
    // visible.
    f.bx = 123.45678;
    f.Ankerzahl = 5;
    // The copy brings along the text of the first anchor, which no longer fits once grade and size
    // change. The text expected after reading is the one for the new codes, so it has to be
    // rebuilt on the way.
    f.Anker[4] = f.Anker[0];
    f.Anker[4].Guete = 23;
    f.Anker[4].Groesse = 2;
    f.Anker[4].x = -12.5;
    f.Anker[1].FreieGuete = 1;
    f.ReservePaare = 2;
    f.ReserveWerte[0][1] = 7.5;
    f.ReserveWerte[1][1] = -3.0;
    f.DuebelBezeichnung = "HEA 100";
    f.Profil.dx = 15.0;
    f.Profil.Winkel = 90.0;
    f.MaxIterationen = 77;
    f.ZellHinweis = 0;
    std::FILE* s = geschrieben(&f);

    STAHL_FUSSPLATTE g;
    // The target starts from the defaults, so each changed value found in it below must have come
    // from the stream.
    InitSTAHL_FUSSPLATTE(&g);
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE(&g), 0);
    std::fclose(s);
    EXPECT_DOUBLE_EQ(g.bx, 123.4568);  // seven significant digits
    EXPECT_EQ(g.Ankerzahl, 5);
    EXPECT_DOUBLE_EQ(g.Anker[4].x, -12.5);
    EXPECT_EQ(g.Anker[4].Text, "der Güte FK 4.6, M20");
    EXPECT_EQ(g.Anker[1].Text, "M22");
    EXPECT_EQ(g.ReservePaare, 2);
    EXPECT_DOUBLE_EQ(g.ReserveWerte[0][1], 7.5);
    EXPECT_DOUBLE_EQ(g.ReserveWerte[1][1], -3.0);
    EXPECT_EQ(g.DuebelBezeichnung, "HEA 100");
    EXPECT_DOUBLE_EQ(g.Profil.dx, 15.0);
    EXPECT_DOUBLE_EQ(g.Profil.Winkel, 90.0);
    EXPECT_EQ(g.MaxIterationen, 77);
    EXPECT_EQ(g.ZellHinweis, 0);
    EXPECT_EQ(g.Profil.Knotenzahl, f.Profil.Knotenzahl);
    EXPECT_EQ(g.Profil.Linienzahl, f.Profil.Linienzahl);
    for (int i = 0; i < g.Profil.Knotenzahl; ++i) EXPECT_NEAR(g.Profil.KnotenY[i], f.Profil.KnotenY[i], 1e-3);
    // Level 0 means that the reader has closed every structure it opened; otherwise the next
    // section would start nested.
    EXPECT_EQ(AktuelleStrukturebene(), 0);
}

// The text of a section of structure version 1.0: no row count (60 rows follow) and none of the
// later fields.
std::string sektionVersion10(int ankerzahl) {
    std::ostringstream o;
    o << "# STAHL_FUSSPLATTE\n 1.000000 # Strukturversionsnummer\n";
    o << " 0 1 IPE300\n";
    for (int k = 0; k < 36; ++k) o << " 0 " << (k == 0 ? "3.0e+001" : "0.0e+000");
    o << "\n 3.0e+001 1.5e+001 1.07e+000 7.1e-001\n 0 0 0\n 0\n";
    // This block and the similar one below have a fixed length of 100 rows, whatever is in use.
    for (int i = 0; i < 100; ++i) o << " -1 0 0\n";
    o << " 0\n";
    for (int i = 0; i < 100; ++i) o << " -1 0 0 0\n";
    o << " 0 0 0\n";
    o << " 5\n";                      // column grade
    o << " 0 500 400 40 30 0 7\n";    // method, b_y, b_x, t_p, t_F, extra, plate grade
    o << " 0 30 30 1 1 1.0 25000\n";  // mesh, counts, limit, kind, factor, sigma
    o << " 1 0 HEA100 0 0 1.5 5\n";   // shear transfer and connector
    o << " 1 1 1\n";
    o << " " << ankerzahl << "\n";
    // All 60 rows are written even when ankerzahl is smaller. Row i has x = i and y = -i, so a
    // value read back tells which row it came from; the size code 2 comes before the grade code
    // 23, and the row ends with an outdated text.
    for (int i = 0; i < 60; ++i) o << " " << i << " -" << i << " 2 23 400 20 21 2.45 37 alt\n";
    o << " 1 3 2 50 55 0 800\n 1\n";
    return o.str();
}

TEST_F(FussPlatteDaten, OldSectionTakesTheDefaultsOfLaterFields) {
    std::FILE* s = ausText(sektionVersion10(6));
    STAHL_FUSSPLATTE f;
    InitSTAHL_FUSSPLATTE(&f);
    // These three values differ from the defaults on purpose. They must come back as 30, 60 and 0,
    // which a reader that merely left absent fields alone would not achieve.
    f.AnteilPressung = 99;
    f.MaxIterationen = 5;
    f.Anker[59].FreieGuete = 1;
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE(&f), 0);
    std::fclose(s);
    EXPECT_EQ(f.Profil.Bezeichnung, "IPE300");
    EXPECT_DOUBLE_EQ(f.by, 500.0);
    EXPECT_EQ(f.PlattenGuete, 7);
    EXPECT_DOUBLE_EQ(f.AnteilPressung, 30.0);
    EXPECT_EQ(f.Unterteilung, 2);
    EXPECT_EQ(f.Glaettung, 1);
    EXPECT_DOUBLE_EQ(f.GlaettungGewicht, 3.0);
    EXPECT_DOUBLE_EQ(f.GlaettungRadius, 2.0);
    EXPECT_DOUBLE_EQ(f.AnkerRadiusFaktor, 1.0);
    EXPECT_EQ(f.ReserveInt, -1);
    EXPECT_EQ(f.ReservePaare, 0);
    EXPECT_EQ(f.MaxIterationen, 60);
    EXPECT_EQ(f.NahtEmpfehlung, 1);
    EXPECT_EQ(f.Ankerzahl, 6);
    // Only six anchors are in use, yet row 59 must arrive too, because the reader has to consume
    // all 60 rows to reach the fields behind them.
    EXPECT_DOUBLE_EQ(f.Anker[59].x, 59.0);
    EXPECT_EQ(f.Anker[59].FreieGuete, 0);
    // Neither 24 nor 36 stands in the row, so both strengths are supplied by the reader.
    EXPECT_DOUBLE_EQ(f.Anker[59].fybk, 24.0);
    EXPECT_DOUBLE_EQ(f.Anker[59].fubk, 36.0);
    EXPECT_EQ(f.Anker[59].OhneSchaft, 1);
    EXPECT_EQ(f.Anker[3].Text, "der Güte FK 4.6, M20");
    // The grid count and the spring stand behind the anchor rows; correct values here show that
    // the reader kept its place in the text.
    EXPECT_EQ(f.RasterNx, 3);
    EXPECT_DOUBLE_EQ(f.Feder, 800.0);
}

// Counts beyond the record's arrays are refused instead of overrunning them.
TEST_F(FussPlatteDaten, CountsBeyondTheArraysAreRefused) {
    STAHL_FUSSPLATTE f;
    InitSTAHL_FUSSPLATTE(&f);
    for (int fall = 0; fall < 3; ++fall) {
        // Case 0 has one anchor more than the array holds, case 1 a negative count. Case 2 starts
        // from a valid count and gets its text exchanged below.
        std::FILE* s = ausText(sektionVersion10(fall == 0 ? 61 : fall == 1 ? -1 : 4));
        if (fall == 2) {
            // A newer version with more reserved pairs than the record holds.
            std::fclose(s);
            std::string t = sektionVersion10(4);
            // Ten characters cover the number and the blank behind it, so the new number stands
            // directly before the comment sign. The search can't hit the data version, which
            // ausText adds later.
            t.replace(t.find(" 1.000000 #"), 10, " 1.500000");
            // The row grows by the later fields: the 6 announces six pairs and twelve numbers
            // follow, so the text itself is complete and only the count is too large.
            t.replace(t.find(" 0 30 30 1 1 1.0 25000\n"), 23,
                      " 0 30 30 1 1 1.0 25000 2 -1 6 1 2 3 4 5 6 7 8 9 10 11 12\n");
            s = ausText(t);
        }
        EXPECT_EQ(LiesSTAHL_FUSSPLATTE(&f), 1) << fall;
        // A refusal part-way through must also leave the structure level at 0.
        EXPECT_EQ(AktuelleStrukturebene(), 0) << fall;
        std::fclose(s);
    }
}

TEST_F(FussPlatteDaten, NewerStructureVersionIsRefused) {
    std::string t = sektionVersion10(4);
    // The body stays in the 1.0 layout; only the version number is raised.
    t.replace(t.find(" 1.000000 #"), 10, " 2.200000");
    std::FILE* s = ausText(t);
    STAHL_FUSSPLATTE f;
    InitSTAHL_FUSSPLATTE(&f);
    EXPECT_EQ(LiesSTAHL_FUSSPLATTE(&f), 1);
    std::fclose(s);
}

TEST_F(FussPlatteDaten, ImportedKindWithoutSectionKeepsNoSection) {
    STAHL_FUSSPLATTE f;
    InitSTAHL_FUSSPLATTE(&f);
    // The kind says imported while no imported section is attached. Reading must keep the kind,
    // leave the pointer null and still give a printable name.
    f.Profil.Normprofil = 0;
    f.Profil.Art = STAHLPROFIL_QIMPORT;
    std::FILE* s = geschrieben(&f);
    STAHL_FUSSPLATTE g;
    InitSTAHL_FUSSPLATTE(&g);
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE(&g), 0);
    std::fclose(s);
    EXPECT_EQ(g.Profil.Art, STAHLPROFIL_QIMPORT);
    EXPECT_EQ(g.Profil.qimport, nullptr);
    EXPECT_STREQ(Get_STAHLPROFIL_Name(&g.Profil), "?????");
}

TEST_F(FussPlatteDaten, CopyCountsTheUseOfTheImportedSection) {
    // The first record's initialisation loads the component's imported sections (and replaces the
    // list): the section is imported after it, as the column page does.
    STAHL_FUSSPLATTE a, b;
    InitSTAHL_FUSSPLATTE(&a);
    InitSTAHL_FUSSPLATTE(&b);
    QImport* q = Merge_QImport(Make_QImport());
    ASSERT_NE(q, nullptr);
    a.Profil.qimport = q;
    // Assigning the pointer doesn't count as a use, so the first use is registered by hand. The
    // copy then makes it 2, and the two frees bring it to 1 and 0.
    Use_QImport(q, 1);
    CopySTAHL_FUSSPLATTE(&b, &a);
    EXPECT_EQ(q->benutzt, 2);
    EXPECT_EQ(b.Profil.qimport, q);
    FreeSTAHL_FUSSPLATTE(&a);
    FreeSTAHL_FUSSPLATTE(&b);
    EXPECT_EQ(q->benutzt, 0);
    EXPECT_EQ(b.Profil.qimport, nullptr);
}

TEST_F(FussPlatteDaten, ConcreteSectionReadsBackAndOldOnesTakeDefaults) {
    STAHL_FUSSPLATTE_TALPA t;
    InitSTAHL_FUSSPLATTE_TALPA(&t);
    t.BlockGegeben = 1;
    // The values set here have few digits, so their decimal text converts back to exactly the same
    // double.
    t.BlockBx = 1.25;
    t.BlockDy = -0.2;
    t.EigeneBettung = 1;
    t.Ecm = 3100;
    t.fck = 2.0;
    std::FILE* s = std::tmpfile();
    SchreibDatenversion(s, 1.0);
    ASSERT_EQ(SchreibSTAHL_FUSSPLATTE_TALPA(&t), 0);
    std::rewind(s);
    LiesDatenversion(s, 1.0);
    STAHL_FUSSPLATTE_TALPA u;
    InitSTAHL_FUSSPLATTE_TALPA(&u);
    ASSERT_EQ(LiesSTAHL_FUSSPLATTE_TALPA(&u), 0);
    std::fclose(s);
    EXPECT_EQ(u.BlockGegeben, 1);
    EXPECT_DOUBLE_EQ(u.BlockBx, 1.25);
    EXPECT_DOUBLE_EQ(u.BlockDy, -0.2);
    EXPECT_EQ(u.EigeneBettung, 1);
    EXPECT_DOUBLE_EQ(u.Ecm, 3100);
    EXPECT_DOUBLE_EQ(u.fck, 2.0);
    EXPECT_EQ(u.Beton.Betonguete, t.Beton.Betonguete);
}

TEST_F(FussPlatteDaten, ResultsResetToNoResult) {
    // One entry is given a value first, so that the reset has something to clear.
    FussPlatteErgebnisse()[2] = 0.5;
    ResetFussPlatteErgebnisse();
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ(FussPlatteErgebnisse()[i], -1.0);
}

}  // namespace
