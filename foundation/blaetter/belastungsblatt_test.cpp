// Tests of the sheet "Belastung" driven by scripted events: records kept on confirm and cancel, the
// called mode, design rows and situations, extra loads in cm, the preview, and rows clear of each other.
#include "foundation/blaetter/belastungsblatt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/ibauteil.h"
#include "dialog/isva.h"
#include "dialog/itabtools.h"
#include "dialog/ivatools.h"
#include "foundation/blaetter/eingabebeobachter.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/laufzustand.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "platform/scripted.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

struct Lauf {
    std::deque<std::function<void(int seite)>> schritte;
    std::vector<int> seiten;
    int ueberzaehlig = 0;
} lauf;

int letzteFlaeche = -1;  // the area of the page filled last

void beobachte(int area, int seite) {
    if (scripted::pending() > 0) return;
    letzteFlaeche = area;
    lauf.seiten.push_back(seite);
    if (const char* d = std::getenv("EINGABE_PNG"))
        scripted::savePng(std::string(d) + "/last-" + std::to_string(lauf.seiten.size()) + ".png");
    (void)area;
    if (lauf.schritte.empty()) {
        ++lauf.ueberzaehlig;
        scripted::pushSheetResult(100);
        return;
    }
    auto s = std::move(lauf.schritte.front());
    lauf.schritte.pop_front();
    s(seite);
}

// The records of a kind: running index of the load case and the six values.
struct Satz {
    int index;
    std::vector<double> werte;
    bool operator==(const Satz&) const = default;
};

std::vector<Satz> saetze(int art) {
    std::vector<Satz> v;
    FuerAlleLastbildWerte(
        art,
        [](int i, LASTBILD_WERTE* w, void* u) {
            static_cast<std::vector<Satz>*>(u)->push_back({i, std::vector<double>(w->Werte, w->Werte + 6)});
        },
        &v);
    return v;
}

LASTBILD_WERTE werte(int art, std::vector<double> w) {
    LASTBILD_WERTE r;
    InitLASTBILD_WERTE(art, &r);
    for (std::size_t k = 0; k < w.size(); ++k) r.Werte[k] = w[k];
    return r;
}

void anhaengen(int index, int art, std::vector<double> w) {
    const LASTBILD_WERTE r = werte(art, std::move(w));
    AddLastbildWerte(index, &r);
}

class LastSheet : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        lauf = Lauf{};
        SetEingabeBeobachter(beobachte);
        RegistriereLastfallDaten();
        TALP_DATEN& t = Talp();
        t.Lastfaelle = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", kLastfallDatenTypcode, nullptr, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(t.Lastfaelle, 1, 0, 2, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", kLastfallDatenTypcode, nullptr, nullptr);
        LastbildWertePruefen();
        anhaengen(0, LASTBILD_EINZELLAST, {50.0, 1.0, 2.0});
        LASTBILD_WERTE b = werte(LASTBILD_BEMESSUNG, {900.0, 0, 0, 20.0, 0, -0.5});
        Add_Bemessungslastfall(&b, "LK 1", 0);
        t.Param.BemessungslastenDirekt = 1;
        TalpProgramm().Veraltet = 0;
    }
    void TearDown() override {
        EXPECT_EQ(lauf.ueberzaehlig, 0);
        ScriptedPlatform::TearDown();
    }
    void schritt(std::function<void(int)> f) { lauf.schritte.push_back(std::move(f)); }
    static void bestaetigen() { scripted::pushSheetResult(200); }
    static void abbrechen() { scripted::pushSheetResult(100); }
    static void seite(int n) { scripted::pushSheetResult(1000 + n); }
    template <class T>
    static T* zeile(int seite, int nr) {
        const int tab = LastSheetTabelle(seite);
        void* r = Tab_FirstRow(tab);
        for (int i = 0; i < nr && r; ++i) r = Tab_NextRow(tab);
        return static_cast<T*>(r);
    }
};

