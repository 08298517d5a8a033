// Stiff clay with free water ("StfClyBW"): the depth coefficients, static and
// cyclic curves at two depths against hand calculations, the initial line k z,
// the defaults of k and epsilon-50, the sloping-ground factor, the input error
// and the strength warnings, the not-a-number note, the US/SI pair, and the
// report block and plot records of one curve.
//
// Hand case (US): b = 24 in, c = 1500 psf = 10.416667 psi (uniform, so the
// average cohesion ca = c), gamma' = 60 pcf = 0.0347222 pci, eps50 = 0.005,
// k = 500 pci; one layer from the pile head (ground surface) to 600 in.
//   y50 = eps50 b = 0.12 in; pcd = 11 c b = 2750 lb/in.
//   z = 120 in (node 11): r = 5, As = 0.6, Ac = 0.3;
//     pct = 2 ca b + gamma' b z + 2.83 ca z = 500 + 100 + 3537.5 = 4137.5,
//     pc = pcd = 2750; Kz = k z = 60000 lb/in^2.
//   z = 24 in (node 3): r = 1, As = 0.4586666, Ac = 0.29;
//     pct = 500 + 20 + 707.5 = 1227.5 = pc; Kz = 12000 lb/in^2.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil/py_stiff_clay.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kC = 1500.0 / 144.0;
constexpr double kGamma = 60.0 / 1728.0;
constexpr int kNode24 = 3;
constexpr int kNode120 = 11;

