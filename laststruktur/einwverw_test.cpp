// Tests of the dialog "Verwaltung der Einwirkungen": new load cases and folder types, edited and
// overlong names, cancel, the load assistant, the warnings, the hook button and the checks.
#include "laststruktur/einwverw.h"

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "nachweisverw/nwrecord.h"
#include "platform/brovwin.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/sheetwalk.h"

namespace {

using namespace einwtest;
using talp::test::ScriptedPlatform;

// The dialog's extra button stands for the user's work inside the dialog: each press runs the
// next step of the test, which queues what the user does next (the queue is empty by then, so
// the events come in the order of the steps).
std::vector<std::function<void()>> gSchritte;
std::size_t gSchritt = 0;
void naechsterSchritt() {
    if (gSchritt < gSchritte.size()) gSchritte[gSchritt++]();
}

class MainDialog : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        gSchritte.clear();
        gSchritt = 0;
        Set_Einwirkung_Zusatzfunktion(naechsterSchritt);
    }
    // The steps; the first runs at the dialog's first wait.
    static void schritte(std::vector<std::function<void()>> s) {
        gSchritte = std::move(s);
        nextSheetReturns(13);
    }
    static void weiter() { nextSheetReturns(13); }
    static void klickeImBaum(void* element) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(getTreeViewElementFrame(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(element), &x1, &y1, &x2, &y2));
        click((x1 + x2) / 2, (y1 + y2) / 2);
    }
    static int aktiv(int code) { return ActivState_of_Button_PS(Einw_Verwaltung_Knopf(code)); }
    // The packed request of the checks with the settings of this program.
    static std::vector<int> auftragDiesesProgramms(int einwirkung, int lastfall) {
        return {0x8 | 0x20 | 0x40 | 0x80 | 0x100 | 0x200 | 0x400 | 0x800,
                einwirkung,
                lastfall,
                -1,
                -1,
                -1,
                -1,
                1,
                0,
                3,
                1,
                999,
                2,
                4,
                0,
                999,
                1,
                2};
    }
};

TEST_F(MainDialog, WithTheSettingsOfThisProgramANewLoadCaseNeedsASelection) {
    EINW_EINWIRKUNG* g = einwirkung(1, "Eigengewicht");
    EINW_LASTFALL* l = lastfall(1, "Eigengewicht", g);
    einwirkung(2, "Wind", 2, 8);
    Get_Laststruktur().Normtyp = 3;
    std::vector<int> a = auftragDiesesProgramms(-1, -1);
    std::vector<std::vector<int>> aktivitaeten;
    const auto merke = [&] {
        aktivitaeten.push_back({aktiv(1), aktiv(2), aktiv(3), aktiv(4), aktiv(7), aktiv(5), aktiv(17), aktiv(8)});
    };
    schritte({
        [&] {
            merke();
            scripted::savePng(talp::test::lookPath("einw-verwaltung-start"));
            klickeImBaum(g->Baumelement);
            weiter();
        },
        [&] {
            merke();
            scripted::savePng(talp::test::lookPath("einw-verwaltung-einwirkung"));
            klickeImBaum(l->Baumelement);
            weiter();
        },
        [&] {
            merke();
            scripted::savePng(talp::test::lookPath("einw-verwaltung-lastfall"));
            nextSheetReturns(12);
        },
    });
    ASSERT_EQ(Verwaltung_Einwirkungen_Auftrag(a.data()), 1);
    // The family 3 is not allowed: the first allowed one is taken.
    EXPECT_EQ(Get_Laststruktur().Normtyp, 0);
    ASSERT_EQ(aktivitaeten.size(), 3u);
    // stored definitions (the editor's own dialog), new action, new load case, new imperfection,
    // new folder, delete, display options, overview
    EXPECT_EQ(aktivitaeten[0], (std::vector<int>{1, 1, -1, -1, -1, -1, -1, 1}));
    EXPECT_EQ(aktivitaeten[1], (std::vector<int>{1, 1, 1, -1, -1, 1, -1, 1}));
    EXPECT_EQ(aktivitaeten[2], (std::vector<int>{1, 1, 1, -1, -1, 1, -1, 1}));
    EXPECT_EQ(a[1], g->Id);
    EXPECT_EQ(a[2], l->Id);
    EXPECT_EQ(a[3], -1);
    // The tree's elements do not outlive the dialog; its settings are cleared.
    EXPECT_EQ(g->Baumelement, nullptr);
    EXPECT_EQ(Einw_Editor().Flags, 0);
}

