// The top of the report and the options block: a whole run of a small input
// compared line by line with the layouts, the file block in both forms, the
// date line, and the options block with the convergence tolerance default.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "echo_support.h"
#include "report/echo_options.h"
#include "report/report_header.h"
#include "report_io/report_helpers.h"

namespace nelvo::test {
namespace {

using Echo_Run = Run_Dir;

// Pads with blanks up to `width` and cuts anything longer, so every part of a split name can be
// compared at its fixed width; for example, Padded("C:", 3) gives "C: ".
std::string Padded(std::string text, size_t width) {
  text.resize(width, ' ');
  return text;
}

// The report of the small US input from its first line to the end of the
// options block, with the date line checked and then taken out.
TEST_F(Echo_Run, HeaderTitleAndOptionsOfASmallInput) {
  // A non-zero status stops the test and prints the message file's text, so a failed read shows
  // why.
  ASSERT_EQ(Run(Small_Input()), 0) << Messages();
  std::vector<std::string> report = Report_Lines();

  const std::string equals(80, '=');
  // "Nelvo for Windows, Version " and the 9 characters of "NELVO 0.1" centred
  // on column 41: 41 - 36 / 2 = column 23.
  std::vector<std::string> expected = {
      equals,
      "",
      "                      Nelvo for Windows, Version NELVO 0.1",
      "",
      "                 Analysis of Individual Piles and Drilled Shafts",
      "                Subjected to Lateral Loading Using the p-y Method",
      equals,
      "",
      "",
      Rule(),
      "                             Files Used for Analysis",
      Rule(),
      "",
      "Path to file locations:",
      "",  // in.dat has no directory part
      "",
      "Name of input data file:      ",
      "in.dat",
      "",
      "Name of output report file:   ",
      "out.lp9o",
      "",
      "Name of plot output file:     ",
      "out.lp9p",
      "",
      "Name of runtime message file: ",
      "out.lp9r",
      "",
      "",
      "",
      Rule(),
      "                            Date and Time of Analysis",
      Rule(),
      "",
      "<date>",
      "",
      "",
      "",
      Rule(),
      "                                  Problem Title",
      Rule(),
      "",
      // The title lines as given, without the blanks that pad them.
      "Echo of a small input",
      "Second title line",
      "",
      "",
      "",
      "",
      "",
      "",
      Rule(),
      "                          Program Options and Settings",
      Rule(),
      "",
      "Computational Options:",
      " - Use unfactored loads in computations (conventional analysis)",
      "Engineering Units Used for Data Input and Computations:",
      " - US Customary System Units (pounds, feet, inches)",
      "",
      "Analysis Control Options:",
      " - Maximum number of iterations allowed                =          100",
      " - Deflection tolerance for convergence                =   1.0000E-05 in",
      " - Maximum allowable deflection                        =     100.0000 in",
      " - Number of pile increments                           =          100",
      "",
      "Loading Type and Number of Cycles of Loading:",
      " - Static loading specified",
      "",
      " - Use of p-y modification factors for p-y curves not selected",
      " - No distributed lateral loads are entered",
      " - Loading by lateral soil movements acting on pile not selected",
      " - Input of shear resistance at the pile tip not selected",
      " - Computation of pile-head foundation stiffness matrix not selected",
      " - Push-over analysis of pile not selected",
      " - Buckling analysis of pile not selected",
      "",
      "Output Options:",
      " - Output files use decimal points to denote decimal symbols.",
      " - Values of pile-head deflection, bending moment, shear force, and ",
      "   soil reaction are printed for full length of pile.",
      " - Printing Increment (nodal spacing of output points) = 1",
      " - No p-y curves to be computed and reported for user-specified depths",
      " - Print using wide report formats",
      "",
      "",
      "",
      Rule(),
      "                     Pile Structural Properties and Geometry",
  };
  // The check stops the test before report[34] is read, and it makes the later resize only ever
  // drop lines.
  ASSERT_GE(report.size(), expected.size());
  // The run's one changing line: 15 blanks, the date, "Time:" from column 51.
  const std::string date = report[34];
  // Index 34 is the "<date>" slot of the expected list. The hour may be a blank and one digit ("
  // 9:04:07"), while minutes and seconds always have two digits.
  EXPECT_TRUE(std::regex_match(date, std::regex("               Date:  (January|February|March|April|May|June|July|"
                                                "August|September|October|November|December) [0-9]{1,2}, [0-9]{4} +"
                                                "Time:  [ 0-9][0-9]:[0-9]{2}:[0-9]{2}")))
      << date;
  // Index 50 is column 51, so "Time:" stays in place whatever the length of the month name.
  EXPECT_EQ(date.find("Time:"), 50u) << date;
  // After the placeholder swap and the cut at the pile-properties heading, the rest of the report
  // is compared line for line.
  report[34] = "<date>";
  report.resize(expected.size());
  EXPECT_EQ(report, expected);

  const std::vector<std::string> messages = Message_Lines();
  // The message file writes its own block. Its labels are padded differently from the report's:
  // "Path to file locations:" is filled to 30 characters here, and the output-report label ends in
  // two blanks, not three.
  EXPECT_TRUE(Has_Block(messages, {"Output of input data begun", "", "File Path and Names Used for Analysis:", "",
                                   "Path to file locations:       ", "", "", "Name of input data file:      ",
                                   "in.dat", "", "Name of output report file:  ", "out.lp9o", "",
                                   "Name of plot output file:     ", "out.lp9p", "",
                                   "Name of runtime message file: ", "out.lp9r", "", "",
                                   "Output of input data completed", ""}));
}

TEST_F(Echo_Block, VersionLineIsCentredOnColumn41) {
  // The wanted columns follow from centring the 27-character prefix plus the tag, with trailing
  // blanks dropped, on column 41. "ABCDEFGHIJK" gives 38 characters and 41 - 19 = 22; "ABCDE
  // " gives 32 characters and 41 - 16 = 25.
  for (const auto& [tag, column] : {std::pair<std::string, size_t>{"ABCDEFGHIJK", 22}, {"ABCDE      ", 25}}) {
    // Each case writes from the start of the report, so lines[2] is the version line of this tag
    // alone.
    Report_File().Rewind();
    Run_State.Release_Tag = tag;
    Run_Options.b_PrintNarrowReport = 0;
    Write_Report_Header();
    const auto lines = Closed_Report();
    ASSERT_GT(lines.size(), 2u);
    // find returns a 0-based index, hence column - 1.
    EXPECT_EQ(lines[2].find("Nelvo for Windows, Version "), column - 1) << lines[2];
    // Whatever follows the 27-character prefix must be the tag with its trailing blanks cut.
    EXPECT_EQ(lines[2].substr(column - 1 + 27), tag.substr(0, tag.find_last_not_of(' ') + 1));
    // The report is opened again so the next case has a file to write to.
    Report_File().Open("out.lp9o", '.');
  }
}

TEST(File_Name_Parts, DriveDirectoryBaseAndExtension) {
  struct Case {
    std::string name, drive, directory, base, extension;
  };
  const Case cases[] = {
      {"C:\\Work\\Piles\\test1.dat", "C:", "\\Work\\Piles\\", "test1", ".dat"},
      {"/home/eng/run.2/pile.data.nelvo", "", "/home/eng/run.2/", "pile.data", ".nelvo"},
      {"plain", "", "", "plain", ""},
  };
  for (const Case& c : cases) {
    // The 20 trailing blanks stand for a fixed-length name field. The parts come back padded:
    // drive 3, directory 256, base 256, extension 5. The base keeps every dot but the last
    // ("pile.data"), and the directory keeps its closing separator.
    const Path_Parts p = Split_File_Name(c.name + std::string(20, ' '));
    EXPECT_EQ(p.drive, Padded(c.drive, 3)) << c.name;
    EXPECT_EQ(p.directory, Padded(c.directory, 256)) << c.name;
    EXPECT_EQ(p.base, Padded(c.base, 256)) << c.name;
    // Only an extension shorter than 5 characters is compared padded; ".nelvo" has 6 and is
    // compared as it is.
    EXPECT_EQ(p.extension, c.extension.size() < 5 ? Padded(c.extension, 5) : c.extension) << c.name;
  }
}

// The report shows the directory without the drive; the message file shows both.
TEST_F(Echo_Block, WideFileBlockOfAWindowsPath) {
  Run_State.InputFileName = "C:\\Work\\Piles\\test1.dat";
  Run_State.PlotFileName = "pile_results.plotdata";  // an extension longer than 5 characters
  Run_Options.b_PrintNarrowReport = 0;
  Write_Report_Header();
  const auto report = Closed_Report();
  // A 21-character plot name is printed whole in both files, so the 5-character extension width
  // does not cut it.
  EXPECT_TRUE(Has_Block(report, {"Name of plot output file:     ", "pile_results.plotdata"}));
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Name of plot output file:     ", "pile_results.plotdata"}));
  // The report drops the "C:" drive from the path and joins base and extension as "test1.dat".
  EXPECT_TRUE(Has_Block(report, {"Path to file locations:", "\\Work\\Piles\\", "", "Name of input data file:      ",
                                 "test1.dat", "", "Name of output report file:   ", "out.lp9o"}));
  EXPECT_TRUE(Has_Block(Message_Lines(),
                        {"File Path and Names Used for Analysis:", "", "Path to file locations:       ",
                         "C:\\Work\\Piles\\", "", "Name of input data file:      ", "test1.dat"}));
}

TEST_F(Echo_Block, NarrowFileBlockWrapsLongPathsAt80Columns) {
  // A 100-character directory is longer than one 80-column line.
  const std::string directory = "/" + std::string(98, 'd') + "/";  // 100 characters
  Run_State.InputFileName = directory + "pile.dat";
  // -1 selects the narrow form; the path then splits into its first 80 characters and the last 20
  // padded to 80, and every name is padded to 80.
  Run_Options.b_PrintNarrowReport = -1;
  Write_Report_Header();
  const auto report = Closed_Report();
  EXPECT_TRUE(Has_Block(report, {"Path to file locations on this computer:", directory.substr(0, 80),
                                 Padded(directory.substr(80), 80), "", "Name of the input data file:      ",
                                 Padded("pile.dat", 80), "", "Name of the output report file:   ",
                                 Padded("out.lp9o", 80), "", "Name of the plot output file:     ",
                                 Padded("out.lp9p", 80), "", "Name of the runtime message file: ",
                                 Padded("out.lp9r", 80)}));
  // The message file holds the whole path on one line, with no split.
  EXPECT_TRUE(Has_Block(Message_Lines(), {"Path to file locations on this computer:       ", directory, "",
                                          "Name of the input data file:      ", "pile.dat"}));
}

TEST_F(Echo_Block, PathTextWritesEachNonBlankPiece) {
  // 250 characters are three pieces of 80 and one of 10. Only the empty path writes a padded blank
  // line, and the last piece keeps its own length.
  Write_Path_Text("");  // no directory: one line of 80 blanks
  Write_Path_Text(std::string(250, 'x'));
  const auto report = Closed_Report();
  EXPECT_EQ(report, (std::vector<std::string>{std::string(80, ' '), std::string(80, 'x'), std::string(80, 'x'),
                                              std::string(80, 'x'), std::string(10, 'x')}));
}

TEST_F(Echo_Block, DateLineOfAGivenTime) {
  // Each valid date writes the date line and two blank lines. Months are 1 to 12, so month 13
  // writes no lines at all, not even the blanks.
  Write_Date_Time_Line(2016, 3, 5, 9, 4, 7);
  Write_Date_Time_Line(2016, 13, 5, 9, 4, 7);  // no such month: nothing
  Write_Date_Time_Line(1999, 12, 31, 23, 59, 58);
  const auto report = Closed_Report();
  // The shorter date "March 5, 2016" is padded so "Time:" starts in the same column as in the
  // December line.
  EXPECT_EQ(report, (std::vector<std::string>{
                        "               Date:  March 5, 2016               Time:   9:04:07", "", "",
                        "               Date:  December 31, 1999           Time:  23:59:58", "", ""}));
}

// Options that are not the defaults, all at once: SI units, LRFD, cyclic
// loading, every switch set, decimal comma, summary only, narrow report.
TEST_F(Echo_Block, OptionsBlockWithEverySwitchSet) {
  // Opening with ',' makes the report's numbers use a decimal comma ("2,5400E-05").
  Report_File().Open("out.lp9o", ',');
  Run_State.DecimalSeparator = "COMMA";
  Run_Options_Table& o = Run_Options;
  // Starting from the table's defaults keeps earlier tests from leaking flags into this one.
  o = Run_Options_Table{};
  o.IUNITS = 2;
  Set_Unit_Labels(2);
  o.b_UseLRFD = -1;
  o.IterationsLimit = 500;
  o.ConvergenceTolerance = 2.54e-5;
  o.MaxDeflectionLimit = 2.5;
  o.NumberPileIncrements = 200;
  o.b_CyclicLoading = -1;
  // 2.9 cycles is shown as "2", so the count is cut, not rounded.
  o.NumCycles = 2.9;
  for (int* flag : {&o.b_UsePYModifiers, &o.b_DistLoadOne, &o.b_DistLoadAll, &o.b_SoilMoveOne, &o.b_SoilMoveAll,
                    &o.b_UseTipShear, &o.b_ComputeKmatrix, &o.b_ComputePushover, &o.b_ComputePileBuckling,
                    &o.b_PrintSummaryOnly, &o.b_PrintNarrowReport})
    *flag = -1;
  // The p-y printing switch holds 1 here, not -1 like the other flags. The echo still reports p-y
  // curves at user-specified depths.
  o.b_PrintPYCurves = 1;
  Echo_Program_Options();
  const auto report = Closed_Report();
  std::vector<std::string> expected = Heading("Program Options and Settings");
  const std::vector<std::string> lines = {
      "Computational Options:",
      " - Use Load and Resistance Factors (LRFD) in computations",
      "Engineering Units Used for Data Input and Computations:",
      " - International System Units (kilonewtons, meters, millimeters)",
      "",
      "Analysis Control Options:",
      " - Maximum number of iterations allowed                =          500",
      " - Deflection tolerance for convergence                =   2,5400E-05 m",
      " - Maximum allowable deflection                        =       2,5000 m",
      " - Number of pile increments                           =          200",
      "",
      "Loading Type and Number of Cycles of Loading:",
      " - Cyclic loading specified",
      " - Number of cycles of loading                         =            2 cycles ",
      " - Analysis uses p-y modification factors for p-y curves",
      " - Analysis includes loading by one distributed lateral load acting on pile",
      " - Analysis includes loading by multiple distributed lateral loads acting on pile",
      " - Analysis includes loading by one lateral soil movement profile acting on pile",
      " - Analysis includes loading by multiple lateral soil movement profiles acting on pile",
      " - Analysis includes tip shear resistance for short pile or shaft",
      " - Compute pile-head foundation stiffness matrix  ",
      " - Compute push-over analysis of pile for specified deflections",
      " - Compute buckling analysis of pile for specified loading",
      "",
      "Output Options:",
      " - Output files use decimal commas to denote decimal symbols.",
      " - Report only summary tables of pile-head deflection, maximum bending moment,",
      "   and maximum shear force in output report file.",
      " - p-y curves computed and reported at user-specified depths",
      " - Print using narrow report formats",
      "   (Note: Some output information is omitted from the narrow report formats)",
      "",
      "",
  };
  expected.insert(expected.end(), lines.begin(), lines.end());
  EXPECT_EQ(report, expected);
  // A tolerance above 0 is left exactly as set.
  EXPECT_EQ(o.ConvergenceTolerance, 2.54e-5);
}

// Each case: the options set, the lines that must appear and those that must not.
TEST_F(Echo_Block, OptionLinesChosenByTheirOwnFlags) {
  struct Case {
    const char* name;
    // The cases hold capture-free lambdas, which convert to this plain function pointer.
    void (*set)(Run_Options_Table&);
    std::vector<std::string> present, absent;
  };
  const std::string dist_all = " - Analysis includes loading by multiple distributed lateral loads acting on pile";
  const std::string no_dist = " - No distributed lateral loads are entered";
  const std::string move_all = " - Analysis includes loading by multiple lateral soil movement profiles acting on pile";
  const std::string no_move = " - Loading by lateral soil movements acting on pile not selected";
  // Each case sets one switch only. Setting an ALL flag alone still leaves the "not selected" line
  // of the other kind of loading. Analysis type 2 drops the control options, the load-factor line
  // and the loading lines, but keeps the output options.
  const Case cases[] = {
      {"distributed loads ALL", [](Run_Options_Table& o) { o.b_DistLoadAll = -1; }, {dist_all, no_move}, {no_dist}},
      {"soil movement ALL", [](Run_Options_Table& o) { o.b_SoilMoveAll = -1; }, {no_dist, move_all}, {no_move}},
      {"bending properties only",
       [](Run_Options_Table& o) { o.i_Analysis_Type = 2; },
       {" - Compute nonlinear bending properties of pile only", "Output Options:",
        " - Output files use decimal points to denote decimal symbols.", " - Print using wide report formats"},
       {"Analysis Control Options:", " - Use unfactored loads in computations (conventional analysis)", no_dist,
        " - No p-y curves to be computed and reported for user-specified depths"}},
  };
  for (const Case& c : cases) {
    Report_File().Open("out.lp9o", '.');
    // Each case starts from default options, so only its own flag differs.
    Run_Options = Run_Options_Table{};
    Set_Unit_Labels(1);
    c.set(Run_Options);
    Echo_Program_Options();
    const auto report = Closed_Report();
    // Find_Line gives report.size() when no line matches, which is the test for both present and
    // absent lines.
    for (const auto& l : c.present) EXPECT_NE(Find_Line(report, l), report.size()) << c.name << ": " << l;
    for (const auto& l : c.absent) EXPECT_EQ(Find_Line(report, l), report.size()) << c.name << ": " << l;
  }
}

// A tolerance that is not greater than 0 is shown as read, then replaced (US:
// 1e-6 in; SI: 2.54e-8 m, the same length, although the note says 2.54E-07).
TEST_F(Echo_Block, ConvergenceToleranceDefault) {
  struct Case {
    int units;
    double tolerance, after;
    std::string shown, note;
  };
  const Case cases[] = {
      {1, 0.0, 1.0e-6, "   0.0000E+00 in", "(Specified convergence tolerance of 0 reset by program to 0.000001 inches)"},
      {2, -1.0e-3, 2.54e-8, "  -1.0000E-03 m", "(Specified convergence tolerance of 0 reset by program to 2.54E-07 meters)"},
      {1, 1.0e-4, 1.0e-4, "   1.0000E-04 in", ""},
  };
  for (const Case& c : cases) {
    Report_File().Open("out.lp9o", '.');
    Run_Options = Run_Options_Table{};
    Run_Options.IUNITS = c.units;
    Set_Unit_Labels(c.units);
    Run_Options.ConvergenceTolerance = c.tolerance;
    Echo_Program_Options();
    EXPECT_EQ(Run_Options.ConvergenceTolerance, c.after);
    const auto report = Closed_Report();
    EXPECT_NE(Find_Line(report, At56(" - Deflection tolerance for convergence", "=" + c.shown)), report.size());
    // When the tolerance is replaced, its note follows the wide-format line and three blank lines
    // close the block. Otherwise only two blank lines follow, so the tail is five lines or three.
    const std::vector<std::string> tail(report.end() - (c.note.empty() ? 3 : 5), report.end());
    if (c.note.empty())
      EXPECT_EQ(tail, (std::vector<std::string>{" - Print using wide report formats", "", ""}));
    else
      EXPECT_EQ(tail, (std::vector<std::string>{" - Print using wide report formats", c.note, "", "", ""}));
  }
}

}  // namespace
}  // namespace nelvo::test
