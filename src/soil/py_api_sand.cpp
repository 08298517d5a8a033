// Sand by the criteria of API RP-2A (1987), "API Sand": a hyperbolic-tangent
// curve p = A pu tanh(k z y / (A pu)) whose ultimate resistance is the smaller
// of a wedge (shallow) and a flow-around (deep) value; static and cyclic
// loading, level or sloping ground and battered piles.
#include <cmath>
#include <string>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/sand_coefficients.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

constexpr double kK0 = 0.4;  // earth pressure at rest

// Below this relative deflection the node takes the initial modulus k z.
constexpr double kSmallDeflection = 1.0e-14;
// Layers 1 or 2 whose bottom lies above the pile head beyond rounding.
constexpr double kAboveHead = -1.0e-8;
// pi/16: 16 steps of the printed curve reach y = pi A pu / (k z), where the
// tanh curve is within 0.4 % of A pu.
constexpr double kReportStep = 0.19634954084936207;
// Step of the printed deflections when the curve has no initial slope.
constexpr double kReportStepUS = 0.05;     // in
constexpr double kReportStepSI = 0.00127;  // m

class API_Sand_Model : public Kept_PY_Model<API_Sand_Model> {
 public:
  API_Sand_Model() : cyclic_(Run_Options.b_CyclicLoading != 0) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_After_Table(const PY_Point& pt) override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for API sand", "y(m),  p(kN/m),  for API sand");
  }

 private:
  void Report_Zero_Friction_Angle(int L) const;
  void Report_Slope_Too_Steep(int L) const;
  double Sloping_Wedge_Resistance(const PY_Point& pt, double theta) const;

  bool cyclic_;
  double gamma_ = 0.0;    // average effective unit weight from the ground surface
  double phi_deg_ = 0.0;  // friction angle, degrees
  double phi_ = 0.0;      // radians
  double k_ = 0.0;        // subgrade modulus (force / length^3)
  bool default_k_ = false;
  double alpha_ = 0.0;
  double beta_ = 0.0;
  double ka_ = 0.0;       // active earth-pressure coefficient, level ground
  double kp_ = 0.0;
  double ka_s_ = 0.0;     // active coefficient on the sloping ground surface
  double ze_ = 0.0;       // equivalent depth below the ground surface
  double zg_ = 0.0;
  double kx_ = 0.0;       // initial slope k zg
  double c1_ = 0.0;
  double c2_ = 0.0;
  double c3_ = 0.0;
  double pu_s_ = 0.0;     // wedge resistance
  double pu_d_ = 0.0;     // flow-around resistance
  double pu_ = 0.0;
  double a_ = 0.0;        // A, the factor on pu
};

void API_Sand_Model::Report_Zero_Friction_Angle(int L) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 1 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected in the input data when computing a p-y.");
    Line(*f).A("curve using the API sand criteria for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Problem:  A zero was input for the friction angle for sand.");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Check the friction angle values and revise the ");
    f->Write_Line("data to correct this problem.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00001", 101);
}

void API_Sand_Model::Report_Slope_Too_Steep(int L) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 2 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected in the input data when computing a p-y curve using the ");
    Line(*f).A("API criteria for sand for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The combined angles of pile batter and ground slope can not be ");
    f->Write_Line("          greater than the internal friction angle of the sand.");
    f->Blank_Lines(1);
    f->Write_Line("Solution: Set the combined values for pile batter and ground slope angle to ");
    f->Write_Line("          be less than the angle of friction.");
    f->Blank_Lines(1);
  }
  const double slope_deg = Ground_Geometry.SlopeAngle * kDegreesPerRadian;
  if (slope_deg > phi_deg_) {
    for (Out_File* f : {&Report_File(), &Message_File()}) {
      Line(*f).A("In this case, for layer ").I(L, 0).A(" the ground slope angle is ").F(slope_deg, 0, 2).A(" degrees ").end();
      Line(*f).A("and is greater than the friction angle of ").F(phi_deg_, 0, 2).A(" degrees. ").end();
      f->Blank_Lines(1);
      f->Write_Line("The friction angle of this soil must be higher than the ground slope angle in order to run.");
    }
  }
  Record_Error_Code("INP00002", 102);
}

