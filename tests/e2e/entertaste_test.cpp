// The program as an engineer works its sheets from the bar: the sheet opened from its entry, a
// click into a field, the value typed key by key, Enter, and "Datenzustand sichern" from the bar.
// Enter is the sheet's tick button wherever the focus is: the sheet closes with the value typed,
// and the saved input file holds it.  Before, Enter took the value and moved the focus on to the
// next field; the sheet stayed open, the save from the bar could not be reached and the file kept
// the old value.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/testsupport.h"

namespace {

namespace fs = std::filesystem;

struct Fall {
    const char* name;
    const char* beispiel;             // folder below examples/
    int eintrag;                      // x of the sheet's entry in the left bar (y 23)
    std::vector<std::string> vorher;  // script lines after the sheet opened, before the field's click
    int x, y;                         // the field's middle on the screen (1024 x 768)
    const char* getippt;
    const char* gesichert;  // what the saved input file holds then (and the example's does not)
};

std::ostream& operator<<(std::ostream& o, const Fall& f) { return o << f.name; }

// The screen places were read off the sheets' snapshots (TALP_SNAPSHOT_DIR) of the examples.
const Fall kFaelle[] = {
    // "Standsicherheit": the embedment 1.20 m becomes 1.80 m (the unit weight 25 kN/m³ before it).
    {"Standsicherheit_Einbindetiefe",
     "einzelfundament-stuetze",
     148,
     {},
     389,
     318,
     "1,80",
     " 1  2.500000e+001  1.800000e+000 \n"},
    // "Fundamentplatte": a = 300 cm, kept as 3.00 m after the plate height 0.70 m.
    {"Fundamentplatte_a",
     "einzelfundament-stuetze",
     64,
     {},
     463,
     531,
     "300",
     " 0  0  7.000000e-001  3.000000e+000  2.600000e+000  4 "},
    // "Lastbilder": N of "s Schnee" (load case 6) in the characteristic column loads, 120 kN.
    {"Belastung_N", "einzelfundament-stuetze", 232, {}, 423, 461, "120", "\n6 120.0000 0.0000 "},
    // "Berechnungsoptionen", page "Ausgabe": at most 60 collectives in the tables.
    {"Einstellungen_Tabellen", "einzelfundament-stuetze", 22, {"click 633 107"}, 590, 446, "60", "  1  1  1  0  60 \n"},
    // "Köcher": the pocket's height over the plate, 80 cm, kept as 0.80 m.
    {"Koecher_Hoehe", "koecherfundament", 106, {}, 604, 330, "80", "\n 8.000000e-001  0.000000e+000 \n"},
    // "Stützenfuß": the column's orientation, 15°.
    {"Stuetzenfuss_Orientierung",
     "fussplatte",
     106,
     {},
     668,
     312,
     "15",
     " 0.000000e+000  0.000000e+000  1.500000e+001 \n"},
};

// The work folder of a run: the program folder, the data, TEMP and the example as B/POS1.INP;
// the example's input file.
std::string arbeitsordner(const talp::test::TempDir& work, const char* beispielOrdner) {
    const fs::path src = talp::test::sourceDir();
    for (const char* d : {"EXEC", "DATA", "TEMP", "B"}) fs::create_directories(work.path() / d);
    fs::copy(src / "foundation/exec/7Q-TALP", work.path() / "EXEC/7Q-TALP", fs::copy_options::recursive);
    fs::copy(src / "data", work.path() / "DATA", fs::copy_options::recursive);
    std::string beispiel;
    for (const auto& e : fs::directory_iterator(src / "examples" / beispielOrdner))
        if (e.path().extension() == ".INP") beispiel = talp::test::readFile(e.path().string());
    talp::test::writeFile(work.file("B/POS1.INP"), beispiel);
    return beispiel;
}

// The script of the user's steps: the bar's entry reached from its left, as a hand brings the
// mouse there, the lines after it, a click at (x, y), the text typed key by key and Enter.
std::string schritte(int eintrag, const std::vector<std::string>& vorher, int x, int y, const char* getippt) {
    std::string skript = "move " + std::to_string(eintrag - 20) + " 23\nmove " + std::to_string(eintrag) +
                         " 23\nclick " + std::to_string(eintrag) + " 23\n";
    for (const std::string& z : vorher) skript += z + "\n";
    skript += "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    for (const char* c = getippt; *c; ++c) {
        char z[32];
        std::snprintf(z, sizeof z, "key 0x%x\n", static_cast<unsigned char>(*c));
        skript += z;
    }
    return skript + "key enter\n";
}

// Runs the program on B/POS1 with the script, from its program folder.
talp::test::ProgramRun lauf(const talp::test::TempDir& work, const std::string& skript) {
    talp::test::writeFile(work.file("skript.txt"), skript);
    std::vector<std::string> env = talp::test::environmentWithout([](const std::string& key) {
        return (key == "DISPLAY" || key == "WAYLAND_DISPLAY" || key == "DATA" || key == "EXEC" || key == "TEMP" ||
                key.rfind("TALP_", 0) == 0) &&
               key != "TALP_FONT_DIR";
    });
    for (const char* d : {"DATA", "EXEC", "TEMP"}) env.push_back(std::string(d) + "=" + work.file(d));
    env.push_back("TALP_SCRIPT=" + work.file("skript.txt"));
    env.push_back("TALP_BASICNAME=POS1");
    const fs::path vorher = fs::current_path();
    fs::current_path(work.path() / "EXEC/7Q-TALP");
    talp::test::ProgramRun r = talp::test::runProgram({TALP_EXE, work.file("B/POS1")}, env, work.str());
    fs::current_path(vorher);
    return r;
}

