// Massive rock (Liang, Yang and Nusairat, 2009), "MassRock": a hyperbolic
// curve p = y / (1/K_i + y/p_u). The ultimate resistance is the smaller of a
// wedge resistance near the rock surface and a deep resistance, both from the
// Hoek-Brown strength of the rock mass linearised at the confining stress; the
// initial modulus comes from the rock mass modulus, Poisson's ratio and the
// bending stiffness of the pile.
#include <cmath>
#include <iterator>
#include <string>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/rock_profiles.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

constexpr double kSmallDeflection = 1.0e-14;
// Usual ranges of the modulus ratios: rock mass modulus / qu, intact modulus / qu.
constexpr double kLowMassRatio = 10.0;
constexpr double kLowIntactRatio = 75.0;
constexpr double kHighRatio = 350.0;
// Maximum interface shear stress tau_max = 5.4194 sqrt(qu) with qu in psi; the
// SI factor is 5.4194 sqrt(6.894757) for qu in kPa.
constexpr double kTauFactorUS = 5.4194;
constexpr double kTauFactorSI = 14.23025;
// The reference width of K_i: one foot in the run's length unit.
constexpr double kReferenceWidthUS = 12.0;
constexpr double kReferenceWidthSI = 0.3048;

// p/p_u = 0.1, 0.2, ... 0.96 at the printed points: y = Y0 / divisor.
constexpr double kCurveDivisors[] = {9.0,
                                     4.0,
                                     2.3333333333333335,
                                     1.5,
                                     1.0,
                                     0.6666666666666667,
                                     0.4285714285714286,
                                     0.25,
                                     0.17647058823529416,
                                     0.11111111111111116,
                                     0.09289617486338786,
                                     0.07526881720430101,
                                     0.06382978723404253,
                                     0.05263157894736836,
                                     0.04166666666666674};

// The Hoek-Brown envelope sigma_1 = sigma_3 + qu (m_b sigma_3 / qu + s)^a,
// replaced at the confining stress sigma_3 by its tangent Mohr-Coulomb line.
struct Hoek_Brown_Tangent {
  double sigma1 = 0.0;
  double sigma_n = 0.0;
  double tau = 0.0;
  double phi = 0.0;  // radians
  double c = 0.0;
};

Hoek_Brown_Tangent Tangent_At(double sigma3, double qu, double mb, double s, double a) {
  Hoek_Brown_Tangent t;
  const double T = qu * std::pow(mb * sigma3 / qu + s, a);
  t.sigma1 = sigma3 + T;
  t.sigma_n = sigma3 + T * T / (0.5 * qu * mb + 2.0 * T);
  t.tau = (t.sigma_n - sigma3) * std::sqrt(1.0 + qu * mb / (2.0 * T));
  t.phi = kPi / 2.0 - std::asin(2.0 * t.tau / T);
  t.c = t.tau - t.sigma_n * std::tan(t.phi);
  return t;
}

void Input_Error_82() {
  auto write = [](Out_File& f, bool report) {
    f.Write_Line("**** Input Data Error No. 82 ****");
    f.Blank_Lines(1);
    f.Write_Line(report ? "Problem:  The input values for Intact Rock Modulus and Rock Mass Modulus "
                        : "Problem:  The input values for Intact Rock Modulus, and Rock Mass Modulus ");
    f.Write_Line("          for massive rock properties are both equal to zero.");
    f.Blank_Lines(1);
    f.Write_Line("Solution: Correct the input data so that the input data for either Option ");
    f.Write_Line("          1 or 2 input is valid.");
  };
  write(Report_File(), true);
  write(Message_File(), false);
  Run_State.i_Error_Number = 182;
}

// Labelled report lines of this block: fixed form with 3 decimals unless said,
// or a Write_Number cell of 12 characters.
void Value_Line(std::string_view label, double value, std::string_view unit = {}, int decimals = 3) {
  Write_PY_Value_Line(label, value, decimals, unit);
}
void Number_Line(std::string_view label, double value, std::string_view after = {}) {
  Line(Report_File()).A(label).T(56).A("= ").A(Number_Cell(value, 12, Report_File().Decimal())).A(after).end();
}

