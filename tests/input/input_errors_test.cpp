// Every input error of the input reader, run through LGO on small fixture files:
// the status, the end line, and the first lines of the error block in the report
// and (where the block goes there) the runtime message file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lgo.h"
#include "input/input_test_support.h"
#include "tables/load_cases.h"

namespace nelvo::test {
namespace {

// Bit flags: kBoth is kReport | kMessages, so `where & kMessages` selects the blocks that must
// also appear in the message file.
enum Where { kReport = 1, kMessages = 2, kBoth = 3 };

// Every block in Cases has at least three lines, since lines[0] to lines[2] are used for the
// report-only check and lines[2] labels failure messages.
struct Block {
  Where where;                     // the files that get the block
  std::vector<std::string> lines;  // consecutive lines, exactly
};

// status is 100 plus the input error number; the test subtracts 100 to build the end line. Each
// mention is a substring that must appear somewhere in the flattened report.
struct Error_Case {
  std::string fixture;                // tests/fixtures/input/<name>.nelvo
  int status;                         // 100 + input error number
  std::vector<Block> blocks;
  std::vector<std::string> mentions;  // texts the report names (line, section, token, count)
};

// Lets gtest print a case as its fixture name instead of the raw bytes of the struct.
void PrintTo(const Error_Case& c, std::ostream* os) { *os << c.fixture; }

const std::string kUnrecognized = "The following line is unrecognized or is out-of-order";

// The error 99 block for a line that is unrecognised or out of order: two blank lines, a five-star
// heading, the message, and the offending line echoed padded to 256 columns, then two blank lines.
// A blank input line is therefore echoed as 256 blanks.
std::vector<std::string> Line_Block(const std::string& line) {
  return {"", "", "***** Input Error No. 99 *****", "", kUnrecognized, "", Pad256(line), "", ""};
}

// Only the first four lines of a four-star data error block; the text that follows is checked
// through the case's mentions instead.
std::vector<std::string> Heading(int n) {
  return {"", "", "**** Input Data Error No. " + std::to_string(n) + " ****", ""};
}

// The five-star LRFD heading, the given text lines, then two closing blank lines.
std::vector<std::string> Lrfd_Block(int n, std::vector<std::string> text) {
  std::vector<std::string> b = {"", "", "***** Input Data Error No. " + std::to_string(n) + " *****", ""};
  b.insert(b.end(), text.begin(), text.end());
  b.insert(b.end(), {"", ""});
  return b;
}

// The tolerance blocks open with a single blank line rather than the two in Heading, then carry
// two text lines and one closing blank.
std::vector<std::string> Tolerance_Block(int n, const std::string& l1, const std::string& l2) {
  return {"", "**** Input Data Error No. " + std::to_string(n) + " ****", "", l1, l2, ""};
}

// A function-local static, so the vector is built once, on the first call; k61 and the shared
// texts are locals used only while building it.
const std::vector<Error_Case>& Cases() {
  // The trailing blanks in these lines are part of the expected text, since block lines must match
  // exactly.
  const std::string k61[] = {
      "", "**** INPUT ERROR NO. 61 ****", "",
      "There is an error in the definition of the depth range for the top soil layer.",
      "Problem:  The depth of the bottom of the top soil layer is less than or equal to zero. ",
      "          This may cause the algorithm  for layering correction to p-y curves to ",
      "          generate incorrect p-y curves for layers below the top layer.",
      "Solution: The top soil layer must extend from the ground surface to below the pile head. ",
      "          Soil layer 1 must be defined so that the vertical effective stress at the pile ",
      "          head is correctly generated with the correct vertical thickness for the top layer. ",
      "          One way to correct the input data is to combine the upper soil layers into a single ",
      "          layer with an effective unit weight that results in the correct effective stress ",
      "          at the pile head and to extend the upper layer to just below the top of the pile.",
      ""};
  // The same text serves both the 1-point and the 51-point case of error 95.
  const std::string k95_points = "Number of distributed load points for LRFD load number 1 is outside of the valid "
                                 "range of 0 or 2 to 50.";
  // Shared by the three soil-movement cases; the second-profile case expects the same block as the
  // one-point case.
  const std::string k53_rule = "The number of lines of soil movement data cannot be less than 2 or exceed 100.";
  // Some cases expect a report-only block ahead of the common heading: the interaction code text
  // before its line block, and the K matrix, pushover and buckling "INPUT ERROR" blocks before
  // error 32. The error 81 and LRFD blocks go to the report only, and e72 expects one block each
  // for combinations 1 and 3.
  static const std::vector<Error_Case> cases = {
      // Unrecognised or out-of-order lines.
      {"e99_blank_line", 199, {{kBoth, Line_Block("")}}, {}},
      {"e99_lower_case", 199, {{kBoth, Line_Block("loading")}}, {}},
      {"e99_groupeff_off", 199, {{kBoth, Line_Block("1 0.0 1.0 1.0")}}, {}},
      {"e99_buckling_off", 199, {{kBoth, Line_Block("0")}}, {}},
      {"e99_interaction_code", 199,
       {{kReport, {"INPUT ERROR - Unrecognized command for interaction code option", "", ""}},
        {kBoth, Line_Block("ComputeInteraction YES")}},
       {}},
      // End of file before END or inside a read.
      {"e24_no_end", 124, {{kBoth, Heading(24)}}, {"line 7", "without the line END"}},
      {"e24_in_load_case", 124, {{kBoth, Heading(24)}}, {"line 7", "section LOADING", "load case line"}},
      {"e24_options_without_end", 124, {{kBoth, Heading(24)}}, {"section OPTIONS", "END OPTIONS"}},
      {"e24_short_title", 124, {{kBoth, Heading(24)}}, {"section TITLE", "title line"}},
      // Values that cannot be read as the number asked for.
      {"e26_integer_with_point", 126, {{kBoth, Heading(26)}},
       {"\"1.5\"", "line 6", "section LOADING", "number of load cases", "whole number"}},
      {"e26_text_for_real", 126, {{kBoth, Heading(26)}},
       {"Value 2", "\"soft\"", "line 8", "section SOIL LAYERS", "top parameters of layer 1"}},
      {"e26_integer_overflow", 126, {{kBoth, Heading(26)}},
       {"\"99999999999\"", "beyond the range of a whole number"}},
      {"e26_real_overflow", 126, {{kBoth, Heading(26)}}, {"\"1.0e999\"", "beyond the range of a real number"}},
      {"e26_print_increment_missing", 126, {{kBoth, Heading(26)}},
       {"\"END\"", "section OPTIONS", "print increment"}},
      {"e26_integer_with_exponent", 126, {{kBoth, Heading(26)}}, {"\"1E1\"", "section TIP SHEAR"}},
      // Counts beyond the room of their tables.
      {"e32_load_cases", 132, {{kBoth, Heading(32)}}, {"number of load cases", "line 6", "is 101", "at most 100"}},
      {"e32_axial_thrusts", 132, {{kBoth, Heading(32)}}, {"number of axial thrusts", "is 101", "at most 100"}},
      {"e32_distributed_load_points", 132, {{kBoth, Heading(32)}},
       {"distributed-load points", "is 51", "at most 50"}},
      {"e32_tip_shear_points", 132, {{kBoth, Heading(32)}}, {"tip shear points", "is 53", "at most 52"}},
      {"e32_py_modifiers", 132, {{kBoth, Heading(32)}}, {"p-y modifier points", "is 81", "at most 80"}},
      {"e32_py_output_depths", 132, {{kBoth, Heading(32)}}, {"p-y output depths", "is 101", "at most 100"}},
      {"e32_soil_layers", 132, {{kBoth, Heading(32)}}, {"number of soil layers", "is 41", "at most 40"}},
      {"e32_user_py_points", 132, {{kBoth, Heading(32)}}, {"user p-y curve", "is 50", "at most 49"}},
      {"e32_kmatrix_points", 132,
       {{kReport,
         {"**** INPUT ERROR ****", "", "Problem:  The number of point for K matrix  = 102 and exceeds the maximum of 101"}},
        {kBoth, Heading(32)}},
       {"is 102", "at most 101"}},
      {"e32_pushover_steps", 132,
       {{kReport, {"**** INPUT ERROR ****", "", "Problem:  The number of pushover steps = 102 and exceeds the maximum of 101"}},
        {kBoth, Heading(32)}},
       {"is 102", "at most 101"}},
      {"e32_buckling_loads", 132,
       {{kReport,
         {"**** INPUT ERROR ****", "", "Problem:  The number of pile buckling steps = 102 and exceeds the maximum of 101"}},
        {kBoth, Heading(32)}},
       {"is 102", "at most 101"}},
      // Soil model index outside 1 to 18.
      {"e34_model_index_0", 134, {{kBoth, Heading(34)}}, {"layer 1", "line 7", "is 0", "1 to 18"}},
      {"e34_model_index_19", 134, {{kBoth, Heading(34)}}, {"layer 2", "is 19", "1 to 18"}},
      // Options.
      {"e55_increments_39", 155,
       {{kBoth,
         {"**** Input Data Error No. 55 ****", "", "Problem:  The number of pile increments is less than 40.", "",
          "Solution: Increase the number of pile increments to more than 40, preferably more than 100 increments."}}},
       {}},
      {"e56_increments_501", 156,
       {{kBoth,
         {"**** Input Data Error No. 56 ****", "", "Problem:  The number of pile increments is more than 500.", "",
          "Solution: Limit the number of pile increments to 500 or less."}}},
       {}},
      {"e81_iterations_29", 181,
       {{kReport,
         {"***** Input Data Error No. 81 *****", "",
          "Problem: Input value for iterations limit = 29 and is less than 30 iteractions",
          "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}}},
       {}},
      {"e81_iterations_1001", 181,
       {{kReport,
         {"***** Input Data Error No. 81 *****", "",
          "Problem: Input value for iterations limit = 1001 and is more than 1,000 iteractions",
          "Solution:  Correct input value to be between 30 and 1000 iterations.", "", ""}}},
       {}},
      {"e75_deflection_limit_0", 175,
       {{kBoth,
         {"", "**** Input Data Error No. 75 ****", "",
          "Problem:  Input value for limiting pile deflection cannot be less than or equal to zero.",
          "Solution: Enter a value greater than zero. The recommended value is 100 inches or 2.54 meters.", ""}}},
       {}},
      {"e65_tolerance_us_0", 165,
       {{kBoth, Tolerance_Block(65, "Input value for convergence tolerance is too small (less than 1E-10 inches).",
                                "The recommended value for convergence tolerance is 0.00001 inches.")}},
       {}},
      {"e66_tolerance_us_large", 166,
       {{kBoth, Tolerance_Block(66, "Input value for convergence tolerance is too large (more than 0.1 inches). ",
                                "The recommended value for convergence tolerance is 0.00001 inches.")}},
       {}},
      {"e67_tolerance_si_0", 167,
       {{kBoth,
         Tolerance_Block(67, "Input value for convergence tolerance is too small (less than 2.5E-12 meters). ",
                         "The recommended value for convergence tolerance is 2.54E-7 meters.")}},
       {}},
      {"e68_tolerance_si_large", 168,
       {{kBoth, Tolerance_Block(68, "Input value of convergence tolerance too large (more than 2.54E-3 meters). ",
                                "The recommended value for convergence tolerance is 2.54E-7 meters.")}},
       {}},
      // LRFD loads and combinations.
      {"e98_lrfd_loads_0", 198,
       {{kReport,
         Lrfd_Block(98, {"Number of LRFD loads specified is 0", "This is outside of the valid range to 1 to 100"})}},
       {}},
      {"e97_lrfd_load_order", 197,
       {{kReport, Lrfd_Block(97, {"Input appears to be out-of-order for LRFD loading", "",
                                  "Input load number is 3 and the expected load number is 2"})}},
       {}},
      {"e96_lrfd_point_order", 196,
       {{kReport, Lrfd_Block(96, {"Input appears to be out-of-order for LRFD distributed load 1", "",
                                  "Input distributed load point is 3", " and the expected point number is 2"})}},
       {}},
      {"e95_lrfd_one_point", 195,
       {{kReport, Lrfd_Block(95, {k95_points, "", "The input number of distributed load points is 1"})}},
       {}},
      {"e95_lrfd_51_points", 195,
       {{kReport, Lrfd_Block(95, {k95_points, "", "The input number of distributed load points is 51"})}},
       {}},
      {"e95_lrfd_load_type_14", 195,
       {{kReport, Lrfd_Block(95, {"Load type for LRFD load number 1 is outside of the valid range of 1 to 13.", "",
                                  "The input load type is 14"})}},
       {}},
      {"e94_lrfd_combos_101", 194,
       {{kReport, Lrfd_Block(94, {"Number of LRFD load combinations outside of the valid range of 1 to 100.", "",
                                  "Number of LRFD load combinations input is 101"})}},
       {}},
      // Every combination whose factors sum to zero gets its own block.
      {"e72_lrfd_zero_factors", 172,
       {{kReport, Lrfd_Block(72, {"All input load factors for LRFD analysis are zero.", "",
                                  "The number of the LRFD load combination in error is 1"})},
        {kReport, Lrfd_Block(72, {"All input load factors for LRFD analysis are zero.", "",
                                  "The number of the LRFD load combination in error is 3"})}},
       {}},
      // Soil movements.
      {"e53_soil_movement_1_point", 153,
       {{kBoth, {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = 1",
                 k53_rule, ""}}},
       {}},
      {"e53_soil_movement_101_points", 153,
       {{kBoth, {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = 101",
                 k53_rule, ""}}},
       {}},
      {"e53_soil_movement_second_profile", 153,
       {{kBoth, {"**** Input Data Error No. 53 ****", "", "Number of lines specified for soil movement data = 1",
                 k53_rule, ""}}},
       {}},
      // Top soil layer above the pile head.
      {"e61_top_layer", 161, {{kBoth, std::vector<std::string>(std::begin(k61), std::end(k61))}}, {}},
  };
  return cases;
}

// Runs every Error_Case as its own test, using Input_Test's Run, Report_Lines, Message_Lines and
// Has_Block.
class Input_Error_Files : public Input_Test, public ::testing::WithParamInterface<Error_Case> {};

// Runs a whole fixture file and checks the status, the closing lines in both files, each expected
// block, and the mentions.
TEST_P(Input_Error_Files, StatusEndLineAndBlock) {
  const Error_Case& c = GetParam();
  const int status = Run(Fixture_Text("input/" + c.fixture + ".nelvo"));
  EXPECT_EQ(status, c.status);
  const auto report = Report_Lines();
  const auto messages = Message_Lines();
  // For status 132 this is "The analysis ended due to input error No. 32.", and both files must
  // hold it between blank lines, even when the case's blocks go to the report only.
  const std::string end_line = "The analysis ended due to input error No. " + std::to_string(c.status - 100) + ".";
  EXPECT_TRUE(Has_Block(report, {"", end_line, ""}));
  EXPECT_TRUE(Has_Block(messages, {"", end_line, ""}));
  // Every block must be in the report. A block flagged for messages must also be in the message
  // file, while for a report-only block not even its first three lines may appear there, so a
  // partial copy also fails.
  for (const Block& b : c.blocks) {
    EXPECT_TRUE(Has_Block(report, b.lines)) << "report block with " << b.lines[2];
    // A block for the report only leaves not even its first line in the message file.
    if (b.where & kMessages)
      EXPECT_TRUE(Has_Block(messages, b.lines)) << "message block with " << b.lines[2];
    else
      EXPECT_FALSE(Has_Block(messages, {b.lines[0], b.lines[1], b.lines[2]})) << b.lines[2];
  }
  // Mentions are searched for as substrings of the flattened report, not line by line.
  const std::string flat = Flattened(report);
  for (const std::string& m : c.mentions) EXPECT_NE(flat.find(m), std::string::npos) << "report names: " << m;
  // A one-line block; for status 124 the expected line ends in "INP00024".
  EXPECT_TRUE(Has_Block(report, {"Nelvo ended prematurely due to input error number INP000" +
                                 std::to_string(c.status - 100)}));
}

// Names each test after its fixture, so fixture names must be unique and made only of letters,
// digits and underscores, as gtest requires of parameter names.
INSTANTIATE_TEST_SUITE_P(Fixtures, Input_Error_Files, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.fixture; });

// Keyword lines match only whole: trailing blanks are accepted; a leading
// blank, another case or further text make the line unrecognised.
TEST_F(Input_Test, KeywordLinesMatchWholeLineOnly) {
  struct Variant {
    std::string line;
    bool recognised;
  };
  // A tab after the keyword is refused even though trailing blanks are accepted.
  const Variant variants[] = {
      {"LOADING", true},   {"LOADING   ", true}, {" LOADING", false},
      {"Loading", false},  {"LOADING 1", false}, {"LOADING\t", false},
  };
  for (const Variant& v : variants) {
    // Clears the input tables before each read, so a load case count left by an earlier variant
    // cannot make this one pass.
    Reset_Input_Tables();
    // A minimal input: the first line, the keyword line under test, a count of 1, one load case
    // line and END.
    const int status = Read("NELVOP9\n" + v.line + "\n1\n1 1 1000.0 0.0 0.0 1\nEND\n");
    if (v.recognised) {
      EXPECT_EQ(status, 0) << '"' << v.line << '"';
      // A load case count of 1 shows the LOADING section was actually read after the accepted
      // keyword.
      EXPECT_EQ(Load_Cases.i_Num_Load_Cases, 1);
    } else {
      EXPECT_EQ(status, 199) << '"' << v.line << '"';
      // A refused keyword gives error 99, whose block echoes the line exactly as written, blanks
      // and tab included, padded to 256 columns.
      EXPECT_TRUE(Has_Block(Report_Lines(), Line_Block(v.line))) << '"' << v.line << '"';
    }
  }
}

}  // namespace
}  // namespace nelvo::test
