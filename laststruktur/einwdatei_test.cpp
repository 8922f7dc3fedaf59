// Tests of the load structure's text section: written lines, round trips, old versions and their
// defaults, newer versions, broken links and folder circles, and damaged sections that keep the structure.
#include "laststruktur/einwdatei.h"

#include <gtest/gtest.h>

#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;
using talp::test::writtenBy;

// Fixture over the program's own structure: the example is built there with the editor's Create
// functions, written to a string or a MemoryFile and read back into the same structure. Message
// boxes land in scripted::messages(), where the tests count them and compare their titles.
class EinwirkAbschnitt : public talp::test::ScriptedPlatform {
protected:
    // Two actions, an alternative folder inside an additive one, three load cases (one without
    // action), an eigenmode imperfection with two entries and two named groups.
    static void Beispiel() {
        Laststruktur& s = Get_Laststruktur();
        // Normtyp 1 becomes the last number of the written head line and is checked again after
        // the round trip.
        Set_Einwirkung_Normtyp(1, 3);
        EINW_EINWIRKUNG* g = Create_Editor_Einwirkung();
        // The counter is raised before it gives the Id, so Ids start at 1 and EinwirkungsId ends
        // at 2, the value the round trip expects.
        g->Id = ++s.EinwirkungsId;
        g->Nummer = 1;
        g->Art = 1;
        // With KledAuto 0 the class set in the next line is written as it stands. The second
        // action sets neither field; its line still carries class 3 and KledAuto 1, because
        // writing applies the automatic classes.
        g->KledAuto = 0;
        g->Kled = 1;
        g->Baumzustand = 2;
        g->Bezeichnung = Einw_Name("Eigengewicht", kEinwNameLaenge);
        EINW_EINWIRKUNG* q = Create_Editor_Einwirkung();
        q->Id = ++s.EinwirkungsId;
        q->Nummer = 2;
        q->Art = 2;
        q->Typ = 8;
        q->Ermuedung = 0;
        q->Bezeichnung = Einw_Name("Wind", kEinwNameLaenge);
        EINW_ORDNER* aussen = Create_Editor_Ordner();
        aussen->Bezeichnung = Einw_Name("Windrichtungen", kOrdnerNameLaenge);
        aussen->Einwirkung = q;
        EINW_ORDNER* innen = Create_Editor_Ordner();
        innen->Ordnertyp = 1;
        innen->Baumzustand = 0;
        // The outer folder was created first and so has position 1, which the inner folder's line
        // carries as its parent. A load case inside the inner folder carries 2.
        innen->Oberordner = aussen;
        innen->Einwirkung = q;
        innen->Bezeichnung = Einw_Name("Wind x", kOrdnerNameLaenge);
        EINW_LASTFALL* l1 = Create_Editor_Lastfall();
        l1->Id = ++s.LastfallId;
        l1->Nummer = 1;
        l1->Einwirkung = g;
        l1->Bezeichnung = Einw_Name("g", kEinwNameLaenge);
        EINW_LASTFALL* l2 = Create_Editor_Lastfall();
        l2->Id = ++s.LastfallId;
        l2->Nummer = 2;
        l2->Einwirkung = q;
        l2->Ordner = innen;
        l2->Bezeichnung = Einw_Name("Wind +x", kEinwNameLaenge);
        EINW_LASTFALL* l3 = Create_Editor_Lastfall();
        l3->Id = ++s.LastfallId;
        // Id 3 and Nummer 5 differ here, so a mix-up of the two fields would show in the written
        // line.
        l3->Nummer = 5;
        l3->Lastfalltyp = 2;
        l3->Gruppe = 4;
        l3->Bezeichnung = Einw_Name("frei", kEinwNameLaenge);
        EINW_IMPERFEKTION* i = Create_Editor_Imperfektion();
        i->Id = ++s.ImperfektionsId;
        i->Nummer = 1;
        i->Imperfektionstyp = 2;
        i->Eigenform = 3;
        i->Ausmitte = 0.015;
        i->Faktoren = {{1, 1.35}, {2, 0.75}};
        // The count has to match the pairs above: the imperfection's line announces it, and one
        // line per pair follows.
        i->AnzahlFaktoren = 2;
        i->Bezeichnung = Einw_Name("Schiefstellung", kEinwNameLaenge);
        // The file holds index 0 and the text without the prefix "A: "; reading puts the prefix
        // back.
        s.Gruppenname[0] = "A: Kranstellungen";
        s.Gruppenname[9] = "J: letzte";
    }
};

