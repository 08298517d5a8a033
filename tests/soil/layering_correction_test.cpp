// The layering correction by equivalent depths: the layer integrals F1 against
// closed forms, the equivalent-depth search against closed forms and against an
// independent fine integration of the sand resistance (clay over sand, sand
// over clay, in US and SI units), the same-model, rock, pile-tip and
// pile-length rules, the smooth sand coefficients, the report block line by
// line, and a whole run in which the sand layer takes its equivalent depth.
//
// Hand case used throughout (US): pile width b = 24 in, soft clay with c = 3 psi,
// gamma' = 0.03 pci, J = 0.5, so that pu = min(3cb + gamma z b + J c z, 9cb)
// = min(216 + 2.22 z, 648) lb/in; the two meet at Xr = 6cb / (gamma b + J c)
// = 432 / 2.22 = 194.5946 in. Over a 120 in clay layer F1 = 216 x 120 +
// 1.11 x 120^2 = 41904 lb.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "analysis/equilibrium.h"
#include "analysis/node_forces.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "soil/layering_correction.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kB = 24.0;
constexpr double kC = 3.0;         // psi
constexpr double kGamma = 0.03;    // pci
constexpr double kClayF1 = 41904.0;  // lb, the 120 in clay layer of the hand case
constexpr double kXr = 432.0 / 2.22;

constexpr int kLoess = 14;

double Sin_D(double deg) { return std::sin(deg * kPi / 180.0); }
double Cos_D(double deg) { return std::cos(deg * kPi / 180.0); }
double Tan_D(double deg) { return std::tan(deg * kPi / 180.0); }

// The sand resistance of the layering integrals written out from the
// textbook forms in degrees (Reese, Cox and Koop 1974) with the smooth static
// A fit: A(zi / b) x min(wedge(zo, zi), flow(zo)).
struct Reference_Sand {
  double phi;    // degrees
  double gamma;  // average effective unit weight
  double b;

  double A(double r) const {
    if (r > 4.5) return 0.88;
    return ((0.0045936285796 * r + 0.074871794968) * r - 0.870099479427) * r + 2.8640755231;
  }
  double Wedge(double zo, double zi) const {
    const double alpha = phi / 2.0;
    const double beta = 45.0 + phi / 2.0;
    const double k0 = 0.4;
    const double ka = std::pow(Tan_D(45.0 - phi / 2.0), 2);
    const double t = Tan_D(beta - phi);
    return gamma * zo *
           (k0 * zi * Tan_D(phi) * Sin_D(beta) / (t * Cos_D(alpha)) +
            Tan_D(beta) * (b + zi * Tan_D(beta) * Tan_D(alpha)) / t +
            k0 * zi * Tan_D(beta) * (Tan_D(phi) * Sin_D(beta) - Tan_D(alpha)) - ka * b);
  }
  double Flow(double zo) const {
    const double ka = std::pow(Tan_D(45.0 - phi / 2.0), 2);
    const double tb = Tan_D(45.0 + phi / 2.0);
    return b * gamma * zo * (ka * (std::pow(tb, 8) - 1.0) + 0.4 * Tan_D(phi) * std::pow(tb, 4));
  }
  double Pu(double zo, double zi) const { return A(zi / b) * std::min(Wedge(zo, zi), Flow(zo)); }
};

// Composite Simpson's rule with n (even) panels.
double Integrate(const std::function<double(double)>& f, double a, double b, int n) {
  const double h = (b - a) / n;
  double s = f(a) + f(b);
  for (int i = 1; i < n; ++i) s += (i % 2 == 1 ? 4.0 : 2.0) * f(a + i * h);
  return s * h / 3.0;
}

// The depth z at which the integral of f from 0 reaches `target`, by bisection
// on a fine Simpson integral.
double Depth_Of_Integral(const std::function<double(double)>& f, double target, double z_max) {
  double lo = 0.0;
  double hi = z_max;
  for (int k = 0; k < 60; ++k) {
    const double mid = 0.5 * (lo + hi);
    (Integrate(f, 0.0, mid, 2000) < target ? lo : hi) = mid;
  }
  return 0.5 * (lo + hi);
}

