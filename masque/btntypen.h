// Common records of the general cross-section engine: strain plane, section response, limits.
#pragma once

#include <cstdint>
#include <numbers>

// Largest float, the "no limit" value of strain bounds and piece ends.
inline constexpr double BTN_FLT_MAX = 3.4028234663852886e38;
inline constexpr double BTN_PI = std::numbers::pi;
inline constexpr double BTN_2PI = 6.283185307179586;

// Strain plane eps(y, z) = eps0 + kappa (y cos alpha + z sin alpha), permille.
struct BTN_Dehnungsebene {
    double alpha = 0.0;
    double eps0 = 0.0;
    double kappa = 0.0;
};

// Section response: N, My, Mz and the tangent column by column
// (d/d eps0, d/d kappa_y, d/d kappa_z), each column {N, My, Mz}.
struct BTN_Schnittgroessen {
    double N = 0.0, My = 0.0, Mz = 0.0;
    double k[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Entry of the tangent: derivative of force i (0 N, 1 My, 2 Mz) by variable j.
    double& t(int i, int j) { return k[3 * j + i]; }
    double t(int i, int j) const { return k[3 * j + i]; }
};

// Solver limits.
struct BTN_Grenzwerte {
    double toleranz = 1e-4;
    int max_auswertungen = 100;
};

// Transformation of the section coordinates: origin and angle (radians).
struct BTN_Transformation {
    double y0 = 0.0;
    double z0 = 0.0;
    double winkel = 0.0;
};

// Ultimate parameter of the strain family: direction and state number t in [0, 33].
struct BTN_Grenzparameter {
    double alpha = 0.0;
    double t = 0.0;
};

// Work flags of the integration.
inline constexpr int BTN_KRAEFTE = 1;
inline constexpr int BTN_TANGENTE = 2;
