// The sheet "Lastübernahme" on transfer files in a temporary project folder: no candidates, a
// chosen component's load cases, a selection beyond the list, an unreadable file, the index import.
#include "foundation/blaetter/lastuebernahmeblatt.h"

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/isva.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/shell/indexblatt.h"
#include "lastmodell/loadcase.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

// Shared between the observer, which gets no user pointer, and the tests. The fixture replaces it
// with a fresh one before each test, so no steps or counts carry over.
struct Lauf {
    // Consumed from the front, one step per filling that finds no input pending.
    std::deque<std::function<void(int area)>> schritte;
    std::vector<std::vector<std::string>> bilder;  // radio texts per filling
    // Fillings that found no step left; TearDown expects 0.
    int ueberzaehlig = 0;
} lauf;

void beobachte(int area, int) {
    // Queued input is worked off first. Without this return a step would run while the events of
    // the step before it are still waiting, and one click would be recorded as several fillings.
    if (scripted::pending() > 0) return;
    std::vector<std::string> t;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_RADIO) t.push_back(it->text);
    lauf.bilder.push_back(t);
    // With the variable set, each recorded filling is saved as a picture. The number is taken
    // after the push, so it begins at 1, and it begins again in each test, so a later test
    // overwrites pictures of the same number.
    if (const char* d = std::getenv("EINGABE_PNG"))
        scripted::savePng(std::string(d) + "/import-" + std::to_string(lauf.bilder.size()) + ".png");
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        // Result 1 cancels the sheet, so a test with too few steps ends and fails in TearDown
        // instead of leaving the sheet without input.
        scripted::pushSheetResult(1);
        return;
    }
    // Taken out of the queue before it runs, so a step may itself append further steps.
    auto s = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    s(area);
}

void klicke(int area, const std::string& text) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_RADIO && it->text == text) {
            // Item positions are relative to the area while presses are in screen coordinates,
            // hence the origin. The click lands 10 pixels left of and 4 above the item's position,
            // not on the position itself.
            int ox = 0, oy = 0;
            SVA_GetScreenOrigin(area, &ox, &oy);
            scripted::pushPress(ox + it->x1 - 10, oy + it->y1 - 4);
            scripted::pushRelease(ox + it->x1 - 10, oy + it->y1 - 4);
            // Unlike 1 and 2 this result does not close the sheet: it is filled again, and the
            // next step runs on the new filling.
            scripted::pushSheetResult(7);
            return;
        }
    ADD_FAILURE() << "no radio " << text;
}

class Lastimport : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        RegistriereLastfallDaten();
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        // The starting state has one action with a single part, so a count of two load cases later
        // proves that the group was replaced.
        Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        SetComponentPath(dir_.file("FUND1").c_str());
        // An empty list means no candidates; sibling() rewrites the file with its own lines.
        ASSERT_TRUE(talp::test::writeFile(dir_.file("#DESKTOP"), ""));
    }
    // A component of the project with a transfer file of the current load cases plus one more.
    void sibling(const std::string& name, const std::string& bauteil) {
        // A group of its own, needed only for writing the file and destroyed afterwards; the
        // project's load cases stay untouched.
        EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(g, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 2, 2, "s", kLastfallDatenTypcode, nullptr, nullptr);
        LASTUEB_DATEN d;
        LASTUEB_LAST l;
        l.LfdNr = l.Nummer = 2;
        l.Werte[0] = 350.0;
        d.Lasten = {l};
        LASTUEB_GRUPPE gr;
        gr.Name = "Stütze";
        LASTUEB_LAST b;
        b.Werte[0] = 480.0;
        b.Name = "LK 1";
        gr.Lasten = {b};
        d.Gruppen = {gr};
        LASTUEB_WERTE w;
        w.Wert[2] = 1.35;  // value 3: γc of the persistent situation
        w.Wert[9] = 1.05;  // value 10: γs of the earthquake situation
        // A failed ASSERT leaves only this helper; the calling test continues.
        ASSERT_EQ(SchreibLastuebergabe(dir_.file(name), bauteil, g, &d, &w, nullptr), 0);
        Destroy_EinwirkungsGruppe(g);
        ASSERT_TRUE(talp::test::writeFile(dir_.file(name + ".GSU"), ""));
        // Collected in a member, so that a second sibling keeps the line of the first when the
        // file is written anew.
        desktop_ += "1 0  0 0 0  0 0  0  " + name + "\n";
        ASSERT_TRUE(talp::test::writeFile(dir_.file("#DESKTOP"), desktop_));
    }
    void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    void TearDown() override {
        EXPECT_EQ(lauf.ueberzaehlig, 0);
        ScriptedPlatform::TearDown();
    }
    TempDir dir_;
    std::string desktop_;
};

