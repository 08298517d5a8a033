// Soft clay below the water table (Matlock, 1970): "SoftClay" with the fixed
// J = 0.5 and "SoftClyJ" with J from the layer's profile. Static and cyclic
// curves, corrected for a sloping ground surface.
#include <cmath>
#include <string>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Cohesion above which the input is flagged as unreasonable for soft clay:
// 1250 psf in psi, and the same in kPa.
constexpr double kCohesionWarningUS = 8.680555555555555;
// The SI limit is the US one converted to kPa; both are compared only against c_ in the run's own
// stress unit.
constexpr double kCohesionWarningSI = 59.850323725416665;

// 0.5 times the cube root of 3: the static curve's value at 3 y50 relative to pu.
constexpr double kCyclicPlateau = 0.7211247851537042;
// The limiting modulus is the static curve's slope at y = 0.00001 y50:
// 0.5 (0.00001)^(1/3) pu / (3 x 0.00001 y50). Both terms are in the run's own
// units (lb/in^2 or kN/m^2), so no unit factor enters it.
constexpr double kLimitSlopeNumerator = 0.010772173450159421;
// The 3 here is the secant's 3 in 3 x 0.00001 y50, with 0.00001 the same fraction as
// kSmallDeflection.
constexpr double kLimitSlopeDenominator = 3.0000000000000004e-05;
constexpr double kSmallDeflection = 0.00001;  // times y50

// Depths of layers 1 and 2 "above the pile head" beyond rounding.
constexpr double kAboveHeadUS = -1.0e-8;
// The SI limit is applied to depths in metres, the US one to inches, so each run uses only its
// own.
constexpr double kAboveHeadSI = -2.54e-10;


// Default epsilon-50 by cohesion: 500, 1000, 2000 and 4000 psf in psi or kPa.
// False when the cohesion falls in no class (not a number) or the unit system
// is neither US nor SI.
bool Default_Eps50(double c, double& eps50) {
  // Cohesion below the first bound gives 0.02; each larger class gives a smaller eps50. For
  // example, c = 5 psi lies between the first two US bounds and gives 0.01.
  static constexpr double kBoundsUS[4] = {3.4722222222222223, 6.944444444444445, 13.88888888888889,
                                          27.77777777777778};
  static constexpr double kBoundsSI[4] = {23.94012949016667, 47.88025898033334, 95.76051796066668,
                                          191.52103592133335};
  // No bounds are chosen for any other unit system, so generic units return false before any
  // comparison.
  const double* bounds = nullptr;
  if (Run_Options.IUNITS == i_Units_USCS) bounds = kBoundsUS;
  else if (Run_Options.IUNITS == i_Units_SI) bounds = kBoundsSI;
  else return false;
  // A NaN cohesion fails every comparison, including the last >=, and so reaches the final return
  // false.
  if (c < bounds[0]) eps50 = 0.02;
  else if (c < bounds[1]) eps50 = 0.01;
  else if (c < bounds[2]) eps50 = 0.005;
  else if (c < bounds[3]) eps50 = 0.005;
  else if (c >= bounds[3]) eps50 = 0.004;
  else return false;
  return true;
}

// Builds one static or cyclic soft-clay curve per point: Prepare reads the soil values and calls
// Compute_Curve, after which P0 and Secant_Modulus read only the stored fields.
class Soft_Clay_Model : public Kept_PY_Model<Soft_Clay_Model> {
 public:
  // The same class serves both criteria; with_j only decides where J comes from and which
  // messages, error numbers and report lines are used.
  explicit Soft_Clay_Model(bool with_j) : with_j_(with_j), cyclic_(Run_Options.b_CyclicLoading != 0) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Check_Modulus(const PY_Point& pt, double y, double es) override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override;
  std::string_view Line8_Text() const override;

 private:
  bool Read_Eps50(double z);
  bool Check_Cohesion(const PY_Point& pt);
  void Compute_Curve(const PY_Point& pt);
  // Uses the magnitude, so negative deflections are treated the same way. A y50 of zero makes no
  // deflection small.
  bool Small(double y) const { return std::fabs(y) < kSmallDeflection * y50_; }

