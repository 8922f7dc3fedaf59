// Tests of the steel grades: table and row by code, yield strength by thickness, design values, errors,
// and the grade list.
#include "steel/stahlguete.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CodeFall {
    int32_t code;
    const char* name;
    double fyk1;
};

TEST(StahlGuete, CodeWaehltTabelleUndZeile) {
    const CodeFall faelle[] = {
        {5, "S235 (St37)", 240},         {65541, "S235", 235},   {131077, "S235 (St37)", 240},
        {7, "S355 (St52)", 360},         {65543, "S355", 355},   {65540, "S355J0 (St52-3)", 355},
        {65565, "S235 (1052)", 240},     {34, "S420 M/ML", 420}, {35, "S235JR (St37-2)", 240},
        {65571, "S235JR (St37-2)", 235},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(std::string(Get_StahlGuete_Name(f.code)), f.name);
        EXPECT_EQ(Get_StahlGuete(f.code)->fyk1, f.fyk1);
        EXPECT_EQ(Get_StahlGuete(f.code)->E, 210000.0);
    }
    EXPECT_TRUE(Is_StahlGuete_Code_Gueltig(34));
    EXPECT_FALSE(Is_StahlGuete_Code_Gueltig(35));
    EXPECT_EQ(Get_StahlGuete(35)->code, 0);
}

// Table 1 (high word 1) carries the yield strengths of the current steel standard, 235 and
// 355 N/mm² for S235 and S355 in place of the older 240 and 360, and the grade names of rows
// 5 to 7 without the old designations; every other row and value is the one of table 0.
TEST(StahlGuete, Tabelle1WeichtNurInDenGenanntenZeilenAb) {
    struct Abweichend {
        int32_t zeile;
        const char* name;
        double fyk1;
    };
    const Abweichend abweichend[] = {
        {0, "S235JR (St37-2)", 235},
        {1, "S235JRG1 (USt37-2)", 235},
        {2, "S235JRG2 (RSt37-2)", 235},
        {3, "S235J0 (St37-3)", 235},
        {4, "S355J0 (St52-3)", 355},
        {5, "S235", 235},
        {6, "S275", 275},
        {7, "S355", 355},
        {10, "S355 N/NL", 355},
        {11, "S355 M/ML", 355},
    };
    for (int32_t zeile = 0; zeile < StahlGuete_Anzahl; ++zeile) {
        SCOPED_TRACE(zeile);
        const StahlGuete& g0 = *Get_StahlGuete(zeile);
        const StahlGuete& g1 = *Get_StahlGuete(0x10000 | zeile);
        const Abweichend* ab = nullptr;
        for (const auto& a : abweichend)
            if (a.zeile == zeile) ab = &a;
        EXPECT_EQ(g1.code, zeile);
        EXPECT_EQ(g0.code, zeile);
        EXPECT_EQ(std::string(g1.name), ab ? std::string(ab->name) : std::string(g0.name));
        EXPECT_EQ(g1.fyk1, ab ? ab->fyk1 : g0.fyk1);
        if (ab) {
            // A stated row really differs from table 0.
            EXPECT_FALSE(g1.fyk1 == g0.fyk1 && std::string(g1.name) == g0.name);
        }
        EXPECT_EQ(g1.E, g0.E);
        EXPECT_EQ(g1.G, g0.G);
        EXPECT_EQ(g1.nu, g0.nu);
        EXPECT_EQ(g1.alpha_T, g0.alpha_T);
        EXPECT_EQ(g1.fyk2, g0.fyk2);
        EXPECT_EQ(g1.t1, g0.t1);
        EXPECT_EQ(g1.t2, g0.t2);
        EXPECT_EQ(g1.fuk, g0.fuk);
        EXPECT_EQ(g1.alpha_w, g0.alpha_w);
    }
    // Table 0 keeps the older values in those rows.
    EXPECT_EQ(Get_StahlGuete(4)->fyk1, 360.0);
    EXPECT_EQ(Get_StahlGuete(11)->fyk1, 360.0);
    EXPECT_EQ(std::string(Get_StahlGuete(6)->name), "S275 (St44)");
}

TEST(StahlGuete, StreckgrenzeNachDicke) {
    EXPECT_EQ(Get_StahlGuete_fyk(0, 40.0), 240.0);
    EXPECT_EQ(Get_StahlGuete_fyk(0, 40.1), 215.0);
    EXPECT_EQ(Get_StahlGuete_fyk(65536, 40.0), 235.0);
    EXPECT_EQ(Get_StahlGuete_fyk(7, 60.0), 335.0);
    // Bolt grades: the thickness never matters.
    for (int32_t row = 22; row <= 28; ++row) {
        EXPECT_EQ(Get_StahlGuete_fyk(row, 10.0), Get_StahlGuete_fyk(row, 200.0)) << row;
    }
}

TEST(StahlGuete, Bemessungswerte) {
    StahlGueteBemessung b{};
    ASSERT_EQ(Calc_StahlGuete_Bemessung(5, 20.0, 1.1, &b), 1);
    EXPECT_NEAR(b.Druck, 218.1818, 1e-4);
    EXPECT_EQ(b.Zug, b.Druck);
    EXPECT_EQ(b.Vergleich, b.Druck);
    EXPECT_NEAR(b.Schub, 125.967, 1e-3);
    EXPECT_EQ(Calc_StahlGuete_Bemessung(5, 20.0, 1.1, nullptr), 0);
}

TEST(StahlGuete, UnbekannteZeileUndGammaNullSindFehler) {
    StahlGueteBemessung b{};
    EXPECT_EQ(Calc_StahlGuete_Bemessung(35, 20.0, 1.0, &b), 0);
    EXPECT_EQ(b.Druck, 240.0);  // row 0 is written all the same
    EXPECT_EQ(Calc_StahlGuete_Bemessung(5, 20.0, 0.0, &b), 0);
    EXPECT_EQ(b.Druck, 0.0);
    EXPECT_EQ(b.Schub, 0.0);
    EXPECT_EQ(Calc_StahlGuete_Bemessung(5, 20.0, -1.1, &b), 0);
    EXPECT_EQ(b.Druck, 0.0);
}

TEST(StahlGuete, CodeAusListe) {
    const int32_t codes[] = {5, 7, 65541};
    EXPECT_EQ(Get_StahlGuete_Code(1, codes, 3), 7);
    EXPECT_EQ(Get_StahlGuete_Code(-1, codes, 3), 5);
    EXPECT_EQ(Get_StahlGuete_Code(3, codes, 3), 5);
    EXPECT_EQ(Get_StahlGuete_Code(0, nullptr, 3), 5);
}

}  // namespace

#include "platform/brovwin.h"
#include "platform/scripted.h"

namespace {

TEST(StahlGuete, AuswahlListe) {
    scripted::reset();
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 400, 300, 1, 0, "Test", 10, 0);
    int auswahl = 0;
    const int liste = Add_Stringlist_to_PS(20, 40, 20, 5, &auswahl, 1, 1);
    const int32_t codes[] = {5, 7, 65541, 7};
    EXPECT_EQ(Fill_StahlGueten_Liste(liste, codes, 4, 7), 3);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 4);
    EXPECT_EQ(Fill_StahlGueten_Liste(liste, codes, 4, 99), 0);
    EXPECT_EQ(Fill_StahlGueten_Liste(liste, nullptr, 4, 7), 0);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 8);
    scripted::reset();
}

}  // namespace
