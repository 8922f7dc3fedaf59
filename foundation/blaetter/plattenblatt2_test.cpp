// The second plate sheet driven by scripted events: the fields by kind of foundation in cm, the
// refused values, the bending, punching and shear pages, cancel, the preview and page snapshots.
#include "foundation/blaetter/plattenblatt2.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/isva.h"
#include "foundation/blaetter/blattlauf_test.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/blaetter/vorschau.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "material/lagermatten.h"
#include "platform/brovwin.h"
#include "platform/fontmetric.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"

namespace {

using blattlauf::Bild;
using blattlauf::Lauf;
blattlauf::Lauf lauf;

bool nimm(const SVA_Item& it) { return it.kind == SVA_TEXT || it.kind == SVA_RADIO || it.kind == SVA_CHECKBOX; }
void beobachte(int area, int seite) { blattlauf::Beobachte(lauf, {nimm, "PLATTE2_PNG", "platte2", 100}, area, seite); }

bool hat(const Bild& b, const std::string& text) {
    for (const auto& t : b.texte)
        if (t == text) return true;
    return false;
}

std::string lesen(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void druecke(int area, int x, int y) {
    int ox = 0, oy = 0;
    SVA_GetScreenOrigin(area, &ox, &oy);
    scripted::pushPress(ox + x, oy + y);
    scripted::pushRelease(ox + x, oy + y);
}

// The number field bound to the double (null when the page shows none).
const SVA_Item* feld(int area, const double* wert) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_FLOAT && it->dvalue == wert) return it;
    return nullptr;
}

// The doubles the page's number fields are bound to.
std::set<const double*> felder(int area) {
    std::set<const double*> f;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_FLOAT) f.insert(it->dvalue);
    return f;
}

const SVA_Item* element(int area, int kind, const std::string& text, int nr = 0) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == kind && it->text == text && nr-- == 0) return it;
    return nullptr;
}

// Types the value into the field of the double; the page is filled again.
void tippe(int area, const double* wert, const std::string& text) {
    const SVA_Item* f = feld(area, wert);
    ASSERT_NE(f, nullptr);
    druecke(area, f->x1 + 12, f->y1 - 4);
    scripted::pushText(text);
    scripted::pushSheetResult(7);  // a code the sheet ignores
}

// A click on a radio button, check box or text button by its text.
void klicke(int area, int kind, const std::string& text, int nr = 0) {
    const SVA_Item* it = element(area, kind, text, nr);
    ASSERT_NE(it, nullptr) << text;
    if (kind == SVA_TEXT)
        druecke(area, it->x1 + 5, it->y1 - 4);
    else
        druecke(area, it->x1 - 10, it->y1 - 4);
}

// The icons of the section tables (left edge 20): append below the last row, delete in a row.
void anhaengen(int area, int top, int zeilen) { druecke(area, 20 + 3 + 15, top + 20 * zeilen - 2 + 8); }
void loeschen(int area, int top, int zeile) { druecke(area, 20 + 7, top + 20 * zeile - 2 + 8); }

// In the mat picker: the row of "R257 A" (2.57 cm²/m lengthwise, 1.13 cm²/m across), then confirm.
void matteR257() {
    int x = 0, y = 0;
    LagermattenZentrum(&x, &y);
    x -= 175;
    y -= 200;
    scripted::pushPress(x + 160, y + 41 + 87 + 7 * 30 - 9);
    scripted::pushRelease(x + 160, y + 41 + 87 + 7 * 30 - 9);
    scripted::pushClick(x + 315 + 13, y + 372 + 11);
}

std::vector<std::string> meldungen() {
    std::vector<std::string> t;
    for (const auto& m : scripted::messages())
        for (const auto& l : m.lines) t.push_back(l);
    return t;
}

class PlatteSheet2 : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        // A plate of 3.00 x 3.00 x 0.80 m with a column of 0.40 x 0.40 m in its middle.
        SetPlattenUmriss(&Talp().Platte);
        Talp().Stuetze.StuetzeX = 1.5;
        Talp().Stuetze.StuetzeY = 1.5;
        TalpProgramm().Veraltet = 0;
        SetComponentPath((tempDir() + "/POS1").c_str());
    }
    void TearDown() override {
        SetEingabeBeobachter(nullptr);
        EXPECT_EQ(lauf.ueberzaehlig, 0) << "the sheet was filled more often than the steps expect";
        ScriptedPlatform::TearDown();
    }
    static void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void seite(int n) { scripted::pushSheetResult(1000 + n - 1); }
    static void bestaetigen() { scripted::pushSheetResult(200); }
    static void abbrechen() { scripted::pushSheetResult(100); }
    static PLATTE& p() { return Talp().Platte; }
    static STUETZE& s() { return Talp().Stuetze; }
};

// ---- page 1 -------------------------------------------------------------------------------------

// The dimension fields by kind of foundation; the column shape is offered for every kind.
struct FelderFall {
    const char* name;
    int fundamenttyp, streifenart, querschnitt;
    std::vector<double* (*)()> felder;
};

