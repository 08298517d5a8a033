// The pile-properties echo (elastic, drilled-shaft and input-curve sections),
// the completion of the input bending curves, and the input checks of the
// echo with their error numbers and blocks.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "echo_support.h"
#include "report/echo_input.h"
#include "report/echo_pile.h"
#include "tables/input_controls.h"
#include "tables/load_cases.h"
#include "tables/pile_sections.h"

namespace nelvo::test {
namespace {

using Echo_Run = Run_Dir;

// Replaces everything from the SECTIONS marker up to, but not including, SOIL LAYERS with the
// three-section text. Both markers must be present in that order in Small_Input.
std::string Three_Sections_Input() {
  const std::string text = Small_Input();
  const size_t from = text.find("SECTIONS\n");
  const size_t to = text.find("SOIL LAYERS\n");
  return text.substr(0, from) + Fixture_Text("echo/three_sections.txt") + text.substr(to);
}

// Section 1 elastic (circular, 36 in), section 2 a drilled shaft of 36 in with a
// shear capacity of -5 (shown as 0), section 3 given by one moment-curvature
// curve (0, 0), (1000, 1e-4), (1500, 4e-4) in-lb and 1/in, whose EI column is
// 1000 / 1e-4 = 1e7, 1500 / 4e-4 = 3.75e6, the origin taking the second point's.
TEST_F(Echo_Run, PilePropertiesOfThreeSections) {
  Run(Three_Sections_Input());
  const auto report = Report_Lines();
  // The run must finish its echo; otherwise the messages are printed to show why.
  EXPECT_NE(Find_Line(Message_Lines(), "Output of input data completed"), Message_Lines().size()) << Messages();

  std::vector<std::string> expected = Heading("Pile Structural Properties and Geometry");
  // A zero in the 20-column, 12-decimal field of the bending table.
  const std::string zero20 = "      0.000000000000";
  // In the curve table, 1000 keeps its decimals but 1500 prints as "1500.", so decimals are
  // dropped only above 1000. The diameter rows repeat depths 20 and 40 at section joints, and the
  // diameter steps from 36 to 30 at 40 ft.
  const std::vector<std::string> lines = {
      "Number of pile sections defined                        =            3",
      "Total length of pile                                   =       60.000 ft",
      "Depth of ground surface below top of pile              =       0.0000 ft",
      "",
      "Pile diameters used for p-y curve computations are defined using 6 points.",
      "",
      "p-y curves are computed using pile diameter values interpolated with depth over ",
      "the length of the pile. A summary of values of pile diameter vs. depth follows.",
      "",
      "            Depth Below           Pile    ",
      "Point        Pile Head          Diameter  ",
      " No.            feet             inches   ",
      "-----      -------------     -------------",
      "  1             0.000           36.0000",
      "  2            20.000           36.0000",
      "  3            20.000           36.0000",
      "  4            40.000           36.0000",
      "  5            40.000           30.0000",
      "  6            60.000           30.0000",
      "",
      "",
      "Input Structural Properties for Pile Sections:",
      "----------------------------------------------",
      "",
      "Pile Section No. 1:",
      "",
      "   Section 1 is an elastic pile",
      "   Cross-sectional Shape                               =   Circular Pile",
      "   Length of section                                   =    20.000000 ft",
      "   Width of top of section                             =    36.000000 in",
      "   Width of bottom of section                          =    36.000000 in",
      "   Top Area                                            =        1018. sq. in",
      "   Bottom Area                                         =        1018. sq. in",
      "   Moment of Inertia at Top                            =       82448. in^4",
      "   Moment of Inertia at Bottom                         =       82448. in^4",
      "   Elastic Modulus                                     =     3600000. psi",
      "",
      "Pile Section No. 2:",
      "",
      "   Section 2 is a round drilled shaft, bored pile, or CIDH pile",
      "   Length of section                                   =    20.000000 ft",
      "   Shaft Diameter                                      =    36.000000 in",
      "   Shear capacity of section                           =       0.0000 lbs",
      "",
      "Pile Section No. 3:",
      "",
      "   Section 3 is a pile with user-defined nonlinear bending properties",
      "   Length of section                                   =    20.000000 ft",
      "   Section diameter                                    =    30.000000 in",
      "   Shear capacity of section                           =       0.0000 lbs",
      "   Number of axial thrust force values                 =            1",
      "",
      "   Axial Thrust Force No. (1)                          =       0.0000 lbs",
      "   Number of Moment-vs.-Curvature Points on Curve 1    =               3",
      "",
      "   Point         Bending Moment            Computed EI            Bending Curvature ",
      "    No.              in-lbs                   lb-in2                 radians/inch   ",
      "   -----      --------------------     --------------------     --------------------",
      "      1       " + zero20 + "     " + "           10000000." + "     " + zero20,
      "      2       " + std::string(" 1000.00000000000000") + "     " + "           10000000." + "     " +
          "    0.00010000000000",
      "      3       " + std::string(15, ' ') + "1500." + "     " + "            3750000." + "     " +
          "    0.00040000000000",
      "",
      "",
      "",
  };
  expected.insert(expected.end(), lines.begin(), lines.end());
  const auto more = Heading("Ground Slope and Pile Batter Angles");
  // The first three lines of the next section's heading are added, so the block must be followed
  // directly by that heading.
  expected.insert(expected.end(), more.begin(), more.begin() + 3);

  // expected[2] is the centred title, and the two lines before it are the blank and the dashes. If
  // the title is missing, the search returns the report size and the ASSERT below fails.
  const size_t start = Find_Line(report, expected[2]) - 2;
  ASSERT_LT(start + expected.size(), report.size());
  // The report window of the expected length is compared line by line.
  Expect_Lines(std::vector<std::string>(report.begin() + static_cast<long>(start),
                                        report.begin() + static_cast<long>(start + expected.size())),
               expected);
}

// The echo writes the derived column again from the given one.
TEST_F(Echo_Block, UserBendingCurvesAreCompleted) {
  Run_Options.IUNITS = 1;
  Set_Unit_Labels(1);
  // Section 4 is filled by hand; i_Section tells the echo which section to complete.
  Pile_Section& s = Pile_Sections.Section[4];
  Run_State.i_Section = 4;
  s.i_Num_User_Thrusts = 2;
  // Both thrust curves get the same points, so only the curvature changed in curve 2 distinguishes
  // them.
  s.i_Num_User_Points[1] = 3;
  s.i_Num_User_Points[2] = 3;
  const double m[3] = {0.0, 1000.0, 1500.0};
  const double phi[3] = {0.0, 1.0e-4, 4.0e-4};
  for (int j = 1; j <= 3; ++j) {
    s.User_Moment[1][j] = s.User_Moment[2][j] = m[j - 1];
    s.User_Curvature[1][j] = s.User_Curvature[2][j] = phi[j - 1];
    s.User_EI[1][j] = s.User_EI[2][j] = -99.0;  // stale column, rewritten by the echo
  }
  s.User_Curvature[2][2] = 0.0;  // a later point without curvature keeps EI 0

  // Moment and curvature given.
  s.b_User_MEI = 0;
  // This flag selects curves given as moment and curvature, so EI = M / curvature: 1000 / 1e-4 =
  // 1e7, and 1500 / 4e-4 = 3.75e6.
  s.b_User_MCurvature = -1;
  Echo_User_Bending_Section();
  EXPECT_NEAR(s.User_EI[1][1], 1.0e7, 1e-3);
  // The origin has zero curvature and takes the EI of point 2.
  EXPECT_NEAR(s.User_EI[1][2], 1.0e7, 1e-3);
  EXPECT_NEAR(s.User_EI[1][3], 3.75e6, 1e-3);
  EXPECT_EQ(s.User_EI[2][2], 0.0);

  // Moment and EI given: (0, 2e7), (1000, 2e7) give curvatures 0 and 5e-5.
  s.i_Num_User_Thrusts = 1;
  s.i_Num_User_Points[1] = 2;
  s.User_EI[1][1] = s.User_EI[1][2] = 2.0e7;
  s.User_Curvature[1][1] = s.User_Curvature[1][2] = -99.0;
  s.b_User_MEI = -1;
  // This flag selects curves given as moment and EI, so curvature = M / EI: 0 / 2e7 = 0, and 1000
  // / 2e7 = 5e-5.
  s.b_User_MCurvature = 0;
  Echo_User_Bending_Section();
  EXPECT_EQ(s.User_Curvature[1][1], 0.0);
  EXPECT_NEAR(s.User_Curvature[1][2], 5.0e-5, 1e-18);

  // The report holds both echoes; only the second, the moment-EI block with its computed-curvature
  // header, is checked.
  const auto report = Closed_Report();
  EXPECT_TRUE(Has_Block(report, {At56("   Number of Moment-vs.-EI Points on Curve 1", "=               2"), "",
                                 "   Point         Bending Moment         Bending Stiffness        Computed Curvature ",
                                 "    No.              in-lbs                  lb-in2                  radians/inch   "}));
}

// Blocks of sections written from a record set here: an SI embedded-free
// type-12 pipe (areas in sq. m, inertias m^4, stiffness kN-m^2), a type-12
// circle without shear capacity, a type-11 H-pile (eight value lines, no shear
// line) and a type-3 section with a void core.
TEST_F(Echo_Block, ElasticAndCasedSectionBlocks) {
  Run_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  Pile_Section& pipe = Pile_Sections.Section[1];
  // Reset so that no values left by earlier use of the section enter the block.
  pipe = Pile_Section{};
  pipe.i_Section_Type = 12;
  pipe.i_Elastic_Shape = 3;
  pipe.SectionLength = 10.0;
  pipe.WidthTop = pipe.WidthBottom = 0.6;
  pipe.DepthTop = pipe.DepthBottom = 0.02;
  pipe.AreaTop = pipe.AreaBottom = 0.036442;
  pipe.InertiaTop = pipe.InertiaBottom = 0.0015;
  // Bending stiffness is E times I: 2e8 × 0.0015 = 300000 kN-m^2, printed for top and bottom.
  pipe.ElasticModulus = 2.0e8;
  pipe.MomentCapTop = pipe.MomentCapBottom = 2500.0;
  pipe.Shear_Capacity = 900.0;
  pipe.ShearCapBottom = 800.0;
  Run_State.i_Section = 1;
  Echo_Elastic_Plastic_Section();
  auto report = Closed_Report();
  // The block has exactly these lines and starts at the section sentence. Both moment and shear
  // capacities are echoed for this type.
  EXPECT_EQ(report, (std::vector<std::string>{
                        "   Section 1 is an elastic pile with a specified moment capacity",
                        At56("   Cross-sectional Shape", "=   Circular Pipe"),
                        At56("   Length of section", "=    10.000000 m"),
                        At56("   Width of top of section", "=     0.600000 m"),
                        At56("   Width of bottom of section", "=     0.600000 m"),
                        At56("   Wall Thickness at Top", "=     0.020000 m"),
                        At56("   Wall Thickness at Bottom", "=     0.020000 m"),
                        At56("   Top Area", "=     0.036442 sq. m"),
                        At56("   Bottom Area", "=     0.036442 sq. m"),
                        At56("   Moment of Inertia at Top", "=     0.001500 m^4"),
                        At56("   Moment of Inertia at Bottom", "=     0.001500 m^4"),
                        At56("   Elastic Modulus", "=   200000000. kPa"),
                        At56("   Plastic Moment Capacity at Top", "=        2500. kN-m"),
                        At56("   Plastic Moment Capacity at Bottom", "=        2500. kN-m"),
                        At56("   Top Elastic Bending Stiffness", "=      300000. kN-m^2"),
                        At56("   Bot Elastic Bending Stiffness", "=      300000. kN-m^2"),
                        At56("   Shear Capacity at top of section", "=   900.000000 kN"),
                        At56("   Shear Capacity at bottom of section", "=   800.000000 kN"),
                    }));

  // A fresh report file is opened so that the next checks see only the blocks written after this
  // point.
  Report_File().Open("out.lp9o", '.');
  Run_Options.IUNITS = 1;
  Set_Unit_Labels(1);
  Pile_Section& circle = Pile_Sections.Section[2];
  // The circle copies the pipe, including ShearCapBottom 800. Yet with Shear_Capacity at 0 both
  // shear lines print zero in lbs.
  circle = pipe;
  circle.i_Elastic_Shape = 2;
  circle.Shear_Capacity = 0.0;
  Run_State.i_Section = 2;
  Echo_Elastic_Plastic_Section();
  Pile_Section& hpile = Pile_Sections.Section[3];
  // A default section, so every H-pile value prints as zero; type 11 with shape 4 is named Strong
  // H-Pile.
  hpile = Pile_Section{};
  hpile.i_Section_Type = 11;
  hpile.i_Elastic_Shape = 4;
  Run_State.i_Section = 3;
  Echo_Elastic_Section();
  report = Closed_Report();
  EXPECT_TRUE(Has_Block(report, {At56("   Shear Capacity at top of section", "=       0.0000 lbs"),
                                 At56("   Shear Capacity at bottom of section", "=       0.0000 lbs"),
                                 "   Section 3 is an elastic pile",
                                 At56("   Cross-sectional Shape", "= Strong H-Pile"),
                                 At56("   Length of section", "=       0.0000 ft"),
                                 At56("   Flange Width", "=       0.0000 in"),
                                 At56("   Section Depth", "=       0.0000 in"),
                                 At56("   Flange Thickness", "=       0.0000 in"),
                                 At56("   Web Thickness", "=       0.0000 in"),
                                 At56("   Section Area", "=       0.0000 sq. in"),
                                 At56("   Moment of Inertia", "=       0.0000 in^4"),
                                 At56("   Elastic Modulus", "=       0.0000 psi")}));
  // The modulus line is the last one written, so the H-pile block has no shear line.
  EXPECT_EQ(report.back(), At56("   Elastic Modulus", "=       0.0000 psi"));
}

TEST_F(Echo_Block, VoidCoreAndMillimetreWidths) {
  // Read gives the tables the echo needs; only section 1 and the two profile widths are changed
  // afterwards.
  ASSERT_EQ(Read(Small_Input()), 0);
  Run_Options.IUNITS = 2;
  Set_Unit_Labels(2);
  Pile_Section& s = Pile_Sections.Section[1];
  s.i_Section_Type = 3;
  // With the core not filled, the type-3 section is echoed as casing with a void core.
  s.b_FillCoreWithConcrete = 0;
  s.SectionDiameter = 0.9;
  // Widths are stored in metres and shown in millimetres, so 0.9 becomes 900.00. The depths 0 and
  // 60 are shown as they stand, in metres.
  Section_Profile.Width[1] = Section_Profile.Width[2] = 0.9;
  Echo_Pile_Properties();
  const auto report = Closed_Report();
  EXPECT_TRUE(Has_Block(report, {"               meters         millimeters ", "-----      -------------     -------------",
                                 "  1             0.000            900.00", "  2            60.000            900.00"}));
  EXPECT_NE(Find_Line(report, "   Section 1 is a drilled shaft with casing and void core"), report.size());
  EXPECT_NE(Find_Line(report, At56("   Section Diameter", "=     0.900000 m")), report.size());
}

// Whole runs whose input fails a check of the echo.
TEST_F(Echo_Run, InputChecksOfTheEcho) {
  // Each case is one whole run of the small input with text replaced.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> changes;
    // The value Run returns, which equals the run's error number.
    int status;
    std::vector<std::string> block;  // in the report and in the runtime message file
    bool completed;                  // "Output of input data completed" written
  };
  // The section text of the small input; replacing it with nothing leaves zero sections.
  const std::string no_sections = Small_Sections();
  // Only the 6000-cycle case lets the echo finish. The other four stop before "Output of input
  // data completed" is written.
  const Case cases[] = {
      // A pile width of zero is refused where the section is read, before the
      // echo (Echo_Block.PileWidthOfZero has the echo's own check).
      {"pile width of zero",
       {{"36.0\n36.0\n1017", "0.0\n36.0\n1017"}},
       136,
       {"", "", "**** Input Data Error No. 36 ****", "",
        "Problem:  Section 1: the diameter at the top is 0; it must be greater than 0."},
       false},
      {"no pile sections",
       {{no_sections, ""}},
       117,
       {"", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 0", ""},
       false},
      {"pile half a foot below the soil profile",
       {{"60.0\n2\n3600000.0", "60.5\n2\n3600000.0"}},
       118,
       {"**** Input Data Error No. 18 ****", "",
        "Problem: The depth at the bottom of the lowermost soil layer is   6.0000E+01",
        "         This depth is higher than the tip of the pile at   6.0500E+01.",
        "Solution: Increase the depth of the soil profile or shorten the pile length.", ""},
       false},
      {"one cycle of loading",
       {{"Loading STATIC\n", "Loading CYCLIC\n1.0\n"}},
       122,
       {"**** Input Data Error No. 22 ****", "", "Loading was specified as cyclic, but the number of cycles of ",
        "loading was specified as            1 (must range from 2 to 5000).", ""},
       false},
      {"6000 cycles of loading",
       {{"Loading STATIC\n", "Loading CYCLIC\n6000.0\n"}},
       128,
       {"", "", "**** Input Data Error No. 28 ****", "",
        "Problem:  Cyclic loading type was specified and the number of cycles of loading",
        "are outside the valid range of 2 to 5,000.", "",
        "Solution:  Either correct the number of cycles of loading to be within 2 to 5,000.",
        "or specify static loading.", "Number of cycles of loading = 6000", "", ""},
       true},
  };
  // EXPECT rather than ASSERT, so a failing case does not hide the ones after it.
  for (const Case& c : cases) {
    EXPECT_EQ(Run(Small_Input(c.changes)), c.status) << c.name << "\n" << Messages();
    const auto report = Report_Lines();
    const auto messages = Message_Lines();
    EXPECT_TRUE(Has_Block(report, c.block)) << c.name << "\n" << Report();
    EXPECT_TRUE(Has_Block(messages, c.block)) << c.name << "\n" << Messages();
    // Completion is judged by whether that line occurs anywhere in the message file.
    EXPECT_EQ(Find_Line(messages, "Output of input data completed") != messages.size(), c.completed) << c.name;
  }
}

// A pile width of zero in the section profile is input error 27 of the echo;
// the reader refuses such widths, so the profile is changed after reading. The
// error inside the pile properties leaves the rest of the echo running.
TEST_F(Echo_Block, PileWidthOfZero) {
  // The input is read as given; the zero width is set afterwards, where only the echo can catch
  // it.
  ASSERT_EQ(Read(Small_Input()), 0);
  Section_Profile.Width[1] = 0.0;
  Echo_Input_Data();
  EXPECT_EQ(Run_State.i_Error_Number, 127);
  const std::vector<std::string> block = {"",
                                          "**** Input Data Error No. 27 ****",
                                          "",
                                          "Problem:  Zero values for one of the following values were entered for ",
                                          "          one or more values of pile diameter.",
                                          "",
                                          "Solution: NONE of these values may be zero. Correct the pile property ",
                                          "          data in your input data.",
                                          ""};
  // The output files are closed before the report is read back.
  Close_Output_Files();
  const auto report = Report_Lines();
  EXPECT_TRUE(Has_Block(report, block));
  EXPECT_TRUE(Has_Block(Message_Lines(), block));
  // The searches below start at the error line, so they only find sections written after the
  // error.
  const size_t error = Find_Line(report, "**** Input Data Error No. 27 ****");
  ASSERT_LT(error, report.size());
  // Later sections are still echoed after error 27.
  EXPECT_LT(Find_Line(report, "                       Ground Slope and Pile Batter Angles", error), report.size());
  EXPECT_LT(Find_Line(report, "                               Static Loading Type", error), report.size());
}

// With one cycle, input error 28 is found while echoing and input error 22 in
// the final checks; 22 is the run's error.
TEST_F(Echo_Run, TooFewCyclesGiveBothCycleErrors) {
  // Error 22 is returned even though error 28 is written earlier in the report.
  EXPECT_EQ(Run(Small_Input({{"Loading STATIC\n", "Loading CYCLIC\n1.0\n"}})), 122);
  const auto report = Report_Lines();
  const size_t e28 = Find_Line(report, "**** Input Data Error No. 28 ****");
  EXPECT_LT(e28, Find_Line(report, "**** Input Data Error No. 22 ****"));
  // The count of cycles is printed as given, here 1.
  EXPECT_NE(Find_Line(report, "Number of cycles of loading = 1"), report.size());
}

// A run of bending properties only checks only the number of property points:
// a soil profile shorter than the pile is no error, and no soil is echoed.
TEST_F(Echo_Run, BendingPropertiesOnlyChecksOnlyThePropertyPoints) {
  // This turns on bending properties only, shortens the soil profile to 50 ft under a 60 ft pile,
  // and replaces the lateral load cases with axial thrusts alone.
  const std::string input = Small_Input({{"ComputeEIOnly NO", "ComputeEIOnly YES"},
                                         {"1, 0.0, 60.0", "1, 0.0, 50.0"},
                                         {"LOADING\n1\n1, 1, 20000.0, 1200000.0, 100000.0, 1\n",
                                          "AXIAL THRUST LOADS\n1\n1 100000.0\n"}});
  EXPECT_EQ(Run(input), 0) << Messages();
  const auto report = Report_Lines();
  EXPECT_NE(Find_Line(report, "   Section 1 is an elastic pile"), report.size());
  // Neither the ground-slope section nor the loading-type section is echoed in such a run.
  EXPECT_EQ(Find_Line(report, "                       Ground Slope and Pile Batter Angles"), report.size());
  EXPECT_EQ(Find_Line(report, "                               Static Loading Type"), report.size());
  EXPECT_NE(Find_Line(Message_Lines(), "Output of input data completed"), Message_Lines().size());
}

// Checks that input read by the engine cannot fail (the reader keeps the first
// unit-weight depth at the ground surface), run on changed tables.
TEST_F(Echo_Block, FinalChecksOnChangedTables) {
  struct Case {
    const char* name;
    // A captureless lambda, so it converts to a plain function pointer that edits the tables after
    // reading.
    void (*change)();
    int error;
    std::vector<std::string> block;
  };
  const Case cases[] = {
      {"one property point",
       [] { Section_Profile.i_Num_Section_Points = 1; },
       117,
       {"", "", "**** Input Data Error No. 17 ****", "",
        "The number of points to define the pile properties is 2 to 40, not the input value of 1", "",
        "The number of input values for pile diameter = 1 ", "Please add the properties for the tip of the pile.",
        ""}},
      {"unit weight starts below the ground",
       [] { Soil_Layers.Depth_Pts_Wt[1] = 1.0; },
       119,
       {"**** Input Data Error No. 19 ****", "", "The depth of the first point of the data for effective unit",
        "is located at       1.0000 below the top of the pile.", "The ground surface is located at       0.0000.",
        "The first point for the effective unit weight should be located",
        "at the same elevation as the ground surface.", ""}},
      {"unit weight starts above the ground",
       [] {
         Soil_Layers.GroundSurfaceDepth = 2.5;
         Soil_Layers.Depth_Pts_Wt[1] = 1.5;
       },
       120,
       {"**** Input Data Error No. 20 ****", "", "Problem:  The first depth of the soil profile is located at 1.5000",
        "          below the top of the pile.", "          The ground surface is elevation is located at 2.5000.",
        "Solution: Correct the input data so that the first depth of the soil profile ",
        "          data is be located at the same elevation as the ground surface.", ""}},
      {"p-multipliers start above the ground",
       [] {
         // The ground and the first unit-weight depth are kept together, so only the p-multiplier
         // depth 0 is out of place.
         Soil_Layers.GroundSurfaceDepth = Soil_Layers.Depth_Pts_Wt[1] = 2.0;
         Run_Options.b_UsePYModifiers = -1;
         PY_Modifiers.i_Num_PY_Modifiers = 2;
         PY_Modifiers.PYMod_Depth[1] = 0.0;
         PY_Modifiers.PYMod_Depth[2] = 60.0;
       },
       121,
       {"**** Input Data Error No. 21 ****", "", "Problem:  The depth for the first data for p-multipliers is ",
        "          located at   0.0000E+00 below the top of the pile.",
        "          The ground surface is located at   2.0000E+00.",
        "Solution: Correct the input data so that the first depth for ",
        "          the p-multiplier data is the same as the elevation as the ", "          ground surface.", ""}},
  };
  for (const Case& c : cases) {
    // Each case reopens both output files so that its blocks are checked apart from earlier cases.
    Report_File().Open("out.lp9o", '.');
    Message_File().Open("out.lp9r", '.');
    // The tables are reread for each case, undoing the previous case's change before this one is
    // made.
    ASSERT_EQ(Read(Small_Input()), 0) << c.name;
    c.change();
    Echo_Input_Data();
    EXPECT_EQ(Run_State.i_Error_Number, c.error) << c.name;
    const auto report = Closed_Report();
    const auto messages = Message_Lines();
    EXPECT_TRUE(Has_Block(report, c.block)) << c.name << "\n" << Report();
    EXPECT_TRUE(Has_Block(messages, c.block)) << c.name << "\n" << Messages();
    // None of these checks let the echo write its completion line.
    EXPECT_EQ(Find_Line(messages, "Output of input data completed"), messages.size()) << c.name;
    // Cleared after each case so that the p-multiplier flag does not outlast the case that set it.
    Run_Options.b_UsePYModifiers = 0;
  }
}

// Distributed loads for individual cases: a case of two points gets its count
// line alone, a case of three its table.
TEST_F(Echo_Block, DistributedLoadsForIndividualCases) {
  // Starts from default options so only the flags set here decide the layout.
  Run_Options = Run_Options_Table{};
  Set_Unit_Labels(1);
  Run_Options.b_DistLoadAll = -1;
  Load_Cases.i_Num_Load_Cases = 2;
  // Load case 1 has two points and case 2 has three.
  Load_Cases.i_DL_NPts[1] = 2;
  Load_Cases.i_DL_NPts[2] = 3;
  for (int i = 1; i <= 3; ++i) {
    // Index [point][case]: this fills case 2 with depths 0, 120 and 240 and loads 10.5, 21 and
    // 31.5.
    Load_Cases.DL_Depth[i][2] = 120.0 * (i - 1);
    Load_Cases.DL_Load[i][2] = 10.5 * i;
  }
  Echo_Distributed_Loads();
  std::vector<std::string> expected = Heading("Distributed Lateral Loading for Individual Load Cases");
  const std::vector<std::string> lines = {
      "Distributed lateral load intensity for Load Case 1 defined using 2 points",
      "",
      "Distributed lateral load intensity for Load Case 2 defined using 3 points",
      "",
      "Point           Depth X            Dist. Load",
      " No.               in                lb/in",
      "-----          ----------          ----------",
      "  1               0.000              10.500",
      "  2             120.000              21.000",
      "  3             240.000              31.500",
      "",
      "",
  };
  expected.insert(expected.end(), lines.begin(), lines.end());
  // The whole report must equal the heading, one count line per case, and only case 2's table.
  EXPECT_EQ(Closed_Report(), expected);
}

}  // namespace
}  // namespace nelvo::test
