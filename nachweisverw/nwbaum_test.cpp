// Tests of the check editor's tree on the scripted platform: item order and the type filter, rebuilds,
// clicks and cursor keys, deleting, renumbering and duplicating, new names, tables taken and rule switches.
#include "nachweisverw/nwbaum.h"

#include <filesystem>
#include <string>
#include <vector>

#include "nachweisverw/nwaktual.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwdialog.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using talp::test::ScriptedPlatform;

// Two checks: check 3 with rule 1 and collectives 1, 2 and 7, check 5 of another type with a
// generation rule.
class CheckTree : public ScriptedPlatform {
protected:
    // The names carry blanks in front or behind, so that the tests can see the tree trim them. The
    // collective numbers have a gap between 2 and 7, which matters when a duplicate looks for its
    // number.
    void SetUp() override {
        ScriptedPlatform::SetUp();
        typA.Id = 11;
        typB.Id = 22;
        n3 = check(3, "Tragfähigkeit   ", &typA);
        e1 = NW_NeueExtremierung(n3);
        e1->Nummer = 1;
        e1->Name = NW_Aufgefuellt("Standardkombination", 30);
        for (int nr : {1, 2, 7}) {
            NW_LASTKOLLEKTIV* k = NW_NeuesLastkollektiv(n3);
            k->Nummer = nr;
            k->Name = NW_Aufgefuellt("  LK " + std::to_string(nr), 30);
            k->Regel = 4;
            // The last three values are Psi, Gamma and Faktor: 1.0 * 1.35 = 1.35.
            k->Zeilen = {NW_LkZeile{nr, 1, 1.0, 1.35, 1.35}};
            k->Kombination2 = 3;
            // The counter is raised here by hand, next to the new record. The deletion test relies
            // on it when it expects 2 after one of the three is gone.
            ++n3->AnzahlLastkollektive;
            lk.push_back(k);
        }
        n5 = check(5, "Gebrauchstauglichkeit", &typB);
        g1 = NW_NeueLkGenerierungsvorschrift(n5);
        g1->Nummer = 4;
        g1->Name = NW_Aufgefuellt("Regel", 30);
        ++n5->AnzahlLkGenerierungen;
    }
    NW_NACHWEIS* check(int nummer, const std::string& name, NACHWEISTYP* typ) {
        NW_NACHWEIS* n = NW_NeuerNachweis();
        n->Nummer = nummer;
        n->Name = name;
        n->Typ = typ;
        return n;
    }
    // The tree is built first, because NW_InitNachweisbaum activates the tree that exists at that
    // moment.
    void openTree() {
        NW_BaueNachweisbaum(1);
        NW_InitNachweisbaum(20, 80, 260, 420);
    }
    static std::string textOf(void* element) {
        const TREEVIEW_ITEM* item = getTreeViewItem(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(element));
        // A record without an item gives a marker text, so a comparison fails with a readable
        // message.
        return item ? item->text : "<none>";
    }
    // Walks down the positions from the root at 0 until no element is found. Children of a closed
    // check have no position and so do not appear.
    static std::vector<std::string> shownTexts() {
        std::vector<std::string> texts;
        for (int p = 0; TREEVIEW_ELEMENT* e = getTreeViewElementAtPosition(NW_Nachweisbaum(), p); ++p)
            texts.push_back(textOf(e));
        return texts;
    }
    static TREEVIEW_ELEMENT* selection() { return getTreeViewSelection(NW_Nachweisbaum()); }

    NACHWEISTYP typA, typB;
    NW_NACHWEIS *n3 = nullptr, *n5 = nullptr;
    NW_EXTREMIERUNG* e1 = nullptr;
    std::vector<NW_LASTKOLLEKTIV*> lk;
    NW_LKGENERIERUNG* g1 = nullptr;
};

