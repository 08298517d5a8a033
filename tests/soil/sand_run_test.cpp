// A whole run through LGO with a sand layer: the example drilled shaft (36 in,
// elastic section, 50 ft) in soft clay over sand under a head shear of 20 kip,
// a head moment of 1200 kip-in and a thrust of 100 kip.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "analysis/equilibrium.h"
#include "analysis/node_forces.h"
#include "tables/pile_nodes.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

using Sand_Run = Run_Dir;

TEST_F(Sand_Run, DrilledShaftInSoftClayOverSandEndsNormallyInEquilibrium) {
  const std::string input = Read_File(std::string(NELVO_EXAMPLES) + "/drilled_shaft_elastic_us.nelvo");
  ASSERT_EQ(Run(input), 0);
  const auto report = Report_Lines();
  ASSERT_GE(report.size(), 2u);
  EXPECT_EQ(report[report.size() - 2], "The analysis ended normally. ");

  // The soil reactions of clay and sand balance the head shear.
  const auto& nodes = Pile_Nodes;
  const int n = Pile_Solution.i_Number_of_Nodes;
  const double h = Pile_Solution.PileIncrement;
  ASSERT_EQ(n, 101);
  double force = 0.0;
  for (int i = 1; i <= n; ++i) {
    const double w = (i == 1 || i == n) ? h / 2.0 : h;
    force += w * nodes.EsNode[i] * nodes.YNode[i];
  }
  EXPECT_NEAR(force, 20000.0, 0.01 * 20000.0);
  // At the tip the deflection is tiny and the sand's modulus is its initial
  // k z = 60 pci x 600 in.
  EXPECT_NEAR(nodes.EsNode[n], 36000.0, 1e-9 * 36000.0);

  // Every segment of the solution is in equilibrium.
  Clear_Equilibrium_Maxima();
  Clear_Node_Force_Maxima();
  for (int i = 1; i <= n; ++i) {
    Compute_Node_Forces(i);
    Verify_Node_Equilibrium(i, 0);
  }
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Moment_Imbalance), 1.0);  // in-lb
  EXPECT_LT(std::fabs(Pile_Solution.Eq_Max_Force_Imbalance), 1e-6 * 20000.0);
}

}  // namespace
}  // namespace nelvo::test
