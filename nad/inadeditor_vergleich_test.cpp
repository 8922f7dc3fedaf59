// The EC2 page cut into steps against the body before the cut: the same items in the same order
// with the same places, texts, fonts, bound values and state words, and the same set afterwards,
// for every application group, both modes, both variants of every choice, editable or not and
// with either section open or closed.
#include "nad/inadeditor.h"

#include <cstdio>
#include <cstring>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "nad/inad.h"
#include "nad/inadapp.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

void EC2Editor_Fuellen_vorher(int area, NAD_EC2* set, int editierbar);

namespace {

class EC2EditorVergleich : public talp::test::ScriptedPlatform {
protected:
    void anwendung(int nummer) {
        if (nummer != 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/7Q-PROG/APP%04d.DEF", nummer);
            ASSERT_TRUE(talp::test::writeFile(execDir() + name, "#NADS 1\n"));
        }
        LiesAnwendungsDefinitionen();
        Set_CurOb_Application_Number(nummer != 0 ? nummer : 57);
    }
};

// Every field of every item of the area, pointers as addresses.
std::string inhalt(int area) {
    std::ostringstream o;
    const Scrollable_View_Area* a = SVA_GetArea(area);
    if (!a) return "keine Fläche";
    o << a->width << ' ' << a->height << '\n';
    for (const SVA_Item* it = a->first; it; it = it->next)
        o << it->kind << ' ' << it->colour << ' ' << it->font << ' ' << it->aux << ' ' << it->x1 << ' ' << it->y1 << ' '
          << it->x2 << ' ' << it->y2 << ' ' << it->aux2 << ' ' << it->value << ' ' << it->state << ' ' << it->dvalue
          << " [" << it->text << "] [" << it->text2 << "] " << it->hasText2 << ' ' << it->word << ' ' << it->target
          << ' ' << (it->state ? *it->state : -99) << ' ' << (it->value ? *it->value : -99) << '\n';
    return o.str();
}

// The check boxes of the two sections hold the addresses of their open flags.
void oeffne(int area, const char* titel, int offen) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_CHECKBOX && it->text == titel) *it->value = offen;
}

void waehle(NAD_EC2* e, int w) {
    for (int* p : {&e->Wahl_As_min_Balken, &e->Wahl_As_min_Stuetze, &e->Wahl_As_vmin_Wand, &e->Wahl_k2, &e->Wahl_k4,
                   &e->Wahl_v_min, &e->Wahl_nu_V, &e->Wahl_vl_min, &e->Wahl_nu_l, &e->Wahl_nu_1, &e->Wahl_nu_1l,
                   &e->Wahl_rho_w_min, &e->Wahl_lambda_lim, &e->Brand_Lambda_Wahl})
        *p = w;
}

TEST_F(EC2EditorVergleich, DieselbenElementeWieVorher) {
    const int anwendungen[] = {0, 32, 33, 50, 56, 57, 58, 94, 121, 150, 152, 220, 242};
    int faelle = 0;
    for (int a : anwendungen) {
        talp::resetAllModuleState();
        Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
        Activate_Prop_Sheet();
        const int area = SVA_Create(20, 40, 420, 740, 0, 1);
        anwendung(a);
        NAD_EC2* e = Get_Aktiv_NAD_EC2();
        ASSERT_NE(e, nullptr);
        for (int modus : {0, 1})
            for (int wahl : {1, 2})
                for (int editierbar : {0, 1})
                    for (int offen1 : {0, 1})
                        for (int offen2 : {0, 1}) {
                            SCOPED_TRACE(testing::Message() << "Anwendung " << a << " Modus " << modus << " Wahl "
                                                            << wahl << " editierbar " << editierbar << " offen "
                                                            << offen1 << offen2);
                            e->Modus = modus;
                            waehle(e, wahl);
                            e->k_Brand_Querschnitt = 0.5;
                            e->k_m_Brand = 0.25;
                            // Open or close the sections through the boxes of a first fill.
                            EC2Editor_Fuellen(area, e, 1);
                            oeffne(area, "EN 1992-1-1 (Eurocode 2, Grundnorm)", offen1);
                            oeffne(area, "EN 1992-1-2 (Eurocode 2, Brandfall)", offen2);
                            e->k_Brand_Querschnitt = 0.5;
                            e->k_m_Brand = 0.25;
                            NAD_EC2 vorher;
                            std::memcpy(&vorher, e, sizeof vorher);

                            EC2Editor_Fuellen(area, e, editierbar);
                            const std::string neu = inhalt(area);
                            NAD_EC2 nachNeu;
                            std::memcpy(&nachNeu, e, sizeof nachNeu);

                            std::memcpy(e, &vorher, sizeof vorher);
                            EC2Editor_Fuellen_vorher(area, e, editierbar);
                            const std::string alt = inhalt(area);
                            EXPECT_GT(neu.size(), 100u);
                            EXPECT_EQ(neu, alt);
                            EXPECT_EQ(std::memcmp(&nachNeu, e, sizeof nachNeu), 0);
                            ++faelle;
                        }
        SVA_Delete(area);
    }
    EXPECT_EQ(faelle, 13 * 32);
}

TEST_F(EC2EditorVergleich, OhneSatzLeer) {
    Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
    Activate_Prop_Sheet();
    const int area = SVA_Create(20, 40, 420, 740, 0, 1);
    EC2Editor_Fuellen(area, nullptr, 1);
    const std::string neu = inhalt(area);
    EC2Editor_Fuellen_vorher(area, nullptr, 1);
    EXPECT_EQ(neu, inhalt(area));
}

}  // namespace
