// The empirical p-y law of liquefied sand of Rollins et al. (2005), shared by
// the liquefied sand and hybrid liquefied sand models: p = A (B y)^C in kN/m
// for y in millimetres, with coefficients of the depth zm in metres.
#pragma once

#include <cmath>

namespace nelvo {

inline double Rollins_A(double zm) { return 3.0e-7 * std::pow(zm + 1.0, 6.05); }
inline double Rollins_B(double zm) { return 2.8 * std::pow(zm + 1.0, 0.11); }
inline double Rollins_C(double zm) { return 2.85 * std::pow(zm + 1.0, -0.41); }

// Resistance of the measured curves that the law is limited to (kN/m per unit
// of the diameter factor), and the deflection of the test data (mm).
inline constexpr double kRollinsLimit = 15.0;
inline constexpr double kRollinsTestDeflectionMM = 150.0;

}  // namespace nelvo
