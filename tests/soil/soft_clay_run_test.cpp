// A whole run through LGO: an elastic pile in one soft clay layer with the p-y
// curve reported at 10 ft. The static curve's report points are chosen so that
// point k carries p = pu (k - 1) / 15 (k = 1..16) and point 17 carries pu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_support.h"

namespace nelvo::test {
namespace {

using Soft_Clay_Run = Run_Dir;

TEST_F(Soft_Clay_Run, ReportsTheCurveAtTheRequestedDepthAndEndsNormally) {
  EXPECT_EQ(Run(Fixture_Text("soil/soft_clay_pile.nelvo")), 0);
  const auto report = Report_Lines();
  size_t start = 0;
  while (start < report.size() &&
         report[start] != "p-y Curve Computed Using the Soft Clay Criteria for Static Loading")
    ++start;
  ASSERT_LT(start + 46, report.size());
  EXPECT_EQ(report[start + 4], "Depth of p-y curve below pile head                     =       10.000 ft");
  EXPECT_EQ(report[start + 26], "Positive-y, static pu                                  =      541.667 lb/in");
  EXPECT_EQ(report[start + 29], "---------------   ---------------");
  const double pu = 541.6666666666666;
  for (int k = 1; k <= 17; ++k) {
    const std::string& row = report[start + 29 + k];
    const double p = std::stod(row.substr(20));
    EXPECT_NEAR(p, k == 17 ? pu : pu * (k - 1) / 15.0, 5e-6) << row;
  }
  const auto plot = Plot_Lines();
  int line7 = 0;
  int line8 = 0;
  for (const auto& l : plot) {
    if (l.size() > 104 && l.compare(104, 7, "Line 7:") == 0) ++line7;
    if (l.size() > 104 && l.compare(104, 7, "Line 8(") == 0) ++line8;
  }
  EXPECT_EQ(line7, 1);
  EXPECT_EQ(line8, 17);
}

}  // namespace
}  // namespace nelvo::test
