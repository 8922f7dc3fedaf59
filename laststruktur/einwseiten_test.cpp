// Tests of the editor's property pages on a scripted editor tree: refused numbers, categories and their
// activities, folder moves and lists, the delete lock, display options and the imperfection page.
#include "laststruktur/einwseiten.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "laststruktur/einwbaum.h"
#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using namespace einwtest;
using talp::test::ScriptedPlatform;

// The directory comes from the environment variable TALP_LOOK_DIR, else from the test framework's
// temporary directory. The whole path is built in one expression because the string returned by
// TempDir() lives only until that expression ends; a pointer kept beyond it would dangle.
std::string look(const std::string& name) {
    const char* dir = std::getenv("TALP_LOOK_DIR");
    return std::string(dir ? dir : ::testing::TempDir().c_str()) + "/" + name + ".png";
}

// Fixture for tests with and without controls. Without aufBlatt() the control handles are 0, so a
// test checks only records, tree, messages and editor settings; with it, aktiv() can read the
// controls too. The bound values and the handlers are driven directly, as if the user had edited a
// field.
class LoadPages : public ScriptedPlatform {
protected:
    // The pages' controls on a sheet of the editor's size, for the activities.
    void aufBlatt() {
        // The sheet has to be defined before the builders put controls on it and is activated once
        // all four pages are built. The builders get the same origin, since the pages share one
        // area and only one is shown at a time.
        Define_Prop_Sheet(100, 100, 729, 629, 1, 1, "Seiten", 150, 1);
        Baue_Einwirkungsseite(72, 0);
        Baue_Ordnerseite(72, 0);
        Baue_Lastfallseite(72, 0);
        Baue_Imperfektionsseite(72, 0);
        Activate_Prop_Sheet();
        offen = true;
    }
    // Undoes aufBlatt() in reverse: the pages drop their handles first, so none refers to a sheet
    // that is gone, and the platform is torn down last because removing the sheet still needs it.
    void TearDown() override {
        if (offen) {
            Einw_Vergiss_Seiten();
            Undefine_Prop_Sheet();
        }
        ScriptedPlatform::TearDown();
    }
    // Reads a control's activity: 1 active, -1 greyed, 0 hidden. Choices of a button group count
    // from 1, so wahl 0 is free to mean a single control: aktiv(33) reads one control, aktiv(21,
    // 9) the ninth button of group 21.
    static int aktiv(int code, int wahl = 0) {
        return ActivState_of_Button_PS(wahl ? Einw_Seitenknopf(code, wahl) : Einw_Seitenkontrolle(code));
    }
    bool offen = false;
};

TEST_F(LoadPages, ANumberOfZeroOrLessIsRefusedAndAnotherOneSortsTheActions) {
    EINW_EINWIRKUNG* a = einwirkung(1, "a");
    einwirkung(2, "b");
    Baue_Laststrukturbaum(1);
    for (double n : {0.0, -3.0}) {
        // Shown again in each round so that the bound number starts from the record's 1; the
        // refused value must then be replaced by that 1 in the page as well as kept out of the
        // record.
        Zeige_Einwirkungsseite(a);
        Einw_Werte().EinwNummer = n;
        Einwirkungsnummer_Geaendert();
        EXPECT_EQ(a->Nummer, 1);
        EXPECT_EQ(Einw_Werte().EinwNummer, 1.0);
    }
    // 5 is higher than b's 2, so a has to move behind b to the end of the list, and its tree row
    // must carry the new number. The selection is compared with a->Baumelement read after the
    // call, because rebuilding the tree may replace the element.
    Einw_Werte().EinwNummer = 5;
    Einwirkungsnummer_Geaendert();
    EXPECT_EQ(a->Nummer, 5);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.tail, a);
    EXPECT_EQ(baumzeilen()[2], "  5: a [0 8002]");
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), a->Baumelement);
}