TEST_F(LastSheet, ConfirmingUnchangedTablesKeepsEveryRecord) {
    const auto stuetze = saetze(LASTBILD_STUETZENLAST), bem = saetze(LASTBILD_BEMESSUNG),
               einzel = saetze(LASTBILD_EINZELLAST);
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(saetze(LASTBILD_STUETZENLAST), stuetze);
    EXPECT_EQ(saetze(LASTBILD_EINZELLAST), einzel);
    ASSERT_EQ(saetze(LASTBILD_BEMESSUNG).size(), 1u);
    EXPECT_EQ(saetze(LASTBILD_BEMESSUNG)[0].werte, bem[0].werte);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
    EXPECT_EQ(TalpProgramm().Veraltet, 1);
    // The sheet shows the load's height, the record holds it negated: a height of 0 comes back as
    // 0, not as -0, which the input file would hold as "-0.0000" after every confirmation.
    for (const Satz& s : saetze(LASTBILD_STUETZENLAST)) EXPECT_FALSE(std::signbit(s.werte[5])) << s.index;
}

TEST_F(LastSheet, CalledModeKeepsTheTransferredColumnLoadsAndDesignValues) {
    anhaengen(1, LASTBILD_STUETZENLAST, {300.0});
    TalpProgramm().Modus = kModusAufgerufen;
    const auto stuetze = saetze(LASTBILD_STUETZENLAST);
    schritt([](int s) {
        EXPECT_EQ(s, kLastSeiteEinzel);  // the sheet starts with the single loads
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(saetze(LASTBILD_STUETZENLAST), stuetze);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
    EXPECT_EQ(saetze(LASTBILD_EINZELLAST).size(), 1u);
}

TEST_F(LastSheet, StripFootingKeepsItsSingleLoadsWithoutShowingThem) {
    Talp().Param.Fundamenttyp = 1;
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(saetze(LASTBILD_EINZELLAST).size(), 1u);
}

TEST_F(LastSheet, DesignRowsWithoutLoadsAreDropped) {
    schritt([](int) { seite(1); });
    schritt([](int s) {
        ASSERT_EQ(s, kLastSeiteBemessung);
        const int tab = LastSheetTabelle(kLastSeiteBemessung);
        STUETZENLAST_ZEILE klein;
        klein.Situation = 1;
        std::snprintf(klein.Name, sizeof klein.Name, "%s", "klein");
        klein.Werte[0] = 0.004;
        klein.Werte[3] = -0.004;
        klein.Werte[5] = 1.2;  // only h
        Tab_AppendRow(tab, &klein);
        STUETZENLAST_ZEILE gross = klein;
        std::snprintf(gross.Name, sizeof gross.Name, "%s", "gross");
        gross.Werte[4] = 0.005;
        Tab_AppendRow(tab, &gross);
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 2);
    const auto bem = saetze(LASTBILD_BEMESSUNG);
    ASSERT_EQ(bem.size(), 2u);
    EXPECT_DOUBLE_EQ(bem[1].werte[4], 0.005);
    EXPECT_DOUBLE_EQ(bem[1].werte[5], -1.2);
}

TEST_F(LastSheet, CancelLeavesTheRecordsAndRestoresTheOptions) {
    const auto stuetze = saetze(LASTBILD_STUETZENLAST);
    schritt([](int) { seite(1); });
    schritt([](int) {
        zeile<STUETZENLAST_ZEILE>(kLastSeiteBemessung, 0)->Werte[0] = 1.0;
        Talp().Param.BemessungslastenDirekt = 0;
        Talp().Param.Momentenzuwachsfaktor = 1.5;
        abbrechen();
    });
    EXPECT_EQ(EditLastPropertySheet2(), 0);
    EXPECT_EQ(saetze(LASTBILD_STUETZENLAST), stuetze);
    EXPECT_DOUBLE_EQ(saetze(LASTBILD_BEMESSUNG)[0].werte[0], 900.0);
    EXPECT_EQ(Talp().Param.BemessungslastenDirekt, 1);
    EXPECT_DOUBLE_EQ(Talp().Param.Momentenzuwachsfaktor, 1.1);
    EXPECT_EQ(TalpProgramm().Veraltet, 0);
}

TEST_F(LastSheet, SingleLoadPositionsAreTypedInCentimetres) {
    schritt([](int) { seite(2); });
    schritt([](int s) {
        ASSERT_EQ(s, kLastSeiteEinzel);
        EINZELLAST_ZEILE* r = zeile<EINZELLAST_ZEILE>(kLastSeiteEinzel, 0);
        ASSERT_NE(r, nullptr);
        EXPECT_DOUBLE_EQ(r->x, 100.0);
        r->x = 150.0;
        r->Index = 1;
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    const auto e = saetze(LASTBILD_EINZELLAST);
    ASSERT_EQ(e.size(), 1u);
    EXPECT_EQ(e[0].index, 1);
    EXPECT_DOUBLE_EQ(e[0].werte[1], 1.5);
}

// A single or line load may stand on a design-value load case (the load-case choice of the
// extra loads lists them with the others).  The confirmation re-creates the design-value load
// cases from their table before the extra loads are attached again by the running index they had
// at opening: with a design row deleted or dropped the load went to another load case, or (its
// index beyond the last one) was lost while the sheet reported success; so were the loads of an
// ordinary load case that stood after the design-value ones, which are made anew at the end.
// Load cases g, q, the design-value "LK 1" (ständig) and "LK 2" (außerg.), then the wind "w":
// a single load of 30 kN on LK 2, one of 12 kN on w and a line load of 5 kN/m on LK 1; the row
// of LK 1 is deleted (its line load goes with it, as the load case goes): g, q, w, LK 2 remain,
// w and LK 2 keep their single loads.
TEST_F(LastSheet, AnExtraLoadStaysWithItsLoadCaseWhenTheDesignValuesAreMadeAnew) {
    const LASTBILD_WERTE b2 = werte(LASTBILD_BEMESSUNG, {700.0, 0, 0, 0, 10.0, -0.5});
    ASSERT_EQ(Add_Bemessungslastfall(&b2, "LK 2", 1), 0);
    Einwirkung* w = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 2, 3, 5, 5, "Wind", 0, nullptr);
    Create_Add_TeilEinwirkung(w, 1, 5, 5, "w", kLastfallDatenTypcode, nullptr, nullptr);
    LastbildWertePruefen();
    anhaengen(3, LASTBILD_EINZELLAST, {30.0, 0.5, 0.75});
    anhaengen(4, LASTBILD_EINZELLAST, {12.0, 1.5, 0.25});
    anhaengen(2, LASTBILD_LINIENLAST, {5.0, 0.0, 0.0, 1.0, 1.0});
    schritt([](int) { seite(1); });
    schritt([](int s) {
        ASSERT_EQ(s, kLastSeiteBemessung);
        const int tab = LastSheetTabelle(kLastSeiteBemessung);
        ASSERT_EQ(Tab_RowCount(tab), 2);
        // The first row deleted: the rows after it stay.
        std::vector<STUETZENLAST_ZEILE> rest;
        for (auto* r = static_cast<STUETZENLAST_ZEILE*>(Tab_FirstRow(tab)); r;
             r = static_cast<STUETZENLAST_ZEILE*>(Tab_NextRow(tab)))
            rest.push_back(*r);
        Tab_ClearRows(tab);
        for (std::size_t i = 1; i < rest.size(); ++i) Tab_AppendRow(tab, &rest[i]);
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    ASSERT_EQ(AnzahlBemessungslastfaelle(), 1);
    ASSERT_EQ(AnzahlLastfaelle(), 4);
    for (const auto& [i, n] : {std::pair{2, "w"}, std::pair{3, "LK 2"}}) {
        const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, i);
        ASSERT_TRUE(t && t->Name);
        EXPECT_EQ(*t->Name, n);
    }
    const auto e = saetze(LASTBILD_EINZELLAST);
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0], (Satz{0, {50.0, 1.0, 2.0, 0, 0, 0}}));
    EXPECT_EQ(e[1], (Satz{2, {12.0, 1.5, 0.25, 0, 0, 0}}));
    EXPECT_EQ(e[2], (Satz{3, {30.0, 0.5, 0.75, 0, 0, 0}}));
    EXPECT_TRUE(saetze(LASTBILD_LINIENLAST).empty());
}

// A load no foundation carries is refused where it is typed: the field shows the limit, the
// message names the load and the limit (it was taken and calculated with).
struct Lastgrenze {
    const char* name;
    int seite;
    double* (*wert)(void* zeile);
    const char* meldung;
    double grenze;
};

class LastSheetGrenzen : public LastSheet, public ::testing::WithParamInterface<Lastgrenze> {};

TEST_P(LastSheetGrenzen, AnAbsurdLoadIsRefusedWithItsLimit) {
    const Lastgrenze& g = GetParam();
    const int tabelle = g.seite == 1 ? kLastSeiteBemessung : kLastSeiteEinzel;
    double danach = 0;
    schritt([&](int) { seite(g.seite); });
    schritt([&](int) {
        void* r = zeile<void>(tabelle, 0);
        ASSERT_NE(r, nullptr);
        *g.wert(r) = 1e308;
        seite(g.seite);  // the page drawn again with the typed value
    });
    schritt([&](int) {
        danach = *g.wert(zeile<void>(tabelle, 0));
        abbrechen();
    });
    EditLastPropertySheet2();
    EXPECT_EQ(danach, g.grenze);
    bool gemeldet = false;
    for (const auto& m : messages())
        for (const auto& l : m.lines) gemeldet = gemeldet || l == g.meldung;
    EXPECT_TRUE(gemeldet) << g.meldung;
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, LastSheetGrenzen,
    ::testing::Values(
        Lastgrenze{"Normalkraft", 1, [](void* r) { return &static_cast<STUETZENLAST_ZEILE*>(r)->Werte[0]; },
                   "HINWEIS: Die Normalkraft N darf den Wert 100000.00 nicht überschreiten (zulässig -100000.00 bis "
                   "100000.00).",
                   1e5},
        Lastgrenze{
            "Moment", 1, [](void* r) { return &static_cast<STUETZENLAST_ZEILE*>(r)->Werte[3]; },
            "HINWEIS: Das Moment Mx darf den Wert 100000.00 nicht überschreiten (zulässig -100000.00 bis 100000.00).",
            1e5},
        Lastgrenze{"Einzellast", 2, [](void* r) { return &static_cast<EINZELLAST_ZEILE*>(r)->P; },
                   "HINWEIS: Die Einzellast P darf den Wert 100000.00 nicht überschreiten (zulässig -100000.00 bis "
                   "100000.00).",
                   1e5},
        Lastgrenze{"Lage", 2, [](void* r) { return &static_cast<EINZELLAST_ZEILE*>(r)->x; },
                   "HINWEIS: Die Lage x darf den Wert 10000.0 nicht überschreiten (zulässig -10000.0 bis 10000.0).",
                   1e4}),
    [](const auto& i) { return std::string(i.param.name); });

int lfBits(int index) { return LastfallDaten(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, index))->LfBits; }

// The design situations of the load case of that name (the running indices of the load cases
// after the design-value ones change when the sheet makes those anew at the end).
int lfBits(const char* name) {
    const EinwirkungsGruppe* g = Talp().Lastfaelle;
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(g); ++i)
        if (const TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(g, i); t && t->Name && *t->Name == name)
            return LastfallDaten(t)->LfBits;
    ADD_FAILURE() << "no load case " << name;
    return -1;
}

// An accidental action is one of kind 6 (special loads), whatever its load category.
TEST_F(LastSheet, AutomaticSituationsWithAnAccidentalAction) {
    Einwirkung* a = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 6, 11, 3, 3, "Anprall", 0, nullptr);
    Create_Add_TeilEinwirkung(a, 1, 3, 3, "A", kLastfallDatenTypcode, nullptr, nullptr);
    Talp().LfStandard = 1;
    schritt([](int) { seite(4); });
    schritt([](int) { scripted::pushSheetResult(7); });  // rows drawn once
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(lfBits(0), LF_BIT_2 | LF_BIT_3);
    EXPECT_EQ(lfBits(1), LF_BIT_2 | LF_BIT_3);
    EXPECT_EQ(lfBits("A"), LF_BIT_3);
    EXPECT_EQ(lfBits("LK 1"), 0);  // the design-value load case has no design situations
}

