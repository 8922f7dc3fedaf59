// Tests of the editor's model: the load-duration rule table, defaults of new actions, release, stable
// sorting, folder codes, queries, category texts, external load cases and the number and object lists.
#include "laststruktur/einwstru.h"

#include <limits>

#include <gtest/gtest.h>

#include "lastmodell/lastio.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

// Each test builds a small load structure through the creation functions, runs one operation of
// the model on it and compares the resulting nodes, links, counters or texts. The fixture's helper
// appends a load case with a chosen number and the next id, so numbers can repeat or leave gaps
// while ids run on. All tests work on the program's one structure, so the expected ids and counts
// hold only when a test begins with empty lists and counters. The last test also needs an open
// property sheet for its string lists.
class Laststrukturmodell : public talp::test::ScriptedPlatform {
protected:
    static EINW_LASTFALL* Lastfall(int nummer) {
        // The list owns the node, so a test may keep the pointer only until the load case is
        // released or the lists are freed.
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Nummer = nummer;
        // The id comes from the structure's own counter, as the creation call is not relied on to
        // set it; the first load case of an empty structure gets 1.
        l->Id = ++Get_Laststruktur().LastfallId;
        return l;
    }
};

TEST_F(Laststrukturmodell, KledRegelTable) {
    struct Fall {
        int art, typ, schnee, kled;
    };
    // Columns are category, subtype, snow setting and expected class. Only the pair 2/7 appears
    // with both snow settings: class 3 with 0, class 2 with 1. The last three rows hold categories
    // outside 1 to 7, which fall back to class 2.
    const Fall faelle[] = {
        {1, 0, 0, 0}, {3, 0, 0, 0},  {5, 0, 0, 0}, {2, 3, 0, 1}, {2, 6, 0, 3},  {2, 8, 0, 3},  {2, 7, 0, 3},
        {2, 7, 1, 2}, {2, 10, 0, 0}, {2, 1, 0, 2}, {4, 9, 0, 2}, {4, 10, 0, 0}, {4, 11, 0, 2}, {4, 1, 0, 2},
        {6, 0, 0, 4}, {7, 0, 0, 4},  {0, 0, 0, 2}, {9, 0, 0, 2}, {-1, 0, 0, 2},
    };
    for (const Fall& f : faelle) {
        // The rule reads this global setting, so it is set anew for each row; otherwise the 1 of
        // one row would carry over into the next.
        NW_Einstellungen().Snow = f.schnee;
        EXPECT_EQ(Kled_Regel(f.art, f.typ), f.kled) << "Art " << f.art << " Typ " << f.typ << " snow " << f.schnee;
    }
}

TEST_F(Laststrukturmodell, FirstActionIsPermanentClassLaterOnesMedium) {
    EINW_EINWIRKUNG* a = Create_Editor_Einwirkung();
    EINW_EINWIRKUNG* b = Create_Editor_Einwirkung();
    // Only the first action of the list starts in class 0; the second already gets 2, although
    // both come from the same call.
    EXPECT_EQ(a->Kled, 0);
    EXPECT_EQ(b->Kled, 2);
    EXPECT_EQ(a->Ermuedung, 1);
    EXPECT_EQ(a->KledAuto, 1);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 2);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.head, a);
    EXPECT_EQ(a->next, b);
    EXPECT_EQ(b->prev, a);
}

TEST_F(Laststrukturmodell, FreeKeepsFamilyAndGroupNamesAndRestartsIds) {
    Set_Einwirkung_Normtyp(3, 2);
    Laststruktur& s = Get_Laststruktur();
    s.Gruppenname[1] = "B: Wind";
    Lastfall(1);
    Lastfall(2);
    Free_Laststruktur();
    EXPECT_EQ(s.Normtyp, 3);
    EXPECT_EQ(s.Imperfektionsarten, 2);
    EXPECT_EQ(s.Gruppenname[1], "B: Wind");
    EXPECT_EQ(s.Gruppenname[0], "A: ");
    EXPECT_EQ(s.Lastfaelle.Anzahl, 0);
    EXPECT_EQ(s.Lastfaelle.head, nullptr);
    // The two load cases before the release took ids 1 and 2, so id 1 here shows that the counter
    // went back to 0. The number 7 plays no part in it.
    EXPECT_EQ(Lastfall(7)->Id, 1);
}

