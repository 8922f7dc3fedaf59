// National annex files, the active annex, the choice list and the migration of the old list.
#include <sys/resource.h>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "nad/inad.h"
#include "nad/inadalt.h"
#include "nad/inadfile.h"
#include "nad/inadliste.h"
#include "nad/inadmitgeliefert.h"
#include "nad/inadnw.h"
#include "nad/inorm.h"
#include "platform/laufkonfig.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;
using talp::test::writeFile;

const char* kTabDef =
    "Tabellen\n"
    "#TAB1\nWindzonen\nGeschwindigkeitsdruck\n1 2 3 4\n5 6 7 8\n2 2 q\n"
    "#TAB8\nSchnee EC\nSchneelast\n0 0 0 0\n0 0 0 0\n1 1 sEC\n"
    "#TAB9\nSchnee NA\nSchneelast\n0 0 0 0\n0 0 0 0\n1 1 sNA\n"
    "#TAB11\nzu viel\nx\n0 0 0 0\n0 0 0 0\n1 1 z\n";

std::string abschnitt(const std::string& name, double q, double s8, double s9) {
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "#NAD\n%s\n0\n\n~TAB1\nWerte von %s\n %6.3f  0.500\n  0.700  0.900\n\n"
                  "~TAB8\nEC\n %6.3f\n\n~TAB9\nNA\n %6.3f\n\n~TAB3\nohne Definition\n 1 2 3\n\n"
                  "~TAB99\n 12 0 1 2 3 4 5 6 7 8 9 10 11 12\n\n",
                  name.c_str(), name.c_str(), q, s8, s9);
    return buf;
}