TEST_F(CheckTree, ItemsStandUnderTheirCheckInKindAndListOrderWithTrimmedNames) {
    // Check 3 shows rule before collectives, and the blanks around the names are gone: "  LK 7"
    // filled up to 30 characters becomes "7: LK 7".
    openTree();
    const std::vector<std::string> expected{"Nachweise", "3: Tragfähigkeit", "1: Standardkombination",   "1: LK 1",
                                            "2: LK 2",   "7: LK 7",          "5: Gebrauchstauglichkeit", "4: Regel"};
    EXPECT_EQ(shownTexts(), expected);
    const TREEVIEW_ITEM* item = getTreeViewItem(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(lk[1]->Baumelement));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->flags, 0x8010);
    EXPECT_EQ(item->object, lk[1]);
    EXPECT_EQ(item->imageClosed, NW_BAUM_LASTKOLLEKTIV);
    // A new check starts open: its status 2 together with 0x8000 gives 0x8002. Children get the
    // fixed 0x8010 checked above.
    EXPECT_EQ(getTreeViewItem(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(n3->Baumelement))->flags, 0x8002);
    EXPECT_EQ(getTreeViewItem(NW_Nachweisbaum(), NW_Nachweisbaumwurzel())->flags, 0x8002);

    const std::string path = tempDir() + "/nachweisbaum.png";
    // The picture takes ten pixels more than the tree's frame on each side. Only its being written
    // with some content is tested, not how it looks.
    EXPECT_TRUE(scripted::savePng(path, 10, 70, 270, 430));
    EXPECT_GT(std::filesystem::file_size(path), 100u);
}

TEST_F(CheckTree, TheTypeFilterLeavesOutChecksAndTheirChildren) {
    // Check 3 has type id 11 and is refused, check 5 has 22 and stays together with its generation
    // rule.
    NW_Editor().Typfilter = [](int id) { return id == 22 ? 1 : 0; };
    openTree();
    EXPECT_EQ(shownTexts(), (std::vector<std::string>{"Nachweise", "5: Gebrauchstauglichkeit", "4: Regel"}));
    // The records that were left out have no item, which NW_LeereNachweisbaum later uses to skip
    // them.
    EXPECT_EQ(n3->Baumelement, nullptr);
    EXPECT_EQ(lk[0]->Baumelement, nullptr);
}

TEST_F(CheckTree, ARebuildShowsTheRememberedNodeAgain) {
    NW_Editor().MerkNachweis = 3;
    // Both numbers are needed: the collective is searched only below the remembered check. The
    // child then wins over its check as the selected item.
    NW_Editor().MerkLastkollektiv = 7;
    openTree();
    EXPECT_EQ(selection(), lk[2]->Baumelement);
    EXPECT_EQ(NW_Editor().MerkLastkollektiv, 7);
    // A number that no node has any more is forgotten.
    NW_LeereNachweisbaum(0);
    NW_Editor().MerkLastkollektiv = 9;
    NW_BaueNachweisbaum(0);
    EXPECT_EQ(NW_Editor().MerkLastkollektiv, -1);
    EXPECT_EQ(NW_Editor().MerkNachweis, 3);
    // With collective 9 not found, the selection falls back to the check, whose number 3 was
    // found.
    EXPECT_EQ(selection(), n3->Baumelement);
}

TEST_F(CheckTree, ClickingItemsShowsTheirPagesAndTheOpenerKeepsTheCheckClosed) {
    Define_Prop_Sheet(0, 40, 700, 460, 1, 0, "Verwaltung der Nachweise", 99, 1);
    openTree();
    Activate_Prop_Sheet();
    int x1, y1, x2, y2;
    ASSERT_TRUE(getTreeViewElementFrame(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(lk[1]->Baumelement), &x1, &y1,
                                        &x2, &y2));
    // The click lands near the right end of the item's frame. The sheet reports it with the tree's
    // code, and only updateTreeView turns it into the event that shows the page.
    click(x2 - 4, (y1 + y2) / 2);
    ASSERT_EQ(Edit_Prop_Sheet(), TREEVIEW_SHEET_CODE);
    updateTreeView(NW_Nachweisbaum(), 0, 0, TREEVIEW_SHEET_CODE);
    EXPECT_EQ(NW_AktuelleSeite(), NW_Seite::Lastkollektiv);
    EXPECT_EQ(NW_Editor().Lastkollektiv, lk[1]);
    EXPECT_EQ(NW_Editor().MerkLastkollektiv, 2);
    // The collective's page leaves the check's number at -1, so the remembered pair is not
    // complete after a mere click.
    EXPECT_EQ(NW_Editor().MerkNachweis, -1);
    EXPECT_EQ(NW_Werte().LkNummer, 2.0);
    EXPECT_EQ(selection(), lk[1]->Baumelement);

    // The check's opener closes it; the closed state survives a rebuild.
    ASSERT_TRUE(
        getTreeViewOpenerFrame(NW_Nachweisbaum(), static_cast<TREEVIEW_ELEMENT*>(n3->Baumelement), &x1, &y1, &x2, &y2));
    click((x1 + x2) / 2, (y1 + y2) / 2);
    ASSERT_EQ(Edit_Prop_Sheet(), TREEVIEW_SHEET_CODE);
    updateTreeView(NW_Nachweisbaum(), 0, 0, TREEVIEW_SHEET_CODE);
    // The item was open before the click, so the event function stores 0. The click also makes the
    // check the current record.
    EXPECT_EQ(n3->Baumstatus, 0);
    EXPECT_EQ(NW_Editor().Nachweis, n3);
    // The new items are made from the records alone, so the closed state can only come back
    // through Baumstatus.
    NW_LeereNachweisbaum(0);
    NW_BaueNachweisbaum(0);
    EXPECT_EQ(shownTexts(),
              (std::vector<std::string>{"Nachweise", "3: Tragfähigkeit", "5: Gebrauchstauglichkeit", "4: Regel"}));
    const std::string path = tempDir() + "/nachweisbaum_zu.png";
    EXPECT_TRUE(scripted::savePng(path, 0, 40, 300, 460));
    Undefine_Prop_Sheet();
}

