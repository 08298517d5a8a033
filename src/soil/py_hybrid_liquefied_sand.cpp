// The hybrid model for liquefied sand of Franke and Rollins (2013), "HyLiqSnd":
// the lower envelope of a residual-strength curve (soft-clay form, J = 0.5,
// with the residual strength Sr and an epsilon-50 given or correlated with the
// SPT blow count) and the dilative power law of Rollins et al. (2005). All the
// work is in metres and kilonewtons; US runs convert in and out.
#include <algorithm>
#include <array>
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
#include "tables/pile_nodes.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

constexpr double kMetresPerInch = 0.0254;
constexpr double kLbPerInPerKNPerM = 5.710146660845636;
constexpr double kKNm3PerPci = 271.4471312;
constexpr double kPcfPerKNm3 = 6.36588050287927;
constexpr double kPsfPerPsi = 144.0;
constexpr double kPsfPerKPa = 20.8854351212083;
constexpr double kJ = 0.5;  // the soft-clay J of the residual curve
// Makes the diameter factor continuous at the test diameter of 0.3 m.
constexpr double kSmallDiameterFactor = 1.0128636155181834;
constexpr double kTestDiameter = 0.3;
constexpr double kDeepestTestDepth = 6.0;

// Residual strength (psf) from (N1)60-cs, Idriss and Boulanger's curve: none
// below a blow count of 5, constant above 16 (742.485337 psf).
constexpr double kSrAbove16Psi = 5.15614817361111;
constexpr double kSrAbove16KPa = 35.55038871304321;
double Residual_Strength_Psf(double n) {
  if (n < 5.0) return 0.0;
  return ((0.083467 * n + 2.000777) * n - 12.642774) * n + 90.689977;
}

// How the two curves cross; the type picks the printed deflections, the
// intersection lines and the closing note.
enum class Curve_Type {
  Dilative_Under = 1,      // the dilative curve lies under the residual one
  Dilative_Then_Residual,  // one crossing on the rising parts, at y_1i
  Into_Residual_Plateau,   // the dilative curve meets the residual plateau at y_3
  Two_Crossings,           // at y_1i and where the residual curve reaches the dilative cap (y_4)
  Dilative_Under_Late,     // as 1, the residual curve reaching its plateau first
};

class Hybrid_Liquefied_Sand_Model : public PY_Model {
 public:
  explicit Hybrid_Liquefied_Sand_Model(int L);

  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_After_Table(const PY_Point& pt) override;
  std::string_view Line7_Text() const override {
    return "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. ";
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), hybrid model for liquefied sand",
                    "y(m), p(kN/m), hybrid model for liquefied sand");
  }

 private:
  // A property given at the layer's top and bottom points, linear in depth.
  static double Layer_Value(const std::array<double, kSoilProfilePoints + 1>& column, int L, double z);
  void Classify();
  double P0_Metric(double y) const;  // kN/m at y metres
  // Report units from metres and kN/m.
  double Length_Out(double y) const { return us_ ? y / kMetresPerInch : y; }
  double Line_Load_Out(double p) const { return us_ ? p * kLbPerInPerKNPerM : p; }
  void Write_Closing_Note() const;

  bool us_;              // US units; any other system takes the metric form
  bool given_sr_;        // the layer gives a residual strength
  double gamma_ = 0.0;   // average effective unit weight, computation units
  double n_spt_ = 0.0;   // (N1)60-cs
  double c_ = 0.0;       // residual strength, psi (US) or kPa
  double eps50_ = 0.0;
  bool given_eps50_ = false;
  double bm_ = 0.0;      // diameter, m
  double gm_ = 0.0;      // unit weight, kN/m3
  double pd_ = 0.0;      // diameter factor of the dilative curve
  double zm_ = 0.0;      // normalized depth, m
  double a_ = 0.0;
  double b_ = 0.0;
  double c_exp_ = 0.0;   // the exponent C of the dilative law
  double pu_res_ = 0.0;  // residual plateau, kN/m
  double y50_ = 0.0;     // m
  double yu_res_ = 0.0;
  double pmax_dil_ = 0.0;  // dilative cap, kN/m
  double yu_dil_ = 0.0;
  double y_1i_ = 0.0;
  double p_1i_ = 0.0;
  double y_3_ = 0.0;
  double y_4_ = 0.0;
  Curve_Type type_ = Curve_Type::Dilative_Under;
};

