// Tests of the engine's input file: loads and checks read, the messages of broken load and check sections,
// filters, modes and appending, with the messages caught on the scripted platform.
#include "lastmodell/extrinput.h"

#include <gtest/gtest.h>

#include <string>

#include "lastmodell/extrresult.h"
#include "lastmodell/loadnchw.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

using talp::test::MemoryFile;

const char* const kLasten =
    "EINWIRK\n"
    " 2\n"
    " 1 0 0 0 'Eigengewicht  '\n"
    " 2 1 0 0 'Verkehr'\n"
    "LOADBOXES\n"
    " 2\n"
    " 0 2 3 2 'Spuren'\n"
    " 1 2 0 7 'Spur 1'\n"
    "LOADCASES\n"
    " 4\n"
    " 1 0 1 0 'g1' 0\n"
    " 2 3 2 0 'q1' 2\n"
    " 9 0 0 0 'frei' 0\n"
    " 3 0 -1 0 'neg' 0\n"
    "ADDLOADS\n"
    " 1\n"
    " 4 0 2 0 'q2' 1\n";

const char* const kNachweise =
    "#NACHWEISE\n"
    " 7 31 2 1 2 'Biegung' 0 /\n"
    " 1.5 2.5 /\n"
    " 3 4 /\n"
    "    1 1 2 'Ex1' 0 /\n"
    "        1 1.0 0.7 1.35 1.0 /\n"
    "        2 1.0 0.7 1.5 0.0 /\n"
    "    2 16 1 'Ex2' 0 /\n"
    "        4 1.0 1.0 1.0 1.0 /\n"
    "    5 0 2 'K1' 0 /\n"
    "        1 1.35 1.0 /\n"
    "        -2 1.0 1.0 /\n"
    "    10 0 /\n"
    "    20 0 /\n"
    " 0 /\n";

const int kObjekte[] = {10, 20, 30};
const Nachweis_Beschreibung* Beschreibung(int) {
    static Nachweis_Beschreibung b = [] {
        Nachweis_Beschreibung x;
        x.AnzahlObjekte = 3;
        x.ObjektNummern = kObjekte;
        return x;
    }();
    return &b;
}

class EngineEingabe : public talp::test::ScriptedPlatform {
protected:
    void TearDown() override {
        Destroy_EinwirkungsGruppe(ew);
        if (nw) {
            Destroy_Nachweis_Data_Alle(nw);
            Destroy_NachweisGruppe(nw);
        }
        ScriptedPlatform::TearDown();
    }
    std::string Meldung() const { return messages().empty() ? "" : messages().back().lines.at(0); }
    EinwirkungsGruppe* ew = nullptr;
    NachweisGruppe* nw = nullptr;
};

