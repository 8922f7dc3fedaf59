// Tests of the component's files: the directory of the base path, names at their limits, the mode
// parts, open, copy and remove, the temporary files and their slots, and history lines by clock.
#include "base/ibauteil.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/laufkonfig.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

class Bauteil : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        const char* t = std::getenv("TEMP");
        hadTemp_ = t != nullptr;
        if (t) oldTemp_ = t;
        setenv("TEMP", temp_.str().c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        scripted::reset();  // the layer reads the environment again
    }
    void TearDown() override {
        FreshState::TearDown();  // with the component's files, while TEMP still names the test's folder
        if (hadTemp_)
            setenv("TEMP", oldTemp_.c_str(), 1);
        else
            unsetenv("TEMP");
        talp::laufKonfigurationNeuLesen();
        scripted::reset();
    }
    std::string base() const { return dir_.file("WAND1"); }
    int tempFiles() const {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(temp_.path()))
            if (e.path().filename().string().rfind("GSU_", 0) == 0) ++n;
        return n;
    }

    talp::test::TempDir dir_;
    talp::test::TempDir temp_;
    bool hadTemp_ = false;
    std::string oldTemp_;
};

TEST_F(Bauteil, DirectoryOfTheBasePath) {
    struct {
        const char* path;
        const char* dir;
    } cases[] = {
        {"D:\\PROJ\\WAND1", "D:\\PROJ"}, {"D:WAND1", "D"}, {"WAND1", "WAND1"}, {"/home/p/WAND1", "/home/p"}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_STREQ(SetComponentPath(c.path), c.path);
        EXPECT_STREQ(GetComponentDir(), c.dir) << c.path;
    }
    SetComponentPath(nullptr);
    EXPECT_STREQ(GetComponentPath(), "");
    std::string longPath(300, 'a');
    SetComponentPath(longPath.c_str());
    EXPECT_EQ(std::string(GetComponentPath()), longPath.substr(0, 260));
}

TEST_F(Bauteil, NamesAndTheirLimits) {
    SetComponentPath("ABCDEFGH");
    char dest[16];
    EXPECT_EQ(MakeComponentFileName(dest, ".INP", 10), nullptr);
    EXPECT_STREQ(dest, "ABCDEFGH.");
    EXPECT_EQ(MakeComponentFileName(dest, ".INP", 13), dest);
    EXPECT_STREQ(dest, "ABCDEFGH.INP");
    EXPECT_EQ(MakeComponentFileName(dest, ".INP", 12), nullptr);
    EXPECT_EQ(MakeComponentFileName(nullptr, ".INP", 12), nullptr);
    EXPECT_STREQ(ComponentFileName(nullptr), "ABCDEFGH");
    std::string b258(258, 'b');
    SetComponentPath(b258.c_str());
    EXPECT_EQ(ComponentFileName(".IN"), nullptr);
    EXPECT_NE(ComponentFileName(".I"), nullptr);
    EXPECT_EQ(OpenComponentFile(".INP", "w"), nullptr);
    EXPECT_EQ(ComponentFileExists(".INP"), 0);
    EXPECT_EQ(RemoveComponentFile(".INP"), 1);
    EXPECT_EQ(RemoveComponentFiles("*.*"), -1);
}

TEST_F(Bauteil, ModePartsOfTheThreeModes) {
    EXPECT_EQ(ComponentModePart(0, 5), "");
    EXPECT_EQ(ComponentModePart(1, 5), "_tal");
    EXPECT_EQ(ComponentModePart(2, 7), "_07");
    EXPECT_EQ(ComponentModePart(2, 123), "_123");
    SetComponentPath(base().c_str());
    std::string input = ComponentModePart(2, 7) + ".INP";
    EXPECT_EQ(std::string(ComponentFileName(input.c_str())), base() + "_07.INP");
}

