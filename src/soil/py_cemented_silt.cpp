// Cemented silt, "Cem Silt": a soil with both cohesion and friction. Its
// ultimate resistance adds a frictional part (the sand wedge and flow-around
// expressions with the Reese A coefficients) to a cohesive part (the soft-clay
// expression); the curve starts on a straight line of slope k z and is one of
// three shapes: with a parabolic section, tri-linear or bi-linear.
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

constexpr double kHalfRoot2 = 0.7071067811865476;
constexpr double kPeakFactor = 1.5;  // Pm = 1.5 Pu,phi + Pu,c

constexpr double kSmallDeflection = 1.0e-14;
constexpr double kAboveHead = -1.0e-8;

// Default subgrade modulus k = kc + kphi (pci in US runs, kN/m3 in SI runs).
// kc by cohesion: 1000, 2000 and 4000 psf bound the classes, in SI runs the
// same strengths converted, so that both unit systems pick the same class.
constexpr double kKPaPerPsi = 6.894757293168361;
constexpr double kCohesionBoundsUS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};  // psi
constexpr double kCohesionBoundsSI[3] = {kCohesionBoundsUS[0] * kKPaPerPsi, kCohesionBoundsUS[1] * kKPaPerPsi,
                                         kCohesionBoundsUS[2] * kKPaPerPsi};  // kPa
constexpr double kKcStaticUS[4] = {250.0, 500.0, 1000.0, 2000.0};
constexpr double kKcCyclicUS[4] = {100.0, 200.0, 400.0, 800.0};
constexpr double kKcStaticSI[4] = {67861.8, 135723.6, 271447.2, 542894.4};
constexpr double kKcCyclicSI[4] = {27144.71, 54289.4, 108578.9, 217157.7};
// kphi by friction angle (up to 30, up to 36, above 36 degrees), for soil
// above the water table (heavy) and below it (light).
constexpr double kKphiHeavyUS[3] = {25.0, 90.0, 225.0};
constexpr double kKphiLightUS[3] = {20.0, 60.0, 125.0};
constexpr double kKphiHeavySI[3] = {6786.18, 24430.24, 61075.6};
constexpr double kKphiLightSI[3] = {5428.94, 16286.83, 33930.9};
// Unit weight that separates heavy from light soil: 77.88 pcf. The SI bound is
// the same weight converted, so that both unit systems pick the same class.
constexpr double kHeavySoilUS = 0.04507112268518519;  // pci
constexpr double kHeavySoilSI = kHeavySoilUS * 271.4471378;  // kN/m3

// The slope of the line through (xa, ya) and (xb, yb).
double fn_Slope_Two_Points(double xb, double ya, double xa, double yb) { return (yb - ya) / (xb - xa); }

enum class Curve_Type { None = 0, Parabolic = 1, Tri_Linear = 2, Bi_Linear = 3 };

