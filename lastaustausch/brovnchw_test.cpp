// Tests of the exchange between the load model and the check editor: check groups read from text and
// synchronised, failed reads and write-backs, stored collective lists, and the editor windows confirmed
// or cancelled on the scripted platform.
#include "lastaustausch/brovnchw.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "base/ibauteil.h"
#include "lastmodell/brovnwfc.h"
#include "lastmodell/nwgncalc.h"
#include "laststruktur/einwdatei.h"
#include "nachweisverw/nwaustsch.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "nachweisverw/nwseiten.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::TempDir;

const NachweisOps* ProgrammOps(int) { return Get_Brov_NachweisOps(); }

class AbgleichTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override {
        Reset_LoadCase_Zustand();
        Reset_LoadNchw_Zustand();
    }
    void SetUp() override {
        FreshState::SetUp();
        NachweisOpsLookups l;
        l.Nachweis = ProgrammOps;
        l.LkGruppe = Get_LkGruppenOps;
        Set_Programm_NachweisOps(l);
        std::filesystem::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS1").c_str());
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
        Set_Lastmodell(m);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        FreshState::TearDown();
    }
    // The native text of a check group with two checks.
    static std::string Eingabe() {
        NachweisGruppe* g = Create_NachweisGruppe();
        Nachweis* a = New_Nachweis(g, 0, 7, 3, "DIN 1045-1 Bemessung", 31, nullptr);
        Extremierung* r = New_Extremierung(a, 1, 1, 1, "Regel");
        Create_ExtremierungsElement(r, 1, Find_Einwirkung_Nummer(Get_Lastmodell(), 1), 1.0, 1.35, 1.0, 1.0);
        Lastkollektiv* k = New_Lastkollektiv(a, 2, 4, 9, "LK");
        Create_LastkollektivElement(k, 2, Find_TeilEinwirkung_Nummer(Get_Lastmodell(), 2), 1.5, 0.7);
        New_Nachweis(g, 0, 9, 8, "DIN 18800 Tragfähigkeit", 11, nullptr);
        std::string s = talp::test::writtenBy([g](std::FILE* f) { Schreib_NachweisGruppe(f, g); });
        Destroy_NachweisGruppe(g);
        return s;
    }
    TempDir dir;
};

TEST_F(AbgleichTest, InputFileGivesASynchronisedCheckGroup) {
    MemoryFile m(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(m.f()), 1);
    NachweisGruppe* g = Get_Globale_NachweisGruppe();
    ASSERT_EQ(Count_Nachweise(g), 2);
    Nachweis* a = Get_Nachweis(g, 0);
    EXPECT_EQ(a->Nummer, 7);
    EXPECT_EQ(a->LfdNr, 1);
    EXPECT_EQ(Get_Nachweis(g, 1)->LfdNr, 2);
    EXPECT_EQ(a->Typ, 31);
    ASSERT_EQ(Count_Extremierungen(a), 1);
    ExtremierungsElement* e = Get_ExtremierungsElement(Get_Extremierung(a, 0), 0);
    EXPECT_EQ(e->Objekt, Find_Einwirkung_Nummer(Get_Lastmodell(), 1));
    EXPECT_DOUBLE_EQ(e->GammaSup, 1.35);
    ASSERT_EQ(Count_Lastkollektive(a), 1);
    Lastkollektiv* k = Get_Lastkollektiv(a, 0);
    EXPECT_EQ(k->LfdNr, 1000001);
    EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor1, 1.5);
    EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor2, 0.7);
    // The check editor holds the same checks, and the temporary file is gone.
    EXPECT_EQ(NW_AnzahlNachweise(), 2);
    EXPECT_EQ(NW_AnzahlEinwirkungen(), 2);
    EXPECT_EQ(NW_AnzahlLastfaelle(), 2);
    EXPECT_EQ(Get_EINWIRK_Lesestatus(), EinwLesestatus::Gelesen);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1KRST.TMP")));
}

TEST_F(AbgleichTest, FailedReadKeepsTheChecksAndIsReported) {
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
    MemoryFile schlecht("kein Nachweistext\n");
    EXPECT_EQ(Lies_Nachweise_Abgleich(schlecht.f()), 0);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), vorher);
    ASSERT_FALSE(scripted::messages().empty());
    EXPECT_EQ(scripted::messages().back().lines.at(0), "Lesefehler: Die Nachweise konnten nicht gelesen werden.");
}