TEST_F(EngineEingabe, ReadsLoadsAndChecks) {
    MemoryFile f(std::string(kLasten) + kNachweise);
    ASSERT_EQ(Read_InputFILE(f.f(), &ew, &nw, Beschreibung), 1) << Meldung();
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(Count_Einwirkungen(ew), 2);
    Einwirkung* g = Get_Einwirkung(ew, 0);
    Einwirkung* q = Get_Einwirkung(ew, 1);
    EXPECT_EQ(*g->Name, "Eigengewicht");
    EXPECT_EQ(g->Flagwort, 0);
    EXPECT_EQ(q->Flagwort, 1);
    EXPECT_EQ(q->Klasse, 2);
    ASSERT_EQ(Count_TeilEinwirkungsGruppen(q), 2);
    TeilEinwirkungsGruppe* spuren = Get_TeilEinwirkungsGruppe(q, 0);
    TeilEinwirkungsGruppe* spur = Get_TeilEinwirkungsGruppe(q, 1);
    EXPECT_EQ(spuren->Flagwort, 1000);  // kind code 2
    EXPECT_EQ(spuren->Ordnertyp, 3);
    EXPECT_EQ(spur->Flagwort, 1);  // kind code 7
    EXPECT_EQ(spur->Eltern, spuren);
    // Load case 9 (action 0) used up sequence number 3, load case 3 (action -1) none.
    TeilEinwirkung* q1 = Find_TeilEinwirkung_Nummer(ew, 2);
    ASSERT_NE(q1, nullptr);
    EXPECT_EQ(q1->Flagwort, 32);
    EXPECT_EQ(q1->Ordner, spur);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(ew, 9), nullptr);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(ew, 3), nullptr);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(ew, 4)->LfdNr, 4);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(ew, 4)->Ordner, spuren);

    ASSERT_EQ(Count_Nachweise(nw), 1);
    Nachweis* n = Get_Nachweis(nw, 0);
    EXPECT_EQ(n->Nummer, 7);
    EXPECT_EQ(n->Flagwort & 7, 1 | 2);  // rules and collectives, no groups
    Nachweis_Data* d = Get_Nachweis_Daten(n);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->Typ, 31);
    EXPECT_DOUBLE_EQ(d->Reals[1], 2.5);
    EXPECT_EQ(d->Ints[1], 4);
    EXPECT_EQ(d->Marken, (std::vector<int>{1, 1, 0}));
    ASSERT_EQ(Count_Extremierungen(n), 2);
    Extremierung* ex1 = Get_Extremierung(n, 0);
    ExtremierungsElement* e = Get_ExtremierungsElement(ex1, 0);
    EXPECT_EQ(e->Art, 1);
    EXPECT_EQ(e->Objekt, g);
    EXPECT_DOUBLE_EQ(e->GammaSup, 1.35);  // read as double
    EXPECT_DOUBLE_EQ(e->GammaInf, 1.0);
    EXPECT_DOUBLE_EQ(e->Psi, 0.7);
    EXPECT_DOUBLE_EQ(e->PsiLead, 1.0);
    Extremierung* ex2 = Get_Extremierung(n, 1);
    EXPECT_EQ(ex2->Flagwort, 1 << 16);
    EXPECT_EQ(Get_ExtremierungsElement(ex2, 0)->Art, 2);
    EXPECT_EQ(ex2->LfdNr, 2);
    Lastkollektiv* k = Get_Lastkollektiv(n, 0);
    EXPECT_EQ(k->LfdNr, 1);
    ASSERT_EQ(Count_LastkollektivElemente(k), 1);  // the negative load case adds nothing
    EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor2, 1.35);
    EXPECT_DOUBLE_EQ(Get_LastkollektivElement(k, 0)->Faktor1, 1.0);
}