TEST_F(MainDialog, AFolderTypeIsTakenFromItsPositionInTheAllowedList) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EINW_ORDNER* o = ordner(g, nullptr, "Ordner");
    lastfall(1, "im Ordner", g, o);
    const int typen[4] = {0, 999, 1, 2};
    EinwirkVorgaben v;
    v.Flags = EINW_ORDNERTYPEN;
    v.AnzahlOrdnertypen = 4;
    v.Ordnertypen = typen;
    v.AktEinwirkung = g->Id;
    schritte({
        [&] {
            klickeImBaum(o->Baumelement);
            weiter();
        },
        [&] {
            ASSERT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Ordner);
            EXPECT_EQ(Inquire_Stringlist_Length(Einw_Seitenkontrolle(25)), 4);
            Einw_Werte().OrdnerTyp = 2;
            nextSheetReturns(25);
            weiter();
        },
        [&] {
            scripted::savePng(talp::test::lookPath("einw-verwaltung-ordner"));
            nextSheetReturns(12);
        },
    });
    ASSERT_EQ(Verwaltung_Einwirkungen(&v), 1);
    EXPECT_EQ(o->Ordnertyp, 1);
    EXPECT_EQ(Einw_Editor().LetzterOrdnertyp, 1);
    EXPECT_EQ(v.AktEinwirkung, g->Id);
}

TEST_F(MainDialog, ApostrophesOfAnEditedNameBecomeBackquotes) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    EinwirkVorgaben v;
    v.AktEinwirkung = g->Id;
    schritte({[&] {
        ASSERT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Einwirkung);
        Einw_Werte().EinwName = "Wind 'West'";
        nextSheetReturns(19);
        nextSheetReturns(12);
    }});
    ASSERT_EQ(Verwaltung_Einwirkungen(&v), 1);
    EXPECT_EQ(g->Bezeichnung, Einw_Name("Wind `West`", kEinwNameLaenge));
}

TEST_F(MainDialog, CancelReturnsZeroAndKeepsTheRecordButTheEditsStay) {
    einwirkung(1, "G");
    EinwirkVorgaben v;
    v.AktEinwirkung = 1;
    nextSheetReturns(2);  // a new action
    nextSheetReturns(10);
    scripted::pushYes();  // dropped, as the question asks
    EXPECT_EQ(Verwaltung_Einwirkungen(&v), 0);
    EXPECT_EQ(v.AktEinwirkung, 1);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 2);
    EXPECT_EQ(Get_Aktuelle_EinwirkungsId(), 2);
}

// "Esc" after a change asks before the change is dropped: "no" goes on editing, "yes" leaves; with
// nothing changed it leaves at once.
TEST_F(MainDialog, EscapeAsksBeforeDroppingChanges) {
    struct Fall {
        const char* name;
        bool aendern;
        std::vector<int> antworten;  // to the question, in turn
        std::size_t fragen;
    };
    for (const Fall& f : {Fall{"unveraendert", false, {}, 0}, Fall{"verworfen", true, {1}, 1},
                          Fall{"weiter und verworfen", true, {0, 1}, 2}}) {
        SCOPED_TRACE(f.name);
        Reset_Laststruktur_Zustand();
        Set_Einwirkung_Zusatzfunktion(naechsterSchritt);
        einwirkung(1, "G");
        EinwirkVorgaben v;
        v.AktEinwirkung = 1;
        const std::size_t vorher = messages().size();
        if (f.aendern) nextSheetReturns(2);  // a new action
        for (int a : f.antworten) {
            nextSheetReturns(10);
            scripted::pushAnswer(a);
        }
        if (f.antworten.empty()) nextSheetReturns(10);
        EXPECT_EQ(Verwaltung_Einwirkungen(&v), 0);
        std::size_t fragen = 0;
        for (std::size_t i = vorher; i < messages().size(); ++i)
            for (const std::string& l : messages()[i].lines)
                if (l == "Die Änderungen an Einwirkungen und Lastfällen verwerfen?") ++fragen;
        EXPECT_EQ(fragen, f.fragen);
        EXPECT_EQ(scripted::pending(), 0);
    }
}

