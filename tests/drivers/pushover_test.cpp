// The pushover analysis and its report, driven through whole runs: head shears
// and moments of the elastic pile against the Hetenyi closed form for free and
// fixed heads, the step deflections of each spacing, the report table of wide
// and narrow reports, and the failure of a step beyond the deflection limit.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "driver_inputs.h"
#include "report_io/report_helpers.h"

namespace nelvo::test {
namespace {

class Pushover : public Run_Dir {};

// Head condition, spacing, number of steps, then (spacing 0 or 1) the largest
// and smallest deflection or (spacing 2) one deflection per line, then the
// axial thrust.
std::string Pushover_Section(int bc, int spacing, const std::vector<double>& deflections) {
  std::string s = "PILE PUSHOVER ANALYSIS DATA\n" + std::to_string(bc) + "\n" + std::to_string(spacing) + "\n";
  if (spacing == 2) {
    s += std::to_string(deflections.size()) + "\n";
    for (double d : deflections) s += std::to_string(d) + "\n";
  } else {
    s += std::to_string(static_cast<int>(deflections[0])) + "\n" + std::to_string(deflections[1]) + "\n" +
         std::to_string(deflections[2]) + "\n";
  }
  return s + "0.0\n";
}

// Free and fixed head at 0.1, 0.3 and 0.5 in. Free head: H = k y / (2 b), no
// head moment, largest moment 0.3224 H / b at depth pi / (4 b). Fixed head:
// H = 4 EI b^3 y, head moment and largest moment H / (2 b) at the head. The
// largest shear is the head shear in both. Line 17 carries the step, its head
// condition, y, head moment, largest moment, head shear and the two depths.
TEST_F(Pushover, FreeAndFixedHeadMatchTheLongPileClosedForm) {
  ASSERT_EQ(Run(Elastic_Input({"ComputePushover"}, Pushover_Section(2, 1, {3, 0.5, 0.1}))), 0);
  const auto plot = Plot_Lines();
  const auto counts = Records(plot, "Line 16:");
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0], std::string("    3    3    2") + std::string(89, ' ') +
                           "Line 16: # free-head pushover steps computed, # fixed-head pushover steps computed, "
                           "pushover BC type");
  const auto steps = Records(plot, "Line 17:");
  ASSERT_EQ(steps.size(), 6u);
  const double b = kBeta;
  const double deflection[3] = {0.1, 0.3, 0.5};
  for (int k = 1; k <= 6; ++k) {
    const std::string& r = steps[k - 1];
    EXPECT_EQ(r.substr(104),
              "Line 17: point#, BC#, Top Y(in), Top M(in-lb), Mmax(in-lb), PO Shear(lb), X Mmax(ft), X MaxV(ft");
    const auto f = Fields(r);
    ASSERT_EQ(f.size(), 8u);
    const bool fixed = k > 3;
    const double y = deflection[(k - 1) % 3];
    EXPECT_EQ(f[0], k);
    EXPECT_EQ(f[1], fixed ? 5 : 4);
    EXPECT_NEAR(f[2], y, 1e-12);
    const double shear = fixed ? 4.0 * kEI * b * b * b * y : kSpring * y / (2.0 * b);
    EXPECT_NEAR(f[5], shear, 0.015 * shear);
    EXPECT_EQ(f[7], 0.0);  // the head carries the largest shear
    if (fixed) {
      EXPECT_NEAR(std::fabs(f[3]), shear / (2.0 * b), 0.015 * shear / (2.0 * b));
      EXPECT_NEAR(f[4], std::fabs(f[3]), 1e-9 * f[4]);
      EXPECT_EQ(f[6], 0.0);
    } else {
      EXPECT_LT(std::fabs(f[3]), 1e-6 * shear);
      EXPECT_NEAR(f[4], 0.3224 * shear / b, 0.015 * 0.3224 * shear / b);
      EXPECT_NEAR(f[6], 3.14159265 / (4.0 * b), 6.0);  // within one increment
    }
  }
}

