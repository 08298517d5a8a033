// Elastic subgrade and user-defined p-y curves, and the report of p-y curves at
// specified depths around them (depth errors, depths outside every layer).
#include <gtest/gtest.h>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

using Elastic_User = Soil_Test;

TEST_F(Elastic_User, ElasticSubgradeModulusIsLinearInDepthAndIndependentOfDeflection) {
  // k from 100 pci at 120 in to 300 pci at 240 in; b = 24 in; at 180 in k = 200:
  // Es = k b = 4800 lb/in^2 at any deflection.
  Add_Layer(kSoftClay, 0.0, 120.0);
  const int L = Add_Layer(kElastSG, 120.0, 240.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 100.0, 300.0);
  Set_Pile(24.0, 240.0, 20);  // 12 in increments: node 16 at 180 in
  for (double y : {0.0, 0.1, 5.0}) {
    Solve_Node(Compute_PY_Elastic_Subgrade, L, 16, y);
    EXPECT_DOUBLE_EQ(Pile_Nodes.EsNode[16], 4800.0) << y;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Top curve (0,0), (0.5,100), (1,150) at the layer top; the bottom curve has
// three times its p. Node 16 lies at mid-depth.
class User_Curves : public Soil_Test {
 protected:
  int Set_Up_Curves(double bottom_curve_depth = 240.0) {
    const int L = Add_Layer(kUserPY, 120.0, 240.0);
    auto& s = Soil_Layers;
    const double y[] = {0.0, 0.5, 1.0};
    const double p[] = {0.0, 100.0, 150.0};
    for (int c : {2 * L - 1, 2 * L}) {
      const double scale = c == 2 * L ? 3.0 : 1.0;
      s.i_UserPY_NPts[c] = 3;
      for (int j = 1; j <= 3; ++j) {
        s.UserPY_Y[c][j] = y[j - 1];
        s.UserPY_P[c][j] = scale * p[j - 1];
      }
    }
    s.UserPY_P[2 * L - 1][0] = 120.0;
    s.UserPY_P[2 * L][0] = bottom_curve_depth;
    Set_Pile(24.0, 240.0, 20);
    return L;
  }
};

TEST_F(User_Curves, InterpolatedAtTheDeflectionThenInDepth) {
  const int L = Set_Up_Curves();
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      {11, 0.5, 100.0},   // top curve at its second point
      {11, 0.75, 125.0},  // between points
      {11, 2.0, 150.0},   // flat beyond the last point
      {16, 0.5, 200.0},   // mid-depth: mean of 100 and 300
      {16, 0.75, 250.0},
      {21, 1.0, 450.0},   // bottom curve
  };
  for (const Case& tc : cases) {
    Solve_Node(Compute_PY_User_Input_Curves, L, tc.node, tc.y);
    EXPECT_NEAR(Pile_Nodes.EsNode[tc.node], tc.p / tc.y, 1e-12) << tc.node << " " << tc.y;
  }
  // Zero deflection: the initial modulus, the secant to the second point, in depth.
  Solve_Node(Compute_PY_User_Input_Curves, L, 11, 0.0);
  EXPECT_DOUBLE_EQ(Pile_Nodes.EsNode[11], 200.0);
  Solve_Node(Compute_PY_User_Input_Curves, L, 16, 0.0);
  EXPECT_DOUBLE_EQ(Pile_Nodes.EsNode[16], 400.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(User_Curves, DeeperThanTheBottomCurveGivesNoResistance) {
  const int L = Set_Up_Curves(200.0);
  Solve_Node(Compute_PY_User_Input_Curves, L, 20, 0.5);  // 228 in
  EXPECT_EQ(Pile_Nodes.EsNode[20], 0.0);
}

TEST_F(User_Curves, CurveStartingAboveZeroDeflectionRunsFromTheOrigin) {
  const int L = Set_Up_Curves();
  for (int c : {2 * L - 1, 2 * L}) {
    Soil_Layers.UserPY_Y[c][1] = 0.2;
    Soil_Layers.UserPY_P[c][1] = 60.0;
  }
  // p = 30 at y = 0.1 on the line from the origin to (0.2, 60); neither the
  // first segment extended (46.7) nor the last one (60).
  Solve_Node(Compute_PY_User_Input_Curves, L, 11, 0.1);
  EXPECT_DOUBLE_EQ(Pile_Nodes.EsNode[11], 300.0);
}

TEST_F(User_Curves, CurveWithoutASecondPointIsInputError36) {
  const int L = Set_Up_Curves();
  Soil_Layers.i_UserPY_NPts[2 * L] = 1;
  Assign_Nodes_To_Layers(21);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 136);
  Run_State.i_Error_Number = 0;
  Soil_Layers.i_UserPY_NPts[2 * L] = 3;
  Soil_Layers.UserPY_Y[2 * L - 1][2] = 0.0;
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 136);
  const auto messages = Message_Text();
  bool heading = false;
  for (const auto& l : messages) heading = heading || l == "**** Input Data Error No. 36 ****";
  EXPECT_TRUE(heading);
}

TEST_F(Elastic_User, ElasticSubgradeReportBlockAndRecords) {
  const int L = Add_Layer(kElastSG, 0.0, 240.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 200.0, 200.0);
  Set_Pile(24.0, 240.0, 20);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 60.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  const std::vector<std::string> expected = {
      "p-y Curve for Elastic Subgrade",
      "",
      Labelled("Soil Layer Number", "         1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "       5.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "       5.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Elastic subgrade modulus", "     200.000", "pci"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  ASSERT_GE(report.size(), 7 + expected.size() + 17);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[7 + k], expected[k]) << k;
  // Last point: y = 0.2 b = 4.8 in, p = k b y = 200 x 24 x 4.8.
  EXPECT_EQ(report[7 + expected.size() + 16], "       4.80000       23040.00000");
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  elastic subgrade p-y curve depth (in) , no. p-y points on curve no. 1");
  EXPECT_EQ(plot[18].substr(104), "Line 8(17): y(in), p(lb/in), for elastic subgrade");
}

TEST_F(Elastic_User, OutputDepthAboveTheGroundSurfaceIsInputError23) {
  const int L = Add_Layer(kElastSG, 24.0, 240.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 200.0, 200.0);
  Set_Pile(24.0, 240.0, 20);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 2;
  PY_Output_Depths.PYOut_Depth[1] = 12.0;
  PY_Output_Depths.PYOut_Depth[2] = 60.0;
  Write_PY_Curves_At_Specified_Depths();
  EXPECT_EQ(Run_State.i_Error_Number, 123);
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u);
  EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+01    0", "Line 7:  p-y curve depth, no. p-y points"));
  const auto messages = Message_Text();
  const std::vector<std::string> block = {
      "**** Input Data Error No. 23 (This error is non-fatal) ****",
      "",
      "p-y curves cannot be generated at depth number 1",
      "The specified depth for the generated p-y curve is 12.000 in",
      "This depth is above the ground surface for this soil profile.",
      "",
      "The elevation of the ground surface is 24.000 in below the top of the pile.",
      ""};
  ASSERT_GE(messages.size(), 2 + block.size());
  EXPECT_EQ(std::vector<std::string>(messages.begin() + 2, messages.begin() + 2 + block.size()), block);
  EXPECT_DOUBLE_EQ(Pile_Nodes.XNode[2], 12.0);  // the grid is restored
}

TEST_F(Elastic_User, OutputDepthBelowEveryLayerGetsNoCurve) {
  const int L = Add_Layer(kElastSG, 0.0, 120.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 200.0, 200.0);
  Set_Pile(24.0, 240.0, 20);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 2;
  PY_Output_Depths.PYOut_Depth[1] = 60.0;
  PY_Output_Depths.PYOut_Depth[2] = 180.0;
  Write_PY_Curves_At_Specified_Depths();
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 1u + 17u);
  EXPECT_EQ(plot[0], Plot_Line("    2", "Line 6 : number of output p-y curves"));
}

}  // namespace
}  // namespace nelvo::test
