// Stiff clay: below free water ("StfClyBW", Reese, Cox and Koop, 1975) with
// static and cyclic curves from the depth coefficients As and Ac, and above the
// water table ("StfClyAW", Welch and Reese, 1972) with the fourth-root curve,
// alone or under an initial straight line of slope k z ("StfClyAK").
#include "soil/py_stiff_clay.h"

#include <cmath>
#include <string>

#include "tables/angle_constants.h"
#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

double fn_As_Stiff_Clay(double r) {
  if (r > 3.3) return 0.6;
  return Min_Or_NaN(0.2345 + 0.2958796 * r - 0.0786111 * r * r + 0.0068981 * r * r * r, 0.6);
}

double fn_Ac_Stiff_Clay(double r) {
  if (r > 1.5) return 0.3;
  return Min_Or_NaN(0.2 + 0.153333 * r - 0.075 * r * r + 0.011667 * r * r * r, 0.3);
}

namespace {


// Layers 1 or 2 whose bottom lies above the pile head beyond rounding.
constexpr double kAboveHead = -1.0e-8;
// Below this relative deflection a node takes the initial modulus.
constexpr double kSmallDeflection = 1.0e-14;

// Cohesion classes of the default epsilon-50 and k: 1000, 2000 and 4000 psf,
// in psi for US runs and the same strengths in kPa for SI runs, so that both
// unit systems pick the same class.
constexpr double kClassBoundsUS[3] = {6.944444444444445, 13.88888888888889, 27.77777777777778};
constexpr double kClassBoundsSI[3] = {47.88025898033334, 95.76051796066668, 191.52103592133335};

constexpr double kDefaultEps50[4] = {0.011, 0.007, 0.005, 0.004};

// Default k by cohesion class (pci in US runs, kN/m3 in SI runs).
struct Default_K_Table {
  double static_us[4];
  double cyclic_us[4];
  double static_si[4];
  double cyclic_si[4];
};
constexpr Default_K_Table kDefaultK_Wet = {{250.0, 500.0, 1000.0, 2000.0},
                                           {100.0, 200.0, 400.0, 800.0},
                                           {67861.775, 135723.55, 271447.1, 542894.2},
                                           {27144.71, 54289.42, 108578.84, 217157.68}};
constexpr Default_K_Table kDefaultK_Dry = {{250.0, 500.0, 1000.0, 2000.0},
                                           {100.0, 200.0, 400.0, 800.0},
                                           {67861.8, 135723.6, 271447.2, 542894.4},
                                           {27144.71, 54289.4, 108578.9, 217157.7}};

// Strength range outside which the input is flagged: 500 and 8000 psf.
struct Strength_Range {
  double low_us;
  double high_us;
  double low_si;
  double high_si;
};
constexpr Strength_Range kRangeWet = {3.4722222222222223, 55.55555555555556, 23.940129, 383.04206667};
constexpr Strength_Range kRangeDry = {3.4722222222222223, 55.55555555555556, 23.94, 383.04};

// The cohesion class 0..3 of c, or -1 when the unit system has no defaults.
int Cohesion_Class(double c) {
  const double* bounds = nullptr;
  if (Run_Options.IUNITS == i_Units_USCS) bounds = kClassBoundsUS;
  else if (Run_Options.IUNITS == i_Units_SI) bounds = kClassBoundsSI;
  else return -1;
  if (c < bounds[0]) return 0;
  if (c < bounds[1]) return 1;
  if (c < bounds[2]) return 2;
  return 3;
}

double Default_K(const Default_K_Table& t, int cls, bool cyclic) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  if (us) return cyclic ? t.cyclic_us[cls] : t.static_us[cls];
  return cyclic ? t.cyclic_si[cls] : t.static_si[cls];
}