// The report of the same run: control values, the wide US table with the
// free-head block and then the fixed-head block, whose rows end with a blank.
TEST_F(Pushover, ReportTableOfBothHeads) {
  ASSERT_EQ(Run(Elastic_Input({"ComputePushover"}, Pushover_Section(2, 1, {3, 0.5, 0.1}))), 0);
  const auto rep = Report_Lines();
  const int title = Index_Of(rep, "                          Results of Push-over Analysis");
  ASSERT_GT(title, 0);
  const std::vector<std::string> head = {
      "Computation Methods Used for Push-over Analyses:",
      " - Computations use both free-head and fixed-head conditions",
      " - Computations use an arithmetic distribution of pile-head deflections",
      "",
      "Number of push-over steps                              =            3",
      "Minimum pushover deflection                            = " + Number_Cell(0.1, 12) + " in",
      "Maximum pushover deflection                            = " + Number_Cell(0.5, 12) + " in",
      "Axial thrust force for pushover analysis               = " + Number_Cell(0.0, 12) + " lbs",
      "",
      "",
      "Pushover  Pile-head  Pile-head  Pile-head Max Moment  Max Shear  Depth to   Depth to ",
      "  Point    Fixity   Deflection    Shear     in Pile    in Pile  Max Moment  Max Shear",
      " Number   Condition   inches       lbs    in-lb(abs)  lbs (abs)    feet       feet   ",
      "-------- ---------- ---------- ---------- ---------- ---------- ---------- ----------",
  };
  ASSERT_GT(static_cast<int>(rep.size()), title + 3 + static_cast<int>(head.size()) + 6);
  for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(rep[title + 3 + i], head[i]);
  const auto steps = Records(Plot_Lines(), "Line 17:");
  ASSERT_EQ(steps.size(), 6u);
  const int first_row = title + 3 + static_cast<int>(head.size());
  for (int k = 1; k <= 6; ++k) {
    const std::string& row = rep[first_row + k - 1];
    const auto f = Fields(steps[k - 1]);
    const bool fixed = k > 3;
    std::string expected = "    " + std::to_string(k) + "   " + " " + (fixed ? "Fixed-head" : " Free-head");
    expected += " " + Number_Cell(f[2], 10);
    EXPECT_EQ(row.substr(0, expected.size()), expected);
    // Depths in feet in the table, inches in the plot file.
    EXPECT_EQ(row.substr(64, 10), Number_Cell(f[6] / 12.0, 10));
    EXPECT_EQ(row.size(), fixed ? 86u : 85u) << row;
  }
  EXPECT_EQ(rep[first_row + 6], "");
  EXPECT_TRUE(Contains(Message_Lines(), "Computing pile response for pushover case 6"));
}

struct Spacing_Case {
  int bc, spacing;
  std::vector<double> section_values;
  std::string line16;
  int head_type;
  std::vector<double> expected;  // imposed deflection of every step
};

void PrintTo(const Spacing_Case& c, std::ostream* os) { *os << "spacing " << c.spacing; }

class Pushover_Spacing : public Pushover, public ::testing::WithParamInterface<Spacing_Case> {};

// Logarithmic steps crowd towards the largest deflection (d(2) = log10 2 from
// 0 to 1); user steps are taken as given; one head condition each.
TEST_P(Pushover_Spacing, StepsAndCounts) {
  const Spacing_Case c = GetParam();
  ASSERT_EQ(Run(Elastic_Input({"ComputePushover"}, Pushover_Section(c.bc, c.spacing, c.section_values))), 0);
  const auto plot = Plot_Lines();
  const auto counts = Records(plot, "Line 16:");
  ASSERT_EQ(counts.size(), 1u);
  EXPECT_EQ(counts[0].substr(0, 15), c.line16);
  const auto steps = Records(plot, "Line 17:");
  ASSERT_EQ(steps.size(), c.expected.size());
  for (size_t k = 0; k < steps.size(); ++k) {
    const auto f = Fields(steps[k]);
    EXPECT_EQ(f[1], c.head_type);
    EXPECT_NEAR(f[2], c.expected[k], 1e-7);
  }
  if (c.expected[0] == 0.0) {
    // No moment anywhere: the tie goes to the deepest node, the tip at 1200 in.
    EXPECT_EQ(Fields(steps[0])[6], 1200.0);
  }
}