TEST_F(Laststrukturmodell, SortingIsStableOnlyWhereTheExchangeSortIs) {
    EINW_LASTFALL* a = Lastfall(3);
    EINW_LASTFALL* b = Lastfall(3);
    EINW_LASTFALL* c = Lastfall(1);
    Sortiere_Lastfaelle();
    const Laststruktur& s = Get_Laststruktur();
    // [3a, 3b, 1] -> the first 3 changes places with the 1: [1, 3b, 3a]
    EXPECT_EQ(s.Lastfaelle.head, c);
    // A stable sort would give 1, 3a, 3b. Expecting b before a pins the exchange order for equal
    // numbers, so replacing the sort by a stable one fails here.
    EXPECT_EQ(c->next, b);
    EXPECT_EQ(b->next, a);
    EXPECT_EQ(s.Lastfaelle.tail, a);
    EXPECT_EQ(a->prev, b);
    // The backward links are checked as well, since a sort that only relinks next would pass the
    // forward checks.
    EXPECT_EQ(c->prev, nullptr);
}

TEST_F(Laststrukturmodell, SortingLongerListsGivesAscendingNumbers) {
    for (int n : {5, 2, 9, 1, 7, 2, 8}) Lastfall(n);
    Sortiere_Lastfaelle();
    // The start value lies below every number used, and the null predecessor demands that the
    // head's prev is null. Afterwards each node must point back to the one visited before it, and
    // the last one visited must be the tail.
    int vorher = -1, anzahl = 0;
    const EINW_LASTFALL* letzter = nullptr;
    for (const EINW_LASTFALL* l = Get_Laststruktur().Lastfaelle.head; l; l = l->next) {
        EXPECT_GE(l->Nummer, vorher);
        EXPECT_EQ(l->prev, letzter);
        vorher = l->Nummer;
        letzter = l;
        ++anzahl;
    }
    EXPECT_EQ(anzahl, 7);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.tail, letzter);
}

TEST_F(Laststrukturmodell, FolderCodesAndTheirCounts) {
    EINW_ORDNER* o1 = Create_Editor_Ordner();
    o1->Ordnertyp = 2;
    EINW_ORDNER* o2 = Create_Editor_Ordner();
    o2->Ordnertyp = 999;
    EINW_ORDNER* o3 = Create_Editor_Ordner();
    o3->Ordnertyp = 1;
    EINW_ORDNER* o4 = Create_Editor_Ordner();
    o4->Ordnertyp = 2;
    o4->Brueckentyp = 14;
    // The folders' codes are 101, 101, 1 and 115: a type above 1 gives 101 plus the bridge type,
    // so type 999 with bridge type 0 counts together with type 2, and 101 + 14 = 115.
    EXPECT_EQ(Count_Ordner_Ueberlagerungstyp(101), 2);
    EXPECT_EQ(Count_Ordner_Ueberlagerungstyp(1), 1);
    EXPECT_EQ(Count_Ordner_Ueberlagerungstyp(115), 1);
    EXPECT_EQ(Count_Ordner_Ueberlagerungstyp(0), 0);
    Lastfall(1)->Ordner = o4;
    Lastfall(2)->Ordner = o4;
    // This load case lies in no folder and must not show up in the counts below.
    Lastfall(3);
    EXPECT_EQ(Count_Lastfaelle_Ueberlagerungstyp(115), 2);
    // A folder with code 1 exists, but no load case lies in it; the count is of load cases, not of
    // folders.
    EXPECT_EQ(Count_Lastfaelle_Ueberlagerungstyp(1), 0);
}

TEST_F(Laststrukturmodell, QueriesByIdNumberAndPosition) {
    // Numbers 4 and 9 differ from the ids 1 and 2, so a query that mixes up number and id is
    // noticed.
    Lastfall(4);
    EINW_LASTFALL* b = Lastfall(9);
    EXPECT_EQ(Position_von_Id(1, b->Id), 1);
    // A failed search for a position or for the id at a position gives -1, because position 0 is
    // valid; a failed search for the id of a number gives 0.
    EXPECT_EQ(Position_von_Id(1, 77), -1);
    EXPECT_EQ(Id_von_Nummer(1, 9), b->Id);
    EXPECT_EQ(Id_von_Nummer(1, 5), 0);
    EXPECT_EQ(Nummer_von_Id(1, b->Id), 9);
    EXPECT_EQ(Id_an_Position(1, 5), -1);
    EXPECT_EQ(Objekt_von_Id(1, b->Id), b);
    EXPECT_EQ(Anzahl_Objekte(1), 2);
    EXPECT_EQ(Anzahl_Objekte(3), 0);
}