TEST_F(CheckTree, CursorKeysMoveTheSelectionAndStopAtTheEnds) {
    openTree();
    // g1 is the last line of the tree, which makes it the start for testing the lower end.
    NW_ZeigeBaumelement(g1->Baumelement);
    key(KEY_DOWN);  // the last item: nothing below it
    EXPECT_EQ(NW_BaumTasten(), 0);
    EXPECT_EQ(selection(), g1->Baumelement);
    key(KEY_UP);
    EXPECT_EQ(NW_BaumTasten(), 0);
    EXPECT_EQ(selection(), n5->Baumelement);
    EXPECT_EQ(NW_Editor().Nachweis, n5);
    // The line above the generation rule is its own check.
    key(KEY_UP);
    NW_BaumTasten();
    // Check 3 is open, so the line above check 5 is the last collective of check 3. With a
    // collective current, the editor's current check is null.
    EXPECT_EQ(NW_Editor().Lastkollektiv, lk[2]);
    EXPECT_EQ(NW_Editor().Nachweis, nullptr);
    key('x');  // other keys go back to the caller
    EXPECT_EQ(NW_BaumTasten(), 'x');
    EXPECT_EQ(NW_BaumTasten(), 0);  // no key waiting
}

TEST_F(CheckTree, DeletingTheLastOfThreeCollectivesMakesTheSecondCurrent) {
    openTree();
    NW_ZeigeBaumelement(lk[2]->Baumelement);
    // The answer is prepared before the call, because NW_Loeschen asks its question while it runs.
    answerYes();
    NW_Loeschen();
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().lines.at(0), "aktuelles Lastkollektiv löschen?");
    EXPECT_EQ(n3->AnzahlLastkollektive, 2);
    EXPECT_EQ(NW_Editor().Lastkollektiv, lk[1]);
    EXPECT_EQ(selection(), lk[1]->Baumelement);
    // Eight lines were shown at the start, root included, and one of them is gone.
    EXPECT_EQ(shownTexts().size(), 7u);
}

TEST_F(CheckTree, DeletingAskedNoKeepsTheNodeAndALockedKindIsNotDeleted) {
    openTree();
    NW_ZeigeBaumelement(e1->Baumelement);
    answerNo();
    NW_Loeschen();
    EXPECT_EQ(n3->ErsteExtremierung, e1);

    NW_SetzeFensterflags(1 << 1);  // checks may not be deleted
    NW_ZeigeBaumelement(n3->Baumelement);
    // The answer would be yes, so it is the flag that keeps the check and not the reply.
    answerYes();
    NW_Loeschen();
    EXPECT_EQ(NW_AnzahlNachweise(), 2);
}

TEST_F(CheckTree, DeletingTheLastCheckShowsItsPredecessorThenTheStartPage) {
    openTree();
    NW_ZeigeBaumelement(n5->Baumelement);
    answerYes();
    NW_Loeschen();
    EXPECT_EQ(NW_AnzahlNachweise(), 1);
    // Without a check behind it, the deleted check 5 hands the selection to check 3 before it.
    EXPECT_EQ(NW_Editor().Nachweis, n3);
    EXPECT_EQ(selection(), n3->Baumelement);
    answerYes();
    NW_Loeschen();
    EXPECT_EQ(NW_AnzahlNachweise(), 0);
    // With the last check gone there is no record to show, and only the root is left in the tree.
    EXPECT_EQ(NW_AktuelleSeite(), NW_Seite::Start);
    EXPECT_EQ(shownTexts(), std::vector<std::string>{"Nachweise"});
}

