// The sheet "Standsicherheit" driven by scripted events: layer types and factors kept, the wall
// friction choice, simple cases and the soil table after them, cancel, a confirmation the soil page
// refuses, the page sets, and rows clear of the picture.
#include "foundation/blaetter/standsicherheitsblatt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "boden/boden.h"
#include "dialog/isva.h"
#include "foundation/blaetter/blattlauf_test.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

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

// An embedment, a ground-water level and a plate weight no foundation has are refused where they
// are shown: each field takes its limit, each message names it (1000 m and any weight were taken).
TEST_F(StandSheet, AbsurdEmbedmentWaterAndWeightAreRefusedWithTheirLimits) {
    BODEN& b = Talp().Boden;
    b.Einbindetiefe = 1e308;
    b.Grundwasser = 500.0;
    b.WichtePlatte = -1.0;
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditStandsicherheitPropertySheet(), 1);
    EXPECT_EQ(b.Einbindetiefe, 50.0);
    EXPECT_EQ(b.Grundwasser, 100.0);
    EXPECT_EQ(b.WichtePlatte, 10.0);
    std::vector<std::string> zeilen;
    for (const auto& m : messages())
        for (const auto& l : m.lines) zeilen.push_back(l);
    for (const char* t :
         {"HINWEIS: Die Einbindetiefe darf den Wert 50.00 nicht überschreiten (zulässig 0.00 bis 50.00).",
          "HINWEIS: Grundwasserstand unter OK Boden darf den Wert 100.00 nicht überschreiten (zulässig 0.00 bis "
          "100.00).",
          "HINWEIS: Die Wichte der Fundamentplatte darf den Wert 10.00 nicht unterschreiten (zulässig 10.00 bis "
          "30.00)."})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), t), zeilen.end()) << t;
}

// The check parameters no foundation has are refused where they are shown, each field taking its
// limit with a message that names it.  They were taken as typed: a negative admissible
// settlement was judged against (every settlement exceeds it, while the check's utilisation
// max(|s| / zul s, |alpha| / zul alpha) left it out as negative); a negative soil-report pressure
// sent the check to the table method without a word; a limit depth of 0 or below was replaced by
// the computed one while "Grenztiefe vorgeben" stood ticked; a negative unit weight of the soil
// above the plate took load off the footing.
TEST_F(StandSheet, AbsurdCheckParametersAreRefusedWithTheirLimits) {
    BODEN& b = Talp().Boden;
    b.Standsicherheit = 1;
    b.Nachweisfuehrung = 2;
    b.Setzungen = 1;
    b.GrenztiefeVorgeben = 1;
    b.Grenztiefe = -2.0;
    b.SetzungZul = -0.03;       // -3 cm
    b.SchiefstellungX = -0.01;  // -0.57°
    b.SchiefstellungY = 1.0;    // 57.3°
    b.Regelfall = 1;
    b.SohldruckAusGutachten = 1;
    b.SigmaZul = -250.0;
    b.WichteUeberPlatte = -19.0;
    schritt([](int) { seite(1); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditStandsicherheitPropertySheet(), 1);
    const double rad = std::numbers::pi / 180.0;
    EXPECT_DOUBLE_EQ(b.Grenztiefe, 0.01);
    EXPECT_NEAR(b.SetzungZul, 0.001, 1e-15);  // 0.1 cm
    EXPECT_NEAR(b.SchiefstellungX, 0.1 * rad, 1e-15);
    EXPECT_NEAR(b.SchiefstellungY, 45.0 * rad, 1e-15);
    EXPECT_DOUBLE_EQ(b.SigmaZul, 1.0);
    EXPECT_DOUBLE_EQ(b.WichteUeberPlatte, 0.0);
    std::vector<std::string> zeilen;
    for (const auto& m : messages())
        for (const auto& l : m.lines) zeilen.push_back(l);
    for (const char* t :
         {"HINWEIS: Die Grenztiefe darf den Wert 0.01 nicht unterschreiten (zulässig 0.01 bis 100.00 m).",
          "HINWEIS: Die zulässige Setzung darf den Wert 0.1 nicht unterschreiten (zulässig 0.1 bis 100.0 cm).",
          "HINWEIS: Die zulässige Schiefstellung um die x-Achse darf den Wert 0.1 nicht unterschreiten (zulässig "
          "0.1 bis 45.0 \xF8).",
          "HINWEIS: Die zulässige Schiefstellung um die y-Achse darf den Wert 45.0 nicht überschreiten (zulässig "
          "0.1 bis 45.0 \xF8).",
          "HINWEIS: Der aufnehmbare Sohldruck darf den Wert 1.00 nicht unterschreiten (zulässig 1.00 bis 10000.00 "
          "kN/m\xFD).",
          "HINWEIS: Die mittlere Wichte des Bodens darf den Wert 0.00 nicht unterschreiten (zulässig 0.00 bis 30.00 "
          "kN/m³)."})
        EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), t), zeilen.end()) << t;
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

