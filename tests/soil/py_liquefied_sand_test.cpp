// Liquefied sand ("Liq Sand"): the power law of Rollins et al. (2005) against
// hand calculations above and below its 15 kN/m cap, the normalized depth of a
// lower layer, the US/SI pair, the report block and the printed deflections.
//
// Hand case (SI): b = 0.6 m, so Pd = 3.81 ln(0.6) + 5.6 = 3.6537544; one layer
// from the pile head (ground surface) to 10 m, gamma' = 8 kN/m3, nodes every
// 0.5 m. With zm the depth in metres:
//   A = 3e-7 (zm + 1)^6.05,  B = 2.8 (zm + 1)^0.11,  C = 2.85 (zm + 1)^-0.41
//   P150 = A (150 B)^C (kN/m at 150 mm), Pmax = Pd min(P150, 15)
//   p = min(Pd A (1000 B y)^C, Pmax), y in metres
//   zm = 1 m: A = 1.9877087e-5, B = 3.0218391, C = 2.1449766; P150 = 9.912618
//             below the cap, Pmax = 36.218271 kN/m
//   zm = 3 m: A = 1.3169952e-3, B = 3.2612540, C = 1.6143595; P150 = 28.93120
//             above the cap, Pmax = 15 Pd = 54.806316 kN/m, reached at
//             Yu = (15 / A)^(1/C) / B = 99.857557 mm
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr int kLiqSand = 8;
constexpr double kB = 0.6;
constexpr double kGamma = 8.0;
constexpr int kNode1m = 3;
constexpr int kNode3m = 7;

