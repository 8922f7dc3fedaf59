// Tests of the concrete and steel grade records against the standards' tables: C25/30 and the mean moduli,
// lightweight concrete, old classes and steels, tensile strengths, partial factors and grade codes.
#include "werkstoffe/betonklasse.h"

#include <cmath>

#include <gtest/gtest.h>

// Checks the initialisers, formulas and grade codes against worked numbers and table rows, without
// files or streams. Each test fills its own records, so their order does not matter. Several cases
// sit at edges: indexes past a table, strengths where a formula changes, and codes on both sides
// of a limit.
TEST(Betonklasse, C25_30HasTheTableValuesAndTheMeanModulus) {
    BETONKLASSE b;
    InitBetonklasse(&b, 3, 0, 2200.0);
    EXPECT_EQ(b.Name, "C25/30");
    EXPECT_DOUBLE_EQ(b.fck, 25000.0);
    EXPECT_DOUBLE_EQ(b.alpha, 0.85);
    EXPECT_DOUBLE_EQ(b.Dichte, 2200.0);
    EXPECT_EQ(b.gueltig, 1);
    // 0.875 is 0.8 + 0.2 * 33 / 88, with fcm = 25 + 8 = 33 MN/m².
    EXPECT_DOUBLE_EQ(b.Ecm, 0.875 * 9500000.0 * std::pow(33.0, 1.0 / 3.0));
    EXPECT_NEAR(b.Ecm / 1000.0, 26662.6, 0.05);
    EXPECT_NEAR(Ec0mBeton(25000.0) / 1000.0, 30471.6, 0.05);
}

TEST(Betonklasse, MeanModulusAgainstTheStandardsTable) {
    struct Fall {
        double fck;
        double ecmMN;
    };
    // 80000 is the class where fcm reaches 88 and the factor on the modulus arrives at its cap of
    // 1.
    const Fall faelle[] = {{25000, 26662.6}, {30000, 28309.4}, {80000, 42255.6}};
    for (const Fall& f : faelle) EXPECT_NEAR(EcmBeton(f.fck) / 1000.0, f.ecmMN, 0.05) << f.fck;
}

TEST(Betonklasse, LightweightConcreteScalesTheModulusAndStrains) {
    BETONKLASSE b;
    InitBetonklasse(&b, 2, 1, 1800.0);
    EXPECT_EQ(b.Name, "LC20/22");
    EXPECT_DOUBLE_EQ(b.alpha, 0.80);
    EXPECT_DOUBLE_EQ(b.Dichte, 1800.0);
    const double E0 = 9500000.0 * std::pow(28.0, 1.0 / 3.0);
    EXPECT_DOUBLE_EQ(b.eps_c1, -1.2 * 28000.0 / E0);
    EXPECT_DOUBLE_EQ(b.eps_c1u, b.eps_c1);
    // The density ratio is multiplied in here in another way than in InitBetonklasse, so the last
    // digits may differ and a tolerance is needed.
    EXPECT_NEAR(b.Ecm, EcmBeton(20000.0) * (1800.0 / 2200.0) * (1800.0 / 2200.0), 1e-6);

    BETONKLASSE lc25;
    InitBetonklasse(&lc25, 3, 1, 1800.0);
    EXPECT_NEAR(lc25.Ecm / 1000.0, 17848.5, 0.05);

    BETONKLASSE hoch;
    // Row 12, C80/95, has no lightweight name; the record gets its numbers nevertheless.
    InitBetonklasse(&hoch, 12, 1, 2000.0);
    EXPECT_EQ(hoch.Name, "");
    EXPECT_DOUBLE_EQ(hoch.fck, 80000.0);
}

TEST(Betonklasse, IndexBeyondTheTableSetsOnlyFlagAndDensity) {
    BETONKLASSE b;
    b.Name = "frei";
    b.fck = 12345.0;
    InitBetonklasse(&b, 15, 1, 1600.0);
    EXPECT_EQ(b.Name, "frei");
    EXPECT_DOUBLE_EQ(b.fck, 12345.0);
    EXPECT_EQ(b.Leichtbeton, 1);
    EXPECT_DOUBLE_EQ(b.Dichte, 1600.0);
}

