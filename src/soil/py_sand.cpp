// Sand by the criteria of Reese, Cox and Koop (1974), "Sand": static and cyclic
// curves from a wedge and a flow-around ultimate resistance, the empirical A
// and B coefficients, an initial straight line, a parabola, a straight line and
// a plateau; on level or sloping ground and for battered piles.
#include <array>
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

enum class Curve_Shape { None, Normal, Tri_Linear, Bi_Linear };

class Sand_Reese_Model : public Kept_PY_Model<Sand_Reese_Model> {
 public:
  Sand_Reese_Model() : cyclic_(Run_Options.b_CyclicLoading != 0) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override { return Min_Or_NaN(Pieces(y), kx_ * y); }
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Check_Modulus(const PY_Point& pt, double y, double es) override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_After_Table(const PY_Point& pt) override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for sand", "y(m),  p(kN/m),  for sand");
  }

 private:
  double Subgrade_Modulus(const PY_Point& pt);
  void Report_Zero_Friction_Angle() const;
  void Warn_Friction_Angle() const;
  void Report_Slope_Too_Steep(int L) const;
  double Wedge_Resistance(const PY_Point& pt, double theta) const;
  void Compute_Curve(const PY_Point& pt);
  void Derive_Curve(const PY_Point& pt);
  std::array<double, kCurveValueSize> Curve_Values() const;
  void Take_Curve(const std::array<double, kCurveValueSize>& v);
  // The four pieces of the curve before it is capped by the initial line.
  double Pieces(double y) const;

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
  double kx_ = 0.0;       // initial slope k zg
  double pst_ = 0.0;      // wedge resistance
  double psd_ = 0.0;      // flow-around resistance
  double ps_ = 0.0;
  double a_ = 0.0;
  double b_ = 0.0;
  double pu_ = 0.0;
  double pm_ = 0.0;
  double yu_ = 0.0;
  double ym_ = 0.0;
  double m_ = 0.0;        // slope of the straight piece
  double n_ = 0.0;        // exponent of the parabola p = C y^(1/n)
  double c_ = 0.0;
  double yk_ = 0.0;       // where the initial line meets the parabola
  double pk_ = 0.0;
  double diameter_ = 0.0;
  Curve_Shape shape_ = Curve_Shape::None;
};

// k interpolated over the layer; a layer whose top value is not positive uses
// the default of its friction angle and unit weight for the rest of the run.
double Sand_Reese_Model::Subgrade_Modulus(const PY_Point& pt) {
  const double k = Sand_Layer_Subgrade_Modulus(pt.layer, pt.z, default_k_);
  return default_k_ ? fn_API_Sand_Default_K(phi_, gamma_, Run_Options.IUNITS) : k;
}

void Sand_Reese_Model::Report_Zero_Friction_Angle() const {
  Out_File& f = Message_File();
  f.Write_Line("**** Input Data Error No. 8 ****");
  f.Blank_Lines(1);
  f.Write_Line("An error was detected in the input data for friction angle.");
  f.Write_Line("Problem:  Zero was input for the friction angle for a sand when computing ");
  f.Write_Line("          a p-y curve using the Reese et al. criteria.");
  f.Blank_Lines(1);
  f.Write_Line("Solution: Check values of soil strength values and revise the input data.");
  f.Blank_Lines(1);
  Record_Error_Code("INP00008", 108);
}

void Sand_Reese_Model::Warn_Friction_Angle() const {
  Out_File& f = Message_File();
  f.Blank_Lines(1);
  f.Write_Line("**** Warning ****");
  f.Blank_Lines(1);
  f.Write_Line("An unreasonable value for friction angle was input for a Reese sand layer. ");
  f.Write_Line("The input value is either smaller than 20 degrees or higher than 48 degrees.");
  f.Write_Line("The input data should be checked for correctness.");
  f.Blank_Lines(1);
  f.Write_Line("The input value for friction angle was used in computations.");
  f.Blank_Lines(1);
  Record_Warning(-302);
}

