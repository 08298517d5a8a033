// Soft clay ("SoftClay", "SoftClyJ"): p-y values against hand calculations,
// static and cyclic, above and below the transition depth, the J factor, the
// sloping-ground factors, the errors and warnings, the US/SI pair, and the
// report block and plot records of one curve line by line.
//
// Hand case (US): b = 24 in, c = 500 psf = 3.4722 psi, gamma' = 50 pcf,
// eps50 = 0.01, J = 0.5, one layer from the pile head (ground surface) down.
//   c b = 83.333 lb/in, 9 c b = 750 lb/in, y50 = 2.5 eps50 b = 0.6 in,
//   Xr = 6 c b / (gamma' b + J c) = 500 / 2.430556 = 205.714 in (1440/7).
//   z = 120 in: Np = 3 + 1 + 2.5 = 6.5, pu = 541.667 lb/in (above Xr: Np < 9).
//   z = 300 in: Np = 3 + 2.5 + 6.25 = 11.75, pu = 9 c b = 750 lb/in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kC = 500.0 / 144.0;
constexpr double kGamma = 50.0 / 1728.0;
constexpr double kY50 = 0.6;
constexpr double kPu120 = 541.6666666666666;
constexpr double kPu300 = 750.0;
constexpr double kXr = 1440.0 / 7.0;
// Node numbers on a grid of 12 in increments.
constexpr int kNode120 = 11;
constexpr int kNode240 = 21;
constexpr int kNode300 = 26;

// Slope of the static curve 0.5 pu (y/y50)^(1/3) at y = 0.00001 y50.
double Limit_Modulus(double pu, double y50) { return pu / (6.0 * y50) * std::pow(1.0e-5, -2.0 / 3.0); }

class Soft_Clay : public Soil_Test {
 protected:
  // One clay layer from the pile head to 600 in, 50 increments of 12 in.
  int Set_Up_Clay(int model, double c_top = kC, double c_bottom = kC) {
    const int L = Add_Layer(model, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_C, L, c_top, c_bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.01);
    Set_Points(Soil_Layers.Soil_J, L, 0.5, 0.5);
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(void (*generator)(int), int L, int node, double y) {
    Solve_Node(generator, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(Soft_Clay, StaticSecantModuliAboveAndBelowTheTransitionDepth) {
  const int L = Set_Up_Clay(kSoftClay);
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      {kNode120, kY50, 0.5 * kPu120},                      // p = pu / 2 at y50
      {kNode120, 3.0 * kY50, 0.5 * kPu120 * std::cbrt(3.0)},
      {kNode120, 8.0 * kY50, kPu120},                      // reaches pu at 8 y50
      {kNode120, 10.0, kPu120},                            // and stays there
      {kNode300, kY50, 0.5 * kPu300},
      {kNode300, 20.0, kPu300},
  };
  for (const Case& tc : cases) {
    const double es = Es_At(Compute_PY_Soft_Clay, L, tc.node, tc.y);
    EXPECT_NEAR(es, tc.p / tc.y, 1e-9 * tc.p / tc.y) << "node " << tc.node << " y " << tc.y;
  }
  // Below 0.00001 y50 the node takes the limiting modulus, whatever pm and ym.
  const double es_small = Es_At(Compute_PY_Soft_Clay, L, kNode120, 1.0e-6);
  EXPECT_NEAR(es_small, Limit_Modulus(kPu120, kY50), 1e-6 * es_small);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, CyclicCurveAboveAndBelowTheTransitionDepth) {
  const int L = Set_Up_Clay(kSoftClay);
  Run_Options.b_CyclicLoading = -1;
  const double pc120 = 0.5 * std::cbrt(3.0) * kPu120;
  const double pcr120 = pc120 * 120.0 / kXr;  // 7/12 of the plateau at 120 in
  // Above Xr: from pc at 3 y50 down to pcr at 15 y50, then flat.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, 9.0 * kY50), (pc120 + pcr120) / 2.0 / (9.0 * kY50), 1e-9);
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, 20.0 * kY50), pcr120 / (20.0 * kY50), 1e-9);
  // Up to 3 y50 the static law holds.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, kY50), 0.5 * kPu120 / kY50, 1e-9);
  // Below Xr the plateau pc holds beyond 3 y50.
  const double pc300 = 0.5 * std::cbrt(3.0) * kPu300;
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode300, 20.0 * kY50), pc300 / (20.0 * kY50), 1e-9);
  // At the ground surface the cyclic resistance falls to zero at 15 y50.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, 1, 16.0 * kY50), 0.0, 1e-12);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, JFromTheProfileChangesTheResistance) {
  const int L = Set_Up_Clay(kSoftClyJ);
  Set_Points(Soil_Layers.Soil_J, L, 0.25, 0.25);
  // Np = 3 + 1 + 0.25 x 120 / 24 = 5.25, pu = 437.5 lb/in.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay_With_J, L, kNode120, kY50), 0.5 * 437.5 / kY50, 1e-9);
  // The same layer as "SoftClay" ignores the profile's J.
  Soil_Layers.i_SoilLayer_py_Type[L] = kSoftClay;
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, kY50), 0.5 * kPu120 / kY50, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, BeyondTheTransitionDepthOnlySoftClayReturnsToTheActualDepth) {
  // Clay over clay; the lower layer's top has the equivalent depth 0, so at
  // z = 240 in its equivalent depth is 120 in: c b Np = 250 + 166.667 + 208.333.
  for (int model : {kSoftClay, kSoftClyJ}) {
    SCOPED_TRACE(model);
    Soil_Layers = Soil_Layers_Table{};
    const int top = Add_Layer(kSoftClay, 0.0, 120.0);
    const int L = Add_Layer(model, 120.0, 600.0);
    for (int k : {top, L}) {
      Set_Points(Soil_Layers.Soil_C, k, kC, kC);
      Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
      Set_Points(Soil_Layers.Soil_Eps50, k, 0.01, 0.01);
      Set_Points(Soil_Layers.Soil_J, k, 0.5, 0.5);
    }
    Layering_Results.XLayerTopEquiv[L] = 0.0;
    Set_Pile(kB, 600.0, 50);
    const double pu = model == kSoftClay ? kPu300 /* ze = zg = 240 > Xr: capped */ : 625.0;
    void (*gen)(int) = model == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_With_J;
    EXPECT_NEAR(Es_At(gen, L, kNode240, kY50), 0.5 * pu / kY50, 1e-9);
  }
}

