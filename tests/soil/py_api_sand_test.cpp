// API sand ("API Sand"): the tanh curve against hand calculations at a shallow
// (wedge) and a deep (flow-around) point, static and cyclic; the sloping-ground
// factor by the side of the deflection, also at zero deflection; the default
// subgrade modulus; the errors and the warning; the US/SI pair; the report
// block and plot records.
//
// Hand case (US): b = 24 in, gamma' = 60 pcf = 0.0347222 pci, phi = 35 degrees,
// k = 100 pci, one layer from the pile head (ground surface) to 600 in, nodes
// every 12 in. alpha = 17.5, beta = 62.5 degrees, Ka = tan^2(27.5) = 0.2709901,
// Kp = tan^2(62.5) = 3.6901723, K0 = 0.4:
//   C1 = tan(beta) (Kp tan(alpha) + K0 (sin(beta) tan(phi) (1/cos(alpha) + 1) - tan(alpha))) = 2.9704475
//   C2 = Kp - Ka = 3.4191823,   C3 = Kp^2 (Kp + K0 tan(phi)) - Ka = 53.793453
//   pu_s = (C1 z + C2 b) gamma z,   pu_d = C3 b gamma z,   pu = min(pu_s, pu_d)
//   z = 24 in:  pu_s = 127.7926 lb/in < pu_d = 1075.869 (the wedge controls);
//               static A = 3 - 0.8 z / b = 2.2, cyclic A = 0.9
//   z = 480 in: pu_s = 25131.25 > pu_d = 21517.38 (flow around controls); A = 0.9
//   p = A pu tanh(k z y / (A pu))
// The p values below evaluate that expression.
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
constexpr double kGamma = 60.0 / 1728.0;
constexpr double kPhi = 35.0;
constexpr double kK = 100.0;
constexpr int kNode24 = 3;    // z = 24 in
constexpr int kNode480 = 41;  // z = 480 in

class API_Sand : public Soil_Test {
 protected:
  int Set_Up_Layer(double phi_top = kPhi, double phi_bottom = kPhi, double k_top = kK, double k_bottom = kK) {
    const int L = Add_Layer(kAPISand, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Phi, L, phi_top, phi_bottom);
    Soil_Layers.Soil_K_Top[L] = k_top;
    Soil_Layers.Soil_K_Bot[L] = k_bottom;
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_API_Sand, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(API_Sand, TanhCurveAtShallowAndDeepPointsStaticAndCyclic) {
  const int L = Set_Up_Layer();
  struct Case {
    int node;
    bool cyclic;
    double y;
    double p;
  };
  const Case cases[] = {
      {kNode24, false, 0.05, 113.20729319310605},   // on the initial slope k z = 2400
      {kNode24, false, 0.5, 281.03343209479254},
      {kNode24, false, 2.0, 281.14371102016406},    // A pu = 2.2 x 127.7926
      {kNode24, true, 0.05, 89.619583105296044},
      {kNode24, true, 0.5, 115.01333612722983},
      {kNode24, true, 2.0, 115.01333632643112},     // 0.9 x 127.7926
      {kNode480, false, 0.05, 2387.7879416747733},
      {kNode480, false, 0.5, 16368.968118243596},
      {kNode480, false, 2.0, 19363.72786695978},    // 0.9 x 21517.38
      {kNode480, true, 2.0, 19363.72786695978},
  };
  for (const Case& tc : cases) {
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    const double es = Es_At(L, tc.node, tc.y);
    EXPECT_NEAR(es, tc.p / tc.y, 1e-10 * tc.p / tc.y) << "node " << tc.node << " cyclic " << tc.cyclic << " y " << tc.y;
    EXPECT_NEAR(Es_At(L, tc.node, -tc.y), es, 1e-12 * es);  // level ground: either side alike
  }
  // Zero deflection: the initial modulus k z; the ground surface resists nothing.
  EXPECT_DOUBLE_EQ(Es_At(L, kNode24, 0.0), kK * 24.0);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode480, 0.0), kK * 480.0);
  EXPECT_EQ(Es_At(L, 1, 0.0), 0.0);
  EXPECT_EQ(Es_At(L, 1, 0.5), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[303], 0);
}