TEST_F(Bauteil, OpenTestCopyAndRemoveFiles) {
    SetComponentPath(base().c_str());
    std::FILE* f = OpenComponentFile(".INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("abc", f);
    std::fclose(f);
    EXPECT_EQ(ComponentFileExists(".INP"), 1);
    EXPECT_EQ(CopyComponentFile(".INP", ".BAK", 0), 1);
    EXPECT_EQ(talp::test::readFile(base() + ".BAK"), "abc");
    EXPECT_EQ(RemoveComponentFile(".BAK"), 0);
    EXPECT_EQ(RemoveComponentFile(".BAK"), 1);
    EXPECT_EQ(CopyComponentFile(".NIX", ".BAK", 0), 0);
    talp::test::writeFile(base() + ".fin", "1");
    talp::test::writeFile(base() + ".net", "2");
    talp::test::writeFile(dir_.file("OTHER.fin"), "3");
    EXPECT_EQ(RemoveComponentFiles(".*"), 3);  // .INP, .fin, .net
    EXPECT_EQ(ComponentFileExists(".INP"), 0);
    EXPECT_TRUE(std::filesystem::exists(dir_.file("OTHER.fin")));
    EXPECT_EQ(RemoveComponentFiles(".xyz"), 0);
}

// As root every folder is writable, so the failing removal runs in a child that drops to an
// unprivileged user first.
TEST_F(Bauteil, RemovalsThatFailAreNotCounted) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetComponentPath(base().c_str());
    talp::test::writeFile(base() + ".fin", "1");
    ::chmod(dir_.str().c_str(), 0555);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(2);
            std::exit(RemoveComponentFiles(".fin") == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(dir_.str().c_str(), 0755);
    EXPECT_EQ(RemoveComponentFiles(".fin"), 1);
}

TEST_F(Bauteil, TemporaryFilesUseFiveSlots) {
    std::vector<std::FILE*> open;
    for (int i = 0; i < 5; ++i) {
        std::FILE* f = OpenTempFile("w+");
        ASSERT_NE(f, nullptr) << i;
        open.push_back(f);
        std::string name = TempFileName(f);
        EXPECT_EQ(name.rfind(temp_.str() + "/GSU_", 0), 0u) << name;
    }
    EXPECT_EQ(OpenTempFile("w+"), nullptr);
    EXPECT_EQ(tempFiles(), 5);
    std::string second = TempFileName(open[1]);
    EXPECT_EQ(CloseTempFile(open[1]), 1);
    EXPECT_FALSE(std::filesystem::exists(second));
    std::FILE* again = OpenTempFile("w+");
    ASSERT_NE(again, nullptr);
    open[1] = again;
    // A stream not from OpenTempFile is neither closed nor removed.
    std::FILE* other = std::tmpfile();
    EXPECT_EQ(CloseTempFile(other), 0);
    EXPECT_GE(std::fputs("still open", other), 0);
    std::fclose(other);
    for (std::FILE* f : open) EXPECT_EQ(CloseTempFile(f), 1);
    EXPECT_EQ(tempFiles(), 0);
}

TEST_F(Bauteil, TemporaryNamesAreFreshFiles) {
    char a[261], b[261];
    ASSERT_EQ(MakeTempFileName(a), a);
    ASSERT_EQ(MakeTempFileName(b), b);
    EXPECT_STRNE(a, b);
    EXPECT_TRUE(std::filesystem::exists(a));  // created, so nobody else can take the name
    EXPECT_EQ(MakeTempFileName(nullptr), nullptr);
    std::filesystem::remove(a);
    std::filesystem::remove(b);
}

TEST_F(Bauteil, HistoryLinesUnderASetClock) {
    SetComponentPath(base().c_str());
    std::tm t{};
    t.tm_year = 2025 - 1900;
    t.tm_mon = 2;
    t.tm_mday = 5;
    t.tm_hour = 14;
    t.tm_min = 7;
    scripted::setClock(timegm(&t));
    EXPECT_EQ(AppendHistory("Berechnung\nGespeichert\n"), 0);
    EXPECT_EQ(AppendHistory("a\n\nb"), 0);
    EXPECT_EQ(AppendHistory(""), 0);
    EXPECT_EQ(AppendHistory(nullptr), 0);
    const std::string p = "Mi 05.03.2025 (14:07) - ";
    EXPECT_EQ(talp::test::readFile(base() + ".HIS"),
              p + "Berechnung\n" + p + "Gespeichert\n" + p + "a\n" + p + "\n" + p + "b\n");
    // Every weekday text, Sunday first.
    const char* tage[] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
    for (int d = 0; d < 7; ++d) {
        std::tm u = t;
        u.tm_mday = 2 + d;  // 2 March 2025 is a Sunday
        scripted::setClock(timegm(&u));
        SetComponentPath(dir_.file("TAG").c_str());
        std::filesystem::remove(dir_.file("TAG.HIS"));
        AppendHistory("x");
        EXPECT_EQ(talp::test::readFile(dir_.file("TAG.HIS")).substr(0, 2), tage[d]);
    }
    // A history that cannot be opened is a failure.
    SetComponentPath(dir_.file("gibt/es/nicht").c_str());
    EXPECT_EQ(AppendHistory("x"), 1);
}

}  // namespace

