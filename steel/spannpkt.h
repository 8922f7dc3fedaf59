// Stresses at the stress points of the last computed section for a set of section forces, and
// the transformations of section forces into the axes of the table.
#pragma once

// Stress results of the last evaluation.
struct Spannungsextreme {
    double min = 0, max = 0, betrag = 0;
    int punktMin = 0, punktMax = 0, punktBetrag = 0;
};
struct Spannungsergebnis {
    int punkte = 0;
    double sigma[3300] = {}, tau[3300] = {}, sigmaV[3300] = {};
    Spannungsextreme s, t, v;
};

const Spannungsergebnis& Get_Spannungen();

// Section forces N, V1, V2, T, M1, M2, Tw (warping torsion moment), B (bimoment). Returns 0.
int Calc_Spannungen_8(double N, double V1, double V2, double T, double M1, double M2, double Tw, double B);
// The same without the warping torsion moment; returns 0.
int Calc_Spannungen_7(double N, double V1, double V2, double T, double M1, double M2, double B);

// Turns the forces in place by the rules of the mode with the given angle; returns 1.
int Transform_Schnittgroessen_Typ(double* N, double* V1, double* V2, double* T, double* M1, double* M2, double* Tw,
                                  double* B, double winkel, int modus);

// Shift forces to other reference points and turn them; F holds eight in-out values. Both return
// 0 (also for a null F).
int Transform_Schnittgroessen_A(double a, double b, double c, double winkel, double d, double e, double f, double g,
                                double* F);
int Transform_Schnittgroessen_B(double a, double b, double c, double winkel, double d, double e, double f, double g,
                                double* F);
