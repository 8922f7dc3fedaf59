// Printouts of the active national annex's parameters into an output list (ZAV list format), and
// the printout of the parameters of every material the component checks.
#pragma once

#include <cstdio>

// EN 1992-1-1 and EN 1992-1-2: heading block, then the two tables.
void Drucke_NAD_EC2(std::FILE* list);
void Drucke_NAD_EC2_Grundnorm(std::FILE* list);
// Only for the applications 32, 33 and 50, or when all rules are shown.
void Drucke_NAD_EC2_Brandfall(std::FILE* list);
// EN 1993-1-1, then EN 1993-1-8 (only application 150, or when all rules are shown).
void Drucke_NAD_EC3(std::FILE* list);
// The EN 1993-1-1 table; returns the result of the last write (negative on a write error).
int Drucke_NAD_EC3_1(std::FILE* list);
// "Lastfaktoren des nationalen Anhangs".
void Drucke_NAD_EC0(std::FILE* list);
// EN 1995-1-1: the frame-program block and the timber-check block, by the application.
void Drucke_NAD_EC5(std::FILE* list);
// EC2, EC3 and EC5 printouts, each when the component has active checks of that material.
void Drucke_NAD_Parameter(std::FILE* list);

// Active checks of the component: concrete (types 41, 42, 43, 44, 47, 48, 49, 81, 82), steel
// (211, 212, 213), timber (221, 222, 224, 225) and the types 988, 989, 998, 999.  Each returns
// the number of such checks (0 without the counter hook).
int AnzahlNachweiseEC2();
int AnzahlNachweiseEC3();
int AnzahlNachweiseEC5();
int AnzahlNachweiseTypen988();

// The check manager lies above this folder: it registers how many active checks of a type the
// component has. Without a registered count every count is 0. Null forgets it.
using NADNachweisZaehler = int (*)(int typ);
void SetNADNachweisZaehler(NADNachweisZaehler zaehler);