// The wedge on sloping ground (Reese et al. 1974, with Ka on the slope): the
// passive wedge is reduced by F = 1 + t on the downhill side and raised by
// F = 1 - t uphill, t = tan(theta) tan(beta). The side is that of the pile
// deflection relative to the effective slope; a deflection within 1e-14 of
// zero counts as negative, as in the Reese sand model, so that the factor
// never depends on the point computed before. Where the raised wedge has no
// meaning (F near zero or negative) the flow-around value stands in.
double API_Sand_Model::Sloping_Wedge_Resistance(const PY_Point& pt, double theta) const {
  double pus = Sand_Wedge_Resistance(phi_, gamma_, zg_, ze_, pt.b, ka_s_);
  const double t = std::tan(theta) * std::tan(beta_);
  const double f = Sand_Slope_Wedge_Factor(pt.pile_y, Ground_Geometry.EffSlopeAngle, t);
  if (f > 1.0e-20) pus = Sand_Wedge_Resistance(phi_, gamma_, zg_, ze_, pt.b, ka_s_, t, f);
  if (f <= 1.0e-10) pus = pu_d_;
  return pus;
}

bool API_Sand_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  const double b = pt.b;
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  phi_deg_ = fn_Friction_Angle_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  phi_ = phi_deg_ * kPi / 180.0;
  if (phi_deg_ < 20.0 || phi_deg_ > 48.0) Record_Warning(-303);

  k_ = Sand_Layer_Subgrade_Modulus(L, pt.z, default_k_);

  // A friction angle of zero is accepted at the layer's first point only (a
  // profile that starts from nothing at the top).
  if (!pt.first_in_range && phi_ < 1.0e-10) {
    Report_Zero_Friction_Angle(L);
    return false;
  }

  const Sand_Angle_Terms& angles = Sand_Angles(phi_);
  alpha_ = angles.alpha;
  beta_ = angles.beta;
  ka_ = angles.ka;
  kp_ = angles.kp;
  zg_ = pt.zg;
  ze_ = Equivalent_Depth(L, pt.z, pt.zg);
  if (Soil_Layers.XLayerBottom[1] < kAboveHead || Soil_Layers.XLayerBottom[2] < kAboveHead)
    ze_ = pt.z - Soil_Layers.XLayerTop[1];

  const double tan_phi = angles.tan_phi;
  const double tan_beta = angles.tan_beta;
  // API RP-2A coefficients of the wedge (C1, C2) and of flow around (C3).
  c1_ = tan_beta * (kp_ * angles.tan_alpha +
                    kK0 * (angles.sin_beta * tan_phi * (1.0 / angles.cos_alpha + 1.0) - angles.tan_alpha));

  kx_ = k_ * zg_;
  const double theta = std::fabs(Ground_Geometry.EffSlopeAngle);
  if (theta <= 1.0e-10) {
    ka_s_ = ka_;
    c2_ = kp_ - ka_;
    c3_ = kp_ * kp_ * (kp_ + kK0 * tan_phi) - ka_;
    pu_s_ = (c1_ * ze_ + c2_ * b) * gamma_ * zg_;
    pu_d_ = c3_ * b * gamma_ * zg_;
  } else {
    const double cos_theta = std::cos(theta);
    const double d = cos_theta * cos_theta - angles.cos_phi_sq;
    if (d < 1.0e-10) {
      Report_Slope_Too_Steep(L);
      return false;
    }
    // Rankine active pressure behind the pile on a surface inclined at theta.
    const double root = std::sqrt(d);
    ka_s_ = (cos_theta - root) * cos_theta / (cos_theta + root);
    c2_ = kp_ - ka_s_;
    c3_ = kp_ * kp_ * (kp_ + kK0 * tan_phi) - ka_s_;
    pu_d_ = Sand_Flow_Resistance(phi_, gamma_, zg_, b);
    pu_s_ = Sloping_Wedge_Resistance(pt, theta);
  }
  pu_ = Min_Or_NaN(pu_s_, pu_d_);

  if (k_ == 0.0) {
    k_ = fn_API_Sand_Default_K(phi_, gamma_, Run_Options.IUNITS);
    if (Error_Set()) return false;
    kx_ = zg_ * k_;
  }
  a_ = cyclic_ ? 0.9 : Max_Or_NaN(3.0 - 0.8 * zg_ / b, 0.9);
  return true;
}

