// Helpers the pages of the column-base sheet share: the heading of the stand-alone form, the
// observer that tests hang onto each filling of a page, and the resets of the page modules.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

namespace seite {

// 1 while the sheet runs as the program's main sheet (the column-base mode).
int Eigenstaendig();
void SetEigenstaendig(int eigenstaendig);

// Stand-alone: the heading in the heading font at (x, 20); returns the y of the first row of the
// page, `versatz` pixels lower than on a footing.
int Ueberschrift(int area, int x, const char* text, int versatz);

// Called at the end of every filling of a page with the page id (tests watch the pages with it).
using Beobachter = void (*)(int area, int seite);
void SetBeobachter(Beobachter b);
void Beobachten(int area, int seite);

// A message buffer with the title and the lines on yellow, shown as a sheet.
void Hinweispuffer(const char* titel, std::initializer_list<std::string> zeilen);
// The title and the lines of the last such buffer (empty before the first).
const std::vector<std::string>& LetzterHinweis();

}  // namespace seite