// Subgrade modulus k at depth z of layer L, linear between the layer's top and
// bottom values. A bottom value of 0 or below takes the top value, and keeps it
// in the layer table for the rest of the run. A top value of 0 or below asks for
// the default of the cohesion class and the loading.
double Subgrade_Modulus(int L, double z, int cls, const Default_K_Table& defaults, bool cyclic) {
  const double kt = Soil_Layers.Soil_K_Top[L];
  double& kb = Soil_Layers.Soil_K_Bot[L];
  if (kb <= 0.0) kb = kt;
  double k = kt;
  if (kt != kb) {
    k = kt + (kb - kt) * (z - Soil_Layers.XLayerTop[L]) / (Soil_Layers.XLayerBottom[L] - Soil_Layers.XLayerTop[L]);
  }
  if (kt <= 0.0 && cls >= 0) k = Default_K(defaults, cls, cyclic);
  return k;
}

// Equivalent depth of the clay models: the layering correction's depth below
// layer 1 and above rock, and the depth below the top of layer 1 when layer 1
// or 2 ends above the pile head.
double Clay_Equivalent_Depth(const PY_Point& pt) {
  if (pt.layer == 1) return pt.zg;
  double ze = pt.zg;
  if (PY_Dispatch_State.i_Rock_Count == 0) ze = Equivalent_Depth(pt.layer, pt.z, pt.zg);
  if (Soil_Layers.XLayerBottom[1] < kAboveHead || Soil_Layers.XLayerBottom[2] < kAboveHead)
    ze = pt.z - Soil_Layers.XLayerTop[1];
  return ze;
}

// Sloping-ground factor of the near-surface resistance. The wedge is smaller
// when the pile moves downhill: F1 = 1 / (1 + tan a) then, F2 (the uphill
// wedge) otherwise. A deflection within 1e-20 of zero counts as negative.
double Sloping_Ground_Factor(double deflection, double root_half) {
  const double t = Ground_Geometry.EffSlopeAngle;
  const double a = std::fabs(t);
  if (!(a > 1.0e-20)) return 1.0;
  const double f1 = 1.0 / (1.0 + std::tan(a));
  const double f2 = root_half * std::cos(a) / std::cos(kQuarterPi + a);
  const bool downhill = deflection > 1.0e-20 ? t > 1.0e-20 : !(t > 1.0e-20);
  return downhill ? f1 : f2;
}

// The number of cycles in the logarithms of the cyclic curves: never below 1.
double Log10_Cycles() { return std::log10(Max_Or_NaN(1.0, std::fabs(Run_Options.NumCycles))); }

// The number of cycles as a whole number for an integer cell; a value beyond
// any cell fills it with asterisks instead of overflowing the conversion.
long long Whole_Cycles(double n) {
  constexpr double kLimit = 1.0e15;
  if (!(std::fabs(n) < kLimit)) return n < 0.0 ? -1000000000000000LL : 1000000000000000LL;
  return static_cast<long long>(n);
}

void Warn_Strength(double c, const Strength_Range& range, int first_warning) {
  if (PY_Dispatch_State.b_AtNode != 0) return;  // no warning on a layer interface
  if (Run_Options.IUNITS == i_Units_USCS) {
    if (c < range.low_us) Record_Warning(-first_warning);
    if (c > range.high_us) Record_Warning(-(first_warning + 1));
  } else if (Run_Options.IUNITS == i_Units_SI) {
    if (c < range.low_si) Record_Warning(-(first_warning + 2));
    if (c > range.high_si) Record_Warning(-(first_warning + 3));
  }
}

// ---------------------------------------------------------------------------
// Stiff clay with free water.