class Layering : public Soil_Test {
 protected:
  // Soft clay of the hand case from top to bottom.
  static int Add_Clay(double top, double bottom, int model = kSoftClay) {
    const int L = Add_Layer(model, top, bottom);
    Set_Points(Soil_Layers.Soil_C, L, kC, kC);
    Set_Points(Soil_Layers.Soil_Eps50, L, 0.01, 0.01);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    return L;
  }
  static int Add_Sand(double top, double bottom, double phi, int model = kSand) {
    const int L = Add_Layer(model, top, bottom);
    Set_Points(Soil_Layers.Soil_Phi, L, phi, phi);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    return L;
  }
  static int Add_Other(int model, double top, double bottom) {
    const int L = Add_Layer(model, top, bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, kGamma, kGamma);
    return L;
  }

  // The report lines from the heading of the layering block on.
  std::vector<std::string> Block_Lines() {
    const auto lines = Report_Text();
    for (size_t k = 0; k < lines.size(); ++k)
      if (lines[k].find("Layering Correction Equivalent Depths") != std::string::npos)
        return std::vector<std::string>(lines.begin() + static_cast<long>(k) - 2, lines.end());
    return {};
  }
};

// One F1 integral: layer 1 of the model under test, against a closed form.
struct F1_Case {
  const char* name;
  std::function<void()> build;
  double expected;
};

TEST_F(Layering, LayerIntegralsMatchClosedForms) {
  const double loess_cycles = 1.0 + 0.24 * std::log(10.0);
  const std::vector<F1_Case> cases = {
      // Linear in depth, so Simpson's rule is exact.
      {"soft clay", [] { Add_Clay(0.0, 120.0); Add_Sand(120.0, 600.0, 35.0); Set_Pile(kB, 600.0, 50); }, kClayF1},
      {"stiff clay without free water (the same form)",
       [] { Add_Clay(0.0, 120.0, kStfClyAW); Add_Sand(120.0, 600.0, 35.0); Set_Pile(kB, 600.0, 50); }, kClayF1},
      // Ground 60 in above the pile head: the integral starts at the head with
      // the equivalent start 60 in, so it is that of the clay from 60 to 180.
      {"soft clay, ground above the pile head",
       [] { Add_Clay(-60.0, 120.0); Add_Sand(120.0, 600.0, 35.0); Set_Pile(kB, 600.0, 50); },
       216.0 * 120.0 + 1.11 * (180.0 * 180.0 - 60.0 * 60.0)},
      // The pile ends at 90 in inside the layer: the integral stops there.
      {"soft clay below the pile tip",
       [] { Add_Clay(0.0, 120.0); Add_Sand(120.0, 600.0, 35.0); Set_Pile(kB, 90.0, 45); },
       216.0 * 90.0 + 1.11 * 90.0 * 90.0},
      // Cyclic: pu x 0.7211 x z / Xr above Xr; a cubic, so Simpson is exact.
      {"soft clay, cyclic",
       [] {
         Run_Options.b_CyclicLoading = -1;
         Add_Clay(0.0, 120.0);
         Add_Sand(120.0, 600.0, 35.0);
         Set_Pile(kB, 600.0, 50);
       },
       (108.0 * 120.0 * 120.0 + 0.74 * 120.0 * 120.0 * 120.0) * 0.7211247851537042 / kXr},
      // Last points of the top and bottom curves 100 and 300 lb/in.
      {"user curves",
       [] {
         const int L = Add_Other(kUserPY, 0.0, 120.0);
         auto& s = Soil_Layers;
         for (int k : {2 * L - 1, 2 * L}) {
           s.i_UserPY_NPts[k] = 2;
           s.UserPY_Y[k][2] = 1.0;
           s.UserPY_P[k][2] = k == 2 * L - 1 ? 100.0 : 300.0;
           s.UserPY_P[k][0] = k == 2 * L - 1 ? 0.0 : 120.0;
         }
         Add_Sand(120.0, 600.0, 35.0);
         Set_Pile(kB, 600.0, 50);
       },
       200.0 * 120.0},
      // qc = 500 psi, 10 cycles, ground 60 in below the pile head (beyond the
      // two widths of reduced resistance).
      {"loess",
       [] {
         Run_Options.NumCycles = 10.0;
         const int L = Add_Other(kLoess, 60.0, 180.0);
         Set_Points(Soil_Layers.Soil_Qc, L, 500.0, 500.0);
         Add_Sand(180.0, 600.0, 35.0);
         Set_Pile(kB, 600.0, 50);
       },
       0.409 * kB * 500.0 * 120.0 / loess_cycles},
      {"weak rock adds nothing",
       [] {
         const int L = Add_Other(kWeakRock, 0.0, 120.0);
         Set_Points(Soil_Layers.Soil_C, L, 1000.0, 1000.0);
         Add_Sand(120.0, 600.0, 35.0);
         Set_Pile(kB, 600.0, 50);
       },
       0.0},
      {"elastic subgrade adds nothing",
       [] { Add_Other(kElastSG, 0.0, 120.0); Add_Sand(120.0, 600.0, 35.0); Set_Pile(kB, 600.0, 50); }, 0.0},
  };
  for (const F1_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Soil_Layers = Soil_Layers_Table{};
    Layering_Results = Layering_Results_Table{};
    Run_Options.b_CyclicLoading = 0;
    Run_Options.NumCycles = 1.0;
    Run_State.i_Error_Number = 0;
    c.build();
    Compute_F1(1);
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    EXPECT_NEAR(Layering_Results.F1[1], c.expected, 1e-9 * std::max(1.0, c.expected));
  }
}