TEST_F(LoadPages, AccidentalAndEarthquakeCategoriesBringTheirMessageInTheFirstThreeFamilies) {
    struct Fall {
        int familie, art;
        const char* ersteZeile;  // null: no message
    };
    const Fall faelle[] = {
        {0, 6, "Sonderlasten sind der Untersuchung"},
        {0, 7, "Erdbebenlasten sind der Untersuchung"},
        {2, 6, "Sonderlasten sind der Untersuchung"},
        {3, 6, nullptr},
        {0, 4, nullptr},
    };
    for (const Fall& f : faelle) {
        Get_Laststruktur().Normtyp = f.familie;
        EINW_EINWIRKUNG* e = einwirkung(1, "e", 2, 8);
        // With the automatic switch on, a change of category must also recompute Kled, here from
        // the new category and the unchanged subtype 8.
        e->KledAuto = 1;
        Zeige_Einwirkungsseite(e);
        // Counted after the page is shown, so the difference comes from the category handler
        // alone.
        const std::size_t vorher = messages().size();
        Einw_Werte().Art = f.art;
        Einwirkung_Art_Geaendert();
        EXPECT_EQ(e->Art, f.art);
        EXPECT_EQ(e->Kled, Kled_Regel(f.art, 8));
        if (f.ersteZeile) {
            // ASSERT rather than EXPECT: back() on an empty list would be undefined, so the test
            // must stop here when no message came.
            ASSERT_EQ(messages().size(), vorher + 1);
            EXPECT_EQ(messages().back().lines.front(), f.ersteZeile);
            EXPECT_EQ(messages().back().lines.size(), 8u);
        } else {
            EXPECT_EQ(messages().size(), vorher);
        }
    }
}

TEST_F(LoadPages, CategoryAndSubtypeActivitiesFollowTheFamily) {
    aufBlatt();
    struct Fall {
        int familie, art;
        std::vector<int> kategorien;  // activities of the categories 1..7
        std::vector<int> untertypen;  // of the subtypes 1..11
    };
    const std::vector<int> alleInaktiv(11, -1);
    // Both the family and the category decide. In family 0, category 2 leaves all eleven subtypes
    // active, category 4 only 9 to 11; in family 1, category 2 leaves subtypes 1, 2, 3, 7, 8 and
    // 11.
    const Fall faelle[] = {
        {0, 2, {1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}},
        {0, 4, {1, 1, 1, 1, 1, 1, 1}, {-1, -1, -1, -1, -1, -1, -1, -1, 1, 1, 1}},
        {1, 6, {1, 1, -1, -1, -1, 1, -1}, alleInaktiv},
        {1, 2, {1, 1, -1, -1, -1, 1, -1}, {1, 1, 1, -1, -1, -1, 1, 1, -1, -1, 1}},
        {3, 2, {1, 1, -1, 1, -1, -1, -1}, alleInaktiv},
    };
    for (const Fall& f : faelle) {
        Get_Laststruktur().Normtyp = f.familie;
        EINW_EINWIRKUNG* e = einwirkung(1, "e", f.art, 1);
        Zeige_Einwirkungsseite(e);
        std::vector<int> k, t;
        // Choices count from 1 and the vectors from 0, so k[0] is category 1 and t[10] is subtype
        // 11.
        for (int i = 1; i <= 7; ++i) k.push_back(aktiv(20, i));
        for (int i = 1; i <= 11; ++i) t.push_back(aktiv(21, i));
        EXPECT_EQ(k, f.kategorien) << f.familie << " " << f.art;
        EXPECT_EQ(t, f.untertypen) << f.familie << " " << f.art;
    }
    // Showing the action page remembers its subtype for the next new action.
    EXPECT_EQ(Einw_Editor().LetzterTyp, 1);
}

TEST_F(LoadPages, ChangingAFoldersActionMovesItsSubtreeAndMakesItTopLevel) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_EINWIRKUNG* q = einwirkung(2, "Q");
    // The tree is G > oben > F > U > UU, with one load case each in oben, F and UU. Moving F must
    // take along U, UU and the load cases in F and UU, while oben and its load case stay with G.
    EINW_ORDNER* oben = ordner(g, nullptr, "oben");
    EINW_ORDNER* f = ordner(g, oben, "F");
    EINW_ORDNER* u = ordner(g, f, "U");
    EINW_ORDNER* uu = ordner(g, u, "UU");
    EINW_LASTFALL* l1 = lastfall(1, "in F", g, f);
    EINW_LASTFALL* l2 = lastfall(2, "in UU", g, uu);
    EINW_LASTFALL* l3 = lastfall(3, "in oben", g, oben);
    Baue_Laststrukturbaum(1);
    Zeige_Ordnerseite(f);
    // A position counted from 0, not a number or an id: 0 is G, 1 is Q.
    Einw_Werte().OrdnerEinwirkung = 1;
    Ordner_Einwirkung_Geaendert();
    EXPECT_EQ(f->Einwirkung, q);
    // The old parent still belongs to G, so F cannot stay below it once it belongs to Q.
    EXPECT_EQ(f->Oberordner, nullptr);
    for (EINW_ORDNER* o : {u, uu}) EXPECT_EQ(o->Einwirkung, q);
    for (EINW_LASTFALL* l : {l1, l2}) EXPECT_EQ(l->Einwirkung, q);
    EXPECT_EQ(l3->Einwirkung, g);
    EXPECT_EQ(oben->Einwirkung, g);
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Ordner);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), q->Id);
    EXPECT_EQ(getTreeViewParent(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(f->Baumelement)), q->Baumelement);
}