class Cemented_Silt_Model : public PY_Model {
 public:
  Cemented_Silt_Model()
      : cyclic_(Run_Options.b_CyclicLoading != 0), us_(Run_Options.IUNITS == i_Units_USCS) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Check_Modulus(const PY_Point& pt, double y, double es) override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Cemented silt p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for cemented c-phi", "y(m),  p(kN/m),  for cemented c-phi");
  }

 private:
  double Subgrade_Modulus(const PY_Point& pt);
  double Default_Subgrade_Modulus() const;
  void Compute_Curve(const PY_Point& pt);
  void Write_Property_Lines(const PY_Point& pt, bool equivalent_tops);
  void Report_Zero_Cohesion(const PY_Point& pt) const;
  void Report_Zero_Friction_Angle() const;
  void Report_Slope_Above_Friction_Angle(int L) const;
  void Report_Cohesionless_Slope(int L) const;
  void Report_No_Curve_Type(const PY_Point& pt);

  bool cyclic_;
  bool us_;
  double gamma_ = 0.0;    // average effective unit weight from the ground surface
  double c_ = 0.0;        // cohesion
  double phi_deg_ = 0.0;
  double phi_ = 0.0;
  double k_ = 0.0;
  double alpha_ = 0.0;
  double beta_ = 0.0;
  double ka_ = 0.0;
  double ka_s_ = 0.0;
  double kp_ = 0.0;
  double ze_ = 0.0;       // equivalent depth below the ground surface
  double a_ = 0.0;        // A and B of the Reese sand tables at ze / b
  double b_coef_ = 0.0;
  double kx_ = 0.0;       // slope of the initial line, k ze
  double pst_ = 0.0;
  double psd_ = 0.0;
  double pu_phi_ = 0.0;   // frictional part
  double pu_c_ = 0.0;     // cohesive part
  double pm_ = 0.0;       // at ym
  double pu_ = 0.0;       // from yu on
  double ym_ = 0.0;
  double yu_ = 0.0;
  double m_ = 0.0;        // slope of the straight piece from ym to yu
  double c0_ = 0.0;       // its intercept
  double n_ = 0.0;        // parabola p = S y^(1/n)
  double s_ = 0.0;
  double yk_ = 0.0;       // where the initial line meets the parabola
  double pk_ = 0.0;
  double ymu_ = 0.0;      // where it meets the straight piece
  double pmu_ = 0.0;
  double yur_ = 0.0;      // where it reaches Pu
  Curve_Type type_ = Curve_Type::None;
};

// A given k is linear over the layer (a bottom value of zero takes the top
// value, for the rest of the run); none at the top takes the default.
double Cemented_Silt_Model::Subgrade_Modulus(const PY_Point& pt) {
  const int L = pt.layer;
  double& top = Soil_Layers.Soil_K_Top[L];
  double& bottom = Soil_Layers.Soil_K_Bot[L];
  if (!(top > 0.0)) return Default_Subgrade_Modulus();
  if (bottom == 0.0) bottom = top;
  if (top == bottom) return top;
  return top + (pt.z - Soil_Layers.XLayerTop[L]) * (bottom - top) /
                   (Soil_Layers.XLayerBottom[L] - Soil_Layers.XLayerTop[L]);
}

double Cemented_Silt_Model::Default_Subgrade_Modulus() const {
  const double* bounds = us_ ? kCohesionBoundsUS : kCohesionBoundsSI;
  const double* kc_column = us_ ? (cyclic_ ? kKcCyclicUS : kKcStaticUS) : (cyclic_ ? kKcCyclicSI : kKcStaticSI);
  int c_class = 3;
  for (int j = 0; j < 3; ++j) {
    if (c_ < bounds[j]) {
      c_class = j;
      break;
    }
  }
  const bool heavy = gamma_ > (us_ ? kHeavySoilUS : kHeavySoilSI);
  const double* kphi_column = us_ ? (heavy ? kKphiHeavyUS : kKphiLightUS) : (heavy ? kKphiHeavySI : kKphiLightSI);
  const int phi_class = phi_deg_ <= 30.0 ? 0 : (phi_deg_ <= 36.0 ? 1 : 2);
  return kc_column[c_class] + kphi_column[phi_class];
}

void Cemented_Silt_Model::Report_Zero_Cohesion(const PY_Point& pt) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 48 ****");
    f->Blank_Lines(1);
    Line(*f).A("Problem:  A negative or zero value of cohesion was input for Layer ").I(pt.layer, 0).A(",").end();
    f->Write_Line("          a soil defined as cemented silt.");
    f->Blank_Lines(1);
    Line(*f)
        .A("          Layer = ")
        .I(pt.layer, 0)
        .A(", Depth = ")
        .F(pt.z, 0, 3)
        .A(" ")
        .A(Unit_Labels.UnitLblLen)
        .A(", c = ")
        .F(c_, 0, 4)
        .A(" ")
        .A(Unit_Labels.UnitLblStress)
        .end();
    f->Blank_Lines(1);
    f->Write_Line("Solution: Please revise and correct the input data. ");
    f->Write_Line("          Both cohesion and friction angle should be non-zero for cemented silt.");
  }
  Record_Error_Code("INP00048", 148);
}

