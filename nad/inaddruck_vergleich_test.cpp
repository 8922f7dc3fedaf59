// The printout of the general rules cut into steps against the body before the cut: the same
// bytes for every application group, both modes and both variants of every choice.
#include "nad/inaddruck.h"

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "nad/inad.h"
#include "nad/inadapp.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

void Drucke_NAD_EC2_Grundnorm_vorher(std::FILE* f);

namespace {

using talp::test::writeFile;
using talp::test::writtenBy;

class GrundnormVergleich : public talp::test::ScriptedPlatform {
protected:
    void anwendung(int nummer) {
        if (nummer != 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/7Q-PROG/APP%04d.DEF", nummer);
            ASSERT_TRUE(writeFile(execDir() + name, "#NADS 1\n"));
        }
        LiesAnwendungsDefinitionen();
        Set_CurOb_Application_Number(nummer != 0 ? nummer : 57);
    }
};

void waehle(NAD_EC2* e, int w) {
    for (int* p : {&e->Wahl_As_min_Balken, &e->Wahl_As_min_Stuetze, &e->Wahl_As_vmin_Wand, &e->Wahl_k2, &e->Wahl_k4,
                   &e->Wahl_v_min, &e->Wahl_nu_V, &e->Wahl_vl_min, &e->Wahl_nu_l, &e->Wahl_nu_1, &e->Wahl_nu_1l,
                   &e->Wahl_rho_w_min, &e->Wahl_lambda_lim})
        *p = w;
}

TEST_F(GrundnormVergleich, DieselbenBytesWieVorher) {
    // 0: all rules; the others are the application numbers the printout tells apart, and 57 one
    // it does not.
    const int anwendungen[] = {0, 32, 33, 50, 56, 57, 58, 94, 121, 150, 152, 220, 242};
    int faelle = 0;
    for (int a : anwendungen)
        for (int modus : {0, 1})
            for (int wahl : {1, 2}) {
                SCOPED_TRACE(testing::Message() << "Anwendung " << a << " Modus " << modus << " Wahl " << wahl);
                talp::resetAllModuleState();
                anwendung(a);
                NAD_EC2* e = Get_Aktiv_NAD_EC2();
                ASSERT_NE(e, nullptr);
                e->Modus = modus;
                waehle(e, wahl);
                const std::string neu = writtenBy(Drucke_NAD_EC2_Grundnorm);
                const std::string alt = writtenBy(Drucke_NAD_EC2_Grundnorm_vorher);
                EXPECT_GT(neu.size(), 100u);
                EXPECT_EQ(neu, alt);
                ++faelle;
            }
    EXPECT_EQ(faelle, 52);
    // Without a list nothing happens.
    Drucke_NAD_EC2_Grundnorm(nullptr);
    Drucke_NAD_EC2_Grundnorm_vorher(nullptr);
}

}  // namespace