Hybrid_Liquefied_Sand_Model::Hybrid_Liquefied_Sand_Model(int L)
    : us_(Run_Options.IUNITS == i_Units_USCS),
      given_sr_(Soil_Layers.HyLiq_Sr[2 * L - 1] > 0.0 || Soil_Layers.HyLiq_Sr[2 * L] > 0.0) {}

double Hybrid_Liquefied_Sand_Model::Layer_Value(const std::array<double, kSoilProfilePoints + 1>& column, int L,
                                                double z) {
  const double top = column[2 * L - 1];
  const double bottom = column[2 * L];
  const double thickness = Soil_Layers.XLayerBottom[L] - Soil_Layers.XLayerTop[L];
  if (top == bottom || !(thickness > 0.0)) return top;
  return top + (z - Soil_Layers.XLayerTop[L]) * (bottom - top) / thickness;
}

// The flags compare where the curves reach their plateaus and where their
// rising parts cross. Combinations the flags leave open (they need a curve
// that is not monotonic, or a residual strength of zero) are classed by the
// same geometry: when the dilative cap lies above the residual plateau the
// envelope ends on the residual curve, reached on its rising part (y_1i up to
// the residual yield) or on its plateau; otherwise it ends on the dilative
// cap, after two crossings when the rising parts cross before the residual
// yield.
void Hybrid_Liquefied_Sand_Model::Classify() {
  const bool f1 = yu_dil_ < yu_res_;
  const bool f2 = pu_res_ < pmax_dil_;
  const bool f3 = yu_dil_ < y_1i_;
  if (f1 && !f2 && f3) type_ = Curve_Type::Dilative_Under;
  else if (f1 && f2 && !f3) type_ = Curve_Type::Dilative_Then_Residual;
  else if (!f1 && f2 && f3) type_ = Curve_Type::Into_Residual_Plateau;
  else if (f1 && !f2 && !f3) type_ = Curve_Type::Two_Crossings;
  else if (!f1 && !f2 && f3) type_ = Curve_Type::Dilative_Under_Late;
  else if (f2) type_ = y_1i_ <= yu_res_ ? Curve_Type::Dilative_Then_Residual : Curve_Type::Into_Residual_Plateau;
  else type_ = y_1i_ < yu_res_ ? Curve_Type::Two_Crossings : Curve_Type::Dilative_Under_Late;
}