void Sand_Reese_Model::Report_Slope_Too_Steep(int L) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 9 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was found in the input data when computing a p-y curve using the ");
    Line(*f).A("Reese sand criteria for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The angle of the ground slope can not be greater than the ");
    f->Write_Line("          friction angle of the sand because the slope would be unstable.");
    f->Blank_Lines(1);
    f->Write_Line("Solution: Set the value for slope angle to be less than the angle of friction.");
    f->Blank_Lines(1);
  }
  const double slope_deg = Ground_Geometry.SlopeAngle * kDegreesPerRadian;
  if (slope_deg > phi_deg_) {
    for (Out_File* f : {&Report_File(), &Message_File()}) {
      Line(*f)
          .A("In this case, the ground slope angle for layer ")
          .I(L, 0)
          .A(" is ")
          .F(slope_deg, 0, 2)
          .A(" degrees ")
          .end();
      Line(*f).A("and is greater than the sand's friction angle of ").F(phi_deg_, 0, 2).A(" degrees. ").end();
      f->Blank_Lines(1);
      f->Write_Line("The friction angle of this sand must be higher than the ground slope angle.");
    }
  }
  Record_Error_Code("INP00009", 109);
}

// Wedge resistance near the surface: the passive wedge in front of the pile
// with active pressure behind it (Reese et al. 1974). The outer depth is the
// depth below the ground surface; the wedge geometry uses the equivalent depth.
// On sloping ground the wedge is reduced on the downhill side and raised on the
// uphill side through F = 1 +/- tan(theta) tan(beta).
double Sand_Reese_Model::Wedge_Resistance(const PY_Point& pt, double theta) const {
  double pst = Sand_Wedge_Resistance(phi_, gamma_, pt.zg, ze_, pt.b, ka_s_);
  if (!(theta > 1.0e-15)) return pst;

  const double t = std::tan(theta) * std::tan(beta_);
  const double f = Sand_Slope_Wedge_Factor(pt.pile_y, Ground_Geometry.EffSlopeAngle, t);
  if (f > 1.0e-20) pst = Sand_Wedge_Resistance(phi_, gamma_, pt.zg, ze_, pt.b, ka_s_, t, f);
  if (f <= 1.0e-10 && theta > 1.0e-10) pst = psd_;
  return pst;
}

void Sand_Reese_Model::Compute_Curve(const PY_Point& pt) {
  const double b = pt.b;
  const double zg = pt.zg;
  // Everything the curve depends on; the deflection only through the side of
  // a sloping ground it points to.
  const bool sloping = std::fabs(Ground_Geometry.EffSlopeAngle) > 1.0e-15;
  const std::array<double, kCurveKeySize> key = {
      b, zg, phi_, gamma_, ze_, ka_s_, kx_, cyclic_ ? 1.0 : 0.0, sloping && pt.pile_y > 1.0e-14 ? 1.0 : 0.0,
      Ground_Geometry.EffSlopeAngle, 0.0, 0.0};
  std::array<double, kCurveValueSize> kept{};
  if (Find_PY_Curve(pt, kCurveSandReese, key, kept)) {
    Take_Curve(kept);
    return;
  }
  Derive_Curve(pt);
  Keep_PY_Curve(pt, kCurveSandReese, key, Curve_Values());
}

std::array<double, kCurveValueSize> Sand_Reese_Model::Curve_Values() const {
  return {diameter_, psd_, pst_, ps_, a_, b_, pu_, pm_, yu_, ym_, m_, n_, c_, yk_, pk_,
          static_cast<double>(static_cast<int>(shape_)), 0.0, 0.0, 0.0, 0.0};
}

void Sand_Reese_Model::Take_Curve(const std::array<double, kCurveValueSize>& v) {
  diameter_ = v[0];
  psd_ = v[1];
  pst_ = v[2];
  ps_ = v[3];
  a_ = v[4];
  b_ = v[5];
  pu_ = v[6];
  pm_ = v[7];
  yu_ = v[8];
  ym_ = v[9];
  m_ = v[10];
  n_ = v[11];
  c_ = v[12];
  yk_ = v[13];
  pk_ = v[14];
  shape_ = static_cast<Curve_Shape>(static_cast<int>(v[15]));
}

