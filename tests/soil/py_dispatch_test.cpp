// The p-y frame and dispatch: multipliers, the p-y table cells, node-to-layer
// assignment, the rock bookkeeping, layers without a model and the
// not-a-number reset.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_frame.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

using PY_Dispatch = Soil_Test;

void Set_Modifiers(std::initializer_list<std::array<double, 3>> rows) {
  Run_Options.b_UsePYModifiers = -1;
  auto& m = PY_Modifiers;
  m.i_Num_PY_Modifiers = 0;
  for (const auto& r : rows) {
    ++m.i_Num_PY_Modifiers;
    m.PYMod_Depth[m.i_Num_PY_Modifiers] = r[0];
    m.PYMod_PMult[m.i_Num_PY_Modifiers] = r[1];
    m.PYMod_YMult[m.i_Num_PY_Modifiers] = r[2];
  }
}

TEST_F(PY_Dispatch, MultipliersInterpolateAndStep) {
  Set_Modifiers({{10.0, 0.8, 1.0}, {20.0, 0.6, 2.0}});
  const double depths[] = {9.99, 10.0, 15.0, 20.0, 20.01};
  const double p_expected[] = {1.0, 0.8, 0.7, 0.6, 1.0};
  const double y_expected[] = {1.0, 1.0, 1.5, 2.0, 1.0};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(fn_P_Multiplier_at_Depth_X(depths[k]), p_expected[k], 1e-12) << depths[k];
    EXPECT_NEAR(fn_Y_Multiplier_at_Depth_X(depths[k]), y_expected[k], 1e-12) << depths[k];
  }
  Set_Modifiers({{10.0, 0.8, 1.0}, {10.0, 0.5, 1.0}, {20.0, 0.4, 1.0}});
  EXPECT_DOUBLE_EQ(fn_P_Multiplier_at_Depth_X(10.0), 0.5);
  EXPECT_NEAR(fn_P_Multiplier_at_Depth_X(15.0), 0.45, 1e-12);
  Set_Modifiers({{10.0, 0.8, 3.0}});
  EXPECT_DOUBLE_EQ(fn_P_Multiplier_at_Depth_X(10.0), 1.0);
  Set_Modifiers({{10.0, 0.8, 1.0}, {20.0, 0.6, 2.0}});
  Run_Options.b_UsePYModifiers = 0;
  EXPECT_DOUBLE_EQ(fn_P_Multiplier_at_Depth_X(15.0), 1.0);
}

