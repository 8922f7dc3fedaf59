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

// A closed stirrup of 40 x 60 cm with two 135-degree hooks of 10 cm, a bar of 2.00 m with two
// legs of 30 cm, and a bar with lengths of half centimetres; the diameters given in cm times
// 0.01 as a caller holding centimetres passes them.
//   stirrup: 0.10 + 0.40 + 0.60 + 0.40 + 0.58 + 0.10 = 2.18 m (the last leg stops 2 cm short of
//            the top so that the second hook stands beside the first); 20 bars of 1.0 cm = 10 mm;
//   legs:    0.30 + 2.00 + 0.30 = 2.60 m; 6 bars of 1.4 cm = 14 mm;
//   halves:  0.125 + 1.255 = 1.38 m; 12.5 cm reads "12" and 1.255 m "1.25", each with the small
//            "5"; 3 bars of 2.8 cm = 28 mm (2.8 x 0.01 is 0.027999999999999997 in double, whose
//            thousandfold cut off gave 27).
TEST(BiegeformenListe, AStirrupAndHookedBarsWithTheirLengthsAndDiameters) {
    ZavGrafikReset();
    ZavSchnittReset();
    OLIS_BEWEHRUNG b;
    b.nGruppen = 3;
    b.nFormpunkte = {7, 4, 3};
    b.form1 = {0.0707, 0, 0.4, 0.4, 0, 0, 0.0707, 0, 0, 2.0, 2.0, 0, 0, 1.255};
    b.form2 = {0.5293, 0.6, 0.6, 0, 0, 0.58, 0.5093, 0.3, 0, 0, 0.3, 0.125, 0, 0};
    b.form3 = {1.0 * 0.01, 1.4 * 0.01, 2.8 * 0.01};
    b.nReihen = {1, 1, 1};
    b.anzahl = {20, 6, 3};
    talp::test::MemoryFile liste;
    ZavBiegeformen(liste.f(), b, 2.0);
    const std::string s = liste.text();
    const auto texte = [&s](const std::string& t) {
        int n = 0;
        for (size_t p = s.find("\xAE" + t + "\xAF"); p != std::string::npos; p = s.find("\xAE" + t + "\xAF", p + 1))
            ++n;
        return n;
    };
    const std::pair<const char*, int> erwartet[] = {{"20 ", 1}, {" 10 L=2.18m", 1}, {"10", 2}, {"40", 2},
                                                    {"60", 1},  {"58", 1},          {"6 ", 1}, {" 14 L=2.60m", 1},
                                                    {"30", 2},  {"2.00", 1},        {"3 ", 1}, {" 28 L=1.38m", 1},
                                                    {"12", 1},  {"1.25", 1},        {"5", 2}};
    for (const auto& [text, n] : erwartet) EXPECT_EQ(texte(text), n) << text;
    talp::test::TempDir dir;
    const std::string datei = dir.file("biegeformen.zav");
    ASSERT_TRUE(talp::test::writeFile(datei, s));
    const zavrender::Layout layout = zavrender::layoutOf(datei);
    EXPECT_EQ(talp::test::linesThroughTexts(layout, 5), std::vector<std::string>{});
    EXPECT_EQ(talp::test::textsOverEachOther(layout, 5), std::vector<std::string>{});
    ZavGrafikReset();
    ZavSchnittReset();
}

}  // namespace