TEST_F(LoadPages, AFoldersParentListOffersNeitherItselfNorItsSubfolders) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_EINWIRKUNG* q = einwirkung(2, "Q");
    EINW_ORDNER* a = ordner(g, nullptr, "A");
    EINW_ORDNER* b = ordner(g, a, "B");
    EINW_ORDNER* c = ordner(g, b, "C");
    EINW_ORDNER* d = ordner(g, nullptr, "D");
    EINW_ORDNER* fremd = ordner(q, nullptr, "fremd");
    // Excluding B also drops C below it, and "fremd" belongs to another action, which leaves A and
    // D with Index 1 and 2. List handle 0 stands for no control; the counting and numbering work
    // all the same.
    EXPECT_EQ(Fill_Ordnerliste(0, b, g), 2);
    EXPECT_EQ(a->Index, 1);
    EXPECT_EQ(d->Index, 2);
    for (EINW_ORDNER* o : {b, c, fremd}) EXPECT_EQ(o->Index, 0);
    EXPECT_EQ(Fill_Ordnerliste(0, nullptr, g), 4);
}

TEST_F(LoadPages, TheFolderListOffersEveryFolderHoweverLongTheNames) {
    aufBlatt();
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    // Each name is 29 to 31 characters long, about 4500 characters in total, so a limit on the
    // list's whole text would show up as missing entries.
    for (int i = 0; i < 150; ++i) ordner(g, nullptr, std::string(28, 'x') + std::to_string(i));
    EINW_LASTFALL* l = lastfall(1, "L", g);
    Zeige_Lastfallseite(l);
    // 150 folders plus the leading entry "kein Lastfallordner". That entry takes position 0, so
    // the last folder's Index is 150.
    EXPECT_EQ(Inquire_Stringlist_Length(Einw_Seitenkontrolle(35)), 151);
    EXPECT_EQ(Get_Laststruktur().Ordner.tail->Index, 150);
}

TEST_F(LoadPages, NoActionClearsActionAndFolderWithAWarning) {
    aufBlatt();
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_EINWIRKUNG* q = einwirkung(2, "Q");
    EINW_ORDNER* o = ordner(g, nullptr, "O");
    EINW_LASTFALL* l = lastfall(1, "L", g, o);
    Baue_Laststrukturbaum(1);
    Zeige_Lastfallseite(l);
    EXPECT_EQ(aktiv(33), 0);  // in a folder the type list is hidden
    Einw_Werte().LfKeine = 1;
    Lastfall_Keine_Geaendert();
    EXPECT_EQ(l->Einwirkung, nullptr);
    EXPECT_EQ(l->Ordner, nullptr);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Ein Lastfall ohne", "Einwirkungszuordnung", "kann bei den Nachweisen",
                                        "nicht berücksichtigt werden!"}));
    EXPECT_EQ(aktiv(30), -1);
    EXPECT_EQ(aktiv(35), -1);
    EXPECT_EQ(aktiv(33), -1);
    EXPECT_EQ(getTreeViewParent(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(l->Baumelement)), Einw_Baum_Ohneknoten());
    // Clearing the box again takes the action at the list's position.
    Einw_Werte().LfKeine = 0;
    // Position 1 is Q, while the load case belonged to G before; this shows that the action is
    // taken from the list and not from the earlier assignment. The folder stays empty, so the type
    // list becomes active again.
    Einw_Werte().LfEinwirkung = 1;
    Lastfall_Keine_Geaendert();
    EXPECT_EQ(l->Einwirkung, q);
    EXPECT_EQ(aktiv(33), 1);
}

