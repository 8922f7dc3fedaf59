// Tests of the read-back from the action editor: round trips that keep every object and name, reordering,
// renaming, moving and sweeping, a broken section that leaves the model, and folder references.
#include "lastaustausch/einwkarst.h"

#include <gtest/gtest.h>

#include <string>

#include "lastaustausch/brovnchw.h"
#include "lastmodell/loadcase.h"
#include "lastmodell/loadnchw.h"
#include "laststruktur/einwdatei.h"
#include "laststruktur/einwstru.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::writtenBy;

// Head of a section with the given counts (actions, load cases, imperfections, folders).
std::string Kopf(int a, int l, int i, int o) {
    return "\nEINWIRK-2003 6\n " + std::to_string(a) + " 9 " + std::to_string(l) + " 9 " + std::to_string(i) + " 9 " +
           std::to_string(o) + " 0\n";
}

class EinwKarst : public talp::test::ScriptedPlatform {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        // Actions 1 (G) and 2 (Q), load cases 1 in G and 2, 3 in Q, a folder in Q, one imperfection.
        EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
        g = Create_Add_Einwirkung(m, 0, 1, 1, 1, 1, "G", 0, nullptr);
        q = Create_Add_Einwirkung(m, 1, 2, 1, 2, 2, "Q", 0, nullptr);
        ordner = Create_Add_TeilEinwirkungsGruppe(q, 30, 0, 1, 1, "Wind", 0, nullptr, nullptr);
        lf1 = Create_Add_TeilEinwirkung(g, 1, 1, 1, "g", 1, nullptr, nullptr);
        lf2 = Create_Add_TeilEinwirkung(q, 1, 2, 2, "q", 1, nullptr, ordner);
        lf3 = Create_Add_TeilEinwirkung(q, 31, 3, 3, "w", 1, nullptr, ordner);
        Einwirkung* c = Create_Add_Einwirkung(m, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
        c->Flags |= 2;
        imp = Create_Add_TeilEinwirkung(c, 1, 50001, 50001, "Schief", 1, nullptr, nullptr);
        Set_Lastmodell(m);
        // A check that refers to Q and to load case 3.
        NachweisGruppe* n = Create_NachweisGruppe();
        Nachweis* a = New_Nachweis(n, 0, 1, 1, "N", 31, nullptr);
        regel = New_Extremierung(a, 1, 1, 1, "R");
        Create_ExtremierungsElement(regel, 1, q, 1, 1.5, 1, 1);
        kollektiv = New_Lastkollektiv(a, 2, 1, 1, "K");
        Create_LastkollektivElement(kollektiv, 2, lf3, 1.5, 1);
        Create_LastkollektivElement(kollektiv, 2, lf1, 1.35, 1);
        Set_Globale_NachweisGruppe(n);
    }
    static EinwirkungsGruppe* M() { return Get_Lastmodell(); }
    Einwirkung *g = nullptr, *q = nullptr;
    TeilEinwirkungsGruppe* ordner = nullptr;
    TeilEinwirkung *lf1 = nullptr, *lf2 = nullptr, *lf3 = nullptr, *imp = nullptr;
    Extremierung* regel = nullptr;
    Lastkollektiv* kollektiv = nullptr;
};

