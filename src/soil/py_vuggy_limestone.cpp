// Vuggy limestone (strong rock), "Vuggy LS": two straight segments up to the
// rock's shear strength b s_u at y = 0.0024 b, s_u being half the uniaxial
// strength, and a small residual resistance of the failed rock beyond.
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Strength range of the field tests behind the criteria: 1000 to 2500 psi,
// 6894.76 to 17236.89 kPa.
constexpr double kLowStrengthUS = 1000.0;
constexpr double kHighStrengthUS = 2500.0;
constexpr double kLowStrengthSI = 6894.76;
constexpr double kHighStrengthSI = 17236.89;
// Below this deflection the modulus is the initial slope.
constexpr double kSmallDeflection = 1.0e-14;

class Vuggy_Limestone_Model : public PY_Model {
 public:
  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  // The curve is read at the pile's own deflection; soil movement plays no part.
  bool Subtracts_Soil_Movement() const override { return false; }
  bool Writes_Load_Term() const override { return false; }
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Vuggy limestone p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for vuggy limestone rock", "y(m),  p(kN/m),  for vuggy limestone rock");
  }

 private:
  double su_ = 0.0;        // shear strength, half the uniaxial strength
  double gamma_ = 0.0;     // average effective unit weight to the depth
  double k1_ = 0.0;        // initial slope 2000 s_u
  double y1_ = 0.0;
  double p1_ = 0.0;
  double y2_ = 0.0;        // deflection at the strength b s_u
  double residual_ = 0.0;  // resistance of the failed rock
};

bool Vuggy_Limestone_Model::Prepare(const PY_Point& pt) {
  const double qu = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  // Every slope of the curve is a multiple of the strength, and y_2 divides by it.
  if (!(qu > 0.0)) {
    Report_Input_Error(36,
                       "The uniaxial compressive strength of the vuggy limestone in soil layer " +
                           Fmt_I(pt.layer, 0) + " is " + Fmt_F(qu, 0, 3) + " " +
                           Trim_Label(Unit_Labels.UnitLblStress) + " at the depth of " + Fmt_F(pt.z, 0, 3) + " " +
                           Trim_Label(Unit_Labels.UnitLblLen) + "; the strength must be greater than zero.",
                       "Enter a uniaxial compressive strength greater than zero at the top and the bottom of "
                       "the layer.");
    return false;
  }
  su_ = 0.5 * qu;
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;

  // The node at the top of the layer takes a blended strength: no warning there.
  if (pt.z > Soil_Layers.XLayerTop[pt.layer]) {
    const int units = Run_Options.IUNITS;
    if (units == i_Units_USCS && (qu < kLowStrengthUS || qu > kHighStrengthUS)) Record_Warning(-308);
    if (units == i_Units_SI && (qu < kLowStrengthSI || qu > kHighStrengthSI)) Record_Warning(-308);
  }

  const double b = pt.b;
  k1_ = 2000.0 * su_;
  y1_ = 0.0004 * b;
  p1_ = 0.8 * b * su_;
  y2_ = y1_ + (b * su_ - p1_) / (100.0 * su_);
  residual_ = 0.5 * gamma_ * b * pt.zg;
  return true;
}

double Vuggy_Limestone_Model::P0(double y) const {
  if (y < y1_) return k1_ * y;
  if (y <= y2_) return p1_ + 100.0 * su_ * (y - y1_);
  return residual_;
}

// At zero deflection the initial slope, divided by the y-multiplier only.
double Vuggy_Limestone_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < kSmallDeflection) return 2000.0 * su_ / pt.ym;
  return pt.pm * P0(y) / (pt.ym * y);
}

void Vuggy_Limestone_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  Write_PY_Block_Heading("p-y Curve for Vuggy Limestone (Strong Rock) Criteria");
  Write_PY_Layer_Lines(pt, 12);
  if (us) Write_PY_Value_Line("Pile diameter", pt.b, 3, Trim_Label(Unit_Labels.UnitLblLen));
  else Write_PY_Value_Line("Pile diameter", 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));
  Write_PY_Value_Line("Uniaxial compressive strength", 2.0 * su_, 3, Trim_Label(Unit_Labels.UnitLblStress));
  Write_PY_Multiplier_Lines(pt, 5);
}

// The printed curve ends at the strength; the residual branch is not shown.
void Vuggy_Limestone_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  const double step = (y2_ - y1_) / 15.0;
  list.Add(0.0);
  list.Add(y1_);
  for (int n = 3; n <= 16; ++n) list.Add(y1_ + (n - 2) * step);
  list.Add(y2_);
}

}  // namespace

void Compute_PY_Vuggy_Limestone(int L) {
  Vuggy_Limestone_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
