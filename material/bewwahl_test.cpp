// Row logic of the reinforcement choice table.
#include "material/bewwahl.h"

#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "material/core/staebe.h"

namespace {

class BewWahlZeile : public ::testing::Test {
protected:
    void SetUp() override { ResetBewWahl(); }
    void TearDown() override { ResetBewWahl(); }
};

TEST_F(BewWahlZeile, AutomaticCountMadeEvenAndFixedCountKept) {
    BEWWAHLPOS p;
    p.as_erf = 5 * AsStaebe(1, 0.012) - 1e-6;  // five 12 mm bars
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 5);
    BewWahlZeileBerechnen(&p, BEWWAHL_GERADE);
    EXPECT_EQ(p.anzahl, 6);
    EXPECT_DOUBLE_EQ(p.as_vorh, AsStaebe(6, 0.012));
    p.automatik = 0;
    p.anzahl = 3;
    BewWahlZeileBerechnen(&p, 0);
    EXPECT_EQ(p.anzahl, 3);
    EXPECT_DOUBLE_EQ(p.as_vorh, 0.000339);
}

TEST_F(BewWahlZeile, SpacingAndClearedRequirements) {
    BEWWAHLPOS p;
    p.as_erf = 0.0007;
    BewWahlZeileBerechnen(&p, BEWWAHL_NACH_ABSTAND);
    EXPECT_EQ(p.modus, 1);
    EXPECT_EQ(p.anzahl, -1);
    EXPECT_DOUBLE_EQ(p.abstand, 0.16);
    BEWWAHLPOS_AsErfLoeschen(&p);
    BewWahlZeileBerechnen(&p, BEWWAHL_NACH_ABSTAND);
    EXPECT_DOUBLE_EQ(p.abstand, 0.0);
    // A cleared requirement with a count left to compute gives no bars (not an overflow).
    BEWWAHLPOS q;
    q.automatik = 0;
    BEWWAHLPOS_AsErfLoeschen(&q);
    BewWahlZeileBerechnen(&q, 0);
    EXPECT_EQ(q.anzahl, 0);
    EXPECT_EQ(AnzahlStaebe(1e100, 0.012), INT_MAX);
    EXPECT_EQ(AnzahlStaebeSchnitte(0.0005, 0.012, 0), INT_MAX);
}

TEST_F(BewWahlZeile, SharedCutsChoiceKeepsEachSignAndReferenceIsFollowed) {
    BEWWAHLPOS a, b, r;
    a.schnitte = 2;
    b.schnitte = -1;
    BewWahlZeileBerechnen(&a, 0);
    BewWahlZeileBerechnen(&b, 0);
    EXPECT_EQ(a.schnitte_wahl, 1);
    EXPECT_EQ(b.schnitte_wahl, 0);
    b.schnitte_wahl = 1;  // the user picks "2" in one row
    a.schnitte_wahl = 1;
    BewWahlSchnitteUebernehmen();
    EXPECT_EQ(a.schnitte, 2);
    EXPECT_EQ(b.schnitte, -2);

    r.dm_index = 6;
    r.schnitte = 2;
    BewWahlSetReferenz(&r);
    BEWWAHLPOS c;
    c.as_erf = 0.0004;
    BewWahlZeileBerechnen(&c, BEWWAHL_REFERENZ);
    EXPECT_EQ(c.dm_index, 6);
    EXPECT_EQ(c.schnitte, 2);
    EXPECT_EQ(c.anzahl, 1);  // one 20 mm bar per cut
}

TEST_F(BewWahlZeile, AreaTexts) {
    BEWWAHLPOS p;
    p.anzahl = 4;
    p.as_vorh = 0.000452;
    struct Fall { double erf; const char* text; int rot; const char* zusatz; };
    const Fall faelle[] = {
        {-1.0, "   4.52     ???", 0, ""},
        {1e100, "   4.52  < \xEC", 1, ""},
        {0.0, "   4.52", 0, "(konstruktiv)"},
        {0.0004, "   4.52  >    4.00", 0, ""},
        {0.0005, "   4.52  <    5.00", 1, ""},
    };
    for (const Fall& f : faelle) {
        p.as_erf = f.erf;
        int rot = -1;
        std::string zusatz = "x";
        EXPECT_EQ(BewWahlFlaechenText(&p, &rot, &zusatz), f.text) << f.erf;
        EXPECT_EQ(rot, f.rot) << f.erf;
        EXPECT_EQ(zusatz, f.zusatz) << f.erf;
    }
    p.zeige_flaechen = 0;
    EXPECT_EQ(BewWahlFlaechenText(&p, nullptr, nullptr), "   4.52");
}

}  // namespace
