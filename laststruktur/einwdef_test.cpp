// Tests of the stored load-structure definitions: save, list, rename, delete and load entries, masked
// names, old layouts, and full disks and read-only folders that keep the stored file; and the sheet.
#include "laststruktur/einwdef.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "laststruktur/einwdatei.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::readFile;
using talp::test::writeFile;

class EinwirkDefTest : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        kolt_ = tempDir() + "/kolt";
        std::filesystem::create_directories(kolt_);
        setEnv("KOLT", kolt_);
    }

    std::string datei() const { return kolt_ + "/Einwirk.def"; }

    // One action "name" with n load cases and one manual imperfection.
    static void Struktur(const std::string& name, int n) {
        Free_Laststruktur();
        Laststruktur& s = Get_Laststruktur();
        EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
        e->Id = ++s.EinwirkungsId;
        e->Nummer = 1;
        e->Art = 1;
        e->Typ = 1;
        e->Bezeichnung = Einw_Name(name, kEinwNameLaenge);
        for (int i = 1; i <= n; ++i) {
            EINW_LASTFALL* l = Create_Editor_Lastfall();
            l->Id = ++s.LastfallId;
            l->Nummer = i;
            l->Einwirkung = e;
            l->Bezeichnung = Einw_Name("Lastfall " + std::to_string(i), kEinwNameLaenge);
        }
        EINW_IMPERFEKTION* imp = Create_Editor_Imperfektion();
        imp->Id = ++s.ImperfektionsId;
        imp->Nummer = 1;
        imp->Bezeichnung = Einw_Name("Schiefstellung", kEinwNameLaenge);
    }

    // The headerless body of the current structure.
    static std::string Koerper() {
        return talp::test::writtenBy([](std::FILE* f) {
            Set_EINWIRK_Kopflos(1, kEinwirkVersion);
            Schreib_EINWIRK(f);
            Set_EINWIRK_Kopflos(0, kEinwirkVersion);
        });
    }

    // A file of entries saved one after the other under the names "Schema 1", "Schema 2", ...
    void Speichere(int n) {
        for (int i = 1; i <= n; ++i) {
            Struktur("Einwirkung " + std::to_string(i), i);
            ASSERT_EQ(EinwirkDef_Sichern("Schema " + std::to_string(i)), kEinwDefOk);
        }
    }

    std::string kolt_;
};

TEST_F(EinwirkDefTest, SavingIntoAMissingFileWritesEntryZeroWithItsBody) {
    Struktur("Eigengewicht", 2);
    const std::string body = Koerper();
    ASSERT_EQ(EinwirkDef_Sichern("Hallendach"), kEinwDefOk);
    EXPECT_EQ(readFile(datei()), "\n#0 6 \xAEHallendach                  \xAF\n" + body);
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    const EinwirkDefEintrag& e = EinwirkDef_Index()[0];
    EXPECT_EQ(e.number, 0);
    EXPECT_EQ(e.version, 6);
    EXPECT_EQ(e.position, 2);
    EXPECT_EQ(e.name, "Hallendach                  ");
    EXPECT_TRUE(std::filesystem::exists(datei()));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(kolt_), {}), 1) << "no side file is left";
}

// The entry number is the count of listed entries, also when that number is already in use.
TEST_F(EinwirkDefTest, TheSaveNumberIsTheCountOfEntries) {
    Speichere(3);
    std::string t = readFile(datei());
    // The first entry deleted: two entries numbered 1 and 2 remain; the next save writes 2 again.
    ASSERT_EQ(Lies_EinwirkDefListe(), 3);
    ASSERT_EQ(EinwirkDef_Loeschen(0), kEinwDefOk);
    ASSERT_EQ(EinwirkDef_Index().size(), 2u);
    Struktur("neu", 1);
    ASSERT_EQ(EinwirkDef_Sichern("Schema 4"), kEinwDefOk);
    ASSERT_EQ(Lies_EinwirkDefListe(), 3);
    EXPECT_EQ(EinwirkDef_Index()[0].number, 1);
    EXPECT_EQ(EinwirkDef_Index()[1].number, 2);
    EXPECT_EQ(EinwirkDef_Index()[2].number, 2);
    EXPECT_EQ(EinwirkDef_Index()[2].name, Einw_Name("Schema 4", 28));
}