TEST_F(AbgleichTest, ReadBackFailureLeavesTheGroup) {
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
    MemoryFile m("\nNACHWEISE-2003 1\n5\n");
    EXPECT_FALSE(Read_KARST_NACHWEISE(m.f()));
    EXPECT_EQ(Get_Globale_NachweisGruppe(), vorher);
    MemoryFile fehlt(
        "\nNACHWEISE-2003 1\n4\n 1 31 1 1 0 0 0 0 0 «N»\n 0 0 0\n0\n 1 1 2 -1 -1 0 0 -1 -1 -1 -1 0 0 «R»\n 77 1 0.7 "
        "1.35 1\n");
    EXPECT_FALSE(Read_KARST_NACHWEISE(fehlt.f()));
    EXPECT_EQ(Get_Globale_NachweisGruppe(), vorher);
}

TEST_F(AbgleichTest, ActionSectionLayout) {
    std::string s = talp::test::writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    EXPECT_EQ(s.substr(0, 35), "\nEINWIRK-2003 6\n 2 2 2 2 0 0 0 0\n 1");
    Set_Lastmodell(Create_EinwirkungsGruppe());
    s = talp::test::writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    std::string erwartet = "\nEINWIRK-2003 6\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n";
    for (int i = 0; i < 10; ++i) erwartet += " " + std::to_string(i) + " \xAE\xAF\n";
    EXPECT_EQ(s, erwartet + " -1\n");
}

TEST_F(AbgleichTest, ScopeModesAndListsSurviveTheSynchronisation) {
    MemoryFile m(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(m.f()), 1);
    Nachweis* a = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
    a->Bereichsmodus[0] = 1;
    a->Bereichsmodus[2] = 2;
    a->Bereichsliste[0] = {1, 2};
    a->Bereichsliste[2] = {2};
    ASSERT_TRUE(Abgleich_Nachweise());
    Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
    EXPECT_EQ(n->Bereichsmodus[0], 1);
    EXPECT_EQ(n->Bereichsmodus[1], 0);
    EXPECT_EQ(n->Bereichsmodus[2], 2);
    EXPECT_EQ(n->Bereichsliste[0], (std::vector<int>{1, 2}));
    EXPECT_TRUE(n->Bereichsliste[1].empty());
    EXPECT_EQ(n->Bereichsliste[2], (std::vector<int>{2}));
    EXPECT_EQ(Get_Nachweis(Get_Globale_NachweisGruppe(), 1)->Bereichsmodus[0], 0);
}

// A check with a stored list of collectives (kind 0) before a generation rule.
static LastkollektivGruppe* GespeicherteGruppe(Nachweis* n) {
    LastkollektivGruppe* lg = Create_LastkollektivGruppe(0, 5, 5, "Fest", 0, nullptr);
    Lastkollektiv* k = Create_Lastkollektiv(2, 1, 1, "LK fest");
    Create_LastkollektivElement(k, 2, Find_TeilEinwirkung_Nummer(Get_Lastmodell(), 1), 1.35, 1.0);
    Insert_LastkollektivGruppe(n, 0, lg);
    lg->BesitzerNachweis = n;
    EXPECT_EQ(Add_GruppenLastkollektiv(lg, k), 1);
    return lg;
}

TEST_F(AbgleichTest, StoredCollectiveListsStayWithTheirCheck) {
    MemoryFile m(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(m.f()), 1);
    Nachweis* a = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
    LastkollektivGruppe* lg = GespeicherteGruppe(a);
    ASSERT_TRUE(Abgleich_Nachweise());
    Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
    ASSERT_NE(n, a);
    ASSERT_EQ(Count_LastkollektivGruppen(n), 1);
    EXPECT_EQ(Get_LastkollektivGruppe(n, 0), lg);
    EXPECT_EQ(lg->BesitzerNachweis, n);
    ASSERT_EQ(Count_GruppenLastkollektive(lg), 1);
    EXPECT_EQ(Get_GruppenLastkollektiv(lg, 0)->BesitzerNachweis, n);
    EXPECT_EQ(Count_LastkollektivElemente(Get_GruppenLastkollektiv(lg, 0)), 1);
}

