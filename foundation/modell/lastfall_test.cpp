// The design-value load cases: one action per situation, their way through the load-structure
// editor, one record per load case, names outside the table, and the walk to class zero.
#include "foundation/modell/lastfall.h"

#include <gtest/gtest.h>

#include "base/iversdat.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/nachweisdefinition.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/standnachweis.h"
#include "lastmodell/loadcase.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

class DesignValueLoadCases : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTalpDaten();
        ResetLastfallDaten();
        Reset_LoadCase_Zustand();
        RegistriereLastfallDaten();
        Talp().LfVorgabeNeu = 4;
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 2, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", kLastfallDatenTypcode, nullptr, nullptr);
    }
    void TearDown() override {
        ResetLastfallDaten();
        ResetTalpDaten();
        Reset_LoadCase_Zustand();
    }

    static LASTBILD_WERTE werte(double n) {
        LASTBILD_WERTE w;
        InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &w);
        w.Werte[0] = n;
        return w;
    }
    static std::vector<double> bemessungsN() {
        std::vector<double> n;
        FuerAlleLastbildWerte(
            LASTBILD_BEMESSUNG,
            [](int, LASTBILD_WERTE* rec, void* user) {
                static_cast<std::vector<double>*>(user)->push_back(rec->Werte[0]);
            },
            &n);
        return n;
    }
};

TEST_F(DesignValueLoadCases, AreAddedUnderOneActionPerSituation) {
    const LASTBILD_WERTE a = werte(1200.0), b = werte(900.0), c = werte(1500.0);
    ASSERT_EQ(Add_Bemessungslastfall(&a, "Bemessung 1", 0), 0);
    ASSERT_EQ(Add_Bemessungslastfall(&b, "Bemessung 2", 1), 0);
    ASSERT_EQ(Add_Bemessungslastfall(&c, "Bemessung 3", 7), 0);  // counts as situation 0
    EXPECT_EQ(AnzahlLastfaelle(), 5);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 3);
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    ASSERT_EQ(Count_Einwirkungen(g), 4);
    const Einwirkung* e = Get_Einwirkung(g, 2);
    EXPECT_EQ(e->Flagwort, kBemessungslastEinwirkung);
    EXPECT_EQ(*e->Name, "Bemessung DIN 1045-1");
    EXPECT_EQ(e->Nummer, 3);
    EXPECT_EQ(Count_TeilEinwirkungen(e), 2);
    const TeilEinwirkung* t = Get_TeilEinwirkung(e, 0);
    EXPECT_EQ(t->Flagwort, kBemessungslastfallKennung);
    EXPECT_EQ(t->Nummer, 3);
    // A design-value load case gets no LF bits; an ordinary one the preset for new load cases.
    EXPECT_EQ(LastfallDaten(t)->LfBits, 0);
    EXPECT_EQ(LastfallDaten(Get_TeilEinwirkung(Get_Einwirkung(g, 0), 0))->LfBits, 4);
    EXPECT_EQ(bemessungsN(), (std::vector<double>{1200.0, 1500.0, 900.0}));
}

TEST_F(DesignValueLoadCases, ComeBackAfterTheEditorWithNamesAndValues) {
    const LASTBILD_WERTE a = werte(1200.0), b = werte(900.0);
    Add_Bemessungslastfall(&a, "Bemessung 1", 0);
    Add_Bemessungslastfall(&b, "Bemessung 2", 1);
    ASSERT_EQ(BemessungslastfaelleAuslagern(), 1);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 0);
    EXPECT_EQ(AnzahlLastfaelle(), 2);
    // The editor removes the imposed load.
    Destroy_Einwirkung(Remove_Einwirkung(Talp().Lastfaelle, 1));
    BemessungslastfaelleEinfuegen();
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 2);
    EXPECT_EQ(bemessungsN(), (std::vector<double>{1200.0, 900.0}));
    Init_LastfallNamen(11);
    EXPECT_STREQ(Get_LastfallName(1), "Bemessung 1");
    EXPECT_STREQ(Get_LastfallName(2), "Bemessung 2");
    // Renumbered after the remaining action.
    EXPECT_EQ(Get_Einwirkung(Talp().Lastfaelle, 1)->Nummer, 2);
}