double* stuetzeBx() { return &Talp().Stuetze.StuetzeBx; }
double* stuetzeBy() { return &Talp().Stuetze.StuetzeBy; }
double* stuetzeX() { return &Talp().Stuetze.StuetzeX; }
double* stuetzeY() { return &Talp().Stuetze.StuetzeY; }
double* wandabstand() { return &Talp().Stuetze.Wandabstand; }
double* platteBx() { return &Talp().Platte.PlatteBx; }
double* platteBy() { return &Talp().Platte.PlatteBy; }
double* platteH() { return &Talp().Platte.PlatteH; }

class PlatteSheet2Felder : public PlatteSheet2, public ::testing::WithParamInterface<FelderFall> {};

TEST_P(PlatteSheet2Felder, TheFirstPageShowsTheDimensionsOfItsKindOfFoundation) {
    const FelderFall& f = GetParam();
    Talp().Param.Fundamenttyp = f.fundamenttyp;
    p().Streifenart = f.streifenart;
    s().Querschnitt = f.querschnitt;
    std::set<const double*> gezeigt;
    schritt([&](int area) {
        gezeigt = felder(area);
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    std::set<const double*> erwartet;
    for (auto* g : f.felder) erwartet.insert(g());
    EXPECT_EQ(gezeigt, erwartet);
    ASSERT_EQ(lauf.bilder.size(), 1u);
    const Bild& b = lauf.bilder[0];
    EXPECT_EQ(b.seite, 1);
    for (const char* t :
         {"Stützenquerschnitt", "Rechteck", "Kreis", "Betongüte", "Stütze zentrieren", "optische", "Kontrolle"})
        EXPECT_TRUE(hat(b, t)) << t;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlatteSheet2Felder,
    ::testing::Values(
        FelderFall{"Einzelfundament", 0, 0, 0, {stuetzeBx, stuetzeBy, stuetzeX, stuetzeY, platteBx, platteBy, platteH}},
        FelderFall{"RundeStuetze", 0, 0, 1, {stuetzeBx, stuetzeX, stuetzeY, platteBx, platteBy, platteH}},
        FelderFall{"DurchlaufenderStreifen", 1, 0, 0, {stuetzeBy, stuetzeY, platteBy, platteH}},
        FelderFall{"Wandende", 1, 1, 0, {stuetzeBy, wandabstand, stuetzeY, platteBy, platteH}},
        FelderFall{"Wandluecke", 1, 2, 1, {stuetzeBy, stuetzeY, wandabstand, platteBy, platteH}}),
    [](const auto& i) { return std::string(i.param.name); });

// While the sheet is open the records hold what the fields show: lengths in cm, the basic
// reinforcement in cm²/m; confirming takes the typed values back in m and m²/m.
TEST_F(PlatteSheet2, FieldsShowCentimetresAndConfirmKeepsTheTypedValuesInMetres) {
    p().GrundbewehrungX = 1.88e-4;
    p().GrundbewehrungY = 0.0;
    double offenBx = 0, offenH = 0, offenAs = 0;
    schritt([&](int area) {
        offenBx = p().PlatteBx;
        offenH = p().PlatteH;
        tippe(area, &p().PlatteBx, "320");
    });
    schritt([](int area) { tippe(area, &p().PlatteBy, "280"); });
    schritt([](int area) { tippe(area, &s().StuetzeX, "140"); });
    schritt([](int) { seite(2); });
    schritt([&](int area) {
        offenAs = p().GrundbewehrungX;
        tippe(area, &p().GrundbewehrungY, "2.57");
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_DOUBLE_EQ(offenBx, 300.0);
    EXPECT_DOUBLE_EQ(offenH, 80.0);
    EXPECT_DOUBLE_EQ(offenAs, 1.88);
    EXPECT_DOUBLE_EQ(p().PlatteBx, 3.2);
    EXPECT_DOUBLE_EQ(p().PlatteBy, 2.8);
    EXPECT_DOUBLE_EQ(p().PlatteH, 0.8);
    EXPECT_DOUBLE_EQ(s().StuetzeX, 1.4);
    EXPECT_DOUBLE_EQ(p().GrundbewehrungX, 1.88e-4);
    EXPECT_DOUBLE_EQ(p().GrundbewehrungY, 2.57e-4);
    // The outline follows the new plate size: (0, by), (bx, by), (bx, 0), (0, 0).
    ASSERT_EQ(p().UmrissX.size(), 4u);
    EXPECT_DOUBLE_EQ(p().UmrissX[1], 3.2);
    EXPECT_DOUBLE_EQ(p().UmrissY[0], 2.8);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
}

// The wall-end distance of a strip footing and its wall-gap length are Wandabstand, the value the
// calculation reads; the column x position and x dimension stay.
TEST_F(PlatteSheet2, TheWallEndDistanceAndTheWallGapAreTheWallDistance) {
    Talp().Param.Fundamenttyp = 1;
    for (int art : {1, 2}) {
        p().Streifenart = art;
        s().Wandabstand = 0.5;
        schritt([](int area) { tippe(area, &s().Wandabstand, "120"); });
        schritt([](int) { bestaetigen(); });
        EXPECT_NE(EditPlattePropertySheet2(), 0) << art;
        EXPECT_DOUBLE_EQ(s().Wandabstand, 1.2) << art;
        EXPECT_DOUBLE_EQ(s().StuetzeX, 1.5) << art;
        EXPECT_DOUBLE_EQ(s().StuetzeBx, 0.4) << art;
    }
}

TEST_F(PlatteSheet2, CentringPutsTheColumnInThePlateMiddleAndTheWallOnlyAcross) {
    p().PlatteBx = 4.0;
    p().PlatteBy = 2.0;
    SetPlattenUmriss(&p());
    schritt([](int area) { klicke(area, SVA_TEXT, "Stütze zentrieren"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_DOUBLE_EQ(s().StuetzeX, 2.0);
    EXPECT_DOUBLE_EQ(s().StuetzeY, 1.0);

    Talp().Param.Fundamenttyp = 1;
    s().StuetzeX = 0.7;
    s().StuetzeY = 0.4;
    schritt([](int area) { klicke(area, SVA_TEXT, "Stütze zentrieren"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_DOUBLE_EQ(s().StuetzeY, 1.0);
    EXPECT_DOUBLE_EQ(s().StuetzeX, 0.7);
}

// A circular column of a single footing has its diameter in both dimensions.
TEST_F(PlatteSheet2, ACircularColumnTakesItsDiameterForBothDimensions) {
    s().StuetzeBy = 0.3;
    schritt([](int area) { klicke(area, SVA_RADIO, "Kreis"); });
    schritt([](int area) { tippe(area, &s().StuetzeBx, "50"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(s().Querschnitt, 1);
    EXPECT_DOUBLE_EQ(s().StuetzeBx, 0.5);
    EXPECT_DOUBLE_EQ(s().StuetzeBy, 0.5);
}

// The concrete grades of the design code; a lightweight grade shows its density, which the field
// keeps between 500 and 2200 kg/m³.
TEST_F(PlatteSheet2, ALightweightConcreteShowsItsDensityWithinItsLimits) {
    Talp().Param.NormBeton = 1;
    p().Material.Betonguete = 8;  // LC25/28
    p().Material.Beton.Leichtbeton = 1;
    p().Material.Beton.Dichte = 1800.0;
    bool dichte = false;
    schritt([&](int area) {
        dichte = feld(area, &p().Material.Beton.Dichte) != nullptr;
        tippe(area, &p().Material.Beton.Dichte, "2500");
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_TRUE(dichte);
    ASSERT_FALSE(lauf.bilder.empty());
    EXPECT_TRUE(hat(lauf.bilder[0], "kg/m\xFA"));
    EXPECT_EQ(p().Material.Betonguete, 8);
    EXPECT_EQ(p().Material.Beton.Leichtbeton, 1);
    EXPECT_DOUBLE_EQ(p().Material.Beton.Dichte, 2200.0);
    EXPECT_EQ(p().Material.Beton.Name, "LC25/28");

    // A normal-weight grade has no density line.
    p().Material.Beton.Leichtbeton = 0;
    schritt([&](int area) {
        dichte = feld(area, &p().Material.Beton.Dichte) != nullptr;
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_FALSE(dichte);
}

// A grade of the other design code is not in the lists: confirming without choosing keeps it.
TEST_F(PlatteSheet2, AGradeTheListsDoNotHoldStaysWhenNoneIsChosen) {
    Talp().Param.NormBeton = 0;
    p().Material.Betonguete = 8;    // C25/30
    p().Material.StahlBiegung = 4;  // BSt 500 S(B)
    schritt([](int) { seite(2); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(p().Material.Betonguete, 8);
    EXPECT_EQ(p().Material.StahlBiegung, 4);
}

// ---- the checks ------------------------------------------------------------------------------

struct PruefFall {
    const char* name;
    int seite;
    double* (*wert)();
    const char* eingabe;
    std::vector<std::string> meldungen;
};

double* randXOben() { return &Talp().Platte.RandXOben; }
double* randYUnten() { return &Talp().Platte.RandYUnten; }

class PlatteSheet2Pruefung : public PlatteSheet2, public ::testing::WithParamInterface<PruefFall> {};

// A value that cannot be calculated keeps the sheet open with its message, its field showing cm
// again; a cancel then leaves the records as they were.
TEST_P(PlatteSheet2Pruefung, AConfirmationWithValuesThatCannotBeCalculatedIsRefused) {
    const PruefFall& f = GetParam();
    const double vorher = *f.wert();
    double danach = 0;
    if (f.seite > 1) schritt([&](int) { seite(f.seite); });
    schritt([&](int area) { tippe(area, f.wert(), f.eingabe); });
    schritt([](int) { bestaetigen(); });
    schritt([&](int) {
        danach = *f.wert();
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(meldungen(), f.meldungen);
    EXPECT_DOUBLE_EQ(danach, std::stod(f.eingabe));  // the value as typed, in cm
    EXPECT_DOUBLE_EQ(*f.wert(), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, PlatteSheet2Pruefung,
    ::testing::Values(
        PruefFall{"NegativeHoehe",
                  1,
                  platteH,
                  "-5",
                  {"FEHLER: Negative Plattenhöhe nicht zulässig (Plattenhöhe: zulässig 10.0 bis 500.0 cm)!"}},
        PruefFall{"PlatteOhneBreite",
                  1,
                  platteBy,
                  "0",
                  // the field at fault alone: the column is not compared with a plate of no width
                  {"FEHLER: Plattenabmessungen müssen größer Null sein (Plattenabmessung in y-Richtung: zulässig "
                   "10.0 bis 5000.0 cm)!"}},
        // 10 cm from the edge, a column of 40 cm reaches 10 cm beyond it.
        PruefFall{
            "StuetzeAmRand", 1, stuetzeX, "10", {"FEHLER: Stütze in x-Richtung außerhalb der Plattenabmessungen!"}},
        PruefFall{"StuetzeBreiterAlsPlatte",
                  1,
                  stuetzeBx,
                  "400",
                  {"FEHLER: Stützenabmessungen (x-Richtung) größer Plattenbreite!",
                   "FEHLER: Stütze in x-Richtung außerhalb der Plattenabmessungen!"}},
        // 76 cm of concrete above the top layer is no edge distance of bars (at most 50 cm).
        PruefFall{"RandabstandZuGross",
                  2,
                  randXOben,
                  "76",
                  {"FEHLER: Randabstand (x-Richtung, oben) zu groß (Randabstand (x-Richtung, oben): zulässig 1.0 bis "
                   "50.0 cm)!"}},
        PruefFall{"RandabstandNull",
                  2,
                  randYUnten,
                  "0",
                  {"FEHLER: Randabstand (y-Richtung, unten) muß größer Null sein (Randabstand (y-Richtung, unten): "
                   "zulässig 1.0 bis 50.0 cm)!"}}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- page 2 --------------------------------------------------------------------------------

TEST_F(PlatteSheet2, TheBendingPageShowsItsParametersByDesignCodeAndFoundation) {
    Talp().Param.NormBeton = 1;
    schritt([](int) { seite(2); });
    schritt([](int) { abbrechen(); });
    EditPlattePropertySheet2();
    Talp().Param.NormBeton = 0;
    Talp().Param.Fundamenttyp = 1;
    schritt([](int) { seite(2); });
    schritt([](int) { abbrechen(); });
    EditPlattePropertySheet2();
    ASSERT_EQ(lauf.bilder.size(), 4u);
    const Bild& einzel = lauf.bilder[1];
    const Bild& streifen = lauf.bilder[3];
    EXPECT_EQ(einzel.seite, 2);
    for (const char* t :
         {"Stahlrandabstände", "Stahlgüte", "Grundbewehrung", "Matte wählen", "Bemessungsparameter",
          "Mindestbewehrung zur", "berücksichtigen", "Verteilung der Bewehrung", "gleichmäßig", "nach Heft 240",
          "Abhebende Plattenbereiche", "bemessen", "Bemessungsschnitte", "Stützenschwerpunkt", "Stützen-/Köcherrand"})
        EXPECT_TRUE(hat(einzel, t)) << t;
    for (const char* t : {"Wandschwerpunkt", "Wandanschnitt", "Abhebende Plattenbereiche"})
        EXPECT_TRUE(hat(streifen, t)) << t;
    for (const char* t : {"Mindestbewehrung zur", "Verteilung der Bewehrung", "Stützenschwerpunkt"})
        EXPECT_FALSE(hat(streifen, t)) << t;
}

// The extra design sections are the rows of the page's table; confirming puts the standard
// sections of the column first.  Column 0.40 x 0.40 m at (1.50, 1.50): at its faces the sections
// of kind 1 lie at y = 1.50 -/+ 0.20 with the width 0.40, those of kind 2 at x = 1.50 -/+ 0.20.
TEST_F(PlatteSheet2, TheDesignSectionTableGivesTheSectionsAfterTheStandardOnes) {
    PLATTE& pl = p();
    pl.SchnittLage = 0;
    pl.Schnitte.resize(5);
    pl.Schnitte[2].Art = 1;
    pl.Schnitte[2].y = 1.0;
    pl.Schnitte[3].Art = 2;
    pl.Schnitte[3].x = 0.8;
    pl.Schnitte[4].Art = 3;  // no section line: not shown
    std::vector<PLATTE2_SCHNITT> anfangs;
    int zeilenTexte = 0;
    schritt([](int) { seite(2); });
    schritt([&](int area) {
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next) {
            if (it->kind == SVA_FLOAT && it->text == "%5.2f" && it->dvalue != &p().GrundbewehrungX &&
                it->dvalue != &p().GrundbewehrungY)
                anfangs.push_back(*reinterpret_cast<const PLATTE2_SCHNITT*>(reinterpret_cast<const char*>(it->dvalue) -
                                                                            offsetof(PLATTE2_SCHNITT, Lage)));
            if (it->kind == SVA_TEXT && (it->text == "bei  y =" || it->text == "bei  x =")) ++zeilenTexte;
        }
        klicke(area, SVA_RADIO, "Stützen-/Köcherrand");
    });
    schritt([](int area) { anhaengen(area, 350, 2); });
    schritt([](int area) {
        // The new row at the end: a section of kind 1; its position 2.25 m.
        const SVA_Item* f = nullptr;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
            if (it->kind == SVA_FLOAT && it->text == "%5.2f" && it->dvalue != &p().GrundbewehrungX &&
                it->dvalue != &p().GrundbewehrungY)
                f = it;
        ASSERT_NE(f, nullptr);
        druecke(area, f->x1 + 12, f->y1 - 4);
        scripted::pushText("2.25");
        scripted::pushSheetResult(7);
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);

    // At the first filling the rows are numbered from 0 in table order.
    ASSERT_EQ(anfangs.size(), 2u);
    EXPECT_EQ(anfangs[0].Nr, 0);
    EXPECT_EQ(anfangs[0].Art, 1);
    EXPECT_DOUBLE_EQ(anfangs[0].Lage, 1.0);
    EXPECT_EQ(anfangs[1].Nr, 1);
    EXPECT_EQ(anfangs[1].Art, 2);
    EXPECT_DOUBLE_EQ(anfangs[1].Lage, 0.8);
    EXPECT_EQ(zeilenTexte, 2);

    EXPECT_EQ(pl.SchnittLage, 1);
    ASSERT_EQ(pl.Schnitte.size(), 7u);
    struct Soll {
        double x, y, b, w;
        int art;
    };
    const double h = std::numbers::pi / 2;
    const Soll soll[7] = {{1.5, 1.3, 0.4, 0, 1}, {1.5, 1.7, 0.4, 0, 1}, {1.3, 1.5, 0.4, h, 2}, {1.7, 1.5, 0.4, h, 2},
                          {1.5, 1.0, 0.4, 0, 1}, {0.8, 1.5, 0.4, h, 2}, {1.5, 2.25, 0.4, 0, 1}};
    for (int i = 0; i < 7; ++i) {
        const BIEGESCHNITT& b = pl.Schnitte[static_cast<size_t>(i)];
        EXPECT_NEAR(b.x, soll[i].x, 1e-12) << i;
        EXPECT_NEAR(b.y, soll[i].y, 1e-12) << i;
        EXPECT_NEAR(b.Breite, soll[i].b, 1e-12) << i;
        EXPECT_DOUBLE_EQ(b.Winkel, soll[i].w) << i;
        EXPECT_EQ(b.Art, soll[i].art) << i;
    }
}

TEST_F(PlatteSheet2, AMatWithUnequalAreasAsksItsDirectionOnASingleFooting) {
    double offen = 0;
    schritt([](int) { seite(2); });
    schritt([](int area) {
        klicke(area, SVA_TEXT, "Matte wählen");
        matteR257();
        // The direction dialog of 244 x 90 pixels around the screen centre: "y-Achse", confirm.
        const int x1 = NPIXEL_X / 2 - 122, y1 = NPIXEL_Y / 2 - 45;
        // Its choices stand below the question, lower where the sheet font is higher than 9 pixels.
        const int tiefer = std::max(0, 27 + PS_Inquire_Font_Metric(4096).height - 36);
        scripted::pushClick(x1 + 34, y1 + 61 + tiefer);
        scripted::pushSheetResult(4);
    });
    schritt([&](int) {
        offen = p().GrundbewehrungX;
        bestaetigen();
    });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_NEAR(offen, 1.13, 1e-9);  // shown in cm²/m
    EXPECT_NEAR(p().GrundbewehrungX, 0.000113, 1e-12);
    EXPECT_NEAR(p().GrundbewehrungY, 0.000257, 1e-12);
}

TEST_F(PlatteSheet2, OnAStripFootingTheMatsTransverseAreaGoesToXWithoutAsking) {
    Talp().Param.Fundamenttyp = 1;
    schritt([](int) { seite(2); });
    schritt([](int area) {
        klicke(area, SVA_TEXT, "Matte wählen");
        matteR257();
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_NEAR(p().GrundbewehrungX, 0.000113, 1e-12);
    EXPECT_NEAR(p().GrundbewehrungY, 0.000257, 1e-12);
}

// ---- page 4 ------------------------------------------------------------------------------

// Every row of the shear table becomes a shear section, at the column position as confirmed:
// more rows than design sections, a row deleted, a row's kind changed.
TEST_F(PlatteSheet2, EveryRowOfTheShearTableBecomesAShearSection) {
    PLATTE& pl = p();
    pl.Schubschnitte.resize(4);
    for (int i = 0; i < 4; ++i) {
        pl.Schubschnitte[static_cast<size_t>(i)].Art = 1;
        pl.Schubschnitte[static_cast<size_t>(i)].y = 0.5 + 0.5 * i;
    }
    pl.Schnitte.clear();
    schritt([](int area) { tippe(area, &s().StuetzeX, "140"); });
    schritt([](int) { seite(4); });
    schritt([](int area) { loeschen(area, 50, 0); });
    schritt([](int area) { klicke(area, SVA_RADIO, "y-", 1); });
    schritt([](int area) { anhaengen(area, 50, 3); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    // Rows: y 1.0, x 1.5 (kind changed, position kept), y 2.0, and the template row y 0.0.
    ASSERT_EQ(pl.Schubschnitte.size(), 4u);
    const SCHUBSCHNITTLAGE* q = pl.Schubschnitte.data();
    EXPECT_EQ(q[0].Art, 1);
    EXPECT_DOUBLE_EQ(q[0].x, 1.4);
    EXPECT_DOUBLE_EQ(q[0].y, 1.0);
    EXPECT_EQ(q[1].Art, 2);
    EXPECT_DOUBLE_EQ(q[1].x, 1.5);
    EXPECT_DOUBLE_EQ(q[1].y, 1.5);
    EXPECT_DOUBLE_EQ(q[1].Winkel, std::numbers::pi / 2);
    EXPECT_EQ(q[2].Art, 1);
    EXPECT_DOUBLE_EQ(q[2].y, 2.0);
    EXPECT_EQ(q[3].Art, 1);
    EXPECT_DOUBLE_EQ(q[3].y, 0.0);
    EXPECT_DOUBLE_EQ(q[3].Winkel, 0.0);
}

TEST_F(PlatteSheet2, ThePunchingPageShowsNothing) {
    int elemente = -1;
    schritt([](int) { seite(3); });
    schritt([&](int area) {
        elemente = 0;
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next) ++elemente;
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(elemente, 0);
}

// ---- cancel, preview -------------------------------------------------------------------------

// A cancel after changes on every page gives back both records exactly, sections included.
TEST_F(PlatteSheet2, CancelRestoresPlateAndColumnCompletely) {
    PLATTE& pl = p();
    pl.PlatteBx = 2.85;
    SetPlattenUmriss(&pl);
    pl.Schnitte.resize(3);
    pl.Schnitte[2].y = 0.9;
    pl.Schubschnitte.resize(2);
    const PLATTE vorherP = pl;
    const STUETZE vorherS = s();
    schritt([](int area) { tippe(area, &p().PlatteBx, "410"); });
    schritt([](int area) { klicke(area, SVA_RADIO, "Kreis"); });
    schritt([](int) { seite(2); });
    schritt([](int area) { tippe(area, &p().RandXOben, "7"); });
    schritt([](int area) { anhaengen(area, 350, 1); });
    schritt([](int) { seite(4); });
    schritt([](int area) { loeschen(area, 50, 0); });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(pl.PlatteBx, vorherP.PlatteBx);  // bit for bit
    EXPECT_EQ(pl.RandXOben, vorherP.RandXOben);
    EXPECT_EQ(pl.UmrissX, vorherP.UmrissX);
    ASSERT_EQ(pl.Schnitte.size(), 3u);
    EXPECT_EQ(pl.Schnitte[2].y, 0.9);
    EXPECT_EQ(pl.Schubschnitte.size(), 2u);
    EXPECT_EQ(s().Querschnitt, vorherS.Querschnitt);
    EXPECT_EQ(s().StuetzeBx, vorherS.StuetzeBx);
    EXPECT_EQ(s().StuetzeX, vorherS.StuetzeX);
}

// What the system drawing of the preview saw of the records.
struct Gesehen {
    int aufrufe = 0;
    double platteBx = 0, platteBy = 0, stuetzeX = 0, wand = 0, umriss = 0;
} gesehen;

int zeichnung(std::FILE*, double) {
    ++gesehen.aufrufe;
    gesehen.platteBx = Talp().Platte.PlatteBx;
    gesehen.platteBy = Talp().Platte.PlatteBy;
    gesehen.stuetzeX = Talp().Stuetze.StuetzeX;
    gesehen.wand = Talp().Stuetze.Wandabstand;
    gesehen.umriss = Talp().Platte.UmrissX.empty() ? 0 : Talp().Platte.UmrissX[1];
    return 0;
}

void vorschau(int area) {
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_CLICKAREA && it->x1 == 60 && it->y1 == 0) {
            druecke(area, 70, 15);
            return;
        }
    ADD_FAILURE() << "no preview button";
}

// The preview draws in m although the sheet holds cm, also the values this page does not show (a
// strip footing's plate length, the outline), and leaves the output list alone.
TEST_F(PlatteSheet2, ThePreviewDrawsInMetresAndLeavesTheOutputList) {
    {
        std::ofstream alt(tempDir() + "/POS1.ZAV");
        alt << "berechnet";
    }
    SetSystemZeichnung(zeichnung);
    gesehen = Gesehen{};
    Talp().Param.Fundamenttyp = 1;
    p().Streifenart = 1;
    s().Wandabstand = 0.6;
    double offen = 0;
    schritt([](int area) { tippe(area, &p().PlatteBy, "250"); });
    schritt([](int area) {
        vorschau(area);
        scripted::pushSheetResult(7);
    });
    schritt([&](int) {
        offen = p().PlatteBy;
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(gesehen.aufrufe, 1);
    EXPECT_DOUBLE_EQ(gesehen.platteBy, 2.5);
    EXPECT_DOUBLE_EQ(gesehen.platteBx, 3.0);
    EXPECT_DOUBLE_EQ(gesehen.stuetzeX, 1.5);
    EXPECT_DOUBLE_EQ(gesehen.wand, 0.6);
    EXPECT_DOUBLE_EQ(gesehen.umriss, 3.0);
    EXPECT_DOUBLE_EQ(offen, 250.0);  // the sheet still shows cm
    EXPECT_DOUBLE_EQ(p().PlatteBy, 3.0);
    EXPECT_EQ(lesen(tempDir() + "/POS1.ZAV"), "berechnet");
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
}

TEST_F(PlatteSheet2, APreviewOfValuesThatCannotBeCalculatedDrawsNothing) {
    SetSystemZeichnung(zeichnung);
    gesehen = Gesehen{};
    schritt([](int area) { tippe(area, &p().PlatteH, "0"); });
    schritt([](int area) {
        vorschau(area);
        scripted::pushSheetResult(7);
    });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(gesehen.aufrufe, 0);
    EXPECT_TRUE(scripted::viewerCalls().empty());
    // A height of 0 is no height: refused as zero, not as a negative one.
    EXPECT_EQ(meldungen(), std::vector<std::string>{
                               "FEHLER: Plattenhöhe muß größer Null sein (Plattenhöhe: zulässig 10.0 bis 500.0 cm)!"});
}

// The four pages as pictures (PLATTE2_PNG=dir keeps them); the sheet reopens on the page shown last.
TEST_F(PlatteSheet2, SnapshotsOfThePagesAndTheSheetReopensOnTheLastPage) {
    p().Schnitte.resize(3);
    p().Schnitte[2].y = 1.0;
    p().Schubschnitte.resize(2);
    p().Schubschnitte[1].Art = 2;
    Talp().Param.NormBeton = 1;
    const char* d = std::getenv("PLATTE2_PNG");
    const std::string dir = d ? d : tempDir();
    for (int n = 1; n <= 4; ++n)
        schritt([dir, n](int) {
            scripted::savePng(dir + "/platte2-seite" + std::to_string(n) + ".png");
            if (n < 4)
                seite(n + 1);
            else
                abbrechen();
        });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    for (int n = 1; n <= 4; ++n) EXPECT_FALSE(lesen(dir + "/platte2-seite" + std::to_string(n) + ".png").empty());
    int seiteDanach = 0;
    schritt([&](int) {
        seiteDanach = lauf.bilder.back().seite;
        abbrechen();
    });
    EditPlattePropertySheet2();
    EXPECT_EQ(seiteDanach, 4);
}

}  // namespace

// A refused confirmation takes every shown value back into m before the checks; the sheet stays
// open, the page shows cm again, and the next confirmation takes the corrected value once, with
// the values of a page shown before the refusal neither divided twice nor left in cm.  A column
// of 4.00 m on a plate of 3.00 m is refused; corrected to 50 cm at the plate middle (1.50, 1.50)
// the sections at the column centroid are (1.50, 1.50), each as wide as the column across its
// line: 0.40 (y dimension) for the section of kind 1 along x, 0.50 (x dimension) for kind 2, in m.
TEST_F(PlatteSheet2, AfterARefusedConfirmationTheCorrectedValuesAreTakenInMetresOnce) {
    p().GrundbewehrungX = 1.88e-4;
    p().SchnittLage = 0;
    schritt([](int) { seite(2); });
    schritt([](int) { seite(1); });
    schritt([](int area) { tippe(area, &s().StuetzeBx, "400"); });
    schritt([](int) { bestaetigen(); });
    double offenBx = 0, offenH = 0;
    schritt([&](int area) {
        offenBx = s().StuetzeBx;
        offenH = p().PlatteH;
        tippe(area, &s().StuetzeBx, "50");
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    EXPECT_EQ(meldungen(),
              (std::vector<std::string>{"FEHLER: Stützenabmessungen (x-Richtung) größer Plattenbreite!",
                                        "FEHLER: Stütze in x-Richtung außerhalb der Plattenabmessungen!"}));
    EXPECT_DOUBLE_EQ(offenBx, 400.0);  // shown in cm again
    EXPECT_DOUBLE_EQ(offenH, 80.0);
    EXPECT_DOUBLE_EQ(s().StuetzeBx, 0.5);
    EXPECT_DOUBLE_EQ(s().StuetzeBy, 0.4);
    EXPECT_DOUBLE_EQ(s().StuetzeX, 1.5);
    EXPECT_DOUBLE_EQ(p().PlatteH, 0.8);
    EXPECT_DOUBLE_EQ(p().PlatteBx, 3.0);
    EXPECT_DOUBLE_EQ(p().GrundbewehrungX, 1.88e-4);
    ASSERT_GE(p().Schnitte.size(), 2u);
    EXPECT_DOUBLE_EQ(p().Schnitte[0].x, 1.5);
    EXPECT_DOUBLE_EQ(p().Schnitte[0].y, 1.5);
    EXPECT_DOUBLE_EQ(p().Schnitte[0].Breite, 0.4);
    EXPECT_DOUBLE_EQ(p().Schnitte[1].Breite, 0.5);
}

// The sections the sheet confirmed go through the input file: an extra section of kind 2 at
// x = 0.80 m beside the two standard sections at the centroid of the column 0.40 x 0.40 m at
// (1.50, 1.50), the shear sections of kind 1 at y = 1.00 m and of kind 2 at x = 2.10 m (each
// through the column's other coordinate), and the plate height typed as 70 cm = 0.70 m.  On the
// loaded data the sheet shows the extra row at 0.80 m and the shear rows at 1.00 and 2.10 m again.
TEST_F(PlatteSheet2, TheConfirmedSectionsComeBackFromTheInputFile) {
    PLATTE& pl = p();
    pl.SchnittLage = 0;
    pl.Schnitte.resize(3);
    pl.Schnitte[2].Art = 2;
    pl.Schnitte[2].x = 0.8;
    pl.Schubschnitte.resize(2);
    pl.Schubschnitte[0].Art = 1;
    pl.Schubschnitte[0].y = 1.0;
    pl.Schubschnitte[1].Art = 2;
    pl.Schubschnitte[1].x = 2.1;
    schritt([](int area) { tippe(area, &p().PlatteH, "70"); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditPlattePropertySheet2(), 0);
    ASSERT_EQ(pl.Schnitte.size(), 3u);
    ASSERT_EQ(pl.Schubschnitte.size(), 2u);
    SetDatensatzSchreibenErlaubt(1);
    SetDatensatzLesenErlaubt(1);
    const std::string datei = tempDir() + "/SCHNITTE.INP";
    ASSERT_EQ(SpeichereDatensatz(datei), 0) << DatensatzSchreibfehler();
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(datei), 0) << DatensatzLesefehler();
    const PLATTE& g = p();
    EXPECT_NEAR(g.PlatteH, 0.7, 1e-9);
    ASSERT_EQ(g.Schnitte.size(), 3u);
    const double h = std::numbers::pi / 2;
    const double soll[3][5] = {{1.5, 1.5, 0.4, 0, 1}, {1.5, 1.5, 0.4, h, 2}, {0.8, 1.5, 0.4, h, 2}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(g.Schnitte[i].x, soll[i][0], 1e-9) << i;
        EXPECT_NEAR(g.Schnitte[i].y, soll[i][1], 1e-9) << i;
        EXPECT_NEAR(g.Schnitte[i].Breite, soll[i][2], 1e-9) << i;
        EXPECT_NEAR(g.Schnitte[i].Winkel, soll[i][3], 1e-6) << i;
        EXPECT_EQ(g.Schnitte[i].Art, static_cast<int>(soll[i][4])) << i;
    }
    ASSERT_EQ(g.Schubschnitte.size(), 2u);
    EXPECT_EQ(g.Schubschnitte[0].Art, 1);
    EXPECT_NEAR(g.Schubschnitte[0].x, 1.5, 1e-9);
    EXPECT_NEAR(g.Schubschnitte[0].y, 1.0, 1e-9);
    EXPECT_EQ(g.Schubschnitte[1].Art, 2);
    EXPECT_NEAR(g.Schubschnitte[1].x, 2.1, 1e-9);
    EXPECT_NEAR(g.Schubschnitte[1].y, 1.5, 1e-9);
    // The sheet on the loaded data.
    std::vector<double> lagen;
    auto lesen = [&](int area) {
        for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
            if (it->kind == SVA_FLOAT && it->text == "%5.2f" && it->dvalue != &p().GrundbewehrungX &&
                it->dvalue != &p().GrundbewehrungY)
                lagen.push_back(*it->dvalue);
    };
    schritt([](int) { seite(2); });
    schritt([&](int area) {
        lesen(area);
        seite(4);
    });
    schritt([&](int area) {
        lesen(area);
        abbrechen();
    });
    EXPECT_EQ(EditPlattePropertySheet2(), 0);
    ASSERT_EQ(lagen.size(), 3u);
    EXPECT_NEAR(lagen[0], 0.8, 1e-9);
    EXPECT_NEAR(lagen[1], 1.0, 1e-9);
    EXPECT_NEAR(lagen[2], 2.1, 1e-9);
}
