// The two p-y models without soil mechanics: a linear elastic subgrade whose
// modulus the input gives at the top and bottom of the layer ("Elast SG"), and
// curves the user enters at the top and bottom of the layer, interpolated at
// the deflection and then in depth ("User p-y").
#include <cmath>
#include <string>

#include "report_io/errors.h"
#include "report_io/format.h"
#include "report_io/unit_labels.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"

namespace nelvo {

namespace {

// Linear interpolation across a layer; a layer of zero thickness has its top value.
double Across_Layer(double top_value, double bottom_value, double top_depth, double bottom_depth, double z) {
  const double thickness = bottom_depth - top_depth;
  if (thickness == 0.0) return top_value;
  return top_value + (z - top_depth) * (bottom_value - top_value) / thickness;
}

class Elastic_Subgrade_Model : public PY_Model {
 public:
  bool Prepare(const PY_Point& pt) override {
    const int top = 2 * pt.layer - 1;
    const int bottom = 2 * pt.layer;
    const auto& es = Soil_Layers.Soil_Es_Elastic;
    k_ = Across_Layer(es[top], es[bottom], Soil_Layers.Depth_Pts[top], Soil_Layers.Depth_Pts[bottom], pt.z);
    b_ = pt.b;
    return true;
  }
  double P0(double y) const override { return k_ * b_ * y; }
  // A straight line: the same modulus at every deflection, zero included.
  double Secant_Modulus(const PY_Point& pt, double /*y*/) const override { return pt.pm * k_ * b_ / pt.ym; }

  void Write_Block(const PY_Point& pt) override {
    Write_PY_Block_Heading("p-y Curve for Elastic Subgrade");
    Write_PY_Layer_Lines(pt, 10);
    Write_PY_Value_Line("Pile diameter", pt.b, 3, Trim_Label(Unit_Labels.UnitLblLen));
    Write_PY_Value_Line("Elastic subgrade modulus", k_, 3, Trim_Label(Unit_Labels.UnitLblSubgrade));
    Write_PY_Multiplier_Lines(pt, 5);
  }
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override {
    for (int k = 0; k <= 16; ++k) list.Add(0.0125 * k * pt.b);
  }
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. ",
                    "Line 7:  elastic subgrade p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for elastic subgrade", "y(m),  p(kN/m),  for elastic subgrade");
  }

 private:
  double k_ = 0.0;  // subgrade modulus at the point (pci, kN/m3)
  double b_ = 0.0;
};

class User_Curves_Model : public PY_Model {
 public:
  bool Prepare(const PY_Point& pt) override {
    top_ = 2 * pt.layer - 1;
    bottom_ = 2 * pt.layer;
    z_ = pt.z;
    const double ki_top = Soil_Layers.UserPY_P[top_][2] / Soil_Layers.UserPY_Y[top_][2];
    const double ki_bottom = Soil_Layers.UserPY_P[bottom_][2] / Soil_Layers.UserPY_Y[bottom_][2];
    ki_ = In_Depth(ki_top, ki_bottom);
    return true;
  }
  double P0(double y) const override { return In_Depth(On_Curve(top_, y), On_Curve(bottom_, y)); }
  double Secant_Modulus(const PY_Point& pt, double y) const override {
    if (std::fabs(y) < 1.0e-14) return ki_;
    return pt.pm * P0(y) / (pt.ym * y);
  }

