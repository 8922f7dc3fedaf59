// Tests of the editor's new and delete commands on a scripted editor tree: types and numbers of new
// objects, where they are placed, and what deleting an action, folder or load case takes along.
#include "laststruktur/einwobjekt.h"

#include <limits>
#include <string>
#include <vector>

#include "laststruktur/einwbaum.h"
#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

using namespace einwtest;
using talp::test::ScriptedPlatform;

class EditorObjects : public ScriptedPlatform {
protected:
    Laststruktur& s = Get_Laststruktur();
};

TEST_F(EditorObjects, TheFirstActionIsPermanentTheNextOnesVariable) {
    Neue_Einwirkung();
    Neue_Einwirkung();
    ASSERT_EQ(s.Einwirkungen.Anzahl, 2);
    const EINW_EINWIRKUNG* a = s.Einwirkungen.head;
    const EINW_EINWIRKUNG* b = a->next;
    EXPECT_EQ(a->Nummer, 1);
    EXPECT_EQ(a->Art, 1);
    EXPECT_EQ(a->Typ, 11);
    EXPECT_EQ(a->Bezeichnung, "neue Einwirkung         ");
    EXPECT_EQ(b->Nummer, 2);
    EXPECT_EQ(b->Art, 2);
    EXPECT_EQ(b->Id, 2);
    EXPECT_EQ(b->Baumzustand, 2);
    // The new action is current, its page shown and its element selected.
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), b->Id);
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Einwirkung);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), b->Baumelement);
}

TEST_F(EditorObjects, NumbersOfNewObjectsFollowTheHighestNumber) {
    EINW_EINWIRKUNG* e = einwirkung(7, "E");
    lastfall(4, "a", e);
    lastfall(2, "b", e);
    imperfektion(3, "i");
    Neue_Einwirkung();
    Neuer_Lastfall();
    Neue_Imperfektion();
    EXPECT_EQ(s.Einwirkungen.tail->Nummer, 8);
    EXPECT_EQ(s.Lastfaelle.tail->Nummer, 5);
    EXPECT_EQ(s.Lastfaelle.tail->Bezeichnung, "neuer Lastfall          ");
    const EINW_IMPERFEKTION* i = s.Imperfektionen.tail;
    EXPECT_EQ(i->Nummer, 4);
    EXPECT_EQ(i->Imperfektionstyp, 1);
    EXPECT_EQ(i->Kriechzahl, 2.5);
    EXPECT_EQ(Get_Aktuelle_ImperfektionsId(), i->Id);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), -1);
}

// No number follows the largest integer, which a number in a file beyond it is read as: the new
// action, load case and imperfection then take the smallest number from 1 that none of their kind
// has (2 for the actions numbered 1 and the largest, 1 for the others; the next new action 3).
// Before, the highest number plus 1 ran past the integer's range.
TEST_F(EditorObjects, ANewObjectAfterTheLargestNumberTakesTheSmallestFreeOne) {
    constexpr int kGroesste = std::numeric_limits<int>::max();
    EINW_EINWIRKUNG* e = einwirkung(1, "E");
    einwirkung(kGroesste, "F");
    lastfall(kGroesste, "a", e);
    imperfektion(kGroesste, "i");
    Neue_Einwirkung();
    EXPECT_EQ(s.Einwirkungen.tail->Nummer, 2);
    Neue_Einwirkung();
    EXPECT_EQ(s.Einwirkungen.tail->Nummer, 3);
    Zeige_Einwirkungsseite(e);
    Neuer_Lastfall();
    EXPECT_EQ(s.Lastfaelle.tail->Nummer, 1);
    Neue_Imperfektion();
    EXPECT_EQ(s.Imperfektionen.tail->Nummer, 1);
}

