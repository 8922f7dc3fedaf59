// Material set of the shear design interface: the design-side reinforced-concrete set (MN/m²,
// per mille) and its filling from the component's grade records (kN/m², strains as fractions).
#pragma once

#include "material/stahlbeton.h"
#include "werkstoffe/betonklasse.h"

// Kind 0 DIN 1045 (7.88) (reads the old-code records), 1 new codes, 2 new codes with the EC2 set
// of the second kind (reads the class records).  Returns 0, or 1 for a kind outside 0 .. 2 or a
// null set (the set is then left unchanged).
int IntMaterialStahlBeton(int art, int betonGuete, int stahlGuete, const BETON_DIN1045* betonAlt,
                          const STAHL_DIN1045* stahlAlt, const BETONKLASSE* beton, const STAHLKLASSE* stahl,
                          double gamma_c, double gamma_s, int situation, StahlBeton* set);

// The reverse: the grade records and factors of a set.
void IntMaterialStahlBetonZurueck(const StahlBeton* set, int* art, int* betonGuete, int* stahlGuete,
                                  BETON_DIN1045* betonAlt, BETONKLASSE* beton, STAHL_DIN1045* stahlAlt,
                                  STAHLKLASSE* stahl, double* gamma_c, double* gamma_s, int* situation);