// The load case page shows a name of the load model whole and all four actions it can belong to,
// with the folder's caption below them.
TEST_F(MainDialog, TheLoadCasePageShowsItsNameWholeAndEveryAction) {
    EINW_EINWIRKUNG* g = einwirkung(1, "Eigengewicht");
    EINW_LASTFALL* l = lastfall(1, "g", g);
    l->Bezeichnung = "g Eigengewicht und Ausbau";  // 25 characters, as the load model gives it
    einwirkung(2, "Nutzlast");
    einwirkung(3, "Schnee");
    einwirkung(4, "Wind", 2, 8);
    EinwirkVorgaben v;
    v.AktLastfall = l->Id;
    std::vector<std::string> texte;
    schritte({[&] {
        ASSERT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Lastfall);
        for (const scripted::LaidOut& t : scripted::sheetLayout().texts)
            if (t.kind == "text") texte.push_back(t.text);
        nextSheetReturns(12);
    }});
    ASSERT_EQ(Verwaltung_Einwirkungen(&v), 1);
    auto gezeigt = [&](const std::string& t) { return std::find(texte.begin(), texte.end(), t) != texte.end(); };
    EXPECT_TRUE(gezeigt("g Eigengewicht und Ausbau"));
    EXPECT_TRUE(gezeigt("4: Wind"));
    EXPECT_TRUE(gezeigt("in Lastfallordner"));
}

// The hover text of "\xFE" says what it opens: the overview of all load cases.
std::vector<std::string> gGesehen;
void merkeTexte() {
    for (const scripted::LaidOut& t : scripted::sheetLayout().texts) gGesehen.push_back(t.text);
}

TEST_F(MainDialog, TheOverviewButtonSaysItShowsAllLoadCases) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    lastfall(1, "g", g);
    EinwirkVorgaben v;
    gGesehen.clear();
    scripted::setSheetWaitHook(merkeTexte);
    schritte({[] {
                  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                  ASSERT_TRUE(scripted::elementFrame(Einw_Verwaltung_Knopf(8), &x1, &y1, &x2, &y2));
                  scripted::pushMove((x1 + x2) / 2, (y1 + y2) / 2);
                  scripted::pushTick(10);
                  weiter();
              },
              [] { nextSheetReturns(12); }});
    ASSERT_EQ(Verwaltung_Einwirkungen(&v), 1);
    scripted::setSheetWaitHook(nullptr);
    auto gesehen = [](const std::string& t) {
        return std::find(gGesehen.begin(), gGesehen.end(), t) != gGesehen.end();
    };
    EXPECT_TRUE(gesehen("alle Lastfälle"));
    EXPECT_TRUE(gesehen("im Überblick"));
    EXPECT_FALSE(gesehen("Lastfalleigenschaften"));
}

TEST_F(MainDialog, AnEmptyStructureStartsTheLoadAssistant) {
    static int gerufen = 0;
    struct Fall {
        void (*assistent)();
        int einwirkungen;
    };
    const Fall faelle[] = {
        {[] { ++gerufen; }, 0},  // cancelled: the dialog runs on the empty structure
        {[] {
             ++gerufen;
             EINW_EINWIRKUNG* e = einwirkung(1, "aus dem Assistenten", 2, 7);
             e->KledAuto = 1;
             e->Kled = 0;
         },
         1},
    };
    for (const Fall& f : faelle) {
        Free_Laststruktur();
        gerufen = 0;
        EinwVerwaltungHooks h;
        h.Assistent_Laststrukturierung = f.assistent;
        Set_Verwaltung_Hooks(h);
        nextSheetReturns(12);
        EXPECT_EQ(Verwaltung_Einwirkungen(nullptr), 1);
        EXPECT_EQ(gerufen, 1);
        ASSERT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, f.einwirkungen);
        if (f.einwirkungen) {
            EXPECT_EQ(Get_Laststruktur().Einwirkungen.head->Kled, Kled_Regel(2, 7));
        }
    }
    // With actions the assistant is not asked.
    gerufen = 0;
    nextSheetReturns(12);
    Verwaltung_Einwirkungen(nullptr);
    EXPECT_EQ(gerufen, 0);
}

TEST_F(MainDialog, LeavingWarnsAboutTooManyLoadCases) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    for (int i = 1; i <= 21; ++i) lastfall(i, "LF", g);
    Set_Lastfall_Maximum(20, "TALP");
    nextSheetReturns(10);
    EXPECT_EQ(Verwaltung_Einwirkungen(nullptr), 0);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines,
              (std::vector<std::string>{"Das Programm TALP beschränkt die mögliche Anzahl der",
                                        "Lastfälle auf maximal 20. Es sind aktuell 21 Lastfälle definiert.",
                                        "Bitte reduzieren Sie die Anzahl der Lastfälle, um einen",
                                        "konfliktfreien nachfolgenden Rechenlauf zu gewährleisten."}));
}

