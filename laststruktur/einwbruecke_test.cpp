// Tests of the bridge schemes of the load assistant: the load cases the default railway bridge generates,
// switches, track limits, earthquake without accidental loads and the parameter page.
#include "laststruktur/einwbruecke.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "dialog/ienv.h"
#include "dialog/isva.h"
#include "laststruktur/einwstru.h"
#include "platform/brovwin.h"
#include "tests/support/scriptedplatform.h"

namespace {

class Brueckenschema_ : public talp::test::ScriptedPlatform {};

std::vector<std::string> Einwirkungen() {
    std::vector<std::string> r;
    for (const EINW_EINWIRKUNG* e = Get_Laststruktur().Einwirkungen.head; e; e = e->next)
        r.push_back(std::to_string(e->Nummer) + " " + Einw_Trim(e->Bezeichnung));
    return r;
}

// Folder name (with its parent) -> load cases in it.
std::map<std::string, int> ProOrdner() {
    std::map<std::string, int> r;
    for (const EINW_ORDNER* o = Get_Laststruktur().Ordner.head; o; o = o->next) {
        std::string name = Einw_Trim(o->Bezeichnung);
        if (o->Oberordner) name = Einw_Trim(o->Oberordner->Bezeichnung) + "/" + name;
        int n = 0;
        for (const EINW_LASTFALL* l = Get_Laststruktur().Lastfaelle.head; l; l = l->next) n += l->Ordner == o;
        r[name] = n;
    }
    return r;
}

TEST_F(Brueckenschema_, TheDefaultRailwayBridgeHas135LoadCases) {
    Generiere_Lastschema_Eisenbahnbruecke_DIN1072();
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(Einwirkungen(), (std::vector<std::string>{"1 ständige Lasten", "2 Vorspannung", "3 Stützensenkung",
                                                        "4 Temperaturlasten", "5 Verkehrslasten"}));
    EXPECT_EQ(s.Lastfaelle.Anzahl, 135);
    EXPECT_EQ(ProOrdner(), (std::map<std::string, int>{
                               {"G1", 1},
                               {"G2", 2},
                               {"mit nachträglichem Verbund", 1},
                               {"wahrsch. Stützensenkung", 3},
                               {"gleichmäßige Temperatur", 2},
                               {"ungleichmäßige Temperatur", 2},
                               {"Restflächenlasten (3.0 kN/m2)", 4},
                               {"Gleis 1", 0},
                               {"Gleis 1/UIC71-Laststellungen Gleis 1", 20},
                               {"Gleis 1/SW/0-Laststellungen Gleis 1", 20},
                               {"Gleis 1/SW/2-Laststellungen Gleis 1", 20},
                               {"Gleis 2", 0},
                               {"Gleis 2/UIC71-Laststellungen Gleis 2", 20},
                               {"Gleis 2/SW/0-Laststellungen Gleis 2", 20},
                               {"Gleis 2/SW/2-Laststellungen Gleis 2", 20},
                           }));
    // Names, kinds and codes of a few objects.
    std::vector<std::string> namen;
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) namen.push_back(Einw_Trim(l->Bezeichnung));
    EXPECT_EQ(namen[0], "Eg (HT)");
    EXPECT_EQ(namen[3], "Vorsp.m.ntr.Verbund 1");
    EXPECT_EQ(namen[4], "wahrsch. ús (Achse 1)");
    EXPECT_EQ(namen[9], "Temperatur úT+");
    EXPECT_EQ(namen[11], "p=3.0 (Feld 1, links)");
    EXPECT_EQ(namen[134], "Gleis 2: SW/2 (20)");
    for (const EINW_LASTFALL* l = s.Lastfaelle.head; l; l = l->next) {
        const bool temperatur = l->Einwirkung->Nummer == 4;
        EXPECT_EQ(l->Lastfalltyp, temperatur ? 2 : 1) << l->Bezeichnung;
        EXPECT_EQ(l->Gruppe, 1);
    }
    for (const EINW_ORDNER* o = s.Ordner.head; o; o = o->next) EXPECT_EQ(o->Ordnertyp, 2);
    EXPECT_EQ(s.Ordner.tail->Brueckentyp, 24);
    EXPECT_EQ(s.Ordner.head->Brueckentyp, 0);
    EXPECT_EQ(s.Lastfaelle.tail->Nummer, 135);
    EXPECT_EQ(s.Normtyp, 5);
}

