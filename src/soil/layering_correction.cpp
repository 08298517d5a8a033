// The layering correction: the driver over the layers with its rock and
// same-model rules, the equivalent-depth searches of the six model families
// that have a shallow (wedge) and a deep (flow-around) resistance, the smooth
// sand coefficients, and the report block of equivalent depths.
#include "soil/layering_correction.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "tables/angle_constants.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "section/section_at_depth.h"
#include "soil/py_stiff_clay.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

constexpr double kK0 = 0.4;  // earth pressure at rest

// 0.5 times the cube root of 3: the cyclic soft clay plateau relative to pu.
constexpr double kCyclicPlateau = 0.7211247851537042;

// Step of the equivalent-depth walk: 1 cm in inches and in metres. The generic
// unit system has no centimetre; it walks the pile length in 10000 steps.
constexpr double kStepUS = 0.39370078740157477;
constexpr double kStepSI = 0.01;
constexpr double kGenericStepsPerPile = 10000.0;

// F0 below this is no resistance above the layer.
constexpr double kNoResistance = 1.0e-14;

double Search_Step() {
  if (Run_Options.IUNITS == i_Units_USCS) return kStepUS;
  if (Run_Options.IUNITS == i_Units_SI) return kStepSI;
  return Pile_Sections.PileLength / kGenericStepsPerPile;
}

// The actual depth of the layer top below the ground surface, which the layer
// keeps unless a search finds its equivalent depth.
double Start_Search(int L) {
  const double za = Soil_Layers.XLayerTop[L] - Soil_Layers.GroundSurfaceDepth;
  Layering_Results.XLayerTopEquiv[L] = za;
  return za;
}

// Properties at the layer top that every search reads once.
struct Layer_Top {
  double depth = 0.0;  // below the pile head
  double gamma = 0.0;  // average effective unit weight from the ground surface
  double b = 0.0;      // pile width
};

Layer_Top Layer_Top_Of(int L) {
  Layer_Top t;
  t.depth = Soil_Layers.XLayerTop[L];
  t.gamma = fn_Avg_Unit_Weight_to_Depth_X(t.depth);
  Set_Section_Properties_At_Depth(t.depth);
  t.b = Section_At_Depth.DiameterAtDepth;
  return t;
}

void Report_Search_Stopped(int L) {
  Out_File& m = Message_File();
  Line(m).A("Layering correction: the equivalent depth of layer ").I(L, 0).A(" was not reached within the pile length;").end();
  m.Write_Line("the layer keeps its actual depth below the ground surface.");
  m.Blank_Lines(1);
}

// Walks down from the ground surface, adding trapezoids of the layer's own pu
// to -F0(L), and sets the equivalent depth where the sum reaches zero,
// interpolated inside the crossing step. The layer keeps its actual depth when
// nothing lies above it, when its deep resistance already governs at its actual
// depth, and when the walk reaches the pile length without crossing (a
// resistance that is zero or not a number would otherwise never get there).
template <class Pu>
void Walk_To_Equivalent_Depth(int L, bool deep_at_actual_depth, const Pu& pu) {
  auto& lr = Layering_Results;
  const double f0 = lr.F0[L];
  if (std::fabs(f0) <= kNoResistance || f0 < 0.0) return;
  if (deep_at_actual_depth) return;
  const double h = Search_Step();
  const double limit = Pile_Sections.PileLength;
  double z_prev = 0.0;
  double s_prev = -f0;
  double p_prev = pu(0.0);
  for (long k = 1; h > 0.0 && z_prev < limit; ++k) {
    const double z = static_cast<double>(k) * h;
    const double p = pu(z);
    const double s = s_prev + (p_prev + p) * h / 2.0;
    if (s >= 0.0) {
      lr.XLayerTopEquiv[L] = z_prev - (z - z_prev) * s_prev / (s - s_prev);
      return;
    }
    z_prev = z;
    s_prev = s;
    p_prev = p;
  }
  Report_Search_Stopped(L);
}

// The layer's own cohesion and friction angle where it begins.
double Top_Cohesion(int L) { return Soil_Layers.Soil_C[2 * L - 1]; }
double Top_Friction_Angle(int L) { return Soil_Layers.Soil_Phi[2 * L - 1]; }

bool Cyclic() { return Run_Options.b_CyclicLoading != 0; }

}  // namespace