// The soft clay search with F0 set by hand. Below Xr the integral of
// 216 + 2.22 z is 216 z + 1.11 z^2; beyond it 84064.86 + 648 (z - Xr).
struct Search_Case {
  const char* name;
  double f0;
  double expected;  // equivalent depth of the top, in
  double tolerance;
};

TEST_F(Layering, SoftClaySearchFindsTheDepthOfEqualIntegral) {
  const double at_xr = 216.0 * kXr + 1.11 * kXr * kXr;
  auto root = [](double f0) { return (-216.0 + std::sqrt(216.0 * 216.0 + 4.0 * 1.11 * f0)) / (2.0 * 1.11); };
  const std::vector<Search_Case> cases = {
      {"nothing above: actual depth", 0.0, 120.0, 0.0},
      // 10 lb is reached inside the first 1 cm step, by linear interpolation.
      {"inside the first step", 10.0, 10.0 / (216.0 + 1.11 * 0.39370078740157477), 1e-9},
      {"the clay's own integral gives its own depth", kClayF1, 120.0, 1e-3},
      {"below the start of the deep resistance", 100000.0, kXr + (100000.0 - at_xr) / 648.0, 1e-3},
      {"shallower than the actual depth", 20000.0, root(20000.0), 1e-3},
  };
  for (const Search_Case& c : cases) {
    SCOPED_TRACE(c.name);
    Soil_Layers = Soil_Layers_Table{};
    Add_Sand(0.0, 120.0, 35.0);
    const int clay = Add_Clay(120.0, 600.0);
    Set_Pile(kB, 600.0, 50);
    Layering_Results.F0[clay] = c.f0;
    Compute_Eq_Depth_Soft_Clay(clay);
    EXPECT_NEAR(Layering_Results.XLayerTopEquiv[clay], c.expected, c.tolerance);
  }

  // A clay whose top lies deeper than Xr has its deep resistance already: it
  // keeps its actual depth whatever lies above it.
  Soil_Layers = Soil_Layers_Table{};
  Add_Sand(0.0, 200.0, 35.0);
  const int deep = Add_Clay(200.0, 600.0);
  Layering_Results.F0[deep] = 1000.0;
  Compute_Eq_Depth_Soft_Clay(deep);
  EXPECT_EQ(Layering_Results.XLayerTopEquiv[deep], 200.0);
}

