// The dialog "Verwaltung der Einwirkungen" as the engineer works it: on the page of an action, a
// folder, a load case and an imperfection every field is clicked, a value typed and taken with
// Tab, every list entry and button clicked, and the dialog confirmed; the object's record then
// holds the value in the field the label names and nothing else changed.  The keyboard's walk
// through a page and a cancel that drops the edits are driven the same way.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "laststruktur/einwassist.h"
#include "laststruktur/einwbaum.h"
#include "laststruktur/einwbaum_testbau.h"
#include "laststruktur/einwdef.h"
#include "laststruktur/einwseiten.h"
#include "laststruktur/einwstru.h"
#include "laststruktur/einwverw.h"
#include "platform/brovgrft.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/sheetwalk.h"
#include "tests/support/testsupport.h"

namespace {

using namespace einwtest;
using namespace talp::test;  // the fixture, the field record and the sheet-walk helpers
using Stand = FeldStand;

std::string zahl(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// Every field of every object of the structure, by object and field name: actions and load cases
// by their number's id ("E1.", "L2."), folders and imperfections by their place ("O1.", "I1.").
Stand stand() {
    const Laststruktur& s = Get_Laststruktur();
    Stand r;
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        const std::string k = "E" + std::to_string(e->Id) + ".";
        r[k + "Nummer"] = std::to_string(e->Nummer);
        r[k + "Bezeichnung"] = Einw_Trim(e->Bezeichnung);
        r[k + "Art"] = std::to_string(e->Art);
        r[k + "Typ"] = std::to_string(e->Typ);
        r[k + "Ermuedung"] = std::to_string(e->Ermuedung);
        r[k + "KledAuto"] = std::to_string(e->KledAuto);
        r[k + "Kled"] = std::to_string(e->Kled);
    }
    int n = 0;
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        const std::string k = "O" + std::to_string(++n) + ".";
        r[k + "Bezeichnung"] = Einw_Trim(o->Bezeichnung);
        r[k + "Ordnertyp"] = std::to_string(o->Ordnertyp);
        r[k + "Brueckentyp"] = std::to_string(o->Brueckentyp);
        r[k + "Oberordner"] = o->Oberordner ? Einw_Trim(o->Oberordner->Bezeichnung) : "-";
        r[k + "Einwirkung"] = o->Einwirkung ? std::to_string(o->Einwirkung->Id) : "-";
    }
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        const std::string k = "L" + std::to_string(l->Id) + ".";
        r[k + "Nummer"] = std::to_string(l->Nummer);
        r[k + "Bezeichnung"] = Einw_Trim(l->Bezeichnung);
        r[k + "Lastfalltyp"] = std::to_string(l->Lastfalltyp);
        r[k + "Gruppe"] = std::to_string(l->Gruppe);
        r[k + "Ordner"] = l->Ordner ? Einw_Trim(l->Ordner->Bezeichnung) : "-";
        r[k + "Einwirkung"] = l->Einwirkung ? std::to_string(l->Einwirkung->Id) : "-";
    }
    for (const EINW_IMPERFEKTION* i = s.Imperfektionen.head; i; i = i->next) {
        const std::string k = "I" + std::to_string(i->Id) + ".";
        r[k + "Nummer"] = std::to_string(i->Nummer);
        r[k + "Bezeichnung"] = Einw_Trim(i->Bezeichnung);
        r[k + "Imperfektionstyp"] = std::to_string(i->Imperfektionstyp);
        r[k + "Eigenform"] = std::to_string(i->Eigenform);
        r[k + "Ausmitte"] = zahl(i->Ausmitte);
        r[k + "Kriechzahl"] = zahl(i->Kriechzahl);
        std::string f;
        for (const EINW_LKFAKTOR& x : i->Faktoren) f += std::to_string(x.Nummer) + ":" + zahl(x.Faktor) + " ";
        r[k + "Faktoren"] = f;
        r[k + "AnzahlFaktoren"] = std::to_string(i->AnzahlFaktoren);
    }
    r["Normtyp"] = std::to_string(s.Normtyp);
    for (int g = 0; g < 10; ++g) r["Gruppenname" + std::to_string(g)] = s.Gruppenname[g];
    return r;
}

