// Tests of the element list view on the scripted platform: toggling clicks and frames, the self-weight
// marker, the action filter, column breaks, imperfections after the load cases and the menu.
#include <cstdlib>
#include <string>
#include <vector>

#include "dialog/ienv.h"
#include "nachweisverw/nwlisten.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

constexpr int kX0 = 100, kY0 = 100;  // origin of the list in the tests

// Text position of list position p in the first column.
int ex() { return kX0 + 30; }
int ey(int p) { return kY0 + 21 + 16 * p; }
int breite(const std::string& s) { return Env_TextWidthFont(s.c_str(), 4096); }

// Actions G (permanent), Q (variable), W (variable), Z (constraint); load cases of G, Q and W; two
// imperfections.
class ElementList : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_InitEinwirkungsListe(4);
        NW_AddEinwirkung(1, "Eigengewicht", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Nutzlast", 2, 0, 0, 0);
        NW_AddEinwirkung(3, "Wind", 2, 7, 0, 0);
        NW_AddEinwirkung(4, "Setzung", 4, 9, 0, 0);
        NW_InitLastfallListe(3);
        NW_AddLastfall(1, "Ausbau", 0, 0);
        NW_AddLastfall(2, "Büro", 1, 0);
        NW_AddLastfall(3, "Wind von links", 2, 0);
        NW_InitImperfektionsListe(2);
        NW_AddImperfektion(1, "Schiefstellung");
        NW_AddImperfektion(2, "Vorkrümmung");
        ansicht().ZeilenProSpalte = 14;
    }
    static NW_Listenansicht& ansicht() { return NW_Listen().Ansicht; }
    static void klick(int x, int y) {
        NW_ListeSpaltenbreite();
        NW_ZeichneListeninhalt(kX0, kY0, x, y, x, y);
    }
    static std::string look(const std::string& name) {
        const char* dir = std::getenv("TALP_LOOK_DIR");
        return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
    }
};

TEST_F(ElementList, AClickTogglesTheEntryUnderIt) {
    NW_Laststruktur& l = NW_Listen();
    struct Case {
        int x, y;
        int expect[4];
    };
    const int w = breite(l.Einwirkungen[1].Bezeichnung);
    const Case cases[] = {
        {ex() + 2, ey(1) - 3, {0, 1, 0, 0}},   // on the label of the second action
        {ex() - 15, ey(2) - 9, {0, 0, 1, 0}},  // on the box of the third
        {ex() + w, ey(1), {0, 1, 0, 0}},       // the label's right end still counts
        {ex() + w + 1, ey(1), {0, 0, 0, 0}},   // one pixel further does not
        {ex() - 19, ey(0), {0, 0, 0, 0}},      // left of the box
        {ex() + 2, ey(3) + 6, {0, 0, 0, 0}},   // in the gap below the last row
    };
    for (const Case& c : cases) {
        for (NW_EINWIRKUNG& e : l.Einwirkungen) e.Ausgewaehlt = 0;
        klick(c.x, c.y);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(l.Einwirkungen[i].Ausgewaehlt, c.expect[i]) << c.x << "," << c.y;
    }
}

TEST_F(ElementList, TheSelfWeightMarkerFlipsOnlyInTheLoadCollectiveDialogs) {
    NW_Laststruktur& l = NW_Listen();
    ansicht().Basis = 1;
    const int w = breite(l.Lastfaelle[0].Bezeichnung);
    struct Case {
        int besitzer, regel;
        int expectSelected, expectUnfavourable;
    };
    const Case cases[] = {{1, 0, 1, 0}, {2, 1, 1, 0}, {0, 0, 1, 1}, {1, 3, 1, 1}, {2, 4, 1, 1}};
    for (const Case& c : cases) {
        ansicht().Besitzer = c.besitzer;
        ansicht().BesitzerRegel = c.regel;
        l.Lastfaelle[0].Ausgewaehlt = 1;
        l.Lastfaelle[0].Unguenstig = 1;
        klick(ex() + w + 10, ey(0) - 4);
        EXPECT_EQ(l.Lastfaelle[0].Ausgewaehlt, c.expectSelected) << c.besitzer << " " << c.regel;
        EXPECT_EQ(l.Lastfaelle[0].Unguenstig, c.expectUnfavourable) << c.besitzer << " " << c.regel;
    }
    // A load case of a variable action has no marker: the same click misses it.
    ansicht().Besitzer = 1;
    ansicht().BesitzerRegel = 0;
    l.Lastfaelle[1].Ausgewaehlt = 1;
    klick(ex() + breite(l.Lastfaelle[1].Bezeichnung) + 10, ey(1) - 4);
    EXPECT_EQ(l.Lastfaelle[1].Ausgewaehlt, 1);
    EXPECT_EQ(l.Lastfaelle[1].Unguenstig, 1);
}