TEST_F(AbgleichTest, StoredCollectivesReadFromTextKnowTheirCheck) {
    NachweisGruppe* g = Create_NachweisGruppe();
    Nachweis* a = New_Nachweis(g, 0, 7, 1, "N", 31, nullptr);
    GespeicherteGruppe(a);
    MemoryFile m(talp::test::writtenBy([g](std::FILE* f) { Schreib_NachweisGruppe(f, g); }));
    Destroy_NachweisGruppe(g);
    NachweisGruppe* gelesen = Lies_NachweisGruppe(m.f(), Get_Lastmodell());
    ASSERT_NE(gelesen, nullptr);
    Nachweis* n = Get_Nachweis(gelesen, 0);
    ASSERT_EQ(Count_LastkollektivGruppen(n), 1);
    LastkollektivGruppe* lg = Get_LastkollektivGruppe(n, 0);
    ASSERT_EQ(Count_GruppenLastkollektive(lg), 1);
    EXPECT_EQ(Get_GruppenLastkollektiv(lg, 0)->BesitzerNachweis, n);
    Destroy_NachweisGruppe(gelesen);
}

// A generation rule whose factor table has different numbers of action, load-case and
// imperfection rows is written into the exchange section and read by the check editor and by the
// library itself with every row in its own list.
TEST_F(AbgleichTest, FactorTableRowsKeepTheirListsThroughTheExchangeSection) {
    struct Fall {
        int einwirkungen, lastfaelle, imperfektionen;
    };
    for (const Fall& fall : {Fall{1, 2, 1}, Fall{3, 1, 0}, Fall{0, 2, 2}}) {
        SCOPED_TRACE(testing::Message() << fall.einwirkungen << " " << fall.lastfaelle << " " << fall.imperfektionen);
        MemoryFile m(Eingabe());
        ASSERT_EQ(Lies_Nachweise_Abgleich(m.f()), 1);
        // Row k of list l: number 10 * (l + 1) + k, acting flag k % 2, factors telling list and row.
        std::vector<LkFaktorzeile> listen[3];
        const int anzahl[3] = {fall.einwirkungen, fall.lastfaelle, fall.imperfektionen};
        for (int l = 0; l < 3; ++l)
            for (int k = 0; k < anzahl[l]; ++k) {
                const float x = static_cast<float>(l + 1) + 0.125f * static_cast<float>(k);
                listen[l].push_back({10 * (l + 1) + k, k % 2, {x, x + 0.25f, x + 0.5f, x + 0.75f}});
            }
        const int zeilen[4] = {1, 1, 1, 0};
        LkGenerierung_Einstellungen e;
        e.Tabellenschalter1 = 2;
        e.Tabellenschalter2 = 3;
        for (int l = 0; l < 3; ++l) e.Tabellengroesse[l] = anzahl[l];
        e.Einwirkungszeilen = listen[0].data();
        e.Lastfallzeilen = listen[1].data();
        e.Imperfektionszeilen = listen[2].data();
        e.AnzahlZeilen = 1;
        e.Zeilen = zeilen;
        Nachweis* a = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
        ASSERT_TRUE(New_LastkollektivGruppe_Generierung(a, 0, 30, 2000001, "Regel", 0, &e));

        const std::string abschnitt =
            talp::test::writtenBy([](std::FILE* f) { ASSERT_TRUE(Write_KARST_NACHWEISE(f)); });

        // The check editor's reader.
        MemoryFile fuerEditor(abschnitt);
        ASSERT_EQ(NW_LiesNachweise(fuerEditor.f()), 1);
        const NW_NACHWEIS* nw = NW_Editor().ErsterNachweis;
        ASSERT_TRUE(nw && nw->ErsteLkGenerierung);
        const NW_LKGENERIERUNG* g = nw->ErsteLkGenerierung;
        EXPECT_EQ(g->Definition, 2);
        EXPECT_EQ(g->Situation, 3);
        const std::vector<Faktorzeile>* editor[3] = {&g->Einwirkungstabelle, &g->Lastfalltabelle,
                                                     &g->Imperfektionstabelle};
        for (int l = 0; l < 3; ++l) {
            ASSERT_EQ(editor[l]->size(), listen[l].size()) << "list " << l;
            for (std::size_t k = 0; k < listen[l].size(); ++k) {
                EXPECT_EQ((*editor[l])[k].Nummer, listen[l][k].Art);
                EXPECT_EQ((*editor[l])[k].Wirkt, listen[l][k].Referenz);
                for (int i = 0; i < 4; ++i)
                    EXPECT_FLOAT_EQ(static_cast<float>((*editor[l])[k].F[i]), listen[l][k].Faktor[i]);
            }
        }

        // The library's own reader.
        MemoryFile fuerBibliothek(abschnitt);
        ASSERT_TRUE(Read_KARST_NACHWEISE(fuerBibliothek.f()));
        Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
        const BROV_LGRP_FCT_0* r = nullptr;
        for (int j = 0; j < Count_LastkollektivGruppen(n) && !r; ++j)
            r = Get_LastkollektivGruppe_Generierung(Get_LastkollektivGruppe(n, j));
        ASSERT_TRUE(r);
        EXPECT_EQ(r->Tabellenschalter1, 2);
        EXPECT_EQ(r->Tabellenschalter2, 3);
        std::size_t start = 0;
        for (int l = 0; l < 3; ++l) {
            ASSERT_EQ(r->Tabellengroesse[l], anzahl[l]) << "list " << l;
            for (std::size_t k = 0; k < listen[l].size(); ++k) {
                const LkFaktorzeile& z = r->Tabelle.at(start + k);
                EXPECT_EQ(z.Art, listen[l][k].Art);
                EXPECT_EQ(z.Referenz, listen[l][k].Referenz);
                for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(z.Faktor[i], listen[l][k].Faktor[i]);
            }
            start += listen[l].size();
        }
        EXPECT_EQ(r->Tabelle.size(), start);

        // A damaged count in the table's head is refused before anything is allocated for it.
        if (fall.einwirkungen == 1 && fall.lastfaelle == 2) {
            std::string kaputt = abschnitt;
            const std::size_t kopf = kaputt.find("\n2 1 2 3 1\n");
            ASSERT_NE(kopf, std::string::npos);
            kaputt.replace(kopf, 11, "\n2000000000 1 2 3 1\n");
            MemoryFile beschaedigt(kaputt);
            EXPECT_FALSE(Read_KARST_NACHWEISE(beschaedigt.f()));
        }
    }
}

