// Tests of the load model's sheet lists: list texts by flags, positions with left-out kinds, the invalid
// load case question, a cancelled editor run and the picture buttons' pixels on the scripted screen.
#include "lastaustausch/lastauswahllisten.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

#include "lastmodell/loadcase.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Builds a small load model for each test and checks the list functions against it on the scripted
// platform. The group holds two ordinary actions at positions 0 and 1 and an imperfection
// container at position 2. The container in turn holds one imperfection and one ordinary load
// case, so the leave-out flags have something to drop at both levels. Tests that need controls
// define a sheet, add them, activate it and undefine it at the end.
class LastListe : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        modell = Create_EinwirkungsGruppe();
        g = Create_Add_Einwirkung(modell, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 0, 1, 1, "Ausbau", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(g, 0, 2, 2, "Belag", 0, nullptr, nullptr);
        // This name is longer than 29 characters, so that the cut shows with and without the
        // number in front. The action has no load cases.
        lang = Create_Add_Einwirkung(modell, 1, 2, 1, 12, 2, "Verkehr auf dem Fahrbahnübergang Nord", 0, nullptr);
        imp = Create_Add_Einwirkung(modell, 0, 1, 1, 3, 3, "Imperfektionen", 0, nullptr);
        // The flag alone makes this action a container; its name plays no part in that.
        imp->Flags |= 2;
        ip = Create_Add_TeilEinwirkung(imp, 0, 50003, 50003, "Schiefstellung", 0, nullptr, nullptr);
        // An ordinary load case inside the container, so that kListeOhneImperfektionen leaves one
        // line there.
        Create_Add_TeilEinwirkung(imp, 0, 7, 7, "Lf", 0, nullptr, nullptr);
    }
    // The model goes before the platform is taken down, in the reverse order of SetUp.
    void TearDown() override {
        Destroy_EinwirkungsGruppe(modell);
        ScriptedPlatform::TearDown();
    }
    EinwirkungsGruppe* modell = nullptr;
    Einwirkung *g = nullptr, *lang = nullptr, *imp = nullptr;
    TeilEinwirkung* ip = nullptr;
};

TEST_F(LastListe, TextsByFlags) {
    struct Fall {
        int flags;
        const char* ordinaer;
        const char* langeAktion;
        const char* behaelter;
        const char* imperfektion;
    };
    // One row per flag combination. The container column shows that its number is never printed,
    // and the last row that no flags give the placeholder for every kind.
    const Fall faelle[] = {
        {kListeNummer | kListeName, "1: Eigengewicht", "12: Verkehr auf dem Fahrbahnü", "Imperfektionen",
         "3: Schiefstellung"},
        {kListeNummer, "1", "12", "?????", "3"},
        {kListeName, "Eigengewicht", "Verkehr auf dem Fahrbahnüberg", "Imperfektionen", "Schiefstellung"},
        {0, "?????", "?????", "?????", "?????"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Einwirkung_Listentext(g, f.flags), f.ordinaer);
        EXPECT_EQ(Einwirkung_Listentext(lang, f.flags), f.langeAktion);
        EXPECT_EQ(Einwirkung_Listentext(imp, f.flags), f.behaelter);
        EXPECT_EQ(TeilEinwirkung_Listentext(ip, f.flags), f.imperfektion);
    }
    // A null action gives the placeholder even though a name is asked for.
    EXPECT_EQ(Einwirkung_Listentext(nullptr, kListeName), "?????");
}

