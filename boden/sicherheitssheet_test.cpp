// The safety-factor sheet driven step by step through scripted events: the pages by project
// flags, red values, the restore links, raising too small values and the undo on cancel.
#include "boden/sicherheitssheet.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// What the sheet showed at one filling of a page.
struct Bild {
    int seite = 0;
    std::vector<std::string> texte;
    int rot = 0;    // factor fields drawn red
    int klick = 0;  // click areas (the restore link when it is live)
};

// The run of one sheet: when a filling finds no event queued, the page is recorded and the next
// step queues its events (the last step ends the sheet).  A filling after the last step cancels,
// so a wrong step cannot leave the sheet waiting.
struct Lauf {
    std::deque<std::function<void(int area)>> schritte;
    std::vector<Bild> bilder;
    int ueberzaehlig = 0;
} lauf;

const Scrollable_View_Area* bereich(int area) { return SVA_GetArea(area); }

const SVA_Item* feldVon(int area, const double* wert) {
    for (const SVA_Item* it = bereich(area)->first; it; it = it->next)
        if (it->kind == SVA_FLOAT && it->dvalue == wert) return it;
    return nullptr;
}

void beobachte(int area, int seite) {
    if (scripted::pending() > 0) return;
    Bild b;
    b.seite = seite;
    const int rot = Nearest_Color_Index(255, 0, 0);
    for (const SVA_Item* it = bereich(area)->first; it; it = it->next) {
        if (!it->text.empty() && it->kind == SVA_TEXT) b.texte.push_back(it->text);
        if (it->kind == SVA_FLOAT && it->colour == rot) ++b.rot;
        if (it->kind == SVA_CLICKAREA) ++b.klick;
    }
    lauf.bilder.push_back(b);
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        scripted::pushSheetResult(100);
        return;
    }
    auto schritt = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    schritt(area);
}

// Events of the steps.
void tippe(int area, const double* wert, const std::string& text) {
    const SVA_Item* f = feldVon(area, wert);
    ASSERT_NE(f, nullptr);
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + f->x1 + 12, oy + f->y1 - 4);
    scripted::pushRelease(ox + f->x1 + 12, oy + f->y1 - 4);
    scripted::pushText(text);
    scripted::pushSheetResult(7);  // a code the sheet ignores: the page is shown again
}

void klickeStandardwerte(int area) {
    for (const SVA_Item* it = bereich(area)->first; it; it = it->next)
        if (it->kind == SVA_CLICKAREA) {
            int ox = 0, oy = 0;
            SVA_GetScreenOrigin(area, &ox, &oy);
            const int x = ox + (it->x1 + it->x2) / 2, y = oy + (it->y1 + it->y2) / 2;
            scripted::pushPress(x, y);
            scripted::pushRelease(x, y);
            scripted::pushSheetResult(7);  // the page is shown again
            return;
        }
    ADD_FAILURE() << "no restore link";
}

bool hat(const Bild& b, const std::string& text) {
    for (const auto& t : b.texte)
        if (t == text) return true;
    return false;
}

class Sicherheitssheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetSicherheitsbeiwerteBeobachter(beobachte);
        InitBODEN_SICHERHEIT_GLOBAL(&global);
        InitBODEN_GAMMA(&gamma, 1, 1, BODEN_GAMMA_FLAGS_PROJEKT);
    }
    void TearDown() override {
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    static void reset() { talp::resetAllModuleState(); }
    // Whether a message from the k-th on holds the text.
    static bool gemeldet(const std::string& text, std::size_t ab = 0) {
        const auto& ms = scripted::messages();
        for (std::size_t k = ab; k < ms.size(); ++k)
            for (const auto& l : ms[k].lines)
                if (l.find(text) != std::string::npos) return true;
        return false;
    }
    void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    BODEN_SICHERHEIT_GLOBAL global;
    BODEN_GAMMA gamma;
};