TEST_F(EinwKarst, RoundTripThroughTheEditorKeepsEveryObject) {
    MemoryFile hin(writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); }));
    ASSERT_EQ(Lies_EINWIRK(hin.f()), 1);
    MemoryFile zurueck(writtenBy([](std::FILE* f) { Schreib_EINWIRK(f); }));
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(zurueck.f()));
    ASSERT_EQ(Count_Einwirkungen(M()), 3);
    EXPECT_EQ(Get_Einwirkung(M(), 0), g);
    EXPECT_EQ(Get_Einwirkung(M(), 1), q);
    EXPECT_EQ(Get_TeilEinwirkung(g, 0), lf1);
    ASSERT_EQ(Count_TeilEinwirkungen(q), 2);
    EXPECT_EQ(Get_TeilEinwirkung(q, 0), lf2);
    EXPECT_EQ(Get_TeilEinwirkung(q, 1), lf3);
    EXPECT_EQ(lf3->Flagwort, 31);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(M(), 50001), imp);
    EXPECT_EQ(Get_Einwirkung(M(), 2)->Nummer, 9999999);
    // The folder is new, numbered 1, and the load cases are in it again.
    ASSERT_EQ(Count_TeilEinwirkungsGruppen(q), 1);
    EXPECT_EQ(Get_TeilEinwirkungsGruppe(q, 0)->LfdNr, 1);
    EXPECT_EQ(Get_TeilEinwirkungsGruppe(q, 0)->Flagwort, 30);
    EXPECT_EQ(lf2->Ordner, Get_TeilEinwirkungsGruppe(q, 0));
    EXPECT_EQ(Count_LastkollektivElemente(kollektiv), 2);
    EXPECT_EQ(Count_ExtremierungsElemente(regel), 1);
}

// The section writes names between « and », so a « or » in a name goes to the editor as '"'; a
// name the editor hands back unchanged keeps its « and » (the OK of the editor once turned them
// into '"'), a name changed in the editor is taken as it comes.
TEST_F(EinwKarst, ANameComesBackFromTheEditorWithItsGuillemets) {
    Set_LastName(lf1->Flagwort, lf1->Nummer, lf1->LfdNr, "g «Ausbau»", lf1);
    Set_LastName(g->Flagwort, g->Nummer, g->LfdNr, "G «ständig»", g);
    MemoryFile hin(writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); }));
    ASSERT_EQ(Lies_EINWIRK(hin.f()), 1);
    MemoryFile zurueck(writtenBy([](std::FILE* f) { Schreib_EINWIRK(f); }));
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(zurueck.f()));
    EXPECT_EQ(*lf1->Name, "g «Ausbau»");
    EXPECT_EQ(*g->Name, "G «ständig»");
    MemoryFile geaendert(Kopf(1, 1, 0, 0) +
                         " 1 1 1 1 0 0 0 2 «G \"neu\"»\n -1\n -1\n 1 1 1 1 0 0 «g \"Ausbau\"»\n -1\n -1\n -1\n");
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(geaendert.f()));
    EXPECT_EQ(*g->Name, "G \"neu\"");
    EXPECT_EQ(*lf1->Name, "g «Ausbau»");
}