TEST_F(Lastimport, WithoutCandidatesOnlyTheOptionIsTaken) {
    EinwirkungsGruppe* alt = Talp().Lastfaelle;
    int direkt = 0;
    schritt([](int a) { klicke(a, "Wenn vorhanden, aus Lastkollektivergebnissen direkt übernehmen"); });
    schritt([](int) { scripted::pushSheetResult(2); });
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    EXPECT_NE(EditLastuebernahmePropertySheet(&Talp().Lastfaelle, &d, &w, &direkt), 0);
    EXPECT_EQ(direkt, 1);
    EXPECT_EQ(Talp().Lastfaelle, alt);
    EXPECT_EQ(LastuebernahmeAuswahl(), -1);
    ASSERT_EQ(lauf.bilder[0].size(), 2u);  // the two options, no candidate line
}

TEST_F(Lastimport, ChosenComponentReplacesTheLoadCases) {
    sibling("POS7", "Stütze Achse B");
    // Confirms without clicking a line: the sheet must have selected the only candidate by itself.
    schritt([](int) { scripted::pushSheetResult(2); });
    LASTUEB_DATEN d;
    LASTUEB_WERTE w;
    int direkt = 0;
    EXPECT_NE(EditLastuebernahmePropertySheet(&Talp().Lastfaelle, &d, &w, &direkt), 0);
    EXPECT_EQ(AnzahlLastfaelle(), 2);
    ASSERT_EQ(d.Lasten.size(), 1u);
    EXPECT_DOUBLE_EQ(d.Lasten[0].Werte[0], 350.0);
    ASSERT_EQ(d.Gruppen.size(), 1u);
    EXPECT_DOUBLE_EQ(w.Wert[2], 1.35);
    ASSERT_EQ(lauf.bilder[0].size(), 3u);
    EXPECT_EQ(lauf.bilder[0][2].substr(0, 45), "7Q-KORV     Stütze Achse B          1    2   ");
    // The time stamp differs from run to run, so only its length is checked: 45 + 4 + 10 + 1 + 8 =
    // 68.
    EXPECT_EQ(lauf.bilder[0][2].size(), 45u + 4u + 10u + 1u + 8u);  // "Mo. 04.03.2024 10:15:00"
}

TEST_F(Lastimport, SelectionBeyondTheCandidatesMovesToTheLast) {
    sibling("POS7", "Stütze A");
    sibling("POS8", "Stütze B");
    // With two candidates the valid indices are 0 and 1, so 5 must become 1, and the correction
    // stays even though the sheet is cancelled.
    LastuebernahmeAuswahl() = 5;
    schritt([](int) { scripted::pushSheetResult(1); });
    EXPECT_EQ(EditLastuebernahmePropertySheet(&Talp().Lastfaelle, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(LastuebernahmeAuswahl(), 1);
}

TEST_F(Lastimport, UnreadableFileLeavesTheLoadCases) {
    sibling("POS7", "Stütze Achse B");
    EinwirkungsGruppe* alt = Talp().Lastfaelle;
    // The file is spoilt only once the sheet is open, so the component is already listed and the
    // failure comes from reading it on confirmation.
    schritt([this](int) {
        ASSERT_TRUE(talp::test::writeFile(LastuebDateiName(dir_.file("POS7")), "kaputt\n"));
        scripted::pushSheetResult(2);
    });
    int direkt = 0;
    EXPECT_EQ(EditLastuebernahmePropertySheet(&Talp().Lastfaelle, nullptr, nullptr, &direkt), 0);
    EXPECT_EQ(Talp().Lastfaelle, alt);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().lines.front(),
              "FEHLER: Lastübernahmedatei von 'Stütze Achse B' konnte nicht gelesen werden!");
}

TEST_F(Lastimport, IndexImportAttachesLoadsDesignValuesAndFactors) {
    sibling("POS7", "Stütze Achse B");
    schritt([](int) { scripted::pushSheetResult(2); });
    // A copy, since the import writes into the same structure.
    const STB_GAMMA vorher = Talp().Param.GammaBeton;
    LastimportAusfuehren();
    TALP_DATEN& t = Talp();
    EXPECT_EQ(t.Param.BemessungslastenDirekt, 1);
    // The single load in the group written by sibling().
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
    int arten[4];
    ZaehleLastbildArten(arten);
    EXPECT_EQ(arten[LASTBILD_STUETZENLAST], 2);
    EXPECT_EQ(arten[LASTBILD_BEMESSUNG], 1);
    // Wert[2] arrives as the first gamma_c and Wert[9] as the third gamma_s.
    EXPECT_DOUBLE_EQ(t.Param.GammaBeton.gamma_c[0], 1.35);
    EXPECT_DOUBLE_EQ(t.Param.GammaBeton.gamma_s[2], 1.05);
    // sibling() sets no value for this factor, so the import must leave the project's own in
    // place.
    EXPECT_DOUBLE_EQ(t.Param.GammaBeton.gamma_s[0], vorher.gamma_s[0]);
    EXPECT_EQ(IndexUngesichert(), 1);
}

}  // namespace
