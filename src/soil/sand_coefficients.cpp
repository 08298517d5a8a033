// Sand coefficient look-up and the default subgrade modulus of sand.
#include "soil/sand_coefficients.h"

#include <cmath>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

double fn_Coef_at_Depth_Ratio(double depth, double diameter, const Sand_Coefficient_Column& values,
                              const Sand_Coefficient_Column& ratios) {
  const double r = depth / diameter;
  if (r > ratios[10]) return values[10];
  int i = 10;
  for (int k = 2; k <= 10; ++k) {
    if (r < ratios[k]) {
      i = k;
      break;
    }
  }
  return values[i - 1] + (r - ratios[i - 1]) * (values[i] - values[i - 1]) / (ratios[i] - ratios[i - 1]);
}

namespace {
constexpr double kK0 = 0.4;  // earth pressure at rest
}  // namespace

// Results are kept per angle in Depth_Terms.sand_angles. A hit on the key of phi returns the
// stored terms. A miss fills the slot in place, and the reference returned is to that slot.
const Sand_Angle_Terms& Sand_Angles(double phi) {
  const std::uint64_t key = Depth_Key(phi);
  bool hit = false;
  Sand_Angle_Slot& slot = Find_Slot(Depth_Terms.sand_angles, 1, key, hit);
  if (hit) return slot.terms;
  Sand_Angle_Terms& a = slot.terms;
  // beta is 45° + phi/2. For phi = 30°, alpha = 15°, beta = 60°, ka = tan²30° = 1/3 and kp =
  // tan²60° = 3.
  a.alpha = phi / 2.0;
  a.beta = kQuarterPi + a.alpha;
  a.ka = std::pow(std::tan(kQuarterPi - a.alpha), 2);
  a.kp = std::pow(std::tan(a.beta), 2);
  a.cos_phi_sq = std::pow(std::cos(phi), 2);
  a.tan_phi = std::tan(phi);
  a.tan_alpha = std::tan(a.alpha);
  a.tan_beta = std::tan(a.beta);
  a.sin_beta = std::sin(a.beta);
  a.cos_alpha = std::cos(a.alpha);
  a.tan_wedge = std::tan(a.beta - phi);
  a.tan4_beta = std::pow(std::tan(a.beta), 4);
  // Stamp and key are written only after every term is filled, so the slot answers for phi only
  // once it is complete.
  slot.stamp = 1;
  slot.key = key;
  return a;
}

double Sand_Wedge_Resistance(double phi, double gamma, double zg, double ze, double b, double ka_s, double t,
                             double f) {
  const Sand_Angle_Terms& a = Sand_Angles(phi);
  const double tan_phi = a.tan_phi;
  const double tan_alpha = a.tan_alpha;
  const double tan_beta = a.tan_beta;
  const double sin_beta = a.sin_beta;
  const double t_wedge = a.tan_wedge;
  const double s = t / f;
  // g = 4s³ − 3s² + 1 scales the at-rest terms on sloping ground. s = 0 on level ground gives g =
  // 1, and s = 0.5 gives 0.5 − 0.75 + 1 = 0.75.
  const double g = 4.0 * s * s * s - 3.0 * s * s + 1.0;
  return gamma * zg *
         (g * kK0 * ze * tan_phi * sin_beta / (a.cos_alpha * t_wedge) +
          (tan_beta / t_wedge) * (b + ze * tan_alpha * tan_beta / f) / f +
          g * kK0 * ze * tan_beta * (tan_phi * sin_beta - tan_alpha) - ka_s * b);
}

double Sand_Slope_Wedge_Factor(double deflection, double slope, double t) {
  // The signs are compared as booleans. A deflection of 0.2 with a slope of −0.1 gives 1 − t, and
  // zero with zero gives 1 + t.
  return (deflection > 1.0e-14) == (slope > 1.0e-14) ? 1.0 + t : 1.0 - t;
}

double Sand_Flow_Resistance(double phi, double gamma, double zg, double b) {
  const Sand_Angle_Terms& a = Sand_Angles(phi);
  const double ka = a.ka;
  const double tan4 = a.tan4_beta;
  // tan4 * tan4 is tan⁸ beta. For phi = 30°, tan⁴60° = 9, and the bracket is (1/3)(81 − 1) + 0.4 ×
  // 0.577 × 9 ≈ 28.7.
  return gamma * zg * b * (ka * (tan4 * tan4 - 1.0) + kK0 * a.tan_phi * tan4);
}