  bool with_j_;
  bool cyclic_;
  double c_ = 0.0;        // undrained cohesion
  double gamma_ = 0.0;    // average effective unit weight from the ground surface
  double j_ = 0.0;
  double eps50_ = 0.0;
  double xr_ = 0.0;       // transition depth
  double ze_ = 0.0;       // equivalent depth below the ground surface
  double pu_flat_ = 0.0;  // c b Np on flat ground, uncapped
  double pu_deep_ = 0.0;  // 9 c b
  // The factor for positive pile deflection; factor_neg_ is for negative deflection. Which one
  // gets the downhill reduction depends on the sign of the effective slope.
  double factor_pos_ = 1.0;
  double factor_neg_ = 1.0;
  double factor_ = 1.0;   // the sloping-ground factor applied at this point
  double pu_ = 0.0;
  double y50_ = 0.0;
  double pc_ = 0.0;       // cyclic plateau
  double pcr_ = 0.0;      // reduced cyclic resistance near the surface
  // It is the static curve's secant at 0.00001 y50, so the curve stays continuous where P0
  // switches to the cube-root piece.
  double klim_ = 0.0;     // modulus below 0.00001 y50
};

// The profile value wins when it is positive. Otherwise the default is chosen from c_, so c_ must
// already be read. Error 238 belongs to the J variant and 237 to the fixed-J one.
bool Soft_Clay_Model::Read_Eps50(double z) {
  eps50_ = fn_Eps50_at_Depth_X(z);
  if (eps50_ <= 0.0 && !Default_Eps50(c_, eps50_)) {
    Run_State.i_Error_Number = with_j_ ? 238 : 237;
    return false;
  }
  return true;
}