// Snow and roof loads (variable actions of kind 2 whose load categories are 7 and 6) are ordinary
// load cases of LF 1 or LF 2: they were taken for earthquake and special loads, shown greyed as
// LF 3 only and stored so (a snow load case then took part in the accidental situation LF 3).
TEST_F(LastSheet, SnowAndRoofLoadsAreNoSpecialLoads) {
    Einwirkung* s = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 2, 7, 3, 3, "Schnee", 0, nullptr);
    Create_Add_TeilEinwirkung(s, 1, 3, 3, "s", kLastfallDatenTypcode, nullptr, nullptr);
    Einwirkung* d = Create_Add_Einwirkung(Talp().Lastfaelle, 1, 2, 6, 4, 4, "Dachlasten", 0, nullptr);
    Create_Add_TeilEinwirkung(d, 1, 4, 4, "d", kLastfallDatenTypcode, nullptr, nullptr);
    LastbildWertePruefen();
    Talp().LfStandard = 0;
    schritt([](int) { seite(4); });
    schritt([](int) {
        for (int r = 0; r < 4; ++r) {
            const LF_ZEILE* z = zeile<LF_ZEILE>(4, r);
            ASSERT_NE(z, nullptr) << r;
            EXPECT_EQ(z->Fest, 0) << r;
            EXPECT_EQ(z->Lf3, 0) << r;
        }
        scripted::pushSheetResult(7);
    });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(lfBits("s"), LF_BIT_1);
    EXPECT_EQ(lfBits("d"), LF_BIT_1);
}

