// Weak rock (Reese, 1997), "WeakRock": a straight initial segment of slope
// M_ir, a quarter-power branch and a plateau at the ultimate resistance p_ur,
// both growing with the depth into the rock mass.
#include <array>
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "report_io/unit_labels.h"
#include "soil/kept_at_depth.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil/rock_profiles.h"
#include "soil/soil_codes.h"
#include "soil/soil_profiles.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"

namespace nelvo {

namespace {

// Strength range of the criteria: 100 to 1000 psi, 689.5 to 6895 kPa.
constexpr double kLowStrengthUS = 100.0;
constexpr double kHighStrengthUS = 1000.0;
constexpr double kLowStrengthSI = 689.5;
constexpr double kHighStrengthSI = 6895.0;
// Recommended k_rm range, and the largest value accepted.
constexpr double kLowKrm = 0.00005;
constexpr double kHighKrm = 0.0005;
constexpr double kMaxKrm = 0.01;
// alpha_r = 1 - RQD/150, with the constant as the criteria state it.
constexpr double kAlphaPerRQD = 0.006666666667;
// Exponent of y_A, as the criteria state it (not 4/3).
constexpr double kYAExponent = 1.333;
// Added to the depth into the rock so that the top node has a depth.
constexpr double kDepthOffset = 0.00000001;

bool Is_Rock_Layer(int L) {
  return Layer_Code_Is(L, "WeakRock") || Layer_Code_Is(L, "Vuggy LS") || Layer_Code_Is(L, "MassRock");
}

void Input_Error_62(int L) {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 62 ****");
    f->Blank_Lines(1);
    f->Write_Line("Problem:   The input value for compressive strength is less than or equal to zero.");
    f->Blank_Lines(1);
    Line(*f).A("Solution:  Check the input values for layer ").I(L, 0).end();
  }
  Record_Error_Code("INP00062", 162);
}

void Input_Error_16() {
  for (Out_File* f : {&Message_File(), &Report_File()}) {
    f->Write_Line("**** Input Data Error No. 16 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected when computing the p-y curve for weak rock.");
    f->Write_Line("Problem:   The input value for the compressive strength of a weak rock was ");
    f->Write_Line("           input as negative or zero (0).");
    f->Blank_Lines(1);
    f->Write_Line("Solution:  Check the depth values for soil layering and soil shear strength ");
    f->Write_Line("           values and correct the input data.");
    f->Blank_Lines(1);
  }
  Record_Error_Code("INP00016", 116);
}

// The report copy adds the k_rm profile of the input.
void Input_Error_63(int L, double z) {
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  auto problem = [&](Out_File& f) {
    f.Write_Line("**** Input Data Error No. 63 ****");
    f.Blank_Lines(1);
    f.Write_Line("Problem:  The input value for k_rm for weak rock is less than or equal to zero ");
    Line(f).A("          or greater than 0.01 at depth = ").F(z, 0, 3).A(" ").A(len).end();
  };
  problem(Message_File());
  Out_File& r = Report_File();
  problem(r);
  Line(r).A("Solution: Check the input values for layer ").I(L, 0).end();
  r.Blank_Lines(1);
  r.Write_Line("The input data are:");
  r.Blank_Lines(1);
  r.Write_Line("   Depth        k_rm   ");
  Line(r).X(3).A(Unit_Labels.UnitLblLen).end();
  r.Write_Line("----------   ----------");
  const int n = Soil_Layers.i_Num_Depth_Pts < kSoilProfilePoints ? Soil_Layers.i_Num_Depth_Pts : kSoilProfilePoints;
  for (int k = 1; k <= n; ++k) {
    Write_Number(Soil_Layers.Depth_Pts[k], 10);
    Write_Blanks(3);
    Write_Number(Soil_Layers.Rock_Krm[k], 10);
    End_Report_Line();
  }
  r.Blank_Lines(1);
  Record_Error_Code("INP00163", 163);
}

void Runtime_Error_22(int L) {
  for (Out_File* f : {&Report_File(), &Message_File()}) {
    f->Write_Line("**** Runtime Error No. 22 ****");
    f->Blank_Lines(1);
    f->Write_Line("An error was detected when computing the p-y curve for weak rock. ");
    f->Write_Line("Problem:  The input value for k_rm is less than or equal to zero. ");
    Line(*f).A("Solution: Check the input values for weak rock properties in soil layer ").I(L, 0).end();
    f->Blank_Lines(1);
  }
  Record_Error_Code("RUN00022", 222);
}

// A labelled value in scientific form, 5 digits after the point.
void Write_ES_Line(std::string_view label, double value, std::string_view unit) {
  Line(Report_File()).A(label).T(56).A("= ").ES(value, 12, 5).X(1).A(unit).end();
}

class Weak_Rock_Model : public Kept_PY_Model<Weak_Rock_Model> {
 public:
  bool Prepare(const PY_Point& pt) override;
  double P0(double y) const override;
  double Secant_Modulus(const PY_Point& pt, double y) const override;
  void Write_Block(const PY_Point& pt) override;
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override;
  void Write_After_Table(const PY_Point& /*pt*/) override { Report_File().Blank_Lines(1); }
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  Weak rock p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for weak rock", "y(m),  p(kN/m),  for weak rock");
  }

