// Loess ("KS Loess"): the hyperbolic curve at two depths against hand
// calculations, the reduction near the pile head, the cycle degradation and its
// limit (input error 70), the soil movement, the US/SI pair and the report block.
//
// Hand case (US): b = 24 in, qc = 300 psi, one layer from the pile head (ground
// surface) to 600 in, yref = 0.117 in.
//   x = 120 in (node 11, beyond 2b = 48 in): pu0 = 0.409 qc = 122.7 psi,
//     pu = b pu0 = 2944.8 lb/in (N = 1), Ei = pu / yref = 25169.231 lb/in^2.
//   x = 12 in (node 2): qc scaled by 12/48 + 0.5 = 0.75: pu = 2208.6, Ei = 18876.923.
//   p0(y) = Ei y / (1 + (1 + 0.1 exp(-y/yref)) y / yref):
//     at yref, pu / (2 + 0.1/e); at 10 yref, 10 pu / (11 + e^-10).
#include <gtest/gtest.h>

#include <cmath>

#include "soil/layer_assignment.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr int kLoess = 14;
constexpr double kB = 24.0;
constexpr double kYref = 0.117;
constexpr int kNode12 = 2;
constexpr int kNode120 = 11;

// p at yref and at 10 yref for an ultimate resistance pu.
double P_At_Yref(double pu) { return pu / (2.0 + 0.1 * std::exp(-1.0)); }
double P_At_10_Yref(double pu) { return 10.0 * pu / (11.0 + std::exp(-10.0)); }

