// Bad SECTIONS data: each error ends the reading with its number and the
// first lines of its block in the report.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "section_reader.h"

namespace nelvo::test {
namespace {

// Lines shared by the cases.
const std::string kConcrete =
    "4000.0\n0.75\nUse default concrete tensile strength\nUse internal stress-strain curve for concrete\n";
// Stops right after the diameter, so each case appends the value the reader expects next.
const std::string kShaft = "1\n1\n1\n50.0\n0.0\n36.0\n";  // one drilled shaft, up to its diameter
// A complete type 7 section through its concrete options, leaving the strand option line as the
// next line read.
const std::string kSquare = "1\n1\n7\n40.0\n0.0\n24.0\n0.0\n" + kConcrete;

// status is the error number the reader leaves behind; an empty report_lines list checks the
// status alone.
struct Error_Case {
  const char* name;
  std::string text;
  int status;
  std::vector<std::string> report_lines;  // each must appear as a whole line
};

// Strips trailing blanks only, and an all-blank line becomes empty because npos + 1 wraps to 0.
// Quoted input lines are padded to 256 columns, so they need this before a whole-line match.
std::string Trim_Right(std::string s) {
  s.erase(s.find_last_not_of(' ') + 1);
  return s;
}

// Parameterised over kCases; each Read writes the case text to in.dat before reading.
class Section_Errors : public Section_Reader, public ::testing::WithParamInterface<Error_Case> {};

// The status uses EXPECT, so the report is still searched when the status differs, each wanted
// line matched whole after trimming.
TEST_P(Section_Errors, EndTheReadingWithTheirBlock) {
  const Error_Case& c = GetParam();
  EXPECT_EQ(Read(c.text), c.status);
  std::vector<std::string> lines = Report_Lines();
  for (std::string& l : lines) l = Trim_Right(l);
  for (const std::string& want : c.report_lines)
    EXPECT_NE(std::find(lines.begin(), lines.end(), want), lines.end()) << "missing: " << want << "\n" << Report();
}

const Error_Case kCases[] = {
    {"SectionOutOfOrder",
     "2\n1\n11\n10.0\n2\n29000000.0\n12.0\n12.0\n113.0\n113.0\n1018.0\n1018.0\n3\n11\n",
     199,
     {"SECTION DATA OUT-OF-ORDER", "Expecting section number 2, but section number 3 was found",
      "***** Input Error No. 99 *****", "The input line was unrecognized or is out-of-order"}},
    {"MicropileIsNotAnalysed", "1\n1\n14\n10.0\n0.0\n", 135, {"**** Input Data Error No. 35 ****"}},
    {"UnknownTypeCode", "1\n1\n15\n10.0\n", 135, {"**** Input Data Error No. 35 ****"}},
    {"UnknownElasticShape", "1\n1\n11\n10.0\n7\n", 135, {"**** Input Data Error No. 35 ****"}},
    {"MoreThan20Sections", "21\n", 132, {"**** Input Data Error No. 32 ****"}},
    {"NegativeSectionCount", "-1\n", 126, {"**** Input Data Error No. 26 ****"}},
    {"EndOfFileInsideSection", "1\n1\n1\n50.0\n", 124, {"**** Input Data Error No. 24 ****"}},
    {"RealWhereTypeCodeBelongs", "1\n1\n1.5\n", 126, {"**** Input Data Error No. 26 ****"}},
    {"TextWhereLengthBelongs", "1\n1\n1\nfifty\n", 126, {"**** Input Data Error No. 26 ****"}},
    {"ZeroLengthSection", "1\n1\n1\n0.0\n", 136, {"**** Input Data Error No. 36 ****"}},
    {"ZeroConcreteStrength", kShaft + "0.0\n", 136, {"**** Input Data Error No. 36 ****"}},
    {"ZeroElasticModulus", "1\n1\n11\n10.0\n2\n0.0\n12.0\n12.0\n113.0\n113.0\n1018.0\n1018.0\n", 136,
     {"**** Input Data Error No. 36 ****"}},
    {"PipeWallThickerThanRadius", "1\n1\n4\n10.0\n0.0\n24.0\n13.0\n36000.0\n29000000.0\n", 136,
     {"**** Input Data Error No. 36 ****"}},
    {"UserTableZeroStiffness", "1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n1.0e7\n1000.0\n0.0\n", 136,
     {"**** Input Data Error No. 36 ****"}},
    {"UserCurveZeroCurvatureAwayFromOrigin", "1\n1\n-13\n10.0\n0.0\n24.0\n1\n0.0\n2\n0.0\n0.0\n1000.0\n0.0\n",
     136, {"**** Input Data Error No. 36 ****"}},
    {"UserCurveOnlyTheOrigin", "1\n1\n-13\n10.0\n0.0\n24.0\n1\n0.0\n1\n0.0\n0.0\n", 136,
     {"**** Input Data Error No. 36 ****"}},
    {"UserThrustsNotAscending",
     "1\n1\n13\n10.0\n0.0\n24.0\n2\n100.0\n1\n1000.0\n1.0e7\n100.0\n1\n1000.0\n1.0e7\n", 136,
     {"**** Input Data Error No. 36 ****"}},
    {"TooManyUserTables", "1\n1\n13\n10.0\n0.0\n24.0\n101\n", 132, {"**** Input Data Error No. 32 ****"}},
    {"TooManyUserPoints", "1\n1\n13\n10.0\n0.0\n24.0\n1\n0.0\n151\n", 132, {"**** Input Data Error No. 32 ****"}},
    {"RebarFirstLineWithLeadingBlank", kShaft + kConcrete + " No rebar\n", 195,
     {"INPUT ERROR - Unrecognized command for rebar continuation from section above option",
      "Nelvo ended prematurely due to input error number INP00095"}},
    {"RebarArrangementUnrecognised",
     kShaft + kConcrete + "Rebar Arrangement Not Same As Section Above\nRebar in a spiral\n", 195,
     {"Line 12 of the input data file: Rebar in a spiral"}},
    {"BundlesTimesBarsAbove300",
     kShaft + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n150\n3\n1.0\n0.79\n"
         "3.0\n0.0\n",
     132, {"**** Input Data Error No. 32 ****"}},
    {"RebarDiameterAbovePileDiameter",
     kShaft + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in circle\n60000.0\n29000000.0\n8\n1\n40.0\n0.79\n"
         "3.0\n0.0\n",
     239, {"**** Runtime Error No. 39 ****"}},
    {"ZeroRebarModulus",
     kShaft + kConcrete +
         "Rebar Arrangement Not Same As Section Above\nRebar in noncircular pattern\n60000.0\n0.0\n1\n"
         "1, 8, 1.0, 0.79, 0.0, 0.0\n",
     136, {"**** Input Data Error No. 36 ****"}},
    {"TensileOptionUnrecognised", kShaft + "4000.0\n0.75\nUse default tensile strength\n", 199,
     {"INPUT ERROR - Unrecognized command for concrete tensile strength option", "***** Input Error No. 99 *****",
      "The following line is unrecognized or is out-of-order", "Use default tensile strength"}},
    {"StressStrainOptionUnrecognised",
     kShaft + "4000.0\n0.75\nUse default concrete tensile strength\nUse my curve\n", 199,
     {"INPUT ERROR - Unrecognized input for concrete stress-strain option", "Use my curve"}},
    {"ConcreteCurveOutOfSequence",
     kShaft + "4000.0\n0.75\nUse default concrete tensile strength\nInput stress-strain curve for concrete\n3\n"
              "1, 0.0, 0.0\n3, 0.002, 4000.0\n",
     199,
     {"INPUT ERROR - Sequence error encountered when reading concrete stress-strain curve",
      "Expecting line no. 2 but line no. 3 was read", "3, 0.002, 4000.0"}},
    {"StrandOptionUnrecognised", kSquare + "Strands in a circle\n", 195,
     {"INPUT ERROR - Unrecognized input for strand no. 0"}},
    {"ManualStrandsOutOfOrder",
     kSquare + "Manually-positioned strands\n1\n3\n100000.0\n0.2\n1, 3, 9.0, 9.0\n3, 3, -9.0, 9.0\n", 195,
     {"INPUT ERROR - Input lines out-of-order for strand no. 2"}},
    {"SquarePatternOddCount", kSquare + "Autoposition strands\n1\n3\n13\n100000.0\n0.2\n2.0\n1\n", 195,
     {"INPUT ERROR - A square strand pattern needs an even number of at least 4 strands; 13 strands were given "
      "for section 1"}},
    {"SquarePatternBelowFour", kSquare + "Autoposition strands\n1\n3\n2\n100000.0\n0.2\n2.0\n2\n", 195, {}},
    {"StrandPatternUnknown", kSquare + "Autoposition strands\n1\n3\n12\n100000.0\n0.2\n2.0\n3\n", 195, {}},
    {"StrandSizeNotInCatalogue", kSquare + "Autoposition strands\n2\n5\n12\n100000.0\n0.2\n2.0\n1\n", 195, {}},
    {"MoreThan150Strands", kSquare + "Autoposition strands\n1\n3\n151\n", 132, {"**** Input Data Error No. 32 ****"}},
};

// Each instance is named after its case name.
INSTANTIATE_TEST_SUITE_P(Bad, Section_Errors, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Error_Case>& info) { return std::string(info.param.name); });

// One section is declared but number 2 is read. The report gets the out-of-order header, the
// expected-versus-found line and error 99; the message file gets the progress line for Section 1,
// the expected number, followed by the same error lines without the header.
TEST_F(Section_Reader, OutOfOrderBlockGoesToBothFiles) {
  ASSERT_EQ(Read("1\n2\n"), 199);
  // Empty entries are the separator lines the block writes, compared as exact empty strings.
  const std::vector<std::string> report = {"SECTION DATA OUT-OF-ORDER",
                                           "",
                                           "Expecting section number 1, but section number 2 was found",
                                           "",
                                           "",
                                           "***** Input Error No. 99 *****",
                                           "",
                                           "The input line was unrecognized or is out-of-order",
                                           "",
                                           ""};
  std::vector<std::string> lines = Report_Lines();
  // Guards the begin() + size range below; only the leading lines are compared, so later report
  // lines may follow.
  ASSERT_GE(lines.size(), report.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + report.size()), report);
  const std::vector<std::string> messages = {"Reading section properties for Section 1",
                                             "",
                                             "",
                                             "***** Input Error No. 99 *****",
                                             "",
                                             "The input line was unrecognized or is out-of-order",
                                             "",
                                             ""};
  // Messages are compared whole, so nothing may follow the error block in that file.
  EXPECT_EQ(Message_Lines(), messages);
}

// The unrecognised line is quoted padded to 256 columns, its 28 characters plus 228 blanks, in
// both the report and the message file.
TEST_F(Section_Reader, UnrecognisedOptionLineIsQuotedInFull256Columns) {
  ASSERT_EQ(Read(kShaft + "4000.0\n0.75\nUse default tensile strength\n"), 199);
  const std::string quoted = std::string("Use default tensile strength") + std::string(256 - 28, ' ');
  const auto report = Report_Lines();
  EXPECT_NE(std::find(report.begin(), report.end(), quoted), report.end());
  const auto messages = Message_Lines();
  EXPECT_NE(std::find(messages.begin(), messages.end(), quoted), messages.end());
}

}  // namespace
}  // namespace nelvo::test
