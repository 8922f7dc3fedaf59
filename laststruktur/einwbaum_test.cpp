// Tests of the load-structure tree: its order and special nodes, closed actions and the selection
// over a rebuild, the pages of the entries, cursor and delete keys and the ten symbols.
#include "laststruktur/einwbaum.h"

#include <string>
#include <vector>

#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using namespace einwtest;
using talp::test::ScriptedPlatform;
using Zeilen = std::vector<std::string>;

// Checks the tree against small load structures. The einwtest builders fill the lists of
// Get_Laststruktur(), Baue_Laststrukturbaum turns them into elements, and the tests then compare
// the lines of baumzeilen() or the selection, the page and the current ids. Events go straight
// into Baum_Ereignis, while keys are queued by key() and taken one by one by Baum_Taste. Rebuilds
// within a test call Loese_Baumelemente first and then build with renew 0; as that replaces the
// elements, Baumelement has to be read afresh from the object afterwards.
class LoadTree : public ScriptedPlatform {};

TEST_F(LoadTree, ShowsActionsFoldersAndLoadCasesInTreeOrderWithTheSpecialNodes) {
    // The blanks around the name are deliberate: the listing below expects "1: Eigengewicht"
    // without them.
    EINW_EINWIRKUNG* g = einwirkung(1, "  Eigengewicht ");
    EINW_EINWIRKUNG* q = einwirkung(2, "Nutzlast", 2, 1);
    EINW_ORDNER* f = ordner(q, nullptr, "Felder", 1);
    // The folder's own load case comes first in the list, its subfolder's after it: the tree still
    // shows the subfolder before the load case.
    lastfall(3, "Feld 1", q, f);
    EINW_ORDNER* u = ordner(q, f, "Kragarm");
    lastfall(4, "Kragarm", q, u);
    lastfall(1, "Eigengewicht", g);
    EINW_LASTFALL* x = lastfall(7, "extern", g);
    // Extern changes the kind of the entry from 1 to 9; its place below the action stays the same.
    x->Extern = 1;
    lastfall(9, "lose", nullptr);
    imperfektion(1, "Schiefstellung");
    Baue_Laststrukturbaum(1);
    // Each line ends with kind and flags. Entries that can be opened show 8002 while open, load
    // cases and imperfections show 8010.
    EXPECT_EQ(baumzeilen(), (Zeilen{
                                "Gesamte Belastung [3 8002]",
                                "  1: Eigengewicht [0 8002]",
                                "    1: Eigengewicht [1 8010]",
                                "    7: extern [9 8010]",
                                "  2: Nutzlast [0 8002]",
                                "    Felder [5 8002]",
                                "      Kragarm [5 8002]",
                                "        4: Kragarm [1 8010]",
                                "      3: Feld 1 [1 8010]",
                                "  Imperfektionen [7 8002]",
                                "    1: Schiefstellung [2 8010]",
                                "  Lastfälle ohne Nachweis [8 8002]",
                                "    9: lose [4 8010]",
                            }));
    // The loose load case was created last, so it is the tail of the list; its parent must be the
    // special node and not the root.
    EXPECT_EQ(static_cast<void*>(Einw_Baum_Ohneknoten()),
              getTreeViewParent(Einw_Baum(),
                                static_cast<TREEVIEW_ELEMENT*>(Get_Laststruktur().Lastfaelle.tail->Baumelement)));
}

TEST_F(LoadTree, WithoutImperfectionsAndLooseLoadCasesTheSpecialNodesAreMissing) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    lastfall(1, "Eigengewicht", g);
    Baue_Laststrukturbaum(1);
    // Three lines also prove that no empty special node is drawn.
    EXPECT_EQ(baumzeilen(), (Zeilen{"Gesamte Belastung [3 8002]", "  1: G [0 8002]", "    1: Eigengewicht [1 8010]"}));
    EXPECT_EQ(Einw_Baum_Imperfektionsknoten(), nullptr);
    EXPECT_EQ(Einw_Baum_Ohneknoten(), nullptr);
}