bool Hybrid_Liquefied_Sand_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;
  const double eps50_input = fn_Eps50_at_Depth_X(pt.z);

  bm_ = us_ ? pt.b * kMetresPerInch : pt.b;
  pd_ = bm_ < kTestDiameter ? bm_ / kTestDiameter * kSmallDiameterFactor : 3.81 * std::log(bm_) + 5.6;
  n_spt_ = Layer_Value(Soil_Layers.Soil_SPT, L, pt.z);
  if (given_sr_) {
    // Already in psi (US, converted from psf with the input) or kPa.
    c_ = Layer_Value(Soil_Layers.HyLiq_Sr, L, pt.z);
  } else if (n_spt_ > 16.0) {
    c_ = us_ ? kSrAbove16Psi : kSrAbove16KPa;
  } else {
    c_ = Residual_Strength_Psf(n_spt_) / (us_ ? kPsfPerPsi : kPsfPerKPa);
  }
  given_eps50_ = eps50_input > 0.0;
  eps50_ = given_eps50_ ? eps50_input : Min_Or_NaN(Max_Or_NaN(0.1537 * std::exp(-0.229 * n_spt_), 0.0005), 0.05);

  // Residual curve: soft clay (Matlock) with c = Sr, J = 0.5, the depth below
  // the pile head, Np = 3 + gamma z / c + J z / b multiplied out by c b so that
  // a residual strength of zero gives no resistance rather than 0/0.
  const double z = pt.z;
  if (us_) {
    const double b = pt.b;
    pu_res_ = Min_Or_NaN(3.0 * c_ * b + gamma_ * z * b + kJ * c_ * z, 9.0 * c_ * b) / kLbPerInPerKNPerM;
  } else {
    pu_res_ = Min_Or_NaN(3.0 * c_ * bm_ + gamma_ * z * bm_ + kJ * c_ * z, 9.0 * c_ * bm_);
  }
  gm_ = us_ ? gamma_ * kKNm3PerPci : gamma_;
  y50_ = 2.5 * bm_ * eps50_;
  yu_res_ = 8.0 * y50_;

  // Dilative curve.
  const double zgm = us_ ? pt.zg * kMetresPerInch : pt.zg;
  zm_ = L == 1 ? zgm : zgm * gm_ / 10.0;
  a_ = Rollins_A(zm_);
  b_ = Rollins_B(zm_);
  c_exp_ = Rollins_C(zm_);
  const double p150 = a_ * std::pow(kRollinsTestDeflectionMM * b_, c_exp_);
  pmax_dil_ = Min_Or_NaN(p150, kRollinsLimit) * pd_;
  yu_dil_ = p150 >= kRollinsLimit ? std::exp(std::log(pmax_dil_ / (a_ * pd_)) / c_exp_ - std::log(b_)) / 1000.0
                                  : kRollinsTestDeflectionMM / 1000.0;

  // Crossings: of the two rising parts; of the dilative law with the residual
  // plateau; of the residual curve with the dilative cap.
  const double dilative_scale = a_ * pd_ * std::pow(b_, c_exp_);  // p = scale (1000 y)^C
  y_1i_ = std::pow(pu_res_ / (2.0 * std::pow(1000.0, c_exp_) * dilative_scale) * std::cbrt(1.0 / y50_),
                   1.0 / (c_exp_ - 1.0 / 3.0));
  p_1i_ = a_ * pd_ * std::pow(1000.0 * b_ * y_1i_, c_exp_);
  y_3_ = std::pow(pu_res_ / dilative_scale, 1.0 / c_exp_) / 1000.0;
  y_4_ = y50_ * std::pow(2.0 * pmax_dil_ / pu_res_, 3);
  Classify();
  return true;
}

double Hybrid_Liquefied_Sand_Model::P0_Metric(double y) const {
  const double p_dil = y <= yu_dil_ ? a_ * pd_ * std::pow(1000.0 * b_ * y, c_exp_) : pmax_dil_;
  const double p_res = y <= yu_res_ ? 0.5 * pu_res_ * std::cbrt(y / y50_) : pu_res_;
  return Min_Or_NaN(p_dil, p_res);
}

double Hybrid_Liquefied_Sand_Model::P0(double y) const {
  return us_ ? P0_Metric(y * kMetresPerInch) * kLbPerInPerKNPerM : P0_Metric(y);
}

// No initial modulus: a node that has not moved gets none.
double Hybrid_Liquefied_Sand_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (y == 0.0) return 0.0;
  return P0(y) / y * (pt.pm / pt.ym);
}