class Stiff_Clay_Wet_Model : public Kept_PY_Model<Stiff_Clay_Wet_Model> {
 public:
  Stiff_Clay_Wet_Model() : cyclic_(Run_Options.b_CyclicLoading != 0) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Check_Modulus(const PY_Point& pt, double y, double es) override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_Table_Row(double y, double p) override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    if (cyclic_)
      return US_Or_SI("y(in), p(lb/in), for cyclic stiff clay w/free water",
                      "y(m),  p(kN/m),  for cyclic stiff clay w/free water");
    return US_Or_SI("y(in), p(lb/in), for static stiff clay w/free water",
                    "y(m),  p(kN/m),  for static stiff clay w/free water");
  }

 private:
  void Report_Zero_Cohesion() const;
  double Static_Curve(double y) const;
  double Cyclic_Curve(double y) const;

  bool cyclic_;
  double c_ = 0.0;      // undrained cohesion at the depth
  double gamma_ = 0.0;  // average effective unit weight from the ground surface
  double ca_ = 0.0;     // average cohesion from the ground surface
  double k_ = 0.0;
  double eps50_ = 0.0;
  double ze_ = 0.0;
  double as_ = 0.0;
  double ac_ = 0.0;
  double kz_ = 0.0;     // slope of the initial line, k zg
  double pct_ = 0.0;    // wedge resistance near the surface, after the slope factor
  double pcd_ = 0.0;    // flow-around resistance at depth
  double pc_ = 0.0;
  double y50_ = 0.0;
  double pr_ = 0.0;     // residual resistance at large deflection
};

void Stiff_Clay_Wet_Model::Report_Zero_Cohesion() const {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Input Data Error No. 14 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected in the input data used to compute p-y curves in ");
    f->Write_Line("stiff clay with free water.");
    f->Blank_Lines(1);
    f->Write_Line("Problem:  A zero was input for the cohesion of a stiff clay. ");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Check and compare the values of shear strength and revise the ");
    f->Write_Line("input so that the strength values are correct for the soil type specified.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00014", 114);
}

bool Stiff_Clay_Wet_Model::Prepare(const PY_Point& pt) {
  const double b = pt.b;
  c_ = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  // A strength starting at zero at the top of the layer is accepted there only.
  if (!pt.first_in_range && c_ < 1.0e-10) {
    Report_Zero_Cohesion();
    return false;
  }
  Warn_Strength(c_, kRangeWet, 3051);

  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  ca_ = fn_Avg_Cu_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  const int cls = Cohesion_Class(c_);
  k_ = Subgrade_Modulus(pt.layer, pt.z, cls, kDefaultK_Wet, cyclic_);
  eps50_ = fn_Eps50_at_Depth_X(pt.z);
  if (eps50_ <= 0.0 && cls >= 0) eps50_ = kDefaultEps50[cls];

  ze_ = Clay_Equivalent_Depth(pt);
  const double r = ze_ / b;
  as_ = fn_As_Stiff_Clay(r);
  ac_ = fn_Ac_Stiff_Clay(r);
  kz_ = k_ * pt.zg;

  pct_ = 2.0 * ca_ * b + gamma_ * b * pt.zg + 2.83 * ca_ * ze_;
  pct_ *= Sloping_Ground_Factor(pt.pile_y, 0.7071067811865476);
  pcd_ = 11.0 * c_ * b;
  pc_ = Min_Or_NaN(pct_, pcd_);
  y50_ = eps50_ * b;
  pr_ = cyclic_ ? pc_ * (0.936 * ac_ - 0.4182 * as_) : pc_ * (0.5 * std::sqrt(6.0 * as_) - 0.411 - 0.75 * as_);
  return true;
}

// Parabola to As y50, a softening branch to 6 As y50, a straight line down to
// the residual resistance at 18 As y50.
double Stiff_Clay_Wet_Model::Static_Curve(double y) const {
  const double asy = as_ * y50_;
  if (y <= asy) return 0.5 * pc_ * std::sqrt(y / y50_);
  if (y <= 6.0 * asy) return 0.5 * pc_ * std::sqrt(y / y50_) - 0.055 * pc_ * std::pow(y / asy - 1.0, 1.25);
  if (y <= 18.0 * asy) return 0.5 * pc_ * std::sqrt(6.0 * as_) - 0.411 * pc_ - 0.0625 * pc_ * (y - 6.0 * asy) / y50_;
  return pr_;
}

