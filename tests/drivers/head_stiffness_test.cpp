// The pile-head stiffness analysis and its report, driven through whole runs:
// the four stiffness terms of the elastic pile against the Hetenyi closed form
// for each way of defining the steps, the report block line by line, and a
// step stopped by the deflection limit.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "driver_inputs.h"
#include "report_io/report_helpers.h"

namespace nelvo::test {
namespace {

class Head_Stiffness : public Run_Dir {};

std::string Stiffness_Section(int method, int points, int distribution) {
  std::string s = "FOUNDATION STIFFNESS\n" + std::to_string(method) + "\n" + std::to_string(points) + "\n" +
                  std::to_string(distribution) + "\n";
  if (method == 2) s += "1.0\n0.004\n";
  return s;
}

struct Method_Case {
  int method, points, distribution;
};

void PrintTo(const Method_Case& c, std::ostream* os) { *os << "method " << c.method; }

class Head_Stiffness_Methods : public Head_Stiffness, public ::testing::WithParamInterface<Method_Case> {};

// Whatever defines the steps, the terms of a linear pile are those of the
// closed form: K22 = 4 EI b^3, K23 = K32 = 2 EI b^2, K33 = 2 EI b (1.5 %).
TEST_P(Head_Stiffness_Methods, TermsMatchTheLongPileClosedForm) {
  const Method_Case c = GetParam();
  ASSERT_EQ(Run(Elastic_Input({"ComputeKmatrix"}, Stiffness_Section(c.method, c.points, c.distribution))), 0);
  const auto plot = Plot_Lines();
  const auto count = Records(plot, "Line 14: Number of stiffness matrix K-values computed");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 5), Fmt_Count(c.points));
  const auto rows = Records(plot, "Line 15:");
  ASSERT_EQ(static_cast<int>(rows.size()), c.points);