TEST_F(Brueckenschema_, AllSwitchesOffLeaveTheTrafficAction) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::EisenbahnDIN1072);
    b.G1 = b.G2 = b.NachtraeglicherVerbund = b.WahrscheinlicheSenkung = b.Temperatur = 0;
    b.Hauptraeger = b.Lagerachsen = b.Felder = b.Spuren = b.Vorspannungslastfaelle = 0;
    Generiere_Lastschema_Eisenbahnbruecke_DIN1072();
    EXPECT_EQ(Einwirkungen(), std::vector<std::string>{"1 Verkehrslasten"});
    EXPECT_EQ(ProOrdner(), (std::map<std::string, int>{{"Restflächenlasten (3.0 kN/m2)", 0}}));
    EXPECT_EQ(Get_Laststruktur().Normtyp, 5);
}

// Tracks beyond nine are limited (by the page and by the generator); a track without positions
// keeps its folder without sub-folders.
TEST_F(Brueckenschema_, TwelveTracksBecomeNine) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::EisenbahnDIN1072);
    b.Spuren = 12;
    b.Stellungen[0][2] = b.Stellungen[1][2] = b.Stellungen[2][2] = 0;
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 1);
    EXPECT_EQ(b.Spuren, 9);
    int zeilen = 0;
    for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
        zeilen += i->kind == SVA_TEXT && i->text.find("-Stellungen in Spur") != std::string::npos;
    EXPECT_EQ(zeilen, 27);
    SVA_Delete(f);
    Undefine_Prop_Sheet();

    b.Spuren = 12;
    Generiere_Lastschema_Eisenbahnbruecke_DIN1072();
    const std::map<std::string, int> o = ProOrdner();
    int gleise = 0;
    for (const auto& [name, n] : o) gleise += name.rfind("Gleis ", 0) == 0 && name.find('/') == std::string::npos;
    EXPECT_EQ(gleise, 9);
    EXPECT_EQ(o.count("Gleis 3/UIC71-Laststellungen Gleis 3"), 0u);
    EXPECT_EQ(o.count("Gleis 9/SW/2-Laststellungen Gleis 9"), 1u);
}

// The members differ in the self-weight, the traffic action and the accidental loads.
TEST_F(Brueckenschema_, MembersOfTheTemplate) {
    struct Fall {
        void (*generator)();
        Brueckenschema schema;
        int lastfaelle;
        std::vector<std::string> einwirkungen;
        std::vector<std::string> ordner;  // folders expected among others
    };
    const std::vector<std::string> grund = {"1 ständige Lasten", "2 Vorspannung", "3 Stützensenkung",
                                            "4 Temperaturlasten", "5 Verkehrslasten"};
    const Fall faelle[] = {
        // G 1+2, prestress 1, settlement 3, temperature 4, rest 1x2x2 = 4 (one girder), sidewalk 2x2 = 4,
        // tracks 120
        {Generiere_Lastschema_Eisenbahnbruecke_FB101,
         Brueckenschema::EisenbahnFB101,
         139,
         grund,
         {"Restflächenlasten (2.5 kN/m2)", "Gehwegflächenlasten (5.0 kN/m2)"}},
        // G 1+2 (one girder), rest 1x2x2 = 4, lanes 2 x (2 overloads + 20 SLW)
        {Generiere_Lastschema_Strassenbruecke_DIN1072,
         Brueckenschema::StrasseDIN1072,
         59,
         grund,
         {"alternative Spuren", "alternative Spuren/Hauptspur 1", "Hauptspur 2/SLW-Laststellungen HS2"}},
        // rest 4, sidewalk 4, lanes 2 x (2 + 20 tandem + 20 LM3)
        {Generiere_Lastschema_Strassenbruecke_FB101,
         Brueckenschema::StrasseFB101,
         103,
         grund,
         {"Hauptspur 1/Tandem-Laststellungen HS1", "Hauptspur 2/LM3-Laststellungen HS2"}},
        // sidewalk per girder and span 1x2x2 = 4
        {Generiere_Lastschema_Gehwegbruecke_DIN1072,
         Brueckenschema::GehwegDIN1072,
         15,
         grund,
         {"Gehwegflächenlasten (5.0 kN/m2)"}},
        {Generiere_Lastschema_Gehwegbruecke_FB101,
         Brueckenschema::GehwegFB101,
         15,
         grund,
         {"Gehwegflächenlasten (5.0 kN/m2)"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.schema));
        Free_Laststruktur();
        f.generator();
        EXPECT_EQ(Einwirkungen(), f.einwirkungen);
        EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, f.lastfaelle);
        const auto o = ProOrdner();
        for (const std::string& name : f.ordner) EXPECT_EQ(o.count(name), 1u) << name;
    }
    // Self-weight per girder in the DIN 1072 road bridge, one for the girders in FB 101.
    Free_Laststruktur();
    Lastschema_Bruecke(Brueckenschema::StrasseDIN1072).Hauptraeger = 2;
    Generiere_Lastschema_Strassenbruecke_DIN1072();
    EXPECT_EQ(Einw_Trim(Get_Laststruktur().Lastfaelle.head->next->Bezeichnung), "Eg (HT 2)");
    Free_Laststruktur();
    Generiere_Lastschema_Gehwegbruecke_FB101();
    EXPECT_EQ(Einw_Trim(Get_Laststruktur().Lastfaelle.head->Bezeichnung), "Eg Hauptträger");
}