TEST_F(EinwKarst, SectionReordersRenamesMovesAndSweeps) {
    // Q comes first and is renamed, G is gone (its load case 1 moves to Q), load case 3 is gone,
    // imperfection 3 is new, two folders of Q, the second inside the first.
    std::string s = Kopf(1, 2, 1, 2) + " 2 20 2 3 1 2 1 2 «Nutzlast»\n -1\n" +
                    " 1 0 0 0 0 0 2 «A»\n 0 0 0 0 1 0 2 «B»\n -1\n" +
                    " 2 2 1 1 0 2 «q»\n 1 7 999 1 0 1 «g neu»\n -1\n" + " 3 3 1 0 0 0 0.0 0.0 «Imp»\n -1\n -1\n";
    MemoryFile m(s);
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(m.f()));
    ASSERT_EQ(Get_Einwirkung(M(), 0), q);
    EXPECT_EQ(q->Nummer, 20);
    EXPECT_EQ(*q->Name, "Nutzlast");
    EXPECT_EQ(q->Typ, 3);
    EXPECT_EQ(q->Flags & 0x10000, 0x10000);
    EXPECT_EQ(q->Einstellung, 2 | (1 << 24));
    // G and every reference to it and to load case 3 are gone; load case 1 kept its identity.
    EXPECT_EQ(Find_Einwirkung_Nummer(M(), 1), nullptr);
    ASSERT_EQ(Count_TeilEinwirkungen(q), 2);
    EXPECT_EQ(Get_TeilEinwirkung(q, 0), lf2);
    EXPECT_EQ(Get_TeilEinwirkung(q, 1), lf1);
    EXPECT_EQ(lf1->Aktion, q);
    EXPECT_EQ(lf1->Nummer, 7);
    EXPECT_EQ(lf1->Flagwort, 0);
    ASSERT_EQ(Count_LastkollektivElemente(kollektiv), 1);
    EXPECT_EQ(Get_LastkollektivElement(kollektiv, 0)->Objekt, lf1);
    // Folders 1 and 2 (kinds 1 and 0 -> 30 and 1), the second one's parent the first.
    ASSERT_EQ(Count_TeilEinwirkungsGruppen(q), 2);
    TeilEinwirkungsGruppe* a = Get_TeilEinwirkungsGruppe(q, 0);
    TeilEinwirkungsGruppe* b = Get_TeilEinwirkungsGruppe(q, 1);
    EXPECT_EQ(a->Flagwort, 30);
    EXPECT_EQ(b->Flagwort, 1);
    EXPECT_EQ(b->Eltern, a);
    EXPECT_EQ(lf1->Ordner, a);
    EXPECT_EQ(lf2->Ordner, b);
    // Imperfection 1 gave way to imperfection 3, stored as 50003.
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(M(), 50001), nullptr);
    TeilEinwirkung* neu = Find_TeilEinwirkung_Nummer(M(), 50003);
    ASSERT_NE(neu, nullptr);
    EXPECT_EQ(neu->LfdNr, 50003);
}

// The clean-up after the read runs with the exchange settings' tidy flags: 2 drops load cases
// without load pictures, 1 then actions without load cases; 0 (the program's) only tidies.
TEST_F(EinwKarst, TheCleanUpRunsWithTheTidyFlags) {
    struct Fall {
        int flags;
        int aktionen;  // expected after the read
        int lastfaelle;
    };
    const Fall faelle[] = {{0, 1, 1}, {2, 1, 0}, {3, 0, 0}};
    Set_Globale_NachweisGruppe(nullptr);
    for (const Fall& fall : faelle) {
        EinwirkungsGruppe* modell = Create_EinwirkungsGruppe();
        Einwirkung* e = Create_Add_Einwirkung(modell, 0, 1, 1, 1, 1, "G", 0, nullptr);
        Create_Add_TeilEinwirkung(e, 1, 1, 1, "g", 1, nullptr, nullptr);
        Set_Lastmodell(modell);
        Get_Austausch_Einstellungen().Bereinigungsflags = fall.flags;
        // G with its load case 1, which has no load pictures.
        MemoryFile m(Kopf(1, 1, 0, 0) + " 1 1 1 1 0 0 0 2 «G»\n -1\n -1\n 1 1 1 1 0 0 «g»\n -1\n -1\n -1\n");
        ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(m.f()));
        EXPECT_EQ(Count_Einwirkungen(M()), fall.aktionen) << fall.flags;
        EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(M()), fall.lastfaelle) << fall.flags;
        Get_Austausch_Einstellungen().Bereinigungsflags = 0;
    }
}

// A section that breaks off at any of its parts leaves the model and the checks as they were.
class EinwKarstAbbruch : public EinwKarst, public ::testing::WithParamInterface<std::pair<const char*, std::string>> {};