TEST_F(Laststrukturmodell, LoadCaseInfoInAndOutsideFolders) {
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
    e->Nummer = 2;
    e->Art = 2;
    e->Typ = 8;
    e->Bezeichnung = Einw_Name("Wind", kEinwNameLaenge);
    EINW_ORDNER* o = Create_Editor_Ordner();
    o->Ordnertyp = 1;
    EINW_LASTFALL* l = Lastfall(3);
    // The leading blank and the padding up to 24 characters must both be gone from the name that
    // the query returns.
    l->Bezeichnung = Einw_Name(" Wind links", kEinwNameLaenge);
    l->Einwirkung = e;
    l->Ordner = o;
    int nr, typ, gruppe, enr;
    std::string name, ename, kat;
    Lastfall_Info(l->Id, &nr, &name, &typ, &gruppe, &enr, &ename, &kat);
    EXPECT_EQ(nr, 3);
    EXPECT_EQ(name, "Wind links");
    // The load case itself still has type 1 and group 1 from its defaults; the alternative folder
    // overrides both, giving type 2 and group 99.
    EXPECT_EQ(typ, 2);
    EXPECT_EQ(gruppe, 99);
    EXPECT_EQ(enr, 2);
    EXPECT_EQ(ename, "Wind");
    EXPECT_EQ(kat, "veränderliche Windlasten");

    EINW_LASTFALL* frei = Lastfall(4);
    frei->Lastfalltyp = 2;
    frei->Gruppe = 5;
    Lastfall_Info(frei->Id, &nr, &name, &typ, &gruppe, &enr, &ename, &kat);
    // Without a folder the load case's own type and group are returned, and without an action the
    // number is 0 and fixed texts stand in for name and category.
    EXPECT_EQ(typ, 2);
    EXPECT_EQ(gruppe, 5);
    EXPECT_EQ(enr, 0);
    EXPECT_EQ(ename, "keine Zuordnung");
    EXPECT_EQ(kat, "wird bei den Nachweisen nicht berücksichtigt");
}

TEST_F(Laststrukturmodell, CategoryTextsByFamily) {
    struct Fall {
        int familie, art, typ;
        const char* text;
    };
    // Columns are family, category, subtype and text. The same category reads differently by
    // family, and combinations a family does not know give the question marks, as subtype 12 does
    // in family 0.
    const Fall faelle[] = {
        {0, 1, 0, "ständige Lasten"},
        {0, 3, 0, "Flüssigkeitsdruck/Maschinenlasten (└=1.35)"},
        {0, 4, 11, "Zwang aus sonstigen Einwirkunge)"},
        {0, 4, 3, "????????"},
        {0, 2, 12, "????????"},
        {0, 8, 1, "????????"},
        {1, 2, 6, "sonstige veränderliche Einwirkungen"},
        {1, 3, 7, "veränderliche Schneelasten"},
        {1, 7, 0, "????????"},
        {2, 1, 0, "ständige Lasten)"},
        {2, 5, 0, "veränderliche Lasten"},
        {3, 4, 0, "Zwangslasten"},
        {3, 6, 0, "veränderliche Lasten"},
        {4, 6, 0, "veränderliche Lasten"},
        {4, 7, 0, "????????"},
    };
    for (const Fall& f : faelle) {
        // The text function takes no family argument but reads the one stored in the structure, so
        // it must be set before each call.
        Set_Einwirkung_Normtyp(f.familie, 0);
        EXPECT_STREQ(Einwirkung_Kategorietext(f.art, f.typ), f.text) << f.familie << "/" << f.art << "/" << f.typ;
    }
}