TEST_F(Brueckenschema_, EarthquakeWithoutAccidentalLoads) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::GehwegFB101);
    b.Erdbebenlastfaelle = 2;
    b.Gehweg = 0;
    b.Erddruck = b.Extern = 1;
    Generiere_Lastschema_Gehwegbruecke_FB101();
    const auto e = Einwirkungen();
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[4], "5 Verkehrslasten");
    EXPECT_EQ(e[5], "6 außergewöhnliche Lasten");
    const auto o = ProOrdner();
    EXPECT_EQ(o.at("Lasten aus Erdbeben"), 2);
    EXPECT_EQ(o.count("Sonderlasten"), 0u);
    EXPECT_EQ(o.count("Gehwegflächenlasten (5.0 kN/m2)"), 0u);
    EXPECT_EQ(o.at("horizontaler Erddruck"), 1);
    EXPECT_EQ(o.at("Extern"), 1);
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.tail->Bezeichnung, Einw_Name("außergewöhnliche Lasten ", 24));
}

// The page is rebuilt for a new track count or a changed prestress state only.
TEST_F(Brueckenschema_, ThePageFollowsTracksAndPrestress) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::EisenbahnDIN1072);
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    const auto hat = [&](const char* text) {
        for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
            if (i->text == text) return true;
        return false;
    };
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 1);
    EXPECT_TRUE(hat("Anzahl Vorspannungslastfälle"));
    EXPECT_FALSE(hat("Anzahl Erdbebenlastfälle"));
    const SVA_Item* erstes = SVA_GetArea(f)->first;
    b.Felder = 5;
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 0);
    EXPECT_EQ(SVA_GetArea(f)->first, erstes);
    b.NachtraeglicherVerbund = 0;
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 0);
    EXPECT_FALSE(hat("Anzahl Vorspannungslastfälle"));
    b.Spuren = 0;
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 0);
    EXPECT_FALSE(hat("Anzahl UIC71-Stellungen in Spur 1"));
    b.SofortigerVerbund = 1;
    Dialog_Lastschema_Eisenbahnbruecke_DIN1072(f, 0);
    EXPECT_TRUE(hat("Anzahl Vorspannungslastfälle"));
    EXPECT_DOUBLE_EQ(b.Vorspannungslastfaelle, 1);
    SVA_Delete(f);
    Undefine_Prop_Sheet();
}

