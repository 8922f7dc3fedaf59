// Material set of the shear design interface: the design-side reinforced-concrete set (MN/m²,
// per mille) and its filling from the component's grade records (kN/m², strains as fractions).
//
// The reinforced-concrete material set of the material library is not available to this folder
// yet; until it is, the set lives here under its own namespace (stb_ersatz) with exactly the
// fields the shear design reads and the interface fills.  Replace the namespace by the material
// library's set when that lands.
#pragma once

#include <string>
#include <vector>

#include "material/core/betonklasse.h"
#include "nad/inadec2.h"

namespace stb_ersatz {

struct StahlBetonBeton {
    int Guete = 0;
    int Leichtbeton = 0;
    double fck = 0, alpha = 0, eps_c = 0, eps_cu = 0, n = 0, Ec = 0, Dichte = 0, fctm = 0, fcm = 0;
    double reserve1[3] = {};
    double phi = 0, eps_cs = 0;
    std::string Name;
    double fcd = 0, eta1 = 0, fctk005 = 0;
    double reserve2[2] = {};
    int Sargin = 0;
};

struct StahlBetonStahl {
    int Guete = 0;
    double fy = 0, fyk = 0, ftk = 0, reserve1 = 0, eps_su = 0, eps_yd = 0, Es = 0, reserve2 = 0;
    std::string Name;
    double fyd = 0, ftd = 0;
};

struct StahlBeton {
    int Norm = 0;
    int DINFachbericht = 0;
    int OENORM = 0;
    int EC2 = 0;
    int Situation = 0;
    int reserve[2] = {};
    double gamma_c = 0, gamma_s = 0;
    int Werkstoffgesetz = 0;
    double n_Es_Ec = 0;
    int nBeton = 0, nStahl = 0;
    std::vector<StahlBetonBeton> Beton;
    std::vector<StahlBetonStahl> Stahl;
    std::vector<NAD_EC2> Ec2;  // one EC2 parameter set while the set is made
    int Nichtlinear = 0;
    double xi_lim = 0;
};

// Releases the old blocks, makes nBeton concrete and nStahl steel entries and one EC2 set with
// the DIN 1045-1 values, clears the header.  1 for a null set, else 0.
int Make_StahlBeton_Struct(StahlBeton* set, int nBeton, int nStahl);
void Free_StahlBeton_Struct(StahlBeton* set);

}  // namespace stb_ersatz

// Kind 0 DIN 1045 (7.88) (reads the old-code records), 1 new codes, 2 new codes with the EC2 set
// of the second kind (reads the class records).  Returns 0, or 1 for a kind outside 0 .. 2 or a
// null set (the set is then left unchanged).
int IntMaterialStahlBeton(int art, int betonGuete, int stahlGuete, const BETON_DIN1045* betonAlt,
                          const STAHL_DIN1045* stahlAlt, const BETONKLASSE* beton, const STAHLKLASSE* stahl,
                          double gamma_c, double gamma_s, int situation, stb_ersatz::StahlBeton* set);

// The reverse: the grade records and factors of a set.
void IntMaterialStahlBetonZurueck(const stb_ersatz::StahlBeton* set, int* art, int* betonGuete, int* stahlGuete,
                                  BETON_DIN1045* betonAlt, BETONKLASSE* beton, STAHL_DIN1045* stahlAlt,
                                  STAHLKLASSE* stahl, double* gamma_c, double* gamma_s, int* situation);