TEST_F(EngineEingabe, LoadSectionMessages) {
    struct Fall {
        const char* text;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"EINWIRK\n x\n", "Lesefehler: Anzahl Einwirkungen."},
        {"EINWIRK\n 2\n 1 0 0 0 'G'\n 1 0 0\n", "Lesefehler: 2. Einwirkung."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n x\n", "Lesefehler: Anzahl Lastfallgruppen."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n 1\n 0 5 0 0 'x'\n",
         "Fehler: 1. Lastfallgruppe: Einwirkung 5 existiert nicht."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n 1\n 0 1 0 0 'o'\nLOADCASES\n 1\n 1 0 1 0 'a'\n",
         "Lesefehler: 1. Lastfall: Lastfallgruppe."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n 1\n 0 1 0 0 'o'\nLOADCASES\n 1\n 1 0 1 0 'a' 3\n",
         "Fehler: 1. Lastfall: 3. Lastfallgruppe in Einwirkung 1 existiert nicht."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 2\n 1 0 1 0 'a'\n 2 0 4 0 'b'\n",
         "Fehler: 2. Lastfall: Einwirkung 4 existiert nicht."},
        {"LOADCASES\n y\n", "Lesefehler: Anzahl Lastfälle."},
        {"LOADCASES\n 1\n 1 0\n", "Lesefehler: 1. Lastfall."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 1\n 1 0 1 0 'a'\nADDLOADS\n z\n",
         "Lesefehler: 2. Lastfall: ADDLOADS."},
        // Alternative groups 1 to 27 are the superposition kinds 30 to 56; group 28 would be kind 57,
        // which every evaluation adds as an ordinary load case, so that load cases meant to exclude
        // each other would be summed.  Such a group, and a negative one, is a line that does not scan.
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 2\n 1 28 1 0 'a'\n 2 28 1 0 'b'\n", "Lesefehler: 1. Lastfall."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 2\n 1 27 1 0 'a'\n 2 -1 1 0 'b'\n", "Lesefehler: 2. Lastfall."},
        // A folder's parent must be a folder of the same action (folder 1 belongs to action 1, not
        // to action 2), and a parent chain must not lead back to the folder; before, such a folder
        // silently stood at the top level, outside the alternative folder meant to hold it.
        {"EINWIRK\n 2\n 1 1 0 0 'A'\n 2 1 0 0 'B'\nLOADBOXES\n 2\n 0 1 0 1 'alt'\n 1 2 0 0 'unter'\n",
         "Fehler: 2. Lastfallgruppe: 1. Lastfallgruppe in Einwirkung 2 existiert nicht."},
        {"EINWIRK\n 1\n 1 1 0 0 'A'\nLOADBOXES\n 1\n 5 1 0 0 'o'\n",
         "Fehler: 1. Lastfallgruppe: 5. Lastfallgruppe in Einwirkung 1 existiert nicht."},
        {"EINWIRK\n 1\n 1 1 0 0 'A'\nLOADBOXES\n 2\n 2 1 0 1 'a'\n 1 1 0 0 'b'\n", "Lesefehler: 2. Lastfallgruppe."},
        // A name stands between apostrophes on its record's line: a name without them was taken as
        // an empty name, and one left open ran into the next record (the message named the next line).
        {"EINWIRK\n 2\n 1 0 0 0 'G'\n 2 1 0 0 S\nLOADCASES\n 1\n 1 0 1 0 'g'\n", "Lesefehler: 2. Einwirkung."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n 1\n 0 1 0 0\n", "Lesefehler: 1. Lastfallgruppe."},
        {"EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 2\n 1 0 1 0 'g\n 2 0 1 0 'h'\n", "Lesefehler: 1. Lastfall."},
    };
    for (const Fall& c : faelle) {
        MemoryFile f(c.text);
        ew = Create_EinwirkungsGruppe();  // destroyed by the read
        EXPECT_EQ(Read_Einwirkungen_InputFILE(f.f(), &ew), 0) << c.text;
        EXPECT_EQ(ew, nullptr);
        EXPECT_EQ(Meldung(), c.meldung) << c.text;
    }
    // Without load cases: actions and folders only, and success.
    MemoryFile f("EINWIRK\n 1\n 1 0 0 0 'G'\nLOADBOXES\n 1\n 0 1 0 0 'o'\n");
    ASSERT_EQ(Read_Einwirkungen_InputFILE(f.f(), &ew), 1);
    EXPECT_EQ(Count_TeilEinwirkungsGruppen(Get_Einwirkung(ew, 0)), 1);
    EXPECT_EQ(Count_TeilEinwirkungen_Gesamt(ew), 0);
    // The last alternative group, 27, is superposition kind 56.
    MemoryFile letzte("EINWIRK\n 1\n 1 0 0 0 'G'\nLOADCASES\n 1\n 1 27 1 0 'a'\n");
    ASSERT_EQ(Read_Einwirkungen_InputFILE(letzte.f(), &ew), 1);
    EXPECT_EQ(Find_TeilEinwirkung_Nummer(ew, 1)->Flagwort, 56);
}

