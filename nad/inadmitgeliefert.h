// The national annexes the program ships in the folder NAD of its data folder: "Standard" with
// the Eurocode's recommended values and "Deutschland" with the values of the German national
// annexes, both written from the value sets of the program.
#pragma once

#include <string>

#include "nad/inad.h"

// The record of the list entry "EC-Standardparameter" (file "Standard.NAD").
void NADStandardSatz(NAD* nad);
// The record of the list entry "Deutschland" (file "Deutschland.NAD"): national rules (mode 1),
// the German EC2, EC3 and EC5 values; the load factors are those of the EC0 set, which holds no
// separate national values.
void NADDeutschlandSatz(NAD* nad);
// The text of a shipped annex file as Schreib_NADDatei writes it.
std::string NADDateiText(const NAD& nad);
// Writes both files into ordner (the folder NAD of a data folder); 0 done, 1 a file could not be
// written.
int SchreibeMitgelieferteNADs(const std::string& ordner);
