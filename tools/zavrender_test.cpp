// zavrender as a user runs it: options, exit codes, reasons on standard error, nothing written
// on an error.
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

// Each test makes a scratch folder, has the shell run the program, and checks the exit code and
// the two captured output streams. starten does the running and returns a Lauf. The parameterised
// suite gives it one failing command line per Fehlerfall, with %D replaced by the folder; two
// plain tests cover runs that succeed.
struct Lauf {
    int code = -1;
    std::string fehler;  // standard error
    std::string aus;     // standard output
};

// Pastes args into a shell command without quoting, so the shell splits it at blanks and the
// folder path must hold no blanks or shell characters. A second run in the same folder overwrites
// both capture files.
Lauf starten(const std::string& args, const talp::test::TempDir& dir) {
    const std::string err = dir.file("stderr.txt"), out = dir.file("stdout.txt");
    const std::string cmd = std::string(ZAVRENDER_PROGRAM) + " " + args + " >" + out + " 2>" + err;
    const int rc = std::system(cmd.c_str());
    Lauf l;
    // std::system returns a wait status, not the exit code. Without a normal exit the code is -1,
    // which matches neither the 0 nor the 2 the tests expect.
    l.code = WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
    l.fehler = talp::test::readFile(err);
    l.aus = talp::test::readFile(out);
    return l;
}

// The literal is split after \x84 because the c that follows is a hexadecimal digit and would be
// taken into the escape.
const char* const kListe =
    "\n#SHOWPARA\n0x0\n7\n-1\n Fl\x84"
    "che\n#END_OF_TEXT\n0x0\n-1\n";

TEST(ZavrenderTool, HelpExitsWithZero) {
    talp::test::TempDir dir;
    const Lauf l = starten("--help", dir);
    EXPECT_EQ(l.code, 0);
    EXPECT_NE(l.aus.find("--png"), std::string::npos);
    EXPECT_TRUE(l.fehler.empty());
}

struct Fehlerfall {
    const char* name;
    const char* args;   // %D is the test's folder
    const char* grund;  // a part of the reason on standard error
};

class ZavrenderToolErrors : public ::testing::TestWithParam<Fehlerfall> {};

TEST_P(ZavrenderToolErrors, GiveTheirReasonAndWriteNothing) {
    talp::test::TempDir dir;
    talp::test::writeFile(dir.file("l.zav"), kListe);
    // The include names another folder, yet the expected reason speaks of %D/POS1_grd.zav: the
    // side list is looked for beside the including list, by its file name.
    talp::test::writeFile(dir.file("mit.zav"), std::string(kListe) + "#INCLUDE\n/anderswo/POS1_grd.zav\n");
    std::filesystem::create_directory(dir.file("ordner"));
    std::string args = GetParam().args;
    // Runs until no %D is left, so the folder's path must not contain %D itself or the loop would
    // not end.
    for (size_t p; (p = args.find("%D")) != std::string::npos;) args.replace(p, 2, dir.str());
    const Lauf l = starten(args, dir);
    EXPECT_EQ(l.code, 2) << l.fehler;
    std::string grund = GetParam().grund;
    for (size_t p; (p = grund.find("%D")) != std::string::npos;) grund.replace(p, 2, dir.str());
    EXPECT_NE(l.fehler.find(grund), std::string::npos) << l.fehler;
    for (const char* f : {"out.pdf", "out.txt", "p-1.png"}) EXPECT_FALSE(std::filesystem::exists(dir.file(f))) << f;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ZavrenderToolErrors,
    ::testing::Values(Fehlerfall{"MissingInput", "%D/fehlt.zav --pdf %D/out.pdf", "nicht gefunden"},
                      Fehlerfall{"FolderAsInput", "%D/ordner --pdf %D/out.pdf", "Ordner"},
                      Fehlerfall{"DeviceAsInput", "/dev/zero --text %D/out.txt", "keine gew"},
                      Fehlerfall{"DpiWithoutValue", "%D/l.zav --png %D/p --dpi", "--dpi ohne Wert"},
                      Fehlerfall{"DpiZero", "%D/l.zav --png %D/p --dpi 0", "ung"},
                      Fehlerfall{"DpiNegative", "%D/l.zav --png %D/p --dpi -5", "ung"},
                      Fehlerfall{"DpiTooHigh", "%D/l.zav --png %D/p --dpi 3000", "1200"},
                      Fehlerfall{"DpiNotANumber", "%D/l.zav --png %D/p --dpi viel", "ung"},
                      Fehlerfall{"UnknownOption", "%D/l.zav --pdf %D/out.pdf --farbig", "unbekannte Option"},
                      Fehlerfall{"NoOutput", "%D/l.zav", "Aufruf"},
                      Fehlerfall{"TwoOutputs", "%D/l.zav --pdf %D/out.pdf --text %D/out.txt", "nur eine Ausgabe"},
                      Fehlerfall{"MissingSideList", "%D/mit.zav --pdf %D/out.pdf",
                                 "eingebundene Liste fehlt: %D/POS1_grd.zav"},
                      Fehlerfall{"MissingSideListAsText", "%D/mit.zav --text %D/out.txt", "POS1_grd.zav"},
                      Fehlerfall{"MissingSideListAsPng", "%D/mit.zav --png %D/p", "eingebundene Liste fehlt"},
                      Fehlerfall{"MissingSideListOnStandardOutput", "%D/mit.zav --text -", "eingebundene Liste fehlt"},
                      Fehlerfall{"OutputFolderMissing", "%D/l.zav --pdf %D/fehlt/out.pdf", "PDF-Datei"}),
    [](const ::testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

TEST(ZavrenderTool, TextForPeopleOnStandardOutput) {
    talp::test::TempDir dir;
    talp::test::writeFile(dir.file("l.zav"), kListe);
    const Lauf l = starten(dir.file("l.zav") + " --text -", dir);
    EXPECT_EQ(l.code, 0);
    // The byte 0x84 of kListe has to come out as the UTF-8 pair C3 A4, and the blank that starts
    // the line in the list is gone.
    EXPECT_EQ(l.aus,
              "Fl\xC3\xA4"
              "che\n");  // UTF-8
}

}  // namespace
