// F1, the integral of a layer's ultimate lateral resistance over its thickness
// at the layer's equivalent depths, by Simpson's rule over 100 panels, with one
// integrand per soil model. Material properties come from the actual depth;
// the depth terms of the resistance use the equivalent depth where the model's
// resistance grows with depth below the ground surface.
#include <algorithm>
#include <cmath>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "section/section_at_depth.h"
#include "soil/layering_correction.h"
#include "soil/py_stiff_clay.h"
#include "soil/rollins_coefficients.h"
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

constexpr int kPanels = 100;

constexpr double kCyclicPlateau = 0.7211247851537042;  // 0.5 times the cube root of 3
constexpr double kMetresPerInch = 0.0254;
constexpr double kKNm3PerPci = 271.4471312;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;
constexpr double kPsfPerPsi = 144.0;
constexpr double kPsfPerKPa = 20.8854351212083;
// Diameter factor of the liquefied-sand law: 3.81 ln(b) + 5.6 from the test
// diameter of 0.3 m up, and below it proportional to b, scaled to meet it.
constexpr double kTestDiameter = 0.3;
constexpr double kSmallDiameterFactor = 1.0128636155181834;
// Residual strength above a blow count of 16: 742.485 psf.
constexpr double kSrAbove16Psi = 5.15614817361111;
constexpr double kSrAbove16KPa = 35.55038871304321;

enum class Integrand {
  None,
  Soft_Clay,
  Soft_Clay_J,
  Stiff_Clay_Free_Water,
  Stiff_Clay_No_Free_Water,
  Sand,
  API_Sand,
  Liquefied_Sand,
  Hybrid_Liquefied_Sand,
  Cemented_Silt,
  User_Curves,
  Loess,
};

Integrand Integrand_Of(int L) {
  if (Layer_Code_Is(L, "SoftClay")) return Integrand::Soft_Clay;
  if (Layer_Code_Is(L, "SoftClyJ")) return Integrand::Soft_Clay_J;
  if (Layer_Code_Is(L, "StfClyBW")) return Integrand::Stiff_Clay_Free_Water;
  if (Layer_Code_Is(L, "StfClyAW") || Layer_Code_Is(L, "StfClyAK")) return Integrand::Stiff_Clay_No_Free_Water;
  if (Layer_Code_Is(L, "Sand    ")) return Integrand::Sand;
  if (Layer_Code_Is(L, "API Sand")) return Integrand::API_Sand;
  if (Layer_Code_Is(L, "Liq Sand")) return Integrand::Liquefied_Sand;
  if (Layer_Code_Is(L, "HyLiqSnd")) return Integrand::Hybrid_Liquefied_Sand;
  if (Layer_Code_Is(L, "Cem Silt")) return Integrand::Cemented_Silt;
  if (Layer_Code_Is(L, "User p-y")) return Integrand::User_Curves;
  if (Layer_Code_Is(L, "KS Loess")) return Integrand::Loess;
  return Integrand::None;  // rock, elastic subgrade and frozen soil add nothing
}

// One panel point: depth below the pile head x, below the ground surface xg,
// equivalent depth below the ground surface xe, pile width and average unit
// weight at x.
struct Panel_Point {
  int i = 0;
  double x = 0.0;
  double xg = 0.0;
  double xe = 0.0;
  double xe_bph = 0.0;  // equivalent depth below the pile head
  double b = 0.0;
  double gamma = 0.0;
};

bool US() { return Run_Options.IUNITS == i_Units_USCS; }
bool Cyclic() { return Run_Options.b_CyclicLoading != 0; }

