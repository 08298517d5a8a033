// Loess ("KS Loess"): a hyperbolic p-y curve whose ultimate resistance comes
// from the cone tip resistance, reduced near the pile head and degraded by the
// number of load cycles.
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"

namespace nelvo {

namespace {

// Reference deflection of the hyperbola: 0.117 in, and the same in metres.
constexpr double kRefDeflectionUS = 0.117;
constexpr double kRefDeflectionSI = 0.0029718;
// The model was calibrated for 1 to 10 cycles; a little above 10 is let pass.
constexpr double kMaxCycles = 10.1;

class Loess_Model : public PY_Model {
 public:
  Loess_Model()
      : yref_(Run_Options.IUNITS == i_Units_USCS ? kRefDeflectionUS : kRefDeflectionSI),
        // Degradation with ln N; fewer than one cycle counts as one.
        degradation_(1.0 + 0.24 * std::log(Max_Or_NaN(1.0, std::fabs(Run_Options.NumCycles)))) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override {
    return ei_ * y / (1.0 + (1.0 + 0.1 * std::exp(-y / yref_)) * y / yref_);
  }
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Writes_Load_Term() const override { return false; }
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for Loess", "y(m),  p(kN/m),  for Loess");
  }

 private:
  double yref_;
  double degradation_;
  double qc_ = 0.0;    // cone tip resistance at the depth, after the shallow reduction
  bool adjusted_ = false;
  double pu0_ = 0.0;   // ultimate soil pressure
  double pu_ = 0.0;    // ultimate resistance per unit length
  double ei_ = 0.0;    // initial modulus
};

bool Loess_Model::Prepare(const PY_Point& pt) {
  const double b = pt.b;
  qc_ = fn_Layer_Property_at_Depth_X(pt.layer, Run_Options.IUNITS, pt.z);
  // Within two widths of the pile head the cone resistance is scaled by
  // x / (2b) + 0.5, the depth taken along the pile.
  adjusted_ = pt.x < 2.0 * b;
  if (adjusted_) qc_ *= pt.x / (2.0 * b) + 0.5;
  pu0_ = 0.409 * qc_;
  pu_ = b * pu0_ / degradation_;
  ei_ = pu_ / yref_;
  return true;
}

double Loess_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y > 0.0) return (pt.pm / pt.ym) * P0(y) / y;
  return (pt.pm / pt.ym) * ei_;
}

void Loess_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string stress = Trim_Label(Unit_Labels.UnitLblStress);
  Write_PY_Block_Heading("p-y Curve for Loess");
  Write_PY_Layer_Lines(pt, 10);
  Write_PY_Value_Line("Pile diameter", us ? pt.b : 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));
  Write_PY_Value_Line(adjusted_ ? "Depth Adj. Cone tip resistance" : "Cone tip resistance", qc_, 3, stress);
  Write_PY_Value_Line("Initial Modulus, Ei", ei_, 3, stress);
  Write_PY_Value_Line("p_u0", pu0_, 3, stress);
  Write_PY_Value_Line("p_u", pu_, 3, Trim_Label(Unit_Labels.UnitLblLineLoad));
  Write_PY_Value_Line("Number of Cycles of Loading", std::trunc(Run_Options.NumCycles), 0, "cycles");
  Write_PY_Multiplier_Lines(pt, 5);
}

void Loess_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  for (double f : {0.0, 0.25, 0.5, 0.75, 1.0, 1.5, 2.0, 3.0, 4.0, 6.0, 8.0, 12.0, 16.0, 23.0, 30.0, 40.0, 50.0})
    list.Add(f * yref_);
}

void Report_Too_Many_Cycles(int L) {
  Out_File& f = Report_File();
  f.Blank_Lines(2);
  f.Write_Line("**** Input Data Error No. 70 ****");
  f.Blank_Lines(1);
  Line(f)
      .A("Problem: Soil layer ")
      .I(L, 0)
      .A(" is a loess and the input value for the number of cycles of loading = ")
      .F(Run_Options.NumCycles, 12, 1)
      .end();
  f.Write_Line("This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ");
  f.Write_Line("Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.");
  f.Blank_Lines(1);
  Record_Error_Code("INP00170", 170);
}

}  // namespace

void Compute_PY_Loess(int L) {
  if (std::fabs(Run_Options.NumCycles) > kMaxCycles) {
    Report_Too_Many_Cycles(L);
    return;
  }
  Loess_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