int HookAufrufe = 0;
int EinsHook(Nachweis*) {
    ++HookAufrufe;
    return 1;
}
std::vector<int> FehlerCodes;
void FehlerHook(int code) { FehlerCodes.push_back(code); }

TEST_F(AbgleichTest, CheckCreatedHookNumbersTheCollectivesFromOne) {
    HookAufrufe = 0;
    Set_NachweisErzeugt_Hook(EinsHook);
    MemoryFile m(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(m.f()), 1);
    EXPECT_EQ(HookAufrufe, 2);
    EXPECT_EQ(Get_Lastkollektiv(Get_Nachweis(Get_Globale_NachweisGruppe(), 0), 0)->LfdNr, 1);
}

TEST_F(AbgleichTest, ErrorHookHearsOfAFailedRead) {
    FehlerCodes.clear();
    Set_AustauschFehler_Hook(FehlerHook);
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    EXPECT_TRUE(FehlerCodes.empty());
    MemoryFile schlecht("kein Nachweistext\n");
    EXPECT_EQ(Lies_Nachweise_Abgleich(schlecht.f()), 0);
    EXPECT_EQ(FehlerCodes, (std::vector<int>{3}));
}

TEST_F(AbgleichTest, SupplementAddsToTheGroupOrLeavesItAsItWas) {
    MemoryFile erst(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Ergaenzen(erst.f()), 1);  // without a group: an ordinary read
    ASSERT_EQ(Count_Nachweise(Get_Globale_NachweisGruppe()), 2);
    MemoryFile dazu(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Ergaenzen(dazu.f()), 1);
    NachweisGruppe* g = Get_Globale_NachweisGruppe();
    ASSERT_EQ(Count_Nachweise(g), 4);
    EXPECT_EQ(Get_Nachweis(g, 3)->LfdNr, 4);
    // A text that breaks off in its second check adds nothing.
    std::string text = Eingabe();
    MemoryFile kaputt(text.substr(0, text.rfind("DIN 18800")));
    EXPECT_EQ(Lies_Nachweise_Ergaenzen(kaputt.f()), 0);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), g);
    EXPECT_EQ(Count_Nachweise(g), 4);
    EXPECT_EQ(scripted::messages().back().lines.at(0), "Lesefehler: Die Nachweise konnten nicht gelesen werden.");
}

}  // namespace

