// Writes the national annexes the program ships, "Standard" and "Deutschland", from the program's own
// value sets.
#include "nad/inadmitgeliefert.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "base/idatei.h"
#include "nad/inadfile.h"

void NADStandardSatz(NAD* nad) {
    if (!nad) return;
    nad->Flagge = 19;
    nad->Benutzer = 0;
    nad->Modus = 0;
    SetzeNADName(nad, "EC-Standardparameter");
    Init_NAD_EC0(&nad->EC0);
    Init_NAD_EC2(&nad->EC2);
    Init_NAD_EC3(&nad->EC3);
    Init_NAD_EC5(&nad->EC5);
}

void NADDeutschlandSatz(NAD* nad) {
    if (!nad) return;
    nad->Flagge = 18;
    nad->Benutzer = 0;
    nad->Modus = 1;
    SetzeNADName(nad, "Deutschland");
    Init_NAD_EC0(&nad->EC0);
    Init_NAD_EC2_Typ2(&nad->EC2);
    // DIN EN 1992-1-1/NA Tab. 4.4DE: c_min,dur = 40 mm for every chloride class XD1 to XD3 and
    // XS1 to XS3, on which Delta c_dur,gamma (4.4.1.2 (6), +10 / +5 / 0 mm) is added.
    for (int klasse = 6; klasse < 12; ++klasse) nad->EC2.cmin_dur[klasse] = 4.0;
    Init_NAD_EC3_NA(&nad->EC3);
    Init_NAD_EC5_NA(&nad->EC5);
}

std::string NADDateiText(const NAD& nad) {
    char* puffer = nullptr;
    std::size_t laenge = 0;
    std::FILE* f = open_memstream(&puffer, &laenge);
    if (!f) return {};
    Schreib_NADDatei(f, &nad);
    std::fclose(f);
    std::string text(puffer ? puffer : "", laenge);
    std::free(puffer);
    return text;
}

int SchreibeMitgelieferteNADs(const std::string& ordner) {
    NAD standard, deutschland;
    NADStandardSatz(&standard);
    NADDeutschlandSatz(&deutschland);
    int fehler = 0;
    for (const auto& [name, nad] : {std::pair<const char*, const NAD*>{"Standard.NAD", &standard},
                                    std::pair<const char*, const NAD*>{"Deutschland.NAD", &deutschland}}) {
        SichereDatei datei(ordner + "/" + name);
        if (!datei.datei()) {
            fehler = 1;
            continue;
        }
        const std::string text = NADDateiText(*nad);
        std::fwrite(text.data(), 1, text.size(), datei.datei());
        if (datei.Abschliessen() != 0) fehler = 1;
    }
    return fehler;
}
