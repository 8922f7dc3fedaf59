// The load transfer files and call options: written and read back, a full disk, older and newer
// versions, overlong texts, the desktop list, column loads from records, and the start-up call.
#include "foundation/modell/lastueb.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "base/iversdat.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

class LoadTransfer : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        RegistriereLastfallDaten();
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 2, 2, "g2", kLastfallDatenTypcode, nullptr, nullptr);
        basis_ = dir_.file("POS7");
    }
    // The whole state of the load model, more than the registry puts back.
    void alsoReset() override { Reset_LoadCase_Zustand(); }
    static LASTUEB_LAST last(int lfdnr, double n, int situation, const char* name) {
        LASTUEB_LAST rec;
        rec.LfdNr = rec.Nummer = lfdnr;
        rec.Werte[0] = n;
        rec.Werte[4] = 0.5 * n;
        rec.Situation = situation;
        rec.Name = name;
        return rec;
    }
    LASTUEB_DATEN daten() const {
        LASTUEB_DATEN d;
        d.Lasten = {last(1, 500.0, 0, "g"), last(2, 120.0, 0, "g2"), last(9, 77.0, 0, "fehlt")};
        LASTUEB_GRUPPE g;
        g.Name = "Stütze Achse B";
        g.Lasten = {last(-1, 900.0, 0, "LK 1"), last(-1, 700.0, 1, "LK 2 außergewöhnlich")};
        d.Gruppen = {g};
        d.Normkennung = 0;
        return d;
    }
    std::string schreibe(const LASTUEB_DATEN& d, const int* extra = nullptr) const {
        LASTUEB_WERTE w;
        w.Wert[3] = 4.5;
        EXPECT_EQ(SchreibLastuebergabe(basis_, "Stütze Achse B", Talp().Lastfaelle, &d, &w, extra), 0);
        return talp::test::readFile(LastuebDateiName(basis_));
    }

    TempDir dir_;
    std::string basis_;
};

TEST_F(LoadTransfer, AWrittenFileIsReadBackWhole) {
    schreibe(daten());
    LASTUEB_KOPF kopf;
    EinwirkungsGruppe* g = nullptr;
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    int extra = 0;
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &d, &w, &extra), 0);
    EXPECT_EQ(kopf.Bauteil, "Stütze Achse B");
    EXPECT_EQ(kopf.AnzahlEinwirkungen, 1);
    EXPECT_EQ(kopf.AnzahlLastfaelle, 2);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g), 2);
    Destroy_EinwirkungsGruppe(g);
    ASSERT_EQ(d.Lasten.size(), 3u);
    EXPECT_DOUBLE_EQ(d.Lasten[1].Werte[4], 60.0);
    ASSERT_EQ(LastUeb_AnzahlGruppen(&d), 1);
    EXPECT_EQ(LastUeb_GetGruppe(&d, 0)->Lasten[1].Situation, 1);
    EXPECT_EQ(LastUeb_GetGruppe(&d, 1), nullptr);
    EXPECT_EQ(d.Normkennung, 0);
    EXPECT_DOUBLE_EQ(w.Wert[3], 4.5);
    EXPECT_DOUBLE_EQ(w.Wert[9], -1.0);
    EXPECT_EQ(extra, 1);  // the file ends after the values

    const int sieben = 7;
    schreibe(daten(), &sieben);
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, nullptr, &d, &w, &extra), 0);
    EXPECT_EQ(extra, 7);
}

// A transfer file that cannot be written whole (a file-size limit of the child: a full disk)
// leaves the old one as it was, so the reader never meets a cut file.
using LoadTransferDeathTest = LoadTransfer;

TEST_F(LoadTransferDeathTest, AFullDiskKeepsTheOldTransferFile) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string datei = LastuebDateiName(basis_);
    ASSERT_TRUE(talp::test::writeFile(datei, "alt"));
    const LASTUEB_DATEN d = daten();
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit grenze{};
            grenze.rlim_cur = grenze.rlim_max = 512;
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            const int r = SchreibLastuebergabe(basis_, "Stütze Achse B", Talp().Lastfaelle, &d, nullptr, nullptr);
            std::_Exit(r == 1 && talp::test::readFile(datei) == "alt" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    EXPECT_EQ(talp::test::readFile(datei), "alt");
    int dateien = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_.path())) dateien += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(dateien, 1);
}