TEST_F(MainDialog, TheStoredDefinitionsButtonCallsItsHook) {
    static int gerufen = 0;
    EinwVerwaltungHooks h;
    h.Dialog_EinwirkDef = [] { ++gerufen; };
    Set_Verwaltung_Hooks(h);
    einwirkung(1, "G");
    int aktivitaet = 0;
    schritte({[&] {
        aktivitaet = aktiv(1);
        nextSheetReturns(1);
        nextSheetReturns(12);
    }});
    Verwaltung_Einwirkungen(nullptr);
    EXPECT_EQ(aktivitaet, 1);
    EXPECT_EQ(gerufen, 1);
    // Flag 0x1 keeps it inactive.
    EinwirkVorgaben v;
    v.Flags = EINW_OHNE_DEFINITIONEN;
    gSchritt = 0;
    schritte({[&] {
        aktivitaet = aktiv(1);
        nextSheetReturns(1);
        nextSheetReturns(12);
    }});
    Verwaltung_Einwirkungen(&v);
    EXPECT_EQ(aktivitaet, -1);
    EXPECT_EQ(gerufen, 1);
}

TEST_F(MainDialog, TheStartPageNotesExistingChecksAndTheOverviewListsTheLoadCases) {
    NW_NeuerNachweis();
    EINW_EINWIRKUNG* g = einwirkung(1, "Eigengewicht");
    lastfall(1, "Eigengewicht", g);
    lastfall(2, "Wind links", nullptr, nullptr, 2, 3);
    if (const char* dir = std::getenv("TALP_LOOK_DIR")) setEnv("TALP_SNAPSHOT_DIR", std::string(dir) + "/uebersicht");
    schritte({[&] {
        EXPECT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Start);
        scripted::savePng(talp::test::lookPath("einw-verwaltung-hinweis"));
        nextSheetReturns(8);  // the overview of the load cases ...
        nextSheetReturns(1);  // ... left with its OK button
        nextSheetReturns(12);
    }});
    ASSERT_EQ(Verwaltung_Einwirkungen(nullptr), 1);
}

TEST_F(MainDialog, TheChecksEditTheirLoadModelThroughTheDialog) {
    SetComponentPath((tempDir() + "/POS1").c_str());
    EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
    Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Einwirkung* q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
    Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
    Set_Lastmodell(m);
    Set_Verwaltung_Einwirkungen(Verwaltung_Einwirkungen_Auftrag);
    // The user selects the second action and adds a load case to it.
    schritte({
        [&] {
            ASSERT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 2);
            klickeImBaum(Get_Laststruktur().Einwirkungen.tail->Baumelement);
            weiter();
        },
        [&] {
            nextSheetReturns(3);
            nextSheetReturns(12);
        },
    });
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    ASSERT_TRUE(Bearbeite_Einwirkungen(&a));
    EXPECT_EQ(Count_TeilEinwirkungen(Get_Einwirkung(Get_Lastmodell(), 0)), 1);
    EXPECT_EQ(Count_TeilEinwirkungen(Get_Einwirkung(Get_Lastmodell(), 1)), 2);
    // Cancelled, nothing changes.
    gSchritt = 0;
    schritte({[] {
        nextSheetReturns(2);
        nextSheetReturns(10);
        scripted::pushYes();  // the changes are dropped
    }});
    EXPECT_FALSE(Bearbeite_Einwirkungen(&a));
    EXPECT_EQ(Count_Einwirkungen(Get_Lastmodell()), 2);
    Set_Verwaltung_Einwirkungen(nullptr);
    Set_Lastmodell(nullptr);
    SetComponentPath(nullptr);
}

// Five names of the shipped examples are 25 to 33 characters long: the editor's fields show 24
// characters, but a name that comes from the file goes back whole when the user presses OK.
TEST_F(MainDialog, NamesLongerThanTheirFieldComeBackWholeAfterOK) {
    SetComponentPath((tempDir() + "/POS1").c_str());
    const std::string aktion = "g Eigengewicht und Ausbau";             // 25 characters
    const std::string lastfall = "Wind aus Westen auf die Längsseite";  // 34 characters
    EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
    Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, aktion.c_str(), 0, nullptr);
    Create_Add_TeilEinwirkung(g, 1, 1, 1, lastfall.c_str(), 0, nullptr, nullptr);
    Set_Lastmodell(m);
    Set_Verwaltung_Einwirkungen(Verwaltung_Einwirkungen_Auftrag);
    schritte({[] {
        ASSERT_EQ(Get_Laststruktur().Einwirkungen.head->Bezeichnung, "g Eigengewicht und Ausbau");
        nextSheetReturns(12);
    }});
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    ASSERT_TRUE(Bearbeite_Einwirkungen(&a));
    Einwirkung* zurueck = Get_Einwirkung(Get_Lastmodell(), 0);
    ASSERT_NE(zurueck, nullptr);
    ASSERT_TRUE(zurueck->Name);
    EXPECT_EQ(*zurueck->Name, aktion);
    ASSERT_EQ(Count_TeilEinwirkungen(zurueck), 1);
    ASSERT_TRUE(Get_TeilEinwirkung(zurueck, 0)->Name);
    EXPECT_EQ(*Get_TeilEinwirkung(zurueck, 0)->Name, lastfall);
    Set_Verwaltung_Einwirkungen(nullptr);
    Set_Lastmodell(nullptr);
    SetComponentPath(nullptr);
}