TEST_F(LastSheet, ManualRowWithoutSituationGetsLf2AndDefaultsAreStored) {
    Talp().LfAutomatisch = 0;
    Talp().LfVorgabeNeu = LF_BIT_2 | 0x100;
    LastfallDaten(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, 0))->LfBits = 0x200;
    LastfallDaten(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, 1))->LfBits = LF_BIT_1;
    schritt([](int) { seite(4); });
    schritt([](int) { scripted::pushSheetResult(7); });
    schritt([](int) { bestaetigen(); });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    EXPECT_EQ(lfBits(0), LF_BIT_2);  // other bits are replaced
    EXPECT_EQ(lfBits(1), LF_BIT_1);
    EXPECT_EQ(Talp().LfVorgabeNeu, LF_BIT_2 | 0x100);
    EXPECT_EQ(Talp().LfAutomatisch, 0);
}

TEST_F(LastSheet, NoPagesInCalledModeWithoutChecks) {
    TalpProgramm().Modus = kModusAufgerufen;
    Talp().Platte.InnereTragfaehigkeit = 0;
    Talp().Boden.Standsicherheit = 0;
    EXPECT_EQ(EditLastPropertySheet2(), 0);
    EXPECT_TRUE(lauf.seiten.empty());
}

TEST_F(LastSheet, TheDesignTableShownOutsideTheLoadsSheetListsTheSituations) {
    // The loads page of the column-base sheet shows this table without the loads sheet.
    const int area = SVA_Create(0, 0, 800, 300, 0, 1);
    VA_SetArea(area);
    const int t = Tab_Create(area, 145, 30, 760, 20, StuetzenLastZeilenGroesse(), BemLastTabelle_Zelle);
    BemLastTabelle_Init(t);
    ASSERT_EQ(Tab_RowCount(t), 1);
    BemLastTabelle_Zelle(0, area, 30, 145, Tab_FirstRow(t));
    const SVA_Item* liste = nullptr;
    for (const SVA_Item* it = SVA_GetArea(area)->first; it; it = it->next)
        if (it->kind == SVA_STRLST) liste = it;
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(liste->entries.size(), 3u);
    EXPECT_EQ(liste->entries[0].second.substr(0, 7), "ständig");
    EXPECT_EQ(liste->entries[2].second.substr(0, 7), "Erdbeb.");
    EXPECT_EQ(BemLastTabelle_Exit(t), 0);
    EXPECT_EQ(AnzahlBemessungslastfaelle(), 1);
    Tab_Delete(t);
    SVA_Delete(area);
}

}  // namespace