// With nine tracks or lanes (the most a page shows) every label of a page ends left of the number
// field in its row, so that each row shows which track or lane it counts.
TEST_F(Brueckenschema_, EveryLabelEndsLeftOfItsField) {
    struct Seite {
        void (*dialog)(int, int);
        Brueckenschema schema;
    } seiten[] = {
        {Dialog_Lastschema_Eisenbahnbruecke_DIN1072, Brueckenschema::EisenbahnDIN1072},
        {Dialog_Lastschema_Eisenbahnbruecke_FB101, Brueckenschema::EisenbahnFB101},
        {Dialog_Lastschema_Strassenbruecke_DIN1072, Brueckenschema::StrasseDIN1072},
        {Dialog_Lastschema_Strassenbruecke_FB101, Brueckenschema::StrasseFB101},
        {Dialog_Lastschema_Gehwegbruecke_DIN1072, Brueckenschema::GehwegDIN1072},
        {Dialog_Lastschema_Gehwegbruecke_FB101, Brueckenschema::GehwegFB101},
    };
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    for (const Seite& s : seiten) {
        Lastschema_Bruecke(s.schema).Spuren = 9;
        const int f = SVA_Create(24, 53, 320, 363, 0, 1);
        s.dialog(f, 1);
        int felder = 0;
        const SVA_Item* text = nullptr;
        for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next) {
            if (i->kind == 1) text = i;
            if (i->kind != 10 || !text || text->y1 != i->y1) continue;
            ++felder;
            EXPECT_LT(text->x1 + Env_TextWidthFont(text->text.c_str(), text->font), i->x1)
                << text->text << " (" << static_cast<int>(s.schema) << ")";
        }
        EXPECT_GE(felder, 4);
        SVA_Delete(f);
    }
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// A lane count that is not whole stands for ceil(c) lanes (2.5 lanes are 3), and the generator
// makes that many.  After the page was built for 2 lanes, 2.5 kept the rows of 2 lanes, and
// "fertig" made a third lane with 20 tandem and 20 LM3 positions that the page never showed.
// Default block otherwise: 1 girder, 2 spans.
TEST_F(Brueckenschema_, ThePageShowsEveryLaneTheGeneratorMakes) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::StrasseFB101);
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    const auto zeilen = [&](const std::string& anfang) {
        int n = 0;
        for (const SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
            n += i->kind == SVA_TEXT && i->text.rfind(anfang, 0) == 0;
        return n;
    };
    Dialog_Lastschema_Strassenbruecke_FB101(f, 1);
    EXPECT_EQ(zeilen("Anzahl Tandem-Stellungen in Spur "), 2);
    b.Spuren = 2.5;
    Dialog_Lastschema_Strassenbruecke_FB101(f, 0);
    EXPECT_EQ(zeilen("Anzahl Tandem-Stellungen in Spur "), 3);
    EXPECT_EQ(zeilen("Anzahl LM3-Stellungen in Spur "), 3);
    // "fertig" makes the lanes HS1 to HS3 that the page shows.
    Generiere_Lastschema_Strassenbruecke_FB101();
    EXPECT_EQ(ProOrdner()["Hauptspur 3/Tandem-Laststellungen HS3"], 20);
    EXPECT_EQ(ProOrdner().count("Hauptspur 4/Tandem-Laststellungen HS4"), 0u);
    b.Spuren = 2;
    Dialog_Lastschema_Strassenbruecke_FB101(f, 0);
    EXPECT_EQ(zeilen("Anzahl Tandem-Stellungen in Spur "), 2);
    SVA_Delete(f);
    Undefine_Prop_Sheet();
}

}  // namespace

