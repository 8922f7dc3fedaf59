// The values of the plate sheet: display units and choices, columns of every kind, design and
// shear sections, the column positions, the input checks in order, and the punching limits.
#include "foundation/modell/plattenwerte.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <numbers>
#include "base/igeo2d.h"
#include "platform/brovwin.h"
#include "platform/modulereset.h"
#include "platform/scripted.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"

namespace {

// What the checks did to the fields of the sheet.
struct Felder {
    std::vector<std::pair<int, int>> farben;  // field, colour
    std::vector<int> editiert;
} felder;

class Plattenwerte : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        felder = Felder{};
        PLATTEN_FELDER f;
        f.farbe = [](int feld, int c) { felder.farben.push_back({feld, c}); };
        f.editieren = [](int feld) { felder.editiert.push_back(feld); };
        SetPlattenFelder(f);
        SetPlattenUmriss(&Talp().Platte);
    }
    static PLATTEN_ANZEIGE& a() { return PlattenWerte().Anzeige; }
    static std::vector<std::string> fehlerTexte() {
        std::vector<std::string> t;
        for (const auto& m : messages())
            for (const auto& l : m.lines) t.push_back(l);
        return t;
    }
    static std::vector<int> rot() {
        std::vector<int> r;
        for (auto [feld, c] : felder.farben)
            if (c == RED_CI) r.push_back(feld);
        return r;
    }
};

TEST_F(Plattenwerte, DisplayBlockShowsCentimetresAndChoicesFromOne) {
    TALP_DATEN& d = Talp();
    d.Platte.PlatteBx = 2.5;
    d.Platte.RandYUnten = 0.07;
    d.Platte.GrundbewehrungX = 1.88e-4;
    d.Platte.SchubspannungNach = 2;
    d.Platte.BetaArt = 3;
    d.Platte.AcritRegel = 0;
    d.Platte.DurchstanzBewehrungsart = 1;
    d.Stuetze.StuetzeX = 1.2;
    PlattenWerteOeffnen();
    EXPECT_DOUBLE_EQ(a().PlatteBx, 250.0);
    EXPECT_DOUBLE_EQ(a().RandYUnten, 7.0);
    EXPECT_DOUBLE_EQ(a().GrundbewehrungX, 1.88);
    EXPECT_DOUBLE_EQ(a().StuetzeX, 120.0);
    EXPECT_EQ(a().SchubspannungNach, 3);
    EXPECT_EQ(a().BetaArt, 4);
    EXPECT_EQ(a().AcritRegel, 2);
    EXPECT_EQ(a().DurchstanzBewehrungsart, 2);

    GetLocalvalue();
    const PLATTE& w = PlattenWerte().Platte;
    EXPECT_DOUBLE_EQ(w.PlatteBx, 2.5);
    EXPECT_NEAR(w.GrundbewehrungX, 1.88e-4, 1e-15);
    EXPECT_EQ(w.SchubspannungNach, 2);
    EXPECT_EQ(w.BetaArt, 3);
    EXPECT_EQ(w.AcritRegel, 0);
    EXPECT_EQ(w.DurchstanzBewehrungsart, 1);
    // The global record is untouched until the sheet takes the copies over.
    a().PlatteBx = 400.0;
    GetLocalvalue();
    EXPECT_DOUBLE_EQ(PlattenWerte().Platte.PlatteBx, 4.0);
    EXPECT_DOUBLE_EQ(d.Platte.PlatteBx, 2.5);
    EXPECT_EQ(PlattenWerte().Platte.UmrissX, (std::vector<double>{0.0, 4.0, 4.0, 0.0}));
}

TEST_F(Plattenwerte, StudsAndUnknownBetaChoiceKeepWhatTheRecordCannotHold) {
    PlattenWerteOeffnen();
    a().DurchstanzBewehrungsart = 3;
    a().SchubspannungNach = 1;
    a().BetaArt = 7;
    const int beta = Talp().Platte.BetaArt;
    GetLocalvalue();
    EXPECT_EQ(PlattenWerte().Platte.DurchstanzBewehrungsart, 0);
    EXPECT_EQ(PlattenWerte().Platte.SchubspannungNach, 0);
    EXPECT_EQ(PlattenWerte().Platte.BetaArt, beta);
}