namespace {

TEST_F(LastSheet, ThePreviewListsTheTableRowsAsTheyStandInThePreviewList) {
    SetComponentPath((tempDir() + "/POS1").c_str());
    schritt([](int) { seite(2); });
    schritt([](int area) {
        EINZELLAST_ZEILE* r = zeile<EINZELLAST_ZEILE>(kLastSeiteEinzel, 0);
        ASSERT_NE(r, nullptr);
        r->P = 75.0;  // typed, not yet taken over
        int ox = 0, oy = 0;
        SVA_GetScreenOrigin(area, &ox, &oy);
        scripted::pushPress(ox + 680, oy + 45);
        scripted::pushRelease(ox + 680, oy + 45);
        scripted::pushSheetResult(7);  // a code the sheet ignores: the page is filled again
    });
    schritt([](int) { abbrechen(); });
    EXPECT_EQ(EditLastPropertySheet2(), 0);
    ASSERT_EQ(scripted::viewerCalls().size(), 1u);
    EXPECT_EQ(scripted::viewerCalls()[0].listFile, tempDir() + "/POS1_vorschau.ZAV");
    const std::string l = talp::test::readFile(tempDir() + "/POS1_vorschau.ZAV");
    EXPECT_NE(l.find("Einzel- und Linienlasten"), std::string::npos);
    EXPECT_NE(l.find("╬bLF 1: g"), std::string::npos);
    EXPECT_NE(l.find("75.00"), std::string::npos);
    EXPECT_EQ(saetze(LASTBILD_EINZELLAST)[0].werte[0], 50.0);  // cancelled: the record is as it was
}

// A characteristic row is a load case of its own: it shows the load case's whole name (longer than
// the 24 characters a row keeps) and its six values, with no design-situation choice; the design
// rows have that choice.  The sheet is looked at as it waits, with its rows drawn.
struct Blick {
    int wartet = 0;
    std::vector<std::string> texte[2];  // texts on the characteristic, the design page
};
Blick& B() {
    static Blick b;
    return b;
}

TEST_F(LastSheet, CharacteristicRowsShowTheWholeNameAndNoSituationChoice) {
    // The load case "g" gets the longer name.
    const EinwirkungsGruppe* gruppe = Talp().Lastfaelle;
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(gruppe); ++i)
        if (TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(gruppe, i); t->Name && *t->Name == "g")
            t->Name = "g Eigengewicht und Ausbau";
    Talp().Boden.Standsicherheit = 1;  // the characteristic page is enabled
    SetEingabeBeobachter(nullptr);
    B() = Blick{};
    scripted::setSheetWaitHook([] {
        if (scripted::pending() > 0) return;
        Blick& b = B();
        const int n = b.wartet++;
        if (n < 2) {
            const scripted::SheetLayout l = scripted::sheetLayout();
            for (const scripted::LaidOut& t : l.texts) b.texte[n].push_back(t.text);
        }
        scripted::pushSheetResult(n == 0 ? 1001 : 100);  // to the design page, then cancel
    });
    EditLastPropertySheet2();
    scripted::setSheetWaitHook(nullptr);
    auto zahl = [](const std::vector<std::string>& v, const std::string& x) {
        return static_cast<int>(std::count(v.begin(), v.end(), x));
    };
    EXPECT_EQ(zahl(B().texte[0], "ständig"), 0);
    EXPECT_EQ(zahl(B().texte[0], "g Eigengewicht und Ausbau"), 1);
    // The situation choice shows its entry ("ständig") as a text.
    EXPECT_EQ(zahl(B().texte[1], "ständig"), 1);  // the design row "LK 1"
}

