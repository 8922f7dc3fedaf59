// Tests of the desktop environment calls: process start with its arguments and exit status, folder
// search by wildcard, environment and current object, case-blind file copy and a thread's stack hint.
#include <filesystem>

#include "platform/gsu.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Runs the environment calls against real child processes, folders and threads, using the scripted
// platform's temporary, data and program folders. Most tests set up their own files or variables,
// make the call and compare the outcome, including the failure results. The expected lists and
// numbers also pin down the byte-wise sort order and the fallback values of the current object.
class Gsu : public talp::test::ScriptedPlatform {};

TEST_F(Gsu, SpawnPassesAnArgumentWithBlankAndSemicolonUnchanged) {
    const std::string out = tempDir() + "/argument.txt";
    const std::string argument = "Bauteil B 1; rm -rf /tmp/x";
    // Behind the script, "sh" becomes $0, the argument $1 and the output path $2, so $# is 2. Had
    // the text been split at its blanks, the count would differ.
    const char* argv[] = {"sh",        "-c",   "printf '%s|%s' \"$1\" \"$#\" > \"$2\"", "sh", argument.c_str(),
                          out.c_str(), nullptr};
    EXPECT_EQ(GSUSpawnv(0, "/bin/sh", argv), 0);
    EXPECT_EQ(talp::test::readFile(out), argument + "|2");
}

TEST_F(Gsu, SpawnReportsExitStatusAndRunningProcesses) {
    const char* fail[] = {"sh", "-c", "exit 3", nullptr};
    EXPECT_EQ(GSUSpawnv(0, "/bin/sh", fail), 3);
    const char* none[] = {"x", nullptr};
    // Neither "fehlt.EXE" nor "fehlt" exists, so the second try without the ending fails as well.
    EXPECT_EQ(GSUSpawnv(0, (tempDir() + "/fehlt.EXE").c_str(), none), -1);
    const char* quick[] = {"sh", "-c", "exit 5", nullptr};
    const intptr_t h = GSUSpawnv(1, "/bin/sh", quick);
    ASSERT_GT(h, 0);
    while (CheckGSUProcess(h) != 1) GSUSleep(1);
    // The loop above has already reaped the child, so the 5 must come from the stored record.
    EXPECT_EQ(GSUProcessExitCode(h), 5);
}

TEST_F(Gsu, DosFindListsAFolderThroughAWildcard) {
    for (const char* name : {"APP0001.DEF", "app0002.def", "APPX.TXT", "other.def"})
        ASSERT_TRUE(talp::test::writeFile(execDir() + "/" + name, "x"));
    std::filesystem::create_directory(execDir() + "/APP0003.DEF.d");
    std::filesystem::create_directory(execDir() + "/7Q-TALP");
    DOSFIND f;
    std::vector<std::string> names;
    // The backslash checks the conversion of separators. "APPX.TXT" fails on the ending and
    // "other.def" on the beginning.
    const std::string pattern = execDir() + "\\APP*.DEF";
    DOSFIND_HANDLE h = DOSFindFirstFile(pattern.c_str(), &f);
    ASSERT_NE(h, 0);
    do names.push_back(f.name);
    while (DOSFindNext(h, &f));
    DOSFindClose(h);
    EXPECT_EQ(names, (std::vector<std::string>{"APP0001.DEF", "app0002.def"}));

    names.clear();
    h = DOSFindFirstDirectory((execDir() + "/*.*").c_str(), &f);
    ASSERT_NE(h, 0);
    do names.push_back(f.name);
    while (DOSFindNext(h, &f));
    DOSFindClose(h);
    // "7Q-TALP" has no dot and must still be found by "*.*"; it comes first because '7' sorts
    // before 'A'.
    EXPECT_EQ(names, (std::vector<std::string>{"7Q-TALP", "APP0003.DEF.d"}));
    EXPECT_EQ(DOSFindFirstFile((execDir() + "/*.XYZ").c_str(), &f), 0);
    DOSFindClose(0);
}

TEST_F(Gsu, EnvironmentAndCurrentObject) {
    ASSERT_NE(GSUGetEnv("DATA"), nullptr);
    EXPECT_EQ(std::string(GSUGetEnv("DATA")), dataDir());
    EXPECT_EQ(GSUGetEnv("TALP_NOT_SET_ANYWHERE"), nullptr);
    EXPECT_EQ(CurOb_Application_Number(), '9');  // foundation mode
    EXPECT_EQ(CurOb_Basicname(), nullptr);
    // With no private folder configured, the data folder takes its place.
    EXPECT_EQ(std::string(CurOb_Privat_Datapath()), dataDir());
    setEnv("TALP_APPLICATION", "59");
    setEnv("TALP_BASICNAME", "/projekt/B001");
    // The character ';' has the value 59. The getter had already cached 57, so this also requires
    // that setEnv makes the record load afresh.
    EXPECT_EQ(CurOb_Application_Number(), ';');
    EXPECT_EQ(std::string(CurOb_Basicname()), "/projekt/B001");
    Set_CurOb_Privat_Datapath("/anders");
    EXPECT_EQ(std::string(CurOb_Privat_Datapath()), "/anders");
    GSUSetFrameTitle("7Q-TALP [B001]");
    EXPECT_EQ(std::string(GSUGetFrameTitle()), "7Q-TALP [B001]");
}

TEST_F(Gsu, CopyFileFindsTheSourceWithoutRegardToCase) {
    ASSERT_TRUE(talp::test::writeFile(dataDir() + "/Profil.dat", "inhalt"));
    // Separator and letter case both differ from the file on disk.
    EXPECT_NE(GSUCopyFile((dataDir() + "\\PROFIL.DAT").c_str(), (tempDir() + "/kopie").c_str(), 0), 0);
    EXPECT_EQ(talp::test::readFile(tempDir() + "/kopie"), "inhalt");
    EXPECT_EQ(GSUCopyFile((dataDir() + "/fehlt").c_str(), (tempDir() + "/k2").c_str(), 0), 0);
}

TEST_F(Gsu, ThreadRunsWithASmallStackHint) {
    static int ran;
    ran = 0;
    // The lambda captures nothing, as it must convert to a plain function pointer; ran reaches it
    // through the argument.
    const intptr_t t = GSUBeginThread([](void* p) { *static_cast<int*>(p) = 1; }, 500, &ran);
    ASSERT_NE(t, 0);
    EXPECT_EQ(GSUWaitThread(t), 0);
    // Reading ran without a lock is fine here, because the join orders the thread's write before
    // it.
    EXPECT_EQ(ran, 1);
}

}  // namespace