TEST_F(LoadPages, GroupNamesWiderThan250PixelsAreShortened) {
    const std::string lang = "A: " + std::string(40, 'W');
    const std::string kurz = Einw_Gruppentext_Kuerzen(lang);
    EXPECT_LT(kurz.size(), lang.size());
    EXPECT_EQ(kurz.substr(0, 3), "A: ");
    EXPECT_EQ(Einw_Gruppentext_Kuerzen("B: Wind"), "B: Wind");
    // The sheet: a long name typed into group A, the OK button.
    type("  " + std::string(40, 'W'));
    // Input and the closing button are queued beforehand because the call below runs the sheet to
    // its end. The stored name equals kurz, so the two typed leading blanks are dropped and the
    // prefix and the cut are applied. Group B, left empty, keeps its bare prefix.
    nextSheetReturns(1);
    Gruppenbezeichnungen();
    EXPECT_EQ(Get_Laststruktur().Gruppenname[0], kurz);
    EXPECT_EQ(Get_Laststruktur().Gruppenname[1], "B: ");
    // Cancelled: the names stay.
    type("neu");
    nextSheetReturns(2);
    Gruppenbezeichnungen();
    EXPECT_EQ(Get_Laststruktur().Gruppenname[0], kurz);
}

TEST_F(LoadPages, TheDeleteLockFollowsTheSettingsAndTheFixedObjects) {
    EINW_EINWIRKUNG* e = einwirkung(1, "E");
    EINW_ORDNER* o = ordner(e, nullptr, "O");
    EINW_LASTFALL* l = lastfall(1, "L", e);
    EINW_IMPERFEKTION* i = imperfektion(1, "I");
    struct Fall {
        int flags, fest;
        int sperren[4];  // action, folder, load case, imperfection
    };
    // -1 matches no object. Folders have no fixed id in the settings, so the last row leaves them
    // deletable while the other three kinds are locked.
    const Fall faelle[] = {
        {0, -1, {0, 0, 0, 0}},
        {0x2 | 0x400, -1, {1, 1, 0, 0}},
        {0x4 | 0x8, -1, {0, 0, 1, 1}},
        {0, 1, {1, 0, 1, 1}},  // id 1 is the fixed object of every kind
    };
    for (const Fall& f : faelle) {
        EinwEditor& ed = Einw_Editor();
        ed.Flags = f.flags;
        ed.FestEinwirkung = ed.FestLastfall = ed.FestImperfektion = f.fest;
        EXPECT_EQ(Zeige_Einwirkungsseite(e), f.sperren[0]);
        EXPECT_EQ(Zeige_Ordnerseite(o), f.sperren[1]);
        EXPECT_EQ(Zeige_Lastfallseite(l), f.sperren[2]);
        EXPECT_EQ(Zeige_Imperfektionsseite(i), f.sperren[3]);
        Zeige_Startseite();
        // The start page and the page without action return nothing, so their lock is read from
        // the settings. It is the same in every row, whatever the flags and fixed ids are.
        EXPECT_EQ(ed.Loeschsperre, 1);
        Zeige_Ohne_Einwirkung_Seite();
        EXPECT_EQ(ed.Loeschsperre, 0);
    }
}

TEST_F(LoadPages, ThePagesSetTheCurrentObjectsAndIds) {
    EINW_EINWIRKUNG* e = einwirkung(1, "E");
    EINW_ORDNER* o = ordner(e, nullptr, "O");
    EINW_LASTFALL* l = lastfall(1, "L", e, o);
    EINW_IMPERFEKTION* i = imperfektion(1, "I");
    Laststruktur& s = Get_Laststruktur();
    Zeige_Lastfallseite(l);
    EXPECT_EQ(s.AktLastfall, l);
    EXPECT_EQ(s.AktEinwirkung, nullptr);
    // The current action id follows the load case's own action although AktEinwirkung is null: the
    // pointer names the object shown, the id the action it belongs to.
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), e->Id);
    EXPECT_EQ(Get_Aktuelle_LastfallId(), l->Id);
    Zeige_Ordnerseite(o);
    EXPECT_EQ(s.AktOrdner, o);
    EXPECT_EQ(s.AktLastfall, nullptr);
    EXPECT_EQ(Get_Aktuelle_LastfallId(), -1);
    Zeige_Imperfektionsseite(i);
    EXPECT_EQ(s.AktImperfektion, i);
    EXPECT_EQ(s.AktOrdner, nullptr);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), -1);
    EXPECT_EQ(Get_Aktuelle_ImperfektionsId(), i->Id);
    // The handler writes to the current imperfection, so its page has to be shown first. The
    // record's count must follow the table both ways: 2 after two rows, 0 after clearing.
    Einw_Werte().Faktoren = {{1, 0.5}, {7, 1.0}};
    Imperfektion_Faktoren_Uebernehmen();
    EXPECT_EQ(i->AnzahlFaktoren, 2);
    EXPECT_EQ(i->Faktoren[1].Nummer, 7);
    Einw_Werte().Faktoren.clear();
    Imperfektion_Faktoren_Uebernehmen();
    EXPECT_EQ(i->AnzahlFaktoren, 0);
}