namespace {

TEST_F(AbgleichTest, TheEditorWindowConfirmedReadsTheChecksBackAndRenewsTheCurrentCheck) {
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
    Nachweis* zweiter = Get_Nachweis(vorher, 1);
    const int nummer = zweiter->Nummer;
    Nachweisbearbeitung_Anfrage a;
    a.AktuellerNachweis = zweiter;
    scripted::pushSheetResult(11);  // "Ende Nachweise"
    ASSERT_TRUE(Bearbeite_Nachweise(&a));
    EXPECT_NE(Get_Globale_NachweisGruppe(), vorher);  // read back: a new group
    ASSERT_NE(a.AktuellerNachweis, nullptr);
    EXPECT_EQ(a.AktuellerNachweis->Nummer, nummer);
    EXPECT_EQ(a.AktuelleExtremierung, nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1KRST.TMP")));
}

TEST_F(AbgleichTest, TheEditorWindowCancelledChangesNothing) {
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
    scripted::pushSheetResult(8);
    EXPECT_FALSE(Bearbeite_Nachweis(Get_Nachweis(vorher, 0)));
    EXPECT_EQ(Get_Globale_NachweisGruppe(), vorher);
}

// The engineer's work in the check window: at its first wait a new name is typed into the name
// field of the check's page and taken with Tab; at the next wait the window ends with `gEnde`.
int gEnde = 11;
int gWarte = 0;
void neuerNameUndEnde() {
    if (scripted::pending() != 0) return;
    if (gWarte++ > 0) {
        scripted::pushSheetResult(gEnde);
        return;
    }
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (!scripted::elementFrame(NW_SeitenKontrolle(14), &x1, &y1, &x2, &y2)) return;
    scripted::pushClick((x1 + x2) / 2, (y1 + y2) / 2);
    for (char c : std::string("Biegebemessung Decke")) scripted::pushKey(static_cast<unsigned char>(c));
    scripted::pushKey(9);
}

// A name typed on the check's page comes back with "Ende Nachweise"; after "Nachweisbearbeitung
// abbrechen" the checks stay as they were, the typed name with them.
TEST_F(AbgleichTest, ANameTypedInTheEditorComesBackOnlyWhenTheEditIsEnded) {
    for (int ende : {8, 11}) {
        SCOPED_TRACE(ende);
        MemoryFile gut(Eingabe());
        ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
        NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
        gEnde = ende;
        gWarte = 0;
        scripted::setSheetWaitHook(neuerNameUndEnde);
        const bool ok = Bearbeite_Nachweis(Get_Nachweis(vorher, 0));
        scripted::setSheetWaitHook(nullptr);
        EXPECT_EQ(ok, ende == 11);
        EXPECT_EQ(Get_Globale_NachweisGruppe() == vorher, ende == 8);
        Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
        ASSERT_NE(n, nullptr);
        ASSERT_TRUE(n->Name);
        EXPECT_EQ(*n->Name, ende == 11 ? "Biegebemessung Decke" : "DIN 1045-1 Bemessung");
        EXPECT_EQ(Count_Nachweise(Get_Globale_NachweisGruppe()), 2);
    }
}

TEST_F(AbgleichTest, TheTypeFilterDecidesWhichChecksMayBeEdited) {
    EXPECT_TRUE(Nachweistyp_Zulaessig(31));
    Set_Nachweistyp_Filter([](int typ) { return typ == 31 ? 1 : 0; });
    EXPECT_TRUE(Nachweistyp_Zulaessig(31));
    EXPECT_FALSE(Nachweistyp_Zulaessig(11));
    EXPECT_FALSE(Nachweis_Zulaessig(nullptr));
    Set_Nachweistyp_Filter(nullptr);
}

}  // namespace

namespace {

std::string gKrst;
int gFehler = 0;

TEST_F(AbgleichTest, AConfirmedEditWhoseChecksCannotBeWrittenBackIsAFailure) {
    MemoryFile gut(Eingabe());
    ASSERT_EQ(Lies_Nachweise_Abgleich(gut.f()), 1);
    NachweisGruppe* vorher = Get_Globale_NachweisGruppe();
    gKrst = dir.file("POS1KRST.TMP");
    gFehler = 0;
    // The detail button (options bit 3) puts a folder where the temporary file was.
    Set_Detail_Hook([] {
        std::filesystem::remove(gKrst);
        std::filesystem::create_directory(gKrst);
    });
    Set_AustauschFehler_Hook([](int code) { gFehler = code; });
    scripted::pushSheetResult(46);
    scripted::pushSheetResult(11);
    EXPECT_FALSE(Bearbeite_Nachweis(Get_Nachweis(vorher, 0)));
    EXPECT_EQ(gFehler, 2);
    EXPECT_EQ(Get_Globale_NachweisGruppe(), vorher);
    Set_Detail_Hook(nullptr);
    Set_AustauschFehler_Hook(nullptr);
    std::filesystem::remove_all(gKrst);
}

}  // namespace

namespace {

std::vector<int> gAuftrag;

TEST_F(AbgleichTest, TheActionEditorGetsItsRecordAndTheCurrentLoadCaseIsFoundAgain) {
    EinwirkungsGruppe* m = Get_Lastmodell();
    Einwirkung* q = Get_Einwirkung(m, 1);
    TeilEinwirkung* lf = Get_TeilEinwirkung(q, 0);
    Set_Verwaltung_Einwirkungen([](int* a) {
        // 7 words, the standard codes (count 1, family 0), list A (3 + 1) and list B (4 + 1)
        gAuftrag.assign(a, a + 18);
        return 1;
    });
    const int nummer = lf->Nummer;
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    a.AktuelleEinwirkung = q;
    a.AktuellerLastfall = lf;
    ASSERT_TRUE(Bearbeite_Einwirkungen(&a));
    ASSERT_NE(a.AktuellerLastfall, nullptr);
    EXPECT_EQ(a.AktuellerLastfall->Nummer, nummer);
    EXPECT_EQ(a.AktuelleEinwirkung, Get_Einwirkung(Get_Lastmodell(), 1));
    EXPECT_EQ(gAuftrag[0], (1064 + 0xa40) | 0x9e0);
    EXPECT_EQ(gAuftrag[1], a.AktuelleEinwirkung->LfdNr);
    EXPECT_EQ(gAuftrag[2], a.AktuellerLastfall->LfdNr);
    EXPECT_EQ(gAuftrag[3], -1);
    EXPECT_EQ(gAuftrag[4], gAuftrag[1]);
    // The standard set 1 as a bit set (flag 0x20 is part of 1064): the one standard family 0, so
    // the editor keeps the structure on family 0.
    EXPECT_EQ(gAuftrag[7], 1);
    EXPECT_EQ(gAuftrag[8], 0);
    EXPECT_EQ(std::vector<int>(gAuftrag.begin() + 9, gAuftrag.begin() + 13), (std::vector<int>{3, 1, 999, 2}));
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1KRST.TMP")));
    Set_Verwaltung_Einwirkungen(nullptr);
}

TEST_F(AbgleichTest, ACancelledActionEditorChangesNothing) {
    EinwirkungsGruppe* m = Get_Lastmodell();
    Set_Verwaltung_Einwirkungen([](int*) { return 0; });
    Einwirkungsbearbeitung_Anfrage a = Einwirkungsbearbeitung_Standard();
    a.AktuelleEinwirkung = Get_Einwirkung(m, 0);
    EXPECT_FALSE(Bearbeite_Einwirkungen(&a));
    EXPECT_EQ(a.AktuelleEinwirkung, Get_Einwirkung(m, 0));
    EXPECT_EQ(Get_Lastmodell(), m);
    Set_Verwaltung_Einwirkungen(nullptr);
    EXPECT_FALSE(Bearbeite_Einwirkungen(nullptr));  // without the editor nothing is edited
}

}  // namespace

namespace {

// The load structure as the action editor hands it back: G (sequence 1) with its load case g,
// Q (sequence 2) with q; the numbers are the editor's.
std::string Lastsektion(int nummerQ, int nummerq) {
    std::string s = "\nEINWIRK-2003 6\n 2 2 2 2 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAEG\xAF\n";
    s += " 2 " + std::to_string(nummerQ) + " 2 1 0 0 0 2 \xAEQ\xAF\n -1\n -1\n 1 1 999 1 0 0 \xAEg\xAF\n";
    s += " 2 " + std::to_string(nummerq) + " 999 1 1 0 \xAEq\xAF\n -1\n -1\n";
    for (int i = 0; i < 10; ++i) s += " " + std::to_string(i) + " \xAE\xAF\n";
    return s + " -1\n";
}

TEST_F(AbgleichTest, ANumberTwoObjectsShareLeavesEveryCheckElementWithItsObject) {
    // The check of the input holds the rule element G (action 1) and the collective element q
    // (load case 2, γ = 1.5, ψ = 0.7).  The editor leaves the actions numbered 1, 1 or the load
    // cases numbered 1, 1 (it warns of double numbers, but hands them back).  The checks go to the
    // check editor by number, so a shared number cannot tell G from Q or g from q: taken as the
    // first one, the collective would silently hold g twice (1.35 g + 1.5·0.7 g for 1.35 g + 1.05 q)
    // or the rule G twice.  The synchronisation fails instead, and every element keeps its object.
    struct Fall {
        int nummerQ, nummerq;
    };
    for (const Fall& fall : {Fall{1, 2}, Fall{2, 1}}) {
        SCOPED_TRACE(fall.nummerQ * 10 + fall.nummerq);
        Reset_LoadNchw_Zustand();
        Set_Globale_NachweisGruppe(nullptr);
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        TeilEinwirkung* lq = Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
        Set_Lastmodell(m);
        MemoryFile e(Eingabe());
        ASSERT_EQ(Lies_Nachweise_Abgleich(e.f()), 1);
        MemoryFile s(Lastsektion(fall.nummerQ, fall.nummerq));
        ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(s.f()));
        ASSERT_EQ(Get_Einwirkung(Get_Lastmodell(), 0), g);  // the same objects, renumbered
        EXPECT_FALSE(Abgleich_Nachweise());
        Nachweis* a = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
        ASSERT_EQ(Count_ExtremierungsElemente(Get_Extremierung(a, 0)), 1);
        EXPECT_EQ(Get_ExtremierungsElement(Get_Extremierung(a, 0), 0)->Objekt, g);
        Lastkollektiv* k = Get_Lastkollektiv(a, 0);
        ASSERT_EQ(Count_LastkollektivElemente(k), 1);
        EXPECT_EQ(Get_LastkollektivElement(k, 0)->Objekt, lq);
        EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor1, 1.5);
        EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor2, 0.7);
    }
}

}  // namespace