TEST_F(LoadTransfer, AnOlderFileTakesTheDefaultsOfItsVersion) {
    // Version 1.1: no situation in the records, no Normkennung and no values.
    const LastDatenKonverter keine[4] = {KeineDaten_Einwirkung, KeineDaten_TeilEinwirkungsGruppe,
                                         KeineDaten_TeilEinwirkung, KeineDaten_Lastbild};
    EinwirkungsGruppe* kopie = Copy_EinwirkungsGruppe(Talp().Lastfaelle, LastuebOpsTabelle(), keine, 0x108);
    const std::string gruppe =
        talp::test::writtenBy([kopie](std::FILE* f) { ASSERT_TRUE(Schreib_EinwirkungsGruppe(f, kopie)); });
    Destroy_EinwirkungsGruppe(kopie);
    const std::string text = std::string("# Kommentar\n 1.100000  # Datenversionsnummer\n 0  KORV  Pos\x8C") +
                             "7 \n 0 \n 1  2 \n" + gruppe + " 1 \n 1  1  g  5.000000e+002  0  0  0  0 \n 0 \n";
    ASSERT_TRUE(talp::test::writeFile(LastuebDateiName(basis_), text));
    LASTUEB_KOPF kopf;
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    w.Wert[0] = 3.0;
    int extra = 0;
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, nullptr, &d, &w, &extra), 0);
    EXPECT_EQ(kopf.Bauteil, "Pos 7");
    ASSERT_EQ(d.Lasten.size(), 1u);
    EXPECT_EQ(d.Lasten[0].Situation, 0);
    EXPECT_EQ(d.Normkennung, 1);
    for (double v : w.Wert) EXPECT_DOUBLE_EQ(v, -1.0);
    EXPECT_EQ(extra, 1);
}

TEST_F(LoadTransfer, ANewerFileIsRefusedWithItsMessage) {
    std::string text = schreibe(daten());
    const std::size_t at = text.find(" 1.400000");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 9, " 1.500000");
    ASSERT_TRUE(talp::test::writeFile(LastuebDateiName(basis_), text));
    LASTUEB_KOPF kopf;
    EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, nullptr, nullptr, nullptr, nullptr), 1);
    bool gezeigt = false;
    for (const auto& m : messages())
        for (const auto& l : m.lines) gezeigt = gezeigt || l.find("ist zu neu!") != std::string::npos;
    EXPECT_TRUE(gezeigt);
}

TEST_F(LoadTransfer, OverlongTextsAreRefusedAndTheShortTextIsCut) {
    LASTUEB_DATEN d = daten();
    d.Lasten[0].Name = std::string(100, 'x');
    schreibe(d);
    EXPECT_EQ(LastUeb_LiesDatei(basis_, nullptr, nullptr, nullptr, nullptr, nullptr), 1);

    std::string text = schreibe(daten());
    const std::size_t at = text.find(" KORV ");
    ASSERT_NE(at, std::string::npos);
    text.replace(at, 6, " KORVXYZ ");
    ASSERT_TRUE(talp::test::writeFile(LastuebDateiName(basis_), text));
    LASTUEB_KOPF kopf;
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, nullptr, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(kopf.Kurztext, "KORV");

    const std::string bauteil(103, 'B');
    LASTUEB_WERTE w;
    const LASTUEB_DATEN leer;
    ASSERT_EQ(SchreibLastuebergabe(basis_, bauteil, Talp().Lastfaelle, &leer, &w, nullptr), 0);
    EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, nullptr, nullptr, nullptr, nullptr), 1);
}