// A row of the single loads and of the line loads: the table's delete and insert symbols stand
// before the load-case list, the list (with its button) before the value fields, the fields apart,
// the name whole, and each column head over its field.
struct ZusatzSeite {
    int nr;
    std::vector<std::string> koepfe;
};
const ZusatzSeite* jetztSeite = nullptr;

// The row of the extra-load page that waits: the symbols before the list, the list with its button
// before the fields, the fields apart, the name whole, each head over its column.
void zusatzZeilePruefen() {
    const ZusatzSeite& fall = *jetztSeite;
    const Scrollable_View_Area* a = SVA_GetArea(letzteFlaeche);

    const SVA_Item* liste = nullptr;
    std::vector<const SVA_Item*> felder, symbole;
    for (const SVA_Item* it = a->first; it; it = it->next) {
        if (it->kind == SVA_STRLST) liste = it;
        if (it->kind == SVA_FLOAT) felder.push_back(it);
        if (it->kind == SVA_IMAGE) symbole.push_back(it);
    }
    ASSERT_NE(liste, nullptr);
    ASSERT_EQ(felder.size(), fall.koepfe.size() - 1);
    // The list's box runs from 7 left of its text to its button, aux + 25 right of it.
    const int listeRechts = liste->x1 + liste->aux + 25;
    // The row's symbols: the pictures beside the list's line (its box from 13 above its baseline to
    // 5 below).
    for (const SVA_Item* b : symbole) {
        if (b->y1 <= liste->y1 + 5 && b->y2 >= liste->y1 - 13) {
            EXPECT_LT(b->x2, liste->x1 - 7) << "a symbol over the list";
        }
    }
    EXPECT_LT(listeRechts, felder[0]->x1 - 7) << "the list over the first field";
    for (std::size_t i = 1; i < felder.size(); ++i) EXPECT_GE(felder[i]->x1 - felder[i - 1]->x1, 6 * 8 + 15);
    ASSERT_FALSE(liste->entries.empty());
    EXPECT_EQ(liste->entries[0].second.rfind("g Eigengewicht und Ausbau", 0), 0u) << liste->entries[0].second;
    for (std::size_t k = 0; k < fall.koepfe.size(); ++k) {
        const SVA_Item* kopf = nullptr;
        for (const SVA_Item* it = a->first; it; it = it->next)
            if (it->kind == SVA_TEXT && it->text == fall.koepfe[k]) kopf = it;
        ASSERT_NE(kopf, nullptr) << fall.koepfe[k];
        // The head starts where its control's box does, 7 pixels left of the control's text.
        EXPECT_EQ(kopf->x1, (k == 0 ? liste->x1 : felder[k - 1]->x1) - 7) << fall.koepfe[k];
    }
}

