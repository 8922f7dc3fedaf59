// Tests of the editor's tool sheets: the findings under the check sheet's legend, an empty structure that
// passes, and renumbering only after OK.
#include "laststruktur/einwsheets.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "dialog/isva.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using namespace einwtest;
using talp::test::ScriptedPlatform;

// Runs both sheets on a scripted platform, where the code a sheet will return is set before the
// sheet is opened. The texts of the check sheet exist only while it waits, so beimWarten installs
// a callback that copies them to gTexte, and the tests search that copy after the sheet has
// closed. The renumbering test compares the numbers, the list head and the tree selection instead.
// Pictures go to the directory in TALP_LOOK_DIR, or to the test's temporary directory if it is not
// set.
std::string look(const std::string& name) {
    const char* dir = std::getenv("TALP_LOOK_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

// The texts of the scrollable areas while the sheet waits, and a picture of the screen.
std::vector<std::string> gTexte;
std::string gBild;
// Switches itself off first, so it runs for one wait only, and clears gTexte so that no text of an
// earlier test can satisfy a later one.
void merkeTexte() {
    Activate_Call_Allways_Function(0);
    gTexte.clear();
    for (int i = 0; i < 64; ++i)
        if (const Scrollable_View_Area* a = SVA_GetArea(i))
            for (const SVA_Item* it = a->first; it; it = it->next)
                if (it->kind == SVA_TEXT) gTexte.push_back(it->text);
    if (!gBild.empty()) scripted::savePng(gBild);
}
// Must be called before the sheet opens, since the sheet function returns only after the wait is
// over.
void beimWarten(const std::string& bild) {
    gBild = bild;
    Define_Call_Allways_Function(merkeTexte);
    Activate_Call_Allways_Function(1);
}

// Compares whole texts, so a finding must match to the last blank and not just contain the words.
bool enthaelt(const std::string& text) {
    for (const std::string& t : gTexte)
        if (t == text) return true;
    return false;
}

class EditorSheets : public ScriptedPlatform {};

TEST_F(EditorSheets, TheCheckSheetListsTheFindingsUnderItsLegend) {
    // Each flaw leads to one expected finding: the numbers 1 and 3 leave a gap, "Wind" has no load
    // case, "lose" has no action, and "alternativ B" is alone in its group.
    EINW_EINWIRKUNG* g = einwirkung(1, "Eigengewicht");
    einwirkung(3, "Wind", 2, 8);
    lastfall(1, "Eigengewicht", g);
    lastfall(2, "lose", nullptr);
    lastfall(3, "alternativ B", g, nullptr, 2, 2);
    beimWarten(look("einw-pruefen"));
    nextSheetReturns(1);
    Zustand_Ueberpruefen();
    EXPECT_TRUE(enthaelt("fett gesetzte Warnungen (weisen auf kritische, unzulässige Zustände hin)"));
    EXPECT_TRUE(enthaelt("Die Einwirkungsnummern sind nicht kontinuierlich mit 1 beginnend durchnumeriert."));
    EXPECT_TRUE(enthaelt("Der Einwirkung 3: \"Wind\" sind keine Lastfälle zugeordnet."));
    EXPECT_TRUE(enthaelt("Der Lastfall 2: \"lose\" ist keiner Einwirkung zugeordnet."));
    EXPECT_TRUE(enthaelt("die alternative Lastgruppe B enthält nur einen Lastfall."));
    EXPECT_FALSE(enthaelt("keine auf Fehler hinweisende Datenzustände entdeckt."));
    // The area is gone with the sheet.
    EXPECT_EQ(SVA_GetArea(0) ? SVA_GetArea(0)->first : nullptr, nullptr);
}

TEST_F(EditorSheets, AnEmptyStructurePassesEveryCheck) {
    beimWarten(look("einw-pruefen-leer"));
    nextSheetReturns(1);
    Zustand_Ueberpruefen();
    EXPECT_TRUE(enthaelt("keine auf Fehler hinweisende Datenzustände entdeckt."));
    // The checks write their status lines even when there is nothing to find.
    EXPECT_TRUE(enthaelt("alternative Lastfallgruppen  \x06"));
}

TEST_F(EditorSheets, RenumberingFollowsTheTreeOrderOnlyWithOk) {
    // The old numbers disagree with the tree on purpose: "lose" has the smallest number, 2, but
    // ends up last with 5 because it belongs to no action.
    EINW_EINWIRKUNG* g = einwirkung(5, "G");
    EINW_EINWIRKUNG* q = einwirkung(9, "Q");
    EINW_ORDNER* f = ordner(g, nullptr, "F");
    EINW_ORDNER* u = ordner(g, f, "U");
    EINW_LASTFALL* inF = lastfall(10, "in F", g, f);
    EINW_LASTFALL* inU = lastfall(20, "in U", g, u);
    EINW_LASTFALL* frei = lastfall(30, "frei", g);
    EINW_LASTFALL* vonQ = lastfall(40, "von Q", q);
    EINW_LASTFALL* lose = lastfall(2, "lose", nullptr);
    Baue_Laststrukturbaum(1);
    // Makes frei the current load case, which the last two expectations need.
    Zeige_Lastfallseite(frei);
    // Code 2 is the break button: frei must keep its 30.
    nextSheetReturns(2);
    Objekte_Neu_Nummerieren();
    EXPECT_EQ(frei->Nummer, 30);
    snapshotAtNextWait(look("einw-nummern"));
    nextSheetReturns(1);
    Objekte_Neu_Nummerieren();
    EXPECT_EQ(g->Nummer, 1);
    EXPECT_EQ(q->Nummer, 2);
    // Folders come before the load cases lying directly beside them, at each level: U inside F
    // gives 1, F itself 2, and frei directly under G 3.
    EXPECT_EQ(inU->Nummer, 1);
    EXPECT_EQ(inF->Nummer, 2);
    EXPECT_EQ(frei->Nummer, 3);
    EXPECT_EQ(vonQ->Nummer, 4);
    EXPECT_EQ(lose->Nummer, 5);
    // The list is sorted again and the current load case is shown again.
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.head, inU);
    EXPECT_EQ(Get_Laststruktur().AktLastfall, frei);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), frei->Baumelement);
}

}  // namespace