TEST_F(Plattenwerte, StripFootingKeepsWallGapAndWallEndInTheDistanceField) {
    TALP_DATEN& d = Talp();
    d.Param.Fundamenttyp = 1;
    d.Platte.Streifenart = 2;
    d.Stuetze.Wandabstand = 0.9;
    PlattenWerteOeffnen();
    EXPECT_DOUBLE_EQ(a().StuetzeBx, 90.0);
    a().StuetzeBx = 120.0;
    GetLocalvalue();
    EXPECT_DOUBLE_EQ(PlattenWerte().Stuetze.Wandabstand, 1.2);
    EXPECT_DOUBLE_EQ(PlattenWerte().Stuetze.StuetzeBx, d.Stuetze.StuetzeBx);

    d.Platte.Streifenart = 1;
    PlattenWerteOeffnen();
    EXPECT_DOUBLE_EQ(a().StuetzeX, 90.0);
    a().StuetzeX = 30.0;
    GetLocalvalue();
    EXPECT_DOUBLE_EQ(PlattenWerte().Stuetze.Wandabstand, 0.3);
    EXPECT_DOUBLE_EQ(PlattenWerte().Stuetze.StuetzeX, d.Stuetze.StuetzeX);
}

TEST_F(Plattenwerte, SteelBasePlateGivesTheColumnDimensions) {
    Talp().Param.Stuetzenanschluss = 2;
    Talp().Stuetze.Querschnitt = 1;
    StahlFussPlatte().bx = 350.0;
    StahlFussPlatte().by = 500.0;
    PlattenWerteOeffnen();
    EXPECT_EQ(a().Querschnitt, 1);
    EXPECT_DOUBLE_EQ(a().StuetzeBx, 35.0);
    EXPECT_DOUBLE_EQ(a().StuetzeBy, 50.0);
    EXPECT_FALSE(PlattenWerte().StuetzeEditierbar);
}

TEST_F(Plattenwerte, CircularColumnTakesItsDiameterForBothDimensions) {
    PlattenWerteOeffnen();
    a().Querschnitt = 2;
    a().StuetzeBx = 50.0;
    a().StuetzeBy = 30.0;
    GetLocalvalue();
    EXPECT_EQ(PlattenWerte().Stuetze.Querschnitt, 1);
    EXPECT_DOUBLE_EQ(PlattenWerte().Stuetze.StuetzeBy, 0.5);
    EXPECT_DOUBLE_EQ(a().StuetzeBy, 50.0);  // the y dimension shown becomes the diameter
}

TEST_F(Plattenwerte, DesignSectionsAtFacesOrCentroidThenTheExtraOnes) {
    PlattenWerteOeffnen();
    a().StuetzeX = 150.0;
    a().StuetzeY = 100.0;
    a().StuetzeBx = 40.0;
    a().StuetzeBy = 60.0;
    a().SchnittLage = 2;
    a().ZusatzEin = 1;
    PlattenWerte().ZusatzX = {0.5};
    PlattenWerte().ZusatzY = {2.0, 2.5};
    GetLocalvalue();
    const std::vector<BIEGESCHNITT>& s = PlattenWerte().Platte.Schnitte;
    ASSERT_EQ(s.size(), 7u);
    EXPECT_EQ(PlattenWerte().Platte.SchnittLage, 1);
    EXPECT_DOUBLE_EQ(s[0].y, 0.7);
    EXPECT_DOUBLE_EQ(s[1].y, 1.3);
    EXPECT_DOUBLE_EQ(s[0].Breite, 0.6);
    EXPECT_DOUBLE_EQ(s[2].x, 1.3);
    EXPECT_DOUBLE_EQ(s[3].x, 1.7);
    EXPECT_EQ(s[3].Art, 2);
    EXPECT_DOUBLE_EQ(s[4].x, 0.5);
    EXPECT_EQ(s[4].Art, 2);
    EXPECT_DOUBLE_EQ(s[4].y, 1.0);
    EXPECT_DOUBLE_EQ(s[6].y, 2.5);
    EXPECT_EQ(s[6].Art, 1);

    // Reopened, the extra sections come back into the lists; switched off they are dropped.
    Talp().Platte = PlattenWerte().Platte;
    PlattenWerteOeffnen();
    EXPECT_EQ(a().ZusatzAnzahl, 3);
    EXPECT_EQ(PlattenWerte().ZusatzY, (std::vector<double>{2.0, 2.5}));
    a().SchnittLage = 1;
    a().ZusatzEin = 0;
    a().StuetzeBx = 40.0;
    a().StuetzeBy = 60.0;
    GetLocalvalue();
    ASSERT_EQ(PlattenWerte().Platte.Schnitte.size(), 2u);
    EXPECT_DOUBLE_EQ(PlattenWerte().Platte.Schnitte[0].x, 1.5);
    // Through the centre the moment is rounded over the support width across the section line:
    // the y design (kind 1, the line along x) over the column's 0.60 m in y, the x design over 0.40 m.
    EXPECT_EQ(PlattenWerte().Platte.Schnitte[0].Art, 1);
    EXPECT_DOUBLE_EQ(PlattenWerte().Platte.Schnitte[0].Breite, 0.6);
    EXPECT_EQ(PlattenWerte().Platte.Schnitte[1].Art, 2);
    EXPECT_DOUBLE_EQ(PlattenWerte().Platte.Schnitte[1].Breite, 0.4);
    EXPECT_DOUBLE_EQ(PlattenWerte().Platte.Schnitte[1].Winkel, std::numbers::pi / 2);
}

