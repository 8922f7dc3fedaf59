// Bytes of the list font's symbol set: Greek letters and signs as the list writers put them into
// a line. The renderer maps them through cp850::symbolToUnicode.
#pragma once

namespace zavsymbol {

inline constexpr const char* kAlpha = "\xBA";
inline constexpr const char* kBeta = "\xBB";
inline constexpr const char* kGamma = "\xC0";
inline constexpr const char* kDelta = "\xBD";
inline constexpr const char* kDeltaGross = "\xA3";
inline constexpr const char* kEpsilon = "\xBE";
inline constexpr const char* kEta = "\xC1";
inline constexpr const char* kTheta = "\xB0";
inline constexpr const char* kKappa = "\xD5";
inline constexpr const char* kLambda = "\xC5";
inline constexpr const char* kMu = "\xC6";
inline constexpr const char* kNu = "\xC7";
inline constexpr const char* kXi = "\xD1";
inline constexpr const char* kPi = "\xC9";
inline constexpr const char* kRho = "\xCB";
inline constexpr const char* kSigma = "\xCC";
inline constexpr const char* kSigmaGross = "\xB2";
inline constexpr const char* kTau = "\xD6";
inline constexpr const char* kPhi = "\xDA";
inline constexpr const char* kChi = "\xBC";
inline constexpr const char* kPsi = "\xB8";
inline constexpr const char* kPfeil = "\x88";  // implication arrow
inline constexpr const char* kPromille = "\x89";
inline constexpr const char* kDurchmesser = "\x8C";
inline constexpr const char* kKleinerGleich = "\xF3";
inline constexpr const char* kGroesserGleich = "\xF2";
inline constexpr const char* kUngefaehr = "\xF7";
inline constexpr const char* kGradZeichen = "\xF8";

}  // namespace zavsymbol