TEST_F(LoadTree, AClosedActionStaysClosedOverARebuild) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    lastfall(1, "Eigengewicht", g);
    Baue_Laststrukturbaum(1);
    // The opener of the action: the toggle event with the item still open.
    Baum_Ereignis(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(g->Baumelement), TREEVIEW_EVENT_TOGGLE, 0);
    // The builder had set Baumzustand to 2 (open); the toggle must write the closed state back
    // into the action, because the element itself does not survive the rebuild.
    EXPECT_EQ(g->Baumzustand, 0);
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Einwirkung);
    Loese_Baumelemente(0);
    EXPECT_EQ(g->Baumelement, nullptr);
    Baue_Laststrukturbaum(0);
    // The flags drop from 8002 to 8000, and the load case vanishes from the listing because only
    // shown entries are counted.
    EXPECT_EQ(baumzeilen(), (Zeilen{"Gesamte Belastung [3 8002]", "  1: G [0 8000]"}));
    // Opening it again stores the open state.
    Baum_Ereignis(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(g->Baumelement), TREEVIEW_EVENT_TOGGLE, 0);
    EXPECT_EQ(g->Baumzustand, 2);
}

TEST_F(LoadTree, FreeingTheStructureTakesItsEntriesOutOfTheTree) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    lastfall(1, "Eigengewicht", g);
    lastfall(2, "lose", nullptr);
    imperfektion(1, "Schiefstellung");
    Baue_Laststrukturbaum(1);
    // Root, action, load case, the two special nodes, the loose load case and the imperfection
    // make seven.
    ASSERT_EQ(baumzeilen().size(), 7u);
    Free_Laststruktur();
    // Only the root stays: no element is left that points at a freed action or load case.
    EXPECT_EQ(baumzeilen(), (Zeilen{"Gesamte Belastung [3 8002]"}));
    EXPECT_EQ(Einw_Baum_Imperfektionsknoten(), nullptr);
    EXPECT_EQ(Einw_Baum_Ohneknoten(), nullptr);
}

TEST_F(LoadTree, ARebuildSelectsTheCurrentObjectAgain) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_LASTFALL* l = lastfall(1, "Eigengewicht", g);
    imperfektion(1, "a");
    EINW_IMPERFEKTION* i = imperfektion(2, "b");
    // Only the id is set, nothing is selected in the tree yet; the build has to find the element
    // from the id.
    Set_Aktuelle_ImperfektionsId(i->Id);
    Baue_Laststrukturbaum(1);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), i->Baumelement);
    EXPECT_EQ(Get_Aktuelle_ImperfektionsId(), i->Id);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), -1);
    // A load case selects its action as well; an id that no longer exists selects nothing.
    Set_Aktuelle_ImperfektionsId(-1);
    Set_Aktuelle_LastfallId(l->Id);
    Loese_Baumelemente(0);
    Baue_Laststrukturbaum(0);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), l->Baumelement);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), g->Id);
    Set_Aktuelle_LastfallId(99);
    // The setter returns the previous id, so this line clears the action and at the same time
    // checks that it was still current.
    EXPECT_EQ(Set_Aktuelle_EinwirkungsId(-1), g->Id);
    Loese_Baumelemente(0);
    Baue_Laststrukturbaum(0);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), nullptr);
    // The rebuild also replaces the stale id 99 by -1.
    EXPECT_EQ(Get_Aktuelle_LastfallId(), -1);
}