// A name typed into a 24-character field: one that fits is taken (blanks at its end do not
// count), a longer one is refused with a message and the old name stays, never cut.
TEST_F(MainDialog, ATypedNameLongerThanItsFieldIsRefusedNotCut) {
    struct Fall {
        const char* getippt;
        const char* danach;
        bool meldung;
    };
    const Fall faelle[] = {
        {"Nutzlast Dach und Decken", "Nutzlast Dach und Decken", false},  // exactly 24
        {"Nutzlast Dach         ", "Nutzlast Dach", false},               // blanks at the end
        {"Nutzlast Dach und Decken!", "G", true},                         // 25: refused
        {"Nutzlast auf Dach, Decken und Treppen", "G", true},             // 37: refused
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.getippt);
        Reset_Laststruktur_Zustand();
        Set_Einwirkung_Zusatzfunktion(naechsterSchritt);
        const std::size_t vorher = messages().size();
        EINW_EINWIRKUNG* g = einwirkung(1, "G");
        EinwirkVorgaben v;
        v.AktEinwirkung = g->Id;
        gSchritt = 0;
        const std::string text = f.getippt;
        schritte({[&] {
            Einw_Werte().EinwName = text;
            nextSheetReturns(19);
            nextSheetReturns(12);
        }});
        ASSERT_EQ(Verwaltung_Einwirkungen(&v), 1);
        EXPECT_EQ(g->Bezeichnung, Einw_Name(f.danach, kEinwNameLaenge));
        bool gezeigt = false;
        for (std::size_t k = vorher; k < messages().size(); ++k)
            for (const auto& z : messages()[k].lines)
                gezeigt = gezeigt || z.find("höchstens 24 Zeichen") != std::string::npos;
        EXPECT_EQ(gezeigt, f.meldung);
    }
}

// A load case's name grows as the user types at its end: a click into the name field, End, " Test",
// Enter.  The field shows the name without the blanks that pad it to 24 characters, so the typed
// text follows its last character and the name is taken.  Before, the field held the padded name,
// the typed text came after the padding ("q Nutzlast Kat. B       Test", 29 characters) and was
// refused as longer than 24.
TEST_F(MainDialog, TextTypedAtTheEndOfANameFollowsItsLastCharacter) {
    EINW_EINWIRKUNG* g = einwirkung(1, "G");
    einwirkung(2, "Q");
    lastfall(1, "g Eigengewicht", g);
    EINW_LASTFALL* q = lastfall(2, "q Nutzlast Kat. B", g);  // 17 characters
    EinwirkVorgaben v;
    v.AktLastfall = q->Id;
    const std::size_t vorher = messages().size();
    std::string gezeigt;
    scripted::setSheetWaitHook(talp::test::schritteWarten);
    talp::test::schritteSetzen({[&] {
                                    ASSERT_EQ(Einw_Aktuelle_Seite(), EinwSeite::Lastfall);
                                    gezeigt = Einw_Werte().LfName;
                                    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                                    ASSERT_TRUE(scripted::elementFrame(Einw_Seitenkontrolle(29), &x1, &y1, &x2, &y2));
                                    click((x1 + x2) / 2, (y1 + y2) / 2);
                                    key(0x14F);  // End
                                    for (const char c : std::string(" Test")) key(c);
                                    key(KEY_ENTER);
                                },
                                [] { nextSheetReturns(12); }});
    EXPECT_EQ(Verwaltung_Einwirkungen(&v), 1);
    scripted::setSheetWaitHook(nullptr);
    talp::test::schritteSetzen({});
    EXPECT_EQ(gezeigt, "q Nutzlast Kat. B");
    EXPECT_EQ(q->Bezeichnung, Einw_Name("q Nutzlast Kat. B Test", kEinwNameLaenge));
    EXPECT_EQ(messages().size(), vorher) << messages().back().lines.front();
}

}  // namespace