// The eight head numbers are followed by one -1 each for actions, folders, load cases,
// imperfections and group names, in this order. An empty list still writes its terminator, and
// groups with their start names write no line.
TEST_F(EinwirkAbschnitt, EmptyStructureWritesHeadAndFiveTerminators) {
    const std::string text = writtenBy([](FILE* f) { Schreib_EINWIRK(f); });
    EXPECT_EQ(text, "\nEINWIRK-2003 6\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n -1\n");
}

TEST_F(EinwirkAbschnitt, WrittenLinesOfVersionSix) {
    Beispiel();
    const std::string text = writtenBy([](FILE* f) { Schreib_EINWIRK(f); });
    // Links are written as positions in the lists, not as Ids. Actions count from 0 with -1 for
    // none, folders from 1 with 0 for none: "Wind +x" ends in 1 2, the second action and the
    // second folder, while "frei" ends in -1 0.
    const std::string erwartet =
        "\nEINWIRK-2003 6\n"
        " 2 2 3 3 1 1 2 1\n"
        " 1 1 1 0 1 1 0 2 «Eigengewicht            »\n"
        " 2 2 2 8 0 3 1 0 «Wind                    »\n"
        " -1\n"
        " 0 0 0 0 0 1 2 «Windrichtungen                 »\n"
        " 1 0 0 0 1 1 0 «Wind x                         »\n"
        " -1\n"
        " 1 1 1 1 0 0 «g                       »\n"
        " 2 2 1 1 1 2 «Wind +x                 »\n"
        " 3 5 2 4 -1 0 «frei                    »\n"
        " -1\n"
        " 1 1 2 2 1 3 0.015000 2.500000 «Schiefstellung          »\n"
        "     1 1.350000\n"
        "     2 0.750000\n"
        " -1\n"
        " 0 «Kranstellungen»\n"
        " 9 «letzte»\n"
        " -1\n";
    // The whole text is compared, so field order, padding of the names and number formats are
    // fixed along with the values.
    EXPECT_EQ(text, erwartet);
}

TEST_F(EinwirkAbschnitt, RoundTripReproducesListsLinksCountersAndGroups) {
    Beispiel();
    MemoryFile datei;
    Schreib_EINWIRK(datei.f());
    const std::string erst = datei.text();
    // Emptying the structure first makes sure that the values checked below come from the text and
    // are not left over from Beispiel.
    Reset_Laststruktur_Zustand();
    std::rewind(datei.f());
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    EXPECT_EQ(Get_EINWIRK_Lesestatus(), EinwLesestatus::Gelesen);
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(s.Normtyp, 1);
    EXPECT_EQ(s.EinwirkungsId, 2);
    EXPECT_EQ(s.LastfallId, 3);
    EXPECT_EQ(s.ImperfektionsId, 1);
    // The counts are asserted, not just expected: the checks below follow head, tail and next and
    // would run into null pointers in shorter lists.
    ASSERT_EQ(s.Einwirkungen.Anzahl, 2);
    ASSERT_EQ(s.Ordner.Anzahl, 2);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 3);
    ASSERT_EQ(s.Imperfektionen.Anzahl, 1);
    const EINW_EINWIRKUNG* q = s.Einwirkungen.tail;
    EXPECT_EQ(q->Kled, 3);
    EXPECT_EQ(q->Ermuedung, 0);
    EXPECT_EQ(s.Einwirkungen.head->Kled, 1);
    EXPECT_EQ(s.Ordner.tail->Oberordner, s.Ordner.head);
    EXPECT_EQ(s.Ordner.tail->Einwirkung, q);
    EXPECT_EQ(s.Ordner.tail->Ordnertyp, 1);
    EXPECT_EQ(s.Lastfaelle.head->next->Ordner, s.Ordner.tail);
    EXPECT_EQ(s.Lastfaelle.tail->Einwirkung, nullptr);
    EXPECT_EQ(s.Lastfaelle.tail->Gruppe, 4);
    const EINW_IMPERFEKTION* i = s.Imperfektionen.head;
    ASSERT_EQ(i->AnzahlFaktoren, 2);
    EXPECT_DOUBLE_EQ(i->Faktoren[1].Faktor, 0.75);
    EXPECT_DOUBLE_EQ(i->Ausmitte, 0.015);
    EXPECT_EQ(s.Gruppenname[0], "A: Kranstellungen");
    EXPECT_EQ(s.Gruppenname[9], "J: letzte");
    // A group without a line in the file has its start name, the bare letter prefix.
    EXPECT_EQ(s.Gruppenname[1], "B: ");
    EXPECT_EQ(s.Lastfaelle.head->AnzahlLastbilder, 0);
    // Written again, the text is the same.
    EXPECT_EQ(writtenBy([](FILE* f) { Schreib_EINWIRK(f); }), erst);
}

