// The summary of pile-head responses of a two-case run of the elastic pile in
// elastic subgrade: a free head under a shear, and a head pushed to 0.1 in
// without moment (condition type 4). Checked line by line in the wide and the
// narrow report, with the values against the long beam on a Winkler
// foundation: y0 = 2 H beta / k, slope -2 H beta^2 / k, Mmax = 0.3224 H / beta.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "report_io/report_helpers.h"
#include "tables/case_results.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// Flexural rigidity EI that the closed-form values below are built from; the 1% checks hold only
// if the run's pile has this same stiffness.
constexpr double kEI = 4.0e6 * 16286.016316209486;
// Subgrade modulus k, written as a product of two factors; it enters beta and every closed-form
// value checked below.
constexpr double kSubgrade = 100.0 * 24.0;

// Swaps the fixture's one-case LOADING block for two cases: a type 1 shear of 20000 with zero
// moment, and a type 4 head deflection of 0.1 with zero moment. If a searched text is absent, find
// gives npos and replace throws std::out_of_range, so a changed fixture fails loudly.
std::string Two_Case_Input(bool narrow) {
  std::string t = Fixture_Text("lateral/elastic_pile_subgrade.nelvo");
  const std::string loading = "LOADING\n1\n1, 1, 20000.0, 0.0, 0.0, 1\n";
  t.replace(t.find(loading), loading.size(), "LOADING\n2\n1, 1, 20000.0, 0.0, 0.0, 1\n2, 4, 0.1, 0.0, 0.0, 1\n");
  // Exactly 20 characters are replaced, the length of "PrintNarrowReport NO".
  if (narrow) t.replace(t.find("PrintNarrowReport NO"), 20, "PrintNarrowReport YES");
  return t;
}

// Renders x with the given number of decimals, as the report's plain printf-style numbers are
// checked.
std::string Fixed(double x, int decimals) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*f", decimals, x);
  return buf;
}

// Returns the index of the first line equal to the whole text, or -1 when there is none.
int Index_Of(const std::vector<std::string>& lines, const std::string& line) {
  for (size_t i = 0; i < lines.size(); ++i)
    if (lines[i] == line) return static_cast<int>(i);
  return -1;
}

// One report layout under test; name becomes the test-name suffix.
struct Form {
  const char* name;
  bool narrow;
  std::vector<std::string> heading;  // three heading rows and the dash row
};

class Pile_Head_Summary : public Run_Dir, public ::testing::WithParamInterface<Form> {};