void Sand_Reese_Model::Derive_Curve(const PY_Point& pt) {
  const double b = pt.b;
  const double zg = pt.zg;
  diameter_ = b;

  psd_ = Sand_Flow_Resistance(phi_, gamma_, zg, b);
  pst_ = Wedge_Resistance(pt, std::fabs(Ground_Geometry.EffSlopeAngle));
  ps_ = Min_Or_NaN(pst_, psd_);

  a_ = fn_Coef_at_Depth_Ratio(ze_, b, cyclic_ ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
  b_ = fn_Coef_at_Depth_Ratio(ze_, b, cyclic_ ? Sand_B_Cyclic : Sand_B_Static, Sand_Depth_Ratios);
  pu_ = a_ * ps_;
  pm_ = b_ * ps_;
  yu_ = 3.0 * b / 80.0;
  ym_ = b / 60.0;

  m_ = n_ = c_ = pk_ = 0.0;
  yk_ = 0.0;
  if (zg >= 0.0) {
    m_ = (pu_ - pm_) / (yu_ - ym_);
    // No overburden (the ground surface, or weightless layers above): no
    // resistance, and the curve stays at p = 0 as at the surface.
    if (zg != 0.0 && pm_ != 0.0) {
      n_ = pm_ / (m_ * ym_);
      c_ = pm_ / std::pow(ym_, 1.0 / n_);
      yk_ = std::pow(c_ / kx_, n_ / (n_ - 1.0));
      pk_ = c_ * std::pow(yk_, 1.0 / n_);
    }
  } else {
    yk_ = 2.0 * b;  // above the ground surface: no resistance
  }

  if (yk_ < ym_ && ym_ < yu_) shape_ = Curve_Shape::Normal;
  else if (ym_ < yk_ && yk_ < yu_) shape_ = Curve_Shape::Tri_Linear;
  else if (yk_ > yu_ && ym_ < yu_) shape_ = Curve_Shape::Bi_Linear;
  else shape_ = Curve_Shape::None;
}

bool Sand_Reese_Model::Prepare(const PY_Point& pt) {
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  phi_deg_ = fn_Friction_Angle_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  phi_ = phi_deg_ * kPi / 180.0;

  k_ = Subgrade_Modulus(pt);
  if (Error_Set()) return false;  // no default k in generic units

  if (phi_ < 1.0e-10) {
    Report_Zero_Friction_Angle();
    return false;
  }
  if (phi_deg_ < 20.0 || phi_deg_ > 48.0) Warn_Friction_Angle();

  const Sand_Angle_Terms& angles = Sand_Angles(phi_);
  alpha_ = angles.alpha;
  beta_ = angles.beta;
  ka_ = angles.ka;
  kp_ = angles.kp;
  const double theta = std::fabs(Ground_Geometry.EffSlopeAngle);
  const double cos_theta = std::cos(theta);
  const double d = cos_theta * cos_theta - angles.cos_phi_sq;
  if (d < 1.0e-10) {
    Report_Slope_Too_Steep(pt.layer);
    return false;
  }
  // Active pressure behind the pile on a ground surface inclined at theta
  // (Rankine); equal to Ka on level ground.
  if (theta <= 1.0e-10) {
    ka_s_ = ka_;
  } else {
    const double root = std::sqrt(d);
    ka_s_ = (cos_theta - root) * cos_theta / (cos_theta + root);
  }

  ze_ = Equivalent_Depth(pt.layer, pt.z, pt.zg);
  if (Soil_Layers.XLayerBottom[1] < kAboveHead || Soil_Layers.XLayerBottom[2] < kAboveHead)
    ze_ = pt.z - Soil_Layers.XLayerTop[1];
  kx_ = k_ * pt.zg;

  Compute_Curve(pt);
  return true;
}

double Sand_Reese_Model::Pieces(double y) const {
  if (y <= yk_ && y < ym_) return kx_ * y;
  if (y <= ym_) return n_ == 0.0 ? 0.0 : c_ * std::pow(y, 1.0 / n_);
  if (y <= yu_) return pm_ + m_ * (y - ym_);
  return pu_;
}

// The initial modulus k z below a relative deflection of 1e-14, without the
// multipliers.
double Sand_Reese_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < kSmallDeflection) return kx_;
  return pt.pm * P0(y) / (std::fabs(y) * pt.ym);
}

