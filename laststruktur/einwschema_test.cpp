// Tests of the building schemes of the load assistant: the actions, folders and load cases each generator
// appends, their numbering after existing load cases, the limits of lanes and runways and the page.
#include "laststruktur/einwschema.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/isva.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Bauschema : public talp::test::ScriptedPlatform {};

struct Lf {
    int id, nummer;
    std::string name;
    int einw;  // number of the action
    std::string ordner;
    int typ, gruppe;
    bool operator==(const Lf&) const = default;
};

std::vector<Lf> Lastfaelle() {
    std::vector<Lf> r;
    for (const EINW_LASTFALL* l = Get_Laststruktur().Lastfaelle.head; l; l = l->next)
        r.push_back({l->Id, l->Nummer, Einw_Trim(l->Bezeichnung), l->Einwirkung ? l->Einwirkung->Nummer : 0,
                     l->Ordner ? Einw_Trim(l->Ordner->Bezeichnung) : "", l->Lastfalltyp, l->Gruppe});
    return r;
}

std::vector<std::string> Einwirkungen() {
    std::vector<std::string> r;
    for (const EINW_EINWIRKUNG* e = Get_Laststruktur().Einwirkungen.head; e; e = e->next)
        r.push_back(std::to_string(e->Nummer) + " " + e->Bezeichnung + " " + std::to_string(e->Art) + "/" +
                    std::to_string(e->Typ));
    return r;
}

std::string N24(const std::string& s) { return Einw_Name(s, kEinwNameLaenge); }

TEST_F(Bauschema, AllCountsZeroOnlySetTheFamily) {
    Get_Laststruktur().Normtyp = 3;
    Generiere_Lastschema_Hochbau();
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl + Get_Laststruktur().Lastfaelle.Anzahl, 0);
    EXPECT_EQ(Get_Laststruktur().Normtyp, 0);
    Generiere_Lastschema_Stahlbau();
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 0);
    EXPECT_EQ(Get_Laststruktur().Normtyp, 2);
}

TEST_F(Bauschema, PermanentAndAlternativeRoofLoads) {
    LASTSCHEMA_HOCHBAU& p = Lastschema_Hochbau();
    p.Anzahl[0] = 2;
    p.Anzahl[6] = 3;
    Generiere_Lastschema_Hochbau();
    EXPECT_EQ(Einwirkungen(),
              (std::vector<std::string>{"1 " + N24("ständige Lasten") + " 1/1", "2 " + N24("Dachlasten") + " 2/6"}));
    EXPECT_EQ(Lastfaelle(), (std::vector<Lf>{{1, 1, "Eigengewicht (1)", 1, "", 1, 1},
                                             {2, 2, "Eigengewicht (2)", 1, "", 1, 1},
                                             {3, 3, "Dachlast (1)", 2, "", 2, 1},
                                             {4, 4, "Dachlast (2)", 2, "", 2, 1},
                                             {5, 5, "Dachlast (3)", 2, "", 2, 1}}));
    EXPECT_EQ(Get_Laststruktur().Gruppenname[0], "A: " + Einw_Name("Dachlast-Stellungen", 41));
    EXPECT_EQ(Get_Laststruktur().Gruppenname[1], "B: ");
    const EINW_EINWIRKUNG* e = Get_Laststruktur().Einwirkungen.head;
    EXPECT_EQ(e->Baumzustand, 2);
    EXPECT_EQ(e->Id, 1);
}

TEST_F(Bauschema, VehicleLanesBecomeFolders) {
    LASTSCHEMA_HOCHBAU& p = Lastschema_Hochbau();
    p.Spuren30 = 2;
    p.Lastfaelle30[0] = 2;
    p.Lastfaelle30[1] = 1;
    p.Alternativ30[1] = 0;
    Generiere_Lastschema_Hochbau();
    EXPECT_EQ(Einwirkungen(), std::vector<std::string>{"1 Verkehr 30 kN Fahrzeuge  2/4"});
    EXPECT_EQ(Lastfaelle(), (std::vector<Lf>{{1, 1, "30 kN Fahrzeug (1/1)", 1, "Spur 1", 1, 1},
                                             {2, 2, "30 kN Fahrzeug (1/2)", 1, "Spur 1", 1, 1},
                                             {3, 3, "30 kN Fahrzeug (2/1)", 1, "Spur 2", 1, 1}}));
    const EINW_ORDNER* o = Get_Laststruktur().Ordner.head;
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->Ordnertyp, 1);
    EXPECT_EQ(o->Bezeichnung.size(), 31u);
    EXPECT_EQ(o->next->Ordnertyp, 0);
    EXPECT_EQ(o->Oberordner, nullptr);
}