TEST_F(Plattenwerte, ShearRowsBecomeShearSectionsAtTheColumn) {
    PlattenWerteOeffnen();
    GetLocalvalue();
    _GetValuesSchubbemessung({{0, 1, 80.0}, {1, 2, 220.0}});
    const std::vector<SCHUBSCHNITTLAGE>& s = PlattenWerte().Platte.Schubschnitte;
    ASSERT_EQ(s.size(), 2u);
    EXPECT_DOUBLE_EQ(s[0].y, 0.8);
    EXPECT_DOUBLE_EQ(s[0].x, PlattenWerte().Stuetze.StuetzeX);
    EXPECT_DOUBLE_EQ(s[1].x, 2.2);
    EXPECT_EQ(s[1].Art, 2);
    const std::vector<SCHUBSCHNITT_ZEILE> z = SchubschnittZeilen();
    ASSERT_EQ(z.size(), 2u);
    EXPECT_DOUBLE_EQ(z[1].Lage, 220.0);
    _GetValuesSchubbemessung({});
    EXPECT_TRUE(PlattenWerte().Platte.Schubschnitte.empty());
}

// ---- design and shear sections on the plate ----------------------------------------------------

struct SchnittFall {
    const char* name;
    int fundamenttyp;
    std::vector<double> zusatzX, zusatzY;  // extra design sections, m
    std::vector<SCHUBSCHNITT_ZEILE> schub;
    std::vector<std::string> texte;  // the failures in order
};

class Schnittlage : public Plattenwerte, public ::testing::WithParamInterface<SchnittFall> {};

