// Tests of the bar-shape schedule: a golden list with its labels in the rendered layout, the bar mark
// between count and diameter, and a schedule without groups.
#include "report/zavbiegeformen.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "listensatz/zavrender.h"
#include "report/ioliplot.h"
#include "report/iolischnitt.h"
#include "report/zavpara.h"
#include "tests/support/layoutcheck.h"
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
    // The count before the bar mark, the diameter and the length after it.
    EXPECT_NE(s.find("\xAE"
                     "4 \xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     " 12 L=0.00m\xAF"),
              std::string::npos);
    // 0.30 + 1.50 + the sloping 0.64 m.
    EXPECT_NE(s.find("\xAE"
                     "11 \xAF"),
              std::string::npos);
    EXPECT_NE(s.find("\xAE"
                     " 16 L=2.44m\xAF"),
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

// Laid out as the list shows it: the bar mark stands between the count and the diameter of
// each group, nothing runs through a text (the sloping piece's length keeps off its piece) and
// no text covers another.
TEST(BiegeformenListe, TheBarMarkStandsBetweenCountAndDiameter) {
    ZavGrafikReset();
    ZavSchnittReset();
    talp::test::MemoryFile liste;
    ZavBiegeformen(liste.f(), zweiGruppen(), 2.0);
    talp::test::TempDir dir;
    const std::string datei = dir.file("biegeformen.zav");
    ASSERT_TRUE(talp::test::writeFile(datei, liste.text()));
    const zavrender::Layout layout = zavrender::layoutOf(datei);
    EXPECT_EQ(talp::test::linesThroughTexts(layout, 5), std::vector<std::string>{});
    EXPECT_EQ(talp::test::textsOverEachOther(layout, 5), std::vector<std::string>{});
    // The mark's stroke is the diagonal of a square of D = 0.8 U = 0.8 x 0.21 = 0.168 cm of
    // paper: a line 0.168 cm wide that lies between the count's box and the diameter's box.
    const std::pair<const char*, const char*> gruppen[] = {{"4 ", " 12 L=0.00m"}, {"11 ", " 16 L=2.44m"}};
    for (const auto& [vorn, hinten] : gruppen) {
        const zavrender::Box *a = nullptr, *b = nullptr;
        for (const zavrender::Box& x : layout.boxes) {
            if (x.text == vorn) a = &x;
            if (x.text == hinten) b = &x;
        }
        ASSERT_NE(a, nullptr) << vorn;
        ASSERT_NE(b, nullptr) << hinten;
        int striche = 0;
        for (const zavrender::Line& l : layout.lines) {
            const double x0 = std::min(l.x0, l.x1), x1 = std::max(l.x0, l.x1);
            if (std::fabs(x1 - x0 - 0.168) < 0.003 && std::fabs(std::fabs(l.y1 - l.y0) - 0.168) < 0.003 &&
                x0 >= a->x1 && x1 <= b->x0 && std::min(l.y0, l.y1) >= a->y0 - 0.05 &&
                std::max(l.y0, l.y1) <= a->y1 + 0.05)
                ++striche;
        }
        EXPECT_EQ(striche, 1) << vorn << hinten;
    }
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
    EXPECT_NE(s.find(" 12 L=0.00m"), std::string::npos);
    EXPECT_EQ(s.find("16 L="), std::string::npos);
    ZavGrafikReset();
    ZavSchnittReset();
}

}  // namespace