namespace {

// The component's files are found whatever the case of their names: a file whose name differs
// from base path + suffix only in case is the component's file, read and written in place; the
// exact name goes first, and of several others the first in byte order.
struct Schreibweise {
    const char* name;
    std::vector<std::string> files;  // beside the component WAND1
    const char* expected;            // the name ComponentFileName(".INP") gives
};

class BauteilSchreibweise : public Bauteil, public testing::WithParamInterface<Schreibweise> {};

TEST_P(BauteilSchreibweise, TheFileIsFoundWhateverTheCaseOfItsName) {
    const Schreibweise& c = GetParam();
    for (const std::string& f : c.files) talp::test::writeFile(dir_.file(f), f);
    SetComponentPath(base().c_str());
    ASSERT_NE(ComponentFileName(".INP"), nullptr);
    EXPECT_EQ(std::string(ComponentFileName(".INP")), dir_.file(c.expected));
    std::set<std::string> danach(c.files.begin(), c.files.end());
    EXPECT_EQ(ComponentFileExists(".INP"), static_cast<int>(danach.count(c.expected)));
    danach.insert(c.expected);
    // What is written goes into the file that is there: no second file beside it.
    std::FILE* f = OpenComponentFile(".INP", "w");
    ASSERT_NE(f, nullptr);
    std::fputs("neu", f);
    std::fclose(f);
    EXPECT_EQ(talp::test::readFile(dir_.file(c.expected)), "neu");
    std::size_t n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.path())) ++n;
    EXPECT_EQ(n, danach.size());
}

INSTANTIATE_TEST_SUITE_P(Faelle, BauteilSchreibweise,
                         testing::Values(Schreibweise{"Exakt", {"WAND1.INP"}, "WAND1.INP"},
                                         Schreibweise{"Kleingeschrieben", {"WAND1.inp"}, "WAND1.inp"},
                                         Schreibweise{"GemischtMitName", {"wand1.Inp"}, "wand1.Inp"},
                                         Schreibweise{"ExaktGehtVor", {"wand1.inp", "WAND1.INP"}, "WAND1.INP"},
                                         Schreibweise{"ErsteInBytefolge", {"Wand1.Inp", "WAND1.inp"}, "WAND1.inp"},
                                         Schreibweise{"AndereDateiZaehltNicht", {"WAND1.INPX"}, "WAND1.INP"},
                                         Schreibweise{"KeineDatei", {}, "WAND1.INP"}),
                         [](const testing::TestParamInfo<Schreibweise>& i) { return std::string(i.param.name); });

}  // namespace
