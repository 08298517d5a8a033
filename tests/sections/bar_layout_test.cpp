// Bar and strand layouts: positions against hand values, and the runtime
// errors 39 to 44 of the circular layout.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "report_io/files.h"
#include "section/bar_layout.h"
#include "tables/run_state.h"
#include "tables/section_work.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

// Test fixture that fills both position arrays with -999 before each test, so a test can tell
// entries a layout wrote, or cleared to zero, from entries it never touched. It also opens the
// report so that error blocks can be read back.
class Layout : public Run_Dir {
 protected:
  void SetUp() override {
    Run_Dir::SetUp();
    Run_State.i_Error_Number = 0;
    x.fill(-999.0);
    y.fill(-999.0);
    // The report has to be open before any layout call, because the layout routines write their
    // runtime-error blocks to it.
    Report_File().Open("out.lp9o", '.');
  }
  void TearDown() override {
    Close_Output_Files();
    Run_Dir::TearDown();
  }
  // Closes the output files before reading, so that all buffered report text is in the file; call
  // it only after the code under test has finished writing.
  std::vector<std::string> Closed_Report_Lines() {
    Close_Output_Files();
    return Report_Lines();
  }
  Bar_Array x{}, y{};
};

TEST_F(Layout, SingleBarsSitOnTheCircleFromThePlusXAxis) {
  double db = 1.0;
  bool ok = false;
  // Arguments are pile diameter, cover, bar diameter (passed by reference), number of bundles,
  // bars per bundle and the success flag.
  Autoposition_Bars_In_Circle(x, y, 36.0, 3.0, db, 8, 1, ok);
  ASSERT_TRUE(ok);
  // R = (36 - 1)/2 - 3 = 14.5, eight bars 45 degrees apart.
  EXPECT_NEAR(x[1], 14.5, 1e-12);
  EXPECT_NEAR(y[1], 0.0, 1e-12);
  EXPECT_NEAR(x[3], 0.0, 1e-12);
  EXPECT_NEAR(y[3], 14.5, 1e-12);
  EXPECT_NEAR(x[5], -14.5, 1e-12);
  // Bar 2 sits at 45 degrees: 14.5 cos 45 = 14.5 sin 45, about 10.253.
  EXPECT_NEAR(x[2], 14.5 * 0.7071067811865476, 1e-12);
  EXPECT_NEAR(y[2], 14.5 * 0.7071067811865476, 1e-12);
  // Entries past the bars are cleared.
  EXPECT_EQ(x[9], 0.0);
  EXPECT_EQ(x[300], 0.0);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Layout, OneBundleSpecialCases) {
  double db = 1.0;
  bool ok = false;
  // With one bundle of one bar, the bar is put at the centre, not on the circle.
  Autoposition_Bars_In_Circle(x, y, 36.0, 3.0, db, 1, 1, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(x[1], 0.0);
  EXPECT_EQ(y[1], 0.0);
  // A single bundle of two bars lies on the x axis, db apart: at -db/2 and +db/2, which is -0.5
  // and 0.5 here.
  Autoposition_Bars_In_Circle(x, y, 36.0, 3.0, db, 1, 2, ok);
  ASSERT_TRUE(ok);
  EXPECT_DOUBLE_EQ(x[1], -0.5);
  EXPECT_DOUBLE_EQ(x[2], 0.5);
  EXPECT_EQ(y[2], 0.0);
}

TEST_F(Layout, BundlesOfThreePointToTheCentre) {
  double db = 1.0;
  bool ok = false;
  // Four bundles of three, 90 degrees apart. In each bundle the first two bars are on the circle
  // and the third is the inner bar.
  Autoposition_Bars_In_Circle(x, y, 36.0, 3.0, db, 4, 3, ok);
  ASSERT_TRUE(ok);
  // Inner bar of bundle 1 at R - db sqrt(3)/2 on the x axis.
  EXPECT_NEAR(x[3], 14.5 - 0.8660254037844386, 1e-12);
  EXPECT_NEAR(y[3], 0.0, 1e-12);
  // The two outer bars lie db/R radians apart on the circle: chord 2R sin(db/2R).
  EXPECT_NEAR(std::hypot(x[1] - x[2], y[1] - y[2]), 29.0 * std::sin(1.0 / 29.0), 1e-12);
  // Bundle 2 at 90 degrees, its inner bar on the y axis.
  EXPECT_NEAR(x[6], 0.0, 1e-12);
  EXPECT_NEAR(y[6], 14.5 - 0.8660254037844386, 1e-12);
}

// Status is the expected Run_State.i_Error_Number. Headings are the expected report lines that
// start with "****", in order.
struct Layout_Error_Case {
  const char* name;
  double D, cover, db;
  int nb, nl;
  int status;
  std::vector<std::string> headings;
};

class Layout_Errors : public Layout, public ::testing::WithParamInterface<Layout_Error_Case> {};

TEST_P(Layout_Errors, WriteTheirBlocksAndPlaceNothing) {
  const Layout_Error_Case& c = GetParam();
  double db = c.db;
  // The flag starts true, so a false result shows that the call itself cleared it.
  bool ok = true;
  Autoposition_Bars_In_Circle(x, y, c.D, c.cover, db, c.nb, c.nl, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(Run_State.i_Error_Number, c.status);
  EXPECT_EQ(x[1], -999.0);  // no position written
  std::vector<std::string> headings;
  for (const std::string& l : Closed_Report_Lines())
    if (l.rfind("****", 0) == 0) headings.push_back(l);
  EXPECT_EQ(headings, c.headings);
}

// In every case the status is 200 plus the number of the last block written, for example 239 for
// error 39. NoRoomForTheCircle gives R = (10 - 1)/2 - 4.5 = 0. The lambda names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Checks, Layout_Errors,
    ::testing::Values(
        Layout_Error_Case{"BarWiderThanPile", 36.0, 3.0, 40.0, 8, 1, 239, {"**** Runtime Error No. 39 ****"}},
        Layout_Error_Case{"ZeroPileDiameter", 0.0, 3.0, -1.0, 8, 1, 240, {"**** Runtime Error No. 40 ****"}},
        Layout_Error_Case{"ZeroCover", 36.0, 0.0, 1.0, 8, 1, 241, {"**** Runtime Error No. 41 ****"}},
        Layout_Error_Case{"NoBundles", 36.0, 3.0, 1.0, 0, 1, 242, {"**** Runtime Error No. 42 ****"}},
        Layout_Error_Case{"FourBarsPerBundle", 36.0, 3.0, 1.0, 8, 4, 243, {"**** Runtime Error No. 43 ****"}},
        Layout_Error_Case{"NoRoomForTheCircle", 10.0, 4.5, 1.0, 8, 1, 244, {"**** RUNTIME ERROR NO. 44 ****"}},
        // All later checks run; the last failing one's number remains.
        Layout_Error_Case{"ZeroCoverAnd400Bundles", 36.0, 0.0, 1.0, 400, 1, 242,
                          {"**** Runtime Error No. 41 ****", "**** Runtime Error No. 42 ****"}}),
    [](const ::testing::TestParamInfo<Layout_Error_Case>& info) { return std::string(info.param.name); });

TEST_F(Layout, ErrorBlockLines) {
  // A bar of 40 in a 36 in pile triggers error 39. The report then holds only that block: heading,
  // blank line, problem, solution, blank line.
  double db = 40.0;
  bool ok = true;
  Autoposition_Bars_In_Circle(x, y, 36.0, 3.0, db, 8, 1, ok);
  const std::vector<std::string> expected = {"**** Runtime Error No. 39 ****", "",
                                             "Problem:  Input value for rebar diameter is greater than pile diameter.",
                                             "Solution: Correct the pile geometry data.", ""};
  EXPECT_EQ(Closed_Report_Lines(), expected);
}

// Here db = 150 is below the diameter of 200, so error 39 is not raised. The layout sets db to
// zero and writes that back through the reference, which leaves R = 200/2 - 5 with no half-bar
// term.
TEST_F(Layout, HugeBarDiameterIsTakenAsZero) {
  double db = 150.0;
  bool ok = false;
  Autoposition_Bars_In_Circle(x, y, 200.0, 5.0, db, 4, 1, ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(db, 0.0);
  EXPECT_NEAR(x[1], 95.0, 1e-12);  // R = 200/2 - 5
}

// The corner strands sit at 24/2 - 2 - 0.5/2 = 9.75 from each axis. Rows of four are spaced 19.5/3
// = 6.5 apart. The order runs counter-clockwise from the bottom-left corner.
TEST_F(Layout, SquareRowsAndSidesOfTwelve) {
  bool ok = false;
  Autoposition_Strands_Square_Rows(x, y, 24.0, 2.0, 0.5, 12, ok);
  ASSERT_TRUE(ok);
  const double xr[13] = {0, -9.75, -3.25, 3.25, 9.75, 9.75, 9.75, 9.75, 3.25, -3.25, -9.75, -9.75, -9.75};
  const double yr[13] = {0, -9.75, -9.75, -9.75, -9.75, 0.0, 6.5, 9.75, 9.75, 9.75, 9.75, 0.0, -6.5};
  for (int i = 1; i <= 12; ++i) {
    EXPECT_NEAR(x[i], xr[i], 1e-12) << i;
    EXPECT_NEAR(y[i], yr[i], 1e-12) << i;
  }
  EXPECT_EQ(x[13], -999.0);  // the arrays are not cleared past the strands
}

TEST_F(Layout, SquarePatternsOfEighteen) {
  bool ok = false;
  // Pattern 1: rows of six (spacing 19.5/5 = 3.9), sides of three (19.5/4 = 4.875).
  Autoposition_Strands_Square_Rows(x, y, 24.0, 2.0, 0.5, 18, ok);
  // Entries 1 to 6 are the bottom row, and entries 7 to 9 are the right side between the corners.
  const double row[6] = {-9.75, -5.85, -1.95, 1.95, 5.85, 9.75};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(x[i + 1], row[i], 1e-12);
  EXPECT_NEAR(y[7], -4.875, 1e-12);
  EXPECT_NEAR(y[8], 0.0, 1e-12);
  EXPECT_NEAR(y[9], 4.875, 1e-12);
  // Pattern 2: rows of five, sides of four at spacing 19.5/5 = 3.9, shifted by half a step.
  Autoposition_Strands_Square_Sides(x, y, 24.0, 2.0, 0.5, 18, ok);
  const double right[4] = {-3.9, 0.0, 3.9, 7.8};
  const double left[4] = {3.9, 0.0, -3.9, -7.8};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[6 + i], 9.75, 1e-12);
    EXPECT_NEAR(y[6 + i], right[i], 1e-12);
    EXPECT_NEAR(x[15 + i], -9.75, 1e-12);
    EXPECT_NEAR(y[15 + i], left[i], 1e-12);
  }
  EXPECT_NEAR(x[10], 9.75, 1e-12);  // top row starts at the right corner
  EXPECT_NEAR(y[10], 9.75, 1e-12);
}