TEST(Betonklasse, OldClassesAndSteels) {
    BETONKLASSE b;
    InitBetonklasseAlt(&b, 1);
    EXPECT_EQ(b.Name, "B25 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(b.fck, 19531.25);
    EXPECT_DOUBLE_EQ(b.Ecm, 30000000.0);
    // Between C16/20 and C20/25.
    EXPECT_NEAR(b.eps_c1, -0.0019 + (19531.25 - 16000.0) / 4000.0 * (-0.0002), 1e-15);

    // The old class index is bounded to the five rows.
    InitBetonklasseAlt(&b, 9);
    EXPECT_EQ(b.Name, "B55 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(b.Ecm, 39000000.0);
    InitBetonklasseAlt(&b, -3);
    EXPECT_EQ(b.Name, "B15 (nicht mehr genormt!)");

    BETON_DIN1045 alt;
    InitBetonDIN1045(&alt, 7);
    EXPECT_EQ(alt.Name, "B55");
    STAHL_DIN1045 st;
    InitStahlDIN1045(&st, 5);
    EXPECT_EQ(st.Name, "BSt 500 S");
    EXPECT_DOUBLE_EQ(st.Faktor, 1.4);

    STAHLKLASSE s;
    InitStahlklasse(&s, 1);
    EXPECT_EQ(s.Name, "BSt 500 S(B)");
    EXPECT_DOUBLE_EQ(s.ftk, 525000.0);
    // The copy holds the values of index 1; index 2 is out of range and must not alter it.
    STAHLKLASSE unveraendert = s;
    InitStahlklasse(&unveraendert, 2);
    EXPECT_EQ(unveraendert.Name, "BSt 500 S(B)");
    InitStahlklasseAlt(&s, 0);
    EXPECT_EQ(s.Name, "BSt 220/340 (nicht mehr genormt!)");
    EXPECT_DOUBLE_EQ(s.ftk, 340000.0);
}

TEST(Betonklasse, TensileStrengths) {
    // Both sides of the change of formula: 0.30 * 50^(2/3) = 4.07 rounds to 4.1, and 2.12 *
    // ln(7.3) = 4.21 rounds to 4.2 MN/m².
    EXPECT_DOUBLE_EQ(FctmBeton(50000.0, 2200.0), 4100.0);
    EXPECT_DOUBLE_EQ(FctmBeton(55000.0, 2200.0), 4200.0);
    EXPECT_DOUBLE_EQ(Fctk005Beton(50000.0, 2200.0), 4.1 * 700.0);
    EXPECT_DOUBLE_EQ(Eta1Leichtbeton(2200.0), 1.0);
}

TEST(Betonklasse, PartialFactors) {
    // At fck 30000 the high-strength term is 1 / 1.04, below 1, and drops out.
    EXPECT_DOUBLE_EQ(GammaCBeton(30000.0, 1), 1.3);
    // Situation 7 has no case of its own and gets the preset 1.5.
    EXPECT_DOUBLE_EQ(GammaCBeton(30000.0, 7), 1.5);
    EXPECT_DOUBLE_EQ(GammaCBeton(60000.0, 2), 1.5 / (1.1 - 0.12));
    EXPECT_DOUBLE_EQ(GammaSStahl(1), 1.0);
    EXPECT_DOUBLE_EQ(GammaSStahl(3), 1.15);
    EXPECT_DOUBLE_EQ(BetaCC(1.0, 1), 1.0);
    // At t = 28 the exponent vanishes whatever the cement class.
    EXPECT_DOUBLE_EQ(BetaCC(28.0, 2), 1.0);
}

TEST(Betonklasse, GradeCodeDecodesOldNewAndFree) {
    struct Fall {
        int guete;
        BetonguetenArt art;
        int index;
        int ergebnis;
        double fck;  // of the filled record, 0 where nothing is filled
    };
    // Codes 4 and 5 lie on either side of the step from old to new, 19 and 20 on either side of
    // that from new to free; -3 must count as the first old class.
    const Fall faelle[] = {
        {-3, BetonguetenArt::Alt, -1, 0, 0.78125 * BetonklassenAltTabelle[0].beta_WN},
        {4, BetonguetenArt::Alt, -1, 0, 0.78125 * BetonklassenAltTabelle[4].beta_WN},
        {5, BetonguetenArt::Neu, 0, 0, BetonklassenTabelle[0].fck},
        {19, BetonguetenArt::Neu, 14, 0, BetonklassenTabelle[14].fck},
        {20, BetonguetenArt::Frei, -1, 1, 0.0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.guete);
        EXPECT_EQ(BetonguetenArtVon(f.guete), f.art);
        EXPECT_EQ(BetonklassenIndex(f.guete), f.index);
        BETONKLASSE b;
        // Zero stands until a fill, so for code 20 the fck check shows that the record was left
        // alone.
        b.fck = 0.0;
        EXPECT_EQ(InitBetonklasseAusGuete(&b, f.guete, 0, 2200.0), f.ergebnis);
        EXPECT_DOUBLE_EQ(b.fck, f.fck);
    }
}