class NADUmgebung : public talp::test::FreshState {
protected:
    void SetUp() override {
        data_ = dir_.file("data");
        kolt_ = dir_.file("kolt");
        fs::create_directories(data_ + "/NAD");
        fs::create_directories(kolt_);
        setenv("DATA", data_.c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        setenv("KOLT", kolt_.c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        FreshState::SetUp();
        writeFile(data_ + "/NAD/ZIDI-Tabs.def", kTabDef);
        writeFile(data_ + "/NAD/ZIDI-Tabs.val", abschnitt("EC-Standardparameter", 0.1, 0.2, 0.3) +
                                                    abschnitt("Deutschland", 1.1, 1.2, 1.3) +
                                                    abschnitt("DIN 1055-(4+5)", 2.1, 2.2, 2.3));
        NAD de;
        de.Flagge = 18;
        de.Modus = 1;
        SetzeNADName(&de, "Deutschland");
        Init_NAD_EC0(&de.EC0);
        de.EC0.Gamma[0][0] = 1.4;
        Init_NAD_EC2_Norm(1, &de.EC2);
        Init_NAD_EC3_NA(&de.EC3);
        Init_NAD_EC5_NA(&de.EC5);
        schreibe(data_ + "/NAD/Deutschland.NAD", de);
    }
    void TearDown() override {
        FreshState::TearDown();
        unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        unsetenv("KOLT");
        talp::laufKonfigurationNeuLesen();
    }
    static void schreibe(const std::string& path, const NAD& nad) {
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        Schreib_NADDatei(f, &nad);
        std::fclose(f);
    }
    void benutzerNAD(int n, int flagge, const char* name) {
        NAD u;
        u.Flagge = flagge;
        u.Modus = 0;
        SetzeNADName(&u, name);
        Init_NAD_EC0(&u.EC0);
        Init_NAD_EC2(&u.EC2);
        u.EC2.gamma_c[0] = 1.6;
        Init_NAD_EC3(&u.EC3);
        Init_NAD_EC5(&u.EC5);
        fs::create_directories(kolt_ + "/NADS");
        schreibe(kolt_ + "/NADS/" + std::to_string(n) + ".NAD", u);
    }

    talp::test::TempDir dir_;
    std::string data_, kolt_;
};

TEST_F(NADUmgebung, FirstAccessorLoadsDeutschland) {
    const NAD_EC2* ec2 = Get_Aktiv_NAD_EC2();
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    EXPECT_EQ(AktivesNADFlagge(), 18);
    EXPECT_DOUBLE_EQ(ec2->gamma_c[3], 1.3);  // DIN set from the file
    EXPECT_EQ(ec2->Modus, 1);
    EXPECT_DOUBLE_EQ(Get_Aktiv_NAD_EC0()->Gamma[0][0], 1.4);
    EXPECT_DOUBLE_EQ(Get_Aktiv_NAD_EC3()->EC3_1.gamma_M1, 1.1);
    EXPECT_STREQ(AktivesNAD()->Name, "Deutschland");
    EXPECT_EQ(AktivesNAD()->Benutzer, 0);
    // EC1 values of the section of that name; national rules drop table 9.
    const NAD_EC1* ec1 = Get_Aktiv_NAD_EC1();
    ASSERT_TRUE(ec1->Tabelle[0]);
    EXPECT_DOUBLE_EQ(ec1->Tabelle[0]->Werte[0], 1.1);
    EXPECT_EQ(ec1->Tabelle[7]->WerteDa, 1);
    EXPECT_EQ(ec1->Tabelle[8]->WerteDa, 0);
    EXPECT_EQ(ec1->Modus, 2);
    EXPECT_FALSE(ec1->Tabelle[2]);
    EXPECT_EQ(ec1->Auswahl[9], 10);  // a count of 12 fills all ten
    EXPECT_STREQ(NADAnzeigeName(), "Deutschland");
}

TEST_F(NADUmgebung, AddressesStayWhenAnAnnexIsActivatedAgain) {
    NAD_EC2* first = Get_Aktiv_NAD_EC2();
    first->gamma_c[0] = 9;
    Aktiviere_NAD("Deutschland");
    EXPECT_EQ(Get_Aktiv_NAD_EC2(), first);
    EXPECT_DOUBLE_EQ(first->gamma_c[0], 1.5);  // reloaded from its file
}

TEST_F(NADUmgebung, UnknownNameFallsBackWithAWarning) {
    MsgBuffer_Open();
    Aktiviere_NAD("Atlantis");
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    ASSERT_EQ(MsgBuffer_Count(0), 1);
    const std::string line = MsgBuffer_Line(0, 0);
    EXPECT_NE(line.find("Atlantis"), std::string::npos);
    EXPECT_NE(line.find("WARNUNG"), std::string::npos);
}

TEST_F(NADUmgebung, LocalDefinitionsActivateDeutschlandQuietly) {
    MsgBuffer_Open();
    Aktiviere_NAD("lokale Definitionen");
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    EXPECT_EQ(MsgBuffer_Count(0), 0);
}

TEST_F(NADUmgebung, UserAnnexesAreListedUpToTheFirstGap) {
    benutzerNAD(1, 5, "Österreich");
    benutzerNAD(2, 7, "Projekt mit einem sehr langen Namen der nicht passt");
    benutzerNAD(4, 9, "vier");
    Lies_NADListe();
    ASSERT_EQ(NADListeAnzahl(), 4);
    EXPECT_STREQ(NADListeEintrag(2)->Name, "Österreich");
    EXPECT_EQ(NADListeEintrag(2)->Flagge, 5);
    EXPECT_EQ(NADListeEintrag(3)->Nummer, 2);
    // Names are cut to the 27 characters of the record.
    EXPECT_STREQ(NADListeEintrag(3)->Name, "Projekt mit einem sehr lang");

    Aktiviere_NAD("Österreich");
    EXPECT_EQ(AktivesNAD()->Benutzer, 1);
    EXPECT_DOUBLE_EQ(Get_Aktiv_NAD_EC2()->gamma_c[0], 1.6);
    EXPECT_STREQ(NADAnzeigeName(), "Österreich (benutzerdefiniert)");
    EXPECT_EQ(AktivesNADFlagge(), 5);
}

TEST_F(NADUmgebung, ProjectKeyRoundTrip) {
    benutzerNAD(1, 5, "Österreich");
    Aktiviere_NAD("Österreich");
    const std::string path = dir_.file("projekt.inp");
    std::FILE* f = std::fopen(path.c_str(), "w+b");
    std::fputs("KOPF\n", f);
    Schreib_ACTIV_NADNAME(f);
    Aktiviere_NAD(nullptr);
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    Lies_ACTIV_NADNAME(f);
    EXPECT_STREQ(AktivesNADName(), "Österreich");
    std::fclose(f);
    EXPECT_NE(readFile(path).find("\n\nACTIV_NADNAME\n«Österreich»\n"), std::string::npos);
}

TEST_F(NADUmgebung, BlocksInAnyOrderAndMissingBlocks) {
    NAD src;
    src.Flagge = 3;
    src.Modus = 0;
    SetzeNADName(&src, "Ordnung");
    Init_NAD_EC0(&src.EC0);
    Init_NAD_EC2(&src.EC2);
    Init_NAD_EC3_NA(&src.EC3);
    Init_NAD_EC5_NA(&src.EC5);
    const std::string a = dir_.file("a.NAD");
    schreibe(a, src);
    std::string text = readFile(a);
    const size_t p0 = text.find("\n\n#EC0"), p2 = text.find("\n\n#EC2"), p3 = text.find("\n\n#EC3"),
                 p5 = text.find("\n\n#EC5");
    const std::string kopf = text.substr(0, p0), ec0 = text.substr(p0, p2 - p0), ec2 = text.substr(p2, p3 - p2),
                      ec3 = text.substr(p3, p5 - p3), ec5 = text.substr(p5);
    writeFile(a, kopf + ec5 + ec3 + ec2 + ec0);
    NAD r;
    Init_NAD_EC3(&r.EC3);
    std::FILE* f = std::fopen(a.c_str(), "rb");
    EXPECT_EQ(Lies_NADDatei(f, &r), 1);
    std::fclose(f);
    EXPECT_EQ(r.Flagge, 3);
    EXPECT_STREQ(r.Name, "Ordnung");
    SetModus_NAD_EC3(&r.EC3, src.EC3.Modus);  // the loader hands the annex's mode to the sets
    EXPECT_EQ(Vergleich_NAD_EC3(&r.EC3, &src.EC3), 0);
    EXPECT_EQ(Vergleich_NAD_EC5(&r.EC5, &src.EC5), 0);
    EXPECT_EQ(Vergleich_NAD_EC2(&r.EC2, &src.EC2), 0);

    writeFile(a, kopf + ec0 + ec2 + ec5);  // without EC3
    NAD s;
    Init_NAD_EC3(&s.EC3);
    s.EC3.EC3_1.gamma_M0 = 4.0;
    f = std::fopen(a.c_str(), "rb");
    EXPECT_EQ(Lies_NADDatei(f, &s), 1);
    std::fclose(f);
    EXPECT_DOUBLE_EQ(s.EC3.EC3_1.gamma_M0, 4.0);

    writeFile(a, "keine NAD-Datei\n");
    f = std::fopen(a.c_str(), "rb");
    EXPECT_EQ(Lies_NADDatei(f, &s), 0);
    std::fclose(f);
}

TEST_F(NADUmgebung, SavingANullRecordRemovesTheUserFile) {
    benutzerNAD(3, 1, "drei");
    ASSERT_TRUE(fs::exists(kolt_ + "/NADS/3.NAD"));
    EXPECT_EQ(Speichere_NAD(3, nullptr), 0);
    EXPECT_FALSE(fs::exists(kolt_ + "/NADS/3.NAD"));
    EXPECT_EQ(Speichere_NAD(3, nullptr), 1);
    unsetenv("KOLT");
    talp::laufKonfigurationNeuLesen();
    NAD n;
    EXPECT_EQ(Speichere_NAD(1, &n), 1);
}

// A save that cannot be finished keeps the old annex, and a cut annex file is never loaded as a
// whole one.
TEST_F(NADUmgebung, ACutAnnexIsNotLoadedAndAFailedSaveKeepsTheOld) {
    benutzerNAD(4, 1, "ganz");
    const std::string pfad = kolt_ + "/NADS/4.NAD";
    const std::string ganz = readFile(pfad);
    ASSERT_GT(ganz.size(), 700u);
    for (std::size_t laenge : {ganz.size() / 3, ganz.size() / 2, ganz.size() - 40}) {
        writeFile(pfad, ganz.substr(0, laenge));
        NAD gelesen;
        EXPECT_EQ(Lade_NAD(4, nullptr, &gelesen), 0) << "cut at " << laenge;
    }
    writeFile(pfad, ganz);
    NAD gelesen;
    ASSERT_EQ(Lade_NAD(4, nullptr, &gelesen), 1);
    EXPECT_DOUBLE_EQ(gelesen.EC2.gamma_c[0], 1.6);

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = 512;
            setrlimit(RLIMIT_FSIZE, &grenze);
            NAD anders;
            SetzeNADName(&anders, "anders");
            const int r = Speichere_NAD(4, &anders);
            std::exit(r == 1 && readFile(pfad) == ganz ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

// An annex file that breaks off after its load factors is not loaded at all: the Eurocode's
// recommended values stay in force, as the warning says, and they are what the check manager
// takes. The user's annex asks for gamma_G,sup = 1.50 and psi_0 = 0.60 for snow; the recommended
// values of EN 1990 are gamma_G,sup = 1.35 (Table A1.2(B)) and psi_0 = 0.5 for snow on sites up to
// NN + 1000 m (Table A1.1), gamma_c = 1.5 of EN 1992-1-1 2.4.2.4(1) in the persistent situation.
TEST_F(NADUmgebung, AnAnnexFileThatBreaksOffLeavesNoneOfItsValuesInForce) {
    NAD u;
    u.Flagge = 7;
    u.Modus = 1;
    SetzeNADName(&u, "Projekt");
    Init_NAD_EC0(&u.EC0);
    u.EC0.Gamma[0][0] = 1.5;
    u.EC0.Psi[6][0] = 0.6;
    Init_NAD_EC2(&u.EC2);
    u.EC2.gamma_c[0] = 1.6;
    Init_NAD_EC3_NA(&u.EC3);
    Init_NAD_EC5(&u.EC5);
    fs::create_directories(kolt_ + "/NADS");
    const std::string pfad = kolt_ + "/NADS/1.NAD";
    schreibe(pfad, u);
    const std::string ganz = readFile(pfad);
    const std::size_t ec5 = ganz.find("#EC5");
    ASSERT_NE(ec5, std::string::npos);
    writeFile(pfad, ganz.substr(0, ec5 + 40));

    double g[8][6] = {}, psi[3][11] = {};
    int snow = 0;
    NAD_Lastfaktorziel z;
    z.GammaSupNorm = g[0];
    z.GammaInfNorm = g[1];
    z.GammaSupSpec = g[2];
    z.GammaInfSpec = g[3];
    z.GammaSupErdb = g[4];
    z.GammaInfErdb = g[5];
    z.GammaSupGebr = g[6];
    z.GammaInfGebr = g[7];
    z.Psi0 = psi[0];
    z.Psi1 = psi[1];
    z.Psi2 = psi[2];
    z.Snow = &snow;
    Set_NAD_Lastfaktorziel(&z);

    MsgBuffer_Open();
    Aktiviere_NAD("Projekt");
    EXPECT_STREQ(AktivesNADName(), "Projekt");
    ASSERT_EQ(MsgBuffer_Count(0), 1);
    EXPECT_NE(std::string(MsgBuffer_Line(0, 0)).find("empfohlenen Werte"), std::string::npos);
    const NAD* a = AktivesNAD();
    EXPECT_STREQ(a->Name, "EC-Standard");
    EXPECT_EQ(a->Modus, 0);
    EXPECT_DOUBLE_EQ(a->EC0.Gamma[0][0], 1.35);
    EXPECT_DOUBLE_EQ(a->EC0.Psi[6][0], 0.5);
    EXPECT_DOUBLE_EQ(a->EC2.gamma_c[0], 1.5);
    EXPECT_EQ(a->EC2.Modus, 0);
    EXPECT_DOUBLE_EQ(a->EC3.EC3_1.gamma_M1, 1.0);
    Uebernimm_NAD_Lastfaktoren();
    EXPECT_DOUBLE_EQ(g[0][0], 1.35);
    EXPECT_DOUBLE_EQ(psi[0][6], 0.5);
    Set_NAD_Lastfaktorziel(nullptr);

    writeFile(pfad, ganz);  // the whole file is taken as it stands
    Aktiviere_NAD("Projekt");
    EXPECT_DOUBLE_EQ(AktivesNAD()->EC0.Gamma[0][0], 1.5);
    EXPECT_DOUBLE_EQ(AktivesNAD()->EC2.gamma_c[0], 1.6);
}

TEST_F(NADUmgebung, SaveOfTheActiveRecordReportsFailure) {
    Get_Aktiv_NAD_EC2();
    const std::string path = dir_.file("bauteil");
    EXPECT_EQ(Speichere_AktivesNAD(path.c_str()), 0);
    EXPECT_TRUE(fs::exists(path + "_EC2.NAD"));
    EXPECT_EQ(Speichere_AktivesNAD(dir_.file("fehlt/bauteil").c_str()), 1);
}

TEST_F(NADUmgebung, SectionNamesAreComparedWhole) {
    const std::string val = dir_.file("werte.val");
    writeFile(val,
              abschnitt("AB", 5, 5, 5) + abschnitt("A", 1, 1, 1) + abschnitt("B", 2, 2, 2) + abschnitt("A", 3, 3, 3));
    NAD n;
    writeFile(data_ + "/NAD/ZIDI-Tabs.def", kTabDef);
    ASSERT_EQ(Lies_EC1_Tabellen(&n.EC1), 3);
    SucheNADAbschnitt(val.c_str(), "A", &n.EC1);
    EXPECT_DOUBLE_EQ(n.EC1.Tabelle[0]->Werte[0], 3.0);  // the last section of that name
    NAD m;
    Lies_EC1_Tabellen(&m.EC1);
    SucheNADAbschnitt(val.c_str(), "B", &m.EC1);
    EXPECT_DOUBLE_EQ(m.EC1.Tabelle[0]->Werte[0], 2.0);
    EXPECT_EQ(Vergleich_NAD_EC1(&n.EC1, &m.EC1), 1);
    Copy_NAD_EC1(&m.EC1, &n.EC1);
    EXPECT_EQ(Vergleich_NAD_EC1(&n.EC1, &m.EC1), 0);
    EXPECT_EQ(m.EC1.Tabelle[0]->WerteTitel, "benutzerdefiniert, editierbar");
}

TEST_F(NADUmgebung, HugeTableSizesAreRefused) {
    writeFile(data_ + "/NAD/ZIDI-Tabs.def",
              "#TAB1\na\nb\n0 0 0 0\n0 0 0 0\n2 2 q\n#TAB2\na\nb\n0 0 0 0\n0 0 0 0\n-5 100000 z\n");
    NAD n;
    EXPECT_EQ(Lies_EC1_Tabellen(&n.EC1), 1);
    EXPECT_FALSE(n.EC1.Tabelle[1]);
}

TEST_F(NADUmgebung, MigrationWithoutOldListMakesTheEmptyFolder) {
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_TRUE(fs::is_directory(kolt_ + "/NADS"));
    EXPECT_TRUE(fs::is_empty(kolt_ + "/NADS"));
}

std::string altEintrag(int flagge, const char* name, double gammaC, bool mitEC0v1) {
    NAD_EC2 ec2;
    Init_NAD_EC2(&ec2);
    ec2.gamma_c[0] = gammaC;
    std::FILE* f = std::tmpfile();
    std::fprintf(f, "#NAD\n %d «%s»\n", flagge, name);
    Schreib_NAD_EC2(f, &ec2);
    NAD_EC3 ec3;
    Init_NAD_EC3(&ec3);
    std::fprintf(f, " EC3 Parameter\n 0\n");
    Schreib_NAD_EC3(f, &ec3);
    NAD_EC5 ec5;
    Init_NAD_EC5(&ec5);
    std::fprintf(f, " EC5 Parameter\n");
    Schreib_NAD_EC5(f, &ec5);
    std::fprintf(f, " Lastfaktoren %d\n", mitEC0v1 ? 1 : 0);
    for (int i = 0; i < (mitEC0v1 ? 28 : 7); ++i) std::fprintf(f, " 1.70 0.80\n");
    for (int i = 0; i < 12; ++i) std::fprintf(f, " 0.50 0.40 0.30\n");
    std::fflush(f);
    std::rewind(f);
    std::string s;
    int c;
    while ((c = std::fgetc(f)) != EOF) s += static_cast<char>(c);
    std::fclose(f);
    return s;
}

TEST_F(NADUmgebung, MigrationNumbersTheOldEntriesAndResetsEachOne) {
    writeFile(kolt_ + "/NADs-EC2.DEF", altEintrag(4, "erster", 1.6, true) + altEintrag(5, "zweiter", 1.7, false) +
                                           altEintrag(6, "dritter", 1.8, true));
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    for (int n = 1; n <= 3; ++n) EXPECT_TRUE(fs::exists(kolt_ + "/NADS/" + std::to_string(n) + ".NAD"));
    Lies_NADListe();
    ASSERT_EQ(NADListeAnzahl(), 5);
    EXPECT_STREQ(NADListeEintrag(3)->Name, "zweiter");
    EXPECT_EQ(NADListeEintrag(3)->Flagge, 5);

    NAD zweiter;
    ASSERT_EQ(Lade_NAD(2, nullptr, &zweiter), 1);
    EXPECT_EQ(zweiter.Modus, 0);
    EXPECT_DOUBLE_EQ(zweiter.EC2.gamma_c[0], 1.7);
    EXPECT_DOUBLE_EQ(zweiter.EC0.Gamma[0][0], 1.7);
    // The version-0 load factors hold the persistent situation only: the other pairs take the
    // standard values, not those of the entry before.
    NAD_EC0 std0;
    Init_NAD_EC0(&std0);
    EXPECT_DOUBLE_EQ(zweiter.EC0.Gamma[8][0], std0.Gamma[8][0]);
    // A second run finds the folder and does nothing.
    fs::remove(kolt_ + "/NADS/3.NAD");
    EXPECT_EQ(Safeguard_Proper_Version(), 0);
    EXPECT_FALSE(fs::exists(kolt_ + "/NADS/3.NAD"));
}

TEST_F(NADUmgebung, MigrationWithoutKoltReportsError1) {
    unsetenv("KOLT");
    talp::laufKonfigurationNeuLesen();
    testing::internal::CaptureStdout();
    EXPECT_EQ(Safeguard_Proper_Version(), 1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Safeguard_Proper_Version: ERROR 1\n");
}

TEST_F(NADUmgebung, OldListAndProjectLocalDefinitions) {
    writeFile(kolt_ + "/NADs-EC2.DEF",
              altEintrag(4, "erster mit einem langen Namen", 1.6, true) + altEintrag(18, "zweiter", 1.7, true));
    Lies_NADListe_Alt();
    ASSERT_EQ(NADListeAltAnzahl(), 3);
    EXPECT_STREQ(NADListeAltEintrag(1)->Name, "erster mit einem langen N");  // 25 characters
    EXPECT_STREQ(NADName_Alt(), "zweiter");
    Lies_NADListe_Alt();
    EXPECT_EQ(NADListeAltAnzahl(), 3);

    // Project section equal to the second entry: that entry is in use.
    std::string projekt = "ACTIV_NAD_EC2\n" + altEintrag(0, "", 1.7, true).substr(11);
    const std::string path = dir_.file("p.inp");
    writeFile(path, "KOPF\n" + projekt);
    std::FILE* f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(Lies_ACTIV_NAD_EC2(f), 1);
    std::fclose(f);
    EXPECT_STREQ(NADName_Alt(), "zweiter");
    EXPECT_EQ(NADListeAltAnzahl(), 3);

    // Different values stay local definitions.
    writeFile(path, "ACTIV_NAD_EC2\n" + altEintrag(0, "", 1.9, true).substr(11));
    f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(Lies_ACTIV_NAD_EC2(f), 1);
    std::fclose(f);
    EXPECT_STREQ(NADName_Alt(), "lokale Definitionen");
    EXPECT_EQ(NADListeAltAnzahl(), 4);

    writeFile(path, "nichts\n");
    f = std::fopen(path.c_str(), "rb");
    EXPECT_EQ(Lies_ACTIV_NAD_EC2(f), 0);
    std::fclose(f);
}

TEST(NADFlagge, TilesAreClamped) {
    EXPECT_EQ(NADFlaggenKachel(-3), 0);
    EXPECT_EQ(NADFlaggenKachel(5), 5);
    EXPECT_EQ(NADFlaggenKachel(18), 18);
    EXPECT_EQ(NADFlaggenKachel(19), 17);
}

}  // namespace

namespace {

TEST_F(NADUmgebung, EC1SectionRoundTrip) {
    NAD a;
    ASSERT_EQ(Lies_EC1_Tabellen(&a.EC1), 3);
    SucheNADAbschnitt((data_ + "/NAD/ZIDI-Tabs.val").c_str(), "Deutschland", &a.EC1);
    a.EC1.Modus = 2;
    ASSERT_EQ(Speichere_EC1_Werte(0, "Mein NAD", &a.EC1), 0);
    NAD b;
    Lies_EC1_Tabellen(&b.EC1);
    Lade_EC1_Werte(1, "Mein NAD", &b.EC1);
    EXPECT_EQ(Vergleich_NAD_EC1(&a.EC1, &b.EC1), 0);
    EXPECT_EQ(b.EC1.Modus, 2);
    EXPECT_DOUBLE_EQ(b.EC1.Tabelle[0]->Werte[3], 0.9);
    unsetenv("KOLT");
    talp::laufKonfigurationNeuLesen();
    EXPECT_EQ(Speichere_EC1_Werte(0, "x", &a.EC1), 1);
}

}  // namespace

namespace {

// The shipped annex files are the ones the program's value sets write.
TEST(NADMitgeliefert, TheShippedFilesAreWrittenFromTheValueSets) {
    NAD standard, deutschland;
    NADStandardSatz(&standard);
    NADDeutschlandSatz(&deutschland);
    EXPECT_TRUE(talp::test::matchesGolden(NADDateiText(standard), "data/NAD/Standard.NAD"));
    EXPECT_TRUE(talp::test::matchesGolden(NADDateiText(deutschland), "data/NAD/Deutschland.NAD"));
    // Both files start their EC0 block with the partial factors of the permanent and variable
    // actions in the STR/GEO verification, EN 1990 table A1.2(B): gamma_G,sup 1.35 (with
    // gamma_G,inf 1.00) and gamma_Q 1.50, which the German annex keeps.
    for (const NAD* satz : {&standard, &deutschland})
        EXPECT_NE(NADDateiText(*satz).find("#EC0\n 1.35 1.00\n 1.50 0.00\n"), std::string::npos);
}

// The load and resistance factors of the shipped annex "Deutschland" against the published German
// annexes, value by value:
// DIN EN 1990/NA Tab. NA.A.1.1 (psi_0 / psi_1 / psi_2): A, B offices and dwellings 0.7/0.5/0.3;
// C, D assembly and shops 0.7/0.7/0.6; E storage 1.0/0.9/0.8; F vehicles up to 30 kN 0.7/0.7/0.6;
// G up to 160 kN 0.7/0.5/0.3; H roofs 0/0/0; snow on sites up to NN + 1000 m 0.5/0.2/0, above
// 0.7/0.5/0.2; wind 0.6/0.2/0; temperature 0.6/0.5/0; settlements 1.0/1.0/1.0; other actions
// 0.8/0.7/0.5. Tab. NA.A.1.2(B): gamma_G,sup 1.35, gamma_G,inf 1.00, gamma_Q 1.50 (0 where it
// relieves); accidental situation 1.00 for G and Q and for the accidental action itself.
// DIN EN 1993-1-1/NA 6.1 (1): gamma_M0 1.00, gamma_M1 1.10, gamma_M2 1.25; accidental situation
// 1.00 / 1.00 / 1.15. DIN EN 1993-1-8/NA 2.2: gamma_M3 1.25, gamma_M3,ser 1.10, gamma_M7 1.10.
// DIN EN 1992-1-1/NA 2.4.2.4 and 3.1.6: gamma_c 1.5 (accidental 1.3), gamma_s 1.15 (1.0),
// alpha_cc 0.85, alpha_ct 0.85; 6.2.2 (1): C_Rd,c = 0.15/gamma_c, v_min with 0.0525/gamma_c,
// k_1 = 0.12; 6.2.3 (2): 1.0 <= cot theta <= 3.0.
TEST(NADMitgeliefert, DeutschlandCarriesThePublishedGermanFactors) {
    NAD d;
    NADDeutschlandSatz(&d);
    const double psi[12][3] = {{0.7, 0.5, 0.3}, {0.7, 0.7, 0.6}, {1.0, 0.9, 0.8}, {0.7, 0.7, 0.6},
                               {0.7, 0.5, 0.3}, {0.0, 0.0, 0.0}, {0.5, 0.2, 0.0}, {0.7, 0.5, 0.2},
                               {0.6, 0.2, 0.0}, {0.6, 0.5, 0.0}, {1.0, 1.0, 1.0}, {0.8, 0.7, 0.5}};
    for (int c = 0; c < 12; ++c)
        for (int i = 0; i < 3; ++i) EXPECT_DOUBLE_EQ(d.EC0.Psi[c][i], psi[c][i]) << "category " << c << ", psi_" << i;
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[0][0], 1.35);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[0][1], 1.0);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[1][0], 1.5);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[1][1], 0.0);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[7 + 0][0], 1.0);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[7 + 1][0], 1.0);
    EXPECT_DOUBLE_EQ(d.EC0.Gamma[7 + 5][0], 1.0);

    const NAD_EC3_1& s1 = d.EC3.EC3_1;
    EXPECT_DOUBLE_EQ(s1.gamma_M0, 1.0);
    EXPECT_DOUBLE_EQ(s1.gamma_M1, 1.1);
    EXPECT_DOUBLE_EQ(s1.gamma_M2, 1.25);
    EXPECT_DOUBLE_EQ(s1.gamma_M0_A, 1.0);
    EXPECT_DOUBLE_EQ(s1.gamma_M1_A, 1.0);
    EXPECT_DOUBLE_EQ(s1.gamma_M2_A, 1.15);
    EXPECT_DOUBLE_EQ(d.EC3.EC3_8.gamma_M3, 1.25);
    EXPECT_DOUBLE_EQ(d.EC3.EC3_8.gamma_M3_ser, 1.1);
    EXPECT_DOUBLE_EQ(d.EC3.EC3_8.gamma_M7, 1.1);

    const NAD_EC2& c = d.EC2;
    EXPECT_DOUBLE_EQ(c.gamma_c[0], 1.5);
    EXPECT_DOUBLE_EQ(c.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(c.gamma_s[0], 1.15);
    EXPECT_DOUBLE_EQ(c.gamma_s[3], 1.0);
    EXPECT_DOUBLE_EQ(c.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(c.alpha_ct, 0.85);
    EXPECT_DOUBLE_EQ(c.CRd_c, 0.15);
    EXPECT_DOUBLE_EQ(c.v_min, 0.0525);
    EXPECT_EQ(c.Wahl_v_min, 2);
    EXPECT_DOUBLE_EQ(c.k1_Querkraft, 0.12);
    EXPECT_DOUBLE_EQ(c.cot_theta_min, 1.0);
    EXPECT_DOUBLE_EQ(c.cot_theta_max, 3.0);
}

class NADAusDemBaum : public talp::test::FreshState {
protected:
    void SetUp() override {
        data_ = dir_.file("data");
        fs::create_directories(data_ + "/NAD");
        fs::create_directories(dir_.file("kolt"));
        setenv("DATA", data_.c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        setenv("KOLT", dir_.file("kolt").c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        FreshState::SetUp();
    }
    void TearDown() override {
        FreshState::TearDown();
        unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        unsetenv("KOLT");
        talp::laufKonfigurationNeuLesen();
    }
    void mitgeliefert() {
        for (const char* n : {"Standard.NAD", "Deutschland.NAD", "ZIDI-Tabs.val"})
            fs::copy_file(talp::test::sourceDir() / "data" / "NAD" / n, data_ + "/NAD/" + n);
    }
    talp::test::TempDir dir_;
    std::string data_;
};

// With the shipped files "Deutschland" carries the national rules and the German values:
// alpha_cc = 0.85, gamma_c = 1.3 in the accidental situation, cot theta up to 3.0, c_min for
// XC1 = 1.0 cm; the EC0 load factors gamma_G = 1.35 / 1.0 and gamma_Q = 1.5, psi of offices
// 0.7 / 0.5 / 0.3. The standard annex keeps the recommended alpha_cc = 1.0 and gamma_c = 1.2.
TEST_F(NADAusDemBaum, TheShippedAnnexesCarryTheirValues) {
    mitgeliefert();
    MsgBuffer_Open();
    Aktiviere_NAD(nullptr);
    const NAD* d = AktivesNAD();
    EXPECT_STREQ(d->Name, "Deutschland");
    EXPECT_EQ(d->Flagge, 18);
    EXPECT_EQ(d->Modus, 1);
    EXPECT_DOUBLE_EQ(d->EC2.alpha_cc, 0.85);
    EXPECT_DOUBLE_EQ(d->EC2.gamma_c[3], 1.3);
    EXPECT_DOUBLE_EQ(d->EC2.cot_theta_max, 3.0);
    EXPECT_DOUBLE_EQ(d->EC2.cmin_dur[2], 1.0);
    // DIN EN 1992-1-1/NA Tab. 4.4DE and 4.4.1.2 (6): c_min,dur 4.0 cm for the chloride classes,
    // Delta c_dur,gamma 1.0 / 0.5 / 0 cm for XD1 / XD2 / XD3 and XS1 / XS2 / XS3, so that XD1
    // asks for 5.0 cm and XS2 for 4.5 cm (the recommended values of class S3 gave 4.0 and 4.0).
    const double cmin[] = {4.0, 4.0, 4.0, 4.0, 4.0, 4.0}, dc[] = {1.0, 0.5, 0.0, 1.0, 0.5, 0.0};
    for (int k = 0; k < 6; ++k) {
        EXPECT_STREQ(d->EC2.ExpKlasse[6 + k], k < 3 ? (k == 0   ? "XD1"
                                                       : k == 1 ? "XD2"
                                                                : "XD3")
                                                    : (k == 3   ? "XS1"
                                                       : k == 4 ? "XS2"
                                                                : "XS3"));
        EXPECT_DOUBLE_EQ(d->EC2.cmin_dur[6 + k], cmin[k]) << d->EC2.ExpKlasse[6 + k];
        EXPECT_DOUBLE_EQ(d->EC2.dc_dur_gamma[6 + k], dc[k]) << d->EC2.ExpKlasse[6 + k];
    }
    EXPECT_EQ(d->EC2.Modus, 1);
    EXPECT_DOUBLE_EQ(d->EC0.Gamma[0][0], 1.35);
    EXPECT_DOUBLE_EQ(d->EC0.Gamma[0][1], 1.0);
    EXPECT_DOUBLE_EQ(d->EC0.Gamma[1][0], 1.5);
    EXPECT_DOUBLE_EQ(d->EC0.Psi[0][0], 0.7);
    EXPECT_DOUBLE_EQ(d->EC0.Psi[0][1], 0.5);
    EXPECT_DOUBLE_EQ(d->EC0.Psi[0][2], 0.3);
    EXPECT_EQ(MsgBuffer_Count(0), 0);

    Aktiviere_NAD("EC-Standardparameter");
    EXPECT_STREQ(AktivesNAD()->Name, "EC-Standardparameter");
    EXPECT_EQ(AktivesNAD()->Flagge, 19);
    EXPECT_DOUBLE_EQ(AktivesNAD()->EC2.alpha_cc, 1.0);
    EXPECT_DOUBLE_EQ(AktivesNAD()->EC2.gamma_c[3], 1.2);
    EXPECT_EQ(MsgBuffer_Count(0), 0);
}

// A missing annex file is no silent fall-back: the warning names the file, goes into the current
// message buffer and onto standard error, once per file and run; the recommended values stay.
TEST_F(NADAusDemBaum, AMissingAnnexFileIsReportedOnce) {
    MsgBuffer_Open();
    testing::internal::CaptureStderr();
    Aktiviere_NAD(nullptr);
    Aktiviere_NAD("Deutschland");
    const std::string fehler = testing::internal::GetCapturedStderr();
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    EXPECT_DOUBLE_EQ(AktivesNAD()->EC2.alpha_cc, 1.0);
    ASSERT_EQ(MsgBuffer_Count(0), 1);
    const std::string zeile = MsgBuffer_Line(0, 0);
    EXPECT_NE(zeile.find("WARNUNG"), std::string::npos);
    EXPECT_NE(zeile.find("Deutschland.NAD"), std::string::npos);
    EXPECT_NE(zeile.find("fehlt"), std::string::npos);
    EXPECT_NE(fehler.find("Deutschland.NAD"), std::string::npos);
    EXPECT_EQ(fehler.find("Deutschland.NAD"), fehler.rfind("Deutschland.NAD"));
}

}  // namespace