TEST_F(Layout, MinimumClearSpacingSkipsTouchingBars) {
  // Find_Min_Bar_Clear_Spacing reads the bars from Section_Work. Clear spacing is the centre
  // distance minus both radii: bars 2 and 3 give 3 - 1 = 2, and bars 1 and 3 give 4 - 1 = 3.
  Section_Work_Table& w = Section_Work;
  // Bars 1 and 2 touch (clear spacing 0); bar 3 is 2 clear of bar 2 and 3 of bar 1.
  w.i_Num_Bars = 3;
  const double bx[4] = {0, 0.0, 1.0, 4.0};
  for (int i = 1; i <= 3; ++i) {
    w.BarX[i] = bx[i];
    w.BarY[i] = 0.0;
    w.BarDiam[i] = 1.0;
  }
  double s = 0.0;
  int i = 0, j = 0;
  // The spacing and the pair of bar numbers are returned through the reference arguments.
  Find_Min_Bar_Clear_Spacing(s, i, j);
  EXPECT_DOUBLE_EQ(s, 2.0);
  EXPECT_EQ(i, 2);
  EXPECT_EQ(j, 3);
  // With every pair touching, the pair (1, 2) is reported.
  w.i_Num_Bars = 2;
  Find_Min_Bar_Clear_Spacing(s, i, j);
  EXPECT_DOUBLE_EQ(s, 0.0);
  EXPECT_EQ(i, 1);
  EXPECT_EQ(j, 2);
}