// The components of the desktop list are looked for in the project folder, whatever the
// current working folder is.
TEST_F(LoadTransfer, TheDesktopListNamesTheComponentsWithTransferFiles) {
    std::vector<LASTUEB_KOPF> koepfe;
    EXPECT_EQ(LastUeb_SucheKomponenten(dir_.str(), &koepfe), 0);
    ASSERT_TRUE(talp::test::writeFile(dir_.file("#DESKTOP"), ""));
    EXPECT_EQ(LastUeb_SucheKomponenten(dir_.str(), &koepfe), 0);
    EXPECT_TRUE(koepfe.empty());

    schreibe(daten());
    ASSERT_TRUE(talp::test::writeFile(dir_.file("POS7.GSU"), ""));
    ASSERT_TRUE(talp::test::writeFile(dir_.file("POS8.GSU"), ""));  // no transfer file
    ASSERT_TRUE(talp::test::writeFile(dir_.file("#DESKTOP"),
                                      "1 0  0 0 0  0 0  0  POS7\n"
                                      "0 0  0 0 0  0 0  0  POS7\n"
                                      "1 0  0 0 0  0 0  0  POS8\n"
                                      "1 0  0 0 0  0 0  0  POS9\n"));
    TempDir anderswo;
    const auto vorher = std::filesystem::current_path();
    std::filesystem::current_path(anderswo.path());
    const int n = LastUeb_SucheKomponenten(dir_.str(), &koepfe);
    std::filesystem::current_path(vorher);
    ASSERT_EQ(n, 1);
    EXPECT_EQ(koepfe[0].Bauteil, "Stütze Achse B");
    EXPECT_EQ(koepfe[0].Basis, basis_);
}

TEST_F(LoadTransfer, RecordsBecomeColumnLoadsAndDesignValueLoadCases) {
    const LASTUEB_DATEN d = daten();
    LastUeb_UebernehmeLasten(&d);
    EXPECT_EQ(Talp().Param.LastuebernahmeArt, 0);
    EXPECT_EQ(LetzterUebernommenerLastfall(), 9);
    int arten[4];
    ZaehleLastbildArten(arten);
    EXPECT_EQ(arten[LASTBILD_STUETZENLAST], 2);  // the record of load case 9 is dropped

    int n = 0;
    ASSERT_EQ(LastUeb_UebernehmeBemessungslasten(LastUeb_GetGruppe(&d, 0), &n), 0);
    EXPECT_EQ(n, 2);
    EXPECT_EQ(ErsterUebernommenerBemessungslastfall(), 3);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 2);
    const TeilEinwirkung* lk2 = Find_TeilEinwirkung_LfdNr(Talp().Lastfaelle, 4);
    ASSERT_NE(lk2, nullptr);
    EXPECT_EQ(lk2->Nummer, 4);
    EXPECT_EQ(*lk2->Name, "LK 2 außergewöhnlich");
    EXPECT_EQ(lk2->Aktion->Flagwort, kBemessungslastEinwirkung + 1);
}

// The list of column loads holds one record per load case.  Two records of one load case (here
// load case 2 with 120 kN and then 150 kN) leave it open which load the sibling meant: the first
// was taken and the second dropped without a word (the load listing, the design loads and the
// saved input all showed 120 kN).  Such a transfer is refused whole, and the cause is named.  A
// record of a load case that the file does not hold (load case 9) is still left out, as before.
TEST_F(LoadTransfer, TwoColumnLoadsOfOneLoadCaseRefuseTheTransfer) {
    LASTUEB_DATEN d = daten();
    d.Lasten.push_back(last(2, 150.0, 0, "g2 nochmals"));
    schreibe(d);
    LASTUEB_KOPF kopf;
    EinwirkungsGruppe* g = nullptr;
    LASTUEB_DATEN gelesen;
    EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &gelesen, nullptr, nullptr), 1);
    EXPECT_EQ(g, nullptr);
    EXPECT_TRUE(gelesen.Lasten.empty());
    EXPECT_EQ(Lastueblesefehler(), "zwei Stützenlasten für Lastfall 2");

    // One record per load case reads, the one of the missing load case 9 among them.
    schreibe(daten());
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &gelesen, nullptr, nullptr), 0);
    EXPECT_TRUE(Lastueblesefehler().empty());
    EXPECT_EQ(gelesen.Lasten.size(), 3u);
    Destroy_EinwirkungsGruppe(g);
}

