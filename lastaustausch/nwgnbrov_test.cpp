// Tests of the generation of rule collectives on demand: one generation for all groups, no work
// file, failures reported and tried again, and a rule without collectives.
#include "lastaustausch/nwgnbrov.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/ibauteil.h"
#include "lastaustausch/brovnchw.h"
#include "lastmodell/brovnwfc.h"
#include "nachweisverw/lkgen.h"
#include "nachweisverw/nwbeiwrt.h"
#include "nachweisverw/nwdefdat.h"
#include "nachweisverw/nwgenops.h"
#include "nachweisverw/nwlisten.h"
#include "nachweisverw/nwrecord.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::TempDir;

const NachweisOps* ProgrammOps(int) { return Get_Brov_NachweisOps(); }

class GenerierungTest : public talp::test::FreshState {
protected:
    // The whole state of these modules, more than the registry puts back.
    void alsoReset() override {
        Reset_LoadCase_Zustand();
        Reset_LoadNchw_Zustand();
        Reset_NwGnCalc_Zustand();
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
        Init_Nachweis_DefDatei();
        Registriere_LkGenerierung();
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 0, nullptr, nullptr);
        Set_Lastmodell(m);
        NachweisGruppe* ng = Create_NachweisGruppe();
        Set_Globale_NachweisGruppe(ng);
        a = Gruppe(New_Nachweis(ng, 0, 1, 1, "DIN 1045-1 Bemessung", 31, nullptr), 1);
        b = Gruppe(New_Nachweis(ng, 0, 2, 2, "DIN 18800 Tragfähigkeit", 11, nullptr), 2);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        FreshState::TearDown();
    }
    // A generation-rule group: DIN 1055-100, ultimate limit state, Q may lead, both load cases
    // favourable and unfavourable.
    static LastkollektivGruppe* Gruppe(Nachweis* n, int nummer) {
        BROV_LGRP_FCT_0* d = CREATE_BROV_LGRP_FCT_0(4, 0, 0, 0);
        d->EinstellungA = 0;
        d->EinstellungB = 0;
        d->StaendigWahl = 0;
        d->Zeilen = {1, 1, 0, 0, 1, 2, 1, 0, 2, 1, 3, 0, 2, 2, 3, 0};
        LastkollektivGruppe* g = Create_LastkollektivGruppe(0, nummer, nummer, "standard", 100, d);
        Add_LastkollektivGruppe(n, g);
        g->BesitzerNachweis = n;
        return g;
    }
    TempDir dir;
    LastkollektivGruppe* a = nullptr;
    LastkollektivGruppe* b = nullptr;
};

TEST_F(GenerierungTest, FirstCountGeneratesOnceAndAlsoTheOtherGroups) {
    int n = Count_GruppenLastkollektive(a);
    EXPECT_GT(n, 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Generierungsstatus(a), 1);
    EXPECT_EQ(Get_LastkollektivGruppe_Generierungsstatus(b), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1LGRP.TMP")));
    Lastkollektiv* k = Get_GruppenLastkollektiv(a, 0);
    ASSERT_NE(k, nullptr);
    EXPECT_GT(Count_LastkollektivElemente(k), 0);
    // The second count answers from the stored count: the editors are not run again.
    NW_ResetRecords();
    EXPECT_EQ(Count_GruppenLastkollektive(a), n);
    EXPECT_GT(Count_GruppenLastkollektive(b), 0);
    EXPECT_EQ(NW_AnzahlNachweise(), 0);
}

// The editors and the library exchange the load model, the checks and the generated collectives
// in memory: the generation writes no file, so that it works where the component's folder cannot
// take one, and gives the collectives it gives beside a folder.
TEST_F(GenerierungTest, TheExchangeNeedsNoWorkFile) {
    SetComponentPath(dir.file("fehlt/POS1").c_str());  // a folder that does not exist
    const int n = Count_GruppenLastkollektive(a);
    EXPECT_GT(n, 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Generierungsstatus(a), 1);
    EXPECT_FALSE(std::filesystem::exists(dir.file("fehlt")));
    // The same collectives as generated beside the component's folder.
    Lastkollektiv* k = Get_GruppenLastkollektiv(a, 0);
    ASSERT_NE(k, nullptr);
    const int elemente = Count_LastkollektivElemente(k);
    Get_LastkollektivGruppe_Generierung(a)->Status &= ~1;  // generated anew on the next count
    SetComponentPath(dir.file("POS1").c_str());
    EXPECT_EQ(Count_GruppenLastkollektive(a), n);
    ASSERT_NE(Get_GruppenLastkollektiv(a, 0), nullptr);
    EXPECT_EQ(Count_LastkollektivElemente(Get_GruppenLastkollektiv(a, 0)), elemente);
}

TEST_F(GenerierungTest, FailedGenerationIsReportedAsSuchAndTriedAgain) {
    Nachweis* fremd = Create_Nachweis(0, 9, 9, "fremd", 31, nullptr);
    LastkollektivGruppe* g = Gruppe(fremd, 9);
    EXPECT_EQ(Count_GruppenLastkollektive(g), 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Generierungsstatus(g), 0);  // not a legitimate zero
    Destroy_Nachweis(fremd);
}

NW_LKGENERIERUNG* geladen = nullptr;

TEST_F(GenerierungTest, RuleWithoutCollectivesIsGeneratedWithCountZero) {
    NW_LkGeneratorOps o = NW_LkGenerator();
    o.Load_Generierungsvorschrift = [](NW_LKGENERIERUNG* g) { geladen = g; };
    o.Generiere_Lastkollektive = [] { geladen->AnzahlLastkollektive = 0; };
    NW_SetLkGenerator(o);
    EXPECT_EQ(Count_GruppenLastkollektive(a), 0);
    EXPECT_EQ(Get_LastkollektivGruppe_Generierungsstatus(a), 1);
    EXPECT_EQ(Get_GruppenLastkollektiv(a, 0), nullptr);
    EXPECT_FALSE(std::filesystem::exists(dir.file("POS1LGRP.TMP")));
    NW_ResetLkGenerator();
}

}  // namespace
