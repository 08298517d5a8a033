// Test set-up for the soil-response routines: the output files open in a
// temporary directory, the tables cleared, and helpers that describe a layered
// profile, the pile width and the node grid directly in the tables.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "tables/angle_constants.h"
#include "report_io/files.h"
#include "soil/layer_assignment.h"
#include "report_io/unit_labels.h"
#include "tables/input_controls.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/reset.h"
#include "tables/run_options.h"
#include "tables/run_state.h"
#include "tables/soil_layers.h"
#include "tables/soil_results.h"
#include "test_support.h"

namespace nelvo::test {

// Model indices of Soil_Model_Codes.
enum Soil_Model {
  kSoftClay = 1,
  kSoftClyJ = 2,
  kStfClyBW = 3,
  kStfClyAW = 4,
  kStfClyAK = 5,
  kSand = 6,
  kAPISand = 7,
  kHyLiqSnd = 9,
  kWeakRock = 10,
  kVuggy = 11,
  kPiedmont = 12,
  kMassRock = 13,
  kCemSilt = 15,
  kElastSG = 16,
  kUserPY = 17,
  kFrzSoil = 18,
};

// Exact unit factors for the US/SI pairs: inch to metre, pound to kilonewton.
inline constexpr double kInch = 0.0254;               // m
inline constexpr double kPound = 4.4482216152605e-3;  // kN
inline constexpr double kPsiToKPa = kPound / (kInch * kInch);
inline constexpr double kPciToKNm3 = kPound / (kInch * kInch * kInch);

class Soil_Test : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Build_Startup_Tables();
    Reset_Per_Call_State();
    Soil_Layers = Soil_Layers_Table{};
    Ground_Geometry = Ground_Geometry_Table{};
    PY_Modifiers = PY_Modifiers_Table{};
    PY_Output_Depths = PY_Output_Depths_Table{};
    Pile_Nodes = Pile_Nodes_Table{};
    Pile_Solution = Pile_Solution_Table{};
    Pile_Sections = Pile_Sections_Table{};
    Section_Profile = Section_Profile_Table{};
    Layering_Results = Layering_Results_Table{};
    PY_Dispatch_State = PY_Dispatch_State_Table{};
    Run_Options = Run_Options_Table{};
    Set_Units(1);
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    ASSERT_TRUE(Plot_File().Open("plot.txt", '.'));
    ASSERT_TRUE(Message_File().Open("messages.txt", '.'));
  }
  void TearDown() override {
    Close_Output_Files();
    Run_Dir::TearDown();
  }

  static void Set_Units(int iunits) {
    Run_Options.IUNITS = iunits;
    Set_Unit_Labels(iunits);
  }

  // Appends layer L from top to bottom (computation units) with model index m;
  // its two profile points take the depths. Properties are set by the caller.
  static int Add_Layer(int model, double top, double bottom) {
    auto& s = Soil_Layers;
    const int L = ++s.i_Number_of_Layers;
    s.i_SoilLayer_py_Type[L] = model;
    s.XLayerTop[L] = top;
    s.XLayerBottom[L] = bottom;
    s.Depth_Pts[2 * L - 1] = top;
    s.Depth_Pts[2 * L] = bottom;
    s.Depth_Pts_Wt[2 * L - 1] = top;
    s.Depth_Pts_Wt[2 * L] = bottom;
    s.i_Num_Depth_Pts = 2 * L;
    s.i_Num_Depth_Pts_Wt = 2 * L;
    s.GroundSurfaceDepth = s.XLayerTop[1];
    return L;
  }
  // Top and bottom values of a profile column for layer L.
  static void Set_Points(std::array<double, kSoilProfilePoints + 1>& column, int L, double top, double bottom) {
    column[2 * L - 1] = top;
    column[2 * L] = bottom;
  }

  // A uniform pile of width b and length `length`, and a grid of `increments`
  // equal increments (vertical pile unless the batter angle is set).
  static void Set_Pile(double b, double length, int increments) {
    Pile_Sections.i_Num_Sections = 1;
    Pile_Sections.PileLength = length;
    auto& p = Section_Profile;
    p.i_Num_Section_Points = 2;
    p.Depth[1] = 0.0;
    p.Depth[2] = length;
    p.Width[1] = p.Width[2] = b;
    p.Inertia[1] = p.Inertia[2] = 1.0;
    p.Modulus[1] = p.Modulus[2] = 1.0;
    p.Area[1] = p.Area[2] = 1.0;
    Run_Options.NumberPileIncrements = increments;
    auto& sol = Pile_Solution;
    sol.PileIncrement = length / increments;
    sol.i_Number_of_Nodes = increments + 1;
    for (int i = 1; i <= sol.i_Number_of_Nodes; ++i) {
      Pile_Nodes.XNode[i] = (i - 1) * sol.PileIncrement;
      Pile_Nodes.XNodeVertical[i] = Pile_Nodes.XNode[i] * std::cos(Ground_Geometry.BatterAngle);
    }
  }

  // Runs the solver-mode generator of one node by itself.
  static void Solve_Node(void (*generator)(int), int L, int node, double deflection) {
    Pile_Nodes.YNode[node] = deflection;
    Pile_Solution.i_FirstNodeOfLayer = node;
    Pile_Solution.i_LastNodeOfLayer = node;
    generator(L);
  }

  // Ground slope and pile batter, degrees.
  static void Set_Slope(double slope_deg, double batter_deg = 0.0) {
    Ground_Geometry.SlopeAngle = slope_deg * kPi / 180.0;
    Ground_Geometry.BatterAngle = batter_deg * kPi / 180.0;
    Ground_Geometry.EffSlopeAngle = Ground_Geometry.SlopeAngle - Ground_Geometry.BatterAngle;
  }

  // One point of a sand-type layer stated once in US and once in SI units.
  struct US_SI_Case {
    int node;
    bool cyclic;
    double y_in;
    double slope_deg;
    bool default_k;  // k = 0 asks the model for its default
  };
  // A 600 in sand-type layer (unit weight gamma in pci, friction angle phi, k in
  // pci) on a pile of width b in of 50 increments, solved at each case in US and
  // in SI units: the SI secant modulus must be the US one in kPa/psi.
  static void Expect_Same_Modulus_In_US_And_SI(int model, void (*generator)(int), double gamma, double phi,
                                               double k, double b, std::initializer_list<US_SI_Case> cases) {
    for (const US_SI_Case& pt : cases) {
      double es[2] = {0.0, 0.0};
      for (int iunits : {1, 2}) {
        const bool si = iunits == 2;
        const double len = si ? kInch : 1.0;
        const double weight = si ? kPciToKNm3 : 1.0;
        Soil_Layers = Soil_Layers_Table{};
        Set_Units(iunits);
        Run_Options.b_CyclicLoading = pt.cyclic ? -1 : 0;
        const int L = Add_Layer(model, 0.0, 600.0 * len);
        Set_Points(Soil_Layers.Soil_Gamma, L, gamma * weight, gamma * weight);
        Set_Points(Soil_Layers.Soil_Phi, L, phi, phi);
        Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = pt.default_k ? 0.0 : k * weight;
        Set_Slope(pt.slope_deg);
        Set_Pile(b * len, 600.0 * len, 50);
        Solve_Node(generator, L, pt.node, pt.y_in * len);
        es[iunits - 1] = Pile_Nodes.EsNode[pt.node];
      }
      EXPECT_GT(es[0], 0.0);
      EXPECT_NEAR(es[1] / (es[0] * kPsiToKPa), 1.0, 1e-8) << "node " << pt.node << " y " << pt.y_in;
    }
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }

  // Reports the p-y curves at the given depths (report mode, as after the
  // first load case) and returns the report.
  std::vector<std::string> Report_Curves_At(std::initializer_list<double> depths) {
    Run_Options.b_PrintPYCurves = 1;
    PY_Output_Depths.i_Num_PY_Output_Depths = static_cast<int>(depths.size());
    int i = 0;
    for (double d : depths) PY_Output_Depths.PYOut_Depth[++i] = d;
    Write_PY_Curves_At_Specified_Depths();
    Run_Options.b_PrintPYCurves = 0;
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    return Report_Text();
  }

  std::vector<std::string> Report_Text() {
    Report_File().Close();
    return Read_Lines("report.txt");
  }
  std::vector<std::string> Plot_Text() {
    Plot_File().Close();
    return Read_Lines("plot.txt");
  }
  std::vector<std::string> Message_Text() {
    Message_File().Close();
    return Read_Lines("messages.txt");
  }
};

// A report line in the labelled form: label to column 55, "= " and the value
// cell, then a blank and the unit when there is one.
inline std::string Labelled(std::string_view label, std::string_view cell, std::string_view unit = {}) {
  std::string s(label);
  s.resize(55, ' ');
  s += "= ";
  s += cell;
  if (!unit.empty()) {
    s += ' ';
    s += unit;
  }
  return s;
}

// Index of the first line equal to `text` from `from` on; lines.size() when none.
inline size_t Index_Of(const std::vector<std::string>& lines, const std::string& text, size_t from = 0) {
  for (size_t k = from; k < lines.size(); ++k)
    if (lines[k] == text) return k;
  return lines.size();
}

// The lines that start with `prefix`, in order.
inline std::vector<std::string> Lines_Starting(const std::vector<std::string>& lines, const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : lines)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// A plot record: fields padded to column 104, then the label.
inline std::string Plot_Line(std::string fields, std::string_view label) {
  fields.resize(104, ' ');
  return fields + std::string(label);
}

// Value of the k-th ES15.7 field of a plot record.
inline double Plot_Real(const std::string& record, int k) { return std::stod(record.substr(15 * (k - 1), 15)); }

}  // namespace nelvo::test
