// Massive rock ("MassRock"): the hyperbolic curve with its Hoek-Brown ultimate
// resistance against hand values, the strength at interfaces, the modulus-ratio
// warnings, the input errors, the US/SI pair and the report block.
//
// Hand case (US): b = 24 in, EI = 1e11 lb-in^2; a soft clay layer from the pile
// head (the ground surface) to 120 in (gamma' = 0.03 pci, c = 10 psi at its
// bottom) over massive rock to 600 in (gamma' = 0.05 pci; qu 4000 to 6000 psi,
// nu 0.2 to 0.3, Ei 1e6 to 1.4e6 psi from top to bottom; GSI 50, mi 10, no
// rock mass modulus given). Nodes every 12 in.
//   m_b = 10 e^(-50/28) = 1.676772, s = e^(-50/9) = 0.0038659, a = 0.5.
//   The mean unit weight to z > 120 in is (0.03 x 120 + 0.05 (z - 120)) / z.
//   Linearised strength at a confining stress sigma_3, by Balmer's relations
//   for the tangent to sigma_1 = sigma_3 + qu (m_b sigma_3 / qu + s)^0.5:
//   k = d sigma_1 / d sigma_3 = 1 + m_b qu / (2 (sigma_1 - sigma_3)),
//   sin(phi) = (k - 1) / (k + 1), sigma_n = sigma_3 + (sigma_1 - sigma_3) / (k + 1),
//   tau = (sigma_1 - sigma_3) sqrt(k) / (k + 1), c = tau - sigma_n tan(phi).
//   With these, the wedge resistance p_us (C1 to C5 on the confinement at H/3)
//   and the deep resistance p_ud = (pi/4 sigma_1 - P_a + 2/3 x 5.4194 sqrt(qu)) b:
//     z = 120 in (top, H = 0, qu = (2 x 10 + 4000) / 2 = 2010 psi at the
//       interface): p_us = 4084.531 < p_ud = 7095.473: the wedge controls.
//     z = 180 in (H = 60): p_us = 115404.8, p_ud = 12220.961: deep controls.
//     z = 480 in (H = 360): p_ud = 17436.257.
//   K_i = (b / 12) E_m e^(-2 nu) (EI / (E_m b^4))^0.284, E_m = Ei / 100 e^(GSI / 21.7):
//     183602.276, 185435.225 and 190685.350 lb/in^2 at the three depths.
//   Secant modulus p / y = p_u K_i / (p_u + K_i y).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "section/section_at_depth.h"
#include "soil/layer_assignment.h"
#include "soil/py_dispatch.h"
#include "soil/py_generators.h"
#include "soil/rock_profiles.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kEI = 1.0e11;
constexpr int kNode120 = 11;
constexpr int kNode180 = 16;
constexpr int kNode480 = 41;

struct Hand_Point {
  int node;
  double pu;
  double ki;
};
constexpr Hand_Point kHand[] = {
    {kNode120, 4084.5313001069053, 183602.27559251842},
    {kNode180, 12220.960537268742, 185435.22504790447},
    {kNode480, 17436.257026449995, 190685.34968375752},
};

double Hand_Es(const Hand_Point& h, double y) { return h.pu * h.ki / (h.pu + h.ki * y); }

// Unit factors from the US computation units (all 1 in a US run).
struct Units {
  double length = 1.0;
  double stress = 1.0;
  double weight = 1.0;
  double stiffness = 1.0;  // EI
};

