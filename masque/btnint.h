// Stress integration of the members of a cross-section group for a strain plane: bars,
// edges of areas, circles and thin strips, exact where the law allows, Gauss rules elsewhere.
// All integrators add into the response; the strain is zustand.eps0 + zustand.kappa * y_lokal
// (the section's transform turned by the plane's angle).
#pragma once

#include "masque/btnquer.h"
#include "masque/btntypen.h"

// Each integrator returns 1 when every member was integrated and 0 when one could not be (no law
// for its line, or an argument missing); what was integrated is added all the same.
int Int_BTN_Punkt(const Spannungsdehnungslinie* linie, const Querschnittselement* punkt, double faktor,
                  BTN_Schnittgroessen* s, int flags);
int Int_BTN_Kante(const Spannungsdehnungslinie* linie, const Querschnittskante* kante, double faktor,
                  BTN_Schnittgroessen* s, int flags);
int Int_BTN_Kreis(const Spannungsdehnungslinie* linie, const Querschnittsgruppe* kreis, double faktor,
                  BTN_Schnittgroessen* s, int flags);
int Int_BTN_Linie(const Spannungsdehnungslinie* linie, const Querschnittskante* kante, double faktor,
                  BTN_Schnittgroessen* s, int flags);
int Int_BTN_Punktgruppe(const Spannungsdehnungslinie* linie, const Querschnittsgruppe* g, double faktor,
                        BTN_Schnittgroessen* s, int flags);
int Int_BTN_Flaeche(const Spannungsdehnungslinie* linie, const Querschnittsgruppe* g, double faktor,
                    BTN_Schnittgroessen* s, int flags);
int Int_BTN_Liniengruppe(const Spannungsdehnungslinie* linie, const Querschnittsgruppe* g, double faktor,
                         BTN_Schnittgroessen* s, int flags);
int Int_BTN_Querschnittsgruppe(BTN_Querschnitt* q, Spannungsdehnungslinie* linie, const BTN_Dehnungsebene* ebene,
                               const Querschnittsgruppe* g, double faktor, BTN_Schnittgroessen* s, int flags);
// Bereich, Add and Spannung: 1 = done, 0 = an argument missing (or no piece list for the line).
int Calc_BTN_Querschnittsgruppe_Bereich(const Querschnittsgruppe* g, double* unten, double* oben);
int Add_BTN_Dehnungsebenen(const BTN_Dehnungsebene* a, const BTN_Dehnungsebene* b, BTN_Dehnungsebene* out);
int Calc_BTN_Spannung(const Spannungsdehnungslinie* linie, double eps, double* sigma);

// Turns a response given in a frame turned by the angle back into the unturned frame.
void BTN_Drehe_Schnittgroessen(BTN_Schnittgroessen* s, double winkel);
// Adds b into a (all twelve values).
void BTN_Addiere(BTN_Schnittgroessen* a, const BTN_Schnittgroessen& b);