TEST_F(CheckTree, RenumberingACheckResortsTheListAndKeepsItSelected) {
    openTree();
    NW_ZeigeBaumelement(n3->Baumelement);
    NW_Werte().NachweisNummer = 7;
    NW_NummerGeaendert();
    // Number 7 sorts check 3 behind check 5, which becomes the head of the list.
    EXPECT_EQ(NW_Editor().ErsterNachweis, n5);
    EXPECT_EQ(n3->Nummer, 7);
    EXPECT_EQ(selection(), n3->Baumelement);
    // Position 3 follows from the new order: root 0, check 5 at 1, its generation rule at 2, the
    // renumbered check at 3.
    EXPECT_EQ(textOf(getTreeViewElementAtPosition(NW_Nachweisbaum(), 3)), "7: Tragfähigkeit");
    // A number below 1 becomes 1.
    NW_Werte().NachweisNummer = -4;
    NW_NummerGeaendert();
    EXPECT_EQ(n3->Nummer, 1);
    EXPECT_EQ(NW_Werte().NachweisNummer, 1.0);
    // The number of the other check is refused: the field shows the check's own number again.
    NW_Werte().NachweisNummer = 5;
    NW_NummerGeaendert();
    EXPECT_EQ(n3->Nummer, 1);
    EXPECT_EQ(NW_Werte().NachweisNummer, 1.0);
    ASSERT_FALSE(messages().empty());
    EXPECT_EQ(messages().back().lines, (std::vector<std::string>{"Die Nachweisnummer 5", "ist bereits vergeben!"}));
}

TEST_F(CheckTree, DuplicatingACollectiveTakesTheNextFreeNumber) {
    openTree();
    NW_ZeigeBaumelement(lk[0]->Baumelement);
    NW_LastkollektivDuplizieren();
    NW_LASTKOLLEKTIV* kopie = NW_Editor().Lastkollektiv;
    ASSERT_NE(kopie, lk[0]);
    // The numbers 1, 2 and 7 are taken. The copy gets the highest plus one, 8, and not the gap at
    // 3.
    EXPECT_EQ(kopie->Nummer, 8);
    // The name is made anew from the number and filled up to 30 characters, while rule,
    // combination and rows come from the source.
    EXPECT_EQ(kopie->Name, NW_Aufgefuellt("Lastkollektiv 8", 30));
    EXPECT_EQ(kopie->Name.size(), 30u);
    EXPECT_EQ(kopie->Regel, 4);
    EXPECT_EQ(kopie->Kombination2, 3);
    ASSERT_EQ(kopie->Zeilen.size(), 1u);
    EXPECT_EQ(kopie->Zeilen[0].Lastfall, 1);
    EXPECT_EQ(n3->AnzahlLastkollektive, 4);
    // The copy goes to the end of the check's list and is selected at once.
    EXPECT_EQ(n3->LetztesLastkollektiv, kopie);
    EXPECT_EQ(selection(), kopie->Baumelement);
}

TEST_F(CheckTree, ANewCollectiveNameHasItsApostrophesMasked) {
    openTree();
    NW_ZeigeBaumelement(lk[0]->Baumelement);
    NW_Werte().LkName = "Wind 'quer'";
    NW_LkNameGeaendert();
    // The two apostrophes become backquotes in the record itself, and the tree shows the changed
    // name as well.
    EXPECT_EQ(lk[0]->Name, "Wind `quer`");
    EXPECT_EQ(textOf(lk[0]->Baumelement), "1: Wind `quer`");
    EXPECT_EQ(selection(), lk[0]->Baumelement);
}

// One row before and the three factors expected after completion. name becomes part of the test's
// name, so it must be unique and free of blanks.
struct TableCase {
    const char* name;
    int mode;
    NW_LkZeile in;
    double psi, gamma, factor;
};

class CollectiveTable : public ScriptedPlatform, public ::testing::WithParamInterface<TableCase> {};

TEST_P(CollectiveTable, TheEditModeCompletesTheRow) {
    const TableCase& c = GetParam();
    std::vector<NW_LkZeile> rows{c.in};
    // The row is completed in place. The mode decides which of the three factors is computed from
    // the other two.
    NW_LkTabelleVervollstaendigen(c.mode, &rows);
    EXPECT_DOUBLE_EQ(rows[0].Psi, c.psi);
    EXPECT_DOUBLE_EQ(rows[0].Gamma, c.gamma);
    EXPECT_DOUBLE_EQ(rows[0].Faktor, c.factor);
    EXPECT_EQ(rows[0].Wert2, 1);
}