// A peak of Ac pc at 0.45 yp, a straight line from 0.6 yp down to the residual
// resistance at 1.8 yp.
double Stiff_Clay_Wet_Model::Cyclic_Curve(double y) const {
  const double yp = 4.1 * as_ * y50_;
  if (y <= 0.6 * yp) return ac_ * pc_ * (1.0 - std::pow(std::fabs((y - 0.45 * yp) / (0.45 * yp)), 2.5));
  if (y <= 1.8 * yp) return 0.936 * ac_ * pc_ - 0.085 * pc_ * (y - 0.6 * yp) / y50_;
  return 0.936 * ac_ * pc_ - 0.102 * pc_ * yp / y50_;
}

double Stiff_Clay_Wet_Model::P0(double y) const {
  const double p = cyclic_ ? Cyclic_Curve(y) : Static_Curve(y);
  return Min_Or_NaN(p, kz_ * y);
}

double Stiff_Clay_Wet_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < kSmallDeflection) return kz_;
  return pt.pm * P0(y) / (std::fabs(y) * pt.ym);
}

// A not-a-number modulus under static loading is noted and left for the
// dispatch to reset; the run goes on.
bool Stiff_Clay_Wet_Model::Check_Modulus(const PY_Point& /*pt*/, double y, double es) {
  if (!cyclic_ && !(y < kSmallDeflection) && std::isnan(es))
    Message_File().Write_Line("Not-a-Number error in stiff clay with water at line 502");
  return true;
}

void Stiff_Clay_Wet_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);

  Write_PY_Block_Heading(cyclic_ ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water"
                                 : "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water");
  Write_PY_Layer_Lines(pt, 12);
  Write_PY_Value_Line(cyclic_ ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", Report_Depth(ze_),
                      3, ft);
  Write_PY_Value_Line("Pile diameter", us ? pt.b : 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));
  const std::string_view cohesion = cyclic_ ? "c (at curve depth)" : "Undrained cohesion at curve depth";
  const std::string_view average = "Average cohesion between ground surface and depth";
  if (us) {
    Write_PY_Value_Line(cohesion, 144.0 * c_, 3, "psf");
    Write_PY_Value_Line(average, 144.0 * ca_, 5, "psf");
    Write_PY_Value_Line("Average Eff. Unit Weight", 1728.0 * gamma_, 3, "pcf");
  } else {
    Write_PY_Value_Line(cohesion, c_, 3, "kPa");
    Write_PY_Value_Line(average, ca_, cyclic_ ? 3 : 5, "kPa");
    Write_PY_Value_Line("Average Eff. Unit Weight", gamma_, 5, "kN/m3");
  }
  Write_PY_Value_Line("k", k_, 3, US_Or_SI("pci", "kN/m3"));
  Write_PY_Value_Line("Epsilon50", eps50_, 5);
  Write_PY_Value_Line("y50", y50_, 3, len);
  Write_PY_Value_Line("As", as_, cyclic_ ? 3 : 5);
  Write_PY_Value_Line(cyclic_ ? "Ac" : "Ac (not used)", ac_, 5);
  Write_PY_Value_Line("pct", pct_, 3, line_load);
  Write_PY_Value_Line("pcd", pcd_, 3, line_load);
  Write_PY_Value_Line("pc", pc_, 3, line_load);
  Write_PY_Value_Line("pu", pr_, 3, line_load);
  Write_PY_Multiplier_Lines(pt, 5);
  if (cyclic_) Write_PY_Integer_Line("Number of Cycles of Loading", Whole_Cycles(Run_Options.NumCycles), 12, " cycles");
}

void Stiff_Clay_Wet_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  if (!cyclic_) {
    const double asy = as_ * y50_;
    for (int k = 1; k <= 13; ++k) list.Add((k - 1) * 0.5 * asy);
    for (double f : {10.0, 14.0, 18.0, 19.0}) list.Add(f * asy);
  } else {
    const double yp = 4.1 * as_ * y50_;
    for (int k = 1; k <= 13; ++k) list.Add((k - 1) * 0.05 * yp);
    for (double f : {1.0, 1.4, 1.8, 1.9}) list.Add(f * yp);
  }
}