TEST_F(API_Sand, MultipliersScaleTheCurveButNotTheInitialModulus) {
  const int L = Set_Up_Layer();
  Run_Options.b_UsePYModifiers = -1;
  PY_Modifiers.i_Num_PY_Modifiers = 2;
  PY_Modifiers.PYMod_Depth[1] = 0.0;
  PY_Modifiers.PYMod_Depth[2] = 600.0;
  PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = 0.5;
  PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 2.0;
  // y = 1 in is y' = 0.5 on the sand's own curve.
  EXPECT_NEAR(Es_At(L, kNode24, 1.0), 0.5 * 281.03343209479254 / 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode24, 0.0), kK * 24.0);
}

// Sloping ground at z = 24 in, theta = 10 degrees: Ka on the slope 0.2817509,
// t = tan(theta) tan(beta) = 0.3387210. Deflecting toward the side of the
// slope (downhill) F = 1 + t and the wedge drops to 87.27314 lb/in; uphill
// F = 1 - t raises it to 219.2334.
TEST_F(API_Sand, SlopingGroundFollowsTheSideOfTheDeflection) {
  const int L = Set_Up_Layer();
  struct Case {
    double slope_deg;
    double batter_deg;
    double y;
    double p;  // at |y| = 0.5 in
  };
  const Case cases[] = {
      {10.0, 0.0, 0.5, 191.99947054051972},   // 2.2 x 87.27314 x tanh(...)
      {10.0, 0.0, -0.5, 475.70164331667769},  // 2.2 x 219.2334 x tanh(...)
      {-10.0, 0.0, 0.5, 475.70164331667769},
      {-10.0, 0.0, -0.5, 191.99947054051972},
      {0.0, -10.0, 0.5, 191.99947054051972},  // the batter makes the same effective slope
  };
  for (const Case& tc : cases) {
    Set_Slope(tc.slope_deg, tc.batter_deg);
    Set_Pile(kB, 600.0, 50);
    Pile_Nodes.XNodeVertical[kNode24] = 24.0;  // the same vertical depth on a battered pile
    EXPECT_NEAR(Es_At(L, kNode24, tc.y), tc.p / 0.5, 1e-10 * tc.p) << tc.slope_deg << " " << tc.y;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// A deflection of zero counts as one against the slope, so the factor depends
// on the slope's sign alone and never on the point computed before: at 36 in,
// with no deflection, F = 1 - t on a positive slope (413.7960 lb/in) and
// F = 1 + t on a negative one (159.2435), also right after a point that
// deflected downhill (24 in, +0.1 in: 87.27314).
TEST_F(API_Sand, ZeroDeflectionOnSlopingGroundTakesTheFactorOfTheSlopesSign) {
  struct Case {
    double slope_deg;
    const char* pus_24;
    const char* pus_36;
  };
  const Case cases[] = {{10.0, "      87.273", "     413.796"}, {-10.0, "     219.233", "     159.243"}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.slope_deg);
    Soil_Layers = Soil_Layers_Table{};
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    Set_Up_Layer();
    Set_Slope(tc.slope_deg);
    Set_Pile(kB, 600.0, 50);
    Pile_Nodes.YNode[kNode24] = 0.1;  // node 4 (36 in) and the rest: 0
    const auto report = Report_Curves_At({24.0, 36.0});
    const auto pus = Lines_Starting(report, "Pus");
    ASSERT_EQ(pus.size(), 2u);
    EXPECT_EQ(pus[0], Labelled("Pus", tc.pus_24, "lb/in"));
    EXPECT_EQ(pus[1], Labelled("Pus", tc.pus_36, "lb/in"));
  }
}

TEST_F(API_Sand, DefaultSubgradeModulusWhenNoneIsGiven) {
  // No k at the top: the default of 35 degrees in light soil (60 pcf),
  // 85.61622 pci, at every point; the layer's values read 0 afterwards.
  int L = Set_Up_Layer(kPhi, kPhi, 0.0, 50.0);
  EXPECT_NEAR(Es_At(L, kNode24, 0.0), 85.61622 * 24.0, 1e-6);
  EXPECT_NEAR(Es_At(L, kNode24, 0.5), 280.76739869939024 / 0.5, 1e-8);
  EXPECT_EQ(Soil_Layers.Soil_K_Top[L], 0.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 0.0);
  auto report = Report_Curves_At({24.0});
  EXPECT_LT(Index_Of(report, Labelled("k_py", "      85.616", "pci")), report.size());
  const size_t note = Index_Of(report, "The above p-y curve was computed using the internal default value of k.");
  ASSERT_LT(note + 1, report.size());
  EXPECT_EQ(report[note - 1], "");
  EXPECT_EQ(report[note + 1], "");

  // A given k that passes through zero inside the layer (100 at the top,
  // -100 at the bottom): the default at that point only, and no closing line.
  Soil_Layers = Soil_Layers_Table{};
  ASSERT_TRUE(Report_File().Open("report.txt", '.'));
  L = Set_Up_Layer(kPhi, kPhi, 100.0, -100.0);
  EXPECT_NEAR(Es_At(L, 26, 0.0), 85.61622 * 300.0, 1e-6);  // z = 300 in
  EXPECT_DOUBLE_EQ(Es_At(L, kNode24, 0.0), 92.0 * 24.0);    // 100 - 200 x 24 / 600
  EXPECT_EQ(Soil_Layers.Soil_K_Top[L], 100.0);
  report = Report_Curves_At({300.0});
  EXPECT_EQ(Index_Of(report, "The above p-y curve was computed using the internal default value of k."), report.size());
}

TEST_F(API_Sand, GenericUnitsHaveNoDefaultSubgradeModulus) {
  const int L = Set_Up_Layer(kPhi, kPhi, 0.0, 0.0);
  Run_Options.IUNITS = 3;
  Es_At(L, kNode24, 0.5);
  EXPECT_EQ(Run_State.i_Error_Number, 213);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 3u);
  EXPECT_EQ(report[2], "**** Runtime Error No. 13 ****");
}