TEST_F(LoadTree, SelectingAnEntryShowsThePageOfItsKind) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_ORDNER* o = ordner(g, nullptr, "O");
    EINW_LASTFALL* l = lastfall(1, "L", g, o);
    EINW_LASTFALL* lose = lastfall(2, "lose", nullptr);
    EINW_IMPERFEKTION* i = imperfektion(1, "I");
    Baue_Laststrukturbaum(1);
    // The element is a void pointer so that the Baumelement of the objects and the special nodes
    // fit into one table.
    struct Fall {
        void* element;
        EinwSeite seite;
        bool ohneGewaehlt;
    };
    // The order matters: the root follows the node of the loose load cases, which shows that the
    // flag falls back to false, and it comes last, so that no object is current after the loop.
    const Fall faelle[] = {
        {g->Baumelement, EinwSeite::Einwirkung, false},   {o->Baumelement, EinwSeite::Ordner, false},
        {l->Baumelement, EinwSeite::Lastfall, false},     {lose->Baumelement, EinwSeite::Lastfall, false},
        {i->Baumelement, EinwSeite::Imperfektion, false}, {Einw_Baum_Ohneknoten(), EinwSeite::OhneEinwirkung, true},
        {Einw_Baumwurzel(), EinwSeite::Start, false},
    };
    for (const Fall& f : faelle) {
        Baum_Ereignis(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(f.element), TREEVIEW_EVENT_SELECT, 0);
        EXPECT_EQ(Einw_Aktuelle_Seite(), f.seite);
        EXPECT_EQ(Einw_Ohne_Einwirkung_Gewaehlt(), f.ohneGewaehlt);
        EXPECT_EQ(getTreeViewSelection(Einw_Baum()), f.element);
    }
    // The imperfection was selected two rows before the end; the later rows must have cleared both
    // the pointer and the id.
    EXPECT_EQ(Get_Laststruktur().AktImperfektion, nullptr);
    EXPECT_EQ(Get_Aktuelle_ImperfektionsId(), -1);
}

TEST_F(LoadTree, CursorKeysWalkTheEntriesAndStopAtTheLast) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_LASTFALL* a = lastfall(1, "a", g);
    EINW_LASTFALL* b = lastfall(2, "b", g);
    Baue_Laststrukturbaum(1);
    Baum_Element_Zeigen(a->Baumelement);
    // 336 is cursor down, 328 cursor up and 339, used in the next test, Delete.
    key(336);
    EXPECT_EQ(Baum_Taste(), 0);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), b->Baumelement);
    EXPECT_EQ(Get_Laststruktur().AktLastfall, b);
    key(336);  // the last entry: nothing happens
    EXPECT_EQ(Baum_Taste(), 0);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), b->Baumelement);
    // Two keys are queued and each call of Baum_Taste takes one: b to a, then a to the action.
    key(328);
    key(328);
    Baum_Taste();
    Baum_Taste();
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), g->Baumelement);
    key(328);  // the root carries no object: the selection stays
    Baum_Taste();
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), g->Baumelement);
    key('x');
    // A key the tree does not use comes back to the caller, whereas used keys gave 0 above.
    EXPECT_EQ(Baum_Taste(), 'x');
    EXPECT_EQ(Baum_Taste(), 0);  // no key waiting
}

TEST_F(LoadTree, TheDeleteKeyDeletesTheCurrentObjectAfterTheQuestion) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_LASTFALL* a = lastfall(1, "a", g);
    lastfall(2, "b", g);
    Baue_Laststrukturbaum(1);
    Baum_Element_Zeigen(a->Baumelement);
    key(339);
    // The answer has to be ready before Baum_Taste runs, since the question is asked inside that
    // call.
    answerYes();
    Baum_Taste();
    ASSERT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);
    // Load case a was current, so b with number 2 moves up to the head of the list.
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.head->Nummer, 2);
    EXPECT_EQ(messages().back().lines.front(), "aktuellen Lastfall löschen?");
}

TEST_F(LoadTree, TheTenSymbolsHaveTheirSizeAndTheirTransparentEntry) {
    for (int art = 0; art < 10; ++art) {
        const TREEVIEW_IMAGE* b = Einw_Baumsymbol(art);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->width, 22);
        EXPECT_EQ(b->height, 19);
        // The corner pixel is transparent in every symbol.
        EXPECT_EQ(b->palette[b->bits[0]], -1) << art;
    }
    // Kinds run from 0 to 9, so 10 is the first value without a symbol.
    EXPECT_EQ(Einw_Baumsymbol(10), nullptr);
    EXPECT_EQ(Symbol_Einwirkung(), Einw_Baumsymbol(0));
    EXPECT_EQ(Symbol_Baum(), Einw_Baumsymbol(9));
}

}  // namespace