// Matlock soft clay, multiplied out so that a zero cohesion gives zero. The
// overburden term takes the actual depth, the J term the equivalent depth.
double Soft_Clay_Pu(const Panel_Point& p, bool with_j) {
  const double c = fn_Cu_at_Depth_X(p.x);
  if (Run_State.i_Error_Number != 0)
    Message_File().Write_Line("An incorrect depth was input to fn_Cu_at_Depth_X for soft clay in Compute_F1");
  const double j = with_j ? fn_J_at_Depth_X(p.x) : J_SoftClay;
  const double b = p.b;
  double pu = Min_Or_NaN(3.0 * c * b + p.gamma * p.xg * b + j * c * p.xe, 9.0 * c * b);
  if (Cyclic()) {
    const double xr = 6.0 * c * b / (b * p.gamma + c * j);
    // A transition depth that is zero or undefined (no cohesion) leaves pu,
    // which is then zero itself.
    if (!(xr > 0.0)) return pu;
    if (xr <= p.xe_bph) pu *= kCyclicPlateau;
    else pu *= kCyclicPlateau * p.xe / xr;
  }
  return pu;
}

double Stiff_Clay_Free_Water_Pu(const Panel_Point& p) {
  const double c = fn_Cu_at_Depth_X(p.x);
  const double b = p.b;
  const double pc = Min_Or_NaN(2.0 * c * b + 2.83 * c * p.xe + p.gamma * b * p.xg, 11.0 * c * b);
  const double as = fn_As_Stiff_Clay(p.xe / b);
  if (Cyclic()) return (0.936 * fn_Ac_Stiff_Clay(p.xe / b) - 0.4182 * as) * pc;
  return (1.224744872 * std::sqrt(as) - 0.411 - 0.75 * as) * pc;
}

double Stiff_Clay_No_Free_Water_Pu(const Panel_Point& p) {
  const double c = fn_Cu_at_Depth_X(p.x);
  const double b = p.b;
  return Min_Or_NaN(3.0 * c * b + p.gamma * p.xg * b + 0.5 * c * p.xe, 9.0 * c * b);
}

// Reese sand: the overburden at the actual depth, the wedge geometry and A at
// the equivalent depth.
double Sand_Pu(const Panel_Point& p) {
  const Friction_Terms t = Friction_Terms_Of(fn_Friction_Angle_at_Depth_X(p.x));
  if (p.x > Pile_Sections.PileLength) {
    Line(Message_File())
        .A("Xpnt falls below the pile tip for point ")
        .I(p.i, 0)
        .A(" at ")
        .F(p.x, 0, 4)
        .A(Unit_Labels.UnitLblLen)
        .end();
  }
  double a = 0.0;
  double unused_b = 0.0;
  Compute_Sand_Coefficients_A_B(p.xe, p.b, Run_Options.b_CyclicLoading, a, unused_b);
  return a * Min_Or_NaN(Layering_Sand_Wedge(t, p.gamma, p.xg, p.xe, p.b), Layering_Sand_Flow(t, p.gamma, p.xg, p.b));
}

double API_Sand_Pu(const Panel_Point& p) {
  const Friction_Terms t = Friction_Terms_Of(fn_Friction_Angle_at_Depth_X(p.x));
  const double b = p.b;
  const double a = Cyclic() ? 0.9 : Max_Or_NaN(0.9, 3.0 - 0.8 * p.xg / b);
  return a * Min_Or_NaN(p.gamma * p.xg * (t.c1 * p.xe + t.c2 * b), t.c3 * b * p.gamma * p.xg);
}

// Liquefied sand (Rollins et al. 2005) at a deflection of 150 mm, in kN/m:
// the diameter factor times the law, capped at 15 kN/m. Below the first layer
// the depth is the vertical effective stress over 10 kN/m^3.
double Liquefied_Sand_Pu_KNm(const Panel_Point& p, int L) {
  const double bm = US() ? kMetresPerInch * p.b : p.b;
  const double pd = bm >= kTestDiameter ? 3.81 * std::log(bm) + 5.6 : kSmallDiameterFactor * bm / kTestDiameter;
  double zr = US() ? kMetresPerInch * p.xg : p.xg;
  if (L > 1) zr *= (US() ? kKNm3PerPci * p.gamma : p.gamma) / 10.0;
  const double law = Rollins_A(zr) * std::pow(kRollinsTestDeflectionMM * Rollins_B(zr), Rollins_C(zr));
  return pd * Min_Or_NaN(law, kRollinsLimit);
}

