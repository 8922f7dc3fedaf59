// Tests of the load-case factor table: the standard factors divided by lanes and tandem positions, loading
// by the load-case list, completion by edit mode, the text form and the dialog on the scripted platform.
#include "laststruktur/lastfakt.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "laststruktur/einwstru.h"
#include "laststruktur/einwtrans.h"
#include "nachweisverw/nwlisten.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::writtenBy;

// Checks the factor table against a small road bridge built in the load-structure editor. The
// tests set up actions, folders and load cases, let the module carry them over into the check
// editor's list, and compare the resulting tables mostly through their text form. The dialog tests
// queue sheet codes and menu answers beforehand, in the order in which the dialog will ask for
// them. Bruecke() has to run before anything that needs load cases or standard factors.
class Faktortabelle : public talp::test::ScriptedPlatform {
protected:
    // Turns a superposition code into the two editor fields: 116 becomes folder type 2 with bridge
    // type 15, while a code below 101 is used directly as the folder type. The action q must exist
    // already.
    EINW_ORDNER* Ordner(int code) {
        EINW_ORDNER* o = Create_Editor_Ordner();
        o->Ordnertyp = code >= 101 ? 2 : code;
        o->Brueckentyp = code >= 101 ? code - 101 : 0;
        o->Einwirkung = q;
        o->Bezeichnung = Einw_Name("Spur", kOrdnerNameLaenge);
        return o;
    }
    // The id comes from the running counter of the structure, while nummer is what the tests use
    // to find the load case again. A null folder puts it directly under the action.
    void Lastfall(int nummer, EINW_ORDNER* o) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Id = ++Get_Laststruktur().LastfallId;
        l->Nummer = nummer;
        l->Einwirkung = q;
        l->Ordner = o;
        l->Bezeichnung = Einw_Name("LF", kEinwNameLaenge);
    }

    // A road bridge: three main lanes (116), their surcharge (117), two tandem positions (118), a
    // general case (101), a case outside folders and one in a main lane.
    void Bruecke() {
        Laststruktur& s = Get_Laststruktur();
        q = Create_Editor_Einwirkung();
        q->Id = ++s.EinwirkungsId;
        q->Nummer = 1;
        q->Art = 2;
        q->Bezeichnung = Einw_Name("Verkehr", kEinwNameLaenge);
        // The lanes are kept so that a test can change their type later.
        spuren = {Ordner(116), Ordner(116), Ordner(116)};
        Lastfall(1, Ordner(117));
        EINW_ORDNER* tandem = Ordner(118);
        Lastfall(2, tandem);
        Lastfall(3, tandem);
        Lastfall(4, Ordner(101));
        Lastfall(5, nullptr);
        Lastfall(6, spuren[0]);
        // With psi 1 and gamma 0 as the base, a code takes part only if its gamma is set below.
        // Code 116 stays at 0, so load case 6 gets the product 0 and no row.
        std::vector<double> psi(30, 1.0), gamma(30, 0.0);
        gamma[0] = 1.35;
        gamma[116 - 101] = 0.0;
        gamma[117 - 101] = 1.5;
        gamma[118 - 101] = 1.5;
        Set_Lastfall_Standardfaktoren(30, psi.data(), gamma.data());
    }

    // Compares through the writer, so rows show two decimals and no product; Faktor has to be
    // checked separately.
    static std::string Zeilen(const LASTFALL_FAKTORTABELLE* t) {
        return writtenBy([t](FILE* f) { Schreib_Lastfall_Faktortabelle(f, t); });
    }

    EINW_EINWIRKUNG* q = nullptr;
    std::vector<EINW_ORDNER*> spuren;
};

TEST_F(Faktortabelle, StandardTableDividesByLanesAndTandemPositions) {
    EXPECT_EQ(Make_Lastfall_Standardtabelle(), nullptr);  // no standard factors yet
    Bruecke();
    LASTFALL_FAKTORTABELLE* t = Make_Lastfall_Standardtabelle();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Typ, 1);
    // 1.5 / 3 lanes gives 0.50 for load case 1, 1.5 / 2 gives 0.75 for load cases 2 and 3, and
    // code 101 keeps 1.35. Load cases 5 and 6 have no row.
    EXPECT_EQ(Zeilen(t), " 4 1\n 1 1.00 0.50\n 2 1.00 0.75\n 3 1.00 0.75\n 4 1.00 1.35\n");
    EXPECT_DOUBLE_EQ(t->Zeilen[0].Faktor, 0.5);
    EXPECT_EQ(NW_FindLastfall(5)->Ausgewaehlt, 0);
    EXPECT_EQ(NW_FindLastfall(6)->Ausgewaehlt, 0);  // product 0
    Free_Lastfall_Faktortabelle(t);

    // Without main lanes the surcharge stays undivided.
    for (EINW_ORDNER* o : spuren) o->Brueckentyp = 0;
    // Bridge type 0 makes the lanes code 101, so the count for 116 is 0 and is raised to 1. The
    // call transfers the structure anew, which is why the change is seen.
    t = Make_Lastfall_Standardtabelle();
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->Zeilen[0].Gamma, 1.5);
    Free_Lastfall_Faktortabelle(t);
}

