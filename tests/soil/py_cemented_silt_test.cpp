// Cemented silt ("Cem Silt"): curves of the three shapes against hand
// calculations, static and cyclic, on level and sloping ground; no cohesion at
// the ground surface or at the top of a lower layer; the default subgrade
// modulus; the errors with their exact lines; the US/SI pair; the report block.
//
// Hand case (US): b = 24 in, gamma' = 0.06 pci (103.68 pcf), c = 10 psi,
// phi = 33 degrees, one layer from the pile head (ground surface) to 600 in,
// nodes every 12 in. alpha = 16.5, beta = 61.5 degrees, K0 = 0.4,
// Ka = tan^2(28.5) = 0.294743, Kp = tan^2(61.5) = 3.392784.
//   frictional:  Pu,phi = min(Pst, Psd) (the Reese sand wedge and flow around)
//   cohesive:    Pu,c = min(3 c b + gamma zg b + 0.5 c ze, 9 c b)
//   Pm = 1.5 Pu,phi + Pu,c at ym = b/60 = 0.4 in;  Pu = A Pu,phi + Pu,c from
//   yu = 3b/80 = 0.9 in, A from the Reese sand tables at ze/b
//   m = (Pu - Pm)/(yu - ym), n = Pm/(|m| ym), S = Pm / ym^(1/n),
//   yk = (S / kx)^(n/(n-1)), Ymu = (Pm - m ym)/(kx - m), Yur = Pu / kx, kx = k ze
//   z = 24 in:  Pst = 193.1436 < Psd = 1442.034; Pu,c = 720 + 34.56 + 120 = 874.56;
//               static A = 2.11: Pm = 1164.275, Pu = 1282.093 (rising straight piece)
//               cyclic A = 1.07: Pu = 1081.224 (falling)
//   z = 480 in: Psd = 28840.67 < Pst; Pu,c = 9 c b = 2160; A = 0.88:
//               Pm = 45421.01, Pu = 27539.79
//   k = 500 pci: type 1 at both depths (yk = 0.085642 in and 0.134161 in < ym)
//   z = 120 in: k = 100 pci gives type 2 (Ymu = 0.447244 in), k = 30 pci type 3
//               (Yur = Pu / kx = 1.071665 in >= yu)
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kGamma = 0.06;
constexpr double kC = 10.0;
constexpr double kPhi = 33.0;

