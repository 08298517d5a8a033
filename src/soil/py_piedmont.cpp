// Piedmont residual soil ("Piedmont"): an initial p-y modulus from one field
// test (SPT, CPT, dilatometer or pressuremeter), a straight line to 0.001 b, a
// logarithmic softening to 0.0375 b and a constant resistance beyond.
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
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

enum Field_Test { kSPT = 1, kCPT = 2, kDMT = 3, kPMT = 4 };

// Epy per unit of the field value in US runs (pci per blow/ft or per psi); the
// SI factors are the same laws with the field value taken in psi and the modulus
// turned from pci into kN/m3.
constexpr double kPsiPerKPa = 6.894757293168;
constexpr double kInch = 0.0254;  // m
constexpr double kSPT_US = 22.0;
constexpr double kCPT_US = 0.813581360593824;
constexpr double kDMT_US = 0.076;
constexpr double kPMT_US = 0.235;
constexpr double kSPT_SI = 151.684660449696;
constexpr double kCPT_SI = 0.813581360593824;
constexpr double kDMT_SI = 0.52400155404;
constexpr double kPMT_SI = 1.6202679631499999;

// Break points of the curve as fractions of the pile width, and the plateau
// pu = 0.00811202840151955 Epy b^2 (the softening branch at 0.0375 b, rounded up).
constexpr double kLinearEnd = 0.001;
constexpr double kSofteningEnd = 0.0375;
constexpr double kPlateau = 0.00811202840151955;
constexpr double kSoftening = 0.21624703162973105;
constexpr double kSmallDeflection = 1.0e-14;

class Piedmont_Model : public PY_Model {
 public:
  explicit Piedmont_Model(int test_type) : test_(test_type) {}

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  bool Writes_Load_Term() const override { return false; }
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for Piedmont residual soil", "y(m),  p(kN/m),  for Piedmont residual soil");
  }

 private:
  int test_;
  double b_ = 0.0;
  double value_ = 0.0;  // the field value at the depth
  double epy_ = 0.0;    // initial p-y modulus (force / length^3)
  double y1_ = 0.0;
  double y2_ = 0.0;
  double pu_ = 0.0;
};

bool Piedmont_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool si = Run_Options.IUNITS == i_Units_SI;
  b_ = pt.b;
  const Soil_Layers_Table& s = Soil_Layers;
  switch (test_) {
    case kSPT: value_ = fn_Layer_Column_at_Depth_X(L, s.Soil_SPT, pt.z); break;
    case kCPT: value_ = fn_Layer_Column_at_Depth_X(L, s.Soil_Qc, pt.z); break;
    case kDMT: value_ = fn_Layer_Column_at_Depth_X(L, s.Soil_Edmt, pt.z); break;
    case kPMT: value_ = fn_Layer_Column_at_Depth_X(L, s.Soil_Epmt, pt.z); break;
    default: value_ = 0.0; break;
  }
  epy_ = 0.0;
  if (us) {
    switch (test_) {
      case kSPT: epy_ = kSPT_US * value_; break;
      case kCPT: epy_ = kCPT_US * value_; break;
      case kDMT: epy_ = kDMT_US * value_; break;
      case kPMT: epy_ = kPMT_US * value_; break;
      default: break;
    }
  } else if (si) {
    switch (test_) {
      case kSPT: epy_ = value_ * kSPT_SI / kInch; break;
      case kCPT: epy_ = value_ * kCPT_SI / kInch; break;
      case kDMT: epy_ = (value_ / kPsiPerKPa) * kDMT_SI / kInch; break;
      case kPMT: epy_ = (value_ / kPsiPerKPa) * kPMT_SI / kInch; break;
      default: break;
    }
  }
  y1_ = kLinearEnd * b_;
  y2_ = kSofteningEnd * b_;
  pu_ = kPlateau * epy_ * b_ * b_;
  return true;
}

double Piedmont_Model::P0(double y) const {
  if (y < y1_) return epy_ * b_ * y;
  if (y < y2_) return epy_ * b_ * y * (1.0 - kSoftening * std::log(y / (kLinearEnd * b_)));
  return pu_;
}

// Below 1e-14 the initial modulus b Epy, divided by the y-multiplier only.
double Piedmont_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y < kSmallDeflection) return b_ * epy_ / pt.ym;
  return pt.pm * P0(y) / (pt.ym * y);
}

void Piedmont_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const bool si = Run_Options.IUNITS == i_Units_SI;
  Write_PY_Block_Heading("p-y Curve Computed Using the Piedmont Residual Soil Criteria");
  Write_PY_Layer_Lines(pt, 10);
  Write_PY_Value_Line("Pile diameter", us ? pt.b : 1000.0 * pt.b, 3, Trim_Label(Unit_Labels.UnitLblIn));

  struct Test_Lines {
    std::string_view name;
    std::string_view value_label;
    std::string_view unit_us;
    std::string_view unit_si;
  };
  static constexpr Test_Lines kTests[] = {
      {"Standard Penetration Test", "SPT  N60-value", "blows/ft", "blows/0.3 m"},
      {"Cone Penetration Test", "CPT qc", "psi", "kPa"},
      {"Dilatometer Test", "DMT Edmt", "psi", "kPa"},
      {"Pressuremeter Test", "DMT Epmt    ", "psi", "kPa"},
  };
  if (test_ >= kSPT && test_ <= kPMT) {
    const Test_Lines& t = kTests[test_ - 1];
    Line(Report_File()).A("Type of Field Test").T(56).A("= ").A(t.name).end();
    if (us || si) Write_PY_Value_Line(t.value_label, value_, 3, us ? t.unit_us : t.unit_si);
  }
  const std::string unit =
      Trim_Label(Unit_Labels.UnitLblStress) + "/" + Trim_Label(Unit_Labels.UnitLblLen);
  Write_PY_Value_Line("Initial p-y Modulus from Field Tests", epy_, 3, unit);
  Write_PY_Multiplier_Lines(pt, 5);
}

void Piedmont_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  list.Add(0.0);
  list.Add(y1_);
  for (int k = 1; k <= 13; ++k) list.Add(y1_ + k * (y2_ - y1_) / 14.0);
  list.Add(y2_);
  list.Add(1.05 * y2_);
}

}  // namespace

// The layer's field test is the one named on its top line. A type that names
// no test would leave the layer without any resistance, so it ends the run.
void Compute_PY_Piedmont_Residual_Soil(int L) {
  const int test = Soil_Layers.i_Piedmont_Test_Type[2 * L - 1];
  if (test < kSPT || test > kPMT) {
    Report_Input_Error(36,
                       "The field test type of Piedmont residual soil layer " + Fmt_I(L, 0) + " is " +
                           Fmt_I(test, 0) + ". It must be 1 (SPT), 2 (CPT), 3 (DMT) or 4 (PMT).",
                       "Give the test type of the field values of the layer on its top parameter line.");
    return;
  }
  Piedmont_Model model(test);
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
