// Weak rock ("WeakRock"): p-y values against hand calculations at a shallow and
// a deep point, the depth into the rock mass, the strength and k_rm warnings,
// the input errors, the US/SI pair and the report block.
//
// Hand case (US): b = 24 in, one weak-rock layer from the ground surface at the
// pile head to 600 in, qu = 500 psi, RQD = 40 %, k_rm = 0.0002, E_ir from
// 50000 psi at the top to 110000 psi at 600 in, nodes every 12 in.
//   alpha_r = 1 - 0.006666666667 x 40 = 0.73333333332, y_rm = k_rm b = 0.0048 in.
//   z = 36 in: x_r = 36 <= 3b = 72, p_ur = alpha_r qu b (1 + 1.4 x_r / b)
//              = 8800 x 3.1 = 27280 lb/in; K_ir = 100 + 400 x 36 / 72 = 300,
//              E_ir = 53600 psi, M_ir = 1.608e7 lb/in^2.
//   z = 240 in: x_r > 3b, p_ur = 5.2 x 8800 = 45760 lb/in; K_ir = 500,
//              E_ir = 74000 psi, M_ir = 3.7e7 lb/in^2.
//   y_A = (p_ur / (2 y_rm^0.25 M_ir))^1.333: 4.7692997e-4 in at 36 in,
//   3.1294523e-4 in at 240 in. Beyond y_A, p = (p_ur / 2)(y / y_rm)^0.25 up to
//   p_ur at 16 y_rm = 0.0768 in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil/rock_profiles.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr int kNode36 = 4;
constexpr int kNode240 = 21;
constexpr double kYrm = 0.0048;
constexpr double kYA36 = 4.7692997216221256e-4;
constexpr double kYA240 = 3.1294522854009865e-4;
constexpr double kMir36 = 1.608e7;
constexpr double kMir240 = 3.7e7;
constexpr double kPur36 = 27280.0;
constexpr double kPur240 = 45760.0;

class Weak_Rock : public Soil_Test {
 protected:
  // A weak-rock layer from `top` to 600 in (US) below layers set up by the caller.
  int Add_Weak_Rock(double top, double qu = 500.0, double krm = 0.0002, double eir_top = 50000.0,
                    double eir_bottom = 110000.0) {
    const int L = Add_Layer(kWeakRock, top, 600.0);
    Set_Points(Soil_Layers.Soil_Gamma, L, 0.04, 0.04);
    Set_Points(Soil_Layers.Soil_C, L, qu, qu);
    Set_Points(Soil_Layers.Soil_RQD, L, 40.0, 40.0);
    Set_Points(Soil_Layers.Rock_Krm, L, krm, krm);
    // E_ir grows linearly from 50000 psi at the ground surface.
    Soil_Layers.Soil_K_Top[L] = eir_top + top * (eir_bottom - eir_top) / 600.0;
    Soil_Layers.Soil_K_Bot[L] = eir_bottom;
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Weak_Rock, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
  std::vector<std::string> Report_Curve_At(double depth) {
    Run_Options.b_PrintPYCurves = 1;
    PY_Output_Depths.i_Num_PY_Output_Depths = 1;
    PY_Output_Depths.PYOut_Depth[1] = depth;
    Write_PY_Curves_At_Specified_Depths();
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    return Report_Text();
  }
};

double Quarter_Power(double pur, double y) { return std::min(pur, pur / 2.0 * std::pow(y / kYrm, 0.25)); }

TEST_F(Weak_Rock, SecantModuliAtAShallowAndADeepPoint) {
  const int L = Add_Weak_Rock(0.0);
  struct Case {
    int node;
    double y;
    double es;
  };
  const Case cases[] = {
      // Initial straight segment: the slope M_ir itself.
      {kNode36, 0.0, kMir36},
      {kNode36, kYA36 / 2.0, kMir36},
      {kNode240, -kYA240 / 2.0, kMir240},
      // Quarter-power branch: 16387.174 lb/in at 0.01 in, 24504.540 at 0.05 in.
      {kNode36, 0.01, 16387.173847184687 / 0.01},
      {kNode36, 0.05, 24504.54044004788 / 0.05},
      {kNode240, 0.01, 27488.16257720181 / 0.01},
      {kNode240, -0.05, 41104.39040782949 / 0.05},
      // Plateau.
      {kNode36, 0.2, kPur36 / 0.2},
      {kNode240, 0.2, kPur240 / 0.2},
  };
  for (const Case& tc : cases)
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.es, 1e-8 * tc.es) << "node " << tc.node << " y " << tc.y;
  // The closed form of the branch at the first point beyond y_A.
  const double es = Quarter_Power(kPur36, 1.5 * kYA36) / (1.5 * kYA36);
  EXPECT_NEAR(Es_At(L, kNode36, 1.5 * kYA36), es, 1e-9 * es);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[3071] + Run_State.i_Warning_Count[3072], 0);
}

