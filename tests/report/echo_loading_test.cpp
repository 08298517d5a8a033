// The echo of the pile-head load cases, the tip shear curve and the p-y output
// depths. Number cells are worked out by hand from the width rules of the
// number cell: 20000 in 12 columns is "      20000." (above 1000: no decimals),
// 0.005 is "    0.005000" (6 decimals), 5.0e9 is "  5.0000E+09".
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "report/echo_fixture.h"
#include "report/echo_loading.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_sections.h"
#include "tables/soil_layers.h"

namespace nelvo::test {
namespace {

// Rule line of 80 dashes; Heading centres its text against this width.
const std::string kDashes(80, '-');

// Builds the five lines that open each echoed section: a blank, dashes, the centred title, dashes,
// a blank.
std::vector<std::string> Heading(const std::string& text) {
  // Centres the title on column 41. For example, "Ground Slope and Pile Batter Angles" has 35
  // characters, so 41 - 17 - 1 gives 23 leading spaces. That is the indentation used when the
  // other file searches for that heading.
  const std::string pad(41 - static_cast<int>(text.size()) / 2 - 1, ' ');
  return {"", kDashes, pad + text, kDashes, ""};
}

// Flattens the line groups in the order given, so an expected echo can be written as heading,
// table and notes.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> all;
  for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// Legend the loading echo writes after its table, ending in two blank lines that close the
// section.
const std::vector<std::string> kLoadingNotes = {
    "",
    "V = shear force applied normal to pile axis",
    "M = bending moment applied to pile head",
    "y = lateral deflection normal to pile axis",
    "S = pile slope relative to original pile batter angle",
    "R = rotational stiffness applied to pile head",
    "Values of top y vs. pile lengths can be computed only for load types with",
    "specified shear loading (Load Types 1, 2, and 3).",
    "Thrust force is assumed to be acting axially for all pile batter angles.",
    "",
    "",
};

class Loading_Echo : public Echo_Test {
 protected:
  // Cases of every condition type, and one of type 6, which gets no line.
  static void Fill_Cases() {
    // The arrays below are 1-based like the tables, so slot 0 of each array is a filler that is
    // never copied.
    auto& lc = Load_Cases;
    lc.i_Num_Load_Cases = 6;
    const int types[7] = {0, 1, 2, 3, 4, 5, 6};
    const double v1[7] = {0, 20000.0, 20000.0, 20000.0, 0.5, 0.5, 1.0};
    const double v2[7] = {0, 1.2e6, 0.005, 5.0e9, 1.2e6, 0.005, 1.0};
    // A length study is asked for with -1 and refused with 0. The expected table maps these to Yes
    // or No for types 1 to 3, and prints N.A. for types 4 and 5 whatever the flag holds.
    const int study[7] = {0, -1, 0, -1, -1, 0, -1};
    for (int i = 1; i <= 6; ++i) {
      lc.i_LC_Type[i] = types[i];
      lc.LC_Value1[i] = v1[i];
      lc.LC_Value2[i] = v2[i];
      // The same axial thrust is used for every case, so the last column is identical on each
      // line.
      lc.LC_Axial[i] = 100000.0;
      lc.b_LC_Length_Study[i] = study[i];
    }
  }
};

// No units or layout are set here, so this expectation pins the fixture's defaults: lbs and in
// labels, plus the length-study column.
TEST_F(Loading_Echo, EveryConditionTypeInTheWideUsReport) {
  Fill_Cases();
  // Eight spaces plus "100000." fill the 15-column thrust field.
  const std::string thrust = "        100000.";  // 15 columns
  const auto expected = Join({
      Heading("Pile-head Loading and Pile-head Fixity Conditions"),
      {"Number of loads specified = 6",
       "",
       "Load    Load         Condition               Condition            Axial Thrust      Compute Top y ",
       " No.    Type             1                       2                 Force, lbs      vs. Pile Length",
       "-----   ----   --------------------   -----------------------   ----------------   ---------------",
       "   1     1     V =       20000. lbs   M =     1200000. in-lbs   " + thrust + "          Yes",
       "   2     2     V =       20000. lbs   S =     0.005000 in/in    " + thrust + "          No",
       "   3     3     V =       20000. lbs   R =   5.0000E+09 in-lbs   " + thrust + "          Yes",
       "   4     4     y =     0.500000 in    M =     1200000. in-lbs   " + thrust + "          N.A.",
       "   5     5     y =     0.500000 in    S =     0.005000 in/in    " + thrust + "          N.A."},
      kLoadingNotes,
  });
  EXPECT_EQ(Echo(Echo_Pile_Head_Loading), expected);
}

TEST_F(Loading_Echo, NarrowSiReportHasNoLengthStudyColumn) {
  // Switching units changes only the labels: the stored numbers are printed as they stand, so
  // 20000 appears as 20000. kN.
  Set_Units(i_Units_SI);
  Run_Options.b_PrintNarrowReport = -1;
  Fill_Cases();
  // Set after Fill_Cases so that only the first two of the six filled cases are echoed.
  Load_Cases.i_Num_Load_Cases = 2;
  const auto lines = Echo(Echo_Pile_Head_Loading);
  const std::vector<std::string> table = {
      "Load    Load         Condition               Condition            Axial Thrust  ",
      " No.    Type             1                       2                 Force, kN    ",
      "-----   ----   --------------------   -----------------------   ----------------",
      "   1     1     V =       20000. kN    M =     1200000. m-kN             100000.",
      "   2     2     V =       20000. kN    S =     0.005000 m/m              100000.",
  };
  // Only the table is checked, because the heading and notes are the same as in the wide report.
  EXPECT_TRUE(Has_Block(lines, table));
}

// Tip shear curves: which point, if any, the check names.
struct Tip_Case {
  // Displacements in input order; they are copied into the 1-based curve slots.
  std::vector<double> y;
  // Otherwise, the 1-based point number that the error block must name.
  int error_point;  // 0: accepted
};
// gtest calls this to print the parameter in a failure message, so a failing curve shows its
// displacements.
void PrintTo(const Tip_Case& c, std::ostream* os) {
  *os << "displacements";
  for (double y : c.y) *os << " " << y;
}

class Tip_Shear_Echo : public Echo_Test, public ::testing::WithParamInterface<Tip_Case> {};

TEST_P(Tip_Shear_Echo, FirstPointAtZeroThenIncreasing) {
  const Tip_Case& c = GetParam();
  auto& tip = Tip_Shear_Curve;
  // An empty list gives zero points. The instantiation shows that zero points are accepted, while
  // a single point is refused with its own error.
  tip.i_TipShear_NPts = static_cast<int>(c.y.size());
  for (size_t j = 0; j < c.y.size(); ++j) {
    tip.TipShear_Y[j + 1] = c.y[j];
    // Shear rises by 100 per point, starting at 0, so only the displacements decide whether the
    // curve is refused.
    tip.TipShear_V[j + 1] = 100.0 * static_cast<double>(j);
  }
  const auto lines = Echo(Echo_Tip_Shear_Curve);
  if (c.error_point == 0) {
    EXPECT_EQ(Run_State.i_Error_Number, 0);
    ASSERT_GE(lines.size(), 2u);
    // An accepted curve closes its echo with two blank lines, even when it has no points.
    EXPECT_EQ(lines[lines.size() - 1], "");
    EXPECT_EQ(lines[lines.size() - 2], "");
  } else {
    // The run state holds the printed error number plus 100, so block "No. 50" is state 150.
    EXPECT_EQ(Run_State.i_Error_Number, 150);
    const std::vector<std::string> block = {
        "**** Input Data Error No. 50 ****",
        "",
        "Problem:   The input data for shear resistance at the pile tip appears to be in ",
        "           error at point " + std::to_string(c.error_point) + ".",
        "",
        "Solution:  Check that the first point is (0,0) and that the x-values sucessively ",
        "           increase in deflection and magnitude.",
    };
    EXPECT_TRUE(Has_Block(lines, block));
    // The same block must also reach the runtime message file, not only the report.
    EXPECT_TRUE(Has_Block(Message_Lines(), block));
  }
}

// The cases are: an accepted curve; a repeated displacement at point 3; a first point away from
// zero; a drop at point 3; a NaN first point, which is refused at point 1; and an empty curve,
// which is accepted.
INSTANTIATE_TEST_SUITE_P(Curves, Tip_Shear_Echo,
                         ::testing::Values(Tip_Case{{0.0, 0.1, 0.2}, 0}, Tip_Case{{0.0, 0.1, 0.1}, 3},
                                           Tip_Case{{0.05, 0.1, 0.2}, 1}, Tip_Case{{0.0, 0.2, 0.1, 0.3}, 3},
                                           Tip_Case{{std::nan(""), 0.1}, 1}, Tip_Case{{}, 0}));

// Both values appear with three decimals, and the m and kN labels come from the SI setting alone.
TEST_F(Echo_Test, TipShearCurveTableInSiUnits) {
  Set_Units(i_Units_SI);
  auto& tip = Tip_Shear_Curve;
  tip.i_TipShear_NPts = 2;
  tip.TipShear_Y[1] = 0.0;
  tip.TipShear_V[1] = 0.0;
  tip.TipShear_Y[2] = 0.025;
  tip.TipShear_V[2] = 150.5;
  const auto expected = Join({
      Heading("Shear Resistance Curve at Pile Tip"),
      {"Point     Displacement     Tip Shear Force",
       " No.           m                   kN",
       "-----     ------------     ---------------",
       "   1          0.000               0.000",
       "   2          0.025             150.500",
       "",
       ""},
  });
  EXPECT_EQ(Echo(Echo_Tip_Shear_Curve), expected);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(Echo_Test, TipShearCurveOfOnePointIsRefused) {
  // Only the displacement is set; the error depends on the count of one, not on the values.
  Tip_Shear_Curve.i_TipShear_NPts = 1;
  Tip_Shear_Curve.TipShear_Y[1] = 0.0;
  const auto lines = Echo(Echo_Tip_Shear_Curve);
  // Error 36 is printed, kept here as 136 by the same plus-100 rule.
  EXPECT_EQ(Run_State.i_Error_Number, 136);
  EXPECT_TRUE(Has_Block(lines, {"**** Input Data Error No. 36 ****"}));
}

class PY_Depth_Echo : public Echo_Test {
 protected:
  // The base SetUp runs first so these settings are not overwritten. The pile runs from 0 to 50 ft
  // with the ground at 2 ft, which bounds the valid depths.
  void SetUp() override {
    Echo_Test::SetUp();
    Run_Options.b_PrintPYCurves = 1;
    Pile_Sections.PileLength = 50.0;
    Soil_Layers.GroundSurfaceDepth = 2.0;
  }
  static void Set_Depths(const std::vector<double>& depths) {
    PY_Output_Depths.i_Num_PY_Output_Depths = static_cast<int>(depths.size());
    // Slot 0 stays unused; depth r of the list goes to slot r + 1.
    for (size_t r = 0; r < depths.size(); ++r) PY_Output_Depths.PYOut_Depth[r + 1] = depths[r];
  }
};

TEST_F(PY_Depth_Echo, DepthsAtTheGroundSurfaceAndAtTheTipAreKept) {
  // The ends of the valid range, 2.0 and 50.0, are both accepted. Each depth below ground is the
  // depth minus 2, so 10.5 becomes 8.5 and 50.0 becomes 48.0.
  Set_Depths({2.0, 10.5, 50.0});
  const auto expected = Join({
      Heading("Specified Depths for Output of p-y Curves"),
      {"Lateral load-transfer (p-y) curves are computed and output at 3 depths.",
       "(Note that load-transfer values are computeded at the specified depths and ",
       "may differ from values computed at nodal points )",
       "",
       "",
       "Depth      Depth Below Pile Head      Depth Below Ground Surface",
       " No.                 ft                         ft",
       "-----      ---------------------      --------------------------",
       "  1                 2.000                      0.000",
       "  2                10.500                      8.500",
       "  3                50.000                     48.000",
       "",
       "Depth of ground surface below top of pile = 2.0000 ft",
       "",
       ""},
  });
  EXPECT_EQ(Echo(Echo_PY_Output_Depths), expected);
  // Valid depths leave the count and the print flag as they were.
  EXPECT_EQ(PY_Output_Depths.i_Num_PY_Output_Depths, 3);
  EXPECT_EQ(Run_Options.b_PrintPYCurves, 1);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
}

TEST_F(PY_Depth_Echo, NoDepthsTurnsTheCurveReportOff) {
  Set_Depths({});
  const auto lines = Echo(Echo_PY_Output_Depths);
  EXPECT_TRUE(Has_Block(lines, {"Lateral load-transfer (p-y) curves are computed and output at 0 depths."}));
  // With no depths, the header rule is followed directly by a blank and the ground-surface line,
  // with no rows between.
  EXPECT_TRUE(Has_Block(lines, {"-----      ---------------------      --------------------------", "",
                                "Depth of ground surface below top of pile = 2.0000 ft"}));
  // The p-y print flag is cleared because there is nothing to print.
  EXPECT_EQ(Run_Options.b_PrintPYCurves, 0);
  EXPECT_EQ(PY_Output_Depths.i_Num_PY_Output_Depths, 0);
}

TEST_F(PY_Depth_Echo, DepthBelowTheTipIsInputError30) {
  // The second depth, 50.5, is past the 50 ft tip; the error names it by input point and depth.
  Set_Depths({10.0, 50.5});
  const auto lines = Echo(Echo_PY_Output_Depths);
  const std::vector<std::string> block = {
      "**** Input Data Error No. 30 ****",
      "",
      "",
      "Problem:  Printing of a p-y curve was specified below the pile tip.",
      "",
      "",
      "Solution:  Specify printing depths only for depths above the pile tip.",
      "",
      "",
      "Input Point 2 at 50.50 ft was not printed because it is below the pile tip.",
  };
  EXPECT_TRUE(Has_Block(lines, block));
  EXPECT_TRUE(Has_Block(Message_Lines(), block));
  EXPECT_EQ(Run_State.i_Error_Number, 130);
  // The block stops there: no count line, no table.
  EXPECT_FALSE(Has_Block(lines, {"Depth      Depth Below Pile Head      Depth Below Ground Surface"}));
}

TEST_F(PY_Depth_Echo, NegativeDepthWithTheGroundAtThePileHeadIsInputError29) {
  // The ground is moved to the pile head so that the only bad depth is the negative one.
  Soil_Layers.GroundSurfaceDepth = 0.0;
  Set_Depths({-1.0, 10.0});
  const auto lines = Echo(Echo_PY_Output_Depths);
  EXPECT_EQ(Run_State.i_Error_Number, 129);
  EXPECT_TRUE(Has_Block(lines, {"**** Input Data Error No. 29 ****", "",
                                "Problem:  A depth above the ground surface was specified for the printing ",
                                "          of a p-y curve.", "",
                                "Solution: Specify a depth between the ground surface and pile tip.", ""}));
  // The message file wraps and spaces this block differently from the report, so each file is
  // checked against its own lines.
  EXPECT_TRUE(Has_Block(Message_Lines(), {"**** Input Data Error No. 29 ****", "",
                                          "Problem:  A depth above the ground surface was specified for the printing",
                                          "of a p-y curve.", "",
                                          "Solution:  Specify a depth between the ground surface and pile tip.", ""}));
}

TEST_F(PY_Depth_Echo, DepthAboveTheGroundSurfaceIsInputError29) {
  // The depth 1.5 is positive but lies above the 2.0 ground surface, which still gives error 29.
  Set_Depths({1.5});
  Echo(Echo_PY_Output_Depths);
  EXPECT_EQ(Run_State.i_Error_Number, 129);
}

// A record passed over (a depth that is not a number) must not leave the
// user's deflections of the next record behind: they move with their depth.
TEST_F(PY_Depth_Echo, UserDeflectionsMoveWithTheirDepth) {
  // The NaN record is dropped and the 12.0 record moves up to slot 1.
  Set_Depths({std::numeric_limits<double>::quiet_NaN(), 12.0});
  auto& out = PY_Output_Depths;
  // The y-values are indexed [point][depth record]; the dropped record has none.
  out.i_PYOut_NY[1] = 0;
  out.i_PYOut_NY[2] = 2;
  // Point 1 of record 2. After the shift it must appear as point 1 of record 1.
  out.PYOut_Y[1][2] = 0.1;
  out.PYOut_Y[2][2] = 0.25;
  const auto lines = Echo(Echo_PY_Output_Depths);
  EXPECT_EQ(Run_State.i_Error_Number, 0);
  // ASSERT, because the slot-1 checks below mean nothing if the count is wrong.
  ASSERT_EQ(out.i_Num_PY_Output_Depths, 1);
  EXPECT_EQ(out.PYOut_Depth[1], 12.0);
  EXPECT_EQ(out.i_PYOut_NY[1], 2);
  EXPECT_EQ(out.PYOut_Y[1][1], 0.1);
  EXPECT_EQ(out.PYOut_Y[2][1], 0.25);
  // The printed curve takes its new number, 1, and ends in three blank lines.
  EXPECT_TRUE(Has_Block(lines, {"User-specified y-values for p-y curve 1 at 12.000 ft", "",
                                "Point          y-value    ", " No.              in",
                                "-----     ----------------", "  1           0.100000", "  2           0.250000",
                                "", "", ""}));
}

}  // namespace
}  // namespace nelvo::test
