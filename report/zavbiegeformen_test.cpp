#include "report/zavbiegeformen.h"

#include <string>

#include <gtest/gtest.h>

#include "report/ioliplot.h"
#include "report/iolischnitt.h"
#include "report/zavpara.h"
#include "tests/support/testsupport.h"

namespace {

// Group 1: 4 bars of 12 mm given by a single shape point; group 2: a bent bar with a piece falling
// to the right, in two rows of 3 and 8 bars of 16 mm.
OLIS_BEWEHRUNG zweiGruppen() {
    OLIS_BEWEHRUNG b;
    b.nGruppen = 2;
    b.nFormpunkte = {1, 4};
    b.form1 = {0.0, 0.0, 0.0, 1.5, 2.0};
    b.form2 = {0.0, 0.3, 0.0, 0.0, -0.4};
    b.form3 = {0.012, 0.016, 0.01, 0.01, 0.01};
    b.nReihen = {1, 2};
    b.anzahl = {4, 3, 8};
    return b;
}

TEST(BiegeformenListe, ScheduleGoldenAndLabels) {
    ZavGrafikReset();
    ZavSchnittReset();
    talp::test::MemoryFile liste;
    const OLIS_BEWEHRUNG b = zweiGruppen();
    EXPECT_EQ(ZavBiegeformen(liste.f(), b, 2.0), 0);
    const std::string s = liste.text();
    EXPECT_NE(s.find("\xAE"
                     "4  12 L=0.00m\xAF"),
              std::string::npos);
    // 0.30 + 1.50 + the sloping 0.64 m.
    EXPECT_NE(s.find("\xAE"
                     "11  16 L=2.44m\xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     "1.50\xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     "30\xAF"),
              std::string::npos);
    EXPECT_TRUE(talp::test::matchesGolden(s, "report/testdata/biegeformen.zav"));
    ZavGrafikReset();
    ZavSchnittReset();
}

TEST(BiegeformenListe, NoGroupsWritesOnlyTheFlags) {
    talp::test::MemoryFile mit, ohne;
    OLIS_BEWEHRUNG leer;
    ZavBiegeformen(ohne.f(), leer, 2.0);
    EXPECT_EQ(ohne.text().find("#SHOWGRAFIC"), std::string::npos);
    // Counts that run past the arrays leave the group out instead of reading beyond them.
    OLIS_BEWEHRUNG b = zweiGruppen();
    b.nFormpunkte[1] = 9;
    ZavBiegeformen(mit.f(), b, 2.0);
    const std::string s = mit.text();
    EXPECT_NE(s.find("4  12 L=0.00m"), std::string::npos);
    EXPECT_EQ(s.find("16 L="), std::string::npos);
    ZavGrafikReset();
    ZavSchnittReset();
}

}  // namespace