void Hybrid_Liquefied_Sand_Model::Write_Block(const PY_Point& pt) {
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Out_File& f = Report_File();
  f.Blank_Lines(2);
  f.Write_Line("p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  f.Write_Line(std::string(60, '-'));
  f.Blank_Lines(1);
  Write_PY_Depth_Lines(pt);
  if (pt.layer > 1) Write_PY_Value_Line("Normalized depth below ground surface in meters", zm_, 3, "m");
  if (us_) Write_PY_Value_Line("Pile Diameter", pt.b, 3, "in");
  else Write_PY_Value_Line("Pile Diameter", pt.b * 1000.0, 3, "mm");
  Write_PY_Value_Line("Pile Diameter in meters ", bm_, 3, "m");
  if (us_) {
    Write_PY_Value_Line("Average Effective Unit Weight", gm_ * kPcfPerKNm3 / 1728.0, 5, "pci");
    Write_PY_Value_Line("Average Effective Unit Weight", gm_ * kPcfPerKNm3, 3, "pcf");
  } else {
    Write_PY_Value_Line("Average Effective Unit Weight", gm_, 5, "kN/m3");
  }
  if (!given_sr_) {
    Write_PY_Value_Line("Input value for SPT blowcount (N1)60-cs", n_spt_, 1, us_ ? "bl/ft" : "bl/0.3 m");
    Write_PY_Value_Line("Computed value for residual shear strength", us_ ? c_ * kPsfPerPsi : c_, 4,
                        us_ ? "psf" : "kPa");
  }
  Write_PY_Value_Line(given_eps50_ ? "Input value for Epsilon_50" : "Value of Epsilon_50 computed from STP blowcount",
                      eps50_, 4);
  if (a_ <= 0.0001) Line(f).A("A Coefficient ").T(56).A("= ").ES(a_, 12, 5).end();
  else Write_PY_Value_Line("A Coefficient ", a_, 6);
  Write_PY_Value_Line("B Coefficient ", b_, 6);
  Write_PY_Value_Line("C Coefficient ", c_exp_, 6);
  Write_PY_Value_Line("Diameter Factor Pd", pd_, 6);
  Write_PY_Value_Line("Y50 on Residual Curve", Length_Out(y50_), 5, len);
  Write_PY_Value_Line("Yu on Residual Curve", Length_Out(yu_res_), 5, len);
  Write_PY_Value_Line("Pu on Residual Curve", Line_Load_Out(pu_res_), 3, line_load);
  Write_PY_Value_Line("Yu on Dilative Curve ", Length_Out(yu_dil_), 5, len);
  Write_PY_Value_Line("Pu on Dilative Curve", Line_Load_Out(pmax_dil_), 3, line_load);
  const char* count_label = "Number of intersection points between curves";
  switch (type_) {
    case Curve_Type::Dilative_Under:
    case Curve_Type::Dilative_Under_Late:
      Write_PY_Integer_Line(count_label, 0, 12);
      break;
    case Curve_Type::Dilative_Then_Residual:
      Write_PY_Integer_Line(count_label, 1, 12);
      Write_PY_Value_Line("Intersection point y_i ", Length_Out(y_1i_), 5, len);
      Write_PY_Value_Line("Intersection point p_i ", Line_Load_Out(p_1i_), 3, line_load);
      break;
    case Curve_Type::Into_Residual_Plateau:
      Write_PY_Integer_Line(count_label, 1, 12);
      Write_PY_Value_Line("Intersection point y_i ", Length_Out(y_3_), 5, len);
      Write_PY_Value_Line("Intersection point p_i ", Line_Load_Out(pu_res_), 3, line_load);
      break;
    case Curve_Type::Two_Crossings:
      Write_PY_Integer_Line(count_label, 2, 12);
      Write_PY_Value_Line("First intersection point y_1i ", Length_Out(y_1i_), 5, len);
      Write_PY_Value_Line("First intersection point p_1i ", Line_Load_Out(p_1i_), 3, line_load);
      Write_PY_Value_Line("Second intersection point y_2i ", Length_Out(y_4_), 5, len);
      Write_PY_Value_Line("Second intersection point p_2i ", Line_Load_Out(pmax_dil_), 3, line_load);
      break;
  }
  Write_PY_Value_Line("Upper limit for Pu", Line_Load_Out(pmax_dil_), 3, line_load);
  Write_PY_Multiplier_Lines(pt, 5);
  f.Blank_Lines(1);
  if (pt.layer > 1) {
    f.Write_Line("The depth of the p-y curve was normalized to the initial vertical stress divided ");
    if (us_) {
      f.Write_Line("by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)");
      f.Blank_Lines(1);
    } else {
      f.Write_Line("by 10 kN/cu. m., as recommended by Rollins, et al. (2005)");
    }
  }
  if (zm_ > kDeepestTestDepth) {
    f.Write_Line("WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ");
    if (us_) {
      f.Write_Line("of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)");
      f.Blank_Lines(1);
    } else {
      f.Write_Line("of 6.0 meters recommended by Rollins, et al. (2005)");
    }
  }
}

// Seventeen deflections that follow the pieces of the envelope (metres, then
// the run's units).
void Hybrid_Liquefied_Sand_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  std::array<double, 18> y{};
  auto equal_steps_to = [&y](double end) {
    for (int k = 2; k <= 16; ++k) y[k] = (k - 1) * end / 15.0;
    y[17] = 1.5 * end;
  };
  switch (type_) {
    case Curve_Type::Dilative_Under:
    case Curve_Type::Dilative_Under_Late:
      equal_steps_to(yu_dil_);
      break;
    case Curve_Type::Into_Residual_Plateau:
      equal_steps_to(y_3_);
      break;
    case Curve_Type::Dilative_Then_Residual: {
      // Points up to the crossing in proportion to its share of the plateau,
      // nd from 1 to 15; at 1 the list steps from the origin straight onto
      // the residual branch beyond the crossing.
      const double share = 17.0 * p_1i_ / pu_res_;
      const double nd_wide = std::isfinite(share) ? std::trunc(share) - 1.0 : 2.0;
      const int nd = static_cast<int>(std::clamp(nd_wide, 1.0, 15.0));
      for (int k = 2; k <= nd; ++k) y[k] = (k - 1) * y_1i_ / (nd - 1);
      for (int d = 1; d <= 15 - nd; ++d) y[nd + d] = y_1i_ + d * (yu_res_ - y_1i_) / (16 - nd);
      y[16] = Max_Or_NaN(yu_dil_, yu_res_);
      y[17] = 1.5 * y[16];
      break;
    }
    case Curve_Type::Two_Crossings:
      for (int k = 2; k <= 9; ++k) y[k] = (k - 1) * y_1i_ / 8.0;
      for (int d = 1; d <= 6; ++d) y[9 + d] = y_1i_ + d * (y_4_ - y_1i_) / 7.0;
      y[16] = y_4_;
      y[17] = 1.5 * y_4_;
      break;
  }
  for (int k = 1; k <= 17; ++k) list.Add(us_ ? y[k] / kMetresPerInch : y[k]);
}