  const double b = kBeta;
  const double k22 = 4.0 * kEI * b * b * b, k23 = 2.0 * kEI * b * b, k33 = 2.0 * kEI * b;
  std::vector<double> ytop, theta, v, m;
  for (const auto& r : rows) {
    // Eight values, then the label right after them.
    EXPECT_EQ(r.substr(120), "  Line 15: V, M, K22, K23, K32, K33, ytop, theta");
    const auto f = Fields(r, 120);
    ASSERT_EQ(f.size(), 8u);
    EXPECT_NEAR(f[2], k22, 0.015 * k22);
    EXPECT_NEAR(f[3], k23, 0.015 * k23);
    EXPECT_NEAR(f[4], k23, 0.015 * k23);
    EXPECT_NEAR(f[5], k33, 0.015 * k33);
    v.push_back(f[0]);
    m.push_back(f[1]);
    ytop.push_back(f[6]);
    theta.push_back(f[7]);
  }
  const int n = c.points;
  if (c.method == 0) {
    // Shears up to load case 1's 20000 lb; its moment of 0 becomes 1 in-lb.
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(v[j - 1], j * kHeadShear / n, 1e-6 * kHeadShear);
      EXPECT_NEAR(m[j - 1], j * 1.0 / n, 1e-6);
    }
  } else if (c.method == 1) {
    // Up to load case 1's head deflection 2 H b / k and rotation 2 H b^2 / k,
    // spaced logarithmically from a fifth of them.
    EXPECT_NEAR(ytop[n - 1], 2.0 * kHeadShear * b / kSpring, 0.015 * 2.0 * kHeadShear * b / kSpring);
    EXPECT_NEAR(theta[n - 1], 2.0 * kHeadShear * b * b / kSpring, 0.015 * 2.0 * kHeadShear * b * b / kSpring);
    const double y1 = ytop[n - 1];
    EXPECT_NEAR(ytop[0], y1 / n, 1e-7 * y1);
    EXPECT_NEAR(ytop[1], y1 / n + (y1 - y1 / n) * std::log10(2.0) / std::log10(5.0), 1e-7 * y1);
  } else {
    // Steps of a quarter of 1.0 in and of 0.004 rad.
    for (int j = 1; j <= n; ++j) {
      EXPECT_NEAR(ytop[j - 1], 0.25 * j, 1e-12);
      EXPECT_NEAR(theta[j - 1], 0.001 * j, 1e-12);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Methods, Head_Stiffness_Methods,
                         ::testing::Values(Method_Case{0, 4, 1}, Method_Case{1, 5, 0}, Method_Case{2, 4, 1}));

std::vector<std::string> Slice(const std::vector<std::string>& lines, int from, int count) {
  if (from < 0 || from + count > static_cast<int>(lines.size())) return {};
  return std::vector<std::string>(lines.begin() + from, lines.begin() + from + count);
}

// Method 2 in a US run, as the report shows it: heading, method lines, the two
// tables with their four rows; the rotation steps impose no deflection.
TEST_F(Head_Stiffness, ReportBlockOfInputDeflectionAndRotation) {
  ASSERT_EQ(Run(Elastic_Input({"ComputeKmatrix"}, Stiffness_Section(2, 4, 1))), 0);
  const auto rep = Report_Lines();
  const int title = Index_Of(rep, "                   Computed Pile-head Stiffness Matrix Values");
  ASSERT_GE(title, 3);
  const std::string dashes(80, '-');
  const std::vector<std::string> head = {
      "",
      "",
      dashes,
      "                   Computed Pile-head Stiffness Matrix Values",
      "                  K[2,2], K[2,3], K[3,2], K[3,3] for Pile Head",
      dashes,
      "",
      "Computations are based on input pile-head deflection and rotation values.",
      "",
      "",
      "The K[2,2] and K[3,2] stiffnesses are computed using the specified deflection ",
      "and rotation (Type 5) pile-head condition. ",
      "",
      "  K[2,2] = abs(Shear Reaction/Top y)       K[3,2] = abs(Moment Reaction/Top y)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,2]       K[3,2]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.      V/y          M/y    ",
      "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ",
      "  -----------  -----------  -----------  -----------  -----------  -----------",
  };
  EXPECT_EQ(Slice(rep, title - 3, static_cast<int>(head.size())), head);
  const int first_row = title - 3 + static_cast<int>(head.size());
  for (int j = 1; j <= 4; ++j) {
    const std::string& row = rep[first_row + j - 1];
    ASSERT_EQ(row.size(), 78u) << row;
    EXPECT_EQ(row.substr(0, 26), Number_Cell(0.25 * j, 13) + Number_Cell(0.0, 13));
  }
  const std::vector<std::string> second = {
      "",
      "The K[2,3] and K[3,3] stiffnesses are computed using the specified deflection ",
      "and rotation (Type 5) pile-head condition. ",
      "",
      "  K[2,3] = abs(Shear Force/Top Rotation)     K[3,3] = abs(Moment/Top Rotation)",
      "",
      "    Pile-Top     Pile-Top     Pile-Top     Pile-Top      K[2,3]       K[3,3]  ",
      "   Deflection    Rotation   Shear Reac.   Mom. Reac.     V/rot.       M/rot.  ",
      "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ",
      "  -----------  -----------  -----------  -----------  -----------  -----------",
  };
  EXPECT_EQ(Slice(rep, first_row + 4, static_cast<int>(second.size())), second);
  const int second_row = first_row + 4 + static_cast<int>(second.size());
  for (int j = 1; j <= 4; ++j)
    EXPECT_EQ(rep[second_row + j - 1].substr(0, 26), Number_Cell(0.0, 13) + Number_Cell(0.001 * j, 13));
  EXPECT_EQ(rep[second_row + 4], "");
  EXPECT_TRUE(Contains(Message_Lines(), "Computing pile-head stiffness matrix components"));
  EXPECT_TRUE(Contains(Message_Lines(), "Computing pile response for pile-head stiffness matrix case 8"));
}

// A step whose imposed deflection reaches the deflection limit while the soil
// is still yielding stops the analysis after its sixth pass: the run ends with
// error 45, and only the two steps solved before it are reported.
TEST_F(Head_Stiffness, DeflectionLimitStopsTheStepsWithErrorAndReportsOnlySolvedSteps) {
  std::string t = Soft_Clay(Elastic_Input({"ComputeKmatrix"}, Stiffness_Section(2, 4, 1)));
  t = Replace(t, "MaxDeflectionLimit\n100", "MaxDeflectionLimit\n0.6");
  t = Replace(t, "1, 1, 20000.0", "1, 1, 5000.0");
  EXPECT_EQ(Run(t), 245);
  const auto rep = Report_Lines();
  const int at = Index_Of(rep, "A computational error occurred when computing the pile-head stiffness matrix");
  ASSERT_GE(at, 3);
  const std::vector<std::string> block = {
      "", "", "", "A computational error occurred when computing the pile-head stiffness matrix", "",
      "Loading step = 3", "Iteration Count = 6", "", "Shear Force =            0.75", "Moment      =            0.00",
      ""};
  EXPECT_EQ(Slice(rep, at - 3, static_cast<int>(block.size())), block);
  EXPECT_TRUE(Contains(rep, "Nelvo ended prematurely due to runtime error number RUN00045"));
  EXPECT_TRUE(Contains(rep, "The analysis ended due to runtime error No. 45."));

  const int first = Index_Of(rep, "     inches       radians       lbs         in-lbs       lb/in.     in-lb/in. ");
  ASSERT_GT(first, 0);
  EXPECT_EQ(rep[first + 2].substr(0, 13), Number_Cell(0.25, 13));
  EXPECT_EQ(rep[first + 3].substr(0, 13), Number_Cell(0.5, 13));
  EXPECT_EQ(rep[first + 4], "");
  const int second = Index_Of(rep, "     inches       radians       lbs         in-lbs       lb/rad     in-lb/rad ");
  ASSERT_GT(second, first);
  EXPECT_EQ(rep[second + 1], "  -----------  -----------  -----------  -----------  -----------  -----------");
  EXPECT_EQ(rep[second + 2], "");
  const auto plot = Plot_Lines();
  const auto count = Records(plot, "Line 14:");
  ASSERT_EQ(count.size(), 1u);
  EXPECT_EQ(count[0].substr(0, 5), "    0");
  EXPECT_TRUE(Records(plot, "Line 15:").empty());
}

// A method the analysis does not know defines no steps: an input error, not an
// empty matrix reported as a result.
TEST_F(Head_Stiffness, UnknownMethodIsAnInputError) {
  std::string t = Elastic_Input({"ComputeKmatrix"}, "FOUNDATION STIFFNESS\n3\n4\n1\n");
  EXPECT_EQ(Run(t), 136);
  EXPECT_TRUE(Contains(Report_Lines(), "**** Input Data Error No. 36 ****"));
}

}  // namespace
}  // namespace nelvo::test
