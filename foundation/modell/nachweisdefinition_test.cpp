// The factors the program's check definition gives the actions of each check, and the names of
// the situations of its check groups.
#include "foundation/modell/nachweisdefinition.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/modell/lastfall.h"
#include "nachweisverw/einwirkungsbeiwerte.h"

namespace {

// One query and what the table must answer: check type, situation and kind of action go in, the
// result and the four factors come out in the order psi lead, psi, gamma unfavourable, gamma
// favourable.
struct BodenFall {
    const char* name;
    int typ, situation, art;
    int ergebnis;
    double f[4];
};

class Bodenbeiwerte : public ::testing::TestWithParam<BodenFall> {};

// The factors start at -1, so a row that expects zeros also proves that the callback writes them
// when it returns 0 and does not leave the caller's array as it was.
TEST_P(Bodenbeiwerte, FactorsOfTheProjectTable) {
    const BodenFall& c = GetParam();
    BODEN_GAMMA g = StandardBODEN_GAMMA();
    g.GZ2_G = 1.05;  // set apart from 1.0 to see where it is taken
    g.GZ2_Q = 1.15;
    BEIWERT_ANFRAGE a = Standard_Beiwert_Anfrage;
    a.Nachweistyp = c.typ;
    a.Bemessungssituation = c.situation;
    a.Einwirkungsart = c.art;
    double f[4] = {-1, -1, -1, -1};
    EXPECT_EQ(Bodenbeiwerte2005(&a, g, f), c.ergebnis);
    for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(f[i], c.f[i]) << i;
}

// The 431 and 433 rows that take part expect the 1.05 and 1.15 set above, so they show which
// checks read the GZ2 factors. The first field becomes the test's name, so it has to be unique and
// made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Din1054_2005, Bodenbeiwerte,
                         ::testing::Values(BodenFall{"GrundbruchStaendigLf1", 435, 1, 1, 1, {1, 1, 1.35, 1.0}},
                                           BodenFall{"GrundbruchStaendigLf2", 435, 2, 1, 1, {1, 1, 1.20, 1.0}},
                                           BodenFall{"GleitenVeraenderlichLf1", 434, 1, 2, 1, {1, 1, 1.50, 0.0}},
                                           BodenFall{"GrundbruchSonderlastLf3S", 435, 8, 6, 1, {1, 1, 1.10, 1.10}},
                                           BodenFall{"GrundbruchSonderlastNurLf3S", 435, 16, 6, 0, {0, 0, 0, 0}},
                                           BodenFall{"GrundbruchErdbebenLf3E", 435, 16, 7, 1, {1, 1, 1.10, 1.10}},
                                           BodenFall{"RegelfallStaendigGz2", 431, 1, 1, 1, {1, 1, 1.05, 1.05}},
                                           BodenFall{"RegelfallVeraenderlichGz2", 431, 2, 2, 1, {1, 1, 1.15, 0.0}},
                                           BodenFall{"KippenStaendigeNurStaendig", 433, 1, 2, 0, {0, 0, 0, 0}},
                                           BodenFall{"KippenStaendigeStaendig", 433, 1, 1, 1, {1, 1, 1.05, 1.05}},
                                           BodenFall{"UnbekannteSituation", 435, 32, 1, 0, {0, 0, 0, 0}},
                                           BodenFall{"ArtUeberHundert", 436, 1, 101, 1, {1, 1, 0, 0}}),
                         [](const ::testing::TestParamInfo<BodenFall>& i) { return std::string(i.param.name); });

// Taking part and having an effect are two things here: for check 435 the callback still returns
// 1, but all four factors are 0. For 11 and 31 all four are 1, so the action enters unchanged.
TEST(Einwirkungsbeiwerte, DesignValueActionsActOnlyInTheSteelAndConcreteChecks) {
    BEIWERT_ANFRAGE a = Standard_Beiwert_Anfrage;
    a.Einwirkungsart = 2;
    a.Kategorie = kBemessungslastEinwirkung + 1;
    double f[4];
    for (int typ : {11, 31, 435}) {
        a.Nachweistyp = typ;
        EXPECT_EQ(Einwirkungsbeiwerte(&a, &f[0], &f[1], &f[2], &f[3]), 1);
        const double v = typ == 435 ? 0.0 : 1.0;
        for (double x : f) EXPECT_EQ(x, v) << typ;
    }
    // 1976: variable actions are never favourable, and take no part in the overturning check of
    // the permanent loads.
    a.Kategorie = 1;
    // Only the favourable factor is compared, f[3], the last of the four pointers passed.
    a.Nachweistyp = 405;
    EXPECT_EQ(Einwirkungsbeiwerte(&a, &f[0], &f[1], &f[2], &f[3]), 1);
    EXPECT_EQ(f[3], 0.0);
    a.Nachweistyp = 403;
    EXPECT_EQ(Einwirkungsbeiwerte(&a, &f[0], &f[1], &f[2], &f[3]), 0);
}

// The index counts from 0 within its group kind, so index 2 of kind 1 is "LF 3". The name lies in
// a static buffer, so each one is compared before the next call overwrites it.
TEST(Situationsname, NamesByGroupKind) {
    EXPECT_STREQ(SituationsName(0, 1), "außergewöhnlich");
    EXPECT_STREQ(SituationsName(2, 0), "ständig und vorübergehend");
    EXPECT_STREQ(SituationsName(1, 2), "LF 3");
}

}  // namespace
