// Tests of the sheet "Wahl der Bewehrung" driven by scripted events: the pocket page, the bottom
// reinforcement, changes reported and undone by cancel, the punching pair, every page of a pocket footing.
#include "foundation/blaetter/bewehrungsblatt.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "foundation/blaetter/blattlauf_test.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/projektdaten.h"
#include "material/bewwahl.h"
#include "material/zavbewwahl.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "werkstoffe/staebe.h"

namespace {

using blattlauf::Bild;
using blattlauf::Lauf;
blattlauf::Lauf lauf;

void beobachte(int area, int seite) {
    blattlauf::Beobachte(lauf, {nullptr, "BEWEHRUNG_PNG", "bewehrung", 100}, area, seite);
}

int zaehle(const Bild& b, const std::string& text) {
    return static_cast<int>(std::count(b.texte.begin(), b.texte.end(), text));
}
bool hat(const Bild& b, const std::string& text) { return zaehle(b, text) > 0; }

constexpr const char* kNichtErforderlich = "nicht erforderlich";
constexpr const char* kNichtMoeglich = "Bemessung nicht möglich !";

// A position with a required area whose bars are already chosen for it, as the calculation
// leaves it.
void erforderlich(BEWWAHLPOS* p, double as, int flags = 0) {
    p->as_erf = as;
    BewWahlZeileBerechnen(p, flags);
}

class BewehrungSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        // Every position as the calculation leaves it: no requirement, its bars computed.
        BEWEHRUNGSWAHL& b = Talp().Bewehrungswahl;
        InitBEWEHRUNGSWAHL(&b);
        for (auto* gruppe : {b.Koecher, b.Stuetze, b.Rundschnitt, b.Durchstanz})
            for (int i = 0; i < (gruppe == b.Rundschnitt ? 2 : 3); ++i) BewWahlZeileBerechnen(&gruppe[i], 0);
        for (BEWWAHLPOS* p : {&b.ObenX, &b.ObenY, &b.UntenX, &b.UntenY, &b.DurchstanzZusatz})
            BewWahlZeileBerechnen(p, 0);
        for (int i = 0; i < 8; ++i) {
            BewWahlZeileBerechnen(&b.StreifenX[i], 0);
            BewWahlZeileBerechnen(&b.StreifenY[i], 0);
        }
        for (BEWWAHLPOS& r : b.Reihen) BewWahlZeileBerechnen(&r, 0);
    }
    void TearDown() override {
        SetEingabeBeobachter(nullptr);
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    static BEWEHRUNGSWAHL& w() { return Talp().Bewehrungswahl; }
    static void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void seite(int n) { scripted::pushSheetResult(1000 + n); }
    static void bestaetigen() { scripted::pushSheetResult(200); }
    static void abbrechen() { scripted::pushSheetResult(100); }
    static std::vector<int> seiten() {
        std::vector<int> s;
        for (const Bild& b : lauf.bilder) s.push_back(b.seite);
        return s;
    }
};

// The pages of each kind of footing, visited in order.
struct SeitenFall {
    const char* name;
    int fundamenttyp, anschluss;
    std::vector<int> seiten;  // 0 pocket, 1 bending, 2 punching
};

class BewehrungSeiten : public BewehrungSheet, public ::testing::WithParamInterface<SeitenFall> {};

