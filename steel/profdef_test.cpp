// Tests of the cross-section definition: a fresh one, standard profiles from the profile file, tapers,
// requests per type, type changes, imported sections, the text form and saving and reading.
#include "steel/profdef.h"

#include <filesystem>

#include <gtest/gtest.h>

#include <cstdlib>

#include "base/ibauteil.h"
#include "platform/laufkonfig.h"
#include "steel/profil.h"
#include "steel/profilgen.h"
#include "steel/quwerte.h"
#include "tests/support/testsupport.h"

namespace {

// Tests the cross-section definition in a folder of its own that holds a freshly written PROFIL
// file and also serves as component path. SetUp points DATA there and then has the run
// configuration read again, because the profile reader takes its folder from that configuration
// and not from the environment; TearDown puts DATA back in the same order. The tests build
// definitions through the set functions and check the stored dimensions, the request at a
// position, the use counts of imported sections or the files written.
class Profildefinition : public talp::test::FreshState {
protected:
    void SetUp() override {
        FreshState::SetUp();
        Set_Querschnittsquelle(0);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dir_.file("PROFIL"), PROFIL_Standardsaetze()));
        // The old value is copied into alt_ before setenv, which may invalidate the pointer from
        // getenv. hatte_ is kept apart because an empty DATA and an unset one are restored
        // differently.
        const char* alt = std::getenv("DATA");
        hatte_ = alt != nullptr;
        if (alt) alt_ = alt;
        setenv("DATA", dir_.str().c_str(), 1);
        talp::laufKonfigurationNeuLesen();
        SetComponentPath((dir_.str() + "/BT1").c_str());
    }
    void TearDown() override {
        if (hatte_)
            setenv("DATA", alt_.c_str(), 1);
        else
            unsetenv("DATA");
        talp::laufKonfigurationNeuLesen();
        FreshState::TearDown();
    }
    talp::test::TempDir dir_;
    std::string alt_;
    bool hatte_ = false;
};

TEST_F(Profildefinition, FrischeDefinition) {
    ProfilDefinition d;
    d.typ = 7;
    ASSERT_EQ(Init_ProfilDefinition(&d), 1);
    EXPECT_EQ(d.name, "IPE300");
    EXPECT_EQ(d.satz, 311);
    EXPECT_EQ(d.werte[0], 180.0);
    EXPECT_EQ(d.werte[1], 1.0);
    EXPECT_EQ(d.wert1, 5);
    EXPECT_EQ(d.wert2, 110);
    EXPECT_EQ(d.reihe, 5);
    EXPECT_EQ(d.zeile, 32);
    EXPECT_EQ(d.wert3, 7319);
    EXPECT_EQ(Init_ProfilDefinition(nullptr), 0);
}

TEST_F(Profildefinition, NormprofilAusDatei) {
    ProfilDefinition d;
    Set_ProfilDefinition_Normprofil(&d, 5, 100, "HE280B");
    EXPECT_GT(d.satz, 0);
    EXPECT_FLOAT_EQ(static_cast<float>(d.T[0]), 28.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.T[1]), 28.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.T[5]), 1.8f);
    EXPECT_FLOAT_EQ(static_cast<float>(d.T[6]), 1.05f);
    EXPECT_EQ(d.E[0], d.T[0]);
    // The column base's road: section values of the definition.
    ASSERT_EQ(Calc_ProfilDefinition_Werte(&d, 0.5, nullptr, 1), 1);
    // Two flanges of 28 x 1.8 give 100.8; the web, measured between the flange centre lines, gives
    // 26.2 x 1.05 = 27.51. Together 128.31 cm2, with no fillets counted.
    const double A = 2 * 28 * 1.8 + (28 - 1.8) * 1.05;
    EXPECT_NEAR(Get_DWQB_Ergebnis().A, A, 1e-3);
    Set_ProfilDefinition_Normprofil(&d, 5, 100, "GIBTSNICHT");
    EXPECT_EQ(d.satz, 0);
    EXPECT_EQ(Calc_ProfilDefinition_Werte(&d, 0.5, nullptr, 1), 0);
}

