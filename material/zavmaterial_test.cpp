// List output of the material block, the partial factors and the chosen reinforcement.
#include "material/zavmaterial.h"

#include <cstdio>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "material/zavbewwahl.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/staebe.h"

namespace {

class ZavMaterial : public talp::test::FreshState {
protected:
    // Runs the given calls on a fresh list file and returns its content. The file is closed before
    // it is read so that buffered output has arrived; mode "w" empties it, so a test can call this
    // repeatedly.
    std::string schreibe(const std::function<void(std::FILE*)>& calls) {
        const std::string pfad = dir.file("liste.zav");
        std::FILE* f = std::fopen(pfad.c_str(), "w");
        EXPECT_NE(f, nullptr);
        calls(f);
        std::fclose(f);
        return talp::test::readFile(pfad);
    }
    // Builds a new-code material whose indices and records agree. Concrete index 5 is class 0 and
    // steel index 3 is class 0, so neu(9, 3, 4) holds concrete class 4 and steel classes 0 and 1.
    // A concrete index outside 5 to 19 keeps the concrete from InitSTB_MATERIAL.
    static STB_MATERIAL neu(int beton, int biegung, int schub) {
        STB_MATERIAL m;
        InitSTB_MATERIAL(&m, 1);
        m.Betonguete = beton;
        if (beton >= 5 && beton <= 19) InitBetonklasse(&m.Beton, beton - 5, 0, 2200.0);
        m.StahlBiegung = biegung;
        m.StahlSchub = schub;
        InitStahlklasse(&m.StahlBiegungNeu, biegung - 3);
        InitStahlklasse(&m.StahlSchubNeu, schub - 3);
        return m;
    }
    talp::test::TempDir dir;
};

TEST_F(ZavMaterial, SummariesOfStandardGrades) {
    const std::string zwei = schreibe([](std::FILE* f) { ZavSTB_MATERIAL(f, neu(9, 3, 3), 1, ""); });
    EXPECT_TRUE(talp::test::matchesGolden(zwei, "material/testdata/material_zweizeilig.zav"));
    EXPECT_EQ(zwei.find("╬_"), std::string::npos);  // no heading block

    // Steel indices 3 and 4 differ, so each steel gets its own line and the block has three lines;
    // the non-empty heading adds a block in front.
    const std::string drei = schreibe([](std::FILE* f) { ZavSTB_MATERIAL(f, neu(9, 3, 4), 1, "Platte"); });
    EXPECT_TRUE(talp::test::matchesGolden(drei, "material/testdata/material_dreizeilig.zav"));

    STB_MATERIAL leicht = neu(6, 3, 3);
    // Only the concrete record is replaced. Index 6 stays in the standard range, so the short form
    // is kept and the concrete line gains the density 1600.
    InitBetonklasse(&leicht.Beton, 1, 1, 1600.0);
    STB_MATERIAL alt;
    InitSTB_MATERIAL(&alt, 0);
    // Index and record are set together: the index decides whether the steels are listed apart,
    // the record supplies the printed name.
    alt.StahlSchub = 1;
    InitStahlDIN1045(&alt.StahlSchubAlt, 1);
    const std::string weitere = schreibe([&](std::FILE* f) {
        ZavSTB_MATERIAL(f, leicht, 1, nullptr);
        ZavSTB_MATERIAL(f, alt, 0, nullptr);
    });
    EXPECT_TRUE(talp::test::matchesGolden(weitere, "material/testdata/material_leicht_alt.zav"));
}

TEST_F(ZavMaterial, FreeConcreteGivesTheFullBlocks) {
    STB_MATERIAL m = neu(8, 3, 3);
    // The free index alone leaves the short form, although both steels are standard. The changed
    // fck of 27000 kN/m² then appears as 27.0 MN/m².
    m.Betonguete = BETONGUETE_FREI;
    m.Beton.Name = "Sonderbeton";
    m.Beton.fck = 27000.0;
    m.Beton.Ecm = EcmBeton(27000.0);
    const std::string eine = schreibe([&](std::FILE* f) { ZavSTB_MATERIAL(f, m, 1, nullptr); });
    EXPECT_TRUE(talp::test::matchesGolden(eine, "material/testdata/material_frei.zav"));
    // The steel indices now differ as well, so the steels are listed in two labelled blocks
    // instead of one.
    m.StahlSchub = STAHLGUETE_FREI;
    m.StahlSchubNeu.fyk = 420000.0;
    m.StahlSchubNeu.Name = "Stahl frei";
    const std::string zwei = schreibe([&](std::FILE* f) { ZavSTB_MATERIAL(f, m, 1, nullptr); });
    EXPECT_NE(zwei.find(" Betonstahlsorte (Schubbewehrung) ╬bStahl frei\n"), std::string::npos);
    EXPECT_NE(zwei.find(" Betonstahlsorte (Biegebewehrung) ╬bBSt 500 S(A)\n"), std::string::npos);
}

TEST_F(ZavMaterial, ShortAndSideBySideForms) {
    BETONKLASSE b;
    InitBetonklasse(&b, 4, 0, 2200.0);
    STAHLKLASSE s;
    InitStahlklasse(&s, 1);
    const std::string t = schreibe([&](std::FILE* f) {
        ZavMaterialKurz(f, b, s, 1.5, 1.15);
        ZavMaterialKennwerte(f, b, s, 1.5, 1.15);
    });
    EXPECT_TRUE(talp::test::matchesGolden(t, "material/testdata/material_kurz_kennwerte.zav"));
    // Only the short form ends the concrete name with "╬r"; the full block writes the name
    // followed directly by the line end. This search therefore checks the output of
    // ZavMaterialKurz.
    EXPECT_NE(t.find(" Betonfestigkeitsklasse ╬bC30/37╬r\n"), std::string::npos);
}

TEST_F(ZavMaterial, PartialFactorTableWithMaskAndMarks) {
    STB_GAMMA g;
    InitSTB_GAMMA(1, 0, &g);
    g.gamma_c[0] = 1.6;
    // Only the first situation is selected, so the table has one row and the changed factor is in
    // it.
    const int maske[5] = {1, 0, 0, 0, 0};
    const std::string eine = schreibe([&](std::FILE* f) { ZavSTB_GAMMA(f, 2, g, 1, 0, maske); });
    EXPECT_TRUE(talp::test::matchesGolden(eine, "material/testdata/gamma_maske.zav"));
    EXPECT_NE(eine.find("╬b"), std::string::npos);  // 1.6 against 1.5 is marked
    const std::string alle = schreibe([&](std::FILE* f) { ZavSTB_GAMMA(f, 2, g, 1, 0, nullptr); });
    EXPECT_TRUE(talp::test::matchesGolden(alle, "material/testdata/gamma_alle.zav"));
}

// Covers bars by count, bars by spacing, a position without a required area and an inactive one in
// a single list, then stirrups and the cases without output.
TEST_F(ZavMaterial, ChosenReinforcementBlocks) {
    BEWWAHLPOS p[4];
    InitBEWWAHLPOS(4, p);
    p[0].name = "unten x";
    p[0].anzahl = 4;
    p[0].as_erf = 0.0004;
    p[0].as_vorh = AsStaebe(4, 0.012);
    p[1].name = "oben";
    p[1].text = "Rand";
    p[1].anzahl = -1;
    p[1].abstand = 0.15;
    p[1].dm_index = 2;
    p[1].as_erf = 0.0005;
    p[1].as_vorh = 0.000524;
    p[1].kommentar = "gestaffelt";
    p[2].name = "Rand";
    p[2].anzahl = 3;
    p[2].as_erf = 0.0;
    p[2].as_vorh = AsStaebe(3, 0.012);
    p[2].kommentar = "Schwinden";
    p[3].name = "inaktiv";
    p[3].aktiv = 0;
    p[3].anzahl = 3;
    p[3].as_vorh = 0.000339;
    double summe = 0.0;
    const std::string t = schreibe([&](std::FILE* f) { summe = ZavBEWWAHLPOS_Gewaehlt(f, "Biegung", 4, p); });
    EXPECT_TRUE(talp::test::matchesGolden(t, "material/testdata/bewwahl_gewaehlt.zav"));
    EXPECT_NE(t.find("4 \x8C 12╬r╬u = 4.5 > 4.0 cm╬/2╬r╬u"), std::string::npos);
    EXPECT_NE(t.find("\x8C 10 / 15.0 cm╬r╬u = 5.24 > 5.00 cm╬/2╬r╬u/m (gestaffelt)"), std::string::npos);
    EXPECT_NE(t.find("(konstruktiv, Schwinden)"), std::string::npos);
    EXPECT_EQ(t.find("inaktiv"), std::string::npos);
    // The areas are stored back into the positions. 4 bars of 12 mm have 4.524 cm² and come back
    // as 4.52 cm²; the 0.000524 entered for p[1] is replaced by the area computed from spacing and
    // diameter.
    EXPECT_DOUBLE_EQ(p[0].as_vorh, 0.000452);
    EXPECT_DOUBLE_EQ(p[1].as_vorh, AsProLaenge(0.15, 0.010));
    // The second 0.000339 belongs to p[3]: the inactive position prints nothing, yet its provided
    // area counts in the sum.
    EXPECT_DOUBLE_EQ(summe, 0.000452 + AsProLaenge(0.15, 0.010) + 0.000339 + 0.000339);

    BEWWAHLPOS q;
    InitBEWWAHLPOS1(&q);
    q.as_erf = -1.0;  // nothing computed and no bars: no block
    EXPECT_DOUBLE_EQ(schreibe([&](std::FILE* f) { EXPECT_DOUBLE_EQ(_ZavBEWWAHLPOS(f, "x", &q, nullptr), 0.0); }).size(),
                     0u);
    q.anzahl = 2;
    // The two cuts double the area of the 2 bars: 2 x 2 x 1.131 = 4.524 cm², printed as 4.5
    // against the required 5.0.
    q.schnitte = -2;
    q.as_erf = 0.0005;
    double a = 0.0;
    const std::string buegel = schreibe([&](std::FILE* f) { a = _ZavBEWWAHLPOS(f, "Schub", &q, "Bügel"); });
    EXPECT_DOUBLE_EQ(a, 2 * AsStaebe(2, 0.012));
    EXPECT_NE(buegel.find("2 zweischnittige Bügel \x8C 12╬r╬u = 4.5 < 5.0 cm"), std::string::npos) << buegel;
    EXPECT_NE(buegel.find(" ╬bBügel   "), std::string::npos);
    // The call returns before the null file is used. The block above took q as const, so as_vorh
    // is still unset.
    EXPECT_DOUBLE_EQ(ZavBEWWAHLPOS(nullptr, "x", &q, nullptr), 0.0);  // as_vorh not positive
}

struct VergleichFall {
    int anzahl;     // bars by count; 0: by spacing 10 mm / 15 cm (5.24 cm²/m)
    double erfCm2;  // required area in cm² (per m by spacing)
    const char* zeile;
};

// The sign between provided and required area agrees with the two numbers as printed, also
// where they differ by less than 0.1 cm².
TEST_F(ZavMaterial, ComparisonSignAgreesWithThePrintedAreas) {
    // 22 bars of 12 mm have 22 x 1.131 = 24.88 cm². Against 24.87 the exact values differ, but
    // both print 24.9, so the sign is "=". Areas per metre print two decimals, so there 0.01 cm²
    // is enough to change the sign.
    const VergleichFall faelle[] = {
        {22, 24.84, "22 \x8C 12╬r╬u = 24.9 > 24.8 cm"},  // 24.88 provided
        {22, 24.87, "22 \x8C 12╬r╬u = 24.9 = 24.9 cm"},
        {22, 24.97, "22 \x8C 12╬r╬u = 24.9 < 25.0 cm"},
        {0, 5.20, "= 5.24 > 5.20 cm"},
        {0, 5.236, "= 5.24 = 5.24 cm"},
        {0, 5.25, "= 5.24 < 5.25 cm"},
    };
    for (const VergleichFall& c : faelle) {
        SCOPED_TRACE(c.zeile);
        BEWWAHLPOS q;
        InitBEWWAHLPOS1(&q);
        q.name = "unten";
        q.as_erf = c.erfCm2 * 1e-4;
        if (c.anzahl > 0) {
            q.anzahl = c.anzahl;
        } else {
            q.anzahl = -1;
            q.abstand = 0.15;
            q.dm_index = 2;
        }
        // as_vorh is not set in these cases, so the form with the underscore is called; the other
        // one would write nothing.
        const std::string t = schreibe([&](std::FILE* f) { _ZavBEWWAHLPOS(f, "Biegung", &q, nullptr); });
        EXPECT_NE(t.find(c.zeile), std::string::npos) << t;
    }
}

}  // namespace
