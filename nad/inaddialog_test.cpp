// The choice dialog of the national annexes, driven by scripted events.
#include "nad/inaddialog.h"

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/imsg.h"
#include "dialog/isva.h"
#include "nad/inad.h"
#include "nad/inadalt.h"
#include "nad/inadapp.h"
#include "nad/inadfile.h"
#include "nad/inadliste.h"
#include "nad/inorm.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "tests/support/scriptedplatform.h"

namespace {

namespace fs = std::filesystem;

// The fixture lays out two annex files before a test runs: Deutschland in the NAD folder of the
// data directory and Österreich in the NADS folder below KOLT. The tests tell the two places apart
// by Benutzer, which is 0 for the first and 1 for the second.
class NADDialog : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        kolt_ = tempDir() + "/kolt";
        fs::create_directories(kolt_ + "/NADS");
        fs::create_directories(dataDir() + "/NAD");
        setEnv("KOLT", kolt_);
        talp::resetAllModuleState();  // once more, now that KOLT is set
        schreibe(dataDir() + "/NAD/Deutschland.NAD", "Deutschland", 18, 1);
        schreibe(kolt_ + "/NADS/1.NAD", "Österreich", 5, 0);
    }
    // Schreib_NADDatei writes a NAD filled by the Init functions, so the tests need no stored
    // binary file. A failing ASSERT_NE returns from this function and not from the test, and it
    // compiles here because the return type is void.
    static void schreibe(const std::string& path, const char* name, int flagge, int modus) {
        NAD n;
        n.Flagge = flagge;
        n.Modus = modus;
        SetzeNADName(&n, name);
        Init_NAD_EC0(&n.EC0);
        Init_NAD_EC2_Norm(modus ? 1 : 4, &n.EC2);
        Init_NAD_EC3(&n.EC3);
        Init_NAD_EC5(&n.EC5);
        std::FILE* f = std::fopen(path.c_str(), "wb");
        ASSERT_NE(f, nullptr);
        Schreib_NADDatei(f, &n);
        std::fclose(f);
    }
    // Screen point of list row i: the sheet stands around the screen centre, the list area at
    // (12, 60) in it, row i from 4 + 25 i to 28 + 25 i.
    static void zeileKlicken(int i) {
        // For i = 2 the click lands at oben + 126, which is 66 inside the list area and the middle
        // of the row from 54 to 78.
        const int links = NPIXEL_X / 2 - 145, oben = NPIXEL_Y / 2 - 145;
        // The list reads the press; its release follows.
        scripted::pushPress(links + 12 + 100, oben + 60 + 4 + 25 * i + 12);
        scripted::pushRelease(links + 12 + 100, oben + 60 + 4 + 25 * i + 12);
    }
    std::string kolt_;
};

// The click on row 2 picks Österreich, as the confirm test shows, and sheet result 3 then cancels.
// Name and Benutzer must both return to the annex activated first.
TEST_F(NADDialog, CancelRestoresThePreviousChoice) {
    Aktiviere_NAD("Deutschland");
    zeileKlicken(2);
    nextSheetReturns(3);
    NADAuswahlDialog();
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    EXPECT_EQ(AktivesNAD()->Benutzer, 0);
}

// Same click as in the cancel test, but sheet result 2 confirms it, so the difference between the
// two tests is the result alone.
TEST_F(NADDialog, ConfirmKeepsTheClickedAnnex) {
    Aktiviere_NAD("Deutschland");
    zeileKlicken(2);
    nextSheetReturns(2);
    EXPECT_EQ(NADAuswahlDialog(), 1);
    EXPECT_STREQ(AktivesNADName(), "Österreich");
    EXPECT_EQ(AktivesNAD()->Benutzer, 1);
}

// Starting from Österreich matters: Deutschland is what a missing annex falls back to, so starting
// there could not tell a kept choice from a fallback.
TEST_F(NADDialog, ARunWithoutAUserKeepsTheAnnex) {
    Aktiviere_NAD("Österreich");
    NADAuswahlDialog();  // the dry event source closes the sheet
    EXPECT_STREQ(AktivesNADName(), "Österreich");
}