void Cemented_Silt_Model::Report_Zero_Friction_Angle() const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 10 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  A negative or zero value was input for the friction angle for a silt.");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Please revise and correct the input data. ");
    f->Write_Line("Both cohesion and friction angle must be non-zero for the cemented silt soil.");
  }
  Record_Error_Code("INP00010", 110);
}

void Cemented_Silt_Model::Report_Slope_Above_Friction_Angle(int L) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Runtime Error No. 23 ****");
    f->Blank_Lines(1);
    f->Write_Line("A runtime error occurred due to the input ground slope angle being greater ");
    Line(*f).A("than the angle of friction for cemented silt for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The angle of the ground slope can not be greater than the angle of ");
    f->Write_Line("          friction for cemented silt.");
    f->Blank_Lines(1);
    f->Write_Line("Solution: Set the value for slope angle to be less than the angle of friction ");
    f->Write_Line("          or convert the layer into an equivalent strength clay layer.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("RUN00023", 223);
}

void Cemented_Silt_Model::Report_Cohesionless_Slope(int L) const {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 11 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected in the input data when computing a p-y.");
    Line(*f).A("curve using the criteria for silt for layer ").I(L, 0).A(".").end();
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The angle of the ground slope can not be greater ");
    f->Write_Line("than the internal friction angle of cohesionless silt.");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Set the value for slope angle to be less than ");
    f->Write_Line("the angle of friction.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00011", 111);
}

void Cemented_Silt_Model::Report_No_Curve_Type(const PY_Point& pt) {
  Out_File& m = Message_File();
  Out_File& r = Report_File();
  for (Out_File* f : {&m, &r}) {
    f->Blank_Lines(2);
    f->Write_Line("**** Runtime Error No. 46 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.");
    f->Write_Line("Solution: Check the input data for the cemented c-phi soil layers.");
    f->Blank_Lines(1);
  }
  Write_Property_Lines(pt, false);
  Record_Error_Code("RUN00010", 246);
}

bool Cemented_Silt_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  const double b = pt.b;
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  c_ = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  // A cohesion that starts from zero at the layer top is accepted there only.
  if (c_ < 1.0e-10 && pt.z > Soil_Layers.XLayerTop[L]) {
    Report_Zero_Cohesion(pt);
    return false;
  }
  phi_deg_ = fn_Friction_Angle_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  phi_ = phi_deg_ * kPi / 180.0;
  if (phi_ < 1.0e-10) {
    Report_Zero_Friction_Angle();
    return false;
  }
  k_ = Subgrade_Modulus(pt);

  alpha_ = phi_ / 2.0;
  beta_ = kQuarterPi + alpha_;
  const double theta = std::fabs(Ground_Geometry.EffSlopeAngle);
  if (phi_ < theta) {
    Report_Slope_Above_Friction_Angle(L);
    return false;
  }
  const double cos_theta = std::cos(theta);
  const double d = cos_theta * cos_theta - std::pow(std::cos(phi_), 2);
  ka_ = std::pow(std::tan(kQuarterPi - alpha_), 2);
  // Rankine active pressure behind the pile on a surface inclined at theta;
  // a slope equal to the friction angle gives D = 0 up to rounding.
  if (theta <= 1.0e-10) {
    ka_s_ = ka_;
  } else {
    const double root = std::sqrt(Max_Or_NaN(d, 0.0));
    ka_s_ = (cos_theta - root) * cos_theta / (cos_theta + root);
  }
  kp_ = std::pow(std::tan(beta_), 2);
  if (d < 1.0e-10 && c_ <= 0.0) {
    Report_Cohesionless_Slope(L);
    return false;
  }

  ze_ = Equivalent_Depth(L, pt.z, pt.zg);
  if (L > 1 && (Soil_Layers.XLayerBottom[1] < kAboveHead || Soil_Layers.XLayerBottom[2] < kAboveHead))
    ze_ = pt.z - Soil_Layers.XLayerTop[1];

  a_ = fn_Coef_at_Depth_Ratio(ze_, b, cyclic_ ? Sand_A_Cyclic : Sand_A_Static, Sand_Depth_Ratios);
  b_coef_ = fn_Coef_at_Depth_Ratio(ze_, b, cyclic_ ? Sand_B_Cyclic : Sand_B_Static, Sand_Depth_Ratios);
  kx_ = k_ * ze_;
  Compute_Curve(pt);
  if (type_ == Curve_Type::None) {
    Report_No_Curve_Type(pt);
    return false;
  }
  return true;
}

