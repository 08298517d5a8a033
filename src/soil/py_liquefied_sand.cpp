// Liquefied sand after Rollins et al. (2005), "Liq Sand": the empirical power
// law p = Pd A (B y)^C in metric units (kN/m against mm), scaled by a diameter
// factor Pd and capped at 15 kN/m per unit of Pd. US runs convert in and out.
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/rollins_coefficients.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kMmPerInch = 25.4;
constexpr double kLbPerInPerKNPerM = 5.710147152;
// 10 kN/m^3 in lb/in^3: below the first layer the depth entering the law is
// the vertical effective stress over 10 kN/m^3.
constexpr double kTenKNm3InPci = 0.0368396;
// The diameter of the test piles (m), where Pd = 1.
constexpr double kTestDiameter = 0.3;
// Deepest normalized depth of the test data (m).
constexpr double kDeepestTestDepth = 6.0;

// Printed deflections of a curve that does not reach the cap (150 mm and
// 157.5 mm at the end).
constexpr double kFixedListUS[17] = {0.0, 0.125, 0.25, 0.375, 0.5, 1.0, 1.5, 2.0, 2.5,
                                     3.0, 3.5,   4.0,  4.5,   5.0, 5.5, 5.905511811023622, 6.200787401574804};
constexpr double kFixedListSI[17] = {0.0,  0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                                     0.075, 0.09, 0.1,    0.115, 0.125, 0.14,  0.15, 0.1575};

class Liquefied_Sand_Model : public PY_Model {
 public:
  Liquefied_Sand_Model() : us_(Run_Options.IUNITS == i_Units_USCS) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_After_Table(const PY_Point& /*pt*/) override { Report_File().Blank_Lines(1); }
  std::string_view Line7_Text() const override {
    return "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. ";
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for liquefied sand", "y(m),  p(kN/m),  for liquefied sand");
  }

 private:
  bool us_;             // US units; any other system takes the metric form
  double gamma_ = 0.0;  // average effective unit weight from the ground surface
  double bm_ = 0.0;     // pile diameter, m
  double pd_ = 0.0;     // diameter factor
  double zm_ = 0.0;     // depth entering the law, m
  double a_ = 0.0;
  double b_ = 0.0;
  double c_ = 0.0;
  double pmax_ = 0.0;   // upper limit of p, computation units
  double yu_ = 0.0;     // deflection at the limit, computation units
  bool capped_ = false;
  // Once a curve of the layer has reached the cap, the later curves of the
  // same report are listed the same way.
  bool capped_seen_ = false;
};

bool Liquefied_Sand_Model::Prepare(const PY_Point& pt) {
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;

  bm_ = us_ ? pt.b * kMetresPerInch : pt.b;
  pd_ = bm_ <= kTestDiameter ? bm_ / kTestDiameter : 3.81 * std::log(bm_) + 5.6;
  if (pt.layer == 1) {
    zm_ = us_ ? pt.zg * kMetresPerInch : pt.zg;
  } else {
    zm_ = us_ ? pt.zg * gamma_ / kTenKNm3InPci * kMetresPerInch : pt.zg * gamma_ / 10.0;
  }
  a_ = Rollins_A(zm_);
  b_ = Rollins_B(zm_);
  c_ = Rollins_C(zm_);
  const double p150 = a_ * std::pow(kRollinsTestDeflectionMM * b_, c_);
  double limit = Min_Or_NaN(p150, kRollinsLimit);
  if (us_) limit *= kLbPerInPerKNPerM;
  pmax_ = pd_ * limit;
  capped_ = p150 >= kRollinsLimit;
  // Where the law reaches the cap: (15 / A)^(1/C) / B millimetres.
  const double yu_mm = capped_ ? std::exp(std::log(kRollinsLimit / a_) / c_ - std::log(b_)) : kRollinsTestDeflectionMM;
  yu_ = us_ ? yu_mm / kMmPerInch : yu_mm / 1000.0;
  if (capped_ && pt.report_mode) capped_seen_ = true;
  return true;
}

double Liquefied_Sand_Model::P0(double y) const {
  if (us_) return Min_Or_NaN(kLbPerInPerKNPerM * pd_ * a_ * std::pow(kMmPerInch * b_ * y, c_), pmax_);
  return Min_Or_NaN(pd_ * a_ * std::pow(1000.0 * b_ * y, c_), pmax_);
}

// No initial modulus: a node that has not moved gets none.
double Liquefied_Sand_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y == 0.0) return 0.0;
  return pt.pm / pt.ym * P0(y) / y;
}

void Liquefied_Sand_Model::Write_Block(const PY_Point& pt) {
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Write_PY_Block_Heading("p-y Curve Computed Using Liquefied Sand Criteria");
  Report_File().Blank_Lines(1);
  Write_PY_Depth_Lines(pt);
  if (pt.layer > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters*", zm_, 3, "m");
  if (us_) Write_PY_Value_Line("Pile diameter", pt.b, 3, "in");
  else Write_PY_Value_Line("Pile diameter", pt.b * 1000.0, 3, "mm");
  Write_PY_Value_Line("Pile diameter in meters ", bm_, 3, "m");
  if (us_) Write_PY_Value_Line("Average effective unit weight", gamma_ * 1728.0, 3, "pcf");
  else Write_PY_Value_Line("Average effective unit weight", gamma_, 5, "kN/m3");
  Write_PY_Value_Line("A", a_, 5);
  Write_PY_Value_Line("B", b_, 5);
  Write_PY_Value_Line("C", c_, 5);
  Write_PY_Value_Line("Pd", pd_, 5);
  Write_PY_Value_Line("Upper limit on P", pmax_, 3, line_load);
  Write_PY_Value_Line("Yu ", yu_, 5, Trim_Label(Unit_Labels.UnitLblLen));
  Write_PY_Multiplier_Lines(pt, 5);
  Out_File& f = Report_File();
  f.Blank_Lines(1);
  if (pt.layer > 1) {
    f.Write_Line("The depth of the p-y curve was equated to the initial vertical stress divided ");
    f.Write_Line("by 10 kN/m3, as recommended by Rollins, et al. (2005)");
  }
  if (zm_ > kDeepestTestDepth) {
    f.Write_Line("NOTE: The normalized depth of the p-y curve is deeper than the depth of ");
    f.Write_Line("6.0 meters recommended by Rollins, et al. (2005)");
  }
}

void Liquefied_Sand_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  if (capped_seen_) {
    for (int j = 1; j <= 16; ++j) list.Add((j - 1) * yu_ / 15.0);
    list.Add(1.05 * yu_);
    return;
  }
  for (double y : us_ ? kFixedListUS : kFixedListSI) list.Add(y);
}

}  // namespace

void Compute_PY_Liquefied_Sand(int L) {
  // The cyclic options are not used here, but the number of cycles is made
  // valid for the models that take its logarithm.
  if (Run_Options.NumCycles <= 0.0) Run_Options.NumCycles = 1.0;
  Liquefied_Sand_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