TEST_F(EngineEingabe, CheckSectionMessages) {
    struct Fall {
        const char* alt;
        const char* neu;
        const char* meldung;
    };
    const Fall faelle[] = {
        {"    20 0 /\n 0 /\n", "    20 0 /\n", "Lesefehler: Nachweis 2."},
        {"        4 1.0 1.0 1.0 1.0 /", "        8 1.0 1.0 1.0 1.0 /",
         "Fehler: Nachweis 7: Extremierung 2: Lastfall 8 existiert nicht."},
        {"    1 1 2 'Ex1' 0 /\n        1 1.0", "    1 1 2 'Ex1' 0 /\n        6 1.0",
         "Fehler: Nachweis 7: Extremierung 1: Einwirkung 6 existiert nicht."},
        {"    5 0 2 'K1' 0 /\n        1 1.35", "    5 1 2 'K1' 0 /\n        9 1.35",
         "Fehler: Nachweis 7: Lastkollektiv 5: Einwirkung 9 existiert nicht."},
        {"    20 0 /", "    11 0 /", "Lesefehler: Nachweis 7: Nachweisobjekt 11 existiert nicht."},
        {" 1.5 2.5 /\n 3 4 /\n", " 1.5 2.5 /\n", "Lesefehler: Nachweis 7: 1. Extremierung."},
        {"        2 1.0 0.7 1.5 0.0 /", "        2 1.0 x", "Lesefehler: Nachweis 7: 1. Extremierung."},
        {" 7 31 2 1 2 'Biegung' 0 /", " 7 31 2 1 -2 'Biegung' 0 /", "Lesefehler: Nachweis 7."},
        // "nan" and "inf" scan as doubles; as factors they would run into every extreme of the check.
        {"        2 1.0 0.7 1.5 0.0 /", "        2 1.0 nan 1.5 0.0 /", "Lesefehler: Nachweis 7: 1. Extremierung."},
        {"        4 1.0 1.0 1.0 1.0 /", "        4 1.0 1.0 inf 1.0 /", "Lesefehler: Nachweis 7: 2. Extremierung."},
        {"        1 1.35 1.0 /", "        1 -inf 1.0 /", "Lesefehler: Nachweis 7: Lastkollektiv 5."},
        {"    2 16 1 'Ex2' 0 /", "    2 16 1 Ex2 0 /", "Lesefehler: Nachweis 7: 2. Extremierung."},
        {" 7 31 2 1 2 'Biegung' 0 /", " 7 31 2 1 2 'Biegung 0 /", "Lesefehler: Nachweis 7."},
        {"    5 0 2 'K1' 0 /", "    5 0 2 K1 0 /", "Lesefehler: Nachweis 7: 1. Lastkollektiv."},
    };
    for (const Fall& c : faelle) {
        std::string text = std::string(kLasten) + kNachweise;
        const std::size_t p = text.find(c.alt);
        ASSERT_NE(p, std::string::npos) << c.alt;
        text.replace(p, std::string(c.alt).size(), c.neu);
        MemoryFile f(text);
        EXPECT_EQ(Read_InputFILE(f.f(), &ew, &nw, Beschreibung), 0) << c.neu;
        EXPECT_EQ(nw, nullptr);
        EXPECT_EQ(ew, nullptr);
        EXPECT_EQ(Meldung(), c.meldung) << c.neu;
    }
    MemoryFile f(kNachweise);
    EXPECT_EQ(Read_Nachweise_InputFILE(f.f(), nullptr, &nw, Beschreibung, nullptr, nullptr, 0, 0, 0), 0);
    EXPECT_EQ(Meldung(), "Unzulässige Einwirkungsgruppe");
}

