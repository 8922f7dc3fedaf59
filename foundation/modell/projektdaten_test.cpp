// The project records: the soil group titles by code, collective factors per load case, copies
// that share no arrays, the defaults, and a usable friction angle of a new soil record.
#include "foundation/modell/projektdaten.h"

#include <gtest/gtest.h>

#include <memory>

#include "foundation/modell/lastfall.h"
#include "lastmodell/loadcase.h"
#include "tests/support/testsupport.h"

namespace {

class ProjectRecords : public talp::test::FreshState {
protected:
    static void loadCases(int n) {
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        for (int i = 1; i <= n; ++i) Create_Add_TeilEinwirkung(e, 1, i, i, "g", 0, nullptr, nullptr);
    }
};

TEST_F(ProjectRecords, SoilGroupTitlesCarryTheLimitStateOnlyUnderTheCodeOf2005) {
    Talp().Param.NormBoden = 1;
    SetLastTitel();
    EXPECT_EQ(Talp().LastStahl().Titel, "Stahlnachweise");
    EXPECT_EQ(Talp().LastStahl().Art, LAST_ART_STAHL);
    EXPECT_EQ(Talp().LastKoecher().Titel, "Köcherbemessung");
    EXPECT_EQ(Talp().LastAusmitteGesamt().Titel, "Ausmitte unter Gesamtlast (GZ 1A)");
    EXPECT_EQ(Talp().LastGrundbruch().Titel, "Grundbruch (GZ 1B)");
    EXPECT_EQ(Talp().LastGleiten2().Titel, "Gleiten (GZ 2)");
    EXPECT_EQ(Talp().LastSetzung().Art, LAST_ART_BODEN);

    Talp().Param.NormBoden = 0;
    SetLastTitel();
    EXPECT_EQ(Talp().LastAusmitteStaendig().Titel, "Ausmitte unter ständiger Last");
    EXPECT_EQ(Talp().LastGrundbruch().Titel, Talp().LastGrundbruch2().Titel);
    EXPECT_EQ(Talp().LastGleiten().Titel, "Gleiten");
}

TEST_F(ProjectRecords, ACopiedCollectiveHasAFactorPerCurrentLoadCase) {
    loadCases(3);
    LK quelle;
    quelle.Faktor = {1.35, 1.5};            // made when there were two load cases
    quelle.Faktor2 = {1.0, 0.7, 1.0, 9.0};  // longer than the current count
    quelle.Einzellasten = {{10.0, 0.5, 0.5}};
    LK ziel;
    ziel.Linienlasten = {{5.0, 0, 0, 1, 0}};
    CopyLK(&ziel, &quelle);
    EXPECT_EQ(ziel.Faktor, (std::vector<double>{1.35, 1.5, 0.0}));
    EXPECT_EQ(ziel.Faktor2, (std::vector<double>{1.0, 0.7, 1.0}));
    EXPECT_EQ(ziel.EinzellastAnzahl(), 1);
    // A source without line loads leaves the destination without them.
    EXPECT_EQ(ziel.LinienlastAnzahl(), 0);
    ziel.Einzellasten[0].F = 99.0;
    EXPECT_DOUBLE_EQ(quelle.Einzellasten[0].F, 10.0);
}

TEST_F(ProjectRecords, CopiesNeverShareArrays) {
    PLATTE a;
    InitPLATTE(&a);
    a.UmrissX.push_back(7.0);
    a.UmrissY.push_back(8.0);
    PLATTE b;
    CopyPLATTE(&b, &a);
    EXPECT_EQ(b.UmrissAnzahl(), 5);
    b.UmrissX[4] = 1.0;
    EXPECT_DOUBLE_EQ(a.UmrissX[4], 7.0);

    PARAM p;
    InitPARAM(&p);
    p.Ausgesteift = 1;
    PARAM sicherung;
    CopyPARAM(&sicherung, &p);
    p.Ausgesteift = 0;
    p.Farbe[0] = -5;
    CopyPARAM(&p, &sicherung);  // cancelling a sheet
    EXPECT_EQ(p.Ausgesteift, 1);
    EXPECT_NE(p.Farbe[0], -5);
}

TEST_F(ProjectRecords, DefaultsOfTheRecords) {
    PLATTE p;
    InitPLATTE(&p);
    EXPECT_EQ(p.UmrissX, (std::vector<double>{0.0, 3.0, 3.0, 0.0}));
    EXPECT_EQ(p.UmrissY, (std::vector<double>{3.0, 3.0, 0.0, 0.0}));
    ASSERT_EQ(p.Schnitte.size(), 2u);
    EXPECT_EQ(p.Schnitte[1].Art, 2);
    EXPECT_NEAR(p.Schnitte[1].Winkel, 0.7853981634, 1e-9);
    PARAM par;
    InitPARAM(&par);
    EXPECT_DOUBLE_EQ(par.GammaStahlM.Wert[3], 1.1);
    EXPECT_DOUBLE_EQ(par.GammaStahl2.Wert[4], 1.2);
    EXPECT_EQ(par.FarbNummer, (std::vector<int>{1, 2, 3, 4, 5}));
    BEWEHRUNGSWAHL w;
    InitBEWEHRUNGSWAHL(&w);
    EXPECT_EQ(w.Koecher[0].name, "horizontal je Köcherseitenwand");
    EXPECT_EQ(w.Stuetze[2].schnitte, 1);
    EXPECT_EQ(w.Durchstanz[2].name, "Durchstanzbewehrung");
    EXPECT_EQ(w.Reihen[14].schnitte, 2);
}

// A new component never runs the sliding check with a base friction angle of 0, and the passive
// earth pressure of a previous component does not carry over.
TEST_F(ProjectRecords, InitialisingTheSoilGivesAUsableFrictionAngle) {
    BODEN b;
    b.Sohlreibungswinkel = 0.0;
    b.Erdwiderstand = 1;
    InitBODEN(&b);
    EXPECT_GE(b.Sohlreibungswinkel, 1.0);
    EXPECT_LE(b.Sohlreibungswinkel, 45.0);
    EXPECT_EQ(b.Erdwiderstand, 0);
    EXPECT_EQ(b.Profil.Anzahl, 4);
    EXPECT_EQ(b.Profil.Spalten[19], 1);
    EXPECT_EQ(b.Profil.Spalten[2], 0);
}

}  // namespace