TEST_F(ElementList, TheActionFilterHidesButKeepsThePositions) {
    NW_Laststruktur& l = NW_Listen();
    ansicht().Einwirkungsfilter = 1;
    klick(ex() + 2, ey(0) - 3);  // where the permanent action would stand
    klick(ex() + 2, ey(1) - 3);  // the variable action stays in its row
    klick(ex() + 2, ey(3) - 3);  // the constraint action too
    EXPECT_EQ(l.Einwirkungen[0].Ausgewaehlt, 0);
    EXPECT_EQ(l.Einwirkungen[1].Ausgewaehlt, 1);
    EXPECT_EQ(l.Einwirkungen[3].Ausgewaehlt, 1);
}

TEST_F(ElementList, ColumnsBreakAfterTheRowsPerColumn) {
    NW_Laststruktur& l = NW_Listen();
    ansicht().ZeilenProSpalte = 2;
    const int spalte = NW_ListeSpaltenbreite();
    EXPECT_EQ(spalte, l.EinwirkungenBreite + 30);
    klick(ex() + spalte + 2, ey(0) - 3);  // first row of the second column: the third action
    klick(ex() + spalte + 2, ey(1) - 3);  // its second row: the fourth
    EXPECT_EQ(l.Einwirkungen[2].Ausgewaehlt, 1);
    EXPECT_EQ(l.Einwirkungen[3].Ausgewaehlt, 1);
    EXPECT_EQ(l.Einwirkungen[0].Ausgewaehlt + l.Einwirkungen[1].Ausgewaehlt, 0);
}

TEST_F(ElementList, ImperfectionsFollowTheLoadCasesAfterAnEmptyRowAndTheHeading) {
    NW_Laststruktur& l = NW_Listen();
    ansicht().Basis = 1;
    ansicht().Besitzer = 2;
    klick(ex() + 2, ey(4) - 3);  // rows 0 to 2 load cases, 3 empty, 4 heading: nothing
    klick(ex() + 2, ey(5) - 3);  // the first imperfection
    EXPECT_EQ(l.Imperfektionen[0].Ausgewaehlt, 1);
    EXPECT_EQ(l.Imperfektionen[1].Ausgewaehlt, 0);
    for (const NW_LASTFALL& f : l.Lastfaelle) EXPECT_EQ(f.Ausgewaehlt, 0);
    // In the extremisation dialog the imperfections are not listed.
    ansicht().Besitzer = 0;
    klick(ex() + 2, ey(6) - 3);
    EXPECT_EQ(l.Imperfektionen[1].Ausgewaehlt, 0);
}

TEST_F(ElementList, ImperfectionsStartANewColumnAfterTenLoadCasesInTheColumn) {
    NW_InitLastfallListe(10);
    for (int i = 1; i <= 10; ++i) NW_AddLastfall(i, "LF", 1, 0);
    ansicht().Basis = 1;
    ansicht().Besitzer = 2;
    const int spalte = NW_ListeSpaltenbreite();
    klick(ex() + spalte + 2, ey(1) - 3);  // second row of the next column
    EXPECT_EQ(NW_Listen().Imperfektionen[0].Ausgewaehlt, 1);
}

TEST_F(ElementList, ADragOfMoreThanEightPixelsFramesTheEntries) {
    NW_Laststruktur& l = NW_Listen();
    struct Case {
        int dx, dy;
        int expect[4];
    };
    const Case cases[] = {{8, 8, {0, 1, 0, 0}}, {0, 9, {0, 1, 1, 0}}, {9, 40, {0, 1, 1, 1}}, {-9, 0, {0, 1, 0, 0}}};
    NW_ListeSpaltenbreite();
    for (const Case& c : cases) {
        for (NW_EINWIRKUNG& e : l.Einwirkungen) e.Ausgewaehlt = 0;
        const int sx = ex() + 2, sy = ey(1) - 3;
        scripted::pushPress(sx, sy);
        Get_Mouse_Event();
        scripted::pushMove(sx + c.dx / 2, sy + c.dy / 2);
        scripted::pushMove(sx + c.dx, sy + c.dy);
        scripted::pushRelease(sx + c.dx, sy + c.dy);
        NW_ListeMarkieren(kX0, kY0, kX0 + 380, kY0 + 240);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(l.Einwirkungen[i].Ausgewaehlt, c.expect[i]) << c.dx << "," << c.dy;
    }
}

