// The pile-length study driven through LGO: an elastic pile of 100 ft in an
// elastic subgrade solved again at 95 %, 90 %, ... 5 % of its length. Every
// trial is checked against the closed form of a finite beam on a Winkler
// foundation; the head deflection stays at the long-pile value down to a few
// characteristic lengths and rises below them.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "finite_beam.h"
#include "report_io/report_helpers.h"
#include "tables/load_cases.h"
#include "tables/pile_nodes.h"
#include "tables/pile_sections.h"
#include "tables/run_options.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// The fixture pile: E = 4e6 psi, I = 16286 in^4, subgrade 100 pci on a
// 24 in width, 200 increments, a head shear of 20000 lb.
constexpr double kEI = 4.0e6 * 16286.016316209486;
constexpr double kSubgrade = 100.0 * 24.0;
constexpr double kShear = 20000.0;
constexpr double kLength = 1200.0;  // in

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

std::string Study_Input(const std::string& loading) {
  return Replace(Fixture_Text("lateral/elastic_pile_subgrade.nelvo"), "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\n",
                 loading);
}

int Index_Of(const std::vector<std::string>& lines, const std::string& line, int from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

std::vector<double> Fields(const std::string& record, int count) {
  std::vector<double> v;
  for (int j = 0; j < count; ++j) v.push_back(std::stod(record.substr(15 * j, 15)));
  return v;
}

class Pile_Length_Study : public Run_Dir {};

TEST_F(Pile_Length_Study, DeflectionRisesBelowTheCriticalLengthAsTheClosedFormSays) {
  ASSERT_EQ(Run(Study_Input("LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 0\n")), 0);

  // Plot: Line 11a with 20 trials (ground at the head: down to 5 % of the
  // length), then one Line 12 per trial.
  const auto plot = Plot_Lines();
  int at = -1;
  for (size_t i = 0; i < plot.size(); ++i)
    if (plot[i].find("Line 11a:") != std::string::npos) at = static_cast<int>(i);
  ASSERT_GE(at, 0);
  EXPECT_EQ(plot[at], "   20" + std::string(99, ' ') + "Line 11a: Num. points on Ytop vs. pile length curve for load case 1");
  ASSERT_LT(at + 20, static_cast<int>(plot.size()));

  std::vector<std::vector<double>> trials;
  for (int m = 1; m <= 20; ++m) {
    const std::string& rec = plot[at + m];
    EXPECT_EQ(rec.substr(60), std::string(44, ' ') + "Line 12: pile length (in), Ytop (in), Max Moment(in-lb), Max Shear(lbs)");
    trials.push_back(Fields(rec, 4));
  }
  EXPECT_EQ(plot[at + 21].find("Line 13:"), 104u);  // no Line 11 for a studied case

  for (int m = 0; m < 20; ++m) {
    const double length = trials[m][0];
    EXPECT_NEAR(length, kLength * (1.0 - 0.05 * m), 1e-9 * kLength);
    const Finite_Beam beam(kEI, kSubgrade, length, kShear);
    double max_moment = 0.0;
    for (int j = 0; j <= 2000; ++j) max_moment = std::max(max_moment, std::fabs(beam.Moment(length * j / 2000.0)));
    EXPECT_NEAR(trials[m][1], beam.Deflection(0.0), 0.01 * beam.Deflection(0.0)) << "length " << length;
    EXPECT_NEAR(std::fabs(trials[m][2]), max_moment, 0.015 * max_moment) << "length " << length;
    EXPECT_NEAR(trials[m][3], kShear, 1e-6 * kShear);
  }
  // Down to about 4 / beta (34 ft) the pile is long: the head deflection stays
  // at 2 H beta / k; below it rises, to the rigid pile's 4 H / (k L) at 5 ft.
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  for (int m = 0; m < 12; ++m) EXPECT_NEAR(trials[m][1], 2.0 * kShear * beta / kSubgrade, 0.005 * trials[m][1]);
  for (int m = 12; m < 20; ++m) EXPECT_GT(trials[m][1], trials[m - 1][1]);
  for (int m = 16; m < 20; ++m) EXPECT_GT(trials[m][1], trials[m - 1][1] * 1.04);
  EXPECT_NEAR(trials[19][1], 4.0 * kShear / (kSubgrade * 60.0), 0.01 * trials[19][1]);

  // Report: the block's heading, the head condition and the table, one row
  // per trial with the length in feet.
  const auto rep = Report_Lines();
  const int head = Index_Of(rep, "            Pile-head Deflection vs. Pile Length for Load Case 1");
  ASSERT_GE(head, 4);
  const std::string dashes(80, '-');
  const std::vector<std::string> expected = {
      "", "", dashes, "", "            Pile-head Deflection vs. Pile Length for Load Case 1", "", dashes, "",
      "Boundary Condition Type 1, Shear and Moment", "",
      "Shear      =          20000. lbs", "Moment     =              0. in -lbs", "Axial Load =              0. lbs",
      "", "",
      "    Pile       Pile Head       Maximum       Maximum",
      "   Length      Deflection      Moment         Shear ",
      "    feet         inches        ln-lbs          lbs ",
      "------------  ------------  ------------  ------------"};
  for (size_t j = 0; j < expected.size(); ++j) EXPECT_EQ(rep[head - 4 + j], expected[j]) << j;
  const int first_row = head - 4 + static_cast<int>(expected.size());
  for (int m = 0; m < 20; ++m)
    EXPECT_EQ(rep[first_row + m], Number_Cell(trials[m][0] / 12.0, 11) + Number_Cell(trials[m][1], 14) +
                                      Number_Cell(trials[m][2], 14) + Number_Cell(trials[m][3], 14));
  EXPECT_EQ(rep[first_row].substr(0, 11), "  100.00000");
  EXPECT_EQ(rep[first_row + 19].substr(0, 11), "    5.00000");
}

// The study gives back what it borrowed: the pile length and increment, the
// number of load cases and the summary-only option, so the next case is solved
// on the full pile and reported as the user asked, and the run ends (after a
// study of its last case) with the tables as the input set them.
TEST_F(Pile_Length_Study, RunRestoresPileLengthCaseCountAndPrintOption) {
  std::string input = Study_Input(
      "LOADING\n3\n1, 1, 20000.0, 0.0, 0.0, 0\n2, 2, 20000.0, 0.0, 0.0, 1\n3, 1, 10000.0, 0.0, 0.0, 0\n");
  input = Replace(input, "PrintSummaryOnly NO\n1\n", "PrintSummaryOnly YES\n");
  ASSERT_EQ(Run(input), 0);
  EXPECT_DOUBLE_EQ(Pile_Sections.PileLength, kLength);
  EXPECT_DOUBLE_EQ(Pile_Solution.PileIncrement, kLength / 200.0);
  EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 3);
  EXPECT_EQ(Run_Options.b_PrintSummaryOnly, -1);
  EXPECT_EQ(Load_Cases.i_LC_Type[1], 1);
  EXPECT_EQ(Load_Cases.i_LC_Type[2], 2);
  EXPECT_DOUBLE_EQ(Load_Cases.LC_Value1[2], 20000.0);

  const std::string report = Report();
  // Summary only: no case table, though the study's own block is written.
  EXPECT_EQ(report.find("Computed Values of Pile Loading and Deflection"), std::string::npos);
  EXPECT_NE(report.find("Pile-head Deflection vs. Pile Length for Load Case 1"), std::string::npos);
  // Case 2 (fixed head) solved on the full 100 ft pile: y0 = H beta / k.
  const auto plot = Plot_Lines();
  std::vector<std::string> line13;
  for (const auto& l : plot)
    if (l.find("Line 13:") == 104) line13.push_back(l);
  ASSERT_EQ(line13.size(), 3u);
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  EXPECT_NEAR(Fields(line13[1], 2)[1], kShear * beta / kSubgrade, 0.01 * kShear * beta / kSubgrade);
  EXPECT_NE(Index_Of(Plot_Lines(), "    0" + std::string(99, ' ') +
                                       "Line 11: Num. points on Ytop vs. Length curve for load case 2"),
            -1);
  EXPECT_NE(Index_Of(Message_Lines(), "Computing lateral response of pile for load case number 1, trial length 20"), -1);
}

