// Bad input in a batch calculation through the program's start-up: every case ends with a clear
// message in the output list and on standard error, and the component's input file is left byte
// for byte as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "base/ibauteil.h"
#include "base/igeo2d.h"
#include "dialog/imsg.h"
#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "lastmodell/loadcase.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;
using talp::test::readFile;

struct Fehlerfall {
    const char* name;
    const char* beispiel;  // folder of the example the case starts from
    std::function<void()> aendern;
    const char* liste;    // text of the output list
    const char* konsole;  // text on standard error (UTF-8)
    bool fehlschlag;      // the calculation reports a failure
};

class Eingabefehler : public talp::test::ScriptedPlatform, public testing::WithParamInterface<Fehlerfall> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgKonsole);
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file("POS").c_str());
        Set_CurOb_Basicname("POS");
        SetDatensatzLesenErlaubt(1);
        SetDatensatzSchreibenErlaubt(1);
        TalpStartEinrichten();
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }
    talp::test::TempDir dir;
};

TEST_P(Eingabefehler, EndsWithAMessageInTheListAndOnStandardErrorAndKeepsTheInputFile) {
    const Fehlerfall& f = GetParam();
    for (const BEISPIEL& b : Beispiele())
        if (std::string(b.ordner) == f.beispiel) b.setzen();
    f.aendern();
    const std::string inp = dir.file("POS.INP");
    ASSERT_EQ(SpeichereDatensatz(inp), 0);
    const std::string vorher = readFile(inp);
    InitDatensatz();
    ASSERT_EQ(LadeDatensatz(inp), 0);
    TalpProgramm().Veraltet = 1;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    const int r = StartCalc(0);
    const std::string err = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    EXPECT_EQ(r, f.fehlschlag ? 1 : 0);
    const std::string l = readFile(dir.file("POS.ZAV"));
    EXPECT_NE(l.find(f.liste), std::string::npos) << zavrender::textOf(dir.file("POS.ZAV"));
    EXPECT_NE(err.find(cp850::toUtf8(f.konsole)), std::string::npos) << err;
    EXPECT_EQ(readFile(inp), vorher);
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Eingabefehler,
    testing::Values(
        Fehlerfall{"KeineBodenschicht", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Nachweisfuehrung = 2;  // with the bearing capacity
                       Talp().Boden.Profil.Anzahl = 0;
                       Talp().Boden.Profil.Schicht.clear();
                   },
                   "Für die Grundbaunachweise ist keine Bodenschicht angegeben.",
                   "Für die Grundbaunachweise ist keine Bodenschicht angegeben.", true},
        Fehlerfall{"KeinLastfall", "einzelfundament-stuetze",
                   [] {
                       Destroy_EinwirkungsGruppe(Talp().Lastfaelle);
                       Talp().Lastfaelle = nullptr;
                   },
                   "Es sind keine Lastfälle vorhanden: es wird nichts nachgewiesen.",
                   "Es sind keine Lastfälle vorhanden: es wird nichts nachgewiesen.", false},
        Fehlerfall{"ResultierendeAusserhalb", "einzelfundament-stuetze",
                   [] {
                       // A moment of 2500 kNm in the permanent load case: e > 2.5 m on a 2.6 m plate.
                       FuerAlleLastbildWerte(
                           LASTBILD_STUETZENLAST,
                           [](int index, LASTBILD_WERTE* w, void*) {
                               if (index == 0) w->Werte[4] = 2500.0;
                           },
                           nullptr);
                   },
                   "Die Sohldruckresultierende liegt außerhalb der Sohlfläche.",
                   "Die Sohldruckresultierende liegt außerhalb der Sohlfläche.", false},
        Fehlerfall{"StuetzeGroesserAlsPlatte", "einzelfundament-stuetze", [] { Talp().Stuetze.StuetzeBx = 3.0; },
                   "Die Stütze steht nicht vollständig auf der Fundamentplatte.",
                   "Die Stütze steht nicht vollständig auf der Fundamentplatte.", true},
        // A circular footing of D = 2.60 m about (1.30, 1.30) with the 0.40 m column moved to
        // (2.20, 2.20): its centre lies inside the circle (√(0.90² + 0.90²) = 1.273 m < 1.30 m),
        // and its corner (2.40, 2.40) beside it (√(1.10² + 1.10²) = 1.556 m > 1.30 m), while the
        // column stays within the outline's extent 0 … 2.60 m; the run designed a column half beside the plate.
        Fehlerfall{"StuetzeNebenKreisplatte", "einzelfundament-stuetze",
                   [] {
                       PLATTE& p = Talp().Platte;
                       p.Plattenform = 2;
                       p.UmrissX.assign(720, 0.0);
                       p.UmrissY.assign(720, 0.0);
                       KreisPolygon(1.3, 1.3, 1.3, 720, p.UmrissX.data(), p.UmrissY.data());
                       Talp().Stuetze.StuetzeX = Talp().Stuetze.StuetzeY = 2.2;
                   },
                   "Die Stütze steht nicht vollständig auf der Fundamentplatte.",
                   "Die Stütze steht nicht vollständig auf der Fundamentplatte.", true},
        // The 450 x 450 mm base plate at x = 2.00 m on the 2.20 m footing reaches 2.00 + 0.225 =
        // 2.225 m: beside the footing, which the run designed with the plate as its column.
        Fehlerfall{"FussplatteNebenFundament", "fussplatte",
                   [] {
                       StahlFussPlatte().bx = StahlFussPlatte().by = 450.0;
                       Talp().Stuetze.StuetzeX = 2.0;
                   },
                   "Die Fußplatte steht nicht vollständig auf der Fundamentplatte.",
                   "Die Fußplatte steht nicht vollständig auf der Fundamentplatte.", true},
        Fehlerfall{"PlatteKonvergiertNicht", "fussplatte",
                   // Three contact iterations are too few for the plate under the
                   // first collective already.
                   [] { StahlFussPlatte().MaxIterationen = 3; }, "Fehler bei der FEM-Berechnung in LK",
                   "Fehler bei der FEM-Berechnung in LK", true},
        Fehlerfall{"WandBreiterAlsStreifen", "streifenfundament", [] { Talp().Stuetze.StuetzeBy = 1.2; },
                   "Die Wand steht nicht vollständig auf dem Streifenfundament.",
                   "Die Wand steht nicht vollständig auf dem Streifenfundament.", true},
        // Values the plate sheet refuses, written into the file by anything else: the
        // sheet's message with the field named, and nothing calculated.
        Fehlerfall{"NegativePlattenbreite", "einzelfundament-stuetze", [] { Talp().Platte.PlatteBx = -2.6; },
                   "Eingabefehler (Abmessungen der Platte in x-Richtung): Negative Plattenabmessungen "
                   "nicht zulässig",
                   "Eingabefehler (Abmessungen der Platte in x-Richtung)", true},
        // a layer of negative thickness (its level was drawn as "--0.80")
        Fehlerfall{"NegativeSchichtdicke", "einzelfundament-stuetze",
                   [] { Talp().Boden.Profil.Schicht.at(0).d = -0.8; },
                   "Eingabefehler (Schichtdicke der Bodenschicht 1): Negative Schichtdicke nicht zulässig",
                   "Eingabefehler (Schichtdicke der Bodenschicht 1)", true},
        // Soil values no soil has, taken from the file without a word: the bearing
        // capacity ran on φ = 75° (N_d by the table's extrapolation about 800) and the
        // soil cover weighed −18 kN/m³.  Refused before any check, the layer and the
        // field named, with the admissible range.
        Fehlerfall{"ReibungswinkelZuGross", "einzelfundament-stuetze",
                   [] { Talp().Boden.Profil.Schicht.at(1).Phi = 75.0; },
                   "Eingabefehler (Reibungswinkel der Bodenschicht 2): Reibungswinkel zu groß "
                   "(Reibungswinkel: zulässig 0.0 bis 50.0 °)",
                   "Eingabefehler (Reibungswinkel der Bodenschicht 2)", true},
        Fehlerfall{"NegativeWichte", "einzelfundament-stuetze", [] { Talp().Boden.Profil.Schicht.at(0).Gamma = -18.0; },
                   "Eingabefehler (Wichte der Bodenschicht 1): Wichte muß größer Null sein "
                   "(Wichte: zulässig über 0.0 bis 30.0 kN/m³)",
                   "Eingabefehler (Wichte der Bodenschicht 1)", true},
        Fehlerfall{"NegativeKohaesion", "einzelfundament-stuetze", [] { Talp().Boden.Profil.Schicht.at(2).c = -10.0; },
                   "Eingabefehler (Kohäsion der Bodenschicht 3): Negative Kohäsion nicht zulässig "
                   "(Kohäsion: nicht negativ)",
                   "Eingabefehler (Kohäsion der Bodenschicht 3)", true},
        Fehlerfall{"NegativerModul", "einzelfundament-stuetze",
                   [] { Talp().Boden.Profil.Schicht.at(1).EmO = -60000.0; },
                   "Eingabefehler (Zusammendrückungsmodul der Bodenschicht 2): Negativer "
                   "Zusammendrückungsmodul nicht zulässig",
                   "Eingabefehler (Zusammendrückungsmodul der Bodenschicht 2)", true},
        // The simple check after the table values of DIN 1054 takes no layer values: a layer
        // nobody reads does not stop the run, whose soil checks stand in their side list.
        Fehlerfall{"BodenwerteOhneNachweis", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Nachweisfuehrung = 0;
                       Talp().Boden.Profil.Schicht.at(1).Phi = 75.0;
                   },
                   "POS_grd.zav", "", false},
        // A layer's own wall friction angle above its friction angle (φ = 32.5°, δ_p = 45°) and
        // its own passive coefficient beyond the layer table's limits, where the passive earth
        // pressure counts: the resistance took them as they stood.
        Fehlerfall{"WandreibungUeberReibungswinkel", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Erdwiderstand = 1;
                       Talp().Boden.ErddruckModus = 1;
                       Talp().Boden.Profil.Schicht.at(1).EigenDeltaP = 1;
                       Talp().Boden.Profil.Schicht.at(1).DeltaP = 45.0;
                   },
                   "Eingabefehler (Wandreibungswinkel (Passivseite) der Bodenschicht 2): Der Wandreibungswinkel darf "
                   "den Reibungswinkel der Schicht von 32.5° nicht überschreiten",
                   "Eingabefehler (Wandreibungswinkel (Passivseite) der Bodenschicht 2)", true},
        Fehlerfall{"ErdwiderstandsbeiwertNegativ", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Erdwiderstand = 1;
                       Talp().Boden.Profil.Schicht.at(0).EigenKpgh = 1;
                       Talp().Boden.Profil.Schicht.at(0).Kpgh = -3.0;
                   },
                   "Eingabefehler (horiz. Erddruckbeiwert (Passivseite) der Bodenschicht 1): Kpgh darf den Wert "
                   "0.000 nicht unterschreiten (zulässig 0.000 bis 50.000)",
                   "Eingabefehler (horiz. Erddruckbeiwert (Passivseite) der Bodenschicht 1)", true},
        // The soil report's admissible pressure of 0 or less: the simple check took the table
        // values of DIN 1054 in place of the report, and said so only in its formula line.
        Fehlerfall{"SohldruckGutachtenNegativ", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Nachweisfuehrung = 0;
                       Talp().Boden.SohldruckAusGutachten = 1;
                       Talp().Boden.SigmaZul = -100.0;
                   },
                   "Eingabefehler (Aufnehmbarer Sohldruck aus Bodengutachten): Der aufnehmbare Sohldruck muß "
                   "größer Null sein",
                   "Eingabefehler (Aufnehmbarer Sohldruck aus Bodengutachten)", true},
        // The mean unit weight of the soil over the plate where no layers are read: −18 kN/m³ made
        // the plate's surface load 0.70·25 − 0.50·18 = 8.50 kN/m² in place of 17.50 + 0.50·γ.
        Fehlerfall{"NegativeWichteUeberPlatte", "einzelfundament-stuetze",
                   [] {
                       Talp().Boden.Nachweisfuehrung = 0;
                       Talp().Boden.WichteUeberPlatte = -18.0;
                   },
                   "Eingabefehler (Mittlere Wichte des Bodens über OK Platte): Negative Wichte nicht zulässig "
                   "(Wichte: zulässig 0.0 bis 30.0 kN/m³)",
                   "Eingabefehler (Mittlere Wichte des Bodens über OK Platte)", true},
        Fehlerfall{"PlattenhoeheNull", "streifenfundament", [] { Talp().Platte.PlatteH = 0.0; },
                   // zero is no height, not a negative one
                   "Eingabefehler (Höhe der Fundamentplatte): Plattenhöhe muß größer Null sein",
                   "Eingabefehler (Höhe der Fundamentplatte)", true}),
    [](const testing::TestParamInfo<Fehlerfall>& i) { return std::string(i.param.name); });