// The check parameters with a cohesive ground for the table of DIN 1054 (its four compositions
// and three consistencies), and with rock: in the mode of simple cases and in the individual mode
// with every check and its options on, each item of the page lies inside the page's view, or the
// page's slider is usable to bring it there.  Before, "fetter Ton" was cut at the page's foot and the
// unit weight over the plate below it could be reached by the mouse wheel alone.
TEST_F(StandSheet, WithACohesiveGroundEveryParameterCanBeSeen) {
    for (const int fall : {0, 2, 12}) {
        // the simple mode and the individual one with a cohesive ground, the individual one with rock
        const int modus = fall % 10, baugrund = fall >= 10 ? 2 : 1;
        SCOPED_TRACE(fall);
        lauf = Lauf{};
        BODEN& b = Talp().Boden;
        b.Standsicherheit = 1;
        b.Nachweisfuehrung = modus;
        b.Kippen = b.KippenSohldruck = b.Grundbruch = b.Gleiten = b.Resultierende = b.ResultierendeSohldruck = 1;
        b.Setzungen = b.GrenztiefeVorgeben = b.Regelfall = 1;
        b.SohldruckAusGutachten = 0;
        b.Baugrund = baugrund;
        Talp().Param.NormBoden = 0;
        struct Blick {
            int unten = 0, hoehe = 0, regler = 0;
            bool wichte = false;
        } blick;
        schritt([](int) { seite(1); });
        schritt([&blick, fall](int area) {
            const Scrollable_View_Area* a = SVA_GetArea(area);
            ASSERT_NE(a, nullptr);
            for (const SVA_Item* it = a->first; it; it = it->next) {
                blick.unten = std::max(blick.unten, std::max(it->y1, it->y2) + 4);
                blick.wichte = blick.wichte || it->text == "Mittlere Wichte des Bodens über OK Platte";
            }
            blick.hoehe = a->y2 - a->y1 - (a->hSlider ? 17 : 0);
            blick.regler = a->vSlider ? ActivState_of_Button_PS(a->vSlider) : 0;
            if (const char* d = std::getenv("STAND_PNG"))
                snapshotAtNextWait(std::string(d) + "/stand-baugrund-" + std::to_string(fall) + ".png");
            nextSheetReturns(7);
        });
        schritt([](int) { abbrechen(); });
        EditStandsicherheitPropertySheet();
        EXPECT_TRUE(blick.wichte);
        EXPECT_TRUE(blick.unten <= blick.hoehe || blick.regler == 1)
            << "the page holds items down to " << blick.unten << " in a view of " << blick.hoehe << ", slider "
            << blick.regler;
    }
}

}  // namespace

