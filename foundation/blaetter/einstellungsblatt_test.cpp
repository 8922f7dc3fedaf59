// Tests of the sheet "Allgemeine Einstellungen" driven by scripted events: column kind and base plate,
// the check switches, cancel, the soil and concrete codes, the output switches, the column-base mode.
#include "foundation/blaetter/einstellungsblatt.h"

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "boden/boden.h"
#include "dialog/isva.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/blattlauf_test.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "material/matmeldung.h"
#include "nad/inorm.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "werkstoffe/stbmaterial.h"

namespace {

bool nimmAllg(const SVA_Item& it) { return it.kind == SVA_TEXT || it.kind == SVA_CHECKBOX || it.kind == SVA_RADIO; }

using blattlauf::Bild;
using blattlauf::Lauf;
blattlauf::Lauf lauf;

void beobachte(int area, int seite) { blattlauf::Beobachte(lauf, {nimmAllg, "EINGABE_PNG", "allg", 1}, area, seite); }

const SVA_Item* element(int area, const std::string& text, int nr = 0) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if ((it->kind == SVA_CHECKBOX || it->kind == SVA_RADIO) && it->text == text && nr-- == 0) return it;
    return nullptr;
}

// Clicks the check box or radio button with the text; the page is filled again.
void klicke(int area, const std::string& text, int nr = 0) {
    const SVA_Item* it = element(area, text, nr);
    ASSERT_NE(it, nullptr) << text;
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + it->x1 - 10, oy + it->y1 - 4);
    scripted::pushRelease(ox + it->x1 - 10, oy + it->y1 - 4);
    scripted::pushSheetResult(7);  // a code the sheet ignores
}

// Types into the number field bound to the int (its double copy) next to the text.
void tippeNachText(int area, const std::string& text, const std::string& wert) {
    const SVA_Item* t = nullptr;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_TEXT && it->text == text) t = it;
    ASSERT_NE(t, nullptr) << text;
    const SVA_Item* f = nullptr;
    for (const SVA_Item* it = t; it && !f; it = it->next)
        if (it->kind == SVA_FLOAT) f = it;
    ASSERT_NE(f, nullptr);
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + f->x1 + 12, oy + f->y1 - 4);
    scripted::pushRelease(ox + f->x1 + 12, oy + f->y1 - 4);
    scripted::pushText(wert);
    scripted::pushSheetResult(7);
}

bool hat(const Bild& b, const std::string& text) {
    for (const auto& t : b.texte)
        if (t == text) return true;
    return false;
}

class AllgParamSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        TalpProgramm().Veraltet = 0;
    }
    void TearDown() override {
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void seite(int n) { scripted::pushSheetResult(1000 + n); }
    static void bestaetigen() { scripted::pushSheetResult(2); }
    static void abbrechen() { scripted::pushSheetResult(1); }
};

// The sheet stands below the index sheet's bar of icons (its content frame begins at y 45; the
// calculation icon lies at 252 .. 294 x 4 .. 40), which stays in sight and can be clicked.
TEST_F(AllgParamSheet, LeavesTheIndexBarInSight) {
    int oben = 0;
    schritt([&oben](int) {
        oben = scripted::sheetLayout().y1;
        bestaetigen();
    });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_GT(oben, 45);
}

// Opened and left again and again, the sheet stands where it stood the first time.
TEST_F(AllgParamSheet, OpenedAgainItStandsWhereItStood) {
    std::vector<std::pair<int, int>> ecken;
    for (int n = 0; n < 5; ++n) {
        schritt([&ecken](int) {
            ecken.emplace_back(scripted::sheetLayout().x1, scripted::sheetLayout().y1);
            abbrechen();
        });
        EditAllgParamPropertySheet();
    }
    ASSERT_EQ(ecken.size(), 5u);
    for (std::size_t n = 1; n < ecken.size(); ++n) EXPECT_EQ(ecken[n], ecken[0]) << "opening " << n + 1;
}