TEST_P(EinwKarstAbbruch, LeavesTheModelAsItWas) {
    MemoryFile m(GetParam().second);
    EXPECT_FALSE(Read_KARST_EINWIRKUNGEN(m.f()));
    ASSERT_EQ(Count_Einwirkungen(M()), 3);
    EXPECT_EQ(Get_Einwirkung(M(), 0), g);
    EXPECT_EQ(*g->Name, "G");
    EXPECT_EQ(Count_TeilEinwirkungen(q), 2);
    EXPECT_EQ(Get_TeilEinwirkungsGruppe(q, 0), ordner);
    EXPECT_EQ(lf2->Ordner, ordner);
    EXPECT_EQ(Count_LastkollektivElemente(kollektiv), 2);
    EXPECT_EQ(Count_ExtremierungsElemente(regel), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Abschnitte, EinwKarstAbbruch,
    ::testing::Values(
        std::pair<const char*, std::string>{"NoSection", "nichts\n"},
        std::pair<const char*, std::string>{"Version2", "\nEINWIRK-2003 2\n 0 0 0 0 0 0 0 0\n"},
        std::pair<const char*, std::string>{"ActionLine", Kopf(1, 0, 0, 0) + " 5 1 1 x"},
        std::pair<const char*, std::string>{"Terminator", Kopf(0, 0, 0, 0) + " 3\n"},
        std::pair<const char*, std::string>{"LoadCaseLine", Kopf(1, 2, 0, 0) + " 9 1 1 1 0 0 0 2 «X»\n -1\n -1\n"
                                                                               " 1 1 1 1 0 0 «a»\n 2 2 1"},
        std::pair<const char*, std::string>{"ImperfectionRows", Kopf(1, 0, 1, 0) + " 9 1 1 1 0 0 0 2 «X»\n -1\n -1\n"
                                                                                   " -1\n 1 1 2 3 0 0 0.0 0.0 «i»\n"
                                                                                   " 1 0.5\n"}),
    [](const auto& info) { return std::string(info.param.first); });

// A model whose only loads are imperfections goes out with them, and they come back through the
// editor: the empty section would let the read-back sweep the container away.
TEST_F(EinwKarst, ImperfectionsAloneSurviveTheRoundTrip) {
    Set_Globale_NachweisGruppe(nullptr);
    EinwirkungsGruppe* m = Create_EinwirkungsGruppe();
    Einwirkung* c = Create_Add_Einwirkung(m, 1, 0, 0, 9999999, 9999999, "Imperfektionen", 0, nullptr);
    c->Flags |= 2;
    TeilEinwirkung* i = Create_Add_TeilEinwirkung(c, 1, 50002, 50002, "Schief", 1, nullptr, nullptr);
    Set_Lastmodell(m);
    const std::string w = writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    EXPECT_NE(w.find(" 0 0 0 0 1 2 0 "), std::string::npos) << w;
    MemoryFile hin(w);
    ASSERT_EQ(Lies_EINWIRK(hin.f()), 1);
    MemoryFile zurueck(writtenBy([](std::FILE* f) { Schreib_EINWIRK(f); }));
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(zurueck.f()));
    ASSERT_EQ(Count_Einwirkungen(M()), 1);
    EXPECT_EQ(Get_Einwirkung(M(), 0), c);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(M(), 50002), i);
}

TEST_F(EinwKarst, EditorDetailsComeBackToTheEditor) {
    std::string s =
        Kopf(1, 0, 1, 1) + " 1 1 1 1 0 0 0 0 «G»\n -1\n 0 0 0 0 0 0 1 «O»\n -1\n -1\n" +
        " 1 1 2 2 0 4 0.250000 1.500000 «Imp»\n 3 0.500000\n 4 0.250000\n -1\n 0 «Wind»\n 3 «Schnee»\n -1\n";
    MemoryFile m(s);
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(m.f()));
    std::string w = writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    EXPECT_NE(w.find(" 1 1 1 1 0 0 0 0 «G»"), std::string::npos) << w;
    EXPECT_NE(w.find(" 0 0 0 0 0 0 1 «O»"), std::string::npos) << w;
    EXPECT_NE(w.find(" 1 1 2 2 0 4 0.250000 1.500000 «Imp»\n     3 0.500000\n     4 0.250000\n"), std::string::npos)
        << w;
    EXPECT_NE(w.find(" 0 «Wind»\n 1 «»\n 2 «»\n 3 «Schnee»\n"), std::string::npos) << w;
    // The editor reads them as it wrote them.
    MemoryFile hin(w);
    ASSERT_EQ(Lies_EINWIRK(hin.f()), 1);
    const Laststruktur& e = Get_Laststruktur();
    ASSERT_NE(e.Imperfektionen.head, nullptr);
    EXPECT_EQ(e.Imperfektionen.head->Imperfektionstyp, 2);
    EXPECT_EQ(e.Imperfektionen.head->AnzahlFaktoren, 2);
    EXPECT_DOUBLE_EQ(e.Imperfektionen.head->Kriechzahl, 1.5);
    EXPECT_EQ(e.Gruppenname[3].substr(3), "Schnee");
}

