// Tests of the cross-section program exchange: a missing installation, a delivered section, the line-model
// export and its failure, and the node filled from the exchange file.
#include "steel/mirl.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "base/ibauteil.h"
#include "platform/laufkonfig.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

// Runs the exchange against a temporary folder, with a shell script in place of the real program
// and recorded messages in place of the screen. SetUp clears EXEC so that a program installed on
// the machine cannot take part, and TearDown puts the former value back. After each change of EXEC
// the run configuration has to be read again for the change to take effect.
class Austausch : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        // The component path is a prefix and not a folder: BT1 followed by XPRT.TMP gives the file
        // name BT1XPRT.TMP that Xprt returns.
        SetComponentPath((dir_.str() + "/BT1").c_str());
        const char* alt = std::getenv("EXEC");
        hatte_ = alt != nullptr;
        if (alt) alt_ = alt;
        unsetenv("EXEC");
        talp::laufKonfigurationNeuLesen();
    }
    void TearDown() override {
        if (hatte_)
            setenv("EXEC", alt_.c_str(), 1);
        else
            unsetenv("EXEC");
        talp::laufKonfigurationNeuLesen();
        FreshState::TearDown();
    }
    std::string Xprt() { return dir_.str() + "/BT1XPRT.TMP"; }
    talp::test::TempDir dir_;
    std::string alt_;
    bool hatte_ = false;
};

TEST_F(Austausch, ProgrammNichtInstalliert) {
    QImport* q = Make_QImport();
    EXPECT_EQ(Run_QImport_Program(1, q), nullptr);
    ASSERT_EQ(scripted::messages().size(), 1u);
    const auto& m = scripted::messages()[0];
    ASSERT_EQ(m.lines.size(), 4u);
    EXPECT_EQ(m.lines[0], "INSTALLATIONSFEHLER ?");
    EXPECT_EQ(m.lines[1], std::string(21, '\xDF'));
    EXPECT_EQ(m.lines[2], "Das Programm 7Q-MIRL");
    EXPECT_EQ(m.lines[3], "ist nicht verfügbar.");
    // EXEC set, but no program there.
    setenv("EXEC", dir_.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    EXPECT_EQ(Run_QImport_Program(1, nullptr), nullptr);
    // The recorded messages add up over the test, so the second failed start brings the count to
    // two.
    EXPECT_EQ(scripted::messages().size(), 2u);
}

// A stand-in program that answers with a section in the exchange file named by its third argument.
TEST_F(Austausch, ProgrammLiefertQuerschnitt) {
    std::filesystem::create_directories(dir_.str() + "/7Q-MIRL");
    const std::string prog = dir_.str() + "/7Q-MIRL/M.EXE";
    // The script writes the mask it received into a side file and its section into the exchange
    // file. The octal bytes 256 and 257 are AE and AF in hexadecimal, the quote marks round the
    // name, and the name is padded to the 24 characters the reader demands.
    writeFile(prog,
              "#!/bin/sh\n"
              "echo \"$1\" > \"$2.maske\"\n"
              "printf '\\nOBJECT\\n1 7 8\\n\\256Neu                     \\257\\n\\nNODES 0\\n' > \"$2\"\n");
    // The file needs the execute permission, or the start would fail although the file exists.
    std::filesystem::permissions(prog, std::filesystem::perms::owner_all);
    setenv("EXEC", dir_.str().c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    QImport* q = Run_QImport_Program(1, nullptr);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->kind, 1);
    EXPECT_EQ(q->name, "Neu                     ");
    EXPECT_EQ(Count_QImports(), 1);
    EXPECT_EQ(readFile(Xprt() + ".maske"), "1\n");
}

int Knoten(int i, int* nr, double* y, double* z, void*) {
    *nr = i + 1;
    *y = i * 10.0;
    *z = 0;
    return 1;
}
// A non-null daten makes the second line fail, so the export breaks off when the header, the nodes
// and one line have already been written.
int Linien(int i, int* nr, int* a, int* b, double* t, void* daten) {
    if (daten != nullptr && i == 1) return 0;
    *nr = i + 1;
    *a = i + 1;
    *b = i + 2;
    *t = 1.25;
    return 1;
}

TEST_F(Austausch, LinienmodellExport) {
    QImport_Linienmodell m;
    m.name = "ein Name, der laenger als 24 Zeichen ist";
    m.knoten = 3;
    m.linien = 2;
    m.knotenQuelle = Knoten;
    m.linienQuelle = Linien;
    QImport* q = Export_QImport_Linien(&m);
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->kind, 1);
    EXPECT_EQ(q->name, "ein Name, der laenger al");
    // With objekt left at 0 the number 1001 is used, and the line holds kind 1, 1000 and 1001. The
    // name is cut after 24 characters.
    EXPECT_EQ(readFile(Xprt()),
              "\nOBJECT\n1 1000 1001\n\xAE"
              "ein Name, der laenger al\xAF\n"
              "\nNODES 3\n1 0 0\n2 10 0\n3 20 0\n\nLINES 2\n1 1 2 1.25\n2 2 3 1.25\n");
    int n = 0;
    EXPECT_EQ(Find_QImport_Keyword(q, "LINES", &n), 1);
    EXPECT_EQ(n, 2);
}

// A failed export leaves no half-written exchange file behind.
TEST_F(Austausch, MisslungenerExportEntferntDatei) {
    QImport_Linienmodell m;
    m.knoten = 3;
    m.linien = 2;
    m.knotenQuelle = Knoten;
    m.linienQuelle = Linien;
    // The value is never read; its address alone makes Linien fail.
    int fehler = 1;
    m.daten = &fehler;
    EXPECT_EQ(Export_QImport_Linien(&m), nullptr);
    EXPECT_FALSE(std::filesystem::exists(Xprt()));
    EXPECT_EQ(Count_QImports(), 0);
    // A model without lines is refused before the file is opened.
    m.linien = 0;
    EXPECT_EQ(Export_QImport_Linien(&m), nullptr);
    EXPECT_EQ(Export_QImport_Linien(nullptr), nullptr);
}

TEST_F(Austausch, FuellenAusAustauschdatei) {
    QImport* q = Make_QImport();
    writeFile(Xprt(), "\nOBJECT\n2 1 2\n\xAEPolygon                 \xAF\n\nPOLYS 0\n");
    Fill_QImport(q);
    EXPECT_EQ(q->kind, 2);
    EXPECT_EQ(q->textLaenge, static_cast<int>(readFile(Xprt()).size()) + 1);
    // The three texts fail at different steps: two numbers where three are needed, a name of four
    // characters instead of 24, and no OBJECT line.
    for (const char* schlecht :
         {"\nOBJECT\n2 1\n\xAEPolygon                 \xAF\n", "\nOBJECT\n2 1 2\n\xAEkurz\xAF\n", "kein Objekt\n"}) {
        writeFile(Xprt(), schlecht);
        Fill_QImport(q);
        EXPECT_EQ(q->kind, 0) << schlecht;
        EXPECT_EQ(q->textLaenge, 0);
        EXPECT_TRUE(q->text.empty());
    }
    std::filesystem::remove(Xprt());
    // The node is already empty from the loop, so a kind is set to show that a missing file clears
    // it.
    q->kind = 1;
    Fill_QImport(q);
    EXPECT_EQ(q->kind, 0);
}

}  // namespace
