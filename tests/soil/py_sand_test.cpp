// Sand by the Reese criteria ("Sand"): the coefficient look-up, the default
// subgrade modulus, p-y values against hand calculations in the shallow (wedge)
// and deep (flow-around) regimes, static and cyclic, sloping ground, the errors
// and warning, the US/SI pair, and the report block and plot records.
//
// Hand case (US): b = 24 in, gamma' = 60 pcf = 0.0347222 pci, phi = 35 degrees,
// k = 100 pci, one sand layer from the pile head (ground surface) to 600 in,
// nodes every 12 in. alpha = 17.5, beta = 62.5 degrees; Ka = tan^2(27.5) =
// 0.270990, Kp = tan^2(62.5) = 3.690172, K0 = 0.4, tan(beta - phi) = 0.520567.
//   Wedge  Pst = gamma z [K0 z tan(phi) sin(beta) / (cos(alpha) tan(beta - phi))
//                + (b + z tan(alpha) tan(beta)) tan(beta) / tan(beta - phi)
//                + K0 z tan(beta) (tan(phi) sin(beta) - tan(alpha)) - Ka b]
//   Flow   Psd = gamma z b [Ka (tan^8(beta) - 1) + K0 tan(phi) tan^4(beta)]
//   z = 84 in (z/b = 3.5):  Pst = 2.916667 x (42.034 + 276.308 + 19.737 - 6.504)
//                               = 967.102 lb/in < Psd = 3765.542: the wedge controls.
//   z = 480 in (z/b = 20):  Pst = 25131.253 > Psd = 400 x 53.793 = 21517.381:
//                               flow around controls. The two cross near z = 408 in.
//   A, B at z/b = 3.5 (between the points 3 and 4): static 0.98, 0.62; cyclic
//   0.92, 0.625. At z/b >= 5: 0.88 and 0.50 static, 0.88 and 0.55 cyclic.
//   Ym = b/60 = 0.4 in, Yu = 3b/80 = 0.9 in, m = (Pu - Pm)/(Yu - Ym),
//   n = Pm/(m Ym), C = Pm/Ym^(1/n), Yk = (C/kx)^(n/(n-1)), kx = k z.
// The p values below evaluate those four pieces at a point of each piece.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil/sand_coefficients.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kGamma = 60.0 / 1728.0;
constexpr double kPhi = 35.0;
constexpr double kK = 100.0;
constexpr int kNode84 = 8;    // z = 84 in
constexpr int kNode480 = 41;  // z = 480 in