TEST_F(ElementList, TheMenuSelectsDeselectsAndInvertsTheBasis) {
    MENUE* m = NW_Listenmenue();
    ASSERT_EQ(m->entries.size(), 3u);
    EXPECT_EQ(m->entries[0].text, "alle auswählen");
    EXPECT_EQ(m->entries[1].text, "alle abwählen");
    EXPECT_EQ(m->entries[2].text, "invertieren");
    NW_Laststruktur& l = NW_Listen();
    ansicht().Basis = 1;
    l.Lastfaelle[1].Ausgewaehlt = 1;
    answerYes();  // the entry with code 1 ...
    EXPECT_EQ(Menue_Manager(m), 1);
    for (const NW_LASTFALL& f : l.Lastfaelle) EXPECT_EQ(f.Ausgewaehlt, 1);
    for (const NW_IMPERFEKTION& i : l.Imperfektionen) EXPECT_EQ(i.Ausgewaehlt, 1);
    for (const NW_EINWIRKUNG& e : l.Einwirkungen) EXPECT_EQ(e.Ausgewaehlt, 0);  // not the basis
    NW_ListeKeine();
    l.Imperfektionen[0].Ausgewaehlt = 1;
    NW_ListeInvertieren();
    EXPECT_EQ(l.Imperfektionen[0].Ausgewaehlt, 0);
    EXPECT_EQ(l.Imperfektionen[1].Ausgewaehlt, 1);
    for (const NW_LASTFALL& f : l.Lastfaelle) EXPECT_EQ(f.Ausgewaehlt, 1);
}

TEST_F(ElementList, TheLoadCaseListOfTheCollectiveDialogShowsMarkersLegendAndImperfections) {
    NW_Laststruktur& l = NW_Listen();
    ansicht().Basis = 1;
    ansicht().Besitzer = 2;
    l.Lastfaelle[0].Ausgewaehlt = 1;
    l.Lastfaelle[2].Ausgewaehlt = 1;
    l.Imperfektionen[1].Ausgewaehlt = 1;
    NW_ZeichneListe(kX0, kY0, kX0 + 380, kY0 + 300);
    EXPECT_TRUE(scripted::savePng(look("elementliste-lastfaelle")));
    // The favourable marker after a click on it.
    klick(ex() + breite(l.Lastfaelle[0].Bezeichnung) + 10, ey(0) - 4);
    EXPECT_EQ(l.Lastfaelle[0].Unguenstig, 0);
    NW_ZeichneListe(kX0, kY0, kX0 + 380, kY0 + 300);
    EXPECT_TRUE(scripted::savePng(look("elementliste-guenstig")));
}

// An entry whose text starts at (130, 121) and ends at x = 180 takes presses from its box's left
// edge (130 - 18 = 112) to the text's end, and from 10 pixels above the baseline (111) down to it.
TEST(Listenauswahl, APressTouchesTheEntryFromItsBoxToItsTextsEnd) {
    const struct {
        int x, y;
        bool trifft;
    } faelle[] = {{150, 115, true},  {112, 121, true},  {111, 121, false}, {180, 111, true},
                  {181, 115, false}, {150, 110, false}, {150, 122, false}};
    for (const auto& f : faelle) {
        const NW_Listenauswahl punkt{f.x, f.y, f.x, f.y};
        EXPECT_EQ(punkt.trifft(130, 121, 180), f.trifft) << f.x << "/" << f.y;
    }
    // A frame over the whole entry touches it; no selection touches nothing.
    EXPECT_TRUE((NW_Listenauswahl{100, 100, 200, 130}.trifft(130, 121, 180)));
    EXPECT_FALSE(NW_Listenauswahl{}.trifft(130, 121, 180));
}

}  // namespace