class Cemented_Silt : public Soil_Test {
 protected:
  static int Add_Silt_Layer(double top, double bottom, double k_top, double k_bottom, double c_top = kC,
                            double c_bottom = kC, double phi = kPhi) {
    const int L = Add_Layer(kCemSilt, top, bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_C, L, c_top, c_bottom);
    Set_Points(Soil_Layers.Soil_Phi, L, phi, phi);
    Soil_Layers.Soil_K_Top[L] = k_top;
    Soil_Layers.Soil_K_Bot[L] = k_bottom;
    return L;
  }
  int Set_Up_Layer(double k, double c_top = kC, double c_bottom = kC, double phi = kPhi) {
    const int L = Add_Silt_Layer(0.0, 600.0, k, k, c_top, c_bottom, phi);
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Cemented_Silt, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

// A point of each piece: type 1 at yk/2 (initial line), (yk + ym)/2
// (parabola), (ym + yu)/2 (straight piece) and 2 yu (Pu); type 2 at Ymu/2,
// (Ymu + yu)/2 and 2 yu; type 3 at Yur/2 and 2 Yur.
TEST_F(Cemented_Silt, CurvesOfTheThreeShapesStaticAndCyclic) {
  struct Case {
    double k;
    int node;
    bool cyclic;
    double y;
    double p;
  };
  const Case cases[] = {
      {500.0, 3, false, 0.042820834555414869, 513.8500146649784},
      {500.0, 3, false, 0.24282083455541487, 1118.1671382495574},
      {500.0, 3, false, 0.65, 1223.1841104249268},
      {500.0, 3, false, 1.8, 1282.0928936269227},
      {500.0, 3, true, 0.044525946412318551, 534.31135694782256},
      {500.0, 3, true, 0.24452594641231856, 1132.0315605170224},
      {500.0, 3, true, 0.65, 1122.7494636543106},
      {500.0, 3, true, 1.8, 1081.2236000856906},
      {500.0, 41, false, 0.067080558743360066, 16099.334098406416},
      {500.0, 41, false, 0.26708055874336006, 39995.434431303358},
      {500.0, 41, false, 0.65, 36480.401241851592},
      {500.0, 41, true, 1.8, 27539.792514982692},
      {100.0, 11, false, 0.22362203612381726, 2683.4644334858071},
      {100.0, 11, false, 0.67362203612381721, 4612.4620350612122},
      {100.0, 11, false, 1.8, 3857.995203150811},
      {30.0, 11, false, 0.53583266710427935, 1928.9976015754057},
      {30.0, 11, false, 2.1433306684171174, 3857.995203150811},
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    const int L = Set_Up_Layer(tc.k);
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y)
        << "k " << tc.k << " node " << tc.node << " cyclic " << tc.cyclic << " y " << tc.y;
    EXPECT_NEAR(Es_At(L, tc.node, -tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y);
    // Zero deflection: the initial modulus k ze.
    EXPECT_DOUBLE_EQ(Es_At(L, tc.node, 0.0), tc.k * Pile_Nodes.XNode[tc.node]);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Sloping ground, 10 degrees, at 24 in: deflecting toward the slope the wedge
// drops with F = 1 + t and the cohesive part takes 1 / (1 + tan(theta));
// away from it F = 1 - t and 0.7071 cos(theta) / cos(45 + theta).
TEST_F(Cemented_Silt, SlopingGroundFollowsTheSideOfTheDeflection) {
  const int L = Set_Up_Layer(500.0);
  Set_Slope(10.0);
  EXPECT_NEAR(Es_At(L, 3, 0.3), 925.523987771875 / 0.3, 1e-9);    // Pu,c = 743.4668
  EXPECT_NEAR(Es_At(L, 3, -0.3), 1497.3519306614187 / 0.3, 1e-9);  // Pu,c = 1061.7806
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// No cohesion where the layer starts: at the ground surface the curve is
// zero everywhere; at the top of a lower layer (below sand, 120 in deep) only
// the frictional part resists: Pm = 1.5 x 2687.722, Pu = 0.88 x 2687.722.
TEST_F(Cemented_Silt, NoCohesionAtTheLayerTopGivesTheFrictionalPartAlone) {
  int L = Set_Up_Layer(500.0, 0.0, kC);
  EXPECT_EQ(Es_At(L, 1, 0.5), 0.0);
  EXPECT_EQ(Es_At(L, 1, 0.0), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  auto report = Report_Curves_At({0.0});
  EXPECT_LT(Index_Of(report, Labelled("Pu,c                           ", "       0.000", "lb/in")), report.size());
  auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  for (int j = 1; j <= 17; ++j) {
    EXPECT_TRUE(std::isfinite(Plot_Real(plot[1 + j], 1))) << j;
    EXPECT_EQ(Plot_Real(plot[1 + j], 2), 0.0) << j;
  }

  Soil_Layers = Soil_Layers_Table{};
  ASSERT_TRUE(Report_File().Open("report.txt", '.'));
  ASSERT_TRUE(Plot_File().Open("plot.txt", '.'));
  const int sand = Add_Layer(kSand, 0.0, 120.0);
  Set_Points(Soil_Layers.Soil_Gamma, sand, kGamma, kGamma);
  Set_Points(Soil_Layers.Soil_Phi, sand, kPhi, kPhi);
  L = Add_Silt_Layer(120.0, 600.0, 500.0, 500.0, 0.0, kC);
  Layering_Results.XLayerTopEquiv[L] = 120.0;
  Set_Pile(kB, 600.0, 50);
  struct Case {
    double y;
    double p;
  };
  for (const Case& tc : {Case{0.0139173449674195, 835.04069804517007}, Case{0.3, 3665.7471101201663},
                         Case{0.6, 3365.0277208463808}, Case{2.0, 2365.1952031508108}})
    EXPECT_NEAR(Es_At(L, 11, tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y) << tc.y;
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Cemented_Silt, SubgradeModulusGivenOrByDefault) {
  // None given: kc + kphi = 500 (10 psi, static) + 90 (33 degrees, above
  // 77.88 pcf) = 590 pci; cyclic 200 + 90. Nothing is written back.
  int L = Set_Up_Layer(0.0);
  EXPECT_DOUBLE_EQ(Es_At(L, 3, 0.0), 590.0 * 24.0);
  Run_Options.b_CyclicLoading = -1;
  EXPECT_DOUBLE_EQ(Es_At(L, 3, 0.0), 290.0 * 24.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Top[L], 0.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 0.0);
  Run_Options.b_CyclicLoading = 0;

  struct Case {
    double c;
    double phi;
    double gamma;
    double k;
  };
  const Case cases[] = {
      {5.0, 30.0, 0.04, 250.0 + 20.0},   {20.0, 36.0, 0.05, 1000.0 + 90.0},
      {30.0, 40.0, 0.05, 2000.0 + 225.0}, {30.0, 40.0, 0.045, 2000.0 + 125.0},
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    L = Set_Up_Layer(0.0, tc.c, tc.c, tc.phi);
    Set_Points(Soil_Layers.Soil_Gamma, L, tc.gamma, tc.gamma);
    EXPECT_DOUBLE_EQ(Es_At(L, 3, 0.0), tc.k * 24.0) << tc.c << " " << tc.phi << " " << tc.gamma;
  }

  // A bottom value of zero takes the top value, for the rest of the run.
  Soil_Layers = Soil_Layers_Table{};
  L = Add_Silt_Layer(0.0, 600.0, 100.0, 0.0);
  EXPECT_DOUBLE_EQ(Es_At(L, 41, 0.0), 100.0 * 480.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 100.0);
  // Otherwise linear over the layer.
  Soil_Layers = Soil_Layers_Table{};
  L = Add_Silt_Layer(0.0, 600.0, 100.0, 400.0);
  EXPECT_DOUBLE_EQ(Es_At(L, 41, 0.0), 340.0 * 480.0);
}

TEST_F(Cemented_Silt, NoCohesionBelowTheLayerTopIsInputErrorFortyEight) {
  Set_Up_Layer(500.0, kC, 0.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 148);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 48 ****",
      "",
      "Problem:  A negative or zero value of cohesion was input for Layer 1,",
      "          a soil defined as cemented silt.",
      "",
      "          Layer = 1, Depth = 600.000 in , c = .0000 psi ",
      "",
      "Solution: Please revise and correct the input data. ",
      "          Both cohesion and friction angle should be non-zero for cemented silt.",
  };
  EXPECT_EQ(Message_Text(), block);
  std::vector<std::string> report = block;
  report.insert(report.end(), {"", "", "Nelvo ended prematurely due to input error number INP00048"});
  EXPECT_EQ(Report_Text(), report);
}

TEST_F(Cemented_Silt, ZeroFrictionAngleIsInputErrorTen) {
  const int L = Set_Up_Layer(500.0, kC, kC, 0.0);
  Es_At(L, 3, 0.5);
  EXPECT_EQ(Run_State.i_Error_Number, 110);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 10 ****",
      "",
      "Problem:  A negative or zero value was input for the friction angle for a silt.",
      "",
      "Solution:  Please revise and correct the input data. ",
      "Both cohesion and friction angle must be non-zero for the cemented silt soil.",
  };
  EXPECT_EQ(Message_Text(), block);
  EXPECT_EQ(Report_Text()[0], block[0]);
}

TEST_F(Cemented_Silt, SlopeBeyondTheFrictionAngleIsRuntimeErrorTwentyThree) {
  const int L = Set_Up_Layer(500.0, kC, kC, 30.0);
  Set_Slope(35.0);
  Es_At(L, 3, 0.5);
  EXPECT_EQ(Run_State.i_Error_Number, 223);
  const std::vector<std::string> block = {
      "**** Runtime Error No. 23 ****",
      "",
      "A runtime error occurred due to the input ground slope angle being greater ",
      "than the angle of friction for cemented silt for layer 1.",
      "",
      "Problem:  The angle of the ground slope can not be greater than the angle of ",
      "          friction for cemented silt.",
      "",
      "Solution: Set the value for slope angle to be less than the angle of friction ",
      "          or convert the layer into an equivalent strength clay layer.",
      "",
  };
  EXPECT_EQ(Message_Text(), block);
  std::vector<std::string> report = block;
  report.insert(report.end(), {"", "", "Nelvo ended prematurely due to runtime error number RUN00023"});
  EXPECT_EQ(Report_Text(), report);
}

// A slope equal to the friction angle: with cohesion the curve is computed
// (Ka on the slope is cos(theta)); without it, at the layer top, input error 11.
TEST_F(Cemented_Silt, SlopeEqualToTheFrictionAngleWithoutCohesionIsInputErrorEleven) {
  int L = Set_Up_Layer(500.0, kC, kC, 30.0);
  Set_Slope(30.0);
  EXPECT_GT(Es_At(L, 3, 0.5), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);

  Soil_Layers = Soil_Layers_Table{};
  L = Set_Up_Layer(500.0, 0.0, kC, 30.0);
  Set_Slope(30.0);
  Es_At(L, 1, 0.5);
  EXPECT_EQ(Run_State.i_Error_Number, 111);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 11 ****",
      "",
      "An error was detected in the input data when computing a p-y.",
      "curve using the criteria for silt for layer 1.",
      "",
      "Problem:  The angle of the ground slope can not be greater ",
      "than the internal friction angle of cohesionless silt.",
      "",
      "Solution:  Set the value for slope angle to be less than ",
      "the angle of friction.",
      "",
  };
  EXPECT_EQ(Message_Text(), block);
}

// A curve of no shape (here from a subgrade modulus that is not a number):
// runtime error 46, recorded with the code text RUN00010.
TEST_F(Cemented_Silt, CurveWithoutAShapeIsRuntimeErrorFortySix) {
  const int L = Set_Up_Layer(500.0);
  Soil_Layers.Soil_K_Bot[L] = std::numeric_limits<double>::quiet_NaN();
  Es_At(L, 3, 0.5);
  EXPECT_EQ(Run_State.i_Error_Number, 246);
  const std::vector<std::string> heading = {
      "",
      "",
      "**** Runtime Error No. 46 ****",
      "",
      "Problem:  The curve shape could not be determined for cemented c-phi soil p-y curve.",
      "Solution: Check the input data for the cemented c-phi soil layers.",
      "",
  };
  EXPECT_EQ(Message_Text(), heading);
  const auto report = Report_Text();
  ASSERT_GT(report.size(), heading.size() + 4);
  for (size_t k = 0; k < heading.size(); ++k) EXPECT_EQ(report[k], heading[k]) << k;
  EXPECT_EQ(report[7], Labelled("Soil Layer Number", "           1"));
  EXPECT_EQ(report[11], Labelled("Equiv. depth of p-y curve below ground surface", "       2.000", "ft"));
  EXPECT_EQ(report.back(), "Nelvo ended prematurely due to runtime error number RUN00010");
}

// A negative modulus (here from a negative p-multiplier) is noted on the
// runtime message file and kept.
TEST_F(Cemented_Silt, NegativeModulusIsNotedAndKept) {
  const int L = Set_Up_Layer(500.0);
  Run_Options.b_UsePYModifiers = -1;
  PY_Modifiers.i_Num_PY_Modifiers = 2;
  PY_Modifiers.PYMod_Depth[1] = 0.0;
  PY_Modifiers.PYMod_Depth[2] = 600.0;
  PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = -1.0;
  PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 1.0;
  EXPECT_NEAR(Es_At(L, 3, 0.65), -1223.1841104249268 / 0.65, 1e-9);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_EQ(Message_Text(), std::vector<std::string>{"An error ocurred"});
}

// The same cases in SI units: with given k, the default k, cyclic loading and
// a slope; a unit weight of 12.23 kN/m3 (77.85 pcf), below the 77.88 pcf
// that separates the kphi columns in both unit systems; and cohesions a hair
// above the 1000, 2000 and 4000 psf that separate the kc classes (47.88028 kPa
// lies above 1000 psf = 47.880259 kPa in SI runs too).
TEST_F(Cemented_Silt, SameCaseInUSAndSIGivesTheSameCurve) {
  struct Point {
    double k_pci;
    double gamma_pci;
    int node;
    bool cyclic;
    double slope_deg;
    double y_in;
    double c_psi = kC;
  };
  const Point points[] = {
      {500.0, kGamma, 3, false, 0.0, 0.24},  {500.0, kGamma, 41, true, 0.0, 0.65},
      {100.0, kGamma, 11, false, 0.0, 0.6},  {0.0, kGamma, 11, false, 0.0, 0.0},
      {0.0, kGamma, 41, true, 0.0, 0.3},     {500.0, kGamma, 3, false, 10.0, -0.3},
      {0.0, 12.23 / kPciToKNm3, 3, false, 0.0, 0.0},
      {0.0, kGamma, 3, false, 0.0, 0.0, 1000.0004 / 144.0},
      {0.0, kGamma, 3, false, 0.0, 0.0, 2000.0008 / 144.0},
      {0.0, kGamma, 3, false, 0.0, 0.0, 4000.0016 / 144.0},
  };
  for (const Point& pt : points) {
    double es[2] = {0.0, 0.0};
    for (int iunits : {1, 2}) {
      const bool si = iunits == 2;
      const double len = si ? kInch : 1.0;
      const double weight = si ? kPciToKNm3 : 1.0;
      const double stress = si ? kPsiToKPa : 1.0;
      Soil_Layers = Soil_Layers_Table{};
      Set_Units(iunits);
      Run_Options.b_CyclicLoading = pt.cyclic ? -1 : 0;
      const int L = Add_Silt_Layer(0.0, 600.0 * len, pt.k_pci * weight, pt.k_pci * weight, pt.c_psi * stress,
                                   pt.c_psi * stress);
      Set_Points(Soil_Layers.Soil_Gamma, L, pt.gamma_pci * weight, pt.gamma_pci * weight);
      Set_Slope(pt.slope_deg);
      Set_Pile(kB * len, 600.0 * len, 50);
      es[iunits - 1] = Es_At(L, pt.node, pt.y_in * len);
    }
    EXPECT_GT(es[0], 0.0);
    // The default moduli in SI are the US ones times 271.447 (seven digits).
    EXPECT_NEAR(es[1] / (es[0] * kPsiToKPa), 1.0, 1e-6) << "k " << pt.k_pci << " node " << pt.node << " c " << pt.c_psi;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// The static type 1 curve at 2 ft.
TEST_F(Cemented_Silt, ReportBlockAndPlotRecordsOfOneCurve) {
  Set_Up_Layer(500.0);
  const auto report = Report_Curves_At({24.0});
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using the Static Criteria for Cemented Silt",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "       2.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "       2.000", "ft"),
      Labelled("Equiv. depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Equiv. depth of top of Layer 1 below ground surface", "       0.000", "ft"),
      Labelled("Equiv. depth of p-y curve below ground surface", "       2.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Avg. eff. unit weight to depth", "     0.06000", "pci"),
      Labelled("Average Effective Unit Weight", "     103.680", "pcf"),
      Labelled("Undrained cohesion", "      10.000", "psi"),
      Labelled("Undrained cohesion", "    1440.000", "psf"),
      Labelled("Angle of friction, phi", "      33.000", "deg."),
      Labelled("k (interp. from input)", "     500.000", "pci"),
      Labelled("x/B ratio", "       1.000"),
      Labelled("A parameter = fn(x/B)", "     2.11000"),
      Labelled("B parameter = fn(x/B)", "     1.54000"),
      Labelled("ym = b/60", "     0.40000", "in"),
      Labelled("yu = 3b/80", "     0.90000", "in"),
      Labelled("Pu,phi", "     193.144", "lb/in"),
      Labelled("Pu,c", "     874.560", "lb/in"),
      Labelled("Pm = 1.5 Pu,phi + 1.0 Pu,c", "    1164.275", "lb/in"),
      Labelled("Pu = A Pu,phi + Pu,c", "    1282.093", "lb/in"),
      "This is a type 1 curve, including the parabolic section, with Yk < Ym < Yu.",
      Labelled("Slope m from point m to point u", "   235.63513"),
      Labelled("Parabola exponent n", "    12.35252"),
      Labelled("S", "  1253.92331"),
      Labelled("yk", "     0.08564", "in"),
      Labelled("Pk", "    1027.700", "lb/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const size_t start = Index_Of(report, expected[0]);
  ASSERT_LT(start + expected.size() + 17, report.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[start + k], expected[k]) << "line " << k + 1;

  // 0, yk, twelve steps from yk towards ym, ym, yu, 1.05 yu.
  const double yk = 0.08564166911;
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1], Plot_Line("  2.4000000E+01   17",
                               "Line 7:  Cemented silt p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), for cemented c-phi");
  EXPECT_NEAR(Plot_Real(plot[3], 1), yk, 1e-8);
  EXPECT_NEAR(Plot_Real(plot[3], 2), 12000.0 * yk, 1e-4);
  for (int j = 3; j <= 14; ++j) EXPECT_NEAR(Plot_Real(plot[1 + j], 1), yk + (j - 2) * (0.4 - yk) / 13.0, 1e-7) << j;
  EXPECT_NEAR(Plot_Real(plot[16], 1), 0.4, 1e-9);
  EXPECT_NEAR(Plot_Real(plot[16], 2), 1164.275327, 1e-4);  // Pm
  EXPECT_NEAR(Plot_Real(plot[17], 1), 0.9, 1e-9);
  EXPECT_NEAR(Plot_Real(plot[18], 1), 0.945, 1e-9);
  EXPECT_NEAR(Plot_Real(plot[18], 2), 1282.092894, 1e-4);  // Pu
}

}  // namespace
}  // namespace nelvo::test
