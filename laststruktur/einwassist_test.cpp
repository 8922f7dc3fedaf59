// Tests of the load assistant on the scripted platform: the scheme table and its enable flags, cancel
// on either page, generation of the chosen scheme, the window's place and snapshots of both pages.
#include "laststruktur/einwassist.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "laststruktur/einwbruecke.h"
#include "laststruktur/einwschema.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Assistent : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        baeume = 0;
        Set_Assistent_Baumhook([] { ++baeume; });
    }
    // The set-up call of this program: only the first scheme.
    static void Programm() {
        const int flags[5] = {1, 0, 0, 0, 0};
        Set_Lastschemata(flags, 0, 5);
    }
    // Screen pixel of a point of the assistant's frame at the screen centre.
    static void klick(int x, int y) { click(NPIXEL_X / 2 - 166 + x, NPIXEL_Y / 2 - 210 + y); }
    static void weiter() { klick(196 + 40, 371 + 12); }
    static void fertig() { klick(217 + 40, 378 + 12); }
    static void zurueck() { klick(120 + 40, 378 + 12); }
    static void abbrechen() { key(27); }

    static inline int baeume = 0;
};

TEST_F(Assistent, TheSchemeTableFollowsTheEnableFlags) {
    Fuelle_Lastschemata();
    struct Fall {
        std::vector<int> flags;
        int preselect;
        int n;
        std::vector<std::string> liste;
        int auswahl;
    };
    const std::vector<std::string> alle = {"DIN 1055-100 / Eurocode",   "Straßenbrücken (FB 101)",
                                           "Stahlbau nach DIN 18800",   "Eisenbahnbrücken (FB 101)",
                                           "Straßenbrücken (DIN 1072)", "Gehwegbrücken (DIN 1072)",
                                           "Gehwegbrücken (FB 101)",    "Eisenbahnbrücken (DIN 1072)"};
    const Fall faelle[] = {
        {{1, 0, 0, 0, 0}, 0, 5, {"DIN 1055-100 / Eurocode"}, 0},
        {{0, 0, 1, 1}, 3, 4, {"Stahlbau nach DIN 18800", "Eisenbahnbrücken (FB 101)"}, 1},
        // A preselected scheme that is not enabled: the nearest enabled one before it, or none.
        {{1, 0, 1}, 1, 3, {"DIN 1055-100 / Eurocode", "Stahlbau nach DIN 18800"}, 0},
        {{0, 0, 1}, 1, 3, {"Stahlbau nach DIN 18800"}, -1},
        // Twelve flags: only the first ten count; entries 8 and 9 have no page and stay hidden.
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, 11, 12, alle, -1},  // selection as before
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        const int null[10] = {};
        Set_Lastschemata(null, -1, 10);
        Set_Lastschemata(f.flags.data(), f.preselect, f.n);
        EXPECT_EQ(Lastschema_Liste(), f.liste);
        EXPECT_EQ(Get_Schemaauswahl(), f.auswahl);
    }
    EXPECT_EQ(Get_Lastschemata()[9].Freigabe, 1);
    // n 0 changes nothing.
    const int null[10] = {};
    Set_Lastschemata(null, -1, 10);
    Programm();
    const int eins[1] = {1};
    Set_Lastschemata(eins, 0, 0);
    Set_Lastschemata(nullptr, 0, 3);
    EXPECT_EQ(Lastschema_Liste(), std::vector<std::string>{"DIN 1055-100 / Eurocode"});
    EXPECT_EQ(Get_Schemaauswahl(), 0);
}

TEST_F(Assistent, WithoutAnEnabledSchemeNothingIsShown) {
    Assistent_Laststrukturierung();
    EXPECT_FALSE(Get_Lastschemata()[0].Bezeichnung.empty());
    EXPECT_EQ(Get_Aktuelles_Lastschema(), nullptr);
    EXPECT_EQ(baeume, 0);
}

TEST_F(Assistent, CancelOnEitherPageLeavesTheListsAlone) {
    Programm();
    Lastschema_Hochbau().Anzahl[0] = 2;
    abbrechen();
    Assistent_Laststrukturierung();
    weiter();
    abbrechen();
    Assistent_Laststrukturierung();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 0);
    EXPECT_EQ(baeume, 0);
    EXPECT_EQ(Get_Aktuelles_Lastschema(), &Get_Lastschemata()[0]);
}

// "zurück" and "weiter" again show the page with its values; "fertig" generates once and has the
// editor's tree rebuilt.
TEST_F(Assistent, DoneGeneratesTheChosenScheme) {
    Programm();
    Lastschema_Hochbau().Anzahl[0] = 2;
    Lastschema_Hochbau().Anzahl[6] = 1;
    weiter();
    zurueck();
    weiter();
    fertig();
    Assistent_Laststrukturierung();
    EXPECT_EQ(scripted::pending(), 0u);
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(s.Einwirkungen.Anzahl, 2);
    EXPECT_EQ(s.Lastfaelle.Anzahl, 3);
    EXPECT_EQ(s.Normtyp, 0);
    EXPECT_EQ(baeume, 1);
}