void Cemented_Silt_Model::Compute_Curve(const PY_Point& pt) {
  const double b = pt.b;
  const double zg = pt.zg;
  const double ze = ze_;
  const double theta = std::fabs(Ground_Geometry.EffSlopeAngle);
  const double slope = Ground_Geometry.EffSlopeAngle;
  // Frictional part: the sand wedge (Reese et al. 1974) and flow around.
  psd_ = Sand_Flow_Resistance(phi_, gamma_, zg, b);
  const bool sloping = theta > 1.0e-20;
  const double y = sloping ? pt.pile_y : 0.0;
  bool wedge_lost = false;
  if (!sloping) {
    pst_ = Sand_Wedge_Resistance(phi_, gamma_, zg, ze, b, ka_s_);
  } else {
    // Downhill (deflection on the side of the slope) the wedge is smaller.
    const double t = std::tan(theta) * std::tan(beta_);
    double f = 1.0;
    if (y != 1.0e-14 && slope != 1.0e-14) f = (y > 1.0e-14) == (slope > 1.0e-14) ? 1.0 + t : 1.0 - t;
    if (f > 1.0e-20) pst_ = Sand_Wedge_Resistance(phi_, gamma_, zg, ze, b, ka_s_, t, f);
    else wedge_lost = true;
  }
  pu_phi_ = wedge_lost ? psd_ : Min_Or_NaN(pst_, psd_);

  // Cohesive part: soft clay (Matlock) with J = 0.5, Np = 3 + gamma zg / c +
  // J ze / b multiplied out by c b so that no cohesion gives no resistance
  // rather than 0/0; reduced on the downhill side of a slope.
  double cohesive = 3.0 * c_ * b + gamma_ * zg * b + J_SoftClay * c_ * ze;
  if (sloping) {
    const double f1 = 1.0 / (1.0 + std::tan(theta));
    const double f2 = kHalfRoot2 * std::cos(theta) / std::cos(kQuarterPi + theta);
    cohesive *= (y > 1.0e-20) == (slope > 1.0e-20) ? f1 : f2;
  }
  pu_c_ = Min_Or_NaN(cohesive, 9.0 * c_ * b);

  pm_ = kPeakFactor * pu_phi_ + pu_c_;
  pu_ = a_ * pu_phi_ + pu_c_;
  ym_ = b / 60.0;
  yu_ = 3.0 * b / 80.0;

  if (zg >= 0.0) {
    m_ = (pu_ - pm_) / (yu_ - ym_);
    c0_ = pm_ - m_ * ym_;
    // No resistance at ym (no cohesion at the ground surface): a flat curve.
    n_ = pm_ == 0.0 ? 0.0 : pm_ / (std::fabs(m_) * ym_);
    s_ = n_ == 0.0 ? 0.0 : pm_ / std::pow(ym_, 1.0 / n_);
    yk_ = kx_ == 0.0 ? 0.0 : std::pow(s_ / kx_, n_ / (n_ - 1.0));
  } else {
    m_ = 0.0;
    n_ = 0.0;
    s_ = 0.0;
    c0_ = pm_;
    yk_ = 2.0 * b;
  }
  pk_ = kx_ * yk_;
  ymu_ = fn_Slope_Two_Points(kx_, 0.0, m_, c0_);
  yur_ = fn_Slope_Two_Points(kx_, 0.0, 0.0, pu_);
  pmu_ = kx_ * ymu_;

  if (yur_ >= yu_) type_ = Curve_Type::Bi_Linear;
  else if (ym_ <= ymu_ && ymu_ < yu_) type_ = Curve_Type::Tri_Linear;
  else if (0.0 <= yk_ && yk_ < ym_) type_ = Curve_Type::Parabolic;
  else type_ = Curve_Type::None;
}