double Sand_Layer_Subgrade_Modulus(int L, double z, bool& uses_default) {
  // These are references, so the zeroing below writes back into Soil_Layers. For top 100, bottom
  // 200, a layer from 0 to 10 and z = 4, the result is 140. Equal values skip the division.
  double& top = Soil_Layers.Soil_K_Top[L];
  double& bottom = Soil_Layers.Soil_K_Bot[L];
  if (top > 0.0) {
    uses_default = false;
    if (top == bottom) return top;
    return top + (z - Soil_Layers.XLayerTop[L]) * (bottom - top) /
                     (Soil_Layers.XLayerBottom[L] - Soil_Layers.XLayerTop[L]);
  }
  top = 0.0;
  bottom = 0.0;
  uses_default = true;
  return 0.0;
}

namespace {

constexpr int kGenericUnits = 3;

// lb/in^3 to kN/m^3.
constexpr double kPciToKNm3 = 271.4471378;
// Unit weight that separates the two curves: 0.045 pci (77.76 pcf). The SI
// bound is the same weight converted, so that both unit systems pick the same
// curve for the same soil.
constexpr double kHeavySoilUS = 0.045;
constexpr double kHeavySoilSI = kHeavySoilUS * kPciToKNm3;


// Fits of k (pci) against the friction angle (degrees), cubic and quadratic
// between 27.6423 and 45 degrees, straight to the origin below and constant
// above; each piece meets the next.
constexpr double kLowerBound = 27.6423;
constexpr double kUpperBound = 45.0;

// At 35 degrees the cubic gives about 85.6 pci; at 45 degrees it gives 228.766, the constant used
// above that.
double Light_Soil_K(double f) {
  if (f < kLowerBound) return f * 10.206825192482938 / kLowerBound;
  if (f > kUpperBound) return 228.76571999999987;
  return ((0.0166 * f - 1.55262) * f + 58.42955) * f - 769.18353;
}

// At 35 degrees this gives about 142.5 pci; at 45 degrees it gives 394.713, the constant used
// above that.
double Heavy_Soil_K(double f) {
  if (f < kLowerBound) return f * 10.206780684071944 / kLowerBound;
  if (f > kUpperBound) return 394.71299999999997;
  return (0.4168 * f - 8.1254) * f - 83.664;
}

void Write_Generic_Units_Error(Out_File& f) {
  f.Blank_Lines(2);
  f.Write_Line("**** Runtime Error No. 13 ****");
  f.Blank_Lines(1);
  f.Write_Line("Problem:  Generic units have been selected for use in computations in      ");
  f.Write_Line("combination with default values of k for a layer classified as API sand    ");
  f.Write_Line("criteria. This combination of data cannot be used because Nelvo cannot     ");
  f.Write_Line("compute default values of subgrade modulus in generic units.               ");
  f.Blank_Lines(1);
  f.Write_Line("Solution:  You must select either US customary for SI units for the        ");
  f.Write_Line("units of computation to use a default value for subgrade subgrade modulus  ");
  f.Write_Line("for the API sand criteria or enter an appropriate proper value by entering ");
  f.Write_Line("a non-zero for k.");
}

}  // namespace

double fn_API_Sand_Default_K(double phi, double gamma, int units) {
  // The runtime error 13 block goes to the report and then to the message file before the code is
  // recorded.
  if (units == kGenericUnits) {
    Write_Generic_Units_Error(Report_File());
    Write_Generic_Units_Error(Message_File());
    Record_Error_Code("RUN00013", 213);
    return 0.0;
  }
  if (units != i_Units_USCS && units != i_Units_SI) return 0.0;
  const double f = phi * kDegreesPerRadian;
  const bool si = units == i_Units_SI;
  // The test is strict, so a weight equal to the bound uses the light curve. For an SI run with
  // phi = 35° and gamma = 18 kN/m³, the heavy curve gives 142.5 pci, returned as about 38,690
  // kN/m³.
  const bool heavy = gamma > (si ? kHeavySoilSI : kHeavySoilUS);
  const double k_pci = heavy ? Heavy_Soil_K(f) : Light_Soil_K(f);
  return si ? k_pci * kPciToKNm3 : k_pci;
}

}  // namespace nelvo
