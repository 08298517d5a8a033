// MEI_Tables: the bending-stiffness curves of every pile section, one per axial
// thrust, handed from the section analysis to the lateral solution.
//
// Curve (s, k) holds points 1..i_Num_MEI_Points[s][k] in order of increasing
// curvature: moment, EI = moment / curvature, curvature. Units are kip-in,
// kip-in^2 and rad/in in US runs (a US reader multiplies EI by 1000 and divides
// a nodal moment in lb-in by 1000 before comparing it), kN-m, kN-m^2 and rad/m in
// SI runs. Mn_Table is in lb-in in US runs (1000 x the kip-in value), kN-m in SI.
//
// Every curve also records its own thrust (Curve_Thrust, kips or kN) and every
// section its number of curves (i_Num_Section_Curves): a writer fills them for
// its section so that the curve choice for a node uses that section's thrusts,
// whatever later sections do to the run's Thrust_List. A section whose curve
// count is 0 has no curves (its nodes keep the elastic stiffness); the counts are
// cleared at every call.
#pragma once

#include <array>

#include "tables/pile_sections.h"

namespace nelvo {

inline constexpr int kMaxThrustCurves = 100;
inline constexpr int kMaxCurvePoints = 150;

template <typename T>
using Curve_Block = std::array<std::array<std::array<T, kMaxCurvePoints + 1>, kMaxThrustCurves + 1>,
                               kMaxSections + 1>;
template <typename T>
using Section_Thrust_Block = std::array<std::array<T, kMaxThrustCurves + 1>, kMaxSections + 1>;

struct MEI_Tables_Table {
  Curve_Block<double> Curvature_Table{};      // [s][k][point]
  Curve_Block<double> EI_Table{};             // [s][k][point]
  Curve_Block<double> Moment_Table{};         // [s][k][point]
  Section_Thrust_Block<int> i_Num_MEI_Points{};  // [s][k]
  Section_Thrust_Block<double> Mn_Table{};       // [s][k], lb-in (US) or kN-m (SI)
  Section_Thrust_Block<double> Curve_Thrust{};   // [s][k], kips (US) or kN (SI)
  std::array<int, kMaxSections + 1> i_Num_Section_Curves{};  // [s]
};
extern MEI_Tables_Table MEI_Tables;

}  // namespace nelvo