// The loads sheet offers every load case, the design-value ones among them, for extra single and
// line loads, which the design collectives take with the load case's factor 1.0.  The editor's
// round trip gives the design-value load cases back with these loads on them, as they were
// entered: before, only the design values came back and the extra loads were gone without a word.
TEST_F(DesignValueLoadCases, KeepTheirSingleAndLineLoadsThroughTheEditor) {
    const LASTBILD_WERTE a = werte(1200.0), b = werte(900.0);
    Add_Bemessungslastfall(&a, "Bemessung 1", 0);
    Add_Bemessungslastfall(&b, "Bemessung 2", 1);
    // Running order g, q, "Bemessung 1", "Bemessung 2": a single load of 50 kN at (0.30, 0.40) m
    // on the first, a line load of 10 kN/m from (0, 0.5) to (1.2, 0.5) m on the second, and a
    // single load of 20 kN at (1, 1) m on the ordinary load case q, which the editor keeps.
    LASTBILD_WERTE einzel, linie, gewoehnlich;
    InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &einzel);
    einzel.Werte[0] = 50.0;
    einzel.Werte[1] = 0.30;
    einzel.Werte[2] = 0.40;
    ASSERT_EQ(AddLastbildWerte(2, &einzel), 1);
    InitLASTBILD_WERTE(LASTBILD_LINIENLAST, &linie);
    linie.Werte[0] = 10.0;
    linie.Werte[1] = 0.0;
    linie.Werte[2] = 0.5;
    linie.Werte[3] = 1.2;
    linie.Werte[4] = 0.5;
    ASSERT_EQ(AddLastbildWerte(3, &linie), 1);
    InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &gewoehnlich);
    gewoehnlich.Werte[0] = 20.0;
    gewoehnlich.Werte[1] = 1.0;
    gewoehnlich.Werte[2] = 1.0;
    ASSERT_EQ(AddLastbildWerte(1, &gewoehnlich), 1);

    ASSERT_EQ(BemessungslastfaelleAuslagern(), 1);
    BemessungslastfaelleEinfuegen();

    EXPECT_EQ(bemessungsN(), (std::vector<double>{1200.0, 900.0}));
    struct Gefunden {
        int index;
        double w[5];
    };
    auto alle = [](int art) {
        std::vector<Gefunden> out;
        FuerAlleLastbildWerte(
            art,
            [](int index, LASTBILD_WERTE* rec, void* user) {
                static_cast<std::vector<Gefunden>*>(user)->push_back(
                    {index, {rec->Werte[0], rec->Werte[1], rec->Werte[2], rec->Werte[3], rec->Werte[4]}});
            },
            &out);
        return out;
    };
    const std::vector<Gefunden> einzellasten = alle(LASTBILD_EINZELLAST);
    ASSERT_EQ(einzellasten.size(), 2u);
    EXPECT_EQ(einzellasten[0].index, 1);  // q's own load stayed where it was
    EXPECT_DOUBLE_EQ(einzellasten[0].w[0], 20.0);
    EXPECT_EQ(einzellasten[1].index, 2);  // back on "Bemessung 1"
    EXPECT_DOUBLE_EQ(einzellasten[1].w[0], 50.0);
    EXPECT_DOUBLE_EQ(einzellasten[1].w[1], 0.30);
    EXPECT_DOUBLE_EQ(einzellasten[1].w[2], 0.40);
    const std::vector<Gefunden> linienlasten = alle(LASTBILD_LINIENLAST);
    ASSERT_EQ(linienlasten.size(), 1u);
    EXPECT_EQ(linienlasten[0].index, 3);  // back on "Bemessung 2"
    EXPECT_DOUBLE_EQ(linienlasten[0].w[0], 10.0);
    EXPECT_DOUBLE_EQ(linienlasten[0].w[3], 1.2);
    EXPECT_DOUBLE_EQ(linienlasten[0].w[4], 0.5);
    // Each record is linked to the load case that holds it now.
    const TeilEinwirkung* t = Find_TeilEinwirkung_LfdNr(Talp().Lastfaelle, 3);
    ASSERT_NE(t, nullptr);
    int n = 0;
    for (int j = 0; j < Count_Lastbilder(t); ++j) {
        const LASTBILD_WERTE* rec = LastbildWerte(Get_Lastbild(t, j));
        ASSERT_NE(rec, nullptr);
        EXPECT_EQ(rec->Lastfall, t);
        EXPECT_EQ(rec->Aktion, t->Aktion);
        ++n;
    }
    EXPECT_EQ(n, 2);  // its design values and its single load
}