Friction_Terms Friction_Terms_Of(double phi_degrees) {
  Friction_Terms t;
  t.phi = phi_degrees * kPi / 180.0;
  const double alpha = t.phi / 2.0;
  const double beta = kPi / 4.0 + alpha;
  const double tan_alpha = std::tan(alpha);
  const double tan_beta = std::tan(beta);
  const double tan_phi = std::tan(t.phi);
  t.ka = std::pow(std::tan(kPi / 4.0 - alpha), 2);
  t.kp = tan_beta * tan_beta;
  // API RP 2A sand: wedge coefficients C1, C2 and flow-around coefficient C3.
  t.c1 = tan_beta * (t.kp * tan_alpha + kK0 * (std::sin(beta) * tan_phi * (1.0 + 1.0 / std::cos(alpha)) - tan_alpha));
  t.c2 = t.kp - t.ka;
  t.c3 = t.kp * t.kp * (t.kp + kK0 * tan_phi) - t.ka;
  return t;
}

double Layering_Sand_Wedge(const Friction_Terms& t, double gamma, double zo, double zi, double b) {
  return Sand_Wedge_Resistance(t.phi, gamma, zo, zi, b, t.ka);
}

double Layering_Sand_Flow(const Friction_Terms& t, double gamma, double zo, double b) {
  return Sand_Flow_Resistance(t.phi, gamma, zo, b);
}

void Compute_Sand_Coefficients_A_B(double depth, double diameter, int loading, double& A, double& B) {
  const double r = depth / diameter;
  if (loading == 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.5;
      return;
    }
    A = ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
    B = (((0.0025501165889 * r - 0.024445998838) * r + 0.15396620175) * r - 0.81524631159) * r + 2.231503527;
  } else if (loading % 2 != 0) {
    if (r > 4.5) {
      A = 0.88;
      B = 0.55;
      return;
    }
    A = (((-0.006414918343 * r + 0.085777777176) * r - 0.39451281907) * r + 0.66530380578) * r + 0.69106991751;
    B = (((-0.00022843825948 * r + 0.031137529453) * r - 0.25846270511) * r + 0.56156876456) * r + 0.51513983583;
  }
}

// Matlock soft clay: the shallow resistance c b (3 + gamma z / c + J z / b),
// multiplied out so that a zero cohesion gives zero, up to the deep 9 c b; the
// cyclic curve scales it by its plateau and by z / Xr above the transition.
void Compute_Eq_Depth_Soft_Clay(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const double c = Top_Cohesion(L);
  double j = Layer_Code_Is(L, "SoftClyJ") ? fn_J_at_Depth_X(top.depth) : J_SoftClay;
  if (j <= 0.0) j = 0.5;
  const double b = top.b;
  const double gamma = top.gamma;
  const double xr = 6.0 * c * b / (gamma * b + j * c);
  const bool cyclic = Cyclic();
  auto pu = [&](double z) {
    double p = Min_Or_NaN(3.0 * c * b + gamma * z * b + j * c * z, 9.0 * c * b);
    if (cyclic) p *= kCyclicPlateau * z / xr;
    return p;
  };
  Walk_To_Equivalent_Depth(L, za > xr, pu);
}

// Stiff clay with free water (Reese, Cox and Koop 1975): pc from the average
// cohesion above, up to 11 c b, times the static or cyclic depth factor.
void Compute_Eq_Depth_Stiff_Clay_With_Free_Water(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const double c = Top_Cohesion(L);
  const double ca = fn_Avg_Cu_to_Depth_X(top.depth);
  const double b = top.b;
  const double gamma = top.gamma;
  const bool cyclic = Cyclic();
  auto pu = [&](double z) {
    const double pc = Min_Or_NaN(2.0 * ca * b + gamma * b * z + 2.83 * ca * z, 11.0 * c * b);
    const double as = fn_As_Stiff_Clay(z / b);
    if (cyclic) return (0.936 * fn_Ac_Stiff_Clay(z / b) - 0.4182 * as) * pc;
    return (1.224744872 * std::sqrt(as) - 0.411 - 0.75 * as) * pc;
  };
  const bool deep = 2.0 * ca * b + gamma * b * za + 2.83 * ca * za > 11.0 * c * b;
  Walk_To_Equivalent_Depth(L, deep, pu);
}

// Stiff clay without free water: the soft clay form with J = 0.5.
void Compute_Eq_Depth_Stiff_Clay_Without_Free_Water(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const double c = Top_Cohesion(L);
  const double b = top.b;
  const double gamma = top.gamma;
  auto shallow = [&](double z) { return 3.0 * c * b + gamma * z * b + 0.5 * c * z; };
  auto pu = [&](double z) { return Min_Or_NaN(shallow(z), 9.0 * c * b); };
  Walk_To_Equivalent_Depth(L, shallow(za) > 9.0 * c * b, pu);
}