// There is no limit of 33 entries: a file of 40 lists all, and the 41st save is listed too.
TEST_F(EinwirkDefTest, EveryEntryOfALongFileIsListed) {
    Struktur("x", 0);
    const std::string body = Koerper();
    std::string t = "Vorspann\n";
    for (int i = 0; i < 40; ++i)
        t += "\n#" + std::to_string(i) + " 6 \xAE" + Einw_Name("E" + std::to_string(i), 28) + "\xAF\n" + body;
    ASSERT_TRUE(writeFile(datei(), t));
    ASSERT_EQ(Lies_EinwirkDefListe(), 40);
    EXPECT_EQ(EinwirkDef_Index()[39].name, Einw_Name("E39", 28));
    ASSERT_EQ(EinwirkDef_Sichern("E40"), kEinwDefOk);
    ASSERT_EQ(Lies_EinwirkDefListe(), 41);
    EXPECT_EQ(EinwirkDef_Index()[40].number, 40);
    EXPECT_EQ(EinwirkDef_Index()[40].name, Einw_Name("E40", 28));
}

// Hand-edited and old header lines.
TEST_F(EinwirkDefTest, HeaderLinesAreReadWithinTheirBounds) {
    const std::string lang(40, 'L');
    const std::string t = std::string("Text vor dem ersten Eintrag\n# kein Eintrag ohne Nummer\n") +
                          "#0 6 \xAE"
                          "kurz\xAF\n body\n"
                          "#1 \xAE"
                          "ohne Version\xAF\n body\n"
                          "#2 6 \xAE" +
                          lang + "\xAF\n body\n";
    ASSERT_TRUE(writeFile(datei(), t));
    EXPECT_EQ(Lies_EinwirkDefListe(), 0) << "a header line without a number ends the list";

    const std::string u = std::string("Vorspann\n") +
                          "#0 6 \xAE"
                          "kurz\xAF\n body\n"
                          "#1 \xAE"
                          "ohne Version\xAF\n body\n"
                          "#2 6 \xAE" +
                          lang +
                          "\xAF\n body\n"
                          "#3 6 ohne Guillemets\n body\n"
                          "#4 6 \xAE\xAF\n body\n"
                          "#5 6 \xAE"
                          "danach\xAF\n body\n";
    ASSERT_TRUE(writeFile(datei(), u));
    ASSERT_EQ(Lies_EinwirkDefListe(), 4) << "an empty quoted name ends the list";
    const auto& x = EinwirkDef_Index();
    EXPECT_EQ(x[0].name, "kurz");
    EXPECT_EQ(x[0].position, 10);
    EXPECT_EQ(x[1].version, 1);
    EXPECT_EQ(x[1].name, "ohne Version");
    EXPECT_EQ(x[2].name, std::string(31, 'L'));
    EXPECT_EQ(x[3].name, "") << "a header without guillemets is listed without a name";
    EXPECT_EQ(x[3].number, 3);
}

TEST_F(EinwirkDefTest, WithoutKoltNothingIsListedOrTouched) {
    setEnv("KOLT", std::nullopt);
    EXPECT_EQ(EinwirkDef_Datei(), "");
    EXPECT_EQ(Lies_EinwirkDefListe(), 0);
    Struktur("x", 1);
    EXPECT_EQ(EinwirkDef_Sichern("Name"), kEinwDefKeinOrt);
    EXPECT_EQ(EinwirkDef_Laden(0), kEinwDefKeinOrt);
    EXPECT_TRUE(std::filesystem::is_empty(kolt_));
}

TEST_F(EinwirkDefTest, ABlankNameIsRefusedWithTheMessage) {
    Speichere(1);
    const std::string vorher = readFile(datei());
    EXPECT_EQ(EinwirkDef_Sichern("    "), kEinwDefKeinName);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines.at(0), "Bitte wählen Sie eine lesbare Bezeichnung.");
    EXPECT_EQ(EinwirkDef_Umbenennen(0, ""), kEinwDefKeinName);
    EXPECT_EQ(readFile(datei()), vorher);
}

