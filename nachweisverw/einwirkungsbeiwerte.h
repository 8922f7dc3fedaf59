// Partial and combination factors of an action (psi lead, psi accompanying, gamma unfavourable,
// gamma favourable) by check, superposition rule, limit state, combination and design situation,
// and the factors of the bridge superposition types.
#pragma once

struct BEIWERT_ANFRAGE {
    int Nachweistyp;
    int Grenzzustand;       // 1 ultimate, 2 serviceability
    int Kombinationsregel;  // 1 DIN 1055-100, 2 Eurocode, 4 DIN 18800, 8 old standard, 16 DIN 1072, 32 DIN-FB 101
    int Kombination;
    int Bemessungssituation;  // 1 persistent/transient, 2 accidental, 4 earthquake, 8, 16
    int Einwirkungsart;
    int Kategorie;
    int Ueberlagerungstyp;
    int Flags;            // bit 0: site above NN + 1000 m
    const int* Optionen;  // the check's option values or null
};

extern const BEIWERT_ANFRAGE Standard_Beiwert_Anfrage;

using EinwirkungBeiwerteFkt = int (*)(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                                      double* gammaInf);

// The host's lookup in front of the library's (null at start).
void Set_Einwirkung_Beiwerte_Hook(EinwirkungBeiwerteFkt hook);
EinwirkungBeiwerteFkt Get_Einwirkung_Beiwerte_Hook();

// The library's lookup (null query: the standard query; null outputs are skipped).  1 when the
// action takes part with these factors, 0 when it does not (the factors are then 0, or zeroed
// pairwise: no psi means no gamma and the other way round).
int Calc_Einwirkung_Beiwerte(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                             double* gammaInf);
// The host's hook when set, else the library's lookup, then the pair rule; 1 or 0 as above.
int Get_Einwirkung_Beiwerte(const BEIWERT_ANFRAGE* anfrage, double* psiLead, double* psi, double* gammaSup,
                            double* gammaInf);

// ---------------------------------------------------------------------------------------------
// Bridge superposition types 101 to 127.
struct BRUECKENLAST_ART {
    double Gamma_Grund[12];
    double Gamma_Sonder[12];
};
struct BRUECKENLAST_PSI {
    double Psi0[13];
    double Psi1[13];
    double Psi2[13];
    double Psi1_nh[13];
};
struct BRUECKENLAST_PARAMETER {
    int Brueckenart;  // 0 road bridge, 1 footbridge, 2 railway bridge
    int Reserve_Int[22];
    double Reserve_Faktor[8];
    BRUECKENLAST_ART Gamma[3];
    BRUECKENLAST_PSI Psi[3];
    double Psi_Temperatur_1[3];
    double Psi_Temperatur_2[3];
    double Reserve_1;
    double Faktor_Eisenbahnlasttypen[3];
    double Vorspannung_sup[2];
    double Vorspannung_inf[2];
    double Reserve_2;
    double Faktor_Setzung;
    double Faktor_Temperatur;
    double Reserve_3[3];
};

extern const BRUECKENLAST_PARAMETER Standard_Brueckenlast_Parameter;

void Get_Brueckenlast_Beiwerte(int nachweistyp, int ueberlagerungstyp, const int* optionen, double* psiLead,
                               double* psi, double* gammaSup, double* gammaInf);
void Set_Brueckenlast_Parameter(const BRUECKENLAST_PARAMETER* block);
const BRUECKENLAST_PARAMETER* Get_Brueckenlast_Parameter();
// 1 when the superposition type forms a group (115, 118 to 121), 0 otherwise.
int Is_Gruppen_Ueberlagerungstyp(int code);
// Design situation a superposition type brings: 2 earthquake (119), 1 accidental (120), 0 none.
int Get_Situation_Ueberlagerungstyp(int code);
// Keeps the design situation of the selection (for applications 114 and 115 only).
void Set_Anwendungsflag(int situation);
int Get_Auswahl_Situation();  // kept: -1 not set, 0 persistent, 1 accidental, 2 earthquake

// Number of load cases of the action editor whose folder has the superposition type code
// (the load-structure editor registers it; without it the count is 0).
void Set_Count_Lastfaelle_Ueberlagerungstyp(int (*fkt)(int code));
void Reset_EinwBeiw_Zustand();
