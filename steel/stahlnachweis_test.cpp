#include "steel/stahlnachweis.h"

#include <gtest/gtest.h>

#include <vector>

#include "brovextr/brovextr.h"
#include "platform/modulereset.h"

namespace {

class StahlNachweis : public ::testing::Test {
protected:
    void SetUp() override { talp::resetAllModuleState(); }
    void TearDown() override { talp::resetAllModuleState(); }
};

TEST_F(StahlNachweis, NormModeFromTheDesignCheck) {
    struct Fall {
        int typ;
        std::vector<int> einstellungen;
        uint32_t modus;
    } faelle[] = {
        {211, {}, 0x1},      {211, {0, 5}, 0x1}, {211, {2}, 0x10001}, {212, {}, 0x10001},
        {213, {0}, 0x10001}, {210, {1}, 0x0},    {0, {}, 0x0},
    };
    for (const Fall& f : faelle) {
        Nachweis_Data d;
        d.Typ = f.typ;
        d.Ints = f.einstellungen;
        d.AnzahlInts = static_cast<int>(f.einstellungen.size());
        EXPECT_EQ(Get_Stahl_Normmodus(&d), f.modus) << f.typ;
        Nachweis n;
        n.Daten = &d;
        EXPECT_EQ(Get_Stahl_Normmodus_Owner(&n), f.modus) << f.typ;
    }
    EXPECT_EQ(Get_Stahl_Normmodus(nullptr), 0u);
    EXPECT_EQ(Get_Stahl_Normmodus_Owner(nullptr), 0u);
    Nachweis ohneDaten;
    EXPECT_EQ(Get_Stahl_Normmodus_Owner(&ohneDaten), 0u);
}

TEST_F(StahlNachweis, SelectionOfTheChecks) {
    ProfilDefinition norm;  // a standard profile
    ProfilDefinition typisiert;
    typisiert.typisiert = 1;
    typisiert.typ = 1;
    struct Fall {
        const char* was;
        uint32_t modus;
        const ProfilDefinition* def;
        const char* bezeichnung;
        int32_t w[4];
        int32_t interaktion;
        uint32_t klasse;
        int32_t bleche;
        int raeumlich;
        uint32_t auswahl;
    } faelle[] = {
        {"interaction replaces the elastic set", 0, &norm, "IPE300", {1, 0, 7, 0}, 1, 0, 0, 0, 0x1},
        {"interaction with limits", 0, &norm, "IPE300", {1, 1, 7, 0}, 1, 0, 0, 0, 0x1001},
        {"no interaction for 3D forces", 0, &norm, "IPE300", {1, 0, 0, 0}, 1, 0, 0, 1, 0x3fc},
        {"no interaction without a condition", 0x10001, &norm, "IPE300", {1 << 16, 0, 0, 0}, 0, 0, 0, 0, 0x10},
        {"method without its class bits", 0, &norm, "IPE300", {3, 0, 0, 0}, 0, 0, 3, 0, 0x3fc},
        {"method without its class bits (EN)", 0x1, &norm, "IPE300", {3 << 16, 0, 0, 0}, 0, 0, 3, 0, 0x10},
        {"method", 0, &norm, "IPE300", {3, 0, 1, 0}, 0, 0x1000000, 3, 0, 0x100000},
        {"method with redistribution", 0, &norm, "IPE300", {3, 0, 0, 0x1000}, 0, 0x1000000, 2, 0, 0x300000},
        {"method with too many plates", 0, &norm, "IPE300", {3, 0, 0, 0}, 0, 0x1000000, 4, 0, 0x3fc},
        {"EN reads the high halves", 0x1, &norm, "IPE300", {(2 << 16) | 1, 0, 2 << 16, 0}, 1, 0, 0, 0, 0x8},
        {"element 750 on an H-profile", 0, &norm, "heb 300", {2, 0, 0, 4}, 0, 0, 0, 0, 0x39c},
        {"element 750 on a tube", 0, &norm, "RO 100", {2, 0, 0, 4}, 0, 0, 0, 0, 0x31c},
        {"element 750 on a typified shape", 0, &typisiert, "I", {2, 0, 0, 7}, 0, 0, 0, 0, 0x37c},
    };
    for (const Fall& f : faelle) {
        StahlProfilWerte w;
        for (int i = 0; i < 4; ++i) w.auswahl[i] = f.w[i];
        w.interaktion = f.interaktion;
        w.klasse = f.klasse;
        w.bleche = f.bleche;
        EXPECT_EQ(Get_Stahl_Nachweisauswahl(f.modus, f.def, f.bezeichnung, &w, f.raeumlich), f.auswahl) << f.was;
    }
    // A general section gets the normal stresses at most.
    StahlProfilWerte allgemein;
    allgemein.art = -1;
    allgemein.auswahl[0] = 1;
    allgemein.auswahl[2] = 7;
    EXPECT_EQ(Get_Stahl_Nachweisauswahl(0, &norm, "X", &allgemein, 0), 0x4u);
    allgemein.auswahl[2] = 6;
    EXPECT_EQ(Get_Stahl_Nachweisauswahl(0, &norm, "X", &allgemein, 0), 0u);
}

TEST_F(StahlNachweis, SectionsOfThePartialInternalForcesMethod) {
    ProfilDefinition norm;
    for (const char* b : {"IPE300", "heb300", "1/2 IPE", "RO 100x5", "zee", "C200", "UPE"})
        EXPECT_EQ(Is_TSV_Profil(&norm, nullptr, b), 1) << b;
    for (const char* b : {"FL 100x10", "Quadrat", "", "  IPE"}) EXPECT_EQ(Is_TSV_Profil(&norm, nullptr, b), 0) << b;
    ProfilDefinition typ;
    typ.typisiert = 1;
    for (int t = 0; t <= 14; ++t) {
        typ.typ = t;
        const bool ja = t == 1 || t == 2 || t == 3 || t == 5 || t == 6 || t == 7 || t == 13;
        EXPECT_EQ(Is_TSV_Profil(&typ, nullptr, "X"), ja ? 1 : 0) << t;
    }
    ProfilDefinition import;
    import.typ = ProfilTyp_QImport;
    EXPECT_EQ(Is_TSV_Profil(&import, nullptr, "IPE"), 0);
}

TEST_F(StahlNachweis, GradeCodeOptionAndProvider) {
    EXPECT_EQ(Make_Stahl_Code(0x1, 0x20005), 0x10005);
    EXPECT_EQ(Make_Stahl_Code(0x10000, 0x10005), 0x5);
    EXPECT_EQ(Set_Stahl_Option(1), 0);
    EXPECT_EQ(Set_Stahl_Option(3), 1);
    EXPECT_EQ(Get_Stahl_Option(), 3);

    ProfilDefinition def;
    StahlProfilWerte w;
    std::string bez = "leer";
    EXPECT_EQ(Get_Stahl_Daten(1, &def, &w, &bez), 0);
    Set_Stahl_Provider([](int nr, ProfilDefinition*, StahlProfilWerte* werte, std::string* b) {
        if (nr != 7) return 0;
        werte->interaktion = 3;
        *b = "HEA200";
        return 1;
    });
    EXPECT_EQ(Get_Stahl_Daten(1, &def, &w, &bez), 0);
    EXPECT_EQ(bez, "leer");
    EXPECT_EQ(Get_Stahl_Daten(7, &def, &w, &bez), 1);
    EXPECT_EQ(bez, "HEA200");
    EXPECT_EQ(w.interaktion, 3);
    Reset_Stahl_Provider();
    EXPECT_EQ(Get_Stahl_Daten(7, &def, &w, &bez), 0);
    // The reset of the program's state clears the option too.
    talp::resetAllModuleState();
    EXPECT_EQ(Get_Stahl_Option(), 0);
}

}  // namespace