// A guillemet in a name cannot end the header's name early.
TEST_F(EinwirkDefTest, GuillemetsInANameAreMasked) {
    Struktur("x", 1);
    ASSERT_EQ(EinwirkDef_Sichern("Halle \xAE"
                                 "B\xAF"),
              kEinwDefOk);
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    EXPECT_EQ(EinwirkDef_Index()[0].name, Einw_Name("Halle \"B\"", 28));
    ASSERT_EQ(EinwirkDef_Umbenennen(0,
                                    "\xAF"
                                    "C"),
              kEinwDefOk);
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    EXPECT_EQ(EinwirkDef_Index()[0].name, Einw_Name("\"C", 28));
}

// Renaming changes the bytes between the guillemets only; number, version (or its absence), the
// rest of the line and every other entry stay.
TEST_F(EinwirkDefTest, RenamingRewritesOnlyTheName) {
    struct Fall {
        const char* kopf;      // header line of the second entry
        const char* erwartet;  // the same after renaming it to "Neu"
    };
    const std::string neu = "\xAE" + Einw_Name("Neu", 28) + "\xAF";
    const Fall faelle[] = {
        {"#1 6 \xAE"
         "Alt                         \xAF",
         "#1 6 "},
        {"#7 \xAE"
         "kurz\xAF",
         "#7 "},
        {"#3 6 \xAE"
         "weit mehr als achtundzwanzig Zeichen\xAF Rest",
         "#3 6 "},
        {"#4 6 ohne Guillemets  ", "#4 6 ohne Guillemets "},
        {"#6 6 Text \xAE"
         "alt\xAF",
         "#6 6 Text "},
        {"#5 6 \xAE"
         "offen",
         "#5 6 "},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.kopf);
        const std::string rest = std::string(f.kopf).find("Rest") != std::string::npos ? " Rest" : "";
        const std::string vor =
            "Kopf\n\n#0 6 \xAE"
            "Erster\xAF\n 1 2 3\n\n";
        const std::string nach =
            "\n 4 5 6\n\n#2 6 \xAE"
            "Dritter\xAF\n 7 8 9\n";
        ASSERT_TRUE(writeFile(datei(), vor + f.kopf + nach));
        ASSERT_EQ(Lies_EinwirkDefListe(), 3);
        ASSERT_EQ(EinwirkDef_Umbenennen(1, "Neu"), kEinwDefOk);
        EXPECT_EQ(readFile(datei()), vor + f.erwartet + neu + rest + nach);
        EXPECT_EQ(EinwirkDef_Index()[1].name, Einw_Name("Neu", 28));
        ASSERT_EQ(Lies_EinwirkDefListe(), 3);
        EXPECT_EQ(EinwirkDef_Index()[1].name, Einw_Name("Neu", 28));
    }
}

// Deleting removes the entry from its '#' up to the next header line; the text before the first
// entry and the empty line in front of the removed '#' stay.
TEST_F(EinwirkDefTest, DeletingCutsOutExactlyTheEntry) {
    const std::string a = "#0 6 \xAE"
                          "A\xAF\n 1\n\n",
                      b = "#1 6 \xAE"
                          "B\xAF\n 2\n\n",
                      c = "#2 6 \xAE"
                          "C\xAF\n 3\n";
    const std::string vor = "Vorspann\n\n";
    struct Fall {
        int pos;
        std::string bleibt;
        const char* namen;
    };
    const Fall faelle[] = {
        {0, vor + b + c, "BC"},
        {1, vor + a + c, "AC"},
        {2, vor + a + b, "AB"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pos);
        ASSERT_TRUE(writeFile(datei(), vor + a + b + c));
        ASSERT_EQ(Lies_EinwirkDefListe(), 3);
        ASSERT_EQ(EinwirkDef_Loeschen(f.pos), kEinwDefOk);
        EXPECT_EQ(readFile(datei()), f.bleibt);
        ASSERT_EQ(EinwirkDef_Index().size(), 2u) << "the index is rebuilt";
        EXPECT_EQ(EinwirkDef_Index()[0].name + EinwirkDef_Index()[1].name, f.namen);
    }
    ASSERT_TRUE(writeFile(datei(), vor + a));
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    ASSERT_EQ(EinwirkDef_Loeschen(0), kEinwDefOk);
    EXPECT_EQ(readFile(datei()), vor);
    EXPECT_TRUE(EinwirkDef_Index().empty());
    EXPECT_EQ(EinwirkDef_Loeschen(0), kEinwDefKeinOrt);
}