// Every alternative kind takes the next group; counts are rounded up; the useful-load kinds carry
// their kind in name and subtype.
TEST_F(Bauschema, AlternativeKindsTakeTheGroupsInOrder) {
    LASTSCHEMA_HOCHBAU& p = Lastschema_Hochbau();
    for (int k : {2, 6, 7, 8, 17, 18}) p.Anzahl[k] = 1;
    p.Anzahl[7] = 1.5;
    p.Alternativ[8] = 0;
    Generiere_Lastschema_Hochbau();
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(Einwirkungen(),
              (std::vector<std::string>{"1 " + N24("Nutzlasten (2)") + " 2/2", "2 " + N24("Dachlasten") + " 2/6",
                                        "3 " + N24("Schneelasten") + " 2/7", "4 " + N24("Windlasten") + " 2/8",
                                        "5 " + N24("Sonderlasten") + " 6/1", "6 " + N24("Erdbeben") + " 7/1"}));
    const std::vector<Lf> l = Lastfaelle();
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0].name, "Nutzlasten (2/1)");
    EXPECT_EQ(l[2].name + "|" + l[3].name, "Schneelast (1)|Schneelast (2)");
    EXPECT_EQ(l[3].gruppe, 2);
    EXPECT_EQ(l[4].typ, 1) << "wind without its switch is additive";
    EXPECT_EQ(l[5].gruppe, 3);
    EXPECT_EQ(l[6].gruppe, 4);
    const char* namen[4] = {"Dachlast-Stellungen", "unterschiedliche Schneefelder", "unterschiedliche Sonderlasten",
                            "unterschiedliche Erdbebenlasten"};
    for (int g = 0; g < 4; ++g) EXPECT_EQ(s.Gruppenname[g], std::string(1, 'A' + g) + ": " + Einw_Name(namen[g], 41));
}

// Load cases that exist before keep their ids; the generated ones continue after them.
TEST_F(Bauschema, IdsAndNumbersContinueAfterExistingLoadCases) {
    Laststruktur& s = Get_Laststruktur();
    for (int i = 1; i <= 2; ++i) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Id = ++s.LastfallId;
        l->Nummer = i;
    }
    Lastschema_Hochbau().Anzahl[0] = 2;
    Generiere_Lastschema_Hochbau();
    std::vector<int> ids, nummern;
    for (const Lf& l : Lastfaelle()) {
        ids.push_back(l.id);
        nummern.push_back(l.nummer);
    }
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(nummern, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(s.Einwirkungen.head->Id, 1);
}

// After an action and a load case numbered with the largest integer (what a file's larger number is
// read as) no number follows: the scheme's action and its two load cases take the smallest numbers
// from 1 that are free (action 1; load cases 1 and 2, the existing ones being 3 and the largest).
// Before, the highest number plus 1 ran past the integer's range (-2147483648, then -2147483647).
TEST_F(Bauschema, NumbersAfterTheLargestIntegerTakeTheSmallestFreeOnes) {
    constexpr int kGroesste = std::numeric_limits<int>::max();
    Laststruktur& s = Get_Laststruktur();
    EINW_EINWIRKUNG* e = Create_Editor_Einwirkung();
    e->Id = ++s.EinwirkungsId;
    e->Nummer = kGroesste;
    for (int nummer : {3, kGroesste}) {
        EINW_LASTFALL* l = Create_Editor_Lastfall();
        l->Id = ++s.LastfallId;
        l->Nummer = nummer;
    }
    Lastschema_Hochbau().Anzahl[0] = 2;
    Generiere_Lastschema_Hochbau();
    std::vector<int> einw, nummern;
    for (const EINW_EINWIRKUNG* x = s.Einwirkungen.head; x; x = x->next) einw.push_back(x->Nummer);
    for (const Lf& l : Lastfaelle()) nummern.push_back(l.nummer);
    EXPECT_EQ(einw, (std::vector<int>{kGroesste, 1}));
    EXPECT_EQ(nummern, (std::vector<int>{3, kGroesste, 1, 2}));
}

