// Names from outside the program in a calculated list: every kind of text field that reaches the
// list holds the list's escape byte 0xCE ("╬") twice, once before "{" (an in-line drawing that
// would swallow the rest of its line) and once before "B" (bold type).  The list shows "+" in
// its place, the row of the name keeps its values, the list renders whole, and no escape of the
// name reaches the list file.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/ibauteil.h"
#include "boden/boden.h"
#include "dialog/imsg.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/projektdaten.h"
#include "foundation/rechnung/berechnung.h"
#include "foundation/shell/verdrahtung.h"
#include "listensatz/zavrender.h"
#include "platform/cp850.h"
#include "platform/gsu.h"
#include "platform/scripted.h"
#include "report/ioliwrt.h"
#include "steel/profilgen.h"
#include "stuetzenfuss/fussplatte.h"
#include "tests/support/scriptedplatform.h"
#include "tests/support/testsupport.h"
#include "werkstoffe/bewwahlpos.h"
#include "werkstoffe/stbmaterial.h"

namespace {

namespace fs = std::filesystem;

// A line of the rendered list (UTF-8) that holds the name as the list shows it, and the values
// the same line must still hold.
struct Zeile {
    std::string name;
    std::vector<std::string> werte;
};

struct Feld {
    const char* fall;
    const char* ordner;  // the example
    const char* pos;
    std::string bauteil;                                       // the component's file name (UTF-8); empty: pos
    std::vector<std::pair<std::string, std::string>> ersetzt;  // in the input file (CP850): old, new
    std::function<void()> nachDemLesen;                        // changes the records after reading
    bool bodenliste = false;                                   // the soil layers' own list in place of the calculation
    std::vector<Zeile> zeilen;
    std::vector<std::string> nichtInDerListe;  // bytes (CP850) the list file must not hold
};

void PrintTo(const Feld& f, std::ostream* o) { *o << f.fall; }

std::string lies(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class FremdtextInDerListe : public talp::test::ScriptedPlatform, public testing::WithParamInterface<Feld> {
protected:
    void SetUp() override {
        ScriptedPlatform::SetUp();
        MsgSetMode(kMsgVerwerfen);
    }
    void TearDown() override {
        Set_CurOb_Privat_Datapath(nullptr);
        SetComponentPath(nullptr);
        ScriptedPlatform::TearDown();
    }

    // Reads the component with the field changed and writes its list: the list's bytes and its
    // rendered text.
    void rechne(const Feld& f) {
        const std::string name = f.bauteil.empty() ? f.pos : f.bauteil;
        ASSERT_TRUE(Schreib_PROFIL_Datei(dataDir() + "/PROFIL", PROFIL_Standardsaetze()));
        fs::copy_file(talp::test::sourceDir() / "data" / "NACH0057.DEF", dir.file("NACH0057.DEF"));
        std::string inp = lies(talp::test::sourceDir() / "examples" / f.ordner / (std::string(f.pos) + ".INP"));
        for (const auto& [alt, neu] : f.ersetzt) {
            const std::size_t p = inp.find(alt);
            ASSERT_NE(p, std::string::npos) << cp850::toUtf8(alt);
            inp.replace(p, alt.size(), neu);
        }
        std::ofstream(dir.file(name + ".INP"), std::ios::binary) << inp;
        Set_CurOb_Privat_Datapath(dir.str().c_str());
        SetComponentPath(dir.file(name).c_str());
        Set_CurOb_Basicname(name.c_str());
        SetDatensatzLesenErlaubt(1);
        TalpStartEinrichten();
        ASSERT_EQ(LadeDatensatz(dir.file(name + ".INP")), 0);
        if (f.nachDemLesen) f.nachDemLesen();
        const std::string liste = dir.file(name + ".ZAV");
        if (f.bodenliste) {
            std::FILE* l = ZavListeDateiOeffnen(liste.c_str());
            ASSERT_NE(l, nullptr);
            Zav_BODEN_PROFIL_SCHICHTEN(l, &Talp().Boden.Profil, nullptr);
            ASSERT_EQ(ZavListeSchliessen(l), 0);
        } else {
            TalpProgramm().Veraltet = 1;
            scripted::pushSheetResult(200);
            StartCalc(0);
        }
        bytes = lies(liste);
        std::vector<std::string> schaden;
        text = zavrender::textOf(liste, &schaden);
        EXPECT_TRUE(schaden.empty()) << (schaden.empty() ? "" : schaden.front());
    }

    talp::test::TempDir dir;
    std::string bytes, text;
};

TEST_P(FremdtextInDerListe, ShowsThePlusAndKeepsTheRowsValues) {
    const Feld& f = GetParam();
    ASSERT_NO_FATAL_FAILURE(rechne(f));
    for (const Zeile& z : f.zeilen) {
        const std::size_t p = text.find(cp850::toUtf8(z.name));
        ASSERT_NE(p, std::string::npos) << cp850::toUtf8(z.name) << "\n" << text.substr(0, 3000);
        const std::size_t a = text.rfind('\n', p) + 1, e = text.find('\n', p);
        const std::string zeile = text.substr(a, e - a);
        for (const std::string& w : z.werte)
            EXPECT_NE(zeile.find(cp850::toUtf8(w)), std::string::npos) << cp850::toUtf8(w) << " in: " << zeile;
    }
    for (const std::string& roh : f.nichtInDerListe)
        EXPECT_EQ(bytes.find(roh), std::string::npos) << cp850::toUtf8(roh);
}

// The two escapes as a hostile file or a user's typing brings them (CP850).
const std::string kAuf = "\xCE{", kFett =
                                      "\xCE"
                                      "B";

STAHL_FUSSPLATTE& fuss() { return StahlFussPlatte(); }

INSTANTIATE_TEST_SUITE_P(Felder, FremdtextInDerListe,
                         testing::Values(
                             // Layer 1 of the single footing, line 51 of its input file: d = 8.000000e-001 m,
                             // γ = 1.8e+001, γ' = 1.0e+001 kN/m³, φ = 2.75e+001 °, E_m = 2.0e+004 kN/m² = 20.0 MN/m²
                             // (table 2.1 shows d with two decimals, the rest with one).  The same name stands in the
                             // soil profile's drawing beside the layer.
                             Feld{"Schichtname",
                                  "einzelfundament-stuetze",
                                  "POS1",
                                  "",
                                  {{"Auffüllung,", "Auff" + kAuf + "üllung" + kFett + ","}},
                                  nullptr,
                                  false,
                                  {{"Auff+{üllung+B, Sand schluffig", {"0.80", "18.0", "10.0", "27.5", "20.0"}}},
                                  {"Auff" + kAuf, "üllung" + kFett}},
                             // The short name (the table shows 4 characters of it) in the soil layers' table, in the
                             // row of layer 1 with its name, its kind (the first field of line 51 of the input file, 0:
                             // not cohesive) and its thickness d = 8.000000e-001 m.
                             Feld{"Kurzname",
                                  "einzelfundament-stuetze",
                                  "POS1",
                                  "",
                                  {},
                                  [] {
                                      BODEN_PROFIL& p = Talp().Boden.Profil;
                                      p.Spalten[0] = p.Spalten[1] = p.Spalten[2] = p.Spalten[3] =
                                          1;  // kind, name, short name, d
                                      p.Schicht[0].KurzName = kAuf + kFett;
                                  },
                                  true,
                                  {{"+{+B", {"Auffüllung, Sand schluffig", "nicht bindig", "0.80"}}},
                                  {kAuf + kFett}},
                             // The names of an action and of its load case (line 363 and 367 of the input file); the
                             // load case keeps its mark "x" in the column of its design situation (table 1.2).
                             Feld{
                                 "EinwirkungUndLastfall",
                                 "einzelfundament-stuetze",
                                 "POS1",
                                 "",
                                 {{"«Eigengewicht»", "«Eigen" + kAuf + "gewicht" + kFett + "»"},
                                  {"«g Eigengewicht und Ausbau»", "«g Eigen" + kAuf + "last" + kFett + " und Ausbau»"}},
                                 nullptr,
                                 false,
                                 {{"1: Eigen+{gewicht+B", {"ständige Lasten"}},
                                  {"1  g Eigen+{last+B und Ausbau", {" x"}},
                                  {"1: g Eigen+{last+B und Ausbau", {"additiv"}}},
                                 {"Eigen" + kAuf}},
                             // The component's own name heads its list: "P╬BfettX" would set the head in bold type,
                             // "P╬{L 0 0 300 -300}X" would draw a line over the page.
                             Feld{"Bauteilname",
                                  "einzelfundament-stuetze",
                                  "POS1",
                                  "P\xE2\x95\xAC"
                                  "BfettX\xE2\x95\xAC{L 0 0 300 -300}",
                                  {},
                                  nullptr,
                                  false,
                                  {{"P+BfettX+{L 0 0 300 -300}", {}}, {"Platte  b_x/b_y/h = 260.0/260.0/70.0 cm", {}}},
                                  {"P" + kFett, kAuf + "L 0 0 300"}},
                             // The component's name in the error list, as the file system holds it (bytes of no UTF-8,
                             // or a Greek letter, whose UTF-8 begins with the byte 0xCE): a folder stands where the
                             // soil checks' side list is to be written, so that the list names the side list it cannot
                             // write.
                             Feld{"BauteilnameImFehler",
                                  "einzelfundament-stuetze",
                                  "POS1",
                                  "P" + kFett + "fettX" + kAuf + "L 0 0 300 -300}",
                                  {},
                                  [] { fs::create_directory(ComponentFileName("_grd.zav")); },
                                  false,
                                  {{"P+BfettX+{L 0 0 300 -300}_grd.zav kann nicht geschrieben werden", {"Die Liste"}}},
                                  {"P" + kFett, kAuf + "L 0 0 300"}},
                             // The column's steel profile of the column base: a designation the profile table does
                             // not hold, so that its section cannot be analysed.  The input list names it, and the
                             // error text says so with its name.
                             Feld{"Profilname",
                                  "fussplatte",
                                  "POS4",
                                  "",
                                  {},
                                  [] { fuss().Profil.Bezeichnung = "HE" + kAuf + "240" + kFett + "B"; },
                                  false,
                                  {{"genormtes Profil: HE+{240+BB", {}},
                                   {"HE+{240+BB, der Güte", {"S235"}},
                                   {"Der Stützenquerschnitt HE+{240+BB kann nicht berechnet werden.", {}}},
                                  {"HE" + kAuf}},
                             // The names of the plate's concrete and reinforcing steel (a material of the user's own
                             // definition bears the name typed for it) in the list of materials, and the steel's name
                             // again in the chosen reinforcement.
                             Feld{"Werkstoffname",
                                  "einzelfundament-stuetze",
                                  "POS1",
                                  "",
                                  {},
                                  [] {
                                      STB_MATERIAL& m = Talp().Platte.Material;
                                      m.Beton.Name = "C25" + kAuf + "/30" + kFett;
                                      m.StahlBiegungNeu.Name = "BSt" + kAuf + "500" + kFett;
                                  },
                                  false,
                                  {{"Betonfestigkeitsklasse C25+{/30+B", {}}, {"Betonstahlsorte BSt+{500+B", {}}},
                                  {"C25" + kAuf, "BSt" + kAuf}},
                             // The text and the comment of the pocket's first chosen reinforcement (the vertical
                             // stirrups of sides 1 and 2): 5 two-legged stirrups of 12 mm, A_s = 5 * 2 * 1.131 = 11.3
                             // cm² against the required 9.5 cm².
                             Feld{"Koecherbewehrung",
                                  "koecherfundament",
                                  "POS3",
                                  "",
                                  {},
                                  [] {
                                      BEWWAHLPOS& b = Talp().Bewehrungswahl.Stuetze[0];
                                      b.text = "Bü" + kAuf + "gel" + kFett;
                                      b.kommentar = "Kom" + kAuf + "mentar" + kFett;
                                  },
                                  false,
                                  {{"(Bü+{gel+B)", {"BSt 500 S(A)", "vertikal für Seite 1 und 2 jeweils"}},
                                   {"(Kom+{mentar+B)", {"11.3", "9.5"}}},
                                  {"Bü" + kAuf, "Kom" + kAuf}},
                             // The materials (the plate's, which the pocket takes as its own) in the anchorage of the
                             // pocket's stirrups (3.8 of the list): the steel's f_yd = 500 / 1.15 = 434.78 N/mm², the
                             // concrete's f_ctk;0.05 = 1.82 N/mm² (C25/30) with gamma_c = 1.50.
                             Feld{"Koechermaterial",
                                  "koecherfundament",
                                  "POS3",
                                  "",
                                  {},
                                  [] {
                                      for (STB_MATERIAL* m : {&Talp().Platte.Material, &Talp().Koecher.KoecherMaterial,
                                                              &Talp().Stuetze.StuetzeMaterial}) {
                                          m->Beton.Name = "C25" + kAuf + "/30" + kFett;
                                          m->StahlBiegungNeu.Name = "BSt" + kAuf + "500" + kFett;
                                      }
                                  },
                                  false,
                                  {{"(BSt+{500+B, ", {"434.78"}}, {"Betonkennwerte (C25+{/30+B)", {"1.82", "1.50"}}},
                                  {"C25" + kAuf, "BSt" + kAuf}},
                             // The shear connector's profile of the column base.
                             Feld{"Duebelprofil",
                                  "fussplatte",
                                  "POS4",
                                  "",
                                  {},
                                  [] {
                                      fuss().Schubart = 1;
                                      fuss().DuebelBezeichnung = "IPE" + kAuf + "140" + kFett;
                                  },
                                  false,
                                  {{"genormtes Profil: IPE+{140+B", {", der Güte"}}},
                                  {"IPE" + kAuf}}),
                         [](const testing::TestParamInfo<Feld>& i) { return std::string(i.param.fall); });

}  // namespace