TEST_F(Profildefinition, AnlaufInterpolation) {
    Grundmasse s, e;
    s.g[0] = 30;
    s.g[1] = 15;
    s.g[2] = 0.71;
    s.g[3] = 1.07;
    e = s;
    e.g[0] = 50;
    ProfilDefinition d;
    // The taper argument 7 is stored as 1. Only the height differs between the ends, so the other
    // dimensions must come out unchanged.
    Set_ProfilDefinition_Typisiert(&d, 5, 100, 0, 7, &s, &e);
    EXPECT_EQ(d.anlauf, 1);
    Querschnitt_Anfrage a;
    float m[8];
    char text[24];
    ASSERT_EQ(Get_ProfilDefinition_Querschnitt(&d, 0.5, &a, m, text), 1);
    EXPECT_EQ(a.art, 1);
    // Linear between the ends: 30 + 0.5 * (50 - 30) = 40.
    EXPECT_FLOAT_EQ(m[0], 40.0f);
    EXPECT_FLOAT_EQ(m[1], 15.0f);
    EXPECT_FLOAT_EQ(m[2], 0.71f);
    EXPECT_FLOAT_EQ(m[3], 1.07f);
    ProfilDefinition k;
    ASSERT_EQ(Copy_ProfilDefinition_an_Stelle(&k, &d, 0.25), 1);
    EXPECT_DOUBLE_EQ(k.T[0], 35);
    EXPECT_DOUBLE_EQ(k.E[0], 35);
    // A plain struct copy is enough because no imported section is held; with one, it would
    // duplicate the pointer without raising the use count, as Copy_ProfilDefinition does.
    ProfilDefinition u = d;
    Set_ProfilDefinition_Anlauf(&u, 0, 1);
    EXPECT_EQ(u.T[0], 30);
    EXPECT_EQ(u.E[0], 50);
    // Cuts the taper to the stretch from 0.5 to 1: the start moves to 30 + 0.5 * 20 = 40, the end
    // stays at 50. The stretch from 0 to 1 above changes nothing.
    Set_ProfilDefinition_Anlauf(&u, 0.5, 1);
    EXPECT_DOUBLE_EQ(u.T[0], 40);
    EXPECT_EQ(u.E[0], 50);
}

TEST_F(Profildefinition, AnfragenJeTyp) {
    // Expected request kind and first dimension per shape type. The kind is not simply the type
    // plus one: types 1, 2 and 3 give 4, 3 and 2. Type 11 starts its row with 0.7, the basic
    // dimension at index 2, where the others start with the height 30.
    struct Fall {
        int typ, art;
        float d0;
    } faelle[] = {{0, 1, 30}, {1, 4, 30}, {2, 3, 30},   {3, 2, 30},     {4, 5, 30},
                  {5, 6, 30}, {6, 7, 30}, {10, 11, 30}, {11, 12, 0.7f}, {12, 13, 30}};
    for (const auto& f : faelle) {
        Grundmasse g;
        const double v[10] = {30, 15, 0.7, 1.1, 15, 6, 3, 3, 1.1, 1.1};
        std::copy(v, v + 10, g.g);
        ProfilDefinition d;
        Set_ProfilDefinition_Typisiert(&d, 5, 100, f.typ, 0, &g, &g);
        Querschnitt_Anfrage a;
        float m[8];
        char text[24];
        ASSERT_EQ(Get_ProfilDefinition_Querschnitt(&d, 0.5, &a, m, text), 1) << f.typ;
        EXPECT_EQ(a.art, f.art) << f.typ;
        EXPECT_NEAR(m[0], f.d0, 1e-5) << f.typ;
        EXPECT_EQ(a.satz, 0);
    }
    ProfilDefinition d;
    d.typisiert = 1;
    d.typ = 13;
    Querschnitt_Anfrage a;
    float m[8];
    char text[24];
    EXPECT_EQ(Get_ProfilDefinition_Querschnitt(&d, 0, &a, m, text), 0);
    Init_ProfilDefinition(&d);
    ASSERT_EQ(Get_ProfilDefinition_Querschnitt(&d, 0, &a, m, text), 1);
    // Four blanks, then the name filled with blanks to 15 characters: 19 in all.
    EXPECT_STREQ(text, "    IPE300         ");
    EXPECT_EQ(a.satz, 311);
    EXPECT_EQ(a.art, 0);
}

