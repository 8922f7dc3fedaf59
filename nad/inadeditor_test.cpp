// The editor areas of the national annex's parameter sets, driven by scripted events.
#include "nad/inadeditor.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "nad/inad.h"
#include "nad/inadapp.h"
#include "platform/brovwin.h"
#include "platform/gsu.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

// A sheet at (100, 20) with one area of view (20, 40) to (403, 723) in sheet coordinates, i.e.
// the content's origin at (120, 60) on the screen (vertical slider).
class NADEditor : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 740, 0, 1);
        ASSERT_EQ(area, 0);
    }
    void anwendung(int nummer) {
        if (nummer != 0) {
            char name[32];
            std::snprintf(name, sizeof name, "/7Q-PROG/APP%04d.DEF", nummer);
            ASSERT_TRUE(talp::test::writeFile(execDir() + name, "#NADS 1\n"));
        }
        LiesAnwendungsDefinitionen();
        Set_CurOb_Application_Number(nummer != 0 ? nummer : 57);
        ASSERT_EQ(AlleRegelnDarstellenWert(), nummer == 0 ? 1 : 0);
    }
    std::vector<const SVA_Item*> items(int kind) const {
        std::vector<const SVA_Item*> v;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
            if (it->kind == kind) v.push_back(it);
        return v;
    }
    bool hatText(const std::string& t) const {
        for (const SVA_Item* it : items(SVA_TEXT))
            if (it->text == t) return true;
        for (const SVA_Item* it : items(SVA_CHECKBOX))
            if (it->text == t) return true;
        return false;
    }
    const SVA_Item* feld(const double* wert) const {
        for (const SVA_Item* it : items(SVA_FLOAT))
            if (it->dvalue == wert) return it;
        return nullptr;
    }
    // Clicks the content pixel (x, y) and runs the area's event.
    int klick(int x, int y) {
        click(L + x, T + y);
        Get_Mouse_Event();
        return SVA_Event(area);
    }
    // Types a value into the field bound to wert.
    void tippe(const double* wert, const std::string& eingabe) {
        const SVA_Item* f = feld(wert);
        ASSERT_NE(f, nullptr);
        click(L + f->x1 + 5, T + f->y1 - 2);
        type(eingabe);
        key(KEY_ENTER);
        Get_Mouse_Event();
        SVA_Event(area);
    }
    void bild(const std::string& name) {
        const char* dir = std::getenv("TALP_LOOK_DIR");
        const std::string path = (dir ? std::string(dir) : tempDir()) + "/" + name + ".png";
        EXPECT_TRUE(scripted::savePng(path, L, T, L + 400, T + 683));
        EXPECT_GT(std::filesystem::file_size(path), 100u);
    }
    static constexpr int L = 120, T = 60;
    int area = -1;
};

struct EC3Fall {
    int anwendung;
    size_t felder;
    bool hinweis, situation, anschluesse;
};

TEST_F(NADEditor, EC3SectionsFollowTheApplication) {
    const EC3Fall faelle[] = {
        {150, 7, false, false, true},
        {152, 3, true, false, false},
        {32, 6, false, true, false},
        {0, 10, true, false, true},
    };
    for (const EC3Fall& f : faelle) {
        SCOPED_TRACE(f.anwendung);
        talp::resetAllModuleState();
        Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 740, 0, 1);
        anwendung(f.anwendung);
        NAD_EC3* set = Get_Aktiv_NAD_EC3();
        EC3Editor_Fuellen(0, area, set, 1);
        bild("ec3_" + std::to_string(f.anwendung));
        EXPECT_EQ(items(SVA_FLOAT).size(), f.felder);
        EXPECT_EQ(hatText("Schweißnaht, Blech auf Lochleibung"), f.hinweis);
        EXPECT_EQ(hatText("ständige und vorüber-"), f.situation);
        EXPECT_EQ(hatText("EN 1993-1-8 (Eurocode 3, Anschlüsse)"), f.anschluesse);
        EXPECT_EQ(feld(&set->EC3_1.gamma_M0_A) != nullptr, f.felder == 6 || f.felder == 10);
    }
}

