// A fixture for the slice model, material-law and integration tests: a fresh
// Section_Work in a US run with the report open, and builders of simple
// sections set up as the section driver sets them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_io/files.h"
#include "report_io/unit_labels.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {

class Section_Fixture : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Run_State.i_Error_Number = 0;
    Run_State.i_Section = 1;
    Run_Options.IUNITS = 1;
    Section_Work = Section_Work_Table{};
    Slice_Model = Slice_Model_Table{};
    Slice_State = Slice_State_Table{};
    MC_Work.i_MC_Point = 1;
    MC_Work.i_MC_Thrust = 1;
    MC_Work.MC_Curvature[1][1] = 0.0;
    MC_Work.b_Precracked = 0;
    Report_File().Open("out.lp9o", '.');
  }
  void TearDown() override {
    Close_Output_Files();
    Run_Options.IUNITS = 1;
    Run_State.i_Error_Number = 0;
    Run_Dir::TearDown();
  }
  std::vector<std::string> Closed_Report_Lines() {
    Close_Output_Files();
    return Report_Lines();
  }

  // Concrete of f'c (ksi) with reinforcing bars of 60 ksi.
  void Concrete(double fc) {
    auto& w = Section_Work;
    w.SecFc = fc;
    w.SecFy = 60.0;
    w.SecEs = 29000.0;
    w.i_Steel_Law = 2;
    w.i_Cover_Concrete_Law = 2;
    w.i_Core_Concrete_Law = 1;
  }
  void Rectangle(double width, double depth) {
    Section_Work.i_Composition = 1;
    Section_Work.SecWidth = width;
    Section_Work.SecDepth = depth;
  }
  void Circle(double diameter) {
    Section_Work.i_Composition = 3;
    Section_Work.SecDepth = diameter;
  }
  void Add_Bar(double d, double area, double x, double y) {
    auto& w = Section_Work;
    const int i = ++w.i_Num_Bars;
    w.BarDiam[i] = d;
    w.BarArea[i] = area;
    w.BarX[i] = x;
    w.BarY[i] = y;
  }
  // The octagon (b = 0.2071 w) or chamfered square outline, counter-clockwise.
  void Octagon(double width, double b) {
    auto& w = Section_Work;
    const double a = width / 2;
    const double px[9] = {0, b, a, a, b, -b, -a, -a, -b};
    const double py[9] = {0, -a, -b, b, a, a, b, -b, -a};
    w.i_Composition = 10;
    w.SecDepth = w.SecWidth = width;
    w.i_Num_Outline_Pts = 8;
    for (int k = 1; k <= 8; ++k) {
      w.OutlineX[k] = px[k];
      w.OutlineY[k] = py[k];
    }
  }
  // A 14 in square pile without chamfer (section type 7), f'c = 6 ksi, eight
  // 270 ksi strands of 0.153 sq. in. on a 10 in square, Pi = 200000 lb, 20 per
  // cent loss; the unit factors give its SI form.
  void Square_Prestressed_Pile(double length_unit, double stress_unit, double area_unit) {
    auto& w = Section_Work;
    Pile_Sections.Section[1].i_Section_Type = i_Sec_Square_Prestressed;
    Pile_Sections.Section[1].PrestressLoss = 0.2;
    w.i_Section_Kind = 8;
    w.i_Composition = 1;
    w.SecDepth = w.SecWidth = 14.0 * length_unit;
    w.SecFc = 6.0 * stress_unit;
    w.SecFy = 270.0 * stress_unit;
    w.SecEs = 28000.0 * stress_unit;
    w.i_Steel_Law = 5;
    w.i_Cover_Concrete_Law = 2;
    w.PrestressLoss = 0.2;
    const double xs[8] = {-5, 0, 5, 5, 5, 0, -5, -5}, ys[8] = {-5, -5, -5, 0, 5, 5, 5, 0};
    for (int i = 0; i < 8; ++i) Add_Bar(0.5 * length_unit, 0.153 * area_unit, xs[i] * length_unit, ys[i] * length_unit);
    w.SecLblForce = "kips    ";
    w.SecLblStress = "ksi     ";
    w.SecLblLen = "in      ";
    Unit_Labels.UnitLblMoment8 = "in-kip  ";
  }
  static double Sum(const Slice_Array& a) {
    double s = 0.0;
    for (int i = 1; i <= kMaxSlices; ++i) s += a[i];
    return s;
  }
  // Second moment of the slice areas about mid-depth.
  static double Inertia(const Slice_Array& a) {
    const auto& m = Slice_Model;
    double s = 0.0;
    for (int i = 1; i <= kMaxSlices; ++i) {
      const double arm = m.LoadDirDepth / 2 - m.SliceCenterDepth[i];
      s += a[i] * arm * arm;
    }
    return s;
  }
  static constexpr double kPi = 3.141592653589793;
};

}  // namespace nelvo::test
