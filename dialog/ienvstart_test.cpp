// Starting the environment's tools from a temporary folder: the viewer needs its program and is
// reused, the tools' answer files are read once, and the profile table is searched by name.
#include "dialog/ienvstart.h"

#include <sys/stat.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

class EnvStart : public talp::test::ScriptedPlatform {
protected:
    // A stand-in tool: a shell script in the folder exec.
    void Werkzeug(const std::string& exec, const std::string& name, const std::string& rumpf) {
        std::filesystem::create_directories(exec);
        const std::string pfad = exec + "/" + name;
        ASSERT_TRUE(writeFile(pfad, "#!/bin/sh\n" + rumpf + "\n"));
        ::chmod(pfad.c_str(), 0755);
    }
    std::string letzteZeile(size_t i) const {
        const auto& m = scripted::messages();
        return m.empty() || m.back().lines.size() <= i ? std::string() : m.back().lines[i];
    }
    // Waits (a bounded while) until the file exists: the tool runs beside the program.
    static bool Erscheint(const std::string& datei) {
        for (int i = 0; i < 200 && !std::filesystem::exists(datei); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        return std::filesystem::exists(datei);
    }
};

TEST_F(EnvStart, ThePictureViewerNeedsItsFolderAndItsProgram) {
    setEnv("EXEC", std::nullopt);
    Env_Start_LUMENBOX("bild.bmp");
    ASSERT_FALSE(scripted::messages().empty());
    EXPECT_EQ(scripted::messages().back().title, "Installationsfehler");
    EXPECT_EQ(letzteZeile(0), "Das EXEC-Verzeichnis");
    EXPECT_EQ(letzteZeile(1), "ist nicht ermittelbar!");
    setEnv("EXEC", tempDir() + "/leer");
    Env_Start_LUMENBOX("bild.bmp");
    EXPECT_EQ(scripted::messages().back().title, "Installationsproblem");
    EXPECT_EQ(letzteZeile(1), "- LUMENBOX -");
}

// A viewer that still runs is reused: the second start starts nothing.
TEST_F(EnvStart, ARunningViewerIsReused) {
    const std::string exec = tempDir() + "/exec";
    const std::string protokoll = tempDir() + "/gestartet";
    Werkzeug(exec, "LUMENBOX.EXE", "echo \"$1\" >> '" + protokoll + "'; sleep 2");
    setEnv("EXEC", exec);
    Env_Start_LUMENBOX("eins.bmp");
    ASSERT_TRUE(Erscheint(protokoll));
    Env_Start_LUMENBOX("zwei.bmp");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(readFile(protokoll), "eins.bmp\n");
    EXPECT_TRUE(scripted::messages().empty());
}

// The profile manager in transfer mode: its answer is read once and removed.  The folder is
// passed to no shell, so a name with shell signs is just a name.
TEST_F(EnvStart, TheProfileManagersAnswerIsReadOnce) {
    const std::string exec = tempDir() + "/bin; touch '" + tempDir() + "/eingeschleust'";
    setEnv("TEMP", tempDir());
    Werkzeug(exec, "SHAPEDB", "[ \"$1\" = TRANSFER ] && echo 'HEB 200' > \"$TEMP/PROFIL\"");
    setEnv("EXEC", exec);
    const char* name = Env_Start_SHAPEDB(1);
    ASSERT_NE(name, nullptr);
    EXPECT_STREQ(name, "HEB");  // one word
    EXPECT_FALSE(std::filesystem::exists(tempDir() + "/PROFIL"));
    EXPECT_FALSE(std::filesystem::exists(tempDir() + "/eingeschleust"));
    Werkzeug(exec, "SHAPEDB", "true");
    EXPECT_EQ(Env_Start_SHAPEDB(1), nullptr);  // no new answer
    setEnv("EXEC", std::nullopt);
    EXPECT_EQ(Env_Start_SHAPEDB(0), nullptr);
    EXPECT_EQ(Env_Start_SHAPEDB(1), nullptr);
}

// The transfer run says whether it started the manager, so that the column page tells a manager
// that is not installed from one that gave no answer; an answer an earlier start left counts for
// neither.
TEST_F(EnvStart, TheTransferRunSaysWhetherItStartedAndAnOldAnswerDoesNotCount) {
    const std::string exec = tempDir() + "/bin";
    setEnv("TEMP", tempDir());
    struct Fall {
        const char* rumpf;  // the stand-in manager; null: none in EXEC
        bool gestartet;
        const char* antwort;  // null: none
    };
    for (const Fall f : {Fall{"[ \"$1\" = TRANSFER ] && echo 'IPE300' > \"$TEMP/PROFIL\"", true, "IPE300"},
                         Fall{"true", true, nullptr}, Fall{nullptr, false, nullptr}}) {
        std::filesystem::remove_all(exec);
        if (f.rumpf) Werkzeug(exec, "SHAPEDB", f.rumpf);
        setEnv("EXEC", exec);
        ASSERT_TRUE(writeFile(tempDir() + "/PROFIL", "HE100A\n"));  // left by an earlier start
        const char* name = Env_Start_SHAPEDB(1);
        EXPECT_EQ(Env_SHAPEDB_Gestartet(), f.gestartet) << (f.rumpf ? f.rumpf : "kein Programm");
        if (f.antwort) {
            ASSERT_NE(name, nullptr);
            EXPECT_STREQ(name, f.antwort);
        } else if (f.gestartet) {
            EXPECT_EQ(name, nullptr) << f.rumpf;
        }
    }
}

// The component selection's answer: two numbers and the texts the file gives; a text it does not
// give keeps its value.
TEST_F(EnvStart, TheComponentSelectionsAnswer) {
    const std::string exec = tempDir() + "/exec";
    setEnv("TEMP", tempDir());
    setEnv("EXEC", exec);
    Werkzeug(
        exec, "GSOSelct.exe",
        "printf '3 %s\\n\\256a\\257 \\256b\\257\\t\\256c\\257\\n\\256/pfad/POS1\\257 \\256e\\257 \\256f\\257' \"$1\" "
        "> \"$TEMP/GSOSelct.tmp\"");
    const ENV_GSOSELCT* a = Env_Start_GSOSelct(42);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->zahl[0], 3);
    EXPECT_EQ(a->zahl[1], 42);
    EXPECT_EQ(a->text[3], "/pfad/POS1");
    EXPECT_EQ(a->text[5], "f");
    EXPECT_FALSE(std::filesystem::exists(tempDir() + "/GSOSelct.tmp"));
    Werkzeug(exec, "GSOSelct.exe",
             "printf '1 2 \\256A\\257 \\256B\\257 \\256C\\257 \\256D\\257' > \"$TEMP/GSOSelct.tmp\"");
    a = Env_Start_GSOSelct(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text[3], "D");
    EXPECT_EQ(a->text[4], "e");
    EXPECT_EQ(a->text[5], "f");
    Werkzeug(exec, "GSOSelct.exe", "true");
    EXPECT_EQ(Env_Start_GSOSelct(1), nullptr);  // the tool wrote no answer this time
    setEnv("EXEC", std::nullopt);
    EXPECT_EQ(Env_Start_DiagLens("plan"), 0);
}

