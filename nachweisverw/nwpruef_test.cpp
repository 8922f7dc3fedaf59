// Tests of the checks' consistency report: missing, repeated and grouped load cases, checks and objects,
// status lines of clean sections, and the dialog with its legend inside the view area.
#include "nachweisverw/nwpruef.h"

#include <algorithm>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "nachweisverw/nwabfrag.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Actions 1 permanent and 2 variable; load cases 1 (action 1), 5 and 6 (action 2, alternative
// group 11), 7 (action 2, group 2); imperfection 1.
class Consistency : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        NW_InitEinwirkungsListe(2);
        NW_AddEinwirkung(1, "G", 1, 0, 0, 0);
        NW_AddEinwirkung(2, "Q", 2, 0, 0, 2);
        NW_InitLastfallListe(4);
        NW_AddLastfall(1, "G", 0, 0);
        NW_AddLastfall(5, "Q1", 1, 11);
        NW_AddLastfall(6, "Q2", 1, 11);
        NW_AddLastfall(7, "Q3", 1, 2);
        NW_InitImperfektionsListe(1);
        NW_AddImperfektion(1, "Schiefstellung");
        typ.Id = 5;
        typ.AnzahlBereiche = 1;
        typ.Bereiche[0].Objektart = 3;
        typ.Bereiche[0].Name = "Stützen";
        area = SVA_Create(0, 0, 500, 300, 1, 1);
    }
    void TearDown() override {
        SVA_Delete(area);
        ScriptedPlatform::TearDown();
    }
    NW_NACHWEIS* check(int nummer) {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = nummer;
        n->Typ = &typ;
        n->Flags = 1;
        return n;
    }
    static NW_LASTKOLLEKTIV* collective(NW_NACHWEIS* n, int nummer, std::vector<int> lastfaelle) {
        NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n);
        k->Nummer = nummer;
        for (int l : lastfaelle) k->Zeilen.push_back({l, 1, 1.0, 1.0, 1.0});
        return k;
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> t;
        for (const SVA_Item* i = SVA_GetArea(area)->first; i; i = i->next) t.push_back(i->text);
        return t;
    }
    NACHWEISTYP typ;
    int area = -1;
};

TEST_F(Consistency, CollectivesReportMissingRepeatedAndGroupedLoadCases) {
    NW_NACHWEIS* n = check(1);
    collective(n, 1, {5, 5, 7, 0, 9, -1, -1, -4});
    collective(n, 2, {});  // empty: its counters do not come from the collective before
    collective(n, 3, {1, 5, 6});
    int y = 0;
    EXPECT_EQ(NW_PruefeLastkollektive(area, &y), 8);
    const std::vector<std::string> expected{
        "Nachweis 1 - Lastkollektiv 1: Nulleintrag in Nummernspalte.",
        "Nachweis 1 - Lastkollektiv 1: Der Lastfall 9 existiert nicht.",
        "Nachweis 1 - Lastkollektiv 1: Die Imperfektion 4 existiert nicht.",
        "Nachweis 1 - Lastkollektiv 1:  LF:1 (ständige Last) ist nicht aufgeführt.",
        "Nachweis 1 - Lastkollektiv 1:  LF:5 ist mehrfach aufgeführt.",
        "Nachweis 1 - Lastkollektiv 1:  Es sind mehrere Imperfektionen aufgeführt.",
        "Nachweis 1 - Lastkollektiv 2: Die Tabelle ist leer.",
        "Nachweis 1 - Lastkollektiv 3:  Es sind mehrere Lastfälle der alt. Gruppe K aufgeführt.",
    };
    std::vector<std::string> got = lines();
    EXPECT_EQ(got.size(), expected.size());
    for (const std::string& e : expected) EXPECT_NE(std::find(got.begin(), got.end(), e), got.end()) << e;
    EXPECT_EQ(y, 8 * 15 + 5);
}

TEST_F(Consistency, ChecksAndObjects) {
    check(1)->Flags = 0;
    NW_NACHWEIS* leer = check(2);
    leer->Bereichsmodus[0] = 2;
    NW_NACHWEIS* mitObjekt = check(3);
    collective(mitObjekt, 1, {1});
    mitObjekt->Bereichsmodus[0] = 2;
    mitObjekt->Bereichsliste[0] = {8};
    int y = 0;
    EXPECT_EQ(NW_PruefeNachweise(area, &y), 4);
    EXPECT_EQ(NW_PruefeObjekte(area, &y), 1);
    EXPECT_EQ(lines(), (std::vector<std::string>{
                           "Der Nachweis 1 ist deaktiviert.",
                           "Dem Nachweis 2 sind weder Extremierungsvorschriften noch Lastkollektive zugeordnet.",
                           "Dem Nachweis 2 sind keine Stützen zugeordnet.",
                           "Der Nachweis 2 wird mit 0 Objekten geführt.",
                           "Nachweis 3: Objektnr. 8 (Typ:Stützen) existiert nicht.",
                       }));
}

TEST_F(Consistency, SectionsWithoutFindingsEndWithTheirStatusLine) {
    int y = 105;
    EXPECT_EQ(NW_ZustandPruefen(area, &y), 0);
    EXPECT_EQ(lines(), (std::vector<std::string>{"Nachweise \x06", "Extremierungen \x06", "Lastkollektive \x06",
                                                 "Nachweisobjekte \x06"}));
    EXPECT_EQ(y, 105 + 4 * 20);
}

TEST_F(Consistency, TheDialogShowsTheReportUntilItIsClosed) {
    check(1)->Flags = 0;
    collective(check(2), 1, {5, 5});
    snapshotAtNextWait(tempDir() + "/zustand.png");
    closeRequest();
    NW_DialogZustandPruefen();
    EXPECT_EQ(scripted::pending(), 0u);
    EXPECT_FALSE(snapshotPending());  // the sheet was shown and taken
}

// The legend lines stand at fixed places: the sheet is wide enough that none of them runs to
// the right edge of the view area, where it would be cut.
std::vector<int> gLegende;  // coloured pixels next to the view area's right edge, and in all of the legend
void legendePruefen() {
    if (!gLegende.empty()) return;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Inquire_Prop_Sheet_Frame(&x1, &y1, &x2, &y2);
    const int rechts = x2 - 27;  // the view area ends inside its border, before its scroll bar
    int rand = 0, alle = 0;
    for (int y = y1 + 48; y <= y1 + 108; ++y)
        for (int x = x1 + 60; x <= rechts; ++x)
            if (scripted::pixelRGB(x, y) != 0xFFFFFF) {
                ++alle;
                if (x >= rechts - 12) ++rand;
            }
    gLegende = {rand, alle};
}

TEST_F(Consistency, TheLegendStaysInsideTheViewArea) {
    collective(check(2), 1, {5, 5});
    gLegende.clear();
    Define_Call_Allways_Function(legendePruefen);
    Activate_Call_Allways_Function(1);
    closeRequest();
    NW_DialogZustandPruefen();
    Activate_Call_Allways_Function(0);
    ASSERT_EQ(gLegende.size(), 2u);
    EXPECT_EQ(gLegende[0], 0);
    EXPECT_GT(gLegende[1], 500);
}

}  // namespace