TEST_F(Weak_Rock, MultipliersScaleTheCurveButNotTheInitialSlope) {
  const int L = Add_Weak_Rock(0.0);
  Run_Options.b_UsePYModifiers = -1;
  auto& m = PY_Modifiers;
  m.i_Num_PY_Modifiers = 2;
  m.PYMod_Depth[1] = 0.0;
  m.PYMod_Depth[2] = 600.0;
  m.PYMod_PMult[1] = m.PYMod_PMult[2] = 0.5;
  m.PYMod_YMult[1] = m.PYMod_YMult[2] = 2.0;
  // y = 0.02 in is y' = 0.01 on the rock's own curve.
  EXPECT_NEAR(Es_At(L, kNode36, 0.02), 0.5 * 16387.173847184687 / 0.02, 1e-6);
  EXPECT_NEAR(Es_At(L, kNode36, kYA36), kMir36, 1e-9 * kMir36);  // y' = y_A / 2
}

// x_r adds the thickness of every rock layer directly above; the first layer of
// another model stops the sum. At z = 36 in in a weak rock starting at 24 in:
// x_r = 36 in with 24 in of rock above (p_ur = 27280 lb/in), 12 in when a clay
// layer lies between (p_ur = 8800 x (1 + 1.4 x 0.5) = 14960 lb/in).
TEST_F(Weak_Rock, DepthIntoTheRockMassCountsTheRockLayersDirectlyAbove) {
  struct Case {
    int upper;
    int middle;
    double pur;
  };
  const Case cases[] = {
      {kVuggy, kMassRock, kPur36},
      {kWeakRock, kVuggy, kPur36},
      {kVuggy, kSoftClay, 14960.0},
      {kSoftClay, kWeakRock, 21120.0},  // x_r = 24 in: 8800 x (1 + 1.4 x 1)
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Add_Layer(tc.upper, 0.0, 12.0);
    Add_Layer(tc.middle, 12.0, 24.0);
    const int L = Add_Weak_Rock(24.0);
    // On the plateau p = p_ur.
    EXPECT_NEAR(Es_At(L, kNode36, 1.0), tc.pur, 1e-6 * tc.pur) << tc.upper << " " << tc.middle;
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
}

TEST_F(Weak_Rock, StrengthAndKrmWarnings) {
  struct Case {
    int units;
    double qu;
    double krm;
    int warning;  // 0: none
  };
  const Case cases[] = {
      {1, 99.0, 0.0002, 3071},    {1, 100.0, 0.0002, 0},      {1, 1000.0, 0.0002, 0},
      {1, 1001.0, 0.0002, 3072},  {2, 689.0, 0.0002, 3073},   {2, 689.5, 0.0002, 0},
      {2, 6895.0, 0.0002, 0},     {2, 6896.0, 0.0002, 3074},  {3, 50.0, 0.0002, 0},
      {1, 500.0, 0.00004, 316},   {1, 500.0, 0.00005, 0},     {1, 500.0, 0.0005, 0},
      {1, 500.0, 0.0006, 317},    {1, 500.0, 0.01, 317},  // the largest value accepted
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    Set_Units(tc.units);
    const int L = Add_Weak_Rock(0.0, tc.qu, tc.krm);
    Es_At(L, kNode36, 0.01);
    EXPECT_EQ(Run_State.i_Error_Number, 0) << tc.qu << " " << tc.krm;
    int raised = 0;
    for (int w : {3071, 3072, 3073, 3074, 316, 317}) {
      EXPECT_EQ(Run_State.i_Warning_Count[w], w == tc.warning ? 1 : 0) << tc.units << " " << tc.qu << " " << w;
      raised += Run_State.i_Warning_Count[w];
    }
    EXPECT_EQ(raised, tc.warning == 0 ? 0 : 1);
  }
}

// A depth on a layer interface takes a blended strength and skips the strength
// checks: a zero strength there gives no resistance and no error at the first
// node of the layer.
TEST_F(Weak_Rock, InterfaceStrengthSkipsTheChecks) {
  const int sand = Add_Layer(kSand, 0.0, 24.0);
  Set_Points(Soil_Layers.Soil_Gamma, sand, 0.04, 0.04);
  const int L = Add_Weak_Rock(24.0, 0.0);
  Soil_Layers.Soil_C[2 * L] = 500.0;
  const int top_node = 3;  // z = 24 in
  EXPECT_EQ(Es_At(L, top_node, 0.0), 0.0);
  EXPECT_EQ(Es_At(L, top_node, 0.01), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[3071], 0);
  const auto messages = Message_Text();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "ERROR 2 BEFORE EQN 11");
}