// Warning 303 at every point whose friction angle lies outside 20 to 48
// degrees; it has no text of its own on the runtime message file.
TEST_F(API_Sand, FrictionAngleOutsideTwentyToFortyEightDegreesWarnsAtEveryPoint) {
  struct Case {
    double phi;
    bool warns;
  };
  const Case cases[] = {{19.99, true}, {20.0, false}, {48.0, false}, {48.01, true}};
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Set_Up_Layer(tc.phi, tc.phi);
    EXPECT_GT(Es_At(L, kNode24, 0.5), 0.0);
    EXPECT_EQ(Run_State.i_Warning_Count[303], tc.warns ? 1 : 0) << tc.phi;
  }
  Soil_Layers = Soil_Layers_Table{};
  Reset_Per_Call_State();
  ASSERT_TRUE(Message_File().Open("messages.txt", '.'));
  Set_Up_Layer(50.0, 50.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[303], 51);
  EXPECT_EQ(Run_State.i_Warning_List[1], -303);
  EXPECT_TRUE(Message_Text().empty());
}

// A friction angle of zero: accepted at the layer's first point, input error 1
// at any later one (here the bottom node, after the warnings of the points
// whose friction angle has dropped below 20 degrees).
TEST_F(API_Sand, ZeroFrictionAngleBelowTheFirstPointIsInputErrorOne) {
  {
    Set_Up_Layer(0.0, kPhi);
    Assign_Nodes_To_Layers(51);
    Compute_PY_Curves_For_Layers(1);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    EXPECT_EQ(Pile_Nodes.EsNode[1], 0.0);
  }
  Soil_Layers = Soil_Layers_Table{};
  Reset_Per_Call_State();
  Set_Up_Layer(kPhi, 0.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 101);
  // phi = 35 (1 - z / 600) < 20 below z = 257.14 in: nodes 23 to 51.
  EXPECT_EQ(Run_State.i_Warning_Count[303], 29);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 1 ****",
      "",
      "An error was detected in the input data when computing a p-y.",
      "curve using the API sand criteria for layer 1.",
      "",
      "Problem:  A zero was input for the friction angle for sand.",
      "",
      "Solution:  Check the friction angle values and revise the ",
      "data to correct this problem.",
      "",
  };
  EXPECT_EQ(Message_Text(), block);
  std::vector<std::string> report = block;
  report.insert(report.end(), {"", "", "Nelvo ended prematurely due to input error number INP00001"});
  EXPECT_EQ(Report_Text(), report);
}