TEST_F(PY_Dispatch, AStepInTheModifiersActsFromTheNodeAtTheStep) {
  // Elastic subgrade, k = 100 pci, b = 10 in: Es = pm k b / ym, 1000 without modifiers.
  const int L = Add_Layer(kElastSG, 0.0, 100.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 100.0, 100.0);
  Set_Pile(10.0, 100.0, 10);  // nodes every 10 in
  Set_Modifiers({{0.0, 1.0, 1.0}, {40.0, 1.0, 1.0}, {40.0, 0.5, 2.0}, {100.0, 0.5, 2.0}});
  Assign_Nodes_To_Layers(11);
  Compute_PY_Curves_For_Layers(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  for (int i = 1; i <= 11; ++i) {
    const double expected = Pile_Nodes.XNode[i] < 40.0 ? 1000.0 : 250.0;
    EXPECT_DOUBLE_EQ(Pile_Nodes.EsNode[i], expected) << "node " << i;
  }
}

TEST(PY_Table, CellForms) {
  EXPECT_EQ(PY_Table_Cell(0.5), "     0.50000");
  EXPECT_EQ(PY_Table_Cell(123456.7), "     123457.");
  EXPECT_EQ(PY_Table_Cell(2.0e-6), " 2.00000E-06");
  EXPECT_EQ(PY_Table_Cell(5.0e-13), "     0.00000");
  EXPECT_EQ(PY_Table_Cell(-0.0004), " -0.00040000");
  EXPECT_EQ(PY_Table_Cell(1.5e9), " 1.50000E+09");
  EXPECT_EQ(PY_Table_Cell(std::numeric_limits<double>::quiet_NaN()), "Not-a-Number");
  EXPECT_EQ(PY_Table_Cell(2.5, ','), "     2,50000");
}

TEST_F(PY_Dispatch, TableHeadingAndRow) {
  Write_PY_Table_Heading(1);
  Write_PY_Table_Row(0.5, 123456.7);
  Write_PY_Table_Heading(2);
  Write_PY_Table_Heading(3);
  const std::vector<std::string> expected = {"",
                                             "   y, inches         p, lbs/in   ",
                                             "---------------   ---------------",
                                             "       0.50000           123457.",
                                             "",
                                             "   y, meters          p, kN/m    ",
                                             "---------------   ---------------",
                                             "---------------   ---------------"};
  EXPECT_EQ(Report_Text(), expected);
}

TEST_F(PY_Dispatch, NodesAreAssignedToLayersByVerticalDepth) {
  Add_Layer(kSoftClay, 0.0, 42.0);     // nodes 1..5
  Add_Layer(kSoftClay, 42.0, 48.0);    // too thin: no node of its own
  Add_Layer(kSoftClay, 48.0, 70.0);    // nodes 6..7
  Add_Layer(kSoftClay, 70.0, 100.0);   // nodes 8..11: node 8 on the interface, node 11 the tip
  Add_Layer(kSoftClay, 100.0, 120.0);  // below the tip: no node
  Set_Pile(12.0, 100.0, 10);           // nodes every 10 in
  Assign_Nodes_To_Layers(11);
  const auto& top = Pile_Nodes.i_TopNodeInLayer;
  const auto& bottom = Pile_Nodes.i_BottomNodeInLayer;
  EXPECT_EQ(top[1], 1);
  EXPECT_EQ(bottom[1], 5);
  EXPECT_EQ(top[2], 0);
  EXPECT_EQ(bottom[2], 0);
  EXPECT_EQ(top[3], 6);
  EXPECT_EQ(bottom[3], 7);
  EXPECT_EQ(top[4], 8);
  EXPECT_EQ(bottom[4], 11);
  EXPECT_EQ(top[5], 0);
  EXPECT_EQ(bottom[5], 0);
}

TEST_F(PY_Dispatch, LayerWithoutModelKeepsItsPresetModulus) {
  Add_Layer(kFrzSoil, 0.0, 100.0);
  Set_Pile(10.0, 100.0, 10);
  for (int i = 1; i <= 11; ++i) Pile_Nodes.EsNode[i] = 50000.0;
  Assign_Nodes_To_Layers(11);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(Pile_Nodes.EsNode[i], 50000.0);
}

TEST_F(PY_Dispatch, SoilBelowAnElasticSubgradeLayerIsBelowRockAndUsesItsActualDepth) {
  const int rock = Add_Layer(kElastSG, 0.0, 50.0);
  const int clay = Add_Layer(kSoftClay, 50.0, 100.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, rock, 100.0, 100.0);
  Set_Points(Soil_Layers.Soil_C, clay, 5.0, 5.0);
  Set_Points(Soil_Layers.Soil_Eps50, clay, 0.01, 0.01);
  Set_Points(Soil_Layers.Soil_Gamma, rock, 0.03, 0.03);
  Set_Points(Soil_Layers.Soil_Gamma, clay, 0.03, 0.03);
  Layering_Results.XLayerTopEquiv[clay] = 5.0;  // would shift the clay's depth if it applied
  Set_Pile(10.0, 100.0, 10);
  Assign_Nodes_To_Layers(11);
  Compute_PY_Curves_For_Layers(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(PY_Dispatch_State.b_BelowRock[rock], 0);
  EXPECT_EQ(PY_Dispatch_State.b_BelowRock[clay], -1);
  EXPECT_EQ(PY_Dispatch_State.i_Rock_Count, 1);
  // Node 8 at z = 70 with zero deflection takes Klim, which scales with pu at
  // the actual depth: pu = 3cb + gamma z b + J c z = 150 + 21 + 175 = 346 lb/in.
  const double y50 = 2.5 * 0.01 * 10.0;
  const double klim = 0.010772173450159421 * 346.0 / (3.0000000000000004e-05 * y50);
  EXPECT_NEAR(Pile_Nodes.EsNode[8], klim, 1e-9 * klim);
}

TEST_F(PY_Dispatch, NotANumberModulusIsResetOnlyByTheFirstPassForm) {
  const int L = Add_Layer(kUserPY, 0.0, 100.0);
  auto& s = Soil_Layers;
  for (int c : {2 * L - 1, 2 * L}) {
    s.i_UserPY_NPts[c] = 2;
    s.UserPY_Y[c][1] = 0.0;
    s.UserPY_P[c][1] = 0.0;
    s.UserPY_Y[c][2] = 1.0;
    s.UserPY_P[c][2] = std::numeric_limits<double>::quiet_NaN();
  }
  s.UserPY_P[2 * L - 1][0] = 0.0;
  s.UserPY_P[2 * L][0] = 100.0;
  Set_Pile(10.0, 100.0, 10);
  for (int i = 1; i <= 11; ++i) Pile_Nodes.YNode[i] = 0.5;
  Assign_Nodes_To_Layers(11);
  Dispatch_PY_Generators();
  EXPECT_TRUE(std::isnan(Pile_Nodes.EsNode[5]));
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Pile_Nodes.EsNode[5], 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(PY_Dispatch, SoilMovementRewritesTheLoadTerm) {
  const int L = Add_Layer(kElastSG, 0.0, 100.0);
  Set_Points(Soil_Layers.Soil_Es_Elastic, L, 100.0, 100.0);
  Set_Pile(10.0, 100.0, 10);
  Run_Options.b_SoilMoveOne = -1;
  for (int i = 1; i <= 11; ++i) {
    Pile_Nodes.YSoilNode[i] = 0.2;
    Pile_Nodes.WNode[i] = 7.0;
  }
  Assign_Nodes_To_Layers(11);
  Compute_PY_Curves_For_Layers(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  // No distributed load in the run: the load term is the movement times Es.
  EXPECT_DOUBLE_EQ(Pile_Nodes.WNode[6], 0.2 * 1000.0);
  Run_Options.b_SoilMoveOne = 0;
  Pile_Nodes.WNode[6] = 7.0;
  Compute_PY_Curves_For_Layers(1);
  EXPECT_DOUBLE_EQ(Pile_Nodes.WNode[6], 7.0);
}

// On sloping ground the side of a printed curve is that of the pile's
// deflection at the curve's depth, in every model with a slope rule. At 90 in,
// midway between nodes 8 (+0.1 in) and 9 (-0.3 in), the pile moves -0.1 in
// (uphill), while node 1, numbered like the curve, moves downhill: the curve
// must be the one of a pile moving -0.1 in everywhere, and must differ from
// the one of a pile moving +0.1 in (else the case would not test the side).
TEST_F(PY_Dispatch, PrintedCurveOnSlopingGroundTakesTheDeflectionAtItsDepth) {
  struct Case {
    int model;
    const char* name;
  };
  const Case cases[] = {{kSoftClay, "soft clay"},         {kSoftClyJ, "soft clay with J"},
                        {kStfClyBW, "stiff clay, water"}, {kStfClyAW, "stiff clay, no water"},
                        {kStfClyAK, "stiff clay, k"},     {kSand, "sand"},
                        {kAPISand, "API sand"},           {kCemSilt, "cemented silt"}};
  auto report_at = [this](int model, double depth, double y_head, double y_84, double y_96) {
    Close_Output_Files();
    EXPECT_TRUE(Report_File().Open("report.txt", '.'));
    EXPECT_TRUE(Plot_File().Open("plot.txt", '.'));
    EXPECT_TRUE(Message_File().Open("messages.txt", '.'));
    Soil_Layers = Soil_Layers_Table{};
    auto& s = Soil_Layers;
    const int L = Add_Layer(model, 0.0, 720.0);
    Set_Points(s.Soil_Gamma, L, 0.035, 0.035);
    Set_Points(s.Soil_C, L, 5.0, 5.0);
    Set_Points(s.Soil_Phi, L, 30.0, 30.0);
    Set_Points(s.Soil_Eps50, L, 0.01, 0.01);
    Set_Points(s.Soil_J, L, 0.5, 0.5);
    s.Soil_K_Top[L] = s.Soil_K_Bot[L] = 100.0;
    Set_Slope(10.0);
    Set_Pile(24.0, 600.0, 50);
    for (int i = 1; i <= 51; ++i) Pile_Nodes.YNode[i] = y_96;
    Pile_Nodes.YNode[1] = y_head;
    Pile_Nodes.YNode[8] = y_84;
    return Report_Curves_At({depth});
  };
  for (const Case& tc : cases) {
    const auto mixed = report_at(tc.model, 90.0, 1.0, 0.1, -0.3);
    const auto uphill = report_at(tc.model, 90.0, -0.1, -0.1, -0.1);
    const auto downhill = report_at(tc.model, 90.0, 0.1, 0.1, 0.1);
    EXPECT_EQ(mixed, uphill) << tc.name;
    EXPECT_NE(uphill, downhill) << tc.name;
    // Below the tip (600 in) the tip's deflection holds.
    EXPECT_EQ(report_at(tc.model, 660.0, 1.0, 0.1, -0.1), report_at(tc.model, 660.0, -0.1, -0.1, -0.1)) << tc.name;
  }
}

}  // namespace
}  // namespace nelvo::test