// With the ground surface 96 ft below the head, the 100 ft pile is shorter than
// the ground depth plus one step (5 ft): no trial is analysed.
TEST_F(Pile_Length_Study, NoTrialBelowTheGroundLimitWritesTheNoSuccessLines) {
  std::string input = Study_Input("LOADING\n1\n1, 1, 100.0, 0.0, 0.0, 0\n");
  input = Replace(input, "16, 0.0, 120.0\n", "16, 96.0, 120.0\n");
  ASSERT_EQ(Run(input), 0);
  const auto rep = Report_Lines();
  const int head = Index_Of(rep, "            Pile-head Deflection vs. Pile Length for Load Case 1");
  ASSERT_GE(head, 0);
  const std::vector<std::string> expected = {
      "Boundary Condition Type 1, Shear and Moment", "", "Shear      =            100. lbs",
      "Moment     =              0. in -lbs", "Axial Load =              0. lbs", "",
      "No computations for top deflection vs. pile length were successful for this load case.", "",
      "Results of last two iterations:", ""};
  for (size_t j = 0; j < expected.size(); ++j) EXPECT_EQ(rep[head + 4 + j], expected[j]) << j;
  EXPECT_NE(Index_Of(Plot_Lines(), "    0" + std::string(99, ' ') +
                                       "Line 11b: Num. points on Ytop vs. pile length curve for load case 1"),
            -1);
  EXPECT_EQ(Messages().find("trial length"), std::string::npos);
}

}  // namespace
}  // namespace nelvo::test