// The cohesion warnings are written only when b_AtNode is zero. The error below stops the point's
// curve when Prepare sees false.
bool Soft_Clay_Model::Check_Cohesion(const PY_Point& pt) {
  if (PY_Dispatch_State.b_AtNode == 0) {
    if (Run_Options.IUNITS == i_Units_USCS && c_ > kCohesionWarningUS) Record_Warning(-3041);
    if (Run_Options.IUNITS == i_Units_SI && c_ > kCohesionWarningSI) Record_Warning(-3042);
  }
  // Zero strength is accepted at the top node of the layer (a clay whose
  // strength starts at zero at the mudline), nowhere else.
  if (pt.first_in_range || !(c_ < 1.0e-10)) return true;
  if (!with_j_) {
    // The report copy differs from the message copy only in the name of the criteria on the third
    // line.
    auto write = [](Out_File& f, bool report) {
      f.Write_Line("**** Input Data Error No. 12 ****");
      f.Blank_Lines(1);
      f.Write_Line("An error was detected that is related to an incompatibility between the input ");
      f.Write_Line("data defining soil layering and soil shear strength values when computing a ");
      f.Write_Line(report ? "p-y curve using the soft clay criteria." : "p-y curve using the Matlock soft clay criteria.");
      f.Blank_Lines(1);
      f.Write_Line("Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
      f.Blank_Lines(1);
      f.Write_Line("Solution:  Please check the depth values for soil layering and soil shear ");
      f.Write_Line("strength values and revise the input data.");
      f.Blank_Lines(1);
    };
    write(Message_File(), false);
    write(Report_File(), true);
    Record_Error_Code("INP00012", 112);
  } else {
    for (Out_File* f : {&Message_File(), &Report_File()}) {
      f->Write_Line("**** Input Data Error No. 71 ****");
      f->Blank_Lines(1);
      f->Write_Line("An error was detected that is related to an incompatibility between the input ");
      f->Write_Line("data defining soil layering and soil shear strength values when computing a ");
      f->Write_Line("p-y curve using the API soft clay criteria.");
      f->Blank_Lines(1);
      f->Write_Line("Problem:  A negative or zero value of cohesion was input for a soft clay with J.");
      f->Blank_Lines(1);
      f->Write_Line("Solution: Please compare the depth values for soil layering and soil shear ");
      f->Write_Line("          strength values and revise the input data.");
      f->Blank_Lines(1);
    }
    Record_Error_Code("INP00071", 171);
  }
  return false;
}

// Each read is followed by an Error_Set check, so a failed profile lookup stops the point before
// any curve is built. The two variants check cohesion and eps50 in opposite orders, which changes
// the error reported first when both are bad.
bool Soft_Clay_Model::Prepare(const PY_Point& pt) {
  c_ = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  if (with_j_) {
    j_ = fn_J_at_Depth_X(pt.z);
    if (!Check_Cohesion(pt)) return false;
    if (!Read_Eps50(pt.z)) return false;
  } else {
    j_ = J_SoftClay;
    if (!Read_Eps50(pt.z)) return false;
    if (!Check_Cohesion(pt)) return false;
  }
  Compute_Curve(pt);
  return true;
}

void Soft_Clay_Model::Compute_Curve(const PY_Point& pt) {
  const double b = pt.b;
  const int L = pt.layer;
  // Transition depth max(2.5 b, 6 c b / (gamma b + J c)). For b = 12, c = 5, gamma = 0.02 and J =
  // 0.5: 360 / 2.74 = 131.4, which is greater than 30, so xr = 131.4.
  xr_ = Max_Or_NaN(2.5 * b, 6.0 * c_ * b / (gamma_ * b + j_ * c_));

  // Layer 1 always uses the depth below the ground surface. Deeper layers use the equivalent depth
  // only when no rock layer lies above.
  ze_ = pt.zg;
  if (L != 1) {
    if (PY_Dispatch_State.i_Rock_Count == 0) ze_ = Equivalent_Depth(L, pt.z, pt.zg);
    const double above = Run_Options.IUNITS == i_Units_USCS ? kAboveHeadUS : kAboveHeadSI;
    // When layer 1 or 2 ends above the pile head, depth is measured from the top of layer 1
    // instead.
    if (Soil_Layers.XLayerBottom[1] < above || Soil_Layers.XLayerBottom[2] < above)
      ze_ = pt.z - Soil_Layers.XLayerTop[1];
    // Without J, points below the transition depth drop the layering correction and go back to the
    // true depth.
    if (!with_j_ && pt.z > xr_) ze_ = pt.zg;
  }

  // Bearing factor Np = 3 + gamma' zg / c + J ze / b, multiplied out by c b so
  // that a zero cohesion gives zero resistance instead of 0/0.
  pu_flat_ = 3.0 * c_ * b + gamma_ * pt.zg * b + j_ * c_ * ze_;
  // The deep flow-around limit; pu is capped here after the slope factor is applied.
  pu_deep_ = 9.0 * c_ * b;

  // Sloping ground: the passive wedge is smaller on the downhill side.
  const double t = Ground_Geometry.EffSlopeAngle;
  // Only the magnitude of the slope enters the trigonometry; its sign only picks which side gets
  // which factor.
  const double a = std::fabs(t);
  const Slope_Trig_Term& trig = Slope_Trig(a);
  // At a = 0, tan a is 0, so f1 is 1.
  const double f1 = 1.0 / (1.0 + trig.tan_a);
  const double f2 = 0.70710678119 * trig.cos_a / trig.cos_quarter_pi_plus_a;
  factor_pos_ = t > 1.0e-20 ? f1 : f2;
  factor_neg_ = t > 1.0e-20 ? f2 : f1;
  const double deflection = pt.pile_y;
  // The side is chosen from the pile's current deflection; a deflection within 1e-20 of zero keeps
  // the level-ground factor 1.
  factor_ = deflection > 1.0e-20 ? factor_pos_ : (deflection < -1.0e-20 ? factor_neg_ : 1.0);
  double pu_sloped = pu_flat_;
  if (a > 1.0e-20) pu_sloped *= factor_;
  // Example: with c = 5 and b = 12, the cap is 540; a sloped pu_flat of 600 becomes 540.
  pu_ = pu_sloped >= pu_deep_ ? pu_deep_ : pu_sloped;

  pc_ = kCyclicPlateau * pu_;
  // pcr grows in proportion to ze / xr. With J it is not capped at pc, but P0 returns pc whenever
  // ze is at or below xr's depth, so the cap is not needed there.
  pcr_ = pc_ * ze_ / xr_;
  if (!with_j_) pcr_ = Min_Or_NaN(pc_, pcr_);
  y50_ = 2.5 * eps50_ * b;
  // The limiting modulus scales with pu / y50. A zero y50 divides by zero here.
  klim_ = kLimitSlopeNumerator * pu_ / (kLimitSlopeDenominator * y50_);
}

// Worked values: y = y50 gives 0.5 pu; y = 3 y50 gives 0.721 pu; the static curve reaches pu
// exactly at 8 y50, because cbrt(8) = 2. Negative y that is not small falls into the cube-root
// piece, and cbrt keeps its sign.
double Soft_Clay_Model::P0(double y) const {
  if (Small(y)) return klim_ * y;
  if (y <= 3.0 * y50_) return 0.5 * pu_ * std::cbrt(y / y50_);
  if (!cyclic_) return y <= 8.0 * y50_ ? 0.5 * pu_ * std::cbrt(y / y50_) : pu_;
  // At or below the transition depth the cyclic curve holds pc past 3 y50. Above it, p falls
  // linearly to pcr over 3 y50 to 15 y50.
  if (xr_ - ze_ <= 0.0) return pc_;
  if (y <= 15.0 * y50_) return pc_ + (y - 3.0 * y50_) * (pcr_ - pc_) / (12.0 * y50_);
  return pcr_;
}

// The small-deflection value ignores the p- and y-multipliers. For negative y, the numerator and
// denominator are both negative, so the modulus stays positive.
double Soft_Clay_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (Small(y)) return klim_;
  return pt.pm * P0(y) / (pt.ym * y);
}