TEST_F(LastSheet, TheExtraLoadRowsKeepTheirControlsApartUnderTheirHeads) {
    const EinwirkungsGruppe* gruppe = Talp().Lastfaelle;
    for (int i = 0; i < Count_TeilEinwirkungen_Gesamt(gruppe); ++i)
        if (TeilEinwirkung* t = Get_TeilEinwirkung_Gesamt(gruppe, i); t->Name && *t->Name == "g")
            t->Name = "g Eigengewicht und Ausbau";
    anhaengen(0, LASTBILD_LINIENLAST, {10.0, 0.0, 0.5, 2.0, 0.5});
    const ZusatzSeite faelle[] = {
        {kLastSeiteEinzel, {"Lastfall", "P [kN]", "x [cm]", "y [cm]"}},
        {kLastSeiteLinie, {"Lastfall", "q [kN/m]", "x1 [cm]", "y1 [cm]", "x2 [cm]", "y2 [cm]"}}};
    for (const ZusatzSeite& fall : faelle) {
        SCOPED_TRACE(fall.nr);
        lauf = Lauf{};
        jetztSeite = &fall;
        schritt([](int) { seite(jetztSeite->nr); });
        // The rows stand on the page when the sheet waits on it.
        schritt([](int s) {
            ASSERT_EQ(s, jetztSeite->nr);
            scripted::setSheetWaitHook([] {
                scripted::setSheetWaitHook(nullptr);
                zusatzZeilePruefen();
                abbrechen();
            });
        });
        EditLastPropertySheet2();
    }
}

// A design row: its situation list (its box as wide as its slots, with its button) ends before the
// value fields.
TEST_F(LastSheet, TheSituationListOfADesignRowEndsBeforeItsValues) {
    schritt([](int) { seite(1); });
    schritt([](int s) {
        ASSERT_EQ(s, kLastSeiteBemessung);
        scripted::setSheetWaitHook([] {
            scripted::setSheetWaitHook(nullptr);
            const Scrollable_View_Area* a = SVA_GetArea(letzteFlaeche);
            const SVA_Item* liste = nullptr;
            const SVA_Item* feld = nullptr;
            for (const SVA_Item* it = a->first; it; it = it->next) {
                if (it->kind == SVA_STRLST) liste = it;
                if (it->kind == SVA_FLOAT && liste && !feld && it->y1 == liste->y1) feld = it;
            }
            ASSERT_NE(liste, nullptr);
            ASSERT_NE(feld, nullptr);
            EXPECT_LT(liste->x1 + liste->aux + 25, feld->x1 - 7) << "the list over the N field";
            abbrechen();
        });
    });
    EditLastPropertySheet2();
}

}  // namespace

