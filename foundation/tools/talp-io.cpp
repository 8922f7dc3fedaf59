// Batch tool of the input file: read, write, round-trip, and the shipped data sets.
//
//   talp-io read FILE              reads the file and prints a short summary
//   talp-io write FILE             writes the default input
//   talp-io roundtrip IN OUT       reads IN and saves it as OUT; tells whether the bytes are equal
//   talp-io ship ROOT              writes foundation/exec/7Q-TALP/TALP.INP, examples/ (with the load
//                                  transfer of the called mode's example) and data/PROFIL below ROOT
//   talp-io --help                 the usage with what each of these does
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "foundation/modell/beispiele.h"
#include "foundation/modell/eingabedatei.h"
#include "foundation/modell/lastfall.h"
#include "foundation/modell/lastueb.h"
#include "foundation/modell/projektdaten.h"
#include "lastmodell/loadcase.h"
#include "platform/cp850.h"
#include "steel/profilgen.h"

namespace {

std::string bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The usage (code page 850 here, UTF-8 on the terminal).
constexpr const char* kHilfe =
    "Aufruf: talp-io read DATEI          liest die Eingabedatei DATEI und gibt eine Zeile aus:\n"
    "                                    Fundamenttyp, Stützenanschluss, Plattenmaße, Lastfälle\n"
    "        talp-io write DATEI         schreibt die Vorgabe-Eingabe nach DATEI\n"
    "        talp-io roundtrip EIN AUS   liest EIN, speichert es als AUS und sagt, ob beide\n"
    "                                    Byte für Byte gleich sind (\"identisch\", sonst\n"
    "                                    \"verschieden\" und Exit-Code 1)\n"
    "        talp-io ship WURZEL         schreibt unter WURZEL die ausgelieferten Daten neu:\n"
    "                                    foundation/exec/7Q-TALP/TALP.INP, die Beispiele unter\n"
    "                                    examples/ (mit der Lastübergabe POS7_tal.lst des\n"
    "                                    Aufrufs durch 7Q-KORV) und data/PROFIL\n"
    "        talp-io --help | -h         diese Hilfe\n"
    "\n"
    "Exit-Codes: 0 erledigt, 1 eine Datei nicht lesbar oder nicht geschrieben (oder verschieden),\n"
    "2 falscher Aufruf.\n";

int usage() {
    std::fputs(cp850::toUtf8(kHilfe).c_str(), stderr);
    return 2;
}

// The load transfer that 7Q-KORV leaves for a component of its own when it calls the program for
// the footing of a column (the called mode; the component has no input file before its first
// save): the column's characteristic loads of permanent and imposed action, N in kN and My in kNm.
int uebergabeSchreiben(const std::filesystem::path& basis) {
    RegistriereLastfallDaten();
    EinwirkungsGruppe* g = Create_EinwirkungsGruppe();
    Einwirkung* eg = Create_Add_Einwirkung(g, 0, 1, 1, 1, 1, "Eigengewicht", 0, nullptr);
    Create_Add_TeilEinwirkung(eg, 1, 1, 1, "g Eigengewicht und Ausbau", kLastfallDatenTypcode, nullptr, nullptr);
    Einwirkung* eq = Create_Add_Einwirkung(g, 1, 2, 1, 2, 2, "Nutzlast", 0, nullptr);
    Create_Add_TeilEinwirkung(eq, 1, 2, 2, "q Nutzlast", kLastfallDatenTypcode, nullptr, nullptr);
    LASTUEB_DATEN d;
    LASTUEB_LAST l;
    l.LfdNr = l.Nummer = 1;
    l.Werte[0] = 820.0;
    l.Name = "g Eigengewicht und Ausbau";
    d.Lasten.push_back(l);
    l.LfdNr = l.Nummer = 2;
    l.Werte[0] = 380.0;
    l.Werte[4] = 25.0;
    l.Name = "q Nutzlast";
    d.Lasten.push_back(l);
    // The design values of the ultimate limit state that the sibling combined:
    // N = 1.35 * 820 + 1.5 * 380 = 1677 kN, My = 1.5 * 25 = 37.5 kNm.
    LASTUEB_GRUPPE gzt;
    gzt.Name = "GZT Grundkombination";
    l.LfdNr = l.Nummer = 1;
    l.Werte[0] = 1677.0;
    l.Werte[4] = 37.5;
    l.Name = "1,35 g + 1,5 q";
    gzt.Lasten.push_back(l);
    d.Gruppen.push_back(gzt);
    d.Normkennung = 1;
    const int r = SchreibLastuebergabe(basis.string(), "Stütze S1", g, &d, nullptr, nullptr);
    Destroy_EinwirkungsGruppe(g);
    if (r != 0) std::fprintf(stderr, "talp-io: %s not written\n", LastuebDateiName(basis.string()).c_str());
    return r;
}

int save(const std::string& path) {
    if (SpeichereDatensatz(path) != 0) {
        std::fprintf(stderr, "talp-io: %s not written\n", path.c_str());
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(cp850::toUtf8(kHilfe).c_str(), stdout);
        return 0;
    }
    if (argc < 3) return usage();
    const std::string cmd = argv[1];
    InitDatensatz();
    SetDatensatzLesenErlaubt(1);
    SetDatensatzSchreibenErlaubt(1);
    if (cmd == "read") {
        if (LadeDatensatz(argv[2]) != 0) {
            std::fprintf(stderr, "talp-io: %s not readable (%s)\n", argv[2],
                         cp850::toUtf8(DatensatzLesefehler()).c_str());
            return 1;
        }
        const TALP_DATEN& t = Talp();
        std::printf("Fundamenttyp %d, Stuetzenanschluss %d, Platte %.3f x %.3f x %.3f m, %d Lastfaelle\n",
                    t.Param.Fundamenttyp, t.Param.Stuetzenanschluss, t.Platte.PlatteBx, t.Platte.PlatteBy,
                    t.Platte.PlatteH, AnzahlLastfaelle());
        return 0;
    }
    if (cmd == "write") {
        SetzeStandardeingabe();
        return save(argv[2]);
    }
    if (cmd == "roundtrip" && argc >= 4) {
        if (LadeDatensatz(argv[2]) != 0) return 1;
        if (save(argv[3]) != 0) return 1;
        const bool same = bytes(argv[2]) == bytes(argv[3]);
        std::printf("%s\n", same ? "identisch" : "verschieden");
        return same ? 0 : 1;
    }
    if (cmd == "ship") {
        const std::filesystem::path root = argv[2];
        std::filesystem::create_directories(root / "foundation/exec/7Q-TALP");
        SetzeStandardeingabe();
        if (save((root / "foundation/exec/7Q-TALP/TALP.INP").string()) != 0) return 1;
        for (const BEISPIEL& b : Beispiele()) {
            std::filesystem::create_directories(root / "examples" / b.ordner);
            b.setzen();
            if (save((root / "examples" / b.ordner / b.datei).string()) != 0) return 1;
        }
        std::filesystem::create_directories(root / "examples/aufruf-7q-korv");
        if (uebergabeSchreiben(root / "examples/aufruf-7q-korv/POS7") != 0) return 1;
        // The profile file of the standard steel sections, which the column base reads from DATA.
        std::filesystem::create_directories(root / "data");
        return Schreib_PROFIL_Datei((root / "data/PROFIL").string(), PROFIL_Standardsaetze()) ? 0 : 1;
    }
    return usage();
}