// Lane and runway numbers beyond the arrays are limited to their capacities.
TEST_F(Bauschema, LaneAndRunwayNumbersAreLimited) {
    LASTSCHEMA_HOCHBAU& p = Lastschema_Hochbau();
    p.Spuren30 = 20;
    p.Spuren160 = 1e9;
    for (double& n : p.Lastfaelle30) n = 1;
    for (double& n : p.Lastfaelle160) n = 1;
    Generiere_Lastschema_Hochbau();
    EXPECT_EQ(Get_Laststruktur().Ordner.Anzahl, 12 + 9);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 21);

    Free_Laststruktur();
    Lastschema_Stahlbau().Kranbahnen = 40;
    Generiere_Lastschema_Stahlbau();
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 9);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 90);

    // The page puts the limited numbers back into the block.
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    Dialog_Lastschema_Hochbau(f, 1);
    EXPECT_EQ(p.Spuren30, 12);
    EXPECT_EQ(p.Spuren160, 9);
    Dialog_Lastschema_Stahlbau(f, 1);
    EXPECT_EQ(Lastschema_Stahlbau().Kranbahnen, 9);
    SVA_Delete(f);
    Undefine_Prop_Sheet();
}

TEST_F(Bauschema, RunwaysWithoutPositionsCreateNothing) {
    LASTSCHEMA_STAHLBAU& p = Lastschema_Stahlbau();
    p.Anzahl[0] = 1;
    p.Kranbahnen = 3;
    p.Stellungen[0] = 0;
    p.Stellungen[1] = 2;
    p.Stellungen[2] = 1;
    p.Anzahl[7] = 1;
    Generiere_Lastschema_Stahlbau();
    EXPECT_EQ(Einwirkungen(),
              (std::vector<std::string>{"1 " + N24("ständige Lasten") + " 1/1", "2 " + N24("Kranbahn 2") + " 2/11",
                                        "3 " + N24("Kranbahn 3") + " 2/11", "4 " + N24("Sonderlasten") + " 6/11"}));
    EXPECT_EQ(Lastfaelle(), (std::vector<Lf>{{1, 1, "Eigengewicht (1)", 1, "", 1, 1},
                                             {2, 2, "Kranbahn (2/1)", 2, "alt. Stellungen Kranbahn 2", 1, 1},
                                             {3, 3, "Kranbahn (2/2)", 2, "alt. Stellungen Kranbahn 2", 1, 1},
                                             {4, 4, "Kranbahn (3/1)", 3, "alt. Stellungen Kranbahn 3", 1, 1},
                                             {5, 5, "Sonderlast (1)", 4, "", 2, 1}}));
    EXPECT_EQ(Get_Laststruktur().Ordner.head->Ordnertyp, 1);
    EXPECT_EQ(Get_Laststruktur().Gruppenname[0], "A: " + Einw_Name("unterschiedliche Sonderlasten", 41));
}

TEST_F(Bauschema, ImperfectionsAreManualWithoutFactors) {
    Lastschema_Hochbau().Anzahl[19] = 2;
    Generiere_Lastschema_Hochbau();
    const Laststruktur& s = Get_Laststruktur();
    ASSERT_EQ(s.Imperfektionen.Anzahl, 2);
    const EINW_IMPERFEKTION* i = s.Imperfektionen.tail;
    EXPECT_EQ(i->Nummer, 2);
    EXPECT_EQ(i->Bezeichnung, N24("Imperfektion (2)"));
    EXPECT_EQ(i->Imperfektionstyp, 1);
    EXPECT_EQ(i->AnzahlFaktoren, 0);
    EXPECT_EQ(i->Eigenform, 1);
    EXPECT_DOUBLE_EQ(i->Kriechzahl, 2.5);
    EXPECT_EQ(s.Einwirkungen.Anzahl, 0);
}

// The page is rebuilt on a changed lane number only.
TEST_F(Bauschema, ThePageIsRebuiltForANewLaneNumber) {
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    const auto felder = [&] {
        int n = 0;
        for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next) n += i->kind == SVA_FLOAT;
        return n;
    };
    Dialog_Lastschema_Hochbau(f, 1);
    const int vorher = felder();
    EXPECT_EQ(vorher, 1 + 3 + 2 + 6 + 1 + 3 + 3);
    LASTSCHEMA_HOCHBAU& p = Lastschema_Hochbau();
    p.Anzahl[0] = 5;
    const SVA_Item* erstes = SVA_GetArea(f)->first;
    Dialog_Lastschema_Hochbau(f, 0);
    EXPECT_EQ(SVA_GetArea(f)->first, erstes) << "no rebuild";
    p.Spuren30 = 3;
    Dialog_Lastschema_Hochbau(f, 0);
    EXPECT_EQ(felder(), vorher + 3);
    SVA_Delete(f);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// A lane or runway number that is not whole: a count c stands for ceil(c) objects (2.5 lanes are 3