double API_Sand_Model::P0(double y) const {
  if (zg_ < 1.0e-10) return 0.0;
  const double limit = a_ * pu_;
  // No resistance at all (no unit weight, or no friction at the layer top):
  // zero rather than 0/0.
  if (limit == 0.0) return 0.0;
  return limit * std::tanh(kx_ * y / limit);
}

// The initial modulus k z below a relative deflection of 1e-14, without the
// multipliers.
double API_Sand_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < kSmallDeflection) return kx_;
  return pt.pm * P0(y) / y / pt.ym;
}

void API_Sand_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);

  Write_PY_Block_Heading(cyclic_ ? "p-y Curve Computed Using API Sand Criteria for Cyclic Loading"
                                 : "p-y Curve Computed Using API Sand Criteria for Static Loading");
  Write_PY_Layer_Lines(pt, 12);
  if (us) {
    Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
    Write_PY_Value_Line("Pile diameter", pt.b, 3, "in");
    Write_PY_Value_Line("Average effective unit weight", gamma_ * 1728.0, 3, "pcf");
  } else {
    Write_PY_Value_Line("Equivalent depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
    Write_PY_Value_Line("Pile diameter", pt.b * 1000.0, 3, "mm");
    Write_PY_Value_Line("Average effective unit weight", gamma_, 5, "kN/m3");
  }
  Write_PY_Value_Line("Ground slope angle", Ground_Geometry.SlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile batter angle", Ground_Geometry.BatterAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Effective slope angle", Ground_Geometry.EffSlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Angle of friction", phi_deg_, 3, "degrees");
  Write_PY_Value_Line("A", a_, 5);
  Write_PY_Value_Line("k_py", k_, 3, Trim_Label(Unit_Labels.UnitLblSubgrade));
  Write_PY_Value_Line("C1", c1_, 5);
  Write_PY_Value_Line("C2", c2_, 5);
  Write_PY_Value_Line("C3", c3_, 5);
  Write_PY_Value_Line("Pus", pu_s_, 3, line_load);
  Write_PY_Value_Line("Pud", pu_d_, 3, line_load);
  Write_PY_Value_Line("Pu", pu_, 3, line_load);
  Write_PY_Multiplier_Lines(pt, 5);
  Out_File& f = Report_File();
  f.Blank_Lines(1);
  if (PY_Dispatch_State.i_Rock_Count > 0) {
    f.Write_Line("This layer is below one or more layers of rock. In this case, the ");
    f.Write_Line("layering correction is not used and the true depth below the ground ");
    f.Write_Line("surface is used when computing the p-y curve. ");
  } else {
    f.Write_Line("This p-y curve is computed using the equivalent depth.");
  }
}

// Seventeen equal steps up to pi A pu / (k z).
void API_Sand_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  double dy = kReportStep * a_ * pu_ / kx_;
  if (kx_ == 0.0) dy = Run_Options.IUNITS == i_Units_USCS ? kReportStepUS : kReportStepSI;
  for (int j = 1; j <= 17; ++j) list.Add((j - 1) * dy);
}

void API_Sand_Model::Write_After_Table(const PY_Point& /*pt*/) {
  if (!default_k_) return;
  Out_File& f = Report_File();
  f.Blank_Lines(1);
  f.Write_Line("The above p-y curve was computed using the internal default value of k.");
  f.Blank_Lines(1);
}

}  // namespace

void Compute_PY_API_Sand(int L) {
  API_Sand_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