class Massive_Rock : public Soil_Test {
 protected:
  // The clay over massive rock of the hand case, in the given units.
  int Set_Up(const Units& u = Units{}) {
    auto& s = Soil_Layers;
    const int clay = Add_Layer(kSoftClay, 0.0, 120.0 * u.length);
    Set_Points(s.Soil_Gamma, clay, 0.03 * u.weight, 0.03 * u.weight);
    Set_Points(s.Soil_C, clay, 10.0 * u.stress, 10.0 * u.stress);
    const int L = Add_Layer(kMassRock, 120.0 * u.length, 600.0 * u.length);
    Set_Points(s.Soil_Gamma, L, 0.05 * u.weight, 0.05 * u.weight);
    Set_Points(s.Rock_Qu, L, 4000.0 * u.stress, 6000.0 * u.stress);
    Set_Points(s.Rock_Nu, L, 0.2, 0.3);
    Set_Points(s.Rock_Ei, L, 1.0e6 * u.stress, 1.4e6 * u.stress);
    Set_Points(s.Rock_Erm, L, 0.0, 0.0);
    Set_Points(s.Rock_GSI, L, 50.0, 50.0);
    Set_Points(s.Rock_Mi, L, 10.0, 10.0);
    Set_Pile(kB * u.length, 600.0 * u.length, 50);
    for (int i = 1; i <= 51; ++i) Pile_Nodes.EINodeElastic[i] = kEI * u.stiffness;
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Massive_Rock, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
  std::vector<std::string> Report_Curve_At(double depth) {
    Assign_Nodes_To_Sections(51);
    Run_Options.b_PrintPYCurves = 1;
    PY_Output_Depths.i_Num_PY_Output_Depths = 1;
    PY_Output_Depths.PYOut_Depth[1] = depth;
    Write_PY_Curves_At_Specified_Depths();
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    return Report_Text();
  }
};

std::string Line_Starting(const std::vector<std::string>& lines, const std::string& label) {
  for (const auto& l : lines)
    if (l.size() > 56 && l.compare(0, label.size(), label) == 0 && l[label.size()] == ' ') return l;
  return {};
}

TEST_F(Massive_Rock, HyperbolicCurveWithHoekBrownResistanceAtThreeDepths) {
  const int L = Set_Up();
  for (const Hand_Point& h : kHand) {
    EXPECT_NEAR(Es_At(L, h.node, 0.0), h.ki, 1e-9 * h.ki) << h.node;
    for (double y : {0.01, -0.1, 1.0, 10.0}) {
      const double expected = Hand_Es(h, std::fabs(y));
      EXPECT_NEAR(Es_At(L, h.node, y), expected, 1e-9 * expected) << h.node << " " << y;
    }
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  // Only at the interface, where the blended strength of 2010 psi puts Ei / qu
  // at 497.5, above 350: once for each of the five calls there.
  EXPECT_EQ(Run_State.i_Warning_Count[331], 5);
  EXPECT_EQ(Run_State.i_Warning_Count[330], 0);
}

TEST_F(Massive_Rock, MultipliersSoilMovementAndAMissingStiffness) {
  const int L = Set_Up();
  const Hand_Point& h = kHand[1];
  Run_Options.b_UsePYModifiers = -1;
  auto& m = PY_Modifiers;
  m.i_Num_PY_Modifiers = 2;
  m.PYMod_Depth[1] = 0.0;
  m.PYMod_Depth[2] = 600.0;
  m.PYMod_PMult[1] = m.PYMod_PMult[2] = 0.5;
  m.PYMod_YMult[1] = m.PYMod_YMult[2] = 2.0;
  // At zero deflection K_i / ym, without pm; at y = 0.2 in, y' = 0.1 in.
  EXPECT_NEAR(Es_At(L, h.node, 0.0), h.ki / 2.0, 1e-9 * h.ki);
  EXPECT_NEAR(Es_At(L, h.node, 0.2), 0.25 * Hand_Es(h, 0.1), 1e-9 * h.ki);
  Run_Options.b_UsePYModifiers = 0;

  // The deflection is taken relative to the soil movement; the load term stays.
  Run_Options.b_SoilMoveOne = -1;
  Pile_Nodes.YSoilNode[h.node] = 0.05;
  Pile_Nodes.WNode[h.node] = 7.0;
  EXPECT_NEAR(Es_At(L, h.node, 0.15), Hand_Es(h, 0.1), 1e-9 * h.ki);
  EXPECT_EQ(Pile_Nodes.WNode[h.node], 7.0);
  Pile_Nodes.YSoilNode[h.node] = 0.0;

  // A node whose stiffness is not a number takes the previous node's.
  Pile_Nodes.EINodeElastic[h.node] = std::numeric_limits<double>::quiet_NaN();
  Pile_Nodes.YNode[h.node - 1] = 0.1;
  Pile_Nodes.YNode[h.node] = 0.1;
  Pile_Solution.i_FirstNodeOfLayer = h.node - 1;
  Pile_Solution.i_LastNodeOfLayer = h.node;
  Compute_PY_Massive_Rock(L);
  EXPECT_NEAR(Pile_Nodes.EsNode[h.node], Hand_Es(h, 0.1), 1e-9 * h.ki);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Massive_Rock, ModulusRatioWarnings) {
  struct Case {
    double ei;
    double em;
    int warning;  // 0: none
  };
  // qu = 4000 psi over the layer.
  const Case cases[] = {
      {74.0 * 4000.0, 0.0, 331},  {75.0 * 4000.0, 0.0, 0},    {350.0 * 4000.0, 0.0, 0},
      {351.0 * 4000.0, 0.0, 331}, {1.0e6, 9.99 * 4000.0, 330}, {1.0e6, 10.0 * 4000.0, 0},
      {1.0e6, 350.0 * 4000.0, 0}, {1.0e6, 351.0 * 4000.0, 330},
      {0.0, 40000.0, 0},  // the input rock mass modulus needs no intact modulus
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Set_Up();
    Set_Points(Soil_Layers.Rock_Qu, L, 4000.0, 4000.0);
    Set_Points(Soil_Layers.Rock_Ei, L, tc.ei, tc.ei);
    Set_Points(Soil_Layers.Rock_Erm, L, tc.em, tc.em);
    Es_At(L, kNode180, 0.1);
    EXPECT_EQ(Run_State.i_Error_Number, 0) << tc.ei << " " << tc.em;
    EXPECT_EQ(Run_State.i_Warning_Count[330], tc.warning == 330 ? 1 : 0) << tc.ei << " " << tc.em;
    EXPECT_EQ(Run_State.i_Warning_Count[331], tc.warning == 331 ? 1 : 0) << tc.ei << " " << tc.em;
  }
}

TEST_F(Massive_Rock, InputErrors) {
  struct Case {
    const char* what;
    void (*change)(int L);
    int node;
    int error;
  };
  const Case cases[] = {
      {"no modulus at all", [](int L) { Set_Points(Soil_Layers.Rock_Ei, L, 0.0, 0.0); }, kNode180, 182},
      {"depth above the layer's points", [](int L) { Soil_Layers.Depth_Pts[2 * L - 1] = 130.0; }, kNode120, 183},
      {"layer points of no thickness", [](int L) { Soil_Layers.Depth_Pts[2 * L] = 120.0; }, kNode120, 184},
      {"Poisson's ratio zero", [](int L) { Set_Points(Soil_Layers.Rock_Nu, L, 0.0, 0.0); }, kNode180, 185},
      {"Poisson's ratio 0.5", [](int L) { Set_Points(Soil_Layers.Rock_Nu, L, 0.5, 0.5); }, kNode180, 186},
      {"negative rock mass modulus", [](int L) { Set_Points(Soil_Layers.Rock_Erm, L, -1.0, -1.0); }, kNode180, 189},
      {"zero strength", [](int L) { Set_Points(Soil_Layers.Rock_Qu, L, 0.0, 0.0); }, kNode180, 136},
      {"Poisson's ratio 0.4999 is accepted",
       [](int L) { Set_Points(Soil_Layers.Rock_Nu, L, 0.4999, 0.4999); }, kNode180, 0},
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    const int L = Set_Up();
    tc.change(L);
    Es_At(L, tc.node, 0.1);
    EXPECT_EQ(Run_State.i_Error_Number, tc.error) << tc.what;
  }
  // E_i = E_m = 0: the ratio warning (0 below 75) comes before the error.
  Soil_Layers = Soil_Layers_Table{};
  Reset_Per_Call_State();
  const int L = Set_Up();
  Set_Points(Soil_Layers.Rock_Ei, L, 0.0, 0.0);
  Es_At(L, kNode180, 0.1);
  EXPECT_EQ(Run_State.i_Error_Number, 182);
  EXPECT_EQ(Run_State.i_Warning_Count[331], 1);
}

TEST_F(Massive_Rock, PoissonRatioBlocks) {
  const int L = Set_Up();
  Soil_Layers.Depth_Pts[2 * L - 1] = 130.0;
  Es_At(L, kNode120, 0.1);
  ASSERT_EQ(Run_State.i_Error_Number, 183);
  const std::vector<std::string> block = {
      "",
      "",
      "***** Input Error No. 83 *****",
      "",
      "The nodal point depth is out-of-range for Poisson's ratio for layer 2.",
      "",
      "Top depth of layer         = ,130.000 in ",
      "Bottom depth of layer      = ,600.000 in ",
      "Nodal point depth of layer = ,120.000 in ",
      "Please revise the input data for this layer.",
      "",
  };
  const auto report = Report_Text();
  ASSERT_EQ(report.size(), block.size());
  for (size_t k = 0; k < block.size(); ++k) EXPECT_EQ(report[k], block[k]) << k;
  const auto messages = Message_Text();
  EXPECT_EQ(messages, block);
}

TEST_F(Massive_Rock, PoissonRatioOfOneHalfBlock) {
  const int L = Set_Up();
  Set_Points(Soil_Layers.Rock_Nu, L, 0.5, 0.5);
  Es_At(L, kNode180, 0.1);
  ASSERT_EQ(Run_State.i_Error_Number, 186);
  const std::vector<std::string> block = {
      "",
      "",
      "***** Input Error No. 86 *****",
      "",
      "The interpolated value for Poisson's ratio is greater than or equal to 0.5 for layer 2.",
      "",
      "Interpolated value of Poisson's ratio =  5.000E-01",
      "Please revise the input data for this layer.",
      "",
  };
  EXPECT_EQ(Report_Text(), block);
}

// Without weight the wedge has no tension crack to subtract (C5 = 0, the limit
// of (H - z_0) K_o b gamma' as gamma' goes to 0) instead of 0 times infinity.
TEST_F(Massive_Rock, WeightlessRockStillHasAFiniteCurve) {
  const int L = Set_Up();
  Set_Points(Soil_Layers.Soil_Gamma, 1, 0.0, 0.0);
  Set_Points(Soil_Layers.Soil_Gamma, L, 0.0, 0.0);
  for (int node : {kNode120, kNode180, kNode480}) {
    const double es = Es_At(L, node, 0.1);
    EXPECT_TRUE(std::isfinite(es)) << node;
    EXPECT_GT(es, 0.0) << node;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// The strength at the interface above a massive-rock layer, by the class of the
// layer above: clay 10 psi at its bottom; the upper layer's strength column
// holds 10 (cohesion or, for weak rock and vuggy limestone, qu) and its
// massive-rock column 300; the rock below starts at 4000 psi.
TEST_F(Massive_Rock, StrengthAtTheInterfaceAboveTheRock) {
  constexpr int kFrzSoilModel = 18;
  struct Case {
    int upper;
    double qu;
    int error;
  };
  const Case cases[] = {
      {kSoftClay, (2.0 * 10.0 + 4000.0) / 2.0, 0},
      {kMassRock, (300.0 + 4000.0) / 2.0, 0},
      {kVuggy, (10.0 + 4000.0) / 2.0, 0},      // weak rock and vuggy limestone keep qu with the cohesion
      {kWeakRock, (10.0 + 4000.0) / 2.0, 0},
      {kSand, 4000.0, 0},
      {kHyLiqSnd, 4000.0, 0},  // cohesionless, as in the cohesion look-up
      {kPiedmont, 4000.0, 0},
      {kElastSG, 4000.0, 0},
      {kFrzSoilModel, 0.0, 230},  // no rule for this pair
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    Set_Up();
    Soil_Layers.i_SoilLayer_py_Type[1] = tc.upper;
    Soil_Layers.Rock_Qu[2] = 300.0;
    EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), tc.qu) << tc.upper;
    EXPECT_EQ(PY_Dispatch_State.b_AtNode, -1);
    EXPECT_EQ(Run_State.i_Error_Number, tc.error) << tc.upper;
  }
  // Inside the rock: linear; at the bottom point: its value; below: input error 5.
  Run_State.i_Error_Number = 0;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(360.0), 5000.0);
  EXPECT_EQ(PY_Dispatch_State.b_AtNode, 0);
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(600.0 + 5e-7), 6000.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  // At the pile tip the upper layer's point holds, from the column that keeps
  // its strength.
  Pile_Sections.PileLength = 120.0;
  Soil_Layers.i_SoilLayer_py_Type[1] = kWeakRock;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), 10.0);
  Soil_Layers.i_SoilLayer_py_Type[1] = kMassRock;
  EXPECT_DOUBLE_EQ(fn_HB_qu_at_Depth_X(120.0), 300.0);
  EXPECT_EQ(fn_HB_qu_at_Depth_X(600.0 + 2e-6), 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 105);
}