// lanes), and the generator makes that many.  The page shows one row per lane or runway that the
// generator makes, also when the number changes between 2 and 2.5 after the page was built: with
// the rows of 2 lanes still shown for 2.5, "fertig" made a third lane (or a runway with its 10
// default positions) that the page never showed, and after 2.5 -> 2 the page showed a third row
// that made nothing.
TEST_F(Bauschema, ThePageShowsEveryLaneAndRunwayTheGeneratorMakes) {
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    const auto zeilen = [&](const std::string& anfang) {
        int n = 0;
        for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
            n += i->kind == SVA_TEXT && i->text.rfind(anfang, 0) == 0;
        return n;
    };
    LASTSCHEMA_HOCHBAU& h = Lastschema_Hochbau();
    h.Spuren30 = 2;
    Dialog_Lastschema_Hochbau(f, 1);
    EXPECT_EQ(zeilen("- Spur "), 2);
    h.Spuren30 = 2.5;  // ceil(2.5) = 3 lanes of 30-kN vehicles
    Dialog_Lastschema_Hochbau(f, 0);
    EXPECT_EQ(zeilen("- Spur "), 3);
    h.Spuren30 = 2;  // back to 2 lanes
    Dialog_Lastschema_Hochbau(f, 0);
    EXPECT_EQ(zeilen("- Spur "), 2);

    SVA_Clear(f);
    LASTSCHEMA_STAHLBAU& s = Lastschema_Stahlbau();
    s.Kranbahnen = 2;
    Dialog_Lastschema_Stahlbau(f, 1);
    EXPECT_EQ(zeilen("alternative Stellungen Kranbahn "), 2);
    s.Kranbahnen = 2.5;  // 3 runways, the third with its default of 10 positions
    Dialog_Lastschema_Stahlbau(f, 0);
    EXPECT_EQ(zeilen("alternative Stellungen Kranbahn "), 3);
    // What the page shows is what "fertig" makes: runways 1 to 3 with 10 positions each.
    Generiere_Lastschema_Stahlbau();
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 3);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 30);
    s.Kranbahnen = 2;
    Dialog_Lastschema_Stahlbau(f, 0);
    EXPECT_EQ(zeilen("alternative Stellungen Kranbahn "), 2);
    SVA_Delete(f);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// The range message as the message box shows it (a note: "HINWEIS: " before it, a full stop after).
std::string Hinweis(const std::string& text) { return "HINWEIS: " + text + "."; }

