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