TEST_F(LoadPages, TheDisplayOptionsSetTheFamily) {
    // The list offers only these families, so position and family differ: family 5 stands at
    // position 2. An untouched list must give back the family it started with, and cancelling must
    // leave it alone.
    Einw_Editor().Normtypen = {0, 2, 5};
    Get_Laststruktur().Normtyp = 0;
    // The list is the sheet's first control; the OK button ends.
    nextSheetReturns(1);
    Darstellungsoptionen();
    EXPECT_EQ(Get_Laststruktur().Normtyp, 0);
    Get_Laststruktur().Normtyp = 5;
    nextSheetReturns(2);
    Darstellungsoptionen();
    EXPECT_EQ(Get_Laststruktur().Normtyp, 5);
    EXPECT_STREQ(Einw_Normtypname(5), "DIN 1072 bzw. FB 101");
    EXPECT_STREQ(Einw_Normtypname(9), "?????");
    EXPECT_EQ(Einw_Brueckentypname(0), "Eigengewicht G1");
}

TEST_F(LoadPages, TheAutomaticClassOfLoadDurationFollowsTheRule) {
    aufBlatt();
    Set_Ermuedungsoption(1);
    Set_Kledoption(1);
    // Starts with the switch off and a class set by hand, so control 36 is editable. Switching on
    // replaces the 4 by the rule's value and greys the control; switching off frees it again, and
    // a class chosen then stays as chosen.
    EINW_EINWIRKUNG* e = einwirkung(1, "Schnee", 2, 7);
    e->KledAuto = 0;
    e->Kled = 4;
    Zeige_Einwirkungsseite(e);
    EXPECT_EQ(aktiv(22), 1);
    EXPECT_EQ(aktiv(36), 1);
    scripted::savePng(look("einw-seite-einwirkung"));
    Einw_Werte().KledAuto = 1;
    Einwirkung_KledAuto_Geaendert();
    EXPECT_EQ(e->Kled, Kled_Regel(2, 7));
    EXPECT_EQ(aktiv(36), -1);
    // A new subtype moves the class along while the switch is on.
    Einw_Werte().Typ = 8;
    Einwirkung_Typ_Geaendert();
    EXPECT_EQ(e->Typ, 8);
    EXPECT_EQ(e->Kled, Kled_Regel(2, 8));
    EXPECT_EQ(Einw_Editor().LetzterTyp, 8);
    Einw_Werte().KledAuto = 0;
    Einwirkung_KledAuto_Geaendert();
    EXPECT_EQ(aktiv(36), 1);
    Einw_Werte().Kled = 1;
    Einwirkung_Kled_Geaendert();
    EXPECT_EQ(e->Kled, 1);
    Einw_Werte().Ermuedung = 1;
    Einwirkung_Ermuedung_Geaendert();
    EXPECT_EQ(e->Ermuedung, 1);
}

TEST_F(LoadPages, AnEigenmodeImperfectionShowsItsValuesAndItsCollective) {
    aufBlatt();
    Set_Einwirkung_Normtyp(0, 3);
    EINW_IMPERFEKTION* i = imperfektion(1, "Vorverformung");
    i->Imperfektionstyp = 2;
    i->Faktoren = {{1, 1.0}, {2, 0.6}};
    // The record keeps the number of factors apart from the vector, so a test that fills the
    // vector by hand has to set both.
    i->AnzahlFaktoren = 2;
    Zeige_Imperfektionsseite(i);
    EXPECT_EQ(aktiv(40, 1), 1);
    EXPECT_EQ(aktiv(40, 2), 1);
    for (int code : {43, 44, 45}) EXPECT_EQ(aktiv(code), 1);
    scripted::savePng(look("einw-seite-imperfektion"));
    // A manual imperfection greys the values; with only the manual kind allowed, Eigenwert is out.
    Set_Einwirkung_Normtyp(0, 1);
    i->Imperfektionstyp = 1;
    // The activities are set when a page is shown, so the new type and the narrower choice take
    // effect only with this second call. The factors are loaded for a manual imperfection too,
    // hence the size of 2 below.
    Zeige_Imperfektionsseite(i);
    EXPECT_EQ(aktiv(40, 2), -1);
    for (int code : {43, 44, 45}) EXPECT_EQ(aktiv(code), -1);
    EXPECT_EQ(Einw_Werte().Faktoren.size(), 2u);
}

}  // namespace