void Stiff_Clay_Wet_Model::Write_Table_Row(double y, double p) {
  if (!cyclic_) {
    Write_PY_Table_Row(y, p);
    return;
  }
  Write_Blanks(3);
  Write_Number(y, 12);
  Write_Blanks(5);
  Write_Number(p, 12);
  End_Report_Line();
}

// ---------------------------------------------------------------------------
// Stiff clay without free water, with or without the initial line k z.

class Stiff_Clay_Dry_Model : public Kept_PY_Model<Stiff_Clay_Dry_Model> {
 public:
  explicit Stiff_Clay_Dry_Model(bool with_k)
      : with_k_(with_k), cyclic_(Run_Options.b_CyclicLoading != 0), log_cycles_(Log10_Cycles()) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    if (with_k_)
      return US_Or_SI("Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. ",
                      "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. ");
    return US_Or_SI("Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Stiff clay w/o free water p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    if (with_k_)
      return US_Or_SI("y(in), p(lb/in), for stiff clay w/o water with k",
                      "y(m),  p(kN/m),  for stiff clay w/o water with k");
    return US_Or_SI("y(in), p(lb/in), for stiff clay w/o water", "y(m),  p(kN/m),  for stiff clay w/o water");
  }

 private:
  void Report_Zero_Cohesion() const;
  void Write_Block_Without_K(const PY_Point& pt);
  void Write_Block_With_K(const PY_Point& pt);

  bool with_k_;
  bool cyclic_;
  double log_cycles_;   // log10 of the number of cycles (at least 1)
  double c_ = 0.0;
  double gamma_ = 0.0;
  double eps50_ = 0.0;
  double k_ = 0.0;
  double ze_ = 0.0;
  double pct_ = 0.0;
  double pcd_ = 0.0;
  double pu_ = 0.0;
  double y50_ = 0.0;
  double small_ = 0.0;  // relative deflection below which the node takes its initial modulus
  double ei_ = 0.0;     // "StfClyAW": initial modulus, multipliers included
  double kz_ = 0.0;     // "StfClyAK": slope of the initial line, k zg
};

void Stiff_Clay_Dry_Model::Report_Zero_Cohesion() const {
  if (!with_k_) {
    for (Out_File* f : {&Report_File(), &Message_File()}) {
      f->Write_Line("**** Input Data Error No. 13 ****");
      f->Blank_Lines(1);
      f->Write_Line("An error was detected in the input data.");
      f->Write_Line("Problem:  Zero was input for cohesion of stiff clay without free water.");
      f->Blank_Lines(1);
      f->Write_Line("Solution: Please check the values of soil shear strength and revise the input data.");
      f->Blank_Lines(1);
    }
  } else {
    for (Out_File* f : {&Message_File(), &Report_File()}) {
      f->Write_Line("**** Input Data Error No. 13 ****");
      f->Blank_Lines(1);
      f->Write_Line("An error was detected in the input data.");
      f->Write_Line("Problem:  Zero was input for cohesion of stiff clay without free water.");
      f->Blank_Lines(1);
      f->Write_Line("Solution:  Please check the values of soil shear strength and revise ");
      f->Write_Line("the input data.");
      f->Blank_Lines(1);
    }
  }
  Record_Error_Code("INP00013", 113);
}