namespace {

// The first page with the program folder's pictures: its rows "Einbindetiefe" and
// "Grundwasserstand unter OK Boden" (label and field) stand clear of the picture's drawing, with and
// without the earth pressure laid over it.  The page is shown twice, with and without the picture
// files; where the two differ in a row's box, the picture shows there, which is allowed only for
// the plain ground (the colour the picture shows most).  Before, the second row stood over the
// footing and its column.
struct Zeilenbild {
    std::vector<std::array<int, 4>> kaesten;  // the rows' boxes, from the page's top left
    std::array<int, 4> seite{};               // the page's area
    std::vector<int> pixel;                   // the page's pixels, row by row
};
Zeilenbild gZeilenbild;

void zeilenAufnehmen() {
    if (scripted::pending() > 0) return;
    const scripted::SheetLayout l = scripted::sheetLayout();
    Zeilenbild& z = gZeilenbild;
    z = Zeilenbild{};
    for (const scripted::LaidOut& c : l.controls)
        if (c.kind == "area") z.seite = {c.x1, c.y1, c.x2, c.y2};
    for (const char* zeile : {"Einbindetiefe", "Grundwasserstand unter OK Boden"}) {
        const scripted::LaidOut* text = nullptr;
        const scripted::LaidOut* wert = nullptr;  // the field's value on the same line
        for (const scripted::LaidOut& t : l.texts)
            if (t.text == zeile) text = &t;
        ASSERT_NE(text, nullptr) << zeile;
        for (const scripted::LaidOut& t : l.texts)
            if (&t != text && std::abs(t.lineY - text->lineY) <= 2 && t.x1 > text->x2) wert = &t;
        ASSERT_NE(wert, nullptr) << zeile;
        // The field's frame lies a few pixels around its value.
        z.kaesten.push_back({text->x1 - 2 - z.seite[0], std::min(text->y1, wert->y1) - 6 - z.seite[1],
                             wert->x2 + 10 - z.seite[0], std::max(text->y2, wert->y2) + 6 - z.seite[1]});
    }
    for (int y = z.seite[1]; y <= z.seite[3]; ++y)
        for (int x = z.seite[0]; x <= z.seite[2]; ++x) z.pixel.push_back(scripted::pixel(x, y));
    scripted::pushSheetResult(100);
}

class StandBild : public talp::test::ScriptedPlatform, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        std::filesystem::copy(talp::test::sourceDir() / "foundation/exec/7Q-TALP", dir.file("7Q-TALP"),
                              std::filesystem::copy_options::recursive);
        vorher = std::filesystem::current_path();
        std::filesystem::current_path(dir.file("7Q-TALP"));
        Talp().Boden.Standsicherheit = 1;
        Talp().Boden.Nachweisfuehrung = 2;
        Talp().Boden.Erdwiderstand = GetParam();
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        std::filesystem::current_path(vorher);
        ScriptedPlatform::TearDown();
    }
    static Zeilenbild aufnehmen() {
        scripted::setSheetWaitHook(zeilenAufnehmen);
        EditStandsicherheitPropertySheet();
        scripted::setSheetWaitHook(nullptr);
        return gZeilenbild;
    }
    talp::test::TempDir dir;
    std::filesystem::path vorher;
};

