// The empirical coefficients of the Reese et al. sand criteria (A and B by depth
// over diameter) with their table look-up, shared by the sand model, the
// cemented silt model and the layering correction; and the default subgrade
// modulus of sand from the friction angle, shared by both sand models.
#pragma once

#include <array>

#include "tables/depth_terms.h"

namespace nelvo {

// Ten points numbered from 1 (entry 0 unused).
using Sand_Coefficient_Column = std::array<double, 11>;

// Depth over diameter of the ten points (a step of 1 after 3).
inline constexpr Sand_Coefficient_Column Sand_Depth_Ratios = {0.0, 0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0, 4.0, 5.0, 6.0};
// Ultimate resistance Pu = A Ps and the resistance Pm = B Ps at b/60.
inline constexpr Sand_Coefficient_Column Sand_A_Static = {0.0,  2.83, 2.48, 2.11, 1.76, 1.48,
                                                          1.23, 1.06, 0.90, 0.88, 0.88};
inline constexpr Sand_Coefficient_Column Sand_B_Static = {0.0,  2.14, 1.83, 1.54, 1.27, 1.05,
                                                          0.86, 0.71, 0.53, 0.50, 0.50};
inline constexpr Sand_Coefficient_Column Sand_A_Cyclic = {0.0,  0.75, 0.93, 1.07, 1.11, 1.03,
                                                          0.98, 0.94, 0.90, 0.88, 0.88};
inline constexpr Sand_Coefficient_Column Sand_B_Cyclic = {0.0,  0.53, 0.72, 0.83, 0.86, 0.82,
                                                          0.77, 0.70, 0.55, 0.55, 0.55};

// The coefficient at depth / diameter: linear between the points, the last
// value beyond the last ratio, and the first segment extended below the first
// ratio. Raises no error.
double fn_Coef_at_Depth_Ratio(double depth, double diameter, const Sand_Coefficient_Column& values,
                              const Sand_Coefficient_Column& ratios);

// The terms of friction angle phi (radians) alone, computed once per angle.
const Sand_Angle_Terms& Sand_Angles(double phi);

// Ultimate resistance of sand per unit length (Reese, Cox and Koop 1974) for a
// friction angle phi (radians), an effective unit weight gamma, a depth zg
// below the ground surface and a pile width b.
// The passive wedge near the surface, its geometry at the equivalent depth ze,
// with the active coefficient ka_s behind the pile. On sloping ground the
// wedge is scaled by the factor f of the side of the deflection, t being
// tan(theta) tan(beta) (t = 0 and f = 1 on level ground).
double Sand_Wedge_Resistance(double phi, double gamma, double zg, double ze, double b, double ka_s, double t = 0.0,
                             double f = 1.0);
// The factor f of the wedge on sloping ground, t = tan(theta) tan(beta):
// 1 + t when the pile deflects toward the side of the effective slope
// (downhill, a smaller wedge), 1 - t otherwise; a deflection or a slope within
// 1e-14 of zero counts as negative.
double Sand_Slope_Wedge_Factor(double deflection, double slope, double t);
// Flow around the pile at depth.
double Sand_Flow_Resistance(double phi, double gamma, double zg, double b);

// Subgrade modulus of a sand layer L ("Sand", "API Sand") at depth z below the
// pile head: linear over the layer between its top and bottom values. A layer
// whose top value is not positive uses the default of its friction angle
// instead: both values are set to 0 (so the layer keeps the default for the
// rest of the run), `uses_default` is set and the result is 0.
double Sand_Layer_Subgrade_Modulus(int L, double z, bool& uses_default);

// Default subgrade modulus k (lb/in^3 in US runs, kN/m^3 in SI runs) for a
// friction angle phi (radians) and an average effective unit weight gamma
// (computation units): the submerged curve for light soil, the curve above the
// water table for heavy soil. Generic units (3) record runtime error 13 and
// return 0; any other unit system returns 0 without a message.
double fn_API_Sand_Default_K(double phi, double gamma, int units);

}  // namespace nelvo
