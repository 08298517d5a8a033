// Stiff clay without free water ("StfClyAW") and with the initial line k z
// ("StfClyAK"): static and cyclic curves at two depths against hand
// calculations, the small-deflection moduli, the number of cycles left usable,
// the defaults, the input error in its two layouts and the strength warnings,
// the US/SI pair, and the report blocks and plot labels.
//
// Hand case (US): b = 24 in, c = 1500 psf = 10.416667 psi, gamma' = 60 pcf =
// 0.0347222 pci, eps50 = 0.005; one layer from the pile head (ground surface)
// to 600 in. y50 = 2.5 eps50 b = 0.3 in; pcd = 9 c b = 2250 lb/in.
//   z = 120 in (node 11): pct = (3 b + 0.5 z) c + gamma' z b = 1375 + 100 = 1475 = pu.
//   z = 480 in (node 41): pct = 3250 + 400 = 3650, so pu = pcd = 2250.
//   Static p = 0.5 pu (y / y50)^(1/4): pu / 2 at y50, pu / 4 at y50 / 16, pu at 16 y50.
//   "StfClyAW" below y = 2e-5 b = 4.8e-4 in: Ei = 0.5 pu (y50 / 4.8e-4)^0.75 / y50
//     = 737.5 x 625^0.75 / 0.3 = 737.5 x 125 / 0.3 = 307291.667 lb/in^2 at node 11.
//   Cyclic with N = 100: deflections stretched by 1 + 0.6 log10 100 = 2.2.
#include <gtest/gtest.h>

#include <cmath>

#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kC = 1500.0 / 144.0;
constexpr double kGamma = 60.0 / 1728.0;
constexpr double kY50 = 0.3;
constexpr int kNode120 = 11;
constexpr int kNode480 = 41;

using Generator = void (*)(int);

class Stiff_Clay_Dry : public Soil_Test {
 protected:
  int Set_Up_Clay(int model, double k = 100.0, double c_top = kC, double c_bottom = kC) {
    const int L = Add_Layer(model, 0.0, 600.0);
    Set_Points(Soil_Layers.Soil_C, L, c_top, c_bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.005, 0.005);
    Soil_Layers.Soil_K_Top[L] = k;
    Soil_Layers.Soil_K_Bot[L] = k;
    Set_Pile(kB, 600.0, 50);
    return L;
  }
  static Generator Gen(int model) {
    return model == kStfClyAW ? Compute_PY_Stiff_Clay_Without_Free_Water : Compute_PY_Stiff_Clay_Without_Free_Water_K;
  }
  static double Es_At(int model, int L, int node, double y) {
    Solve_Node(Gen(model), L, node, y);
    return Pile_Nodes.EsNode[node];
  }
  // Report of one curve at `depth`, returned as lines.
  std::vector<std::string> Report_Curve(double depth) {
    Run_Options.b_PrintPYCurves = 1;
    PY_Output_Depths.i_Num_PY_Output_Depths = 1;
    PY_Output_Depths.PYOut_Depth[1] = depth;
    Write_PY_Curves_At_Specified_Depths();
    return Report_Text();
  }
};

struct Curve_Case {
  int model;
  bool cyclic;
  int node;
  double y;
  double p;
};