TEST_F(Soft_Clay, LayerNotReachedByTheLayeringCorrectionKeepsItsActualDepth) {
  const int top = Add_Layer(kSoftClay, 0.0, 120.0);
  const int L = Add_Layer(kSoftClyJ, 120.0, 600.0);
  for (int k : {top, L}) {
    Set_Points(Soil_Layers.Soil_C, k, kC, kC);
    Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, k, 0.01, 0.01);
    Set_Points(Soil_Layers.Soil_J, k, 0.5, 0.5);
  }
  Set_Pile(kB, 600.0, 50);
  Layering_Results.XLayerTopEquiv[L] = kNoEquivalentDepth;
  // ze = zg = 240 in: c b Np = 833.3 lb/in, capped at 9 c b.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay_With_J, L, kNode240, kY50), 0.5 * kPu300 / kY50, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, SlopingGroundFactorsFollowTheDeflection) {
  const int L = Set_Up_Clay(kSoftClay);
  const double a = 10.0 * 3.141592653589793 / 180.0;
  Ground_Geometry.SlopeAngle = a;
  Ground_Geometry.EffSlopeAngle = a;
  const double downhill = 1.0 / (1.0 + std::tan(a));
  const double uphill = 1.0 / (1.0 - std::tan(a));
  // The uphill factor is written with 1/sqrt(2) rounded to 11 digits: moduli
  // near 500 agree to about 1e-9 relative.
  const double tol = 1e-6;
  // Positive deflection (downhill): Np reduced.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, kY50), 0.5 * kPu120 * downhill / kY50, tol);
  // Negative deflection: Np raised, the 9 c b cap still applies after it.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, -kY50), 0.5 * kPu120 * uphill / kY50, tol);
  const double pu240 = 250.0 + 166.66666666666666 + 416.66666666666666;
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode240, kY50), 0.5 * pu240 * downhill / kY50, tol);
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode240, -kY50), 0.5 * kPu300 / kY50, tol);
  // A deflection within 1e-20 of zero takes the factor 1.
  EXPECT_NEAR(Es_At(Compute_PY_Soft_Clay, L, kNode120, 0.0), Limit_Modulus(kPu120, kY50), 1e-6);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, ZeroCohesionAtTheGroundSurfaceGivesZeroResistance) {
  const int L = Set_Up_Clay(kSoftClay, 0.0, 5.0);
  EXPECT_EQ(Es_At(Compute_PY_Soft_Clay, L, 1, 0.5), 0.0);
  EXPECT_EQ(Es_At(Compute_PY_Soft_Clay, L, 1, 0.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  // A whole pass: the first node of the range is the one exempt from the check.
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Pile_Nodes.EsNode[1], 0.0);
  EXPECT_GT(Pile_Nodes.EsNode[2], 0.0);
}

TEST_F(Soft_Clay, ZeroCohesionBelowTheFirstNodeIsAnInputError) {
  struct Case {
    int model;
    int number;
    const char* heading;
    const char* report_problem;
  };
  const Case cases[] = {
      {kSoftClay, 112, "**** Input Data Error No. 12 ****",
       "Problem:  A negative or zero value of cohesion was input for a soft clay soil."},
      {kSoftClyJ, 171, "**** Input Data Error No. 71 ****",
       "Problem:  A negative or zero value of cohesion was input for a soft clay with J."},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.number);
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    Set_Up_Clay(tc.model, 0.0, 0.0);
    Assign_Nodes_To_Layers(51);
    Compute_PY_Curves_For_Layers(1);
    EXPECT_EQ(Run_State.i_Error_Number, tc.number);
  }
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 8u);
  EXPECT_EQ(report[0], "**** Input Data Error No. 12 ****");
  EXPECT_EQ(report[4], "p-y curve using the soft clay criteria.");
  EXPECT_EQ(report[6], "Problem:  A negative or zero value of cohesion was input for a soft clay soil.");
  const auto messages = Message_Text();
  EXPECT_EQ(messages[4], "p-y curve using the Matlock soft clay criteria.");
}

