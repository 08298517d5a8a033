// Whole runs through LGO: the soil, loading and p-y depth echoes in the report
// of a real input, and the recount of the output depths that the reported p-y
// curves then use.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/input_test_support.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// The profile without the gap between the layers.
TEST_F(Run_Dir, ClayOverSandRunEchoesLayersAndLoading) {
  EXPECT_EQ(Run(Replaced(Fixture_Text("report/soft_clay_over_sand_us.nelvo"), "6, 16.0, 60.0", "6, 15.0, 60.0")), 0);
  const auto lines = Report_Lines();
  EXPECT_TRUE(Has_Block(lines, {"Layer 2 is sand, p-y criteria by Reese et al., 1974", "",
                                "   Distance from top of pile to top of layer           =    15.000000 ft"}));
  EXPECT_TRUE(Has_Block(lines, {"                        Summary of Input Soil Properties"}));
  // Study flag 1 asks for no pile-length study.
  const std::string thrust = "        100000.";  // 15 columns
  EXPECT_TRUE(Has_Block(lines, {"   1     1     V =       20000. lbs   M =     1200000. in-lbs   " + thrust +
                                std::string(9, ' ') + " No"}));
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Output of input data completed"}));
}

// The kept depth (10 ft) reaches the curve report, converted with the rest of
// the input.
TEST_F(Run_Dir, KeptOutputDepthIsReportedAfterTheFirstCase) {
  EXPECT_EQ(Run(Fixture_Text("soil/soft_clay_pile.nelvo")), 0);
  const auto lines = Report_Lines();
  EXPECT_TRUE(Has_Block(lines, {"Lateral load-transfer (p-y) curves are computed and output at 1 depths."}));
  EXPECT_TRUE(Has_Block(lines, {"  1                10.000                     10.000"}));
  EXPECT_TRUE(Has_Block(lines, {"                    p-y Curves Reported for Specified Depths"}));
}

// A depth below the tip stops the run after the echo: no case is solved.
TEST_F(Run_Dir, OutputDepthBelowTheTipEndsTheRunAfterTheEcho) {
  const std::string input = Replaced(Fixture_Text("soil/soft_clay_pile.nelvo"), "1, 10.0\nLOADING", "1, 120.0\nLOADING");
  EXPECT_EQ(Run(input), 130);
  const auto lines = Report_Lines();
  EXPECT_TRUE(Has_Block(lines, {"Input Point 1 at 120.00 ft was not printed because it is below the pile tip."}));
  EXPECT_FALSE(Has_Block(lines, {"                    p-y Curves Reported for Specified Depths"}));
  EXPECT_EQ(Report().find("Computed Values of Pile Loading and Deflection"), std::string::npos);
}

}  // namespace
}  // namespace nelvo::test