// An effective slope at or beyond the friction angle; the last lines only when
// the ground itself is steeper than the friction angle.
TEST_F(API_Sand, SlopeSteeperThanTheFrictionAngleIsInputErrorTwo) {
  const std::vector<std::string> block = {
      "**** Input Data Error No. 2 ****",
      "",
      "An error was detected in the input data when computing a p-y curve using the ",
      "API criteria for sand for layer 1.",
      "",
      "Problem:  The combined angles of pile batter and ground slope can not be ",
      "          greater than the internal friction angle of the sand.",
      "",
      "Solution: Set the combined values for pile batter and ground slope angle to ",
      "          be less than the angle of friction.",
      "",
  };
  const std::vector<std::string> steep = {
      "In this case, for layer 1 the ground slope angle is 40.00 degrees ",
      "and is greater than the friction angle of 35.00 degrees. ",
      "",
      "The friction angle of this soil must be higher than the ground slope angle in order to run.",
  };
  struct Case {
    double slope;
    double batter;
    bool steep;
  };
  for (const Case& tc : {Case{40.0, 0.0, true}, Case{10.0, -30.0, false}}) {
    SCOPED_TRACE(tc.slope);
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    ASSERT_TRUE(Message_File().Open("messages.txt", '.'));
    const int L = Set_Up_Layer();
    Set_Slope(tc.slope, tc.batter);
    Es_At(L, kNode24, 0.5);
    EXPECT_EQ(Run_State.i_Error_Number, 102);
    std::vector<std::string> messages = block;
    std::vector<std::string> report = block;
    if (tc.steep) {
      messages.insert(messages.end(), steep.begin(), steep.end());
      report.insert(report.end(), steep.begin(), steep.end());
    }
    report.insert(report.end(), {"", "", "Nelvo ended prematurely due to input error number INP00002"});
    EXPECT_EQ(Message_Text(), messages);
    EXPECT_EQ(Report_Text(), report);
  }
}

// The same pile and sand in SI units: every modulus equals the US one times the
// psi-to-kPa factor, with a given k, with the default k and on a slope.
TEST_F(API_Sand, SameCaseInUSAndSIGivesTheSameCurve) {
  Expect_Same_Modulus_In_US_And_SI(kAPISand, Compute_PY_API_Sand, kGamma, kPhi, kK, kB,
                                   {{kNode24, false, 0.05, 0.0, false},
                                    {kNode24, false, 0.0, 0.0, false},
                                    {kNode480, false, 0.5, 0.0, false},
                                    {kNode24, true, 2.0, 0.0, false},
                                    {kNode24, false, -0.5, 10.0, false},
                                    {kNode480, false, 0.3, 0.0, true},
                                    {kNode24, true, 0.0, 0.0, true}});
}

