// Text form of a general cross-section: writing to and reading from a text stream, and a readable
// listing for checking.  Every element is stored with its tag, its caller's id and its internal
// number; elements refer to each other by internal number, so the writer's order (nodes, edges,
// lines, groups) is the order in which the reader resolves the references.
#pragma once

#include <cstdio>

#include "masque/btnquer.h"

// 1 when everything was written, 0 on a write error or a null argument (writing stops at the first
// error).
int Schreib_BTN_Querschnitt(std::FILE* f, const BTN_Querschnitt* q);
int Schreib_BTN_Querschnittsknoten(std::FILE* f, const Querschnittsknoten* k);
int Schreib_BTN_Querschnittskante(std::FILE* f, const Querschnittskante* e);
int Schreib_BTN_Spannungsdehnungslinie(std::FILE* f, const Spannungsdehnungslinie* l);
int Schreib_BTN_Querschnittsgruppe(std::FILE* f, const Querschnittsgruppe* g);

// The section read from the stream, or null on any missing item, wrong tag or unresolved number.
BTN_Querschnitt* Lies_BTN_Querschnitt(std::FILE* f);
// One record each: the element, added to the section when one is given; null on any failure.
// Edges and groups find their nodes, edges and lines by number in the section.
Querschnittsknoten* Lies_BTN_Querschnittsknoten(std::FILE* f, BTN_Querschnitt* q);
Querschnittskante* Lies_BTN_Querschnittskante(std::FILE* f, BTN_Querschnitt* q);
Spannungsdehnungslinie* Lies_BTN_Spannungsdehnungslinie(std::FILE* f, BTN_Querschnitt* q);
Querschnittsgruppe* Lies_BTN_Querschnittsgruppe(std::FILE* f, BTN_Querschnitt* q);

// Readable listings.
void Liste_BTN_Querschnitt(std::FILE* f, const BTN_Querschnitt* q);
void Liste_BTN_Querschnittsknoten(std::FILE* f, const Querschnittsknoten* k);
void Liste_BTN_Querschnittskante(std::FILE* f, const Querschnittskante* e);
void Liste_BTN_Spannungsdehnungslinie(std::FILE* f, const Spannungsdehnungslinie* l);
void Liste_BTN_Querschnittsgruppe(std::FILE* f, const Querschnittsgruppe* g);