// One row of the version table: the section text and what reading it must give. ermuedung,
// kledAuto and kledErste belong to the first action, kledZweite to the second; ordner is the
// expected number of folders.
struct AltVersion {
    const char* name;
    const char* text;
    int ermuedung, kledAuto, kledErste, kledZweite, normtyp, ordner;
};

class AlteVersionen : public EinwirkAbschnitt, public ::testing::WithParamInterface<AltVersion> {};

// The rows hold the same small structure, actions G and Q and load case q, in the layout of their
// version. The load case names action position 1, so its link must lead to the second action.
TEST_P(AlteVersionen, GiveTheDefaultsOfTheMissingFields) {
    const AltVersion& v = GetParam();
    MemoryFile datei(v.text);
    ASSERT_EQ(Lies_EINWIRK(datei.f()), 1);
    const Laststruktur& s = Get_Laststruktur();
    ASSERT_EQ(s.Einwirkungen.Anzahl, 2);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 1);
    const EINW_EINWIRKUNG* a = s.Einwirkungen.head;
    EXPECT_EQ(a->Ermuedung, v.ermuedung);
    EXPECT_EQ(a->KledAuto, v.kledAuto);
    EXPECT_EQ(a->Kled, v.kledErste);
    EXPECT_EQ(a->next->Kled, v.kledZweite);
    EXPECT_EQ(s.Normtyp, v.normtyp);
    EXPECT_EQ(s.Ordner.Anzahl, v.ordner);
    EXPECT_EQ(s.Lastfaelle.head->Einwirkung, a->next);
    // Version 1 has no folders, so there the link must be null; in the other rows the load case
    // lies in the one folder.
    EXPECT_EQ(s.Lastfaelle.head->Ordner, v.ordner ? s.Ordner.head : nullptr);
    EXPECT_EQ(s.Gruppenname[2], "C: drei");
}