TEST_P(StandBild, TheEmbedmentRowsStandClearOfThePicture) {
    const Zeilenbild mit = aufnehmen();
    for (const char* datei : {"einbindung.bmp", "epgh.bmp"}) std::filesystem::remove(datei);
    const Zeilenbild ohne = aufnehmen();
    ASSERT_EQ(mit.kaesten.size(), 2u);
    // The sheet may open a pixel away from where it stood: the pages are compared from their top left.
    ASSERT_EQ(mit.seite[2] - mit.seite[0], ohne.seite[2] - ohne.seite[0]);
    ASSERT_EQ(mit.pixel.size(), ohne.pixel.size());
    std::map<int, int> haeufig;
    for (std::size_t i = 0; i < mit.pixel.size(); ++i)
        if (mit.pixel[i] != ohne.pixel[i]) ++haeufig[mit.pixel[i]];
    ASSERT_FALSE(haeufig.empty()) << "the picture is not shown";
    const int boden =
        std::max_element(haeufig.begin(), haeufig.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
    const int breite = mit.seite[2] - mit.seite[0] + 1;
    for (std::size_t k = 0; k < mit.kaesten.size(); ++k) {
        const auto& b = mit.kaesten[k];
        int bedeckt = 0;
        for (int y = b[1]; y <= b[3]; ++y)
            for (int x = b[0]; x <= b[2]; ++x) {
                const std::size_t i = static_cast<std::size_t>(y * breite + x);
                bedeckt += mit.pixel[i] != ohne.pixel[i] && mit.pixel[i] != boden;
            }
        EXPECT_EQ(bedeckt, 0) << "row " << k + 1 << " stands over the picture's drawing";
    }
}

INSTANTIATE_TEST_SUITE_P(Erdwiderstand, StandBild, ::testing::Values(0, 1));

// A row deleted, inserted or appended in the soil table moves with its layer: each layer keeps
// its own type (the column the sheet does not show) and values, and a layer added in the table
// is kept.  The rows are clicked at their icons: the table stands at (30, 225) of the page,
// rows 20 pixels high, the delete icon at the row's left edge, the insert icon 19 pixels right
// of it, the append icon at the left edge of the line below the last row.
struct Schichtzeile {
    const char* name;
    int x, zeile;  // the icon's place: x in the table, the row it stands on
    std::vector<std::string> namen;
    std::vector<int> typen;
    std::vector<double> dicken;
    std::vector<double> kappa;  // a value of a column the sheet does not show
};

std::ostream& operator<<(std::ostream& o, const Schichtzeile& s) { return o << s.name; }

class StandSchichtzeilen : public StandSheet, public ::testing::WithParamInterface<Schichtzeile> {};

TEST_P(StandSchichtzeilen, ARowOfTheSoilTableMovesWithItsLayer) {
    const Schichtzeile& c = GetParam();
    BODEN_PROFIL& p = Talp().Boden.Profil;
    const char* namen[3] = {"Sand", "Ton", "Fels"};
    for (int i = 0; i < 3; ++i) {
        p.Schicht[static_cast<std::size_t>(i)].Name = namen[i];
        p.Schicht[static_cast<std::size_t>(i)].d = 1.0 + i;
        p.Schicht[static_cast<std::size_t>(i)].Kappa = 2.0 + i;
    }
    Talp().Boden.Grundbruch = 1;  // the checks need the soil values: the table is shown
    // The columns a foundation's profile shows: name, d, the unit weights, phi, c, E_m, delta_p
    // and K_pgh.
    p.Spalten.fill(0);
    for (int s : {1, 3, 4, 5, 6, 7, 19, 25, 29}) p.Spalten[static_cast<std::size_t>(s)] = 1;
    int zeilen = -1;
    schritt([](int) { seite(2); });
    schritt([&](int a) {
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(a, &ox, &oy);
        const int x = ox + 30 + c.x, y = oy + 225 + 20 * c.zeile + 6;
        scripted::pushPress(x, y);
        scripted::pushRelease(x, y);
        scripted::pushSheetResult(5);  // a code the sheet ignores: the page is filled again
    });
    schritt([&](int) {
        zeilen = StandSheetSchichtZeilen();
        bestaetigen();
    });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    EXPECT_EQ(zeilen, static_cast<int>(c.namen.size())) << "the click did not reach the icon";
    ASSERT_EQ(p.Anzahl, static_cast<int>(c.namen.size()));
    ASSERT_GE(p.Schicht.size(), c.namen.size());
    for (std::size_t i = 0; i < c.namen.size(); ++i) {
        std::string name = p.Schicht[i].Name;  // (the row's text, padded to its width)
        while (!name.empty() && name.back() == ' ') name.pop_back();
        EXPECT_EQ(name, c.namen[i]) << i;
        EXPECT_EQ(p.Schicht[i].Typ, c.typen[i]) << c.namen[i];
        EXPECT_DOUBLE_EQ(p.Schicht[i].d, c.dicken[i]) << c.namen[i];
        EXPECT_DOUBLE_EQ(p.Schicht[i].Kappa, c.kappa[i]) << c.namen[i];
    }
}

// Sand (nicht bindig, 1 m, kappa 2), Ton (bindig, 2 m, kappa 3), Fels (felsig, 3 m, kappa 4); a
// new row is the table's template "neue Schicht", bindig, d = 100 m, kappa 1.
const Schichtzeile kSchichtzeilen[] = {
    {"DeleteTheFirst", 7, 0, {"Ton", "Fels"}, {1, 2}, {2.0, 3.0}, {3.0, 4.0}},
    {"DeleteTheMiddle", 7, 1, {"Sand", "Fels"}, {0, 2}, {1.0, 3.0}, {2.0, 4.0}},
    {"InsertACopyOfTheFirst",
     19 + 9,
     0,
     {"Sand", "Sand", "Ton", "Fels"},
     {0, 0, 1, 2},
     {1.0, 1.0, 2.0, 3.0},
     {2.0, 2.0, 3.0, 4.0}},
    {"AppendANewOne",
     3 + 17,
     3,
     {"Sand", "Ton", "Fels", "neue Schicht"},
     {0, 1, 2, 1},
     {1.0, 2.0, 3.0, 100.0},
     {2.0, 3.0, 4.0, 1.0}},
};

INSTANTIATE_TEST_SUITE_P(Blaetter, StandSchichtzeilen, ::testing::ValuesIn(kSchichtzeilen),
                         [](const auto& i) { return std::string(i.param.name); });

}  // namespace