TEST_F(Soft_Clay, StrengthWarningInsideTheLayerButNotOnAnInterface) {
  const int top = Add_Layer(kSoftClay, 0.0, 120.0);
  const int L = Add_Layer(kSoftClay, 120.0, 600.0);
  for (int k : {top, L}) {
    Set_Points(Soil_Layers.Soil_C, k, 10.0, 10.0);  // 1440 psf
    Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
  }
  Set_Pile(kB, 600.0, 50);
  Es_At(Compute_PY_Soft_Clay, L, kNode120, kY50);  // on the interface
  EXPECT_EQ(Run_State.i_Warning_Count[3041], 0);
  Es_At(Compute_PY_Soft_Clay, L, kNode240, kY50);
  EXPECT_EQ(Run_State.i_Warning_Count[3041], 1);
  Set_Units(2);
  Es_At(Compute_PY_Soft_Clay, L, kNode240, kY50);  // 10 kPa: reasonable in SI
  EXPECT_EQ(Run_State.i_Warning_Count[3042], 0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Soft_Clay, NotANumberModulusEndsTheRun) {
  struct Case {
    int model;
    bool nan_cohesion;  // a NaN strength gives a NaN limiting modulus at zero deflection
    int number;
    const char* heading;
  };
  const Case cases[] = {
      {kSoftClay, true, 233, "**** Runtime Error No. 33 ****"},
      {kSoftClay, false, 234, "**** Runtime Error No. 34 ****"},
      {kSoftClyJ, true, 235, "**** Runtime Error No. 35 ****"},
      {kSoftClyJ, false, 236, "**** Runtime Error No 36. ****"},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.number);
    Soil_Layers = Soil_Layers_Table{};
    Run_State.i_Error_Number = 0;
    const int L = Set_Up_Clay(tc.model);
    void (*gen)(int) = tc.model == kSoftClay ? Compute_PY_Soft_Clay : Compute_PY_Soft_Clay_With_J;
    if (tc.nan_cohesion) {
      Set_Points(Soil_Layers.Soil_C, L, std::numeric_limits<double>::quiet_NaN(), kC);
      Solve_Node(gen, L, kNode120, 0.0);
    } else {
      // A y-multiplier of zero makes the secant modulus 0/0.
      Run_Options.b_UsePYModifiers = -1;
      PY_Modifiers.i_Num_PY_Modifiers = 2;
      PY_Modifiers.PYMod_Depth[1] = 0.0;
      PY_Modifiers.PYMod_Depth[2] = 600.0;
      PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = 1.0;
      PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 0.0;
      Solve_Node(gen, L, kNode120, 0.5);
      Run_Options.b_UsePYModifiers = 0;
    }
    EXPECT_EQ(Run_State.i_Error_Number, tc.number);
  }
  const auto report = Report_Text();
  ASSERT_GE(report.size(), 5u);
  EXPECT_EQ(report[0], "**** Runtime Error No. 33 ****");
  EXPECT_EQ(report[2], "The default value of soil modulus computed in soft clay is not-a-number for node number 11");
  EXPECT_EQ(report[4], "This problem is usually due to a required soil property or a y-multiplier equal to zero.");
}

