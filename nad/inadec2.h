// EC2 parameter set of a national annex (nationally determined parameters of EN 1992-1-1 and
// EN 1992-1-2) and its text form.
#pragma once

#include <cstdio>

struct NAD_EC2 {
    int Modus;
    int Version;
    char ExpKlasse[12][5];
    char FugenName[4][11];
    char SituationName[4][21];
    double cmin_dur[12];
    double dc_dur_gamma[12];
    double gamma_c[4];
    double gamma_s[4];
    double dc_dev;
    double dc_dur_st;
    double dc_dur_add;
    double alpha_cc;
    double alpha_ct;
    double alpha_cc_pl;
    double alpha_ct_pl;
    double alpha_lcc;
    double alpha_lct;
    double gamma_cE;
    double As_min_Balken;
    double As_min_Stuetze;
    double As_vmin_Wand;
    double As_min_Balken_bd;
    double As_min_Stuetze_Ac;
    double k1_Uml, k2_Uml, k3_Uml, k4_Uml, k5_Uml, k6_Uml;
    double ZusatzBeiwert;
    double CRd_c;
    double v_min;
    double k1_Querkraft;
    double nu_V;
    double nu_T;
    double ClRd_c;
    double vl_min;
    double kl1;
    double nu_l_V;
    double nu_l_T;
    double cot_theta_min;
    double cot_theta_max;
    double nu_1;
    double nu_1l;
    double alpha_cw;
    double k_Gurt;
    double c_Fuge[4];
    double mu_Fuge[4];
    double nu_Fuge[4];
    double rho_w_min;
    double cot_theta_fz;
    double cot_theta_fd;
    double k_p;
    double k3_Riss;
    double k4_Riss;
    double k1_fat;
    double gamma_F_fat;
    double K_Schlankheit[5];
    double k1_Stababstand;
    double beta_1;
    double beta_2;
    double lambda_c_Faktor;
    double k_Brand_Querschnitt;
    double k_m_Brand;
    double lambda_lim;
    int Wahl_As_min_Balken;
    int Wahl_As_min_Stuetze;
    int Wahl_As_vmin_Wand;
    int Wahl_k2;
    int Wahl_k4;
    int Wahl_v_min;
    int Wahl_nu_V;
    int Wahl_vl_min;
    int Wahl_nu_l;
    int Wahl_nu_1;
    int Wahl_nu_1l;
    int Wahl_rho_w_min;
    int Brand_Lambda_Wahl;
    int Brand_Stahlklasse;
    int Brand_HFB_Klasse;
    int Wahl_lambda_lim;
    double ReserveWert[4];
    int Reserve_Option;
};

// Format version the text form is written with.
constexpr int NAD_EC2_FORMATVERSION = 13;

// The Eurocode's recommended values (design code 4).
void Init_NAD_EC2(NAD_EC2* set);
// Code 4 gives the recommended values, every other code the DIN 1045-1 values (joint rows after
// the edition switch of the catalogue of standards).
void Init_NAD_EC2_Norm(int code, NAD_EC2* set);
// The recommended values with the fields of the shear design interface's second kind; returns 0.
int Init_NAD_EC2_Typ2(NAD_EC2* set);
void SetModus_NAD_EC2(NAD_EC2* set, int mode);
// Counts the invalid choice words; with repair != 0 they are set to valid values.
int Pruefe_NAD_EC2(NAD_EC2* set, int repair);
// 0 when the two sets count as equal, 1 when they differ.
int Vergleich_NAD_EC2(const NAD_EC2* a, const NAD_EC2* b);
// Copies every field but Version, the name tables and ReserveWert.
void Copy_NAD_EC2(NAD_EC2* dst, const NAD_EC2* src);

// Text form: the body of an "#EC2" block.
void Schreib_NAD_EC2(std::FILE* stream, const NAD_EC2* set);
// Reads one body from the stream's position; the count of Pruefe_NAD_EC2 after a complete read.
// A failed read leaves Version 0 (and the set then compares unequal to every other set) and
// returns -1.
int Lies_NAD_EC2(std::FILE* stream, NAD_EC2* set);