// Clicks the radio button (or check box) with the text on the page shown; the page is filled again.
void klickeAuswahl(int area, const std::string& text, int art = SVA_RADIO) {
    const SVA_Item* t = nullptr;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it && !t; it = it->next)
        if (it->kind == art && it->text == text) t = it;
    ASSERT_NE(t, nullptr) << text;
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + t->x1 - 10, oy + t->y1 - 4);
    scripted::pushRelease(ox + t->x1 - 10, oy + t->y1 - 4);
    scripted::pushSheetResult(7);  // a code the sheet ignores
}

// A confirmation the soil page refuses (checks that need soil values, no layer described) keeps
// the sheet open with what was entered: the mobilisation percentages and the two lists as they
// were; the next confirmation, after the mode of simple cases needs no soil values, stores each
// percentage once as its factor.
TEST_F(StandSheet, AConfirmationTheSoilPageRefusesKeepsThePagesAsTheyWere) {
    BODEN& b = Talp().Boden;
    b.Profil.Schicht.clear();
    b.Profil.Anzahl = 0;
    b.Grundbruch = 1;
    b.Erdwiderstand = 1;
    b.MobilKippen = 0.25;
    b.Wandreibungsfaktor = 2.0 / 3.0;
    double kippenOffen = 0.0;
    int eintraege = 0, index = -1;
    std::string reibung;  // the wall-friction entry shown
    schritt([](int) { bestaetigen(); });
    schritt([&](int a) {
        for (const SVA_Item* it = SVA_GetArea(a)->first; it; it = it->next)
            if (it->kind == SVA_STRLST && it->entries.size() == 4) reibung = it->entries[2].second;
        kippenOffen = b.MobilKippen;
        eintraege = StandSheetWandreibungEintraege();
        index = StandSheetWandreibungAuswahl();
        seite(1);
    });
    schritt([](int a) { klickeAuswahl(a, "nur für einfache Fälle"); });
    schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    bool gemeldet = false;
    for (const auto& m : messages())
        for (const std::string& z : m.lines)
            if (z.find("Es muß mindestens eine Schicht beschrieben werden") != std::string::npos) gemeldet = true;
    EXPECT_TRUE(gemeldet);
    EXPECT_DOUBLE_EQ(kippenOffen, 25.0);  // the page shows the percentage still
    EXPECT_EQ(eintraege, 4);
    EXPECT_EQ(index, 2);
    EXPECT_EQ(reibung.substr(0, 5), "2/3 \xDA");
    EXPECT_DOUBLE_EQ(b.MobilKippen, 0.25);
    EXPECT_DOUBLE_EQ(b.MobilGrundbruch, 0.5);
    EXPECT_DOUBLE_EQ(b.Wandreibungsfaktor, 2.0 / 3.0);
    EXPECT_EQ(b.Nachweisfuehrung, 0);
}

// The mode of simple cases needs no soil values and hides the soil table; back in the individual
// mode with a check that needs them, the soil page shows the layers again as they stood, and
// confirming keeps all three.
TEST_F(StandSheet, TheSoilTableComesBackAfterTheModeOfSimpleCases) {
    schritt([](int) { seite(2); });
    schritt([](int) { seite(1); });
    schritt([](int a) { klickeAuswahl(a, "nur für einfache Fälle"); });
    schritt([](int) { seite(2); });
    schritt([](int) { seite(1); });
    schritt([](int a) { klickeAuswahl(a, "individuell"); });
    schritt([](int a) { klickeAuswahl(a, "Grundbruchsicherheit", SVA_CHECKBOX); });
    schritt([](int) { seite(2); });
    schritt([](int) {
        if (const char* d = std::getenv("STAND_PNG")) {
            snapshotAtNextWait(std::string(d) + "/stand-boden-zurueck.png");
            nextSheetReturns(7);  // a code the sheet ignores; the snapshot is taken while it waits
        } else {
            bestaetigen();
        }
    });
    if (std::getenv("STAND_PNG")) schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    std::vector<const Bild*> boden;
    for (const Bild& b : lauf.bilder)
        if (b.seite == 2) boden.push_back(&b);
    ASSERT_GE(boden.size(), 3u);
    EXPECT_TRUE(hat(*boden[1], kKeineWerte));
    EXPECT_EQ(boden[2]->texte, boden[0]->texte);
    for (const auto& m : messages())
        for (const std::string& z : m.lines) EXPECT_EQ(z.find("mindestens eine Schicht"), std::string::npos) << z;
    EXPECT_EQ(Talp().Boden.Profil.Anzahl, 3);
    EXPECT_EQ(Talp().Boden.Nachweisfuehrung, 2);
    EXPECT_EQ(Talp().Boden.Grundbruch, 1);
}