class Sand : public Soil_Test {
 protected:
  // One sand layer from the pile head to 600 in on a 24 in pile of 50 increments.
  int Set_Up_Sand(double phi = kPhi, double k_top = kK, double k_bottom = kK) {
    const int L = Add_Layer(kSand, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Phi, L, phi, phi);
    Soil_Layers.Soil_K_Top[L] = k_top;
    Soil_Layers.Soil_K_Bot[L] = k_bottom;
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Sand_Reese, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
  static void Set_Multipliers(double pm, double ym) {
    Run_Options.b_UsePYModifiers = -1;
    PY_Modifiers.i_Num_PY_Modifiers = 2;
    PY_Modifiers.PYMod_Depth[1] = 0.0;
    PY_Modifiers.PYMod_Depth[2] = 600.0;
    PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = pm;
    PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = ym;
  }
  // The report block of one curve at `depth`.
  std::vector<std::string> Report_Curve_At(double depth) {
    Run_Options.b_PrintPYCurves = 1;
    PY_Output_Depths.i_Num_PY_Output_Depths = 1;
    PY_Output_Depths.PYOut_Depth[1] = depth;
    Write_PY_Curves_At_Specified_Depths();
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    return Report_Text();
  }
};

TEST(Sand_Coefficients, TableLookUpByDepthOverDiameter) {
  struct Case {
    double depth;
    const Sand_Coefficient_Column* column;
    double expected;
  };
  const Case cases[] = {
      {0.0, &Sand_A_Static, 2.83},   {6.0, &Sand_A_Static, 2.655},  // ratio 0.25
      {84.0, &Sand_A_Static, 0.98},  {144.0, &Sand_A_Static, 0.88},  // 3.5; exactly the last ratio
      {240.0, &Sand_A_Static, 0.88},                                  // beyond the last ratio
      {84.0, &Sand_B_Cyclic, 0.625}, {36.0, &Sand_A_Cyclic, 1.11},
      {-12.0, &Sand_A_Static, 3.18},  // below the first ratio: the first segment extended
  };
  for (const Case& tc : cases)
    EXPECT_NEAR(fn_Coef_at_Depth_Ratio(tc.depth, kB, *tc.column, Sand_Depth_Ratios), tc.expected, 1e-12)
        << tc.depth;
}

TEST_F(Sand, DefaultSubgradeModulusByFrictionAngleAndUnitWeight) {
  struct Case {
    double phi_deg;
    double gamma;
    int units;
    double expected;
  };
  const Case cases[] = {
      {35.0, 0.03, 1, 85.61622},  // ((0.0166 f - 1.55262) f + 58.42955) f - 769.18353
      {35.0, 0.06, 1, 142.527},   // (0.4168 f - 8.1254) f - 83.664
      {20.0, 0.03, 1, 20.0 * 10.206825192482938 / 27.6423},
      {50.0, 0.03, 1, 228.76572},
      {50.0, 0.06, 1, 394.713},
      {35.0, 0.03 * 271.4471378, 2, 85.61622 * 271.4471378},
      {35.0, 0.06 * 271.4471378, 2, 142.527 * 271.4471378},
      // 12.22 kN/m3 is 0.045018 pci: heavy soil in both unit systems.
      {35.0, 12.22, 2, 142.527 * 271.4471378},
      {35.0, 12.22 / 271.4471378, 1, 142.527},
      {35.0, 0.03, 4, 0.0},  // no unit system: no default, no message
  };
  for (const Case& tc : cases)
    EXPECT_NEAR(fn_API_Sand_Default_K(tc.phi_deg * kPi / 180.0, tc.gamma, tc.units), tc.expected,
                1e-9 * (1.0 + tc.expected))
        << tc.phi_deg << " " << tc.gamma << " " << tc.units;
  EXPECT_EQ(Run_State.i_Error_Number, 0);

  // Generic units have no default: runtime error 13.
  EXPECT_EQ(fn_API_Sand_Default_K(0.6, 0.03, 3), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 213);
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 4u);
  EXPECT_EQ(report[2], "**** Runtime Error No. 13 ****");
  EXPECT_EQ(report[4], "Problem:  Generic units have been selected for use in computations in      ");
}

// Secant moduli p/y at a point of each piece of the curve, in the shallow
// (wedge) and deep (flow-around) regimes, static and cyclic.
TEST_F(Sand, SecantModuliAtShallowAndDeepPointsStaticAndCyclic) {
  const int L = Set_Up_Sand();
  struct Case {
    int node;
    bool cyclic;
    double y;
    double p;
  };
  // For each point: y = Yk/2 (initial line), (Yk + Ym)/2 (parabola),
  // (Ym + Yu)/2 (straight line), 2 Yu (plateau Pu = A Ps).
  const Case cases[] = {
      {kNode84, false, 0.0080034132485871639, 67.228671288132176},
      {kNode84, false, 0.20800341324858718, 442.53378688652475},
      {kNode84, false, 0.65, 773.68192107576306},
      {kNode84, false, 1.8, 947.76035331780975},  // 0.98 x Pst
      {kNode480, false, 0.045639587448037665, 2190.7001975058079},
      {kNode480, false, 0.24563958744803768, 7998.4963041565206},
      {kNode480, false, 0.65, 14846.99311498235},
      {kNode480, false, 1.8, 18935.295566934012},  // 0.88 x Psd
      {kNode84, true, 0.012707840991758325, 106.74586433076992},
      {kNode84, true, 0.21270784099175832, 476.19592612572109},
      {kNode84, true, 0.65, 747.08660503878366},
      {kNode84, true, 1.8, 889.7342092371274},  // 0.92 x Pst
      {kNode480, true, 0.078867317079314714, 3785.6312198071064},
      {kNode480, true, 0.27886731707931472, 9953.003731901721},
      {kNode480, true, 0.65, 15384.927648133886},
      {kNode480, true, 1.8, 18935.295566934012},
  };
  for (const Case& tc : cases) {
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    const double es = Es_At(L, tc.node, tc.y);
    EXPECT_NEAR(es, tc.p / tc.y, 1e-9 * tc.p / tc.y) << "node " << tc.node << " cyclic " << tc.cyclic << " y " << tc.y;
    // A negative deflection meets the same resistance on level ground.
    EXPECT_NEAR(Es_At(L, tc.node, -tc.y), es, 1e-12 * es);
  }
  // Zero deflection: the initial modulus k z.
  EXPECT_DOUBLE_EQ(Es_At(L, kNode84, 0.0), kK * 84.0);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode480, 0.0), kK * 480.0);
  // At the ground surface there is no resistance.
  EXPECT_EQ(Es_At(L, 1, 0.0), 0.0);
  EXPECT_EQ(Es_At(L, 1, 0.5), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[302], 0);
}

