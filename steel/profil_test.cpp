// Tests of the profile file: every record found, name suffixes and case, unknown names, the cache after a
// failure, missing data folders and short files, and the generated file's values.
#include "steel/profil.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/laufkonfig.h"
#include "steel/profilgen.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

// The standard records between filler names, 2364 records in all; the round tubes lie behind
// record 894 as in the installed file.
std::vector<PROFIL_Eintrag> VolleDatei() {
    std::vector<PROFIL_Eintrag> alle = PROFIL_Standardsaetze();
    char name[20];
    for (int i = 0; i < 900; ++i) {
        PROFIL_Eintrag e;
        std::snprintf(name, sizeof name, "AA%04d", i);
        e.name = name;
        e.typ = "I";
        e.p[0] = static_cast<float>(i);
        alle.push_back(e);
    }
    for (int i = 0; alle.size() < PROFIL_Satzzahl; ++i) {
        PROFIL_Eintrag e;
        std::snprintf(name, sizeof name, "ZZ%04d", i);
        e.name = name;
        e.typ = "I";
        alle.push_back(e);
    }
    Sortiere_PROFIL(alle);
    return alle;
}

class ProfilDatei : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        saetze_ = VolleDatei();
        ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), saetze_));
        const char* alt = std::getenv("DATA");
        if (alt != nullptr) altData_ = alt;
        hatteData_ = alt != nullptr;
        setenv("DATA", dir_.str().c_str(), 1);
        talp::laufKonfigurationNeuLesen();
    }
    void TearDown() override {
        if (hatteData_)
            setenv("DATA", altData_.c_str(), 1);
        else
            unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        FreshState::TearDown();
    }
    int Suche(std::string name, float* w, char* typ) {
        std::FILE* f = std::fopen(dir_.file("PROFIL").c_str(), "rb");
        const int k = Suche_PROFIL(name, f, PROFIL_Satzzahl, w, typ);
        std::fclose(f);
        return k;
    }
    TempDir dir_;
    std::vector<PROFIL_Eintrag> saetze_;
    std::string altData_;
    bool hatteData_ = false;
};

TEST_F(ProfilDatei, JederSatzWirdGefunden) {
    ASSERT_EQ(saetze_.size(), static_cast<size_t>(PROFIL_Satzzahl));
    float w[PROFIL_Werte];
    char typ[5];
    for (size_t k = 0; k < saetze_.size(); ++k) {
        ASSERT_EQ(Suche(saetze_[k].name, w, typ), static_cast<int>(k + 1)) << saetze_[k].name;
        EXPECT_EQ(w[0], saetze_[k].p[0]);
        EXPECT_EQ(std::string(typ), saetze_[k].typ);
    }
}

TEST_F(ProfilDatei, NamenszusatzUndKleinschreibung) {
    float w[PROFIL_Werte];
    char typ[5];
    std::string name = "ipe300";
    std::FILE* f = std::fopen(dir_.file("PROFIL").c_str(), "rb");
    const int k = Suche_PROFIL(name, f, PROFIL_Satzzahl, w, typ);
    std::fclose(f);
    ASSERT_GT(k, 0);
    EXPECT_NEAR(w[0], 30.0f, 1e-6);
    name = "IPE300 S235 Stütze";
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), k);
    EXPECT_EQ(name, "IPE300");
}

TEST_F(ProfilDatei, UnbekannterNameGibtNullUndERR) {
    float w[PROFIL_Werte];
    char typ[5];
    for (const char* n : {"IPE301", "AA", "A", "ZZZZ", "HE250B", "0000"}) {
        w[3] = 7.0f;
        EXPECT_EQ(Suche(n, w, typ), 0) << n;
        EXPECT_STREQ(typ, "ERR");
        EXPECT_EQ(w[3], 0.0f);
    }
    std::string leer;
    EXPECT_EQ(Lies_PROFIL_Werte(leer, w, typ), 0);
}

