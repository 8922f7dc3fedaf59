#include "foundation/blaetter/standsicherheitsblatt.h"

#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/boden.h"
#include "dialog/isva.h"
#include "foundation/blaetter/blattlauf_test.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/modell/projektdaten.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using blattlauf::Bild;
using blattlauf::Lauf;
blattlauf::Lauf lauf;

void beobachte(int area, int seite) { blattlauf::Beobachte(lauf, {nullptr, "STAND_PNG", "stand", 100}, area, seite); }

bool hat(const Bild& b, const std::string& text) {
    for (const auto& t : b.texte)
        if (t == text) return true;
    return false;
}

constexpr const char* kKeineWerte =
    "Für die aktuellen Nachweisparameter sind keine Bodenkennwerte zur Berechnung erforderlich!";

// A profile of a sand, a clay and a rock layer.
class StandSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        BODEN_PROFIL& p = Talp().Boden.Profil;
        InitAllocBODEN_SCHICHT(3, &p.Schicht);
        p.Anzahl = 3;
        p.Schicht[0].Typ = 0;
        p.Schicht[1].Typ = 1;
        p.Schicht[2].Typ = 2;
        Talp().Boden.Nachweisfuehrung = 2;
        TalpProgramm().Veraltet = 0;
    }
    void TearDown() override {
        SetEingabeBeobachter(nullptr);
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    static void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void seite(int n) { scripted::pushSheetResult(1000 + n); }
    static void bestaetigen() { scripted::pushSheetResult(200); }
    static void abbrechen() { scripted::pushSheetResult(100); }
    static std::vector<int> typen() {
        std::vector<int> t;
        for (const BODEN_SCHICHT& s : Talp().Boden.Profil.Schicht) t.push_back(s.Typ);
        return t;
    }
};

TEST_F(StandSheet, ConfirmingKeepsTheLayerTypesAndTheMobilisationFactors) {
    schritt([](int) { seite(2); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditStandsicherheitPropertySheet(), 1);
    EXPECT_EQ(typen(), (std::vector<int>{0, 1, 2}));
    EXPECT_DOUBLE_EQ(Talp().Boden.MobilGrundbruch, 0.5);
    EXPECT_DOUBLE_EQ(Talp().Boden.MobilGleiten, 0.5);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    ASSERT_GE(lauf.bilder.size(), 2u);
    EXPECT_FALSE(hat(lauf.bilder[1], kKeineWerte));
}

// The wall-friction factor as stored, the list entry shown and the factor stored back.
struct ReibungFall {
    const char* name;
    double gespeichert;
    int eintraege, index;
    double zurueck;
};

class StandReibung : public StandSheet, public ::testing::WithParamInterface<ReibungFall> {};

TEST_P(StandReibung, TheWallFrictionFactorIsShownAndKept) {
    const ReibungFall& f = GetParam();
    Talp().Boden.Wandreibungsfaktor = f.gespeichert;
    int eintraege = 0, index = -1;
    schritt([&](int) {
        eintraege = StandSheetWandreibungEintraege();
        index = StandSheetWandreibungAuswahl();
        bestaetigen();
    });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    EXPECT_EQ(eintraege, f.eintraege);
    EXPECT_EQ(index, f.index);
    EXPECT_DOUBLE_EQ(Talp().Boden.Wandreibungsfaktor, f.zurueck);
}

INSTANTIATE_TEST_SUITE_P(Faelle, StandReibung,
                         ::testing::Values(ReibungFall{"Null", 0.0, 4, 0, 0.0},
                                           ReibungFall{"EinDrittel", 1.0 / 3.0, 4, 1, 1.0 / 3.0},
                                           ReibungFall{"ZweiDrittel", 2.0 / 3.0, 4, 2, 2.0 / 3.0},
                                           ReibungFall{"Eins", 1.0, 4, 3, 1.0}, ReibungFall{"EinHalb", 0.5, 5, 4, 0.5}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(StandSheet, SimpleCasesNeglectThePassiveEarthPressureAndNeedNoSoilValues) {
    BODEN& b = Talp().Boden;
    b.Nachweisfuehrung = 0;
    b.Erdwiderstand = 1;
    schritt([](int) { seite(2); });
    schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    ASSERT_GE(lauf.bilder.size(), 2u);
    EXPECT_EQ(lauf.bilder[1].seite, 2);
    EXPECT_TRUE(hat(lauf.bilder[1], kKeineWerte));
    EXPECT_EQ(b.Erdwiderstand, 0);
    EXPECT_EQ(b.Regelfall, 1);
    EXPECT_EQ(b.Grundbruch, 0);
    EXPECT_EQ(b.Setzungen, 0);
    EXPECT_EQ(b.Profil.Anzahl, 3);  // the layers stay without their table
    EXPECT_EQ(typen(), (std::vector<int>{0, 1, 2}));
}

TEST_F(StandSheet, CancelRestoresTheWholeRecord) {
    BODEN& b = Talp().Boden;
    schritt([](int) { seite(1); });
    schritt([](int) { seite(2); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditStandsicherheitPropertySheet(), 0);
    EXPECT_DOUBLE_EQ(b.MobilGrundbruch, 0.5);
    EXPECT_EQ(b.Nachweisfuehrung, 2);
    EXPECT_EQ(typen(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
}

TEST_F(StandSheet, WithoutExternalChecksTheSheetHasTwoPages) {
    Talp().Boden.Standsicherheit = 0;
    schritt([](int) { seite(1); });
    schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    EXPECT_EQ(lauf.bilder[0].seite, 0);
    EXPECT_EQ(lauf.bilder[1].seite, 2);  // the second page is the soil page
}

TEST_F(StandSheet, TheIndividualModeShowsTheCheckParameters) {
    Talp().Param.NormBoden = 0;
    const std::string png = tempDir() + "/nachweisparameter.png";
    schritt([](int) { seite(1); });
    schritt([&png](int) {
        snapshotAtNextWait(std::getenv("STAND_PNG") ? std::string(std::getenv("STAND_PNG")) + "/stand-np.png" : png);
        nextSheetReturns(7);  // a code the sheet ignores; the snapshot is taken while it waits
    });
    schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    EXPECT_FALSE(snapshotPending());
    ASSERT_EQ(lauf.bilder.size(), 3u);
    const Bild& b = lauf.bilder[1];
    EXPECT_EQ(b.seite, 1);
    EXPECT_TRUE(hat(b, "Bezugsgröße"));
    EXPECT_TRUE(hat(b, "Sohlreibungswinkel"));
    EXPECT_TRUE(hat(b, "\xF8  (um die x-Achse)"));
}

}  // namespace
