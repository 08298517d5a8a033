// Piedmont residual soil ("Piedmont"): the curve at two depths against hand
// calculations, the modulus of each field test in US and SI units (the US/SI
// pair), the small-deflection modulus, the test-type error and the report block.
//
// Hand case (US): b = 24 in, SPT N60 from 10 at the pile head (ground surface)
// to 30 at 600 in; Epy = 22 N pci.
//   z = 120 in (node 11): N = 14, Epy = 308, Epy b = 7392 lb/in^2,
//     pu = 0.00811202840151955 Epy b^2 = 1439.1387.
//   z = 480 in (node 41): N = 26, Epy = 572, Epy b = 13728, pu = 2672.6862.
//   y1 = 0.001 b = 0.024 in, y2 = 0.0375 b = 0.9 in; between them
//   p = Epy b y (1 - 0.21624703 ln(1000 y / b)): at y = 0.24, ln 10 gives 0.5020728.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr int kNode120 = 11;
constexpr int kNode480 = 41;
constexpr double kSoftenedAt024 = 1.0 - 0.21624703162973105 * 2.302585092994046;  // 0.5020728

class Piedmont : public Soil_Test {
 protected:
  int Set_Up_Layer(int test, double top, double bottom) {
    const int L = Add_Layer(kPiedmont, 0.0, 600.0);
    Soil_Layers.i_Piedmont_Test_Type[2 * L - 1] = test;
    Soil_Layers.i_Piedmont_Test_Type[2 * L] = test;
    auto& column = test == 1 ? Soil_Layers.Soil_SPT
                   : test == 2 ? Soil_Layers.Soil_Qc
                   : test == 3 ? Soil_Layers.Soil_Edmt
                               : Soil_Layers.Soil_Epmt;
    if (test >= 1 && test <= 4) Set_Points(column, L, top, bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, 0.06, 0.06);
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Piedmont_Residual_Soil, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

TEST_F(Piedmont, CurveAtTwoDepths) {
  const int L = Set_Up_Layer(1, 10.0, 30.0);
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      {kNode120, 0.01, 73.92},                          // Epy b y
      {kNode120, 0.024, 7392.0 * 0.024},                // y1: the two branches agree
      {kNode120, 0.24, 7392.0 * 0.24 * kSoftenedAt024},
      {kNode120, 0.9, 1439.1387346567806},               // pu from y2 on
      {kNode120, 2.0, 1439.1387346567806},
      {kNode480, 0.01, 137.28},
      {kNode480, 0.24, 13728.0 * 0.24 * kSoftenedAt024},
      {kNode480, 2.0, 2672.6862215054493},
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-9 * tc.p / tc.y) << "node " << tc.node << " y " << tc.y;
  }
  // Just below y2 the softening branch gives 0.0081093 Epy b^2, a little under pu.
  const double below = 0.9 * (1.0 - 1e-12);
  EXPECT_NEAR(Es_At(L, kNode120, below) * below, 0.0081093 * 308.0 * 576.0, 0.01);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Below 1e-14 the modulus is b Epy / ym, without the p-multiplier.
TEST_F(Piedmont, SmallDeflectionModulusCarriesNoPMultiplier) {
  const int L = Set_Up_Layer(1, 10.0, 30.0);
  EXPECT_EQ(Es_At(L, kNode120, 0.0), 7392.0);
  Run_Options.b_UsePYModifiers = -1;
  PY_Modifiers.i_Num_PY_Modifiers = 2;
  PY_Modifiers.PYMod_Depth[1] = 0.0;
  PY_Modifiers.PYMod_Depth[2] = 600.0;
  PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = 0.5;
  PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 2.0;
  EXPECT_EQ(Es_At(L, kNode120, 0.0), 3696.0);
  // y = 0.02: y' = 0.01 on the straight line, Es = (pm / ym) Epy b.
  EXPECT_NEAR(Es_At(L, kNode120, 0.02), 0.25 * 7392.0, 1e-9);
}

// The deflection is measured from the soil movement; the load term is left alone.
TEST_F(Piedmont, SoilMovementEntersTheDeflectionButNotTheLoadTerm) {
  const int L = Set_Up_Layer(1, 10.0, 30.0);
  Run_Options.b_SoilMoveOne = -1;
  Pile_Nodes.YSoilNode[kNode120] = 0.3;
  Pile_Nodes.WNode[kNode120] = 7.0;
  EXPECT_NEAR(Es_At(L, kNode120, 0.54), 7392.0 * kSoftenedAt024, 1e-9);
  EXPECT_EQ(Pile_Nodes.WNode[kNode120], 7.0);
}

// Every field test at z = 120 in in US and SI units; on the straight line the
// modulus is Epy b, and the SI modulus is the US one times the psi-to-kPa factor.
TEST_F(Piedmont, FieldTestsGiveTheSameModulusInUSAndSI) {
  constexpr double kInch = 0.0254;
  constexpr double kPsiToKPa = 6.894757293168;
  struct Case {
    int test;
    double value_us;  // blows/ft or psi
    double epy_us;    // pci
  };
  const Case cases[] = {
      {1, 20.0, 440.0},                            // 22 N
      {2, 500.0, 0.813581360593824 * 500.0},       // 0.118 x 6.894757 qc
      {3, 5000.0, 380.0},                          // 0.076 Edmt
      {4, 2000.0, 470.0},                          // 0.235 Epmt
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.test);
    double es[2] = {};
    for (int units : {1, 2}) {
      const bool si = units == 2;
      const double len = si ? kInch : 1.0;
      Soil_Layers = Soil_Layers_Table{};
      Set_Units(units);
      const double value = tc.test == 1 || !si ? tc.value_us : tc.value_us * kPsiToKPa;
      const int L = Set_Up_Layer(tc.test, value, value);
      Soil_Layers.XLayerBottom[L] = Soil_Layers.Depth_Pts[2 * L] = 600.0 * len;
      Set_Pile(kB * len, 600.0 * len, 50);
      es[units - 1] = Es_At(L, kNode120, 0.01 * len);
      // And the plateau: pu = 0.00811202840151955 Epy b^2.
      const double pu = Es_At(L, kNode120, 2.0 * len) * 2.0 * len;
      if (!si) {
        EXPECT_NEAR(pu, 0.00811202840151955 * tc.epy_us * kB * kB, 1e-9 * pu);
      }
    }
    EXPECT_NEAR(es[0], tc.epy_us * kB, 1e-9 * es[0]);
    EXPECT_NEAR(es[1] / (es[0] * kPsiToKPa), 1.0, 1e-9);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// A test type that names no field test would leave the layer without
// resistance; it ends the run instead.
TEST_F(Piedmont, TestTypeOutsideOneToFourIsAnInputError) {
  Set_Up_Layer(5, 20.0, 20.0);
  Assign_Nodes_To_Layers(51);
  Compute_PY_Curves_For_Layers(1);
  EXPECT_EQ(Run_State.i_Error_Number, 136);
  bool heading = false;
  bool named = false;
  for (const auto& l : Report_Text()) {
    if (l == "**** Input Data Error No. 36 ****") heading = true;
    if (l.find("Piedmont residual soil layer 1 is 5.") != std::string::npos) named = true;
  }
  EXPECT_TRUE(heading);
  EXPECT_TRUE(named);
}

TEST_F(Piedmont, ReportBlockAndPlotRecords) {
  Set_Up_Layer(1, 10.0, 30.0);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 120.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
      "",
      Labelled("Soil Layer Number", "         1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Type of Field Test", "Standard Penetration Test"),
      Labelled("SPT  N60-value", "      14.000", "blows/ft"),
      Labelled("Initial p-y Modulus from Field Tests", "     308.000", "psi/in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const auto report = Report_Text();
  const size_t first = 7;
  ASSERT_EQ(report.size(), first + expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  // Point 2 at y1 = 0.024 in carries 7392 x 0.024 = 177.408 lb/in.
  EXPECT_EQ(report[first + expected.size() + 1], "       0.02400         177.40800");

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), for Piedmont residual soil");
  // Points: 0, y1, y1 + k (y2 - y1) / 14 (k = 1..13), y2, 1.05 y2.
  for (int k = 1; k <= 13; ++k) EXPECT_NEAR(Plot_Real(plot[3 + k], 1), 0.024 + k * 0.876 / 14.0, 1e-7) << k;
  EXPECT_NEAR(Plot_Real(plot[17], 1), 0.9, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[18], 1), 0.945, 1e-7);
  EXPECT_NEAR(Plot_Real(plot[18], 2), 1439.1387346567806, 1e-4);
}

TEST_F(Piedmont, SIReportOfAPressuremeterLayer) {
  Set_Units(2);
  const int L = Add_Layer(kPiedmont, 0.0, 15.0);
  Soil_Layers.i_Piedmont_Test_Type[1] = 4;
  Set_Points(Soil_Layers.Soil_Epmt, L, 10000.0, 10000.0);
  Set_Pile(0.6, 15.0, 50);
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 1;
  PY_Output_Depths.PYOut_Depth[1] = 3.0;
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  EXPECT_EQ(report[13], Labelled("Pile diameter", "     600.000", "mm"));
  EXPECT_EQ(report[14], Labelled("Type of Field Test", "Pressuremeter Test"));
  EXPECT_EQ(report[15], Labelled("DMT Epmt    ", "   10000.000", "kPa"));
  // Epy = (10000 / 6.894757) x 1.62026796315 / 0.0254 = 1450.3774 x 63.790077 = 92519.685 kN/m3.
  EXPECT_EQ(report[16], Labelled("Initial p-y Modulus from Field Tests", "   92519.685", "kPa/m"));
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104), "Line 7:  Piedmont residual p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for Piedmont residual soil");
}

}  // namespace
}  // namespace nelvo::test