// Atlantis has no file in either folder. The interactive switch goes back to 0 at the end so that
// the test leaves it off.
TEST_F(NADDialog, MissingAnnexInAnInteractiveRunShowsTheWarningSheet) {
    SetNADInteraktiv(1);
    nextSheetReturns(2);  // the warning sheet's OK
    Aktiviere_NAD("Atlantis");
    EXPECT_STREQ(AktivesNADName(), "Deutschland");
    SetNADInteraktiv(0);
}

}  // namespace

namespace {

// The press lands 6 right of and 5 below the picture's corner. The message is checked twice, as
// the stored text and among the lines shown to the user.
TEST_F(NADDialog, TheEditorButtonTakesTheNotInstalledPath) {
    Aktiviere_NAD("Deutschland");
    const int links = NPIXEL_X / 2 - 145, oben = NPIXEL_Y / 2 - 145;
    // The picture button "Anwendungsdokumente bearbeiten" in the head area at (251, 7).
    scripted::pushPress(links + 12 + 251 + 6, oben + 35 + 7 + 5);
    scripted::pushRelease(links + 12 + 251 + 6, oben + 35 + 7 + 5);
    nextSheetReturns(3);
    NADAuswahlDialog();
    EXPECT_EQ(NADEditorMeldung(), "Das Programm NAD-Werk ist nicht installiert.");
    bool gezeigt = false;
    for (const auto& m : messages())
        for (const auto& l : m.lines) gezeigt |= l.find("NAD-Werk") != std::string::npos;
    EXPECT_TRUE(gezeigt);
}

}  // namespace

namespace {

// The cancelled sheet (result 9) must return 0 and leave the value 1 that the file gives with
// #NADS 1.
TEST_F(NADDialog, DisplayOptionsCancelChangesNothing) {
    ResetNADAnwendungen();
    ASSERT_TRUE(talp::test::writeFile(execDir() + "/7Q-TALP/APP0150.DEF", "#NADS 1\n"));
    nextSheetReturns(9);
    EXPECT_EQ(DarstellungsoptionenDialog(), 0);
    EXPECT_EQ(AlleRegelnDarstellenWert(), 1);
    ResetNADAnwendungen();
}

}  // namespace

namespace {

TEST_F(NADDialog, TheHeadHoldsTheChoicePictureAndTheEditorButton) {
    Define_Prop_Sheet(100, 20, 400, 320, 1, 0, "Kopf", 40, 1);
    Activate_Prop_Sheet();
    const int kopf = SVA_Create(12, 35, 275, 50, 0, 0);
    // The start value 7 makes the expected 0 prove that ZeigeNADKopf clears the flag itself.
    int start = 7;
    ZeigeNADKopf(kopf, &start);
    EXPECT_EQ(start, 0);
    std::vector<const SVA_Item*> knoepfe;
    bool auswahl = false;
    for (const SVA_Item* it = SVA_GetArea(kopf)->first; it; it = it->next) {
        if (it->kind == SVA_BUTTON) knoepfe.push_back(it);
        auswahl |= it->kind == SVA_TEXT && it->text == "Auswahl:";
    }
    EXPECT_TRUE(auswahl);
    // The size check is fatal because the lines after it index both entries, which stand in the
    // order of the area's item list.
    ASSERT_EQ(knoepfe.size(), 2u);
    // Picture 577 at (206, 6), answering no click; picture 587 at (251, 7) sets the start flag.
    EXPECT_EQ(knoepfe[0]->aux, 577);
    EXPECT_EQ(knoepfe[0]->x1, 206);
    EXPECT_EQ(knoepfe[0]->y1, 6);
    EXPECT_EQ(knoepfe[0]->value, nullptr);
    EXPECT_EQ(knoepfe[1]->aux, 587);
    EXPECT_EQ(knoepfe[1]->x1, 251);
    EXPECT_EQ(knoepfe[1]->y1, 7);
    EXPECT_EQ(knoepfe[1]->value, &start);
    EXPECT_EQ(knoepfe[1]->font, 1);
    SVA_Delete(kopf);
    Undefine_Prop_Sheet();
}

}  // namespace