// The marker of the first transferred design-value load case follows that load case through the
// editor.  Transferred: g (1) and q (2), the design values "Bemessung 1" as load case 3.  In the
// editor a load case "q2" is added, which takes number 3; the design values come back as load
// case 4.  Before, the marker stayed at 3: the list said "Bemessungslastfälle ab Lastfall 3" and
// left "q2" unmarked in the factor texts of the concrete design, whose column load that design
// does not take (it takes the design values).  Without a transfer the marker stays unset.
TEST_F(DesignValueLoadCases, TheMarkerOfTheTransferredDesignValuesFollowsThemThroughTheEditor) {
    const LASTBILD_WERTE a = werte(1677.0);
    Add_Bemessungslastfall(&a, "Bemessung 1", 0);
    SetzeUebernahmeMarken(2, 3);
    ASSERT_EQ(BemessungslastfaelleAuslagern(), 1);
    Create_Add_TeilEinwirkung(Get_Einwirkung(Talp().Lastfaelle, 1), 1, 3, 3, "q2", kLastfallDatenTypcode, nullptr,
                              nullptr);
    BemessungslastfaelleEinfuegen();
    const TeilEinwirkung* t = Find_TeilEinwirkung_LfdNr(Talp().Lastfaelle, 4);
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(IstBemessungslastEinwirkung(t->Aktion));
    EXPECT_EQ(t->Nummer, 4);
    EXPECT_EQ(ErsterUebernommenerBemessungslastfall(), 4);
    EXPECT_EQ(LetzterUebernommenerLastfall(), 2);

    SetzeUebernahmeMarken(-1, -1);
    ASSERT_EQ(BemessungslastfaelleAuslagern(), 1);
    BemessungslastfaelleEinfuegen();
    EXPECT_EQ(ErsterUebernommenerBemessungslastfall(), -1);
}

// A move-out that cannot copy changes nothing, and the following insertion must not add the
// values saved by an earlier move-out a second time.
TEST_F(DesignValueLoadCases, AFailedMoveOutAddsNothingOnInsertion) {
    const LASTBILD_WERTE a = werte(1200.0);
    Add_Bemessungslastfall(&a, "Bemessung 1", 0);
    ASSERT_EQ(BemessungslastfaelleAuslagern(), 1);
    BemessungslastfaelleEinfuegen();
    ASSERT_EQ(AnzahlBemessungslastfaelle(), 1);

    EinwirkungsGruppe* g = Talp().Lastfaelle;
    Talp().Lastfaelle = nullptr;  // nothing to copy
    EXPECT_EQ(BemessungslastfaelleAuslagern(), 0);
    Talp().Lastfaelle = g;
    BemessungslastfaelleEinfuegen();
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
}

TEST_F(DesignValueLoadCases, EveryLoadCaseCarriesExactlyOneRecordOfItsKind) {
    LASTBILD_WERTE s;
    InitLASTBILD_WERTE(LASTBILD_STUETZENLAST, &s);
    s.Werte[0] = 100.0;
    AddLastbildWerteNr(1, &s);
    s.Werte[0] = 200.0;
    AddLastbildWerteNr(1, &s);
    LASTBILD_WERTE einzel;
    InitLASTBILD_WERTE(LASTBILD_EINZELLAST, &einzel);
    AddLastbildWerteNr(1, &einzel);
    const LASTBILD_WERTE a = werte(1200.0);
    Add_Bemessungslastfall(nullptr, "leer", 0);

    LastbildWertePruefen();
    int arten[4];
    ZaehleLastbildArten(arten);
    EXPECT_EQ(arten[LASTBILD_STUETZENLAST], 2);  // one each for g and q
    EXPECT_EQ(arten[LASTBILD_EINZELLAST], 1);    // other kinds stay
    EXPECT_EQ(arten[LASTBILD_BEMESSUNG], 1);
    const TeilEinwirkung* g = Find_TeilEinwirkung_LfdNr(Talp().Lastfaelle, 1);
    EXPECT_DOUBLE_EQ(LastbildWerte(Get_Lastbild(g, 0))->Werte[0], 100.0);  // the first is kept
    (void)a;
}

TEST_F(DesignValueLoadCases, NamesOutsideTheTableAreQuestionMarks) {
    Init_LastfallNamen(3);
    EXPECT_STREQ(Get_LastfallName(0), "g  ");
    EXPECT_STREQ(Get_LastfallName(-1), "?????");
    EXPECT_STREQ(Get_LastfallName(2), "?????");
    Init_LastfallNamen(-4);
    EXPECT_STREQ(Get_LastfallName(1), "");
}

}  // namespace