class Massive_Rock_Model : public PY_Model {
 public:
  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override {
    if (!(y > 0.0)) return 0.0;
    return y / (y / pu_ + 1.0 / ki_);
  }
  // At zero deflection the initial modulus, divided by the y-multiplier only.
  double Secant_Modulus(const PY_Point& pt, double y) const override {
    if (y < kSmallDeflection) return ki_ / pt.ym;
    return pt.pm / pt.ym * (P0(y) / y);
  }
  bool Writes_Load_Term() const override { return false; }
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. ",
                    "Line 7:  Massive rock p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y (in), p (lb/in), for Massive Rock", "y (m),  p (kN/m),  for Massive Rock");
  }

 private:
  double Bending_Stiffness(const PY_Point& pt);
  bool Check_Moduli(const PY_Point& pt);
  void Compute_Curve(const PY_Point& pt);

  double ei_previous_ = 0.0;  // EI of the previous node of this call
  double ei_ = 0.0;
  double gamma_ = 0.0;        // average effective unit weight to z
  double qu_ = 0.0;
  double mi_ = 0.0;
  double gsi_ = 0.0;
  double nu_ = 0.0;
  double ei_rock_ = 0.0;      // intact rock modulus
  double em_input_ = 0.0;     // rock mass modulus of the input (0: computed)
  double mb_ = 0.0;
  double s_ = 0.0;
  double a_ = 0.0;
  double h_ = 0.0;            // depth into the rock layer along the pile
  double sigma3_ = 0.0;       // confining stress of the wedge, at H/3
  double sigma_t_ = 0.0;      // effective overburden at the rock surface
  double sigma_z_ = 0.0;      // effective overburden at z
  double sigma_m_ = 0.0;
  Hoek_Brown_Tangent shallow_;
  Hoek_Brown_Tangent deep_;
  double theta_ = 0.0;
  double beta_ = 0.0;
  double ka_ = 0.0;
  double ko_ = 0.0;
  double z0_ = 0.0;
  double c1_ = 0.0, c2_ = 0.0, c3_ = 0.0, c4_ = 0.0, c5_ = 0.0;
  double kad_ = 0.0;
  double p_active_ = 0.0;
  double tau_max_ = 0.0;
  double pus_ = 0.0;
  double pud_ = 0.0;
  double pu_ = 0.0;
  double em_ = 0.0;
  double ki_ = 0.0;
};

// Solver mode: the node's EI (a node whose EI is not a number takes the
// previous node's). Report mode: the EI at the first node of the section that
// holds the output depth.
double Massive_Rock_Model::Bending_Stiffness(const PY_Point& pt) {
  if (!pt.report_mode) {
    const double ei = Pile_Nodes.EINodeElastic[pt.i];
    if (!std::isnan(ei)) ei_previous_ = ei;
    return ei_previous_;
  }
  int sections = Pile_Sections.i_Num_Sections;
  if (sections > kMaxSectionSlots) sections = kMaxSectionSlots;
  if (sections < 1) sections = 1;
  int section = sections;
  for (int s = 1; s <= sections; ++s) {
    if (Section_Profile.Depth[2 * s] >= pt.x) {
      section = s;
      break;
    }
  }
  int node = Pile_Nodes.i_TopNodeInSection[section];
  if (node < 1 || node > kNodeRoom) node = 1;
  return Pile_Nodes.EINodeElastic[node];
}

bool Massive_Rock_Model::Check_Moduli(const PY_Point& /*pt*/) {
  if (em_input_ > 0.0) {
    const double ratio = em_input_ / qu_;
    if (ratio < kLowMassRatio || ratio > kHighRatio) Record_Warning(-330);
  } else {
    const double ratio = ei_rock_ / qu_;
    if (ratio < kLowIntactRatio || ratio > kHighRatio) Record_Warning(-331);
  }
  if (ei_rock_ <= 0.0 && em_input_ <= 0.0) {
    Input_Error_82();
    return false;
  }
  return true;
}

bool Massive_Rock_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  ei_ = Bending_Stiffness(pt);
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  qu_ = fn_HB_qu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  // The Hoek-Brown envelope and the modulus ratios divide by the strength.
  if (!(qu_ > 0.0)) {
    Report_Input_Error(36,
                       "The uniaxial compressive strength of the massive rock in soil layer " + Fmt_I(L, 0) +
                           " is " + Fmt_F(qu_, 0, 3) + " " + Trim_Label(Unit_Labels.UnitLblStress) +
                           " at the depth of " + Fmt_F(pt.z, 0, 3) + " " + Trim_Label(Unit_Labels.UnitLblLen) +
                           "; the strength must be greater than zero.",
                       "Enter a uniaxial compressive strength greater than zero at the top and the bottom of "
                       "the layer.");
    return false;
  }
  nu_ = fn_Poisson_Ratio_at_Depth_X(pt.z, L);
  if (Error_Set()) return false;
  ei_rock_ = fn_Ei_at_Depth_X(L, pt.z);
  em_input_ = fn_Em_at_Depth_X(L, pt.z);
  if (Error_Set()) return false;
  if (!Check_Moduli(pt)) return false;

  const int top_point = 2 * L - 1;
  mi_ = Soil_Layers.Rock_Mi[top_point];
  gsi_ = Soil_Layers.Rock_GSI[top_point];
  Compute_Curve(pt);
  return true;
}