// The count field of the area bound to `wert`.
SVA_Item* Feld(int f, const double* wert) {
    for (SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
        if (i->kind == SVA_FLOAT && i->dvalue == wert) return i;
    return nullptr;
}

// An edit of a count field: the new value lands in the block, the field's change callback runs and
// then the page function, as the assistant calls it after every click into its area.
void Tippe(int f, double* wert, double neu, void (*seite)(int, int)) {
    SVA_Item* i = Feld(f, wert);
    ASSERT_NE(i, nullptr);
    *wert = neu;
    ASSERT_NE(i->callback, nullptr);
    i->callback(reinterpret_cast<intptr_t>(wert));
    seite(f, 0);
}

// Every count field of the two building pages refuses a count beyond its bound with the range
// message and keeps the count it had; before, a count of 1e6 or "inf" was taken and "fertig" made
// up to 1e7 load cases, each numbered after a walk over the whole list (hours of work).  The bounds:
// load cases of a kind, a lane or a runway 999 (the three digits of the field "%3.0f"; "30 kN
// Fahrzeug (12/999)" is 23 of the 24 characters of a name), lanes their capacity 12 and 9,
// runways 9.  A count below 0 or not a number is refused the same way.
TEST_F(Bauschema, ACountBeyondItsBoundIsRefusedAndChangesNothing) {
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    LASTSCHEMA_HOCHBAU& h = Lastschema_Hochbau();
    h.Anzahl[0] = 4;
    h.Spuren30 = 2;
    h.Lastfaelle30[1] = 5;
    Dialog_Lastschema_Hochbau(f, 1);
    struct Fall {
        double* wert;
        double neu;
        double bleibt;  // the count after the edit
        const char* meldung;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Fall faelle[] = {
        {&h.Anzahl[0], 1000, 4,
         "Anzahl der Lastfälle ständige Lasten darf den Wert 999 nicht überschreiten (zulässig 0 bis 999)"},
        {&h.Anzahl[0], 1e6, 4, nullptr},
        {&h.Anzahl[0], inf, 4, nullptr},
        {&h.Anzahl[0], -1, 4,
         "Anzahl der Lastfälle ständige Lasten darf den Wert 0 nicht unterschreiten (zulässig 0 bis 999)"},
        {&h.Anzahl[0], std::nan(""), 4, nullptr},
        {&h.Anzahl[0], 999, 999, nullptr},  // the largest count is taken
        {&h.Anzahl[13], 1e6, 0,
         "Anzahl der Lastfälle Temperaturlasten (Zwang) darf den Wert 999 nicht überschreiten (zulässig 0 bis "
         "999)"},
        {&h.Anzahl[16], 1000, 0,
         "Anzahl der Vorspannungslastfälle darf den Wert 999 nicht überschreiten (zulässig 0 bis 999)"},
        {&h.Lastfaelle30[1], 999.5, 5,
         "Anzahl der Lastfälle Fahrzeuge bis 30 kN, Spur 2 darf den Wert 999 nicht überschreiten (zulässig 0 "
         "bis 999)"},
        {&h.Spuren30, 13, 2,
         "Anzahl der Spuren Fahrzeuge bis 30 kN darf den Wert 12 nicht überschreiten (zulässig 0 bis 12)"},
        {&h.Spuren160, 10, 0,
         "Anzahl der Spuren Fahrzeuge bis 160 kN darf den Wert 9 nicht überschreiten (zulässig 0 bis 9)"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.neu);
        const std::size_t vorher = messages().size();
        Tippe(f, c.wert, c.neu, Dialog_Lastschema_Hochbau);
        EXPECT_EQ(*c.wert, c.bleibt);
        const bool abgelehnt = c.neu != c.bleibt;
        ASSERT_EQ(messages().size(), vorher + (abgelehnt ? 1 : 0));
        if (c.meldung) {
            EXPECT_EQ(messages().back().lines.at(0), Hinweis(c.meldung));
        }
    }
    // The refused counts changed nothing: "fertig" makes the 999 permanent load cases, numbered
    // 1 to 999, and the 2 lanes with 0 and 5 load cases.
    Generiere_Lastschema_Hochbau();
    const std::vector<Lf> l = Lastfaelle();
    ASSERT_EQ(l.size(), 999u + 5u);
    EXPECT_EQ(l[998], (Lf{999, 999, "Eigengewicht (999)", 1, "", 1, 1}));
    EXPECT_EQ(l.back(), (Lf{1004, 1004, "30 kN Fahrzeug (2/5)", 2, "Spur 2", 1, 1}));
    SVA_Delete(f);

    // The steel page: runways 9 at most, positions of a runway 999.
    Free_Laststruktur();
    const int g = SVA_Create(10, 40, 380, 480, 0, 1);
    LASTSCHEMA_STAHLBAU& s = Lastschema_Stahlbau();
    s.Kranbahnen = 1;
    Dialog_Lastschema_Stahlbau(g, 1);
    Tippe(g, &s.Kranbahnen, 1e7, Dialog_Lastschema_Stahlbau);
    EXPECT_EQ(s.Kranbahnen, 1);
    EXPECT_EQ(messages().back().lines.at(0),
              Hinweis("Anzahl unabhängiger Kranbahnen darf den Wert 9 nicht überschreiten (zulässig 0 bis 9)"));
    Tippe(g, &s.Stellungen[0], inf, Dialog_Lastschema_Stahlbau);
    EXPECT_EQ(s.Stellungen[0], 10);
    EXPECT_EQ(messages().back().lines.at(0),
              Hinweis("Anzahl der alternativen Stellungen Kranbahn 1 darf den Wert 999 nicht überschreiten (zulässig 0 "
                      "bis 999)"));
    Tippe(g, &s.Kranbahnen, 9, Dialog_Lastschema_Stahlbau);
    for (double& n : s.Stellungen) n = 999;
    Generiere_Lastschema_Stahlbau();
    // 9 runways of 999 positions: 8991 load cases, the last "Kranbahn (9/999)" with number 8991.
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 8991);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.tail->Nummer, 8991);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.tail->Bezeichnung, N24("Kranbahn (9/999)"));
    SVA_Delete(g);
    Undefine_Prop_Sheet();
}

// A count that reaches the generator beyond its bound (not through the page) makes no more than
// the bound: 1e9 load cases of a kind make 999.
TEST_F(Bauschema, TheGeneratorMakesNoMoreThanTheBound) {
    Lastschema_Hochbau().Anzahl[17] = 1e9;
    Generiere_Lastschema_Hochbau();
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 999);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.tail->Bezeichnung, N24("Sonderlast (999)"));
}

}  // namespace