TEST_F(Sand, MultipliersScaleTheCurveButNotTheInitialModulus) {
  const int L = Set_Up_Sand();
  Set_Multipliers(0.5, 2.0);
  // y = 1.3 in is y' = 0.65 on the sand's own curve.
  EXPECT_NEAR(Es_At(L, kNode84, 1.3), 0.5 * 773.68192107576306 / 1.3, 1e-9);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode84, 0.0), kK * 84.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Sloping ground at z = 84 in, where the wedge controls. With F = 1 + t,
// t = tan(theta) tan(beta), the wedge drops to 636.016 lb/in; with F = 1 - t it
// rises to 1758.353; Ka on the slope is 0.2817509 for theta = 10 degrees.
// Beyond t = 1 (theta = 30 degrees) the raised wedge is replaced by Psd.
TEST_F(Sand, SlopingGroundFollowsTheDirectionOfTheDeflection) {
  const int L = Set_Up_Sand();
  struct Case {
    double slope_deg;
    double batter_deg;
    double y;
    double p;  // at y' = 0.65 on the straight piece: 0.8 Ps there
  };
  const Case cases[] = {
      {10.0, 0.0, 0.65, 508.81312468668892},     // downhill: F = 1 + t
      {10.0, 0.0, -0.65, 1406.6821362972323},    // uphill: F = 1 - t
      {-10.0, 0.0, 0.65, 1406.6821362972323},
      {-10.0, 0.0, -0.65, 508.81312468668892},
      {0.0, -10.0, 0.65, 508.81312468668892},     // batter makes the same effective slope
      {30.0, 0.0, -0.65, 3012.4333856485919},    // F < 0: Pst := Psd = 3765.542
      {30.0, 0.0, 0.65, 280.13078269729652},
  };
  for (const Case& tc : cases) {
    Set_Slope(tc.slope_deg, tc.batter_deg);
    Set_Pile(kB, 600.0, 50);
    Pile_Nodes.XNodeVertical[kNode84] = 84.0;  // the same vertical depth on a battered pile
    EXPECT_NEAR(Es_At(L, kNode84, tc.y), tc.p / 0.65, 1e-9 * tc.p) << tc.slope_deg << " " << tc.y;
  }
  // Zero deflection on a positive slope takes the uphill factor: the modulus
  // is k z whatever the factor.
  Set_Slope(10.0);
  Set_Pile(kB, 600.0, 50);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode84, 0.0), kK * 84.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Below another layer the wedge geometry and A, B use the equivalent depth,