TEST_F(Layering, SearchStopsAtThePileLengthAndSaysSo) {
  // A clay of c = 1000 psi holds 72000 x 120 + 500.72 x 120^2 / 2 lb; a loose
  // sand below it does not reach that within the 600 in pile: the walk ends at
  // the pile length and the layer keeps its actual depth.
  const int clay = Add_Clay(0.0, 120.0);
  Set_Points(Soil_Layers.Soil_C, clay, 1000.0, 1000.0);
  const int sand = Add_Sand(120.0, 600.0, 30.0);
  Set_Pile(kB, 600.0, 50);
  Compute_Layering_Correction();
  EXPECT_EQ(Layering_Results.XLayerTopEquiv[sand], 120.0);
  EXPECT_NEAR(Layering_Results.F0[sand], 72000.0 * 120.0 + 500.72 * 7200.0, 1e-6);
  const Reference_Sand ref{30.0, kGamma, kB};
  EXPECT_LT(Integrate([&ref](double z) { return ref.Pu(z, z); }, 0.0, 600.0, 2000), Layering_Results.F0[sand]);
  const auto messages = Message_Text();
  ASSERT_GE(messages.size(), 4u);
  EXPECT_EQ(messages[0], "Starting computations of layering depth corrections");
  EXPECT_EQ(messages[1], "");
  EXPECT_EQ(messages[2], "Layering correction: the equivalent depth of layer 2 was not reached within the pile length;");
  EXPECT_EQ(messages[3], "the layer keeps its actual depth below the ground surface.");
}

TEST_F(Layering, SandBelowSoftClayTakesTheDepthOfEqualIntegral) {
  Add_Clay(0.0, 120.0);
  const int sand = Add_Sand(120.0, 600.0, 35.0);
  Set_Pile(kB, 600.0, 50);
  Compute_Layering_Correction();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  EXPECT_NEAR(Layering_Results.F0[sand], kClayF1, 1e-6);

  // The sand's own resistance integrated from the ground surface reaches the
  // clay's 41904 lb at the equivalent depth; its properties are those of its top.
  const Reference_Sand ref{35.0, kGamma, kB};
  const double expected = Depth_Of_Integral([&ref](double z) { return ref.Pu(z, z); }, kClayF1, 600.0);
  EXPECT_NEAR(Layering_Results.XLayerTopEquiv[sand], expected, 0.01);
  // This sand holds more than the clay above it: its top sits shallower.
  EXPECT_LT(expected, 120.0);
}

TEST_F(Layering, SoftClayBelowSandTakesTheDepthOfEqualIntegral) {
  Add_Sand(0.0, 120.0, 30.0);
  const int clay = Add_Clay(120.0, 600.0);
  Set_Pile(kB, 600.0, 50);
  Compute_Layering_Correction();
  ASSERT_EQ(Run_State.i_Error_Number, 0);

  // F1 of the sand at its actual depths (layer 1) by a fine integration. The A
  // fit steps from 0.8834 to 0.88 at 4.5 widths (108 in), which the 100 panels
  // of the layer integral resolve to about 1e-5.
  const Reference_Sand ref{30.0, kGamma, kB};
  const double f1 = Integrate([&ref](double z) { return ref.Pu(z, z); }, 0.0, 108.0, 20000) +
                    Integrate([&ref](double z) { return ref.Pu(z, z); }, 108.0, 120.0, 2000);
  EXPECT_NEAR(Layering_Results.F1[1], f1, 1e-4 * f1);
  EXPECT_NEAR(Layering_Results.F0[clay], Layering_Results.F1[1], 1e-9 * f1);
  // The clay's own integral 216 z + 1.11 z^2 equals F0 at the equivalent depth.
  const double f0 = Layering_Results.F0[clay];
  const double expected = (-216.0 + std::sqrt(216.0 * 216.0 + 4.0 * 1.11 * f0)) / (2.0 * 1.11);
  ASSERT_LT(expected, kXr);
  EXPECT_NEAR(Layering_Results.XLayerTopEquiv[clay], expected, 1e-3);
}