// A plate of 280.5 cm by 260.0 cm: a section position lies on it from 0 to 280.5 cm in x and from
// 0 to 260.0 cm in y, the edges included; the strip footing runs on along x.
TEST_P(Schnittlage, APositionBesideThePlateIsRefusedWithTheRange) {
    const SchnittFall& c = GetParam();
    Talp().Param.Fundamenttyp = c.fundamenttyp;
    Talp().Platte.InnereTragfaehigkeit = 1;
    Talp().Platte.PlatteBx = 2.805;
    Talp().Platte.PlatteBy = 2.6;
    SetPlattenUmriss(&Talp().Platte);
    Talp().Stuetze.StuetzeX = 1.4025;
    Talp().Stuetze.StuetzeY = 1.3;
    PlattenWerteOeffnen();
    PlattenWerte().ZusatzX = c.zusatzX;
    PlattenWerte().ZusatzY = c.zusatzY;
    a().ZusatzEin = 1;
    std::vector<std::string> t;
    for (const PLATTEN_FEHLER& f : PlattenSchnittFehler(c.schub)) {
        EXPECT_TRUE(f.Bereich);
        t.push_back(f.Text);
    }
    EXPECT_EQ(t, c.texte);
    // The same checks run before every confirmation and calculation (on the rows the sheet's
    // table holds), without colouring a field.
    static std::vector<SCHUBSCHNITT_ZEILE> zeilen;
    zeilen = c.schub;
    PLATTEN_FELDER h;
    h.farbe = [](int feld, int col) { felder.farben.push_back({feld, col}); };
    h.schubzeilen = [] { return zeilen; };
    SetPlattenFelder(h);
    EXPECT_EQ(CheckPlatteValues(0) != 0, !c.texte.empty());
    EXPECT_TRUE(rot().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Schnittlage,
    ::testing::Values(
        SchnittFall{"AufDenRaendern", 0, {0.0, 2.805}, {0.0, 2.6}, {{0, 1, 260.0}, {1, 2, 280.5}}, {}},
        SchnittFall{"ZusaetzlicherSchnittHinterDerPlatte",
                    0,
                    {3.0},
                    {},
                    {},
                    {"Zusätzlicher Bemessungsschnitt bei x = 300.0 cm liegt außerhalb der Platte (zulässig 0.0 bis "
                     "280.5 cm)"}},
        SchnittFall{"SchubschnittVertippt",
                    0,
                    {},
                    {},
                    {{0, 1, 50.0}, {1, 1, 500.0}, {2, 2, -0.5}},
                    {"Schubschnitt 2 bei y = 500.0 cm liegt außerhalb der Platte (zulässig 0.0 bis 260.0 cm)",
                     "Schubschnitt 3 bei x = -0.5 cm liegt außerhalb der Platte (zulässig 0.0 bis 280.5 cm)"}},
        SchnittFall{"StreifenLaeuftInXWeiter",
                    1,
                    {},
                    {2.61},
                    {{0, 2, 900.0}},
                    {"Zusätzlicher Bemessungsschnitt bei y = 261.0 cm liegt außerhalb der Platte (zulässig 0.0 bis "
                     "260.0 cm)"}}),
    [](const auto& i) { return std::string(i.param.name); });

struct Lage {
    const char* name;
    double x;
    bool gut;
};

class Stuetzenlage : public Plattenwerte, public ::testing::WithParamInterface<Lage> {};

TEST_P(Stuetzenlage, FortyCentimetreColumnOnThreeMetrePlate) {
    PlattenWerteOeffnen();
    a().PlatteBx = 300.0;
    a().StuetzeBx = 40.0;
    a().StuetzeX = GetParam().x;
    const int r = CheckPlatteValues(1);
    if (GetParam().gut) {
        EXPECT_EQ(r, 0);
        EXPECT_TRUE(messages().empty());
    } else {
        EXPECT_EQ(r, 103);
        EXPECT_EQ(fehlerTexte(),
                  (std::vector<std::string>{"FEHLER: Stütze in x-Richtung außerhalb der Plattenabmessungen!"}));
        EXPECT_EQ(felder.editiert, (std::vector<int>{103}));
    }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Stuetzenlage,
                         ::testing::Values(Lage{"At20", 20.0, true}, Lage{"At280", 280.0, true},
                                           Lage{"At10", 10.0, false}, Lage{"At280_5", 280.5, false}),
                         [](const ::testing::TestParamInfo<Lage>& i) { return std::string(i.param.name); });

TEST_F(Plattenwerte, FailuresComeInCheckOrderAndOnlyReportModeTalks) {
    PlattenWerteOeffnen();
    a().StuetzeBx = -10.0;
    a().PlatteH = -5.0;
    a().RandXOben = 0.0;
    EXPECT_EQ(CheckPlatteValues(0), 101);
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(felder.editiert.empty());
    // The fields at fault alone: the valid fields compared with them stay unmarked.
    EXPECT_EQ(rot(), (std::vector<int>{101, 105, 202}));

    felder = Felder{};
    EXPECT_EQ(CheckPlatteValues(1), 101);
    EXPECT_EQ(fehlerTexte(),
              (std::vector<std::string>{
                  "FEHLER: Negative Stützenabmessungen nicht zulässig (Stützenabmessung in x-Richtung: zulässig 5.0 "
                  "bis 1000.0 cm)!",
                  "FEHLER: Negative Plattenhöhe nicht zulässig (Plattenhöhe: zulässig 10.0 bis 500.0 cm)!",
                  "FEHLER: Randabstand (x-Richtung, oben) muß größer Null sein (Randabstand (x-Richtung, oben): "
                  "zulässig 1.0 bis 50.0 cm)!",
              }));
    EXPECT_EQ(felder.editiert, (std::vector<int>{101}));
    // Every field is set back to the standard colour before the checks.
    EXPECT_EQ(felder.farben.front(), (std::pair<int, int>{101, -11}));
}

TEST_F(Plattenwerte, EdgeDistancesAreCheckedOnlyWithThePlateDesign) {
    Talp().Platte.InnereTragfaehigkeit = 0;
    PlattenWerteOeffnen();
    a().RandXOben = 0.0;
    EXPECT_EQ(CheckPlatteValues(0), 0);
}

TEST_F(Plattenwerte, ZeroPlateOrColumnIsRefused) {
    PlattenWerteOeffnen();
    a().PlatteBy = 0.0;
    a().StuetzeBy = 0.0;
    EXPECT_EQ(CheckPlatteValues(0), 102);
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    ASSERT_GE(f.size(), 2u);
    // a column of no width is refused for what it is, not as a negative one
    EXPECT_EQ(f[0].Text,
              "Stützenabmessungen müssen größer Null sein (Stützenabmessung in y-Richtung: zulässig 5.0 "
              "bis 1000.0 cm)");
    EXPECT_EQ(f[1].Feld, 104);
    // a plate of no width is refused for what it is, not as a negative one
    EXPECT_EQ(
        f[1].Text,
        "Plattenabmessungen müssen größer Null sein (Plattenabmessung in y-Richtung: zulässig 10.0 bis 5000.0 cm)");
}

TEST_F(Plattenwerte, StripWallThickerThanThePlateFails) {
    Talp().Param.Fundamenttyp = 1;
    PlattenWerteOeffnen();
    a().StuetzeBy = 320.0;
    a().StuetzeY = 150.0;
    a().StuetzeX = -500.0;  // no test of the wall-end distance of a strip footing
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].Feld, 102);
    EXPECT_EQ(f[0].Text, "Stützenabmessungen (y-Richtung) größer Plattenbreite");
    EXPECT_EQ(f[1].Feld, 106);
}