// Only a NaN modulus is reported. The number depends on the variant and on whether the
// small-deflection branch produced it; for example, with J and not small, 200 + 36 gives error
// 236.
bool Soft_Clay_Model::Check_Modulus(const PY_Point& pt, double y, double es) {
  if (!std::isnan(es)) return true;
  const bool small = Small(y);
  int number = 0;
  std::string heading;
  std::string text;
  if (!with_j_) {
    number = small ? 33 : 34;
    heading = small ? "**** Runtime Error No. 33 ****" : "**** Runtime Error No. 34 ****";
    text = small ? "The default value of soil modulus computed in soft clay is not-a-number for node number "
                 : "The computed value of soil modulus computed in soft clay is not-a-number for node number ";
  } else {
    number = small ? 35 : 36;
    heading = small ? "**** Runtime Error No. 35 ****" : "**** Runtime Error No 36. ****";
    text = small ? "The default value of soil modulus computed in API soft clay is not-a-number for node number "
                 : "The computed value of soil modulus computed in API soft clay is not-a-number for node number ";
  }
  Out_File& f = Report_File();
  f.Write_Line(heading);
  f.Blank_Lines(1);
  Line(f).A(text).I(pt.i, 0).end();
  f.Blank_Lines(1);
  f.Write_Line("This problem is usually due to a required soil property or a y-multiplier equal to zero.");
  Run_State.i_Error_Number = 200 + number;
  return false;
}