// The same pile and clay in SI units: the moduli agree with the US ones times
// the psi-to-kPa factor, the limiting modulus at small deflection included.
TEST_F(Soft_Clay, SameCaseInUSAndSIGivesTheSameCurve) {
  struct Result {
    double es_y50;
    double es_small;
    double es_cyclic;
  };
  auto run = [&](int iunits) {
    const bool si = iunits == 2;
    const double len = si ? kInch : 1.0;
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(iunits);
    Run_Options.b_CyclicLoading = 0;
    const int L = Add_Layer(kSoftClay, 0.0, 600.0 * len);
    Set_Points(Soil_Layers.Soil_C, L, si ? kC * kPsiToKPa : kC, si ? kC * kPsiToKPa : kC);
    Set_Points(Soil_Layers.Soil_Gamma, L, si ? kGamma * kPciToKNm3 : kGamma, si ? kGamma * kPciToKNm3 : kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.01);
    Set_Pile(kB * len, 600.0 * len, 50);
    Result r{};
    r.es_y50 = Es_At(Compute_PY_Soft_Clay, L, kNode120, kY50 * len);
    r.es_small = Es_At(Compute_PY_Soft_Clay, L, kNode120, 1.0e-6 * len);
    Run_Options.b_CyclicLoading = -1;
    r.es_cyclic = Es_At(Compute_PY_Soft_Clay, L, kNode120, 12.0 * kY50 * len);
    return r;
  };
  const Result us = run(1);
  const Result si = run(2);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_NEAR(us.es_y50, 0.5 * kPu120 / kY50, 1e-9);
  EXPECT_NEAR(si.es_y50 / (us.es_y50 * kPsiToKPa), 1.0, 1e-6);
  EXPECT_NEAR(si.es_small / (us.es_small * kPsiToKPa), 1.0, 1e-6);
  EXPECT_NEAR(si.es_cyclic / (us.es_cyclic * kPsiToKPa), 1.0, 1e-6);
}

// The report block and plot records of one static soft clay curve at 10 ft.
TEST_F(Soft_Clay, ReportBlockAndPlotRecordsOfOneCurve) {
  Set_Up_Clay(kSoftClay);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);

  std::vector<std::string> expected = {
      "",
      std::string(80, '-'),
      std::string(20, ' ') + "p-y Curves Reported for Specified Depths",
      std::string(80, '-'),
      "",
      "",
      "",
      "p-y Curve Computed Using the Soft Clay Criteria for Static Loading",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Ground slope angle", "       0.000", "degrees"),
      Labelled("Pile batter angle", "       0.000", "degrees"),
      Labelled("Effective slope angle", "       0.000", "degrees"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Average effective unit weight", "     0.02894", "pci"),
      Labelled("Average effective unit weight", "      50.000", "pcf"),
      Labelled("Undrained cohesion", "       3.472", "psi"),
      Labelled("Undrained cohesion", "     500.000", "psf"),
      Labelled("Epsilon_50", "      0.0100"),
      Labelled("J (default value)", "      0.5000"),
      Labelled("Transition depth Xr", "      17.143", "ft"),
      Labelled("Static pu_s for flat ground", "     541.667", "lb/in"),
      Labelled("Static pu_d for flat ground", "     750.000", "lb/in"),
      Labelled("y_50", "     0.60000", "in"),
      Labelled("p-multiplier", "       1.000"),
      Labelled("y-multiplier", "       1.000"),
      Labelled("Positive-y Sloping Ground Factor", "       1.000"),
      Labelled("Negative-y Sloping Ground Factor", "       1.000"),
      Labelled("Sloping Ground Factor", "       1.000"),
      Labelled("Positive-y, static pu", "     541.667", "lb/in"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const auto report = Report_Text();
  ASSERT_EQ(report.size(), expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[k], expected[k]) << "line " << k + 1;
  const size_t row1 = expected.size();
  // Rows at y = 0, 8/27 y50 (p = pu/3), 8 y50 and 8.5 y50 (p = pu).
  EXPECT_EQ(report[row1], "       0.00000           0.00000");
  EXPECT_EQ(report[row1 + 5], "       0.17778         180.55556");
  EXPECT_EQ(report[row1 + 10], "       1.42222         361.11111");
  EXPECT_EQ(report[row1 + 15], "       4.80000         541.66667");
  EXPECT_EQ(report[row1 + 16], "       5.10000         541.66667");
  EXPECT_EQ(report[row1 + 17], "");
  EXPECT_EQ(report.back(), "");

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 2u + 17u);
  EXPECT_EQ(plot[0], Plot_Line("    1", "Line 6 : number of output p-y curves"));
  EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Soft clay p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2], Plot_Line("  0.0000000E+00  0.0000000E+00", "Line 8(1): y(in), p(lb/in), for soft clay"));
  EXPECT_EQ(plot[17], Plot_Line("  4.8000000E+00  5.4166667E+02", "Line 8(16): y(in), p(lb/in), for soft clay"));
  for (int k = 1; k <= 17; ++k) {
    const double y = 8.0 * std::pow((k - 1) / 15.0, 3) * kY50;
    const double p = k == 17 ? kPu120 : 0.5 * kPu120 * std::cbrt(y / kY50);
    EXPECT_NEAR(Plot_Real(plot[1 + k], 1), k == 17 ? 8.5 * kY50 : y, 1e-7) << k;
    EXPECT_NEAR(Plot_Real(plot[1 + k], 2), p, 1e-5) << k;
  }
  const auto messages = Message_Text();
  EXPECT_EQ(messages, (std::vector<std::string>{"", "Computing p-y curves for output at user-specified depths."}));
  // The node grid is back.
  EXPECT_DOUBLE_EQ(Pile_Nodes.XNode[2], 12.0);
  EXPECT_EQ(Pile_Nodes.i_TopNodeInLayer[1], 1);
  EXPECT_EQ(Pile_Nodes.i_BottomNodeInLayer[1], 51);
}