// The second list entry chosen through the list's value: the steel scheme's generator runs.
TEST_F(Assistent, TheSelectionChoosesTheScheme) {
    const int flags[3] = {1, 0, 1};
    Set_Lastschemata(flags, 2, 3);
    Lastschema_Stahlbau().Anzahl[1] = 1;
    Set_Einwirkung_Normtyp(0, 0);
    weiter();
    fertig();
    Assistent_Laststrukturierung();
    EXPECT_EQ(Get_Aktuelles_Lastschema(), &Get_Lastschemata()[2]);
    EXPECT_EQ(Get_Laststruktur().Normtyp, 2);
    ASSERT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 1);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.head->Bezeichnung, Einw_Name("allg. Verkehrslasten", 24));
}

// The description of the chosen scheme stays inside its box (5, 210)-(327, 310): no line runs
// into the box's right edge, where it would be cut.
std::vector<int> gRandPunkte;  // black pixels near the right edge, and anywhere in the box
void beschreibungPruefen() {
    if (!gRandPunkte.empty()) return;
    const int x0 = NPIXEL_X / 2 - 166, y0 = NPIXEL_Y / 2 - 210;
    int rand = 0, innen = 0;
    for (int y = y0 + 215; y <= y0 + 305; ++y)
        for (int x = x0 + 6; x <= x0 + 326; ++x)
            if (scripted::pixelRGB(x, y) == 0) (x >= x0 + 324 ? rand : innen) += 1;
    gRandPunkte = {rand, innen};
}

TEST_F(Assistent, TheDescriptionStaysInsideItsBox) {
    for (int wahl : {0, 2}) {
        SCOPED_TRACE(wahl);
        const int flags[3] = {1, 0, 1};
        Set_Lastschemata(flags, wahl, 3);
        gRandPunkte.clear();
        Define_Call_Allways_Function(beschreibungPruefen);
        Activate_Call_Allways_Function(1);
        abbrechen();
        Assistent_Laststrukturierung();
        Activate_Call_Allways_Function(0);
        ASSERT_EQ(gRandPunkte.size(), 2u);
        EXPECT_EQ(gRandPunkte[0], 0);
        EXPECT_GT(gRandPunkte[1], 100);
    }
}

// A moved window opens the next page and the next assistant where the user left it.
TEST_F(Assistent, TheWindowStaysWhereTheUserMovedIt) {
    Programm();
    Lastschema_Hochbau().Anzahl[0] = 1;
    scripted::pushDragSheet(30, -20);
    abbrechen();
    Assistent_Laststrukturierung();
    click(NPIXEL_X / 2 - 166 + 30 + 236, NPIXEL_Y / 2 - 210 - 20 + 383);  // "weiter", moved
    scripted::pushDragSheet(-10, 40);
    click(NPIXEL_X / 2 - 166 + 20 + 257, NPIXEL_Y / 2 - 210 + 20 + 390);  // "fertig", moved again
    Assistent_Laststrukturierung();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);
    EXPECT_EQ(baeume, 1);
}

// Snapshots of the pages: the choice with the description of the first scheme, the building
// page with two lanes of light vehicles, and the railway bridge page (each sheet's wait writes
// one picture into the snapshot folder).
TEST_F(Assistent, SnapshotsOfThePages) {
    const std::string dir = tempDir() + "/bilder";
    std::filesystem::create_directories(dir);
    setEnv("TALP_SNAPSHOT_DIR", dir);
    const int flags[8] = {1, 0, 1, 0, 0, 0, 0, 1};
    Set_Lastschemata(flags, 0, 8);
    Lastschema_Hochbau().Spuren30 = 2;
    weiter();
    abbrechen();
    Assistent_Laststrukturierung();
    Set_Lastschemata(flags, 7, 8);
    weiter();
    abbrechen();
    Assistent_Laststrukturierung();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_EQ(Get_Aktuelles_Lastschema(), &Get_Lastschemata()[7]);
    int bilder = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir)) bilder += e.path().extension() == ".png";
    EXPECT_GE(bilder, 4);
}

// The number field of the row whose label (at x 60 of the page's area) is `text`, its n-th
// occurrence (from 0); pressed where it stands, the count typed and taken with Enter.
bool tippeInZeile(const std::string& text, int n, const std::string& getippt) {
    for (int f = 0; f < 64; ++f) {
        const Scrollable_View_Area* a = SVA_GetArea(f);
        if (!a) continue;
        int k = 0;
        for (const SVA_Item* t = a->first; t; t = t->next) {
            if (t->kind != SVA_TEXT || t->x1 != 60 || t->text != text || k++ != n) continue;
            for (const SVA_Item* it = a->first; it; it = it->next) {
                if (it->kind != SVA_FLOAT || it->y1 != t->y1) continue;
                SVA_ScrollIntoView(f, 0, it->y1 - 16, it->x1 + 40, it->y1 + 8);
                int ox = 0, oy = 0, sx = 0, sy = 0;
                SVA_GetScreenOrigin(f, &ox, &oy);
                SVA_GetScrollPos(f, &sx, &sy);
                const int x = ox + it->x1 - sx + 4, y = oy + it->y1 - sy - 4;
                scripted::pushPress(x, y);
                scripted::pushRelease(x, y);
                for (char c : getippt) scripted::pushKey(static_cast<unsigned char>(c));
                scripted::pushKey(KEY_ENTER);
                return true;
            }
        }
    }
    return false;
}