bool Sand_Reese_Model::Check_Modulus(const PY_Point& pt, double y, double es) {
  if (!std::isnan(es)) return true;
  const bool small = y < kSmallDeflection;
  Out_File& f = Report_File();
  f.Write_Line(small ? "**** Runtime Error No. 32 ****" : "**** Runtime Error No. 31 ****");
  f.Blank_Lines(1);
  f.Write_Line("The computed value of soil modulus computed in Reese Sand is not-a-number for ");
  Line(f)
      .A("node number ")
      .I(pt.i, 0)
      .A(small ? ". Nodal depth below pile head = " : ". Depth of node below pile head = ")
      .F(Report_Depth(pt.z), 0, 3)
      .A(" ")
      .A(Trim_Label(Unit_Labels.UnitLblFt))
      .end();
  f.Blank_Lines(1);
  f.Write_Line("This problem is usually due to a required soil property being left equal to zero ");
  f.Write_Line("or the combined effect of pile batter and ground slope exceeding the friction ");
  f.Write_Line("angle of one of the sand layers.");
  f.Blank_Lines(1);
  const double slope_deg = Ground_Geometry.SlopeAngle * kDegreesPerRadian;
  if (slope_deg > phi_deg_) {
    Line(f)
        .A("In this case, for layer ")
        .I(pt.layer, 0)
        .A(" the ground slope angle is ")
        .F(slope_deg, 0, 2)
        .A(" degrees ")
        .end();
    Line(f).A("and is greater than the friction angle of ").F(phi_deg_, 0, 2).A(" degrees. ").end();
    f.Blank_Lines(1);
    f.Write_Line("The friction angle of this soil must be higher than the ground slope angle in order to run.");
  }
  Run_State.i_Error_Number = small ? 232 : 231;
  return false;
}

void Sand_Reese_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);

  Write_PY_Block_Heading(cyclic_ ? "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria"
                                 : "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria");
  Write_PY_Layer_Lines(pt, 12);
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
  Write_PY_Value_Line("Ground slope angle", Ground_Geometry.SlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile batter angle", Ground_Geometry.BatterAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Effective slope angle", Ground_Geometry.EffSlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile Diameter", us ? pt.b : pt.b * 1000.0, 3, Trim_Label(Unit_Labels.UnitLblIn));
  Write_PY_Value_Line("Angle of Friction", phi_deg_, 3, "degrees");
  Write_PY_Value_Line("Average Effective Unit Weight", us ? gamma_ * 1728.0 : gamma_, 3,
                      Trim_Label(Unit_Labels.UnitLblUnitWt));
  Write_PY_Value_Line("k_py", k_, 3, Trim_Label(Unit_Labels.UnitLblSubgrade));
  Write_PY_Value_Line("K active", ka_, 3);
  Write_PY_Value_Line("K passive", kp_, 3);
  Write_PY_Value_Line("K0", kK0, 3);
  Write_PY_Value_Line("Pst", pst_, 3, line_load);
  Write_PY_Value_Line("Psd", psd_, 3, line_load);
  Write_PY_Value_Line(pst_ < psd_ ? "Ps = Pst (shallow controls)" : "Ps = Psd (deep controls)", ps_, 3, line_load);
  Write_PY_Value_Line(cyclic_ ? "A (cyclic)" : "A (static)", a_, 4);
  Write_PY_Value_Line(cyclic_ ? "B (cyclic)" : "B (static)", b_, 4);
  Write_PY_Value_Line("C = Pm/(Ym^(1/n))", c_, 4);
  Write_PY_Value_Line("n = Pm/(m Ym)", n_, 4);
  Write_PY_Value_Line("m = (Pu-Pm)/(Yu-Ym)", m_, 4);
  // An initial slope k z of 0 (k running to 0 at the layer bottom), or one
  // too small, never meets the parabola: the curve is the initial line.
  if (std::isfinite(yk_) && std::isfinite(pk_)) {
    Write_PY_Value_Line("Yk = [c/(kx)]^(n/(n-1))", yk_, 4, len);
    Write_PY_Value_Line("Pk", pk_, 3, line_load);
  } else {
    Report_File().Write_Line("The initial line k z y does not meet the parabola at this depth: no Yk and Pk.");
  }
  Write_PY_Value_Line("Ym = b/60", ym_, 4, len);
  Write_PY_Value_Line("Pm = B ps", pm_, 3, line_load);
  Write_PY_Value_Line("Yu = 3b/80", yu_, 4, len);
  Write_PY_Value_Line("Pu = A Ps", pu_, 3, line_load);
  Write_PY_Value_Line("Maximum Es value", kx_, 3, line_load + "/" + len);
  Write_PY_Multiplier_Lines(pt, 5);
  Out_File& f = Report_File();
  f.Blank_Lines(1);

  if (PY_Dispatch_State.i_Rock_Count > 0) {
    f.Write_Line("This layer is below one or more layers of rock. In this case, the layering ");
    f.Write_Line("correction is not used and the true depth below the ground surface is used ");
    f.Write_Line("when computing the p-y curve. ");
  } else {
    f.Write_Line("This p-y curve is computed using the equivalent depth.");
  }
  f.Blank_Lines(1);

  switch (shape_) {
    case Curve_Shape::Normal: f.Write_Line("This curve has the normal shape where Yk < Ym < Yu."); break;
    case Curve_Shape::Tri_Linear: f.Write_Line("This curve has a tri-linear shape because Ym < Yk < Yu."); break;
    case Curve_Shape::Bi_Linear: f.Write_Line("This curve has a bi-linear shape because Ym < Yu < Yk."); break;
    case Curve_Shape::None: break;
  }
}