TEST_F(Soft_Clay, CyclicReportListsAndDefaultEpsilon50) {
  const int L = Set_Up_Clay(kSoftClyJ);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.0, 0.0);
  Set_Points(Soil_Layers.Soil_C, L, 6.944444444444445, 6.944444444444445);  // 1000 psf: 0.005
  Run_Options.b_PrintPYCurves = 1;
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 100.0;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  auto find = [&](std::string_view label) {
    for (const auto& l : report)
      if (l.rfind(label, 0) == 0) return l;
    return std::string();
  };
  EXPECT_EQ(report[7], "p-y Curve Computed Using the Soft Clay Criteria with J for Cyclic Loading");
  EXPECT_EQ(find("Epsilon_50"), Labelled("Epsilon_50", "       0.005"));
  EXPECT_EQ(find("Number of cycles"), Labelled("Number of cycles of loading", "         100"));
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  API soft clay p-y curve depth (in), no. points on p-y curve no. 1");
  // The "SoftClyJ" cyclic list: 9 y50 at point 15, y50 = 2.5 x 0.005 x 24 = 0.3 in.
  EXPECT_NEAR(Plot_Real(plot[2 + 14], 1), 9.0 * 0.3, 1e-7);
  // Just below 1000 psf the default is 0.01.
  Soil_Layers.Soil_C[1] = Soil_Layers.Soil_C[2] = 6.94444444444444;
  ASSERT_TRUE(Report_File().Open("report2.txt", '.'));
  ASSERT_TRUE(Plot_File().Open("plot2.txt", '.'));
  Write_PY_Curves_At_Specified_Depths();
  Report_File().Close();
  bool found = false;
  for (const auto& l : Read_Lines("report2.txt"))
    if (l == Labelled("Epsilon_50", "       0.010")) found = true;
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace nelvo::test

namespace nelvo::test {
namespace {

TEST_F(Soft_Clay, SIReportUsesMetresMillimetresAndTheSILabels) {
  Set_Units(2);
  const int L = Add_Layer(kSoftClay, 0.0, 15.0);
  Set_Points(Soil_Layers.Soil_C, L, 20.0, 20.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 8.0, 8.0);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.01);
  Set_Pile(0.6, 15.0, 50);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 3.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  EXPECT_EQ(report[11], Labelled("Depth of p-y curve below pile head", "       3.000", "m"));
  EXPECT_EQ(report[17], Labelled("Pile diameter", "     600.000", "mm"));
  EXPECT_EQ(report[18], Labelled("Average effective unit weight", "     8.00000", "kN/m3"));
  EXPECT_EQ(report[19], Labelled("Undrained cohesion", "      20.000", "kPa"));
  EXPECT_EQ(report[20], Labelled("Epsilon_50", "      0.0100"));
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  Soft clay p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for soft clay");
}

}  // namespace
}  // namespace nelvo::test