// Reese sand: A times the smaller of the wedge and the flow-around resistance,
// A from the smooth fits.
void Compute_Eq_Depth_Sand(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const Friction_Terms t = Friction_Terms_Of(Top_Friction_Angle(L));
  const double b = top.b;
  const double gamma = top.gamma;
  const int loading = Run_Options.b_CyclicLoading;
  auto pu = [&](double z) {
    double a = 0.0;
    double unused_b = 0.0;
    Compute_Sand_Coefficients_A_B(z, b, loading, a, unused_b);
    return a * Min_Or_NaN(Layering_Sand_Wedge(t, gamma, z, z, b), Layering_Sand_Flow(t, gamma, z, b));
  };
  const bool deep = Layering_Sand_Flow(t, gamma, za, b) < Layering_Sand_Wedge(t, gamma, za, za, b);
  Walk_To_Equivalent_Depth(L, deep, pu);
}

// API sand: A = max(0.9, 3 - 0.8 z / b) for static and cyclic loading alike.
void Compute_Eq_Depth_API_Sand(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const Friction_Terms t = Friction_Terms_Of(Top_Friction_Angle(L));
  const double b = top.b;
  const double gamma = top.gamma;
  auto pu = [&](double z) {
    const double a = Max_Or_NaN(0.9, 3.0 - 0.8 * z / b);
    return a * Min_Or_NaN((t.c1 * z + t.c2 * b) * gamma * z, t.c3 * b * gamma * z);
  };
  const bool deep = t.c3 * b * gamma * za < (t.c1 * za + t.c2 * b) * gamma * za;
  Walk_To_Equivalent_Depth(L, deep, pu);
}

// Cemented silt: the friction part of its resistance alone, in the API sand
// form with A from the sand tables.
void Compute_Eq_Depth_Cemented_Silt(int L) {
  const double za = Start_Search(L);
  const Layer_Top top = Layer_Top_Of(L);
  const Friction_Terms t = Friction_Terms_Of(Top_Friction_Angle(L));
  const double b = top.b;
  const double gamma = top.gamma;
  const Sand_Coefficient_Column& a_column = Cyclic() ? Sand_A_Cyclic : Sand_A_Static;
  auto pu = [&](double z) {
    const double a = fn_Coef_at_Depth_Ratio(z, b, a_column, Sand_Depth_Ratios);
    return a * Min_Or_NaN((t.c1 * z + t.c2 * b) * gamma * z, t.c3 * b * gamma * z);
  };
  const bool deep = (t.c1 * za + t.c2 * b) * gamma * za > t.c3 * b * gamma * za;
  Walk_To_Equivalent_Depth(L, deep, pu);
}

