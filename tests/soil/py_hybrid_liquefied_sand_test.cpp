// Hybrid liquefied sand ("HyLiqSnd"): the lower envelope of the residual and
// dilative curves against hand calculations; the classification of every
// point from its own curves; the type 2 list with the crossing index 1; the
// residual strength and epsilon-50 from the blow count; a given residual
// strength converted once; the US/SI pair; the report lines.
//
// Hand case (SI): b = 0.6 m, one layer from the pile head (ground surface) to
// 10 m, gamma' = 8 kN/m3, (N1)60-cs = 10, no Sr and no epsilon-50 given:
//   Sr = ((0.083467 N + 2.000777) N - 12.642774) N + 90.689977 = 247.806937 psf
//      = 11.865060 kPa;  eps50 = 0.1537 exp(-0.229 N) = 0.0155647
//   residual:  pu_res = min(3 c b + gamma z b + 0.5 c z, 9 c b), y50 = 2.5 b eps50,
//              p = 0.5 pu_res (y / y50)^(1/3) up to 8 y50, then pu_res
//   dilative:  Pd = 3.81 ln(b) + 5.6 = 3.6537544, A, B, C of zm = z (layer 1),
//              p = A Pd (1000 B y)^C up to the cap min(P150, 15) Pd
//   z = 1 m: pu_res = 32.08964 kN/m, y50 = 0.023347 m; cap 36.21827 at 0.15 m
//   z = 3 m: pu_res = 53.55470 kN/m; cap 15 Pd = 54.80632 at 0.0998576 m
// Both are type 2: the dilative curve up to the crossing of the rising parts
// (0.134758 m at 1 m, 0.0833274 m at 3 m), the residual curve beyond.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "soil/layer_assignment.h"
#include "soil/py_generators.h"
#include "soil_fixture.h"