TEST_F(NADEditor, EC3EditsTheSetAndKeepsAClosedSection) {
    anwendung(0);
    NAD_EC3* set = Get_Aktiv_NAD_EC3();
    EC3Editor_Fuellen(0, area, set, 1);
    tippe(&set->EC3_1.gamma_M1, "1,1");
    EXPECT_DOUBLE_EQ(set->EC3_1.gamma_M1, 1.1);
    EC3Editor_Fuellen(0, area, set, 1);
    tippe(&set->EC3_8.gamma_M4, "1,2");
    EXPECT_DOUBLE_EQ(set->EC3_8.gamma_M4, 1.2);

    // Closing the first section keeps it closed when the page is filled again.
    EC3Editor_Fuellen(0, area, set, 1);
    klick(30, 18);
    EC3Editor_Fuellen(0, area, set, 1);
    bild("ec3_geschlossen");
    EXPECT_EQ(feld(&set->EC3_1.gamma_M0), nullptr);
    ASSERT_NE(feld(&set->EC3_8.gamma_M3), nullptr);
    EXPECT_EQ(feld(&set->EC3_8.gamma_M3)->y1, 50 + 106);

    // Not editable: every field is grey and a click changes nothing.
    EC3Editor_Fuellen(0, area, set, 0);
    for (const SVA_Item* f : items(SVA_FLOAT)) EXPECT_EQ(*f->state, 0);
    tippe(&set->EC3_8.gamma_M4, "9");
    EXPECT_DOUBLE_EQ(set->EC3_8.gamma_M4, 1.2);
}

TEST_F(NADEditor, EC0FieldsStandOverThePicture) {
    anwendung(0);
    NAD_EC0* set = Get_Aktiv_NAD_EC0();
    EC0Editor_Fuellen(area, set, 1);
    // 21 pairs and 12 categories of three factors.
    EXPECT_EQ(items(SVA_FLOAT).size(), 2u * 22 + 36);
    ASSERT_NE(feld(&set->Gamma[NAD_EC0_ARTEN * 2 + 6][0]), nullptr);
    EXPECT_EQ(feld(&set->Gamma[NAD_EC0_ARTEN * 2 + 6][0])->y1, 715);
    for (const double* ohne :
         {set->Gamma[5], set->Gamma[6], set->Gamma[13], set->Gamma[19], set->Gamma[26], set->Gamma[27]})
        EXPECT_EQ(feld(ohne), nullptr);
    EXPECT_EQ(feld(&set->Psi[3][1])->y1, 1171);
    EXPECT_EQ(feld(&set->Psi[3][1])->x1, 281);
    bild("ec0");
    tippe(&set->Gamma[0][0], "1,5");
    EXPECT_DOUBLE_EQ(set->Gamma[0][0], 1.5);
    EC0Editor_Fuellen(area, set, 0);
    for (const SVA_Item* f : items(SVA_FLOAT)) EXPECT_EQ(*f->state, 0);
}

struct EC5Fall {
    int anwendung;
    bool stabwerk, holzbauTitel, tabelle;
};

TEST_F(NADEditor, EC5BlocksFollowTheApplication) {
    const EC5Fall faelle[] = {
        {171, true, false, true},  {75, false, true, true}, {220, true, false, false},
        {32, false, false, false}, {0, true, true, true},
    };
    for (const EC5Fall& f : faelle) {
        SCOPED_TRACE(f.anwendung);
        talp::resetAllModuleState();
        Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 740, 0, 1);
        anwendung(f.anwendung);
        NAD_EC5* set = Get_Aktiv_NAD_EC5();
        EC5Editor_Fuellen(0, area, set, 1);
        bild("ec5_" + std::to_string(f.anwendung));
        EXPECT_EQ(hatText("Materialsicherheitsbeiwerte"), f.stabwerk);
        EXPECT_EQ(feld(&set->kmod[4][2]) != nullptr, f.stabwerk);
        EXPECT_EQ(hatText("Parameter für alle Brov-Holzbaunachweisprogramme"), f.holzbauTitel);
        EXPECT_EQ(hatText("Tabelle NA.1 anwenden"), f.tabelle);
        // Solid and glued laminated timber appear in the table only for the timber checks.
        EXPECT_EQ(feld(&set->gamma_M_LVL) != nullptr, f.tabelle);
        EXPECT_EQ(hatText("Außergewöhnliche Kombinationen"), f.tabelle && f.holzbauTitel);
        EXPECT_FALSE(hatText("Stahl in Verbindungen"));
    }
}