double Cemented_Silt_Model::P0(double y) const {
  switch (type_) {
    case Curve_Type::Parabolic:
      if (y < yk_) return kx_ * y;
      if (y <= ym_) return n_ == 0.0 ? 0.0 : s_ * std::pow(y, 1.0 / n_);
      if (y <= yu_) return pm_ + m_ * (y - ym_);
      return pu_;
    case Curve_Type::Tri_Linear:
      if (y < ymu_) return kx_ * y;
      if (y < yu_) return pmu_ + m_ * (y - ymu_);
      return pu_;
    case Curve_Type::Bi_Linear:
      return y < yur_ ? kx_ * y : pu_;
    case Curve_Type::None:
      break;
  }
  return 0.0;
}

// The initial modulus k ze below a relative deflection of 1e-14, without the
// multipliers.
double Cemented_Silt_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (std::fabs(y) < kSmallDeflection) return kx_;
  return pt.pm * P0(y) / std::fabs(y) / pt.ym;
}

// A negative modulus (a falling straight piece that passes below zero) is
// noted on the runtime message file and kept.
bool Cemented_Silt_Model::Check_Modulus(const PY_Point& /*pt*/, double /*y*/, double es) {
  if (es < 0.0) Message_File().Write_Line("An error ocurred");
  return true;
}

void Cemented_Silt_Model::Write_Property_Lines(const PY_Point& pt, bool equivalent_tops) {
  const int L = pt.layer;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  const std::string layer = Fmt_I(L, 0);
  Write_PY_Integer_Line("Soil Layer Number", L, 12);
  Write_PY_Value_Line("Depth of top of Layer " + layer + " below pile head  ", Report_Depth(Soil_Layers.XLayerTop[L]),
                      3, ft);
  Write_PY_Value_Line("Depth of p-y curve below pile head     ", Report_Depth(pt.z), 3, ft);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", Report_Depth(pt.zg), 3, ft);
  if (equivalent_tops) {
    const double top_equivalent = Layering_Results.XLayerTopEquiv[L];
    Write_PY_Value_Line("Equiv. depth of top of Layer " + layer + " below pile head",
                        Report_Depth(Soil_Layers.GroundSurfaceDepth + top_equivalent), 3, ft);
    Write_PY_Value_Line("Equiv. depth of top of Layer " + layer + " below ground surface", Report_Depth(top_equivalent),
                        3, ft);
  }
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
  if (us_) Write_PY_Value_Line("Pile diameter              ", pt.b, 3, len);
  else Write_PY_Value_Line("Pile diameter              ", pt.b * 1000.0, 3, Trim_Label(Unit_Labels.UnitLblIn));
  Write_PY_Value_Line("Avg. eff. unit weight to depth ", gamma_, 5, Trim_Label(Unit_Labels.UnitLblSubgrade));
  if (us_) Write_PY_Value_Line("Average Effective Unit Weight", gamma_ * 1728.0, 3, Trim_Label(Unit_Labels.UnitLblUnitWt));
  Write_PY_Value_Line("Undrained cohesion             ", c_, 3, Trim_Label(Unit_Labels.UnitLblStress));
  if (us_) Write_PY_Value_Line("Undrained cohesion           ", c_ * 144.0, 3, Trim_Label(Unit_Labels.UnitLblSoilStress));
  Write_PY_Value_Line("Angle of friction, phi         ", phi_deg_, 3, "deg.");
  Write_PY_Value_Line("k (interp. from input)         ", k_, 3, Trim_Label(Unit_Labels.UnitLblSubgrade));
  Write_PY_Value_Line("x/B ratio                      ", ze_ / pt.b, 3);
  Write_PY_Value_Line("A parameter = fn(x/B)          ", a_, 5);
  Write_PY_Value_Line("B parameter = fn(x/B)          ", b_coef_, 5);
  Write_PY_Value_Line("ym = b/60                      ", ym_, 5, len);
  Write_PY_Value_Line("yu = 3b/80                     ", yu_, 5, len);
  Write_PY_Value_Line("Pu,phi                         ", pu_phi_, 3, line_load);
  Write_PY_Value_Line("Pu,c                           ", pu_c_, 3, line_load);
  Write_PY_Value_Line("Pm = 1.5 Pu,phi + 1.0 Pu,c     ", pm_, 3, line_load);
  Write_PY_Value_Line("Pu = A Pu,phi + Pu,c           ", pu_, 3, line_load);
}