int ladungen = 0;

// Loading replaces the structure by the entry, drops the imperfections the program does not
// allow, sorts the actions and lets the editor rebuild its tree.
TEST_F(EinwirkDefTest, LoadingReplacesTheStructureAndDropsImperfections) {
    Speichere(3);
    ASSERT_EQ(Lies_EinwirkDefListe(), 3);
    Free_Laststruktur();
    ladungen = 0;
    Set_EinwirkDef_Ladehook([] { ++ladungen; });
    ASSERT_EQ(EinwirkDef_Laden(1), kEinwDefOk);
    const Laststruktur& s = Get_Laststruktur();
    ASSERT_EQ(s.Einwirkungen.Anzahl, 1);
    EXPECT_EQ(s.Einwirkungen.head->Bezeichnung, Einw_Name("Einwirkung 2", kEinwNameLaenge));
    EXPECT_EQ(s.Lastfaelle.Anzahl, 2);
    EXPECT_EQ(s.Imperfektionen.Anzahl, 0);
    EXPECT_EQ(s.Imperfektionen.head, nullptr);
    EXPECT_EQ(ladungen, 1);

    // With manual imperfections allowed the imperfection stays.
    Set_Einwirkung_Normtyp(0, 1);
    ASSERT_EQ(EinwirkDef_Laden(2), kEinwDefOk);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 3);
    EXPECT_EQ(Get_Laststruktur().Imperfektionen.Anzahl, 1);
    Set_EinwirkDef_Ladehook(nullptr);
}

// An old entry without version in its header is read with the layout of version 1 (no folders,
// no family, no load duration).
TEST_F(EinwirkDefTest, AnEntryWithoutVersionLoadsInTheOldLayout) {
    const std::string alt =
        " 1 1 2 2 0 0\n 1 1 2 8 2 \xAEWind\xAF\n -1\n 1 1 1 1 0 \xAEWind links\xAF\n"
        " 2 2 1 1 0 \xAEWind rechts\xAF\n -1\n -1\n -1\n";
    ASSERT_TRUE(writeFile(datei(),
                          "\n#0 \xAE"
                          "alt\xAF\n" +
                              alt +
                              "\n#1 6 \xAE"
                              "neu\xAF\n"));
    ASSERT_EQ(Lies_EinwirkDefListe(), 2);
    EXPECT_EQ(EinwirkDef_Index()[0].version, 1);
    ASSERT_EQ(EinwirkDef_Laden(0), kEinwDefOk);
    const Laststruktur& s = Get_Laststruktur();
    ASSERT_EQ(s.Einwirkungen.Anzahl, 1);
    EXPECT_EQ(s.Einwirkungen.head->Typ, 8);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 2);
    EXPECT_EQ(s.Lastfaelle.tail->Einwirkung, s.Einwirkungen.head);
    EXPECT_EQ(s.Lastfaelle.tail->Bezeichnung, Einw_Name("Wind rechts", kEinwNameLaenge));
    EXPECT_EQ(Get_Laststruktur().Kopflos, 0) << "the headerless switch is cleared again";
}

// Over actions or load cases the user is asked first; a structure of folders only is not asked.
TEST_F(EinwirkDefTest, LoadingOverDefinitionsAsks) {
    Speichere(1);
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    Struktur("vorhanden", 5);
    answerNo();
    EXPECT_EQ(EinwirkDef_Laden(0, 1), kEinwDefAbbruch);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 5);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].title, "Warnung");
    EXPECT_EQ(messages()[0].lines.size(), 8u);
    EXPECT_EQ(messages()[0].lines.back(), "Wollen Sie das wirklich?");
    answerYes();
    EXPECT_EQ(EinwirkDef_Laden(0, 1), kEinwDefOk);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);

    Free_Laststruktur();
    Create_Editor_Ordner();
    EXPECT_EQ(EinwirkDef_Laden(0, 1), kEinwDefOk);
    EXPECT_EQ(messages().size(), 2u);
}