bool Stiff_Clay_Dry_Model::Prepare(const PY_Point& pt) {
  const double b = pt.b;
  c_ = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  if (!pt.first_in_range && c_ < 1.0e-10) {
    Report_Zero_Cohesion();
    return false;
  }
  Warn_Strength(c_, kRangeDry, with_k_ ? 3261 : 3061);

  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  const int cls = Cohesion_Class(c_);
  eps50_ = fn_Eps50_at_Depth_X(pt.z);
  if (eps50_ <= 0.0 && cls >= 0) eps50_ = kDefaultEps50[cls];
  if (with_k_) k_ = Subgrade_Modulus(pt.layer, pt.z, cls, kDefaultK_Dry, cyclic_);

  ze_ = Clay_Equivalent_Depth(pt);
  pct_ = (3.0 * b + 0.5 * ze_) * c_ + gamma_ * pt.zg * b;
  pct_ *= Sloping_Ground_Factor(pt.pile_y, 0.70710678119);
  pcd_ = 9.0 * c_ * b;
  pu_ = Min_Or_NaN(pct_, pcd_);
  // Where flow around the pile governs, the depth terms play no part: the
  // report shows the actual depth.
  if (!with_k_ && pu_ == pcd_) ze_ = pt.zg;
  y50_ = 2.5 * eps50_ * b;
  if (with_k_) {
    kz_ = k_ * pt.zg;
    small_ = kSmallDeflection;
  } else {
    // The static curve's secant at 2e-5 b, below which the fourth root would
    // make the modulus grow without bound.
    small_ = 2.0e-5 * b;
    ei_ = (pt.pm / pt.ym) * 0.5 * pu_ * std::pow(y50_ / small_, 0.75) / y50_;
  }
  return true;
}

// Static: 0.5 pu (y / y50)^(1/4) up to pu at 16 y50. Cyclic: the same curve with
// every deflection stretched by 1 + 0.6 log10 N, capped at pu.
double Stiff_Clay_Dry_Model::P0(double y) const {
  if (!cyclic_) {
    if (y > 16.0 * y50_) return pu_;
    const double p = 0.5 * pu_ * std::pow(y / y50_, 0.25);
    return with_k_ ? Min_Or_NaN(p, kz_ * y) : p;
  }
  const double p = Min_Or_NaN(0.5 * pu_ * std::pow(y / ((1.0 + 0.6 * log_cycles_) * y50_), 0.25), pu_);
  return with_k_ ? Min_Or_NaN(p, kz_ * y) : p;
}

double Stiff_Clay_Dry_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < small_) return with_k_ ? kz_ : ei_;
  return (pt.pm / pt.ym) * P0(y) / std::fabs(y);
}

void Stiff_Clay_Dry_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  const double reach = (16.0 + 9.6 * log_cycles_) * y50_;  // where the curve reaches pu
  for (int k = 1; k <= 16; ++k) list.Add(std::pow((k - 1) / 15.0, 4) * reach);
  list.Add(1.25 * reach);
}

void Stiff_Clay_Dry_Model::Write_Block(const PY_Point& pt) {
  if (with_k_) Write_Block_With_K(pt);
  else Write_Block_Without_K(pt);
}

void Stiff_Clay_Dry_Model::Write_Block_Without_K(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Write_PY_Block_Heading(cyclic_ ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                                 : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  Write_PY_Integer_Line("Soil Layer Number", pt.layer, 12);
  Write_PY_Value_Line("Depth of p-y curve below pile head", Report_Depth(pt.z), 3, ft);
  Write_PY_Value_Line("Depth of p-y curve below ground surface", Report_Depth(pt.zg), 3, ft);
  Write_PY_Value_Line("Depth of top of layer " + Fmt_I(pt.layer, 0) + " below pile head",
                      Report_Depth(Soil_Layers.XLayerTop[pt.layer]), 3, ft);
  Write_PY_Value_Line("Equiv. depth of p-y curve below ground surface", Report_Depth(ze_), 3, ft);
  Write_PY_Value_Line("Pile diameter", us ? pt.b : 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));
  Write_PY_Value_Line("Ground slope angle", Ground_Geometry.SlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Pile batter angle", Ground_Geometry.BatterAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Effective slope angle", Ground_Geometry.EffSlopeAngle * kDegreesPerRadian, 3, "degrees");
  Write_PY_Value_Line("Undrained cohesion", c_, 3, Trim_Label(Unit_Labels.UnitLblStress));
  if (us) Write_PY_Value_Line("Undrained cohesion", 144.0 * c_, 3, "psf");
  Write_PY_Value_Line("Average effective unit weight", gamma_, 5, US_Or_SI("pci", "kN/m3"));
  if (us) Write_PY_Value_Line("Average effective unit weight", 1728.0 * gamma_, 3, "pcf");
  Write_PY_Value_Line("Epsilon-50", eps50_, 5);
  Write_PY_Value_Line("Pct", pct_, 3, line_load);
  Write_PY_Value_Line("Pcd", pcd_, 3, line_load);
  Write_PY_Value_Line("Pu", pu_, 3, line_load);
  Write_PY_Value_Line("y50", y50_, 5, Trim_Label(Unit_Labels.UnitLblLen));
  Write_PY_Multiplier_Lines(pt, 5);
  if (cyclic_) Write_PY_Value_Line("Number of cycles of loading", Run_Options.NumCycles, 0, "cycles");
}