namespace {

// The range message as the message box shows it (a note: "HINWEIS: " before it, a full stop after).
std::string Hinweis(const std::string& text) { return "HINWEIS: " + text + "."; }

// An edit of a count field of a bridge page: the new value lands in the block, the field's change
// callback runs and then the page function, as the assistant calls it after every click.
void TippeBruecke(int f, double* wert, double neu) {
    SVA_Item* feld = nullptr;
    for (SVA_Item* i = SVA_GetArea(f)->first; i; i = i->next)
        if (i->kind == SVA_FLOAT && i->dvalue == wert) feld = i;
    ASSERT_NE(feld, nullptr);
    ASSERT_NE(feld->callback, nullptr);
    *wert = neu;
    feld->callback(reinterpret_cast<intptr_t>(wert));
    Dialog_Lastschema_Strassenbruecke_DIN1072(f, 0);
}

// The counts of a bridge page have bounds: the two-digit fields (girders, bearing axes, spans,
// prestress and accidental load cases) 99, the positions per lane 999.  A count beyond its bound,
// below 0 or not a number is refused with the range message and keeps its value; before, girders
// and spans of 1e7 each were multiplied into the rest-area load cases and the generation never
// ended.  The lane count is set to 9 as before, now with the message.
TEST_F(Brueckenschema_, ACountBeyondItsBoundIsRefusedAndChangesNothing) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::StrasseDIN1072);
    Define_Prop_Sheet(10, 10, 400, 500, 1, 1, "Seite", 10, 1);
    const int f = SVA_Create(10, 40, 380, 480, 0, 1);
    Dialog_Lastschema_Strassenbruecke_DIN1072(f, 1);
    const double inf = std::numeric_limits<double>::infinity();
    struct Fall {
        double* wert;
        double neu;
        double bleibt;
        const char* meldung;
    };
    const Fall faelle[] = {
        {&b.Hauptraeger, 100, 1, "Anzahl Hauptträger darf den Wert 99 nicht überschreiten (zulässig 0 bis 99)"},
        {&b.Felder, 1e7, 2, "Anzahl Felder darf den Wert 99 nicht überschreiten (zulässig 0 bis 99)"},
        {&b.Lagerachsen, inf, 3, "Anzahl Lagerachsen darf den Wert 99 nicht überschreiten (zulässig 0 bis 99)"},
        {&b.Lagerachsen, -2, 3, "Anzahl Lagerachsen darf den Wert 0 nicht unterschreiten (zulässig 0 bis 99)"},
        {&b.Stellungen[0][1], 1000, 20,
         "Anzahl SLW-Stellungen in Spur 2 darf den Wert 999 nicht überschreiten (zulässig 0 bis 999)"},
        {&b.Vorspannungslastfaelle, std::nan(""), 1,
         "Anzahl Vorspannungslastfälle darf den Wert 0 nicht unterschreiten (zulässig 0 bis 99)"},
        {&b.Sonderlastfaelle, 100, 0,
         "Anzahl Sonderlastfälle darf den Wert 99 nicht überschreiten (zulässig 0 bis 99)"},
        {&b.Spuren, 12, 9, "Anzahl Spuren darf den Wert 9 nicht überschreiten (zulässig 0 bis 9)"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.meldung);
        const std::size_t vorher = messages().size();
        TippeBruecke(f, c.wert, c.neu);
        EXPECT_EQ(*c.wert, c.bleibt);
        ASSERT_EQ(messages().size(), vorher + 1);
        EXPECT_EQ(messages().back().lines.at(0), Hinweis(c.meldung));
    }
    // The largest counts are taken without a message.
    const std::size_t vorher = messages().size();
    for (double* w : {&b.Hauptraeger, &b.Felder, &b.Lagerachsen, &b.Vorspannungslastfaelle, &b.Sonderlastfaelle})
        TippeBruecke(f, w, 99);
    for (int l = 0; l < kBrueckeSpuren; ++l) TippeBruecke(f, &b.Stellungen[0][l], 999);
    EXPECT_EQ(messages().size(), vorher);
    SVA_Delete(f);
    Undefine_Prop_Sheet();

    // and they still generate.  Road bridge after DIN 1072 with the default switches (G1, G2,
    // subsequent bond, probable settlement, temperature), 99 girders, spans, axes, prestress and
    // accidental load cases, 9 lanes of 999 SLW positions, counted by hand:
    //   G1 one per girder 99, G2 2, prestress 99, settlement one per axis 99, temperature 4,
    //   rest area 2 per girder and span 2 x 99 x 99 = 19602,
    //   lanes 9 x (99 surcharges per span + 999 SLW positions) = 9882, accidental 99;
    //   99 + 2 + 99 + 99 + 4 + 19602 + 9882 + 99 = 29886 load cases, numbered 1 to 29886.
    Generiere_Lastschema_Strassenbruecke_DIN1072();
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(s.Lastfaelle.Anzahl, 29886);
    EXPECT_EQ(s.Lastfaelle.tail->Nummer, 29886);
    EXPECT_EQ(Einw_Trim(s.Lastfaelle.tail->Bezeichnung), "Sonderlast (99)");
    EXPECT_EQ(Einwirkungen(),
              (std::vector<std::string>{"1 ständige Lasten", "2 Vorspannung", "3 Stützensenkung", "4 Temperaturlasten",
                                        "5 Verkehrslasten", "6 außergewöhnliche Lasten"}));
}

// Counts that reach a bridge generator beyond the page's bounds (not through the page) make no
// more than the bounds: 1e9 girders and spans give 99 x 99 rest-area pairs.
TEST_F(Brueckenschema_, TheGeneratorMakesNoMoreThanTheBounds) {
    LASTSCHEMA_BRUECKE& b = Lastschema_Bruecke(Brueckenschema::GehwegDIN1072);
    b.G1 = b.G2 = b.NachtraeglicherVerbund = b.WahrscheinlicheSenkung = b.Temperatur = 0;
    b.Hauptraeger = b.Felder = 1e9;
    Generiere_Lastschema_Gehwegbruecke_DIN1072();
    // Sidewalk per girder and span, left and right: 2 x 99 x 99 = 19602.
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 19602);
}

}  // namespace