TEST_F(EditorObjects, NewFoldersAndLoadCasesArePlacedByThePageShown) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_EINWIRKUNG* q = einwirkung(2, "Q");
    EINW_ORDNER* f = ordner(q, nullptr, "F");
    EINW_LASTFALL* imF = lastfall(1, "in F", q, f);
    Baue_Laststrukturbaum(1);
    struct Fall {
        const char* seite;
        EINW_EINWIRKUNG* ordnerEinw;
        EINW_ORDNER* ordnerOber;
        EINW_EINWIRKUNG* lfEinw;
        EINW_ORDNER* lfOrdner;
    };
    const Fall faelle[] = {
        {"Einwirkung Q", q, nullptr, q, nullptr},
        {"Ordner F", q, f, q, f},
        {"Lastfall in F", q, f, q, f},
        {"Startseite", g, nullptr, nullptr, nullptr},
    };
    for (const Fall& c : faelle) {
        const std::string seite = c.seite;
        const auto zeige = [&] {
            if (seite == "Einwirkung Q")
                Zeige_Einwirkungsseite(q);
            else if (seite == "Ordner F")
                Zeige_Ordnerseite(f);
            else if (seite == "Lastfall in F")
                Zeige_Lastfallseite(imF);
            else
                Zeige_Startseite();
        };
        zeige();
        Neuer_Ordner();
        EXPECT_EQ(s.Ordner.tail->Einwirkung, c.ordnerEinw) << seite;
        EXPECT_EQ(s.Ordner.tail->Oberordner, c.ordnerOber) << seite;
        EXPECT_EQ(s.Ordner.tail->Bezeichnung, "Ordner für Lastfälle           ");
        zeige();
        Neuer_Lastfall();
        EXPECT_EQ(s.Lastfaelle.tail->Einwirkung, c.lfEinw) << seite;
        EXPECT_EQ(s.Lastfaelle.tail->Ordner, c.lfOrdner) << seite;
        EXPECT_EQ(Get_Aktuelle_LastfallId(), s.Lastfaelle.tail->Id);
    }
    // The load case made on the start page hangs under "Lastfälle ohne Nachweis".
    EXPECT_EQ(getTreeViewParent(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(s.Lastfaelle.tail->Baumelement)),
              Einw_Baum_Ohneknoten());
}

TEST_F(EditorObjects, NewObjectsTakeTheRememberedTypesWhenAllowed) {
    EINW_EINWIRKUNG* e = einwirkung(1, "E");
    EinwEditor& ed = Einw_Editor();
    ed.Lastfalltypen = {1, 999, 2};
    ed.Ordnertypen = {0, 999, 1, 2};
    ed.LetzterLastfalltyp = 2;
    ed.LetzteGruppe = 4;
    ed.LetzterOrdnertyp = 999;
    Zeige_Einwirkungsseite(e);
    Neuer_Lastfall();
    EXPECT_EQ(s.Lastfaelle.tail->Lastfalltyp, 2);
    EXPECT_EQ(s.Lastfaelle.tail->Gruppe, 4);
    Zeige_Einwirkungsseite(e);
    Neuer_Ordner();
    EXPECT_EQ(s.Ordner.tail->Ordnertyp, 999);
    // Types that are not allowed give the first allowed one; a type other than 2 gets group 1.
    ed.Lastfalltypen = {1};
    ed.Ordnertypen = {};
    Zeige_Einwirkungsseite(e);
    Neuer_Lastfall();
    EXPECT_EQ(s.Lastfaelle.tail->Lastfalltyp, 1);
    EXPECT_EQ(s.Lastfaelle.tail->Gruppe, 1);
    EXPECT_EQ(ed.LetzterLastfalltyp, 1);
    Zeige_Einwirkungsseite(e);
    Neuer_Ordner();
    EXPECT_EQ(s.Ordner.tail->Ordnertyp, -1);
}

TEST_F(EditorObjects, AFolderNeedsAnAction) {
    Neuer_Ordner();
    EXPECT_EQ(s.Ordner.Anzahl, 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines, (std::vector<std::string>{"Erzeugen Sie bitte zunächst eine Einwirkung"}));
}

TEST_F(EditorObjects, DeletingAnActionKeepsItsLoadCasesAndDeletesItsFolders) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_EINWIRKUNG* q = einwirkung(2, "Q");
    EINW_ORDNER* f = ordner(g, nullptr, "F");
    ordner(g, f, "U");
    EINW_ORDNER* andere = ordner(q, nullptr, "andere");
    EINW_LASTFALL* a = lastfall(1, "a", g, f);
    EINW_LASTFALL* b = lastfall(2, "b", g);
    Baue_Laststrukturbaum(1);
    Zeige_Einwirkungsseite(g);
    answerNo();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Einwirkungen.Anzahl, 2);
    EXPECT_EQ(messages().back().lines.front(), "aktuelle Einwirkung löschen?");
    answerYes();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Einwirkungen.Anzahl, 1);
    ASSERT_EQ(s.Ordner.Anzahl, 1);
    EXPECT_EQ(s.Ordner.head, andere);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 2);
    for (EINW_LASTFALL* l : {a, b}) {
        EXPECT_EQ(l->Einwirkung, nullptr);
        EXPECT_EQ(l->Ordner, nullptr);
    }
    // The next action becomes current.
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Einwirkung);
    EXPECT_EQ(s.AktEinwirkung, q);
    EXPECT_EQ(getTreeViewSelection(Einw_Baum()), q->Baumelement);
}

