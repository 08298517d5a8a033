// A whole run through LGO over four layers: stiff clay without free water
// (0-10 ft, c = 1500 psf), stiff clay with free water (10-25 ft, c = 2000 psf,
// k = 500 pci), loess (25-40 ft, qc = 300 psi) and Piedmont residual soil
// (40-60 ft, SPT N = 20), an elastic pile of 24 in under a head shear of 10 kip,
// with one p-y curve reported in each layer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "tables/pile_nodes.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Clay_Loess_Piedmont_Run = Run_Dir;

TEST_F(Clay_Loess_Piedmont_Run, ReportsEveryLayersCurveAndBalancesTheHeadShear) {
  ASSERT_EQ(Run(Fixture_Text("soil/clay_loess_piedmont_pile.nelvo")), 0);
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");

  // The soil reactions balance the head shear.
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  double force = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = (i == 1 || i == n) ? h / 2.0 : h;
    force += w * Pile_Nodes.EsNode[i] * Pile_Nodes.YNode[i];
  }
  EXPECT_NEAR(force, 10000.0, 0.01 * 10000.0);

  // One block per layer, in depth order, with values from the converted input:
  //   5 ft, "StfClyAW": pct = (3 b + 0.5 z) c + gamma' z b = 102 x 10.4167 + 50 = 1112.5 lb/in.
  //   15 ft, "StfClyBW": 11 c b = 11 x 13.8889 x 24 = 3666.667 lb/in governs.
  //   30 ft, loess: pu = b 0.409 qc = 2944.8 lb/in.
  //   50 ft, Piedmont: Epy = 22 N = 440 pci.
  const std::vector<std::string> wanted = {
      "p-y Curve Computed Using Static Criteria for Stiff Clay without Free Water",
      "Pu                                                     =     1112.500 lb/in",
      "p-y Curve Computed Using Static Criteria for Stiff Clay with Free Water",
      "pc                                                     =     3666.667 lb/in",
      "p-y Curve for Loess",
      "p_u                                                    =     2944.800 lb/in",
      "p-y Curve Computed Using the Piedmont Residual Soil Criteria",
      "Initial p-y Modulus from Field Tests                   =      440.000 psi/in",
  };
  size_t at = 0;
  for (const std::string& line : report)
    if (at < wanted.size() && line == wanted[at]) ++at;
  EXPECT_EQ(at, wanted.size()) << "missing: " << (at < wanted.size() ? wanted[at] : "");

  const auto plot = Plot_Lines();
  std::vector<std::string> line7;
  int line8 = 0;
  for (const auto& l : plot) {
    if (l.size() > 104 && l.compare(104, 7, "Line 7:") == 0) line7.push_back(l.substr(104));
    if (l.size() > 104 && l.compare(104, 7, "Line 8(") == 0) ++line8;
  }
  EXPECT_EQ(line7, (std::vector<std::string>{
                       "Line 7:  Stiff clay w/o free water p-y curve depth (in), no. p-y points on curve no. 1",
                       "Line 7:  Stiff clay with free water p-y curve depth (in), no. p-y points on curve no. 2",
                       "Line 7:  Loess p-y curve depth (in), no. p-y points on curve no. 3",
                       "Line 7:  Piedmont residual p-y curve depth (in), no. p-y points on curve no. 4",
                   }));
  EXPECT_EQ(line8, 4 * 17);
}

// A clay of 400 psf above the water table: warning 3061 at every node of the
// layer, its text printed once by the summary, and the run's status -3061.
TEST_F(Clay_Loess_Piedmont_Run, SoftStiffClayRaisesItsStrengthWarning) {
  std::string input = Fixture_Text("soil/clay_loess_piedmont_pile.nelvo");
  const std::string clay = "60.0, 1500.0, 0.005\n60.0, 1500.0, 0.005\n";
  const size_t at = input.find(clay);
  ASSERT_NE(at, std::string::npos);
  input.replace(at, clay.size(), "60.0, 400.0, 0.005\n60.0, 400.0, 0.005\n");
  EXPECT_EQ(Run(input), -3061);
  const std::vector<std::string> text = {
      "**** Warning ****",
      "",
      "An unreasonable input value for shear strength has been specified for a layer. ",
      "defined using the stiff clay without free water criteria. The input value is ",
      "less than 500 psf. Please check your input data for correctness.",
  };
  const auto report = Report_Lines();
  size_t found = 0;
  for (size_t i = 0; i + text.size() <= report.size(); ++i)
    if (std::equal(text.begin(), text.end(), report.begin() + static_cast<std::ptrdiff_t>(i))) ++found;
  EXPECT_EQ(found, 1u);
}

}  // namespace
}  // namespace nelvo::test
