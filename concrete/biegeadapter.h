// Bending design of a plain rectangle or box from the component's material block.
#pragma once

#include "concrete/biegeqs.h"
#include "werkstoffe/stbmaterial.h"

// Fills the concrete law and the four steel laws of a section from characteristic values.
void SetBiegeBetonGesetz(BIEGEQUERSCHNITT* q, double fck, double alpha, double eps_c2, double eps_c2u, double n,
                         double fyk, double ftk, double eps_su, double Es, double gamma_c, double gamma_s);

// Rectangle h x b (b = 1.0: a strip of one metre), upper bar c_o below the top, lower bar c_u
// above the bottom; M about mid-height.  Returns the result of BiegeBemQuerschnitt; a positive
// result (3 included) is a failed design whatever the outputs hold.
int BiegeBemRechteckInt(double h, double b, double c_o, double c_u, STB_MATERIAL material, double gamma_c,
                        double gamma_s, double N, double M, int unbenutzt, int Modus, double* AsOben, double* AsUnten,
                        double* epsOben, double* epsUnten);
// Box of height h, flange width b, flanges t_o and t_u, two webs t_w; areas come back divided
// by b.  Result as for the rectangle.
int BiegeBemKastenInt(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u,
                      STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int unbenutzt,
                      int Modus, double* asOben, double* asUnten);
// DIN 1045 (7.88): the same rectangle and box with the code's own laws (the parabola-rectangle
// of beta_R with 2 / 3.5 per mille, the steel beta_S without hardening up to 5 per mille, from the
// old-code records of the block) and its variable global safety: N and M are service values and
// the design asks for gamma = 1.75 where the tension bar's strain reaches 3 per mille, rising to
// 2.1 as it falls to 0.  Arguments and results as above without the partial factors.
int BiegeBemRechteckIntDIN1045(double h, double b, double c_o, double c_u, const STB_MATERIAL& material, double N,
                               double M, int Modus, double* AsOben, double* AsUnten, double* epsOben, double* epsUnten);
int BiegeBemKastenIntDIN1045(double h, double b, double t_o, double t_u, double t_w, double c_o, double c_u,
                             const STB_MATERIAL& material, double N, double M, int Modus, double* asOben,
                             double* asUnten);
// The same with (web value, bottom flange) in places four and five; the box gets 2 x web.  Result
// as BiegeBemKastenInt.
int BiegeBemKastenIntAlt(double h, double b, double t_o, double steg, double t_u, double c_o, double c_u,
                         STB_MATERIAL material, double gamma_c, double gamma_s, double N, double M, int unbenutzt,
                         int Modus, double* asOben, double* asUnten);