namespace nelvo::test {
namespace {

constexpr double kGamma = 8.0;

class Hybrid_Liquefied_Sand : public Soil_Test {
 protected:
  void SetUp() override {
    Soil_Test::SetUp();
    Set_Units(2);
  }
  static int Add_Hybrid_Layer(double top, double bottom, double n_spt, double gamma = kGamma) {
    const int L = Add_Layer(kHyLiqSnd, top, bottom);
    Set_Points(Soil_Layers.Soil_Gamma, L, gamma, gamma);
    Set_Points(Soil_Layers.Soil_SPT, L, n_spt, n_spt);
    return L;
  }
  static double Es_At(int L, int node, double y) {
    Solve_Node(Compute_PY_Liquefied_Sand_Hybrid, L, node, y);
    return Pile_Nodes.EsNode[node];
  }
};

// The plot record of point j of curve c (Line 6 first, 18 records per curve).
double Plot_Y(const std::vector<std::string>& plot, int c, int j) { return Plot_Real(plot[1 + (c - 1) * 18 + j], 1); }
double Plot_P(const std::vector<std::string>& plot, int c, int j) { return Plot_Real(plot[1 + (c - 1) * 18 + j], 2); }

TEST_F(Hybrid_Liquefied_Sand, CurveIsTheLowerOfTheDilativeAndResidualCurves) {
  const int L = Add_Hybrid_Layer(0.0, 10.0, 10.0);
  Set_Pile(0.6, 10.0, 20);
  struct Case {
    int node;
    double y;
    double p;
  };
  const Case cases[] = {
      {3, 0.005, 0.024577469408637153},  // dilative: A Pd (1000 B y)^C
      {3, 0.05, 3.4317352781548514},
      {3, 0.1, 15.178053538374911},
      {3, 0.3, 32.089637577204854},      // residual plateau
      {7, 0.005, 0.43601337997759643},
      {7, 0.05, 17.94152494457505},
      {7, 0.1, 43.486786849322641},      // residual: 0.5 pu_res (y / y50)^(1/3)
      {7, 0.3, 53.554697393380877},
  };
  for (const Case& tc : cases) {
    EXPECT_NEAR(Es_At(L, tc.node, tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y) << tc.node << " " << tc.y;
    EXPECT_NEAR(Es_At(L, tc.node, -tc.y), tc.p / tc.y, 1e-10 * tc.p / tc.y);
  }
  EXPECT_EQ(Es_At(L, 7, 0.0), 0.0);  // no initial modulus
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// A layer whose epsilon-50 falls from 0.02 at the top to -0.05 at 4 m (zero
// at 1.143 m), b = 0.3 m (Pd = 1.0128636), N = 5 (Sr = 87.928907 psf =
// 4.2100587 kPa). At 0.5 m the flags leave the type open: the rising parts
// cross at 0.14522 m, beyond the residual yield 8 y50 = 0.0675 m, so the
// dilative curve meets the residual plateau, at y_3 = 0.13064 m (type 3).
// At 1 m the flags give type 3 (y_3 = 0.13722 m). At 3 m the given value is
// negative and the correlation gives 0.1537 exp(-1.145) = 0.0489110; the
// rising parts cross at 0.060146 m (type 2, crossing index 9). Only the last
// curve of the layer is followed by its note.
TEST_F(Hybrid_Liquefied_Sand, EachPointIsClassifiedFromItsOwnCurves) {
  const int L = Add_Hybrid_Layer(0.0, 4.0, 5.0);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.02, -0.05);
  Set_Pile(0.3, 4.0, 8);
  const auto report = Report_Curves_At({0.5, 1.0, 3.0});
  EXPECT_EQ(Lines_Starting(report, "Input value for Epsilon_50"),
            (std::vector<std::string>{Labelled("Input value for Epsilon_50", "      0.0112"),
                                      Labelled("Input value for Epsilon_50", "      0.0025")}));
  EXPECT_EQ(Lines_Starting(report, "Value of Epsilon_50 computed from STP blowcount"),
            (std::vector<std::string>{Labelled("Value of Epsilon_50 computed from STP blowcount", "      0.0489")}));
  EXPECT_EQ(Lines_Starting(report, "Intersection point y_i "),
            (std::vector<std::string>{Labelled("Intersection point y_i ", "     0.13064", "m"),
                                      Labelled("Intersection point y_i ", "     0.13722", "m"),
                                      Labelled("Intersection point y_i ", "     0.06015", "m")}));
  EXPECT_EQ(Lines_Starting(report, "Intersection point p_i "),
            (std::vector<std::string>{Labelled("Intersection point p_i ", "       6.042", "kN/m"),
                                      Labelled("Intersection point p_i ", "       8.294", "kN/m"),
                                      Labelled("Intersection point p_i ", "       6.702", "kN/m")}));
  EXPECT_EQ(Lines_Starting(report, "NOTE:"),
            (std::vector<std::string>{"NOTE: The lower section of the p-y curve is defined by dilative curve for "}));
  const size_t note = Index_Of(report, "NOTE: The lower section of the p-y curve is defined by dilative curve for ");
  ASSERT_LT(note + 2, report.size());
  EXPECT_EQ(report[note - 1], "");  // after the last row and its empty line
  EXPECT_EQ(report[note + 1], "liquefied sand and the upper section is defined by residual stress curve.");
  EXPECT_EQ(report[note + 2], "The intersection point of the two curves is detailed above.");

  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 1u + 3u * 18u);
  // Type 3: fifteen steps to y_3, then 1.5 y_3.
  EXPECT_NEAR(Plot_Y(plot, 1, 9), 8.0 * 0.130640988498 / 15.0, 1e-8);
  EXPECT_NEAR(Plot_P(plot, 1, 9), 1.32513719905, 1e-6);
  EXPECT_NEAR(Plot_Y(plot, 1, 16), 0.130640988498, 1e-8);
  EXPECT_NEAR(Plot_P(plot, 1, 16), 6.041567459, 1e-6);  // on the residual plateau
  EXPECT_NEAR(Plot_Y(plot, 1, 17), 1.5 * 0.130640988498, 1e-8);
  // Type 2: eight steps to y_1i, six on to the residual yield, then the
  // larger yield and 1.5 times it.
  EXPECT_NEAR(Plot_Y(plot, 3, 5), 0.0601459551106 / 2.0, 1e-9);
  EXPECT_NEAR(Plot_P(plot, 3, 5), 2.18892440555, 1e-6);
  EXPECT_NEAR(Plot_Y(plot, 3, 9), 0.0601459551106, 1e-9);
  EXPECT_NEAR(Plot_Y(plot, 3, 12), 0.160140301629, 1e-8);
  EXPECT_NEAR(Plot_P(plot, 3, 12), 9.28893976254, 1e-6);
  EXPECT_NEAR(Plot_Y(plot, 3, 16), 0.293466096986, 1e-8);
  EXPECT_NEAR(Plot_Y(plot, 3, 17), 1.5 * 0.293466096986, 1e-8);
}

// An early crossing: b = 1 m, Sr = 0.5 kPa, eps50 = 0.5 at 1 m: pu_res =
// 4.5 kN/m, y50 = 1.25 m, the rising parts cross at y_1i = 0.0173059 m with
// p = 0.540270, so 17 p_1i / pu_res = 2.04 and the crossing index is
// trunc(2.04) - 1 = 1: no point before the crossing, so the list is 0, then
// y_1i + d (yu_res - y_1i) / 15 for d = 1 .. 14 towards the residual yield
// 10 m, the yield, and 1.5 times it. Past the crossing the residual curve
// 0.5 pu_res (y / y50)^(1/3) is the lower one.
// With a blow count below 5 there is no residual strength and no resistance.
TEST_F(Hybrid_Liquefied_Sand, TypeTwoListWithTheCrossingIndexOne) {
  int L = Add_Hybrid_Layer(0.0, 10.0, 10.0);
  Set_Points(Soil_Layers.HyLiq_Sr, L, 0.5, 0.5);
  Set_Points(Soil_Layers.Soil_Eps50, L, 0.5, 0.5);
  Set_Pile(1.0, 10.0, 20);
  Report_Curves_At({1.0});
  auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  const double y1 = 0.0173059322415;
  EXPECT_EQ(Plot_Y(plot, 1, 1), 0.0);
  for (int d = 1; d <= 14; ++d) {
    const double y = y1 + d * (10.0 - y1) / 15.0;
    EXPECT_NEAR(Plot_Y(plot, 1, 1 + d), y, 1e-6) << d;
    EXPECT_NEAR(Plot_P(plot, 1, 1 + d), 0.5 * 4.5 * std::cbrt(y / 1.25), 1e-6) << d;
  }
  EXPECT_NEAR(Plot_Y(plot, 1, 2), 0.68281887, 1e-7);
  EXPECT_NEAR(Plot_Y(plot, 1, 16), 10.0, 1e-9);
  EXPECT_NEAR(Plot_Y(plot, 1, 17), 15.0, 1e-9);
  EXPECT_NEAR(Plot_P(plot, 1, 17), 4.5, 1e-9);

  Soil_Layers = Soil_Layers_Table{};
  ASSERT_TRUE(Report_File().Open("report.txt", '.'));
  ASSERT_TRUE(Plot_File().Open("plot.txt", '.'));
  L = Add_Hybrid_Layer(0.0, 10.0, 4.0);
  Set_Pile(0.6, 10.0, 20);
  EXPECT_EQ(Es_At(L, 5, 0.05), 0.0);
  EXPECT_EQ(Es_At(L, 5, 0.0), 0.0);
  const auto report = Report_Curves_At({2.0});
  EXPECT_LT(Index_Of(report, Labelled("Computed value for residual shear strength", "      0.0000", "kPa")),
            report.size());
  plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  for (int j = 1; j <= 17; ++j) {
    EXPECT_TRUE(std::isfinite(Plot_Y(plot, 1, j))) << j;
    EXPECT_EQ(Plot_P(plot, 1, j), 0.0) << j;
  }
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

// Residual strength (psf in US reports) and epsilon-50 from the blow count.
TEST_F(Hybrid_Liquefied_Sand, ResidualStrengthAndEpsilon50FromTheBlowCount) {
  struct Case {
    double n;
    const char* n_cell;
    const char* sr_psf;
    const char* eps50;
  };
  const Case cases[] = {
      {4.0, "         4.0", "      0.0000", "      0.0500"},  // 0.1537 exp(-0.916) = 0.0615, bounded
      {5.0, "         5.0", "     87.9289", "      0.0489"},
      {10.0, "        10.0", "    247.8069", "      0.0156"},
      {16.0, "        16.0", "    742.4853", "      0.0039"},  // 0.1537 exp(-3.664)
      {25.0, "        25.0", "    742.4853", "      0.0005"},  // 0.1537 exp(-5.725) = 0.0005 at the bound
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.n);
    Soil_Layers = Soil_Layers_Table{};
    ASSERT_TRUE(Report_File().Open("report.txt", '.'));
    Set_Units(1);
    Add_Hybrid_Layer(0.0, 400.0, tc.n, kGamma / kPciToKNm3);
    Set_Pile(24.0, 400.0, 20);
    const auto report = Report_Curves_At({120.0});
    EXPECT_LT(Index_Of(report, Labelled("Input value for SPT blowcount (N1)60-cs", tc.n_cell, "bl/ft")), report.size());
    EXPECT_LT(Index_Of(report, Labelled("Computed value for residual shear strength", tc.sr_psf, "psf")), report.size());
    EXPECT_LT(Index_Of(report, Labelled("Value of Epsilon_50 computed from STP blowcount", tc.eps50)), report.size());
  }
}

// A given residual strength of 300 psf (2.0833 psi after the input
// conversion) enters the residual curve as it stands: at 10 ft on a 24 in
// pile pu_res = min(3 c b + gamma z b + 0.5 c z, 9 c b) = 359.878 lb/in.
TEST_F(Hybrid_Liquefied_Sand, GivenResidualStrengthIsUsedAsConverted) {
  Set_Units(1);
  const int L = Add_Hybrid_Layer(0.0, 400.0, 10.0, kGamma / 271.4471312);
  Set_Points(Soil_Layers.HyLiq_Sr, L, 300.0 / 144.0, 300.0 / 144.0);
  Set_Pile(24.0, 400.0, 20);
  const auto report = Report_Curves_At({120.0});
  EXPECT_LT(Index_Of(report, Labelled("Pu on Residual Curve", "     359.878", "lb/in")), report.size());
  EXPECT_TRUE(Lines_Starting(report, "Computed value for residual shear strength").empty());
  EXPECT_TRUE(Lines_Starting(report, "Input value for SPT blowcount").empty());
}

// The same cases in SI and US units, with the residual strength given and
// correlated, in the first layer and below it.
TEST_F(Hybrid_Liquefied_Sand, SameCaseInUSAndSIGivesTheSameCurve) {
  struct Point {
    bool given_sr;
    bool lower_layer;
    int node;
    double y_m;
  };
  const Point points[] = {{false, false, 3, 0.05}, {false, false, 7, 0.1},  {false, false, 7, 0.3},
                          {true, false, 5, 0.02},  {true, true, 11, 0.04}, {false, true, 15, 0.2}};
  for (const Point& pt : points) {
    double es[2] = {0.0, 0.0};
    for (int iunits : {1, 2}) {
      const bool si = iunits == 2;
      const double len = si ? 1.0 : 1.0 / kInch;
      const double weight = si ? 1.0 : 1.0 / kPciToKNm3;
      const double stress = si ? 1.0 : 1.0 / kPsiToKPa;
      Soil_Layers = Soil_Layers_Table{};
      Set_Units(iunits);
      const int L1 = Add_Hybrid_Layer(0.0, 2.0 * len, 10.0, kGamma * weight);
      const int L2 = Add_Hybrid_Layer(2.0 * len, 10.0 * len, 12.0, kGamma * weight);
      if (pt.given_sr)
        for (int L : {L1, L2}) Set_Points(Soil_Layers.HyLiq_Sr, L, 14.364 * stress, 14.364 * stress);
      Set_Pile(0.6 * len, 10.0 * len, 20);
      es[iunits - 1] = Es_At(pt.lower_layer ? L2 : L1, pt.node, pt.y_m * len);
    }
    EXPECT_GT(es[1], 0.0);
    // The model's unit constants (271.4471312 pci, 5.710146660845636 lb/in)
    // differ from the exact factors in the eighth digit; the depth enters A
    // with the power 6.05.
    EXPECT_NEAR(es[1] / (es[0] * kPsiToKPa), 1.0, 1e-6) << "node " << pt.node << " y " << pt.y_m;
  }
}

// A lower layer in US units: the normalized depth (10 m below the ground in
// 8 kN/m3 soil: zm = 8 m), its note and the warning beyond 6 m.
TEST_F(Hybrid_Liquefied_Sand, ReportLinesOfALowerLayer) {
  Set_Units(1);
  const double len = 1.0 / kInch;
  Add_Hybrid_Layer(0.0, 2.0 * len, 10.0, kGamma / kPciToKNm3);
  Add_Hybrid_Layer(2.0 * len, 20.0 * len, 10.0, kGamma / kPciToKNm3);
  Set_Pile(24.0, 20.0 * len, 40);
  const auto report = Report_Curves_At({10.0 * len});
  const size_t start = Index_Of(report, "p-y Curve Computed Using the Hybrid Model for Liquefied Sand");
  ASSERT_LT(start + 40, report.size());
  const std::vector<std::string> head = {
      "p-y Curve Computed Using the Hybrid Model for Liquefied Sand",
      std::string(60, '-'),
      "",
      Labelled("Depth of top of Layer 2 below pile head", "       6.562", "ft"),
      Labelled("Depth of p-y curve below pile head", "      32.808", "ft"),
      Labelled("Depth of p-y curve below ground surface", "      32.808", "ft"),
      Labelled("Normalized depth below ground surface in meters", "       8.000", "m"),
      Labelled("Pile Diameter", "      24.000", "in"),
      Labelled("Pile Diameter in meters ", "       0.610", "m"),
      Labelled("Average Effective Unit Weight", "     0.02947", "pci"),
      Labelled("Average Effective Unit Weight", "      50.927", "pcf"),
      Labelled("Input value for SPT blowcount (N1)60-cs", "        10.0", "bl/ft"),
      Labelled("Computed value for residual shear strength", "    247.8069", "psf"),
      Labelled("Value of Epsilon_50 computed from STP blowcount", "      0.0156"),
  };
  for (size_t k = 0; k < head.size(); ++k) EXPECT_EQ(report[start + k], head[k]) << k;
  const size_t multiplier = Index_Of(report, Labelled("y-multiplier", "     1.00000"), start);
  ASSERT_LT(multiplier + 9, report.size());
  const std::vector<std::string> notes = {
      "",
      "The depth of the p-y curve was normalized to the initial vertical stress divided ",
      "by 63.66 pcf(10 kN/cu. m.), as recommended by Rollins, et al. (2005)",
      "",
      "WARNING: The normalized depth of the p-y curve is deeper than the maximum depth ",
      "of 19.69 feet (6.0 meters) recommended by Rollins, et al. (2005)",
      "",
      "",
      "   y, inches         p, lbs/in   ",
  };
  for (size_t k = 0; k < notes.size(); ++k) EXPECT_EQ(report[multiplier + 1 + k], notes[k]) << k;
  const auto plot = Plot_Text();
  ASSERT_EQ(plot.size(), 19u);
  EXPECT_EQ(plot[1].substr(104),
            "Line 7:  p-y curve depth for hybrid model for liquefied sand, Num. points on p-y curve no. 1");
  EXPECT_EQ(plot[2].substr(104), "Line 8(1): y(in), p(lb/in), hybrid model for liquefied sand");
}

}  // namespace
}  // namespace nelvo::test
