// Tests of the imported sections: the component's section file written and read, kept on failed writes,
// full disks and read-only folders; damaged blocks, numbering and merging, and the input file's kinds.
#include "steel/qimport.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "base/ibauteil.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

class Importquerschnitte : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        SetComponentPath((dir_.str() + "/BT1").c_str());
    }
    QImport* Neu(int kind, const char* name, const std::string& text) {
        QImport* q = Make_QImport();
        q->kind = kind;
        q->name = QImport_Name24(name);
        q->text = text;
        q->textLaenge = static_cast<int>(text.size()) + 1;
        return q;
    }
    std::string Kaq() { return dir_.str() + "/BT1.KAQ"; }
    talp::test::TempDir dir_;
};

const char* kDuenn =
    "\nOBJECT\n1 1000 1001\n\xAEStuetze A               \xAF\n"
    "\nNODES 3\n1 0 0\n2 10 0\n3 10 20\n"
    "\nLINES 2\n1 1 2 1.5\n2 2 3 1\n"
    "\nVALUES\n.A__ 35.0\n.I11 1234.5\n";

TEST_F(Importquerschnitte, KaqSchreibenUndLesen) {
    Neu(1, "Stuetze A", kDuenn);
    Neu(2, "ein sehr langer Name der zu lang ist", "");
    QImport* leer = Make_QImport();
    leer->name = QImport_Name24("leer");
    leer->textLaenge = 1;
    ASSERT_EQ(Write_QImports(-1), 0);
    const std::string datei = readFile(Kaq());
    EXPECT_EQ(datei.rfind("KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 ", 0), 0u);
    EXPECT_NE(datei.find("@SYNC3@\n0 1 \xAEleer                    \xAF\n"), std::string::npos);
    Read_QImports(-1);
    ASSERT_EQ(Count_QImports(), 3);
    EXPECT_EQ(Get_QImport_by_Number(1)->text, kDuenn);
    EXPECT_EQ(Get_QImport_by_Number(1)->textLaenge, static_cast<int>(std::strlen(kDuenn)) + 1);
    EXPECT_EQ(std::string(Get_QImport_Name(Get_QImport_by_Number(2))), "ein sehr langer Name der");
    EXPECT_EQ(Get_QImport_by_Number(2)->textLaenge, 1);
    EXPECT_EQ(Get_QImport_by_Number(3)->text, "");
    EXPECT_EQ(Get_QImport_by_Number(1)->benutzt, 0);
}

TEST_F(Importquerschnitte, LeereListeEntferntDatei) {
    writeFile(Kaq(), "alt");
    ASSERT_EQ(Write_QImports(-1), 0);
    EXPECT_FALSE(std::filesystem::exists(Kaq()));
    Write_QImports(7);
    SetKAQDateiname("_07.KAQ");
    EXPECT_EQ(KAQ_Dateiname(-1), dir_.str() + "/BT1_07.KAQ");
    EXPECT_EQ(KAQ_Dateiname(3), dir_.str() + "/BT13_07.KAQ");
}

// The saved sections survive a write that cannot be completed.
TEST_F(Importquerschnitte, MisslungenesSchreibenBehaeltAlteDatei) {
    writeFile(Kaq(), "alte Querschnitte");
    std::filesystem::create_directory(Kaq() + "#");
    Neu(1, "A", kDuenn);
    EXPECT_EQ(Write_QImports(-1), 1);
    EXPECT_EQ(readFile(Kaq()), "alte Querschnitte");
    ASSERT_EQ(scripted::messages().size(), 1u);
    EXPECT_EQ(scripted::messages()[0].lines[0], "Dateieröffnungsfehler:");
}