namespace {

TEST_F(AbgleichTest, ASynchronisationKeepsNamesTheCheckEditorCannotHold) {
    // The check editor holds 50 characters of a check's name and 30 of a collective's, and writes
    // « and » as '"'.  A synchronisation opens no window, so nobody edits: a check named with 60
    // characters, a collective with 40 and a rule «Keller» (as a sheet may name it) come back as
    // they went.
    const std::string nachweis = "DIN 1045-1 Bemessung der Bodenplatte im Bauzustand 2, Achse 7";  // 61
    const std::string kollektiv = "Eigengewicht und Nutzlast Lagerhalle Ost";                      // 40
    const std::string regel = "\xAEKeller\xAF";
    NachweisGruppe* g = Create_NachweisGruppe();
    Nachweis* a = New_Nachweis(g, 0, 7, 3, nachweis.c_str(), 31, nullptr);
    Extremierung* r = New_Extremierung(a, 1, 1, 1, regel.c_str());
    Create_ExtremierungsElement(r, 1, Find_Einwirkung_Nummer(Get_Lastmodell(), 1), 1.0, 1.35, 1.0, 1.0);
    Lastkollektiv* k = New_Lastkollektiv(a, 2, 4, 9, kollektiv.c_str());
    Create_LastkollektivElement(k, 2, Find_TeilEinwirkung_Nummer(Get_Lastmodell(), 2), 1.5, 0.7);
    Set_Globale_NachweisGruppe(g);
    Init_Nachweis_DefDatei();
    ASSERT_TRUE(Abgleich_Nachweise());
    ASSERT_TRUE(Abgleich_Nachweise());  // and a second time
    Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
    EXPECT_EQ(n->Name.value_or(""), nachweis);
    EXPECT_EQ(Get_Extremierung(n, 0)->Name.value_or(""), regel);
    EXPECT_EQ(Get_Lastkollektiv(n, 0)->Name.value_or(""), kollektiv);
}

}  // namespace