void Massive_Rock_Model::Compute_Curve(const PY_Point& pt) {
  const double b = pt.b;
  const double top = Soil_Layers.XLayerTop[pt.layer];
  const double ground = Soil_Layers.GroundSurfaceDepth;

  // Hoek-Brown constants of the rock mass, without blast damage.
  mb_ = mi_ * std::exp((gsi_ - 100.0) / 28.0);
  s_ = std::exp((gsi_ - 100.0) / 9.0);
  a_ = Max_Or_NaN(0.5, 0.65 - gsi_ / 200.0);

  // Stresses: the wedge is confined at a third of the socket depth H.
  h_ = pt.x - top;
  const double z3 = top + h_ / 3.0;
  sigma3_ = Max_Or_NaN(0.0, (z3 - ground) * fn_Avg_Unit_Weight_to_Depth_X(z3));
  sigma_t_ = Max_Or_NaN(0.0, (top - ground) * fn_Avg_Unit_Weight_to_Depth_X(top));
  sigma_z_ = Max_Or_NaN(0.0, pt.zg * gamma_);
  sigma_m_ = sigma_t_ + 0.5 * h_ * gamma_;

  // Shallow wedge resistance.
  shallow_ = Tangent_At(sigma3_, qu_, mb_, s_, a_);
  const double phi = shallow_.phi;
  const double c = shallow_.c;
  const double g = gamma_;
  theta_ = phi / 2.0;
  beta_ = kPi / 4.0 + phi / 2.0;
  ka_ = std::pow(std::tan(kPi / 4.0 - phi / 2.0), 2);
  ko_ = 1.0 - std::sin(phi);
  const double tb = std::tan(beta_);
  const double tt = std::tan(theta_);
  const double tp = std::tan(phi);
  c1_ = (h_ * tb / std::cos(theta_)) * (sigma_m_ * ko_ * tp + c);
  const double B = (2.0 * h_ * tb * tt + b) * c;
  c2_ = (((sigma_t_ + g * h_) * b + (2.0 * sigma_t_ + g * h_) * h_ * tb * tt) * tb +
         2.0 * c1_ * std::cos(theta_) * std::cos(beta_) + B) /
        (std::sin(beta_) - tp * std::cos(beta_));
  c3_ = B / std::cos(beta_) + c2_ * tp;
  c4_ = h_ * tb * ko_ * sigma_m_ / std::cos(theta_);
  z0_ = 2.0 * c / (std::sqrt(ka_) * g) - sigma_t_ / g;
  // Without weight there is no tension crack to subtract: the limit of the
  // term as the unit weight goes to zero is not above zero.
  c5_ = g > 0.0 ? Max_Or_NaN(0.0, (h_ - z0_) * ko_ * b * g) : 0.0;
  pus_ = (2.0 * c1_ * std::cos(theta_) + c3_) * std::sin(beta_) + c2_ * std::cos(beta_) -
         2.0 * c4_ * std::sin(theta_) - c5_;

  // Deep resistance.
  deep_ = Tangent_At(sigma_z_, qu_, mb_, s_, a_);
  kad_ = std::pow(std::tan(kPi / 4.0 - deep_.phi / 2.0), 2);
  p_active_ = Max_Or_NaN(0.0, sigma_z_ * kad_ - 2.0 * deep_.c * std::sqrt(kad_));
  tau_max_ = (Run_Options.IUNITS == i_Units_USCS ? kTauFactorUS : kTauFactorSI) * std::sqrt(qu_);
  pud_ = (kPi / 4.0 * deep_.sigma1 - p_active_ + 2.0 * tau_max_ / 3.0) * b;
  pu_ = Min_Or_NaN(pud_, pus_);  // equal values: either one

  // Initial modulus.
  const double em_computed = (ei_rock_ / 100.0) * std::exp(gsi_ / 21.7);
  em_ = em_input_ > 0.0 ? em_input_ : em_computed;
  const double b_ref = Run_Options.IUNITS == i_Units_SI ? kReferenceWidthSI : kReferenceWidthUS;
  ki_ = (b / b_ref) * em_ * std::exp(-2.0 * nu_) * std::pow(ei_ / (em_ * std::pow(b, 4)), 0.284);
}