// Without the definition file of the design checks nothing can be checked: the list says so
// instead of keeping the results of an earlier run.
TEST_F(Eingabefehler, AMissingDefinitionFileOfTheChecksStopsTheRun) {
    for (const BEISPIEL& b : Beispiele())
        if (std::string(b.ordner) == "einzelfundament-stuetze") b.setzen();
    const std::string inp = dir.file("POS.INP");
    ASSERT_EQ(SpeichereDatensatz(inp), 0);
    const std::string vorher = readFile(inp);
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS.ZAV"), "alte Liste"));
    fs::remove(dir.file("NACH0057.DEF"));
    TalpProgramm().Veraltet = 1;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    // The reinforcement choice between the passes takes the bars as proposed.
    scripted::pushSheetResult(200);
    EXPECT_EQ(StartCalc(0), 1);
    const std::string err = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    const std::string l = readFile(dir.file("POS.ZAV"));
    EXPECT_NE(l.find("Abbruch der Berechnung"), std::string::npos) << l;
    EXPECT_NE(l.find("NACH0057.DEF"), std::string::npos) << l;
    EXPECT_NE(err.find("NACH0057.DEF"), std::string::npos) << err;
    EXPECT_EQ(readFile(inp), vorher);
}

// A side list that cannot be written is no part of the list: the error block says why, the list
// includes nothing of that name, and no PDF of an older list stays beside the new one.
TEST_F(Eingabefehler, ASideListThatCannotBeWrittenIsNotIncludedAndTheOldPdfGoes) {
    for (const BEISPIEL& b : Beispiele())
        if (std::string(b.ordner) == "einzelfundament-stuetze") b.setzen();
    // Not empty, so that the removal of stale side lists cannot take the folder away.
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS_grd.zav/inhalt"), "x"));
    ASSERT_TRUE(talp::test::writeFile(dir.file("POS.pdf"), "PDF der alten Liste"));
    TalpProgramm().Veraltet = 1;
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    scripted::pushSheetResult(200);
    EXPECT_EQ(StartCalc(0), 1);
    const std::string err = testing::internal::GetCapturedStderr() + testing::internal::GetCapturedStdout();
    const std::string l = readFile(dir.file("POS.ZAV"));
    EXPECT_NE(l.find("Abbruch der Berechnung"), std::string::npos) << l;
    EXPECT_NE(l.find("POS_grd.zav kann nicht geschrieben werden"), std::string::npos) << l;
    EXPECT_EQ(l.find("#INCLUDE\n" + dir.file("POS_grd.zav")), std::string::npos) << l;
    EXPECT_FALSE(fs::exists(dir.file("POS.pdf")));
    EXPECT_NE(err.find("POS_grd.zav"), std::string::npos) << err;
}

}  // namespace