class Felder : public ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        schritteSetzen({});
        scripted::setSheetWaitHook(schritteWarten);
        baue();
    }
    void TearDown() override {
        scripted::setSheetWaitHook(nullptr);
        ScriptedPlatform::TearDown();
    }
    // The structure of every case, anew.
    void baue() {
        Reset_Laststruktur_Zustand();
        Laststruktur& s = Get_Laststruktur();
        s.Normtyp = 0;
        s.Ermuedungsoption = 1;
        s.Kledoption = 1;
        s.Imperfektionsarten = 3;
        // Two actions (the second variable, for the subtypes), a folder below each, a sub-folder,
        // a load case in the first folder, one outside folders, an imperfection of type 2.
        g = einwirkung(1, "Eigengewicht", 1, 11);
        q = einwirkung(2, "Nutzlast", 2, 1);
        for (EINW_EINWIRKUNG* e : {g, q}) e->Ermuedung = 0, e->KledAuto = 0, e->Kled = 1;
        og = ordner(g, nullptr, "Ausbau");
        ou = ordner(g, og, "Unter");
        oq = ordner(q, nullptr, "Decken");
        lo = lastfall(1, "Ausbau", g, og);
        lf = lastfall(2, "Verkehr", q, nullptr, 1, 1);
        im = imperfektion(1, "Schiefstellung");
        im->Imperfektionstyp = 2;
        im->Eigenform = 1;
        im->Ausmitte = 0.05;
        im->Kriechzahl = 2.5;
        im->Faktoren = {{1, 1.0}};
        im->AnzahlFaktoren = 1;
        for (int k = 0; k < 10; ++k) s.Gruppenname[k] = std::string(1, char('A' + k)) + ": ";
    }

    static void klickeImBaum(void* element) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(getTreeViewElementFrame(Einw_Baum(), static_cast<TREEVIEW_ELEMENT*>(element), &x1, &y1, &x2, &y2));
        click((x1 + x2) / 2, (y1 + y2) / 2);
    }
    // A click on entry n (from 0) of a string list that shows its first entries.
    static void klickeEintrag(int liste, int n) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        ASSERT_TRUE(scripted::elementFrame(liste, &x1, &y1, &x2, &y2));
        const int h = PS_Inquire_Font_Metric(4096).height;
        click((x1 + x2) / 2, y1 + 2 + n * h + h / 2);
    }
    static void tippe(const std::string& text) {
        for (unsigned char c : text) key(c);
    }
    static void tab() { key(9); }
    // A value typed into the first row of the factor table, in the column `x` pixels right of the
    // sheet's edge (352 the load-case number, 402 the factor), taken with Tab.
    static void tippeInDieFaktortabelle(int x, const std::string& text) {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Einw_Verwaltung_Rahmen(&x1, &y1, &x2, &y2);
        click(x1 + x + 12, y1 + 312 + 6);
        tippe(text);
        tab();
    }
    static void ok() { clickElement(Einw_Verwaltung_Knopf(12)); }

    // Runs the dialog; the steps come at its waits.  Result of the dialog.
    int lauf(std::vector<std::function<void()>> schritte) {
        schritteSetzen(std::move(schritte));
        EinwirkVorgaben v;
        return Verwaltung_Einwirkungen(&v);
    }
    // The object's element to click in the tree.
    void* element(char art) const {
        switch (art) {
        case 'E':
            return q->Baumelement;
        case 'O':
            return og->Baumelement;
        case 'L':
            return lf->Baumelement;
        case 'I':
            return im->Baumelement;
        default:
            return lo->Baumelement;
        }
    }

    EINW_EINWIRKUNG *g = nullptr, *q = nullptr;
    EINW_ORDNER *og = nullptr, *ou = nullptr, *oq = nullptr;
    EINW_LASTFALL *lo = nullptr, *lf = nullptr;
    EINW_IMPERFEKTION* im = nullptr;
};

// A field of a page typed into: the page (by the object clicked in the tree: E the second action,
// O the top folder of the first action, L the load case outside folders, l the one in a folder,
// I the imperfection), the field's return code, the keys typed, and the fields of the record that
// must hold the value afterwards (nothing else may change).
struct Feld {
    char seite;
    int code;
    const char* getippt;
    Stand erwartet;
};

