// The unit turns of lengths and areas: the records hold lengths in m and reinforcement in m² or
// m²/m, the sheets and lists show cm and cm² (or cm²/m).  Every writer and sheet that shows a
// record's length in cm uses these turns.
//
// Each turn is the one arithmetic operation the values were always turned with, so that every
// shown and stored value stays the same to the last bit: x * 100.0 and x / 100.0 are exact
// inverses for many values, x * 0.01 is not the same as x / 100.0 (35 cm / 100.0 is 0.35,
// 35 cm * 0.01 is 0.35000000000000003).  The fields taken back by the product (the plate and
// pocket sheets) keep it, the fields taken back by the quotient (the load tables) keep that.
#pragma once

// Centimetres per metre and square centimetres per square metre: the scale factors of the fields
// and list columns that show a length of the records in cm or a reinforcement in cm²/m.
inline constexpr double kCmJeM = 100.0;
inline constexpr double kCm2JeM2 = 10000.0;

// m to cm: m * 100.0.
constexpr double inCm(double m) { return m * kCmJeM; }
// cm to m by the quotient: cm / 100.0.
constexpr double inM(double cm) { return cm / kCmJeM; }
// cm to m by the product: cm * 0.01.
constexpr double inMMalHundertstel(double cm) { return cm * 0.01; }
// m² to cm²: m2 * 10000.0.
constexpr double inCm2(double m2) { return m2 * kCm2JeM2; }
// cm² to m² by the product: cm2 * 0.0001.
constexpr double inM2MalZehntausendstel(double cm2) { return cm2 * 0.0001; }
// cm² to m² by the quotient: cm2 / 10000.0.
constexpr double inM2(double cm2) { return cm2 / kCm2JeM2; }