void Cemented_Silt_Model::Write_Block(const PY_Point& pt) {
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Write_PY_Block_Heading(cyclic_ ? "p-y Curve Computed Using the Cyclic Criteria for Cemented Silt"
                                 : "p-y Curve Computed Using the Static Criteria for Cemented Silt");
  Write_Property_Lines(pt, true);
  Out_File& f = Report_File();
  switch (type_) {
    case Curve_Type::Parabolic:
      f.Write_Line("This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.");
      Write_PY_Value_Line("Slope m from point m to point u", m_, 5);
      Write_PY_Value_Line("Parabola exponent n            ", n_, 5);
      Write_PY_Value_Line("S                              ", s_, 5);
      Write_PY_Value_Line("yk                             ", yk_, 5, len);
      Write_PY_Value_Line("Pk                             ", pk_, 3, line_load);
      break;
    case Curve_Type::Tri_Linear:
      f.Write_Line("This is a type 2 (tri-linear) curve with Ym < Ymu < Yu.");
      Write_PY_Value_Line("Ymu                            ", ymu_, 5, len);
      Write_PY_Value_Line("Pmu                            ", pmu_, 5, line_load);
      break;
    case Curve_Type::Bi_Linear:
      f.Write_Line("This is a type 3 (bi-linear) curve with Yu < Yur.");
      // Without an initial slope (k ze = 0 at the ground surface) the line
      // never reaches Pu: the curve is zero and has no Yur to print.
      if (std::isfinite(yur_))
        Write_PY_Value_Line("Yur                            ", yur_, 5, len);
      else
        f.Write_Line("The initial slope k ze is 0 at this depth: the curve stays at p = 0 and has no Yur.");
      Write_PY_Value_Line("Pur                            ", pu_, 5, line_load);
      break;
    case Curve_Type::None:
      break;
  }
  Write_PY_Multiplier_Lines(pt, 5);
}

void Cemented_Silt_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  list.Add(0.0);
  switch (type_) {
    case Curve_Type::Parabolic:
      list.Add(yk_);
      for (int j = 3; j <= 14; ++j) list.Add(yk_ + (j - 2) * (ym_ - yk_) / 13.0);
      list.Add(ym_);
      list.Add(yu_);
      list.Add(1.05 * yu_);
      break;
    case Curve_Type::Tri_Linear:
      for (int j = 2; j <= 14; ++j) list.Add((j - 1) * ymu_ / 14.0);
      list.Add(ymu_);
      list.Add(yu_);
      list.Add(1.05 * yu_);
      break;
    case Curve_Type::Bi_Linear:
    case Curve_Type::None: {
      // Without an initial slope (k ze = 0 at the ground surface) the line
      // never reaches Pu and the curve is zero: it is listed up to yu.
      const double end = std::isfinite(yur_) ? yur_ : yu_;
      for (int j = 2; j <= 15; ++j) list.Add((j - 1) * end / 15.0);
      list.Add(end);
      list.Add(1.05 * end);
      break;
    }
  }
}

}  // namespace

void Compute_PY_Cemented_Silt(int L) {
  Cemented_Silt_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
