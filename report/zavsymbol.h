// Bytes of the list font's symbol set: Greek letters and signs as the list writers put them into
// a line. The renderer maps them through cp850::symbolToUnicode, and the sheets draw them the same
// way.
//
// Each sign is a macro, for use inside concatenated string literals (ZAV_SIGMA " = "), and a
// constant of the same bytes for everything else (zavsymbol::kSigma).  These bytes are code page
// characters of their own (0xC0 is a box corner in code page 850): write the sign through these
// names, never as the code page character or as a hex escape.
#pragma once

#define ZAV_ALPHA "\xBA"            // alpha
#define ZAV_BETA "\xBB"             // beta
#define ZAV_GAMMA "\xC0"            // gamma
#define ZAV_DELTA "\xBD"            // delta
#define ZAV_DELTA_GROSS "\xA3"      // capital Delta
#define ZAV_EPSILON "\xBE"          // epsilon
#define ZAV_ETA "\xC1"              // eta
#define ZAV_THETA "\xB0"            // theta
#define ZAV_KAPPA "\xD5"            // kappa
#define ZAV_LAMBDA "\xC5"           // lambda
#define ZAV_MU "\xC6"               // mu
#define ZAV_NU "\xC7"               // nu
#define ZAV_XI "\xD1"               // xi
#define ZAV_PI "\xC9"               // pi
#define ZAV_RHO "\xCB"              // rho
#define ZAV_SIGMA "\xCC"            // sigma
#define ZAV_SIGMA_GROSS "\xB2"      // capital Sigma
#define ZAV_TAU "\xD6"              // tau
#define ZAV_PHI "\xDA"              // phi
#define ZAV_CHI "\xBC"              // chi
#define ZAV_PSI "\xB8"              // psi
#define ZAV_PFEIL "\x88"            // implication arrow
#define ZAV_PROMILLE "\x89"         // per mille
#define ZAV_DURCHMESSER "\x8C"      // diameter sign
#define ZAV_KLEINER_GLEICH "\xF3"   // less or equal
#define ZAV_GROESSER_GLEICH "\xF2"  // greater or equal
#define ZAV_UNGEFAEHR "\xF7"        // approximately equal
#define ZAV_GRAD_ZEICHEN "\xF8"     // degree sign (the code page's own °)
// The second theta of the symbol set (0xB0 is the first), as the punching lists of the
// intermediate regions write it.
#define ZAV_THETA_ZWEI "\xCA"
// Two signs whose bytes are other characters in code page 850 (a middle dot and ý): the superscript
// three of the density and weight units on the sheets, and the infinity sign of the tables'
// unbounded values.
#define ZAV_HOCH_DREI "\xFA"          // superscript three
#define ZAV_UNENDLICH_ZEICHEN "\xEC"  // infinity

namespace zavsymbol {

inline constexpr const char* kAlpha = ZAV_ALPHA;
inline constexpr const char* kBeta = ZAV_BETA;
inline constexpr const char* kGamma = ZAV_GAMMA;
inline constexpr const char* kDelta = ZAV_DELTA;
inline constexpr const char* kDeltaGross = ZAV_DELTA_GROSS;
inline constexpr const char* kEpsilon = ZAV_EPSILON;
inline constexpr const char* kEta = ZAV_ETA;
inline constexpr const char* kTheta = ZAV_THETA;
inline constexpr const char* kKappa = ZAV_KAPPA;
inline constexpr const char* kLambda = ZAV_LAMBDA;
inline constexpr const char* kMu = ZAV_MU;
inline constexpr const char* kNu = ZAV_NU;
inline constexpr const char* kXi = ZAV_XI;
inline constexpr const char* kPi = ZAV_PI;
inline constexpr const char* kRho = ZAV_RHO;
inline constexpr const char* kSigma = ZAV_SIGMA;
inline constexpr const char* kSigmaGross = ZAV_SIGMA_GROSS;
inline constexpr const char* kTau = ZAV_TAU;
inline constexpr const char* kPhi = ZAV_PHI;
inline constexpr const char* kChi = ZAV_CHI;
inline constexpr const char* kPsi = ZAV_PSI;
inline constexpr const char* kPfeil = ZAV_PFEIL;
inline constexpr const char* kPromille = ZAV_PROMILLE;
inline constexpr const char* kDurchmesser = ZAV_DURCHMESSER;
inline constexpr const char* kKleinerGleich = ZAV_KLEINER_GLEICH;
inline constexpr const char* kGroesserGleich = ZAV_GROESSER_GLEICH;
inline constexpr const char* kUngefaehr = ZAV_UNGEFAEHR;
inline constexpr const char* kGradZeichen = ZAV_GRAD_ZEICHEN;
inline constexpr const char* kThetaZwei = ZAV_THETA_ZWEI;
inline constexpr const char* kHochDrei = ZAV_HOCH_DREI;
inline constexpr const char* kUnendlichZeichen = ZAV_UNENDLICH_ZEICHEN;

}  // namespace zavsymbol