void Massive_Rock_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string stress = Trim_Label(Unit_Labels.UnitLblStress);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  const std::string stress_cell = " " + Unit_Labels.UnitLblStress;
  const std::string line_load_cell = " " + line_load;
  const double degrees = 180.0 / 3.141592653589793;

  Write_PY_Block_Heading("p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009");
  Write_PY_Layer_Lines(pt, 10);
  if (us) Value_Line("Pile diameter", pt.b, len);
  else Value_Line("Pile diameter", 1000.0 * pt.b, Trim_Label(Unit_Labels.UnitLblIn));
  Number_Line("Bending Stiffness of pile", ei_, us ? " lb-in^2" : " kN-m^2");
  Value_Line("Uniaxial compressive strength", qu_, stress);
  Value_Line("Average Effective Unit Weight", us ? 1728.0 * gamma_ : gamma_, Trim_Label(Unit_Labels.UnitLblUnitWt));
  Value_Line("Poisson's Ratio", nu_, {}, 4);
  Write_PY_Integer_Line("Hoek-Brown Material Index, mi", static_cast<long long>(mi_), 10);
  Value_Line("Geological Strength Index, GSI", gsi_);
  Number_Line("Intact Rock Modulus", ei_rock_, stress_cell);
  Value_Line("Blast damage factor", 0.0);
  Value_Line("m_b", mb_);
  Number_Line("a", a_);
  Number_Line("s", s_);
  Number_Line(em_input_ > 0.0 ? "Rock Mass Modulus (from input)" : "Rock Mass Modulus (computed)", em_, stress_cell);
  Value_Line("H_socket", h_, len);
  Value_Line("Effective overburden stress at rock surface", sigma_t_, stress);
  Value_Line("Sigma at H_socket/3 for p_us", sigma3_, stress);
  Value_Line("Sigma_1 for p_us", shallow_.sigma1, stress);
  Value_Line("Sigma_n for p_us", shallow_.sigma_n, stress);
  Value_Line("Tau for p_us", shallow_.tau, stress);
  Value_Line("Effective friction in radians for p_us", shallow_.phi, "rad");
  Value_Line("Effective friction in degrees for p_us", shallow_.phi * degrees, "deg");
  Value_Line("Effective cohesion for p_us", shallow_.c, stress);
  Value_Line("Theta in radians for p_us", theta_, "rad");
  Value_Line("Beta in radians for p_us", beta_, "rad");
  Value_Line("Ka for p_us", ka_);
  Value_Line("Ko for p_us", ko_);
  Value_Line("Zo for p_us", z0_);
  Number_Line("C1", c1_, line_load_cell);
  Number_Line("C2", c2_, line_load_cell);
  Number_Line("C3", c3_, line_load_cell);
  Number_Line("C4", c4_, line_load_cell);
  Number_Line("C5", c5_, line_load_cell);
  Value_Line("Sigma_3 used for p_ud", sigma_z_, stress);
  Value_Line("Sigma_1 for p_ud", deep_.sigma1, stress);
  Value_Line("Effective friction angle in radians for p_ud", deep_.phi, "rad");
  Value_Line("Effective friction angle in degrees for p_ud", deep_.phi * degrees, "deg");
  Value_Line("Effective cohesion for p_ud", deep_.c, stress);
  Value_Line("Ka for p_ud", kad_);
  Value_Line("P_active", p_active_, stress);
  Value_Line("Maximum interface shear stress, Tau_max", tau_max_, stress);
  Value_Line("p_us", pus_, line_load);
  Value_Line("p_ud", pud_, line_load);
  Value_Line(pud_ <= pus_ ? "p_u (deep conditions control)" : "p_u (shallow conditions control)", pu_, line_load);
  Value_Line("K_i", ki_, stress);
  Write_PY_Multiplier_Lines(pt, 5);
  Report_File().Blank_Lines(1);
  Report_File().Write_Line(em_input_ > 0.0
                               ? "Computation Option 2: Input value for rock mass modulus used in computations."
                               : "Computation Option 1: Rock mass modulus value computed internally.");
}

// Points at p/p_u = 0, 0.1 .. 0.96 and one beyond (dividing by 4 and by 0.25
// is exact, the same as 0.25 Y0 and 4 Y0).
void Massive_Rock_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  const double y0 = pu_ / ki_;
  list.Add(0.0);
  for (double divisor : kCurveDivisors) list.Add(y0 / divisor);
  list.Add(1.2 * y0 / kCurveDivisors[std::size(kCurveDivisors) - 1]);
}

}  // namespace

void Compute_PY_Massive_Rock(int L) {
  Massive_Rock_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