void Hybrid_Liquefied_Sand_Model::Write_After_Table(const PY_Point& pt) {
  Report_File().Blank_Lines(1);
  if (pt.i == Pile_Solution.i_LastNodeOfLayer) Write_Closing_Note();
}

void Hybrid_Liquefied_Sand_Model::Write_Closing_Note() const {
  Out_File& f = Report_File();
  switch (type_) {
    case Curve_Type::Dilative_Under:
      f.Write_Line("NOTE: The dilative curve defines the whole p-y curve for liquefied sand ");
      f.Write_Line("because it underlies the residual stress curve.");
      break;
    case Curve_Type::Dilative_Then_Residual:
      f.Write_Line("NOTE: The lower section of the p-y curve is defined by dilative curve for ");
      f.Write_Line("liquefied sand and the upper section is defined by residual stress curve.");
      f.Write_Line("The intersection point of the two curves is detailed above.");
      break;
    case Curve_Type::Into_Residual_Plateau:
      f.Write_Line("NOTE: The dilative curve for liquefied sand intercepts the residual stress ");
      f.Write_Line(us_ ? "curve at a pile displacement less than 5.906 inches (150 mm)."
                       : "curve at a pile displacement less than 0.150 meters (150 mm).");
      f.Write_Line("The intersection point of the two curves is detailed above.");
      break;
    case Curve_Type::Two_Crossings:
      f.Write_Line("NOTE: The dilative and residual stress curves used to compute this p-y curve ");
      f.Write_Line("cross twice and the hybrid p-y curve is defined by the lower portions of the ");
      f.Write_Line("two curves. The first section of the p-y curve is defined by the dilative ");
      f.Write_Line("curve for liquefied sand, the middle section of the p-y curve is defined by ");
      f.Write_Line("the parabolic section of the residual strength curve, and the upper section ");
      f.Write_Line("of the p-y curve is defined by the peak strength of the dilative curve for ");
      f.Write_Line("liquefied sand. The intersection points of the two curves are detailed above.");
      break;
    case Curve_Type::Dilative_Under_Late:
      break;
  }
}

}  // namespace

void Compute_PY_Liquefied_Sand_Hybrid(int L) {
  Hybrid_Liquefied_Sand_Model model(L);
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