struct Zeilenwahl {
    const char* text;
    int n;
    int art;  // the kind index of the count
};
const Zeilenwahl* gZeile = nullptr;
bool gGetippt = false;
bool gFertig = false;
std::string gText = "3";  // what is typed into the row
void aufDerSeite() {
    if (scripted::pending() != 0 || !gZeile || gFertig) return;
    if (!gGetippt) {
        gGetippt = tippeInZeile(gZeile->text, gZeile->n, gText);
        return;
    }
    // "fertig" of the page (at the assistant's frame around the screen's middle).
    scripted::pushClick(NPIXEL_X / 2 - 166 + 217 + 40, NPIXEL_Y / 2 - 210 + 378 + 12);
    gFertig = true;
}

// The building scheme's page: a count typed into a row lands in the kind its label names.
TEST_F(Assistent, ACountTypedIntoARowLandsInTheKindItsLabelNames) {
    const Zeilenwahl zeilen[] = {
        {"ständige Lasten", 0, 0},
        {"Wohn-, Büroräume", 0, 1},
        {"Versammlungs-, Verkaufsräume", 0, 2},
        {"Lagerräume", 0, 3},
        {"Dachlasten", 0, 6},
        {"Schneelasten", 0, 7},
        {"Windlasten", 0, 8},
        {"Temperaturlasten", 0, 9},
        {"Baugrundsetzungen", 0, 10},
        {"sonstige veränderliche Lasten", 0, 11},
        {"Flüssigkeitsdruck / Maschinenlasten", 0, 12},
        {"Temperaturlasten", 1, 13},
        {"Baugrundsetzungen", 1, 14},
        {"sonstige Zwangslasten", 0, 15},
        {"Vorspannungslastfälle", 0, 16},
        {"Sonderlasten", 0, 17},
        {"Erdbeben", 0, 18},
    };
    Programm();
    scripted::setSheetWaitHook(aufDerSeite);
    for (const Zeilenwahl& z : zeilen) {
        SCOPED_TRACE(std::string(z.text) + " " + std::to_string(z.n));
        Lastschema_Hochbau() = LASTSCHEMA_HOCHBAU();
        gZeile = &z;
        gGetippt = gFertig = false;
        weiter();
        Assistent_Laststrukturierung();
        EXPECT_TRUE(gGetippt) << "the row was not found";
        EXPECT_TRUE(gFertig);
        // "fertig" generated the kind's action with its three load cases.
        EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 3);
        for (int k = 0; k < kHochbauArten; ++k) EXPECT_EQ(Lastschema_Hochbau().Anzahl[k], k == z.art ? 3.0 : 0.0) << k;
        Reset_Laststruktur_Zustand();
    }
    scripted::setSheetWaitHook(nullptr);
}

// A count typed beyond its bound into a row of the building page is refused with the range
// message and "fertig" generates nothing from it; before, 1000000 load cases were taken and
// "fertig" ran for hours.  The largest count, 999, generates its 999 load cases.
TEST_F(Assistent, ACountTypedBeyondItsBoundIsRefused) {
    const Zeilenwahl zeile{"Sonderlasten", 0, 17};
    Programm();
    scripted::setSheetWaitHook(aufDerSeite);
    struct Fall {
        const char* getippt;
        double anzahl;          // the count after "fertig"
        int lastfaelle;         // load cases generated
        std::size_t meldungen;  // messages shown
    };
    const Fall faelle[] = {{"1000000", 0, 0, 1}, {"1000", 0, 0, 1}, {"999", 999, 999, 0}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.getippt);
        Lastschema_Hochbau() = LASTSCHEMA_HOCHBAU();
        gZeile = &zeile;
        gText = c.getippt;
        gGetippt = gFertig = false;
        const std::size_t vorher = messages().size();
        weiter();
        Assistent_Laststrukturierung();
        EXPECT_TRUE(gGetippt && gFertig);
        EXPECT_EQ(Lastschema_Hochbau().Anzahl[17], c.anzahl);
        EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, c.lastfaelle);
        ASSERT_EQ(messages().size(), vorher + c.meldungen);
        if (c.meldungen) {
            EXPECT_EQ(messages().back().lines.at(0),
                      "HINWEIS: Anzahl der Lastfälle Sonderlasten darf den Wert 999 nicht überschreiten (zulässig 0 "
                      "bis 999).");
        }
        Reset_Laststruktur_Zustand();
    }
    gText = "3";
    gZeile = nullptr;
    scripted::setSheetWaitHook(nullptr);
}

}  // namespace