TEST_F(NADEditor, EC5NationalRulesAndTheCrackFactor) {
    anwendung(75);
    NAD_EC5* set = Get_Aktiv_NAD_EC5();
    set->Modus = 1;
    set->Rissfaktor_Regel = 1;
    EC5Editor_Fuellen(0, area, set, 1);
    bild("ec5_75_national");
    EXPECT_TRUE(hatText("Stahl in Verbindungen"));
    EXPECT_TRUE(hatText("Vereinfachtes Verfahren nach NA-DE"));
    // Filling shows the rule, a click on its box sets the national rule and back.
    EXPECT_EQ(set->Rissfaktor_Regel, 1);
    const SVA_Item* box = nullptr;
    for (const SVA_Item* it : items(SVA_CHECKBOX))
        if (it->y1 > 0 && it->text.empty() && it->value && *it->value == 0 && it->x1 == 80) {
            // The crack-factor box is the one just before the text "   cr nach NA-DE anwenden".
            for (const SVA_Item* n = it->next; n && n->kind != SVA_CHECKBOX; n = n->next)
                if (n->text == "   cr nach NA-DE anwenden") box = it;
        }
    ASSERT_NE(box, nullptr);
    const int bx = box->x1 - 14, by = box->y1 - 4;  // a box without a label stands left of its x
    klick(bx, by);
    EXPECT_EQ(set->Rissfaktor_Regel, 2);
    EC5Editor_Fuellen(0, area, set, 1);
    klick(bx, by);
    EXPECT_EQ(set->Rissfaktor_Regel, 1);

    set->Modus = 0;
    EC5Editor_Fuellen(0, area, set, 1);
    EXPECT_FALSE(hatText("Stahl in Verbindungen"));
    EXPECT_NE(feld(&set->kcr_Andere), nullptr);
}

TEST_F(NADEditor, EC5SectionsStayClosedAndFieldsFollowTheRule) {
    anwendung(0);
    NAD_EC5* set = Get_Aktiv_NAD_EC5();
    set->Rissfaktor_Regel = 2;
    EC5Editor_Fuellen(0, area, set, 1);
    ASSERT_NE(feld(&set->kcr_Vollholz), nullptr);
    EXPECT_EQ(*feld(&set->kcr_Vollholz)->state, 0);
    EXPECT_EQ(*feld(&set->gamma_M_Brand)->state, 1);
    tippe(&set->gamma_M_Brand, "1,1");
    EXPECT_DOUBLE_EQ(set->gamma_M_Brand, 1.1);

    klick(30, 41);  // the check box of the materials section
    EC5Editor_Fuellen(0, area, set, 1);
    EXPECT_EQ(feld(&set->gamma_M_Brand), nullptr);
    EXPECT_NE(feld(&set->kmod[0][0]), nullptr);
    bild("ec5_geschlossen");

    set->Rissfaktor_Regel = 1;
    EC5Editor_Fuellen(0, area, set, 0);
    for (const SVA_Item* f : items(SVA_FLOAT)) EXPECT_EQ(*f->state, 0);
    EC5Editor_Fuellen(0, area, set, 1);
    EXPECT_EQ(*feld(&set->kcr_Vollholz)->state, 1);
}

struct EC2Fall {
    int anwendung;
    size_t felder;  // 0: not counted
    bool brand, querschnitt, deckung;
};

TEST_F(NADEditor, EC2GroupsFollowTheApplication) {
    const EC2Fall faelle[] = {
        {150, 3, false, false, false}, {152, 3, false, false, false}, {32, 0, true, false, true},
        {33, 0, true, true, false},    {0, 0, true, true, true},
    };
    for (const EC2Fall& f : faelle) {
        SCOPED_TRACE(f.anwendung);
        talp::resetAllModuleState();
        Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
        Activate_Prop_Sheet();
        area = SVA_Create(20, 40, 420, 740, 0, 1);
        anwendung(f.anwendung);
        NAD_EC2* set = Get_Aktiv_NAD_EC2();
        EC2Editor_Fuellen(area, set, 1);
        bild("ec2_" + std::to_string(f.anwendung));
        if (f.anwendung == 0) {
            for (int teil = 1; teil <= 4; ++teil) {
                SVA_SetScrollFraction(area, 0, teil / 4.0);
                SVA_Refresh(area);
                bild("ec2_0_" + std::to_string(teil));
            }
            SVA_Delete(area);
            area = SVA_Create(20, 40, 420, 740, 0, 1);
            EC2Editor_Fuellen(area, set, 1);
        }
        if (f.felder) {
            EXPECT_EQ(items(SVA_FLOAT).size(), f.felder);
        }
        EXPECT_NE(feld(&set->alpha_cc), nullptr);
        EXPECT_EQ(hatText("EN 1992-1-2 (Eurocode 2, Brandfall)"), f.brand);
        EXPECT_EQ(feld(&set->cmin_dur[11]) != nullptr, f.deckung);
        if (f.brand) {
            // The fire section starts closed; with the general section closed its box stands at
            // y 37, and a click opens it.
            EXPECT_EQ(feld(&set->lambda_c_Faktor), nullptr);
            klick(30, 16);
            EC2Editor_Fuellen(area, set, 1);
            klick(30, 33);
            EC2Editor_Fuellen(area, set, 1);
            bild("ec2_brand_" + std::to_string(f.anwendung));
            EXPECT_TRUE(hatText("thermische Leitfähigkeit des Betons"));
            EXPECT_EQ(feld(&set->k_Brand_Querschnitt) != nullptr, f.querschnitt);
            EXPECT_EQ(feld(&set->k_m_Brand) != nullptr, f.anwendung != 33);
        }
    }
}