TEST_F(Layering, SameModelContinuesTheDepthAboveAndRockStopsTheMethod) {
  // Clay, sand, sand: the second sand starts where the first one's equivalent
  // depth plus its thickness ends. Then weak rock, and clay below it.
  Add_Clay(0.0, 120.0);
  const int sand1 = Add_Sand(120.0, 240.0, 35.0);
  const int sand2 = Add_Sand(240.0, 360.0, 35.0);
  const int rock = Add_Other(kWeakRock, 360.0, 480.0);
  Set_Points(Soil_Layers.Soil_C, rock, 1000.0, 1000.0);
  const int below = Add_Clay(480.0, 600.0);
  Set_Pile(kB, 600.0, 50);
  Compute_Layering_Correction();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const auto& lr = Layering_Results;
  EXPECT_EQ(lr.b_SameTypeAsAbove[sand1], 0);
  EXPECT_EQ(lr.b_SameTypeAsAbove[sand2], -1);
  EXPECT_DOUBLE_EQ(lr.XLayerTopEquiv[sand2], lr.XLayerTopEquiv[sand1] + 120.0);
  EXPECT_NEAR(lr.F0[sand2], lr.F0[sand1] + lr.F1[sand1], 1e-9 * lr.F0[sand2]);
  EXPECT_GT(lr.F1[sand1], 0.0);
  // The first sand's integral: overburden at the actual depth x, the wedge
  // geometry and A at the equivalent depth ze + (x - 120).
  const Reference_Sand ref{35.0, kGamma, kB};
  const double ze = lr.XLayerTopEquiv[sand1];
  auto pu = [&ref, ze](double u) { return ref.Pu(120.0 + u, ze + u); };
  const double jump = 108.0 - ze;  // the A fit steps at 4.5 widths
  ASSERT_GT(jump, 0.0);
  EXPECT_NEAR(lr.F1[sand1], Integrate(pu, 0.0, jump, 2000) + Integrate(pu, jump, 120.0, 20000), 1e-4 * lr.F1[sand1]);
  for (int L = 1; L <= 5; ++L) EXPECT_EQ(lr.b_RockOrBelowRock[L], L >= rock ? -1 : 0) << L;
  EXPECT_EQ(lr.XLayerTopEquiv[rock], 360.0);
  EXPECT_EQ(lr.XLayerTopEquiv[below], 480.0);
}

TEST_F(Layering, ReportBlockLineByLine) {
  // Clay, two elastic-subgrade layers (not rock here; they keep or continue
  // actual depths and add nothing), weak rock and a sand below it.
  Add_Clay(0.0, 120.0);
  Add_Other(kElastSG, 120.0, 240.0);
  Add_Other(kElastSG, 240.0, 360.0);
  const int rock = Add_Other(kWeakRock, 360.0, 480.0);
  Set_Points(Soil_Layers.Soil_C, rock, 1000.0, 1000.0);
  Add_Sand(480.0, 600.0, 35.0);
  Set_Pile(kB, 600.0, 50);
  Compute_Layering_Correction();
  ASSERT_EQ(Run_State.i_Error_Number, 0);
  const std::vector<std::string> expected = {
      "",
      std::string(80, '-'),
      "           Layering Correction Equivalent Depths of Soil & Rock Layers",
      std::string(80, '-'),
      "",
      "         Top of    Equivalent                                                ",
      "          Layer     Top Depth  Same Layer  Layer is        F0          F1    ",
      "Layer     Below       Below      Type As    Rock or     Integral    Integral ",
      " No.    Pile Head   Grnd Surf     Layer     is Below    for Layer   for Layer",
      "           ft          ft         Above    Rock Layer      lbs         lbs   ",
      "-----  ----------  ----------  ----------  ----------  ----------  ----------",
      // Cells: layer, depths, same type, rock, F0, F1.
      "  1" "    " "      0.00" "  " "      0.00" "  " "    N.A.  " "  " "    No      " "      0.00" "  " "    41904.",
      "  2" "    " "   10.0000" "  " "   10.0000" "  " "    No    " "  " "    No      " "    41904." "  " "      0.00",
      "  3" "    " "   20.0000" "  " "   20.0000" "  " "    Yes   " "  " "    No      " "    41904." "  " "      0.00",
      "  4" "    " "   30.0000" "  " "   30.0000" "  " "    No    " "  " "    Yes   " "  " "    N.A.    " "  " "    N.A.    ",
      "  5" "    " "   40.0000" "  " "   40.0000" "  " "    No    " "  " "    Yes   " "  " "    N.A.    " "  " "    N.A.    ",
      "",
      "Notes: The F0 integral of Layer n+1 equals the sum of the F0 and F1 integrals ",
      "       for Layer n. Layering correction equivalent depths are computed only ",
      "       for soil types with both shallow-depth and deep-depth expressions for ",
      "       peak lateral load transfer. These soil types are soft and stiff clays, ",
      "       non-liquefied sands, and cemented c-phi soil. ",
      "",
      "",
  };
  EXPECT_EQ(Block_Lines(), expected);
}