TEST_F(Weak_Rock, InputErrors) {
  struct Case {
    const char* what;
    double qu;
    double krm;
    double eir;
    double rqd;
    int first_node;  // first node of the range solved
    int error;
  };
  const Case cases[] = {
      {"zero strength", 0.0, 0.0002, 50000.0, 40.0, kNode36, 162},
      {"negative strength", -5.0, 0.0002, 50000.0, 40.0, kNode36, 162},
      {"strength practically zero below the first node", 5.0e-11, 0.0002, 50000.0, 40.0, kNode36 - 1, 116},
      {"k_rm zero", 500.0, 0.0, 50000.0, 40.0, kNode36, 163},
      {"k_rm above 0.01", 500.0, 0.0101, 50000.0, 40.0, kNode36, 163},
      {"E_ir zero", 500.0, 0.0002, 0.0, 40.0, kNode36, 136},
      {"E_ir negative", 500.0, 0.0002, -1000.0, 40.0, kNode36, 136},
      {"RQD above 100", 500.0, 0.0002, 50000.0, 120.0, kNode36, 149},
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Add_Weak_Rock(0.0, tc.qu, tc.krm, tc.eir, tc.eir);
    Set_Points(Soil_Layers.Soil_RQD, L, tc.rqd, tc.rqd);
    Pile_Nodes.YNode[kNode36] = 0.01;
    Pile_Solution.i_FirstNodeOfLayer = tc.first_node;
    Pile_Solution.i_LastNodeOfLayer = kNode36;
    Compute_PY_Weak_Rock(L);
    EXPECT_EQ(Run_State.i_Error_Number, tc.error) << tc.what;
  }
}

TEST_F(Weak_Rock, ZeroStrengthBlock) {
  const int L = Add_Weak_Rock(0.0, 0.0);
  Es_At(L, kNode36, 0.01);
  ASSERT_EQ(Run_State.i_Error_Number, 162);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 62 ****",
      "",
      "Problem:   The input value for compressive strength is less than or equal to zero.",
      "",
      "Solution:  Check the input values for layer 1",
  };
  const auto messages = Message_Text();
  ASSERT_EQ(messages.size(), block.size());
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(messages[k], block[k]) << k;
}

TEST_F(Weak_Rock, KrmOutOfRangeBlockListsTheInput) {
  const int L = Add_Weak_Rock(0.0, 500.0, 0.0);
  Es_At(L, kNode36, 0.01);
  ASSERT_EQ(Run_State.i_Error_Number, 163);
  const std::vector<std::string> report63 = {
      "**** Input Data Error No. 63 ****",
      "",
      "Problem:  The input value for k_rm for weak rock is less than or equal to zero ",
      "          or greater than 0.01 at depth = 36.000 in",
      "Solution: Check the input values for layer 1",
      "",
      "The input data are:",
      "",
      "   Depth        k_rm   ",
      "   in ",
      "----------   ----------",
      "      0.00         0.00",
      "  600.0000         0.00",
      "",
      "",
      "",
      "Nelvo ended prematurely due to input error number INP00163",
  };
  const auto report = Report_Text();
  ASSERT_EQ(report.size(), report63.size());
  for (size_t k = 0; k < report63.size(); ++k) EXPECT_EQ(report[k], report63[k]) << k;
  const auto messages = Message_Text();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[3], report63[3]);
}