class Stiff_Clay_Wet : public Soil_Test {
 protected:
  int Set_Up_Clay(double c_top = kC, double c_bottom = kC, double k_top = 500.0, double k_bottom = 500.0) {
    const int L = Add_Layer(kStfClyBW, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_C, L, c_top, c_bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.005, 0.005);
    Soil_Layers.Soil_K_Top[L] = k_top;
    Soil_Layers.Soil_K_Bot[L] = k_bottom;
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Stiff_Clay_With_Free_Water, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST(Stiff_Clay_Coefficients, FitsOfTheRelativeDepthAreCapped) {
  struct Case {
    double r, as, ac;
  };
  const Case cases[] = {
      {0.0, 0.2345, 0.2},
      {1.0, 0.4586666, 0.29},    // 0.2345 + 0.2958796 - 0.0786111 + 0.0068981; 0.2 + 0.153333 - 0.075 + 0.011667
      {2.0, 0.5669996, 0.3},     // Ac above r = 1.5
      {3.0, 0.6, 0.3},           // the fit, 0.6008876, is capped
      {3.4, 0.6, 0.3},
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(fn_As_Stiff_Clay(tc.r), tc.as, 1e-12) << tc.r;
    EXPECT_NEAR(fn_Ac_Stiff_Clay(tc.r), tc.ac, 1e-12) << tc.r;
  }
}

TEST_F(Stiff_Clay_Wet, StaticCurveAtTwoDepths) {
  const int L = Set_Up_Clay();
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      // z = 120: As y50 = 0.072, 6 As y50 = 0.432, 18 As y50 = 1.296.
      {kNode120, 0.072, 1065.0704202070397},  // 0.5 pc sqrt(As) = 1375 x 0.7745967
      {kNode120, 0.2, 1464.631222247534},     // 1375 sqrt(0.2/0.12) - 0.055 pc (0.2/0.072 - 1)^1.25 = 1775.117 - 310.486
      {kNode120, 1.0, 665.087402972246},      // 1375 sqrt(3.6) - 0.411 pc - 0.0625 pc (1 - 0.432)/0.12 = 2608.879 - 1130.25 - 813.542
      {kNode120, 2.0, 241.1290696389129},     // pr = pc (0.5 sqrt(3.6) - 0.411 - 0.45) = 0.0876833 pc
      {kNode120, 0.005, 280.6706996939058},   // 1375 sqrt(0.005/0.12), below Kz y = 300
      // z = 24: As y50 = 0.05504.
      {kNode24, 0.005, 60.0},                 // Kz y = 12000 x 0.005 caps 613.75 sqrt(0.005/0.12) = 125.3
      {kNode24, 0.05503999200000001, 415.66175137251025},  // 613.75 sqrt(0.4586666)
      {kNode24, 2.0, 91.39675782925546},      // pr = 1227.5 (0.5 sqrt(2.752) - 0.411 - 0.344)
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-9 * tc.p / tc.y) << "node " << tc.node << " y " << tc.y;
  }
  // Below 1e-14 the node takes Kz, whatever the multipliers.
  EXPECT_EQ(Es_At(L, kNode120, 0.0), 60000.0);
  EXPECT_EQ(Es_At(L, kNode24, 1.0e-15), 12000.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Wet, CyclicCurveAtTwoDepths) {
  const int L = Set_Up_Clay();
  Run_Options.b_CyclicLoading = -1;
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      // z = 120: yp = 4.1 As y50 = 0.2952; peak Ac pc = 825 at 0.45 yp = 0.13284.
      {kNode120, 0.13284, 825.0},
      {kNode120, 0.05, 571.6435256948722},   // 825 (1 - (0.08284/0.13284)^2.5) = 825 x 0.692901
      {kNode120, 0.3, 532.84},               // 0.936 x 825 - 0.085 pc (0.3 - 0.17712)/0.12 = 772.2 - 239.36
      {kNode120, 1.0, 82.17},                // pr = pc (0.936 Ac - 0.4182 As) = 2750 x 0.02988
      // z = 24: yp = 0.22565, Ac pc = 355.975.
      {kNode24, 0.10154878524, 355.975},
      {kNode24, 1.0, 97.7404582227},         // 1227.5 (0.936 x 0.29 - 0.4182 x 0.4586666)
      // z = 12 (node 2): As = 0.3636493, Ac = 0.2593749, pc = pct = 863.75,
      // yp = 0.1789154; the branch gives 6.892 at y = 0.001, above Kz y = 6.
      {2, 0.001, 6.0},
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-9 * tc.p / tc.y) << "node " << tc.node << " y " << tc.y;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Wet, GroundSurfaceNodeHasNoResistance) {
  const int L = Set_Up_Clay();
  EXPECT_EQ(Es_At(L, 1, 0.5), 0.0);
  EXPECT_EQ(Es_At(L, 1, 0.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Defaults by cohesion class (1500 psf: the class from 1000 to 2000 psf).
TEST_F(Stiff_Clay_Wet, DefaultsOfKAndEpsilon50) {
  struct Case {
    int units;
    bool cyclic;
    double k;  // default k of the class
  };
  const Case cases[] = {{1, false, 500.0}, {1, true, 200.0}, {2, false, 135723.55}, {2, true, 54289.42}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.k);
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(tc.units);
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    const double c = tc.units == 1 ? kC : 1500.0 / 144.0 * 6.894757293168;
    const int L = Set_Up_Clay(c, c, 0.0, 0.0);
    // Zero deflection gives Kz = k z at z = 120 (in or m: the depth units).
    EXPECT_NEAR(Es_At(L, kNode120, 0.0), tc.k * 120.0, 1e-9 * tc.k * 120.0);
  }
  // Default epsilon-50 0.007 (1000 to 2000 psf): y50 = 0.168 in, and at
  // y = 0.6 y50 (below As y50) p = 0.5 pc sqrt(0.6) with pc = 2750.
  Set_Units(1);
  Run_Options.b_CyclicLoading = 0;
  Soil_Layers = Soil_Layers_Table{};
  const int L = Set_Up_Clay();
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.0, 0.0);
  const double y = 0.6 * 0.168;
  EXPECT_NEAR(Es_At(L, kNode120, y), 1375.0 * std::sqrt(0.6) / y, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Wet, BottomKOfZeroTakesTheTopValueForTheRestOfTheRun) {
  const int L = Set_Up_Clay(kC, kC, 300.0, 0.0);
  EXPECT_EQ(Es_At(L, kNode120, 0.0), 300.0 * 120.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 300.0);
  // A k rising over the layer: 300 at 0 to 900 at 600 in gives 420 at 120 in.
  Soil_Layers.Soil_K_Bot[L] = 900.0;
  EXPECT_NEAR(Es_At(L, kNode120, 0.0), 420.0 * 120.0, 1e-9);
}

// Ground sloping at 10 degrees: F1 = 1 / (1 + tan a) for a pile moving downhill
// (deflection and slope of one sign), F2 = 1 / (1 - tan a) otherwise; zero
// deflection counts as negative. At z = 24 in pct governs and y = As y50 lies
// on the parabola: p = 0.5 pct F sqrt(As).
TEST_F(Stiff_Clay_Wet, SlopingGroundFactorFollowsTheDeflection) {
  const int L = Set_Up_Clay();
  const double a = 10.0 * 3.141592653589793 / 180.0;
  Ground_Geometry.SlopeAngle = a;
  Ground_Geometry.EffSlopeAngle = a;
  const double f1 = 1.0 / (1.0 + std::tan(a));
  const double f2 = 1.0 / (1.0 - std::tan(a));
  const double y = 0.05503999200000001;
  const double p = 415.66175137251025;
  EXPECT_NEAR(Es_At(L, kNode24, y), p * f1 / y, 1e-9);
  EXPECT_NEAR(Es_At(L, kNode24, -y), p * f2 / y, 1e-9);
  // Zero deflection with the soil moving by y: relative deflection y, factor F2.
  Pile_Nodes.YSoilNode[kNode24] = y;
  EXPECT_NEAR(Es_At(L, kNode24, 0.0), p * f2 / y, 1e-9);
  Pile_Nodes.YSoilNode[kNode24] = 0.0;
  // The slope turned the other way swaps the factors.
  Ground_Geometry.EffSlopeAngle = -a;
  EXPECT_NEAR(Es_At(L, kNode24, y), p * f2 / y, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// In report mode the factor follows the pile's deflection at the curve's depth
// (interpolated between the nodes), not that of the node numbered like the curve.
TEST_F(Stiff_Clay_Wet, ReportedCurveOnSlopingGroundUsesTheDeflectionAtItsDepth) {
  Set_Up_Clay();
  const double a = 10.0 * 3.141592653589793 / 180.0;
  Ground_Geometry.SlopeAngle = a;
  Ground_Geometry.EffSlopeAngle = a;
  Pile_Nodes.YNode[1] = 1.0;  // the head moves downhill, the pile below it uphill
  for (int i = 2; i <= 51; ++i) Pile_Nodes.YNode[i] = -0.5;
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 24.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  // pct = 1227.5 F2 = 1227.5 / (1 - tan 10 deg) = 1490.275 lb/in.
  double pct = 0.0;
  for (const auto& l : Report_Text())
    if (l.rfind("pct ", 0) == 0) pct = std::stod(l.substr(57, 12));
  EXPECT_NEAR(pct, 1227.5 / (1.0 - std::tan(a)), 1e-3);
}

TEST_F(Stiff_Clay_Wet, StrengthWarningsInsideTheLayerButNotOnAnInterface) {
  struct Case {
    int units;
    double c;
    int warning;
  };
  const Case cases[] = {
      {1, 499.0 / 144.0, 3051},
      {1, 8001.0 / 144.0, 3052},
      {2, 23.9, 3053},
      {2, 384.0, 3054},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.warning);
    Soil_Layers = Soil_Layers_Table{};
    Run_State.i_Warning_Count = {};
    Set_Units(tc.units);
    const int top = Add_Layer(kStfClyBW, 0.0, 120.0);
    const int L = Add_Layer(kStfClyBW, 120.0, 600.0);
    for (int k : {top, L}) {
      Set_Points(Soil_Layers.Soil_C, k, tc.c, tc.c);
      Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
    }
    Set_Pile(kB, 600.0, 50);
    Es_At(L, kNode120, 0.1);  // on the interface
    EXPECT_EQ(Run_State.i_Warning_Count[tc.warning], 0);
    Es_At(L, 21, 0.1);
    EXPECT_EQ(Run_State.i_Warning_Count[tc.warning], 1);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
}

TEST_F(Stiff_Clay_Wet, ZeroCohesionBelowTheFirstNodeIsInputError14) {
  Set_Up_Clay(0.0, 10.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  // A strength rising from zero at the top of the layer is accepted.
  EXPECT_EQ(Run_State.i_Error_Number, 0);

  Soil_Layers = Soil_Layers_Table{};
  Set_Up_Clay(0.0, 0.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 114);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 14 ****",
      "",
      "An error was detected in the input data used to compute p-y curves in ",
      "stiff clay with free water.",
      "",
      "Problem:  A zero was input for the cohesion of a stiff clay. ",
      "",
      "Solution:  Check and compare the values of shear strength and revise the ",
      "input so that the strength values are correct for the soil type specified.",
      "",
  };
  auto report = Report_Text();
  auto messages = Message_Text();
  ASSERT_GE(report.size(), block.size());
  ASSERT_GE(messages.size(), block.size());
  report.resize(block.size());
  messages.resize(block.size());
  EXPECT_EQ(report, block);
  EXPECT_EQ(messages, block);
}

// A strength that is not a number under static loading: a note in the runtime
// messages, no error, and the modulus reset to 0 at the end of the pass.
TEST_F(Stiff_Clay_Wet, NotANumberModulusIsNotedAndReset) {
  const int L = Set_Up_Clay();
  Set_Points(Soil_Layers.Soil_C, L, std::numeric_limits<double>::quiet_NaN(), kC);
  for (int i = 1; i <= 51; ++i) Pile_Nodes.YNode[i] = 0.5;
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Pile_Nodes.EsNode[kNode120], 0.0);
  const auto messages = Message_Text();
  ASSERT_FALSE(messages.empty());
  EXPECT_EQ(messages[0], "Not-a-Number error in stiff clay with water at line 502");
}

// The hand case in SI units: every modulus is the US one times the psi-to-kPa
// factor, the default k included.
TEST_F(Stiff_Clay_Wet, SameCaseInUSAndSIGivesTheSameCurve) {
  const double ys[] = {0.0, 0.005, 0.072, 0.2, 1.0, 2.0};
  auto run = [&](int iunits, bool cyclic, double k, std::vector<double>& es) {
    const bool si = iunits == 2;
    const double len = si ? kInch : 1.0;
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(iunits);
    Run_Options.b_CyclicLoading = cyclic ? -1 : 0;
    const double c = si ? kC * kPsiToKPa : kC;
    const int L = Add_Layer(kStfClyBW, 0.0, 600.0 * len);
    Set_Points(Soil_Layers.Soil_C, L, c, c);
    Set_Points(Soil_Layers.Soil_Gamma, L, si ? kGamma * kPciToKNm3 : kGamma, si ? kGamma * kPciToKNm3 : kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.005, 0.005);
    Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = si ? k * kPciToKNm3 : k;
    Set_Pile(kB * len, 600.0 * len, 50);
    es.clear();
    for (int node : {kNode24, kNode120})
      for (double y : ys) es.push_back(Es_At(L, node, y * len));
  };
  for (bool cyclic : {false, true}) {
    for (double k : {500.0, 0.0}) {
      SCOPED_TRACE(cyclic ? "cyclic" : "static");
      SCOPED_TRACE(k);
      std::vector<double> us, si;
      run(1, cyclic, k, us);
      run(2, cyclic, k, si);
      ASSERT_EQ(us.size(), si.size());
      for (size_t j = 0; j < us.size(); ++j) EXPECT_NEAR(si[j] / (us[j] * kPsiToKPa), 1.0, 1e-6) << j;
    }
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Wet, StaticReportBlockAndPlotRecords) {
  Set_Up_Clay();
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);

  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Equivalent depth of p-y curve", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Undrained cohesion at curve depth", "    1500.000", "psf"),
      Labelled("Average cohesion between ground surface and depth", "  1500.00000", "psf"),
      Labelled("Average Eff. Unit Weight", "      60.000", "pcf"),
      Labelled("k", "     500.000", "pci"),
      Labelled("Epsilon50", "     0.00500"),
      Labelled("y50", "       0.120", "in"),
      Labelled("As", "     0.60000"),
      Labelled("Ac (not used)", "     0.30000"),
      Labelled("pct", "    4137.500", "lb/in"),
      Labelled("pcd", "    2750.000", "lb/in"),
      Labelled("pc", "    2750.000", "lb/in"),
      Labelled("pu", "     241.129", "lb/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const auto report = Report_Text();
  const size_t first = 5;  // after the centred heading of the p-y section
  ASSERT_EQ(report.size(), first + expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  const size_t row1 = first + expected.size();
  // Points at 0, 0.5 As y50 = 0.036 (p = 1375 sqrt(0.3) = 753.119), As y50
  // (1065.070) and 19 As y50 = 1.368 (pr).
  EXPECT_EQ(report[row1], "       0.00000           0.00000");
  EXPECT_EQ(report[row1 + 1], "       0.03600         753.11852");
  EXPECT_EQ(report[row1 + 2], "       0.07200        1065.07042");
  EXPECT_EQ(report[row1 + 16], "       1.36800         241.12907");

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u + 17u);
  EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2], Plot_Line("  0.0000000E+00  0.0000000E+00",
                               "Line 8(1): y(in), p(lb/in), for static stiff clay w/free water"));
  // Points 13 to 16 at 6, 10, 14 and 18 As y50; 18 As y50 is on pr.
  EXPECT_NEAR(Plot_Real(plot[14], 1), 0.432, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[15], 1), 0.72, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[17], 1), 1.296, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[17], 2), 241.1290696389129, 1e-4);
}