// The layout grows with the version: 2 adds the folder count, block and link, 3 the Normtyp, 4
// Ermuedung, 5 Kled and 6 KledAuto. Where the class is missing, it is derived: Q with Typ 1 gets
// 2. In the last row KledAuto is 1, so the stored classes 3 and 4 give way to 0 and 1.
const AltVersion kAlteVersionen[] = {
    {"v1",
     "kopf\nEINWIRK-2001\n 2 2 1 1 0 0\n 1 1 1 0 2 «G»\n 2 2 2 1 0 «Q»\n -1\n 1 1 1 1 1 «q»\n -1\n -1\n"
     " 2 «drei»\n -1\n",
     0, 0, 0, 2, 0, 0},
    {"v2",
     "\nEINWIRK-2003 2\n 2 2 1 1 0 0 1\n 1 1 1 0 2 «G»\n 2 2 2 1 0 «Q»\n -1\n 0 0 0 0 0 1 2 «O»\n -1\n"
     " 1 1 1 1 1 1 «q»\n -1\n -1\n 2 «drei»\n -1\n",
     0, 0, 0, 2, 0, 1},
    {"v3",
     "\nEINWIRK-2003 3\n 2 2 1 1 0 0 1 4\n 1 1 1 0 2 «G»\n 2 2 2 1 0 «Q»\n -1\n 0 0 0 0 0 1 2 «O»\n -1\n"
     " 1 1 1 1 1 1 «q»\n -1\n -1\n 2 «drei»\n -1\n",
     0, 0, 0, 2, 4, 1},
    {"v4",
     "\nEINWIRK-2003 4\n 2 2 1 1 0 0 1 0\n 1 1 1 0 1 2 «G»\n 2 2 2 1 1 0 «Q»\n -1\n 0 0 0 0 0 1 2 «O»\n -1\n"
     " 1 1 1 1 1 1 «q»\n -1\n -1\n 2 «drei»\n -1\n",
     1, 0, 0, 2, 0, 1},
    {"v5",
     "\nEINWIRK-2003 5\n 2 2 1 1 0 0 1 0\n 1 1 1 0 1 3 2 «G»\n 2 2 2 1 1 4 0 «Q»\n -1\n 0 0 0 0 0 1 2 «O»\n -1\n"
     " 1 1 1 1 1 1 «q»\n -1\n -1\n 2 «drei»\n -1\n",
     1, 0, 3, 4, 0, 1},
    {"v6 automatic classes",
     "\nEINWIRK-2003 6\n 2 2 1 1 0 0 1 0\n 1 1 1 0 1 3 1 2 «G»\n 2 2 2 3 1 4 1 0 «Q»\n -1\n 0 0 0 0 0 1 2 «O»\n -1\n"
     " 1 1 1 1 1 1 «q»\n -1\n -1\n 2 «drei»\n -1\n",
     1, 1, 0, 1, 0, 1},
};

// GoogleTest accepts only letters, digits and underscores in the names of parameterised tests, so
// "v6 automatic classes" becomes "v6_automatic_classes".
INSTANTIATE_TEST_SUITE_P(Versionen, AlteVersionen, ::testing::ValuesIn(kAlteVersionen), [](const auto& info) {
    std::string n = info.param.name;
    // The cast inside the loop is needed because std::isalnum is undefined for negative char
    // values.
    for (char& c : n) {
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return n;
});

TEST_F(EinwirkAbschnitt, NewerVersionWarnsAndReadsLikeVersionSix) {
    MemoryFile datei("\nEINWIRK-2003 7\n 1 1 0 0 0 0 0 0\n 1 1 1 0 1 0 1 2 «G»\n -1\n -1\n -1\n -1\n -1\n");
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    ASSERT_EQ(scripted::messages().size(), 1u);
    EXPECT_EQ(scripted::messages()[0].title, "Warnung");
    // at() throws when the message has fewer than two lines, so a shorter message fails the test
    // instead of reading past the end.
    EXPECT_EQ(scripted::messages()[0].lines.at(1), "einer jüngeren Version des Eingabemoduls erzeugt.");
    EXPECT_EQ(Get_Laststruktur().Einwirkungen.Anzahl, 1);
}

// A file without the section counts as a successful read of an empty structure: the load case
// created beforehand must be gone, and no message appears. A damaged section, in contrast, leaves
// the structure as it was.
TEST_F(EinwirkAbschnitt, NoSectionLeavesTheStructureEmpty) {
    Create_Editor_Lastfall();
    MemoryFile datei("ANDERES 1\n 1 2 3\n");
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    EXPECT_EQ(Get_EINWIRK_Lesestatus(), EinwLesestatus::KeinAbschnitt);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 0);
    EXPECT_TRUE(scripted::messages().empty());
}