// the outer factor the depth below the ground surface: sand over sand with the
// lower layer's top at an equivalent 24 in, z = 84 in gives ze = 60 in,
// Pst = 759.171 lb/in, A = 1.23, B = 0.86 (z/b = 2.5).
TEST_F(Sand, EquivalentDepthBelowTheFirstLayer) {
  auto set_up = [](double top1, double bottom1) {
    Soil_Layers = Soil_Layers_Table{};
    const int upper = Add_Layer(kSand, top1, bottom1);
    const int L = Add_Layer(kSand, bottom1, 600.0);
    for (int k : {upper, L}) {
      Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
      Set_Points(Soil_Layers.Soil_Phi, k, kPhi, kPhi);
      Soil_Layers.Soil_K_Top[k] = Soil_Layers.Soil_K_Bot[k] = kK;
    }
    Layering_Results.XLayerTopEquiv[L] = 24.0;
    Set_Pile(kB, 600.0, 50);
    return L;
  };
  int L = set_up(0.0, 48.0);
  EXPECT_NEAR(Es_At(L, kNode84, 0.65), 793.33377347153885 / 0.65, 1e-9);
  // Below rock the actual depth holds.
  PY_Dispatch_State.i_Rock_Count = 1;
  EXPECT_NEAR(Es_At(L, kNode84, 0.65), 773.68192107576306 / 0.65, 1e-9);
  PY_Dispatch_State.i_Rock_Count = 0;
  // A first layer wholly above the pile head: the actual depth below the
  // ground surface (here 24 in above the head), zg = ze = 108 in.
  L = set_up(-24.0, -12.0);
  EXPECT_NEAR(Es_At(L, kNode84, 0.65), 1061.3072489617425 / 0.65, 1e-9);
  EXPECT_DOUBLE_EQ(Es_At(L, kNode84, 0.0), kK * 108.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Sand, FrictionAngleOutsideTwentyToFortyEightDegreesWarnsAtEveryPoint) {
  struct Case {
    double phi;
    bool warns;
  };
  const Case cases[] = {{19.99, true}, {20.0, false}, {35.0, false}, {48.0, false}, {48.01, true}, {50.0, true}};
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Set_Up_Sand(tc.phi);
    const double es = Es_At(L, kNode84, 0.65);
    EXPECT_EQ(Run_State.i_Warning_Count[302], tc.warns ? 1 : 0) << tc.phi;
    EXPECT_GT(es, 0.0);  // the curve is still computed
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
  // A whole layer pass warns once per node.
  Soil_Layers = Soil_Layers_Table{};
  Reset_Per_Call_State();
  ASSERT_TRUE(Message_File().Open("messages.txt", '.'));
  Set_Up_Sand(50.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Run_State.i_Warning_Count[302], 51);
  EXPECT_EQ(Run_State.i_Warning_List[1], -302);
  const auto messages = Message_Text();
  const std::vector<std::string> block = {
      "",
      "**** Warning ****",
      "",
      "An unreasonable value for friction angle was input for a Reese sand layer. ",
      "The input value is either smaller than 20 degrees or higher than 48 degrees.",
      "The input data should be checked for correctness.",
      "",
      "The input value for friction angle was used in computations.",
      "",
  };
  ASSERT_EQ(messages.size(), 51 * block.size());
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(messages[k], block[k]) << k;
}

TEST_F(Sand, ZeroFrictionAngleIsInputErrorEight) {
  const int L = Set_Up_Sand(0.0);
  Es_At(L, kNode84, 0.65);
  EXPECT_EQ(Run_State.i_Error_Number, 108);
  const auto messages = Message_Text();
  const std::vector<std::string> expected = {
      "**** Input Data Error No. 8 ****",
      "",
      "An error was detected in the input data for friction angle.",
      "Problem:  Zero was input for the friction angle for a sand when computing ",
      "          a p-y curve using the Reese et al. criteria.",
      "",
      "Solution: Check values of soil strength values and revise the input data.",
      "",
  };
  EXPECT_EQ(messages, expected);
  const auto report = Report_Text();
  EXPECT_EQ(report.back(), "Nelvo ended prematurely due to input error number INP00008");
}

// An effective slope at or beyond the friction angle; the last lines only when
// the ground itself is steeper than the sand's friction angle.
TEST_F(Sand, SlopeSteeperThanTheFrictionAngleIsInputErrorNine) {
  const std::vector<std::string> block = {
      "**** Input Data Error No. 9 ****",
      "",
      "An error was found in the input data when computing a p-y curve using the ",
      "Reese sand criteria for layer 1.",
      "",
      "Problem:  The angle of the ground slope can not be greater than the ",
      "          friction angle of the sand because the slope would be unstable.",
      "",
      "Solution: Set the value for slope angle to be less than the angle of friction.",
      "",
  };
  struct Case {
    double slope;
    double batter;
    const char* steep;  // the ground slope angle as printed, when above 35 degrees
  };
  const Case cases[] = {{40.0, 0.0, "40.00"}, {10.0, -30.0, nullptr}, {36.0, 1.0, "36.00"}};
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.slope);
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    const int L = Set_Up_Sand();
    Set_Slope(tc.slope, tc.batter);
    Es_At(L, kNode84, 0.65);
    EXPECT_EQ(Run_State.i_Error_Number, 109);
    std::vector<std::string> expected = block;
    if (tc.steep != nullptr) {
      expected.push_back("In this case, the ground slope angle for layer 1 is " + std::string(tc.steep) + " degrees ");
      expected.push_back("and is greater than the sand's friction angle of 35.00 degrees. ");
      expected.push_back("");
      expected.push_back("The friction angle of this sand must be higher than the ground slope angle.");
    }
    expected.insert(expected.end(), {"", "", "Nelvo ended prematurely due to input error number INP00009"});
    EXPECT_EQ(Report_Text(), expected);
  }
}