TEST_F(EngineEingabe, FiltersModesAndAppending) {
    MemoryFile f(std::string(kLasten) + kNachweise);
    ASSERT_EQ(Read_Einwirkungen_InputFILE(f.f(), &ew), 1);
    // Only check objects of option index 1: none of the file.
    ASSERT_EQ(Read_Nachweise_InputFILE_Option(f.f(), ew, &nw, Beschreibung, nullptr, 1, 0), 1);
    EXPECT_EQ(Get_Nachweis_Daten(Get_Nachweis(nw, 0))->Marken, (std::vector<int>{0, 0, 0}));
    // Mode bit 0 marks every item; mode bit 1 appends.
    ASSERT_EQ(Read_Nachweise_InputFILE(f.f(), ew, &nw, Beschreibung, nullptr, nullptr, 0, 0, 3), 1);
    ASSERT_EQ(Count_Nachweise(nw), 2);
    EXPECT_EQ(Get_Nachweis_Daten(Get_Nachweis(nw, 1))->Marken, (std::vector<int>{1, 1, 1}));
    // A missing keyword gives an empty group and success.
    ASSERT_EQ(Read_Nachweise_InputFILE(f.f(), ew, &nw, Beschreibung, "#ANDERE", nullptr, 0, 0, 0), 1);
    EXPECT_EQ(Count_Nachweise(nw), 0);
    // A failed append keeps what the group held.
    MemoryFile kaputt("#NACHWEISE\n 7 31 0 0 0 'x' 0 /\n");
    EXPECT_EQ(Read_Nachweise_InputFILE(kaputt.f(), ew, &nw, Beschreibung, nullptr, nullptr, 0, 0, 2), 0);
    ASSERT_NE(nw, nullptr);
    EXPECT_EQ(Count_Nachweise(nw), 1);
}

// The sequence numbers of a check's load collectives: from 1000001 when the check type's A part
// has no value hook 2 (the collectives' values come from their load cases), from 1 without an A
// part or with value hook 2.
int WertKollektiv(int, int, void*, Lin_Result_Block*) { return 0; }
const Nachweis_A_Teil kOhneHaken2 = [] {
    Nachweis_A_Teil a;
    a.Komponenten = 1;
    return a;
}();
const Nachweis_A_Teil kMitHaken2 = [] {
    Nachweis_A_Teil a;
    a.Komponenten = 1;
    a.Wert2 = WertKollektiv;
    return a;
}();
const Nachweis_Beschreibung* BeschreibungNachTyp(int typ) {
    static Nachweis_Beschreibung b[3];
    for (int i = 0; i < 3; ++i) {
        b[i].AnzahlObjekte = 3;
        b[i].ObjektNummern = kObjekte;
    }
    b[1].TeilA = &kOhneHaken2;
    b[2].TeilA = &kMitHaken2;
    return &b[typ >= 1 && typ <= 3 ? typ - 1 : 0];
}

TEST_F(EngineEingabe, CollectiveNumbersFollowValueHook2) {
    struct Fall {
        const char* name;
        int typ;
        int erste;  // sequence number of the first collective
    };
    const Fall faelle[] = {
        {"ohne A-Teil", 1, 1}, {"A-Teil ohne Wertehaken 2", 2, 1000001}, {"A-Teil mit Wertehaken 2", 3, 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const std::string nachweise = " " + std::to_string(f.typ) +
                                      "  0 2 0 'N' 0 /\n"
                                      " /\n"
                                      " /\n"
                                      "    5 0 1 'K1' 0 /\n"
                                      "        1 1.35 1.0 /\n"
                                      "    6 0 1 'K2' 0 /\n"
                                      "        1 1.0 1.0 /\n";
        MemoryFile f1(std::string(kLasten) + "#NACHWEISE\n 7" + nachweise + " 0 /\n");
        ASSERT_EQ(Read_InputFILE(f1.f(), &ew, &nw, BeschreibungNachTyp), 1) << Meldung();
        Nachweis* n = Get_Nachweis(nw, 0);
        ASSERT_EQ(Count_Lastkollektive(n), 2);
        EXPECT_EQ(Get_Lastkollektiv(n, 0)->LfdNr, f.erste);
        EXPECT_EQ(Get_Lastkollektiv(n, 1)->LfdNr, f.erste + 1);
        EXPECT_EQ(Get_Lastkollektiv(n, 1)->Nummer, 6);
    }
}

}  // namespace