TEST_F(Stiff_Clay_Dry, CurvesAtTwoDepths) {
  const Curve_Case cases[] = {
      // "StfClyAW", static.
      {kStfClyAW, false, kNode120, kY50, 737.5},
      {kStfClyAW, false, kNode120, kY50 / 16.0, 368.75},
      {kStfClyAW, false, kNode120, 16.0 * kY50, 1475.0},
      {kStfClyAW, false, kNode120, 10.0, 1475.0},
      {kStfClyAW, false, kNode480, kY50, 1125.0},
      {kStfClyAW, false, kNode480, 20.0, 2250.0},
      // "StfClyAW", cyclic, N = 100: pu / 2 at 2.2 y50, pu at 35.2 y50.
      {kStfClyAW, true, kNode120, 2.2 * kY50, 737.5},
      {kStfClyAW, true, kNode120, 2.2 * kY50 / 16.0, 368.75},
      {kStfClyAW, true, kNode120, 35.2 * kY50, 1475.0},
      {kStfClyAW, true, kNode480, 2.2 * kY50, 1125.0},
      // "StfClyAK" with k = 100 pci: Kz = 12000 lb/in^2 at 120 in; at
      // y = 0.01 the initial line (120) lies below 737.5 (0.01/0.3)^(1/4) = 315.12.
      {kStfClyAK, false, kNode120, 0.01, 120.0},
      {kStfClyAK, false, kNode120, kY50, 737.5},
      {kStfClyAK, false, kNode120, 10.0, 1475.0},
      {kStfClyAK, false, kNode480, kY50, 1125.0},
      {kStfClyAK, true, kNode120, 0.01, 120.0},  // below 737.5 (0.01/0.66)^(1/4) = 258.75
      {kStfClyAK, true, kNode120, 2.2 * kY50, 737.5},
      {kStfClyAK, true, kNode480, 35.2 * kY50, 2250.0},
  };
  for (const Curve_Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << "model " << tc.model << (tc.cyclic ? " cyclic" : " static") << " node "
                                    << tc.node << " y " << tc.y);
    Soil_Layers = Soil_Layers_Table{};
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    Run_Options.NumCycles = 100.0;
    const int L = Set_Up_Clay(tc.model);
    EXPECT_NEAR(Es_At(tc.model, L, tc.node, tc.y), tc.p / tc.y, 1e-9 * tc.p / tc.y);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Beyond 16 y50 the static "StfClyAK" curve is pu whatever the initial line;
// the cyclic curve stays under it. k = 0.1 pci: Kz y = 12 x 10 = 120 at 10 in.
TEST_F(Stiff_Clay_Dry, InitialLineLimitsTheStaticCurveOnlyBefore16Y50) {
  const int L = Set_Up_Clay(kStfClyAK, 0.1);
  EXPECT_NEAR(Es_At(kStfClyAK, L, kNode120, 10.0), 147.5, 1e-9);
  Run_Options.b_CyclicLoading = -1;
  EXPECT_NEAR(Es_At(kStfClyAK, L, kNode120, 10.0), 12.0, 1e-9);
}

TEST_F(Stiff_Clay_Dry, SmallDeflectionModuli) {
  // "StfClyAW": Ei below 2e-5 b, with pm / ym; from 2e-5 b on the secant.
  int L = Set_Up_Clay(kStfClyAW);
  EXPECT_NEAR(Es_At(kStfClyAW, L, kNode120, 0.0), 307291.6666666667, 1e-6);
  EXPECT_NEAR(Es_At(kStfClyAW, L, kNode120, 4.7e-4), 307291.6666666667, 1e-6);
  const double y = 4.8e-4;  // the secant there is Ei itself
  EXPECT_NEAR(Es_At(kStfClyAW, L, kNode120, y), 307291.6666666667, 1e-6);
  Run_Options.b_UsePYModifiers = -1;
  PY_Modifiers.i_Num_PY_Modifiers = 2;
  PY_Modifiers.PYMod_Depth[1] = 0.0;
  PY_Modifiers.PYMod_Depth[2] = 600.0;
  PY_Modifiers.PYMod_PMult[1] = PY_Modifiers.PYMod_PMult[2] = 0.5;
  PY_Modifiers.PYMod_YMult[1] = PY_Modifiers.PYMod_YMult[2] = 2.0;
  EXPECT_NEAR(Es_At(kStfClyAW, L, kNode120, 1.0e-4), 0.25 * 307291.6666666667, 1e-6);
  // y = 0.6: y' = 0.3 = y50, Es = (pm / ym) (pu / 2) / y' = 0.25 x 2458.333.
  EXPECT_NEAR(Es_At(kStfClyAW, L, kNode120, 0.6), 0.25 * 737.5 / 0.3, 1e-9);

  // "StfClyAK": Kz without the multipliers below 1e-14; 0 at the ground surface.
  Soil_Layers = Soil_Layers_Table{};
  L = Set_Up_Clay(kStfClyAK);
  EXPECT_EQ(Es_At(kStfClyAK, L, kNode120, 0.0), 12000.0);
  EXPECT_EQ(Es_At(kStfClyAK, L, 1, 0.0), 0.0);
  EXPECT_EQ(Es_At(kStfClyAK, L, 1, 0.5), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Both models leave the number of cycles usable for the logarithm; a number
// below 1 that "StfClyAK" keeps still counts as 1 in the curve.
TEST_F(Stiff_Clay_Dry, NumberOfCyclesLeftUsable) {
  struct Case {
    int model;
    double before;
    double after;
  };
  const Case cases[] = {
      {kStfClyAW, 0.0, 1.0}, {kStfClyAW, 0.5, 1.0}, {kStfClyAW, 7.0, 7.0},
      {kStfClyAK, 0.0, 1.0}, {kStfClyAK, 0.5, 0.5}, {kStfClyAK, 7.0, 7.0},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.model << " " << tc.before);
    Soil_Layers = Soil_Layers_Table{};
    Run_Options.b_CyclicLoading = -1;
    Run_Options.NumCycles = tc.before;
    const int L = Set_Up_Clay(tc.model);
    const double es = Es_At(tc.model, L, kNode120, kY50);
    EXPECT_EQ(Run_Options.NumCycles, tc.after);
    if (tc.before < 1.0) {
      EXPECT_NEAR(es, 737.5 / kY50, 1e-9);  // the static curve
    }
  }
}

TEST_F(Stiff_Clay_Dry, DefaultsOfKAndEpsilon50) {
  struct Case {
    int units;
    bool cyclic;
    double k_top;
    double k;  // k applied at the node
  };
  const Case cases[] = {
      {1, false, 0.0, 500.0},  {1, true, 0.0, 200.0},           // 1000 to 2000 psf
      {2, false, 0.0, 135723.6}, {2, true, 0.0, 54289.4},
      {1, false, -50.0, 500.0},                                 // a negative k is no modulus
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.units << (tc.cyclic ? " cyclic " : " static ") << tc.k_top);
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(tc.units);
    Run_Options.b_CyclicLoading = tc.cyclic ? -1 : 0;
    const double c = tc.units == 1 ? kC : kC * 6.894757293168;
    const int L = Set_Up_Clay(kStfClyAK, tc.k_top, c, c);
    EXPECT_NEAR(Es_At(kStfClyAK, L, kNode120, 0.0), tc.k * 120.0, 1e-9 * tc.k * 120.0);
  }
  // The bottom value 0 takes the top value and keeps it.
  Set_Units(1);
  Run_Options.b_CyclicLoading = 0;
  Soil_Layers = Soil_Layers_Table{};
  const int L = Set_Up_Clay(kStfClyAK, 300.0);
  Soil_Layers.Soil_K_Bot[L] = 0.0;
  EXPECT_EQ(Es_At(kStfClyAK, L, kNode120, 0.0), 300.0 * 120.0);
  EXPECT_EQ(Soil_Layers.Soil_K_Bot[L], 300.0);

  // Default eps50 by cohesion class: 0.011 below 1000 psf, 0.004 from 4000 psf;
  // the modulus at y50 = 2.5 eps50 b is (pu / 2) / y50.
  // At 120 in pu = pct = (3 b + 60) c + 100 = 132 c + 100 (below 9 c b = 216 c).
  struct Eps_Case {
    double c_psf;
    double eps50;
  };
  const Eps_Case eps_cases[] = {{900.0, 0.011}, {4000.0, 0.004}};
  for (const Eps_Case& ec : eps_cases) {
    SCOPED_TRACE(ec.c_psf);
    Soil_Layers = Soil_Layers_Table{};
    const int M = Set_Up_Clay(kStfClyAW, 0.0, ec.c_psf / 144.0, ec.c_psf / 144.0);
    Set_Points(Soil_Layers.Soil_Eps50, M, 0.0, 0.0);
    const double y50 = 2.5 * ec.eps50 * kB;
    const double pu = 132.0 * ec.c_psf / 144.0 + 100.0;
    EXPECT_NEAR(Es_At(kStfClyAW, M, kNode120, y50), 0.5 * pu / y50, 1e-9);
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Dry, ZeroCohesionIsInputError13InTwoLayouts) {
  const std::vector<std::string> aw = {
      "**** Input Data Error No. 13 ****",
      "",
      "An error was detected in the input data.",
      "Problem:  Zero was input for cohesion of stiff clay without free water.",
      "",
      "Solution: Please check the values of soil shear strength and revise the input data.",
      "",
  };
  const std::vector<std::string> ak = {
      "**** Input Data Error No. 13 ****",
      "",
      "An error was detected in the input data.",
      "Problem:  Zero was input for cohesion of stiff clay without free water.",
      "",
      "Solution:  Please check the values of soil shear strength and revise ",
      "the input data.",
      "",
  };
  for (int model : {kStfClyAW, kStfClyAK}) {
    SCOPED_TRACE(model);
    const std::string tag = model == kStfClyAW ? "aw" : "ak";
    Close_Output_Files();
    ASSERT_TRUE(Report_File().Open("report_" + tag + ".txt", '.'));
    ASSERT_TRUE(Message_File().Open("messages_" + tag + ".txt", '.'));
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    // Zero at the top node only is accepted.
    Set_Up_Clay(model, 100.0, 0.0, kC);
    Assign_Nodes_To_Layers(51);
    Compute_PY_Curves_For_Layers(1);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    Soil_Layers.Soil_C[2] = 0.0;
    Compute_PY_Curves_For_Layers(1);
    EXPECT_EQ(Run_State.i_Error_Number, 113);
    const auto& block = model == kStfClyAW ? aw : ak;
    Close_Output_Files();
    auto report = Read_Lines("report_" + tag + ".txt");
    auto messages = Read_Lines("messages_" + tag + ".txt");
    ASSERT_GE(report.size(), block.size());
    ASSERT_GE(messages.size(), block.size());
    report.resize(block.size());
    messages.resize(block.size());
    EXPECT_EQ(report, block);
    EXPECT_EQ(messages, block);
  }
}

TEST_F(Stiff_Clay_Dry, StrengthWarningsInsideTheLayerButNotOnAnInterface) {
  struct Case {
    int model;
    int units;
    double c;
    int warning;
  };
  const Case cases[] = {
      {kStfClyAW, 1, 499.0 / 144.0, 3061}, {kStfClyAW, 1, 8001.0 / 144.0, 3062},
      {kStfClyAW, 2, 23.93, 3063},         {kStfClyAW, 2, 383.05, 3064},
      {kStfClyAK, 1, 499.0 / 144.0, 3261}, {kStfClyAK, 1, 8001.0 / 144.0, 3262},
      {kStfClyAK, 2, 23.93, 3263},         {kStfClyAK, 2, 383.05, 3264},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.warning);
    Soil_Layers = Soil_Layers_Table{};
    Run_State.i_Warning_Count = {};
    Set_Units(tc.units);
    const int top = Add_Layer(tc.model, 0.0, 120.0);
    const int L = Add_Layer(tc.model, 120.0, 600.0);
    for (int k : {top, L}) {
      Set_Points(Soil_Layers.Soil_C, k, tc.c, tc.c);
      Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
      Soil_Layers.Soil_K_Top[k] = Soil_Layers.Soil_K_Bot[k] = 100.0;
    }
    Set_Pile(kB, 600.0, 50);
    Es_At(tc.model, L, kNode120, 0.1);  // on the interface
    EXPECT_EQ(Run_State.i_Warning_Count[tc.warning], 0);
    Es_At(tc.model, L, 21, 0.1);
    EXPECT_EQ(Run_State.i_Warning_Count[tc.warning], 1);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
  }
}

// The hand case in SI units: the moduli are the US ones times the psi-to-kPa
// factor, Ei and the default k included.
TEST_F(Stiff_Clay_Dry, SameCaseInUSAndSIGivesTheSameCurve) {
  const double ys[] = {0.0, 1.0e-4, 0.01, 0.3, 2.0, 12.0};
  auto run = [&](int iunits, int model, bool cyclic, double k, std::vector<double>& es, double c_psi = kC) {
    const bool si = iunits == 2;
    const double len = si ? kInch : 1.0;
    Soil_Layers = Soil_Layers_Table{};
    Set_Units(iunits);
    Run_Options.b_CyclicLoading = cyclic ? -1 : 0;
    Run_Options.NumCycles = 20.0;
    const double c = si ? c_psi * kPsiToKPa : c_psi;
    const int L = Add_Layer(model, 0.0, 600.0 * len);
    Set_Points(Soil_Layers.Soil_C, L, c, c);
    Set_Points(Soil_Layers.Soil_Gamma, L, si ? kGamma * kPciToKNm3 : kGamma, si ? kGamma * kPciToKNm3 : kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.005, 0.005);
    Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = si ? k * kPciToKNm3 : k;
    Set_Pile(kB * len, 600.0 * len, 50);
    es.clear();
    for (int node : {kNode120, kNode480})
      for (double y : ys) es.push_back(Es_At(model, L, node, y * len));
  };
  for (int model : {kStfClyAW, kStfClyAK}) {
    for (bool cyclic : {false, true}) {
      for (double k : {100.0, 0.0}) {
        SCOPED_TRACE(testing::Message() << model << (cyclic ? " cyclic " : " static ") << k);
        std::vector<double> us, si;
        run(1, model, cyclic, k, us);
        run(2, model, cyclic, k, si);
        for (size_t j = 0; j < us.size(); ++j) EXPECT_NEAR(si[j] / (us[j] * kPsiToKPa), 1.0, 1e-6) << j;
      }
    }
  }
  // A cohesion a hair below 1000 psf (47.8802580 kPa) takes the lowest class's
  // default k and epsilon-50 in both unit systems.
  for (int model : {kStfClyAW, kStfClyAK}) {
    SCOPED_TRACE(model);
    std::vector<double> us, si;
    run(1, model, false, 0.0, us, 999.99998 / 144.0);
    run(2, model, false, 0.0, si, 999.99998 / 144.0);
    for (size_t j = 0; j < us.size(); ++j) EXPECT_NEAR(si[j] / (us[j] * kPsiToKPa), 1.0, 1e-6) << j;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Stiff_Clay_Dry, StaticReportBlockWithoutK) {
  Set_Up_Clay(kStfClyAW);
  const auto report = Report_Curve(120.0);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Depth of top of layer 1 below pile head", "       0.000", "ft"),
      Labelled("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Ground slope angle", "       0.000", "degrees"),
      Labelled("Pile batter angle", "       0.000", "degrees"),
      Labelled("Effective slope angle", "       0.000", "degrees"),
      Labelled("Undrained cohesion", "      10.417", "psi"),
      Labelled("Undrained cohesion", "    1500.000", "psf"),
      Labelled("Average effective unit weight", "     0.03472", "pci"),
      Labelled("Average effective unit weight", "      60.000", "pcf"),
      Labelled("Epsilon-50", "     0.00500"),
      Labelled("Pct", "    1475.000", "lb/in"),
      Labelled("Pcd", "    2250.000", "lb/in"),
      Labelled("Pu", "    1475.000", "lb/in"),
      Labelled("y50", "     0.30000", "in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const size_t first = 7;
  ASSERT_EQ(report.size(), first + expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  // Point k at ((k - 1) / 15)^4 16 y50 carries p = pu (k - 1) / 15 / 2 x 2 =
  // 0.5 pu (16 ((k - 1) / 15)^4)^(1/4) = pu (k - 1) / 15; point 17 at 20 y50 is pu.
  const size_t row1 = first + expected.size();
  for (int k = 1; k <= 17; ++k) {
    const std::string& row = report[row1 + k - 1];
    const double y = k == 17 ? 20.0 * kY50 : std::pow((k - 1) / 15.0, 4) * 16.0 * kY50;
    const double p = k == 17 ? 1475.0 : 1475.0 * (k - 1) / 15.0;
    EXPECT_NEAR(std::stod(row.substr(2, 12)), y, 5e-6) << row;
    EXPECT_NEAR(std::stod(row.substr(20, 12)), p, 5e-6) << row;
  }
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1], Plot_Line("  1.2000000E+02   17",
                               "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1"));
  EXPECT_EQ(plot[18], Plot_Line("  6.0000000E+00  1.4750000E+03", "Line 8(17): y(in), p(lb/in), for stiff clay w/o water"));
}

// Where 9 c b governs the equivalent depth reported is the actual depth.
TEST_F(Stiff_Clay_Dry, CyclicReportBlockWithoutKShowsTheActualDepthWhenFlowGoverns) {
  const int top = Add_Layer(kStfClyAW, 0.0, 120.0);
  const int L = Add_Layer(kStfClyAW, 120.0, 600.0);
  for (int k : {top, L}) {
    Set_Points(Soil_Layers.Soil_C, k, kC, kC);
    Set_Points(Soil_Layers.Soil_Gamma, k, kGamma, kGamma);
    Set_Points(Soil_Layers.Soil_Eps50, k, 0.005, 0.005);
  }
  Layering_Results.XLayerTopEquiv[L] = 60.0;
  Set_Pile(kB, 600.0, 50);
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 100.0;
  Run_Options.b_PrintPYCurves = 1;
  PY_Output_Depths.i_Num_PY_Output_Depths = 2;
  PY_Output_Depths.PYOut_Depth[1] = 180.0;  // ze = 120: pct = 1475 + 50 governs
  PY_Output_Depths.PYOut_Depth[2] = 480.0;  // pcd governs: ze shown as 480
  Write_PY_Curves_At_Specified_Depths();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto report = Report_Text();
  std::vector<std::string> equiv;
  for (const auto& l : report)
    if (l.rfind("Equiv. depth", 0) == 0) equiv.push_back(l);
  EXPECT_EQ(equiv, (std::vector<std::string>{
                       Labelled("Equiv. depth of p-y curve below ground surface", "      10.000", "ft"),
                       Labelled("Equiv. depth of p-y curve below ground surface", "      40.000", "ft")}));
  EXPECT_EQ(report[7], "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water");
  int cycles = 0;
  for (const auto& l : report)
    if (l == Labelled("Number of cycles of loading", "        100.", "cycles")) ++cycles;
  EXPECT_EQ(cycles, 2);
  // The list reaches 1.25 x 35.2 y50 = 13.2 in, where the curve is pu.
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 2u * 18u);
  EXPECT_NEAR(Plot_Real(plot[18], 1), 13.2, 1e-6);
  // pu at 180 in: ze = 180 - 120 + 60 = 120, pct = (72 + 60) c + gamma' 180 b = 1375 + 150.
  EXPECT_NEAR(Plot_Real(plot[18], 2), 1525.0, 1e-4);
}

TEST_F(Stiff_Clay_Dry, CyclicReportBlockWithK) {
  Set_Up_Clay(kStfClyAK);
  Run_Options.b_CyclicLoading = -1;
  Run_Options.NumCycles = 100.0;
  const auto report = Report_Curve(120.0);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const std::vector<std::string> expected = {
      "",
      "",
      "p-y Curve Computed Using Cyclic Criteria for Stiff Clay without Free Water",
      "with Option of Defining Initial k",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      10.000", "ft"),
      Labelled("Equivalent Depth of p-y curve", "      10.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Undrained cohesion", "    1500.000", "psf"),
      Labelled("Average Eff. Unit Weight", "      60.000", "pcf"),
      Labelled("kpy", "        100.", "pci"),
      Labelled("Epsilon-50", "     0.00500"),
      Labelled("Pct", "    1475.000", "lb/in"),
      Labelled("Pcd", "    2250.000", "lb/in"),
      Labelled("Pu", "    1475.000", "lb/in"),
      Labelled("y50", "       0.300", "in"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      Labelled("Number of Cycles of Loading", "         100", "cycles"),
      "",
      "   y, inches         p, lbs/in   ",
      "---------------   ---------------",
  };
  const size_t first = 5;
  ASSERT_EQ(report.size(), first + expected.size() + 17 + 3);
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  // Point 2 at (1/15)^4 x 35.2 y50 = 2.0859e-4 in lies on the initial line:
  // p = 12000 y = 2.5031 lb/in (the stretched curve gives pu / 15 = 98.3).
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_NEAR(Plot_Real(plot[3], 1), 35.2 * kY50 / 50625.0, 1e-10);
  EXPECT_NEAR(Plot_Real(plot[3], 2), 12000.0 * 35.2 * kY50 / 50625.0, 1e-6);
  EXPECT_EQ(plot[1].substr(104),
            "Line 7:  Stiff clay w/o free water with k p-y curve depth (in), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), for stiff clay w/o water with k");
}

TEST_F(Stiff_Clay_Dry, StaticReportBlockWithKAndSILabels) {
  Set_Units(2);
  const int L = Add_Layer(kStfClyAK, 0.0, 15.0);
  Set_Points(Soil_Layers.Soil_C, L, 70.0, 70.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 9.0, 9.0);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.01);
  Soil_Layers.Soil_K_Top[L] = Soil_Layers.Soil_K_Bot[L] = 0.0;  // default: 135723.6 (1000 to 2000 psf)
  Set_Pile(0.6, 15.0, 50);
  const auto report = Report_Curve(3.0);
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  // z = 3 m: pct = (1.8 + 1.5) 70 + 9 x 3 x 0.6 = 231 + 16.2 = 247.2 kN/m;
  // pcd = 9 x 70 x 0.6 = 378; y50 = 2.5 x 0.01 x 0.6 = 0.015 m.
  const std::vector<std::string> expected = {
      "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
      "with Option of Defining Initial k",
      "",
      Labelled("Soil Layer Number", "           1"),
      Labelled("Depth of top of Layer 1 below pile head", "       0.000", "m"),
      Labelled("Depth of p-y curve below pile head", "       3.000", "m"),
      Labelled("Depth of p-y curve below ground surface", "       3.000", "m"),
      Labelled("Equivalent depth of p-y curve", "       3.000", "m"),
      Labelled("Pile diameter", "     600.000", "mm"),
      Labelled("Undrained cohesion", "      70.000", "kPa"),
      Labelled("Average eff. unit weight", "     9.00000", "kN/m3"),
      Labelled("k_py", "     135724.", "kN/m3"),
      Labelled("Epsilon_50", "     0.01000"),
      Labelled("Pct", "     247.200", "kN/m"),
      Labelled("Pcd", "     378.000", "kN/m"),
      Labelled("Pu", "     247.200", "kN/m"),
      Labelled("y50", "       0.015", "m"),
      Labelled("p-multiplier", "     1.00000"),
      Labelled("y-multiplier", "     1.00000"),
      "",
      "   y, meters          p, kN/m    ",
      "---------------   ---------------",
  };
  const size_t first = 7;
  ASSERT_GE(report.size(), first + expected.size());
  for (size_t k = 0; k < expected.size(); ++k) EXPECT_EQ(report[first + k], expected[k]) << "line " << k;
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104),
            "Line 7:  Stiff clay w/o free water with k p-y curve depth (m), no. p-y points on curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(m),  p(kN/m),  for stiff clay w/o water with k");
}

}  // namespace
}  // namespace nelvo::test