namespace {

std::string Gruppennamen() {
    std::string s;
    for (int i = 0; i < 10; ++i) s += " " + std::to_string(i) + " \xAE\xAF\n";
    return s + " -1\n";
}

TEST_F(AbgleichTest, TheChecksFollowTheStructureTheActionEditorHandsBack) {
    // The check of the input: rule {G (action 1), Q (action 2)}, collective {g 1.35·1.0, q 1.5·0.7}.
    // Each case hands back a structure and gives the elements the synchronised check must hold.
    struct Fall {
        const char* was;
        std::string sektion;
        std::vector<std::string> regel, kollektiv;
        int kollektivBits;  // 0x100000: holds a load case of an accidental action
    };
    const std::vector<Fall> faelle = {
        // q deleted: the collective keeps g alone, the rule both actions.
        {"q deleted",
         "\nEINWIRK-2003 6\n 2 2 1 2 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAEG\xAF\n 2 2 2 1 0 0 0 2 \xAEQ\xAF\n -1\n -1\n"
         " 1 1 999 1 0 0 \xAEg\xAF\n -1\n -1\n",
         {"G", "Q"},
         {"g"},
         0},
        // G deleted with its load case g: the rule keeps Q, the collective q.
        {"G deleted",
         "\nEINWIRK-2003 6\n 1 2 1 2 0 0 0 0\n 2 2 2 1 0 0 0 2 \xAEQ\xAF\n -1\n -1\n 2 2 999 1 0 0 \xAEq\xAF\n -1\n "
         "-1\n",
         {"Q"},
         {"q"},
         0},
        // q moved to a new accidental action A (class 6): the collective holds q still and now
        // belongs to the accidental situation (bit 20 of its flag word).
        {"q moved to A",
         "\nEINWIRK-2003 6\n 3 3 2 2 0 0 0 0\n 1 1 1 1 0 0 0 2 \xAEG\xAF\n 2 2 2 1 0 0 0 2 \xAEQ\xAF\n"
         " 3 3 6 1 0 0 0 2 \xAE"
         "A\xAF\n -1\n -1\n 1 1 999 1 0 0 \xAEg\xAF\n 2 2 999 1 2 0 \xAEq\xAF\n -1\n -1\n",
         {"G", "Q"},
         {"g", "q"},
         0x100000},
        // The numbers swapped (G 2, Q 1; g 2, q 1): every element keeps its object.
        {"numbers swapped",
         "\nEINWIRK-2003 6\n 2 2 2 2 0 0 0 0\n 1 2 1 1 0 0 0 2 \xAEG\xAF\n 2 1 2 1 0 0 0 2 \xAEQ\xAF\n -1\n -1\n"
         " 1 2 999 1 0 0 \xAEg\xAF\n 2 1 999 1 1 0 \xAEq\xAF\n -1\n -1\n",
         {"G", "Q"},
         {"g", "q"},
         0},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        Set_Globale_NachweisGruppe(nullptr);
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
        Set_Lastmodell(m);
        NachweisGruppe* ng = Create_NachweisGruppe();
        Nachweis* a = New_Nachweis(ng, 0, 7, 3, "Nachweis", 31, nullptr);
        Extremierung* r = New_Extremierung(a, 1, 1, 1, "Regel");
        Create_ExtremierungsElement(r, 1, g, 1.0, 1.35, 1.0, 1.0);
        Create_ExtremierungsElement(r, 1, q, 1.0, 1.5, 0.7, 0.0);
        Lastkollektiv* k = New_Lastkollektiv(a, 2, 4, 9, "LK");
        Create_LastkollektivElement(k, 2, Get_TeilEinwirkung(g, 0), 1.35, 1.0);
        Create_LastkollektivElement(k, 2, Get_TeilEinwirkung(q, 0), 1.5, 0.7);
        Set_Globale_NachweisGruppe(ng);
        Init_Nachweis_DefDatei();
        MemoryFile s(fall.sektion + Gruppennamen());
        ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(s.f()));
        ASSERT_TRUE(Abgleich_Nachweise());
        Nachweis* n = Get_Nachweis(Get_Globale_NachweisGruppe(), 0);
        std::vector<std::string> regel, kollektiv;
        Extremierung* rn = Get_Extremierung(n, 0);
        for (int e = 0; e < Count_ExtremierungsElemente(rn); ++e)
            regel.push_back(Get_ExtremierungsElement(rn, e)->Objekt->Name.value_or(""));
        Lastkollektiv* kn = Get_Lastkollektiv(n, 0);
        for (int e = 0; e < Count_LastkollektivElemente(kn); ++e)
            kollektiv.push_back(Get_LastkollektivElement(kn, e)->Objekt->Name.value_or(""));
        EXPECT_EQ(regel, fall.regel);
        EXPECT_EQ(kollektiv, fall.kollektiv);
        EXPECT_EQ(kn->Flagwort & 0x100000, fall.kollektivBits);
        // the factors of q stay with q: γ 1.5, ψ 0.7
        for (int e = 0; e < Count_LastkollektivElemente(kn); ++e)
            if (Get_LastkollektivElement(kn, e)->Objekt->Name == "q") {
                EXPECT_DOUBLE_EQ(Get_LastkollektivElement(kn, e)->Faktor1, 1.5);
                EXPECT_DOUBLE_EQ(Get_LastkollektivElement(kn, e)->Faktor2, 0.7);
            }
    }
}

}  // namespace