void Soft_Clay_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  // The cyclic wording and lines depend on the cycle count, not on the b_CyclicLoading flag that
  // drives the curve itself.
  const bool many_cycles = Run_Options.NumCycles >= 2.0;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);

  if (!with_j_) {
    Write_PY_Block_Heading(many_cycles ? "p-y Curve Computed Using the Soft Clay Criteria for Cyclic Loading"
                                       : "p-y Curve Computed Using the Soft Clay Criteria for Static Loading");
  } else {
    Write_PY_Block_Heading(many_cycles ? "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading"
                                       : "p-y Curve Computed Using the Soft Clay Criteria with J for Static Loading");
  }
  Write_PY_Layer_Lines(pt, 12);
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
  Write_PY_Value_Line("Ground slope angle", Ground_Geometry.SlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile batter angle", Ground_Geometry.BatterAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Effective slope angle", Ground_Geometry.EffSlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile diameter", us ? pt.b : pt.b * 1000.0, 3, Trim_Label(Unit_Labels.UnitLblIn));

  if (!with_j_) {
    Write_PY_Value_Line("Average effective unit weight", gamma_, 5, US_Or_SI("pci", "kN/m3"));
    // In US units the stored unit weight is per cubic inch, so 1728 converts it to per cubic foot;
    // 144 below turns psi into psf.
    if (us) Write_PY_Value_Line("Average effective unit weight", gamma_ * 1728.0, 3, "pcf");
    Write_PY_Value_Line("Undrained cohesion", c_, 3, Trim_Label(Unit_Labels.UnitLblStress));
    if (us) Write_PY_Value_Line("Undrained cohesion", c_ * 144.0, 3, "psf");
    Write_PY_Value_Line("Epsilon_50", eps50_, 4);
    Write_PY_Value_Line("J (default value)", j_, 4);
    Write_PY_Value_Line("Transition depth Xr", Report_Depth(xr_), 3, ft);
    Write_PY_Value_Line("Static pu_s for flat ground", pu_flat_, 3, line_load);
    Write_PY_Value_Line("Static pu_d for flat ground", pu_deep_, 3, line_load);
  } else {
    if (us) Write_PY_Value_Line("Average effective unit weight", gamma_ * 1728.0, 5, "pcf");
    else Write_PY_Value_Line("Average effective unit weight", gamma_, 5, "kN/m3");
    if (us) Write_PY_Value_Line("Undrained cohesion", c_ * 144.0, 3, "psf");
    else Write_PY_Value_Line("Undrained cohesion", c_, 3, "kPa");
    Write_PY_Value_Line("Epsilon_50", eps50_, 3);
    Write_PY_Value_Line("J parameter", j_, 3);
    Write_PY_Value_Line("pu_s", pu_flat_, 3, line_load);
    Write_PY_Value_Line("pu_d", pu_deep_, 3, line_load);
  }
  Write_PY_Value_Line("y_50", y50_, 5, len);
  Write_PY_Multiplier_Lines(pt, 3);
  if (many_cycles) {
    const long long cycles = static_cast<long long>(Run_Options.NumCycles);
    Write_PY_Integer_Line("Number of cycles of loading", cycles, 12, with_j_ ? "" : " cycles");
  }
  Write_PY_Value_Line("Positive-y Sloping Ground Factor", factor_pos_, 3);
  Write_PY_Value_Line("Negative-y Sloping Ground Factor", factor_neg_, 3);
  Write_PY_Value_Line("Sloping Ground Factor", factor_, 3);
  Write_PY_Value_Line(with_j_ ? "pu_static" : "Positive-y, static pu", pu_, 3, line_load);
  if (many_cycles) Write_PY_Value_Line(with_j_ ? "pu_cyclic" : "Positive-y, cyclic pu", pc_, 3, line_load);
}

// Every branch lists 17 deflections.
void Soft_Clay_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  if (!cyclic_) {
    // Cubic spacing packs points near zero, where the cube-root curve bends most. The 16th point
    // is (15/15)^3 x 8 = 8 y50, where the static curve meets pu.
    for (int k = 1; k <= 16; ++k) list.Add(8.0 * std::pow((k - 1) / 15.0, 3) * y50_);
    list.Add(8.5 * y50_);
  } else if (!with_j_) {
    // The cyclic list stops the cubic spacing at 3 y50, the start of the cyclic piece. It then
    // adds 15 and 16 y50 to show the end of the decline and the flat tail.
    for (int k = 1; k <= 15; ++k) list.Add(3.0 * std::pow((k - 1) / 14.0, 3) * y50_);
    list.Add(15.0 * y50_);
    list.Add(16.0 * y50_);
  } else {
    for (double f : {0.0, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.8, 1.0, 1.5, 2.0, 2.5, 3.0, 9.0, 15.0, 16.0})
      list.Add(f * y50_);
  }
}

std::string_view Soft_Clay_Model::Line7_Text() const {
  if (!with_j_)
    return US_Or_SI("Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. ");
  return US_Or_SI("Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. ",
                  "Line 7:  API soft clay p-y curve depth (m), no. points on p-y curve no. ");
}

std::string_view Soft_Clay_Model::Line8_Text() const {
  if (!with_j_) return US_Or_SI("y(in), p(lb/in), for soft clay", "y(m),  p(kN/m),  for soft clay");
  return US_Or_SI("y(in), p(lb/in), for API soft clay", "y(m),  p(kN/m),  for API soft clay");
}

}  // namespace

// This is the fixed-J criteria. The J variant below differs only in the flag passed to the model.
void Compute_PY_Soft_Clay(int L) {
  Soft_Clay_Model model(false);
  Run_PY_Generator(L, model);
}

void Compute_PY_Soft_Clay_With_J(int L) {
  Soft_Clay_Model model(true);
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