TEST_F(EditorObjects, DeletingAFolderTakesItsSubfoldersAndTheirLoadCases) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_ORDNER* f = ordner(g, nullptr, "F");
    EINW_ORDNER* u = ordner(g, f, "U");
    ordner(g, u, "UU");
    EINW_ORDNER* daneben = ordner(g, nullptr, "daneben");
    lastfall(1, "in F", g, f);
    lastfall(2, "in UU", g, s.Ordner.tail->prev);
    EINW_LASTFALL* bleibt = lastfall(3, "bleibt", g, daneben);
    EINW_LASTFALL* frei = lastfall(4, "frei", g);
    Baue_Laststrukturbaum(1);
    Zeige_Ordnerseite(f);
    answerYes();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(messages().back().lines,
              (std::vector<std::string>{"aktuellen Lastfallordner inklusive", "aller hierzu gehörenden Unterordner",
                                        "und Lastfälle löschen?"}));
    ASSERT_EQ(s.Ordner.Anzahl, 1);
    EXPECT_EQ(s.Ordner.head, daneben);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 2);
    EXPECT_EQ(s.Lastfaelle.head, bleibt);
    EXPECT_EQ(s.Lastfaelle.tail, frei);
    EXPECT_EQ(s.AktOrdner, daneben);
}

TEST_F(EditorObjects, DeletingALoadCaseAsksByItsLoadPictures) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_LASTFALL* a = lastfall(1, "a", g);
    EINW_LASTFALL* b = lastfall(2, "b", g);
    Baue_Laststrukturbaum(1);
    // Without a picture counter: the warning with its six lines.
    Zeige_Lastfallseite(a);
    answerNo();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(messages().back().lines.size(), 6u);
    EXPECT_EQ(s.Lastfaelle.Anzahl, 2);
    // With a counter and no pictures: the short question; yes deletes, the next one is current.
    Set_Lastbild_Zaehler([](int) { return 0; });
    answerYes();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(messages().back().lines, (std::vector<std::string>{"aktuellen Lastfall löschen?"}));
    ASSERT_EQ(s.Lastfaelle.Anzahl, 1);
    EXPECT_EQ(s.AktLastfall, b);
    // With pictures: the sheet; its break button keeps the load case, its remove button deletes.
    b->AnzahlLastbilder = 3;
    nextSheetReturns(2);
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Lastfaelle.Anzahl, 1);
    nextSheetReturns(1);
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Lastfaelle.Anzahl, 0);
    // Nothing left: the deleted load case's action is shown.
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Einwirkung);
    EXPECT_EQ(s.AktEinwirkung, g);
}

TEST_F(EditorObjects, TheLoadCasesWithoutActionAreDeletedOnlyAfterAQuestion) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_LASTFALL* mit = lastfall(1, "mit", g);
    lastfall(2, "lose 1", nullptr);
    lastfall(3, "lose 2", nullptr);
    Baue_Laststrukturbaum(1);
    Baum_Ereignis(Einw_Baum(), Einw_Baum_Ohneknoten(), TREEVIEW_EVENT_SELECT, 0);
    ASSERT_TRUE(Einw_Ohne_Einwirkung_Gewaehlt());
    answerNo();
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Lastfaelle.Anzahl, 3);
    EXPECT_EQ(messages().back().lines.front(), "alle 2 Lastfälle ohne Einwirkungszuordnung");
    answerYes();
    Loesche_Aktuelles_Objekt();
    ASSERT_EQ(s.Lastfaelle.Anzahl, 1);
    EXPECT_EQ(s.Lastfaelle.head, mit);
    EXPECT_EQ(Einw_Baum_Ohneknoten(), nullptr);
    EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Start);
    // The start page deletes nothing.
    Loesche_Aktuelles_Objekt();
    EXPECT_EQ(s.Lastfaelle.Anzahl, 1);
}

}  // namespace
