#include "base/idatei.h"

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::TempDir;
using talp::test::writeFile;

bool schreibe(SichereDatei& d, const std::string& text) {
    return d.datei() && std::fwrite(text.data(), 1, text.size(), d.datei()) == text.size();
}

bool nurZielImOrdner(const TempDir& dir) {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path())) {
        (void)e;
        ++n;
    }
    return n == 1;
}

TEST(SichereDatei, ReplacesTheTargetOnlyWhenFinished) {
    TempDir dir;
    const std::string ziel = dir.file("A.NAD");
    ASSERT_TRUE(writeFile(ziel, "alt"));
    {
        SichereDatei d(ziel);
        ASSERT_TRUE(schreibe(d, "neu und länger"));
        EXPECT_EQ(readFile(ziel), "alt");  // nothing seen before the end
        EXPECT_EQ(d.Abschliessen(), 0);
    }
    EXPECT_EQ(readFile(ziel), "neu und länger");
    EXPECT_TRUE(nurZielImOrdner(dir));
}

TEST(SichereDatei, AnUnfinishedSaveLeavesTheOldFileAndNoSideFile) {
    TempDir dir;
    const std::string ziel = dir.file("PROFIL");
    ASSERT_TRUE(writeFile(ziel, "alt"));
    {
        SichereDatei d(ziel);
        ASSERT_TRUE(schreibe(d, "halb"));
    }
    EXPECT_EQ(readFile(ziel), "alt");
    EXPECT_TRUE(nurZielImOrdner(dir));
}

TEST(SichereDatei, AppendStartsFromTheOldContent) {
    TempDir dir;
    const std::string ziel = dir.file("ZIDI-NADs.def");
    {
        SichereDatei d(ziel, "ab");  // no old file: an empty start
        ASSERT_TRUE(schreibe(d, "#NAD 1\n"));
        ASSERT_EQ(d.Abschliessen(), 0);
    }
    SichereDatei d(ziel, "ab");
    ASSERT_TRUE(schreibe(d, "#NAD 2\n"));
    ASSERT_EQ(d.Abschliessen(), 0);
    EXPECT_EQ(readFile(ziel), "#NAD 1\n#NAD 2\n");
}

// A full disk: the file-size limit of a child process stops the writes; the save must say so and
// keep the old file.
TEST(SichereDateiDeathTest, AFullDiskKeepsTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const std::string ziel = dir.file("B.NAD");
    ASSERT_TRUE(writeFile(ziel, "alt"));
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = 4096;
            setrlimit(RLIMIT_FSIZE, &grenze);
            SichereDatei d(ziel);
            schreibe(d, std::string(100000, 'x'));
            const int r = d.Abschliessen();
            std::exit(r == 1 && readFile(ziel) == "alt" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_TRUE(nurZielImOrdner(dir));
}

// A folder without write rights: no side file can be made, the save fails and the old file stays.
// As root every folder is writable, so the child drops to an unprivileged user first.
TEST(SichereDateiDeathTest, AReadOnlyFolderKeepsTheOldFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    TempDir dir;
    const std::string ziel = dir.file("C.NAD");
    ASSERT_TRUE(writeFile(ziel, "alt"));
    ::chmod(ziel.c_str(), 0644);
    ::chmod(dir.str().c_str(), 0555);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(2);
            SichereDatei d(ziel);
            const bool ohneDatei = d.datei() == nullptr;
            const int r = d.Abschliessen();
            std::exit(ohneDatei && r == 1 && readFile(ziel) == "alt" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(dir.str().c_str(), 0755);
    EXPECT_EQ(readFile(ziel), "alt");
}

TEST(NormaleDatei, OnlyOrdinaryFilesAreOpened) {
    TempDir dir;
    const std::string datei = dir.file("x.txt");
    ASSERT_TRUE(writeFile(datei, "12345"));
    EXPECT_EQ(IstNormaleDatei(datei.c_str()), 1);
    EXPECT_EQ(IstNormaleDatei(dir.str().c_str()), 0);
    EXPECT_EQ(IstNormaleDatei("/dev/zero"), 0);
    EXPECT_EQ(IstNormaleDatei(nullptr), 0);
    EXPECT_EQ(OeffneNormaleDatei("/dev/zero"), nullptr);
    std::FILE* f = OeffneNormaleDatei(datei.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(RestBytes(f), 5);
    std::fgetc(f);
    std::fgetc(f);
    EXPECT_EQ(RestBytes(f), 3);
    std::fclose(f);
    std::FILE* z = std::fopen("/dev/zero", "rb");
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(RestBytes(z), -1);
    std::fclose(z);
}

}  // namespace