// A transfer of twelve further values, two more than the ten taken: read whole (with the closing
// int, as at the start-up in the called mode), the eleventh value stood where that int is read, and
// the file was refused with no reason given (or, with whole numbers as values, the eleventh value
// was taken as the closing int).  It is refused with the line of the count and what is wrong.  The
// load import, which does not ask for the closing int, still takes the first ten.
TEST_F(LoadTransfer, TwelveFurtherValuesAreRefusedWithTheLineOfTheirCount) {
    const std::string text = schreibe(daten());
    // The writer's last line: the count 10 and ten values, the fourth 4.5, the others -1.0.
    const std::size_t zeilenanfang = text.rfind('\n', text.size() - 2) + 1;
    const std::string zehn = text.substr(zeilenanfang);
    ASSERT_EQ(zehn.find_first_not_of(' '), zehn.find("10 ")) << zehn;
    // The line of the count, counted in the file: one more than the line breaks before it.
    const long zeile = 1 + std::count(text.begin(), text.begin() + static_cast<long>(zeilenanfang), '\n');
    for (const char* wert : {" -1.000000e+00", " -1"}) {
        std::string zwoelf = zehn;
        zwoelf.replace(zwoelf.find("10 "), 2, "12");
        zwoelf.insert(zwoelf.find_last_not_of(" \n") + 1, std::string(wert) + wert);
        ASSERT_TRUE(talp::test::writeFile(LastuebDateiName(basis_), text.substr(0, zeilenanfang) + zwoelf));
        LASTUEB_KOPF kopf;
        EinwirkungsGruppe* g = nullptr;
        LASTUEB_DATEN d;
        LASTUEB_WERTE w;
        int extra = 0;
        EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &d, &w, &extra), 1) << wert;
        EXPECT_EQ(g, nullptr);
        EXPECT_EQ(Lastueblesefehler(), "Zeile " + std::to_string(zeile) +
                                           ": 12 weitere Werte angegeben, höchstens 10 können übernommen werden")
            << wert;
        ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &d, &w, nullptr), 0) << wert;
        EXPECT_DOUBLE_EQ(w.Wert[3], 4.5);
        EXPECT_DOUBLE_EQ(w.Wert[9], -1.0);
        Destroy_EinwirkungsGruppe(g);
    }
}

// The load model of a transfer becomes the component's and is saved in its input file, which takes
// every number of an action and of a load case once (its reader refuses a number given twice).  A
// transfer whose load cases "g" and "g2" both carry the number 1 was calculated as it stood, and
// the input file saved after it could not be read on the next start.  Such a transfer is refused
// with the number named, and so is one whose two actions share a sequence number.
TEST_F(LoadTransfer, NumbersGivenTwiceInTheLoadModelRefuseTheTransfer) {
    Einwirkung* e = Get_Einwirkung(Talp().Lastfaelle, 0);
    Get_TeilEinwirkung(e, 1)->Nummer = 1;
    schreibe(daten());
    LASTUEB_KOPF kopf;
    EinwirkungsGruppe* g = nullptr;
    LASTUEB_DATEN gelesen;
    EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &gelesen, nullptr, nullptr), 1);
    EXPECT_EQ(g, nullptr);
    EXPECT_EQ(Lastueblesefehler(), "Nummer 1 eines Lastfalls zweimal vergeben");

    Get_TeilEinwirkung(e, 1)->Nummer = 2;
    Einwirkung* q = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 0, 2, 2, 1, "Nutzlast", 0, nullptr);
    Create_Add_TeilEinwirkung(q, 1, 3, 3, "q", kLastfallDatenTypcode, nullptr, nullptr);
    schreibe(daten());
    EXPECT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &gelesen, nullptr, nullptr), 1);
    EXPECT_EQ(Lastueblesefehler(), "laufende Nummer 1 einer Einwirkung zweimal vergeben");

    // Numbered apart, the same model reads.
    q->LfdNr = 2;
    schreibe(daten());
    ASSERT_EQ(LastUeb_LiesDatei(basis_, &kopf, &g, &gelesen, nullptr, nullptr), 0);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(g), 3);
    Destroy_EinwirkungsGruppe(g);
}