// Linear in depth over layer L between the values at its two profile points.
double Across_Layer(const std::array<double, kSoilProfilePoints + 1>& column, int L, double x) {
  const double top = Soil_Layers.XLayerTop[L];
  const double bottom = Soil_Layers.XLayerBottom[L];
  const double v_top = column[2 * L - 1];
  const double v_bottom = column[2 * L];
  if (bottom == top) return v_top;
  return v_top + (x - top) * (v_bottom - v_top) / (bottom - top);
}

// Residual strength (psi in US runs, kPa otherwise): the layer's given values,
// or Idriss and Boulanger's correlation with (N1)60-cs. A given value is
// already in computation units.
double Residual_Strength(const Panel_Point& p, int L) {
  const auto& soil = Soil_Layers;
  if (soil.HyLiq_Sr[2 * L - 1] > 0.0 || soil.HyLiq_Sr[2 * L] > 0.0) return Across_Layer(soil.HyLiq_Sr, L, p.x);
  const double n = Across_Layer(soil.Soil_SPT, L, p.x);
  if (n > 16.0) return US() ? kSrAbove16Psi : kSrAbove16KPa;
  const double sr_psf = n < 5.0 ? 87.928907 * n / 5.0 : ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
  return US() ? sr_psf / kPsfPerPsi : sr_psf / kPsfPerKPa;
}

// Hybrid liquefied sand: the smaller of the residual-strength (soft clay form,
// J = 0.5) and the liquefied-sand resistances, in kN/m. False when an error is
// recorded before it, which leaves the layer's F1 at zero.
bool Hybrid_Liquefied_Sand_Pu_KNm(const Panel_Point& p, int L, double& pu) {
  const double sr = Residual_Strength(p, L);
  fn_Eps50_at_Depth_X(p.x);
  if (Run_State.i_Error_Number > 0) return false;
  const double b = p.b;
  double residual = Min_Or_NaN(9.0 * b * sr, 3.0 * b * sr + 0.5 * sr * p.xg + p.gamma * p.xg * b);
  if (US()) residual /= kLbPerInPerKNPerM;
  pu = Min_Or_NaN(residual, Liquefied_Sand_Pu_KNm(p, L));
  return true;
}

// Cemented silt: the friction part alone, with the wedge at the equivalent
// depth throughout; the cohesion is read (for its checks) but not used.
double Cemented_Silt_Pu(const Panel_Point& p) {
  fn_Cu_at_Depth_X(p.x);
  const Friction_Terms t = Friction_Terms_Of(fn_Friction_Angle_at_Depth_X(p.x));
  const double b = p.b;
  const double a = fn_Coef_at_Depth_Ratio(p.xe, b, Cyclic() ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
  return a * Min_Or_NaN(p.gamma * p.xe * (t.c1 * p.xe + t.c2 * b), t.c3 * b * p.gamma * p.xg);
}

// User curves: the last p of the layer's top and bottom curves, linear in depth.
double User_Curves_Pu(const Panel_Point& p, int L) {
  const auto& soil = Soil_Layers;
  const int top = 2 * L - 1;
  const int bottom = 2 * L;
  auto last_p = [](int k) {
    const int n = soil.i_UserPY_NPts[k];
    return n >= 1 && n <= kMaxUserPYPoints ? soil.UserPY_P[k][n] : 0.0;
  };
  const double d_top = soil.UserPY_P[top][0];
  const double d_bottom = soil.UserPY_P[bottom][0];
  const double p_top = last_p(top);
  const double p_bottom = last_p(bottom);
  if (d_bottom == d_top) return p_top;
  return p_top + (p.x - d_top) * (p_bottom - p_top) / (d_bottom - d_top);
}

// Loess: 0.409 qc b, qc reduced within two widths of the pile head, degraded
// with the number of cycles (fewer than one counts as one).
double Loess_Pu(const Panel_Point& p, int L) {
  double qc = fn_Layer_Property_at_Depth_X(L, Run_Options.IUNITS, p.x);
  if (p.x < 2.0 * p.b) qc *= p.x / (2.0 * p.b) + 0.5;
  return 0.409 * p.b * qc / (1.0 + 0.24 * std::log(Max_Or_NaN(1.0, std::fabs(Run_Options.NumCycles))));
}

}  // namespace