void Stiff_Clay_Dry_Model::Write_Block_With_K(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string ft = Trim_Label(Unit_Labels.UnitLblFt);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Out_File& f = Report_File();
  f.Blank_Lines(2);
  f.Write_Line(cyclic_ ? "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water"
                       : "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water");
  f.Write_Line("with Option of Defining Initial k");
  f.Blank_Lines(1);
  Write_PY_Layer_Lines(pt, 12);
  Write_PY_Value_Line(cyclic_ ? "Equivalent Depth of p-y curve" : "Equivalent depth of p-y curve", Report_Depth(ze_),
                      3, ft);
  Write_PY_Value_Line("Pile diameter", us ? pt.b : 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));
  if (us) Write_PY_Value_Line("Undrained cohesion", 144.0 * c_, 3, "psf");
  else Write_PY_Value_Line("Undrained cohesion", c_, 3, "kPa");
  const std::string_view unit_weight = cyclic_ ? "Average Eff. Unit Weight" : "Average eff. unit weight";
  if (us) Write_PY_Value_Line(unit_weight, 1728.0 * gamma_, 3, "pcf");
  else Write_PY_Value_Line(unit_weight, gamma_, 5, "kN/m3");
  Write_PY_Value_Line(cyclic_ ? "kpy" : "k_py", k_, 0, US_Or_SI("pci", "kN/m3"));
  Write_PY_Value_Line(cyclic_ ? "Epsilon-50" : "Epsilon_50", eps50_, 5);
  Write_PY_Value_Line("Pct", pct_, 3, line_load);
  Write_PY_Value_Line("Pcd", pcd_, 3, line_load);
  Write_PY_Value_Line("Pu", pu_, 3, line_load);
  Write_PY_Value_Line("y50", y50_, 3, Trim_Label(Unit_Labels.UnitLblLen));
  Write_PY_Multiplier_Lines(pt, 5);
  if (cyclic_) Write_PY_Integer_Line("Number of Cycles of Loading", Whole_Cycles(Run_Options.NumCycles), 12, " cycles");
}

}  // namespace

void Compute_PY_Stiff_Clay_With_Free_Water(int L) {
  Stiff_Clay_Wet_Model model;
  Run_PY_Generator(L, model);
}

// Both models leave the number of cycles usable for the logarithm, for the rest
// of the run.
void Compute_PY_Stiff_Clay_Without_Free_Water(int L) {
  if (Run_Options.NumCycles < 1.0) Run_Options.NumCycles = 1.0;
  Stiff_Clay_Dry_Model model(false);
  Run_PY_Generator(L, model);
}

void Compute_PY_Stiff_Clay_Without_Free_Water_K(int L) {
  if (Run_Options.NumCycles == 0.0) Run_Options.NumCycles = 1.0;
  Stiff_Clay_Dry_Model model(true);
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