TEST_F(Sand, NotANumberModulusIsRuntimeErrorThirtyOneOrThirtyTwo) {
  // A y-multiplier of zero makes y' infinite and the secant modulus 0/0; the
  // ground slope (40 degrees, on a pile battered 30 degrees) is steeper than the sand.
  {
    const int L = Set_Up_Sand();
    Set_Slope(40.0, 30.0);
    Set_Pile(kB, 600.0, 50);
    Set_Multipliers(1.0, 0.0);
    Es_At(L, kNode84, 0.65);
    EXPECT_EQ(Run_State.i_Error_Number, 231);
    const auto report = Report_Text();
    const std::vector<std::string> expected = {
        "**** Runtime Error No. 31 ****",
        "",
        "The computed value of soil modulus computed in Reese Sand is not-a-number for ",
        "node number 8. Depth of node below pile head = 6.062 ft",  // 84 cos(30) in
        "",
        "This problem is usually due to a required soil property being left equal to zero ",
        "or the combined effect of pile batter and ground slope exceeding the friction ",
        "angle of one of the sand layers.",
        "",
        "In this case, for layer 1 the ground slope angle is 40.00 degrees ",
        "and is greater than the friction angle of 35.00 degrees. ",
        "",
        "The friction angle of this soil must be higher than the ground slope angle in order to run.",
    };
    EXPECT_EQ(report, expected);
  }
  // A k that is not a number gives a modulus at zero deflection that is not one.
  Reset_Per_Call_State();
  Set_Units(1);
  Run_Options.b_UsePYModifiers = 0;
  ASSERT_TRUE(Report_File().Open("report2.txt", '.'));
  const int L = Set_Up_Sand(kPhi, kK, std::numeric_limits<double>::quiet_NaN());
  Es_At(L, kNode84, 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 232);
  Report_File().Close();
  const auto report = Read_Lines("report2.txt");
  ASSERT_EQ(report.size(), 9u);
  EXPECT_EQ(report[0], "**** Runtime Error No. 32 ****");
  EXPECT_EQ(report[3], "node number 8. Nodal depth below pile head = 7.000 ft");
}

TEST_F(Sand, NoSubgradeModulusAtTheTopUsesTheDefaultForTheRestOfTheRun) {
  const int L = Set_Up_Sand(kPhi, 0.0, 50.0);
  // Default k at 35 degrees and 60 pcf (light soil): 85.61622 pci.
  const double k_default = 85.61622;
  EXPECT_NEAR(Es_At(L, kNode84, 0.0), k_default * 84.0, 1e-6);
  EXPECT_EQ(Soil_Layers.Soil_K_Top[L], 0.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 0.0);
  const auto report = Report_Curve_At(84.0);
  EXPECT_LT(Index_Of(report, Labelled("k_py", "      85.616", "pci")), report.size());
  const size_t closing = Index_Of(report, "The above p-y curve was computed using internal default values of k.");
  ASSERT_LT(closing, report.size());
  EXPECT_EQ(report[closing - 1], "");
  EXPECT_EQ(report[closing + 1], "");
  // A given k closes the block with two empty lines instead.
  Soil_Layers = Soil_Layers_Table{};
  Set_Up_Sand();
  ASSERT_TRUE(Report_File().Open("report.txt", '.'));
  const auto given = Report_Curve_At(84.0);
  EXPECT_EQ(Index_Of(given, "The above p-y curve was computed using internal default values of k."), given.size());
}