// A text longer than the tool's fixed fields (a path of 300 characters): it is kept whole, and the
// texts after it land in their own fields.
TEST_F(EnvStart, ALongTextInTheComponentSelectionsAnswerKeepsTheOthersInPlace) {
    const std::string exec = tempDir() + "/exec";
    setEnv("TEMP", tempDir());
    setEnv("EXEC", exec);
    const std::string lang(300, 'x');
    Werkzeug(exec, "GSOSelct.exe",
             "printf '1 2 \\256" + lang + "\\257 \\256B\\257 \\256C\\257 \\256" + lang +
                 "\\257 \\256E\\257 \\256F\\257' > \"$TEMP/GSOSelct.tmp\"");
    const ENV_GSOSELCT* a = Env_Start_GSOSelct(1);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text[0], lang);
    EXPECT_EQ(a->text[1], "B");
    EXPECT_EQ(a->text[2], "C");
    EXPECT_EQ(a->text[3], lang);
    EXPECT_EQ(a->text[4], "E");
    EXPECT_EQ(a->text[5], "F");
}

// The profile table: the first record whose name begins with the given name, without regard to
// case and blanks.
TEST_F(EnvStart, TheProfileTableIsSearchedByTheBeginningOfTheName) {
    std::string tabelle;
    const auto satz = [&](const char* name, float erster, char code) {
        std::string s(160, '\0');
        std::string n = name;
        n.resize(15, ' ');
        s.replace(0, 15, n);
        for (int i = 0; i < 35; ++i) {
            const float v = erster + static_cast<float>(i);
            std::memcpy(&s[16 + 4 * static_cast<size_t>(i)], &v, 4);
        }
        s[159] = code;
        tabelle += s;
    };
    satz("IPE 300", 1.0f, 'I');
    satz("HEB 200", 100.0f, 'H');
    satz("HEB 2000", 200.0f, 'X');
    ASSERT_TRUE(writeFile(tempDir() + "/PROFIL", tabelle));
    setEnv("DATA", tempDir());
    const ENV_PROFIL* p = Env_ReadProfil("  heb 200  ");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->code, 'H');
    EXPECT_STREQ(p->name, "HEB 200        ");
    EXPECT_EQ(p->werte[0], 100.0f);
    EXPECT_EQ(p->werte[26], 126.0f);
    p = Env_ReadProfil("HEB");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->code, 'H');
    EXPECT_EQ(Env_ReadProfil("HEA"), nullptr);
    EXPECT_EQ(Env_ReadProfil("   "), nullptr);
    EXPECT_EQ(Env_ReadProfil(nullptr), nullptr);
    setEnv("DATA", std::nullopt);
    EXPECT_EQ(Env_ReadProfil("IPE"), nullptr);
}

}  // namespace
