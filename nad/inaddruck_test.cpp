// The printouts of the active national annex's parameters and the printout by check counts.
#include "nad/inaddruck.h"

#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "nad/inad.h"
#include "nad/inadapp.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::matchesGolden;
using talp::test::writeFile;
using talp::test::writtenBy;

bool enthaelt(const std::string& text, const std::string& teil) { return text.find(teil) != std::string::npos; }

class NADDruck : public talp::test::ScriptedPlatform {
protected:
    // Application 0 shows all rules (no definition names the program); any other number is made
    // an application with annexes, so the printouts are optimised for it.
    void anwendung(int nummer) {
        if (nummer != 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/7Q-PROG/APP%04d.DEF", nummer);
            ASSERT_TRUE(writeFile(execDir() + name, "#NADS 1\n"));
        }
        LiesAnwendungsDefinitionen();
        Set_CurOb_Application_Number(nummer != 0 ? nummer : 57);
        ASSERT_EQ(AlleRegelnDarstellenWert(), nummer == 0 ? 1 : 0);
    }
};

struct Fall {
    const char* golden;
    void (*druck)(std::FILE*);
    int anwendung;
    std::string mit;   // printed
    const char* ohne;  // not printed
};

const Fall kFaelle[] = {
    {"ec2_150", Drucke_NAD_EC2, 150, " 3.1.6(1)P", " 3.1.6(2)P"},
    {"ec2_152", Drucke_NAD_EC2, 152, "ständige und vorübergehende", "Ermüdung"},
    {"ec2_32", Drucke_NAD_EC2, 32, " 6.4.2.2(2)", " 6.4.2.1(3)"},
    {"ec2_alle", Drucke_NAD_EC2, 0, " 12.6.3(2)", "#CONTENTS"},
    {"ec3_150", Drucke_NAD_EC3, 150, "Bolzen (GZG)", "außergewöhnliche Situation"},
    {"ec3_152", Drucke_NAD_EC3, 152, "Schweißnähten", "außergewöhnliche Situation"},
    {"ec3_32", Drucke_NAD_EC3, 32, "ständige/vorüberg. Situation", "Schweißnähten"},
    {"ec3_alle", Drucke_NAD_EC3, 0, "Schweißnähten", "#CONTENTS"},
    {"ec0_150", Drucke_NAD_EC0, 150, "#CONTENTS\n Nationale Anhänge zu den Eurocodes\n", "nicht Teil der EN 1991"},
    {"ec0_alle", Drucke_NAD_EC0, 0, " Baugrundsetzungen" + std::string(25, ' ') + "1.00  1.00  1.00\n", "#CONTENTS"},
    {"ec5_171", Drucke_NAD_EC5, 171, " Tab. 2.3", "Ausgewählte Bemessungsparameter"},
    {"ec5_75", Drucke_NAD_EC5, 75, "Ausgewählte Bemessungsparameter", "Materialsicherheitsbeiwerte"},
    {"ec5_220", Drucke_NAD_EC5, 220, "Materialsicherheitsbeiwerte", " Tab. 2.3"},
    {"ec5_alle", Drucke_NAD_EC5, 0, "Modifikationsbeiwerte", "Ausgewählte Bemessungsparameter"},
};

// The printouts of the standard values, by the application the list is made for.
TEST_F(NADDruck, PrintoutsFollowTheApplication) {
    for (const Fall& fall : kFaelle) {
        SCOPED_TRACE(fall.golden);
        talp::resetAllModuleState();
        anwendung(fall.anwendung);
        const std::string text = writtenBy(fall.druck);
        EXPECT_TRUE(enthaelt(text, fall.mit));
        EXPECT_FALSE(enthaelt(text, fall.ohne));
        EXPECT_TRUE(matchesGolden(text, std::string("nad/testdata/druck_") + fall.golden + ".zav"));
    }
}

TEST_F(NADDruck, PersistentFactorsOfTheEurocode) {
    anwendung(0);
    const std::string text = writtenBy(Drucke_NAD_EC0);
    EXPECT_TRUE(enthaelt(text, " ständige Lasten                    1.35  1.00\n"));
    // The second table's opening line is written when the first one closes.
    EXPECT_TRUE(
        enthaelt(text, "#SHOWTABLE\n0 1 1\n ╬HTeilsicherheitsfaktoren für Einwirkungen\n  der außergewöhnlichen"));
}