// A failed lookup must not leave the previous name answering from the cache with number 0.
TEST_F(ProfilDatei, CacheNachFehlschlag) {
    float w[PROFIL_Werte];
    char typ[5];
    std::string name = "IPE300";
    const int k = Lies_PROFIL_Werte(name, w, typ);
    ASSERT_GT(k, 0);
    // Cached: answers even when the file is gone.
    std::remove(dir_.file("PROFIL").c_str());
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), k);
    ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), saetze_));
    name = "XYZ1";
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), 0);
    EXPECT_EQ(typ[0], 'E');
    name = "IPE300";
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), k);
    EXPECT_NEAR(w[0], 30.0f, 1e-6);
    EXPECT_STREQ(typ, "I");
}

TEST_F(ProfilDatei, OhneDataOderDateiBleibenWerte) {
    float w[PROFIL_Werte] = {1.0f};
    char typ[5] = "XX";
    unsetenv("DATA");
    talp::laufKonfigurationNeuLesen();
    std::string name = "IPE300";
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), 0);
    EXPECT_EQ(w[0], 1.0f);
    EXPECT_STREQ(typ, "XX");
    setenv("DATA", (dir_.str() + "/fehlt").c_str(), 1);
    talp::laufKonfigurationNeuLesen();
    EXPECT_EQ(Lies_PROFIL_Werte(name, w, typ), 0);
    EXPECT_STREQ(typ, "XX");
}

// A file shorter than the assumed record count is searched within its real records only.
TEST_F(ProfilDatei, KurzeDatei) {
    const auto std = PROFIL_Standardsaetze();
    ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), std));
    float w[PROFIL_Werte];
    char typ[5];
    for (size_t k = 0; k < std.size(); ++k) {
        EXPECT_EQ(Suche(std[k].name, w, typ), static_cast<int>(k + 1)) << std[k].name;
    }
    EXPECT_EQ(Suche("ZZ0001", w, typ), 0);
    EXPECT_EQ(Suche("AA", w, typ), 0);
    EXPECT_STREQ(typ, "ERR");
}

// The PROFIL file shipped for the DATA folder is the generator's output.
TEST(ProfilGenerator, MitgelieferteDatei) {
    TempDir dir;
    ASSERT_TRUE(Schreib_PROFIL_Datei(dir.file("PROFIL"), PROFIL_Standardsaetze()));
    EXPECT_TRUE(talp::test::matchesGolden(talp::test::readFile(dir.file("PROFIL")), "steel/testdata/PROFIL"));
}

// Published values of the generated rolled sections (EN 10365 tables), within the fillet model.
TEST(ProfilGenerator, Tabellenwerte) {
    struct Soll {
        const char* name;
        double A, Iy, Wply, Iz;
    } soll[] = {
        {"IPE200", 28.48, 1943, 220.6, 142.4},    {"IPE300", 53.81, 8356, 628.4, 603.8},
        {"HE200A", 53.83, 3692, 429.5, 1336},     {"HE300B", 149.1, 25170, 1869, 8563},
        {"HE400A", 159.0, 45070, 2562, 8564},     {"HE400B", 197.8, 57680, 3232, 10820},
        {"HE1000B", 400.0, 644700, 14860, 16280},
    };
    const auto alle = PROFIL_Standardsaetze();
    for (const auto& s : soll) {
        const auto it =
            std::find_if(alle.begin(), alle.end(), [&](const PROFIL_Eintrag& e) { return e.name == s.name; });
        ASSERT_NE(it, alle.end()) << s.name;
        EXPECT_NEAR(it->p[4], s.A, 0.01 * s.A) << s.name;
        EXPECT_NEAR(it->p[13], s.Iy, 0.01 * s.Iy) << s.name;
        EXPECT_NEAR(it->p[17], s.Wply, 0.01 * s.Wply) << s.name;
        EXPECT_NEAR(it->p[18], s.Iz, 0.01 * s.Iz) << s.name;
    }
}

}  // namespace