TEST_F(Laststrukturmodell, ExternalLoadCaseTakesTheNextNumberAndCanBeReleased) {
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
    Lastfall(6);
    // Position 0 is the action created above. The 36-character name is cut to the 24 of the field,
    // and the number is 6 + 1 = 7.
    const int id = Add_Extern_Lastfall(0, "ein sehr langer Name eines Lastfalls", 2);
    auto* l = static_cast<EINW_LASTFALL*>(Objekt_von_Id(1, id));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Nummer, 7);
    EXPECT_EQ(l->Bezeichnung.size(), 24u);
    EXPECT_EQ(l->Extern, 1);
    EXPECT_EQ(l->Einwirkung, e);
    // Made current so that the release has a pointer to clear; left in place, it would point to a
    // deleted node.
    Get_Laststruktur().AktLastfall = l;
    Release_Extern_Lastfall(id, 0);
    EXPECT_EQ(Objekt_von_Id(1, id), nullptr);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);
    EXPECT_EQ(Get_Laststruktur().AktLastfall, nullptr);
}

// Beside a load case numbered with the largest integer (what a file's larger number is read as) no
// number follows: the external load case takes the smallest free one, 1 beside 2 and the largest.
// Before, the highest number plus 1 ran past the integer's range (-2147483648).
TEST_F(Laststrukturmodell, ExternalLoadCaseAfterTheLargestNumberTakesTheSmallestFreeOne) {
    Lastfall(2);
    Lastfall(std::numeric_limits<int>::max());
    // No action exists at position 0, yet the load case is made: an id without an object would
    // give number 0 below.
    const int id = Add_Extern_Lastfall(0, "extern", 0);
    EXPECT_EQ(Nummer_von_Id(1, id), 1);
}

TEST_F(Laststrukturmodell, ApostrophesBecomeBackquotes) {
    // A writable array is needed because the replacement happens in place; the length stays the
    // same.
    char text[] = "Last 'A' und 'B'";
    Mask_Hochkomma(text);
    EXPECT_STREQ(text, "Last `A` und `B`");
}

}  // namespace

namespace {

// The number list of the load cases: "%3d" of each number (kept as the label), with the flag an
// entry "neu" behind them; the object list "number: name" without the padding of the name.  Both
// replace what the list held and count the nodes, and the colour list has every action in black
// and, with the flag, the entry without action in dark red.
TEST_F(Laststrukturmodell, ListsOfNumbersObjectsAndColours) {
    Lastfall(3)->Bezeichnung = Einw_Name("Eigengewicht", kEinwNameLaenge);
    Lastfall(12)->Bezeichnung = Einw_Name("  Wind", kEinwNameLaenge);
    Define_Prop_Sheet(50, 50, 500, 400, 1, 0, "Listen", 4, 1);
    int wahl = 0;
    const int liste = Add_Stringlist_to_PS(20, 40, 20, 4, &wahl, 1, 1);
    // The old entry shows that filling replaces the content: two numbers and "neu" make 3 entries,
    // while an appending fill would leave 4.
    Fill_Stringlist_of_PS(liste, "alt");
    EXPECT_EQ(Fill_Nummernliste(1, liste, 1, 1), 2);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 3);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.head->Label, "  3");
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.tail->Label, " 12");
    EXPECT_EQ(Fill_Nummernliste(1, liste, 1, 0), 2);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 2);
    // There are no imperfections, so the result is 0 and the list must still be emptied.
    EXPECT_EQ(Fill_Objektliste(2, liste, -1), 0);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 0);
    EXPECT_EQ(Fill_Objektliste(1, liste, 1), 2);
    EXPECT_EQ(Inquire_Stringlist_Length(liste), 2);
    Undefine_Prop_Sheet();

    Create_Editor_Einwirkung();
    Create_Editor_Einwirkung();
    int n = 0;
    const EINW_FARBEINTRAG* f = Einwirkungsliste_Farben(&n, 1);
    ASSERT_EQ(n, 3);
    EXPECT_EQ(f[0].Einwirkung, Get_Laststruktur().Einwirkungen.head);
    EXPECT_EQ(f[1].Einwirkung, Get_Laststruktur().Einwirkungen.tail);
    EXPECT_EQ(f[0].Farbe, Nearest_Color_Index(0, 0, 0));
    EXPECT_EQ(f[2].Einwirkung, nullptr);
    EXPECT_STREQ(f[2].Text, "(keine Zuordnung)");
    EXPECT_EQ(f[2].Farbe, Nearest_Color_Index(200, 0, 0));
    // This call replaces the colour list, so the pointer from the first call is not used after it.
    Einwirkungsliste_Farben(&n, 0);
    EXPECT_EQ(n, 2);
}

}  // namespace