TEST_F(Sicherheitssheet, ProjectFlagsShowTheirGroupsOnBothPages) {
    schritt([](int) { scripted::pushSheetResult(1001); });
    schritt([](int) { scripted::pushSheetResult(200); });
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(nullptr, &gamma, 1), 1);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    const Bild& e = lauf.bilder[0];
    const Bild& r = lauf.bilder[1];
    EXPECT_EQ(e.seite, 0);
    EXPECT_TRUE(hat(e, "Teilsicherheitsbeiwerte für Einwirkungen und Beanspruchnungen"));
    EXPECT_TRUE(hat(e, "GZ 1B: Grenzzustand des Versagens von Bauwerken und Bauteilen"));
    EXPECT_TRUE(hat(e, "GZ 2: Grenzzustand der Gebrauchstauglichkeit"));
    EXPECT_TRUE(hat(e, "für veränderliche Einwirkungen"));
    EXPECT_FALSE(hat(e, "GZ 1A: Grenzzustand des Verlustes der Lagesicherheit"));
    EXPECT_FALSE(hat(e, "GZ 1C: Grenzzustand des Verlustes der Gesamtstandsicherheit"));
    EXPECT_EQ(r.seite, 1);
    EXPECT_TRUE(hat(r, "Bodenwiderstände"));
    EXPECT_TRUE(hat(r, "Gleitwiderstand"));
    EXPECT_FALSE(hat(r, "Pfahlwiderstände"));
    EXPECT_FALSE(hat(r, "Verpressankerwiderstände"));
    EXPECT_FALSE(hat(r, "Scherfestigkeit"));
    EXPECT_EQ(e.rot + r.rot, 0);
    EXPECT_EQ(SheetHoeheSicherheitsbeiwerte(&gamma, 1), 305);
}

TEST_F(Sicherheitssheet, PageHeightsFollowTheGroups) {
    // Drawn into an area of their own, outside a sheet.
    const int area = SVA_Create(0, 0, 600, 700, 0, 1);
    ASSERT_GE(area, 0);
    struct Fall {
        int flags, e, r;
    } const faelle[] = {
        {BODEN_GAMMA_FLAGS_PROJEKT, 74 + 28 + 4 * 21 + 70, 74 + 28 + 3 * 21},
        {BODEN_GAMMA_GZ1A | BODEN_GAMMA_GZ1B | BODEN_GAMMA_GZ1C, 74 + 3 * 28 + 11 * 21, 74 + 2 * 28 + 18 * 21},
        {0, 74, 74},
    };
    for (const Fall& f : faelle) {
        gamma.Flags = f.flags;
        VA_SetArea(area);
        EXPECT_EQ(SeiteBODEN_GAMMA_E(10, 30, &gamma), f.e) << f.flags;
        EXPECT_EQ(SeiteBODEN_GAMMA_R(10, 30, &gamma), f.r) << f.flags;
    }
    BODEN_SICHERHEIT_GLOBAL s;
    InitBODEN_SICHERHEIT_GLOBAL(&s);
    EXPECT_EQ(SeiteBODEN_SICHERHEIT_GLOBAL_Pos(50, 60, &s), 323);
    EXPECT_NE(feldVon(area, &s.Wert[8][2]), nullptr);
    EXPECT_EQ(feldVon(area, &s.Wert[8][2])->y1, 325 + 30);
}