TEST_F(Stiff_Clay_Wet, CyclicReportBlockInSIUsesItsOwnLabelsAndRows) {
  Set_Units(2);
  const int L = Add_Layer(kStfClyBW, 0.0, 15.0);
  Set_Points(Soil_Layers.Soil_C, L, 70.0, 70.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 9.0, 9.0);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.005, 0.005);
  Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = 100000.0;
  Set_Pile(0.6, 15.0, 50);
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 50.0;
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 3.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  // z = 3 m: r = 5, As = 0.6, Ac = 0.3; pcd = 11 x 70 x 0.6 = 462 kN/m;
  // pct = 84 + 16.2 + 594.3 = 694.5, so pc = 462; y50 = 0.003 m,
  // yp = 4.1 As y50 = 0.00738 m; pr = 462 x 0.02988 = 13.80456 kN/m.
  const auto report = Report_Text();
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using Cyclic Criteria for Stiff Clay with Free Water",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "m"),
      Labelled("Depth of p-y curve below pile head", "       3.000", "m"),
      Labelled("Depth of p-y curve below ground surface", "       3.000", "m"),
      Labelled("Equivalent Depth of p-y curve", "       3.000", "m"),
      Labelled("Pile diameter", "     600.000", "mm"),
      Labelled("c (at curve depth)", "      70.000", "kPa"),
      Labelled("Average cohesion between ground surface and depth", "      70.000", "kPa"),
      Labelled("Average Eff. Unit Weight", "     9.00000", "kN/m3"),
      Labelled("k", "  100000.000", "kN/m3"),
      Labelled("Epsilon50", "     0.00500"),
      Labelled("y50", "       0.003", "m"),
      Labelled("As", "       0.600"),
      Labelled("Ac", "     0.30000"),
      Labelled("pct", "     694.500", "kN/m"),
      Labelled("pcd", "     462.000", "kN/m"),
      Labelled("pc", "     462.000", "kN/m"),
      Labelled("pu", "      13.805", "kN/m"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      Labelled("Number of Cycles of Loading", "          50", "cycles"),
      "",
      "   y, meters          p, kN/m    ",
      "---------------   ---------------",
  };
  const size_t first = 7;
  ASSERT_GE(report.size(), first + expected.size() + 17);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  // Cyclic rows: three blanks and two number cells of 12 with five blanks
  // between. Point 10 at 0.45 yp = 0.003321 m carries Ac pc = 138.6 kN/m;
  // point 17 at 1.9 yp carries pr.
  const size_t row1 = first + expected.size();
  const std::string& peak = report[row1 + 9];
  ASSERT_EQ(peak.size(), 3u + 12u + 5u + 12u);
  EXPECT_EQ(peak.substr(0, 3), "   ");
  EXPECT_NEAR(std::stod(peak.substr(3, 12)), 0.003321, 1e-9);
  EXPECT_EQ(peak.substr(15, 5), "     ");
  EXPECT_NEAR(std::stod(peak.substr(20, 12)), 138.6, 1e-6);
  EXPECT_NEAR(std::stod(report[row1 + 16].substr(20, 12)), 13.80456, 1e-5);

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104),
            "Line 7:  Stiff clay with free water p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for cyclic stiff clay w/free water");
}

}  // namespace
}  // namespace nelvo::test