// The same physical rock and pile in SI units give the same moduli, converted.
TEST_F(Weak_Rock, UsAndSiRunsAgree) {
  int L = Add_Weak_Rock(0.0);
  const double ys[] = {0.0, 0.01, 0.05, 0.2};
  std::vector<double> us;
  for (int node : {kNode36, kNode240})
    for (double y : ys) us.push_back(Es_At(L, node, y));

  Soil_Layers = Soil_Layers_Table{};
  Set_Units(2);
  L = Add_Layer(kWeakRock, 0.0, 600.0 * kInch);
  Set_Points(Soil_Layers.Soil_Gamma, L, 0.04 * kPound / std::pow(kInch, 3), 0.04 * kPound / std::pow(kInch, 3));
  Set_Points(Soil_Layers.Soil_C, L, 500.0 * kPsiToKPa, 500.0 * kPsiToKPa);
  Set_Points(Soil_Layers.Soil_RQD, L, 40.0, 40.0);
  Set_Points(Soil_Layers.Rock_Krm, L, 0.0002, 0.0002);
  Soil_Layers.Soil_K_Top[L] = 50000.0 * kPsiToKPa;
  Soil_Layers.Soil_K_Bot[L] = 110000.0 * kPsiToKPa;
  Set_Pile(kB * kInch, 600.0 * kInch, 50);
  size_t k = 0;
  for (int node : {kNode36, kNode240}) {
    for (double y : ys) {
      const double si = Es_At(L, node, y * kInch);
      EXPECT_NEAR(si, us[k] * kPsiToKPa, 1e-6 * si) << node << " " << y;
      ++k;
    }
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Weak_Rock, ReportBlockAndPlotRecords) {
  Add_Weak_Rock(0.0);
  const auto report = Report_Curve_At(36.0);
  size_t start = 0;
  while (start < report.size() && report[start] != "p-y Curve Computed Using Weak Rock Criteria") ++start;
  const std::vector<std::string> block = {
      "p-y Curve Computed Using Weak Rock Criteria",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "       3.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "       3.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in "),
      Labelled("Average effective unit weight", "      69.120", "pcf"),
      Labelled("Unconfined compressive strength", "     500.000", "psi"),
      Labelled("Eir", "      53600.", "psi"),
      Labelled("RQD", "      40.000", "%"),
      Labelled("k_rm", "     0.00020"),
      Labelled("Alpha_r", "       0.733"),
      Labelled("Xr", "      36.000", "in "),
      Labelled("K_ir", " 1.60800E+07", "lb/in"),
      Labelled("Yu", "     0.90000", "in"),
      Labelled("Yrm", "     0.00480", "in"),
      Labelled("Y_A", " 4.76930E-04", "in"),
      Labelled("Pu", "   27280.000", "lb/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  ASSERT_LT(start + block.size() + 17, report.size());
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(report[start + k], block[k]) << k;
  // Points: 0, y_A, y_A + f (16 y_rm - y_A), 16 y_rm, 20 y_rm; the last two on
  // the plateau (at 16 y_rm the branch meets it exactly). One empty line after.
  const size_t rows = start + block.size();
  EXPECT_EQ(report[rows], "       0.00000           0.00000");
  EXPECT_EQ(report[rows + 15], "       0.07680       27280.00000");
  EXPECT_EQ(report[rows + 16], "       0.09600       27280.00000");
  EXPECT_EQ(report[rows + 17], "");

  const auto plot = Plot_Text();
  size_t line7 = 0;
  while (line7 < plot.size() && plot[line7].find("Line 7:") == std::string::npos) ++line7;
  ASSERT_LT(line7 + 17, plot.size());
  EXPECT_EQ(plot[line7].substr(104), "Line 7:  Weak rock p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[line7 + 2].substr(104), "Line 8(2): y(in), p(lb/in), for weak rock");
  EXPECT_NEAR(Plot_Real(plot[line7 + 2], 1), kYA36, 1e-10);
  // At y_A itself the quarter-power branch holds; with the exponent 1.333 it
  // lies a little below M_ir y_A = 7669.034 lb/in.
  EXPECT_NEAR(Plot_Real(plot[line7 + 2], 2), Quarter_Power(kPur36, kYA36), 2e-3);
  EXPECT_NEAR(Quarter_Power(kPur36, kYA36), 7658.0415, 1e-4);
  const double y9 = kYA36 + 0.3 * (16.0 * kYrm - kYA36);  // point 9
  EXPECT_NEAR(Plot_Real(plot[line7 + 9], 2), Quarter_Power(kPur36, y9), 2e-3);
}

TEST(Weak_Rock_Profiles, RqdAndKrmAtInterfacesAndTheProfileBottom) {
  Soil_Layers = Soil_Layers_Table{};
  Pile_Sections = Pile_Sections_Table{};
  Reset_Per_Call_State();
  auto& s = Soil_Layers;
  s.i_Number_of_Layers = 2;
  s.i_Num_Depth_Pts = 4;
  s.Depth_Pts = {0.0, 0.0, 100.0, 100.0, 300.0};
  s.Soil_RQD = {0.0, 20.0, 40.0, 60.0, 80.0};
  s.Rock_Krm = {0.0, 0.0001, 0.0002, 0.0004, 0.0008};
  Pile_Sections.PileLength = 300.0;
  struct Case {
    double x;
    double rqd;
    double krm;
  };
  const Case cases[] = {
      {50.0, 30.0, 0.00015},   // linear inside layer 1
      {100.0, 50.0, 0.0004},   // interface: RQD mean, k_rm of the lower layer
      {200.0, 70.0, 0.0006},
      {300.0, 80.0, 0.0008},   // the deepest point
  };
  for (const Case& tc : cases) {
    EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(tc.x), tc.rqd) << tc.x;
    EXPECT_DOUBLE_EQ(fn_Krm_at_Depth_X(tc.x, tc.x < 100.0 ? 1 : 2), tc.krm) << tc.x;
  }
  // A zero RQD below the interface gives the upper value.
  s.Soil_RQD[3] = 0.0;
  EXPECT_DOUBLE_EQ(fn_RQD_at_Depth_X(100.0), 40.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

}  // namespace
}  // namespace nelvo::test