// The same pile and rock in SI units. The SI factor of tau_max, 14.23025, is
// 5.4194 sqrt(6.894757) rounded (4.2e-6 high), so the pair agrees to 1e-5.
TEST_F(Massive_Rock, UsAndSiRunsAgree) {
  int L = Set_Up();
  const double ys[] = {0.0, 0.01, 0.1, 1.0};
  std::vector<double> us;
  for (const Hand_Point& h : kHand)
    for (double y : ys) us.push_back(Es_At(L, h.node, y));
  Soil_Layers = Soil_Layers_Table{};
  Set_Units(2);
  Units si;
  si.length = kInch;
  si.stress = kPsiToKPa;
  si.weight = kPciToKNm3;
  si.stiffness = kPound * kInch * kInch;
  L = Set_Up(si);
  size_t k = 0;
  for (const Hand_Point& h : kHand) {
    for (double y : ys) {
      const double value = Es_At(L, h.node, y * kInch);
      EXPECT_NEAR(value, us[k] * kPsiToKPa, 1e-5 * value) << h.node << " " << y;
      ++k;
    }
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Massive_Rock, ReportBlockAndCurvePoints) {
  Set_Up();
  const auto report = Report_Curve_At(180.0);
  size_t start = 0;
  while (start < report.size() &&
         report[start] != "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009")
    ++start;
  ASSERT_LT(start + 70, report.size());
  const std::vector<std::string> head = {
      "p-y Curve Computed Using the Criteria for Massive Rock by Liang, et al., 2009",
      "",
      Labelled("Soil Layer Number", "         2"),
      Labelled("Depth of top of Layer 2 below pile head", "      10.000", "ft"),
      Labelled("Depth of p-y curve below pile head", "      15.000", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      15.000", "ft"),
      Labelled("Pile diameter", "      24.000", "in"),
      Labelled("Bending Stiffness of pile", "  1.0000E+11", "lb-in^2"),
      Labelled("Uniaxial compressive strength", "    4250.000", "psi"),
      Labelled("Average Effective Unit Weight", "      63.360", "pcf"),
      Labelled("Poisson's Ratio", "      0.2125"),
      Labelled("Hoek-Brown Material Index, mi", "        10"),
      Labelled("Geological Strength Index, GSI", "      50.000"),
      Labelled("Intact Rock Modulus", "    1050000.", "psi "),
      Labelled("Blast damage factor", "       0.000"),
      Labelled("m_b", "       1.677"),
  };
  for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(report[start + k], head[k]) << k;
  EXPECT_EQ(Line_Starting(report, "H_socket"), Labelled("H_socket", "      60.000", "in"));
  EXPECT_EQ(Line_Starting(report, "p_ud"), Labelled("p_ud", "   12220.961", "lb/in"));
  EXPECT_EQ(Line_Starting(report, "p_u (deep conditions control)"),
            Labelled("p_u (deep conditions control)", "   12220.961", "lb/in"));
  EXPECT_EQ(Line_Starting(report, "K_i"), Labelled("K_i", "  185435.225", "psi"));
  size_t option = start;
  while (option < report.size() && report[option].rfind("Computation Option", 0) != 0) ++option;
  ASSERT_LT(option + 3, report.size());
  EXPECT_EQ(report[option - 1], "");
  EXPECT_EQ(report[option], "Computation Option 1: Rock mass modulus value computed internally.");
  EXPECT_EQ(report[option + 2], "   y, inches         p, lbs/in   ");

  // The printed points carry p / p_u = 0, 0.1 .. 0.96 and 28.8 / 29.8.
  const auto plot = Plot_Text();
  size_t line7 = 0;
  while (line7 < plot.size() && plot[line7].find("Line 7:") == std::string::npos) ++line7;
  ASSERT_LT(line7 + 17, plot.size());
  EXPECT_EQ(plot[line7].substr(104), "Line 7:  Massive rock p-y curve depth (in) , no. p-y points on curve no. 1");
  EXPECT_EQ(plot[line7 + 1].substr(104), "Line 8(1): y (in), p (lb/in), for Massive Rock");
  const double ratios[] = {0.0, 0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.85, 0.9, 0.915, 0.93, 0.94, 0.95, 0.96,
                           28.8 / 29.8};
  const double pu = kHand[1].pu;
  for (int j = 1; j <= 17; ++j) EXPECT_NEAR(Plot_Real(plot[line7 + j], 2) / pu, ratios[j - 1], 1e-6) << j;
}

// Hoek-Brown constants: GSI 100 gives m_b = m_i, s = 1, a = 0.5; GSI 10 gives
// a = 0.65 - 10/200 = 0.6.
TEST_F(Massive_Rock, HoekBrownConstantsAtTheEndsOfTheStrengthIndex) {
  struct Case {
    double gsi;
    const char* mb;
    const char* a;
    const char* s;
  };
  const Case cases[] = {
      {100.0, "      10.000", "    0.500000", "    1.000000"},
      {10.0, "       0.402", "    0.600000", "   0.0000454"},  // m_b = 10 e^(-90/28), s = e^(-10)
  };
  for (const Case& tc : cases) {
    Soil_Layers = Soil_Layers_Table{};
    Reset_Per_Call_State();
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    const int L = Set_Up();
    Set_Points(Soil_Layers.Rock_GSI, L, tc.gsi, tc.gsi);
    const auto report = Report_Curve_At(180.0);
    EXPECT_EQ(Line_Starting(report, "m_b"), Labelled("m_b", tc.mb)) << tc.gsi;
    EXPECT_EQ(Line_Starting(report, "a"), Labelled("a", tc.a)) << tc.gsi;
    EXPECT_EQ(Line_Starting(report, "s"), Labelled("s", tc.s)) << tc.gsi;
  }
}

}  // namespace
}  // namespace nelvo::test