TEST_F(AllgParamSheet, SteelProfileForcesTheBasePlateAndConcreteTurnsItMonolithic) {
    schritt([](int a) { klicke(a, "Stahlprofil"); });
    schritt([](int a) { klicke(a, "Stahlbeton"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    ASSERT_EQ(lauf.bilder.size(), 3u);
    EXPECT_TRUE(hat(lauf.bilder[1], "mit Fußplatte"));
    EXPECT_EQ(Talp().Param.Stuetzenanschluss, 0);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
}

TEST_F(AllgParamSheet, StoredSteelColumnInPocketOpensAsSteelProfileWithBasePlate) {
    Talp().Param.Stuetzenanschluss = 3;
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(AllgParamStahlstuetze(), 1);
    EXPECT_EQ(Talp().Param.Stuetzenanschluss, 2);
}

TEST_F(AllgParamSheet, CalledModeOffersNoBasePlate) {
    TalpProgramm().Modus = kModusAufgerufen;
    Talp().Param.Stuetzenanschluss = 2;
    Talp().Param.Fundamenttyp = 1;
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Param.Stuetzenanschluss, 0);
    EXPECT_EQ(Talp().Param.Fundamenttyp, 0);
    EXPECT_FALSE(hat(lauf.bilder[0], "Streifenfundament"));
}

TEST_F(AllgParamSheet, ConcreteColumnKeepsOneOfTheTwoChecks) {
    schritt([](int) { seite(1); });
    schritt([](int a) { klicke(a, "Äußere Tragfähigkeit nachweisen"); });
    schritt([](int a) { klicke(a, "Innere Tragfähigkeit nachweisen"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Platte.InnereTragfaehigkeit, 0);
    EXPECT_EQ(Talp().Boden.Standsicherheit, 1);
    // The plate's own checks follow the plate design on confirmation.
    EXPECT_EQ(Talp().Platte.Durchstanzen, 0);
    EXPECT_EQ(Talp().Platte.Schubbemessung, 0);
}

TEST_F(AllgParamSheet, SteelColumnMayHaveBothChecksOff) {
    Talp().Param.Stuetzenanschluss = 2;
    schritt([](int) { seite(1); });
    schritt([](int a) { klicke(a, "Äußere Tragfähigkeit nachweisen"); });
    schritt([](int a) { klicke(a, "Innere Tragfähigkeit nachweisen"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Platte.InnereTragfaehigkeit, 0);
    EXPECT_EQ(Talp().Boden.Standsicherheit, 0);
}

TEST_F(AllgParamSheet, CancelPutsBackParametersAndTheCheckSwitches) {
    BODEN_GAMMA& g = Talp().Param.GammaBoden;
    g.E[0][0] = 1.7;  // a factor the user changed earlier
    const PARAM vorher = Talp().Param;
    schritt([](int a) { klicke(a, "Streifenfundament"); });
    schritt([](int) { seite(1); });
    schritt([](int a) { klicke(a, "Innere Tragfähigkeit nachweisen"); });
    schritt([](int a) { klicke(a, "DIN 1054 (11.76)"); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 0);
    EXPECT_EQ(Talp().Param.Fundamenttyp, vorher.Fundamenttyp);
    EXPECT_EQ(Talp().Param.NormBoden, vorher.NormBoden);
    EXPECT_DOUBLE_EQ(Talp().Param.GammaBoden.E[0][0], 1.7);
    EXPECT_EQ(Talp().Platte.InnereTragfaehigkeit, 1);
    EXPECT_EQ(Talp().Boden.Standsicherheit, 1);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
}

TEST_F(AllgParamSheet, SoilCodeRadioResetsThePartialFactors) {
    Talp().Param.GammaBoden.E[0][0] = 1.7;
    schritt([](int) { seite(1); });
    schritt([](int a) { klicke(a, "DIN 1054 (1.05)"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Param.NormBoden, 1);
    EXPECT_DOUBLE_EQ(Talp().Param.GammaBoden.E[0][0], StandardBODEN_GAMMA().E[0][0]);
}

TEST_F(AllgParamSheet, EverythingOnTicksTheOutputSwitches) {
    PARAM& p = Talp().Param;
    p.AusgabeZusammenfassung = 0;
    p.SystemgrafikFuellmuster = 0;
    p.AusgabeSchweissnaehte = 0;
    schritt([](int) { seite(2); });
    schritt([](int a) { klicke(a, "Alles eingeschaltet"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(p.AusgabeZusammenfassung, 1);
    EXPECT_EQ(p.SystemgrafikFuellmuster, 1);
    EXPECT_EQ(p.AusgabeSchweissnaehte, 1);
    EXPECT_EQ(p.AusgabePressungenAlle, 1);
}

TEST_F(AllgParamSheet, CollectiveLimitBelowOneBecomesOne) {
    schritt([](int) { seite(2); });
    schritt([](int a) { tippeNachText(a, "Maximale Anzahl für tabellarische Ausgabe", "0"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_EQ(Talp().Param.MaxTabellenLastkollektive, 1);
}

// A single footing after DIN 1045-1 with its column connection: the footing's C25/30 with BSt
// 500 S(A) bending and S(B) shear bars, the pocket's C40/50 and the column's default grades.
void gruendungNachDin1045_1(TALP_DATEN& d, int anschluss) {
    d.Param.NormBeton = 1;
    d.Param.Fundamenttyp = 0;
    d.Param.Stuetzenanschluss = anschluss;
    d.Platte.InnereTragfaehigkeit = 1;
    InitSTB_MATERIAL(&d.Platte.Material, 1);
    d.Platte.Material.StahlSchub = 4;
    InitSTB_MATERIAL(&d.Koecher.KoecherMaterial, 1);
    d.Koecher.KoecherMaterial.Betonguete = 11;
    InitSTB_MATERIAL(&d.Stuetze.StuetzeMaterial, 1);
}

// Switching the concrete code to DIN 1045 (7.88) turns the grades of DIN 1045-1 in use into the
// old ones the materials give for them, each with its notice: C25/30 (class 4 of C12/15, C16/20,
// C20/25, C25/30, ..., which give B 15, B 15, B 25, B 25, ...) becomes B 25, C40/50 becomes B 45,
// BSt 500 S(A) and (B) become BSt 500 S; the pocket and the column only when the column stands in
// a pocket.  A cancelled sheet leaves every grade as it was.
TEST_F(AllgParamSheet, SwitchingToTheOldConcreteCodeTurnsTheGradesIntoItsOwn) {
    struct Fall {
        const char* name;
        int anschluss;  // 1 pocket
        bool bestaetigt;
    };
    for (const Fall f : {Fall{"monolithisch", 0, true}, Fall{"Koecher", 1, true}, Fall{"abgebrochen", 1, false}}) {
        SCOPED_TRACE(f.name);
        lauf = Lauf{};
        TALP_DATEN& d = Talp();
        gruendungNachDin1045_1(d, f.anschluss);
        const STB_MATERIAL platte = d.Platte.Material, koecher = d.Koecher.KoecherMaterial;
        MaterialMeldungenEinrichten();
        const std::size_t vorher = scripted::messages().size();
        schritt([](int) { seite(1); });
        schritt([](int a) { klicke(a, "DIN 1045 (7.88)"); });
        schritt([&f](int) { f.bestaetigt ? bestaetigen() : abbrechen(); });
        EXPECT_EQ(EditAllgParamPropertySheet(), f.bestaetigt ? 1 : 0);
        MaterialMeldungenAus();
        std::vector<std::string> meldungen;
        for (std::size_t i = vorher; i < scripted::messages().size(); ++i)
            for (const std::string& l : scripted::messages()[i].lines) meldungen.push_back(l);
        auto gemeldet = [&](const std::string& t) {
            return std::find(meldungen.begin(), meldungen.end(), t) != meldungen.end();
        };
        EXPECT_TRUE(gemeldet("Betongüte C25/30 (Fundamentplatte) wird in B25 geändert"));
        EXPECT_TRUE(gemeldet("Stahlgüte BSt 500 S(B) (Schubbewehrung Fundamentplatte) wird in BSt 500 S geändert"));
        EXPECT_EQ(gemeldet("Betongüte C40/50 (Köcher) wird in B45 geändert"), f.anschluss == 1);
        if (!f.bestaetigt) {
            EXPECT_EQ(d.Param.NormBeton, 1);
            EXPECT_TRUE(d.Platte.Material == platte);
            EXPECT_TRUE(d.Koecher.KoecherMaterial == koecher);
            continue;
        }
        EXPECT_EQ(d.Param.NormBeton, 0);
        EXPECT_EQ(d.Platte.Material.Betonguete, 1);    // B 25
        EXPECT_EQ(d.Platte.Material.StahlBiegung, 2);  // BSt 500 S
        EXPECT_EQ(d.Platte.Material.StahlSchub, 2);
        EXPECT_EQ(d.Platte.Material.BetonAlt.Name, "B25");
        EXPECT_EQ(d.Koecher.KoecherMaterial.Betonguete, f.anschluss == 1 ? 3 : 11);  // B 45, or left
        EXPECT_EQ(d.Stuetze.StuetzeMaterial.Betonguete, f.anschluss == 1 ? 1 : 8);
    }
}

// Switching to DIN 1045 (7.88) and back to DIN 1045-1 on the same sheet gives the grades back as
// they were when the sheet opened (C25/30 and C40/50 with their steels), not the old grades the
// first switch made of them; the notices of the first switch stay shown.
TEST_F(AllgParamSheet, SwitchingTheConcreteCodeThereAndBackKeepsTheGrades) {
    TALP_DATEN& d = Talp();
    gruendungNachDin1045_1(d, 1);
    const STB_MATERIAL platte = d.Platte.Material, koecher = d.Koecher.KoecherMaterial,
                       stuetze = d.Stuetze.StuetzeMaterial;
    MaterialMeldungenEinrichten();
    int alteGuete = -1;
    schritt([](int) { seite(1); });
    schritt([](int a) { klicke(a, "DIN 1045 (7.88)"); });
    schritt([&](int a) {
        alteGuete = d.Platte.Material.Betonguete;
        klicke(a, NormName(NORM_DIN1045_1, 1, 0));
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    MaterialMeldungenAus();
    EXPECT_EQ(alteGuete, 1);  // B 25 while the old code is chosen
    EXPECT_EQ(d.Param.NormBeton, 1);
    EXPECT_TRUE(d.Platte.Material == platte);
    EXPECT_TRUE(d.Koecher.KoecherMaterial == koecher);
    EXPECT_TRUE(d.Stuetze.StuetzeMaterial == stuetze);
}

TEST_F(AllgParamSheet, ColumnBaseModeHasOnlyTheOutputPage) {
    TalpProgramm().Modus = kModusStuetzenfuss;
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    ASSERT_EQ(lauf.bilder.size(), 1u);
    const Bild& b = lauf.bilder[0];
    EXPECT_EQ(b.seite, 2);
    EXPECT_TRUE(hat(b, "Konturendarstellung"));
    EXPECT_FALSE(hat(b, "Faktorisierung der Lastkollektive"));
    EXPECT_FALSE(hat(b, "Beschränkung der Lastkollektivanzahl"));
}

}  // namespace

namespace {

// The output page of the column-base mode is as wide as its widest label needs: no text of the
// sheet is cut ("Erläuterungen, Kommentare und Literaturverzeichnis" stood cut at the page's
// edge), nothing lies over another.
TEST_F(AllgParamSheet, TheColumnBaseOutputPageShowsEveryTextWhole) {
    TalpProgramm().Modus = kModusStuetzenfuss;
    static std::vector<std::string> fehler;
    static bool gesehen;
    fehler.clear();
    gesehen = false;
    // The page scrolled down with the mouse wheel to its end; the look when the sheet waits then,
    // as the user sees it.
    schritt([](int area) {
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushMove(ox + 100, oy + 100);
        scripted::pushWheel(-20);
        scripted::setSheetWaitHook([] {
            const scripted::SheetLayout l = scripted::sheetLayout();
            bool ende = false;  // the last line of the page is in view
            for (const scripted::LaidOut& t : l.texts) {
                ende = ende || t.text == "Zusammenfassung";
                gesehen = gesehen || t.text.find("Literaturverzeichni") != std::string::npos;
            }
            if (!ende) {
                scripted::pushTick(1);
                return;
            }
            scripted::setSheetWaitHook(nullptr);
            fehler = scripted::layoutFaults(l);
            scripted::pushMove(5, 5);  // off the page, whose wait under the mouse ends
        });
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_EQ(EditAllgParamPropertySheet(), 1);
    EXPECT_TRUE(gesehen);
    std::string alle;
    for (const std::string& f : fehler) alle += f + "\n";
    EXPECT_TRUE(fehler.empty()) << alle;
}

}  // namespace

namespace {

// The safety-factor button of the page "Fundamenttyp" (no item shows it): hit 1 opens the one-page
// sheet of the concrete design code's factors, titled with the code's name; hit 2 the factors of
// the soil checks.  Each opens once, at the page's next fill; the page is then drawn as always.
std::vector<std::string>& offeneBlaetter() {
    static std::vector<std::string> t;
    return t;
}

TEST_F(AllgParamSheet, TheSafetyFactorButtonOfTheFoundationPageOpensItsSheetOnce) {
    struct Fall {
        int klick, normBeton, normBoden;
        std::string titel;
    };
    const std::vector<Fall> faelle = {
        {1, 1, 1, std::string("Sicherheitsbeiwerte ") + NormName(NORM_DIN1045_1, 1, 0)},
        {1, 0, 1, std::string("Sicherheitsbeiwerte ") + NormName(NORM_DIN1045, 1, 0)},
        {2, 1, 1, "Sicherheitsbeiwerte DIN 1054 (1.05)"},
        {2, 1, 0, "Sicherheitsbeiwerte DIN 1054 (11.76)"},
    };
    for (const Fall& f : faelle) {
        lauf = Lauf{};
        Talp().Param.NormBeton = f.normBeton;
        Talp().Param.NormBoden = f.normBoden;
        offeneBlaetter().clear();
        // Whenever a sheet waits for the user, note its title.
        scripted::setSheetWaitHook([] {
            const std::string t = scripted::sheetLayout().title;
            if (offeneBlaetter().empty() || offeneBlaetter().back() != t) offeneBlaetter().push_back(t);
        });
        SetAllgParamFundamenttypKlick(f.klick);
        // The first event is the factor sheet's: it opens in the first fill.  The sheet of the
        // concrete code is confirmed (2), the described sheet of the soil factors cancelled (100).
        scripted::pushSheetResult(f.klick == 1 ? 2 : 100);
        schritt([](int) { seite(1); });  // the page "Fundamenttyp" is back after the sheet
        schritt([](int) { seite(0); });  // and again: the hit was cleared
        schritt([](int) { bestaetigen(); });
        EXPECT_EQ(EditAllgParamPropertySheet(), 1) << f.titel;
        scripted::setSheetWaitHook(nullptr);
        EXPECT_EQ(std::count(offeneBlaetter().begin(), offeneBlaetter().end(), f.titel), 1) << f.titel;
        ASSERT_EQ(lauf.bilder.size(), 3u) << f.titel;
        EXPECT_EQ(lauf.bilder[0].seite, 0);
        EXPECT_TRUE(hat(lauf.bilder[0], "Fundamenttyp")) << f.titel;
    }
}

}  // namespace
