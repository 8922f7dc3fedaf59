// List output "Struktur der Belastung": a contents entry, the table of the named alternative
// groups and a strip graphic of the load structure's tree (symbols and names on the left, how
// each object is superposed on the right).
#pragma once

#include <cstdio>
#include <string>

struct EINW_ORDNER;

// Writes the output for the program's load structure into the open list file (the exchange's
// Zav_Laststruktur_Editor lists it so).
void ZavLaststruktur(std::FILE* f);

// Superposition text of a folder; null gives "additiv".
std::string Ordner_Typtext(const EINW_ORDNER* o);