class Loess : public Soil_Test {
 protected:
  int Set_Up_Loess(double qc_top = 300.0, double qc_bottom = 300.0) {
    const int L = Add_Layer(kLoess, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_Qc, L, qc_top, qc_bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, 0.06, 0.06);
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Loess, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(Loess, CurveAtTwoDepthsStaticAndCyclic) {
  struct Case {
    bool cyclic;
    double cycles;
    int node;
    double pu;
  };
  const Case cases[] = {
      {false, 1.0, kNode120, 2944.8},
      {false, 1.0, kNode12, 2208.6},
      // N = 10: pu divided by 1 + 0.24 ln 10 = 1.5526204.
      {true, 10.0, kNode120, 2944.8 / 1.552620422318571},
      {true, 10.0, kNode12, 2208.6 / 1.552620422318571},
      // A number of cycles below one counts as one.
      {false, 0.0, kNode120, 2944.8},
      {true, -5.0, kNode120, 2944.8 / (1.0 + 0.24 * std::log(5.0))},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << "N " << tc.cycles << " node " << tc.node);
    Soil_Layers = Soil_Layers_Table{};
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    Run_Options.NumCycles = tc.cycles;
    const int L = Set_Up_Loess();
    const double ei = tc.pu / kYref;
    EXPECT_NEAR(Es_At(L, tc.node, kYref), P_At_Yref(tc.pu) / kYref, 1e-9 * ei);
    EXPECT_NEAR(Es_At(L, tc.node, 10.0 * kYref), P_At_10_Yref(tc.pu) / (10.0 * kYref), 1e-9 * ei);
    EXPECT_NEAR(Es_At(L, tc.node, 0.0), ei, 1e-9 * ei);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// The cone resistance varies linearly over the layer; near the head it is
// scaled by x / (2b) + 0.5 (0.75 at 12 in, 1.25 at 36 in, unscaled from 48 in).
TEST_F(Loess, ConeResistanceProfileAndShallowFactor) {
  const int L = Set_Up_Loess(200.0, 400.0);
  struct Case {
    int node;
    double qc;
  };
  const Case cases[] = {
      {kNode120, 240.0},             // 200 + 200 x 120 / 600
      {kNode12, 204.0 * 0.75},
      {4, 212.0 * 1.25},             // x = 36
      {5, 216.0},                    // x = 48 = 2b
  };
  for (const Case& tc : cases) {
    const double ei = kB * 0.409 * tc.qc / kYref;
    EXPECT_NEAR(Es_At(L, tc.node, 0.0), ei, 1e-9 * ei) << tc.node;
  }
}

TEST_F(Loess, TooManyCyclesIsInputError70) {
  const int L = Set_Up_Loess();
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 10.1;
  Es_At(L, kNode120, kYref);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  Run_Options.NumCycles = 10.2;
  Pile_Nodes.EsNode[kNode120] = -1.0;
  Es_At(L, kNode120, kYref);
  EXPECT_EQ(Run_State.i_Error_Number, 170);
  EXPECT_EQ(Pile_Nodes.EsNode[kNode120], -1.0);  // nothing computed
  auto report = Report_Text();
  const std::vector<std::string> block = {
      "",
      "",
      "**** Input Data Error No. 70 ****",
      "",
      "Problem: Soil layer 1 is a loess and the input value for the number of cycles of loading =         10.2",
      "This value is greater than 10. The soil model for loess is valid only for 1 to 10 cycles of loading. ",
      "Solution: Revise the input data so that the number of cycles of loading is in the range of 1 to 10.",
      "",
  };
  ASSERT_GE(report.size(), block.size());
  EXPECT_EQ(report.back(), "Nelvo ended prematurely due to input error number INP00170");
  report.resize(block.size());
  EXPECT_EQ(report, block);
}

// The deflection is measured from the soil movement; the load term is left alone.
TEST_F(Loess, SoilMovementEntersTheDeflectionButNotTheLoadTerm) {
  const int L = Set_Up_Loess();
  Run_Options.b_SoilMoveAll = -1;
  Pile_Nodes.YSoilNode[kNode120] = -kYref;
  Pile_Nodes.WNode[kNode120] = 7.0;
  EXPECT_NEAR(Es_At(L, kNode120, 0.0), P_At_Yref(2944.8) / kYref, 1e-6);
  EXPECT_EQ(Pile_Nodes.WNode[kNode120], 7.0);
}

TEST_F(Loess, MultipliersScaleTheCurve) {
  const int L = Set_Up_Loess();
  Run_Options.b_UsePYModifiers = -1;
  PY_Modifiers.i_Num_PY_Modifiers = 2;
  PY_Modifiers.PYMod_Depth[1] = 0.0;
  PY_Modifiers.PYMod_Depth[2] = 600.0;
  PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = 0.5;
  PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 2.0;
  const double ei = 2944.8 / kYref;
  EXPECT_NEAR(Es_At(L, kNode120, 0.0), 0.25 * ei, 1e-9 * ei);
  // y = 2 yref: y' = yref, Es = (pm / ym) p0(yref) / yref.
  EXPECT_NEAR(Es_At(L, kNode120, 2.0 * kYref), 0.25 * P_At_Yref(2944.8) / kYref, 1e-9 * ei);
}

// The hand case in SI units: every modulus is the US one times the psi-to-kPa
// factor.
TEST_F(Loess, SameCaseInUSAndSIGivesTheSameCurve) {
  constexpr double kInch = 0.0254;
  constexpr double kPsiToKPa = 6.894757293168;
  const double ys[] = {0.0, 0.01, kYref, 1.0, 10.0};
  auto run = [&](int iunits, std::vector<double>& es) {
    const bool si = iunits == 2;
    const double len = si ? kInch : 1.0;
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(iunits);
    const int L = Add_Layer(kLoess, 0.0, 600.0 * len);
    Set_Points(Soil_Layers.Soil_Qc, L, si ? 300.0 * kPsiToKPa : 300.0, si ? 500.0 * kPsiToKPa : 500.0);
    Set_Pile(kB * len, 600.0 * len, 50);
    es.clear();
    for (int node : {kNode12, kNode120})
      for (double y : ys) es.push_back(Es_At(L, node, y * len));
  };
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 5.0;
  std::vector<double> us, si;
  run(1, us);
  run(2, si);
  for (size_t j = 0; j < us.size(); ++j) EXPECT_NEAR(si[j] / (us[j] * kPsiToKPa), 1.0, 1e-9) << j;
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Loess, ReportBlockAndPlotRecords) {
  Set_Up_Loess();
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 2;
  PY_Output_Depths.PYOut_Depth[1] = 12.0;
  PY_Output_Depths.PYOut_Depth[2] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const std::vector<std::string> expected = {
      "p-y Curve for Loess",
      "",
      Labelled("Soil Layer Number", "         1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Cone tip resistance", "     300.000", "psi"),
      Labelled("Initial Modulus, Ei", "   25169.231", "psi"),
      Labelled("p_u0", "     122.700", "psi"),
      Labelled("p_u", "    2944.800", "lb/in"),
      Labelled("Number of Cycles of Loading", "          1.", "cycles"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const auto report = Report_Text();
  // The first curve (1 ft, shallow) starts at line 8; the second after its 17 rows.
  EXPECT_EQ(report[7], "p-y Curve for Loess");
  EXPECT_EQ(report[14], Labelled("Depth Adj. Cone tip resistance", "     225.000", "psi"));
  const size_t first = 7 + expected.size() + 17 + 2;
  ASSERT_EQ(report.size(), first + expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  // Point 5 at yref carries pu / (2 + 0.1/e) = 1445.806.
  EXPECT_EQ(report[first + expected.size() + 4], "       0.11700        1445.80589");

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 2u * 18u);
  EXPECT_EQ(plot[19], Plot_Line("  1.2000000E+02   17", "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 2"));
  EXPECT_EQ(plot[20].substr(104), "Line 8(1): y(in), p(lb/in), for Loess");
  // The last point at 50 yref: 50 pu / (51 + 5 e^-50).
  EXPECT_NEAR(Plot_Real(plot[36], 1), 50.0 * kYref, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[36], 2), 50.0 * 2944.8 / 51.0, 1e-4);
}

TEST_F(Loess, SIReportUsesItsOwnLabels) {
  Set_Units(2);
  const int L = Add_Layer(kLoess, 0.0, 15.0);
  Set_Points(Soil_Layers.Soil_Qc, L, 2000.0, 2000.0);
  Set_Pile(0.6, 15.0, 50);
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 7.9;
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 3.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  EXPECT_EQ(report[13], Labelled("Pile diameter", "     600.000", "mm"));
  EXPECT_EQ(report[14], Labelled("Cone tip resistance", "    2000.000", "kPa"));
  EXPECT_EQ(report[16], Labelled("p_u0", "     818.000", "kPa"));
  EXPECT_EQ(report[18], Labelled("Number of Cycles of Loading", "          7.", "cycles"));
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  Loess p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for Loess");
  // yref = 0.0029718 m: point 5 lies there.
  EXPECT_NEAR(Plot_Real(plot[6], 1), 0.0029718, 1e-10);
}

}  // namespace
}  // namespace nelvo::test