TEST_F(NADEditor, EC2ClosedGeneralSectionAndChoiceGroups) {
    anwendung(32);
    NAD_EC2* set = Get_Aktiv_NAD_EC2();
    set->Wahl_k2 = 1;
    EC2Editor_Fuellen(area, set, 1);
    const SVA_Item* k2 = feld(&set->k2_Uml);
    ASSERT_NE(k2, nullptr);
    const int zeile1 = k2->y1;
    EXPECT_TRUE(hatText("(Funktion wird ignoriert)"));
    // Switching the choice moves the field to the second row.
    set->Wahl_k2 = 2;
    EC2Editor_Fuellen(area, set, 1);
    ASSERT_NE(feld(&set->k2_Uml), nullptr);
    EXPECT_EQ(feld(&set->k2_Uml)->y1, zeile1 + 18);
    EXPECT_TRUE(hatText("= Funktion von x"));
    tippe(&set->alpha_cc, "0,85");
    EXPECT_DOUBLE_EQ(set->alpha_cc, 0.85);

    // With the general section closed the fire heading stands 17 pixels below y 20.
    EC2Editor_Fuellen(area, set, 1);
    klick(30, 16);
    EC2Editor_Fuellen(area, set, 1);
    bild("ec2_geschlossen");
    EXPECT_EQ(feld(&set->alpha_cc), nullptr);
    const auto boxen = items(SVA_CHECKBOX);
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_EQ(boxen[1]->y1, 37);
}

TEST_F(NADEditor, EC2NotEditableAndNationalMode) {
    anwendung(32);
    NAD_EC2* set = Get_Aktiv_NAD_EC2();
    EC2Editor_Fuellen(area, set, 0);
    for (const SVA_Item* f : items(SVA_FLOAT)) EXPECT_EQ(*f->state, 0);
    for (const SVA_Item* r : items(SVA_RADIO)) EXPECT_EQ(*r->state, 0);
    EXPECT_TRUE(hatText("für die Anforderungsklasse S4"));
    EXPECT_TRUE(hatText("(vgl. Tabelle 4.4N)"));
    EXPECT_TRUE(hatText("(vgl. Tabelle 7.4N)"));

    talp::resetAllModuleState();
    Define_Prop_Sheet(100, 20, 540, 760, 1, 0, "Editor", 40, 1);
    Activate_Prop_Sheet();
    area = SVA_Create(20, 40, 420, 740, 0, 1);
    anwendung(0);
    set = Get_Aktiv_NAD_EC2();
    set->Modus = 1;
    set->Wahl_As_min_Balken = 2;
    set->k_Brand_Querschnitt = 0.9;
    set->k_m_Brand = 0.95;
    EC2Editor_Fuellen(area, set, 1);
    EXPECT_EQ(feld(&set->lambda_lim), nullptr);
    EXPECT_EQ(feld(&set->k_p), nullptr);
    EXPECT_EQ(feld(&set->As_min_Balken), nullptr);
    EXPECT_TRUE(hatText("s. NA-DE"));
    EXPECT_DOUBLE_EQ(set->k_Brand_Querschnitt, 1.0);
    EXPECT_DOUBLE_EQ(set->k_m_Brand, 1.0);
    // The torsion rows follow the shear choice and cannot be changed there.
    int grau = 0;
    for (const SVA_Item* r : items(SVA_RADIO)) grau += r->value == &set->Wahl_nu_V && *r->state == 0;
    EXPECT_EQ(grau, 2);
}

TEST_F(NADEditor, EC2EtaStandsAfterTheLightweightConstantOnly) {
    // nu_l, nu_l (torsion) and nu_1l: as constants the page shows "0.500 eta_1"; as factors
    // row 2 shows "mit x =" and the field alone, the formula beside it holds eta_1.
    anwendung(0);
    NAD_EC2* set = Get_Aktiv_NAD_EC2();
    auto etas = [&] {
        int n = 0;
        for (const SVA_Item* it : items(SVA_TEXT))
            n += it->text ==
                 "\xC1"
                 "1";
        return n;
    };
    set->Wahl_nu_l = 2;
    set->Wahl_nu_1l = 2;
    EC2Editor_Fuellen(area, set, 1);
    EXPECT_EQ(etas(), 0);
    set->Wahl_nu_l = 1;
    EC2Editor_Fuellen(area, set, 1);
    EXPECT_EQ(etas(), 2);
    set->Wahl_nu_1l = 1;
    EC2Editor_Fuellen(area, set, 1);
    EXPECT_EQ(etas(), 3);
}

}  // namespace