namespace {

// First, the rock, Piedmont and frozen-soil layers stop the method for
// themselves and every layer below ("Elast SG" does not).
bool Stops_Layering(int L) {
  for (std::string_view code : {"WeakRock", "Vuggy LS", "Piedmont", "MassRock", "Frz Soil"})
    if (Layer_Code_Is(L, code)) return true;
  return false;
}

// The search of the layer's model family; false for a model without one.
bool Search_Equivalent_Depth(int L) {
  if (Layer_Code_Is(L, "SoftClay") || Layer_Code_Is(L, "SoftClyJ")) Compute_Eq_Depth_Soft_Clay(L);
  else if (Layer_Code_Is(L, "StfClyBW")) Compute_Eq_Depth_Stiff_Clay_With_Free_Water(L);
  else if (Layer_Code_Is(L, "StfClyAW") || Layer_Code_Is(L, "StfClyAK")) Compute_Eq_Depth_Stiff_Clay_Without_Free_Water(L);
  else if (Layer_Code_Is(L, "Sand    ")) Compute_Eq_Depth_Sand(L);
  else if (Layer_Code_Is(L, "API Sand")) Compute_Eq_Depth_API_Sand(L);
  else if (Layer_Code_Is(L, "Cem Silt")) Compute_Eq_Depth_Cemented_Silt(L);
  else return false;
  return true;
}

// Adds the layer's own integral to F0 of the layer below (not for the last).
void Carry_Integral_Down(int L, int n) {
  if (L >= n) return;
  Compute_F1(L);
  Layering_Results.F0[L + 1] = Layering_Results.F0[L] + Layering_Results.F1[L];
}

void Write_Layering_Report(int n) {
  const auto& lr = Layering_Results;
  const auto& soil = Soil_Layers;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_Centered_Heading("Layering Correction Equivalent Depths of Soil & Rock Layers");
  Write_Line("         Top of    Equivalent                                                ");
  Write_Line("          Layer     Top Depth  Same Layer  Layer is        F0          F1    ");
  Write_Line("Layer     Below       Below      Type As    Rock or     Integral    Integral ");
  Write_Line(" No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer");
  Write_Line(us ? "           ft          ft         Above    Rock Layer      lbs         lbs   "
                : "         meters      meters       Above    Rock Layer      kN          kN    ");
  Write_Line("-----  ----------  ----------  ----------  ----------  ----------  ----------");
  const double depth_unit = us ? 12.0 : 1.0;
  Out_File& r = Report_File();
  for (int L = 1; L <= n; ++L) {
    int width = 3;
    Write_Integer(L, width);
    Write_Blanks(4);
    Write_Number(soil.XLayerTop[L] / depth_unit, 10);
    Write_Blanks(2);
    Write_Number(lr.XLayerTopEquiv[L] / depth_unit, 10);
    Write_Blanks(2);
    if (L == 1) r.Append("    N.A.  ");
    else r.Append(lr.b_SameTypeAsAbove[L] != 0 ? "    Yes   " : "    No    ");
    Write_Blanks(2);
    if (lr.b_RockOrBelowRock[L] != 0) {
      r.Append("    Yes   ");
      Write_Blanks(2);
      r.Append("    N.A.    ");
      Write_Blanks(2);
      r.Append("    N.A.    ");
    } else {
      r.Append("    No      ");
      Write_Number(lr.F0[L], 10);
      Write_Blanks(2);
      if (L == n) r.Append("    N.A.  ");
      else Write_Number(lr.F1[L], 10);
    }
    End_Report_Line();
  }
  r.Blank_Lines(1);
  Write_Line("Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ");
  Write_Line("       for Layer n. Layering correction equivalent depths are computed only ");
  Write_Line("       for soil types with both shallow-depth and deep-depth expressions for ");
  Write_Line("       peak lateral load transfer. These soil types are soft and stiff clays, ");
  Write_Line("       non-liquefied sands, and cemented c-phi soil. ");
  r.Blank_Lines(2);
}

}  // namespace

void Compute_Layering_Correction() {
  auto& lr = Layering_Results;
  const auto& soil = Soil_Layers;
  Message_File().Write_Line("Starting computations of layering depth corrections");
  Message_File().Blank_Lines(1);
  const int n = std::min(soil.i_Number_of_Layers, kLayerFlagSlots);
  if (n <= 1) {
    lr.XLayerTopEquiv[1] = 0.0;
    return;
  }
  const double g = soil.GroundSurfaceDepth;
  for (int k = 2; k <= n; ++k) lr.XLayerTopEquiv[k] = soil.XLayerTop[k] - g;
  lr.F0.fill(0.0);
  lr.F1.fill(0.0);
  lr.b_SameTypeAsAbove.fill(0);
  lr.b_RockOrBelowRock.fill(0);

  for (int L = 1; L <= n; ++L) {
    if (!Stops_Layering(L)) continue;
    for (int k = L; k <= n; ++k) lr.b_RockOrBelowRock[k] = -1;
    break;
  }

  lr.F0[1] = 0.0;
  Compute_F1(1);
  lr.F0[2] = lr.F1[1];

  for (int L = 2; L <= n; ++L) {
    if (lr.b_RockOrBelowRock[L] != 0 || soil.XLayerTop[L] >= Pile_Sections.PileLength) {
      lr.XLayerTopEquiv[L] = soil.XLayerTop[L] - g;
      continue;
    }
    if (soil.i_SoilLayer_py_Type[L] == soil.i_SoilLayer_py_Type[L - 1]) {
      // The same soil continues: its equivalent depth runs on from the layer above.
      lr.b_SameTypeAsAbove[L] = -1;
      lr.XLayerTopEquiv[L] = lr.XLayerTopEquiv[L - 1] + soil.XLayerBottom[L - 1] - soil.XLayerTop[L - 1];
    } else if (!Search_Equivalent_Depth(L)) {
      lr.XLayerTopEquiv[L] = soil.XLayerTop[L] - g;
    }
    Carry_Integral_Down(L, n);
  }

  Write_Layering_Report(n);
}

}  // namespace nelvo