TEST_F(EinwKarst, FolderReferencesAreWrittenByPosition) {
    // Folders read from the native text keep sequence numbers that are not their positions.
    ordner->LfdNr = 17;
    TeilEinwirkungsGruppe* innen = Create_Add_TeilEinwirkungsGruppe(q, 1, 0, 5, 40, "Innen", 0, nullptr, ordner);
    lf3->Ordner = innen;
    std::string w = writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    EXPECT_NE(w.find(" 1 0 0 0 0 1 2 «Wind»\n 0 0 0 0 1 1 2 «Innen»\n"), std::string::npos) << w;
    EXPECT_NE(w.find(" 2 2 1 1 1 1 «q»\n 3 3 2 2 1 2 «w»\n"), std::string::npos) << w;
}

// The folder kinds go to the editor as its codes and come back as the kinds they were: additive
// (kind 1) as 0, alternative (30) as 1, bridge (1000) as 2, and a folder split by sections
// (kind 0, whose load cases superpose as split ones, category 0) as 999, which the read takes back
// to kind 0.  Written as 0, the split folder came back as an additive one (kind 1, category 1) from
// the first editor run that was ended with OK.
TEST_F(EinwKarst, EveryFolderKindComesBackFromTheEditorAsItWent) {
    Create_Add_TeilEinwirkungsGruppe(q, 1, 0, 5, 5, "Plus", 0, nullptr, nullptr);
    Create_Add_TeilEinwirkungsGruppe(q, 1000, 13, 6, 6, "Bruecke", 0, nullptr, nullptr);
    TeilEinwirkungsGruppe* teil = Create_Add_TeilEinwirkungsGruppe(q, 0, 0, 7, 7, "Teil", 0, nullptr, nullptr);
    lf2->Ordner = teil;
    const std::string w = writtenBy([](std::FILE* f) { Write_KARST_EINWIRKUNGEN(f); });
    EXPECT_NE(
        w.find(" 1 0 0 0 0 1 2 «Wind»\n 0 0 0 0 0 1 2 «Plus»\n 2 13 0 0 0 1 2 «Bruecke»\n 999 0 0 0 0 1 2 «Teil»\n"),
        std::string::npos)
        << w;
    EXPECT_EQ(Ueberlagerung_TeilEinwirkung(lf2), 0);
    MemoryFile hin(w);
    ASSERT_EQ(Lies_EINWIRK(hin.f()), 1);
    ASSERT_NE(Get_Laststruktur().Ordner.tail, nullptr);
    EXPECT_EQ(Get_Laststruktur().Ordner.tail->Ordnertyp, 999);
    MemoryFile zurueck(writtenBy([](std::FILE* f) { Schreib_EINWIRK(f); }));
    ASSERT_TRUE(Read_KARST_EINWIRKUNGEN(zurueck.f()));
    ASSERT_EQ(Count_TeilEinwirkungsGruppen(q), 4);
    const int arten[4] = {30, 1, 1000, 0};
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Get_TeilEinwirkungsGruppe(q, j)->Flagwort, arten[j]) << j;
    EXPECT_EQ(Get_TeilEinwirkungsGruppe(q, 2)->Ordnertyp, 13);
    EXPECT_EQ(lf2->Ordner, Get_TeilEinwirkungsGruppe(q, 3));
    EXPECT_EQ(Ueberlagerung_TeilEinwirkung(lf2), 0);
}

}  // namespace
