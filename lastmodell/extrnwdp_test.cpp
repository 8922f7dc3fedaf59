// Tests of the section scratch file: the marker lines, sections written and copied out by key, and the
// conditional end of a section, in the test's own folder.
#include "lastmodell/extrnwdp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "base/ibauteil.h"
#include "tests/support/testsupport.h"

namespace {

std::string Inhalt(FILE* f) {
    std::fflush(f);
    std::rewind(f);
    std::string s;
    char b[256];
    while (std::fgets(b, sizeof b, f)) s += b;
    return s;
}

class Abschnittsdatei : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath(dir.file("POS1").c_str());
    }
    talp::test::TempDir dir;
};

TEST_F(Abschnittsdatei, Markers) {
    EXPECT_EQ(NWDP_Marker(7, 3, 12, 1), "#{000007-03-0012");
    EXPECT_EQ(NWDP_Marker(7, 3, 12, 2), "#}000007-03-0012");
    EXPECT_EQ(NWDP_Marker(7, 3, 12, 5), "#?000007-03-0012");
    EXPECT_EQ(NWDP_Marker(7, 3, 12, 0), "000007");
}

TEST_F(Abschnittsdatei, SectionsAreWrittenAndCopiedByKey) {
    FILE* f = NWDP_Open(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(std::filesystem::exists(dir.file("POS1NWDP.TMP")));
    EXPECT_EQ(NWDP_Open(nullptr), f);
    ASSERT_EQ(NWDP_BeginSection(7, 3, 12), 1);
    std::fputs("erste\n", f);
    EXPECT_EQ(NWDP_BeginSection(7, 3, 12), 1);  // already open: nothing written
    std::fputs("zweite\n", f);
    ASSERT_EQ(NWDP_BeginSection(1, 0, 0), 1);  // ends the open section first
    std::fputs("andere\n", f);
    EXPECT_EQ(NWDP_EndSection(), 1);
    EXPECT_EQ(NWDP_EndSection(), 1);
    // An appended file with a prefix, and a second section of the key without its end line.
    FILE* g = std::tmpfile();
    std::fputs("a\nb\n", g);
    ASSERT_EQ(NWDP_BeginSection(7, 3, 12), 1);
    EXPECT_EQ(NWDP_Append(g, "> "), 1);
    std::fclose(g);
    EXPECT_EQ(NWDP_BeginSection_File(f, 9, -1, 0), 0);  // ends the section, begins none
    std::fputs("#}000007-03-0012\n", f);                // a stray end line outside the section
    ASSERT_EQ(NWDP_BeginSection(7, 3, 12), 1);
    std::fputs("dritte\n", f);
    EXPECT_EQ(Inhalt(f),
              "#{000007-03-0012\nerste\nzweite\n#}000007-03-0012\n#{000001-00-0000\nandere\n#}000001-00-0000\n"
              "#{000007-03-0012\n> a\n> b\n#}000007-03-0012\n#}000007-03-0012\n#{000007-03-0012\ndritte\n");

    FILE* ziel = std::tmpfile();
    EXPECT_EQ(NWDP_Extract(ziel, 7, 3, 12), 1);
    EXPECT_EQ(Inhalt(ziel), "erste\nzweite\n> a\n> b\ndritte\n");
    std::fclose(ziel);

    // A destination that cannot be written.
    { std::ofstream(dir.file("nur.txt")) << "x\n"; }
    FILE* lesen = std::fopen(dir.file("nur.txt").c_str(), "r");
    EXPECT_EQ(NWDP_CopySection(f, lesen, 7, 3, 12), 0);
    std::fclose(lesen);

    EXPECT_EQ(NWDP_Close(), 0);  // the open section is ended, the file removed
    EXPECT_EQ(NWDP_File(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1NWDP.TMP")));
    EXPECT_EQ(NWDP_Close(), 0);
    EXPECT_EQ(NWDP_Extract(nullptr, 7, 3, 12), 0);
}

TEST_F(Abschnittsdatei, EndSectionIf) {
    EXPECT_EQ(NWDP_EndSection(), 0);  // no scratch file
    FILE* f = NWDP_Open(nullptr);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(NWDP_EndSection_If(0), 0);
    EXPECT_EQ(NWDP_EndSection_If(5), 1);  // no section file
    NWDP_BeginSection(2, -1, 0);
    EXPECT_EQ(NWDP_EndSection_If(5), 1);  // a cleared key
    NWDP_BeginSection(2, 1, 0);
    EXPECT_EQ(NWDP_EndSection_If(5), 1);
    EXPECT_EQ(Inhalt(f), "#{000002-01-0000\n#}000002-01-0000\n");
    EXPECT_EQ(NWDP_Remove(), 0);
    EXPECT_EQ(NWDP_Remove(), 1);  // nothing left to remove
}

}  // namespace