TEST_F(Faktortabelle, LoadingFollowsTheLoadCaseList) {
    Bruecke();
    Transfer_Laststruktur_Nachweise(0);
    LASTFALL_FAKTORTABELLE* alt = new LASTFALL_FAKTORTABELLE;
    alt->Typ = 0;
    // Holds a load case that does not exist and a duplicate of 4; the first row for 4 must win.
    alt->Zeilen = {{99, 0.5, 2.0, 1.0}, {4, 0.7, 1.5, 0}, {4, 0.1, 0.1, 0}};
    alt->Anzahl = 3;
    Lade_Lastfall_Faktortabelle(alt);
    EXPECT_EQ(NW_FindLastfall(4)->Ausgewaehlt, 1);
    EXPECT_EQ(NW_FindLastfall(1)->Ausgewaehlt, 0);
    LASTFALL_FAKTORTABELLE* neu = Make_Lastfall_Faktortabelle(alt);  // frees the old table
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(Zeilen(neu), " 1 0\n 4 0.70 1.50\n");  // the missing load case 99 lost its row
    EXPECT_DOUBLE_EQ(neu->Zeilen[0].Faktor, 0.7 * 1.5);
    // Refreshing keeps a user-defined table, replaces a standard one, drops any other.
    neu = Refresh_Lastfall_Faktortabelle(neu);
    EXPECT_EQ(Zeilen(neu), " 1 0\n 4 0.70 1.50\n");
    // Changing the type directly on the table selects the other branches of the refresh.
    neu->Typ = 1;
    neu = Refresh_Lastfall_Faktortabelle(neu);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Anzahl, 4);
    EXPECT_EQ(Get_Lastfall_Faktortyp(), 1);
    neu->Typ = 5;
    EXPECT_EQ(Refresh_Lastfall_Faktortabelle(neu), nullptr);
    EXPECT_EQ(Get_Lastfall_Faktortyp(), 0);
    neu = Refresh_Lastfall_Faktortabelle(nullptr);  // the standard type is offered
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->Typ, 1);
    EXPECT_EQ(Reset_Lastfall_Faktortabelle(neu, 0), nullptr);
    EXPECT_EQ(Get_Lastfall_Faktortyp(), 0);
}

TEST_F(Faktortabelle, CompletingByEditMode) {
    Bruecke();
    Transfer_Laststruktur_Nachweise(0);
    Lade_Lastfall_Faktortabelle(nullptr);
    // One case: edit mode and the three entered values, followed by the three values expected
    // after completion.
    struct Fall {
        int modus;
        double psi, gamma, faktor;
        double psiSoll, gammaSoll, faktorSoll;
    };
    // The 9 in the mode 0 cases is a wrong product on purpose and must be overwritten, as in 0.7 x
    // 1.35 = 0.945. The product 1.0 covers the border at which the value goes to gamma.
    const Fall faelle[] = {
        {1, 0, 0, 0.8, 0.8, 1.0, 0.8},       {1, 0, 0, 1.35, 1.0, 1.35, 1.35}, {1, 0.3, 0.3, 0, 1.0, 1.0, 1.0},
        {1, 0, 0, 1.0, 1.0, 1.0, 1.0},       {0, 0, 1.5, 9, 1.0, 1.5, 1.5},    {0, 0.7, 0, 9, 0.7, 1.0, 0.7},
        {0, 0.7, 1.35, 0, 0.7, 1.35, 0.945},
    };
    for (const Fall& f : faelle) {
        // Marked anew in each round, because unmarked rows are skipped. Row 0 belongs to load case
        // 1.
        NW_FindLastfall(1)->Ausgewaehlt = 1;
        Set_Lastfall_Editiermodus(f.modus);
        Set_Lastfall_Arbeitszeile(0, f.psi, f.gamma, f.faktor);
        Set_Lastfall_Arbeitszeile(1, 0, 0, 0);  // inactive: left alone
        Lastfall_Faktoren_Abgleichen();
        const LASTFALL_FAKTOR& r = Get_Lastfall_Arbeitszeilen()[0];
        EXPECT_DOUBLE_EQ(r.Psi, f.psiSoll) << f.modus << " " << f.faktor;
        EXPECT_DOUBLE_EQ(r.Gamma, f.gammaSoll) << f.modus << " " << f.faktor;
        EXPECT_DOUBLE_EQ(r.Faktor, f.faktorSoll) << f.modus << " " << f.faktor;
        EXPECT_EQ(Get_Lastfall_Arbeitszeilen()[1].Faktor, 0.0);
    }
}