namespace {

// The bearing-capacity check's walk records the first load case whose settings hold class 0:
// with "g" (number 1) of class 3 and "q" (number 2) of class 0 that is q, index 2 - 1 = 1.
TEST_F(DesignValueLoadCases, TheWalkFindsTheFirstLoadCaseOfClassZero) {
    TALP_DATEN& t = Talp();
    LastfallDaten(Get_TeilEinwirkung(Get_Einwirkung(t.Lastfaelle, 0), 0))->Klasse = 3;
    LastfallDaten(Get_TeilEinwirkung(Get_Einwirkung(t.Lastfaelle, 1), 0))->Klasse = 0;
    StandnachweisZustand().LastfallIndex = -1;
    ForEach_TeilEinwirkung(t.Lastfaelle, _ErsterLastfallKlasse0, nullptr);
    EXPECT_EQ(StandnachweisZustand().LastfallIndex, 1);
    // Without a load case of class 0 the index stays -1.
    LastfallDaten(Get_TeilEinwirkung(Get_Einwirkung(t.Lastfaelle, 1), 0))->Klasse = 2;
    StandnachweisZustand().LastfallIndex = -1;
    ForEach_TeilEinwirkung(t.Lastfaelle, _ErsterLastfallKlasse0, nullptr);
    EXPECT_EQ(StandnachweisZustand().LastfallIndex, -1);
    ResetStandnachweis();
}

}  // namespace

namespace {

// Design values entered for two design situations, as the loads sheet enters them: each
// situation has an action of its own, and an action's number and sequence number are one above
// the highest of every action of the load model, the design-value actions among them.  Before,
// the design-value actions were left out of that count: all of them took the number 3 behind the
// actions 1 and 2, and the input file saved so was refused on the next start ("Nummer 3 einer
// Einwirkung ist schon vergeben"): the component could not be opened any more.
class DesignValueActions : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        zuruecksetzen();
        InitDatensatz();
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
    }
    void TearDown() override {
        zuruecksetzen();
        ScriptedPlatform::TearDown();
    }
    static void zuruecksetzen() {
        ResetTalpDaten();
        ResetTalpDatei();
        ResetLastfallDaten();
        ResetNachweisdefinition();
        ResetFussPlatteModul();
        ResetDatenDatei();
    }
};

TEST_F(DesignValueActions, OfTwoSituationsAreNumberedApartAndTheSavedFileReadsBack) {
    TALP_DATEN& t = Talp();
    if (t.Lastfaelle) Destroy_EinwirkungsGruppe(t.Lastfaelle);
    t.Lastfaelle = Create_EinwirkungsGruppe();
    Einwirkung* g = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
    Einwirkung* q = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 2, 2, 2, "Nutzlast", 0, nullptr);
    Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", kLastfallDatenTypcode, nullptr, nullptr);
    LastbildWertePruefen();
    t.Param.BemessungslastenDirekt = 1;
    LASTBILD_WERTE w;
    InitLASTBILD_WERTE(LASTBILD_BEMESSUNG, &w);
    w.Werte[0] = 1500.0;
    ASSERT_EQ(Add_Bemessungslastfall(&w, "ständig", 0), 0);
    w.Werte[0] = 1000.0;
    w.Werte[1] = 100.0;
    ASSERT_EQ(Add_Bemessungslastfall(&w, "Anprall", 1), 0);
    w.Werte[0] = 1600.0;
    w.Werte[1] = 0.0;
    ASSERT_EQ(Add_Bemessungslastfall(&w, "ständig 2", 0), 0);  // under the action of situation 0

    // Actions 1 and 2, then 3 (situation 0, its two load cases 3 and 5) and 4 (situation 1).
    ASSERT_EQ(Count_Einwirkungen(t.Lastfaelle), 4);
    const Einwirkung* s0 = Get_Einwirkung(t.Lastfaelle, 2);
    const Einwirkung* s1 = Get_Einwirkung(t.Lastfaelle, 3);
    EXPECT_EQ(s0->Flagwort, kBemessungslastEinwirkung);
    EXPECT_EQ(s0->Nummer, 3);
    EXPECT_EQ(s0->LfdNr, 3);
    EXPECT_EQ(Count_TeilEinwirkungen(s0), 2);
    EXPECT_EQ(s1->Flagwort, kBemessungslastEinwirkung + 1);
    EXPECT_EQ(s1->Nummer, 4);
    EXPECT_EQ(s1->LfdNr, 4);

    const std::string text = talp::test::writtenBy([](std::FILE* f) { ASSERT_EQ(SchreibDatensatz(f), 0); });
    InitDatensatz();
    talp::test::MemoryFile datei(text);
    ASSERT_EQ(LiesDatensatz(datei.f()), 0) << DatensatzLesefehler();
    EXPECT_EQ(AnzahlLastfaelle(), 5);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 3);
    EXPECT_EQ(Talp().Param.BemessungslastenDirekt, 1);
    std::vector<double> n;
    FuerAlleLastbildWerte(
        LASTBILD_BEMESSUNG,
        [](int, LASTBILD_WERTE* rec, void* user) { static_cast<std::vector<double>*>(user)->push_back(rec->Werte[0]); },
        &n);
    EXPECT_EQ(n, (std::vector<double>{1500.0, 1600.0, 1000.0}));
}

}  // namespace