void Compute_F1(int L) {
  auto& lr = Layering_Results;
  const auto& soil = Soil_Layers;
  const double g = soil.GroundSurfaceDepth;
  // Layer 1 starts at the ground surface, or at the pile head when the ground
  // lies above it (the part above the pile head adds nothing).
  double start = soil.XLayerTop[L];
  double start_equivalent = lr.XLayerTopEquiv[L];
  if (L == 1) {
    start = g >= 0.0 ? soil.XLayerTop[1] : 0.0;
    start_equivalent = g >= 0.0 ? 0.0 : -g;
  }
  const double end = std::min(soil.XLayerBottom[L], Pile_Sections.PileLength);
  const double dx = (end - start) / kPanels;
  if (dx < 0.0 && g < 0.0)
    Message_File().Write_Line("An error has occurred in the computation of F1 DeltaX in the layering computations");

  const Integrand kind = Integrand_Of(L);
  double ends = 0.0;
  double odd = 0.0;
  double even = 0.0;
  for (int i = 0; i <= kPanels; ++i) {
    Panel_Point p;
    p.i = i;
    // The last point is the end depth itself, so that rounding never puts it
    // below the profile or the pile tip.
    p.x = i == kPanels ? end : start + i * dx;
    p.xg = p.x - g;
    p.xe = start_equivalent + i * dx;
    p.xe_bph = g + p.xe;
    Set_Section_Properties_At_Depth(p.x);
    p.b = Section_At_Depth.DiameterAtDepth;
    p.gamma = fn_Avg_Unit_Weight_to_Depth_X(p.x);

    double pu = 0.0;
    switch (kind) {
      case Integrand::Soft_Clay: pu = Soft_Clay_Pu(p, false); break;
      case Integrand::Soft_Clay_J: pu = Soft_Clay_Pu(p, true); break;
      case Integrand::Stiff_Clay_Free_Water: pu = Stiff_Clay_Free_Water_Pu(p); break;
      case Integrand::Stiff_Clay_No_Free_Water: pu = Stiff_Clay_No_Free_Water_Pu(p); break;
      case Integrand::Sand: pu = Sand_Pu(p); break;
      case Integrand::API_Sand: pu = API_Sand_Pu(p); break;
      case Integrand::Liquefied_Sand:
        pu = Liquefied_Sand_Pu_KNm(p, L);
        if (US()) pu *= kLbPerInPerKNPerM;
        break;
      case Integrand::Hybrid_Liquefied_Sand:
        if (!Hybrid_Liquefied_Sand_Pu_KNm(p, L, pu)) {
          lr.F1[L] = 0.0;
          return;
        }
        if (US()) pu *= kLbPerInPerKNPerM;
        break;
      case Integrand::Cemented_Silt: pu = Cemented_Silt_Pu(p); break;
      case Integrand::User_Curves: pu = User_Curves_Pu(p, L); break;
      case Integrand::Loess: pu = Loess_Pu(p, L); break;
      case Integrand::None: break;
    }
    if (i == 0 || i == kPanels) ends += pu;
    else if (i % 2 == 1) odd += pu;
    else even += pu;
  }
  lr.F1[L] = dx / 3.0 * (ends + 4.0 * odd + 2.0 * even);
}

}  // namespace nelvo