TEST_F(Profildefinition, TypwechselNachReihe) {
    ProfilDefinition d;
    Init_ProfilDefinition(&d);
    d.reihe = 8;
    d.zeile = 200;
    d.name = "MSH200X100X10.0";
    d.typ = 1;
    // Neither series 8 nor row 200 survives the change from type 1 to type 0. The definition lands
    // in series 5 at row 113, and the name is replaced to match.
    ASSERT_EQ(Set_ProfilDefinition_Typ(0, &d), 1);
    EXPECT_EQ(d.reihe, 5);
    EXPECT_EQ(d.zeile, 113);
    EXPECT_EQ(d.name, "IPN550");
    d.zeile = 60;
    Set_ProfilDefinition_Typ(6, &d);  // round tube: rows clamped to the tube tables
    EXPECT_EQ(d.zeile, 54);
    EXPECT_EQ(Get_Profiltyp_Buchstabe("hea"), 0);
    EXPECT_EQ(Get_Profiltyp_Buchstabe("1/2IPE"), 3);
    EXPECT_EQ(Get_Profiltyp_Buchstabe("MSH"), 1);
    EXPECT_EQ(Get_Profiltyp_Buchstabe("X"), -1);
    EXPECT_EQ(Get_Profiltyp_Buchstabe(nullptr), -1);
}

TEST_F(Profildefinition, ImportierterQuerschnittUndNutzung) {
    QImport* q = Make_QImport();
    ProfilDefinition d;
    Set_ProfilDefinition_QImport(&d, 5, 100, q);
    // A definition holding the section counts as one use: setting it makes 1, copying makes 2,
    // releasing the copy brings back 1.
    EXPECT_EQ(q->benutzt, 1);
    ProfilDefinition k;
    Copy_ProfilDefinition(&k, &d);
    EXPECT_EQ(q->benutzt, 2);
    Querschnitt_Anfrage a;
    float m[8];
    char text[24];
    ASSERT_EQ(Get_ProfilDefinition_Querschnitt(&d, 0, &a, m, text), 1);
    // The request names the section by its list number, written with six digits.
    EXPECT_STREQ(text, "    #Q000001");
    EXPECT_EQ(a.art, 99);
    Release_ProfilDefinition(&k);
    EXPECT_EQ(q->benutzt, 1);
    Release_ProfilDefinition(&k);  // a second release gives nothing back
    EXPECT_EQ(q->benutzt, 1);
    // A section not in the list gives no request.
    ProfilDefinition x;
    x.typ = ProfilTyp_QImport;
    EXPECT_EQ(Get_ProfilDefinition_Querschnitt(&x, 0, &a, m, text), 0);
}

TEST_F(Profildefinition, TextformHinUndZurueck) {
    talp::test::TempDir t;
    Grundmasse g;
    const double v[10] = {30, 15, 0.7, 1.1, 15, 6, 3, 3, 1.1, 1.1};
    std::copy(v, v + 10, g.g);
    ProfilDefinition d;
    Set_ProfilDefinition_Typisiert(&d, 5, 100, 2, 0, &g, &g);
    d.name = "U-Profil";
    // One stream serves writing and reading. The rewind between them is needed to start at the
    // top, and also because C requires repositioning before a stream turns from output to input.
    std::FILE* f = std::fopen(t.file("p.txt").c_str(), "w+");
    ASSERT_EQ(Schreib_ProfilDefinition(f, &d), 1);
    std::rewind(f);
    ProfilDefinition r;
    ASSERT_EQ(Lies_ProfilDefinition(f, &r), 1);
    std::fclose(f);
    EXPECT_EQ(r.typ, 2);
    EXPECT_EQ(r.typisiert, 1);
    EXPECT_EQ(r.name, "U-Profil");
    // The basic dimension at index 2 is stored at T[6]: Grundmasse and T order their entries
    // differently.
    EXPECT_DOUBLE_EQ(r.T[6], 0.7);
    EXPECT_EQ(r.werte[0], 180.0);
    EXPECT_EQ(r.qimport, nullptr);

    // Imported type: position 0 reads without a section, a position not in the list fails.
    const std::string kopf = "999 5 100\n 0 5 32 0 0 311 0 0 0 7319\n";
    // A row of ten zeros, used three times below because the definition has three arrays of ten:
    // werte, T and E.
    const std::string zahlen = std::string(3, ' ') + "0 0 0 0 0 0 0 0 0 0\n";
    std::string text = kopf + zahlen + zahlen + zahlen + "\xAEQ\xAF\n";
    talp::test::writeFile(t.file("q0.txt"), text + "0\n");
    talp::test::writeFile(t.file("q3.txt"), text + "3\n");
    f = std::fopen(t.file("q0.txt").c_str(), "r");
    EXPECT_EQ(Lies_ProfilDefinition(f, &r), 1);
    std::fclose(f);
    f = std::fopen(t.file("q3.txt").c_str(), "r");
    EXPECT_EQ(Lies_ProfilDefinition(f, &r), 0);
    std::fclose(f);
    talp::test::writeFile(t.file("kurz.txt"), kopf);
    f = std::fopen(t.file("kurz.txt").c_str(), "r");
    EXPECT_EQ(Lies_ProfilDefinition(f, &r), 0);
    std::fclose(f);
}

}  // namespace