TEST_F(LastListe, ListsPositionsAndLeftOutKinds) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 420, 260, 1, 0, "Lasten", 10, 0);
    int a = 0, b = 0;
    const int liste = Add_Stringlist_to_PS(20, 40, 30, 5, &a, 1, 1);
    const int lfListe = Add_Stringlist_to_PS(20, 150, 30, 3, &b, 2, 1);
    Activate_Prop_Sheet();
    // The container is the third action, hence index 2 in a list of three lines.
    EXPECT_EQ(Fill_Einwirkungen_Stringlist(liste, modell, imp, kListeNummer | kListeName), 2);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 3);
    EXPECT_EQ(Fill_TeilEinwirkungen_Stringlist(lfListe, imp, ip, kListeNummer | kListeName), 0);
    EXPECT_EQ(Inquire_Stringlist_Length(lfListe), 2);

    // Leaving out the imperfection container: the index still counts the group position.
    EXPECT_EQ(Fill_Einwirkungen_Stringlist(liste, modell, lang, kListeNummer | kListeOhneImperfektionen), 1);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 2);
    // The same action gives 0 while its kind is left out and 2 once it is shown.
    EXPECT_EQ(Index_Einwirkung_Stringlist(modell, imp, kListeOhneImperfektionen), 0);
    EXPECT_EQ(Index_Einwirkung_Stringlist(modell, imp, 0), 2);
    // Both ordinary actions are skipped, so the container moves up to position 0 and there is
    // nothing at position 1.
    EXPECT_EQ(Einwirkung_aus_Stringlist(0, modell, kListeOhneNormale), imp);
    EXPECT_EQ(Einwirkung_aus_Stringlist(1, modell, kListeOhneNormale), nullptr);
    EXPECT_EQ(Einwirkung_aus_Stringlist(1, modell, 0), lang);
    EXPECT_EQ(Einwirkung_aus_Stringlist(-1, modell, 0), nullptr);
    // Without a current load case the index is 0; the one remaining line is load case 7, as the
    // lookup two lines below confirms with the same flag.
    EXPECT_EQ(Fill_TeilEinwirkungen_Stringlist(lfListe, imp, nullptr, kListeOhneImperfektionen), 0);
    EXPECT_EQ(Inquire_Stringlist_Length(lfListe), 1);
    EXPECT_EQ(TeilEinwirkung_aus_Stringlist(0, imp, kListeOhneImperfektionen)->Nummer, 7);
    EXPECT_EQ(Index_TeilEinwirkung_Stringlist(imp, Get_TeilEinwirkung(imp, 1), 0), 1);

    // An empty group gives an empty list and index 0.
    EinwirkungsGruppe* leer = Create_EinwirkungsGruppe();
    // The list still has lines from the step before, so the length of 0 also proves that it is
    // emptied for a group without actions.
    EXPECT_EQ(Fill_Einwirkungen_Stringlist(liste, leer, g, kListeNummer), 0);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 0);
    Destroy_EinwirkungsGruppe(leer);
    Undefine_Prop_Sheet();
}

TEST_F(LastListe, QuestionAboutAnInvalidLoadCase) {
    // Two non-zero values must pass without a question, so no message may have been recorded.
    EXPECT_EQ(Frage_Unzulaessiger_Lastfall(1, 2), 1);
    EXPECT_TRUE(messages().empty());
    // The answer has to be set before the call, because the question is answered within it.
    answerYes();
    EXPECT_EQ(Frage_Unzulaessiger_Lastfall(0, 2), -1);
    answerNo();
    EXPECT_EQ(Frage_Unzulaessiger_Lastfall(3, 0), 0);
    // Only the two calls with a zero value have asked, once with the zero first and once with it
    // second.
    ASSERT_EQ(messages().size(), 2u);
    EXPECT_EQ(messages()[0].kind, "question");
    ASSERT_EQ(messages()[0].lines.size(), 2u);
    EXPECT_EQ(messages()[0].lines[0], "      Unzulässiger Lastfall!");
    EXPECT_EQ(messages()[0].lines[1], "      Eingabe fortsetzen?");
}

TEST_F(LastListe, CancelledEditorRunLeavesTheListsAlone) {
    Einwirkung* e = g;
    TeilEinwirkung* t = nullptr;
    // Recognisable starting values: they would change if the cancelled run wrote an index.
    int ei = 7, ti = 8;
    EXPECT_FALSE(Bearbeite_Einwirkungen_Listen(-1, -1, &e, &t, &ei, &ti));  // no editor registered
    EXPECT_EQ(e, g);
    EXPECT_EQ(ei, 7);
    EXPECT_EQ(ti, 8);
}

TEST_F(LastListe, PictureButtons) {
    Init_Prop_Sheets();
    Define_Prop_Sheet(10, 10, 300, 160, 1, 0, "Knöpfe", 10, 0);
    const int e = Knopf_Einwirkungen(40, 60, 40, 38, 1, 21);
    const int n = Knopf_Nachweise(100, 60, 40, 38, 1, 22);
    Activate_Prop_Sheet();
    EXPECT_GE(e, 0);
    EXPECT_GE(n, 0);
    // Setting this environment variable to a file name saves the screen for viewing; the checks do
    // not depend on it.
    if (const char* d = std::getenv("ENGINE_KNOPF_PNG")) scripted::savePng(d);
    // The beam of the action picture is blue, the check picture lies on green.
    auto zaehle = [](int x1, int y1, int r, int g, int b) {
        // The wanted colour goes through the same palette lookup as the picture, so indices are
        // compared and not exact colour values.
        const int farbe = Nearest_Color_Index(r, g, b);
        int n = 0;
        for (int y = y1; y < y1 + 38; ++y)
            for (int x = x1; x < x1 + 40; ++x) n += scripted::pixel(x, y) == farbe;
        return n;
    };
    // The sheet lies at (10, 10): the beam of the action picture is blue (3 rows of 29 pixels), the
    // check picture lies on green.
    EXPECT_EQ(zaehle(50, 70, 0, 0, 255), 3 * 29);
    EXPECT_GT(zaehle(110, 70, 32, 128, 0), 100);
    EXPECT_EQ(zaehle(110, 70, 0, 0, 255), 0);
    clickElement(n);
    // The sheet returns the code given to the clicked button, 22 for the check button.
    EXPECT_EQ(Edit_Prop_Sheet(), 22);
    Undefine_Prop_Sheet();
}

}  // namespace
