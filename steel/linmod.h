// Line models of standard and typified profiles: nodes on the plate mid-lines and walls between
// them, built from a profile name and its value row into the thin-walled model.
#pragma once

#include <string>

// Shape families read from the name.
enum class ProfilFamilie { Leer, I, U, L, Z, T, Hohl, Rund, Q22, Q23, Q24, Q31 };

ProfilFamilie Get_Profil_Familie(const std::string& name);

// Builds the model of the name's family from the row (at least 35 values); the analysis must have
// been reset. Fills the line-model arrays of the result record; always 0.
int Build_Profil_Linienmodell(const std::string& name, const float* werte);