TEST_P(Pile_Head_Summary, TableLineByLineWithLine13AndLargestValues) {
  const Form& form = GetParam();
  ASSERT_EQ(Run(Two_Case_Input(form.narrow)), 0);
  const auto& cs = Case_Summary;

  // The values against the closed form of the long pile.
  const double beta = std::pow(kSubgrade / (4.0 * kEI), 0.25);
  // Solving y0 = 2 H beta / k for H with y0 = 0.1 gives H = 0.1 k / (2 beta).
  const double h2 = 0.1 * kSubgrade / (2.0 * beta);  // head shear that pushes the head 0.1 in
  // Slot 0 is unused so that shear[k] lines up with case numbers 1 and 2, as the summary arrays
  // are indexed.
  const double shear[3] = {0.0, 20000.0, h2};
  for (int k = 1; k <= 2; ++k) {
    const double h = shear[k];
    // Each closed-form check allows 1% of the expected magnitude.
    EXPECT_NEAR(cs.HeadDeflection[k], 2.0 * h * beta / kSubgrade, 0.01 * 2.0 * h * beta / kSubgrade) << k;
    EXPECT_NEAR(cs.HeadSlope[k], -2.0 * h * beta * beta / kSubgrade, 0.01 * 2.0 * h * beta * beta / kSubgrade) << k;
    EXPECT_NEAR(std::fabs(cs.MaxMoment[k]), 0.3224 * h / beta, 0.01 * 0.3224 * h / beta) << k;
    EXPECT_NEAR(cs.MaxShear[k], h, 0.01 * h) << k;
    EXPECT_NEAR(cs.HeadShear[k], h, 0.01 * h) << k;
  }

  const auto rep = Report_Lines();
  const int title = Index_Of(rep, "            Summary of Pile-head Responses for Conventional Analyses");
  // At least 1 both rejects a missing title (-1) and guarantees that rep[title - 1] exists.
  ASSERT_GE(title, 1);
  const std::vector<std::string> definitions = {
      std::string(80, '-'), "",
      "Definitions of Pile-head Loading Conditions:", "",
      "Load Type 1: Load 1 = Shear, V, lbs, and Load 2 = Moment, M, in-lbs",
      "Load Type 2: Load 1 = Shear, V, lbs, and Load 2 = Slope, S, radians",
      "Load Type 3: Load 1 = Shear, V, lbs, and Load 2 = Rot. Stiffness, R, in-lbs/rad.",
      "Load Type 4: Load 1 = Top Deflection, y, inches, and Load 2 = Moment, M, in-lbs",
      "Load Type 5: Load 1 = Top Deflection, y, inches, and Load 2 = Slope, S, radians", "", ""};
  EXPECT_EQ(rep[title - 1], std::string(80, '-'));
  for (size_t j = 0; j < definitions.size(); ++j) EXPECT_EQ(rep[title + 1 + j], definitions[j]) << j;
  // table is the first heading row: rows 0 to 2 are headings and row 3 the dashes, so case k is at
  // table + 3 + k.
  const int table = title + 1 + static_cast<int>(definitions.size());
  for (size_t j = 0; j < form.heading.size(); ++j) EXPECT_EQ(rep[table + j], form.heading[j]) << j;

  for (int k = 1; k <= 2; ++k) {
    std::string row;
    if (form.narrow) {
      const std::string g = "   ";
      // Narrow rows: case number and load type in four columns each, three blanks between items,
      // then four 12-column number cells.
      row = (k == 1 ? "  1 " : "  2 ") + g + (k == 1 ? "  1 " : "  4 ") + g + Number_Cell(cs.HeadDeflection[k], 12) + g +
            Number_Cell(cs.HeadSlope[k], 12) + g + Number_Cell(cs.MaxShear[k], 12) + g + Number_Cell(cs.MaxMoment[k], 12);
    } else {
      auto cell = [](double x) { return " " + Number_Cell(x, 10); };
      // Wide rows: case 1 shows the shear 20000 and case 2 the deflection 0.1, each followed by a
      // zero moment and a zero axial load.
      row = (k == 1 ? "  1  V, lb" + cell(20000.0) : "  2  y, in" + cell(0.1)) + "  M, in-lb " + cell(0.0) +
            cell(0.0) + cell(cs.HeadDeflection[k]) + cell(cs.HeadSlope[k]) + cell(cs.MaxShear[k]) +
            cell(cs.MaxMoment[k]);
    }
    EXPECT_EQ(rep[table + 3 + k], row) << k;
  }
  EXPECT_EQ(rep[table + 6], "");
  EXPECT_EQ(rep[table + 7], "");
  // Both largest-value lines are expected to carry case 1's deflection and slope.
  EXPECT_EQ(rep[table + 8], "Maximum pile-head deflection = " + Fixed(cs.HeadDeflection[1], 10) + " inches");
  // Degrees use pi rounded to nine decimals and keep a trailing blank.
  EXPECT_EQ(rep[table + 9], "Maximum pile-head rotation   = " + Fixed(cs.HeadSlope[1], 10) + " radians = " +
                                Fixed(cs.HeadSlope[1] * 180.0 / 3.141592654, 6) + " deg. ");

  // Line 13: one record per case, after the last case's Line 11.
  const auto plot = Plot_Lines();
  int first = -1;
  for (size_t i = 0; i < plot.size(); ++i)
    if (plot[i].find("Line 13:") == 104) {
      first = static_cast<int>(i);
      break;
    }
  ASSERT_GE(first, 1);
  EXPECT_NE(plot[first - 1].find("Line 11: Num. points on Ytop vs. Length curve for load case 2"), std::string::npos);
  for (int k = 1; k <= 2; ++k) {
    const std::string& rec = plot[first + k - 1];
    EXPECT_EQ(rec.substr(75), std::string(29, ' ') +
                                  "Line 13: TopV(lbs), TopY(in), Max Moment(in-lbs), Max Shear(lbs), Rotation(rad)");
    const double expected[5] = {cs.HeadShear[k], cs.HeadDeflection[k], cs.MaxMoment[k], cs.MaxShear[k], cs.HeadSlope[k]};
    for (int j = 0; j < 5; ++j) {
      // Field j spans columns 15j to 15j + 14 and must begin with a blank.
      const std::string field = rec.substr(15 * j, 15);
      EXPECT_EQ(field.substr(0, 1), " ");
      // The added 1e-30 keeps the bound above zero when an expected value is exactly zero.
      EXPECT_NEAR(std::stod(field), expected[j], 1e-7 * std::fabs(expected[j]) + 1e-30) << k << " " << j;
    }
  }
  EXPECT_NE(plot[first + 2].find("Line 16:"), std::string::npos);
}

// Dash runs match the cell widths: 10 in the wide form, 12 in the narrow one.
const std::string kDash10(10, '-');
const std::string kDash12(12, '-');

// Runs the test once per layout; the name callback makes the suffixes Wide and Narrow.
INSTANTIATE_TEST_SUITE_P(
    Forms, Pile_Head_Summary,
    ::testing::Values(
        Form{"Wide",
             false,
             {"Load Load                Load                  Axial    Pile-head  Pile-head  Max Shear Max Moment",
              "Case Type   Pile-head    Type     Pile-head   Loading  Deflection  Rotation    in Pile    in Pile ",
              " No.  1      Load 1       2        Load 2       lbs      inches     radians      lbs      in-lbs  ",
              "---- ----- " + kDash10 + " " + kDash10 + " " + kDash10 + " " + kDash10 + " " + kDash10 + " " + kDash10 +
                  " " + kDash10 + " " + kDash10}},
        Form{"Narrow",
             true,
             // Each cell centred in 12: one blank on each side.
             {"Load            Pile-head      Pile-head      Max Shear     Max Moment ",
              "Case   Load    Deflection      Rotation        in Pile        in Pile  ",
              " No.   Type      inches         radians          lbs          in-lbs   ",
              "----   ----   " + kDash12 + "   " + kDash12 + "   " + kDash12 + "   " + kDash12}}),
    [](const ::testing::TestParamInfo<Form>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nelvo::test
