// Vuggy limestone ("Vuggy LS"): the bilinear curve and its residual branch
// against hand values at two depths, the multipliers, warning 308, soil
// movement, the zero-strength error, the US/SI pair and the report block.
//
// Hand case (US): b = 24 in, one layer from the ground surface at the pile head
// to 600 in, qu = 1500 psi, gamma' = 0.04 pci, nodes every 12 in.
//   s_u = qu / 2 = 750 psi; k_1 = 2000 s_u = 1.5e6 lb/in^2;
//   y_1 = 0.0004 b = 0.0096 in, p_1 = 0.8 b s_u = 14400 lb/in;
//   second slope 100 s_u = 75000 lb/in^2 up to b s_u = 18000 lb/in at
//   y_2 = 0.0096 + 3600 / 75000 = 0.0576 in (0.0024 b);
//   beyond y_2 the residual 0.5 gamma' b z_g: 57.6 lb/in at 120 in,
//   172.8 lb/in at 360 in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr int kNode120 = 11;
constexpr int kNode360 = 31;
constexpr double kY1 = 0.0096;
constexpr double kY2 = 0.0576;

class Vuggy : public Soil_Test {
 protected:
  int Set_Up(double qu = 1500.0, double length_unit = 1.0, double stress_unit = 1.0, double weight_unit = 1.0) {
    const int L = Add_Layer(kVuggy, 0.0, 600.0 * length_unit);
    Set_Points(Soil_Layers.Soil_Gamma, L, 0.04 * weight_unit, 0.04 * weight_unit);
    Set_Points(Soil_Layers.Soil_C, L, qu * stress_unit, qu * stress_unit);
    Set_Pile(kB * length_unit, 600.0 * length_unit, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Vuggy_Limestone, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(Vuggy, BilinearCurveAndResidualAtTwoDepths) {
  const int L = Set_Up();
  struct Case {
    int node;
    double y;
    double es;
  };
  const Case cases[] = {
      {kNode120, 0.0, 1.5e6},                    // initial slope
      {kNode120, 0.005, 1.5e6},
      {kNode360, -0.005, 1.5e6},
      {kNode120, kY1, 14400.0 / kY1},            // second segment starts at p_1
      {kNode120, 0.03, 15930.0 / 0.03},          // 14400 + 75000 x 0.0204
      {kNode360, 0.03, 15930.0 / 0.03},          // the curve does not depend on depth
      {kNode120, 0.9999999 * kY2, (14400.0 + 75000.0 * (0.9999999 * kY2 - kY1)) / (0.9999999 * kY2)},
      {kNode120, 1.0001 * kY2, 57.6 / (1.0001 * kY2)},  // the failed rock
      {kNode120, 0.1, 57.6 / 0.1},
      {kNode360, -0.1, 172.8 / 0.1},
  };
  for (const Case& tc : cases)
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.es, 1e-9 * tc.es) << "node " << tc.node << " y " << tc.y;
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[308], 0);
}

TEST_F(Vuggy, ZeroDeflectionModulusTakesTheYMultiplierOnly) {
  const int L = Set_Up();
  Run_Options.b_UsePYModifiers = -1;
  auto& m = PY_Modifiers;
  m.i_Num_PY_Modifiers = 2;
  m.PYMod_Depth[1] = 0.0;
  m.PYMod_Depth[2] = 600.0;
  m.PYMod_PMult[1] = m.PYMod_PMult[2] = 0.5;
  m.PYMod_YMult[1] = m.PYMod_YMult[2] = 2.0;
  EXPECT_DOUBLE_EQ(Es_At(L, kNode120, 0.0), 1.5e6 / 2.0);
  // y = 0.06 in is y' = 0.03 on the rock's own curve.
  EXPECT_NEAR(Es_At(L, kNode120, 0.06), 0.5 * 15930.0 / 0.06, 1e-6);
}

// The curve is read at the pile's own deflection and the load term is left as
// it is, whatever the soil movement.
TEST_F(Vuggy, SoilMovementHasNoEffect) {
  const int L = Set_Up();
  Run_Options.b_SoilMoveOne = -1;
  Pile_Nodes.YSoilNode[kNode120] = 0.02;
  Pile_Nodes.WNode[kNode120] = 7.0;
  EXPECT_NEAR(Es_At(L, kNode120, 0.03), 15930.0 / 0.03, 1e-6);
  EXPECT_EQ(Pile_Nodes.WNode[kNode120], 7.0);
}

TEST_F(Vuggy, StrengthOutsideTheTestedRangeWarnsBelowTheLayerTop) {
  struct Case {
    int units;
    double qu;
    int node;
    bool warns;
  };
  const Case cases[] = {
      {1, 999.0, kNode120, true},     {1, 1000.0, kNode120, false},   {1, 2500.0, kNode120, false},
      {1, 2501.0, kNode120, true},    {1, 999.0, 1, false},  // the top node of the layer
      {2, 6894.0, kNode120, true},    {2, 6894.76, kNode120, false},  {2, 17236.89, kNode120, false},
      {2, 17237.0, kNode120, true},   {3, 50.0, kNode120, false},
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    Set_Units(tc.units);
    const int L = Set_Up(tc.qu);
    Es_At(L, tc.node, 0.01);
    EXPECT_EQ(Run_State.i_Warning_Count[308], tc.warns ? 1 : 0) << tc.units << " " << tc.qu << " " << tc.node;
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
  // Every node below the top of the layer warns, in every pass.
  Soil_Layers = Soil_Layers_Table{};
  Reset_Per_Call_State();
  Set_Units(1);
  Set_Up(3000.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Warning_Count[308], 2 * 50);
}

TEST_F(Vuggy, StrengthNotAboveZeroIsInputError36) {
  for (double qu : {0.0, -10.0}) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Set_Up(qu);
    Es_At(L, kNode120, 0.01);
    EXPECT_EQ(Run_State.i_Error_Number, 136) << qu;
  }
  const auto report = Report_Text();
  bool heading = false;
  for (const auto& line : report) heading = heading || line == "**** Input Data Error No. 36 ****";
  EXPECT_TRUE(heading);
}

TEST_F(Vuggy, UsAndSiRunsAgree) {
  int L = Set_Up();
  const double ys[] = {0.0, 0.005, 0.03, 0.1};
  std::vector<double> us;
  for (int node : {kNode120, kNode360})
    for (double y : ys) us.push_back(Es_At(L, node, y));
  Soil_Layers = Soil_Layers_Table{};
  Set_Units(2);
  L = Set_Up(1500.0, kInch, kPsiToKPa, kPciToKNm3);
  size_t k = 0;
  for (int node : {kNode120, kNode360}) {
    for (double y : ys) {
      const double si = Es_At(L, node, y * kInch);
      EXPECT_NEAR(si, us[k] * kPsiToKPa, 1e-9 * si) << node << " " << y;
      ++k;
    }
  }
  // 1500 psi is 10342 kPa, inside the tested range in both systems.
  EXPECT_EQ(Run_State.i_Warning_Count[308], 0);
}

TEST_F(Vuggy, ReportBlockEndsAtTheStrength) {
  Set_Up();
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  size_t start = 0;
  while (start < report.size() && report[start] != "p-y Curve for Vuggy Limestone (Strong Rock) Criteria") ++start;
  const std::vector<std::string> block = {
      "p-y Curve for Vuggy Limestone (Strong Rock) Criteria",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Uniaxial compressive strength", "    1500.000", "psi"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
      "       0.00000           0.00000",
      "       0.00960       14400.00000",  // y_1, p_1
  };
  ASSERT_LT(start + block.size() + 15, report.size());
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(report[start + k], block[k]) << k;
  // Points 3 to 17 step evenly along the second segment to (y_2, b s_u); no
  // empty line of the model's own follows the table.
  for (int n = 3; n <= 17; ++n) {
    const std::string& row = report[start + block.size() + n - 3];
    const double y = kY1 + (n - 2) * (kY2 - kY1) / 15.0;
    EXPECT_NEAR(std::stod(row.substr(0, 14)), y, 1e-5) << row;
    EXPECT_NEAR(std::stod(row.substr(20)), 14400.0 + 75000.0 * (y - kY1), 1e-5) << row;
  }
  EXPECT_EQ(report[start + block.size() + 14], "       0.05760       18000.00000");
  const auto plot = Plot_Text();
  size_t line7 = 0;
  while (line7 < plot.size() && plot[line7].find("Line 7:") == std::string::npos) ++line7;
  ASSERT_LT(line7 + 17, plot.size());
  EXPECT_EQ(plot[line7].substr(104), "Line 7:  Vuggy limestone p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[line7 + 17].substr(104), "Line 8(17): y(in), p(lb/in), for vuggy limestone rock");
}

}  // namespace
}  // namespace nelvo::test