TEST_F(Layering, LastLayerAndLayerBelowThePileTip) {
  // The pile ends at 480 in; the third layer starts there: actual depth, no F1
  // of its own. The second layer, not the last, has its F1 printed.
  Add_Clay(0.0, 120.0);
  Add_Other(kElastSG, 120.0, 480.0);
  const int below_tip = Add_Clay(480.0, 600.0, kSoftClyJ);
  Set_Points(Soil_Layers.Soil_J, below_tip, 0.5, 0.5);
  Set_Pile(kB, 480.0, 40);
  Compute_Layering_Correction();
  EXPECT_EQ(Layering_Results.XLayerTopEquiv[below_tip], 480.0);
  const auto lines = Block_Lines();
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[12], "  2" "    " "   10.0000" "  " "   10.0000" "  " "    No    " "  " "    No      " "    41904." "  "
                       "      0.00");
  EXPECT_EQ(lines[13], "  3" "    " "   40.0000" "  " "   40.0000" "  " "    No    " "  " "    No      " "    41904." "  "
                       "    N.A.  ");
}

TEST_F(Layering, OneLayerWritesTheMessageButNoBlock) {
  Add_Clay(0.0, 600.0);
  Set_Pile(kB, 600.0, 50);
  Layering_Results.XLayerTopEquiv[1] = 7.0;
  Compute_Layering_Correction();
  EXPECT_EQ(Layering_Results.XLayerTopEquiv[1], 0.0);
  EXPECT_TRUE(Block_Lines().empty());
  const auto messages = Message_Text();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Starting computations of layering depth corrections");
}

TEST_F(Layering, UsAndSiRunsGiveTheSameEquivalentDepths) {
  // Clay over sand over API sand; the SI run holds the same soil in metres,
  // kilopascals and kilonewtons per cubic metre.
  const double m_per_in = 0.0254;
  const double kn_per_lb = 4.4482216152605e-3;
  const double kpa_per_psi = kn_per_lb / (m_per_in * m_per_in);
  const double knm3_per_pci = kn_per_lb / (m_per_in * m_per_in * m_per_in);
  struct Result {
    double sand;
    double api;
    double f0_api;
  };
  auto run = [&](bool si) {
    Soil_Layers = Soil_Layers_Table{};
    Layering_Results = Layering_Results_Table{};
    Set_Units(si ? 2 : 1);
    const double len = si ? m_per_in : 1.0;
    const int clay = Add_Layer(kSoftClay, 0.0, 120.0 * len);
    const int sand = Add_Layer(kSand, 120.0 * len, 240.0 * len);
    const int api = Add_Layer(kAPISand, 240.0 * len, 600.0 * len);
    Set_Points(Soil_Layers.Soil_C, clay, kC * (si ? kpa_per_psi : 1.0), kC * (si ? kpa_per_psi : 1.0));
    for (int L : {clay, sand, api}) {
      const double g = kGamma * (si ? knm3_per_pci : 1.0);
      Set_Points(Soil_Layers.Soil_Gamma, L, g, g);
    }
    Set_Points(Soil_Layers.Soil_Phi, sand, 32.0, 32.0);
    Set_Points(Soil_Layers.Soil_Phi, api, 36.0, 36.0);
    Set_Pile(kB * len, 600.0 * len, 50);
    Compute_Layering_Correction();
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    const auto& lr = Layering_Results;
    return Result{lr.XLayerTopEquiv[sand] / len, lr.XLayerTopEquiv[api] / len, lr.F0[api] / (si ? kn_per_lb : 1.0)};
  };
  const Result us = run(false);
  const auto us_block = Block_Lines();
  Report_File().Open("report.txt", '.');
  const Result si = run(true);
  EXPECT_NE(us.sand, 120.0);
  EXPECT_NE(us.api, 240.0);
  EXPECT_NEAR(si.sand, us.sand, 1e-6);
  EXPECT_NEAR(si.api, us.api, 1e-6);
  EXPECT_NEAR(si.f0_api, us.f0_api, 1e-6 * us.f0_api);
  const auto si_block = Block_Lines();
  ASSERT_GE(us_block.size(), 10u);
  ASSERT_GE(si_block.size(), 10u);
  EXPECT_EQ(us_block[9], "           ft          ft         Above    Rock Layer      lbs         lbs   ");
  EXPECT_EQ(si_block[9], "         meters      meters       Above    Rock Layer      kN          kN    ");
}