// Seventeen deflections that follow the pieces of the curve. A curve of no
// shape (Yk exactly at Ym or Yu, or no width) is listed as the normal shape
// when Yk does not pass Ym, else as the bi-linear one.
void Sand_Reese_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  Curve_Shape shape = shape_;
  if (shape == Curve_Shape::None) shape = yk_ > ym_ ? Curve_Shape::Bi_Linear : Curve_Shape::Normal;
  const double h = 13.0 * diameter_ / 480.0;  // between Ym and Yu
  list.Add(0.0);
  switch (shape) {
    case Curve_Shape::Normal:
    case Curve_Shape::None:
      list.Add(yk_);
      for (int j = 3; j <= 12; ++j) list.Add(yk_ + (j - 2) * (ym_ - yk_) / 11.0);
      list.Add(ym_);
      list.Add(h);
      list.Add(yu_);
      list.Add(1.2 * yu_);
      list.Add(1.4 * yu_);
      break;
    case Curve_Shape::Tri_Linear: {
      // Where the initial line meets the line through (Yk, Pk) and (Yu, Pu).
      const double s2 = (pu_ - pk_) / (yu_ - yk_);
      const double y2 = (pu_ - yu_ * s2) / (kx_ - s2);
      list.Add(y2);
      for (int j = 3; j <= 12; ++j) list.Add(y2 + (j - 2) * (yu_ - y2) / 13.0);
      list.Add(y2 + 11.0 * (yu_ - y2) / 13.0);
      list.Add(y2 + 12.0 * (yu_ - y2) / 13.0);
      list.Add(yu_);
      list.Add(1.2 * yu_);
      list.Add(1.4 * yu_);
      break;
    }
    case Curve_Shape::Bi_Linear: {
      // The initial line reaches Pu; a line of slope 0 never does, and its
      // curve (p = 0) is listed up to the plateau's deflections.
      const double y0 = kx_ > 0.0 ? pu_ / kx_ : yu_;
      list.Add(y0 / 14.0);
      for (int j = 3; j <= 14; ++j) list.Add((j - 1) * y0 / 14.0);
      list.Add(y0);
      list.Add(1.2 * y0);
      list.Add(1.4 * y0);
      break;
    }
  }
  // Where the initial line still lies below the plateau at the last two
  // points, they show the corner of the line on the plateau instead.
  if (kx_ <= 0.0) return;
  if (kx_ * list.y[16] < Pieces(list.y[16])) list.y[16] = pu_ / kx_;
  if (kx_ * list.y[17] < Pieces(list.y[17])) list.y[17] = 1.025 * yu_ + pu_ / kx_;
}

void Sand_Reese_Model::Write_After_Table(const PY_Point& /*pt*/) {
  Out_File& f = Report_File();
  if (default_k_) {
    f.Blank_Lines(1);
    f.Write_Line("The above p-y curve was computed using internal default values of k.");
    f.Blank_Lines(1);
  } else {
    f.Blank_Lines(2);
  }
}

}  // namespace

void Compute_PY_Sand_Reese(int L) {
  Sand_Reese_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