// A run works on a copy of the user's data set: what it adapts (a strip's working width, the
// punching switch) stays in the copy, what it makes (the design loads, the reinforcement choice)
// goes into the user's data set at its end.
TEST_F(ProjectRecords, ARunAdaptsItsWorkingCopyAndHandsBackWhatItMade) {
    TALP_DATEN& eingabe = Talp();
    eingabe.Platte.PlatteBx = 3.0;
    eingabe.Platte.Durchstanzen = 1;
    eingabe.Stuetze.StuetzeX = 1.5;
    {
        const TalpArbeitsstand arbeit;
        TALP_DATEN& t = Talp();
        ASSERT_NE(&t, &TalpEingabe());
        EXPECT_DOUBLE_EQ(t.Platte.PlatteBx, 3.0);
        t.Platte.PlatteBx = 1.0;
        t.Platte.Durchstanzen = 0;
        t.Stuetze.StuetzeX = 0.5;
        t.Param.Fundamenttyp = 1;
        t.Koecher.KoecherHoehe = 0.987;
        t.Boden.Standsicherheit = 0;
        LK lk;
        lk.Stuetzenlast = {900.0, 0.0, 0.0, 0.0, 0.0, 1.5, 1.5, 0.8};
        t.LastStahlbeton().Kollektive = {lk};
        t.Bewehrungswahl.KoecherEinheitlich = 1;
        {
            const TalpArbeitsstand zweiter;  // while one lives a second does nothing
            EXPECT_EQ(&Talp(), &t);
        }
        EXPECT_EQ(&Talp(), &t);
        // The user's records as entered, beside the run.
        EXPECT_DOUBLE_EQ(TalpEingabe().Platte.PlatteBx, 3.0);
        EXPECT_EQ(TalpEingabe().LastStahlbeton().Anzahl(), 0);
    }
    ASSERT_EQ(&Talp(), &TalpEingabe());
    const TALP_DATEN& d = Talp();
    EXPECT_DOUBLE_EQ(d.Platte.PlatteBx, 3.0);
    EXPECT_EQ(d.Platte.Durchstanzen, 1);
    EXPECT_DOUBLE_EQ(d.Stuetze.StuetzeX, 1.5);
    EXPECT_EQ(d.Param.Fundamenttyp, 0);
    EXPECT_DOUBLE_EQ(d.Koecher.KoecherHoehe, KOECHER{}.KoecherHoehe);
    EXPECT_EQ(d.Boden.Standsicherheit, BODEN{}.Standsicherheit);
    ASSERT_EQ(Talp().LastStahlbeton().Anzahl(), 1);
    EXPECT_DOUBLE_EQ(Talp().LastStahlbeton().Kollektive[0].Stuetzenlast.N, 900.0);
    EXPECT_EQ(d.Bewehrungswahl.KoecherEinheitlich, 1);
}

// A reset while a run's copy lives (a test that stops in the middle) ends the copy: the data set
// is the user's, fresh, and the copy's end leaves it so.
TEST_F(ProjectRecords, AResetEndsTheWorkingCopy) {
    auto arbeit = std::make_unique<TalpArbeitsstand>();
    Talp().Platte.PlatteBx = 7.0;
    ResetTalpDaten();
    EXPECT_EQ(&Talp(), &TalpEingabe());
    arbeit.reset();
    EXPECT_EQ(&Talp(), &TalpEingabe());
    EXPECT_DOUBLE_EQ(Talp().Platte.PlatteBx, PLATTE{}.PlatteBx);
}