TEST_F(Sicherheitssheet, RestoreLinkRestoresItsSideOnlyAndCancelBringsBackTheStart) {
    gamma.R[1][2] = 1.5;  // an edit made before the sheet opened
    BODEN_GAMMA vorher = gamma;
    auto* g = &gamma;
    // Einwirkung: γ_G of row 6 LF 1 typed.
    schritt([g](int area) { tippe(area, &g->E[5][0], "1.7"); });
    schritt([](int) { scripted::pushSheetResult(1001); });
    // Widerstand: the red field of row 13 and a live link; restore.
    schritt([](int area) { klickeStandardwerte(area); });
    schritt([](int) { scripted::pushSheetResult(1000); });
    schritt([](int) { scripted::pushSheetResult(200); });
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(nullptr, &gamma, 1), 1);
    EXPECT_DOUBLE_EQ(gamma.E[5][0], 1.7);               // the action side kept its edit
    EXPECT_DOUBLE_EQ(gamma.R[1][2], 1.10);              // the resistance side is standard again
    EXPECT_EQ(gamma.Flags, BODEN_GAMMA_FLAGS_PROJEKT);  // the flag word stays
    ASSERT_GE(lauf.bilder.size(), 5u);
    EXPECT_EQ(lauf.bilder[1].rot, 1);  // Einwirkung with the typed value
    EXPECT_EQ(lauf.bilder[2].rot, 1);  // Widerstand before the restore, with a live link
    EXPECT_EQ(lauf.bilder[2].klick, 1);
    EXPECT_EQ(lauf.bilder[3].rot, 0);  // after it, the link grey
    EXPECT_EQ(lauf.bilder[3].klick, 0);
    EXPECT_EQ(lauf.bilder[4].rot, 1);  // Einwirkung with the typed value

    // The same edits, then cancel: the record is back as it was when the sheet opened.
    gamma = vorher;
    reset();
    lauf = Lauf{};
    SetSicherheitsbeiwerteBeobachter(beobachte);
    schritt([g](int area) { tippe(area, &g->E[5][0], "1.7"); });
    schritt([](int) { scripted::pushSheetResult(1001); });
    schritt([](int area) { klickeStandardwerte(area); });
    schritt([](int) { scripted::pushSheetResult(100); });
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(nullptr, &gamma, 1), 0);
    EXPECT_DOUBLE_EQ(gamma.E[5][0], vorher.E[5][0]);
    EXPECT_DOUBLE_EQ(gamma.R[1][2], 1.5);
}

TEST_F(Sicherheitssheet, ValueEqualAfterRoundingIsRedWhileTheLinkIsGrey) {
    gamma.R[1][2] = 1.104;
    schritt([](int) { scripted::pushSheetResult(1001); });
    schritt([](int) { scripted::pushSheetResult(200); });
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(nullptr, &gamma, 1), 1);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    EXPECT_EQ(lauf.bilder[1].rot, 1);
    EXPECT_EQ(lauf.bilder[1].klick, 0);  // the link is inactive
}

TEST_F(Sicherheitssheet, GlobalPageTakesTypedValuesRaisesTooSmallOnesAndUndoesOnCancel) {
    struct Fall {
        const char* tippen;
        int ende;
        int ergebnis;
        double erwartet;
        bool meldung;
    } const faelle[] = {
        {"2.5", 200, 1, 2.5, false},
        {"0", 200, 1, BODEN_FAKTOR_MIN, true},
        {"-1", 200, 1, BODEN_FAKTOR_MIN, true},
        {"2.5", 100, 0, 2.0, false},
    };
    for (const Fall& f : faelle) {
        reset();
        lauf = Lauf{};
        SetSicherheitsbeiwerteBeobachter(beobachte);
        InitBODEN_SICHERHEIT_GLOBAL(&global);
        auto* s = &global;
        const std::string text = f.tippen;
        const int ende = f.ende;
        schritt([s, text, ende](int area) {
            tippe(area, &s->Wert[0][0], text);
            scripted::pushSheetResult(ende);
        });
        // A refused confirm shows the page again with the raised value.
        if (f.meldung) schritt([](int) { scripted::pushSheetResult(200); });
        const std::size_t ab = scripted::messages().size();
        EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(&global, nullptr, 0), f.ergebnis) << text;
        EXPECT_DOUBLE_EQ(global.Wert[0][0], f.erwartet) << text;
        EXPECT_EQ(gemeldet("Grundbruch, Bezugsgröße Last LF 1 darf den Wert 0.01 nicht unterschreiten", ab), f.meldung)
            << text;
        ASSERT_FALSE(lauf.bilder.empty());
        EXPECT_TRUE(hat(lauf.bilder[0], "Globale Sicherheiten"));
        EXPECT_TRUE(hat(lauf.bilder[0], "Pfähle mit größerer Wechselbeanspruchung"));
    }
}

TEST_F(Sicherheitssheet, NothingToShowReturnsZero) {
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(nullptr, &gamma, 0), 0);
    EXPECT_EQ(EditSicherheitsbeiwertePropertySheet(&global, nullptr, 1), 0);
    EXPECT_TRUE(lauf.bilder.empty());
}

}  // namespace