TEST_F(Plattenwerte, SteelBasePlateWiderThanThePlateFailsWithoutAField) {
    Talp().Param.Stuetzenanschluss = 2;
    StahlFussPlatte().bx = 3200.0;
    StahlFussPlatte().by = 400.0;
    Talp().Stuetze.StuetzeX = 1.5;
    PlattenWerteOeffnen();
    a().StuetzeX = 150.0;
    a().PlatteBx = 400.0;  // the column now fits in x position, not in width
    a().StuetzeX = 200.0;
    a().PlatteBx = 300.0;
    const int r = CheckPlatteValues(1);
    EXPECT_EQ(r, -1);
    EXPECT_EQ(fehlerTexte().front(), "FEHLER: Stützenabmessungen (x-Richtung) größer Plattenbreite!");
    // The position failure that follows has a field: it is the one edited.
    EXPECT_EQ(felder.editiert, (std::vector<int>{103}));
}

TEST_F(Plattenwerte, EveryFailureIsKeptHoweverManyThereAre) {
    PlattenWerteOeffnen();
    a().StuetzeBx = -1;
    a().StuetzeBy = -1;
    a().PlatteBx = -2;
    a().PlatteBy = -1;
    a().PlatteH = -3;
    a().StuetzeX = a().StuetzeY = -100;
    a().RandXOben = a().RandYOben = a().RandXUnten = a().RandYUnten = -1;
    a().GrundbewehrungX = a().GrundbewehrungY = -1;
    // Each field at fault on its own (nine dimensions and edge distances, two reinforcements); the
    // positions are not compared with a plate of no size.
    EXPECT_EQ(PlattenwerteFehler().size(), 11u);
    EXPECT_EQ(CheckPlatteValues(1), 101);
    EXPECT_EQ(rot().size(), 11u);
    EXPECT_EQ(messages().size(), 11u);
}

// ---- ranges a foundation can have ------------------------------------------------------------

struct Absurd {
    const char* name;
    double PLATTEN_ANZEIGE::*feld;
    double wert;
    int code;
    const char* text;
};

class AbsurdeWerte : public Plattenwerte, public ::testing::WithParamInterface<Absurd> {};