TEST_F(Layering, LiquefiedSandIntegralsAgreeInUsAndSiUnits) {
  // Liquefied sand over hybrid liquefied sand ((N1)60-cs = 10, no given
  // residual strength) over sand; a 36 in pile. F1 of the first two layers in
  // pounds and in kilonewtons.
  const double m_per_in = 0.0254;
  const double kn_per_lb = 4.4482216152605e-3;
  const double knm3_per_pci = kn_per_lb / (m_per_in * m_per_in * m_per_in);
  auto run = [&](bool si) {
    Soil_Layers = Soil_Layers_Table{};
    Layering_Results = Layering_Results_Table{};
    Set_Units(si ? 2 : 1);
    const double len = si ? m_per_in : 1.0;
    const double g = kGamma * (si ? knm3_per_pci : 1.0);
    const int liq = Add_Layer(8, 0.0, 120.0 * len);
    const int hybrid = Add_Layer(9, 120.0 * len, 240.0 * len);
    const int sand = Add_Layer(kSand, 240.0 * len, 600.0 * len);
    for (int L : {liq, hybrid, sand}) Set_Points(Soil_Layers.Soil_Gamma, L, g, g);
    Set_Points(Soil_Layers.Soil_SPT, hybrid, 10.0, 10.0);
    Set_Points(Soil_Layers.Soil_Phi, sand, 35.0, 35.0);
    Set_Pile(36.0 * len, 600.0 * len, 50);
    Compute_Layering_Correction();
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    const double force = si ? 1.0 / kn_per_lb : 1.0;
    return std::vector<double>{Layering_Results.F1[liq] * force, Layering_Results.F1[hybrid] * force};
  };
  const std::vector<double> us = run(false);
  const std::vector<double> si = run(true);
  for (int k = 0; k < 2; ++k) {
    EXPECT_GT(us[k], 0.0) << k;
    EXPECT_NEAR(si[k], us[k], 1e-6 * us[k]) << k;
  }
}

TEST(Sand_Coefficients_A_B, SmoothFitsFollowTheTablesAndIgnoreOtherFlags) {
  struct Row {
    double r;
    int loading;
    double a;  // table value the fit follows
    double b;
  };
  // Points of the sand tables (static and cyclic A and B).
  const std::vector<Row> rows = {
      {0.0, 0, 2.83, 2.14}, {1.0, 0, 2.11, 1.54}, {2.0, 0, 1.48, 1.05}, {3.0, 0, 1.06, 0.71},
      {0.0, -1, 0.75, 0.53}, {1.0, -1, 1.07, 0.83}, {2.0, -1, 1.03, 0.82}, {3.0, -1, 0.94, 0.70},
  };
  for (const Row& row : rows) {
    double a = 0.0;
    double b = 0.0;
    Compute_Sand_Coefficients_A_B(row.r * 24.0, 24.0, row.loading, a, b);
    EXPECT_NEAR(a, row.a, 0.06) << row.r << " " << row.loading;
    EXPECT_NEAR(b, row.b, 0.1) << row.r << " " << row.loading;
  }
  // Beyond 4.5 diameters the deep values hold exactly.
  double a = 0.0;
  double b = 0.0;
  Compute_Sand_Coefficients_A_B(120.0, 24.0, 0, a, b);
  EXPECT_EQ(a, 0.88);
  EXPECT_EQ(b, 0.5);
  Compute_Sand_Coefficients_A_B(120.0, 24.0, -1, a, b);
  EXPECT_EQ(a, 0.88);
  EXPECT_EQ(b, 0.55);
  // A flag that is neither static nor cyclic writes nothing.
  a = 7.0;
  b = 8.0;
  Compute_Sand_Coefficients_A_B(12.0, 24.0, 2, a, b);
  EXPECT_EQ(a, 7.0);
  EXPECT_EQ(b, 8.0);
}