TEST_P(BewehrungSeiten, EachKindOfFootingHasItsPages) {
    const SeitenFall& f = GetParam();
    Talp().Param.Fundamenttyp = f.fundamenttyp;
    Talp().Param.Stuetzenanschluss = f.anschluss;
    for (size_t i = 1; i < f.seiten.size(); ++i) schritt([i](int) { seite(static_cast<int>(i)); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_EQ(seiten(), f.seiten);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BewehrungSeiten,
                         ::testing::Values(SeitenFall{"Streifenfundament", 1, 0, {1}},
                                           SeitenFall{"Streifenfundament_mit_Koecherwert", 1, 1, {1}},
                                           SeitenFall{"Koecherfundament", 0, 1, {0, 1, 2}},
                                           SeitenFall{"monolithisch", 0, 0, {1, 2}},
                                           SeitenFall{"Fussplatte", 0, 2, {1, 2}}),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(BewehrungSheet, ThePocketPageShowsThePositionsOfItsDesignModel) {
    Talp().Param.Stuetzenanschluss = 1;
    for (int modell : {0, 1}) {
        Talp().Koecher.Bemessungsmodell = modell;
        schritt([](int) { abbrechen(); });
        EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    }
    ASSERT_EQ(lauf.bilder.size(), 2u);
    const Bild& heft411 = lauf.bilder[0];
    const Bild& dbv = lauf.bilder[1];
    for (const Bild* b : {&heft411, &dbv}) {
        EXPECT_EQ(b->seite, 0);
        EXPECT_TRUE(hat(*b, "vertikale Köcherbewehrung"));
        EXPECT_TRUE(hat(*b, "horizontale Köcherbewehrung"));
        EXPECT_EQ(zaehle(*b, "einheitlich"), 1);  // the horizontal group has no coupling
    }
    EXPECT_TRUE(hat(heft411, "horizontal je Köcherseitenwand"));
    EXPECT_TRUE(hat(heft411, "vertikal für Wand 1 und 2 jeweils"));
    EXPECT_TRUE(hat(heft411, "vertikal für Wand 3 und 4 jeweils"));
    EXPECT_FALSE(hat(heft411, "horizontale Umfassungsbügel"));
    EXPECT_TRUE(hat(dbv, "horizontale Umfassungsbügel"));
    EXPECT_TRUE(hat(dbv, "vertikal für Seite 1 und 2 jeweils"));
    EXPECT_TRUE(hat(dbv, "vertikal für Seite 3 und 4 jeweils"));
    EXPECT_FALSE(hat(dbv, "vertikal für Wand 1 und 2 jeweils"));
}

// Distributed bottom reinforcement: one row per strip in x and in y.
struct StreifenFall {
    int x, y;              // the strip counts of the record
    int zeilenX, zeilenY;  // rows shown (a record holds at most 8 strips per direction)
};

class BewehrungStreifen : public BewehrungSheet, public ::testing::WithParamInterface<StreifenFall> {};

TEST_P(BewehrungStreifen, DistributedBottomReinforcementShowsOneRowPerStrip) {
    const StreifenFall& f = GetParam();
    Talp().Platte.Verteilung = 1;
    w().StreifenXAnzahl = f.x;
    w().StreifenYAnzahl = f.y;
    for (int i = 0; i < 8; ++i) {
        w().StreifenX[i].name = "Streifen x";
        w().StreifenY[i].name = "Streifen y";
    }
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(lauf.bilder.size(), 1u);
    const Bild& b = lauf.bilder[0];
    EXPECT_TRUE(hat(b, "untere Bewehrung in x-Richtung"));
    EXPECT_TRUE(hat(b, "untere Bewehrung in y-Richtung"));
    EXPECT_FALSE(hat(b, "untere Bewehrung"));
    EXPECT_EQ(zaehle(b, "Streifen x"), f.zeilenX);
    EXPECT_EQ(zaehle(b, "Streifen y"), f.zeilenY);
}

INSTANTIATE_TEST_SUITE_P(Faelle, BewehrungStreifen,
                         ::testing::Values(StreifenFall{3, 5, 3, 5}, StreifenFall{8, 0, 8, 0}, StreifenFall{0, 0, 0, 0},
                                           StreifenFall{12, -3, 8, 0}));

TEST_F(BewehrungSheet, UndistributedBottomReinforcementShowsTheTwoDirections) {
    erforderlich(&w().ObenX, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(lauf.bilder.size(), 1u);
    const Bild& b = lauf.bilder[0];
    EXPECT_TRUE(hat(b, "obere Bewehrung"));
    EXPECT_TRUE(hat(b, "untere Bewehrung"));
    EXPECT_FALSE(hat(b, kNichtErforderlich));
    EXPECT_EQ(zaehle(b, "einheitlich"), 2);
    EXPECT_EQ(zaehle(b, "in x-Richtung gleichmäßig zu verteilen"), 2);
    EXPECT_EQ(zaehle(b, "in y-Richtung gleichmäßig zu verteilen"), 2);
}

TEST_F(BewehrungSheet, ConfirmingUntouchedReturnsNoChange) {
    erforderlich(&w().ObenX, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().ObenY, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    schritt([](int) { seite(1); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
}

// The provided areas of a group that needs no reinforcement are cleared on confirmation, which
// is not a change of the user's; a cancel keeps them.
TEST_F(BewehrungSheet, ClearedAreasOfUnneededGroupsCountAsNoChange) {
    w().ObenX.as_vorh = 3e-4;
    w().ObenY.as_vorh = 3e-4;
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_DOUBLE_EQ(w().ObenX.as_vorh, 3e-4);
    ASSERT_EQ(lauf.bilder.size(), 1u);
    EXPECT_TRUE(hat(lauf.bilder[0], kNichtErforderlich));

    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_DOUBLE_EQ(w().ObenX.as_vorh, 0.0);
    EXPECT_DOUBLE_EQ(w().ObenY.as_vorh, 0.0);
}

TEST_F(BewehrungSheet, AUserChangeIsReportedAndUndoneByCancel) {
    erforderlich(&w().ObenX, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().ObenY, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    // A click on the box "einheitlich" of the top group (from 40, 35 of the page).
    auto klick = [](int area) {
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + 46, oy + 41);
        scripted::pushRelease(ox + 46, oy + 41);
    };
    schritt(klick);
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_EQ(w().ObenEinheitlich, 0);

    schritt(klick);
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_EQ(w().ObenEinheitlich, 0);
}

TEST_F(BewehrungSheet, OnlyOnePerimeterPositionRequiredClearsThePunchingPair) {
    erforderlich(&w().Rundschnitt[0], 2e-4, BEWWAHL_OHNE_SCHNITTE);
    w().Rundschnitt[1].as_vorh = 1e-4;
    w().Durchstanz[0].as_vorh = 4e-4;
    w().Durchstanz[1].as_vorh = 4e-4;
    const double r0 = w().Rundschnitt[0].as_vorh;
    schritt([](int) { seite(1); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    EXPECT_TRUE(hat(lauf.bilder[1], kNichtErforderlich));
    EXPECT_DOUBLE_EQ(w().Durchstanz[0].as_vorh, 0.0);
    EXPECT_DOUBLE_EQ(w().Durchstanz[1].as_vorh, 0.0);
    EXPECT_DOUBLE_EQ(w().Rundschnitt[0].as_vorh, r0);
    EXPECT_DOUBLE_EQ(w().Rundschnitt[1].as_vorh, 1e-4);
}

// The punching page by design code and required areas.
struct DurchstanzFall {
    const char* name;
    int norm;
    std::function<void(BEWEHRUNGSWAHL&)> setzen;
    const char* text;  // shown below the heading "Durchstanzbewehrung"
    int reihen;        // rows "Reihe" shown
};

class BewehrungDurchstanz : public BewehrungSheet, public ::testing::WithParamInterface<DurchstanzFall> {};

TEST_P(BewehrungDurchstanz, ThePunchingGroupFollowsCodeAndRequiredAreas) {
    const DurchstanzFall& f = GetParam();
    Talp().Param.NormBeton = f.norm;
    for (BEWWAHLPOS& r : w().Reihen) r.name = "Reihe";
    f.setzen(w());
    schritt([](int) { seite(1); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    const Bild& b = lauf.bilder[1];
    EXPECT_TRUE(hat(b, "Durchstanzbewehrung"));
    // The perimeter group above needs nothing in all cases.
    EXPECT_EQ(zaehle(b, kNichtErforderlich), 1 + (std::string(f.text) == kNichtErforderlich ? 1 : 0));
    if (*f.text && std::string(f.text) != kNichtErforderlich) {
        EXPECT_TRUE(hat(b, f.text));
    }
    EXPECT_EQ(zaehle(b, "Reihe"), f.reihen);
}

void alleReihen(BEWEHRUNGSWAHL& w) {
    for (BEWWAHLPOS& r : w.Reihen) erforderlich(&r, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, BewehrungDurchstanz,
    ::testing::Values(
        DurchstanzFall{"Din1045_1_FuenfzehnReihen", 1, alleReihen, "", 15},
        DurchstanzFall{"Din1045_1_LueckeNachReihe4", 1,
                       [](BEWEHRUNGSWAHL& w) {
                           alleReihen(w);
                           w.Reihen[4].as_erf = -1.0;  // no requirement
                       },
                       "", 4},
        DurchstanzFall{"Din1045_1_KeineReihe", 1, [](BEWEHRUNGSWAHL&) {}, kNichtErforderlich, 0},
        DurchstanzFall{"Din1045_1_ReiheNichtBerechnet", 1,
                       [](BEWEHRUNGSWAHL& w) { BEWWAHLPOS_AsErfLoeschen(&w.Reihen[0]); }, kNichtMoeglich, 0},
        DurchstanzFall{"Din1045_1_ZusatzNichtBerechnet", 1,
                       [](BEWEHRUNGSWAHL& w) { BEWWAHLPOS_AsErfLoeschen(&w.DurchstanzZusatz); }, kNichtMoeglich, 0},
        DurchstanzFall{"Din1045_1_Zusatz", 1,
                       [](BEWEHRUNGSWAHL& w) {
                           w.DurchstanzZusatz.name = "Zusatz";
                           erforderlich(&w.DurchstanzZusatz, 1e-4);
                           alleReihen(w);
                       },
                       "Zusatz", 0},
        DurchstanzFall{"Din1045_Keine", 0, alleReihen, kNichtErforderlich, 0},
        DurchstanzFall{"Din1045_NichtBerechnet", 0,
                       [](BEWEHRUNGSWAHL& w) { BEWWAHLPOS_AsErfLoeschen(&w.Durchstanz[2]); }, kNichtMoeglich, 0},
        DurchstanzFall{"Din1045_Erforderlich", 0,
                       [](BEWEHRUNGSWAHL& w) {
                           w.Durchstanz[2].name = "Bügel";
                           erforderlich(&w.Durchstanz[2], 1e-4);
                       },
                       "Bügel", 0}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(BewehrungSheet, UncomputedPunchingPairCannotBeDesigned) {
    BEWWAHLPOS_AsErfLoeschen(&w().Durchstanz[0]);
    erforderlich(&w().Durchstanz[1], 1e-4);
    schritt([](int) { seite(1); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(lauf.bilder.size(), 2u);
    EXPECT_TRUE(hat(lauf.bilder[1], kNichtMoeglich));
}

TEST_F(BewehrungSheet, EveryPageOfAPocketFootingIsDrawn) {
    Talp().Param.Stuetzenanschluss = 1;
    erforderlich(&w().Koecher[0], 3e-4);
    erforderlich(&w().Koecher[1], 5e-4);
    erforderlich(&w().Koecher[2], 5e-4);
    erforderlich(&w().ObenX, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().ObenY, 2e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().UntenX, 8e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().UntenY, 8e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().Durchstanz[0], 6e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().Durchstanz[1], 6e-4, BEWWAHL_OHNE_SCHNITTE);
    for (int i = 0; i < 3; ++i) erforderlich(&w().Reihen[i], 1.5e-4);
    Talp().Koecher.Bemessungsmodell = 0;
    std::vector<std::string> pngs;
    for (int s = 0; s < 3; ++s) {
        schritt([this, s, &pngs](int) {
            const char* d = std::getenv("BEWEHRUNG_PNG");
            pngs.push_back((d ? std::string(d) : tempDir()) + "/seite" + std::to_string(s) + ".png");
            snapshotAtNextWait(pngs.back());
            nextSheetReturns(7);  // ignored; the snapshot is taken while the sheet waits
        });
        schritt([s](int) { s < 2 ? seite(s + 1) : bestaetigen(); });
    }
    EXPECT_EQ(EditBewehrungswahlPropertySheet(), 0);
    EXPECT_FALSE(snapshotPending());
    EXPECT_EQ(seiten(), (std::vector<int>{0, 0, 1, 1, 2, 2}));
    for (const std::string& p : pngs) {
        bool ok = false;
        talp::test::readFile(p, &ok);
        EXPECT_TRUE(ok) << p;
    }
}

// What the user changes in a row of the bending page: the sheet shows, stores and lists one
// reinforcement.  Required A_s = 21.5 cm² in x at the bottom, bars ⌀12 (1.131 cm² each) by
// default: 21.5 / 1.131 = 19.01, so the calculation chose 20 ⌀12.
struct ZeilenFall {
    const char* name;
    int automatik;
    std::function<void()> eingabe;  // the events of the edit, the field clicked already
    bool liste;                     // the field clicked is the diameter list (else the count)
    int anzahl, dm;
    double as;  // cm², the area of `anzahl` bars of `dm`
};

class BewehrungZeile : public BewehrungSheet, public ::testing::WithParamInterface<ZeilenFall> {};

// The page of the row edited, and what its row shows when the sheet waits after the edit: the
// count field's value and the texts.
int seiteDerZeile = -1;
std::vector<double> gezeigt;
std::vector<std::string> zeile;

// The field of the sheet bound to `wert`, null when none.
const SVA_Item* feld(int area, const void* wert) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->value == wert) return it;
    return nullptr;
}

TEST_P(BewehrungZeile, SheetRecordAndListHoldOneReinforcement) {
    const ZeilenFall& f = GetParam();
    erforderlich(&w().UntenX, 21.5e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().UntenY, 21.5e-4, BEWWAHL_OHNE_SCHNITTE);
    ASSERT_EQ(w().UntenX.anzahl, 20);
    w().UntenX.automatik = f.automatik;  // switched off by the user before
    w().UntenEinheitlich = 0;
    // The field clicked: the diameter list of the row, or its count field (the float field drawn
    // first on the row of the list, left of it).
    schritt([&f](int area) {
        const SVA_Item* dm = feld(area, &w().UntenX.dm_index);
        ASSERT_NE(dm, nullptr);
        const SVA_Item* ziel = dm;
        if (!f.liste)
            for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
                if (it->kind == SVA_FLOAT && it->y1 == dm->y1 && it->x1 < dm->x1) ziel = it;
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + ziel->x1 + 4, oy + ziel->y1 - 4);
        scripted::pushRelease(ox + ziel->x1 + 4, oy + ziel->y1 - 4);
        f.eingabe();
        scripted::pushKey(KEY_ESC);  // ends the walk on to the next field
        seiteDerZeile = area;
        // When the sheet waits again after the edit (the mouse moved off the page, so that the
        // page's own wait under the mouse ends): what the row shows, then the confirmation.
        scripted::setSheetWaitHook([] {
            if (M_XPOS != 5 || M_YPOS != 5) {
                scripted::pushMove(5, 5);
                return;
            }
            scripted::setSheetWaitHook(nullptr);
            const SVA_Item* dm = feld(seiteDerZeile, &w().UntenX.dm_index);
            for (const SVA_Item* it = SVA_GetArea(seiteDerZeile)->first; it; it = it->next) {
                if (it->kind == SVA_FLOAT && it->y1 == dm->y1 && it->x1 < dm->x1 && it->dvalue)
                    gezeigt.push_back(*it->dvalue);
                if (it->y1 == dm->y1 && !it->text.empty()) zeile.push_back(it->text);
            }
            bestaetigen();
        });
    });
    gezeigt.clear();
    zeile.clear();
    EXPECT_NE(EditBewehrungswahlPropertySheet(), 0);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0], f.anzahl) << "the count field";
    char flaeche[40];
    std::snprintf(flaeche, sizeof flaeche, "%7.2f  > %7.2f", f.as, 21.5);
    EXPECT_NE(std::find(zeile.begin(), zeile.end(), flaeche), zeile.end())
        << "the provided area on the sheet: " << flaeche;
    const BEWWAHLPOS& p = w().UntenX;
    EXPECT_EQ(p.anzahl, f.anzahl) << "the record";
    EXPECT_NEAR(StabDurchmesser(p.dm_index) * 1000.0, f.dm, 1e-9);
    EXPECT_NEAR(p.as_vorh * 1e4, f.as, 0.005);
    EXPECT_NEAR(_ZavBEWWAHLPOS(nullptr, "unten", &p, nullptr) * 1e4, f.as, 0.005) << "the list";
}

INSTANTIATE_TEST_SUITE_P(Faelle, BewehrungZeile,
                         ::testing::Values(
                             // ⌀12 to ⌀16 (two entries down the list): 21.5 / 2.011 = 10.69, so 11 ⌀16 = 22.12 cm².
                             ZeilenFall{"DurchmesserMitAutomatik", 1,
                                        [] {
                                            scripted::pushKey(KEY_DOWN);
                                            scripted::pushKey(KEY_DOWN);
                                            scripted::pushKey(KEY_ENTER);
                                        },
                                        true, 11, 16, 22.12},
                             // Without the automatic the typed count stays: 24 ⌀12 = 24 · 1.131 = 27.14 cm².
                             ZeilenFall{"AnzahlOhneAutomatik", 0,
                                        [] {
                                            scripted::pushText("24");
                                            scripted::pushKey(KEY_ENTER);
                                        },
                                        false, 24, 12, 27.14},
                             // ⌀12 to ⌀16 without the automatic keeps the 20 bars: 20 · 2.011 = 40.21 cm².
                             ZeilenFall{"DurchmesserOhneAutomatik", 0,
                                        [] {
                                            scripted::pushKey(KEY_DOWN);
                                            scripted::pushKey(KEY_DOWN);
                                            scripted::pushKey(KEY_ENTER);
                                        },
                                        true, 20, 16, 40.21}),
                         [](const auto& i) { return std::string(i.param.name); });

// A count typed into the row's field and Tab, key by key as in the window: the page is built anew
// and shows the provided area of the new count before the next field, the row's diameter list, is
// edited.  Before, Tab began the list's edit at once and the row went on showing the area of the
// count before.  Required A_s = 21.5 cm²: 20 ⌀12 = 20 · 1.131 = 22.62 cm² before, 24 ⌀12 =
// 24 · 1.131 = 27.14 cm² after; with ⌀14 chosen then, 24 · 1.539 = 36.95 cm².  Before, the page
// went from 22.62 straight to 36.95.
struct Fuellung {
    std::size_t wartend;  // events still queued when the page was filled
    std::vector<std::string> zeile;
};
std::vector<Fuellung> fuellungen;

TEST_F(BewehrungSheet, ACountTypedAndTabShowsTheNewAreaBeforeTheNextFieldIsEdited) {
    erforderlich(&w().UntenX, 21.5e-4, BEWWAHL_OHNE_SCHNITTE);
    erforderlich(&w().UntenY, 21.5e-4, BEWWAHL_OHNE_SCHNITTE);
    ASSERT_EQ(w().UntenX.anzahl, 20);
    w().UntenX.automatik = 0;
    w().UntenEinheitlich = 0;
    fuellungen.clear();
    SetEingabeBeobachter([](int area, int seite) {
        if (const SVA_Item* dm = feld(area, &w().UntenX.dm_index)) {
            Fuellung f{scripted::pending(), {}};
            for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
                if (it->y1 == dm->y1 && !it->text.empty()) f.zeile.push_back(it->text);
            fuellungen.push_back(f);
            // A picture of each filling, for looking at (BEWEHRUNG_PNG names the folder).
            if (const char* d = std::getenv("BEWEHRUNG_PNG"))
                scripted::savePng(std::string(d) + "/tab-" + std::to_string(fuellungen.size()) + ".png");
        }
        beobachte(area, seite);
    });
    schritt([](int area) {
        const SVA_Item* dm = feld(area, &w().UntenX.dm_index);
        ASSERT_NE(dm, nullptr);
        const SVA_Item* anzahl = nullptr;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
            if (it->kind == SVA_FLOAT && it->y1 == dm->y1 && it->x1 < dm->x1) anzahl = it;
        ASSERT_NE(anzahl, nullptr);
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + anzahl->x1 + 4, oy + anzahl->y1 - 4);
        scripted::pushRelease(ox + anzahl->x1 + 4, oy + anzahl->y1 - 4);
        scripted::pushKey('2');
        scripted::pushKey('4');
        scripted::pushKey(9);
        scripted::pushKey(KEY_DOWN);  // the diameter list's edit: ⌀12 to ⌀14
        scripted::pushKey(KEY_ENTER);
        scripted::setSheetWaitHook([] {
            if (M_XPOS != 5 || M_YPOS != 5) {
                scripted::pushMove(5, 5);
                return;
            }
            scripted::setSheetWaitHook(nullptr);
            bestaetigen();
        });
    });
    EXPECT_NE(EditBewehrungswahlPropertySheet(), 0);
    SetEingabeBeobachter(beobachte);
    const std::string neu = "  27.14  >   21.50";
    bool vorDerListe = false;
    for (const Fuellung& f : fuellungen)
        if (f.wartend >= 2 && std::find(f.zeile.begin(), f.zeile.end(), neu) != f.zeile.end()) vorDerListe = true;
    EXPECT_TRUE(vorDerListe) << "the page, filled while the keys for the diameter list still wait, shows " << neu;
    EXPECT_EQ(w().UntenX.anzahl, 24);
    EXPECT_EQ(w().UntenX.dm_index, 4);  // ⌀14
    EXPECT_NEAR(w().UntenX.as_vorh * 1e4, 36.95, 0.005);
}

}  // namespace
