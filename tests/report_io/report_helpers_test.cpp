// The report-writing helpers: the number cell's bands, the integer, text and
// heading cells, and the line writers, read back from a real report file.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "report_io/files.h"
#include "report_io/format.h"
#include "report_io/report_helpers.h"
#include "test_support.h"

namespace nelvo::test {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Number_Case {
  double value;
  int n;
  const char* expected;
};

// Every cell is exactly n characters: one blank and a field of n - 1.
constexpr Number_Case kNumberCases[] = {
    // n = 12: zero and values below 1e-12 lose their sign.
    {0.0, 12, "      0.0000"},
    {5.0e-13, 12, "      0.0000"},
    {-5.0e-13, 12, "      0.0000"},
    {-0.0, 12, "      0.0000"},
    {1.0e-12, 12, "  1.0000E-12"},
    {1.5e-7, 12, "  1.5000E-07"},
    {9.9e-6, 12, "  9.9000E-06"},
    {1.0e-5, 12, "   0.0000100"},
    {4.0e-4, 12, "   0.0004000"},
    {0.001, 12, "   0.0010000"},
    {0.0011, 12, "    0.001100"},
    {2.5, 12, "    2.500000"},
    {-2.5, 12, "   -2.500000"},
    {1000.0, 12, " 1000.000000"},
    {-1000.0, 12, " -1000.00000"},  // one decimal fewer makes room for the sign
    {1000.0001, 12, "       1000."},
    {123456.7, 12, "     123457."},
    {999999999.0, 12, "  999999999."},
    {1.0e9, 12, "  1.0000E+09"},
    {-2.0e10, 12, " -2.0000E+10"},
    {1.0e300, 12, "  1.0000+300"},
    // n = 10: limits 0.001, 0.1, 1000 and 9999999.
    {0.0, 10, "      0.00"},
    {9.9e-4, 10, "  9.90E-04"},
    {0.001, 10, "   0.00100"},
    {0.1, 10, "   0.10000"},
    {0.5, 10, "    0.5000"},
    {1000.0, 10, " 1000.0000"},
    {-1000.0, 10, " -1000.000"},
    {1234.6, 10, "     1235."},
    {9999999.0, 10, "  9999999."},
    {1.0e7, 10, "  1.00E+07"},
    // Wider cells keep the pattern.
    {123.456, 16, "  123.4560000000"},
    {-1000.0, 16, " -1000.000000000"},
    {1.0e16, 20, "  10000000000000000."},
    // Not-a-number: the text cut to n, or right-aligned after blanks.
    {kNaN, 12, "  Not-a-Numb"},
    {kNaN, 14, "  Not-a-Number"},
    {kNaN, 16, "    Not-a-Number"},
};

TEST(Report_Helpers, NumberCellBands) {
  for (const Number_Case& c : kNumberCases) EXPECT_EQ(Number_Cell(c.value, c.n), c.expected) << c.value << " n=" << c.n;
}

// Values that used to print as asterisks: a negative value at the top of the
// 6-decimal band (and one that rounds up into it), and a stiffness of a nearly
// fixed head, in the 12-column cell and in a fixed-form F12.1 report field,
// with the decimal point and with the decimal comma.
TEST(Report_Helpers, LargeAndNegativeValuesNeverPrintAsAsterisks) {
  const struct {
    double value;
    const char* cell_point;
    const char* cell_comma;
    const char* f12_1_point;
    const char* f12_1_comma;
  } cases[] = {
      {-1000.0, " -1000.00000", " -1000,00000", "     -1000.0", "     -1000,0"},
      {-999.9999996, " -1000.00000", " -1000,00000", "     -1000.0", "     -1000,0"},
      {1.0e10, "  1.0000E+10", "  1,0000E+10", "1.000000E+10", "1,000000E+10"},
      {1.0e11, "  1.0000E+11", "  1,0000E+11", "1.000000E+11", "1,000000E+11"},
      {-1.0e10, " -1.0000E+10", " -1,0000E+10", "-1.00000E+10", "-1,00000E+10"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Number_Cell(c.value, 12, '.'), c.cell_point) << c.value;
    EXPECT_EQ(Number_Cell(c.value, 12, ','), c.cell_comma) << c.value;
    EXPECT_EQ(Fmt_F(c.value, 12, 1, '.'), c.f12_1_point) << c.value;
    EXPECT_EQ(Fmt_F(c.value, 12, 1, ','), c.f12_1_comma) << c.value;
  }
}

using Report_Helpers_File = Run_Dir;

std::vector<std::string> Written_Report() {
  Close_Output_Files();
  return Read_Lines("r.txt");
}

TEST_F(Report_Helpers_File, CellsShareTheOpenLineWithTheReportsDecimalCharacter) {
  ASSERT_TRUE(Report_File().Open("r.txt", ','));
  Write_Number(2.5, 12);
  Write_Number(-2.0e10, 12);
  Write_Blanks(2);
  Write_Text10("abc");
  Write_Text10("0123456789XYZ");
  End_Report_Line();
  EXPECT_EQ(Written_Report(), (std::vector<std::string>{"    2,500000 -2,0000E+10  abc       0123456789"}));
}

TEST_F(Report_Helpers_File, IntegerWidthOutsideRangeFallsBackToTenInCallersVariable) {
  ASSERT_TRUE(Report_File().Open("r.txt", '.'));
  struct {
    int n_in, n_out;
    const char* cell;
  } cases[] = {{0, 10, "        42"}, {16, 16, "              42"}, {17, 10, "        42"}, {-3, 10, "        42"},
               {1, 1, "*"}};
  std::string expected;
  for (auto& c : cases) {
    int n = c.n_in;
    Write_Integer(42, n);
    EXPECT_EQ(n, c.n_out) << "n=" << c.n_in;
    expected += c.cell;
  }
  End_Report_Line();
  EXPECT_EQ(Written_Report(), (std::vector<std::string>{expected}));
}

TEST_F(Report_Helpers_File, CenteredTextOnlyForWidthsTenToTwenty) {
  ASSERT_TRUE(Report_File().Open("r.txt", '.'));
  for (int w : {9, 11, 20, 21, 15}) {
    Write_Text10("[........]");
    Write_Centered_Text("ABCDEFGHIJ", w);
    End_Report_Line();
  }
  EXPECT_EQ(Written_Report(), (std::vector<std::string>{
                                  "[........]",
                                  "[........] ABCDEFGHIJ",
                                  "[........]     ABCDEFGHIJ     ",
                                  "[........]",
                                  "[........]   ABCDEFGHIJ  ",
                              }));
}

TEST_F(Report_Helpers_File, CenteredHeadingBlock) {
  ASSERT_TRUE(Report_File().Open("r.txt", '.'));
  Write_Centered_Heading("ABCDEFG");               // 41 - 7/2 = column 38
  Write_Centered_Heading("12345678901234567890");  // columns 31 to 50
  Write_Centered_Heading("123456789012345678901");  // columns 31 to 51
  const std::string rule(80, '-');
  EXPECT_EQ(Written_Report(), (std::vector<std::string>{
                                  "", rule, std::string(37, ' ') + "ABCDEFG", rule, "",
                                  "", rule, std::string(30, ' ') + "12345678901234567890", rule, "",
                                  "", rule, std::string(30, ' ') + "123456789012345678901", rule, "",
                              }));
}

TEST_F(Report_Helpers_File, LineWriters) {
  ASSERT_TRUE(Report_File().Open("r.txt", '.'));
  Write_Text10("open");
  End_Report_Line();
  End_Report_Line();  // nothing open: an empty line
  Write_Line("  kept   ");
  Write_Trimmed_Line("  trimmed   ");
  Write_Trimmed_Line("    ");
  Write_Blanks(3);
  Write_Line("continued");
  EXPECT_EQ(Written_Report(), (std::vector<std::string>{
                                  "open      ",
                                  "",
                                  "  kept   ",
                                  "   trimmed",
                                  " ",
                                  "   continued",
                              }));
}

TEST_F(Report_Helpers_File, SoilModelHeadingCells) {
  ASSERT_TRUE(Report_File().Open("r.txt", '.'));
  for (int model : {2, 14, 17, 18}) {
    Write_Soil_Model_Heading_1(model);
    Write_Text10("|");
  }
  End_Report_Line();
  for (int model : {2, 14, 17, 18}) {
    Write_Soil_Model_Heading_2(model);
    Write_Text10("|");
  }
  End_Report_Line();
  const std::string bar = "|         ";
  const std::string blank19(19, ' ');
  EXPECT_EQ(Written_Report(),
            (std::vector<std::string>{
                "     Soft Clay     " + bar + "       Loess       " + bar + "     User Input    " + bar + blank19 + bar,
                "with User-defined J" + bar + blank19 + bar + "     p-y Curves    " + bar + blank19 + bar,
            }));
}

}  // namespace
}  // namespace nelvo::test