// The example drilled shaft (36 in, 50 ft, elastic) in soft clay (c 500 to 700
// psf, gamma' 50 pcf, 0 to 15 ft) over sand (phi 32 at its top, gamma' 57.6
// pcf), with a p-y curve printed 5 ft into the sand.
using Layering_Run = Run_Dir;

TEST_F(Layering_Run, ExampleSandLayerUsesItsEquivalentDepthAndStaysInEquilibrium) {
  std::string input = Read_File(std::string(NELVO_EXAMPLES) + "/drilled_shaft_elastic_us.nelvo");
  const size_t loading = input.find("\nLOADING\n");
  ASSERT_NE(loading, std::string::npos);
  input.insert(loading + 1, "DEPTHS OF PRINTED P-Y CURVES\n1\n1, 20.0\n");
  const size_t print = input.find("PrintPYCurves NO");
  ASSERT_NE(print, std::string::npos);
  input.replace(print, 16, "PrintPYCurves YES");
  ASSERT_EQ(Run(input), 0) << Messages();

  // F1 of the clay: c = 500/144 + (200/144) x / 180 psi, gamma = 50/1728 pci,
  // b = 36 in, pu = 3cb + gamma x b + 0.5 c x (the deep 9cb never governs):
  // 81000 + 16875 + 35625 = 133500 lb.
  const double gamma_clay = 50.0 / 1728.0;
  const Reference_Sand sand{32.0, gamma_clay, 36.0};
  const double ze = Depth_Of_Integral([&sand](double z) { return sand.Pu(z, z); }, 133500.0, 600.0);
  EXPECT_NEAR(Layering_Results.XLayerTopEquiv[2], ze, 0.01);
  EXPECT_LT(ze, 180.0);

  const auto report = Report_Lines();
  auto find = [&report](const std::string& head) {
    for (const auto& l : report)
      if (l.compare(0, head.size(), head) == 0) return l;
    return std::string();
  };
  size_t heading = 0;
  while (heading < report.size() && report[heading].find("Layering Correction Equivalent") == std::string::npos) ++heading;
  ASSERT_LT(heading + 10, report.size());
  EXPECT_EQ(report[heading + 9], "  1" "    " "      0.00" "  " "      0.00" "  " "    N.A.  " "  " "    No      " "      0.00"
                              "  " "   133500.");
  const std::string row2 = report[heading + 10];
  ASSERT_EQ(row2.size(), 77u);
  EXPECT_EQ(row2.substr(0, 19), "  2       15.0000  ");
  EXPECT_NEAR(std::stod(row2.substr(19, 10)), ze / 12.0, 2e-4);
  EXPECT_EQ(row2.substr(29), "  " "    No    " "  " "    No      " "   133500." "  " "    N.A.  ");
  // The sand's curve 5 ft below its top takes the equivalent depth + 5 ft.
  const std::string equiv = find("Equiv. depth of p-y curve below ground surface");
  ASSERT_FALSE(equiv.empty());
  EXPECT_NEAR(std::stod(equiv.substr(57, 12)), ze / 12.0 + 5.0, 2e-3);
  EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");

  // The soil reactions balance the head shear of 20 kip, and every segment is
  // in equilibrium.
  const auto& nodes = Pile_Nodes;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  double force = 0.0;
  for (int i = 1; i <= n; ++i) force += ((i == 1 || i == n) ? h / 2.0 : h) * nodes.EsNode[i] * nodes.YNode[i];
  EXPECT_NEAR(force, 20000.0, 0.01 * 20000.0);
  Clear_Equilibrium_Maxima();
  Clear_Node_Force_Maxima();
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(i);
    Verify_Node_Equilibrium(i, 0);
  }
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Moment_Imbalance), 1.0);
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Force_Imbalance), 1e-6 * 20000.0);
}

}  // namespace
}  // namespace nelvo::test