TEST_F(Layout, RebarPositionReportUsUnits) {
  Section_Work_Table& w = Section_Work;
  // Section units 1 give the inch labels. b_Bars_In_Circle = 0 gives the note that the user input
  // the positions.
  w.i_Section_Units = 1;
  w.i_Num_Bars = 2;
  w.b_Bars_In_Circle = 0;
  w.BarDiam[1] = w.BarDiam[2] = 1.0;
  w.BarArea[1] = w.BarArea[2] = 0.79;
  w.BarX[1] = -5.0;
  w.BarX[2] = 5.0;
  w.BarY[1] = w.BarY[2] = 0.0;
  w.SecAggregateSize = 0.75;
  Write_Rebar_Positions();
  const auto lines = Closed_Report_Lines();
  ASSERT_GE(lines.size(), 17u);
  EXPECT_EQ(lines[0], "Reinforcing Bar Dimensions and Positions Used in Computations:");
  EXPECT_EQ(lines[3], "     Bar          Bar Diam.      Bar Area          X              Y     ");
  EXPECT_EQ(lines[5], "    Number         inches         sq. in.        inches         inches  ");
  EXPECT_EQ(lines[7], "  ----------     ----------     ----------     ----------     ----------");
  // A zero coordinate is written F12.5.
  EXPECT_EQ(lines[8].substr(0, 15), "      1        ");
  EXPECT_EQ(lines[8].substr(lines[8].size() - 12), "     0.00000");
  EXPECT_EQ(lines[12], "NOTE: The positions of the above rebars were input by the user");
  // The bar centres are 10 apart, so the clear spacing is 10 - 1 = 9, and the ratio to the 0.75
  // aggregate size is 12.00.
  EXPECT_EQ(lines[14], "Minimum spacing between any two bars not equal to zero =  9.000 inches");
  EXPECT_EQ(lines[15], "between bars 1 and 2.");
  EXPECT_EQ(lines[17], "Ratio of bar spacing to maximum aggregate size = 12.00");
}

}  // namespace
}  // namespace nelvo::test