class Liquefied_Sand : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Units(2);
  }
  static int Add_Liquefied_Layer(double top, double bottom, double gamma = kGamma) {
    const int L = Add_Layer(kLiqSand, top, bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, gamma, gamma);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Liquefied_Sand, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(Liquefied_Sand, PowerLawBelowAndAboveTheCap) {
  const int L = Add_Liquefied_Layer(0.0, 10.0);
  Set_Pile(kB, 10.0, 20);
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      {kNode1m, 0.01, 0.108702483229603},  {kNode1m, 0.05, 3.43173527815485},
      {kNode1m, 0.2, 36.2182709347734},    // Pd P150: the limit of an uncapped curve
      {kNode3m, 0.01, 1.33496678725934},   {kNode3m, 0.05, 17.9415249445751},
      {kNode3m, 0.2, 54.8063156017736},    // 15 Pd
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y) << tc.node << " " << tc.y;
    EXPECT_NEAR(Es_At(L, tc.node, -tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y);
  }
  // No initial modulus: a node that has not moved gets none.
  EXPECT_EQ(Es_At(L, kNode3m, 0.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Below the first layer the depth entering the law is the vertical effective
// stress over 10 kN/m3: 5 m below the ground in 8 kN/m3 soil is zm = 4 m,
// A = 5.0803049e-3, B = 3.3422946, C = 1.4732185; p(0.03 m) = 16.473423 kN/m.
TEST_F(Liquefied_Sand, LowerLayerUsesTheNormalizedDepth) {
  Add_Liquefied_Layer(0.0, 2.0);
  const int L = Add_Liquefied_Layer(2.0, 10.0);
  Set_Pile(kB, 10.0, 20);
  EXPECT_NEAR(Es_At(L, 11, 0.03), 16.47342275088501 / 0.03, 1e-9);
  EXPECT_NEAR(Es_At(L, 11, 0.1), 54.806315601773619 / 0.1, 1e-9);
}

TEST_F(Liquefied_Sand, SameCaseInUSAndSIGivesTheSameCurve) {
  struct Point {
    int layer;  // 1 or 2
    int node;
    double y_m;
  };
  const Point points[] = {{1, kNode1m, 0.01}, {1, kNode1m, 0.2}, {1, kNode3m, 0.05}, {2, 11, 0.03}, {2, 15, 0.08}};
  for (const Point& pt : points) {
    double es[2] = {0.0, 0.0};
    for (int iunits : {1, 2}) {
      const bool si = iunits == 2;
      const double len = si ? 1.0 : 1.0 / kInch;
      const double weight = si ? 1.0 : 1.0 / kPciToKNm3;
      Soil_Layers = Soil_Layers_Table{};
      Set_Units(iunits);
      Add_Liquefied_Layer(0.0, 2.0 * len, kGamma * weight);
      const int L2 = Add_Liquefied_Layer(2.0 * len, 10.0 * len, kGamma * weight);
      Set_Pile(kB * len, 10.0 * len, 20);
      es[iunits - 1] = Es_At(pt.layer == 1 ? 1 : L2, pt.node, pt.y_m * len);
    }
    EXPECT_GT(es[1], 0.0);
    // The model's US constants (10 kN/m3 = 0.0368396 pci, 5.710147152 lb/in
    // per kN/m) carry seven digits.
    EXPECT_NEAR(es[1] / (es[0] * kPsiToKPa), 1.0, 1e-5) << "node " << pt.node;
  }
}

// The block of an uncapped curve at the ground surface (zm = 0: A = 3e-7,
// B = 2.8, C = 2.85, P150 = 8.982 kN/m, Yu = 150 mm) printed at the fixed
// list of deflections.
TEST_F(Liquefied_Sand, ReportBlockOfAnUncappedCurve) {
  Add_Liquefied_Layer(0.0, 10.0);
  Set_Pile(kB, 10.0, 20);
  const auto report = Report_Curves_At({0.0});
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using Liquefied Sand Criteria",
      "",
      "",
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "m"),
      Labelled("Depth of p-y curve below pile head", "       0.000", "m"),
      Labelled("Depth of p-y curve below ground surface", "       0.000", "m"),
      Labelled("Pile diameter", "     600.000", "mm"),
      Labelled("Pile diameter in meters ", "       0.600", "m"),
      Labelled("Average effective unit weight", "     8.00000", "kN/m3"),
      Labelled("A", "     0.00000"),
      Labelled("B", "     2.80000"),
      Labelled("C", "     2.85000"),
      Labelled("Pd", "     3.65375"),
      Labelled("Upper limit on P", "      32.819", "kN/m"),
      Labelled("Yu ", "     0.15000", "m"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "",
      "   y, meters          p, kN/m    ",
      "---------------   ---------------",
  };
  const size_t start = Index_Of(report, expected[0]);
  ASSERT_LT(start + expected.size() + 18, report.size());
  EXPECT_EQ(report[start - 1], "");
  EXPECT_EQ(report[start - 2], "");
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[start + k], expected[k]) << "line " << k + 1;
  const size_t row1 = start + expected.size();
  EXPECT_EQ(report[row1 + 11], "       0.10000          10.33382");
  EXPECT_EQ(report[row1 + 15], "       0.15000          32.81868");
  EXPECT_EQ(report[row1 + 16], "       0.15750          32.81868");
  EXPECT_EQ(report[row1 + 17], "");  // the closing empty line

  const double y[17] = {0.0,   0.003, 0.0065, 0.01, 0.0125, 0.015, 0.03, 0.045, 0.06,
                        0.075, 0.09,  0.1,    0.115, 0.125, 0.14,  0.15, 0.1575};
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u + 17u);
  EXPECT_EQ(plot[1], Plot_Line("  0.0000000E+00   17",
                               "Line 7:  p-y curve depth in liquefied sand, no. p-y points on curve no. 1"));
  for (int j = 1; j <= 17; ++j) EXPECT_NEAR(Plot_Real(plot[1 + j], 1), y[j - 1], 1e-12) << j;
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for liquefied sand");
}