  void Write_Block(const PY_Point& pt) override {
    const bool us = Run_Options.IUNITS == i_Units_USCS;
    Write_PY_Block_Heading("p-y Curve Computed by Interpolation Between User-input Curves");
    Write_PY_Layer_Lines(pt, 12);
    Write_PY_Value_Line("Pile diameter", us ? pt.b : pt.b * 1000.0, 3, us ? "in" : "mm");
    Write_PY_Multiplier_Lines(pt, 3);
  }
  void Report_Deflections(const PY_Point& pt, PY_Report_Deflections& list) const override {
    for (double f : {0.0, 0.0002, 0.00125, 0.0025, 0.00375, 0.005, 0.00625, 0.0075, 0.00875, 0.01, 0.01125,
                     0.0125, 0.01375, 0.015, 0.04, 0.075, 0.1})
      list.Add(f * pt.b);
  }
  std::string_view Line7_Text() const override {
    return US_Or_SI("Line 7:  User-input p-y curve depth (in), no. p-y points on curve no. ",
                    "Line 7:  User-input p-y curve depth (m), no. p-y points on curve no. ");
  }
  std::string_view Line8_Text() const override {
    return US_Or_SI("y(in), p(lb/in), for user-input p-y curve", "y(m),  p(kN/m),  for user-input p-y curve");
  }

 private:
  // p of curve c at y: flat beyond the last point, linear between points, and
  // from the origin to the first point when the curve starts above y = 0.
  static double On_Curve(int c, double y) {
    const auto& Y = Soil_Layers.UserPY_Y[c];
    const auto& P = Soil_Layers.UserPY_P[c];
    const int n = Soil_Layers.i_UserPY_NPts[c];
    if (y == Y[1] || n < 2) return P[1];
    if (y > Y[n]) return P[n];
    if (y < Y[1]) return Y[1] > 0.0 && y >= 0.0 ? P[1] * y / Y[1] : P[1];
    int j = n;
    for (int k = 2; k < n; ++k) {
      if (Y[k - 1] < y && y <= Y[k]) {
        j = k;
        break;
      }
    }
    const double dy = Y[j] - Y[j - 1];
    if (dy == 0.0) return P[j - 1];
    return P[j - 1] + (y - Y[j - 1]) * (P[j] - P[j - 1]) / dy;
  }

  // Linear in depth between the top and bottom curves; 0 outside them.
  double In_Depth(double top_value, double bottom_value) const {
    const double z_top = Soil_Layers.UserPY_P[top_][0];
    const double z_bottom = Soil_Layers.UserPY_P[bottom_][0];
    if (z_ < z_top || z_ > z_bottom) return 0.0;
    return Across_Layer(top_value, bottom_value, z_top, z_bottom, z_);
  }

  int top_ = 0;
  int bottom_ = 0;
  double z_ = 0.0;
  double ki_ = 0.0;  // initial modulus: secant to each curve's second point, in depth
};

// A user curve needs two points and a second point at a deflection above zero,
// since its initial modulus is the secant to that point.
bool Check_User_Curves(int L) {
  for (int c : {2 * L - 1, 2 * L}) {
    const int n = Soil_Layers.i_UserPY_NPts[c];
    const bool top = c % 2 == 1;
    std::string which = std::string(top ? "top" : "bottom") + " curve of soil layer " + Fmt_I(L, 0);
    if (n < 2 || n > kMaxUserPYPoints) {
      Report_Input_Error(36,
                         "The user-defined p-y " + which + " has " + Fmt_I(n, 0) +
                             " points; a curve needs 2 to " + Fmt_I(kMaxUserPYPoints, 0) + " points.",
                         "Give every user-defined p-y curve at least two points, the first at y = 0.");
      return false;
    }
    if (!(Soil_Layers.UserPY_Y[c][2] > 0.0)) {
      Report_Input_Error(36,
                         "The second point of the user-defined p-y " + which +
                             " has a deflection y of zero or less; the initial modulus is the secant to that point.",
                         "Enter the points of every user-defined p-y curve with y ascending from 0, "
                         "the second point at a deflection above zero.");
      return false;
    }
  }
  return true;
}

}  // namespace

void Compute_PY_Elastic_Subgrade(int L) {
  Elastic_Subgrade_Model model;
  Run_PY_Generator(L, model);
}

void Compute_PY_User_Input_Curves(int L) {
  if (!Check_User_Curves(L)) return;
  User_Curves_Model model;
  Run_PY_Generator(L, model);
}

}  // namespace nelvo