// Each kind of field refuses what no foundation has, alone and with its range in the message.
TEST_P(AbsurdeWerte, AreRefusedWithTheFieldsRange) {
    const Absurd& x = GetParam();
    PlattenWerteOeffnen();
    a().*x.feld = x.wert;
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    ASSERT_EQ(f.size(), 1u) << f.front().Text;
    EXPECT_EQ(f[0].Feld, x.code);
    EXPECT_TRUE(f[0].Bereich);
    EXPECT_EQ(f[0].Text, x.text);
    EXPECT_EQ(PlattenFeldFehler(x.code).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, AbsurdeWerte,
    ::testing::Values(
        Absurd{"PlattenbreiteRiesig", &PLATTEN_ANZEIGE::PlatteBx, 1e308, 107,
               "Plattenabmessung in x-Richtung zu groß (Plattenabmessung in x-Richtung: zulässig 10.0 bis 5000.0 cm)"},
        Absurd{"PlattenlaengeWinzig", &PLATTEN_ANZEIGE::PlatteBy, 0.5, 104,
               "Plattenabmessung in y-Richtung zu klein (Plattenabmessung in y-Richtung: zulässig 10.0 bis 5000.0 cm)"},
        Absurd{"PlattenhoeheRiesig", &PLATTEN_ANZEIGE::PlatteH, 1e6, 105,
               "Plattenhöhe zu groß (Plattenhöhe: zulässig 10.0 bis 500.0 cm)"},
        Absurd{"StuetzeNegativRiesig", &PLATTEN_ANZEIGE::StuetzeBy, -1e308, 102,
               "Negative Stützenabmessungen nicht zulässig (Stützenabmessung in y-Richtung: zulässig 5.0 bis 1000.0 "
               "cm)"},
        Absurd{"RandabstandRiesig", &PLATTEN_ANZEIGE::RandXUnten, 1e308, 204,
               "Randabstand (x-Richtung, unten) zu groß (Randabstand (x-Richtung, unten): zulässig 1.0 bis 50.0 cm)"},
        Absurd{"GrundbewehrungRiesig", &PLATTEN_ANZEIGE::GrundbewehrungY, 1e308, 206,
               "Grundbewehrung in y-Richtung zu groß (Grundbewehrung in y-Richtung: zulässig 0.0 bis 100.0 cm²/m)"},
        Absurd{"GrundbewehrungNegativ", &PLATTEN_ANZEIGE::GrundbewehrungX, -3.0, 205,
               "Grundbewehrung in x-Richtung zu klein (Grundbewehrung in x-Richtung: zulässig 0.0 bis 100.0 cm²/m)"},
        // Zero, and a value that is zero to the two decimals every check compares with, is no
        // size at all: it is refused as zero, not as a negative value; a value just below zero
        // keeps the sign's message.
        Absurd{"PlattenhoeheNull", &PLATTEN_ANZEIGE::PlatteH, 0.0, 105,
               "Plattenhöhe muß größer Null sein (Plattenhöhe: zulässig 10.0 bis 500.0 cm)"},
        Absurd{"PlattenhoeheWinzig", &PLATTEN_ANZEIGE::PlatteH, 1e-300, 105,
               "Plattenhöhe muß größer Null sein (Plattenhöhe: zulässig 10.0 bis 500.0 cm)"},
        Absurd{"PlattenhoeheNegativ", &PLATTEN_ANZEIGE::PlatteH, -0.5, 105,
               "Negative Plattenhöhe nicht zulässig (Plattenhöhe: zulässig 10.0 bis 500.0 cm)"},
        Absurd{"StuetzenbreiteNull", &PLATTEN_ANZEIGE::StuetzeBx, 0.0, 101,
               "Stützenabmessungen müssen größer Null sein (Stützenabmessung in x-Richtung: zulässig 5.0 bis 1000.0 "
               "cm)"},
        Absurd{"StuetzentiefeNull", &PLATTEN_ANZEIGE::StuetzeBy, 0.0, 102,
               "Stützenabmessungen müssen größer Null sein (Stützenabmessung in y-Richtung: zulässig 5.0 bis 1000.0 "
               "cm)"}),
    [](const auto& i) { return std::string(i.param.name); });

// A negative width is the one fault: the column that fits the plate as it was is not reported
// against it, and its field is not marked.
TEST_F(Plattenwerte, ANegativeWidthIsReportedAloneNamingItsField) {
    PlattenWerteOeffnen();
    a().PlatteBx = -300.0;
    EXPECT_EQ(CheckPlatteValues(1), 107);
    EXPECT_EQ(fehlerTexte(), (std::vector<std::string>{"FEHLER: Negative Plattenabmessungen nicht zulässig "
                                                       "(Plattenabmessung in x-Richtung: zulässig 10.0 bis 5000.0 "
                                                       "cm)!"}));
    EXPECT_EQ(rot(), (std::vector<int>{107}));
    EXPECT_EQ(felder.editiert, (std::vector<int>{107}));
}

TEST_F(Plattenwerte, EdgeDistancesOfAThinPlateStillOverlap) {
    PlattenWerteOeffnen();
    a().PlatteH = 30.0;
    a().RandYOben = 20.0;
    a().RandYUnten = 10.0;
    const std::vector<PLATTEN_FEHLER> f = PlattenwerteFehler();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].Text, "Überlappung der Randabstände in y-Richtung");
    EXPECT_EQ(f[0].Feld, 201);
    EXPECT_EQ(f[0].Feld2, 203);
    EXPECT_FALSE(f[0].Bereich);
}