// A capped curve is printed at 15 equal steps up to Yu and at 1.05 Yu; a
// lower layer prints its normalized depth and the note on it, and a depth
// beyond 6 m the note on the test data.
TEST_F(Liquefied_Sand, ReportOfCappedCurvesInALowerLayer) {
  Add_Liquefied_Layer(0.0, 2.0);
  Add_Liquefied_Layer(2.0, 15.0);
  Set_Pile(kB, 15.0, 30);
  const auto report = Report_Curves_At({3.0, 10.0});
  // 3 m in layer 2: zm = 3 x 8 / 10 = 2.4 m; 10 m: zm = 8 m.
  EXPECT_LT(Index_Of(report, Labelled("Normalized depth below ground surface in meters*", "       2.400", "m")),
            report.size());
  const size_t deep = Index_Of(report, Labelled("Normalized depth below ground surface in meters*", "       8.000", "m"));
  ASSERT_LT(deep + 20, report.size());
  const std::vector<std::string> notes = {
      "",
      "The depth of the p-y curve was equated to the initial vertical stress divided ",
      "by 10 kN/m3, as recommended by Rollins, et al. (2005)",
      "NOTE: The normalized depth of the p-y curve is deeper than the depth of ",
      "6.0 meters recommended by Rollins, et al. (2005)",
      "",
      "   y, meters          p, kN/m    ",
  };
  for (size_t k = 0; k < notes.size(); ++k) EXPECT_EQ(report[deep + 12 + k], notes[k]) << k;

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 2u * 18u);
  // zm = 2.4 m: A = 3e-7 x 3.4^6.05, B = 2.8 x 3.4^0.11, C = 2.85 x 3.4^-0.41;
  // the law reaches 15 kN/m at Yu = (15 / A)^(1/C) / B mm.
  const double a = 3e-7 * std::pow(3.4, 6.05);
  const double b = 2.8 * std::pow(3.4, 0.11);
  const double c = 2.85 * std::pow(3.4, -0.41);
  const double yu = std::pow(15.0 / a, 1.0 / c) / b / 1000.0;
  for (int j = 1; j <= 16; ++j) EXPECT_NEAR(Plot_Real(plot[1 + j], 1), (j - 1) * yu / 15.0, 1e-7 * yu) << j;  // ES15.7
  EXPECT_NEAR(Plot_Real(plot[17], 2), 15.0 * 3.6537543734515747, 1e-5);  // at Yu: 15 Pd
  EXPECT_NEAR(Plot_Real(plot[18], 1), 1.05 * yu, 1e-7 * yu);
}

// Once a curve of the layer is capped, later curves of the same report are
// printed at equal steps too (here 3 m, capped, then 1 m, not capped: its Yu
// is 150 mm).
TEST_F(Liquefied_Sand, AfterACappedCurveTheLayersLaterCurvesUseEqualSteps) {
  Add_Liquefied_Layer(0.0, 10.0);
  Set_Pile(kB, 10.0, 20);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.PYOut_Depth[1] = PY_Dispatch_State.PYOutputDepth[1] = Pile_Nodes.XNode[1] = 3.0;
  PY_Output_Depths.PYOut_Depth[2] = PY_Dispatch_State.PYOutputDepth[2] = Pile_Nodes.XNode[2] = 1.0;
  Pile_Solution.i_FirstNodeOfLayer = 1;
  Pile_Solution.i_LastNodeOfLayer = 2;
  Compute_PY_Liquefied_Sand(1);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u * 18u);
  EXPECT_NEAR(Plot_Real(plot[16], 1), 0.099857557020464338, 1e-9);  // Yu of the capped curve
  for (int j = 1; j <= 16; ++j) EXPECT_NEAR(Plot_Real(plot[18 + j], 1), (j - 1) * 0.01, 1e-12) << j;
  EXPECT_NEAR(Plot_Real(plot[35], 1), 0.1575, 1e-12);
}

// US units: p in lb/in (kN/m x 5.710147152), Yu of an uncapped curve 150 mm in
// inches; a number of cycles of zero is made 1.
TEST_F(Liquefied_Sand, USReportAndTheNumberOfCycles) {
  Set_Units(1);
  Run_Options.NumCycles = 0.0;
  Add_Liquefied_Layer(0.0, 400.0, kGamma / kPciToKNm3);
  Set_Pile(24.0, 400.0, 20);
  const auto report = Report_Curves_At({0.0});
  EXPECT_EQ(Run_Options.NumCycles, 1.0);
  EXPECT_LT(Index_Of(report, Labelled("Pile diameter", "      24.000", "in")), report.size());
  EXPECT_LT(Index_Of(report, Labelled("Average effective unit weight", "      50.927", "pcf")), report.size());
  EXPECT_LT(Index_Of(report, Labelled("Yu ", "     5.90551", "in")), report.size());
  EXPECT_LT(Index_Of(report, "   y, inches         p, lbs/in   "), report.size());
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), for liquefied sand");
  EXPECT_NEAR(Plot_Real(plot[6], 1), 0.5, 1e-12);
  EXPECT_NEAR(Plot_Real(plot[18], 1), 6.200787401574804, 1e-7);
  // 24 in = 0.6096 m: Pd = 3.81 ln(0.6096) + 5.6; at 0.5 in = 12.7 mm,
  // p = 5.710147152 Pd 3e-7 (2.8 x 12.7)^2.85.
  const double pd = 3.81 * std::log(0.6096) + 5.6;
  EXPECT_NEAR(Plot_Real(plot[6], 2), 5.710147152 * pd * 3e-7 * std::pow(2.8 * 12.7, 2.85), 1e-6);
}

}  // namespace
}  // namespace nelvo::test