// A full disk: the file-size limit stops the writes of the save; the stored definitions stay.
TEST_F(EinwirkDefTest, AFullDiskKeepsTheStoredDefinitions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Speichere(2);
    const std::string vorher = readFile(datei());
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            Struktur("gross", 400);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = vorher.size() + 200;
            setrlimit(RLIMIT_FSIZE, &grenze);
            const int r = EinwirkDef_Sichern("zu gross");
            // The child runs the test anew, in a folder of its own: no side file may stay there.
            const bool allein = std::distance(std::filesystem::directory_iterator(kolt_), {}) == 1;
            std::exit(r == kEinwDefSchreiben && readFile(datei()) == vorher && allein ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(readFile(datei()), vorher);
}

// A folder without write rights: no side file, every change refused, the file as it was.
TEST_F(EinwirkDefTest, AReadOnlyFolderKeepsTheStoredDefinitions) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Speichere(2);
    const std::string vorher = readFile(datei());
    ::chmod(datei().c_str(), 0644);
    ::chmod(kolt_.c_str(), 0555);
    ::chmod(tempDir().c_str(), 0755);
    EXPECT_EXIT(
        {
            if (::geteuid() == 0 && ::setuid(65534) != 0) std::exit(2);
            Struktur("x", 1);
            const bool gut = EinwirkDef_Sichern("neu") == kEinwDefSchreiben && Lies_EinwirkDefListe() == 2 &&
                             EinwirkDef_Umbenennen(0, "anders") == kEinwDefSchreiben &&
                             EinwirkDef_Loeschen(1) == kEinwDefSchreiben && readFile(datei()) == vorher;
            std::exit(gut ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    ::chmod(kolt_.c_str(), 0755);
    EXPECT_EQ(readFile(datei()), vorher);
}

// The sheet "Import / Export" at the screen centre.
class EinwirkDefBlatt : public EinwirkDefTest {
protected:
    static int links() { return NPIXEL_X / 2 - 155; }
    static int oben() { return NPIXEL_Y / 2 - 128; }
    static void reiter(int t) { click(links() + 10 + t * 72 + 36, oben() + 70); }
    static void knopf() { click(links() + 260 + 8, oben() + 214 + 8); }
    static void schliessen() { key(27); }
    // Every wait of the sheet is written as a picture into the returned folder.
    std::string bilder() {
        const std::string dir = tempDir() + "/bilder";
        std::filesystem::create_directories(dir);
        setEnv("TALP_SNAPSHOT_DIR", dir);
        return dir;
    }
};

TEST_F(EinwirkDefBlatt, SavingThroughTheSheetClosesIt) {
    Struktur("Decke", 2);
    const std::string body = Koerper();
    type("Neubau");
    knopf();
    Dialog_EinwirkDef();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(readFile(datei()), "\n#0 6 \xAE" + Einw_Name("Neubau", 28) + "\xAF\n" + body);
}

// Deleting asks first and leaves the sheet open; the tab used last is chosen again.
TEST_F(EinwirkDefBlatt, TheTabsDeleteAndKeepTheirChoice) {
    Speichere(2);
    const std::string dir = bilder();
    reiter(1);
    reiter(3);
    knopf();
    answerNo();
    knopf();
    answerYes();
    schliessen();
    Dialog_EinwirkDef();
    EXPECT_EQ(scripted::pending(), 0u);
    ASSERT_EQ(Lies_EinwirkDefListe(), 1);
    EXPECT_EQ(EinwirkDef_Index()[0].name, Einw_Name("Schema 2", 28));
    ASSERT_GE(messages().size(), 2u);
    EXPECT_EQ(messages()[0].lines.at(0), "Eintrag wirklich löschen?");

    // Reopened on "löschen"; the last entry removed, the list and the button turn inactive.
    knopf();
    answerYes();
    reiter(2);
    schliessen();
    Dialog_EinwirkDef();
    EXPECT_EQ(Lies_EinwirkDefListe(), 0);
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) n += e.path().extension() == ".png";
    EXPECT_GE(n, 8);
}

// Loading through the sheet replaces the structure after the warning.
TEST_F(EinwirkDefBlatt, LoadingThroughTheSheet) {
    Speichere(2);
    Struktur("vorhanden", 4);
    reiter(1);
    knopf();
    answerYes();
    Dialog_EinwirkDef();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.head->Bezeichnung, Einw_Name("Einwirkung 1", 24));
}

}  // namespace