// Design values of two checks: the second group's load cases follow those of the first (numbers 3,
// 4 and 5, 6 after the ordinary load cases 1 and 2), and the marker stays at the first transferred
// design-value load case, 3: the listings mark only load cases 1 and 2 as ordinary ones.
TEST_F(LoadTransfer, TheMarkerOfTheFirstDesignValueLoadCaseStaysForTheLaterGroups) {
    LASTUEB_DATEN d = daten();
    LASTUEB_GRUPPE zweite;
    zweite.Name = "Stütze Achse C";
    zweite.Lasten = {last(-1, 800.0, 0, "LK 1 C"), last(-1, 600.0, 0, "LK 2 C")};
    d.Gruppen.push_back(zweite);
    SetzeUebernahmeMarken(-1, -1);
    LastUeb_UebernehmeLasten(&d);
    for (int i = 0; i < LastUeb_AnzahlGruppen(&d); ++i) {
        int n = 0;
        ASSERT_EQ(LastUeb_UebernehmeBemessungslasten(LastUeb_GetGruppe(&d, i), &n), 0);
        EXPECT_EQ(n, 2);
    }
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 4);
    const TeilEinwirkung* c1 = Find_TeilEinwirkung_LfdNr(Talp().Lastfaelle, 5);
    ASSERT_NE(c1, nullptr);
    EXPECT_EQ(c1->Nummer, 5);
    EXPECT_EQ(*c1->Name, "LK 1 C");
    EXPECT_EQ(ErsterUebernommenerBemessungslastfall(), 3);
}

// Every group of the transfer makes design-value actions of its own, numbered after every action
// there is: behind "Eigengewicht" (1) the first group's actions of situations 0 and 1 take 2 and 3,
// the second group's action of situation 0 takes 4.  Before, the second group's action took 2
// again (the design-value actions of the first group were not counted), and the input file saved
// after such a transfer was refused on the next start for an action number given twice.
TEST_F(LoadTransfer, TheActionsOfEveryGroupTakeNumbersOfTheirOwn) {
    LASTUEB_DATEN d = daten();
    LASTUEB_GRUPPE zweite;
    zweite.Name = "Stütze Achse C";
    zweite.Lasten = {last(-1, 800.0, 0, "LK 1 C")};
    d.Gruppen.push_back(zweite);
    LastUeb_UebernehmeLasten(&d);
    for (int i = 0; i < LastUeb_AnzahlGruppen(&d); ++i) {
        int n = 0;
        ASSERT_EQ(LastUeb_UebernehmeBemessungslasten(LastUeb_GetGruppe(&d, i), &n), 0);
    }
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    ASSERT_EQ(Count_Einwirkungen(g), 4);
    const int kennung[4] = {1, kBemessungslastEinwirkung, kBemessungslastEinwirkung + 1, kBemessungslastEinwirkung};
    for (int i = 0; i < 4; ++i) {
        const Einwirkung* e = Get_Einwirkung(g, i);
        EXPECT_EQ(e->Flagwort, kennung[i]) << i;
        EXPECT_EQ(e->Nummer, i + 1) << i;
        EXPECT_EQ(e->LfdNr, i + 1) << i;
    }
    // The design-value load cases follow the ordinary ones 1 and 2: 3 and 4 of the first group,
    // 5 of the second.
    const TeilEinwirkung* c = Find_TeilEinwirkung_LfdNr(g, 5);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Aktion, Get_Einwirkung(g, 3));
}

TEST_F(LoadTransfer, TheReturnRecord) {
    RUECKGABE r;
    r.Status = 0;
    const std::string text = talp::test::writtenBy([&r](std::FILE* f) { ASSERT_EQ(SchreibRUECKGABE(f, &r), 0); });
    talp::test::MemoryFile file(text);
    RUECKGABE gelesen;
    ASSERT_EQ(LiesRUECKGABE(file.f(), &gelesen), 0);
    EXPECT_EQ(gelesen.Status, 0);
}

}  // namespace