// ---- a circular plate ------------------------------------------------------------------------

// A plate of 2.60 m diameter as its file gives it: the 32-point outline of the circle's area about
// (1.30, 1.30), the column in the middle.
class Kreisplatte : public Plattenwerte {
protected:
    void SetUp() override {
        Plattenwerte::SetUp();
        PLATTE& p = Talp().Platte;
        p.Plattenform = 2;
        p.PlatteBx = p.PlatteBy = 2.6;
        p.UmrissX.assign(32, 0.0);
        p.UmrissY.assign(32, 0.0);
        KreisPolygon(1.3, 1.3, 1.3, 32, p.UmrissX.data(), p.UmrissY.data());
        Talp().Stuetze.StuetzeX = Talp().Stuetze.StuetzeY = 1.3;
    }
};

TEST_F(Kreisplatte, ShowsItsDiameterAndTheColumnFromTheCirclesTangents) {
    PlattenWerteOeffnen();
    EXPECT_EQ(a().Plattenform, 2);
    // area-equal outline: D = 2 sqrt(A / pi) = 2.60 m; the column 1.30 m from the left and front
    // tangent (a rectangle's corner 3 of the outline gave -108.1 and -72.2 here)
    EXPECT_NEAR(a().PlatteBx, 260.0, 1e-9);
    EXPECT_NEAR(a().PlatteBy, 260.0, 1e-9);
    EXPECT_NEAR(a().StuetzeX, 130.0, 1e-9);
    EXPECT_NEAR(a().StuetzeY, 130.0, 1e-9);
    EXPECT_TRUE(PlattenwerteFehler().empty());
}

// A column in the circle's square but beyond the circle is refused; within the circle it stands.
// 40 cm column on the 260 cm circle (r = 130 cm about (130, 130)): at (30, 30) its far corner
// (10, 10) lies sqrt(120² + 120²) = 169.7 cm from the centre; at (40, 130) its corners lie
// sqrt(110² + 20²) = 111.8 cm from it; a 40 cm round column at (30, 30) reaches
// sqrt(100² + 100²) + 20 = 161.4 cm.
TEST_F(Kreisplatte, TheColumnStandsWithinTheCircle) {
    struct Fall {
        int querschnitt;
        double x, y;
        bool draussen;
    };
    for (const Fall& f :
         {Fall{1, 30, 30, true}, Fall{1, 40, 130, false}, Fall{2, 30, 30, true}, Fall{1, 130, 130, false}}) {
        PlattenWerteOeffnen();
        a().Querschnitt = f.querschnitt;
        a().StuetzeX = f.x;
        a().StuetzeY = f.y;
        const std::vector<PLATTEN_FEHLER> e = PlattenwerteFehler();
        EXPECT_EQ(!e.empty(), f.draussen) << f.x << " " << f.y;
        if (!e.empty()) {
            EXPECT_EQ(e[0].Text, "Stütze außerhalb der kreisförmigen Platte");
            EXPECT_EQ(e[0].Feld, 103);
        }
    }
}