TEST_F(Importquerschnitte, BeschaedigteBloecke) {
    const std::string n24 = "\xAE" + std::string("A") + std::string(23, ' ') + "\xAF";
    // Blocks 1 and 3: block 2 is missing, so only the first is read.
    writeFile(Kaq(), "KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 4 " + n24 + "abc\n\n@SYNC3@\n1 4 " + n24 + "xyz\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 1);
    // A short name ends the reading; so does a text length below 1.
    writeFile(Kaq(),
              "KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 4 \xAEkurz\xAF"
              "abc\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
    writeFile(Kaq(), "KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 0 " + n24 + "\n\n@SYNC2@\n1 -5 " + n24 + "\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
    // A text length beyond the rest of the file is damage: nothing is reserved for it.
    writeFile(Kaq(), "KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 2000000000 " + n24 + "abc\n");
    Read_QImports(-1);
    EXPECT_EQ(Count_QImports(), 0);
    // A file cut short inside a text keeps what was read, the rest is zero.
    writeFile(Kaq(), "KARST-MIRL-ConversionFile V.1\n\n@SYNC1@\n1 10 " + n24 + "ab");
    Read_QImports(-1);
    ASSERT_EQ(Count_QImports(), 1);
    EXPECT_EQ(Get_QImport_by_Number(1)->text, std::string("ab") + std::string(7, '\0'));
}

TEST_F(Importquerschnitte, ListeNummernUndVerschmelzen) {
    QImport* a = Neu(1, "A", kDuenn);
    QImport* b = Neu(1, "B", kDuenn);
    QImport* c = Neu(1, "A", kDuenn);
    EXPECT_EQ(Get_QImport_Number(b), 2);
    EXPECT_EQ(Get_QImport_by_Number(0), nullptr);
    EXPECT_EQ(Get_QImport_by_Number(4), nullptr);
    QImport fremd;
    EXPECT_EQ(Get_QImport_Number(&fremd), 0);
    EXPECT_EQ(Compare_QImports(a, c), 0);
    EXPECT_EQ(Compare_QImports(a, b), 1);
    Use_QImport(a, 1);
    Use_QImport(c, 2);
    EXPECT_EQ(Merge_QImport(c), a);
    EXPECT_EQ(a->benutzt, 3);
    EXPECT_EQ(Count_QImports(), 2);
    QImport* d = Duplicate_QImport(b);
    EXPECT_EQ(d->benutzt, 0);
    EXPECT_EQ(Compare_QImports(b, d), 0);
    Use_QImport(d, 1);
    // First and last with use count 0 are freed.
    QImport* e = Neu(2, "E", "");
    (void)e;
    Free_Unused_QImports();
    ASSERT_EQ(Count_QImports(), 2);
    EXPECT_EQ(Get_QImport_by_Number(1), a);
    EXPECT_EQ(Get_QImport_by_Number(2), d);
    Mark_QImport(a);
    EXPECT_EQ(a->listMarke, 1);
    Clear_QImport_Marks();
    EXPECT_EQ(a->listMarke, 0);
    EXPECT_EQ(Merge_QImport(nullptr), nullptr);
    EXPECT_EQ(Get_QImport_Kind(nullptr), 0);
}

TEST_F(Importquerschnitte, SchluesselwortZeilenUndWerte) {
    QImport* q = Neu(1, "A", kDuenn);
    int n = 0;
    ASSERT_EQ(Find_QImport_Keyword(q, "NODES", &n), 1);
    EXPECT_EQ(n, 3);
    EXPECT_EQ(std::string(Next_QImport_Line(), 6), "1 0 0\n");
    double v = 0;
    EXPECT_EQ(Get_QImport_Value(q, ".I11", &v), 1);
    EXPECT_DOUBLE_EQ(v, 1234.5);
    EXPECT_EQ(Get_QImport_Value(q, ".W1+", &v), 0);
    QImport* r = Neu(1, "B", "NODES 2\n1 0 0\n.A__ 3\nVALUES\n");
    EXPECT_EQ(Find_QImport_Keyword(r, "NODES", &n), 0);  // not after a line end
    EXPECT_EQ(Get_QImport_Value(r, ".A__", &v), 0);      // only before VALUES
    ASSERT_EQ(Rename_QImport(q, "Stütze neu"), 1);
    EXPECT_NE(q->text.find("\xAEStütze neu              \xAF"), std::string::npos);
    EXPECT_EQ(std::string(q->name), "Stütze neu              ");
    EXPECT_EQ(Rename_QImport(r, "X"), 0);
}

TEST_F(Importquerschnitte, QuerschnittsdateiArt1) {
    Neu(1, "A", kDuenn);
    Neu(1, "ohne Knoten", "\nOBJECT\n1 0 1\n");
    Neu(1, "ohne Linien", "\nOBJECT\n1 0 1\n\nNODES 1\n5 1.5 2.5\n");
    Neu(3, "Art 3", "\nOBJECT\n3 0 1\n");
    ASSERT_EQ(Write_MIRL_EIN(), 0);
    EXPECT_TRUE(talp::test::matchesGolden(readFile(dir_.str() + "/BT1MIRL.EIN"), "steel/testdata/mirl_art1.ein"));
}

TEST_F(Importquerschnitte, QuerschnittsdateiArt2) {
    Neu(2, "eine Kontur", "\nOBJECT\n2 0 1\n\nPOLYS 0\n3\n1 0 0 0\n2 10 0 0\n3 0 10 0.1\n");
    Neu(2, "mit Loechern", "\nOBJECT\n2 0 1\n\nPOLYS 2\n3\n1 0 0 0\n2 10 0 0\n3 0 10 0\n1\n1 1 1 0\n1\n1 2 2 0\n");
    Neu(2, "ohne POLYS", "\nOBJECT\n2 0 1\n");
    ASSERT_EQ(Write_MIRL_EIN(), 0);
    EXPECT_TRUE(talp::test::matchesGolden(readFile(dir_.str() + "/BT1MIRL.EIN"), "steel/testdata/mirl_art2.ein"));
    Reset_QImports();
    ASSERT_EQ(Write_MIRL_EIN(), 0);
    EXPECT_EQ(readFile(dir_.str() + "/BT1MIRL.EIN"), "");
}

// Without a component (records initialised before a component is chosen) the import files are
// neither written into nor removed from the working folder.
TEST_F(Importquerschnitte, WithoutAComponentNothingHappensInTheWorkingFolder) {
    SetComponentPath("");
    const std::filesystem::path vorher = std::filesystem::current_path();
    std::filesystem::current_path(dir_.str());
    writeFile(dir_.str() + "/.KAQ", "fremd");
    Read_QImports(-1);
    EXPECT_EQ(Write_QImports(-1), 0);
    EXPECT_EQ(Write_MIRL_EIN(), 0);
    EXPECT_EQ(Open_MIRL_EIN("r"), nullptr);
    Neu(1, "Stuetze A", kDuenn);
    EXPECT_EQ(Write_QImports(-1), 0);
    std::filesystem::current_path(vorher);
    EXPECT_FALSE(std::filesystem::exists(dir_.str() + "/MIRL.EIN"));
    EXPECT_FALSE(std::filesystem::exists(dir_.str() + "/.KAQ#"));
    EXPECT_EQ(readFile(dir_.str() + "/.KAQ"), "fremd");
}

// The section file for the solver is written beside the old one: a failed save keeps the old
// file, says so, and leaves no side file behind.
using ImportquerschnitteDeathTest = Importquerschnitte;

TEST_F(ImportquerschnitteDeathTest, VolleFestplatteBehaeltAlteQuerschnittsdatei) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string mirl = dir_.str() + "/BT1MIRL.EIN";
    ASSERT_TRUE(writeFile(mirl, "alt"));
    for (int k = 0; k < 40; ++k) Neu(1, "A", kDuenn);
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = 512;
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            const int r = Write_MIRL_EIN();
            const bool gemeldet =
                !scripted::messages().empty() && scripted::messages().back().lines.at(0) == "Dateieröffnungsfehler:";
            // The child runs the test anew, in a folder of its own: no side file may stay there.
            int dateien = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir_.str())) ++dateien;
            std::exit(r == 1 && gemeldet && readFile(mirl) == "alt" && dateien == 1 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(mirl), "alt");
}

