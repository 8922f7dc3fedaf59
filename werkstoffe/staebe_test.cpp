// Tests of the bar arithmetic and of the bar positions' choice: the diameter table, spacings, counts and
// areas, the bar choice by count, negative requirements and clearing.
#include "werkstoffe/staebe.h"

#include <gtest/gtest.h>

#include "werkstoffe/bewwahlpos.h"

TEST(Staebe, TableAndNextSmallerDiameter) {
    EXPECT_DOUBLE_EQ(StabDurchmesserTabelle[0], 0.006);
    EXPECT_DOUBLE_EQ(StabDurchmesserTabelle[9], 0.032);
    EXPECT_DOUBLE_EQ(StabDmKleinerNorm(0.028), 0.025);
    EXPECT_DOUBLE_EQ(StabDmKleinerNorm(0.0281), 0.028);
    EXPECT_DOUBLE_EQ(StabDmKleinerNorm(0.05), 0.032);
    EXPECT_DOUBLE_EQ(StabDmKleinerNorm(0.006), -1.0);
}

TEST(Staebe, SpacingsCountsAndAreas) {
    EXPECT_DOUBLE_EQ(StababstandAusAs(0.0007, 0.012), 0.16);
    EXPECT_DOUBLE_EQ(StababstandAusAs(0.000754, 0.012), 0.145);
    EXPECT_DOUBLE_EQ(StababstandAusAs(0.000565, 0.012), 0.2);
    EXPECT_DOUBLE_EQ(StababstandAusAs(0.0, 0.012), 0.0);
    EXPECT_DOUBLE_EQ(AsStaebe(4, 0.012), 0.000452);
    EXPECT_EQ(AnzahlStaebeLaenge(0.1, 0.5), 2);
    EXPECT_EQ(DmIndexFuerAs(0.000452, 4, 1.0), 3);
    EXPECT_EQ(DmIndexFuerAs(1.0, 4, 1.0), -1);
    int n = 0, i = 0;
    EXPECT_EQ(StaebeFuerAs(0.000452, 3, 0, 9, 1.0, &n, &i), 3);
    EXPECT_EQ(i, 4);                                              // three bars of 14 mm
    EXPECT_EQ(StaebeFuerAs(0.000452, 1, 0, 9, 0.0, &n, &i), -1);  // unreachable: the search ends
    EXPECT_DOUBLE_EQ(AbstandGerade(1, 2.0), 1e100);
    EXPECT_DOUBLE_EQ(AbstandKreis(0, 2.0), 1e100);
}

TEST(Staebe, BarsOnACircle) {
    // Chord s = 0.1 m on r = 1 m: half angle asin(0.05) = 0.0500209, 2 pi / 0.1000417 = 62.81,
    // so 62 bars fit.
    EXPECT_EQ(AnzahlStaebeKreis(0.1, 1.0), 62);
    // Chord of the diameter: half angle pi/2, two bars; a longer chord has no angle of its own
    // and gives the same two bars.
    EXPECT_EQ(AnzahlStaebeKreis(2.0, 1.0), 2);
    EXPECT_EQ(AnzahlStaebeKreis(3.0, 1.0), 2);
    // No spacing, or no radius: no count.
    EXPECT_EQ(AnzahlStaebeKreis(0.0, 1.0), 0);
    EXPECT_EQ(AnzahlStaebeKreis(0.1, 0.0), 0);
    EXPECT_EQ(AnzahlStaebeKreis(-0.1, 1.0), 0);
}

TEST(BewWahlPos, DefaultsAndBarChoiceByCount) {
    BEWWAHLPOS p[3];
    InitBEWWAHLPOS(3, p);
    EXPECT_EQ(p[0].name, "Position");
    EXPECT_EQ(p[0].dm_index, 3);
    p[1].schnitte = 2;
    p[2].anzahl = 3;
    const double as[3] = {0.000452, 0.000452, 0.001};
    BewWahlBerechnen(3, p, as, 0);
    EXPECT_EQ(p[0].anzahl, 4);
    EXPECT_DOUBLE_EQ(p[0].as_vorh, 0.000452);
    EXPECT_EQ(p[1].anzahl, 2);
    EXPECT_DOUBLE_EQ(p[1].as_vorh, 0.000452);
    EXPECT_EQ(p[2].anzahl, 3);
    EXPECT_DOUBLE_EQ(p[2].as_vorh, 0.000339);
}

TEST(BewWahlPos, NegativeRequirementAndSpacingAndClearing) {
    BEWWAHLPOS p[2];
    const double as[2] = {-0.001, 0.0007};
    BewWahlBerechnen(1, p, as, 0);
    EXPECT_EQ(p[0].anzahl, 0);
    EXPECT_DOUBLE_EQ(p[0].as_erf, -0.001);
    EXPECT_EQ(BEWWAHLPOS_AsErfVorhanden(&p[0]), 0);
    BewWahlBerechnen(1, &p[1], &as[1], 1);
    EXPECT_EQ(p[1].modus, 1);
    EXPECT_DOUBLE_EQ(p[1].abstand, 0.16);
    EXPECT_EQ(BEWWAHLPOS_AsErfVorhanden(&p[1]), 1);
    BEWWAHLPOS_AsErfLoeschen(&p[1]);
    EXPECT_EQ(BEWWAHLPOS_AsErfLeer(&p[1]), 1);
    BEWWAHLPOS kopie;
    CopyBEWWAHLPOS(&kopie, &p[1]);
    EXPECT_DOUBLE_EQ(kopie.abstand, 0.16);
}
