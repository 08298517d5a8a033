// A whole run through LGO with one layer of each of API sand, liquefied sand,
// hybrid liquefied sand and cemented silt, and a p-y curve reported in each:
// the input is read and converted, every model runs in the iteration and in
// report mode, and the soil reactions balance the head shear.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tables/pile_nodes.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Sand_Silt_Run = Run_Dir;

TEST_F(Sand_Silt_Run, FourLayerModelsReportTheirCurvesAndBalanceTheHeadShear) {
  // The liquefied sand layer reaches below 6 m, which the echo warns about (354).
  ASSERT_EQ(Run(Fixture_Text("soil/sand_silt_layers_pile.nelvo")), -354) << Messages();
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");
  auto count = [&report](const std::string& text) {
    int n = 0;
    for (const auto& l : report) n += l == text ? 1 : 0;
    return n;
  };
  EXPECT_EQ(count("p-y Curve Computed Using API Sand Criteria for Static Loading"), 1);
  EXPECT_EQ(count("p-y Curve Computed Using Liquefied Sand Criteria"), 1);
  EXPECT_EQ(count("p-y Curve Computed Using the Hybrid Model for Liquefied Sand"), 1);
  EXPECT_EQ(count("p-y Curve Computed Using the Static Criteria for Cemented Silt"), 1);
  // The residual strength of 300 psf enters once converted (2.0833 psi): at
  // 25 ft pu_res is its limit 9 c b = 450 lb/in.
  std::string residual = "Pu on Residual Curve";
  residual.resize(55, ' ');
  EXPECT_EQ(count(residual + "=      450.000 lb/in"), 1);
  for (const auto& l : report) EXPECT_EQ(l.find("NaN"), std::string::npos) << l;

  int line7 = 0;
  int line8 = 0;
  for (const auto& l : Plot_Lines()) {
    if (l.size() > 104 && l.compare(104, 7, "Line 7:") == 0) ++line7;
    if (l.size() > 104 && l.compare(104, 7, "Line 8(") == 0) ++line8;
  }
  EXPECT_EQ(line7, 4);
  EXPECT_EQ(line8, 4 * 17);

  const auto& nodes = Pile_Nodes;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  double force = 0.0;
  for (int i = 1; i <= n; ++i) force += ((i == 1 || i == n) ? h / 2.0 : h) * nodes.EsNode[i] * nodes.YNode[i];
  EXPECT_NEAR(force, 10000.0, 0.01 * 10000.0);
}

}  // namespace
}  // namespace nelvo::test