TEST_F(EinwirkAbschnitt, GroupNamesAreCutAndAGroupIndexOfTenEndsTheBlock) {
    // Of the 60 characters 41 remain behind the prefix "B: ", 44 in total. The groups have the
    // indices 0 to 9, so 10 ends the block like -1 does; the line for group 3 is not read and "D:
    // " stays.
    const std::string lang(60, 'x');
    MemoryFile datei("\nEINWIRK-2003 6\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 1 «" + lang +
                     "»\n 10 «zehn»\n 3 «nie»\n");
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    EXPECT_EQ(Get_Laststruktur().Gruppenname[1], "B: " + std::string(41, 'x'));
    EXPECT_EQ(Get_Laststruktur().Gruppenname[3], "D: ");
}

TEST_F(EinwirkAbschnitt, PositionsPastTheEndGiveNoLink) {
    // Folder b names parent 7 of three folders and action 4 of one, the load case action 3 and
    // folder 5: these links become null and the read still succeeds. Folder c names parent 1,
    // which is valid and gives the first folder.
    MemoryFile datei(
        "\nEINWIRK-2003 6\n 1 1 1 1 0 0 3 0\n 1 1 2 1 1 2 1 0 «Q»\n -1\n"
        " 0 0 0 0 0 0 2 «a»\n 0 0 0 0 7 4 2 «b»\n 0 0 0 0 1 0 2 «c»\n -1\n"
        " 1 1 1 1 3 5 «q»\n -1\n -1\n -1\n");
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    const Laststruktur& s = Get_Laststruktur();
    ASSERT_EQ(s.Ordner.Anzahl, 3);
    EXPECT_EQ(s.Ordner.head->next->Oberordner, nullptr);
    EXPECT_EQ(s.Ordner.head->next->Einwirkung, nullptr);
    EXPECT_EQ(s.Ordner.tail->Oberordner, s.Ordner.head);
    EXPECT_EQ(s.Lastfaelle.head->Ordner, nullptr);
    EXPECT_EQ(s.Lastfaelle.head->Einwirkung, nullptr);
}

TEST_F(EinwirkAbschnitt, ACircleOfParentFoldersIsCut) {
    // Folder a names folder 2 as its parent and b names folder 1. Cutting the link of a is enough
    // to open the circle, so b keeps a as its parent.
    MemoryFile datei(
        "\nEINWIRK-2003 6\n 0 0 0 0 0 0 2 0\n -1\n 0 0 0 0 2 -1 2 «a»\n 0 0 0 0 1 -1 2 «b»\n -1\n"
        " -1\n -1\n -1\n");
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    const Laststruktur& s = Get_Laststruktur();
    EXPECT_EQ(s.Ordner.head->Oberordner, nullptr);
    EXPECT_EQ(s.Ordner.tail->Oberordner, s.Ordner.head);
}

struct Schaden {
    const char* name;
    const char* text;
};

class BeschaedigteAbschnitte : public EinwirkAbschnitt, public ::testing::WithParamInterface<Schaden> {};

// The load case numbered 42 is the marker: after the failed read it must still be the single one
// in the structure, and exactly one error box must have appeared.
TEST_P(BeschaedigteAbschnitte, AreReportedAndDoNotReplaceTheStructure) {
    EINW_LASTFALL* alt = Create_Editor_Lastfall();
    alt->Nummer = 42;
    MemoryFile datei(GetParam().text);
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 0);
    EXPECT_EQ(Get_EINWIRK_Lesestatus(), EinwLesestatus::Beschaedigt);
    ASSERT_EQ(scripted::messages().size(), 1u);
    EXPECT_EQ(scripted::messages()[0].title, "Lesefehler");
    ASSERT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 1);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.head->Nummer, 42);
}