// What the sheet confirms goes through the input file unchanged: a single load typed at x = 150 cm
// is 1.5 m in the record, in the file and again after loading, and the sheet opened on the loaded
// data shows 150 cm again; the design row (900 kN, M_x 20 kNm, h 0.5 m) comes back as stored.
TEST_F(LastSheet, WhatTheSheetConfirmsComesBackFromTheInputFile) {
    schritt([](int) { seite(2); });
    schritt([](int) {
        EINZELLAST_ZEILE* r = zeile<EINZELLAST_ZEILE>(kLastSeiteEinzel, 0);
        ASSERT_NE(r, nullptr);
        r->x = 150.0;
        r->y = 35.0;
        r->Index = 1;
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    const auto einzel = saetze(LASTBILD_EINZELLAST), bem = saetze(LASTBILD_BEMESSUNG),
               stuetze = saetze(LASTBILD_STUETZENLAST);
    SetDatensatzSchreibenErlaubt(1);
    SetDatensatzLesenErlaubt(1);
    const std::string datei = tempDir() + "/LAST.INP";
    ASSERT_EQ(SpeichereDatensatz(datei), 0) << DatensatzSchreibfehler();
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(datei), 0) << DatensatzLesefehler();
    EXPECT_EQ(saetze(LASTBILD_EINZELLAST), einzel);
    ASSERT_EQ(einzel.size(), 1u);
    EXPECT_EQ(einzel[0].index, 1);
    EXPECT_DOUBLE_EQ(einzel[0].werte[1], 1.5);
    EXPECT_DOUBLE_EQ(einzel[0].werte[2], 0.35);
    ASSERT_EQ(saetze(LASTBILD_BEMESSUNG).size(), 1u);
    EXPECT_EQ(saetze(LASTBILD_BEMESSUNG)[0].werte, bem[0].werte);
    EXPECT_EQ(saetze(LASTBILD_STUETZENLAST), stuetze);
    double x = 0, y = 0;
    int index = -1;
    schritt([](int) { seite(2); });
    schritt([&](int) {
        const EINZELLAST_ZEILE* r = zeile<EINZELLAST_ZEILE>(kLastSeiteEinzel, 0);
        if (r) {
            x = r->x;
            y = r->y;
            index = r->Index;
        }
        abbrechen();
    });
    EXPECT_EQ(EditLastPropertySheet2(), 0);
    EXPECT_DOUBLE_EQ(x, 150.0);
    EXPECT_DOUBLE_EQ(y, 35.0);
    EXPECT_EQ(index, 1);
}

// The design situations set by hand go through the input file with the sheet's options: q ticked
// for LF 1 and LF 2 keeps 2 + 4 = 6, g its LF 2 alone (4); manual mode, the standard LF 2 and the
// default LF 1 + LF 2 (6) for new load cases stay as confirmed.
TEST_F(LastSheet, TheSituationsSetByHandComeBackFromTheInputFile) {
    Talp().LfAutomatisch = 0;
    Talp().LfStandard = 1;
    Talp().LfVorgabeNeu = LF_BIT_1 | LF_BIT_2;
    LastfallDaten(Get_TeilEinwirkung_Gesamt(Talp().Lastfaelle, 0))->LfBits = LF_BIT_2;
    schritt([](int) { seite(4); });
    schritt([](int) {
        LF_ZEILE* q = zeile<LF_ZEILE>(4, 1);
        ASSERT_NE(q, nullptr);
        q->Lf1 = 1;
        q->Lf2 = 1;
        bestaetigen();
    });
    EXPECT_NE(EditLastPropertySheet2(), 0);
    ASSERT_EQ(lfBits("q"), LF_BIT_1 | LF_BIT_2);
    SetDatensatzSchreibenErlaubt(1);
    SetDatensatzLesenErlaubt(1);
    const std::string datei = tempDir() + "/LF.INP";
    ASSERT_EQ(SpeichereDatensatz(datei), 0) << DatensatzSchreibfehler();
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(datei), 0) << DatensatzLesefehler();
    EXPECT_EQ(lfBits("q"), 6);
    EXPECT_EQ(lfBits("g"), 4);
    EXPECT_EQ(Talp().LfAutomatisch, 0);
    EXPECT_EQ(Talp().LfStandard, 1);
    EXPECT_EQ(Talp().LfVorgabeNeu & (LF_BIT_1 | LF_BIT_2 | LF_BIT_3), 6);
}