// The static curve at 2 ft: 17 equal steps of pi/16 A pu / (k z) = 0.0230010 in.
TEST_F(API_Sand, ReportBlockAndPlotRecordsOfOneCurve) {
  Set_Up_Layer();
  const auto report = Report_Curves_At({24.0});
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using API Sand Criteria for Static Loading",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "       2.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "       2.000", "ft"),
      Labelled("Equiv. depth of p-y curve below ground surface", "       2.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Average effective unit weight", "      60.000", "pcf"),
      Labelled("Ground slope angle", "       0.000", "degrees"),
      Labelled("Pile batter angle", "       0.000", "degrees"),
      Labelled("Effective slope angle", "       0.000", "degrees"),
      Labelled("Angle of friction", "      35.000", "degrees"),
      Labelled("A", "     2.20000"),
      Labelled("k_py", "     100.000", "pci"),
      Labelled("C1", "     2.97045"),
      Labelled("C2", "     3.41918"),
      Labelled("C3", "    53.79345"),
      Labelled("Pus", "     127.793", "lb/in"),
      Labelled("Pud", "    1075.869", "lb/in"),
      Labelled("Pu", "     127.793", "lb/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "This p-y curve is computed using the equivalent depth.",
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const size_t start = Index_Of(report, expected[0]);
  ASSERT_LE(start + expected.size() + 17 + 3, report.size());
  EXPECT_EQ(report[start - 1], "");
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[start + k], expected[k]) << "line " << k + 1;
  const size_t row1 = start + expected.size();
  EXPECT_EQ(report[row1], "       0.00000           0.00000");
  EXPECT_EQ(report[row1 + 1], "       0.02300          54.50380");
  EXPECT_EQ(report[row1 + 16], "       0.36802         280.09563");
  for (int k = 17; k <= 19; ++k) EXPECT_EQ(report[row1 + k], "");  // given k: no closing line

  const double p[17] = {0.0,
                        54.503801307134218,
                        105.05911677658246,
                        148.78435058793247,
                        184.37241579365951,
                        211.93216732250409,
                        232.46386909610939,
                        247.32259068792698,
                        257.85161122030951,
                        265.20167159002739,
                        270.27909746270325,
                        273.76125069648452,
                        276.13749179467413,
                        277.75354937767833,
                        278.85007453540464,
                        279.59292004632937,
                        280.09562869446626};
  const double dy = 0.023001016071456298;
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u + 17u);
  EXPECT_EQ(plot[1], Plot_Line("  2.4000000E+01   17",
                               "Line 7:  API sand p-y curve depth (in), no. p-y points on curve no. 1"));
  for (int j = 1; j <= 17; ++j) {
    EXPECT_NEAR(Plot_Real(plot[1 + j], 1), (j - 1) * dy, 1e-7 * (1.0 + (j - 1) * dy)) << j;
    EXPECT_NEAR(Plot_Real(plot[1 + j], 2), p[j - 1], 1e-7 * (1.0 + p[j - 1])) << j;
  }
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), for API sand");
}

// Cyclic wording, a layer below rock, SI labels; at the ground surface k z = 0
// and the deflections step by 0.00127 m with p = 0.
TEST_F(API_Sand, ReportInSIBelowRockAndAtTheGroundSurface) {
  Set_Units(2);
  Run_Options.b_CyclicLoading = -1;
  const int L = Add_Layer(kAPISand, 0.0, 15.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 9.0, 9.0);
  Set_Points(Soil_Layers.Soil_Phi, L, 34.0, 34.0);
  Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = 20000.0;
  PY_Dispatch_State.b_BelowRock[L] = -1;
  Set_Pile(0.6, 15.0, 50);
  const auto report = Report_Curves_At({0.0, 6.0});
  size_t start = Index_Of(report, "p-y Curve Computed Using API Sand Criteria for Cyclic Loading");
  ASSERT_LT(start + 40, report.size());
  EXPECT_EQ(report[start + 6], Labelled("Equivalent depth of p-y curve below ground surface", "       0.000", "m"));
  EXPECT_EQ(report[start + 7], Labelled("Pile diameter", "     600.000", "mm"));
  EXPECT_EQ(report[start + 8], Labelled("Average effective unit weight", "     9.00000", "kN/m3"));
  EXPECT_EQ(report[start + 13], Labelled("A", "     0.90000"));
  EXPECT_EQ(report[start + 14], Labelled("k_py", "   20000.000", "kN/m3"));
  EXPECT_EQ(report[start + 24], "This layer is below one or more layers of rock. In this case, the ");
  EXPECT_EQ(report[start + 25], "layering correction is not used and the true depth below the ground ");
  EXPECT_EQ(report[start + 26], "surface is used when computing the p-y curve. ");
  EXPECT_EQ(report[start + 28], "   y, meters          p, kN/m    ");
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 2u * 18u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  API sand p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for API sand");
  for (int j = 1; j <= 17; ++j) {
    EXPECT_NEAR(Plot_Real(plot[1 + j], 1), (j - 1) * 0.00127, 1e-12) << j;
    EXPECT_EQ(Plot_Real(plot[1 + j], 2), 0.0) << j;
  }
}

}  // namespace
}  // namespace nelvo::test