// National rules: rows that refer to the annex instead of a formula, the national EC5 rows.
TEST_F(NADDruck, NationalRules) {
    anwendung(0);
    NAD_EC2* ec2 = Get_Aktiv_NAD_EC2();
    ec2->Modus = 1;
    ec2->Wahl_As_min_Balken = 2;
    ec2->Wahl_k2 = 2;
    ec2->Brand_Stahlklasse = 1;
    const std::string beton = writtenBy(Drucke_NAD_EC2);
    EXPECT_TRUE(
        enthaelt(beton, " 9.2.1.1(1)   A╬\\s,min╬r s. NA-DE               Mindestbewehrung für Balken [cm²]\n"));
    EXPECT_TRUE(enthaelt(beton, "(0.6+0.0014/¥╬\\cu2╬r)   "));
    EXPECT_TRUE(enthaelt(beton, " 12.6.3(2)    k╬\\p╬r s. NA-DE"));
    EXPECT_TRUE(enthaelt(beton, "Klasse X (Tabelle 3.2b)"));
    // 9.2.1.4(1) prints beta_2.
    char beta2[80];
    std::snprintf(beta2, sizeof beta2, " 9.2.1.4(1)   ╗╬\\2╬r = %-5.2lf", ec2->beta_2);
    EXPECT_TRUE(enthaelt(beton, beta2));

    NAD_EC5* ec5 = Get_Aktiv_NAD_EC5();
    ec5->Modus = 1;
    ec5->BDK_NA = 1;
    ec5->Verbindungsmittel_NA = 0;
    const std::string holz = writtenBy(Drucke_NAD_EC5);
    EXPECT_TRUE(enthaelt(holz, "Stahl in Verbindungen\n"));
    EXPECT_TRUE(enthaelt(holz, "Biegedrillknicken nach NAD   "));
    EXPECT_TRUE(enthaelt(holz, " 8.2.4 (1)    Verfahren nach EC 5           Verbindungsmittel\n"));
    EXPECT_TRUE(matchesGolden(holz, "nad/testdata/druck_ec5_national_alle.zav"));

    ec5->Modus = 0;
    EXPECT_FALSE(enthaelt(writtenBy(Drucke_NAD_EC5), "Stahl in Verbindungen"));
}

// Every table the timber printout opens is closed once.
TEST_F(NADDruck, TimberTablesAreClosedOnce) {
    for (int app : {0, 75, 171, 220}) {
        for (int modus : {0, 1}) {
            SCOPED_TRACE(testing::Message() << app << " " << modus);
            talp::resetAllModuleState();
            anwendung(app);
            Get_Aktiv_NAD_EC5()->Modus = modus;
            const std::string text = writtenBy(Drucke_NAD_EC5);
            int offen = 0;
            for (size_t p = 0; p < text.size();) {
                const size_t zeile = text.find('\n', p);
                const std::string z = text.substr(p, zeile - p);
                if (z.rfind("#SHOWTABLE", 0) == 0) ++offen;
                if (z == "#END_OF_TEXT") --offen;
                ASSERT_GE(offen, 0);
                ASSERT_LE(offen, 1);
                p = zeile + 1;
            }
            EXPECT_EQ(offen, 0);
        }
    }
}

std::map<int, int>& zaehlung() {
    static std::map<int, int> z;
    return z;
}
int zaehle(int typ) { return zaehlung()[typ]; }

TEST_F(NADDruck, ParametersOfTheCheckedMaterials) {
    anwendung(0);
    SetNADNachweisZaehler(zaehle);
    struct {
        std::map<int, int> aktiv;
        bool beton, stahl, holz;
    } const faelle[] = {
        {{}, false, false, false},
        {{{82, 1}}, true, false, false},
        {{{41, 2}, {213, 1}}, true, true, false},
        {{{225, 3}}, false, false, true},
        {{{988, 4}, {999, 1}}, false, false, false},
        {{{44, 1}, {211, 1}, {221, 1}}, true, true, true},
    };
    for (const auto& fall : faelle) {
        zaehlung() = fall.aktiv;
        const std::string text = writtenBy(Drucke_NAD_Parameter);
        SCOPED_TRACE(text);
        EXPECT_EQ(enthaelt(text, " 2.4.2.4(1)"), fall.beton);
        EXPECT_EQ(enthaelt(text, " 6.1(1)"), fall.stahl);
        EXPECT_EQ(enthaelt(text, "(EC5)"), fall.holz);
    }
    zaehlung() = {{988, 4}, {999, 1}, {41, 2}, {43, 1}, {212, 5}, {222, 1}, {224, 1}};
    EXPECT_EQ(AnzahlNachweiseTypen988(), 5);
    EXPECT_EQ(AnzahlNachweiseEC2(), 3);
    EXPECT_EQ(AnzahlNachweiseEC3(), 5);
    EXPECT_EQ(AnzahlNachweiseEC5(), 2);
    SetNADNachweisZaehler(nullptr);
    EXPECT_EQ(AnzahlNachweiseEC2(), 0);
}

}  // namespace
