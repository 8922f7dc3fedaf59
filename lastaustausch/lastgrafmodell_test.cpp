// Tests of the structure the list graphic sees of the load model: actions, folders and load cases with
// their owners, names and sequence numbers, and the empty structure without a model.
#include "lastaustausch/lastgrafmodell.h"

#include <gtest/gtest.h>

#include <string>

#include "lastaustausch/brovnchw.h"
#include "lastaustausch/einwkarst.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwstru.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::writtenBy;

class LastgrafModell : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // Actions 1 "Eigengewicht" (permanent) and 2 "Wind" (variable, subtype 8); load case 1 in
        // the first, the alternative load cases 2 and 3 in a folder of the second, load case 4
        // directly under the second.
        modell = Create_EinwirkungsGruppe();
        Einwirkung* g = Create_Add_Einwirkung(modell, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
        Einwirkung* w = Create_Add_Einwirkung(modell, 1, 2, 8, 2, 2, "Wind", 0, nullptr);
        TeilEinwirkungsGruppe* o = Create_Add_TeilEinwirkungsGruppe(w, 30, 1, 1, 1, "Richtungen", 0, nullptr, nullptr);
        Create_Add_TeilEinwirkung(g, 1, 1, 1, "g Eigengewicht und Ausbau", 1, nullptr, nullptr);
        Create_Add_TeilEinwirkung(w, 1, 2, 2, "w +x", 1, nullptr, o);
        Create_Add_TeilEinwirkung(w, 1, 3, 3, "w -x", 1, nullptr, o);
        Create_Add_TeilEinwirkung(w, 1, 4, 4, "w Sog", 1, nullptr, nullptr);
    }
    void TearDown() override {
        Destroy_EinwirkungsGruppe(modell);
        ScriptedPlatform::TearDown();
    }
    EinwirkungsGruppe* modell = nullptr;
};

// The list graphic sees every action, folder and load case of the model with its owners, in the
// order of the model, with its whole name (25 characters here, one more than the editor keeps),
// and the load cases keep their sequence numbers for the list's filter; the editor's own lists
// and the program's load model stay as they were.
TEST_F(LastgrafModell, TheStructureOfTheModelWithItsOwners) {
    const LS_Struktur s = LS_Struktur_aus_Lastmodell(modell);
    ASSERT_EQ(s.Einwirkungen.size(), 2u);
    EXPECT_EQ(s.Einwirkungen[0].Name, "Eigengewicht");
    EXPECT_EQ(s.Einwirkungen[0].Klasse, 1);
    EXPECT_EQ(s.Einwirkungen[1].Name, "Wind");
    EXPECT_EQ(s.Einwirkungen[1].Klasse, 2);
    EXPECT_EQ(s.Einwirkungen[1].Typ, 8);
    ASSERT_EQ(s.Ordner.size(), 1u);
    EXPECT_EQ(s.Ordner[0].Name, "Richtungen");
    EXPECT_EQ(s.Ordner[0].Einwirkung, 1);
    ASSERT_EQ(s.Lastfaelle.size(), 4u);
    const struct {
        const char* name;
        int lfdnr, einwirkung, ordner;
    } erwartet[4] = {
        {"g Eigengewicht und Ausbau", 1, 0, -1}, {"w +x", 2, 1, 0}, {"w -x", 3, 1, 0}, {"w Sog", 4, 1, -1}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.Lastfaelle[i].Name, erwartet[i].name) << i;
        EXPECT_EQ(s.Lastfaelle[i].LfdNr, erwartet[i].lfdnr) << i;
        EXPECT_EQ(s.Lastfaelle[i].Einwirkung, erwartet[i].einwirkung) << i;
        EXPECT_EQ(s.Lastfaelle[i].Ordner, erwartet[i].ordner) << i;
    }
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 0);
    EXPECT_EQ(Get_Lastmodell(), nullptr);

    // The tree of the list: one row per action, per folder and per load case.
    const std::string text = writtenBy([&s](std::FILE* f) { ZavLastStrukturGrafik_Struktur(f, s, 0, nullptr); });
    for (const char* n :
         {"1: Eigengewicht", "2: Wind", "Richtungen", "1: g Eigengewicht und Ausbau", "2: w +x", "3: w -x", "4: w Sog"})
        EXPECT_NE(text.find(n), std::string::npos) << n;
}

TEST_F(LastgrafModell, NoModelGivesAnEmptyStructure) {
    const LS_Struktur s = LS_Struktur_aus_Lastmodell(nullptr);
    EXPECT_TRUE(s.Einwirkungen.empty());
    EXPECT_TRUE(s.Lastfaelle.empty());
}

}  // namespace
