// A whole run with values that once printed as asterisks: a negative shear and
// moment of 1000 (the sign had no room in the 6-decimal form of a 12-column
// cell), nearly fixed heads of rotational stiffness 1e10 and 1e11 in-lb/rad (too
// wide for F12.1) and a tip shear of 1,200,000 lb (too wide for F10.3).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "test_support.h"

namespace nelvo::test {
namespace {

using Large_Values = Run_Dir;

bool Has_Line(const std::vector<std::string>& lines, const std::string& l) {
  return std::find(lines.begin(), lines.end(), l) != lines.end();
}

TEST_F(Large_Values, NoOrdinaryValuePrintsAsAsterisks) {
  ASSERT_EQ(Run(Fixture_Text("report/large_and_negative_values.nelvo")), 0) << Messages();
  const auto report = Report_Lines();
  for (const std::string& l : report) EXPECT_EQ(l.find("*****"), std::string::npos) << l;
  // -1000 in a 12-column cell keeps 5 decimals; 1e10 takes the scientific band.
  EXPECT_TRUE(Has_Line(report, "   1     1     V =  -1000.00000 lbs   M =  -1000.00000 in-lbs         0.0000000          No"));
  EXPECT_TRUE(Has_Line(report, "   2     3     V =       10000. lbs   R =   1.0000E+10 in-lbs         0.0000000          No"));
  // F12.1 and F10.3 fields too narrow: the scientific form of the same width.
  EXPECT_TRUE(Has_Line(report, "Rotational stiffness                                   = 1.000000E+10 in-lb/rad"));
  EXPECT_TRUE(Has_Line(report, "Rotational stiffness                                   = 1.000000E+11 in-lb/rad"));
  EXPECT_TRUE(Has_Line(report, "   2          1.000          1.2000E+06"));
  // The title lines end where their text ends.
  EXPECT_TRUE(Has_Line(report, "shear curve up to 1,200,000 lb"));
  for (const std::string& l : report) EXPECT_LT(l.size(), 200u) << l.substr(0, 40);
}

}  // namespace
}  // namespace nelvo::test
