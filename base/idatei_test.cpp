// Safe saves and guarded reads: the old file survives an unfinished save, a full disk and a
// read-only folder, symlinks and file rights are kept, and only ordinary files are opened.
#include "base/idatei.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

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
            int r = 0;
            {
                SichereDatei d(ziel);
                schreibe(d, std::string(100000, 'x'));
                r = d.Abschliessen();
            }
            // The child runs the test anew, in a folder of its own: what the save left is looked at
            // there, once the save is gone.
            std::exit(r == 1 && readFile(ziel) == "alt" && nurZielImOrdner(dir) ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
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

// What stands at the target decides: a symlinked file is written through the link (the link
// stays, the linked file holds the new text, the side file lay beside it); a read-only file, a
// FIFO, a folder and (as root, a private node in the test's own folder) a device are refused
// and stay exactly what they were.
TEST(SichereDatei, FollowsASymlinkAndNeverReplacesWhatIsNoWritableFile) {
    TempDir dir;
    const std::string echt = dir.file("daten/POS1.INP");
    ASSERT_TRUE(writeFile(echt, "alt"));
    const std::string link = dir.file("POS1.INP");
    std::filesystem::create_symlink("daten/POS1.INP", link);
    {
        SichereDatei d(link);
        ASSERT_TRUE(schreibe(d, "neu"));
        ASSERT_EQ(d.Abschliessen(), 0);
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(readFile(echt), "neu");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.file("daten")), {}), 1);

    const std::string nurLesen = dir.file("R.INP");
    ASSERT_TRUE(writeFile(nurLesen, "alt"));
    ::chmod(nurLesen.c_str(), 0444);
    const std::string fifo = dir.file("F.INP");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    const std::string ordner = dir.file("O.INP");
    std::filesystem::create_directory(ordner);
    std::vector<std::string> ziele = {nurLesen, fifo, ordner};
    const std::string geraet = dir.file("G.INP");
    if (::geteuid() == 0 && ::mknod(geraet.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0) ziele.push_back(geraet);
    for (const std::string& ziel : ziele) {
        SCOPED_TRACE(ziel);
        struct stat vorher {};
        ASSERT_EQ(::lstat(ziel.c_str(), &vorher), 0);
        {
            SichereDatei d(ziel);
            EXPECT_EQ(d.datei(), nullptr);
            EXPECT_EQ(d.Abschliessen(), 1);
        }
        struct stat nachher {};
        ASSERT_EQ(::lstat(ziel.c_str(), &nachher), 0);
        EXPECT_EQ(nachher.st_mode, vorher.st_mode);
        EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    }
    EXPECT_EQ(readFile(nurLesen), "alt");
    EXPECT_EQ(SchreibZielPruefen(fifo), SchreibZielArt::Abgelehnt);
    EXPECT_EQ(SchreibZielPruefen(dir.file("fehlt")), SchreibZielArt::Neu);
    // Nothing beside the refused targets.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}),
              static_cast<std::ptrdiff_t>(ziele.size() + 2));
}

// A new file takes the user's umask (mkstemp alone would leave it to its owner); a replaced file
// keeps its rights.
TEST(SichereDatei, ANewFileTakesTheUmaskAndAReplacedOneKeepsItsRights) {
    TempDir dir;
    const mode_t alt = ::umask(027);
    const std::string neu = dir.file("NEU.INP");
    {
        SichereDatei d(neu);
        ASSERT_TRUE(schreibe(d, "x"));
        ASSERT_EQ(d.Abschliessen(), 0);
    }
    const std::string da = dir.file("DA.INP");
    ASSERT_TRUE(writeFile(da, "alt"));
    ::chmod(da.c_str(), 0604);
    {
        SichereDatei d(da);
        ASSERT_TRUE(schreibe(d, "y"));
        ASSERT_EQ(d.Abschliessen(), 0);
    }
    ::umask(alt);
    struct stat st {};
    ASSERT_EQ(::stat(neu.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    ASSERT_EQ(::stat(da.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0604u);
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