#include "platform/scripted.h"

namespace {

TEST_F(Profildefinition, BearbeitenOhneProgrammBehaeltQuerschnitt) {
    scripted::reset();
    // With EXEC unset the edit has no program to start. It still returns 1, shows one message and
    // leaves the definition its own section with an unchanged use count.
    unsetenv("EXEC");
    talp::laufKonfigurationNeuLesen();
    QImport* q = Make_QImport();
    q->kind = 1;
    q->name = QImport_Name24("A");
    q->text = "\nOBJECT\n1 0 1\n";
    q->textLaenge = static_cast<int>(q->text.size()) + 1;
    ProfilDefinition d;
    Set_ProfilDefinition_QImport(&d, 5, 100, q);
    EXPECT_EQ(Edit_ProfilDefinition_QImport(&d), 1);
    EXPECT_EQ(d.qimport, q);
    EXPECT_EQ(q->benutzt, 1);
    EXPECT_EQ(Count_QImports(), 1);  // the copy handed to the program is gone
    ASSERT_EQ(scripted::messages().size(), 1u);
    EXPECT_EQ(scripted::messages()[0].lines[0], "INSTALLATIONSFEHLER ?");
    ProfilDefinition n;
    EXPECT_EQ(Edit_ProfilDefinition_QImport(&n), 0);
    Release_ProfilDefinition(&d);
    scripted::reset();
}

TEST_F(Profildefinition, SichernUndEinlesen) {
    scripted::reset();
    QImport* a = Make_QImport();
    a->kind = 1;
    a->name = QImport_Name24("benutzt");
    a->text = "\nOBJECT\n1 0 1\n";
    a->textLaenge = static_cast<int>(a->text.size()) + 1;
    // One use is added by hand in place of a definition. The duplicate stays unused, and that
    // difference decides which of the two Save_QImports keeps.
    Use_QImport(a, 1);
    QImport* b = Duplicate_QImport(a);
    b->name = QImport_Name24("frei");
    ASSERT_EQ(Save_QImports(), 1);
    EXPECT_EQ(Count_QImports(), 1);
    ASSERT_EQ(Init_QImports(), 1);
    ASSERT_EQ(Count_QImports(), 1);
    EXPECT_EQ(std::string(Get_QImport_Name(Get_QImport_by_Number(1))), QImport_Name24("benutzt"));
    // The use count is not restored from the file: the section was saved with 1 and comes back
    // with 0.
    EXPECT_EQ(Get_QImport_by_Number(1)->benutzt, 0);
    EXPECT_NE(talp::test::readFile(dir_.str() + "/BT1MIRL.EIN").find("#Q000001"), std::string::npos);
    scripted::reset();
}

// A component without imported sections (every concrete footing) gets no cross-section file at
// its start or its save.
TEST_F(Profildefinition, WithoutImportedSectionsNoCrossSectionFileIsWritten) {
    ASSERT_EQ(Init_QImports(), 1);
    ASSERT_EQ(Save_QImports(), 1);
    EXPECT_FALSE(std::filesystem::exists(dir_.str() + "/BT1MIRL.EIN"));
}

}  // namespace