// Mode 1 computes 0.7 * 1.5 = 1.05, mode 2 divides 0.75 / 1.5 = 0.5, mode 3 divides 0.6 / 0.5 =
// 1.2. A divisor of 0 is replaced by 1 and written back: factor 0.8 with Gamma 0 gives Psi 0.8 and
// Gamma 1. Mode 0 keeps all three, even when 0.7 * 1.5 is not 2.0.
INSTANTIATE_TEST_SUITE_P(Modes, CollectiveTable,
                         ::testing::Values(TableCase{"KeepsValues", 0, {3, 5, 0.7, 1.5, 2.0}, 0.7, 1.5, 2.0},
                                           TableCase{"FactorFromPsiGamma", 1, {3, 1, 0.7, 1.5, 9.0}, 0.7, 1.5, 1.05},
                                           TableCase{"PsiFromFactor", 2, {3, 1, 0.0, 1.5, 0.75}, 0.5, 1.5, 0.75},
                                           TableCase{"GammaZeroTakenAsOne", 2, {3, 1, 0.3, 0.0, 0.8}, 0.8, 1.0, 0.8},
                                           TableCase{"GammaFromFactor", 3, {3, 1, 0.5, 0.0, 0.6}, 0.5, 1.2, 0.6},
                                           TableCase{"PsiZeroTakenAsOne", 3, {3, 1, 0.0, 2.0, 1.35}, 1.0, 1.35, 1.35}),
                         [](const ::testing::TestParamInfo<TableCase>& i) { return std::string(i.param.name); });

TEST_F(CheckTree, TakingTheTableReplacesTheRowsOfTheCurrentCollective) {
    NW_SeiteLastkollektiv(lk[0]);
    NW_LkTabellenModus(1);
    // Both rows come with factor 0, so the expected 1.05 and 1.35 can only stem from mode 1.
    NW_Werte().Lastkollektivtabelle = {NW_LkZeile{4, 0, 0.7, 1.5, 0.0}, NW_LkZeile{6, 0, 1.0, 1.35, 0.0}};
    NW_UebernimmLastkollektivtabelle();
    ASSERT_EQ(lk[0]->Zeilen.size(), 2u);
    EXPECT_DOUBLE_EQ(lk[0]->Zeilen[0].Faktor, 1.05);
    // The completed rows also go back into the field values, not only into the record.
    EXPECT_DOUBLE_EQ(NW_Werte().Lastkollektivtabelle[1].Faktor, 1.35);
    // An empty table is taken as it is and clears the collective's rows.
    NW_Werte().Lastkollektivtabelle.clear();
    NW_UebernimmLastkollektivtabelle();
    EXPECT_TRUE(lk[0]->Zeilen.empty());
}

}  // namespace

namespace {

TEST_F(CheckTree, SwitchingARuleToStandardAsksOnlyWhenItsRowsDiffer) {
    // The type allows no extremisation here, so its standard table is empty.
    NW_SeiteExtremierung(e1);
    NW_ExtremierungModus(1);  // already standard: nothing
    EXPECT_TRUE(messages().empty());
    // The mode is set directly in the record, so that the switch back has something to do while
    // the rows stay equal.
    e1->Modus = 2;
    NW_ExtremierungModus(1);  // equal rows (none): no question
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(e1->Modus, 1);

    e1->Modus = 2;
    // One row against the empty standard table makes the contents differ, which brings up the
    // question.
    e1->Zeilen = {NW_Faktorzeile{1, 1.0, 1.0, 1.35, 1.0}};
    answerNo();
    NW_ExtremierungModus(1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Soll der Tabelleninhalt auf", "\"Standard\"", "zurückgesetzt werden?"}));
    EXPECT_EQ(e1->Modus, 2);
    // After a no, the field is set back to the record's mode, so that page and record agree again.
    EXPECT_EQ(NW_Werte().ExtremierungModus, 2);
    EXPECT_EQ(e1->Zeilen.size(), 1u);

    e1->GammaWahl = 2;
    answerYes();
    NW_ExtremierungModus(1);
    EXPECT_EQ(e1->Modus, 1);
    EXPECT_TRUE(e1->Zeilen.empty());
    // A yes resets the choice of Gamma too, not only the mode and the rows.
    EXPECT_EQ(e1->GammaWahl, 0);
}

}  // namespace