TEST_F(Faktortabelle, TextForm) {
    LASTFALL_FAKTORTABELLE t;
    t.Anzahl = 2;
    t.Typ = 0;
    t.Zeilen = {{2, 0.6, 1.5, 0.9}, {7, 1.0, 1.35, 1.35}};
    EXPECT_EQ(Zeilen(&t), " 2 0\n 2 0.60 1.50\n 7 1.00 1.35\n");

    // A header with count 0 is a valid, empty table and not a reading error.
    MemoryFile leer("0 1\n");
    LASTFALL_FAKTORTABELLE* s = Lies_Lastfall_Faktortabelle(leer.f(), nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Anzahl, 0);
    EXPECT_EQ(s->Typ, 1);
    EXPECT_TRUE(s->Zeilen.empty());

    MemoryFile gut(" 2 0\n 2 0.60 1.50\n 7 1.00 1.35\n");
    // The previous table is passed as the old one and freed by the successful read, so s must take
    // the result.
    s = Lies_Lastfall_Faktortabelle(gut.f(), s);
    ASSERT_NE(s, nullptr);
    ASSERT_EQ(s->Anzahl, 2);
    EXPECT_DOUBLE_EQ(s->Zeilen[1].Gamma, 1.35);
    EXPECT_DOUBLE_EQ(s->Zeilen[0].Faktor, 0.6 * 1.5);

    // A damaged text does not cost the table it was meant to replace.
    for (const char* text : {"", "x 1\n", " 3 0\n 2 0.60 1.50\n", " 2000000000 0\n 1 1 1\n", " 1 0\n 5 x\n"}) {
        // The texts fail in the header, at a missing row or inside a row. The same pointer must
        // come back with both of its rows.
        MemoryFile f(text);
        EXPECT_EQ(Lies_Lastfall_Faktortabelle(f.f(), s), s) << text;
        EXPECT_EQ(s->Anzahl, 2);
    }
    Free_Lastfall_Faktortabelle(s);
}

TEST_F(Faktortabelle, DialogWithoutLoadCasesSaysSo) {
    // No standard factors are set here, so the refresh gives null and the dialog ends after its
    // message.
    EXPECT_EQ(Edit_Lastfall_Faktortabelle("Faktoren", nullptr), nullptr);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].lines.at(0), "Es sind zur Zeit keine Lastfälle definiert!");
}

TEST_F(Faktortabelle, DialogActivatesAllAndCompletesTheFactors) {
    Bruecke();
    auto* t = new LASTFALL_FAKTORTABELLE;
    t->Zeilen = {{4, 0.7, 1.5, 0}};
    t->Anzahl = 1;
    nextSheetReturns(13);      // "Auswahl"
    // The answer belongs to the menu opened by the sheet code queued just before it.
    scripted::pushAnswer(31);  // "alle Lastfälle aktivieren"
    // The picture is taken only if the environment variable is set; the checks do not depend on
    // it.
    if (const char* d = std::getenv("ENGINE_DIALOG_PNG")) snapshotAtNextWait(std::string(d) + "-benutzer.png");
    nextSheetReturns(1);
    LASTFALL_FAKTORTABELLE* neu = Edit_Lastfall_Faktortabelle("Lastfallfaktoren", t);
    ASSERT_NE(neu, nullptr);
    // Load case 4 keeps its factors, while the newly marked ones start from zeros and are
    // completed to 1.00.
    EXPECT_EQ(Zeilen(neu),
              " 6 0\n 1 1.00 1.00\n 2 1.00 1.00\n 3 1.00 1.00\n 4 0.70 1.50\n 5 1.00 1.00\n 6 1.00 1.00\n");
    // "Typ: standard" after the question, answered yes; then cancelled: the table stays.
    nextSheetReturns(14);
    scripted::pushAnswer(1);
    answerYes();
    nextSheetReturns(12);  // "Bearbeiten" is closed for the standard type
    scripted::pushAnswer(22);
    nextSheetReturns(2);
    LASTFALL_FAKTORTABELLE* alt = Edit_Lastfall_Faktortabelle("Lastfallfaktoren", neu);
    ASSERT_NE(alt, nullptr);
    EXPECT_EQ(alt->Typ, 0);  // cancelled: the refreshed table of the start
    // Cancelling gives back the table but does not restore the working type, which the menu has
    // set to 1.
    EXPECT_EQ(Get_Lastfall_Faktortyp(), 1);
    Free_Lastfall_Faktortabelle(alt);
    // Without a table the standard type is offered.
    if (const char* d = std::getenv("ENGINE_DIALOG_PNG")) snapshotAtNextWait(std::string(d) + "-standard.png");
    nextSheetReturns(2);
    LASTFALL_FAKTORTABELLE* s = Edit_Lastfall_Faktortabelle("Lastfallfaktoren", nullptr);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->Typ, 1);
    EXPECT_EQ(s->Anzahl, 4);
    Free_Lastfall_Faktortabelle(s);
}

}  // namespace