// The rows break the section at different depths: three head numbers instead of eight, two actions
// announced but one present, a letter in a number field, a name missing or empty, a block without
// its -1, a line cut off between its numbers, and a factor entry that is no number. Announced
// counts alone do not make a block complete; the terminator is required too.
const Schaden kSchaeden[] = {
    {"incomplete_head", "\nEINWIRK-2003 6\n 1 1 1\n"},
    {"truncated_actions", "\nEINWIRK-2003 6\n 2 2 0 0 0 0 0 0\n 1 1 1 0 1 0 1 2 «G»\n"},
    {"action_line_does_not_scan",
     "\nEINWIRK-2003 6\n 1 1 0 0 0 0 0 0\n 1 1 x 0 1 0 1 2 «G»\n -1\n -1\n -1\n -1\n -1\n"},
    {"missing_name", "\nEINWIRK-2003 6\n 1 1 0 0 0 0 0 0\n 1 1 1 0 1 0 1 2\n -1\n -1\n -1\n -1\n -1\n"},
    {"empty_name", "\nEINWIRK-2003 6\n 1 1 0 0 0 0 0 0\n 1 1 1 0 1 0 1 2 «»\n -1\n -1\n -1\n -1\n -1\n"},
    {"missing_terminator", "\nEINWIRK-2003 6\n 0 0 1 1 0 0 0 0\n -1\n -1\n 1 1 1 1 -1 0 «q»\n"},
    {"load_cases_cut_off", "\nEINWIRK-2003 6\n 0 0 3 3 0 0 0 0\n -1\n -1\n 1 1 1 1 -1 0 «q»\n 2 2 1 1"},
    {"no_group_terminator", "\nEINWIRK-2003 6\n 0 0 0 0 0 0 0 0\n -1\n -1\n -1\n -1\n 1 «B»\n"},
    {"imperfection_entry_does_not_scan",
     "\nEINWIRK-2003 6\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 3 1 1 0.0 2.5 «i»\n     1 1.0\n     x\n -1\n -1\n"},
};

INSTANTIATE_TEST_SUITE_P(Faelle, BeschaedigteAbschnitte, ::testing::ValuesIn(kSchaeden),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EinwirkAbschnitt, ReadingStopsWhereTheSectionFailsAndKeepsWhatCameBefore) {
    // The second of three announced entries does not scan: the imperfection keeps one entry.
    MemoryFile datei(
        "\nEINWIRK-2003 6\n 0 0 0 0 1 1 0 0\n -1\n -1\n -1\n 1 1 2 3 1 1 0.0 2.5 «i»\n     1 1.0\n     x 2\n");
    // The test reads into a structure of its own through the inner reader, which leaves the
    // partial result in place. Lies_EINWIRK would discard it.
    Laststruktur s;
    EXPECT_EQ(Lies_EINWIRK_Struktur(datei.f(), s), EinwLesestatus::Beschaedigt);
    ASSERT_EQ(s.Imperfektionen.Anzahl, 1);
    EXPECT_EQ(s.Imperfektionen.head->AnzahlFaktoren, 1);
}

TEST_F(EinwirkAbschnitt, GuillemetsInsideANameCannotBreakTheSection) {
    Laststruktur& s = Get_Laststruktur();
    EINW_LASTFALL* l = Create_Editor_Lastfall();
    l->Id = ++s.LastfallId;
    l->Nummer = 1;
    // 0xAF and 0xAE are the closing and the opening guillemet. Written unchanged, the 0xAF would
    // end the name after "Wind " and the rest of the line would no longer scan.
    l->Bezeichnung = Einw_Name("Wind \xAFlinks\xAE", kEinwNameLaenge);
    MemoryFile datei;
    Schreib_EINWIRK(datei.f());
    std::rewind(datei.f());
    Reset_Laststruktur_Zustand();
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    ASSERT_EQ(s.Lastfaelle.Anzahl, 1);
    EXPECT_EQ(Einw_Trim(s.Lastfaelle.head->Bezeichnung), "Wind \"links\"");
}

TEST_F(EinwirkAbschnitt, HeaderlessModeWritesAndReadsTheBodyOnly) {
    Beispiel();
    // The mode stays on for the write and the read: without a section line the reader has to be
    // told the version, here 6.
    Set_EINWIRK_Kopflos(1, 6);
    MemoryFile datei;
    Schreib_EINWIRK(datei.f());
    const std::string text = datei.text();
    EXPECT_EQ(text.find("EINWIRK"), std::string::npos);
    std::rewind(datei.f());
    Free_Laststruktur();
    EXPECT_EQ(Lies_EINWIRK(datei.f()), 1);
    EXPECT_EQ(Get_Laststruktur().Lastfaelle.Anzahl, 3);
}

}  // namespace