class EnterTaste : public ::testing::TestWithParam<Fall> {};

TEST_P(EnterTaste, AValueTypedAndEnterConfirmTheSheetAndTheSaveHoldsIt) {
    const Fall& f = GetParam();
    const talp::test::TempDir work;
    const std::string beispiel = arbeitsordner(work, f.beispiel);
    ASSERT_FALSE(beispiel.empty());
    ASSERT_EQ(beispiel.find(f.gesichert), std::string::npos);
    const std::string skript = schritte(f.eintrag, f.vorher, f.x, f.y, f.getippt) +
                               "move 937 23\nmove 957 23\nclick 957 23\n";  // "Datenzustand sichern"
    const talp::test::ProgramRun r = lauf(work, skript);
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_NE(talp::test::readFile(work.file("B/POS1.HIS")).find(" - Eingabedaten gespeichert"), std::string::npos)
        << "the save from the bar was not reached";
    EXPECT_NE(talp::test::readFile(work.file("B/POS1.INP")).find(f.gesichert), std::string::npos)
        << "the saved input file does not hold the value typed";
}

INSTANTIATE_TEST_SUITE_P(Blaetter, EnterTaste, ::testing::ValuesIn(kFaelle),
                         [](const ::testing::TestParamInfo<Fall>& i) { return std::string(i.param.name); });

// A text that is no number, typed into a field and taken with Enter, is refused with a message
// that names the field as its label reads, with the row of a table.  Before, the load table's
// message named only the row ("Im Feld "s Schnee""), and the plate sheet's, whose labels are part
// of its picture, said "In diesem Feld"; the pocket's strut angle was named by the unit of the
// field beside its area ("cm"), and the base's weld share by its equals sign ("=").
struct Meldefall {
    const char* name;
    const char* beispiel;
    int eintrag, x, y;
    const char* zeile;  // the message's first line
};

std::ostream& operator<<(std::ostream& o, const Meldefall& f) { return o << f.name; }

const Meldefall kMeldungen[] = {
    {"Belastung_Hx", "einzelfundament-stuetze", 232, 487, 461,
     "FEHLER: Im Feld \"H_x\" der Zeile \"s Schnee\" wird eine Zahl erwartet!"},
    {"Belastung_N", "einzelfundament-stuetze", 232, 423, 421,
     "FEHLER: Im Feld \"N\" der Zeile \"g Eigengewicht und Ausbau\" wird eine Zahl erwartet!"},
    {"Platte_by", "einzelfundament-stuetze", 64, 474, 252, "FEHLER: Im Feld \"b_y\" wird eine Zahl erwartet!"},
    {"Platte_xSt", "einzelfundament-stuetze", 64, 235, 331, "FEHLER: Im Feld \"x_St\" wird eine Zahl erwartet!"},
    {"Platte_a", "einzelfundament-stuetze", 64, 463, 531, "FEHLER: Im Feld \"a\" wird eine Zahl erwartet!"},
    {"Koecher_Druckstrebenwinkel", "koecherfundament", 106, 808, 428,
     "FEHLER: Im Feld \"Druckstrebenwinkel\" wird eine Zahl erwartet!"},
    // Symbols with indices and a sign before the field are read together.
    {"Stuetzenfuss_Nahtanteil", "fussplatte", 106, 684, 444,
     "FEHLER: Im Feld \"N_Naht / N_Ges.\" wird eine Zahl erwartet!"},
    // A field whose label is a text beside it keeps that text.
    {"Standsicherheit", "einzelfundament-stuetze", 148, 389, 318,
     "FEHLER: Im Feld \"Einbindetiefe\" wird eine Zahl erwartet!"},
    {"Koecher_Fugenbreite", "koecherfundament", 106, 604, 258,
     "FEHLER: Im Feld \"obere Fugenbreite\" wird eine Zahl erwartet!"},
};

class Feldmeldung : public ::testing::TestWithParam<Meldefall> {};

TEST_P(Feldmeldung, NamesTheFieldAsItsLabelReads) {
    const Meldefall& f = GetParam();
    const talp::test::TempDir work;
    ASSERT_FALSE(arbeitsordner(work, f.beispiel).empty());
    const talp::test::ProgramRun r = lauf(work, schritte(f.eintrag, {}, f.x, f.y, "9x"));
    EXPECT_NE(r.err.find(std::string("Eingabefehler: ") + f.zeile), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(Blaetter, Feldmeldung, ::testing::ValuesIn(kMeldungen),
                         [](const ::testing::TestParamInfo<Meldefall>& i) { return std::string(i.param.name); });

}  // namespace