namespace {

// The call options: what the writer stores reads back, and an older file takes the defaults of
// the fields it does not hold yet (the first int is never stored: it tells whether this
// program is there, and without EXEC it is not).
class CallOptions : public talp::test::ScriptedPlatform {
protected:
    TempDir dir;
};

TEST_F(CallOptions, WrittenOptionsReadBackAndOlderFilesTakeTheDefaults) {
    setEnv("EXEC", std::nullopt);
    {
        AUFRUF_OPTIONEN o;
        for (int i = 0; i < 5; ++i) o.Wert[i] = 9 + i;
        std::FILE* f = std::fopen(dir.file("opt.txt").c_str(), "w");
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(SchreibAUFRUF_OPTIONEN(f, &o), 0);
        std::fclose(f);
        f = std::fopen(dir.file("opt.txt").c_str(), "r");
        ASSERT_NE(f, nullptr);
        AUFRUF_OPTIONEN r;
        EXPECT_EQ(LiesAUFRUF_OPTIONEN(f, &r), 0);
        std::fclose(f);
        EXPECT_EQ(r.Wert[0], 0);
        for (int i = 1; i < 5; ++i) EXPECT_EQ(r.Wert[i], 9 + i) << i;
    }
    struct Fall {
        const char* inhalt;
        int erwartet[4];
    };
    // Version 1.1 holds the fourth and fifth int, 1.3 also the second, 1.4 all four.
    const Fall faelle[] = {{" 1.100000  # Datenversionsnummer\n 8 9\n", {37, 1, 8, 9}},
                           {" 1.300000  # Datenversionsnummer\n 40 8 9\n", {40, 1, 8, 9}},
                           {" 1.400000  # Datenversionsnummer\n 40 2 8 9\n", {40, 2, 8, 9}}};
    for (const Fall& c : faelle) {
        const std::string name = dir.file("alt.txt");
        talp::test::writeFile(name, c.inhalt);
        std::FILE* f = std::fopen(name.c_str(), "r");
        ASSERT_NE(f, nullptr);
        AUFRUF_OPTIONEN r;
        EXPECT_EQ(LiesAUFRUF_OPTIONEN(f, &r), 0) << c.inhalt;
        std::fclose(f);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(r.Wert[i + 1], c.erwartet[i]) << c.inhalt << " int " << i + 2;
    }
}

// The program is looked for as the executable "talp" below EXEC/7Q-TALP and started from an
// argument vector: a component path with a blank and shell characters arrives as one argument.
// The first call copies the default input, the input mode reads the status of the return file,
// the calculation mode sets it to 0, and another mode starts nothing.
TEST_F(CallOptions, TheProgramIsStartedFromAnArgumentVectorBelowTheProgramFolder) {
    const std::string exec = dir.file("EXEC");
    setEnv("EXEC", exec);
    EXPECT_FALSE(ProgrammVorhanden());
    std::filesystem::create_directories(exec + "/7Q-TALP");
    const std::string programm = exec + "/7Q-TALP/talp";
    const std::string argumente = dir.file("argumente.txt");
    talp::test::writeFile(programm, "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + argumente + "'\n");
    std::filesystem::permissions(programm, std::filesystem::perms::owner_all);
    talp::test::writeFile(exec + "/7Q-TALP/KORVTALP.inp", "Vorlage\n");
    EXPECT_TRUE(ProgrammVorhanden());
    EXPECT_EQ(ProgrammPfad(), programm);

    const std::string bauteil = dir.file("Pos 1;$(echo x)");
    SetComponentPath(bauteil.c_str());
    {
        RUECKGABE r;
        r.Status = 7;
        std::FILE* f = std::fopen(RueckgabeDateiName(bauteil).c_str(), "w");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(SchreibRUECKGABE(f, &r), 0);
        std::fclose(f);
    }
    RUECKGABE r;
    r.Status = 1;
    EXPECT_EQ(ProgrammAufrufen("INPUT", &r), 1);
    EXPECT_EQ(talp::test::readFile(argumente), bauteil + "\n7Q-KORV\nINPUT\n");
    EXPECT_EQ(r.Status, 7);
    EXPECT_EQ(talp::test::readFile(bauteil + "_tal.inp"), "Vorlage\n");

    // Only the first call of the run copies the default input.
    talp::test::writeFile(bauteil + "_tal.inp", "bearbeitet\n");
    EXPECT_EQ(ProgrammAufrufen("CALC", &r), 1);
    EXPECT_EQ(talp::test::readFile(argumente), bauteil + "\n7Q-KORV\nCALC\n");
    EXPECT_EQ(r.Status, 0);
    EXPECT_EQ(talp::test::readFile(bauteil + "_tal.inp"), "bearbeitet\n");

    std::filesystem::remove(argumente);
    EXPECT_EQ(ProgrammAufrufen("LOESCHEN", &r), 0);
    EXPECT_FALSE(std::filesystem::exists(argumente));
    SetComponentPath(nullptr);
}

}  // namespace
