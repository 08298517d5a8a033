// A fixture for the slice model, material-law and integration tests: a fresh
// Section_Work in a US run with the report open, and builders of simple
// sections set up as the section driver sets them.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "report_io/files.h"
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