 private:
  bool Check_Strength(const PY_Point& pt);
  static double Depth_Into_Rock(const PY_Point& pt);
  void Compute_Curve(const PY_Point& pt);

  double qur_ = 0.0;     // uniaxial compressive strength
  double rqd_ = 0.0;     // percent
  double eir_ = 0.0;     // initial rock modulus
  double alpha_ = 0.0;   // strength reduction for RQD
  double gamma_ = 0.0;   // average effective unit weight (reported only)
  double krm_ = 0.0;
  double xr_ = 0.0;      // depth into the rock mass
  double pur_ = 0.0;     // ultimate resistance
  double mir_ = 0.0;     // initial slope K_ir E_ir
  double yrm_ = 0.0;     // k_rm b
  double ya_ = 0.0;      // end of the initial straight segment
  bool no_curve_ = false;  // the strength gives no resistance at this point
};

bool Weak_Rock_Model::Check_Strength(const PY_Point& pt) {
  // Depths on a layer interface take a blended strength: no checks there.
  if (PY_Dispatch_State.b_AtNode != 0) return true;
  const int units = Run_Options.IUNITS;
  if (units == i_Units_USCS && qur_ < kLowStrengthUS) Record_Warning(-3071);
  if (units == i_Units_USCS && qur_ > kHighStrengthUS) Record_Warning(-3072);
  if (qur_ <= 0.0) {
    Input_Error_62(pt.layer);
    return false;
  }
  if (units == i_Units_SI && qur_ < kLowStrengthSI) Record_Warning(-3073);
  if (units == i_Units_SI && qur_ > kHighStrengthSI) Record_Warning(-3074);
  return true;
}

bool Weak_Rock_Model::Prepare(const PY_Point& pt) {
  const int L = pt.layer;
  qur_ = fn_Cu_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  if (!Check_Strength(pt)) return false;

  rqd_ = fn_RQD_at_Depth_X(pt.z);
  if (Error_Set()) return false;
  eir_ = fn_Eir_at_Depth_X(L, pt.z);
  if (Error_Set()) return false;
  // The initial slope is K_ir E_ir; without a positive modulus the curve has
  // no initial segment and y_A no meaning.
  if (!(eir_ > 0.0)) {
    Report_Input_Error(36,
                       "The initial rock modulus Eir of the weak rock in soil layer " + Fmt_I(L, 0) + " is " +
                           Fmt_F(eir_, 0, 3) + " " + Trim_Label(Unit_Labels.UnitLblStress) + " at the depth of " +
                           Fmt_F(pt.z, 0, 3) + " " + Trim_Label(Unit_Labels.UnitLblLen) +
                           "; the modulus must be greater than zero.",
                       "Enter an initial rock modulus greater than zero at the top and the bottom of the layer.");
    return false;
  }
  alpha_ = 1.0 - kAlphaPerRQD * rqd_;

  if (!pt.first_in_range && qur_ < 1.0e-10) {
    Input_Error_16();
    return false;
  }
  gamma_ = fn_Avg_Unit_Weight_to_Depth_X(pt.z);
  if (Error_Set()) return false;

  krm_ = fn_Krm_at_Depth_X(pt.z, L);
  if (!(krm_ > 0.0 && krm_ <= kMaxKrm)) {
    Input_Error_63(L, pt.z);
    return false;
  }
  if (krm_ < kLowKrm) Record_Warning(-316);
  if (krm_ > kHighKrm) Record_Warning(-317);

  xr_ = Depth_Into_Rock(pt);
  // The curve follows from these values alone.
  const std::array<double, kCurveKeySize> key = {xr_, pt.b, alpha_, qur_, eir_, krm_, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0};
  std::array<double, kCurveValueSize> kept{};
  const bool found = Find_PY_Curve(pt, kCurveWeakRock, key, kept);
  if (found) {
    pur_ = kept[1];
    mir_ = kept[2];
    yrm_ = kept[3];
  } else {
    Compute_Curve(pt);
  }
  if (!(yrm_ > 0.0)) {
    Runtime_Error_22(L);
    return false;
  }
  if (found) {
    no_curve_ = kept[4] != 0.0;
    ya_ = kept[5];
  } else {
    const double ratio = pur_ / (2.0 * std::pow(yrm_, 0.25) * mir_);
    no_curve_ = !(ratio > 0.0);
    ya_ = no_curve_ ? 0.0 : std::pow(ratio, kYAExponent);
    Keep_PY_Curve(pt, kCurveWeakRock, key,
                  {xr_, pur_, mir_, yrm_, no_curve_ ? 1.0 : 0.0, ya_, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0,
                   0.0, 0.0, 0.0, 0.0});
  }
  if (no_curve_) Message_File().Write_Line("ERROR 2 BEFORE EQN 11");
  return true;
}

