// The steel column base as a step of the foundation calculation: the chapter of the column base
// with the material partial factors of the design situations that occur, the design loads of its
// check group and the checks of the column-base calculation; the footing as the concrete block
// under the plate during a run.
#pragma once

#include <cstdio>

#include "foundation/modell/projektdaten.h"
#include "stuetzenfuss/fussberechnung.h"

// The step in the form the calculation registers (the surface load is not used).  0, or the
// failure of the column-base calculation: 1 after a failed plate-solver run, 2 when the column
// section cannot be analysed.  A failure is in collected list 2.
int StahlStuetzenfussSchritt(std::FILE* liste, double g);

// The table "Materialsicherheitsbeiwerte" of the situations that the collectives of the group
// carry: gamma_M, gamma_c and, with shear transfer by friction, gamma_mu; a factor that differs
// from the code's default prints bold.
void ZavStahlMaterialbeiwerte(std::FILE* liste, const PARAM& param, const LAST& gruppe, int reibung);

// The column loads of the check group as the column-base calculation takes them.
FUSSPLATTE_LASTGRUPPE StahlLastgruppe(const LAST& gruppe);

// During one calculation run of a foundation the footing is the concrete block under the base
// plate (plan size, height, the plate's position on it and the footing's concrete) and the
// column base takes the list options of the project; the user's column-base records are given
// back when the run ends.  In the column-base mode (no footing) only the list options are taken.
class StuetzenfussLauf {
public:
    StuetzenfussLauf(const TALP_DATEN& daten, int modus, int prozess);
    ~StuetzenfussLauf();
    StuetzenfussLauf(const StuetzenfussLauf&) = delete;
    StuetzenfussLauf& operator=(const StuetzenfussLauf&) = delete;

private:
    STAHL_FUSSPLATTE_TALPA talpa_;
    FUSSPLATTE_PARAM param_;
};
