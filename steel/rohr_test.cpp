// Tests of the tube tables, designations, bounds and the tube names of the profile file.
#include "steel/rohr.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/laufkonfig.h"
#include "steel/profilgen.h"
#include "tests/support/testsupport.h"

namespace {

// Checks the tube tables at their ends and at sample positions, the parser with good and bad
// designations, the clamp, and the name search against a PROFIL file written for the purpose. The
// first three need only the built-in tables. The last one redirects DATA to a temporary directory
// and puts the variable back at the end.
TEST(Rohr, Tabellen) {
    EXPECT_STREQ(Get_Rohr_Durchmesser_Text(0), "  10.2");
    EXPECT_STREQ(Get_Rohr_Durchmesser_Text(34), " 168.3");
    EXPECT_STREQ(Get_Rohr_Durchmesser_Text(54), "1016.0");
    EXPECT_EQ(Get_Rohr_Durchmesser_Text(55), nullptr);
    EXPECT_STREQ(Get_Rohr_Wanddicke_Text(17), " 8.0");
    EXPECT_STREQ(Get_Rohr_Wanddicke_Text(37), "65.0");
    int a = 0, b = 0;
    ASSERT_TRUE(Get_Rohr_Wandbereich(49, &a, &b));
    EXPECT_EQ(a, 12);
    EXPECT_EQ(b, 30);
}

TEST(Rohr, Bezeichnungen) {
    struct Fall {
        const char* text;
        int ergebnis, d, wb, w;
    } faelle[] = {
        {"R168.3X8.0", 1, 34, 9, 17},   {"R10.2X1.0", 1, 0, 0, 0},     {"R1016X32", 1, 54, 18, 30},
        {"R168.3X65.0", 0, 34, -1, -1}, {"R168.4X8.0", 0, -1, -1, -1}, {"X168.3X8.0", 0, -1, -1, -1},
        {"R", 0, -1, -1, -1},           {"", 0, -1, -1, -1},           {"R42.4X1.0", 0, 13, -1, -1},
    };
    for (const auto& f : faelle) {
        // Preset to 7, a value no case expects, so an output left unwritten by a failed parse
        // shows up.
        int d = 7, wb = 7, w = 7;
        EXPECT_EQ(Parse_Rohr_Bezeichnung(f.text, &d, &wb, &w), f.ergebnis) << f.text;
        EXPECT_EQ(d, f.d) << f.text;
        EXPECT_EQ(wb, f.wb) << f.text;
        EXPECT_EQ(w, f.w) << f.text;
    }
}

TEST(Rohr, Begrenzung) {
    int d = 60, w = 0, wb = -1;
    Clamp_Rohr_Index(&d, &w, &wb);
    EXPECT_EQ(d, 54);
    EXPECT_EQ(w, 12);
    EXPECT_EQ(wb, 0);
    d = -3;
    w = 30;
    Clamp_Rohr_Index(&d, &w, &wb);
    EXPECT_EQ(d, 0);
    EXPECT_EQ(w, 7);
    EXPECT_EQ(wb, 7);
}

TEST(Rohr, NameAusProfildatei) {
    talp::test::TempDir dir;
    ASSERT_TRUE(Schreib_PROFIL_Datei(dir.file("PROFIL"), PROFIL_Standardsaetze()));
    const char* alt = std::getenv("DATA");
    // Copied because setenv may invalidate the pointer from getenv; afterwards alt only tells
    // whether DATA was set.
    const std::string altWert = alt ? alt : "";
    setenv("DATA", dir.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    std::string name;
    Get_Rohr_Bezeichnung(34, 17, name);
    EXPECT_EQ(name.substr(0, 10), "R168.3X8.0");
    EXPECT_EQ(name.size(), 15u);
    Get_Rohr_Bezeichnung(34, 19, name);  // 168.3 x 10 not in the file
    EXPECT_EQ(name, " ??? ");
    // Wall 40 lies above the diameter's last position, 34, so this is rejected before the file is
    // opened.
    Get_Rohr_Bezeichnung(34, 40, name);
    EXPECT_EQ(name, " ??? ");
    unsetenv("DATA");
    talp::laufKonfigurationNeuLesen();
    // The same tube was found above; without DATA the placeholder must replace the old name.
    Get_Rohr_Bezeichnung(34, 17, name);
    EXPECT_EQ(name, " ??? ");
    if (alt) setenv("DATA", altWert.c_str(), 1);
    talp::laufKonfigurationNeuLesen();
}

}  // namespace