std::vector<double> Log_Steps() {
  std::vector<double> d;
  for (int j = 1; j <= 10; ++j) d.push_back(std::log10(static_cast<double>(j)));
  return d;
}

INSTANTIATE_TEST_SUITE_P(
    Spacings, Pushover_Spacing,
    ::testing::Values(Spacing_Case{0, 0, {10, 1.0, 0.0}, "   10    0    0", 4, Log_Steps()},
                      Spacing_Case{1, 2, {0.05, 0.1, 0.2, 0.4}, "    0    4    1", 5, {0.05, 0.1, 0.2, 0.4}}));

// The narrow report leaves out the depth columns and puts four blanks between
// columns; the plot records keep every value.
TEST_F(Pushover, NarrowReportHasSixColumns) {
  std::string t = Elastic_Input({"ComputePushover"}, Pushover_Section(1, 2, {0.05, 0.1}));
  t = Replace(t, "PrintNarrowReport NO", "PrintNarrowReport YES");
  ASSERT_EQ(Run(t), 0);
  const auto rep = Report_Lines();
  const std::string gap(4, ' ');
  const std::string line1 = "Pushover" + gap + " Pile-head" + gap + " Pile-head" + gap + " Pile-head" + gap +
                            "Max Moment" + gap + " Max Shear";
  const int at = Index_Of(rep, line1);
  ASSERT_GT(at, 0);
  EXPECT_EQ(line1.size(), 78u);
  EXPECT_EQ(rep[at + 1], "  Point " + gap + "  Fixity  " + gap + "Deflection" + gap + "   Shear  " + gap +
                             "  in Pile " + gap + "  in Pile ");
  const std::string dash10(10, '-');
  EXPECT_EQ(rep[at + 3], "--------" + gap + dash10 + gap + dash10 + gap + dash10 + gap + dash10 + gap + dash10);
  EXPECT_EQ(rep[at + 4].substr(0, 22), "    1       Fixed-head");
  EXPECT_EQ(rep[at + 4].size(), 78u);
  const auto steps = Records(Plot_Lines(), "Line 17:");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(Fields(steps[1]).size(), 8u);
}

// In soft clay an imposed deflection beyond the deflection limit does not
// settle within ten passes: the analysis stops with error 248 and reports
// nothing, although its first step had converged.
TEST_F(Pushover, StepBeyondTheDeflectionLimitEndsTheRun) {
  std::string t = Soft_Clay(Elastic_Input({"ComputePushover"}, Pushover_Section(0, 1, {2, 0.8, 0.3})));
  t = Replace(t, "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n0.6");
  t = Replace(t, "1, 1, 20000.0", "1, 1, 5000.0");
  EXPECT_EQ(Run(t), 248);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "**** Runtime Error No. 248 ****");
  ASSERT_GE(at, 3);
  const std::vector<std::string> block = {
      "", "", "", "**** Runtime Error No. 248 ****", "",
      "The limit on iterations has been reached in computing pile pushover analysis. ",
      "Please increase the maximum number of iterations to 1000 in the Program Options ",
      "and Settings and repeat the analysis.", ""};
  for (size_t i = 0; i < block.size(); ++i) EXPECT_EQ(rep[at - 3 + i], block[i]);
  EXPECT_FALSE(Contains(rep, "                          Results of Push-over Analysis"));
  EXPECT_TRUE(Records(Plot_Lines(), "Line 16").empty());
  EXPECT_TRUE(Contains(Message_Lines(), "Computing pile response for pushover case 2"));
}

// A head condition the analysis does not know cannot define the steps.
TEST_F(Pushover, UnknownHeadConditionIsAnInputError) {
  EXPECT_EQ(Run(Elastic_Input({"ComputePushover"}, Pushover_Section(3, 1, {3, 0.5, 0.1}))), 136);
  EXPECT_TRUE(Contains(Report_Lines(), "**** Input Data Error No. 36 ****"));
}

}  // namespace
}  // namespace nelvo::test