// The same pile and sand in SI units: every modulus agrees with the US one times
// the psi-to-kPa factor, with a given k and with the default k.
TEST_F(Sand, SameCaseInUSAndSIGivesTheSameCurve) {
  Expect_Same_Modulus_In_US_And_SI(kSand, Compute_PY_Sand_Reese, kGamma, kPhi, kK, kB,
                                   {{kNode84, false, 0.65, 0.0, false},
                                    {kNode84, false, 0.0, 0.0, false},
                                    {kNode480, false, 0.2, 0.0, false},
                                    {kNode480, true, 1.8, 0.0, false},
                                    {kNode84, true, 0.1, 10.0, false},
                                    {kNode480, false, 0.3, 0.0, true},
                                    {kNode84, false, 0.0, 0.0, true}});
}

// The report block and plot records of the static curve at 7 ft (z/b = 3.5):
// normal shape, Yk = 0.016007 in, the wedge controls.
TEST_F(Sand, ReportBlockAndPlotRecordsOfOneCurve) {
  Set_Up_Sand();
  const auto report = Report_Curve_At(84.0);
  const std::vector<std::string> expected = {
      "p-y Curve in Sand for Static Loading Conditions Computed Using Reese Criteria",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "       7.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "       7.000", "ft"),
      Labelled("Equiv. depth of p-y curve below ground surface", "       7.000", "ft"),
      Labelled("Ground slope angle", "       0.000", "degrees"),
      Labelled("Pile batter angle", "       0.000", "degrees"),
      Labelled("Effective slope angle", "       0.000", "degrees"),
      Labelled("Pile Diameter", "      24.000", "in"),
      Labelled("Angle of Friction", "      35.000", "degrees"),
      Labelled("Average Effective Unit Weight", "      60.000", "pcf"),
      Labelled("k_py", "     100.000", "pci"),
      Labelled("K active", "       0.271"),
      Labelled("K passive", "       3.690"),
      Labelled("K0", "       0.400"),
      Labelled("Pst", "     967.102", "lb/in"),
      Labelled("Psd", "    3765.542", "lb/in"),
      Labelled("Ps = Pst (shallow controls)", "     967.102", "lb/in"),
      Labelled("A (static)", "      0.9800"),
      Labelled("B (static)", "      0.6200"),
      Labelled("C = Pm/(Ym^(1/n))", "    917.7274"),
      Labelled("n = Pm/(m Ym)", "      2.1528"),
      Labelled("m = (Pu-Pm)/(Yu-Ym)", "    696.3137"),
      Labelled("Yk = [c/(kx)]^(n/(n-1))", "      0.0160", "in"),
      Labelled("Pk", "     134.457", "lb/in"),
      Labelled("Ym = b/60", "      0.4000", "in"),
      Labelled("Pm = B ps", "     599.603", "lb/in"),
      Labelled("Yu = 3b/80", "      0.9000", "in"),
      Labelled("Pu = A Ps", "     947.760", "lb/in"),
      Labelled("Maximum Es value", "    8400.000", "lb/in/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "This p-y curve is computed using the equivalent depth.",
      "",
      "This curve has the normal shape where Yk < Ym < Yu.",
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const size_t start = Index_Of(report, expected[0]);
  ASSERT_LT(start + expected.size() + 17 + 2, report.size());
  EXPECT_EQ(report[start - 1], "");
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[start + k], expected[k]) << "line " << k + 1;
  const size_t row1 = start + expected.size();
  EXPECT_EQ(report[row1], "       0.00000           0.00000");
  EXPECT_EQ(report[row1 + 1], "       0.01601         134.45734");  // (Yk, Pk)
  EXPECT_EQ(report[row1 + 12], "       0.40000         599.60349");  // (Ym, Pm)
  EXPECT_EQ(report[row1 + 13], "       0.65000         773.68192");  // 13b/480
  EXPECT_EQ(report[row1 + 16], "       1.26000         947.76035");  // 1.4 Yu
  EXPECT_EQ(report[row1 + 17], "");
  EXPECT_EQ(report[row1 + 18], "");

  // Normal shape: 0, Yk, ten points from Yk to Ym, Ym, 13b/480, Yu, 1.2 Yu, 1.4 Yu.
  const double y[17] = {0, 0.016006826497174328, 0.05091529681561302, 0.085823767134051723, 0.12073223745249043,
                        0.15564070777092912, 0.19054917808936783, 0.22545764840780652, 0.26036611872624521,
                        0.2952745890446839, 0.33018305936312264, 0.36509152968156133, 0.4, 0.65, 0.9, 1.08, 1.26};
  const double p[17] = {0, 134.45734257626435, 230.15683264694681, 293.33049935627702, 343.72078385086883,
                        386.76030882586593, 424.87911066158051, 459.4115917835652, 491.18292772373462,
                        520.74507359618849, 548.48851761044693, 574.70140881111672, 599.60348883371637,
                        773.68192107576306, 947.76035331780975, 947.76035331780975, 947.76035331780975};
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u + 17u);
  EXPECT_EQ(plot[1], Plot_Line("  8.4000000E+01   17",
                               "Line 7:  Reese sand p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2], Plot_Line("  0.0000000E+00  0.0000000E+00", "Line 8(1): y(in), p(lb/in), for sand"));
  for (int j = 1; j <= 17; ++j) {
    EXPECT_NEAR(Plot_Real(plot[1 + j], 1), y[j - 1], 1e-7 * (1.0 + y[j - 1])) << j;
    EXPECT_NEAR(Plot_Real(plot[1 + j], 2), p[j - 1], 1e-7 * (1.0 + p[j - 1])) << j;
  }
  EXPECT_EQ(plot[18].substr(104), "Line 8(17): y(in), p(lb/in), for sand");
}

// Tri-linear (k = 48 pci) and bi-linear (k = 20 pci) curves at 40 ft, cyclic
// wording, a layer below rock, and the SI labels.
TEST_F(Sand, ShapesOfTheCurveAndTheirPrintedDeflections) {
  struct Case {
    double k;
    const char* shape_line;
    double y2;   // second printed deflection
    double y15;  // fifteenth
  };
  // Tri-linear: Y2 is where the initial line meets the line from (Yk, Pk) to
  // (Yu, Pu), which is Yk itself; bi-linear: Y0 = Pu / kx = 18935.296 / 9600.
  const Case cases[] = {
      {48.0, "This curve has a tri-linear shape because Ym < Yk < Yu.", 0.59365183481501771, 0.9},
      {20.0, "This curve has a bi-linear shape because Ym < Yu < Yk.", 18935.295566934012 / 9600.0 / 14.0,
       18935.295566934012 / 9600.0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.k);
    Soil_Layers = Soil_Layers_Table{};
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    ASSERT_TRUE(Plot_File().Open("plot.txt", '.'));
    Set_Up_Sand(kPhi, tc.k, tc.k);
    const auto report = Report_Curve_At(480.0);
    EXPECT_LT(Index_Of(report, tc.shape_line), report.size());
    const auto plot = Plot_Text();
    ASSERT_EQ(plot.size(), 19u);
    EXPECT_NEAR(Plot_Real(plot[3], 1), tc.y2, 1e-7);
    EXPECT_NEAR(Plot_Real(plot[16], 1), tc.y15, 1e-7);
    EXPECT_NEAR(Plot_Real(plot[16], 2), 18935.295566934012, 1e-3);  // Pu
    EXPECT_NEAR(Plot_Real(plot[18], 1), 1.4 * tc.y15, 1e-7);
  }

  // Cyclic loading, a sand layer below rock, SI units.
  Soil_Layers = Soil_Layers_Table{};
  ASSERT_TRUE(Report_File().Open("report.txt", '.'));
  ASSERT_TRUE(Plot_File().Open("plot.txt", '.'));
  Set_Units(2);
  Run_Options.b_CyclicLoading = -1;
  const int top = Add_Layer(kSand, 0.0, 3.0);
  const int L = Add_Layer(kSand, 3.0, 15.0);
  for (int k : {top, L}) {
    Set_Points(Soil_Layers.Soil_Gamma, k, 9.0, 9.0);
    Set_Points(Soil_Layers.Soil_Phi, k, 34.0, 34.0);
    Soil_Layers.Soil_K_Top[k] = Soil_Layers.Soil_K_Bot[k] = 20000.0;
  }
  Layering_Results.XLayerTopEquiv[L] = 1.0;
  PY_Dispatch_State.b_BelowRock[L] = -1;
  Set_Pile(0.6, 15.0, 50);
  const auto report = Report_Curve_At(6.0);
  const size_t start =
      Index_Of(report, "p-y Curve in Sand for Cyclic Loading Conditions Computed Using Reese Criteria");
  ASSERT_LT(start + 40, report.size());
  EXPECT_EQ(report[start + 6], Labelled("Equiv. depth of p-y curve below ground surface", "       6.000", "m"));
  EXPECT_EQ(report[start + 10], Labelled("Pile Diameter", "     600.000", "mm"));
  EXPECT_EQ(report[start + 12], Labelled("Average Effective Unit Weight", "       9.000", "kN/m3"));
  EXPECT_EQ(report[start + 13], Labelled("k_py", "   20000.000", "kN/m3"));
  EXPECT_EQ(report[start + 20], Labelled("A (cyclic)", "      0.8800"));
  EXPECT_EQ(report[start + 21], Labelled("B (cyclic)", "      0.5500"));
  EXPECT_EQ(report[start + 31], Labelled("Maximum Es value", "  120000.000", "kN/m/m"));  // k zg
  EXPECT_EQ(report[start + 35], "This layer is below one or more layers of rock. In this case, the layering ");
  EXPECT_EQ(report[start + 36], "correction is not used and the true depth below the ground surface is used ");
  EXPECT_EQ(report[start + 37], "when computing the p-y curve. ");
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  Reese sand p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for sand");
}

// In report mode the direction of the deflection at the output depth comes from
// the nodes around it; at the ground surface every printed p is zero.
TEST_F(Sand, ReportModeTakesTheDeflectionBetweenTheNodesAroundTheDepth) {
  Set_Up_Sand();
  Set_Slope(10.0);
  Set_Pile(kB, 600.0, 50);
  // Nodes at 84 and 96 in: +0.1 and -0.3; at 87 in the deflection is 0.
  // At 90 in it is -0.1: uphill, the raised wedge.
  Pile_Nodes.YNode[8] = 0.1;
  Pile_Nodes.YNode[9] = -0.3;
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 3;
  PY_Output_Depths.PYOut_Depth[1] = 0.0;
  PY_Output_Depths.PYOut_Depth[2] = 84.0;
  PY_Output_Depths.PYOut_Depth[3] = 90.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  std::vector<std::string> pst;
  for (const auto& l : report)
    if (l.rfind("Pst ", 0) == 0) pst.push_back(l);
  ASSERT_EQ(pst.size(), 3u);
  EXPECT_EQ(pst[0], Labelled("Pst", "       0.000", "lb/in"));
  EXPECT_EQ(pst[1], Labelled("Pst", "     636.016", "lb/in"));  // downhill at 84 in
  // At 90 in the deflection is -0.1 in: uphill, F = 1 - t (level ground: 1091.877).
  EXPECT_EQ(pst[2], Labelled("Pst", "    1990.132", "lb/in"));
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 3u * 18u);
  for (int j = 1; j <= 17; ++j) EXPECT_EQ(Plot_Real(plot[1 + j], 2), 0.0) << j;  // ground surface
}

}  // namespace
}  // namespace nelvo::test