TEST_F(ImportquerschnitteDeathTest, SchreibgeschuetzterOrdnerBehaeltAlteQuerschnittsdatei) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string mirl = dir_.str() + "/BT1MIRL.EIN";
    ASSERT_TRUE(writeFile(mirl, "alt"));
    ::chmod(mirl.c_str(), 0644);
    ::chmod(dir_.str().c_str(), 0555);
    Neu(1, "A", kDuenn);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(2);
            const int r = Write_MIRL_EIN();
            std::exit(r == 1 && readFile(mirl) == "alt" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(dir_.str().c_str(), 0755);
    EXPECT_EQ(readFile(mirl), "alt");
}

// A cross-section file that cannot be made (here: its folder is gone; a read-only folder, as the
// user meets it, only stops a user without the superuser's rights) is reported with its name.
TEST_F(Importquerschnitte, AFileThatCannotBeMadeIsNamedInTheMessage) {
    const std::string bauteil = dir_.str() + "/fehlt/BT1";
    SetComponentPath(bauteil.c_str());
    Neu(1, "Stuetze A", kDuenn);
    const std::size_t vorher = scripted::messages().size();
    EXPECT_EQ(Write_MIRL_EIN(), 1);
    ASSERT_GT(scripted::messages().size(), vorher);
    const auto& zeilen = scripted::messages().back().lines;
    ASSERT_GE(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "Dateieröffnungsfehler:");
    EXPECT_EQ(zeilen[1], bauteil + "MIRL.EIN");
}

}  // namespace