TEST_F(Kreisplatte, KeepsItsOutlineWhileTheDiameterStays) {
    const PLATTE vorher = Talp().Platte;
    PlattenWerteOeffnen();
    a().PlatteH = 90.0;
    GetLocalvalue();
    const PLATTE& p = PlattenWerte().Platte;
    EXPECT_EQ(p.Plattenform, 2);
    EXPECT_EQ(p.UmrissX, vorher.UmrissX);
    EXPECT_EQ(p.UmrissY, vorher.UmrissY);
    EXPECT_EQ(p.PlatteBx, 2.6);
    EXPECT_EQ(p.PlatteBy, 2.6);
    EXPECT_NEAR(PlattenWerte().Stuetze.StuetzeX, 1.3, 1e-12);
    EXPECT_NEAR(PlattenWerte().Stuetze.StuetzeY, 1.3, 1e-12);
}

TEST_F(Kreisplatte, ANewDiameterScalesTheCircleAboutItsCentre) {
    PlattenWerteOeffnen();
    a().PlatteBx = 300.0;
    a().StuetzeX = a().StuetzeY = 150.0;  // "Stütze zentrieren"
    GetLocalvalue();
    const PLATTE& p = PlattenWerte().Platte;
    ASSERT_EQ(p.UmrissAnzahl(), 32);
    // pi 1.5^2 = 7.0686 m2 about the same centre (1.30, 1.30)
    EXPECT_NEAR(PolygonFlaeche(32, p.UmrissX.data(), p.UmrissY.data()), std::numbers::pi * 1.5 * 1.5, 1e-9);
    double xs = 0, ys = 0;
    PolygonSchwerpunkt(32, p.UmrissX.data(), p.UmrissY.data(), &xs, &ys);
    EXPECT_NEAR(xs, 1.3, 1e-9);
    EXPECT_NEAR(ys, 1.3, 1e-9);
    EXPECT_DOUBLE_EQ(p.PlatteBx, 3.0);
    EXPECT_DOUBLE_EQ(p.PlatteBy, 3.0);
    // the middle of the new circle: 1.30 - 1.50 + 1.50
    EXPECT_NEAR(PlattenWerte().Stuetze.StuetzeX, 1.3, 1e-12);
    EXPECT_NEAR(PlattenWerte().Stuetze.StuetzeY, 1.3, 1e-12);
}

struct Grenze {
    const char* name;
    double PLATTEN_ANZEIGE::*feld;
    double wert;
    double danach;
    const char* text;  // null: no message
};

class Durchstanzgrenzen : public Plattenwerte, public ::testing::WithParamInterface<Grenze> {};

TEST_P(Durchstanzgrenzen, CorrectedWithMessage) {
    PlattenWerteOeffnen();
    const Grenze& g = GetParam();
    a().*g.feld = g.wert;
    DurchstanzGrenzenAnwenden();
    EXPECT_DOUBLE_EQ(a().*g.feld, g.danach);
    if (g.text)
        EXPECT_EQ(fehlerTexte(), (std::vector<std::string>{g.text}));
    else
        EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Durchstanzgrenzen,
    ::testing::Values(Grenze{"LoadLengthLow", &PLATTEN_ANZEIGE::Lasteinleitungslaenge, 1.5, 2.0, "Minimalwert 2.0!"},
                      Grenze{"LoadLengthHighStays", &PLATTEN_ANZEIGE::Lasteinleitungslaenge, 9.0, 9.0, nullptr},
                      Grenze{"RowSpacingLow", &PLATTEN_ANZEIGE::Reihenabstand, 0.4, 0.5, "Minimalwert 0.50!"},
                      Grenze{"RowSpacingHigh", &PLATTEN_ANZEIGE::Reihenabstand, 0.8, 0.75, "Maximalwert 0.75!"},
                      Grenze{"FirstRowHigh", &PLATTEN_ANZEIGE::ErsteReihe, 0.6, 0.5, "Maximalwert 0.50!"},
                      Grenze{"AngleLow", &PLATTEN_ANZEIGE::Aufbiegewinkel, 30.0, 45.0, "Minimalwert 45!"},
                      Grenze{"AngleHigh", &PLATTEN_ANZEIGE::Aufbiegewinkel, 61.0, 60.0, "Maximalwert 60!"},
                      Grenze{"ZoneHigh", &PLATTEN_ANZEIGE::Bewehrungsbereich, 2.0, 1.5, "Maximalwert 1.50!"},
                      Grenze{"ZoneInside", &PLATTEN_ANZEIGE::Bewehrungsbereich, 1.0, 1.0, nullptr}),
    [](const ::testing::TestParamInfo<Grenze>& i) { return std::string(i.param.name); });

}  // namespace