// The profile as the sheet confirmed it goes through the input file: with the first of Sand
// (nicht bindig, 1 m, kappa 2), Ton (bindig, 2 m, kappa 3), Fels (felsig, 3 m, kappa 4) deleted,
// Ton and Fels come back with their types, thicknesses and the hidden kappa, together with the
// check parameters (zul s 2.5 cm = 0.025 m, tilt 0.5° = 0.5 * pi / 180 = 0.00872665 rad).
TEST_F(StandSheet, TheConfirmedProfileAndParametersComeBackFromTheInputFile) {
    BODEN& b = Talp().Boden;
    BODEN_PROFIL& p = b.Profil;
    const char* namen[3] = {"Sand", "Ton", "Fels"};
    for (int i = 0; i < 3; ++i) {
        p.Schicht[static_cast<std::size_t>(i)].Name = namen[i];
        p.Schicht[static_cast<std::size_t>(i)].d = 1.0 + i;
        p.Schicht[static_cast<std::size_t>(i)].Kappa = 2.0 + i;
    }
    b.Grundbruch = 1;
    b.Setzungen = 1;
    b.SetzungZul = 0.025;
    b.SchiefstellungX = 0.5 * std::numbers::pi / 180.0;
    p.Spalten.fill(0);
    for (int s : {1, 3, 4, 5, 6, 7, 19, 25, 29}) p.Spalten[static_cast<std::size_t>(s)] = 1;
    schritt([](int) { seite(2); });
    schritt([](int a) {
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(a, &ox, &oy);
        scripted::pushPress(ox + 30 + 7, oy + 225 + 6);  // the delete icon of the first row
        scripted::pushRelease(ox + 30 + 7, oy + 225 + 6);
        scripted::pushSheetResult(5);
    });
    schritt([](int) { bestaetigen(); });
    ASSERT_EQ(EditStandsicherheitPropertySheet(), 1);
    ASSERT_EQ(p.Anzahl, 2);
    SetDatensatzSchreibenErlaubt(1);
    SetDatensatzLesenErlaubt(1);
    const std::string datei = tempDir() + "/STAND.INP";
    ASSERT_EQ(SpeichereDatensatz(datei), 0) << DatensatzSchreibfehler();
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(datei), 0) << DatensatzLesefehler();
    BODEN& g = Talp().Boden;
    ASSERT_EQ(g.Profil.Anzahl, 2);
    ASSERT_GE(g.Profil.Schicht.size(), 2u);
    const char* bleiben[2] = {"Ton", "Fels"};
    for (std::size_t i = 0; i < 2; ++i) {
        std::string name = g.Profil.Schicht[i].Name;
        while (!name.empty() && name.back() == ' ') name.pop_back();
        EXPECT_EQ(name, bleiben[i]);
        EXPECT_EQ(g.Profil.Schicht[i].Typ, static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(g.Profil.Schicht[i].d, 2.0 + static_cast<double>(i));
        EXPECT_DOUBLE_EQ(g.Profil.Schicht[i].Kappa, 3.0 + static_cast<double>(i));
    }
    EXPECT_EQ(g.Grundbruch, 1);
    EXPECT_EQ(g.Setzungen, 1);
    EXPECT_NEAR(g.SetzungZul, 0.025, 1e-9);
    EXPECT_NEAR(g.SchiefstellungX, 0.00872665, 1e-8);
}