TEST_F(Felder, ATypedValueLandsInTheFieldItsLabelNames) {
    const Feld faelle[] = {
        {'E', 18, "7", {{"E2.Nummer", "7"}}},
        {'E', 19, "Schnee", {{"E2.Bezeichnung", "Schnee"}}},
        {'O', 23, "Estrich", {{"O1.Bezeichnung", "Estrich"}, {"O2.Oberordner", "Estrich"}, {"L1.Ordner", "Estrich"}}},
        {'L', 28, "9", {{"L2.Nummer", "9"}}},
        {'L', 29, "Wind", {{"L2.Bezeichnung", "Wind"}}},
        {'l', 28, "5", {{"L1.Nummer", "5"}}},
        {'l', 29, "Putz", {{"L1.Bezeichnung", "Putz"}}},
        {'I', 38, "4", {{"I1.Nummer", "4"}}},
        {'I', 39, "Vorverformung", {{"I1.Bezeichnung", "Vorverformung"}}},
        {'I', 43, "3", {{"I1.Eigenform", "3"}}},
        {'I', 44, "0,12", {{"I1.Ausmitte", "0.12"}}},
        {'I', 45, "1,8", {{"I1.Kriechzahl", "1.8"}}},
    };
    for (const Feld& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + f.getippt);
        const Stand vorher = stand();
        const int r = lauf({
            [&] { klickeImBaum(element(f.seite)); },
            [&] {
                ASSERT_EQ(ActivState_of_Button_PS(Einw_Seitenkontrolle(f.code)), 1);
                clickElement(Einw_Seitenkontrolle(f.code));
                tippe(f.getippt);
                tab();
            },
            [&] { ok(); },
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        baue();
    }
}

// Numbers no whole-number field can hold.  A number of an action, a load case or an imperfection
// is a whole number from 1 on; a typed value of more than nine digits (99999999999, 1e12,
// 5000000000) would not fit the record's integer (the first one came back as 1215752191, the
// remainder modulo 2^32) and is refused as a number of 0 or less is: the field shows the old
// number again and nothing changes.  The selected mode shape counts the eigenmodes from 1 on: 0, a
// negative one or one beyond nine digits is refused the same way (a value beyond the integer's range
// has no integer to be cut to).  The load-case column of the factor table takes load-case numbers
// the same way: a row beyond nine digits leaves the entries as they were.
TEST_F(Felder, ANumberNoWholeNumberFieldCanHoldIsRefusedAndChangesNothing) {
    struct Fall {
        char seite;
        int code;
        const char* getippt;
        double EinwSeitenwerte::*feld;
        double alt;
    };
    const Fall faelle[] = {
        {'E', 18, "99999999999", &EinwSeitenwerte::EinwNummer, 2},
        {'E', 18, "2147483647", &EinwSeitenwerte::EinwNummer, 2},
        {'L', 28, "1e12", &EinwSeitenwerte::LfNummer, 2},
        {'I', 38, "5000000000", &EinwSeitenwerte::ImpNummer, 1},
        {'I', 43, "1e12", &EinwSeitenwerte::Eigenform, 1},
        {'I', 43, "0", &EinwSeitenwerte::Eigenform, 1},
        {'I', 43, "-2", &EinwSeitenwerte::Eigenform, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + f.getippt);
        const Stand vorher = stand();
        double gezeigt = -1;
        const int r = lauf({
            [&] { klickeImBaum(element(f.seite)); },
            [&] {
                clickElement(Einw_Seitenkontrolle(f.code));
                tippe(f.getippt);
                tab();
            },
            [&] {
                gezeigt = Einw_Werte().*f.feld;
                ok();
            },
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(aenderungen(vorher, stand()), Stand{});
        EXPECT_EQ(gezeigt, f.alt);
        baue();
    }
    // The factor table: a load-case number of thirteen digits typed into the first row.
    const Stand vorher = stand();
    ASSERT_EQ(lauf({
                  [&] { klickeImBaum(im->Baumelement); },
                  [&] { tippeInDieFaktortabelle(352, "1e12"); },
                  [&] { ok(); },
              }),
              1);
    EXPECT_EQ(aenderungen(vorher, stand()), Stand{});
}

// A delete, then a name typed: the name lands in the object the editor shows after the delete (the
// next one of the list, else the one before), never in the deleted one or its neighbour, and the
// others keep their values.  The load case "Verkehr" is the last of its list: "Ausbau" before it
// follows.  The action "Nutzlast" is the last: "Eigengewicht" follows, the folder "Decken" goes
// with it and "Verkehr" is left without action.  The folder "Ausbau" takes its subfolder "Unter"
// and its load case "Ausbau" with it: "Decken", the next folder, follows.
TEST_F(Felder, ANameTypedAfterADeleteLandsInTheObjectShownNext) {
    struct Fall {
        char seite;
        int code;
        const char* getippt;
    };
    for (const Fall& f : {Fall{'L', 29, "Putz"}, Fall{'E', 19, "Schnee"}, Fall{'O', 23, "Estrich"}}) {
        SCOPED_TRACE(std::string(1, f.seite));
        Stand erwartet = stand();
        const auto weg = [&](const std::string& vor) {
            for (auto it = erwartet.begin(); it != erwartet.end();)
                it = it->first.rfind(vor, 0) == 0 ? erwartet.erase(it) : std::next(it);
        };
        if (f.seite == 'L') {
            weg("L2.");
            erwartet["L1.Bezeichnung"] = "Putz";
        } else if (f.seite == 'E') {
            weg("E2.");
            weg("O3.");
            erwartet["L2.Einwirkung"] = "-";
            erwartet["E1.Bezeichnung"] = "Schnee";
        } else {
            weg("O");
            weg("L1.");
            erwartet["O1.Bezeichnung"] = "Estrich";
            erwartet["O1.Ordnertyp"] = std::to_string(oq->Ordnertyp);
            erwartet["O1.Brueckentyp"] = std::to_string(oq->Brueckentyp);
            erwartet["O1.Oberordner"] = "-";
            erwartet["O1.Einwirkung"] = "2";
        }
        const int r = lauf({
            [&] { klickeImBaum(element(f.seite)); },
            [&] {
                clickElement(Einw_Verwaltung_Knopf(5));
                answerYes();
            },
            [&] {
                clickElement(Einw_Seitenkontrolle(f.code));
                tippe(f.getippt);
                tab();
            },
            [&] { ok(); },
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(stand(), erwartet);
        baue();
    }
}

// A choice on a page: a list entry (wahl from 0) or a button of a group (wahl from 1; 0 for a
// check box, which is clicked once), and what the record holds afterwards.
struct Wahl {
    char seite;
    int code;
    int wahl;
    Stand erwartet;
};

TEST_F(Felder, AChoiceLandsInTheFieldItsLabelNames) {
    const Wahl faelle[] = {
        {'E', 20, 3, {{"E2.Art", "3"}}},
        {'E', 21, 7, {{"E2.Typ", "7"}}},
        {'E', 22, 0, {{"E2.Ermuedung", "1"}}},
        {'E', 41, 0, {{"E2.KledAuto", "1"}, {"E2.Kled", std::to_string(Kled_Regel(2, 1))}}},
        // Folder "Ausbau" of the action "Eigengewicht": the action list (entry 1 "2: Nutzlast"),
        // the type list, the bridge-specific types after the type 2.
        {'O', 24, 1, {{"O1.Einwirkung", "2"}, {"O2.Einwirkung", "2"}, {"L1.Einwirkung", "2"}}},
        {'O', 25, 1, {{"O1.Ordnertyp", "1"}}},
        // The load case "Verkehr": action list, "keine", type and group.
        {'L', 30, 0, {{"L2.Einwirkung", "1"}}},
        {'L', 31, 0, {{"L2.Einwirkung", "-"}}},
        {'L', 35, 1, {{"L2.Ordner", "Decken"}}},
        {'L', 33, 1, {{"L2.Lastfalltyp", "2"}}},
        // The load case in the folder: the folder list offers "kein Lastfallordner", "Ausbau", "Unter".
        {'l', 35, 2, {{"L1.Ordner", "Unter"}}},
        {'l', 35, 0, {{"L1.Ordner", "-"}}},
        {'I', 40, 1, {{"I1.Imperfektionstyp", "1"}}},
    };
    for (const Wahl& f : faelle) {
        SCOPED_TRACE(std::string(1, f.seite) + " " + std::to_string(f.code) + " " + std::to_string(f.wahl));
        const Stand vorher = stand();
        const int r = lauf({
            [&] { klickeImBaum(element(f.seite)); },
            [&] {
                const bool knopf = f.code == 20 || f.code == 21 || f.code == 34 || f.code == 40;
                const int h = knopf ? Einw_Seitenknopf(f.code, f.wahl) : Einw_Seitenkontrolle(f.code);
                ASSERT_EQ(ActivState_of_Button_PS(h), 1);
                if (knopf || f.code == 22 || f.code == 41 || f.code == 31)
                    clickElement(h);
                else
                    klickeEintrag(h, f.wahl);
            },
            [&] {
                if (scripted::messages().size()) answerYes();
                ok();
            },
        });
        EXPECT_EQ(r, 1);
        EXPECT_EQ(aenderungen(vorher, stand()), f.erwartet);
        baue();
    }
}

// The group buttons A..J of an alternative load case outside folders.
TEST_F(Felder, TheGroupButtonsSetTheGroupOfAnAlternativeLoadCase) {
    lf->Lastfalltyp = 2;
    for (int gruppe : {1, 4, 10}) {
        SCOPED_TRACE(gruppe);
        lf->Gruppe = 2;
        const Stand vorher = stand();
        ASSERT_EQ(lauf({
                      [&] { klickeImBaum(lf->Baumelement); },
                      [&] {
                          ASSERT_EQ(ActivState_of_Button_PS(Einw_Seitenknopf(34, gruppe)), 1);
                          clickElement(Einw_Seitenknopf(34, gruppe));
                      },
                      [&] { ok(); },
                  }),
                  1);
        EXPECT_EQ(aenderungen(vorher, stand()), (Stand{{"L2.Gruppe", std::to_string(gruppe)}}));
    }
}

// The bridge-specific types: the list is active for a folder of type 2 and sets its type.
TEST_F(Felder, TheBridgeTypeListSetsTheTypeOfABridgeFolder) {
    og->Ordnertyp = 2;
    const Stand vorher = stand();
    ASSERT_EQ(lauf({
                  [&] { klickeImBaum(og->Baumelement); },
                  [&] {
                      ASSERT_EQ(ActivState_of_Button_PS(Einw_Seitenkontrolle(27)), 1);
                      klickeEintrag(Einw_Seitenkontrolle(27), 2);
                  },
                  [&] { ok(); },
              }),
              1);
    EXPECT_EQ(aenderungen(vorher, stand()), (Stand{{"O1.Brueckentyp", "2"}}));
}

// The factor table of an eigenmode imperfection: a click in its second column, a typed factor.
TEST_F(Felder, TheFactorTableOfAnImperfectionTakesATypedFactor) {
    const Stand vorher = stand();
    ASSERT_EQ(lauf({
                  [&] { klickeImBaum(im->Baumelement); },
                  [&] { tippeInDieFaktortabelle(402, "0,8"); },
                  [&] { ok(); },
              }),
              1);
    EXPECT_EQ(aenderungen(vorher, stand()), (Stand{{"I1.Faktoren", "1:0.8 "}}));
}

// The keyboard: from the number field of each page, Tab reaches the next fields in order; a key
// typed there goes into the field the focus came to.
TEST_F(Felder, TabReachesTheFieldsOfAPageInOrder) {
    struct Gang {
        char seite;
        std::vector<std::string> getippt;  // into the first field, then after each Tab
        Stand erwartet;
    };
    const Gang gaenge[] = {
        {'E', {"8", "Schnee"}, {{"E2.Nummer", "8"}, {"E2.Bezeichnung", "Schnee"}}},
        {'L', {"6", "Wind"}, {{"L2.Nummer", "6"}, {"L2.Bezeichnung", "Wind"}}},
        {'I', {"3", "Vorverformung"}, {{"I1.Nummer", "3"}, {"I1.Bezeichnung", "Vorverformung"}}},
    };
    for (const Gang& g : gaenge) {
        SCOPED_TRACE(g.seite);
        const int erstes = g.seite == 'E' ? 18 : g.seite == 'L' ? 28 : 38;
        const Stand vorher = stand();
        std::vector<std::function<void()>> schritte{[&] { klickeImBaum(element(g.seite)); },
                                                    [&] { clickElement(Einw_Seitenkontrolle(erstes)); }};
        for (const std::string& t : g.getippt)
            schritte.push_back([t] {
                tippe(t);
                tab();
            });
        schritte.push_back([] { ok(); });
        ASSERT_EQ(lauf(schritte), 1);
        EXPECT_EQ(aenderungen(vorher, stand()), g.erwartet);
        baue();
    }
}

// The keyboard from the name field on: Tab n times, then Space presses the button or box the
// focus came to; the walk goes through a page's controls in the order they stand (inactive ones
// passed over).
TEST_F(Felder, TabFromTheNameReachesTheButtonsInTheirOrder) {
    struct Gang {
        char seite;
        int tabs;
        Stand erwartet;
    };
    const Gang gaenge[] = {
        // Action "Nutzlast" (variable) in family 0: the categories 1 to 7, then the subtypes.
        {'E', 1, {{"E2.Art", "1"}}},
        {'E', 3, {{"E2.Art", "3"}}},
        {'E', 7, {{"E2.Art", "7"}}},
        {'E', 9, {{"E2.Typ", "2"}}},
        {'E', 18, {{"E2.Typ", "11"}}},
        {'E', 19, {{"E2.Ermuedung", "1"}}},
        // After the fatigue box its info button, then the box "auto" of the class.
        {'E', 21, {{"E2.KledAuto", "1"}, {"E2.Kled", std::to_string(Kled_Regel(2, 1))}}},
        // Load case outside folders: the action list, then "keine".
        {'L', 2, {{"L2.Einwirkung", "-"}}},
        // Imperfection: "manuell" first.
        {'I', 1, {{"I1.Imperfektionstyp", "1"}}},
    };
    for (const Gang& g : gaenge) {
        SCOPED_TRACE(std::string(1, g.seite) + " " + std::to_string(g.tabs));
        const int name = g.seite == 'E' ? 19 : g.seite == 'L' ? 29 : 39;
        const Stand vorher = stand();
        ASSERT_EQ(lauf({
                      [&] { klickeImBaum(element(g.seite)); },
                      [&] {
                          clickElement(Einw_Seitenkontrolle(name));
                          for (int k = 0; k < g.tabs; ++k) tab();
                          key(' ');
                      },
                      [] {
                          if (!scripted::messages().empty()) answerYes();
                          ok();
                      },
                  }),
                  1);
        // The earthquake category brings its message; it is answered.
        EXPECT_EQ(aenderungen(vorher, stand()), g.erwartet);
        baue();
    }
}

// Each page with its texts and controls: no text covered by a control or cut, no control over
// another (the folder page had its two lines about the elements under the parent list, the
// imperfection page its values over the dotted ends of their labels).
TEST_F(Felder, ThePagesShowTheirLabelsClearOfTheirFields) {
    og->Ordnertyp = 2;
    const char* namen[] = {"E", "O", "L", "l", "I"};
    for (const char* n : namen) {
        const std::string bild = lookPath(std::string("einw-seite-") + n);
        ASSERT_EQ(lauf({
                      [&] { klickeImBaum(element(n[0])); },
                      [&] {
                          scripted::savePng(bild);
                          const scripted::SheetLayout l = scripted::sheetLayout();
                          for (const std::string& f : scripted::layoutFaults(l)) ADD_FAILURE() << n << ": " << f;
                          ok();
                      },
                  }),
                  1);
    }
}

// The side sheets and the dialogs the editor opens: at their first wait each is looked at (no text
// cut or covered, no control over another) and left through its close box or cancel.
TEST_F(Felder, TheSideSheetsShowTheirTextsAndControlsInTheirPlace) {
    lf->Lastfalltyp = 2;
    Get_Laststruktur().Gruppenname[0] = "A: ständige Ausbaulasten";
    struct Blatt {
        const char* name;
        void (*oeffne)();
    };
    const Blatt blaetter[] = {
        {"einw-lastfalluebersicht", Lastfalluebersicht},
        {"einw-darstellung", Darstellungsoptionen},
        {"einw-gruppen", Gruppenbezeichnungen},
        {"einw-definitionen", Dialog_EinwirkDef},
    };
    scripted::setSheetWaitHook(blattAnsehen);
    for (const Blatt& b : blaetter) {
        SCOPED_TRACE(b.name);
        blattSchauBeginnen(lookPath(b.name));
        b.oeffne();
        EXPECT_EQ(blattFehler(), std::vector<std::string>{});
    }
    scripted::setSheetWaitHook(schritteWarten);
}

// The names of the alternative groups: a name typed into the field of row k (from the top) and
// confirmed becomes the text of group k, behind its letter.
int gGruppenzeile = 0;
void gruppennameTippen() {
    if (scripted::pending() != 0) return;
    std::vector<scripted::LaidOut> felder;
    for (const scripted::LaidOut& c : scripted::sheetLayout().controls)
        if (c.kind == "field") felder.push_back(c);
    std::sort(felder.begin(), felder.end(),
              [](const scripted::LaidOut& a, const scripted::LaidOut& b) { return a.y1 < b.y1; });
    if (felder.size() != 10) {
        scripted::pushSheetResult(2);
        return;
    }
    const scripted::LaidOut& f = felder[static_cast<std::size_t>(gGruppenzeile)];
    scripted::pushClick((f.x1 + f.x2) / 2, (f.y1 + f.y2) / 2);
    for (char c : std::string("Stellung " + std::to_string(gGruppenzeile + 1)))
        scripted::pushKey(static_cast<unsigned char>(c));
    scripted::pushKey(9);
    scripted::pushSheetResult(1);
}

TEST_F(Felder, AGroupNameTypedIntoARowNamesTheGroupOfItsLetter) {
    scripted::setSheetWaitHook(gruppennameTippen);
    for (int k : {0, 4, 9}) {
        SCOPED_TRACE(k);
        baue();
        gGruppenzeile = k;
        Gruppenbezeichnungen();
        for (int g = 0; g < 10; ++g) {
            const std::string vor = std::string(1, static_cast<char>('A' + g)) + ": ";
            EXPECT_EQ(Get_Laststruktur().Gruppenname[g], g == k ? vor + "Stellung " + std::to_string(k + 1) : vor);
        }
    }
    scripted::setSheetWaitHook(schritteWarten);
}

// The whole way from the load model: the second action's name typed on its page comes back into
// the model with "Bearbeitung beenden"; after "Bearbeitung abbrechen" (the question answered yes)
// the model keeps what it had.
TEST_F(Felder, ANameTypedOnThePageReachesTheLoadModelOnlyWhenTheEditIsEnded) {
    SetComponentPath((tempDir() + "/POS1").c_str());
    Set_Verwaltung_Einwirkungen(Verwaltung_Einwirkungen_Auftrag);
    for (int ende : {10, 12}) {
        SCOPED_TRACE(ende);
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        Einwirkung* eg = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* eq = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(eg, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(eq, 1, 2, 2, "q", 0, nullptr, nullptr);
        Set_Lastmodell(m);
        schritteSetzen({
            [] { klickeImBaum(Get_Laststruktur().Einwirkungen.tail->Baumelement); },
            [] {
                clickElement(Einw_Seitenkontrolle(19));
                tippe("Schnee");
                tab();
            },
            [ende] {
                clickElement(Einw_Verwaltung_Knopf(ende));
                if (ende == 10) answerYes();
            },
        });
        Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
        EXPECT_EQ(Bearbeite_Einwirkungen(&a), ende == 12);
        Einwirkung* zweite = Get_Einwirkung(Get_Lastmodell(), 1);
        ASSERT_NE(zweite, nullptr);
        ASSERT_TRUE(zweite->Name);
        EXPECT_EQ(*zweite->Name, ende == 12 ? "Schnee" : "Nutzlast");
        EXPECT_EQ(Count_Einwirkungen(Get_Lastmodell()), 2);
        Set_Lastmodell(nullptr);
    }
    Set_Verwaltung_Einwirkungen(nullptr);
    SetComponentPath(nullptr);
}

// Every stored field of the structure by the objects' places in their lists (the ids left out: the
// load model gives them anew on each hand-over).
Stand nachPlatz() {
    const Laststruktur& s = Get_Laststruktur();
    Stand r;
    int n = 0;
    for (const EINW_EINWIRKUNG* e = s.Einwirkungen.head; e; e = e->next) {
        const std::string k = "E" + std::to_string(++n) + ".";
        r[k + "Nummer"] = std::to_string(e->Nummer);
        r[k + "Bezeichnung"] = Einw_Trim(e->Bezeichnung);
        r[k + "Art"] = std::to_string(e->Art);
        r[k + "Typ"] = std::to_string(e->Typ);
        r[k + "Ermuedung"] = std::to_string(e->Ermuedung);
        r[k + "KledAuto"] = std::to_string(e->KledAuto);
        r[k + "Kled"] = std::to_string(e->Kled);
    }
    n = 0;
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) {
        const std::string k = "O" + std::to_string(++n) + ".";
        r[k + "Bezeichnung"] = Einw_Trim(o->Bezeichnung);
        r[k + "Ordnertyp"] = std::to_string(o->Ordnertyp);
        r[k + "Brueckentyp"] = std::to_string(o->Brueckentyp);
        r[k + "Oberordner"] = o->Oberordner ? Einw_Trim(o->Oberordner->Bezeichnung) : "-";
        r[k + "Einwirkung"] = o->Einwirkung ? Einw_Trim(o->Einwirkung->Bezeichnung) : "-";
    }
    // Load cases by their action and their place among its load cases (the load model keeps each
    // action's load cases together).
    std::map<const EINW_EINWIRKUNG*, int> platz;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        const std::string k = "L" + (l->Einwirkung ? Einw_Trim(l->Einwirkung->Bezeichnung) : std::string("-")) + "/" +
                              std::to_string(++platz[l->Einwirkung]) + ".";
        r[k + "Nummer"] = std::to_string(l->Nummer);
        r[k + "Bezeichnung"] = Einw_Trim(l->Bezeichnung);
        r[k + "Lastfalltyp"] = std::to_string(l->Lastfalltyp);
        r[k + "Gruppe"] = std::to_string(l->Gruppe);
        r[k + "Ordner"] = l->Ordner ? Einw_Trim(l->Ordner->Bezeichnung) : "-";
        r[k + "Einwirkung"] = l->Einwirkung ? Einw_Trim(l->Einwirkung->Bezeichnung) : "-";
    }
    for (int g = 0; g < 10; ++g) r["Gruppenname" + std::to_string(g)] = s.Gruppenname[g];
    return r;
}

// The whole way from the load model and back, twice: what the editor held when it was ended comes
// into it again, field by field, the next time it opens.  The structure uses what this program
// offers: an accidental action and a snow load with a class of load duration of its own and the
// fatigue mark, an alternative folder with a subfolder that splits ("aufteilen", type 999) of a
// bridge type, an alternative load case of group D, a splitting load case outside folders, a named
// group.
TEST_F(Felder, WhatTheEditorHandsOverComesBackTheSameTheNextTime) {
    SetComponentPath((tempDir() + "/POS1").c_str());
    Set_Verwaltung_Einwirkungen(Verwaltung_Einwirkungen_Auftrag);
    EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
    Einwirkung* eg = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Einwirkung* eq = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
    Create_Add_TeilEinwirkung(eg, 1, 1, 1, "g", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkung(eq, 1, 2, 2, "q", 0, nullptr, nullptr);
    Set_Lastmodell(m);
    Stand amEnde, beimOeffnen;
    schritteSetzen({
        [&] {
            Laststruktur& s = Get_Laststruktur();
            ASSERT_EQ(s.Einwirkungen.Anzahl, 2);
            EINW_EINWIRKUNG* g1 = s.Einwirkungen.head;
            EINW_EINWIRKUNG* q1 = g1->next;
            Loese_Baumelemente(0);
            EINW_EINWIRKUNG* a3 = einwirkung(3, "Anprall", 6, 11);
            a3->KledAuto = 0;
            a3->Kled = 2;
            q1->Art = 2;
            q1->Typ = 7;
            q1->Ermuedung = 1;
            q1->KledAuto = 0;
            q1->Kled = 3;
            EINW_ORDNER* f = ordner(g1, nullptr, "Varianten", 1);
            EINW_ORDNER* u = ordner(g1, f, "Aufteilung", 999);
            u->Brueckentyp = 3;
            lastfall(3, "Variante A", g1, u);
            lastfall(4, "Kran", q1, nullptr, 2, 4);
            lastfall(5, "Teilflaechen", q1, nullptr, 999, 1);
            s.Gruppenname[3] = "D: Kranstellung";
            Baue_Laststrukturbaum(0);
            amEnde = nachPlatz();
            ok();
        },
    });
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    ASSERT_TRUE(Bearbeite_Einwirkungen(&a));
    schritteSetzen({
        [&] {
            beimOeffnen = nachPlatz();
            ok();
        },
    });
    a = Einwirkungsbearbeitung_Standard();
    ASSERT_TRUE(Bearbeite_Einwirkungen(&a));
    EXPECT_EQ(aenderungen(amEnde, beimOeffnen), Stand{});
    Set_Lastmodell(nullptr);
    Set_Verwaltung_Einwirkungen(nullptr);
    SetComponentPath(nullptr);
}

}  // namespace
