// Factor tables of the checks (partial safety factors gamma by action kind, combination factors
// psi by action category) and the factor file "nachweis.val" that may overwrite them.
#pragma once

#include <string>

// gamma tables: 6 values (kinds 1 to 5, then accidental and earthquake actions);
// psi tables: 11 values (categories 1 to 11).
struct NW_Faktortabellen {
    double gamma_sup_gebrauch_allways[6];
    double gamma_inf_gebrauch_allways[6];
    double gamma_altenorm_allways_inf[6];
    double gamma_altenorm_allways_sup[6];
    double gamma_altenorm_NCHW001_sup[6];
    double gamma_altenorm_NCHW002_sup[6];
    double DIN1045_gamma_inf1_linear_norm[6];
    double DIN1045_gamma_sup1_linear_norm[6];
    double DIN1045_gamma_sup1_nonlin_norm[6];
    double DIN1045_gamma_inf1_linear_spec[6];
    double DIN1045_gamma_sup1_linear_spec[6];
    double DIN1045_gamma_inf1_linear_nor1[6];
    double DIN1045_gamma_sup1_linear_nor1[6];
    double DIN1045_gamma_sup1_nonlin_nor1[6];
    double DIN1045_gamma_inf1_linear_spe1[6];
    double DIN1045_gamma_sup1_linear_spe1[6];
    double DIN1045_gamma_inf1_linear_nor2[6];
    double DIN1045_gamma_sup1_linear_nor2[6];
    double DIN1045_gamma_sup1_nonlin_nor2[6];
    double DIN1045_gamma_inf1_linear_spe2[6];
    double DIN1045_gamma_sup1_linear_spe2[6];
    double DIN1045_gamma_sup1_linear_mued[6];
    double DIN1045_gamma_inf1_linear_mued[6];
    double Eurocode_gamma_inf1_norm[6];
    double Eurocode_gamma_sup1_norm[6];
    double Eurocode_gamma_inf1_spec[6];
    double Eurocode_gamma_sup1_spec[6];
    double DIN18800_gamma_inf1_norm[6];
    double DIN18800_gamma_sup1_norm[6];
    double DIN18800_gamma_inf1_spec[6];
    double DIN18800_gamma_sup1_spec[6];
    double DIN1045_psi_X[11];
    double DIN1045_psi_0[11];
    double DIN1045_psi_1[11];
    double DIN1045_psi_2[11];
    double DIN1045_psi_0snow[11];
    double DIN1045_psi_1snow[11];
    double DIN1045_psi_2snow[11];
    double DIN1045_psi_mued[11];
    double Eurocode_psi_X[11];
    double Eurocode_psi_0[11];
    double Eurocode_psi_1[11];
    double Eurocode_psi_2[11];
    double DIN18800_psi_N[11];
    double DIN18800_psi_H[11];
    double Eurocode_gamma_inf1_erdb[6];
    double Eurocode_gamma_sup1_erdb[6];
    double Eurocode_gamma_inf1_gebr[6];
    double Eurocode_gamma_sup1_gebr[6];
};

// The tables in use (module state).
NW_Faktortabellen& NW_Beiwerte();
// Built-in defaults.
const NW_Faktortabellen& NW_Standardbeiwerte();
// Restores the defaults and the factor file name.
void NW_ResetBeiwerte();

// Reads the factor file from the private data folder of the desktop environment's current object;
// a missing file leaves the tables as they are.
void NW_LiesBeiwerte();
// Reads the factor file of the given path.
void NW_LiesBeiwerteDatei(const std::string& pfad);
// Name of the factor file; null restores "nachweis.val".
void NW_SetBeiwerteDatei(const char* name);
// 1 when the line begins with the keyword (whatever the numbers); the table is replaced only when
// n numbers follow, else the format message goes to standard output.
int NW_LiesBeiwertZeile(const char* zeile, const char* schluessel, double* tabelle, int n);