// Depth into the rock mass: rock layers directly above count as rock.
double Weak_Rock_Model::Depth_Into_Rock(const PY_Point& pt) {
  const int L = pt.layer;
  return Kept_At_Layer_Depth(Depth_Terms.depth_into_rock, L, pt.z, [L](double z, bool&) {
    double xr = (z + kDepthOffset) - Soil_Layers.XLayerTop[L];
    for (int K = L - 1; K >= 1 && Is_Rock_Layer(K); --K)
      xr += Soil_Layers.XLayerBottom[K] - Soil_Layers.XLayerTop[K];
    return xr;
  });
}

// From the depth into the rock mass xr_.
void Weak_Rock_Model::Compute_Curve(const PY_Point& pt) {
  const double b = pt.b;
  if (xr_ <= 3.0 * b) {
    pur_ = alpha_ * qur_ * b * (1.0 + 1.4 * xr_ / b);
    mir_ = (100.0 + 400.0 * xr_ / (3.0 * b)) * eir_;
  } else {
    pur_ = 5.2 * alpha_ * qur_ * b;
    mir_ = 500.0 * eir_;
  }
  yrm_ = krm_ * b;
}

double Weak_Rock_Model::P0(double y) const {
  if (no_curve_) return 0.0;
  if (y < ya_) return mir_ * y;
  const double ratio = y / yrm_;
  if (!(ratio > 0.0)) Line(Message_File()).A("ERROR 3").ES(ratio, 12, 4).end();
  return Min_Or_NaN(pur_, pur_ / 2.0 * std::pow(ratio, 0.25));
}

// The initial segment's slope applies as it is, without the multipliers.
double Weak_Rock_Model::Secant_Modulus(const PY_Point& pt, double y) const {
  if (no_curve_) return 0.0;
  if (y < ya_) return mir_;
  return pt.pm * P0(y) / (pt.ym * y);
}

void Weak_Rock_Model::Write_Block(const PY_Point& pt) {
  const bool us = Run_Options.IUNITS == i_Units_USCS;
  const std::string len = Trim_Label(Unit_Labels.UnitLblLen);
  const std::string stress = Trim_Label(Unit_Labels.UnitLblStress);
  const std::string line_load = Trim_Label(Unit_Labels.UnitLblLineLoad);
  Write_PY_Block_Heading("p-y Curve Computed Using Weak Rock Criteria");
  Write_PY_Layer_Lines(pt, 12);
  if (us) {
    Write_PY_Value_Line("Pile diameter", pt.b, 3, Unit_Labels.UnitLblLen);
    Write_PY_Value_Line("Average effective unit weight", 1728.0 * gamma_, 3, Trim_Label(Unit_Labels.UnitLblUnitWt));
  } else {
    Write_PY_Value_Line("Pile diameter", 1000.0 * pt.b, 3, Unit_Labels.UnitLblIn);
    Write_PY_Value_Line("Average effective unit weight", gamma_, 5, Trim_Label(Unit_Labels.UnitLblSubgrade));
  }
  Write_PY_Value_Line("Unconfined compressive strength", qur_, 3, stress);
  Write_PY_Value_Line("Eir", eir_, 0, stress);
  Write_PY_Value_Line("RQD", rqd_, 3, "%");
  Write_PY_Value_Line("k_rm", krm_, 5);
  Write_PY_Value_Line("Alpha_r", alpha_, 3);
  Write_PY_Value_Line("Xr", xr_, 3, Unit_Labels.UnitLblLen);
  // The line "K_ir" carries the initial slope M_ir = K_ir E_ir; "Yu" is the
  // sand-criteria deflection 3b/80, reported for comparison only.
  Write_ES_Line("K_ir", mir_, line_load);
  Write_PY_Value_Line("Yu", 3.0 * pt.b / 80.0, 5, len);
  Write_PY_Value_Line("Yrm", yrm_, 5, len);
  Write_ES_Line("Y_A", ya_, len);
  Write_PY_Value_Line("Pu", pur_, 3, line_load);
  Write_PY_Multiplier_Lines(pt, 5);
}

void Weak_Rock_Model::Report_Deflections(const PY_Point& /*pt*/, PY_Report_Deflections& list) const {
  const double d = 16.0 * yrm_ - ya_;
  list.Add(0.0);
  list.Add(ya_);
  for (double f : {0.02, 0.04, 0.06, 0.08, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}) list.Add(ya_ + f * d);
  list.Add(16.0 * yrm_);
  list.Add(20.0 * yrm_);
}

}  // namespace

void Compute_PY_Weak_Rock(int L) {
  // The shared option is made valid for the other models that read it.
  if (Run_Options.NumCycles <= 0.0) Run_Options.NumCycles = 1.0;
  Weak_Rock_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
