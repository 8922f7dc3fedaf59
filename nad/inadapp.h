// Application definitions of the installation and the display options of the national-annex
// views: all rules, or only those of one application.
#pragma once

#include <string>

struct NADAnwendung {
    std::string Name;     // upper case
    std::string Service;  // "Bauteil" when the file names none
    int NADS = 0;
    int Nummer = 0;
};

// Scans the "APP<nnnn>.DEF" files in the subfolders of EXEC once per run.
void LiesAnwendungsDefinitionen();
int NADAnwendungenAnzahl();  // number of applications read
const NADAnwendung* NADAnwendungEintrag(int i);
// The application number the views are optimised for (0: all rules); decided from the current
// component on first use.
int DarstellungsAnwendung();
// The switch the views read: 1 shows all rules.
int AlleRegelnDarstellenWert();
// The choice the display-options sheet confirms: optimise for application i, or all rules.
void SetzeDarstellung(int optimieren, int index);

void ResetNADAnwendungen();
